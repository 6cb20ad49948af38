/*
 * Implements a point that carries one extra number. The coordinates are left to the base class in
 * construction, assignment, comparison and arithmetic, and each method here adds only the handling
 * of m_dValue. Reading and writing move the four numbers as one block through CSBStream.
 */
#include "CSBDPunkt.h"

#include "CSBStream.h"

#include <cmath>

CSBDPunkt::CSBDPunkt() : m_dValue(0.0) { m_nType = SB_DPUNKT; }

CSBDPunkt::CSBDPunkt(double x, double y, double z, double value) : CSBPunkt(x, y, z), m_dValue(value)
{
    // Assigned in the body, after the base constructor has run, so this tag replaces whatever the
    // base set.
    m_nType = SB_DPUNKT;
}

CSBDPunkt::CSBDPunkt(const double xyz[3], double value) : CSBPunkt(xyz), m_dValue(value) { m_nType = SB_DPUNKT; }

CSBDPunkt::CSBDPunkt(const CSBPunkt& p, double value) : CSBPunkt(p), m_dValue(value) { m_nType = SB_DPUNKT; }

CSBDPunkt::CSBDPunkt(const CSBDPunkt& p) : CSBPunkt(p), m_dValue(p.m_dValue) { m_nType = SB_DPUNKT; }

CSBDPunkt& CSBDPunkt::operator=(const CSBDPunkt& p)
{
    CSBPunkt::operator=(p);
    m_dValue = p.m_dValue;
    return *this;
}

CSBDPunkt& CSBDPunkt::Assign(const CSBDPunkt& p) { return operator=(p); }

void CSBDPunkt::Set(const CSBPunkt& p, double value)
{
    CSBPunkt::operator=(p);
    m_dValue = value;
}

void CSBDPunkt::Set(double x, double y, double z, double value)
{
    CSBPunkt::Set(x, y, z);
    m_dValue = value;
}

void CSBDPunkt::Set(const double xyz[3], double value)
{
    CSBPunkt::Set(xyz);
    m_dValue = value;
}

bool CSBDPunkt::operator==(const CSBDPunkt& p) const
{
    // A NaN value compares unequal even to itself, because the <= is then false.
    return CSBPunkt::operator==(p) && std::fabs(m_dValue - p.m_dValue) <= SB_TOL;
}

bool CSBDPunkt::operator!=(const CSBDPunkt& p) const { return !(*this == p); }

// A value carried by the right operand is ignored: (1, 2, 3; 0.5) + (1, 0, 0) gives (2, 2, 3;
// 0.5).
CSBDPunkt CSBDPunkt::operator+(const CSBPunkt& p) const { return CSBDPunkt(CSBPunkt::operator+(p), m_dValue); }

CSBDPunkt CSBDPunkt::operator-(const CSBPunkt& p) const { return CSBDPunkt(CSBPunkt::operator-(p), m_dValue); }

CSBDPunkt& CSBDPunkt::operator+=(const CSBPunkt& p)
{
    CSBPunkt::operator+=(p);
    return *this;
}

CSBDPunkt& CSBDPunkt::operator-=(const CSBPunkt& p)
{
    CSBPunkt::operator-=(p);
    return *this;
}

int CSBDPunkt::ReadFile(FILE* fp)
{
    // Read into a buffer first, so a failed read cannot leave a half-filled point; it leaves all
    // zeros.
    double v[4];
    if (!CSBStream::ReadDoubles(fp, v, 4))
    {
        Set(0.0, 0.0, 0.0, 0.0);
        return 0;
    }
    Set(v, v[3]);
    return 1;
}

int CSBDPunkt::ReadStream(CFile* pFile)
{
    double v[4];
    if (!CSBStream::ReadDoubles(pFile, v, 4))
    {
        Set(0.0, 0.0, 0.0, 0.0);
        return 0;
    }
    Set(v, v[3]);
    return 1;
}

int CSBDPunkt::WriteFile(FILE* fp) const
{
    const double v[4] = {m_dX, m_dY, m_dZ, m_dValue};
    return CSBStream::WriteDoubles(fp, v, 4) ? 1 : 0;
}

int CSBDPunkt::WriteStream(CFile* pFile) const
{
    const double v[4] = {m_dX, m_dY, m_dZ, m_dValue};
    return CSBStream::WriteDoubles(pFile, v, 4) ? 1 : 0;
}
