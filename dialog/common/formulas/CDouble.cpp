#include "CDouble.h"

#include "COstrelParser.h"

#include <trelm.h>

#include <cstdlib>
#include <locale.h>

namespace
{
// The marker of a missing number, used here only to detect a missing attribute.
constexpr double kMissing = -99382822.0;

// Reads the number a text begins with, as a "%lf" scan in the C locale does.
bool ScanNumber(const char* psz, double& dValue)
{
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  char* pEnd = nullptr;
  double d = strtod_l(psz, &pEnd, loc);
  if (pEnd == psz)
    return false;
  dValue = d;
  return true;
}
} // namespace

CDouble::CDouble() : m_bPlain(1), m_dValue(0.0), m_pParser(GetGlobalParser())
{
}

CDouble::CDouble(double dValue) : m_bPlain(1), m_dValue(dValue), m_pParser(GetGlobalParser())
{
}

CDouble::CDouble(int nValue) : m_bPlain(1), m_dValue(nValue), m_pParser(GetGlobalParser())
{
}

CDouble::CDouble(const CDouble& other) : m_bPlain(1), m_dValue(0.0), m_pParser(other.m_pParser)
{
  Reset();
  Assign(other);
}

CDouble::CDouble(const char* pszFormula)
    : m_bPlain(0), m_strFormula(pszFormula ? pszFormula : ""), m_dValue(0.0), m_pParser(GetGlobalParser())
{
}

CDouble::CDouble(double dValue, COstrelParser* pParser) : m_bPlain(1), m_dValue(dValue), m_pParser(pParser)
{
}

CDouble::~CDouble() = default;

CDouble& CDouble::operator=(const CDouble& other)
{
  Assign(other);
  return *this;
}

CDouble& CDouble::operator=(double dValue)
{
  return SetValue(dValue);
}

CDouble& CDouble::operator=(int nValue)
{
  return SetValue(nValue);
}

CDouble& CDouble::operator=(const char* pszFormula)
{
  m_bPlain = 0;
  m_strFormula = pszFormula ? pszFormula : "";
  m_dValue = 0.0;
  return *this;
}

void CDouble::Assign(const CDouble& other)
{
  if (&other == this)
    return;
  m_bPlain = other.m_bPlain;
  m_strFormula = other.m_strFormula;
  m_dValue = other.m_dValue;
  m_pParser = other.m_pParser;
}

void CDouble::Reset()
{
  m_bPlain = 1;
  m_strFormula.Empty();
  m_dValue = 0.0;
}

CDouble& CDouble::SetValue(double dValue)
{
  Reset();
  m_dValue = dValue;
  return *this;
}

CDouble& CDouble::SetValue(int nValue)
{
  return SetValue(static_cast<double>(nValue));
}

double CDouble::EvaluateFormula() const
{
  m_pParser->Evaluate(m_strFormula, m_dValue);
  return m_dValue;
}

void CDouble::SetText(LPCTSTR pszText)
{
  CString strText(pszText ? pszText : "");
  Reset();
  CString strCopy = strText;
  strCopy.Replace(",", ".");
  double dScanned = 0.0;
  if (!ScanNumber(strCopy, dScanned))
  {
    m_bPlain = 0;
    m_strFormula = strCopy;
    return;
  }
  if (!m_pParser)
  {
    // Without a table nothing can be evaluated; the number the text begins with is kept.
    m_dValue = dScanned;
    return;
  }
  double dResult = 0.0;
  if (m_pParser->Evaluate(strCopy, dResult))
  {
    m_dValue = dResult;
    if (dResult != dScanned)
    {
      m_bPlain = 0;
      m_strFormula = strText;
    }
  }
  else
    m_dValue = dScanned;
}

CString CDouble::GetText() const
{
  if (m_bPlain)
  {
    m_strFormula.Format("%lg", m_dValue);
    return m_strFormula;
  }
  return m_strFormula;
}

bool CDouble::IsEqual(const CDouble& other) const
{
  double dValue = GetValue();
  if (m_bPlain != other.m_bPlain || dValue != other.m_dValue)
    return false;
  // A plain number's text is only what GetText left there; it does not make two equal
  // numbers different.
  return m_bPlain || m_strFormula.Compare(other.m_strFormula) == 0;
}

void CDouble::WriteToStore(int hElement, LPCTSTR pszName)
{
  double dValue = GetValue();
  TRELM_SetDouble(hElement, pszName, dValue);
  // Every child of the field's name goes, not only the first.
  for (int hChild = TRELM_FindFirstChild(hElement, pszName); hChild; hChild = TRELM_FindFirstChild(hElement, pszName))
  {
    if (!TRELM_DeleteElement(hChild))
      break;
  }
  if (!m_bPlain)
  {
    m_strFormula.Replace(",", ".");
    int hChild = TRELM_AddChildElement(hElement, pszName);
    TRELM_SetString(hChild, "exp", m_strFormula);
  }
}

void WriteCDoubleToStore(int hElement, LPCTSTR pszName, CDouble& value)
{
  value.WriteToStore(hElement, pszName);
}

void CDouble::ReadFromStore(int hElement, LPCTSTR pszName)
{
  m_dValue = TRELM_GetDouble(hElement, pszName);
  // Only a child carrying "exp" holds the formula: an element may also have a child of the
  // field's name for other data (the fire settings' cladding child "tch").
  int hChild = TRELM_FindFirstChild(hElement, pszName);
  while (hChild && !TRELM_DoesAttributeExist(hChild, "exp"))
    hChild = TRELM_FindNextChild(hChild, pszName);
  if (hChild)
  {
    m_bPlain = 0;
    // A stored "," is the argument separator of older texts.
    m_strFormula = TRELM_GetString(hChild, "exp");
    m_strFormula.Replace(",", ";");
  }
  else
  {
    m_bPlain = 1;
    m_strFormula.Empty();
  }
}

CDouble CDouble::CreateFromStore(int hElement, LPCTSTR pszName)
{
  CDouble result;
  result.ReadFromStore(hElement, pszName);
  return result;
}

CDouble CDouble::ReadFromStoreDefault(int hElement, LPCTSTR pszName, const CDouble& defaultValue, BOOL bAcceptZero)
{
  CDouble result;
  result.ReadFromStore(hElement, pszName);
  bool bMissing = TRELM_GetDoubleWithDefault(hElement, pszName, kMissing, 1) == kMissing;
  if (bMissing || (!bAcceptZero && result.GetValue() == 0.0))
    result.Assign(defaultValue);
  return result;
}
