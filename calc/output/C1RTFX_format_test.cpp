#include "C1RTFX.h"

#include "C1RTFX_test_support.h"

#include <spawn.h>
#include <sys/wait.h>

#include <clocale>

using namespace rtfx_test;
using W = std::vector<C1RTFX::SWert>;

namespace
{
std::string F(const char* format, const W& values)
{
  return std::string(C1RTFX::FormatChecked(format, values));
}
}  // namespace

TEST(FormatChecked, ValuesFillTheirConversionsInOrder)
{
  EXPECT_EQ(F("%3d|%6.2lf m|%s|%-4s|%5.1f|%e", {7, 2.5, "Sparren", "ab", 30.04, 1500.0}),
            "  7|  2.50 m|Sparren|ab  | 30.0|1.500000e+03");
  EXPECT_EQ(F("%i%%", {15}), "15%");
  EXPECT_EQ(F("%+d %05.1f", {3, -2.25}), "+3 -02.2");
}

// A small negative value that rounds to 0 at its precision prints as 0, in its width; one that
// does not keeps its sign (the design tables' "-0.00" of a moment that is 0).
TEST(FormatChecked, NoNegativeZero)
{
  EXPECT_EQ(F("%5.2lf|%.3lf|%6.2f", {-0.001, -0.0004, -0.004}), " 0.00|0.000|  0.00");
  EXPECT_EQ(F("%5.2lf|%.1lf", {-0.006, -0.05}), "-0.01|-0.1");
}

TEST(FormatChecked, MismatchedMissingUnknownAndCutConversionsPrintAsText)
{
  EXPECT_EQ(F("Dimensions %s %n", {}), "Dimensions %s %n");
  EXPECT_EQ(F("%d und %s", {2.5, "x"}), "%d und %s");  // the double waits for its conversion
  EXPECT_EQ(F("a=%6.2lf b=%d", {1.0}), "a=  1.00 b=%d");
  EXPECT_EQ(F("Wert: %10.2l", {1.0}), "Wert: %10.2l");
  EXPECT_EQ(F("Wert: %10.", {1.0}), "Wert: %10.");
  EXPECT_EQ(F("%", {1}), "%");
  EXPECT_EQ(F("%*d %99999d", {3, 4}), "%*d %99999d");
  EXPECT_EQ(F("100 %", {}), "100 %");
}

TEST(FormatChecked, TextsGrowBeyondTheOldBuffer)
{
  const std::string big(3000, 'x');
  EXPECT_EQ(F("[%s]", {big.c_str()}), "[" + big + "]");
}

namespace
{
// The German locale (decimal comma); compiled into the build's tests folder when the system has
// none installed. False when none can be had.
bool SetGermanLocale()
{
  if (std::setlocale(LC_ALL, "de_DE.UTF-8"))
    return true;
  if (!fs::exists("/usr/share/i18n/locales/de_DE"))
    return false;
  const fs::path dir = fs::path(OSTREL_BUILD_ROOT) / "tests" / "report_locale";
  const fs::path target = dir / "de_DE.UTF-8";
  std::error_code ec;
  if (!fs::exists(target / "LC_NUMERIC")) {
    fs::create_directories(dir, ec);
    const fs::path work = dir / ("build." + std::to_string(::getpid()));
    const std::string out = work.string();
    const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", out.c_str(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
      return false;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!fs::exists(work / "LC_NUMERIC"))
      return false;
    fs::rename(work, target, ec);  // another test process may have won the race
    fs::remove_all(work, ec);
  }
  ::setenv("LOCPATH", dir.c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}
}  // namespace

TEST(FormatChecked, NumbersKeepTheirPointUnderAGermanLocale)
{
  if (!SetGermanLocale())
    GTEST_SKIP() << "no German locale can be had";
  char native[32];
  std::snprintf(native, sizeof native, "%.2f", 2.5);
  EXPECT_STREQ(native, "2,50");  // the locale is in force
  const std::string out = F("%6.2lf", {2.5});
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(out, "  2.50");
}

namespace
{
class FormatZeileTest : public RtfxFixture
{
};
}  // namespace

TEST_F(FormatZeileTest, ACatalogueFormatIsPrintedLiterallyAndLinesAreCutBeforeFormatting)
{
  UseCatalogue("[Ostrel Ausgabe|Statik_o_DACHH1|rtf]\nAbmessungen\tDimensions %s %n\n");
  MakeRun();
  UseRecording();
  C1RTFX rtf(m_ostrel.get());
  rtf.Liesformat(21, 30);
  rtf.FormatZeile(1);
  EXPECT_EQ(rtf.m_sZeile.Find("Dimensions %s %n "), 0);
  rtf.WriteZeile(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"7|2|Dimensions %s %n"}));

  // a line cut inside a conversion prints the fragment; values beyond the cut are not printed
  rtf.LiesformatText(1, {"Wert @FFFFFF.FF und @II     #Z1  #V 1 000"});
  rtf.FormatZeile(1, {12.5, 3}, 9);
  EXPECT_EQ(std::string(rtf.m_sZeile), "Wert %10.");
  rtf.FormatZeile(1, {12.5, 3}, 16);
  EXPECT_EQ(std::string(rtf.m_sZeile), "Wert      12.50 und");
  rtf.FormatZeile(1, {12.5, 3}, 18);
  EXPECT_EQ(std::string(rtf.m_sZeile), "Wert      12.50 und %");
  rtf.FormatZeile(1, {12.5, 3});
  EXPECT_EQ(rtf.m_sZeile.Find("Wert      12.50 und   3 "), 0);
  rtf.FormatZeile(60, {1});
  EXPECT_TRUE(rtf.m_sZeile.IsEmpty());
}
