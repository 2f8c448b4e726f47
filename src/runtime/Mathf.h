#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

inline float Clamp01(float t) { return t < 0.f ? 0.f : (t > 1.f ? 1.f : t); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// a + (b - a) * t with t clamped to 0..1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

// (v - a) / (b - a) clamped to 0..1; 0 when a equals b.
inline float InverseLerp(float a, float b, float v) {
    if (a == b) return 0.f;
    return Clamp01((v - a) / (b - a));
}

// Float to int truncated toward zero. Values beyond the int range saturate and NaN gives 0,
// where a plain cast would be undefined.
inline int TruncToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    const double floorV = std::floor(v);
    const double diff = v - floorV;
    if (diff < 0.5) return floorV;
    if (diff > 0.5) return floorV + 1.0;
    return std::fmod(floorV, 2.0) == 0.0 ? floorV : floorV + 1.0;
}

inline int RoundToInt(double v) { return TruncToInt(RoundHalfEven(v)); }

// One frame of a critically damped spring from `current` towards `goal`, as cameras and
// sliding panels glide. `speed` carries the motion between frames; the step never overshoots
// and never moves faster than `maxSpeed` units per second.
inline float SmoothDamp(float current, float goal, float& speed, float smoothTime, float dt,
                        float maxSpeed = std::numeric_limits<float>::infinity()) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - goal, -maxChange, maxChange);
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = current - change + (change + temp) * decay;
    if ((goal - current > 0.f) == (result > goal)) {
        result = goal;
        speed = 0.f;
    }
    return result;
}

// Integer arithmetic that saturates instead of overflowing (colony counts fed by cheat-sized
// start values must never wrap).
inline int SaturatingAdd(int a, int b) {
    const long long r = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(r, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace rt
