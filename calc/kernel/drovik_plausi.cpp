// Plausibility check of the frame model: removes references to undefined records, deletes
// degenerate couplings and members, normalises angles and spring values, writes the derived
// fields the assembly reads (matrices, flexibilities, lengths, angles, segment lengths), turns
// every load into its internal form, links the loads to their targets and numbers the equations.
// Errors end the calculation through drovik_fatal mode 'X'; repairable findings are warnings.
#include "drovik_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr double k_pi = 3.14159265358979323846;

// Reports an error; inside a command the calculation ends here, outside it the caller returns.
void error(const char* format, ...)
{
  // Longer messages are cut to 511 characters, because vsnprintf bounds the write and still
  // terminates the text.
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  drovik_fatal('X', text);
}

void warning(const char* text)
{
  drovik_fatal('w', text);
}

void progress(int step)
{
  drovik_status(21, step, 9, nullptr);
}

void compact(int ic)
{
  dbm_sort(ic, "pack");
}

// A model record found under its number (records are stored in the slot of their number).
template <class R> bool find(int ic, int nr, R* r)
{
  // Reference 0 means "none" and fails before the chapter is read. The comparison of the stored
  // number rejects a slot that holds something else. After false the contents of r must not be
  // used.
  return nr > 0 && dbm_get(ic, nr, r) && r->nr == nr;
}
bool exists(int ic, int nr)
{
  // Works without knowing the record type: it reads the raw record and relies on the number being
  // its first four bytes. A record longer than the buffer counts as not existing, so a chapter
  // with larger records needs a larger buf.
  alignas(8) unsigned char buf[512];
  const dbm_chap* c = dbm_chapter(ic);
  if (nr <= 0 || !c || c->lrec < 4 || c->lrec > static_cast<int>(sizeof buf) ||
      !dbm_get(ic, nr, buf))
    return false;
  int32_t head;
  std::memcpy(&head, buf, 4);
  return head == nr;
}

// Walks a chapter in storage order: fn(slot, record) returns false to stop the check.
template <class R, class F> bool each(int ic, F fn)
{
  compact(ic);
  // The bound is read once, after packing, so a callback may delete its own record without
  // changing the number of steps.
  const int n = dbm_count(ic);
  for (int i = 1; i <= n; ++i) {
    R r;
    const int slot = dbm_sget(ic, i, &r);
    if (!slot)
      continue;
    if (!fn(slot, r))
      return false;
  }
  return true;
}

// Remainder after division by 360 with the sign kept.
double reduce_angle(double a)
{
  // For example 450 becomes 90 and -450 becomes -90.
  return std::fmod(a, 360.0);
}

bool check_kosy(const drovik_ctrl& ctl)
{
  return each<drovik_kosy>(DROVIK_CH_KOSY, [&](int slot, drovik_kosy& k) {
    // A model of type 1 keeps only the rotation about y, type 2 only the one about z. The cleared
    // angles are stored, so the record agrees with its matrix.
    if (ctl.systype == 1)
      k.angle[0] = k.angle[2] = 0.0;
    else if (ctl.systype == 2)
      k.angle[0] = k.angle[1] = 0.0;
    for (double& a : k.angle)
      a = reduce_angle(a);
    // The record keeps its angles in degrees and only the matrix is built from radians. Member
    // angles, in contrast, are stored in radians.
    drovik_rotation_member(k.m, k.angle[0] * k_pi / 180.0, k.angle[1] * k_pi / 180.0,
                           k.angle[2] * k_pi / 180.0);
    dbm_put(DROVIK_CH_KOSY, slot, &k);
    return true;
  });
}

bool check_gele(const drovik_ctrl& ctl)
{
  return each<drovik_gele>(DROVIK_CH_GELE, [&](int slot, drovik_gele& g) {
    for (int i = 0; i < 6; ++i) {
      double& c = g.c[i];
      // An inactive degree of freedom, a negative value and one above 1e15 all end as the same
      // rigid marker, -1e15 with flexibility 0. Later steps rely on this form: the hinge test of
      // the members compares with exactly 0, and settlements use the absolute value.
      if (ctl.dof[i] != 1 || c < 0.0 || c > 1e15) {
        c = -1e15;
        g.flex[i] = 0.0;
      } else {
        // A spring of 4 gives 0.25. A value of 0 is a free direction and gets a very large finite
        // flexibility instead of a division by zero; for the three rotations it is capped at 1e10.
        g.flex[i] = c > 0.0 ? 1.0 / c : 1e15;
        if (i >= 3)
          g.flex[i] = std::min(g.flex[i], 1e10);
      }
    }
    dbm_put(DROVIK_CH_GELE, slot, &g);
    return true;
  });
}

bool check_quer()
{
  const bool no_material = dbm_count(DROVIK_CH_MATE) == 0;
  const bool ok = each<drovik_quer>(DROVIK_CH_QUER, [&](int slot, drovik_quer& q) {
    // Keeps the last decimal digit, so 23 becomes 3. The member check compares these reduced codes
    // between segments, which is why the cross-sections have to be done first.
    q.code %= 10;
    dbm_put(DROVIK_CH_QUER, slot, &q);
    if (!exists(DROVIK_CH_MATE, q.mat)) {
      // Without any material the finding is the missing materials, not this one reference.
      if (no_material)
        error("Es ist kein Material definiert!");
      else
        error("Nicht definiertes Material %i in Querschnitt %i!", q.mat, q.nr);
      return false;
    }
    return true;
  });
  if (!ok)
    return false;
  // The walk over an empty chapter succeeds, so missing cross-sections have to be detected
  // separately.
  if (dbm_count(DROVIK_CH_QUER) == 0) {
    error("Es ist kein Querschnitt definiert!");
    return false;
  }
  compact(DROVIK_CH_QUER);
  if (dbm_count(DROVIK_CH_MATE) == 0) {
    error("Es ist kein Material definiert!");
    return false;
  }
  compact(DROVIK_CH_MATE);
  return true;
}

bool check_knot(const drovik_ctrl& ctl)
{
  bool kosy_removed = false, gele_removed = false;
  int64_t supports = 0;
  each<drovik_knot>(DROVIK_CH_KNOT, [&](int slot, drovik_knot& k) {
    if (k.kosy > 0 && !exists(DROVIK_CH_KOSY, k.kosy)) {
      k.kosy = 0;
      kosy_removed = true;
    }
    if (k.gele > 0 && !exists(DROVIK_CH_GELE, k.gele)) {
      k.gele = 0;
      gele_removed = true;
    }
    // The load link is rebuilt by drovik_plausi_loads, which writes only to nodes that have loads.
    // Without this reset an unloaded node would keep the range of an earlier run.
    k.eq = 0;
    k.nload = 0;
    k.first_load = 0;
    // Type 1 lies in the x-z plane and type 2 in the x-y plane. The flattened coordinates are
    // stored here, before couplings and members read them back for their lengths and angles.
    if (ctl.systype == 1)
      k.y = 0.0;
    else if (ctl.systype == 2)
      k.z = 0.0;
    // A sum of type numbers, used just for the test against zero below and not as a count of
    // supports. References to undefined types are already 0 at this point.
    supports += k.gele;
    dbm_put(DROVIK_CH_KNOT, slot, &k);
    return true;
  });
  if (kosy_removed)
    warning("Nicht definierte Koordinatensysteme wurden aus den Knoten entfernt!");
  if (gele_removed)
    warning("Nicht definierte Lagertypen wurden aus den Knoten entfernt!");
  if (dbm_count(DROVIK_CH_KNOT) == 0) {
    error("Es ist kein Knoten definiert!");
    return false;
  }
  if (supports == 0) {
    error("Es ist kein Auflager definiert!");
    return false;
  }
  compact(DROVIK_CH_KNOT);
  return true;
}

// Angles of a line from a to b: β about y and γ about z (radians).
void line_angles(int systype, const double d[3], double L, double* beta, double* gamma, double tiny)
{
  *beta = 0.0;
  *gamma = 0.0;
  // In the plane model atan2 covers the full circle, so β alone gives the direction. Otherwise β
  // is limited to ±90° and γ supplies the heading: d = (0, 0, 2) with L = 2 gives β = -90° and γ =
  // 0. The clamp keeps a quotient rounded just past 1 from turning asin into NaN.
  if (systype == 1) {
    if (!(std::fabs(d[0]) < tiny && std::fabs(d[2]) < tiny))
      *beta = -std::atan2(d[2], d[0]);
  } else {
    *beta = -std::asin(std::clamp(d[2] / L, -1.0, 1.0));
    // For a line almost parallel to z the heading would be computed from rounding noise, so it
    // stays 0.
    if (!(std::fabs(d[0]) < tiny && std::fabs(d[1]) < tiny))
      *gamma = std::atan2(d[1], d[0]);
  }
}

} // namespace

void drovik_plausi_couplings()
{
  const drovik_ctrl ctl = drovik_ctl();
  bool kosy_removed = false, gele_removed = false;
  each<drovik_kopp>(DROVIK_CH_KOPP, [&](int slot, drovik_kopp& c) {
    if (c.kosy > 0 && !exists(DROVIK_CH_KOSY, c.kosy)) {
      c.kosy = 0;
      kosy_removed = true;
    }
    if (c.gele > 0 && !exists(DROVIK_CH_GELE, c.gele)) {
      c.gele = 0;
      gele_removed = true;
    }
    drovik_knot a, b;
    // A coupling needs two different, existing nodes. Returning true after the deletion lets the
    // walk go on with the next record.
    if (c.a == c.b || !find(DROVIK_CH_KNOT, c.a, &a) || !find(DROVIK_CH_KNOT, c.b, &b)) {
      dbm_delete(DROVIK_CH_KOPP, slot);
      return true;
    }
    const double d[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    c.t = std::min(c.t, 1.0);
    double beta = 0.0, gamma = 0.0;
    // Coincident nodes are allowed here, unlike for members: the coupling stays, with length 0 and
    // zero angles. A negative t selects the same treatment whatever the distance is.
    if (L < 0.001 || c.t < 0.0)
      L = 0.0;
    else
      line_angles(ctl.systype, d, L, &beta, &gamma, 0.0001);
    c.L = L;
    drovik_rotation_member(c.m, 0.0, beta, gamma);
    dbm_put(DROVIK_CH_KOPP, slot, &c);
    return true;
  });
  if (kosy_removed)
    warning("Nicht definierte Koordinatensysteme wurden aus den Kopplungen entfernt!");
  if (gele_removed)
    warning("Nicht definierte Gelenktypen wurden aus den Kopplungen entfernt!");
  compact(DROVIK_CH_KOPP);
}

bool drovik_plausi_members()
{
  const drovik_ctrl ctl = drovik_ctl();
  bool gele_removed = false, released = false;
  const bool ok = each<drovik_stab>(DROVIK_CH_STAB, [&](int slot, drovik_stab& s) {
    drovik_knot a, b;
    if (s.a == s.b || !find(DROVIK_CH_KNOT, s.a, &a) || !find(DROVIK_CH_KNOT, s.b, &b)) {
      dbm_delete(DROVIK_CH_STAB, slot);
      return true;
    }
    const double d[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // The negated comparison also catches a NaN length. Later divisions by L, here and in the load
    // conversion, depend on no shorter member surviving.
    if (!(L >= 0.001)) {
      dbm_delete(DROVIK_CH_STAB, slot);
      return true;
    }
    if (s.ga > 0 && !exists(DROVIK_CH_GELE, s.ga)) {
      s.ga = 0;
      gele_removed = true;
    }
    if (s.gb > 0 && !exists(DROVIK_CH_GELE, s.gb)) {
      s.gb = 0;
      gele_removed = true;
    }
    // Free at both ends in N, Vy, Vz or Mx: the member can move without resistance.
    drovik_gele ja, jb;
    // Both ends need a hinge record for this test, since find fails for reference 0. The exact
    // comparison with 0 works because check_gele has already turned inactive directions into
    // -1e15, so they are not mistaken for releases.
    if (find(DROVIK_CH_GELE, s.ga, &ja) && find(DROVIK_CH_GELE, s.gb, &jb))
      for (int i = 0; i < 4; ++i)
        if (ja.c[i] == 0.0 && jb.c[i] == 0.0) {
          s.res[0] = -1; // marker for the views
          // Only noted here, so that the walk reaches the remaining members and marks them too
          // before the error is raised.
          released = true;
          break;
        }
    if (ctl.systype == 1) {
      s.angle[1] = -std::atan2(d[2], d[0]);
      s.angle[2] = 0.0;
    } else {
      s.angle[1] = -std::asin(std::clamp(d[2] / L, -1.0, 1.0));
      s.angle[2] = std::sqrt(d[0] * d[0] + d[1] * d[1]) < 0.0005 ? 0.0 : std::atan2(d[1], d[0]);
    }
    s.L = L;

    double covered = 0.0;
    int nseg = 0;
    int code = 0;
    // Segments are laid end to end until less than 0.001 is left. With L = 5, lengths 2 and 2 and
    // no third cross-section, the first takes 2, the second is stretched to L and then cut to the
    // remaining 3, giving nseg = 2. Definitions beyond the member end are not counted.
    for (int i = 0; i < 40 && L - covered >= 0.001; ++i) {
      double len = std::max(0.0, static_cast<double>(s.len[i]));
      // The test for the last index comes first, so the cross-section after entry 39 is never
      // read.
      if (i == 39 || s.quer[i + 1] == 0)
        len = L; // the last defined segment runs to the member end
      len = std::min(len, L - covered);
      drovik_quer q;
      // This also catches a member without a first cross-section, since number 0 is never found.
      if (!find(DROVIK_CH_QUER, s.quer[i], &q)) {
        error("Nicht definierter Querschnitt %i in Stab %i!", s.quer[i], s.nr);
        return false;
      }
      // The first segment sets the code the others must match.
      if (i > 0 && q.code != code) {
        error("Die Eigenschaften (zugsteif/drucksteif) aller\nQuerschnitte in Stab %i müssen "
              "gleich sein!",
              s.nr);
        return false;
      }
      code = q.code;
      s.len[i] = static_cast<float>(len);
      covered += len;
      nseg = i + 1;
    }
    s.nseg = nseg;
    s.nload = 0;
    s.first_load = 0;
    dbm_put(DROVIK_CH_STAB, slot, &s);
    return true;
  });
  if (!ok)
    return false;
  if (gele_removed)
    warning("Nicht definierte Gelenktypen wurden aus den Stäben entfernt!");
  if (dbm_count(DROVIK_CH_STAB) == 0) {
    error("Es ist kein Stab definiert!");
    return false;
  }
  if (released) {
    error("Beidseitige Normalkraft-, Querkraft- oder\nTorsionsgelenke können zu Instabilitäten "
          "führen!\n\nIn der 3D-Ansicht sind die betroffenen Stäbe markiert.");
    return false;
  }
  compact(DROVIK_CH_STAB);
  return true;
}

namespace {

// What a load's target supplies to its conversion.
struct target_info {
  // Filled by look_up and shared by consecutive loads on the same target. While found is false,
  // drovik_plausi_loads deletes the loads that refer to it.
  int target = 0, nr = 0;
  bool found = false;
  // node
  bool support = false;
  double c[6] = {};
  bool local = false;
  double m[9] = {};
  // member
  double L = 0.0;
  // Entry 0 is unused. convert replaces codes outside 1..8 by 8.
  double proj[9] = {}; // projection lengths by code 1..8
  double T[9] = {};    // member axes (local to global)
};

void look_up(target_info& t, int target, int nr)
{
  // Clears the previous target first; otherwise a node without support or local axes would inherit
  // them from the node before it.
  t = target_info{};
  t.target = target;
  t.nr = nr;
  if (target == 1) {
    drovik_knot k;
    if (!find(DROVIK_CH_KNOT, nr, &k))
      return;
    t.found = true;
    drovik_gele g;
    if (k.gele > 0 && find(DROVIK_CH_GELE, k.gele, &g)) {
      t.support = true;
      // These are the values normalised by check_gele, so a rigid direction arrives as -1e15.
      std::memcpy(t.c, g.c, sizeof t.c);
    }
    drovik_kosy cs;
    if (k.kosy > 0 && find(DROVIK_CH_KOSY, k.kosy, &cs)) {
      t.local = true;
      std::memcpy(t.m, cs.m, sizeof t.m);
    }
  } else if (target == 2) {
    drovik_stab s;
    drovik_knot a, b;
    if (!find(DROVIK_CH_STAB, nr, &s) || !find(DROVIK_CH_KNOT, s.a, &a) ||
        !find(DROVIK_CH_KNOT, s.b, &b))
      return;
    t.found = true;
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    t.L = s.L;
    // For a member running (3, 0, 4) with L = 5 the entries 1 to 8 are 3, 0, 4, 4, 5, 3, 5 and 1.
    // The 1 under code 8 makes positions fractions of the member length, while code 7 means true
    // lengths along the axis.
    t.proj[1] = std::fabs(dx);
    t.proj[2] = std::fabs(dy);
    t.proj[3] = std::fabs(dz);
    t.proj[4] = std::sqrt(dy * dy + dz * dz);
    t.proj[5] = std::sqrt(dx * dx + dz * dz);
    t.proj[6] = std::sqrt(dx * dx + dy * dy);
    t.proj[7] = s.L;
    t.proj[8] = 1.0;
    drovik_rotation_member(t.T, s.angle[0], s.angle[1], s.angle[2]);
  }
}

// Components a model type keeps, by the kind of value.
enum value_kind { V_FORCE, V_MOMENT, V_DISTRIBUTED, V_DIST_MOMENT, V_IMPERFECTION };

void keep_components(double p[6], int systype, value_kind v)
{
  // One row per value_kind, one column per entry of p. In the V_DISTRIBUTED and V_DIST_MOMENT rows
  // the last three columns are the slopes belonging to the first three, so both halves must match.
  // A load whose kept entries all end up as zero is later deleted by drovik_plausi_loads.
  static const bool plane[5][6] = {{1, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 0}, {1, 0, 1, 1, 0, 1},
                                   {0, 1, 0, 0, 1, 0}, {0, 0, 1, 0, 0, 0}};
  static const bool grillage[5][6] = {{0, 0, 1, 0, 0, 0}, {0, 0, 0, 1, 1, 0}, {0, 0, 1, 0, 0, 1},
                                      {1, 1, 0, 1, 1, 0}, {0, 0, 0, 0, 0, 0}};
  if (systype != 1 && systype != 2)
    return;
  const bool(*keep)[6] = systype == 1 ? plane : grillage;
  for (int i = 0; i < 6; ++i)
    if (!keep[v][i])
      p[i] = 0.0;
}

// Converts one load into its internal form; false when it cannot be used.
bool convert(drovik_last& l, const target_info& t, int systype)
{
  // The result goes to p, xa and xb, while the input stays in P. Clearing p first matters because
  // the branches below fill just some of its entries.
  std::memset(l.p, 0, sizeof l.p);
  l.xa = l.xb = 0.0;
  const int kind = l.kind;
  const double* P = l.P;
  if (l.target == 1) {
    if (kind < 1 || kind > 6)
      return false;
    // Odd kinds fill the first three entries as forces, even kinds the last three as moments.
    const int base = kind % 2 == 1 ? 0 : 3;
    if (kind <= 2) {
      if (!t.support)
        return false; // a settlement needs a support
      // A settlement becomes the force that produces it in the spring: stiffness 2000 and 0.01
      // give 20. A free direction yields 0, and a rigid one uses 1e15 through the absolute value.
      for (int i = 0; i < 3; ++i)
        l.p[base + i] = std::fabs(t.c[base + i]) * P[i];
    } else {
      for (int i = 0; i < 3; ++i)
        l.p[base + i] = P[i];
    }
    // Kinds 5 and 6 are not turned. The components are filtered after the rotation, because
    // turning can move a value into a direction the model does not have.
    if (kind <= 4 && t.local)
      drovik_rotate_vector(l.p + base, 3, t.m, -1); // node system into global
    keep_components(l.p, systype, base == 0 ? V_FORCE : V_MOMENT);
    return true;
  }
  if (l.target != 2 || kind < 7 || kind > 32)
    return false;

  const double L = t.L;
  // Imperfections cover the whole member and read P[1] and P[2]. Kinds 26 and 28 take an absolute
  // size, 27 and 29 the ratio of length to size: with L = 5, a value of 0.02 for kind 26 and 250
  // for kind 27 both give -0.016. A ratio of 0 means none and is not divided by.
  if (kind >= 26 && kind <= 29) {
    l.xa = 0.0;
    l.xb = L;
    for (int i = 1; i <= 2; ++i) {
      const double v = P[i];
      switch (kind) {
      case 26: l.p[i] = -4.0 * v / L; break;
      case 27: l.p[i] = v != 0.0 ? -4.0 / v : 0.0; break;
      case 28: l.p[i] = -v / L; break;
      default: l.p[i] = v != 0.0 ? -1.0 / v : 0.0; break;
      }
    }
    keep_components(l.p, systype, V_IMPERFECTION);
    return true;
  }

  const int code = l.proj >= 1 && l.proj <= 8 ? l.proj : 8;
  // Positions are measured along the chosen projection and scaled by L / tl. With a projection of
  // 3 and L = 5, a = 1.5 becomes 2.5 on the axis. A member without extent in that direction cannot
  // carry such a position, and the load is refused.
  const double tl = t.proj[code];
  if (!(tl >= 0.001))
    return false;

  if (kind <= 12) {
    double x = l.a * L / tl;
    if (!(x <= L + 0.01))
      return false;
    // A point load becomes an interval 1e-5 wide. Stopping 1.5e-5 before the end keeps that
    // interval inside the member; a position up to 0.01 beyond the end is pulled back and a
    // negative one moves to the start.
    x = std::max(std::min(x, L - 1.5e-5), 0.0);
    l.xa = x;
    l.xb = x + 1e-5;
    const int base = kind % 2 == 1 ? 0 : 3;
    for (int i = 0; i < 3; ++i)
      l.p[base + i] = P[i];
    if (kind >= 11)
      drovik_rotate_vector(l.p + base, 3, t.T, +1); // global into local
    keep_components(l.p, systype, base == 0 ? V_FORCE : V_MOMENT);
    return true;
  }

  // Distributed loads, moments and temperatures from a over l.
  const double xa = l.a * L / tl;
  double len = l.l * L / tl;
  if (!(xa + 0.01 <= L))
    return false;
  if (!(len >= 0.001))
    len = L - xa; // up to the member end
  // A load reaching past the member is cut and its end value interpolated. With L = tl = 5, a = 3,
  // l = 4 and values 10 to 20, used is 2 and the end value 15. Start, length and value are written
  // back, so running the check again gives the same result.
  const double used = std::min(len, L - xa);
  l.xa = xa;
  l.xb = xa + used;
  l.a = tl * xa / L;
  l.l = tl * used / L;
  if (kind != 25)
    l.P[1] = P[0] + (P[1] - P[0]) * used / len; // the value at the shortened end
  // P points into l.P, so p2 is already the value at the shortened end. Reading it before the cut
  // would give too flat or too steep a line.
  double p1 = P[0], p2 = P[1];
  if (kind >= 19 && kind <= 21) {
    // These kinds are given per projected length and converted to the axis: for kind 21 on a
    // member running (3, 0, 4) the projection is 3 of 5, so 10 becomes 6. Only the local copies
    // are scaled; the input values stay as given.
    const double lp = t.proj[4 + (kind - 19)];
    p1 *= lp / L;
    p2 *= lp / L;
  }
  // The line is expressed from the member start, not from the load start. Values 10 at x = 3 and
  // 15 at x = 5 give slope 2.5 and intercept 2.5. Used cannot be zero here, since short lengths
  // were extended and late starts refused.
  const double slope = (p2 - p1) / used;
  const double icpt = p1 - slope * xa;
  // Kind 25 carries three independent constants, which is why P[1] was left out of the
  // interpolation above.
  if (kind == 25) {
    for (int i = 0; i < 3; ++i)
      l.p[i] = P[i];
    keep_components(l.p, systype, V_DISTRIBUTED);
    return true;
  }
  int j = 0;
  value_kind v = V_DISTRIBUTED;
  bool global = false;
  if (kind <= 15)
    j = kind - 13;
  else if (kind <= 18) {
    j = kind - 16;
    global = true;
  } else if (kind <= 21) {
    j = kind - 19;
    global = true;
  } else if (kind <= 24) {
    j = kind - 22;
    v = V_DIST_MOMENT;
  } else if (kind >= 30) {
    j = kind - 30;
  } else {
    return false;
  }
  // Intercept and slope sit three places apart, so the rotation below gets all six values and
  // turns both with the same axes.
  l.p[j] = icpt;
  l.p[j + 3] = slope;
  if (global)
    drovik_rotate_vector(l.p, 6, t.T, +1);
  keep_components(l.p, systype, v);
  return true;
}

} // namespace

bool drovik_plausi_loads()
{
  const drovik_ctrl ctl = drovik_ctl();
  const int ic = DROVIK_CH_LAST;
  // Loads on one target must lie next to each other: the first loop then looks each target up
  // once, and the second stores one range per target. A split group would overwrite its own nload
  // and first_load.
  dbm_sort(ic, "i4:0 i4:4 i4:8 i4:12 ");
  dbm_sort(ic, "perm");
  const int n = dbm_count(ic);
  target_info t;
  bool have = false;
  for (int slot = 1; slot <= n; ++slot) {
    drovik_last l;
    if (!dbm_get(ic, slot, &l))
      continue;
    if (!have || l.target != t.target || l.nr != t.nr) {
      look_up(t, l.target, l.nr);
      have = true;
    }
    bool keep = t.found && convert(l, t, ctl.systype);
    if (keep) {
      keep = false;
      // Judged after the conversion, so a load acting only in directions the model type lacks is
      // dropped as well.
      for (double v : l.p)
        if (std::fabs(v) > 1e-5)
          keep = true;
    }
    if (keep)
      dbm_put(ic, slot, &l);
    else
      dbm_delete(ic, slot);
  }
  // Closes the gaps left by the deletions, because first_load and nload describe an unbroken range
  // of positions.
  compact(ic);
  dbm_sort(ic, "perm");
  const int count = dbm_count(ic);
  // An analysis under self-weight alone is accepted when a load case is set for it.
  if (count == 0 && ctl.selfweight_lc == 0) {
    error("Es ist keine Last definiert!");
    return false;
  }
  for (int i = 1; i <= count;) {
    drovik_last l;
    dbm_get(ic, i, &l);
    int j = i + 1;
    drovik_last o;
    // Finds the end of the group: loads 4, 5 and 6 on one member give first_load = 4, nload = 3,
    // and the walk resumes at 7.
    while (j <= count && dbm_get(ic, j, &o) && o.target == l.target && o.nr == l.nr)
      ++j;
    if (l.target == 1) {
      drovik_knot k;
      if (find(DROVIK_CH_KNOT, l.nr, &k)) {
        k.nload = j - i;
        k.first_load = i;
        dbm_put(DROVIK_CH_KNOT, l.nr, &k);
      }
    } else {
      // Only target 2 can arrive here, since convert refuses anything other than 1 and 2.
      drovik_stab s;
      if (find(DROVIK_CH_STAB, l.nr, &s)) {
        s.nload = j - i;
        s.first_load = i;
        dbm_put(DROVIK_CH_STAB, l.nr, &s);
      }
    }
    i = j;
  }
  return true;
}

// The order is binding: springs and cross-sections are normalised before the members test them,
// nodes are flattened before lengths are taken, and the load conversion needs the finished member
// lengths and angles. After a failed step it returns at once, because outside a command error
// comes back to the caller.
void drovik_plausi(int iterate)
{
  drovik_status(11, 0, 0, "Plausibilitätskontrolle");
  {
    drovik_ctrl& ctl = drovik_ctl_rw();
    if (ctl.systype == 1)
      ctl.g[1] = 0.0;
    else if (ctl.systype == 2)
      ctl.g[0] = ctl.g[1] = 0.0;
    if (!drovik_command_running())
      dbm_put(DROVIK_CH_DROVIK, 1, &ctl);
  }
  // Copied after the gravity components were cleared. The band width set later is not in this
  // copy, so the loop below asks drovik_ctl() again.
  const drovik_ctrl ctl = drovik_ctl();
  check_kosy(ctl);
  compact(DROVIK_CH_KOSY);
  progress(1);
  check_gele(ctl);
  compact(DROVIK_CH_GELE);
  progress(2);
  if (!check_quer())
    return;
  progress(3);
  if (!check_knot(ctl))
    return;
  progress(4);

  progress(5);
  drovik_plausi_couplings();
  progress(6);
  if (!drovik_plausi_members())
    return;
  progress(7);
  if (!drovik_plausi_loads())
    return;
  progress(8);

  const int n = dbm_count(DROVIK_CH_KNOT);
  // Start nodes are spread evenly over the model: 1000 nodes give a step of 50 and 20 passes,
  // 20000 nodes a step of 200 and 100 passes, and fewer than 100 nodes a single pass.
  const int step = std::max(n / 100, 50);
  const int passes = iterate ? std::max(n / step, 1) : 1;
  // Two equations blocks (a node and its next one) is the smallest width a connected model of
  // more than one node can have: once a start node gives it, no later one can do better.
  const int smallest = 2 * drovik_ctl().ndof;
  int best = -1, best_width = 0, last = -1;
  for (int i = 0; i < passes; ++i) {
    drovik_optimize_band(i * step);
    last = i;
    drovik_status(21, i, passes, nullptr);
    const int width = drovik_ctl().band;
    // A width of 0 is how the first pass reports a model that falls into separate pieces.
    if (i == 0 && width == 0) {
      error("Das System ist nicht zusammenhängend!\nIn der 3D-Ansicht sind die betroffenen "
            "Knoten markiert.");
      return;
    }
    // The strict comparison keeps the earliest start node among equal widths.
    if (best < 0 || width < best_width) {
      best = i;
      best_width = width;
    }
    if (n > 1 && best_width <= smallest)
      break;
  }
  // The numbering left behind is that of the last pass, so the best one is run again unless it was
  // the last.
  if (passes > 1 && best != last)
    drovik_optimize_band(best * step);
  progress(9);
}
