/*
 * Turns anchors, pivot, offset and size delta into a rectangle inside a given parent, and fills
 * those fields for a stretched or a pinned box.
 */
#include "runtime/ui/RectTransform.h"

namespace rt {

void RectTransform::SetStretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Margins 10 left and 30 right in a parent 200 wide give sizeDelta.x -40 and
    // anchoredPosition.x -10; Compute then gets width 160, pivot at 90 and x 10, so the right edge
    // is 170.
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

void RectTransform::SetFixed(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint) {
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = pivotPoint;
    anchoredPosition = position;
    sizeDelta = size;
}

Rect RectTransform::Compute(const Rect& parent) const {
    const float ax0 = parent.x + anchorMin.x * parent.width, ax1 = parent.x + anchorMax.x * parent.width;
    const float ay0 = parent.y + anchorMin.y * parent.height, ay1 = parent.y + anchorMax.y * parent.height;
    const float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    const float pivotX = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
    const float pivotY = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
    return {pivotX - w * pivot.x, pivotY - h * pivot.y, w, h};
}

} // namespace rt
