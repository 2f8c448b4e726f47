/*
 * Routes named events from senders to listeners through two maps, one for events with a message
 * and tile, one for events without. Starting to listen and triggering go through instance(), which
 * may search the scene for the bus; stopping goes through Existing(), which never searches.
 * Entries are created by the first listener, not by a trigger.
 */
#include "core/EventManager.h"

#include "runtime/Scene.h"

namespace myrmica {

EventManager* EventManager::instance(rt::Scene& scene) {
    if (auto* bus = scene.Instance<EventManager>()) return bus;
    auto* found = scene.FindObjectOfType<EventManager>();
    if (!found) {
        scene.log().Error("The scene needs one active EventManager component on an object.");
        return nullptr;
    }
    // Registered so that later calls return early above. Init follows before the bus is handed
    // out, because the static methods use the maps without a null check.
    scene.SetInstance<EventManager>(found);
    found->Init();
    return found;
}

void EventManager::Init() {
    // An existing map is kept, so a repeated Init loses no listeners.
    if (!eventDictionary) eventDictionary = std::make_unique<Dictionary<TileEvent>>();
    if (!genericEventDictionary) genericEventDictionary = std::make_unique<Dictionary<GenericEvent>>();
}

EventManager* EventManager::Existing(rt::Scene& scene) {
    // While the scene quits this gives nullptr even if a bus is still registered, so the stop
    // methods simply do nothing and log no error.
    if (scene.IsQuitting()) return nullptr;
    return scene.Instance<EventManager>();
}

void EventManager::StartListening(rt::Scene& scene, std::string_view eventName, const void* key, TileEvent::Handler listener) {
    EventManager* bus = instance(scene);
    if (!bus) return;
    auto it = bus->eventDictionary->find(eventName);
    // The lookup works on the view; a std::string is built only for a name seen for the first
    // time.
    if (it == bus->eventDictionary->end()) it = bus->eventDictionary->emplace(std::string(eventName), TileEvent{}).first;
    it->second.AddListener(key, std::move(listener));
}

void EventManager::StartListening(rt::Scene& scene, std::string_view eventName, const void* key, GenericEvent::Handler listener) {
    EventManager* bus = instance(scene);
    if (!bus) return;
    auto it = bus->genericEventDictionary->find(eventName);
    if (it == bus->genericEventDictionary->end()) it = bus->genericEventDictionary->emplace(std::string(eventName), GenericEvent{}).first;
    it->second.AddListener(key, std::move(listener));
}

// It has its own name because, unlike the two StartListening overloads, the stop methods take no
// handler whose type could tell them apart.
void EventManager::StopTileListening(rt::Scene& scene, std::string_view eventName, const void* key) {
    EventManager* bus = Existing(scene);
    if (!bus) return;
    auto it = bus->eventDictionary->find(eventName);
    if (it != bus->eventDictionary->end()) it->second.RemoveListener(key);
}

void EventManager::StopListening(rt::Scene& scene, std::string_view eventName, const void* key) {
    EventManager* bus = Existing(scene);
    if (!bus) return;
    auto it = bus->genericEventDictionary->find(eventName);
    if (it != bus->genericEventDictionary->end()) it->second.RemoveListener(key);
}

void EventManager::TriggerEvent(rt::Scene& scene, std::string_view eventName, const std::string& vString, Tile* variant) {
    EventManager* bus = instance(scene);
    if (!bus) return;
    auto it = bus->eventDictionary->find(eventName);
    // An event nobody has ever listened to is dropped silently and leaves no entry behind.
    if (it != bus->eventDictionary->end()) it->second.Invoke(vString, variant);
}

void EventManager::TriggerEvent(rt::Scene& scene, std::string_view eventName) {
    EventManager* bus = instance(scene);
    if (!bus) return;
    auto it = bus->genericEventDictionary->find(eventName);
    if (it != bus->genericEventDictionary->end()) it->second.Invoke();
}

bool EventManager::HasTileEntry(std::string_view eventName) const {
    // The maps don't exist before Init, so that case counts as no entry.
    return eventDictionary && eventDictionary->find(eventName) != eventDictionary->end();
}

bool EventManager::HasGenericEntry(std::string_view eventName) const {
    return genericEventDictionary && genericEventDictionary->find(eventName) != genericEventDictionary->end();
}

} // namespace myrmica
