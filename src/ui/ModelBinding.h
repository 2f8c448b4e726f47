#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/ButtonModel.h"
#include "runtime/Component.h"
#include "runtime/Weak.h"

namespace rt {
class Button;
class Label;
class SceneObject;
} // namespace rt

namespace myrmica {

// Shows what a pop-up's rules decided on its real controls: each frame while the pop-up is
// open, buttons take their model's interactable flag and caption (a term key), labels their
// text, and objects their shown flag. Sits on the pop-up's object, which owns what it reads.
class ModelBinding : public rt::Component {
public:
    void Button(rt::Button& button, std::function<ButtonModel()> model);
    // `text` returns what the label shows, already translated.
    void Text(rt::Label& label, std::function<std::string()> text);
    void Shown(rt::SceneObject& object, std::function<bool()> shown);
    // Any other look the rules decide (a slider's value, a picture, a font size, a colour),
    // applied with the rest.
    void Apply(std::function<void()> apply);
    void Refresh();

protected:
    void Update() override { Refresh(); }

private:
    struct ButtonLink {
        rt::Weak<rt::Button> button;
        std::function<ButtonModel()> model;
    };
    struct TextLink {
        rt::Weak<rt::Label> label;
        std::function<std::string()> text;
    };
    struct ShownLink {
        rt::Weak<rt::SceneObject> object;
        std::function<bool()> shown;
    };
    std::vector<ButtonLink> buttons_;
    std::vector<TextLink> texts_;
    std::vector<ShownLink> shown_;
    std::vector<std::function<void()>> applied_;
};

} // namespace myrmica
