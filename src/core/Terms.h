#pragma once
#include <string>
#include <string_view>

namespace rt {
class Scene;
}

namespace myrmica {

// A localization term in the player's language; "{0}" in the text is filled with the number.
std::string Term(rt::Scene& scene, std::string_view key);
std::string Term(rt::Scene& scene, std::string_view key, int number);

} // namespace myrmica
