// What happens when a player and an enemy touch, on the enemy's side: the
// contact harm rule in its forms, the stomp rule of the stompable walkers,
// the bounce contact and the growl step. Enemies and bosses call these from
// their own collision handlers for PLAYERDUMMY and PLAYERDUMMYTWO; the
// players' own side (stomps on the enemy kinds, the combo display) is in
// core/stomps.cpp.
#pragma once

#include <span>

#include "engine/self.h"
#include "engine/types.h"
#include "engine/values.h"

namespace game {

// 1 while the walker may play its growl sound.
inline const eng::ValueKey growl{"growl"};

inline constexpr double kStompDepth = 57;          // a stomp lands above y + 57
inline constexpr double kStompBounce = 8;          // the stomper springs up at this speed
inline constexpr double kBounceContactDepth = 41;  // the bounce contact's own stomp
inline constexpr double kBounceContactBounce = 4;
inline constexpr double kContactDamage = 5;
inline constexpr double kStompPoints = 100;  // the blood splatter adds 100 more
inline constexpr int kGrowlRest = 100;       // frames between two growls
inline constexpr int kGrowlTimer = 1;

// The forms of the contact harm rule. Every form hurts player one only.
enum class ContactForm {
    Standard,   // HEEAHH
    Yelp,       // HEEYAH
    Groan,      // ZOMBIETWO
    Silent,     // no sound
    Unguarded,  // HEEAHH; a hidden or jumping player one is hurt as well
    Touch,      // HEEAHH; only hurtme and the facing are tested
    Carrier,    // HEEAHH; also a HURTS at the room's origin
    Reversed,   // ZOMBIETWO; player one must not be both still and level
};

// The contact harm rule, from `self`'s handler for PLAYERDUMMY, tested in
// this order: hide 0, jump 0, an instance of PLAYERDUMMY still (vertical
// speed 0) with its y equal to self's, hurtme 1, direc 1 or -1 (the form
// says which are tested and how). On a hit: the form's sound, health -5,
// hurtme 0. True when it hurt.
bool contact_harm(eng::Self& self, ContactForm form = ContactForm::Standard);

// The stomp test: an instance of `anchor` (PLAYERDUMMY or PLAYERDUMMYTWO)
// falls (vertical speed above 0) with its y less than self's y + depth.
bool stomp_test(const eng::Self& self, eng::TypeId anchor, double depth = kStompDepth);

// The stomp of a walker by `anchor`'s player, in order: SQUISH, the player
// sent up (direction 90) at `bounce`, a medium dark red smoke puff at self,
// a BLOODSPLATTERENEMY at self, 100 points, self destroyed.
void stomp_walker(eng::Self& self, eng::TypeId anchor, double bounce = kStompBounce);

// The stomp rule: the test, and on a stomp the walker's stomp. True when it
// stomped.
bool stomp_rule(eng::Self& self, eng::TypeId anchor, double depth = kStompDepth,
                double bounce = kStompBounce);

// The growl step, on every frame of contact with either player: while
// `growl` is 1, play `sound`, set it to 0 and arm timer 1 for 100 frames.
void growl_step(eng::Self& self, eng::SoundId sound);

// Timer 1 of a growling walker: `growl` back to 1.
void growl_rest_over(eng::Self& self);

// The bounce contact, from `self`'s handler for `anchor`: the stomp rule at
// depth 41 and bounce 4; without a stomp, while an instance of `anchor` is
// still (vertical speed 0) and that player faces right or left, a smoke
// puff, the player bounced off everything it overlaps, and health -5 (for
// either player: the health is shared). True when it stomped.
bool bounce_contact(eng::Self& self, eng::TypeId anchor);

// A stompable walker's handlers for the players: the stomp rule, else its
// contact harm form; then the growl step. Player two only stomps.
void walker_touches_player_one(eng::Self& self, ContactForm form, eng::SoundId growl_sound);
void walker_touches_player_two(eng::Self& self, eng::SoundId growl_sound);

// The five stompable walkers (BLACKBONE, WRAPHEAD, MRCRAWLY, CREEPER, GARKU):
// one table row each, no enemy kind.
struct StompableWalker {
    eng::TypeId type;
    double start_direction;
    double start_speed;
    double turn_speed;  // after a turn marker
    bool walls;         // reverses on WALLBLOCK
    eng::SpriteId right;
    eng::SpriteId left;
    bool player_two;  // has a handler for PLAYERDUMMYTWO
    ContactForm form;
    eng::SoundId growl_sound;
    bool growls_again;  // has the timer 1 handler
    bool shootok;       // keeps a `shootok` flag that nothing reads
};
std::span<const StompableWalker> stompable_walkers();

void define_stompable_walkers(eng::Types& types);

}  // namespace game
