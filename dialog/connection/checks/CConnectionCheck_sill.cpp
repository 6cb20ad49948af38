// CConnectionCheck: the foot of a timber post (H9): on a steel post base from the catalogue of
// formed parts, or pressing across the grain on a timber sill.
#include "CConnectionCheck.h"

#include "CVerankerung.h"
#include "toolbox_utilities.h"

#include <algorithm>

BYTE CConnectionCheck::CheckCrossPressure(CPlausiMessageList* pMessages)
{
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  if (!hAnschluss)
    return FALSE;
  ListMoistureClasses();
  if (m_bOwnProgram)
    m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
  else
    m_nFeuchte = std::max(0, TRELM_GetInt(m_hInput, "nutzklasse"));
  m_dAnteilG = TRELM_GetDouble(hAnschluss, "AnteilG");
  const int nArt = TRELM_GetInt(hAnschluss, "Art");
  const int nTyp = TRELM_GetInt(hAnschluss, "Typ");
  const bool bSingle = TRELM_GetInt(hAnschluss, "Eine") != 0;
  const double dAbstand = TRELM_GetDouble(hAnschluss, "Abstand");
  SetupMember(m_hInput, 0, "Stuetze1", 0);
  CAnkerDaten base;
  base.ReadFromDocument(m_hInput, "Formteil");
  const CBauteil& post = m_Members[0];
  const CBauteil& sill = m_Members[1];

  if (nArt == 0)
  {
    if (post.b.GetValue() == 0.0)
      AddMissingMemberSize(pMessages, MemberIndex(post), 0, 2, 0, 4);
    if (base.Typ.IsEmpty() || base.Typ == " ")
      AddMessage(pMessages, 225, 2, 3, 29, 1);
    // The post bases are approved for softwood densities from 290 to 500 kg/m³.
    if (post.rho < 290.0 || post.rho > 500.0)
      AddMessage(pMessages, 226, 2, 0, 14, 1);
  }
  else
  {
    SetupMember(m_hInput, 1, "Schwelle", 0);
    if (sill.h.GetValue() == 0.0)
      AddMissingMemberSize(pMessages, MemberIndex(sill), 1, 2, 1, 6);
    if (sill.b.GetValue() == 0.0)
      AddMissingMemberSize(pMessages, MemberIndex(sill), 0, 2, 1, 4);
    // A post of kind 6 needs no width of its own.
    if (post.b.GetValue() == 0.0 && nTyp != 6)
      AddMissingMemberSize(pMessages, MemberIndex(post), 0, 2, 0, 4);
    if (sill.ZulBieg == 0.0)
      AddMessage(pMessages, 28, 2, 1, 14, 1);
    if (!bSingle && dAbstand <= 0.0)
      AddMessage(pMessages, 83, 2, 0, 0, 1);
    NoteKerto(pMessages, {{1, {2, 1, 14}}});
    if (m_nNorm == 2 && m_nNAD == 3 && (m_dAnteilG < 0.0 || m_dAnteilG > 1.0))
      AddMessage(pMessages, 207, 3, 0, 0, 0);
  }
  if (post.h.GetValue() == 0.0)
    AddMissingMemberSize(pMessages, MemberIndex(post), 1, 2, 0, 6);
  if (post.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 0, 14, 1);
  NoteKerto(pMessages, {{0, {2, 0, 14}}});

  if (m_bOwnProgram)
  {
    const bool bBase = nArt == 0;
    bool bLoad = false;
    const int nCount = LoadCaseCount(pMessages);
    for (int i = 0; i < nCount; ++i)
    {
      const TRELM_HANDLE h = LoadCase(i);
      if (!h)
        continue;
      double Az = TRELM_GetDouble(h, "Az");
      const double v[5] = {TRELM_GetDouble(h, "Ax"), TRELM_GetDouble(h, "Ay"), TRELM_GetDouble(h, "Mx"),
                           TRELM_GetDouble(h, "My"), TRELM_GetDouble(h, "Mz")};
      // A post base counts only the forces it takes ("Mz" never); on a sill all six count.
      const bool counted[5] = {!bBase || base.H1vorh != 0, !bBase || base.H2vorh != 0, !bBase || base.M1vorh != 0,
                               !bBase || base.M2vorh != 0, !bBase};
      if (bBase)
      {
        const bool bPress = base.F1vorh != 0, bLift = base.F2vorh != 0;
        // The text names the load case as the user counts it, from 1; the row stays the index.
        const auto refuse = [&](int nCode) {
          CString text;
          text.Format(GetMessageText(nCode), i + 1);
          CPlausiMessages m;
          m.Set(1, text, 3, 2, i, 1);
          if (pMessages)
            pMessages->Add(m);
        };
        if (!bPress && bLift && Az > 0.0)
          refuse(228);
        else if (bPress && !bLift && Az < 0.0)
          refuse(227);
        else if (!bPress && !bLift)
          Az = 0.0;
      }
      bool bAny = Az != 0.0;
      for (int k = 0; k < 5; ++k)
        bAny = bAny || (counted[k] && v[k] != 0.0);
      bLoad = bLoad || bAny;
    }
    if (!bLoad)
      AddMessage(pMessages, 3, 3, 2, 0, 0);
  }
  return pMessages && pMessages->GetSize() == 0;
}
