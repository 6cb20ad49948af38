// C1KombX: C1Komb that can also take its load cases and combinations from lists given from
// outside (list mode), instead of generating the combinations itself.
#pragma once

#include "C1Komb.h"

#include <vector>

// One load case of a list: its action index (from 0) and its type 1 to 8.
struct SLoadCase
{
  int iIndex = 0;
  int iTyp = 0;
};

// One combination of a list: its type, the load-case indices (from 0) and their factors.
struct SLoadCombination
{
  int iReserved = 0;
  int iTyp = 0;
  int iAnz = 0;
  int iLf[C1KOMB_LF] = {};
  double dFaktor[C1KOMB_LF] = {};
};

class C1KombX : public C1Komb
{
public:
  // lists
  void AddLoadCase(int index, int type);
  // switches the list mode on; false for a count outside 0 to 79 or missing arrays
  bool AddLoadCombination(int type, int count, const int* indices, const double* factors);
  bool IsListenModus() const { return m_bListenModus; }

  // In list mode Calc builds nothing and GetLastfall gives the action number itself.
  int Calc(int iArtKomb, int reserved = 0) override;
  int GetLastfall(int iEinw, int b) override;
  // first action whose category is the type 1 to 8; -1 otherwise
  int MapEinwirkung(int type) const;
  // actions and combinations from the lists: 1, or -1 without list mode or for a list entry
  // that names a load case beyond the actions or an unknown combination type
  int BuildKombinationen();

  std::vector<SLoadCase> m_LoadCases;
  std::vector<SLoadCombination> m_LoadCombinations;

private:
  bool m_bListenModus = false;
};
