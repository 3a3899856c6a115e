// The Ruvidoza finale in three rooms. On his throne Ruvidoza speaks when
// player one first touches him: three speech panels in view 1, then the
// hall. There his two halves wait at the hall's ends, charge at a player one
// in front of them, turn into the other half at the far marker and breathe
// flames both ways; twenty counted stomps of either player end the phase.
// In the last hall his last form walks right breathing flames, and only the
// ultra shot, which the bouncing star grants, ends it: it burns away and
// leaves the exit.
#include <algorithm>
#include <string>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "bosses/bosses.h"
#include "bosses/template.h"
#include "stage/effects.h"

namespace game {

using eng::Self;
using eng::TypeId;

namespace {

const eng::ValueKey ruvidozawords{"ruvidozawords"};
const eng::ValueKey armed{"armed"};

constexpr const char* kHall = "RUVIDOZAHALL";
constexpr const char* kLastHall = "RUVIDOZALAST";

// --- the throne and the dialogue -------------------------------------------

constexpr double kPanelX = 640, kPanelY = 880;
constexpr double kFirstPanel = 70;  // frames after the touch

// The dialogue's steps: timer k shows its panel (taking the one before
// away) and arms the next timer; the last timer leaves for the hall.
struct Step {
    int timer;
    TypeId removes, shows;
    double next_wait;  // frames to the next step
};
constexpr Step kDialogue[] = {
    {0, eng::kNoType, T::DRACWORDONE, 300},
    {1, T::DRACWORDONE, T::MERCWORDONE, 300},
    {2, T::MERCWORDONE, T::DRACWORDTWO, 100},
};
constexpr int kLeaveTimer = 3;

struct Panel {
    TypeId type;
    const char* speaker;
    const char* line;
};
constexpr Panel kPanels[] = {
    {T::DRACWORDONE, "RUVIDOZA", "So the last of your kind crawls up to my throne."},
    {T::MERCWORDONE, "MERCILESS", "Every land you burned sent me here. It ends tonight."},
    {T::DRACWORDTWO, "RUVIDOZA", "Then burn with them, little warrior!"},
};
constexpr double kPanelHalfW = 280, kPanelHalfH = 60;

void draw_panel(const Self& self, const Panel& p) {
    self.set_alpha(0.85);
    self.set_colour(kBlack);
    self.draw_rect(self.x - kPanelHalfW, self.y - kPanelHalfH, self.x + kPanelHalfW,
                   self.y + kPanelHalfH);
    self.set_alpha(1);
    self.set_colour(kWhite);
    self.draw_rect(self.x - kPanelHalfW, self.y - kPanelHalfH, self.x + kPanelHalfW,
                   self.y + kPanelHalfH, true);
    self.set_halign(eng::HAlign::Center);
    self.set_font(2);
    self.draw_text(self.x, self.y - 40, p.speaker);
    self.set_font(1);
    self.draw_text(self.x, self.y + 4, p.line);
    self.set_halign(eng::HAlign::Left);
}

void define_dialogue(eng::Types& types) {
    types.define(T::RUVIDOZATHRONED)
        .sprite(Spr::ruvidozathroned)
        .on_create([](Self& self) { self[ruvidozawords] = 0; })
        .on_collision(T::PLAYERDUMMY, [](Self& self, Self&) {
            if (!eng::approx_eq(self[ruvidozawords], 0)) return;
            self[ruvidozawords] = 1;
            self.create_at(T::WORDSCONTROL, 0, 0);
        });

    eng::TypeBuilder words = types.define(T::WORDSCONTROL);
    words.on_create([](Self& self) {
        self.view_show(0, false);
        self.view_show(1, true);
        self.set_timer(0, kFirstPanel);
    });
    for (const Step& s : kDialogue)
        words.on_timer(s.timer, [&s](Self& self) {
            if (s.removes != eng::kNoType)
                self.with_all(s.removes, [](Self& panel) { panel.destroy(); });
            self.create_at(s.shows, kPanelX, kPanelY);
            self.set_timer(s.timer + 1, s.next_wait);
        });
    words.on_timer(kLeaveTimer, [](Self& self) { self.room_goto(kHall); });

    for (const Panel& p : kPanels)
        types.define(p.type).depth(-100).on_draw([&p](Self& self) { draw_panel(self, p); });
}

// --- the shooter pair ------------------------------------------------------

constexpr int kStomps = 20;  // counted stomps that end the phase
constexpr double kReach = 100;
constexpr double kChargeSpeed = 16;
constexpr double kStompBand = 41;  // a stomp lands above the shooter's y + 41
constexpr double kStompBounce = 4;
constexpr double kStompScore = 1000;
constexpr double kGuard = 12;
constexpr double kBurstDelay = 10;
constexpr double kLeaveDelay = 20;

struct Shooter {
    TypeId type;
    int sprite;
    double heading;  // its charge: 180 left, 0 right
    TypeId far_marker;
    TypeId becomes;
    double start_x, start_y;  // where the half it becomes waits
};
constexpr Shooter kShooterPair[] = {
    {T::RUVIDOZASHOOTERL, Spr::ruvidozashooterL, 180, T::TURNMARKERR, T::RUVIDOZASHOOTERR, 10, 762},
    {T::RUVIDOZASHOOTERR, Spr::ruvidozashooterR, 0, T::TURNMARKERL, T::RUVIDOZASHOOTERL, 1170, 762},
};

// A stomp of either player: the fighter falling with its feet above the
// band counts while the guard is down.
void stomp(Self& self, Self& fighter) {
    if (!(fighter.vspeed > 0 && fighter.y < self.y + kStompBand)) return;
    if (!eng::approx_eq(self[hitme], 0)) return;
    self.game().ruvidozakill -= 1;
    self[hitme] = 1;
    self.set_timer(0, kGuard);
    self.sound_play(Snd::SQUISH);
    self.effect(eng::EffectKind::Smoke, 0, 0, eng::EffectSize::Medium, kDeepRed, true);
    fighter.set_motion(90, kStompBounce);
    self.create(T::BLOODSPLATTERENEMY, 0, 0);
    self.add_score(kStompScore);
}

void define_shooters(eng::Types& types) {
    for (const Shooter& s : kShooterPair) {
        const double side = eng::approx_eq(s.heading, 0) ? 1 : -1;
        types.define(s.type)
            .sprite(s.sprite)
            .on_create([](Self& self) { self.set_timeline(Tl::RUVIDOZASHOOT, 0, true, true); })
            .on_late([&s, side](Self& self) {
                if (self.place_meeting(self.x + side * kReach, self.y, T::PLAYERDUMMY))
                    self.set_motion(s.heading, kChargeSpeed);
            })
            .on_timer(0, [](Self& self) { self[hitme] = 0; })
            .on_collision(T::PLAYERDUMMY, stomp)
            .on_collision(T::PLAYERDUMMYTWO, stomp)
            .on_collision(s.far_marker, [&s](Self& self, Self&) {
                self.speed = 0;
                self.change(s.becomes, true);
                self.with_all(s.becomes, [&s](Self& half) {
                    half.x = s.start_x;
                    half.y = s.start_y;
                });
            });
    }

    types.define(T::RUVIDOZAHEALTH)
        .on_create([](Self& self) {
            self.game().ruvidozakill = kStomps;
            self.view_show(0, true);
            self.view_show(1, false);
        })
        // Two stomps in one frame can take the counter from 1 to -1: the end
        // is armed at 0 or below, once.
        .on_late([](Self& self) {
            if (!eng::approx_eq(self[armed], 0) || self.game().ruvidozakill > 0) return;
            self[armed] = 1;
            self.set_timer(0, kBurstDelay);
        })
        .on_timer(0,
                  [](Self& self) {
                      for (const Shooter& s : kShooterPair)
                          self.with_all(s.type, [&self](Self& half) {
                              self.effect(eng::EffectKind::Explosion, half.x, half.y,
                                          eng::EffectSize::Large, kViolet, true);
                          });
                      self.sound_loop(Snd::SHATTER);
                      self.set_timer(1, kLeaveDelay);
                  })
        .on_timer(1, [](Self& self) {
            self.sound_stop(Snd::SHATTER);
            self.room_goto(kLastHall);
        });
}

// --- the flames --------------------------------------------------------------

struct Breath {
    double dx, dy;
    double left_speed, right_speed;
};
constexpr Breath kShooterBreath{109, 84, 20, 20};
constexpr Breath kLastFormBreath{109, 380, 18.8, 19.2};

void flame(const Self& self, const Breath& b, double heading, double speed) {
    self.create(T::DRACONFIRE, b.dx, b.dy).set_motion(heading, speed);
}

// What a shot of each family does to a flame.
enum class Flame { Out, Back, Passes };
struct FlameRule {
    TypeId family;
    Flame effect;
};
// clang-format off
constexpr FlameRule kFlameRules[] = {
    {T::WM, Flame::Out},             {T::WMNODISAPPEAR, Flame::Out}, {T::WMSOUL, Flame::Out},
    {T::WMBLUETHUNDER, Flame::Out},  {T::WMSTARS, Flame::Out},       {T::WMFIRE, Flame::Out},
    {T::WMFIRENODELETE, Flame::Out}, {T::WMBLOODGORE, Flame::Out},   {T::WMBONEDUST, Flame::Back},
    {T::WMICE, Flame::Out},          {T::WMDISAPPEAR, Flame::Out},   {T::WMWEB, Flame::Out},
    {T::KZFIRER, Flame::Out},        {T::KZFIREL, Flame::Passes},    {T::KZFIREPTWOR, Flame::Passes},
    {T::KZFIREPTWOL, Flame::Passes}, {T::WMKINISESNBURN, Flame::Out}, {T::WMTELEKINISES, Flame::Out},
    {T::WMBUBBLEUP, Flame::Passes},
};
// clang-format on

void define_flame(eng::World& world) {
    eng::TypeBuilder def = world.types()
                               .define(T::DRACONFIRE)
                               .parent(T::ENEMYWEAPONDUMMY)
                               .sprite(Spr::dracflamerR)
                               .on_create([](Self& self) { self.sound_play(Snd::EMBERS); })
                               .on_main([](Self& self) {
                                   if (eng::approx_eq(self.direction, 0))
                                       self.set_sprite(Spr::dracflamerR);
                                   else if (eng::approx_eq(self.direction, 180))
                                       self.set_sprite(Spr::dracflamerL);
                                   self.image_speed = 1;
                               })
                               .on_leave_room([](Self& self) { self.destroy(); });
    for (const FlameRule& r : kFlameRules) {
        if (r.effect == Flame::Passes) continue;
        if (r.effect == Flame::Back) {
            def.on_collision(r.family, [](Self& self, Self&) { self.reverse_h(); });
            continue;
        }
        def.on_collision(r.family, [](Self& self, Self&) {
            self.effect(eng::EffectKind::Explosion, self.x, self.y, eng::EffectSize::Medium,
                        kLightYellow, true);
            self.destroy();
        });
    }

    eng::Catalog& c = world.catalog();
    for (const double at : {30, 60})
        c.timelines.get(Tl::RUVIDOZASHOOT)->at(at, [](Self& self) {
            flame(self, kShooterBreath, 180, kShooterBreath.left_speed);
            flame(self, kShooterBreath, 0, kShooterBreath.right_speed);
        });
    for (const double at : {25, 50})
        c.timelines.get(Tl::RUVIDOZAKILLSHOOT)->at(at, [](Self& self) {
            if (eng::approx_eq(self.direction, 180))
                flame(self, kLastFormBreath, 180, kLastFormBreath.left_speed);
            else if (eng::approx_eq(self.direction, 0))
                flame(self, kLastFormBreath, 0, kLastFormBreath.right_speed);
        });
}

// --- the last form -------------------------------------------------------

constexpr double kLastWalk = 9;
constexpr double kTouchHarm = 100;
constexpr int kGrowls = 4;
constexpr double kBurstSpread[] = {-40, 0, 40};
constexpr double kBurstAlpha = 0.8;
constexpr double kExitFromRight = 96;  // the exit's foot from the right wall
constexpr double kGroundDepth = 64;    // the last hall's ground, at its bottom

bool facing_sideways(const GameState& g) {
    return eng::approx_eq(g.direc, 1) || eng::approx_eq(g.direc, -1);
}

void define_last_form(eng::Types& types) {
    types.define(T::RUVIDOZAKILL)
        .sprite(Spr::ruvidozakill)
        .on_create([](Self& self) {
            self.set_motion(0, kLastWalk);
            self.set_timeline(Tl::RUVIDOZAKILLSHOOT, 0, true, true);
        })
        .on_collision(T::PLAYERDUMMY,
                      [](Self& self, Self&) {
                          GameState& g = self.game();
                          if (!eng::approx_eq(g.hurtme, 1) || !facing_sideways(g)) return;
                          self.sound_play(Snd::HEEAHH);
                          self.add_health(-kTouchHarm);
                          g.hurtme = 0;
                      })
        .on_collision(T::WEAPONULTRA, [](Self& self, Self& shot) {
            if (!eng::approx_eq(self.game().iamultra, 1)) return;
            shot.destroy();
            self.view_show(0, false);
            self.view_show(1, false);
            self.view_show(2, true);
            self.change(T::RUVIDOZADISAPPEAR, true);
            self.create(T::ULTRAMARKER, 0, 0);
        });

    types.define(T::RUVIDOZADISAPPEAR)
        .sprite(Spr::ruvidozadisappear)
        .on_create([](Self& self) {
            stop_quakes(self);
            self.sound_stop(Snd::QUAKE);
            for (int i = 0; i < kGrowls; ++i) self.create_at(T::RANDOMGROWL, 0, 0);
            self.speed = 0;
        })
        .on_animation_end([](Self& self) {
            self.sound_play(Snd::EXPLOSIVES);
            self.with_all(T::RUVIDOZAKILL, [](Self& form) { form.set_timeline_running(false); });
            for (const double dx : kBurstSpread) self.create(T::XLBURNTPARTS, dx, 0);
            self.with_all(T::XLBURNTPARTS, [](Self& parts) {
                parts.image_blend = kViolet;
                parts.image_alpha = kBurstAlpha;
            });
            self.create_at(T::RUVIDOZADEATHCONTROL, 0, 0);
            self.destroy();
        });

    // The strike's close-up: view 2 centred on where the shot struck.
    types.define(T::ULTRAMARKER).on_create([](Self& self) {
        eng::View& v = self.view(2);
        v.x = std::clamp(self.x - v.w / 2, 0.0, std::max(0.0, self.room_width() - v.w));
        v.y = std::clamp(self.y - v.h / 2, 0.0, std::max(0.0, self.room_height() - v.h));
    });
    // The fight's end: the ordinary view back where the screen has it, and
    // the way on near the right wall.
    types.define(T::RUVIDOZADEATHCONTROL).on_create([](Self& self) {
        self.view_show(0, true);
        self.view_show(1, false);
        self.view_show(2, false);
        settle_view(self);
        self.create_at(T::TOFINAL, self.room_width() - kExitFromRight,
                       self.room_height() - kGroundDepth);
    });

    types.define(T::RUBBLING).on_create([](Self& self) {
        self.set_timeline(Tl::RUBBLEFALL, 0, true, true);
    });
    types.define(T::SFXQUAKE).on_create([](Self& self) { self.sound_loop(Snd::QUAKE); });
    // No picture: nothing touches it, and it ends the ultra mode with the room.
    types.define(T::BEHOLDER).on_room_end([](Self& self) { self.game().iamultra = 0; });
}

}  // namespace

void define_ruvidoza(eng::World& world) {
    eng::Types& types = world.types();
    define_dialogue(types);
    define_shooters(types);
    define_flame(world);
    define_last_form(types);
}

}  // namespace game
