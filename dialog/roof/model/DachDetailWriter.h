// The connection detail documents "detail_%i" below the roof's input: one self-contained input
// of the timber-connection module per selected single point, written by one writer per kind of
// point (ridge, collar beams, foot points, intermediate supports).
#pragma once

#include <afx.h>

#include <trelm.h>

class CBauteil;
class CDachData;
class CVerbind;
class CVerankerung;

class CDachDetailWriter
{
public:
  void SetRoof(CDachData* pRoof) { m_pRoof = pRoof; }
  // The header every detail starts with.
  void WriteDetailHeader(TRELM_HANDLE hDetail);

protected:
  // Adds "detail_<n>"; the number is used up even when the store refuses the element.
  TRELM_HANDLE AddDetail(TRELM_HANDLE hInput, int& nDetail);
  // calc, Name, extName, Index
  void WriteIdentity(TRELM_HANDLE hDetail, int nCalc, LPCTSTR pszName, LPCTSTR pszExtName, int nIndex);
  // The input depth of a member when sections are verified or the points are classic, else the
  // depth the design requires.
  void WriteDepth(TRELM_HANDLE hDetail, LPCTSTR pszKey, int nMember);
  // An anchorage written under a detail's position index; its own index is kept.
  static void WriteAnchorage(CVerankerung& v, TRELM_HANDLE hDetail, int nPosition);
  // A fastener group of the document written at the sizes of the members it joins (thickness and
  // height of its first and second member, cm), so that its sizes fit the detail's geometry and
  // not what the group held when it was last edited; the roof's own group is kept as it is.
  static void WriteGroupAtMembers(const CVerbind& group, TRELM_HANDLE hDetail, int nCode, double t1, double h1,
                                  double t2, double h2);
  bool IsClassic() const;
  CString Module() const;
  // Inclination of the hip or valley rafter in degrees (roof types 5 and 6).
  double HipInclination() const;
  double ValleyInclination() const;
  // The member becomes timber named strMaterial (its strengths follow when it is written).
  static void TakeTimber(CBauteil& member, const CString& strMaterial);
  // Writes the member under pszKey with the strengths of the catalogue entry its material names
  // (the roof's design code), so that a name and the values of another material never go to the
  // connection module; a material the catalogue lacks (the user's own) keeps its stored values.
  void WriteMember(CBauteil& member, TRELM_HANDLE hDetail, LPCTSTR pszKey) const;

  CDachData* m_pRoof = nullptr;
  CString m_strBuffer;  // element and support names
};

class CDachRidgeDetailWriter : public CDachDetailWriter
{
public:
  int WriteRidgePointDetail(TRELM_HANDLE hInput, int nDetail);
};

class CDachCollarBeamDetailWriter : public CDachDetailWriter
{
public:
  int WriteCollarBeamDetails(TRELM_HANDLE hInput, int nDetail);
  // nConnection 1 to 4: collar beam 1 left, 1 right, 2 left, 2 right
  void WriteCollarBeamDetail(TRELM_HANDLE hDetail, int nConnection);
  // Design code, system, materials and kind list of a group for the classic fastener lookup.
  void PrepareCollarBeamFastenerGroup(CVerbind& v);
};

class CDachFootPointDetailWriter : public CDachDetailWriter
{
public:
  int WriteFootPointDetails(TRELM_HANDLE hInput, int nDetail);
  void WriteFootPointDetail(TRELM_HANDLE hDetail, int nSide);
};

class CDachIntermediateDetailWriter : public CDachDetailWriter
{
public:
  int WriteIntermediateSupportDetail(TRELM_HANDLE hInput, int nDetail);
};

// All four writers in their order; the number of detail elements ("Anzahl_Detail").
int WriteConnectionDetails(CDachData& roof, TRELM_HANDLE hInput);
