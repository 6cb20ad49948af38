// CConnectionCalc: the roof details of the roof module ("DOZA"): the entry that picks the detail,
// the session every detail opens, the load rule and the steps the details share.
#include "CConnectionCalc.h"

#include <haskel.h>

#include <algorithm>
#include <cmath>

namespace {

CString Indexed(LPCTSTR pszPattern, long n)
{
  CString s;
  s.Format(pszPattern, n);
  return s;
}

}  // namespace

BYTE CConnectionCalc::CalcRoofDetailsForRoof()
{
  if (!m_hInput || !m_hData || !m_hResult)
    return FALSE;
  if (!WritePlausiErrors(m_hInput, m_hData, m_hResult))
    return FALSE;
  // The results of an earlier run go: a reader that takes the largest summary would keep them.
  TRELM_DeleteAllElements(m_hResult, "result");
  TRELM_DeleteAllElements(m_hResult, "all");
  m_hResults = TRELM_AddChildElement(m_hResult, "all");
  if (!m_hResults)
    return TRUE;

  const int nCalc = TRELM_GetInt(m_hInput, "calc");
  if (nCalc < 1 || nCalc > 4)
    return TRUE;
  // The class index of the roof; one the design code does not have would leave k_mod unknown.
  ListMoistureClasses();
  const int nClass = std::max(0, TRELM_GetInt(m_hInput, "nutzklasse"));
  if (nClass >= m_arrFeuchte.GetSize())
  {
    CString strMessage;
    strMessage.Format("Nutzungsklasse %d gibt es für diese Norm nicht", nClass + 1);
    TRELM_SetString(TRELM_AddChildElement(m_hResult, "error"), "Message", strMessage);
    return FALSE;
  }
  m_nFeuchte = nClass;
  m_strRoofClass = m_arrFeuchte[nClass];
  m_bCheckMode = TRELM_GetInt(m_hInput, "Nachweis") != 0;
  m_nDesignTask1 = TRELM_GetInt(m_hInput, "BemAuf");
  m_nKeinKCR = TRELM_GetInt(m_hInput, "keinKCR");

  // Every detail has the left (or only) rafter as member 0.
  SetupRoofRafter(0, "h_Sp", "Mat_Sp", "Alpha_Sp");
  switch (nCalc)
  {
  case 1:
    return CalcRidgeForRoof();
  case 2:
    return CalcCollarBeamForRoof();
  case 3:
    return CalcNotchForRoof();
  default:
    return CalcFootPurlinForRoof();
  }
}

int CConnectionCalc::OpenRoofSession(int nKind, int nSystem)
{
  const int nSession = HASKEL_StartSession(nKind);
  HASKEL_SetCode(nSession, m_nNorm, m_nNAD);
  // The crack factor's switch before the class.
  HASKEL_SetKCR(nSession, m_nKeinKCR != 0 ? 1 : 0);
  HASKEL_SetDampness(nSession, m_nFeuchte);
  if (nSystem != 0)
    HASKEL_DefineSystemValues(nSession, nSystem, 1, 0, 0.0);
  return nSession;
}

int CConnectionCalc::TransferRoofLoads(int nSession, const std::vector<LPCTSTR>& keys,
                                       const std::function<void(const std::vector<double>&, int)>& pass, int nTested)
{
  return PassLoadCases(nSession, m_hData, LoadCaseBound(m_hData), keys, "kled", false, pass, nTested);
}

int CConnectionCalc::PassLoadCases(int nSession, TRELM_HANDLE hData, int nCases, const std::vector<LPCTSTR>& keys,
                                   LPCTSTR pszClass, bool bFormulas,
                                   const std::function<void(const std::vector<double>&, int)>& pass, int nTested)
{
  const std::size_t nTest = nTested < 0 ? keys.size() : std::min(keys.size(), static_cast<std::size_t>(nTested));
  HASKEL_DeleteAllLoads(nSession);
  int nLast = 0;
  std::vector<double> values(keys.size());
  for (int i = 0; i < nCases; ++i)
  {
    const TRELM_HANDLE h = TRELM_FindFirstChild(hData, Indexed("lasten_%ld", i));
    if (!h)
      continue;
    bool bForce = false;
    for (std::size_t k = 0; k < keys.size(); ++k)
    {
      values[k] = bFormulas ? CDouble::CreateFromStore(h, keys[k]).GetValue() : TRELM_GetDouble(h, keys[k]);
      // A value that is not a number is not 0: the library refuses it with its case.
      if (k < nTest)
        bForce = bForce || !(values[k] == 0.0);
    }
    if (bForce)
      nLast = i + 1;
    else if (i == nCases - 1)
      continue;
    pass(values, TRELM_GetInt(h, pszClass));
  }
  return nLast;
}

void CConnectionCalc::PassSteelProfile(int nSession, int nMember, int nLibMember)
{
  // The record has the profile's web thickness (from the profile catalogue) and its flange
  // thickness and corner radii, all in cm; the library takes them in mm.
  const CBauteil& m = m_Members[nMember];
  HASKEL_SetBeamProfileGeometry(nSession, nLibMember, m.t.GetValue() * 10.0, m.to * 10.0, m.tu * 10.0,
                                m.PlateRadius1 * 10.0, m.PlateRadius2 * 10.0);
}

double CConnectionCalc::OneSidedPlateFactor(bool bDowelType) const
{
  // DIN 1052 and the German annex to EN 1995-1-1 (NCI to 8.1): a tension member joined on one
  // side only bends under the eccentricity of its fasteners; its tensile strength is taken with
  // k_t,e = 2/3, and 0.4 for dowel-type fasteners that let it bend freely (dowels, special
  // dowels, predrilled nails).
  if (m_nNorm == 1 || (m_nNorm == 2 && m_nNAD == 1))
    return bDowelType ? 0.4 : 2.0 / 3.0;
  return 1.0;
}

int CConnectionCalc::SizeIndexOf(int nGroup, LPCTSTR pszSize) const
{
  const CVerbind& g = m_Groups[nGroup];
  const int nTask = nGroup == 1 ? m_nDesignTask2 : m_nDesignTask1;
  // A checked or count-designed group keeps its own size: a nail of the diameter returned but
  // another length must not be taken for it.
  if (m_bCheckMode || nTask != 2)
    return g.Durchm;
  return FindStringContaining(g.m_arrSizes, pszSize ? pszSize : "");
}
