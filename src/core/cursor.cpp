/*
 * Moves a cursor by trying a table of directions in order and probing ahead for a marker before
 * stepping.
 */
#include "core/cursor.h"

#include "assets/type_ids.h"

namespace game {

void step_cursor(eng::Self& self, double step, double look, eng::TypeId bound) {
    if (look == 0) look = step;
    struct Move {
        eng::PadDir dir;
        double dx, dy;
    };
    const Move moves[] = {
        {eng::PadDir::Left, -1, 0},
        {eng::PadDir::Right, 1, 0},
        {eng::PadDir::Up, 0, -1},
        {eng::PadDir::Down, 0, 1},
    };
    for (const Move& m : moves) {
        if (!self.input().pad_dir_down(m.dir)) continue;
        if (!self.place_meeting(self.x + m.dx * look, self.y + m.dy * look, bound)) {
            self.x += m.dx * step;
            self.y += m.dy * step;
        }
        // Also reached when the step was blocked: Left held against a marker keeps a held Up from
        // moving the cursor.
        return;
    }
}

}  // namespace game
