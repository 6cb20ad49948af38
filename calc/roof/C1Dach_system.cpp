// C1Dach: the static system of the roof: support and hinge kinds, completed support lists,
// nodes, members with their end kinds and one member chain per component.
#include "C1Dach.h"

#include "C1DrovikX.h"
#include "C1Exception.h"
#include "numeric_helpers.h"

#include <algorithm>
#include <cmath>

namespace
{
struct EndValues
{
  bool vertikal = false, horizontal = false;
  double cv = 0.0, ch = 0.0;
};

C1DachInput::AuflagerDef FreePoint(double x)
{
  C1DachInput::AuflagerDef a;
  a.x = x;
  return a;
}

// Gives p the restraints of q in the directions p leaves free (held or spring alike); a
// direction p holds keeps its own value.
void AddRestraints(C1DachInput::AuflagerDef& p, const C1DachInput::AuflagerDef& q)
{
  if (!p.vertikal && q.vertikal) {
    p.vertikal = true;
    p.feder_cv = q.feder_cv;
  }
  if (!p.horizontal && q.horizontal) {
    p.horizontal = true;
    p.feder_ch = q.feder_ch;
  }
}

// The right rafter ends with the ridge point the reader appends; a support of the input at the
// ridge is that same point. Every point closer than 0.01 to the ridge (the end of the sorted
// list) becomes one point at the ridge with the first of them as its record and the restraints
// of all: two points there would make a second node at the ridge, joined by a member of no
// length, which the analysis drops and leaves the rafter unconnected.
void MergeRidgePoints(CArray<C1DachInput::AuflagerDef, const C1DachInput::AuflagerDef&>& A,
                      double l)
{
  int first = static_cast<int>(A.GetSize());
  while (first > 0 && std::fabs(A[first - 1].x - l) < 0.01)
    --first;
  if (static_cast<int>(A.GetSize()) - first < 2)
    return;
  C1DachInput::AuflagerDef ridge = A[first];
  ridge.x = l;
  for (int i = first + 1; i < A.GetSize(); ++i)
    AddRestraints(ridge, A[i]);
  A.SetSize(first + 1);
  A[first] = ridge;
}
}  // namespace

void C1Dach::BuildRoofSystem()
{
  C1DachInput& in = *m_pInput;
  C1DrovikX& d = *m_pDrovik;

  // 1 the eight kinds: horizontal (member end: first), vertical (second), rotation
  d.PutGele(m_iLagerFest, -1, -1, 0);
  d.PutGele(m_iLagerVertikal, 0, -1, 0);
  d.PutGele(m_iLagerHorizontal, -1, 0, 0);
  d.PutGele(m_iLagerFrei, 0, 0, 0);
  d.PutGele(m_iGelenk, -1, -1, 0);
  d.PutGele(m_iGelenkOhneN, 0, -1, 0);
  d.PutGele(m_iDurchlauf, 0, 0, 0);
  d.PutGele(m_iGelenkOhneQ, -1, 0, 0);

  // 2 geometry and the collar beams' end restraints
  auto& B = in.m_Bauteile;
  const double l1 = B[1].l, h1 = B[1].h, a1 = B[1].alpha;
  const double l2 = B[2].l, h2 = B[2].h, a2 = B[2].alpha;
  double l3 = B[3].l, h3 = B[3].h, l4 = B[4].l, h4 = B[4].h;
  EndValues start[2], end[2];  // collar beam 1, 2
  for (int c = 0; c < 2; ++c) {
    const BauteilDef& kb = B[3 + c];
    const int n = static_cast<int>(kb.Auflager.GetSize());
    if (n == 0)
      continue;
    const AuflagerDef& f = kb.Auflager[0];
    if (IsEqualTol(f.x, 0.0))
      start[c] = {f.vertikal, f.horizontal, f.feder_cv, f.feder_ch};
    const AuflagerDef& e = kb.Auflager[n - 1];
    if (IsEqualTol(e.x, kb.l))
      end[c] = {e.vertikal, e.horizontal, e.feder_cv, e.feder_ch};
  }
  // 3 single rafters, hip and valley rafters: one component, no collar beams
  const int typ = GetDachtyp();
  const bool single = typ == 1 || typ == 6 || typ == 7;
  if (single) {
    l3 = h3 = l4 = h4 = 0.0;
    start[0] = start[1] = end[0] = end[1] = EndValues();
    m_nBauteile = 1;
  }

  // 4.1, 4.2 completed and sorted support lists of every present component
  for (int k = 1; k <= m_nBauteile; ++k) {
    BauteilDef& b = B[k];
    if (b.art == 0)
      continue;
    auto& A = b.Auflager;
    if ((k == 1 || k == 2) && b.lku > 0.01)
      A.InsertAt(0, FreePoint(-b.lku));
    if (k == 1 && b.lko > 0.01)
      A.Add(FreePoint(b.l + b.lko));
    if ((k == 1 || k == 2) && std::max(h3, h4) > 0.01) {
      const double t = std::tan(b.alpha * M_PI / 180.0);
      const double x1 = (b.h - h3) / t, x2 = (b.h - h4) / t;
      bool has1 = false, has2 = false;
      for (int i = 0; i < A.GetSize(); ++i) {
        // only the points of a collar beam that exists: without collar beam 2, x2 is the
        // ridge, which is no connection
        if (h3 > 0.01 && std::fabs(A[i].x - x1) < 0.01) {
          A[i].i1 = 1;
          has1 = true;
        } else if (h4 > 0.01 && std::fabs(A[i].x - x2) < 0.01) {
          A[i].i1 = 2;
          has2 = true;
        }
      }
      auto append = [&](double x, int idx) {
        const EndValues& v = k == 1 ? start[idx - 1] : end[idx - 1];
        AuflagerDef p = FreePoint(x);
        p.i1 = idx;
        p.vertikal = v.vertikal;
        p.horizontal = v.horizontal;
        p.feder_cv = v.cv;
        p.feder_ch = v.ch;
        A.Add(p);
      };
      if (!has1 && h3 > 0.01)
        append(x1, 1);
      if (!has2 && h4 > 0.01)
        append(x2, 2);
    }
    if (k == 3 || k == 4) {
      bool at0 = false, atL = false;
      for (int i = 0; i < A.GetSize(); ++i) {
        at0 |= IsEqualTol(A[i].x, 0.0) != 0;
        atL |= IsEqualTol(A[i].x, b.l) != 0;
      }
      if (!at0) {
        AuflagerDef p = FreePoint(0.0);
        p.i1 = k - 2;
        A.Add(p);
      }
      if (!atL) {
        AuflagerDef p = FreePoint(b.l);
        p.i1 = k - 2;
        A.Add(p);
      }
      if (b.aufhaengung || typ == 5) {
        double xm = b.l / 2.0;
        for (int i = 0; i < A.GetSize(); ++i)
          if (IsEqualTol(A[i].x, xm))
            xm -= 0.1;
        AuflagerDef p = FreePoint(xm);
        p.art = k == 3 ? 5 : 6;
        p.i1 = k - 1;
        if (typ == 5) {
          p.horizontal = true;
          p.desc = k == 3 ? "Scheibe 1" : "Scheibe 2";
        }
        A.Add(p);
      }
    }
    if (k == 5 || k == 6) {
      for (double x : {0.0, b.l}) {
        AuflagerDef p = FreePoint(x);
        p.art = k;
        p.i1 = k - 4;
        A.Add(p);
      }
    }
    if (k == 7) {
      A.Add(FreePoint(0.0));
      A.Add(FreePoint(l1 + l2));
    }
    SortAuflager(A);
    if (k == 2)
      MergeRidgePoints(A, b.l);
  }
  // the rafters share the ridge node, which the left rafter creates: a restraint given at the
  // right rafter's ridge holds it as well
  if (m_nBauteile >= 2 && B[1].art != 0 && B[2].art != 0 && B[1].Auflager.GetSize() > 0 &&
      B[2].Auflager.GetSize() > 0) {
    AuflagerDef& left = B[1].Auflager[B[1].Auflager.GetSize() - 1];
    const AuflagerDef& right = B[2].Auflager[B[2].Auflager.GetSize() - 1];
    if (std::fabs(left.x - l1) < 0.01 && std::fabs(right.x - l2) < 0.01)
      AddRestraints(left, right);
  }
  // a component needs two to ten points: more would take the next component's numbers
  for (int k = 1; k <= m_nBauteile; ++k) {
    if (B[k].art == 0)
      continue;
    const int n = static_cast<int>(B[k].Auflager.GetSize());
    CString msg;
    if (n < 2)
      msg.Format("C1Dach::BuildRoofSystem; Bauteil %d: weniger als 2 Punkte", k);
    else if (n > 10)
      msg.Format("C1Dach::BuildRoofSystem; Bauteil %d: mehr als 10 Punkte", k);
    if (!msg.IsEmpty())
      throw C1Exception(msg, "C1Dach::BuildRoofSystem");
  }

  // 4.3 to 4.9 nodes, members and chains
  int conn1[3] = {}, conn2[3] = {};  // index-1 and index-2 nodes of rafters 1 and 2
  int foot[3] = {}, mid[3] = {};
  for (int k = 1; k <= m_nBauteile; ++k) {
    BauteilDef& b = B[k];
    if (b.art == 0)
      continue;
    auto& A = b.Auflager;
    const int n = static_cast<int>(A.GetSize());
    const int first = m_iErsteNummer[k - 1];
    const double cosA = std::cos(b.alpha * M_PI / 180.0);
    std::vector<int> nodes(n);
    for (int i = 0; i < n; ++i) {
      AuflagerDef& p = A[i];
      int node = k <= 4 ? first + i : i;
      bool shared = k >= 5;
      if (k == 2 && i == n - 1) {
        node = m_iFirstKnoten;
        shared = true;
      }
      if ((k == 3 || k == 4) && (i == 0 || i == n - 1)) {
        node = i == 0 ? (k == 3 ? conn1[1] : conn2[1]) : (k == 3 ? conn1[2] : conn2[2]);
        shared = true;
      }
      if (k == 5 || k == 6)
        node = i == 0 ? mid[k - 4] : m_iFirstKnoten;
      if (k == 7)
        node = i == 0 ? foot[1] : foot[2];
      if (k == 1 || k == 2) {
        if (p.i1 == 1)
          conn1[k] = node;
        if (p.i1 == 2)
          conn2[k] = node;
        if (p.art == 1 && !foot[k])
          foot[k] = node;
        if (k == 1 && i == n - 1)
          m_iFirstKnoten = node;
      }
      if ((k == 3 && p.art == 5) || (k == 4 && p.art == 6))
        mid[k - 2] = node;

      // coordinates
      double X = 0.0, Z = 0.0;
      const double x = p.x;
      switch (k) {
      case 1:
        X = x;
        Z = -x * std::tan(a1 * M_PI / 180.0);
        break;
      case 2:
        X = l1 + l2 - x;
        Z = -x * std::tan(a2 * M_PI / 180.0) - h1 + h2;
        break;
      case 3:
      case 4: {
        const double hk = k == 3 ? h3 : h4;
        X = x + (h1 - hk) / std::tan(a1 * M_PI / 180.0);
        Z = hk - h1;
        break;
      }
      case 5:
      case 6: {
        const double lk = k == 5 ? l3 : l4, hk = k == 5 ? h3 : h4;
        X = lk / 2.0 + (h1 - hk) / std::tan(a1 * M_PI / 180.0);
        Z = i == 0 ? hk - h1 : -h1;
        break;
      }
      default:
        X = x;
        Z = 0.0;
        break;
      }
      // support kind, or a spring kind of its own
      int kind = p.vertikal ? (p.horizontal ? m_iLagerFest : m_iLagerVertikal)
                            : (p.horizontal ? m_iLagerHorizontal : m_iLagerFrei);
      if (p.feder_cv > 1.0 || p.feder_ch > 1.0) {
        ++m_nFedern;
        kind = 10 + m_nFedern;
        d.PutGele(kind, p.feder_ch, p.feder_cv, 0);
      }
      p.iKnoten = node;
      p.d1 = (x + b.lku) / cosA;
      p.d2 = X;
      p.d3 = Z;
      if (!shared)
        d.SetKnot(node, X, 0.0, Z, kind, nullptr);
      nodes[i] = node;
    }
    for (int i = 0; i + 1 < n; ++i) {
      const int nr = first + i;
      int ka = 0, ke = 0;
      if (k == 1 && i == n - 2)
        ke = b.firstgelenk || A[n - 1].vertikal || A[n - 1].horizontal ? m_iGelenk : m_iDurchlauf;
      if ((k == 3 || k == 4) && i == 0)
        ka = b.kehlbalkenAussteifend ? m_iGelenk : m_iGelenkOhneN;
      if ((k == 3 || k == 4) && i == n - 2)
        ke = m_iGelenk;
      if (k == 5 || k == 6) {
        ka = m_iGelenkOhneQ;
        ke = m_iGelenk;
      }
      if (k == 7)
        ka = ke = m_iGelenk;
      if (single)
        ka = ke = 0;
      d.SetStab(nr, nodes[i], nodes[i + 1], ka, ke, 0);
      A[i].i2 = nr;
    }
    const int last = first + n - 2;
    A[n - 1].i2 = last;
    A[n - 1].d4 = A[n - 1].d1 - A[n - 2].d1;
    d.SetStabzug(k, first, last, k, b.desc);
    if (k == 1)
      m_iLetzterStab1 = last;
    if (k == 2)
      m_iLetzterStab2 = last;
  }
}
