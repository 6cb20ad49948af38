// C1Dach: load widths along the members (spacing, widened regions, the growing width of hip and
// valley rafters) and the wind-pressure zones of the rafters.
#include "C1Dach.h"

#include "C1DrovikX.h"
#include "C1Exception.h"
#include "debug_streams.h"
#include "numeric_helpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// xa and xe are positions along the member, ea and ee the load widths at those two positions; the
// width runs linearly in between.
void AddPiece(C1Dach::LastBreiten& out, double xa, double xe, double ea, double ee)
{
  C1Dach::LastBreiteStueck p;
  p.xa = xa;
  p.xe = xe;
  p.ea = ea;
  p.ee = ee;
  out.Add(p);
}
}  // namespace

// The rafter type and xe decide what comes back. A common rafter with a tiny xe is a point query:
// the width at xs is returned and pPieces may be null. Otherwise the widths over xs to xe go into
// pPieces, which is cleared first, and the return value is just the spacing e. Hip and valley
// rafters fill the list with linearly varying pieces for one roof face.
double C1Dach::CalcE(int k, int iFeld, double xs, double xe, int iFlaeche, LastBreiten* pPieces)
{
  if (k < 1 || k > m_nBauteile)
    throw C1Exception("C1Dach::CalcE; Parameter iBauteil ungültig", "C1Dach::CalcE");
  C1DachInput& in = *m_pInput;
  const double e = in.m_dE;

  if (!IsGratOderKehlsparren()) {
    struct Region { double a, b, w; };
    std::vector<Region> regions;
    for (int i = 0; i < in.m_LastBreiten.GetSize(); ++i) {
      const auto& r = in.m_LastBreiten[i];
      if (r.bauteil != k)
        continue;
      // iBreite counts half spacings: with e = 0.8, a value of 1 gives 0.4, 2 gives the normal 0.8
      // and 3 gives 1.2.
      regions.push_back({TransformX(k, iFeld, r.xa, 1), TransformX(k, iFeld, r.xa + r.xl, 1),
                         e * 0.5 * r.iBreite});
    }
    if (xe <= 0.001) {
      // The first match in input order wins, the same rule the piecewise branch follows, so both
      // branches agree where regions overlap.
      for (const Region& r : regions)
        if (r.a <= xs && xs <= r.b)
          return r.w;
      return e;
    }
    if (!pPieces)
      throw C1Exception("Paramter Lastbreiten=NULL", "C1Dach::CalcE()");
    pPieces->RemoveAll();
    // every region clipped to [xs, xe]; where regions overlap the first one counts and the
    // stretches no region covers get the spacing
    std::vector<double> cuts = {xs, xe};
    // Only region ends strictly inside the range become cuts, so no piece can reach beyond xs or
    // xe. With the range 0 to 6, e = 0.8 and one region from 2 to 4 with iBreite 1, the cuts are
    // 0, 2, 4, 6 and the pieces get 0.8, 0.4, 0.8.
    for (const Region& r : regions) {
      if (r.a > xs && r.a < xe)
        cuts.push_back(r.a);
      if (r.b > xs && r.b < xe)
        cuts.push_back(r.b);
    }
    std::sort(cuts.begin(), cuts.end());
    double curA = xs, curW = 0.0;
    bool open = false;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
      const double a = cuts[i], b = cuts[i + 1];
      // Regions that share an end produce the same cut twice; the empty slice between the two is
      // skipped.
      if (b - a <= 1e-9)
        continue;
      // No region begins or ends inside a slice, so its midpoint decides for the whole slice and
      // avoids the ambiguity at a shared end.
      const double m = 0.5 * (a + b);
      double w = e;
      for (const Region& r : regions)
        if (r.a <= m && m <= r.b) {
          w = r.w;
          break;
        }
      // A piece is closed only when the width changes, so neighbouring slices of equal width
      // merge. A region with iBreite 2 therefore leaves no break in the list.
      if (open && std::fabs(w - curW) > 1e-12) {
        AddPiece(*pPieces, curA, a, curW, curW);
        open = false;
      }
      if (!open) {
        curA = a;
        curW = w;
        open = true;
      }
    }
    if (open)
      AddPiece(*pPieces, curA, xe, curW, curW);
    // Reached when no slice was longer than 1e-9, for instance with xs equal to xe; the caller
    // still gets one piece.
    if (pPieces->GetSize() == 0)
      AddPiece(*pPieces, xs, xe, e, e);
    return e;
  }

  // hip and valley rafters: the width grows member by member along the line
  if (xe < 0.01)
    return iFlaeche == 1 ? 1.0 : 0.0;
  if (!pPieces)
    throw C1Exception("Paramter Lastbreiten=NULL", "C1Dach::CalcE()");
  // From here on the list may stay empty: with fewer than two supports the method returns before
  // adding anything.
  pPieces->RemoveAll();
  C1DrovikX& d = *m_pDrovik;
  const BauteilDef& b = Bauteil(k);
  const auto& A = b.Auflager;
  // each face with its own plan angle between the hip or valley line and the face's eave (the
  // one its wind zones use too): the jack rafters run square to that eave
  const double phi = iFlaeche == 1 ? in.m_dBeta : in.m_dGamma;
  const double S = std::cos(phi), sinPhi = std::sin(phi);
  const double cf = iFlaeche == 1 ? in.m_dGeo[2] : in.m_dGeo[3];
  const double bf = iFlaeche == 1 ? in.m_dGeo[6] : in.m_dGeo[8];
  const int first = m_iErsteNummer[k - 1];
  const int n = std::min(static_cast<int>(A.GetSize()) - 1, 49);  // members of the chain
  if (n < 1)
    return e;
  // Width at the start and end of each member, before the factor S is applied. Indices run from 1
  // to n; element 0 is not used.
  std::vector<double> Ws(n + 1, 0.0), We(n + 1, 0.0);
  auto entryAt = [&](int node) -> const AuflagerDef* {
    for (int i = 0; i < A.GetSize(); ++i)
      if (A[i].iKnoten == node)
        return &A[i];
    return nullptr;
  };
  // Tells whether the width starts again from zero at a support. That needs a vertical or
  // horizontal restraint plus a matching ausb code: 2 counts for both faces, the other accepted
  // code depends on the face and, on face 1, on hip or valley. A node without a support entry
  // never restarts.
  auto restarts = [&](const AuflagerDef* a, bool hip) {
    if (!a || !(a->vertikal || a->horizontal))
      return false;
    if (iFlaeche == 1)
      return hip ? (a->ausb == 2 || a->ausb == 3) : (a->ausb == 2 || a->ausb == 4);
    return a->ausb == 2 || a->ausb == 5;
  };
  const bool kragU = b.lku > 0.01;
  if (IsGratsparren()) {
    // Runs upwards, because each member starts with the end width of the one below. With sinPhi =
    // 0.707 and two members of Lk = 2 without overhang or restart, the widths go 0 to 0.707, then
    // 0.707 to 1.414.
    for (int i = 1; i <= n; ++i) {
      const SStab& s = d.Stab[first + i - 1];
      const double Lk = std::fabs(s.dx);
      const bool restart = restarts(entryAt(s.ika), true);
      if (i == 1 && kragU) {
        We[i] = 0.5 * cf;
        Ws[i] = std::cos(phi) * b.lku * 0.5 + We[i];
      } else if (i == 1 || (i == 2 && kragU)) {
        // The first member above the overhang starts at zero and does not take over the overhang's
        // end width.
        Ws[i] = 0.0;
        We[i] = sinPhi * 0.5 * Lk;
      } else {
        Ws[i] = restart ? 0.0 : We[i - 1];
        We[i] = Ws[i] + sinPhi * 0.5 * Lk;
      }
    }
  } else {
    // Runs downwards, the reverse of the hip: each member ends with the start width of the one
    // above, so the topmost member has to be settled first.
    for (int i = n; i >= 1; --i) {
      const SStab& s = d.Stab[first + i - 1];
      const double Lk = std::fabs(s.dx);
      const bool restart = restarts(entryAt(s.ike), false);
      if (i == 1 && kragU) {
        Ws[i] = 0.5 * cf;
        We[i] = 0.0;
        break;
      }
      // The topmost member has no neighbour to take a width from. On face 1 it ends at zero and
      // grows by the full sinPhi * Lk, or half of that after a restart. On face 2 it ends with bf,
      // plus LastBreiteAndereSeite if the ridge purlin is not load-bearing; if it is, bf and the
      // growth are halved and nothing is added.
      if (i == n) {
        double o = 1.0, E = 0.0;
        const double F = restart ? 0.0 : bf;
        if (iFlaeche == 2 && !in.FirstpfetteTragend) {
          E = in.LastBreiteAndereSeite;
        } else {
          E = 0.0;
          if (in.FirstpfetteTragend)
            o = 0.5;
        }
        double Fu = F;
        if (iFlaeche == 1) {
          o = restart ? 0.5 : 1.0;
          E = 0.0;
          Fu = 0.0;
        }
        We[i] = o * Fu + E;
        Ws[i] = sinPhi * Lk * o + o * Fu + E;
      } else {
        We[i] = restart ? 0.0 : Ws[i + 1];
        Ws[i] = We[i] + sinPhi * 0.5 * Lk;
      }
    }
  }
  for (int i = 1; i <= n; ++i) {
    const int m = first + i - 1;
    double D, Q, qa, qe;
    // D is the start of the overlap within member m and Q its length; members outside the
    // requested range are skipped.
    if (!d.TrapezAufStabzug(k, m, xs, xe - xs, 0.0, 0.0, D, Q, qa, qe))
      continue;
    const double p = d.Stabzug[k].xa[m];
    const double R = d.Stab[m].L;
    // Interpolates between the member's end widths. With Ws = 0, We = 0.6, R = 3, D = 1 and Q = 2
    // the piece runs from 0.2 to 0.6, each times S.
    const double fa = S * (Ws[i] + (We[i] - Ws[i]) * D / R);
    const double fe = S * (Ws[i] + (We[i] - Ws[i]) * (D + Q) / R);
    AddPiece(*pPieces, D + p, D + Q + p, fa, fe);
  }
  return e;
}

int C1Dach::WindZonenIndex(int iRichtg, int iZone, int iSogDruck, int k)
{
  // Packs the four parameters into one index, with 30 slots for k. Direction 2, zone 1, iSogDruck
  // 2 and k = 3 give 5 * 30 + 3 = 153. A k of 30 or more would land in the slots of the next
  // combination.
  return (((iRichtg - 1) * 2 + iZone - 1) * 2 + iSogDruck - 1) * 30 + k;
}

const C1Dach::WindZonenListe& C1Dach::GetWindZonen(int iRichtg, int iZone, int iSogDruck,
                                                   int k) const
{
  return m_WindZonen.at(WindZonenIndex(iRichtg, iZone, iSogDruck, k));
}

// Rebuilds zonen for one member, face, wind direction and zone row. Some hip and valley
// combinations have no zones and leave the list empty.
void C1Dach::CalcWindZone(int k, int iFlaeche, int iRichtg, int iZone, int, WindZonenListe& zonen)
{
  if ((k != 1 && k != 2) || !IsBauteilVorhanden(k))
    throw C1Exception("C1Dach::CalcWindZone; Parameter iBauteil", "C1Dach::CalcWindZone");
  C1DachInput& in = *m_pInput;
  const auto& T = in.m_Texte;
  const BauteilDef& bt = Bauteil(k);
  zonen.RemoveAll();
  const double h = T.windBauH, b = T.windHausL;
  const bool single = IsEinzelsparren(), hipValley = IsGratOderKehlsparren();
  const double run1 = in.m_dGeo[0], run2 = in.m_dGeo[1];
  double dd;
  if (single)
    dd = Bauteil(1).l * (in.WindEinzelWieSatteldach ? 2.0 : 1.0);
  else if (hipValley)
    dd = iFlaeche == 1 ? run1 : run2;
  else
    dd = Bauteil(1).l + (IsBauteilVorhanden(2) ? Bauteil(2).l : 0.0);
  const double xs = single || hipValley ? T.windxaSparren : 0.0;
  if (xs > 0.01) {
    // With a rafter offset given, the depth comes from the building width; face 2 scales it by the
    // ratio of the two runs, and a zero run1 skips the division.
    if (single || iFlaeche == 1)
      dd = T.windHausB;
    else
      dd = run1 != 0.0 ? T.windHausB * run2 / run1 : T.windHausB;
  }
  // Reference length for all zone sizes below. With b = 10 and h = 6 it is min(10, 12) = 10, so
  // the 0.1 * e strips are 1.0 deep.
  const double e = iRichtg == 3 ? std::min(dd, 2.0 * h) : std::min(b, 2.0 * h);
  // Keeps the largest e / 4 across calls; it is not reset here.
  m_dE4 = std::max(m_dE4, e / 4.0);

  // W and V are the lower and upper ends of the member including its overhangs, measured from the
  // lower end of l.
  const double W = -bt.lku, V = bt.l + bt.lko, l = bt.l;
  auto add = [&](char c, double xa, double xe, double w, int teil = 0) {
    WindZonenDef z;
    z.cZone = c;
    z.iTeil = teil;
    z.xa = xa;
    z.xe = xe;
    z.b = w;
    zonen.Add(z);
  };
  const double pitch = GetNeigung(k, iFlaeche);
  const bool edge = iZone == 1;
  if (single && !in.WindEinzelWieSatteldach) {
    const bool flat = pitch < 5.0;
    if (iRichtg == 1) {
      add(edge ? 'F' : 'G', W, W + 0.1 * e, edge ? e / 4.0 : b - e / 2.0);
      if (flat) {
        add('H', W + 0.1 * e, W + 0.5 * e, b);
        add('I', W + 0.5 * e, V, b);
      } else {
        add('H', W + 0.1 * e, V, b);
      }
    } else if (iRichtg == 2) {
      add(edge ? 'F' : 'G', V - 0.1 * e, V, edge ? e / 4.0 : b - e / 2.0);
      if (flat) {
        add('H', V - 0.5 * e, V - 0.1 * e, b);
        add('I', W, V - 0.5 * e, b);
      } else {
        add('H', W, V - 0.1 * e, b);
      }
    } else if (edge) {
      // Both end strips are F, so iTeil tells them apart.
      add('F', W, W + e / 4.0, e / 10.0, 1);
      add('G', W + e / 4.0, V - e / 4.0, e / 10.0);
      add('F', V - e / 4.0, V, e / 10.0, 2);
    } else {
      add('H', W, V, 0.4 * e);
    }
    for (int i = 0; i < zonen.GetSize(); ++i) {
      // The upper limit is xs + V, not V, because the shift further down still subtracts xs from
      // the zone ends.
      zonen[i].xa = std::clamp(zonen[i].xa, W, xs + V);
      zonen[i].xe = std::clamp(zonen[i].xe, W, xs + V);
    }
  } else if (!hipValley) {
    const bool windward = (iRichtg == 1 && k == 1) || (iRichtg == 2 && k == 2);
    if (iRichtg == 3) {
      if (edge) {
        add('F', W, W + e / 4.0, e / 10.0);
        add('G', W + e / 4.0, V, e / 10.0);
      } else {
        add('H', W, V, 0.4 * e);
      }
    } else if (windward) {
      add(edge ? 'F' : 'G', W, W + 0.1 * e, edge ? e / 4.0 : b - e / 2.0);
      add('H', W + 0.1 * e, V, b);
    } else {
      add('I', W, l - 0.1 * e, b);
      add('J', l - 0.1 * e, V, b);
    }
    for (int i = 0; i < zonen.GetSize(); ++i) {
      // On a short rafter a zone starting beyond V collapses to zero length but stays in the list.
      zonen[i].xa = std::min(zonen[i].xa, V);
      zonen[i].xe = std::min(zonen[i].xe, V);
    }
  } else {
    // Zone depths are measured square to the eave; dividing by s turns them into lengths along the
    // hip or valley line. With s = 0.707, c = 0.5 and e = 10, the 0.1 * e strip runs from -0.707
    // to 0.707.
    const double s = std::sin(iFlaeche == 1 ? in.m_dBeta : in.m_dGamma);
    const double c = iFlaeche == 1 ? in.m_dGeo[2] : in.m_dGeo[3];
    const double r = iFlaeche == 1 ? run1 : run2;
    if (IsGratsparren()) {
      if (iZone == 1) {
        if (iFlaeche == 1) {
          if (iRichtg == 1)
            add('L', -c / s, r / s, 1.0);
          else if (iRichtg == 2)
            add('M', -c / s, r / s, 1.0);
          else {
            add('F', -c / s, (e / 4.0 - c) / s, 1.0);
            add('H', (e / 4.0 - c) / s, r / s, 1.0);
          }
        } else {
          if (iRichtg == 1) {
            add('F', -c / s, (0.1 * e - c) / s, 1.0);
            add('H', (0.1 * e - c) / s, r / s, 1.0);
          } else if (iRichtg == 2) {
            add('J', -c / s, r / s, 1.0);
          } else {
            add('L', -c / s, r / s, 1.0);
          }
        }
      }
    } else if (iZone == 2 && iRichtg != 3) {
      if (iRichtg == 1) {
        add('G', -c / s, (0.1 * e - c) / s, b - e / 2.0);
        add('H', (0.1 * e - c) / s, r / s, b);
      } else {
        add('I', -c / s, (r - 0.1 * e) / s, b);
        add('J', (r - 0.1 * e) / s, r / s, b);
      }
    }
  }

  // the rafter's offset from the gable shifts the zones along it
  if ((single || hipValley) && xs > 0.01 && zonen.GetSize() > 0) {
    if (g_pDebug2) {
      std::fprintf(g_pDebug2,
                   "Windzone vor Modifikation: iBauteil=%d, WindRichtg=%d, LastLoop=%d, "
                   "xaSparren%5.2lf\n",
                   k, iRichtg, iFlaeche, xs);
      for (int i = 0; i < zonen.GetSize(); ++i)
        std::fprintf(g_pDebug2, "i=%d,  Zone=%c,  xa=%6.2lf, xe=%6.2lf\n", i, zonen[i].cZone,
                     zonen[i].xa, zonen[i].xe);
    }
    bool passed = false;
    double prevEnd = 0.0;
    for (int i = 0; i < zonen.GetSize(); ++i) {
      WindZonenDef& z = zonen[i];
      z.xe -= xs;
      // Only the first zone keeps its start; each later one begins at the shifted end of its
      // predecessor in the list. With xs = 1, a first zone from -0.5 to 1.5 becomes -0.5 to 0.5
      // and the second starts at 0.5.
      if (i > 0)
        z.xa = prevEnd;
      if (passed)
        z.xa = std::max(z.xa, W);
      if (z.xe > 0.0)
        passed = true;
      prevEnd = z.xe;
    }
    zonen[zonen.GetSize() - 1].xe = V;
    // Runs backwards so that RemoveAt does not move entries still to be checked. The last zone's
    // end is set to V beforehand, which keeps that zone from being dropped.
    for (int i = static_cast<int>(zonen.GetSize()) - 1; i >= 0; --i)
      if (zonen[i].xe < W)
        zonen.RemoveAt(i);
    if (g_pDebug2) {
      std::fputs("Windzone nach Modifikation\n", g_pDebug2);
      for (int i = 0; i < zonen.GetSize(); ++i)
        std::fprintf(g_pDebug2, "i=%d,  Zone=%c,  xa=%6.2lf, xe=%6.2lf\n", i, zonen[i].cZone,
                     zonen[i].xa, zonen[i].xe);
    }
  }
}
