// CBaseData: the standard entries of the sketches' context menus.
#include "CBaseData.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "sketch_menu.h"
#include "toolbox_numeric.h"

#include <sarnik.h>

namespace
{
CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "BaseData", pszText); }

BOOL IsOn(CSketchOptions* pOptions, LPCTSTR pszKey)
{
  const int* pSwitch = pOptions ? pOptions->GetSketchSwitch(pszKey) : nullptr;
  return pSwitch && *pSwitch ? TRUE : FALSE;
}

// The entries of both menus after the perspective entries; the control is a 2D or a 3D one.
template <class Control> void AddEntries(Control* pControl, CSketchOptions* pOptions, unsigned nEntries, bool b3D)
{
  const auto switches = SketchMenuSwitches();
  auto add = [&](const SketchMenuSwitch& s) {
    pControl->AddMenuItem(Tr(s.pszText), s.nCommand, TRUE, IsOn(pOptions, b3D ? s.pszKey3D : s.pszKey2D));
  };
  if (nEntries & SKETCH_MENU_DIMENSIONS)
    add(switches[0]);
  if (nEntries & SKETCH_MENU_FONT_SIZE)
  {
    const double* pScale = pOptions ? pOptions->GetSketchTextScale(b3D) : nullptr;
    const CString prefix = Tr("Schriftgröße (") + FormatNumber((pScale ? *pScale : 1.0) * 100.0, 0) + "%)";
    pControl->AddMenuItem(prefix + "\\" + Tr("(+) erhöhen"), SKETCH_CMD_FONT_LARGER, TRUE, FALSE);
    pControl->AddMenuItem(prefix + "\\" + Tr("zurücksetzen"), SKETCH_CMD_FONT_RESET, TRUE, FALSE);
    pControl->AddMenuItem(prefix + "\\" + Tr("(-) verringern"), SKETCH_CMD_FONT_SMALLER, TRUE, FALSE);
    if (nEntries & ~(SKETCH_MENU_DIMENSIONS | SKETCH_MENU_FONT_SIZE))
      pControl->AddMenuItem(SKETCH_MENU_SEPARATOR_TEXT, SKETCH_CMD_SEPARATOR, FALSE, FALSE);
  }
  for (const SketchMenuSwitch& s : switches.subspan(1))
    if (nEntries & s.nEntry)
      add(s);
}
} // namespace

void CBaseData::AddSketchMenu2D(CPlavox2D* pControl, CSketchOptions* pOptions, unsigned nEntries)
{
  if (pControl)
    AddEntries(pControl, pOptions, nEntries, false);
}

void CBaseData::AddSketchMenu3D(CPlavox3D* pControl, CSketchOptions* pOptions, unsigned nEntries)
{
  if (!pControl)
    return;
  pControl->AddMenuItem(Tr("Perspektive merken"), SKETCH_CMD_SAVE_PERSPECTIVE, TRUE, FALSE);
  pControl->AddMenuItem(Tr("Perspektive wiederherstellen"), SKETCH_CMD_RESTORE_PERSPECTIVE, TRUE, FALSE);
  pControl->AddMenuItem(SKETCH_MENU_SEPARATOR_TEXT, SKETCH_CMD_SEPARATOR, FALSE, FALSE);
  AddEntries(pControl, pOptions, nEntries, true);
}

void CBaseData::AddGraphicsToDocMenu(CPlavox2D* pControl, CSketchOptions* pOptions, unsigned nEntries,
                                     unsigned nGraphics)
{
  if (!pControl)
    return;
  AddEntries(pControl, pOptions, nEntries, false);
  const auto graphics = SketchResultGraphics();
  for (std::size_t i = 0; i < graphics.size(); ++i)
    if (nGraphics & (1u << i))
      pControl->AddMenuItem(Tr(graphics[i].pszText), graphics[i].nCommand, TRUE, IsOn(pOptions, graphics[i].pszKey));
}
