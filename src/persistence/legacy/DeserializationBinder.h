#pragma once
#include <string>
#include <string_view>

namespace rt {
class Log;
}

namespace myrmica {

// Maps the type names of the older release's binary save to the game's own. The rules apply
// to whole type names, so a generic list whose name mentions its element type is mapped with
// its element.
class DeserializationBinder {
public:
    // The routing of rival records is written to `log` when there is one.
    explicit DeserializationBinder(rt::Log* log = nullptr) : log_(log) {}

    // The current type name of `typeName`; the first rule that matches decides, and it
    // replaces every occurrence. The assembly name plays no part in the mapping.
    std::string BindToType(std::string_view assemblyName, std::string_view typeName) const;

private:
    rt::Log* log_;
};

} // namespace myrmica
