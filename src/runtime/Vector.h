/*
 * Small float value types for vectors, colours and rotations, passed around by copy and mostly
 * computed inline. Default vectors are zero, a default colour is opaque white and a default
 * Rotation is the identity, so a value is usable without being set up.
 */
#pragma once
#include <cmath>

namespace rt {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    // Component by component, as for a scale: (1, 2, 3) * (2, 2, 0) gives (2, 4, 0).
    friend Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    float Dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    // The order of the operands sets the sign: x cross y gives (0, 0, 1), y cross x gives (0, 0,
    // -1).
    Vec3 Cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    Vec3 Normalized() const {
        const float l = Length();
        // A zero vector comes back as zero instead of being divided by its length.
        return l > 0 ? Vec3{x / l, y / l, z / l} : Vec3{};
    }
};

inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

// Linear colour with alpha, each channel 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Colour channels come in as 0 to 255 but alpha as 0 to 1, and nothing is clamped: Rgb(255,
    // 51, 0) gives 1, 0.2, 0 with alpha 1.
    static Color Rgb(int r, int g, int b, float a = 1.f) { return {r / 255.f, g / 255.f, b / 255.f, a}; }
};

// Rotation as a 3x3 matrix built from Euler angles in degrees, applied z, then x, then y
// (the usual order for scene objects).
struct Rotation {
    float m[3][3]{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    static Rotation FromEuler(Vec3 degrees);
    // Treats v as a column vector, so (a * b).Apply(v) turns by b first, then by a.
    Vec3 Apply(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Rotation operator*(const Rotation& o) const;
    Rotation Transposed() const;
};

} // namespace rt
