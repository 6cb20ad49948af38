// DachInputFaults: what is wrong with a roof document's input as it was read, before the model
// writes it anew: an element that must stand once and stands more often, a key the loads or the
// geometry need that its element lacks, and a value read as a number that holds none ("2a").
#pragma once

#include <afx.h>

#include <vector>

struct DachInputFaults
{
  // The refusal of a document with an element repeated that must be single; empty when none.
  CString strRepeated;
  // One error text for each missing key and each value that is no number, the key named by its
  // path with slashes ("input/last/schneeZone").
  std::vector<CString> errors;
  // The members' geometry keys among them, as "<art>:<key>" ("1:alpha"): their range is not
  // checked as well.
  std::vector<CString> memberKeys;

  bool NamesMemberKey(int nArt, LPCTSTR pszKey) const;
};

// The repeated single elements of the document (root "info" and "input", the input's sections):
// empty when each stands at most once, else the refusal naming the first one and its count. The
// store reads only the first copy of each from a file and names them (the library registers
// them with the store as it is loaded).
CString DachRepeatedElement(int hDoc);

// The missing keys and the values that are no number, of the input read last from the document:
// its misreads are the store's (read tracking), the keys are looked up in the document. A key
// that documents older than nSince lack is not missing in those (their converter gives it).
DachInputFaults DachFindInputFaults(int hDoc, int nRoofType, double dVersion, bool bGermanSnowZones);

// "Sparren links", "Kehlbalken 1", "Holzbalkendecke 1" (purlin and rafter roofs), "Gratsparren":
// the member of that id on the roof type, as the geometry's messages name it.
CString DachMemberLabel(int nArt, int nRoofType);
// "Dachneigung α", "Spannweite l", …: the geometry value of the member's key.
CString DachGeometryName(int nArt, LPCTSTR pszKey);
// The members a roof type may hold, as bits (1 << id): 1 and 2 the rafters, 3 and 4 the collar
// beams or joist floors, 5 the hip, 6 the valley rafter; every bit for a type of no roof.
unsigned DachUsableMembers(int nRoofType);
