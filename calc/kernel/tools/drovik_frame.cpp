// drovik_frame: reads a plane frame from a plain text file, runs the frame kernel's linear
// analysis and prints node displacements, support reactions and member results at given points.
// It checks the kernel against hand results and against other frame programs.
//
// Input, one statement a line, '#' starts a comment. Units: m, kN, kNm; E and G in N/mm²,
// A in cm², I in cm⁴, γ in kN/m³. z points downward; angles of rotation φ about y.
//   section <nr> <E> <A> <I> [<G> [<gamma>]]
//   support <nr> <ux> <uz> <phi>         each: rigid, free or a spring (kN/m, kNm/rad)
//   hinge <nr> <N> <V> <M>               member end joint, the same words
//   node <nr> <x> <z> [support <nr>]
//   member <nr> <node A> <node B> <section> [hinges <A> <B>]   (hinge 0: none)
//   loadcase <nr>
//   selfweight <loadcase>
//   nodeload <lc> <node> <Fx> <Fz> <My>                 global axes
//   settlement <lc> <node> <ux> <uz> <phi>              of a supported node
//   uniform <lc> <member> <q> [local|global]            in z, over the whole member
//   linear <lc> <member> <a> <l> <q1> <q2> [local|global]   in z from a over l
//   force <lc> <member> <a> <Fx> <Fz> [local|global]    point force at a
//   moment <lc> <member> <a> <M>                        point moment at a
//   output <member> <x>                                 a point for the member results
//   divisions <n>                                       also i·L/n on every member
// A member load's "local" z is the member's own axis, "global" the global z per member length.
// Numbers of nodes and members go up to the record database's 16,777,216, load cases to 1001.
//
// Member results: at x = 0 and x = L the tool prints the member's end forces as the kernel stores
// them (exact end values; uz is the member's own end, behind any hinge). Any other point is taken
// by the kernel's walk along the member, and its printed x is the position the kernel took (a
// point closer than 0.1 mm to an end is taken 0.1 mm inside).
#include "dbm.h"
#include "drovik.h"
#include "frame_text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <map>
#include <string>
#include <vector>

namespace {

struct input_error {
  std::string text;
};

int g_line = 0;

[[noreturn]] void fail(const std::string& text)
{
  throw input_error{"line " + std::to_string(g_line) + ": " + text};
}

double number(const std::string& word, const char* what)
{
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(word.c_str(), &end);
  if (word.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v))
    fail(std::string("not a number for ") + what + ": '" + word + "'");
  return v;
}

int integer(const std::string& word, const char* what, int lo, int hi)
{
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(word.c_str(), &end, 10);
  if (word.empty() || *end != '\0' || errno == ERANGE || v < lo || v > hi)
    fail(std::string("not a number from ") + std::to_string(lo) + " to " + std::to_string(hi) +
         " for " + what + ": '" + word + "'");
  return static_cast<int>(v);
}

// rigid → −1 (the kernel's rigid), free → 0, else a spring value.
double spring(const std::string& word, const char* what)
{
  if (word == "rigid")
    return -1.0;
  if (word == "free")
    return 0.0;
  const double v = number(word, what);
  if (v < 0.0)
    fail(std::string("a spring cannot be negative: ") + what);
  return v;
}

// The frame as read. Nodes, members and loads go straight into the record database as they are
// read (a frame of 100,001 nodes is not held twice); the model keeps their numbers, the small
// tables and what the report needs.
struct model {
  std::map<int, drovik_quer> sections;
  std::map<int, drovik_mate> materials;
  std::map<int, drovik_gele> supports, hinges;
  std::vector<int> cases;
  std::vector<int> nodes, members;                  // the numbers defined, ascending after read
  std::vector<bool> node_defined, node_supported, member_defined; // by number
  std::map<int, std::vector<double>> points;
  int divisions = 0;
  int selfweight = 0;
};

bool has(const std::vector<bool>& flags, int nr)
{
  return static_cast<size_t>(nr) < flags.size() && flags[static_cast<size_t>(nr)];
}

void set_flag(std::vector<bool>& flags, int nr, bool on)
{
  if (static_cast<size_t>(nr) >= flags.size())
    flags.resize(std::max(static_cast<size_t>(nr) + 1, 2 * flags.size()), false);
  flags[static_cast<size_t>(nr)] = on;
}

// Records a definition of number nr: a number defined again keeps its place.
void define(std::vector<int>& numbers, std::vector<bool>& defined, int nr)
{
  if (!has(defined, nr))
    numbers.push_back(nr);
  set_flag(defined, nr, true);
}

// The position of nr in an ascending list of numbers, or −1.
int position(const std::vector<int>& numbers, int nr)
{
  const auto it = std::lower_bound(numbers.begin(), numbers.end(), nr);
  return it != numbers.end() && *it == nr ? static_cast<int>(it - numbers.begin()) : -1;
}

constexpr int k_hinge_base = 1000; // hinge types follow the support types in one chapter
constexpr int k_max_number = 1 << 24; // the record database's slot limit
constexpr int k_max_case = 1001;      // the linear analysis maps load cases 1 to 1001

drovik_gele joint(int nr, double a, double b, double c)
{
  drovik_gele g = {};
  g.nr = nr;
  const double v[6] = {a, -1.0, b, -1.0, c, -1.0};
  for (int i = 0; i < 6; ++i)
    g.c[i] = v[i] < 0.0 ? -1e15 : v[i];
  return g;
}

bool is_case(const model& m, int lc)
{
  for (int c : m.cases)
    if (c == lc)
      return true;
  return false;
}

void need(const std::vector<std::string>& w, size_t lo, size_t hi)
{
  if (w.size() < lo || w.size() > hi)
    fail("'" + w[0] + "' takes " + std::to_string(lo - 1) +
         (hi != lo ? " to " + std::to_string(hi - 1) : "") + " values");
}

drovik_last member_load(const model& m, int lc, int member, int kind, double a, double l,
                        double P1, double P2, double P3)
{
  if (!is_case(m, lc))
    fail("load case " + std::to_string(lc) + " is not defined");
  if (!has(m.member_defined, member))
    fail("member " + std::to_string(member) + " is not defined");
  drovik_last r = {};
  r.target = 2;
  r.nr = member;
  r.lc = lc;
  r.kind = kind;
  r.proj = 7; // positions along the member
  r.a = a;
  r.l = l;
  r.P[0] = P1;
  r.P[1] = P2;
  r.P[2] = P3;
  return r;
}

void put_load(const drovik_last& l)
{
  dbm_put(DROVIK_CH_LAST, 0, &l);
}

bool global_axes(const std::vector<std::string>& w, size_t at)
{
  if (w.size() <= at || w[at] == "local")
    return false;
  if (w[at] == "global")
    return true;
  fail("expected 'local' or 'global', not '" + w[at] + "'");
}

// Reads the frame into the record database, which drovik_create has made ready.
model read(std::istream& in)
{
  model m;
  std::string text;
  std::vector<std::string> w;
  g_line = 0;
  while (std::getline(in, text)) {
    ++g_line;
    const size_t hash = text.find('#');
    if (hash != std::string::npos)
      text.erase(hash);
    w.clear();
    for (size_t i = 0; i < text.size();) {
      while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
      const size_t start = i;
      while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
      if (i > start)
        w.emplace_back(text, start, i - start);
    }
    if (w.empty())
      continue;
    const std::string& key = w[0];
    if (key == "section") {
      need(w, 5, 7);
      const int nr = integer(w[1], "the section", 1, 9999);
      drovik_mate mt = {};
      mt.nr = nr;
      mt.E = number(w[2], "E");
      mt.G = w.size() > 5 ? number(w[5], "G") : mt.E / 2.5;
      mt.gamma = w.size() > 6 ? number(w[6], "gamma") : 0.0;
      mt.divisor = 1.0;
      drovik_quer q = {};
      q.nr = nr;
      q.mat = nr;
      q.A = number(w[3], "A");
      q.Iy = number(w[4], "I");
      q.Iz = q.Iy;
      q.It = q.Iy;
      if (!(mt.E > 0.0 && q.A > 0.0 && q.Iy > 0.0))
        fail("E, A and I must be positive");
      m.materials[nr] = mt;
      m.sections[nr] = q;
    } else if (key == "support" || key == "hinge") {
      need(w, 5, 5);
      const int nr = integer(w[1], key == "support" ? "the support" : "the hinge", 1, 999);
      const drovik_gele g = joint(key == "support" ? nr : k_hinge_base + nr,
                                  spring(w[2], "the first value"),
                                  spring(w[3], "the second value"),
                                  spring(w[4], "the third value"));
      (key == "support" ? m.supports : m.hinges)[nr] = g;
    } else if (key == "node") {
      if (w.size() != 4 && w.size() != 6)
        fail("'node' takes a number, x, z and optionally 'support <nr>'");
      drovik_knot k = {};
      k.nr = integer(w[1], "the node", 1, k_max_number);
      k.x = number(w[2], "x");
      k.z = number(w[3], "z");
      if (w.size() == 6) {
        if (w[4] != "support")
          fail("expected 'support', not '" + w[4] + "'");
        k.gele = integer(w[5], "the support", 1, 999);
        if (!m.supports.count(k.gele))
          fail("support " + w[5] + " is not defined");
      }
      dbm_put(DROVIK_CH_KNOT, k.nr, &k);
      define(m.nodes, m.node_defined, k.nr);
      set_flag(m.node_supported, k.nr, k.gele != 0);
    } else if (key == "member") {
      if (w.size() != 5 && w.size() != 8)
        fail("'member' takes a number, two nodes, a section and optionally 'hinges <A> <B>'");
      drovik_stab s = {};
      s.nr = integer(w[1], "the member", 1, k_max_number);
      s.a = integer(w[2], "node A", 1, k_max_number);
      s.b = integer(w[3], "node B", 1, k_max_number);
      s.quer[0] = integer(w[4], "the section", 1, 9999);
      if (!has(m.node_defined, s.a) || !has(m.node_defined, s.b))
        fail("the nodes of member " + w[1] + " must be defined before it");
      if (!m.sections.count(s.quer[0]))
        fail("section " + w[4] + " is not defined");
      if (w.size() == 8) {
        if (w[5] != "hinges")
          fail("expected 'hinges', not '" + w[5] + "'");
        const int ha = integer(w[6], "hinge A", 0, 999), hb = integer(w[7], "hinge B", 0, 999);
        if ((ha && !m.hinges.count(ha)) || (hb && !m.hinges.count(hb)))
          fail("a hinge of member " + w[1] + " is not defined");
        s.ga = ha ? k_hinge_base + ha : 0;
        s.gb = hb ? k_hinge_base + hb : 0;
      }
      s.nseg = 1;
      drovik_knot a, b;
      dbm_get(DROVIK_CH_KNOT, s.a, &a);
      dbm_get(DROVIK_CH_KNOT, s.b, &b);
      s.len[0] = static_cast<float>(std::hypot(b.x - a.x, b.z - a.z));
      dbm_put(DROVIK_CH_STAB, s.nr, &s);
      define(m.members, m.member_defined, s.nr);
    } else if (key == "loadcase") {
      need(w, 2, 2);
      const int lc = integer(w[1], "the load case", 1, k_max_case);
      if (!is_case(m, lc))
        m.cases.push_back(lc);
    } else if (key == "selfweight") {
      need(w, 2, 2);
      m.selfweight = integer(w[1], "the load case", 1, k_max_case);
      if (!is_case(m, m.selfweight))
        fail("load case " + w[1] + " is not defined");
    } else if (key == "nodeload" || key == "settlement") {
      need(w, 6, 6);
      const int lc = integer(w[1], "the load case", 1, k_max_case);
      const int nr = integer(w[2], "the node", 1, k_max_number);
      if (!is_case(m, lc))
        fail("load case " + w[1] + " is not defined");
      if (!has(m.node_defined, nr))
        fail("node " + w[2] + " is not defined");
      const double v[3] = {number(w[3], "the first value"), number(w[4], "the second value"),
                           number(w[5], "the third value")};
      const bool settle = key == "settlement";
      if (settle && !has(m.node_supported, nr))
        fail("a settlement needs a supported node");
      // Forces (kind 5, settlements 1) and the moment (6, rotations 2) as two records.
      drovik_last f = {};
      f.target = 1;
      f.nr = nr;
      f.lc = lc;
      f.kind = settle ? 1 : 5;
      f.P[0] = v[0];
      f.P[2] = v[1];
      dbm_put(DROVIK_CH_LAST, 0, &f);
      f.kind = settle ? 2 : 6;
      f.P[0] = 0.0;
      f.P[1] = v[2];
      f.P[2] = 0.0;
      dbm_put(DROVIK_CH_LAST, 0, &f);
    } else if (key == "uniform") {
      need(w, 4, 5);
      const bool g = global_axes(w, 4);
      const double q = number(w[3], "q");
      put_load(member_load(m, integer(w[1], "the load case", 1, k_max_case),
                                    integer(w[2], "the member", 1, k_max_number), g ? 18 : 15, 0.0, 0.0,
                                    q, q, 0.0));
    } else if (key == "linear") {
      need(w, 7, 8);
      const bool g = global_axes(w, 7);
      const double l = number(w[4], "l");
      if (!(l > 0.0))
        fail("the length of a load must be positive");
      put_load(member_load(m, integer(w[1], "the load case", 1, k_max_case),
                                    integer(w[2], "the member", 1, k_max_number), g ? 18 : 15,
                                    number(w[3], "a"), l, number(w[5], "q1"),
                                    number(w[6], "q2"), 0.0));
    } else if (key == "force") {
      need(w, 6, 7);
      const bool g = global_axes(w, 6);
      put_load(member_load(m, integer(w[1], "the load case", 1, k_max_case),
                                    integer(w[2], "the member", 1, k_max_number), g ? 11 : 9,
                                    number(w[3], "a"), 0.0, number(w[4], "Fx"), 0.0,
                                    number(w[5], "Fz")));
    } else if (key == "moment") {
      need(w, 5, 5);
      put_load(member_load(m, integer(w[1], "the load case", 1, k_max_case),
                                    integer(w[2], "the member", 1, k_max_number), 10,
                                    number(w[3], "a"), 0.0, 0.0, number(w[4], "M"), 0.0));
    } else if (key == "output") {
      need(w, 3, 3);
      const int nr = integer(w[1], "the member", 1, k_max_number);
      if (!has(m.member_defined, nr))
        fail("member " + w[1] + " is not defined");
      m.points[nr].push_back(number(w[2], "x"));
    } else if (key == "divisions") {
      need(w, 2, 2);
      m.divisions = integer(w[1], "the divisions", 1, 1000);
    } else {
      fail("unknown statement '" + key + "'");
    }
  }
  if (m.nodes.empty() || m.members.empty())
    throw input_error{"the frame needs nodes and members"};
  std::sort(m.nodes.begin(), m.nodes.end());
  std::sort(m.members.begin(), m.members.end());
  return m;
}

// The small tables and the load cases, after the nodes, members and loads.
void store(const model& m)
{
  drovik_ctrl ctl;
  dbm_get(DROVIK_CH_DROVIK, 1, &ctl);
  ctl.selfweight_lc = m.selfweight;
  dbm_put(DROVIK_CH_DROVIK, 1, &ctl);
  for (const auto& [nr, r] : m.materials)
    dbm_put(DROVIK_CH_MATE, nr, &r);
  for (const auto& [nr, r] : m.sections)
    dbm_put(DROVIK_CH_QUER, nr, &r);
  for (const auto& [nr, r] : m.supports)
    dbm_put(DROVIK_CH_GELE, r.nr, &r);
  for (const auto& [nr, r] : m.hinges)
    dbm_put(DROVIK_CH_GELE, r.nr, &r);
  for (int lc : m.cases) {
    drovik_stlb r = {};
    r.nr = lc;
    r.one = 1;
    std::snprintf(r.name, sizeof r.name, "LF %d", lc);
    dbm_put(DROVIK_CH_STLB, lc, &r);
  }
}

// Results as the kernel delivers them, kept compact: per row (a node, or a point of a member) its
// load cases and, per load case, the values the report prints of the six; the points' positions.
class result_rows {
public:
  result_rows(std::vector<int> picks, bool positions)
      : picks_(std::move(picks)), positions_(positions)
  {
  }
  void reserve(size_t rows, int cases)
  {
    rows_.reserve(rows);
    values_.reserve(rows * static_cast<size_t>(cases) * picks_.size());
    if (positions_)
      x_.reserve(rows);
  }
  size_t size() const { return rows_.size(); }
  double x(size_t row) const { return positions_ ? x_[row] : 0.0; }
  size_t add(double x, int n, const int* cases, const double* v)
  {
    // a row whose cases are those of the row before shares their list
    const bool same = !rows_.empty() && rows_.back().n == n &&
                      std::equal(cases, cases + n, cases_.begin() + rows_.back().cases);
    const size_t list = same ? rows_.back().cases : cases_.size();
    if (!same)
      cases_.insert(cases_.end(), cases, cases + n);
    rows_.push_back({values_.size(), list, n});
    if (positions_)
      x_.push_back(x);
    for (int j = 0; j < n; ++j)
      for (int pick : picks_)
        values_.push_back(v[6 * j + pick]);
    return rows_.size() - 1;
  }
  // The picked values of load case lc, or null when the row has none.
  const double* of(size_t row, int lc) const
  {
    const entry& e = rows_[row];
    for (int j = 0; j < e.n; ++j)
      if (cases_[e.cases + static_cast<size_t>(j)] == lc)
        return &values_[e.values + static_cast<size_t>(j) * picks_.size()];
    return nullptr;
  }

private:
  struct entry {
    size_t values;
    size_t cases;
    int n;
  };
  std::vector<int> picks_;
  bool positions_;
  std::vector<entry> rows_;
  std::vector<double> x_;
  std::vector<int> cases_;
  std::vector<double> values_;
};

// A member's rows among the walk's: the walk hands a member's points over one after the other.
struct span {
  int first = 0, n = 0;
};

// What the report keeps, by the position of a node or a member in the model's ascending lists.
struct kept {
  const model* m = nullptr;
  result_rows disp{{0, 2, 4}, false}, reac{{0, 2, 4}, false}; // ux, uz, φ and Fx, Fz, My
  std::vector<int> disp_row, reac_row;            // per node, −1 none
  result_rows forces{{0, 2, 4}, true}, defs{{2}, true}; // N, Vz, My and uz at inner points
  std::vector<span> force_rows, def_rows;         // per member
  std::vector<double> length;                     // per member, 0 without a stored member
  result_rows single_forces{{0, 2, 4}, true}, single_defs{{2}, true};
};
kept g;

int keep_node(int, int set, int node, int n, const int* cases, const double* v)
{
  const int at = position(g.m->nodes, node);
  if (at < 0)
    return 1;
  const size_t row = (set == 1 ? g.disp : g.reac).add(0.0, n, cases, v);
  (set == 1 ? g.disp_row : g.reac_row)[static_cast<size_t>(at)] = static_cast<int>(row);
  return 1;
}
// The ends come from the stored end forces: the walk's points at the ends are not kept.
int keep_walk(int, int quantity, int member, int states, const int* numbers, const double* v,
              double x, int, const drovik_quer*, const drovik_mate*)
{
  const int at = position(g.m->members, member);
  if (at < 0)
    return 1;
  const double L = g.length[static_cast<size_t>(at)];
  if (x < 1e-4 || x > L - 1e-4)
    return 1;
  result_rows& rows = quantity == 3 ? g.forces : g.defs;
  span& sp = (quantity == 3 ? g.force_rows : g.def_rows)[static_cast<size_t>(at)];
  const size_t row = rows.add(x, states, numbers, v);
  if (sp.n == 0)
    sp.first = static_cast<int>(row);
  ++sp.n;
  return 1;
}
int keep_single(int, int quantity, int, int states, const int* numbers, const double* v, double x,
                int, const drovik_quer*, const drovik_mate*)
{
  (quantity == 3 ? g.single_forces : g.single_defs).add(x, states, numbers, v);
  return 1;
}

// -0.000000 prints as 0.000000.
double clean(double v)
{
  return std::fabs(v) < 5e-13 ? 0.0 : v;
}

// The stored end values of a member for one load case, in member axes: uz, N, Vz, My at A and
// at B as section forces. The kernel stores the end forces that act on the nodes: at A they are
// the state of section forces, at B they take the other sign. Crossing a hinge adds its
// flexibility times the force to the displacement, so uz is the member's own end behind a hinge.
struct end_row {
  double a[4], b[4];
};

// The member's result records follow one another from its first, one per load case in the order
// of the load-case chapter: the record of a case is looked up where it should be, and the
// member's records are searched when it is not there.
bool read_end(int nr, int ncases, int lc, int expected, end_row* out)
{
  drovik_stab st;
  if (!dbm_get(DROVIK_CH_STAB, nr, &st) || st.nr != nr || st.res[0] < 1)
    return false;
  drovik_erg r;
  auto match = [&](int j) {
    return dbm_get(DROVIK_CH_EVLB, st.res[0] + j, &r) && r.kind == 2 && r.nr == nr;
  };
  bool found = expected >= 0 && expected < ncases && match(expected) && r.lc == lc;
  for (int j = 0; !found && j < ncases && match(j); ++j)
    found = r.lc == lc;
  if (!found)
    return false;
  double flex_a = 0.0, flex_b = 0.0; // hinge flexibility in z at A and B
  drovik_gele h;
  if (st.ga > 0 && dbm_get(DROVIK_CH_GELE, st.ga, &h) && h.nr == st.ga)
    flex_a = h.flex[2];
  if (st.gb > 0 && dbm_get(DROVIK_CH_GELE, st.gb, &h) && h.nr == st.gb)
    flex_b = h.flex[2];
  *out = {{r.g[0][2] + flex_a * r.g[1][2], r.g[1][0], r.g[1][2], r.g[1][4]},
          {r.g[2][2] + flex_b * r.g[3][2], -r.g[3][0], -r.g[3][2], -r.g[3][4]}};
  return true;
}

void print_forces(int nr, double x, double N, double V, double M, double uz)
{
  frame_line line;
  line.text("  forces  member ").integer(nr).text("  x ").fixed(x).text("  N ").fixed(clean(N));
  line.text("  Vz ").fixed(clean(V)).text("  My ").fixed(clean(M));
  line.text("  uz ").exponent(clean(uz));
  line.print(stdout);
}

// Prints a member's end values per load case, each end read once.
struct end_printer {
  int nr, ncases, lc, expected;
  double L;
  bool read = false, found = false;
  end_row row{};
  void print(bool at_b)
  {
    if (!read) {
      found = read_end(nr, ncases, lc, expected, &row);
      read = true;
    }
    if (!found)
      return;
    const double* v = at_b ? row.b : row.a;
    print_forces(nr, at_b ? L : 0.0, v[1], v[2], v[3], v[0]);
  }
};

void print_point(int nr, const result_rows& forces, size_t f, const result_rows& defs,
                 const size_t* d, int lc)
{
  const double* v = forces.of(f, lc);
  if (!v)
    return;
  const double* u = d ? defs.of(*d, lc) : nullptr;
  print_forces(nr, forces.x(f), v[0], v[1], v[2], u ? u[0] : 0.0);
}

// A line per node that has a row for load case lc: its number and three values, each after its
// label, in %.6e or %.6f; with supported_only only the supported nodes.
void print_nodes(const model& m, const result_rows& rows, const std::vector<int>& row_of, int lc,
                 const char* const labels[4], bool exponent, bool supported_only)
{
  for (size_t i = 0; i < m.nodes.size(); ++i) {
    if (supported_only && !has(m.node_supported, m.nodes[i]))
      continue;
    const int row = row_of[i];
    const double* v = row < 0 ? nullptr : rows.of(static_cast<size_t>(row), lc);
    if (!v)
      continue;
    frame_line line;
    line.text(labels[0]).integer(m.nodes[i]);
    for (int k = 0; k < 3; ++k) {
      line.text(labels[k + 1]);
      exponent ? line.exponent(clean(v[k])) : line.fixed(clean(v[k]));
    }
    line.print(stdout);
  }
}

void report(const model& m)
{
  const int ncases = dbm_count(DROVIK_CH_STLB);
  // the position of each load case in the load-case chapter
  std::vector<int> order(static_cast<size_t>(k_max_case) + 1, -1);
  for (int p = 1; p <= ncases; ++p) {
    drovik_stlb r;
    if (dbm_sget(DROVIK_CH_STLB, p, &r) && r.nr >= 0 && r.nr <= k_max_case &&
        order[static_cast<size_t>(r.nr)] < 0)
      order[static_cast<size_t>(r.nr)] = p - 1;
  }
  g.m = &m;
  g.disp_row.assign(m.nodes.size(), -1);
  g.reac_row.assign(m.nodes.size(), -1);
  g.force_rows.assign(m.members.size(), {});
  g.def_rows.assign(m.members.size(), {});
  g.length.assign(m.members.size(), 0.0);
  for (size_t i = 0; i < m.members.size(); ++i) {
    drovik_stab st;
    const int nr = m.members[i];
    if (dbm_get(DROVIK_CH_STAB, nr, &st) && st.nr == nr)
      g.length[i] = st.L;
  }
  // One walk for all nodes and one for all member points, every load case at once.
  g.disp.reserve(m.nodes.size(), ncases);
  if (m.divisions >= 2) {
    g.forces.reserve(m.members.size() * static_cast<size_t>(m.divisions - 1), ncases);
    g.defs.reserve(m.members.size() * static_cast<size_t>(m.divisions - 1), ncases);
  }
  drovik_erg_knot(1, 1, 0, 0, keep_node);
  drovik_erg_knot(1, 3, 0, 0, keep_node);
  if (m.divisions >= 2) {
    drovik_erg_stab(1, 3, 0, 0, 0, m.divisions, 0.0, keep_walk);
    drovik_erg_stab(1, 0, 0, 0, 0, m.divisions, 0.0, keep_walk);
  }
  // The single points asked for, each looked up directly: the rows of its forces and its
  // displacements.
  std::map<int, std::vector<std::pair<size_t, size_t>>> singles;
  for (const auto& [nr, xs] : m.points) {
    const int at = position(m.members, nr);
    const double L = at < 0 ? 0.0 : g.length[static_cast<size_t>(at)];
    for (double x : xs) {
      if (x <= 0.0 || x >= L)
        continue;
      const size_t f = g.single_forces.size(), d = g.single_defs.size();
      drovik_erg_stab(1, 3, nr, 0, 3, 0, x, keep_single);
      drovik_erg_stab(1, 0, nr, 0, 3, 0, x, keep_single);
      if (g.single_forces.size() == f + 1 && g.single_defs.size() == d + 1)
        singles[nr].push_back({f, d});
    }
  }

  for (int lc : m.cases) {
    drovik_stlb r = {};
    dbm_get(DROVIK_CH_STLB, lc, &r);
    std::printf("load case %d\n", lc);
    if (r.status == 2) {
      std::printf("  unstable or far too soft at node %d, degree of freedom %d: no results\n",
                  r.detail / 10, r.detail % 10);
      continue;
    }
    if (r.status == 8)
      std::printf("  a hinge of member %d turns by %.4f rad (more than 45 degrees)\n",
                  r.detail / 10, r.value);
    std::printf("  resultant  Fx %.6f  Fz %.6f  My %.6f\n", clean(r.resultant[0]),
                clean(r.resultant[2]), clean(r.resultant[4]));
    const char* const displacement[4] = {"  displacement  node ", "  ux ", "  uz ", "  phi "};
    const char* const reaction[4] = {"  reaction  node ", "  Fx ", "  Fz ", "  My "};
    print_nodes(m, g.disp, g.disp_row, lc, displacement, true, false);
    print_nodes(m, g.reac, g.reac_row, lc, reaction, false, true);
    for (size_t i = 0; i < m.members.size(); ++i) {
      const int nr = m.members[i];
      const double L = g.length[i];
      end_printer ends{nr, ncases, lc, order[static_cast<size_t>(lc)], L};
      // the points of "output", in their order
      size_t next_single = 0;
      const auto sit = singles.find(nr);
      const auto pit = m.points.find(nr);
      if (pit != m.points.end())
        for (double x : pit->second) {
          if (x <= 0.0)
            ends.print(false);
          else if (x >= L)
            ends.print(true);
          else if (sit != singles.end() && next_single < sit->second.size()) {
            const auto& [f, d] = sit->second[next_single++];
            print_point(nr, g.single_forces, f, g.single_defs, &d, lc);
          }
        }
      if (m.divisions < 1)
        continue;
      ends.print(false);
      const span fs = g.force_rows[i], ds = g.def_rows[i];
      for (int k = 0; k < fs.n; ++k) {
        const size_t d = static_cast<size_t>(ds.first + k);
        print_point(nr, g.forces, static_cast<size_t>(fs.first + k), g.defs,
                    k < ds.n ? &d : nullptr, lc);
      }
      ends.print(true);
    }
  }
}

} // namespace

int main(int argc, char** argv)
{
  if (argc != 2 || !std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help")) {
    std::fprintf(stderr,
                 "usage: drovik_frame <frame.txt>\n"
                 "  runs the linear analysis of a plane frame and prints displacements,\n"
                 "  support reactions and member results (see the sample input)\n"
                 "  member results at x = 0 and x = L are the member's stored end forces;\n"
                 "  at any other point x is the position the kernel took (at least 0.1 mm\n"
                 "  from the ends)\n");
    return argc == 2 ? 0 : 1;
  }
#ifdef M_MMAP_THRESHOLD
  // Large blocks come from the system and go back to it when freed: with its adaptive threshold
  // the C library would keep the freed band matrix and the grown record blocks of a large frame
  // in its heap, resident.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "drovik_frame: cannot read '%s'\n", argv[1]);
    return 1;
  }
  model m;
  drovik_create(1);
  try {
    m = read(in);
  } catch (const input_error& e) {
    std::fprintf(stderr, "drovik_frame: %s: %s\n", argv[1], e.text.c_str());
    return 1;
  }
  store(m);
  if (drovik_run(11) != 0) {
    int code = 0;
    std::fprintf(stderr, "drovik_frame: %s\n", drovik_last_error(&code));
    dbm_free();
    return 2;
  }
  report(m);
  dbm_free();
  return 0;
}
