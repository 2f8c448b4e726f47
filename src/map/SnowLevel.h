#pragma once

namespace myrmica {

// The ground looks of the map: no snow, the light snow of early and mid winter, and the heavy
// snow of late winter and of freezing tiles.
enum class SnowLevel { None, Light, Heavy };

} // namespace myrmica
