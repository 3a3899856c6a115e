// The backdrop drawers: a background repeated over the view and scrolled at
// a fraction of the view's movement, a gradient over the whole room, or a
// lightning picture over the view. They draw beneath every instance of their
// room, so over its background layers: an open picture lays a nearer row
// over a room's layered sky, an opaque one takes its place.
#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "stage/hazards.h"

namespace game {

using eng::Self;
using eng::TypeId;

namespace {

constexpr double kBackdropDepth = 1'000'000;  // beneath every other instance
constexpr double kFixed = 0;                  // a divisor of 0: the room's origin

// The tiled drawers: a copy's corner stands at view x / x_div, view y /
// y_div (a divisor of 1 keeps the pattern fixed on the screen, 0 fixes it to
// the room).
struct Tiled {
    TypeId type;
    Bg::Id background;
    double x_div, y_div;
};
constexpr Tiled kTiled[] = {
    {T::SACREDBACK, Bg::STARGODS, 1, 1},
    {T::BLOODBACK, Bg::LUNGS, 2, 1},
    {T::UNDERGROUNDBACK, Bg::UNDERDOWN, 2, 1},
    {T::CASTLEPILLARBACK, Bg::CASTLEPILLARS, 2, 1},
    {T::EMERALDBACK, Bg::EMNIGHT, 2, 1},
    {T::EMERALDwWATERBACK, Bg::EMNIGHTwWATER, 2, 1},
    {T::ICENIGHTBACK, Bg::FINALY, 2, 1},
    {T::DARKKBACKK, Bg::CITYSMOG, 2, 1},
    {T::COURTYARDBACK, Bg::bgcourtyard, 3, kFixed},
    {T::JUNGLEBACK, Bg::STARRYSKIES, 8, 6},
    {T::PARADISEBACK, Bg::bgparadise, 10, 1},
    {T::WARHAMMEREBACK, Bg::bgwarhammerfar, 10, 1},
    {T::COLDMOONBACK, Bg::MOONCOLD, 12, 4},
    {T::ICEBACK, Bg::bgicefields, 12, 1},
    {T::HEIGHTSBACK, Bg::ICEHEIGHTS, 12, 1},
};

struct Gradient {
    TypeId type;
    int top, bottom;
};
constexpr Gradient kGradients[] = {
    {T::COURTYARDCOLOR, kCourtyardMauve, kWhite},
    {T::HEIGHTSCOLOR, kHeightsSteel, kHeightsPale},
};

struct Lightning {
    TypeId type;
    Bg::Id background;
};
constexpr Lightning kCycles[] = {
    {T::ThunderCycleA, Bg::bglightningone},
    {T::ThunderCycleB, Bg::bglightningtwo},
    {T::ThunderCycleC, Bg::bglightningthree},
};

double origin(double view, double divisor) {
    return divisor == kFixed ? 0 : view / divisor;
}

}  // namespace

void define_backdrops(eng::Types& types) {
    for (const Tiled& t : kTiled)
        types.define(t.type).depth(kBackdropDepth).on_draw([&t](Self& self) {
            const eng::View& v = self.view(0);
            self.draw_background(t.background, origin(v.x, t.x_div), origin(v.y, t.y_div), true);
        });
    // The gradients lie deeper still, so a tiled drawer can stand over one.
    for (const Gradient& g : kGradients)
        types.define(g.type).depth(kBackdropDepth + 1).on_draw([&g](Self& self) {
            self.draw_gradient(0, 0, self.room_width(), self.room_height(), g.top, g.bottom);
        });
    for (const Lightning& l : kCycles)
        types.define(l.type).depth(kBackdropDepth).on_draw([&l](Self& self) {
            const eng::View& v = self.view(0);
            self.draw_background(l.background, v.x, v.y, false);
        });
}

}  // namespace game
