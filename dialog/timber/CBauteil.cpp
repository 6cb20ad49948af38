// CBauteil: member lists, document form, strength values from the material catalogue, the steel
// section from the profile catalogue, colour and report pieces.
#include "CBauteil.h"

#include "CMateHandler.h"
#include "ConnectionColours.h"
#include "SectionRecords.h"
#include "toolbox_geometry.h"

#include "connection_rtf.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Text that does not begin with a number yields 0.0, so callers cannot tell an unreadable value
// from a true zero.
double Number(const CMateObj& m, LPCTSTR key)
{
  return std::atof(m.GetProperty(key));
}

}  // namespace

CBauteil::CBauteil()
{
  Reset();
}

// Runs the default constructor first, so the scalars and lists are already in their reset state
// when Assign copies over them. The profile catalogue object is not taken along; the copy creates
// its own when it first needs one.
CBauteil::CBauteil(const CBauteil& other) : CBauteil()
{
  Assign(other);
}

CBauteil& CBauteil::operator=(const CBauteil& other)
{
  // Assign empties each list before refilling it from the source, so assigning an object to itself
  // would lose the lists without this test.
  if (this != &other)
    Assign(other);
  return *this;
}

CBauteil::~CBauteil() = default;

// Created on first use, so a member that never touches steel profiles carries no catalogue object.
// Go through this accessor, because m_profiles itself may still be null.
CStdProfile& CBauteil::Profiles()
{
  if (!m_profiles)
    m_profiles = std::make_unique<CStdProfile>();
  return *m_profiles;
}

// Besides clearing the numbers, this leaves one entry in each of the three lists, so that Kat =
// UKat = 0 are valid indices and CategoryAt works directly after construction.
void CBauteil::Reset()
{
  Exist = Index = Kat = UKat = ProfF = ProfN = 0;
  OutlineOffsetX = OutlineOffsetY = to = tu = PlateRadius1 = PlateRadius2 = WinkR = 0.0;
  ZulSchub = ZulDruckP = ZulDruckS = ZulZugP = ZulZugS = ZulBieg = ZulScher = 0.0;
  LZM = LZS = LE = BZM = BZS = BE = rho = 0.0;
  // A factor, so its neutral value is 1, unlike the other numbers here.
  Schubf = 1.0;
  b.SetValue(0.0);
  EModul.SetValue(0.0);
  h.SetValue(0.0);
  t.SetValue(0.0);
  WinkG.SetValue(0.0);
  Art.Empty();
  Mat.Empty();
  Pfami.Empty();
  PName.Empty();
  Categories.RemoveAll();
  Categories.Add("Holz");
  // CodeNames runs parallel to Categories: the entry at Kat is the design code of the category at
  // Kat. Change the two lists together.
  CodeNames.RemoveAll();
  CodeNames.Add("DIN 1052 Neu");
  Subcategories.RemoveAll();
  Subcategories.Add("Natur- u. Brettschichtholz");
  OutlineX.RemoveAll();
  OutlineY.RemoveAll();
  OutlinePoints.RemoveAll();
  // The constructor gets here before a catalogue exists, and clearing is no reason to create one.
  if (m_profiles)
    m_profiles->ClearCatalogue();
}

// Copies all the data Reset initialises but not m_profiles, which stays with its owner. A new
// field has to be added both here and in Reset, or copies will lack it.
void CBauteil::Assign(const CBauteil& o)
{
  // An x point without its y partner: refused before anything is copied.
  if (o.OutlineY.GetSize() < o.OutlineX.GetSize())
    AfxThrowInvalidArgException();
  Exist = o.Exist;
  Index = o.Index;
  Kat = o.Kat;
  UKat = o.UKat;
  ProfF = o.ProfF;
  ProfN = o.ProfN;
  OutlineOffsetX = o.OutlineOffsetX;
  OutlineOffsetY = o.OutlineOffsetY;
  to = o.to;
  tu = o.tu;
  PlateRadius1 = o.PlateRadius1;
  PlateRadius2 = o.PlateRadius2;
  WinkR = o.WinkR;
  ZulSchub = o.ZulSchub;
  ZulDruckP = o.ZulDruckP;
  ZulDruckS = o.ZulDruckS;
  ZulZugP = o.ZulZugP;
  ZulZugS = o.ZulZugS;
  ZulBieg = o.ZulBieg;
  ZulScher = o.ZulScher;
  LZM = o.LZM;
  LZS = o.LZS;
  LE = o.LE;
  BZM = o.BZM;
  BZS = o.BZS;
  BE = o.BE;
  rho = o.rho;
  Schubf = o.Schubf;
  b.Assign(o.b);
  EModul.Assign(o.EModul);
  h.Assign(o.h);
  t.Assign(o.t);
  WinkG.Assign(o.WinkG);
  Art = o.Art;
  Mat = o.Mat;
  Pfami = o.Pfami;
  PName = o.PName;
  Categories.RemoveAll();
  for (INT_PTR i = 0; i < o.Categories.GetSize(); ++i)
    Categories.Add(o.Categories[i]);
  CodeNames.RemoveAll();
  for (INT_PTR i = 0; i < o.CodeNames.GetSize(); ++i)
    CodeNames.Add(o.CodeNames[i]);
  Subcategories.RemoveAll();
  for (INT_PTR i = 0; i < o.Subcategories.GetSize(); ++i)
    Subcategories.Add(o.Subcategories[i]);
  OutlineX.RemoveAll();
  OutlineY.RemoveAll();
  OutlinePoints.RemoveAll();
  // The count follows OutlineX, and OutlinePoints is rebuilt as x, y pairs instead of being
  // copied: 3 x values with 4 y values give 3 points and 6 floats, the spare y being dropped.
  for (INT_PTR i = 0; i < o.OutlineX.GetSize(); ++i)
  {
    OutlineX.Add(o.OutlineX[i]);
    OutlineY.Add(o.OutlineY[i]);
    OutlinePoints.Add(static_cast<float>(o.OutlineX[i]));
    OutlinePoints.Add(static_cast<float>(o.OutlineY[i]));
  }
}

// The reference points into Categories and becomes invalid once that list is refilled. An index
// outside the list throws, so callers need no check of their own but must expect the exception.
const CString& CBauteil::CategoryAt() const
{
  if (Kat < 0 || Kat >= Categories.GetSize())
    AfxThrowInvalidArgException();
  return Categories[Kat];
}

// Wide flat steel is excluded because its size is read from its name and not from the profile
// catalogue. Throws through CategoryAt when Kat is out of range.
bool CBauteil::IsCatalogueSteel() const
{
  return CategoryAt() == "Stahl" && Pfami != "Breitflachstahl";
}

// Rebuilds both parallel lists for a material set and code, timber coming first. Set 5 with code 2
// and annex 1 gives Holz / "EC5 NA (DE)", Stahl / "EC3 NA (DE)" and Beplankungen / "EC5". A code
// outside 0 to 3 leaves the lists empty, shows the message and returns 0; CategoryAt throws from
// then on.
int CBauteil::FillCategoryLists(int nMaterialSet, int nCode, int nAnnex)
{
  Categories.RemoveAll();
  CodeNames.RemoveAll();
  const bool bDE = nAnnex == 1;
  if (nCode >= 0 && nCode <= 3)
  {
    // Indexed directly by nCode; the range test above keeps this and the two tables below within
    // bounds. LoadStrengthValues compares code names literally, so a changed spelling has to be
    // changed there too.
    const char* timber[] = {"DIN 1052", "DIN 1052 Neu", bDE ? "EC5 NA (DE)" : "EC5", "SIA 265:2003"};
    Categories.Add("Holz");
    CodeNames.Add(timber[nCode]);
    if (nMaterialSet == 2 || nMaterialSet == 3)
    {
      const char* concrete[] = {"DIN 1045", "DIN 1045-1", bDE ? "EC2 NA (DE)" : "EC2", "SIA 262:2003"};
      Categories.Add("Beton");
      CodeNames.Add(concrete[nCode]);
    }
    if (nMaterialSet == 1 || nMaterialSet == 3 || nMaterialSet == 5)
    {
      const char* steel[] = {"DIN 18800", "DIN 18800", bDE ? "EC3 NA (DE)" : "EC 3", "SIA 263:2003"};
      Categories.Add("Stahl");
      CodeNames.Add(steel[nCode]);
    }
    if ((nMaterialSet == 4 || nMaterialSet == 5) && (nCode == 1 || nCode == 2))
    {
      Categories.Add("Beplankungen");
      CodeNames.Add(nCode == 1 ? "DIN 1052 Neu" : "EC5");
    }
  }
  // Only the range is checked. The same Kat can mean another category after a change of set: 1 is
  // Stahl in set 1 but Beton in set 3.
  if (Kat < 0 || Kat >= Categories.GetSize())
    Kat = 0;
  if (Categories.GetSize() == 0)
    AfxMessageBox("Anzahl Kategorien = 0!");
  return static_cast<int>(Categories.GetSize());
}

// UKat counts within the filtered list built here, not within the catalogue's own list, since
// empty names and "Betonstahl" are skipped. Kat must be settled first, so FillCategoryLists comes
// before this.
int CBauteil::FillSubcategoryList()
{
  Subcategories.RemoveAll();
  // Sheathing has no subcategories: the empty list is normal here, gives no message and leaves
  // UKat alone. LoadStrengthValues makes the matching exception.
  if (Kat >= 0 && Kat < Categories.GetSize() && Categories[Kat] == "Beplankungen")
    return 0;
  if (Kat >= 0 && Kat < Categories.GetSize())
  {
    CStringArray arr;
    GetMateHandler().ListSubcategories(Categories[Kat], arr);
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
      if (!arr[i].IsEmpty() && arr[i] != "Betonstahl")
        Subcategories.Add(arr[i]);
  }
  if (UKat < 0 || UKat >= Subcategories.GetSize())
    UKat = 0;
  if (Subcategories.GetSize() == 0)
    AfxMessageBox("Anzahl Unterkategorien = 0!");
  return static_cast<int>(Subcategories.GetSize());
}

// Loads the strengths of the current category, subcategory and material under the given code. The
// lists must be filled and, for EC5, b and h already set, because the size factor reads them. Each
// successful load starts again from the catalogue values, so repeated calls do not multiply the
// factor up.
void CBauteil::LoadStrengthValues(LPCTSTR pszCodeName)
{
  const CString code(pszCodeName);
  // Rule 0 covers every name not matched below, "DIN 1052" among them. It reads the timber
  // properties under their own keys and sets concrete and steel to zero.
  int nRule = 0;
  if (code == "DIN 1052 Neu")
    nRule = 1;
  else if (code == "EC5" || code == "EC5 NA (DE)")
    nRule = 2;
  else if (code == "SIA 265:2003")
    nRule = 3;

  const CString& cat = CategoryAt();
  if (Kat >= CodeNames.GetSize() || UKat < 0 || (UKat >= Subcategories.GetSize() && cat != "Beplankungen"))
    AfxThrowInvalidArgException();
  // For sheathing the subcategory list may be empty; the lookup then gets an empty name.
  const CString sub = UKat < Subcategories.GetSize() ? Subcategories[UKat] : CString();
  // The lookup works on a copy, so the member's own material name stays as it was. When the
  // material is not found, the return below also skips the size factor, which would otherwise be
  // applied a second time to the stored values.
  CString strObject = Mat;
  CMateObj m;
  GetMateHandler().GetMaterial(m, cat, sub, CodeNames[Kat], strObject);
  // A material the catalogue lacks has no values to load: the stored ones stay (the roof's check
  // reports the name), never zeros that a calculation would take for strengths.
  if (!m.IsFound() && !Mat.IsEmpty())
    return;

  const auto zeroAll = [this] {
    rho = 0.0;
    EModul.SetValue(0.0);
    ZulSchub = ZulDruckP = ZulDruckS = ZulZugP = ZulZugS = ZulBieg = ZulScher = 0.0;
    LZM = LZS = LE = 0.0;
  };
  if (cat == "Holz")
  {
    if (nRule == 0)
    {
      rho = 0.0;
      EModul.SetValue(Number(m, "Ep"));
      ZulBieg = Number(m, "sigma_b");
      ZulDruckP = Number(m, "sigma_dp");
      ZulDruckS = Number(m, "sigma_ds");
      ZulScher = Number(m, "tau_a");
      ZulSchub = Number(m, "tau_q");
      ZulZugP = Number(m, "sigma_zp");
      ZulZugS = Number(m, "sigma_zs");
      LE = Number(m, "sigma_le");
      LZM = Number(m, "sigma_lzm");
      LZS = Number(m, "sigma_lzs");
    }
    else
    {
      rho = Number(m, "rho");
      EModul.SetValue(Number(m, "E0"));
      ZulBieg = Number(m, "fmk");
      ZulDruckP = Number(m, "fc0k");
      ZulDruckS = Number(m, "fc90k");
      // The one characteristic shear strength serves both shear fields.
      ZulScher = ZulSchub = Number(m, "fvk");
      ZulZugP = Number(m, "ft0k");
      ZulZugS = Number(m, "ft90k");
    }
    Art = m.GetProperty("Art");
  }
  else if (cat == "Beton")
  {
    if (nRule == 0)
      zeroAll();
    else
    {
      rho = 0.0;
      EModul.SetValue(Number(m, "Ecm"));
      ZulBieg = 0.0;
      // Concrete takes fck for both compression directions and fctm for both tension directions;
      // bending and shear strengths are set to zero.
      ZulDruckP = ZulDruckS = Number(m, "fck");
      ZulScher = ZulSchub = 0.0;
      ZulZugP = ZulZugS = Number(m, "fctm");
    }
  }
  else
  {
    Art = "Stahl";
    if (nRule == 0)
      zeroAll();
    else
    {
      rho = 0.0;
      EModul.SetValue(Number(m, "E"));
      const double fy = Number(m, "fyk");
      ZulBieg = ZulDruckP = ZulDruckS = ZulZugP = ZulZugS = fy;
      // Shear yield after von Mises, fy/√3: 235 gives about 135.7.
      ZulScher = ZulSchub = fy / std::sqrt(3.0);
    }
  }

  if (nRule == 2)
  {
    // EN 1995-1-1, 3.2(3) and 3.3(3): the size factor kh for depths below 150 mm (solid timber)
    // and 600 mm (glued laminated timber); in tension the larger section side counts.
    double dRef = 0.0, dExp = 0.0, dCap = 0.0;
    // Reference depths are in cm, as b and h are. With any other Art, dRef stays 0 and no factor
    // is applied.
    if (Art == "NH")
      dRef = 15.0, dExp = 0.2, dCap = 1.3;
    else if (Art == "BS")
      dRef = 60.0, dExp = 0.1, dCap = 1.1;
    if (dRef > 0.0)
    {
      // Bending uses the depth h alone. Solid timber 10 cm deep gets (15/10)^0.2 ≈ 1.084, so 24
      // becomes about 26.0; at 4 cm the power is about 1.303 and the cap of 1.3 holds. A depth of
      // 0 is skipped, which avoids the division.
      const double hv = h.GetValue();
      if (hv > 0.0 && hv < dRef)
        ZulBieg *= std::min(std::pow(dRef / hv, dExp), dCap);
      // Tension uses the larger side: 8/12 cm solid timber gets (15/12)^0.2 ≈ 1.046.
      const double d = std::max(b.GetValue(), hv);
      if (d > 0.0 && d < dRef)
        ZulZugP *= std::min(std::pow(dRef / d, dExp), dCap);
    }
  }
}

// Derives the section from Pfami and PName. A Kat beyond the list returns quietly here, unlike in
// CategoryAt, while a negative one throws.
void CBauteil::LoadSteelSection()
{
  if (Kat < 0)
    AfxThrowInvalidArgException();
  if (Kat >= Categories.GetSize() || Categories[Kat] != "Stahl")
    return;

  if (Pfami == "Breitflachstahl")
  {
    // "Fl 120x10": width after the first blank, thickness after the "x", both in mm.
    const int blank = PName.Find(' ');
    const int x = PName.Find('x');
    // atof stops at the "x", so "120x10" reads as 120 and gives 12.0 cm; the thickness 10 gives
    // 1.0 cm. A missing blank or "x" gives 0 for its side.
    b.SetValue(blank >= 0 ? std::atof(PName.Mid(blank + 1)) / 10.0 : 0.0);
    h.SetValue(x >= 0 ? std::atof(PName.Mid(x + 1)) / 10.0 : 0.0);
    Art = "Stahl";
    return;
  }

  Art = "Stahl";
  // The indices are looked up again from the family and profile names. If either is negative
  // afterwards, the outline stays empty and b and h become 0.
  ProfF = Profiles().GetSeriesIndex(Pfami);
  Profiles().LocateProfile(Pfami, PName, ProfF, ProfN);
  CArray<int, int> kinds;
  OutlineX.RemoveAll();
  OutlineY.RemoveAll();
  if (ProfF >= 0 && ProfN >= 0)
    Profiles().GetOutlineSegments(ProfF, ProfN, OutlineX, OutlineY, kinds);

  OutlinePoints.RemoveAll();
  // The extremes start at 0, so the bounding box always includes the origin of the outline's
  // coordinates.
  double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
  const INT_PTR n = std::min(OutlineX.GetSize(), OutlineY.GetSize());
  for (INT_PTR i = 0; i < n; ++i)
  {
    OutlinePoints.Add(static_cast<float>(OutlineX[i]));
    OutlinePoints.Add(static_cast<float>(OutlineY[i]));
    minX = std::min(minX, OutlineX[i]);
    maxX = std::max(maxX, OutlineX[i]);
    minY = std::min(minY, OutlineY[i]);
    maxY = std::max(maxY, OutlineY[i]);
  }
  // Adding the offsets moves the outline to coordinates from 0 upwards. As the minimum is never
  // above 0 and the maximum never below, the sum of the absolute values is the full extent: x from
  // -5 to 5 gives offset 5 and width 10.
  OutlineOffsetX = -minX;
  OutlineOffsetY = -minY;
  b.SetValue(std::fabs(minX) + std::fabs(maxX));
  h.SetValue(std::fabs(minY) + std::fabs(maxY));

  if (ProfF >= 0 && ProfN >= 0)
  {
    GqsRecord gqs;
    SqsRecord sqs;
    if (Profiles().GetProfileValues(ProfF, ProfN, &gqs, &sqs, nullptr))
    {
      t.SetValue(sqs.ts);
      // The lower flange thickness goes into "to"; "tu" stays as it was.
      to = sqs.tu;
    }
  }
}

// The five expression fields share this parser. Only the pointer is stored, so the parser must
// stay valid for as long as the fields may use it.
void CBauteil::SetExpressionContext(COstrelParser* pParser)
{
  for (CDouble* p : {&b, &EModul, &h, &t, &WinkG})
    p->m_pParser = pParser;
}

COLORREF CBauteil::GetMaterialColour() const
{
  const COLORREF* colours = GetConnectionColours();
  // An empty list gets the timber colour instead of the exception CategoryAt would throw; a bad
  // Kat with a filled list still throws.
  if (Categories.GetSize() == 0)
    return colours[kColourTimber];
  const CString& cat = CategoryAt();
  if (cat == "Beton")
    return colours[kColourConcrete];
  if (cat == "Stahl")
    return colours[kColourSteel];
  return colours[kColourTimber];
}

// Reuses a child element of this name if there is one, so writing repeatedly updates it and adds
// no duplicates. If the element cannot be created, nothing is written and the caller is not told.
void CBauteil::WriteToDocument(TRELM_HANDLE hParent, LPCTSTR pszName)
{
  const bool bCatalogueSteel = IsCatalogueSteel();   // checks Kat before anything is written
  TRELM_HANDLE h0 = TRELM_FindFirstChild(hParent, pszName);
  if (!h0)
    h0 = TRELM_AddChildElement(hParent, pszName);
  if (!h0)
    return;
  // Brings the indices into line with the names before both are stored.
  if (bCatalogueSteel)
    Profiles().LocateProfile(Pfami, PName, ProfF, ProfN);

  TRELM_SetInt(h0, "Exist", Exist);
  TRELM_SetInt(h0, "Index", Index);
  TRELM_SetInt(h0, "Kat", Kat);
  TRELM_SetInt(h0, "UKat", UKat);
  TRELM_SetInt(h0, "ProfF", ProfF);
  TRELM_SetInt(h0, "ProfN", ProfN);
  WriteCDoubleToStore(h0, "b", b);
  WriteCDoubleToStore(h0, "EModul", EModul);
  WriteCDoubleToStore(h0, "h", h);
  WriteCDoubleToStore(h0, "t", t);
  WriteCDoubleToStore(h0, "WinkG", WinkG);
  TRELM_SetString(h0, "Mat", Mat);
  TRELM_SetString(h0, "Art", Art);
  TRELM_SetString(h0, "PName", PName);
  TRELM_SetString(h0, "Pfami", Pfami);
  // The keys are the document format and must match those in ReadFromDocument. The flange
  // thicknesses to and tu are not among them; the reader takes them from the "Profil" element.
  const std::pair<const char*, double> values[] = {
      {"WinkR", WinkR},   {"ZulSchub", ZulSchub}, {"ZulDruckS", ZulDruckS}, {"ZulZugP", ZulZugP},
      {"ZulZugS", ZulZugS}, {"ZulDruckP", ZulDruckP}, {"ZulBieg", ZulBieg}, {"ZulScher", ZulScher},
      {"LZM", LZM},       {"LZS", LZS},           {"LE", LE},               {"BZM", BZM},
      {"BZS", BZS},       {"BE", BE},             {"rho", rho},             {"Schubf", Schubf}};
  for (const auto& [key, value] : values)
    TRELM_SetDouble(h0, key, value);

  if (bCatalogueSteel)
  {
    TRELM_HANDLE hProfil = TRELM_FindFirstChild(h0, "Profil");
    if (!hProfil)
      hProfil = TRELM_AddChildElement(h0, "Profil");
    if (hProfil && ProfF >= 0 && ProfN >= 0)
      Profiles().WriteProfileElement(ProfF, ProfN, hProfil);
  }
}

// A missing parent or element leaves the member unchanged. The category lists are not part of the
// document, so they should be filled beforehand for Kat to be resolved while reading.
void CBauteil::ReadFromDocument(TRELM_HANDLE hParent, LPCTSTR pszName, BOOL bWithFormulas)
{
  const TRELM_HANDLE h0 = hParent ? TRELM_FindFirstChild(hParent, pszName) : 0;
  if (!h0)
    return;
  Exist = TRELM_GetInt(h0, "Exist");
  Index = TRELM_GetInt(h0, "Index");
  Kat = TRELM_GetInt(h0, "Kat");
  UKat = TRELM_GetInt(h0, "UKat");
  ProfF = TRELM_GetInt(h0, "ProfF");
  ProfN = TRELM_GetInt(h0, "ProfN");
  // With formulas, the field reads its own stored form; without, it receives just the number.
  const auto read = [&](CDouble& v, LPCTSTR key) {
    if (bWithFormulas)
      v.ReadFromStore(h0, key);
    else
      v.SetValue(TRELM_GetDouble(h0, key));
  };
  read(b, "b");
  read(EModul, "EModul");
  read(h, "h");
  read(t, "t");
  Mat = TRELM_GetString(h0, "Mat");
  Art = TRELM_GetString(h0, "Art");
  PName = TRELM_GetString(h0, "PName");
  Pfami = TRELM_GetString(h0, "Pfami");
  // The angle comes either as "WinkG" with its radians in "WinkR", or as "Alpha" in degrees, from
  // which the radians are computed. With neither, both are reset so that no earlier angle
  // survives.
  if (TRELM_DoesAttributeExist(h0, "WinkG"))
  {
    read(WinkG, "WinkG");
    WinkR = TRELM_GetDouble(h0, "WinkR");
  }
  else if (TRELM_DoesAttributeExist(h0, "Alpha"))
  {
    read(WinkG, "Alpha");
    WinkR = DegToRad(WinkG.GetValue());
  }
  else
  {
    WinkG.SetValue(0.0);
    WinkR = 0.0;
  }
  ZulSchub = TRELM_GetDouble(h0, "ZulSchub");
  ZulDruckS = TRELM_GetDouble(h0, "ZulDruckS");
  ZulZugP = TRELM_GetDouble(h0, "ZulZugP");
  ZulZugS = TRELM_GetDouble(h0, "ZulZugS");
  ZulDruckP = TRELM_GetDouble(h0, "ZulDruckP");
  ZulBieg = TRELM_GetDouble(h0, "ZulBieg");
  ZulScher = TRELM_GetDouble(h0, "ZulScher");
  LZM = TRELM_GetDouble(h0, "LZM");
  LZS = TRELM_GetDouble(h0, "LZS");
  LE = TRELM_GetDouble(h0, "LE");
  BZM = TRELM_GetDouble(h0, "BZM");
  BZS = TRELM_GetDouble(h0, "BZS");
  BE = TRELM_GetDouble(h0, "BE");
  rho = TRELM_GetDouble(h0, "rho");
  Schubf = TRELM_GetDouble(h0, "Schubf");

  // Needs Kat, Pfami and PName from above. For catalogue steel it replaces the b and h just read
  // with those of the outline. It must run before the "Profil" block, whose stored flange
  // thickness then overrides the catalogue's.
  LoadSteelSection();

  if (const TRELM_HANDLE hProfil = TRELM_FindFirstChild(h0, "Profil"))
  {
    to = TRELM_GetDouble(hProfil, "to");
    tu = TRELM_GetDouble(hProfil, "tu");
    // A plate is represented by the largest of its four radii. The first "blech" fills
    // PlateRadius1, the next PlateRadius2, and further ones are not looked at.
    const auto largest = [](TRELM_HANDLE hBlech) {
      return std::max({TRELM_GetDouble(hBlech, "r0"), TRELM_GetDouble(hBlech, "r1"), TRELM_GetDouble(hBlech, "r2"),
                       TRELM_GetDouble(hBlech, "r3")});
    };
    if (const TRELM_HANDLE hBlech = TRELM_FindFirstChild(hProfil, "blech"))
    {
      PlateRadius1 = largest(hBlech);
      if (const TRELM_HANDLE hNext = TRELM_FindNextChild(hBlech, "blech"))
        PlateRadius2 = largest(hNext);
    }
  }
}

// Emits twelve cells in a fixed order, seven for the bearing stress and five for the constant B.
// The blank cells count too: leaving one out shifts all that follow.
void CBauteil::WriteRtfBearingStrength(BOOL bE, BOOL bS, LPCTSTR pszLabel) const
{
  const SConnectionRtf& rtf = GetConnectionRtf();
  const auto cell = [&rtf](LPCTSTR text) {
    CString s;
    s.Format("%s %s", "\\ql", text);
    rtf.pTextCell(s);
  };
  cell(pszLabel);
  cell("Zul. Lochleibung:");
  rtf.pTextCell("\\ql zul{\\f2 s}\\sub l");
  rtf.pTextCell("=");
  // bE takes precedence over bS, and with neither set the M value is printed. The constant B below
  // must follow the same choice, so that both numbers belong to the same case.
  rtf.pNumberCell("@1", bE ? LE : (bS ? LZS : LZM));
  rtf.pTextCell("MN/m²");
  rtf.pTextCell(" ");
  cell("Festwert B:");
  rtf.pTextCell("\\ql B");
  rtf.pTextCell("=");
  rtf.pNumberCell("@1", bE ? BE : (bS ? BZS : BZM));
  rtf.pTextCell(" ");
}

// The number of cells depends on the category: six for timber and other non-steel members, three
// for steel, plus three with an angle. pszLabel2 and bDoubled have no effect for steel. The labels
// go in unescaped and must already be valid RTF, whereas material and profile names are escaped.
void CBauteil::WriteRtfSection(LPCTSTR pszLabel, LPCTSTR pszLabel2, BOOL bDoubled, BOOL bAngle,
                               LPCTSTR pszAngleLabel) const
{
  const SConnectionRtf& rtf = GetConnectionRtf();
  // Fetched before the first cell is emitted, so a bad Kat throws without leaving a half-written
  // row.
  const CString& cat = CategoryAt();
  CString s;
  s.Format("%s %s", "\\ql", pszLabel);
  rtf.pTextCell(s);
  if (cat != "Stahl")
  {
    s.Format(bDoubled ? "\\ql b/h = 2 * %.1lf/%.1lf cm" : "\\ql b/h = %.1lf/%.1lf cm", b.GetValue(), h.GetValue());
    rtf.pTextCell(s);
    rtf.pTextCell(" ");
    rtf.pTextCell(" ");
    s.Format("%s %s", "\\ql", RtfEscape(Mat).GetString());
    rtf.pTextCell(s);
    s.Format("%s %s", "\\ql", pszLabel2);
    rtf.pTextCell(s);
  }
  else
  {
    s.Format("\\ql %s", RtfEscape(PName).GetString());
    rtf.pTextCell(s);
    s.Format("%s %s", "\\ql", RtfEscape(Mat).GetString());
    rtf.pTextCell(s);
  }
  if (bAngle)
  {
    rtf.pTextCell(" ");
    s.Format("%s %s", "\\ql", pszAngleLabel);
    rtf.pTextCell(s);
    // Printed in degrees from WinkG; WinkR holds the radians.
    s.Format("\\ql {\\f2a} = %.1lf°", WinkG.GetValue());
    rtf.pTextCell(s);
  }
}
