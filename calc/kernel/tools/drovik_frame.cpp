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
#include "dbm.h"
#include "drovik.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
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
  g_line = 0;
  while (std::getline(in, text)) {
    ++g_line;
    const size_t hash = text.find('#');
    if (hash != std::string::npos)
      text.erase(hash);
    std::istringstream ss(text);
    std::vector<std::string> w;
    for (std::string s; ss >> s;)
      w.push_back(s);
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
      k.nr = integer(w[1], "the node", 1, 99999);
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
      s.nr = integer(w[1], "the member", 1, 99999);
      s.a = integer(w[2], "node A", 1, 99999);
      s.b = integer(w[3], "node B", 1, 99999);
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
      const int lc = integer(w[1], "the load case", 1, 500);
      if (!is_case(m, lc))
        m.cases.push_back(lc);
    } else if (key == "selfweight") {
      need(w, 2, 2);
      m.selfweight = integer(w[1], "the load case", 1, 500);
      if (!is_case(m, m.selfweight))
        fail("load case " + w[1] + " is not defined");
    } else if (key == "nodeload" || key == "settlement") {
      need(w, 6, 6);
      const int lc = integer(w[1], "the load case", 1, 500);
      const int nr = integer(w[2], "the node", 1, 99999);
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
      m.loads.push_back(member_load(m, integer(w[1], "the load case", 1, 500),
                                    integer(w[2], "the member", 1, 99999), g ? 18 : 15, 0.0, 0.0,
                                    q, q, 0.0));
    } else if (key == "linear") {
      need(w, 7, 8);
      const bool g = global_axes(w, 7);
      const double l = number(w[4], "l");
      if (!(l > 0.0))
        fail("the length of a load must be positive");
      m.loads.push_back(member_load(m, integer(w[1], "the load case", 1, 500),
                                    integer(w[2], "the member", 1, 99999), g ? 18 : 15,
                                    number(w[3], "a"), l, number(w[5], "q1"),
                                    number(w[6], "q2"), 0.0));
    } else if (key == "force") {
      need(w, 6, 7);
      const bool g = global_axes(w, 6);
      m.loads.push_back(member_load(m, integer(w[1], "the load case", 1, 500),
                                    integer(w[2], "the member", 1, 99999), g ? 11 : 9,
                                    number(w[3], "a"), 0.0, number(w[4], "Fx"), 0.0,
                                    number(w[5], "Fz")));
    } else if (key == "moment") {
      need(w, 5, 5);
      m.loads.push_back(member_load(m, integer(w[1], "the load case", 1, 500),
                                    integer(w[2], "the member", 1, 99999), 10,
                                    number(w[3], "a"), 0.0, 0.0, number(w[4], "M"), 0.0));
    } else if (key == "output") {
      need(w, 3, 3);
      const int nr = integer(w[1], "the member", 1, 99999);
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

// Delivery of the kernel's results for one load case.
std::vector<double> g_values;
int keep_rows(int, int, int, int rows, const int*, const double* v)
{
  g_values.assign(v, v + 6 * rows);
  return 1;
}
int keep_point(int, int, int, int states, const int*, const double* v, double, int,
               const drovik_quer*, const drovik_mate*)
{
  g_values.assign(v, v + 6 * states);
  return 1;
}

// -0.000000 prints as 0.000000.
double clean(double v)
{
  return std::fabs(v) < 5e-13 ? 0.0 : v;
}

void report(const model& m)
{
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
      g_values.clear();
      drovik_erg_knot(1, 1, nr, lc, keep_rows);
      if (g_values.size() == 6)
        std::printf("  displacement  node %d  ux %.6e  uz %.6e  phi %.6e\n", nr,
                    clean(g_values[0]), clean(g_values[2]), clean(g_values[4]));
    }
    for (const auto& [nr, k] : m.nodes) {
      if (!k.gele)
        continue;
      g_values.clear();
      drovik_erg_knot(1, 3, nr, lc, keep_rows);
      if (g_values.size() == 6)
        std::printf("  reaction  node %d  Fx %.6f  Fz %.6f  My %.6f\n", nr, clean(g_values[0]),
                    clean(g_values[2]), clean(g_values[4]));
    }
    for (const auto& [nr, s] : m.members) {
      drovik_stab st = {};
      dbm_get(DROVIK_CH_STAB, nr, &st);
      std::vector<double> xs = m.points.count(nr) ? m.points.at(nr) : std::vector<double>{};
      for (int i = 0; m.divisions > 0 && i <= m.divisions; ++i)
        xs.push_back(st.L * i / m.divisions);
      for (double x : xs) {
        g_values.clear();
        drovik_erg_stab(1, 3, nr, lc, 3, 0, x, keep_point);
        if (g_values.size() != 6)
          continue;
        const std::vector<double> f = g_values;
        g_values.clear();
        drovik_erg_stab(1, 0, nr, lc, 3, 0, x, keep_point);
        const double uz = g_values.size() == 6 ? g_values[2] : 0.0;
        std::printf("  forces  member %d  x %.6f  N %.6f  Vz %.6f  My %.6f  uz %.6e\n", nr, x,
                    clean(f[0]), clean(f[2]), clean(f[4]), clean(uz));
      }
    }
  }
}

} // namespace

int main(int argc, char** argv)
{
  if (argc != 2 || !std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help")) {
    std::fprintf(stderr, "usage: drovik_frame <frame.txt>\n"
                         "  runs the linear analysis of a plane frame and prints displacements,\n"
                         "  support reactions and member results (see the sample input)\n");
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
