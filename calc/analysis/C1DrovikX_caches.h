// Result caches of the member-chain analysis C1DrovikX: the key and value records of its seven
// hash maps, their hash functions and key equality, and the store of internal-force lines.
#pragma once

#include <afx.h>
#include <afxtempl.h>

#include "ZustandsLinie.h"

#include <cstdint>

// Position-weighted sum of a text: 3·i for a "1" at position i, i for any other character.
inline uint32_t KombStrSumme(const CString& s)
{
  uint32_t t = 0;
  const int n = s.GetLength();
  for (int i = 0; i < n; ++i)
    t += s[i] == '1' ? 3u * static_cast<uint32_t>(i) : static_cast<uint32_t>(i);
  return t;
}

// Governing value of a component over combinations (CalcXZ).
struct CalcXZKey
{
  int iModus = 0, iKombArt = 0, iStab = 0, xKey = 0, iKomponente = 0, iSchalter1 = 0,
      iSchalter2 = 0, IndexDubi = 0;
  CString sArt;
  bool operator==(const CalcXZKey& o) const
  {
    return iModus == o.iModus && iKombArt == o.iKombArt && iStab == o.iStab && xKey == o.xKey &&
           iKomponente == o.iKomponente && iSchalter1 == o.iSchalter1 &&
           iSchalter2 == o.iSchalter2 && IndexDubi == o.IndexDubi && sArt == o.sArt;
  }
};
struct CalcXZData
{
  double dWert = 0.0, d2 = 0.0, d3 = 0.0, d4 = 0.0;
  int iKomb = 0;
  CString KombStr;
};

// Unit stresses of a member position for the stress-estimate search: normal stress from N, My,
// Mz, then shear stress from Qy, Qz, Mx.
struct CalcXGKey
{
  int iStab = 0, xKey = 0;
  bool operator==(const CalcXGKey& o) const { return iStab == o.iStab && xKey == o.xKey; }
};
struct CalcXGData
{
  double d[6] = {};
};

// The twelve components of a combination at a point (CalcXKomb).
struct CalcXKombKey
{
  int iKomb = 0;
  CString KombStr;
  int iStab = 0, xKey = 0, iSchalter1 = 0, iSchalter2 = 0;
  CString sArt;
  bool operator==(const CalcXKombKey& o) const
  {
    return iKomb == o.iKomb && KombStr == o.KombStr && iStab == o.iStab && xKey == o.xKey &&
           iSchalter1 == o.iSchalter1 && iSchalter2 == o.iSchalter2 && sArt == o.sArt;
  }
};
struct CalcXKombData
{
  double r[12] = {};
};

// Span type and span length at a chain position.
struct CalcFeldTypKey
{
  int iStabzug = 0, xKey = 0, iTyp = 0;
  bool operator==(const CalcFeldTypKey& o) const
  {
    return iStabzug == o.iStabzug && xKey == o.xKey && iTyp == o.iTyp;
  }
};
struct CalcFeldTypData
{
  int iFeldTyp = 0;
};
struct CalcFeldLKey
{
  int iStabzug = 0, xKey = 0, iTyp = 0;
  bool operator==(const CalcFeldLKey& o) const
  {
    return iStabzug == o.iStabzug && xKey == o.xKey && iTyp == o.iTyp;
  }
};
struct CalcFeldLData
{
  double dFeldL = 0.0;  // m
};

// Internal-force lines of a chain for one combination, set and pattern. The pattern is kept as
// the given text followed by "0"s, cut to 99 characters.
struct ZustandsLKey
{
  ZustandsLKey() = default;
  ZustandsLKey(int stabzug, int komb, const CString& kombStr, int satz)
    : iStabzug(stabzug), iKomb(komb), iSatz(satz)
  {
    KombStr = (kombStr + CString('0', 99)).Left(99);
  }
  int iStabzug = 0, iKomb = 0;
  CString KombStr;
  int iSatz = 0;
  bool operator==(const ZustandsLKey& o) const
  {
    return iStabzug == o.iStabzug && iKomb == o.iKomb && iSatz == o.iSatz &&
           KombStr == o.KombStr;
  }
};
// Lines 0..5 N, My, Mz, Mx, Qz, Qy (kN, kNm); 6..8 ux, uy, uz (mm); 9..13 Asu, Aso, aswz, aswy,
// AsT; 14..18 the utilisations AusnGx, AusnTau, AusnGv, AusnStabi, AusnF.
struct ZustandsLData
{
  static constexpr int ANZ = 19;
  ZustandsLinie L[ANZ];
};

// Load-case factors of an internal-force state already designed at a member position.
struct CalcKombKey
{
  int iStab = 0, xKey = 0, Art = 0, Anz = 0, KLED = 0, IndexDubi = 0;
  int f[80] = {};  // RoundInt(factor * 1000) per load-case number, 0 when not in the combination
  bool operator==(const CalcKombKey& o) const
  {
    if (iStab != o.iStab || xKey != o.xKey || Art != o.Art || Anz != o.Anz || KLED != o.KLED ||
        IndexDubi != o.IndexDubi)
      return false;
    for (int i = 0; i < 80; ++i)
      if (f[i] != o.f[i])
        return false;
    return true;
  }
};
struct CalcKombData
{
  CString Text;
};

// Hash functions: cheap integer combinations on unsigned 32 bits (wrapping).
template <>
inline UINT AFXAPI HashKey<const CalcXZKey&>(const CalcXZKey& k)
{
  auto u = [](int v) { return static_cast<uint32_t>(v); };
  return u(k.xKey) + u(k.iSchalter1) + 2u * u(k.iSchalter2) + 4u * u(k.IndexDubi) +
         10u * u(k.iKomponente) + 100u * u(k.iModus) + 1000u * u(k.iStab);
}
template <>
inline UINT AFXAPI HashKey<const CalcXGKey&>(const CalcXGKey& k)
{
  return 1000u * static_cast<uint32_t>(k.iStab) + static_cast<uint32_t>(k.xKey);
}
template <>
inline UINT AFXAPI HashKey<const CalcXKombKey&>(const CalcXKombKey& k)
{
  auto u = [](int v) { return static_cast<uint32_t>(v); };
  return KombStrSumme(k.KombStr) + u(k.xKey) + u(k.iSchalter1) + 2u * u(k.iSchalter2) +
         100u * u(k.iKomb) + 1000u * u(k.iStab) + (k.sArt.CompareNoCase("STAB") == 0 ? 10u : 11u);
}
template <>
inline UINT AFXAPI HashKey<const CalcFeldTypKey&>(const CalcFeldTypKey& k)
{
  auto u = [](int v) { return static_cast<uint32_t>(v); };
  return u(k.iStabzug) + u(k.xKey) + 10u * u(k.iTyp);
}
template <>
inline UINT AFXAPI HashKey<const CalcFeldLKey&>(const CalcFeldLKey& k)
{
  auto u = [](int v) { return static_cast<uint32_t>(v); };
  return u(k.iStabzug) + u(k.xKey) + 10u * u(k.iTyp);
}
template <>
inline UINT AFXAPI HashKey<const ZustandsLKey&>(const ZustandsLKey& k)
{
  auto u = [](int v) { return static_cast<uint32_t>(v); };
  return KombStrSumme(k.KombStr) + u(k.iSatz) + 10u * u(k.iStabzug) + 100u * u(k.iKomb);
}
template <>
inline UINT AFXAPI HashKey<const CalcKombKey&>(const CalcKombKey& k)
{
  auto u = [](int v) { return static_cast<uint32_t>(v); };
  uint32_t s = 0;
  for (int i = 0; i < k.Anz && i < 80; ++i)
    s += u(k.f[i]);
  return u(k.xKey) + u(k.IndexDubi) + 3u * u(k.Anz) + 10u * u(k.Art) +
         100u * (10u * u(k.iStab) + s);
}

using CalcXZMap = CMap<CalcXZKey, const CalcXZKey&, CalcXZData, const CalcXZData&>;
using CalcXGMap = CMap<CalcXGKey, const CalcXGKey&, CalcXGData, const CalcXGData&>;
using CalcXKombMap = CMap<CalcXKombKey, const CalcXKombKey&, CalcXKombData, const CalcXKombData&>;
using CalcFeldTypMap =
    CMap<CalcFeldTypKey, const CalcFeldTypKey&, CalcFeldTypData, const CalcFeldTypData&>;
using CalcFeldLMap = CMap<CalcFeldLKey, const CalcFeldLKey&, CalcFeldLData, const CalcFeldLData&>;
using ZustandsLMap = CMap<ZustandsLKey, const ZustandsLKey&, ZustandsLData, const ZustandsLData&>;
using CalcKombMap = CMap<CalcKombKey, const CalcKombKey&, CalcKombData, const CalcKombData&>;
