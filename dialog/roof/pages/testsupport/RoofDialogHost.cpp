/*
 * Drives the roof dialog as its host program and its user would, then makes the outcome comparable
 * as text. Calls go to interfaceFunc as small TRELM documents, with window pointers sent as
 * integers, while the click and key helpers act on the created controls. RoofDialogHost::Open has
 * to succeed first, because it sets the dialog and the document that the later steps work on. From
 * there the dialog's data can be listed as attribute lines and compared, or saved and calculated
 * in a child process. The report is read from the same working folder, so it belongs after the
 * calculation.
 */
#include "RoofDialogHost.h"

#include "COstrelGridCtrl.h"
#include "CPlavox2D.h"
#include "PlavoxEvents.h"
#include "grid_test_support.h"
#include "host_entry.h"

#include <trelm.h>
#include <winuser_layer.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>

namespace fs = std::filesystem;

namespace roofdlg {

// Pointers travel as 64-bit integers in a parameter's value; Open and OpenPreview apply the
// reverse casts to the returned number.
long long AddressOf(const void* p) { return static_cast<long long>(reinterpret_cast<std::intptr_t>(p)); }

// The caller owns the returned document and has to close it, as SendCall does. Each entry of order
// must be a valid index into params; an empty order means the natural sequence. Order {1, 0}
// writes the element with num=1 first and then num=0, each with its own type and value, so num
// identifies a parameter and its position does not.
int MakeCall(const char* pszAction, int nWarn, const std::vector<CallParam>& params, const std::vector<int>& order,
             bool bWithCount)
{
  const int doc = TRELM_CreateDoc("dummy");
  const int root = TRELM_GetRootElement(doc);
  TRELM_SetString(root, "action", pszAction);
  if (nWarn)
    TRELM_SetInt(root, "NotImplementedWarning", nWarn);
  // The count comes from params and not from order, so an order that leaves entries out announces
  // more parameters than it writes.
  if (bWithCount)
    TRELM_SetInt(root, "numOfParams", static_cast<int>(params.size()));
  std::vector<int> o = order;
  if (o.empty())
    for (std::size_t i = 0; i < params.size(); ++i)
      o.push_back(static_cast<int>(i));
  for (int i : o) {
    const int p = TRELM_AddChildElement(root, "param");
    TRELM_SetInt(p, "num", i);
    TRELM_SetString(p, "type", params[static_cast<std::size_t>(i)].type.c_str());
    TRELM_SetInt64(p, "value", params[static_cast<std::size_t>(i)].value);
  }
  return doc;
}

long long SendCall(const char* pszAction, const std::vector<CallParam>& params, const std::vector<int>& order)
{
  const int doc = MakeCall(pszAction, 1, params, order);
  const long long r = interfaceFunc(doc);
  TRELM_CloseDoc(doc);
  return r;
}

// ---- User actions

void EditCell(COstrelGridCtrl& grid, int nRow, int nCol, const char* pszText)
{
  // The simulated text and key name no window, so the grid and the cell need the focus before they
  // are sent.
  grid.SetFocus();
  grid.SetFocusCell(nRow, nCol);
  AfxSimulateText(pszText);
  AfxSimulateKey(VK_RETURN);
}

bool ClickCell(COstrelGridCtrl& grid, int nRow, int nCol, bool bRight) { return gridtest::ClickCell(grid, nRow, nCol, bRight); }

bool ClickControl(CWnd& page, UINT nId)
{
  CWnd* control = page.GetDlgItem(static_cast<int>(nId));
  if (!control)
    return false;
  CRect rc;
  control->GetClientRect(&rc);
  return AfxSimulateClick(control, rc.CenterPoint()) != FALSE;
}

bool ChooseCombo(CWnd& page, UINT nId, int nIndex)
{
  CWnd* control = page.GetDlgItem(static_cast<int>(nId));
  return control && ChooseComboItem(control->m_hWnd, nIndex);
}

bool ChooseCellCombo(COstrelGridCtrl& grid, int nRow, int nCol, int nIndex)
{
  if (!ClickCell(grid, nRow, nCol))
    return false;
  // The editor is fetched after the click because the click is what brings it up; without one the
  // choice fails.
  CWnd* list = grid.GetInPlaceEditor();
  return list && ChooseComboItem(list->m_hWnd, nIndex);
}

bool ChooseMenu(COstrelGridCtrl& grid, int nRow, int nCol, const char* pszPath)
{
  // The choice has to be in place before the right click, since the menu comes up during that
  // click. The result tells whether a menu was shown; the click's own result is dropped.
  gridtest::MenuChoice choice(pszPath);
  ClickCell(grid, nRow, nCol, true);
  return choice.shown;
}

bool ClickSketchObject(CPlavox2D& control, long nCode)
{
  if (!control.m_hWnd)
    return false;
  CRect rc;
  control.GetClientRect(&rc);
  PlavoxPoint p;
  if (!PlavoxObjectPixel2D(control.Model(), nCode, p, rc.Width(), rc.Height()))
    return false;
  // Adding 0.5 before the cast rounds to the nearest pixel: 12.6 becomes 13 and 12.4 stays 12.
  return AfxSimulateClick(&control, CPoint(static_cast<int>(p.x + 0.5), static_cast<int>(p.y + 0.5))) != FALSE;
}

bool ChooseSketchMenu(CWnd& control, const char* pszPath)
{
  bool shown = false;
  const std::string path = pszPath ? pszPath : "";
  // The chooser refers to the local variable shown, so the previous one must be put back before
  // this function returns. A null path is searched as an empty one.
  PopupMenuChooser old = SetPopupMenuChooser([&shown, path](HMENU menu, HWND) {
    shown = true;
    return FindMenuCommand(menu, path.c_str());
  });
  CRect rc;
  control.GetClientRect(&rc);
  AfxSimulateClick(&control, rc.CenterPoint(), TRUE);
  SetPopupMenuChooser(old);
  return shown;
}

// ---- Report text

namespace {

// Encodes one code point up to 0xFFFF in one to three bytes. 0x20AC takes the last branch and
// gives E2 82 AC.
void AppendUtf8(std::string& out, unsigned cp)
{
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Bytes 0x80 to 0x9F of code page 1252 (the others are Latin-1).
unsigned Cp1252(unsigned b)
{
  // Indexed by byte minus 0x80, so byte 0x80 reads entry 0 and gives 0x20AC. Positions without a
  // character, such as 0x81, map to themselves.
  static const unsigned high[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                    0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                    0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
  return b >= 0x80 && b < 0xA0 ? high[b - 0x80] : b;
}

}  // namespace

// Scans the text once, keeping one skip flag per open group on a stack, with the flag of the
// current group on top. For example, {\b Dach\par} gives "Dach" and a line break: \b has no effect
// here and the space after it belongs to the control word.
std::string PlainRtf(const std::string& rtf)
{
  std::string out;
  // depth of a group whose text is dropped (pictures, font and colour tables), 0 for none
  std::vector<bool> skip{false};
  int skipUnicodeFallback = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{') {
      // A new group inherits the flag, so groups nested inside a dropped one stay dropped.
      skip.push_back(skip.back());
      continue;
    }
    if (c == '}') {
      // The bottom entry stays, so skip.back() remains valid even after a surplus closing brace.
      if (skip.size() > 1)
        skip.pop_back();
      continue;
    }
    // Raw line breaks are not text in RTF; breaks in the output come from control words such as
    // \par.
    if (c == '\r' || c == '\n')
      continue;
    if (c != '\\') {
      if (skipUnicodeFallback > 0) {
        --skipUnicodeFallback;
        continue;
      }
      if (!skip.back())
        out += c;
      continue;
    }
    if (i + 1 >= rtf.size())
      break;
    const char n = rtf[i + 1];
    if (n == '\'' && i + 3 < rtf.size()) {
      // Two hex digits must follow, as stoul throws if it finds none. \'e4 gives 0xE4; adding 3
      // here and 1 in the loop header passes all four characters.
      const unsigned b = static_cast<unsigned>(std::stoul(rtf.substr(i + 2, 2), nullptr, 16));
      if (!skip.back())
        AppendUtf8(out, Cp1252(b));
      i += 3;
      continue;
    }
    if (!std::isalpha(static_cast<unsigned char>(n))) {
      // \* marks a destination that readers may ignore, so the rest of its group is dropped.
      // Escaped backslashes and braces are kept as text.
      if (n == '*')
        skip.back() = true;
      else if (!skip.back() && (n == '\\' || n == '{' || n == '}'))
        out += n;
      else if (!skip.back() && n == '~')
        out += ' ';
      ++i;
      continue;
    }
    // Splits a control word into letters, an optional signed number and one delimiting space.
    // \fs24 followed by a space gives the word "fs" and the number "24", and the space is
    // swallowed.
    std::size_t j = i + 1;
    while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
      ++j;
    const std::string word = rtf.substr(i + 1, j - i - 1);
    std::size_t k = j;
    if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k]))))
      ++k;
    while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
      ++k;
    const std::string number = rtf.substr(j, k - j);
    if (k < rtf.size() && rtf[k] == ' ')
      ++k;
    // The loop header adds 1, so scanning resumes exactly at k.
    i = k - 1;
    if (word == "pict" || word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" ||
        word == "header" || word == "footer") {
      // The flag lasts until the group closes. Header and footer leave it unchanged, so their text
      // stays in the result.
      skip.back() = word != "header" && word != "footer" ? true : skip.back();
      continue;
    }
    if (skip.back())
      continue;
    if (word == "u" && !number.empty()) {
      // RTF writes this number as a signed 16-bit value: -3913 becomes 61623 after adding 65536.
      int v = std::stoi(number);
      if (v < 0)
        v += 65536;
      AppendUtf8(out, static_cast<unsigned>(v));
      skipUnicodeFallback = 1;
    } else if (word == "cell") {
      out += " | ";
    } else if (word == "row" || word == "par" || word == "line") {
      // a row's last cell separator goes with the row
      if (out.size() >= 3 && out.compare(out.size() - 3, 3, " | ") == 0)
        out.erase(out.size() - 3);
      out += '\n';
    } else if (word == "tab") {
      out += '\t';
    }
  }
  return out;
}

// ---- The host

RoofDialogHost::RoofDialogHost(const char* pszExample) : m_strName(pszExample) {}

// The dialog goes before the host window it was created on, and the documents are closed last
// because the dialog was given the handle of m_hDoc.
RoofDialogHost::~RoofDialogHost()
{
  delete m_pDlg;
  if (m_host.m_hWnd)
    m_host.DestroyWindow();
  if (m_hDoc)
    TRELM_CloseDoc(m_hDoc);
  if (m_hSaved)
    TRELM_CloseDoc(m_hSaved);
}

// Stops at the first failing step; whatever was obtained until then stays in the members for the
// destructor to release.
bool RoofDialogHost::Open()
{
  std::error_code ec;
  // Working on a copy keeps saving and calculating away from the example itself.
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / m_strName, m_folder / m_strName, ec);
  if (ec)
    return false;
  m_hDoc = TRELM_OpenDoc((m_folder / m_strName).c_str());
  if (!m_hDoc || !m_host.Open())
    return false;
  m_pDlg = reinterpret_cast<CDachDlg*>(static_cast<std::intptr_t>(SendCall("CreateInputDlg", {{"CWnd*", AddressOf(&m_host)}})));
  if (!m_pDlg)
    return false;
  // the host shows the dialog it embeds
  m_pDlg->ShowWindow(SW_SHOW);
  return SendCall("SetData", {{"CWnd*", AddressOf(m_pDlg)}, {"int", m_hDoc}}) == 1;
}

CDachPreviewDlg* RoofDialogHost::OpenPreview()
{
  if (!m_pDlg)
    return nullptr;
  const long long preview =
      SendCall("CreatePreviewDlg", {{"CWnd*", AddressOf(&m_host)}, {"CWnd*", AddressOf(m_pDlg)}, {"BOOL", 0}});
  return reinterpret_cast<CDachPreviewDlg*>(static_cast<std::intptr_t>(preview));
}

// Needs a successful Open, as m_pDlg is used unchecked. The values must be set before
// UpdateAllTabs, which brings them into the pages.
void RoofDialogHost::PrepareConnectionDetailMode()
{
  CDachData& d = Data();
  d.m_Steu.eipu = false;
  d.m_Eipu.Nachweis = 1;
  d.m_Eipu.first.first_chk = d.m_Eipu.kehlbalken[0].chk = d.m_Eipu.kehlbalken[1].chk = 0;
  d.m_Eipu.fuss.fuss_chk = d.m_Eipu.zwischen.zwischen_chk = 0;
  // no notch anywhere: neither in the section nor at a point
  d.m_Quer.t.SetValue(0.0);
  d.m_Eipu.fuss.fuss_tv0.SetValue(0.0);
  d.m_Eipu.fuss.fuss_tv1.SetValue(0.0);
  d.m_Eipu.zwischen.zwischen_tv_l.SetValue(0.0);
  d.m_Eipu.zwischen.zwischen_tv_r.SetValue(0.0);
  d.m_Eipu.first.first_tvl.SetValue(0.0);
  d.m_Eipu.first.first_tvr.SetValue(0.0);
  // the pages show it, so that leaving the control-values tab keeps its mode
  m_pDlg->UpdateAllTabs(FALSE);
}

// Finds the tab by page id, not by position, and clicks its centre as a user would. Returns false
// if no tab carries that page.
bool RoofDialogHost::SelectTab(int nPageId)
{
  COstrelTabCtrl& tab = m_pDlg->m_TabCtrl;
  for (int i = 0; i < tab.GetItemCount(); ++i)
    if (tab.FindPageByTabIndex(i) == nPageId) {
      CRect rc;
      tab.GetItemRect(i, &rc);
      return AfxSimulateClick(&tab, rc.CenterPoint()) != FALSE;
    }
  return false;
}

// The caller owns the scope and must keep it for as long as the answers are needed; an ignored
// return value is destroyed at once.
std::unique_ptr<DialogAnswererScope> RoofDialogHost::Answer(AfxDialogAnswerer answerer)
{
  return std::make_unique<DialogAnswererScope>(std::move(answerer));
}

namespace {

// Adds one line per attribute, depth first; an element without attributes adds none of its own.
void ElementState(int hElement, const std::string& path, std::vector<std::string>& lines)
{
  for (int a = TRELM_GetFirstAttrHandle(hElement); a; a = TRELM_GetNextAttrHandle(a)) {
    const std::string name = TRELM_GetAttrNameByHandle(a);
    std::string value;
    switch (TRELM_GetAttrTypeByHandle(a)) {
      case TRELM_TYPE_INT: value = std::to_string(TRELM_GetIntByHandle(a)); break;
      case TRELM_TYPE_DOUBLE: {
        char text[40];
        // 17 significant digits tell any two different doubles apart, so even the smallest change
        // shows up in a comparison.
        std::snprintf(text, sizeof text, "%.17g", TRELM_GetDoubleByHandle(a));
        value = text;
        break;
      }
      // Binary data is represented by its length alone; different bytes of equal length give the
      // same line.
      case TRELM_TYPE_BINARY: value = "<" + std::to_string(TRELM_GetBinDataLengthByHandle(a)) + " bytes>"; break;
      default: value = TRELM_GetStringByHandle(a); break;
    }
    lines.push_back(path + "/" + name + "=" + value);
  }
  // Counts siblings per name to keep paths distinct: children a, b, a become a[0], b[0], a[1].
  std::map<std::string, int> seen;
  for (int c = TRELM_GetFirstChild(hElement); c; c = TRELM_GetNextChild(c)) {
    const std::string name = TRELM_GetElementName(c);
    ElementState(c, path + "/" + name + "[" + std::to_string(seen[name]++) + "]", lines);
  }
}

}  // namespace

std::vector<std::string> RoofDialogHost::DocumentState()
{
  // Without this call the lines would miss what was changed in the dialog since the document was
  // last filled.
  SendCall("GetData", {{"CWnd*", AddressOf(m_pDlg)}, {"int", m_hDoc}});
  std::vector<std::string> lines;
  const int root = TRELM_GetRootElement(m_hDoc);
  ElementState(root, TRELM_GetElementName(root), lines);
  return lines;
}

// Works on sorted copies because set_difference requires sorted ranges; the order of the inputs
// therefore has no influence. A value changed from 5 to 6 appears as two lines, "- path=5" and "+
// path=6", with all removals listed before the additions.
std::vector<std::string> RoofDialogHost::StateDifferences(const std::vector<std::string>& before,
                                                          const std::vector<std::string>& after)
{
  std::vector<std::string> a = before, b = after, out;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  std::vector<std::string> gone, added;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(gone));
  std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(added));
  for (const std::string& line : gone)
    out.push_back("- " + line);
  for (const std::string& line : added)
    out.push_back("+ " + line);
  return out;
}

// Returns the program's exit code, or -1 if saving fails or the child does not exit normally. 127
// also results when the child cannot change folder or start the program.
int RoofDialogHost::SaveAndCalculate()
{
  SendCall("GetData", {{"CWnd*", AddressOf(m_pDlg)}, {"int", m_hDoc}});
  if (!TRELM_SaveDoc(m_hDoc))
    return -1;
  const std::string cwd = m_folder.Path(), program = std::string(OSTREL_BUILD_ROOT) + "/bin/brevanix";
  const std::string err = cwd + "/.stderr";
  const pid_t pid = ::fork();
  if (pid == 0) {
    // _exit ends the child without running the exit handlers or flushing the stdio buffers it
    // inherited from the test process.
    if (::chdir(cwd.c_str()) != 0)
      ::_exit(127);
    // Standard output is discarded; standard error goes to a file that the parent reads into
    // m_strErrors after waiting.
    const int o = ::open("/dev/null", O_WRONLY);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(o, 1);
    ::dup2(e, 2);
    // Private settings, no developer mode and no translation.
    ::setenv("OSTREL_REGISTRY", (cwd + "/.registry.xml").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (cwd + "/.config").c_str(), 1);
    ::setenv("PLOVEN_SETTINGS", (cwd + "/.ploven.ini").c_str(), 1);
    ::unsetenv("OSTRELUSER");
    ::unsetenv("SARNIK_CATALOGUE");
    ::unsetenv("SARNIK_LANGUAGE");
    // The bare file name is enough because the child has already changed into the working folder.
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>("silentcalc"),
                    const_cast<char*>(m_strName.c_str()), nullptr};
    ::execv(program.c_str(), argv);
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  m_strErrors = m_folder.Read(".stderr");
  // A repeated run replaces the earlier result, so handles into the old m_hSaved must not be kept.
  // m_hDoc remains open beside it as the dialog's document.
  if (m_hSaved)
    TRELM_CloseDoc(m_hSaved);
  m_hSaved = TRELM_OpenDoc((m_folder / m_strName).c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string RoofDialogHost::ReportText() const
{
  std::string name = m_strName;
  // Replaces the last four characters, so the name needs a three-letter extension with its dot.
  // The result is then lower-cased: "Roof1.abc" leads to "roof1.rtf".
  name.replace(name.size() - 4, 4, ".rtf");
  for (char& c : name)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return PlainRtf(m_folder.Read(name));
}

}  // namespace roofdlg
