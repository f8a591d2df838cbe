/*
 * Builds, combines, applies and inverts 4x4 transforms. The factories start from the identity a
 * default matrix holds and overwrite only the entries they need, so the bottom row stays 0, 0, 0,
 * 1 except in Perspective. Points go through MultiplyPoint4, to which MultiplyPoint adds the
 * divide by w. Determinant and Inverse share ComputeMinors, so they agree on when a matrix is
 * singular.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace engine {

// Equals translation * rotation * scale, so a point is scaled first and moved last. The rotation
// terms assume a unit quaternion.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s)
{
    Matrix4x4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    float rot[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                       {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                       {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
    float sc[3] = {s.x, s.y, s.z};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Scale multiplies whole columns because it acts before the rotation. Unrotated, with
            // s.x = 2 and t.x = 5, x = 1 lands at 1 * 2 + 5 = 7.
            r.m[row][col] = rot[row][col] * sc[col];
        }
    }
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

// Maps the box to -1..1 on each axis, looking down -z: with n = 1 and f = 3, z = -1 gives 1 - 2 =
// -1 and z = -3 gives 3 - 2 = 1. The two bounds of a pair must differ, since their difference is a
// divisor.
Matrix4x4 Matrix4x4::Orthographic(float l, float rt, float b, float t, float n, float f)
{
    Matrix4x4 r;
    r.m[0][0] = 2 / (rt - l);
    r.m[1][1] = 2 / (t - b);
    r.m[2][2] = -2 / (f - n);
    r.m[0][3] = -(rt + l) / (rt - l);
    r.m[1][3] = -(t + b) / (t - b);
    r.m[2][3] = -(f + n) / (f - n);
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float n, float f)
{
    Matrix4x4 r;
    // Dividing by 360 instead of 180 halves the full vertical angle while converting it to
    // radians: a fov of 90 gives tan(45 degrees) = 1, so c = 1.
    float c = 1.0f / std::tan(fov * std::numbers::pi_v<float> / 360.0f);
    r.m[0][0] = c / aspect;
    r.m[1][1] = c;
    r.m[2][2] = -(f + n) / (f - n);
    r.m[2][3] = -2 * f * n / (f - n);
    // Puts -z into w for the later divide; the identity's 1 in the corner must then be cleared, or
    // w would be 1 - z.
    r.m[3][2] = -1;
    r.m[3][3] = 0;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const
{
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k) {
                s += m[i][k] * o.m[k][j];
            }
            r.m[i][j] = s;
        }
    }
    return r;
}

Vector4 Matrix4x4::MultiplyPoint4(Vector3 p) const
{
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3],
            m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3]};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    Vector4 v = MultiplyPoint4(p);
    // With w = 0 there is nothing to divide by, so x, y, z come back undivided.
    float w = v.w != 0 ? v.w : 1.0f;
    return {v.x / w, v.y / w, v.z / w};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const
{
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

namespace {
// The 2x2 sub-determinants of the top and bottom row pairs, shared by the determinant and the inverse.
struct Minors
{
    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;
    float det;
};

Minors ComputeMinors(const Matrix4x4& mat)
{
    const auto& a = mat.m;
    Minors n;
    // s0 to s5 take column pairs 01, 02, 03, 12, 13, 23 of rows 0 and 1; c0 to c5 take the same
    // pairs of rows 2 and 3.
    n.s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    n.s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    n.s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    n.s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    n.s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    n.s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    n.c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    n.c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    n.c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    n.c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    n.c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    n.c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    // Each s term meets the c term of the two remaining columns, such as s0 (01) with c5 (23).
    n.det = n.s0 * n.c5 - n.s1 * n.c4 + n.s2 * n.c3 + n.s3 * n.c2 - n.s4 * n.c1 + n.s5 * n.c0;
    return n;
}
} // namespace

float Matrix4x4::Determinant() const
{
    return ComputeMinors(*this).det;
}

Matrix4x4 Matrix4x4::Inverse() const
{
    const auto& a = m;
    // Binding goes by position, so these names must keep the declaration order of Minors.
    const auto [s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5, det] = ComputeMinors(*this);
    // A singular matrix yields the identity, not zeros or an error.
    if (det == 0) {
        return {};
    }
    float id = 1.0f / det;
    Matrix4x4 r;
    auto& b = r.m;
    b[0][0] = (a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * id;
    b[0][1] = (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * id;
    b[0][2] = (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * id;
    b[0][3] = (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * id;
    b[1][0] = (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * id;
    b[1][1] = (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * id;
    b[1][2] = (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * id;
    b[1][3] = (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * id;
    b[2][0] = (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * id;
    b[2][1] = (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * id;
    b[2][2] = (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * id;
    b[2][3] = (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * id;
    b[3][0] = (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * id;
    b[3][1] = (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * id;
    b[3][2] = (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * id;
    b[3][3] = (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * id;
    return r;
}

} // namespace engine
