// Developer listing of the member-chain analysis and of its records (Latin-1 text).
#include "C1DrovikX.h"

#include "ZustandsLinie.h"

#include <string>

namespace
{
// the glued-laminated values of SAusnutzung::BSH
constexpr int kVerH = 1, kAngRand = 3, kFirstGl = 4, kFirstGt = 5;

// The label must carry its own padding, since it is printed unformatted in front of " [m]:". The
// displacements get six decimals, so -0.012345 m stays readable, while Ausn gets two.
void DumpVerformung(std::FILE* f, const char* label, const SVerformung& v)
{
  std::fprintf(f, "%s [m]:  dx =%10.6lf  dy =%10.6lf  dz=%10.6lf  Ausn=%5.2lf \n", label, v.dx,
               v.dy, v.dz, v.Ausn);
}
}  // namespace

// Writes one line and leaves the stream open for the caller. KombStr fills exactly 20 columns:
// "110" is padded with 17 blanks on the left, and a pattern of 25 characters is cut to its first
// 20.
void SZustand::Dump(std::FILE* f, CString label) const
{
  if (!f)
    return;
  std::fprintf(f,
               "%s:  N =%10.2lf  Qy =%10.2lf  Qz=%10.2lf  Mx =%10.2lf  My=%10.2lf  Mz=%10.2lf  "
               "KombNr=%3d   KombStr=%20s   bBrand=%d \n",
               label.GetString(), N, Qy, Qz, Mx, My, Mz, KombNr, KombStr.Left(20).GetString(),
               bBrand ? 1 : 0);
}

// Writes one line, plus a second one as soon as one of the four BSH values exceeds 0.0001. That
// second line shows all four, so a negative value can appear beside a positive one. Name is padded
// to 20 columns but not cut, so a longer one shifts the rest of the line.
void SAusnutzung::Dump(std::FILE* f, CString label) const
{
  if (!f)
    return;
  std::fprintf(f,
               "%s: kMod=%4.2lf  Gx  =%7.2lf  Tau =%7.2lf   Gv  =%7.2lf   Ausn =%5.2lf  "
               "AusnGx=%5.2lf  AusnTau=%5.2lf  AusnGv=%5.2lf  AusnStabi=%5.2f  AusnF=%5.2f  "
               "infolgeA=%d  QuerNr=%2d  Name=%20s,  My=%8.2lf  Mz=%8.2lf  N=%8.2lf  Qz=%8.2lf  "
               "Qy=%8.2lf \n",
               label.GetString(), kMod, Gx, Tau, Gv, Ausn, AusnGx, AusnTau, AusnGv, AusnStabi,
               AusnF, infolgeA, QuerNr, Name.GetString(), Zustand.My, Zustand.Mz, Zustand.N,
               Zustand.Qz, Zustand.Qy);
  // signed comparison: negative values are no glued-laminated result
  if (BSH[kVerH] > 0.0001 || BSH[kAngRand] > 0.0001 || BSH[kFirstGl] > 0.0001 ||
      BSH[kFirstGt] > 0.0001)
    std::fprintf(f, "BSH_Ausn: VerH=%5.3lf, AngRand=%5.3lf, First_Gl=%5.3lf, First_Gt=%5.3lf \n",
                 BSH[kVerH], BSH[kAngRand], BSH[kFirstGl], BSH[kFirstGt]);
}

void SOrtErgebnis::Dump(std::FILE* f) const
{
  if (!f)
    return;
  std::fprintf(f, "%s \n", std::string(83, '-').c_str());
  // Only the first three entries of zulfy and zulfz are listed. Iy and Iz are rounded to whole
  // numbers: 6667.4 prints as 6667.
  std::fprintf(f,
               "Stabzug=%d  xgl. =%10.5f  Feldy =%d   Feldz =%d  sky =%8.2f  skz=%8.2f  "
               "zul.fy0=%8.6f  zul.fz0=%8.6f  zul.fy1=%8.6f  zul.fz1=%8.6f zul.fy2=%8.6f  "
               "zul.fz2=%8.6f  Iy=%10.0lf  Iz=%10.0lf \n",
               Stabzug, xgl, Feldy, Feldz, sky, skz, zulfy[0], zulfz[0], zulfy[1], zulfz[1],
               zulfy[2], zulfz[2], Iy, Iz);
  std::fprintf(f,
               "CalcSpann =%d  CalcSpannP =%d  CalcKnick =%d   CalcKipp =%d  CalcVerform =%d  "
               "CalcBT =%d  CalcNetto =%d \n",
               CalcSpann, CalcSpannP, CalcKnick, CalcKipp, CalcVerform, CalcBT, CalcNetto);
  ZustandT.Dump(f, "ZustandT   ");
  ZustandA.Dump(f, "ZustandA   ");
  ZustandE.Dump(f, "ZustandE   ");
  ZustandEMax.Dump(f, "ZustandEMax");
  ZustandEMin.Dump(f, "ZustandEMin");
  // The internal forces on this line come from three different states: My, Mz and N from ZustandB,
  // Qz from ZustandQz and Qy from ZustandQy.
  std::fprintf(f,
               "%s: Aso =%8.2lf  Asu =%8.2lf   Asl =%8.2lf    Asr  =%8.2lf   aswz =%8.2lf  "
               "aswy=%8.2lf  AsT=%8.2lf  My=%8.2lf  Mz=%8.2lf  N=%8.2lf  Qz=%8.2lf  Qy=%8.2lf  \n",
               "Bewe ", Bewe.Aso, Bewe.Asu, Bewe.Asl, Bewe.Asr, Bewe.aswz, Bewe.aswy, Bewe.AsT,
               Bewe.ZustandB.My, Bewe.ZustandB.Mz, Bewe.ZustandB.N, Bewe.ZustandQz.Qz,
               Bewe.ZustandQy.Qy);
  Span1.Dump(f, "Span1");
  Span2.Dump(f, "Span2");
  Span3.Dump(f, "Span3");
  DumpVerformung(f, "VerformungMax", VerformungMax);
  DumpVerformung(f, "VerformungMin", VerformungMin);
  // The entries share one label, so only their order in the listing tells which index a line
  // belongs to.
  for (const SVerformung& v : Verformung)
    DumpVerformung(f, "Verformung i ", v);
}

// Returns 0 without a stream and 1 after the full listing. An exception from a called method
// passes through, and what was written before it stays in the stream.
int C1DrovikX::Dump(std::FILE* f, CString title)
{
  if (!f)
    return 0;
  std::fputs("\n", f);
  if (!title.IsEmpty())
    std::fprintf(f, "%s \n", title.GetString());

  for (int c = 1; c <= m_nMaxStabzug; ++c) {
    std::fprintf(f, "Stabzug %d \n", c);
    // Throws for a chain number out of range, by which time the heading is already written.
    const int n = GetAnzOrt(c);
    // the listing walks the chain itself; a walk of the caller goes on where it stood
    const int iWalk = m_iOrtWalk[c];
    const bool bWalk = m_bOrtWalk[c];
    SOrt ort;
    for (int k = 0; k < n; ++k) {
      if (GetOrt(c, k == 0 ? "Begin" : "Next", ort) <= 0)
        break;
      ort.Ergebnis.Dump(f);
    }
    // With locations at 1.0, 4.5 and 8.0, a caller who had last read 4.5 still gets 8.0 from the
    // following "Next".
    m_iOrtWalk[c] = iWalk;
    m_bOrtWalk[c] = bWalk;
    std::fputs("\n", f);
  }

  for (int c = 1; c <= m_nMaxStabzug; ++c)
    for (int q = 1; q <= m_nMaxQuer[c]; ++q)
      QuerAt(c, q).Dump(f);

  const char* rule = "------------------------------\n";
  std::fprintf(f, "\n%s", rule);
  // The literal is split because "e" is a hex digit and would otherwise be read as part of the
  // \xDF escape.
  std::fputs("Schnittgr\xF6\xDF" "en einwirkungsweise\n", f);  // Latin-1 ö and ß
  std::fputs(rule, f);
  for (int a = 1; a <= m_Komb.mEinwAnz; ++a) {
    ZustandsLinie lQz, lMy, lMz;
    double X = 0.0;
    for (int m = 1; m <= m_nMaxStab; ++m) {
      // The index bound is tested before Stab[m] is read. An unused member counts with length 0:
      // its six points fall on one position and X does not advance.
      const double L = m < DROVIKX_MAXSTAB && Stab[m].use ? Stab[m].L : 0.0;
      for (int j = 0; j <= 5; ++j) {
        const double xl = j * L / 5.0;
        double r[12] = {};
        CalcXEinw(a, "extrem", "stab", m, xl, 1, 1, r);
        // Positions run along the members laid end to end in number order, whatever their chain.
        // The end of one member and the start of the next give two points at the same position, so
        // a jump in the force stays visible.
        lQz.AddPunkt(X + xl, r[8], false, 0.001);
        lMy.AddPunkt(X + xl, r[10], false, 0.001);
        lMz.AddPunkt(X + xl, r[11], false, 0.001);
      }
      X += L;
    }
    char label[32];
    std::snprintf(label, sizeof label, "Einw. %d: Qz", a);
    lQz.Dump(f, label);
    std::snprintf(label, sizeof label, "Einw. %d: My", a);
    lMy.Dump(f, label);
    std::snprintf(label, sizeof label, "Einw. %d: Mz", a);
    lMz.Dump(f, label);
  }
  return 1;
}
