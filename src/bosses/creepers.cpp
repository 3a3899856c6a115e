// The creepers' hall: five big creepers stream across the room at speeds of
// their own, wrapping at its sides, each firing a CREEPERSHOT its way at
// random intervals and counting hits on a counter of its own. The fourth
// one's death ends the fight; the others only fall.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "bosses/bosses.h"
#include "bosses/template.h"
#include "stage/floors.h"

namespace game {

using eng::Self;

namespace {

constexpr double kCreeperCounter = 5;
constexpr double kShotSpeed = 6;
constexpr double kMaxFiringWait = 80;  // timer 3 draws 0..80 anew each time
constexpr double kLastFrame = 4;       // the sprite starts at a frame 0..4
constexpr int kFiringTimer = 3;

struct Creeper {
    BossProfile profile;  // the death object: the fight's end, or none
    int sprite;
    double direction, speed;
    bool wraps_at_creation;
};
// clang-format off
constexpr Creeper kCreepers[] = {
    {{T::BIGCREEPERONE, &GameState::creeperonekill, kCreeperCounter, nullptr, eng::kNoType, Snd::ZOMBIETWO, eng::kNoType, ContactForm::Standard}, Spr::thebigcreeperL, 0, 8, false},
    {{T::BIGCREEPERTWO, &GameState::creepertwokill, kCreeperCounter, nullptr, eng::kNoType, Snd::ZOMBIEONE, eng::kNoType, ContactForm::Standard}, Spr::thebigcreeperR, 180, 12, false},
    {{T::BIGCREEPERTHREE, &GameState::creeperthreekill, kCreeperCounter, nullptr, eng::kNoType, Snd::ZOMBIETWO, eng::kNoType, ContactForm::Standard}, Spr::thebigcreeperL, 0, 4, true},
    {{T::BIGCREEPERFOUR, &GameState::creeperfourkill, kCreeperCounter, nullptr, T::BOSSDEADQUEU, Snd::ZOMBIEONE, eng::kNoType, ContactForm::Standard}, Spr::thebigcreeperR, 180, 16, true},
    {{T::BIGCREEPERFIVE, &GameState::creeperfivekill, kCreeperCounter, nullptr, eng::kNoType, Snd::ZOMBIEONE, eng::kNoType, ContactForm::Standard}, Spr::thebigcreeperL, 0, 14, true},
};
// clang-format on

// A creeper's death, the shot spent first: the fight's end when the row has
// a death object (with the dead queue that opens the Darkwaters), a burst of
// large body pieces, a growl, and it is gone.
void creeper_dies(Self& self, const BossProfile& profile) {
    if (profile.death_object != eng::kNoType) {
        self.create_at(profile.death_object, 0, 0);
        self.create_at(T::CREEPOERSDEADQUEU, 0, 0);
    }
    self.create(T::BODYXLPARTS, 0, 0);
    self.create_at(T::RANDOMGROWL, 0, 0);
    self.destroy();
}

void arm_firing(Self& self) {
    self.set_timer(kFiringTimer, self.irandom(kMaxFiringWait));
}

}  // namespace

void define_creepers(eng::World& world) {
    for (const Creeper& c : kCreepers) {
        define_boss(world.types(), c.profile, BossDeath{true, creeper_dies})
            .sprite(c.sprite)
            .on_create([&c](Self& self) {
                self.image_index = self.irandom(kLastFrame);
                self.image_speed = 1;
                if (c.wraps_at_creation) self.wrap(true, false);
                ready_boss(self, c.profile);
                self.set_motion(c.direction, c.speed);
                arm_firing(self);
            })
            .on_timer(kFiringTimer,
                      [&c](Self& self) {
                          self.create(T::CREEPERSHOT, 0, 0).set_motion(c.direction, kShotSpeed);
                          arm_firing(self);
                      })
            .on_main([](Self& self) { self.wrap(true, false); })
            .on_collision(T::BOSSFLOOR, [](Self& self, Self& floor) { land(self, floor); });
    }
}

}  // namespace game
