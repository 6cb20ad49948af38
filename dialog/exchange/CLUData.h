// CLUData: the load take-overs of a position ("lastUebernahme" below "input"). Until the
// take-over records are built, the element is carried along as read so that it survives a
// write into the same or another document.
#pragma once

class CBaseData;

class CLUData
{
public:
  CLUData();
  ~CLUData();
  CLUData(const CLUData&) = delete;
  CLUData& operator=(const CLUData&) = delete;

  void Read(int hInput);
  void Write(int hInput);
  // Recomputes every take-over; with no take-over records there is nothing to compute.
  void CalcAll() {}
  void SetOwner(CBaseData* pOwner) { m_pOwner = pOwner; }
  int GetCount() const { return m_nCount; }

  CBaseData* m_pOwner = nullptr;

private:
  int m_hCopy = 0;   // private document holding the element last read
  int m_nCount = 0;  // its "lu" children
};
