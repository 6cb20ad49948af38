/*
 * Carries the shared behaviour of the roof dialog's pages: translated texts, sketch highlighting,
 * member choices, help files, and the way grids are tied to roof data. A pop-up copies the
 * caller's roof data when it opens, attaches its grid to that copy, and on OK stores the grid into
 * the copy and assigns the copy back. On Cancel the copy is simply not given back, so the caller's
 * data keeps its values.
 */
#include "CDlgBaseDach.h"

#include "CDachData.h"
#include "ChoiceList.h"
#include "COstrelGridCtrlDach.h"
#include "toolbox_shell.h"

#include <sarnik.h>
#include <afxwin.h>

CString DachPageText(LPCTSTR pszContext, LPCTSTR pszText)
{
  return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", pszContext, pszText);
}

void DachHighlightSketchObject(CDachData& data, unsigned nCode, COLORREF colour)
{
  if (!data.m_p2DControl)
    return;
  // A click reaches the grid's hook both as a focus change and as a click: the object shown
  // highlighted already stays as it is.
  if (nCode != 0 && static_cast<int>(nCode) == data.m_nHighlightId)
    return;
  data.HighlightSketchObject(data.m_p2DControl, static_cast<int>(nCode), FALSE, colour);
  // restored, nothing is highlighted any more
  if (nCode == 0)
    data.m_nHighlightId = 0;
}

// Types 5 and 6 offer just their own rafter and type 0 just the left one; all other values get
// four members. Type 3, for example, yields the ids 1 to 4 with 3 and 4 named as collar beams,
// while type 1 names the same ids as joist floors.
void DachFillMemberChoices(ChoiceList& list, int nRoofType, LPCTSTR pszContext)
{
  list.ClearItems();
  if (nRoofType == 5) {
    list.AddItem(5, DachPageText(pszContext, "Gratsparren"));
  } else if (nRoofType == 6) {
    list.AddItem(6, DachPageText(pszContext, "Kehlsparren"));
  } else {
    list.AddItem(1, DachPageText(pszContext, "Sparren links"));
    if (nRoofType != 0) {
      const bool floors = nRoofType == 1 || nRoofType == 2;
      list.AddItem(2, DachPageText(pszContext, "Sparren rechts"));
      list.AddItem(3, DachPageText(pszContext, floors ? "Holzbalkendecke 1" : "Kehlbalken 1"));
      list.AddItem(4, DachPageText(pszContext, floors ? "Holzbalkendecke 2" : "Kehlbalken 2"));
    }
  }
}

void DachOpenHelp(LPCTSTR pszContext, LPCTSTR pszFile) { OpenDataFile(DachPageText(pszContext, pszFile)); }

LPCTSTR DachRoofTypeHelpFile(int nRoofType, LPCTSTR pszSingle, LPCTSTR pszRafterPurlin, LPCTSTR pszCollar,
                             LPCTSTR pszOther)
{
  if (nRoofType == 1 || nRoofType == 2)
    return pszRafterPurlin;
  if (nRoofType == 3 || nRoofType == 4)
    return pszCollar;
  if (nRoofType == 0 || nRoofType == 5 || nRoofType == 6)
    return pszSingle;
  return pszOther;
}

LPCTSTR DachLoadHelpFile(int nRoofType, LPCTSTR pszOther)
{
  return DachRoofTypeHelpFile(nRoofType, "help\\Velk-DOZA Belastung Einzelsparren.pdf",
                              "help\\Velk-DOZA Belastung Sparren- und Pfettendach.pdf",
                              "help\\Velk-DOZA Belastung Kehlbalkendächer.pdf", pszOther);
}

// Constructor and destructor are defined here because the header only forward-declares CDachData,
// and unique_ptr needs the complete type to create and delete it.
DachWorkingCopy::DachWorkingCopy() : m_pData(std::make_unique<CDachData>()) {}
DachWorkingCopy::~DachWorkingCopy() = default;

void DachWorkingCopy::Take(const CDachData& source)
{
  *m_pData = source;
  // The module decides what a page shows; the assignment leaves it out with the document.
  m_pData->m_strModuleName = source.m_strModuleName;
}

// The module name is not carried over as in Take, so the target keeps its own.
void DachWorkingCopy::GiveBack(CDachData& target) const { target = *m_pData; }

IMPLEMENT_DYNAMIC(CDlgBaseDach, CDlgBase)

CDlgBaseDach::CDlgBaseDach(UINT nIDTemplate, CWnd* pParent) : CDlgBase(nIDTemplate, pParent) {}

CDlgBaseDach::~CDlgBaseDach() = default;

// An object of another type makes the cast yield null, which also replaces a pointer set earlier.
void CDlgBaseDach::SetData(CBaseData* pData) { m_pData = dynamic_cast<CDachData*>(pData); }

void CDlgBaseDach::AttachGrid(COstrelGridCtrlDach* pGrid, CDachData* pData)
{
  if (!pGrid)
    return;
  // The data pointer comes first so that building and filling can both read it, and the cells must
  // be built before ExchangeData(false) fills them.
  pGrid->m_pData = pData;
  pGrid->BuildGrid();
  pGrid->ExchangeData(false);
}

void CDlgBaseDach::ShowGrid(CWnd& grid, bool bShow)
{
  if (grid.m_hWnd)
    grid.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CDlgBaseDach::OnOK() { CDlgBase::OnOK(); }

void CDlgBaseDach::OnCancel() { CDlgBase::OnCancel(); }

CDachGridPopUpDlg::CDachGridPopUpDlg(UINT nIDTemplate, UINT nGridId, LPCTSTR pszContext, COstrelGridCtrlDach& grid)
    : CDlgBaseDach(nIDTemplate), m_nGridId(nGridId), m_pszContext(pszContext), m_rGrid(grid)
{
}

CDachGridPopUpDlg::~CDachGridPopUpDlg() = default;

void CDachGridPopUpDlg::DoDataExchange(CDataExchange* pDX)
{
  CDlgBaseDach::DoDataExchange(pDX);
  // The first exchange binds the grid object to the template's control, which has to happen before
  // OnInitDialog attaches data to the grid.
  DDX_Control(pDX, static_cast<int>(m_nGridId), m_rGrid);
}

BOOL CDachGridPopUpDlg::OnInitDialog()
{
  CDlgBaseDach::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", m_pszContext, m_hWnd);
  if (m_pData)
    m_Copy.Take(*m_pData);
  // Without caller data the grid still gets a valid object, the default-constructed copy.
  AttachGrid(&m_rGrid, &m_Copy.Data());
  return TRUE;
}

void CDachGridPopUpDlg::OnOK()
{
  UpdateData(TRUE);
  // The cells must reach the working copy before it is given back, or the edits would be missing
  // from the caller's data.
  m_rGrid.ExchangeData(true);
  if (m_pData)
    m_Copy.GiveBack(*m_pData);
  CDlgBaseDach::OnOK();
}
