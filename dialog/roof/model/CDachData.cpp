#include "CDachData.h"

#include "COstrelParser.h"

#include <winapi_layer.h>
#include <working_files.h>

#include <string>
#include <utility>


FILE* CDachData::s_pLogFile = nullptr;

// ---- Binding to the position's variables

template <class F> void CDachData::ForEachDouble(F&& f)
{
  m_Steu.norm.ForEachDouble(f);
  m_Syst.ForEachDouble(f);
  m_Last.ForEachDouble(f);
  m_Quer.ForEachDouble(f);
  m_Eipu.ForEachDouble(f);
}


// ---- Construction

CDachData::CDachData()
{
  SetDefaults();
  m_bPlausiV2 = true;
  SetAnnotationNames({AnnotationEntry(0, "var", ""), AnnotationEntry(1, "steu", ""), AnnotationEntry(2, "syst", ""),
                      AnnotationEntry(3, "last", ""), AnnotationEntry(4, "quer", ""), AnnotationEntry(5, "eipu", ""),
                      AnnotationEntry(6, "resu", "")});
  // each construction replaces the shared handle; the one it held is closed, not lost
  if (s_pLogFile)
    std::fclose(s_pLogFile);
  s_pLogFile = OstrelDeveloperMode() ? std::fopen("dach.log", "w") : nullptr;
}

CDachData::~CDachData()
{
  SetDefaults();
  if (s_pLogFile) {
    std::fclose(s_pLogFile);
    s_pLogFile = nullptr;
  }
}

CDachData& CDachData::operator=(const CDachData& other)
{
  if (this == &other)
    return *this;

  // the framework part
  m_Parser.CopyFrom(other.m_Parser);
  m_pInputDlg = other.m_pInputDlg;
  m_pPreviewDlg = other.m_pPreviewDlg;
  m_strComment = other.m_strComment;
  m_strOwner = other.m_strOwner;
  m_strCreationDate = other.m_strCreationDate;
  m_strLastUser = other.m_strLastUser;
  m_nErrors = other.m_nErrors;
  m_nMaterialGroup = other.m_nMaterialGroup;
  m_nNorm = other.m_nNorm;
  m_nLaendercode = other.m_nLaendercode;
  m_nLKNorm = other.m_nLKNorm;
  m_bZEVAdodov = other.m_bZEVAdodov;

  // control values: the sketch options whole, the switches, the standard settings but the cladding
  m_Steu.grafik = other.m_Steu.grafik;
  m_Steu.dachtyp = other.m_Steu.dachtyp;
  m_Steu.drovik = other.m_Steu.drovik;
  m_Steu.anzsparren3d = other.m_Steu.anzsparren3d;
  m_Steu.previewauflager = other.m_Steu.previewauflager;
  m_Steu.eipu = other.m_Steu.eipu;
  m_Steu.bemauff = other.m_Steu.bemauff;
  m_Steu.bemaufs10 = other.m_Steu.bemaufs10;
  m_Steu.bemaufs11 = other.m_Steu.bemaufs11;
  m_Steu.bemaufs20 = other.m_Steu.bemaufs20;
  m_Steu.bemaufs21 = other.m_Steu.bemaufs21;
  m_Steu.bemaufk10 = other.m_Steu.bemaufk10;
  m_Steu.bemaufk11 = other.m_Steu.bemaufk11;
  m_Steu.bemaufk20 = other.m_Steu.bemaufk20;
  m_Steu.bemaufk21 = other.m_Steu.bemaufk21;
  m_Steu.norm.AssignInputs(other.m_Steu.norm);

  m_Ausg = other.m_Ausg;
  m_User = other.m_User;

  // the input sections whole (fastener groups, members and anchorages by their own assignment)
  m_Syst = other.m_Syst;
  m_Last.AssignInputs(other.m_Last);
  m_Quer = other.m_Quer;
  m_Eipu = other.m_Eipu;

  // Values that followed the source's variable table now follow this model's, so that a working
  // copy never refers to the table of a model that may be gone before it.
  COstrelParser* pOwn = &m_Parser;
  const COstrelParser* pOther = &other.m_Parser;
  ForEachDouble([&](CDouble& d) {
    if (d.m_pParser == pOther)
      d.m_pParser = pOwn;
  });
  BindContainedObjects(pOwn);
  return *this;
}

// ---- Defaults

void CDachData::SetDefaults()
{
  CBaseData::SetDefaults();
  m_Steu.SetDefaults();
  m_Ausg.SetDefaults();
  m_User.SetDefaults();
  RebuildOutputPresets();

  m_Syst.zugBand_EModul.SetValue(0.0);
  m_Syst.zugBand_Flaeche.SetValue(0.0);
  for (DACH_BauteilType& b : m_Syst.bauteil)
    b.SetDefaults();
  DACH_GratType& g = m_Syst.grat;
  g.exist = false;
  for (CDouble* p : {&g.lh, &g.lwt, &g.lwf, &g.hh, &g.lkh})
    p->SetValue(0.0);
  DACH_KehlType& k = m_Syst.kehl;
  k.exist = false;
  for (CDouble* p : {&k.lh, &k.ln, &k.lkh, &k.hn, &k.a, &k.dhn})
    p->SetValue(0.0);
  k.FirstpfetteTragend = false;
  k.LastBreiteAndereSeite.SetValue(0.0);
  for (int i = 0; i < 4; ++i)
    m_Syst.bauteil[i].art = i + 1;
  g.art = 5;
  k.art = 6;
  m_Syst.SupportList.clear();

  m_Last.SetDefaults();
  m_Quer.SetDefaults();
  m_Eipu.SetDefaults();
  m_Detail.SetDefaults();
  // the load-combination data follow the standard from the start, so that a new document
  // writes them the first time as it does after being read
  SyncLoadStandard(m_nNorm);
}

void CDachData::RebuildOutputPresets()
{
  m_Vorgabe[0] = m_User;
  struct Row
  {
    int DACH_AusgType::*flag;
    int v1, v2, v3;
  };
  static const Row rows[] = {
      {&DACH_AusgType::protSyst, 0, 0, 1},          {&DACH_AusgType::protMate, 1, 1, 1},
      {&DACH_AusgType::protQuer, 1, 1, 1},          {&DACH_AusgType::protLast, 0, 0, 1},
      {&DACH_AusgType::protLastGen, 0, 0, 1},       {&DACH_AusgType::protKomb, 0, 0, 1},
      {&DACH_AusgType::protAuflEinw, 0, 1, 1},      {&DACH_AusgType::protAuflExtr, 1, 1, 1},
      {&DACH_AusgType::protAuflDesign, 1, 1, 1},    {&DACH_AusgType::protSchnittgrEinw, 0, 0, 1},
      {&DACH_AusgType::protSchnittgrExtr, 0, 0, 1}, {&DACH_AusgType::protBemess, 1, 1, 1},
      {&DACH_AusgType::protSognachweis, 0, 1, 1},   {&DACH_AusgType::protBrandschutz, 0, 0, 1},
      {&DACH_AusgType::plotLast, 0, 0, 1},          {&DACH_AusgType::plotQuer, 0, 0, 1},
      {&DACH_AusgType::plotSchnittgrEinw, 0, 0, 1}, {&DACH_AusgType::plotSchnittgrExtr, 0, 1, 1},
      {&DACH_AusgType::plotAusn, 0, 1, 1},          {&DACH_AusgType::vorgabe, 1, 2, 3},
  };
  for (const Row& r : rows) {
    m_Vorgabe[1].*r.flag = r.v1;
    m_Vorgabe[2].*r.flag = r.v2;
    m_Vorgabe[3].*r.flag = r.v3;
  }
}

void CDachData::BindContainedObjects(COstrelParser* pParser)
{
  m_Eipu.ForEachVerbind([&](CVerbind& v) { v.SetExpressionContext(pParser); });
  for (DACH_SubZusatzQuerType& z : m_Quer.zusatz)
    z.verbMittel.SetExpressionContext(pParser);
  m_Eipu.ForEachBauteil([&](CBauteil& b) { b.SetExpressionContext(pParser); });
  m_Eipu.ForEachVerankerung([&](CVerankerung& v) { v.SetExpressionContext(pParser); });
}

void CDachData::CollectExports()
{
  CBaseData::CollectExports();
  COstrelParser* pParser = &m_Parser;
  ForEachDouble([&](CDouble& d) { d.m_pParser = pParser; });
  BindContainedObjects(pParser);
}

// ---- Calculation and preview

CalcOutcome CDachData::Calculate(int bWithReport, int bRedraw)
{
  DACH_GrafikType& g = m_Steu.grafik;
  // An input the plausibility check refuses for its counts is not drawn: its sketch labels alone
  // would take minutes.
  const bool bSketches = CountErrors().empty();
  // The sketch files are the run's working files: created anew, removed on every path. A file,
  // folder or link of such a name that is there already refuses the run, untouched.
  OstrelWorkingFiles files;
  for (const auto& [bOn, pszSuffix] : {std::pair{g.skizze2d, "2D.emf"}, std::pair{g.skizze3d, "3D.bmp"}}) {
    const CString name = bOn && bSketches ? GetSketchFileName(pszSuffix) : CString();
    std::string error;
    if (!name.IsEmpty() && !files.Create(static_cast<LPCTSTR>(name), error)) {
      MessageBoxA(0, error.c_str(), nullptr, MB_OK);
      CalcOutcome refused;
      refused.bPlausible = 1;
      return refused;
    }
  }
  if (!bSketches) {
    g.skizze2d_datei.Empty();
    g.skizze3d_datei.Empty();
  } else if (m_pPreviewDlg) {
    g.skizze2d_datei.Empty();
    if (g.skizze2d) {
      m_pPreviewDlg->SelectPage(1, 0);
      g.skizze2d_datei = ExportSketch2D(m_p2DControl, g.skizze2d);
    }
    g.skizze3d_datei.Empty();
    if (g.skizze3d) {
      m_pPreviewDlg->SelectPage(0, 0);
      g.skizze3d_datei = ExportSketch3D(m_p3DControl, g.skizze3d);
    }
  } else {
    ExportSketchesWithoutPreview();
  }
  // The report, the sketches and the exported support reactions name the supports alike.
  if (g.skizze2d_datei.IsEmpty() && g.skizze3d_datei.IsEmpty())
    LetterSupports();
  return CBaseData::Calculate(bWithReport, bRedraw);
}

// ---- General output settings

GeneralOutputValues CDachData::GetGeneralOutput() const
{
  GeneralOutputValues v;
  v.strFreeText = m_strFreeText;
  v.nFirstPage = m_nPage;
  v.nPageBreak = m_nPageBreak;
  v.bThickLines = m_bDickeLinie;
  return v;
}

void CDachData::SetGeneralOutput(const GeneralOutputValues& values)
{
  m_strFreeText = values.strFreeText;
  m_nPage = values.nFirstPage;
  m_nPageBreak = values.nPageBreak;
  m_bDickeLinie = values.bThickLines;
}
