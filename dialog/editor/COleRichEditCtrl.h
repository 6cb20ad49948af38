// COleRichEditCtrl: the text control of the document editor, a rich edit control with an OLE
// callback, streaming between the control and the page buffers, formats, RTF table rows and find
// and replace.
#pragma once

#include <afxcmn.h>
#include <afxcoll.h>
#include <afxtempl.h>
#include <ole2.h>
#include <richole.h>

#include <string>

class RtfBufferList;
struct ITextDocument;

class COleRichEditCtrl : public CRichEditCtrl
{
  DECLARE_DYNAMIC(COleRichEditCtrl)
public:
  // The OLE object callback: storages of embedded objects below a temporary root storage.
  class IExRichEditOleCallback : public IRichEditOleCallback
  {
  public:
    // Raises COleException when the root storage cannot be made.
    IExRichEditOleCallback();
    virtual ~IExRichEditOleCallback();

    HRESULT QueryInterface(REFIID iid, void** ppvObject) override;
    ULONG AddRef() override;
    ULONG Release() override;
    // A sub-storage "REOLEStorage<n>" of the root, n counting from 1; raises COleException on failure.
    HRESULT GetNewStorage(LPSTORAGE* lplpstg) override;
    HRESULT GetInPlaceContext(LPOLEINPLACEFRAME* lplpFrame, LPOLEINPLACEUIWINDOW* lplpDoc,
                              LPOLEINPLACEFRAMEINFO lpFrameInfo) override;
    HRESULT ShowContainerUI(BOOL fShow) override;
    HRESULT QueryInsertObject(LPCLSID lpclsid, LPSTORAGE lpstg, LONG cp) override;
    HRESULT DeleteObject(LPOLEOBJECT lpoleobj) override;
    HRESULT QueryAcceptData(LPDATAOBJECT lpdataobj, CLIPFORMAT* lpcfFormat, DWORD reco, BOOL fReally,
                            HGLOBAL hMetaPict) override;
    HRESULT ContextSensitiveHelp(BOOL fEnterMode) override;
    HRESULT GetClipboardData(CHARRANGE* lpchrg, DWORD reco, LPDATAOBJECT* lplpdataobj) override;
    HRESULT GetDragDropEffect(BOOL fDrag, DWORD grfKeyState, LPDWORD pdwEffect) override;
    HRESULT GetContextMenu(WORD seltype, LPOLEOBJECT lpoleobj, CHARRANGE* lpchrg, HMENU* lphmenu) override;

    int m_iNumStorages = 0;
    IStorage* pStorage = nullptr;
    DWORD m_dwRef = 0;
  };

  // One table row of an RTF text.
  class CRtfTableRow
  {
  public:
    CRtfTableRow() = default;
    CRtfTableRow(const CRtfTableRow& other) { *this = other; }
    CRtfTableRow& operator=(const CRtfTableRow& other);

    // "\trowd", the properties, the borders, "\pard\intbl", the cells each with "\cell", "\row".
    void ToRtf(CString& strOut) const;

    int m_bDeleted = 0;
    int m_nCells = 0;
    CArray<int, int> m_arrBorders; // twips from the row's left edge, rising
    CStringArray m_arrCells;       // the RTF between two cell ends
    CString m_strProperties;       // between "\trowd" and the first "\cellx"
    int m_nStart = -1;             // position of "\trowd" in the text
    int m_nEnd = -1;               // position behind "\row"
  };
  typedef CArray<CRtfTableRow, const CRtfTableRow&> CRtfTableRowArray;

  // What find and replace search for and how.
  struct CSearchParams
  {
    CString strFind;
    CString strReplace;
    BOOL bMatchCase = FALSE;
    BOOL bWholeWord = FALSE;
    int nDirection = 1; // 1 forwards, 0 backwards from the selection's start
    BOOL bConfirm = FALSE;
    BOOL bReplaceAll = FALSE;
    BOOL bSilent = FALSE;
  };

  COleRichEditCtrl();
  ~COleRichEditCtrl() override;

  // ---- Creation (window class "RICHEDIT50W", the callback registered)
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // ---- Streams (RTF)
  // The whole text or the selection as the only buffer of the list.
  void StreamOut(RtfBufferList& list, BOOL bSelection);
  // The list's one buffer into the control (over the selection or the whole text), then
  // OnTextStreamedIn; a list without exactly one buffer gives the page template.
  void StreamIn(RtfBufferList& list, BOOL bSelection);
  // An RTF resource registered with RegisterRtfResource; returns the bytes read (0 without one).
  long StreamInResource(int nResourceId, LPCTSTR lpszType);
  static void RegisterRtfResource(int nResourceId, LPCTSTR lpszType, const std::string& rtf);
  virtual void OnTextStreamedIn() {}

  // ---- Page template
  void ResetToTemplate();

  // ---- Text
  void ReplaceSelection(LPCTSTR lpszText);
  void InsertTable(int nRows, int nColumns, const CArray<int, int>& arrWidths, const CStringArray& arrTexts);
  BOOL GetSelection(long& nStart, long& nEnd) const;
  void SetSelection(long nStart, long nEnd);
  BOOL Redo();
  int GetZoomPercent();
  void SetZoomPercent(int nPercent);

  // ---- Character format (bDefault: SCF_DEFAULT, else the selection)
  DWORD GetCharFormat(DWORD& dwMask, DWORD& dwEffects, COLORREF& crColour, COLORREF& crBack, CString& strFace,
                      LONG& yHeight, BOOL bDefault);
  void SetCharEffects(DWORD dwMask, DWORD dwEffects, BOOL bDefault);
  void SetFaceName(LPCTSTR lpszFace, BOOL bDefault);
  void SetCharHeight(LONG yHeight, BOOL bDefault);
  void SetTextColour(COLORREF crColour, BOOL bDefault);
  void SetBackColour(COLORREF crColour, BOOL bDefault);

  // ---- Paragraph format of the selection's paragraphs
  using CRichEditCtrl::GetParaFormat;
  DWORD GetParaFormat(WORD& wAlignment, SHORT& cTabCount, LONG* rgxTabs, WORD& wNumbering, WORD& wNumberingStyle,
                      WORD& wNumberingTab, LONG& dxStartIndent, LONG& dxOffset, LONG& dxRightIndent,
                      LONG& dySpaceBefore, BYTE& bLineSpacingRule, LONG& dyLineSpacing, LONG& dySpaceAfter,
                      SHORT& sStyle);
  void SetAlignment(WORD wAlignment);
  void SetIndents(LONG dxStartIndent, LONG dxOffset);
  void SetNumbering(WORD wNumbering, WORD wNumberingStyle, WORD wNumberingTab);
  void SetLineSpacing(BYTE bRule);
  void SetTabs(SHORT cTabCount, const LONG* rgxTabs);
  // 1 standard, 2 … 10 headings 1 to 9 (bold) for the selection's whole paragraphs.
  void SetParagraphStyle(int nStyle);

  // ---- Tables (plain text)
  static void BuildTableRtf(int nRows, int nColumns, const CArray<int, int>& arrWidths, const CStringArray& arrTexts,
                            CString& strOut);
  // The rows found; -1 for a text with a nested table.
  static int ParseTableRows(const CString& strRtf, CRtfTableRowArray& arrRows);
  // Replaces every "cellx" border of an old value by the new one at its index.
  static CString ReplaceColumnWidths(const CString& strRtf, const CArray<int, int>& arrOld,
                                     const CArray<int, int>& arrNew);
  void RebuildSelectedTableRows();
  void ReplaceColumnWidths(const CArray<int, int>& arrOld, const CArray<int, int>& arrNew);

  // ---- Find and replace
  BOOL FindText(const CSearchParams& params);
  void ReplaceText(const CSearchParams& params);

protected:
  void PreSubclassWindow() override;
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg UINT OnGetDlgCode();
  DECLARE_MESSAGE_MAP()

  // The Text Object Model document of the control (a reference of the caller's), or null.
  ITextDocument* GetTextDocument() const;
  // One search from the selection: the occurrence selected, or false.
  BOOL FindOnce(const CSearchParams& params);
  void RegisterCallback();
  void SetCharFormatOf(CHARFORMAT2& cf, BOOL bDefault, BOOL bUiRules = FALSE);
  void SetParaFormatOf(PARAFORMAT2& pf);
  void InsertUnicode(const CString& strText);

  IExRichEditOleCallback* m_pIRichEditOleCallback = nullptr;
  BOOL m_bCallbackSet = FALSE;
};
