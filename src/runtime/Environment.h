#pragma once
#include <functional>

namespace rt {

// Looks up an environment variable; null when it is not set. Code that depends on the
// environment takes one of these so that tests can hand it a table.
using EnvLookup = std::function<const char*(const char* name)>;

// The real environment of the process.
EnvLookup ProcessEnvironment();

} // namespace rt
