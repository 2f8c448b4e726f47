#pragma once
#include <cstdint>
#include <string>

namespace rt {

// What plays sound: the front end's mixer. Found through scene.Service<AudioBackend>().
// Each AudioSource is one handle, valid while the source lives; Stop releases it.
class AudioBackend {
public:
    using Handle = std::uintptr_t;
    virtual ~AudioBackend() = default;

    // Starts `clip` from its beginning on the handle (replacing what it played).
    virtual void Play(Handle source, const std::string& clip, float volume, bool loop) = 0;
    virtual void Pause(Handle source) = 0;
    virtual void Resume(Handle source) = 0;
    virtual void Stop(Handle source) = 0;
    virtual void SetVolume(Handle source, float volume) = 0;
    // False once a clip that does not loop has played to its end.
    virtual bool IsPlaying(Handle source) const = 0;
};

} // namespace rt
