/*
 * Walks a figure back and forth along its lane points, one target at a time. Update asks
 * NextTarget for a point when there is none yet or the current one is within reach; NextTarget
 * turns round at either end and switches the load with the direction.
 */
#include "nest/WorkersMovement.h"

#include <algorithm>

#include "nest/FigureStep.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {
void Show(const rt::Weak<rt::SceneObject>& object, bool shown) {
    if (rt::SceneObject* o = object.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}
} // namespace

void WorkersMovement::SetLoad(ResType type) {
    // All three are hidden first, since `res` may change and ShowLoad reaches only that one.
    for (const auto* load : {&leaf, &wood, &prot}) Show(*load, false);
    res = type == ResType::Mat ? wood : type == ResType::Prot ? prot : leaf;
    const bool goods = type == ResType::Mat || type == ResType::Prot || type == ResType::Chd;
    ShowLoad(goods && !directionOutbound);
}

void WorkersMovement::ShowLoad(bool shown) { Show(res, shown); }

void WorkersMovement::Start() { speed = scene().presentationRandom().Range(1.8f, 4.f); }

void WorkersMovement::NextTarget() {
    const int n = static_cast<int>(laneWaypoints.size());
    if (!directionOutbound) {
        if (++targetIndex >= n) {
            // At the nest: the load is delivered, back out along the lane.
            directionOutbound = true;
            ShowLoad(false);
            // The last point was just reached, so the one before it is next: with 5 points the
            // index went from 4 to 5 and becomes 3.
            targetIndex = n - 2;
        }
    } else if (--targetIndex < 0) {
        directionOutbound = false;
        ShowLoad(true);
        targetIndex = 1;
    }
    // With a single point, the turns above give -1 or 1; both become 0.
    targetIndex = std::clamp(targetIndex, 0, n - 1);
    if (const rt::SceneObject* point = laneWaypoints[static_cast<std::size_t>(targetIndex)].get()) {
        currentTarget = point->WorldPosition();
        hasTarget = true;
    }
}

void WorkersMovement::Update() {
    if (laneWaypoints.empty()) return;
    if (!hasTarget || rt::Distance(gameObject().WorldPosition(), currentTarget) < kReach) NextTarget();
    if (hasTarget) StepTowards(gameObject(), currentTarget, speed, RotationSpeed, scene().deltaTime(), lookDirection);
}

} // namespace myrmica
