// CLKData: the load-combination data of a position (standard, mode, load cases, actions,
// combinations, safety and combination factors) over one session of the generator Dorsel.
#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

class CBaseData;

class CLKData
{
public:
  struct LK_LastfallType
  {
    int lf = 0;       // load-case number
    int einw = 0;     // number of its action
    int hElement = 0; // the element it was read from
  };

  struct LK_EinwType
  {
    int einw = 0;            // action number; 0 or less: no action
    CString title;           // rebuilt on every write
    CString lastfaelle;      // the action's load cases as text
    int indexGruppe = 0;     // position in the shown group list
    int indexGruppeHHHH = 0; // the generator's group index
    int indexKategorie = 0;
    int indexKLED = 0;       // load-duration class 0 to 4
    bool einwNichtAufteilen = false;
    int lastfallMax = 0;     // generator slot of the maximum (1-based)
    int lastfallMin = 0;     // slot of the minimum, 0 none
    int spare = 0;
    int alternativgruppe = 0;
    CString desc;            // rebuilt on every write
    bool readonly = false;
    int maxmin = 0;
    int indexLuda = 0;

    void RemapCategoryToEC();
    void RemapCategoryFromEC();
  };

  struct LK_ResultType
  {
    CString art, regel, regelUser, desc;
    CArray<double, double> factors;
    LK_ResultType() = default;
    LK_ResultType(const LK_ResultType& o) { *this = o; }
    LK_ResultType& operator=(const LK_ResultType& o);
  };

  struct LK_SicherheitsbeiwerteType
  {
    struct LK_KombinatationsbeiwerteType
    {
      CString name;
      double psi0 = 0, psi1 = 0, psi2 = 0;
    };
    CArray<LK_KombinatationsbeiwerteType, const LK_KombinatationsbeiwerteType&> kombinationsbeiwerte;
    double gamma_g_guenstig = 0, gamma_g_unguenstig = 0, gamma_q_guenstig = 0, gamma_q_unguenstig = 0;
    double gamma_g_sup = 0, gamma_g_inf = 0, gamma_a = 0;
    double gamma_g_stb1 = 0, gamma_g_stb2 = 0, gamma_g_stb3 = 0;
    double gamma_g_dst1 = 0, gamma_g_dst2 = 0, gamma_g_dst3 = 0;
    double gamma_q_dst1 = 0, gamma_q_dst2 = 0, gamma_q_dst3 = 0;
    double gamma_g_1 = 0, gamma_g_2 = 0, gamma_g_3 = 0;
    double gamma_q_1 = 0, gamma_q_2 = 0, gamma_q_3 = 0;
    double gamma_e0g_1 = 0, gamma_e0g_2 = 0, gamma_e0g_3 = 0;
  };

  // ---- Construction and document form ("lastUeberlagerung" below the position's "input")
  CLKData();
  virtual ~CLKData();
  CLKData(const CLKData&) = delete;
  CLKData& operator=(const CLKData&) = delete;
  // Copies settings, factors, load cases, actions, results and the group map; the generator
  // session and the owner stay this object's own (the session takes the copied standard).
  void CopyFrom(const CLKData& other);

  void Read(int hParent);
  void ReadFactors(int hParent);
  void ReadActions(int hParent);
  void Write(int hParent);
  void WriteFactors(int hParent);

  // ---- Settings
  void SetModus(int nModus);
  void SetNorm(int nCode);
  void ChangeNormWithDefaults(int nCode);
  void SetOwner(CBaseData* pOwner) { m_pOwner = pOwner; }

  // ---- Lists for dialogs and reports (each empties its output first)
  void GetLoadGroupNames(CStringArray& arrNames);
  void GetLoadCategoryNames(LPCTSTR pszGroup, CStringArray& arrNames);
  void GetLoadDurationNames(CStringArray& arrNames) const;
  void GetActionLabels(CStringArray& arrLabels);
  int GetGroupListIndex(int nGeneratorIndex) const;
  int GetGeneratorGroupIndex(int nPosition) const;

  // ---- Queries
  LK_EinwType GetAction(int nNumber) const;
  CString GetLoadCaseText(int nNumber) const;
  int GetDefaultKLED(int nGroup, int nCategory);
  bool GetDefaultNichtAufteilen(int nCategory);
  bool HasAlternativeActions() const;
  bool HasAccidentalActions() const;
  bool HasFifthListGroupActions() const;
  bool CheckDuplicateActions() const;

  // ---- Maintenance
  void RebuildActionsFromLoadCases();
  bool CreateSimplifiedActions();

  // ---- Generation and protocols
  bool GenerateCombinations();
  void FetchFactorsFromGenerator();
  // Stores the protocols in "rtfFiles" of the owner's document.
  void StoreProtocolFiles(int hOwnerDoc);
  int GetSession() const { return m_hSession; }

  static const char* NormName(int nCode);  // null outside 0 to 5

  // ---- Data, in the order of the stored form's roles
  CStringArray m_arrVarNames;
  CArray<double, double> m_arrVarValues;
  CBaseData* m_pOwner = nullptr;
  int m_nLKNorm = 1;
  int m_nModus = 3;
  int m_hSession = 0;
  int m_nVersion = 0;
  bool m_bModified = false;
  bool m_bDeleteActionsWithoutLoadCases = true;
  bool m_bSpare1 = true, m_bSpare2 = false, m_bSpare3 = true;
  bool m_bMitAlternativLasten = false;
  bool m_bMitAlternativGruppen = false;
  int m_nSpare = 9;
  bool m_bListGroupType5 = false, m_bListGroupType6 = false;
  bool m_bGenerationOff = false;
  bool m_bSpare4 = true;
  bool m_bResultsToProtocol = false;
  bool m_bFactorProtocol = true, m_bRulesProtocol = true;
  bool m_bSpare5 = false;
  bool m_bNachweisMitGammaInf = true;
  bool m_bNachweis[16] = {true, true, false, true, true, true, true};
  bool m_bNoGammaPsi = false;
  bool m_bFactorsPerCombination = false;
  CString m_strFactorProtocolFile = "DORSEL_GammaPsi.rtf";
  CString m_strRulesProtocolFile = "DORSEL_KombRegeln.rtf";
  double m_dSchneeHoehe = 0.0;  // m, generator variable "h" for SIA 260:2003
  double m_dPsi2Kran = 0.77;
  double m_dGInfFactor = 1.0;
  CStringArray m_arrLoadCaseTexts;  // by action number
  CArray<int, int> m_arrGroupMap;   // shown group position -> generator index
  CArray<LK_LastfallType, const LK_LastfallType&> m_arrLastfaelle;
  CArray<LK_EinwType, const LK_EinwType&> m_arrEinw;
  CArray<LK_ResultType, const LK_ResultType&> m_arrResults;
  LK_SicherheitsbeiwerteType m_Factors;
};
