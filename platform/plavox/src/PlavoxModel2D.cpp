// The 2D graphics control: display list, style, object ids, local system and extents.
#include "PlavoxControl.h"
#include "PlavoxRender.h"

#include "winapi_layer.h"
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>

// The names are string literals: the caller may keep the pointer and must not free it. An id
// without a case gives "Dispatch".
const char* CPlavoxModel2D::DispatchName(long dispid) const
{
  switch (dispid)
  {
  case kP2Clear: return "Clear";
  case kP2SetViewOption: return "SetViewOption";
  case kP2DrawLine: return "DrawLine";
  case kP2DrawPolygon: return "DrawPolygon";
  case kP2DrawRectangle: return "DrawRectangle";
  case kP2DrawText: return "DrawText";
  case kP2DrawLeaderText: return "DrawLeaderText";
  case kP2DrawDimension: return "DrawDimension";
  case kP2Refresh: return "Refresh";
  case kP2Move: return "Move";
  case kP2SetObjectId: return "SetObjectId";
  case kP2DrawArrow: return "DrawArrow";
  case kP2DrawLineLoad: return "DrawLineLoad";
  case kP2DrawArc: return "DrawArc";
  case kP2SetOption28: return "SetOption28";
  case kP2DrawCircle: return "DrawCircle";
  case kP2ShowInfoText: return "ShowInfoText";
  case kP2GetTextWidth: return "GetTextWidth";
  case kP2SetViewWindow: return "SetViewWindow";
  case kP2SetStyle: return "SetStyle";
  case kP2AddMenuItem: return "AddMenuItem";
  case kP2RecolourObject: return "RecolourObject";
  case kP2SaveEmf: return "SaveEmf";
  case kP2SetLocalSystem: return "SetLocalSystem";
  case kP2DrawScaledArrow: return "DrawScaledArrow";
  case kP2DrawSupportSymbol: return "DrawSupportSymbol";
  case kP2GetExtents: return "GetExtents";
  case kP2UpdateExtents: return "UpdateExtents";
  default: return "Dispatch";
  }
}

// Width in the unit of height. The hit test, the extents and the control's GetTextWidth share it,
// so their text boxes agree. A sum of 600 table units at height 5 gives 600 * 5 / 1000 = 3; the
// sign of height does not matter.
double CPlavoxModel2D::TextWidth(double height, const std::string& text)
{
  if (text.empty() || !std::isfinite(height))
    return 0.0;
  // The table gives whole units of a 1000-unit em, so a 1000-pixel font measures exactly.
  LOGFONTA font{};
  // A negative lfHeight asks for the em height, a positive one for the cell height, which would
  // not fit the division by 1000 below.
  font.lfHeight = -1000;
  std::strcpy(font.lfFaceName, "Arial");
  const int units = FontTableTextWidth(font, text.c_str(), static_cast<int>(text.size()));
  return units * std::fabs(height) / 1000.0;
}

// m_local holds the origin (0, 1), the x axis (2, 3) and the y axis (4, 5). With {10, 20, 0, 1,
// -1, 0} the point (3, 4) becomes (10 - 4, 20 + 3) = (6, 23).
PlavoxPoint CPlavoxModel2D::ToGlobal(double x, double y) const
{
  return {m_local[0] + x * m_local[2] + y * m_local[4], m_local[1] + x * m_local[3] + y * m_local[5]};
}

// Like ToGlobal but without the origin: moving the local system must not change an offset or a
// direction.
PlavoxPoint CPlavoxModel2D::DirToGlobal(double dx, double dy) const
{
  return {dx * m_local[2] + dy * m_local[4], dx * m_local[3] + dy * m_local[5]};
}

// Scales by the length of the local x axis alone: with the axis (3, 4) a length of 2 becomes 10.
// The sign is kept.
double CPlavoxModel2D::LengthToGlobal(double length) const
{
  return length * std::hypot(m_local[2], m_local[3]);
}

// The box as UpdateExtents last took it over, not what has been drawn since; AllExtents gives the
// running one. The result is false while no box has been taken over since Clear.
bool CPlavoxModel2D::Extents(double& x1, double& y1, double& x2, double& y2) const
{
  x1 = m_ext[0];
  y1 = m_ext[1];
  x2 = m_ext[2];
  y2 = m_ext[3];
  return m_haveExt;
}

// The running box, which Add grows with each item.
bool CPlavoxModel2D::AllExtents(double& x1, double& y1, double& x2, double& y2) const
{
  x1 = m_live[0];
  y1 = m_live[1];
  x2 = m_live[2];
  y2 = m_live[3];
  return m_haveLive;
}

namespace
{
// Grows the box live (x1, y1, x2, y2; have: it holds a point) by what an item is drawn as: its
// shapes' points and its texts' boxes at their own places and at those the extents take in.
void GrowByItem(const PlavoxItem2D& item, const PlavoxTextRange& texts, bool& have, double live[4])
{
  // An info text does not count towards the extents.
  if (item.type == PlavoxItem2D::kInfoText)
    return;
  // The first point sets both corners. Starting from the zeros in live would pull the origin into
  // every box.
  auto grow = [&](double x, double y) {
    if (!have)
    {
      live[0] = live[2] = x;
      live[1] = live[3] = y;
      have = true;
      return;
    }
    live[0] = std::min(live[0], x);
    live[1] = std::min(live[1], y);
    live[2] = std::max(live[2], x);
    live[3] = std::max(live[3], y);
  };
  for (const PlavoxShape2D& s : PlavoxExpandItem2D(item, texts))
  {
    for (const PlavoxPoint& p : s.points)
      grow(p.x, p.y);
    if (s.isText)
    {
      const double w = CPlavoxModel2D::TextWidth(s.height, s.text);
      const double a = s.angle * 0.017453292519943295;
      const double c = std::cos(a), sn = std::sin(a);
      // The corners are turned about the baseline start, y up. Width 10 and height 5 at 90 degrees
      // from (0, 0) give (0, 0), (0, 10), (-5, 10) and (-5, 0).
      const double corners[4][2] = {{0, 0}, {w, 0}, {w, s.height}, {0, s.height}};
      // Round 0 is the text's own place; the next rounds take the first placesInExtents
      // alternative places, capped at those that exist.
      for (std::size_t i = 0; i <= std::min(s.placesInExtents, s.places.size()); ++i)
      {
        const PlavoxPoint at = i == 0 ? s.at : s.places[i - 1];
        for (const auto& k : corners)
          grow(at.x + k[0] * c - k[1] * sn, at.y + k[0] * sn + k[1] * c);
      }
    }
  }
}
} // namespace

// Measures the whole list anew, because texts changes which places count; the running box, grown
// with a default range, stays untouched. With nothing to measure it returns false and zeros.
bool CPlavoxModel2D::ExtentsWith(const PlavoxTextRange& texts, double& x1, double& y1, double& x2, double& y2) const
{
  bool have = false;
  double box[4] = {0, 0, 0, 0};
  for (const PlavoxItem2D& item : m_items)
    GrowByItem(item, texts, have, box);
  x1 = box[0];
  y1 = box[1];
  x2 = box[2];
  y2 = box[3];
  return have;
}

// The item is stamped with the style and object id in force now, so later SetStyle or SetObjectId
// calls do not reach it. The box must grow before the move, which leaves item without its
// contents.
void CPlavoxModel2D::Add(PlavoxItem2D item)
{
  item.style = m_style;
  item.objectId = m_objectId;
  item.objectKind = m_objectKind;
  GrowByItem(item, PlavoxTextRange{}, m_haveLive, m_live);
  m_items.push_back(std::move(item));
}

// Drawing calls read their arguments, map them through the local system and hand the item to Add,
// so the list holds global coordinates. Where AllFinite guards a call, a failed check drops it
// whole, before any state changes. Most calls return 0; GetTextWidth gives a width and SaveEmf 1
// on success.
double CPlavoxModel2D::Dispatch(long dispid, const PlavoxArgs& a)
{
  const char* source = "Plavox2D";
  auto numbers = [&a](std::size_t from, std::size_t count) {
    std::vector<double> v;
    for (std::size_t i = from; i < from + count; ++i)
      v.push_back(a.GetDouble(i));
    return v;
  };
  PlavoxItem2D item;
  switch (dispid)
  {
  case kP2Clear:
    // The menu goes with the drawing: a sketch that redraws adds its entries again.
    m_items.clear();
    m_menu.clear();
    // Both boxes go with the items they measured. The style, local system, view window and view
    // option survive a Clear.
    m_haveLive = m_haveExt = false;
    std::fill(std::begin(m_live), std::end(m_live), 0.0);
    std::fill(std::begin(m_ext), std::end(m_ext), 0.0);
    m_objectId = m_objectKind = 0;
    return 0;
  case kP2SetViewOption: m_viewOption = a.GetLong(0) ? TRUE : FALSE; return 0;
  case kP2DrawLine:
  case kP2DrawRectangle:
  {
    const std::vector<double> v = numbers(0, 4);
    if (!AllFinite(source, dispid, v))
      return 0;
    // A rectangle is kept as four corners, each mapped on its own, so it turns or skews with the
    // local system; two opposite corners would lose that.
    item.type = dispid == kP2DrawLine ? PlavoxItem2D::kLine : PlavoxItem2D::kRectangle;
    if (dispid == kP2DrawLine)
      item.points = {ToGlobal(v[0], v[1]), ToGlobal(v[2], v[3])};
    else
      item.points = {ToGlobal(v[0], v[1]), ToGlobal(v[2], v[1]), ToGlobal(v[2], v[3]), ToGlobal(v[0], v[3])};
    Add(std::move(item));
    return 0;
  }
  case kP2DrawPolygon:
  {
    const std::vector<double>& xs = a.GetValues(1);
    const std::vector<double>& ys = a.GetValues(2);
    // The count is held to the shorter array: 5 asked with 4 x and 3 y values gives 3. Raising a
    // negative count to 0 comes before the conversion to an unsigned type, where it would turn
    // huge.
    const std::size_t n = std::min<std::size_t>(std::max(0L, a.GetLong(0)), std::min(xs.size(), ys.size()));
    std::vector<double> all(xs.begin(), xs.begin() + n);
    all.insert(all.end(), ys.begin(), ys.begin() + n);
    if (!AllFinite(source, dispid, all))
      return 0;
    item.type = PlavoxItem2D::kPolygon;
    for (std::size_t i = 0; i < n; ++i)
      item.points.push_back(ToGlobal(xs[i], ys[i]));
    Add(std::move(item));
    return 0;
  }
  case kP2DrawText:
  {
    const std::vector<double> v = numbers(0, 4);
    if (!AllFinite(source, dispid, v))
      return 0;
    item.type = PlavoxItem2D::kText;
    item.points = {ToGlobal(v[0], v[1])};
    // The angle is stored as given; the height is scaled by the local system.
    item.numbers = {v[2], LengthToGlobal(v[3])};
    item.text = a.GetText(4);
    Add(std::move(item));
    return 0;
  }
  case kP2DrawLeaderText:
  {
    const std::vector<double> v = numbers(0, 6);
    if (!AllFinite(source, dispid, v))
      return 0;
    item.type = PlavoxItem2D::kLeaderText;
    item.points = {ToGlobal(v[0], v[1]), ToGlobal(v[2], v[3])};
    item.numbers = {v[4], LengthToGlobal(v[5])};
    item.text = a.GetText(6);
    Add(std::move(item));
    return 0;
  }
  case kP2DrawDimension:
  {
    const std::vector<double> v = numbers(0, 8);
    if (!AllFinite(source, dispid, v))
      return 0;
    item.type = PlavoxItem2D::kDimension;
    // An offset, not a point, so the origin must stay out of it.
    const PlavoxPoint o = DirToGlobal(v[4], v[5]);
    item.points = {ToGlobal(v[0], v[1]), ToGlobal(v[2], v[3])};
    // The order is fixed for whoever reads the item: offset, two scaled lengths, then arguments 9
    // to 11 unscaled. Argument 8, between them, is the text.
    item.numbers = {o.x, o.y, LengthToGlobal(v[6]), LengthToGlobal(v[7]), a.GetDouble(9), a.GetDouble(10),
                    a.GetDouble(11)};
    item.text = a.GetText(8);
    Add(std::move(item));
    return 0;
  }
  case kP2Refresh: return 0;
  // The placement of the window (left, top, width, height): the pictures follow its size.
  case kP2Move: SetClientSize(static_cast<int>(a.GetLong(2)), static_cast<int>(a.GetLong(3))); return 0;
  case kP2SetObjectId:
    // Holds for the items added from here on, until the next call or Clear.
    m_objectId = a.GetLong(0);
    m_objectKind = a.GetLong(1);
    return 0;
  case kP2DrawArrow:
  case kP2DrawScaledArrow:
  {
    const std::vector<double> v = numbers(0, 5);
    if (!AllFinite(source, dispid, v))
      return 0;
    item.type = dispid == kP2DrawArrow ? PlavoxItem2D::kArrow : PlavoxItem2D::kScaledArrow;
    // The direction follows the local axes, while the size in argument 4 is scaled as a length.
    const PlavoxPoint d = DirToGlobal(v[2], v[3]);
    item.points = {ToGlobal(v[0], v[1])};
    item.numbers = {d.x, d.y, LengthToGlobal(v[4])};
    item.text = a.GetText(5);
    Add(std::move(item));
    return 0;
  }
  case kP2DrawLineLoad:
  {
    const std::vector<double> v = numbers(0, 8);
    if (!AllFinite(source, dispid, v))
      return 0;
    item.type = PlavoxItem2D::kLineLoad;
    const PlavoxPoint d = DirToGlobal(v[4], v[5]);
    item.points = {ToGlobal(v[0], v[1]), ToGlobal(v[2], v[3])};
    // The direction comes first, then the two lengths in the local system's scale; the two texts
    // follow as arguments 8 and 9.
    item.numbers = {d.x, d.y, LengthToGlobal(v[6]), LengthToGlobal(v[7])};
    item.text = a.GetText(8);
    item.text2 = a.GetText(9);
    Add(std::move(item));
    return 0;
  }
  case kP2DrawArc:
  {
    const std::vector<double> v = numbers(0, 6);
    if (!AllFinite(source, dispid, v))
      return 0;
    item.type = PlavoxItem2D::kArc;
    // Storing three mapped points needs no radius or angles to be converted for the local system.
    item.points = {ToGlobal(v[0], v[1]), ToGlobal(v[2], v[3]), ToGlobal(v[4], v[5])};
    Add(std::move(item));
    return 0;
  }
  case kP2DrawCircle:
  {
    const std::vector<double> v = numbers(0, 3);
    if (!AllFinite(source, dispid, v))
      return 0;
    item.type = PlavoxItem2D::kCircle;
    item.points = {ToGlobal(v[0], v[1])};
    // A negative radius draws the same circle: -2 with a local x axis of length 3 is stored as 6.
    item.numbers = {std::fabs(LengthToGlobal(v[2]))};
    Add(std::move(item));
    return 0;
  }
  case kP2ShowInfoText:
    item.type = PlavoxItem2D::kInfoText;
    item.text = a.GetText(0);
    // These two numbers do not pass through the local system.
    item.numbers = {static_cast<double>(a.GetLong(1)), static_cast<double>(a.GetLong(2))};
    Add(std::move(item));
    return 0;
  case kP2GetTextWidth: return TextWidth(a.GetDouble(0), a.GetText(1));
  case kP2SetViewWindow:
    // Here a value that is not finite becomes 0 on its own and the other three still count, unlike
    // the calls that are dropped whole.
    for (int i = 0; i < 4; ++i)
      m_view[i] = std::isfinite(a.GetDouble(i)) ? a.GetDouble(i) : 0.0;
    return 0;
  case kP2SetStyle:
    m_style.colour = static_cast<COLORREF>(a.GetLong(0));
    m_style.kind = a.GetLong(1);
    m_style.width = a.GetLong(2);
    m_style.flag = a.GetLong(3) ? TRUE : FALSE;
    return 0;
  case kP2AddMenuItem:
    // Entries gather in call order until Clear; one with a negative command shows as a separator.
    m_menu.push_back({a.GetText(0), a.GetLong(1), a.GetLong(2) ? TRUE : FALSE, a.GetLong(3) ? TRUE : FALSE});
    return 0;
  case kP2RecolourObject:
    // Changes the colour of items already in the list; the current style, and so later items, keep
    // theirs. Id 0 is left out, or every item without an object would be recoloured.
    for (PlavoxItem2D& it : m_items)
      if (it.objectId == a.GetLong(0) && it.objectId != 0)
        it.style.colour = static_cast<COLORREF>(a.GetLong(1));
    return 0;
  case kP2SaveEmf:
  {
    const std::string path = a.GetText(0);
    // Without a path the scene is not built and the result is 0, the same as for a failed write.
    if (path.empty())
      return 0;
    return PlavoxWriteEmf(PlavoxBuildScene2D(*this), path) ? 1 : 0;
  }
  case kP2SetLocalSystem:
  {
    const std::vector<double> v = numbers(0, 6);
    if (!AllFinite(source, dispid, v))
      return 0;
    // All six values are replaced together or not at all. Items already in the list do not move,
    // since they hold global coordinates.
    std::copy(v.begin(), v.end(), m_local);
    return 0;
  }
  case kP2DrawSupportSymbol:
  {
    const std::vector<double> v = numbers(0, 7);
    if (!AllFinite(source, dispid, v))
      return 0;
    item.type = PlavoxItem2D::kSupport;
    const PlavoxPoint d = DirToGlobal(v[2], v[3]);
    item.points = {ToGlobal(v[0], v[1])};
    // The direction is mapped, the last three arguments are stored as given.
    item.numbers = {d.x, d.y, v[4], v[5], v[6]};
    Add(std::move(item));
    return 0;
  }
  case kP2GetExtents:
    // Writes to arguments passed as an output double with a target and skips others, so a caller
    // may ask for fewer than four values. They come from the box of the last UpdateExtents.
    for (std::size_t i = 0; i < 4; ++i)
      if (i < a.Count() && a.At(i).kind == PlavoxArg::kOutDouble && a.At(i).outDouble)
        *a.At(i).outDouble = m_ext[i];
    return 0;
  case kP2UpdateExtents:
    // Takes over the running box for GetExtents: what is drawn afterwards does not show there
    // until the next call. With nothing measured yet, the earlier box stays.
    if (m_haveLive)
    {
      std::copy(std::begin(m_live), std::end(m_live), m_ext);
      m_haveExt = true;
    }
    return 0;
  default: return 0;
  }
}
