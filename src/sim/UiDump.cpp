#include "sim/UiDump.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "runtime/TypeName.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"
#include "ui/ControlSource.h"
#include "ui/ScreenQuery.h"

namespace myrmica::sim {

namespace {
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
    for (ControlSource* source : scene.FindObjectsOfType<ControlSource>(true)) {
        std::string owner = source->ControlOwner();
        if (owner.empty()) owner = rt::UnqualifiedTypeName(typeid(*source));
        for (const NamedControl& control : source->Controls()) {
            const std::string key = owner + "." + control.field;
            w.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
            const rt::SceneObject* object = control.object.get();
            const auto* button = object ? object->GetComponent<rt::Button>() : nullptr;
            const auto* label = object ? object->GetComponentInChildren<rt::Label>(true) : nullptr;
            w.StartObject();
            w.Key("shown");
            w.Bool(object && object->activeInHierarchy());
            w.Key("interactable");
            w.Bool(button && button->IsInteractable());
            w.Key("text");
            const std::string text = label ? label->text : std::string();
            w.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
            w.EndObject();
        }
    }
    w.EndObject();
    w.EndObject();
    return buffer.GetString();
}

} // namespace myrmica::sim
