// Nest maintenance: the orders that send a group of workers to repair, remove corpses or
// expand, the hibernation planned for the next turn, and what the groups do each turn.
#include <string>

#include "core/GameLogic.h"
#include "core/GameScreenModel.h"
#include "core/PlayerColonyController.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace myrmica {

namespace {

// Used both for taking workers and for giving them back, so switching an order on and off again
// leaves the worker count unchanged.
constexpr int kGroupSize = 5;

} // namespace

// Each call flips one switch: 0 to 2 are the working orders, 3 is hibernation, and other values do
// nothing. Besides the player's orders, Feed calls it to end the orders of recalled groups and
// PlayTurn to end a hibernation, so both rely on the switch being on at that moment.
void GameLogic::NestMaintenance(int selection) {
    rt::Scene& s = scene();
    PlayerColonyController& c = colony();
    GameScreenModel* m = screen();

    struct Order {
        bool (PlayerColonyController::*isOn)() const;
        void (PlayerColonyController::*set)(bool);
        std::string GameScreenModel::*label;
        const char* name;
    };
    // The position in this table is the selection number, so reordering the rows would change
    // which order a caller switches.
    static constexpr Order orders[] = {
        {&PlayerColonyController::NM_repair, &PlayerColonyController::SetNM_repair, &GameScreenModel::NM_Repair, "Nestrepair"},
        {&PlayerColonyController::NM_remove, &PlayerColonyController::SetNM_remove, &GameScreenModel::NM_Remove, "Dead Removal"},
        {&PlayerColonyController::NM_expand, &PlayerColonyController::SetNM_expand, &GameScreenModel::NM_Expand, "Expansion"},
    };

    if (selection >= 0 && selection <= 2) {
        const Order& o = orders[selection];
        if ((c.*o.isOn)()) {
            (c.*o.set)(false);
            c.SetWorkerAnts(rt::SaturatingAdd(c.WorkerAnts(), kGroupSize));
            if (m) m->*o.label = "Button/Send";
            s.log().Message(std::string("Disabled ") + o.name);
        } else if (c.WorkerAnts() < kGroupSize) {
            // With 4 workers at home the order is refused before the flag, the label or the count
            // changes.
            ShowError(3);
            return;
        } else {
            (c.*o.set)(true);
            c.SetWorkerAnts(c.WorkerAnts() - kGroupSize);
            if (m) m->*o.label = "Button/Working";
            s.log().Message(std::string("Enabled ") + o.name);
        }
    } else if (selection == 3) {
        if (c.NM_hibernate()) {
            c.SetNM_hibernate(false);
            if (m) {
                m->NM_HibernateButton.label = "Button/Hibernate";
                m->nextTurnButtonText = "Nest/Next Turn";
            }
            s.log().Message("Disabled Hibernation");
        } else {
            // Only plans the hibernation: no workers move, and PlayTurn reads the flag when the
            // next turn is played.
            c.SetNM_hibernate(true);
            if (m) {
                m->NM_HibernateButton.label = "Button/Planned";
                m->nextTurnButtonText = "Button/Hibernate";
            }
            s.log().Message("Enabled Hibernation");
        }
    } else {
        return;
    }
    // Recomputed from all three orders, since ending one must not stop the gears while another
    // still runs. Hibernation does not turn them.
    ShowGears(c.NM_repair() || c.NM_remove() || c.NM_expand());
}

void GameLogic::NM_Effect() {
    PlayerColonyController& c = colony();
    if (c.NM_repair()) c.SetNestHealth(rt::SaturatingAdd(c.NestHealth(), 4));
    if (c.NM_remove()) {
        c.SetDeadSoldierAnts(c.DeadSoldierAnts() - 4);
        c.SetDeadWorkerAnts(c.DeadWorkerAnts() - 4);
    }
    // Expansion raises the limits, not the stocks; the soldier limit grows only once the nest has
    // barracks.
    if (c.NM_expand()) {
        c.ChangeCarbonMax(3);
        c.ChangeProteinMax(3);
        c.ChangeConstructionMaterialMax(1);
        c.ChangeWorkerMax(1);
        auto* grid = nestGrid.Get(scene());
        if (grid && grid->HasSoldierBarracks()) c.ChangeSoldierMax(1);
    }
}

} // namespace myrmica
