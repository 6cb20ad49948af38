// Test support of the splice plates (H4) and the slotted-in steel plate (H5): their inputs as own
// positions hold them, with members of C24 or a steel plate of S235 and one or two fastener groups.
#pragma once

#include "hanger_test_support.h"

#include "CBauteil.h"
#include "CVerbind.h"

#include <trelm.h>

#include <string>

namespace plate_joint_test {

// A steel splice plate of S235 as a member: thickness t and height h (cm).
inline void SteelMember(TRELM_HANDLE hInput, const char* name, double t, double h, int nNorm = 2)
{
  CBauteil m;
  m.FillCategoryLists(1, nNorm, 1);
  m.Kat = 1;
  m.Exist = 1;
  m.Mat = "S235";
  // A flat bar's name gives its first size (after the blank) as b and its second as h, in mm.
  m.Pfami = "Breitflachstahl";
  m.PName.Format("Fl %.0fx%.0f", t * 10.0, h * 10.0);
  m.b.SetValue(t);
  m.h.SetValue(h);
  m.WriteToDocument(hInput, name);
}

// The timber grade of a design code: DIN 1052:1988 knows its own grades.
inline const char* Timber(int nNorm) { return nNorm == 0 ? "NH S10" : "C24"; }

// A timber member of the code's grade.
inline void Member(TRELM_HANDLE hInput, const char* name, double b, double h, int nNorm = 2)
{
  CBauteil m;
  m.FillCategoryLists(0, nNorm, 1);
  m.Kat = 0;
  m.Exist = 1;
  m.b.SetValue(b);
  m.h.SetValue(h);
  m.Mat = Timber(nNorm);
  m.WriteToDocument(hInput, name);
}

struct GroupSpec
{
  const char* kind = "Stabdübel";
  const char* size = "12 mm";
  int AnzF = 2, AnzS = 2;
  double aup = 8.4, arp = 8.4, aus = 4.8, ars = 4.8;   // cm
  const char* type = nullptr;   // the first type of the kind when null
  int bohr = 0;                 // pre-drilled
};

// Fastener group code (40 "Gruppe", 41 "Gruppe1", 50, 51) between a first member (t1, h1) and
// a second (t2, h2), of the system and materials given.
inline void WriteGroup(TRELM_HANDLE hInput, int nCode, const GroupSpec& spec, int nSystem, double t1, double h1,
                       double t2, double h2, const char* mat1, const char* mat2, int nNorm = 2)
{
  CVerbind v;
  v.SetDesignCode(nNorm, 1);
  v.SetConnectionSystem(nSystem);
  v.FillKindList(nCode - nCode % 10);
  v.Typ = hanger_test::IndexOf(v.m_arrKinds, spec.kind);
  v.RefreshTypeList(false);
  v.Art = spec.type ? hanger_test::IndexOf(v.m_arrTypes, spec.type) : 0;
  v.SetMemberSize(true, t1, h1);
  v.SetMemberSize(false, t2, h2);
  v.SetMemberMaterials(mat1, mat2);
  v.bohr = spec.bohr;
  v.FillSizeList(true, false);
  v.Durchm = hanger_test::IndexOf(v.m_arrSizes, spec.size);
  v.AnzF = spec.AnzF;
  v.AnzS = spec.AnzS;
  v.aup.SetValue(spec.aup);
  v.arp.SetValue(spec.arp);
  v.aus.SetValue(spec.aus);
  v.ars.SetValue(spec.ars);
  v.UpdateFastenerCount();
  v.WriteToDocument(hInput, nCode);
}

// Load case i of a data element; "Anzahl" follows.
inline void Load(TRELM_HANDLE hData, int i, double N, double Q, double M, bool bOwn = true, int nClass = 2)
{
  const std::string name = "lasten_" + std::to_string(i);
  TRELM_HANDLE h = TRELM_FindFirstChild(hData, name.c_str());
  if (!h)
    h = TRELM_AddChildElement(hData, name.c_str());
  TRELM_SetDouble(h, bOwn ? "Nb" : "N", N);
  TRELM_SetDouble(h, bOwn ? "Qz" : "Q", Q);
  TRELM_SetDouble(h, bOwn ? "My" : "M", M);
  TRELM_SetInt(h, bOwn ? "HZ" : "kled", nClass);
  TRELM_SetInt(hData, "Anzahl", i + 1);
}

// Splice plates: beam 10/20 spliced by timber plates t/20 (t 4 cm unless given) on both sides
// ("Anzahl" 1), splice kind "Art", group 0 (and group 1) as given, verifying ("Nachweis" 0).
inline TRELM_HANDLE WriteSplicePlates(TRELM_HANDLE hInput, int nArt, const GroupSpec& group, int nNorm = 2,
                                      double t = 4.0)
{
  const TRELM_HANDLE a = TRELM_AddChildElement(hInput, "anschluss");
  TRELM_SetString(a, "Feuchte", "Nutzungsklasse 1");
  TRELM_SetInt(a, "Nachweis", 0);
  TRELM_SetInt(a, "BemAuf", 0);
  TRELM_SetInt(a, "Anzahl", 1);
  TRELM_SetInt(a, "Art", nArt);
  TRELM_SetDouble(a, "Abstand", 40.0);
  Member(hInput, "balken", 10, 20, nNorm);
  Member(hInput, "lasche", t, 20, nNorm);
  WriteGroup(hInput, 40, group, 20, t, 20, 10, 20, Timber(nNorm), Timber(nNorm), nNorm);
  WriteGroup(hInput, 41, group, 20, t, 20, 10, 20, Timber(nNorm), Timber(nNorm), nNorm);
  return a;
}

// Slotted-in plate: beam 16/24 with one plate of S235 10 × 200 mm, weld aw 4 mm, dowels
// as given, bending-stiff, verifying.
inline TRELM_HANDLE WriteSlottedPlate(TRELM_HANDLE hInput, const GroupSpec& group, int nNorm = 2)
{
  const TRELM_HANDLE a = TRELM_AddChildElement(hInput, "anschluss");
  TRELM_SetString(a, "Feuchte", "Nutzungsklasse 1");
  TRELM_SetInt(a, "Nachweis", 1);
  TRELM_SetInt(a, "BemAuf", 0);
  TRELM_SetInt(a, "System", 0);
  TRELM_SetString(a, "Art", "Biegesteifer Anschluss");
  TRELM_SetInt(a, "Anz_Bleche", 0);
  TRELM_SetDouble(a, "Abstand", 40.0);
  const TRELM_HANDLE p = TRELM_AddChildElement(hInput, "blech");
  TRELM_SetString(p, "Mat", "S235");
  TRELM_SetDouble(p, "b", 10.0);
  TRELM_SetDouble(p, "h", 200.0);
  TRELM_SetDouble(p, "a", 10.0);
  TRELM_SetDouble(p, "aw", 4.0);
  Member(hInput, "balken", 16, 24, nNorm);
  WriteGroup(hInput, 50, group, 22, 1.0, 20.0, 16, 24, "S235", Timber(nNorm), nNorm);
  WriteGroup(hInput, 51, group, 22, 1.0, 20.0, 16, 24, "S235", Timber(nNorm), nNorm);
  return a;
}

}  // namespace plate_joint_test
