#include "result_exports.h"

#include <afx.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class WriteExportsTest : public testing::Test
{
protected:
  void SetUp() override
  {
    m_doc = TRELM_CreateDoc("position");
    m_exports = TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "exports");
  }
  void TearDown() override { TRELM_CloseDoc(m_doc); }

  static std::vector<int> Children(int element)
  {
    std::vector<int> out;
    for (int c = TRELM_GetFirstChild(element); c; c = TRELM_GetNextChild(c))
      out.push_back(c);
    return out;
  }
  static std::string Name(int e) { return TRELM_GetElementName(e); }
  static std::string Desc(int e) { return TRELM_GetString(e, "desc"); }

  int m_doc = 0;
  int m_exports = 0;
};
}  // namespace

TEST_F(WriteExportsTest, AValueFoundAgainIsOverwrittenInItsNestedFolders)
{
  const char path[] = "Auflager A\\Sparren links\\Lager 1\\max Ax";
  WriteExports(m_exports, path, "max Ax", "maxAx_1", 2.5, "kN/m");
  WriteExports(m_exports, path, "max Ax", "maxAx_2", 6.25, "kN");
  WriteExports(m_exports, "Auflager A\\Sparren links\\Lager 1\\min Ax", "min Ax", "minAx_1", -1.0f,
               "kN/m");
  const std::vector<int> top = Children(m_exports);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(Name(top[0]), "folder");
  EXPECT_EQ(Desc(top[0]), "Auflager A");
  const std::vector<int> second = Children(top[0]);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(Desc(second[0]), "Sparren links");
  const std::vector<int> third = Children(second[0]);
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(Name(third[0]), "folder");
  EXPECT_EQ(Desc(third[0]), "Lager 1");
  const std::vector<int> values = Children(third[0]);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(Name(values[0]), "value");
  EXPECT_EQ(Desc(values[0]), "max Ax");
  EXPECT_EQ(std::string(TRELM_GetString(values[0], "varName")), "maxAx_2");
  EXPECT_EQ(TRELM_GetDouble(values[0], "val"), 6.25);
  EXPECT_EQ(TRELM_GetAttrType(values[0], "val"), TRELM_GetAttrType(values[1], "val"));
  EXPECT_EQ(std::string(TRELM_GetString(values[0], "unit")), "kN");
  EXPECT_EQ(Desc(values[1]), "min Ax");
  EXPECT_EQ(TRELM_GetDouble(values[1], "val"), -1.0);
  // the label after the last backslash is stored nowhere
  for (int v : values)
    for (int a = TRELM_GetFirstAttrHandle(v); a; a = TRELM_GetNextAttrHandle(a))
      EXPECT_NE(std::string(TRELM_GetStringByHandle(a)), "Lager 1\\max Ax");
}

TEST_F(WriteExportsTest, APathWithoutBackslashPutsTheValueUnderTheElement)
{
  WriteExports(m_exports, "Az", "Az (g)", "Az_g", 6.25, "kN/m");
  // a folder and a value are found by their desc alike
  WriteExports(m_exports, "Az (g)\\x", "Az", "Az_x", 1.0, "kN/m");
  const std::vector<int> top = Children(m_exports);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(Name(top[0]), "value");
  EXPECT_EQ(std::string(TRELM_GetString(top[0], "varName")), "Az_g");
  ASSERT_EQ(Children(top[0]).size(), 1u);
  EXPECT_EQ(Desc(Children(top[0])[0]), "Az");
}
