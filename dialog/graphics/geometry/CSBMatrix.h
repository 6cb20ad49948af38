// CSBMatrix: the 4×4 transform of the geometry kernel (column vectors: a point p maps to M·p),
// with rotations, scaling, translation and the inverse.
#pragma once

#include <cstdio>

class CFile;
class CSBPunkt;

class CSBMatrix
{
public:
    // construction: the identity
    CSBMatrix();
    CSBMatrix(const CSBMatrix& m);
    CSBMatrix& operator=(const CSBMatrix& m);
    virtual ~CSBMatrix() = default;

    void SetIdentity();
    void CopyValues(const CSBMatrix& m);
    CSBMatrix operator*(const CSBMatrix& m) const;

    // builders: each starts from the identity
    void SetRotationX(double a);  // radians
    void SetRotationY(double a);
    void SetRotationZ(double a);
    void SetScaling(double sx, double sy, double sz);  // factors of at most 1e-6 leave 1
    void SetTranslation(double x, double y, double z);
    void SetTranslation(const CSBPunkt& p);

    // compositions: this = this·factor; an angle of at most 1e-6 is no rotation
    void SetRotation(double ax, double ay, double az);
    void Scale(double sx, double sy, double sz);
    void Translate(double x, double y, double z);
    void Translate(const CSBPunkt& p);

    // results of magnitude at most 1e-15 become exactly 0; the fourth row is not used
    CSBPunkt TransformPoint(const CSBPunkt& p) const;
    int Invert(CSBMatrix& out) const;

    // stored form: the 16 elements row by row, one transfer of 128 bytes
    virtual int ReadFile(FILE* fp);
    virtual int ReadStream(CFile* pFile);
    virtual int WriteFile(FILE* fp) const;
    virtual int WriteStream(CFile* pFile) const;

    double m_dM[4][4];  // row-major
};
