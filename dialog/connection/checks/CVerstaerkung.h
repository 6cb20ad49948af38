// CVerstaerkung: the reinforcement of a member end or the notch of a supported beam: the notch
// geometry, the reinforcing boards and the reinforcing fasteners as a fastener group of its own.
#pragma once

#include "CDouble.h"

#include <trelm.h>

#include <array>
#include <memory>
#include <utility>

class CVerbind;

class CVerstaerkung
{
public:
  CVerstaerkung();
  ~CVerstaerkung();
  CVerstaerkung(const CVerstaerkung&) = delete;
  CVerstaerkung& operator=(const CVerstaerkung&) = delete;

  // document form: the element pszName below the parent (the connection's input element). The
  // version is the document's and not used; with bFormulas the six values keep their formulas.
  void ReadFromDocument(TRELM_HANDLE hParent, double dVersion, LPCTSTR pszName, BOOL bFormulas);
  // Finds or adds the element and writes the six values, the three ints, "version" 1 and the
  // fastener group (its child "Gruppe") into it.
  void WriteToDocument(TRELM_HANDLE hParent, LPCTSTR pszName);

  // lengths cm, alpha degrees (90 a square cut)
  CDouble c, le, he, tb, lb, alpha;
  std::unique_ptr<CVerbind> m_pGroup;   // the reinforcing fasteners (inside reinforcement)
  int brac;   // 0 unreinforced
  int out;    // with brac: non-zero glued-on boards outside, 0 the fasteners of the group inside
  int Mat;    // the boards' material in the list of support materials

private:
  // the six values with their document keys
  std::array<std::pair<CDouble*, LPCTSTR>, 6> Values();
};
