// CConnectionCheck: the notch detail of the roof details: a rafter notched over the middle purlin,
// held down on it by an optional anchorage.
#include "CConnectionCheck.h"

#include "CVerankerung.h"

bool CConnectionCheck::CheckNotch(CPlausiMessageList* pMessages, BOOL bCallerData)
{
  const bool bOwn = m_bOwnProgram;
  const TRELM_HANDLE hAnchor = TRELM_FindFirstChild(m_hInput, "Verankerung");
  if (!hAnchor && bOwn)
    return false;

  SetupRafter("Sparren_Auskl");
  SetupMember(m_hInput, 1, "Mittelpfette", 1);
  const CBauteil& rafter = m_Members[0];

  bool bCalculate = false;
  if (bOwn)
    bCalculate = TRELM_GetInt(hAnchor, "nach") != 0;
  else if (TRELM_GetInt(m_hInput, "eipu") == 1)
    bCalculate = TRELM_GetInt(m_hInput, "rechneAnker") != 0;
  else if (hAnchor)
  {
    // A roof detail without an anchorage child has no anchor chosen: there is nothing to test.
    CAnkerDaten anchor;
    anchor.ReadFromDocument(m_hInput, "Verankerung");
    bCalculate = anchor.nach;
  }

  TestRafterGiven(pMessages, 0, 4, 0);
  if (!IsSteel(1))
    TestSizeGiven(pMessages, 1, 4, 1, 4, 6);
  TestRafterValid(pMessages, 0, 4, 0);
  NoteKerto(pMessages, {{0, {4, 0, 14}}, {1, {4, 1, 14}}});

  if (m_bCheckMode)
  {
    const double t = TRELM_GetDouble(m_hInput, bOwn ? "Ausklink" : "t");   // cm
    if (t == 0.0)
      AddMissingSize(pMessages, bOwn ? "Ausklink" : "t", 4, 1, 1);
    else
    {
      // The notch is held to the limits of a step joint: h/4 up to 50°, h/6 from 60° of the angle
      // between purlin face and rafter axis, straight between.
      const double beta = 90.0 - rafter.WinkG.GetValue();
      const double divisor = beta < 50.0 ? 4.0 : beta > 60.0 ? 6.0 : 4.0 + 0.2 * (beta - 50.0);
      if (t > rafter.h.GetValue() / divisor)
        AddMessage(pMessages, 70, 4, 1, 1, 1);
    }
  }

  TestAnchorage(pMessages, hAnchor, bCalculate, {4, 3, 5}, {0, {4, 0, 14}}, {1, {4, 1, 14}});
  TestPermanentShare(pMessages, 4, 0, 0, 0);

  const std::vector<LPCTSTR> forces = bOwn ? std::vector<LPCTSTR>{"N_A", "Q_A", "M_A", "A_A", "A_Ah"}
                                           : std::vector<LPCTSTR>{"N", "Q", "M", "Av", "Ah"};
  ForEachLoadCase(pMessages, bCallerData, bOwn ? "AnzahlAk" : "Anzahl", forces, 4, 2,
                  [&](int i, TRELM_HANDLE hCase) {
                    if (!bOwn || bCalculate)
                      return;
                    if (TRELM_GetDouble(hCase, forces[3]) < 0.0)
                      AddMessage(pMessages, 72, 4, 2, i, 4, 0);
                    if (TRELM_GetDouble(hCase, forces[4]) < 0.0)
                      AddMessage(pMessages, 73, 4, 2, i, 5, 0);
                  });
  return true;
}
