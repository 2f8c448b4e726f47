/*
 * Each lookup asks std::getenv anew, so nothing is cached here.
 */
#include "runtime/Environment.h"

#include <cstdlib>

namespace rt {

EnvLookup ProcessEnvironment() {
    return [](const char* name) -> const char* { return std::getenv(name); };
}

} // namespace rt
