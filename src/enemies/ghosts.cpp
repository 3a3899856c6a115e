// The ghosts: drifters and walkers with no enemy kind, that hurt player one
// only by their own contact harm when he stands level with them, and laugh
// or growl once at his first touch. Several wrap round the room; GHOSTLEFT
// never hurts and laughs at player one whenever he is 300 px to its left.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "enemies/contact.h"
#include "enemies/enemies.h"
#include "enemies/template.h"

namespace game {

namespace {

using eng::kNoSound;
using eng::Self;

const eng::ValueKey shootok{"shootok"};
const eng::ValueKey scream{"scream"};

constexpr double kLaughRest = 100;  // timer 1, which no ghost handles
constexpr double kGhostLeftReach = 300;
constexpr double kScreamWait = 40;

// What a ghost does when it leaves the room.
enum class Leave { Stay, Wrap, Destroy };

// How a ghost follows the floors and the markers.
enum class Moves {
    Drifts,    // the platform step and the markers, no landing or walls
    Straight,  // keeps its start motion: no platform step, no markers
    Walks,     // the full patrol turns
};

struct Ghost {
    eng::TypeId type;
    double direction, speed;  // the start motion
    double patrol;            // the markers' speed
    Moves moves;
    int right, left;  // sprites by heading
    double image_speed;
    Leave leave;
    bool hurts;  // false: no contact handler at all
    ContactForm form;
    int laugh;     // the sound of the first touch, or kNoSound
    bool shootok;  // keeps a `shootok` flag that nothing reads
};

using M = Moves;
using Lv = Leave;
using F = ContactForm;

// clang-format off
constexpr Ghost kGhosts[] = {
//   type               dir  spd patrol moves        right / left sprites                             anim lv         hurts  form        laugh               shootok
    {T::GHASTLY,        0,   8,  6,  M::Drifts,   Spr::ghastlyR,         Spr::ghastlyL,         1,   Lv::Wrap,    true,  F::Standard, Snd::GHASTLYLAUGH,  true},
    {T::DARKCREEP,      0,   8,  6,  M::Drifts,   Spr::darkcreepR,       Spr::darkcreepL,       1,   Lv::Stay,    true,  F::Silent,   kNoSound,           false},
    {T::LARGEMOONFREAK, 0,   8,  6,  M::Drifts,   Spr::darkcreeplargeR,  Spr::darkcreeplargeL,  1,   Lv::Wrap,    true,  F::Yelp,     Snd::GHASTLYLAUGH,  true},
    {T::LANTERNMAN,     0,   8,  6,  M::Drifts,   Spr::lanternmanR,      Spr::lanternmanL,      1,   Lv::Stay,    true,  F::Silent,   kNoSound,           true},
    {T::LANTERNMANDARK, 0,   8,  6,  M::Drifts,   Spr::lanternmandarkR,  Spr::lanternmandarkL,  1,   Lv::Stay,    true,  F::Standard, Snd::ZOMBIEONE,     true},
    {T::MOONDINO,       0,   8,  0,  M::Straight, Spr::moondinoR,        Spr::moondinoL,        0.1, Lv::Wrap,    true,  F::Standard, Snd::ZOMBIEONE,     true},
    {T::GHOSTLEFT,      180, 4,  0,  M::Straight, Spr::ghostleft,        Spr::ghostleft,        1,   Lv::Wrap,    false, F::Standard, Snd::GHASTLYLAUGH,  false},
    {T::DARKGROM,       0,   4,  4,  M::Walks,    Spr::titanR,           Spr::titanL,           1,   Lv::Destroy, true,  F::Standard, kNoSound,           false},
};
// clang-format on

int mask_of(const Ghost& g) {
    if (g.type == T::GHOSTLEFT) return Spr::ghostleft;
    if (g.type == T::DARKGROM) return Spr::bossmasktall;
    if (g.type == T::LARGEMOONFREAK || g.type == T::MOONDINO) return Spr::enemymasklarge;
    return Spr::enemymaskman;
}

// The laugh: the first touch plays it, and nothing sets `growl` back.
void laugh(Self& self, int sound) {
    if (!eng::approx_eq(self[growl], 1)) return;
    self.sound_play(sound);
    self[growl] = 0;
    self.set_timer(kGrowlTimer, kLaughRest);
}

void define_ghost(eng::Types& types, const Ghost& g) {
    eng::TypeBuilder def = types.define(g.type).sprite(g.right).mask(mask_of(g));
    def.on_create([&g](Self& self) {
        self.set_motion(g.direction, g.speed);
        self.image_speed = g.image_speed;
        if (g.laugh != kNoSound) self[growl] = 1;
        if (g.shootok) self[shootok] = 1;
        if (g.type == T::DARKGROM) self.set_timer(0, kScreamWait);
    });
    // The sprite by heading, at the ghost's own animation speed; GHOSTLEFT
    // keeps its one sprite.
    if (g.type != T::GHOSTLEFT)
        def.on_main([&g](Self& self) {
            if (g.moves != Moves::Straight) enemy_platform_step(self);
            sprite_by_heading(self, g.left, g.right);
            self.image_speed = g.image_speed;
        });
    if (g.moves == Moves::Walks) {
        patrol_turns(def, {.speed = g.patrol});
    } else if (g.moves == Moves::Drifts) {
        const double speed = g.patrol;
        def.on_collision(T::TURNMARKERR, [speed](Self& self, Self&) { self.set_motion(0, speed); })
            .on_collision(T::TURNMARKERL,
                          [speed](Self& self, Self&) { self.set_motion(180, speed); });
    }
    switch (g.leave) {
        case Leave::Stay:
            break;
        case Leave::Wrap:
            def.on_leave_room([](Self& self) { self.wrap(true, false); });
            break;
        case Leave::Destroy:
            def.on_leave_room([](Self& self) { self.destroy(); });
            break;
    }
    if (g.hurts)
        def.on_collision(T::PLAYERDUMMY, [&g](Self& self, Self&) {
            contact_harm(self, g.form);
            if (g.laugh != kNoSound) laugh(self, g.laugh);
        });
    if (g.shootok) def.on_timer(0, [](Self& self) { self[shootok] = 1; });
    if (g.type == T::DARKGROM) def.on_timer(0, [](Self& self) { self[scream] = 1; });
    // GHOSTLEFT laughs on every frame player one is in its box to the left.
    if (g.type == T::GHOSTLEFT)
        def.on_late([](Self& self) {
            if (in_box(self, -kGhostLeftReach, 1, T::PLAYERDUMMY))
                self.sound_play(Snd::GHASTLYLAUGH);
        });
}

}  // namespace

void define_ghosts(eng::Types& types) {
    for (const Ghost& g : kGhosts) define_ghost(types, g);
}

}  // namespace game
