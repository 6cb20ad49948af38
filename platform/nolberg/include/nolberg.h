// Nolberg: the profile-data library: the table values of a catalogue profile (section values,
// dimensions and plastic resistances), computed for a request document of the document store.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

// The request: the element "input\profile\nolberg" below the document's root holds a profile
// record ("profName", "DBPath", "folder", the gross values "A" ... "Bww", "Ptyp", "hs", "ts",
// "bo", "to", "bu", "tu" in cm, and "blech" children with "r0" to "r3"); an optional "fy" gives
// the yield strength in N/mm² for the plastic values (235, S235, when it is absent).
// The answer: the element "result" below the root (replacing one there) with the doubles
// "A" (cm²), "Iy", "Iz", "It" (cm⁴), "Wy", "Wz" (elastic moduli, cm³), "h", "bo", "bu", "to",
// "tu", "s" (mm), "Mply", "Mplz" (kNm), "Npl", "Qply", "Qplz" (kN), "fy", and the text
// "source": "catalogue" when the profile was computed from its catalogue, "dimensions" when
// from the record's dimensions (rolled I-sections), "record" when only the record's values were
// at hand (then the plastic values are 0).
// Returns 1 when "result" was written, 0 when the request holds no profile record.
int Nolberg(int document, int reserved);
typedef int (*NolbergProc)(int document, int reserved);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif
