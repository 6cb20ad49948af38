#include "printout_rtf.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PrintoutRtf, APageBodyStaysInsideThePrintout)
{
  const struct {
    const char* body;
    const char* checked;
    bool changed;
  } cases[] = {
    // The rich-edit dialect as it comes: unchanged.
    {"{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind1\\uc1 \r\n\\pard\\cf2 a = 1\\cf1\\par\r\n",
     "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind1\\uc1 \r\n\\pard\\cf2 a = 1\\cf1\\par\r\n", false},
    {"{\\b fett}\\{x\\} c:\\\\temp \\'e4", "{\\b fett}\\{x\\} c:\\\\temp \\'e4", false},
    // A "}" that would close the printout goes; an open group is closed.
    {"a}b", "ab", true},
    {"{\\b a", "{\\b a}", true},
    // Binary data goes with its word.
    {"x\\bin4 {{{{y", "xy", true},
    // A second document and header tables have no place in a body.
    {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}Text}", "{\\ansi Text}", true},  // the word keeps its delimiter
    {"\\b{\\info x}fett", "\\b fett", true},
    {"{\\header Kopf}{\\info{\\title t}}Text", "Text", true},
    // A destination word not at its group's start would swallow the rest of the group.
    {"{\\b Wert \\footnote versteckt}", "{\\b Wert versteckt}", true},
    {"Wert \\*\\fldinst x", "Wert x", true},
    {"{\\*\\bkmkstart m}{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}",
     "{\\*\\bkmkstart m}{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}", false},
    // A lone backslash at the end is a character.
    {"a\\", "a\\\\", true},
    // "\\'" without two hex digits is no RTF (and would take a brace as its digit): it goes, what
    // follows stays text.
    {"\\'zz\\'4\\'\\'g1", "zz4g1", true},
    {"{x\\'4}", "{x4}", true},
    {"\\b\\'zz", "\\b zz", true},
    // Numbers beyond what a reader takes (a signed 32-bit number, a UTF-16 unit for "\\u") go with
    // their word.
    {"\\fs9999999999 Text", "Text", true},
    {"\\cf2147483648 a\\cf2147483647 b", "a\\cf2147483647 b", true},
    {"\\u-2147483649?x\\u-32768?\\u65535?", "?x\\u-32768?\\u65535?", true},
    {"\\fs99999999999999999999 Text", "Text", true},
  };
  for (const auto& c : cases) {
    bool changed = !c.changed;
    EXPECT_EQ(CheckedRtfBody(c.body, changed), c.checked) << c.body;
    EXPECT_EQ(changed, c.changed) << c.body;
  }
}

// A page's own document header, whichever program wrote it, is its document's and no body: the
// printout drops it without a word, and what follows is the page's text.
TEST(PrintoutRtf, ThePagesOwnDocumentHeaderEndsBeforeItsText)
{
  const struct {
    const char* text;
    const char* after;  // the text behind the header
  } cases[] = {
    {"{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Hallo\\par}", "\\f0\\fs20 Hallo\\par}"},
    {"\r\n{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1031{\\fonttbl{\\f0\\fnil Arial;}}\r\n"
     "{\\colortbl ;\\red0\\green0\\blue0;}\r\n{\\*\\generator Writer;}\\viewkind4\\uc1 \\pard Text}",
     "\\viewkind4\\uc1 \\pard Text}"},
    {"{\\rtf1 Text}", "Text}"},
    {"{\\rtf1{\\b fett}}", "{\\b fett}}"},
    // no document: nothing is header
    {"\\pard Text", "\\pard Text"},
    {"{\\b fett}", "{\\b fett}"},
  };
  for (const auto& c : cases) {
    const std::string text = c.text;
    EXPECT_EQ(text.substr(RtfDocumentHeaderEnd(text)), c.after) << c.text;
  }
  // what follows the header of a plain page is a body the check leaves as it is
  const std::string page = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Hallo\\par";
  bool changed = true;
  EXPECT_EQ(CheckedRtfBody(page.substr(RtfDocumentHeaderEnd(page)), changed), "\\f0\\fs20 Hallo\\par");
  EXPECT_FALSE(changed);
}

TEST(PrintoutRtf, DeepNestingAndLongDataAreHandledInOnePass)
{
  std::string body(100000, '{');
  bool changed = false;
  const std::string checked = CheckedRtfBody(body, changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(checked, body + std::string(100000, '}'));
  // A \bin count beyond the text takes the rest of it.
  EXPECT_EQ(CheckedRtfBody("a\\bin999999999 bc", changed), "a");
}

}  // namespace
