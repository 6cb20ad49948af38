// CBauteil: one member of a timber connection or roof single point: timber, concrete or steel with
// its section, material, design code and strength values from the catalogues, and its document form.
#pragma once

#include "CDouble.h"
#include "CStdProfile.h"

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

#include <trelm.h>
#include <windows.h>

#include <memory>

class COstrelParser;

class CBauteil
{
public:
  // construction
  CBauteil();
  CBauteil(const CBauteil& other);
  CBauteil& operator=(const CBauteil& other);
  ~CBauteil();
  void Reset();
  void Assign(const CBauteil& other);

  // lists (material set 0 timber, 1 +steel, 2 +concrete, 3 all, 4 +sheathing, 5 +steel+sheathing;
  // code 0 DIN 1052:1988, 1 DIN 1052, 2 EC5, 3 SIA; annex 1 the German annex); the entry counts
  int FillCategoryLists(int nMaterialSet, int nCode, int nAnnex);
  int FillSubcategoryList();

  // document form: the element pszName below the parent
  void ReadFromDocument(TRELM_HANDLE hParent, LPCTSTR pszName, BOOL bWithFormulas);
  void WriteToDocument(TRELM_HANDLE hParent, LPCTSTR pszName);

  // catalogue values
  void LoadStrengthValues(LPCTSTR pszCodeName);
  void LoadSteelSection();
  void SetExpressionContext(COstrelParser* pParser);
  COLORREF GetMaterialColour() const;

  // report pieces (table cells through the report generator)
  void WriteRtfBearingStrength(BOOL bE, BOOL bS, LPCTSTR pszLabel) const;
  void WriteRtfSection(LPCTSTR pszLabel, LPCTSTR pszLabel2, BOOL bDoubled, BOOL bAngle, LPCTSTR pszAngleLabel) const;

  // fields (lengths cm, strengths and moduli MN/m², density kg/m³)
  int Exist;
  int Index;
  int Kat;
  int UKat;
  int ProfF;
  int ProfN;
  double OutlineOffsetX, OutlineOffsetY;
  double to, tu;
  double PlateRadius1, PlateRadius2;
  double WinkR;               // radians
  double ZulSchub;
  double ZulDruckP, ZulDruckS;
  double ZulZugP, ZulZugS;
  double ZulBieg;
  double ZulScher;
  double LZM, LZS, LE;
  double BZM, BZS, BE;
  double rho;
  double Schubf;
  CArray<double, double> OutlineX;
  CArray<double, double> OutlineY;
  CArray<float, float> OutlinePoints;   // x, y pairs
  CDouble b, EModul, h, t, WinkG;       // WinkG in degrees
  CString Art;
  CString Mat;
  CString Pfami;
  CString PName;
  CStringArray Categories;
  CStringArray CodeNames;
  CStringArray Subcategories;

private:
  const CString& CategoryAt() const;   // invalid-argument error outside the list
  bool IsCatalogueSteel() const;
  // The profile catalogue of a steel member, made on its first use: most members are timber
  // and never ask.
  CStdProfile& Profiles();

  std::unique_ptr<CStdProfile> m_profiles;
};
