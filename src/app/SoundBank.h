#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <future>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Log;
}

namespace myrmica::app {

// The mixer device and the game's sounds as mixer chunks. The sounds are synthesised on worker
// threads when the bank opens, so the first frame does not wait for them; a sound that is not
// // finished yet reads as pending and the caller tries again on a later frame. The browser build
// has no threads: there the sounds wait until MakeOnePending makes them, one a call.
//
// Without an audio device (a server, a container) the bank stays closed: every request answers
// nullptr and the game is silent, which is said once in the log.
class SoundBank {
public:
    explicit SoundBank(rt::Log& log);
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    bool open() const { return open_; }
    // The chunk of a sound from SoundRecipes; nullptr when closed, unknown or still pending.
    Mix_Chunk* Chunk(std::string_view name);
    bool IsPending(std::string_view name) const;
    int channels() const { return channels_; }
    // Makes one sound that waits for this thread (the browser build's), one that was asked
    // for first; nothing where worker threads make them.
    void MakeOnePending();
    // Whether a sound waits for MakeOnePending (only where no worker threads make them).
    bool WaitsForThisThread() const;

private:
    rt::Log& log_;
    bool open_ = false;
    int channels_ = 0;
    std::map<std::string, std::future<std::vector<std::uint8_t>>, std::less<>> rendering_;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
    std::set<std::string, std::less<>> wanted_; // asked for while waiting to be made
};

} // namespace myrmica::app
