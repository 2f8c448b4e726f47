/*
 * Matrix product, transpose and Euler construction for Rotation.
 */
#include "runtime/Vector.h"

#include <numbers>

namespace rt {

Rotation Rotation::operator*(const Rotation& o) const {
    Rotation r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // A new Rotation is the identity, so the entry is cleared before the sum.
            r.m[i][j] = 0;
            for (int k = 0; k < 3; ++k) r.m[i][j] += m[i][k] * o.m[k][j];
        }
    return r;
}

// For a pure rotation the transpose is also the inverse.
Rotation Rotation::Transposed() const {
    Rotation r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
    return r;
}

Rotation Rotation::FromEuler(Vec3 degrees) {
    // Most objects are not turned at all.
    if (degrees.x == 0.f && degrees.y == 0.f && degrees.z == 0.f) return {};
    const float k = std::numbers::pi_v<float> / 180.f;
    const float cx = std::cos(degrees.x * k), sx = std::sin(degrees.x * k);
    const float cy = std::cos(degrees.y * k), sy = std::sin(degrees.y * k);
    const float cz = std::cos(degrees.z * k), sz = std::sin(degrees.z * k);
    // All three start as the identity, so only the four entries of each turning plane are set.
    Rotation rx, ry, rz;
    rx.m[1][1] = cx;
    rx.m[1][2] = -sx;
    rx.m[2][1] = sx;
    rx.m[2][2] = cx;
    ry.m[0][0] = cy;
    ry.m[0][2] = sy;
    ry.m[2][0] = -sy;
    ry.m[2][2] = cy;
    rz.m[0][0] = cz;
    rz.m[0][1] = -sz;
    rz.m[1][0] = sz;
    rz.m[1][1] = cz;
    // The rightmost factor acts first on a vector: z, then x, then y.
    return ry * rx * rz;
}

} // namespace rt
