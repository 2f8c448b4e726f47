/*
 * Opens the mixer and renders each known sound to WAV data in a future, which Chunk later turns
 * into a mixer chunk. A sound moves from rendering_ to chunks_ on the first Chunk call that finds
 * it ready. Where jobs are deferred, Chunk only notes the name in wanted_, and MakeOnePending has
 * to be called to run them. The maps have no lock, so the methods belong on one thread.
 */
#include "app/SoundBank.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "app/SoundRecipes.h"
#include "runtime/Log.h"

namespace myrmica::app {

namespace {
#ifdef __EMSCRIPTEN__
// The browser build has no threads: the sounds are made on the main thread, one a frame
// (MakeOnePending).
constexpr std::launch kRenderPolicy = std::launch::deferred;
#else
// Starts the jobs at once on other threads, whereas deferred ones run only when something waits
// for them.
constexpr std::launch kRenderPolicy = std::launch::async;
#endif

template <class Entry>
bool Deferred(const Entry& entry) {
    // A wait of zero reads the state without blocking, and does not run a deferred job.
    return entry.second.wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
}
} // namespace

SoundBank::SoundBank(rt::Log& log) : log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Warning(std::string("No audio: ") + SDL_GetError() + "; the game is silent");
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log_.Warning(std::string("No audio device: ") + Mix_GetError() + "; the game is silent");
        // Undone here because the destructor does nothing for a closed bank.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    channels_ = Mix_AllocateChannels(16);
    int rate = 44100, channels = 2;
    Uint16 format = 0;
    // The device may run at another rate than asked for; the sounds are rendered at the real one.
    Mix_QuerySpec(&rate, &format, &channels);
    for (const std::string& name : SoundRecipes::Names())
        rendering_[name] = std::async(kRenderPolicy, [name, rate] { return SoundRecipes::Render(name, rate).EncodeWav(); });
}

SoundBank::~SoundBank() {
    if (!open_) return;
    for (auto& [name, job] : rendering_) job.wait();
    // Order matters: playback stops, then the chunks are freed, then the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Still true for a finished sound until Chunk has collected it.
bool SoundBank::IsPending(std::string_view name) const { return rendering_.find(name) != rendering_.end(); }

Mix_Chunk* SoundBank::Chunk(std::string_view name) {
    if (!open_) return nullptr;
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
    auto job = rendering_.find(name);
    if (job == rendering_.end()) return nullptr;
    switch (job->second.wait_for(std::chrono::seconds(0))) {
    case std::future_status::timeout: return nullptr;
    case std::future_status::deferred: wanted_.insert(job->first); return nullptr;
    case std::future_status::ready: break;
    }
    // A future gives its result only once, so the job is removed below. The name is copied first,
    // since erasing destroys the key.
    const std::vector<std::uint8_t> wav = job->second.get();
    const std::string soundName = job->first;
    rendering_.erase(job);
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The stream reads straight from wav, which must live until this returns; the 1 has the mixer
    // close the stream.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        // The sound is now in neither map, so later calls get nullptr and it no longer counts as
        // pending.
        log_.Warning("Sound " + soundName + " could not be loaded: " + Mix_GetError());
        return nullptr;
    }
    chunks_[soundName] = chunk;
    return chunk;
}

bool SoundBank::WaitsForThisThread() const {
    return std::any_of(rendering_.begin(), rendering_.end(), [](const auto& entry) { return Deferred(entry); });
}

void SoundBank::MakeOnePending() {
    const auto deferred = [](const auto& entry) { return Deferred(entry); };
    auto job = rendering_.end();
    // Sounds asked for go first, in name order, not in the order of asking.
    for (const std::string& name : wanted_)
        if (auto it = rendering_.find(name); it != rendering_.end() && deferred(*it)) {
            job = it;
            break;
        }
    // With none asked for, any deferred sound is made ahead of need.
    if (job == rendering_.end()) job = std::find_if(rendering_.begin(), rendering_.end(), deferred);
    if (job == rendering_.end()) return;
    wanted_.erase(job->first);
    job->second.wait(); // makes it here and now; the next Chunk call takes it
}

} // namespace myrmica::app
