// Repeatability of the roof position document: the same model always writes the same bytes, and
// reading a written document and writing it again changes nothing.
#include "CDachData.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
const char* const kExamples[] = {"einzelsparren.vkx",
                                 "gratsparren.vkx",
                                 "kehlbalkendach_unverschieblich.vkx",
                                 "kehlbalkendach_verschieblich.vkx",
                                 "kehlsparren.vkx",
                                 "pfettendach.vkx",
                                 "sparrendach.vkx"};

// Saves the document under the given name in the folder and gives the bytes on disk.
std::string Bytes(int doc, const TempFolder& folder, const std::string& name)
{
  EXPECT_TRUE(TRELM_SaveDocAs(doc, (folder / name).c_str()));
  return folder.Read(name);
}

// Reads the document at the path into a new model, writes it back into the same document and
// gives the bytes of the result saved as `name`.
std::string ReadWrite(const std::string& path, const TempFolder& folder, const std::string& name)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  EXPECT_NE(doc, 0) << path;
  if (!doc)
    return {};
  CDachData d;
  d.m_hDoc = doc;
  d.ReadDocument(doc);
  EXPECT_TRUE(d.WriteDocument(doc));
  d.m_hDoc = 0;
  const std::string bytes = Bytes(doc, folder, name);
  TRELM_CloseDoc(doc);
  return bytes;
}

// The first line where two documents part, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b)
{
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i])
    ++i;
  const size_t from = a.rfind('\n', i) == std::string::npos ? 0 : a.rfind('\n', i) + 1;
  return "first:  " + a.substr(from, 200) + "\nsecond: " + b.substr(from, 200);
}
}  // namespace

TEST(RoofDocumentRepeat, ShippedExamplesReadAndWriteToTheSameBytes)
{
  for (const char* name : kExamples) {
    SCOPED_TRACE(name);
    const std::string source = std::string(OSTREL_BUILD_ROOT) + "/examples/" + name;
    ASSERT_TRUE(std::filesystem::exists(source)) << source;
    TempFolder folder;
    const std::string first = ReadWrite(source, folder, "first.vkx");
    const std::string second = ReadWrite(folder / "first.vkx", folder, "second.vkx");
    const std::string third = ReadWrite(folder / "second.vkx", folder, "third.vkx");
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << FirstDifference(first, second);
    EXPECT_TRUE(second == third) << FirstDifference(second, third);
  }
}

TEST(RoofDocumentRepeat, FreshModelWritesTheSameDocumentTwice)
{
  TempFolder folder;
  CDachData d;
  d.SetDefaults();
  std::vector<std::string> writes;
  for (int i = 0; i < 2; ++i) {
    const int doc = TRELM_CreateDoc("root");
    d.m_hDoc = doc;
    ASSERT_TRUE(d.WriteDocument(doc));
    d.m_hDoc = 0;
    writes.push_back(Bytes(doc, folder, "fresh.vkx"));
    TRELM_CloseDoc(doc);
  }
  EXPECT_TRUE(writes[0] == writes[1]) << FirstDifference(writes[0], writes[1]);
}

TEST(RoofDocumentRepeat, TwoFreshModelsWriteTheSameDocument)
{
  TempFolder folder;
  std::vector<std::string> writes;
  for (int i = 0; i < 2; ++i) {
    CDachData d;
    d.SetDefaults();
    const int doc = TRELM_CreateDoc("root");
    d.m_hDoc = doc;
    ASSERT_TRUE(d.WriteDocument(doc));
    d.m_hDoc = 0;
    writes.push_back(Bytes(doc, folder, "model.vkx"));
    TRELM_CloseDoc(doc);
  }
  EXPECT_TRUE(writes[0] == writes[1]) << FirstDifference(writes[0], writes[1]);
}
