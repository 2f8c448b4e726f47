#pragma once
#include <string>

#include "runtime/Component.h"

namespace myrmica {

// Keeps the label (or world text) of its object showing a term key's text in the current language, also
// after the player switches languages.
class LocalizedText : public rt::Component {
public:
    explicit LocalizedText(std::string termKey) : key(std::move(termKey)) {}
    std::string key;

    void Refresh();

protected:
    // A label hidden from the start reads its text too (whoever looks before it is shown).
    bool OnAttach() override {
        Refresh();
        return true;
    }
    void OnEnable() override { Refresh(); }
    void Update() override;

private:
    unsigned seenRevision_ = 0;
};

} // namespace myrmica
