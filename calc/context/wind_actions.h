// The wind actions of the roof: their numbers, wind directions, zone kinds and the cases of the
// pressure coefficients they take for the zones F, G, H and for the zones I, J.
#pragma once

// One wind action. The duo-pitch roof under wind perpendicular to its ridge has four cases per
// zone kind: the larger and the smaller coefficients of F, G and H, each with the larger and
// the smaller ones of I and J (EN 1991-1-4, Table 7.4a and its note); actions 6 to 13 hold the
// cases that take the same side for both, 29 to 36 the mixed ones.
struct WindEinwDef
{
  int iEinw = 0;        // action number
  int iRichtg = 0;      // 1 wind from the left, 2 from the right, 3 on the gable
  int iZone = 0;        // 1 edge zone ("Randzone"), 2 middle zone ("Mittelzone")
  int iSogDruck = 0;    // coefficient case of F, G, H and of every other zone: 1 max, 2 min
  int iSogDruckIJ = 0;  // coefficient case of I and J
};

constexpr int kWindEinwAnz = 20;

// The wind actions in the order the roof generates them: 6 to 17, then 29 to 36.
const WindEinwDef* GetWindEinwirkungen();
// The wind action of that number, or nullptr.
const WindEinwDef* FindWindEinw(int iEinw);
inline bool IsWindEinw(int iEinw) { return FindWindEinw(iEinw) != nullptr; }
// True for the mixed cases 29 to 36, which only a roof with two rafters has.
bool IsWindEinwGemischt(int iEinw);
