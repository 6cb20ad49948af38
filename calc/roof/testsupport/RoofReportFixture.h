// RoofReportFixture: test fixture of the roof report's tests: the roof fixture with the report
// generator's calls recorded (printed when a test fails) and the report object over the model.
#pragma once

#include "RoofTest.h"

#include "C1DachAusgabe.h"
#include "C1RTFX.h"
#include "C1RTFX_test_support.h"

#include <cstdio>
#include <memory>
#include <string>

class RoofReportFixture : public RoofTest
{
protected:
  explicit RoofReportFixture(const char* prefix) : RoofTest(prefix, true) {}
  void SetUp() override
  {
    RoofTest::SetUp();
    rtfx_test::Rec() = rtfx_test::SRecording();
    SetRtfGenerator(&rtfx_test::kRecording);
  }
  void TearDown() override
  {
    // the recorded report of a failed test, to see what was written instead
    if (HasFailure())
      for (const std::string& c : rtfx_test::Rec().calls)
        std::printf("  %s\n", c.c_str());
    Reset();
    SetRtfGenerator(nullptr);
    RoofTest::TearDown();
  }
  void Reset() override
  {
    m_aus.reset();
    m_rtf.reset();
    RoofTest::Reset();
  }
  // a new roof input with nothing recorded yet
  RoofInputBuilder& New(int dachtyp, int norm = 32, int berart = 1)
  {
    Reset();
    rtfx_test::Rec() = rtfx_test::SRecording();
    return RoofTest::New(dachtyp, norm, berart);
  }
  // the report object over the roof model, opened when bOpen, with the recording emptied
  C1DachAusgabe& OpenReport(bool bOpen = true)
  {
    m_rtf = std::make_unique<C1RTFX>(m_ostrel.get());
    m_aus = std::make_unique<C1DachAusgabe>(1, *m_ostrel, *m_rtf, *m_dach, *m_input);
    if (bOpen)
      m_aus->OpenRtf();
    rtfx_test::Rec().calls.clear();
    return *m_aus;
  }

  std::unique_ptr<C1RTFX> m_rtf;
  std::unique_ptr<C1DachAusgabe> m_aus;
};
