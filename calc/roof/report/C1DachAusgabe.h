// C1DachAusgabe: the report object of one roof calculation: opens the report and writes its
// sections from the roof input and the calculated roof model through the report writer.
#pragma once

#include "C1RTFX.h"

#include <afx.h>

#include "C1DrovikX_records.h"

#include <functional>
#include <vector>

class C1Ostrel;
class C1Quer;
class C1Dach;
class C1DachInput;

class C1DachAusgabe
{
public:
  // construction; the four objects stay the caller's and must outlive the report object
  C1DachAusgabe(int iArt, C1Ostrel& ostrel, C1RTFX& rtf, C1Dach& dach, C1DachInput& input);
  C1DachAusgabe(const C1DachAusgabe&) = delete;
  C1DachAusgabe& operator=(const C1DachAusgabe&) = delete;

  // the report: opened with the input's page number and free text, every slot left empty
  int OpenRtf();

  // sections: 1 when written, 0 when the switch or the data left them out
  int WriteAbmessungen();
  int WriteMaterial();
  int WriteQuerschnitte();
  int WriteBelastung();
  int WriteLasteinflussbreiten();
  int WriteLastProtokoll();
  int WriteKombinationsregeln();
  int WriteSchnittgroessenEinw();
  int WriteSchnittgroessenExtrem();
  int WriteAuflagerreaktionen();
  // Computes the design uplift forces of every support and stores them in the roof model's
  // support records (whatever the switch: the connection design needs them); the table only
  // with "protSognachweis". Run after the roof model's uplift run.
  int WriteSognachweis();
  int WriteLastStellen();
  // written only when the calculation prints the design ("protBemess")
  int WriteVerformungen();
  int WriteBemessung();

  // the fire design ("protBrandschutz"; codes 9 and 3) and the fasteners of reinforcements
  int WriteBrandschutz();
  int WriteVerbindungsmittel();
  // the component (1 to 4) of cross-section slot s, 0 for a slot of none
  static int BauteilVonQuer(int s);

  // The plain-text summary of the result, stored as "message" of the document's "result"
  // (added when missing), and its verdict lines, when a check fails, as "nicht_erfuellt"; 1
  int WriteSummary();
  // the summary; its closing lines "Nachweis nicht erfüllt: <member> <value>" also into
  // *pNichtErfuellt (empty when every check passes)
  CString SummaryText(CString* pNichtErfuellt = nullptr);
  // After the connection details are calculated: one line "<detail>: <utilisation>" per
  // detail (its largest utilisation, two decimals rounded up; "--" for a detail whose
  // calculation left no result), appended to the summary under "Anschlussdetails:", with a
  // verdict line for each that fails, also appended to "nicht_erfuellt"; and a note for every
  // support whose uplift no anchor takes, kept also as "hinweis". 1
  int WriteDetailSummary();
  // the lines of WriteDetailSummary: the summary's, the failed ones', the notes'
  CString DetailSummaryText(CString* pNichtErfuellt = nullptr, CString* pHinweise = nullptr) const;

  // The buckling length (m) of component k at chain position x about axis 1 (y) or 2 (z) for
  // the slenderness table; the calculation sets the roof model's. Without one the lengths the
  // design stored at the nearest design location are shown.
  void SetKnicklaenge(std::function<double(int k, double x, int iAchse)> fn)
  {
    m_KnicklaengeFn = std::move(fn);
  }
  // the slenderness of the section about axis 1 or 2 for the buckling length lef (m), from a
  // design object of its own; 0 when the section has none
  static double Schlankheit(const C1Quer& q, int iAchse, double lef);

  // The uplift of one wind zone: the smallest factored wind reactions (0 or below) and what is
  // left of them after the favourable permanent reactions, kN.
  struct SSogZone
  {
    double mAh = 0.0, mAv = 0.0, UAh = 0.0, UAv = 0.0, UA = 0.0;
  };
  // The uplift check of one support: the factored permanent values (largest Ah, smallest Ah,
  // largest Av, smallest Av), GAh and GAv, and the middle (0) and edge (1) zone.
  struct SSogWerte
  {
    double G[4] = {};
    double GAh = 0.0, GAv = 0.0;
    SSogZone zone[2];
  };
  // smallest Ah and Av of one wind action
  struct SSogWind
  {
    int iEinw = 0;
    double minAh = 0.0, minAv = 0.0;
  };
  // the permanent values as GetAuflExtremEinw gives them: largest Ah, smallest Ah, largest Av,
  // smallest Av
  static SSogWerte CalcSogWerte(const double perm[4], const std::vector<SSogWind>& wind,
                                double gammaG, double gammaQ, double fG);
  // "%10.2lf", or the centred dash for a magnitude up to 0.0001
  static CString SogText(double v);
  // The first support record of the node takes the uplift (negative) in the order vertical
  // edge, vertical middle, horizontal edge, horizontal middle; other nodes store nothing.
  static void SetEipuLager(C1Dach& dach, int iKnot, const SSogWerte& w);
  // whether group g (1 to 12) of the support reactions belongs in the table by the switches
  static bool IsAuflGruppeGedruckt(int g, const C1DachInput& in);

  // The action's description shortened for narrow cells ("Wind von links" to "Wind links",
  // "max. cp" to "max" ...).
  static CString KurzName(const CString& desc);
  // The direction text of a load code (translated by the caller); other codes as they are.
  static CString RichtungsText(const CString& code, bool bEinzellast);

  // A utilisation as printed with n decimals: rounded up (a float's last bits aside), so that a
  // value above 1 never reads as 1.00.
  static double Aufgerundet(double u, int nStellen);
  // whether a utilisation fails its check: above 1 as the design table prints it (three
  // decimals)
  static bool IsNichtErfuellt(double u) { return Aufgerundet(u, 3) > 1.0; }

private:
  // Slot k of the loaded block, cut to `cut` characters, formatted with the values and written.
  bool Zeile(int k, const std::vector<C1RTFX::SWert>& values = {}, int cut = 200);
  CString Tr(const char* text) const;
  // the spring of a support as a report cell: "%10d kN/m", empty for 0, rigid for -1
  CString FederText(double feder, bool bTranslate) const;
  void WriteBauteilAbmessungen(int i);

  // one design location of a chain as the internal-force tables print it
  struct SDruckOrt
  {
    SOrt ort;
    int iStab = 0;
    double xLoc = 0.0, xA = 0.0;
  };
  // the printed locations of chain i: on a member, more than 1 mm past the last printed one,
  // at a middle support, a point load, a section change or the largest span moment
  std::vector<SDruckOrt> DruckOrte(int i);
  // the components with a kind, 1-based
  std::vector<int> BerichtsBauteile() const;
  // the component's name for a table ("Holzbalkendecke" shortened to "Decke")
  CString BauteilText(int i) const;
  // the translated load-duration text of class 1 to 6; another class is an invalid argument
  CString KledText(int iKLED) const;
  // the deflection situations 0 to 2 in use, in order
  std::vector<int> DubiSituationen() const;
  double Knicklaenge(int i, double x, int iAchse);
  // text n of the summary translated, formatted, without trailing blanks and with a line feed
  static CString SummaryZeile(int n, const std::vector<C1RTFX::SWert>& values = {});
  // a fire slot of a present component over utilisation 1 or marked failed
  bool IsBrandVersagt() const;

  int m_iArt;
  C1Ostrel& m_Ostrel;
  C1RTFX& m_Rtf;
  C1Dach& m_Dach;
  C1DachInput& m_Input;
  std::function<double(int, double, int)> m_KnicklaengeFn;
};
