/*
 * Applies the stored volumes once at scene start, then switches between map and winter music on
 * request. Sources that are not set are skipped.
 */
#include "ui/AudioManager.h"

#include "core/Constants/PlayerPrefNames.h"
#include "runtime/Scene.h"
#include "runtime/SettingsStore.h"

namespace myrmica {

void AudioManager::Start() {
    const auto* store = scene().Service<rt::SettingsStore>();
    // The default volume, 0.5, applies both when there is no settings store and when the key has
    // no saved value.
    auto stored = [store](std::string_view key) { return store ? store->GetFloat(key, kDefaultVolume) : kDefaultVolume; };
    const float music = stored(Constants::PlayerPrefNames::BackgroundVolumne);
    const float sounds = stored(Constants::PlayerPrefNames::InterfaceVolumne);
    for (auto* source : {bg_winter.get(), bg_nest.get(), bg_map.get()})
        if (source) source->SetVolume(music);
    for (auto* source : {antsdied.get(), interFDeathBell.get(), interF.get()})
        if (source) source->SetVolume(sounds);
}

void AudioManager::PlayInterfaceSound() {
    if (auto* click = interF.get()) click->Play();
}

void AudioManager::PlayWinterSound() {
    // The IsPlaying test keeps a repeated call from starting the track again.
    if (auto* winter = bg_winter.get(); winter && !winter->IsPlaying()) winter->Play();
    if (auto* map = bg_map.get()) map->Pause();
}

void AudioManager::PlayRegularSound() {
    if (auto* map = bg_map.get(); map && !map->IsPlaying()) map->Play();
    // Winter music is stopped, whereas the map music is only paused when winter begins.
    if (auto* winter = bg_winter.get()) winter->Stop();
}

} // namespace myrmica
