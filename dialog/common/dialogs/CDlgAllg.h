// CDlgAllg: the dialog "Allgemeine Einstellungen" for the general output settings of a position:
// the free text line of the printout, the first page number, a page break after the preface
// tables and thicker lines in the graphics.
#pragma once

#include <afxcmn.h>

// The general output settings as a position keeps them.
struct GeneralOutputValues
{
  CString strFreeText;
  int nFirstPage = 1;
  int nPageBreak = 0;   // page break after the preface tables
  bool bThickLines = false;
};

// A position's data object whose general output settings the dialog edits (the roof data).
class CGeneralOutputSettings
{
public:
  virtual GeneralOutputValues GetGeneralOutput() const = 0;
  virtual void SetGeneralOutput(const GeneralOutputValues& values) = 0;

protected:
  ~CGeneralOutputSettings() = default;
};

class CDlgAllg : public CDialog
{
public:
  enum { IDD = 517 };
  enum : UINT
  {
    IDC_FREETEXT = 11071,
    IDC_FIRSTPAGE = 11072,
    IDC_FIRSTPAGE_SPIN = 11073,
    IDC_PAGEBREAK = 11075,
    IDC_THICKLINES = 11138,
  };

  explicit CDlgAllg(CWnd* pParent = NULL);

  // Set by the caller before the modal run.
  CGeneralOutputSettings* m_pSettings = nullptr;
  bool m_bShowThickLines = false;  // offer the thicker-lines option

  CString m_strFreeText;
  int m_nFirstPage = 0;
  int m_nPageBreak = 0;
  int m_nThickLines = 0;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  // Writes the four values back; a hidden thicker-lines option keeps its stored value.
  void OnOK() override;
  afx_msg void OnHelpButton();
  DECLARE_MESSAGE_MAP()

private:
  CSpinButtonCtrl m_Spin;
};
