// Result delivery of the frame kernel: node, coupling and member results of the result
// chapters handed to the caller's callback.
#include "drovik_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

bool drovik_result_chapter(int kind, int* ic, int* field)
{
  switch (kind) {
  case 1: *ic = DROVIK_CH_EVLB; *field = 0; return true;
  case 2: *ic = DROVIK_CH_EVNB; *field = 2; return true;
  case 3: *ic = DROVIK_CH_EVDB; *field = 3; return true;
  case 4: *ic = DROVIK_CH_EVN1; *field = 1; return true;
  default: return false;
  }
}

int drovik_result_count(int kind, const drovik_ctrl& ctl)
{
  switch (kind) {
  case 1: return dbm_count(DROVIK_CH_STLB);
  case 2: return ctl.nl_final_count;
  case 3: return dbm_count(DROVIK_CH_DYNA) + 1;
  case 4: return ctl.nl_first_count;
  default: return 0;
  }
}

namespace {

// Numbers → slots: a table by number where the numbers are dense enough (at most four entries
// of the table per record), a hash map otherwise. The first slot of a number counts.
class number_index {
public:
  void clear()
  {
    std::vector<int32_t>().swap(dense_);
    std::unordered_map<int32_t, int32_t>().swap(sparse_);
  }
  void build(const std::vector<std::pair<int32_t, int32_t>>& numbers_slots)
  {
    clear();
    int32_t top = 0;
    for (const auto& [nr, slot] : numbers_slots)
      top = std::max(top, nr);
    const size_t n = numbers_slots.size();
    if (static_cast<size_t>(top) <= 4 * n + 64) {
      dense_.assign(static_cast<size_t>(top) + 1, 0);
      for (const auto& [nr, slot] : numbers_slots)
        if (nr > 0 && dense_[static_cast<size_t>(nr)] == 0)
          dense_[static_cast<size_t>(nr)] = slot;
    } else {
      sparse_.reserve(n);
      for (const auto& [nr, slot] : numbers_slots)
        sparse_.emplace(nr, slot);
    }
  }
  // The slot of nr (> 0), or 0.
  int32_t find(int nr) const
  {
    if (!dense_.empty())
      return static_cast<size_t>(nr) < dense_.size() ? dense_[static_cast<size_t>(nr)] : 0;
    const auto it = sparse_.find(nr);
    return it == sparse_.end() ? 0 : it->second;
  }

private:
  std::vector<int32_t> dense_;
  std::unordered_map<int32_t, int32_t> sparse_;
};

// Node and member numbers of the stored results → their slots, so that a result query for one
// number needs no walk over the model. Every hit is checked against the record it names; a
// miss falls back to the walk.
struct result_index {
  number_index knot, stab;
};
result_index g_index;

template <class R> int indexed_slot(int ic, const number_index& index, int nr, R* r)
{
  const int32_t slot = nr > 0 ? index.find(nr) : 0;
  if (slot > 0 && dbm_get(ic, slot, r) && r->nr == nr)
    return slot;
  // model records are normally kept in the slot of their number
  if (nr > 0 && dbm_get(ic, nr, r) && r->nr == nr)
    return nr;
  return 0;
}

template <class R> void index_chapter(int ic, number_index& index)
{
  const int n = dbm_count(ic);
  std::vector<std::pair<int32_t, int32_t>> numbers_slots;
  numbers_slots.reserve(static_cast<size_t>(n));
  for (int i = 1; i <= n; ++i) {
    R r;
    const int slot = dbm_sget(ic, i, &r);
    if (slot)
      numbers_slots.emplace_back(r.nr, slot);
  }
  index.build(numbers_slots);
}

bool left_out(const int32_t mask[10], int group)
{
  if (group < 0 || group >= 320)
    return false;
  return (static_cast<uint32_t>(mask[group / 32]) >> (group % 32)) & 1u;
}

// Rows of one object: from its first record on, at most `count`, stopping at the first record
// of another object; rows of another load case than a non-zero filter are skipped.
void collect(int ic, int first, int count, int objkind, int nr, int lc, int group,
             const double* kosy, std::vector<int>& cases, std::vector<double>& values)
{
  cases.clear();
  values.clear();
  for (int j = 0; j < count; ++j) {
    drovik_erg r;
    if (first < 1 || !dbm_get(ic, first + j, &r) || r.kind != objkind || r.nr != nr)
      break;
    if (lc != 0 && r.lc != lc)
      continue;
    double v[6];
    std::memcpy(v, r.g[group], sizeof v);
    if (kosy)
      drovik_rotate_vector(v, 6, kosy, +1); // global into the object's own system
    cases.push_back(r.lc);
    values.insert(values.end(), v, v + 6);
  }
}

} // namespace

void drovik_result_index_build()
{
  index_chapter<drovik_knot>(DROVIK_CH_KNOT, g_index.knot);
  index_chapter<drovik_stab>(DROVIK_CH_STAB, g_index.stab);
}

void drovik_result_index_clear()
{
  g_index.knot.clear();
  g_index.stab.clear();
}

int drovik_erg_knot(int kind, int set, int node, int lc, drovik_knot_callback callback)
{
  int ic = 0, field = 0;
  if (!callback || set < 0 || set > 7 || !drovik_result_chapter(kind, &ic, &field))
    return 0;
  const drovik_ctrl ctl = drovik_ctl();
  const int count = drovik_result_count(kind, ctl);
  const int group = set / 2;
  std::vector<int> cases;
  std::vector<double> values;
  // 0: nothing handed over for the node, else the callback's result
  auto deliver = [&](const drovik_knot& k, int* result) {
    if (left_out(k.mask, ctl.group) || (group == 1 && k.gele <= 0))
      return false;
    drovik_kosy cs;
    const bool local = set % 2 == 0 && k.kosy > 0 && dbm_get(DROVIK_CH_KOSY, k.kosy, &cs);
    collect(ic, k.res[field], count, 1, k.nr, lc, group, local ? cs.m : nullptr, cases, values);
    if (cases.empty())
      return false; // nothing stored for the node: no row to hand over
    *result = callback(kind, set, k.nr, static_cast<int>(cases.size()), cases.data(),
                       values.data());
    return true;
  };
  int result = 0;
  if (node > 0) {
    drovik_knot k;
    if (indexed_slot(DROVIK_CH_KNOT, g_index.knot, node, &k)) {
      deliver(k, &result);
      return result;
    }
  }
  const int n = dbm_count(DROVIK_CH_KNOT);
  for (int i = 1; i <= n; ++i) {
    drovik_status(21, i, n, nullptr);
    drovik_knot k;
    if (!dbm_sget(DROVIK_CH_KNOT, i, &k) || (node > 0 && k.nr != node))
      continue;
    if (deliver(k, &result) && result < 0)
      return result;
  }
  return result;
}

int drovik_erg_kopp(int kind, int set, int coupling, int lc, drovik_kopp_callback callback)
{
  int ic = 0, field = 0;
  if (!callback || set < 0 || set > 7 || !drovik_result_chapter(kind, &ic, &field))
    return 0;
  const drovik_ctrl ctl = drovik_ctl();
  const int count = drovik_result_count(kind, ctl);
  const int group = set / 2;
  const int n = dbm_count(DROVIK_CH_KOPP);
  int result = 0;
  std::vector<int> cases;
  std::vector<double> values;
  for (int i = 1; i <= n; ++i) {
    drovik_status(21, i, n, nullptr);
    drovik_kopp c;
    if (!dbm_sget(DROVIK_CH_KOPP, i, &c))
      continue;
    if (left_out(c.mask, ctl.group) || (coupling > 0 && c.nr != coupling))
      continue;
    drovik_kosy cs;
    const bool local = set % 2 == 0 && c.kosy > 0 && dbm_get(DROVIK_CH_KOSY, c.kosy, &cs);
    collect(ic, c.res[field], count, 3, c.nr, lc, group, local ? cs.m : nullptr, cases, values);
    if (cases.empty())
      continue;
    result = callback(kind, set, c.nr, static_cast<int>(cases.size()), cases.data(),
                      values.data(), c.t * c.L);
    if (result < 0)
      return result;
  }
  return result;
}

int drovik_point_count(double L, int mode, int points, double* x)
{
  if (mode == 3) {
    *x = std::max(std::min(*x, L - 0.0001), 0.0001);
    return 1;
  }
  if (points > 0)
    return points;
  // ceil(L/x), for a spacing that gives a countable number of points
  int by_spacing = 1;
  if (*x > 0.0 && L > 0.0) {
    const double c = std::ceil(L / *x);
    by_spacing = c < 100000.0 ? static_cast<int>(c) : 100000;
  }
  if (points < 0)
    return std::max(-points, by_spacing);
  return std::max(1, by_spacing);
}

namespace {

int member_walks(int kind, int quantity, int quantity2, int member, int lc, int mode, int points, double x,
                 drovik_stab_callback callback)
{
  const int n = dbm_count(DROVIK_CH_STAB);
  if (n == 0 || !callback)
    return 0;
  const drovik_ctrl ctl = drovik_ctl();
  int result = 0;
  if (member > 0) {
    drovik_stab s;
    if (indexed_slot(DROVIK_CH_STAB, g_index.stab, member, &s)) {
      if (left_out(s.mask, ctl.group))
        return 0;
      double xp = x;
      const int np = drovik_point_count(s.L, mode, points, &xp);
      return drovik_member_results(kind, quantity, lc, np, mode, xp, &s, callback, quantity2);
    }
  }
  for (int i = 1; i <= n; ++i) {
    drovik_status(21, i, n, nullptr);
    drovik_stab s;
    if (!dbm_sget(DROVIK_CH_STAB, i, &s))
      continue;
    if (member != 0 && s.nr != member)
      continue;
    if (left_out(s.mask, ctl.group))
      continue;
    double xp = x;
    const int np = drovik_point_count(s.L, mode, points, &xp);
    result = drovik_member_results(kind, quantity, lc, np, mode, xp, &s, callback, quantity2);
    if (result < 0 || member != 0)
      return result;
  }
  return result;
}

} // namespace

int drovik_erg_stab(int kind, int quantity, int member, int lc, int mode, int points, double x,
                    drovik_stab_callback callback)
{
  return member_walks(kind, quantity, -1, member, lc, mode, points, x, callback);
}

int drovik_erg_stab_pair(int kind, int quantity, int quantity2, int member, int lc, int mode, int points,
                         double x, drovik_stab_callback callback)
{
  return quantity2 < 0 ? 0 : member_walks(kind, quantity, quantity2, member, lc, mode, points, x, callback);
}
