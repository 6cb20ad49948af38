// The roof model's hooks into the framework and the input dialogs: the jump from a sketch object to
// its input, the preparation of the connection objects, and the snow and wind load helpers.
#include "CDachData.h"

#include "CLibraryHandles.h"
#include "DachSteelProfile.h"

#include <sarnik.h>
#include <winapi_layer.h>

#include <cmath>

namespace
{
CString Tr(LPCTSTR pszText)
{
  return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", "DachData", pszText);
}

using SnowFn = void (*)(int, double, int, int, int, double*);
using WindFn = void (*)(int, int, double, double, int, int, double*);

// The export of the load library, bound by name; a missing library or export is reported.
FARPROC BindLoadExport(LPCTSTR pszLibrary, LPCTSTR pszExport)
{
  // On either failure the user sees a message box and the function returns null, so callers must
  // test the pointer before calling it.
  HMODULE lib = CLibraryHandles::Get(pszLibrary);
  CString msg;
  if (!lib) {
    msg.Format(Tr("Die dll '%s' wurde nicht gefunden!"), pszLibrary);
    MessageBoxA(0, msg, nullptr, MB_OK);
    return nullptr;
  }
  FARPROC fn = GetProcAddress(lib, pszExport);
  if (!fn) {
    // The translated text is itself the format pattern, so a translation has to keep both %s, with
    // the export first and the library second.
    msg.Format(Tr("Die Funktion '%s' in der dll '%s' wurde nicht gefunden!"), pszExport, pszLibrary);
    MessageBoxA(0, msg, nullptr, MB_OK);
  }
  return fn;
}
}  // namespace

// Returns 0.0 when the library or its export cannot be bound, which UpdateSiteLoads takes as "no
// site value". A negative altitude is passed on unchanged.
double CalcSnowLoadSk(int nSnowZone, double dGroundHeight, int nNormEC, int nNormNAD, int nSnowClimate,
                      LPCTSTR pszLibrary)
{
  double result = 0.0;
  // The load tool takes altitudes from 0.01 m on; a site at sea level is as good as 0.01 m there
  // (the zone formulas differ by less than 1e-7 kN/m²), so it is not refused with a snow load of 0.
  if (dGroundHeight >= 0.0 && dGroundHeight < 0.01)
    dGroundHeight = 0.01;
  // The cast fixes the export's signature unseen by the compiler: SnowFn must match the library's
  // parameters exactly, and the result comes back through the last pointer.
  if (auto fn = reinterpret_cast<SnowFn>(BindLoadExport(pszLibrary, "LAST_CalcSchneelastSK")))
    fn(nSnowZone, dGroundHeight, nNormEC, nNormNAD, nSnowClimate, &result);
  return result;
}

double CalcGustPressure(int nWindZone, int nTerrainCategory, double dBuildingHeight, double dWindCo, int nNormEC,
                        int nNormNAD, LPCTSTR pszLibrary)
{
  double result = 0.0;
  if (auto fn = reinterpret_cast<WindFn>(BindLoadExport(pszLibrary, "LAST_CalcWindlastQ")))
    fn(nWindZone, nTerrainCategory, dBuildingHeight, dWindCo, nNormEC, nNormNAD, &result);
  return result;
}

// Computes both site values from the zone codes and returns them even where the document keeps its
// own. CheckSiteLoads calls it only after the codes have passed their range checks.
DachSiteLoads CDachData::UpdateSiteLoads()
{
  DACH_LastType& l = m_Last;
  DachSiteLoads site;
  site.sk = CalcSnowLoadSk(l.schneeZone, l.schneeGelaendeH.GetValue(), l.NormEC, l.NormNAD, l.schneeKlima);
  site.q = CalcGustPressure(l.iWindZone, l.windGelKat, l.windBauH.GetValue(), l.windCo.GetValue(), l.NormEC,
                            l.NormNAD);
  // The mark has three states: negative is undecided, 0 follows the site, 1 is the user's own
  // value. The lambda changes the stored value and its mark in place.
  const auto follow = [](CDouble& value, int& mark, double dSite) {
    // a value that cannot be (no number, negative) was put there by hand: it stays for the
    // plausibility check to name, never replaced unseen
    const double v = value.GetValue();
    // The negated comparison also stops a site value that is NaN. After a failed library call the
    // site value is 0, so the stored load and an undecided mark both survive.
    if (!(dSite > 0.0) || !std::isfinite(v) || v < 0.0)
      return;
    // The whole "or" is the condition of the choice. With a site value of 0.85, a plain 0.86
    // exceeds 0.855 and is marked 1, while a plain 0.50 is marked 0 and raised to 0.85 below.
    if (mark < 0)
      mark = !value.IsPlain() || value.GetValue() > dSite + 0.005 ? 1 : 0;
    // Tested separately from the decision above, so a value just marked 0 takes the site value in
    // the same call.
    if (mark == 0)
      value.SetValue(dSite);
  };
  follow(l.sk, l.skEigen, site.sk);
  follow(l.q, l.qEigen, site.q);
  return site;
}

// ---- Sketch objects

bool CDachData::FindSketchTarget(unsigned nCode, DachSketchTarget& t)
{
  // Clears whatever an earlier search left, so an unknown code returns false with a default
  // target.
  t = DachSketchTarget();
  auto grid = [&](int page, DachInputGrid g, int row, int col) {
    t.nPage = page, t.grid = g, t.nRow = row, t.nColumn = col;
    return true;
  };
  auto snowWind = [&](int row) {
    t.nPage = 3, t.bSnowWind = true, t.nRow = row, t.nColumn = 3;
    return true;
  };
  // In these ranges the code minus an offset is the grid row: code 9 gives row 3, column 3. Codes
  // 6 and 12 lie between the ranges because they lead to the snow and wind dialog in the switch
  // below.
  if (nCode >= 1 && nCode <= 5)
    return grid(2, DACH_GRID_RAFTERS, nCode, 2);
  if (nCode >= 7 && nCode <= 11)
    return grid(2, DACH_GRID_RAFTERS, nCode - 6, 3);
  if (nCode == 13 || nCode == 14)
    return grid(2, DACH_GRID_COLLARBEAMS, nCode - 12, 2);
  if (nCode >= 15 && nCode <= 19)
    return grid(2, DACH_GRID_HIP, nCode - 14, 2);
  if (nCode >= 21 && nCode <= 26)
    return grid(2, DACH_GRID_VALLEY, nCode - 20, 2);
  // The place in the table gives the row: 4112 at index 1 is row 2.
  static const unsigned left[] = {4096, 4112, 4113, 4097, 4098, 4099, 4100, 4101, 4102, 4103};
  for (int i = 0; i < 10; ++i)
    if (nCode == left[i])
      return grid(3, DACH_GRID_ROOFLOADS, i + 1, 3);
  static const unsigned right[] = {4114, 4144, 4128, 4129, 4130, 4131, 4132, 4133, 4134};
  // The right side has no entry for row 3, so its rows are listed instead of counted.
  static const int rightRows[] = {1, 2, 4, 5, 6, 7, 8, 9, 10};
  for (int i = 0; i < 9; ++i)
    if (nCode == right[i])
      return grid(3, DACH_GRID_ROOFLOADS, rightRows[i], 4);
  if (nCode == 4145 || nCode == 4146)
    return grid(3, DACH_GRID_COLLARLOADS, nCode - 4144, 2);
  if (nCode == 4147 || nCode == 4148)
    return grid(3, DACH_GRID_COLLARLOADS, nCode - 4146, 3);
  switch (nCode) {
  case 6: return snowWind(4);
  case 12:
  case 4150: return snowWind(5);
  case 4160: return snowWind(8);
  case 4161: return snowWind(9);
  case 4149: return snowWind(22);
  case 4151: return snowWind(28);
  case 4152: return snowWind(29);
  case 4153: return snowWind(30);
  default: break;
  }
  // The low 12 bits are the row, so 0x2003 is row 3. This test must come before the 0x100 one,
  // because row 256 (0x2100) has that bit too.
  if (nCode & 0x2000) {
    t.bAdditionalLoads = true, t.nRow = static_cast<int>(nCode & 0xFFF), t.nColumn = 2;
    return true;
  }
  // Supports count from 256: code 256 is row 1, 257 is row 2.
  if (nCode & 0x100)
    return grid(2, DACH_GRID_SUPPORTS, static_cast<int>(nCode) - 255, 1);
  return false;
}

// Highlights the object first, then opens its input. Returns -1 for an unknown code, without an
// input dialog and after the additional loads dialog; otherwise the result of the snow and wind
// dialog or of setting the cell focus.
int CDachData::SelectSketchObjectCode(unsigned nCode)
{
  HighlightSketchObject(m_p2DControl, static_cast<int>(nCode), FALSE, 0);
  if (m_nHighlightId == 6 || m_nHighlightId == 12) {
    RefreshPreview(nullptr);
    m_nHighlightId = 0;
  }
  DachSketchTarget t;
  if (!FindSketchTarget(nCode, t) || !m_pInputDlg)
    return -1;
  if (t.bAdditionalLoads) {
    m_pInputDlg->OpenAdditionalLoadsDialog(1, t.nRow, t.nColumn);
    return -1;
  }
  int result = m_pInputDlg->SelectTabPage(t.nPage);
  if (t.bSnowWind) {
    RefreshPreview(nullptr);
    return m_pInputDlg->OpenSnowWindDialog(1, t.nRow, t.nColumn);
  }
  result = m_pInputDlg->SetFocusCell(t.grid, t.nRow, t.nColumn);
  return result;
}

// ---- Connection objects

void CDachData::PrepareConnections()
{
  // The reset comes before the standard is looked at, so a standard without a case below leaves
  // the groups at their defaults, with no lists filled.
  m_Eipu.SetDefaults();
  int code = 0;
  switch (m_nNorm) {
  case 4: code = 1; break;
  case 3: code = 2; break;
  case 32: code = 2; break;
  default: return;
  }
  const int annex = ConnectionAnnex();
  m_Eipu.ForEachVerbind([&](CVerbind& v) { v.SetDesignCode(code, annex); });
  m_Eipu.ForEachVerankerung([&](CVerankerung& v) { v.SetDesignCode(code, annex); });

  const CString& mat = m_Quer.material;
  m_Eipu.first.bauteil[0].Mat = mat;

  // Outside the check of given sections the depths are the computed minima. They are read here,
  // not computed, so they must be up to date before this call.
  const bool bGiven = m_Steu.grafik.berart == 1;
  const double ld = bGiven ? m_Quer.ld.GetValue() : m_Quer.min_ld;
  const double rd = bGiven ? m_Quer.rd.GetValue() : m_Quer.min_rd;
  const double k1d = bGiven ? m_Quer.k1d.GetValue() : m_Quer.min_k1d;
  const double k2d = bGiven ? m_Quer.k2d.GetValue() : m_Quer.min_k2d;
  const bool bCheck = m_Eipu.Nachweis == 1;
  // Shared last steps of each group, run after its system, materials and member sizes are set.
  auto finish = [&](CVerbind& v, int kinds, bool bType1) {
    v.FillKindList(kinds);
    v.RefreshTypeList(false);
    v.SetSystemFlag(1);
    v.FillSizeList(bType1, false);
    v.UpdateMinimumDistances(0);
  };

  // ridge: the left rafter with the ridge plate
  CVerbind& ridge = m_Eipu.first.verb;
  ridge.SetConnectionSystem(20);
  ridge.SetMemberMaterials(mat, mat);
  ridge.SetMemberSize(false, m_Quer.lb.GetValue(), ld);
  // The flag is false only when Nachweis is not 1 and the switch is 2; the collar-beam groups
  // follow the same rule with their own switches.
  finish(ridge, 81, bCheck || m_Steu.bemauff != 2);

  // collar beams: [0] and [1] the rafter-side groups (left, right), [2] and [3] the collar-beam side
  const int switches[2][4] = {{m_Steu.bemaufs10, m_Steu.bemaufs11, m_Steu.bemaufk10, m_Steu.bemaufk11},
                              {m_Steu.bemaufs20, m_Steu.bemaufs21, m_Steu.bemaufk20, m_Steu.bemaufk21}};
  for (int c = 0; c < 2; ++c) {
    const double kb = (c == 0 ? m_Quer.k1b : m_Quer.k2b).GetValue();
    const double kd = c == 0 ? k1d : k2d;
    for (int g = 0; g < 4; ++g) {
      CVerbind& v = m_Eipu.kehlbalken[c].verb[g];
      // Even groups are left and odd ones right on both sides of the joint, so group 2 takes the
      // left rafter's width, depth and pitch.
      const bool bLeft = g % 2 == 0;
      v.SetConnectionSystem(20);
      v.SetMemberMaterials(mat, mat);
      if (IsTwoPartCollarBeam(c))
        v.SetMemberSize(true, kb, kd);
      v.SetMemberSize(false, (bLeft ? m_Quer.lb : m_Quer.rb).GetValue(), bLeft ? ld : rd);
      v.SetMemberAngles((bLeft ? m_Syst.bauteil[0] : m_Syst.bauteil[1]).alpha.GetValue(), 0.0, false);
      finish(v, 82, bCheck || switches[c][g] != 2);
    }
  }

  // foot points
  for (int f = 0; f < 2; ++f) {
    CVerbind& v = m_Eipu.fuss.verb[f];
    const double width = (f == 0 ? m_Quer.lb : m_Quer.rb).GetValue();
    v.SetConnectionSystem(10);
    v.SetMemberMaterials(mat, mat);
    v.SetMemberSize(true, 4.0, width);
    // The foot passes depth before width, the reverse of the ridge: a 10/20 rafter goes in as 20,
    // 10 here and as 10, 20 there.
    v.SetMemberSize(false, f == 0 ? ld : rd, width);
    v.SetMemberAngles(0.0, 0.0, true);
    finish(v, 83, true);
    // Set after the shared steps, so these counts replace whatever those steps leave.
    v.AnzF = 2;
    v.AnzS = 1;
  }
}

// Unlike PrepareConnections, this also maps standard 14 and carries on with code 0 and annex 0 for
// an unlisted standard.
void CDachData::PrepareReinforcements()
{
  int code = 0, annex = 0;
  switch (m_nNorm) {
  case 3: code = 2; break;
  case 32: code = 2, annex = DachAnnexOfCountry(m_nLaendercode); break;
  case 14: code = 3; break;
  case 4: code = 1; break;
  default: break;
  }
  for (int i = 0; i < static_cast<int>(m_Quer.zusatz.size()); ++i) {
    double width = 0, depth = 0;
    GetReinforcedSection(i, width, depth);
    DACH_SubZusatzQuerType& z = m_Quer.zusatz[i];
    CVerbind& v = z.verbMittel;
    v.SetConnectionSystem(z.art == 2 ? 10 : 11);
    v.SetDesignCode(code, annex);
    v.FillKindList(z.art == 1 ? 91 : 90);
    v.RefreshTypeList(false);
    // Kind 1 is a steel profile, whose web gives the member size and whose steel grade the
    // material. Any other kind, 0 included, takes the timber branch with its entered width and
    // depth.
    if (z.art == 1) {
      double s = 0, h = 0;
      DachSteelWebMember(z.profilSerie, z.profilName, s, h);
      v.SetMemberSize(true, s, h);
      v.SetMemberMaterials(z.stahlguete, m_Quer.material);
    } else {
      v.SetMemberSize(true, z.b.GetValue(), z.d.GetValue());
      v.SetMemberMaterials(z.holz, m_Quer.material);
    }
    v.SetMemberSize(false, width, depth);
    v.SetMemberAngles(0.0, 0.0, true);
    v.FillSizeList(true, false);
    v.SetSystemFlag(1);
  }
}
