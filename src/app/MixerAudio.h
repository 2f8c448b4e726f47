#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/audio/AudioBackend.h"

namespace myrmica::app {

class SoundBank;

// The scene's audio sources played on the mixer's channels. A source asking for a sound
// that is still being synthesised counts as playing and starts once the sound is ready
// (Update checks every frame). When the mixer reuses a channel for another source, the
// source that had it stops playing.
class MixerAudio : public rt::AudioBackend {
public:
    explicit MixerAudio(SoundBank& bank);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void Play(Handle source, const std::string& clip, float volume, bool loop) override;
    void Pause(Handle source) override;
    void Resume(Handle source) override;
    void Stop(Handle source) override;
    void SetVolume(Handle source, float volume) override;
    bool IsPlaying(Handle source) const override;

    // Starts the sounds that were waiting for their synthesis.
    void Update();
    // Whether a source waits for its sound, which Update starts once it is made.
    bool AnyWaiting() const;

private:
    struct Voice {
        std::string clip;
        float volume = 1.f;
        bool loop = false;
        bool paused = false;
        bool waiting = false; // the sound is not synthesised yet
        int channel = -1;
    };
    void Start(Handle source, Voice& voice);
    bool OwnsChannel(Handle source, const Voice& voice) const;

    SoundBank& bank_;
    std::unordered_map<Handle, Voice> voices_;
    std::vector<Handle> owners_; // by channel; 0 for none
};

} // namespace myrmica::app
