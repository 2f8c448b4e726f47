#include "sim/UiDump.h"

#include <map>
#include <string>

#include "core/ControlSource.h"
#include "map/MapMenu.h"
#include "map/Tile.h"
#include "runtime/TypeName.h"
#include "runtime/serial/JsonWriter.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ScrollRect.h"
#include "ui/MenuController.h"
#include "ui/ScreenQuery.h"

namespace myrmica::sim {

namespace {
void Control(rt::serial::JsonWriter& w, const std::string& key, const rt::SceneObject* object) {
    const auto* button = object ? object->GetComponent<rt::Button>() : nullptr;
    const auto* label = object ? object->GetComponentInChildren<rt::Label>(true) : nullptr;
    w.Key(key);
    w.StartObject();
    w.Key("shown");
    // A list's item scrolled out of view is not shown either.
    w.Bool(object && object->activeInHierarchy() && !rt::ScrollRect::IsScrolledOutOfView(*object));
    w.Key("interactable");
    w.Bool(button && button->IsInteractable());
    w.Key("text");
    w.String(label ? label->text : std::string());
    w.EndObject();
}

void NameOrNull(rt::serial::JsonWriter& w, const std::string& name) {
    if (name.empty()) w.Null();
    else w.String(name);
}
} // namespace

std::string DumpUi(rt::Scene& scene) {
    rt::serial::JsonWriter w;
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
    // By name: the order of the scene's objects changes as panels come to the front, which no
    // player sees.
    std::map<std::string, const rt::SceneObject*> controls;
    for (ControlSource* source : scene.TrackedObjectsOfType<ControlSource>(true)) {
        std::string owner = source->ControlOwner();
        if (owner.empty()) owner = rt::UnqualifiedTypeName(typeid(*source));
        for (const NamedControl& control : source->Controls()) controls.emplace(owner + "." + control.field, control.object.get());
    }
    // The open map pop-up's controls under its class name, unless a view listed them already.
    if (const MenuController* menus = MenuController::instance(scene))
        if (const MapMenu* popUp = menus->OpenPopUp()) {
            const std::string owner = rt::UnqualifiedTypeName(typeid(*popUp));
            for (const MapControl& control : popUp->Pressables()) controls.emplace(owner + "." + control.field, control.object.get());
        }
    for (const auto& [key, object] : controls) Control(w, key, object);
    w.EndObject();
    w.EndObject();
    return w.Take();
}

} // namespace myrmica::sim
