// CLUData: the load take-overs of a position ("lastUebernahme" below "input"), calculated
// against their source positions whenever the position is read.
#pragma once

#include "CLUDataObj.h"

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

class CBaseData;

class CLUData
{
public:
  CLUData();
  ~CLUData();
  CLUData(const CLUData&) = delete;
  CLUData& operator=(const CLUData&) = delete;

  // ---- Document form
  void Reset();  // no take-overs, no owner
  void Read(int hInput);
  // Writes the list into "input" (an empty list removes the element) and then the owner's
  // load-combination data.
  void Write(int hInput);

  // ---- Calculation: every active take-over against its source; returns 0
  int CalcAll();
  void SetOwner(CBaseData* pOwner) { m_pOwner = pOwner; }

  // ---- The list
  int GetCount() const { return static_cast<int>(m_arrLU.GetSize()); }
  CLUDataObj& operator[](int i) { return m_arrLU[i]; }
  const CLUDataObj& operator[](int i) const { return m_arrLU[i]; }
  CLUDataObj& GetAt(int i) { return m_arrLU[i]; }
  void Add(const CLUDataObj& obj) { m_arrLU.Add(obj); }
  void RemoveAt(int i) { m_arrLU.RemoveAt(i); }

  // ---- Queries
  // The position files of the project folder that may serve as sources, sorted.
  void GetSourceCandidates(CStringArray& arrFiles) const;
  bool IsLoadSourceCandidate(LPCTSTR pszFileName) const;
  // Position, support, xa and xl of take-over nIndex and whether its loads act in x, y or z;
  // true when it is complete, active and has such a load.
  bool GetTakeOverInfo(int nIndex, CString& strPosition, CString& strSupport, double& dXa, double& dXl, bool& bX,
                       bool& bY, bool& bZ) const;

  CArray<CLUDataObj, const CLUDataObj&> m_arrLU;
  CBaseData* m_pOwner = nullptr;
};

// The "desc" of every export folder of a position file, in order; empty without "exports".
void GetSupportNames(LPCTSTR pszFileName, CStringArray& arrNames);
