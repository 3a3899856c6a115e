// The frame loop: the twelve phases in order, each over a snapshot of the
// instances in creation order.
#include <algorithm>
#include <cmath>

#include "engine/self.h"
#include "engine/world.h"

namespace eng {

namespace {
// The live instances of a phase's snapshot, in creation order. The instance
// a few places ahead is fetched early: a crowd's instances lie far apart in
// memory, and these phases read every one.
template <class HotList, class Fn>
void each_live(const HotList& hot, Fn fn) {
    // The count is taken before the first call, so instances that fn creates wait for a later
    // phase. The list is indexed anew at each step, which lets it grow during a call, and the live
    // mark is read when the turn comes, so an earlier call can still take an instance out.
    constexpr size_t kAhead = 4;
    const size_t n = hot.size();
    for (size_t k = 0; k < n; ++k) {
        if (k + kAhead < n) {
            const char* ahead = reinterpret_cast<const char*>(hot[k + kAhead].inst);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
            __builtin_prefetch(ahead + 192);
            __builtin_prefetch(ahead + 256);
        }
        if (hot[k].live) fn(hot[k].inst);
    }
}
}  // namespace

// Runs one frame. Sampling comes first because the pointer lookup and the input phase read that
// sample. The frame number goes up last: timers, timelines and put-backs are stamped with it and
// compared against it, so it has to hold still through the phases.
void World::step(const DeviceState& devices) {
    if (ended_) return;
    input_.sample(devices);
    // Uses the views as they stand before this frame's handlers and view update can move them.
    locate_mouse();
    sounds_.begin_frame();

    phase_ = Phase::Early;
    run_all(Slot::EarlyUpdate);
    phase_timelines();
    phase_timers();
    phase_input();
    phase_ = Phase::Main;
    run_all(Slot::MainUpdate);
    phase_motion();
    phase_room_events();
    phase_collisions();
    phase_ = Phase::Late;
    run_all(Slot::LateUpdate);
    phase_animation();
    phase_draw();
    phase_end();
    phase_ = Phase::None;
    ++frame_;
}

// Runs the moments that a timeline passes in this frame, then advances it. The start of the step
// is included and the end is not: from position 0 at speed 1 the moment at 0 runs now and the one
// at 1 in the next frame.
void World::phase_timelines() {
    phase_ = Phase::Timelines;
    const size_t n = hot_.size();
    for (size_t k = 0; k < n; ++k) {
        if (!hot_[k].live || !hot_[k].timeline) continue;
        Instance* i = hot_[k].inst;
        TimelineState& tl = i->timeline;
        // A timeline stamped with this frame during the phase waits until the next one, wherever
        // its instance stands in the list.
        if (!tl.running || tl.set_in_phase == frame_) continue;
        TimelineInfo* info = catalog_.timelines.get(tl.index);
        if (!info) continue;
        const double from = tl.position, to = tl.position + tl.speed;
        // Running backwards swaps the bounds but keeps the rule: from 5 at speed -2 the window is
        // 3 up to but not including 5, so moments at 3 and 4 run, in ascending order. A speed of 0
        // gives an empty window.
        const double lo = std::min(from, to), hi = std::max(from, to);
        bool stopped = false;
        for (const auto& [at, moment] : info->moments) {
            if (at < lo || at >= hi) continue;
            Self self(*this, *i);
            moment(self);
            // The moment may have destroyed or deactivated the instance, or set its timeline anew.
            // The remaining moments are then dropped, and the position is left alone so that the
            // advance below does not overwrite a new one.
            if (!i->alive || !i->active || tl.set_in_phase == frame_) {
                stopped = true;
                break;
            }
        }
        if (stopped || tl.set_in_phase == frame_) continue;
        tl.position = to;
        const double last = info->moments.empty() ? 0 : info->moments.back().first;
        // The comparison is strict so that the last moment gets its turn. With the last at 30 and
        // speed 1, position 30 is kept, its moment runs in the next frame, and the step to 31 goes
        // back to 0.
        if (tl.loop && tl.position > last) tl.position = 0;
    }
}

// Only the timers an instance's hot entry marks are looked at: a timer is
// marked whenever it is set to run and unmarked once it has run or is off.
void World::phase_timers() {
    phase_ = Phase::Timers;
    const size_t n = hot_.size();
    for (size_t h = 0; h < n; ++h) {
        if (!hot_[h].live || hot_[h].timers == 0) continue;
        Instance* i = hot_[h].inst;
        for (int k = 0; k < kTimers; ++k) {
            // Checked before each timer, because the handler of an earlier one may have destroyed
            // or deactivated the instance.
            if (!i->alive || !i->active) break;
            const auto bit = static_cast<std::uint16_t>(1u << k);
            // The marks are read afresh for each timer, so one that an earlier handler has just
            // set is seen here and then held back by its frame stamp.
            if (!(hot_[h].timers & bit)) continue;
            const auto ks = static_cast<size_t>(k);
            // A marked timer that was turned off in the meantime loses its mark without running.
            if (i->timers[ks] <= 0) {
                hot_[h].timers = static_cast<std::uint16_t>(hot_[h].timers & ~bit);
                continue;
            }
            // A timer stamped with this frame does not count down yet: one holding 1 with the
            // stamp of frame 10 runs in frame 11.
            if (i->timer_set_frame[ks] == frame_) continue;
            i->timers[ks] -= 1;
            if (i->timers[ks] <= 0) {
                // The timer is switched off and unmarked before its handler runs, so that the
                // handler can set the same timer again without losing the new value or mark. The
                // slot is found by adding k to Timer0, so the timer slots must be consecutive.
                i->timers[ks] = -1;
                hot_[h].timers = static_cast<std::uint16_t>(hot_[h].timers & ~bit);
                run(i, static_cast<Slot>(static_cast<int>(Slot::Timer0) + k));
            }
        }
    }
}

// Turns the pointer's screen position into room coordinates through the first visible view whose
// port contains it. Where ports overlap, the view with the lower index wins.
void World::locate_mouse() {
    const DeviceState& d = input_.now();
    mouse_in_room_ = false;
    if (!d.mouse_in) return;
    bool any_view = false;
    for (const View& v : views_) {
        if (!v.visible) continue;
        any_view = true;
        if (d.mouse_x >= v.port_x && d.mouse_x < v.port_x + v.port_w && d.mouse_y >= v.port_y &&
            d.mouse_y < v.port_y + v.port_h) {
            // Scales from port to view size: with a view at x 1000, 320 wide, in a port at 0, 640
            // wide, pointer x 200 becomes 1000 + 200 * 320 / 640 = 1100.
            mouse_x_ = v.x + (d.mouse_x - v.port_x) * v.w / v.port_w;
            mouse_y_ = v.y + (d.mouse_y - v.port_y) * v.h / v.port_h;
            mouse_in_room_ = true;
            return;
        }
    }
    // With no visible view, screen and room coordinates coincide. If there are visible views but
    // the pointer is in none of their ports, it counts as outside the room and the old coordinates
    // stay.
    if (!any_view) {
        mouse_x_ = d.mouse_x;
        mouse_y_ = d.mouse_y;
        mouse_in_room_ = true;
    }
}

bool World::mouse_over(const Instance* inst) const {
    if (!mouse_in_room_) return false;
    // An instance without a mask is not under the pointer anywhere.
    auto m = mask_of(inst);
    return m && contains(*m, mouse_x_, mouse_y_);
}

namespace {

// Whether the stick's keypad code raises the direction event `code`: the
// code itself, and for a diagonal its two components.
bool stick_raises(int stick_code, int code) {
    if (stick_code == code) return true;
    switch (stick_code) {
        case stick::DownLeft:
            return code == stick::Down || code == stick::Left;
        case stick::DownRight:
            return code == stick::Down || code == stick::Right;
        case stick::UpLeft:
            return code == stick::Up || code == stick::Left;
        case stick::UpRight:
            return code == stick::Up || code == stick::Right;
        default:
            return false;
    }
}

}  // namespace

// Walks the input kinds of each live instance's type in table order and runs the handlers whose
// condition holds. The walk ends as soon as a handler destroys or deactivates the instance.
void World::phase_input() {
    phase_ = Phase::Input;
    const size_t count = hot_.size();
    for (size_t h = 0; h < count; ++h) {
        if (!hot_[h].live || types_.resolved(hot_[h].type).inputs.empty()) continue;
        Instance* i = hot_[h].inst;
        TypeId type = i->type;
        const std::vector<Resolved::Input>* inputs = &types_.resolved(type).inputs;
        bool over_known = false, over = false;
        // Taken before the new result is stored, since entering and leaving are the difference
        // between the two.
        const bool was_over = i->mouse_over;
        size_t n = 0;
        while (n < inputs->size() && i->alive && i->active) {
            const Resolved::Input in = (*inputs)[n++];
            const EventKind k = in.kind;
            bool fire = false;
            switch (k.ev) {
                case Ev::KeyHeld:
                    fire = input_.key_down(k.key);
                    break;
                case Ev::KeyPressed:
                    fire = input_.key_pressed(k.key);
                    break;
                case Ev::KeyReleased:
                    fire = input_.key_released(k.key);
                    break;
                case Ev::AnyKey:
                    fire = input_.any_key_down();
                    break;
                case Ev::MouseEnter:
                case Ev::MouseLeave:
                case Ev::MouseLeftHeld:
                case Ev::MouseRightHeld:
                case Ev::MouseLeftPressed:
                    // The mask test is made at the first mouse kind and reused for the rest, even
                    // if a handler moves the instance or changes its type in between. Instances
                    // without mouse kinds are spared it.
                    if (!over_known) {
                        over = mouse_over(i);
                        over_known = true;
                        i->mouse_over = over;
                    }
                    if (k.ev == Ev::MouseEnter) fire = over && !was_over;
                    if (k.ev == Ev::MouseLeave) fire = !over && was_over;
                    if (k.ev == Ev::MouseLeftHeld) fire = over && input_.mouse_left();
                    if (k.ev == Ev::MouseRightHeld) fire = over && input_.mouse_right();
                    if (k.ev == Ev::MouseLeftPressed) fire = over && input_.mouse_left_pressed();
                    break;
                case Ev::JoyDirection:
                    // The key packs two numbers: 2005 splits into 2 for the stick and 5 for the
                    // direction code. Buttons are packed the same way.
                    fire = stick_raises(input_.stick_code(k.key / 1000), k.key % 1000);
                    break;
                case Ev::JoyButton:
                    fire = input_.joy_button_down(k.key / 1000, k.key % 1000);
                    break;
                default:
                    break;
            }
            if (fire) run_handler(i, *in.handler);
            if (i->type != type) {
                // After a change of type only the new type's kinds that come
                // after this one run.
                type = i->type;
                inputs = &types_.resolved(type).inputs;
                // A binary search for the first kind that comes after k, so the table must be
                // sorted by input_precedes. A kind equal to k is passed over, so the new type does
                // not answer the same event again.
                n = static_cast<size_t>(
                    std::upper_bound(inputs->begin(), inputs->end(), k,
                                     [](const EventKind& a, const Resolved::Input& b) {
                                         return input_precedes(a, b.kind);
                                     }) -
                    inputs->begin());
            }
        }
    }
}

void World::phase_motion() {
    phase_ = Phase::Motion;
    each_live(hot_, [&](Instance* i) { motion_step(i); });
}

// Moves one instance: friction first, then gravity, then the step, so both already affect this
// frame's move. The previous position is stored even when nothing moves, because a collision with
// something solid puts the instance back there.
void World::motion_step(Instance* i) {
    i->xprevious = i->x;
    i->yprevious = i->y;
    // A path takes the place of friction, gravity and speed for this frame.
    if (i->path.index >= 0) {
        path_step(i);
        return;
    }
    Motion& m = i->motion;
    if (i->friction != 0 && m.speed() != 0) {
        const double sp = m.speed();
        // Friction pulls the speed towards 0 without crossing it: 0.3 with friction 0.5 becomes 0,
        // and -2 becomes -1.5.
        const double s = sp > 0 ? std::max(0.0, sp - i->friction) : std::min(0.0, sp + i->friction);
        m.set_speed_dir(s, m.direction());
    }
    if (i->gravity != 0) {
        m.set_hv(m.hspeed + lengthdir_x(i->gravity, i->gravity_direction),
                 m.vspeed + lengthdir_y(i->gravity, i->gravity_direction));
    }
    if (m.hspeed == 0 && m.vspeed == 0) return;
    i->x += m.hspeed;
    i->y += m.vspeed;
    touch(i);
}

// Tests each instance against the room and then against the visible views. Leaving is an event of
// the crossing, so the last result is remembered per instance and per view; touching the boundary
// is a state and runs again in each frame it lasts.
void World::phase_room_events() {
    phase_ = Phase::RoomEvents;
    const double w = room_.width, h = room_.height;
    each_live(hot_, [&](Instance* i) {
        Shape box;
        bool point = false;
        // The box as it stands now: a handler may have moved it (a wrap).
        auto measure = [&] {
            const Shape* m = current_mask(i);
            point = !m;
            box = m ? *m : Shape::box(i->x, i->y, i->x, i->y);
        };
        measure();
        auto wholly_outside = [&](double l, double t, double r, double b) {
            // A point on the right or bottom edge is already outside: in a room 640 wide, x 640 is
            // out and 639 is in. A box is outside once it merely touches an edge from beyond, such
            // as with its right side at 0.
            if (point) return i->x < l || i->x >= r || i->y < t || i->y >= b;
            return box.right <= l || box.left >= r || box.bottom <= t || box.top >= b;
        };
        const bool out = wholly_outside(0, 0, w, h);
        const bool was_out = i->outside_room;
        // Stored before the handler runs, so an instance that stays outside does not get the event
        // again in the next frame.
        i->outside_room = out;
        if (out && !was_out) {
            run(i, Slot::LeaveRoom);
            if (!i->alive || !i->active) return;
            measure();
        }
        // A box that exactly fills the room does not count; a left side at -1 does. Being wholly
        // outside counts too.
        const bool partly =
            point ? out : (box.left < 0 || box.right > w || box.top < 0 || box.bottom > h);
        if (partly) {
            run(i, Slot::Boundary);
            // The handler may also have destroyed the instance, which the check at the top of the
            // view loop catches.
            measure();
        }
        for (int v = 0; v < kViews; ++v) {
            if (!i->alive || !i->active) return;
            const View& view = views_[static_cast<size_t>(v)];
            // One bit per view in an 8-bit field, so there is room for at most eight views.
            const auto bit = static_cast<std::uint8_t>(1u << v);
            if (!view.visible) {
                // A hidden view forgets the instance. If it is shown again while the instance is
                // outside it, that counts as leaving.
                i->outside_views = static_cast<std::uint8_t>(i->outside_views & ~bit);
                continue;
            }
            const bool vout = wholly_outside(view.x, view.y, view.x + view.w, view.y + view.h);
            const bool vwas = (i->outside_views & bit) != 0;
            i->outside_views = static_cast<std::uint8_t>(vout ? (i->outside_views | bit)
                                                              : (i->outside_views & ~bit));
            if (vout && !vwas) {
                run(i, static_cast<Slot>(static_cast<int>(Slot::LeaveView0) + v));
                measure();
            }
        }
    });
}

// Gives each live instance its collision kinds in turn and leaves the partners to collide. The
// count n bounds the instances that start a collision, and the id limit bounds their partners.
void World::phase_collisions() {
    phase_ = Phase::Collisions;
    const size_t n = hot_.size();
    // Instances made during the phase take part from the next frame on.
    const InstanceId limit = next_id_;
    std::vector<Instance*> near;
    for (size_t ai = 0; ai < n; ++ai) {
        if (!hot_[ai].live || types_.resolved(hot_[ai].type).collisions.empty()) continue;
        Instance* a = hot_[ai].inst;
        // Kinds are visited in (solid group, partner number) order; after a
        // type change the walk goes on through the new type's kinds.
        bool have_last = false;
        bool last_solid = false;
        TypeId last_partner = 0;
        while (a->alive && a->active) {
            const auto& kinds = types_.resolved(a->type).collisions;
            const Resolved::Collision* kind = nullptr;
            for (const auto& c : kinds) {
                if (have_last) {
                    // Solid partners come before the others, and partner numbers rise within each
                    // group: after solid 7 may come solid 9 or non-solid 2, but not solid 3. The
                    // first match is taken, so the table has to be sorted this way.
                    const bool after = (c.partner_solid != last_solid) ? !c.partner_solid
                                                                       : c.partner > last_partner;
                    if (!after) continue;
                }
                kind = &c;
                break;
            }
            if (!kind) break;
            have_last = true;
            last_solid = kind->partner_solid;
            last_partner = kind->partner;
            const Resolved::Collision k = *kind;  // the type's tables stay, but copy the entry
            collide(a, k, limit, near);
        }
    }
}

// One collision kind of one instance: its partners in creation order, each
// tested when its turn comes against where both stand then. `near` holds
// the instances of the partner type overlapping `a` in creation order,
// gathered again whenever a handler has moved anything.
void World::collide(Instance* a, const Resolved::Collision& k, InstanceId limit,
                    std::vector<Instance*>& near) {
    const TypeId type_before = a->type;
    bool gathered = false;
    // The highest partner id dealt with so far. It outlives a new gathering, so a partner is not
    // handled twice for the same kind.
    InstanceId after = kNoInstance;
    for (;;) {
        if (!gathered || !dirty_.empty()) {
            // Pending moves are flushed before the masks are read, since the overlap tests below
            // must see the places where things stand now.
            flush();
            gathered = true;
            near.clear();
            const Shape* ma = current_mask(a);
            if (!ma) return;
            const Shape area = *ma;
            collect_of(area, k.partner, near);
            near.erase(std::remove_if(near.begin(), near.end(),
                                      [&](Instance* b) {
                                          return b == a || b->id >= limit || !b->alive ||
                                                 !b->active || !b->has_mask ||
                                                 !overlap(area, b->mask_shape);
                                      }),
                       near.end());
            std::sort(near.begin(), near.end(),
                      [](const Instance* x, const Instance* y) { return x->id < y->id; });
        }
        bool moved = false;
        for (Instance* b : near) {
            // Checked again at each turn: an earlier handler may have destroyed, deactivated or
            // retyped this partner without moving anything.
            if (b->id <= after || !b->alive || !b->active || !types_.is_a(b->type, k.partner))
                continue;
            // With partners 12, 15 and 20, a move made while handling 12 causes a new gathering,
            // and the loop goes on with 15 if it still overlaps. A partner with a lower id that
            // comes into reach by then is passed over.
            after = b->id;
            // The put-back comes before the handler, which therefore sees the instance at its
            // previous position. The frame stamp limits it to once a frame across all kinds, so a
            // handler can move the instance afterwards without having that undone.
            if (b->solid && !k.pass_through && a->put_back_frame != frame_) {
                a->x = a->xprevious;
                a->y = a->yprevious;
                a->put_back_frame = frame_;
                touch(a);
            }
            Self self(*this, *a);
            Self other(*this, *b);
            (*k.handler)(self, other);
            // After a type change the remaining partners are dropped, and the caller goes on
            // through the new type's kinds.
            if (!a->alive || !a->active || a->type != type_before) return;
            if (!dirty_.empty()) {
                moved = true;
                break;
            }
        }
        if (!moved) return;
    }
}

void World::phase_animation() {
    phase_ = Phase::Animation;
    each_live(hot_, [&](Instance* i) {
        const SpriteInfo* s = catalog_.sprites.get(i->sprite);
        if (!s || s->frames <= 0) return;
        const double frames = s->frames;
        i->image_index += i->image_speed;
        // With 4 frames, 4.5 wraps to 0.5 by subtraction, while 9 goes through fmod and gives 1.
        if (i->image_index >= frames) {
            // Below twice the count the difference is exact, as fmod's is.
            i->image_index = i->image_index < 2 * frames ? i->image_index - frames
                                                         : std::fmod(i->image_index, frames);
            run(i, Slot::AnimationEnd);
        } else if (i->image_index < 0) {
            // fmod keeps the sign, so the count is added: with 4 frames, -0.5 becomes 3.5. An
            // exact -4 would give 4, one past the last frame, and is set to 0 below.
            i->image_index = std::fmod(i->image_index, frames) + frames;
            if (i->image_index >= frames) i->image_index = 0;
            run(i, Slot::AnimationEnd);
        }
    });
    // Views are updated after motion and collisions and before drawing, so the frame is drawn from
    // where the instances ended up.
    update_views();
    for (Layer& l : layers_) {
        l.x += l.hspeed;
        l.y += l.vspeed;
    }
    // An effect with a life of 20 is removed at its twentieth ageing, before that frame's drawing.
    for (Effect& e : effects_) ++e.age;
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(),
                                  [](const Effect& e) { return e.age >= e.life; }),
                   effects_.end());
}

void World::phase_draw() {
    phase_ = Phase::Draw;
    draw_list_.clear();
    draw_list_.frame = frame_;
    // Sorted by depth, deepest first, creation order among equals; the depths
    // are copied beside the instances so that the sort reads no instance, and
    // a frame whose depths did not change the order is not sorted at all.
    std::vector<Keyed>& order = draw_order_;
    order.clear();
    bool sorted = true;
    const size_t n = hot_.size();
    for (size_t h = 0; h < n; ++h) {
        if (h + 4 < n) __builtin_prefetch(reinterpret_cast<const char*>(hot_[h + 4].inst) + 192);
        if (!hot_[h].live) continue;
        Instance* i = hot_[h].inst;
        if (!i->visible) continue;
        // Depths 10, 5, 5, 0 keep the flag set; a 10 after a 0 clears it and causes the sort.
        sorted =
            sorted && !std::isnan(i->depth) && (order.empty() || order.back().depth >= i->depth);
        order.push_back({i->depth, i});
    }
    if (!sorted)
        std::stable_sort(order.begin(), order.end(),
                         [](const Keyed& a, const Keyed& b) { return a.depth > b.depth; });
    for (size_t k = 0; k < order.size(); ++k) {
        if (k + 4 < order.size()) {
            const char* ahead = reinterpret_cast<const char*>(order[k + 4].inst);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 128);
            __builtin_prefetch(ahead + 192);
        }
        Instance* i = order[k].inst;
        // Checked again because a draw handler may have destroyed, deactivated or hidden an
        // instance that comes later. A depth it changes takes effect in the next frame, as the
        // order is already fixed.
        if (!i->alive || !i->active || !i->visible) continue;
        // A Draw handler replaces the default drawing, so it has to draw the instance itself if it
        // is to appear.
        if (const Handler* h = handler(i, Slot::Draw))
            run_handler(i, *h);
        else
            draw_self(i);
    }
}

void World::phase_end() {
    phase_ = Phase::End;
    // The frame number has not gone up yet, so the coming frame is passed as one more.
    sounds_.expire(frame_ + 1);
    // A request made while the next room is entered (by a creation or
    // room-start handler) waits for the end of that room's first frame.
    Pending p = std::move(pending_);
    // Cleared before the request is carried out; clearing it afterwards would lose a request made
    // while entering the room.
    pending_ = Pending{};
    switch (p.kind) {
        case Pending::None:
            break;
        case Pending::End:
            ended_ = true;
            break;
        case Pending::Room:
            // A request for an unknown room is dropped and the current room goes on.
            if (const RoomDef* def = rooms_.get(p.room)) {
                const RoomDef copy = *def;
                enter_room(copy);
            }
            break;
        case Pending::Restart: {
            // Copied so that enter_room does not read its definition out of room_ while setting up
            // the room.
            const RoomDef copy = room_;
            enter_room(copy);
            break;
        }
        case Pending::Load:
            if (p.load) p.load(*this);
            break;
    }
    // The dead are removed after a room change or load and before the saves, so a save finds none
    // of them in the list.
    compact();
    // Saves run last and so record the world after any room change of this frame. The queue is
    // moved out first, so a save requested during one of them waits for the next frame and does
    // not disturb this loop.
    const auto saves = std::move(saves_);
    saves_.clear();
    for (const auto& save : saves) save(*this);
}

// Frees the dead instances and closes the gaps in the list, keeping creation order. Phases index
// the hot list while handlers run, so this belongs after them and not in their midst.
void World::compact() {
    if (!has_dead_) return;
    // Nothing may point at the dead once they are freed.
    flush();
    for (size_t t = 0; t < by_type_.size(); ++t) drop_holes(by_type_[t], static_cast<TypeId>(t));
    // The list and its hot entries shrink in step; those that move down
    // learn their new place.
    size_t kept = 0;
    for (size_t k = 0; k < instances_.size(); ++k) {
        if (!instances_[k]->alive) continue;
        // With A, B, C, D and B dead, C moves to place 1 and D to place 2, and the list is cut to
        // 3. The owning pointers move but the instances stay where they are in memory, so pointers
        // to the living remain valid.
        if (kept != k) {
            instances_[kept] = std::move(instances_[k]);
            hot_[kept] = hot_[k];
            instances_[kept]->order = kept;
        }
        ++kept;
    }
    instances_.resize(kept);
    hot_.resize(kept);
    has_dead_ = false;
}

}  // namespace eng
