// CSBVektor: a direction or offset of the geometry kernel, with the vector algebra and the angle
// and turn operations within a plane's local frame.
#pragma once

#include "CSBPunkt.h"

class CSBVektor : public CSBPunkt
{
public:
    // construction
    CSBVektor();
    CSBVektor(double x, double y, double z);
    CSBVektor(const CSBPunkt& p);
    CSBVektor(const CSBVektor& v);
    CSBVektor& operator=(const CSBPunkt& p);
    CSBVektor& operator=(const CSBVektor& v);

    // arithmetic
    CSBVektor operator+(const CSBPunkt& v) const;
    CSBVektor operator-(const CSBPunkt& v) const;
    CSBVektor operator*(double f) const;
    CSBVektor& operator+=(const CSBPunkt& v);
    CSBVektor& operator-=(const CSBPunkt& v);
    CSBVektor& operator*=(double f);

    // vector algebra; a vector is zero when its length is at most 1e-6
    double Dot(const CSBPunkt& v) const;
    CSBVektor Cross(const CSBPunkt& v) const;
    double Length(double f = 1.0) const;  // length of f·this
    bool IsZero() const;
    bool IsAxisParallel() const;
    int SetLength(double len);
    int IsParallel(const CSBPunkt& w, double& t) const;  // w = t·this
    int IsParallelWithin(const CSBPunkt& w, double& t, double tol) const;
    int AngleBetween(const CSBPunkt& v, double& angle) const;  // 0…π

    // in a plane's local frame
    int AngleInPlane(double& angle, const CSBEbene& plane) const;  // 0…2π from the first axis
    int TurnSide(const CSBVektor& v, int& side, const CSBEbene& plane) const;  // 0 left, 2 right
    int RotateInPlane(double angle, const CSBEbene& plane);
    int Normal(CSBVektor& out, double len, const CSBEbene& plane) const;
};

// The angle of the local direction (u, w) from the first axis, 0…2π, with exact comparisons
// against 0 (shared by the plane angles and the angle normalization).
double SBDirectionAngle(double u, double w);
