// The title room INTRO: its three variants, the scrollers that wait for a
// button, the logo, the main menus with their cursor and entries, the
// attract timer; the controller that switches the title to its first
// alternate variant; and the about room ABOUTOSKARA.
#pragma once

#include "engine/world.h"

namespace game {

void define_title(eng::World& world);
// The song select SONGSELECT and the music settings MUSICSETTINGS.
void define_music_screens(eng::World& world);

}  // namespace game
