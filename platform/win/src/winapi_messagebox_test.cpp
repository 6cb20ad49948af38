/*
 * Checks message boxes that never reach a screen: which button answers them, what they write to
 * the message log, and how a test can answer them itself. The table-driven cases run with no
 * answerer installed, so MessageBoxA falls through to the default button of the style. The later
 * tests install an answerer, directly or through MessageBoxRecorder. That answerer is global state
 * shared by the tests, so each test that sets one clears it again before it ends.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct DefaultCase
{
  unsigned type;
  int button;
};

// Parameterised test names show the style, not the case's bytes.
void PrintTo(const DefaultCase& c, std::ostream* os)
{
  *os << "style 0x" << std::hex << c.type << std::dec << " -> " << c.button;
}

// Test names may hold only letters, digits and underscores and must be unique, so both numbers are
// written in decimal: MB_OKCANCEL | MB_DEFBUTTON2 is 1 + 256 and gives "type257_button2".
std::string CaseName(const ::testing::TestParamInfo<DefaultCase>& info)
{
  return "type" + std::to_string(info.param.type) + "_button" + std::to_string(info.param.button);
}
}

class MessageBoxDefault : public ::testing::TestWithParam<DefaultCase>
{
};

TEST_P(MessageBoxDefault, ReturnsTheDefaultButtonOfTheStyle)
{
  EXPECT_EQ(MessageBoxA(0, "Text", "Titel", GetParam().type), GetParam().button);
}

// Icon bits must not disturb the choice: 0x124 (yes/no, question icon, second button) masks to
// kind 4 and index 1, so IDNO. MB_DEFBUTTON4 gives index 3, past the three columns of the table,
// so the first button answers.
INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxDefault,
    ::testing::Values(DefaultCase{MB_OK, IDOK}, DefaultCase{MB_OK | MB_ICONEXCLAMATION, IDOK},
                      DefaultCase{MB_OK | MB_DEFBUTTON2, IDOK}, // no second button: the first
                      DefaultCase{MB_OKCANCEL, IDOK}, DefaultCase{MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
                      DefaultCase{MB_YESNO, IDYES}, DefaultCase{MB_YESNO | MB_DEFBUTTON2, IDNO},
                      DefaultCase{MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO},
                      DefaultCase{MB_YESNOCANCEL, IDYES}, DefaultCase{MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
                      DefaultCase{MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
                      DefaultCase{MB_RETRYCANCEL, IDRETRY}, DefaultCase{MB_RETRYCANCEL | MB_DEFBUTTON2, IDCANCEL},
                      DefaultCase{MB_ABORTRETRYIGNORE, IDABORT},
                      DefaultCase{MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
                      DefaultCase{MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
                      DefaultCase{MB_ABORTRETRYIGNORE | MB_DEFBUTTON4, IDABORT},
                      DefaultCase{MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, IDCONTINUE}),
    CaseName);

TEST(MessageBox, WritesCaptionAndTextToTheMessageLog)
{
  // The count of two below holds only if entries from earlier tests are gone.
  ClearMessageLog();
  testing::internal::CaptureStderr();
  MessageBoxA(0, "Die dll 'Quastel.dll' wurde nicht gefunden!", "Ostrel", MB_OK);
  // A null caption is logged as "Error", and the line break stays inside one entry.
  MessageBoxA(0, "Zeile 1\nZeile 2", nullptr, MB_OK);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("[MessageBox] Ostrel: Die dll 'Quastel.dll' wurde nicht gefunden!\n"), std::string::npos);
  const auto lines = GetMessageLogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "[MessageBox] Error: Zeile 1\nZeile 2");
}

TEST(MessageBox, AnAnswererSeesTheBoxAndChoosesTheButton)
{
  std::vector<std::string> seen;
  SetMessageBoxAnswerer([&](const char* text, const char* caption, unsigned type) {
    seen.push_back(std::string(caption) + "|" + text + "|" + std::to_string(type));
    return IDNO;
  });
  EXPECT_EQ(MessageBoxA(0, "Position speichern?", "Dach", MB_YESNO), IDNO);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "Dach|Position speichern?|4");

  SetMessageBoxAnswerer({}); // removed: back to the default button
  EXPECT_EQ(MessageBoxA(0, "Position speichern?", "Dach", MB_YESNO), IDYES);
  EXPECT_EQ(seen.size(), 1u);
}

TEST(MessageBoxRecorder, RecordsAndAnswersInTurnThenRestores)
{
  int outer = 0;
  SetMessageBoxAnswerer([&](const char*, const char*, unsigned) { ++outer; return IDCANCEL; });
  {
    // Two answers for three boxes: the third finds the list used up and gets its style's default.
    MessageBoxRecorder recorder({IDNO, IDRETRY});
    EXPECT_EQ(MessageBoxA(0, "erste", "A", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBoxA(0, "zweite", "B", MB_RETRYCANCEL), IDRETRY);
    EXPECT_EQ(MessageBoxA(0, "dritte", "C", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL); // default
    ASSERT_EQ(recorder.Calls().size(), 3u);
    EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"erste", "zweite", "dritte"}));
    EXPECT_EQ(recorder.Calls()[1].caption, "B");
    EXPECT_EQ(recorder.Calls()[1].type, static_cast<unsigned>(MB_RETRYCANCEL));
    EXPECT_EQ(recorder.Calls()[2].answer, IDCANCEL);
  }
  // The outer answerer also returns IDCANCEL, so only this count proves that the third box did not
  // reach it.
  EXPECT_EQ(outer, 0);
  // An OK box defaults to IDOK, so IDCANCEL shows that the recorder's destructor put the outer
  // answerer back.
  EXPECT_EQ(MessageBoxA(0, "danach", "D", MB_OK), IDCANCEL);
  EXPECT_EQ(outer, 1);
  // The lambda refers to the local counter and must not outlive it.
  SetMessageBoxAnswerer({});
}
