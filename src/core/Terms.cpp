#include "core/Terms.h"

#include "runtime/Localization.h"
#include "runtime/Scene.h"

namespace myrmica {

// Without a table (a bare test scene) a term shows as its key, as the "keys" language would.
std::string Term(rt::Scene& scene, std::string_view key) {
    const auto* table = scene.Service<rt::Localization>();
    return table ? table->Get(key) : std::string(key);
}

std::string Term(rt::Scene& scene, std::string_view key, int number) {
    const auto* table = scene.Service<rt::Localization>();
    return table ? table->Get(key, number) : std::string(key);
}

} // namespace myrmica
