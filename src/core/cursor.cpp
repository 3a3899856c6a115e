#include "core/cursor.h"

#include "assets/type_ids.h"

namespace game {

void step_cursor(eng::Self& self, double step) {
    struct Move {
        eng::PadDir dir;
        double dx, dy;
    };
    const Move moves[] = {
        {eng::PadDir::Left, -step, 0},
        {eng::PadDir::Right, step, 0},
        {eng::PadDir::Up, 0, -step},
        {eng::PadDir::Down, 0, step},
    };
    for (const Move& m : moves) {
        if (!self.input().pad_dir_down(m.dir)) continue;
        const double nx = self.x + m.dx, ny = self.y + m.dy;
        if (!self.place_meeting(nx, ny, T::SOLIDPLYBLK)) {
            self.x = nx;
            self.y = ny;
        }
        return;
    }
}

}  // namespace game
