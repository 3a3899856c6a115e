#include "core/power_box.h"

#include <cmath>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"

namespace game {

using eng::Self;

namespace {

// One prize per three frames, in frame order (the sprite's frames are
// labelled in the same order, assets/catalog.cpp). Power 5 chooses no power.
constexpr BoxPrize kPrizes[kBoxFrames / 3] = {
    {BoxPrize::Power, 2},   {BoxPrize::Life, 1},     {BoxPrize::Health, 100}, {BoxPrize::Power, 1},
    {BoxPrize::Coin, 1},    {BoxPrize::Power, 3},    {BoxPrize::Power, 4},    {BoxPrize::Power, 5},
    {BoxPrize::Score, 100}, {BoxPrize::Score, 1000},
};

void give(Self& taker, const BoxPrize& p, double GameState::*power) {
    GameState& g = taker.game();
    switch (p.kind) {
        case BoxPrize::Power:
            g.*power = p.amount;
            break;
        case BoxPrize::Life:
            taker.add_lives(p.amount);
            break;
        case BoxPrize::Health:
            taker.set_health(p.amount);
            break;
        case BoxPrize::Coin:
            g.coins += p.amount;  // no continue from the box's coin
            break;
        case BoxPrize::Score:
            taker.add_score(p.amount);
            break;
    }
}

}  // namespace

std::optional<BoxPrize> box_prize(double frame) {
    if (!(frame >= 0 && frame < kBoxFrames) || frame != std::floor(frame)) return std::nullopt;
    return kPrizes[static_cast<int>(frame) / 3];
}

void take_item_box(Self& taker, Self& box, double GameState::*power) {
    std::optional<double> frame;
    taker.with_first(T::ITEMSRANDOM, [&frame](Self& first) { frame = first.image_index; });
    if (frame)
        if (const std::optional<BoxPrize> p = box_prize(*frame)) give(taker, *p, power);
    box.destroy();
    taker.effect(eng::EffectKind::Firework, taker.x, taker.y, eng::EffectSize::Small, kViolet);
    taker.sound_play(Snd::EXPLOSIVES);
}

void define_power_box(eng::Types& types) {
    types.define(T::POWERBOX)
        .parent(T::ITEMSRANDOM)
        .sprite(Spr::powerbox)
        // Its own creation, empty, keeps it from turning into a pickup; it
        // shows its frames at the default speed, one a frame.
        .on_create([](Self&) {});
}

}  // namespace game
