#pragma once
#include <cstdint>
#include <vector>

namespace myrmica::app {

// A mono sample buffer with the few instruments our sounds are made of. Everything we play is
// built from these at start-up, so no audio file ships with the game.
//
// A looping buffer wraps the tails of its notes around to the start, and its drones use whole
// cycles, so the end joins the beginning without a click.
class SoundSynth {
public:
    enum class Wave { Sine, Warm, Triangle, Pluck };
    // Attack and release in seconds; the level falls from 1 to `sustain` over `decay` seconds.
    struct Envelope {
        float attack = 0.01f;
        float decay = 0.2f;
        float sustain = 0.7f;
        float release = 0.3f;
        float At(float t, float held) const;
    };

    SoundSynth(int sampleRate, float seconds, bool looping);

    int sampleRate() const { return rate_; }
    float seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(rate_); }
    bool looping() const { return looping_; }
    const std::vector<float>& samples() const { return samples_; }

    // A note held for `held` seconds (the release follows), optionally with a gentle vibrato.
    void AddTone(float start, float held, float frequency, float amplitude, Wave wave, const Envelope& envelope, float vibrato = 0.f);
    // A tone over the whole buffer with a slow swell, tuned to fit a whole number of cycles.
    void AddDrone(float frequency, float amplitude, float swellCycles);
    // An inharmonic struck bell that rings out over `ring` seconds.
    void AddBell(float start, float frequency, float amplitude, float ring);
    // A skin drum: a sine that falls from `pitchHigh` to `pitchLow`, with a short noisy slap.
    void AddDrum(float start, float amplitude, float pitchHigh, float pitchLow, float ring);
    // A burst of white noise fading out over `duration`.
    void AddNoise(float start, float duration, float amplitude);

    // Scales the buffer so that its loudest sample is `peak`.
    void Normalize(float peak);
    // 16-bit PCM in a RIFF/WAVE container, the form the mixer loads from memory.
    std::vector<std::uint8_t> EncodeWav() const;

    static float MidiToFrequency(int note);

private:
    void Add(std::int64_t index, float value);

    int rate_;
    bool looping_;
    std::vector<float> samples_;
    std::uint32_t noise_ = 0x2545F491u;
};

} // namespace myrmica::app
