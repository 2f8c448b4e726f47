#pragma once
#include <functional>
#include <string>

#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/Label.h"

namespace myrmica {

// Shows in a label a text that a rule works out when its screen opens (the score, the
// high-score lines, the statistics). Put it after the rule's component on the same object:
// it copies the text when shown, after the rule has run, and every frame while shown.
class TextMirror : public rt::Component {
public:
    TextMirror(rt::Weak<rt::Label> target, std::function<std::string()> source) : target_(std::move(target)), source_(std::move(source)) {}

protected:
    void OnEnable() override { Copy(); }
    void Update() override { Copy(); }

private:
    void Copy() {
        if (auto* label = target_.get()) label->text = source_();
    }

    rt::Weak<rt::Label> target_;
    std::function<std::string()> source_;
};

} // namespace myrmica
