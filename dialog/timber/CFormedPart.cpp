// CFormedPart: the scan of the part files, their headers, the sort, series and type lists, the
// selection, the accessors of the selected type and the formula variables of its formulas.
#include "CFormedPart.h"

#include "CFileSystem.h"
#include "toolbox_folders.h"

#include <sarnik.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>

namespace {

// The header is taken from raw bytes, so character references are still unresolved in it. These
// four spellings are replaced; other references stay as they stand. The result must equal the
// parsed document's names, because SelectPartType compares the two.
CString Decode(CString s)
{
  s.Replace("&#xE4;", "ä");
  s.Replace("&#xF6;", "ö");
  s.Replace("&#xFC;", "ü");
  s.Replace("&#xDF;", "ß");
  return s;
}

// The value of an attribute in the header text: after the name, the equals sign and the quote,
// up to the next quote; empty when absent or unterminated.
CString HeaderValue(const std::string& text, const char* name)
{
  const size_t at = text.find(name);
  if (at == std::string::npos)
    return CString();
  // The 2 steps over the equals sign and the opening quote, so no blank may stand between them.
  // For programs="1" at position 0 the name has 8 letters and the value starts at 10.
  const size_t start = at + std::strlen(name) + 2;
  if (start > text.size())
    return CString();
  const size_t end = text.find('"', start);
  if (end == std::string::npos)
    return CString();
  return CString(text.substr(start, end - start).c_str());
}

// Writing past the end grows the array and leaves empty strings in between: index 3 in an empty
// array gives four entries, three of them empty. A second text for the same index replaces the
// first.
void PutAt(CStringArray& arr, int index, const CString& text)
{
  if (index >= arr.GetSize())
    arr.SetSize(index + 1);
  arr[index] = text;
}

double Attr(TRELM_HANDLE h, LPCTSTR key)
{
  return TRELM_GetDouble(h, key);
}

}  // namespace

// A file that cannot be opened or is empty keeps the priorities and the program at -1. In a file
// that was read, an absent number becomes 0 instead, because atoi gets an empty text.
void CFormedPartFileData::ReadHeader(LPCTSTR pszPath)
{
  strPath = pszPath;
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(pszPath, "rb"), &std::fclose);
  if (!f)
    return;
  char buffer[256];
  const size_t n = std::fread(buffer, 1, sizeof(buffer), f.get());
  if (n == 0)
    return;
  // An attribute cut off by this limit has lost its closing quote, so HeaderValue returns it as
  // empty, not shortened.
  const std::string text(buffer, std::min<size_t>(n, 255));
  strSortName = Decode(HeaderValue(text, "sortName"));
  strSeriesName = Decode(HeaderValue(text, "seriesName"));
  nPrograms = std::atoi(HeaderValue(text, "programs"));
  nSortPriority = std::atoi(HeaderValue(text, "sortPriority"));
  nSeriesPriority = std::atoi(HeaderValue(text, "seriesPriority"));
}

void CFormedPart::FormedPartResults::Reset()
{
  for (int i = 0; i < 12; ++i)
  {
    force[i] = fc[i] = fd[i] = rel[i] = 0.0;
    kled[i] = 0;
    names[i].Empty();
  }
  // -1 lies below every real utilisation, so in the envelope of DesignLoadCase even a first total
  // of 0 replaces it.
  relTotal = -1.0;
  kledDecisive = 0;
  strType1.Empty();
  strType2.Empty();
  strProducer.Empty();
}

CFormedPart::CFormedPart() : CFormedPart(GetInstallRootDir() + "/cf/sfp") {}

// The handles must be 0 before Reset runs, because Reset calls CloseDocument, which would
// otherwise close an indeterminate handle.
CFormedPart::CFormedPart(LPCTSTR pszFolder) : m_hDoc(0), m_hRoot(0), m_hType(0), m_mapFiles(10)
{
  m_mapFiles.InitHashTable(17);
  Reset();
  Scan(pszFolder);
}

CFormedPart::CFormedPart(const CFormedPart& other) : m_hDoc(0), m_hRoot(0), m_hType(0), m_mapFiles(10)
{
  m_mapFiles.InitHashTable(17);
  Reset();
  *this = other;
}

// The target keeps its own file map and open document. Copying the handles would let two
// destructors close the same document. A copy-constructed object therefore starts with an empty
// catalogue and no open type.
CFormedPart& CFormedPart::operator=(const CFormedPart& o)
{
  if (this == &o)
    return *this;
  m_dEdgeOffset = o.m_dEdgeOffset;
  for (int i = 0; i < 7; ++i)
    m_bRequired[i] = o.m_bRequired[i];
  m_Main.Assign(o.m_Main);
  m_Sub.Assign(o.m_Sub);
  m_bTypeFixed = o.m_bTypeFixed;
  m_bTypeFound = o.m_bTypeFound;
  m_nCode = o.m_nCode;
  m_nAnnex = o.m_nAnnex;
  m_Selection = o.m_Selection;
  for (int i = 0; i < 6; ++i)
    m_dF[i] = o.m_dF[i];
  m_dKmod1 = o.m_dKmod1;
  m_dKmod2 = o.m_dKmod2;
  m_dGammaM1 = o.m_dGammaM1;
  m_dGammaM2 = o.m_dGammaM2;
  m_nKled = o.m_nKled;
  m_Current = o.m_Current;
  m_Decisive = o.m_Decisive;
  return *this;
}

CFormedPart::~CFormedPart()
{
  CloseDocument();
}

void CFormedPart::CloseDocument()
{
  if (m_hDoc)
    TRELM_CloseDoc(m_hDoc);
  // The root and type handles point into the closed document, so they are cleared with it. This
  // also makes a repeated call harmless.
  m_hDoc = m_hRoot = m_hType = 0;
}

void CFormedPart::Reset()
{
  m_dEdgeOffset = 0.0;
  for (bool& b : m_bRequired)
    b = false;
  for (bool& b : m_bSigned)
    b = false;
  m_bTypeFixed = false;
  m_bTypeFound = false;
  // Code 2 with annex 1 leads GetSplittingCapacity into its German branch, not the plain Eurocode
  // one.
  m_nCode = 2;
  m_nAnnex = 1;
  m_Selection = FormedPartSelection();
  for (double& f : m_dF)
    f = 0.0;
  m_dKmod1 = m_dKmod2 = m_dGammaM1 = m_dGammaM2 = 0.0;
  m_nKled = 0;
  m_dEclass = 0.0;
  m_Main.Reset();
  m_Sub.Reset();
  m_Current.Reset();
  m_Decisive.Reset();
  CloseDocument();
}

// Reads just the headers; a whole part file is opened when its series is needed. The separate name
// array keeps the scan order, which a CMap does not preserve.
void CFormedPart::Scan(const CString& strFolder)
{
  m_mapFiles.RemoveAll();
  m_arrSeriesOrder.RemoveAll();
  CFileSystem fs;
  std::unique_ptr<CStringList> files(fs.FindFiles(strFolder + "/*.sfp"));
  if (files)
  {
    for (POSITION pos = files->GetHeadPosition(); pos;)
    {
      CFormedPartFileData data;
      data.ReadHeader(files->GetNext(pos));
      CFormedPartFileData existing;
      if (m_mapFiles.Lookup(data.strSeriesName, existing))
        continue;   // the first file of a series wins
      m_mapFiles.SetAt(data.strSeriesName, data);
      m_arrSeriesOrder.Add(data.strSeriesName);
    }
  }
  if (m_mapFiles.GetCount() == 0)
    AfxMessageBox(SARNIK_Translate("Ostrel Eingabe", "statik_i_tirsk", "FormedPart",
                                   "Datendateien der Stahlformteile nicht gefunden!"),
                  MB_OK);
}

bool CFormedPart::FindSeries(LPCTSTR pszSeries, CFormedPartFileData& data) const
{
  return m_mapFiles.Lookup(pszSeries, data) != FALSE;
}

int CFormedPart::ListSorts(int nProgram, CStringArray& arr)
{
  // This exit leaves the caller's array as it was, unlike the later ones, which rebuild it.
  if (nProgram < 0 || nProgram > 5)
    return 0;
  arr.RemoveAll();
  for (INT_PTR i = 0; i < m_arrSeriesOrder.GetSize(); ++i)
  {
    CFormedPartFileData d;
    // Priorities are list positions: negative or absurd ones are not used as indices.
    if (FindSeries(m_arrSeriesOrder[i], d) && d.nPrograms == nProgram && d.nSortPriority >= 0 &&
        d.nSortPriority <= kMaxPriority)
      PutAt(arr, d.nSortPriority, d.strSortName);
  }
  if (nProgram == 1)
    arr.Add("Schrauben");
  if (arr.GetSize() == 0)
  {
    arr.Add(" ");
    return 1;
  }
  return static_cast<int>(arr.GetSize());
}

// Places the series by priority, then removes those without a matching type or a required force.
// The test works through the object's own selection, so afterwards the last series tested is still
// selected and open; select again before designing.
int CFormedPart::ListSuitableSeries(LPCTSTR pszSort, CStringArray& arr, bool bVertical)
{
  arr.RemoveAll();
  for (INT_PTR i = 0; i < m_arrSeriesOrder.GetSize(); ++i)
  {
    CFormedPartFileData d;
    if (FindSeries(m_arrSeriesOrder[i], d) && d.strSortName == pszSort && d.nSeriesPriority >= 0 &&
        d.nSeriesPriority <= kMaxPriority)
      PutAt(arr, d.nSeriesPriority, d.strSeriesName);
  }
  // The index moves on just for a series that stays, since RemoveAt shifts the next one into its
  // place. Gaps from PutAt are empty names that normally find no file and so drop out here.
  for (INT_PTR i = 0; i < arr.GetSize();)
  {
    CStringArray types;
    const CString series = arr[i];
    if (ListTypesMatching(pszSort, series, types, bVertical) == 0)
    {
      arr.RemoveAt(i);
      continue;
    }
    // GetForceFlags reads the open document and the test below reads nurH from the selection, so
    // the series must be selected first.
    SelectPartType(pszSort, series, types[0], false, true);
    bool f1p, f1n, h1, h2, mx, my, mz;
    GetForceFlags(f1p, f1n, h1, h2, mx, my, mz);
    const bool* r = m_bRequired;
    // With nurH set, H1 also covers a required H2, because DesignLoadCase then merges both into
    // H1: 3 and 4 kN become 5 kN.
    const bool missing = (r[0] && !f1p) || (r[1] && !f1n) || (r[2] && !h1) ||
                         (r[3] && !h2 && (m_Selection.nurH == 0 || !h1)) || (r[4] && !mx) || (r[5] && !my) ||
                         (r[6] && !mz);
    if (missing)
    {
      arr.RemoveAt(i);
      continue;
    }
    ++i;
  }
  if (arr.GetSize() == 0)
  {
    arr.Add(" ");
    return 1;
  }
  return static_cast<int>(arr.GetSize());
}

// Works on its own copy of the document, so the selected series stays open. A type's own check
// element takes precedence over the one under common; a type with neither is not listed. With no
// match the array holds a blank but the count is 0, which ListSuitableSeries relies on.
int CFormedPart::ListTypesMatching(LPCTSTR, LPCTSTR pszSeries, CStringArray& arr, bool bVertical)
{
  arr.RemoveAll();
  CFormedPartFileData d;
  const TRELM_HANDLE hDoc = FindSeries(pszSeries, d) ? TRELM_OpenDoc(d.strPath) : 0;
  if (!hDoc)
  {
    arr.Add(" ");
    return 0;
  }
  const TRELM_HANDLE hRoot = TRELM_GetRootElement(hDoc);
  const TRELM_HANDLE hCommon = TRELM_FindFirstChild(hRoot, "common");
  const TRELM_HANDLE hSavedType = m_hType;
  for (TRELM_HANDLE t = TRELM_FindFirstChild(hRoot, "type"); t; t = TRELM_FindNextChild(t, "type"))
  {
    TRELM_HANDLE hCheck = TRELM_FindFirstChild(t, "check");
    if (!hCheck && hCommon)
      hCheck = TRELM_FindFirstChild(hCommon, "check");
    if (!hCheck)
      continue;
    // DefineFormulaVariables takes the type's dimensions from m_hType, so the candidate is put
    // there for the call. It is restored at once, as the candidate's handle ends with the local
    // document.
    m_hType = t;
    DefineFormulaVariables(hCheck, bVertical);
    m_hType = hSavedType;
    int nEvaluated = 0;
    bool bPass = true;
    for (TRELM_HANDLE c = TRELM_FindFirstChild(hCheck, "check"); c && bPass; c = TRELM_FindNextChild(c, "check"))
    {
      CDouble v = CDouble::CreateFromStore(c, "value");
      v.m_pParser = &m_Variables;
      ++nEvaluated;
      // A check value of 0 rejects the type and any other value passes. At least one check must
      // have been evaluated for the type to be listed.
      if (v.GetValue() == 0.0)
        bPass = false;
    }
    if (bPass && nEvaluated > 0)
      arr.Add(TRELM_GetString(t, "typeName"));
  }
  TRELM_CloseDoc(hDoc);
  if (arr.GetSize() == 0)
  {
    arr.Add(" ");
    return 0;
  }
  return static_cast<int>(arr.GetSize());
}

// The previous document is closed first, so an unknown series leaves all three handles at 0.
void CFormedPart::OpenSeries(LPCTSTR pszSeries)
{
  CloseDocument();
  CFormedPartFileData d;
  if (!FindSeries(pszSeries, d))
    return;
  m_hDoc = TRELM_OpenDoc(d.strPath);
  m_hRoot = m_hDoc ? TRELM_GetRootElement(m_hDoc) : 0;
}

void CFormedPart::SelectSeries(LPCTSTR pszSort, LPCTSTR pszSeries, bool bVertical)
{
  OpenSeries(pszSeries);
  if (m_hRoot && CString(TRELM_GetString(m_hRoot, "sortName")) == pszSort &&
      CString(TRELM_GetString(m_hRoot, "seriesName")) == pszSeries)
    m_hType = TRELM_FindFirstChild(m_hRoot, "type");
  m_Selection.strSort = pszSort;
  m_Selection.strSeries = pszSeries;
  CStringArray types;
  ListTypesMatching(pszSort, pszSeries, types, bVertical);
  // If no type matches, types[0] is a blank and this call returns without effect, leaving the
  // first type of the series as set above. Otherwise it reopens the file and moves to the first
  // matching type.
  SelectPartType(pszSort, pszSeries, types[0], false, true);
  // Must come after SelectPartType, which sets the flag. When it is false, DesignLoadCase may go
  // on to the following types until one passes.
  m_bTypeFixed = false;
  m_Selection.bLoadVertical = bVertical;
  m_Selection.nF1 = m_Selection.nF2 = 0;
}

// A blank type without bForce changes nothing and returns false. Otherwise the names are stored
// and true is returned even when the type is not in the file; m_hType is then 0, and
// HasSelectedType tells the difference.
bool CFormedPart::SelectPartType(LPCTSTR pszSort, LPCTSTR pszSeries, LPCTSTR pszType, bool bForce, bool bVertical)
{
  const CString type(pszType);
  if ((type.IsEmpty() || type == " ") && !bForce)
    return false;
  OpenSeries(pszSeries);
  m_bTypeFound = false;
  if (m_hRoot && CString(TRELM_GetString(m_hRoot, "sortName")) == pszSort &&
      CString(TRELM_GetString(m_hRoot, "seriesName")) == pszSeries)
  {
    m_Selection.strProducer = TRELM_GetString(m_hRoot, "producer");
    for (TRELM_HANDLE t = TRELM_FindFirstChild(m_hRoot, "type"); t; t = TRELM_FindNextChild(t, "type"))
      if (type == TRELM_GetString(t, "typeName"))
      {
        m_hType = t;
        m_bTypeFound = true;
        break;
      }
  }
  m_bTypeFixed = true;
  m_Selection.strSort = pszSort;
  m_Selection.strSeries = pszSeries;
  m_Selection.strType = type;
  // Partial nailing starts at the largest counts because EvaluateType counts downwards for it.
  // Other types start at 0, which EvaluateType raises to their minimum.
  m_Selection.nF1 = m_Selection.nF2 = 0;
  if (TRELM_GetInt(m_hType, "Teil") != 0)
  {
    m_Selection.nF1 = TRELM_GetInt(m_hType, "maxnF1");
    m_Selection.nF2 = TRELM_GetInt(m_hType, "maxnF2");
  }
  m_Selection.bLoadVertical = CString(pszSort) == "Anschlussprofile" ? true : bVertical;
  m_Selection.nurH = m_hType ? TRELM_GetInt(m_hType, "nurH") : 0;
  return true;
}

void CFormedPart::SetExpressionContext(COstrelParser* pParser)
{
  m_Main.SetExpressionContext(pParser);
  m_Sub.SetExpressionContext(pParser);
}

void CFormedPart::SetRequiredForces(bool f1p, bool f1n, bool h1, bool h2, bool mx, bool my, bool mz)
{
  const bool v[7] = {f1p, f1n, h1, h2, mx, my, mz};
  for (int i = 0; i < 7; ++i)
    m_bRequired[i] = v[i];
}

void CFormedPart::SetSignedDirection(int nIndex, bool bFlag)
{
  if (nIndex >= 0 && nIndex < 6)
    m_bSigned[nIndex] = bFlag;
}

// Starts a new envelope over load cases. The selected names and the open type stay, but the
// fastener counts start again from 0.
void CFormedPart::ClearResults()
{
  m_Current.Reset();
  m_Decisive.Reset();
  m_Selection.nF1 = m_Selection.nF2 = 0;
  for (bool& b : m_bSigned)
    b = false;
}

bool CFormedPart::GetCTPos() const { return TRELM_GetInt(m_hRoot, "CTPos") != 0; }
bool CFormedPart::HasPencilFlag() const { return TRELM_GetInt(m_hRoot, "pencil") == 1; }
int CFormedPart::GetForcesMask() const { return TRELM_GetInt(m_hRoot, "forces"); }

// Bits 0 to 5 stand for F1, H1, H2, Mx, My, Mz and bits 6 to 11 for the same in the opposite
// direction. F1 alone is reported by sign. A mask of 67 (1 + 2 + 64) gives f1p, h1 and f1n.
void CFormedPart::GetForceFlags(bool& f1p, bool& f1n, bool& h1, bool& h2, bool& mx, bool& my, bool& mz) const
{
  const int m = GetForcesMask();
  const auto bit = [m](int k) { return (m & (1 << k)) != 0; };
  f1p = bit(0);
  f1n = bit(6);
  h1 = bit(1) || bit(7);
  h2 = bit(2) || bit(8);
  mx = bit(3) || bit(9);
  my = bit(4) || bit(10);
  mz = bit(5) || bit(11);
}

bool CFormedPart::AllowsPartialNailing() const { return TRELM_GetInt(m_hType, "Teil") != 0; }
bool CFormedPart::IsPartialNailingUsed() const { return AllowsPartialNailing() && m_Selection.nF1 == 1; }

void CFormedPart::GetPlateDimensions(double& t, double& A) const
{
  t = Attr(m_hType, "t");
  A = Attr(m_hType, "A");
}

void CFormedPart::GetNailSizes(double& dn1, double& ln1, double& ln1t, double& dn2, double& ln2, double& ln2t) const
{
  const double t = Attr(m_hType, "t");
  dn1 = Attr(m_hType, "dn1");
  ln1 = Attr(m_hType, "ln1");
  ln1t = ln1 - t;
  dn2 = Attr(m_hType, "dn2");
  ln2 = Attr(m_hType, "ln2");
  // -1 in the file stands for a nail as long as the secondary member is wide. The width is in cm,
  // so 8 becomes 80 mm, and a plate of 2 mm leaves ln2t at 78.
  if (ln2 == -1.0)
    ln2 = m_Sub.b.GetValue() * 10.0;
  ln2t = ln2 - t;
}

double CFormedPart::GetLightDimension() const { return Attr(m_hType, "LightD"); }

void CFormedPart::GetLoadHeights(double& h1, double& h2) const
{
  h1 = Attr(m_hType, "H1Load") / 10.0;
  h2 = Attr(m_hType, "H2Load") / 10.0;
}

double CFormedPart::GetHeight() const
{
  // The root's height attribute holds the name of the type attribute to read, not a number.
  return Attr(m_hType, TRELM_GetString(m_hRoot, "height"));
}

void CFormedPart::ReadPartNotes(CStringArray& arr) const
{
  for (TRELM_HANDLE n = TRELM_FindFirstChild(m_hType, "note"); n; n = TRELM_FindNextChild(n, "note"))
    arr.Add(TRELM_GetString(n, "text"));
}

// Rebuilds the whole variable set for one element, so call it again before evaluating formulas of
// another element or after the counts or results have changed. Lengths of the members go in as mm,
// hence the factor 10.
void CFormedPart::DefineFormulaVariables(TRELM_HANDLE hElement, bool bVertical)
{
  COstrelParser& p = m_Variables;
  p.Clear();
  const auto set = [&p](LPCTSTR name, double v, LPCTSTR label = nullptr) { p.SetVariable(name, label ? label : name, "", v); };
  set("kmod1", m_dKmod1);
  set("kmod2", m_dKmod2);
  set("kled", m_nKled);
  set("bH", m_Main.b.GetValue() * 10.0);
  set("hH", (m_Main.Kat == 1 ? m_Main.to : m_Main.h.GetValue()) * 10.0);
  set("bN", m_Sub.b.GetValue() * 10.0);
  set("hN", m_Sub.h.GetValue() * 10.0);
  set("wN", m_Sub.WinkR);
  set("rho1", m_Main.rho);
  set("rho2", m_Sub.rho);
  set("nF1", m_Selection.nF1);
  set("nF2", m_Selection.nF2);
  set("eclass", m_dEclass);
  set("vertical", bVertical ? 1.0 : 0.0, "vert");
  const char* signedNames[] = {"F1SignedRd", "H1SignedRd", "H2SignedRd", "MxSignedRd", "MySignedRd", "MzSignedRd"};
  for (int i = 0; i < 6; ++i)
    set(signedNames[i], m_bSigned[i] ? 1.0 : 0.0);

  // Document order matters: a locVar formula can use what was set before it, not what follows.
  for (TRELM_HANDLE c = TRELM_GetFirstChild(hElement); c; c = TRELM_GetNextChild(c))
  {
    const CString kind = TRELM_GetElementName(c);
    const CString name = TRELM_GetString(c, "name");
    if (kind == "intVar")
      set(name, TRELM_GetDouble(m_hType, name));
    else if (kind == "extVar")
    {
      for (int k = 0; k < 12; ++k)
      {
        CString n = m_Current.names[k];
        // Force names may contain commas, which the variable names lack: "H,1" matches H1.
        n.Remove(',');
        if (n != name)
          continue;
        int use = k;
        // Where both directions of a force share one name, the more highly utilised one supplies
        // the values. With rel 0.4 at index 1 and 0.7 at index 7, index 7 is used.
        if (k < 6 && m_Current.names[k + 6] == m_Current.names[k] && m_Current.rel[k + 6] > m_Current.rel[k])
          use = k + 6;
        set(name, std::fabs(m_Current.force[use]));
        set("Rd" + name, m_Current.fd[use]);
        set("relRd" + name, m_Current.rel[use]);
        break;
      }
    }
    else if (kind == "locVar")
    {
      CDouble f = CDouble::CreateFromStore(c, "formula");
      f.m_pParser = &p;
      const double v = f.GetValue();
      // -1 marks a formula without a result, and the variable then stays as it was. Several locVar
      // elements of one name can thus act as alternatives.
      if (v != -1.0)
        set(name, v);
    }
  }
}
