// The formula scanner of the editor: formula-coloured runs of a page cut into records, and the
// classification of a record's plain text.
#include "CPelagonRichEditCtrl.h"

#include "CPelagonSubData.h"
#include "RtfTableMap.h"
#include "formula_text.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::vector<std::size_t> Occurrences(const std::string& text, const char* marker)
{
  std::vector<std::size_t> at;
  for (std::size_t p = text.find(marker); p != std::string::npos; p = text.find(marker, p + 1))
    at.push_back(p);
  return at;
}

// The page's fonts: the numbers in its table, and those of Symbol and Arial (-1 without).
struct PageFonts
{
  std::set<int> numbers;
  int symbol = -1, arial = -1;
  int tableEnd = -1;
};

PageFonts ReadFonts(const RtfBufferList& pages)
{
  PageFonts f;
  CRtfFontTable table;
  int start = -1;
  table.Parse(pages, "\\fonttbl", start, f.tableEnd);
  for (int i = 0; i < table.GetCount(); ++i) {
    CString key = table.GetKey(i);
    key.MakeLower();
    key.Remove('_');
    // The number the text refers to; for the tables the editor writes it is the entry's place.
    const int number = table.GetNumber(i);
    f.numbers.insert(number);
    if (key == "symbol" && f.symbol < 0)
      f.symbol = number;
    if (key == "arial" && f.arial < 0)
      f.arial = number;
  }
  return f;
}

// Where the text enters (negative) and leaves (positive) the Symbol font, after a leading 0 and
// before the last position.
std::vector<int> SymbolSwitches(const std::string& text, const PageFonts& fonts)
{
  std::vector<int> sw{0};
  int current = 0;
  const std::size_t from = fonts.tableEnd > 0 ? static_cast<std::size_t>(fonts.tableEnd) : 0;
  for (std::size_t at = text.find("\\f", from); at != std::string::npos; at = text.find("\\f", at + 1)) {
    std::size_t d = at + 2;
    if (d >= text.size() || !IsDigit(text[d]) || IsEscapedAt(text, at))
      continue;
    int n = 0;
    for (; d < text.size() && IsDigit(text[d]) && n < 100000; ++d)
      n = n * 10 + (text[d] - '0');
    if (!fonts.numbers.count(n))
      continue;
    if (fonts.symbol >= 0 && n == fonts.symbol && current != fonts.symbol)
      sw.push_back(-static_cast<int>(d));
    else if (fonts.symbol >= 0 && current == fonts.symbol && n != fonts.symbol)
      sw.push_back(static_cast<int>(d));
    current = n;
  }
  sw.push_back(static_cast<int>(text.size()) - 1);
  return sw;
}

// The switches from the last one at or before g to the first one beyond j (the switches stand
// in text order).
std::vector<int> SwitchesOf(const std::vector<int>& sw, std::size_t g, std::size_t j)
{
  const auto beyond = [&sw](std::size_t p) {
    return static_cast<std::size_t>(std::upper_bound(sw.begin(), sw.end(), p, [](std::size_t x, int s) {
                                      return x < static_cast<std::size_t>(std::abs(s));
                                    }) - sw.begin());
  };
  const std::size_t atOrBefore = beyond(g);
  const std::size_t first = atOrBefore > 0 ? atOrBefore - 1 : 0;
  const std::size_t last = std::min(std::max(beyond(j), first), sw.size() - 1);
  return std::vector<int>(sw.begin() + static_cast<long>(first), sw.begin() + static_cast<long>(last) + 1);
}

// The first occurrence of what in [from, to), npos when none: a search that never reads beyond
// the run it is for.
std::size_t FindWithin(const std::string& text, const char* what, std::size_t from, std::size_t to)
{
  if (from >= to)
    return std::string::npos;
  const std::size_t at = std::string_view(text).substr(from, to - from).find(what);
  return at == std::string_view::npos ? std::string::npos : from + at;
}

}  // namespace

void CPelagonRichEditCtrl::ParseFormulas(const RtfBufferList& pages, CFormulaList& list, unsigned long crFormula,
                                         int nMost)
{
  InitFormulaCharTables();
  const std::string text = PageText(pages);

  std::vector<unsigned long> colours;
  GetColorTable(pages, colours);
  int colour = 1;
  for (std::size_t i = 0; i < colours.size(); ++i)
    if (colours[i] == crFormula)
      colour = static_cast<int>(i);

  const PageFonts fonts = ReadFonts(pages);
  const std::vector<int> switches = SymbolSwitches(text, fonts);

  std::vector<std::size_t> plus = Occurrences(text, "/*S+*/"), minus = Occurrences(text, "/*S-*/");
  if (plus.size() != minus.size())
    plus.clear(), minus.clear();

  const std::string cf = "\\cf" + std::to_string(colour);
  std::size_t pos = 0;
  const auto full = [&list, nMost] { return nMost >= 0 && static_cast<int>(list.size()) >= nMost; };
  for (std::size_t at; !full() && (at = text.find(cf, pos)) != std::string::npos;) {
    const std::size_t word = at + cf.size();
    if (IsEscapedAt(text, at) || (word < text.size() && IsDigit(text[word]))) {
      pos = at + 1;
      continue;
    }
    std::size_t h = text.find("\\cf", word);
    if (h == std::string::npos)
      h = text.size();
    std::size_t g = at;
    while (g < h && !full()) {
      std::size_t j = h, sep = 1;
      const std::size_t par = FindWithin(text, "\\par\r\n", g, h);
      const std::size_t row = par == std::string::npos ? FindWithin(text, "\\row", g, h) : std::string::npos;
      if (par != std::string::npos) {
        j = par;
        sep = 6;
      } else if (row != std::string::npos) {
        j = row;
        sep = 4;
      }
      CFormula f;
      f.text = text.substr(g, j - g).c_str();
      f.start = static_cast<int>(g);
      f.end = static_cast<int>(j);
      f.arialFont = fonts.arial;
      f.symbolFont = fonts.symbol;
      f.symbolSwitches = SwitchesOf(switches, g, j);
      RtfToPlainText(f.plainText, f.text, static_cast<int>(g), &f.symbolSwitches);
      if (!f.plainText.IsEmpty()) {
        const std::string piece = f.text.str();
        const std::size_t open = piece.rfind('['), close = piece.rfind(']');
        if (open != std::string::npos && close != std::string::npos && open < close)
          RtfToPlainText(f.unit, piece.substr(open + 1, close - open - 1).c_str(), 0, nullptr);
        // some range opens before g and closes after it: the starts and the ends stand in text
        // order, so the last range opened before g closes last among them
        const std::size_t opened =
            static_cast<std::size_t>(std::lower_bound(plus.begin(), plus.end(), g) - plus.begin());
        if (opened > 0 && minus[opened - 1] > g)
          f.inSumRange = 1;
        list.push_back(std::move(f));
      }
      g = j + sep;
    }
    pos = g;
  }
}

namespace {

// The value place of a result field: its first occurrence in the text at or after the last "=".
void SetValuePlace(CFormula& f, const CString& strResult)
{
  const int eq = f.text.ReverseFind('=');
  const int at = f.text.Find(strResult, eq >= 0 ? eq : 0);
  f.valuePos = at;
  f.valueLen = at >= 0 ? strResult.GetLength() : -1;
}

// "expression = result": kind 3.
bool ExpressionWithResult(CFormula& f, const CString& strLeft, const CString& strRight)
{
  CString l = strLeft, r = strRight;
  if (!IsExpressionText(l) || !IsResultField(r))
    return false;
  f.kind = CFormula::KindResult;
  f.expression = l;
  f.resultText = r;
  f.decimals = GetResultDecimals(r);
  SetValuePlace(f, r);
  return true;
}

}  // namespace

int CPelagonRichEditCtrl::ClassifyFormula(CFormula& f)
{
  InitFormulaCharTables();
  f.kind = CFormula::KindNone;
  f.name.Empty();
  f.expression.Empty();
  f.resultText.Empty();
  f.decimals = 2;
  f.valuePos = -1;
  f.valueLen = -1;
  // Longer texts are no formulas of this editor.
  if (f.plainText.GetLength() > 255)
    return f.kind;
  const std::string p = f.plainText.str();
  std::vector<std::size_t> eq;
  for (std::size_t i = 0; i < p.size(); ++i)
    if (p[i] == '=')
      eq.push_back(i);
  auto part = [&p](std::size_t from, std::size_t to) { return CString(p.substr(from, to - from).c_str()); };

  if (eq.empty()) {
    CString run = f.plainText;
    if (ExtractCharRun(run, CharClassNumber, false)) {
      f.kind = CFormula::KindNumber;
      f.resultText = run;
    }
  } else if (eq.size() == 1) {
    const CString left = part(0, eq[0]), right = part(eq[0] + 1, p.size());
    CString l = left, r = right;
    if (IsVariableName(l) && IsResultField(r)) {
      f.kind = CFormula::KindDefinition;
      f.name = l;
      f.expression = r;
      f.decimals = GetResultDecimals(r);
      SetValuePlace(f, r);
    } else if (l = left, r = right, IsVariableName(l) && IsExpressionText(r)) {
      f.kind = CFormula::KindDefinition;
      f.name = l;
      f.expression = r;
      f.decimals = GetResultDecimals(r);
      f.valuePos = -1;
      f.valueLen = 0;
    } else {
      ExpressionWithResult(f, left, right);
    }
  } else if (eq.size() == 2) {
    if (eq[1] == eq[0] + 1) {
      ExpressionWithResult(f, part(0, eq[0]), part(eq[1] + 1, p.size()));
    } else {
      CString l = part(0, eq[0]), m = part(eq[0] + 1, eq[1]), r = part(eq[1] + 1, p.size());
      if (IsVariableName(l) && IsExpressionText(m) && IsResultField(r)) {
        f.kind = CFormula::KindNamedResult;
        f.name = l;
        f.expression = m;
        f.resultText = r;
        f.decimals = GetResultDecimals(r);
        SetValuePlace(f, r);
      }
    }
  }
  return f.kind;
}
