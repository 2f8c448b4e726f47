#pragma once
#include <cstddef>
#include <string_view>

#include "runtime/Component.h"
#include "runtime/Weak.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

namespace myrmica {

// A form's check: its submit button is usable only while both the title and the description
// hold at least three characters (letters, not bytes).
class ButtonUnlocker : public rt::Component {
public:
    static constexpr std::size_t kMinCharacters = 3;

    rt::Weak<rt::Label> title;
    rt::Weak<rt::Label> description;
    rt::Weak<rt::Button> submitButton;

    static std::size_t CharacterCount(std::string_view utf8);

protected:
    void Update() override;
};

} // namespace myrmica
