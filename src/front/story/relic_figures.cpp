// The figures that stand in the stages beside the relics: the pumpkin that
// releases a ghost relic and the Emerald King worth 5000 when player one
// lands on them, the landing prop, and the Sentry's scene: a hovering Sentry
// that follows player one and, a while after player one last touched it,
// shows its caption and drops the sabre relic.
#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/player_core.h"
#include "front/story/battle.h"

namespace game {

using eng::Self;

namespace {

const eng::ValueKey kStaffFacing{"sprite"};  // 2 left, 3 right

constexpr double kStompReach = 57;  // a fall lands on a figure above its y plus this
constexpr double kStompBounce = 8;

// Whether some player-one instance is falling with its y above the reach.
bool stomped(const Self& figure) {
    bool any = false;
    figure.with_all(T::PLAYERDUMMY, [&](Self& p) {
        if (falls_onto(p, figure, kStompReach)) any = true;
    });
    return any;
}

void define_stomp_figures(eng::Types& types) {
    // Each stomp frees another ghost; the pumpkin stays, cut.
    types.define(T::PUMPKINO)
        .sprite(Spr::pumpkin)
        .on_collision(T::PLAYERDUMMY, [](Self& self, Self& player) {
            if (!stomped(self)) return;
            self.sound_play(Snd::GHASTLYLAUGH);
            self.create(T::GETAGHASTLY, 0, 0);
            player.set_motion(90, kStompBounce);
            self.effect(eng::EffectKind::Smoke, self.x, self.y, eng::EffectSize::Large, kLightGreen,
                        true);
            self.add_score(100);
            self.set_sprite(Spr::pumpkincut);
            self.image_speed = 1;
        });
    // The king pays on every stomp and goes 6 frames after the last one.
    constexpr int kKingGoes = 0;
    types.define(T::GETEMERALDKING)
        .on_collision(T::PLAYERDUMMY,
                      [](Self& self, Self& player) {
                          if (!stomped(self)) return;
                          self.sound_play(Snd::KINGEMERALD);
                          player.set_motion(90, kStompBounce);
                          self.effect(eng::EffectKind::Firework, self.x, self.y,
                                      eng::EffectSize::Large, kLightGreen, true);
                          self.set_timer(kKingGoes, 6);
                          self.add_score(5000);
                      })
        .on_timer(kKingGoes, [](Self& self) { self.destroy(); });
    // Falling onto solid ground, it settles on it.
    types.define(T::COMEBAT)
        .sprite(Spr::comebat)
        .on_collision(T::MAINFLOORSOLID, [](Self& self, Self&) {
            if (self.vspeed <= 0 || self.place_free(self.x, self.y + self.vspeed)) return;
            self.move_contact_solid(270, self.vspeed);
            self.vspeed = 0;
        });
}

constexpr int kSentryWait = 0;
constexpr double kWait = 300;  // frames after the last contact, and from caption to sabre
constexpr double kHover = 0.2;
constexpr double kHoverDx = 100, kHoverDy = -140;
constexpr double kSabreX = 630, kSabreY = 60;

// A picture that keeps its place on the screen: view 0's corner plus (dx, dy).
struct Pinned {
    eng::TypeId type;
    eng::SpriteId sprite;
    double dx, dy;
};
constexpr Pinned kPinned[] = {
    {T::BARBLACK, Spr::barblack, 0, 260},
    {T::CITYFUTUREWORDS, Spr::wordsofuture, 0, 360},
    {T::SPEAKERSENTRY, Spr::speakersentry, 640, 360},
};

void define_sentry_scene(eng::Types& types) {
    types.define(T::CUTSCENESENTRY)
        .sprite(Spr::cutscenesentry)
        .on_main([](Self& self) {
            self.with_first(T::PLAYERDUMMY, [&](Self& p) {
                self.move_towards_point(p.x + kHoverDx, p.y + kHoverDy, kHover);
            });
        })
        .on_collision(T::PLAYERDUMMY, [](Self& self, Self&) { self.set_timer(kSentryWait, kWait); })
        // One bar more, then a caption for every bar there is, then the speaker.
        .on_timer(kSentryWait, [](Self& self) {
            self.create_at(T::BARBLACK, 0, 0);
            const int bars = self.number(T::BARBLACK);
            for (int i = 0; i < bars; ++i) self.create_at(T::CITYFUTUREWORDS, 0, 0);
            self.create_at(T::SPEAKERSENTRY, 0, 0);
        });
    for (const Pinned& p : kPinned)
        types.define(p.type).sprite(p.sprite).depth(-9000).on_main([&p](Self& self) {
            self.x = self.view(0).x + p.dx;
            self.y = self.view(0).y + p.dy;
        });
    // The bar is a black band across the screen's lower half.
    types.define(T::BARBLACK).on_draw([](Self& self) {
        self.set_colour(kBlack);
        self.draw_rect(self.x, self.y, self.x + self.sprite_width(), self.y + self.sprite_height());
        self.set_colour(kWhite);
    });
    constexpr int kCaptionWait = 0;
    constexpr double kLastFrame = 19;
    types.define(T::CITYFUTUREWORDS)
        .on_create([](Self& self) {
            self.sound_play(Snd::ROBO);
            self.set_timer(kCaptionWait, kWait);
        })
        .on_animation_end([](Self& self) {
            self.image_index = kLastFrame;
            self.image_speed = 0;
        })
        .on_timer(kCaptionWait,
                  [](Self& self) { self.create_at(T::SENTRYSABRE, kSabreX, kSabreY); });
}

// The staff's facing is room data: the third Warhammer stage's staff faces
// right. Its start-up code runs after the stage's own.
void face_the_staffs(eng::World& world) {
    constexpr const char* kRoom = "WARHAMMERTHREE";
    const eng::RoomCode* own = world.rooms().code(kRoom);
    world.rooms().on_create(kRoom, [own = own ? *own : eng::RoomCode{}](eng::Scope& s) {
        if (own) own(s);
        s.with_all(T::STAFFOUREK, [](Self& staff) { staff[kStaffFacing] = 3; });
    });
}

}  // namespace

void define_relic_figures(eng::World& world) {
    define_stomp_figures(world.types());
    define_sentry_scene(world.types());
    face_the_staffs(world);
}

}  // namespace game
