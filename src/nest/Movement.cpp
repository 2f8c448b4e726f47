/*
 * Walks a figure through an endless chain of strolls and trips. ArriveIn plans both at once, the
 * stroll through the room and the trip out of it; Update follows the stroll, then the outbound and
 * inbound points, and calls ArriveIn for the room reached. hasArrived tells stroll from trip, and
 * isOutbound tells the trip's two halves apart.
 */
#include "nest/Movement.h"

#include "nest/FigureStep.h"
#include "nest/NavPointManager.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {

constexpr float kWanderReach = 0.05f;
constexpr float kRouteReach = 0.2f;

template <class T>
bool Has(const std::vector<T>& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

} // namespace

void Movement::Start() { speed = scene().presentationRandom().Range(1.f, 3.f); }

void Movement::ArriveIn(NavPointManager& room) {
    wanderRoute = room.Wander();
    // Overwrites nav, from which Update may just have taken this room; `room` refers to the node
    // itself, so it is unaffected.
    nav = room.CreateExitRoute();
    isOutbound = true;
    hasArrived = true;
    outboundIndex = 0;
    wanderIndex = 0;
    // Wander returns at least one point, so front() exists.
    currentTarget = wanderRoute.front();
}

void Movement::Update() {
    rt::Camera* camera = nestCamera.get();
    // Rival figures skip the camera test; the others freeze where they are and later resume with
    // route and indexes unchanged.
    if (!isAI && !(camera && camera->IsActiveAndEnabled())) {
        animationSpeed = 0.f;
        return;
    }
    animationSpeed = 1.f;
    NavPointManager* home = navPoint.get();
    if (!home) return;
    if (navAvailable) {
        ArriveIn(*home);
        navAvailable = false;
    }

    if (hasArrived) {
        if (rt::Distance(gameObject().WorldPosition(), currentTarget) < kWanderReach) {
            ++wanderIndex;
            if (Has(wanderRoute, wanderIndex)) {
                currentTarget = wanderRoute[static_cast<std::size_t>(wanderIndex)];
            } else if (nav.outboundWaypoints.empty() || nav.inboundWaypoints.empty()) {
                // A room with no way out (or whose neighbour is gone): stroll in it again.
                navAvailable = true;
                return;
            } else {
                wanderIndex = 0;
                hasArrived = false;
                currentTarget = nav.outboundWaypoints[static_cast<std::size_t>(outboundIndex)];
            }
        }
    } else if (rt::Distance(gameObject().WorldPosition(), currentTarget) < kRouteReach) {
        const auto& route = isOutbound ? nav.outboundWaypoints : nav.inboundWaypoints;
        // Counts through both halves of the trip, hence the reset to 0 at the turn from outbound
        // to inbound.
        ++outboundIndex;
        if (Has(route, outboundIndex)) {
            currentTarget = route[static_cast<std::size_t>(outboundIndex)];
        } else if (isOutbound) {
            outboundIndex = 0;
            isOutbound = false;
            // The stroll ends in a trip only if both lists have points, and this class changes nav
            // only in ArriveIn, so front() exists.
            currentTarget = nav.inboundWaypoints.front();
        } else if (NavPointManager* next = nav.nextBase.get()) {
            ArriveIn(*next);
        } else {
            // The linked room vanished during the trip, so the walk starts again from navPoint.
            navAvailable = true;
            return;
        }
    }
    StepTowards(gameObject(), currentTarget, speed, RotationSpeed, scene().deltaTime(), lookDirection);
}

} // namespace myrmica
