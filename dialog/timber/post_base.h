// The post program's steel post base: its direction flags and its choice in the catalogue of
// formed parts, one rule for the calculation, the position document and the report.
#pragma once

#include <afx.h>

#include <trelm.h>

class CBauteil;
class CConnectionContext;
class CFormedPart;

// The direction flags F1, F2, H1, H2, M1, M2 of the post base: module "H1" all but the moments
// of a hinged post ("gele" 1), module "H2" as its input gives them.
void PostBaseDirections(TRELM_HANDLE hInput, bool flags[6]);
// Sets the catalogue up for the post: design code and annex, the directions and the post.
void PreparePostBaseCatalogue(CFormedPart& part, int nNorm, int nNAD, const bool flags[6], const CBauteil& post);
// The post base by the indices "SFArt", "SFReihe", "SFTyp" in the prepared catalogue's lists of
// kinds, series and types; empty texts outside the lists.
void PostBaseChoice(CFormedPart& part, TRELM_HANDLE hInput, CString& strSort, CString& strSeries, CString& strType);
// The post program's post (member 0: "bx_col", "by_col", "Mat_col") or sill (member 1: "b_cill",
// "h_cill", "Mat_cill") as a member of the context, with its material set up.
void SetupPostProgramMember(CConnectionContext& context, TRELM_HANDLE hInput, int nMember);
