// CPelagonSubDlg: the document editor as the user sees it, a child dialog of the position's
// variable-definition tab with the formula-aware text control, two toolbars with their combo
// boxes, keys, a context menu and the commands that open the editor's sub-dialogs.
#pragma once

#include "CEditorDialogHost.h"
#include "CPelagonRichEditCtrl.h"
#include "CPelagonMatGrid.h"
#include "CResizeCtrl.h"
#include "ImpVal.h"

#include <afxext.h>
#include <afxwin.h>

#include <map>

class CPelagonSubData;
class CPelagonDlgSymbol;
class CBaseData;

class CPelagonSubDlg : public CDialog, public IEditorDialog
{
public:
  enum
  {
    IDD = 11623,
    IDC_BITMAP_BUTTON = 1000,
    IDC_EDITOR = 4677,
    IDR_TOOLBAR1 = 11506,
    IDR_TOOLBAR2 = 11508,
    IDR_ACCELERATORS = 11511,
    ID_STYLE_COMBO = 11522,
    ID_HEIGHT_COMBO = 11524,
    ID_ZOOM_COMBO = 11546,
    ID_PROGRESS_CAPTION = 40051
  };

  class CFirstToolBar : public CToolBar
  {
  };
  class CSecondToolBar : public CToolBar
  {
  public:
    CComboBox m_cbStyle, m_cbHeight, m_cbZoom;
  };

  explicit CPelagonSubDlg(CWnd* pParent = nullptr);
  ~CPelagonSubDlg() override;

  // ---- What the owning tab calls
  BOOL CreateChild(CWnd* pParent) override;
  int ExchangeDocument(int bSave) override;
  void SetEditorData(CPelagonSubData* pData) override { m_pData = pData; }
  BOOL PreTranslateMessage(MSG* pMsg) override;
  CWnd* GetDialogWindow() override { return this; }

  // ---- Page
  void CalculatePage();
  void RegisterTakeOverCommands(const CStringArray& arrCommands);
  void UpdateFormatState();
  void SetupToolbarCombos();
  void RecalculateLayout();
  void ApplyZoom();
  void ShowSymbolDialog();
  void RunInputValues(int bAlways, CPelagonSubData* pData);

  // ---- Context menu and insertions
  void ShowContextMenu(int x, int y);
  void InsertTakeOverProtocol();
  void ImportDocument(int nKind);
  void SaveAsBuildingBlock();
  void InsertMaterialValues();
  void InsertDirectValue();
  void ListAutoTextEntries(CStringArray& arrPaths);
  CString GetAutoText(const CString& strPath);
  static BOOL WriteTextFile(LPCTSTR pszPath, const CString& strText);
  // The five columns of the take-over protocol (twips) and its cells, row by row: with bCommand
  // the first cell carries the take-over command, hidden text unless the whole table is (bHide).
  // The material table: a title row and one row per active item, or for one active item a single
  // row joining title and name; no rows without an active item.
  static void BuildMaterialTable(const CString& strTitle, const CPelagonMatGrid::CImportItemArray& arrItems, int& nRows,
                                 CArray<int, int>& arrWidths, CStringArray& arrTexts);
  static void BuildTakeOverProtocol(const CArray<ImpVal, const ImpVal&>& arrValues, int bHide, int bCommand,
                                    CArray<int, int>& arrWidths, CStringArray& arrTexts);

  // The height list of the height combo, points.
  static const int kHeights[13];

  // ---- Controls
  CButton m_btnBitmap;  // control 1000: command 40032 to the main window
  CButton m_btnHidden;  // never shown
  CPelagonRichEditCtrl m_Edit;
  CFirstToolBar m_wndToolBar1;
  CSecondToolBar m_wndToolBar2;
  CPelagonDlgSymbol* m_pSymbolDlg = nullptr;  // owned, created on first use
  CResizeCtrl m_Resize;

  // ---- Format state of the selection
  int m_bBold = 0, m_bItalic = 0, m_bUnderline = 0, m_bSubscript = 0, m_bSuperscript = 0;
  int m_bSymbol = 0, m_bFormula = 0;
  int m_nStyle = -1;      // -1 not uniform, 0 standard, 1 … 9 headings
  int m_nAlignment = -1;  // -1 not uniform, 0 left, 1 centre, 2 right, 3 justified
  int m_nNumbering = 0;   // 0 none, 1 bullets, 2 … 6 numbered
  int m_nLineSpacing = 0; // 0 single, 1 one and a half, 2 double, -1 not uniform
  long m_nStartIndent = 0, m_nOffset = 0;  // twips

  int m_bEmbedded = 1;
  CPelagonSubData* m_pData = nullptr;  // not owned
  int m_bSymbolDlgCreated = 0;
  int m_bSymbolDlgShown = 0;
  int m_hAutoTextDoc = 0;  // owned once opened
  HACCEL m_hAccel = 0;

protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}
  void OnCancel() override {}

  // Runs one command of the toolbars, the keys or the menus; FALSE for an id it does not know.
  BOOL RunCommand(UINT nId);
  void OnCheckFormat(UINT nId);
  void OnAlignment(int nAlignment);
  void OnBullets();
  void OnNumberingMenu();
  void ApplyNumbering(int nNumbering, WORD wTab);
  // A pop-up menu at the cursor with entries 1 … nCount; the entry chosen, 0 for none.
  UINT TrackListMenu(const char* const* texts, UINT nCount, UINT nChecked);
  void OnLineSpacingMenu();
  void OnInsertMenu();
  void OnIndent(int bIn);
  void OnStyle(int nStyle);
  void OnHeight(int nIndex);
  void OnLoadTakeOver();
  void OnCalculateAndShow();
  void OnCalculateAll();
  void OnHelp();
  void InsertPageBreak();
  void RunContextCommand(UINT nChoice, const CStringArray& arrAutoTexts, const std::map<UINT, CString>& mapNames);
  // An RTF text ("{\\rtf…") streamed in over the selection, any other text typed in its place.
  void InsertRtfOrText(const CString& strText);
  int OpenAutoText();
  void OnFindNext(BOOL bReplace);
  // The sub-dialogs of the editor.
  void OnSearch();
  void OnReplace();
  void OnNewTable();
  void OnChangeTable();
  void OnSettings();
  void OnFormulaOverview();
  void OnScript();
  // The symbol dialog follows the editor: hidden with it, shown again with it while it was shown.
  void OnShowEditor(bool bShow);
  void DestroySymbolDialog();
  void SetToolbarCheck(CToolBar& bar, UINT nId, BOOL bCheck);
  BOOL IsToolbarChecked(CToolBar& bar, UINT nId);
  CBaseData* Owner() const;
  // The pop-up menu point: the cursor.
  CPoint CursorPoint() const;
};
