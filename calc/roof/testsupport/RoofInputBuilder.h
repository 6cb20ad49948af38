// RoofInputBuilder: writes a roof input in the document keys of the input readers into a fresh
// position document (standard, components with their supports, sections, material, loads).
#pragma once

#include <string>
#include <vector>

class RoofInputBuilder
{
public:
  // a new document in memory named path; dachtyp is the document's code (roof type - 1)
  RoofInputBuilder(const std::string& path, int dachtyp, int norm = 32, int berart = 1);
  ~RoofInputBuilder();
  RoofInputBuilder(const RoofInputBuilder&) = delete;
  RoofInputBuilder& operator=(const RoofInputBuilder&) = delete;

  int Doc() const { return m_doc; }
  int Input() const { return m_input; }
  int Steu() const { return m_steu; }
  int Norm();  // "steu"/"norm", created on first use
  int Syst() const { return m_syst; }
  int Last();  // "last", created on first use
  int Ausg();  // "ausg", created on first use

  // a component; returns its element
  int Bauteil(int art, double l, double h, double alpha, double lku = 0.0, double lko = 0.0,
              const char* desc = nullptr);
  void Flags(int bauteil, int firstgelenk, int kehlbalkenAussteifend, int aufhaengung);
  // a support of a component
  int Lager(int bauteil, int art, double x, int vertikal, int horizontal, const char* desc = "",
            double feder_cv = 0.0, double feder_ch = 0.0);
  // the two rafters of a rafter roof, each of run l at alpha degrees: feet "A" and "B" held
  // vertically and, "B" only with bHorizontalB, horizontally; the ridge support given free
  void Sparrenpaar(double l, double alpha, bool bHorizontalB = true);
  // the tie (modulus N/mm², area cm²)
  void Zugband(double E, double A);
  // sections in cm of the rafters, collar beams and their material (softwood C24)
  void Querschnitte(double b = 8.0, double d = 20.0, double e = 0.8);
  // the load-combination data as a new position stores them: partial factors 1.35/1.0 and
  // 1.5/0, and the German category list of DIN 1055-100 (table A.2) with its ψ0, ψ1, ψ2
  void Kombinationsbeiwerte();
  void SetInt(int element, const char* key, int v);
  void SetDouble(int element, const char* key, double v);

private:
  int Add(int parent, const char* name);
  int m_doc = 0, m_info = 0, m_input = 0, m_steu = 0, m_norm = 0, m_syst = 0, m_last = 0,
      m_ausg = 0;
};
