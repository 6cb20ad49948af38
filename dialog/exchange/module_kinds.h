// Module kinds of positions: the lower-case program and module name of a position document,
// the tests the load take-over makes on them, and the check of a position name read from a
// document.
#pragma once

#include <afx.h>

#include <initializer_list>

// Kind beginnings and kinds the take-over rules name.
inline constexpr const char* kKindRoof = "doza";       // this system's roof program ("DOZA")
inline constexpr const char* kKindRoofOlder = "dach";  // the older roof program's code
inline constexpr const char* kKindBeam = "stab";
inline constexpr const char* kKindPost = "pemlor";
inline constexpr const char* kKindWall = "wand";
inline constexpr const char* kKindPlate = "platte";
inline constexpr const char* kKindCraneRunway = "kranbahn";
inline constexpr const char* kKindCraneRunwayDin = "kranbahndin";
inline constexpr const char* kKindCraneRunwayEc = "kranbahnec";

// The family of a kind by its beginning, for the rules that depend on the pair of source and
// destination.
enum class KindFamily
{
  None,
  Roof,
  Beam,
  Post,
  Wall
};

// The module kind of a position document: "progname" and "modulename" of the root, each with
// trailing blanks removed, in lower case, joined without separator. Empty for no root.
CString GetModuleKind(int hRoot);

bool KindBeginsWith(const CString& kind, LPCTSTR pszBeginning);
bool KindBeginsWithAny(const CString& kind, std::initializer_list<LPCTSTR> beginnings);
bool KindEqualsAny(const CString& kind, std::initializer_list<LPCTSTR> kinds);
bool KindContains(const CString& kind, LPCTSTR pszText);

// A roof kind begins with "doza" or with "dach".
bool IsRoofKind(const CString& kind);
KindFamily GetKindFamily(const CString& kind);
// Kinds beginning with "stabh4" ... "stabh7", or up to "stabh8" with the flag.
bool IsTimberBeamVariant(const CString& kind, bool bUpTo8);

// Source class: 1 member kinds whose exports carry reaction folders, 2 plate, 3 crane runway,
// 0 every other kind.
int GetSourceClassOfKind(const CString& kind);
// Sources whose actions are counted within the load groups of the combination generator.
bool IsGroupedKind(const CString& kind);

// A position name names a file of the project folder itself: false for a name with '/', '\\'
// or "..", which would reach outside it.
bool IsPlainPositionName(const CString& name);
