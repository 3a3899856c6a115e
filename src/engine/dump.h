// The state dump: the running game as JSON, for tests and scenario checks.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace eng {

nlohmann::ordered_json dump_state(const World& world);

}  // namespace eng
