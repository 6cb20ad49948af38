// The DORSEL_ entry points: sessions over the factor tables and the combination forming.
#include "dorsel.h"

#include "DorselTables.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace dorsel;

namespace {

// Bounds the length of a factors vector, and with it the number of values DORSEL_GetKombi can
// write into a caller's array.
constexpr int kMaxSlots = 256;
// The enumeration of accompanying actions grows as a product; beyond this many combinations
// the rest are not formed (a position with so many actions is not a roof).
constexpr std::size_t kMaxCombinations = 20000;

// One action as DORSEL_DefEinw describes it. group and category are indices into the session's
// current standard, and slots is derived data that Calculate rebuilds from Session::slots on every
// run.
struct Action
{
  int number = 0;
  int group = 0;
  int category = 0;
  bool flag = false;
  std::vector<int> slots;
};

// rule and factors come from the same terms in AddCombination, but the setters can later replace
// type and rule alone, so the text need not match the factors.
struct Combination
{
  std::string type;
  std::string rule;
  std::vector<double> factors;  // per slot, slot 1 first
};

// All state behind one handle. Inputs (standard, variables, slots, actions) and results
// (combinations) are independent: changing an input leaves the old combinations in place until the
// next DORSEL_Calc.
struct Session
{
  const Standard* standard = FindStandard("DIN 1055-100");
  std::map<std::string, double> variables;
  bool noGammaPsi = false;
  bool enabled[16] = {true, true};
  int currentGroup = 0;
  // Keyed by slot, so a load case belongs to one action at a time, and the ordered map gives the
  // highest slot through rbegin().
  std::map<int, int> slots;  // slot -> action
  std::map<int, Action> actions;
  std::vector<Combination> combinations;
  // The last returned texts: a few stay valid at once, so that two of them can be combined.
  std::string texts[16];
  int nextText = 0;
};

// The sessions sit behind unique_ptr, so their addresses, and those of the texts they hold, stay
// put while other sessions are opened or closed.
std::map<int, std::unique_ptr<Session>>& Sessions()
{
  static std::map<int, std::unique_ptr<Session>> sessions;
  return sessions;
}

// Null for an unknown or closed handle, which callers must check. The pointer ends with
// DORSEL_CloseSession.
Session* Get(int handle)
{
  auto it = Sessions().find(handle);
  return it == Sessions().end() ? nullptr : it->second.get();
}

// Stores the text in a ring of 16 strings and returns a pointer into it; the 16th call after this
// one overwrites the entry. A null session gets a static empty string, so the result is never
// null.
const char* Keep(Session* s, std::string text)
{
  if (!s) {
    static const char empty[] = "";
    return empty;
  }
  std::string& slot = s->texts[s->nextText];
  s->nextText = (s->nextText + 1) % 16;
  slot = std::move(text);
  return slot.c_str();
}

double Variable(const Session& s, const char* name, double def)
{
  auto it = s.variables.find(name);
  return it == s.variables.end() ? def : it->second;
}

// Linear search for the row of this kind and verification. Without a match it returns false and
// leaves out untouched, which Calculate relies on to keep its preset factors. For kind 0, a
// favourable factor of 1.0 with GInfFactor 0.9 comes out as 0.9; the unfavourable one is not
// scaled.
bool Gamma(const Session& s, int kind, int verification, double* out)
{
  for (const GammaRow& row : s.standard->gammas)
    if (row.kind == kind && row.verification == verification) {
      out[0] = row.favourable;
      out[1] = row.unfavourable;
      if (kind == 0)
        out[0] *= Variable(s, "GInfFactor", 1.0);
      return true;
    }
  return false;
}

// The pointer leads into the standard's own table. Null means the index is outside the list of the
// standard now selected, which can happen to an action defined under another standard.
const Group* GroupOf(const Session& s, int index)
{
  if (index < 0 || index >= static_cast<int>(s.standard->groups.size()))
    return nullptr;
  return &s.standard->groups[index];
}

// Psi values for an action during Calculate. Without a group or categories all three are 1.0, so
// the action enters unreduced.
Category Psi(const Session& s, const Action& a)
{
  const Group* g = GroupOf(s, a.group);
  if (!g || g->categories.empty())
    return {"", 1.0, 1.0, 1.0};
  // An out-of-range category falls back to the first one here, whereas DORSEL_GetPsi rejects it.
  int k = (a.category >= 0 && a.category < static_cast<int>(g->categories.size())) ? a.category : 0;
  return AdjustedCategory(*s.standard, g->categories[k], Variable(s, "h", 0.0));
}

std::string FormatFactor(double f)
{
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", f);
  return buf;
}

// One term of a combination: an action's slot with its factor.
struct Term
{
  int slot;
  double factor;
};

// Turns a list of terms into the rule text and the per-slot factors. slotCount must be at least
// the highest slot in terms, because slots index the vector directly. An empty list, such as the
// permanent part without permanent actions, adds nothing.
void AddCombination(Session& s, const std::string& type, const std::vector<Term>& terms, int slotCount)
{
  if (s.combinations.size() >= kMaxCombinations || terms.empty())
    return;
  Combination c;
  c.type = type;
  c.factors.assign(slotCount, 0.0);
  for (const Term& t : terms) {
    if (!c.rule.empty())
      c.rule += " + ";
    c.rule += FormatFactor(t.factor) + "*(" + std::to_string(t.slot) + ")";
    // Slots count from 1, the vector from 0. The full factor is stored here while the rule shows
    // it rounded to two decimals.
    c.factors[t.slot - 1] += t.factor;
  }
  s.combinations.push_back(std::move(c));
}

bool IsPermanent(int type) { return type == 0 || type == 4; }
bool IsVariable(int type) { return type == 1 || type == 2; }

// Every choice of accompanying actions: each takes one of its slots or stays away; of the
// alternative group at most one acts. The callback gets the chosen (action, slot) pairs.
template <class F>
void EachAccompaniment(const Session& s, const std::vector<const Action*>& others, std::size_t i,
                       std::vector<std::pair<const Action*, int>>& chosen, bool alternativeUsed, F&& f)
{
  // The callback adds to s.combinations, so once the limit is reached this test unwinds the whole
  // recursion instead of walking the remaining choices.
  if (s.combinations.size() >= kMaxCombinations)
    return;
  if (i == others.size()) {
    f(chosen);
    return;
  }
  // The branch where action i stays away comes first, so the first choice delivered is the empty
  // one. Actions with 2 and 1 slots give (2+1)*(1+1) = 6 choices.
  EachAccompaniment(s, others, i + 1, chosen, alternativeUsed, f);
  const Action* a = others[i];
  // GroupOf is not null here, because Calculate only lists actions whose group it could resolve.
  bool alternative = GroupOf(s, a->group)->type == 2;
  if (alternative && alternativeUsed)
    return;
  for (int slot : a->slots) {
    chosen.emplace_back(a, slot);
    EachAccompaniment(s, others, i + 1, chosen, alternativeUsed || alternative, f);
    chosen.pop_back();
  }
}

// Rebuilds all combinations from the slots and actions: sort the actions by group type, fetch the
// factors, form each enabled family, then drop repeated rules. Texts and counts set through the
// DORSEL_Set...Kombi calls are lost.
void Calculate(Session& s)
{
  s.combinations.clear();
  // The highest slot used, not the number of slots: load cases in slots 1 and 5 give vectors of
  // length 5, with 0 in between.
  int slotCount = s.slots.empty() ? 0 : s.slots.rbegin()->first;
  // These point into s.actions, so that map must not change until the function ends.
  std::vector<const Action*> permanent, variable, accidental;
  for (auto& [number, a] : s.actions) {
    a.slots.clear();
    for (auto& [slot, action] : s.slots)
      if (action == number)
        a.slots.push_back(slot);
    const Group* g = GroupOf(s, a.group);
    // An action without load cases or with an unknown group takes no part. A slot whose action was
    // never defined also appears in no rule, though it still counts towards slotCount.
    if (!g || a.slots.empty())
      continue;
    if (IsPermanent(g->type))
      permanent.push_back(&a);
    else if (IsVariable(g->type))
      variable.push_back(&a);
    else if (g->type == 3)
      accidental.push_back(&a);
  }
  const bool one = s.noGammaPsi;
  auto psi = [&](const Action* a, int which) {
    if (one)
      return 1.0;
    Category c = Psi(s, *a);
    return which == 0 ? c.psi0 : which == 1 ? c.psi1 : c.psi2;
  };
  // Index 0 is favourable, 1 unfavourable. These presets stand when noGammaPsi is set or when the
  // standard has no matching row.
  double gG[2] = {1.0, 1.0}, gQ[2] = {0.0, 1.0}, gA[2] = {1.0, 1.0}, gGA[2] = {1.0, 1.0};
  if (!one) {
    Gamma(s, 0, 0, gG);
    Gamma(s, 1, 0, gQ);
    Gamma(s, 3, 1, gA);
    Gamma(s, 0, 1, gGA);
  }
  // One flagged permanent action is enough; the favourable factor then applies to all permanent
  // actions together, not to each separately.
  bool withInf = false;
  for (const Action* a : permanent)
    withInf = withInf || a->flag;

  // The permanent part: every slot of every permanent action, with one factor.
  auto permanentTerms = [&](double factor) {
    std::vector<Term> t;
    for (const Action* a : permanent)
      for (int slot : a->slots)
        t.push_back({slot, factor});
    return t;
  };
  // Leading variable action (or none) with the accompanying ones.
  auto family = [&](const std::string& type, std::vector<double> gFactors, double leadFactor,
                    int leadPsi, double accFactor, int accPsi, bool withoutLead) {
    // For each permanent factor, every slot of every variable action leads once, joined by each
    // choice of the others. With permanent factor 1.35, leadFactor and accFactor 1.5 and psi0 0.5,
    // slot 2 leading and slot 3 accompanying give "1.35*(1) + 1.50*(2) + 0.75*(3)". A leadPsi
    // below 0 means the leading action is not reduced.
    for (double g : gFactors) {
      if (withoutLead)
        AddCombination(s, type, permanentTerms(g), slotCount);
      for (const Action* lead : variable)
        for (int leadSlot : lead->slots) {
          std::vector<const Action*> others;
          for (const Action* a : variable)
            if (a != lead)
              others.push_back(a);
          std::vector<std::pair<const Action*, int>> chosen;
          // A leading action of the alternative group already uses up its single place, so no
          // other action of that group may accompany it.
          bool alt = GroupOf(s, lead->group)->type == 2;
          EachAccompaniment(s, others, 0, chosen, alt, [&](const auto& acc) {
            std::vector<Term> t = permanentTerms(g);
            t.push_back({leadSlot, leadFactor * (leadPsi < 0 ? 1.0 : psi(lead, leadPsi))});
            for (const auto& [a, slot] : acc) {
              double f = accFactor * psi(a, accPsi);
              // Terms with factor 0 are left out, so choices differing only in such actions yield
              // the same rule and are merged at the end.
              if (f != 0.0)
                t.push_back({slot, f});
            }
            AddCombination(s, type, t, slotCount);
          });
        }
    }
  };
  // The favourable pass is added only when it differs. With noGammaPsi both factors are 1.0, so
  // the flag has no effect then.
  std::vector<double> uls = {gG[1]};
  if (withInf && gG[0] != gG[1])
    uls.push_back(gG[0]);
  if (s.enabled[0])
    family("GZT ständig/vorübergehend", uls, gQ[1], -1, gQ[1], 0, true);
  if (s.enabled[1])
    for (const Action* acc : accidental)
      for (int accSlot : acc->slots) {
        // EN 1990 6.11b: G + A_d + psi1 of the leading + psi2 of the others.
        std::vector<Term> base = permanentTerms(gGA[1]);
        base.push_back({accSlot, gA[0]});
        // The accidental load with the permanent part alone, formed even when there are no
        // variable actions.
        AddCombination(s, "GZT außergewöhnlich", base, slotCount);
        for (const Action* lead : variable)
          for (int leadSlot : lead->slots) {
            std::vector<Term> t = base;
            double f = psi(lead, 1);
            if (f != 0.0)
              t.push_back({leadSlot, f});
            for (const Action* a : variable)
              if (a != lead && psi(a, 2) != 0.0)
                t.push_back({a->slots.front(), psi(a, 2)});
            AddCombination(s, "GZT außergewöhnlich", t, slotCount);
          }
      }
  // Same scheme as the ultimate limit state with all partial factors 1.0: the leading action in
  // full, the others with psi0.
  if (s.enabled[2])
    family("GZG charakteristisch", {1.0}, 1.0, -1, 1.0, 0, true);
  // Leading action with psi1, the others with psi2; with psi1 0.5 and psi2 0.3 that gives
  // "1.00*(1) + 0.50*(2) + 0.30*(3)".
  if (s.enabled[3])
    family("GZG häufig", {1.0}, 1.0, 1, 1.0, 2, true);
  if (s.enabled[4]) {
    // quasi-permanent: G + psi2 of every variable action, each with any of its slots
    std::vector<std::pair<const Action*, int>> chosen;
    EachAccompaniment(s, variable, 0, chosen, false, [&](const auto& acc) {
      std::vector<Term> t = permanentTerms(1.0);
      for (const auto& [a, slot] : acc)
        if (psi(a, 2) != 0.0)
          t.push_back({slot, psi(a, 2)});
      AddCombination(s, "GZG quasi-ständig", t, slotCount);
    });
  }
  // Equal rules arise when accompanying factors vanish; each rule is kept once per type.
  std::set<std::string> seen;
  std::vector<Combination> unique;
  // The key is built before the combination is moved away, and the first of equal entries
  // survives, so the order of forming is kept. The limit on combinations was applied before this
  // step, so the final count may be lower.
  for (Combination& c : s.combinations)
    if (seen.insert(c.type + "|" + c.rule).second)
      unique.push_back(std::move(c));
  s.combinations = std::move(unique);
}

std::string RtfText(const std::string& text)
{
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = text[i];
    if (c < 0x80) {
      if (c == '\\' || c == '{' || c == '}')
        out += '\\';
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    int len = (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : 2;
    unsigned cp = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (int k = 1; k < len && i + k < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += len;
    // RTF takes the number as signed 16-bit, so code points from 0x8000 to 0xFFFF are written
    // negative: 0xFFFD becomes -3. The "?" is what a reader without Unicode support shows instead.
    out += "\\u" + std::to_string(static_cast<int>(cp > 0x7FFF ? cp - 0x10000 : cp)) + "?";
  }
  return out;
}

}  // namespace

extern "C" {

// Handles count up from 1, so 0 never names a session and a closed handle is not handed out again.
int DORSEL_StartSession(void)
{
  static int next = 0;
  int handle = ++next;
  Sessions()[handle] = std::make_unique<Session>();
  return handle;
}

// Also ends the life of all texts returned for this session; an unknown handle is ignored.
void DORSEL_CloseSession(int session) { Sessions().erase(session); }

int DORSEL_SetNorm(int session, const char* name)
{
  Session* s = Get(session);
  const Standard* standard = name ? FindStandard(name) : nullptr;
  if (!s || !standard)
    return 0;
  s->standard = standard;
  // The group index belongs to the old standard's list, so it restarts at the first group. Defined
  // actions keep their group and category numbers, which are now read against the new standard.
  s->currentGroup = 0;
  return 1;
}

const char* DORSEL_GetNorm(int session)
{
  Session* s = Get(session);
  return Keep(s, s ? s->standard->name : "");
}

void DORSEL_SetVariable(int session, const char* name, double value)
{
  if (Session* s = Get(session); s && name)
    s->variables[name] = value;
}

double DORSEL_GetVariable(int session, const char* name, double defaultValue)
{
  Session* s = Get(session);
  return (s && name) ? Variable(*s, name, defaultValue) : defaultValue;
}

void DORSEL_SetNoGammaPsi(int session, int noGammaPsi)
{
  if (Session* s = Get(session))
    s->noGammaPsi = noGammaPsi != 0;
}

void DORSEL_EnableNachweis(int session, int index, int enable)
{
  if (Session* s = Get(session); s && index >= 0 && index < 16)
    s->enabled[index] = enable != 0;
}

int DORSEL_GetNumOfLastGruppen(int session)
{
  Session* s = Get(session);
  return s ? static_cast<int>(s->standard->groups.size()) : 0;
}

const char* DORSEL_GetLastGruppe(int session, int group)
{
  Session* s = Get(session);
  const Group* g = s ? GroupOf(*s, group) : nullptr;
  return Keep(s, g ? g->name : "");
}

int DORSEL_GetLastGruppeType(int session, int group)
{
  Session* s = Get(session);
  const Group* g = s ? GroupOf(*s, group) : nullptr;
  return g ? g->type : -1;
}

// Selects the group that DORSEL_GetNumOfLastKat and DORSEL_GetLastKat refer to. The name must
// match exactly; on failure the previous choice stays.
int DORSEL_SetLastGruppe(int session, const char* name)
{
  Session* s = Get(session);
  if (!s || !name)
    return 0;
  for (std::size_t i = 0; i < s->standard->groups.size(); ++i)
    if (s->standard->groups[i].name == std::string(name)) {
      s->currentGroup = static_cast<int>(i);
      return 1;
    }
  return 0;
}

int DORSEL_GetNumOfLastKat(int session)
{
  Session* s = Get(session);
  const Group* g = s ? GroupOf(*s, s->currentGroup) : nullptr;
  return g ? static_cast<int>(g->categories.size()) : 0;
}

const char* DORSEL_GetLastKat(int session, int category)
{
  Session* s = Get(session);
  const Group* g = s ? GroupOf(*s, s->currentGroup) : nullptr;
  if (!g || category < 0 || category >= static_cast<int>(g->categories.size()))
    return Keep(s, "");
  return Keep(s, g->categories[category].name);
}

// Takes the group explicitly, independent of DORSEL_SetLastGruppe, and needs room for three
// values. The altitude variable "h" is applied, but noGammaPsi is not.
int DORSEL_GetPsi(int session, int group, int category, double* psi)
{
  Session* s = Get(session);
  const Group* g = s ? GroupOf(*s, group) : nullptr;
  if (!g || !psi || category < 0 || category >= static_cast<int>(g->categories.size()))
    return 0;
  Category c = AdjustedCategory(*s->standard, g->categories[category], Variable(*s, "h", 0.0));
  psi[0] = c.psi0;
  psi[1] = c.psi1;
  psi[2] = c.psi2;
  return 1;
}

int DORSEL_GetGamma(int session, int kind, int verification, double* gamma)
{
  Session* s = Get(session);
  return (s && gamma && Gamma(*s, kind, verification, gamma)) ? 1 : 0;
}

// Formed combinations, variables and the standard survive. With the slots gone
// DORSEL_GetNumOfFaktoren is 0, so DORSEL_GetKombi then writes nothing.
void DORSEL_ClearLFEW(int session)
{
  if (Session* s = Get(session)) {
    s->slots.clear();
    s->actions.clear();
  }
}

// Assigning a slot again moves it to the new action. The action may be defined before or after
// this, since the two are matched only in Calculate.
void DORSEL_SetLastfall(int session, int slot, int action)
{
  if (Session* s = Get(session); s && slot >= 1 && slot <= kMaxSlots)
    s->slots[slot] = action;
}

// Creates the action or overwrites an existing one with the same number. Group and category are
// not checked here; Calculate skips an unknown group.
void DORSEL_DefEinw(int session, int action, int group, int category, int flag)
{
  if (Session* s = Get(session)) {
    Action& a = s->actions[action];
    a.number = action;
    a.group = group;
    a.category = category;
    a.flag = flag != 0;
  }
}

int DORSEL_Calc(int session)
{
  Session* s = Get(session);
  if (!s)
    return 0;
  Calculate(*s);
  return static_cast<int>(s->combinations.size());
}

int DORSEL_GetNumOfKombi(int session)
{
  Session* s = Get(session);
  return s ? static_cast<int>(s->combinations.size()) : 0;
}

const char* DORSEL_GetKombiTypStr(int session, int combination)
{
  Session* s = Get(session);
  if (!s || combination < 0 || combination >= static_cast<int>(s->combinations.size()))
    return Keep(s, "");
  return Keep(s, s->combinations[combination].type);
}

const char* DORSEL_GetKombiStr(int session, int combination)
{
  Session* s = Get(session);
  if (!s || combination < 0 || combination >= static_cast<int>(s->combinations.size()))
    return Keep(s, "");
  return Keep(s, s->combinations[combination].rule);
}

int DORSEL_GetNumOfFaktoren(int session)
{
  Session* s = Get(session);
  return (s && !s->slots.empty()) ? s->slots.rbegin()->first : 0;
}

// The array must hold DORSEL_GetNumOfFaktoren values, which reflects the slots as they are now,
// not as they were at the last DORSEL_Calc.
int DORSEL_GetKombi(int session, int combination, double* factors)
{
  Session* s = Get(session);
  if (!s || !factors || combination < 0 || combination >= static_cast<int>(s->combinations.size()))
    return 0;
  const std::vector<double>& f = s->combinations[combination].factors;
  int n = DORSEL_GetNumOfFaktoren(session);
  // The stored vector can be shorter than n when slots were added after the calculation or the
  // entry came from DORSEL_SetNumOfKombi; the rest is filled with 0.
  for (int i = 0; i < n; ++i)
    factors[i] = i < static_cast<int>(f.size()) ? f[i] : 0.0;
  return 1;
}

// Shrinking drops entries from the end; growing appends empty ones to be filled by the text
// setters. A count outside 0 to kMaxCombinations is ignored.
void DORSEL_SetNumOfKombi(int session, int count)
{
  if (Session* s = Get(session); s && count >= 0 && count <= static_cast<int>(kMaxCombinations))
    s->combinations.resize(count);
}

// Replaces the text only: the rule is not parsed, and the factors stay as they were.
void DORSEL_SetKombiStr(int session, int combination, const char* rule)
{
  Session* s = Get(session);
  if (s && rule && combination >= 0 && combination < static_cast<int>(s->combinations.size()))
    s->combinations[combination].rule = rule;
}

void DORSEL_SetKombiTypStr(int session, int combination, const char* type)
{
  Session* s = Get(session);
  if (s && type && combination >= 0 && combination < static_cast<int>(s->combinations.size()))
    s->combinations[combination].type = type;
}

// Writes the combinations as they stand without calculating, so DORSEL_Calc or the setters must
// come first for the rules. An existing file at path is overwritten.
int DORSEL_Protokoll(int session, int withFactors, int withRules, const char* path)
{
  Session* s = Get(session);
  if (!s || !path || !*path)
    return 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out)
    return 0;
  out << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20\n";
  out << "{\\b " << RtfText(std::string("Lastkombinationen nach ") + s->standard->name) << "}\\par\n";
  if (withFactors) {
    out << "{\\b " << RtfText("Teilsicherheitsbeiwerte") << "}\\par\n";
    // Shared by both lookups below; each line is printed only if the standard has the row. The
    // factors are the standard's own, even when noGammaPsi is set.
    double g[2];
    if (Gamma(*s, 0, 0, g))
      out << RtfText("ständig: γG,sup = " + FormatFactor(g[1]) + ", γG,inf = " + FormatFactor(g[0])) << "\\par\n";
    if (Gamma(*s, 1, 0, g))
      out << RtfText("veränderlich: γQ = " + FormatFactor(g[1])) << "\\par\n";
    out << "{\\b " << RtfText("Kombinationsbeiwerte ψ0, ψ1, ψ2") << "}\\par\n";
    for (const Group& grp : s->standard->groups)
      if (grp.type == 1)
        for (const Category& c0 : grp.categories) {
          Category c = AdjustedCategory(*s->standard, c0, Variable(*s, "h", 0.0));
          out << RtfText(std::string(c.name) + ": " + FormatFactor(c.psi0) + " / " + FormatFactor(c.psi1) +
                         " / " + FormatFactor(c.psi2))
              << "\\par\n";
        }
  }
  if (withRules) {
    out << "{\\b " << RtfText("Kombinationsregeln") << "}\\par\n";
    // The printed numbers start at 1, while the combination index of the other calls starts at 0.
    int i = 0;
    for (const Combination& c : s->combinations)
      out << RtfText(std::to_string(++i) + ". " + c.type + ": " + c.rule) << "\\par\n";
  }
  out << "}\n";
  return out.good() ? 1 : 0;
}

}  // extern "C"
