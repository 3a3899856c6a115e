/*
 * Turns game code's calls into instance handles and draw records. Lookups ask the world for an
 * instance pointer and wrap it in a Self, or give nullopt when there is none, so callers must test
 * the result first. Drawing calls paint nothing here: they fill a DrawCommand, taking colour,
 * alpha or font from the arguments or from the world's drawing state, and hand it to the world to
 * record. Effects are passed to the world in much the same way.
 */
#include "engine/self.h"

namespace eng {

// The proxies are declared ahead of i_ in the class, so they are initialised before it and must
// take the address from the parameter; using i_ here would read an unset pointer. Copying a Self
// runs this constructor again, which binds the copy's proxies to the same instance.
Self::Self(World& w, Instance& i)
    : Scope(w),
      x(&w, &i, Field::x),
      y(&w, &i, Field::y),
      xprevious(&w, &i, Field::xprevious),
      yprevious(&w, &i, Field::yprevious),
      hspeed(&w, &i, Field::hspeed),
      vspeed(&w, &i, Field::vspeed),
      speed(&w, &i, Field::speed),
      direction(&w, &i, Field::direction),
      gravity(&w, &i, Field::gravity),
      gravity_direction(&w, &i, Field::gravity_direction),
      friction(&w, &i, Field::friction),
      image_index(&w, &i, Field::image_index),
      image_speed(&w, &i, Field::image_speed),
      image_xscale(&w, &i, Field::image_xscale),
      image_yscale(&w, &i, Field::image_yscale),
      image_angle(&w, &i, Field::image_angle),
      image_blend(&w, &i, Field::image_blend),
      image_alpha(&w, &i, Field::image_alpha),
      depth(&w, &i, Field::depth),
      i_(&i),
      id_(i.id) {}

Self Scope::create_at(TypeId type, double px, double py) const {
    Instance* inst = w_->create(type, px, py);
    if (inst) return Self(*w_, *inst);
    // An unknown type makes nothing: hand back a detached stand-in so that
    // the caller's next steps act on nothing that counts.
    static thread_local Instance nothing;
    nothing = Instance{};
    nothing.alive = false;
    return Self(*w_, nothing);
}

std::optional<Self> Scope::first(TypeId type) const {
    if (Instance* i = w_->first_of(type)) return Self(*w_, *i);
    return std::nullopt;
}

std::optional<Self> Scope::find(InstanceId id) const {
    if (Instance* i = w_->find(id)) return Self(*w_, *i);
    return std::nullopt;
}

// An id kept in a named value reads back as a double; this overload turns it into an id again.
std::optional<Self> Scope::find(double id) const {
    return find(static_cast<InstanceId>(id));
}

std::optional<Self> Scope::instance_position(double px, double py, TypeId type) const {
    if (Instance* i = w_->instance_position(px, py, type)) return Self(*w_, *i);
    return std::nullopt;
}

std::optional<Self> Scope::collision_rectangle(double x1, double y1, double x2, double y2,
                                               TypeId type) const {
    if (Instance* i = w_->collision_rectangle(x1, y1, x2, y2, type, nullptr)) return Self(*w_, *i);
    return std::nullopt;
}

std::optional<Self> Scope::nearest(double px, double py, TypeId type) const {
    if (Instance* i = w_->nearest(px, py, type)) return Self(*w_, *i);
    return std::nullopt;
}

// Tint and alpha come from the caller, so set_colour and set_alpha have no effect on this command.
void Scope::draw_sprite(SpriteId s, double frame, double px, double py, double xscale,
                        double yscale, double angle, int tint, double alpha) const {
    if (!w_->catalog().sprites.has(s)) return;
    DrawCommand c;
    c.op = DrawOp::Sprite;
    c.asset = s;
    c.frame = frame;
    c.x = px;
    c.y = py;
    c.xscale = xscale;
    c.yscale = yscale;
    c.angle = angle;
    c.colour = tint;
    c.alpha = alpha;
    w_->record(std::move(c));
}

void Scope::draw_background(BackgroundId b, double px, double py, bool tiled) const {
    if (!w_->catalog().backgrounds.has(b)) return;
    DrawCommand c;
    c.op = DrawOp::Background;
    c.asset = b;
    c.x = px;
    c.y = py;
    c.tiled = tiled;
    // Only alpha follows the drawing state here; the colour keeps the default of DrawCommand.
    c.alpha = w_->draw_state().alpha;
    w_->record(std::move(c));
}

namespace {

// A command spanning (x1, y1)..(x2, y2) in the drawing state's colour and alpha.
DrawCommand span(DrawOp op, double x1, double y1, double x2, double y2, const DrawState& st) {
    DrawCommand c;
    c.op = op;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.colour = st.colour;
    c.alpha = st.alpha;
    return c;
}

}  // namespace

void Scope::draw_rect(double x1, double y1, double x2, double y2, bool outline) const {
    DrawCommand c = span(DrawOp::Rect, x1, y1, x2, y2, w_->draw_state());
    c.outline = outline;
    w_->record(std::move(c));
}

void Scope::draw_line(double x1, double y1, double x2, double y2) const {
    w_->record(span(DrawOp::Line, x1, y1, x2, y2, w_->draw_state()));
}

void Scope::draw_gradient(double x1, double y1, double x2, double y2, int top, int bottom) const {
    DrawCommand c = span(DrawOp::Gradient, x1, y1, x2, y2, w_->draw_state());
    // Both colours replace the one span copied from the drawing state, while its alpha still
    // applies.
    c.colour = top;
    c.colour2 = bottom;
    w_->record(std::move(c));
}

void Scope::draw_text(double px, double py, const std::string& text) const {
    const DrawState& st = w_->draw_state();
    // Text has a single anchor, so both corners of the span are the same point.
    DrawCommand c = span(DrawOp::Text, px, py, px, py, st);
    c.text = text;
    c.font = st.font;
    c.halign = st.halign;
    w_->record(std::move(c));
}

void Scope::draw_healthbar(double x1, double y1, double x2, double y2, double value, int back,
                           int bar) const {
    DrawCommand c = span(DrawOp::HealthBar, x1, y1, x2, y2, w_->draw_state());
    c.value = value;
    c.colour = bar;
    c.colour2 = back;
    w_->record(std::move(c));
}

void Scope::effect(EffectKind kind, double px, double py, EffectSize size, int colour,
                   bool above) const {
    Effect e;
    e.kind = kind;
    e.size = size;
    e.x = px;
    e.y = py;
    e.colour = colour;
    e.above = above;
    // Any size other than Small or Medium gets the longest life, 40.
    e.life = size == EffectSize::Small ? 15 : (size == EffectSize::Medium ? 25 : 40);
    w_->add_effect(e);
}

}  // namespace eng
