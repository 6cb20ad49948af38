// What the editor tests share: pages in the rich-edit dialect, the fixtures, and settings of
// their own (registry and report generator) for every test.
#pragma once

#include "CPelagonSubData.h"
#include "formula_text.h"
#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

namespace editor_test {

// The header of a page as the rich-edit control writes it: Arial f0, Symbol f1, colour 2 the
// formula colour.
inline const char* const kHeader =
  "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
  "{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
  "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\r\n"
  "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1 \r\n\\pard\\f0\\fs20\\lang1031 ";

// One paragraph in the formula colour.
inline std::string FormulaLine(const std::string& text) { return "\\cf2 " + text + "\\cf1\\par\r\n"; }

// A page of formula paragraphs under the header.
inline std::string FormulaPage(std::initializer_list<const char*> formulas, const char* header = kHeader)
{
  std::string page = header;
  for (const char* f : formulas)
    page += FormulaLine(f);
  return page + "}\r\n";
}

inline std::string Fixture(const std::string& name)
{
  std::ifstream in(std::string(OSTREL_TESTDATA) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void SetPage(RtfBufferList& pages, const std::string& text) { SetPageText(pages, text); }

// Private settings: the registry and the report generator's settings in a folder of the test.
class EditorTest : public ::testing::Test
{
protected:
  EditorTest()
    : m_registry("OSTREL_REGISTRY", (m_dir / "registry.xml").c_str()),
      m_ploven("PLOVEN_SETTINGS", (m_dir / "ploven.ini").c_str())
  {
  }

  TempFolder m_dir;

private:
  ScopedEnv m_registry;
  ScopedEnv m_ploven;
};

// The script engine's editor of a test: records what it was handed and answers a text of the
// test (null keeps the code). Install with VOSPA_SetEditor(&StandIn, &call).
struct EditorCall
{
  int calls = 0;
  std::string code, error;
  int line = 0, column = 0;
  const char* answer = nullptr;
};

inline const char* StandIn(void* user, const char* code, const char* error, int line, int column)
{
  auto* call = static_cast<EditorCall*>(user);
  ++call->calls;
  call->code = code;
  call->error = error;
  call->line = line;
  call->column = column;
  return call->answer;
}

}  // namespace editor_test
