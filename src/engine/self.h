// What game code holds: Scope (the running game, as room code sees it) and
// Self (an instance, as its handlers see it). Fields read and write through
// small proxies so that motion stays in step.
#pragma once

#include <optional>
#include <string>

#include "engine/world.h"

struct GameState;  // the game's own state, defined by the game

namespace eng {

class Self;

// A built-in numeric field of one instance.
class Num {
   public:
    Num(World* w, Instance* i, Field f) : w_(w), i_(i), f_(f) {}
    Num(const Num&) = default;
    operator double() const { return w_->get(i_, f_); }
    Num& operator=(double v) {
        w_->set(i_, f_, v);
        return *this;
    }
    Num& operator=(const Num& o) { return *this = static_cast<double>(o); }
    Num& operator+=(double v) { return *this = static_cast<double>(*this) + v; }
    Num& operator-=(double v) { return *this = static_cast<double>(*this) - v; }
    Num& operator*=(double v) { return *this = static_cast<double>(*this) * v; }
    Num& operator/=(double v) { return *this = static_cast<double>(*this) / v; }
    double get() const { return static_cast<double>(*this); }

   private:
    World* w_;
    Instance* i_;
    Field f_;
};

// A named value of one instance; never written reads 0.
class ValueRef {
   public:
    ValueRef(Instance* i, int key) : i_(i), key_(key) {}
    ValueRef(const ValueRef&) = default;
    operator double() const { return i_->values.get(key_); }
    ValueRef& operator=(double v) {
        i_->values.ref(key_) = v;
        return *this;
    }
    ValueRef& operator=(const ValueRef& o) { return *this = static_cast<double>(o); }
    ValueRef& operator+=(double v) { return *this = static_cast<double>(*this) + v; }
    ValueRef& operator-=(double v) { return *this = static_cast<double>(*this) - v; }
    ValueRef& operator*=(double v) { return *this = static_cast<double>(*this) * v; }
    double get() const { return static_cast<double>(*this); }

   private:
    Instance* i_;
    int key_;
};

// The running game as every handler and room code sees it.
class Scope {
   public:
    explicit Scope(World& w) : w_(&w) {}

    World& world() const { return *w_; }
    template <class G = ::GameState>
    G& game() const {
        return *static_cast<G*>(w_->game_state());
    }

    // Creating and finding instances.
    Self create_at(TypeId type, double x, double y) const;
    std::optional<Self> first(TypeId type) const;
    std::optional<Self> find(InstanceId id) const;
    std::optional<Self> find(double id) const;
    bool exists(TypeId type) const { return w_->any_of(type); }
    int number(TypeId type) const { return w_->count_of(type); }
    // Acts on every active instance of `type` (its descendants included).
    template <class Fn>
    void with_all(TypeId type, Fn fn) const;
    // Runs fn on the first instance of `type`; nothing when none exists.
    template <class Fn>
    void with_first(TypeId type, Fn fn) const;
    void deactivate_type(TypeId type) const { w_->deactivate_type(type); }
    void activate_all() const { w_->activate_all(); }

    // Queries about points and rectangles.
    std::optional<Self> instance_position(double px, double py, TypeId type) const;
    std::optional<Self> collision_rectangle(double x1, double y1, double x2, double y2,
                                            TypeId type) const;
    std::optional<Self> nearest(double x, double y, TypeId type) const;

    // Engine values.
    double health() const { return w_->health(); }
    void set_health(double v) const { w_->set_health(v); }
    void add_health(double v) const { w_->set_health(w_->health() + v); }
    double lives() const { return w_->lives(); }
    void set_lives(double v) const { w_->set_lives(v); }
    void add_lives(double v) const { w_->set_lives(w_->lives() + v); }
    double score() const { return w_->score(); }
    void add_score(double v) const { w_->set_score(w_->score() + v); }

    // Rooms and the game.
    void room_goto(const std::string& name) const { w_->request_room(name); }
    void room_restart() const { w_->request_restart(); }
    void room_next() const { w_->request_next_room(); }
    void game_end() const { w_->request_game_end(); }
    const std::string& room() const { return w_->room_name(); }
    double room_width() const { return w_->room().width; }
    double room_height() const { return w_->room().height; }
    View& view(int n) const { return w_->views()[static_cast<size_t>(n & 7)]; }
    Layer& layer(int n) const { return w_->layers()[static_cast<size_t>(n & 7)]; }
    bool view_visible(int n) const { return view(n).visible; }
    void view_show(int n, bool visible) const {
        View& v = view(n);
        if (v.defined) v.visible = visible;
    }
    void layer_show(int n, bool visible) const {
        Layer& l = layer(n);
        if (l.defined) l.visible = visible;
    }

    // Random draws.
    double irandom(double n) const { return w_->rng().irandom(n); }
    double irandom_range(double a, double b) const { return w_->rng().irandom_range(a, b); }
    double random(double n) const { return w_->rng().random(n); }
    bool dice(double n) const { return w_->rng().dice(n); }
    template <class... D>
    double choose(D... options) const {
        return w_->rng().choose({static_cast<double>(options)...});
    }

    // Input of the frame.
    const Input& input() const { return w_->input(); }
    bool key_down(int k) const { return w_->input().key_down(k); }
    bool key_pressed(int k) const { return w_->input().key_pressed(k); }
    bool key_released(int k) const { return w_->input().key_released(k); }
    bool key_down_direct(int k) const { return w_->key_down_direct(k); }
    int stick_code(int j) const { return w_->input().stick_code(j); }
    bool joy_button_down(int j, int b) const { return w_->input().joy_button_down(j, b); }
    double mouse_x() const { return w_->mouse_x(); }
    double mouse_y() const { return w_->mouse_y(); }

    // Sound.
    void sound_play(SoundId s) const { w_->sounds().play(s, w_->frame()); }
    void sound_loop(SoundId s) const { w_->sounds().play(s, w_->frame(), true); }
    void sound_stop(SoundId s) const { w_->sounds().stop(s); }
    void sound_stop_all() const { w_->sounds().stop_all(); }
    bool sound_isplaying(SoundId s) const { return w_->sounds().is_playing(s, w_->frame()); }
    // Replaces a sound for the rest of the run by a file of the music folder.
    bool sound_replace(SoundId s, const std::string& music_file) const {
        return w_->sounds().replace(s, music_file);
    }

    // Dialogs: modal, the handler waits for the answer (no or cancel when the
    // game has no dialogs). Afterwards the frame's input is the devices as
    // the dialog closed, with nothing counting as newly pressed.
    bool ask_yes_no(const std::string& question) const;
    void show_message(const std::string& text) const;
    std::optional<std::string> prompt_text(const std::string& question,
                                           const std::string& preset) const;
    // A save of the saves folder, picked from its .sav files.
    std::optional<std::string> choose_save(const std::string& title) const;

    // Saving and loading the whole game (engine/save.h): a name typed by the
    // player, a file name from choose_save. A refusal is shown as a notice
    // and gives false. Both take effect at the end of the frame, when the
    // save holds the state the next frame starts from: a save made in a
    // handler gives true once its name is sound, and a refused write is told
    // then.
    bool save_game(const std::string& typed_name) const;
    bool load_game(const std::string& file_name) const;

    // Drawing: the state persists across handlers, frames and rooms.
    void set_colour(int c) const { w_->draw_state().colour = c; }
    void set_font(FontId f) const { w_->draw_state().font = f; }
    void set_halign(HAlign a) const { w_->draw_state().halign = a; }
    void set_alpha(double a) const { w_->draw_state().alpha = a; }
    void draw_sprite(SpriteId s, double frame, double x, double y, double xscale = 1,
                     double yscale = 1, double angle = 0, int tint = 16777215,
                     double alpha = 1) const;
    void draw_background(BackgroundId b, double x, double y, bool tiled) const;
    void draw_rect(double x1, double y1, double x2, double y2, bool outline = false) const;
    void draw_line(double x1, double y1, double x2, double y2) const;
    void draw_gradient(double x1, double y1, double x2, double y2, int top, int bottom) const;
    void draw_text(double x, double y, const std::string& text) const;
    void draw_healthbar(double x1, double y1, double x2, double y2, double value, int back,
                        int bar) const;
    void effect(EffectKind kind, double x, double y, EffectSize size, int colour,
                bool above = true) const;

   protected:
    World* w_;
};

// One instance, as its handlers see it.
class Self : public Scope {
   public:
    Self(World& w, Instance& i);
    Self(const Self& o) : Self(*o.w_, *o.i_) {}
    Self& operator=(const Self&) = delete;

    Instance& inst() const { return *i_; }
    // The id stays readable after the instance is gone and reclaimed, so a
    // caller may keep it to look the instance up again later.
    InstanceId id() const { return id_; }
    TypeId type() const { return i_->type; }
    bool is(TypeId t) const { return w_->is_a(i_, t); }
    bool alive() const { return i_->alive && i_->active; }
    bool operator==(const Self& o) const { return i_ == o.i_; }

    mutable Num x, y, xprevious, yprevious, hspeed, vspeed, speed, direction, gravity,
        gravity_direction, friction, image_index, image_speed, image_xscale, image_yscale,
        image_angle, image_blend, image_alpha, depth;

    ValueRef operator[](const ValueKey& k) const { return ValueRef(i_, k.index()); }

    bool visible() const { return i_->visible; }
    void set_visible(bool v) const { i_->visible = v; }
    bool solid() const { return i_->solid; }
    void set_solid(bool v) const { w_->set_solid(i_, v); }
    SpriteId sprite() const { return i_->sprite; }
    const Self& set_sprite(SpriteId s) const {
        w_->set_sprite(i_, s);
        return *this;
    }
    void set_mask(SpriteId s) const { w_->set_mask(i_, s); }

    // Motion.
    const Self& set_motion(double dir, double spd) const {
        w_->set_motion(i_, dir, spd);
        return *this;
    }
    const Self& add_motion(double dir, double spd) const {
        w_->add_motion(i_, dir, spd);
        return *this;
    }
    const Self& set_hv(double h, double v) const {
        i_->motion.set_hv(h, v);
        return *this;
    }
    const Self& set_gravity(double g, double dir) const {
        w_->set(i_, Field::gravity, g);
        w_->set(i_, Field::gravity_direction, dir);
        return *this;
    }
    void reverse_h() const { hspeed = -hspeed.get(); }
    void reverse_v() const { vspeed = -vspeed.get(); }
    void move_towards_point(double px, double py, double spd) const {
        set_motion(point_direction(i_->x, i_->y, px, py), spd);
    }
    void path_start(PathId p, double spd, PathEnd end, bool relative) const {
        w_->path_start(i_, p, spd, end, relative);
    }
    void path_end() const { w_->path_end(i_); }

    // Timers and timeline.
    void set_timer(int k, double n) const { w_->set_timer(i_, k, n); }
    double timer(int k) const {
        return k >= 0 && k < kTimers ? i_->timers[static_cast<size_t>(k)] : -1;
    }
    void set_timeline(TimelineId tl, double position = 0, bool running = true,
                      bool loop = false) const {
        w_->set_timeline(i_, tl, position, running, loop);
    }
    void set_timeline_position(double p) const { w_->set_timeline_position(i_, p); }
    double timeline_position() const { return i_->timeline.position; }
    TimelineId timeline() const { return i_->timeline.index; }
    void set_timeline_running(bool r) const { i_->timeline.running = r; }
    void set_timeline_speed(double s) const { i_->timeline.speed = s; }
    void set_timeline_loop(bool l) const { i_->timeline.loop = l; }

    // Creation relative to this instance, destruction and change of type.
    Self create(TypeId type, double dx, double dy) const {
        return create_at(type, i_->x + dx, i_->y + dy);
    }
    void destroy() const { w_->destroy(i_); }
    void change(TypeId type, bool events) const { w_->change_type(i_, type, events); }
    void deactivate() const { w_->deactivate(i_); }
    void deactivate_region(double left, double top, double width, double height) const {
        w_->deactivate_region(left, top, width, height, i_);
    }

    // Geometry. The mask's box spans [left, right) x [top, bottom); an
    // instance without a mask is its point (x, y).
    double bbox_left() const { return box(&Shape::left, i_->x); }
    double bbox_right() const { return box(&Shape::right, i_->x); }
    double bbox_top() const { return box(&Shape::top, i_->y); }
    double bbox_bottom() const { return box(&Shape::bottom, i_->y); }
    // The current sprite's image: size and origin, 0 with no sprite.
    double sprite_width() const { return sprite_field(&SpriteInfo::width); }
    double sprite_height() const { return sprite_field(&SpriteInfo::height); }
    double sprite_xorigin() const { return sprite_field(&SpriteInfo::xorigin); }
    double sprite_yorigin() const { return sprite_field(&SpriteInfo::yorigin); }
    // The middle of the first row below the sprite's image (not the mask):
    // a foot point on a floor's top row lies in the floor. (x, y) without a
    // sprite.
    double foot_x() const { return w_->foot_x(i_); }
    double foot_y() const { return w_->foot_y(i_); }

    // Whether the mask, moved to (px, py), would overlap no solid instance /
    // an instance of t (its descendants included), this one aside.
    bool place_free(double px, double py) const { return w_->place_free(i_, px, py); }
    bool place_meeting(double px, double py, TypeId t) const {
        return w_->place_meeting(i_, px, py, t);
    }
    // The first instance of t that the mask, moved to (px, py), would overlap.
    std::optional<Self> meeting(double px, double py, TypeId t) const {
        if (Instance* o = w_->meeting(i_, px, py, t)) return Self(*w_, *o);
        return std::nullopt;
    }
    // The first instance of t whose mask holds the point.
    std::optional<Self> at_point(double px, double py, TypeId t) const {
        return instance_position(px, py, t);
    }
    bool outside_room() const { return w_->outside_room(i_); }

    // Moves toward dir in steps of at most a pixel until the next step would
    // overlap a solid, by at most max pixels (max < 0: until contact, within
    // the room's width plus height); the last step is shortened so that the
    // mask ends touching the solid. Nothing moves while the mask already
    // overlaps a solid. True when it moved.
    bool move_contact_solid(double dir, double max) const {
        return w_->move_contact_solid(i_, dir, max);
    }
    // Moves toward dir until the mask overlaps no solid, by at most max
    // pixels (max < 0: within the room's width plus height), ending where it
    // just touches the solid it left.
    void move_outside_solid(double dir, double max) const { w_->move_outside_solid(i_, dir, max); }
    // Reflects the motion off the obstacles (solid instances, or all
    // instances): hspeed is negated when moving by hspeed alone would overlap
    // one, vspeed likewise, both at a corner.
    void bounce(bool solid_only) const { w_->bounce(i_, solid_only); }
    // The same for another instance (a collision handler's partner).
    void bounce_partner(const Self& other, bool solid_only) const {
        w_->bounce(&other.inst(), solid_only);
    }
    // Lying wholly outside the room on an enabled axis, the instance is put
    // back in at the opposite edge (x += or -= the room's width, likewise y),
    // keeping its motion.
    void wrap(bool horizontal, bool vertical) const { w_->wrap(i_, horizontal, vertical); }

    void draw_self() const { w_->draw_self(i_); }

   private:
    double box(double Shape::*edge, double none) const {
        const Shape* m = w_->current_mask(i_);
        return m ? m->*edge : none;
    }
    template <class F>
    double sprite_field(F SpriteInfo::*field) const {
        const SpriteInfo* s = w_->sprite_info(i_->sprite);
        return s ? static_cast<double>(s->*field) : 0.0;
    }

    Instance* i_;
    InstanceId id_;
};

template <class Fn>
void Scope::with_all(TypeId type, Fn fn) const {
    for (Instance* inst : w_->instances_of(type)) {
        if (!inst->alive || !inst->active) continue;
        Self s(*w_, *inst);
        fn(s);
    }
}

template <class Fn>
void Scope::with_first(TypeId type, Fn fn) const {
    if (Instance* inst = w_->first_of(type)) {
        Self s(*w_, *inst);
        fn(s);
    }
}

}  // namespace eng
