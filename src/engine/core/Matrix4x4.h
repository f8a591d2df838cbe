/*
 * A row-major 4x4 float matrix whose factories build transforms and projections, to be chained
 * with operator* (the right operand acts first) and applied to points or directions.
 */
#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

#include <array>

namespace engine {

// Column-vector convention: p' = M * p; m[row][col].
struct Matrix4x4
{
    // The identity default matters: the factories leave entries they do not set at these values.
    std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const; // with the perspective divide
    Vector3 MultiplyVector(Vector3 v) const;
    Vector4 MultiplyPoint4(Vector3 p) const;
    Matrix4x4 Inverse() const;
    float Determinant() const;
};

} // namespace engine
