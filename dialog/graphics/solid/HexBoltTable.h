// HexBoltTable: the dimensions of the hexagon bolts that the 2D and the 3D bolt drawings share,
// by table index, in millimetres.
#pragma once

// Nominal diameter d, head height k, nut height m, width across flats s, washer diameter dw and
// washer thickness t, the last three for both table sets (set 0: one thick washer under the
// nut; set 1: a washer of t under the head and under the nut).
struct HexBoltRow
{
  double d, k, m[2], s[2], dw, t[2];
};

inline constexpr HexBoltRow kHexBolts[8] = {
    {12, 8, {12, 10}, {18, 22}, 24, {8, 3}},  {16, 10, {16, 13}, {24, 27}, 30, {8, 4}},
    {20, 13, {19, 16}, {30, 32}, 37, {8, 4}}, {22, 14, {20, 18}, {34, 36}, 39, {8, 4}},
    {24, 15, {22, 19}, {36, 36}, 44, {8, 4}}, {27, 17, {25, 22}, {41, 41}, 50, {8, 5}},
    {30, 19, {26, 24}, {46, 46}, 56, {8, 5}}, {36, 23, {31.5, 29}, {55, 55}, 60, {8, 6}},
};

// The table index of a bolt size: a nominal diameter or the index itself; -1 for anything else.
inline int HexBoltIndex(int size)
{
  const unsigned u = static_cast<unsigned>(size);
  if (u > 36)
    return -1;
  for (int i = 0; i < 8; ++i)
    if (u == static_cast<unsigned>(kHexBolts[i].d))
      return i;
  return u <= 7 ? static_cast<int>(u) : -1;
}
