#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "runtime/net/HttpFetcher.h"

namespace rt {

class Log;

// The remote settings service: a small JSON document of settings that the makers publish,
// fetched once a run on a worker thread so that nothing on screen waits for the network.
//
// A document is a JSON object; the members the game declared must have their declared type
// (others are ignored); anything else (not JSON, a wrong type, a key twice, too large) is
// refused as a whole and changes nothing. An accepted document is cached in the data folder,
// so a later run without the network still has the last values (origin Cached); with neither
// the values are the callers' defaults (origin Default).
//
// Everything but the fetch itself happens on the main thread: the worker's result and its log
// lines are handed over by TakeCompletion, which the owner calls once a frame.
class RemoteSettings {
public:
    enum class Origin { Remote, Cached, Default };
    enum class Kind { Bool, String };
    struct Key {
        std::string name;
        Kind kind;
    };
    using Value = std::variant<bool, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    struct Config {
        std::string address;             // empty: no remote settings at all
        std::filesystem::path cacheFile; // empty: nothing is cached
        std::vector<Key> keys;
        int connectTimeoutMs = 3000;
        int totalTimeoutMs = 6000;
        std::size_t maxBytes = 16 * 1024;
    };

    static constexpr char kCacheFileName[] = "remote-settings.json";
    static constexpr char kEnvironmentHeader[] = "Myrmica-Environment";

    // Reads the cache of a previous run. An address that is not a settings source (see
    // WebAddress) is refused with a warning and the service stays off.
    RemoteSettings(HttpFetcher* fetcher, Config config, Log* log);
    // A fetch still under way is cancelled and waited for.
    ~RemoteSettings();
    RemoteSettings(const RemoteSettings&) = delete;
    RemoteSettings& operator=(const RemoteSettings&) = delete;

    // An address is set and a fetcher can reach it.
    bool Enabled() const { return fetcher_ && !config_.address.empty(); }
    bool FetchRequested() const { return requested_; }
    // Sent with the request so that the service can answer per environment; a token of
    // letters, digits, '.', '_' and '-' (anything else is refused and none is sent).
    void SetEnvironmentId(std::string id);
    // Starts the one fetch of the run; later calls do nothing.
    void FetchConfigs();
    // When the fetch has finished since the last call: its origin, after the values were
    // updated and the fetch's own log lines written.
    std::optional<Origin> TakeCompletion();
    // Blocks until a requested fetch has finished (at most its time-out). The headless
    // driver waits so that its runs do not depend on how fast the network was; the game never
    // does.
    void WaitForFetch();
    // Called on the worker's thread when the fetch has finished, so that a game resting until
    // something happens knows that TakeCompletion has news. It must not block.
    void SetFinishedListener(std::function<void()> listener);

    bool GetBool(std::string_view key, bool fallback) const;
    std::string GetString(std::string_view key, std::string fallback) const;

    // The declared keys of a settings document (exposed for the fuzzer); nullopt with the
    // reason in `why` when it is refused.
    static std::optional<Values> ParseDocument(std::string_view text, const std::vector<Key>& keys, std::size_t maxBytes, std::string& why);

private:
    struct Result {
        bool fresh = false;
        Values values;
        std::vector<std::string> warnings;
    };

    void LoadCache();
    Result Fetch(const HttpRequest& request) const;
    std::string CacheText(const Values& values) const;

    HttpFetcher* fetcher_;
    Config config_;
    Log* log_;
    Values values_;
    bool cached_ = false;
    bool requested_ = false;
    std::string environment_;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable fetched_;
    bool running_ = false;             // guarded by mutex_
    std::optional<Result> finished_;   // guarded by mutex_
    std::function<void()> onFinished_; // guarded by mutex_
};

} // namespace rt
