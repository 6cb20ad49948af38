/*
 * Builds two read-only dialogs that list terrain categories, one row per category with its title
 * on the left and its description on the right. Both derived classes feed their own table to the
 * same layout function, which sizes the dialog by the number of rows and registers it under the
 * class's IDD. Registration happens in the constructor and once per class, before the dialog can
 * be opened. The shared base class translates the texts once the window exists.
 */
#include "CDachLastSchnee_WINDKAT.h"

#include <sarnik.h>

namespace {

struct Category
{
  // Control id of the title; the description's id is derived from it by adding 20, so 24122 pairs
  // with 24142. Ids within a table must stay clear of both ranges.
  int id;
  const char* title;
  const char* description;
};

const int kHeadingId = 24121;

// The texts are the page's own, as the user has always read them.
const Category kDin[] = {
    {24122, "Geländekategorie I",
     "Offene See; Seen mit mindestens 5 km freier Fläche in Windrichtung; glattes, flaches Land ohne Hindernisse."},
    {24123, "Mischprofil Küste", "Übergangsbereich zwischen Geländekategorie I und II"},
    {24124, "Geländekategorie II",
     "Gelände mitHecken, einzelnen Gehöften, Häusern oder Bäumen, z.B. landwirtschaftliches Gebiet."},
    {24125, "Mischprofil Binnenland", "Übergangsbereich zwischen Geländekategorie II und III"},
    {24126, "Geländekategorie III", "Vorstädte, Industrie- und Gewerbegebiete; Wälder."},
    {24127, "Geländekategorie IV",
     "Stadtgebiete, bei denen mindestens 15 % der Fläche mit Gebäuden bebaut sind, deren mittlere Höhe 15 m  "
     "überschreitet."},
};

const Category kEc[] = {
    {24122, "Geländekategorie 0", "See, Küstengebiete, die der offenenen See ausgesetzt sind."},
    {24124, "Geländekategorie I", "Seen oder Gebiete mit niedriger Vegetation und ohne Hindernisse."},
    {24126, "Geländekategorie II",
     "Gebiete mit niedriger Vegetation wie Gras und einzelnen Hindernissen (Bäume, Gebäude) mit Abständen von "
     "mindestens der 20-fachen Hindernishöhe"},
    {24127, "Geländekategorie III",
     "Gebiete mit gleichmäßiger Vegetation oder Bebauung oder mit einzelnen Objekten mit Abständen von weniger als "
     "der 20-fachen Hindernishöhe (z.B. Dörfer, vorstädtische Bebauung, Waldgebiete)"},
    {24128, "Geländekategorie IV",
     "Gebiete, in denen mindestens 15% der Oberfläche mit Gebäuden mit einer mittleren Höhe von 15 m bebaut ist"},
};

// N is deduced from the table, so adding a row to a table also makes its dialog taller.
template <std::size_t N> void Register(UINT nId, const char* pszHeading, const Category (&cats)[N])
{
  DialogTemplate t;
  t.id = nId;
  t.caption = "Geländekategorien";
  t.cx = 360;
  // Each row takes 30 units, the rest is heading and button. Six rows give 220: the button then
  // starts at 22 + 6 * 30 = 202 and ends at 216, just inside.
  t.cy = static_cast<int>(40 + 30 * N);
  t.items.push_back({"STATIC", pszHeading, kHeadingId, SS_LEFT, 7, 7, 346, 10});
  int y = 22;
  for (const Category& c : cats) {
    t.items.push_back({"STATIC", c.title, c.id, SS_LEFT, 7, y, 90, 24});
    t.items.push_back({"STATIC", c.description, DachTerrainDescriptionId(c.id), SS_LEFT, 100, y, 253, 24});
    y += 30;
  }
  // y has moved past the last row by now. As the default button carries IDCANCEL, Enter and Esc
  // both close the dialog the same way.
  t.items.push_back({"BUTTON", "Schließen", IDCANCEL, WS_TABSTOP | BS_DEFPUSHBUTTON, 303, y, 50, 14});
  RegisterDialogTemplate(t);
}

}  // namespace

CDachLastSchnee_WINDKAT::CDachLastSchnee_WINDKAT(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

CDachLastSchnee_WINDKAT::~CDachLastSchnee_WINDKAT() = default;

BOOL CDachLastSchnee_WINDKAT::OnInitDialog()
{
  CDialog::OnInitDialog();
  // Needs the live window handle, so it must follow the base class call.
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", "DachLastSchnee", m_hWnd);
  return TRUE;
}

CDachLastSchnee_WINDKAT_DIN::CDachLastSchnee_WINDKAT_DIN(CWnd* pParent) : CDachLastSchnee_WINDKAT(IDD, pParent)
{
  // The comma expression calls Register and yields true, so the static's one-time initialisation
  // doubles as the registration guard.
  static const bool registered = (Register(IDD, "Auszug aus der DIN1052-2004 (Teil 4):", kDin), true);
  (void)registered;
}

CDachLastSchnee_WINDKAT_EC::CDachLastSchnee_WINDKAT_EC(CWnd* pParent) : CDachLastSchnee_WINDKAT(IDD, pParent)
{
  static const bool registered = (Register(IDD, "Auszug aus der DIN EN 1991-1-4:2010-12", kEc), true);
  (void)registered;
}
