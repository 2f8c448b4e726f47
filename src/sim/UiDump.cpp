/*
 * Writes the current screen and its controls as one JSON object. The screen, pop-up and panel
 * names come from a single ScreenState; the controls are gathered from the scene's ControlSources
 * first and then from the open map pop-up, with a set of written keys linking the two passes.
 */
#include "sim/UiDump.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <set>
#include <string>

#include "core/ControlSource.h"
#include "map/MapMenu.h"
#include "map/Tile.h"
#include "runtime/TypeName.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ScrollRect.h"
#include "ui/MenuController.h"
#include "ui/ScreenQuery.h"

namespace myrmica::sim {

namespace {
// A missing object still gets its entry, with shown and interactable false and an empty text, so
// the key does not vanish from the dump.
void Control(rapidjson::Writer<rapidjson::StringBuffer>& w, const std::string& key, const rt::SceneObject* object) {
    const auto* button = object ? object->GetComponent<rt::Button>() : nullptr;
    const auto* label = object ? object->GetComponentInChildren<rt::Label>(true) : nullptr;
    w.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
    w.StartObject();
    w.Key("shown");
    // A list's item scrolled out of view is not shown either.
    w.Bool(object && object->activeInHierarchy() && !rt::ScrollRect::IsScrolledOutOfView(*object));
    w.Key("interactable");
    w.Bool(button && button->IsInteractable());
    w.Key("text");
    const std::string text = label ? label->text : std::string();
    w.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    w.EndObject();
}

// An empty name means there is no such screen, pop-up or panel, and is written as null instead of
// "".
void NameOrNull(rapidjson::Writer<rapidjson::StringBuffer>& w, const std::string& name) {
    if (name.empty()) w.Null();
    else w.String(name.c_str(), static_cast<rapidjson::SizeType>(name.size()));
}
} // namespace

std::string DumpUi(rt::Scene& scene) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
    const ScreenState state = CurrentScreen(scene);
    w.StartObject();
    w.Key("screen");
    NameOrNull(w, state.screen);
    w.Key("popup");
    NameOrNull(w, state.popup);
    w.Key("panel");
    NameOrNull(w, state.panel);
    w.Key("controls");
    w.StartObject();
    std::set<std::string> listed;
    for (ControlSource* source : scene.TrackedObjectsOfType<ControlSource>(true)) {
        std::string owner = source->ControlOwner();
        // A source that names no owner is listed under its runtime class: typeid on the
        // dereferenced pointer gives the derived type, not ControlSource.
        if (owner.empty()) owner = rt::UnqualifiedTypeName(typeid(*source));
        for (const NamedControl& control : source->Controls()) {
            const std::string key = owner + "." + control.field;
            // Recorded for the pop-up pass below, which must not write the same key again.
            listed.insert(key);
            Control(w, key, control.object.get());
        }
    }
    // The open map pop-up's controls under its class name, unless a view listed them already.
    if (const MenuController* menus = MenuController::instance(scene))
        if (const MapMenu* popUp = menus->OpenPopUp()) {
            const std::string owner = rt::UnqualifiedTypeName(typeid(*popUp));
            // insert(...).second is true only for a key not yet in the set, so a pop-up control
            // that a view has already listed is skipped instead of appearing twice in the JSON
            // object.
            for (const MapControl& control : popUp->Pressables())
                if (const std::string key = owner + "." + control.field; listed.insert(key).second) Control(w, key, control.object.get());
        }
    w.EndObject();
    w.EndObject();
    // The text is copied into the returned string before the buffer goes out of scope.
    return buffer.GetString();
}

} // namespace myrmica::sim
