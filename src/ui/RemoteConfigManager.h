#pragma once
#include <string_view>
#include <vector>

#include "runtime/MonoSingleton.h"
#include "runtime/net/RemoteSettings.h"
#include "ui/InfoBoxData.h"

namespace myrmica {

// Asks the remote settings service for the info box's values when the game starts and keeps
// them in one InfoBoxData.
//
// The service outlives the scenes, so the manager of each scene starts from what the service
// holds (a fresh fetch, else the cache of a previous run, else the defaults) and only the
// first manager of a run requests the fetch. A fetch that finishes while a later scene runs is
// taken by that scene's manager.
class RemoteConfigManager : public rt::MonoSingleton<RemoteConfigManager> {
public:
    static constexpr std::string_view kInfoBoxKey = "infobox";
    static constexpr std::string_view kDescriptionKey = "descr";
    static constexpr std::string_view kButtonUrlKey = "buttonurl";
    // Settings-store keys of the configuration (no player control sets them).
    static constexpr std::string_view kAddressSetting = "remoteSettingsUrl";
    static constexpr std::string_view kEnvironmentSetting = "remoteSettingsEnvironment";
    static constexpr std::string_view kDefaultEnvironment = "production";

    static constexpr std::string_view kFreshLog = "New settings loaded this session; update values accordingly.";
    static constexpr std::string_view kCachedLog = "No settings loaded this session; using cached values from a previous session.";
    static constexpr std::string_view kDefaultLog = "No settings loaded this session; using default values.";

    // The keys and types the game reads from the remote document.
    static std::vector<rt::RemoteSettings::Key> Keys();

    const InfoBoxData& infoBoxData() const { return infoBoxData_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplyRemoteSettings(rt::RemoteSettings::Origin origin);
    void CopyValues(const rt::RemoteSettings& remote);

    InfoBoxData infoBoxData_;
};

} // namespace myrmica
