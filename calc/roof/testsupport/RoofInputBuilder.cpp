// RoofInputBuilder: the document keys of the roof input, as the dialog library writes them.
#include "RoofInputBuilder.h"

#include <trelm.h>

#include <cmath>
#include <initializer_list>
#include <utility>

// Builds the roof input as a tree of named elements with attributes, through the integer handles
// the TRELM calls return. The constructor lays down the parts written for each input: root
// attributes, "info", "input", "steu" and "syst". The other methods hang further elements below
// these handles, and the lesser used groups come into being when first asked for. Bauteil has to
// run before Lager and Flags, which take the element it returns. The destructor closes the
// document, so the handles are meant for use while the builder lives.
RoofInputBuilder::RoofInputBuilder(const std::string& path, int dachtyp, int norm, int berart)
{
  m_doc = TRELM_CreateDoc(path.c_str());
  const int root = TRELM_GetRootElement(m_doc);
  TRELM_SetString(root, "progname", "DACH");
  TRELM_SetString(root, "modulename", "");
  TRELM_SetDouble(root, "version", 2016.0);
  m_info = Add(root, "info");
  TRELM_SetInt(m_info, "norm", norm);
  TRELM_SetInt(m_info, "laendercode", 0);
  m_input = Add(root, "input");
  m_steu = Add(m_input, "steu");
  TRELM_SetInt(m_steu, "dachtyp", dachtyp);
  TRELM_SetInt(m_steu, "berart", berart);
  m_syst = Add(m_input, "syst");
}

RoofInputBuilder::~RoofInputBuilder()
{
  if (m_doc)
    TRELM_CloseDoc(m_doc);
}

int RoofInputBuilder::Add(int parent, const char* name)
{
  return TRELM_AddChildElement(parent, name);
}

int RoofInputBuilder::Norm()
{
  // A handle of 0 means not created yet; keeping the handle makes later calls return the same
  // element instead of adding a second "norm".
  if (!m_norm)
    m_norm = Add(m_steu, "norm");
  return m_norm;
}

int RoofInputBuilder::Last()
{
  // The two flags are written only on creation, so a test that changes one keeps its change when
  // Last is called again.
  if (!m_last) {
    m_last = Add(m_input, "last");
    // the tests give their snow and wind values themselves (0 where they want none): the user's
    // own values, not those of a site
    TRELM_SetInt(m_last, "skEigen", 1);
    TRELM_SetInt(m_last, "qEigen", 1);
  }
  return m_last;
}

int RoofInputBuilder::Ausg()
{
  if (!m_ausg)
    m_ausg = Add(m_input, "ausg");
  return m_ausg;
}

// Unlike Last or Ausg this keeps no handle: each call adds another "lastUeberlagerung", so call it
// once per document.
void RoofInputBuilder::Kombinationsbeiwerte()
{
  const int lu = Add(m_input, "lastUeberlagerung");
  TRELM_SetInt(lu, "modus", 3);
  TRELM_SetInt(lu, "lknorm", 0);
  TRELM_SetInt(lu, "version", 2);
  const int sb = Add(lu, "sicherheitsbeiwerte");
  TRELM_SetDouble(sb, "gamma_g_guenstig", 1.0);
  TRELM_SetDouble(sb, "gamma_g_unguenstig", 1.35);
  TRELM_SetDouble(sb, "gamma_q_guenstig", 0.0);
  TRELM_SetDouble(sb, "gamma_q_unguenstig", 1.5);
  TRELM_SetDouble(sb, "gamma_a", 1.0);
  struct Kategorie
  {
    const char* name;
    double psi0, psi1, psi2;
  };
  const Kategorie liste[] = {
      {"Kategorie A - Wohn- und Aufenthaltsräume", 0.7, 0.5, 0.3},
      {"Kategorie B - Büros", 0.7, 0.5, 0.3},
      {"Kategorie E - Lagerräume", 1.0, 0.9, 0.8},
      {"Kategorie C - Versammlungsräume", 0.7, 0.7, 0.6},
      {"Kategorie F - Verkehrsflächen, Fahrzeuglast <= 30 kN", 0.7, 0.7, 0.6},
      {"Kategorie D - Verkaufsräume", 0.7, 0.7, 0.6},
      {"Windlasten", 0.6, 0.5, 0.0},
      {"Schnee- und Eislasten, Orte bis NN +1000 m", 0.5, 0.2, 0.0},
      {"Schnee- und Eislasten, Orte über NN +1000 m", 0.7, 0.5, 0.2},
      {"Kategorie G - Verkehrsflächen, 30 kN < Fahrzeuglast <= 160 kN", 0.7, 0.5, 0.3},
      {"Kategorie H - Dächer", 0.0, 0.0, 0.0},
      {"Sonstige Einwirkungen", 0.8, 0.7, 0.5},
  };
  // The categories become sibling elements of the same tag, told apart by their "name" attribute.
  for (const Kategorie& k : liste) {
    const int e = Add(sb, "kombinationsbeiwerte");
    TRELM_SetString(e, "name", k.name);
    TRELM_SetDouble(e, "psi0", k.psi0);
    TRELM_SetDouble(e, "psi1", k.psi1);
    TRELM_SetDouble(e, "psi2", k.psi2);
  }
}

void RoofInputBuilder::Sparrenpaar(double l, double alpha, bool bHorizontalB)
{
  // The rise follows from the run and the slope, with degrees turned into radians first: l = 5 and
  // alpha = 30 give h = 5 * 0.57735 = 2.88675.
  const double h = l * std::tan(alpha * 3.14159265358979323846 / 180.0);
  const int r1 = Bauteil(1, l, h, alpha);
  Lager(r1, 1, 0.0, 1, 1, "A");
  // The ridge support sits at the far end of the run, x = l, and is written on the left rafter
  // only; the right one gets just its foot.
  Lager(r1, 2, l, 0, 0, "");
  const int r2 = Bauteil(2, l, h, alpha);
  Lager(r2, 1, 0.0, 1, bHorizontalB ? 1 : 0, "B");
}

int RoofInputBuilder::Bauteil(int art, double l, double h, double alpha, double lku, double lko,
                              const char* desc)
{
  static const char* names[] = {"", "Sparren links", "Sparren rechts", "Kehlbalken 1",
                                "Kehlbalken 2"};
  const int b = Add(m_syst, "bauteil");
  TRELM_SetInt(b, "art", art);
  // A given desc wins, even an empty one. Otherwise art picks the name, 3 giving "Kehlbalken 1",
  // and the range check keeps a code such as 7 from reading past the array; it gets an empty name.
  TRELM_SetString(b, "desc", desc ? desc : (art >= 1 && art <= 4 ? names[art] : ""));
  TRELM_SetDouble(b, "l", l);
  TRELM_SetDouble(b, "lku", lku);
  TRELM_SetDouble(b, "lko", lko);
  TRELM_SetDouble(b, "h", h);
  TRELM_SetDouble(b, "alpha", alpha);
  // Starting values of the three flags; call Flags afterwards for a component that needs others.
  TRELM_SetInt(b, "firstgelenk", 1);
  TRELM_SetInt(b, "kehlbalkenAussteifend", 1);
  TRELM_SetInt(b, "aufhaengung", 0);
  return b;
}

// Writes all three flags together, so pass the current value for any that should stay as it is.
void RoofInputBuilder::Flags(int bauteil, int firstgelenk, int kehlbalkenAussteifend,
                             int aufhaengung)
{
  TRELM_SetInt(bauteil, "firstgelenk", firstgelenk);
  TRELM_SetInt(bauteil, "kehlbalkenAussteifend", kehlbalkenAussteifend);
  TRELM_SetInt(bauteil, "aufhaengung", aufhaengung);
}

int RoofInputBuilder::Lager(int bauteil, int art, double x, int vertikal, int horizontal,
                            const char* desc, double feder_cv, double feder_ch)
{
  static const char* arts[] = {"", "Fußlager", "Firstlager", "Zwischenlager"};
  const int l = Add(bauteil, "lager");
  TRELM_SetInt(l, "art", art);
  TRELM_SetString(l, "desc", desc);
  TRELM_SetDouble(l, "x", x);
  TRELM_SetInt(l, "vertikal", vertikal);
  TRELM_SetInt(l, "horizontal", horizontal);
  // Codes outside 1 to 3 get an empty text instead of an index outside the array.
  TRELM_SetString(l, "artdesc", art >= 1 && art <= 3 ? arts[art] : "");
  TRELM_SetDouble(l, "feder_cv", feder_cv);
  TRELM_SetDouble(l, "feder_ch", feder_ch);
  TRELM_SetDouble(l, "ausb", 0.0);
  return l;
}

void RoofInputBuilder::Zugband(double E, double A)
{
  TRELM_SetDouble(m_syst, "zugBand_EModul", E);
  TRELM_SetDouble(m_syst, "zugBand_Flaeche", A);
}

void RoofInputBuilder::Querschnitte(double b, double d, double e)
{
  // One b and one d serve both rafters and both collar beams, so differing sections have to be set
  // afterwards on the "quer" element.
  const int q = Add(m_input, "quer");
  const std::pair<const char*, double> v[] = {
      {"lb", b},  {"ld", d},  {"rb", b},  {"rd", d},  {"k1b", b}, {"k1d", d}, {"k2b", b},
      {"k2d", d}, {"t", 0.0}, {"e", e},   {"k1nt", 0}, {"k2nt", 0}};
  for (const auto& [k, val] : v)
    TRELM_SetDouble(q, k, val);
  // The inner Add returns the new "material", which becomes the parent of "objekt".
  const int objekt = Add(Add(q, "material"), "objekt");
  TRELM_SetString(objekt, "Name", "C24");
  const std::pair<const char*, double> mate[] = {
      {"E0", 11000}, {"G", 690},   {"gamma", 4.2},  {"fmk", 24},     {"ft0k", 14},
      {"ft90k", 0.4}, {"fc0k", 21}, {"fc90k", 2.5}, {"fvk", 4.0},    {"gamma_mg", 1.3},
      {"gamma_ma", 1.0}};
  for (const auto& [key, value] : mate) {
    const int el = Add(objekt, "Eigenschaft");
    TRELM_SetString(el, "Kurzname", key);
    TRELM_SetDouble(el, "Wert01", value);
  }
  // Written apart from the loop because its value is text, while the table holds doubles.
  const int el = Add(objekt, "Eigenschaft");
  TRELM_SetString(el, "Kurzname", "Art");
  TRELM_SetString(el, "Wert01", "NH");
}

void RoofInputBuilder::SetInt(int element, const char* key, int v)
{
  TRELM_SetInt(element, key, v);
}

void RoofInputBuilder::SetDouble(int element, const char* key, double v)
{
  TRELM_SetDouble(element, key, v);
}
