// Factor tables of the standards. The values are those of the standards' own tables:
// - DIN 1055-100:2001-03, table A.2 (psi) and table A.3 (partial factors);
// - DIN EN 1990:2010-12 with DIN EN 1990/NA:2010-12, tables NA.A.1.1 (psi) and NA.A.1.2(A) to
//   (C) (partial factors);
// - EN 1990:2002 + A1:2005, table A1.1 (recommended psi) and tables A1.2(A) to (C);
// - EN 1990 with NF EN 1990/NA (France): the recommended psi and partial factors;
// - SIA 260:2003, table 1 (partial factors) and table 2 (psi);
// - DIN 18800-1:1990-11, elements 710 and 711: one combination factor 0.9 for every variable
//   action accompanying another.
#include "DorselTables.h"

#include <cstring>

namespace dorsel {
namespace {

// The category list shared by DIN 1055-100 and the Eurocode with a national annex; the
// positions are stored in position documents, so they never move.
std::vector<Category> DinCategories(double windPsi1)
{
  return {
      {"Kategorie A - Wohn- und Aufenthaltsräume", 0.7, 0.5, 0.3},
      {"Kategorie B - Büros", 0.7, 0.5, 0.3},
      {"Kategorie E - Lagerräume", 1.0, 0.9, 0.8},
      {"Kategorie C - Versammlungsräume", 0.7, 0.7, 0.6},
      {"Kategorie F - Verkehrsflächen, Fahrzeuglast <= 30 kN", 0.7, 0.7, 0.6},
      {"Kategorie D - Verkaufsräume", 0.7, 0.7, 0.6},
      {"Windlasten", 0.6, windPsi1, 0.0},
      {"Schnee- und Eislasten, Orte bis NN +1000 m", 0.5, 0.2, 0.0},
      {"Schnee- und Eislasten, Orte über NN +1000 m", 0.7, 0.5, 0.2},
      {"Kategorie G - Verkehrsflächen, 30 kN < Fahrzeuglast <= 160 kN", 0.7, 0.5, 0.3},
      {"Kategorie H - Dächer", 0.0, 0.0, 0.0},
      {"Sonstige Einwirkungen", 0.8, 0.7, 0.5},
  };
}

// The Eurocode's own list (recommended values); positions 0 to 16.
std::vector<Category> EcCategories()
{
  return {
      {"Kategorie A - Spitzböden", 0.7, 0.5, 0.3},
      {"Kategorie A - Wohn- und Aufenthaltsräume", 0.7, 0.5, 0.3},
      {"Kategorie B - Büros mit Trennwandzuschlag", 0.7, 0.5, 0.3},
      {"Kategorie B - Büros", 0.7, 0.5, 0.3},
      {"Kategorie E - Lagerräume", 1.0, 0.9, 0.8},
      {"Kategorie C - Versammlungsräume", 0.7, 0.7, 0.6},
      {"Kategorie F - Verkehrsflächen, Fahrzeuglast <= 30 kN", 0.7, 0.7, 0.6},
      {"Kategorie D - Verkaufsräume", 0.7, 0.7, 0.6},
      {"Windlasten", 0.6, 0.2, 0.0},
      {"Schneelasten, Finnland, Island, Norwegen, Schweden", 0.7, 0.5, 0.2},
      {"Schneelasten, Orte über 1000 m ü. NN", 0.7, 0.5, 0.2},
      {"Schneelasten, Orte bis 1000 m ü. NN", 0.5, 0.2, 0.0},
      {"Kategorie G - Verkehrsflächen, 30 kN < Fahrzeuglast <= 160 kN", 0.7, 0.5, 0.3},
      {"Temperatureinwirkungen (nicht Brand)", 0.6, 0.5, 0.0},
      {"Baugrundsetzungen", 1.0, 1.0, 1.0},
      {"Kategorie H - Dächer", 0.0, 0.0, 0.0},
      {"Sonstige Einwirkungen", 0.8, 0.7, 0.5},
  };
}

std::vector<Category> SiaCategories()
{
  return {
      {"Kategorie A - Wohnflächen", 0.7, 0.5, 0.3},
      {"Kategorie B - Büroflächen", 0.7, 0.5, 0.3},
      {"Kategorie E - Lagerflächen", 1.0, 0.9, 0.8},
      {"Kategorie C - Versammlungsflächen", 0.7, 0.7, 0.6},
      {"Kategorie F - Verkehrsflächen, Fahrzeuge bis 3.5 t", 0.7, 0.7, 0.6},
      {"Kategorie D - Verkaufsflächen", 0.7, 0.7, 0.6},
      {"Wind", 0.6, 0.5, 0.0},
      {"Schnee", 0.6, 0.2, 0.0},  // altitude rule in AdjustedCategory
      {"Temperatur", 0.6, 0.5, 0.0},
      {"Kategorie G - Verkehrsflächen, Fahrzeuge 3.5 t bis 16 t", 0.7, 0.5, 0.3},
      {"Kategorie H - Dächer", 0.0, 0.0, 0.0},
      {"Sonstige Einwirkungen", 0.8, 0.7, 0.5},
  };
}

std::vector<Category> Din18800Categories()
{
  std::vector<Category> list = DinCategories(0.5);
  for (Category& c : list)
    c.psi0 = c.psi1 = c.psi2 = 0.9;
  return list;
}

std::vector<Group> Groups(const std::vector<Category>& variable)
{
  return {
      {"ständig", 0, {{"Eigengewicht", 1.0, 1.0, 1.0}}},
      {"veränderlich", 1, variable},
      {"veränderlich, alternativ", 2, variable},
      {"außergewöhnlich", 3, {{"Anprall", 1.0, 1.0, 1.0}, {"Brand", 1.0, 1.0, 1.0}}},
      {"ständig, Vorspannung", 4, {{"Vorspannung", 1.0, 1.0, 1.0}}},
  };
}

// Partial factors: STR/GEO (0, 9, 10, 11), accidental (1), EQU (6, 7, 8), fatigue (12).
std::vector<GammaRow> Gammas(double gSup, double gInf, double gSupT, double gSupA, double qT,
                             double equDst, double equStb, double equDstT, double equStbT,
                             double equStbA, double qEquT)
{
  return {
      {0, 0, gInf, gSup},     {1, 0, 0.0, 1.5},
      {0, 1, 1.0, 1.0},       {1, 1, 0.0, 1.0},   {3, 1, 1.0, 1.0},
      {0, 6, equStb, equDst}, {1, 6, 0.0, 1.5},
      {0, 7, equStbT, equDstT}, {1, 7, 0.0, qEquT},
      {0, 8, equStbA, 1.0},   {1, 8, 0.0, 1.0},
      {0, 9, gInf, gSup},     {1, 9, 0.0, 1.5},
      {0, 10, gInf, gSupT},   {1, 10, 0.0, qT},
      {0, 11, gInf, gSupA},   {1, 11, 0.0, 1.0},
      {0, 12, 1.0, 1.0},      {1, 12, 1.0, 1.0},  {3, 12, 1.0, 1.0},
  };
}

const std::vector<Standard>& Standards()
{
  static const std::vector<Standard> standards = {
      // DIN 1055-100 A.3: STR/GEO P 1.35/1.50, T 1.20/1.30, A 1.00/1.00; EQU 1.10/0.90, T 1.05/0.95, A 1.00/0.95.
      {"DIN 1055-100", Groups(DinCategories(0.5)),
       Gammas(1.35, 1.0, 1.20, 1.0, 1.30, 1.10, 0.90, 1.05, 0.95, 0.95, 1.30)},
      // DIN 18800-1, 710: gamma_F 1.35 (permanent, favourable 1.0) and 1.5 (variable).
      {"DIN 18800", Groups(Din18800Categories()),
       Gammas(1.35, 1.0, 1.35, 1.0, 1.50, 1.10, 0.90, 1.10, 0.90, 0.90, 1.50)},
      // SIA 260 table 1: gamma_G 1.35 / 0.80, gamma_Q 1.50; EQU 1.10 / 0.90.
      {"SIA 260:2003", Groups(SiaCategories()),
       Gammas(1.35, 0.8, 1.35, 1.0, 1.50, 1.10, 0.90, 1.10, 0.90, 0.90, 1.50)},
      // EN 1990 A1.2: the same factors in every persistent and transient situation.
      {"EC", Groups(EcCategories()),
       Gammas(1.35, 1.0, 1.35, 1.0, 1.50, 1.10, 0.90, 1.10, 0.90, 0.90, 1.50)},
      // DIN EN 1990/NA NA.A.1.2: STR T 1.20/1.30; EQU T 1.05/0.95 with Q 1.35, A 1.00/0.95.
      {"EC_NAD", Groups(DinCategories(0.2)),
       Gammas(1.35, 1.0, 1.20, 1.0, 1.30, 1.10, 0.90, 1.05, 0.95, 0.95, 1.35)},
      {"EC_NAF", Groups(DinCategories(0.2)),
       Gammas(1.35, 1.0, 1.35, 1.0, 1.50, 1.10, 0.90, 1.10, 0.90, 0.90, 1.50)},
  };
  return standards;
}

}  // namespace

const Standard* FindStandard(const std::string& name)
{
  for (const Standard& s : Standards())
    if (name == s.name)
      return &s;
  return nullptr;
}

Category AdjustedCategory(const Standard& standard, const Category& category, double altitude)
{
  Category c = category;
  // SIA 260 table 2: snow above 1000 m acts longer (psi1 0.5, psi2 0.2).
  if (std::strcmp(standard.name, "SIA 260:2003") == 0 && std::strcmp(c.name, "Schnee") == 0 &&
      altitude > 1000.0) {
    c.psi1 = 0.5;
    c.psi2 = 0.2;
  }
  return c;
}

}  // namespace dorsel
