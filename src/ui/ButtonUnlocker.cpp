#include "ui/ButtonUnlocker.h"

#include <algorithm>

namespace myrmica {

std::size_t ButtonUnlocker::CharacterCount(std::string_view utf8) {
    // Every character has exactly one byte that is not a continuation byte (10xxxxxx).
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void ButtonUnlocker::Update() {
    auto* button = submitButton.get();
    if (!button) return;
    const auto longEnough = [](const rt::Weak<rt::Label>& field) { return field && CharacterCount(field->text) >= kMinCharacters; };
    button->interactable = longEnough(title) && longEnough(description);
}

} // namespace myrmica
