/*
 * Shared building blocks for floor-bound enemies: a platform step records the floor underfoot,
 * helpers set sprites and probe for a player, and patrol_turns adds the collision handlers that
 * steer a walker between markers.
 */
#include "enemies/template.h"

#include "assets/type_ids.h"

namespace game {

using eng::Self;

void enemy_platform_step(Self& self) {
    const std::optional<Self> floor = platform_step(self);
    // Written on every step, so the id of a floor the body has left gives way to 0.
    self[platformm] = floor ? static_cast<double>(floor->id()) : 0;
}

void sprite_by_heading(Self& self, int left, int right) {
    const double dir = self.direction;
    if (eng::approx_eq(dir, 180)) {
        self.set_sprite(left);
        self.image_speed = 1;
    } else if (eng::approx_eq(dir, 0)) {
        self.set_sprite(right);
        self.image_speed = 1;
    }
}

bool in_box(const Self& self, double dx, double dy, eng::TypeId anchor) {
    return self.place_meeting(self.x + dx, self.y + dy, anchor);
}

void show_sprite(Self& self, int sprite) {
    self.set_sprite(sprite);
    self.image_speed = 1;
}

eng::TypeBuilder patrol_turns(eng::TypeBuilder def, PatrolTurns turns) {
    // Speed, direction and sprite are captured by value because the handlers run after `turns` is
    // gone.
    const auto turn = [speed = turns.speed](double direction, int sprite) {
        return [speed, direction, sprite](Self& self, Self&) {
            self.set_motion(direction, speed);
            if (sprite < 0) return;
            self.set_sprite(sprite);
            self.image_speed = 1;
        };
    };
    def.on_collision(T::MAINFLOORSOLID, land)
        .on_collision(T::TURNMARKERR, turn(0, turns.right_sprite))
        .on_collision(T::TURNMARKERL, turn(180, turns.left_sprite));
    // The returned builder can be dropped, as the walkers do with this function's own result:
    // handlers reach the type through any copy.
    if (turns.walls) def.on_collision(T::WALLBLOCK, [](Self& self, Self&) { self.reverse_h(); });
    return def;
}

}  // namespace game
