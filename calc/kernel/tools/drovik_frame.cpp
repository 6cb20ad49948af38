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

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>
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

struct model {
  std::map<int, drovik_knot> nodes;
  std::map<int, drovik_stab> members;
  std::map<int, drovik_quer> sections;
  std::map<int, drovik_mate> materials;
  std::map<int, drovik_gele> supports, hinges;
  std::vector<int> cases;
  std::vector<drovik_last> loads;
  std::map<int, std::vector<double>> points;
  int divisions = 0;
  int selfweight = 0;
};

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
  if (!m.members.count(member))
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

bool global_axes(const std::vector<std::string>& w, size_t at)
{
  if (w.size() <= at || w[at] == "local")
    return false;
  if (w[at] == "global")
    return true;
  fail("expected 'local' or 'global', not '" + w[at] + "'");
}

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
      m.nodes[k.nr] = k;
    } else if (key == "member") {
      if (w.size() != 5 && w.size() != 8)
        fail("'member' takes a number, two nodes, a section and optionally 'hinges <A> <B>'");
      drovik_stab s = {};
      s.nr = integer(w[1], "the member", 1, k_max_number);
      s.a = integer(w[2], "node A", 1, k_max_number);
      s.b = integer(w[3], "node B", 1, k_max_number);
      s.quer[0] = integer(w[4], "the section", 1, 9999);
      if (!m.nodes.count(s.a) || !m.nodes.count(s.b))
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
      const drovik_knot& a = m.nodes[s.a];
      const drovik_knot& b = m.nodes[s.b];
      s.len[0] = static_cast<float>(std::hypot(b.x - a.x, b.z - a.z));
      m.members[s.nr] = s;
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
      if (!m.nodes.count(nr))
        fail("node " + w[2] + " is not defined");
      const double v[3] = {number(w[3], "the first value"), number(w[4], "the second value"),
                           number(w[5], "the third value")};
      const bool settle = key == "settlement";
      if (settle && !m.nodes[nr].gele)
        fail("a settlement needs a supported node");
      // Forces (kind 5, settlements 1) and the moment (6, rotations 2) as two records.
      drovik_last f = {};
      f.target = 1;
      f.nr = nr;
      f.lc = lc;
      f.kind = settle ? 1 : 5;
      f.P[0] = v[0];
      f.P[2] = v[1];
      m.loads.push_back(f);
      f.kind = settle ? 2 : 6;
      f.P[0] = 0.0;
      f.P[1] = v[2];
      f.P[2] = 0.0;
      m.loads.push_back(f);
    } else if (key == "uniform") {
      need(w, 4, 5);
      const bool g = global_axes(w, 4);
      const double q = number(w[3], "q");
      m.loads.push_back(member_load(m, integer(w[1], "the load case", 1, k_max_case),
                                    integer(w[2], "the member", 1, k_max_number), g ? 18 : 15, 0.0, 0.0,
                                    q, q, 0.0));
    } else if (key == "linear") {
      need(w, 7, 8);
      const bool g = global_axes(w, 7);
      const double l = number(w[4], "l");
      if (!(l > 0.0))
        fail("the length of a load must be positive");
      m.loads.push_back(member_load(m, integer(w[1], "the load case", 1, k_max_case),
                                    integer(w[2], "the member", 1, k_max_number), g ? 18 : 15,
                                    number(w[3], "a"), l, number(w[5], "q1"),
                                    number(w[6], "q2"), 0.0));
    } else if (key == "force") {
      need(w, 6, 7);
      const bool g = global_axes(w, 6);
      m.loads.push_back(member_load(m, integer(w[1], "the load case", 1, k_max_case),
                                    integer(w[2], "the member", 1, k_max_number), g ? 11 : 9,
                                    number(w[3], "a"), 0.0, number(w[4], "Fx"), 0.0,
                                    number(w[5], "Fz")));
    } else if (key == "moment") {
      need(w, 5, 5);
      m.loads.push_back(member_load(m, integer(w[1], "the load case", 1, k_max_case),
                                    integer(w[2], "the member", 1, k_max_number), 10,
                                    number(w[3], "a"), 0.0, 0.0, number(w[4], "M"), 0.0));
    } else if (key == "output") {
      need(w, 3, 3);
      const int nr = integer(w[1], "the member", 1, k_max_number);
      if (!m.members.count(nr))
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
  return m;
}

void store(const model& m)
{
  drovik_create(1);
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
  for (const auto& [nr, r] : m.nodes)
    dbm_put(DROVIK_CH_KNOT, nr, &r);
  for (const auto& [nr, r] : m.members)
    dbm_put(DROVIK_CH_STAB, nr, &r);
  for (int lc : m.cases) {
    drovik_stlb r = {};
    r.nr = lc;
    r.one = 1;
    std::snprintf(r.name, sizeof r.name, "LF %d", lc);
    dbm_put(DROVIK_CH_STLB, lc, &r);
  }
  for (const drovik_last& l : m.loads)
    dbm_put(DROVIK_CH_LAST, 0, &l);
}

// Results as the kernel delivers them: rows of six values, one per load case.
struct rows {
  std::vector<int> cases;
  std::vector<double> values;
  const double* of(int lc) const
  {
    for (size_t i = 0; i < cases.size(); ++i)
      if (cases[i] == lc)
        return &values[6 * i];
    return nullptr;
  }
};
struct point {
  double x;
  rows r;
};

std::unordered_map<int, rows> g_disp, g_reac;                // per node
std::unordered_map<int, std::vector<point>> g_forces, g_defs; // per member, walk points
std::vector<point> g_single;                                  // one point of one member

int keep_node(int, int set, int node, int n, const int* cases, const double* v)
{
  rows& r = (set == 1 ? g_disp : g_reac)[node];
  r.cases.assign(cases, cases + n);
  r.values.assign(v, v + 6 * n);
  return 1;
}
int keep_walk(int, int quantity, int member, int states, const int* numbers, const double* v,
              double x, int, const drovik_quer*, const drovik_mate*)
{
  point p{x, {}};
  p.r.cases.assign(numbers, numbers + states);
  p.r.values.assign(v, v + 6 * states);
  (quantity == 3 ? g_forces : g_defs)[member].push_back(std::move(p));
  return 1;
}
int keep_single(int, int, int, int states, const int* numbers, const double* v, double x, int,
                const drovik_quer*, const drovik_mate*)
{
  point p{x, {}};
  p.r.cases.assign(numbers, numbers + states);
  p.r.values.assign(v, v + 6 * states);
  g_single.push_back(std::move(p));
  return 1;
}

// -0.000000 prints as 0.000000.
double clean(double v)
{
  return std::fabs(v) < 5e-13 ? 0.0 : v;
}

// The stored end values of a member per load case, in member axes: uz, N, Vz, My at A and at B
// as section forces. The kernel stores the end forces that act on the nodes: at A they are the
// state of section forces, at B they take the other sign. Crossing a hinge adds its flexibility
// times the force to the displacement, so uz is the member's own end behind a hinge.
struct end_row {
  int lc;
  double a[4], b[4];
};
struct member_ends {
  int nr = 0;
  double L = 0.0;
  std::vector<end_row> rows;
  const end_row* of(int lc) const
  {
    for (const end_row& r : rows)
      if (r.lc == lc)
        return &r;
    return nullptr;
  }
};

member_ends read_ends(int nr, int ncases)
{
  member_ends e;
  drovik_stab st;
  if (!dbm_get(DROVIK_CH_STAB, nr, &st) || st.nr != nr)
    return e;
  e.nr = nr;
  e.L = st.L;
  double flex_a = 0.0, flex_b = 0.0; // hinge flexibility in z at A and B
  drovik_gele h;
  if (st.ga > 0 && dbm_get(DROVIK_CH_GELE, st.ga, &h) && h.nr == st.ga)
    flex_a = h.flex[2];
  if (st.gb > 0 && dbm_get(DROVIK_CH_GELE, st.gb, &h) && h.nr == st.gb)
    flex_b = h.flex[2];
  for (int j = 0; j < ncases && st.res[0] >= 1; ++j) {
    drovik_erg r;
    if (!dbm_get(DROVIK_CH_EVLB, st.res[0] + j, &r) || r.kind != 2 || r.nr != nr)
      break;
    e.rows.push_back({r.lc,
                      {r.g[0][2] + flex_a * r.g[1][2], r.g[1][0], r.g[1][2], r.g[1][4]},
                      {r.g[2][2] + flex_b * r.g[3][2], -r.g[3][0], -r.g[3][2], -r.g[3][4]}});
  }
  return e;
}

void print_forces(int nr, double x, double N, double V, double M, double uz)
{
  std::printf("  forces  member %d  x %.6f  N %.6f  Vz %.6f  My %.6f  uz %.6e\n", nr, x, clean(N),
              clean(V), clean(M), clean(uz));
}

void print_end(const member_ends& e, int lc, bool at_b)
{
  const end_row* r = e.of(lc);
  if (!r)
    return;
  const double* v = at_b ? r->b : r->a;
  print_forces(e.nr, at_b ? e.L : 0.0, v[1], v[2], v[3], v[0]);
}

void print_point(int nr, const point& f, const point* d, int lc)
{
  const double* v = f.r.of(lc);
  if (!v)
    return;
  const double* u = d ? d->r.of(lc) : nullptr;
  print_forces(nr, f.x, v[0], v[2], v[4], u ? u[2] : 0.0);
}

void report(const model& m)
{
  const int ncases = dbm_count(DROVIK_CH_STLB);
  // One walk for all nodes and one for all member points, every load case at once.
  drovik_erg_knot(1, 1, 0, 0, keep_node);
  drovik_erg_knot(1, 3, 0, 0, keep_node);
  if (m.divisions >= 2) {
    drovik_erg_stab(1, 3, 0, 0, 0, m.divisions, 0.0, keep_walk);
    drovik_erg_stab(1, 0, 0, 0, 0, m.divisions, 0.0, keep_walk);
  }
  // The single points asked for, each looked up directly.
  std::map<int, std::vector<std::pair<point, point>>> singles;
  std::unordered_map<int, member_ends> ends;
  for (const auto& [nr, s] : m.members) {
    ends[nr] = read_ends(nr, ncases);
    const double L = ends[nr].L;
    auto pit = m.points.find(nr);
    if (pit == m.points.end())
      continue;
    for (double x : pit->second) {
      if (x <= 0.0 || x >= L)
        continue;
      g_single.clear();
      drovik_erg_stab(1, 3, nr, 0, 3, 0, x, keep_single);
      drovik_erg_stab(1, 0, nr, 0, 3, 0, x, keep_single);
      if (g_single.size() == 2)
        singles[nr].push_back({g_single[0], g_single[1]});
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
    for (const auto& [nr, k] : m.nodes) {
      const auto it = g_disp.find(nr);
      const double* v = it == g_disp.end() ? nullptr : it->second.of(lc);
      if (v)
        std::printf("  displacement  node %d  ux %.6e  uz %.6e  phi %.6e\n", nr, clean(v[0]),
                    clean(v[2]), clean(v[4]));
    }
    for (const auto& [nr, k] : m.nodes) {
      if (!k.gele)
        continue;
      const auto it = g_reac.find(nr);
      const double* v = it == g_reac.end() ? nullptr : it->second.of(lc);
      if (v)
        std::printf("  reaction  node %d  Fx %.6f  Fz %.6f  My %.6f\n", nr, clean(v[0]),
                    clean(v[2]), clean(v[4]));
    }
    for (const auto& [nr, s] : m.members) {
      const member_ends& e = ends[nr];
      const double L = e.L;
      // the points of "output", in their order
      size_t next_single = 0;
      const auto sit = singles.find(nr);
      if (m.points.count(nr))
        for (double x : m.points.at(nr)) {
          if (x <= 0.0)
            print_end(e, lc, false);
          else if (x >= L)
            print_end(e, lc, true);
          else if (sit != singles.end() && next_single < sit->second.size()) {
            const auto& [f, d] = sit->second[next_single++];
            print_point(nr, f, &d, lc);
          }
        }
      if (m.divisions < 1)
        continue;
      print_end(e, lc, false);
      const auto fit = g_forces.find(nr);
      const auto dit = g_defs.find(nr);
      if (fit != g_forces.end())
        for (size_t i = 0; i < fit->second.size(); ++i) {
          const point& f = fit->second[i];
          if (f.x < 1e-4 || f.x > L - 1e-4)
            continue; // the ends come from the stored end forces
          const point* d = dit != g_defs.end() && i < dit->second.size() ? &dit->second[i] : nullptr;
          print_point(nr, f, d, lc);
        }
      print_end(e, lc, true);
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
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "drovik_frame: cannot read '%s'\n", argv[1]);
    return 1;
  }
  model m;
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
