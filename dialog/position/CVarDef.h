// CVarDef: the variable-definition block of a position (variables, headings, calculations,
// texts, pictures, sketches, taken-over values and table sums), evaluated as a chain of
// variable tables and printed in front of the calculation in the report.
#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

#include "CDouble.h"
#include "COstrelParser.h"
#include "ImpVal.h"

#include <memory>
#include <vector>

class CPelagonSubData;

class CVarDef
{
public:
  enum EntryType
  {
    TypeVariable = 0,
    TypeHeader = 1,
    TypeFormula = 2,
    TypeText = 3,
    TypePicture = 4,
    TypeSkizze = 5,
    TypeImpVal = 6,
    TypeTableSum = 7
  };

  class CVarDefEntry
  {
  public:
    explicit CVarDefEntry(int nType) : type(nType) {}
    virtual ~CVarDefEntry() = default;
    // Copies the kind's own fields from an entry of the same kind; never the base fields.
    virtual void CopyFrom(const CVarDefEntry& other) { (void)other; }
    virtual void ReadData(int hElement);
    virtual void WriteData(int hElement);
    // The message of the last refresh of a taken-over value; null for every other kind.
    virtual const CString* GetMessage() const { return nullptr; }

    int type;
    int format = 0;      // 1 bold, 2 italic, 4 underlined, 8 centred, 16 right, 32 justified
    int digits = 2;
    int textHeight = 0;  // points; 0 the standard size
  };

  class CVarDefVariable : public CVarDefEntry
  {
  public:
    CVarDefVariable() : CVarDefEntry(TypeVariable) {}
    void CopyFrom(const CVarDefEntry& other) override;
    void ReadData(int hElement) override;
    void WriteData(int hElement) override;
    CString desc, varName, unit;
    CDouble val;
    COstrelParser parser;
    int bExported = 0;
  };

  class CVarDefHeader : public CVarDefEntry
  {
  public:
    CVarDefHeader() : CVarDefEntry(TypeHeader) {}
    void CopyFrom(const CVarDefEntry& other) override;
    void ReadData(int hElement) override;
    void WriteData(int hElement) override;
    CString title;
  };

  class CVarDefFormula : public CVarDefEntry
  {
  public:
    CVarDefFormula() : CVarDefEntry(TypeFormula) {}
    void CopyFrom(const CVarDefEntry& other) override;
    void ReadData(int hElement) override;
    void WriteData(int hElement) override;
    CString desc, unit;
    CDouble val;
  };

  class CVarDefText : public CVarDefEntry
  {
  public:
    CVarDefText() : CVarDefEntry(TypeText) {}
    void CopyFrom(const CVarDefEntry& other) override;
    void ReadData(int hElement) override;
    void WriteData(int hElement) override;
    CString text;
  };

  class CVarDefPicture : public CVarDefEntry
  {
  public:
    CVarDefPicture() : CVarDefEntry(TypePicture) {}
    explicit CVarDefPicture(int nType) : CVarDefEntry(nType) {}
    void CopyFrom(const CVarDefEntry& other) override;
    void ReadData(int hElement) override;
    void WriteData(int hElement) override;
    CString fileName;               // pictures only
    std::vector<unsigned char> fileBuffer;  // EMF or BMP file bytes
    double dWidth = 0, dHeight = 0; // cm
  };

  class CVarDefSkizze : public CVarDefPicture
  {
  public:
    CVarDefSkizze() : CVarDefPicture(TypeSkizze) {}
  };

  class CVarDefImpVal : public CVarDefEntry
  {
  public:
    CVarDefImpVal() : CVarDefEntry(TypeImpVal) {}
    void CopyFrom(const CVarDefEntry& other) override;
    void ReadData(int hElement) override;
    void WriteData(int hElement) override;
    const CString* GetMessage() const override { return &impVal.message; }
    // Name in a variable table: the path up to its last backslash, then varName.
    CString FullName() const;
    ImpVal impVal;
  };

  class CVarDefTableSum : public CVarDefEntry
  {
  public:
    CVarDefTableSum() : CVarDefEntry(TypeTableSum) {}
    void CopyFrom(const CVarDefEntry& other) override;
    void ReadData(int hElement) override;
    void WriteData(int hElement) override;
    CString desc, varName, unit;
    int bExported = 0;
    double val = 0;
    COstrelParser parser;
  };

  // A cache of opened documents by file path; closes them all when it goes. A path that does not
  // open is cached as 0 too.
  class CXMLDocOptimizer
  {
  public:
    CXMLDocOptimizer() = default;
    virtual ~CXMLDocOptimizer();
    CXMLDocOptimizer(const CXMLDocOptimizer&) = delete;
    CXMLDocOptimizer& operator=(const CXMLDocOptimizer&) = delete;
    // The cached handle of the path, or the document opened now.
    int GetDocument(LPCTSTR pszPath);

  private:
    CMap<CString, LPCTSTR, int, int> m_docs;
  };

  // Lists the source positions of a position's taken-over values and whether each source's
  // input changed since its last calculation.
  class CImpValPosListFinder : public CXMLDocOptimizer
  {
  public:
    // For every taken-over value of the position's block, in order: the source's path, and 1
    // where the source's input no longer matches the fingerprint of its last calculation, 0
    // where it does (nothing for a source without "input" or "info").
    void FindSourcePositions(LPCTSTR pszPath, CStringArray& arrPaths, CArray<int, int>& arrChanged);
  };

  // ---- Construction and the list
  CVarDef();
  ~CVarDef();
  CVarDef(const CVarDef&) = delete;
  CVarDef& operator=(const CVarDef&) = delete;

  static std::unique_ptr<CVarDefEntry> CreateEntry(int nType);
  int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
  CVarDefEntry* GetEntry(int i) const { return (i >= 0 && i < GetEntryCount()) ? m_entries[i].get() : nullptr; }
  bool HasEntries() const { return !m_entries.empty(); }
  void RemoveAllEntries();
  void SetEntryType(int nPlace, int nType);
  void SetEntryCount(int nCount);
  // Puts an entry at a place (taking it over); appends when the place is the count.
  void SetEntry(int nPlace, std::unique_ptr<CVarDefEntry> entry);
  void InsertEntry(int nPlace, std::unique_ptr<CVarDefEntry> entry);
  void RemoveEntry(int nPlace);
  void SwapEntries(int a, int b);
  void MoveEntry(int nFrom, int nTo);

  // ---- Document form ("vardef" below "input", the exported values below "exports")
  void ReadData(int hInput);
  void ReadOldFormat(int hVarDef);
  void WriteData(int hInput);
  void WriteExports(int hExports);

  // ---- Evaluation
  void EvaluateEntries();
  void CalculateVariables();
  void CollectValues(CStringArray& arrNames, CStringArray& arrDescs, CStringArray& arrUnits,
                     CArray<double, double>& arrValues, bool bExportedOnly);
  void GetImportedValues(CArray<ImpVal, const ImpVal&>& arrValues) const;

  // ---- Report output
  // Writes the block as RTF: the report form (flag 0) or the editor form; false when no file
  // was written.
  bool WriteRtf(LPCTSTR pszPath, int bEditorForm);
  static void FormatRtfText(CString& strText, int nFormat, int nTextHeight);
  // Replaces the editor's page by the block in the editor form; the owner's document names the
  // folder of the temporary file.
  void ConvertToDocumentEditor(CPelagonSubData& editor, int hOwnerDoc);

  int bPageBreak = 0;
  int m_bTableOutput = 1;
  int m_bWarningShown = 0;
  COstrelParser m_Parser;  // the taken-over values
  CPelagonSubData* m_pEditorData = nullptr;

private:
  void ResetChain();

  std::vector<std::unique_ptr<CVarDefEntry>> m_entries;  // a place may be empty
};

// The entry-type names of the grid, by type number.
extern const char* const g_VarDefTypeNames[8];
