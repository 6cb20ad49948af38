// A freshly created roof position through read and write cycles: the elements keep the order in
// which the position was created.
#include "CDachData.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
std::string Saved(int doc, const TempFolder& folder, const std::string& name)
{
  EXPECT_TRUE(TRELM_SaveDocAs(doc, (folder / name).c_str()));
  return folder.Read(name);
}

// The names of the children of an element, in document order.
std::vector<std::string> Children(int element)
{
  std::vector<std::string> out;
  for (int c = TRELM_GetFirstChild(element); c; c = TRELM_GetNextChild(c))
    out.push_back(TRELM_GetElementName(c));
  return out;
}

std::string FirstDifference(const std::string& a, const std::string& b)
{
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i])
    ++i;
  const size_t from = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
  return "first: " + a.substr(from, 200) + "\nsecond: " + b.substr(from, 200);
}


// A new position as the host makes it: a model with its defaults written into a new document.
int CreatePosition(int nRoofType)
{
  CDachData d;
  d.SetDefaults();
  d.m_strProgName = "DACH";
  d.m_Steu.dachtyp = nRoofType;
  const int doc = TRELM_CreateDoc("");
  d.m_hDoc = doc;
  EXPECT_TRUE(d.WriteDocument(doc));
  d.m_hDoc = 0;
  return doc;
}

// Reads the document into a new model and writes the model back into it.
void ReadWrite(int doc)
{
  CDachData d;
  d.m_hDoc = doc;
  d.ReadDocument(doc);
  EXPECT_TRUE(d.WriteDocument(doc));
  d.m_hDoc = 0;
}
}  // namespace

// The host creates a position and every later write (after reading it) keeps the root's
// element order "info", "input", "exports"; from the first rewrite on the document stays the
// same byte for byte.
TEST(RoofDocumentCycle, FreshPositionKeepsItsElementOrder)
{
  for (int type : {0, 2, 4, 6}) {
    SCOPED_TRACE(type);
    TempFolder folder;
    const int doc = CreatePosition(type);
    const int root = TRELM_GetRootElement(doc);
    const std::vector<std::string> order{"info", "input", "exports"};
    EXPECT_EQ(Children(root), order);
    ReadWrite(doc);
    EXPECT_EQ(Children(root), order);
    const std::string once = Saved(doc, folder, "once.vkx");
    ReadWrite(doc);
    EXPECT_EQ(Children(root), order);
    const std::string twice = Saved(doc, folder, "twice.vkx");
    EXPECT_TRUE(once == twice) << FirstDifference(once, twice);
    TRELM_CloseDoc(doc);
  }
}

// The input opens with the framework's parts and goes on with the roof's sections.
TEST(RoofDocumentCycle, FrameworkPartsComeBeforeTheRoofSections)
{
  const int doc = CreatePosition(2);
  ReadWrite(doc);
  const int root = TRELM_GetRootElement(doc);
  const std::vector<std::string> input = Children(TRELM_FindFirstChild(root, "input"));
  const auto at = [&](const char* name) {
    for (size_t i = 0; i < input.size(); ++i)
      if (input[i] == name)
        return static_cast<int>(i);
    return -1;
  };
  ASSERT_GE(at("steu"), 0);
  for (const char* framework : {"lastUeberlagerung", "annotations"}) {
    ASSERT_GE(at(framework), 0) << framework;
    EXPECT_LT(at(framework), at("steu")) << framework;
  }
  TRELM_CloseDoc(doc);
}

// The load-combination data are part of a new position's first write, in the place a read and
// write cycle gives them, so that reading the new position does not move them.
TEST(RoofDocumentCycle, FreshPositionWritesItsLoadCombinationDataAtOnce)
{
  const int doc = CreatePosition(2);
  const int root = TRELM_GetRootElement(doc);
  const std::vector<std::string> first = Children(TRELM_FindFirstChild(root, "input"));
  ReadWrite(doc);
  const std::vector<std::string> second = Children(TRELM_FindFirstChild(root, "input"));
  EXPECT_NE(std::find(first.begin(), first.end(), "lastUeberlagerung"), first.end());
  EXPECT_EQ(first, second);
  TRELM_CloseDoc(doc);
}
