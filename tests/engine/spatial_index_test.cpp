// The indexes behind the queries (the spatial grid, the cached masks and
// the per-type lists) against a plain scan of every instance, after random
// moves, scale, angle, sprite, mask and solid changes, changes of type,
// deactivation, destruction and frames; and the collision phase meeting
// partners that earlier handlers moved.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "support/harness.h"

namespace {

using eng::Instance;
using eng::InstanceId;
using eng::Self;
using eng::Shape;
using eng::TypeId;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// What a plain scan of every instance says, with masks computed afresh.
class Scan {
   public:
    // The scan is a snapshot: the list and the masks are fixed here, so a new one must be built
    // after each change to the world. Positions, types and flags read later through the pointers
    // are the current ones.
    explicit Scan(const eng::World& w) : w_(w) {
        for (const auto& owned : w_.all_instances()) {
            if (!owned->alive || !owned->active) continue;
            live_.push_back(owned.get());
            // An instance without a mask is entered too, with an empty optional, so that mask()
            // has an entry for each live instance.
            masks_.emplace(owned.get(), w_.mask_at(owned.get(), owned->x, owned->y));
        }
    }

    const std::vector<Instance*>& live() const { return live_; }
    // at() throws for an instance outside the snapshot, so ask only about members of live().
    const std::optional<Shape>& mask(const Instance* i) const { return masks_.at(i); }
    bool is(const Instance* i, TypeId t) const { return w_.types().is_a(i->type, t); }

    // Children of t count as t, through is(). The ids come out in the order of all_instances(),
    // and the tests compare whole lists, so that order is part of what is checked.
    std::vector<InstanceId> of(TypeId t) const {
        std::vector<InstanceId> out;
        for (Instance* i : live())
            if (is(i, t)) out.push_back(i->id);
        return out;
    }
    // Returns the first match in instance order, not the closest one. With solid_only set the type
    // t is ignored and b->solid alone decides.
    InstanceId first_meeting(const Instance* self, double x, double y, TypeId t,
                             bool solid_only) const {
        // The mask is taken at the asked place, not where self stands, and self is not moved.
        // Without a mask it meets nothing.
        auto m = w_.mask_at(self, x, y);
        if (!m) return eng::kNoInstance;
        for (Instance* b : live()) {
            if (b == self || (solid_only ? !b->solid : !is(b, t))) continue;
            const auto& mb = mask(b);
            if (mb && eng::overlap(*m, *mb)) return b->id;
        }
        return eng::kNoInstance;
    }
    InstanceId at_point(double px, double py, TypeId t) const {
        for (Instance* b : live()) {
            const auto& mb = mask(b);
            if (is(b, t) && mb && eng::contains(*mb, px, py)) return b->id;
        }
        return eng::kNoInstance;
    }
    std::vector<InstanceId> in_area(const Shape& area, TypeId t, const Instance* except) const {
        std::vector<InstanceId> out;
        for (Instance* b : live()) {
            const auto& mb = mask(b);
            if (b != except && is(b, t) && mb && eng::overlap(area, *mb)) out.push_back(b->id);
        }
        return out;
    }
    // Masks play no part, so an instance without one can be the nearest. The strict comparison
    // leaves a tie with the earlier instance: of distances 5, 3 and 3 the second is returned. When
    // nothing matches, best is still kNoInstance.
    InstanceId nearest(double x, double y, TypeId t) const {
        InstanceId best = eng::kNoInstance;
        double best_d = std::numeric_limits<double>::infinity();
        for (Instance* b : live()) {
            const double d = eng::point_distance(x, y, b->x, b->y);
            if (is(b, t) && d < best_d) {
                best_d = d;
                best = b->id;
            }
        }
        return best;
    }

   private:
    const eng::World& w_;
    std::vector<Instance*> live_;
    std::unordered_map<const Instance*, std::optional<Shape>> masks_;
};

// Queries are compared by id, so a null result and the scan's kNoInstance count as the same
// answer.
InstanceId id_of(const Instance* i) {
    return i ? i->id : eng::kNoInstance;
}
template <class S>
InstanceId id_of(const std::optional<S>& s) {
    return s ? s->id() : eng::kNoInstance;
}
std::vector<InstanceId> ids(const std::vector<Instance*>& v) {
    std::vector<InstanceId> out;
    out.reserve(v.size());
    for (const Instance* i : v) out.push_back(i->id);
    return out;
}

// In a room too large for a cell each 64 pixels the far cells are shared;
// `more_kinds` further children of BASE make a query for BASE look through
// many types' lists in a cell. For the first `quiet_rounds` rounds only
// WALL and GHOST are asked for and no frame runs, so the grid keeps the
// other types out until a later query brings them in.
void agree_with_a_plain_scan(double room_w, double room_h, int more_kinds, int quiet_rounds) {
    test::Harness h;
    auto& sprites = h.world.catalog().sprites;
    const eng::SpriteId tall = h.add_sprite("tall", 8, 40, 1, 4, 40);
    const eng::SpriteId centred = h.add_sprite("centred", 30, 20, 1, 15, 10);
    eng::SpriteInfo inset_info;  // a collision box inside the picture
    inset_info.name = "inset";
    inset_info.width = inset_info.height = 24;
    inset_info.box_left = 6;
    inset_info.box_top = 4;
    inset_info.box_right = 18;
    inset_info.box_bottom = 20;
    const eng::SpriteId inset = sprites.add(inset_info);
    const eng::SpriteId huge = h.add_sprite("huge", 3000, 1500);  // on the list every query visits
    // kNoSprite is among the looks, so an instance can lose its picture or its own mask during the
    // run and gain one again later.
    const std::vector<eng::SpriteId> looks = {h.box16, h.box32, tall,          centred,
                                              inset,   huge,    eng::kNoSprite};

    // Pairs of (A instance, partner): met is filled by the engine's collision handler,
    // expected_met by the watcher's scan in the same frame. They are compared as ordered lists.
    std::vector<std::pair<InstanceId, InstanceId>> met, expected_met;
    const TypeId base = h.type("BASE").sprite(h.box16).id();
    const TypeId a = h.type("A").parent(base).sprite(centred).id();
    const TypeId b = h.type("B").parent(base).sprite(tall).id();
    const TypeId sub = h.type("SUB").parent(b).sprite(inset).id();
    const TypeId wall = h.type("WALL").sprite(h.box32).solid().id();
    const TypeId ghost = h.type("GHOST").mask(h.box16).id();  // no sprite, the type's mask
    const TypeId point = h.type("POINT").id();                // no mask at all
    // WATCHER is left out on purpose: no round makes one or changes an instance into one, and
    // some() passes over it, so the observer stays in place.
    std::vector<TypeId> kinds = {base, a, b, sub, wall, ghost, point};
    for (int k = 0; k < more_kinds; ++k)
        kinds.push_back(h.type("KIN" + std::to_string(k)).parent(base).sprite(h.box32).id());
    // A is itself a child of BASE, so two touching A instances are recorded twice, once from each
    // side. The handler only records and moves nothing, which keeps the watcher's later scan
    // valid.
    h.world.types().define(a).on_collision(
        base, [&](Self& self, Self& other) { met.emplace_back(self.id(), other.id()); });
    // Sees the positions of the collision phase: nothing moves in between.
    const TypeId watcher = h.type("WATCHER")
                               .on_late([&](Self& self) {
                                   // Built inside the frame, since a scan from before h.step()
                                   // would hold the masks from before the frame's movement.
                                   Scan scan(self.world());
                                   for (Instance* x : scan.live()) {
                                       if (!scan.is(x, a)) continue;
                                       auto mx = scan.mask(x);
                                       if (!mx) continue;
                                       for (InstanceId y : scan.in_area(*mx, base, x))
                                           expected_met.emplace_back(x->id, y);
                                   }
                               })
                               .id();
    h.room("TESTROOM", room_w, room_h);
    h.start();
    h.make(watcher);

    // The fixed seed makes each run draw the same changes, so a failing round named in a trace can
    // be reached again.
    eng::Random rng(20240613);
    // The bound is the last valid index. On an empty list size() - 1 would wrap round to a huge
    // number, so callers must pass at least one element.
    auto pick = [&](const auto& v) { return v[static_cast<size_t>(rng.irandom(v.size() - 1))]; };
    // Mostly a place up to 500 outside the extent on either side: coord(1000) lies between -500
    // and 1500. Now and then it is one to two million pixels away, far outside even the largest
    // room, to test instances and queries beyond the grid's normal reach.
    auto coord = [&](double extent) {
        if (rng.dice(20)) return rng.dice(2) ? -1e6 - rng.random(1e6) : 1e6 + rng.random(1e6);
        return rng.random(extent + 1000) - 500;
    };
    // Gives null once no live instance but the watcher is left, and callers must test for that.
    auto some = [&]() -> Instance* {
        std::vector<Instance*> live;
        for (const auto& owned : h.world.all_instances())
            if (owned->alive && owned->active && owned->type != watcher)
                live.push_back(owned.get());
        return live.empty() ? nullptr : pick(live);
    };
    for (int n = 0; n < 150; ++n) h.make(pick(kinds), coord(1000), coord(800));

    // Each round makes one random change and then asks all the queries, so an index left stale by
    // a change shows up in that same round.
    for (int round = 0; round < 600; ++round) {
        Instance* i = some();
        if (!i) break;
        Self s = h.self(i);
        const bool quiet = round < quiet_rounds;
        switch (static_cast<int>(rng.irandom(12))) {
            case 0:
                s.x = coord(1000);
                break;
            case 1:
                s.y = coord(800);
                break;
            case 2:
                // Negative scales mirror the picture and an x scale of 0 leaves it no width, so
                // masks with swapped or coinciding sides are compared too.
                s.image_xscale = pick(std::vector<double>{1, 2, -1, 0.5, 0, -3});
                s.image_yscale = pick(std::vector<double>{1, 2, -1, 0.5});
                break;
            case 3:
                // Multiples of 90 keep the sides of a box along the axes, while 45 and 33.3 slant
                // them, so both kinds of mask occur.
                s.image_angle = pick(std::vector<double>{0, 45, 90, 180, 270, 33.3});
                break;
            case 4:
                s.set_sprite(pick(looks));
                break;
            case 5:
                s.set_mask(pick(looks));
                break;
            case 6:
                // The instance has to leave one type's list and enter another's at its place in
                // instance order, not at the end, or the instances_of() check below fails.
                s.change(pick(kinds), rng.dice(2));
                break;
            case 7:
                // A region takes in instances of every type, so quiet rounds, which may ask only
                // for WALL and GHOST, deactivate a single instance instead.
                if (quiet || rng.dice(3)) {
                    s.deactivate();
                } else {
                    const double l = coord(1000), t = coord(800);
                    // Worked out before the call, while the instances are still active. The caller
                    // i is expected to stay, and so is anything without a mask.
                    std::vector<InstanceId> expect;
                    Scan scan(h.world);
                    const Shape area = Shape::box(l, t, l + 200, t + 150);
                    for (Instance* x : scan.live()) {
                        auto mx = scan.mask(x);
                        if (x != i && mx && eng::overlap(*mx, area)) expect.push_back(x->id);
                    }
                    // The snapshot still lists the instances the call has just deactivated, so
                    // those in it with active now false are the ones it took.
                    const auto& before = scan.live();
                    s.deactivate_region(l, t, 200, 150);
                    std::vector<InstanceId> gone;
                    for (Instance* x : before)
                        if (!x->active) gone.push_back(x->id);
                    EXPECT_EQ(gone, expect) << "round " << round;
                }
                break;
            case 8:
                // Brings back what case 7 put to sleep; otherwise deactivated instances would stay
                // out for good and the live set would thin out.
                if (rng.dice(4)) h.world.activate_all();
                s.destroy();
                break;
            case 9:
                h.make(pick(kinds), coord(1000), coord(800));
                break;
            case 10:
                s.set_hv(rng.random(40) - 20, rng.random(40) - 20);
                break;
            case 12:
                // Not on a partner of the collision check below: a solid
                // partner would put the instance back in mid-phase.
                if (!s.is(base)) s.set_solid(!s.solid());
                break;
            case 11:
                if (quiet) break;
                // Both lists are filled during the step, so they must be emptied before it to hold
                // this frame's pairs alone.
                met.clear();
                expected_met.clear();
                h.step();
                EXPECT_EQ(met, expected_met) << "round " << round;
                break;
        }

        // The queries, against the scan.
        Scan scan(h.world);
        // Chosen afresh, because the change above may have destroyed or deactivated i.
        Instance* q = some();
        if (!q) break;
        for (int k = 0; k < 6; ++k) {
            const TypeId t = quiet ? pick(std::vector<TypeId>{wall, ghost}) : pick(kinds);
            const double x = coord(1000), y = coord(800);
            SCOPED_TRACE(testing::Message()
                         << "round " << round << ", type " << t << " at " << x << ", " << y);
            // place_free() looks at solids of whatever type, so t has no effect on the expected
            // answer here.
            EXPECT_EQ(h.world.place_free(q, x, y),
                      scan.first_meeting(q, x, y, t, true) == eng::kNoInstance);
            EXPECT_EQ(id_of(h.world.meeting(q, x, y, t)), scan.first_meeting(q, x, y, t, false));
            // Asked 10 pixels from where q stands, because places drawn at random over the whole
            // field seldom touch anything.
            EXPECT_EQ(h.world.place_meeting(q, q->x + 10, q->y, t),
                      scan.first_meeting(q, q->x + 10, q->y, t, false) != eng::kNoInstance);
            EXPECT_EQ(id_of(h.world.instance_position(x, y, t)), scan.at_point(x, y, t));
            // Points within 10 pixels of an instance, so that hits are compared as well as misses.
            // q was found just above and nothing has changed since, so some() cannot give null
            // here.
            Instance* near = some();
            const double px = near->x + rng.random(20) - 10, py = near->y + rng.random(20) - 10;
            EXPECT_EQ(id_of(h.world.instance_position(px, py, t)), scan.at_point(px, py, t));
            // The added 1 keeps the area from being empty: each side is at least 1 pixel long.
            const Shape area = Shape::box(x, y, x + rng.random(300) + 1, y + rng.random(300) + 1);
            EXPECT_EQ(ids(h.world.overlapping(area, t, q)), scan.in_area(area, t, q));
            const auto in_rect =
                scan.in_area(Shape::box(px - 30, py - 30, px + 31, py + 31), t, nullptr);
            // The corners are passed in reverse, so the call has to sort them, and it counts the
            // far pixel as inside. With px at 100 it gets 130 and 70, which the scan's box covers
            // as 70 to 131.
            EXPECT_EQ(
                id_of(h.world.collision_rectangle(px + 30, py + 30, px - 30, py - 30, t, nullptr)),
                in_rect.empty() ? eng::kNoInstance : in_rect.front());
            // The list, the count, the any test and the first instance all come from this one
            // scan, so they must also agree with each other.
            const auto all = scan.of(t);
            EXPECT_EQ(ids(h.world.instances_of(t)), all);
            EXPECT_EQ(h.world.count_of(t), static_cast<int>(all.size()));
            EXPECT_EQ(h.world.any_of(t), !all.empty());
            EXPECT_EQ(id_of(h.world.first_of(t)), all.empty() ? eng::kNoInstance : all.front());
            EXPECT_EQ(id_of(h.world.nearest(x, y, t)), scan.nearest(x, y, t));
        }
        // Every cached mask is the mask computed afresh.
        for (Instance* x : scan.live()) {
            const Shape* cached = h.world.current_mask(x);
            auto fresh = scan.mask(x);
            // This must hold before fresh is read below. A failed ASSERT returns from the
            // function, so it ends the run for this room.
            ASSERT_EQ(cached != nullptr, fresh.has_value());
            if (cached) {
                // Exact equality without a tolerance: the cached mask has to match the fresh one
                // to the last bit.
                EXPECT_EQ(cached->left, fresh->left);
                EXPECT_EQ(cached->top, fresh->top);
                EXPECT_EQ(cached->right, fresh->right);
                EXPECT_EQ(cached->bottom, fresh->bottom);
                ASSERT_EQ(cached->turned, fresh->turned);
                // The corners are compared only for a turned mask; for the others the four sides
                // are the whole check.
                for (size_t c = 0; cached->turned && c < 4; ++c) {
                    EXPECT_EQ(cached->corners[c].x, fresh->corners[c].x);
                    EXPECT_EQ(cached->corners[c].y, fresh->corners[c].y);
                }
            }
        }
    }
}

TEST(SpatialIndex, QueriesAgreeWithAPlainScanThroughRandomChanges) {
    // A plain room; a room of 6250 by 4688 cells if each were 64 pixels, over 29 million, with
    // nine more types; and a small room whose first 300 of 600 rounds are quiet, so the other
    // types enter the grid late.
    const struct {
        double w, h;
        int more_kinds, quiet_rounds;
    } rooms[] = {{1000, 800, 0, 0}, {400000, 300000, 9, 0}, {1000, 800, 2, 300}};
    for (const auto& r : rooms) {
        SCOPED_TRACE(testing::Message()
                     << "room " << r.w << " x " << r.h << ", quiet for " << r.quiet_rounds);
        agree_with_a_plain_scan(r.w, r.h, r.more_kinds, r.quiet_rounds);
    }
}

// Each pair is tested when its turn comes: a partner that an earlier
// handler moved into contact is met, one moved out of contact is not, and
// one made during the phase waits for the next frame.
TEST(SpatialIndex, TheCollisionPhaseMeetsPartnersWhereTheyStandAtTheirTurn) {
    test::Harness h;
    const TypeId coin = h.type("COIN").sprite(h.box16).id();
    std::vector<std::string> seen;
    const eng::ValueKey tag{"tag"};
    const TypeId grabber = h.type("GRABBER")
                               .sprite(h.box16)
                               .on_collision(coin,
                                             [&](Self& self, Self& other) {
                                                 // The order of these entries is the order in which
                                                 // the partners were met.
                                                 seen.push_back(std::to_string(int(other[tag])));
                                                 if (other[tag] == 1) {
                                                     // Brings coin 3 in from afar, sends coin 2
                                                     // away, makes coin 4.
                                                     self.with_all(coin, [&](Self& c) {
                                                         // Coin 3 lands 4 pixels from the grabber, well
                                                         // within two 16-pixel boxes, before its own turn has
                                                         // come.
                                                         if (c[tag] == 3) c.x = self.x + 4;
                                                         if (c[tag] == 2) c.x = 5000;
                                                     });
                                                     // Made right on top of the grabber, so only its
                                                     // being new keeps it from being met in this frame.
                                                     self.create_at(coin, self.x, self.y)[tag] = 4;
                                                 }
                                             })
                               .id();
    // Wide enough that both the far start at 3000 and the place coin 2 is sent to, 5000, lie
    // inside the room.
    h.room("TESTROOM", 6000, 480);
    h.start();
    h.make(grabber, 100, 100);
    // Coins 1 and 2 start in contact at x 104 and coin 3 far off at 3000. Their order of creation
    // matters: coin 1 has to be met first for its handler to affect the other two.
    for (int n = 1; n <= 3; ++n) h.self(h.make(coin, n == 3 ? 3000 : 104, 100))[tag] = n;
    h.step();
    // Coin 2 touched the grabber when the phase began but was gone by its turn, and coin 3 the
    // other way round.
    EXPECT_THAT(seen, ElementsAre("1", "3"));
    seen.clear();
    h.step();
    // Coin 4 from the first frame is now met. Meeting coin 1 again makes a second coin tagged 4,
    // which waits in its turn, so "4" appears once.
    EXPECT_THAT(seen, ElementsAre("1", "3", "4"));
}

}  // namespace
