// C1Dach: construction, the roof-type and component queries, the support lookups and the
// position conversion on the rafters.
#include "C1Dach.h"

#include "C1BemessungDIN1052.h"
#include "C1BemessungDIN1052_1.h"
#include "C1BemessungEC5.h"
#include "C1BemessungSCHolz.h"
#include "C1Exception.h"
#include "C1Ostrel.h"
#include "debug_streams.h"
#include "numeric_helpers.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

// The index just past the last of the 64 blocks serves as the size of the state-line store: 64 ·
// 40 = 2560 lines.
C1Dach::C1Dach(C1Ostrel* pOstrel, C1DrovikX* pDrovik, C1Bemessung* pBemessung)
  : m_pBemessung(pBemessung), m_pOstrel(pOstrel), m_pDrovik(pDrovik),
    m_QuerZusVonQuer(1000, -1), m_VerbMittel(10), m_WindZonen(360), m_ZustandsLinien(ZustandsLinienIndex(8, 0, 0)),
    m_ZustandsLinienA(8), m_ZustandsLinienB(8), m_ZustandsLinienC(80)
{
  m_EinwGruppe.SetSize(50);
  for (int i = 0; i < 50; ++i)
    m_EinwGruppe[i] = -1;
  if (!IsDebugUser() && m_pOstrel) {
    char temp[260] = {};
    const DWORD n = GetTempPathA(sizeof(temp), temp);
    // A length of 0 or beyond the buffer means there is no usable path; the database name then
    // stays empty.
    if (n > 0 && n < sizeof(temp))
      m_sDatenbank = CString(temp) + m_pOstrel->m_sFileF;
  }
}

C1Dach::~C1Dach()
{
  // The kernel keeps its record database in memory, so no database file of this run exists
  // to be kept beside the position; a file merely found under the temporary name belongs to
  // another run and must not overwrite the position's own ".sdb".
  delete m_pBemEigen;
}

int C1Dach::GetDachtyp() const
{
  return m_pInput ? m_pInput->m_iDachtyp : 0;
}

const C1Dach::BauteilDef& C1Dach::Bauteil(int k) const
{
  return m_pInput->m_Bauteile[k];
}

// Bauteil indexes the array without a check, so input, number range and array size are tested here
// first. Components count from 1.
bool C1Dach::IsBauteilVorhanden(int k) const
{
  if (!m_pInput || k < 1 || k > m_nBauteile || k >= m_pInput->m_Bauteile.GetSize())
    return false;
  return Bauteil(k).art > 0;
}

bool C1Dach::HatWindIJFaelle() const
{
  const int t = GetDachtyp();
  return t >= 2 && t <= 5 && IsBauteilVorhanden(1) && IsBauteilVorhanden(2) &&
         m_pInput->m_Texte.NormEC != 0;
}

bool C1Dach::IsFirstKnoten(int k, int iKnot) const
{
  const int t = GetDachtyp();
  if (t == 1 || t == 6 || t == 7 || (k != 1 && k != 2) || !IsBauteilVorhanden(k))
    return false;
  const auto& a = Bauteil(k).Auflager;
  // The last entry of the support list counts as the ridge, so the list must run from the foot
  // upwards.
  return a.GetSize() > 0 && a[a.GetSize() - 1].iKnoten == iKnot;
}

CString C1Dach::GetAuflagerName(int iKnot) const
{
  for (int k = 1; k <= m_nBauteile; ++k) {
    if (!IsBauteilVorhanden(k))
      continue;
    const auto& a = Bauteil(k).Auflager;
    for (int i = 0; i < a.GetSize(); ++i)
      if (a[i].iKnoten == iKnot && !a[i].desc.IsEmpty())
        return a[i].desc;
  }
  return CString();
}

// A node shared by several components is assigned to the one with the lowest number; -1 means
// none.
int C1Dach::GetBauteilVonAuflager(int iKnot) const
{
  for (int k = 1; k <= m_nBauteile; ++k) {
    if (!IsBauteilVorhanden(k))
      continue;
    const auto& a = Bauteil(k).Auflager;
    for (int i = 0; i < a.GetSize(); ++i)
      if (a[i].iKnoten == iKnot)
        return k;
  }
  return -1;
}

// The pointer leads into the input's own list: changes through it alter the input, and it is valid
// only until that list is resized.
C1Dach::AuflagerDef* C1Dach::FindAuflagerKnoten(int k, int iKnot) const
{
  auto& b = m_pInput->m_Bauteile[k];
  if (b.art <= 0 || k > m_nBauteile)
    return nullptr;
  for (int i = 0; i < b.Auflager.GetSize(); ++i)
    if (b.Auflager[i].iKnoten == iKnot)
      return &b.Auflager[i];
  return nullptr;
}

C1Dach::AuflagerDef* C1Dach::FindAuflager(int k, int iSelector, int n) const
{
  auto& b = m_pInput->m_Bauteile[k];
  auto& a = b.Auflager;
  if (b.art <= 0 || k > m_nBauteile || a.GetSize() == 0)
    return nullptr;
  switch (iSelector) {
  case 1:
  case 2:
    for (int i = 0; i < a.GetSize(); ++i)
      if (a[i].art == iSelector)
        return &a[i];
    return nullptr;
  case 3: {
    int count = 0;
    // The counter moves on only for intermediate supports held in some direction, so n counts from
    // 0 and n = 1 gives the second of these.
    for (int i = 0; i < a.GetSize(); ++i)
      if (a[i].art == 3 && (a[i].vertikal || a[i].horizontal) && count++ == n)
        return &a[i];
    return nullptr;
  }
  case 4:
  case 5:
    // Selectors 4 and 5 look for the connection numbers 1 and 2.
    for (int i = 0; i < a.GetSize(); ++i)
      if (a[i].i1 == iSelector - 3)
        return &a[i];
    return nullptr;
  case 6:
    return &a[0];
  case 7:
    return &a[a.GetSize() - 1];
  default:
    return nullptr;
  }
}

// With a pitch of 30° and lku = 0.5, the horizontal 0.36603 becomes 0.86603 / 0.86603 = 1.0 along
// the rafter; the other direction gives 0.36603 back.
double C1Dach::TransformX(int k, int b, double x, int c) const
{
  if (k < 1 || k > m_nBauteile)
    throw C1Exception("C1Dach::TransformX; Parameter iBauteil ungültig", "C1Dach::TransformX");
  if (k > 2)
    return x;
  const BauteilDef& bt = Bauteil(k);
  const double alpha = bt.alpha * M_PI / 180.0;
  // The value -2000 is a marker for the rafter's full length, returned directly in the measure
  // asked for.
  if (IsEqualTol(x, -2000.0))
    return c == 1 ? bt.ls : bt.l;
  // Values around -1000 are a marker too: the d1 of support b + 1 takes their place and is then
  // converted like any position. That support must exist.
  if (x > -1100.0 && x < -900.0)
    x = bt.Auflager[b + 1].d1;
  if (c == 1)
    return (x + bt.lku) / std::cos(alpha);
  return x * std::cos(alpha) - bt.lku;
}

void C1Dach::SortAuflager(CArray<AuflagerDef, const AuflagerDef&>& list)
{
  std::vector<AuflagerDef> v;
  v.reserve(list.GetSize());
  for (int i = 0; i < list.GetSize(); ++i)
    v.push_back(list[i]);
  // Supports at the same x keep their order, which the lookups by first or n-th support depend on.
  std::stable_sort(v.begin(), v.end(),
                   [](const AuflagerDef& a, const AuflagerDef& b) { return a.x < b.x; });
  for (int i = 0; i < list.GetSize(); ++i)
    list[i] = v[i];
}

void C1Dach::CreateBemessung()
{
  C1DachInput& in = *m_pInput;
  C1Bemessung* p = nullptr;
  switch (in.m_iBemetyp) {
  case 3: {
    auto* ec5 = new C1BemessungEC5(in.m_MateEC5);
    ec5->SetLaendercode(in.m_iLaendercode);
    p = ec5;
    break;
  }
  case 9:
    p = new C1BemessungDIN1052_1(in.m_Mate2004);
    break;
  case 6:
    p = new C1BemessungDIN1052(in.m_Mate1988);
    break;
  case 23:
    // SIA 265 checks with its own design object, not with the base object of the run
    p = new C1BemessungSCHolz(in.m_MateEC5);
    break;
  default:
    break;
  }
  if (p) {
    // Only the object created here earlier is deleted. One handed in by the caller is never held
    // in m_pBemEigen and so stays untouched.
    delete m_pBemEigen;
    m_pBemEigen = p;
    m_pBemessung = p;
  }
  // Runs for a kept object as well, so that one is bound to this run too.
  if (m_pBemessung)
    m_pBemessung->SetOstrel(m_pOstrel);
}
