/*
 * Keeps a 4×4 transformation for points treated as columns, with the translation in the last
 * column. The single-axis rotation, scaling and translation setters start from the identity, while
 * SetRotation, Scale and Translate multiply onto what is already there from the right. The step
 * added last therefore acts on a point first. TransformPoint applies the result, Invert reverses
 * it, and the read and write methods move the sixteen values as one block, row by row.
 */
#include "CSBMatrix.h"

#include "CSBPunkt.h"
#include "CSBStream.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

CSBMatrix::CSBMatrix() { SetIdentity(); }

CSBMatrix::CSBMatrix(const CSBMatrix& m) { CopyValues(m); }

CSBMatrix& CSBMatrix::operator=(const CSBMatrix& m)
{
    CopyValues(m);
    return *this;
}

void CSBMatrix::SetIdentity()
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m_dM[i][j] = i == j ? 1.0 : 0.0;
}

void CSBMatrix::CopyValues(const CSBMatrix& m) { std::memcpy(m_dM, m.m_dM, sizeof(m_dM)); }

CSBMatrix CSBMatrix::operator*(const CSBMatrix& m) const
{
    // The product is built in a separate matrix because callers assign it back to one of the
    // factors, as in *this = *this * r.
    CSBMatrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
        {
            double s = 0.0;
            for (int k = 0; k < 4; ++k)
                s += m_dM[i][k] * m.m_dM[k][j];
            r.m_dM[i][j] = s;
        }
    return r;
}

void CSBMatrix::SetRotationX(double a)
{
    SetIdentity();
    m_dM[1][1] = std::cos(a);
    m_dM[1][2] = -std::sin(a);
    m_dM[2][1] = std::sin(a);
    m_dM[2][2] = std::cos(a);
}

void CSBMatrix::SetRotationY(double a)
{
    // The minus sign sits below the diagonal here, unlike for X and Z, so that a positive angle
    // turns z towards x and keeps the cyclic order of the axes.
    SetIdentity();
    m_dM[0][0] = std::cos(a);
    m_dM[0][2] = std::sin(a);
    m_dM[2][0] = -std::sin(a);
    m_dM[2][2] = std::cos(a);
}

void CSBMatrix::SetRotationZ(double a)
{
    SetIdentity();
    m_dM[0][0] = std::cos(a);
    m_dM[0][1] = -std::sin(a);
    m_dM[1][0] = std::sin(a);
    m_dM[1][1] = std::cos(a);
}

void CSBMatrix::SetScaling(double sx, double sy, double sz)
{
    SetIdentity();
    // A factor near 0 is ignored and leaves 1 in place, so scaling cannot flatten an axis: (2, 0,
    // 1) doubles x and keeps y. Negative factors pass and mirror.
    if (std::fabs(sx) > 1e-6)
        m_dM[0][0] = sx;
    if (std::fabs(sy) > 1e-6)
        m_dM[1][1] = sy;
    if (std::fabs(sz) > 1e-6)
        m_dM[2][2] = sz;
}

void CSBMatrix::SetTranslation(double x, double y, double z)
{
    SetIdentity();
    m_dM[0][3] = x;
    m_dM[1][3] = y;
    m_dM[2][3] = z;
}

void CSBMatrix::SetTranslation(const CSBPunkt& p) { SetTranslation(p.m_dX, p.m_dY, p.m_dZ); }

// Adds to the current matrix and does not reset it. The product is this·Rx·Ry·Rz, so a point is
// turned about z first, then y, then x. Angles up to 1e-6 are skipped.
void CSBMatrix::SetRotation(double ax, double ay, double az)
{
    CSBMatrix r;
    if (std::fabs(ax) > 1e-6)
    {
        r.SetRotationX(ax);
        *this = *this * r;
    }
    if (std::fabs(ay) > 1e-6)
    {
        r.SetRotationY(ay);
        *this = *this * r;
    }
    if (std::fabs(az) > 1e-6)
    {
        r.SetRotationZ(az);
        *this = *this * r;
    }
}

void CSBMatrix::Scale(double sx, double sy, double sz)
{
    CSBMatrix s;
    s.SetScaling(sx, sy, sz);
    *this = *this * s;
}

// The shift acts before everything already held: after Scale(2,2,2), Translate(1,0,0) takes x = 1
// to 2 and then to 4.
void CSBMatrix::Translate(double x, double y, double z)
{
    CSBMatrix t;
    t.SetTranslation(x, y, z);
    *this = *this * t;
}

void CSBMatrix::Translate(const CSBPunkt& p) { Translate(p.m_dX, p.m_dY, p.m_dZ); }

CSBPunkt CSBMatrix::TransformPoint(const CSBPunkt& p) const
{
    double r[3];
    for (int i = 0; i < 3; ++i)
    {
        // The bottom row is not used, so there is no division by a fourth coordinate.
        r[i] = m_dM[i][0] * p.m_dX + m_dM[i][1] * p.m_dY + m_dM[i][2] * p.m_dZ + m_dM[i][3];
        // Clears rounding residue such as cos(π/2) ≈ 6e-17, which would otherwise appear as a tiny
        // coordinate.
        if (std::fabs(r[i]) <= 1e-15)
            r[i] = 0.0;
    }
    return CSBPunkt(r[0], r[1], r[2]);
}

int CSBMatrix::Invert(CSBMatrix& out) const
{
    // Gauss-Jordan elimination with full pivoting on a copy; the identity is carried alongside.
    double a[4][4];
    std::memcpy(a, m_dM, sizeof(a));
    CSBMatrix inv;
    std::vector<std::pair<int, int>> colSwaps;
    bool failed = false;
    for (int k = 0; k < 4; ++k)
    {
        // Looks for the largest element in the rows and columns not yet done; dividing by it keeps
        // rounding errors small.
        int pr = -1, pc = -1;
        double best = 0.0;
        for (int i = k; i < 4; ++i)
            for (int j = k; j < 4; ++j)
                if (std::fabs(a[i][j]) > best)
                {
                    best = std::fabs(a[i][j]);
                    pr = i;
                    pc = j;
                }
        if (pr < 0)
            return 0;  // every remaining element is zero
        // Row swaps are applied to both matrices and need no record. Column swaps touch only the
        // copy, so they are noted for the end.
        if (pr != k)
            for (int j = 0; j < 4; ++j)
            {
                std::swap(a[k][j], a[pr][j]);
                std::swap(inv.m_dM[k][j], inv.m_dM[pr][j]);
            }
        if (pc != k)
        {
            for (int i = 0; i < 4; ++i)
                std::swap(a[i][k], a[i][pc]);
            colSwaps.emplace_back(k, pc);
        }
        const double pivot = a[k][k];
        if (std::fabs(pivot) <= 1e-15)
            failed = true;
        else
            for (int j = 0; j < 4; ++j)
            {
                a[k][j] /= pivot;
                inv.m_dM[k][j] /= pivot;
            }
        for (int i = 0; i < 4; ++i)
        {
            if (i == k)
                continue;
            // The factor is saved first, because the loop below overwrites a[i][k].
            const double f = a[i][k];
            if (f == 0.0)
                continue;
            for (int j = 0; j < 4; ++j)
            {
                a[i][j] -= f * a[k][j];
                inv.m_dM[i][j] -= f * inv.m_dM[k][j];
            }
        }
    }
    // A column swap of the matrix exchanges two unknowns: undo it on the rows of the result.
    for (auto it = colSwaps.rbegin(); it != colSwaps.rend(); ++it)
        for (int j = 0; j < 4; ++j)
            std::swap(inv.m_dM[it->first][j], inv.m_dM[it->second][j]);
    for (int k = 0; k < 4; ++k)
        if (std::fabs(a[k][k]) <= 1e-15)
            failed = true;
    // Written last, so out may be the matrix being inverted. A pivot of 1e-15 or less still fills
    // out but returns 0; an all-zero remainder returns earlier and leaves out alone.
    out = inv;
    return failed ? 0 : 1;
}

int CSBMatrix::ReadFile(FILE* fp)
{
    // Read into a buffer first, so an incomplete block never leaves a half-filled matrix; the
    // identity takes its place.
    double v[16];
    if (!CSBStream::ReadBlock(fp, v, 16))
    {
        SetIdentity();
        return 0;
    }
    std::memcpy(m_dM, v, sizeof(m_dM));
    return 1;
}

int CSBMatrix::ReadStream(CFile* pFile)
{
    double v[16];
    if (!CSBStream::ReadBlock(pFile, v, 16))
    {
        SetIdentity();
        return 0;
    }
    std::memcpy(m_dM, v, sizeof(m_dM));
    return 1;
}

int CSBMatrix::WriteFile(FILE* fp) const { return CSBStream::WriteBlock(fp, &m_dM[0][0], 16) ? 1 : 0; }

int CSBMatrix::WriteStream(CFile* pFile) const { return CSBStream::WriteBlock(pFile, &m_dM[0][0], 16) ? 1 : 0; }
