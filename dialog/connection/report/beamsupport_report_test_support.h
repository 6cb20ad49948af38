// Test support of the beam-support and post-on-sill reports: an own H7 position under EC 5 with
// the German annex (beam 12/24, supporting member 14/14, both C24), its result cases, loads and
// formed-part results, written with the recording generator and picture recorder.
#pragma once

#include "ostrel_test_support.h"
#include "CConnectionReport.h"

#include "report_test_support.h"
#include "timber_test_support.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class BeamSupportReportTest : public TimberMaterials
{
protected:
  BeamSupportReportTest() : m_dir(ProcessTempPath("beamsupport_report_test"))
  {
    std::filesystem::create_directories(m_dir);
    m_doc = std::make_unique<ConnectionDocument>(m_dir / "pos1.vkx", "TIRSK", "H7");
    const TRELM_HANDLE in = m_doc->hInput;
    TRELM_SetInt(in, "Norm", 2);
    TRELM_SetInt(in, "NAD", 1);
    TRELM_SetInt(in, "Verfahren", 1);
    m_anschluss = TRELM_AddChildElement(in, "anschluss");
    TRELM_SetString(m_anschluss, "Feuchte", "Nutzungsklasse 1");
    Member(in, "balken_0", 12, 24);
    Member(in, "balken_1", 14, 14);
    m_pictures = std::make_unique<PictureRecorder>();
  }
  ~BeamSupportReportTest() override
  {
    m_pictures.reset();
    m_doc.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }

  static void Member(TRELM_HANDLE hParent, const char* name, double b, double h, const char* mat = "C24")
  {
    CBauteil m;
    m.FillCategoryLists(0, 2, 1);
    m.Kat = 0;
    m.Exist = 1;
    m.b.SetValue(b);
    m.h.SetValue(h);
    m.Mat = mat;
    m.WriteToDocument(hParent, name);
  }
  void SetKind(int nKind) { TRELM_SetInt(m_anschluss, "Art", nKind); }
  // The member program's call with "calc" 72 from the given module.
  void UseMemberProgram(const char* module)
  {
    TRELM_SetString(m_doc->hInput, "progname", "STAB");
    TRELM_SetString(m_doc->hInput, "modulename", module);
    TRELM_SetInt(m_doc->hInput, "calc", 72);
    TRELM_SetDouble(m_doc->hData, "b", 12.0);
    TRELM_SetDouble(m_doc->hData, "h", 24.0);
  }
  // The result node's load case n (made when missing).
  TRELM_HANDLE Case(long n)
  {
    const TRELM_HANDLE hAll = TRELM_FindFirstChild(m_doc->hResult, "all");
    return ConnectionDocument::Child(hAll ? hAll : m_doc->hResult, ("LF_" + std::to_string(n)).c_str());
  }
  // One direction row of the formed part's results.
  void Direction(int i, double Fd, double Rk, double Rd, double rRd, const char* name, int kled)
  {
    m_part = ConnectionDocument::Child(m_doc->hResult, "Formteil");
    TRELM_SetString(m_part, "Herst", "Hersteller A");
    TRELM_SetString(m_part, "Typ", "BV 100");
    const std::string n = std::to_string(i);
    TRELM_SetDouble(m_part, ("Fd" + n).c_str(), Fd);
    TRELM_SetDouble(m_part, ("Rk" + n).c_str(), Rk);
    TRELM_SetDouble(m_part, ("Rd" + n).c_str(), Rd);
    TRELM_SetDouble(m_part, ("rRd" + n).c_str(), rRd);
    TRELM_SetString(m_part, ("DN" + n).c_str(), name);
    TRELM_SetInt(m_part, ("KLED" + n).c_str(), kled);
    if (!TRELM_DoesAttributeExist(m_part, "rRdv"))
      TRELM_SetDouble(m_part, "rRdv", -1.0);
  }
  // Load record i of an own position: A (Az), Ax, Ay and the class 2 when A is not 0.
  void Load(int i, double A, double Ax, double Ay)
  {
    const TRELM_HANDLE h = ConnectionDocument::Child(m_doc->hData, ("lasten_" + std::to_string(i)).c_str());
    TRELM_SetDouble(h, "Az", A);
    TRELM_SetDouble(h, "Ax", Ax);
    TRELM_SetDouble(h, "Ay", Ay);
    TRELM_SetInt(h, "HZ", A != 0.0 ? 2 : 0);
  }
  bool Write(int nReport = 1)
  {
    m_rec.Clear();
    m_pictures.reset();
    m_pictures = std::make_unique<PictureRecorder>();
    CConnectionReport report;
    const bool b = report.WriteReport(m_doc->hInput, m_doc->hData, m_doc->hResult, 0, nReport);
    EXPECT_FALSE(m_rec.BrokenRow());
    return b;
  }
  // The n lines from the first one equal to the text.
  std::vector<std::string> From(const std::string& line, int n) const
  {
    const int i = m_rec.Find(line);
    if (i < 0)
      return {"(no line " + line + ")"};
    const auto& l = m_rec.Lines();
    return std::vector<std::string>(l.begin() + i, l.begin() + std::min<size_t>(l.size(), i + n));
  }
  bool HasText(const std::string& part) const
  {
    for (const std::string& l : m_rec.Lines())
      if (l.find(part) != std::string::npos)
        return true;
    return false;
  }

  std::filesystem::path m_dir;
  std::unique_ptr<ConnectionDocument> m_doc;
  TRELM_HANDLE m_anschluss = 0, m_part = 0;
  RtfRecorder m_rec;
  std::unique_ptr<PictureRecorder> m_pictures;
};
