// C1Dach: the result nodes of the position document ("lasten", "ZustandsLinien", "tirsks") and
// the record rebuild and record file of the frame model.
#include "C1Dach.h"

#include "C1DrovikX.h"
#include "C1Ostrel.h"
#include "result_nodes.h"

#include <trelm.h>

#include <algorithm>

namespace
{
// The document that receives results: the run's document when its result switch is on.
TRELM_HANDLE ResultDoc(const C1Ostrel* pOstrel)
{
  if (!pOstrel || !pOstrel->m_hDoc || pOstrel->m_Quick.m_iQuickModus == 0)
    return 0;
  return pOstrel->m_hDoc;
}

// A state line of the roof model as the node writer reads it.
SStateLine ViewOf(ZustandsLinie& z)
{
  SStateLine s;
  s.n = z.GetAnz();
  s.x = [&z](int k) { return z.GetX(k); };
  s.z = [&z](int k) { return z.GetZ(k); };
  s.zMax = z.Zmax;
  s.zMin = z.Zmin;
  s.zAt = [&z](double x) { return z.GetZAt(x); };
  return s;
}
}  // namespace

void C1Dach::WriteResultTirsks()
{
  const TRELM_HANDLE doc = ResultDoc(m_pOstrel);
  if (!doc)
    return;
  const TRELM_HANDLE node = OpenResultNode(doc, "tirsks", "Einzelpunkte");
  if (!node)
    return;
  for (int i = 0; i < m_Eipu.GetSize(); ++i) {
    const EipuDef& e = m_Eipu[i];
    // the index of a detail is its connection kind, as on its detail_input element
    WriteResultTirsk(node, e.sEingabe, e.sLast, e.sErgebnis, e.iArt);
  }
}

void C1Dach::WriteResultLasten()
{
  const TRELM_HANDLE doc = ResultDoc(m_pOstrel);
  if (!doc)
    return;
  const TRELM_HANDLE node = OpenResultNode(doc, "lasten", "Lasten");
  if (!node)
    return;
  const C1Komb& komb = m_pDrovik->m_Komb;
  for (int i = 0; i < m_Lasten.GetSize(); ++i) {
    const LastDef& l = m_Lasten[i];
    SResultLast r;
    r.einw = l.iEinw;
    r.bauteil = l.iBauteil;
    r.art = l.iArt;
    SEinwirkung e;
    if (l.iEinw >= 1 && l.iEinw <= C1KOMB_EINW && komb.GetEinwirkung(l.iEinw, e))
      r.einwDesc = e.desc;
    r.richtg = l.sCode;
    r.xa = TransformX(l.iBauteil, 0, l.xa, 2);
    r.xe = TransformX(l.iBauteil, 0, l.xa + l.l, 2);
    r.qa = l.qa;
    r.qe = l.qe;
    r.Px = l.P1;
    r.Pz = l.P3;  // point loads: first value along x, third along z
    // an index beyond the component records raises through the array
    const BauteilDef& b = m_pInput->m_Bauteile[l.iBauteil];
    WriteResultLast(node, r, b.l + b.lko);
  }
}

void C1Dach::WriteResultZustandsLinien()
{
  SZustandsLinienInput in;
  in.doc = m_pOstrel ? m_pOstrel->m_hDoc : 0;
  in.bWriteData = ResultDoc(m_pOstrel) != 0;
  const int c = std::min(m_nBauteile, 4);
  for (int j = 1; j <= c; ++j) {
    const bool exists = j < m_pInput->m_Bauteile.GetSize();
    in.componentKinds.push_back(exists ? m_pInput->m_Bauteile[j].art : 0);
    in.componentTitles.push_back(exists ? m_pInput->m_Bauteile[j].desc : CString());
  }
  const C1Komb& komb = m_pDrovik->m_Komb;
  const int nActions = std::clamp(komb.mEinwAnz, 0, C1KOMB_EINW - 1);
  for (int d = 1; d <= nActions; ++d) {
    SEinwirkung e;
    komb.GetEinwirkung(d, e);
    in.actionTitles.push_back(e.desc);
  }
  in.nZusatz = std::clamp(m_pInput->m_nQuerZus, 0, 10);
  in.lines = [this](int slot, int kind, int j, bool bMinimum, SStateLine& line) {
    ZustandsLinie* z = nullptr;
    if (kind >= 1 && kind <= 4) {
      // blocks 0 to 3 the maxima, 4 to 7 the minima; actions beyond the blocks have no lines
      if (slot >= kZustandsEinw)
        return false;
      z = &m_ZustandsLinien.at(ZustandsLinienIndex(kind - 1 + (bMinimum ? 4 : 0), j, slot));
    } else if (bMinimum) {
      return false;
    } else if (kind == 5) {
      z = &m_ZustandsLinienA.at(static_cast<size_t>(j));
    } else {
      z = &m_ZustandsLinienC.at(static_cast<size_t>(10 * j + kind - 6));
    }
    line = ViewOf(*z);
    return true;
  };
  WriteZustandsLinienNode(in);
}

void C1Dach::WriteDrovikFile()
{
  const C1DachInput& in = *m_pInput;
  const C1Komb& komb = m_pDrovik->m_Komb;
  SDrovikFileInput f;
  f.designCode = in.m_iBemetyp;
  f.serviceClass = in.nutzKlasse;
  f.bWriteFile = in.m_bDrovik;
  f.fileName = (m_pOstrel ? m_pOstrel->m_sFiledpf : CString()) + ".drovik.dvk";
  f.fireAction = komb.GetBrandEinw();
  f.actionOfLoadCase = [&komb](int lf) { return komb.GetLfEinw(lf); };
  f.action = [&komb](int a, CString& desc, int& art, int& kled) {
    SEinwirkung e;
    if (a >= 1 && a < C1KOMB_EINW && komb.GetEinwirkung(a, e)) {
      desc = e.desc;
      art = e.Art;
      kled = e.KLED;
    }
  };
  f.translate = [this](const char* text) {
    return m_pOstrel ? m_pOstrel->SARNIK_TranslateX(text) : CString(text);
  };
  WriteDrovikRecords(f);
}
