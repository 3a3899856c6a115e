// The two older control generations of player one's fighters. The gamepad
// generation (MERCILESS, ARGUS, ARGUSALT) polls gamepad 1 in its main update;
// the joystick generation (UREK, CHARLIE, SENTRY with its jet, and JOYDUMMY,
// which only a room places) answers joystick 1 while `keyjoy` is 1. Each
// generation is one definition; its members are rows of data.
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
#include "core/player_core.h"
#include "core/timer_slots.h"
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

// The joystick generation's body; the gamepad generation's jumps 20 up and
// wades wherever it stands, on the moving floors of the older stages.
constexpr BodyNumbers kJoyBody = kStepDownBody;
constexpr BodyNumbers kPadBody = [] {
    BodyNumbers b = kStepDownBody;
    b.jump_speed = -20;
    b.carrier = T::MOVINGFLOOR;
    b.lift = T::VMOVINGFLOOR;
    return b;
}();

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

void solid_landing(const Self& self, const BodyNumbers& b) {
    bank_combo(self, kComboDisplay);
    land_on_solid(self, b, kPlayerOne);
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
    self.set_timer(timers::kSuperReady, kSuperCooldown);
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
void joystick_throw(const Self& self, const Throw& shot) {
    GameState& g = self.game();
    if (!is(g.keyjoy, 1) || !is(g.okshoot, 1)) return;
    if (facing(g.direc))
        throw_shot(self, is(g.iamultra, 1) ? ultra_throw() : shot, is(g.direc, 1) ? 1 : -1);
    g.okshoot = 0;
    self.set_timer(timers::kShotReady, kShotCooldown);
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
    self.set_timer(timers::kShotReady, cooldown);
}

// The handlers every fighter of both generations has alike, over its body.
void common_handlers(eng::TypeBuilder& b, const BodyNumbers& body) {
    b.parent(T::PLAYERDUMMY);
    ready_timers(b);
    b.on_leave_room(note_fall)
        .on_late(fall_death)
        .on_collision(T::MAINFLOORSOLID, [body](Self& self, Self&) { solid_landing(self, body); })
        .on_collision(T::MAINFLOORFLAT,
                      [](Self& self, Self& floor) {
                          bank_combo(self, kComboDisplay);
                          land_from_above(self, floor);
                          stand(self, kPlayerOne);
                      })
        .on_collision(T::COINONE, coin)
        .on_collision(T::LIFEORB, life)
        .on_collision(T::HEALTHPOTION, potion);
}

// --- The gamepad generation ---------------------------------------------

// A member of the gamepad generation: its looks and where it departs from
// MERCILESS, the generation's exemplar.
struct PadMember {
    TypeId type;
    SpriteSet look;
    BodyNumbers body = kPadBody;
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

constexpr SpriteSet kArgusLook{Spr::argusR,      Spr::argusL,      Spr::arguswalkR,
                               Spr::arguswalkL,  Spr::argusjumpR,  Spr::argusjumpL,
                               Spr::argusshootR, Spr::argusshootL, Spr::argusclimb,
                               Spr::argusswingR, Spr::argusswingL};

const std::array<PadMember, 3> kPadMembers{{
    {.type = T::MERCILESS,
     .look = {Spr::mercilessR, Spr::mercilessL, Spr::mercilesswalkR, Spr::mercilesswalkL,
              Spr::mercilessflipR, Spr::mercilessflipL, Spr::mercilessshootR, Spr::mercilessshootL,
              Spr::mercilessclimb, Spr::mercilessswingR, Spr::mercilessswingL}},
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

// The directional pad in this frame.
struct Pad {
    bool left, right, up, down;
};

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

    // The main update polls gamepad 1 and runs its steps in order; each reads
    // the flags as the step before left them.
    void main_update(Self& self) const {
        const eng::Input& in = self.input();
        const Pad pad{in.pad_dir_down(PadDir::Left), in.pad_dir_down(PadDir::Right),
                      in.pad_dir_down(PadDir::Up), in.pad_dir_down(PadDir::Down)};
        rides_and_ground(self, pad);
        climbing(self, pad);
        walking(self, pad);
        jumping(self);
        attacks(self);
    }

    void rearm_swing(Self& self) const {
        GameState& g = self.game();
        g.okswing = 1;
        if (m_.rearm_stands) sprite_by_facing(self, g.direc, m_.look.stand_r, m_.look.stand_l);
    }

    void ride_contact(Self& self, Self& floor) const {
        if (m_.banks_on_rides) bank_combo(self, kComboDisplay);
        land_from_above(self, floor);
        stand(self, kPlayerOne);
    }

    void spring(Self& self) const {
        if (m_.banks_on_rides) {
            bank_combo(self, kComboDisplay);
            stand(self, kPlayerOne);
        }
        if (m_.spring_sound) self.sound_play(Snd::CPURUSH);
        self.vspeed += m_.body.spring_impulse;
    }

    void hazard(Self& self) const {
        if (!m_.hazard_kills) {
            hurt_by_hazard(self);
            return;
        }
        GameState& g = self.game();
        if (!is(g.hurtme, 1) || !facing(g.direc)) return;
        const bool facing_left = is(g.direc, -1);
        death_sequence(self);
        if (facing_left) self.add_lives(-1);
    }

    // ARGUSALT's joystick buttons, beside the gamepad.
    void joy_jump(Self& self) const { stick_jump(self, kJoyBody, kPlayerOne); }
    void joy_throw(Self& self) const { joystick_throw(self, axe_); }
    void joy_swing(Self& self) const {
        joystick_swing(self, hits_, m_.look.strike_r, m_.look.strike_l, kShotCooldown);
    }

   private:
    static bool hanging(const GameState& g) { return is(g.hanged, 1); }

    // Out of the water until the contacts say otherwise, still without a
    // direction held, the low-health warning, the rides, and the ground's
    // rules (a hanging fighter is held instead).
    void rides_and_ground(Self& self, const Pad& pad) const {
        GameState& g = self.game();
        g.inwater = 0;
        if (!pad.left && !pad.right && !pad.up && !pad.down) g.still = 1;
        low_health_warning(self);
        for (const TypeId t : {T::RIVERMOVINGFLOOR, T::MOVINGFLOOR, T::TURTLEGOD}) {
            halve_fast_fall(self, m_.body, t);
            ride(self, m_.body, t);
        }
        if (!hanging(g)) {
            wade(self, m_.body);
        } else {
            self.vspeed = 0;
            self.set_gravity(0, 270);
        }
    }

    // Up takes hold of the climbable, button 1 lets go; away from it the
    // ground's rules apply again. Hanging still, the first climbing frame;
    // each direction held climbs a step.
    void climbing(Self& self, const Pad& pad) const {
        GameState& g = self.game();
        if (self.place_meeting(self.x, self.y, m_.body.climbable)) {
            g.hangme = 1;
            if (pad.up) g.hanged = 1;
            if (hanging(g)) {
                show(self, m_.look.climb);
                self.set_gravity(0, 270);
                self.vspeed = 0;
                if (self.input().pad_face_down(1)) g.hanged = 0;
            }
        } else {
            wade(self, m_.body);
            g.hangme = 0;
            g.hanged = 0;
        }
        if (hanging(g) && is(g.still, 1)) {
            self.set_gravity(0, 270);
            show(self, m_.look.climb);
            self.image_index = 0;
        }
        if (!hanging(g)) return;
        const double c = m_.body.climb_step;
        const auto climb = [&](bool held, double dx, double dy, double direc) {
            if (!held || !hanging(g)) return;
            g.still = 0;
            self.set_gravity(0, 270);
            show(self, m_.look.climb);
            if (direc != 0) g.direc = direc;
            move_if_free(self, dx, dy);
        };
        climb(pad.up, 0, -c, 0);
        climb(pad.left, -c, 0, -1);
        climb(pad.right, c, 0, 1);
        climb(pad.down, 0, c, 0);
    }

    // Letting go of a side shows its standing sprite; each side held walks,
    // and a plain step turns the fighter and shows its walk.
    void walking(Self& self, const Pad& pad) const {
        GameState& g = self.game();
        if (hanging(g)) return;
        const eng::Input& in = self.input();
        if (in.pad_dir_released(PadDir::Left)) show(self, m_.look.stand_l);
        if (in.pad_dir_released(PadDir::Right)) show(self, m_.look.stand_r);
        for (const int side : {-1, 1}) {
            if (!(side < 0 ? pad.left : pad.right)) continue;
            if (!walk(self, m_.body, side)) continue;
            g.direc = side;
            g.still = 0;
            if (is(g.jump, 0)) show(self, side < 0 ? m_.look.walk_l : m_.look.walk_r);
        }
    }

    // Button 1 jumps once landed, rising where the probes pass; in a jump
    // the jump sprite of the facing.
    void jumping(Self& self) const {
        GameState& g = self.game();
        if (is(g.jumpok, 1) && self.input().pad_face_down(1) && !hanging(g)) {
            g.jumpok = 0;
            g.jump = 1;
            g.hanged = 0;
            g.hangme = 1;
            if (jump_probes(self, m_.body, true)) self.vspeed = m_.body.jump_speed;
        }
        if (is(g.jump, 1) && !hanging(g))
            sprite_by_facing(self, g.direc, m_.look.jump_r, m_.look.jump_l);
    }

    // Button 2 throws the axe, button 3 swings the melee hit while standing
    // still, facing a side.
    void attacks(Self& self) const {
        GameState& g = self.game();
        const eng::Input& in = self.input();
        if (in.pad_face_down(2) && is(g.okshoot, 1)) {
            sprite_by_facing(self, g.direc, m_.look.shoot_r, m_.look.shoot_l);
            if (facing(g.direc)) throw_shot(self, axe_, is(g.direc, 1) ? 1 : -1);
            g.okshoot = 0;
            self.set_timer(timers::kShotReady, kShotCooldown);
        }
        if (in.pad_face_released(2))
            sprite_by_facing(self, g.direc, m_.look.stand_r, m_.look.stand_l);
        if (in.pad_face_down(3) && is(g.okswing, 1) && !hanging(g) && is(g.still, 1) &&
            facing(g.direc)) {
            const bool r = is(g.direc, 1);
            if (!r) self.sound_play(Snd::HEEAHH);
            show(self, r ? m_.look.strike_r : m_.look.strike_l);
            swing(self, hits_, r, kShotCooldown);
            g.okswing = 0;
            self.set_timer(timers::kSwingRearm, kShotCooldown);
        }
    }

    PadMember m_;
    Throw axe_;
    Swing hits_;
};

void define_pad_member(eng::Types& types, const PadMember& m) {
    const auto f = std::make_shared<const PadFighter>(m);
    eng::TypeBuilder b = types.define(m.type);
    common_handlers(b, m.body);
    b.sprite(m.look.stand_r)
        .on_create([f](Self& self) { f->create(self); })
        .on_main([f](Self& self) { f->main_update(self); })
        .on_timer(timers::kSwingRearm, [f](Self& self) { f->rearm_swing(self); })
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
            bank_combo(self, kComboDisplay);
            land_from_above(self, turtle);
            stand(self, kPlayerOne);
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

constexpr SpriteId kNone = eng::kNoSprite;
constexpr double kJetSpeed = -10;
constexpr double kJetBudget = 40;

// A member of the joystick generation: its looks and where it departs from
// UREK, the generation's exemplar.
struct JoyMember {
    TypeId type;
    // jump_r/jump_l: the pose of button 1 held alone (kNone: the stand and
    // walk poses, as for UREK).
    SpriteSet look;
    // Shooting while walking (kNone: the shoot sprites).
    SpriteId walk_shoot_r = kNone, walk_shoot_l = kNone;
    double melee_cooldown = 20;
    bool white_tint = false;   // creation tints the fighter white
    bool clears_hide = false;  // creation clears `hide`
    bool jet = false;          // button 1 is the jet; solid and flat ground leave `jump`
    bool strike_pose = false;  // button 3 held alone shows the strike sprites
    bool turtle = true;        // stands on, rides and lands on the turtle
    bool spring_sound = true;  // a spring plays CPURUSH
    bool blood_water = false;  // blood water splashes and tints
    bool placed = false;       // placed by a room: no room-entry change, the anchor's clears
    BodyNumbers body = kJoyBody;
};

const std::array<JoyMember, 4> kJoyMembers{{
    {.type = T::UREK,
     .look = {Spr::urekR, Spr::urekL, Spr::urekWalkR, Spr::urekWalkL, kNone, kNone, Spr::urekshootR,
              Spr::urekshootL, Spr::urekclimb, Spr::urekshockerR, Spr::urekshockerL},
     .white_tint = true,
     .clears_hide = true},
    {.type = T::CHARLIE,
     .look = {Spr::charlieR, Spr::charlieL, Spr::charlieRwalk, Spr::charlieLwalk, kNone, kNone,
              Spr::charlieshootR, Spr::charlieshootL, Spr::charlieclimb, Spr::charliehammerR,
              Spr::charliehammerL},
     .melee_cooldown = 12},
    {.type = T::SENTRY,
     .look = {Spr::sentryR, Spr::sentryL, Spr::sentryRWalk, Spr::sentryLWalk, Spr::sentryflyR,
              Spr::sentryflyL, Spr::sentryshootR, Spr::sentryshootL, Spr::sentryclimb,
              Spr::sentryslashmarkerR, Spr::sentryslashmarkerL},
     .walk_shoot_r = Spr::sentryRWalkShoot,
     .walk_shoot_l = Spr::sentryLWalkShoot,
     .clears_hide = true,
     .jet = true},
    {.type = T::JOYDUMMY,
     .look = {Spr::mercilessR, Spr::mercilessL, Spr::mercilesswalkR, Spr::mercilesswalkL,
              Spr::mercilessflipR, Spr::mercilessflipL, Spr::mercilessshootR, Spr::mercilessshootL,
              Spr::mercilessclimb, Spr::mercilessswingR, Spr::mercilessswingL},
     .clears_hide = true,
     .strike_pose = true,
     .turtle = false,
     .spring_sound = false,
     .blood_water = true,
     .placed = true},
}};

class JoyFighter {
   public:
    explicit JoyFighter(const JoyMember& m)
        : m_(m), shot_(*throw_of(m.type)), hits_(*swing_of(m.type)) {}

    void create(Self& self) const {
        GameState& g = self.game();
        if (m_.placed) {
            // No anchor came before it: the per-stage values it would have
            // cleared, so that a fall in the last life does not follow the
            // fighter into the restarted room.
            g.enemygothit = 0;
            g.hurtbigenemy = 0;
            g.fallndie = 0;
        }
        if (m_.white_tint) {
            self.image_blend = kWhite;
            self.image_alpha = 1;
        }
        if (m_.clears_hide) g.hide = 0;
        ready_fighter(self, kSuperUses);
    }

    void main_update(Self& self) const {
        GameState& g = self.game();
        const BodyNumbers& b = m_.body;
        if (is(g.iamultra, 1))
            self.effect(eng::EffectKind::Star, self.x, self.y, eng::EffectSize::Small,
                        kUltraStarColour, true);
        else
            low_health_warning(self);
        floors_and_gravity(self);
        if (!water_rule(self, b, !is(g.hanged, 0))) g.inwater = 0;
        if (!is(g.keyjoy, 1)) return;
        const int code = self.stick_code(1);
        climb(self, g, code);
        if (is(g.hanged, 0)) {
            const int side = stick::side(code);
            if (side != 0 && walk(self, b, side)) g.direc = side;
        }
        choose_sprite(self, g, code);
    }

    const JoyMember& member() const { return m_; }

    void button_one(Self& self) const {
        if (m_.jet)
            jet(self);
        else
            stick_jump(self, m_.body, kPlayerOne);
    }
    void shoot(Self& self) const { joystick_throw(self, shot_); }
    void melee(Self& self) const {
        joystick_swing(self, hits_, m_.look.strike_r, m_.look.strike_l, m_.melee_cooldown);
    }

    // Solid ground; the jet keeps `jump` through it.
    void solid_ground(Self& self) const {
        if (!m_.jet) {
            solid_landing(self, m_.body);
            return;
        }
        bank_combo(self, kComboDisplay);
        self.move_contact_solid(self.direction, m_.body.landing_reach);
        self.vspeed = 0;
        self.game().jumpok = 1;
    }
    // A flat floor from above; it refills the jet and keeps `jump`.
    void flat_floor(Self& self, Self& floor) const {
        GameState& g = self.game();
        bank_combo(self, kComboDisplay);
        land_from_above(self, floor);
        if (!m_.jet) {
            stand(self, kPlayerOne);
            return;
        }
        g.jumpok = 1;
        g.jetboost = 0;
    }
    void spring(Self& self) const {
        if (m_.spring_sound) self.sound_play(Snd::CPURUSH);
        self.vspeed += m_.body.spring_impulse;
    }

   private:
    // Button 1 held: a lift of 10 a frame while the budget lasts, counted in
    // `jetboost` across lives and rooms; its 40th frame stops the lift until
    // a floor gives it back. No floor is needed to lift.
    static void jet(Self& self) {
        GameState& g = self.game();
        if (!is(g.keyjoy, 1)) return;
        g.jump = 1;
        g.hanged = 0;
        if (!is(g.jumpok, 1)) return;
        g.jetboost += 1;
        self.vspeed = kJetSpeed;
        self.sound_play(Snd::EMBERS);
        if (g.jetboost >= kJetBudget) {
            self.vspeed = 0;
            g.jumpok = 0;
            g.jetboost = 0;
        }
    }

    // The rides, then the gravity by the turtle, which it rides last; a
    // member without the turtle takes its gravity from the moving floor
    // first and rides no turtle.
    void floors_and_gravity(const Self& self) const {
        const BodyNumbers& b = m_.body;
        if (!m_.turtle) gravity_by(self, b, T::MOVINGFLOOR);
        halve_fast_fall(self, b, T::MOVINGFLOOR);
        ride(self, b, T::RIVERMOVINGFLOOR);
        halve_fast_fall(self, b, T::MOVINGFLOOR);
        ride(self, b, T::MOVINGFLOOR);
        if (!m_.turtle) return;
        gravity_by(self, b, T::TURTLEGOD);
        halve_fast_fall(self, b, T::MOVINGFLOOR);
        ride(self, b, T::TURTLEGOD);
    }

    void climb(const Self& self, GameState& g, int code) const {
        if (grab(self, m_.body, kPlayerOne, code == stick::Up)) show(self, m_.look.climb);
        if (!is(g.hanged, 1)) return;
        show(self, m_.look.climb);
        climb_by_stick(self, m_.body, kPlayerOne, code);
        if (code == stick::Neutral) self.image_index = 0;
    }

    // The sprite by the buttons held alone and the stick toward the facing;
    // any other input (the stick up or down, against the facing, two
    // buttons, no facing) leaves the sprite as it is.
    void choose_sprite(const Self& self, const GameState& g, int code) const {
        if (code == stick::Up || code == stick::Down) return;
        const bool r = is(g.direc, 1);
        if (!r && !is(g.direc, -1)) return;
        const int side = stick::side(code);
        if (side != 0 && side != (r ? 1 : -1)) return;
        const auto of = [r](SpriteId right, SpriteId left) { return r ? right : left; };
        const bool b1 = self.joy_button_down(1, 1), b2 = self.joy_button_down(1, 2);
        const bool b3 = self.joy_button_down(1, 3), b4 = self.joy_button_down(1, 4);
        const SpriteSet& k = m_.look;
        const bool jet_pose = k.jump_r != kNone;
        SpriteId s = kNone;
        if (b4) return;
        if (!b2 && !b3 && (!b1 || !jet_pose))
            s = side == 0 ? of(k.stand_r, k.stand_l) : of(k.walk_r, k.walk_l);
        else if (b1 && !b2 && !b3)
            s = of(k.jump_r, k.jump_l);
        else if (b2 && !b1 && !b3)
            s = side != 0 && m_.walk_shoot_r != kNone ? of(m_.walk_shoot_r, m_.walk_shoot_l)
                                                      : of(k.shoot_r, k.shoot_l);
        else if (b3 && !b1 && !b2 && m_.strike_pose)
            s = of(k.strike_r, k.strike_l);
        if (s != kNone) show(self, s);
    }

    JoyMember m_;
    Throw shot_;
    Swing hits_;
};

void define_joy_member(eng::Types& types, const JoyMember& m) {
    const auto f = std::make_shared<const JoyFighter>(m);
    eng::TypeBuilder b = types.define(m.type);
    b.parent(T::PLAYERDUMMY);
    ready_timers(b);
    b.sprite(m.look.stand_r)
        .on_create([f](Self& self) { f->create(self); })
        .on_main([f](Self& self) { f->main_update(self); })
        .on_leave_room(note_fall)
        // This generation notes a fall in every frame it is outside the
        // room, not only as it leaves: a walk off a side of the room that
        // ends below its bottom is a fall too.
        .on_late([](Self& self) {
            if (self.outside_room()) note_fall(self);
            fall_death(self);
        })
        .on_joy_button(1, 1, [f](Self& self) { f->button_one(self); })
        .on_joy_button(1, 2, [f](Self& self) { f->shoot(self); })
        .on_joy_button(1, 3, [f](Self& self) { f->melee(self); })
        .on_joy_button(1, 4,
                       [](Self& self) {
                           if (is(self.game().keyjoy, 1)) super_power(self);
                       })
        .on_collision(T::MAINFLOORSOLID, [f](Self& self, Self&) { f->solid_ground(self); })
        .on_collision(T::MAINFLOORFLAT, [f](Self& self, Self& fl) { f->flat_floor(self, fl); })
        .on_collision(T::COINONE, coin)
        .on_collision(T::LIFEORB, life)
        .on_collision(T::HEALTHPOTION, potion)
        .on_collision(T::CONTINUETOKEN, collect_continue_token)
        .on_collision(T::WATERICEE,
                      [](Self& self, Self&) { splash_into(self, T::WATERICEE, T::WATERSPLASH); })
        .on_collision(T::SPRINGPAD, [f](Self& self, Self&) { f->spring(self); })
        .on_collision(T::HAZARDDUMMY, [](Self& self, Self&) { hurt_by_hazard(self); });
    for (const TypeId t : {T::MOVINGFLOOR, T::TURTLEGOD, T::ONEWAYFLOOR}) {
        if (t == T::TURTLEGOD && !m.turtle) continue;
        b.on_collision(t, [](Self& self, Self& floor) {
            land_from_above(self, floor);
            stand(self, kPlayerOne);
        });
    }
    if (m.blood_water)
        b.on_collision(T::REDWATERS,
                       [](Self& self, Self&) { splash_into(self, T::REDWATERS, T::BLOODSPLASH); });
    // A placed fighter is the fighter already: the anchor's room entry would
    // turn it into the fighter of `pone`.
    if (m.placed) b.on_room_start([](Self&) {});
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
