// The standard entries of the sketch context menus.
#include "CBaseData.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "PlavoxControl.h"
#include "sketch_menu.h"
#include "sketch_menu_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct Entry
{
  std::string text;
  long command;
  BOOL enabled;
  BOOL checked;
  bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Entry& e)
{
  return os << '"' << e.text << "\" " << e.command << ' ' << e.enabled << ' ' << e.checked;
}

std::vector<Entry> Entries(const std::vector<PlavoxMenuItem>& items)
{
  std::vector<Entry> out;
  for (const PlavoxMenuItem& m : items)
    out.push_back({m.text, m.command, m.enabled, m.checked});
  return out;
}

const unsigned kRoofSet = SKETCH_MENU_DIMENSIONS | SKETCH_MENU_FONT_SIZE | SKETCH_MENU_LOADS |
                          SKETCH_MENU_ADDITIONAL_LOADS | SKETCH_MENU_SUPPORTS | SKETCH_MENU_SKETCH_TO_REPORT |
                          SKETCH_MENU_REINFORCEMENT;
} // namespace

TEST(SketchMenus, TwoDimensionalMenusByTheirEntries)
{
  TableSketchOptions options(1, 0, 0); // 2D switches on, 3D off
  options.switches["bemassung2d"] = 0;
  options.switches["zlasten2d"] = 0;
  const Entry font[] = {{"Schriftgröße (100%)\\(+) erhöhen", 40, TRUE, FALSE},
                        {"Schriftgröße (100%)\\zurücksetzen", 50, TRUE, FALSE},
                        {"Schriftgröße (100%)\\(-) verringern", 60, TRUE, FALSE}};
  struct Case
  {
    unsigned entries;
    std::vector<Entry> expected;
  } cases[] = {
      {SKETCH_MENU_DIMENSIONS, {{"Bemaßung zeichnen", 30, TRUE, FALSE}}},
      {SKETCH_MENU_FONT_SIZE, {font[0], font[1], font[2]}},
      // Without the font size there is no separator, whatever follows.
      {SKETCH_MENU_DIMENSIONS | SKETCH_MENU_SUPPORTS,
       {{"Bemaßung zeichnen", 30, TRUE, FALSE}, {"Auflager einzeichnen", 140, TRUE, TRUE}}},
      {kRoofSet,
       {{"Bemaßung zeichnen", 30, TRUE, FALSE},
        font[0],
        font[1],
        font[2],
        {"-------", 2048, FALSE, FALSE},
        {"Lasten einzeichnen", 100, TRUE, TRUE},
        {"Zusatzlasten einzeichnen", 130, TRUE, FALSE},
        {"Auflager einzeichnen", 140, TRUE, TRUE},
        {"Skizze in Ausgabedokument übernehmen", 150, TRUE, TRUE},
        {"Querschnittsverstärkung einzeichnen", 170, TRUE, TRUE}}},
      {0, {}},
  };
  for (const Case& c : cases)
  {
    CPlavox2D control;
    CBaseData::AddSketchMenu2D(&control, &options, c.entries);
    EXPECT_EQ(Entries(control.Model().MenuItems()), c.expected) << c.entries;
  }
  CBaseData::AddSketchMenu2D(nullptr, &options, kRoofSet);  // nothing to add to
}

TEST(SketchMenus, ThreeDimensionalMenuStartsWithThePerspectiveAndTakesThe3DValues)
{
  TableSketchOptions options(1, 0, 0); // 2D switches on, 3D off
  options.switches["lasten3d"] = 1;
  options.scale2d = 0.8;
  options.scale3d = 1.5;
  CPlavox3D control;
  CBaseData::AddSketchMenu3D(&control, &options, SKETCH_MENU_FONT_SIZE | SKETCH_MENU_LOADS | SKETCH_MENU_SUPPORTS);
  const std::vector<Entry> expected = {{"Perspektive merken", 10, TRUE, FALSE},
                                       {"Perspektive wiederherstellen", 20, TRUE, FALSE},
                                       {"-------", 2048, FALSE, FALSE},
                                       {"Schriftgröße (150%)\\(+) erhöhen", 40, TRUE, FALSE},
                                       {"Schriftgröße (150%)\\zurücksetzen", 50, TRUE, FALSE},
                                       {"Schriftgröße (150%)\\(-) verringern", 60, TRUE, FALSE},
                                       {"-------", 2048, FALSE, FALSE},
                                       {"Lasten einzeichnen", 100, TRUE, TRUE},
                                       {"Auflager einzeichnen", 140, TRUE, FALSE}};
  EXPECT_EQ(Entries(control.Model().MenuItems()), expected);
  EXPECT_EQ(control.Model().Trace().front().rfind("AddMenuItem(36) ", 0), 0u);
  CBaseData::AddSketchMenu3D(nullptr, &options, kRoofSet);
}

TEST(SketchMenus, ResultDocumentMenuAddsTheGraphicsCheckedByTheirSwitches)
{
  TableSketchOptions options(1, 0, 0); // 2D switches on, 3D off
  options.switches["skizzeresult_bome"] = 1;
  options.switches["skizzeresult_auflast"] = 1;
  CPlavox2D control;
  CBaseData::AddGraphicsToDocMenu(&control, &options, SKETCH_MENU_DIMENSIONS, (1u << 19) - 1);
  const std::vector<PlavoxMenuItem>& items = control.Model().MenuItems();
  ASSERT_EQ(items.size(), 20u);
  EXPECT_EQ(items[0].command, 30);
  for (int i = 0; i < 19; ++i)
  {
    EXPECT_EQ(items[1 + i].command, 1030 + i);
    EXPECT_EQ(items[1 + i].checked, i == 1 || i == 18 ? TRUE : FALSE) << i;
  }
  EXPECT_EQ(items[1].text, "Geometriegrafik in Ergebnisdokument übernehmen");
  EXPECT_EQ(items[19].text, "Auflastgrafik in Ergebnisdokument übernehmen");
  CPlavox2D some;
  CBaseData::AddGraphicsToDocMenu(&some, &options, 0, (1u << 0) | (1u << 17));
  ASSERT_EQ(some.Model().MenuItems().size(), 2u);
  EXPECT_EQ(some.Model().MenuItems()[1].text, "Normalkraftgrafik in Ergebnisdokument übernehmen");
  CBaseData::AddGraphicsToDocMenu(nullptr, &options, SKETCH_MENU_DIMENSIONS, 1);
}
