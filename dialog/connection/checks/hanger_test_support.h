// Test support of the hanger (H1): its input as an own position or another program holds it:
// members of C24, steel plates of S235, the weld and the fitted bolts of the straps.
#pragma once

#include "CBauteil.h"
#include "CVerbind.h"

#include <trelm.h>

#include <gtest/gtest.h>

namespace hanger_test {

inline int IndexOf(const CStringArray& a, const char* text)
{
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (a[i] == text)
      return static_cast<int>(i);
  ADD_FAILURE() << "no entry " << text;
  return 0;
}

// A member child of C24, inclined at dAngle degrees.
inline void Member(TRELM_HANDLE hInput, const char* name, double b, double h, int nNorm = 2, double dAngle = 0.0)
{
  CBauteil m;
  m.FillCategoryLists(0, nNorm, 1);
  m.Kat = 0;
  m.Exist = 1;
  m.b.SetValue(b);
  m.h.SetValue(h);
  m.WinkG.SetValue(dAngle);
  m.Mat = "C24";
  m.WriteToDocument(hInput, name);
}

// A fastener group of the kind and size for the connection code and system between two members
// of the given sizes (cm) and materials.
inline void SelectFastener(CVerbind& v, int nNorm, int nSystem, int nCode, const char* kind, const char* size,
                           double t1, double h1, const char* mat1, double t2, double h2, const char* mat2)
{
  v.SetDesignCode(nNorm, 1);
  v.SetConnectionSystem(nSystem);
  v.FillKindList(nCode);
  v.Typ = IndexOf(v.m_arrKinds, kind);
  v.RefreshTypeList(false);
  v.Art = 0;
  v.SetMemberSize(true, t1, h1);
  v.SetMemberSize(false, t2, h2);
  v.SetMemberMaterials(mat1, mat2);
  v.FillSizeList(true, false);
  v.Durchm = IndexOf(v.m_arrSizes, size);
}

// A steel plate of S235: width b, thickness h, length l (mm).
inline TRELM_HANDLE Plate(TRELM_HANDLE hInput, const char* name, double b, double h, double l)
{
  const TRELM_HANDLE p = TRELM_AddChildElement(hInput, name);
  TRELM_SetString(p, "Mat", "S235");
  TRELM_SetDouble(p, "b", b);
  TRELM_SetDouble(p, "h", h);
  TRELM_SetDouble(p, "l", l);
  return p;
}

// The input of a hanger: "anschluss" values, the weld aw 4, al 100 mm, beam 10/24, post 10/20,
// cross timber 10/12, straps 100 × strap × 300 mm, pressure plate 100 × 20 × plate length mm and
// 2 × 2 fitted bolts 12 mm (code 10) at a1 8.4, a3 8.4, a2 4.8, a4 3.6 cm.
inline void WriteHanger(TRELM_HANDLE hInput, TRELM_HANDLE hAnschluss, const char* bolt, double strap, double plateLength,
                        int nNorm = 2)
{
  TRELM_SetString(hAnschluss, "Feuchte", "Nutzungsklasse 1");
  TRELM_SetString(hAnschluss, "Bolzen", bolt);
  const TRELM_HANDLE naht = TRELM_AddChildElement(hInput, "naht");
  TRELM_SetDouble(naht, "aw", 4.0);
  TRELM_SetDouble(naht, "al", 100.0);
  Member(hInput, "balken_0", 10, 24, nNorm);
  Member(hInput, "balken_1", 10, 20, nNorm);
  Member(hInput, "balken_2", 10, 12, nNorm);
  Plate(hInput, "blech_0", 100, strap, 300);
  Plate(hInput, "blech_1", 100, 20, plateLength);

  CVerbind v;
  SelectFastener(v, nNorm, 21, 10, "Passbolzen", "12 mm", strap / 10.0, 10.0, "S235", 10.0, 20.0, "C24");
  v.AnzF = 2;
  v.AnzS = 2;
  v.aup.SetValue(8.4);
  v.arp.SetValue(8.4);
  v.aus.SetValue(4.8);
  v.ars.SetValue(3.6);
  v.UpdateFastenerCount();
  v.WriteToDocument(hInput, 10);
}

}  // namespace hanger_test
