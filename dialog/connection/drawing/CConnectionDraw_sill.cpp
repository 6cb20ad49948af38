// CConnectionDraw: the foot of a post: one or two posts on a timber sill, or one post on a steel
// post base over a foundation; own H9 positions and the post program's sill and post base.
#include "CConnectionDraw.h"

#include "CFileSystem.h"
#include "CFormedPart.h"
#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "CVerankerung.h"
#include "ColourScheme.h"
#include "ConnectionDrawingTexts.h"
#include "PlavoxControl.h"
#include "post_base.h"
#include "toolbox_folders.h"

#include <sarnik.h>
#include <winapi_layer.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr long kBlack = 0x000000;
// Colours keep red in the low byte and blue in the high one, so 0x4040C0 is a red and 0xC04040 a
// blue.
constexpr long kRed = 0x4040C0;
constexpr long kBlue = 0xC04040;

// A zero parent gives a zero child, so lookups can be nested, as with "all" and the load case
// below, without a test at each level.
TRELM_HANDLE Child(TRELM_HANDLE h, const CString& strName) { return h ? TRELM_FindFirstChild(h, strName) : 0; }

// Zero counts as "not entered". The default serves the geometry only; labels are built from the
// value as read.
double OrDefault(double v, double dDefault) { return v != 0.0 ? v : dDefault; }

// The corners go round the perimeter, so the two given points may be any pair of opposite corners;
// the foundation passes its upper edge first.
void FilledRect(CPlavox2D& g, double x1, double y1, double x2, double y2)
{
  const double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  g.DrawPolygon(4, xs, ys);
}

void Outline(CPlavox2D& g, double x1, double y1, double x2, double y2)
{
  g.DrawLine(x1, y1, x2, y1);
  g.DrawLine(x2, y1, x2, y2);
  g.DrawLine(x2, y2, x1, y2);
  g.DrawLine(x1, y2, x1, y1);
}

// Takes two opposite corners in either z order: posts run from 0 to a negative z, sills and
// foundations to a positive one.
void Box(CPlavox3D& g, double x1, double y1, double z1, double x2, double y2, double z2)
{
  const float corners[6] = {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(z1),
                            static_cast<float>(x2), static_cast<float>(y2), static_cast<float>(z2)};
  g.DrawBox(corners, TRUE, TRUE);
}

constexpr long kBedGrey = 0x808080;

// Despite its name this also sets the colour of the boxes and lines that follow, so it has to be
// called before them.
void Font3D(CPlavox3D& g, long nColour, float fHeight) { g.SetStyle(nColour, FALSE, "Arial", 14, fHeight); }

// The catalogue of formed parts, or none when its folder holds no part files: the drawing then
// shows the post base as not chosen and says so in the message log instead of a message box.
std::unique_ptr<CFormedPart> OpenPartCatalogue(const CString& strFolder)
{
  // An empty folder setting falls back to the part folder below the installation root.
  const CString strDir = strFolder.IsEmpty() ? GetInstallRootDir() + "/cf/sfp" : strFolder;
  CFileSystem fs;
  // The list returned by the search is owned here and freed on every return path.
  std::unique_ptr<CStringList> files(fs.FindFiles(strDir + "/*.sfp"));
  if (!files || files->IsEmpty())
  {
    WriteMessageLog("Schwelle", SARNIK_Translate("Ostrel Eingabe", "statik_i_tirsk", "FormedPart",
                                                 "Datendateien der Stahlformteile nicht gefunden!"));
    return nullptr;
  }
  return std::make_unique<CFormedPart>(strDir);
}

}  // namespace

// Draws one of two pictures, chosen by the connection kind: kind 0 is a post on a steel base, any
// other kind is posts on a timber sill. Geometry is always drawn; f1 adds dimensions, f2 loads,
// and f3 the utilisation chart together with dimensions. Each step goes to the 2D control and,
// when p3 is set, to the 3D control as well.
void CConnectionDraw::DrawSill(long nLoadCase, BYTE f1, BYTE f2, BYTE f3)
{
  // The 2D control is required: without it the 3D picture is not drawn either.
  if (!m_pPlavox2D)
    return;
  CPlavox2D& g = *m_pPlavox2D;
  // p3 is null when 3D is switched off or has no control, so every 3D call below depends on this
  // one pointer.
  CPlavox3D* p3 = m_bDraw3D ? m_pPlavox3D : nullptr;
  const bool bOwn = m_bOwnProgram;
  const long nTimber = SketchColourTable[8], nWall = SketchColourTable[5];

  // Own positions get a picture of their own; the post program has its picture prepared and
  // gets the sill drawn into it.
  if (bOwn)
  {
    if (p3)
    {
      // The model's z points downwards (post tops below 0, sill and foundation above): its
      // camera draws −z upwards, so the foundation stands below the post.
      float view[3] = {};
      // The view is written back only when all three values were read; the first is replaced and
      // the other two return unchanged.
      if (p3->GetViewValues(view) == 3)
      {
        view[0] = kPlavoxUpMinusZ;
        p3->SetViewValues(3, view);
      }
      p3->SetBackColour(0xFFFFFF);
      p3->SetViewFlags(FALSE, TRUE, TRUE);
      p3->AddMenuItem(GetMessageText(88), 1, TRUE, FALSE);
      p3->AddMenuItem(GetMessageText(89), 2, TRUE, FALSE);
      p3->Graph3DDispatch45(5);
    }
    g.Clear();
    g.Graph2DDispatch2(FALSE);
    g.Graph2DDispatch28(0);
  }
  if (p3)
  {
    Font3D(*p3, nTimber, 0.0f);
    p3->Graph3DDispatch42(1, 0);
  }
  g.Graph2DDispatch21(1, 0);
  g.SetStyle(nTimber, 0, 0, FALSE);

  CString strLoad, strCase;
  // Load elements count from 0 and result elements from 1: load case 1 reads "lasten_0" and
  // "LF_1".
  strLoad.Format("lasten_%ld", nLoadCase - 1);
  strCase.Format("LF_%ld", nLoadCase);
  const TRELM_HANDLE hConnection = bOwn ? Child(m_hInput, "anschluss") : 0;
  // Own positions keep the loads below the input and the results directly below the result root;
  // the post program has them in the caller data and below "all".
  const TRELM_HANDLE hLoad = Child(bOwn ? m_hInput : m_hData, strLoad);
  const TRELM_HANDLE hCase = Child(bOwn ? m_hResult : Child(m_hResult, "all"), strCase);
  const int nKind = bOwn ? TRELM_GetInt(hConnection, "Art") : TRELM_GetInt(m_hInput, "art");

  // Member 0 is the post. It must be set up before its b and h are read below, and before the
  // catalogue receives it.
  if (bOwn)
    SetupMember(m_hInput, 0, "Stuetze1", 0);
  else
    SetupPostProgramMember(*this, m_hInput, 0);
  const double bxRead = m_Members[0].b.GetValue(), byRead = m_Members[0].h.GetValue();
  // A post without sizes is drawn 16 by 20, while its labels are still made from the values as
  // read.
  const double bx = OrDefault(bxRead, 16.0), by = OrDefault(byRead, 20.0);
  const CString lbx = SizeLabel(bxRead, "b", "%.1f"), lby = SizeLabel(byRead, "h", "%.1f");
  const CString lAx = ForceLabel(TRELM_GetDouble(hLoad, "Ax"), "Ax");
  const CString lAy = ForceLabel(TRELM_GetDouble(hLoad, "Ay"), "Ay");
  const CString lAz = ForceLabel(TRELM_GetDouble(hLoad, "Az"), "Az");
  const CString lMx = ForceLabel(TRELM_GetDouble(hLoad, "Mx"), "Mx");
  const CString lMy = ForceLabel(TRELM_GetDouble(hLoad, "My"), "My");
  auto dimension2D = [&](long id, double x1, double y1, double x2, double y2, double ox, double oy,
                         const CString& label, short k1) {
    g.Graph2DDispatch21(id, 2);
    g.SetStyle(kBlack, 0, 0, TRUE);
    g.DrawDimension(x1, y1, x2, y2, ox, oy, 9, 4, Label2D(label, "%.1f"), k1, FALSE, 0);
  };
  // Uses p3 without a test, so it may be called only inside an if (p3) block.
  auto dimension3D = [&](long id, P3 a, P3 b, P3 c, P3 dir, const CString& label) {
    p3->Graph3DDispatch42(id, 0);
    p3->DrawDimension(a, b, c, dir, label);
  };

  if (nKind == 0)
  {
    // ---- The post on a steel post base over a foundation.
    CAnkerDaten part;
    // The catalogue may be null from here on; each use is guarded by it or by bType, which can
    // only be true with a catalogue.
    std::unique_ptr<CFormedPart> catalogue = OpenPartCatalogue(m_strPartFolder);
    CString strSort, strSeries, strType;
    if (bOwn)
    {
      part.ReadFromDocument(m_hInput, "Formteil");
      if (f3)
        part.ReadFastenerResult(m_hResult, "Formteil");
      strSort = part.Art, strSeries = part.Reihe, strType = part.Typ;
    }
    else
    {
      bool flags[6];
      // The six flags arrive in a fixed order: F1, F2, H1, H2, M1, M2. They decide which load
      // arrows appear further down.
      PostBaseDirections(m_hInput, flags);
      part.F1vorh = flags[0], part.F2vorh = flags[1], part.H1vorh = flags[2], part.H2vorh = flags[3];
      part.M1vorh = flags[4], part.M2vorh = flags[5];
      if (f3)
        part.ReadFastenerResult(m_hResult, "all");
      // The post program keeps its choice as indices into the catalogue's lists.
      if (catalogue)
        PostBaseChoice(*catalogue, m_hInput, strSort, strSeries, strType);
    }
    bool bType = false;
    if (catalogue)
    {
      // Design code and member are handed over before the type is selected, and the selection
      // comes before HasSelectedType is asked.
      catalogue->SetDesignCode(GetNorm(), GetNAD());
      catalogue->SetMember(false, m_Members[0]);
      catalogue->SelectPartType(strSort, strSeries, strType, false, true);
      bType = strType != "" && strType != " " && catalogue->HasSelectedType();
    }
    double lo = 0.0, hi = 0.0;
    if (catalogue)
      catalogue->GetVerticalExtent(lo, hi);
    // The post reaches at least 10 above the part and is at least 2.5 times its larger side: for
    // 16 by 20 and hi = 0 that is max(10, 50) = 50.
    const double H = std::max(hi + 10.0, 2.5 * std::max(bx, by));
    // Origin of the side view, to the right of the front view: a post 16 wide puts it at 128.
    const double sx = 8.0 * bx;

    g.SetStyle(nTimber, 0, 0, FALSE);
    FilledRect(g, 0, 0, bx, H);
    FilledRect(g, sx, 0, sx + by, H);
    // w is the gap between the post's foot at 0 and the foundation's top at -w; without a type 20
    // is assumed.
    const double w = bType ? catalogue->GetLightDimension() / 10.0 : 20.0;
    // The foundation ends at least 20 below the part's lowest point. With lo = -60 and w = 20, d
    // is 60, so it reaches from -20 to -80; d never falls below 25.
    const double d = std::max(25.0, std::fabs(lo) - w + 20.0);
    g.SetStyle(nWall, 0, 0, FALSE);
    FilledRect(g, -25, -w, bx + 25, -w - d);
    FilledRect(g, sx - 25, -w, sx + by + 25, -w - d);
    if (bType)
    {
      // The part is drawn in its own coordinates, so the origin moves to the middle of the post's
      // foot, first in the front view and then in the side view.
      g.Graph2DDispatch39(bx / 2, 0, 1, 0, 0, 1);
      catalogue->DrawPart2D(&g, true, 1.0);
      g.Graph2DDispatch39(sx + by / 2, 0, 1, 0, 0, 1);
      catalogue->DrawPart2D(&g, false, 1.0);
      // Back to the plain origin, otherwise the dimensions and arrows that follow would be shifted
      // to the side view.
      g.Graph2DDispatch39(0, 0, 1, 0, 0, 1);
    }
    else
    {
      // Without a type, a red cross in each view fills the gap where the part would stand.
      g.SetStyle(kRed, 1, 0, FALSE);
      g.DrawLine(0, 0, bx, -w);
      g.DrawLine(0, -w, bx, 0);
      g.DrawLine(sx, 0, sx + by, -w);
      g.DrawLine(sx, -w, sx + by, 0);
    }
    if (p3)
    {
      // In 3D the origin is the centre of the post's foot and z points down, so a 2D height y
      // becomes z = -y: post top at -H, foundation from w to w + d.
      Box(*p3, -bx / 2, -by / 2, 0, bx / 2, by / 2, -H);
      Font3D(*p3, nWall, 0.0f);
      Box(*p3, -bx, -by, w, bx, by, w + d);
      if (bType)
      {
        // Turns the part's z axis upwards in the model. Exchanging x and y at the same time keeps
        // the system right-handed, so the part is rotated and not mirrored.
        p3->SetCoordinateSystem(P3(0, 0, 0), P3(0, 1, 0), P3(1, 0, 0), P3(0, 0, -1), FALSE);
        catalogue->DrawPart3D(p3, 1.0, false);
        // Restores the model's axes; the dimensions, text and arrows below are given in them.
        p3->SetCoordinateSystem(P3(0, 0, 0), P3(1, 0, 0), P3(0, 1, 0), P3(0, 0, 1), FALSE);
      }
      else
      {
        Font3D(*p3, kRed, 0.0f);
        auto line = [&](double x1, double y1, double z1, double x2, double y2, double z2) {
          const float pts[6] = {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(z1),
                                static_cast<float>(x2), static_cast<float>(y2), static_cast<float>(z2)};
          p3->DrawPolyline(2, pts);
        };
        // The four space diagonals of the gap between post and foundation, the 3D counterpart of
        // the red crosses.
        line(-bx / 2, -by / 2, 0, bx / 2, by / 2, w);
        line(-bx / 2, -by / 2, w, bx / 2, by / 2, 0);
        line(bx / 2, -by / 2, 0, -bx / 2, by / 2, w);
        line(bx / 2, -by / 2, w, -bx / 2, by / 2, 0);
      }
    }
    g.Graph2DDispatch55();
    if (p3)
      p3->Refresh();

    if (f1 || f3)
    {
      m_szText.Format("%s %s", static_cast<LPCTSTR>(part.Herst), static_cast<LPCTSTR>(part.Typ));
      const CString strPart = m_szText;
      if (p3)
      {
        p3->Refresh();
        Font3D(*p3, kBlack, 5.0f);
        p3->Graph3DDispatch19(0, FALSE, 1, 1.0f);
        dimension3D(201, P3(-bx / 2, -by / 2, -H), P3(bx / 2, -by / 2, -H), P3(0, -by / 2, -H - 15), P3(1, 0, 0),
                    lbx);
        dimension3D(202, P3(-bx / 2, -by / 2, -H), P3(-bx / 2, by / 2, -H), P3(-bx / 2, 0, -H - 15), P3(0, 1, 0),
                    lby);
        p3->DrawText(P3(5, 5, w / 2), strPart);
      }
      dimension2D(201, 0, H, bx, H, 0, -20, lbx, 0);
      dimension2D(202, sx, H, sx + by, H, 0, -20, lby, 0);
      g.DrawText(bx / 2 + 5, w / 2, 0.0, 5.0, strPart);
    }

    if (f2)
    {
      // Without a catalogue both heights stay 0 and the horizontal forces and moments are drawn at
      // the level of the post's foot.
      double h1 = 0.0, h2 = 0.0;
      if (catalogue)
        catalogue->GetLoadHeights(h1, h2);
      // Draws one force in both controls under the same object id; x, y, dx, dy belong to the 2D
      // picture, at and dir to the model.
      auto arrow = [&](long id, double x, double y, double dx, double dy, P3 at, P3 dir, const CString& label) {
        g.Graph2DDispatch21(id, 2);
        g.SetStyle(kBlue, 0, 0, FALSE);
        g.DrawArrow(static_cast<float>(x), static_cast<float>(y), static_cast<float>(dx), static_cast<float>(dy),
                    20.0f, label);
        if (p3)
        {
          p3->Graph3DDispatch42(id, 0);
          p3->DrawArrow(at, dir, 3.0f, 30.0f, label);
        }
      };
      // In 3D a moment is two arrows on one line, 6 apart, which together show the usual double
      // head; only the first carries the label.
      auto moment = [&](long id, double x, double y, P3 at, P3 second, P3 dir, const CString& label) {
        g.Graph2DDispatch21(id, 2);
        g.SetStyle(kBlue, 0, 0, FALSE);
        g.DrawScaledArrow(x, y, 0, -5, 15, label);
        if (p3)
        {
          p3->Graph3DDispatch42(id, 0);
          p3->DrawArrow(at, dir, 3.0f, 30.0f, label);
          p3->DrawArrow(second, dir, 3.0f, 30.0f, "");
        }
      };
      // Both vertical directions share one arrow, which points down onto the post's top; in the
      // model down is +z.
      if (part.F1vorh || part.F2vorh)
        arrow(203, bx / 2, H + 10, 0, -5, P3(0, 0, -H - 10), P3(0, 0, 1), lAz);
      if (part.H1vorh)
        arrow(204, sx - 10, h1, 5, 0, P3(0, -by / 2 - 10, -h1), P3(0, 1, 0), lAx);
      if (part.H2vorh)
        arrow(205, -bx / 2 - 10, h2, 5, 0, P3(-bx / 2 - 10, 0, h2), P3(1, 0, 0), lAy);
      if (part.M1vorh)
        moment(206, sx + by / 2, h1, P3(-bx / 2 - 50, 0, h1), P3(-bx / 2 - 56, 0, h1), P3(1, 0, 0), lMx);
      if (part.M2vorh)
        moment(207, bx / 2, h2, P3(0, -by / 2 - 50, -h2), P3(0, -by / 2 - 56, -h2), P3(0, 1, 0), lMy);
    }

    if (f3)
    {
      // The chart has a single bar with the largest ratio: rRdv = 0.4 and rRd values of 0.7 and
      // 0.5 give 0.7.
      double u = part.rRdv;
      for (double r : part.rRd)
        u = std::max(u, r);
      const CString label = Tr("St\xc3\xbctzenfu\xc3\x9f");
      DrawUtilisationChartEx(16 * bx, -w - 30, 50, 20, 1, &u, Tr("Auslastung"), &label, 20, 9);
    }
  }
  else
  {
    // ---- One or two posts on a timber sill.
    if (bOwn)
      SetupMember(m_hInput, 1, "Schwelle", 0);
    else
      SetupPostProgramMember(*this, m_hInput, 1);
    // Member 1 is the sill. As for the post, the values as read go to the labels and the defaults
    // 24 by 20 to the drawing.
    const double bSRead = m_Members[1].b.GetValue(), hSRead = m_Members[1].h.GetValue();
    const double bS = OrDefault(bSRead, 24.0), hS = OrDefault(hSRead, 20.0);
    // A tenon of 0 means none and suppresses its dashed lines; the post program has no tenon here.
    const double tz = bOwn ? TRELM_GetDouble(hConnection, "Zapfen") : 0.0;
    const double aRead = bOwn ? TRELM_GetDouble(hConnection, "Abstand") : 40.0;
    // a is the clear distance between two posts, but also the height at which posts are drawn in
    // the cross section and in 3D, so it matters with a single post too.
    const double a = OrDefault(aRead, 40.0);
    const bool bOne = bOwn ? TRELM_GetInt(hConnection, "Eine") != 0 : true;
    // The two sources code the sill's edge differently: own positions mean the edge with "Typ" 0,
    // the post program with "Rand" 1.
    const bool bEdge = bOwn ? TRELM_GetInt(hConnection, "Typ") == 0 : TRELM_GetInt(m_hInput, "Rand") == 1;
    const CString lbS = SizeLabel(bSRead, "b", "%.1f"), lhS = SizeLabel(hSRead, "h", "%.1f");
    const CString la = SizeLabel(aRead, "l", "%.1f");

    // The sill projects 30 beyond the posts, on the right only when the post stands at the edge.
    // With by = 20 and a = 40, two posts away from the edge give L = 140 from -30 to 110; one post
    // at the edge gives 50 from 0.
    const double L = (bOne ? by : a + 2 * by) + (bEdge ? 30.0 : 60.0);
    const double xs = bEdge ? 0.0 : -30.0, xe = xs + L;
    const double x2 = a + by;
    // Centres the post on the sill's width: a sill of 24 and a post of 16 leave 4 on each side.
    const double o = (bS - bx) / 2;

    auto fill = [&](long nColour) {
      g.SetStyle(nColour, 0, 0, FALSE);
      g.Graph2DDispatch28(0);
    };
    // Dashes the hidden tenon one third of the sill's depth into it. The odd part counts 3 and 5
    // make each line begin and end with a dash.
    auto tenon = [&](double xl, double xr) {
      DrawDashedLine(xl, hS, xl, 2 * hS / 3, 3, kBlack);
      DrawDashedLine(xl, 2 * hS / 3, xr, 2 * hS / 3, 5, kBlack);
      DrawDashedLine(xr, 2 * hS / 3, xr, hS, 3, kBlack);
    };
    // Order matters: the dashed tenon lines and the outline come after the timber fill, which
    // would otherwise cover them.
    fill(nTimber);
    FilledRect(g, xs, 0, xe, hS);
    fill(kBlack);
    FilledRect(g, xs - 10, 0, xe + 10, -2);
    fill(nWall);
    FilledRect(g, xs - 10, -2, xe + 10, -10);
    fill(nTimber);
    FilledRect(g, 0, hS, by, hS + 60);
    if (!bOne)
      FilledRect(g, x2, hS, x2 + by, hS + 60);
    if (tz != 0.0)
    {
      tenon(0, by);
      if (!bOne)
        tenon(x2, x2 + by);
    }
    fill(kBlack);
    Outline(g, xs, 0, xe, hS);

    // Left edge of the cross section, at twice the sill's length and at least 50, so that it
    // stands clear of the elevation.
    const double X2 = std::max(2 * L, 50.0);
    // The cross section is drawn only while neither loads nor results are shown.
    if (!f2 && !f3)
    {
      fill(kBlack);
      FilledRect(g, X2 - 10, 0, X2 + bS + 10, -2);
      fill(nWall);
      FilledRect(g, X2 - 10, -2, X2 + bS + 10, -10);
      fill(nTimber);
      FilledRect(g, X2, 0, X2 + bS, hS);
      g.Graph2DDispatch28(0);
      FilledRect(g, X2 + o, hS, X2 + o + bx, hS + a);
      g.SetStyle(kBlack, 0, 0, FALSE);
      Outline(g, X2, 0, X2 + bS, hS);
      if (tz != 0.0)
      {
        // Here the tenon shows its real thickness, centred in the sill: bS = 24 and tz = 4 give 10
        // to 14 from the section's left edge. In the elevation it spans the post's full depth.
        const double xl = X2 + (bS - tz) / 2, xr = X2 + (bS + tz) / 2;
        DrawDashedLine(xl, hS, xl, 2 * hS / 3, 3, kBlack);
        DrawDashedLine(xr, hS, xr, 2 * hS / 3, 3, kBlack);
        DrawDashedLine(xl, 2 * hS / 3, xr, 2 * hS / 3, 5, kBlack);
      }
      fill(nTimber);
    }
    g.Graph2DDispatch55();

    if (p3)
    {
      // In the model x runs along the sill and y across it, and z = 0 is the sill's top face: the
      // sill goes down to hS, the posts up to -a.
      Box(*p3, xs, 0, 0, xe, bS, hS);
      Box(*p3, 0, o, 0, by, o + bx, -a);
      if (!bOne)
        Box(*p3, x2, o, 0, x2 + by, o + bx, -a);
      // the bed under the sill: black as a line in the elevation, a grey face seen from above
      Font3D(*p3, kBedGrey, 5.0f);
      Box(*p3, xs - 10, -10, hS, xe + 10, bS + 10, hS + 2);
      Font3D(*p3, nWall, 5.0f);
      Box(*p3, xs - 10, -10, hS + 2, xe + 10, bS + 10, hS + 12);
      p3->Refresh();
    }

    if (f1 || f3)
    {
      if (p3)
      {
        Font3D(*p3, kBlack, 5.0f);
        p3->Graph3DDispatch19(0, FALSE, 1, 1.0f);
        // the sill's width above its end face, its depth beside it: the two texts apart
        dimension3D(2, P3(xe, 0, 0), P3(xe, bS, 0), P3(xe, 0, -10), P3(0, 1, 0), lbS);
        dimension3D(3, P3(xe, 0, 0), P3(xe, 0, hS), P3(xe + 10, 0, 0), P3(0, 0, 1), lhS);
        dimension3D(4, P3(by, o, -a), P3(by, o + bx, -a), P3(by + 10, 0, -a), P3(0, 1, 0), lbx);
        // the post's depth above its top, clear of its own line
        dimension3D(5, P3(0, o, -a), P3(by, o, -a), P3(0, o, -a - 10), P3(1, 0, 0), lby);
        // Measured from the first post's right face at by to the second's left face at x2 = a +
        // by, which is exactly a.
        if (!bOne)
          dimension3D(8, P3(by, o, -a), P3(x2, o, -a), P3(0, o - 10, -a), P3(1, 0, 0), la);
      }
      if (!f3)
      {
        dimension2D(2, X2, 0, X2 + bS, 0, 0, -20, lbS, 0);
        dimension2D(3, X2 + bS, 0, X2 + bS, hS, 20, 0, lhS, 0);
      }
      dimension2D(3, xe, 0, xe, hS, 20, 0, lhS, 0);
      if (!f3)
        dimension2D(4, X2 + o, hS + a, X2 + o + bx, hS + a, 0, -20, lbx, 0);
      dimension2D(5, 0, hS + a, by, hS + a, 0, -20, lby, 0);
      if (!bOne)
        dimension2D(8, by, hS + a, x2, hS + a, 0, -20, la, 1);
    }

    if (f2)
    {
      // Az is each post's own force (the cross pressure is checked under each post with it): onto
      // the top face of every post (the posts stand 60 high on the sill), the second at x2.
      const int posts = bOne ? 1 : 2;
      for (int i = 0; i < posts; ++i)
      {
        // Middle of the post: with by = 20 and a = 40 the arrows stand at 10 and 70.
        const double x = (i == 0 ? 0.0 : x2) + by / 2;
        if (p3)
        {
          p3->Graph3DDispatch42(14, 0);
          p3->DrawArrow(P3(x, bS / 2, -a - 40), P3(0, 0, 1), 3.0f, 30.0f, lAz);
        }
        g.Graph2DDispatch21(14, 2);
        g.SetStyle(kBlue, 0, 0, FALSE);
        g.DrawArrow(static_cast<float>(x), static_cast<float>(hS + 60), 0.0f, -5.0f, 20.0f, lAz);
      }
    }
    g.Graph2DDispatch55();

    if (f3)
    {
      // The cross pressure is a single ratio from the load case's result element, so the chart has
      // one bar.
      const double u = TRELM_GetDouble(hCase, "v11");
      const CString label = Tr("Querpressung");
      DrawUtilisationChartEx((bEdge ? 2.5 : 1.5) * L, 0, a + hS, 20, 1, &u, Tr("Auslastung"), &label, 20, 9);
    }
  }

  // Both kinds end here, for the post program as well: the controls are refreshed once everything
  // is drawn, and the 2D view window is set last.
  if (p3)
    p3->Refresh();
  g.Graph2DDispatch15();
  g.Graph2DDispatch34(0, 0, 0, 0);
}
