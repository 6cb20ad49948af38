// CSBGeoObjekt: root of the CSB geometry kernel (points, lines, planes, polygons, arcs) with the
// kind code of each object and the four read/write operations of its stored form.
#pragma once

#include <cstdio>

class CFile;

// Kind codes set by the constructor of the most derived class; they are not stored.
enum CSBKind
{
    SB_GEOOBJEKT = 0,
    SB_PUNKT = 1,
    SB_DPUNKT = 2,
    SB_VEKTOR = 4,
    SB_GERADE = 5,
    SB_EBENE = 6,
    SB_POLYGON = 7,
    SB_FLAECHE = 8,
    SB_KREISBOGEN = 9,
    SB_VIELECK = 11
};

// The two tolerances of the kernel: geometric (coordinates, lengths, determinants, parameters,
// angles) and the matrix tolerance (inversion pivots, snapping of transformed coordinates).
constexpr double SB_TOL = 1e-6;
constexpr double SB_MATRIX_TOL = 1e-15;
constexpr double SB_PI = 3.14159265358979323846;
constexpr double SB_2PI = 2.0 * SB_PI;

class CSBGeoObjekt
{
public:
    CSBGeoObjekt() : m_nType(SB_GEOOBJEKT) {}
    CSBGeoObjekt(const CSBGeoObjekt&) = default;
    CSBGeoObjekt& operator=(const CSBGeoObjekt&) { return *this; }  // the kind stays with the object
    virtual ~CSBGeoObjekt() = default;

    // Stored form: plain little-endian doubles, no header. Each returns 1 on success, 0 on a failed
    // or short transfer; a failed read leaves the object in its default (empty) state.
    virtual int ReadFile(FILE* fp);
    virtual int ReadStream(CFile* pFile);
    virtual int WriteFile(FILE* fp) const;
    virtual int WriteStream(CFile* pFile) const;

    int GetType() const { return m_nType; }

protected:
    int m_nType;
};
