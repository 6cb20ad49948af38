// The input aids of the timber fire-resistance dialog after DIN EN 1995-1-2 3.4.3: the start of
// charring tch of a protected member (CDlgHolzBrandTch), the failure time of the protection tf
// (CDlgHolzBrandTf), and the factors k2 (CDlgHolzBrandK2) and k3 (CDlgHolzBrandK3). Each loads
// its inputs from the fire-resistance record and, after OK, gives its result back to it.
#pragma once

#include "DACH_BrandType.h"

#include <afxwin.h>

// Start of charring of a protected member, min: timber cladding tch = hp0 / β0 (0 for β0 ≤ 0);
// gypsum boards tch = 2.8 · (hp + (n − 1) · f · hp) − 14 with f = 0.5 for type A or H (board type
// 0) and 0.8 for type F; rock-fibre batts tch = 0.07 · (h − 20) · √ρ (0 for a negative density).
// Thicknesses in mm, charring rate in mm/min, density in kg/m³; kinds 0, 1, 2; 0 for any other.
double ComputeCharringStart(int nKind, double dHp0, double dBeta0, int nLayers, double dHp, int nBoardType, double dH,
                            double dRho);
// Factor k2: gypsum boards type F (kind 0) k2 = 1 − 0.018 · hp; rock-fibre batts (kind 1) with
// h > 20 mm and ρ > 26 kg/m³: 1 − (h − 20) · 0.4 / 25 below h = 45 mm, else 0.6; otherwise 1.
double ComputeInsulationFactorK2(int nKind, double dHp, double dH, double dRho);

class CDlgHolzBrandTch : public CDialog
{
public:
  enum { IDD = 566 };
  enum : UINT
  {
    IDC_TIMBER = 11178,
    IDC_GYPSUM = 11179,
    IDC_ROCKFIBRE = 11180,
    IDC_HP0 = 11181,
    IDC_BETA0 = 11182,
    IDC_TYPE_AH = 11183,
    IDC_LAYERS = 11185,
    IDC_HP = 11186,
    IDC_TYPE_F = 11187,
    IDC_H = 11188,
    IDC_RHO = 11189,
    IDC_RESULT = 11203,
  };

  explicit CDlgHolzBrandTch(CWnd* pParent = NULL);

  void LoadFrom(const DACH_BrandType& record);
  // "tch" as a plain number and all eight inputs ("nL" without its fraction).
  void TakeOver(DACH_BrandType& record) const;
  virtual BOOL ExchangeData(BOOL bSave) { return UpdateData(bSave); }

  int m_nKind = 0;       // 0 timber cladding, 1 gypsum boards, 2 rock-fibre batts
  int m_nBoardType = 0;  // 0 type A or H, 1 type F
  double m_dHp0 = 0.0;   // mm
  double m_dBeta0 = 0.0; // mm/min
  double m_dLayers = 1.0;
  double m_dHp = 0.0;    // mm
  double m_dH = 0.0;     // mm
  double m_dRho = 0.0;   // kg/m³
  double m_dTch = 0.0;   // min

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnKind();
  afx_msg void OnInputChanged();
  DECLARE_MESSAGE_MAP()

private:
  void Compute();
  void EnableInputs();
};

class CDlgHolzBrandTf : public CDialog
{
public:
  enum { IDD = 569 };
  enum : UINT { IDC_RESULT = 11204 };

  explicit CDlgHolzBrandTf(CWnd* pParent = NULL);

  void LoadFrom(const DACH_BrandType& record);
  void TakeOver(DACH_BrandType& record) const;  // "tf" = tch as a plain number
  virtual BOOL ExchangeData(BOOL bSave) { return UpdateData(bSave); }

  double m_dTch = 0.0;  // min

protected:
  BOOL OnInitDialog() override;
};

class CDlgHolzBrandK2 : public CDialog
{
public:
  enum { IDD = 11218 };
  enum : UINT
  {
    IDC_GYPSUM_F = 11195,
    IDC_ROCKFIBRE = 11196,
    IDC_HP = 11198,
    IDC_H = 11199,
    IDC_RHO = 11200,
    IDC_RESULT = 11202,
  };

  explicit CDlgHolzBrandK2(CWnd* pParent = NULL);

  // The kind starts as "typ" − 1: a timber cladding starts with no kind chosen.
  void LoadFrom(const DACH_BrandType& record);
  // "k2" as a plain number, "typ" the kind + 1, and the three inputs.
  void TakeOver(DACH_BrandType& record) const;
  virtual BOOL ExchangeData(BOOL bSave) { return UpdateData(bSave); }

  int m_nKind = -1;      // 0 gypsum boards type F, 1 rock-fibre batts, -1 none
  double m_dHp = 0.0;    // mm
  double m_dH = 0.0;     // mm
  double m_dRho = 0.0;   // kg/m³
  double m_dK2 = 1.0;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnKind();
  afx_msg void OnInputChanged();
  DECLARE_MESSAGE_MAP()

private:
  void Compute();
  void EnableInputs();
};

class CDlgHolzBrandK3 : public CDialog
{
public:
  enum { IDD = 11219 };

  explicit CDlgHolzBrandK3(CWnd* pParent = NULL);

  void TakeOver(DACH_BrandType& record) const;  // "k3" = 2.0
  virtual BOOL ExchangeData(BOOL bSave) { return UpdateData(bSave); }

protected:
  BOOL OnInitDialog() override;
};
