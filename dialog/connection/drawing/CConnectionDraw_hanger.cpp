// CConnectionDraw: the hanger (H1): the beam, the optional cross timber and the hung member, the two
// side plates with their welded rods, the bearing plate with washers and nuts, fastener group 0,
// dimension chains and loads; the charts and the bearing-plate diagram are in the charts file.
#include "CConnectionDraw.h"
#include "CConnectionDraw_hanger.h"
#include "ConnectionDrawingTexts.h"
#include "PullArrow2D.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ColourScheme.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr double kHalfPi = 1.5707963267948966;
// The colour longs hold blue in the high byte and red in the low one, so 0x4040C0 is a red and
// 0xC04040 a blue.
constexpr long kRed = 0x4040C0, kBlue = 0xC04040, kWhite = 0xFFFFFF, kBlack = 0;
// A shear force stands this far inside the end of its member (cm).
constexpr double kShearInset = 4.0;

// The format must hold exactly one conversion for a double, such as "%.0lf", because the value is
// handed on as a variable argument that the compiler does not check.
CString Fmt(LPCTSTR format, double value)
{
  CString s;
  s.Format(format, value);
  return s;
}

// A member's stored size truncated to whole centimetres; 0 gives 20.
double Truncated(const CDouble& value)
{
  // The test comes after the truncation, so 0.6 also gives 20, while 14.7 gives 14. The result is
  // for geometry; the labels are built from the untouched stored value.
  const double t = std::trunc(value.GetValue());
  return t == 0.0 ? 20.0 : t;
}

// Three floats side by side. Dimensions() hands the address of x to the control as a three-float
// array, so the order and the type of the fields must stay.
struct Pt3
{
  float x, y, z;
};

// Takes two opposite corners in either order: the hanger, for example, is passed with its upper
// end first, and the straps on the negative side with falling x or y.
void Box3D(CPlavox3D* p, double x1, double y1, double z1, double x2, double y2, double z2)
{
  const float c[6] = {float(x1), float(y1), float(z1), float(x2), float(y2), float(z2)};
  p->DrawBox(c, TRUE, TRUE);
}

// The rectangle "x from x1 to x2, y from y1 to y2" as a polygon of four corners.
void Rect2D(CPlavox2D* p, double x1, double x2, double y1, double y2)
{
  const double xs[4] = {x1, x2, x2, x1};
  const double ys[4] = {y1, y1, y2, y2};
  p->DrawPolygon(4, xs, ys);
}

void Style2D(CPlavox2D* p, long colour)
{
  p->SetStyle(colour, 0, 0, FALSE);
  p->Graph2DDispatch28(0);
}

}  // namespace

// Reads the nominal diameter from a rod name: leading blanks, one M or m and more blanks are
// skipped, then the number is read up to the first character that does not belong to it. "M 24"
// gives 24, " m16x2" gives 16 and "20" gives 20. Null, an empty text or a text without a digit in
// that place gives 0, which PrepareHangerValues takes as the sign to use the default rod.
double BoltDiameterMm(LPCTSTR pszBolt)
{
  const char* s = pszBolt ? pszBolt : "";
  while (*s == ' ')
    ++s;
  if (*s == 'M' || *s == 'm')
    ++s;
  while (*s == ' ')
    ++s;
  // The cast is needed because isdigit is undefined for negative values, which a plain char can
  // hold for an umlaut.
  if (!std::isdigit(static_cast<unsigned char>(*s)))
    return 0.0;
  return std::atof(s);
}

// Fills v with what the sketch, the chart and the diagram share. The order matters: the members
// are set up, the caller's section may replace the beam's, then labels and geometry are derived
// from them. The raw fields keep the stored millimetres, while B0 to W have the defaults filled
// in. It also changes c, since the members are set up there.
void PrepareHangerValues(CConnectionDraw& c, long nLoadCase, bool bCallerSection, HangerValues& v)
{
  // Starting from a fresh object drops values of an earlier call. Nq, Qq, Mq and Aq depend on it,
  // as they are not read when the caller is another program.
  v = HangerValues();
  v.hConnection = c.m_hInput ? TRELM_FindFirstChild(c.m_hInput, "anschluss") : 0;
  v.bore = TRELM_GetInt(v.hConnection, "Bohrung");
  v.cross = TRELM_GetInt(v.hConnection, "Querholz");
  v.boltRaw = TRELM_GetString(v.hConnection, "Bolzen");
  CString name;
  // Load cases count from 1 and the stored nodes from 0, so load case 1 reads "lasten_0".
  name.Format("lasten_%ld", nLoadCase - 1);
  v.hLoads = c.m_hData ? TRELM_FindFirstChild(c.m_hData, name) : 0;
  // The connection module's result handle is already the wanted node; other programs keep it one
  // level down, under "all".
  v.hResults = c.m_bOwnProgram ? c.m_hResult : (c.m_hResult ? TRELM_FindFirstChild(c.m_hResult, "all") : 0);

  const TRELM_HANDLE hPlate0 = c.m_hInput ? TRELM_FindFirstChild(c.m_hInput, "blech_0") : 0;
  const TRELM_HANDLE hPlate1 = c.m_hInput ? TRELM_FindFirstChild(c.m_hInput, "blech_1") : 0;
  const TRELM_HANDLE hWeld = c.m_hInput ? TRELM_FindFirstChild(c.m_hInput, "naht") : 0;
  v.rawB0 = TRELM_GetDouble(hPlate0, "b");
  v.rawT0 = TRELM_GetDouble(hPlate0, "h");
  v.rawL0 = TRELM_GetDouble(hPlate0, "l");
  v.rawB1 = TRELM_GetDouble(hPlate1, "b");
  v.rawT1 = TRELM_GetDouble(hPlate1, "h");
  v.rawL1 = TRELM_GetDouble(hPlate1, "l");
  v.rawW = TRELM_GetDouble(hWeld, "al");

  static const char* const kMembers[3] = {"balken_0", "balken_1", "balken_2"};
  for (int i = 0; i < 3; ++i)
    c.SetupMember(c.m_hInput, i, kMembers[i], 0);
  if (!c.m_bOwnProgram && bCallerSection)
  {
    // Must follow the set-up loop and precede the labels and Truncated(), so that the beam's label
    // and its drawn size both come from the caller's section.
    c.m_Members[0].b.SetValue(TRELM_GetDouble(c.m_hData, "b"));
    c.m_Members[0].h.SetValue(TRELM_GetDouble(c.m_hData, "h"));
  }
  const CBauteil* m = c.m_Members;

  // Dimension labels from the stored values.
  v.Lb0 = SizeLabel(m[0].b.GetValue(), "b", "%.0f");
  // The labels take the stored sizes and not the defaults further down, so a size of 0 reaches
  // SizeLabel as 0 although the part is then drawn with a default size.
  v.Lh0 = SizeLabel(m[0].h.GetValue(), "h", "%.0f");
  v.Lb1 = SizeLabel(m[1].b.GetValue(), "b", "%.0f");
  v.Lh1 = SizeLabel(m[1].h.GetValue(), "d", "%.0f");
  v.Lb2 = SizeLabel(m[2].b.GetValue(), "b", "%.0f");
  v.Lh2 = SizeLabel(m[2].h.GetValue(), "h", "%.0f");
  v.LB1 = SizeLabel(v.rawB1, "b", "%.1f");
  v.LT1 = SizeLabel(v.rawT1, "t", "%.1f");
  v.LL1 = SizeLabel(v.rawL1, "l", "%.1f");
  v.LB0 = SizeLabel(v.rawB0, "b", "%.1f");
  v.LT0 = SizeLabel(v.rawT0, "t", "%.1f");
  v.LL0 = SizeLabel(v.rawL0, "l", "%.1f");
  v.LW = SizeLabel(v.rawW, "l", "%.1f");

  // Loads: the connection module stores the beam's and the cross timber's forces apart.
  if (c.m_bOwnProgram)
  {
    v.N = TRELM_GetDouble(v.hLoads, "Nb");
    v.Q = TRELM_GetDouble(v.hLoads, "Qz");
    v.M = TRELM_GetDouble(v.hLoads, "My");
    v.A = TRELM_GetDouble(v.hLoads, "Ab");
    v.Nq = TRELM_GetDouble(v.hLoads, "Nq");
    v.Qq = TRELM_GetDouble(v.hLoads, "Qq");
    v.Mq = TRELM_GetDouble(v.hLoads, "Mq");
    v.Aq = TRELM_GetDouble(v.hLoads, "Aq");
  }
  else
  {
    v.N = TRELM_GetDouble(v.hLoads, "N");
    v.Q = TRELM_GetDouble(v.hLoads, "Q");
    v.M = TRELM_GetDouble(v.hLoads, "M");
    v.A = TRELM_GetDouble(v.hLoads, "A");
  }
  // the beam's forces are drawn in their own directions, labelled with their magnitudes
  v.NqL = c.ArrowLabel(v.Nq);
  v.MqL = c.ArrowLabel(v.Mq);
  v.QqL = c.ArrowLabel(v.Qq);
  // The hanger's force is added to the shear before the label is made, because Loads() draws the
  // arrow on one side of the hanger for the sum.
  v.QqAL = c.ArrowLabel(v.Aq + v.Qq);
  v.NL = c.ArrowLabel(v.N);
  v.ML = c.ArrowLabel(v.M);
  v.QL = c.ArrowLabel(v.Q);
  v.QAL = c.ArrowLabel(v.A + v.Q);
  v.NhL = c.ForceLabel(v.A + v.Aq, "N");
  v.AL = c.ForceLabel(v.A, "A");
  v.AqL = c.ForceLabel(v.Aq, "A");

  // Geometry with the defaults.
  v.B0 = v.rawB0 != 0 ? v.rawB0 : 150;
  // Plates, straps and weld are in millimetres, timber sizes in centimetres. The drawing is in
  // centimetres, so later code divides these by 10, or by 20 for half a size: B0 = 150 gives 7.5
  // to each side of the axis.
  v.T0 = v.rawT0 != 0 ? v.rawT0 : 15;
  v.L0 = v.rawL0 != 0 ? v.rawL0 : 570;
  v.B1 = v.rawB1 != 0 ? v.rawB1 : 150;
  v.T1 = v.rawT1 != 0 ? v.rawT1 : 30;
  v.L1 = v.rawL1 != 0 ? v.rawL1 : 320;
  v.W = v.rawW != 0 ? v.rawW : 100;
  // The default rod is applied before its washer and nut are looked up, so that all three match.
  v.bolt = v.boltRaw.IsEmpty() || BoltDiameterMm(v.boltRaw) == 0.0 ? CString("M 24") : v.boltRaw;
  // Taken from v.bolt and not from the stored text, so it is never 0: a name without a readable
  // diameter has already been replaced by "M 24".
  v.d = BoltDiameterMm(v.bolt);
  v.b0 = Truncated(m[0].b);
  v.h0 = Truncated(m[0].h);
  v.b1 = Truncated(m[1].b);
  v.h1 = Truncated(m[1].h);
  v.b2 = Truncated(m[2].b);
  v.h2 = Truncated(m[2].h);

  // Layout of the two 2D views. The first is centred on x = 0 with the beam reaching X1 to both
  // sides, the second is centred on XC. With timber sizes of 20, X1 = 60 + 10 = 70, X2 = 130 and
  // XC = 190; the cross timber, 3 h2 to each side of XC, then starts exactly at X2, leaving a gap
  // of 3 h0 between the views.
  v.X1 = 3 * v.h0 + v.h1 / 2;
  v.X2 = v.X1 + 3 * v.h0;
  v.XC = v.X2 + 3 * v.h2;
  // Heights count from the beam's lower edge, which is 0. The hanger stands on the cross timber if
  // there is one, otherwise on the beam.
  v.Y0 = v.cross ? v.h0 + v.h2 : v.h0;
  // The straps stand flush with the post's end, and the fastener rows lie at a3,t + i a1 above
  // their lower edge: the geometry the straps' eccentricity moment is calculated with.
  v.YP = v.Y0;
  // With h0 = h1 = 20, no cross timber, L0 = 570 and W = 100: YP = 20, YP2 = 20 + 57 = 77, YE = 77
  // + 30 = 107 and YW = 20 + 10 = 30. The hanger thus ends 1.5 h1 above its straps, and the rods
  // begin at the upper end of the weld.
  v.YP2 = v.YP + v.L0 / 10;
  v.YE = v.YP2 + 1.5 * v.h1;
  v.YW = v.YP + v.W / 10;
}

namespace {

// ---- Dimension tables ----------------------------------------------------------------------

enum class LabelKind { Member, Plate, Distance };

// p1 and p2 are the measured points, place is a point the dimension is moved out to, mostly 10 cm
// off the part, and dir is the unit axis along which p1 and p2 differ.
struct Dim3D
{
  Pt3 p1, p2, place, dir;
};

// One 3D dimension row: group, cross timber only, label, geometry for (values, bore = 1).
struct Dim3DRow
{
  // The group number is also the key in wanted(), which ties 15 and 16 to the fasteners, and it
  // matches the group of the same dimension in the 2D table.
  long k;
  bool crossOnly;
  // A pointer to a member and not a text, because the table is built once and must serve any later
  // set of values.
  CString HangerValues::*label;   // null: the fastener distances' "%.1f"
  std::function<Dim3D(const HangerValues&, bool, double a, double s)> geometry;
};

Pt3 P(double x, double y, double z) { return {float(x), float(y), float(z)}; }

// The table is built at the first call and then kept. The functions in it capture nothing and get
// the values, the strap position and the fastener distances a and s as arguments, so nothing of
// one drawing stays in the table. Groups 11 and 14 have no row here: they are the thickness
// leaders of the 2D sketch.
const std::vector<Dim3DRow>& Dimension3DRows()
{
  using V = const HangerValues&;
  static const std::vector<Dim3DRow> rows = {
      {2, false, &HangerValues::Lb0,
       [](V v, bool, double, double) {
         return Dim3D{P(v.X1, -v.b0 / 2, 0), P(v.X1, v.b0 / 2, 0), P(v.X1 + 10, -v.b0 / 2, 0), P(0, 1, 0)};
       }},
      {3, false, &HangerValues::Lh0,
       [](V v, bool, double, double) {
         return Dim3D{P(v.X1, v.b0 / 2, 0), P(v.X1, v.b0 / 2, v.h0), P(v.X1 + 10, v.b0 / 2, 0), P(0, 0, 1)};
       }},
      {4, true, &HangerValues::Lb2,
       [](V v, bool, double, double) {
         const double yq = v.b1 / 2 + 3 * v.h2;
         return Dim3D{P(-v.b2 / 2, -yq, v.h0), P(v.b2 / 2, -yq, v.h0), P(0, -yq - 10, v.h0), P(1, 0, 0)};
       }},
      {5, true, &HangerValues::Lh2,
       [](V v, bool, double, double) {
         const double yq = v.b1 / 2 + 3 * v.h2;
         return Dim3D{P(-v.b2 / 2, -yq, v.h0), P(-v.b2 / 2, -yq, v.h0 + v.h2), P(-v.b2 / 2, -yq - 10, v.h0),
                      P(0, 0, 1)};
       }},
      {6, false, &HangerValues::Lb1,
       [](V v, bool, double, double) {
         return Dim3D{P(-v.h1 / 2, -v.b1 / 2, v.YE), P(-v.h1 / 2, v.b1 / 2, v.YE), P(-v.h1 / 2 - 10, -v.b1 / 2, v.YE),
                      P(0, 1, 0)};
       }},
      {7, false, &HangerValues::Lh1,
       [](V v, bool, double, double) {
         return Dim3D{P(-v.h1 / 2, v.b1 / 2, v.YE), P(v.h1 / 2, v.b1 / 2, v.YE), P(v.h1 / 2, v.b1 / 2 + 10, v.YE),
                      P(1, 0, 0)};
       }},
      {8, false, &HangerValues::LW,
       [](V v, bool bore, double, double) {
         return Dim3D{P(v.h1 / 2, -v.b1 / 2, v.YP), P(v.h1 / 2, -v.b1 / 2, v.YW),
                      bore ? P(v.h1 / 2, -v.b1 / 2 - 10, v.YE) : P(v.h1 / 2 + 10, -v.b1 / 2, v.YE), P(0, 0, 1)};
       }},
      {9, false, &HangerValues::LL0,
       [](V v, bool bore, double, double) {
         return Dim3D{P(v.h1 / 2, -v.b1 / 2, v.YP), P(v.h1 / 2, -v.b1 / 2, v.YP2),
                      bore ? P(v.h1 / 2, v.b1 / 2 + 10, v.YE) : P(-v.h1 / 2 - 10, -v.b1 / 2, v.YE), P(0, 0, 1)};
       }},
      {10, false, &HangerValues::LB0,
       [](V v, bool bore, double, double) {
         // With bore = 1 the straps lie on the faces at x = ±h1/2 and their width runs along y;
         // otherwise they lie on the faces at y = ±b1/2 and it runs along x. The rows for the
         // bearing plate turn in the same way.
         if (bore)
           return Dim3D{P(0, -v.B0 / 20, v.YP), P(0, v.B0 / 20, v.YP), P(v.h1 / 2 + 10, 0, v.YP), P(0, 1, 0)};
         return Dim3D{P(-v.B0 / 20, -v.b1 / 2, v.YP), P(v.B0 / 20, -v.b1 / 2, v.YP), P(0, -v.b1 / 2 - 10, v.YP),
                      P(1, 0, 0)};
       }},
      {12, false, &HangerValues::LB1,
       [](V v, bool bore, double, double) {
         if (bore)
           return Dim3D{P(0, -v.B1 / 20, -v.T1 / 20), P(0, v.B1 / 20, -v.T1 / 20), P(0, -v.b1 / 2, -v.T1 / 20 - 10),
                        P(0, 1, 0)};
         return Dim3D{P(-v.B1 / 20, -v.b1 / 2, -v.T1 / 20), P(v.B1 / 20, -v.b1 / 2, -v.T1 / 20),
                      P(0, -v.L1 / 20 - 10, -v.T1 / 20), P(1, 0, 0)};
       }},
      {13, false, &HangerValues::LL1,
       [](V v, bool bore, double, double) {
         if (bore)
           return Dim3D{P(-v.L1 / 20, 0, 0), P(v.L1 / 20, 0, 0), P(0, -v.b0 / 2 - 10, -v.T1 / 10 - 10), P(1, 0, 0)};
         return Dim3D{P(v.B1 / 20, -v.L1 / 20, 0), P(v.B1 / 20, v.L1 / 20, 0), P(v.B1 / 20 + 10, 0, -v.T1 / 10 - 10),
                      P(0, 1, 0)};
       }},
      {15, false, nullptr,
       [](V v, bool bore, double a, double) {
         // The first fastener distance starts at the straps' lower edge YP, and row 16 goes on
         // from YP + a, so the two form one chain.
         return Dim3D{P(v.h1 / 2, -v.b1 / 2, v.YP), P(v.h1 / 2, -v.b1 / 2, v.YP + a),
                      bore ? P(v.h1 / 2, -v.b1 / 2 - 10, v.YE) : P(v.h1 / 2 + 10, -v.b1 / 2, v.YE), P(0, 0, 1)};
       }},
      {16, false, nullptr,
       [](V v, bool bore, double a, double s) {
         return Dim3D{P(v.h1 / 2, -v.b1 / 2, v.YP + a), P(v.h1 / 2, -v.b1 / 2, v.YP + a + s),
                      bore ? P(v.h1 / 2, -v.b1 / 2 - 10, v.YE) : P(v.h1 / 2 + 10, -v.b1 / 2, v.YE), P(0, 0, 1)};
       }},
  };
  return rows;
}

// One 2D dimension: points, offset and the last argument of the control's call.
struct Dim2D
{
  // The offset moves the dimension away from its points: oy for a horizontal one, ox for a
  // vertical one.
  double x1, y1, x2, y2, ox, oy;
  short last;
};

// A 2D dimension row: group, cross timber only, label and its kind, and the dimensions for
// (values, bore = 1); rows 11 and 14 are leader texts and rows 15 and 16 fastener distances, drawn
// apart below.
struct Dim2DRow
{
  long k;
  bool crossOnly;
  CString HangerValues::*label;
  LabelKind kind;
  double HangerValues::*raw;   // plates and weld: the stored millimetres
  std::function<std::vector<Dim2D>(const HangerValues&, bool)> dims;
};

// One row can give several dimensions, since a size may show in both views: h0 is written at the
// beam's section and again at the beam's end. For the steel, bore decides which view shows the
// size in its true length, and the row picks that view.
const std::vector<Dim2DRow>& Dimension2DRows()
{
  using V = const HangerValues&;
  using D = std::vector<Dim2D>;
  static const std::vector<Dim2DRow> rows = {
      {2, false, &HangerValues::Lb0, LabelKind::Member, nullptr,
       [](V v, bool) { return D{{v.XC - v.b0 / 2, 0, v.XC + v.b0 / 2, 0, 0, -15, 0}}; }},
      {3, false, &HangerValues::Lh0, LabelKind::Member, nullptr,
       [](V v, bool) {
         return D{{v.XC + v.b0 / 2, 0, v.XC + v.b0 / 2, v.h0, 15, 0, 0}, {v.X1, 0, v.X1, v.h0, 15, 0, 0}};
       }},
      {4, true, &HangerValues::Lb2, LabelKind::Member, nullptr,
       [](V v, bool) { return D{{-v.b2 / 2, v.h0 + v.h2, v.b2 / 2, v.h0 + v.h2, 0, -v.h2 / 2, 1}}; }},
      {5, true, &HangerValues::Lh2, LabelKind::Member, nullptr,
       [](V v, bool) {
         return D{{v.b2 / 2, v.h0, v.b2 / 2, v.h0 + v.h2, 25, 0, 0},
                  {v.XC + 3 * v.h2, v.h0, v.XC + 3 * v.h2, v.h0 + v.h2, 15, 0, 0}};
       }},
      {6, false, &HangerValues::Lb1, LabelKind::Member, nullptr,
       [](V v, bool) { return D{{v.XC - v.b1 / 2, v.YE + 20, v.XC + v.b1 / 2, v.YE + 20, 0, -10, 0}}; }},
      {7, false, &HangerValues::Lh1, LabelKind::Member, nullptr,
       [](V v, bool) { return D{{-v.h1 / 2, v.YE + 20, v.h1 / 2, v.YE + 20, 0, -10, 0}}; }},
      {8, false, &HangerValues::LW, LabelKind::Plate, &HangerValues::rawW,
       [](V v, bool bore) {
         return bore ? D{{v.h1 / 2, v.YP, v.h1 / 2, v.YW, 15, 0, 0}}
                     : D{{v.XC + v.b1 / 2, v.YP, v.XC + v.b1 / 2, v.YW, 15, 0, 0}};
       }},
      {9, false, &HangerValues::LL0, LabelKind::Plate, &HangerValues::rawL0,
       [](V v, bool bore) {
         return bore ? D{{v.XC + v.b1 / 2, v.YP, v.XC + v.b1 / 2, v.YP2, 15, 0, 0}}
                     : D{{v.h1 / 2, v.YP, v.h1 / 2, v.YP2, 15, 0, 0}};
       }},
      {10, false, &HangerValues::LB0, LabelKind::Plate, &HangerValues::rawB0,
       [](V v, bool bore) {
         // Measured from YE, this offset ends 10 above the straps whatever h1 is, because YE is
         // YP2 + 1.5 h1. With h1 = 20 and YP2 = 77 it is -20 from 107, which is 87.
         const double oy = -(1.5 * v.h1 - 10);
         return bore ? D{{v.XC - v.B0 / 20, v.YE, v.XC + v.B0 / 20, v.YE, 0, oy, 0}}
                     : D{{-v.B0 / 20, v.YE, v.B0 / 20, v.YE, 0, oy, 0}};
       }},
      {12, false, &HangerValues::LB1, LabelKind::Plate, &HangerValues::rawB1,
       [](V v, bool bore) {
         // In the second view the beam's width already stands 15 below the beam, so a plate size
         // there moves out to 25; in the first view that space is free and 15 will do.
         return bore ? D{{v.XC - v.B1 / 20, -v.T1 / 10, v.XC + v.B1 / 20, -v.T1 / 10, 0, -25, 0}}
                     : D{{-v.B1 / 20, -v.T1 / 10, v.B1 / 20, -v.T1 / 10, 0, -15, 0}};
       }},
      {13, false, &HangerValues::LL1, LabelKind::Plate, &HangerValues::rawL1,
       [](V v, bool bore) {
         return bore ? D{{-v.L1 / 20, -v.T1 / 10, v.L1 / 20, -v.T1 / 10, 0, -15, 0}}
                     : D{{v.XC - v.L1 / 20, -v.T1 / 10, v.XC + v.L1 / 20, -v.T1 / 10, 0, -25, 0}};
       }},
  };
  return rows;
}

// ---- Sketch steps ----------------------------------------------------------------------------

struct Sketch
{
  // Holds references and borrowed pointers and owns nothing, so it must not outlive the values in
  // DrawHanger. It is filled by position there, so the order of the fields counts.
  CConnectionDraw& c;
  const HangerValues& v;
  CPlavox2D* p2;   // null when 2D is absent
  CPlavox3D* p3;   // null when 3D is absent
  bool bore;

  void Timber();
  void Plates();
  void Rods();
  void Fasteners();
  void Dimensions();
  void Loads();
};

// Draws beam, cross timber and hanger into both 2D views and into 3D, where the beam appears for
// the connection module alone. No style is set before the beam, so the first parts take the one in
// force at entry; this step therefore has to come before Plates(), which switches to steel.
void Sketch::Timber()
{
  const long timber = SketchColourTable[8];
  // beam
  if (p3 && c.m_bOwnProgram)
    Box3D(p3, -v.X1, -v.b0 / 2, 0, v.X1, v.b0 / 2, v.h0);
  if (p2)
  {
    // The first view shows the beam from the side, the second its cross-section b0 by h0.
    Rect2D(p2, -v.X1, v.X1, 0, v.h0);
    Rect2D(p2, v.XC - v.b0 / 2, v.XC + v.b0 / 2, 0, v.h0);
  }
  // cross timber
  const double y2 = v.h0 + v.h2;
  if (v.cross)
  {
    if (p3)
      Box3D(p3, -v.b2 / 2, -(v.b1 / 2 + 3 * v.h2), v.h0, v.b2 / 2, v.b1 / 2 + 3 * v.h2, y2);
    if (p2)
    {
      Rect2D(p2, -v.b2 / 2, v.b2 / 2, v.h0, y2);
      // In the first view the cross timber is cut, so its section gets black edges and two
      // diagonals, the usual mark for cut timber. The timber colour is set again before its long
      // side is drawn in the second view.
      Style2D(p2, kBlack);
      p2->DrawLine(-v.b2 / 2, v.h0, v.b2 / 2, v.h0);
      p2->DrawLine(-v.b2 / 2, y2, v.b2 / 2, y2);
      p2->DrawLine(-v.b2 / 2, v.h0, v.b2 / 2, y2);
      p2->DrawLine(-v.b2 / 2, y2, v.b2 / 2, v.h0);
      Style2D(p2, timber);
      Rect2D(p2, v.XC - 3 * v.h2, v.XC + 3 * v.h2, v.h0, y2);
    }
  }
  // hanger
  if (p3)
    Box3D(p3, -v.h1 / 2, -v.b1 / 2, v.YE, v.h1 / 2, v.b1 / 2, v.Y0);
  if (p2)
  {
    Rect2D(p2, -v.h1 / 2, v.h1 / 2, v.Y0, v.YE);
    Rect2D(p2, v.XC - v.b1 / 2, v.XC + v.b1 / 2, v.Y0, v.YE);
    // The edges and the diagonals of the cut beam come after the hanger's rectangles, so the later
    // outlines do not cover them.
    Style2D(p2, kBlack);
    if (v.cross)
    {
      p2->DrawLine(-v.b2 / 2, y2, v.b2 / 2, y2);
      p2->DrawLine(v.XC - v.b1 / 2, y2, v.XC + v.b1 / 2, y2);
    }
    p2->DrawLine(v.XC - v.b0 / 2, v.h0, v.XC + v.b0 / 2, v.h0);
    p2->DrawLine(v.XC - v.b0 / 2, 0, v.XC + v.b0 / 2, v.h0);
    p2->DrawLine(v.XC - v.b0 / 2, v.h0, v.XC + v.b0 / 2, 0);
    Style2D(p2, timber);
  }
}

void Sketch::Plates()
{
  const long steel = SketchColourTable[1];
  if (p3)
    p3->SetStyle(steel, FALSE, "Arial", 14, 0.0f);
  if (p2)
    Style2D(p2, steel);
  // Half widths and full thicknesses in centimetres. The local b0 and b1 are plate sizes and
  // differ from v.b0 and v.b1, the widths of the timbers.
  const double t0 = v.T0 / 10, b0 = v.B0 / 20, t1 = v.T1 / 10, b1 = v.B1 / 20, l1 = v.L1 / 20;
  if (p3)
  {
    if (bore)
    {
      Box3D(p3, -v.h1 / 2, -b0, v.YP, -v.h1 / 2 - t0, b0, v.YP2);
      Box3D(p3, v.h1 / 2, -b0, v.YP, v.h1 / 2 + t0, b0, v.YP2);
      // The bearing plate lies against the beam's lower edge at 0 and reaches down to -t1; its
      // long side runs in the direction in which the two rods stand apart.
      Box3D(p3, -l1, -b1, 0, l1, b1, -t1);
    }
    else
    {
      Box3D(p3, -b0, -v.b1 / 2, v.YP, b0, -v.b1 / 2 - t0, v.YP2);
      Box3D(p3, -b0, v.b1 / 2, v.YP, b0, v.b1 / 2 + t0, v.YP2);
      Box3D(p3, -b1, -l1, 0, b1, l1, -t1);
    }
  }
  if (p2)
  {
    if (bore)
    {
      // The view that looks at the straps' faces shows one rectangle, as one strap hides the
      // other; the other view shows both edge-on at the hanger's sides.
      Rect2D(p2, v.XC - b0, v.XC + b0, v.YP, v.YP2);
      Rect2D(p2, -v.h1 / 2 - t0, -v.h1 / 2, v.YP, v.YP2);
      Rect2D(p2, v.h1 / 2, v.h1 / 2 + t0, v.YP, v.YP2);
      Rect2D(p2, -l1, l1, -t1, 0);
      Rect2D(p2, v.XC - b1, v.XC + b1, -t1, 0);
    }
    else
    {
      Rect2D(p2, -b0, b0, v.YP, v.YP2);
      Rect2D(p2, v.XC - v.b1 / 2 - t0, v.XC - v.b1 / 2, v.YP, v.YP2);
      Rect2D(p2, v.XC + v.b1 / 2, v.XC + v.b1 / 2 + t0, v.YP, v.YP2);
      Rect2D(p2, -b1, b1, -t1, 0);
      Rect2D(p2, v.XC - l1, v.XC + l1, -t1, 0);
    }
  }
}

// Draws the two rods with washer, nut and projecting end. The rods start at the weld's upper end
// YW, run down past the timbers and pass through the bearing plate; washer and nut sit below it.
// m_dDrawScale enlarges the 3D radii and the nut's outline, but neither the lengths nor the
// positions.
void Sketch::Rods()
{
  CString washer, second;
  float tw = 0, hn = 0, sf = 0, sc = 0, extra = 0;
  c.m_Groups[0].GetBoltDrawSizes("S-Bolzen", "S-Bolzen", v.bolt, washer, second, tw, hn, sf, sc, extra);
  // The washer's diameter comes as text in millimetres, while tw, hn, sf and sc are used as
  // centimetres without conversion.
  const double dw = std::atof(washer) / 10.0;
  const double s = c.m_dDrawScale;
  const double rr = v.d / 20;   // rod radius (cm)
  // The rod's axis lies one radius outside the strap, so the rod touches the strap where it is
  // welded on. With h1 = 20, T0 = 15 and a rod of 24: 10 + 1.5 + 1.2 = 12.7 from the hanger's
  // axis.
  const double r = (bore ? v.h1 / 2 : v.b1 / 2) + v.T0 / 10 + rr;
  const double t1 = v.T1 / 10;
  if (p3)
  {
    // Six corners as x, y pairs, going round once. sf is the width across flats and sc the width
    // across corners: with sf = 3.6 and sc = 4.16 the first corner is (1.8, 1.04), which lies sc/2
    // = 2.08 from the centre like the corner (0, 2.08).
    const float hex[12] = {float(sf / 2 * s), float(sc / 4 * s),  0.0f, float(sc / 2 * s),
                           float(-sf / 2 * s), float(sc / 4 * s),  float(-sf / 2 * s), float(-sc / 4 * s),
                           0.0f, float(-sc / 2 * s), float(sf / 2 * s),  float(-sc / 4 * s)};
    for (const double side : {1.0, -1.0})
    {
      const double ax = bore ? side * r : 0.0, ay = bore ? 0.0 : side * r;
      const float rodStart[3] = {float(ax), float(ay), float(v.YW)};
      // This is a vector from the start point and not an end point, hence the -YW. With YW = 30,
      // t1 = 3, tw = 0.4 and hn = 1.9 it is -37.2, so the rod ends at -7.2, one nut height below
      // the nut. The extrusion of the nut takes end points instead.
      const float rodAxis[3] = {0.0f, 0.0f, float(-t1 - tw - 2 * hn - v.YW)};
      p3->DrawCylinder(rodStart, rodAxis, float(rr * s), float(rr * s));
      const float washerStart[3] = {float(ax), float(ay), float(-t1)};
      const float washerAxis[3] = {0.0f, 0.0f, -tw};
      p3->DrawCylinder(washerStart, washerAxis, float(dw / 2 * s), float(dw / 2 * s));
      const long section = p3->DefineSection(6, hex);
      const float nutStart[3] = {float(ax), float(ay), float(-t1 - tw)};
      const float nutEnd[3] = {float(ax), float(ay), float(-t1 - tw - hn)};
      p3->DrawExtrusion(nutStart, nutEnd, section, section, 0.0f);
    }
  }
  if (p2)
  {
    auto rod = [&](double x) {
      Rect2D(p2, x - v.d / 20, x + v.d / 20, v.YW, -t1);
      Rect2D(p2, x - dw / 2, x + dw / 2, -t1, -t1 - tw);
      Rect2D(p2, x - sc / 2, x + sc / 2, -t1 - tw, -t1 - tw - hn);
      Rect2D(p2, x - v.d / 20, x + v.d / 20, -t1 - tw - hn, -t1 - tw - 2 * hn);
    };
    const double centre = bore ? 0.0 : v.XC;   // the view in which both rods show
    rod(centre + r);
    rod(centre - r);
    // In the other view the rods stand one behind the other, so a single one on the axis is
    // enough.
    rod(bore ? v.XC : 0.0);
  }
}

// Draws fastener group 0, which joins the straps to the hanger. The group keeps its origin, sizes
// and offsets as state, so each must be set before the draw call that uses it.
void Sketch::Fasteners()
{
  CVerbind& g = c.m_Groups[0];
  if (c.m_bOwnProgram)
  {
    g.SetDrawOffsets(0, 0, 0, 1.0, false);
    g.SetColour3D(SketchColourTable[2]);
  }
  else
  {
    const double hz = TRELM_GetDouble(c.m_hInput, "hz"), globalX = TRELM_GetDouble(c.m_hInput, "globalX");
    // Other programs work in metres: the factor 0.01 converts the centimetres, so h0 = 20 with hz
    // = 0 gives a height of 0.2.
    g.SetDrawOffsets(globalX, 0, (v.h0 + hz) * 0.01, 0.01, true);
    g.SetColour3D(kWhite);
  }
  g.SetColour2D(SketchColourTable[1]);
  g.SetOffset(0);
  g.SetMemberSize(true, v.rawT0 / 10, v.rawB0 / 10);
  const CBauteil& hanger = c.m_Members[1];
  if (bore)
  {
    g.SetMemberSize(false, hanger.b.GetValue(), hanger.h.GetValue());
    g.SetOrigin(0, v.YP, kHalfPi, true, true);
    if (p3)
      g.Draw3D(p3, 0.0, 0.0, 0.0, c.m_bShowAxes != 0);
    // The 3D picture has its origin on the hanger's axis, but the plan belongs in the second view,
    // where these straps are seen from the front. The origin is therefore moved between the two
    // draws, and the section goes to the first view at x = 0.
    g.SetOrigin(v.XC, v.YP, kHalfPi, true, true);
    if (p2)
    {
      g.DrawPlan(p2, SketchColourTable[2]);
      g.DrawSection(p2, 0.0f, float(v.YP), 0.0, true, false);
    }
  }
  else
  {
    g.SetMemberSize(false, hanger.h.GetValue(), hanger.b.GetValue());
    g.SetOrigin(0, v.YP, kHalfPi, true, true);
    // The group is turned by a quarter turn, since the straps now lie on the faces at y = ±b1/2.
    // The two 2D views swap their parts as well: plan at 0, section at XC.
    if (p3)
      g.Draw3D(p3, kHalfPi, 0.0, 0.0, c.m_bShowAxes != 0);
    g.SetOrigin(0, v.YP, kHalfPi, true, true);
    if (p2)
    {
      g.DrawPlan(p2, SketchColourTable[2]);
      g.DrawSection(p2, float(v.XC), float(v.YP), 0.0, true, false);
    }
  }
}

// Draws the dimension rows of both tables, the thickness leaders, the fastener distances and the
// note on the unit. It reads the group's distances, so DrawHanger must have applied the minimum
// spacings before.
void Sketch::Dimensions()
{
  const CVerbind& g = c.m_Groups[0];
  const double a = g.min_arp.GetValue(), s = g.min_aup.GetValue();
  // The edge distance needs at least one fastener, the spacing at least two in the row along the
  // strap.
  const bool first = g.AnzF * g.AnzS != 0, spacing = g.AnzF > 1;
  auto wanted = [&](long k, bool crossOnly) {
    return !(crossOnly && !v.cross) && !(k == 15 && !first) && !(k == 16 && !spacing);
  };
  if (p3)
    for (const Dim3DRow& row : Dimension3DRows())
    {
      if (!wanted(row.k, row.crossOnly))
        continue;
      const Dim3D d = row.geometry(v, bore, a, s);
      // A row without a label leaves the number to the control, which gets the bare format.
      const CString label = row.label ? v.*row.label : CString("%.1f");
      p3->SetGroup(row.k, 0);
      p3->DrawDimension(&d.p1.x, &d.p2.x, &d.place.x, &d.dir.x, label);
    }
  if (!p2)
    return;
  auto open = [&](long k) {
    p2->Graph2DDispatch21(k, 2);
    p2->SetStyle(0, 0, 0, TRUE);
  };
  for (const Dim2DRow& row : Dimension2DRows())
  {
    if (!wanted(row.k, row.crossOnly))
      continue;
    // The 2D texts are in millimetres although the picture is drawn in centimetres. A plate label
    // that is still a bare format is replaced by the stored millimetres; an empty member label is
    // filled below from the drawn length times 10, so 14 cm reads 140.
    CString label = v.*row.label;
    if (row.kind == LabelKind::Member)
      label = Label2D(label, "%.0f");
    else if (row.kind == LabelKind::Plate && label == "%.1f")
      label = Fmt("%.0lf", v.*row.raw);
    open(row.k);
    for (const Dim2D& d : row.dims(v, bore))
    {
      // the members in millimetres like the plates, the weld and the distances
      const CString text = row.kind == LabelKind::Member && label.IsEmpty()
                               ? Fmt("%.0lf", std::hypot(d.x2 - d.x1, d.y2 - d.y1) * 10)
                               : label;
      p2->DrawDimension(d.x1, d.y1, d.x2, d.y2, d.ox, d.oy, 9.0, 4.0, text, 0, FALSE, d.last);
    }
    // the thickness leaders follow the plate they belong to
    if (row.k == 10)
    {
      open(11);
      // The leader starts at the middle of the strap's thickness, in the view that shows the strap
      // edge-on: with bore = 1, h1 = 20 and T0 = 15, x is 10 + 0.75 = 10.75.
      const double x = (bore ? v.h1 / 2 : v.XC + v.b1 / 2) + v.T0 / 20;
      p2->Graph2DDispatch9(x, v.YP2, x + 10, v.YP2 + 5, 0, 9.0, Fmt("t=%.0lf", v.rawT0));
    }
    if (row.k == 13)
    {
      open(14);
      const double x = (bore ? v.XC : 0.0) + v.B1 / 20;
      p2->Graph2DDispatch9(x, -v.T1 / 20, x + 10, -v.T1 / 20 - 10, 0, 9.0, Fmt("t=%.0lf", v.rawT1));
    }
  }
  const double x = bore ? -v.h1 / 2 : v.XC - v.b1 / 2;
  auto distance = [&](long k, double from, double length, short nearSign) {
    p2->Graph2DDispatch21(k, 0);
    p2->SetStyle(0, 0, 0, FALSE);
    // Up to 14 cm the last argument is 1 for the edge distance and -1 for the spacing, so that the
    // texts of two short neighbours are treated in opposite ways; longer ones pass 0. A distance
    // of 10 gives the text 100 and passes 1, one of 16 gives 160 and passes 0.
    p2->DrawDimension(x, from, x, from + length, -15, 0, 9.0, 4.0, Fmt("%.0lf", length * 10), 0, FALSE,
                      length > 14 ? short(0) : nearSign);
  };
  if (first)
    distance(15, v.YP, a, 1);
  if (spacing)
    distance(16, v.YP + a, s, -1);
  // the picture's one unit, named below its lower left corner
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Read after the dimensions are drawn, so that the note clears them too. The loads come later
  // and are not part of these extents.
  p2->GetExtents(&x1, &y1, &x2, &y2);
  p2->Graph2DDispatch21(1, 0);
  p2->SetStyle(0, 0, 0, FALSE);
  p2->DrawText(x1, y1 - 14, 0.0, 9.0, "Maße in mm");
}

// Draws the forces of one member and the force in the hanger: the beam's with bore = 1, otherwise
// the cross timber's if there is one. Without either, the hanger's force stands alone. The labels
// carry magnitudes, so the sign shows in the arrow's direction and side.
void Sketch::Loads()
{
  auto arrow3 = [&](double x, double y, double z, double dx, double dy, double dz, double length, LPCTSTR label) {
    const float pt[3] = {float(x), float(y), float(z)}, dir[3] = {float(dx), float(dy), float(dz)};
    p3->DrawArrow(pt, dir, 3.0f, float(length), label);
  };
  auto group2 = [&](long k, long colour) {
    p2->Graph2DDispatch21(k, 0);
    p2->SetStyle(colour, 0, 0, FALSE);
  };
  const double hm = v.h0 / 2;
  // A force of zero is not drawn; the shear beside the hanger carries the hanger's force too
  // (V+A), drawn in the direction of that sum.
  if (bore)
  {
    // normal force of the beam
    const double sn = v.N >= 0 ? -1.0 : 1.0, e = v.N >= 0 ? 50.0 : 20.0;
    if (p3)
    {
      p3->SetGroup(17, 0);
      if (v.N != 0)
      {
        // Direction and length change sign together. With X1 = 70, N >= 0 puts this arrow at -120
        // with direction -1 and length -30; N < 0 puts it at -90 with direction 1 and length 30.
        arrow3(-v.X1 - e, 0, hm, sn, 0, 0, 30 * sn, v.NL);
        arrow3(v.X1 + e, 0, hm, -sn, 0, 0, 30 * sn, v.NL);
      }
    }
    if (p2)
    {
      group2(17, v.N >= 0 ? kRed : kBlue);
      if (v.N != 0)
      {
        // on the beam's end faces: a tension from the face away, a compression onto it
        DrawFaceForce2D(*p2, v.X1, hm, 1, 0, 20, v.N >= 0, v.NL);
        DrawFaceForce2D(*p2, -v.X1, hm, -1, 0, 20, v.N >= 0, v.NL);
      }
      group2(19, kWhite);
      p2->DrawLine(-v.X1 - 50 - hm, hm, -v.X1 - 50, hm);
    }
    // bending moment
    const double m = v.M >= 0 ? -1.0 : 1.0;
    if (p3 && v.M != 0)
    {
      // A moment is shown as a double arrow along its axis: two arrows 6 cm apart, the second
      // without a label so that the value appears once.
      arrow3(v.X1 + 10, 10.5 * m, hm, 0, m, 0, -30 * m, v.ML);
      arrow3(v.X1 + 10, 16.5 * m, hm, 0, m, 0, -30 * m, "");
      arrow3(-v.X1 - 10, -10.5 * m, hm, 0, -m, 0, -30 * m, v.ML);
      arrow3(-v.X1 - 10, -16.5 * m, hm, 0, -m, 0, -30 * m, "");
    }
    if (p2)
    {
      p2->SetStyle(kBlue, 0, 0, FALSE);
      if (v.M != 0)
      {
        p2->DrawScaledArrow(v.X1 + 55, hm, -5.0, 0, 10 * m, v.ML);
        p2->DrawScaledArrow(-v.X1 - 55, hm, 5.0, 0, -10 * m, v.ML);
      }
      // Chosen here for the shear arrows that follow; the moment above still belongs to the group
      // opened before it.
      p2->Graph2DDispatch21(18, 2);
    }
    // shear force
    const double q = v.Q >= 0 ? 1.0 : -1.0, qa = v.A + v.Q >= 0 ? 1.0 : -1.0;
    if (p3)
    {
      if (v.Q != 0)
        arrow3(-v.X1 - 15, 0, hm + 15 * q, 0, 0, q, 30 * q, v.QL);
      if (v.A + v.Q != 0)
        arrow3(v.X1 + 15, 0, hm - 15 * qa, 0, 0, -qa, 30 * qa, v.QAL);
    }
    if (p2)
    {
      // across the beam just inside its ends, onto the face they come from: a downward force
      // onto the top face, an upward one onto the bottom face
      p2->SetStyle(v.Q >= 0 ? kBlue : kRed, 0, 0, FALSE);
      if (v.A + v.Q != 0)
        p2->DrawArrow(float(v.X1 - kShearInset), float(qa > 0 ? v.h0 : 0.0), 0.0f, float(-5 * qa), 20.0f, v.QAL);
      if (v.Q != 0)
        p2->DrawArrow(float(-v.X1 + kShearInset), float(v.Q >= 0 ? 0.0 : v.h0), 0.0f, float(5 * q), 20.0f, v.QL);
    }
  }
  else if (v.cross)
  {
    // The ends must match the timber drawn in Timber(): in 3D it reaches b1/2 + 3 h2 from the
    // axis, in 2D 3 h2 from XC. With sizes of 20 that is yq = 70, xr = 250 and xl = 130, and ym =
    // 30 is its mid-height.
    const double ym = v.h0 + v.h2 / 2, yq = v.b1 / 2 + 3 * v.h2, xr = v.XC + 3 * v.h2, xl = v.XC - 3 * v.h2;
    const double sn = v.Nq >= 0 ? -1.0 : 1.0, e = v.Nq >= 0 ? 50.0 : 20.0;
    if (p3)
    {
      p3->SetGroup(21, 0);
      if (v.Nq != 0)
      {
        arrow3(0, -yq - e, ym, 0, sn, 0, 30 * sn, v.NqL);
        arrow3(0, yq + e, ym, 0, -sn, 0, 30 * sn, v.NqL);
      }
      p3->SetGroup(23, 0);
    }
    if (p2)
    {
      group2(21, v.Nq >= 0 ? kRed : kBlue);
      if (v.Nq != 0)
      {
        DrawFaceForce2D(*p2, xr, ym, 1, 0, 20, v.Nq >= 0, v.NqL);
        DrawFaceForce2D(*p2, xl, ym, -1, 0, 20, v.Nq >= 0, v.NqL);
      }
      group2(23, kWhite);
      p2->DrawLine(xr + 55, ym, v.XC + 3.5 * v.h2 + 55, ym);
    }
    const double m = v.Mq >= 0 ? -1.0 : 1.0;
    if (p3)
    {
      if (v.Mq != 0)
      {
        arrow3(10.5 * m, -yq - 10, ym, m, 0, 0, -30 * m, v.MqL);
        arrow3(16.5 * m, -yq - 10, ym, m, 0, 0, -30 * m, "");
        arrow3(-10.5 * m, yq + 10, ym, -m, 0, 0, -30 * m, v.MqL);
        arrow3(-16.5 * m, yq + 10, ym, -m, 0, 0, -30 * m, "");
      }
      p3->SetGroup(22, 0);
    }
    if (p2)
    {
      p2->SetStyle(kBlue, 0, 0, FALSE);
      if (v.Mq != 0)
      {
        p2->DrawScaledArrow(xr + 55, ym, -5.0, 0, 10 * m, v.MqL);
        p2->DrawScaledArrow(xl - 55, ym, 5.0, 0, -10 * m, v.MqL);
      }
      p2->Graph2DDispatch21(22, 0);
    }
    const double q = v.Qq >= 0 ? 1.0 : -1.0, qa = v.Aq + v.Qq >= 0 ? 1.0 : -1.0;
    if (p3)
    {
      if (v.Qq != 0)
        arrow3(0, -yq - 15, ym + 15 * q, 0, 0, q, 30 * q, v.QqL);
      if (v.Aq + v.Qq != 0)
        arrow3(0, yq + 15, ym - 15 * qa, 0, 0, -qa, 30 * qa, v.QqAL);
    }
    if (p2)
    {
      p2->SetStyle(v.Qq >= 0 ? kBlue : kRed, 0, 0, FALSE);
      const double y2 = v.h0 + v.h2;
      if (v.Aq + v.Qq != 0)
        p2->DrawArrow(float(xr - kShearInset), float(qa > 0 ? y2 : v.h0), 0.0f, float(-5 * qa), 20.0f, v.QqAL);
      if (v.Qq != 0)
        p2->DrawArrow(float(xl + kShearInset), float(v.Qq >= 0 ? v.h0 : y2), 0.0f, float(5 * q), 20.0f, v.QqL);
    }
  }
  // the force in the hanger
  if (p3)
  {
    p3->SetGroup(20, 0);
    // The 3D picture shows one arrow for the sum, while the 2D views below draw A and Aq
    // separately.
    if (v.A + v.Aq != 0)
      arrow3(0, 0, v.YE + 50, 0, 0, 1, -30.0, v.NhL);
  }
  if (p2)
  {
    // from the hanger's top face upwards, in each view; with the cross timber's force beside
    // the beam's, each on its own half of the face
    const bool both = v.cross && v.A != 0 && v.Aq != 0;
    auto hanging = [&](double value, const CString& label, double side) {
      if (value == 0)
        return;
      // A pair stands a quarter of the width to each side of the axis, which is the middle of each
      // half: with b1 = 20, at XC - 5 and XC + 5. A single force stays on the axis.
      const double s = both ? side / 4 : 0.0;
      // the label beside its arrow, outwards of a pair
      const int out = both && side < 0 ? -1 : 1;
      DrawPullArrow2D(*p2, v.XC + s * v.b1, v.YE, 0, 1, 20, label, out);
      DrawPullArrow2D(*p2, s * v.h1, v.YE, 0, 1, 20, label, out);
    };
    group2(20, kRed);
    hanging(v.A, v.AL, -1);
    if (v.cross)
    {
      group2(24, kRed);
      hanging(v.Aq, v.AqL, 1);
    }
  }
}

// What a detail code draws.
enum class HangerPicture { Nothing, Diagram, Sketch, Chart, SketchAndChart };

// Looks the detail code up in ranges that do not overlap, so the order of the rows is free. -1
// gives the diagram, -2 the sketch, and 0 or more the chart, with the sketch before it for other
// programs. Codes below -2 match no row and draw nothing.
HangerPicture PictureFor(long detail, bool own)
{
  struct Row
  {
    long from, to;   // detail range
    HangerPicture own, other;
  };
  static const Row kRows[] = {
      {-1, -1, HangerPicture::Diagram, HangerPicture::Diagram},
      {-2, -2, HangerPicture::Sketch, HangerPicture::Sketch},
      {0, LONG_MAX, HangerPicture::Chart, HangerPicture::SketchAndChart},
  };
  for (const Row& r : kRows)
    if (detail >= r.from && detail <= r.to)
      return own ? r.own : r.other;
  return HangerPicture::Nothing;
}

}  // namespace

// Entry point for the hanger: prepares the values, picks the picture, then sets up the fastener
// group and runs the sketch steps. f1 asks for dimensions, f2 for loads and f3 for the beam
// section given by the caller. Diagram and chart return early, without opening the sketch or
// touching the fastener group.
void CConnectionDraw::DrawHanger(long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail, long nExtra)
{
  HangerValues v;
  PrepareHangerValues(*this, nLoadCase, f3 != 0, v);
  const HangerPicture picture = PictureFor(nDetail, m_bOwnProgram);
  if (picture == HangerPicture::Nothing)
    return;
  if (picture == HangerPicture::Diagram)
  {
    DrawHangerPlateDiagram(*this, v, nLoadCase);
    return;
  }
  if (picture == HangerPicture::Chart)
  {
    // The low byte of nExtra alone counts, so 256 is taken as 0.
    DrawHangerChart(*this, v, nLoadCase, nDetail, BYTE(nExtra) != 0);
    return;
  }

  // A picture that is switched off becomes a null pointer, and the sketch steps test for that
  // instead of the flags.
  CPlavox2D* p2 = m_bDraw2D ? m_pPlavox2D : nullptr;
  CPlavox3D* p3 = m_bDraw3D ? m_pPlavox3D : nullptr;
  if (p3)
    Open3D(ConnectionSketch::kHanger);
  if (p2)
    Open2D(ConnectionSketch::kHanger);

  CVerbind& g = m_Groups[0];
  g.SetMemberSize(true, v.rawT0 / 10, v.rawB0 / 10);
  SetGroupMembers(0, -1, 1);
  SetupJointPart(0, 10, true, v.bore == 1, 0, "");
  // The angles are set to 0 before the minimum distances are updated, and the spacings are applied
  // last, since Dimensions() reads the resulting distances from the group.
  g.m_dAlphaMax1 = g.m_dAlphaMin1 = g.m_dAlphaMax2 = g.m_dAlphaMin2 = 0.0;
  g.UpdateMinimumDistances(8);
  // Passes the hanger's size between the two straps: h when they lie on the faces at ±h1/2,
  // otherwise b.
  g.ApplyMinimumSpacings(v.bore == 1 ? m_Members[1].h.GetValue() : m_Members[1].b.GetValue());

  Sketch sketch{*this, v, p2, p3, v.bore == 1};
  sketch.Timber();
  sketch.Plates();
  sketch.Rods();
  sketch.Fasteners();
  if (p3)
    p3->Refresh();
  if (p2)
    p2->Graph2DDispatch55();
  if (f1)
    sketch.Dimensions();
  if (f2)
    sketch.Loads();
  if (p3 && !m_bOwnProgram)
  {
    p3->SetStyle(0x808080, FALSE, "Arial", 14, float(TRELM_GetDouble(m_hInput, "TL") / 50));
    const float at[3] = {0.0f, 0.0f, float(-v.YE - 50)};
    p3->DrawText(at, "Aufhängung");
  }
  // The sketch is closed before the chart is drawn, so the two pictures follow one another and do
  // not mix.
  Close(ConnectionSketch::kHanger);
  if (picture == HangerPicture::SketchAndChart)
    DrawHangerChart(*this, v, nLoadCase, nDetail, BYTE(nExtra) != 0);
}
