/*
 * Gives the base area neutral answers until a derived area overrides them: it has no boundary,
 * contains and intersects nothing, is never empty, and takes the plane's m_Origin as centroid.
 */
#include "CSBFlaeche.h"

CSBFlaeche::CSBFlaeche() { m_nType = SB_FLAECHE; }

CSBFlaeche::CSBFlaeche(const CSBFlaeche& area) : CSBEbene(area) { m_nType = SB_FLAECHE; }

CSBFlaeche& CSBFlaeche::operator=(const CSBFlaeche& area)
{
    Assign(area);
    return *this;
}

bool CSBFlaeche::IsEmpty() const { return false; }

int CSBFlaeche::IsOnBoundary(const CSBPunkt&, double*, const int*) const { return 0; }

int CSBFlaeche::IntersectLine(const CSBGerade&, CSBPunktArray&) const { return 0; }

int CSBFlaeche::Contains(const CSBPunkt&) const { return 0; }

CSBPunkt CSBFlaeche::GetCentroid() const { return m_Origin; }
