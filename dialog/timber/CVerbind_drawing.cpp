// CVerbind: the drawings of a fastener group: the section along a row and the plan of the pattern
// on the 2D control, the solid model on the 3D control, and the bolt sizes they use.
#include "CVerbind.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ConnectionColours.h"

#include <cmath>
#include <cstdlib>

namespace {

// Draws one fastener group as a cross-section and a plan on a 2D control and as a solid on a 3D
// control. The three group drawings first call PrepareDrawing to bring counts and selection up to
// date, then take washer, head and nut sizes from GetBoltDrawSizes, which reads constant tables or
// the material data. The section derives its positions from spacing and end distance, whereas plan
// and solid loop over the placed positions KXG and KYG, which must be computed beforehand.
// SetDrawOffsets supplies the origin and scale that Draw3D uses. Drawing lengths are in cm; washer
// texts are in mm and converted where used.
constexpr double kPi = 3.14159265358979323846;

// Reads only the leading number, so "8 mm" gives 8, and an empty text gives 0. The drawings rely
// on that 0 to detect a missing second text.
double Num(const CString& s) { return std::atof(s); }

// The size text is the search key. Washer and second stay texts in mm because they are handed out
// as CString, while the float sizes are already in cm.
struct BoltRow
{
  const char* size;
  const char* washer;
  const char* second;
  float wt, hh, af, ac, extra;
};

// Washer (mm), second text, washer thickness, head height, across flats, across corners (cm) and
// the further screw value of general screws.
const BoltRow kBolts[] = {
    {"M 12", "58", "", 0.6f, 0.8f, 1.9f, 2.088f, 0}, {"M 16", "68", "", 0.6f, 1.0f, 2.4f, 2.617f, 0},
    {"M 20", "80", "", 0.8f, 1.3f, 3.0f, 3.295f, 0}, {"M 24", "105", "", 0.8f, 1.6f, 3.6f, 3.95f, 0}};
// Sizes here are written without the blank that kBolts uses, so they are matched by
// IsSizedBySecuringBoltText instead of FindRow.
const BoltRow kSecuringBolts[] = {
    {"M12", "58", "", 0.6f, 0.8f, 1.9f, 2.088f, 0},  {"M14", "63", "", 0.6f, 0.9f, 2.15f, 2.3f, 0},
    {"M16", "68", "", 0.6f, 1.0f, 2.4f, 2.617f, 0},  {"M20", "80", "", 0.8f, 1.3f, 3.0f, 3.295f, 0},
    {"M24", "105", "", 0.8f, 1.6f, 3.6f, 3.95f, 0}};
const BoltRow kFittedBolts[] = {
    {"8 mm", "22", "M 6", 0.2f, 0.4f, 1.0f, 1.089f, 0},    {"10 mm", "28", "M 8", 0.3f, 0.55f, 1.3f, 1.42f, 0},
    {"12 mm", "34", "M 10", 0.3f, 0.7f, 1.7f, 1.872f, 0},  {"16 mm", "45", "M 12", 0.4f, 0.8f, 1.9f, 2.088f, 0},
    {"20 mm", "58", "M 16", 0.5f, 1.0f, 2.4f, 2.617f, 0},  {"24 mm", "68", "M 20", 0.5f, 1.3f, 3.0f, 3.295f, 0},
    {"30 mm", "92", "M 24", 0.6f, 1.6f, 3.6f, 3.95f, 0}};
const BoltRow kGeneralScrews[] = {
    {"4 mm", "18", "9", 0.2f, 0.28f, 0.7f, 0.75f, 0.08f},     {"5 mm", "22", "10", 0.2f, 0.35f, 0.8f, 0.863f, 0.1f},
    {"6 mm", "28", "12", 0.3f, 0.4f, 1.0f, 1.089f, 0.16f},    {"8 mm", "34", "16", 0.3f, 0.55f, 1.3f, 1.42f, 0.16f},
    {"10 mm", "45", "20", 0.4f, 0.7f, 1.7f, 1.872f, 0.2f},    {"12 mm", "58", "24", 0.5f, 0.8f, 1.9f, 2.088f, 0.25f},
    {"16 mm", "68", "30", 0.5f, 1.0f, 2.4f, 2.617f, 0.3f},    {"20 mm", "92", "37", 0.6f, 1.3f, 3.0f, 3.295f, 0.3f}};
const BoltRow kSBolts[] = {
    {"M 12", "24", "", 0.3f, 1.0f, 2.2f, 2.391f, 0}, {"M 16", "30", "", 0.4f, 1.3f, 2.7f, 2.956f, 0},
    {"M 20", "37", "", 0.4f, 1.6f, 3.2f, 3.503f, 0}, {"M 24", "44", "", 0.4f, 1.9f, 4.1f, 4.52f, 0},
    {"M 30", "56", "", 0.5f, 2.4f, 6.0f, 5.537f, 0}};

// Compares the whole text, blanks included: "M 12" finds a row in kBolts, "M12" does not. The
// result points into a constant table, so it stays valid and must not be freed; an unknown size
// gives null.
template <size_t N>
const BoltRow* FindRow(const BoltRow (&rows)[N], CString size)
{
  for (const BoltRow& r : rows)
    if (size == r.size)
      return &r;
  return nullptr;
}

// A rectangle as a filled polygon of four corners, mirrored in x when asked.
void Box(CPlavox2D* p, double x1, double x2, double y1, double y2, bool bMirror)
{
  // Only x changes sign, so a washer from -5.6 to -5 lands at 5.6 to 5 on the opposite face while
  // its place along the row stays the same.
  const double m = bMirror ? -1.0 : 1.0;
  const double xs[4] = {m * x1, m * x2, m * x2, m * x1};
  const double ys[4] = {y1, y1, y2, y2};
  p->DrawPolygon(4, xs, ys);
}

// Accepts both spellings by inserting a blank after the first letter: for "M12" the texts "M12"
// and "M 12" match.
bool IsSizedBySecuringBoltText(const CString& s, const char* compact)
{
  CString spaced(compact);
  spaced.Insert(1, ' ');
  return s == compact || s == spaced;
}

}  // namespace

// Only stores values; Draw3D reads them when it runs. The scale multiplies positions and
// cross-sections there, but not the origin.
void CVerbind::SetDrawOffsets(double x, double y, double z, double dScale, bool bPlaced)
{
  m_dDrawOffset[0] = x;
  m_dDrawOffset[1] = y;
  m_dDrawOffset[2] = z;
  m_dScale = dScale;
  m_b3DPlaced = bPlaced;
}

// Sizes of the current selection. The outputs are cleared before the check, so a missing selection
// or a Durchm outside the size list leaves empty texts and zeros rather than old values.
void CVerbind::GetBoltDrawSizes(CString& strWasher, CString& strSecond, float& wt, float& hh, float& af, float& ac,
                                float& extra)
{
  strWasher.Empty();
  strSecond.Empty();
  wt = hh = af = ac = extra = 0.0f;
  if (!HasSelection() || Durchm < 0 || Durchm >= m_arrSizes.GetSize())
    return;
  const CString k = Kind(), t = Type(), size = SizeText();
  GetBoltDrawSizes(k, t, size, strWasher, strSecond, wt, hh, af, ac, extra);
}

// Looks the sizes up by texts, so the lists of the group need not be filled. The exception is
// "Dübel bes. Bauart", whose bolt comes from the member dSB. Null texts are taken as empty.
void CVerbind::GetBoltDrawSizes(LPCTSTR pszKind, LPCTSTR pszType, LPCTSTR pszSize, CString& strWasher,
                                CString& strSecond, float& wt, float& hh, float& af, float& ac, float& extra)
{
  strWasher.Empty();
  strSecond.Empty();
  wt = hh = af = ac = extra = 0.0f;
  const CString k = pszKind ? pszKind : "", t = pszType ? pszType : "", size = pszSize ? pszSize : "";
  // Screws other than the general ones have no table here; their head height and diameter come
  // from the material data in mm and are divided by 10 to cm.
  if (k == "Schrauben" && t != "Allgemeine Schrauben")
  {
    const CMateObj m = GetMateHandler().GetMaterial("Verbindungsmittel", "Schrauben", t, size);
    // The text "0" together with the zero thickness makes the washer shrink to nothing in the
    // drawings, so they need no special case. Equal af and ac describe the head by a single width.
    strWasher = strSecond = "0";
    hh = static_cast<float>(Num(m.GetProperty("hh")) / 10.0);
    af = ac = static_cast<float>(Num(m.GetProperty("dh")) / 10.0);
    return;
  }
  // Some branches test the kind and others the type. General screws reach this point only because
  // the branch above leaves them out.
  const BoltRow* row = nullptr;
  if (k == "Bolzen")
    row = FindRow(kBolts, size);
  else if (k == "Passbolzen")
    row = FindRow(kFittedBolts, size);
  else if (t == "Allgemeine Schrauben")
    row = FindRow(kGeneralScrews, size);
  else if (t == "S-Bolzen")
    row = FindRow(kSBolts, size);
  else if (k == "Dübel bes. Bauart" && dSB >= 0 && dSB < m_arrSecuringBolts.GetSize())
  {
    // The securing bolt sets the sizes here, not the size text passed in, because the connector
    // itself has no head or nut.
    const CString bolt = m_arrSecuringBolts[dSB];
    for (const BoltRow& r : kSecuringBolts)
      if (IsSizedBySecuringBoltText(bolt, r.size))
        row = &r;
  }
  // An unknown size keeps the cleared outputs, for example "M 8" for an S-Bolzen.
  if (!row)
    return;
  strWasher = row->washer;
  strSecond = row->second;
  wt = row->wt;
  hh = row->hh;
  af = row->af;
  ac = row->ac;
  extra = row->extra;
}

// Changes the stored state: counts below 1 become 1, flags may be refilled, and a type or size
// index of -1 becomes the first entry. It has to run before anything reads Anz or the selection.
void CVerbind::PrepareDrawing()
{
  UpdateFastenerCount();
  if (Typ == -1)
    Typ = 0;
  if (Durchm == -1)
    Durchm = 0;
}

// Affects the drawing only; GetFastenerRadius keeps returning the real radius.
double CVerbind::DrawRadius()
{
  const double r = GetFastenerRadius();
  return IsNail() ? 2.0 * r : r;   // nails are drawn twice as thick
}

// Draws in a local system with x along the fastener axis, zero at mid-thickness, and y along the
// row. bAlong picks spacing, start distance and count of either direction. The early returns come
// before the local system is set, so the control is never left in it.
void CVerbind::DrawSection(CPlavox2D* p, float x0, float y0, double dAngle, bool bAlong, bool bMirror)
{
  if (!p)
    return;
  PrepareDrawing();
  if (Anz <= 0 || KXG.GetSize() == 0)
    return;
  p->Graph2DDispatch39(x0, y0, std::cos(dAngle), std::sin(dAngle), -std::sin(dAngle), std::cos(dAngle));
  p->SetStyle(m_nColour2D, 0, 0, FALSE);

  const double T = GetJointThickness();
  // Half the joint thickness. Without member thicknesses 10 is used so that something visible
  // appears, matching the thickness of 20 in Draw3D.
  const double H = T == 0.0 ? 10.0 : T / 2.0;
  const double spacing = (bAlong ? aup : aus).GetValue(), start = (bAlong ? arp : ars).GetValue();
  const int count = bAlong ? AnzF : AnzS;
  const double r = DrawRadius();
  CString washer, thread;
  float fwt, fhh, faf, fac, fextra;
  GetBoltDrawSizes(washer, thread, fwt, fhh, faf, fac, fextra);
  const double wt = fwt, hh = fhh, ac = fac;
  // Dividing by 20 turns a diameter in mm into a radius in cm: "58" gives 2.9. The last two
  // characters of the second text hold its number, so "M 10" gives 0.5 and "M 6" gives 0.3.
  const double wr = Num(washer) / 20.0, tr = Num(thread.Right(2)) / 20.0;
  // In systems 10 and 11 a screw is drawn from one face only, so the parts on the far face are
  // left out.
  const bool screw = IsScrew(), oneFace = screw && (m_nSys == 10 || m_nSys == 11);
  const bool mirrorScrew = screw && bMirror;

  for (int k = 0; k < count; ++k)
  {
    const double P = start + k * spacing;
    if (screw)
    {
      // The screw starts at the face -H and reaches L - H. Unless it is drawn from one face only,
      // a second box with the opposite mirroring shows the screw driven from the other side.
      const double L = GetScrewLength(Breite1, 2.0 * r);
      Box(p, -H, L - H, P - r, P + r, bMirror);
      if (!oneFace)
        Box(p, -H, L - H, P - r, P + r, !bMirror);
    }
    else if (m_nSys == 31 || m_nSys == 32)
      Box(p, -2.0 * H, 0.0, P - r, P + r, false);
    else
      Box(p, -H, H, P - r, P + r, false);

    // Dowels and glued rods have no washer, head or nut. The parts are stacked outwards: with H =
    // 5, wt = 0.6 and hh = 0.8 the washer ends at 5.6, the nut at 6.4 and the bolt end at 7.2.
    if (!IsDowel() && !IsGlued())
    {
      Box(p, -H - wt, -H, P - wr, P + wr, mirrorScrew);
      Box(p, -H - wt - hh, -H - wt, P - ac / 2.0, P + ac / 2.0, mirrorScrew);
      if (!oneFace)
      {
        Box(p, H, H + wt, P - wr, P + wr, false);
        Box(p, H + wt, H + wt + hh, P - ac / 2.0, P + ac / 2.0, false);
      }
      // Without a second text the end piece takes the shank radius. A screw drawn from one face
      // gets no end piece in that case.
      const double te = tr == 0.0 ? r : tr;
      if (!(oneFace && tr == 0.0))
        Box(p, -H - wt - 2.0 * hh, -H - wt - hh, P - te, P + te, mirrorScrew);
      if (!oneFace)
        Box(p, H + wt + hh, H + wt + 2.0 * hh, P - te, P + te, false);
    }

    if (IsSpecialDowel())
    {
      // Distance from mid-thickness to the joint between the members: Breite1 = 6 and H = 5 give
      // 1, which is 6 from the face at -5.
      const double e = Breite1 - H;
      const CString t = Type();
      double hw, hl;
      if (t == "C3 " || t == "C4 ")
      {
        // Half sizes of the rectangular connectors, the same 6.5 and 3.65 that DrawPlan uses. The
        // type texts are compared with their trailing blank.
        hw = 1.4;
        hl = bAlong ? 6.5 : 3.65;
      }
      else
      {
        double d1, d2, d3, d4, d5, d6;
        GetFastenerDimensions(d1, d2, d3, d4, d5, d6);
        // The factor 0.05 halves a size and turns mm into cm in one step, so 10 becomes 0.5.
        hw = d5 * 0.05;
        hl = d6 * 0.05;
      }
      // The mirrored section swaps the side of the joint. Systems above 19, except 23, get a
      // second connector at the opposite position.
      const double ex = bMirror ? -e : e;
      Box(p, ex - hw, ex + hw, P - hl, P + hl, false);
      if (m_nSys > 19 && m_nSys != 23)
        Box(p, -ex - hw, -ex + hw, P - hl, P + hl, false);
    }
  }
  // Restores the plain system; otherwise whatever is drawn next on this control would be shifted
  // and rotated.
  p->Graph2DDispatch39(0, 0, 1, 0, 0, 1);
}

// Draws every placed position in plan. Inactive positions appear only while m_bDrawSection is set,
// as an outline with style value 3, and are skipped otherwise. Colour c is used for washers and
// fastener outlines, m_nColour2D for heads and plates.
void CVerbind::DrawPlan(CPlavox2D* p, COLORREF c)
{
  if (!p)
    return;
  PrepareDrawing();
  double R = DrawRadius();
  long connectorWidth = 0;
  if (IsSpecialDowel())
  {
    const CMateObj conn = LoadConnector();
    // The property depends on the design code, and so does the conversion: dc is just halved,
    // while dd is divided by 20.
    R = (m_nCode >= 1 && m_nCode <= 3) ? Num(conn.GetProperty("dc")) * 0.5 : Num(conn.GetProperty("dd")) / 20.0;
    connectorWidth = 3;
  }
  CString washer, thread;
  float fwt, fhh, faf, fac, fextra;
  GetBoltDrawSizes(washer, thread, fwt, fhh, faf, fac, fextra);
  const double wr = Num(washer) / 20.0, af = faf, ac = fac;
  const CString t = HasSelection() ? Type() : CString();
  const bool rectangular = t == "C3 " || t == "C4 ";
  const auto outline = [&](double x, double y) {
    if (rectangular)
      p->DrawRectangle(x - 6.5, y - 3.65, x + 6.5, y + 3.65);
    else
      p->DrawArc(x, y, x + R, y, x + R, y);
  };

  for (INT_PTR i = 0; i < KXG.GetSize() && i < KYG.GetSize(); ++i)
  {
    const double x = KXG[i], y = KYG[i];
    // A position without a flag counts as active, so a short flag array hides nothing.
    const bool active = i < AktiveVM.GetSize() ? AktiveVM[i] : true;
    // Object numbers start at 1, so number i + 1 belongs to index i of KXG, KYG and AktiveVM.
    if (m_bDrawSection)
      p->Graph2DDispatch21(static_cast<long>(i + 1), 2);
    if (us)
    {
      // With plates, the position is drawn as a square of side usb, and washer, head and fastener
      // outline are skipped.
      const double h = usb.GetValue() / 2.0;
      if (active)
        p->SetStyle(m_nColour2D, 0, 0, FALSE);
      else if (m_bDrawSection)
        p->SetStyle(m_nColour2D, 0, 3, FALSE);
      else
        continue;
      p->DrawRectangle(x - h, y - h, x + h, y + h);
      continue;
    }
    if (active)
    {
      if (!IsGlued() && !IsDowel())
      {
        p->SetStyle(c, 0, 0, FALSE);
        p->DrawArc(x, y, x + wr, y, x + wr, y);
        p->SetStyle(m_nColour2D, 0, 0, FALSE);
        const double xs[6] = {x + af / 2, x, x - af / 2, x - af / 2, x, x + af / 2};
        // The hexagon stands on a corner: across corners 2.088 gives y values of 1.044 and 0.522,
        // across flats 1.9 gives x values of 0.95.
        const double ys[6] = {y + ac / 4, y + ac / 2, y + ac / 4, y - ac / 4, y - ac / 2, y - ac / 4};
        p->DrawPolygon(6, xs, ys);
      }
      p->SetStyle(c, 0, connectorWidth, FALSE);
      outline(x, y);
    }
    else if (m_bDrawSection)
    {
      p->SetStyle(c, 0, 3, FALSE);
      outline(x, y);
    }
  }
}

// Sweeps a circle from pStart to pEnd. An empty or null diameter text means the fastener itself,
// otherwise the text is a diameter in mm, which lets washers use the same method. The radius is
// scaled here, but the end points must arrive already scaled.
void CVerbind::Draw3DFastener(CPlavox3D* p, const float* pStart, const float* pEnd, LPCTSTR pszDiameter)
{
  if (!p)
    return;
  const CString text(pszDiameter ? pszDiameter : "");
  const double radius = text.IsEmpty() ? DrawRadius() : Num(text) / 20.0;
  float ring[50];
  for (int k = 0; k < 25; ++k)
  {
    // Dividing by 25 leaves out the closing point, which would repeat the first one.
    const double t = 2.0 * kPi * k / 25.0;
    ring[2 * k] = static_cast<float>(std::cos(t) * radius * m_dScale);
    ring[2 * k + 1] = static_cast<float>(std::sin(t) * radius * m_dScale);
  }
  const long id = p->DefineProfile(25, ring);
  p->DrawBar(pStart, pEnd, id, id, 0.0f);
}

// Builds the solid with the fastener axis along x and the plan positions KXG and KYG as y and z.
// Unless m_bDraw3D is set, it works in its own system turned by phi and psi.
void CVerbind::Draw3D(CPlavox3D* p, double phi, double psi, double dShift, bool bAxes)
{
  if (!p)
    return;
  PrepareDrawing();
  const float origin[3] = {static_cast<float>(m_dDrawOffset[0]), static_cast<float>(m_dDrawOffset[1]),
                           static_cast<float>(m_dDrawOffset[2])};
  if (!m_bDraw3D)
  {
    // Rounding to five decimals turns residues such as cos(90°) = 6e-17 into a clean 0.
    const auto r5 = [](double v) { return static_cast<float>(std::floor(v * 1e5 + 0.5) / 1e5); };
    const float e[3] = {r5(std::cos(psi) * std::cos(phi)), r5(std::sin(phi) * std::cos(psi)), r5(std::sin(psi))};
    const float f[3] = {r5(-std::sin(phi)), r5(std::cos(phi)), 0.0f};
    float g[3] = {r5(-std::cos(phi) * std::sin(psi)), r5(std::sin(phi) * std::sin(psi)), r5(std::cos(psi))};
    if (m_b3DPlaced)
      g[0] = -g[0], g[1] = -g[1], g[2] = -g[2];
    if (bAxes)
    {
      const COLORREF* colours = GetConnectionColours();
      const long axisColours[3] = {0, static_cast<long>(colours[kColourTimber]),
                                   static_cast<long>(colours[kColourSteel])};
      const float* axes[3] = {e, f, g};
      for (int a = 0; a < 3; ++a)
      {
        p->SetFont(axisColours[a], FALSE, "Arial", 14, 0.0f);
        const float line[6] = {origin[0], origin[1], origin[2], origin[0] + 100.0f * axes[a][0],
                               origin[1] + 100.0f * axes[a][1], origin[2] + 100.0f * axes[a][2]};
        p->DrawPolyline(2, line);
      }
    }
    p->SetCoordinateSystem(origin, e, f, g, FALSE);
  }

  double T = GetJointThickness(), s0 = dShift;
  if (T == 0.0)
  {
    // A joint without thickness is drawn 20 thick. The shift of 10 replaces dShift, so the solid
    // runs from 0 to 20.
    T = 20.0;
    s0 = 10.0;
  }
  p->SetFont(m_nColour3D, FALSE, "Arial", 14, 0.0f);
  CString washer, thread;
  float fwt, fhh, faf, fac, fextra;
  GetBoltDrawSizes(washer, thread, fwt, fhh, faf, fac, fextra);
  // With plates their thickness usd replaces the washer thickness, which moves head and nut
  // outwards as well.
  double wt = fwt;
  if (us == 1)
    wt = usd.GetValue();
  const double s = m_dScale, hh = fhh, af = faf, ac = fac;
  // Screws outside the systems through the whole joint end at the shift: one face only.
  const bool screwOneFace = IsScrew() && m_nSys != 20 && m_nSys != 21 && m_nSys != 23;
  const double b = screwOneFace ? s0 : T / 2.0 + 0.1 + s0;
  const double w = screwOneFace ? wt : wt + T / 2.0;

  float hexagon[12];
  {
    const double hx[6] = {af / 2, 0, -af / 2, -af / 2, 0, af / 2};
    const double hy[6] = {ac / 4, ac / 2, ac / 4, -ac / 4, -ac / 2, -ac / 4};
    for (int k = 0; k < 6; ++k)
    {
      hexagon[2 * k] = static_cast<float>(hx[k] * s);
      hexagon[2 * k + 1] = static_cast<float>(hy[k] * s);
    }
  }

  for (INT_PTR i = 0; i < KXG.GetSize() && i < KYG.GetSize(); ++i)
  {
    // Unlike the plan, the solid leaves inactive positions out altogether.
    if (i < AktiveVM.GetSize() && !AktiveVM[i])
      continue;
    const float y = static_cast<float>(KXG[i] * s), z = static_cast<float>(KYG[i] * s);
    // The shank projects 0.1 beyond the face: T = 20 and s0 = 10 give -0.1 at this end and 20.1 at
    // the other.
    const float A[3] = {static_cast<float>((-T / 2.0 - 0.1 + s0) * s), y, z};
    const float B[3] = {static_cast<float>(b * s), y, z};
    Draw3DFastener(p, A, B, "");
    if (IsGlued() || IsDowel())
      continue;
    // Measured from the joint face, not from A, so a washer of 0.6 runs from -0.1 to -0.6 and its
    // outer side lies exactly where the head begins.
    const float A2[3] = {static_cast<float>((-T / 2.0 - wt + s0) * s), y, z};
    const float B2[3] = {static_cast<float>((w + s0) * s), y, z};
    if (us == 1)
    {
      const float h = static_cast<float>(usb.GetValue() * s / 2.0);
      const float plate[8] = {h, h, -h, h, -h, -h, h, -h};
      long id = p->DefineProfile(4, plate);
      p->DrawBar(A, A2, id, id, 0.0f);
      id = p->DefineProfile(4, plate);
      p->DrawBar(B, B2, id, id, 0.0f);
    }
    else
    {
      Draw3DFastener(p, A, A2, washer);
      Draw3DFastener(p, B, B2, washer);
    }
    // A2 and B2 are already scaled, so only the head height is multiplied by s here.
    const float A3[3] = {static_cast<float>(A2[0] - hh * s), y, z};
    const float B3[3] = {static_cast<float>(B2[0] + hh * s), y, z};
    long id = p->DefineProfile(6, hexagon);
    p->DrawBar(A2, A3, id, id, 0.0f);
    id = p->DefineProfile(6, hexagon);
    p->DrawBar(B2, B3, id, id, 0.0f);
  }

  if (!m_bDraw3D)
  {
    // Leaves the control with unturned axes of the scale's length at the same origin, so later
    // drawing does not inherit the turned system.
    const float ex[3] = {static_cast<float>(s), 0, 0}, ey[3] = {0, static_cast<float>(s), 0},
                ez[3] = {0, 0, static_cast<float>(s)};
    p->SetCoordinateSystem(origin, ex, ey, ez, FALSE);
  }
}
