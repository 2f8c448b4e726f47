#pragma once
#include <string>

#include "runtime/Component.h"
#include "runtime/audio/AudioBackend.h"

namespace rt {

// A sound of the scene (music track, interface click, drums). It plays through the scene's
// AudioBackend; without one (headless) it keeps its own state: playing after Play until Stop
// or Pause, and, for a clip that does not loop and has a known clipLength, until that many
// seconds of scene time have passed. With playOnAwake it starts on its first frame.
// Disabling or destroying it stops it.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::string clipName, float vol = 1.f, bool looping = false)
        : clip(std::move(clipName)), loop(looping), volume_(vol < 0 ? 0 : (vol > 1 ? 1 : vol)) {}

    std::string clip;
    bool loop = false;
    bool playOnAwake = false;
    float clipLength = 0.f; // seconds; 0 when unknown (headless only)

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    float volume() const { return volume_; }
    // Clamped to 0..1; a playing sound changes at once.
    void SetVolume(float v);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    AudioBackend* Backend() const;
    AudioBackend::Handle handle() const { return reinterpret_cast<AudioBackend::Handle>(this); }

    float volume_ = 1.f;
    bool playing_ = false; // Play was called and neither Stop nor the clip's end followed
    bool paused_ = false;
    float elapsed_ = 0.f;
};

} // namespace rt
