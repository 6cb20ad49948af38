// Test support of the report writer: a private position document with its run context, and a
// recording stand-in for the report generator.
#pragma once

#include "C1Ostrel.h"
#include "rtf_helpers.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace rtfx_test
{
namespace fs = std::filesystem;

// Every generator call as text: "7|0|text", "11|4|5.0,1.5,2.5,7.0", "18|text" …
struct SRecording
{
  std::vector<std::string> calls;
  // What RecOpen and RecClose answer; a test sets another value to play a failing open or close.
  int openResult = 1;
  int closeResult = 1;
  std::string keyAnswer = "V4.10";
  std::string insertedContent;  // the file content ordinal 35 found
};

inline SRecording& Rec()
{
  static SRecording r;
  return r;
}

// Flattens a block of null-terminated strings that ends with an empty string: "a\0b\0\0" becomes
// "a|b|". A null block gives an empty text. Without the closing empty string the loop would run
// past the block.
inline std::string Block(const char* block)
{
  std::string out;
  if (!block)
    return out;
  const char* p = block;
  while (*p) {
    out += p;
    out += "|";
    p += std::strlen(p) + 1;
  }
  return out;
}

inline int RecOpen(const char* file, int append, int option, int page, const char* block)
{
  Rec().calls.push_back("1|" + std::string(file) + "|" + std::to_string(append) + "|" +
                        std::to_string(option) + "|" + std::to_string(page) + "|" + Block(block));
  return Rec().openResult;
}
inline int RecClose(int flag)
{
  Rec().calls.push_back("2|" + std::to_string(flag));
  return Rec().closeResult;
}
inline int RecParagraph(int style, const char* text)
{
  Rec().calls.push_back("7|" + std::to_string(style) + "|" + text);
  return 1;
}
inline int RecRowLayout(int n, const double* widths)
{
  std::string s = "11|" + std::to_string(n) + "|";
  for (int i = 0; i < n; ++i) {
    char b[32];
    // One decimal keeps the expected texts short; widths that round to the same tenth read alike
    // in the recording.
    std::snprintf(b, sizeof b, "%s%.1f", i ? "," : "", widths[i]);
    s += b;
  }
  Rec().calls.push_back(s);
  return 1;
}
inline int RecRowStyle(int style)
{
  Rec().calls.push_back("12|" + std::to_string(style));
  return 1;
}
inline int RecAfterBlank()
{
  Rec().calls.push_back("13");
  return 1;
}
inline int RecEndTable()
{
  Rec().calls.push_back("14");
  return 1;
}
inline int RecCell(const char* text)
{
  Rec().calls.push_back("18|" + std::string(text));
  return 1;
}
// Copies keyAnswer cut to size - 1 characters and terminated, so size 4 turns "V4.10" into "V4.".
// With size 0 or less the buffer is not touched and the answer is 0, but the call is still
// recorded.
inline int RecKey(const char* key, char* buffer, int size)
{
  Rec().calls.push_back("23|" + std::string(key) + "|" + std::to_string(size));
  if (size > 0) {
    std::snprintf(buffer, static_cast<size_t>(size), "%s", Rec().keyAnswer.c_str());
    return 1;
  }
  return 0;
}
inline int RecInsert(const char* file, const char* text, int a, int b)
{
  Rec().calls.push_back("35|" + std::string(text) + "|" + std::to_string(a) + "|" +
                        std::to_string(b));
  // The file is read during the call, so a test can check its content even if the caller removes
  // the file afterwards. A file that cannot be opened leaves the content empty.
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  Rec().insertedContent = ss.str();
  // The path goes last because it differs from run to run; a test can compare the front of the
  // entry.
  Rec().calls.back() += "|" + std::string(file);
  return 1;
}

// The entries are positional and must stay in the member order of SRtfGenerator.
inline const SRtfGenerator kRecording = {RecOpen,      RecClose,     RecParagraph, RecRowLayout,
                                         RecRowStyle,  RecAfterBlank, RecEndTable, RecCell,
                                         RecKey,       RecInsert,    nullptr};

// A private folder as the current folder with a position document "Projekt A/Dach 1.vkx", its
// run context, private report settings, no developer mode and no catalogue.
class RtfxFixture : public testing::Test
{
protected:
  void SetUp() override
  {
    // Process id and test name keep test processes that run side by side apart. An earlier process
    // may have had the same id, hence the removal before the folder is created.
    m_dir = fs::temp_directory_path() /
            ("rtfx_" + std::to_string(::getpid()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "Projekt A");
    m_oldCwd = fs::current_path();
    fs::current_path(m_dir);
    ::setenv("PLOVEN_SETTINGS", (m_dir / "ploven.ini").c_str(), 1);
    ::setenv("TMPDIR", m_dir.c_str(), 1);
    ::unsetenv("OSTRELUSER");
    ::unsetenv("SARNIK_CATALOGUE");
    ::unsetenv("SARNIK_LANGUAGE");
    Rec() = SRecording();
  }
  void TearDown() override
  {
    // The run context was built on a document handle, so it is released before the documents are
    // closed.
    SetRtfGenerator(nullptr);
    m_ostrel.reset();
    for (int doc : m_docs)
      TRELM_CloseDoc(doc);
    ::unsetenv("SARNIK_CATALOGUE");
    ::unsetenv("TMPDIR");
    // Leave the folder before it is deleted; the next test must not start in a current folder that
    // no longer exists.
    fs::current_path(m_oldCwd);
    fs::remove_all(m_dir);
  }

  // The document (in the given folder below the test folder) and its run context.
  C1Ostrel& MakeRun(const char* prog = "DACH", const char* module = "H1",
                    const char* folder = "Projekt A")
  {
    // SetUp creates only "Projekt A" on disk; a test that passes another folder has to create it
    // if it needs it there. A second call replaces the context, so a reference from the first call
    // dangles, while both documents stay open until TearDown.
    const std::string path = (m_dir / folder / "Dach 1.vkx").string();
    m_doc = TRELM_CreateDoc(path.c_str());
    m_docs.push_back(m_doc);
    const int root = TRELM_GetRootElement(m_doc);
    TRELM_SetString(root, "progname", prog);
    TRELM_SetString(root, "modulename", module);
    TRELM_SetString(root, "version", "1.0");
    TRELM_SetString(TRELM_AddChildElement(root, "info"), "progDesc", "Dachkonstruktionen");
    m_ostrel = std::make_unique<C1Ostrel>("", "", m_doc, 1, 0, 0);
    return *m_ostrel;
  }

  // Opt-in for a test: SetUp does not install the recording, and TearDown sets the generator back
  // to null.
  void UseRecording() { SetRtfGenerator(&kRecording); }

  // A catalogue file with the given entries, in force for the rest of the test.
  void UseCatalogue(const std::string& text)
  {
    const fs::path file = m_dir / "catalogue.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // variable points to it.
    std::ofstream(file) << text;
    ::setenv("SARNIK_CATALOGUE", file.c_str(), 1);
  }

  static std::vector<std::string>& Calls() { return Rec().calls; }

  fs::path m_dir;
  fs::path m_oldCwd;
  int m_doc = 0;
  // All handles from MakeRun, for TearDown to close; m_doc holds just the latest.
  std::vector<int> m_docs;
  std::unique_ptr<C1Ostrel> m_ostrel;
};
}  // namespace rtfx_test
