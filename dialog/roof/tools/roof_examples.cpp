// roof_examples: writes the shipped roof examples, one position document per roof type, with the
// roof data model's own writer, into the given folder (the source tree's examples/ is its output).
// Each is written, read back through the model and written again until its input no longer
// changes, so that a calculation finds the example as the model writes it.
#include "CDachData.h"
#include "HipRafterSketchRecords.h"
#include "RoofSketchRecords.h"
#include "ValleyRafterSketchData.h"

#include <trelm.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Support
{
  int member;  // 1 left rafter, 2 right rafter, 5 hip, 6 valley
  int kind;    // 1 foot, 2 ridge, 3 intermediate
  double x;    // m along the member
  int vertical, horizontal;
  const char* name;  // the support's letter where no 2D sketch letters it (valley)
};

struct Example
{
  const char* file;
  const char* description;  // the position's description ("posDesc")
  int roofType;
  double l, alpha, lku;  // span m, pitch degrees, lower cantilever m
  double collarDrop;     // collar beam below the ridge, m (0: none)
  double b, d;           // rafter section, cm
  double kb, kd;         // collar-beam section, cm
  std::vector<Support> supports;
  // connection details of the single points (classic form): ridge, collar beam 1, foot points
  // on foot purlins, intermediate supports with anchorage; the ridge purlin's anchorages
  bool ridge = false, collar = false, foot = false, intermediate = false, ridgeAnchorage = false;
};

const double kPi = 3.14159265358979323846;

void Rafter(DACH_BauteilType& r, const Example& e)
{
  r.exist = true;
  r.l = e.l;
  r.alpha = e.alpha;
  r.lku = e.lku;
  r.h = e.l * std::tan(e.alpha * kPi / 180.0);
}

void SetCommon(CDachData& d)
{
  // Fixed texts instead of the owner, dates and user, so that the files are byte-stable.
  d.m_strOwner = "Ostrel";
  d.m_strCreationDate = "01.01.2026";
  d.m_strLastUser = "Ostrel";
  d.m_strComment = "Beispiel";
  d.m_strProgName = "DOZA";
  d.m_nNorm = 32;  // EC 5 with the German annex
  d.m_nLaendercode = 0;
  d.m_Steu.norm.nutzKlasse = 0;  // service class 1 (the document counts from 0)
  // the German annex's deflection limits, each situation checked: quasi-permanent final
  // (w_net,fin) l/300, characteristic final (w_fin) l/200, characteristic initial (w_inst)
  // l/300; cantilevers l_k/150, l_k/100, l_k/150
  DACH_NormType& n = d.m_Steu.norm;
  const double feld[3] = {300.0, 200.0, 300.0}, krag[3] = {150.0, 100.0, 150.0};
  int* check[3] = {&n.berechneDubi0, &n.berechneDubi1, &n.berechneDubi2};
  CDouble* limits[3][4] = {
      {&n.zulF_Feld0, &n.zulF_Kragarm0, &n.zulF_Kehlbalken10, &n.zulF_Kehlbalken20},
      {&n.zulF_Feld1, &n.zulF_Kragarm1, &n.zulF_Kehlbalken11, &n.zulF_Kehlbalken21},
      {&n.zulF_Feld2, &n.zulF_Kragarm2, &n.zulF_Kehlbalken12, &n.zulF_Kehlbalken22}};
  for (int k = 0; k < 3; ++k) {
    *check[k] = 1;
    limits[k][0]->SetValue(feld[k]);
    limits[k][1]->SetValue(krag[k]);
    limits[k][2]->SetValue(feld[k]);
    limits[k][3]->SetValue(feld[k]);
  }
  d.m_Steu.grafik.berart = 1;  // check the given sections
  d.m_Quer.material = "C24";  // the name of the material catalogue
  d.m_Quer.e = 0.8;
  d.m_Last.g_l = 0.75;
  d.m_Last.g_r = 0.75;
  // collar beams: their own weight with a light ceiling below, kN/m² (times the spacing e)
  d.m_Last.g_K1 = 0.3;
  d.m_Last.g_K2 = 0.3;
  // The load tables of EN 1991 with the German annex. Snow zone 2 at 200 m: the minimum of the
  // annex; wind zone 2 (the document counts from 0), up to 10 m, its simplified velocity
  // pressure. Both follow the site inputs (not the user's own values): every write recomputes
  // them.
  d.m_Last.NormEC = 1;
  d.m_Last.NormNAD = 1;
  d.m_Last.schneeZone = 2;
  d.m_Last.schneeGelaendeH = 200.0;
  d.m_Last.sk = 0.85;
  d.m_Last.iWindZone = 1;
  d.m_Last.windGelKat = 3;  // "Mischprofil Binnenland", which the simplified pressure assumes
  d.m_Last.q = 0.65;
  d.m_Last.windBauH = 8.0;
  d.m_Last.windHausL = 12.0;
  d.m_Last.windHausB = 10.0;
  // the output "optimal" with the system, the loads and the combinations switched on: the full
  // calculation, as an engineer files it (the user's own choice)
  d.m_Ausg = d.m_Vorgabe[2];
  d.m_Ausg.protSyst = 1;
  d.m_Ausg.protLast = 1;
  d.m_Ausg.protKomb = 1;
  d.m_Ausg.vorgabe = 0;
}

void SetExample(CDachData& d, const Example& e)
{
  d.m_strPosDesc = e.description;
  d.m_Steu.dachtyp = e.roofType;
  DACH_SystType& s = d.m_Syst;
  if (e.roofType <= 4) {
    Rafter(s.bauteil[0], e);
    if (e.roofType != 0)
      Rafter(s.bauteil[1], e);
    if (e.collarDrop > 0) {
      s.bauteil[2].exist = true;
      s.bauteil[2].h = e.collarDrop;
    }
  }
  d.m_Quer.lb = e.b;
  d.m_Quer.ld = e.d;
  d.m_Quer.rb = e.b;
  d.m_Quer.rd = e.d;
  d.m_Quer.lbK = e.b;
  d.m_Quer.ldK = e.d;
  d.m_Quer.rbK = e.b;
  d.m_Quer.rdK = e.d;
  if (e.kb > 0) {
    d.m_Quer.k1b = e.kb;
    d.m_Quer.k1d = e.kd;
  }
  if (e.roofType == 5) {
    s.grat.exist = true;
    s.grat.lh = 4.0;
    s.grat.lwt = 4.0;
    s.grat.lwf = 4.0;
    s.grat.hh = 3.0;
    s.grat.lkh = 0.0;
  } else if (e.roofType == 6) {
    s.kehl.exist = true;
    s.kehl.lh = 4.0;
    s.kehl.ln = 4.0;
    s.kehl.hn = 3.0;
    s.kehl.dhn = 0.0;
    s.kehl.a = 90.0;
    s.kehl.lkh = 0.0;
    s.kehl.FirstpfetteTragend = true;
  }
  s.SupportList.clear();
  for (const Support& p : e.supports) {
    DACH_LagerType l;
    l.bauteil = p.member;
    l.art = p.kind;
    l.x = p.x;
    l.vertikal = p.vertical;
    l.horizontal = p.horizontal;
    l.desc = p.name;
    // a held direction is a rigid spring (−1); 0 would read back as free
    l.feder_cv.SetValue(p.vertical ? -1.0 : 0.0);
    l.feder_ch.SetValue(p.horizontal ? -1.0 : 0.0);
    s.SupportList.push_back(l);
  }
  d.DistributeSupports();
}

// A single point's member of the roof's timber.
void SetMember(CBauteil& m, double b, double h, const char* pszMaterial, int nExist)
{
  m.Exist = nExist;
  m.b = b;
  m.h = h;
  m.Mat = pszMaterial;
}

// The single points in the classic form: each point gives only its fastener and is laid out by
// the connection module; every point marked as edited, so that the check does not ask for it.
// The members and depths the points are built with stand in the document, which the calculation
// takes as they stand.
void SetDetails(CDachData& d, const Example& e)
{
  d.m_Steu.eipu = true;
  DACH_EipuType& p = d.m_Eipu;
  const char* const timber = "C24";
  if (e.ridge) {
    p.first.first_chk = 1;
    p.first.first_edit = 1;
    p.first.first_VerExist_l = p.first.first_VerExist_r = e.ridgeAnchorage ? 1 : 0;
    // the purlin roof's rafters notched 2 cm over a ridge purlin 20/24, the others' joined by
    // plates 5/12 nailed to both rafters
    if (e.roofType == 1) {
      SetMember(p.first.bauteil[DACH_FIRST_PFETTE], 20.0, 24.0, timber, 1);
      p.first.first_tvl = 2.0;
      p.first.first_tvr = 2.0;
    } else {
      SetMember(p.first.bauteil[DACH_FIRST_LASCHE], 5.0, 12.0, timber, 1);
    }
  }
  if (e.collar) {
    // one collar beam, joined to each rafter through plates 5/12
    d.m_Quer.k1nt = 1;
    DACH_EipuKehlbalkenType& k = p.kehlbalken[0];
    k.chk = 1;
    k.edit_l = k.edit_r = 1;
    k.la_l_b = k.la_r_b = 5.0;
    k.la_l_h = k.la_r_h = 12.0;
  }
  if (e.foot) {
    // on foot purlins 14/14 in a birdsmouth 3 cm deep; the fasteners 10 cm from the edge and
    // 30 cm apart over a length of 50 cm
    DACH_EipuFussType& f = p.fuss;
    f.fuss_chk = 1;
    f.FusspktTyp = 1;
    f.fuss_edit0 = f.fuss_edit1 = 1;
    SetMember(f.bauteil[DACH_PFETTE_L], 14.0, 14.0, timber, 0);
    SetMember(f.bauteil[DACH_PFETTE_R], 14.0, 14.0, timber, 0);
    f.fuss_tv0 = f.fuss_tv1 = 3.0;
    f.fuss_a10 = f.fuss_a11 = 10.0;
    f.fuss_a20 = f.fuss_a21 = 30.0;
    f.fuss_l0 = f.fuss_l1 = 50.0;
  }
  // The middle purlins, which the wind lifts, are anchored: the single points take the sample
  // formed parts' rafter-to-purlin anchors of cf/sfp (the catalogue holds no other series of
  // them); the ridge purlin's anchors see no uplift and no pull and stay constructive.
  if (e.intermediate) {
    // middle purlins 14/24, the rafters notched 2 cm over them
    DACH_EipuZwischenType& z = p.zwischen;
    z.zwischen_chk = 1;
    z.zwischen_edit_l = z.zwischen_edit_r = 1;
    z.ZwischenpktVerExist = 1;
    SetMember(z.bauteil[DACH_PFETTE_L], 14.0, 24.0, timber, 0);
    SetMember(z.bauteil[DACH_PFETTE_R], 14.0, 24.0, timber, 0);
    z.zwischen_tv_l = z.zwischen_tv_r = 2.0;
  }
  // the rafters' net section at their supports: the deepest notch the points are built with, as
  // the single points' dialog sets it
  if (e.foot || e.intermediate || (e.ridge && e.roofType == 1))
    d.m_Quer.t = d.GetMaxNotchDepth();
}

// The calculation saves the sketches as the document's name followed by "2D.emf" and "3D.bmp"
// and keeps those names in the input.
void NameSketches(CDachData& d, const Example& e)
{
  DACH_GrafikType& g = d.m_Steu.grafik;
  std::string stem = e.file;
  stem = stem.substr(0, stem.rfind('.'));
  g.skizze2d_datei = g.skizze2d ? (stem + "2D.emf").c_str() : "";
  g.skizze3d_datei = g.skizze3d ? (stem + "3D.bmp").c_str() : "";
}

// The supports of a rafter roof and of the hip rafter are named by the letters their 2D sketch
// draws beside them (rafter roofs: feet A and B, the ridge C, intermediate supports D, E, …
// along the members; the hip and the valley rafter: the foot A, the others B, C, … from the
// foot), so that the
// report, the export folders "Auflager A" … and the sketch name every support alike.
void LetterAsTheSketch(CDachData& d, const Example& e)
{
  if (e.roofType <= 4) {
    RoofSketchAnnotations a;
    d.CollectRoofSketchAnnotations(a, false);
  } else if (e.roofType == 5) {
    HipRafterSketchAnnotations a;
    d.CollectHipRafterSketchAnnotations(a, false);
  } else if (e.roofType == 6) {
    ValleyRafterSketchData data;
    PrepareValleyRafterSketchData(d, data, false);
  }
}

std::vector<Example> Examples()
{
  // Feet held both ways; tops and ridges vertically. The rafter and collar-beam roofs rest on
  // their feet alone: their ridge support is given free, since a document without one reads
  // back with a ridge held both ways. Every roof takes the letters its 2D sketch gives its
  // supports (see LetterAsTheSketch), as the calculation letters them; the purlin roof's middle
  // purlins are D and E.
  const Support ridgeFree{1, 2, 5.0, 0, 0, ""};
  const Support footL{1, 1, 0.0, 1, 1, ""}, footR{2, 1, 0.0, 1, 1, ""};
  return {
      {"einzelsparren.vkx", "Pos. 1 Einzelsparren 4,0 m, 30°", 0, 4.0, 30, 0.5, 0, 8, 20, 0, 0,
       {footL, {1, 2, 4.0, 1, 0, ""}}},
      {"pfettendach.vkx", "Pos. 2 Pfettendach 5,0 m, 30°", 1, 5.0, 30, 0.5, 0, 8, 18, 0, 0,
       {footL, {1, 3, 2.5, 1, 0, ""}, {1, 2, 5.0, 1, 0, ""}, footR, {2, 3, 2.5, 1, 0, ""},
        {2, 2, 5.0, 1, 0, ""}},
       true, false, true, true, true},
      {"sparrendach.vkx", "Pos. 3 Sparrendach 5,0 m, 30°", 2, 5.0, 30, 0.0, 0, 10, 22, 0, 0,
       {footL, ridgeFree, footR}, true, false, true},
      {"kehlbalkendach_verschieblich.vkx", "Pos. 4 Kehlbalkendach verschieblich 5,0 m, 45°", 3, 5.0, 45, 0.5, 2.0,
       8, 20, 8, 16, {footL, ridgeFree, footR}, true, true, true},
      {"kehlbalkendach_unverschieblich.vkx", "Pos. 5 Kehlbalkendach unverschieblich 5,0 m, 45°", 4, 5.0, 45, 0.5,
       2.0, 8, 20, 8, 16, {footL, ridgeFree, footR}, true, true, true},
      {"gratsparren.vkx", "Pos. 6 Gratsparren 4,0 m", 5, 0, 0, 0, 0, 10, 28, 0, 0,
       {{5, 1, 0.0, 1, 1, ""}, {5, 2, 4.0, 1, 0, ""}}, false, false, true},
      {"kehlsparren.vkx", "Pos. 7 Kehlsparren 4,0 m", 6, 0, 0, 0, 0, 14, 30, 0, 0,
       {{6, 1, 0.0, 1, 1, ""}, {6, 2, 4.0, 1, 0, ""}}, false, false, true},
  };
}

// Reads the document back through the model and writes it again, with the derived support
// positions the calculation's check puts in, until its input stays as it is (the reader settles
// what the writer left to it, such as the load-combination tables of the standard); false when it
// does not settle.
bool WriteFixedPoint(int doc)
{
  std::string last;
  for (int round = 0; round < 4; ++round) {
    unsigned char print[TRELM_FINGERPRINT_SIZE] = {};
    TRELM_GetFingerPrint(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input"), print);
    const std::string now(reinterpret_cast<const char*>(print), sizeof print);
    if (now == last)
      return true;
    last = now;
    CDachData again;
    again.ReadData(doc);
    again.ComputeCollarBeamLengths();
    again.UpdateSupportPositions();
    again.DistributeSupports();
    again.m_hDoc = doc;
    // Written twice, as the calculation does (its check writes once, the calculation again).
    const bool written = again.WriteDocument(doc) && again.WriteDocument(doc);
    again.m_hDoc = 0;
    if (!written)
      return false;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "Aufruf: roof_examples ORDNER\n");
    return 2;
  }
  int status = 0;
  for (const Example& e : Examples()) {
    const std::string path = std::string(argv[1]) + "/" + e.file;
    CDachData d;
    d.SetDefaults();
    SetCommon(d);
    SetExample(d, e);
    LetterAsTheSketch(d, e);
    SetDetails(d, e);
    NameSketches(d, e);
    const int doc = TRELM_CreateDoc(path.c_str());
    d.m_hDoc = doc;
    const bool written = d.WriteDocument(doc);
    d.m_hDoc = 0;
    if (!written || !WriteFixedPoint(doc) || !TRELM_SaveDocAs(doc, path.c_str())) {
      std::fprintf(stderr, "roof_examples: %s nicht geschrieben\n", path.c_str());
      status = 1;
    }
    TRELM_CloseDoc(doc);
  }
  return status;
}
