// CLUDataObj: making the loads of a take-over from its reaction records, per action mode, and
// from the envelopes of the alternative groups with a single component.
#include "CLUDataObj.h"

#include "CBaseData.h"

#include <algorithm>
#include <cmath>

namespace {

// Envelope indices by force direction x, y, z: force max and min, moment max and min.
constexpr int kForceEnvelope[3][2] = {{0, 1}, {2, 3}, {4, 5}};
constexpr int kMomentEnvelope[3][2] = {{6, 7}, {10, 11}, {8, 9}};

double Larger(double a, double b) { return std::fabs(a) >= std::fabs(b) ? a : b; }

// A map entry as a destination number: -1 where the map names none.
int Destination(const CArray<int, int>& map, int nSource)
{
  if (nSource < 1 || nSource >= map.GetSize())
    return -1;
  return map[nSource] > 0 ? map[nSource] : -1;
}

bool OwnerHasAction(const CBaseData* pOwner, int nNumber)
{
  if (!pOwner)
    return false;
  const auto& actions = pOwner->m_LKData.m_arrEinw;
  for (int i = 0; i < actions.GetSize(); ++i)
    if (actions[i].einw == nNumber)
      return true;
  return false;
}

}  // namespace

void CLUDataObj::SetLoadValues(int nKind, int nForceDir, int nMomentDir, CLoad& load, double dForce, double dMoment)
{
  double v[6] = {};
  const bool bForceDir = nForceDir >= 0 && nForceDir <= 2;
  if (nKind == 0) {
    if (bForceDir)
      v[nForceDir] = dForce;
  } else if (nKind == 6) {
    const int m = nMomentDir == -1 ? nForceDir : nMomentDir;
    if (m >= 0 && m <= 2)
      v[3 + m] = dMoment;
  } else if (nKind == 10 || nKind == 13) {
    if (nMomentDir == -1) {
      // the moment about the axis that turns with the force: x with y, y with x, z with z
      static const int momentOf[3] = {4, 3, 5};
      if (bForceDir) {
        v[nForceDir] = dForce;
        v[momentOf[nForceDir]] = dMoment;
      }
    } else {
      if (bForceDir)
        v[nForceDir] = dForce;
      if (nMomentDir >= 0 && nMomentDir <= 2)
        v[3 + nMomentDir] = dMoment;
    }
  }
  for (int i = 0; i < 6; ++i)
    load.Value(i).SetValue(v[i]);
}

bool CLUDataObj::IsValidLoad(const CLoad& load)
{
  if (load.direction < 0 || load.direction > 2 || load.ltype < 0 || load.ltype > 13 || load.lc <= 0)
    return false;
  for (int i = 0; i < 6; ++i)
    if (std::fabs(load.Value(i).GetValue()) > 0.001)
      return true;
  return false;
}

// One load of a record on a destination action; kept only when valid.
void CLUDataObj::AppendLoad(const LastDef& rec, int nAction, double dForce, double dMoment, const CString& desc)
{
  CLoad load;
  rec.ToLoad(load);
  load.lc = nAction;
  load.desc = desc;
  SetLoadValues(load.ltype, rec.iRichtg, rec.iRichtgM, load, dForce, dMoment);
  if (IsValidLoad(load))
    m_load.Add(load);
}

bool CLUDataObj::MakeLoads(const LastDef& rec)
{
  const CLKData::LK_EinwType* s = FindSourceAction(rec.iEinw);
  if (s && s->alternativgruppe > 0 && IsSingleComponentGroup(s->alternativgruppe))
    return false;
  const LastDef& r = rec;
  const double maxF = r.Amax.GetValue(), maxM = r.Mmax.GetValue();
  double minF = r.Amin.GetValue(), minM = r.Mmin.GetValue();
  const double largerM = Larger(maxM, minM);
  if (std::fabs(maxF - minF) < 0.001)
    minF = 0.0;
  if (std::fabs(maxM - minM) < 0.001)
    minM = 0.0;
  int mx = Destination(m_arrEinwSrc2DestMax, rec.iEinw);
  int mn = Destination(m_arrEinwSrc2DestMin, rec.iEinw);

  if (m_iEinwModus == 0) {
    if (rec.iEinw >= 1)
      return false;
    for (int k = 1; k <= 2; ++k) {
      double force = k == 1 ? r.Ag.GetValue() : r.AmaxG.GetValue();
      double moment = k == 1 ? r.Mg.GetValue() : r.MmaxG.GetValue();
      if (k == 2 && std::fabs(r.AmaxG.GetValue()) < 0.001 && std::fabs(r.Ag.GetValue()) < 0.001)
        force = maxF;
      if (k == 2 && std::fabs(r.MmaxG.GetValue()) < 0.001 && std::fabs(r.Mg.GetValue()) < 0.001)
        moment = largerM;
      if (std::fabs(force) < 0.001 && std::fabs(moment) < 0.001)
        continue;
      // The permanent part goes to action 1, the variable part to action 2; where the
      // destination lacks that action a new one takes the load.
      int action = k;
      if (!OwnerHasAction(m_pOwner, k))
        action = CreateDestinationAction(rec.iEinw, k == 1 ? 0 : 1, 0, 0, 0);
      AppendLoad(rec, action, force, moment, "extremal");
    }
    return true;
  }
  if (m_iEinwModus < 1 || m_iEinwModus > 3)
    return false;
  if ((std::max(std::fabs(maxF), std::fabs(minF)) < 0.001 && std::max(std::fabs(maxM), std::fabs(minM)) < 0.001) ||
      rec.iEinw < 1)
    return false;
  // A number the source defines no action for (or none this side maps) makes no load.
  if (!s || rec.iEinw > kMaxMappedAction)
    return false;
  const CString desc = GetReactionDesc(rec.iEinw);
  const int g = s->indexGruppeHHHH, c = s->indexKategorie, a = s->alternativgruppe;
  if (mx == -1)
    mx = CreateDestinationAction(rec.iEinw, g, c, a, 0);
  if (m_iEinwModus == 1) {
    AppendLoad(rec, mx, maxF, largerM, desc);
    return true;
  }
  AppendLoad(rec, mx, maxF, maxM, desc);
  const bool bMinimum = m_iEinwModus == 3 || minF < -0.001 || minM < -0.001;
  if (!bMinimum)
    return true;
  if (mn == -1 && m_iEinwModus == 2)
    mn = CreateDestinationAction(rec.iEinw, g, c, a, 1);
  AppendLoad(rec, mn, minF, minM, desc);
  const int group = a >= 1 ? a : FirstFreeAlternativeGroup(m_pOwner);
  AssignAlternativeGroup(mx, group);
  AssignAlternativeGroup(mn, group);
  return true;
}

void CLUDataObj::MakeEnvelopeLoads()
{
  if (m_iEinwModus < 1 || m_iEinwModus > 3)
    return;
  const auto& sources = m_LKData.m_arrEinw;
  for (const auto& [p, group] : m_mapEnvelopes) {
    if (p < 1 || !group.bSingleComponent)
      continue;
    // a group without any component has nothing to place, and no action is made for it
    bool bAny = false;
    for (int i = 0; i < 12; i += 2)
      bAny = bAny || group.env[i].GetValue() > 0.001 || group.env[i + 1].GetValue() < -0.001;
    if (!bAny)
      continue;
    int mx = -1, mn = -1, n = 0;
    const CLKData::LK_EinwType* stop = nullptr;
    for (int i = 0; i < sources.GetSize(); ++i) {
      const CLKData::LK_EinwType& s = sources[i];
      if (s.alternativgruppe != p || s.einw < 1 || s.einw >= m_arrEinwSrc2DestMax.GetSize())
        continue;
      mx = Destination(m_arrEinwSrc2DestMax, s.einw);
      if (mx > 0) {
        mn = Destination(m_arrEinwSrc2DestMin, s.einw);
        n = s.einw;
        stop = &s;
        break;
      }
    }
    // Without a mapped action of the group the new actions take the group's first action as
    // their model.
    if (!stop)
      for (int i = 0; i < sources.GetSize() && !stop; ++i)
        if (sources[i].alternativgruppe == p)
          stop = &sources[i];
    if (!stop && !sources.IsEmpty())
      stop = &sources[sources.GetSize() - 1];
    const int g = stop ? stop->indexGruppeHHHH : 0, c = stop ? stop->indexKategorie : 0;
    const int a = stop ? stop->alternativgruppe : 0;
    if (mx == -1)
      mx = CreateDestinationAction(n, g, c, a, 0);

    LastDef tmpl;
    tmpl.xa = xa;
    tmpl.xl = xl;
    MapDirection(tmpl);
    SetLoadType(tmpl);
    const CString desc = GetReactionDesc(n);
    for (int P = 0; P < 3; ++P) {
      const double maxF = group.env[kForceEnvelope[P][0]].GetValue();
      const double minF = group.env[kForceEnvelope[P][1]].GetValue();
      const double maxM = group.env[kMomentEnvelope[P][0]].GetValue();
      const double minM = group.env[kMomentEnvelope[P][1]].GetValue();
      tmpl.iRichtg = P;
      if (m_iEinwModus == 1) {
        AppendLoad(tmpl, mx, maxF, Larger(maxM, minM), desc);
        continue;
      }
      AppendLoad(tmpl, mx, maxF, maxM, desc);
      if (m_iEinwModus == 2 && !(minF < -0.001 || minM < -0.001))
        continue;
      if (mn == -1)
        mn = CreateDestinationAction(n, g, c, a, 1);
      AppendLoad(tmpl, mn, minF, minM, desc);
      AssignAlternativeGroup(mx, p);
      AssignAlternativeGroup(mn, p);
    }
  }
}
