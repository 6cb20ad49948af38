// The label helpers of the connection sketches.
#include "ConnectionDrawingTexts.h"

#include "CConnectionDraw.h"
#include "CPlavox2D.h"
#include "CPlavox3D.h"

#include <sarnik.h>

#include <cmath>
#include <cstring>

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Ausgabe", "statik_o_tirsk", "Schwelle", pszText); }

// dStored is only tested, not formatted: the result is the format string itself, for example
// "%.0f".
CString SizeLabel(double dStored, LPCTSTR pszSymbol, LPCTSTR pszFormat)
{
  return dStored != 0.0 ? CString(pszFormat) : Tr(pszSymbol);
}

CString Label2D(LPCTSTR pszLabel, LPCTSTR pszFormat)
{
  // Compares the contents, not the pointers, so both texts must be non-null.
  return std::strcmp(pszLabel, pszFormat) == 0 ? CString() : CString(pszLabel);
}

CString ListEntry(const CStringArray& arrList, int i)
{
  return i >= 0 && i < arrList.GetSize() ? arrList.GetAt(i) : CString();
}

// A non-zero value also stays in m_szText; for 0 the buffer keeps its former text.
CString CConnectionDraw::ForceLabel(double dValue, LPCTSTR pszSymbol)
{
  if (dValue == 0.0)
    return Tr(pszSymbol);
  m_szText.Format("%.1lf", dValue);
  return m_szText;
}

CString CConnectionDraw::ArrowLabel(double dValue)
{
  // The sign is dropped: -12.345 gives "12.3".
  m_szText.Format("%.1lf", std::fabs(dValue));
  return m_szText;
}

BOOL CConnectionDraw::Restore3D()
{
  if (m_bDraw3D && m_pPlavox3D)
    m_pPlavox3D->SetCoordinateSystem(m_fOrigin, m_fAxisX, m_fAxisY, m_fAxisZ, m_bSystemFlag);
  return TRUE;
}

// Group3D checks its own control, so the 3D group is set even when 2D drawing is off.
void CConnectionDraw::Group2D(long n, long nKind, BOOL bAlso3D)
{
  if (m_bDraw2D && m_pPlavox2D)
    m_pPlavox2D->Graph2DDispatch21(n, nKind);
  if (bAlso3D)
    Group3D(n);
}

void CConnectionDraw::Group3D(long n)
{
  if (m_bDraw3D && m_pPlavox3D)
    m_pPlavox3D->SetGroup(n, 0);
}
