// The two older control generations of player one's fighters. The gamepad
// generation (MERCILESS, ARGUS, ARGUSALT) polls gamepad 1 in its main update;
// the joystick generation (UREK, CHARLIE) answers joystick 1 while `keyjoy`
// is 1. Each generation is one definition; its members are rows of data.
#include <array>
#include <memory>
#include <optional>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "core/fighters/roster.h"
#include "core/fighters/template.h"
#include "core/game_state.h"
#include "engine/input.h"
#include "weapons/shots.h"
#include "weapons/throws.h"

namespace game {

namespace {

using eng::PadDir;
using eng::Self;
using eng::SpriteId;
using eng::TypeId;
namespace stick = eng::stick;

bool facing(double direc) {
    return is(direc, 1) || is(direc, -1);
}

constexpr double kWalkStep = 11.8;
constexpr double kStepUp = 8;  // the slope step: up (left) or down (right), then onto the ground
constexpr double kClimbStep = 8;
constexpr double kProbeSide = 40;
constexpr double kSolidProbeSide = 10;
constexpr double kFastFall = 6;
constexpr double kRideDepth = 2;
constexpr double kFallCap = 14.5;
constexpr double kSpring = -26;
constexpr double kLandingReach = 12;
constexpr double kShotCooldown = 20;
constexpr double kSuperCooldown = 40;
constexpr double kSuperUses = 6;
constexpr double kComboDisplay = 140;
constexpr double kLowHealth = 26;
constexpr double kCoinsPerContinue = 600;
constexpr int kRedWaterTint = kBloodRed;
constexpr int kUltraStarColour = kStarCream;

// Every sprite change keeps the frame and sets the animation speed to 1.
void show(const Self& self, SpriteId s) {
    self.set_sprite(s);
    self.image_speed = 1;
}
void sprite_by_facing(const Self& self, double direc, SpriteId r, SpriteId l) {
    if (is(direc, 1)) show(self, r);
    if (is(direc, -1)) show(self, l);
}

// --- What both generations share ---------------------------------------

// Whether a jump from here rises: ground under the fighter or beside it.
bool jump_probes(const Self& self) {
    const double x = self.x, y = self.y + 1;
    for (const double dx : {0.0, kProbeSide, -kProbeSide})
        if (self.place_meeting(x + dx, y, T::MAINFLOOR)) return true;
    for (const double dx : {kSolidProbeSide, -kSolidProbeSide})
        if (self.place_meeting(x + dx, y, T::MAINFLOORSOLID)) return true;
    if (!self.place_free(x, y)) return true;
    for (const TypeId t : {T::MOVINGFLOOR, T::HMOVLIGHTFLOOR, T::GLACIER, T::RIVERMOVINGFLOOR})
        if (underfoot(self, t)) return true;
    return false;
}

// A fast fall onto floor t is halved.
void halve_fast_fall(const Self& self, TypeId t) {
    if (self.vspeed > kFastFall && self.place_meeting(self.x, self.y + self.vspeed, t))
        self.vspeed = self.vspeed / 2;
}
// Stands on the t under the foot point, carried by it, unless rising.
bool stand_on(const Self& self, TypeId t) {
    const auto f = underfoot(self, t);
    if (!f || self.vspeed < 0) return false;
    self.vspeed = 0;
    self.y += f->y + f->vspeed + kRideDepth - self.foot_y();
    self.x += f->hspeed;
    return true;
}

// A walk step; blocked, the left step climbs a step of up to 8 pixels and
// the right one steps down 8 (so it stops at a step up). True when the
// plain step was taken.
bool walk(const Self& self, int side) {
    const double to = self.x + kWalkStep * side;
    if (self.place_free(to, self.y)) {
        self.x = to;
        return true;
    }
    const double fallback = side < 0 ? self.y - kStepUp : self.y + kStepUp;
    if (self.place_free(to, fallback)) {
        self.x = to;
        self.y = fallback;
        self.move_contact_solid(270, kStepUp);
    }
    return false;
}

void climb_move(const Self& self, double dx, double dy) {
    if (self.place_free(self.x + dx, self.y + dy)) {
        self.x += dx;
        self.y += dy;
    }
}

void bank_combo(const Self& self) {
    GameState& g = self.game();
    self.add_score(g.newcomboscore);
    g.enemygothit = 0;
    g.newcomboscore = 0;
    self.set_timer(3, kComboDisplay);
}
void stand(const Self& self) {
    self.game().jumpok = 1;
    self.game().jump = 0;
}
void landing_snap(const Self& self, const Self& floor) {
    if (self.vspeed > 0 && self.yprevious <= floor.y + 1) {
        self.vspeed = 0;
        self.y = floor.y.get();
    }
}
void solid_landing(const Self& self) {
    bank_combo(self);
    self.move_contact_solid(self.direction, kLandingReach);
    self.vspeed = 0;
    stand(self);
}

void coin(const Self& self, const Self& c) {
    GameState& g = self.game();
    self.sound_play(Snd::CPUSELECTDOWN);
    g.coins += 1;
    c.destroy();
    if (is(g.coins, kCoinsPerContinue)) {
        // The chime starts over rather than overlapping itself.
        self.sound_stop(Snd::DISAPPEARSOUND);
        self.sound_play(Snd::DISAPPEARSOUND);
        g.unocontinue += 1;
        g.coins = 0;
    }
}
void life(const Self& self, const Self& orb) {
    self.sound_play(Snd::LIFESOUND);
    self.add_lives(1);
    orb.destroy();
}
void potion(const Self& self, const Self& item) {
    self.sound_play(Snd::MAGICDOWN);
    self.set_health(100);
    item.destroy();
}
void hurt_by_hazard(const Self& self) {
    GameState& g = self.game();
    if (!is(g.hurtme, 1) || !facing(g.direc)) return;
    self.create_at(T::HURTBIG, 0, 0);
    g.hurtme = 0;
}
// A splash when the fighter's own position lies in a volume of `water`
// and none has splashed yet this frame.
void splash_into(const Self& self, TypeId water, TypeId splash) {
    GameState& g = self.game();
    if (!is(g.inwater, 0) || !self.at_point(self.x, self.y, water)) return;
    self.create(splash, 0, 0);
    g.inwater = 1;
    self.sound_play(Snd::SPLASH);
    if (water == T::REDWATERS) {
        self.image_blend = kRedWaterTint;
        self.image_alpha = 1;
    }
}

void super_power(const Self& self) {
    GameState& g = self.game();
    if (!is(g.oksuper, 1) || !(g.superpow > 0)) return;
    if (!start_super_power(self, g.powertype, false)) return;
    g.oksuper = 0;
    g.superpow -= 1;
    self.set_timer(2, kSuperCooldown);
}

// Falling out through the room's bottom edge: health 0 and a scream in
// every late update until the death path takes the fighter.
void note_fall(const Self& self) {
    if (self.y > self.room_height()) self.game().fallndie = 1;
}
void fall_death(const Self& self) {
    if (!is(self.game().fallndie, 1)) return;
    self.set_health(0);
    self.create_at(T::ISCREAM, 0, 0);
}

void low_health_warning(const Self& self) {
    if (self.health() < kLowHealth) self.set_timeline(Tl::HURTFLASH, 0, true, false);
}

// The joystick's actions, alike in ARGUSALT (beside its gamepad) and in the
// joystick generation: each waits for `keyjoy` 1.
void joystick_jump(const Self& self) {
    GameState& g = self.game();
    if (!is(g.keyjoy, 1)) return;
    g.jump = 1;
    g.jumpok = 0;
    if (jump_probes(self)) self.vspeed = -15;
    g.hanged = 0;
}
void joystick_throw(const Self& self, const Throw& shot) {
    GameState& g = self.game();
    if (!is(g.keyjoy, 1) || !is(g.okshoot, 1)) return;
    if (facing(g.direc))
        throw_shot(self, is(g.iamultra, 1) ? ultra_throw() : shot, is(g.direc, 1) ? 1 : -1);
    g.okshoot = 0;
    self.set_timer(1, kShotCooldown);
}
// A melee swing while standing still and facing, lasting `cooldown` frames.
void joystick_swing(const Self& self, const Swing& hits, SpriteId right, SpriteId left,
                    double cooldown) {
    GameState& g = self.game();
    if (!is(g.keyjoy, 1) || !is(g.jump, 0) || !is(g.jumpok, 1) || !is(g.okshoot, 1) ||
        !facing(g.direc))
        return;
    const bool r = is(g.direc, 1);
    show(self, r ? right : left);
    swing(self, hits, r, cooldown);
    g.okshoot = 0;
    self.set_timer(1, cooldown);
}

// The handlers every fighter of both generations has alike.
void common_handlers(eng::TypeBuilder& b) {
    b.parent(T::PLAYERDUMMY)
        .on_timer(1, [](Self& self) { self.game().okshoot = 1; })
        .on_timer(2, [](Self& self) { self.game().oksuper = 1; })
        .on_timer(3,
                  [](Self& self) {
                      self.with_all(T::DRAWCOMBOSYSTEM, [](Self& combo) { combo.destroy(); });
                  })
        .on_leave_room(note_fall)
        .on_late(fall_death)
        .on_collision(T::MAINFLOORSOLID, [](Self& self, Self&) { solid_landing(self); })
        .on_collision(T::MAINFLOORFLAT,
                      [](Self& self, Self& floor) {
                          bank_combo(self);
                          landing_snap(self, floor);
                          stand(self);
                      })
        .on_collision(T::COINONE, coin)
        .on_collision(T::LIFEORB, life)
        .on_collision(T::HEALTHPOTION, potion);
}

// --- The gamepad generation ---------------------------------------------

struct Look {
    SpriteId stand_r, stand_l, walk_r, walk_l, jump_r, jump_l, shoot_r, shoot_l, swing_r, swing_l,
        climb;
};

// A member of the gamepad generation: its looks and where it departs from
// MERCILESS, the generation's exemplar.
struct PadMember {
    TypeId type;
    Look look;
    // Creation: standing, ready to jump, not splashing, `inwater` kept.
    bool ready_standing = false;
    bool clears_combo = false;      // creation: the combo count 0
    bool rearm_stands = false;      // the melee's rearming shows the standing sprite
    bool banks_on_rides = false;    // moving floors, one-way floors and springs bank the combo
    bool spring_sound = false;      // a spring plays CPURUSH
    bool hazard_kills = false;      // a hazard kills at once instead of hurting
    bool early_splash = true;       // splashes in its early update (else on contact)
    bool wide_contacts = true;      // the turtle, the updraft and the third water
    bool own_continue = true;       // collects the continue token itself
    bool joystick_buttons = false;  // also answers joystick 1's buttons
};

constexpr Look kArgusLook{Spr::argusR,      Spr::argusL,      Spr::arguswalkR,  Spr::arguswalkL,
                          Spr::argusjumpR,  Spr::argusjumpL,  Spr::argusshootR, Spr::argusshootL,
                          Spr::argusswingR, Spr::argusswingL, Spr::argusclimb};

const std::array<PadMember, 3> kPadMembers{{
    {.type = T::MERCILESS,
     .look = {Spr::mercilessR, Spr::mercilessL, Spr::mercilesswalkR, Spr::mercilesswalkL,
              Spr::mercilessflipR, Spr::mercilessflipL, Spr::mercilessshootR, Spr::mercilessshootL,
              Spr::mercilessswingR, Spr::mercilessswingL, Spr::mercilessclimb}},
    {.type = T::ARGUS,
     .look = kArgusLook,
     .ready_standing = true,
     .clears_combo = true,
     .rearm_stands = true,
     .banks_on_rides = true,
     .spring_sound = true,
     .hazard_kills = true},
    {.type = T::ARGUSALT,
     .look = kArgusLook,
     .clears_combo = true,
     .spring_sound = true,
     .early_splash = false,
     .wide_contacts = false,
     .own_continue = false,
     .joystick_buttons = true},
}};

class PadFighter {
   public:
    explicit PadFighter(const PadMember& m)
        : m_(m), axe_(*throw_of(m.type)), hits_(*swing_of(m.type)) {}

    void create(Self& self) const {
        GameState& g = self.game();
        g.hide = 0;
        g.okswing = 1;
        ready_fighter(self, kSuperUses, !m_.ready_standing);
        if (m_.ready_standing) {
            g.stopsplashing = 0;
            g.jump = 0;
            g.jumpok = 1;
            g.still = 1;
            g.hangme = 1;
        }
        if (m_.clears_combo) g.enemygothit = 0;
    }

    static void early_splash(Self& self) {
        GameState& g = self.game();
        if (!is(g.inwater, 1)) {
            g.inwater = 0;
            g.stopsplashing = 0;
            return;
        }
        if (!is(g.stopsplashing, 0)) return;
        struct Water {
            TypeId volume, splash;
        };
        for (const Water w :
             {Water{T::GODWATERS, T::WATERSPLASH}, Water{T::REDWATERS, T::BLOODSPLASH},
              Water{T::WATERICEE, T::WATERSPLASH}}) {
            if (!self.at_point(self.x, self.y, w.volume)) continue;
            self.create(w.splash, 0, 0);
            self.sound_play(Snd::SPLASH);
            if (w.volume == T::REDWATERS) {
                self.image_blend = kRedWaterTint;
                self.image_alpha = 1;
            }
            g.stopsplashing = 1;
            return;
        }
    }

    void main_update(Self& self) const {
        GameState& g = self.game();
        const eng::Input& in = self.input();
        const bool left = in.pad_dir_down(PadDir::Left), right = in.pad_dir_down(PadDir::Right);
        const bool up = in.pad_dir_down(PadDir::Up), down = in.pad_dir_down(PadDir::Down);
        const auto hanging = [&g] { return is(g.hanged, 1); };

        g.inwater = 0;
        if (!left && !right && !up && !down) g.still = 1;
        low_health_warning(self);
        for (const TypeId t : {T::RIVERMOVINGFLOOR, T::MOVINGFLOOR, T::TURTLEGOD}) {
            halve_fast_fall(self, t);
            stand_on(self, t);
        }
        if (!hanging()) {
            ground_rules(self);
        } else {
            self.vspeed = 0;
            self.set_gravity(0, 270);
        }

        // Climbing.
        if (self.place_meeting(self.x, self.y, T::CLIMBABLE)) {
            g.hangme = 1;
            if (up) g.hanged = 1;
            if (hanging()) {
                show(self, m_.look.climb);
                self.set_gravity(0, 270);
                self.vspeed = 0;
                if (in.pad_face_down(1)) g.hanged = 0;
            }
        } else {
            ground_rules(self);
            g.hangme = 0;
            g.hanged = 0;
        }
        if (hanging() && is(g.still, 1)) {
            self.set_gravity(0, 270);
            show(self, m_.look.climb);
            self.image_index = 0;
        }
        if (hanging()) {
            const auto climb = [&](bool held, double dx, double dy, double direc) {
                if (!held || !hanging()) return;
                g.still = 0;
                self.set_gravity(0, 270);
                show(self, m_.look.climb);
                if (direc != 0) g.direc = direc;
                climb_move(self, dx, dy);
            };
            climb(up, 0, -kClimbStep, 0);
            climb(left, -kClimbStep, 0, -1);
            climb(right, kClimbStep, 0, 1);
            climb(down, 0, kClimbStep, 0);
        }

        // Walking.
        if (!hanging()) {
            if (in.pad_dir_released(PadDir::Left)) show(self, m_.look.stand_l);
            if (in.pad_dir_released(PadDir::Right)) show(self, m_.look.stand_r);
        }
        if (!hanging()) {
            for (const int side : {-1, 1}) {
                if (!(side < 0 ? left : right)) continue;
                if (!walk(self, side)) continue;
                g.direc = side;
                g.still = 0;
                if (is(g.jump, 0)) show(self, side < 0 ? m_.look.walk_l : m_.look.walk_r);
            }
        }

        // Jumping.
        if (is(g.jumpok, 1) && in.pad_face_down(1) && !hanging()) {
            g.jumpok = 0;
            g.jump = 1;
            g.hanged = 0;
            g.hangme = 1;
            if (jump_probes(self)) self.vspeed = -20;
        }
        if (is(g.jump, 1) && !hanging())
            sprite_by_facing(self, g.direc, m_.look.jump_r, m_.look.jump_l);

        // The axe, then the melee hit.
        if (in.pad_face_down(2) && is(g.okshoot, 1)) {
            sprite_by_facing(self, g.direc, m_.look.shoot_r, m_.look.shoot_l);
            if (facing(g.direc)) throw_shot(self, axe_, is(g.direc, 1) ? 1 : -1);
            g.okshoot = 0;
            self.set_timer(1, kShotCooldown);
        }
        if (in.pad_face_released(2))
            sprite_by_facing(self, g.direc, m_.look.stand_r, m_.look.stand_l);
        if (in.pad_face_down(3) && is(g.okswing, 1) && !hanging() && is(g.still, 1) &&
            facing(g.direc)) {
            const bool r = is(g.direc, 1);
            if (!r) self.sound_play(Snd::HEEAHH);
            show(self, r ? m_.look.swing_r : m_.look.swing_l);
            swing(self, hits_, r, kShotCooldown);
            g.okswing = 0;
            self.set_timer(0, kShotCooldown);
        }
    }

    void rearm_swing(Self& self) const {
        GameState& g = self.game();
        g.okswing = 1;
        if (m_.rearm_stands) sprite_by_facing(self, g.direc, m_.look.stand_r, m_.look.stand_l);
    }

    void ride_contact(Self& self, Self& floor) const {
        if (m_.banks_on_rides) bank_combo(self);
        landing_snap(self, floor);
        stand(self);
    }

    void spring(Self& self) const {
        if (m_.banks_on_rides) {
            bank_combo(self);
            stand(self);
        }
        if (m_.spring_sound) self.sound_play(Snd::CPURUSH);
        self.vspeed += kSpring;
    }

    void hazard(Self& self) const {
        if (!m_.hazard_kills) {
            hurt_by_hazard(self);
            return;
        }
        GameState& g = self.game();
        if (!is(g.hurtme, 1) || !facing(g.direc)) return;
        const bool facing_left = is(g.direc, -1);
        self.create_at(T::ISCREAM, 0, 0);
        self.with_all(T::PLAYERDUMMY,
                      [&](Self& p) { self.create_at(T::BLOODSPLATTER, p.x + 40, p.y); });
        self.create_at(T::TIMETODIE, 0, 0);
        self.destroy();
        self.deactivate_type(T::PLAYERDUMMY);
        if (facing_left) self.add_lives(-1);
    }

    // ARGUSALT's joystick buttons, beside the gamepad.
    void joy_jump(Self& self) const { joystick_jump(self); }
    void joy_throw(Self& self) const { joystick_throw(self, axe_); }
    void joy_swing(Self& self) const {
        joystick_swing(self, hits_, m_.look.swing_r, m_.look.swing_l, kShotCooldown);
    }

   private:
    static void ground_rules(const Self& self) {
        self.gravity = self.place_meeting(self.x, self.y + 1, T::MAINFLOORSOLID) ? 0 : 1;
        if (self.vspeed > kFallCap) self.vspeed = kFallCap;
        const auto carrier = underfoot(self, T::MOVINGFLOOR);
        self.hspeed = carrier ? carrier->hspeed.get() : 0.0;
        if (const auto lift = underfoot(self, T::VMOVINGFLOOR)) {
            self.vspeed = lift->vspeed.get();
            self.move_outside_solid(90, self.sprite_height());
        }
    }

    PadMember m_;
    Throw axe_;
    Swing hits_;
};

void define_pad_member(eng::Types& types, const PadMember& m) {
    const auto f = std::make_shared<const PadFighter>(m);
    eng::TypeBuilder b = types.define(m.type);
    common_handlers(b);
    b.sprite(m.look.stand_r)
        .on_create([f](Self& self) { f->create(self); })
        .on_main([f](Self& self) { f->main_update(self); })
        .on_timer(0, [f](Self& self) { f->rearm_swing(self); })
        .on_collision(T::MOVINGFLOOR, [f](Self& self, Self& fl) { f->ride_contact(self, fl); })
        .on_collision(T::ONEWAYFLOOR, [f](Self& self, Self& fl) { f->ride_contact(self, fl); })
        .on_collision(T::SPRINGPAD, [f](Self& self, Self&) { f->spring(self); })
        .on_collision(T::HAZARDDUMMY, [f](Self& self, Self&) { f->hazard(self); });
    if (m.early_splash) {
        b.on_early(PadFighter::early_splash);
        for (const TypeId w : {T::GODWATERS, T::REDWATERS, T::WATERICEE})
            b.on_collision(w, [](Self& self, Self&) { self.game().inwater = 1; });
    } else {
        b.on_collision(T::REDWATERS,
                       [](Self& self, Self&) { splash_into(self, T::REDWATERS, T::BLOODSPLASH); });
        b.on_collision(T::WATERICEE,
                       [](Self& self, Self&) { splash_into(self, T::WATERICEE, T::WATERSPLASH); });
    }
    if (m.wide_contacts) {
        b.on_collision(T::TURTLEGOD, [](Self& self, Self& turtle) {
            bank_combo(self);
            landing_snap(self, turtle);
            stand(self);
        });
        b.on_collision(T::BEHOLDER, [](Self& self, Self&) { self.set_gravity(1, 90); });
    }
    if (m.own_continue) b.on_collision(T::CONTINUETOKEN, collect_continue_token);
    if (m.joystick_buttons) {
        b.on_joy_button(1, 1, [f](Self& self) { f->joy_jump(self); })
            .on_joy_button(1, 2, [f](Self& self) { f->joy_throw(self); })
            .on_joy_button(1, 3, [f](Self& self) { f->joy_swing(self); })
            .on_joy_button(1, 4, [](Self& self) {
                if (is(self.game().keyjoy, 1)) super_power(self);
            });
    }
}

// --- The joystick generation --------------------------------------------

struct JoyMember {
    TypeId type;
    SpriteId stand_r, stand_l, walk_r, walk_l, shoot_r, shoot_l, melee_r, melee_l, climb;
    double melee_cooldown;
    bool white_and_shown;  // creation also tints white and clears `hide`
};

const std::array<JoyMember, 2> kJoyMembers{{
    {T::UREK, Spr::urekR, Spr::urekL, Spr::urekWalkR, Spr::urekWalkL, Spr::urekshootR,
     Spr::urekshootL, Spr::urekshockerR, Spr::urekshockerL, Spr::urekclimb, 20, true},
    {T::CHARLIE, Spr::charlieR, Spr::charlieL, Spr::charlieRwalk, Spr::charlieLwalk,
     Spr::charlieshootR, Spr::charlieshootL, Spr::charliehammerR, Spr::charliehammerL,
     Spr::charlieclimb, 12, false},
}};

class JoyFighter {
   public:
    explicit JoyFighter(const JoyMember& m)
        : m_(m), shot_(*throw_of(m.type)), hits_(*swing_of(m.type)) {}

    void create(Self& self) const {
        if (m_.white_and_shown) {
            self.image_blend = kWhite;
            self.image_alpha = 1;
            self.game().hide = 0;
        }
        ready_fighter(self, kSuperUses);
    }

    void main_update(Self& self) const {
        GameState& g = self.game();
        if (is(g.iamultra, 1))
            self.effect(eng::EffectKind::Star, self.x, self.y, eng::EffectSize::Small,
                        kUltraStarColour, true);
        else
            low_health_warning(self);
        floors_and_gravity(self);
        water(self, g);
        if (!is(g.keyjoy, 1)) return;
        const int code = self.stick_code(1);
        climb(self, g, code);
        if (is(g.hanged, 0)) {
            const int side = stick::side(code);
            if (side != 0 && walk(self, side)) g.direc = side;
        }
        choose_sprite(self, g, code);
    }

    void jump(Self& self) const { joystick_jump(self); }
    void shoot(Self& self) const { joystick_throw(self, shot_); }
    void melee(Self& self) const {
        joystick_swing(self, hits_, m_.melee_r, m_.melee_l, m_.melee_cooldown);
    }

   private:
    static void floors_and_gravity(const Self& self) {
        halve_fast_fall(self, T::MOVINGFLOOR);
        stand_on(self, T::RIVERMOVINGFLOOR);
        halve_fast_fall(self, T::MOVINGFLOOR);
        stand_on(self, T::MOVINGFLOOR);
        const bool on_turtle = underfoot(self, T::TURTLEGOD).has_value();
        if (self.place_free(self.x, self.y + 1) && !on_turtle)
            self.gravity = 0.6;
        else if (on_turtle)
            self.gravity = self.vspeed < 0 ? 0.6 : 0;
        else
            self.gravity = 0;
        halve_fast_fall(self, T::MOVINGFLOOR);
        if (stand_on(self, T::TURTLEGOD)) self.gravity = 0;
    }

    static void water(const Self& self, GameState& g) {
        if (!self.at_point(self.x, self.y, T::WATERICEE)) {
            g.inwater = 0;
            return;
        }
        if (!is(g.hanged, 0)) {
            self.vspeed = 0;
            self.gravity = 0;
            return;
        }
        self.gravity = self.place_meeting(self.x, self.y + 1, T::MAINFLOORSOLID) ? 0 : 1;
        if (self.vspeed > kFallCap) self.vspeed = kFallCap;
        const auto carrier = underfoot(self, T::MovingFloor);
        self.hspeed = carrier ? carrier->hspeed.get() : 0.0;
        if (const auto lift = underfoot(self, T::VertMovFloor)) {
            self.vspeed = lift->vspeed.get();
            self.move_outside_solid(90, self.sprite_height());
        }
    }

    void climb(const Self& self, GameState& g, int code) const {
        if (self.place_meeting(self.x, self.y, T::CLIMBABLE)) {
            g.hangme = 1;
            if (code == stick::Up) {
                show(self, m_.climb);
                g.hanged = 1;
                self.gravity = 0;
                self.vspeed = 0;
            }
        } else {
            g.hanged = 0;
        }
        if (!is(g.hanged, 1)) return;
        self.gravity = 0;
        show(self, m_.climb);
        const double c = kClimbStep;
        switch (code) {
            case stick::Up:
                climb_move(self, 0, -c);
                break;
            case stick::UpRight:
                self.vspeed = 0;
                climb_move(self, 0, -c);
                g.direc = 1;
                climb_move(self, c, 0);
                break;
            case stick::UpLeft:
                self.vspeed = 0;
                climb_move(self, 0, -c);
                climb_move(self, -c, 0);
                break;
            case stick::Right:
                g.direc = 1;
                climb_move(self, c, 0);
                break;
            case stick::Left:
                g.direc = -1;
                climb_move(self, -c, 0);
                break;
            case stick::Neutral:
                self.image_index = 0;
                break;
            default:  // the three downward positions
                climb_move(self, 0, c);
                break;
        }
    }

    // The stand, walk and shoot sprites; any other input leaves the sprite.
    void choose_sprite(const Self& self, const GameState& g, int code) const {
        const bool b1 = self.joy_button_down(1, 1), b2 = self.joy_button_down(1, 2);
        const bool b3 = self.joy_button_down(1, 3), b4 = self.joy_button_down(1, 4);
        if (b3 || b4 || code == stick::Up || code == stick::Down) return;
        const int side = stick::side(code);
        const bool r = is(g.direc, 1), l = is(g.direc, -1);
        SpriteId s = eng::kNoSprite;
        if (!b2) {
            if (side == 0) s = r ? m_.stand_r : l ? m_.stand_l : eng::kNoSprite;
            if (side == 1 && r) s = m_.walk_r;
            if (side == -1 && l) s = m_.walk_l;
        } else if (!b1) {
            if (side >= 0 && r) s = m_.shoot_r;
            if (side <= 0 && l) s = m_.shoot_l;
        }
        if (s != eng::kNoSprite) show(self, s);
    }

    JoyMember m_;
    Throw shot_;
    Swing hits_;
};

void define_joy_member(eng::Types& types, const JoyMember& m) {
    const auto f = std::make_shared<const JoyFighter>(m);
    eng::TypeBuilder b = types.define(m.type);
    common_handlers(b);
    b.sprite(m.stand_r)
        .on_create([f](Self& self) { f->create(self); })
        .on_main([f](Self& self) { f->main_update(self); })
        .on_joy_button(1, 1, [f](Self& self) { f->jump(self); })
        .on_joy_button(1, 2, [f](Self& self) { f->shoot(self); })
        .on_joy_button(1, 3, [f](Self& self) { f->melee(self); })
        .on_joy_button(1, 4,
                       [](Self& self) {
                           if (is(self.game().keyjoy, 1)) super_power(self);
                       })
        .on_collision(T::CONTINUETOKEN, collect_continue_token)
        .on_collision(T::WATERICEE,
                      [](Self& self, Self&) { splash_into(self, T::WATERICEE, T::WATERSPLASH); })
        .on_collision(T::SPRINGPAD,
                      [](Self& self, Self&) {
                          self.sound_play(Snd::CPURUSH);
                          self.vspeed += kSpring;
                      })
        .on_collision(T::HAZARDDUMMY, [](Self& self, Self&) { hurt_by_hazard(self); })
        // This generation notes a fall in every frame it is outside the
        // room, not only as it leaves: a walk off a side of the room that
        // ends below its bottom is a fall too.
        .on_late([](Self& self) {
            if (self.outside_room()) note_fall(self);
            fall_death(self);
        });
    for (const TypeId t : {T::MOVINGFLOOR, T::TURTLEGOD, T::ONEWAYFLOOR})
        b.on_collision(t, [](Self& self, Self& floor) {
            landing_snap(self, floor);
            stand(self);
        });
}

}  // namespace

bool built_in_generations(TypeId t) {
    for (const PadMember& m : kPadMembers)
        if (m.type == t) return true;
    for (const JoyMember& m : kJoyMembers)
        if (m.type == t) return true;
    return false;
}

void define_generation_fighters(eng::Types& types) {
    for (const PadMember& m : kPadMembers) define_pad_member(types, m);
    for (const JoyMember& m : kJoyMembers) define_joy_member(types, m);
}

}  // namespace game
