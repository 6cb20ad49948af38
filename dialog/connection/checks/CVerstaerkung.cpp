#include "CVerstaerkung.h"

#include "CVerbind.h"

namespace {

// The reinforcement's fasteners are stored under the group code of a single group ("Gruppe").
constexpr int kGroupCode = 70;

}  // namespace

CVerstaerkung::CVerstaerkung() : m_pGroup(std::make_unique<CVerbind>()), brac(0), out(0), Mat(0)
{
  m_pGroup->Reset();
}

CVerstaerkung::~CVerstaerkung() = default;

std::array<std::pair<CDouble*, LPCTSTR>, 6> CVerstaerkung::Values()
{
  return {{{&c, "c"}, {&le, "le"}, {&lb, "lb"}, {&tb, "tb"}, {&he, "he"}, {&alpha, "alpha"}}};
}

void CVerstaerkung::ReadFromDocument(TRELM_HANDLE hParent, double, LPCTSTR pszName, BOOL bFormulas)
{
  const TRELM_HANDLE h = hParent ? TRELM_FindFirstChild(hParent, pszName) : 0;
  if (h)
  {
    for (const auto& [value, key] : Values())
      if (bFormulas)
        value->ReadFromStore(h, key);
      else
        value->SetValue(TRELM_GetDouble(h, key));
    brac = TRELM_GetInt(h, "brac");
    out = TRELM_GetInt(h, "out");
    Mat = TRELM_GetInt(h, "Mat");
    // Older documents keep the group beside the record, below the parent.
    m_pGroup->ReadFromDocument(TRELM_GetInt(h, "version") == 1 ? h : hParent, kGroupCode, true, true);
  }
  // A cut without angle and length is a square one.
  if (alpha.GetValue() == 0.0 && le.GetValue() == 0.0)
    alpha.SetValue(90.0);
}

void CVerstaerkung::WriteToDocument(TRELM_HANDLE hParent, LPCTSTR pszName)
{
  if (!hParent)
    return;
  TRELM_HANDLE h = TRELM_FindFirstChild(hParent, pszName);
  if (!h)
    h = TRELM_AddChildElement(hParent, pszName);
  if (!h)
    return;
  for (const auto& [value, key] : Values())
    WriteCDoubleToStore(h, key, *value);
  TRELM_SetInt(h, "brac", brac);
  TRELM_SetInt(h, "out", out);
  TRELM_SetInt(h, "Mat", Mat);
  TRELM_SetInt(h, "version", 1);
  m_pGroup->WriteToDocument(h, kGroupCode);
}
