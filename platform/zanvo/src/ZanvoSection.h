// A section object of the cross-section library: a rolled shape or a set of wall lines, placed
// by an offset, and its values computed on demand.
#pragma once

#include <zanvo.h>

#include <memory>
#include <vector>

namespace zanvo {

struct SectionLine
{
  ZANVOdefWLine line{};
  int group = -1;
  ZANVOdefWLineParam param{};
};

// What a project of a catalogue stores: the section's definition.
struct SectionData
{
  int type = 0;
  int shape = ZANVO_SHAPE_NONE;
  ZANVOdefCalcParams block1{};   // shape dimensions, mm
  ZANVOdefCalcParams block2{};
  double offsetY = 0.0, offsetZ = 0.0;   // where the shape's own origin lies, cm
  std::vector<SectionLine> lines;        // the definition when there is no shape
};

struct SectionResults
{
  ZANVOdefGqs gqs{};
  ZANVOdefSqs sqs{};
  bool hasShape = false;
  ZANVOdefPlastic plastic{};
  std::vector<ZANVOdefDrawPt> points;
  std::vector<ZANVOdefTqs> tqs;                 // [0] the whole section, then the parts
  std::vector<std::vector<ZANVOdefTqe>> tqe;    // per entry of tqs
  int parts = 0;
};

class Section
{
public:
  const SectionData& Data() const { return m_data; }
  void SetData(const SectionData& data);

  void Init(int type);
  // False (nothing changed) for an unknown shape or dimensions that make no section.
  bool SetShape(int shape, const ZANVOdefCalcParams* block1, const ZANVOdefCalcParams* block2);
  int AddLine(const ZANVOdefWLine& line);
  bool SetGroup(int first, int last, int group);
  bool SetParam(int line, const ZANVOdefWLineParam& param);
  void Move(double dy, double dz);

  // The wall lines as callers see them: the midlines of a rolled shape, or the own lines.
  std::vector<SectionLine> Lines() const;

  // The values, computed when the definition changed since; null when the section has none.
  const SectionResults* Values();

private:
  SectionData m_data;
  bool m_dirty = true;
  std::unique_ptr<SectionResults> m_results;
};

// Validates a section definition read from a file (a known shape with dimensions that make a
// section, finite numbers).
bool IsValidSectionData(const SectionData& data);

} // namespace zanvo
