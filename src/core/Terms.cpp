/*
 * Both overloads return the key itself as text, leaving scene and number unused.
 */
#include "core/Terms.h"

#include "runtime/Scene.h"

namespace myrmica {

std::string Term(rt::Scene&, std::string_view key) { return std::string(key); }

std::string Term(rt::Scene&, std::string_view key, int) { return std::string(key); }

} // namespace myrmica
