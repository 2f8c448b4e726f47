#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace rt {

// A named custom event with its parameters (name -> integer or string), in the order given.
struct AnalyticsEvent {
    using Value = std::variant<int, std::string>;
    std::string name;
    std::vector<std::pair<std::string, Value>> parameters;

    // One line of JSON: {"name":...,"parameters":{...}}.
    std::string ToJson() const;
};

} // namespace rt
