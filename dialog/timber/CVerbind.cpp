// CVerbind: lifecycle, setters, member materials, internal forces, group codes and predicates.
#include "CVerbind.h"

#include <haskel.h>
#include <sarnik.h>

#include <cmath>
#include <cstdlib>

namespace {

// Upper end of the 0..pi/2 range that the m_dAlphaMax and m_dAlphaMin fields span when no single
// force direction applies.
constexpr double kHalfPi = 1.5707963267948966;

// The position of a text here becomes its index in m_arrMessages, so inserting or reordering
// entries changes which message an index yields. The German text is also what SARNIK_Translate
// receives, so rewording it affects the lookup.
const char* const kMaxInRowTexts[] = {
    "Mehr als zwölf Anschlussmittel hintereinander dürfen nicht angesetzt werden!",
    "Mehr als 30 Schrauben hintereinander dürfen nicht angesetzt werden!",
    "Mehr als zwölf Schrauben hintereinander dürfen nicht angesetzt werden!",
    "Mehr als zehn Dübel hintereinander dürfen nicht angesetzt werden!",
    "Mehr als zehn Anschlussmittel hintereinander dürfen nicht angesetzt werden!",
    "Mehr als sechs Dübel hintereinander sollen statisch nicht in Rechnung gesetzt werden!"};

// Copies element by element because MFC collections have no usable assignment operator. The target
// is emptied first, so passing the same array twice would lose its content.
template <typename T>
void CopyArray(CArray<T, T>& to, const CArray<T, T>& from)
{
  to.RemoveAll();
  for (INT_PTR i = 0; i < from.GetSize(); ++i)
    to.Add(from[i]);
}

void CopyStrings(CStringArray& to, const CStringArray& from)
{
  to.RemoveAll();
  for (INT_PTR i = 0; i < from.GetSize(); ++i)
    to.Add(from[i]);
}

}  // namespace

// The initialiser list covers the fields that Reset leaves alone: centroid, 3D placement flag and
// colours.
CVerbind::CVerbind() : m_dCentroidX(0.0), m_dCentroidY(0.0), m_b3DPlaced(false), m_nColour2D(0), m_nColour3D(0)
{
  // The session has to exist before Reset, which passes the handle on to HASKEL_SetCode.
  m_hSession = HASKEL_StartSession(0);
  Reset();
  m_arrMessages.RemoveAll();
  // Messages are translated once per object; Reset and Assign both leave them as they are.
  for (const char* text : kMaxInRowTexts)
    m_arrMessages.Add(CString(SARNIK_Translate("Ostrel Eingabe", "statik_i_tirskholz", "CVerbind", text)));
  // Reset does not touch the scale, so a later Reset keeps whatever scale is then in force.
  m_dScale = 1.0;
  m_dDrawOffset[0] = m_dDrawOffset[1] = m_dDrawOffset[2] = 0.0;
}

// Delegating to the default constructor gives the copy its own session and messages before Assign
// fills in the rest. Copying the handle instead would make two destructors close the same session.
CVerbind::CVerbind(const CVerbind& other) : CVerbind()
{
  Assign(other);
}

// The self check matters because Assign empties each target array before reading the source, so a
// self-assignment would wipe the lists and positions.
CVerbind& CVerbind::operator=(const CVerbind& other)
{
  if (this != &other)
    Assign(other);
  return *this;
}

CVerbind::~CVerbind()
{
  HASKEL_CloseSession(m_hSession);
}

// Returns the group to its defaults, a 2 x 2 layout with spacings of 2.0 cm, and empties the
// catalogue lists. The session stays open and only gets its design code set back.
void CVerbind::Reset()
{
  m_bDrawSection = false;
  Layout = 0;
  Alpha = 0.0;
  m_dAngle1 = m_dAngle2 = 0.0;
  AnzF = AnzS = 2;
  AktiveVM.RemoveAll();
  UpdateFastenerCount();
  m_dNefAlong = m_dNefAcross = 2.0;
  Durchm = Typ = Art = 0;
  Breite1 = Hoehe1 = Breite2 = Hoehe2 = 0.0;
  m_dBoltHole = 0.0;
  for (CDouble* p : {&abr, &arp, &ars, &aup, &aus})
    p->SetValue(2.0);
  dSB = Fest = 0;
  m_strClass1 = m_strClass2 = "NH";
  m_bSteelMember = false;
  m_nSysFlag = 0;
  m_dRho1 = m_dRho2 = 0.0;
  // Without known forces the full range 0..pi/2 is assumed, the same as SetInternalForces sets for
  // a non-zero moment.
  m_dAlphaMax1 = m_dAlphaMax2 = kHalfPi;
  m_dAlphaMin1 = m_dAlphaMin2 = 0.0;
  lad.SetValue(0.0);
  maxxg = maxxr = maxyg = maxyr = minxg = minxr = minyg = minyr = 0.0;
  for (CDouble* p : {&min_abr, &min_arp, &min_ars, &min_aup, &min_aus})
    p->SetValue(0.0);
  m_dDrawOffset[0] = m_dDrawOffset[1] = m_dDrawOffset[2] = 0.0;
  Radius.SetValue(0.0);
  m_Fx.SetValue(0.0);
  m_Fy.SetValue(0.0);
  m_M.SetValue(0.0);
  m_nSys = 0;
  usb.SetValue(0.0);
  usd.SetValue(0.0);
  us = 0;
  m_bXPos = m_bYPos = true;
  xref = yref = 0.0;
  Versatz = 0.0;
  m_strMatName1.Empty();
  m_strMatName2.Empty();
  m_arrSecuringBolts.RemoveAll();
  KXG.RemoveAll();
  KXR.RemoveAll();
  KYG.RemoveAll();
  KYR.RemoveAll();
  m_arrKinds.RemoveAll();
  m_arrTypes.RemoveAll();
  m_arrSizes.RemoveAll();
  AktiveVM.RemoveAll();
  // Code, annex, norm text, session code and nail norm belong together; these are the values
  // SetDesignCode(1, 0) would produce.
  m_nCode = 1;
  m_nAnnex = 0;
  m_strNorm = "DIN 1052 Neu";
  HASKEL_SetCode(m_hSession, 1, 0);
  m_strNailNorm = "DIN EN10230";
  bohr = 0;
  vonOben = 0;
  m_bDraw3D = false;
}

// Copies field by field, so a new data member has to be added here too. The handle m_hSession is
// left out on purpose, as each object owns its own. The source must be a different object, since
// there is no self check here.
void CVerbind::Assign(const CVerbind& o)
{
  m_bXPos = o.m_bXPos;
  m_bYPos = o.m_bYPos;
  // The two tables are paired by index and must keep the same order: entry 5 is lad in both. A
  // field added to one needs its partner at the same place in the other.
  CDouble* mine[] = {&abr, &arp, &ars, &aup, &aus, &lad, &min_abr, &min_arp, &min_ars, &min_aup, &min_aus,
                     &m_M, &m_Fx, &m_Fy, &Radius, &usb, &usd};
  const CDouble* theirs[] = {&o.abr, &o.arp, &o.ars, &o.aup, &o.aus, &o.lad, &o.min_abr, &o.min_arp, &o.min_ars,
                             &o.min_aup, &o.min_aus, &o.m_M, &o.m_Fx, &o.m_Fy, &o.Radius, &o.usb, &o.usd};
  for (size_t i = 0; i < sizeof(mine) / sizeof(mine[0]); ++i)
    mine[i]->Assign(*theirs[i]);
  m_strNailNorm = o.m_strNailNorm;
  m_strClass1 = o.m_strClass1;
  m_strClass2 = o.m_strClass2;
  m_dAngle1 = o.m_dAngle1;
  m_dAngle2 = o.m_dAngle2;
  m_dNefAlong = o.m_dNefAlong;
  m_dNefAcross = o.m_dNefAcross;
  m_dBoltHole = o.m_dBoltHole;
  m_dAlphaMax1 = o.m_dAlphaMax1;
  m_dAlphaMin1 = o.m_dAlphaMin1;
  m_dAlphaMax2 = o.m_dAlphaMax2;
  m_dAlphaMin2 = o.m_dAlphaMin2;
  maxxg = o.maxxg, maxxr = o.maxxr, maxyg = o.maxyg, maxyr = o.maxyr;
  minxg = o.minxg, minxr = o.minxr, minyg = o.minyg, minyr = o.minyr;
  m_dCentroidX = o.m_dCentroidX;
  m_dCentroidY = o.m_dCentroidY;
  xref = o.xref;
  yref = o.yref;
  Anz = o.Anz, AnzF = o.AnzF, AnzS = o.AnzS;
  Art = o.Art, dSB = o.dSB, Durchm = o.Durchm, Fest = o.Fest, Layout = o.Layout, Typ = o.Typ;
  us = o.us, bohr = o.bohr, vonOben = o.vonOben;
  m_b3DPlaced = o.m_b3DPlaced;
  m_bSteelMember = o.m_bSteelMember;
  m_bDrawSection = o.m_bDrawSection;
  m_bDraw3D = o.m_bDraw3D;
  m_Mat1 = o.m_Mat1;
  m_Mat2 = o.m_Mat2;
  m_strMatName1 = o.m_strMatName1;
  m_strMatName2 = o.m_strMatName2;
  m_strNorm = o.m_strNorm;
  Breite1 = o.Breite1, Hoehe1 = o.Hoehe1, Breite2 = o.Breite2, Hoehe2 = o.Hoehe2;
  Alpha = o.Alpha;
  m_dRho1 = o.m_dRho1;
  m_dRho2 = o.m_dRho2;
  m_dScale = o.m_dScale;
  for (int i = 0; i < 3; ++i)
    m_dDrawOffset[i] = o.m_dDrawOffset[i];
  Versatz = o.Versatz;
  m_nCode = o.m_nCode;
  m_nAnnex = o.m_nAnnex;
  m_nSys = o.m_nSys;
  m_nSysFlag = o.m_nSysFlag;
  m_nColour2D = o.m_nColour2D;
  m_nColour3D = o.m_nColour3D;

  // Typ, Art, Durchm and dSB are indexes into these lists, so the copied indexes only mean the
  // same with the lists copied as well.
  CopyArray(KXG, o.KXG);
  CopyArray(KXR, o.KXR);
  CopyArray(KYG, o.KYG);
  CopyArray(KYR, o.KYR);
  CopyStrings(m_arrKinds, o.m_arrKinds);
  CopyStrings(m_arrTypes, o.m_arrTypes);
  CopyStrings(m_arrSizes, o.m_arrSizes);
  CopyStrings(m_arrSecuringBolts, o.m_arrSecuringBolts);
  CopyArray(AktiveVM, o.AktiveVM);
  // Transfers the content of the other session into this one; both handles stay separate.
  HASKEL_CopySession(o.m_hSession, m_hSession);
}

// Call this before SetMemberMaterials, which picks its catalogue by m_nCode, m_nAnnex and
// m_strNorm. A code outside 0..3 leaves the norm text unchanged.
void CVerbind::SetDesignCode(int nCode, int nAnnex)
{
  m_nCode = nCode;
  m_nAnnex = nAnnex;
  const char* texts[] = {"DIN 1052", "DIN 1052 Neu", "EC5", "SIA 265:2003"};
  if (nCode >= 0 && nCode <= 3)
    m_strNorm = texts[nCode];
  HASKEL_SetCode(m_hSession, nCode, nAnnex);
  // Depends on m_strNorm being updated above: code 3 gives "SIA 265:2003" for nails too, while
  // codes 1 and 2 give "DIN EN10230".
  m_strNailNorm = (nCode == 1 || nCode == 2) ? CString("DIN EN10230") : m_strNorm;
}

// A value of exactly -1.0 means "keep the present size", so one dimension can be changed alone.
// Other values, including 0, are stored as given.
void CVerbind::SetMemberSize(bool bFirst, double dThickness, double dHeight)
{
  double& t = bFirst ? Breite1 : Breite2;
  double& h = bFirst ? Hoehe1 : Hoehe2;
  if (dThickness != -1.0)
    t = dThickness;
  if (dHeight != -1.0)
    h = dHeight;
}

void CVerbind::SetMemberAngles(double dAngle1, double dAngle2, bool bRadians)
{
  // The factor is pi/180, so 90 degrees are stored as about 1.5708.
  const double f = bRadians ? 1.0 : 0.017453292519943295;
  m_dAngle1 = dAngle1 * f;
  m_dAngle2 = dAngle2 * f;
}

// Steel counterpart of the timber code. Other codes give an empty text, which is why the callers
// ask only for codes 1 to 3.
CString CVerbind::SteelNorm() const
{
  switch (m_nCode)
  {
  case 1: return "DIN 18800";
  case 2: return "EC 3";
  case 3: return "SIA 263:2003";
  default: return CString();
  }
}

// Connection system and design code must be set first, as they decide which member is steel and
// which catalogue is searched. Systems 11 and 21 make the first member steel, 22 and 23 the
// second; m_bSteelMember is set in either case.
void CVerbind::SetMemberMaterials(LPCTSTR pszFirst, LPCTSTR pszSecond)
{
  m_strMatName1 = pszFirst;
  m_strMatName2 = pszSecond;
  m_bSteelMember = false;
  m_strClass1.Empty();
  // Only the timber lookup uses the national annex name; m_strNorm itself stays "EC5", and the
  // panel search below uses that.
  const CString strNorm = (m_nCode == 2 && m_nAnnex == 1) ? CString("EC5 NA (DE)") : m_strNorm;
  CMateHandler& h = GetMateHandler();

  if (m_nSys == 11 || m_nSys == 21)
  {
    if (m_nCode >= 1 && m_nCode <= 3)
      m_Mat1 = h.GetMaterial("Stahl", "Baustahl", SteelNorm(), pszFirst);
    m_strClass1 = "Stahl";
    m_bSteelMember = true;
  }
  else
  {
    m_Mat1 = h.GetMaterial("Holz", "Natur- u. Brettschichtholz", strNorm, pszFirst);
    if (m_Mat1.IsFound())
      m_strClass1 = m_Mat1.GetProperty("Art");
    else
    {
      // Panels are named by their long name.
      for (const CString& norm : {m_strNorm, CString("Zulassung")})
      {
        CStringArray names;
        h.ListObjects("Sonstige", "Beplankungen", norm, names);
        bool bFound = false;
        for (INT_PTR i = 0; i < names.GetSize() && !bFound; ++i)
        {
          if (names[i].IsEmpty())
            continue;
          m_Mat1 = h.GetMaterial("Sonstige", "Beplankungen", norm, names[i]);
          // The caller passes the long name but the catalogue lists by another one, so each panel
          // has to be loaded to compare its "lang" property.
          if (m_Mat1.GetProperty("lang") == pszFirst)
          {
            m_strClass1 = m_Mat1.GetProperty("Art");
            bFound = true;
          }
        }
        // Approval panels ("Zulassung") are searched only when the design code's own list has no
        // match.
        if (bFound)
          break;
      }
    }
  }
  // atof returns 0.0 for a text that does not start with a number, so a density of 0 can mean that
  // none was given.
  m_dRho1 = std::atof(m_Mat1.GetProperty("rho"));

  if (m_nSys == 22 || m_nSys == 23)
  {
    if (m_nCode >= 1 && m_nCode <= 3)
      m_Mat2 = h.GetMaterial("Stahl", "Baustahl", SteelNorm(), pszSecond);
    m_strClass2 = "Stahl";
    m_bSteelMember = true;
  }
  else
  {
    m_Mat2 = h.GetMaterial("Holz", "Natur- u. Brettschichtholz", strNorm, pszSecond);
    m_strClass2 = m_Mat2.GetProperty("Art");
    m_dRho2 = std::atof(m_Mat2.GetProperty("rho"));
  }
}

// Set the member angles first, because the force angles derived here use their difference. A later
// change of the angles does not update the limits.
void CVerbind::SetInternalForces(const CDouble& fx, const CDouble& fy, const CDouble& m)
{
  HASKEL_FAST_SetInternalForces(m_hSession, fx.GetValue(), fy.GetValue(), m.GetValue());
  m_Fx.Assign(fx);
  m_Fy.Assign(fy);
  m_M.Assign(m);
  if (m_M.GetValue() == 0.0)
  {
    // Without a moment there is a single force direction, so minimum and maximum coincide. The
    // absolute values keep phi in 0..pi/2: Fx = -3 and Fy = 3 give pi/4, and two zero forces give
    // 0.
    const double phi = std::atan2(std::fabs(m_Fy.GetValue()), std::fabs(m_Fx.GetValue()));
    m_dAlphaMax1 = m_dAlphaMin1 = m_dAlphaMax2 = m_dAlphaMin2 = phi;
    const double d = std::fabs(m_dAngle1 - m_dAngle2);
    if (d != 0.0)
    {
      const auto shift = [d](double& a) {
        a += d;
        if (a > kHalfPi)
          a -= kHalfPi;
      };
      // The member at angle 0 keeps phi and the other is turned by d: with phi = 30°, angles 0°
      // and 45°, member 1 stays at 30° and member 2 gets 75°.
      if (m_dAngle1 == 0.0)
      {
        shift(m_dAlphaMax2);
        shift(m_dAlphaMin2);
      }
      else if (m_dAngle2 == 0.0)
      {
        shift(m_dAlphaMax1);
        shift(m_dAlphaMin1);
      }
    }
  }
  else
  {
    // A moment loads the fasteners in differing directions, so the whole range has to be covered.
    m_dAlphaMax1 = m_dAlphaMax2 = kHalfPi;
    m_dAlphaMin1 = m_dAlphaMin2 = 0.0;
  }
}

// Lists the same fields as the tables in Assign; a new CDouble member belongs in both places, or
// its parser would not be set here.
void CVerbind::SetExpressionContext(COstrelParser* pParser)
{
  for (CDouble* p : {&abr, &arp, &ars, &aup, &aus, &lad, &min_abr, &min_arp, &min_ars, &min_aup, &min_aus, &m_M,
                     &m_Fx, &m_Fy, &Radius, &usb, &usd})
    p->m_pParser = pParser;
}

// Several codes may share a base or a name: 84 and 85 both lead to base 82, while 123 and 124 are
// both "VM" with bases 90 and 91. A name alone therefore does not identify a code. An unlisted
// code, such as 10, yields "Gruppe" and itself as base.
void CVerbind::GetGroupName(int nGroupCode, CString& strName, int& nBaseCode)
{
  struct Entry
  {
    int code;
    const char* name;
    int base;
  };
  static const Entry kGroups[] = {
      {41, "Gruppe1", 40},          {51, "Gruppe1", 50},          {81, "GruppeFi", 81},
      {82, "GruppeSp1", 82},        {83, "GruppeKb1", 82},        {84, "GruppeSp2", 82},
      {85, "GruppeKb2", 82},        {86, "GruppeFu", 83},         {87, "Anchoring", 84},
      {88, "Anchoring_left", 84},   {89, "Anchoring_right", 84},  {90, "AnchoringZL", 84},
      {91, "AnchoringZR", 84},      {92, "AnchoringFL", 84},      {93, "AnchoringFR", 84},
      {94, "AnchoringFiL", 84},     {95, "AnchoringFiR", 84},     {111, "VGurtL", 111},
      {112, "VGurtR", 112},         {113, "VD1", 113},            {114, "VD2", 114},
      {115, "VV1", 115},            {121, "GruppeST", 20},        {122, "GruppeST1", 20},
      {123, "VM", 90},              {124, "VM", 91},              {181, "GruppeSp1l", 82},
      {182, "GruppeKb1l", 82},      {183, "GruppeSp1r", 82},      {184, "GruppeKb1r", 82},
      {186, "GruppeFuL", 83},       {187, "GruppeFuR", 83},       {281, "GruppeSp2l", 82},
      {282, "GruppeKb2l", 82},      {283, "GruppeSp2r", 82},      {284, "GruppeKb2r", 82},
  };
  for (const Entry& e : kGroups)
    if (e.code == nGroupCode)
    {
      strName = e.name;
      nBaseCode = e.base;
      return;
    }
  strName = "Gruppe";
  nBaseCode = nGroupCode;
}

// Both indexes must lie inside their lists. After Reset they are 0 but the lists are empty, so the
// result is false until the lists are filled.
bool CVerbind::HasSelection() const
{
  return Typ >= 0 && Typ < m_arrKinds.GetSize() && Art >= 0 && Art < m_arrTypes.GetSize();
}

bool CVerbind::IsSizedBySideLength() const
{
  if (!HasSelection())
    return false;
  const CString t = Type();
  // The C3 and C4 tests look at the first two characters only, so longer type names beginning that
  // way match as well.
  return t.Find("quadr.") >= 0 || t.Left(2) == "C3" || t.Left(2) == "C4";
}

// Compares the class texts that SetMemberMaterials stores, so steel ("Stahl") and an empty class
// give false.
bool CVerbind::IsTimberGrade(bool bFirst) const
{
  const CString& c = bFirst ? m_strClass1 : m_strClass2;
  return c == "NH" || c == "LH" || c == "BS";
}

CString CVerbind::SizeText() const
{
  return (Durchm >= 0 && Durchm < m_arrSizes.GetSize()) ? m_arrSizes[Durchm] : CString();
}
