#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/MulticastEvent.h"
#include "core/TileEvent.h"
#include "runtime/Component.h"
#include "runtime/StringHash.h"

namespace rt {
class Scene;
}

namespace myrmica {

// The scene's named-event bus. Tile events carry a message and a tile; generic events carry
// nothing. A generic and a tile event may share a name: they live in different maps.
// Listeners are known by a key (normally the listening component) so that they can leave again.
class EventManager : public rt::Component {
public:
    // The name of the tile-event family raised by the map, the outposts and the rivals.
    static constexpr std::string_view TileEventName = "tileevent";

    using GenericEvent = MulticastEvent<>;

    // The scene's bus, found on first use and remembered; nullptr (with an error in the log)
    // when the scene has no active bus.
    static EventManager* instance(rt::Scene& scene);

    // Creates the two maps if they do not exist yet.
    void Init();

    static void StartListening(rt::Scene& scene, std::string_view eventName, const void* key, TileEvent::Handler listener);
    static void StartListening(rt::Scene& scene, std::string_view eventName, const void* key, GenericEvent::Handler listener);
    // Called from OnDisable; while the scene is torn down the bus may be gone, which is fine.
    static void StopTileListening(rt::Scene& scene, std::string_view eventName, const void* key);
    static void StopListening(rt::Scene& scene, std::string_view eventName, const void* key);

    static void TriggerEvent(rt::Scene& scene, std::string_view eventName, const std::string& vString, Tile* variant);
    static void TriggerEvent(rt::Scene& scene, std::string_view eventName);

    // For tests and tools: whether an entry exists for the name (entries stay once created).
    bool HasTileEntry(std::string_view eventName) const;
    bool HasGenericEntry(std::string_view eventName) const;

private:
    template <class E>
    using Dictionary = rt::StringMap<E>;

    // Listeners of a bus that is still alive, or nullptr without a search (teardown).
    static EventManager* Existing(rt::Scene& scene);

    std::unique_ptr<Dictionary<TileEvent>> eventDictionary;
    std::unique_ptr<Dictionary<GenericEvent>> genericEventDictionary;
};

} // namespace myrmica
