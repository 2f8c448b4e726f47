#include "app/SoundRecipes.h"

#include <algorithm>

namespace myrmica::app {

namespace {

struct Note {
    float beat;
    float beats;
    int midi;
};

// A short loop: a melody over held chords and a drone, all in whole bars.
struct Tune {
    float bpm;
    float beats;
    SoundSynth::Wave lead;
    SoundSynth::Envelope leadEnvelope;
    float vibrato;
    std::vector<Note> melody;
    std::vector<Note> chords; // several notes at one beat sound together
    std::vector<int> drone;
};

SoundSynth RenderTune(const Tune& tune, int rate) {
    const float beat = 60.f / tune.bpm;
    SoundSynth s(rate, tune.beats * beat, true);
    for (int midi : tune.drone) s.AddDrone(SoundSynth::MidiToFrequency(midi), 0.05f, 2.f);
    const SoundSynth::Envelope pad{0.6f, 1.5f, 0.6f, 1.2f};
    for (const Note& n : tune.chords)
        s.AddTone(n.beat * beat, n.beats * beat, SoundSynth::MidiToFrequency(n.midi), 0.07f, SoundSynth::Wave::Warm, pad);
    for (const Note& n : tune.melody)
        s.AddTone(n.beat * beat, n.beats * beat * 0.9f, SoundSynth::MidiToFrequency(n.midi), 0.22f, tune.lead, tune.leadEnvelope,
                  tune.vibrato);
    s.Normalize(0.6f);
    return s;
}

// Notes are given one after another; their start beats follow from the lengths. A midi value
// of 0 is a rest.
std::vector<Note> Phrase(std::initializer_list<std::pair<int, float>> notes) {
    std::vector<Note> out;
    float at = 0.f;
    for (auto [midi, beats] : notes) {
        if (midi > 0) out.push_back({at, beats, midi});
        at += beats;
    }
    return out;
}

// One chord per bar of four beats, each chord a list of midi notes.
std::vector<Note> Chords(std::initializer_list<std::initializer_list<int>> bars) {
    std::vector<Note> out;
    float at = 0.f;
    for (const auto& chord : bars) {
        for (int midi : chord) out.push_back({at, 3.6f, midi});
        at += 4.f;
    }
    return out;
}

// Warm and unhurried: the colony at home. C major pentatonic.
// clang-format off
Tune NestTune() {
    return {76.f, 16.f, SoundSynth::Wave::Warm, {0.04f, 0.4f, 0.55f, 0.5f}, 0.004f,
            Phrase({{76, 1}, {79, 1}, {81, 2}, {79, 1}, {76, 1}, {74, 2}, {72, 1}, {74, 1}, {76, 1}, {79, 1}, {74, 3}, {0, 1}}),
            Chords({{48, 55, 64}, {45, 52, 60}, {41, 48, 57}, {43, 50, 59}}), {36}};
}

// Out on the map: a plucked walking line in D dorian.
Tune MapTune() {
    return {92.f, 16.f, SoundSynth::Wave::Pluck, {0.005f, 0.25f, 0.3f, 0.35f}, 0.f,
            Phrase({{74, .5f}, {77, .5f}, {81, 1}, {79, .5f}, {77, .5f}, {76, 1},
                    {74, .5f}, {76, .5f}, {77, 1}, {69, 2},
                    {72, .5f}, {74, .5f}, {76, 1}, {79, .5f}, {77, .5f}, {76, 1},
                    {74, 3}, {0, 1}}),
            Chords({{50, 57, 65}, {48, 55, 64}, {46, 53, 62}, {50, 57, 64}}), {38, 45}};
}

// Sparse and cold: A minor, slow, glassy.
Tune WinterTune() {
    return {60.f, 16.f, SoundSynth::Wave::Sine, {0.02f, 1.2f, 0.35f, 1.4f}, 0.006f,
            Phrase({{76, 1.5f}, {74, .5f}, {72, 2}, {71, 2}, {76, 2}, {69, 1.5f}, {71, .5f}, {72, 2}, {71, 4}}),
            Chords({{45, 52, 60}, {41, 48, 57}, {45, 52, 60}, {40, 47, 56}}), {33, 40}};
}
// clang-format on

SoundSynth Click(int rate) {
    SoundSynth s(rate, 0.08f, false);
    s.AddNoise(0.f, 0.006f, 0.5f);
    s.AddTone(0.f, 0.01f, 1800.f, 0.6f, SoundSynth::Wave::Sine, {0.001f, 0.02f, 0.f, 0.04f});
    s.Normalize(0.7f);
    return s;
}

SoundSynth DeathBell(int rate) {
    SoundSynth s(rate, 3.5f, false);
    s.AddBell(0.f, SoundSynth::MidiToFrequency(69), 0.5f, 3.4f);
    s.Normalize(0.7f);
    return s;
}

// Three falling soft tones, a small lament.
SoundSynth AntsDied(int rate) {
    SoundSynth s(rate, 1.8f, false);
    const SoundSynth::Envelope env{0.03f, 0.2f, 0.6f, 0.3f};
    s.AddTone(0.0f, 0.28f, SoundSynth::MidiToFrequency(67), 0.4f, SoundSynth::Wave::Triangle, env, 0.005f);
    s.AddTone(0.35f, 0.28f, SoundSynth::MidiToFrequency(63), 0.4f, SoundSynth::Wave::Triangle, env, 0.005f);
    s.AddTone(0.7f, 0.7f, SoundSynth::MidiToFrequency(60), 0.45f, SoundSynth::Wave::Triangle, env, 0.008f);
    s.AddTone(0.7f, 0.7f, SoundSynth::MidiToFrequency(48), 0.25f, SoundSynth::Wave::Warm, env);
    s.Normalize(0.65f);
    return s;
}

// Two bars of war drums at 104 beats a minute, looping: low toms on the strong beats, a
// higher answer, and a rumble at the end of the second bar.
SoundSynth Drums(int rate) {
    const float beat = 60.f / 104.f;
    SoundSynth s(rate, 8.f * beat, true);
    struct Hit {
        float at;
        float amp;
        bool low;
    };
    static constexpr Hit kHits[] = {{0.f, 1.f, true},  {1.f, .6f, false},   {1.5f, .45f, false}, {2.f, .85f, true},   {3.f, .6f, false},
                                    {4.f, 1.f, true},  {4.75f, .5f, true},  {5.f, .6f, false},   {6.f, .85f, true},   {6.5f, .55f, false},
                                    {7.f, .5f, false}, {7.25f, .5f, false}, {7.5f, .6f, false},  {7.75f, .65f, false}};
    for (const Hit& h : kHits) {
        if (h.low) s.AddDrum(h.at * beat, h.amp, 130.f, 55.f, 0.6f);
        else s.AddDrum(h.at * beat, h.amp * 0.8f, 260.f, 140.f, 0.3f);
    }
    s.Normalize(0.75f);
    return s;
}

} // namespace

const std::vector<std::string>& SoundRecipes::Names() {
    static const std::vector<std::string> kNames{"bg_nest", "bg_map", "bg_winter", "interF", "interFDeathBell", "antsdied", "drums"};
    return kNames;
}

bool SoundRecipes::Has(std::string_view name) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

SoundSynth SoundRecipes::Render(std::string_view name, int rate) {
    if (name == "bg_nest") return RenderTune(NestTune(), rate);
    if (name == "bg_map") return RenderTune(MapTune(), rate);
    if (name == "bg_winter") return RenderTune(WinterTune(), rate);
    if (name == "interF") return Click(rate);
    if (name == "interFDeathBell") return DeathBell(rate);
    if (name == "antsdied") return AntsDied(rate);
    if (name == "drums") return Drums(rate);
    return SoundSynth(rate, 0.05f, false);
}

} // namespace myrmica::app
