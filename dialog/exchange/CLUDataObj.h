// CLUDataObj: one load take-over of a position ("Lastübernahme"): the source position and
// support whose exported reactions become loads and actions of the position, its stored
// settings, the loads of its last calculation and that calculation's working state.
#pragma once

#include "CDouble.h"
#include "CLKData.h"
#include "CLoad.h"

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

#include <cstdio>
#include <map>

class CBaseData;

class CLUDataObj
{
public:
  // One support reaction read from the source: in the source's axes while reading, in the
  // destination's after the direction mapping. Forces in kN or kN/m, moments in kNm or kNm/m.
  struct LastDef
  {
    LastDef() = default;
    LastDef(const LastDef& other) { *this = other; }
    LastDef& operator=(const LastDef& other);  // every field; the list rebuilt from its text
    ~LastDef();

    // One of the ten values exceeds 0.001 in magnitude.
    bool HasValues() const;
    // The ten values, the eccentricities and the unused number become 0.
    void ResetValues();
    void ToLoad(CLoad& load) const;
    // Multiplies the five forces; nothing for a factor of at most 0.001 in magnitude.
    void ScaleForces(double dFactor);
    CDouble& Force(int i);   // Amax, Amin, Ag, AmaxG, AminG by index 0 .. 4
    CDouble& Moment(int i);  // Mmax, Mmin, Mg, MmaxG, MminG

    int iRichtg = 0;    // force direction 0 x, 1 y, 2 z
    int iRichtgM = -1;  // moment direction -1, 0 .. 2
    int iEinw = 0;      // source action: 0 the extreme values, -1 none, else its number
    NamedIntList intList;
    int iLastTyp = 0;   // load kind, finally 10 or 13
    CString desc;
    CString EinwDesc;   // the source action as its folder names it
    CDouble dUnused;
    CDouble xa, xl;     // start and length on the destination member, m
    CDouble ey, ez;
    CDouble Amax, Amin, Ag, AmaxG, AminG;
    CDouble Mmax, Mmin, Mg, MmaxG, MminG;
  };

  // The twelve envelopes of one alternative group of the source's actions (force x max, min,
  // y max, min, z max, min; moment max, min of records in x, in z, in y) and whether at most
  // one of its six components is non-zero.
  struct AltGroupEnvelope
  {
    CDouble env[12];
    bool bSingleComponent = false;
  };

  // How a calculation ended; all but CalcDone leave the loads as they were.
  enum CalcResult
  {
    CalcDone,
    CalcSourceNotRead,  // no source name, document or owner document
    CalcNoActions,      // the source defines no actions
    CalcNoSupport,      // no export folder of the support
    CalcNoNumber        // a reaction of the support that is no number (NaN, ±infinity)
  };

  // ---- Construction
  CLUDataObj();
  CLUDataObj(const CLUDataObj& other);
  // Stored settings, kinds, the source's actions, owner, owner document, number, loads, maps,
  // assigned groups, envelopes and the "lu" read last; not the reaction records, the source
  // document or the name read last.
  CLUDataObj& operator=(const CLUDataObj& other);
  virtual ~CLUDataObj();
  void Reset();

  // ---- Document form: one child "lu" of "lastUebernahme"
  // Reads the first "lu" of the parent, or with bFirst false the one after the "lu" read last.
  bool Read(int hParent, bool bFirst);
  void Write(int hParent);
  void ReadLoads();

  // ---- Reading the source
  bool OpenSource();
  // Closes the source document and forgets the name read last, so the next reading sees the
  // source as it is then.
  void CloseSource();
  void ReadSource();
  double GetSpacing() const;
  int GetSourceClass() const { return m_iSourceClass; }
  bool IsGroupedSource() const { return m_iEinwModusHHHH != 0; }
  bool MatchesSupport(int hElement) const;
  void ReadReactionFolder(int hFolder);
  bool ReadReactionValue(int hValue);
  void ClassifyActionFolder(int hFolder);
  void ReadFolderDirection(int hFolder);
  int MapGroupedActionNumber(int nFolderNumber) const;
  void SplitForcesAndMoments();
  void NormaliseGroupedSource();
  const CLKData::LK_EinwType* FindSourceAction(int nNumber) const;
  CString GetReactionDesc(int nNumber) const;

  // ---- Placing on the destination
  bool IsLineLoadTakeOver() const;
  bool MapDirection(LastDef& rec);
  bool SetLoadType(LastDef& rec) const;
  bool ApplyTakeOverSettings(LastDef* pRec);
  void GetDirectionChoices(CStringArray& arrTexts);

  // ---- Calculation
  CalcResult Calc();
  void BuildAlternativeEnvelopes();
  void MapSourceActions();
  int CreateDestinationAction(int nSource, int nGroup, int nCategory, int nAltGroup, int bMin);
  void SetActionMap(int nSource, int bMin, int nDest);
  void AssignAlternativeGroup(int nDest, int nGroup);
  void CollectOwnerActions(int nGroup, int nCategory, CArray<CLKData::LK_EinwType, const CLKData::LK_EinwType&>& list) const;
  int FindFreeOwnerAction(int nGroup, int nCategory, int nAltGroup, int nExcept = -1) const;
  void HasPositiveAndNegative(int nGroup, int nCategory, bool& bPositive, bool& bNegative) const;
  bool IsSingleComponentGroup(int nGroup) const;
  void ReleaseCreatedGroups();

  // ---- Making the loads
  bool MakeLoads(const LastDef& rec);
  void MakeEnvelopeLoads();
  static void SetLoadValues(int nKind, int nForceDir, int nMomentDir, CLoad& load, double dForce, double dMoment);
  static bool IsValidLoad(const CLoad& load);
  void AppendLoad(const LastDef& rec, int nAction, double dForce, double dMoment, const CString& desc);

  // ---- Queries
  int GetMappedAction(int nSource, int bMin) const;
  bool IsRoofOrTimberBeamToBeam();
  bool IsOtherBeamToBeam();
  bool IsBeamDestinationTakeOver();

  // ---- Developer logs
  void WriteLog(FILE* pFile, LPCTSTR pszTitle) const;
  void WriteReactionLog(FILE* pFile, LPCTSTR pszTitle) const;

  // Source action numbers up to this are mapped; larger ones name no action this side keeps.
  static constexpr int kMaxMappedAction = 9999;

  // ---- Stored settings
  int m_nVersion;
  CString m_strPosition;   // source position: file name without ".vkx" in the project folder
  CString m_strAuflager;   // the source's support, matched with the "desc" of its export folders
  CString m_strProgModul;  // the source kind
  int m_iEinwModus;        // action mode 0 .. 3
  int m_iEinwKatModus;     // derived from the action mode at every calculation
  int m_iRichtung;         // direction choice 0 .. 3
  CDouble xa;              // place of the loads on the destination member, m
  CDouble xl;              // length of line loads, m
  double e;                // spacing, m
  double Faktor;           // applied to every load value
  bool m_bEModByUser;
  int m_iEinzelLast;
  int m_iStreckenLast;
  bool m_bAktiv;
  int einwMod;
  CArray<int, int> m_arrEinwSrc2DestMax;  // index: source action number; entry: destination
  CArray<int, int> m_arrEinwSrc2DestMin;
  CLoadArray m_load;

  // ---- Working state
  CArray<LastDef, const LastDef&> m_arrLastDef;  // reaction records
  LastDef m_LastDef;                             // the record being filled
  CLKData m_LKData;                              // the source's actions
  CString m_strProgModulDest;                    // the destination kind
  int m_iSourceClass;
  int m_iEinwModusHHHH;                          // grouped source
  CBaseData* m_pOwner;
  int m_nIndex;                                  // 1-based number in the owner's list
  int m_hDocDest;
  int m_hDocSource;                              // open while a calculation reads it
  CString m_strSourceOpen;                       // the name m_hDocSource was opened under
  CString m_strLastRead;
  int m_hLastLu;                                 // the "lu" read last
  CStringArray m_arrRichtungTexts;
  std::map<int, AltGroupEnvelope> m_mapEnvelopes;  // by alternative group number
  CArray<int, int> m_arrAssignedGroups;
  bool m_bEinwIsOK;
  bool m_bNonFiniteReaction = false;  // a reaction read in the last run was no number
  int m_nLogCounter;
  FILE* m_pLogFile;

private:
  CalcResult CalcSteps();  // the steps of Calc, which closes what they open
};

// The first alternative group number from 1 to 99 that no action of the owner uses; 1 when all
// are used or there is no owner.
int FirstFreeAlternativeGroup(const CBaseData* pOwner);
