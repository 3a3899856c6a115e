// The room music controllers: one placed in each screen and stage, starting
// the room's music and ambience at its creation and stopping them at the
// room's end. One table; the select music repeats for as long as its room
// lasts.
#include "front/music.h"
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "engine/self.h"

namespace game {

using eng::Self;

namespace {

enum class Op { None, StopAll, Stop, Once, Loop };
struct SoundStep {
    Op op = Op::None;
    int sound = 0;
};
constexpr SoundStep stop_all() {
    return {Op::StopAll, 0};
}
constexpr SoundStep stop(int s) {
    return {Op::Stop, s};
}
constexpr SoundStep once(int s) {
    return {Op::Once, s};
}
constexpr SoundStep loop(int s) {
    return {Op::Loop, s};
}

// A controller: the steps it takes at its creation (or `delay` frames later,
// on its timer 0), the step it takes at the room's end, and whether it
// starts `repeat` again whenever it is not playing.
struct Controller {
    eng::TypeId type;
    SoundStep start[3];
    SoundStep end;
    int delay = 0;
    eng::SoundId repeat = eng::kNoSound;
};

const Controller kControllers[] = {
    {T::MUSMAKERPLAY, {once(Snd::makerjingle)}, stop_all(), 20},
    {T::INTROANDMUS, {stop(Snd::THUNDERANDRAIN), once(Snd::morvanen)}, stop_all()},
    {T::PRELOGUEMUS, {stop_all(), once(Snd::unholy)}, stop_all()},
    // The select music plays once unless it still plays from before, and
    // again each time it ends; nothing stops it when the room ends.
    {T::PLAYERSSELECT, {stop(Snd::conquered)}, {}, 0, Snd::sorrow},
    {T::CONQUEREDMUS, {stop(Snd::unholy), loop(Snd::conquered)}, stop_all()},
    {T::WARHAMMERMUS, {stop_all(), loop(Snd::CROWSACREEP), loop(Snd::warhammer)}, stop_all()},
    {T::FORESTMUS,
     {stop_all(), loop(Snd::forestofdarksouls), loop(Snd::THUNDERANDRAIN)},
     stop_all()},
    {T::ICEMUS, {stop_all(), loop(Snd::landofcoldwater)}, stop_all()},
    {T::ZEOSEKMUS, {stop_all(), loop(Snd::kingsparadise), loop(Snd::BIRDYS)}, stop_all()},
    {T::BOSSMUS, {stop_all(), loop(Snd::CROWSACREEP), loop(Snd::boss)}, stop_all()},
    {T::THUNDERNRAIN, {loop(Snd::THUNDERANDRAIN)}, stop(Snd::THUNDERANDRAIN)},
};

void run(const Self& self, const SoundStep& step) {
    switch (step.op) {
        case Op::None:
            break;
        case Op::StopAll:
            self.sound_stop_all();
            break;
        case Op::Stop:
            self.sound_stop(step.sound);
            break;
        case Op::Once:
            self.sound_play(step.sound);
            break;
        case Op::Loop:
            self.sound_loop(step.sound);
            break;
    }
}

void start_once_if_quiet(const Self& self, int sound) {
    if (sound != eng::kNoSound && !self.sound_isplaying(sound)) self.sound_play(sound);
}

}  // namespace

void define_music(eng::World& world) {
    eng::Types& types = world.types();
    for (const Controller& c : kControllers) {
        const auto start = [c](Self& self) {
            for (const SoundStep& s : c.start) run(self, s);
            start_once_if_quiet(self, c.repeat);
        };
        eng::TypeBuilder b =
            types.define(c.type).on_room_end([c](Self& self) { run(self, c.end); });
        if (c.delay > 0) {
            b.on_create([c](Self& self) { self.set_timer(0, c.delay); }).on_timer(0, start);
        } else {
            b.on_create(start);
        }
        if (c.repeat != eng::kNoSound)
            b.on_late([c](Self& self) { start_once_if_quiet(self, c.repeat); });
    }
}

}  // namespace game
