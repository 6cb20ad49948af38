/*
 * Turns the post program's input into direction flags, a catalogue choice and context members.
 * PreparePostBaseCatalogue has to run before PostBaseChoice, because the choice consists of
 * indices into the lists of the prepared catalogue.
 */
#include "post_base.h"

#include "CBauteil.h"
#include "CConnectionContext.h"
#include "CFormedPart.h"

#include <afxcoll.h>

#include <algorithm>

void PostBaseDirections(TRELM_HANDLE hInput, bool flags[6])
{
  if (CString(TRELM_GetString(hInput, "modulename")) == "H1")
  {
    // One condition governs both moments: "gele" 1 clears M1 and M2 together, while the four
    // forces stay set.
    const bool bMoments = TRELM_GetInt(hInput, "gele") != 1;
    const bool v[6] = {true, true, true, true, bMoments, bMoments};
    std::copy(v, v + 6, flags);
    return;
  }
  int k = 0;
  // The key order fixes the flag order that PreparePostBaseCatalogue passes on; a nonzero value
  // sets the flag.
  for (LPCTSTR key : {"F1", "F2", "H1", "H2", "M1", "M2"})
    flags[k++] = TRELM_GetInt(hInput, key) != 0;
}

void PreparePostBaseCatalogue(CFormedPart& part, int nNorm, int nNAD, const bool flags[6], const CBauteil& post)
{
  part.SetDesignCode(nNorm, nNAD);
  part.SetRequiredForces(flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], false);
  part.SetMember(true, post);
}

void PostBaseChoice(CFormedPart& part, TRELM_HANDLE hInput, CString& strSort, CString& strSeries, CString& strType)
{
  // An index outside the list gives an empty text, which then goes into the next query as it is.
  const auto pick = [](const CStringArray& list, int n) { return n >= 0 && n < list.GetSize() ? list[n] : CString(); };
  CStringArray sorts, series, types;
  part.ListSorts(3, sorts);
  strSort = pick(sorts, TRELM_GetInt(hInput, "SFArt"));
  // Each list depends on the text picked before it, so the three steps cannot change places.
  part.ListSuitableSeries(strSort, series, true);
  strSeries = pick(series, TRELM_GetInt(hInput, "SFReihe"));
  part.ListTypesMatching(strSort, strSeries, types, true);
  strType = pick(types, TRELM_GetInt(hInput, "SFTyp"));
}

void SetupPostProgramMember(CConnectionContext& context, TRELM_HANDLE hInput, int nMember)
{
  // Any number other than 0 selects the sill.
  const bool bPost = nMember == 0;
  CBauteil& m = context.m_Members[bPost ? 0 : 1];
  m.b.SetValue(TRELM_GetDouble(hInput, bPost ? "bx_col" : "b_cill"));
  m.h.SetValue(TRELM_GetDouble(hInput, bPost ? "by_col" : "h_cill"));
  m.Mat = TRELM_GetString(hInput, bPost ? "Mat_col" : "Mat_cill");
  m.Kat = m.UKat = 0;
  // Comes last, once the member's material name and categories are in place.
  context.SetupMemberMaterial(bPost ? 0 : 1, 0);
}
