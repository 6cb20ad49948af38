// Model schema of the frame kernel: the 21 chapters with their default records, and the
// helpers over the load combinations and the model's cross-references.
#include "drovik_analysis.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// lrec is the record length in bytes. step serves twice in dbm_define, as first capacity and as
// growth.
struct chapter_def {
  int ic;
  const char* name;
  int iver;
  int lrec;
  int step;
};

// The numbers have to agree with the DROVIK_CH_ constants, and each lrec with the struct kept in
// that chapter. In KOLL, 501 factors of eight bytes take 4008 of the 4016.
const chapter_def k_chapters[] = {
    {1, "DROVIK", 3, 288, 10}, {2, "KOSY", 2, 104, 100},   {3, "GELE", 2, 112, 100},
    {4, "MATE", 3, 168, 100},  {5, "QUER", 3, 304, 100},   {6, "KNOT", 3, 120, 100},
    {7, "KOPP", 3, 184, 100},  {8, "STAB", 3, 456, 100},   {9, "LAST", 2, 128, 100},
    {10, "KOLL", 2, 4016, 100}, {11, "STLB", 2, 160, 100}, {12, "STNB", 2, 160, 100},
    {13, "DYNA", 2, 128, 100}, {14, "EVLB", 2, 224, 1000}, {15, "EVN1", 2, 224, 1000},
    {16, "EVNB", 2, 224, 1000}, {17, "EVDB", 2, 224, 1000}, {18, "VIEW", 2, 88, 100},
    {19, "AGRP", 2, 24, 100},  {20, "DOKU", 2, 256, 100},  {21, "LIST", 2, 208, 100},
};

constexpr int k_max_lc = 500; // load cases per combination record

// Any type other than 1 and 2 becomes 3, which also keeps the flags lookup within its three rows.
// Fields not set here stay zero.
drovik_ctrl default_control(int type)
{
  drovik_ctrl c = {};
  if (type != 1 && type != 2)
    type = 3;
  c.version = 12.23;
  c.systype = static_cast<int8_t>(type);
  c.ndof = type == 3 ? 6 : 3;
  const int8_t flags[3][6] = {{1, 0, 1, 0, 1, 0}, {0, 0, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 1}};
  std::memcpy(c.dof, flags[type - 1], 6);
  // Below zero, so no output group filters the results.
  c.group = -1;
  c.kept20 = 3;
  c.kept28 = 200;
  c.g[2] = 1.0;
  c.nl_divide = 1;
  c.nl_maxiter = 100;
  c.nl_mode = 2;
  c.nl_tol = 0.1;
  c.dyn_modes = 100;
  c.dyn_records = 1;
  const int32_t k152[4] = {1, 2, 1, 4};
  std::memcpy(c.kept152, k152, sizeof k152);
  const double k168[8] = {0.9, 1.35, 1.0, 0.0, 0.7, 2.5, 2.5, 2.5};
  std::memcpy(c.kept168, k168, sizeof k168);
  const double k240[6] = {0.6, 1.25, 0.1, 0.05, 0.25, 2.0};
  std::memcpy(c.kept240, k240, sizeof k240);
  return c;
}

// Takes the number as the slot, so it fits only chapters that keep a record in the slot of its
// number. The null buffer asks for presence alone.
bool exists(int ic, int nr)
{
  return nr > 0 && dbm_get(ic, nr, nullptr) != 0;
}

// Combination k lives in slot k + 1, since combinations count from 0 and slots from 1. The upper
// bound keeps k + 1 from overflowing.
bool read_koll(int k, drovik_koll* r)
{
  return k >= 0 && k < INT32_MAX && dbm_get(DROVIK_CH_KOLL, k + 1, r) != 0;
}

} // namespace

// Replaces the current model. Chapters must be defined before the default records are put in, and
// the result index is cleared because its slots belong to the old model.
int drovik_create(int systype)
{
  dbm_free();
  drovik_result_index_clear();
  for (const chapter_def& d : k_chapters)
    dbm_define(d.ic, d.iver, d.lrec, d.step, d.step, d.name);

  drovik_ctrl ctl = default_control(systype);
  dbm_put(DROVIK_CH_DROVIK, 1, &ctl);

  drovik_list list = {};
  list.i[2] = 1;
  list.i[4] = 1;
  list.i[5] = -4;
  const double d[6] = {1.0, 0.2, 8.0, 5.0, 90.0, 45.0};
  std::memcpy(list.d, d, sizeof d);
  std::strcpy(list.name, "grafik");
  list.i200 = -1;
  list.i204 = 2;
  dbm_put(DROVIK_CH_LIST, 1, &list);

  for (int i = 1; i <= 300; ++i) {
    drovik_agrp g = {};
    g.nr = i;
    dbm_put(DROVIK_CH_AGRP, i, &g);
  }

  const double angles[7][3] = {{120, -20, -10}, {90, -90, 0}, {-90, 90, 180}, {90, 0, 0},
                               {-90, 0, 180},   {0, 0, 0},    {180, 0, 0}};
  for (int r = 1; r <= 30; ++r) {
    drovik_view v = {};
    if (r == 1)
      std::strcpy(v.name, "Vorschau");
    else
      std::snprintf(v.name, sizeof v.name, "Ansicht %i", r - 1);
    // Seven triples repeat over the 30 views: view 8 gives (8 - 1) % 7 = 0 and has the angles of
    // view 1.
    std::memcpy(v.angle, angles[(r - 1) % 7], sizeof v.angle);
    dbm_put(DROVIK_CH_VIEW, r, &v);
  }
  return 0;
}

// Gives the stored factor without applying the global one; j = 0 reads the global factor itself. A
// missing combination gives 0.0 and sets kind to 0, so no old value is left with the caller.
double drovik_koll_factor(int k, int j, int* kind)
{
  drovik_koll r;
  if (!read_koll(k, &r)) {
    if (kind)
      *kind = 0;
    return 0.0;
  }
  if (kind)
    *kind = r.kind;
  return j >= 0 && j <= k_max_lc ? r.f[j] : 0.0;
}

// Creates the combination on first use with its other factors zero. kind is not worked out here
// but in drovik_koll_kinds.
int drovik_koll_set(int k, int j, double value)
{
  if (k < 0 || k >= INT32_MAX || j < 0 || j > k_max_lc)
    return 0;
  drovik_koll r;
  if (!read_koll(k, &r)) {
    r = drovik_koll{};
    r.nr = k + 1;
  }
  r.f[j] = value;
  dbm_put(DROVIK_CH_KOLL, k + 1, &r);
  return 1;
}

int drovik_koll_delete(int k)
{
  if (k >= 0) {
    if (k < INT32_MAX)
      dbm_delete(DROVIK_CH_KOLL, k + 1);
    return 1;
  }
  // Slots can have gaps, so the loop runs to the capacity and not to the record count. Starting at
  // 2 spares combination 0.
  for (int s = 2; s <= dbm_capacity(DROVIK_CH_KOLL); ++s)
    dbm_delete(DROVIK_CH_KOLL, s);
  return 1;
}

int drovik_koll_text(int k, int size, char* text)
{
  if (!text || size <= 0)
    return 0;
  text[0] = 0;
  drovik_koll r;
  if (!read_koll(k, &r))
    return 0;
  const double global = k > 0 ? r.f[0] : 1.0;
  int len = 0;
  for (int j = 1; j <= k_max_lc; ++j) {
    const double f = r.f[j] * global;
    if (std::fabs(f) < 0.01)
      continue;
    // Fewer than 15 bytes left, terminator included, ends the text with dots: in a 20-byte buffer
    // the 8 characters of "2.70*(1)" leave 12.
    if (size - len < 15) {
      std::snprintf(text + len, static_cast<size_t>(size - len), " ...");
      break;
    }
    const char* form = (len == 0 || f < 0) ? "%.2lf*(%i)" : "+%.2lf*(%i)";
    int n = std::snprintf(text + len, static_cast<size_t>(size - len), form, f, j);
    // snprintf returns the length it needed. A term that was cut is dropped whole by ending the
    // text before it.
    if (n < 0 || n >= size - len) {
      text[len] = 0;
      break;
    }
    len += n;
  }
  return static_cast<int>(std::strlen(text));
}

int drovik_koll_kinds()
{
  // The kind of a load case is the first of the four values the result writer keeps in its
  // "STLB" record.
  auto rank = [](int kind) { return kind == 4 ? 1 << 30 : kind; };
  // Kind 4 outranks the others, otherwise the larger number wins: 2 and 7 give 7; 2, 4 and 7 give
  // 4. Load cases with a factor below 0.01 or without a record do not count, and with none left
  // kind is 0.
  for (int s = 1; s <= dbm_capacity(DROVIK_CH_KOLL); ++s) {
    drovik_koll r;
    if (!dbm_get(DROVIK_CH_KOLL, s, &r))
      continue;
    int kind = 0;
    for (int j = 1; j <= k_max_lc; ++j) {
      if (std::fabs(r.f[j]) < 0.01)
        continue;
      drovik_stlb lc;
      if (!dbm_get(DROVIK_CH_STLB, j, &lc))
        continue;
      if (kind == 0 || rank(lc.u.ctl[0]) > rank(kind))
        kind = lc.u.ctl[0];
    }
    r.kind = kind;
    dbm_put(DROVIK_CH_KOLL, s, &r);
  }
  return 1;
}

// Loads come last because deleting a member can leave its loads without a target. Members are
// tested only when all is 1. The result counts the deleted records, loads included.
int drovik_remove_dangling(int all)
{
  int deleted = 0;
  bool elements = false;
  for (int s = 1; s <= dbm_capacity(DROVIK_CH_KOPP); ++s) {
    drovik_kopp c;
    if (dbm_get(DROVIK_CH_KOPP, s, &c) &&
        (!exists(DROVIK_CH_KNOT, c.a) || !exists(DROVIK_CH_KNOT, c.b))) {
      dbm_delete(DROVIK_CH_KOPP, s);
      ++deleted;
      elements = true;
    }
  }
  if (all == 1)
    for (int s = 1; s <= dbm_capacity(DROVIK_CH_STAB); ++s) {
      drovik_stab m;
      if (dbm_get(DROVIK_CH_STAB, s, &m) &&
          (!exists(DROVIK_CH_KNOT, m.a) || !exists(DROVIK_CH_KNOT, m.b))) {
        dbm_delete(DROVIK_CH_STAB, s);
        ++deleted;
        elements = true;
      }
    }
  for (int s = 1; s <= dbm_capacity(DROVIK_CH_LAST); ++s) {
    drovik_last l;
    if (!dbm_get(DROVIK_CH_LAST, s, &l))
      continue;
    if ((l.target == 1 && !exists(DROVIK_CH_KNOT, l.nr)) ||
        (l.target == 2 && !exists(DROVIK_CH_STAB, l.nr))) {
      dbm_delete(DROVIK_CH_LAST, s);
      ++deleted;
    }
  }
  if (elements) {
    dbm_sort(DROVIK_CH_KOPP, "pack");
    dbm_sort(DROVIK_CH_STAB, "pack");
  }
  return deleted;
}

// Brings load cases and combinations into line with the loads. The order matters: loads mark the
// cases in use, these decide which combinations stay, and those decide the STNB records. lc keeps
// one more case alive even without a load.
int drovik_sync_load_cases(int lc)
{
  std::vector<char> used(k_max_lc + 1, 0);
  if (lc >= 1 && lc <= k_max_lc)
    used[lc] = 1;
  for (int s = 1; s <= dbm_capacity(DROVIK_CH_LAST); ++s) {
    drovik_last l;
    if (!dbm_get(DROVIK_CH_LAST, s, &l))
      continue;
    if (l.lc > k_max_lc)
      dbm_delete(DROVIK_CH_LAST, s);
    else if (l.lc >= 1)
      used[l.lc] = 1;
  }
  for (int s = k_max_lc + 1; s <= dbm_capacity(DROVIK_CH_STLB); ++s)
    dbm_delete(DROVIK_CH_STLB, s);
  for (int j = 1; j <= k_max_lc; ++j) {
    const bool present = dbm_get(DROVIK_CH_STLB, j, nullptr) != 0;
    if (used[j] && !present) {
      drovik_stlb r = {};
      r.nr = j;
      r.one = 1;
      dbm_put(DROVIK_CH_STLB, j, &r);
    } else if (!used[j] && present) {
      dbm_delete(DROVIK_CH_STLB, j);
    }
  }
  // Combination 0 (record 1) is the dynamic analysis' own; the others become nonlinear load
  // cases when a used load case takes part in them.
  const int nkoll = dbm_capacity(DROVIK_CH_KOLL);
  for (int s = 2; s <= nkoll; ++s) {
    drovik_koll r;
    if (!dbm_get(DROVIK_CH_KOLL, s, &r))
      continue;
    bool any = false;
    for (int j = 1; j <= k_max_lc && !any; ++j)
      any = used[j] && std::fabs(r.f[j]) >= 0.01;
    if (!any)
      dbm_delete(DROVIK_CH_KOLL, s);
  }
  // STNB record s stands for combination s, which is KOLL record s + 1.
  for (int s = 1; s <= dbm_capacity(DROVIK_CH_STNB); ++s)
    if (dbm_get(DROVIK_CH_STNB, s, nullptr) && !dbm_get(DROVIK_CH_KOLL, s + 1, nullptr))
      dbm_delete(DROVIK_CH_STNB, s);
  // Only missing records are added, so the contents of existing ones survive.
  for (int s = 2; s <= nkoll; ++s)
    if (dbm_get(DROVIK_CH_KOLL, s, nullptr) && !dbm_get(DROVIK_CH_STNB, s - 1, nullptr)) {
      drovik_stlb r = {};
      r.nr = s - 1;
      r.one = 1;
      dbm_put(DROVIK_CH_STNB, s - 1, &r);
    }
  return 1;
}
