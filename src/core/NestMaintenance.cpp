/*
 * Copies the colony's maintenance orders into the shared screen model as button labels and derives
 * the gears flag from the same three orders.
 */
#include "core/NestMaintenance.h"

#include "core/GameScreenModel.h"
#include "core/PlayerColonyController.h"
#include "core/Turn.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {
const char* OrderLabel(bool on) { return on ? "Button/Working" : "Button/Send"; }
} // namespace

void NestMaintenance::SetNMText() {
    rt::Scene& s = scene();
    const PlayerColonyController& c = *PlayerColonyController::Instance(s);
    if (auto* m = GameScreenModel::instance(s)) {
        m->NM_Repair = OrderLabel(c.NM_repair());
        m->NM_Remove = OrderLabel(c.NM_remove());
        m->NM_Expand = OrderLabel(c.NM_expand());
        m->NM_HibernateButton.interactable = Turn::IsItWinter(s) && !c.DronesLeaving();
    }
    // Stays outside the model check, so the gears follow the orders even when the scene has no
    // screen model.
    gears = c.NM_repair() || c.NM_remove() || c.NM_expand();
}

} // namespace myrmica
