/*
 * Keeps the loads of one member in six separate lists, one per load kind, and a table that counts
 * how many loads each load case has. Adding appends a record and raises the count of its case,
 * while removing deletes from the lists and then rebuilds the counts from scratch. Reading goes by
 * 1-based index and also reports whether the record is worth drawing. The counts are derived data,
 * so code that changes a list directly must bring them up to date as well.
 */
#include "C1LastTr.h"

#include <cmath>

namespace
{
// Values below this magnitude draw nothing.
const double kNull = 1e-6;

// The comparison is strict and ignores the sign: -5e-7 counts as zero, 1e-6 itself does not.
bool IsNull(double v)
{
  return std::fabs(v) < kNull;
}

// Checks a caller's 1-based index against a 0-based array: with three records 1 to 3 pass, while 0
// and 4 fail. The readers then access element i - 1.
template <class ARRAY>
bool InRange(const ARRAY& arr, int i)
{
  return i >= 1 && i <= arr.GetSize();
}

template <class REC>
void FillHead(REC& r, int Lf, int Feld)
{
  r.Lf = Lf;
  r.Feld = Feld;
  r.Info = 0;
}

// Runs from the back because RemoveAt moves the later elements down. Those have already been
// visited, so neighbouring matches are not skipped.
template <class ARRAY>
void RemoveByLf(ARRAY& arr, int Lf)
{
  for (INT_PTR k = arr.GetSize() - 1; k >= 0; --k)
    if (arr[k].Lf == Lf)
      arr.RemoveAt(k);
}

// Deletes the loads of one field and closes the gap in the numbering. Removing field 2 from loads
// on fields 1, 2, 3 and 4 leaves loads on 1, 2 and 3. Each record is visited once, so a load moved
// from 3 to 2 is not then deleted as belonging to field 2.
template <class ARRAY>
void RemoveByFeld(ARRAY& arr, int Feld)
{
  for (INT_PTR k = arr.GetSize() - 1; k >= 0; --k) {
    if (arr[k].Feld == Feld)
      arr.RemoveAt(k);
    else if (arr[k].Feld > Feld)
      arr[k].Feld -= 1;
  }
}
}  // namespace

int C1LastTr::AddNormalKraft(int Lf, int Feld, double a, double b, double N1, double N2,
                             const char* text)
{
  C1NormalKraft r;
  FillHead(r, Lf, Feld);
  r.a = a;
  r.b = b;
  r.N1 = N1;
  r.N2 = N2;
  r.Text = text;
  m_NormalKraft.Add(r);
  Count(Lf);
  return 1;
}

int C1LastTr::AddTrapezLast(int Lf, int Feld, double a, double b, double q1, double q2,
                            const char* text, int marke)
{
  C1TrapezLast r;
  FillHead(r, Lf, Feld);
  r.a = a;
  r.b = b;
  r.q1 = q1;
  r.q2 = q2;
  r.Text = text;
  r.Marke = marke;
  m_TrapezLast.Add(r);
  Count(Lf);
  return 1;
}

int C1LastTr::AddEinzelLast(int Lf, int Feld, double c, double P, const char* text, int marke)
{
  C1EinzelLast r;
  FillHead(r, Lf, Feld);
  r.c = c;
  r.P = P;
  r.Text = text;
  r.Marke = marke;
  m_EinzelLast.Add(r);
  Count(Lf);
  return 1;
}

int C1LastTr::AddMomentLast(int Lf, int Feld, double d, double M, const char* text)
{
  C1MomentLast r;
  FillHead(r, Lf, Feld);
  r.d = d;
  r.M = M;
  r.Text = text;
  m_MomentLast.Add(r);
  Count(Lf);
  return 1;
}

int C1LastTr::AddTempLast(int Lf, int Feld, double a, double b, double Ke, const char* text)
{
  C1TempLast r;
  FillHead(r, Lf, Feld);
  r.a = a;
  r.b = b;
  r.Ke = Ke;
  r.Text = text;
  m_TempLast.Add(r);
  Count(Lf);
  return 1;
}

int C1LastTr::AddStsLast(int Lf, int Feld, double wert, const char* text)
{
  C1StsLast r;
  FillHead(r, Lf, Feld);
  r.Wert = wert;
  r.Text = text;
  m_StsLast.Add(r);
  Count(Lf);
  return 1;
}

// The outputs are cleared before the index check, so a miss never leaves values of an earlier call
// behind. A return of 0 does not mean the end of the list: a record with negligible forces also
// gives 0, yet its fields are filled in. Loops should therefore run up to the list's count.
int C1LastTr::GetNormalKraft(int i, int& Lf, int& Feld, double& a, double& b, double& N1,
                             double& N2, CString& text, int& info) const
{
  Lf = Feld = info = 0;
  a = b = N1 = N2 = 0.0;
  text.Empty();
  if (!InRange(m_NormalKraft, i))
    return 0;
  const C1NormalKraft& r = m_NormalKraft[i - 1];
  Lf = r.Lf;
  Feld = r.Feld;
  info = r.Info;
  a = r.a;
  b = r.b;
  N1 = r.N1;
  N2 = r.N2;
  text = r.Text;
  // Both ends must be negligible. A load rising from 0 to 5 still returns 1.
  return (IsNull(N1) && IsNull(N2)) ? 0 : 1;
}

int C1LastTr::GetTrapezLast(int i, int& Lf, int& Feld, double& a, double& b, double& q1,
                            double& q2, CString& text, int& marke, int& info) const
{
  Lf = Feld = info = 0;
  // A miss reports the marker that a new record has by default, not 0.
  marke = 1;
  a = b = q1 = q2 = 0.0;
  text.Empty();
  if (!InRange(m_TrapezLast, i))
    return 0;
  const C1TrapezLast& r = m_TrapezLast[i - 1];
  Lf = r.Lf;
  Feld = r.Feld;
  info = r.Info;
  a = r.a;
  b = r.b;
  q1 = r.q1;
  q2 = r.q2;
  text = r.Text;
  marke = r.Marke;
  return (IsNull(q1) && IsNull(q2)) ? 0 : 1;
}

int C1LastTr::GetEinzelLast(int i, int& Lf, int& Feld, double& c, double& P, CString& text,
                            int& marke, int& info) const
{
  Lf = Feld = info = 0;
  marke = 1;
  c = P = 0.0;
  text.Empty();
  if (!InRange(m_EinzelLast, i))
    return 0;
  const C1EinzelLast& r = m_EinzelLast[i - 1];
  Lf = r.Lf;
  Feld = r.Feld;
  info = r.Info;
  c = r.c;
  P = r.P;
  text = r.Text;
  marke = r.Marke;
  return IsNull(P) ? 0 : 1;
}

int C1LastTr::GetMomentLast(int i, int& Lf, int& Feld, double& d, double& M, CString& text,
                            int& info) const
{
  Lf = Feld = info = 0;
  d = M = 0.0;
  text.Empty();
  if (!InRange(m_MomentLast, i))
    return 0;
  const C1MomentLast& r = m_MomentLast[i - 1];
  Lf = r.Lf;
  Feld = r.Feld;
  info = r.Info;
  d = r.d;
  M = r.M;
  text = r.Text;
  return IsNull(M) ? 0 : 1;
}

int C1LastTr::GetTempLast(int i, int& Lf, int& Feld, double& a, double& b, double& Ke,
                          CString& text, int& info) const
{
  Lf = Feld = info = 0;
  a = b = Ke = 0.0;
  text.Empty();
  if (!InRange(m_TempLast, i))
    return 0;
  const C1TempLast& r = m_TempLast[i - 1];
  Lf = r.Lf;
  Feld = r.Feld;
  info = r.Info;
  a = r.a;
  b = r.b;
  Ke = r.Ke;
  text = r.Text;
  return 1;
}

int C1LastTr::GetStsLast(int i, int& Lf, int& Feld, double& wert, CString& text, int& info) const
{
  Lf = Feld = info = 0;
  wert = 0.0;
  text.Empty();
  if (!InRange(m_StsLast, i))
    return 0;
  const C1StsLast& r = m_StsLast[i - 1];
  Lf = r.Lf;
  Feld = r.Feld;
  info = r.Info;
  wert = r.Wert;
  text = r.Text;
  return IsNull(wert) ? 0 : 1;
}

// A load case outside 0 to 99 has no table entry. Its load stays in the list and can be read, but
// appears in no count.
void C1LastTr::Count(int Lf)
{
  if (Lf >= 0 && Lf <= 99)
    ++m_Lastfall[Lf].nLasten;
}

// Resets only the counts, so the class letter and name of a load case survive even when its last
// load is gone. All six lists must be walked here, or the loads of the omitted kind would drop out
// of the table after any removal.
void C1LastTr::Recount()
{
  for (SLastfallEintrag& e : m_Lastfall)
    e.nLasten = 0;
  for (INT_PTR k = 0; k < m_NormalKraft.GetSize(); ++k)
    Count(m_NormalKraft[k].Lf);
  for (INT_PTR k = 0; k < m_TrapezLast.GetSize(); ++k)
    Count(m_TrapezLast[k].Lf);
  for (INT_PTR k = 0; k < m_EinzelLast.GetSize(); ++k)
    Count(m_EinzelLast[k].Lf);
  for (INT_PTR k = 0; k < m_MomentLast.GetSize(); ++k)
    Count(m_MomentLast[k].Lf);
  for (INT_PTR k = 0; k < m_TempLast.GetSize(); ++k)
    Count(m_TempLast[k].Lf);
  for (INT_PTR k = 0; k < m_StsLast.GetSize(); ++k)
    Count(m_StsLast[k].Lf);
}

int C1LastTr::GetLastfallAnzahl(int Lf) const
{
  return Lf >= 0 && Lf <= 99 ? m_Lastfall[Lf].nLasten : 0;
}

int C1LastTr::GetMaxLastfall() const
{
  // Case 0 need not be searched, since the fallback gives the same number. A result of 0 thus
  // means either loads in case 0 alone or no counted loads; GetLastfallAnzahl(0) tells the two
  // apart.
  for (int Lf = 99; Lf >= 1; --Lf)
    if (m_Lastfall[Lf].nLasten > 0)
      return Lf;
  return 0;
}

// Every list has to be renumbered together, otherwise loads of one kind would end up on the wrong
// field. One recount at the end is enough, as the counts depend on the load case and not on the
// field.
void C1LastTr::RemoveNr(int Feld)
{
  RemoveByFeld(m_MomentLast, Feld);
  RemoveByFeld(m_NormalKraft, Feld);
  RemoveByFeld(m_EinzelLast, Feld);
  RemoveByFeld(m_StsLast, Feld);
  RemoveByFeld(m_TrapezLast, Feld);
  RemoveByFeld(m_TempLast, Feld);
  Recount();
}

// Unlike fields, the higher load cases keep their numbers. Each call below refreshes the counts
// itself.
void C1LastTr::RemoveLf(int Lf)
{
  RemoveTrapezLastLf(Lf);
  RemoveEinzelLastLf(Lf);
  RemoveStsLastLf(Lf);
  RemoveNormalKraftLf(Lf);
  RemoveMomentLastLf(Lf);
  RemoveTempLastLf(Lf);
}

void C1LastTr::RemoveNormalKraftLf(int Lf) { RemoveByLf(m_NormalKraft, Lf), Recount(); }
void C1LastTr::RemoveTrapezLastLf(int Lf) { RemoveByLf(m_TrapezLast, Lf), Recount(); }
void C1LastTr::RemoveEinzelLastLf(int Lf) { RemoveByLf(m_EinzelLast, Lf), Recount(); }
void C1LastTr::RemoveMomentLastLf(int Lf) { RemoveByLf(m_MomentLast, Lf), Recount(); }
void C1LastTr::RemoveTempLastLf(int Lf) { RemoveByLf(m_TempLast, Lf), Recount(); }
void C1LastTr::RemoveStsLastLf(int Lf) { RemoveByLf(m_StsLast, Lf), Recount(); }

void C1LastTr::RemoveAll()
{
  m_NormalKraft.RemoveAll();
  m_TrapezLast.RemoveAll();
  m_EinzelLast.RemoveAll();
  m_MomentLast.RemoveAll();
  m_TempLast.RemoveAll();
  m_StsLast.RemoveAll();
  Recount();
}

void C1LastTr::CopyLf(int Lf, CArray<C1TrapezLast, C1TrapezLast&>& trapez,
                      CArray<C1EinzelLast, C1EinzelLast&>& einzel) const
{
  for (INT_PTR k = 0; k < m_TrapezLast.GetSize(); ++k)
    if (m_TrapezLast[k].Lf == Lf) {
      // Elements are const in this method, but Add takes a non-const reference, so a local copy is
      // passed.
      C1TrapezLast r = m_TrapezLast[k];
      trapez.Add(r);
    }
  for (INT_PTR k = 0; k < m_EinzelLast.GetSize(); ++k)
    if (m_EinzelLast[k].Lf == Lf) {
      C1EinzelLast r = m_EinzelLast[k];
      einzel.Add(r);
    }
}

void C1LastTr::Dump(FILE* stream, const char* caption) const
{
  if (!stream)
    return;
  // A null caption is replaced because %s needs a valid string.
  std::fprintf(stream, "C1LastTr-Dump %s\n", caption ? caption : "");
  for (INT_PTR k = 0; k < m_TrapezLast.GetSize(); ++k) {
    const C1TrapezLast& r = m_TrapezLast[k];
    // The printed i starts at 0, while the readers count from 1: the line with i=0 is the record
    // GetTrapezLast returns for 1.
    std::fprintf(stream, "Trapez: i=%2d, Lf=%2d, Feld=%2d, a=%5.2lf, b=%5.2lf, q1=%8.2lf, q2=%8.2lf\n",
                 static_cast<int>(k), r.Lf, r.Feld, r.a, r.b, r.q1, r.q2);
  }
  for (INT_PTR k = 0; k < m_EinzelLast.GetSize(); ++k) {
    const C1EinzelLast& r = m_EinzelLast[k];
    std::fprintf(stream, "Einzel: i=%2d, Lf=%2d, Feld=%2d, c=%5.2lf, P=%8.2lf\n",
                 static_cast<int>(k), r.Lf, r.Feld, r.c, r.P);
  }
  for (INT_PTR k = 0; k < m_MomentLast.GetSize(); ++k) {
    const C1MomentLast& r = m_MomentLast[k];
    std::fprintf(stream, "Moment: i=%2d, Lf=%2d, Feld=%2d, d=%5.2lf, M=%8.2lf\n",
                 static_cast<int>(k), r.Lf, r.Feld, r.d, r.M);
  }
  for (INT_PTR k = 0; k < m_NormalKraft.GetSize(); ++k) {
    const C1NormalKraft& r = m_NormalKraft[k];
    std::fprintf(stream,
                 "Normal: i=%2d, Lf=%2d, Feld=%2d, a=%5.2lf, b=%5.2lf, N1=%8.2lf, N2=%8.2lf\n",
                 static_cast<int>(k), r.Lf, r.Feld, r.a, r.b, r.N1, r.N2);
  }
  for (INT_PTR k = 0; k < m_TempLast.GetSize(); ++k) {
    const C1TempLast& r = m_TempLast[k];
    std::fprintf(stream, "Temperatur: i=%2d, Lf=%2d, Feld=%2d, a=%5.2lf, b=%5.2lf, Ke=%8.5lf \n",
                 static_cast<int>(k), r.Lf, r.Feld, r.a, r.b, r.Ke);
  }
}
