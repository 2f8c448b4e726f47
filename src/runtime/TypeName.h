#pragma once
#include <string>
#include <typeinfo>

namespace rt {

// The unqualified class name of a type ("PlayerColonyController"), as log texts name classes.
std::string UnqualifiedTypeName(const std::type_info& type);

template <class T>
const std::string& TypeNameOf() {
    static const std::string name = UnqualifiedTypeName(typeid(T));
    return name;
}

} // namespace rt
