// CSBEbene: a plane of the geometry kernel, an origin and two axes, with the orthonormal local
// frame (x along the first axis, z along axis1 × axis2) in which all 2D work of the kernel happens.
#pragma once

#include "CSBGerade.h"
#include "CSBMatrix.h"

#include <afxtempl.h>

class CSBEbene;
typedef CArray<CSBGerade, const CSBGerade&> CSBGeradeArray;

class CSBEbene : public CSBGeoObjekt
{
public:
    // construction; note the two overloads of three arguments: points give the plane through
    // them, vectors give origin and axes
    CSBEbene();
    CSBEbene(const CSBEbene& plane);
    CSBEbene(const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3);
    CSBEbene(const CSBVektor& origin, const CSBVektor& axis1, const CSBVektor& axis2);
    CSBEbene(int kind, const CSBPunkt& point);
    CSBEbene& operator=(const CSBEbene& plane);

    int Set(const CSBVektor& origin, const CSBVektor& axis1, const CSBVektor& axis2);
    int SetFromPoints(const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3);
    int SetCoordinatePlane(int kind, const CSBPunkt& point);  // 0 XY, 1 ZX, other YZ
    CSBEbene& Assign(const CSBEbene& plane);
    int UpdateTransforms();
    bool IsDegenerate() const;

    // coordinates: local (u, v, h), h the signed distance on the side of axis1 × axis2
    int LocalToGlobal(const CSBPunkt& local, CSBPunkt& global) const;
    int LocalToGlobal(CSBPunkt& p) const;
    int GlobalToLocal(const CSBPunkt& global, CSBPunkt& local) const;
    int GlobalToLocal(CSBPunkt& p) const;
    // The rotation part of the frame only: directions, without the origin.
    int DirectionToGlobal(const CSBPunkt& local, CSBVektor& global) const;
    int DirectionToLocal(const CSBPunkt& global, CSBVektor& local) const;
    // Oblique parameters along the axes with their own lengths: origin + u·axis1 + v·axis2.
    CSBPunkt PointAt(double u, double v) const;
    int GetAxisParameters(const CSBPunkt& p, double& u, double& v) const;

    // relations with points and lines
    int Distance(const CSBPunkt& p, double& h) const;
    int Distance(const CSBGerade& line, double& d) const;
    int Intersect(const CSBGerade& line, CSBPunkt& p) const;
    int IsSameSide(const CSBPunkt& p1, const CSBPunkt& p2) const;
    int Perpendicular(const CSBPunkt& p, CSBGerade& out) const;
    int NormalAt(double u, double v, CSBGerade& out) const;
    int ProjectLine(const CSBGerade& line, CSBGerade& out) const;
    int MergeLines(CSBGeradeArray& lines) const;
    int GetEdges(CSBGeradeArray& edges) const;

    // relations with planes
    int GetSectionLine(const CSBEbene& other, CSBGerade& out) const;
    int GetParallelTrace(const CSBEbene& other, CSBGerade& out) const;
    int AngleTo(const CSBEbene& other, double& angle) const;
    int AngleTo(const CSBGerade& line, double& angle) const;

    // transformations of origin, origin + axis1 and origin + axis2
    int Rotate(double ax, double ay, double az);
    int Scale(double sx, double sy, double sz);
    int Translate(double x, double y, double z);
    int Translate(const CSBPunkt& p);
    int Transform(const CSBMatrix& m);

    // stored form: origin, axis 1, axis 2 (nine doubles); reading rebuilds the transforms
    int ReadFile(FILE* fp) override;
    int ReadStream(CFile* pFile) override;
    int WriteFile(FILE* fp) const override;
    int WriteStream(CFile* pFile) const override;

    CSBVektor m_Origin;
    CSBVektor m_Axis1;
    CSBVektor m_Axis2;
    CSBMatrix m_ToGlobal;
    CSBMatrix m_ToLocal;

protected:
    template <class S> int ReadPlane(S* s);
    template <class S> int WritePlane(S* s) const;
    void ResetPlane();
};

// Library constants, built on first use: the origin, the null line, the null plane and the
// coordinate planes through the origin (0 XY, 1 ZX, other YZ). XY is the reference plane of
// the kernel's angle computations.
const CSBPunkt& SBOrigin();
const CSBGerade& SBNullLine();
const CSBEbene& SBNullPlane();
const CSBEbene& SBCoordinatePlane(int kind);
