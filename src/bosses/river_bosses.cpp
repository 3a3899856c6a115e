// The River of Blood's fight in two halves. CADABARBOSS, the winged demon,
// rides its path to and fro and drops walkers in pairs (ZOMBIES); at the
// contact after its tenth counted hit it starts dying (MIDBOSSDEATH), and
// every further touching shot starts the death again. At the sequence's end
// SKELEDUOBOSS, the two-headed skeleton, drops from above its remains; it
// walks, turns at the markers and throws blue fireballs (BLUFIRESKELEDUOLINE).
// Its death opens the Underground Labyrinth, leaves a dead queue per touching
// frame and runs SKULLERBOSSDEATH.
#include <array>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "bosses/bosses.h"
#include "bosses/template.h"
#include "enemies/template.h"
#include "stage/floors.h"

namespace game {

using eng::Self;
using eng::TypeId;

namespace {

constexpr double kPathSpeed = 26;
constexpr double kDemonStartSpeed = 12;
constexpr double kSkeletonWalk = 12;
constexpr double kWalkerDrop = 16;
constexpr double kFireballSpeed = 16;
constexpr double kSkeletonAbove = 200;   // above the demon's remains
constexpr double kLastVolleyStart = 90;  // the attack starts at 0..90
constexpr double kRiverCounter = 10;

// The demon's path, from where it stands: a high pass left, a dive to a
// stretch at ground level (224 lower), where its touch hurts and the shots
// reach it, and a climb back up at the far end; back the same way.
const std::vector<eng::PathPoint> kDemonPath = {
    {0, 0}, {-224, 0}, {-448, 224}, {-960, 224}, {-1184, 0},
};

// How the river bosses take each family: whether the shot is spent, the
// extra object, and the hurt sound on each (kPasses: no reaction).
constexpr int kPasses = -2;
constexpr int kSilent = eng::kNoSound;
constexpr int kZ1 = Snd::ZOMBIEONE;
constexpr int kZ2 = Snd::ZOMBIETWO;
constexpr TypeId kBlood = T::BLOODSPLATTERENEMY;
constexpr TypeId kPurple = T::PURPLEXPLOTOPLAYER;
constexpr TypeId kNone = eng::kNoType;

struct RiverHit {
    TypeId family;
    bool spends;
    TypeId extra;
    int demon, skeleton;  // the sound on each
};
// clang-format off
constexpr RiverHit kRiverHits[] = {
    // family              spends  extra    demon    skeleton
    {T::WM,                true,   kBlood,  kZ2,     kZ1},
    {T::WMNODISAPPEAR,     false,  kNone,   kSilent, kSilent},
    {T::WMSOUL,            true,   kPurple, kZ2,     kZ1},
    {T::WMBLUETHUNDER,     true,   kPurple, kZ2,     kZ1},
    {T::WMSTARS,           true,   kBlood,  kZ2,     kZ1},
    {T::WMFIRE,            true,   kPurple, kZ2,     kZ1},
    {T::WMFIRENODELETE,    false,  kPurple, kZ2,     kZ1},
    {T::WMBLOODGORE,       true,   kBlood,  kZ2,     kZ1},
    {T::WMBONEDUST,        true,   kNone,   kPasses, kPasses},
    {T::WMICE,             true,   kNone,   kZ2,     kPasses},
    {T::WMDISAPPEAR,       true,   kNone,   kZ2,     kZ1},
    {T::WMWEB,             true,   kPurple, kZ2,     kPasses},
    {T::KZFIRER,           true,   kPurple, kZ2,     kZ1},
    {T::KZFIREL,           true,   kPurple, kZ2,     kZ1},
    {T::KZFIREPTWOR,       true,   kPurple, kZ2,     kZ1},
    {T::KZFIREPTWOL,       true,   kPurple, kZ2,     kZ1},
    {T::WMKINISESNBURN,    true,   kNone,   kSilent, kZ1},
    {T::WMTELEKINISES,     true,   kNone,   kZ2,     kZ1},
    {T::WMBUBBLEUP,        true,   kNone,   kZ2,     kZ1},
};
// clang-format on

// One boss's column of the table: the families it reacts to.
constexpr std::size_t reacting(int RiverHit::*sound) {
    std::size_t n = 0;
    for (const RiverHit& r : kRiverHits) n += r.*sound != kPasses ? 1 : 0;
    return n;
}
template <std::size_t N>
constexpr std::array<FamilyHit, N> hits_of(int RiverHit::*sound) {
    std::array<FamilyHit, N> out{};
    std::size_t n = 0;
    for (const RiverHit& r : kRiverHits)
        if (r.*sound != kPasses) out[n++] = FamilyHit{r.family, r.spends, r.*sound, r.extra};
    return out;
}
constexpr auto kDemonHits = hits_of<reacting(&RiverHit::demon)>(&RiverHit::demon);
constexpr auto kSkeletonHits = hits_of<reacting(&RiverHit::skeleton)>(&RiverHit::skeleton);

constexpr BossProfile kDemon{
    T::CADABARBOSS, &GameState::crimsonkill, kRiverCounter, nullptr,   eng::kNoType, eng::kNoSound,
    eng::kNoType,   ContactForm::Standard,   nullptr,       kDemonHits};
constexpr BossProfile kSkeleton{T::SKELEDUOBOSS, &GameState::crimsonkilltwo,
                                kRiverCounter,   &GameState::togroundone,
                                T::BOSSDEADQUEU, eng::kNoSound,
                                eng::kNoType,    ContactForm::Standard,
                                nullptr,         kSkeletonHits};

// ZOMBIES: a pair of walkers at 60 and the other pair at 120, dropped from
// the demon; a loop lasts 121 frames.
struct Drop {
    double position;
    TypeId first, second;
};
constexpr Drop kDrops[] = {
    {60, T::EYESPOOKER, T::DEADMOURNER},
    {120, T::CREEPER, T::MRCRAWLY},
};

// The two death sequences: six purple blasts 8 frames apart from 8, and at
// 56 the last blast and the boss's end.
struct Offset {
    double dx, dy;
};
constexpr Offset kBlasts[] = {{-80, 80}, {20, -40}, {0, 0}, {-30, 60}, {-30, 60}, {0, 0}};
constexpr Offset kLastBlast{20, 90};
constexpr double kDeathStep = 8;

void add_death_sequence(eng::TimelineInfo& tl, void (*end)(Self&)) {
    double at = kDeathStep;
    for (const Offset o : kBlasts) {
        tl.at(at, [o](Self& self) { self.create(T::PURPLEEXPLODETOENEMY, o.dx, o.dy); });
        at += kDeathStep;
    }
    tl.at(at, [end](Self& self) {
        end(self);
        self.create(T::PURPLEEXPLODETOENEMY, kLastBlast.dx, kLastBlast.dy);
        self.change(T::BODYPARTS, true);
    });
}

// BLUFIRESKELEDUOLINE: poses at 10, 60 and 110, volleys at 30 and 80; a loop
// lasts 111 frames.
constexpr double kPoses[] = {10, 60, 110};
constexpr double kVolleys[] = {30, 80};
struct Fireball {
    double dx, direction;
};
constexpr Fireball kVolley[] = {{117, 200}, {50, 200}, {200, 150}, {180, 150}};

void volley(Self& self) {
    sprite_by_heading(self, Spr::skeleduoattackL, Spr::skeleduoattackR);
    for (const Fireball f : kVolley)
        self.create(T::BLUEFIREBALL, f.dx, 0).set_motion(f.direction, kFireballSpeed);
}

// The demon's death: a purple blast, its path ended and the death sequence
// from its start; the shot flies on and the demon stays.
void demon_dies(Self& self, const BossProfile&) {
    self.create(T::PURPLEEXPLODETOENEMY, 0, 0);
    self.path_end();
    self.set_timeline(Tl::MIDBOSSDEATH, 0, true, false);
}

// The skeleton's: the Labyrinth open, its walk stopped, the death sequence
// from its start and a dead queue; the shot flies on and it stays.
void skeleton_dies(Self& self, const BossProfile& profile) {
    self.game().*profile.unlock = 1;
    self.speed = 0;
    self.set_timeline(Tl::SKULLERBOSSDEATH, 0, true, false);
    self.create_at(profile.death_object, 0, 0);
}

void define_demon(eng::World& world) {
    eng::Catalog& c = world.catalog();
    c.paths.add(Pth::cadabarpath, eng::PathInfo{"cadabarpath", kDemonPath, false});
    eng::TimelineInfo& drops = *c.timelines.get(Tl::ZOMBIES);
    for (const Drop& d : kDrops)
        drops.at(d.position, [d](Self& self) {
            for (const TypeId walker : {d.first, d.second})
                self.create(walker, 0, 0).set_motion(270, kWalkerDrop);
        });
    add_death_sequence(*c.timelines.get(Tl::MIDBOSSDEATH),
                       [](Self& self) { self.create(T::SKELEDUOBOSS, 0, -kSkeletonAbove); });

    define_boss(world.types(), kDemon, BossDeath{false, demon_dies})
        .sprite(Spr::cadabarL)
        .mask(Spr::bossmasktall)
        .on_create([](Self& self) {
            ready_boss(self, kDemon);
            self.path_start(Pth::cadabarpath, kPathSpeed, eng::PathEnd::Reverse, true);
            self.set_timeline(Tl::ZOMBIES, 0, true, true);
            self.set_motion(180, kDemonStartSpeed);
        })
        .on_main([](Self& self) { sprite_by_heading(self, Spr::cadabarL, Spr::cadabarR); })
        .on_collision(T::MAINFLOORSOLID, [](Self& self, Self& ground) { land(self, ground); })
        .on_collision(T::TURNMARKERR, [](Self& self, Self&) { self.reverse_h(); })
        .on_collision(T::TURNMARKERL, [](Self& self, Self&) { self.reverse_h(); });
}

void define_skeleton(eng::World& world) {
    eng::Catalog& c = world.catalog();
    eng::TimelineInfo& attack = *c.timelines.get(Tl::BLUFIRESKELEDUOLINE);
    for (const double at : kPoses)
        attack.at(at, [](Self& self) { sprite_by_heading(self, Spr::skeleduoL, Spr::skeleduoR); });
    for (const double at : kVolleys) attack.at(at, volley);
    add_death_sequence(*c.timelines.get(Tl::SKULLERBOSSDEATH),
                       [](Self& self) { self.game().togroundone = 1; });

    define_boss(world.types(), kSkeleton, BossDeath{false, skeleton_dies})
        .sprite(Spr::skeleduoL)
        .mask(Spr::bossmasktall)
        .on_create([](Self& self) {
            self.set_timeline(Tl::BLUFIRESKELEDUOLINE, self.irandom(kLastVolleyStart), true, true);
            ready_boss(self, kSkeleton);
            self.set_motion(180, kSkeletonWalk);
        })
        .on_main(enemy_platform_step)
        .on_collision(T::MAINFLOORSOLID, [](Self& self, Self& ground) { land(self, ground); })
        .on_collision(T::TURNMARKERR, [](Self& self, Self&) { self.reverse_h(); })
        .on_collision(T::TURNMARKERL, [](Self& self, Self&) { self.reverse_h(); });
}

}  // namespace

void define_river_bosses(eng::World& world) {
    define_demon(world);
    define_skeleton(world);
}

}  // namespace game
