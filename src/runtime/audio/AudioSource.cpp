#include "runtime/audio/AudioSource.h"

#include "runtime/Mathf.h"
#include "runtime/Scene.h"

namespace rt {

AudioBackend* AudioSource::Backend() const { return scene().Service<AudioBackend>(); }

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return; // a switched-off source stays silent
    playing_ = true;
    paused_ = false;
    elapsed_ = 0.f;
    if (AudioBackend* b = Backend()) b->Play(handle(), clip, volume_, loop);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (AudioBackend* b = Backend()) b->Pause(handle());
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (AudioBackend* b = Backend()) b->Resume(handle());
}

void AudioSource::Stop() {
    const bool wasPlaying = playing_;
    playing_ = false;
    paused_ = false;
    if (wasPlaying)
        if (AudioBackend* b = Backend()) b->Stop(handle());
}

bool AudioSource::IsPlaying() const {
    if (!playing_ || paused_) return false;
    if (AudioBackend* b = Backend()) return b->IsPlaying(handle());
    return true;
}

void AudioSource::SetVolume(float v) {
    volume_ = Clamp01(v);
    if (playing_)
        if (AudioBackend* b = Backend()) b->SetVolume(handle(), volume_);
}

void AudioSource::Update() {
    // Headless, a clip of known length ends by the frame time; like a real one, it plays on
    // while the scene's clock stands still.
    if (!playing_ || paused_ || loop || clipLength <= 0.f || Backend()) return;
    elapsed_ += scene().unscaledDeltaTime();
    if (elapsed_ >= clipLength) Stop();
}

void AudioSource::OnDisable() { Stop(); }

} // namespace rt
