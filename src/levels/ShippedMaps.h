#pragma once

// The game's own nine banks. The build compiles them from assets/maps into constant tables.

#include "levels/MapRecord.h"

namespace quorvale {

[[nodiscard]] const MapCatalogue& shippedMaps();

} // namespace quorvale
