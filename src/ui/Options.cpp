/*
 * Moves the two volumes between the sliders and the settings store. Start fills the sliders from
 * the store, the SetVolume methods put a slider's value into it, and OnDisable saves it. Without a
 * store the volume methods and the save do nothing.
 */
#include "ui/Options.h"

#include "core/Constants/PlayerPrefNames.h"
#include "runtime/Scene.h"
#include "runtime/SettingsStore.h"
#include "ui/TutorialControl.h"

namespace myrmica {

namespace {
using Prefs = Constants::PlayerPrefNames;

void Load(rt::SettingsStore& store, std::string_view key, rt::Slider* slider) {
    // With no stored value the slider keeps the one it has. Setting it without notifying keeps
    // loading from counting as a change by the player.
    if (slider && store.HasKey(key)) slider->SetValueWithoutNotify(store.GetFloat(key));
}

void Store(rt::Scene& scene, std::string_view key, const rt::Slider* slider) {
    auto* store = scene.Service<rt::SettingsStore>();
    if (store && slider) store->SetFloat(key, slider->value());
}
} // namespace

void Options::Start() {
    if (auto* store = scene().Service<rt::SettingsStore>()) {
        Load(*store, Prefs::BackgroundVolumne, backgroundSlider.get());
        Load(*store, Prefs::InterfaceVolumne, interfaceSlider.get());
    }
}

void Options::OnDisable() {
    // Saving once on hiding spares a write for each step of a slider drag.
    if (auto* store = scene().Service<rt::SettingsStore>()) store->Save();
}

void Options::SetVolumeBG() { Store(scene(), Prefs::BackgroundVolumne, backgroundSlider.get()); }

void Options::SetVolumeInterF() { Store(scene(), Prefs::InterfaceVolumne, interfaceSlider.get()); }

void Options::ResetTutorial() {
    if (auto* tutorials = TutorialControl::Instance(scene())) tutorials->ResetTutorial();
}

std::vector<NamedControl> Options::Controls() const {
    return {{"backgroundSlider", ObjectOf(backgroundSlider)},
            {"interfaceSlider", ObjectOf(interfaceSlider)},
            {"closeButton", closeButton},
            {"resetTutorialButton", resetTutorialButton}};
}

} // namespace myrmica
