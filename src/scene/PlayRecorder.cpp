/*
 * Turns player clicks into driver script lines. Before runs ahead of a click's handling and After
 * closes it; the depth they share keeps nested clicks out of the script. For an outermost click,
 * Before writes the header once, then a wait for the idle frames, then the line CommandFor picks
 * from the state of the scene. Attach must have supplied a scene, otherwise nothing is written.
 */
#include "scene/PlayRecorder.h"

#include <cstdio>
#include <typeinfo>
#include <utility>

#include "core/ControlSource.h"
#include "map/ClickHandler.h"
#include "map/MapMenu.h"
#include "map/Tile.h"
#include "nest/BuildingGridLogic.h"
#include "runtime/Localization.h"
#include "runtime/Scene.h"
#include "runtime/TypeName.h"
#include "ui/BackToNest.h"
#include "ui/BuildPanel.h"
#include "ui/MenuController.h"
#include "ui/StartGamePanelController.h"

namespace myrmica {

PlayRecorder::PlayRecorder(std::ostream& out, std::uint64_t seed) : out_(out), seed_(seed) {}

void PlayRecorder::Attach(rt::Scene& scene) {
    scene_ = &scene;
    scene.SetService<rt::ActionObserver>(this);
    // Frames are counted from here, so no wait is measured across two scenes. started_ and depth_
    // carry over, which keeps the header to one per recorder.
    lastFrame_ = scene.frameCount();
    driverFrames_ = 0;
}

void PlayRecorder::Write(const std::string& line) { out_ << line << '\n' << std::flush; }

void PlayRecorder::Before(rt::SceneObject& target) {
    // What the game clicks while handling the player's click is part of that click.
    if (depth_++ > 0 || !scene_) return;
    // The depth has already gone up, even on the early return, so each Before needs its After; a
    // missing one would silence all later clicks.
    rt::Scene& scene = *scene_;
    if (!started_) {
        const rt::Localization* texts = scene.Service<rt::Localization>();
        const std::string language = texts ? texts->CurrentLanguage() : std::string("en");
        Write("#!/usr/bin/env -S myrmica-sim --seed " + std::to_string(seed_) + " --lang " + language);
        Write("# A game recorded by myrmica --record; replay it in a data folder like the one it was played in.");
        started_ = true;
    }
    // The time the player let pass, beyond what the driver's last command lets pass itself.
    const std::int64_t waited = scene.frameCount() - lastFrame_ - driverFrames_;
    // With the last command at frame 100, 3 driver frames and a click now at frame 163, 60 frames
    // remain and "wait 1.0000" is written. Zero or less writes no wait.
    if (waited > 0) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.4f", static_cast<double>(waited) / 60.0);
        Write(std::string("wait ") + seconds);
    }
    int frames = 0;
    // CommandFor sets frames when its command lets time pass and otherwise leaves it at 0; the
    // next click's wait is shortened by that amount.
    Write(CommandFor(target, frames));
    lastFrame_ = scene.frameCount();
    driverFrames_ = frames;
}

void PlayRecorder::After() {
    if (depth_ > 0) --depth_;
}

// The first match wins, so the specific commands come before the general "click owner.field", and
// the closing comment line catches what is left.
std::string PlayRecorder::CommandFor(rt::SceneObject& target, int& frames) const {
    rt::Scene& scene = *scene_;
    if (const auto* handler = target.GetComponent<ClickHandler>()) {
        const Tile* tile = handler->OwnerTile();
        frames = 1;
        return tile ? "tap " + tile->name() : "# a tap on a plate without a tile";
    }
    if (const auto* panel = scene.FindObjectOfType<BuildPanel>(true))
        for (const BuildPanel::Entry& e : panel->entries)
            if (const rt::Button* button = e.button.get(); button && &button->gameObject() == &target) {
                // The cell comes from the grid's temporaryCell, so it has to be read while the
                // choice of room is still pending.
                const BuildingGridLogic* grid = BuildingGridLogic::instance(scene);
                frames = 3; // the driver's tap on the cell, a frame down and a frame up, then the choice
                return "build " + (grid ? grid->temporaryCell.name : std::string("?")) + " " + RoomTypeName(e.kind);
            }
    if (const MenuController* menus = MenuController::instance(scene))
        if (const MapMenu* popUp = menus->OpenPopUp())
            for (const MapControl& control : popUp->Pressables())
                if (control.object.get() == &target) {
                    frames = 1;
                    return "press " + control.field;
                }
    if (const BackToNest* switcher = BackToNest::instance(scene)) {
        // The way between the nest and the map, found by where its controls lie.
        const std::pair<rt::SceneObject*, const char*> ways[] = {
            {switcher->buttonGroup ? switcher->buttonGroup->Find("NestMapControl/mapButton") : nullptr, "map"},
            {switcher->backButton.get(), "nest"},
            {switcher->scoutButton.get(), "scout"},
        };
        // A missing object or one without a button is skipped. The comparison is with the button's
        // own object, which may lie below the control listed here.
        for (const auto& [object, command] : ways) {
            const auto* button = object ? object->GetComponentInChildren<rt::Button>() : nullptr;
            if (button && &button->gameObject() == &target) {
                frames = 1;
                return command;
            }
        }
    }
    if (target.name() == "buildButton") return "# the build view opens; the driver's build opens it by itself";
    for (ControlSource* source : scene.FindObjectsOfType<ControlSource>(true)) {
        std::string owner = source->ControlOwner();
        // A source that names no owner is written under its unqualified class name.
        if (owner.empty()) owner = rt::UnqualifiedTypeName(typeid(*source));
        for (const NamedControl& control : source->Controls()) {
            if (control.object.get() != &target) continue;
            // Starting a game becomes one command carrying the panel's five start values as they
            // stand at the click.
            if (const auto* start = dynamic_cast<const StartGamePanelController*>(source); start && control.field == "startButton") {
                const StartGamePanelController& p = *start;
                return "new-game workers=" + std::to_string(p.workerStartValue) + " chd=" + std::to_string(p.chdStartValue) +
                       " protein=" + std::to_string(p.protStartValue) + " material=" + std::to_string(p.materialStartValue) +
                       " rivals=" + std::to_string(p.aiStartValue);
            }
            return "click " + owner + "." + control.field;
        }
    }
    return "# a click on " + target.name() + " that no driver command names";
}

} // namespace myrmica
