/*
 * Checks an audio source with and without a sound backend. On its own the source keeps its play
 * state itself and ends a clip once the scene's ticks exceed its length. With a backend in the
 * scene it passes its calls on and asks the backend whether the clip still plays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Scene.h"
#include "runtime/audio/AudioBackend.h"
#include "runtime/audio/AudioSource.h"

namespace {

using rt::AudioSource;

TEST(AudioSource, HeadlessKeepsItsOwnState) {
    rt::Scene scene;
    auto& o = scene.CreateObject("AudioManager");
    auto& music = o.AddComponent<AudioSource>("bg_map", 0.5f, true);
    auto& bell = o.AddComponent<AudioSource>("bell");
    bell.clipLength = 1.f;
    auto& drums = o.AddComponent<AudioSource>("drums");
    drums.playOnAwake = true;
    EXPECT_FALSE(music.IsPlaying());

    music.Play();
    bell.Play();
    EXPECT_TRUE(music.IsPlaying());
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.IsPaused());
    music.UnPause();
    EXPECT_TRUE(music.IsPlaying());
    // Volumes above 1 are cut to 1.
    music.SetVolume(3);
    EXPECT_FLOAT_EQ(music.volume(), 1);

    for (int i = 0; i < 30; ++i) scene.Tick(1.f / 60);
    EXPECT_TRUE(drums.IsPlaying()); // started on its first frame, length unknown: plays on
    EXPECT_TRUE(bell.IsPlaying());
    // With the 30 frames before, this makes 61 of 1/60 s, just past the bell's one second. The
    // extra frame leaves room for rounding in the summed time.
    for (int i = 0; i < 31; ++i) scene.Tick(1.f / 60);
    EXPECT_FALSE(bell.IsPlaying()); // a clip of known length ends
    EXPECT_TRUE(music.IsPlaying()); // a loop does not

    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    music.UnPause(); // nothing to resume
    EXPECT_FALSE(music.IsPlaying());
    drums.SetEnabled(false);
    EXPECT_FALSE(drums.IsPlaying());
    drums.Play(); // a switched-off source stays silent
    EXPECT_FALSE(drums.IsPlaying());
}

// Writes each call down as text, with volumes cut to four characters such as 0.50. The playing
// flag lets a test say that the clip has ended.
class RecordingBackend : public rt::AudioBackend {
public:
    std::vector<std::string> calls;
    bool playing = true;
    void Play(Handle, const std::string& clip, float volume, bool loop) override {
        calls.push_back("play " + clip + " " + std::to_string(volume).substr(0, 4) + (loop ? " loop" : ""));
    }
    void Pause(Handle) override { calls.push_back("pause"); }
    void Resume(Handle) override { calls.push_back("resume"); }
    void Stop(Handle) override { calls.push_back("stop"); }
    void SetVolume(Handle, float volume) override { calls.push_back("volume " + std::to_string(volume).substr(0, 4)); }
    bool IsPlaying(Handle) const override { return playing; }
};

TEST(AudioSource, PlaysThroughTheScenesBackend) {
    // Declared outside the inner block because the scene still calls stop on it while being torn
    // down.
    RecordingBackend backend;
    std::vector<std::string> expected;
    {
        rt::Scene scene;
        scene.SetService<rt::AudioBackend>(&backend);
        auto& o = scene.CreateObject("Fight");
        auto& drums = o.AddComponent<AudioSource>("drums", 0.8f, true);
        drums.SetVolume(0.5f); // not playing: only remembered
        drums.Play();
        drums.SetVolume(0.25f);
        drums.Pause();
        // A second pause in a row must not reach the backend, so the list below holds only one.
        drums.Pause();
        drums.UnPause();
        EXPECT_TRUE(drums.IsPlaying());
        backend.playing = false; // the mixer says the clip ended
        EXPECT_FALSE(drums.IsPlaying());
        // After the clip has ended this is a fresh play, and it uses the last volume set, 0.25.
        drums.Play();
        expected = {"play drums 0.50 loop", "volume 0.25", "pause", "resume", "play drums 0.25 loop"};
        EXPECT_EQ(backend.calls, expected);
    }
    // Tearing the scene down stops the source.
    expected.push_back("stop");
    EXPECT_EQ(backend.calls, expected);
}

} // namespace
