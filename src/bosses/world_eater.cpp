// The world-eater's hall: the body MARTRANFINAL and its tentacles
// MARTRANTENTA stand where they are placed, hurt a player one standing level
// with them, and count the weapons' hits on counters of their own, the body
// on worldeaterkill and every tentacle on the one martrankill. Once a counter
// is spent, every touching shot sets off that part's death again: seven
// explosions about it and a growl, for the body its corpse and a dead queue
// (the first of which ends the fight), for a tentacle a slow sink out of the
// room.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "bosses/bosses.h"
#include "bosses/template.h"
#include "stage/floors.h"

namespace game {

using eng::Self;

namespace {

constexpr double kCounter = 15;
constexpr int kExplosions = 7;
// Where the death's explosions fall, from the part's own place.
constexpr double kBurstAcross = 200;  // -200 .. 200
constexpr double kBurstDown = 400;    // 0 .. 400
constexpr double kSinkSpeed = 2;
// The body's fan of boomerang fireballs, our choice of when it comes: timer
// 2 fires it 150 frames after the creation and again 150 frames after each
// fan's end (timer 1), for as long as the body lives.
constexpr int kFanTimer = 2;
constexpr int kFanEndTimer = 1;
constexpr double kFanWait = 150;
constexpr double kFanLength = 10;
constexpr double kFanSpeed = 12;
constexpr double kFan[] = {300, 330, 0, 30, 60, 90};

constexpr BossProfile kBody{T::MARTRANFINAL, &GameState::worldeaterkill, kCounter,
                            nullptr,         T::MARTRANDEADQUEU,         Snd::EVILLAUGH,
                            eng::kNoType,    ContactForm::Standard};
constexpr BossProfile kTentacle{
    T::MARTRANTENTA, &GameState::martrankill, kCounter,     nullptr,
    eng::kNoType,    Snd::EVILLAUGH,          eng::kNoType, ContactForm::Standard};

void burst(Self& self) {
    for (int i = 0; i < kExplosions; ++i) {
        const double dx = self.irandom_range(-kBurstAcross, kBurstAcross);
        const double dy = self.irandom(kBurstDown);
        self.create(T::EXPLODETOPLAYER, dx, dy);
    }
    self.create_at(T::RANDOMGROWL, 0, 0);
}

// The body's death, the shot spent first: a dead queue, the burst, and its
// corpse, frame kept; it stays and still hurts.
void body_dies(Self& self, const BossProfile& profile) {
    self.create_at(profile.death_object, 0, 0);
    burst(self);
    self.set_sprite(Spr::martrandead);
    self.image_speed = 1;
}

// A tentacle's, the shot spent first: the burst, and down at 2.
void tentacle_dies(Self& self, const BossProfile&) {
    burst(self);
    self.set_motion(270, kSinkSpeed);
}

void fan(Self& self) {
    for (const double dir : kFan) self.create(T::BLUEFIREBALLL, 0, 0).set_motion(dir, kFanSpeed);
    self.set_timer(kFanEndTimer, kFanLength);
}

}  // namespace

void define_world_eater(eng::World& world) {
    eng::Types& types = world.types();
    define_boss(types, kBody, BossDeath{true, body_dies})
        .sprite(Spr::martranfinal)
        .on_create([](Self& self) {
            ready_boss(self, kBody);
            self.set_timer(kFanTimer, kFanWait);
        })
        .on_timer(kFanTimer, fan)
        .on_timer(kFanEndTimer,
                  [](Self& self) {
                      if (self.game().worldeaterkill > 0) self.set_timer(kFanTimer, kFanWait);
                  })
        .on_collision(T::BOSSFLOOR, [](Self& self, Self& floor) { land(self, floor); });

    define_boss(types, kTentacle, BossDeath{true, tentacle_dies})
        .sprite(Spr::martranenta)
        .on_create([](Self& self) { ready_boss(self, kTentacle); })
        .on_collision(T::BOSSFLOOR, [](Self& self, Self& floor) { land(self, floor); })
        .on_leave_room([](Self& self) { self.destroy(); });
}

}  // namespace game
