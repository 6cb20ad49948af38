// The evaluation of the editor's formulas: SUMME and the "@" functions, the value of each
// formula in the variable table, its result written in the decimals of its field, its error
// mark, and the new formula texts spliced into the page.
#include "CPelagonRichEditCtrl.h"

#include "CDouble.h"
#include "COstrelParser.h"
#include "CPelagonSubData.h"
#include "CRegSettings.h"
#include "formula_text.h"

#include <sarnik.h>
#include <vospa.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_Pelagon", "RichEditCtrl", pszText); }

// Results with more decimals than a double carries are not asked for.
constexpr int kMaxDecimals = 15;
// A script's text result shows as the formula's label, an error as its mark, up to this many
// characters each: a page holds at most the labels and marks of its formulas, whatever the
// script hands out.
constexpr int kMostShownChars = 1000;

CString Fixed(double v, int decimals)
{
  CString s;
  s.Format("%.*lf", std::clamp(decimals, 0, kMaxDecimals), v);
  return s;
}

CString Shortest(double v)
{
  CString s;
  s.Format("%lg", v);
  return s;
}

// The value of a text in the table, as a number input reads it; its warnings stay in the table.
double ValueOf(const CString& strText, COstrelParser* pTable)
{
  CDouble d;
  d.m_pParser = pTable;
  d.SetText(strText);
  return d.GetValue();
}

double ResultNumber(const CString& strResult)
{
  double v = 0;
  return ReadNumber(strResult.str(), v, false) ? v : 0.0;
}

bool IsScriptName(const std::string& name)
{
  if (name.empty() || !((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')))
    return false;
  for (char c : name)
    if (!IsFormulaChar(c, CharClassName))
      return false;
  return true;
}

std::string Trim(const std::string& s)
{
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos)
    return std::string();
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Replaces the last "[…]" of the record's text by the label, or appends it; a value place behind
// the label moves with the text.
void PlaceLabel(CFormula& f, const CString& strLabel)
{
  std::string t = f.text.str();
  const std::size_t open = t.rfind('[');
  if (open == std::string::npos) {
    t += strLabel.str();
  } else {
    const std::size_t close = t.find(']', open);
    const std::size_t removed = close == std::string::npos ? t.size() - open : close - open + 1;
    if (f.valuePos >= 0 && static_cast<std::size_t>(f.valuePos) >= open) {
      if (static_cast<std::size_t>(f.valuePos) < open + removed)
        f.valuePos = -1;  // the value stood inside the replaced part
      else
        f.valuePos += static_cast<int>(strLabel.GetLength()) - static_cast<int>(removed);
    }
    t.erase(open, removed);
    t.insert(open, strLabel.str());
  }
  f.text = t.c_str();
}

// SUMME(n): the results of the n records before; SUMME: the results of the marked range that
// ends at or before this record.
void ReplaceSums(CFormulaList& list, int i, std::string& e)
{
  for (const char* spelling : {"SUMME", "Summe", "summe"}) {
    const std::size_t at = e.find(spelling);
    if (at == std::string::npos)
      continue;
    std::size_t p = at + 5;
    long n = 0;
    std::size_t numberEnd = p;
    if (p < e.size() && e[p] == '(') {
      const char* begin = e.c_str() + p + 1;
      char* end = nullptr;
      const long v = std::strtol(begin, &end, 10);
      if (end != begin) {
        n = v;
        numberEnd = static_cast<std::size_t>(end - e.c_str());
      }
    }
    double sum = 0;
    if (n != 0) {
      const long first = std::max(0L, static_cast<long>(i) - n);
      for (long k = first; k < i && k < static_cast<long>(list.size()); ++k)
        sum += ResultNumber(list[k].resultText);
    } else {
      int k = std::min(i, static_cast<int>(list.size()) - 1);
      while (k >= 0 && !list[k].inSumRange)
        --k;
      for (int j = k; j >= 0 && list[j].inSumRange; --j)
        sum += ResultNumber(list[j].resultText);
    }
    CString text;
    text.Format("%lf", sum);
    std::size_t length = 5;
    if (n != 0) {
      // Through the closing parenthesis; without one, the spelling and its number.
      const std::size_t close = e.find(')', numberEnd);
      length = (close == std::string::npos ? numberEnd : close + 1) - at;
    }
    e.replace(at, length, text.str());
  }
}

}  // namespace

void CPelagonRichEditCtrl::EvaluateFunction(CFormulaList& list, int nIndex, int hSession, COstrelParser* pTable)
{
  CFormula& f = list.at(nIndex);
  std::string e = f.expression.str();
  ReplaceSums(list, nIndex, e);

  for (std::size_t at; (at = e.find('@')) != std::string::npos;) {
    const std::size_t open = e.find('(', at);
    std::string name;
    std::vector<std::string> args;
    std::size_t callEnd = e.size();
    if (open == std::string::npos) {
      name = e.substr(at + 1);
    } else {
      name = e.substr(at + 1, open - at - 1);
      int depth = 1;
      std::size_t from = open + 1, k = from;
      for (; k < e.size(); ++k) {
        if (e[k] == '(') {
          ++depth;
        } else if (e[k] == ')') {
          if (--depth == 0)
            break;
        } else if (e[k] == ';' && depth == 1) {
          args.push_back(e.substr(from, k - from));
          from = k + 1;
        }
      }
      args.push_back(e.substr(from, k - from));
      callEnd = k < e.size() ? k + 1 : e.size();
      if (args.size() == 1 && Trim(args[0]).empty())
        args.clear();
    }

    // Each argument is a value of the table; a warning of it is the formula's.
    std::vector<double> values;
    std::vector<CString> texts;
    for (const std::string& a : args) {
      const double v = ValueOf(a.c_str(), pTable);
      if (f.warning.m_strText.IsEmpty() && pTable && pTable->m_Warnings.GetSize() > 0)
        f.warning = pTable->m_Warnings[0];
      values.push_back(v);
      texts.push_back(Shortest(v));
    }

    CString lower = Trim(name).c_str();
    lower.MakeLower();
    CString result, label;
    const int decimals = std::clamp(f.decimals, 0, kMaxDecimals);
    if (lower == "checkmax" || lower == "checkmin") {
      if (values.empty()) {
        result = "0";
      } else {
        const bool max = lower == "checkmax";
        result = texts[0];
        const double x = values[0];
        const double limit = values.size() > 1 ? values[1] : 1.0;
        const double tol = 0.5 * std::pow(10.0, -decimals);
        const bool met = max ? limit + tol > x : limit - tol < x;
        const CString pattern = met ? CString(max ? "[<%.*lf]" : "[>%.*lf]")
                                    : Tr(max ? "[<%.*lf Nicht erfüllt!]" : "[>%.*lf Nicht erfüllt!]");
        label.Format(pattern, decimals, limit);
      }
    } else if (lower == "druckeas" || lower == "druckeasb") {
      const bool perMetre = lower == "druckeasb";
      if (values.size() < (perMetre ? 3u : 2u)) {
        result = "0";
      } else {
        const long n = static_cast<long>(values[0] + 0.5);
        const double d = values[1] / 10.0;  // cm
        // The diameter in mm, cut to whole millimetres (the tolerance keeps 1.4 · 10 at 14).
        const long dmm = static_cast<long>(std::floor(d * 10.0 + 1e-6));
        const double area = (d * 0.5) * (d * 0.5) * 3.1415927 * n;  // cm²
        const bool fonts = f.arialFont >= 0 && f.symbolFont >= 0;
        // The diameter sign is the character 198 of the Symbol font, written as its RTF escape.
        auto withSign = [](CString pattern) {
          pattern.Replace("%c", "\\'c6");
          return pattern;
        };
        if (!perMetre) {
          result = Shortest(area);
          if (fonts)
            label.Format(withSign(Tr("[gewählt: %ld \\f%ld %c\\f%ld  %ld]")), n, static_cast<long>(f.symbolFont),
                         static_cast<long>(f.arialFont), dmm);
          else
            label.Format(Tr("[gewählt: %ld $SYMBOL_D$ %ld]"), n, dmm);
        } else {
          const double s = values[2];  // cm
          result = s != 0.0 ? Shortest(area * 100.0 / s) : CString("0");
          if (s == 0.0 && f.warning.m_strText.IsEmpty())
            f.warning = COstrelParser::CParserWarning(0, "Division durch Null");
          if (fonts)
            label.Format(withSign(Tr("[%ld-schnittig, \\f%ld %c\\f%ld  %ld alle %.1lf cm]")), n,
                         static_cast<long>(f.symbolFont), static_cast<long>(f.arialFont), dmm, s);
          else
            label.Format(Tr("[%ld-schnittig, $SYMBOL_D$ %ld alle %.1lf cm]"), n, dmm, s);
        }
      }
    } else if (lower == "max" || lower == "min") {
      if (!values.empty()) {
        double m = lower == "max" ? -1e10 : 1e10;
        for (double v : values)
          m = lower == "max" ? std::max(m, v) : std::min(m, v);
        result = Shortest(m);
      }
    } else if (!IsScriptName(Trim(name))) {
      // Only a function name reaches the script engine, never an expression of the page.
      result = "0";
      if (f.warning.m_strText.IsEmpty())
        f.warning = COstrelParser::CParserWarning(0, CString("Syntaxfehler: ungültiger Funktionsname '") +
                                                         Trim(name).c_str() + "'");
    } else {
      CString call = Trim(name).c_str();
      for (std::size_t k = 0; k < texts.size(); ++k)
        call += (k == 0 ? "( " : ", ") + texts[k];
      if (!texts.empty())
        call += ")";
      // a function that changes nothing in the script runs once for all the evaluations of the
      // page that change nothing in between (a calculation evaluates it up to five times)
      result.Format("%lf", VOSPA_ExecuteRemembered(hSession, call));
      const char* error = VOSPA_GetLastError(hSession, nullptr, nullptr);
      if (error && *error)
        f.warning = COstrelParser::CParserWarning(0, CutText(error, kMostShownChars));
      const char* text = VOSPA_GetStrResult(hSession);
      const CString shown = text ? CutText(text, kMostShownChars) : CString();
      if (!shown.IsEmpty())
        label = "[" + RtfEscaped(shown) + "]";
    }
    // the page declares code page 1252: a label is stored in its escapes, as the printout writes
    if (!label.IsEmpty())
      PlaceLabel(f, RtfAnsiEscaped(label));
    e.replace(at, callEnd - at, result.str());
  }
  f.expression = e.c_str();
}

int CPelagonRichEditCtrl::EvaluateFormulas(CFormulaList& list, int nIndex, int hSession, COstrelParser* pTable)
{
  CFormula& f = list.at(nIndex);
  f.warning = COstrelParser::CParserWarning();
  EvaluateFunction(list, nIndex, hSession, pTable);
  if (f.kind < CFormula::KindDefinition || f.kind > CFormula::KindNamedResult || !pTable)
    return 1;

  CDouble value;
  value.m_pParser = pTable;
  value.SetText(f.expression);
  double v = value.GetValue();
  if (f.kind == CFormula::KindDefinition) {
    pTable->SetVariable(f.name, f.name, f.unit, v);
    v = value.GetValue();
    f.resultText = Fixed(v, f.decimals);
  } else {
    f.resultText = Fixed(v, f.decimals);
    if (f.kind == CFormula::KindNamedResult) {
      v = value.GetValue();
      pTable->SetVariable(f.name, f.name, f.unit, v);
    }
  }

  std::string t = f.text.str();
  if (f.valuePos >= 0 && f.valueLen >= 0 && static_cast<std::size_t>(f.valuePos + f.valueLen) <= t.size())
    t.replace(f.valuePos, f.valueLen, "$$RESULT$$");
  // The marks of an earlier evaluation go (one of an older page may stand before the colour
  // word).
  if (t.rfind("\\ulwave ", 0) == 0)
    t.erase(0, 8);
  if (t.size() >= 8 && t.compare(t.size() - 8, 8, "\\ulnone ") == 0)
    t.erase(t.size() - 8);
  CString marked = t.c_str();
  marked.Replace("\\ulwave \\", "\\");
  marked.Replace("\\ulwave", "");
  marked.Replace("\\ulnone \\", "\\");
  marked.Replace("\\ulnone ", "");
  marked.Replace("\\ulnone", "");
  t = marked.str();
  const std::size_t open = t.find("[(");
  const std::size_t close = open == std::string::npos ? std::string::npos : t.find(")]", open);
  if (close != std::string::npos)
    t.erase(open, close + 2 - open);

  if (!f.warning.m_strText.IsEmpty() || pTable->m_Warnings.GetSize() > 0) {
    if (f.warning.m_strText.IsEmpty())
      f.warning = pTable->m_Warnings[0];
    CRegSettings& settings = GetRegSettings();
    const int code = f.warning.m_nKind;
    const bool show = settings.GetIntValue("Pelagon", "bGenErrors", 1) &&
                      (code != 1 || settings.GetIntValue("Pelagon", "bVariableOverwritten", 1)) &&
                      (code != 32 || settings.GetIntValue("Pelagon", "bUnknownVar", 1));
    if (show) {
      // The mark stands inside the record, behind its colour word, where the next evaluation
      // finds and replaces it; before the colour word it would lie outside the record and pile
      // up with every run.
      std::size_t at = 0;
      if (t.rfind("\\cf", 0) == 0) {
        at = 3;
        while (at < t.size() && t[at] >= '0' && t[at] <= '9')
          ++at;
      }
      if (t.find("\\ulwave") == std::string::npos)
        t.insert(at, at < t.size() && (t[at] == '\\' || (at > 0 && t[at] == ' ')) ? "\\ulwave" : "\\ulwave ");
      t += "\\ulnone ";
      f.resultText += "[(" + RtfEscaped(CutText(f.warning.m_strText, kMostShownChars)) + ")]";
    }
  }
  // the message of a mark likewise
  f.resultText = RtfAnsiEscaped(f.resultText);
  for (std::size_t at = t.find("$$RESULT$$"); at != std::string::npos; at = t.find("$$RESULT$$", at)) {
    t.replace(at, 10, f.resultText.str());
    at += f.resultText.GetLength();
  }
  f.text = t.c_str();
  return 1;
}

namespace {

// Error marks that earlier versions wrote before a formula's colour word, outside its record:
// no evaluation would replace them, and the underline would run on past the fixed formula. Such
// a version added one at every calculation: all of them go, in one pass over the page.
void DropMarksBeforeFormulas(RtfBufferList& pages, unsigned long crFormula)
{
  std::vector<unsigned long> colours;
  GetColorTable(pages, colours);
  int colour = 1;
  for (std::size_t i = 0; i < colours.size(); ++i)
    if (colours[i] == crFormula)
      colour = static_cast<int>(i);
  static const std::string kMark = "\\ulwave";
  const std::string word = "\\cf" + std::to_string(colour);
  const std::string text = PageText(pages);
  std::string out;
  bool changed = false;
  std::size_t from = 0;
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const std::size_t after = at + word.size();
    if (IsEscapedAt(text, at) || (after < text.size() && text[after] >= '0' && text[after] <= '9'))
      continue;
    // the marks that stand directly before the colour word
    std::size_t begin = at;
    while (begin >= from + kMark.size() && text.compare(begin - kMark.size(), kMark.size(), kMark) == 0 &&
           !IsEscapedAt(text, begin - kMark.size()))
      begin -= kMark.size();
    if (begin == at)
      continue;
    if (!changed)
      out.reserve(text.size());
    out.append(text, from, begin - from);
    from = at;
    changed = true;
  }
  if (!changed)
    return;
  out.append(text, from, std::string::npos);
  SetPageText(pages, out);
}

// The library loads at run time: the initial-exec model keeps the counter out of a lazily
// allocated TLS block.
__attribute__((tls_model("initial-exec"))) thread_local int t_nBudgetDepth = 0;
std::atomic<long> g_nPageSteps{0};
}  // namespace

long CPageScriptBudget::PageSteps()
{
  const long steps = g_nPageSteps.load();
  return steps > 0 ? steps : kPageScriptSteps;
}

void CPageScriptBudget::SetPageSteps(long steps) { g_nPageSteps.store(steps > 0 ? steps : 0); }

CPageScriptBudget::CPageScriptBudget(int hSession) : m_hSession(hSession)
{
  if (t_nBudgetDepth++ == 0)
    VOSPA_SetStepBudget(m_hSession, PageSteps());
}

CPageScriptBudget::~CPageScriptBudget()
{
  if (--t_nBudgetDepth == 0)
    VOSPA_SetStepBudget(m_hSession, 0);
}

int CPelagonRichEditCtrl::EvaluatePageFormulas(RtfBufferList& pages, unsigned long crFormula, CFormulaList& list,
                                               int hSession, COstrelParser* pParent, COstrelParser* pTable)
{
  list.clear();
  // a page beyond the limits of its tables (with the fonts the printout adds) or its formula
  // count is left as it is; the formulas are counted while they are read, up to one beyond the
  // limit
  if (!PageLimitMessage(pages).IsEmpty())
    return 0;
  RtfBufferList prepared;
  prepared.Assign(pages);
  AddPrintoutFonts(prepared);
  DropMarksBeforeFormulas(prepared, crFormula);
  ParseFormulas(prepared, list, crFormula, kMostPageFormulas + 1);
  if (static_cast<int>(list.size()) > kMostPageFormulas)
    return 0;
  pages.Assign(prepared);
  const CPageScriptBudget budget(hSession);
  std::unique_ptr<COstrelParser> own;
  if (!pTable) {
    own = std::make_unique<COstrelParser>();
    pTable = own.get();
  }
  if (pParent)
    pTable->SetParent(pParent);
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    ClassifyFormula(list[i]);
    EvaluateFormulas(list, i, hSession, pTable);
  }
  ApplyFormulaTexts(pages, list);
  return 1;
}

void ApplyFormulaTexts(RtfBufferList& pages, const CFormulaList& list)
{
  // The page is built once, front to back (the records stand in text order); a record whose
  // place does not lie in the text before the next record's is left out.
  const std::string text = PageText(pages);
  std::vector<const CFormula*> kept;
  std::size_t limit = text.size();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->start < 0 || it->end < it->start || static_cast<std::size_t>(it->end) > limit)
      continue;
    kept.push_back(&*it);
    limit = static_cast<std::size_t>(it->start);
  }
  std::string out;
  std::size_t from = 0;
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    out.append(text, from, static_cast<std::size_t>((*it)->start) - from);
    out += (*it)->text.str();
    from = static_cast<std::size_t>((*it)->end);
  }
  out.append(text, from, std::string::npos);
  SetPageText(pages, out);
}
