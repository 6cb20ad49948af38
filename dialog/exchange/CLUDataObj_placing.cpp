// CLUDataObj: placing the reaction records on the destination: point or line loads, the
// directions in the destination's axes by the user's choice, the load kind and the spacing.
#include "CLUDataObj.h"

#include "module_kinds.h"

#include <sarnik.h>

#include <utility>

namespace {

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "LUDlg", pszText); }

using F = KindFamily;

// Sets of families, as bits, for the rows that stand for several beginnings.
constexpr unsigned Bit(F f) { return 1u << static_cast<unsigned>(f); }
// A row matches when its mask ANDed with the bit of the kind is not zero, so kPostOrWall lets one
// row serve posts and walls alike.
constexpr unsigned kRoof = Bit(F::Roof), kBeam = Bit(F::Beam), kPostOrWall = Bit(F::Post) | Bit(F::Wall);

// A direction code: 10, 11, 12 set direction 0, 1, 2; -10, -11 set 0, 1 and reverse the values;
// 0 leaves the direction as it is.
struct Codes
{
  int force = 0, moment = 0;
};

const char* const kSupportTexts[4] = {"Ax wirkt in x-Richtg der Stütze", "Ax wirkt in y-Richtg der Stütze",
                                      "Ax wirkt in negativer x-Richtg der Stütze",
                                      "Ax wirkt in negativer y-Richtg der Stütze"};
const char* const kBeamTexts[4] = {"Ax wirkt in x-Richtg des Trägers", "Ax wirkt in y-Richtg des Trägers",
                                   "Ax wirkt in negativer x-Richtg des Trägers",
                                   "Ax wirkt in negativer y-Richtg des Trägers"};

// One row per pair of source and destination beginnings: the direction texts of the choices,
// the codes for a record in z (d = 2), and the codes by choice for a record in x and in y.
struct DirectionRow
{
  unsigned source, destination;
  // nullptr marks a choice that is not offered. It may stand only after the offered ones, because
  // a text's place in the list is the number of the choice.
  const char* texts[4];
  Codes z;
  Codes x[4];
  Codes y[4];
};

// The pairs do not overlap, so the order of the rows has no effect. Example: beam on wall, choice
// 1, record in x takes x[1] = {11, 11}, which sets force and moment both to direction 1.
const DirectionRow kDirectionRows[] = {
    {kRoof, kPostOrWall,
     {"Ah wirkt in x-Richtg der Stütze", "Ah wirkt in y-Richtg der Stütze", "Ah wirkt in negativer x-Richtg der Stütze",
      "Ah wirkt in negativer y-Richtg der Stütze"},
     {12, 0}, {{10, 0}, {11, 0}, {-10, 0}, {11, 0}}, {}},
    {kRoof, kBeam,
     {"Ah wirkt in y-Richtg des Trägers", "Ah wirkt in negativer y-Richtg des Trägers", nullptr, nullptr},
     {12, 0}, {{11, 0}, {-11, 0}, {}, {}}, {}},
    {kBeam, kPostOrWall,
     {kSupportTexts[0], kSupportTexts[1], kSupportTexts[2], kSupportTexts[3]},
     {12, 12}, {{10, 10}, {11, 11}, {-10, -10}, {-11, -11}}, {{11, 11}, {10, 10}, {-11, -11}, {-10, -10}}},
    {kBeam, kBeam,
     {kBeamTexts[0], kBeamTexts[1], kBeamTexts[2], kBeamTexts[3]},
     {12, 12}, {{10, 10}, {-11, -11}, {-10, -10}, {11, 11}}, {{11, 11}, {10, 10}, {-11, -11}, {-10, -10}}},
    {kBeam, kRoof,
     {"Ay wirkt in hor. Richtg des Dachs", "Ay wirkt in negativer hor. Richtg des Dachs", nullptr, nullptr},
     {12, 0}, {}, {{11, 0}, {-11, 0}, {}, {}}},
    {kPostOrWall, kBeam,
     {kBeamTexts[0], kBeamTexts[1], kBeamTexts[2], kBeamTexts[3]},
     {12, 12}, {{10, 11}, {-11, 10}, {-10, -11}, {11, -10}}, {{11, 10}, {10, -11}, {-11, -10}, {-10, 11}}},
    {kPostOrWall, kRoof,
     {"Ax wirkt in hor. Richtg des Dachs", "Ay wirkt in hor. Richtg des Dachs",
      "Ax wirkt in negativer hor. Richtg des Dachs", "Ay wirkt in negativer hor. Richtg des Dachs"},
     {10, 0}, {{11, 0}, {11, 0}, {-11, 0}, {-11, 0}}, {{11, 0}, {11, 0}, {-11, 0}, {-11, 0}}},
    {kPostOrWall, kPostOrWall,
     {kSupportTexts[0], kSupportTexts[1], kSupportTexts[2], kSupportTexts[3]},
     {12, 12}, {{10, 11}, {11, 10}, {-10, -11}, {-11, -10}}, {{11, 10}, {-10, 11}, {-11, -10}, {-10, -11}}},
};

// Returns nullptr for a pair without a row, such as roof on roof; MapDirection then leaves the
// record alone and offers no texts.
const DirectionRow* FindDirectionRow(const CString& source, const CString& destination)
{
  const unsigned s = Bit(GetKindFamily(source)), d = Bit(GetKindFamily(destination));
  for (const DirectionRow& row : kDirectionRows)
    if ((row.source & s) && (row.destination & d))
      return &row;
  return nullptr;
}

// Changes the sign of the five values (max, min, permanent, max and min without it) and keeps
// the maximum above the minimum.
void Reverse(CLUDataObj::LastDef& rec, bool bMoments)
{
  auto value = [&rec, bMoments](int i) -> CDouble& { return bMoments ? rec.Moment(i) : rec.Force(i); };
  for (int i = 0; i < 5; ++i)
    value(i).SetValue(-value(i).GetValue());
  // Negation makes the larger value the smaller one: 5 and 2 become -5 and -2 and are exchanged to
  // -2 and -5. The permanent value at index 2 has no partner and only changes its sign.
  for (const auto& [mx, mn] : {std::pair{0, 1}, std::pair{3, 4}})
    if (value(mx).GetValue() < value(mn).GetValue()) {
      const double t = value(mx).GetValue();
      value(mx).SetValue(value(mn).GetValue());
      value(mn).SetValue(t);
    }
}

}  // namespace

// Tells from the pair of kinds and the user's options whether the loads have a length. CalcSteps
// sets xl to zero when the answer is false.
bool CLUDataObj::IsLineLoadTakeOver() const
{
  const F src = GetKindFamily(m_strProgModul), dst = GetKindFamily(m_strProgModulDest);
  if (m_strProgModulDest.IsEmpty())
    return true;
  if (src == F::Roof && (dst == F::Beam || dst == F::Wall))
    return !m_iEinzelLast;
  if (src == F::Beam && dst == F::Beam)
    return m_iStreckenLast != 0;
  if (src == F::Wall && dst == F::Roof)
    return true;
  // Choices 0 and 2 lay Ax along the beam, forwards or backwards. SetLoadType tests the same two
  // to select kind 13, so both places must change together.
  if (src == F::Wall && dst == F::Beam)
    return m_iRichtung == 0 || m_iRichtung == 2;
  return false;
}

// Refills m_arrRichtungTexts on each call, then turns the record. A second call on the same record
// would start from the turned direction and turn it again.
bool CLUDataObj::MapDirection(LastDef& rec)
{
  m_arrRichtungTexts.RemoveAll();
  const DirectionRow* row = FindDirectionRow(m_strProgModul, m_strProgModulDest);
  if (!row)
    return true;
  for (const char* text : row->texts)
    if (text)
      m_arrRichtungTexts.Add(Tr(text));
  const int d = rec.iRichtg, r = m_iRichtung;
  Codes codes;
  // Records in z ignore the choice. For x and y a choice outside 0 to 3 leaves both codes at 0 and
  // so the record unchanged.
  if (d == 2)
    codes = row->z;
  else if ((d == 0 || d == 1) && r >= 0 && r <= 3)
    codes = d == 0 ? row->x[r] : row->y[r];
  if (codes.force >= 10 && codes.force <= 12) {
    rec.iRichtg = codes.force - 10;
  } else if (codes.force == -10 || codes.force == -11) {
    rec.iRichtg = -codes.force - 10;
    Reverse(rec, false);
  }
  if (codes.moment >= 10 && codes.moment <= 12) {
    rec.iRichtgM = codes.moment - 10;
  } else if (codes.moment == -10 || codes.moment == -11) {
    rec.iRichtgM = -codes.moment - 10;
    // Compares with the direction the force has just been given, so the force step must run first.
    // Codes -11/-11 end in 1 and 1 and reverse the moments; -10/-11 end in 0 and 1 and keep them.
    if (rec.iRichtg == rec.iRichtgM)
      Reverse(rec, true);
  }
  return true;
}

// Sets iLastTyp to 13 for line loads and 10 otherwise, and scales the forces by the spacing where
// the pair needs it. The scaling changes the record, so this may run only once per record.
bool CLUDataObj::SetLoadType(LastDef& rec) const
{
  const F src = GetKindFamily(m_strProgModul), dst = GetKindFamily(m_strProgModulDest);
  const bool bToBeamOrWall = dst == F::Beam || dst == F::Wall;
  const bool bPostOrWallSrc = src == F::Post || src == F::Wall;
  // A spacing of 0.5 gives the factor 2. Up to 0.0001 the factor is 0, which avoids the division;
  // ScaleForces ignores a factor that small.
  const double inverse = e > 0.0001 ? 1.0 / e : 0.0;
  int kind = (src == F::Roof && bToBeamOrWall && !m_iEinzelLast) ? 13 : 10;
  if (src == F::Roof && bToBeamOrWall && m_iEinzelLast) {
    rec.ScaleForces(e);
    kind = 10;
  } else if (src == F::Roof && dst == F::Post) {
    rec.ScaleForces(e);
    kind = 10;
  } else if ((src == F::Beam && (dst == F::Post || dst == F::Wall || dst == F::Roof)) ||
             (src == F::Post && dst == F::Beam)) {
    kind = 10;
  } else if (src == F::Wall && dst == F::Beam) {
    kind = (m_iRichtung == 0 || m_iRichtung == 2) ? 13 : 10;
  } else if (src == F::Post && dst == F::Roof) {
    kind = 10;
  } else if (src == F::Wall && dst == F::Roof) {
    kind = 13;
  } else if (bPostOrWallSrc && (dst == F::Post || dst == F::Wall)) {
    kind = 10;
  } else if (IsTimberBeamVariant(m_strProgModul, false) && dst == F::Beam) {
    // This branch stands before the general beam-to-beam one, so for timber sources m_iEinzelLast
    // decides here and not m_iStreckenLast.
    if (m_iEinzelLast) {
      rec.ScaleForces(e);
      kind = 10;
    } else {
      kind = 13;
    }
  } else if (src == F::Beam && dst == F::Beam) {
    if (m_iStreckenLast) {
      rec.ScaleForces(inverse);
      kind = 13;
    } else {
      kind = 10;
    }
  }
  rec.iLastTyp = kind;
  return true;
}

// Needs the kinds, the options and e to be set already. CalcSteps goes through the same steps in
// its own loop, so keep the two alike.
bool CLUDataObj::ApplyTakeOverSettings(LastDef* pRec)
{
  if (!pRec)
    return false;
  pRec->xa = xa;
  pRec->xl = xl;
  MapDirection(*pRec);
  SetLoadType(*pRec);
  return true;
}

void CLUDataObj::GetDirectionChoices(CStringArray& arrTexts)
{
  arrTexts.RemoveAll();
  LastDef rec;
  // A blank record is enough, since the texts depend on the pair of kinds alone; the record itself
  // is thrown away.
  MapDirection(rec);
  arrTexts.Copy(m_arrRichtungTexts);
}
