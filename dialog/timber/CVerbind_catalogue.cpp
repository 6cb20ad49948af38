// CVerbind: the fastener catalogue: kind, type, size and securing-bolt lists, selection by name,
// steel grades, radius, dimensions and the design library's type number.
#include "CVerbind.h"


#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The trailing blank belongs to each entry: RefreshTypeList cuts type prefixes up to and including
// the first blank, and the comparison is exact. It also keeps "C1 " apart from "C10 ".
const char* const kListedConnectors[] = {"A1 ", "A2 ", "A3 ", "A4 ", "A5 ", "A6 ",
                                         "C1 ", "C3 ", "C5 ", "C6 ", "C8 ", "C10 "};

bool IsListedConnector(const CString& type)
{
  for (const char* t : kListedConnectors)
    if (type == t)
      return true;
  return false;
}

bool In(int c, std::initializer_list<int> list)
{
  return std::find(list.begin(), list.end(), c) != list.end();
}

// Reads the leading number and ignores what follows, so "12 mm" gives 12. A text that starts with
// a letter, or an empty one, gives 0, which callers use as "no value".
double Num(const CString& s)
{
  return std::atof(s);
}

// The number of the last two characters of a text ("M 12" gives 12).
double LastTwo(const CString& s)
{
  // Works for one-digit sizes too: "M 6" yields " 6", and atof skips the leading blank.
  return Num(s.Right(2));
}

double Round3(double x)
{
  return std::floor(x * 1000.0 + 0.5) / 1000.0;
}

// Gives the index of the first match, or -1. SelectKindByName turns the -1 into index 0.
int FindNoCase(const CStringArray& a, const CString& s)
{
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (a[i].CompareNoCase(s) == 0)
      return static_cast<int>(i);
  return -1;
}

}  // namespace

// Rebuilds the catalogue name from type and size. The type already ends in a blank and the size
// carries " mm", so "C1 " and "50 mm" become "C1 50". The three characters cut here are the ones
// FillSizeList appended; both places must change together.
CMateObj CVerbind::LoadConnector() const
{
  if (!HasSelection())
    return CMateObj();
  const CString size = SizeText();
  const CString name = Type() + size.Left(std::max(0, size.GetLength() - 3));
  return GetMateHandler().GetMaterial("Verbindungsmittel", "Duebel", m_strNorm, name);
}

// Typ is an index into this list and is stored in the document, so the order of the Add calls is
// part of the stored format. For c = 121 without a steel member the result is "Nägel",
// "Schrauben", "Klammern"; with one, "Schrauben" moves to index 0. The list can end up empty, for
// example for c = 100 when neither m_nCode nor m_nAnnex is 1.
void CVerbind::FillKindList(int c)
{
  m_arrKinds.RemoveAll();
  if (!In(c, {30, 81, 84, 92, 100, 121}) && !(c == 120 && m_nCode == 0))
    m_arrKinds.Add("Bolzen");
  if (!In(c, {30, 70, 81, 84, 92, 100, 121}))
    m_arrKinds.Add("Passbolzen");
  if (!In(c, {10, 70, 81, 83, 84, 91, 92, 100, 121}))
    m_arrKinds.Add("Stabdübel");
  if (!In(c, {50, 70, 81, 84, 100, 121}))
    m_arrKinds.Add("Dübel bes. Bauart");
  // Unlike its neighbours, this list names the codes that do offer the kind, not those that
  // exclude it.
  if ((In(c, {81, 82, 90}) || c > 110) && !m_bSteelMember)
    m_arrKinds.Add("Nägel");
  if (!In(c, {30, 50, 83, 92, 93, 100}) && !(c == 120 && m_nCode == 0))
    m_arrKinds.Add("Schrauben");
  if (!In(c, {10, 30, 81, 82, 83, 84, 91, 92, 121}) && (m_nCode == 1 || m_nAnnex == 1))
    m_arrKinds.Add("Eingeklebte Verbindungsmittel");
  // The name depends on m_nCode, so other methods look for the part "Klammer", which both names
  // contain.
  if (c == 121)
    m_arrKinds.Add(m_nCode == 1 ? "Klammern DIN 18182" : "Klammern");
  if (Typ >= m_arrKinds.GetSize())
    Typ = 0;
}

// Rebuilds m_arrTypes for the kind at Typ, so FillKindList has to run first. With Typ out of range
// the old types stay as they are. Restricted and full lists differ in their entries for screws:
// with m_nCode 2, index 0 is "Allgemeine Schrauben" in the full list and "Fischer FPF-ZT ZPF" in
// the restricted one, so Art must be read with the same flag it was chosen with.
void CVerbind::RefreshTypeList(bool bRestricted)
{
  if (Typ < 0 || Typ >= m_arrKinds.GetSize())
    return;
  m_arrTypes.RemoveAll();
  const CString kind = Kind();
  if (kind == "Dübel bes. Bauart" && m_nCode == 3)
    m_arrTypes.Add(m_nSys == 21 ? "Halb-Ringdübel " : "Ringdübel ");
  else if (kind == "Dübel bes. Bauart")
  {
    CStringArray names;
    GetMateHandler().ListObjects("Verbindungsmittel", "Duebel", m_strNorm, names);
    CString previous;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
    {
      // A name without a blank has no type prefix to cut and is passed over.
      const int blank = names[i].Find(' ');
      if (names[i].IsEmpty() || blank < 0)
        continue;
      const CString prefix = names[i].Left(blank + 1);
      // Compares with the preceding prefix alone, so each type appears once as long as the
      // catalogue returns names of one type next to each other.
      if (prefix == previous)
        continue;
      previous = prefix;
      if (m_nCode == 1 || m_nCode == 2)
      {
        const bool listed = IsListedConnector(prefix);
        // Together the two tests split the connectors by m_nSys: 10 and 20 keep the listed ones,
        // 11 and 21 the others, 22 and 23 none. A steel member drops the listed ones whatever the
        // system, which leaves nothing for 10 and 20.
        if (listed && (In(m_nSys, {11, 21, 22, 23}) || m_bSteelMember))
          continue;
        if (!listed && In(m_nSys, {10, 20, 22, 23}))
          continue;
      }
      m_arrTypes.Add(prefix);
    }
  }
  else if (kind == "Schrauben")
  {
    if (!bRestricted)
      m_arrTypes.Add("Allgemeine Schrauben");
    if (m_nCode == 2)
    {
      m_arrTypes.Add("Fischer FPF-ZT ZPF");
      m_arrTypes.Add("Spax T-Star+ Vollg. Senkk.");
      m_arrTypes.Add("Spax T-Star+ Vollg. Tellerk.");
      if (!bRestricted)
        m_arrTypes.Add("Spax T-Star+ Vollg. Zyl.k.");
      m_arrTypes.Add("Würth ASSY plus VG Senkk.");
      m_arrTypes.Add("Würth ASSY plus VG Zyl.k.");
    }
  }
  else if (kind.Find("geklebt") >= 0)
  {
    // SelectKindByName sets Art to 0 or 1 by this order.
    m_arrTypes.Add("Gewindebolzen");
    m_arrTypes.Add("Betonrippenstahl");
  }
  else
    m_arrTypes.Add(kind);
  if (Art >= m_arrTypes.GetSize())
    Art = 0;
}

// Brings the three selection indices into range and rebuilds the securing bolts, which depend on
// the chosen connector. FillSizeList ends with this call. When Typ was invalid, the types are
// refilled without restriction but the sizes are left as they stand.
void CVerbind::ValidateSelection(bool bLimitBolts)
{
  if (Typ < 0 || Typ >= m_arrKinds.GetSize())
  {
    Typ = 0;
    if (m_arrKinds.GetSize() > 0)
      RefreshTypeList(false);
  }
  if (Art < 0 || Art >= m_arrTypes.GetSize())
    Art = 0;
  if (Durchm < 0 || Durchm >= m_arrSizes.GetSize())
    Durchm = 0;
  m_arrSecuringBolts.RemoveAll();
  if (m_arrKinds.GetSize() == 0 || m_arrTypes.GetSize() == 0 || m_arrSizes.GetSize() == 0)
  {
    // A single blank entry keeps the bolt list from being empty, so dSB = 0 remains a valid index
    // even when there is nothing to choose.
    m_arrSecuringBolts.Add(" ");
    dSB = 0;
    return;
  }
  // Looked up after the indices were corrected, because the name is put together from the current
  // type and size.
  const CMateObj conn = LoadConnector();
  if (IsSpecialDowel() && (m_nCode == 1 || m_nCode == 2) && bLimitBolts)
  {
    const double dbmin = LastTwo(conn.GetProperty("dbmin"));
    const double dbmax = LastTwo(conn.GetProperty("dbmax"));
    // A missing limit reads as 0 and skips the choice. With limits "M12" and "M20" the list
    // becomes M12, M16 and M20.
    if (dbmin != 0.0 && dbmax != 0.0)
      for (const char* b : {"M12", "M16", "M20", "M24"})
      {
        const double v = LastTwo(b);
        if (v >= dbmin && v <= dbmax)
          m_arrSecuringBolts.Add(b);
      }
    // Without usable limits, or when none of the four bolts lies between them, the connector's own
    // "db" is the one entry offered.
    if (m_arrSecuringBolts.GetSize() == 0)
      m_arrSecuringBolts.Add(conn.GetProperty("db"));
    if (dSB >= m_arrSecuringBolts.GetSize())
      dSB = 0;
    return;
  }
  // Here the list has exactly one entry, so dSB can only be 0.
  m_arrSecuringBolts.Add(IsSpecialDowel() ? conn.GetProperty("db") : CString(" "));
  dSB = 0;
}

// Builds the sizes that suit the current kind, type and member widths, then validates the
// selection. Typ and Art must be settled before the call; without a selection nothing changes, not
// even the old sizes. Widths and lengths are compared in centimetres, while catalogue values come
// in millimetres and are divided by 10. The size texts are parsed again by GetFastenerRadius, so
// their form matters.
void CVerbind::FillSizeList(bool bLimitBolts, bool bRestricted)
{
  if (!HasSelection())
    return;
  m_arrSizes.RemoveAll();
  const CString kind = Kind();
  const CString type = Type();
  const double t1 = Breite1, t2 = Breite2, tmin = std::min(t1, t2);
  CMateHandler& h = GetMateHandler();

  if (kind == "Bolzen")
    for (const char* s : {"M 12", "M 16", "M 20", "M 24"})
      m_arrSizes.Add(s);
  else if (kind == "Passbolzen" || kind == "Stabdübel")
    for (const char* s : {"8 mm", "10 mm", "12 mm", "16 mm", "20 mm", "24 mm", "30 mm"})
      m_arrSizes.Add(s);
  else if (kind.Find("Klammer") >= 0)
  {
    CStringArray names;
    h.ListObjects("Verbindungsmittel", "Klammern DIN 18182", "DIN 1052 Neu", names);
    // Required penetration as a multiple of the staple diameter. With dk = 1.5 and m_nCode 1 it is
    // 1.5 * 8 / 10 = 1.2 cm, so behind a first member of 1.5 cm the staple needs at least 2.7 cm.
    const double k = m_nCode == 2 ? 14 : (m_nCode == 3 ? 12 : 8);
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
    {
      if (names[i].IsEmpty())
        continue;
      const CMateObj m = h.GetMaterial("Verbindungsmittel", "Klammern DIN 18182", "DIN 1052 Neu", names[i]);
      const double dk = Num(m.GetProperty("dk"));
      const double ln = Num(m.GetProperty("ln")) / 10.0;
      // The staple must end inside the second member, hence the strict upper bound. If either
      // width is 0 no staple is listed, whereas the nails below skip their length test in that
      // case.
      if (ln >= dk * k / 10.0 + t1 && ln < t1 + t2 && tmin != 0.0 && (m_strClass1 != "XF" || dk >= 1.5))
        m_arrSizes.Add(names[i]);
    }
  }
  else if (kind == "Dübel bes. Bauart")
  {
    CStringArray names;
    h.ListObjects("Verbindungsmittel", "Duebel", m_strNorm, names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
    {
      const int blank = names[i].Find(' ');
      if (blank < 0 || names[i].Left(blank + 1) != type)
        continue;
      CString size;
      if (m_nCode == 0)
      {
        const CMateObj m = h.GetMaterial("Verbindungsmittel", "Duebel", m_strNorm, names[i]);
        // With m_nCode 0 the size shown is the "dd" property; in the other branch it is the rest
        // of the catalogue name.
        size = m.GetProperty("dd") + " mm";
        if (In(m_nSys, {10, 20, 22, 23}) &&
            ((type == "Appel " && size == "126 mm") ||
             (type == "Bulldog " && (size == "140 mm" || size == "165 mm" || size == "100 mm" || size == "130 mm"))))
          continue;
      }
      else
      {
        // Applies the same split by m_nSys as RefreshTypeList. For m_nCode 3 the full ring takes
        // the place of the listed connectors. Systems 22 and 23 fall under both tests, so no size
        // remains for them.
        const bool special = m_nCode == 3 ? type == "Ringdübel " : IsListedConnector(type);
        if (special && In(m_nSys, {11, 21, 22, 23}))
          continue;
        if (!special && In(m_nSys, {10, 20, 22, 23}))
          continue;
        size = names[i].Mid(blank + 1) + " mm";
      }
      m_arrSizes.Add(size);
    }
  }
  else if (kind == "Nägel")
  {
    CStringArray names;
    h.ListObjects("Verbindungsmittel", "Nagel", m_strNailNorm, names);
    // The thickness checks take no size and work on the current selection. Each nail is therefore
    // appended first and Durchm pointed at it, then it is removed again if it fails. Durchm must
    // be put back after the loop.
    const int saved = Durchm;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
    {
      if (names[i].IsEmpty())
        continue;
      m_arrSizes.Add(names[i]);
      Durchm = static_cast<int>(m_arrSizes.GetSize()) - 1;
      const CMateObj m = h.GetMaterial("Verbindungsmittel", "Nagel", m_strNailNorm, names[i]);
      const double dn = Num(m.GetProperty("dn"));
      double p = 0.0;
      // Penetration in centimetres; "dn" is in tenths of a millimetre. A nail with dn = 30 needs 8
      // * 30 / 100 = 2.4 cm for m_nCode 2 and 3.6 cm for 3. With m_nCode 0 p stays 0.
      if (m_nCode == 1)
        p = m_strClass2 == "NH" ? 4.0 * dn / 100.0 : CalcMinThickness(0);
      else if (m_nCode == 2)
        p = 8.0 * dn / 100.0;
      else if (m_nCode == 3)
        p = 12.0 * dn / 100.0;
      const double ln = Num(m.GetProperty("ln")) / 10.0;
      bool removed = false;
      // For class "XF" diameters from 2.0 to 3.0 mm pass, both ends included.
      if (m_strClass1 == "XF" && (dn / 10.0 < 2.0 || dn / 10.0 > 3.0))
        removed = true;
      if (!removed && bohr == 0 && NailThicknessTooSmall())
        removed = true;
      // The length has to cover the first member plus p without reaching the far face, and p has
      // to fit into the second member. For t1 = 3, t2 = 5 and p = 2.4 lengths from 5.4 to just
      // under 8 cm remain. While a width is still 0 the test is skipped and the nail stays.
      if (!removed && (p + t1 > ln || ln >= t1 + t2 || p > t2) && t1 != 0.0 && t2 != 0.0)
        removed = true;
      if (removed)
        m_arrSizes.RemoveAt(m_arrSizes.GetSize() - 1);
    }
    Durchm = saved;
  }
  else if (kind == "Schrauben" && type == "Allgemeine Schrauben")
  {
    const std::pair<const char*, double> all[] = {{"4 mm", 0.4},  {"5 mm", 0.5},   {"6 mm", 0.6},  {"8 mm", 0.8},
                                                  {"10 mm", 1.0}, {"12 mm", 1.2}, {"16 mm", 1.6}, {"20 mm", 2.0}};
    const bool bStrong = m_strClass1 == "NH" || m_strClass1 == "LH" || m_strClass1 == "BS" || m_strClass1 == "Stahl";
    for (const auto& [text, d] : all)
    {
      // The table ascends, so the loop can stop at the first diameter that is too large: 8 mm is
      // the last one without a strong class, and 16 mm the last one for m_nCode 3.
      if (d > 0.85 && !bStrong)
        break;
      if (d > 1.9 && m_nCode == 3)
        break;
      if (IsScrewDiameterUsable(d))
        m_arrSizes.Add(text);
    }
    if (bohr == 0)
    {
      const int saved = Durchm;
      // Runs backwards so that removing an entry does not shift those still to be checked.
      for (INT_PTR i = m_arrSizes.GetSize() - 1; i >= 0; --i)
      {
        Durchm = static_cast<int>(i);
        if (NailThicknessTooSmall())
          m_arrSizes.RemoveAt(i);
      }
      Durchm = saved;
    }
  }
  else if (kind == "Schrauben")
  {
    CStringArray names;
    h.ListObjects("Verbindungsmittel", "Schrauben", type, names);
    const int saved = Durchm;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
    {
      if (names[i].IsEmpty())
        continue;
      const CMateObj m = h.GetMaterial("Verbindungsmittel", "Schrauben", type, names[i]);
      const double ls = Num(m.GetProperty("ls")) / 10.0, ds = Num(m.GetProperty("ds")) / 10.0;
      // For ds = 0.8, t1 = 4 and t2 = 8 this keeps lengths from 7.2 to 12 cm. The upper end is
      // included, unlike for nails. Zero widths are not exempt, so the list is empty until the
      // widths are known.
      if (!(4.0 * ds + t1 <= ls && ls <= t1 + t2))
        continue;
      // The small allowance keeps 8 mm itself from being rejected through rounding.
      if (ds > 0.8 + 0.001 && m_strClass1 == "Stahl")
        continue;
      m_arrSizes.Add(names[i]);
      Durchm = static_cast<int>(m_arrSizes.GetSize()) - 1;
      if (bohr == 0 && NailThicknessTooSmall())
        m_arrSizes.RemoveAt(Durchm);
      else if (bRestricted)
      {
        double first = 0.0;
        // A restricted group keeps only screws for which CalcRaxd gives a value other than zero;
        // like the thickness check, it needs Durchm to point at the screw just added.
        if (CalcRaxd(1.0, first) == 0.0)
          m_arrSizes.RemoveAt(Durchm);
      }
    }
    Durchm = saved;
  }
  else if (type == "Gewindebolzen")
  {
    // The second number is the smallest member width, in the unit of Breite1, at which a
    // restricted group may use the rod. With tmin = 14 the list ends at M 12. The numbers rise
    // with the size, so a restricted list is the beginning of the full one and an index means the
    // same size in both; ReadFromDocument relies on that.
    const std::pair<const char*, double> rods[] = {{"M 6", 6},   {"M 8", 8},       {"M 10", 10},     {"M 12", 12},
                                                   {"M 16", 16}, {"M 20", 20},     {"M 22", 24.2},   {"M 24", 28.8},
                                                   {"M 27", 36.45}, {"M 30", 45}};
    for (const auto& [text, need] : rods)
      if (!bRestricted || tmin >= need)
        m_arrSizes.Add(text);
  }
  else if (type == "Betonrippenstahl")
  {
    // Must ascend in the required width as well, for the same reason as the rods.
    const std::pair<const char*, double> bars[] = {{"6 mm", 6},   {"8 mm", 8},   {"10 mm", 10},
                                                   {"12 mm", 12}, {"14 mm", 14}, {"16 mm", 16},
                                                   {"20 mm", 20}, {"25 mm", 31.25}, {"28 mm", 39.2}};
    for (const auto& [text, need] : bars)
      if (!bRestricted || tmin >= need)
        m_arrSizes.Add(text);
  }
  if (Durchm >= m_arrSizes.GetSize())
    Durchm = 0;
  ValidateSelection(bLimitBolts);
}

// Sets Typ and Art from a display name, including the names of the older document form. The sizes
// are not rebuilt, so FillSizeList has to follow. A kind that the current list does not offer
// falls back to index 0, whatever stands there.
void CVerbind::SelectKindByName(LPCTSTR pszName)
{
  const CString name(pszName);
  const auto kindIndex = [this](const CString& k) { return std::max(0, FindNoCase(m_arrKinds, k)); };
  if (name == "Bolzen" || name == "Passbolzen" || name == "Paßbolzen" || name == "Stabdübel" || name == "Stabduebel")
  {
    // Older spellings are mapped to the list's own, since the lookup ignores case but not
    // spelling.
    CString k = name;
    if (k == "Paßbolzen")
      k = "Passbolzen";
    else if (k == "Stabduebel")
      k = "Stabdübel";
    Typ = kindIndex(k);
    RefreshTypeList(false);
    // For these kinds RefreshTypeList adds one type with the same text as the kind.
    Art = std::max(0, FindNoCase(m_arrTypes, k));
  }
  else if (name.Find("Nägel") >= 0 || name.Find("Nagel") >= 0)
  {
    Typ = kindIndex("Nägel");
    RefreshTypeList(false);
    Art = 0;
    bohr = 0;
  }
  else if (name.Find("chrauben") >= 0)
  {
    // The search leaves out the first letter so that both "Schrauben" and "Holzschrauben" match.
    Typ = kindIndex("Schrauben");
    RefreshTypeList(false);
    Art = 0;
    bohr = 0;
  }
  else if (name == "Eingeklebte Gewindebolzen" || name == "Eingeklebter Betonrippenstahl")
  {
    Typ = kindIndex("Eingeklebte Verbindungsmittel");
    RefreshTypeList(false);
    Art = name == "Eingeklebte Gewindebolzen" ? 0 : 1;
  }
  else if (name == "Klammern DIN 18182" || name == "Klammern")
  {
    Typ = kindIndex(name);
    RefreshTypeList(false);
    Art = 0;
  }
  else
  {
    // Any other name is taken as a connector type, such as "C1 " with its blank; one that is not
    // in the list selects the first type.
    Typ = kindIndex("Dübel bes. Bauart");
    RefreshTypeList(false);
    Art = std::max(0, FindNoCase(m_arrTypes, name));
  }
}

// The position of a grade is the value of Fest that GetSteelTensileStrength uses for its tables,
// so both must keep the same order. Kinds without grades, such as staples, get one blank entry.
void CVerbind::GetSteelGrades(CStringArray& arrGrades) const
{
  arrGrades.RemoveAll();
  if (m_arrKinds.GetSize() > 0 && m_arrTypes.GetSize() > 0 && HasSelection())
  {
    const CString k = Kind(), t = Type();
    if (k == "Stabdübel")
      for (const char* g : {"S235", "S275", "S355"})
        arrGrades.Add(g);
    else if (k == "Bolzen" || k == "Passbolzen" || k == "Dübel bes. Bauart" || t == "Gewindebolzen")
      for (const char* g : {"3.6", "4.6", "4.8", "5.6", "5.8", "8.8"})
        arrGrades.Add(g);
    else if (t == "Betonrippenstahl")
    {
      arrGrades.Add("BSt420");
      arrGrades.Add("BSt500");
    }
    else if (k == "Schrauben")
      arrGrades.Add("fuk>=400N/mm²");
    else if (k == "Nägel")
      arrGrades.Add("fuk>=600N/mm²");
  }
  if (arrGrades.GetSize() == 0)
    arrGrades.Add(" ");
}

// Returns the strength in N/mm² and a running number: 0 to 5 for the bolt grades, 6 to 8 for
// dowels, 9 and 10 for reinforcing bars, 11 for screws, 12 for nails. A dowel with Fest = 2 gives
// 8 and 510. If Fest is out of range, or the kind has no grade, the result is 0 and nCode keeps
// the caller's value, so it should be initialised.
double CVerbind::GetSteelTensileStrength(int& nCode) const
{
  if (!HasSelection())
  {
    // Same pair as bolt grade 3.6, used as the default without a selection.
    nCode = 0;
    return 300.0;
  }
  const CString k = Kind(), t = Type();
  if (k == "Stabdübel")
  {
    static const double fu[] = {360, 430, 510};
    if (Fest >= 0 && Fest <= 2)
    {
      nCode = 6 + Fest;
      return fu[Fest];
    }
    return 0.0;
  }
  if (k == "Bolzen" || k == "Passbolzen" || k == "Dübel bes. Bauart" || t.Find("Gewindebolzen") >= 0)
  {
    static const double fu[] = {300, 400, 400, 500, 500, 800};
    if (Fest >= 0 && Fest <= 5)
    {
      nCode = Fest;
      return fu[Fest];
    }
    return 0.0;
  }
  if (t.Find("Betonrippenstahl") >= 0)
  {
    if (Fest == 0 || Fest == 1)
    {
      nCode = 9 + Fest;
      return Fest == 0 ? 500.0 : 550.0;
    }
    return 0.0;
  }
  if (k == "Schrauben")
  {
    nCode = 11;
    return 400.0;
  }
  if (k == "Nägel")
  {
    nCode = 12;
    return 600.0;
  }
  return 0.0;
}

double CVerbind::GetFuk() const
{
  int code = 0;
  return GetSteelTensileStrength(code);
}

// Gives the radius in centimetres, so millimetres are divided by 20: "M 16" gives 0.8. Nails use
// 200 because "dn" is in tenths of a millimetre; dn = 30 gives 0.15. An invalid size gives 0.
double CVerbind::GetFastenerRadius()
{
  if (!HasSelection() || Durchm < 0 || Durchm >= m_arrSizes.GetSize())
    return 0.0;
  const CString k = Kind(), t = Type(), size = SizeText();
  CMateHandler& h = GetMateHandler();
  double r = 0.0;
  if (k == "Bolzen")
    r = LastTwo(size) / 20.0;
  else if (k == "Passbolzen" || k == "Stabdübel")
    r = Num(size) / 20.0;
  else if (k == "Dübel bes. Bauart")
  {
    const CMateObj conn = LoadConnector();
    // For a connector the radius is that of its securing bolt, not of the connector. Here it
    // follows dSB, so ValidateSelection must have built the bolt list; other codes use the fixed
    // "db".
    if (m_nCode == 1 || m_nCode == 2)
      r = (dSB >= 0 && dSB < m_arrSecuringBolts.GetSize()) ? LastTwo(m_arrSecuringBolts[dSB]) / 20.0 : 0.0;
    else
      r = LastTwo(conn.GetProperty("db")) / 20.0;
  }
  else if (k == "Nägel")
    r = Num(h.GetMaterial("Verbindungsmittel", "Nagel", m_strNailNorm, size).GetProperty("dn")) / 200.0;
  else if (k == "Schrauben")
    r = t == "Allgemeine Schrauben" ? Num(size) / 20.0
                                     : Num(h.GetMaterial("Verbindungsmittel", "Schrauben", t, size).GetProperty("ds")) / 20.0;
  else if (t == "Gewindebolzen")
    r = LastTwo(size) / 20.0;
  else if (t == "Betonrippenstahl")
    r = Num(size) / 20.0;
  else if (k.Find("Klammer") >= 0)
    r = Num(h.GetMaterial("Verbindungsmittel", "Klammern DIN 18182", "DIN 1052 Neu", size).GetProperty("dk")) / 20.0;
  return Round3(r);
}

// Fields that a kind does not use stay 0. Lengths in d3 are in centimetres, while d6 for ordinary
// fasteners is the diameter in millimetres.
void CVerbind::GetFastenerDimensions(double& d1, double& d2, double& d3, double& d4, double& d5, double& d6)
{
  d1 = d2 = d3 = d4 = d5 = d6 = 0.0;
  if (!HasSelection() || Durchm < 0 || Durchm >= m_arrSizes.GetSize())
    return;
  const CString k = Kind(), t = Type(), size = SizeText();
  CMateHandler& h = GetMateHandler();
  if (k == "Dübel bes. Bauart")
  {
    const CMateObj c = LoadConnector();
    const double f = m_nCode == 0 ? 2.0 : 1.0;
    // With m_nCode 0, d1 is half of "hd" while d5 gets all of it: a value of 3 gives 15 and 30.
    d1 = Num(c.GetProperty(m_nCode == 0 ? "hd" : "he")) * 10.0 / f;
    if (m_nCode == 0)
      d2 = Num(c.GetProperty("d_Bl"));
    else if (m_nCode == 3)
      d2 = Num(c.GetProperty("db").Mid(1));
    else
      d2 = Num(c.GetProperty("d3"));
    d4 = Num(c.GetProperty(m_nCode == 0 ? "dA_z" : "dA"));
    // A lasting side effect: the member keeps this value, and the branches for other kinds do not
    // touch it.
    m_dBoltHole = d4;
    d5 = Num(c.GetProperty(m_nCode == 0 ? "hd" : "hc")) * 10.0;
    d6 = Num(c.GetProperty(m_nCode == 0 ? "dd" : "dc")) * 10.0;
    // Leaving here keeps the connector's own d6; the last line of the method would replace it with
    // the securing bolt's diameter.
    return;
  }
  if (k == "Nägel")
    d3 = Num(h.GetMaterial("Verbindungsmittel", "Nagel", m_strNailNorm, size).GetProperty("ln")) / 10.0;
  else if (k.Find("Klammer") >= 0)
  {
    const CMateObj m = h.GetMaterial("Verbindungsmittel", "Klammern DIN 18182", "DIN 1052 Neu", size);
    d3 = Num(m.GetProperty("ln")) / 10.0;
    d5 = Num(m.GetProperty("br")) / 10.0;
  }
  else if (IsProductScrew())
  {
    const CMateObj m = h.GetMaterial("Verbindungsmittel", "Schrauben", t, size);
    d3 = Num(m.GetProperty("ls")) / 10.0;
    d2 = Num(m.GetProperty("dh")) / 10.0;
  }
  d6 = GetFastenerRadius() * 20.0;
}

// Works from the size name alone, independent of the current selection. All three results are in
// centimetres, and they are 0 when the catalogue has no such staple.
bool CVerbind::GetStapleDimensions(const CString& strSize, double& dDiameter, double& dLength, double& dWidth)
{
  dDiameter = dLength = dWidth = 0.0;
  const CMateObj m = GetMateHandler().GetMaterial("Verbindungsmittel", "Klammern DIN 18182", "DIN 1052 Neu", strSize);
  if (!m.IsFound())
    return false;
  dDiameter = Num(m.GetProperty("dk")) / 10.0;
  dLength = Num(m.GetProperty("ln")) / 10.0;
  dWidth = Num(m.GetProperty("br")) / 10.0;
  return true;
}

// The numbers follow from table positions, so entries must not be moved: 0 to 23 connectors, 24 to
// 28 left to the plain kinds up to 27, 29 general screws, 30 to 35 product screws, 36 staples, 37
// and 38 glued-in rods and bars. 0 stands for "A1 " and is also the answer when nothing matches.
int CVerbind::GetConnectorTypeIndex() const
{
  if (!HasSelection())
    return 0;
  const CString k = Kind(), t = Type();
  if (k == "Dübel bes. Bauart")
  {
    const char* types[] = {"A1 ", "A2 ", "A3 ", "A4 ", "A5 ", "A6 ", "B1 ", "B2 ", "B3 ", "B4 ", "C1 ", "C2 ",
                           "C3 ", "C4 ", "C5 ", "C6 ", "C7 ", "C8 ", "C9 ", "C10 ", "C11 ", "D1 ",
                           "Ringdübel ", "Halb-Ringdübel "};
    // The bound is the number of table entries and has to change with the table.
    for (int i = 0; i < 24; ++i)
      if (t == types[i])
        return i;
    return 0;
  }
  if (k == "Bolzen")
    return 24;
  if (k == "Passbolzen")
    return 25;
  if (k == "Stabdübel")
    return 26;
  if (k == "Nägel")
    return 27;
  if (k == "Schrauben")
  {
    const char* products[] = {"Fischer FPF-ZT ZPF", "Spax T-Star+ Vollg. Senkk.", "Spax T-Star+ Vollg. Tellerk.",
                              "Spax T-Star+ Vollg. Zyl.k.", "Würth ASSY plus VG Senkk.", "Würth ASSY plus VG Zyl.k."};
    for (int i = 0; i < 6; ++i)
      if (t == products[i])
        return 30 + i;
    return 29;
  }
  if (k.Find("Klammer") >= 0)
    return 36;
  if (t.Find("Gewindebolzen") >= 0)
    return 37;
  if (t.Find("Betonrippenstahl") >= 0)
    return 38;
  return 0;
}

namespace {

struct ScrewRange
{
  // All in centimetres: diameter, shortest and longest length, and the increment between lengths.
  double d, from, to, step;
};
const ScrewRange kScrewLengths[] = {{0.4, 2.0, 4.0, 0.5},  {0.5, 2.5, 5.0, 0.5},  {0.6, 3.0, 6.0, 0.5},
                                    {0.8, 4.0, 10.0, 0.5}, {1.0, 4.5, 10.0, 0.5}, {1.2, 5.5, 12.0, 0.5},
                                    {1.6, 7.0, 16.0, 0.5}, {2.0, 9.0, 60.0, 1.0}};

}  // namespace

// For general screws, finds the shortest stocked length that covers dBase plus k diameters. With
// m_nCode 1, dBase = 3 and d = 0.6, 5.4 is required and 5.5 returned; with m_nCode 3, 7.8 exceeds
// the longest 6.0 and the result is 0. A product screw has a fixed length, returned without
// comparing it with the requirement.
double CVerbind::GetScrewLength(double dBase, double d)
{
  if (!HasSelection())
    return 0.0;
  const double k = (m_nCode == 0 || m_nCode == 3) ? 8.0 : 4.0;
  const double required = dBase + k * d;
  if (Type() != "Allgemeine Schrauben")
  {
    if (Durchm < 0 || Durchm >= m_arrSizes.GetSize())
      return 0.0;
    return Num(GetMateHandler().GetMaterial("Verbindungsmittel", "Schrauben", Type(), SizeText()).GetProperty("ls")) /
           10.0;
  }
  for (const ScrewRange& r : kScrewLengths)
    if (std::fabs(r.d - d) < 0.0001)
    {
      for (double l = r.from; l <= r.to + 1e-9; l += r.step)
        if (l >= required - 1e-9)
          return l;
      return 0.0;
    }
  return 0.0;
}

// General screws are judged by d alone, so FillSizeList can test a diameter before it is in the
// list. With widths 4 and 8, d = 0.8 and m_nCode 1, 7.2 is needed and 10 is available, so it fits;
// m_nCode 3 needs 10.4 and it does not. A diameter missing from the table has lmax 0.
bool CVerbind::IsScrewDiameterUsable(double d)
{
  if (!HasSelection())
    return false;
  const double k = (m_nCode == 0 || m_nCode == 3) ? 8.0 : 4.0;
  const double need = Breite1 + k * d;
  if (Type() == "Allgemeine Schrauben")
  {
    double lmax = 0.0;
    for (const ScrewRange& r : kScrewLengths)
      if (std::fabs(r.d - d) < 0.0001)
        lmax = r.d == 2.0 ? 60.0 : r.to;
    return need <= std::min(Breite1 + Breite2, lmax);
  }
  if (Durchm < 0 || Durchm >= m_arrSizes.GetSize())
    return false;
  // A product screw is judged by the length of the size at Durchm, which must therefore be valid.
  const double ls =
      Num(GetMateHandler().GetMaterial("Verbindungsmittel", "Schrauben", Type(), SizeText()).GetProperty("ls")) / 10.0;
  return need <= ls && ls <= Breite1 + Breite2;
}
