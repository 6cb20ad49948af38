/*
 * Checks with GoogleTest that the roof's plausibility check gives the right text, kind, page, row
 * and column for faulty input and stays silent for sound input. The usual path starts at
 * SoundRoof, which builds a roof without findings for one of the types 0 to 6. A test then spoils
 * one or a few values, Check fills the message list, and Find, Count or Texts read it back. Model,
 * message list and document live in the same SoundRoof object, so later steps of a test see what
 * an earlier Check left there. A few tests call the version comparison, the stability pre-check or
 * the naming of connection messages directly.
 */
#include "CDachData.h"

#include "CPlauCtrlV2.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Builds a support held in both directions. Rows that need one without bearing clear vertikal and
// horizontal afterwards. In these tests kind 1 is the foot, 2 the ridge and 3 an intermediate
// support; member numbers are the index in bauteil plus 1, so bauteil[2] is member 3.
DACH_LagerType Held(int member, int kind, double x)
{
  DACH_LagerType s;
  s.bauteil = member;
  s.art = kind;
  s.x.SetValue(x);
  s.vertikal = s.horizontal = 1;
  s.feder_cv.SetValue(-1.0);
  s.feder_ch.SetValue(-1.0);
  return s;
}

// A roof of the given type that the check finds nothing wrong with.
class SoundRoof
{
public:
  // The path becomes the document's own, which matters where the position name is examined. The
  // object owns the document and closes it in its destructor, so it must not be copied: two copies
  // would close the same handle.
  explicit SoundRoof(int type, const char* path = "root")
  {
    doc = TRELM_CreateDoc(path);
    // The model works on the same document the fixture holds. That is how a test can look in doc
    // for the "input" element after Check.
    d.m_hDoc = doc;
    d.m_nNorm = 3;
    d.m_Steu.dachtyp = type;
    d.m_strModuleName = DachModuleName(type);
    d.m_Steu.grafik.berart = 1;
    d.m_Steu.eipu = true;
    DACH_SystType& s = d.m_Syst;
    for (int i = 0; i < 2; ++i) {
      // Index 0 is the left or single rafter, present for types 0 to 4; index 1 is the right
      // rafter, present for types 1 to 4. Types 5 and 6 have neither, as their one rafter is
      // described by grat or kehl.
      s.bauteil[i].exist = i == 0 ? type <= 4 : (type >= 1 && type <= 4);
      // l, h and alpha must agree with each other: several expected messages rest on a rise of 4
      // m, such as the range 0 m to 4 m for the collar beam's height under the ridge.
      s.bauteil[i].l.SetValue(4.0);
      s.bauteil[i].h.SetValue(4.0);  // 4.0 · tan 45°
      s.bauteil[i].alpha.SetValue(45.0);
    }
    s.bauteil[2].exist = type == 3 || type == 4;
    // At 1 m under the ridge and 45° on both sides the collar beam is 1.0 · (cot 45° + cot 45°) =
    // 2.0 m long. Rows that place supports or loads on member 3 count on this length.
    s.bauteil[2].h.SetValue(1.0);
    // The hip and valley values are filled for every type. A row for type 5 or 6 can then spoil a
    // single value and leave the rest valid.
    s.grat.lh.SetValue(4.0);
    s.grat.lwt.SetValue(4.0);
    s.grat.hh.SetValue(3.0);
    s.kehl.lh.SetValue(5.0);
    s.kehl.ln.SetValue(4.0);
    s.kehl.hn.SetValue(3.0);
    s.kehl.a.SetValue(90.0);
    // The single rafter of types 5 and 6 carries the type as its member number; the others begin
    // with member 1.
    const int first = type == 5 ? 5 : type == 6 ? 6 : 1;
    // The order of this list is relied on by index: 0 is the foot, 1 the ridge at x = 4.0, the
    // full length l. For types 1 to 4 the right foot follows as the last entry, so pop_back
    // removes just that one.
    s.SupportList = {Held(first, 1, 0.0), Held(first, 2, 4.0)};
    if (type >= 1 && type <= 4)
      s.SupportList.push_back(Held(2, 1, 0.0));
    DACH_LastType& l = d.m_Last;
    l.g_l.SetValue(0.5);
    l.g_r.SetValue(0.5);
    l.g_K1.SetValue(0.3);
    // These heights also fix the standard's values in the rows with own loads: 100 m gives the
    // snow load 0.65 kN/m², and 8 m stays within the wind profile's step up to 10 m, giving 0.50
    // kN/m².
    l.schneeGelaendeH.SetValue(100.0);
    l.windBauH.SetValue(8.0);
    l.windHausL.SetValue(12.0);
    DACH_QuerType& q = d.m_Quer;
    // All widths are equal because connections at the ridge and at the collar beam require equal
    // widths. Rows for that rule change one of them to 10.
    for (CDouble* v : {&q.lb, &q.rb, &q.k1b, &q.k2b})
      v->SetValue(8.0);
    for (CDouble* v : {&q.ld, &q.rd, &q.k1d, &q.k2d})
      v->SetValue(20.0);
    q.e.SetValue(0.8);
    q.material = "C24";
  }
  ~SoundRoof() { TRELM_CloseDoc(doc); }

  // Returns whether the check passed, which warnings do not prevent. The list starts afresh with
  // each call, so a test may change the roof and check again without old messages being counted.
  bool Check() { return d.CheckPlausibility(plau, 0); }
  std::vector<std::string> Texts() const
  {
    // The cast to LPCTSTR feeds a std::string, which compiles only where TCHAR is char.
    std::vector<std::string> out;
    for (int i = 0; i < plau.GetMessageCount(); ++i)
      out.push_back((LPCTSTR)plau.GetMessage(i).strText);
    return out;
  }
  // the message of that text; its kind 0 when there is none
  CPlauCtrlV2::CPlauMessage Find(const std::string& text) const
  {
    // The whole text must match, and the first match wins. Use Count where a repeated message
    // would matter.
    for (int i = 0; i < plau.GetMessageCount(); ++i)
      if (std::string((LPCTSTR)plau.GetMessage(i).strText) == text)
        return plau.GetMessage(i);
    // Only nKind is set here, so test it before trusting the page, row or column of the result.
    CPlauCtrlV2::CPlauMessage none;
    none.nKind = 0;
    return none;
  }
  int Count(const std::string& text) const
  {
    int n = 0;
    // The comparison yields 0 or 1, so the sum is the number of equal texts.
    for (const std::string& t : Texts())
      n += t == text;
    return n;
  }

  int doc;
  CDachData d;
  CPlauCtrlV2 plau;
};

std::string Joined(const std::vector<std::string>& texts)
{
  std::string s;
  for (const std::string& t : texts)
    s += t + " | ";
  return s;
}

// The first child of that name whose attribute reads as the text.
int ChildWith(int parent, const char* name, const char* attr, const char* value)
{
  // Attributes are compared as text, so a number must be given just as the document writes it, for
  // example "3". The result 0 means no such child.
  for (int c = TRELM_FindFirstChild(parent, name); c; c = TRELM_FindNextChild(c, name))
    if (std::string(TRELM_GetString(c, attr)) == value)
      return c;
  return 0;
}

const int E = CPlauCtrlV2::KindError;
const int W = CPlauCtrlV2::KindWarning;
}  // namespace

// The other tests rest on this one: if the fixture itself raised a message, a row could pass or
// fail for a reason that has nothing to do with its fault.
TEST(RoofPlausibility, SoundRoofOfEveryTypeGivesNoMessage)
{
  for (int type = 0; type <= 6; ++type) {
    SoundRoof r(type);
    EXPECT_TRUE(r.Check()) << type << ": " << Joined(r.Texts());
    EXPECT_EQ(r.plau.GetMessageCount(), 0) << type << ": " << Joined(r.Texts());
    // with nothing found the roof was written for the stability pre-check
    EXPECT_NE(TRELM_FindFirstChild(TRELM_GetRootElement(r.doc), "input"), 0) << type;
  }
}

// One fault per row: the roof type, the change, and the message it must give.
TEST(RoofPlausibility, EachFaultGivesItsMessage)
{
  struct Case
  {
    int type;
    std::function<void(CDachData&)> fault;
    std::string text;
    // The expected kind, page, row and column of the message; -1 for row and column appears where
    // the message points to no single cell.
    int kind, tab, row, col;
  };
  const Case cases[] = {
      // geometry values outside their ranges, named with the value and the range; the rise of the
      // rafters is 4 m · tan 45° = 4 m
      {3, [](CDachData& d) { d.m_Syst.bauteil[0].l.SetValue(0.0); },
       "Sparren links: Spannweite l = 0 m muss größer als 0 m sein", E, 2, -1, -1},
      {3, [](CDachData& d) { d.m_Syst.bauteil[1].alpha.SetValue(90.0); },
       "Sparren rechts: Dachneigung α = 90° liegt nicht zwischen 0° und 90°", E, 2, -1, -1},
      {0, [](CDachData& d) { d.m_Syst.bauteil[0].alpha.SetValue(-10.0); },
       "Sparren: Dachneigung α = -10° liegt nicht zwischen 0° und 90°", E, 2, -1, -1},
      {3, [](CDachData& d) { d.m_Syst.bauteil[2].h.SetValue(4.5); },
       "Kehlbalken 1: Höhe h unter dem First = 4.5 m liegt nicht zwischen 0 m und 4 m", E, 2, -1, -1},
      {5, [](CDachData& d) { d.m_Syst.grat.lwt.SetValue(0.0); },
       "Gratsparren: Länge an der Traufe lwt = 0 m muss größer als 0 m sein", E, 2, -1, -1},
      {3, [](CDachData& d) { d.m_Syst.bauteil[1].l.SetValue(0.005); }, "Rechter Sparren: Sparrenlänge = 0", E, 2, -1, -1},
      {3,
       [](CDachData& d) { d.m_Syst.SupportList[0].vertikal = d.m_Syst.SupportList[0].horizontal = 0; },
       "Linker Sparren: Fußlager muß vertikal und/oder horizontal gelagert sein", E, 2, -1, -1},
      {3,
       [](CDachData& d) {
         // The position 2.0 lies well between foot and ridge and far from both, so the missing
         // bearing is what is wrong with this support.
         DACH_LagerType s = Held(2, 3, 2.0);
         s.vertikal = s.horizontal = 0;
         d.m_Syst.SupportList.push_back(s);
       },
       "Rechter Sparren: Ungültige Lagerdefinition. Horiz. und Vert. Lagerung sind nicht vorhanden.", E, 2, -1, -1},
      {3, [](CDachData& d) { d.m_Syst.SupportList.push_back(Held(1, 3, 4.0)); },
       "Linker Sparren: Zwischenlager müssen zwischen Fusspunkt und First liegen", E, 2, -1, -1},
      {3, [](CDachData& d) { d.m_Syst.SupportList.push_back(Held(1, 3, 3.95)); },
       "Linker Sparren: Lager müssen min. 10cm auseinander liegen", E, 2, -1, -1},
      {3, [](CDachData& d) { d.m_Syst.bauteil[2].h.SetValue(0.0); },
       "Kehlbalken 1: Höhe h unter dem First = 0 m liegt nicht zwischen 0 m und 4 m", E, 2, -1, -1},
      {1,
       [](CDachData& d) {
         // floor beam 1 between rafters of 45° at a height of 2.25: l = 2.25 · (cot 45° + cot 45°) = 4.5
         d.m_Syst.bauteil[2].exist = true;
         d.m_Syst.bauteil[2].h.SetValue(2.25);
         // 5.0 lies past the beam's end at 4.5, which the message prints with two decimals.
         d.m_Syst.SupportList.push_back(Held(3, 3, 5.0));
       },
       "Holzbalkendecke 1: Lager liegt nicht auf Holzbalkendecke (0 <= x <= 4.50)", E, 2, -1, -1},
      {1, [](CDachData& d) { d.m_Syst.SupportList.erase(d.m_Syst.SupportList.begin() + 1); },
       "Sparren: Es ist kein Firstlager bzw. nicht genügend Zwischenlager definiert.", E, 2, -1, -1},
      {5, [](CDachData& d) { d.m_Syst.SupportList.push_back(Held(5, 3, 4.0)); },
       "Gratsparren: Zwischenlager müssen zwischen Fusspunkt und First liegen", W, 2, -1, -1},
      {6, [](CDachData& d) { d.m_Syst.kehl.a.SetValue(5.0); },
       "Kehlsparren: Winkel zwischen den Traufen a = 5° liegt nicht zwischen 10° und 170°", E, 2, -1, -1},
      {0, [](CDachData& d) { d.m_Syst.SupportList[1].vertikal = d.m_Syst.SupportList[1].horizontal = 0; },
       "Kein Firstlager definiert", E, 2, -1, -1},
      {5, [](CDachData& d) { d.m_Syst.SupportList.erase(d.m_Syst.SupportList.begin() + 1); },
       "Zu wenig Lager definiert", E, 2, -1, -1},
      {6, [](CDachData& d) { d.m_Syst.SupportList.erase(d.m_Syst.SupportList.begin()); }, "Kein Fusslager definiert",
       E, 2, -1, -1},
      {2, [](CDachData& d) { d.m_Syst.SupportList.pop_back(); }, "Nicht genügend Fusslager definiert", E, 2, -1, -1},
      {3, [](CDachData& d) { d.m_Last.g_l.SetValue(0.0); }, "Linker Sparren: Kein Eigengewicht angegeben", E, 3, 1, 3},
      {3, [](CDachData& d) { d.m_Last.g_r.SetValue(-1.0); }, "Rechter Sparren: Kein Eigengewicht angegeben", E, 3, 1,
       4},
      {3, [](CDachData& d) { d.m_Last.g_K1.SetValue(0.0); }, "Kehlbalken 1: Kein Eigengewicht angegeben", E, 3, 1, 2},
      {3, [](CDachData& d) { d.m_Last.schneeGelaendeH.SetValue(0.0); },
       "Geländehöhe für Schneelast muß angegeben werden", E, 3, -1, -1},
      {3, [](CDachData& d) { d.m_Last.windBauH.SetValue(0.0); }, "Gebäudehöhe für Windlast muß angegeben werden", E, 3,
       -1, -1},
      {3, [](CDachData& d) { d.m_Last.windHausL.SetValue(0.0); }, "Gebäudelänge für Windlast muß angegeben werden", E,
       3, -1, -1},
      {3, [](CDachData& d) { d.m_Last.windRandNicht = d.m_Last.windMitteNicht = 1; },
       "Wind ist deaktiviert (Rand- und Mittelzone als nicht erforderlich angegeben).", W, 3, -1, -1},
      // codes that are none of the snow and wind page's lists
      {3, [](CDachData& d) { d.m_Last.schneeZone = 5; }, "Schneelastzone: Code 5 ist keiner der Tabelle (0 bis 4)", E,
       3, -1, -1},
      {3, [](CDachData& d) { d.m_Last.iWindZone = 4; }, "Windzone: Code 4 ist keiner der Tabelle (0 bis 3)", E, 3, -1,
       -1},
      {3, [](CDachData& d) { d.m_Last.windGelKat = 6; }, "Geländekategorie: Code 6 ist keiner der Tabelle (0 bis 5)",
       E, 3, -1, -1},
      {3,
       [](CDachData& d) {
         d.m_Last.NormEC = 1;
         // Code 5 is valid in the longer list 0 to 5, which the row before exceeds with 6. Setting
         // NormEC shortens the list, so the same code is refused here.
         d.m_Last.windGelKat = 5;  // the Eurocode's own list: 0 to IV
       },
       "Geländekategorie: Code 5 ist keiner der Tabelle (0 bis 4)", E, 3, -1, -1},
      // the user's own values below the standard's: zone 1 at 100 m, 0.19 + 0.91 (240 / 760)² =
      // 0.2807 → the minimum 0.65; wind zone 1, inland mixed profile, up to 10 m (Table NA.B.3) 0.50
      {3,
       [](CDachData& d) {
         d.m_Last.sk.SetValue(0.0);
         // The flag marks sk as the user's own value, so even 0 is compared with the standard's
         // 0.65 instead of counting as not entered.
         d.m_Last.skEigen = 1;
       },
       "Schneelast: eigener Wert sk = 0.00 kN/m² liegt unter dem Wert der Lastnorm sk = 0.65 kN/m²", W, 3, -1, -1},
      {3,
       [](CDachData& d) {
         d.m_Last.windGelKat = 3;
         // 0.45 against 0.50 differs at two decimals, so the message needs no more digits. The
         // next row covers the case where it does.
         d.m_Last.q.SetValue(0.45);
         d.m_Last.qEigen = 1;
       },
       "Böengeschwindigkeitsdruck: eigener Wert q = 0.45 kN/m² liegt unter dem Wert der Lastnorm q = 0.50 kN/m²", W,
       3, -1, -1},
      {3,
       [](CDachData& d) {
         d.m_Last.windGelKat = 3;
         // With two decimals both numbers would read 0.50 and the message would contradict itself.
         // Three decimals show 0.497 against 0.500.
         d.m_Last.q.SetValue(0.497);
         d.m_Last.qEigen = 1;
       },
       "Böengeschwindigkeitsdruck: eigener Wert q = 0.497 kN/m² liegt unter dem Wert der Lastnorm q = 0.500 kN/m²",
       W, 3, -1, -1},
      {3,
       [](CDachData& d) {
         DACH_ZusatzLastType z;
         z.bauteil = 1;
         z.art = 2;
         // The lowest admissible start is -(lku) - 0.01. Without an overhang that is -0.01, so
         // -0.02 lies just outside.
         z.xa.SetValue(-0.02);
         d.m_Last.zusatz.push_back(z);
       },
       "Linker Sparren Zusatzlast: Lastangriffspunkt liegt außerhalb", E, 3, -1, -1},
      {3,
       [](CDachData& d) {
         DACH_ZusatzLastType z;
         z.bauteil = 3;
         z.art = 0;
         // The load starts on the beam at 1.0 but ends at 1.0 + 2.0 = 3.0, beyond the beam's 2.0.
         // The start alone would be accepted.
         z.xa.SetValue(1.0);
         z.xl.SetValue(2.0);  // collar beam 1: l = 2 · 1.0 · cot 45° = 2.0
         d.m_Last.zusatz.push_back(z);
       },
       "Kehlbalken 1 Zusatzlast: Lastlänge geht über das Dach hinaus", E, 3, -1, -1},
      {3,
       [](CDachData& d) {
         DACH_EinzugType e;
         e.bauteil = 2;
         // Two rows for the same member are the fault; the values in them play no part in this
         // message.
         d.m_Last.einzug = {e, e};
       },
       "Jedem Bauteil darf max. nur eine Lasteinzugsbreite zugewiesen werden", E, 3, -1, -1},
      {3,
       [](CDachData& d) {
         // the second row typed without choosing its member
         DACH_ZusatzLastType z;
         z.bauteil = 1;
         z.art = 2;
         z.xa.SetValue(1.0);
         d.m_Last.zusatz.push_back(z);
         // z is reused, so the second row equals the valid first one except for the member. The
         // message counts rows from 1 and therefore names row 2.
         z.bauteil = 0;
         d.m_Last.zusatz.push_back(z);
       },
       "Zusatzlasten: Zeile 2: kein Bauteil gewählt", E, 3, -1, -1},
      {3,
       [](CDachData& d) {
         DACH_EinzugType e;
         e.bauteil = 0;
         // The length gives the row some content, so it is a row begun without a member.
         e.xl.SetValue(1.0);
         d.m_Last.einzug = {e};
       },
       "Lasteinzugsbreiten: Zeile 1: kein Bauteil gewählt", E, 3, -1, -1},
      {3, [](CDachData& d) { d.m_Quer.lb.SetValue(0.0); }, "Linker Sparren: Keine Breite angegeben", E, 4, 1, 2},
      {3, [](CDachData& d) { d.m_Quer.k1b.SetValue(0.0); }, "Kehlbalken 1: Keine Breite angegeben", E, 4, 1, 2},
      {3, [](CDachData& d) { d.m_Quer.rd.SetValue(0.0); }, "Rechter Sparren: Keine Dicke angegeben", E, 4, 2, 3},
      {3, [](CDachData& d) { d.m_Quer.e.SetValue(0.0); }, "Kein Sparrenabstand angegeben", E, 4, 1, 2},
      {3, [](CDachData& d) { d.m_Quer.t.SetValue(-1.0); }, "Aufklauung ist ungültig", E, 4, 2, 2},
      {3, [](CDachData& d) { d.m_Quer.t.SetValue(20.0); }, "Linker Sparren: Aufklauung ist gleich der Sparrendicke",
       E, 4, 2, 2},
      {3, [](CDachData& d) { d.m_Quer.t.SetValue(21.0); }, "Kehlbalken 1: Aufklauung ist größer als Balkendicke", E, 4,
       2, 2},
      {3,
       [](CDachData& d) {
         // The equal-width rule is provoked with both k1nt and the connection's chk set: the beam
         // is then 10 wide against rafters of 8.
         d.m_Quer.k1nt = 1;
         d.m_Eipu.kehlbalken[0].chk = 1;
         d.m_Quer.k1b.SetValue(10.0);
       },
       "Kehlbalken 1: Breite muß gleich der Sparrenbreite sein", E, 4, 1, 2},
      {3,
       [](CDachData& d) {
         d.m_Eipu.first.first_chk = 1;
         // The left rafter keeps 8, so 8 against 10 breaks the rule that the chosen ridge
         // connection brings.
         d.m_Quer.rb.SetValue(10.0);
       },
       "Linker/Rechter Sparren: Beide Sparren müssen wegen des Firstanschlusses die gleiche Breite haben", E, 4, 1, 2},
      {3,
       [](CDachData& d) {
         // dL = (4.0 - 1.0) / tan 45° = 3.0: a reinforcement from 2.5 to 3.5 crosses it
         d.m_Eipu.kehlbalken[0].chk = 1;
         DACH_SubZusatzQuerType z;
         z.bauteil = 1;
         // Start 2.5 plus length 1.0 gives the end 3.5, on the left rafter, so the connection on
         // the left side is the one named.
         z.xa.SetValue(2.5);
         z.xl.SetValue(1.0);
         d.m_Quer.zusatz.push_back(z);
       },
       "Mindestens eine Verstärkung kollidiert mit dem Kehlbalkenanschluss 1 links.", W, 5, 2, 2},
      {3, [](CDachData& d) { d.m_Syst.bauteil[2].exist = false; },
       "Beim Kehlbalkendach muß mindestens ein Kehlbalken definiert sein.", E, 2, 1, 1},
      {3,
       [](CDachData& d) {
         // The fixture sets eipu; clearing it here brings the state of the edited points into the
         // check. A first_edit of 0 is reported as not defined, while the ridge test further down
         // passes with 1.
         d.m_Steu.eipu = false;
         d.m_Eipu.first.first_chk = 1;
         d.m_Eipu.first.first_edit = 0;
       },
       "Geometrie des Einzelpunktes am First nicht definiert.", E, 5, 0, 1},
      {3,
       [](CDachData& d) {
         d.m_Steu.eipu = false;
         d.m_Eipu.kehlbalken[0].chk = 1;
         // State 2 is reported as system data changed since the point was defined. The right side
         // has state 1, so the left side alone gives the message expected here.
         d.m_Eipu.kehlbalken[0].edit_l = 2;
         d.m_Eipu.kehlbalken[0].edit_r = 1;
       },
       "Nach der Definition des Einzelpunktes am Kehlbalken 1 links wurden hierfür relevante Systemdaten geändert.", E,
       5, 0, 2},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The trace carries the row's index from 0 and its text, since all rows share the same
    // assertions below.
    SCOPED_TRACE(std::to_string(n++) + " " + c.text);
    // Each row gets a new roof, so no fault carries over into the next one.
    SoundRoof r(c.type);
    c.fault(r.d);
    const bool bOK = r.Check();
    const CPlauCtrlV2::CPlauMessage m = r.Find(c.text);
    // A text that was not found has kind 0 and fails here. ASSERT leaves the whole test, so the
    // rows after it do not run until this one is mended.
    ASSERT_EQ(m.nKind, c.kind) << Joined(r.Texts());
    EXPECT_EQ(m.nPageId, c.tab);
    EXPECT_EQ(m.nRow, c.row);
    EXPECT_EQ(m.nCol, c.col);
    // The result must agree with the list: false exactly when at least one error is in it. Rows
    // expecting a warning pass through the same line.
    EXPECT_EQ(bOK, r.plau.CountKind(E) == 0);
  }
}

// A load that cannot be is an error naming its field: negative where the field has no direction,
// or no finite number at all; additional loads keep their sign (it gives their direction).
TEST(RoofPlausibility, ALoadThatCannotBeIsAnErrorNamingItsField)
{
  // Infinity stands for the values that are not NaN and yet not finite; both must lead to the same
  // wording, "ist keine Zahl".
  const double nan = std::nan(""), inf = HUGE_VAL;
  struct Case
  {
    int type;
    std::function<void(CDachData&)> fault;
    std::string text;  // empty: no message
    // The position of the field; unused in the row with an empty text, which ends before they are
    // compared.
    int tab, row, col;
  };
  // Field numbers in the texts count from 1, so ga_r[2] is "Feld 3".
  const Case cases[] = {
      {3, [](CDachData& d) { d.m_Last.sk.SetValue(-0.5); }, "Schneelast s_k < 0", 3, -1, -1},
      {3, [nan](CDachData& d) { d.m_Last.sk.SetValue(nan); }, "Schneelast s_k ist keine Zahl", 3, -1, -1},
      {3, [](CDachData& d) { d.m_Last.q.SetValue(-0.1); }, "Böengeschwindigkeitsdruck q < 0", 3, -1, -1},
      {3, [inf](CDachData& d) { d.m_Last.g_l.SetValue(inf); }, "Linker Sparren: Eigengewicht ist keine Zahl", 3, 1, 3},
      {3, [](CDachData& d) { d.m_Last.ga_r[2].SetValue(-0.2); }, "Rechter Sparren: Ausbaulast Feld 3 < 0", 3, -1, 4},
      {3, [](CDachData& d) { d.m_Last.ga_krag_lu.SetValue(-0.2); }, "Linker Sparren: Ausbaulast Kragarm unten < 0", 3,
       -1, 3},
      {3, [](CDachData& d) { d.m_Last.q_K1.SetValue(-1.0); }, "Kehlbalken 1: Nutzlast < 0", 3, -1, 2},
      {1, [](CDachData& d) {
         // Type 1 has no member 3 by default, so it is added first, and its load would otherwise
         // not be examined. The same field q_K1 is named "Holzbalkendecke 1" here and "Kehlbalken
         // 1" for type 3.
         d.m_Syst.bauteil[2].exist = true;
         d.m_Syst.bauteil[2].h.SetValue(2.0);
         d.m_Last.g_K1.SetValue(0.3);
         d.m_Last.q_K1.SetValue(-1.0);
       },
       "Holzbalkendecke 1: Nutzlast < 0", 3, -1, 2},
      {3,
       [nan](CDachData& d) {
         DACH_ZusatzLastType z;
         z.bauteil = 1;
         z.xa.SetValue(1.0);
         z.xl.SetValue(1.0);
         z.qa.SetValue(nan);
         z.qe.SetValue(-1.0);  // against the direction given: allowed
         d.m_Last.zusatz.push_back(z);
       },
       "Zusatzlast: Lastwert qa ist keine Zahl", 3, -1, -1},
      // a member that is not there is not looked at: the single rafter has no right one
      {0, [](CDachData& d) { d.m_Last.ga_r[0].SetValue(-1.0); }, "", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SoundRoof r(c.type);
    c.fault(r.d);
    const bool bOK = r.Check();
    // The empty text demands that the check pass, so the fault must have been ignored.
    if (c.text.empty()) {
      EXPECT_TRUE(bOK) << Joined(r.Texts());
      continue;
    }
    EXPECT_FALSE(bOK);
    // Exactly one message: the same field must not be reported twice.
    EXPECT_EQ(r.Count(c.text), 1) << Joined(r.Texts());
    const CPlauCtrlV2::CPlauMessage m = r.Find(c.text);
    EXPECT_EQ(m.nKind, E);
    EXPECT_EQ(m.nPageId, c.tab);
    EXPECT_EQ(m.nRow, c.row);
    EXPECT_EQ(m.nCol, c.col);
    // Guards the sign rule for additional loads: the row with qa not a number also holds qe =
    // -1.0, which must raise nothing.
    EXPECT_EQ(r.Count("Zusatzlast: Lastwert qe < 0"), 0);
  }
}

TEST(RoofPlausibility, SupportSpacingGivesOneMessagePerClosePair)
{
  SoundRoof r(0);
  r.d.m_Syst.SupportList.push_back(Held(1, 3, 2.0));
  // The supports lie at 0, 2.0, 2.05 and 4.0. Only 2.0 and 2.05 are closer than 0.10, which makes
  // one message.
  r.d.m_Syst.SupportList.push_back(Held(1, 3, 2.05));
  r.Check();
  EXPECT_EQ(r.Count("Linker Sparren: Lager müssen min. 10cm auseinander liegen"), 1);

  SoundRoof s(0);
  s.d.m_Syst.SupportList.push_back(Held(1, 3, 0.05));
  // Sorted, the supports lie at 0, 0.05, 0.08 and 4.0. The neighbours 0/0.05 and 0.05/0.08 are too
  // close, which makes two. The pair 0/0.08 is under 0.10 as well but adds no third message, since
  // they are not neighbours.
  s.d.m_Syst.SupportList.push_back(Held(1, 3, 0.08));
  s.Check();
  EXPECT_EQ(s.Count("Linker Sparren: Lager müssen min. 10cm auseinander liegen"), 2);
}

TEST(RoofPlausibility, BoundsOfSupportsAndLoads)
{
  // a collar-beam support exactly at 0 or at the beam's length is on the beam
  for (double x : {0.0, 2.0}) {
    SoundRoof r(3);
    r.d.m_Syst.SupportList.push_back(Held(3, 3, x));
    EXPECT_TRUE(r.Check()) << x << ": " << Joined(r.Texts());
  }
  // a rafter intermediate support exactly at 0 is not between foot and ridge
  SoundRoof r(0);
  r.d.m_Syst.SupportList.push_back(Held(1, 3, 0.0));
  r.Check();
  // The text is counted instead of the whole list, because this support also coincides with the
  // foot support at 0.
  EXPECT_EQ(r.Count("Linker Sparren: Zwischenlager müssen zwischen Fusspunkt und First liegen"), 1);
  // an additional load starting exactly at -(lku) - 0.01 is admissible
  SoundRoof l(3);
  l.d.m_Syst.bauteil[0].lku.SetValue(0.5);
  DACH_ZusatzLastType z;
  z.bauteil = 1;
  z.art = 0;
  // -0.5 - 0.01 = -0.51 is the limit itself, so this guards the comparison against becoming strict
  // and against rounding in the sum.
  z.xa.SetValue(-0.51);
  z.xl.SetValue(1.0);
  l.d.m_Last.zusatz.push_back(z);
  EXPECT_TRUE(l.Check()) << Joined(l.Texts());
}

TEST(RoofPlausibility, RightRafterOfASingleRafterIsNeverExamined)
{
  SoundRoof r(0);
  // The flag claims a right rafter and l = 0 would be an error on one. Type 0 has to decide, not
  // the exist flag.
  r.d.m_Syst.bauteil[1].exist = true;
  r.d.m_Syst.bauteil[1].l.SetValue(0.0);
  EXPECT_TRUE(r.Check()) << Joined(r.Texts());
}

TEST(RoofPlausibility, PurlinRoofHeldByItsFloorBeams)
{
  // no ridge support, but floor beam 1 has supports on both sides of its middle
  SoundRoof r(1);
  // Index 1 is the ridge support, which leaves the two foot supports.
  r.d.m_Syst.SupportList.erase(r.d.m_Syst.SupportList.begin() + 1);
  r.d.m_Syst.bauteil[2].exist = true;
  r.d.m_Syst.bauteil[2].h.SetValue(1.0);  // l = 2.0
  r.d.m_Syst.SupportList.push_back(Held(3, 3, 0.5));
  r.d.m_Syst.SupportList.push_back(Held(3, 3, 1.5));
  // Both calls check the same roof, and the text alone is counted. The middle of the beam is at
  // 1.0, with 0.5 and 1.5 on either side of it.
  r.Check();
  EXPECT_EQ(r.Count("Sparren: Es ist kein Firstlager bzw. nicht genügend Zwischenlager definiert."), 0);
  // only in its left half: not held
  r.d.m_Syst.SupportList.pop_back();
  r.Check();
  EXPECT_EQ(r.Count("Sparren: Es ist kein Firstlager bzw. nicht genügend Zwischenlager definiert."), 1);
}

// A warning lets the user start the calculation, so the pre-check still runs (the roof is written
// for it); an error already stops the calculation, and the pre-check does not run.
TEST(RoofPlausibility, AWarningAloneRunsThePreCheckAndPasses)
{
  SoundRoof r(3);
  // The three wind directions together give one message of their own, different from the one for
  // edge and middle zone.
  r.d.m_Last.windLNicht = r.d.m_Last.windRNicht = r.d.m_Last.windGNicht = 1;
  EXPECT_TRUE(r.Check());
  EXPECT_EQ(r.plau.GetMessageCount(), 1);
  EXPECT_EQ(r.Find("Wind ist deaktiviert (Alle Windrichtungen als nicht erforderlich angegeben).").nKind, W);
  EXPECT_NE(TRELM_FindFirstChild(TRELM_GetRootElement(r.doc), "input"), 0);

  SoundRoof failing(3);
  failing.d.m_Last.g_l.SetValue(0.0);
  EXPECT_FALSE(failing.Check());
  // The missing "input" element shows that the roof was not written, and so that the pre-check was
  // not reached.
  EXPECT_EQ(TRELM_FindFirstChild(TRELM_GetRootElement(failing.doc), "input"), 0);
}

// A support naming a member the roof has no number for, and a member of a type the roof does
// not know: each an error naming it, and the document written from the model keeps them as the
// document held them.
TEST(RoofPlausibility, SupportsOnMissingMembersAndUnknownMembersAreErrorsAndStayInTheDocument)
{
  // 0 and 7 lie just outside the member numbers 1 to 6 used here. The low 16 bits of 65536 are all
  // 0, so a number cut to 16 bits would be reported as 0 and lost on writing.
  for (const int member : {0, -1, 7, 99, 65536}) {
    SCOPED_TRACE(member);
    SoundRoof r(1);
    r.d.m_Syst.SupportList.push_back(Held(1, 3, 2.0));
    // The document keeps supports beneath their member, and the lookup below expects the
    // intermediate one under the left rafter.
    r.d.DistributeSupports();
    ASSERT_TRUE(r.d.WriteDocument(r.doc));
    // the document damaged: the intermediate support names the member, and a member of type 9
    const int syst = TRELM_FindFirstChild(TRELM_FindFirstChild(TRELM_GetRootElement(r.doc), "input"), "syst");
    ASSERT_NE(syst, 0);
    const int left = ChildWith(syst, "bauteil", "art", "1");
    const int inter = ChildWith(left, "lager", "art", "3");
    ASSERT_NE(inter, 0);
    // Only the attribute changes; the element stays beneath the left rafter, so its place and its
    // member number contradict each other.
    TRELM_SetInt(inter, "bauteil", member);
    const int strange = TRELM_AddChildElement(syst, "bauteil");
    TRELM_SetInt(strange, "art", 9);
    // An attribute and a child element of its own make sure that more than the bare type has to
    // survive the rewrite.
    TRELM_SetDouble(strange, "l", 3.25);
    TRELM_SetString(TRELM_AddChildElement(strange, "lager"), "desc", "eigen");
    unsigned char before[TRELM_FINGERPRINT_SIZE], after[TRELM_FINGERPRINT_SIZE];
    // Taken before the model reads the document, as the state the rewritten element is compared
    // with.
    TRELM_GetFingerPrint(strange, before);

    // A second model reads the damaged document; r.d still holds the sound values and would hide
    // the damage.
    CDachData roof;
    roof.m_hDoc = r.doc;
    roof.ReadData(r.doc);
    CPlauCtrlV2 plau;
    EXPECT_FALSE(roof.CheckPlausibility(plau, 0));
    std::vector<std::string> texts;
    for (int i = 0; i < plau.GetMessageCount(); ++i)
      if (plau.GetMessage(i).nKind == E)
        texts.push_back((LPCTSTR)plau.GetMessage(i).strText);
    const std::string missing = "Bauteil " + std::to_string(member) + " ist nicht vorhanden";
    // The start of the text must be "Lager ", which is what rfind with position 0 tests, and the
    // number must appear in full after the colon. What stands between the two is left open.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const std::string& t) {
                return t.rfind("Lager ", 0) == 0 && t.find(": " + missing) != std::string::npos;
              }), 1) << Joined(texts);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Bauteil unbekannter Art 9"), 1) << Joined(texts);

    // written again: both as they were
    ASSERT_TRUE(roof.WriteDocument(r.doc));
    // r owns the document and closes it, so the borrowed handle is given up before roof goes out
    // of scope.
    roof.m_hDoc = 0;
    const int syst2 = TRELM_FindFirstChild(TRELM_FindFirstChild(TRELM_GetRootElement(r.doc), "input"), "syst");
    const int left2 = ChildWith(syst2, "bauteil", "art", "1");
    // Searched beneath the left rafter again: the support has to return to the place it was read
    // from, not to the member it names.
    const int kept = ChildWith(left2, "lager", "bauteil", std::to_string(member).c_str());
    ASSERT_NE(kept, 0);
    EXPECT_EQ(TRELM_GetInt(kept, "art"), 3);
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(kept, "x"), 2.0);
    const int strange2 = ChildWith(syst2, "bauteil", "art", "9");
    ASSERT_NE(strange2, 0);
    TRELM_GetFingerPrint(strange2, after);
    // Equal fingerprints stand for an unchanged element of type 9, though the model has no use for
    // it.
    EXPECT_EQ(std::memcmp(before, after, sizeof before), 0);
  }
}

TEST(RoofPlausibility, FireOutputIsSwitchedOffForComposedSections)
{
  SoundRoof r(3);
  r.d.m_nNorm = 4;
  // One added part, even with default values, makes the section a composed one.
  r.d.m_Quer.zusatz.push_back(DACH_SubZusatzQuerType());
  r.d.m_Ausg.protBrandschutz = 1;
  r.d.m_Ausg.vorgabe = 2;
  const std::string text =
      "Brandschutznachweis kann nicht bei zusammengesetzten Querschnitten durchgeführt werden und wurde deaktiviert!";
  r.Check();
  EXPECT_EQ(r.Find(text).nKind, W);
  EXPECT_EQ(r.Find(text).nPageId, 1);
  EXPECT_EQ(r.d.m_Ausg.protBrandschutz, 0);
  // The check changes the model here: both output settings are cleared, while m_User.vorgabe holds
  // 2, the value set in m_Ausg above.
  EXPECT_EQ(r.d.m_Ausg.vorgabe, 0);
  EXPECT_EQ(r.d.m_User.protBrandschutz, 0);
  EXPECT_EQ(r.d.m_User.vorgabe, 2);
  // The switch is off by now, so the second run finds nothing to turn off and the warning does not
  // return.
  r.Check();
  EXPECT_EQ(r.Count(text), 0);
}

TEST(RoofPlausibility, FootPointWithCleatNeedsItsWidth)
{
  SoundRoof r(2);
  r.d.m_Eipu.fuss.fuss_chk = 1;
  r.d.m_Eipu.fuss.FusspktTyp = 1;
  // 6.0 is below the 7.2 cm the bolt needs, while the left rafter keeps 8.0. Column 3 is the right
  // rafter's; the left one uses column 2.
  r.d.m_Quer.rb.SetValue(6.0);
  r.Check();
  EXPECT_EQ(r.Count("Der linke Sparren muss aufgrund des Bolzens am Fußpunkt eine Mindestbreite von 7,2 cm haben."), 0);
  const auto m = r.Find("Der rechte Sparren muss aufgrund des Bolzens am Fußpunkt eine Mindestbreite von 7,2 cm haben.");
  EXPECT_EQ(m.nKind, E);
  EXPECT_EQ(m.nCol, 3);
}

// A section value not given is named, and what would compare against it is not checked: the
// notch of 3 cm against a depth of 0, the foot's bolt against a width of 0. The hip and the valley
// rafter are the one member of their roof, with the left rafter's section and dead load: their
// messages name them, and their foot's bolt is checked against the width they have, never against
// the right rafter's (rb 0 there).
TEST(RoofPlausibility, AMissingSectionIsNamedAndNothingComparesAgainstIt)
{
  // Both texts are fragments without the member's name, so the search below catches them whichever
  // rafter they are given for.
  const std::string notch = ": Aufklauung ist größer als Sparrendicke";
  const std::string bolt = " muss aufgrund des Bolzens am Fußpunkt eine Mindestbreite von 7,2 cm haben.";
  struct Case
  {
    int type;
    std::vector<std::string> named;
  };
  const Case cases[] = {
      {3, {"Linker Sparren: Keine Breite angegeben", "Linker Sparren: Keine Dicke angegeben",
           "Linker Sparren: Kein Eigengewicht angegeben"}},
      {5, {"Gratsparren: Keine Breite angegeben", "Gratsparren: Keine Dicke angegeben",
           "Gratsparren: Kein Eigengewicht angegeben"}},
      {6, {"Kehlsparren: Keine Breite angegeben", "Kehlsparren: Keine Dicke angegeben",
           "Kehlsparren: Kein Eigengewicht angegeben"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    SoundRoof r(c.type);
    r.d.m_Quer.lb.SetValue(0.0);
    r.d.m_Quer.ld.SetValue(0.0);
    // Without the missing depth this notch would be harmless: 3 cm against 20.
    r.d.m_Quer.t.SetValue(3.0);
    r.d.m_Last.g_l.SetValue(0.0);
    r.d.m_Eipu.fuss.fuss_chk = 1;
    r.d.m_Eipu.fuss.FusspktTyp = 1;
    EXPECT_FALSE(r.Check());
    for (const std::string& text : c.named)
      EXPECT_EQ(r.Count(text), 1) << text << ": " << Joined(r.Texts());
    // The zeros must lead to their own messages and not to consequential ones, such as 3 being
    // larger than 0 or 0 being below 7.2.
    for (const std::string& text : r.Texts()) {
      EXPECT_EQ(text.find(notch), std::string::npos) << text;
      EXPECT_EQ(text.find(bolt), std::string::npos) << text;
    }
  }
  for (int type : {5, 6}) {
    SCOPED_TRACE(type);
    SoundRoof r(type);
    r.d.m_Eipu.fuss.fuss_chk = 1;
    r.d.m_Eipu.fuss.FusspktTyp = 1;
    r.d.m_Quer.rb.SetValue(0.0);
    // The left section is the one used, and 6.0 is below 7.2. A check against the right rafter's 0
    // would give the wrong name or skip the message.
    r.d.m_Quer.lb.SetValue(6.0);
    r.Check();
    const std::string member = type == 5 ? "Gratsparren" : "Kehlsparren";
    EXPECT_EQ(r.Count("Der rechte Sparren" + bolt), 0) << Joined(r.Texts());
    const auto m = r.Find("Der " + member + bolt);
    EXPECT_EQ(m.nKind, E) << Joined(r.Texts());
    EXPECT_EQ(m.nCol, 2);
  }
}

TEST(RoofPlausibility, PositionNameWithABlankBeforeTheExtension)
{
  const std::string text = "Ungültiger Positionsname (letzes Zeichen ist ein Leerzeichen)";
  // The first element spells out the pair type because the bare braces after it give the compiler
  // nothing to deduce from. The last row shows that the extension is matched in lower case only.
  for (const auto& [path, bError] : {std::pair<const char*, bool>{"/tmp/roofcheck/Pos .vkx", true},
                                     {"/tmp/roofcheck/Pos.vkx", false},
                                     {"/tmp/roofcheck/Pos .VKX", false}}) {
    SoundRoof r(3, path);
    r.Check();
    EXPECT_EQ(r.Count(text), bError ? 1 : 0) << path;
    if (bError) {
      EXPECT_EQ(r.Find(text).nPageId, 1);
    }
  }
}

TEST(RoofPlausibility, RightFootPointStateEndsTheCheck)
{
  SoundRoof r(3);
  r.d.m_Steu.eipu = false;
  r.d.m_Syst.bauteil[1].alpha.SetValue(40.0);  // the sides differ
  r.d.m_Syst.SupportList[1].x.SetValue(4.0);
  r.d.m_Eipu.fuss.fuss_chk = 1;
  r.d.m_Eipu.fuss.fuss_edit0 = 1;
  // The left point is defined and the right one is not, so the right one alone lacks its geometry.
  // It is examined because 40° and 45° make the roof unsymmetric.
  r.d.m_Eipu.fuss.fuss_edit1 = 0;
  EXPECT_FALSE(r.Check());
  ASSERT_GT(r.plau.GetMessageCount(), 0);
  // The position in the list is what is tested: no further message may follow this one.
  const auto last = r.plau.GetMessage(r.plau.GetMessageCount() - 1);
  EXPECT_EQ(std::string((LPCTSTR)last.strText), "Geometrie des Einzelpunktes am Fußpunkt rechts nicht definiert.");
  EXPECT_EQ(last.nCol, 9);
  // the symmetric roof does not examine its right-hand points; the left notch over a purlin
  // 14/14 is 2 deep, within a quarter of the rafter height 20
  SoundRoof s(3);
  s.d.m_Steu.eipu = false;
  s.d.m_Eipu.fuss.fuss_chk = 1;
  s.d.m_Eipu.fuss.fuss_edit0 = s.d.m_Eipu.fuss.fuss_edit1 = 1;
  // Just the left purlin gets a size and a material. The right one stays as it is, which passes
  // because the right-hand points of this roof are not examined.
  CBauteil& purlin = s.d.m_Eipu.fuss.bauteil[DACH_PFETTE_L];
  purlin.b.SetValue(14.0);
  purlin.h.SetValue(14.0);
  purlin.Mat = "C24";
  s.d.m_Eipu.fuss.fuss_tv0.SetValue(2.0);
  EXPECT_TRUE(s.Check()) << Joined(s.Texts());
}

TEST(RoofPlausibility, ReportLibraryVersion)
{
  // The text is compared as a decimal number, not part by part: "4.1" is 4.10 and passes, although
  // 1 is less than 8. "4.0798" must not be rounded up to 4.08. Text that does not begin with a
  // number, or is empty, is refused.
  const std::pair<const char*, bool> cases[] = {
      {"4.08", true}, {"4.0798", false}, {"4.07", false}, {"4.1", true}, {"3.99", false}, {"", false}, {"V4.08", false}, {"5", true}};
  for (const auto& [text, ok] : cases)
    EXPECT_EQ(DachReportLibraryVersionOK(text), ok) << text;
}

TEST(RoofPlausibility, MissingCalculationRoutineCountsAsStable)
{
  // 1 means stable. A library that cannot be loaded yields no finding, so it must not block the
  // user.
  EXPECT_EQ(CallDachPlausi(0, "Fehlt.dll"), 1);
  EXPECT_EQ(CallDachPlausi(0), 1);  // the calculation library without "DACH_Plausi"
}

TEST(RoofPlausibility, ConnectionFindingsNamedByTheirPoint)
{
  CPlausiMessageList list;
  // The first argument of Set decides the kind: 1 becomes an error, 0 a warning whose text gains
  // "Hinweis: ".
  CPlausiMessages error, note;
  error.Set(1, "Es wurden nicht alle Abmessungen eingegeben!", 2, 1, 4, 1);
  note.Set(0, "Hinweis X", 3, 0, 0, 0);
  list.Add(error);
  list.Add(note);
  CPlauCtrlV2 plau;
  DachAddConnectionMessages(plau, 1, list);
  // The same list under another point number is appended to the first two messages. Its name and
  // row change with the point, 8 instead of 1, so both come from the number and not from the
  // finding.
  DachAddConnectionMessages(plau, 12, list);
  // Stops the test before the indexed reads below if messages are missing.
  ASSERT_EQ(plau.GetMessageCount(), 4);
  EXPECT_EQ(std::string((LPCTSTR)plau.GetMessage(0).strText), "Firstpunkt: Es wurden nicht alle Abmessungen eingegeben!");
  EXPECT_EQ(plau.GetMessage(0).nKind, E);
  EXPECT_EQ(plau.GetMessage(0).nPageId, 5);
  EXPECT_EQ(plau.GetMessage(0).nRow, 1);
  EXPECT_EQ(plau.GetMessage(0).nCol, 2);
  EXPECT_EQ(std::string((LPCTSTR)plau.GetMessage(1).strText), "Firstpunkt: Hinweis: Hinweis X");
  EXPECT_EQ(plau.GetMessage(1).nKind, W);
  EXPECT_EQ(std::string((LPCTSTR)plau.GetMessage(2).strText).rfind("Zwischenlager: Es wurden", 0), 0u);
  EXPECT_EQ(plau.GetMessage(2).nRow, 8);
}

TEST(RoofPlausibility, ExtendedSinglePointsRunTheConnectionChecks)
{
  // details written into the document reach the connection check: a ridge without the sizes of
  // its plates names them, and only them (that no fastener fits no plate is no second fault; this
  // test named it too before)
  // a rafter roof whose edited ridge is in the connection-detail form
  const auto ridgeInDetailForm = [](SoundRoof& roof, double plateB = 0.0, double plateH = 0.0) {
    roof.d.m_Steu.eipu = false;
    roof.d.m_Eipu.first.first_chk = 1;
    roof.d.m_Eipu.first.first_edit = 1;
    roof.d.m_Eipu.first.bauteil[DACH_FIRST_LASCHE].b.SetValue(plateB);
    roof.d.m_Eipu.first.bauteil[DACH_FIRST_LASCHE].h.SetValue(plateH);
    // Returns a pointer because a lambda with a deduced return type would hand back a copy of the
    // group. It stays valid as long as the roof it was taken from.
    return &roof.d.m_Eipu.first.verb;
  };
  SoundRoof r(3);
  ridgeInDetailForm(r);
  EXPECT_FALSE(r.Check());
  // The complete list is compared, including its order, so any additional finding fails the test.
  EXPECT_EQ(r.Texts(), (std::vector<std::string>{
                           "Firstpunkt: Es wurden nicht alle Abmessungen eingegeben: Breite (Firstlasche\\b)",
                           "Firstpunkt: Es wurden nicht alle Abmessungen eingegeben: Höhe (Firstlasche\\h)"}));
  EXPECT_NE(TRELM_FindFirstChild(TRELM_FindFirstChild(TRELM_GetRootElement(r.doc), "input"), "detail_0"), 0);

  // plates 4/20 nailed to the rafters with 2 x 2 pre-drilled nails
  SoundRoof s(3);
  CVerbind& nails = *ridgeInDetailForm(s, 4.0, 20.0);
  nails.SetDesignCode(2, 0);
  nails.SetConnectionSystem(20);
  nails.FillKindList(81);
  nails.RefreshTypeList(false);
  nails.AnzF = nails.AnzS = 2;
  nails.bohr = 1;
  // Called after AnzF and AnzS are set, since the count has to reflect the 2 x 2 arrangement.
  nails.UpdateFastenerCount();
  EXPECT_TRUE(s.Check()) << Joined(s.Texts());

  // the group as the roof keeps it, never sized to its members (its stored member sizes 0): the
  // detail takes the plates' and the rafter's sizes, and nails fit plates 5/12 on rafters 8 wide
  SoundRoof t(3);
  CVerbind& group = *ridgeInDetailForm(t, 5.0, 12.0);
  // The first argument selects one of the two members. Both are set to 0, so the check can pass
  // only if it replaces these sizes with those of the plates and the rafter.
  group.SetMemberSize(true, 0.0, 0.0);
  group.SetMemberSize(false, 0.0, 0.0);
  EXPECT_TRUE(t.Check()) << Joined(t.Texts());
}
