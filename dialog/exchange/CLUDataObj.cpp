/*
 * Stores a load take-over in the document and reads it back, and defines how take-overs and their
 * reaction records are copied, reset and destroyed. Read picks one "lu" element, remembers its
 * handle in m_hLastLu, takes the settings and the two action maps from it and then lets ReadLoads
 * collect its loads through that same handle. Write goes the other way into a newly added element
 * and settles the kind of each load as it does so. Copying matters because the owning list holds
 * take-overs by value: each copy shares document handles with its original, but neither the source
 * document nor the log file.
 */
#include "CLUDataObj.h"

#include "CBaseData.h"
#include "module_kinds.h"

#include <trelm.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Copies element by element because CArray has no assignment of its own.
void CopyInts(CArray<int, int>& target, const CArray<int, int>& source)
{
  target.RemoveAll();
  for (int i = 0; i < source.GetSize(); ++i)
    target.Add(source[i]);
}

// A map child: "dataLength" entries as 4-byte little-endian ints in "data". A count beyond the
// stored bytes reads only the entries stored; a negative one gives an empty list.
void ReadMap(int hLu, const char* pszName, CArray<int, int>& map)
{
  map.RemoveAll();
  const int child = TRELM_FindFirstChild(hLu, pszName);
  if (!child)
    return;
  const int count = TRELM_GetInt(child, "dataLength");
  const int bytes = TRELM_GetBinDataLength(child, "data");
  // The smaller of the two counts wins: a "dataLength" of 5 with 8 stored bytes gives min(5, 8 /
  // 4) = 2 entries.
  const int n = std::min(count, bytes / 4);
  if (n <= 0)
    return;
  // Sized for all stored bytes, not just for n entries, because the call below asks for the whole
  // block.
  std::vector<unsigned char> data(static_cast<size_t>(bytes));
  TRELM_GetBinDataEx(child, "data", data.data(), bytes);
  map.SetSize(n);
  for (int i = 0; i < n; ++i) {
    const unsigned char* p = &data[static_cast<size_t>(i) * 4];
    // Assembled as unsigned, so a high byte of 0x80 or more is not shifted into a sign bit; the
    // bytes 2C 01 00 00 give 44 + 256 = 300.
    map[i] = static_cast<int>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
  }
}

void WriteMap(int hLu, const char* pszName, const CArray<int, int>& map)
{
  // An empty map leaves no child behind, which ReadMap turns back into an empty list.
  if (map.IsEmpty())
    return;
  TRELM_DeleteAllElements(hLu, pszName);
  const int child = TRELM_AddChildElement(hLu, pszName);
  std::vector<unsigned char> data;
  for (int i = 0; i < map.GetSize(); ++i) {
    const uint32_t v = static_cast<uint32_t>(map[i]);
    // Lowest byte first, matching ReadMap; -1 becomes four bytes FF and is read back as -1.
    for (int b = 0; b < 4; ++b)
      data.push_back(static_cast<unsigned char>(v >> (8 * b)));
  }
  TRELM_SetInt(child, "dataLength", static_cast<int>(map.GetSize()));
  TRELM_SetBinData(child, "data", static_cast<int>(data.size()), data.data(), 0);
}

}  // namespace

// ---- The reaction record

CLUDataObj::LastDef& CLUDataObj::LastDef::operator=(const LastDef& other)
{
  if (this == &other)
    return *this;
  iRichtg = other.iRichtg;
  iRichtgM = other.iRichtgM;
  iEinw = other.iEinw;
  intList.m_strText = other.intList.m_strText;
  intList.Parse();
  iLastTyp = other.iLastTyp;
  desc = other.desc;
  EinwDesc = other.EinwDesc;
  dUnused = other.dUnused;
  xa = other.xa;
  xl = other.xl;
  ey = other.ey;
  ez = other.ez;
  for (int i = 0; i < 5; ++i) {
    // Force and Moment exist only in a non-const form, hence the cast; other is only read here.
    Force(i) = const_cast<LastDef&>(other).Force(i);
    Moment(i) = const_cast<LastDef&>(other).Moment(i);
  }
  return *this;
}

CLUDataObj::LastDef::~LastDef() = default;

// The index order must stay in step with Moment, since the loops here treat Force(i) and Moment(i)
// as the same variant of one reaction. i is not checked and must be 0 to 4.
CDouble& CLUDataObj::LastDef::Force(int i)
{
  CDouble* values[5] = {&Amax, &Amin, &Ag, &AmaxG, &AminG};
  return *values[i];
}

CDouble& CLUDataObj::LastDef::Moment(int i)
{
  CDouble* values[5] = {&Mmax, &Mmin, &Mg, &MmaxG, &MminG};
  return *values[i];
}

bool CLUDataObj::LastDef::HasValues() const
{
  LastDef& self = const_cast<LastDef&>(*this);
  // A value that is not a number fails both comparisons and so counts as no value.
  for (int i = 0; i < 5; ++i)
    if (std::fabs(self.Force(i).GetValue()) > 0.001 || std::fabs(self.Moment(i).GetValue()) > 0.001)
      return true;
  return false;
}

void CLUDataObj::LastDef::ResetValues()
{
  for (int i = 0; i < 5; ++i) {
    Force(i).SetValue(0.0);
    Moment(i).SetValue(0.0);
  }
  ey.SetValue(0.0);
  ez.SetValue(0.0);
  dUnused.SetValue(0.0);
}

// Fills in everything but the load values. AppendLoad calls this first, then replaces the action
// number and description and sets the values from force and moment.
void CLUDataObj::LastDef::ToLoad(CLoad& load) const
{
  load.lc = iEinw;
  load.ltype = iLastTyp;
  load.node = 1;
  load.direction = iRichtg;
  load.bHasDirection = 0;
  load.offset = xa;
  load.length = xl;
  load.ey = ey;
  load.ez = ez;
  load.desc = desc;
  load.LCGen.m_strText = intList.m_strText;
  load.LCGen.Parse();
}

void CLUDataObj::LastDef::ScaleForces(double dFactor)
{
  if (std::fabs(dFactor) <= 0.001)
    return;
  for (int i = 0; i < 5; ++i)
    Force(i).ScaleBy(dFactor);
}

// ---- Construction

CLUDataObj::CLUDataObj()
    : m_iSourceClass(0), m_iEinwModusHHHH(0), m_hDocDest(0), m_hDocSource(0), m_hLastLu(0), m_pLogFile(nullptr)
{
  // Reset does not touch the members in the initialiser list, so they need their start values
  // there. For the same reason a later Reset keeps an open source, the log file, the loads and
  // m_hLastLu.
  Reset();
}

// Delegating first gives the members that the assignment skips, such as m_hDocSource and
// m_pLogFile, defined values before the destructor looks at them.
CLUDataObj::CLUDataObj(const CLUDataObj& other) : CLUDataObj() { *this = other; }

// The log file is left out as well as the source document: the destructor closes both, so a shared
// handle would be closed twice.
CLUDataObj& CLUDataObj::operator=(const CLUDataObj& other)
{
  if (this == &other)
    return *this;
  m_nVersion = other.m_nVersion;
  m_strPosition = other.m_strPosition;
  m_strAuflager = other.m_strAuflager;
  m_strProgModul = other.m_strProgModul;
  m_iEinwModus = other.m_iEinwModus;
  m_iEinwKatModus = other.m_iEinwKatModus;
  m_iRichtung = other.m_iRichtung;
  xa = other.xa;
  xl = other.xl;
  e = other.e;
  Faktor = other.Faktor;
  m_bEModByUser = other.m_bEModByUser;
  m_iEinzelLast = other.m_iEinzelLast;
  m_iStreckenLast = other.m_iStreckenLast;
  m_bAktiv = other.m_bAktiv;
  einwMod = other.einwMod;
  m_strProgModulDest = other.m_strProgModulDest;
  m_LKData.CopyFrom(other.m_LKData);
  m_pOwner = other.m_pOwner;
  m_hDocDest = other.m_hDocDest;
  m_nIndex = other.m_nIndex;
  m_load.RemoveAll();
  for (int i = 0; i < other.m_load.GetSize(); ++i)
    m_load.Add(other.m_load[i]);
  CopyInts(m_arrEinwSrc2DestMax, other.m_arrEinwSrc2DestMax);
  CopyInts(m_arrEinwSrc2DestMin, other.m_arrEinwSrc2DestMin);
  CopyInts(m_arrAssignedGroups, other.m_arrAssignedGroups);
  m_mapEnvelopes = other.m_mapEnvelopes;
  m_hLastLu = other.m_hLastLu;  // not owned: the element stays the document's
  return *this;
}

CLUDataObj::~CLUDataObj()
{
  CloseSource();
  if (m_pLogFile)
    std::fclose(m_pLogFile);
}

void CLUDataObj::Reset()
{
  m_nVersion = 1;
  m_strPosition.Empty();
  m_strAuflager.Empty();
  m_strProgModul.Empty();
  m_iEinwModus = 0;
  m_iEinwKatModus = 1;
  m_iRichtung = 0;
  xa.SetValue(0.0);
  xl.SetValue(0.0);
  e = 1.0;
  Faktor = 1.0;
  m_bEModByUser = false;
  m_iEinzelLast = 0;
  m_iStreckenLast = 0;
  m_bAktiv = true;
  einwMod = 0;
  m_arrEinwSrc2DestMax.RemoveAll();
  m_arrEinwSrc2DestMin.RemoveAll();
  m_mapEnvelopes.clear();
  m_strLastRead.Empty();
  m_pOwner = nullptr;
  m_nIndex = 0;
  m_nLogCounter = 0;
  m_bEinwIsOK = false;
}

// ---- Document form

bool CLUDataObj::Read(int hParent, bool bFirst)
{
  // CLUData::Read hands m_hLastLu from one object to the next to walk the siblings. With two "lu"
  // elements the third call finds none and returns false before any field is changed, which ends
  // that loop.
  const int lu = bFirst ? TRELM_FindFirstChild(hParent, "lu") : TRELM_FindNextChild(m_hLastLu, "lu");
  if (!lu)
    return false;
  m_hLastLu = lu;
  m_nVersion = TRELM_GetInt(lu, "version");
  m_strPosition = TRELM_GetString(lu, "position");
  m_strAuflager = TRELM_GetString(lu, "auflager");
  m_strProgModul = TRELM_GetString(lu, "progModul");
  m_iEinwModus = TRELM_GetInt(lu, "einwModus");
  m_iEinwKatModus = TRELM_GetInt(lu, "einwKatModus");
  m_iRichtung = TRELM_GetInt(lu, "richtung");
  xa.ReadFromStore(lu, "xa");
  xl.ReadFromStore(lu, "xl");
  e = TRELM_GetDouble(lu, "e");
  Faktor = TRELM_GetDouble(lu, "Faktor");
  // written as !(x >= limit) so that a value that is not a number also falls back
  if (!(e >= 0.001))
    e = 1.0;
  // Only the magnitude counts here, so a factor of -1 is kept while 0 becomes 1; the spacing e
  // above must be positive.
  if (!(std::fabs(Faktor) >= 0.001))
    Faktor = 1.0;
  m_bEModByUser = TRELM_GetInt(lu, "eModByUser") != 0;
  m_iEinzelLast = TRELM_GetInt(lu, "einzelLast");
  m_iStreckenLast = TRELM_GetInt(lu, "streckenLast");
  m_bAktiv = TRELM_GetInt(lu, "aktiv") != 0;
  einwMod = TRELM_GetInt(lu, "einwMod");
  ReadMap(lu, "EinwSrc2DestMax", m_arrEinwSrc2DestMax);
  ReadMap(lu, "EinwSrc2DestMin", m_arrEinwSrc2DestMin);
  // Relies on m_hLastLu having been set above.
  ReadLoads();
  return true;
}

void CLUDataObj::ReadLoads()
{
  // Tested before the list is emptied, so the present loads survive when the element no longer
  // exists.
  if (!TRELM_DoesElementExist(m_hLastLu))
    return;
  m_load.RemoveAll();
  for (int c = TRELM_FindFirstChild(m_hLastLu, "load"); c; c = TRELM_FindNextChild(c, "load")) {
    CLoad load;
    load.Read(c);
    m_load.Add(load);
  }
}

void CLUDataObj::Write(int hParent)
{
  const int lu = TRELM_AddChildElement(hParent, "lu");
  if (!lu)
    return;
  TRELM_SetInt(lu, "version", m_nVersion);
  TRELM_SetString(lu, "position", m_strPosition);
  TRELM_SetString(lu, "auflager", m_strAuflager);
  TRELM_SetString(lu, "progModul", m_strProgModul);
  TRELM_SetInt(lu, "einwModus", m_iEinwModus);
  TRELM_SetInt(lu, "einwKatModus", m_iEinwKatModus);
  TRELM_SetInt(lu, "richtung", m_iRichtung);
  xa.WriteToStore(lu, "xa");
  xl.WriteToStore(lu, "xl");
  TRELM_SetDouble(lu, "e", e);
  TRELM_SetDouble(lu, "Faktor", Faktor);
  TRELM_SetInt(lu, "eModByUser", m_bEModByUser ? 1 : 0);
  TRELM_SetInt(lu, "einzelLast", m_iEinzelLast);
  TRELM_SetInt(lu, "streckenLast", m_iStreckenLast);
  TRELM_SetInt(lu, "aktiv", m_bAktiv ? 1 : 0);
  TRELM_SetInt(lu, "einwMod", einwMod);
  WriteMap(lu, "EinwSrc2DestMax", m_arrEinwSrc2DestMax);
  WriteMap(lu, "EinwSrc2DestMin", m_arrEinwSrc2DestMin);
  // An inactive take-over keeps its settings and maps in the document, but its loads are not
  // written.
  if (!m_bAktiv)
    return;
  // A take-over that was not calculated since it was read knows the destination only from the
  // document it is written into; without it every load would count as a line load.
  if (m_strProgModulDest.IsEmpty())
    m_strProgModulDest = GetModuleKind(TRELM_GetRootElement(TRELM_GetDocument(hParent)));
  const bool bLine = IsLineLoadTakeOver();
  for (int i = 0; i < m_load.GetSize(); ++i) {
    // A reference, so the kind and length set below also change the loads in memory, not just the
    // stored ones.
    CLoad& load = m_load[i];
    if (bLine) {
      load.ltype = 13;
    } else {
      load.ltype = 10;
      // Only line loads have a length: a load of kind 13 and length 2.5 is stored as kind 10 with
      // length 0 when the take-over is not a line load.
      load.length.SetValue(0.0);
    }
    load.Write(TRELM_AddChildElement(lu, "load"));
  }
}
