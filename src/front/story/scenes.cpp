// The prologue chain, the river trigger, the king on the cliffs, the gods
// scene and the mover of the road to the Darkthrone. Every controller and
// prop here is placed in its room and plays by itself.
#include "front/story/scenes.h"

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "engine/self.h"

namespace game {

using eng::Self;

namespace {

constexpr const char* kMapRoom = "LANDSOFOSKARA";

// --- the prologue -----------------------------------------------------------

// One controller a room: what it writes at its creation, how long its room
// lasts and where it leads. The first also gives the prologue its fighter
// and starts the music that plays on through the next rooms.
struct PrologueRoom {
    eng::TypeId controller;
    bool first;
    int frames;
    const char* next;
};
constexpr PrologueRoom kPrologue[] = {
    {T::CUTSCENEONECONTROL, true, 400, "PROLOGUETWO"},
    {T::CUTSCENETWOCONTROL, false, 400, "PROLOGUETHREE"},
    {T::CUTSCENETHREECONTROL, false, 400, "PROLOGUEFOUR"},
    {T::CUTSCENEFOURCONTROL, false, 560, "INTRO"},
};

void define_prologue(eng::Types& types) {
    for (const PrologueRoom& p : kPrologue)
        types.define(p.controller)
            .on_create([&p](Self& self) {
                GameState& g = self.game();
                if (p.first) {
                    g.pone = 1;
                    self.sound_loop(Snd::unholy);
                }
                g.keyjoy = 1;
                g.keyjoytwo = 1;
                self.set_timer(0, p.frames);
            })
            .on_timer(0, [&p](Self& self) { self.room_goto(p.next); });

    // The two figures stand still on their first frame.
    const auto still = [](Spr::Id picture) {
        return [picture](Self& self) {
            self.set_sprite(picture);
            self.image_index = 0;
            self.image_speed = 0;
        };
    };
    types.define(T::PRLGSTEER)
        .sprite(Spr::draconianwarriorsR)
        .on_create(still(Spr::draconianwarriorsR));
    types.define(T::PRLGSTEERB)
        .sprite(Spr::dragonwarriorsblacR)
        .on_create(still(Spr::dragonwarriorsblacR));

    types.define(T::LIGHTMYSTICS).on_create([](Self& self) {
        self.set_sprite(Spr::mysticlight);
        self.image_speed = 0.2;
    });

    // The caption comes 440 frames in and keeps its place on the screen.
    constexpr int kCaptionWait = 440;
    constexpr double kCaptionDrop = 180;
    constexpr double kCaptionLastFrame = 19;
    types.define(T::WARHAMWORDSAPPEAR)
        .on_create([](Self& self) { self.set_timer(0, kCaptionWait); })
        .on_timer(0, [](Self& self) { self.create_at(T::WARHAMMERWORDS, 0, 0); });
    types.define(T::WARHAMMERWORDS)
        .sprite(Spr::wordsohammer)
        .on_main([](Self& self) {
            const eng::View& v = self.view(0);
            self.x = v.x;
            self.y = v.y + kCaptionDrop;
        })
        .on_animation_end([](Self& self) {
            self.set_sprite(Spr::wordsohammer);
            self.image_index = kCaptionLastFrame;
            self.image_speed = 0;
        });
}

// --- the river --------------------------------------------------------------

constexpr int kRiverWait = 100;
constexpr const char* kRiverRoom = "RIVERSCENE";

// Player one's first touch laughs, starts the wait and takes every trigger
// of the room away, so that two touched in one frame fire once.
void river_touch(Self& self, Self&) {
    self.sound_play(Snd::EVILLAUGH);
    self.create_at(T::RIVERCTSCNCNTRL, 0, 0);
    self.with_all(T::RIVERCNTRLSTART, [](Self& t) { t.destroy(); });
}

constexpr double kKingRise = 3.6;

void stop_rising(Self& self) {
    self.set_hv(0, 0);
    self.with_all(T::CUTSCNKINCLIFF, [](Self& c) { c.set_hv(0, 0); });
}

void define_river(eng::Types& types) {
    types.define(T::RIVERCNTRLSTART)
        .sprite(Spr::riverscenetrigger)
        .on_collision(T::PLAYERDUMMY, river_touch);
    types.define(T::RIVERCTSCNCNTRL)
        .on_create([](Self& self) { self.set_timer(0, kRiverWait); })
        .on_timer(0, [](Self& self) { self.room_goto(kRiverRoom); });

    // The king carries the cliff pieces that stand at his creation; pieces
    // made later stay where they are.
    types.define(T::CUTSCNKINCLIFF).sprite(Spr::kingcliffrock);
    types.define(T::CUTSCNKINGCLIFFS)
        .sprite(Spr::kingonthecliffs)
        .on_create([](Self& self) {
            self.set_hv(0, -kKingRise);
            self.with_all(T::CUTSCNKINCLIFF, [](Self& c) { c.set_hv(0, -kKingRise); });
        })
        .on_collision(T::MENUBOUND, [](Self& self, Self&) { stop_rising(self); });
}

// --- the gods ---------------------------------------------------------------

constexpr double kWalk = 4;
constexpr int kWordsWait = 20;
constexpr double kWordsX = 1250, kWordsY = 360;
constexpr int kPictureWait = 100;
constexpr int kGodsSceneFrames = 800;
constexpr double kWordsLastFrame = 13;

inline const eng::ValueKey reached{"reached"};

struct DoveFlight {
    int count;
    double x_max;
    double above, below;  // the band's reach around the god's height
    double speed;
};
constexpr DoveFlight kDoves{20, 1000, 200, 20, 12};

void release_doves(Self& self) {
    const auto god = self.first(T::CUTMERCGOD);
    if (!god) return;
    const double y = god->y;
    for (int i = 0; i < kDoves.count; ++i) {
        const double dx = self.irandom(kDoves.x_max);
        const double dy = self.irandom_range(y - kDoves.above, y + kDoves.below);
        const Self dove = self.create_at(T::DOVEFLY, dx, dy);
        dove.set_hv(-kDoves.speed, 0);
        dove.image_xscale = -1;  // the picture faces right
    }
}

void define_gods(eng::Types& types) {
    types.define(T::CUTMERCGOD).sprite(Spr::mercilessgod);
    types.define(T::GODSSCENEFOLLOW)
        .sprite(Spr::godsscenewalk)
        .on_room_start([](Self& self) { self.set_hv(kWalk, 0); })
        .on_collision(T::SELECTBOUND,
                      [](Self& self, Self&) {
                          self.set_hv(0, 0);
                          self.image_speed = 0;
                          if (self[reached] == 1) return;
                          self[reached] = 1;
                          self.set_timer(0, kWordsWait);
                      })
        .on_timer(0, [](Self& self) { self.create_at(T::WORDSCUTGODS, kWordsX, kWordsY); });

    // The caption starts without a picture; its words come 100 frames later.
    types.define(T::WORDSCUTGODS)
        .on_create([](Self& self) {
            self.set_timer(1, kPictureWait);
            self.set_timer(0, kGodsSceneFrames);
        })
        .on_timer(1,
                  [](Self& self) {
                      self.set_sprite(Spr::wordsgods);
                      self.image_speed = 1;
                  })
        .on_animation_end([](Self& self) {
            self.set_sprite(Spr::wordsgods);
            self.image_index = kWordsLastFrame;
            self.image_speed = 0;
        })
        .on_timer(0, [](Self& self) { self.room_goto(kMapRoom); });
    types.define(T::GODDOVES).on_create(release_doves);
}

// --- the road to the Darkthrone ---------------------------------------------

constexpr double kMoverRise = 3.4;
constexpr int kMoverFrames = 800;

void define_mover(eng::Types& types) {
    types.define(T::CUTSCENECNTRL)
        .on_create([](Self& self) {
            self.set_hv(0, -kMoverRise);
            self.set_timer(0, kMoverFrames);
            self.sound_stop_all();
        })
        .on_timer(0,
                  [](Self& self) {
                      self.set_hv(0, 0);
                      self.game().todarkone = 1;
                      self.room_goto(kMapRoom);
                  })
        .on_room_end([](Self& self) { self.sound_stop_all(); });
}

}  // namespace

void define_story_scenes(eng::World& world) {
    eng::Types& types = world.types();
    define_prologue(types);
    define_river(types);
    define_gods(types);
    define_mover(types);
}

}  // namespace game
