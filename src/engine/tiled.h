// Rooms from Tiled maps (.tmj, JSON) and the room order file.
#pragma once

#include <string>

#include "engine/assets.h"
#include "engine/room.h"
#include "engine/types.h"

namespace eng {

// Reads one map. Throws LoadError naming the file and what is wrong: not
// valid JSON, a missing or mistyped field, a type or background the game
// lacks, a property the engine does not know.
RoomDef load_tiled_room(const std::string& path, const Types& types, const Catalog& catalog);
RoomDef parse_tiled_room(const std::string& json_text, const std::string& name,
                         const std::string& file, const Types& types, const Catalog& catalog);

// Loads every .tmj in `dir` into `rooms`, and the room order from
// `dir`/order.txt (one room name per line, # starts a comment).
void load_room_folder(const std::string& dir, Rooms& rooms, const Types& types,
                      const Catalog& catalog);

}  // namespace eng
