// The running engine: instances, the frame loop, rooms, views and layers,
// the engine values, sound and drawing state. Game code talks to it through
// Scope and Self (engine/self.h).
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets.h"
#include "engine/draw.h"
#include "engine/geometry.h"
#include "engine/globals.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/random.h"
#include "engine/room.h"
#include "engine/sound.h"
#include "engine/types.h"

namespace eng {

class Dialogs;

// Built-in numeric fields that game code reads and writes by name.
enum class Field {
    x,
    y,
    xprevious,
    yprevious,
    hspeed,
    vspeed,
    speed,
    direction,
    gravity,
    gravity_direction,
    friction,
    image_index,
    image_speed,
    image_xscale,
    image_yscale,
    image_angle,
    image_blend,
    image_alpha,
    depth,
};

class World {
   public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- definitions -------------------------------------------------------
    Types& types() { return types_; }
    const Types& types() const { return types_; }
    Catalog& catalog() { return catalog_; }
    const Catalog& catalog() const { return catalog_; }
    Rooms& rooms() { return rooms_; }
    Globals& globals() { return globals_; }
    const Globals& globals() const { return globals_; }
    void set_game_state(void* state) { game_state_ = state; }
    void* game_state() const { return game_state_; }

    // --- running -----------------------------------------------------------
    // Enters a room at once (start-up, tests). False for an unknown room.
    bool start(const std::string& room);
    // Runs one frame with the given devices' state.
    void step(const DeviceState& devices);
    void step() { step(DeviceState{}); }
    bool ended() const { return ended_; }
    std::int64_t frame() const { return frame_; }
    // True while a frame runs (a save made by a handler belongs to that frame).
    bool stepping() const { return phase_ != Phase::None; }
    const std::string& room_name() const { return room_.name; }
    const RoomDef& room() const { return room_; }

    // --- instances ---------------------------------------------------------
    Instance* create(TypeId type, double x, double y);
    void destroy(Instance* inst);
    void change_type(Instance* inst, TypeId type, bool events);
    void deactivate(Instance* inst);
    void deactivate_type(TypeId type);
    void deactivate_region(double left, double top, double width, double height,
                           const Instance* except);
    void activate_all();
    Instance* find(InstanceId id) const;
    // Live, active instances of `type` or its descendants, in creation order.
    std::vector<Instance*> instances_of(TypeId type) const;
    Instance* first_of(TypeId type) const;
    int count_of(TypeId type) const;
    bool any_of(TypeId type) const;
    bool is_a(const Instance* inst, TypeId type) const {
        return inst && types_.is_a(inst->type, type);
    }
    // Every instance, dead and deactivated ones included, in creation order.
    const std::vector<std::unique_ptr<Instance>>& all_instances() const { return instances_; }

    double get(const Instance* inst, Field f) const;
    void set(Instance* inst, Field f, double v);
    void set_sprite(Instance* inst, SpriteId s);
    void set_mask(Instance* inst, SpriteId s);
    void set_solid(Instance* inst, bool solid);
    void set_timer(Instance* inst, int k, double n);
    void set_timeline(Instance* inst, TimelineId tl, double position, bool running, bool loop);
    void set_timeline_position(Instance* inst, double position);
    void set_motion(Instance* inst, double dir, double speed);
    void add_motion(Instance* inst, double dir, double speed);
    void path_start(Instance* inst, PathId path, double speed, PathEnd end, bool relative);
    void path_end(Instance* inst);

    // --- geometry ----------------------------------------------------------
    // Every query below sees the instances' current places: whatever changes
    // a mask (position, scale, angle, sprite, mask, type, activity) goes
    // through World, which keeps the spatial grid and the masks up to date.
    const SpriteInfo* sprite_info(SpriteId s) const { return catalog_.sprites.get(s); }
    // The instance's mask at its current place, or none.
    std::optional<Shape> mask_of(const Instance* inst) const;
    const Shape* current_mask(const Instance* inst) const;
    std::optional<Shape> mask_at(const Instance* inst, double x, double y) const;
    bool overlaps(const Instance* a, const Instance* b) const;
    // Instances of `type` whose masks overlap `shape`, creation order.
    std::vector<Instance*> overlapping(const Shape& shape, TypeId type, const Instance* except,
                                       bool solid_only = false) const;
    bool place_free(const Instance* inst, double x, double y) const;
    bool place_meeting(const Instance* inst, double x, double y, TypeId type) const;
    // The first instance of `type` that inst's mask would overlap at (x, y).
    Instance* meeting(const Instance* inst, double x, double y, TypeId type) const;
    Instance* instance_position(double px, double py, TypeId type) const;
    Instance* collision_rectangle(double x1, double y1, double x2, double y2, TypeId type,
                                  const Instance* except) const;
    Instance* nearest(double x, double y, TypeId type) const;
    bool outside_room(const Instance* inst) const;
    // The middle of the first row below the sprite's image; (x, y) without one.
    double foot_x(const Instance* inst) const;
    double foot_y(const Instance* inst) const;

    // Steps of at most a pixel toward dir until the next would overlap a
    // solid; max < 0 means until contact, at most the room's width plus
    // height. Nothing moves when the instance already overlaps a solid.
    // True when it moved.
    bool move_contact_solid(Instance* inst, double dir, double max);
    // Steps toward dir until no solid is overlapped, at most max (< 0: the
    // room's width plus height). True when it moved.
    bool move_outside_solid(Instance* inst, double dir, double max);
    // Reflects the motion off the obstacles beside, above or below (solid
    // ones, or every instance).
    void bounce(Instance* inst, bool solid_only);
    // Puts an instance lying wholly outside the room on an axis back in at
    // the opposite edge, keeping its motion.
    void wrap(Instance* inst, bool horizontal, bool vertical);

    // --- engine values -----------------------------------------------------
    double health() const { return health_; }
    double lives() const { return lives_; }
    double score() const { return score_; }
    void set_health(double v);
    void set_lives(double v);
    void set_score(double v) { score_ = v; }
    // A loaded game's values: set without the no-more-health or lives events.
    void restore_values(double health, double lives, double score) {
        health_ = health;
        lives_ = lives;
        score_ = score;
    }

    // --- rooms -------------------------------------------------------------
    void request_room(const std::string& name);
    void request_restart();
    void request_next_room();
    void request_game_end();
    std::string next_room_name() const { return rooms_.next_after(room_.name); }

    std::array<View, kViews>& views() { return views_; }
    const std::array<View, kViews>& views() const { return views_; }
    std::array<Layer, kLayers>& layers() { return layers_; }
    const std::array<Layer, kLayers>& layers() const { return layers_; }
    void update_views();

    // --- services ----------------------------------------------------------
    Random& rng() { return rng_; }
    const Random& rng() const { return rng_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Sounds& sounds() { return sounds_; }
    const Sounds& sounds() const { return sounds_; }
    DrawState& draw_state() { return draw_state_; }
    const DrawState& draw_state() const { return draw_state_; }
    DrawList& draw_list() { return draw_list_; }
    const DrawList& draw_list() const { return draw_list_; }
    // Effects showing at once: one more made at the cap is not shown (it
    // still draws its seed), so that a save never holds more than its loader takes.
    static constexpr std::size_t kMaxEffects = 100'000;
    std::vector<Effect>& effects() { return effects_; }
    const std::vector<Effect>& effects() const { return effects_; }
    void add_effect(Effect e);
    void set_dialogs(Dialogs* d) { dialogs_ = d; }
    Dialogs* dialogs() const { return dialogs_; }
    // A direct reading of a key at the moment of the call.
    void set_direct_keys(std::function<bool(int)> f) { direct_keys_ = std::move(f); }
    bool key_down_direct(int k) const {
        return direct_keys_ ? direct_keys_(k) : input_.key_down(k);
    }

    // Drawing the default picture of an instance: its sprite.
    void draw_self(const Instance* inst);
    void record(DrawCommand c) { draw_list_.commands.push_back(std::move(c)); }

    // --- save and load -----------------------------------------------------
    // A load replaces the whole state at the end of the frame.
    void request_load(std::function<void(World&)> apply);
    // A save requested by a handler is made at the end of the frame, after
    // the frame's room change or load, so that it holds the state the next
    // frame starts from. Every request of the frame is made, in order.
    void request_save(std::function<void(World&)> save);
    std::int64_t next_id() const { return next_id_; }
    // Used by the loader: replaces the running state without any handler.
    void replace_state(const RoomDef& room, std::vector<std::unique_ptr<Instance>> instances,
                       std::int64_t next_id);

   private:
    friend class Scope;
    enum class Phase {
        None,
        Early,
        Timelines,
        Timers,
        Input,
        Main,
        Motion,
        RoomEvents,
        Collisions,
        Late,
        Animation,
        Draw,
        End
    };

    template <class Fn>
    void each_in_snapshot(Fn fn);
    // Runs the slot's handler of every live instance whose type has one.
    void run_all(Slot slot);
    void run(Instance* inst, Slot slot);
    void run_handler(Instance* inst, const Handler& h);
    const Handler* handler(const Instance* inst, Slot slot) const;

    void phase_timelines();
    void phase_timers();
    void phase_input();
    void phase_motion();
    void phase_room_events();
    void phase_collisions();
    void phase_animation();
    void phase_draw();
    void phase_end();

    void motion_step(Instance* inst);
    void path_step(Instance* inst);
    void collide(Instance* a, const Resolved::Collision& kind, InstanceId limit,
                 std::vector<Instance*>& near);

    // The geometry index: instances whose mask may have changed wait on
    // dirty_ until the next query brings the grid and their masks up to date.
    void touch(Instance* inst) const;
    void refresh(Instance* inst) const;
    void flush() const;
    // The grid holds only the instances of the types some query of it has
    // asked for since the room began, so a crowd that nothing looks for
    // (blood drops, sparks) costs it no upkeep. A query first brings the
    // types it asks for in; a query of every type brings them all.
    bool indexed(TypeId type) const {
        return all_indexed_ || (type >= 0 && static_cast<size_t>(type) < indexed_.size() &&
                                indexed_[static_cast<size_t>(type)] != 0);
    }
    void index_types(const std::vector<TypeId>& types) const;
    void index_all() const;
    // Places the live instances of the types just brought in (marked 2).
    void place_newly_indexed() const;
    template <class Fn>
    bool any_near(const Shape& area, Fn fn, bool solid_only = false) const;
    // The same among the instances of `type` (and its descendants) only.
    template <class Fn>
    bool any_near_of(const Shape& area, TypeId type, Fn fn) const;
    // Appends the instances of `type` (and its descendants) whose boxes may
    // overlap `area`, each once.
    void collect_of(const Shape& area, TypeId type, std::vector<Instance*>& out) const;
    // The per-type index: for each type, its own live instances in creation
    // order; entries of instances that left (holes) are dropped lazily.
    struct TypeList {
        std::vector<Instance*> items;
        size_t holes = 0;
        int count = 0;
    };
    void count_in(Instance* inst);
    void count_out(Instance* inst);
    void unlist(Instance* inst);
    void drop_holes(TypeList& list, TypeId type) const;
    void reset_indexes();
    void set_active(Instance* inst, bool active);
    void unplace(Instance* inst) const;
    // In or out of grid_ (bit 1) or solid_grid_ (bit 2) at its cached mask,
    // keeping `Instance::gridded` in step.
    void grid_in(SpatialGrid& grid, std::uint8_t bit, Instance* inst) const;
    void grid_out(SpatialGrid& grid, std::uint8_t bit, Instance* inst) const;
    double max_travel(double max) const;
    void enter_room(const RoomDef& room);
    // One built-in field of a placed instance, as the room file gave it.
    void set_placed_field(Instance* inst, const std::string& field, double value);
    void leave_room();
    void compact();
    void locate_mouse();
    bool mouse_over(const Instance* inst) const;
    void apply_type_defaults(Instance* inst, const TypeDef* def, bool initial);
    void raise_all(Slot slot);

    Types types_;
    Catalog catalog_;
    Rooms rooms_;
    Globals globals_;
    void* game_state_ = nullptr;

    std::vector<std::unique_ptr<Instance>> instances_;
    // What each phase needs to know to pass an instance by, beside
    // instances_ and in its order (`Instance::order`), so that a phase with
    // nothing to do for most of a crowd reads no instance of it.
    struct Hot {
        Instance* inst;
        TypeId type;
        std::uint16_t timers;  // the timers that may be running, one bit each
        bool live;             // alive and active
        bool timeline;         // has had a timeline set
    };
    std::vector<Hot> hot_;
    static Hot hot_entry(Instance* inst);
    Hot* hot_of(const Instance* inst) {
        const size_t k = inst->order;
        return k < hot_.size() && hot_[k].inst == inst ? &hot_[k] : nullptr;
    }
    void add_instance(std::unique_ptr<Instance> owned);
    // The drawing phase's order, kept to spare an allocation a frame.
    struct Keyed {
        double depth;
        Instance* inst;
    };
    std::vector<Keyed> draw_order_;
    void renumber();
    std::unordered_map<InstanceId, Instance*> by_id_;
    mutable SpatialGrid grid_{&Instance::grid};
    mutable SpatialGrid solid_grid_{&Instance::solid_grid};  // place_free asks only this
    mutable std::vector<Instance*> dirty_;
    mutable std::vector<std::uint8_t> indexed_;  // per type: 0 out, 1 in, 2 just brought in
    mutable bool all_indexed_ = false;
    mutable std::vector<Instance*> scratch_;  // candidates of one query at a time
    mutable std::vector<TypeList> by_type_;
    InstanceId next_id_ = 100000;
    bool has_dead_ = false;

    RoomDef room_;
    std::array<View, kViews> views_{};
    std::array<Layer, kLayers> layers_{};

    struct Pending {
        enum Kind { None, Room, Restart, End, Load } kind = None;
        std::string room;
        std::function<void(World&)> load;
    } pending_;
    std::vector<std::function<void(World&)>> saves_;

    std::int64_t frame_ = 0;
    Phase phase_ = Phase::None;
    bool ended_ = false;
    double health_ = 100, lives_ = 0, score_ = 0;

    Random rng_;
    Input input_;
    Sounds sounds_;
    DrawState draw_state_;
    DrawList draw_list_;
    std::vector<Effect> effects_;
    Dialogs* dialogs_ = nullptr;
    std::function<bool(int)> direct_keys_;
    double mouse_x_ = 0, mouse_y_ = 0;  // the pointer in room coordinates
    bool mouse_in_room_ = false;

   public:
    double mouse_x() const { return mouse_x_; }
    double mouse_y() const { return mouse_y_; }
};

template <class Fn>
inline void World::each_in_snapshot(Fn fn) {
    const size_t n = hot_.size();
    for (size_t i = 0; i < n; ++i)
        if (hot_[i].live) fn(hot_[i].inst);
}

}  // namespace eng
