/*
 * Creates the scene objects that hold the game's controllers and sounds. The model, the logic, the
 * view and the save file are components of one shared object, while the others get objects of
 * their own. Each sound is a child of the AudioManager object, which keeps a pointer to it; code
 * that copies such a pointer has to run after this.
 */
#include "scene/GameControllers.h"

#include "core/EventManager.h"
#include "core/GameLogic.h"
#include "core/GameScreenModel.h"
#include "core/PlayerColonyController.h"
#include "persistence/SaveFile.h"
#include "rivals/AIController.h"
#include "runtime/audio/AudioSource.h"
#include "ui/AudioManager.h"
#include "ui/GameScreenView.h"
#include "ui/UIManager.h"

namespace myrmica {

namespace {

// The clip name doubles as the name of the child object.
rt::AudioSource& Sound(rt::SceneObject& holder, const char* clip, bool music) {
    auto& source = holder.scene().CreateObject(clip, &holder).AddComponent<rt::AudioSource>(clip, AudioManager::kDefaultVolume, music);
    return source;
}

void BuildAudio(rt::Scene& scene) {
    auto& holder = scene.CreateObject("AudioManager");
    auto& audio = holder.AddComponent<AudioManager>();
    auto& nest = Sound(holder, "bg_nest", true);
    // Set only for the nest music, the one track asked to start by itself.
    nest.playOnAwake = true;
    audio.bg_nest = &nest;
    audio.bg_map = &Sound(holder, "bg_map", true);
    audio.bg_winter = &Sound(holder, "bg_winter", true);
    audio.interF = &Sound(holder, "interF", false);
    audio.interFDeathBell = &Sound(holder, "interFDeathBell", false);
    audio.antsdied = &Sound(holder, "antsdied", false);
}

} // namespace

void BuildGameControllers(rt::Scene& scene) {
    scene.CreateObject("EventSystem").AddComponent<EventManager>();
    scene.CreateObject("PlayerColony").AddComponent<PlayerColonyController>();
    auto& logic = scene.CreateObject("GameLogic");
    logic.AddComponent<GameScreenModel>();
    logic.AddComponent<GameLogic>();
    logic.AddComponent<GameScreenView>();
    logic.AddComponent<SaveFile>();
    scene.CreateObject("UIManager").AddComponent<UIManager>();
    scene.CreateObject("AIController").AddComponent<AIController>();
    BuildAudio(scene);
}

} // namespace myrmica
