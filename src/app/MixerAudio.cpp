/*
 * Plays each source as a voice on a mixer channel. Play makes the voice and Start looks for its
 * chunk: if there is one it takes a channel, and if the sound is still pending the voice waits for
 * Update to try again. The mixer hands out channels anew once they fall free, so owners_ records
 * which source took each one last, and the other methods check it before they touch a channel.
 */
#include "app/MixerAudio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "app/SoundBank.h"

namespace myrmica::app {

namespace {
// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64; values outside are clamped.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }
} // namespace

MixerAudio::MixerAudio(SoundBank& bank) : bank_(bank), owners_(static_cast<std::size_t>(std::max(0, bank.channels())), 0) {}

MixerAudio::~MixerAudio() {
    // Uses the bank, which therefore has to outlive this object.
    if (bank_.open()) Mix_HaltChannel(-1);
}

// A voice keeps its channel number after losing the channel, so the number alone proves nothing;
// the owner table decides.
bool MixerAudio::OwnsChannel(Handle source, const Voice& voice) const {
    return voice.channel >= 0 && static_cast<std::size_t>(voice.channel) < owners_.size() &&
           owners_[static_cast<std::size_t>(voice.channel)] == source;
}

void MixerAudio::Start(Handle source, Voice& voice) {
    voice.waiting = false;
    Mix_Chunk* chunk = bank_.Chunk(voice.clip);
    if (!chunk) {
        // An unknown sound, or one that failed to load, is not pending, so its voice does not wait
        // forever.
        voice.waiting = bank_.IsPending(voice.clip);
        return;
    }
    // The first -1 asks for any free channel; the loop count is -1 for endless, 0 for once.
    const int channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    if (channel < 0 || static_cast<std::size_t>(channel) >= owners_.size()) return; // every channel busy: not heard
    owners_[static_cast<std::size_t>(channel)] = source;                            // whoever had it last has lost it
    voice.channel = channel;
    // Volume belongs to the channel and outlasts the sound before, so it is set on every start.
    Mix_Volume(channel, MixerVolume(voice.volume));
    // A source may have been paused while it waited.
    if (voice.paused) Mix_Pause(channel);
}

void MixerAudio::Play(Handle source, const std::string& clip, float volume, bool loop) {
    // Also drops the old voice, so a pause does not carry over.
    Stop(source);
    Voice& voice = voices_[source];
    voice.clip = clip;
    voice.volume = volume;
    voice.loop = loop;
    Start(source, voice);
}

void MixerAudio::Pause(Handle source) {
    auto it = voices_.find(source);
    if (it == voices_.end()) return;
    it->second.paused = true;
    if (OwnsChannel(source, it->second)) Mix_Pause(it->second.channel);
}

void MixerAudio::Resume(Handle source) {
    auto it = voices_.find(source);
    if (it == voices_.end()) return;
    it->second.paused = false;
    if (OwnsChannel(source, it->second)) Mix_Resume(it->second.channel);
}

void MixerAudio::Stop(Handle source) {
    auto it = voices_.find(source);
    if (it == voices_.end()) return;
    // Without this check, stopping a source would cut off whoever has the channel now.
    if (OwnsChannel(source, it->second)) {
        owners_[static_cast<std::size_t>(it->second.channel)] = 0;
        Mix_HaltChannel(it->second.channel);
    }
    voices_.erase(it);
}

void MixerAudio::SetVolume(Handle source, float volume) {
    auto it = voices_.find(source);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    if (OwnsChannel(source, it->second)) Mix_Volume(it->second.channel, MixerVolume(volume));
}

bool MixerAudio::IsPlaying(Handle source) const {
    auto it = voices_.find(source);
    if (it == voices_.end()) return false;
    const Voice& voice = it->second;
    if (voice.waiting) return true;
    return OwnsChannel(source, voice) && (voice.paused || Mix_Playing(voice.channel) != 0);
}

void MixerAudio::Update() {
    for (auto& [source, voice] : voices_)
        if (voice.waiting) Start(source, voice);
}

bool MixerAudio::AnyWaiting() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const auto& entry) { return entry.second.waiting; });
}

} // namespace myrmica::app
