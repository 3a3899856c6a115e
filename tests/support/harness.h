// The simulation harness: a world with small test-only types and rooms built
// in code, inputs held per frame, frames stepped, instances inspected.
#pragma once

#include <string>
#include <vector>

#include "engine/self.h"
#include "engine/world.h"

namespace test {

class Harness {
   public:
    Harness() {
        // A 16 x 16 box with its origin at the top-left corner, and a 32 x 32 one.
        box16 = add_sprite("box16", 16, 16);
        box32 = add_sprite("box32", 32, 32);
    }

    eng::SpriteId add_sprite(const std::string& name, int w, int h, int frames = 1, double xo = 0,
                             double yo = 0) {
        return world.catalog().sprites.add(eng::SpriteInfo::whole(name, w, h, frames, xo, yo));
    }

    // A new test-only type, numbered in declaration order from 1.
    eng::TypeBuilder type(const std::string& name) {
        const eng::TypeId id = next_type_++;
        world.types().declare(id, name);
        return world.types().define(id);
    }

    eng::RoomDef& room(const std::string& name = "TESTROOM", double w = 640, double h = 480) {
        eng::RoomDef r;
        r.name = name;
        r.width = w;
        r.height = h;
        rooms_.push_back(r);
        return rooms_.back();
    }
    void place(eng::RoomDef& r, eng::TypeId t, double x, double y) {
        r.placed.push_back({t, x, y, {}});
    }

    // Registers the rooms built so far and enters the first (or the named one).
    void start(const std::string& name = "") {
        std::vector<std::string> order;
        for (auto& r : rooms_) {
            order.push_back(r.name);
            world.rooms().add(r);
        }
        world.rooms().set_order(order);
        world.start(name.empty() ? order.front() : name);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(devices);
    }

    eng::Instance* first(eng::TypeId t) { return world.first_of(t); }
    int count(eng::TypeId t) { return world.count_of(t); }
    eng::Instance* make(eng::TypeId t, double x = 0, double y = 0) { return world.create(t, x, y); }
    eng::Self self(eng::Instance* i) { return eng::Self(world, *i); }

    // What handlers report, in order.
    std::vector<std::string> log;
    void note(std::string s) { log.push_back(std::move(s)); }

    eng::World world;
    eng::DeviceState devices;
    eng::SpriteId box16 = -1, box32 = -1;

   private:
    eng::TypeId next_type_ = 1;
    std::vector<eng::RoomDef> rooms_;
};

}  // namespace test
