// CPelagonGridDlg: the table dialog of the editor; shows the rows of an RTF table as a plan in a
// 2D graphics control and changes row and column counts, the total width, single column borders,
// deletes and inserts columns, and saves and loads table templates ("*.ttp").
#pragma once

#include <afxwin.h>

#include "COleRichEditCtrl.h"
#include "CPlavox2D.h"

class PlavoxArgs;
struct CTableProp;

class CPelagonGridDlg : public CDialog
{
public:
  enum
  {
    IDD = 11503,
    IDC_LABEL = 1016,
    IDC_TOTAL_WIDTH = 1017,
    IDC_WIDTH_MODE = 1018,
    IDC_CHANGE_WIDTH = 1019,
    IDC_APPLY_COUNTS = 1021,
    IDC_HELP_TABLE = 1022,
    IDC_GRAPH = 11522,
    IDC_COLUMNS = 11549,
    IDC_ROWS = 11550,
    IDC_SAVE_TEMPLATE = 11555,
    IDC_LOAD_TEMPLATE = 11556,
  };
  // Context-menu commands of a column (plus its id).
  enum
  {
    kCmdDeleteColumn = 1000,
    kCmdInsertLeft = 2000,
    kCmdInsertRight = 3000,
  };

  explicit CPelagonGridDlg(CWnd* pParent = nullptr);
  ~CPelagonGridDlg() override;

  // ---- The editor's two table commands (text streamed through the control)
  // "Neue Tabelle einfügen": a table from the defaults; after OK the defaults take the dialog's
  // counts and widths and the table goes in at the selection. TRUE when inserted.
  static BOOL InsertNewTable(COleRichEditCtrl& ctrl, CTableProp& defaults, CWnd* pParent);
  // "Markierte Tabelle ändern": the rows of the selection, written back over it after OK. TRUE
  // when the selection was replaced; a nested table or no rows gives a message and FALSE.
  static BOOL ChangeSelectedTable(COleRichEditCtrl& ctrl, CWnd* pParent);
  // The same on an RTF text: TRUE when the dialog was confirmed and the text rewritten.
  static BOOL ChangeTableText(CString& strRtf, CWnd* pParent);
  // Writes the rows into the text, last row first: new rows (start -1) go in front of "\par}" of
  // a new table's text, else in front of the text's last "}"; old rows are replaced by their new
  // text, deleted ones removed.
  static void WriteBackRows(const COleRichEditCtrl::CRtfTableRowArray& rows, CString& strText, BOOL bNewTable);

  // ---- Operations (each ends with a new drawing)
  void DrawTable();
  void Highlight();
  // Event 2: the selected inner border dragged by dx cm; FALSE when refused.
  BOOL MoveSelectedBorder(double dx);
  // Event 3 and event 7 of the graphics control.
  void SelectObject(long nId);
  void OnGraphCommand(long nCommand);
  void ApplyCounts();       // "Jetzt ändern"
  void ChangeTotalWidth();  // "Gesamtbreite jetzt ändern"
  void SaveTemplate();
  void LoadTemplate();
  // Properties of the first row as a table template: counts, total width and column widths (twips).
  void GetTableProp(CTableProp& prop) const;

  static int CmToTwips(double cm) { return static_cast<int>(cm / 2.54 * 1440.0 + 0.5); }
  static double TwipsToCm(double twips) { return twips / 1440.0 * 2.54; }

  COleRichEditCtrl::CRtfTableRowArray m_arrRows;  // filled by the caller
  CString m_strLabel;
  CPlavox2D m_Graph;
  double m_dTotalWidth = 16.0;  // cm
  int m_nWidthMode = 0;         // 0 all evenly, 1 first column, 2 last column
  int m_nColumns = 0;
  int m_nRows = 0;
  long m_nSelected = 0;         // the selected drawing object

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnDestroy();
  afx_msg void OnChangeWidth() { ChangeTotalWidth(); }
  afx_msg void OnApplyCounts() { ApplyCounts(); }
  afx_msg void OnSaveTemplate() { SaveTemplate(); }
  afx_msg void OnLoadTemplate() { LoadTemplate(); }
  afx_msg void OnHelpTable();
  DECLARE_MESSAGE_MAP()

  void OnGraphEvent(long nEvent, const PlavoxArgs& args);
  int ColumnCount() const;  // the first row's cells, 0 without rows
};
