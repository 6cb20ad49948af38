// Partial safety and combination factors per rule, and the load-duration class of a combination.
#include "C1Komb.h"

#include "C1Exception.h"
#include "C1Ostrel.h"

#include <algorithm>

namespace
{
const char* const kKLEDNamen[6] = {"", "ständig", "lang", "mittel", "kurz", "sehr kurz"};

// Walks up to position lf so that a pattern shorter than that is not read past its terminator. The
// 0 returned then counts like any character other than '1', that is as favourable.
char PatternAt(const char* pattern, int lf)
{
  if (!pattern || lf < 0)
    return 0;
  for (int i = 0; i < lf; ++i)
    if (!pattern[i])
      return 0;
  return pattern[lf];
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Factors per rule

int C1Komb::GetKsiGamma(int rule, int iEinw, int mode, double& ksi, double& ga_o,
                        double& ga_u) const
{
  // The outputs are zeroed first, so a refused call or an unhandled rule leaves factors that
  // contribute nothing. A load case later counts with ksi * ga_o when unfavourable and ksi * ga_u
  // when favourable.
  ksi = ga_o = ga_u = 0.0;
  if (rule < 1 || rule > 6 || iEinw < 1 || iEinw >= C1KOMB_EINW || !m_Einw[iEinw].use)
    return 0;
  const SEinwirkung& e = m_Einw[iEinw];
  const char kind = e.cArt;
  const bool bG = (kind == 'G' || kind == 'g');
  const bool bA = (kind == 'A' || kind == 'a');

  if (ArtKomb == 1) {  // permissible stresses: characteristic values throughout
    ksi = 1.0;
    ga_o = 1.0;
    ga_u = bG ? 1.0 : 0.0;
    return 1;
  }
  if (ArtKomb == 0)
    return 1;

  const int category = e.Art == 0 ? 1 : e.Art;
  const double psi0 = m_Beiwerte.GetPsi(category, 1);
  const double psi1 = m_Beiwerte.GetPsi(category, 2);
  const double psi2 = m_Beiwerte.GetPsi(category, 3);
  const KombBeiwerteDef& b = m_Beiwerte;

  if (bG) {
    ksi = 1.0;
    if (rule == 1) {
      ga_o = b.gamma_g_unguenstig;
      ga_u = b.gamma_g_guenstig;
    } else if (rule == 6) {
      ga_o = b.gamma_g_sup_equ;
      ga_u = b.gamma_g_inf_equ;
    } else {
      ga_o = ga_u = 1.0;
      // Rule 5 keeps 1.0 unless it has a factor of its own; a value up to 0.01 counts as not set.
      if (rule == 5) {
        if (b.gamma_g_o_qs > 0.01)
          ga_o = b.gamma_g_o_qs;
        if (b.gamma_g_u_qs > 0.01)
          ga_u = b.gamma_g_u_qs;
      }
    }
  } else if (bA) {
    // Accidental actions act in rule 2 alone. Elsewhere ksi stays 0 and RemoveNullLastfaelle drops
    // their load cases.
    if (rule == 2)
      ksi = ga_o = ga_u = 1.0;
  } else {
    // ksi of the accompanying (mode 0) and of the leading (mode 1) action
    double k0 = 0.0, k1 = 0.0;
    switch (rule) {
      case 1:
      case 6:
        k0 = psi0;
        k1 = 1.0;
        ga_o = b.gamma_q_unguenstig;
        ga_u = b.gamma_q_guenstig;
        // Only accompanying actions lose the partial factor here; the leading one, with mode 1,
        // keeps gamma_q_unguenstig.
        if (ArtKomb == 5 && mode == 0)
          ga_o = 1.0;
        break;
      case 2:
        k0 = psi2;
        k1 = psi1;
        ga_o = 1.0;
        break;
      case 3:
        k0 = psi0;
        k1 = 1.0;
        ga_o = 1.0;
        break;
      case 4:
        k0 = psi2;
        k1 = psi1;
        ga_o = 1.0;
        break;
      case 5:
        // Leading and accompanying actions get the same psi2, which is why GenKombRegel needs no
        // leading action for rule 5.
        k0 = k1 = psi2;
        ga_o = 1.0;
        if (b.gamma_q_o_qs > 0.01)
          ga_o = b.gamma_q_o_qs;
        if (b.gamma_q_u_qs > 0.01)
          ga_u = b.gamma_q_u_qs;
        break;
    }
    ksi = mode == 0 ? k0 : (mode == 1 ? k1 : 0.0);
  }

  // The name is checked last and so replaces the ga_o of whichever rule ran. ksi stays, so an
  // action with ksi 0 still adds nothing.
  const CString name = m_Beiwerte.GetName(category);
  if (name.Find("Radlast") >= 0)
    ga_o = 1.35;
  if (name.Find("Radpr") >= 0)
    ga_o = 1.1;
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Load-duration classes

bool C1Komb::IsKLEDKurz() const
{
  return mKLEDModus.CompareNoCase("lang") != 0;
}

// Gives each filled combination one class from its load cases: "kurz" takes the highest, "lang"
// the lowest. Classes 1, 3 and 4 give 4 with "kurz" and 1 with "lang". It has to run after Calc,
// which clears the combinations and KLED with them.
void C1Komb::SetKLED(const char* mode)
{
  mKLEDModus = mode ? mode : "";
  const bool bKurz = mKLEDModus.CompareNoCase("kurz") == 0;
  const bool bLang = mKLEDModus.CompareNoCase("lang") == 0;
  for (int k = 1; k <= mKombAnz && k < C1KOMB_KOMB; ++k) {
    SKombination& c = m_Komb[k];
    if (c.Anz < 1)
      continue;
    int kled = bKurz ? 1 : 5;
    for (int j = 1; j <= c.Anz && j < C1KOMB_LF; ++j) {
      if (!bKurz && !bLang)
        throw C1Exception("C1Komb::SetKLED, Parameter unzulässig", "C1Komb::SetKLED");
      const int lfKled = GetLfKLED(c.Lf[j]);
      kled = bKurz ? std::max(kled, lfKled) : std::min(kled, lfKled);
    }
    c.KLED = kled;
  }
}

// Without a pattern the stored class is returned; with one, it is worked out anew from the load
// cases that act under it. If none passes the threshold, the start value remains: 5 for "lang",
// otherwise 1.
int C1Komb::GetKombKLED(int iKomb, const char* pattern) const
{
  if (iKomb < 0 || iKomb > mKombAnz || iKomb >= C1KOMB_KOMB)
    return 0;
  const SKombination& c = m_Komb[iKomb];
  if (!pattern || !*pattern)
    return c.KLED;
  const bool bKurz = IsKLEDKurz();
  int kled = bKurz ? 1 : 5;
  for (int j = 1; j <= c.Anz && j < C1KOMB_LF; ++j) {
    const int lf = c.Lf[j];
    // a load case that acts with (practically) nothing does not govern the class
    const double f = c.ksi[j] * (PatternAt(pattern, lf) == '1' ? c.ga_o[j] : c.ga_u[j]);
    if (f > 0.1)
      kled = bKurz ? std::max(kled, GetLfKLED(lf)) : std::min(kled, GetLfKLED(lf));
  }
  return kled;
}

CString C1Komb::GetKombKLEDText(int iKomb, const char* pattern, const C1Ostrel* context,
                                const char* dialog, bool flag) const
{
  const int kled = GetKombKLED(iKomb, pattern);
  if (kled < 1 || kled > 5)
    return CString();
  return Word(kKLEDNamen[kled], context, dialog, flag);
}

bool C1Komb::IsWindKurz(int iKomb, const char* pattern) const
{
  if (GetKombKLED(iKomb, pattern) != KLED_KURZ)
    return false;
  const SKombination& c = m_Komb[iKomb];
  for (int j = 1; j <= c.Anz && j < C1KOMB_LF; ++j)
    if (PatternAt(pattern, c.Lf[j]) == '1' && IsLfWind(c.Lf[j]))
      return true;
  return false;
}

// A 1 shuts the load case out of class k. A load case of class 4 is out for k = 1 to 3 in the
// short mode, but only for k = 5 with "lang". Row 0 stays 0, so k = 0 excludes nothing.
void C1Komb::FillKLEDTabelle()
{
  const bool bKurz = IsKLEDKurz();
  for (int k = 0; k < C1KOMB_KLED; ++k)
    for (int lf = 0; lf < C1KOMB_LF; ++lf)
      KLEDAusschluss[k][lf] = 0;
  for (int k = 1; k <= 5; ++k)
    for (int lf = 1; lf < C1KOMB_LF; ++lf) {
      const int lfKled = GetLfKLED(lf);
      KLEDAusschluss[k][lf] = (bKurz ? k < lfKled : lfKled < k) ? 1 : 0;
    }
}

bool C1Komb::IsLfInKLED(int lf, int k) const
{
  if (lf < 0 || lf >= C1KOMB_LF || k < 0 || k >= C1KOMB_KLED)
    return false;
  return KLEDAusschluss[k][lf] != 1;
}

double C1Komb::GetKriechPsi(int lf, int iKomb) const
{
  const SKombination* c = GetKombination(iKomb);
  if (!c || c->Art < 3 || c->Art > 5)
    return 0.0;
  const char kind = GetLfArt(lf);
  // Combinations of rule 5 already carry psi2 in their own ksi, so nothing more is taken off. For
  // variable load cases under rules 3 and 4 the ksi of rule 5 is fetched below.
  if (kind == 'G' || kind == 'g' || c->Art == 5)
    return 1.0;
  double ksi = 0.0, ga_o = 0.0, ga_u = 0.0;
  GetKsiGamma(5, GetLfEinw(lf), 0, ksi, ga_o, ga_u);
  return ksi;
}

CString C1Komb::Word(const char* text, const C1Ostrel* context, const char* dialog,
                     bool flag) const
{
  if (context && dialog && *dialog)
    return C1Ostrel::TranslateCtx(dialog, text, flag);
  return CString(text);
}
