// C1Komb: the actions, load cases, partial safety and combination factors and the generated
// load combinations of one calculation; a member of the member-chain analysis object.
#pragma once

#include <afx.h>

#include "C1Tabelle.h"
#include "KombBeiwerteRecord.h"

#include <cstdio>
#include <utility>
#include <vector>

class C1Ostrel;

// Sizes of the numbered tables; slot 0 of each is never used.
constexpr int C1KOMB_EINW = 50;   // actions 1 to 49
constexpr int C1KOMB_LF = 80;     // load cases 1 to 79
constexpr int C1KOMB_KOMB = 5000; // combinations 1 to 4999
constexpr int C1KOMB_KLED = 7;    // load-duration classes 1 to 5

// Load-duration classes (KLED).
enum
{
  KLED_STAENDIG = 1,
  KLED_LANG = 2,
  KLED_MITTEL = 3,
  KLED_KURZ = 4,
  KLED_SEHR_KURZ = 5
};

// One action (Einwirkung) with its kind, category, group, class and load cases.
struct SEinwirkung
{
  SEinwirkung() { Reset(); }
  void Reset();
  // debug listing of the action under its number; nothing without a file
  void Print(FILE* file, int nr) const;

  char cArt;        // 'G' permanent, 'Q' variable, 'S' snow-like variable, 'A' accidental, ' ' unset
  int AltGrp;       // exclusion group, 0 none
  int Art;          // category 1 to 49 of the combination factors; 0 for kind G
  int AnzLf;        // number of load cases
  int Lf[C1KOMB_LF];  // load-case numbers in positions 1 to AnzLf
  int use;          // 1 in use
  int KLED;         // load-duration class 1 to 5
  CString desc;
  bool bAussergewAlsSchnee;  // an accidental action entered as kind S
  bool Brandlast;
  bool Tempeaturlast;
  bool NichtBemessen;  // combinations containing this action are not designed
};

// One entry of the load-case table.
struct SLastfall
{
  char cArt = 0;   // kind letter of its action
  int use = 0;     // 1 when handed out
  int iEinw = 0;   // action number
  int iSub = 0;    // sub-index given to GetLastfall
  int KLED = 0;    // load-duration class of its action
};

// One load combination: its rule and, per position, load case and factors.
struct SKombination
{
  SKombination() { Clear(); }
  SKombination(const SKombination& other) = default;
  // copies rule, count and factors; the target keeps its load-duration class
  SKombination& operator=(const SKombination& other);
  void Clear();
  // drops positions with ksi <= 0.001 or both partial factors <= 0.001
  void RemoveNullLastfaelle();

  int Art;    // rule 1 to 6; 0 marks an empty or deleted combination
  int KLED;   // governing load-duration class
  int Anz;    // number of load cases
  int Lf[C1KOMB_LF];
  double ga_o[C1KOMB_LF];  // upper (unfavourable) partial factor
  double ga_u[C1KOMB_LF];  // lower (favourable) partial factor
  double ksi[C1KOMB_LF];   // combination factor
};

class C1Komb
{
public:
  // construction
  C1Komb();
  explicit C1Komb(const KombBeiwerteDef& beiwerte);
  virtual ~C1Komb() = default;
  int Reset();

  // actions
  bool SetEinwirkung(int iEinw, char cArt, int Art, int KLED, const char* desc, int AltGrp,
                     bool bBrandlast, bool bNichtBemessen, bool bTempeaturlast);
  int SetEinwirkungKurz(int iEinw, char cArt, int Art, int KLED, int AltGrp, bool bBrandlast);
  int SetEinwUse(int iEinw, int flag);
  int GetEinwirkung(int iEinw, SEinwirkung& out) const;
  SEinwirkung* GetEinwirkungPtr(int iEinw);
  const SEinwirkung* GetEinwirkungPtr(int iEinw) const;
  int GetBrandEinw() const;
  int GetTempEinw() const;
  bool HasKLED(int k) const;
  bool HasAusschlussgruppen() const;
  // the actions of exclusion groups iGrp1 and iGrp2 never act in one combination (the roof's
  // imposed load does not act together with snow or wind)
  void SetGruppenAusschluss(int iGrp1, int iGrp2);
  bool IsGruppenAusschluss(int iGrp1, int iGrp2) const;
  bool IsAusschlussgruppeBelegt(int g) const;
  bool HasAussergewEinw() const;
  int DumpEinwirkungen(FILE* file) const;

  // load cases; GetLastfall raises C1Exception when no load case can be handed out
  virtual int GetLastfall(int iEinw, int b);
  int GetLfEinw(int lf) const;
  int GetLfSub(int lf) const;
  int GetLfKLED(int lf) const;
  int IsLfBelegt(int lf) const;
  char GetLfArt(int lf) const;
  int FindLastfall(int iEinw, int b) const;
  int GetBrandLastfall() const;
  int GetTempLastfall() const;
  int GetFreienLastfall(bool bAbZwei) const;
  bool IsLfWind(int lf) const;

  // factors and load-duration classes
  int GetKsiGamma(int rule, int iEinw, int mode, double& ksi, double& ga_o, double& ga_u) const;
  void SetKLED(const char* mode);
  int GetKombKLED(int iKomb, const char* pattern) const;
  CString GetKombKLEDText(int iKomb, const char* pattern, const C1Ostrel* context,
                          const char* dialog, bool flag) const;
  bool IsWindKurz(int iKomb, const char* pattern) const;
  void FillKLEDTabelle();
  bool IsLfInKLED(int lf, int k) const;
  // combination factor of load case lf that scales its creep in a deflection combination:
  // psi2 of its action for rules 3 and 4, 1.0 for permanent load cases and in rule 5
  double GetKriechPsi(int lf, int iKomb) const;

  // combinations
  virtual int Calc(int iArtKomb, int reserved = 0);
  int SetLastKomb(int iKomb, int iEinw, double ksi, double ga_o, double ga_u);
  int GenKombRegel(int Art, int iEinwAusschluss, int first, int& last);
  int GenKombVereinfacht(int Art, int iEinwAusschluss, int first, int& last);
  int GenKombAuswahl(int lastBefore, int Art);
  int BuildAusschlussgruppen(int iLeit, int iAusschluss);
  int IsInAuswahl(int k, int iLeit, int iEinw) const;
  void BereinigeKombinationen();
  int UpdateRegelFlags();
  bool IsRegelVorhanden(int Art) const;
  void ClearKombinationen();
  SKombination* GetKombination(int iKomb);
  const SKombination* GetKombination(int iKomb) const;
  bool IsBrandKomb(int iKomb) const;
  bool IsAussergewKomb(int iKomb) const;
  bool HasNichtBemessen(int iKomb) const;
  void SetGammaG(bool bNull, int lfAusnahme);
  CString GetKombText(int iKomb, const char* pattern, const C1Ostrel* context,
                      const char* dialog, bool flag) const;
  CString GetKombFormel(int iKomb, const char* pattern, const C1Ostrel* context,
                        const char* dialog, bool flag) const;
  static const char* GetRegelName(int Art);

  // export of the actions into the position document
  void WriteEinwirkung(int hParent) const;
  // replaces "export_einw" below the document's root by the actions of this object
  int WriteExportEinw(int hDoc, int lknorm) const;

  // data, read and set directly by the roof model and the analysis
  std::vector<SEinwirkung> m_Einw;      // C1KOMB_EINW actions
  C1Tabelle<SKombination, C1KOMB_KOMB> m_Komb;  // combinations 1 to C1KOMB_KOMB - 1
  KombBeiwerteDef m_Beiwerte;
  int ArtKomb;
  int mKombAnz;
  int mEinwAnz;
  int mGEinwAnz;
  int mQEinwAnz;
  int mAEinwAnz;
  int mLfAnz;
  unsigned char mRegelFlags[7];  // index = rule 1 to 6
  unsigned char mAusgetauschtA;
  CString mKLEDModus;            // "kurz" or "lang"
  SLastfall m_Lf[C1KOMB_LF];
  int mGEinw[C1KOMB_EINW];
  int mQEinw[C1KOMB_EINW];
  int mAEinw[C1KOMB_EINW];
  int VorhandeneAusschlussEinwirkungen;
  int MaxAusschlussGruppe;
  int Ausschlussgruppen[C1KOMB_EINW][C1KOMB_EINW];
  std::vector<std::pair<int, int>> m_GruppenAusschluss;  // pairs of exclusive groups
  int KLEDAusschluss[C1KOMB_KLED][C1KOMB_LF];

private:
  bool IsKLEDKurz() const;
  void AddPermanent(int iKomb, int Art);
  int InExcludedGroup(int iEinw, int iEinwAusschluss) const;
  // empties the rows of Ausschlussgruppen of the groups in bGruppen (index = group); the number
  // of choices left
  int LeereAusschlussgruppen(const std::vector<bool>& bGruppen);
  // the sets of groups to leave out so that no two exclusive groups act together: one set per
  // largest compatible choice of groups (a single empty set without exclusive groups)
  std::vector<std::vector<bool>> GetGruppenAuslassungen() const;
  int BuildAllLfKomb(int iKomb, int Art, double gamma);
  CString Word(const char* text, const C1Ostrel* context, const char* dialog, bool flag) const;
};

// Load-case pattern k (1 to 2^n) of n load cases: out[1..n] the binary digits of 2^n - k, most
// significant first ('1' unfavourable); 0 for k outside 1 to 2^n.
int GetKombMuster(int n, int k, int* out);

// Texts of the action tables.
CString TranslateAfterColon(const C1Ostrel* context, const char* text);
CString AlternativgruppeText(const C1Ostrel* context, int g);
