/*
 * Shows a position's entry list as a grid of six columns, with the headings in row 0, entry i in
 * row i + 1 and one empty row at the end for a new entry. ExchangeData(1) saves the grid into the
 * list and ExchangeData(0) rebuilds the grid from it; RefreshValues saves, writes the computed
 * values back and updates the position's exports, sketches and preview. Cell edits therefore start
 * with a save, while menu commands change the list directly and must load the grid before anything
 * saves it. CDlgVarDef holds the grid and, if the settings ask for it, a document editor that
 * takes its place.
 */
#include "CVarDefGrid.h"

#include "CBaseData.h"
#include "CDlgImportVal.h"
#include "CExecProg.h"
#include "CRegSettings.h"
#include "toolbox_folders.h"

#include <afxdlgs.h>
#include <sarnik.h>
#include <winapi_layer.h>
#include <working_files.h>

#include <fstream>
#include <iterator>

namespace {

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "VarDefGrid", pszText); }

// The suite's sketch program, found in the program folder, then on the path.
const char* const kSketchProgram = "kantrop.exe";

// Suggestions only: an entry stores the unit's text and not its index, so the order here can
// change without touching documents.
const char* const kUnits[] = {"m", "cm", "mm", "m²", "m³", "kN", "kN/cm²", "kN/m", "kN/m²", "kN/m³", "kNm", "°"};

using V = CVarDef;

// The whole file's bytes; false when it cannot be read.
bool ReadWholeFile(const CString& strPath, std::vector<unsigned char>& bytes)
{
  // Binary mode keeps the bytes unchanged. An empty file counts as read and gives no bytes, so a
  // caller that needs content tests for that itself.
  std::ifstream in(static_cast<LPCTSTR>(strPath), std::ios::binary);
  if (!in)
    return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The current folder as it was, back when the scope ends (the file dialog and the sketch program
// both move it).
struct CurrentFolderKept
{
  CString folder = GetCurrentDir();
  ~CurrentFolderKept() { RestoreCurrentDirectory(folder); }
};

void RegisterTemplate()
{
  // The initialiser of a static local runs once, on the first call, so further tabs do not
  // register the template again. It has to be there before a window is created from IDD, hence the
  // call in the constructor.
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CDlgVarDef::IDD;
    t.style = WS_CHILD | DS_SETFONT;
    t.cx = 432;
    t.cy = 124;
    t.items = {{GRIDCTRL_CLASSNAME, "", CDlgVarDef::IDC_GRID, WS_TABSTOP | WS_BORDER, 5, 5, 420, 115}};
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

}  // namespace

void CVarDefGrid::BuildGrid()
{
  SetupGrid(1, 6, 1, 0);
  const int widths[6] = {14, 37, 10, 10, 6, 8};
  for (int c = 0; c < 6; ++c)
    SetColumnWidth(c, widths[c]);
  // The heading row and the empty row for the first entry.
  SetGridRowCount(2);
  // There is no entry -1, so the headings of a variable appear.
  SetColumnHeaders(-1);
  RecalcLayout();
}

// Finds the type by the translated text in column 0 and gives -1 when none fits, as in the empty
// last row. The eight translations must differ, because the first match wins.
int CVarDefGrid::RowType(int nRow)
{
  CString text = GetComboText(nRow, 0);
  for (int t = 0; t < 8; ++t)
    if (text == Tr(g_VarDefTypeNames[t]))
      return t;
  return -1;
}

// Fits the headings to the type of one entry; nEntry is the index in the list, one less than the
// row. A missing entry gets the variable's headings.
void CVarDefGrid::SetColumnHeaders(int nEntry)
{
  const CVarDef::CVarDefEntry* e = m_pPosition ? m_pPosition->m_VarDef.GetEntry(nEntry) : nullptr;
  int type = e ? e->type : V::TypeVariable;
  const char* desc = "Beschreibung (Rechte Maustaste für Formatierungen)";
  const char* h[6] = {"Typ", desc, "Variable", "Wert/Formel", "Einheit", "Export"};
  switch (type) {
  case V::TypeHeader: h[1] = "Überschrift (Rechte Maustaste für Formatierungen)"; h[2] = h[3] = h[4] = h[5] = "-"; break;
  case V::TypeFormula: h[2] = "-"; h[3] = "Formel"; h[4] = h[5] = "-"; break;
  case V::TypeText: h[1] = "Text (Rechte Maustaste für Formatierungen)"; h[2] = h[3] = h[4] = h[5] = "-"; break;
  case V::TypePicture: h[1] = "Dateiname"; h[2] = "-"; h[3] = "Breite"; h[4] = "Höhe"; h[5] = "-"; break;
  case V::TypeSkizze: h[1] = h[2] = "-"; h[3] = "Breite"; h[4] = "Höhe"; h[5] = "-"; break;
  case V::TypeImpVal:
  case V::TypeTableSum: h[3] = "Wert"; h[5] = "Auswahl"; break;
  default: break;
  }
  // "-" marks a column the type does not use and is shown untranslated. The std::string is needed
  // to compare the text, as comparing the pointers would compare addresses.
  for (int c = 0; c < 6; ++c)
    SetColumnCaption(c, std::string(h[c]) == "-" ? CString("-") : Tr(h[c]));
}

// Sets up the cells of a row for the type chosen in column 0, so that choice must be in the grid
// before the call. It does not read the entry itself.
void CVarDefGrid::FillTypeAndUnitLists(int nRow)
{
  CStringArray types, units;
  for (const char* t : g_VarDefTypeNames)
    types.Add(Tr(t));
  for (const char* u : kUnits)
    units.Add(CString(u));
  SetCellType(nRow, 0, typeCombo);
  SetComboItems(nRow, 0, types);
  int type = RowType(nRow);
  // The empty last row is laid out like a variable.
  if (type < 0)
    type = V::TypeVariable;
  // Everything is enabled first because the row may have had another type before; the cases below
  // then lock what the new type does not use.
  for (int c = 1; c < 6; ++c)
    SetCellEnabled(nRow, c, true);
  SetCellType(nRow, 1, typeText);
  SetCellFont(nRow, 1, "Arial", false, false, 0, type == V::TypeHeader ? FW_BOLD : FW_NORMAL);
  auto grey = [&](int c) { SetCellEnabledBlank(nRow, c, false, true); };
  switch (type) {
  case V::TypeVariable:
  case V::TypeTableSum:
    SetCellType(nRow, 2, typeText);
    if (type == V::TypeVariable)
      SetCellType(nRow, 3, typeValue);
    else {
      // The sum comes from EvaluateEntries, so its cell is shown but cannot be edited.
      DefineCell(nRow, 3, typeDouble, "%.2lf");
      SetCellEnabled(nRow, 3, false);
    }
    SetCellType(nRow, 4, typeCombo);
    SetComboItems(nRow, 4, units);
    SetCellType(nRow, 5, typeCheck);
    break;
  case V::TypeFormula:
    grey(2);
    SetCellType(nRow, 3, typeValue);
    SetCellType(nRow, 4, typeCombo);
    SetComboItems(nRow, 4, units);
    SetCellEnabled(nRow, 5, false);
    break;
  case V::TypeHeader:
  case V::TypeText:
    grey(2);
    grey(3);
    grey(4);
    SetCellEnabled(nRow, 5, false);
    break;
  case V::TypePicture:
  case V::TypeSkizze:
    // The name cell is filled by the button in column 2 and not by typing.
    SetCellEnabled(nRow, 1, false);
    SetCellType(nRow, 2, typeButton);
    SetButtonText(nRow, 2, Tr(type == V::TypePicture ? "Datei wählen" : "Erstellen"));
    DefineCell(nRow, 3, typeDouble, "%.1lf cm");
    DefineCell(nRow, 4, typeDouble, "%.1lf cm");
    SetCellEnabled(nRow, 5, false);
    break;
  case V::TypeImpVal:
    // Path, name, value and unit come from the source; the user changes them through the selection
    // button in column 5 only.
    for (int c = 1; c < 5; ++c)
      SetCellEnabled(nRow, c, false);
    SetCellType(nRow, 5, typeButton);
    SetButtonText(nRow, 5, Tr("Auswahl"));
    break;
  default: break;
  }
}

void CVarDefGrid::ExchangeData(int bSave)
{
  if (!m_pPosition)
    return;
  CVarDef& vd = m_pPosition->m_VarDef;
  if (bSave) {
    int rows = GetRowCount();
    // Leaves out the heading row and the empty last row: 5 rows hold 3 entries. If the last row
    // already has a type it counts as well, giving 4. A grid with the heading row alone would give
    // -1, which becomes 0.
    int n = rows - 2;
    if (rows >= 2 && RowType(rows - 1) >= 0)
      ++n;
    if (n < 0)
      n = 0;
    // The places must exist before SetEntryType can fill them; entries beyond the last row are
    // destroyed here.
    vd.SetEntryCount(n);
    for (int t = 1; t <= n; ++t) {
      int type = RowType(t);
      // A row without a known type is saved as a variable. The type thus lies between 0 and 7, and
      // SetEntryType leaves an entry of exactly that type at the place, which the casts below rely
      // on.
      if (type < 0)
        type = V::TypeVariable;
      vd.SetEntryType(t - 1, type);
      CVarDef::CVarDefEntry* e = vd.GetEntry(t - 1);
      // Only fields that have an editable cell are taken over. Format, digits, text height and
      // picture bytes stay in the entry, and a taken-over value has no case because its cells are
      // locked.
      switch (type) {
      case V::TypeVariable: {
        auto* v = static_cast<V::CVarDefVariable*>(e);
        v->desc = GetPlainCellText(t, 1);
        v->varName = GetPlainCellText(t, 2);
        v->val = GetCellCDouble(t, 3);
        v->unit = GetComboText(t, 4);
        v->bExported = GetCheck(t, 5);
        break;
      }
      case V::TypeHeader: static_cast<V::CVarDefHeader*>(e)->title = GetPlainCellText(t, 1); break;
      case V::TypeText: static_cast<V::CVarDefText*>(e)->text = GetPlainCellText(t, 1); break;
      case V::TypeFormula: {
        auto* f = static_cast<V::CVarDefFormula*>(e);
        f->desc = GetPlainCellText(t, 1);
        f->val = GetCellCDouble(t, 3);
        f->unit = GetComboText(t, 4);
        break;
      }
      case V::TypePicture:
      case V::TypeSkizze: {
        auto* p = static_cast<V::CVarDefPicture*>(e);
        if (type == V::TypePicture)
          p->fileName = GetPlainCellText(t, 1);
        p->dWidth = GetCellDouble(t, 3);
        p->dHeight = GetCellDouble(t, 4);
        break;
      }
      case V::TypeTableSum: {
        auto* s = static_cast<V::CVarDefTableSum*>(e);
        s->desc = GetPlainCellText(t, 1);
        s->varName = GetPlainCellText(t, 2);
        s->unit = GetComboText(t, 4);
        s->bExported = GetCheck(t, 5);
        break;
      }
      default: break;
      }
    }
    // The values just assigned have to be tied into the chain and computed again. The results
    // reach the cells only through RefreshValues or a load.
    vd.EvaluateEntries();
    Redraw();
    return;
  }
  // Cutting the grid down to its headings first drops the old rows, so no type or text of the
  // former content is left in them. The new count adds the heading row and the empty last row.
  SetGridRowCount(1);
  SetGridRowCount(vd.GetEntryCount() + 2);
  vd.EvaluateEntries();
  for (int i = 0; i < vd.GetEntryCount(); ++i) {
    const int row = i + 1;
    CVarDef::CVarDefEntry* e = vd.GetEntry(i);
    // The row of an empty place stays without a type, and the next save turns it into a variable.
    if (!e)
      continue;
    SetCellType(row, 0, typeCombo);
    CStringArray types;
    for (const char* t : g_VarDefTypeNames)
      types.Add(Tr(t));
    SetComboItems(row, 0, types);
    // Must precede FillTypeAndUnitLists, which reads the type back from this cell and would
    // otherwise lay the row out as a variable.
    SetComboIndex(row, 0, e->type);
    FillTypeAndUnitLists(row);
    switch (e->type) {
    case V::TypeVariable: {
      auto* v = static_cast<V::CVarDefVariable*>(e);
      SetCellText(row, 1, v->desc);
      SetCellText(row, 2, v->varName);
      SetCellCDouble(row, 3, v->val);
      SetComboText(row, 4, v->unit);
      ExchangeCheck(row, 5, v->bExported);
      break;
    }
    case V::TypeHeader: SetCellText(row, 1, static_cast<V::CVarDefHeader*>(e)->title); break;
    case V::TypeText: SetCellText(row, 1, static_cast<V::CVarDefText*>(e)->text); break;
    case V::TypeFormula: {
      auto* f = static_cast<V::CVarDefFormula*>(e);
      SetCellText(row, 1, f->desc);
      SetCellCDouble(row, 3, f->val);
      SetComboText(row, 4, f->unit);
      break;
    }
    case V::TypePicture:
    case V::TypeSkizze: {
      auto* p = static_cast<V::CVarDefPicture*>(e);
      SetCellText(row, 1, p->fileName);
      SetCellDouble(row, 3, p->dWidth);
      SetCellDouble(row, 4, p->dHeight);
      break;
    }
    case V::TypeImpVal: {
      auto* iv = static_cast<V::CVarDefImpVal*>(e);
      CString path = iv->impVal.varPath;
      // For display only, so "A\B" appears as "A - B"; saving does not read this cell back.
      path.Replace("\\", " - ");
      SetCellText(row, 1, path);
      SetCellText(row, 2, iv->impVal.varName);
      CString value;
      // The precision comes from the entry: with 3 digits the value 1.5 is shown as 1.500.
      value.Format("%.*lf", e->digits, iv->impVal.value);
      SetCellText(row, 3, value);
      SetCellText(row, 4, iv->impVal.unit);
      break;
    }
    case V::TypeTableSum: {
      auto* s = static_cast<V::CVarDefTableSum*>(e);
      SetCellText(row, 1, s->desc);
      SetCellText(row, 2, s->varName);
      SetCellDouble(row, 3, s->val);
      SetComboText(row, 4, s->unit);
      ExchangeCheck(row, 5, s->bExported);
      break;
    }
    default: break;
    }
  }
  FillTypeAndUnitLists(vd.GetEntryCount() + 1);
  // The menu depends on the number of entries and on their formats, so it is rebuilt with every
  // load.
  ShowContextMenu();
}

// Saves first, which also evaluates the list, and then shows the new results of variables,
// formulas and table sums, since one changed cell can alter every row below it. The exports,
// sketches and preview come last because they follow the saved list. Anything that changed the
// list directly has to load the grid before calling this, or the save undoes the change.
void CVarDefGrid::RefreshValues()
{
  if (!m_pPosition)
    return;
  ExchangeData(1);
  CVarDef& vd = m_pPosition->m_VarDef;
  for (int i = 0; i < vd.GetEntryCount(); ++i) {
    CVarDef::CVarDefEntry* e = vd.GetEntry(i);
    if (!e)
      continue;
    if (e->type == V::TypeVariable)
      SetCellCDouble(i + 1, 3, static_cast<V::CVarDefVariable*>(e)->val);
    else if (e->type == V::TypeFormula)
      SetCellCDouble(i + 1, 3, static_cast<V::CVarDefFormula*>(e)->val);
    else if (e->type == V::TypeTableSum)
      SetCellDouble(i + 1, 3, static_cast<V::CVarDefTableSum*>(e)->val);
  }
  m_pPosition->CollectExports();
  m_pPosition->RefreshSketch2D(nullptr);
  m_pPosition->RefreshSketch3D(nullptr);
  m_pPosition->RefreshPreview(nullptr);
}

void CVarDefGrid::ShowRow(int nRow)
{
  FillTypeAndUnitLists(nRow);
  ShowContextMenu();
}

void CVarDefGrid::OnCellClicked(int nRow, int nCol)
{
  COstrelGridCtrl::OnCellClicked(nRow, nCol);
  // Row 0 and the empty last row have no entry, so the headings stay as they are there.
  if (m_pPosition && nRow >= 1 && nRow <= m_pPosition->m_VarDef.GetEntryCount()) {
    SetColumnHeaders(nRow - 1);
    FillTypeAndUnitLists(nRow);
  }
}

void CVarDefGrid::OnComboSelected(int nRow, int nCol, int nIndex)
{
  (void)nIndex;
  // Column 0 holds the type; choosing a unit needs no new row layout.
  if (nCol != 0)
    return;
  // A type chosen in the last row turns it into an entry, so a new empty row is added before
  // saving: with 5 rows a choice in row 4 makes 6 rows, and the save counts 4 entries.
  if (nRow == GetRowCount() - 1)
    SetGridRowCount(GetRowCount() + 1);
  // The save gives the entry its new type, then the load lays the row out for it. Texts in cells
  // that both types use carry over, so a variable changed to a formula keeps its description.
  RefreshValues();
  ExchangeData(0);
  SetFocusCell(nRow, 1);
}

void CVarDefGrid::CheckCell(int nRow, int nCol, int nType)
{
  (void)nCol, (void)nType;
  if (!m_pPosition)
    return;
  // The last row becomes an entry only once it has a type; until then nothing is saved from it.
  if (nRow == GetRowCount() - 1) {
    if (RowType(nRow) >= 0) {
      SetGridRowCount(GetRowCount() + 1);
      RefreshValues();
    }
    return;
  }
  RefreshValues();
}

// Returned by reference so that OnButtonClicked can store the folder of the last chosen picture.
// It starts at "Abbildungen" below the install folder and is shared by all grids until the program
// ends.
CString& CVarDefGrid::PictureFolder()
{
  static CString folder = GetInstallRootDir() + "/Abbildungen";
  return folder;
}

void CVarDefGrid::OnButtonClicked(int nRow, int nCol)
{
  if (!m_pPosition || nRow < 1 || nRow >= GetRowCount())
    return;
  const int type = RowType(nRow);
  // The picture and sketch buttons are in column 2, the selection button of a taken-over value in
  // column 5, as FillTypeAndUnitLists sets them up.
  const bool picture = (type == V::TypePicture || type == V::TypeSkizze) && nCol == 2;
  const bool imported = type == V::TypeImpVal && nCol == 5;
  if (!picture && !imported)
    return;
  // Declared before the sketch's run folder and so destroyed after it.
  const CurrentFolderKept kept;
  // a button of the empty row makes it an entry first
  if (nRow == GetRowCount() - 1)
    SetGridRowCount(GetRowCount() + 1);
  // Brings the list in line with the grid, so that row nRow is entry nRow - 1. The type check
  // below guards the casts that follow.
  ExchangeData(1);
  CVarDef& vd = m_pPosition->m_VarDef;
  CVarDef::CVarDefEntry* e = vd.GetEntry(nRow - 1);
  if (!e || e->type != type)
    return;

  if (type == V::TypePicture) {
    CFileDialog dlg(TRUE, "*.emf", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                    Tr("emf Dateien (*.emf)|*.emf|Bitmap Dateien (*.bmp)|*.bmp|Alle Dateien (*.*)|*.*||"), this);
    // The dialog structure holds only a pointer to this text, so it must be a variable that lives
    // until DoModal returns.
    const CString start = PictureFolder();
    dlg.m_ofn.lpstrInitialDir = start;
    if (dlg.DoModal() != IDOK)
      return;
    std::vector<unsigned char> bytes;
    // Read before the entry is touched: if it fails, the old picture, its name and the remembered
    // folder remain.
    if (!ReadWholeFile(dlg.GetPathName(), bytes)) {
      AfxMessageBox(Tr("Die Datei kann nicht gelesen werden: ") + dlg.GetPathName(), MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    PictureFolder() = dlg.GetFolderPath();
    auto* p = static_cast<V::CVarDefPicture*>(e);
    p->fileName = dlg.GetFileName();
    p->fileBuffer = std::move(bytes);
    // The cell must hold the new name before RefreshValues, whose save copies the cell into
    // fileName and would bring the old name back.
    SetCellText(nRow, 1, p->fileName);
    RefreshValues();
  } else if (type == V::TypeSkizze) {
    // The sketch program writes "xxxx.emf" (and "xxxx.rtf") into its current folder: a private
    // folder of this run, so that only a sketch it wrote now is taken and no file of the user's
    // folder is read or removed; the folder goes with what is in it.
    OstrelRunFolder run("ostrel-skizze");
    const std::string sketch = run.Path("xxxx.emf");
    // The call moves into the run folder, as the sketch program writes to its current folder; the
    // program must not start if that fails.
    if (sketch.empty() || !RestoreCurrentDirectory(run.Folder().c_str())) {
      AfxMessageBox(Tr("Für das Skizzenprogramm kann kein Arbeitsordner angelegt werden."), MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    CStringArray program;
    program.Add(kSketchProgram);
    DWORD error = 0;
    int exitCode = 0;
    // The exit code is not looked at; whether there is a new sketch is judged by the file alone.
    const bool ran = TryRunProgramAndWait(program, error, exitCode);
    // Leaves the run folder at once, since Windows does not remove a folder that is the current
    // one of a running process.
    RestoreCurrentDirectory(kept.folder);
    if (!ran) {
      CString text;
      text.Format(Tr(error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                         ? "Das Skizzenprogramm '%s' wurde nicht gefunden."
                         : "Das Skizzenprogramm '%s' kann nicht gestartet werden."),
                  kSketchProgram);
      AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
      return;
    }
    // no sketch written (the program closed without one): the entry keeps its picture
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(sketch.c_str(), bytes) || bytes.empty())
      return;
    // Only the picture bytes change; width and height remain those typed in columns 3 and 4.
    static_cast<V::CVarDefPicture*>(e)->fileBuffer = std::move(bytes);
    RefreshValues();
  } else {
    CDlgImportVal dlg(this);
    dlg.m_pPosition = m_pPosition;
    if (dlg.DoModal() != IDOK)
      return;
    // Loaded before RefreshValues, because its save would set the list back to the old rows if the
    // dialog has changed it. The second load shows the values after evaluation.
    ExchangeData(0);
    RefreshValues();
    ExchangeData(0);
  }
}

// Builds the menu anew from the list. The command numbers are a contract with OnRowCommand: 1 to 6
// edit rows, 7 to 12 toggle format bits, 13 sets the standard size, 14 to 49 set other sizes, and
// from 50 on they set the digits.
void CVarDefGrid::ShowContextMenu()
{
  ClearMenuItems();
  if (!m_pPosition)
    return;
  const int n = m_pPosition->m_VarDef.GetEntryCount();
  if (n == 0)
    return;
  AddMenuItem(1, 0, n, 5, Tr("Zeile löschen"), 1, 0);
  AddMenuItem(1, 0, n, 5, Tr("Zeile kopieren"), 2, 0);
  // Moving up starts at row 2 and moving down ends at row n - 1, as the first entry cannot go up
  // nor the last one down.
  if (n > 1) {
    AddMenuItem(2, 1, n, 5, "SeparatorUp", 0, 0);
    AddMenuItem(2, 1, n, 5, Tr("Zeile nach oben schieben"), 3, 0);
    AddMenuItem(2, 1, n, 5, Tr("Zeile an den Anfang schieben"), 5, 0);
    AddMenuItem(1, 0, n - 1, 5, "SeparatorDown", 0, 0);
    AddMenuItem(1, 0, n - 1, 5, Tr("Zeile nach unten schieben"), 4, 0);
    AddMenuItem(1, 0, n - 1, 5, Tr("Zeile ans Ende schieben"), 6, 0);
  }
  for (int i = 0; i < n; ++i) {
    const CVarDef::CVarDefEntry* e = m_pPosition->m_VarDef.GetEntry(i);
    if (!e)
      continue;
    const int row = i + 1;
    AddMenuItem(row, 1, row, 1, "SeparatorFormat", 0, 0);
    const char* formats[6] = {"Fett", "Kursiv", "Unterstrichen", "Zentriert", "Rechtsbündig", "Blocksatz"};
    // Item b stands for format bit 1 << b, so the order of the texts must match the bits:
    // "Unterstrichen" is item 2, command 9 and bit 4.
    for (int b = 0; b < 6; ++b)
      AddMenuItem(row, 1, row, 1, Tr("Format") + "\\" + Tr(formats[b]), 7 + b, (e->format & (1 << b)) ? 1 : 0);
    AddMenuItem(row, 1, row, 1, Tr("Schriftgrad") + "\\" + Tr("Standard"), 13, e->textHeight == 0);
    // The command is 13 plus the size, so 12 points is command 25. Sizes above 36 would reach 50,
    // where the digits begin.
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22}) {
      CString text;
      text.Format("%d", size);
      AddMenuItem(row, 1, row, 1, Tr("Schriftgrad") + "\\" + text, 13 + size, e->textHeight == size);
    }
    // Only the kinds that show a number offer decimal places, in the value column.
    if (e->type == V::TypeVariable || e->type == V::TypeFormula || e->type == V::TypeImpVal || e->type == V::TypeTableSum) {
      AddMenuItem(row, 3, row, 3, "SeparatorDigits", 0, 0);
      AddMenuItem(row, 3, row, 3, Tr("Nachkommastellen") + "\\" + Tr("Keine"), 50, e->digits == 0);
      for (int d = 1; d <= 6; ++d) {
        CString text;
        text.Format("%d", d);
        AddMenuItem(row, 3, row, 3, Tr("Nachkommastellen") + "\\" + text, 50 + d, e->digits == d);
      }
    }
  }
}

// Changes the list and not the cells. Row and command are checked here again, so a number that
// does not fit the list has no effect.
void CVarDefGrid::OnRowCommand(int nRow, int nCol, UINT nId)
{
  (void)nCol;
  if (!m_pPosition)
    return;
  CVarDef& vd = m_pPosition->m_VarDef;
  const int p = nRow - 1;
  if (p < 0 || p >= vd.GetEntryCount())
    return;
  CVarDef::CVarDefEntry* e = vd.GetEntry(p);
  const int last = vd.GetEntryCount() - 1;
  switch (nId) {
  case 1: vd.RemoveEntry(p); break;
  case 2:
    // An empty place has no type to create a copy from. The copy goes directly below its source;
    // format, digits and text height start at their defaults because CopyFrom leaves the base
    // fields out.
    if (e) {
      auto copy = CVarDef::CreateEntry(e->type);
      copy->CopyFrom(*e);
      vd.InsertEntry(p + 1, std::move(copy));
    }
    break;
  case 3: if (p > 0) vd.SwapEntries(p, p - 1); break;
  case 5: if (p > 0) vd.MoveEntry(p, 0); break;
  case 4: if (p < last) vd.SwapEntries(p, p + 1); break;
  case 6: if (p < last) vd.MoveEntry(p, last); break;
  default:
    if (!e)
      return;
    // Reverses the numbering of ShowContextMenu: 9 toggles bit 4, 25 gives 12 points and 53 gives
    // 3 digits.
    if (nId >= 7 && nId <= 12)
      e->format ^= 1 << (nId - 7);
    else if (nId == 13)
      e->textHeight = 0;
    else if (nId >= 14 && nId <= 49)
      e->textHeight = static_cast<int>(nId) - 13;
    else if (nId >= 50)
      e->digits = static_cast<int>(nId) - 50;
    else
      return;
    break;
  }
  // Load first, then refresh: the other way round, the save in RefreshValues would write the old
  // rows over the changed list.
  ExchangeData(0);
  RefreshValues();
}

// ---- The tab

CDlgVarDef::CDlgVarDef(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

CDlgVarDef::~CDlgVarDef()
{
  // The editor is a child window of the tab: it goes before the tab's window.
  m_pEditor.reset();
}

// Call it before the window is created, since OnInitDialog makes the editor only when a position
// is set.
void CDlgVarDef::SetPosition(CBaseData* pPosition)
{
  m_pPosition = pPosition;
  m_Grid.SetPosition(pPosition);
  if (pPosition)
    pPosition->m_PelagonData.m_pSubDlg = this;
}

BOOL CDlgVarDef::OnInitDialog()
{
  // The base class runs DoDataExchange, which attaches m_Grid to its window; BuildGrid needs that.
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "zaduro_v_ovovuv", "DlgVarDef", m_hWnd);
  m_Grid.BuildGrid();
  const EditorDialogFactory factory = GetEditorDialogFactory();
  // The editor is made only with a registered factory, a position and "bPelagon" switched on; the
  // setting counts as off when it is absent.
  if (factory && m_pPosition && GetRegSettings().GetIntValue("", "bPelagon", 0) != 0) {
    m_pEditor = factory(this);
    if (m_pEditor) {
      m_pEditor->SetEditorData(&m_pPosition->m_PelagonData);
      // An editor whose window cannot be created is dropped, so that the other methods can take a
      // set m_pEditor as one with a window.
      if (m_pEditor->CreateChild(this))
        PlaceEditor();
      else
        m_pEditor.reset();
    }
  }
  return TRUE;
}

// Spreads the editor over the whole tab. WM_SIZE can arrive before there is an editor, so a
// missing window is normal here.
void CDlgVarDef::PlaceEditor()
{
  CWnd* pWnd = m_pEditor ? m_pEditor->GetDialogWindow() : nullptr;
  if (!pWnd || !pWnd->m_hWnd)
    return;
  CRect rc;
  GetClientRect(&rc);
  pWnd->MoveWindow(&rc);
}

LRESULT CDlgVarDef::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
  // The base class handles the message first, then the editor is fitted to the new size.
  const LRESULT result = CDialog::WindowProc(message, wParam, lParam);
  if (message == WM_SIZE)
    PlaceEditor();
  return result;
}

BOOL CDlgVarDef::PreTranslateMessage(MSG* pMsg)
{
  CWnd* pWnd = m_pEditor ? m_pEditor->GetDialogWindow() : nullptr;
  // Messages of the editor's own windows reach it on their way up; the others are handed over.
  if (pMsg && pWnd && pWnd->m_hWnd && pWnd->IsWindowVisible() && pMsg->hwnd != pWnd->m_hWnd &&
      !::IsChild(pWnd->m_hWnd, pMsg->hwnd) && m_pEditor->PreTranslateMessage(pMsg))
    return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}

void CDlgVarDef::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID, m_Grid);
}

BOOL CDlgVarDef::ExchangeData(int bSave)
{
  // Read on each call, so the setting decides anew whether the grid or the editor exchanges its
  // data; the two never do so in the same call.
  const bool editor = GetRegSettings().GetIntValue("", "bPelagon", 0) != 0;
  // The document editor's sub-dialog exchanges its own data; without it the grid does.
  if (!editor)
    m_Grid.ExchangeData(bSave);
  if (editor && m_pEditor)
    m_pEditor->ExchangeDocument(bSave);
  // Visibility changes only when loading; a save leaves both windows as they are.
  if (!bSave && m_Grid.m_hWnd)
    m_Grid.ShowWindow(editor ? SW_HIDE : SW_SHOW);
  if (!bSave && m_pEditor && m_pEditor->GetDialogWindow()->m_hWnd)
    m_pEditor->GetDialogWindow()->ShowWindow(editor ? SW_SHOW : SW_HIDE);
  return UpdateData(bSave);
}
