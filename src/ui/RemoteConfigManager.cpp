/*
 * Fills infoBoxData_ from the remote settings service, first at Awake with whatever the service
 * holds, then again once a fetch has brought new values. Update polls the service each frame and
 * passes the origin of a finished fetch to ApplyRemoteSettings. Both paths go through CopyValues,
 * so the three values are replaced together.
 */
#include "ui/RemoteConfigManager.h"

#include "runtime/SettingsStore.h"

namespace myrmica {

std::vector<rt::RemoteSettings::Key> RemoteConfigManager::Keys() {
    using Kind = rt::RemoteSettings::Kind;
    return {
        {std::string(kInfoBoxKey), Kind::Bool}, {std::string(kDescriptionKey), Kind::String}, {std::string(kButtonUrlKey), Kind::String}};
}

void RemoteConfigManager::Awake() {
    auto* remote = scene().Service<rt::RemoteSettings>();
    if (!remote) return;
    CopyValues(*remote);
    // infoBoxData_ is already filled by now, so returning here only skips the request.
    if (!remote->Enabled() || remote->FetchRequested()) return;
    const auto* settings = scene().Service<rt::SettingsStore>();
    remote->SetEnvironmentId(settings ? settings->GetString(kEnvironmentSetting, kDefaultEnvironment) : std::string(kDefaultEnvironment));
    remote->FetchConfigs();
}

void RemoteConfigManager::Update() {
    if (auto* remote = scene().Service<rt::RemoteSettings>())
        if (const auto origin = remote->TakeCompletion()) ApplyRemoteSettings(*origin);
}

void RemoteConfigManager::ApplyRemoteSettings(rt::RemoteSettings::Origin origin) {
    switch (origin) {
    case rt::RemoteSettings::Origin::Remote:
        scene().log().Message(std::string(kFreshLog));
        // Update has already found the service before calling this. The other two origins copy
        // nothing, so the values taken at Awake stay.
        CopyValues(*scene().Service<rt::RemoteSettings>());
        break;
    case rt::RemoteSettings::Origin::Cached: scene().log().Warning(std::string(kCachedLog)); break;
    case rt::RemoteSettings::Origin::Default: scene().log().Warning(std::string(kDefaultLog)); break;
    }
}

void RemoteConfigManager::CopyValues(const rt::RemoteSettings& remote) {
    infoBoxData_.enabled = remote.GetBool(kInfoBoxKey, false);
    infoBoxData_.description = remote.GetString(kDescriptionKey, {});
    infoBoxData_.buttonUrl = remote.GetString(kButtonUrlKey, {});
}

} // namespace myrmica
