#pragma once
// The map scene with the fight preparation menu and the live fight screen (with its drums),
// and a clock that moves in quarter seconds so that fight progress lands on exact values.
#include <functional>

#include "combat/FightPopUp.h"
#include "combat/LiveFightPopUp.h"
#include "map/MapWorld.h"
#include "runtime/audio/AudioSource.h"

namespace myrmica::testing {

struct FightWorld : MapWorld {
    FightWorld()
        : prepare(MakeHidden<FightPopUp>("FightPopUp")), fightObject(scene.CreateObject("LiveFightPopUp")),
          drumSound(fightObject.AddComponent<rt::AudioSource>("drums", 0.8f, true)), fight(fightObject.AddComponent<LiveFightPopUp>()) {
        fightObject.SetActive(false);
        grid.PrepareGrid(false);
        colony.SetSoldierStrength(10);
    }

    template <class Menu>
    Menu& MakeHidden(const char* name) {
        Menu& menu = scene.CreateObject(name).template AddComponent<Menu>();
        menu.gameObject().SetActive(false);
        return menu;
    }

    // A tile with insects that the soldiers already stand on, ready to be fought.
    Tile& ReadyInsects(const char* name, int difficulty, int count, int soldiers, const std::function<void(TileContent&)>& more = {}) {
        return Edit(14, 8, [&](TileContent& c) {
            c.contentFallback = name;
            c.tileEnemyDifficulty = difficulty;
            c.tileEnemyCount = count;
            c.tileHasEnemy = std::string_view(name) != "Lice";
            c.tileHasLice = !c.tileHasEnemy;
            c.soldiersOnTile = soldiers;
            c.tileState = TileState::HasEnemy;
            c.isDone = true;
            if (more) more(c);
        });
    }

    void Wait(float seconds) {
        for (float t = 0.f; t < seconds; t += kStep) scene.Tick(kStep);
    }
    // Start to the end of the fight, the opening phase included.
    void WatchWholeFight() {
        fight.StartFight();
        Wait(LiveFightPopUp::kOpeningSwordsSeconds + LiveFightPopUp::kFightSeconds + 1.f);
    }

    static constexpr float kStep = 0.25f;
    FightPopUp& prepare;
    rt::SceneObject& fightObject;
    rt::AudioSource& drumSound;
    LiveFightPopUp& fight;
};

} // namespace myrmica::testing
