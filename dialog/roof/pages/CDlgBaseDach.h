// CDlgBaseDach: the base of every page of the roof dialog (tabs, pop-ups, preview pages): the roof
// data it edits, the attaching of its grids, and the working copy the pop-ups edit.
#pragma once

#include "CDlgBase.h"

#include <afxwin.h>

#include <memory>

class CDachData;
class COstrelGridCtrlDach;
class ChoiceList;

// A caption or message of a roof page, translated in the page's context.
CString DachPageText(LPCTSTR pszContext, LPCTSTR pszText);

// Highlights an object of the roof's 2D sketch (0 only restores the last one) on the 2D control the
// preview registered in the roof data; nothing while none is registered.
void DachHighlightSketchObject(CDachData& data, unsigned nCode, COLORREF colour);

// The members a roof type's grids offer, by member id (1 and 2 the rafters, 3 and 4 the collar
// beams or joist floors, 5 the hip, 6 the valley rafter), translated in the page's context.
void DachFillMemberChoices(ChoiceList& list, int nRoofType, LPCTSTR pszContext);

// The help of the control-value pop-ups: the translated PDF below the install root.
void DachOpenHelp(LPCTSTR pszContext, LPCTSTR pszFile);

// A page's help file by roof type: pszRafterPurlin for rafter and purlin roofs (1, 2), pszCollar
// for collar-beam roofs (3, 4), pszSingle for a single rafter, hip or valley (0, 5, 6), pszOther
// for any other type.
LPCTSTR DachRoofTypeHelpFile(int nRoofType, LPCTSTR pszSingle, LPCTSTR pszRafterPurlin, LPCTSTR pszCollar,
                             LPCTSTR pszOther);
// The help file of the load pages by roof type, pszOther for any other type.
LPCTSTR DachLoadHelpFile(int nRoofType, LPCTSTR pszOther);

// The roof data a pop-up edits while it is open: taken from the caller's data when the dialog
// opens, given back on OK, dropped with the dialog otherwise.
class DachWorkingCopy
{
public:
  DachWorkingCopy();
  ~DachWorkingCopy();
  DachWorkingCopy(const DachWorkingCopy&) = delete;
  DachWorkingCopy& operator=(const DachWorkingCopy&) = delete;

  void Take(const CDachData& source);
  void GiveBack(CDachData& target) const;
  CDachData& Data() { return *m_pData; }

private:
  std::unique_ptr<CDachData> m_pData;
};

class CDlgBaseDach : public CDlgBase
{
  DECLARE_DYNAMIC(CDlgBaseDach)

public:
  explicit CDlgBaseDach(UINT nIDTemplate, CWnd* pParent = NULL);
  ~CDlgBaseDach() override;

  // Stores the roof data the page edits (not owned); a data object of another module is refused.
  void SetData(CBaseData* pData) override;
  CDachData* GetData() const { return m_pData; }

  // Gives the grid its roof data, builds it and fills it from the data.
  static void AttachGrid(COstrelGridCtrlDach* pGrid, CDachData* pData);
  // Shows or hides a grid of the page; nothing before its window exists.
  static void ShowGrid(CWnd& grid, bool bShow);

protected:
  void OnOK() override;
  void OnCancel() override;

  CDachData* m_pData = nullptr;
};

// A pop-up with one roof grid on a working copy: the grid attached to the copy when it opens, the
// copy given back on OK.
class CDachGridPopUpDlg : public CDlgBaseDach
{
public:
  CDachGridPopUpDlg(UINT nIDTemplate, UINT nGridId, LPCTSTR pszContext, COstrelGridCtrlDach& grid);
  ~CDachGridPopUpDlg() override;

  CDachData& WorkingCopy() { return m_Copy.Data(); }

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

  DachWorkingCopy m_Copy;

private:
  UINT m_nGridId;
  LPCTSTR m_pszContext;
  COstrelGridCtrlDach& m_rGrid;  // a member of the derived dialog
};
