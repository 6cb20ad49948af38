// CFormedPart: the design of a selected part per load case (resistances from the part's formulas,
// the search over fastener counts and types, the envelope) and the splitting check of the members.
#include "CFormedPart.h"

#include <algorithm>
#include <cmath>

namespace {

double Evaluate(TRELM_HANDLE h, LPCTSTR key, COstrelParser* p)
{
  CDouble v = CDouble::CreateFromStore(h, key);
  v.m_pParser = p;
  return v.GetValue();
}

bool IsBeamSupportSort(const CString& sort)
{
  return sort == "Balkenträger" || sort == "Balkenschuhe";
}

}  // namespace

void CFormedPart::EvaluateForces()
{
  DefineFormulaVariables(m_hType, false);
  for (double& fc : m_Current.fc)
    fc = -1.0;
  for (TRELM_HANDLE f = TRELM_FindFirstChild(m_hType, "force"); f; f = TRELM_FindNextChild(f, "force"))
  {
    const int dirs = TRELM_GetInt(f, "directions");
    const CString name = TRELM_GetString(f, "name");
    for (int k = 0; k < 12; ++k)
    {
      if (!(dirs & (1 << k)))
        continue;
      for (TRELM_HANDLE v = TRELM_FindFirstChild(f, "value"); v; v = TRELM_FindNextChild(v, "value"))
      {
        const double fc = Evaluate(v, "fc", &m_Variables);
        const double fd = Evaluate(v, "fd", &m_Variables);
        if (fc == -1.0)
          continue;
        m_Current.names[k] = name;
        if (m_Current.fc[k] == -1.0)
        {
          m_Current.fc[k] = fc;
          m_Current.fd[k] = fd;
        }
        else
        {
          m_Current.fc[k] = std::min(m_Current.fc[k], fc);
          m_Current.fd[k] = std::min(m_Current.fd[k], fd);
        }
      }
    }
  }
}

bool CFormedPart::EvaluateType()
{
  if (!m_hType)
    return false;
  const int minF1 = TRELM_GetInt(m_hType, "minnF1"), minF2 = TRELM_GetInt(m_hType, "minnF2");
  int maxF1 = TRELM_GetInt(m_hType, "maxnF1"), maxF2 = TRELM_GetInt(m_hType, "maxnF2");
  if (HasPencilFlag())
    maxF1 = maxF2 = m_Selection.nMaxCount;
  const bool bPartial = TRELM_GetInt(m_hType, "Teil") != 0;
  const int step = bPartial ? -1 : 1;
  int from1 = bPartial ? std::min(m_Selection.nF1, maxF1) : std::max(m_Selection.nF1, minF1);
  int to1 = bPartial ? minF1 : maxF1;
  int from2 = bPartial ? std::min(m_Selection.nF2, maxF2) : std::max(m_Selection.nF2, minF2);
  int to2 = bPartial ? minF2 : maxF2;
  const auto inRange = [step](int i, int to) { return step > 0 ? i <= to : i >= to; };
  // A count range that is empty (the maximum below the minimum, as with a maximum count of 0):
  // the smallest count is still evaluated, so that the results say why it fails.
  bool bEmpty = false;
  if (!inRange(from1, to1))
  {
    to1 = from1 = bPartial ? std::max(from1, to1) : std::min(from1, to1);
    bEmpty = true;
  }
  if (!inRange(from2, to2))
  {
    to2 = from2 = bPartial ? std::max(from2, to2) : std::min(from2, to2);
    bEmpty = true;
  }

  for (int n2 = from2; inRange(n2, to2); n2 += step)
    for (int n1 = from1; inRange(n1, to1); n1 += step)
    {
      const int save1 = m_Selection.nF1, save2 = m_Selection.nF2;
      m_Selection.nF1 = n1;
      m_Selection.nF2 = n2;
      EvaluateForces();
      bool bFail = bEmpty;
      for (int k = 0; k < 12; ++k)
      {
        const double F = std::fabs(m_Current.force[k]);
        if (m_Current.fc[k] < -0.01)
        {
          m_Current.rel[k] = 0.0;
          if (F > 0.01)
            bFail = true;
          continue;
        }
        const double fd = m_Current.fd[k];
        // A resistance of zero under a force is not verified, never a pass: the design library's
        // marker of a check it could not compute, which no report prints as a number.
        if (std::fabs(fd) < 0.001 && F > 0.01)
          m_Current.rel[k] = 1e9;
        else
          m_Current.rel[k] = fd != 0.0 ? F / fd : 0.0;
      }
      const TRELM_HANDLE hCommon = TRELM_FindFirstChild(m_hRoot, "common");
      const TRELM_HANDLE hSuper = hCommon ? TRELM_FindFirstChild(hCommon, "superpos") : 0;
      if (hSuper)
      {
        DefineFormulaVariables(hSuper, false);
        m_Current.relTotal = -1.0;
        for (TRELM_HANDLE v = TRELM_FindFirstChild(hSuper, "value"); v; v = TRELM_FindNextChild(v, "value"))
        {
          const double sup = Evaluate(v, "sup", &m_Variables);
          if (sup != -1.0)
            m_Current.relTotal = std::max(m_Current.relTotal, sup);
        }
      }
      for (int k = 0; k < 12; ++k)
        if (m_Current.rel[k] > 1.0)
          bFail = true;
      if (m_Current.relTotal > 1.0)
        bFail = true;
      if (!bFail)
        return true;
      if (!(n1 == to1 && n2 == to2))
      {
        m_Selection.nF1 = save1;
        m_Selection.nF2 = save2;
      }
    }
  return m_bTypeFixed && !bEmpty;
}

void CFormedPart::DesignLoadCase(double F1, double H1, double H2, double Mx, double My, double Mz, double kmod1,
                                 double kmod2, double gammaM1, double gammaM2, int nKled, double dEclass)
{
  double f[6] = {F1, H1, H2, Mx, My, Mz};
  if (m_Selection.nurH)
  {
    f[1] = std::hypot(H1, H2);
    f[2] = 0.0;
    f[3] = std::hypot(Mx, My);
    f[4] = 0.0;
  }
  for (int i = 0; i < 6; ++i)
    m_dF[i] = f[i];
  m_dKmod1 = kmod1;
  m_dKmod2 = kmod2;
  m_dGammaM1 = gammaM1;
  m_dGammaM2 = gammaM2;
  m_dEclass = dEclass;
  m_nKled = nKled == 5 ? 3 : nKled;

  const CString savedType = m_Selection.strType;
  const int saved1 = m_Selection.nF1, saved2 = m_Selection.nF2;
  for (int k = 0; k < 12; ++k)
    m_Current.force[k] = k < 6 ? std::max(0.0, f[k]) : std::fabs(std::min(0.0, f[k - 6]));

  if (m_bTypeFixed)
    EvaluateType();
  else
    while (m_hType)
    {
      const bool ok = EvaluateType();
      m_Selection.strType = TRELM_GetString(m_hType, "typeName");
      if (ok)
        break;
      TRELM_HANDLE next = TRELM_FindNextChild(m_hType, "type");
      m_hType = next;
      if (!m_hType)
        break;
      m_Selection.nF1 = m_Selection.nF2 = 0;
    }

  const bool bSame = (m_Selection.strType == savedType && m_Selection.nF1 == saved1 && m_Selection.nF2 == saved2) ||
                     savedType.IsEmpty();
  for (int k = 0; k < 12; ++k)
  {
    if (bSame)
    {
      if (!m_Current.names[k].IsEmpty())
        m_Decisive.names[k] = m_Current.names[k];
      if (m_Current.rel[k] > m_Decisive.rel[k])
      {
        m_Decisive.fd[k] = m_Current.fd[k];
        m_Decisive.fc[k] = m_Current.fc[k];
        m_Decisive.rel[k] = m_Current.rel[k];
        m_Decisive.kled[k] = nKled;
        m_Decisive.force[k] = m_Current.force[k];
      }
    }
    else
    {
      m_Decisive.names[k] = m_Current.names[k];
      m_Decisive.fd[k] = m_Current.fd[k];
      m_Decisive.fc[k] = m_Current.fc[k];
      m_Decisive.rel[k] = m_Current.rel[k];
      m_Decisive.kled[k] = nKled;
      m_Decisive.force[k] = m_Current.force[k];
    }
  }
  if (!bSame || m_Current.relTotal > m_Decisive.relTotal)
  {
    m_Decisive.relTotal = m_Current.relTotal;
    m_Decisive.kledDecisive = nKled;
  }
  m_Decisive.strProducer = TRELM_GetString(m_hRoot, "producer");
  if (!HasPencilFlag())
  {
    m_Decisive.strType1 = TRELM_GetString(m_hType, "VMTyp1");
    m_Decisive.strType2 = TRELM_GetString(m_hType, "VMTyp2");
  }
}

bool CFormedPart::ComputePartUtilisation(double F2, double F1, double R2, double R1)
{
  m_Current.fd[0] = R1;
  m_Current.fd[1] = R2;
  const double u1 = R1 != 0.0 ? std::fabs(F1) / R1 : 0.0;
  const double u2 = R2 != 0.0 ? std::fabs(F2) / R2 : 0.0;
  const int n = std::max(1, m_Selection.nF1);
  m_Selection.nF1 = n;
  int accepted = n;
  const auto take = [&](int i) {
    m_Selection.nF1 = i;
    m_Selection.nF2 = 0;
    m_Current.rel[0] = u1 / i;
    m_Current.rel[1] = u2 / i;
    m_Current.relTotal = (u1 / i) * (u1 / i) + (u2 / i) * (u2 / i);
    m_Current.fd[0] = i * R1;
    m_Current.fd[1] = i * R2;
    accepted = i;
  };
  if (n > m_Selection.nMaxCount)
    take(n);   // beyond the maximum: the smallest count is still evaluated, and fails when above 1
  else
    for (int i = n; i <= m_Selection.nMaxCount; ++i)
    {
      const double a = u1 / i, b = u2 / i;
      if ((a <= 1.0 && b <= 1.0 && a * a + b * b <= 1.0) || i == m_Selection.nMaxCount)
      {
        take(i);
        break;
      }
    }
  const bool raised = accepted > n;
  const double forces[2] = {F1, F2};
  for (int k = 0; k < 2; ++k)
    if (m_Current.rel[k] > m_Decisive.rel[k] || raised)
    {
      m_Decisive.fd[k] = m_Current.fd[k];
      m_Decisive.fc[k] = m_Current.fc[k];
      m_Decisive.rel[k] = m_Current.rel[k];
      m_Decisive.force[k] = forces[k];
    }
  if (m_Current.relTotal > m_Decisive.relTotal || raised)
    m_Decisive.relTotal = m_Current.relTotal;
  return raised;
}

bool CFormedPart::IsSignDependent(int k) const
{
  if (!m_hType || k < 0 || k > 11)
    return false;
  for (TRELM_HANDLE f = TRELM_FindFirstChild(m_hType, "force"); f; f = TRELM_FindNextChild(f, "force"))
    if ((TRELM_GetInt(f, "directions") & (1 << k)) && TRELM_GetInt(f, "deponsign") == 1)
      return true;
  return false;
}

int CFormedPart::GetEdgeFactor(bool bMain, double& dFactor)
{
  dFactor = 1.0;
  if (m_Selection.strSort == "Anschlussprofile")
    return bMain ? 0 : 1;
  if (!IsBeamSupportSort(m_Selection.strSort) || !bMain)
    return 1;
  const TRELM_HANDLE hHoles = TRELM_FindFirstChild(m_hType, "holes");
  DefineFormulaVariables(hHoles, false);
  double xmin = 999.0;
  for (TRELM_HANDLE h = TRELM_FindFirstChild(hHoles, "main"); h; h = TRELM_FindNextChild(h, "main"))
    xmin = std::min(xmin, Evaluate(h, "x", &m_Variables) * 0.1);
  const double c = 2.0 * xmin;
  const double hm = m_Main.h.GetValue();
  if (0.5 * hm >= c)
    return 1;
  if (c < 2.0 * hm)
    dFactor = c / (4.0 * hm) + 0.5;
  return 2;
}

double CFormedPart::GetLoadedEdgeDistance(bool bMain, double dOffset, double& dSpread)
{
  dSpread = 0.0;
  const CString sort = m_Selection.strSort;
  if (sort == "Anschlussprofile" && bMain)
    return 0.0;
  const TRELM_HANDLE hHoles = TRELM_FindFirstChild(m_hType, "holes");
  DefineFormulaVariables(hHoles, false);
  const char* name = bMain ? "main" : "sub";
  const double hH = m_Main.h.GetValue(), hN = m_Sub.h.GetValue();

  if (!IsBeamSupportSort(sort))
  {
    // The spread a_r is the group's extent along the grain between its outermost holes; both
    // ends start from the first hole (a start at 0 would add the distance of a group lying wholly
    // on one side of the part's origin, and overstate k_s).
    const double w = m_Sub.WinkR;
    double amax = -999.0, amin = 999.0, bmax = 0.0;
    int n = 0;
    for (TRELM_HANDLE h = TRELM_FindFirstChild(hHoles, name); h && n < m_Selection.nF1;
         h = TRELM_FindNextChild(h, name), ++n)
    {
      const double x = Evaluate(h, "x", &m_Variables) * 0.1;
      double y = Evaluate(h, "y", &m_Variables) * 0.1;
      if (sort == "Anschlussprofile")
        y += m_Main.to;
      double a, b;
      if (bMain)
        a = x, b = y;
      else
      {
        a = y * std::sin(w) - x * std::cos(w);
        b = y * std::cos(w) + dOffset + x * std::sin(w);
      }
      amax = std::max(amax, a);
      amin = std::min(amin, a);
      bmax = std::max(bmax, b);
    }
    dSpread = n > 0 ? std::fabs(amax - amin) : 0.0;
    return bmax;
  }

  const bool bPartial = IsPartialNailingUsed();
  double xmin = 999, xmax = 0, x2min = 999, x2max = 0, ymin = 999, ymax = 0;
  const auto count = [&](double x, double y, bool alt) {
    (alt ? x2min : xmin) = std::min(alt ? x2min : xmin, x);
    (alt ? x2max : xmax) = std::max(alt ? x2max : xmax, x);
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
  };
  for (TRELM_HANDLE h = TRELM_FindFirstChild(hHoles, name); h; h = TRELM_FindNextChild(h, name))
  {
    const double xr = Evaluate(h, "x", &m_Variables), yr = Evaluate(h, "y", &m_Variables);
    const double xa = -(xr + TRELM_GetDouble(h, "OffsetX")) * 0.1, ya = (yr + TRELM_GetDouble(h, "OffsetY")) * 0.1;
    const bool teil = TRELM_GetInt(h, "Teil") == 1;
    const int sw = TRELM_GetInt(h, "Switch");
    if (bPartial)
    {
      if (teil)
      {
        count(xr * 0.1, yr * 0.1, false);
        if (sw == 0 && bMain)
          count(xa, ya, true);
      }
      else if (sw == 1)
        count(xa, ya, true);
    }
    else
    {
      count(xr * 0.1, yr * 0.1, false);
      if (bMain)
        count(xa, ya, true);
    }
  }
  double factor = 1.0;
  if (GetEdgeFactor(bMain, factor) == 1 && bMain)
  {
    dSpread = std::fabs(xmax - xmin);
    if (std::fabs(x2min - 999.0) > 999.0 * 0.0001)
      dSpread = std::max({dSpread, std::fabs(x2max - xmin), std::fabs(xmax - x2min)});
  }
  else
    dSpread = std::fabs(xmax - xmin);
  // h_e runs from the loaded edge, the one the fasteners' force points to (EN 1995-1-1 Figure
  // 8.1), to the farthest hole. Hole y is up from the part's seat, which lies hN below the
  // secondary member's top and d below the main member's top. Downwards (F1 >= 0) the main
  // member's nails pull to its lower edge and the secondary member's nails push to its upper
  // edge; an uplift reverses both.
  const double d = m_dEdgeOffset;
  if (m_dF[0] < 0.0)
    return bMain ? hN + d - ymin : ymax;
  return bMain ? (hH - d) - hN + ymax : hN - ymin;
}

double CFormedPart::GetSplittingCapacity(bool bMain, double dOffset, bool bHalve)
{
  const CString sort = m_Selection.strSort;
  if (IsBeamSupportSort(sort))
    dOffset = 0.0;
  double ar = 0.0;
  const double heCm = GetLoadedEdgeDistance(bMain, dOffset, ar);
  const bool bEurocode = m_nCode == 2 && m_nAnnex != 1;
  const bool bGerman = m_nCode == 1 || (m_nCode == 2 && m_nAnnex == 1);

  if (bEurocode)
  {
    // EN 1995-1-1, 8.1.4 (8.4): F90,Rk = 14 b sqrt(he / (1 - he/h)), in N with mm.
    const CBauteil& m = bMain ? m_Main : m_Sub;
    double e = heCm;
    if (!bMain)
      e = heCm * std::cos(m_Sub.WinkR);
    if (e == m.h.GetValue())
      return -1.0;
    const double he = 10.0 * e, h = 10.0 * m.h.GetValue(), b = 10.0 * m.b.GetValue();
    const double kmod = bMain ? m_dKmod1 : m_dKmod2, gamma = bMain ? m_dGammaM1 : m_dGammaM2;
    if (h <= 0.0 || he / h >= 1.0 || he < 0.0 || gamma <= 0.0)
      return -1.0;   // no edge distance to check within the member
    return 14.0 * b * std::sqrt(he / (1.0 - he / h)) * kmod / (gamma * 1000.0);
  }
  if (!bGerman)
    return 0.0;

  // DIN 1052:2008, 11.1.5, with the hole rows of the part.
  const double he = 10.0 * heCm;
  const double h = bMain ? 10.0 * (m_Selection.bLoadVertical ? m_Main.h.GetValue() : m_Main.b.GetValue())
                         : 10.0 * (m_Sub.h.GetValue() + dOffset);
  if (h <= 0.0)
    return 0.0;
  if (he / h > 0.7)
    return -1.0;
  // a/h below 0.2 is admitted under short-term actions only (NCI to 8.1.4); very-short actions
  // (and the short/very-short class of wind) are shorter still and take their own k_mod. Under a
  // longer action the rule gives no capacity: against a force the check is not verified.
  if (he / h < 0.2 && m_nKled < 3)
    return 0.0;
  double f = 1.0;
  const int r = GetEdgeFactor(bMain, f);
  const double ks = std::max(1.0, 0.7 + 1.4 * (10.0 * ar) / h);
  const double h1 = h - he;
  const bool fromZero = IsBeamSupportSort(sort) && ((bMain && m_dF[0] < 0.0) || (!bMain && m_dF[0] > 0.0));
  const double w = m_Sub.WinkR;
  int n = 0;
  double S = 0.0;
  const bool bPartial = IsPartialNailingUsed();
  const bool bTeil = AllowsPartialNailing();
  const auto add = [&](double p) {
    const double hi = fromZero ? p : h - p;
    if (hi != 0.0)
    {
      ++n;
      S += (h1 / hi) * (h1 / hi);
    }
  };
  // A main-member hole's y is up from the part's seat; in a beam support the seat lies
  // (hH - d) - hN above the main member's lower edge, the edge h_e and the distances h_i are
  // taken from (so the farthest row has h_i = h1).
  const double seat = bMain && IsBeamSupportSort(sort) ? 10.0 * (m_Main.h.GetValue() - m_dEdgeOffset - m_Sub.h.GetValue()) : 0.0;
  const TRELM_HANDLE hHoles = TRELM_FindFirstChild(m_hType, "holes");
  const char* name = bMain ? "main" : "sub";
  int taken = 0;
  for (TRELM_HANDLE hole = TRELM_FindFirstChild(hHoles, name); hole; hole = TRELM_FindNextChild(hole, name))
  {
    if (!bTeil && taken >= m_Selection.nF1)
      break;
    ++taken;
    DefineFormulaVariables(hHoles, false);
    const double x = Evaluate(hole, "x", &m_Variables), y = Evaluate(hole, "y", &m_Variables);
    const double p = bMain ? seat + y : y * std::cos(w) + 10.0 * dOffset + x * std::sin(w);
    const bool teil = TRELM_GetInt(hole, "Teil") == 1;
    const int sw = TRELM_GetInt(hole, "Switch");
    const double offY = TRELM_GetDouble(hole, "OffsetY");
    if (bPartial)
    {
      if (teil)
        add(p);
      else if (sw == 1 && r == 1)
        add(seat + y + offY);
    }
    else
      add(p);
    if (bMain && IsBeamSupportSort(sort) && r == 1 && ((bPartial && teil && sw == 0) || !bPartial) &&
        std::fabs(offY) > 0.0001)
      add(seat + y + offY);
  }
  if (n == 0 || S == 0.0)
    return 0.0;
  const double kr = n / S;
  double dn1, ln1, ln1t, dn2, ln2, ln2t;
  GetNailSizes(dn1, ln1, ln1t, dn2, ln2, ln2t);
  double bp = 10.0 * (bMain ? (m_Selection.bLoadVertical ? m_Main.b.GetValue() : m_Main.h.GetValue()) : m_Sub.b.GetValue());
  if (bHalve)
    bp /= 2.0;
  const double tef = bMain ? std::min({ln1t, 15.0 * dn1, bp}) : std::min({ln2t, 30.0 * dn2, bp});
  const CBauteil& m = bMain ? m_Main : m_Sub;
  const double kmod = bMain ? m_dKmod1 : m_dKmod2, gamma = bMain ? m_dGammaM1 : m_dGammaM2;
  if (gamma <= 0.0)
    return 0.0;
  double R = ks * kr * kmod * (6.5 + 18.0 * he * he / (h * h)) * std::pow(tef * h, 0.8) * m.ZulZugS / (gamma * 1000.0);
  if (r == 2)
    R = 2.0 * f * R;
  return R;
}
