// The object-type registry: types with their parent, defaults and handlers,
// and the inheritance rule by event kind.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core.h"

namespace eng {

class Self;

using Handler = std::function<void(Self&)>;
using CollisionHandler = std::function<void(Self& self, Self& other)>;

// Event kinds. A kind is an event with its key (timer number, partner type,
// key code, view number...).
enum class Ev : std::uint8_t {
    Create,
    Destroy,
    EarlyUpdate,
    MainUpdate,
    LateUpdate,
    Timer,        // key: 0..11
    Collision,    // key: partner type
    KeyHeld,      // key: key code
    KeyPressed,   // key: key code
    KeyReleased,  // key: key code
    AnyKey,
    MouseEnter,
    MouseLeave,
    MouseLeftHeld,
    MouseRightHeld,
    MouseLeftPressed,
    JoyDirection,  // key: joystick * 1000 + keypad code (97..105 but 101)
    JoyButton,     // key: joystick * 1000 + button 1..8
    RoomStart,
    RoomEnd,
    LeaveRoom,
    Boundary,
    LeaveView,  // key: view 0..7
    AnimationEnd,
    PathEnd,
    NoHealth,
    NoLives,
    Draw,
};

struct EventKind {
    Ev ev;
    int key = 0;
    std::uint64_t code() const {
        return (static_cast<std::uint64_t>(ev) << 40) |
               static_cast<std::uint64_t>(static_cast<std::uint32_t>(key));
    }
};

// Handler slots that the frame loop looks up directly.
enum class Slot : int {
    Create,
    Destroy,
    EarlyUpdate,
    MainUpdate,
    LateUpdate,
    Timer0,
    RoomStart = Timer0 + kTimers,
    RoomEnd,
    LeaveRoom,
    Boundary,
    LeaveView0,
    AnimationEnd = LeaveView0 + kViews,
    PathEnd,
    NoHealth,
    NoLives,
    Draw,
    Count
};

struct TypeDef {
    TypeId id = kNoType;
    std::string name;
    TypeId parent = kNoType;
    int sprite = kNoSprite;
    int mask = kNoSprite;
    bool solid = false;
    bool visible = true;
    double depth = 0;
    bool defined = false;  // has been given behaviour or defaults

    struct Own {
        Handler handler;
        CollisionHandler collision;
        bool pass_through = false;
        int definition = 0;  // the `Types::define` call that set it
    };
    std::map<std::uint64_t, Own> own;
};

// Whether input kind `a` comes before `b` in the input phase.
bool input_precedes(const EventKind& a, const EventKind& b);

// What a type does after inheritance: the frame loop reads only this.
struct Resolved {
    const Handler* slots[static_cast<int>(Slot::Count)] = {};
    struct Collision {
        TypeId partner;
        bool partner_solid;
        bool pass_through;
        const CollisionHandler* handler;
    };
    std::vector<Collision> collisions;  // solid partners first, then by number
    struct Input {
        EventKind kind;
        const Handler* handler;
    };
    std::vector<Input> inputs;        // in the order of the input phase
    std::vector<TypeId> ancestors;    // self first, then parent, ...
    std::vector<TypeId> descendants;  // self and every type below it, ascending
};

class Types;

// Where a definition was made: the file and line of the call. Our own, on
// the compilers' builtins, since not every compiler we build with has
// std::source_location.
class Here {
   public:
    static constexpr Here current(const char* file = __builtin_FILE(),
                                  unsigned line = __builtin_LINE()) {
        return Here(file, line);
    }
    constexpr Here() = default;
    constexpr const char* file_name() const { return file_; }
    constexpr unsigned line() const { return line_; }

   private:
    constexpr Here(const char* file, unsigned line) : file_(file), line_(line) {}
    const char* file_ = "";
    unsigned line_ = 0;
};

// Fluent definition of one type. Each `Types::define` call is one
// definition; copies of its builder (a helper that returns the builder it
// made) belong to the same one, so overriding through them is allowed.
class TypeBuilder {
   public:
    TypeBuilder(Types& types, TypeId id, int definition)
        : types_(types), id_(id), definition_(definition) {}

    TypeBuilder& parent(TypeId p);
    TypeBuilder& sprite(int s);
    TypeBuilder& mask(int s);
    TypeBuilder& solid(bool s = true);
    TypeBuilder& visible(bool v = true);
    TypeBuilder& depth(double d);

    TypeBuilder& on(EventKind kind, Handler h);
    TypeBuilder& on_create(Handler h) { return on({Ev::Create}, std::move(h)); }
    TypeBuilder& on_destroy(Handler h) { return on({Ev::Destroy}, std::move(h)); }
    TypeBuilder& on_early(Handler h) { return on({Ev::EarlyUpdate}, std::move(h)); }
    TypeBuilder& on_main(Handler h) { return on({Ev::MainUpdate}, std::move(h)); }
    TypeBuilder& on_late(Handler h) { return on({Ev::LateUpdate}, std::move(h)); }
    TypeBuilder& on_timer(int k, Handler h) { return on({Ev::Timer, k}, std::move(h)); }
    TypeBuilder& on_room_start(Handler h) { return on({Ev::RoomStart}, std::move(h)); }
    TypeBuilder& on_room_end(Handler h) { return on({Ev::RoomEnd}, std::move(h)); }
    TypeBuilder& on_leave_room(Handler h) { return on({Ev::LeaveRoom}, std::move(h)); }
    TypeBuilder& on_boundary(Handler h) { return on({Ev::Boundary}, std::move(h)); }
    TypeBuilder& on_leave_view(int v, Handler h) { return on({Ev::LeaveView, v}, std::move(h)); }
    TypeBuilder& on_animation_end(Handler h) { return on({Ev::AnimationEnd}, std::move(h)); }
    TypeBuilder& on_path_end(Handler h) { return on({Ev::PathEnd}, std::move(h)); }
    TypeBuilder& on_no_health(Handler h) { return on({Ev::NoHealth}, std::move(h)); }
    TypeBuilder& on_no_lives(Handler h) { return on({Ev::NoLives}, std::move(h)); }
    TypeBuilder& on_draw(Handler h) { return on({Ev::Draw}, std::move(h)); }
    TypeBuilder& on_key(int key, Handler h) { return on({Ev::KeyHeld, key}, std::move(h)); }
    TypeBuilder& on_key_pressed(int key, Handler h) {
        return on({Ev::KeyPressed, key}, std::move(h));
    }
    TypeBuilder& on_key_released(int key, Handler h) {
        return on({Ev::KeyReleased, key}, std::move(h));
    }
    TypeBuilder& on_any_key(Handler h) { return on({Ev::AnyKey}, std::move(h)); }
    TypeBuilder& on_joy_direction(int joystick, int keypad_code, Handler h) {
        return on({Ev::JoyDirection, joystick * 1000 + keypad_code}, std::move(h));
    }
    TypeBuilder& on_joy_button(int joystick, int button, Handler h) {
        return on({Ev::JoyButton, joystick * 1000 + button}, std::move(h));
    }
    TypeBuilder& on_collision(TypeId partner, CollisionHandler h);
    // A collision with a solid partner that does not put this instance back.
    TypeBuilder& on_collision_pass_through(TypeId partner, CollisionHandler h);

    TypeId id() const { return id_; }

   private:
    TypeDef& def();
    // The type's own slot for `kind`, claimed for this definition.
    TypeDef::Own& own(EventKind kind);
    Types& types_;
    TypeId id_;
    int definition_;
};

class Types {
   public:
    // Names every type the game has; numbers are the game's own.
    void declare(TypeId id, std::string name);
    // Starts a new definition of `id` (a type may be defined in several
    // places, each giving it other event kinds).
    TypeBuilder define(TypeId id, Here where = Here::current());

    // An event kind of one type set by two separate definitions: the later
    // one replaced the earlier. A type is meant to get each kind in one place.
    struct Redefinition {
        TypeId type;
        EventKind kind;
        Here first, second;  // the `define` calls of the two definitions
    };
    const std::vector<Redefinition>& redefinitions() const { return redefinitions_; }
    // Where definition `n` began.
    Here definition_site(int n) const { return definition_sites_[static_cast<size_t>(n)]; }

    bool has(TypeId id) const {
        return id >= 0 && static_cast<size_t>(id) < defs_.size() &&
               defs_[static_cast<size_t>(id)].id != kNoType;
    }
    const TypeDef* get(TypeId id) const;
    TypeDef* get_mut(TypeId id);
    TypeId find(const std::string& name) const;
    std::string name(TypeId id) const;

    // Whether `type` is `ancestor` or one of its descendants. Inline: the
    // queries ask it of every candidate.
    bool is_a(TypeId type, TypeId ancestor) const {
        if (!has(type) || !has(ancestor)) return false;
        if (type == ancestor) return true;
        for (TypeId a : resolved(type).ancestors)
            if (a == ancestor) return true;
        return false;
    }
    const Resolved& resolved(TypeId id) const {
        if (!resolved_ok_) resolve();
        return resolved_[static_cast<size_t>(id)];
    }
    // `type` and every type below it, ascending; empty for an unknown type.
    const std::vector<TypeId>& descendants(TypeId type) const;
    const std::vector<TypeId>& all() const { return order_; }

    void invalidate() { resolved_ok_ = false; }

   private:
    void resolve() const;

    friend class TypeBuilder;

    std::vector<TypeDef> defs_;                   // indexed by id
    std::vector<Here> definition_sites_{Here{}};  // by definition number, from 1
    std::vector<Redefinition> redefinitions_;
    std::vector<TypeId> order_;  // declared ids, ascending
    std::unordered_map<std::string, TypeId> by_name_;
    mutable std::vector<Resolved> resolved_;
    mutable bool resolved_ok_ = false;
};

}  // namespace eng
