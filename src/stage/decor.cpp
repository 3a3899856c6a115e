// The stage's decor: props that only look alive. Flames, torches, stars,
// lava and a pillar start at a random frame so that copies flicker out of
// step; a wind streak is sometimes mirrored; a corpse shuffles between turn
// markers; two kinds of cloud drift on a shared timeline, out of step; a
// signpost shows a side path.
#include <tuple>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "engine/world.h"
#include "stage/effects.h"

namespace game {

using eng::Self;

namespace {

struct Flicker {
    eng::TypeId type;
    eng::SpriteId sprite;
    int last_frame;    // the start frame is drawn from 0 to this
    bool translucent;  // drawn half transparent
};

constexpr Flicker kFlickers[] = {
    {T::BLACFLAMED, Spr::theblacflame, 7, true},
    {T::FLAMEED, Spr::flamee, 7, true},
    {T::BIGFLAME, Spr::biblacflame, 7, true},
    {T::MEDBLACFLAME, Spr::medblacflameer, 7, true},
    {T::DRKFLAMEHOLDER, Spr::darkflameholder, 6, false},
    {T::STAR, Spr::starrR, 13, false},
    {T::BLUELAVADARK, Spr::bluelaval, 10, false},
    {T::LAVADARK, Spr::bluelava, 13, false},
    {T::PILLARRUBBY, Spr::purppillar, 14, false},
};

constexpr double kCorpseSpeed = 2;
constexpr double kCloudSpeed = 2;
// The cloud drift: right, left, right, left, then the timeline again from
// its start; each leg lasts kCloudLeg frames. The two kinds start at 40 and
// 120, half a leg and a leg and a half in.
constexpr int kCloudLeg = 80;
constexpr int kCloudOneStart = 40, kCloudTwoStart = 120;

void define_clouds(eng::World& world) {
    eng::TimelineInfo& drift = *world.catalog().timelines.get(Tl::CLOUDSMOVE);
    for (int leg = 0; leg < 4; ++leg)
        drift.at(leg * kCloudLeg,
                 [leg](Self& self) { self.set_motion(leg % 2 == 0 ? 0 : 180, kCloudSpeed); });
    drift.at(4 * kCloudLeg, [](Self& self) { self.set_timeline(Tl::CLOUDSMOVE, 0, true, false); });
    for (const auto& [type, sprite, start] :
         {std::tuple{T::WHITEPUFFYONE, Spr::puffycloudone, kCloudOneStart},
          std::tuple{T::WHITEPUFFYTWO, Spr::puffycloudtwo, kCloudTwoStart}})
        world.types().define(type).sprite(sprite).on_create(
            [at = start](Self& self) { self.set_timeline(Tl::CLOUDSMOVE, at, true, true); });
}

}  // namespace

void define_decor(eng::World& world) {
    eng::Types& types = world.types();
    for (const Flicker& f : kFlickers)
        types.define(f.type).on_create([&f](Self& self) {
            self.set_sprite(f.sprite);
            self.image_index = self.irandom(f.last_frame);
            self.image_speed = 1;
            if (f.translucent) {
                self.image_blend = kWhite;
                self.image_alpha = 0.5;
            }
        });

    types.define(T::WINDER).sprite(Spr::windstreak).on_create([](Self& self) {
        if (eng::approx_eq(self.irandom(1), 1)) return;
        if (eng::approx_eq(self.irandom(1), 1)) {
            self.image_xscale = -1;
            self.image_yscale = 1;
            self.image_angle = 0;
        }
    });

    // A signpost that points a stage's side path out; nothing meets it.
    types.define(T::SIGNPOST).sprite(Spr::signpost);

    types.define(T::GREENCORPSE)
        .sprite(Spr::greencorpsewalk)
        .on_create([](Self& self) { self.set_motion(180, kCorpseSpeed); })
        .on_collision(T::TURNMARKERL, [](Self& self, Self&) { self.reverse_h(); })
        .on_collision(T::TURNMARKERR, [](Self& self, Self&) { self.reverse_h(); });

    define_clouds(world);
}

}  // namespace game
