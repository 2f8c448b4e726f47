#pragma once
#include "runtime/Transform.h"
#include "runtime/Vector.h"

namespace rt {

// Where an object's local space lies in its parent's (or the world's): a linear part (turn and
// scale; columns are the local axes) and an origin. Composed down a hierarchy once, it places
// every point of an object without walking up its parents again.
struct Affine {
    Rotation linear; // used as a general 3 x 3 matrix here
    Vec3 origin{};

    static Affine Of(const Transform& t) {
        Affine a{Rotation::FromEuler(t.localEulerAngles), t.localPosition};
        for (int i = 0; i < 3; ++i) {
            a.linear.m[i][0] *= t.localScale.x;
            a.linear.m[i][1] *= t.localScale.y;
            a.linear.m[i][2] *= t.localScale.z;
        }
        return a;
    }
    // `child` placed in this space.
    Affine operator*(const Affine& child) const { return {linear * child.linear, Apply(child.origin)}; }
    Vec3 Apply(Vec3 p) const { return linear.Apply(p) + origin; }
    // Local axis 0, 1 or 2 (x, y, z) in the outer space, scaled.
    Vec3 Axis(int i) const { return {linear.m[0][i], linear.m[1][i], linear.m[2][i]}; }
};

} // namespace rt
