// CConnectionDraw: the connection drawing dispatcher: the routine of a position by program,
// module and calculation code.
#include "CConnectionDraw.h"

#include "CPlavox2D.h"
#include "PlavoxControl.h"
#include "PlavoxRender.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

bool Is(const CString& s, const char* text) { return std::strcmp(s, text) == 0; }

// The routine of an own position by its module name.
ConnectionRoute::Routine OwnRoutine(const CString& strModule)
{
  static const struct
  {
    const char* module;
    ConnectionRoute::Routine routine;
  } table[] = {
      {"H1", ConnectionRoute::kHanger},       {"H2", ConnectionRoute::kLapJoint},
      {"H3", ConnectionRoute::kDowelCircle},  {"H4", ConnectionRoute::kSplicePlates},
      {"H5", ConnectionRoute::kSlottedPlate}, {"H6", ConnectionRoute::kStepJoint},
      {"H7", ConnectionRoute::kBeamSupport},  {"H8", ConnectionRoute::kRoofDetails},
      {"H9", ConnectionRoute::kSill},         {"H10", ConnectionRoute::kGluedRods},
  };
  for (const auto& row : table)
    if (Is(strModule, row.module))
      return row.routine;
  return ConnectionRoute::kNone;
}

// The routine of a member-program position by its calculation code; 99 asks for the position's
// own detail.
ConnectionRoute MemberRoute(int nCalc, long nIndex, long nDetail)
{
  ConnectionRoute route;
  const bool bStored = nDetail == 99;
  if (nCalc == 21 || nCalc == 22)
    route = {ConnectionRoute::kLapJoint, nIndex, bStored ? 0 : nDetail};
  else if (nCalc == 41 || nCalc == 42)
    route = {ConnectionRoute::kSplicePlates, nIndex, bStored ? 0 : nDetail};
  else if (nCalc >= 51 && nCalc <= 53)
    route = {ConnectionRoute::kSlottedPlate, nIndex, bStored ? 0 : nDetail};
  else if (nCalc == 10)
    route = {ConnectionRoute::kHanger, nIndex, bStored ? 12 : nDetail};
  else if (nCalc >= 71 && nCalc <= 74)
    route = {ConnectionRoute::kBeamSupport, nIndex, bStored ? nCalc - 71 : nDetail};
  else if (nCalc == 100)
    route = {ConnectionRoute::kGluedRods, -1, 0};
  return route;
}

}  // namespace

ConnectionRoute CConnectionDraw::PrepareConnection(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult,
                                                   long nIndex, long nDetail)
{
  ConnectionRoute none;
  m_bDraw2D = m_pPlavox2D != nullptr;
  m_bDraw3D = m_pPlavox3D != nullptr;
  if (!m_bDraw2D && !m_bDraw3D)
    return none;
  m_hInput = hInput;
  m_hData = hData;
  m_hResult = hResult;
  // Every sketch draws on the 2D control: with the 3D one alone there is no picture to make.
  if (!hInput || !m_bDraw2D)
    return none;
  m_strProgName = TRELM_GetString(hInput, "progname");
  m_strModuleName = TRELM_GetString(hInput, "modulename");

  if (Is(m_strProgName, "TIRSK"))
  {
    m_bOwnProgram = true;
    SetNorm(TRELM_GetInt(hInput, "Norm"), TRELM_GetInt(hInput, "NAD"));
    return {OwnRoutine(m_strModuleName), nIndex, nDetail};
  }
  if (Is(m_strProgName, "DOZA"))
  {
    m_bOwnProgram = false;
    SetNorm(TRELM_GetInt(hInput, "norm"), TRELM_GetInt(hInput, "NAD"));
    return {ConnectionRoute::kRoofDetails, nIndex, nDetail};
  }
  if (Is(m_strProgName, "PEMLOR"))
  {
    m_bOwnProgram = false;
    SetNorm(TRELM_GetInt(hInput, "norm"), TRELM_GetInt(hInput, "NAD"));
    if (Is(m_strModuleName, "H1") || Is(m_strModuleName, "H2"))
      return {ConnectionRoute::kSill, nIndex, 0};
    return none;
  }
  if (Is(m_strProgName, "STAB"))
  {
    m_bOwnProgram = false;
    SetNorm(TRELM_GetInt(hInput, "Norm"), TRELM_GetInt(hInput, "NAD"));
    if (!Is(m_strModuleName, "H1") && !Is(m_strModuleName, "H2") && !Is(m_strModuleName, "H3"))
      return none;
    return MemberRoute(TRELM_GetInt(hInput, "calc"), nIndex, nDetail);
  }
  return none;
}

void CConnectionDraw::DrawConnection(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, long nIndex,
                                     BYTE f1, BYTE f2, BYTE f3, long nDetail, long nExtra)
{
  const ConnectionRoute route = PrepareConnection(hInput, hData, hResult, nIndex, nDetail);
  const long i = route.index, d = route.detail;
  switch (route.routine)
  {
  case ConnectionRoute::kNone: break;
  case ConnectionRoute::kHanger: DrawHanger(i, f1, f2, f3, d, nExtra); break;
  case ConnectionRoute::kLapJoint: DrawLapJoint(i, f1, f2, f3, d); break;
  case ConnectionRoute::kDowelCircle: DrawDowelCircle(i, f1, f2, f3); break;
  case ConnectionRoute::kSplicePlates: DrawSplicePlates(i, f1, f2, f3, d); break;
  case ConnectionRoute::kSlottedPlate: DrawSlottedPlate(i, f1, f2, f3, d); break;
  case ConnectionRoute::kStepJoint: DrawStepJoint(i, f1, f2, f3, d); break;
  case ConnectionRoute::kBeamSupport: DrawBeamSupport(i, f1, f2, f3, d); break;
  case ConnectionRoute::kGluedRods: DrawGluedRods(i, f1, f2, f3); break;
  case ConnectionRoute::kRoofDetails: DrawRoofDetails(i, f1, f2, f3, d); break;
  case ConnectionRoute::kSill: DrawSill(i, f1, f2, f3); break;
  }
}

namespace {

// A label that is a number alone (a moment's magnitude written beside its arc).
bool IsNumber(const std::string& s)
{
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-'; });
}

}  // namespace

void CConnectionDraw::NameReportUnits()
{
  if (!m_pPlavox2D)
    return;
  CPlavox2D& g = *m_pPlavox2D;
  bool dimensions = false, lengthsNamed = false, forces = false, forcesNamed = false, moments = false;
  for (const PlavoxItem2D& it : g.Model().Items())
  {
    if (it.type == PlavoxItem2D::kDimension)
      dimensions = true;
    if (it.type == PlavoxItem2D::kText && it.text.rfind("Maße in", 0) == 0)
      lengthsNamed = true;
    if ((it.type == PlavoxItem2D::kArrow || it.type == PlavoxItem2D::kScaledArrow) && !it.text.empty())
    {
      forces = true;
      forcesNamed = forcesNamed || it.text.find("kN") != std::string::npos;
      moments = moments || it.type == PlavoxItem2D::kScaledArrow;
    }
  }
  // a moment drawn as an arc with its magnitude beside it
  if (forces)
    for (const PlavoxItem2D& it : g.Model().Items())
      moments = moments || (it.type == PlavoxItem2D::kText && IsNumber(it.text));
  CString text;
  if (dimensions && !lengthsNamed)
    text = "Maße in cm";
  if (forces && !forcesNamed)
  {
    if (!text.IsEmpty())
      text += ", ";
    text += moments ? "Kräfte in kN, Momente in kNm" : "Kräfte in kN";
  }
  if (text.IsEmpty())
    return;
  // 8 points as the picture prints (in drawing units where the printed width is not known)
  CPlavoxModel2D& model = g.Model();
  const PlavoxView2D view = PlavoxViewOf2D(model);
  const PlavoxTextRange printed = PlavoxPrintedTextRange(model, view);
  const double h = printed.smallest > 0 ? printed.smallest * 8.0 / kPlavoxSmallestPrintedText : 9.0;
  // everything drawn, its texts as they print, and the room its frame leaves beside and below it
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  if (!model.ExtentsWith(printed, x1, y1, x2, y2))
    return;
  const double frame = 1.0 - 2 * 0.03;
  const double roomX = view.width * frame / view.k - (x2 - x1), roomY = view.height * frame / view.k - (y2 - y1);
  const double w = CPlavoxModel2D::TextWidth(h, text.GetString());
  // below the lower left corner, half a text height clear, where the frame has room for it there;
  // else beside the lower right corner, so that the picture keeps its scale
  double x = x1, y = y1 - 1.5 * h;
  if (roomY < 1.5 * h && roomX >= w + 0.6 * h)
    x = x2 + 0.6 * h, y = y1;
  g.Graph2DDispatch21(1, 0);
  g.SetStyle(0, 0, 0, FALSE);
  g.DrawText(x, y, 0.0, h, text);
}
