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

struct Example
{
  const char* file;
  const char* description;  // the position's description ("posDesc")
  int roofType;
  double l, alpha, lku;  // span m, pitch degrees, lower cantilever m
  double collarDrop;     // collar beam below the ridge, m (0: none)
  double b, d;           // rafter section, cm
  double kb, kd;         // collar-beam section, cm
  // the middle purlins (intermediate supports held vertically) at these places along each
  // rafter, m, beside the feet and ridges of the roof type
  std::vector<double> intermediates;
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
  d.SetShippedStandards();  // EN 1995-1-1 with the German annex, C24, the report chapters
  d.m_Quer.e = 0.8;
  d.m_Last.g_l = 0.75;
  d.m_Last.g_r = 0.75;
  // collar beams: their own weight with a light ceiling below, kN/m² (times the spacing e)
  d.m_Last.g_K1 = 0.3;
  d.m_Last.g_K2 = 0.3;
  // Snow zone 2 at 200 m: the minimum of the German annex; wind zone 2 (the document counts
  // from 0), up to 10 m, its simplified velocity pressure. Both follow the site inputs (not the
  // user's own values): every write recomputes them.
  d.m_Last.schneeZone = 2;
  d.m_Last.schneeGelaendeH = 200.0;
  d.m_Last.sk = 0.85;
  d.m_Last.iWindZone = 1;
  d.m_Last.windGelKat = 3;  // "Mischprofil Binnenland", which the simplified pressure assumes
  d.m_Last.q = 0.65;
  d.m_Last.windBauH = 8.0;
  d.m_Last.windHausL = 12.0;
  d.m_Last.windHausB = 10.0;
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
  // the type's feet and ridges as a new position has them, the middle purlins beside them
  d.SetRoofTypeSupports();
  for (int member = 1; member <= 2; ++member)
    for (double x : e.intermediates) {
      DACH_LagerType l;
      l.bauteil = member;
      l.art = 3;
      l.x = x;
      l.vertikal = 1;
      l.horizontal = 0;
      l.feder_cv.SetValue(-1.0);  // held: a rigid spring; 0 would read back as free
      l.feder_ch.SetValue(0.0);
      s.SupportList.push_back(l);
    }
  CDachData::SortSupports(s.SupportList);
  d.DistributeSupports();
}

// The single points in the classic form, as a new position of the type has them; the purlin
// roof's middle purlins are checked too.
void SetDetails(CDachData& d, const Example& e)
{
  CDachData::ClassicPoints points = CDachData::ClassicPointsOfRoofType(e.roofType);
  points.intermediate = !e.intermediates.empty();
  d.SetClassicSinglePoints(points);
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
  // Every roof takes the letters its 2D sketch gives its supports (see LetterAsTheSketch), as
  // the calculation letters them; the purlin roof's middle purlins are D and E.
  return {
      {"einzelsparren.vkx", "Pos. 1 Einzelsparren 4,0 m, 30°", 0, 4.0, 30, 0.5, 0, 8, 20, 0, 0, {}},
      {"pfettendach.vkx", "Pos. 2 Pfettendach 5,0 m, 30°", 1, 5.0, 30, 0.5, 0, 8, 18, 0, 0, {2.5}},
      {"sparrendach.vkx", "Pos. 3 Sparrendach 5,0 m, 30°", 2, 5.0, 30, 0.0, 0, 10, 22, 0, 0, {}},
      {"kehlbalkendach_verschieblich.vkx", "Pos. 4 Kehlbalkendach verschieblich 5,0 m, 45°", 3, 5.0, 45, 0.5, 2.0,
       8, 20, 8, 16, {}},
      {"kehlbalkendach_unverschieblich.vkx", "Pos. 5 Kehlbalkendach unverschieblich 5,0 m, 45°", 4, 5.0, 45, 0.5,
       2.0, 8, 20, 8, 16, {}},
      {"gratsparren.vkx", "Pos. 6 Gratsparren 4,0 m", 5, 0, 0, 0, 0, 10, 28, 0, 0, {}},
      {"kehlsparren.vkx", "Pos. 7 Kehlsparren 4,0 m", 6, 0, 0, 0, 0, 14, 30, 0, 0, {}},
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
