// TAKAR rides its looping path through the sea on its timeline
// BUBBLESKINGOSEA and three times a loop raises an attack from the sea floor:
// a mermaid bubble, a dismat bubble and a blue skull rising under player one.
// Apart from the timeline it fades for 100 frames and stands solid for 300,
// with an explosion at every change; the fade does not shield it.
#include <vector>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "bosses/bosses.h"
#include "bosses/template.h"
#include "enemies/template.h"

namespace game {

using eng::Self;

namespace {

constexpr double kFirstFade = 10;  // timer 1, from its creation
constexpr double kFaded = 100;     // timer 2, from a fade
constexpr double kSolid = 300;     // timer 1, from a solidification
constexpr double kFadedAlpha = 0.4;
constexpr double kPathSpeed = 12;

// Its path: a closed loop from where it stands, high up and to the left and
// back along a lower side that comes down level with a fighter on the sea
// floor. It is 1806 pixels long, two laps at 12 in one pass of the timeline
// (301 frames), so every restart at moment 0 finds it back at its start.
const std::vector<eng::PathPoint> kKingPath = {
    {0, 0}, {-100, -453.5}, {-400, -453.5}, {-500, 0}, {-400, 96}, {-100, 96},
};

// BUBBLESKINGOSEA: six moments 60 frames apart.
constexpr double kMoment = 60;

struct Bubble {
    eng::TypeId type;
    double x_min, x_max, y_min, y_max, direction;
};
constexpr Bubble kBubbles[] = {
    {T::ENEMYMERMAIDBUBBLY, 100, 700, 1200, 1700, 220},
    {T::ENEMYDISMATBUBBLY, 1330, 1900, 1200, 1700, 200},
};
constexpr double kBubbleSpeed = 12;
constexpr double kSkullBelow = 40;  // under player one
constexpr double kSkullSpeed = 12;

void change(Self& self, double alpha, int timer, double wait) {
    self.image_blend = kWhite;
    self.image_alpha = alpha;
    self.sound_play(Snd::EXPLOSIVES);
    self.create(T::EXPLODETOPLAYER, 0, 0);
    self.set_timer(timer, wait);
}

void attack(Self& self) {
    for (const Bubble& b : kBubbles)
        self.create_at(b.type, self.irandom_range(b.x_min, b.x_max),
                       self.irandom_range(b.y_min, b.y_max))
            .set_motion(b.direction, kBubbleSpeed);
    self.with_first(T::PLAYERDUMMY, [&self](Self& p) {
        self.create_at(T::BLSKULLS, p.x, p.y + kSkullBelow).set_motion(90, kSkullSpeed);
    });
    show_sprite(self, Spr::kingofseasattackL);
}

// Lands from above only.
void land_on_top(Self& self, Self& floor) {
    if (self.vspeed > 0 && self.yprevious <= floor.y + 1) {
        self.vspeed = 0;
        self.y = floor.y;
    }
}

}  // namespace

void define_sea_king(eng::World& world) {
    eng::Catalog& c = world.catalog();
    c.paths.add(Pth::seakingpath, eng::PathInfo{"seakingpath", kKingPath, true});
    c.timelines.get(Tl::BUBBLESKINGOSEA)
        ->at(0 * kMoment,
             [](Self& self) {
                 self.path_start(Pth::seakingpath, kPathSpeed, eng::PathEnd::Continue, true);
             })
        .at(1 * kMoment, attack)
        .at(2 * kMoment, [](Self&) {})
        .at(3 * kMoment, attack)
        .at(4 * kMoment, [](Self& self) { show_sprite(self, Spr::kingofseasL); })
        .at(5 * kMoment, attack);

    const BossProfile& profile = boss_profile(T::TAKAR);
    define_boss(world.types(), profile)
        .sprite(Spr::kingofseas)
        .on_create([&profile](Self& self) {
            self.set_timer(1, kFirstFade);
            ready_boss(self, profile);
            self.set_timeline(Tl::BUBBLESKINGOSEA, 0, true, true);
        })
        .on_timer(1, [](Self& self) { change(self, kFadedAlpha, 2, kFaded); })
        .on_timer(2, [](Self& self) { change(self, 1, 1, kSolid); })
        .on_collision(T::FLOORKIND77, [](Self& self, Self& floor) { land(self, floor); })
        .on_collision(T::MOVINGFLOOR, land_on_top);
}

}  // namespace game
