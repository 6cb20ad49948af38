// The run over a position's take-overs: numbering, the actions they create and re-create, the
// take-overs that cannot be recalculated, the developer logs.
#include "CLUData.h"

#include "takeover_test_support.h"

#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A timber beam with support "A" (its values times f): permanent 5 kN, snow 0 ... 4 kN, wind a -1 ... 2 kN in z;
// extreme values g 5, max 11, min 4, max-g 6, min-g -1.
void WriteBeam(const char* name, double f = 1.0)
{
  SourceDoc src("STAB", "H");
  src.Act({1, 0, 0, 0, "1: Eigengewicht"})
      .Act({3, 1, 7, 0, "3: Schnee"})
      .Act({4, 1, 6, 2, "4: Wind a"})
      .Act({5, 1, 6, 2, "5: Wind b"});
  const int z = src.Folder(src.Folder(0, "A"), "z-z");
  src.Reaction(z, "1: Eigengewicht", "Az", f * 5.0, f * 5.0);
  src.Reaction(z, "3: Schnee", "Az", f * 4.0, f * 0.0);
  src.Reaction(z, "4: Wind a", "Az", f * 2.0, f * -1.0);
  const int ext = src.Folder(z, "Extremal");
  SourceDoc::Value(ext, "Az (g)", f * 5.0, "kN");
  SourceDoc::Value(ext, "max Az", f * 11.0, "kN");
  SourceDoc::Value(ext, "min Az", f * 4.0, "kN");
  SourceDoc::Value(ext, "Az (max-g)", f * 6.0, "kN");
  SourceDoc::Value(ext, "Az (min-g)", f * -1.0, "kN");
  src.Save(name);
}

CLUDataObj TakeOver(const char* position, int nMode, bool bActive = true)
{
  CLUDataObj o;
  o.m_strPosition = position;
  o.m_strAuflager = "A";
  o.m_iEinwModus = nMode;
  o.m_bAktiv = bActive;
  return o;
}

struct ActionRow
{
  int einw, indexLuda, group, alt;
  std::string title;
  bool operator==(const ActionRow&) const = default;
};

void PrintTo(const ActionRow& a, std::ostream* out)
{
  *out << a.einw << " (take-over " << a.indexLuda << ", group " << a.group << ", alt " << a.alt << ") " << a.title;
}

std::vector<ActionRow> Actions(const TakeOverPos& pos)
{
  std::vector<ActionRow> rows;
  for (int i = 0; i < pos.m_LKData.m_arrEinw.GetSize(); ++i) {
    const CLKData::LK_EinwType& a = pos.m_LKData.m_arrEinw[i];
    rows.push_back({a.einw, a.indexLuda, a.indexGruppeHHHH, a.alternativgruppe, std::string(a.title)});
  }
  return rows;
}

std::vector<std::pair<int, double>> Loads(const CLUDataObj& o)
{
  std::vector<std::pair<int, double>> loads;
  for (int i = 0; i < o.m_load.GetSize(); ++i)
    loads.emplace_back(o.m_load[i].lc, o.m_load[i].val2.GetValue());
  return loads;
}

// Every load names an action the take-over created.
void ExpectLoadsOnOwnActions(const TakeOverPos& pos, const CLUDataObj& o)
{
  for (int i = 0; i < o.m_load.GetSize(); ++i) {
    const CLKData::LK_EinwType* a = pos.Action(o.m_load[i].lc);
    ASSERT_TRUE(a) << "load " << i << " on action " << o.m_load[i].lc;
    EXPECT_EQ(a->indexLuda, o.m_nIndex);
  }
}

TEST(TakeOverRun, TakeOversAreNumberedInListOrder)
{
  ProjectFolder dir;
  WriteBeam("quelle.vkx");
  TakeOverPos pos;
  CLUDataObj inactive = TakeOver("quelle", 0, false);
  CLoad kept;
  kept.lc = 7;
  inactive.m_load.Add(kept);
  pos.m_LUData.Add(inactive);
  pos.m_LUData.Add(TakeOver("quelle", 0));
  pos.m_LUData.SetOwner(&pos);
  EXPECT_EQ(pos.m_LUData.CalcAll(), 0);
  const CLUDataObj& second = pos.m_LUData[1];
  EXPECT_EQ(second.m_nIndex, 2);
  EXPECT_EQ(second.m_strProgModul, "stabh");
  // mode 0: the permanent part 5 kN on action 1, the variable part (max-g) 6 kN on action 2
  EXPECT_EQ(Loads(second), (std::vector<std::pair<int, double>>{{1, 5.0}, {2, 6.0}}));
  ASSERT_EQ(pos.m_LKData.m_arrEinw.GetSize(), 2);
  for (const ActionRow& a : Actions(pos))
    EXPECT_EQ(a.indexLuda, 2);
  EXPECT_EQ(pos.m_LUData[0].m_load.GetSize(), 1);  // the inactive one is left as it is
  EXPECT_EQ(pos.m_LUData[0].m_load[0].lc, 7);
}

TEST(TakeOverRun, ReadingAgainGivesTheSameActions)
{
  ProjectFolder dir;
  WriteBeam("quelle.vkx");
  TakeOverPos pos;
  CLKData::LK_EinwType own;  // an action of the position itself
  own.einw = 1;
  own.indexGruppeHHHH = 0;
  own.title = "eigene";
  pos.m_LKData.m_arrEinw.Add(own);
  CLUDataObj o = TakeOver("quelle", 2);
  o.Faktor = 2.0;
  pos.m_LUData.Add(o);
  pos.m_LUData.SetOwner(&pos);
  pos.m_LUData.CalcAll();
  pos.WriteData(pos.m_hDoc);
  const std::vector<ActionRow> first = Actions(pos);  // with the titles as written
  const auto loads = Loads(pos.m_LUData[0]);
  // The own permanent action takes the permanent load; snow 4 kN and wind 2 / -1 kN get
  // actions of their own; every value doubled by the factor 2.
  ASSERT_EQ(loads.size(), 4u);
  EXPECT_EQ(loads[0], std::make_pair(1, 10.0));
  EXPECT_EQ(loads[1].second, 8.0);
  EXPECT_EQ(loads[2].second, 4.0);
  EXPECT_EQ(loads[3].second, -2.0);
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(pos.Action(loads[static_cast<size_t>(i)].first)->indexLuda, 1) << i;
  EXPECT_EQ(pos.Action(1)->indexLuda, 0);

  pos.ReadData(pos.m_hDoc);
  pos.WriteData(pos.m_hDoc);
  EXPECT_EQ(Actions(pos), first);
  ASSERT_EQ(pos.m_LUData.GetCount(), 1);
  EXPECT_EQ(Loads(pos.m_LUData[0]), loads);
}

TEST(TakeOverRun, AlternativeGroupsOfOneActionAreDissolved)
{
  ProjectFolder dir;
  WriteBeam("quelle.vkx");
  TakeOverPos pos;
  for (const auto& [n, alt] : {std::pair{1, 4}, std::pair{2, 4}, std::pair{3, 6}}) {
    CLKData::LK_EinwType a;
    a.einw = n;
    a.indexGruppeHHHH = 1;
    a.alternativgruppe = alt;
    pos.m_LKData.m_arrEinw.Add(a);
  }
  // mode 1: wind a alone has a value in the source's alternative group 2, so the group's only
  // component is z and it ends with one action
  pos.m_LUData.Add(TakeOver("quelle", 1));
  pos.m_LUData.SetOwner(&pos);
  pos.m_LUData.CalcAll();
  EXPECT_EQ(pos.Action(1)->alternativgruppe, 4);
  EXPECT_EQ(pos.Action(2)->alternativgruppe, 4);
  EXPECT_EQ(pos.Action(3)->alternativgruppe, 0);
  const CLUDataObj& o = pos.m_LUData[0];
  const int wind = o.GetMappedAction(4, 0);
  ASSERT_GT(wind, 0);
  EXPECT_EQ(pos.Action(wind)->alternativgruppe, 0);
  EXPECT_EQ(o.GetMappedAction(5, 0), -1);
}

TEST(TakeOverRun, SourceWithoutActionsChangesNothing)
{
  ProjectFolder dir;
  SourceDoc empty("STAB", "H");
  SourceDoc::Value(empty.Folder(empty.Folder(0, "A"), "z-z"), "max Az", 3.0, "kN");
  empty.Save("leer.vkx");
  TakeOverPos pos;
  CLKData::LK_EinwType made;
  made.einw = 1;
  made.indexLuda = 1;
  pos.m_LKData.m_arrEinw.Add(made);
  CLUDataObj o = TakeOver("leer", 1);
  CLoad l;
  l.lc = 1;
  l.val2.SetValue(2.0);
  o.m_load.Add(l);
  pos.m_LUData.Add(o);
  pos.m_LUData.SetOwner(&pos);
  ClearMessageLog();
  pos.m_LUData.CalcAll();
  bool bMessage = false;
  for (const std::string& line : GetMessageLogLines())
    bMessage = bMessage || line.find("LUData: Lasten von Pos. leer können nicht übernommen werden, da in Pos. leer "
                                     "keine Einwirkungen definiert sind") != std::string::npos;
  EXPECT_TRUE(bMessage);
  EXPECT_EQ(Loads(pos.m_LUData[0]), (std::vector<std::pair<int, double>>{{1, 2.0}}));
  ASSERT_EQ(pos.m_LKData.m_arrEinw.GetSize(), 1);
  EXPECT_EQ(pos.Action(1)->indexLuda, 1);
}

TEST(TakeOverRun, MissingSourceKeepsLoadsAndActions)
{
  // the first take-over's source is removed; the second, when present, takes the numbers
  // that fall free first
  for (bool bSecond : {false, true}) {
    ProjectFolder dir;
    WriteBeam("quelle.vkx");
    WriteBeam("andere.vkx");
    TakeOverPos pos;
    pos.m_LUData.Add(TakeOver("quelle", 2));
    pos.m_LUData.SetOwner(&pos);
    pos.m_LUData.CalcAll();
    if (bSecond)
      pos.m_LUData.Add(TakeOver("andere", 2));
    pos.WriteData(pos.m_hDoc);  // the actions' titles as written
    const std::vector<ActionRow> before = Actions(pos);
    const auto loads = Loads(pos.m_LUData[0]);
    ASSERT_EQ(before.size(), 4u);
    fs::remove("quelle.vkx");
    ClearMessageLog();
    pos.ReadData(pos.m_hDoc);
    ASSERT_EQ(pos.m_LUData.GetCount(), bSecond ? 2 : 1);
    const CLUDataObj& o = pos.m_LUData[0];
    ASSERT_EQ(o.m_load.GetSize(), static_cast<int>(loads.size()));
    ExpectLoadsOnOwnActions(pos, o);
    bool bMessage = false;
    for (const std::string& line : GetMessageLogLines())
      bMessage = bMessage || line.find("LUData: Pos. quelle nicht gelesen, Lasten unverändert übernommen") !=
                                 std::string::npos;
    EXPECT_TRUE(bMessage);
    if (!bSecond) {
      EXPECT_EQ(Actions(pos), before);
      EXPECT_EQ(Loads(o), loads);
      continue;
    }
    // the second took 1 ... 4; the first's come back as 5 ... 8 with their loads
    ASSERT_EQ(pos.m_LKData.m_arrEinw.GetSize(), 8);
    ExpectLoadsOnOwnActions(pos, pos.m_LUData[1]);
    for (int i = 0; i < o.m_load.GetSize(); ++i) {
      EXPECT_EQ(o.m_load[i].lc, loads[static_cast<size_t>(i)].first + 4);
      EXPECT_EQ(o.m_load[i].val2.GetValue(), loads[static_cast<size_t>(i)].second);
      EXPECT_EQ(std::string(pos.Action(o.m_load[i].lc)->title),
                before[static_cast<size_t>(loads[static_cast<size_t>(i)].first - 1)].title);
    }
  }
}

// A source whose reactions are no numbers gives nothing to take over: the loads and actions of
// the last take-over stay, and a warning says so.
TEST(TakeOverRun, ReactionsThatAreNoNumbersKeepTheLoadsWithAWarning)
{
  ProjectFolder dir;
  WriteBeam("quelle.vkx");
  TakeOverPos pos;
  pos.m_LUData.Add(TakeOver("quelle", 2));
  pos.m_LUData.SetOwner(&pos);
  pos.m_LUData.CalcAll();
  pos.WriteData(pos.m_hDoc);
  const std::vector<ActionRow> before = Actions(pos);
  const auto loads = Loads(pos.m_LUData[0]);
  ASSERT_FALSE(loads.empty());
  WriteBeam("quelle.vkx", std::nan(""));
  MessageBoxRecorder boxes;
  pos.ReadData(pos.m_hDoc);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Lastübernahme von Pos. quelle, Auflager A: die Auflagerkräfte "
                                                    "sind keine Zahl; die Lasten bleiben unverändert."});
  EXPECT_EQ(Actions(pos), before);
  EXPECT_EQ(Loads(pos.m_LUData[0]), loads);
}

TEST(TakeOverRun, DeveloperLogs)
{
  for (bool bDeveloper : {true, false}) {
    ProjectFolder dir;
    ScopedEnv env("OSTRELUSER", bDeveloper ? "developer" : nullptr);
    WriteBeam("quelle.vkx");
    TakeOverPos pos;
    pos.m_LUData.Add(TakeOver("quelle", 1));
    pos.m_LUData.SetOwner(&pos);
    pos.m_LUData.CalcAll();
    for (const char* name : {"LuData_1.log", "Lasten.log", "LastenGetrenntt.log"})
      EXPECT_EQ(fs::exists(name), bDeveloper) << name;
    if (!bDeveloper)
      continue;
    const std::string log = dir.Read("LuData_1.log");
    EXPECT_EQ(log.rfind("Calc() Anfang\n\nPosName=quelle,  AuflName=A\n", 0), 0u);
    EXPECT_NE(log.find("Calc() Ende"), std::string::npos);
    EXPECT_NE(log.find("ProgModusl=stabh,  ProgModulDest=dozah3"), std::string::npos);
    EXPECT_NE(log.find("Einw= 1, Typ=10, Richtung=2"), std::string::npos);
    EXPECT_NE(log.find(std::string(95, '#') + "\n" + std::string(95, '#')), std::string::npos);
    EXPECT_NE(dir.Read("LastenGetrenntt.log").find("Amax=    2.00, Amin=   -1.00"), std::string::npos);
  }
}

TEST(TakeOverRun, NothingWithoutOwner)
{
  CLUData list;
  list.Add(TakeOver("quelle", 0));
  EXPECT_EQ(list.CalcAll(), 0);
  EXPECT_EQ(list[0].m_nIndex, 0);
}

}  // namespace
