/*
 * Keeps the registry of object types and works out what each one does once inheritance is applied.
 * A TypeBuilder from define writes defaults and handlers into the type's TypeDef, and changes that
 * affect inheritance clear a shared flag. The next call to resolved then runs resolve, which
 * rebuilds the tables for all types at once. Those tables point at handlers inside the
 * definitions, so a reference to one must not be kept across a change and a later rebuild.
 */
#include "engine/types.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace eng {

namespace {

int direction_rank(int keypad) {
    // Component directions first, then the diagonals.
    switch (keypad) {
        case 100:
            return 0;  // left
        case 102:
            return 1;  // right
        case 104:
            return 2;  // up
        case 98:
            return 3;  // down
        case 97:
            return 4;  // down-left
        case 99:
            return 5;  // down-right
        case 103:
            return 6;  // up-left
        case 105:
            return 7;  // up-right
        default:
            // Any other code sorts after the eight directions.
            return 8;
    }
}

// Order of the input phase: keys held, pressed, released, any key, mouse,
// joystick 1 (directions, buttons), joystick 2.
std::tuple<int, int> input_rank(const EventKind& k) {
    // The first number is the group, the second the place within it. Joystick groups start above
    // 100, beyond every Ev value, so they follow keys and mouse.
    switch (k.ev) {
        case Ev::JoyDirection:
            // Key 1102 is joystick 1, code 102, and gives {110, 1}; button 3 of the same joystick
            // has key 1003 and gives {111, 3}. Joystick 2 starts at 120, so all of joystick 1
            // comes before it.
            return {100 + (k.key / 1000) * 10, direction_rank(k.key % 1000)};
        case Ev::JoyButton:
            return {101 + (k.key / 1000) * 10, k.key % 1000};
        default:
            // Uses the enum's own numbering, so reordering the keyboard and mouse entries of Ev
            // changes the order in which inputs are handled.
            return {static_cast<int>(k.ev), k.key};
    }
}

bool is_input(Ev ev) {
    switch (ev) {
        case Ev::KeyHeld:
        case Ev::KeyPressed:
        case Ev::KeyReleased:
        case Ev::AnyKey:
        case Ev::MouseEnter:
        case Ev::MouseLeave:
        case Ev::MouseLeftHeld:
        case Ev::MouseRightHeld:
        case Ev::MouseLeftPressed:
        case Ev::JoyDirection:
        case Ev::JoyButton:
            return true;
        default:
            return false;
    }
}

// Gives the index into Resolved::slots, or -1 for a kind without a slot. resolve leaves a handler
// with -1 out of the table.
int slot_of(const EventKind& k) {
    switch (k.ev) {
        case Ev::Create:
            return static_cast<int>(Slot::Create);
        case Ev::Destroy:
            return static_cast<int>(Slot::Destroy);
        case Ev::EarlyUpdate:
            return static_cast<int>(Slot::EarlyUpdate);
        case Ev::MainUpdate:
            return static_cast<int>(Slot::MainUpdate);
        case Ev::LateUpdate:
            return static_cast<int>(Slot::LateUpdate);
        case Ev::Timer:
            // The range check keeps the index inside the timer block: Timer0 is 5, so timer 3 gets
            // slot 8, while a key equal to kTimers would land on RoomStart.
            return k.key >= 0 && k.key < kTimers ? static_cast<int>(Slot::Timer0) + k.key : -1;
        case Ev::RoomStart:
            return static_cast<int>(Slot::RoomStart);
        case Ev::RoomEnd:
            return static_cast<int>(Slot::RoomEnd);
        case Ev::LeaveRoom:
            return static_cast<int>(Slot::LeaveRoom);
        case Ev::Boundary:
            return static_cast<int>(Slot::Boundary);
        case Ev::LeaveView:
            // Same guard as for timers; a key equal to kViews would land on AnimationEnd.
            return k.key >= 0 && k.key < kViews ? static_cast<int>(Slot::LeaveView0) + k.key : -1;
        case Ev::AnimationEnd:
            return static_cast<int>(Slot::AnimationEnd);
        case Ev::PathEnd:
            return static_cast<int>(Slot::PathEnd);
        case Ev::NoHealth:
            return static_cast<int>(Slot::NoHealth);
        case Ev::NoLives:
            return static_cast<int>(Slot::NoLives);
        case Ev::Draw:
            return static_cast<int>(Slot::Draw);
        default:
            return -1;
    }
}

EventKind kind_of(std::uint64_t code) {
    // Undoes EventKind::code: the event sits from bit 40 up, the key in the low 32 bits. Going
    // through uint32_t brings a negative key back unchanged, so 0xffffffff becomes -1 again.
    return EventKind{static_cast<Ev>(code >> 40),
                     static_cast<int>(static_cast<std::uint32_t>(code & 0xffffffffULL))};
}

}  // namespace

bool input_precedes(const EventKind& a, const EventKind& b) {
    return input_rank(a) < input_rank(b);
}

// Looks the type up on every call instead of keeping a pointer, because declaring another type can
// resize defs_ and move its elements.
TypeDef& TypeBuilder::def() {
    TypeDef* d = types_.get_mut(id_);
    if (!d) throw std::logic_error("a type builder outlived its type");
    return *d;
}

TypeBuilder& TypeBuilder::parent(TypeId p) {
    def().parent = p;
    // Ancestor chains depend on this. The parent may be declared later, since chains are followed
    // only in resolve.
    types_.invalidate();
    return *this;
}
TypeBuilder& TypeBuilder::sprite(int s) {
    // No invalidate here, nor for mask, visible and depth: resolve does not read them.
    def().sprite = s;
    return *this;
}
TypeBuilder& TypeBuilder::mask(int s) {
    def().mask = s;
    return *this;
}
TypeBuilder& TypeBuilder::solid(bool s) {
    def().solid = s;
    // Other types' collision entries hold a copy of this flag and are sorted by it, so they must
    // be rebuilt.
    types_.invalidate();
    return *this;
}
TypeBuilder& TypeBuilder::visible(bool v) {
    def().visible = v;
    return *this;
}
TypeBuilder& TypeBuilder::depth(double d) {
    def().depth = d;
    return *this;
}
TypeDef::Own& TypeBuilder::own(EventKind kind) {
    auto& own = def().own[kind.code()];
    // A new entry has definition 0 and real definitions count from 1, so 0 means unclaimed.
    // Setting a kind twice through one define call is silent; a second define call is recorded
    // with both places. Either way the later one takes over.
    if (own.definition != 0 && own.definition != definition_)
        types_.redefinitions_.push_back({id_, kind, types_.definition_site(own.definition),
                                         types_.definition_site(definition_)});
    own.definition = definition_;
    return own;
}
TypeBuilder& TypeBuilder::on(EventKind kind, Handler h) {
    auto& own = this->own(kind);
    own.handler = std::move(h);
    // An empty handler becomes one that does nothing, so it can be called without std::function
    // throwing and still hides the parent's handler.
    if (!own.handler) own.handler = [](Self&) {};
    types_.invalidate();
    return *this;
}
TypeBuilder& TypeBuilder::on_collision(TypeId partner, CollisionHandler h) {
    auto& own = this->own({Ev::Collision, partner});
    own.collision = std::move(h);
    if (!own.collision) own.collision = [](Self&, Self&) {};
    // A plain collision set later cancels an earlier pass-through for the same partner.
    own.pass_through = false;
    types_.invalidate();
    return *this;
}
TypeBuilder& TypeBuilder::on_collision_pass_through(TypeId partner, CollisionHandler h) {
    on_collision(partner, std::move(h));
    // Must follow on_collision, which resets the flag and has already claimed the entry and
    // invalidated the tables.
    def().own[EventKind{Ev::Collision, partner}.code()].pass_through = true;
    return *this;
}

void Types::declare(TypeId id, std::string name) {
    if (id < 0) return;
    // Ids may have gaps: declaring 7 first makes eight entries, and the seven unused ones keep
    // kNoType, which has reports as absent.
    if (static_cast<size_t>(id) >= defs_.size()) defs_.resize(static_cast<size_t>(id) + 1);
    TypeDef& d = defs_[static_cast<size_t>(id)];
    if (d.id == kNoType) {
        // Inserted only the first time and in its sorted place, so order_ stays ascending without
        // duplicates; resolve relies on that.
        order_.insert(std::upper_bound(order_.begin(), order_.end(), id), id);
    } else {
        // Declaring a known id again only renames it: the old name stops being found, while
        // handlers and defaults stay.
        by_name_.erase(d.name);
    }
    d.id = id;
    d.name = name;
    by_name_[std::move(name)] = id;
    invalidate();
}

TypeBuilder Types::define(TypeId id, Here where) {
    if (!has(id)) declare(id, "TYPE" + std::to_string(id));
    defs_[static_cast<size_t>(id)].defined = true;
    invalidate();
    definition_sites_.push_back(where);
    // Entry 0 is a placeholder, so the first call makes the size 2 and gets number 1.
    return TypeBuilder(*this, id, static_cast<int>(definition_sites_.size()) - 1);
}

const TypeDef* Types::get(TypeId id) const {
    return has(id) ? &defs_[static_cast<size_t>(id)] : nullptr;
}
// Does not invalidate: a caller that changes the parent, the solid flag or the handlers through
// this pointer must do so itself.
TypeDef* Types::get_mut(TypeId id) {
    return has(id) ? &defs_[static_cast<size_t>(id)] : nullptr;
}
TypeId Types::find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? kNoType : it->second;
}
std::string Types::name(TypeId id) const {
    return has(id) ? get(id)->name : "";
}

void Types::resolve() const {
    // Indexed like defs_, so undeclared ids get an empty entry.
    resolved_.assign(defs_.size(), Resolved{});
    for (TypeId id : order_) {
        Resolved& r = resolved_[static_cast<size_t>(id)];
        // Ancestor chain, guarded against cycles.
        for (TypeId t = id; has(t) && r.ancestors.size() <= defs_.size();
             t = defs_[static_cast<size_t>(t)].parent) {
            // If A and B name each other as parent, A's chain is A, B and stops when A turns up
            // again.
            if (std::find(r.ancestors.begin(), r.ancestors.end(), t) != r.ancestors.end()) break;
            r.ancestors.push_back(t);
        }
        // Nearest definition of each kind wins, even an empty one.
        std::map<std::uint64_t, const TypeDef::Own*> chosen;
        // The chain starts with the type itself and emplace leaves an existing key alone, so the
        // first handler found for a kind stays.
        for (TypeId t : r.ancestors)
            for (const auto& [code, own] : defs_[static_cast<size_t>(t)].own)
                chosen.emplace(code, &own);
        for (const auto& [code, own] : chosen) {
            EventKind kind = kind_of(code);
            if (kind.ev == Ev::Collision) {
                // An undeclared partner counts as not solid. The flag is the partner's own, not
                // one taken from its parent.
                const TypeDef* partner = get(kind.key);
                r.collisions.push_back(
                    {kind.key, partner && partner->solid, own->pass_through, &own->collision});
            } else if (is_input(kind.ev)) {
                r.inputs.push_back({kind, &own->handler});
            } else if (int s = slot_of(kind); s >= 0) {
                // A slot that is never filled stays null, meaning neither the type nor an ancestor
                // handles that event.
                r.slots[s] = &own->handler;
            }
        }
        std::stable_sort(r.collisions.begin(), r.collisions.end(),
                         [](const auto& a, const auto& b) {
                             // With 5 and 9 solid and 3 not, the order is 5, 9, 3.
                             if (a.partner_solid != b.partner_solid) return a.partner_solid;
                             return a.partner < b.partner;
                         });
        std::stable_sort(r.inputs.begin(), r.inputs.end(), [](const auto& a, const auto& b) {
            return input_precedes(a.kind, b.kind);
        });
    }
    // Visited in ascending order, so each list comes out ascending.
    for (TypeId id : order_)
        for (TypeId a : resolved_[static_cast<size_t>(id)].ancestors)
            resolved_[static_cast<size_t>(a)].descendants.push_back(id);
    // Set last, so if an exception cuts the work short the next reader starts it again.
    resolved_ok_ = true;
}

const std::vector<TypeId>& Types::descendants(TypeId type) const {
    // A reference is returned, so an unknown type needs an empty list that outlives the call.
    static const std::vector<TypeId> none;
    return has(type) ? resolved(type).descendants : none;
}

}  // namespace eng
