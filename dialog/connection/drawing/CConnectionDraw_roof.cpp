// CConnectionDraw: the roof-details drawing: the frame that prepares both controls, finds the
// elements of the detail once and hands them to the branch of the detail code, and the pictogram
// index of the four detail kinds.
#include "CConnectionDraw.h"

#include "CPlavox2D.h"
#include "ColourScheme.h"

#include <initializer_list>
#include <vector>

namespace {

constexpr long kBlack = 0x000000;
constexpr long kWhite = 0xFFFFFF;

TRELM_HANDLE Child(TRELM_HANDLE hParent, const CString& strName)
{
  return hParent ? TRELM_FindFirstChild(hParent, strName) : 0;
}

// The numbered child of a kind: its name format with the integer under the index key.
TRELM_HANDLE NumberedChild(TRELM_HANDLE hParent, TRELM_HANDLE hIndexOwner, const char* pszFormat,
                           const char* pszIndexKey)
{
  CString strName;
  strName.Format(pszFormat, static_cast<long>(TRELM_GetInt(hIndexOwner, pszIndexKey)));
  return Child(hParent, strName);
}

bool IsCollarBeamCode(long nCode)
{
  return nCode == 2 || nCode == 32 || nCode == 64;
}

}  // namespace

RoofDetailElements CConnectionDraw::FindRoofDetailElements(long nLoadCase, long nDetail)
{
  RoofDetailElements e;
  CString strLoad, strCase;
  strLoad.Format("lasten_%ld", nLoadCase - 1);
  strCase.Format("LF_%ld", nLoadCase);
  // The own-position codes -32 and -64 are the same pictures as 32 and 64 and find the same
  // elements; only -2 is passed by callers, the others behave alike.
  long nCode = nDetail < 0 && IsCollarBeamCode(-nDetail) ? -nDetail : nDetail;

  if (m_bOwnProgram)
  {
    e.hRidgeInput = NumberedChild(m_hInput, m_hInput, "First_%ld", "IFi");
    e.hRidgeResult = NumberedChild(m_hResult, m_hInput, "First_%ld", "IFi");
    e.hCollarInput = NumberedChild(m_hInput, m_hInput, "Kehlb_%ld", "IKb");
    e.hCollarResult = NumberedChild(m_hResult, m_hInput, "Kehlb_%ld", "IKb");
    e.hNotchInput = NumberedChild(m_hInput, m_hInput, "Auskl_%ld", "IAk");
    e.hNotchResult = NumberedChild(m_hResult, m_hInput, "Auskl_%ld", "IAk");
    e.hFootInput = NumberedChild(m_hInput, m_hInput, "Fuss_%ld", "IFu");
    e.hFootResult = NumberedChild(m_hResult, m_hInput, "Fuss_%ld", "IFu");
    e.hConnection = Child(m_hInput, "anschluss");
    e.hResultRoot = m_hResult;
    bool bKind = true;
    if (nCode == kRoofRidge || nCode == kRoofRidgeFasteners)
      e.hDetailInput = e.hRidgeInput, e.hDetailResult = e.hRidgeResult;
    else if (IsCollarBeamCode(nCode))
      e.hDetailInput = e.hCollarInput, e.hDetailResult = e.hCollarResult;
    else if (nCode == kRoofFootPurlin)
      e.hDetailInput = e.hFootInput, e.hDetailResult = e.hFootResult;
    else if (nCode == kRoofNotch)
      e.hDetailInput = e.hNotchInput, e.hDetailResult = e.hNotchResult;
    else
      bKind = false;
    if (bKind)
    {
      e.hLoad = Child(e.hDetailInput, strLoad);
      e.hLoadCaseResult = Child(e.hDetailResult, strCase);
    }
    e.bCheck = TRELM_GetInt(e.hConnection, "Nachweis") != 0;
  }
  else
  {
    e.hDetailInput = m_hInput;
    e.hResultRoot = Child(m_hResult, "all");
    e.hDetailResult = e.hResultRoot;
    // The roof keeps a detail's load cases with its designed heights in the caller data; a
    // caller that passes the detail as its own caller data finds them in the input.
    e.hLoad = Child(m_hData, strLoad);
    if (!e.hLoad)
      e.hLoad = Child(m_hInput, strLoad);
    e.hLoadCaseResult = Child(e.hResultRoot, strCase);
    if (nCode == kRoofStoredDetail)
    {
      nCode = TRELM_GetInt(m_hInput, "calc");
      if (nCode == 3)
        nCode = kRoofNotch;
    }
    e.bCheck = TRELM_GetInt(m_hInput, "Nachweis") != 0;
  }
  e.hDesign = Child(m_bOwnProgram ? e.hDetailResult : e.hResultRoot, "LF_0");
  e.nCode = nCode;
  return e;
}

void CConnectionDraw::DrawRoofDetails(long nLoadCase, BYTE f1, BYTE f2, BYTE f3, long nDetail)
{
  Open3D(ConnectionSketch::kRoofDetails);
  Open2D(ConnectionSketch::kRoofDetails);
  const RoofDetailElements e = FindRoofDetailElements(nLoadCase, nDetail);
  const long c = e.nCode;
  if (c == kRoofOverview)
    DrawRoofOverview(e, nLoadCase, f1, f2, f3, c);
  else if (c == kRoofRidge || c == kRoofRidgeFasteners)
    DrawRidgeDetail(e, nLoadCase, f1, f2, f3, c);
  else if (IsCollarBeamCode(c))
    DrawCollarBeamDetail(e, nLoadCase, f1, f2, f3, c);
  else if (c == kRoofFootPurlin)
    DrawFootPurlinDetail(e, nLoadCase, f1, f2, f3, c);
  else if (c == kRoofNotch)
    DrawNotchDetail(e, nLoadCase, f1, f2, f3, c);
  else if (c == kRoofPictogram)
    DrawRoofPictogram();
  Close(ConnectionSketch::kRoofDetails);
}

namespace {

struct Point
{
  double x, y;
};

void Polygon(CPlavox2D& g, std::initializer_list<Point> points)
{
  std::vector<double> xs, ys;
  for (const Point& p : points)
  {
    xs.push_back(p.x);
    ys.push_back(p.y);
  }
  g.DrawPolygon(static_cast<long>(xs.size()), xs.data(), ys.data());
}

// Lines from each point to the next.
void Lines(CPlavox2D& g, std::initializer_list<Point> points)
{
  const Point* prev = nullptr;
  for (const Point& p : points)
  {
    if (prev)
      g.DrawLine(prev->x, prev->y, p.x, p.y);
    prev = &p;
  }
}

}  // namespace

void CConnectionDraw::DrawRoofPictogram()
{
  CPlavox2D& g = *m_pPlavox2D;
  const long nTimber = SketchColourTable[8];
  auto highlight = [&](const char* pszCount) {
    g.SetStyle(nTimber, 0, TRELM_GetInt(m_hInput, pszCount) != 0 ? 0 : 3, FALSE);
  };
  auto black = [&] { g.SetStyle(kBlack, 0, 0, FALSE); };
  auto white = [&](double x1, double y1, double x2, double y2) {
    g.SetStyle(kWhite, 0, 0, FALSE);
    g.DrawRectangle(x1, y1, x2, y2);
  };

  // Ridge: two rafters meeting at the top with the ridge purlin's outline between them.
  g.Graph2DDispatch21(11, 2);
  white(0, 0, 200, 100);
  highlight("AnzFirst");
  Polygon(g, {{0, 0}, {100, 100}, {100, 71.72}, {14.14, -14.14}});
  Polygon(g, {{200, 0}, {100, 100}, {100, 71.72}, {185.86, -14.14}});
  black();
  Lines(g, {{71.72, 71.72}, {86.72, 86.72}, {113.28, 86.72}, {128.28, 71.72}, {71.72, 71.72}});
  Lines(g, {{100, 100}, {100, 86.72}});
  DrawDashedLine(100, 71.72, 100, 86.72, 7, kBlack);

  // Collar beam: a rafter with the collar beam joined to it.
  g.Graph2DDispatch21(12, 2);
  highlight("AnzKehlb");
  Polygon(g, {{300, 0}, {400, 100}, {414.14, 85.86}, {314.14, -14.14}});
  g.Graph2DDispatch21(12, 2);
  highlight("AnzKehlb");
  Polygon(g, {{352.93, 52.93}, {475, 52.93}, {475, 32.93}, {332.93, 32.93}});
  black();
  Lines(g, {{352.93, 52.93}, {381.21, 52.93}});
  Lines(g, {{332.93, 32.93}, {361.21, 32.93}});
  Lines(g, {{352.93, 52.93}, {332.93, 32.93}});
  DrawDashedLine(381.21, 52.93, 361.21, 32.93, 7, kBlack);

  // Notch: a rafter over the middle purlin's section.
  g.Graph2DDispatch21(13, 2);
  white(0, -200, 144.14, -100);
  highlight("AnzAuskl");
  Polygon(g, {{30, -200}, {130, -100}, {144.14, -114.14}, {44.14, -214.14}});
  g.DrawRectangle(90, -160, 110, -190);
  black();
  Lines(g, {{90, -160}, {110, -160}, {110, -190}, {90, -190}, {90, -160}});
  Lines(g, {{90, -160}, {110, -190}});
  Lines(g, {{110, -160}, {90, -190}});

  // Foot: the rafter's foot on the foot purlin over the wall.
  g.Graph2DDispatch21(14, 2);
  white(300, -200, 414.14, -100);
  highlight("AnzFuss");
  Polygon(g, {{300, -200}, {400, -100}, {414.14, -114.14}, {345.28, -183}, {345.28, -180}, {312.02, -212.02}});
  Polygon(g, {{357.78, -167.5}, {364.85, -174.57}, {371.92, -167.5}, {364.85, -160.43}});
  Polygon(g, {{364.85, -160.43}, {371.92, -167.5}, {389.06, -142.22}, {386.06, -139.22}});
  g.SetStyle(SketchColourTable[5], 0, 0, FALSE);
  Polygon(g, {{345.28, -200}, {345.28, -180}, {357.78, -167.5}, {370.28, -180}, {370.28, -200}});
  black();
  Lines(g, {{357.78, -167.5}, {364.85, -174.57}, {371.92, -167.5}, {364.85, -160.43}, {357.78, -167.5}});
  Lines(g, {{357.78, -167.5}, {371.92, -167.5}});
  Lines(g, {{364.85, -174.57}, {364.85, -160.43}});
  Lines(g, {{364.85, -160.43}, {371.92, -167.5}, {389.06, -142.22}, {386.06, -139.22}, {364.85, -160.43}});

  // The kinds' names with their counts.
  g.Graph2DDispatch55();
  g.Graph2DDispatch21(1, 0);
  black();
  static const struct
  {
    int message;
    const char* count;
    double x, y;
  } labels[] = {
      {133, "AnzFirst", 66, 120}, {134, "AnzKehlb", 310, 120}, {135, "AnzAuskl", 50, -80}, {136, "AnzFuss", 330, -80}};
  for (const auto& l : labels)
  {
    CString strText;
    strText.Format("%s (%i)", static_cast<LPCTSTR>(GetMessageText(l.message)), TRELM_GetInt(m_hInput, l.count));
    g.DrawText(l.x, l.y, 0.0, 20.0, strText);
  }
}
