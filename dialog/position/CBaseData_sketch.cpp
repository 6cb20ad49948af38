// CBaseData: the standard entries of the sketches' context menus, the sketch pictures saved for
// the report, the highlighted sketch object, the status texts and the axis ticks of the diagrams.
#include "CBaseData.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "sketch_menu.h"
#include "toolbox_numeric.h"

#include <PlavoxControl.h>
#include <file_save.h>
#include <sarnik.h>

#include <cmath>
#include <cstring>
#include <utility>

namespace
{
CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "BaseData", pszText); }

BOOL IsOn(CSketchOptions* pOptions, LPCTSTR pszKey)
{
  const int* pSwitch = pOptions ? pOptions->GetSketchSwitch(pszKey) : nullptr;
  return pSwitch && *pSwitch ? TRUE : FALSE;
}

// The report's file name without folder (after the last "/" or "\\") and without its final
// extension: the name the calculation library recognises as this position's sketch files.
CString SketchBaseName(const CString& reportPath)
{
  const std::string path = static_cast<LPCTSTR>(reportPath);
  const std::size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // A document without a file name has the report path ".rtf": no base name.
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos)
    name.erase(dot);
  return name.c_str();
}

const COLORREF kHighlightColour = 0x4040C0;

void ShowStatusText(CWnd* pWnd, LPCTSTR pszText)
{
  auto* c = dynamic_cast<CPlavox2D*>(pWnd);
  if (!c)
    return;
  c->Clear();
  c->SetStyle(0, 0, 3, FALSE);
  c->ShowInfoText(Tr(pszText), 5, 15);
  c->Refresh();
  c->ShowInfoText(" ", 5, 15);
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

CString CBaseData::ExportSketch2D(CPlavox2D* pControl, int nFlag)
{
  return ExportSketch(pControl, nFlag, "2D.emf", &CBaseData::RefreshSketch2D, &CPlavox2D::SaveEmf);
}

CString CBaseData::ExportSketch3D(CPlavox3D* pControl, int nFlag)
{
  return ExportSketch(pControl, nFlag, "3D.bmp", &CBaseData::RefreshSketch3D, &CPlavox3D::SaveBitmap);
}

CString CBaseData::GetSketchFileName(LPCTSTR pszSuffix) const
{
  const CString base = SketchBaseName(GetRtfPath());
  if (base.IsEmpty())
    return CString();
  // a name too long for the suffix is shortened, so that every position's sketches can be named
  return (OstrelFittingName(static_cast<LPCTSTR>(base), std::strlen(pszSuffix)) + pszSuffix).c_str();
}

template <class Control>
CString CBaseData::ExportSketch(Control* pControl, int nFlag, LPCTSTR pszSuffix, void (CBaseData::*refresh)(CWnd*),
                                BOOL (Control::*save)(LPCTSTR))
{
  const CString name = nFlag && pControl ? GetSketchFileName(pszSuffix) : CString();
  if (name.IsEmpty())
    return "";
  // Saved at the size the report prints it, so that its texts print at a readable size; the
  // control on screen keeps its own.
  auto& model = pControl->Model();
  const double dOnScreen = model.PrintedWidth();
  const SIZE size = model.ClientSize();
  model.SetPrintedWidth(size.cy > 0 ? kSketchPrintedHeightCm * size.cx / size.cy : 0.0);
  (this->*refresh)(nullptr);
  const BOOL bSaved = (pControl->*save)(name);
  model.SetPrintedWidth(dOnScreen);
  return bSaved ? name : CString();
}

void CBaseData::HighlightSketchObject(CPlavox2D* pControl, int nId, BOOL bFilled, COLORREF colour)
{
  if (!pControl)
    return;
  if (m_nHighlightId != 0)
    pControl->Graph2DDispatch37(m_nHighlightId, static_cast<long>(m_crHighlight), 0, m_bHighlightFilled ? 0 : 3);
  if (nId == 0)
    return;
  pControl->Graph2DDispatch37(nId, kHighlightColour, 1, bFilled ? 0 : 3);
  m_nHighlightId = nId;
  m_bHighlightFilled = bFilled != FALSE;
  m_crHighlight = colour;
}

void CBaseData::ShowCalculatingText(CWnd* pControl)
{
  ShowStatusText(pControl, "Position wird gerechnet... einen Moment bitte...");
}

void CBaseData::ShowNoResultsText(CWnd* pControl)
{
  ShowStatusText(pControl, "Es liegen keine Rechenergebnisse vor...");
}

void MakeAxisTicks(double a, double b, int n, std::vector<double>& ticks)
{
  ticks.clear();
  if (b < a)
    std::swap(a, b);
  const double range = b - a;
  if (std::fabs(range) < 1e-8)
  {
    ticks.push_back(a);
    return;
  }
  double step = std::pow(10.0, std::trunc(std::log10(std::fabs(range))));
  while (std::trunc(range / step) < n && step > 1e-12)
    step /= 2.0;
  const long first = static_cast<long>(std::trunc(a / step - 0.5));
  const long last = static_cast<long>(std::trunc(b / step + 0.5));
  for (long i = first; i <= last; ++i)
    ticks.push_back(static_cast<double>(i) * step);
}
