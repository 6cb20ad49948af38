// Test form of the ridge detail: an own H8 position with one ridge ("First_0": both rafters and
// the plates present, all sizes and pitches 0, no board) and a roof connection point, drawn or
// only read, with queries over the ridge's recorded calls.
#pragma once

#include "RidgeGeometry.h"
#include "connection_drawing_test_support.h"

#include <string>

// An own ridge: "AnzFirst" 1, "IFi" 0, norm 2 with the German annex.
struct OwnRidge
{
  SketchDocument doc{"TIRSK", "H8"};
  SketchControls controls;
  static constexpr const char* kIn = "input/First_0";
  static constexpr const char* kCase = "result/First_0/LF_0";

  OwnRidge()
  {
    doc.Int("input", "AnzFirst", 1).Int("input", "IFi", 0);
    for (const char* m : {"Sparren_links", "Sparren_rechts", "Firstlasche"})
      doc.Int(Path(m), "Exist", 1);
  }
  static std::string Path(const char* member) { return std::string(kIn) + "/" + member; }
  // The plate group "GruppeFi" of the ridge.
  const SketchDocument& Group(const char* key, int v) const
  {
    return doc.Int(std::string(kIn) + "/GruppeFi", "Version", 1).Int(std::string(kIn) + "/GruppeFi", key, v);
  }
  const SketchDocument& GroupValue(const char* key, double v) const
  {
    return doc.Double(std::string(kIn) + "/GruppeFi", key, v);
  }
  void Check(bool b) const { doc.Int("input/anschluss", "Nachweis", b ? 1 : 0); }
  // A ridge purlin in place of the plates.
  void Purlin() const
  {
    doc.Int(Path("Firstlasche"), "Exist", 0).Int(Path("Firstpfette"), "Exist", 1);
  }

  // The ridge read into a drawing context, as the picture reads it.
  RidgeGeometry Read(CConnectionDraw& draw, BYTE f3, long nLoadCase = 0, long nCode = 1)
  {
    controls.Attach(draw, true, false);
    draw.PrepareConnection(doc.Input(), doc.Input(), doc.Result(), nLoadCase, nCode);
    return draw.ReadRidgeDetail(draw.FindRoofDetailElements(nLoadCase, nCode), f3);
  }
  // The whole picture through the connection entry.
  void Draw(BYTE f1, BYTE f2, BYTE f3, long nCode = 1, long nLoadCase = 0, bool with3D = true)
  {
    controls.Clear();
    CConnectionDraw draw;
    controls.Attach(draw, true, with3D);
    draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), nLoadCase, f1, f2, f3, nCode, 0);
  }
};

// The calls of a kind, in order.
inline RecordedCalls OfKind(const RecordedCalls& calls, long id)
{
  RecordedCalls out;
  for (const RecordedCall& c : calls)
    if (c.id == id)
      out.push_back(c);
  return out;
}

// The calls from the first one with the id and the leading numbers on (empty without one).
inline RecordedCalls From(const RecordedCalls& calls, long id, std::initializer_list<double> lead)
{
  const std::vector<double> want(lead);
  for (std::size_t i = 0; i < calls.size(); ++i)
    if (calls[i].id == id && calls[i].numbers.size() >= want.size() &&
        std::equal(want.begin(), want.end(), calls[i].numbers.begin()))
      return RecordedCalls(calls.begin() + static_cast<std::ptrdiff_t>(i), calls.end());
  return {};
}
