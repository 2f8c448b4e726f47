/*
 * Synthesises sounds into one mono float buffer and turns the result into WAV bytes. The
 * instruments compute their samples one by one and sum them into the same buffer, so notes may
 * overlap in any order; tones, bells, drums and noise go through Add, which decides what happens
 * past the end, while drones write straight to the buffer. Sums may exceed 1 while a sound is
 * being built, so Normalize belongs after the last instrument and before EncodeWav, which cuts off
 * whatever is still too loud.
 */
#include "app/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace myrmica::app {

namespace {
constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

// `phase` is in radians and must not be negative, as the triangle's fmod would keep the sign;
// `age`, the seconds since the note began, matters only to Pluck.
float WaveSample(SoundSynth::Wave wave, float phase, float age) {
    switch (wave) {
    case SoundSynth::Wave::Sine: return std::sin(phase);
    case SoundSynth::Wave::Warm: {
        // sin p + 0.3 sin 2p + 0.1 sin 3p, from one sine and cosine
        const float s = std::sin(phase), c = std::cos(phase);
        // sin 2p is 2sc and sin 3p is s(3 - 4s²), hence 0.6 for a second harmonic of 0.3.
        return s + 0.6f * s * c + 0.1f * s * (3.f - 4.f * s * s);
    }
    case SoundSynth::Wave::Triangle: {
        const float p = std::fmod(phase, kTwoPi) / kTwoPi;
        // Starts at its peak: p = 0 gives 1, p = 0.5 gives -1. The envelope's attack hides that
        // jump from silence.
        return 4.f * std::abs(p - 0.5f) - 1.f;
    }
    case SoundSynth::Wave::Pluck: {
        // Upper harmonics die away first, as on a plucked string. sin(kp) by the usual
        // recurrence, the k-th harmonic's decay as the k-th power of the first.
        const float s1 = std::sin(phase), twoCos = 2.f * std::cos(phase);
        const float d1 = std::exp(-age * 3.f);
        // sin((k+1)p) = 2 cos p · sin kp - sin((k-1)p), started from sin 0 and sin p. At age 0.1
        // the first harmonic is down to 0.74 and the fifth to 0.74^5, about 0.22, before the
        // division by k.
        float prev = 0.f, cur = s1, decay = d1, v = 0.f;
        for (int k = 1; k <= 5; ++k) {
            v += cur * decay / static_cast<float>(k);
            const float next = twoCos * cur - prev;
            prev = cur;
            cur = next;
            decay *= d1;
        }
        return v;
    }
    }
    return 0.f;
}

void PutLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
}
} // namespace

// Straight rise, exponential fall towards `sustain` (5% of the gap is left after `decay` seconds),
// then a squared fade. The release starts from the level reached at `held`, so a note let go
// during its attack or decay does not jump. Zero attack, decay or release never divides by zero.
float SoundSynth::Envelope::At(float t, float held) const {
    if (t < 0.f) return 0.f;
    auto level = [this](float u) {
        if (u < attack) return u / attack;
        const float d = decay > 0.f ? (u - attack) / decay : 10.f;
        return sustain + (1.f - sustain) * std::exp(-3.f * d);
    };
    if (t < held) return level(t);
    if (release <= 0.f) return 0.f;
    const float r = (t - held) / release;
    return r >= 1.f ? 0.f : level(held) * (1.f - r) * (1.f - r);
}

// At least one sample is kept, because Add takes the index modulo the size and the drones divide
// by the length.
SoundSynth::SoundSynth(int sampleRate, float seconds, bool looping)
    : rate_(sampleRate), looping_(looping),
      samples_(static_cast<std::size_t>(std::max(1.f, seconds * static_cast<float>(sampleRate))), 0.f) {}

// Equal temperament around note 69 = 440 Hz: twelve notes lower, 57 gives 220 Hz.
float SoundSynth::MidiToFrequency(int note) { return 440.f * std::pow(2.f, static_cast<float>(note - 69) / 12.f); }

void SoundSynth::Add(std::int64_t index, float value) {
    const auto n = static_cast<std::int64_t>(samples_.size());
    // % keeps the sign in C++, so n is added and taken off again: with n = 100, index 105 lands on
    // 5 and -1 on 99.
    if (looping_) index = ((index % n) + n) % n;
    else if (index < 0 || index >= n) return;
    samples_[static_cast<std::size_t>(index)] += value;
}

void SoundSynth::AddTone(float start, float held, float frequency, float amplitude, Wave wave, const Envelope& envelope, float vibrato) {
    const float rate = static_cast<float>(rate_);
    const auto first = static_cast<std::int64_t>(start * rate);
    // The release comes on top of `held`, so a late note can run past the buffer; Add wraps or
    // drops that part.
    const auto count = static_cast<std::int64_t>((held + envelope.release) * rate);
    float phase = 0.f;
    for (std::int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        // The vibrato fades in so that short notes stay clean.
        const float wobble = vibrato > 0.f ? vibrato * std::min(1.f, t / 0.4f) * std::sin(kTwoPi * 5.f * t) : 0.f;
        // The phase is summed step by step because the frequency moves; computing it from t would
        // make the wave jump. `vibrato` is a fraction of the frequency: 0.006 at 440 Hz swings it
        // by up to 2.64 Hz either way.
        phase += kTwoPi * frequency * (1.f + wobble) / rate;
        // Dropping whole turns leaves the wave unchanged and keeps the float fine enough for the
        // small steps.
        if (phase > 1000.f * kTwoPi) phase = std::fmod(phase, kTwoPi);
        Add(first + i, amplitude * envelope.At(t, held) * WaveSample(wave, phase, t));
    }
}

void SoundSynth::AddDrone(float frequency, float amplitude, float swellCycles) {
    const float length = seconds();
    // Whole cycles over the buffer make the loop seamless.
    const float cycles = std::max(1.f, std::round(frequency * length));
    // The pitch gives way slightly to the loop: 65.41 Hz over 12.63 s is 826.2 cycles, rounded to
    // 826, or 65.39 Hz. The octave above and the swell then fit whole cycles too.
    const float f = cycles / length;
    const float swell = std::max(1.f, std::round(swellCycles)) / length;
    const float rate = static_cast<float>(rate_);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const float level = 0.75f + 0.25f * std::sin(kTwoPi * swell * t);
        samples_[i] += amplitude * level * (std::sin(kTwoPi * f * t) + 0.25f * std::sin(kTwoPi * 2.f * f * t));
    }
}

void SoundSynth::AddBell(float start, float frequency, float amplitude, float ring) {
    // Partials of a small church bell: hum, prime, tierce, quint, nominal.
    static constexpr float kRatio[] = {0.5f, 1.f, 1.19f, 1.5f, 2.f, 2.74f};
    // Paired with kRatio by index, so both tables must keep the same length.
    static constexpr float kLevel[] = {0.35f, 1.f, 0.45f, 0.3f, 0.5f, 0.2f};
    const float rate = static_cast<float>(rate_);
    const auto first = static_cast<std::int64_t>(start * rate);
    const auto count = static_cast<std::int64_t>(ring * rate);
    for (std::int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float strike = std::min(1.f, t / 0.003f);
        float v = 0.f;
        for (std::size_t k = 0; k < std::size(kRatio); ++k) {
            // Higher partials die sooner: with a ring of 3.4 s, ratio 0.5 gets 1.94 s and ratio
            // 2.74 gets 0.67 s. Even the slowest is down to about 0.001 at the end of the ring, so
            // stopping there is not heard.
            const float decay = ring / (1.f + 1.5f * kRatio[k]);
            v += kLevel[k] * std::exp(-t * 4.f / decay) * std::sin(kTwoPi * frequency * kRatio[k] * t);
        }
        Add(first + i, amplitude * strike * v);
    }
}

void SoundSynth::AddDrum(float start, float amplitude, float pitchHigh, float pitchLow, float ring) {
    const float rate = static_cast<float>(rate_);
    const auto first = static_cast<std::int64_t>(start * rate);
    const auto count = static_cast<std::int64_t>(ring * rate);
    float phase = 0.f;
    for (std::int64_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        // The drop is quick: from 130 towards 55 Hz, the pitch is near 83 Hz after 0.04 s.
        const float f = pitchLow + (pitchHigh - pitchLow) * std::exp(-t * 25.f);
        phase += kTwoPi * f / rate;
        const float body = std::sin(phase) * std::exp(-t * 5.f / ring);
        // The unsigned overflow is intended. The state carries over between drums and noise
        // bursts, so changing the order of calls changes their noise, while the same calls on a
        // new buffer repeat exactly.
        noise_ = noise_ * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly and map to -1 up to just below 1.
        const float white = static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1.f;
        const float slap = white * std::exp(-t * 90.f) * 0.35f;
        Add(first + i, amplitude * std::min(1.f, t / 0.002f) * (body + slap));
    }
}

void SoundSynth::AddNoise(float start, float duration, float amplitude) {
    const float rate = static_cast<float>(rate_);
    const auto first = static_cast<std::int64_t>(start * rate);
    const auto count = static_cast<std::int64_t>(duration * rate);
    float low = 0.f;
    for (std::int64_t i = 0; i < count; ++i) {
        noise_ = noise_ * 1664525u + 1013904223u;
        const float white = static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1.f;
        low += 0.5f * (white - low); // takes the hiss off the top
        const float fade = 1.f - static_cast<float>(i) / static_cast<float>(count);
        Add(first + i, amplitude * fade * fade * low);
    }
}

void SoundSynth::Normalize(float peak) {
    float loudest = 0.f;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    // A silent buffer has no peak to scale and would divide by zero.
    if (loudest <= 0.f) return;
    const float k = peak / loudest;
    for (float& s : samples_) s *= k;
}

std::vector<std::uint8_t> SoundSynth::EncodeWav() const {
    const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : {'R', 'I', 'F', 'F'}) out.push_back(static_cast<std::uint8_t>(c));
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36.
    PutLE(out, 36 + dataBytes, 4);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) out.push_back(static_cast<std::uint8_t>(c));
    PutLE(out, 16, 4);                                    // format chunk size
    PutLE(out, 1, 2);                                     // PCM
    PutLE(out, 1, 2);                                     // mono
    PutLE(out, static_cast<std::uint32_t>(rate_), 4);     // sample rate
    PutLE(out, static_cast<std::uint32_t>(rate_) * 2, 4); // byte rate
    PutLE(out, 2, 2);                                     // block align
    PutLE(out, 16, 2);                                    // bits per sample
    for (char c : {'d', 'a', 't', 'a'}) out.push_back(static_cast<std::uint8_t>(c));
    PutLE(out, dataBytes, 4);
    for (float s : samples_) {
        // Clamped before the conversion, since 1.2 would become 39320, beyond 16 bits.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
        // The unsigned cast keeps the two's complement bits without sign extension: -1 is written
        // as FF FF.
        PutLE(out, static_cast<std::uint16_t>(v), 2);
    }
    return out;
}

} // namespace myrmica::app
