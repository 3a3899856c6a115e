// The placeholder painter: a clear picture for every sprite from its kind,
// name and colour, and procedural backdrops that show parallax. Everything
// is deterministic: the same catalogue entry always gives the same picture.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/core.h"
#include "engine/platform/art.h"
#include "engine/random.h"

namespace eng {

namespace {

// Turns catalogue entries into pixels: a sprite becomes one strip with its frames side by side, a
// backdrop becomes a single picture. paint_sprite and paint_background at the end of their
// sections are the way in; they clamp the sizes, lower the name or style for word searches and
// hand a canvas to the painter that fits. Figures go through a chain of their own, from the action
// in the name to a pose, a skeleton, a box and one scale shared by the frames. Colours come from
// the catalogue when set, otherwise from a fixed tone or from name_hash, which also seeds the
// random generators. The order of random draws is therefore part of each picture, and an added
// draw changes all that follows it.
constexpr int kUnsetSpriteColour = 16777215;  // the catalogue's default white
constexpr Rgba kInk{28, 22, 34, 255};         // outlines and eyes

// 32-bit FNV-1a over the bytes of the name. The unsigned loop variable keeps bytes above 127 from
// being sign-extended before the xor, and the multiplication relies on unsigned wrap-around. An
// empty name gives the start value. Changing anything here changes the hues, faces, bricks and
// random layouts of the pictures derived from names.
std::uint32_t name_hash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Works byte by byte on its own copy. The cast to unsigned char is needed because std::tolower is
// undefined for negative values other than EOF.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Plain, case-sensitive substring search, so a name has to go through lower() before it can match
// the lower-case word lists. A word also counts inside a longer one: "fire" is found in
// "campfire". Where that would mislead, action_of uses has_word instead.
bool has_any(const std::string& name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (name.find(w) != std::string::npos) return true;
    return false;
}

// Hue in degrees, saturation and value in [0, 1].
Rgba hsv(double hue, double sat, double val) {
    // The inner fmod and the added 360 bring negative hues up, the outer fmod brings the sum back
    // below 360. For -30 this gives 330, then 5.5 after the division, so sector stays within 0 to
    // 5.
    hue = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 60.0;
    const int sector = static_cast<int>(hue);
    const double f = hue - sector;
    const double p = val * (1 - sat), q = val * (1 - sat * f), t = val * (1 - sat * (1 - f));
    double r = val, g = t, b = p;
    // Sector 0 is covered by the starting values of r, g and b, hence the empty default. Hue 90
    // with full saturation and value gives 1.5, so sector 1 and f 0.5; q is 0.5 and the result is
    // (128, 255, 0).
    switch (sector) {
        case 1:
            r = q, g = val, b = p;
            break;
        case 2:
            r = p, g = val, b = t;
            break;
        case 3:
            r = p, g = q, b = val;
            break;
        case 4:
            r = t, g = p, b = val;
            break;
        case 5:
            r = val, g = p, b = q;
            break;
        default:
            break;
    }
    // Rounds instead of truncating. The inputs must be in [0, 1], or the cast to eight bits would
    // wrap.
    auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
    return {byte(r), byte(g), byte(b), 255};
}

// The sprite's own colour, or a hue from its name.
Rgba main_colour(const SpriteInfo& info, double sat, double val, double hue_lo = 0,
                 double hue_span = 360) {
    // A colour set in the catalogue wins outright; sat, val and the hue range are then ignored.
    // White in the catalogue means unset, so it leads to the hashed hue.
    if (info.colour != kUnsetSpriteColour) return game_colour(info.colour);
    const std::uint32_t h = name_hash(info.name);
    // One of 1000 even steps through the range. The range may run past 360 because hsv wraps it:
    // with 340 and a span of 60, a remainder of 500 gives 370, which is hue 10.
    return hsv(hue_lo + (h % 1000) / 1000.0 * hue_span, sat, val);
}

// The counterpart of main_colour for things with an expected colour, such as water or fire: unset
// sprites share the given fallback instead of getting a hue from their name.
Rgba kind_colour(const SpriteInfo& info, Rgba fallback) {
    return info.colour != kUnsetSpriteColour ? game_colour(info.colour) : fallback;
}

// A dark rim around every shape: transparent pixels next to solid ones.
void outline(Image& img, Rgba ink) {
    // Neighbours are looked up in this copy. Reading from img itself would let freshly inked
    // pixels count as solid, and the rim would spread across the picture as the loops advance.
    const Image src = img;
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) {
            // The two thresholds leave a gap on purpose of smoothed edges: pixels with alpha 100
            // to 159 are neither replaced by ink nor solid enough to cause ink beside them.
            if (src.at(x, y).a >= 100) continue;
            // Only the four direct neighbours count, so the rim is one pixel thick and outer
            // corners stay open. A shape that touches the picture's border gets no rim there,
            // since there is no pixel left to ink.
            static constexpr int kSides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            bool edge = false;
            for (const auto& d : kSides)
                if (src.contains(x + d[0], y + d[1]) && src.at(x + d[0], y + d[1]).a >= 160)
                    edge = true;
            // The pixel is replaced, not blended, so a faint edge pixel becomes fully opaque ink.
            if (edge) img.at(x, y) = ink;
        }
    }
}

// A unit vector with y growing downward: 0 gives (0, 1), straight down; half of pi gives (1, 0),
// to the right; pi gives (0, -1), straight up.
Point dir_down(double a) {
    return {std::sin(a), std::cos(a)};  // angle from straight down, + toward the front
}

// --- figures ---------------------------------------------------------------------

enum class Action {
    // Also the answer of action_of when no action word is found. paint_sprite relies on that to
    // tell enemies drawn as people from those drawn as creatures.
    Stand,
    Walk,
    Run,
    Jump,
    Fall,
    Shoot,
    Punch,
    Kick,
    Climb,
    Hang,
    Swim,
    Duck,
    Hurt,
    Die
};

// Whether `word` occurs in `name` other than inside the longer words it is
// often part of: not right after one of `not_after`, not right before a
// letter unless that letter is one of `may_follow`.
bool has_word(const std::string& name, const std::string& word, const char* not_after,
              const char* may_follow) {
    // Looks at every occurrence, moving on by one character, because the first one may lie inside
    // a longer word while a later one stands alone.
    for (size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1)) {
        // A blank stands in for the character before the start or after the end. It is not a
        // letter and is in none of the lists passed here, so the edges of the name count as word
        // boundaries.
        const char before = at > 0 ? name[at - 1] : ' ';
        const size_t end = at + word.size();
        const char after = end < name.size() ? name[end] : ' ';
        const bool bad_before = std::string(not_after).find(before) != std::string::npos;
        // Digits and underscores after the word are fine, only unlisted letters spoil it. With
        // "hit", "wc" and "s", "hits" and "hit_2" match, while "white" fails on both the w before
        // and the e after.
        const bool bad_after = std::isalpha(static_cast<unsigned char>(after)) &&
                               std::string(may_follow).find(after) == std::string::npos;
        if (!bad_before && !bad_after) return true;
    }
    return false;
}

// Expects a lowered name. The first match wins, so the order of the tests decides names with two
// words: "jumpkick" is a Kick and "runshoot" a Shoot, because the more telling action is asked for
// before the movement it is combined with.
Action action_of(const std::string& name) {
    if (has_any(name, {"dead", "death", "dying"}) || has_word(name, "die", "", "s"))
        return Action::Die;
    if (has_word(name, "hang", "c", "i")) return Action::Hang;  // not "change"
    // Comes after Hang, so a name with both words hangs. "climb" and "ladder" are also words
    // paint_prop knows, but there they draw the ladder itself, depending on the sprite's kind.
    if (has_any(name, {"climb", "ladder"})) return Action::Climb;
    if (has_any(name, {"swim"})) return Action::Swim;
    if (has_any(name, {"shoot", "fire", "gun"})) return Action::Shoot;
    if (has_any(name, {"kick"})) return Action::Kick;
    if (has_any(name, {"punch", "attack", "slash", "sword", "strike", "swing"}))
        return Action::Punch;
    if (has_any(name, {"fall"})) return Action::Fall;
    if (has_any(name, {"jump"})) return Action::Jump;
    if (has_any(name, {"duck", "crouch"})) return Action::Duck;
    // has_word keeps "white" and "architect" from being read as a hit: the letters w and c are
    // refused before the word.
    if (has_any(name, {"hurt", "pain"}) || has_word(name, "hit", "wc", "s")) return Action::Hurt;
    if (has_any(name, {"run", "dash"})) return Action::Run;
    if (has_any(name, {"walk"})) return Action::Walk;
    return Action::Stand;
}

// Angles in radians from straight down; positive turns toward the front
// (the right). Each limb is {upper part, lower part}, both absolute.
struct Pose {
    double lean = 0;                             // torso from upright, + forward
    // Index 0 is the limb on the far side, drawn darker and behind the torso; index 1 is the near
    // one, drawn last. Skeleton keeps the same order.
    std::array<std::array<double, 2>, 2> arm{};  // [back, front]
    std::array<std::array<double, 2>, 2> leg{};
    double turn = 0;  // the whole body about the feet (falling over)
    // Seen from behind: both sides then get the same brightness, the boots become round and no
    // face or visor is drawn.
    bool back_view = false;
    // flash is looked at only when gun is set, as the star is placed at the end of the barrel.
    bool gun = false, flash = false;
    // Tells paint_figure how to place the hips vertically. Ground puts the lowest point of each
    // frame on the bottom edge; Top and Middle use the extent of all frames, so the hips stay at
    // one height.
    enum Anchor { Ground, Top, Middle } anchor = Ground;
};

// Gives the joint angles for frame f of an action. Most actions loop, so p stops short of 1 and
// the last frame leads back to the first: four frames have p of 0, 0.25, 0.5 and 0.75. A single
// frame often gets fixed values instead, because phase 0 may be the least telling moment of the
// movement.
Pose pose_of(Action act, int f, int frames) {
    const double p = frames > 1 ? static_cast<double>(f) / frames : 0.0;
    const double ph = 2 * kPi * p, s = std::sin(ph), c = std::cos(ph);
    const bool moving = frames > 1;
    Pose q;
    // A relaxed standing pose as the starting point. Cases that set only some of the limbs keep
    // these angles for the rest.
    q.arm = {{{-0.18, -0.05}, {0.18, 0.35}}};
    q.leg = {{{-0.1, -0.12}, {0.1, 0.08}}};
    switch (act) {
        case Action::Stand:
            if (moving) {
                q.arm[0] = {-0.18 - 0.06 * s, -0.05 - 0.06 * s};
                q.arm[1] = {0.18 + 0.06 * s, 0.35 + 0.1 * s};
            }
            break;
        case Action::Walk:
        case Action::Run: {
            const bool run = act == Action::Run;
            const double amp = run ? 0.8 : 0.55;
            // A single frame is caught in mid-stride; with the phase 0 values the thighs would lie
            // on top of each other.
            const double sw = moving ? s : 0.7, cw = moving ? c : 0.3;
            q.lean = run ? 0.22 : 0.06;
            // The shin follows the thigh, less a knee bend that applies only while the leg swings
            // forward, which is when the cosine is positive. In frame 0 of 4 the sine is 0 and the
            // cosine 1, so this thigh hangs straight with its shin bent back by 0.9, while the
            // other leg is straight.
            q.leg[1] = {amp * sw, amp * sw - 0.9 * std::max(0.0, cw)};
            q.leg[0] = {-amp * sw, -amp * sw - 0.9 * std::max(0.0, -cw)};
            // The arm has the opposite sign to the leg of the same side, as in a natural gait. The
            // added constant bends the elbow, much more for a run than for a walk.
            q.arm[1] = {-0.6 * sw, -0.6 * sw + (run ? 1.3 : 0.4)};
            q.arm[0] = {0.6 * sw, 0.6 * sw + (run ? 1.3 : 0.4)};
            break;
        }
        case Action::Jump: {
            // Goes from 0.55 at the start to 1 halfway and back towards 0.55, so the legs are
            // tucked most at the top of the jump.
            const double t = moving ? 0.55 + 0.45 * std::sin(kPi * p) : 1.0;
            // The thigh comes forward and the shin folds back: at t of 1 they are at 1.2 and -0.7.
            q.leg[1] = {1.2 * t, 1.2 * t - 1.9 * t};
            q.leg[0] = {0.5 * t, 0.5 * t - 1.3 * t};
            q.arm[1] = {2.5, 2.9};
            q.arm[0] = {-2.3 * t, -2.6 * t};
            // The figure is off the ground, so it is centred. With Ground the feet would be pulled
            // to the bottom edge in each frame and the tuck would look like a crouch.
            q.anchor = Pose::Middle;
            break;
        }
        case Action::Fall:
            q.leg[1] = {0.35 + 0.1 * s, 0.1};
            q.leg[0] = {-0.3 - 0.1 * s, -0.45};
            q.arm[1] = {2.3 + 0.2 * s, 2.7};
            q.arm[0] = {-2.3 - 0.2 * s, -2.7};
            q.anchor = Pose::Middle;
            break;
        case Action::Shoot:
            q.leg[1] = {0.35, 0.3};
            q.leg[0] = {-0.35, -0.35};
            // Both parts are level because paint_figure draws the gun as a level rectangle
            // starting at this hand. Another angle here would leave the barrel out of line with
            // the arm.
            q.arm[1] = {kPi / 2, kPi / 2};
            q.arm[0] = {1.0, 1.75};
            q.gun = true;
            // The flash is on in even frames, which includes the only frame of a still picture.
            q.flash = f % 2 == 0;
            break;
        case Action::Punch: {
            // Out and back in one pass: four frames give 0, 0.71, 1 and 0.71. A still picture
            // shows the blow at full reach.
            const double t = moving ? std::sin(kPi * p) : 1.0;
            q.lean = 0.12 * t;
            q.leg[1] = {0.4, 0.3};
            q.leg[0] = {-0.35, -0.35};
            // Blends from a guard with the forearm raised, (0.3, 1.6), to an arm stretched level,
            // where both angles are half of pi.
            q.arm[1] = {0.3 + (kPi / 2 - 0.3) * t, 1.6 + (kPi / 2 - 1.6) * t};
            q.arm[0] = {0.6, 1.9};
            break;
        }
        case Action::Kick: {
            const double t = moving ? std::sin(kPi * p) : 1.0;
            q.lean = -0.18 * t;
            // At t of 0 the leg is at 0.3 with the shin at -0.1, knee bent; at 1 it is at 1.4 and
            // 1.6, nearly level and straight. The torso leans back by the same t as a
            // counterweight.
            q.leg[1] = {0.3 + 1.1 * t, 0.3 + 1.3 * t - 0.4 * (1 - t)};
            q.leg[0] = {-0.1, -0.1};
            q.arm[1] = {0.9, 1.6};
            q.arm[0] = {-0.9, -0.5};
            break;
        }
        case Action::Climb: {
            // Hands reach up in turn while the knees lift a quarter cycle later.
            const double sw = moving ? s : 1.0, lift = moving ? c : 0.0;
            q.back_view = true;
            // Both arms get the same sign of 0.4 * sw, which is what makes them alternate: at sw
            // of 1 this one is at 2.95, close to straight up, while the other is at -2.15, lowered
            // to the side.
            q.arm[1] = {2.55 + 0.4 * sw, 2.75 + 0.4 * sw};
            q.arm[0] = {-2.55 + 0.4 * sw, -2.75 + 0.4 * sw};
            // Each knee uses one half of the cosine, so only one leg is lifted at a time.
            q.leg[1] = {0.2 + 0.6 * std::max(0.0, lift), 0.1 - 0.4 * std::max(0.0, lift)};
            q.leg[0] = {-0.2 - 0.6 * std::max(0.0, -lift), -0.1 + 0.4 * std::max(0.0, -lift)};
            q.anchor = Pose::Top;
            break;
        }
        case Action::Hang:
            // Just short of pi, so the hands are almost straight above the shoulders and slightly
            // apart. Top anchoring then holds them near the upper edge while the legs swing
            // together.
            q.arm[1] = {kPi - 0.16, kPi - 0.12};
            q.arm[0] = {-(kPi - 0.16), -(kPi - 0.12)};
            q.leg[1] = {0.12 + 0.2 * s, 0.05 + 0.25 * s};
            q.leg[0] = {-0.12 + 0.2 * s, -0.2 + 0.25 * s};
            q.anchor = Pose::Top;
            break;
        case Action::Swim:
            // Tips the torso almost level, head to the right and slightly raised. The legs are set
            // near minus half of pi so that they trail behind it.
            q.lean = kPi / 2 - 0.15;
            // The arms make a full turn over the animation, half a turn apart, which also closes
            // the loop without a jump. The legs below kick in opposite directions.
            q.arm[1] = {kPi / 2 + ph, kPi / 2 + ph + 0.3};
            q.arm[0] = {kPi / 2 + ph + kPi, kPi / 2 + ph + kPi + 0.3};
            q.leg[1] = {-kPi / 2 + 0.3 + 0.3 * s, -kPi / 2 + 0.25 + 0.45 * s};
            q.leg[0] = {-kPi / 2 + 0.3 - 0.3 * s, -kPi / 2 + 0.25 - 0.45 * s};
            q.anchor = Pose::Middle;
            break;
        case Action::Duck:
            q.lean = 0.35;
            // Thighs almost level and shins pointing back down bring the hips close to the ground.
            // The default Ground anchor then keeps the feet on the bottom edge.
            q.leg[1] = {1.5, -0.25};
            q.leg[0] = {1.2, -0.6};
            q.arm[1] = {0.9 + 0.1 * s, 1.5};
            q.arm[0] = {0.6, 1.3};
            break;
        case Action::Hurt:
            q.lean = -0.3 - 0.1 * s;
            q.leg[1] = {0.35, 0.15};
            q.leg[0] = {-0.2, -0.3};
            q.arm[1] = {2.1, 2.5};
            q.arm[0] = {-2.0, -2.4};
            break;
        case Action::Die: {
            // Counts from f + 1 because this action does not loop: four frames give 0.25 to 1, so
            // the last one lies flat.
            const double t = frames > 1 ? static_cast<double>(f + 1) / frames : 1.0;
            // The negative angle turns the upright body towards the left, that is onto its back,
            // as figures face right.
            q.turn = -kPi / 2 * t;
            q.arm[1] = {0.5 + t, 0.7 + t};
            q.arm[0] = {-0.4, -0.2};
            q.leg[1] = {0.15, 0.1};
            q.leg[0] = {-0.05, -0.05};
            break;
        }
    }
    return q;
}

// The skeleton in body units (the standing figure is 1 tall), hips at 0, 0.
struct Skeleton {
    // Index 0 of the arrays is the back limb and 1 the front one. After a turn the hip is no
    // longer at the origin, so drawing code must use hip and not assume 0, 0.
    Point hip, shoulder, head;
    std::array<Point, 2> elbow, hand, knee, foot;
};

// Thigh, shin, torso, neck and head radius add up to 1.02, which is the figure's nominal height in
// paint_figure's scale. A change to these lengths has to be carried over there and to the radii in
// bounds.
constexpr double kTorso = 0.30, kNeck = 0.165, kHead = 0.115, kUpperArm = 0.16, kForearm = 0.15,
                 kThigh = 0.22, kShin = 0.22;

// Walks outward from the hips: each joint is the previous one plus a unit direction times a
// length. Limb angles are absolute, so leaning the torso moves the shoulders but does not turn the
// arms.
Skeleton skeleton_of(const Pose& q) {
    Skeleton k;
    auto add = [](Point a, Point d, double len) { return Point{a.x + d.x * len, a.y + d.y * len}; };
    k.hip = {0, 0};
    // The torso direction for a lean: 0 gives (0, -1), straight up, and a positive lean moves the
    // head to the right.
    const Point up{std::sin(q.lean), -std::cos(q.lean)};
    k.shoulder = add(k.hip, up, kTorso);
    k.head = add(k.shoulder, up, kNeck);
    for (size_t i = 0; i < 2; ++i) {
        k.elbow[i] = add(k.shoulder, dir_down(q.arm[i][0]), kUpperArm);
        k.hand[i] = add(k.elbow[i], dir_down(q.arm[i][1]), kForearm);
        k.knee[i] = add(k.hip, dir_down(q.leg[i][0]), kThigh);
        k.foot[i] = add(k.knee[i], dir_down(q.leg[i][1]), kShin);
    }
    // The fall is applied last, to finished joints, so that the pose itself can be written as if
    // the body were upright.
    if (q.turn != 0) {
        // The point on the ground below the hips. Turning about it lets the body topple over its
        // feet instead of spinning around its middle.
        const Point pivot{0, kThigh + kShin};
        const double c = std::cos(q.turn), s = std::sin(q.turn);
        auto turn = [&](Point& p) {
            const double x = p.x - pivot.x, y = p.y - pivot.y;
            p = {pivot.x + x * c - y * s, pivot.y + x * s + y * c};
        };
        turn(k.hip), turn(k.shoulder), turn(k.head);
        for (size_t i = 0; i < 2; ++i)
            turn(k.elbow[i]), turn(k.hand[i]), turn(k.knee[i]), turn(k.foot[i]);
    }
    return k;
}

struct Box {
    // Starts inside out, so that the first add sets all four sides. A box nothing was added to has
    // no meaningful size.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    void add(Point p, double r) {
        left = std::min(left, p.x - r);
        right = std::max(right, p.x + r);
        top = std::min(top, p.y - r);
        bottom = std::max(bottom, p.y + r);
    }
};

// Measures what will be painted, not just the joints: each radius stands for the thickness of the
// part around that joint. Parts missing here may be cut off at the frame's edge.
Box bounds(const Skeleton& k, const Pose& q) {
    Box b;
    b.add(k.head, kHead * 1.05);
    b.add(k.shoulder, 0.06);
    b.add(k.hip, 0.06);
    for (size_t i = 0; i < 2; ++i) {
        b.add(k.elbow[i], 0.04);
        b.add(k.hand[i], 0.045);
        b.add(k.knee[i], 0.05);
        b.add(k.foot[i], 0.05);
    }
    // The barrel reaches 0.16 beyond the front hand, so armed figures are scaled and centred with
    // the gun taken into account.
    if (q.gun) b.add({k.hand[1].x + 0.16, k.hand[1].y}, 0.05);
    return b;
}

// The colours of one person, fixed for the whole strip. They depend on the name as spelled in the
// entry, so a portrait and a hero figure with equal names and colours look alike.
struct Costume {
    Rgba shirt, trousers, skin, hair, boots, band;
    bool helmet = false;  // enemies' soldiers wear a helmet with a visor
};

Costume costume_for(const SpriteInfo& info, bool enemy) {
    const std::uint32_t h = name_hash(info.name);
    static constexpr Rgba kSkins[] = {
        {241, 194, 140, 255}, {224, 170, 110, 255}, {190, 130, 80, 255}, {141, 90, 50, 255}};
    static constexpr Rgba kHair[] = {{40, 28, 22, 255},
                                     {96, 58, 30, 255},
                                     {220, 180, 90, 255},
                                     {170, 60, 30, 255},
                                     {30, 30, 40, 255}};
    Costume c;
    if (enemy) {
        c.shirt = main_colour(info, 0.65, 0.6, 340, 60);  // reds and purples
        c.trousers = shade(c.shirt, 0.45);
        c.helmet = true;
    } else {
        c.shirt = main_colour(info, 0.7, 0.9);
        // A darkened shirt colour drawn 45 percent of the way to dark blue, so the trousers match
        // the shirt yet differ from it clearly.
        c.trousers = mix(shade(c.shirt, 0.5), Rgba{40, 50, 90, 255}, 0.45);
    }
    // Takes different bits of the hash than the hair below, so the two vary separately. The 4 and
    // the 5 are the table lengths and must change with them.
    c.skin = kSkins[(h >> 10) % 4];
    c.hair = kHair[(h >> 14) % 5];
    c.boots = {70, 45, 32, 255};
    c.band = shade(c.shirt, 1.35);
    return c;
}

// Paints all frames of a person into the strip. It needs two passes: the first poses every frame
// and collects the boxes, because scale and hip position depend on the whole animation; the second
// draws. name is the lowered name used to find the action, info.name the original used for the
// colours.
void paint_figure(Image& strip, const SpriteInfo& info, const std::string& name, bool enemy) {
    const int frames = std::max(1, info.frames), w = info.width, h = info.height;
    const Action act = action_of(name);
    const Costume co = costume_for(info, enemy);
    std::vector<Pose> poses;
    std::vector<Skeleton> bones;
    std::vector<Box> boxes;
    Box all;
    for (int f = 0; f < frames; ++f) {
        poses.push_back(pose_of(act, f, frames));
        bones.push_back(skeleton_of(poses.back()));
        boxes.push_back(bounds(bones.back(), poses.back()));
        // Merges this frame's box into the overall one by adding its two opposite corners with no
        // margin.
        all.add({boxes.back().left, boxes.back().top}, 0);
        all.add({boxes.back().right, boxes.back().bottom}, 0);
    }
    // One scale for every frame, so that the figure keeps its size.
    const double avail_w = std::max(1.0, w - 2.0), avail_h = std::max(1.0, h - 1.0);
    // The upper limit for the scale: the full height holds a nominal body of 1.02. Without it a
    // crouching or lying figure, whose box is low, would be blown up to fill the frame. For h of
    // 48 the limit is 47 / 1.02, about 46 pixels per unit.
    double k = avail_h / 1.02;
    for (const Box& b : boxes) {
        // Shrinks further for any frame that would not fit. The available width is two pixels less
        // than the frame's, which leaves a column on each side for the ink rim.
        k = std::min(k, avail_h / (b.bottom - b.top));
        k = std::min(k, avail_w / (b.right - b.left));
    }
    // The hips keep one place across frames, centred on all frames' extent.
    const double hip_x = w / 2.0 - k * (all.left + all.right) / 2;
    for (int f = 0; f < frames; ++f) {
        const Pose& q = poses[static_cast<size_t>(f)];
        const Skeleton& sk = bones[static_cast<size_t>(f)];
        const Box& b = boxes[static_cast<size_t>(f)];
        double hip_y = 0;
        switch (q.anchor) {
            case Pose::Ground:
                // Uses this frame's own lowest point, so the lower foot touches the bottom edge
                // each time and a walking body rises and sinks by itself.
                hip_y = h - k * b.bottom;
                break;
            case Pose::Top:
                // Puts the highest point of all frames one row below the upper edge, which leaves
                // room for the rim above the hands.
                hip_y = 1 - k * all.top;
                break;
            case Pose::Middle:
                hip_y = h / 2.0 - k * (all.top + all.bottom) / 2;
                break;
        }
        // The pixels move into the canvas and come back through take() at the end of the loop,
        // which avoids copying the strip per frame. In between, strip holds no usable picture.
        Canvas c(std::move(strip));
        // Confines drawing to this frame. Long parts such as the muzzle flash, which bounds does
        // not measure, are cut here instead of showing up in the neighbouring frame.
        c.set_clip({f * w, 0, (f + 1) * w, h});
        // From here on coordinates are body units measured from the hip position, and the canvas
        // turns them into pixels of frame f.
        c.set_transform({f * w + hip_x, hip_y, k, k});
        // Line widths are in canvas pixels and are not touched by the transform, unlike the end
        // points, so the thickness is multiplied by k. The round line ends close the gap at the
        // elbow or knee.
        auto limb = [&](Point a, Point m, Point e, Rgba col, double thick) {
            c.line(a.x, a.y, m.x, m.y, col, thick * k);
            c.line(m.x, m.y, e.x, e.y, col, thick * k);
        };
        // Dividing a pixel count by k turns it into body units, so limbs stay at least 2.2 and 2.6
        // pixels thick in small sprites. The same pattern is used for the hips, chest, head, eye
        // and gun.
        const double arm_w = std::max(2.2 / k, 0.075), leg_w = std::max(2.6 / k, 0.09);
        const double back = q.back_view ? 1.0 : 0.72;
        const bool side = !q.back_view;
        // Back limbs first, darker, then the body, then the front limbs.
        limb(sk.shoulder, sk.elbow[0], sk.hand[0], shade(co.shirt, back), arm_w);
        c.fill_circle(sk.hand[0].x, sk.hand[0].y, arm_w * 0.6, shade(co.skin, back));
        // A boot points the way the figure faces (turned with it when it falls).
        const Point toe{std::cos(q.turn), std::sin(q.turn)};
        // From the side a short thick line reaching further to the toes than behind the heel; from
        // the back just a round sole. The width is again multiplied by k because only the line
        // takes pixels.
        auto boot = [&](Point heel, Rgba col) {
            if (side)
                c.line(heel.x - toe.x * leg_w * 0.2, heel.y - toe.y * leg_w * 0.2,
                       heel.x + toe.x * leg_w * 0.9, heel.y + toe.y * leg_w * 0.9, col,
                       leg_w * 1.15 * k);
            else
                c.fill_circle(heel.x, heel.y, leg_w * 0.62, col);
        };
        limb(sk.hip, sk.knee[0], sk.foot[0], shade(co.trousers, back), leg_w);
        boot(sk.foot[0], shade(co.boots, back));
        // The torso: broader at the shoulders than at the hips, with a belt.
        const double ax = sk.shoulder.x - sk.hip.x, ay = sk.shoulder.y - sk.hip.y;
        // The lower limit avoids a division by zero in the next line should shoulder and hip ever
        // meet.
        const double torso = std::max(1e-9, std::hypot(ax, ay));
        // A unit vector across the spine, used for the width of torso and belt so that they lean
        // and fall with the body. Upright, it is (1, 0).
        const Point n{-ay / torso, ax / torso};
        const double hip_w = std::max(1.6 / k, 0.075), chest_w = std::max(2.2 / k, 0.1);
        c.fill_polygon({{sk.hip.x + n.x * hip_w, sk.hip.y + n.y * hip_w},
                        {sk.shoulder.x + n.x * chest_w, sk.shoulder.y + n.y * chest_w},
                        {sk.shoulder.x - n.x * chest_w, sk.shoulder.y - n.y * chest_w},
                        {sk.hip.x - n.x * hip_w, sk.hip.y - n.y * hip_w}},
                       co.shirt);
        // Rounds off the square shoulders of the polygon; the circle at the hips does the same
        // below and hides where the legs begin.
        c.fill_circle(sk.shoulder.x, sk.shoulder.y, chest_w * 0.85, co.shirt);
        c.fill_circle(sk.hip.x, sk.hip.y, hip_w, co.trousers);
        const Point belt{sk.hip.x + ax * 0.14, sk.hip.y + ay * 0.14};
        // The torso's half width at 14 percent of the way up, with 2 percent added so the belt
        // covers the edges: widths of 0.075 and 0.1 give about 0.08.
        const double bw = (hip_w + (chest_w - hip_w) * 0.14) * 1.02;
        c.line(belt.x + n.x * bw, belt.y + n.y * bw, belt.x - n.x * bw, belt.y - n.y * bw,
               shade(co.trousers, 0.55), std::max(1.2, 0.035 * k));
        limb(sk.hip, sk.knee[1], sk.foot[1], co.trousers, leg_w);
        boot(sk.foot[1], co.boots);
        // Head: hair behind and on top, the face toward the front.
        const double r = std::max(kHead, 2.6 / k);
        const Point hd = sk.head;
        // The head follows a fall completely but a lean only by half, so a running or ducking
        // figure still looks ahead.
        const double tilt = q.turn + q.lean * 0.5;
        // Lets the face be described upright, with x toward the front and y down in head radii,
        // and turns the point by the tilt about the head's centre.
        auto at = [&](double fx, double fy) {  // a point on the head in head units
            const double ct = std::cos(tilt), st = std::sin(tilt);
            return Point{hd.x + (fx * ct - fy * st) * r, hd.y + (fx * st + fy * ct) * r};
        };
        // The neck is drawn before the head, so that the head covers its upper end.
        c.line(sk.shoulder.x, sk.shoulder.y, hd.x, hd.y, co.skin, r * 0.7 * k);
        if (co.helmet) {
            c.fill_circle(hd.x, hd.y, r, co.skin);
            const Point top = at(-0.05, -0.25);
            // The ellipse sits higher and a little back, leaving the lower part of the
            // skin-coloured circle visible as a face.
            c.fill_ellipse(top.x, top.y, r * 1.08, r * 0.85, shade(co.shirt, 0.8));
            if (side) {
                const Point visor = at(0.45, 0.05);
                c.fill_ellipse(visor.x, visor.y, r * 0.5, r * 0.22, Rgba{255, 230, 80, 255});
            }
        } else if (side) {
            const Point back_hair = at(-0.25, -0.2);
            c.fill_circle(back_hair.x, back_hair.y, r * 0.95, co.hair);
            // A smaller circle laid over the hair and shifted forward and down; what remains
            // uncovered is the hair at the back and on top.
            const Point face = at(0.18, 0.12);
            c.fill_circle(face.x, face.y, r * 0.82, co.skin);
            const Point band_a = at(-0.9, -0.35), band_b = at(0.8, -0.45);
            c.line(band_a.x, band_a.y, band_b.x, band_b.y, co.band, std::max(1.2, r * 0.3 * k));
            const Point eye = at(0.5, -0.02);
            c.fill_circle(eye.x, eye.y, std::max(0.7 / k, r * 0.16), kInk);
        } else {
            // Seen from behind, a head without a helmet is hair only.
            c.fill_circle(hd.x, hd.y, r, co.hair);
        }
        // Drawn after the body but before the front arm, so that the hand painted last closes over
        // the grip.
        if (q.gun) {
            const Point g = sk.hand[1];
            const double len = std::max(5.0 / k, 0.16), th = std::max(2.0 / k, 0.05);
            c.fill_rect(g.x - th * 0.5, g.y - th, g.x + len, g.y + th * 0.4, Rgba{60, 62, 72, 255});
            if (q.flash) {
                const double fx = g.x + len + th * 1.6, fy = g.y - th * 0.3, fr = th * 2.2;
                std::vector<Point> star;
                for (int i = 0; i < 8; ++i) {
                    // Alternates long and short radii over eight points, which gives a star with
                    // four rays.
                    const double a = i * kPi / 4, rr = i % 2 ? fr * 0.45 : fr;
                    star.push_back({fx + std::cos(a) * rr, fy + std::sin(a) * rr});
                }
                c.fill_polygon(star, Rgba{255, 220, 60, 255});
                c.fill_circle(fx, fy, fr * 0.35, Rgba{255, 255, 220, 255});
            }
        }
        // The near arm comes last of all because it passes in front of torso, head and gun.
        limb(sk.shoulder, sk.elbow[1], sk.hand[1], co.shirt, arm_w);
        c.fill_circle(sk.hand[1].x, sk.hand[1].y, arm_w * 0.6, co.skin);
        // Returns the pixels for the next frame or the caller. Leaving the loop earlier would lose
        // the strip.
        strip = c.take();
    }
}

// --- creatures -------------------------------------------------------------------

void paint_creature(Canvas& c, const SpriteInfo& info, const std::string& name, int f, int frames,
                    bool boss) {
    // Draws one frame of an animal or monster in pixels of its own canvas. Sizes are shares of the
    // frame, so one design serves small enemies and bosses. Parts are painted from back to front:
    // wings or feet, horns, body, belly, then the face.
    const double w = info.width, h = info.height;
    const double p = frames > 1 ? static_cast<double>(f) / frames : 0.0;
    // One sine over the animation drives bobbing, wings, feet, glow and mouth together, so they
    // all loop in step.
    const double s = std::sin(2 * kPi * p);
    const std::uint32_t hash = name_hash(info.name);
    const Rgba body =
        boss ? main_colour(info, 0.55, 0.55, 250, 100) : main_colour(info, 0.7, 0.8, 300, 140);
    const Rgba belly = shade(body, 1.35), dark = shade(body, 0.55);
    // Words looked for in the lowered name. A flier gets wings and a flatter body in the middle of
    // the frame; the others stand lower on two feet.
    const bool flier = has_any(name, {"fly", "bat", "bird", "wing", "bee", "ghost"});
    const double bob = frames > 1 ? s * h * 0.03 : 0;
    const double cx = w / 2, cy = (flier ? h * 0.5 : h * 0.55) + bob;
    const double rx = w * (boss ? 0.44 : 0.4), ry = h * (flier ? 0.3 : (boss ? 0.38 : 0.36));
    if (flier) {
        const double flap = frames > 1 ? s : 0.6;
        for (int side : {-1, 1}) {
            const double base = cx + side * rx * 0.5;
            // The wing tip moves from 1.6 body radii above the centre at a flap of 1 to 1.2 below
            // it at -1, while the root stays put and is later covered by the body.
            c.fill_polygon({{base, cy - ry * 0.2},
                            {cx + side * w * 0.5, cy - ry * (0.2 + 1.4 * flap)},
                            {cx + side * w * 0.42, cy + ry * 0.5}},
                           dark);
        }
    } else {
        // Feet, stepping in turn.
        for (int side : {-1, 1}) {
            // The factor side has opposite signs for the two feet, so one goes forward while the
            // other goes back.
            const double step = frames > 1 ? side * s * w * 0.07 : 0;
            c.fill_ellipse(cx + side * rx * 0.5 + step, h - h * 0.07, w * 0.13, h * 0.07, dark);
        }
    }
    // Horns or spikes along the back.
    const int spikes = boss ? 5 : 2 + static_cast<int>(hash % 2);
    for (int i = 0; i < spikes; ++i) {
        const double t = spikes == 1 ? 0.5 : static_cast<double>(i) / (spikes - 1);
        const double sx = cx - rx * 0.6 + t * rx * 1.2;
        // Follows the curve of the back: the middle spike starts at 0.8 radii above the centre,
        // the outermost at 0.675. The bases reach into the body, which is painted afterwards and
        // hides them.
        const double sy = cy - ry * (0.8 - 0.25 * std::fabs(t - 0.5));
        c.fill_polygon({{sx - rx * 0.16, sy + ry * 0.1},
                        {sx + rx * 0.05, sy - ry * (boss ? 0.75 : 0.5)},
                        {sx + rx * 0.16, sy + ry * 0.1}},
                       boss ? Rgba{235, 220, 170, 255} : shade(body, 0.7));
    }
    c.fill_ellipse(cx, cy, rx, ry, body);
    c.fill_ellipse(cx + rx * 0.1, cy + ry * 0.35, rx * 0.62, ry * 0.5, belly);
    if (boss) {
        // Armour bands.
        for (int i = -1; i <= 1; ++i)
            c.fill_rect(cx - rx * 0.75, cy + i * ry * 0.35 - ry * 0.04, cx + rx * 0.75,
                        cy + i * ry * 0.35 + ry * 0.04, with_alpha(dark, 0.7));
    }
    // Eyes toward the front (the right).
    const double glow = frames > 1 ? 0.5 + 0.5 * s : 1.0;
    const int eyes = boss ? 3 : 2;
    for (int i = 0; i < eyes; ++i) {
        // Each further eye sits more to the front and slightly lower, giving a row that slopes
        // toward the snout.
        const double ex = cx + rx * (0.25 + 0.22 * i), ey = cy - ry * (0.35 - 0.06 * i);
        // At least 1.5 pixels, so that eyes remain visible in tiny sprites.
        const double er = std::max(1.5, std::min(w, h) * (boss ? 0.07 : 0.09));
        if (boss) {
            c.fill_circle(ex, ey, er * 1.6, with_alpha(Rgba{255, 80, 30, 255}, 0.35 * glow));
            c.fill_circle(ex, ey, er, Rgba{255, 200, 40, 255});
            c.fill_circle(ex + er * 0.25, ey, er * 0.45, kInk);
        } else {
            c.fill_circle(ex, ey, er, Rgba{250, 250, 240, 255});
            c.fill_circle(ex + er * 0.35, ey + er * 0.1, er * 0.5, kInk);
        }
    }
    // A mouth with teeth, opening and closing.
    const double open = frames > 1 ? 0.5 + 0.5 * std::max(0.0, s) : 0.6;
    const double mx = cx + rx * 0.55, my = cy + ry * 0.2;
    // The extra pixel keeps the mouth from closing to nothing in low frames.
    const double mw = rx * (boss ? 0.55 : 0.4), mh = ry * (boss ? 0.3 : 0.22) * open + 1;
    c.fill_ellipse(mx, my, mw, mh, Rgba{60, 10, 20, 255});
    const int teeth = boss ? 4 : 2;
    for (int i = 0; i < teeth; ++i) {
        // Divides 1.4 half widths of the mouth into equal cells and puts a tooth in the middle of
        // each, so the number can change without new positions.
        const double tx = mx - mw * 0.7 + (i + 0.5) * mw * 1.4 / teeth;
        c.fill_polygon({{tx - mw * 0.14, my - mh}, {tx + mw * 0.14, my - mh}, {tx, my - mh * 0.1}},
                       Rgba{250, 250, 235, 255});
    }
    if (boss) {
        // A crown.
        const double top = cy - ry * 1.02;
        // Starts at the left end of the base line; the loop then alternates high and low points,
        // which makes three tips at i of 0, 2 and 4, and the last point returns to the base.
        std::vector<Point> crown{{cx - rx * 0.4, top}};
        for (int i = 0; i <= 4; ++i)
            crown.push_back({cx - rx * 0.4 + i * rx * 0.2, top - ry * (i % 2 ? 0.12 : 0.4)});
        crown.push_back({cx + rx * 0.4, top});
        c.fill_polygon(crown, Rgba{250, 200, 50, 255});
    }
}

// --- the other kinds -------------------------------------------------------------

void paint_shot(Canvas& c, const SpriteInfo& info, int f, int frames) {
    // Shots are drawn flying to the right. The glow takes the catalogue colour or orange; the hot
    // core is nearly white either way.
    const double w = info.width, h = info.height;
    const Rgba glow = kind_colour(info, Rgba{255, 170, 40, 255});
    const double flicker = frames > 1 ? 0.85 + 0.15 * std::sin(2 * kPi * f / frames) : 1.0;
    const double cy = h / 2, r = h / 2 * flicker;
    // Clearly wider pictures become a bolt with a tail, all others a round ball. At a height of
    // 10, a width of 14 is still a ball and 15 a bolt.
    if (w > h * 1.4) {
        // A bolt flying right: a fading tail, a bright head.
        c.fill_polygon(
            {{0, cy}, {w - r * 1.6, cy - r * 0.8}, {w - r, cy}, {w - r * 1.6, cy + r * 0.8}},
            with_alpha(glow, 0.55));
        // The head's centre is one radius from the right edge, so its tip touches the edge even
        // while the radius flickers.
        c.fill_ellipse(w - r, cy, r, r, glow);
        c.fill_ellipse(w - r, cy, r * 0.55, r * 0.55, Rgba{255, 255, 235, 255});
    } else {
        c.fill_ellipse(w / 2, cy, w / 2 * flicker, r, glow, 0.6);
        c.fill_ellipse(w / 2, cy, w / 4 * flicker, r * 0.5, Rgba{255, 255, 235, 255});
    }
}

// Courses of bricks bw x bh, every other course shifted by half a brick.
void bricks(Canvas& c, double x0, double y0, double x1, double y1, double bw, double bh, Rgba stone,
            std::uint32_t hash) {
    // The whole area is filled with mortar first and the bricks are laid on top, so the joints are
    // simply what is left uncovered. Both bw and bh must be above zero, or the loops would not
    // advance.
    const Rgba mortar = shade(stone, 0.55);
    c.fill_rect(x0, y0, x1, y1, mortar);
    int row = 0;
    for (double y = y0; y < y1; y += bh, ++row) {
        const double shift = row % 2 ? bw / 2 : 0;
        int col = 0;
        // A shifted course starts half a brick to the left of the area; the limits on l and r cut
        // the bricks at both sides.
        for (double x = x0 - shift; x < x1; x += bw, ++col) {
            // Two bits of the hash choose one of four tones from 0.9 to 1.05. The remainder by 24
            // keeps the shift valid for any number of bricks; row 2, column 5 uses bits 11 and 12.
            const double v = ((hash >> ((row * 3 + col) % 24)) & 3) * 0.05;
            const Rgba face = shade(stone, 0.9 + v);
            // One pixel is left free on each side of a brick, so neighbours are separated by two
            // pixels of mortar.
            const double l = std::max(x0, x + 1), r = std::min(x1, x + bw - 1);
            const double b = std::min(y1, y + bh - 1);
            c.fill_rect(l, y + 1, r, b, face);
            c.fill_rect(l, y + 1, r, std::min(b, y + 2), shade(face, 1.18));
        }
    }
}

void paint_floor(Canvas& c, const SpriteInfo& info, const std::string& name) {
    const double w = info.width, h = info.height;
    const std::uint32_t hash = name_hash(info.name);
    const bool ice = has_any(name, {"ice", "snow"}),
               metal = has_any(name, {"metal", "steel", "iron"});
    const Rgba stone = kind_colour(info, ice     ? Rgba{170, 200, 230, 255}
                                         : metal ? Rgba{130, 135, 150, 255}
                                                 : Rgba{150, 105, 70, 255});
    // The walkable layer is a quarter of the height, from 2 to 8 pixels: 4 for a tile 16 high, 8
    // for anything of 32 or more.
    const double cap = std::clamp(h * 0.25, 2.0, 8.0);
    bricks(c, 0, cap, w, h, std::max(8.0, std::min(16.0, w / 2)),
           std::max(4.0, std::min(8.0, h / 2)), stone, hash);
    // Only metal derives its top from the stone colour. Ice and grass keep their own, so a
    // catalogue colour changes just the bricks below.
    const Rgba top = ice     ? Rgba{235, 245, 255, 255}
                     : metal ? shade(stone, 1.3)
                             : Rgba{92, 180, 70, 255};
    c.fill_rect(0, 0, w, cap, top);
    c.fill_rect(0, 0, w, 1, shade(top, 1.3));
    if (!ice && !metal) {
        // Tufts hanging over the edge of the earth.
        for (double x = 2; x < w; x += 6)
            c.fill_rect(x, cap, x + 2, std::min(h, cap + 2), shade(top, 0.75));
    }
    // A dark last row sets the tile off from whatever lies underneath.
    c.fill_rect(0, h - 1, w, h, shade(stone, 0.4));
}

void paint_wall(Canvas& c, const SpriteInfo& info) {
    const double w = info.width, h = info.height;
    const Rgba stone = kind_colour(info, Rgba{120, 125, 145, 255});
    // The courses may be a quarter of the height at most, within 4 to 8 pixels, so even a low wall
    // shows several of them.
    bricks(c, 0, 0, w, h, std::max(8.0, std::min(16.0, w / 2)), std::max(4.0, std::min(8.0, h / 4)),
           stone, name_hash(info.name));
    c.outline_rect(0, 0, w, h, shade(stone, 0.4));
}

void paint_water(Canvas& c, const SpriteInfo& info, int f, int frames) {
    const double w = info.width, h = info.height;
    // Blood is dark red; every other water blue.
    const bool blood = has_any(info.name, {"red", "blood"});
    const Rgba sea = kind_colour(info, blood ? Rgba{95, 10, 16, 255} : Rgba{40, 110, 210, 255});
    // Translucent at the surface and denser at the bottom, so whatever is drawn behind the water
    // stays visible through it.
    c.gradient(0, 0, w, h, with_alpha(shade(sea, 1.2), 0.55), with_alpha(shade(sea, 0.6), 0.75));
    // Runs through one full wave over the animation, so the surface moves on from the last frame
    // to the first without a jump.
    const double shift = frames > 1 ? static_cast<double>(f) / frames : 0.0;
    for (int x = 0; x < static_cast<int>(w); ++x) {
        // The surface line lies between rows 0 and 3 and repeats every 16 pixels, so copies side
        // by side join smoothly when the width is a multiple of 16.
        const double crest = 1.5 + 1.5 * std::sin(2 * kPi * (x / 16.0 + shift));
        c.fill_rect(x, crest, x + 1, crest + 2, with_alpha(Rgba{220, 240, 255, 255}, 0.8));
    }
    for (double y = 8; y < h; y += 9) {
        // Spreads the glints by their row and lets them drift; the remainder brings those past the
        // right side back in on the left.
        const double x0 = std::fmod(y * 7 + shift * 32, std::max(8.0, w));
        c.fill_rect(x0, y, std::min(w, x0 + 6), y + 1, with_alpha(Rgba{200, 230, 255, 255}, 0.35));
    }
}

void paint_pickup(Canvas& c, const SpriteInfo& info, const std::string& name, int f, int frames) {
    const double w = info.width, h = info.height, cx = w / 2, cy = h / 2;
    // One pixel is kept free around the shape for the ink rim added by paint_sprite.
    const double r = std::min(w, h) / 2 - 1;
    const double p = frames > 1 ? static_cast<double>(f) / frames : 0.0;
    if (has_any(name, {"heart", "health", "life", "med", "food"})) {
        const Rgba red = kind_colour(info, Rgba{225, 40, 60, 255});
        // The absolute value makes two beats per animation, each shrinking the heart by up to a
        // tenth.
        const double beat = 1 - 0.1 * std::fabs(std::sin(kPi * p * 2));
        const double rr = r * beat;
        c.fill_circle(cx - rr * 0.45, cy - rr * 0.25, rr * 0.52, red);
        c.fill_circle(cx + rr * 0.45, cy - rr * 0.25, rr * 0.52, red);
        c.fill_polygon(
            {{cx - rr * 0.95, cy - rr * 0.1}, {cx + rr * 0.95, cy - rr * 0.1}, {cx, cy + rr * 0.9}},
            red);
        c.fill_circle(cx - rr * 0.5, cy - rr * 0.4, rr * 0.16, Rgba{255, 200, 210, 255});
        return;
    }
    if (has_any(name, {"gem", "diamond", "crystal", "jewel"})) {
        const Rgba gem = main_colour(info, 0.6, 0.95);
        // Narrows the gem to 0.6 of its width and back, which reads as turning. It does not go to
        // zero as a thin coin would, since a gem has depth.
        const double sq = frames > 1 ? 0.6 + 0.4 * std::fabs(std::cos(kPi * p)) : 1.0;
        c.fill_polygon({{cx, cy - r},
                        {cx + r * 0.8 * sq, cy - r * 0.25},
                        {cx, cy + r},
                        {cx - r * 0.8 * sq, cy - r * 0.25}},
                       gem);
        c.fill_polygon({{cx, cy - r}, {cx + r * 0.8 * sq, cy - r * 0.25}, {cx, cy - r * 0.1}},
                       shade(gem, 1.4));
        return;
    }
    if (has_any(name, {"key"})) {
        const Rgba gold = kind_colour(info, Rgba{240, 200, 60, 255});
        c.fill_circle(cx - r * 0.45, cy, r * 0.45, gold);
        c.fill_circle(cx - r * 0.45, cy, r * 0.2, Rgba{});
        c.fill_rect(cx - r * 0.1, cy - r * 0.12, cx + r, cy + r * 0.12, gold);
        c.fill_rect(cx + r * 0.55, cy, cx + r * 0.75, cy + r * 0.45, gold);
        return;
    }
    // Also takes every pickup without a catalogue colour and without a known word. The orb below
    // can therefore use info.colour directly.
    if (has_any(name, {"coin", "money", "gold", "cash"}) || info.colour == kUnsetSpriteColour) {
        // A spinning coin.
        const Rgba gold = kind_colour(info, Rgba{250, 205, 50, 255});
        // The lower limit leaves a thin sliver when the coin is seen edge-on instead of letting it
        // vanish.
        const double sq = frames > 1 ? std::max(0.15, std::fabs(std::cos(kPi * p))) : 1.0;
        c.fill_ellipse(cx, cy, r * sq, r, shade(gold, 0.7));
        c.fill_ellipse(cx, cy, std::max(0.8, r * sq - 1.5), r - 1.5, gold);
        c.fill_ellipse(cx - r * 0.25 * sq, cy - r * 0.3, r * 0.2 * sq, r * 0.25,
                       Rgba{255, 250, 210, 255});
        // The mark on the face is left out while the coin is turned away, as it would be wider
        // than the face allows.
        if (sq > 0.5)
            c.fill_rect(cx - 0.75, cy - r * 0.45, cx + 0.75, cy + r * 0.45, shade(gold, 0.75));
        return;
    }
    // A power-up: a glowing orb in the sprite's colour.
    const Rgba orb = game_colour(info.colour);
    // Only the faint halo pulses; the orb itself keeps its size.
    const double pulse = frames > 1 ? 0.85 + 0.15 * std::sin(2 * kPi * p) : 1.0;
    c.fill_circle(cx, cy, r * pulse, with_alpha(orb, 0.4), 0.5);
    c.fill_circle(cx, cy, r * 0.7, orb);
    c.fill_circle(cx - r * 0.25, cy - r * 0.25, r * 0.22, Rgba{255, 255, 255, 230});
}

void paint_effect(Canvas& c, const SpriteInfo& info, int f, int frames) {
    const double w = info.width, h = info.height, cx = w / 2, cy = h / 2;
    // The time at the middle of each frame, so it reaches neither 0 nor 1: four frames give 0.125
    // to 0.875. The burst is already visible in the first frame and not quite gone in the last.
    const double t = frames > 1 ? (f + 0.5) / frames : 0.4;
    const Rgba hot = kind_colour(info, Rgba{255, 150, 40, 255});
    const double r = std::min(w, h) / 2;
    // Started afresh from the same seed in each frame, so the rays keep their directions and only
    // grow. One generator shared by the frames would make them jump around.
    Random rng(name_hash(info.name));
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + rng.random(0.5);
        const double len = r * (0.5 + 0.5 * t) * (0.7 + rng.random(0.3));
        // While the rays lengthen they thin out and fade, down to a width of 1.5 pixels.
        c.line(cx, cy, cx + std::cos(a) * len, cy + std::sin(a) * len, with_alpha(hot, 1 - t * 0.7),
               std::max(1.5, r * 0.15 * (1 - t)));
    }
    c.fill_circle(cx, cy, r * (0.3 + 0.6 * t), with_alpha(hot, 1 - t * 0.8), 0.5);
    // The white core shrinks as the coloured ball grows around it, so the burst cools from the
    // inside.
    c.fill_circle(cx, cy, r * 0.35 * (1 - t), with_alpha(Rgba{255, 255, 220, 255}, 1 - t));
}

void bevel_panel(Canvas& c, double w, double h, Rgba base, double radius) {
    // Limits the radius to half the shorter side; beyond that the two rectangles of a rounded
    // shape would turn inside out.
    const double rr = std::min(radius, std::min(w, h) / 2);
    // A cross of two rectangles plus a disc at each corner. The pieces overlap, so col should be
    // opaque; a translucent one would be blended more than once where they meet.
    auto rounded = [&](double x0, double y0, double x1, double y1, Rgba col) {
        c.fill_rect(x0 + rr, y0, x1 - rr, y1, col);
        c.fill_rect(x0, y0 + rr, x1, y1 - rr, col);
        const Point corners[] = {
            {x0 + rr, y0 + rr}, {x1 - rr, y0 + rr}, {x0 + rr, y1 - rr}, {x1 - rr, y1 - rr}};
        for (const auto& [px, py] : corners) c.fill_circle(px, py, rr, col);
    };
    // Four shapes laid over each other: dark outside, then a light one, then a darker one that
    // starts a pixel further right and down, then the face. What shows is a light edge at the top
    // and left and a dark one at the bottom and right.
    rounded(0, 0, w, h, shade(base, 0.45));
    rounded(1, 1, w - 1, h - 1, shade(base, 1.3));
    rounded(2, 2, w - 1, h - 1, shade(base, 0.7));
    rounded(2, 2, w - 2, h - 2, base);
}

void paint_tile(Canvas& c, const SpriteInfo& info, int f) {
    const double w = info.width, h = info.height;
    Rgba base = main_colour(info, 0.45, 0.75);
    // Odd frames are the lit state, and the mark and bevel derived from base brighten with them.
    if (f % 2 == 1) base = shade(base, 1.25);  // a lit (chosen) tile
    bevel_panel(c, w, h, base, std::min(w, h) * 0.15);
    const std::uint32_t hash = name_hash(info.name);
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.22;
    const Rgba mark = shade(base, 0.5);
    // The name picks the mark as well as the hue, so tiles with different names can be told apart
    // by shape too. With frame labels the name differs by frame, and so do mark and hue.
    switch (hash % 3) {
        case 0:
            c.fill_circle(cx, cy, r, mark);
            break;
        case 1:
            c.fill_polygon({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, mark);
            break;
        default:
            c.fill_polygon({{cx - r, cy + r * 0.8}, {cx, cy - r}, {cx + r, cy + r * 0.8}}, mark);
            break;
    }
}

// A tile bearing one symbol a frame: skull, sword, crown, moon, star, flame,
// eye, hammer, then again from the skull.
void paint_symbol_tile(Canvas& c, const SpriteInfo& info, int f) {
    // The symbol depends only on the frame number, not on the name. Measures are multiples of r,
    // so the symbols scale with the shorter side of the tile.
    const double w = info.width, h = info.height, s = std::min(w, h);
    const Rgba base = main_colour(info, 0.35, 0.45);
    bevel_panel(c, w, h, base, s * 0.15);
    const double cx = w / 2, cy = h / 2, r = s * 0.32;
    const Rgba bone{236, 228, 206, 255}, steel{200, 210, 225, 255}, gold{250, 200, 60, 255},
        ink = shade(base, 0.35);
    switch (f % 8) {
        case 0:  // skull: a round head, two dark eyes, a jaw with teeth
            c.fill_circle(cx, cy - r * 0.15, r * 0.8, bone);
            c.fill_rect(cx - r * 0.45, cy + r * 0.4, cx + r * 0.45, cy + r * 0.85, bone);
            c.fill_circle(cx - r * 0.32, cy - r * 0.2, r * 0.22, ink);
            c.fill_circle(cx + r * 0.32, cy - r * 0.2, r * 0.22, ink);
            for (int t = -1; t <= 1; ++t)
                c.line(cx + t * r * 0.2, cy + r * 0.45, cx + t * r * 0.2, cy + r * 0.85, ink);
            break;
        case 1:  // sword: a blade pointing up, a cross guard, a grip
            c.fill_polygon({{cx, cy - r},
                            {cx + r * 0.14, cy - r * 0.8},
                            {cx + r * 0.14, cy + r * 0.4},
                            {cx - r * 0.14, cy + r * 0.4},
                            {cx - r * 0.14, cy - r * 0.8}},
                           steel);
            c.fill_rect(cx - r * 0.5, cy + r * 0.4, cx + r * 0.5, cy + r * 0.55, gold);
            c.fill_rect(cx - r * 0.1, cy + r * 0.55, cx + r * 0.1, cy + r, gold);
            break;
        case 2:  // crown: a band with three points and jewels
            c.fill_polygon({{cx - r, cy + r * 0.6},
                            {cx - r, cy - r * 0.5},
                            {cx - r * 0.5, cy},
                            {cx, cy - r * 0.8},
                            {cx + r * 0.5, cy},
                            {cx + r, cy - r * 0.5},
                            {cx + r, cy + r * 0.6}},
                           gold);
            c.fill_circle(cx, cy + r * 0.25, r * 0.16, Rgba{220, 40, 60, 255});
            break;
        case 3:  // moon: a crescent
            c.fill_circle(cx, cy, r * 0.85, Rgba{245, 240, 190, 255});
            // The crescent is made by covering part of the disc with the tile's own face colour,
            // which works because the bevelled face is one even shade.
            c.fill_circle(cx + r * 0.4, cy - r * 0.2, r * 0.7, base);
            break;
        case 4: {  // star: five points
            std::vector<Point> pts;
            for (int i = 0; i < 10; ++i) {
                // Ten points 36 degrees apart, starting at the top, with the radius switching
                // between the tips and the notches.
                const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 == 0 ? r : r * 0.42;
                pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
            }
            c.fill_polygon(pts, gold);
            break;
        }
        case 5:  // flame: an orange tongue with a yellow heart
            c.fill_polygon({{cx, cy - r},
                            {cx + r * 0.55, cy - r * 0.1},
                            {cx + r * 0.6, cy + r * 0.5},
                            {cx, cy + r * 0.9},
                            {cx - r * 0.6, cy + r * 0.5},
                            {cx - r * 0.55, cy - r * 0.1}},
                           Rgba{240, 110, 30, 255});
            c.fill_ellipse(cx, cy + r * 0.4, r * 0.28, r * 0.4, Rgba{255, 220, 80, 255});
            break;
        case 6:  // eye: a white almond, an iris and a pupil
            c.fill_ellipse(cx, cy, r * 0.95, r * 0.5, Rgba{240, 240, 240, 255});
            c.fill_circle(cx, cy, r * 0.4, Rgba{60, 150, 90, 255});
            c.fill_circle(cx, cy, r * 0.18, ink);
            break;
        default:  // hammer: a heavy head on a handle
            c.fill_rect(cx - r * 0.1, cy - r * 0.3, cx + r * 0.1, cy + r, Rgba{150, 100, 60, 255});
            c.fill_rect(cx - r * 0.75, cy - r * 0.85, cx + r * 0.75, cy - r * 0.25, steel);
            break;
    }
}

// The readable part of a sprite's name: without its "spr" prefix, with
// blanks for underscores.
std::string label_of(const std::string& name) {
    // Keeps the original spelling for display and uses a lowered copy only to compare prefixes.
    std::string s = name;
    // Longer forms come before their shorter ones, or "spr" would match first and leave the
    // underscore behind as a leading blank. One prefix is removed at most: "spr_btn_start" becomes
    // "btn start".
    for (const char* prefix : {"spr_", "spr", "s_", "btn_", "btn", "txt_", "txt"})
        if (lower(s).rfind(prefix, 0) == 0 && s.size() > std::string(prefix).size()) {
            // Reached only when something remains after the prefix, so a sprite named just "btn"
            // keeps its name and does not end up without a label.
            s = s.substr(std::string(prefix).size());
            break;
        }
    for (char& ch : s)
        if (ch == '_') ch = ' ';
    return s;
}

// Words painted into the frame, as large as fit, centred.
void paint_words(Canvas& c, Fonts* fonts, const std::string& words, double x0, double y0, double x1,
                 double y1, Rgba colour, bool rim) {
    // Without fonts or words nothing is drawn, so callers can pass both on unchecked.
    if (!fonts || words.empty()) return;
    // Drawn in the big title font and scaled to fit.
    const Image& img = fonts->render(0, words);
    // Guards the divisions below against an empty picture.
    if (img.w == 0 || img.h == 0) return;
    // One factor for both directions keeps the proportions of the letters. A 200 by 50 picture in
    // a 100 by 20 box gets min(0.5, 0.4), becomes 80 by 20 and is then centred with 10 pixels on
    // either side.
    const double k = std::min((x1 - x0) / img.w, (y1 - y0) / img.h);
    Placement at;
    at.xscale = at.yscale = k;
    at.x = (x0 + x1) / 2 - img.w * k / 2;
    at.y = (y0 + y1) / 2 - img.h * k / 2;
    if (rim) {
        // The tint multiplies the picture's colour, so the same rendered words serve for the dark
        // rim and for the coloured text.
        at.tint = kInk;
        // One pixel to each side, and one diagonal copy that makes the rim heavier at the lower
        // right, like a small shadow.
        const Point around[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}};
        for (const auto& [dx, dy] : around) {
            Placement o = at;
            o.x += dx;
            o.y += dy;
            c.blit(img, o);
        }
    }
    // The coloured copy must come last, at the unshifted place, to cover the middle of the dark
    // ones.
    at.tint = colour;
    c.blit(img, at);
}

void paint_button(Canvas& c, const SpriteInfo& info, Fonts* fonts, int f) {
    const double w = info.width, h = info.height;
    Rgba base = kind_colour(info, Rgba{70, 110, 190, 255});
    double dy = 0;
    // Frames go by threes: normal, hover, pressed. A button with a single frame only has the
    // normal look.
    if (f % 3 == 1) base = shade(base, 1.3);  // hover
    if (f % 3 == 2) {                         // pressed
        base = shade(base, 0.75);
        // The words move down a pixel with the press, while the panel stays where it is.
        dy = 1;
    }
    bevel_panel(c, w, h, base, std::min(w, h) * 0.3);
    // A faint white sheen over the upper part, added before the words so it does not veil them.
    c.fill_rect(3, 3, w - 3, h * 0.4, with_alpha(Rgba{255, 255, 255, 255}, 0.18));
    paint_words(c, fonts, label_of(info.name), w * 0.12, h * 0.2 + dy, w * 0.88, h * 0.8 + dy,
                Rgba{255, 255, 255, 255}, false);
}

void paint_text(Canvas& c, const SpriteInfo& info, Fonts* fonts) {
    const double w = info.width, h = info.height;
    const Rgba gold = kind_colour(info, Rgba{255, 215, 80, 255});
    // Headless use may come without fonts; a plain bar then marks where the words would be.
    if (!fonts) {
        c.fill_rect(w * 0.1, h * 0.4, w * 0.9, h * 0.6, gold);
        return;
    }
    // A pixel is kept free on each side for the rim around the letters.
    paint_words(c, fonts, label_of(info.name), 1, 1, w - 1, h - 1, gold, true);
}

void paint_portrait(Canvas& c, const SpriteInfo& info, int f) {
    const double w = info.width, h = info.height, cx = w / 2;
    // The same costume rules as for a hero figure, so speaker and sprite match when their names
    // and colours do.
    const Costume co = costume_for(info, false);
    c.fill_rect(0, 0, w, h, Rgba{200, 160, 60, 255});
    c.gradient(2, 2, w - 2, h - 2, shade(co.shirt, 0.35), shade(co.shirt, 0.7));
    const double r = std::min(w, h) * 0.28;
    const double hy = h * 0.45;
    // From back to front: shoulders, neck, hair, face, headband. The hair is a larger disc than
    // the face is wide, so it shows around the top and the sides.
    c.fill_ellipse(cx, h - 2, w * 0.42, h * 0.22, co.shirt);
    c.fill_rect(cx - r * 0.35, hy + r * 0.6, cx + r * 0.35, h * 0.85, co.skin);
    c.fill_circle(cx, hy - r * 0.15, r * 1.08, co.hair);
    c.fill_ellipse(cx, hy + r * 0.05, r * 0.9, r, co.skin);
    c.fill_rect(cx - r * 1.0, hy - r * 0.55, cx + r * 1.0, hy - r * 0.35, co.band);
    // Every fourth frame has closed eyes while every second one has an open mouth, so a loop over
    // four frames talks and blinks; frame 3 does both.
    const bool blink = f % 4 == 3;
    for (int side : {-1, 1}) {
        const double ex = cx + side * r * 0.38, ey = hy;
        if (blink)
            c.fill_rect(ex - r * 0.18, ey, ex + r * 0.18, ey + std::max(1.0, r * 0.06), kInk);
        else
            c.fill_circle(ex, ey, std::max(1.0, r * 0.13), kInk);
    }
    const double open = f % 2 == 1 ? r * 0.14 : r * 0.05;
    c.fill_ellipse(cx, hy + r * 0.5, r * 0.28, std::max(0.8, open), Rgba{120, 40, 40, 255});
}

// The hue a trap's name asks for: grass, desert, blood, emerald, bubble or
// ice; otherwise the fallback.
Rgba word_colour(const SpriteInfo& info, const std::string& name, Rgba fallback) {
    // Like kind_colour, but an unset colour is first sought in the name. The first word found
    // decides, so "grass" goes before "ice" in a name with both.
    if (info.colour != kUnsetSpriteColour) return game_colour(info.colour);
    if (has_any(name, {"grass", "emerald"})) return Rgba{70, 160, 70, 255};
    if (has_any(name, {"desert", "sand"})) return Rgba{205, 170, 110, 255};
    if (has_any(name, {"blood"})) return Rgba{150, 25, 30, 255};
    if (has_any(name, {"bubble"})) return Rgba{110, 170, 235, 255};
    if (has_any(name, {"ice", "frost"})) return Rgba{190, 230, 250, 255};
    return fallback;
}

// A hand reaching up out of the ground, fingers spread; a grab is the same
// arm closed into a fist.
void paint_hand(Canvas& c, double w, double h, Rgba skin, bool closed) {
    const double cx = w / 2;
    c.fill_ellipse(cx, h * 0.97, w * 0.48, h * 0.08, shade(skin, 0.5));
    c.fill_rect(cx - w * 0.14, h * 0.45, cx + w * 0.14, h * 0.95, shade(skin, 0.85));
    // The arm and the mound of earth are common to both forms. The fist needs only a disc and
    // three dark lines between the fingers.
    if (closed) {
        c.fill_circle(cx, h * 0.38, w * 0.26, skin);
        for (int i = 0; i < 3; ++i)
            c.line(cx - w * 0.18 + i * w * 0.12, h * 0.24, cx - w * 0.18 + i * w * 0.12, h * 0.4,
                   shade(skin, 0.6), 1);
        return;
    }
    c.fill_ellipse(cx, h * 0.42, w * 0.22, h * 0.1, skin);
    // Finger tips as shares of the frame: x from the centre line, y from the top. The outer ones
    // are lower, and the two sides differ slightly.
    const double tips[5][2] = {{-0.36, 0.3}, {-0.18, 0.08}, {0.0, 0.03}, {0.18, 0.08}, {0.34, 0.2}};
    // Each finger starts at 0.55 of its tip's sideways offset, so the fingers fan out from the
    // palm.
    for (const auto& t : tips)
        c.line(cx + t[0] * w * 0.55, h * 0.42, cx + t[0] * w, h * t[1], skin,
               std::max(2.0, w * 0.09));
}

// Spikes that hang from their top edge and point down.
void paint_hanging_spike(Canvas& c, double w, double h, Rgba tone) {
    // About one spike per 12 pixels, at least one: a width of 40 gives three, each stretched to a
    // third of the width.
    const int n = std::max(1, static_cast<int>(w / 12));
    for (int i = 0; i < n; ++i) {
        const double x0 = i * w / n, x1 = (i + 1) * w / n, mid = (x0 + x1) / 2;
        c.fill_polygon({{x0, 0}, {x1, 0}, {mid, h}}, tone);
        // The left half again in a lighter tone, which makes the flat triangle look round.
        c.fill_polygon({{x0, 0}, {mid, 0}, {mid, h}}, shade(tone, 1.25));
    }
    c.fill_rect(0, 0, w, std::max(2.0, h * 0.06), shade(tone, 0.7));
}

// A translucent block of ice; from frame `crack` of the animation on it
// splits along cracks and its pieces drift apart.
void paint_ice_block(Canvas& c, double w, double h, Rgba ice, double split) {
    const Rgba body = with_alpha(ice, 0.8);
    // split runs from 0 for a whole block to 1 for fully broken. The whole block has a streak of
    // light and an outline; the pieces have neither.
    if (split <= 0) {
        c.fill_rect(1, 1, w - 1, h - 1, body);
        c.fill_rect(w * 0.15, h * 0.08, w * 0.3, h * 0.7,
                    with_alpha(Rgba{255, 255, 255, 255}, 0.6));
        c.outline_rect(1, 1, w - 1, h - 1, shade(ice, 0.7));
        return;
    }
    // How far the two upper pieces have moved outward and down, up to 0.3 of the width and 0.15 of
    // the height. Whatever leaves the canvas is clipped.
    const double gap = split * w * 0.3, drop = split * h * 0.15;
    c.fill_polygon({{1 - gap, 1 + drop},
                    {w * 0.5 - gap, 1 + drop},
                    {w * 0.4 - gap, h * 0.55 + drop},
                    {1 - gap, h * 0.6 + drop}},
                   body);
    c.fill_polygon({{w * 0.55 + gap, 1 + drop},
                    {w - 1 + gap, 1 + drop},
                    {w - 1 + gap, h * 0.5 + drop},
                    {w * 0.45 + gap, h * 0.6 + drop}},
                   body);
    // The lower piece stays where it is and only fades, from an alpha of 0.8 to 0.4 when fully
    // broken.
    c.fill_polygon({{1, h * 0.65},
                    {w * 0.45, h * 0.6},
                    {w * 0.55, h * 0.65},
                    {w - 1, h * 0.55},
                    {w - 1, h - 1},
                    {1, h - 1}},
                   with_alpha(ice, 0.8 * (1 - split * 0.5)));
}

// Picks a design by the first word found in the lowered name, draws it and returns. The order of
// the tests matters: "dropspike" has to be caught before "spike", "electricfence" is a fence
// before it is a spark, and "firebreath" is a breath before it is a fire. A new word belongs above
// any test whose word it contains.
void paint_prop(Canvas& c, const SpriteInfo& info, const std::string& name, int f, int frames) {
    const double w = info.width, h = info.height, cx = w / 2;
    const double p = frames > 1 ? static_cast<double>(f) / frames : 0.0;
    if (has_any(name, {"acid", "drip"})) {
        // A bulb hanging from a twig that swells and lets go; a drop alone
        // when the picture is small.
        const Rgba acid = kind_colour(info, Rgba{120, 220, 60, 255});
        if (w > 12) c.fill_rect(0, 0, w, std::max(2.0, h * 0.15), Rgba{90, 70, 45, 255});
        // In a larger picture the bulb swells from 0.2 of the shorter side towards 0.3; a small
        // one shows a single drop of fixed size.
        const double r = std::min(w, h) * (w > 12 ? 0.2 + 0.1 * p : 0.4);
        c.fill_circle(cx, h - r - 1, r, acid);
        // A triangle standing on the upper part of the disc turns it into a drop.
        c.fill_polygon({{cx - r * 0.7, h - r * 1.5}, {cx, h - r * 3}, {cx + r * 0.7, h - r * 1.5}},
                       acid);
        return;
    }
    if (has_any(name, {"globe", "orb"})) {
        // A glass globe whose glow swells and fades over the frames.
        const Rgba glow = kind_colour(info, Rgba{120, 200, 255, 255});
        const double r = std::min(w, h) * 0.42;
        c.fill_circle(cx, h / 2, r, with_alpha(glow, 0.35 + 0.3 * std::sin(kPi * p)), 0.5);
        c.fill_circle(cx, h / 2, r * 0.55, shade(glow, 1.3));
        c.fill_circle(cx - r * 0.25, h / 2 - r * 0.25, r * 0.15, Rgba{255, 255, 255, 255});
        return;
    }
    if (has_any(name, {"fence"})) {
        // Posts strung with wire; the sparking frames light the wires.
        const Rgba post = kind_colour(info, Rgba{110, 110, 120, 255});
        for (const double x : {w * 0.1, w * 0.5, w * 0.9})
            c.fill_rect(x - 2, h * 0.1, x + 2, h, post);
        // Odd frames carry the spark: the wires turn pale and twice as thick. A still fence stays
        // dark.
        const bool lit = frames > 1 && f % 2 == 1;
        for (int i = 0; i < 4; ++i) {
            const double y = h * (0.2 + 0.2 * i);
            c.line(0, y, w, y, lit ? Rgba{200, 240, 255, 255} : shade(post, 1.3), lit ? 2 : 1);
        }
        return;
    }
    if (has_any(name, {"spark", "electric"})) {
        const Rgba bolt = kind_colour(info, Rgba{190, 235, 255, 255});
        // The two bends swap sides with every frame, so the bolt jumps while its ends stay fixed.
        const double jig = (f % 2 ? 1 : -1) * w * 0.15;
        c.line(w * 0.2, 0, cx + jig, h * 0.45, bolt, 2);
        c.line(cx + jig, h * 0.45, cx - jig, h * 0.6, bolt, 2);
        c.line(cx - jig, h * 0.6, w * 0.8, h, bolt, 2);
        return;
    }
    if (has_any(name, {"breath"})) {
        // A tongue of fire blown out sideways from the picture's open end;
        // a name ending in l blows to the left.
        const bool left = !name.empty() && name.back() == 'l';
        const double flick = frames > 1 ? std::sin(2 * kPi * p) * h * 0.08 : 0;
        // Swapping root and tip mirrors both flames, so the shapes are written only once.
        const double root = left ? w : 0, tip = left ? 0 : w;
        const Rgba flame = kind_colour(info, Rgba{255, 120, 20, 255});
        c.fill_polygon({{root, h * 0.2}, {tip, h * 0.5 + flick}, {root, h * 0.95}}, flame);
        c.fill_polygon({{root, h * 0.4}, {(root + tip) / 2, h * 0.55 + flick}, {root, h * 0.8}},
                       Rgba{255, 230, 120, 255});
        return;
    }
    if (has_any(name, {"cannon"})) {
        // A barrel raised to the upper left on a wheeled carriage.
        const Rgba metal = kind_colour(info, Rgba{150, 170, 190, 255});
        c.fill_polygon(
            {{w * 0.05, h * 0.15}, {w * 0.2, h * 0.02}, {w * 0.75, h * 0.55}, {w * 0.6, h * 0.7}},
            metal);
        c.fill_rect(w * 0.35, h * 0.55, w * 0.9, h * 0.8, shade(metal, 0.7));
        c.fill_circle(w * 0.45, h * 0.82, h * 0.17, Rgba{90, 70, 50, 255});
        c.fill_circle(w * 0.8, h * 0.82, h * 0.17, Rgba{90, 70, 50, 255});
        return;
    }
    if (has_any(name, {"hand"})) {
        paint_hand(c, w, h, word_colour(info, name, Rgba{200, 160, 130, 255}), false);
        return;
    }
    if (has_any(name, {"grab", "fist"})) {
        paint_hand(c, w, h, word_colour(info, name, Rgba{200, 160, 130, 255}), true);
        return;
    }
    if (has_any(name, {"icicle", "stalactite", "dropspike"})) {
        paint_hanging_spike(c, w, h, word_colour(info, name, Rgba{140, 130, 120, 255}));
        return;
    }
    if (has_any(name, {"iceblock", "icebreak", "iced"})) {
        // Something dark held inside the ice, until it breaks.
        const Rgba ice = kind_colour(info, Rgba{180, 225, 250, 255});
        // Only a breaking block splits, and from its first frame on: with four frames split is
        // 0.25, 0.5, 0.75 and 1. The other ice names stay whole.
        const double split = has_any(name, {"icebreak"}) ? (f + 1.0) / frames : 0.0;
        // Painted before the translucent ice so that it shows through. It is gone as soon as the
        // block cracks.
        if (split <= 0) c.fill_ellipse(cx, h * 0.5, w * 0.28, h * 0.36, Rgba{60, 70, 100, 255});
        paint_ice_block(c, w, h, ice, split);
        return;
    }
    if (has_any(name, {"frost"})) {
        // A cluster of ice crystals with a cold glow.
        const Rgba ice = word_colour(info, name, Rgba{190, 230, 250, 255});
        c.fill_ellipse(cx, h * 0.75, w * 0.5, h * 0.28, with_alpha(ice, 0.35), 0.6);
        // One row per crystal: centre, top and half width, as shares of the frame. They grow from
        // the bottom edge.
        const double spikes[4][3] = {
            {0.3, 0.15, 0.16}, {0.5, 0.0, 0.2}, {0.7, 0.2, 0.15}, {0.42, 0.35, 0.12}};
        // The top also sets the shade, so the shorter crystals are lighter, from 0.9 for the
        // tallest to 1.25 for the shortest.
        for (const auto& s : spikes)
            c.fill_polygon({{w * (s[0] - s[2]), h}, {w * s[0], h * s[1]}, {w * (s[0] + s[2]), h}},
                           shade(ice, 0.9 + s[1]));
        return;
    }
    if (has_any(name, {"web", "cocoon"})) {
        // A cocoon wound in strands.
        const Rgba silk = kind_colour(info, Rgba{235, 235, 240, 255});
        c.fill_ellipse(cx, h * 0.52, w * 0.42, h * 0.46, shade(silk, 0.85));
        for (double y = h * 0.12; y < h * 0.95; y += 5)
            c.line(w * 0.12, y, w * 0.88, y + 3, silk, 1);
        c.line(cx, 0, cx, h * 0.1, silk, 1);
        return;
    }
    if (has_any(name, {"tree", "palm"})) {
        c.fill_rect(cx - w * 0.08, h * 0.5, cx + w * 0.08, h, Rgba{110, 70, 40, 255});
        const Rgba leaf = kind_colour(info, Rgba{50, 140, 60, 255});
        c.fill_circle(cx, h * 0.35, std::min(w * 0.4, h * 0.3), leaf);
        c.fill_circle(cx - w * 0.2, h * 0.45, std::min(w * 0.25, h * 0.2), shade(leaf, 0.85));
        c.fill_circle(cx + w * 0.18, h * 0.28, std::min(w * 0.2, h * 0.16), shade(leaf, 1.2));
        return;
    }
    if (has_any(name, {"rock", "stone", "boulder"})) {
        const Rgba rock = kind_colour(info, Rgba{130, 125, 120, 255});
        c.fill_polygon({{w * 0.05, h},
                        {w * 0.15, h * 0.35},
                        {w * 0.45, h * 0.08},
                        {w * 0.8, h * 0.25},
                        {w * 0.97, h}},
                       rock);
        c.fill_polygon({{w * 0.2, h * 0.4}, {w * 0.45, h * 0.15}, {w * 0.55, h * 0.4}},
                       shade(rock, 1.25));
        return;
    }
    if (has_any(name, {"torch", "fire", "flame", "lamp", "candle"})) {
        c.fill_rect(cx - w * 0.07, h * 0.4, cx + w * 0.07, h, Rgba{100, 70, 45, 255});
        // Only the outer flame sways; the bright heart and the stick stand still.
        const double flick = frames > 1 ? std::sin(2 * kPi * p) : 0;
        const Rgba flame = kind_colour(info, Rgba{255, 140, 30, 255});
        c.fill_ellipse(cx + flick * w * 0.05, h * 0.25, w * 0.22, h * 0.18, flame, 0.3);
        c.fill_ellipse(cx, h * 0.3, w * 0.1, h * 0.09, Rgba{255, 240, 150, 255});
        return;
    }
    if (has_any(name, {"flag", "banner", "pennant"})) {
        // A pole with a pennant flying from its top.
        c.fill_rect(w * 0.12, h * 0.04, w * 0.2, h, Rgba{120, 110, 100, 255});
        const Rgba cloth = kind_colour(info, Rgba{220, 40, 40, 255});
        c.fill_polygon({{w * 0.2, h * 0.06}, {w * 0.95, h * 0.2}, {w * 0.2, h * 0.36}}, cloth);
        c.fill_polygon({{w * 0.2, h * 0.06}, {w * 0.6, h * 0.14}, {w * 0.2, h * 0.2}},
                       shade(cloth, 1.25));
        c.fill_rect(w * 0.04, h * 0.94, w * 0.3, h, Rgba{90, 85, 80, 255});
        return;
    }
    if (has_any(name, {"sand", "bog", "mud", "swamp"})) {
        // A sunken patch with rings that sink as the frames go.
        const Rgba mud = kind_colour(info, Rgba{200, 170, 110, 255});
        c.fill_rect(0, 0, w, h, shade(mud, 0.85));
        c.fill_rect(0, 0, w, std::max(2.0, h * 0.12), shade(mud, 1.2));
        for (int i = 0; i < 3; ++i) {
            const double x = w * (0.2 + 0.3 * i);
            c.fill_ellipse(x, h * 0.55, w * 0.09, h * 0.18, shade(mud, 0.65), 0.3);
            c.fill_ellipse(x, h * 0.55, w * 0.05, h * 0.09, shade(mud, 0.8));
        }
        return;
    }
    if (has_any(name, {"hiding", "bush", "shrub"})) {
        const Rgba leaf = kind_colour(info, Rgba{50, 120, 55, 255});
        c.fill_ellipse(w * 0.5, h * 0.62, w * 0.48, h * 0.38, shade(leaf, 0.8));
        c.fill_ellipse(w * 0.3, h * 0.45, w * 0.26, h * 0.3, leaf);
        c.fill_ellipse(w * 0.68, h * 0.4, w * 0.28, h * 0.32, shade(leaf, 1.15));
        c.fill_ellipse(w * 0.5, h * 0.25, w * 0.22, h * 0.22, shade(leaf, 1.3));
        return;
    }
    if (has_any(name, {"climb", "ladder", "vine", "rope"})) {
        // Two rails and rungs, every 16 pixels so that a stretched one keeps
        // its step.
        const Rgba wood = kind_colour(info, Rgba{150, 105, 60, 255});
        c.fill_rect(w * 0.12, 0, w * 0.26, h, wood);
        c.fill_rect(w * 0.74, 0, w * 0.88, h, wood);
        for (double y = 6; y < h; y += 16)
            c.fill_rect(w * 0.12, y, w * 0.88, y + 3, shade(wood, 1.2));
        return;
    }
    if (has_any(name, {"spring", "bounce", "trampoline"})) {
        // A plate on a coil, squeezed a little on the later frames.
        const Rgba metal = kind_colour(info, Rgba{200, 200, 210, 255});
        // The plate sinks from 0.1 of the height towards 0.3 as the frames go, and the coil below
        // takes its length from this value.
        const double top = h * (0.1 + 0.2 * p);
        c.fill_rect(w * 0.05, top, w * 0.95, top + h * 0.22, Rgba{220, 60, 50, 255});
        for (int i = 0; i < 3; ++i) {
            // Places three turns evenly in what is left under the plate, so they move closer
            // together as it sinks.
            const double y = top + h * 0.22 + (h - top - h * 0.22) * (i + 0.5) / 3;
            c.line(w * 0.25, y - 1, w * 0.75, y + 1, metal, 1.5);
        }
        c.fill_rect(w * 0.15, h * 0.88, w * 0.85, h, shade(metal, 0.6));
        return;
    }
    if (has_any(name, {"lava", "magma"})) {
        // A glowing pool whose bubbles rise and burst as the frames go.
        const Rgba glow = kind_colour(info, Rgba{240, 90, 20, 255});
        c.gradient(0, h * 0.25, w, h, shade(glow, 1.3), shade(glow, 0.55));
        for (int i = 0; i < 3; ++i) {
            // The bubbles are a third of the cycle apart, and the remainder sends each back to the
            // bottom after reaching the top. While rising from 0.8 to 0.3 of the height they
            // shrink from 5 pixels to 2.
            const double x = w * (0.2 + 0.3 * i), rise = std::fmod(p + i / 3.0, 1.0);
            c.fill_circle(x, h * (0.8 - 0.5 * rise), 2 + 3 * (1 - rise), shade(glow, 1.7));
        }
        return;
    }
    if (has_any(name, {"pillar", "column"})) {
        const Rgba stone = kind_colour(info, Rgba{150, 90, 170, 255});
        c.fill_rect(w * 0.15, 0, w * 0.85, h * 0.08, shade(stone, 1.2));
        c.fill_rect(w * 0.25, h * 0.08, w * 0.75, h * 0.92, stone);
        // A strip of light that wanders across the shaft with the frames, from 0.3 of the width to
        // almost 0.6.
        c.fill_rect(w * 0.3 + w * 0.3 * p, h * 0.08, w * 0.36 + w * 0.3 * p, h * 0.92,
                    shade(stone, 1.35));
        c.fill_rect(w * 0.15, h * 0.92, w * 0.85, h, shade(stone, 0.8));
        return;
    }
    if (has_any(name, {"cloud", "puff"})) {
        const Rgba white = kind_colour(info, Rgba{250, 250, 255, 255});
        c.fill_ellipse(w * 0.5, h * 0.62, w * 0.46, h * 0.3, white, 0.4);
        c.fill_ellipse(w * 0.33, h * 0.45, w * 0.2, h * 0.26, white, 0.4);
        c.fill_ellipse(w * 0.62, h * 0.38, w * 0.24, h * 0.3, white, 0.4);
        return;
    }
    if (has_any(name, {"wind", "gust"})) {
        const Rgba air = with_alpha(kind_colour(info, Rgba{230, 240, 255, 255}), 0.7);
        for (int i = 0; i < 3; ++i) {
            // The streaks start at different phases, and each drifts to the right by up to 0.4 of
            // the width before starting over.
            const double y = h * (0.25 + 0.25 * i), x0 = w * std::fmod(p + i * 0.3, 1.0) * 0.4;
            c.line(x0, y, x0 + w * 0.6, y, air, 1.5);
        }
        return;
    }
    if (has_any(name, {"star"})) {
        const Rgba gold = kind_colour(info, Rgba{255, 230, 120, 255});
        // The twinkle: two slim crossed diamonds whose common size swings between 0.15 and 0.45 of
        // the shorter side.
        const double r = std::min(w, h) * (0.3 + 0.15 * std::sin(2 * kPi * p));
        c.fill_polygon({{cx, h / 2 - r * 1.5},
                        {cx + r * 0.4, h / 2},
                        {cx, h / 2 + r * 1.5},
                        {cx - r * 0.4, h / 2}},
                       gold);
        c.fill_polygon({{cx - r * 1.5, h / 2},
                        {cx, h / 2 - r * 0.4},
                        {cx + r * 1.5, h / 2},
                        {cx, h / 2 + r * 0.4}},
                       gold);
        return;
    }
    if (has_any(name, {"spike", "thorn", "hazard"})) {
        const Rgba steel = kind_colour(info, Rgba{190, 195, 205, 255});
        // One spike per 8 full pixels, at least one, stretched to fill the width. They stand on
        // the bottom edge, with the right half lit.
        const int n = std::max(1, static_cast<int>(w / 8));
        for (int i = 0; i < n; ++i) {
            const double x0 = i * w / n, x1 = (i + 1) * w / n;
            c.fill_polygon({{x0, h}, {(x0 + x1) / 2, 0}, {x1, h}}, steel);
            c.fill_polygon({{x0, h}, {(x0 + x1) / 2, 0}, {(x0 + x1) / 2, h}}, shade(steel, 1.2));
        }
        return;
    }
    if (has_any(name, {"door", "gate", "exit"})) {
        const Rgba wood = kind_colour(info, Rgba{130, 80, 45, 255});
        c.fill_rect(w * 0.1, h * 0.2, w * 0.9, h, wood);
        // A disc over the rectangle gives the door its rounded top.
        c.fill_circle(cx, h * 0.25, w * 0.4, wood);
        c.fill_rect(cx - 0.5, h * 0.1, cx + 0.5, h, shade(wood, 0.6));
        c.fill_circle(w * 0.7, h * 0.6, std::max(1.0, w * 0.05), Rgba{240, 200, 60, 255});
        return;
    }
    if (has_any(name, {"sign", "post"})) {
        c.fill_rect(cx - w * 0.06, h * 0.4, cx + w * 0.06, h, Rgba{110, 75, 45, 255});
        c.fill_rect(w * 0.08, h * 0.08, w * 0.92, h * 0.5,
                    kind_colour(info, Rgba{190, 150, 95, 255}));
        for (int i = 0; i < 3; ++i)
            c.fill_rect(w * 0.2, h * (0.17 + i * 0.1), w * 0.8, h * (0.17 + i * 0.1) + 1,
                        Rgba{90, 60, 40, 255});
        return;
    }
    if (has_any(name, {"barrel"})) {
        const Rgba wood = kind_colour(info, Rgba{150, 95, 50, 255});
        c.fill_ellipse(cx, h / 2, w * 0.45, h * 0.48, wood);
        for (double y : {0.25, 0.75})
            c.fill_rect(w * 0.07, h * y - 1, w * 0.93, h * y + 1, Rgba{80, 80, 90, 255});
        return;
    }
    // A crate.
    const Rgba wood = kind_colour(info, Rgba{175, 125, 70, 255});
    // The design for every name no test above has caught. It fills the whole frame, so the rim
    // added later finds no transparent pixel to ink.
    c.fill_rect(0, 0, w, h, shade(wood, 0.6));
    c.fill_rect(2, 2, w - 2, h - 2, wood);
    // Planks of about an eighth of the shorter side, at least 1.5 pixels thick.
    const double t = std::max(1.5, std::min(w, h) * 0.12);
    c.line(2, 2, w - 2, h - 2, shade(wood, 0.7), t);
    c.line(w - 2, 2, 2, h - 2, shade(wood, 0.7), t);
    c.outline_rect(2, 2, w - 2, h - 2, shade(wood, 1.2), std::max(1.0, t * 0.6));
}

}  // namespace

// Returns a strip of frames times the width, frame 0 at the left. Fonts may be null: buttons then
// have no words, and text becomes a bar. People are painted straight into the strip; the other
// kinds are painted a frame at a time on a small canvas and copied over.
Image paint_sprite(const SpriteInfo& info, Fonts* fonts) {
    // Zero or negative values in the catalogue count as 1, so the painters can divide by the
    // number of frames and the size.
    const int frames = std::max(1, info.frames), w = std::max(1, info.width),
              h = std::max(1, info.height);
    Image strip(w * frames, h);
    // Markers are invisible, but the empty strip still has the full size that callers expect of
    // the entry.
    if (info.kind == SpriteKind::Marker) return strip;
    const std::string name = lower(info.name);
    // A copy with the clamped sizes. Its name keeps the original spelling for hashes and labels,
    // while the lowered name is used for the word searches.
    SpriteInfo sized = info;
    sized.width = w;
    sized.height = h;
    sized.frames = frames;
    // An enemy is drawn as a person when its name holds an action, as in "guard_walk"; "slime" has
    // none and becomes a creature. The last test keeps "bat_attack" a creature although it has an
    // action.
    const bool person = info.kind == SpriteKind::Figure ||
                        (info.kind == SpriteKind::Enemy && action_of(name) != Action::Stand &&
                         !has_any(name, {"fly", "bat", "bird"}));
    if (person) {
        paint_figure(strip, sized, name, info.kind == SpriteKind::Enemy);
        // The rim can go over the whole strip at once because paint_figure leaves a free column at
        // the sides of each frame.
        outline(strip, kInk);
        return strip;
    }
    for (int f = 0; f < frames; ++f) {
        // A new transparent canvas for each frame, so nothing is left over from the one before and
        // drawing cannot reach its neighbours.
        Canvas c(w, h);
        if (!info.frame_labels.empty()) {
            const std::size_t n = info.frame_labels.size();
            // Spreads the labels evenly over the frames: eight frames with four labels give 0, 0,
            // 1, 1, 2, 2, 3, 3. As f is below frames, the index stays below n. Only the painters
            // that read info.name notice the label; the lowered name still comes from the entry.
            sized.name = info.frame_labels[static_cast<std::size_t>(f) * n / frames];
        }
        switch (info.kind) {
            case SpriteKind::Enemy:
                paint_creature(c, sized, name, f, frames, false);
                break;
            case SpriteKind::Boss:
                paint_creature(c, sized, name, f, frames, true);
                break;
            case SpriteKind::Shot:
                paint_shot(c, sized, f, frames);
                break;
            case SpriteKind::Floor:
                paint_floor(c, sized, name);
                break;
            case SpriteKind::Wall:
                paint_wall(c, sized);
                break;
            case SpriteKind::Water:
                paint_water(c, sized, f, frames);
                break;
            case SpriteKind::Pickup:
                paint_pickup(c, sized, name, f, frames);
                break;
            case SpriteKind::Effect:
                paint_effect(c, sized, f, frames);
                break;
            case SpriteKind::Tile:
                paint_tile(c, sized, f);
                break;
            case SpriteKind::Symbols:
                paint_symbol_tile(c, sized, f);
                break;
            case SpriteKind::Button:
                paint_button(c, sized, fonts, f);
                break;
            case SpriteKind::Text:
                paint_text(c, sized, fonts);
                break;
            case SpriteKind::Portrait:
                paint_portrait(c, sized, f);
                break;
            case SpriteKind::Prop:
                paint_prop(c, sized, name, f, frames);
                break;
            // Both have returned above; they are listed so that the switch names them explicitly.
            case SpriteKind::Figure:
            case SpriteKind::Marker:
                break;
        }
        Image frame = c.take();
        // Free-standing shapes get a rim. Tiles, panels and water are meant to meet their
        // surroundings, and the soft glow of shots and effects would be spoiled by one.
        const bool rimmed = info.kind == SpriteKind::Enemy || info.kind == SpriteKind::Boss ||
                            info.kind == SpriteKind::Pickup || info.kind == SpriteKind::Prop;
        // Done before copying, while the frame is alone, so the rim cannot spill into the next
        // frame.
        if (rimmed) outline(frame, kInk);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) strip.at(f * w + x, y) = frame.at(x, y);
    }
    return strip;
}

// --- backdrops -------------------------------------------------------------------

namespace {

// Zero stands for the default tone of the style. paint_plain is the exception: it takes the number
// as it is, so 0 gives black there.
constexpr int kUnsetBackgroundColour = 0;

// A height profile that repeats every `w` pixels: a sum of whole waves.
double ridge(double x, double w, std::uint32_t seed, int waves, double rough) {
    // Adds sines whose frequencies are whole numbers, so x and x + w give the same height and the
    // picture joins with its own copy. waves must be at least 1, as the sum is divided by total.
    double y = 0, amp = 1, total = 0;
    for (int k = 1; k <= waves; ++k) {
        // Six bits of the seed give each wave one of 64 phases. The shift grows by three for each
        // wave, so waves must stay at 10 or below.
        const double phase = ((seed >> (k * 3)) & 63) / 64.0 * 2 * kPi;
        const int freq = k * (1 + static_cast<int>((seed >> k) & 1));
        // Each wave is weaker than the last by the factor rough. With three waves and 0.5 the
        // weights are 1, 0.5 and 0.25, and dividing by 1.75 brings the sum back into [-1, 1].
        y += amp * std::sin(2 * kPi * freq * x / w + phase);
        total += amp;
        amp *= rough;
    }
    return y / total;  // in [-1, 1]
}

void paint_sky(Canvas& c, const BackgroundInfo& info, std::uint32_t hash) {
    const double w = info.width, h = info.height;
    const Rgba base =
        info.colour != kUnsetBackgroundColour ? game_colour(info.colour) : Rgba{90, 150, 230, 255};
    c.gradient(0, 0, w, h, shade(base, 0.6), shade(base, 1.55));
    // Clouds, wrapped so that the picture tiles.
    Random rng(hash);
    // One cloud per 110 pixels of width, at least three: a 640 wide sky gets five.
    const int clouds = std::max(3, static_cast<int>(w / 110));
    for (int i = 0; i < clouds; ++i) {
        // The random values are drawn in this order for each cloud; changing it rearranges the
        // whole sky.
        const double x = rng.random(w), y = h * (0.08 + rng.random(0.5)),
                     size = 18 + rng.random(26);
        const Rgba white = with_alpha(Rgba{255, 255, 255, 255}, 0.75 + rng.random(0.2));
        // Each cloud is painted three times, one width apart. What sticks out at one side comes in
        // again at the other, and copies wholly outside are clipped.
        for (double dx : {-w, 0.0, w}) {
            c.fill_ellipse(x + dx, y, size * 1.9, size * 0.55, white, 0.5);
            c.fill_ellipse(x + dx - size * 0.6, y - size * 0.25, size * 0.8, size * 0.6, white,
                           0.4);
            c.fill_ellipse(x + dx + size * 0.5, y - size * 0.35, size * 0.9, size * 0.7, white,
                           0.4);
        }
    }
}

// A storm: dark clouds over the upper sky, clearing downwards so that the
// layers behind show, and one forked bolt; the name's hash places both.
void paint_storm(Canvas& c, const BackgroundInfo& info, std::uint32_t hash) {
    const double w = info.width, h = info.height;
    const Rgba base =
        info.colour != kUnsetBackgroundColour ? game_colour(info.colour) : Rgba{50, 50, 70, 255};
    // Ends fully transparent at 0.65 of the height, so the lower part of the picture stays open.
    c.gradient(0, 0, w, h * 0.65, shade(base, 0.7), with_alpha(base, 0));
    Random rng(hash);
    const int clouds = std::max(4, static_cast<int>(w / 80));
    for (int i = 0; i < clouds; ++i) {
        const double x = rng.random(w), y = h * (0.04 + rng.random(0.3)),
                     size = 30 + rng.random(40);
        const Rgba grey = with_alpha(shade(base, 0.8 + rng.random(0.5)), 0.8);
        for (double dx : {-w, 0.0, w}) {
            c.fill_ellipse(x + dx, y, size * 2.2, size * 0.6, grey, 0.5);
            c.fill_ellipse(x + dx + size * 0.4, y - size * 0.3, size, size * 0.6, grey, 0.4);
        }
    }
    // The bolt: a jagged line from the clouds down, with one fork.
    const Rgba glow = Rgba{200, 210, 255, 110}, core = Rgba{250, 250, 255, 255};
    // Starts within the middle 0.6 of the width, because the bolt is not repeated at the sides as
    // the clouds are.
    double x = w * (0.2 + rng.random(0.6)), y = h * 0.2;
    const double fork_at = h * (0.35 + rng.random(0.15));
    bool forked = false;
    while (y < h * 0.7) {
        // Each piece moves up to 20 pixels sideways and at least 14 down, so the loop ends.
        const double nx = x + rng.random(40) - 20, ny = y + 14 + rng.random(18);
        // The wide translucent line goes first and the narrow bright one on top, which gives the
        // bolt its glow.
        c.line(x, y, nx, ny, glow, 6);
        c.line(x, y, nx, ny, core, 2);
        // The flag allows only one fork, at the first bend below fork_at.
        if (!forked && ny > fork_at) {
            forked = true;
            double fx = nx, fy = ny;
            // Five short pieces, each heading right and down, so the branch moves away from the
            // main bolt.
            for (int k = 0; k < 5; ++k) {
                const double gx = fx + 10 + rng.random(16), gy = fy + 10 + rng.random(14);
                c.line(fx, fy, gx, gy, glow, 4);
                c.line(fx, fy, gx, gy, core, 1.5);
                fx = gx;
                fy = gy;
            }
        }
        x = nx;
        y = ny;
    }
}

// A night sky darkening upwards; a starfield is one even shade instead, so
// that copies repeated down the screen meet without a seam.
void paint_stars(Canvas& c, const BackgroundInfo& info, std::uint32_t hash, bool even) {
    const double w = info.width, h = info.height;
    const Rgba base =
        info.colour != kUnsetBackgroundColour ? game_colour(info.colour) : Rgba{20, 20, 60, 255};
    if (even)
        c.fill_rect(0, 0, w, h, shade(base, 0.7));
    else
        c.gradient(0, 0, w, h, shade(base, 0.4), base);
    Random rng(hash);
    // One star per 900 pixels of area: 640 by 480 gives 341. Very small pictures may get none.
    const int stars = static_cast<int>(w * h / 900);
    for (int i = 0; i < stars; ++i) {
        const double x = rng.random(w), y = rng.random(h), b = 0.4 + rng.random(0.6);
        c.fill_rect(x, y, x + 1, y + 1, with_alpha(Rgba{255, 255, 230, 255}, b));
        // Only the brightest few get a halo, which makes them seem nearer than the rest.
        if (b > 0.93)
            c.fill_circle(x + 0.5, y + 0.5, 1.5, with_alpha(Rgba{255, 255, 230, 255}, 0.5));
    }
}

// Hills or mountains over a transparent sky, so that layers stack.
void paint_hills(Canvas& c, const BackgroundInfo& info, std::uint32_t hash, bool mountains) {
    const int w = info.width, h = info.height;
    const Rgba base = info.colour != kUnsetBackgroundColour
                          ? game_colour(info.colour)
                          : (mountains ? Rgba{110, 105, 150, 255} : Rgba{70, 150, 70, 255});
    // Painted column by column, because each column has its own crest height. Above the crest
    // nothing is drawn, so those pixels stay transparent.
    for (int x = 0; x < w; ++x) {
        const double xc = x + 0.5;
        double top;
        if (mountains) {
            // Sharp peaks: the absolute value of waves makes ridges.
            const double r = 1 - std::fabs(ridge(xc, w, hash, 3, 0.5));
            // Where the waves cross zero the absolute value has a corner, and r reaches 1 there:
            // that is the peak, at 0.28 of the height. Squaring r widens the valleys, which lie at
            // 0.78 at the lowest.
            top = h * (0.78 - 0.5 * r * r);
        } else {
            // Gentle hills: the crest stays between 0.39 and 0.71 of the height.
            top = h * (0.55 + 0.16 * ridge(xc, w, hash, 3, 0.45));
        }
        c.gradient(x, top, x + 1, h, shade(base, 1.1), shade(base, 0.55));
        c.fill_rect(x, top, x + 1, top + 2, shade(base, mountains ? 1.3 : 1.25));
        // Snow lies on peaks above 0.42 of the height and reaches further below that line the
        // higher the peak. At a height of 100 a crest at 32 has snow from 32 to 44.
        if (mountains && top < h * 0.42)
            c.fill_rect(x, top, x + 1, h * 0.42 + (h * 0.42 - top) * 0.2, Rgba{245, 245, 255, 255});
    }
    if (!mountains) {
        // Trees along the crests.
        Random rng(hash ^ 0x9e3779b9u);
        const int trees = std::max(2, w / 70);
        for (int i = 0; i < trees; ++i) {
            const double x = rng.random(w);
            // Repeats the crest formula used for the hills, with the same seed and factors, so the
            // trees stand on the ground. The two must be changed together.
            const double top = h * (0.55 + 0.16 * ridge(x, w, hash, 3, 0.45));
            const double s = 6 + rng.random(8);
            // The copies at both sides keep a tree cut by the edge whole when the picture repeats.
            for (double dx : {-static_cast<double>(w), 0.0, static_cast<double>(w)}) {
                c.fill_rect(x + dx - 1.5, top - s, x + dx + 1.5, top + 2, Rgba{90, 60, 40, 255});
                c.fill_circle(x + dx, top - s * 1.2, s * 0.8, shade(base, 0.6));
            }
        }
    }
}

void paint_city(Canvas& c, const BackgroundInfo& info, std::uint32_t hash) {
    const double w = info.width, h = info.height;
    const Rgba base =
        info.colour != kUnsetBackgroundColour ? game_colour(info.colour) : Rgba{50, 55, 80, 255};
    Random rng(hash);
    double x = 0;
    while (x < w) {
        const double bw = 30 + rng.random(50), top = h * (0.35 + rng.random(0.4));
        // The last house is cut at the edge; x then passes w and the loop ends. Otherwise a gap of
        // two pixels follows each house.
        const double right = std::min(w, x + bw);
        const Rgba wall = shade(base, 0.8 + rng.random(0.4));
        c.fill_rect(x, top, right, h, wall);
        // A grid of windows with a margin to the walls and the roof. Each place draws one random
        // number, whether it is lit or not, so the share of lit windows can change without moving
        // the houses' other windows.
        for (double wy = top + 6; wy < h - 6; wy += 12)
            for (double wx = x + 5; wx + 5 < right; wx += 10)
                if (rng.random(1) < 0.45)
                    c.fill_rect(wx, wy, wx + 4, wy + 6, Rgba{250, 220, 120, 255});
        x = right + 2;
    }
}

// Battlements and towers in silhouette over an open sky: a crenellated
// curtain wall with towers at even steps (so the picture tiles across), a
// few arrow slits lit.
void paint_towers(Canvas& c, const BackgroundInfo& info, std::uint32_t hash) {
    const double w = info.width, h = info.height;
    const Rgba stone =
        info.colour != kUnsetBackgroundColour ? game_colour(info.colour) : Rgba{45, 40, 55, 255};
    Random rng(hash);
    // Fills from top down to the bottom edge and sets teeth of 6 pixels every 12 on it. Only teeth
    // that fit as a whole are drawn.
    const auto crenels = [&](double x0, double x1, double top, Rgba tone) {
        c.fill_rect(x0, top, x1, h, tone);
        for (double x = x0; x + 6 <= x1; x += 12) c.fill_rect(x, top - 6, x + 6, top, tone);
    };
    crenels(0, w, h * 0.62, stone);
    // The nearest whole number of towers for one per 200 pixels: 640 gives three, 213 pixels
    // apart.
    const int towers = std::max(1, static_cast<int>(std::lround(w / 200)));
    const double step = w / towers;
    for (int i = 0; i < towers; ++i) {
        // Each tower stands in the middle part of its own step, so towers keep apart from each
        // other and from the picture's edges.
        const double cx = i * step + step * (0.3 + rng.random(0.4));
        const double tw = 36 + rng.random(24), top = h * (0.25 + rng.random(0.15));
        const Rgba tone = shade(stone, 0.85 + rng.random(0.3));
        crenels(cx - tw / 2, cx + tw / 2, top, tone);
        // Slits go down to just above the curtain wall at 0.62 of the height, and about three in
        // five are lit.
        for (double y = top + 20; y < h * 0.6; y += 34)
            if (rng.random(1) < 0.6)
                c.fill_rect(cx - 2, y, cx + 2, y + 10, Rgba{240, 190, 90, 255});
    }
}

void paint_wall_backdrop(Canvas& c, const BackgroundInfo& info, std::uint32_t hash) {
    const double w = info.width, h = info.height;
    const Rgba stone =
        info.colour != kUnsetBackgroundColour ? game_colour(info.colour) : Rgba{95, 90, 105, 255};
    bricks(c, 0, 0, w, h, 32, 16, stone, hash);
    // Pillars and arched windows at even steps, so the picture tiles.
    const int bays = std::max(1, static_cast<int>(std::lround(w / 160)));
    // A whole number of bays fills the width exactly, so the pillar at the left edge follows the
    // last bay when the picture repeats.
    const double bay = w / bays;
    for (int i = 0; i < bays; ++i) {
        const double x0 = i * bay;
        c.fill_rect(x0, 0, x0 + 18, h, shade(stone, 0.75));
        c.fill_rect(x0 + 3, 0, x0 + 6, h, shade(stone, 1.05));
        const double wx = x0 + bay / 2, wy = h * 0.3, ww = bay * 0.18;
        c.fill_rect(wx - ww, wy, wx + ww, wy + h * 0.25, Rgba{25, 25, 45, 255});
        // A disc on the upper edge of the opening, as wide as the opening itself, forms the arch.
        // The bar painted next starts at the top of the arch.
        c.fill_circle(wx, wy, ww, Rgba{25, 25, 45, 255});
        c.fill_rect(wx - 1, wy - ww, wx + 1, wy + h * 0.25, shade(stone, 0.6));
    }
}

// A rock face that tiles both ways: strata bands of the stone's shades,
// cracks, and tufts of green on the ledges.
void paint_cliff(Canvas& c, const BackgroundInfo& info, std::uint32_t hash) {
    const int w = info.width, h = info.height;
    const Rgba stone =
        info.colour != kUnsetBackgroundColour ? game_colour(info.colour) : Rgba{165, 135, 100, 255};
    c.fill_rect(0, 0, w, h, stone);
    Random rng(hash);
    const int bands = std::max(3, h / 40);
    for (int b = 0; b < bands; ++b) {
        // Bands are exact shares of the height, so the last one ends at the bottom edge and copies
        // stacked on each other fit.
        const double y0 = static_cast<double>(h) * b / bands;
        const double band = static_cast<double>(h) / bands;
        const Rgba shade_b = shade(stone, 0.8 + rng.random(0.35));
        for (int x = 0; x < w; ++x) {
            // The wavy upper edge of the band, 0.05 to 0.25 of its height down. The strip above it
            // keeps the plain stone colour. Adding b to the seed gives each band its own wave.
            const double lip = band * (0.15 + 0.1 * ridge(x + 0.5, w, hash + b, 3, 0.5));
            c.fill_rect(x, y0 + lip, x + 1, y0 + band, shade_b);
            // Two light rows along the edge make it look like a ledge.
            c.fill_rect(x, y0 + lip, x + 1, y0 + lip + 2, shade(stone, 1.25));
        }
        for (int t = 0; t < 4; ++t) {
            const double x = rng.random(w);
            for (double dx : {-static_cast<double>(w), 0.0, static_cast<double>(w)})
                c.fill_ellipse(x + dx, y0 + band * 0.2, 7, 3, Rgba{80, 140, 60, 255});
        }
        for (int k = 0; k < 3; ++k) {
            const double x = rng.random(w), len = band * (0.4 + rng.random(0.4));
            c.line(x, y0 + band * 0.35, x + rng.random(8) - 4, y0 + band * 0.35 + len,
                   shade(stone, 0.55), 1);
        }
    }
}

// A row of firs over a transparent sky, their tops along a gentle ridge;
// each tree is drawn at its copies one width left and right so the row tiles.
void paint_forest(Canvas& c, const BackgroundInfo& info, std::uint32_t hash) {
    const int w = info.width, h = info.height;
    const Rgba base =
        info.colour != kUnsetBackgroundColour ? game_colour(info.colour) : Rgba{30, 70, 50, 255};
    const double floor_y = h * 0.78;
    // The ground is painted first, so trunks and boughs stand in front of it.
    c.fill_rect(0, floor_y, w, h, shade(base, 0.7));
    Random rng(hash);
    const int trees = std::max(3, w / 26);
    for (int i = 0; i < trees; ++i) {
        const double x = rng.random(w);
        // The common ridge gives the tree line its shape, and the random part lets single trees
        // differ from it.
        const double top = h * (0.3 + 0.12 * ridge(x, w, hash, 3, 0.5)) + rng.random(h * 0.12);
        const double half = 14 + rng.random(14);
        const Rgba body = shade(base, 0.8 + rng.random(0.4));
        for (double dx : {-static_cast<double>(w), 0.0, static_cast<double>(w)}) {
            const double cx = x + dx;
            c.fill_rect(cx - 2, top, cx + 2, h, shade(base, 0.45));
            // Tiers of boughs, wider going down.
            for (double t = 0; t < 1; t += 0.25) {
                // Four tiers start 0.225 of the tree's height apart but are 0.35 high, so each
                // overlaps the next and no trunk shows between them.
                const double y0 = top + (floor_y - top) * t * 0.9;
                const double y1 = y0 + (floor_y - top) * 0.35;
                for (double y = y0; y < y1; y += 1) {
                    const double k = (y - y0) / (y1 - y0);
                    // Within a tier the width grows from zero to its full value, row by row, which
                    // draws a triangle. Lower tiers are wider: the factor goes from 0.35 to about
                    // 0.84 of half.
                    const double r = half * (0.35 + t * 0.65) * k;
                    c.fill_rect(cx - r, y, cx + r, y + 1, body);
                }
            }
        }
    }
}

// The sea from a horizon two fifths down, over a transparent sky: a
// darkening gradient crossed by lines of light, straight across so it tiles.
void paint_sea(Canvas& c, const BackgroundInfo& info, std::uint32_t hash) {
    const double w = info.width, h = info.height;
    const Rgba base =
        info.colour != kUnsetBackgroundColour ? game_colour(info.colour) : Rgba{30, 110, 180, 255};
    const double horizon = h * 0.4;
    c.gradient(0, horizon, w, h, shade(base, 1.3), shade(base, 0.5));
    c.fill_rect(0, horizon, w, horizon + 2, shade(base, 1.7));
    Random rng(hash);
    // The distance between the lines grows with the distance from the horizon, and their length
    // with it, so the water seems to come nearer. The first step is 6.64 pixels.
    for (double y = horizon + 8; y < h; y += 6 + (y - horizon) * 0.08) {
        const double len = 10 + (y - horizon) * 0.3;
        for (int i = 0; i < 6; ++i) {
            const double x = rng.random(w);
            // The lines are repeated one width to each side, so those crossing the edge continue
            // in the next copy.
            for (double dx : {-w, 0.0, w})
                c.fill_rect(x + dx, y, x + dx + len, y + 1, with_alpha(shade(base, 1.8), 0.5));
        }
    }
}

void paint_plain(Canvas& c, const BackgroundInfo& info, std::uint32_t hash) {
    const double w = info.width, h = info.height;
    const Rgba base = game_colour(info.colour);
    c.fill_rect(0, 0, w, h, base);
    // A faint weave, so that even a plain backdrop shows that it moves.
    Random rng(hash);
    // Squares of 16 pixels in a checkerboard: the remainder is 0 or 16 in turn, which shifts every
    // second row. Each square is slightly lighter or darker than the base.
    for (double y = 0; y < h; y += 16)
        for (double x = std::fmod(y, 32.0); x < w; x += 32)
            c.fill_rect(x, y, x + 16, y + 16,
                        with_alpha(shade(base, rng.random(1) < 0.5 ? 1.08 : 0.92), 0.6));
}

}  // namespace

// Paints one picture in the style named by the entry and then the entry's lines of text over it.
// With fonts null the text is left out.
Image paint_background(const BackgroundInfo& info, Fonts* fonts) {
    BackgroundInfo sized = info;
    sized.width = std::max(1, info.width);
    sized.height = std::max(1, info.height);
    Canvas c(sized.width, sized.height);
    // The style chooses the painter and the name only seeds it, so two entries of one style get
    // different layouts.
    const std::string style = lower(info.style);
    const std::uint32_t hash = name_hash(info.name);
    // The first match decides, so narrower words stand before wider ones: "starfield" before
    // "star", and storms before skies, so that "storm clouds" is a storm. A style matching nothing
    // gets the plain weave.
    if (has_any(style, {"storm", "lightning"}))
        paint_storm(c, sized, hash);
    else if (has_any(style, {"sky", "cloud"}))
        paint_sky(c, sized, hash);
    else if (has_any(style, {"starfield"}))
        paint_stars(c, sized, hash, true);
    else if (has_any(style, {"star", "night", "space"}))
        paint_stars(c, sized, hash, false);
    else if (has_any(style, {"mountain"}))
        paint_hills(c, sized, hash, true);
    else if (has_any(style, {"hill"}))
        paint_hills(c, sized, hash, false);
    else if (has_any(style, {"forest", "trees"}))
        paint_forest(c, sized, hash);
    else if (has_any(style, {"sea", "ocean", "lake"}))
        paint_sea(c, sized, hash);
    else if (has_any(style, {"city", "town"}))
        paint_city(c, sized, hash);
    else if (has_any(style, {"tower", "battlement", "fortress"}))
        paint_towers(c, sized, hash);
    else if (has_any(style, {"cliff", "rock"}))
        paint_cliff(c, sized, hash);
    else if (has_any(style, {"wall", "castle", "cave"}))
        paint_wall_backdrop(c, sized, hash);
    else
        paint_plain(c, sized, hash);
    if (fonts) {
        // The lines go over the finished backdrop at their own coordinates, in order, so a later
        // one covers an earlier one where they overlap.
        for (const BackgroundInfo::Line& l : info.lines) {
            const Image& img = fonts->render(l.font, l.text);
            Placement at;
            at.x = l.x;
            at.y = l.y;
            // A white tint multiplies by one, so the text keeps the colour it was rendered with.
            at.tint = Rgba{255, 255, 255, 255};
            c.blit(img, at);
        }
    }
    return c.take();
}

}  // namespace eng
