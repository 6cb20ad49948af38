// CDouble: the number of every numeric input of the dialog library, either a plain value or a
// formula text that is evaluated against a variable table at every read.
#pragma once

#include <afx.h>

class COstrelParser;

class CDouble
{
public:
  // construction and assignment
  CDouble();
  CDouble(double dValue);
  CDouble(int nValue); // so that a literal 0 is a number, never a null formula text
  CDouble(const CDouble& other);
  CDouble(const char* pszFormula); // a formula, not evaluated yet
  CDouble(double dValue, COstrelParser* pParser);
  virtual ~CDouble();

  CDouble& operator=(const CDouble& other);
  // Assigning a number or a formula text keeps the object's table.
  CDouble& operator=(double dValue);
  CDouble& operator=(int nValue);
  CDouble& operator=(const char* pszFormula);

  void Assign(const CDouble& other);
  void Reset();
  CDouble& SetValue(double dValue);
  CDouble& SetValue(int nValue);
  // Takes a text typed by the user: a number, or a formula evaluated at once.
  void SetText(LPCTSTR pszText);

  // reading
  // The value; a formula is evaluated again (the last good value stays when it fails).
  double GetValue() const
  {
    if (m_bPlain || !m_pParser)
      return m_dValue;
    return EvaluateFormula();
  }
  // A plain number formatted with "%lg" (also kept in the formula text), or the formula.
  CString GetText() const;
  bool IsPlain() const { return m_bPlain != 0; }

  // arithmetic (plain results; the object is not changed)
  double operator*(const CDouble& other) const { return GetValue() * other.GetValue(); }
  double operator*(int n) const { return GetValue() * n; }
  double operator*(double d) const { return GetValue() * d; }
  double operator-(const CDouble& other) const { return GetValue() - other.GetValue(); }
  double operator-(int n) const { return GetValue() - n; }
  double operator-(double d) const { return GetValue() - d; }
  double operator+(const CDouble& other) const { return GetValue() + other.GetValue(); }
  double operator+(int n) const { return GetValue() + n; }
  double operator+(double d) const { return GetValue() + d; }
  double operator/(const CDouble& other) const { return GetValue() / other.GetValue(); }
  double operator/(int n) const { return GetValue() / n; }
  double operator/(double d) const { return GetValue() / d; }

  // in-place operations: the object becomes a plain number
  void ScaleBy(double x) { SetValue(GetValue() * x); }
  void IncreaseBy(double x) { SetValue(GetValue() + x); }
  void DecreaseBy(double x) { SetValue(GetValue() - x); }
  void DivideBy(double x) { SetValue(GetValue() / x); }

  // comparisons, all exact; against another CDouble its stored value is used as it stands
  bool operator<(const CDouble& other) const { return GetValue() < other.m_dValue; }
  bool operator<=(const CDouble& other) const { return GetValue() <= other.m_dValue; }
  bool operator>(const CDouble& other) const { return GetValue() > other.m_dValue; }
  bool operator>=(const CDouble& other) const { return GetValue() >= other.m_dValue; }
  bool operator<(int n) const { return GetValue() < n; }
  bool operator<=(int n) const { return GetValue() <= n; }
  bool operator>(int n) const { return GetValue() > n; }
  bool operator>=(int n) const { return GetValue() >= n; }
  bool operator<(double d) const { return GetValue() < d; }
  bool operator<=(double d) const { return GetValue() <= d; }
  bool operator>(double d) const { return GetValue() > d; }
  bool operator>=(double d) const { return GetValue() >= d; }
  bool operator==(double d) const { return GetValue() == d; }
  bool operator!=(double d) const { return GetValue() != d; }
  bool IsEqual(const CDouble& other) const;
  bool IsNotEqual(const CDouble& other) const { return !IsEqual(other); }

  // document form: a double attribute named after the field, and for a formula one child
  // element of that name whose attribute "exp" holds the text
  void WriteToStore(int hElement, LPCTSTR pszName);
  void ReadFromStore(int hElement, LPCTSTR pszName);
  static CDouble CreateFromStore(int hElement, LPCTSTR pszName);
  // The default replaces a missing value, and a value of 0 unless zero is accepted.
  static CDouble ReadFromStoreDefault(int hElement, LPCTSTR pszName, const CDouble& defaultValue,
                                      BOOL bAcceptZero);

  int m_bPlain;                 // 1 plain number, 0 formula
  mutable CString m_strFormula; // the formula; for a plain number empty or the text of GetText
  mutable double m_dValue;      // the number, or the last good value of the formula
  COstrelParser* m_pParser;     // table the formula is evaluated against; not owned; may be null

private:
  double EvaluateFormula() const;
};

void WriteCDoubleToStore(int hElement, LPCTSTR pszName, CDouble& value);
