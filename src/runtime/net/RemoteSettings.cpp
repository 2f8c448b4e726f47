/*
 * Fetches settings on a worker thread and answers lookups from values_, which starts out with the
 * cached settings if they can be used. The owner calls FetchConfigs and later TakeCompletion, and
 * only there do fetched values replace values_ and warnings reach the log. The worker reads
 * config_, writes the cache file and hands over its Result in finished_ under mutex_. Cached and
 * fetched settings pass the same check in ReadSettings, which accepts an object whole or not at
 * all.
 */
#include "runtime/net/RemoteSettings.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "runtime/AtomicFile.h"
#include "runtime/Log.h"
#include "runtime/TextFile.h"
#include "runtime/net/WebAddress.h"
#include "runtime/serial/JsonTree.h"
#include "runtime/serial/JsonWriter.h"

namespace rt {

namespace {

using serial::JsonNode;

// The members of a settings object that the game declared; nullopt when one is refused.
std::optional<RemoteSettings::Values> ReadSettings(const JsonNode& object, const std::vector<RemoteSettings::Key>& keys, std::string& why) {
    if (!object.IsObject()) {
        why = "the settings are not a JSON object";
        return std::nullopt;
    }
    RemoteSettings::Values values;
    for (std::size_t i = 0; i < object.Size(); ++i) {
        const std::string_view name = object.MemberKey(i);
        const auto key = std::find_if(keys.begin(), keys.end(), [&](const RemoteSettings::Key& k) { return k.name == name; });
        // Members the game did not declare are passed over, whatever their type, and do not spoil
        // the rest.
        if (key == keys.end()) continue;
        // Without this check emplace would silently keep the first of the two values.
        if (values.count(name)) {
            why = "\"" + key->name + "\" is given twice";
            return std::nullopt;
        }
        const JsonNode& value = object.MemberValue(i);
        // Nothing is converted: the string "true" for a Bool key refuses the whole object.
        if (key->kind == RemoteSettings::Kind::Bool && value.IsBool()) {
            values.emplace(key->name, value.BoolValue());
        } else if (key->kind == RemoteSettings::Kind::String && value.IsString()) {
            values.emplace(key->name, std::string(value.Text()));
        } else {
            why = "\"" + key->name + "\" should be " + (key->kind == RemoteSettings::Kind::Bool ? "true or false" : "a string");
            return std::nullopt;
        }
    }
    // Declared keys that did not come are simply absent, and the getters then return the caller's
    // fallback.
    return values;
}

// The id is put into a header line as it stands, so spaces, colons and line breaks must not get
// through. The lambda takes unsigned char because isalnum is undefined for negative values.
bool IsToken(std::string_view id) {
    return !id.empty() && id.size() <= 64 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

} // namespace

RemoteSettings::RemoteSettings(HttpFetcher* fetcher, Config config, Log* log) : fetcher_(fetcher), config_(std::move(config)), log_(log) {
    if (config_.address.empty()) return;
    if (!WebAddress::IsSettingsSource(config_.address)) {
        if (log_) log_->Warning("Remote settings address refused (https only): " + config_.address);
        // Leaves the same state as no address at all; the cache is not read either.
        config_.address.clear();
        return;
    }
    LoadCache();
}

RemoteSettings::~RemoteSettings() {
    // The worker uses members of this object, so it has to end before they go. Raising the flag
    // first lets the transfer give up early; otherwise the join could last until the time-out.
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void RemoteSettings::LoadCache() {
    if (config_.cacheFile.empty()) return;
    // The cache holds the address it came from beside the settings, so that pointing the
    // game at another service does not show the old one's values.
    const TextFile::Result file = TextFile::Read(config_.cacheFile, config_.maxBytes * 2);
    if (file.status == TextFile::Status::Missing) return;
    std::string why = file.error;
    if (file.status == TextFile::Status::Read) {
        serial::JsonTree tree;
        if (!tree.Parse(file.text)) {
            why = tree.error();
        } else if (const JsonNode& root = tree.root(); root.IsObject() && root.Size() == 2 && root.MemberKey(0) == "source" &&
                                                       root.MemberValue(0).IsString() && root.MemberKey(1) == "settings") {
            // Not an error, so no warning: the values stay empty until a fetch succeeds, which
            // then overwrites the file.
            if (root.MemberValue(0).Text() != config_.address) return; // another service's
            if (auto values = ReadSettings(root.MemberValue(1), config_.keys, why)) {
                values_ = std::move(*values);
                // TakeCompletion uses this to tell Cached from Default when the fetch brings
                // nothing.
                cached_ = true;
                return;
            }
        } else {
            why = "not a cache of remote settings";
        }
    }
    if (log_) log_->Warning("The cached remote settings could not be used: " + why);
}

void RemoteSettings::SetEnvironmentId(std::string id) {
    if (IsToken(id)) {
        environment_ = std::move(id);
        return;
    }
    // A refused id also drops the one set before. An id counts only if set before FetchConfigs,
    // which copies it into the request.
    environment_.clear();
    if (log_) log_->Warning("Remote settings environment refused: " + id);
}

void RemoteSettings::FetchConfigs() {
    // requested_ stays set when the fetch ends, so a second call does nothing, even after a
    // failure.
    if (requested_ || !Enabled()) return;
    requested_ = true;
    HttpRequest request;
    request.url = config_.address;
    if (!environment_.empty()) request.headers.push_back(std::string(kEnvironmentHeader) + ": " + environment_);
    request.connectTimeoutMs = config_.connectTimeoutMs;
    request.totalTimeoutMs = config_.totalTimeoutMs;
    request.maxBytes = config_.maxBytes;
    request.cancel = &cancel_;
    // Has to be set before the thread starts: set afterwards, it could overwrite the worker's
    // false and leave WaitForFetch waiting for ever.
    running_ = true;
    worker_ = std::thread([this, request] {
        Result result = Fetch(request);
        // Taken only after the transfer, so the other methods do not wait on the network for the
        // lock.
        std::lock_guard lock(mutex_);
        finished_ = std::move(result);
        running_ = false;
        fetched_.notify_all();
        // Runs on the worker with mutex_ held, so the listener should just signal and return;
        // TakeCompletion, WaitForFetch and SetFinishedListener need the same lock.
        if (onFinished_) onFinished_();
    });
}

// Runs on the worker, so it collects warnings for TakeCompletion to log.
RemoteSettings::Result RemoteSettings::Fetch(const HttpRequest& request) const {
    Result result;
    const HttpResponse response = fetcher_->Get(request);
    if (!response.ok) {
        result.warnings.push_back("Remote settings could not be fetched: " + response.error);
        return result;
    }
    std::string why;
    auto values = ParseDocument(response.body, config_.keys, config_.maxBytes, why);
    if (!values) {
        result.warnings.push_back("Remote settings refused: " + why);
        return result;
    }
    // A failed write costs only the cache; the fetched values are still used in this run.
    if (!config_.cacheFile.empty())
        if (const auto written = AtomicFile::Write(config_.cacheFile, CacheText(*values)); !written)
            result.warnings.push_back("Remote settings could not be cached: " + written.error);
    result.fresh = true;
    result.values = std::move(*values);
    return result;
}

// LoadCache accepts just these two members in this order, so both methods have to change together.
std::string RemoteSettings::CacheText(const Values& values) const {
    serial::JsonWriter w;
    w.StartObject();
    w.Key("source");
    w.String(config_.address);
    w.Key("settings");
    w.StartObject();
    for (const auto& [name, value] : values) {
        w.Key(name);
        if (const bool* flag = std::get_if<bool>(&value)) w.Bool(*flag);
        else w.String(std::get<std::string>(value));
    }
    w.EndObject();
    w.EndObject();
    return w.Take();
}

std::optional<RemoteSettings::Origin> RemoteSettings::TakeCompletion() {
    std::optional<Result> result;
    {
        std::lock_guard lock(mutex_);
        // Swapping leaves finished_ empty, so a completion is reported once, and the logging below
        // runs without the lock.
        result.swap(finished_);
    }
    if (!result) return std::nullopt;
    // Short, because the worker has let go of the lock, its last step, before the result could be
    // taken.
    worker_.join();
    if (log_)
        for (auto& warning : result->warnings) log_->Warning(std::move(warning));
    if (!result->fresh) return cached_ ? Origin::Cached : Origin::Default;
    // Replaces the cached values as a whole; a key that only the cache had falls back to its
    // default.
    values_ = std::move(result->values);
    return Origin::Remote;
}

void RemoteSettings::SetFinishedListener(std::function<void()> listener) {
    // A listener set after the fetch has finished is not called for it.
    const std::lock_guard lock(mutex_);
    onFinished_ = std::move(listener);
}

// Waits only; the result still has to be collected with TakeCompletion.
void RemoteSettings::WaitForFetch() {
    std::unique_lock lock(mutex_);
    fetched_.wait(lock, [this] { return !running_; });
}

bool RemoteSettings::GetBool(std::string_view key, bool fallback) const {
    const auto it = values_.find(key);
    // A key whose value is of the other kind counts as missing.
    const bool* value = it == values_.end() ? nullptr : std::get_if<bool>(&it->second);
    return value ? *value : fallback;
}

std::string RemoteSettings::GetString(std::string_view key, std::string fallback) const {
    const auto it = values_.find(key);
    const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

std::optional<RemoteSettings::Values> RemoteSettings::ParseDocument(std::string_view text, const std::vector<Key>& keys,
                                                                    std::size_t maxBytes, std::string& why) {
    // Checked before parsing, so an overlong text costs no parse; exactly maxBytes is still
    // accepted.
    if (text.size() > maxBytes) {
        why = "the document is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    serial::JsonTree tree;
    if (!tree.Parse(text)) {
        why = "not JSON: " + tree.error();
        return std::nullopt;
    }
    return ReadSettings(tree.root(), keys, why);
}

} // namespace rt
