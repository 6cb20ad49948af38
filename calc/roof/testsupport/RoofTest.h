// RoofTest: test fixture of the roof model's tests: a working folder, a roof input written by
// RoofInputBuilder and read by the real readers, and the run context, analysis and roof model
// over it, released in reverse order of creation; also the whole run through the entry point.
#pragma once

#include "CalcFolderTest.h"
#include "RoofInputBuilder.h"

#include "C1Dach.h"
#include "C1DachInput.h"
#include "C1DrovikX.h"
#include "C1DrovikXX.h"
#include "C1Exception.h"
#include "C1Ostrel.h"
#include "KorvelExports.h"

#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

class RoofTest : public CalcFolderTest
{
protected:
  explicit RoofTest(const char* prefix, bool bReport = false) : CalcFolderTest(prefix, bReport) {}
  // the roof model's tests run without the connection module of the installation: a name no
  // library has (a test of the coupling names its stand-in)
  void SetUp() override
  {
    CalcFolderTest::SetUp();
    C1Dach::s_pszQuastelDll = kNoConnectionModule;
  }
  void TearDown() override
  {
    Reset();
    C1Dach::s_pszQuastelDll = kNoConnectionModule;
    CalcFolderTest::TearDown();
  }
  static constexpr const char* kNoConnectionModule = "QuastelNone.dll";
  virtual void Reset()
  {
    m_run.reset();
    m_dach.reset();
    m_drovik.reset();
    m_input.reset();
    m_ostrel.reset();
    m_b.reset();
  }
  // a new roof input of the document code dachtyp in the working folder (berart 1: check
  // mode, 0: design mode); what was built before goes
  RoofInputBuilder& New(int dachtyp, int norm = 32, int berart = 1)
  {
    Reset();
    m_b = std::make_unique<RoofInputBuilder>((m_dir / "Dach.vkx").string(), dachtyp, norm,
                                             berart);
    return *m_b;
  }
  // the run context over the document written so far (iArt its fourth value) and the roof
  // input read from it
  C1DachInput& ReadInput(int iArt = 0)
  {
    m_ostrel = std::make_unique<C1Ostrel>("", "", m_b->Doc(), iArt, 0, 0);
    m_input = std::make_unique<C1DachInput>(m_ostrel.get());
    m_input->ReadAll();
    return *m_input;
  }
  // the roof model over the input and the analysis pDrovik (none when null), with its design
  // objects when bBemessung
  C1Dach& NewDach(std::unique_ptr<C1DrovikX> pDrovik, bool bBemessung = true)
  {
    m_drovik = std::move(pDrovik);
    m_dach = std::make_unique<C1Dach>(m_ostrel.get(), m_drovik.get(), nullptr);
    m_dach->m_pInput = m_input.get();
    if (bBemessung)
      m_dach->CreateBemessung();
    return *m_dach;
  }
  // the roof's own analysis class over the input
  std::unique_ptr<C1DrovikX> NewDrovikXX()
  {
    auto xx = std::make_unique<C1DrovikXX>();
    xx->m_pInput = m_input.get();
    return xx;
  }
  // builds the model; with bExpectSuccess a refusal also fails the test. The refusal passes on.
  C1Dach& BuildModel(bool bExpectSuccess = true)
  {
    bool b = false;
    try {
      m_dach->BuildModel(b);
    } catch (const C1Exception& e) {
      if (bExpectSuccess)
        ADD_FAILURE() << "BuildModel: " << e.m_sText;
      throw;
    }
    return *m_dach;
  }
  // the usual sections (8/20 cm rafters, e in cm), the input read and the roof model over a
  // plain analysis with its design objects; Build also builds the model, which must succeed
  C1Dach& Read(double e = 0.8)
  {
    m_b->Querschnitte(8.0, 20.0, e);
    ReadInput();
    return NewDach(std::make_unique<C1DrovikX>());
  }
  C1Dach& Build(double e = 0.8)
  {
    Read(e);
    return BuildModel();
  }

  // the parts of a roof calculated through the roof model, and the model's answer
  struct Run
  {
    C1Ostrel& o;
    C1DachInput& in;
    C1DrovikXX& drovik;
    C1Dach& dach;
    int result;
  };
  // the roof calculated the way the entry point runs it: the input read (iArt as in
  // ReadInput), the roof's own analysis and the roof model over them, and the model's Calc
  Run& Calc(int iArt = 0)
  {
    m_run.reset();
    m_dach.reset();
    m_drovik.reset();
    m_input.reset();
    ReadInput(iArt);
    auto xx = std::make_unique<C1DrovikXX>();
    xx->m_pInput = m_input.get();
    C1DrovikXX& drovik = *xx;
    NewDach(std::move(xx), false);
    const int result = m_dach->Calc(m_input.get());
    m_run = std::make_unique<Run>(Run{*m_ostrel, *m_input, drovik, *m_dach, result});
    return *m_run;
  }

  // the whole run through the entry point on the document written so far; every message it
  // leaves fails the test
  void RunEntry()
  {
    ClearMessageLog();
    DACH_Calc(m_b->Doc(), 1);
    for (const std::string& l : GetMessageLogLines())
      ADD_FAILURE() << "message: " << l;
  }
  // the report file of the run (empty when there is none)
  std::filesystem::path ReportPath() const { return m_dir / "Dach.rtf"; }
  std::string ReportText() const
  {
    std::ifstream in(ReportPath(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  std::unique_ptr<RoofInputBuilder> m_b;
  std::unique_ptr<C1Ostrel> m_ostrel;
  std::unique_ptr<C1DachInput> m_input;
  std::unique_ptr<C1DrovikX> m_drovik;
  std::unique_ptr<C1Dach> m_dach;
  std::unique_ptr<Run> m_run;
};
