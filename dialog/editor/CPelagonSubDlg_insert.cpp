// The editor dialog's context menu and what it inserts into the page: the take-over protocol,
// documents, building blocks, material values, single values and autotext.
#include "CPelagonSubDlg.h"

#include "CBaseData.h"
#include "CDlgSimpleImportVal.h"
#include "CMenuCreator.h"
#include "CPelagonDlgImportDoc.h"
#include "CPelagonMatDlg.h"
#include "CPelagonSubData.h"
#include "CRegSettings.h"
#include "ImpVal.h"
#include "toolbox_folders.h"
#include "toolbox_numeric.h"

#include <afxdlgs.h>
#include <sarnik.h>
#include <trelm.h>

#include <fstream>
#include <map>

namespace {
CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_Pelagon", "SubDlg", pszText); }

// CString::Replace changes the string in place and returns a count. Taking the text by value
// leaves the caller's string as it is and allows use inside an expression.
CString Replaced(CString text, LPCTSTR pszOld, LPCTSTR pszNew)
{
  text.Replace(pszOld, pszNew);
  return text;
}
}  // namespace

// ---- Context menu

void CPelagonSubDlg::ShowContextMenu(int x, int y)
{
  // Refreshes the format members before the menu is built: the ticks below come from them, and
  // RunContextCommand later inverts the same flags.
  UpdateFormatState();
  CMenuCreator menu;
  auto add = [&menu](LPCTSTR path, UINT id, bool checked = false) { menu.AddEntry(Tr(path), id, false, checked); };
  int separators = 0;
  // A separator is an entry with a path of its own, so a running number keeps the paths apart:
  // Separator1, Separator2 and so on.
  auto separator = [&menu, &separators](LPCTSTR folder = "") {
    CString path;
    path.Format("%sSeparator%d", folder, ++separators);
    menu.AddEntry(path, 0, true, false);
  };
  add("Kopieren", 100);
  add("Einfügen", 101);
  add("Aussschneiden", 102);
  add("Als Baustein speichern", 103);
  add("Löschen", 104);
  add("Alles Löschen", 105);
  separator();
  add("Formel", 107, m_bFormula != 0);
  add("Setze Bereich für SUMME", 108);
  add("Formatvorlage\\Standard", 200, m_nStyle == 0);
  // Heading i gets id 200 + i and style number i, so heading 3 is id 203 and RunContextCommand
  // gets the style back by subtracting 200.
  for (int i = 1; i <= 9; ++i) {
    CString path;
    path.Format("%s\\%s %d", static_cast<LPCTSTR>(Tr("Formatvorlage")), static_cast<LPCTSTR>(Tr("Überschrift")), i);
    menu.AddEntry(path, static_cast<UINT>(200 + i), false, m_nStyle == i);
  }
  // The current height is taken from the text of the combo box. If the box does not exist yet or
  // is empty, no height is ticked.
  CString heightText;
  if (m_wndToolBar2.m_cbHeight.m_hWnd)
    m_wndToolBar2.m_cbHeight.GetWindowText(heightText);
  // Ids 210 to 222 carry the index into kHeights, not the height itself.
  for (int i = 0; i < 13; ++i) {
    CString path;
    path.Format("%s\\%ld", static_cast<LPCTSTR>(Tr("Texthöhe")), static_cast<long>(kHeights[i]));
    menu.AddEntry(path, static_cast<UINT>(210 + i), false, !heightText.IsEmpty() && atoi(heightText) == kHeights[i]);
  }
  const char* const alignments[4] = {"Ausrichtung\\Links", "Ausrichtung\\Zentrisch", "Ausrichtung\\Rechts", "Ausrichtung\\Block"};
  for (int i = 0; i < 4; ++i)
    add(alignments[i], static_cast<UINT>(300 + i), m_nAlignment == i);
  add("Formatierung\\Fett", 304, m_bBold != 0);
  add("Formatierung\\Kursiv", 305, m_bItalic != 0);
  add("Formatierung\\Unterstrichen", 306, m_bUnderline != 0);
  add("Formatierung\\Hochgestellt", 307, m_bSuperscript != 0);
  add("Formatierung\\Tiefgestellt", 308, m_bSubscript != 0);
  add("Tabellenbreiten ändern", 309);
  add("In Ausgabe verbergen", 106);
  separator();
  // The blank after the first word makes this submenu's path differ from the paste entry above,
  // which has the same name without it.
  add("Einfügen \\Sonderzeichen", 310);
  add("Einfügen \\Tabelle", 311);
  add("Einfügen \\Datenbank", 313);
  add("Einfügen \\Dokument\\Aktuelles Projekt", 330);
  add("Einfügen \\Dokument\\Anwendervorlage", 331);
  add("Einfügen \\Dokument\\Bibliothek", 332);
  add("Einfügen \\Übernahmeprotokoll", 340);
  add("Einfügen \\Seitenumbruch", 341);
  // The entries arrive as complete menu paths and are shown untranslated. The id holds the
  // position in this list, so the same list has to be handed to RunContextCommand.
  CStringArray autoTexts;
  ListAutoTextEntries(autoTexts);
  for (int k = 0; k < autoTexts.GetSize(); ++k)
    menu.AddEntry(autoTexts[k], static_cast<UINT>(500 + k), false, false);
  separator();
  add("Wertübernahme\\Einzelwert direkt übernehmen", 400);
  // Maps a menu id to the variable name to insert, because the menu shows a longer line than the
  // text that goes into the page.
  std::map<UINT, CString> names;
  if (CBaseData* owner = Owner()) {
    CStringArray lines, listed;
    owner->m_Parser.ListVariables(lines, listed);
    if (lines.GetSize() > 0)
      menu.AddEntry(Tr("Wertübernahme") + "\\----", 0, true, false);
    // Runs to the shorter of the two lists, as line k and name k belong together.
    for (int k = 0; k < lines.GetSize() && k < listed.GetSize(); ++k) {
      CString line = lines[k];
      // Only the first slash becomes a submenu level: A/B/C turns into A\B/C, a submenu A with the
      // entry B/C.
      const int slash = line.Find('/');
      if (slash >= 0)
        line.SetAt(slash, '\\');
      const UINT id = static_cast<UINT>(410 + k);
      menu.AddEntry(Tr("Wertübernahme") + "\\" + line, id, false, false);
      names[id] = listed[k];
    }
  }

  const UINT choice = menu.TrackMenu(x, y, this);
  RunContextCommand(choice, autoTexts, names);
  Invalidate();
}

// Carries out one choice from ShowContextMenu; 0, a menu closed without a choice, does nothing.
// Commands that also exist on a toolbar go through RunCommand, so both ways share one
// implementation.
void CPelagonSubDlg::RunContextCommand(UINT nChoice, const CStringArray& arrAutoTexts, const std::map<UINT, CString>& mapNames)
{
  if (!m_Edit.m_hWnd || nChoice == 0)
    return;
  // In the order of menu entries 304 to 308, where superscript stands before subscript; that is
  // why 11527 comes before 11526. The flags below must keep the same order. Choice 307 gives index
  // 3: button 11527 and m_bSuperscript.
  static const UINT kFormatButtons[5] = {11503, 11504, 11505, 11527, 11526};
  const int flags[5] = {m_bBold, m_bItalic, m_bUnderline, m_bSuperscript, m_bSubscript};
  switch (nChoice) {
  case 100: m_Edit.Copy(); break;
  case 101: m_Edit.Paste(); break;
  case 102: m_Edit.Cut(); break;
  case 103: SaveAsBuildingBlock(); break;
  case 104: m_Edit.ReplaceSelection(""); break;
  case 105:
    if (AfxMessageBox(Tr("Soll der gesamte Text wirklich gelöscht werden?"), MB_YESNO | MB_ICONQUESTION) == IDYES)
      m_Edit.ResetToTemplate();
    break;
  case 106: m_Edit.HideSelection(); break;
  case 107: RunCommand(40034); break;
  case 108: m_Edit.MarkSumRange(); break;
  case 300: RunCommand(11506); break;
  case 301: RunCommand(11507); break;
  case 302: RunCommand(11509); break;
  case 303: RunCommand(11528); break;
  case 304: case 305: case 306: case 307: case 308: {
    const int i = static_cast<int>(nChoice) - 304;
    // The button gets the opposite of the current state before the command runs, because
    // OnCheckFormat reads the new state from the button.
    SetToolbarCheck(m_wndToolBar1, kFormatButtons[i], !flags[i]);
    RunCommand(kFormatButtons[i]);
    break;
  }
  case 309: RunCommand(11542); break;
  case 310: ShowSymbolDialog(); break;
  case 311: RunCommand(11541); break;
  case 313: InsertMaterialValues(); break;
  case 330: case 331: case 332: ImportDocument(static_cast<int>(nChoice) - 330); break;
  case 340: InsertTakeOverProtocol(); break;
  case 341: InsertPageBreak(); break;
  case 400: InsertDirectValue(); break;
  default:
    if (nChoice >= 200 && nChoice <= 209)
      OnStyle(static_cast<int>(nChoice) - 200);
    else if (nChoice >= 210 && nChoice <= 222) {
      if (m_wndToolBar2.m_cbHeight.m_hWnd)
        m_wndToolBar2.m_cbHeight.SetCurSel(static_cast<int>(nChoice) - 210);
      // Setting the selection of a combo box from code sends no CBN_SELCHANGE, so the height has
      // to be applied here explicitly. Choice 212 is index 2.
      OnHeight(static_cast<int>(nChoice) - 210);
    } else if (nChoice >= 500 && nChoice < 500u + static_cast<UINT>(arrAutoTexts.GetSize())) {
      const CString text = GetAutoText(arrAutoTexts[static_cast<int>(nChoice) - 500]);
      InsertRtfOrText(text);
    } else if (auto it = mapNames.find(nChoice); it != mapNames.end())
      m_Edit.ReplaceSelection(it->second);
    break;
  }
}

void CPelagonSubDlg::InsertRtfOrText(const CString& strText)
{
  if (strText.IsEmpty())
    return;
  // The test is exact, including case: a text with a blank before the brace is inserted as plain
  // text, control words and all.
  if (strText.Left(5) == "{\\rtf") {
    RtfBufferList list;
    // The length includes the terminating zero.
    list.AddCopy(static_cast<LPCTSTR>(strText), strText.GetLength() + 1);
    m_Edit.StreamIn(list, TRUE);
  } else
    m_Edit.ReplaceSelection(strText);
}

// ---- Take-over protocol

void CPelagonSubDlg::BuildTakeOverProtocol(const CArray<ImpVal, const ImpVal&>& arrValues, int bHide, int bCommand,
                                           CArray<int, int>& arrWidths, CStringArray& arrTexts)
{
  arrWidths.RemoveAll();
  // The widths add up to 9071 twips, about 16 cm, the same total as in BuildMaterialTable, so both
  // tables come out equally wide.
  for (int w : {4422, 2268, 397, 1134, 850})
    arrWidths.Add(w);
  arrTexts.RemoveAll();
  for (int i = 0; i < arrValues.GetSize(); ++i) {
    const ImpVal& v = arrValues[i];
    // The path is shown with dashes, as a single backslash would start an RTF control word: A\B is
    // displayed as A - B.
    CString first = Replaced(v.varPath, "\\", " - ");
    if (bCommand) {
      CString command;
      command.Format("$C_LT(\"%s\",\"%s\")", static_cast<LPCTSTR>(v.varPath), static_cast<LPCTSTR>(v.varName));
      // The command needs the real path, so its backslashes are doubled for RTF: A\B is written as
      // A\\B and reads as A\B in the text.
      command = Replaced(command, "\\", "\\\\");
      // With bHide the command stays plain, because InsertTakeOverProtocol encloses the whole
      // table in comment marks. Otherwise \v and \v0 hide just the command and leave the path
      // visible.
      first += bHide ? command : "\\v " + command + "\\v0 ";
    }
    CString name, unit;
    // Colour 2 is switched on in this cell and back to 0 only at the end of the unit cell, so the
    // two cells belong together and their order matters.
    name.Format("\\cf%ld %s", 2L, static_cast<LPCTSTR>(v.varName));
    unit.Format("\\qr [%s]\\cf0 ", static_cast<LPCTSTR>(v.unit));
    arrTexts.Add(first);
    arrTexts.Add(name);
    arrTexts.Add("==");
    arrTexts.Add("\\qr #.##");
    arrTexts.Add(unit);
  }
}

void CPelagonSubDlg::InsertTakeOverProtocol()
{
  CBaseData* owner = Owner();
  CArray<ImpVal, const ImpVal&> values;
  if (owner)
    owner->m_VarDef.GetImportedValues(values);
  // Without an owner the list stays empty, so this message covers that case too.
  if (values.GetSize() == 0) {
    AfxMessageBox(Tr("Es sind keine Lastübernahmen in der aktuellen Position vorhanden!"));
    return;
  }
  const int hide = GetRegSettings().GetIntValue("Pelagon", "ltHide", 0);
  const int command = GetRegSettings().GetIntValue("Pelagon", "ltCmd", 0);
  CArray<int, int> widths;
  CStringArray texts;
  BuildTakeOverProtocol(values, hide, command, widths, texts);
  // The opening mark, the table and the closing mark are inserted one after the other, so the
  // marks enclose the table only in this order.
  if (hide)
    m_Edit.ReplaceSelection("/*");
  // The five columns must match the five texts BuildTakeOverProtocol adds per value.
  m_Edit.InsertTable(static_cast<int>(values.GetSize()), 5, widths, texts);
  if (hide)
    m_Edit.ReplaceSelection("*/");
}

// ---- Building blocks

void CPelagonSubDlg::SaveAsBuildingBlock()
{
  // The selection is remembered here because it is needed again after the file dialog and the
  // exchange below.
  long start = 0, end = 0;
  if (!m_Edit.m_hWnd || !m_Edit.GetSelection(start, end)) {
    AfxMessageBox(Tr("Bitte zunächst den gewünschten Bereich markieren!"));
    return;
  }
  const CString folder = GetWorkingDir();
  CFileDialog dlg(FALSE, "vkx", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, Tr("Velk-STATIK Positionen|*.vkx||"), this);
  const bool chosen = dlg.DoModal() == IDOK;
  // A file dialog can change the current directory. It is put back before the result is looked at,
  // so cancelling restores it as well.
  RestoreCurrentDirectory(folder);
  if (!chosen)
    return;
  const CString target = dlg.GetPathName();
  ExchangeDocument(1);
  // Selects the range again after the exchange, since StreamOut with TRUE writes the selection.
  m_Edit.SetSel(start, end);
  RtfBufferList block;
  m_Edit.StreamOut(block, TRUE);
  // The block is stored below from one pointer and one size, so text spread over several buffers,
  // or no text, ends the command without a file.
  if (block.GetSize() != 1)
    return;
  const CString templ = GetCommonDataDir() + "/Vorlagen/Velk-Pelagon Vorbelegung.vkx";
  const int doc = TRELM_OpenDoc(templ);
  if (!doc)
    return;
  // A handle of 0 means not found. The search for the inner element is skipped then, and nothing
  // is saved, but the document is still closed.
  const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
  const int pelagon = input ? TRELM_FindFirstChild(input, "Pelagon") : 0;
  // The template is only read: the block goes into a copy saved under the chosen name.
  if (pelagon) {
    TRELM_SetBinData(pelagon, "rtfData", block.GetSizeAt(0), block.GetAt(0), 1);
    TRELM_SaveDocAs(doc, target);
  }
  TRELM_CloseDoc(doc);
}

// ---- Single values

void CPelagonSubDlg::InsertDirectValue()
{
  CBaseData* owner = Owner();
  if (!owner || !m_Edit.m_hWnd)
    return;
  CDlgSimpleImportVal dlg(this);
  if (dlg.DoModal() != IDOK)
    return;
  // The page receives the variable's name, not its value; the position then gets the import
  // itself. Cancelling the dialog changes neither.
  m_Edit.ReplaceSelection(dlg.m_ImpVal.varName);
  dlg.ApplyToPosition(owner);
}

// ---- Autotext

int CPelagonSubDlg::OpenAutoText()
{
  // The document is opened once and its handle kept for later calls. While there is no handle, the
  // next call tries again, so a catalogue added later is found without restarting.
  if (!m_hAutoTextDoc) {
    CString root = GetInstallRootDir();
    if (root.Right(1) != "/")
      root += "/";
    const CString path = root + "Vorlagen/autoText.dat";
    // Without a catalogue there are no entries (and nothing to report).
    if (std::ifstream(static_cast<LPCTSTR>(path)).good())
      m_hAutoTextDoc = TRELM_OpenDoc(path);
  }
  return m_hAutoTextDoc;
}

// Appends one menu path per item and leaves the array unchanged if there is no catalogue.
// GetAutoText takes these paths apart again, so the format here and the parsing there must be
// changed together.
void CPelagonSubDlg::ListAutoTextEntries(CStringArray& arrPaths)
{
  const int doc = OpenAutoText();
  if (!doc)
    return;
  const int root = TRELM_GetRootElement(doc);
  for (int cat = TRELM_FindFirstChild(root, "cat"); cat; cat = TRELM_FindNextChild(cat, "cat"))
    for (int item = TRELM_FindFirstChild(cat, "item"); item; item = TRELM_FindNextChild(item, "item")) {
      CString path;
      path.Format("Einfügen \\AutoText\\%s\\%s", TRELM_GetString(cat, "sCat"), TRELM_GetString(item, "title"));
      arrPaths.Add(path);
    }
}

// Finds the text by the last two parts of the path. From Einfügen \AutoText\Briefe\Gruss it takes
// the title Gruss and the category Briefe. A category or title must therefore not contain a
// backslash itself. An empty string means not found.
CString CPelagonSubDlg::GetAutoText(const CString& strPath)
{
  const int doc = OpenAutoText();
  const int last = strPath.ReverseFind('\\');
  if (!doc || last <= 0)
    return CString();
  const CString title = strPath.Mid(last + 1);
  const CString head = strPath.Left(last);
  // If no further backslash is left, ReverseFind gives -1 and Mid starts at 0, so the whole rest
  // is the category.
  const CString category = head.Mid(head.ReverseFind('\\') + 1);
  // The search goes by the attribute alone, so the element name is checked afterwards.
  const int cat = TRELM_FindFirstChildWithAttr(TRELM_GetRootElement(doc), "sCat", category);
  if (!cat || CString(TRELM_GetElementName(cat)) != "cat")
    return CString();
  // With equal titles in one category the first item wins.
  for (int item = TRELM_FindFirstChild(cat, "item"); item; item = TRELM_FindNextChild(item, "item"))
    if (CString(TRELM_GetString(item, "title")) == title)
      return CString(TRELM_GetString(item, "text"));
  return CString();
}

BOOL CPelagonSubDlg::WriteTextFile(LPCTSTR pszPath, const CString& strText)
{
  if (!pszPath || !*pszPath)
    return FALSE;
  // Opening this way empties an existing file, so its former content is replaced.
  std::ofstream out(pszPath);
  if (!out)
    return FALSE;
  out << static_cast<LPCTSTR>(strText);
  return out.good() ? TRUE : FALSE;
}

// ---- Documents and material values

void CPelagonSubDlg::ImportDocument(int nKind)
{
  if (!m_Edit.m_hWnd)
    return;
  // Kind 1 starts in the user templates, kind 2 in the libraries and any other value in the
  // working directory.
  CString start;
  if (nKind == 1)
    start = GetCommonDataDir() + "/Vorlagen/Anwendervorlagen";
  else if (nKind == 2)
    start = GetCommonDataDir() + "/Vorlagen/Velk-Pelagon Bibliotheken";
  else
    start = GetWorkingDir();
  const CString folder = GetWorkingDir();
  CPelagonDlgImportDoc dlg(this, Tr("Velk-STATIK Positionen|*.vkx||"));
  // The dialog structure keeps only a pointer into this string, so start must stay alive and
  // unchanged until DoModal returns.
  dlg.m_ofn.lpstrInitialDir = start;
  const bool chosen = dlg.DoModal() == IDOK;
  // Only a text the dialog put on the clipboard in this run is pasted, never what the clipboard
  // held before (a file without an editor page copies nothing).
  if (chosen && dlg.HasCopiedText())
    m_Edit.Paste();
  // Runs after a cancelled dialog too, as browsing alone can change the current directory.
  RestoreCurrentDirectory(folder);
}

// Works in two passes, because the layout depends on the number of active items: three give a
// title row and three item rows, so nRows is 4 with 20 texts; one gives a single row with 5 texts.
// With none the widths are still filled, but nRows is 0 and there are no texts.
void CPelagonSubDlg::BuildMaterialTable(const CString& strTitle, const CPelagonMatGrid::CImportItemArray& arrItems,
                                        int& nRows, CArray<int, int>& arrWidths, CStringArray& arrTexts)
{
  arrWidths.RemoveAll();
  for (int w : {4535, 1701, 397, 1134, 1304})
    arrWidths.Add(w);
  arrTexts.RemoveAll();
  int active = 0;
  for (int i = 0; i < arrItems.GetSize(); ++i)
    active += arrItems[i].active ? 1 : 0;
  nRows = 0;
  if (active == 0)
    return;
  if (active >= 2) {
    CString head;
    head.Format("\\b %s\\b0", static_cast<LPCTSTR>(strTitle));
    arrTexts.Add(head);
    // Fills the title row up to five cells, so that the texts of the following rows do not slip
    // into it.
    for (int c = 1; c < 5; ++c)
      arrTexts.Add("");
  }
  for (int i = 0; i < arrItems.GetSize(); ++i) {
    const CPelagonMatGrid::CImportItem& item = arrItems[i];
    if (!item.active)
      continue;
    CString first = item.name, variable, value, unit;
    // A single item has no title row, so the title moves into its first cell: title Beton and name
    // Dichte become Beton - Dichte.
    if (active == 1)
      first.Format("%s - %s", static_cast<LPCTSTR>(strTitle), static_cast<LPCTSTR>(item.name));
    // As in the take-over protocol, the colour starts here and ends in the unit cell.
    variable.Format("\\cf%ld %s", 2L, static_cast<LPCTSTR>(item.variable));
    value.Format("\\qr %s", static_cast<LPCTSTR>(item.value));
    unit.Format("\\qr [%s]\\cf0 ", static_cast<LPCTSTR>(item.unit));
    arrTexts.Add(first);
    arrTexts.Add(variable);
    arrTexts.Add("=");
    arrTexts.Add(value);
    arrTexts.Add(unit);
  }
  nRows = active == 1 ? 1 : active + 1;
}

void CPelagonSubDlg::InsertMaterialValues()
{
  if (!m_pData || !m_Edit.m_hWnd)
    return;
  CPelagonMatDlg dlg(m_pData, this);
  if (dlg.DoModal() != IDOK)
    return;
  int rows = 0;
  CArray<int, int> widths;
  CStringArray texts;
  BuildMaterialTable(dlg.m_strTitle, dlg.GetItems(), rows, widths, texts);
  // OK with no active item gives 0 rows, and the page stays as it is.
  if (rows > 0)
    m_Edit.InsertTable(rows, 5, widths, texts);
}
