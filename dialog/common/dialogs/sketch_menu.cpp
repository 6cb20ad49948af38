// The one table of the sketch menu commands and the handling of a command on an options record.
#include "sketch_menu.h"

#include <iterator>

namespace
{
// SketchCommand takes the first row with a matching command, so the command numbers have to stay
// unique. Callers also receive the rows in this order as the menu order. The font size entry has
// no row because its commands change a scale and not a 0/1 switch.
const SketchMenuSwitch kSwitches[] = {
    {SKETCH_MENU_DIMENSIONS, 30, "bemassung2d", "bemassung3d", "Bemaßung zeichnen"},
    {SKETCH_MENU_SOCKET_HOLE, 70, "koecherloch2d", "koecherloch3d", "Köcherloch sichtbar"},
    {SKETCH_MENU_GROUNDWATER, 80, "grundwasser2d", "grundwasser3d", "Grundwasser skizzieren"},
    {SKETCH_MENU_LAYERS, 90, "schichten2d", "schichten3d", "Schichten einfärben"},
    {SKETCH_MENU_LOADS, 100, "lasten2d", "lasten3d", "Lasten einzeichnen"},
    {SKETCH_MENU_HORIZONTAL_LOADS, 110, "hlasten2d", "hlasten3d", "Horizontale Lasten einzeichnen"},
    {SKETCH_MENU_VERTICAL_LOADS, 120, "vlasten2d", "vlasten3d", "Vertikale Lasten einzeichnen"},
    {SKETCH_MENU_ADDITIONAL_LOADS, 130, "zlasten2d", "zlasten3d", "Zusatzlasten einzeichnen"},
    {SKETCH_MENU_SUPPORTS, 140, "auflager2d", "auflager3d", "Auflager einzeichnen"},
    {SKETCH_MENU_SKETCH_TO_REPORT, 150, "skizze2d", "skizze3d", "Skizze in Ausgabedokument übernehmen"},
    {SKETCH_MENU_SOIL, 160, "erdreich2d", "erdreich3d", "Erdreich skizzieren"},
    {SKETCH_MENU_REINFORCEMENT, 170, "querschnittsverst2d", "querschnittsverst3d",
     "Querschnittsverstärkung einzeichnen"},
    {SKETCH_MENU_FOUNDATION_TRANSPARENT, 180, "fundtransparent2d", "fundtransparent3d",
     "Fundament transparent zeichnen"},
};

// One key per row is enough, as the 3D sketch does not handle these commands. The numbers run on
// without a gap, so a new row belongs at the end with the next number.
const SketchResultGraphic kResultGraphics[] = {
    {1030, "skizzeresult_geom", "Geometriegrafik in Ergebnisdokument übernehmen"},
    {1031, "skizzeresult_bome", "Bodenbemessungsgrafik in Ergebnisdokument übernehmen"},
    {1032, "skizzeresult_bewe", "Bewehrungsgrafik in Ergebnisdokument übernehmen"},
    {1033, "skizzeresult_stue", "Stützengrafik in Ergebnisdokument übernehmen"},
    {1034, "skizzeresult_gebr", "Gebrauchstauglichkeitsgrafik in Ergebnisdokument übernehmen"},
    {1035, "skizzeresult_stand", "Standsicherheitgrafik in Ergebnisdokument übernehmen"},
    {1036, "skizzeresult_beme", "Bemessungsgrafik in Ergebnisdokument übernehmen"},
    {1037, "skizzeresult_spann_kopf", "Grafik für Spannung (Kopf) in Ergebnisdokument übernehmen"},
    {1038, "skizzeresult_spann_fuss", "Grafik für Spannung (Fuß) in Ergebnisdokument übernehmen"},
    {1039, "skizzeresult_spann_mitte", "Grafik für Spannung (Mitte) in Ergebnisdokument übernehmen"},
    {1040, "skizzeresult_schub_kopf", "Grafik für Schub (Kopf) in Ergebnisdokument übernehmen"},
    {1041, "skizzeresult_schub_fuss", "Grafik für Schub (Fuß) in Ergebnisdokument übernehmen"},
    {1042, "skizzeresult_schub_mitte", "Grafik für Schub (Mitte) in Ergebnisdokument übernehmen"},
    {1043, "skizzeresult_druck_kopf", "Grafik für Druck (Kopf) in Ergebnisdokument übernehmen"},
    {1044, "skizzeresult_druck_fuss", "Grafik für Druck (Fuß) in Ergebnisdokument übernehmen"},
    {1045, "skizzeresult_druck_mitte", "Grafik für Druck (Mitte) in Ergebnisdokument übernehmen"},
    {1046, "skizzeresult_druck_zusatz", "Grafik für Druck (Zusatz) in Ergebnisdokument übernehmen"},
    {1047, "skizzeresult_norm", "Normalkraftgrafik in Ergebnisdokument übernehmen"},
    {1048, "skizzeresult_auflast", "Auflastgrafik in Ergebnisdokument übernehmen"},
};

// Any nonzero value counts as on: a stored 5 becomes 0, and the next flip makes it 1.
bool Flip(CSketchOptions* pOptions, LPCTSTR pszKey)
{
  int* pSwitch = pOptions->GetSketchSwitch(pszKey);
  // A record may lack the key; the command then counts as not handled and nothing is changed.
  if (!pSwitch)
    return false;
  *pSwitch = *pSwitch ? 0 : 1;
  return true;
}

// Commands 40, 50 and 60 on the text scale: raised by 0.1, reset to 1, lowered by 0.1 (back to
// 1 when that makes it negative).
bool ChangeTextScale(int nCommand, CSketchOptions* pOptions, bool b3D)
{
  // The 2D and the 3D sketch have separate scales, and only the one asked for is changed.
  double* pScale = pOptions->GetSketchTextScale(b3D);
  if (!pScale)
    return false;
  // SketchCommand passes only the three font commands, so the last branch can rely on
  // SKETCH_CMD_FONT_SMALLER.
  if (nCommand == SKETCH_CMD_FONT_LARGER)
    *pScale += 0.1;
  else if (nCommand == SKETCH_CMD_FONT_RESET)
    *pScale = 1.0;
  else
  {
    *pScale -= 0.1;
    // A scale of 0.05 would drop to about -0.05 and is set to 1 instead. The comparison is strict,
    // so a result of exactly 0 would stay.
    if (*pScale < 0.0)
      *pScale = 1.0;
  }
  return true;
}

// Tries the font commands, then the switch table, then for 2D the result graphics. Command 130
// flips "zlasten2d" or "zlasten3d" depending on b3D, while 10, 20 and the separator's 2048 match
// nothing and give false.
bool SketchCommand(int nCommand, CSketchOptions* pOptions, bool b3D)
{
  // Flip and ChangeTextScale use the record without a check of their own, so null has to be
  // stopped here.
  if (!pOptions)
    return false;
  if (nCommand == SKETCH_CMD_FONT_LARGER || nCommand == SKETCH_CMD_FONT_RESET || nCommand == SKETCH_CMD_FONT_SMALLER)
    return ChangeTextScale(nCommand, pOptions, b3D);
  // The first match ends the search even when Flip fails, so a switch missing from the record
  // gives false without a look at the result graphics.
  for (const SketchMenuSwitch& s : kSwitches)
    if (s.nCommand == nCommand)
      return Flip(pOptions, b3D ? s.pszKey3D : s.pszKey2D);
  // In 3D a result command such as 1048 is skipped here and reported as not handled.
  if (!b3D)
    for (const SketchResultGraphic& g : kResultGraphics)
      if (g.nCommand == nCommand)
        return Flip(pOptions, g.pszKey);
  return false;
}
} // namespace

// The span points into the static table and copies nothing, so it stays valid for as long as the
// program runs.
std::span<const SketchMenuSwitch> SketchMenuSwitches() { return kSwitches; }

std::span<const SketchResultGraphic> SketchResultGraphics() { return kResultGraphics; }

bool ToggleSketchOption(int nCommand, CSketchOptions* pOptions) { return SketchCommand(nCommand, pOptions, false); }

bool ToggleSketchOption3D(int nCommand, CSketchOptions* pOptions) { return SketchCommand(nCommand, pOptions, true); }
