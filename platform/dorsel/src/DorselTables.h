// The standards the generator knows: load groups, load categories with their combination
// factors, and the partial factors by action kind and verification.
#pragma once

#include <string>
#include <vector>

namespace dorsel {

struct Category
{
  const char* name;
  double psi0, psi1, psi2;
};

struct Group
{
  const char* name;
  int type;
  std::vector<Category> categories;
};

struct GammaRow
{
  int kind;
  int verification;
  double favourable, unfavourable;
};

struct Standard
{
  const char* name;
  std::vector<Group> groups;
  std::vector<GammaRow> gammas;
};

// The standards, looked up by name; null for an unknown one.
const Standard* FindStandard(const std::string& name);

// Combination factors with the altitude rules of a standard applied (SIA 260:2003 snow).
Category AdjustedCategory(const Standard& standard, const Category& category, double altitude);

}  // namespace dorsel
