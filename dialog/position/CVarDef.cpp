/*
 * Keeps an ordered list of typed entries, stores it in a document element and computes its values.
 * Each kind reads and writes its own fields on top of the base fields; the list creates the kinds
 * by type number and may hold empty places. EvaluateEntries walks the list from top to bottom and
 * hangs the table of each variable or table sum under the one before it, with m_Parser as the
 * root. These links are plain pointers between entries, so the methods that edit the list end with
 * ResetChain, and EvaluateEntries has to run again before values are used.
 */
#include "CVarDef.h"

#include "CDlgImpValWarning.h"
#include "CRegSettings.h"

#include <sarnik.h>
#include <trelm.h>
#include <winapi_layer.h>
#include <windows.h>

namespace {

// Counts read from a document beyond this are damaged, not a long block.
constexpr int kMaxEntries = 100000;

CString Str(int e, const char* name) { return CString(TRELM_GetString(e, name)); }

// Gives the typed pointer only when the type numbers agree, otherwise null and the caller copies
// nothing. The cast is unchecked, so it relies on the number and the class belonging together. As
// the number is compared, a sketch takes nothing from a picture although both share one CopyFrom.
template <class T>
const T* Same(const CVarDef::CVarDefEntry& other, int type)
{
  return other.type == type ? static_cast<const T*>(&other) : nullptr;
}

}  // namespace

// The order must follow EntryType: the grid finds a row's type by the index of its text here, so
// "Berechnung" at index 2 means TypeFormula.
const char* const g_VarDefTypeNames[8] = {"Variable",    "Überschrift", "Berechnung",     "Freier Text",
                                          "Abbildung",   "Skizze",      "Wert Übernahme", "Summe Tabelle"};

// ---- Entries

void CVarDef::CVarDefEntry::ReadData(int e)
{
  // A mismatch is only reported: the entry keeps its own type and the reading goes on. Entries
  // made by CVarDef::ReadData match, since they are created from this same number.
  if (TRELM_GetInt(e, "type") != type)
    MessageBoxA(0, "Wrong class type in CVarDefEntry::ReadData", nullptr, MB_OK);
  format = TRELM_GetInt(e, "format");
  textHeight = TRELM_GetInt(e, "textHeight");
  digits = TRELM_GetIntWithDefault(e, "digits", 2, 0);
}

void CVarDef::CVarDefEntry::WriteData(int e)
{
  // CVarDef::ReadData needs this number before the entry exists, because it picks the class by it.
  TRELM_SetInt(e, "type", type);
  TRELM_SetInt(e, "format", format);
  TRELM_SetInt(e, "textHeight", textHeight);
  TRELM_SetInt(e, "digits", digits);
}

// The parser is left out, as EvaluateEntries fills it anew; InsertEntry's ResetChain ties val to
// the list's root table.
void CVarDef::CVarDefVariable::CopyFrom(const CVarDefEntry& other)
{
  if (auto* o = Same<CVarDefVariable>(other, type)) {
    desc = o->desc;
    varName = o->varName;
    val = o->val;
    unit = o->unit;
    bExported = o->bExported;
  }
}

void CVarDef::CVarDefVariable::ReadData(int e)
{
  CVarDefEntry::ReadData(e);
  desc = Str(e, "desc");
  varName = Str(e, "varName");
  unit = Str(e, "unit");
  val.ReadFromStore(e, "val");
  bExported = TRELM_GetInt(e, "bExported");
}

void CVarDef::CVarDefVariable::WriteData(int e)
{
  CVarDefEntry::WriteData(e);
  TRELM_SetString(e, "desc", desc);
  TRELM_SetString(e, "varName", varName);
  TRELM_SetString(e, "unit", unit);
  val.WriteToStore(e, "val");
  TRELM_SetInt(e, "bExported", bExported);
}

void CVarDef::CVarDefHeader::CopyFrom(const CVarDefEntry& other)
{
  if (auto* o = Same<CVarDefHeader>(other, type))
    title = o->title;
}

void CVarDef::CVarDefHeader::ReadData(int e)
{
  CVarDefEntry::ReadData(e);
  title = Str(e, "title");
}

void CVarDef::CVarDefHeader::WriteData(int e)
{
  CVarDefEntry::WriteData(e);
  TRELM_SetString(e, "title", title);
}

// A formula has no name and no table of its own, so later entries cannot refer to its result; it
// only counts towards a table sum.
void CVarDef::CVarDefFormula::CopyFrom(const CVarDefEntry& other)
{
  if (auto* o = Same<CVarDefFormula>(other, type)) {
    desc = o->desc;
    val = o->val;
    unit = o->unit;
  }
}

void CVarDef::CVarDefFormula::ReadData(int e)
{
  CVarDefEntry::ReadData(e);
  desc = Str(e, "desc");
  unit = Str(e, "unit");
  val.ReadFromStore(e, "val");
}

void CVarDef::CVarDefFormula::WriteData(int e)
{
  CVarDefEntry::WriteData(e);
  TRELM_SetString(e, "desc", desc);
  TRELM_SetString(e, "unit", unit);
  val.WriteToStore(e, "val");
}

void CVarDef::CVarDefText::CopyFrom(const CVarDefEntry& other)
{
  if (auto* o = Same<CVarDefText>(other, type))
    text = o->text;
}

void CVarDef::CVarDefText::ReadData(int e)
{
  CVarDefEntry::ReadData(e);
  text = Str(e, "text");
}

void CVarDef::CVarDefText::WriteData(int e)
{
  CVarDefEntry::WriteData(e);
  TRELM_SetString(e, "text", text);
}

void CVarDef::CVarDefPicture::CopyFrom(const CVarDefEntry& other)
{
  if (auto* o = Same<CVarDefPicture>(other, type)) {
    fileName = o->fileName;
    dWidth = o->dWidth;
    dHeight = o->dHeight;
    fileBuffer = o->fileBuffer;
  }
}

void CVarDef::CVarDefPicture::ReadData(int e)
{
  CVarDefEntry::ReadData(e);
  // Only pictures store a file name; a sketch shares this code and keeps fileName empty.
  if (type == TypePicture)
    fileName = Str(e, "fileName");
  // Emptied first, so that an element without picture data does not leave the former bytes in
  // place.
  fileBuffer.clear();
  int n = TRELM_GetBinDataLength(e, "fileBuffer");
  if (n > 0) {
    // The buffer needs its full size before the call below, which fills raw memory.
    fileBuffer.resize(n);
    TRELM_GetBinDataEx(e, "fileBuffer", fileBuffer.data(), n);
  }
  dWidth = TRELM_GetDouble(e, "dWidth");
  dHeight = TRELM_GetDouble(e, "dHeight");
}

void CVarDef::CVarDefPicture::WriteData(int e)
{
  CVarDefEntry::WriteData(e);
  if (type == TypePicture)
    TRELM_SetString(e, "fileName", fileName);
  // The picture's bytes travel inside the document, so showing it does not depend on the file it
  // was loaded from.
  TRELM_SetBinData(e, "fileBuffer", static_cast<int>(fileBuffer.size()), fileBuffer.data(), 1);
  TRELM_SetDouble(e, "dWidth", dWidth);
  TRELM_SetDouble(e, "dHeight", dHeight);
}

void CVarDef::CVarDefImpVal::CopyFrom(const CVarDefEntry& other)
{
  if (auto* o = Same<CVarDefImpVal>(other, type))
    impVal = o->impVal;
}

void CVarDef::CVarDefImpVal::ReadData(int e)
{
  CVarDefEntry::ReadData(e);
  // Read comes first because it loads the source that Refresh then asks; the stored value
  // therefore does not outlast a successful refresh.
  impVal.Read(e);
  // Every reading fetches the current value from the source position.
  impVal.Refresh();
}

void CVarDef::CVarDefImpVal::WriteData(int e)
{
  CVarDefEntry::WriteData(e);
  impVal.Write(e);
}

// Replaces the last part of the path by the variable's name: with varPath "A\B\C" and varName "x"
// the last backslash is at 3, Left(4) gives "A\B\" and the result is "A\B\x". Without a backslash
// it is varName alone.
CString CVarDef::CVarDefImpVal::FullName() const
{
  int at = impVal.varPath.ReverseFind('\\');
  return (at >= 0 ? impVal.varPath.Left(at + 1) : CString()) + impVal.varName;
}

// val and parser are not copied, since EvaluateEntries sets both from the entries above the sum.
void CVarDef::CVarDefTableSum::CopyFrom(const CVarDefEntry& other)
{
  if (auto* o = Same<CVarDefTableSum>(other, type)) {
    desc = o->desc;
    varName = o->varName;
    unit = o->unit;
    bExported = o->bExported;
  }
}

void CVarDef::CVarDefTableSum::ReadData(int e)
{
  CVarDefEntry::ReadData(e);
  desc = Str(e, "desc");
  varName = Str(e, "varName");
  unit = Str(e, "unit");
  bExported = TRELM_GetInt(e, "bExported");
  // Holds only until the next EvaluateEntries, which overwrites it with the new sum.
  val = TRELM_GetDouble(e, "val");
}

void CVarDef::CVarDefTableSum::WriteData(int e)
{
  CVarDefEntry::WriteData(e);
  TRELM_SetString(e, "desc", desc);
  TRELM_SetString(e, "varName", varName);
  TRELM_SetString(e, "unit", unit);
  TRELM_SetInt(e, "bExported", bExported);
  TRELM_SetDouble(e, "val", val);
}

// ---- The list

CVarDef::CVarDef() = default;
// m_entries is declared after m_Parser and is therefore destroyed first, while the root table its
// entries point to still exists.
CVarDef::~CVarDef() = default;

// An unknown number gives null, which callers have to expect. A new kind needs its case here, and
// in ResetChain and EvaluateEntries too if it carries a value or a table.
std::unique_ptr<CVarDef::CVarDefEntry> CVarDef::CreateEntry(int nType)
{
  switch (nType) {
  case TypeVariable: return std::make_unique<CVarDefVariable>();
  case TypeHeader: return std::make_unique<CVarDefHeader>();
  case TypeFormula: return std::make_unique<CVarDefFormula>();
  case TypeText: return std::make_unique<CVarDefText>();
  case TypePicture: return std::make_unique<CVarDefPicture>();
  case TypeSkizze: return std::make_unique<CVarDefSkizze>();
  case TypeImpVal: return std::make_unique<CVarDefImpVal>();
  case TypeTableSum: return std::make_unique<CVarDefTableSum>();
  default: return nullptr;
  }
}

// Makes the chain flat: every table and value points straight at m_Parser and none at a neighbour.
// Names defined by entries above are out of reach until EvaluateEntries links the chain again.
void CVarDef::ResetChain()
{
  // Tables of entries that went away must not stay parents of the remaining ones.
  for (auto& e : m_entries) {
    if (!e)
      continue;
    if (e->type == TypeVariable) {
      auto* v = static_cast<CVarDefVariable*>(e.get());
      v->val.m_pParser = &m_Parser;
      v->parser.SetParent(&m_Parser);
    } else if (e->type == TypeFormula) {
      static_cast<CVarDefFormula*>(e.get())->val.m_pParser = &m_Parser;
    } else if (e->type == TypeTableSum) {
      static_cast<CVarDefTableSum*>(e.get())->parser.SetParent(&m_Parser);
    }
  }
}

// Needs no ResetChain, as no entry is left to hold a pointer. Clearing m_bWarningShown lets
// CalculateVariables show its warning once more for the next content.
void CVarDef::RemoveAllEntries()
{
  m_entries.clear();
  bPageBreak = 0;
  m_bWarningShown = 0;
}

void CVarDef::SetEntryType(int nPlace, int nType)
{
  // The destructor runs ResetChain on every way out, early returns included, and after the list
  // has changed. The other editing methods use the same guard.
  struct Reset { CVarDef* d; ~Reset() { d->ResetChain(); } } reset{this};
  if (nPlace < 0 || nPlace >= GetEntryCount())
    return;
  // An entry of the same type stays as it is. The grid calls this for each row it saves, and
  // fields without a cell, such as format, digits and picture bytes, survive only because of this.
  if (m_entries[nPlace] && m_entries[nPlace]->type == nType)
    return;
  // A new type starts with default fields and the old entry is destroyed; an unknown type leaves
  // the place unchanged.
  if (auto e = CreateEntry(nType))
    m_entries[nPlace] = std::move(e);
}

// Shrinking destroys the entries at the end, growing adds empty places that SetEntryType or
// SetEntry has to fill.
void CVarDef::SetEntryCount(int nCount)
{
  struct Reset { CVarDef* d; ~Reset() { d->ResetChain(); } } reset{this};
  if (nCount < 0)
    nCount = 0;
  m_entries.resize(nCount);
}

// With a place below 0 or above the count the entry is not stored and is destroyed with the
// parameter, whereas InsertEntry appends in that case.
void CVarDef::SetEntry(int nPlace, std::unique_ptr<CVarDefEntry> entry)
{
  struct Reset { CVarDef* d; ~Reset() { d->ResetChain(); } } reset{this};
  if (nPlace == GetEntryCount())
    m_entries.push_back(std::move(entry));
  else if (nPlace >= 0 && nPlace < GetEntryCount())
    m_entries[nPlace] = std::move(entry);
}

void CVarDef::InsertEntry(int nPlace, std::unique_ptr<CVarDefEntry> entry)
{
  struct Reset { CVarDef* d; ~Reset() { d->ResetChain(); } } reset{this};
  if (nPlace < 0 || nPlace > GetEntryCount())
    nPlace = GetEntryCount();
  m_entries.insert(m_entries.begin() + nPlace, std::move(entry));
}

void CVarDef::RemoveEntry(int nPlace)
{
  struct Reset { CVarDef* d; ~Reset() { d->ResetChain(); } } reset{this};
  if (nPlace >= 0 && nPlace < GetEntryCount())
    m_entries.erase(m_entries.begin() + nPlace);
}

void CVarDef::SwapEntries(int a, int b)
{
  struct Reset { CVarDef* d; ~Reset() { d->ResetChain(); } } reset{this};
  if (a >= 0 && b >= 0 && a < GetEntryCount() && b < GetEntryCount())
    std::swap(m_entries[a], m_entries[b]);
}

// nTo is the place in the finished list. Moving 0 to 2 in A B C D first leaves B C D, then inserts
// at 2 and gives B C A D. After the removal nTo is at most the new count, so the insertion point
// stays valid.
void CVarDef::MoveEntry(int nFrom, int nTo)
{
  struct Reset { CVarDef* d; ~Reset() { d->ResetChain(); } } reset{this};
  if (nFrom < 0 || nFrom >= GetEntryCount() || nTo < 0 || nTo >= GetEntryCount() || nFrom == nTo)
    return;
  auto e = std::move(m_entries[nFrom]);
  m_entries.erase(m_entries.begin() + nFrom);
  m_entries.insert(m_entries.begin() + nTo, std::move(e));
}

// ---- Document form

void CVarDef::ReadData(int hInput)
{
  if (!hInput)
    return;
  int v = TRELM_FindFirstChild(hInput, "vardef");
  // Exactly one "vardef" is accepted. With none or several the present list stays as it is, so a
  // caller that wants an empty one clears it beforehand.
  if (!v || TRELM_FindNextChild(v, "vardef"))
    return;
  // Version 0 means the older layout with "var" children; WriteData stores 1.1.
  if (TRELM_GetDouble(v, "version") == 0.0) {
    ReadOldFormat(v);
    return;
  }
  int n = TRELM_GetInt(v, "numOfEntries");
  // Checked before the resize below, which would otherwise reserve memory for any damaged count.
  if (n < 0 || n > kMaxEntries) {
    CString msg;
    msg.Format(SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "VarDef",
                                "Die Variablendefinitionen nennen %d Einträge und werden nicht gelesen."),
               n);
    MessageBoxA(0, msg, nullptr, MB_OK);
    return;
  }
  m_entries.clear();
  // Places without an "entry" child remain empty, which matches WriteData leaving them out.
  m_entries.resize(n);
  for (int c = TRELM_FindFirstChild(v, "entry"); c; c = TRELM_FindNextChild(c, "entry")) {
    auto e = CreateEntry(TRELM_GetInt(c, "type"));
    int idx = TRELM_GetInt(c, "idx");
    // An unknown type or an index outside the count skips this child only. If two children carry
    // the same index, the later one replaces the earlier.
    if (!e || idx < 0 || idx >= n)
      continue;
    e->ReadData(c);
    m_entries[idx] = std::move(e);
  }
  bPageBreak = TRELM_GetInt(v, "bPageBreak");
}

// Knows headings and variables only. The fields are read here and not by the entries' own
// ReadData, because the names differ ("name" becomes the title or description, "shortName" the
// variable name) and the base fields keep their defaults.
void CVarDef::ReadOldFormat(int v)
{
  int n = TRELM_GetInt(v, "numOfVars");
  if (n < 0 || n > kMaxEntries)
    return;
  m_entries.clear();
  m_entries.resize(n);
  for (int c = TRELM_FindFirstChild(v, "var"); c; c = TRELM_FindNextChild(c, "var")) {
    int idx = TRELM_GetInt(c, "idx");
    if (idx < 0 || idx >= n)
      continue;
    if (TRELM_GetInt(c, "bHeader")) {
      auto h = std::make_unique<CVarDefHeader>();
      h->title = Str(c, "name");
      m_entries[idx] = std::move(h);
    } else {
      auto var = std::make_unique<CVarDefVariable>();
      var->desc = Str(c, "name");
      var->varName = Str(c, "shortName");
      var->val.ReadFromStore(c, "val");
      var->unit = Str(c, "unit");
      m_entries[idx] = std::move(var);
    }
  }
}

void CVarDef::WriteData(int hInput)
{
  if (!hInput)
    return;
  // The old block goes first, since ReadData refuses a document with two of them. An empty list
  // then leaves no block at all.
  TRELM_DeleteAllElements(hInput, "vardef");
  if (m_entries.empty())
    return;
  int v = TRELM_AddChildElement(hInput, "vardef");
  TRELM_SetDouble(v, "version", 1.1);
  TRELM_SetInt(v, "numOfEntries", GetEntryCount());
  TRELM_SetInt(v, "bPageBreak", bPageBreak);
  for (int i = 0; i < GetEntryCount(); ++i) {
    // Empty places are not written but still count in numOfEntries: three places with the middle
    // one empty give a count of 3 and the indexes 0 and 2, and reading restores the gap.
    if (!m_entries[i])
      continue;
    int c = TRELM_AddChildElement(v, "entry");
    TRELM_SetInt(c, "idx", i);
    TRELM_SetInt(c, "type", m_entries[i]->type);
    m_entries[i]->WriteData(c);
  }
}

// Appends to hExports without removing what is there. It takes the stored results and computes
// nothing, so EvaluateEntries has to run first.
void CVarDef::WriteExports(int hExports)
{
  if (!hExports || m_entries.empty())
    return;
  auto add = [hExports](const CString& desc, const CString& name, double val, const CString& unit) {
    int c = TRELM_AddChildElement(hExports, "value");
    TRELM_SetString(c, "desc", desc);
    TRELM_SetString(c, "varName", name);
    TRELM_SetDouble(c, "val", val);
    TRELM_SetString(c, "unit", unit);
  };
  for (auto& e : m_entries) {
    if (!e)
      continue;
    if (e->type == TypeVariable) {
      auto* v = static_cast<CVarDefVariable*>(e.get());
      if (v->bExported)
        add(v->desc, v->varName, v->val.m_dValue, v->unit);
    } else if (e->type == TypeTableSum) {
      auto* s = static_cast<CVarDefTableSum*>(e.get());
      if (s->bExported)
        add(s->desc, s->varName, s->val, s->unit);
    }
  }
}

// ---- Evaluation

void CVarDef::EvaluateEntries()
{
  // All tables are emptied before the first value is computed, so no name from the previous run
  // can be found.
  for (auto& e : m_entries) {
    if (!e)
      continue;
    if (e->type == TypeVariable)
      static_cast<CVarDefVariable*>(e.get())->parser.Clear();
    else if (e->type == TypeTableSum)
      static_cast<CVarDefTableSum*>(e.get())->parser.Clear();
  }
  m_Parser.Clear();
  m_Parser.SetParent(GetGlobalParser());
  // Taken-over values go into the root table before the walk, so entries can use them even when
  // they stand above them in the list.
  for (auto& e : m_entries)
    if (e && e->type == TypeImpVal) {
      auto* iv = static_cast<CVarDefImpVal*>(e.get());
      m_Parser.SetVariable(iv->FullName(), iv->impVal.desc, iv->impVal.unit, iv->impVal.value);
    }
  // Running total for table sums. A sum does not reset it, but a heading, text, picture or sketch
  // does: 2, 3, sum gives 5; then 4, sum gives 9; after a heading 1, sum gives 1. Empty places
  // change nothing.
  double sum = 0.0;
  COstrelParser* current = &m_Parser;
  for (auto& e : m_entries) {
    if (!e)
      continue;
    switch (e->type) {
    case TypeVariable: {
      auto* v = static_cast<CVarDefVariable*>(e.get());
      // The value is computed against the tables above before the entry's own name is set, so it
      // builds on earlier entries and not on itself. Its table then becomes the parent for what
      // follows.
      v->val.m_pParser = current;
      double value = v->val.GetValue();
      v->parser.SetParent(current);
      v->parser.SetVariable(v->varName, v->desc, v->unit, value);
      sum += value;
      current = &v->parser;
      break;
    }
    case TypeFormula: {
      auto* f = static_cast<CVarDefFormula*>(e.get());
      f->val.m_pParser = current;
      sum += f->val.GetValue();
      break;
    }
    case TypeImpVal: sum += static_cast<CVarDefImpVal*>(e.get())->impVal.value; break;
    case TypeTableSum: {
      auto* s = static_cast<CVarDefTableSum*>(e.get());
      s->val = sum;
      s->parser.SetParent(current);
      s->parser.SetVariable(s->varName, s->desc, s->unit, sum);
      current = &s->parser;
      break;
    }
    default: sum = 0.0; break;
    }
  }
}

void CVarDef::CalculateVariables()
{
  CStringArray texts;
  CArray<int, int> places;
  for (int i = 0; i < GetEntryCount(); ++i) {
    auto* e = m_entries[i].get();
    if (!e || e->type != TypeImpVal)
      continue;
    auto* iv = static_cast<CVarDefImpVal*>(e);
    iv->impVal.Refresh();
    // An empty message means the refresh had nothing to report.
    const CString* msg = iv->GetMessage();
    if (msg && !msg->IsEmpty()) {
      CString t;
      t.Format("%s [%s] = %.2lf", (LPCTSTR)iv->impVal.varPath, (LPCTSTR)iv->impVal.unit, iv->impVal.value);
      texts.Add(t);
      // Kept in step with texts: the entry behind text k stands at places[k].
      places.Add(i);
    }
  }
  int bWarn = GetRegSettings().GetIntValue("", "bLTWarning", 1);
  if (!m_bWarningShown && bWarn && !texts.IsEmpty()) {
    // Set before the dialog opens, so a further call, even during the dialog, does not show it
    // again until RemoveAllEntries clears the flag.
    m_bWarningShown = 1;
    CDlgImpValWarning dlg;
    dlg.m_arrTexts.Copy(texts);
    if (dlg.DoModal() == IDOK) {
      // A text that comes back empty marks its entry for removal. The loop runs backwards because
      // each removal shifts the later entries: with places 1 and 4, removing 1 first would move
      // the other entry to 3.
      for (int k = static_cast<int>(dlg.m_arrTexts.GetSize()) - 1; k >= 0; --k)
        if (k < places.GetSize() && dlg.m_arrTexts[k].IsEmpty())
          RemoveEntry(places[k]);
    }
  }
  // Must come last, as RemoveEntry has just flattened the chain.
  EvaluateEntries();
}

// Evaluates first, then fills four arrays in step, so one index names the same value in all of
// them. bExportedOnly filters variables and table sums; taken-over values are listed in either
// case.
void CVarDef::CollectValues(CStringArray& arrNames, CStringArray& arrDescs, CStringArray& arrUnits,
                            CArray<double, double>& arrValues, bool bExportedOnly)
{
  EvaluateEntries();
  arrNames.RemoveAll();
  arrDescs.RemoveAll();
  arrUnits.RemoveAll();
  arrValues.RemoveAll();
  auto add = [&](const CString& n, const CString& d, const CString& u, double v) {
    arrNames.Add(n);
    arrDescs.Add(d);
    arrUnits.Add(u);
    arrValues.Add(v);
  };
  for (auto& e : m_entries) {
    if (!e)
      continue;
    if (e->type == TypeVariable) {
      auto* v = static_cast<CVarDefVariable*>(e.get());
      if (!bExportedOnly || v->bExported)
        add(v->varName, v->desc, v->unit, v->val.GetValue());
    } else if (e->type == TypeTableSum) {
      auto* s = static_cast<CVarDefTableSum*>(e.get());
      if (!bExportedOnly || s->bExported)
        add(s->varName, s->desc, s->unit, s->val);
    } else if (e->type == TypeImpVal) {
      auto* iv = static_cast<CVarDefImpVal*>(e.get());
      add(iv->FullName(), iv->impVal.desc, iv->impVal.unit, iv->impVal.value);
    }
  }
}

// Returns the values as last refreshed, in list order, without asking their sources again.
void CVarDef::GetImportedValues(CArray<ImpVal, const ImpVal&>& arrValues) const
{
  arrValues.RemoveAll();
  for (auto& e : m_entries)
    if (e && e->type == TypeImpVal)
      arrValues.Add(static_cast<const CVarDefImpVal*>(e.get())->impVal);
}
