/*
 * Software drawing into an in-memory RGBA image whose colours are not premultiplied by alpha.
 * Shapes and pictures are mapped through tf_ to canvas pixels, cut to clip_, and mostly reduced to
 * horizontal runs that end in fill_span or span. span picks the blending loop by opaque_: a canvas
 * known to be opaque takes the vector loops, which leave its alpha at 255, and other canvases take
 * the slower general one. A pixel belongs to a shape by where its centre lies, so edges are
 * half-open. Pictures are sampled at the nearest source pixel, by mapping canvas pixels back into
 * the source.
 */
#include "engine/platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define OSKARA_AVX2 1
#endif

#include "engine/core.h"

namespace eng {

namespace {

// v rounded half away from zero into 0..255 (NaN gives 0).
std::uint8_t byte(double v) {
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    auto r = static_cast<int>(v);
    if (v - r >= 0.5) ++r;  // exact: v - r is v's fraction
    return static_cast<std::uint8_t>(r);
}

// The first pixel whose centre lies at or after canvas coordinate v, kept
// within [lo, hi].
int first_px(double v, int lo, int hi) {
    if (!(v > lo)) return lo;  // also catches NaN
    if (v > hi) return hi;
    // Pixel i has its centre at i + 0.5, so the answer is the smallest i with i + 0.5 >= v: 3.5
    // gives 3 and 3.6 gives 4. Used for both ends of a range, this makes it half-open, and two
    // shapes sharing an edge neither overlap nor leave a gap.
    return std::clamp(static_cast<int>(std::ceil(v - 0.5)), lo, hi);
}

// The floor of v as an int, safe for any double the transforms produce.
int floor_px(double v) {
    // Casting a double outside int's range is undefined, so far values stop at a billion either
    // way; NaN fails the comparison and takes the low bound.
    if (!(v > -1e9)) return -1000000000;
    if (v > 1e9) return 1000000000;
    return static_cast<int>(std::floor(v));
}

// An alpha in [0, 1] as a factor 0..256 for integer blending.
int alpha256(double a) {
    if (!(a > 0)) return 0;
    if (a >= 1) return 256;
    return static_cast<int>(a * 256.0 + 0.5);
}

Rgba scaled_alpha(Rgba c, double cover) {
    c.a = byte(c.a * std::clamp(cover, 0.0, 1.0));
    return c;
}

constexpr Rgba kUntinted{255, 255, 255, 255};

// A picture's pixel under a tint: each colour times the tint's, rounded down.
Rgba tinted(Rgba p, Rgba tint) {
    // The division by 255 makes a tint of 255 leave the channel as it was. Alpha is not touched
    // here; the callers fold the tint's alpha into ka if they want it.
    p.r = static_cast<std::uint8_t>(p.r * tint.r / 255);
    p.g = static_cast<std::uint8_t>(p.g * tint.g / 255);
    p.b = static_cast<std::uint8_t>(p.b * tint.b / 255);
    return p;
}

// n pixels of s, tinted, over d, alpha scaled by ka / 256, whatever d holds.
void over_any(Rgba* d, const Rgba* s, int n, int ka, Rgba tint) {
    // Tinted pixels go one by one, since even an opaque one changes colour and cannot be copied.
    if (!(tint == kUntinted)) {
        for (int i = 0; i < n; ++i) {
            if (s[i].a == 0) continue;
            Rgba p = tinted(s[i], tint);
            if (ka < 256) p.a = static_cast<std::uint8_t>(p.a * ka / 256);
            blend_over(d[i], p);
        }
        return;
    }
    if (ka >= 256) {
        // With no tint and full alpha, an opaque source pixel simply replaces what is below,
        // whatever alpha that had.
        for (int i = 0; i < n;) {
            const std::uint8_t a = s[i].a;
            if (a == 255) {  // an opaque run is copied whole
                int j = i + 1;
                while (j < n && s[j].a == 255) ++j;
                std::memcpy(d + i, s + i, static_cast<size_t>(j - i) * sizeof(Rgba));
                i = j;
            } else {
                blend_over(d[i], s[i]);
                ++i;
            }
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        Rgba p = s[i];
        p.a = static_cast<std::uint8_t>(p.a * ka / 256);
        blend_over(d[i], p);
    }
}

// The same over opaque pixels, which stay opaque. blend_over's formula for an
// opaque destination, (s * a + d * (255 - a) + 127) / 255 per channel, gives
// d for a = 0 and s for a = 255, so it needs no case by case.
void over_opaque(Rgba* d, const Rgba* s, int n, int ka, Rgba tint) {
    const bool plain = tint == kUntinted;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i c255 = _mm_set1_epi16(255), c127 = _mm_set1_epi16(127), one = _mm_set1_epi16(1),
                  k = _mm_set1_epi16(static_cast<short>(ka));
    const __m128i alpha_bytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    // _mm_set_epi16 lists lanes from the highest down, so in memory order this is r, g, b, 255
    // twice. The 255 in the alpha lane makes the tint's multiply and divide leave alpha unchanged.
    const __m128i tint16 = _mm_set_epi16(255, tint.b, tint.g, tint.r, 255, tint.b, tint.g, tint.r);
    // x / 255 for x below 65281: (x + 1 + (x >> 8)) >> 8.
    auto div255 = [&](__m128i x) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    // Two pixels as 16-bit lanes.
    auto blend2 = [&](__m128i sv, __m128i dv) {
        // Lanes are unsigned 16-bit and the products just fit: a channel sum is at most 255 * 255
        // + 127 = 65152, within what div255 takes. Larger factors or rounding terms would wrap
        // silently.
        if (!plain) sv = div255(_mm_mullo_epi16(sv, tint16));
        // Copies lane 3 of each pixel, its alpha, into all four of its lanes, so that one multiply
        // weights every channel.
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sv, 0xFF), 0xFF);
        // Here ka is at most 255, so the product stays in 16 bits. At 256 the step is skipped, as
        // 255 * 256 would still fit but change nothing.
        if (ka < 256) a = _mm_srli_epi16(_mm_mullo_epi16(a, k), 8);
        const __m128i x = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(sv, a), _mm_mullo_epi16(dv, _mm_sub_epi16(c255, a))),
            c127);
        return div255(x);
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const int alphas = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(sv, alpha_bytes), zero));
        // Bits 3, 7, 11 and 15 stand for the four alpha bytes. The colour bytes were masked to
        // zero and compare equal regardless, so they must be left out of the test.
        if ((alphas & 0x8888) == 0x8888) continue;  // all four see-through
        // Copying is right only when neither tint nor ka alters the source. Setting the colour
        // bytes to 255 first makes the comparison depend on alpha alone.
        if (ka >= 256 && plain &&
            (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(sv, _mm_set1_epi32(0x00FFFFFF)),
                                              _mm_set1_epi8(-1))) == 0xFFFF)) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);  // all four opaque
            continue;
        }
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i lo = blend2(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero));
        const __m128i hi = blend2(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero));
        // The alpha lane went through the colour formula too and comes out wrong for an opaque
        // canvas: alpha 128 over 255 gives 191. Forcing it to 255 keeps the promise opaque_ makes.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                         _mm_or_si128(_mm_packus_epi16(lo, hi), alpha_bytes));
    }
#endif
    // The last pixels, or the whole run without SSE2, with the same rounding as the vector code so
    // that no seam shows. Source 200 at alpha 128 over 100 gives (25600 + 12700 + 127) / 255 =
    // 150. The destination's alpha is left alone.
    for (; i < n; ++i) {
        const Rgba p = plain ? s[i] : tinted(s[i], tint);
        const int a = ka < 256 ? p.a * ka / 256 : p.a, r = 255 - a;
        Rgba& q = d[i];
        q.r = static_cast<std::uint8_t>((p.r * a + q.r * r + 127) / 255);
        q.g = static_cast<std::uint8_t>((p.g * a + q.g * r + 127) / 255);
        q.b = static_cast<std::uint8_t>((p.b * a + q.b * r + 127) / 255);
    }
}

#if defined(OSKARA_AVX2)
// over_opaque eight pixels at a time, on processors that have AVX2. Its
// unpacking and packing work within 128-bit halves, which undo each other.
__attribute__((target("avx2"), always_inline)) inline __m256i div255_avx2(__m256i x) {
    const __m256i one = _mm256_set1_epi16(1);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, one), _mm256_srli_epi16(x, 8)),
                             8);
}

// The same steps as blend2 in over_opaque, for four pixels. The two must keep giving identical
// results, because a single run can be split between them.
__attribute__((target("avx2"), always_inline)) inline __m256i blend_avx2(__m256i sv, __m256i dv,
                                                                         int ka, bool plain,
                                                                         __m256i tint16) {
    if (!plain) sv = div255_avx2(_mm256_mullo_epi16(sv, tint16));
    __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(sv, 0xFF), 0xFF);
    if (ka < 256)
        a = _mm256_srli_epi16(_mm256_mullo_epi16(a, _mm256_set1_epi16(static_cast<short>(ka))), 8);
    const __m256i inv = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
    const __m256i x =
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(sv, a), _mm256_mullo_epi16(dv, inv)),
                         _mm256_set1_epi16(127));
    return div255_avx2(x);
}

// Handles whole groups of eight and returns how many pixels it did; the caller must blend the
// rest. The target attribute allows AVX2 instructions in this function alone, so call it only
// after has_avx2 has said yes: elsewhere they are illegal instructions.
__attribute__((target("avx2"))) int over_opaque_avx2(Rgba* d, const Rgba* s, int n, int ka,
                                                     Rgba tint) {
    const bool plain = tint == kUntinted;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha_bytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i tint16 =
        _mm256_setr_epi16(tint.r, tint.g, tint.b, 255, tint.r, tint.g, tint.b, 255, tint.r, tint.g,
                          tint.b, 255, tint.r, tint.g, tint.b, 255);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i alphas = _mm256_and_si256(sv, alpha_bytes);
        if (_mm256_testz_si256(alphas, alphas)) continue;  // all eight see-through
        if (ka >= 256 && plain &&
            _mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, alpha_bytes)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sv);  // all eight opaque
            continue;
        }
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i lo = blend_avx2(_mm256_unpacklo_epi8(sv, zero),
                                      _mm256_unpacklo_epi8(dv, zero), ka, plain, tint16);
        const __m256i hi = blend_avx2(_mm256_unpackhi_epi8(sv, zero),
                                      _mm256_unpackhi_epi8(dv, zero), ka, plain, tint16);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                            _mm256_or_si256(_mm256_packus_epi16(lo, hi), alpha_bytes));
    }
    return i;
}

bool has_avx2() {
    // The processor is asked once and the answer kept, as span checks it for each run it draws on
    // an opaque canvas.
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}
#endif

// An image without pixels counts as opaque.
bool all_opaque(const Image& img) {
    return std::all_of(img.px.begin(), img.px.end(), [](Rgba p) { return p.a == 255; });
}

}  // namespace

// Red sits in the lowest byte and blue in the third, so 255 is pure red and 0xFF0000 pure blue.
// Bits above the third byte are ignored.
Rgba game_colour(int colour, double alpha) {
    const auto v = static_cast<std::uint32_t>(colour);
    return Rgba{static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
                static_cast<std::uint8_t>((v >> 16) & 0xFF),
                byte(std::clamp(alpha, 0.0, 1.0) * 255)};
}

// The alpha given multiplies the colour's own instead of replacing it: a colour with alpha 200 and
// a factor of 0.5 ends with 100. Factors outside 0 to 1 are clamped.
Rgba with_alpha(Rgba c, double alpha) {
    return scaled_alpha(c, alpha);
}

// Up to 1 the channels are scaled toward black; above 1 they move toward white by the excess,
// reaching it at 2. A channel of 100 gives 50 at 0.5 and 100 + 155 * 0.5 = 177.5, rounded to 178,
// at 1.5. Alpha is kept.
Rgba shade(Rgba c, double factor) {
    if (factor <= 1) return Rgba{byte(c.r * factor), byte(c.g * factor), byte(c.b * factor), c.a};
    const double t = std::min(factor - 1, 1.0);  // toward white
    return Rgba{byte(c.r + (255 - c.r) * t), byte(c.g + (255 - c.g) * t),
                byte(c.b + (255 - c.b) * t), c.a};
}

// Alpha is interpolated along with the colours, each channel by itself; t outside 0 to 1 gives one
// of the two ends.
Rgba mix(Rgba a, Rgba b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return Rgba{byte(a.r + (b.r - a.r) * t), byte(a.g + (b.g - a.g) * t),
                byte(a.b + (b.b - a.b) * t), byte(a.a + (b.a - a.a) * t)};
}

// Negative sizes become 0. The pixel count is computed from the members w and h, not the
// arguments, so those two must be declared before px in the class.
Image::Image(int width, int height, Rgba fill)
    : w(std::max(width, 0)),
      h(std::max(height, 0)),
      px(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

Canvas::Canvas(int width, int height, Rgba fill)
    : img_(width, height, fill), opaque_(fill.a == 255) {
    reset_clip();
}

// The scan reads img_, since the argument has been moved from by then; opaque_ must therefore be
// initialised after img_.
Canvas::Canvas(Image image) : img_(std::move(image)), opaque_(all_opaque(img_)) {
    reset_clip();
}

// Fills the whole image, ignoring the clip, and settles opaque_ anew. The filled part doubles with
// each copy: ten pixels take one write and then copies of 1, 2, 4 and 2, whose source and target
// never overlap.
void Canvas::clear(Rgba c) {
    // The first pixel, then ever longer copies of what is filled.
    const size_t n = img_.px.size();
    if (n > 0) img_.px[0] = c;
    for (size_t done = 1; done < n;) {
        const size_t more = std::min(done, n - done);
        std::memcpy(&img_.px[done], img_.px.data(), more * sizeof(Rgba));
        done += more;
    }
    opaque_ = c.a == 255;
}

// Translucent fills go through span with solid_, a row holding just this colour. It is rebuilt
// when the colour changes or the run is longer than the row, and it does not shrink, so successive
// rows of one shape reuse it.
void Canvas::fill_span(Rgba* d, int n, Rgba c) {
    if (n <= 0 || c.a == 0) return;
    if (c.a == 255) {
        std::fill(d, d + n, c);
        return;
    }
    if (solid_.size() < static_cast<size_t>(n) || !(solid_[0] == c))
        solid_.assign(std::max(static_cast<size_t>(n), solid_.size()), c);
    span(d, solid_.data(), n, 256, kUntinted);
}

void Canvas::span(Rgba* d, const Rgba* s, int n, int ka, Rgba tint) const {
    if (opaque_) {
#if defined(OSKARA_AVX2)
        // The AVX2 loop leaves at most seven pixels, which over_opaque finishes; shorter runs go
        // there directly.
        if (has_avx2() && n >= 8) {
            const int done = over_opaque_avx2(d, s, n, ka, tint);
            d += done;
            s += done;
            n -= done;
        }
#endif
        over_opaque(d, s, n, ka, tint);
        return;
    }
    over_any(d, s, n, ka, tint);
}

// Keeps the clip inside the image and its far edges at or beyond the near ones, so a reversed
// rectangle becomes empty. The drawing methods write rows without further bounds checks and rely
// on this.
void Canvas::set_clip(PixelRect r) {
    clip_.x0 = std::clamp(r.x0, 0, img_.w);
    clip_.y0 = std::clamp(r.y0, 0, img_.h);
    clip_.x1 = std::clamp(r.x1, clip_.x0, img_.w);
    clip_.y1 = std::clamp(r.y1, clip_.y0, img_.h);
}

void Canvas::blend_pixel(int x, int y, Rgba c) {
    if (x < clip_.x0 || y < clip_.y0 || x >= clip_.x1 || y >= clip_.y1) return;
    blend_over(img_.at(x, y), c);
}

// Corners may come in either order. With no transform, x from 2 to 5 covers columns 2, 3 and 4,
// while 2.6 to 3.4 contains no pixel centre and draws nothing.
void Canvas::fill_rect(double x1, double y1, double x2, double y2, Rgba c) {
    double X1 = cx(x1), X2 = cx(x2), Y1 = cy(y1), Y2 = cy(y2);
    if (X2 < X1) std::swap(X1, X2);
    if (Y2 < Y1) std::swap(Y1, Y2);
    const int i0 = first_px(X1, clip_.x0, clip_.x1), i1 = first_px(X2, clip_.x0, clip_.x1);
    const int j0 = first_px(Y1, clip_.y0, clip_.y1), j1 = first_px(Y2, clip_.y0, clip_.y1);
    for (int j = j0; j < j1; ++j) fill_span(row(j) + i0, i1 - i0, c);
}

void Canvas::outline_rect(double x1, double y1, double x2, double y2, Rgba c, double thickness) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // The thickness is in canvas pixels, so it is divided by the scale that fill_rect will apply
    // again: 2 pixels at scale 4 are 0.5 units. Capping it at half the size keeps opposite sides
    // from crossing.
    const double tx = std::min(thickness / tf_.sx, (x2 - x1) / 2);
    const double ty = std::min(thickness / tf_.sy, (y2 - y1) / 2);
    fill_rect(x1, y1, x2, y1 + ty, c);
    fill_rect(x1, y2 - ty, x2, y2, c);
    // The side strips run between the top and bottom ones, so a translucent colour is not blended
    // twice at the corners.
    fill_rect(x1, y1 + ty, x1 + tx, y2 - ty, c);
    fill_rect(x2 - tx, y1 + ty, x2, y2 - ty, c);
}

void Canvas::gradient(double x1, double y1, double x2, double y2, Rgba top, Rgba bottom) {
    double X1 = cx(x1), X2 = cx(x2), Y1 = cy(y1), Y2 = cy(y2);
    if (X2 < X1) std::swap(X1, X2);
    if (Y2 < Y1) {
        std::swap(Y1, Y2);
        // The colours are swapped with the edges, so each stays at the edge it was given for.
        std::swap(top, bottom);
    }
    const int i0 = first_px(X1, clip_.x0, clip_.x1), i1 = first_px(X2, clip_.x0, clip_.x1);
    const int j0 = first_px(Y1, clip_.y0, clip_.y1), j1 = first_px(Y2, clip_.y0, clip_.y1);
    // The first and last rows of the whole rectangle, clip or not.
    const int first = first_px(Y1, -1000000000, 1000000000);
    const int last = first_px(Y2, -1000000000, 1000000000) - 1;
    // Row j takes the fraction (j - first) / rows, so rows 10 to 14 put an even mix at row 12. The
    // minimum of 1 avoids dividing by zero when there is a single row, which takes the top colour.
    const double rows = std::max(1, last - first);
    for (int j = j0; j < j1; ++j) {
        fill_span(row(j) + i0, i1 - i0, mix(top, bottom, (j - first) / rows));
    }
}

void Canvas::line(double x1, double y1, double x2, double y2, Rgba c, double width) {
    const double X1 = cx(x1), Y1 = cy(y1), X2 = cx(x2), Y2 = cy(y2);
    if (width <= 1) {
        const double dx = X2 - X1, dy = Y2 - Y1;
        const double len = std::max(std::fabs(dx), std::fabs(dy));
        // Bounds the number of steps and also rejects NaN, as the loop below walks the whole line,
        // clipped or not.
        if (!(len < 1e6)) return;
        const int n = static_cast<int>(std::ceil(len));
        // Lies beyond what floor_px can return, so the first pixel is not mistaken for a repeat.
        int px = 1 << 30, py = 1 << 30;
        for (int k = 0; k <= n; ++k) {
            const double t = n == 0 ? 0 : static_cast<double>(k) / n;
            const int x = floor_px(X1 + dx * t), y = floor_px(Y1 + dy * t);
            // Neighbouring samples can land on the same pixel; blending it again would darken or
            // thicken a translucent line.
            if (x == px && y == py) continue;
            blend_pixel(x, y, c);
            px = x;
            py = y;
        }
        return;
    }
    const double r = width / 2;
    const int i0 = first_px(std::min(X1, X2) - r - 1, clip_.x0, clip_.x1);
    const int i1 = first_px(std::max(X1, X2) + r + 1, clip_.x0, clip_.x1);
    const int j0 = first_px(std::min(Y1, Y2) - r - 1, clip_.y0, clip_.y1);
    const int j1 = first_px(std::max(Y1, Y2) + r + 1, clip_.y0, clip_.y1);
    const double dx = X2 - X1, dy = Y2 - Y1, len2 = dx * dx + dy * dy;
    for (int j = j0; j < j1; ++j) {
        for (int i = i0; i < i1; ++i) {
            const double px = i + 0.5 - X1, py = j + 0.5 - Y1;
            // The nearest point of the segment to the pixel centre, as a fraction along it.
            // Clamping gives round ends, and a line of zero length becomes a disc.
            const double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
            const double d = std::hypot(px - t * dx, py - t * dy);
            // Cover falls from 1 to 0 across one pixel centred on the edge. At width 4, r is 2:
            // distance 1.5 gives full cover, 2 gives half and 2.5 none.
            const double cover = r - d + 0.5;
            if (cover > 0) blend_over(row(j)[i], scaled_alpha(c, cover));
        }
    }
}

// The distance d used below is scaled so that the ellipse's edge lies at 1. soft is the share of
// the radius, counted inward from the edge, over which the colour fades out; 0 leaves just a
// one-pixel smooth edge.
void Canvas::fill_ellipse(double ecx, double ecy, double rx, double ry, Rgba c, double soft) {
    const double X = cx(ecx), Y = cy(ecy);
    const double RX = std::fabs(rx * tf_.sx), RY = std::fabs(ry * tf_.sy);
    if (!(RX > 0) || !(RY > 0) || c.a == 0) return;
    const int i0 = first_px(X - RX - 1, clip_.x0, clip_.x1);
    const int i1 = first_px(X + RX + 1, clip_.x0, clip_.x1);
    const int j0 = first_px(Y - RY - 1, clip_.y0, clip_.y1);
    const int j1 = first_px(Y + RY + 1, clip_.y0, clip_.y1);
    const double rmin = std::min(RX, RY);
    soft = std::clamp(soft, 0.0, 1.0);
    // A pixel is drawn while d < outer; at d <= inner it takes c as it is.
    // The columns searched in a row keep a pixel's margin on either bound.
    const double outer = 1 + 0.5 / rmin;
    // Both bounds come from solving the cover formula below for 0 and for 1. A smaller radius of
    // 10 gives outer 1.05 and inner 0.95; with soft at 0.3, inner drops to 0.7.
    const double inner = std::min(1 - 0.5 / rmin, soft > 0 ? 1 - soft : 1.0);
    std::vector<double> nx2(static_cast<size_t>(std::max(i1 - i0, 0)));
    for (int i = i0; i < i1; ++i) {
        const double nx = (i + 0.5 - X) / RX;
        nx2[static_cast<size_t>(i - i0)] = nx * nx;
    }
    std::vector<Rgba> edge;
    for (int j = j0; j < j1; ++j) {
        const double ny = (j + 0.5 - Y) / RY;
        const double reach = outer * outer - ny * ny;
        // The row lies wholly outside the outer bound. The small tolerance keeps rounding from
        // losing a row that just touches it.
        if (reach < -1e-6) continue;
        const double half = RX * std::sqrt(std::max(reach, 0.0)) + 1;
        const int a0 = std::max(i0, first_px(X - half, clip_.x0, clip_.x1));
        const int a1 = std::min(i1, first_px(X + half, clip_.x0, clip_.x1));
        // If no such columns are found, both ends stay at a1, and the whole row is treated as edge
        // pixels.
        int b0 = a1, b1 = a1;  // the columns that surely take c whole
        if (inner > 0 && inner * inner - ny * ny > 0) {
            const double in = RX * std::sqrt(inner * inner - ny * ny) - 1;
            if (in > 0) {
                // The clamps keep a0 <= b0 <= b1 <= a1, so the left edge, the middle and the right
                // edge meet without overlap and no pixel is blended twice.
                b0 = std::clamp(first_px(X - in, clip_.x0, clip_.x1), a0, a1);
                b1 = std::clamp(first_px(X + in, clip_.x0, clip_.x1), b0, a1);
            }
        }
        Rgba* r = row(j);
        fill_span(r + b0, b1 - b0, c);
        // The edge pixels on either side get their cover in `edge`, then are
        // blended as one span.
        for (const auto& [e0, e1] : {std::pair{a0, b0}, std::pair{b1, a1}}) {
            if (e0 >= e1) continue;
            edge.resize(static_cast<size_t>(e1 - e0));
            for (int i = e0; i < e1; ++i) {
                const double d = std::sqrt(nx2[static_cast<size_t>(i - i0)] + ny * ny);
                double cover = (1 - d) * rmin + 0.5;
                // The fade is linear in d: with soft at 0.5, d = 0.75 gives a cover of 0.5. The
                // smaller of the two covers wins, so the fade never exceeds the smooth edge.
                if (soft > 0 && d > 1 - soft) cover = std::min(cover, (1 - d) / soft);
                Rgba p = c;
                p.a = cover <= 0 ? 0 : scaled_alpha(c, cover).a;
                edge[static_cast<size_t>(i - e0)] = p;
            }
            span(r + e0, edge.data(), e1 - e0, 256, kUntinted);
        }
    }
}

// Fills by the even-odd rule, row by row: the edges crossing a row's centre line are sorted and
// the stretches between pairs are filled. Crossings at 2, 5, 8 and 12 fill 2 to 5 and 8 to 12, so
// parts that overlap an even number of times stay empty.
void Canvas::fill_polygon(const std::vector<Point>& points, Rgba c) {
    if (points.size() < 3 || c.a == 0) return;
    std::vector<Point> p;
    p.reserve(points.size());
    double top = 1e300, bottom = -1e300;
    for (const auto& [x, y] : points) {
        p.push_back({cx(x), cy(y)});
        top = std::min(top, p.back().y);
        bottom = std::max(bottom, p.back().y);
    }
    const int j0 = first_px(top, clip_.y0, clip_.y1), j1 = first_px(bottom, clip_.y0, clip_.y1);
    std::vector<double> xs;
    for (int j = j0; j < j1; ++j) {
        const double yc = j + 0.5;
        xs.clear();
        for (size_t k = 0; k < p.size(); ++k) {
            const Point& a = p[k];
            const Point& b = p[(k + 1) % p.size()];
            // Each edge includes its upper end but not its lower one, so a corner exactly on the
            // centre line is not counted twice where the outline passes through. Level edges fail
            // both tests, which also keeps the division from being by zero.
            if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y))
                xs.push_back(a.x + (yc - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        Rgba* r = row(j);
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            const int i0 = first_px(xs[k], clip_.x0, clip_.x1);
            const int i1 = first_px(xs[k + 1], clip_.x0, clip_.x1);
            fill_span(r + i0, i1 - i0, c);
        }
    }
}

// Draws the frame `from` of src, scaled and turned about its origin. The frame is first cut to the
// picture, and the origin counts from the cut frame's corner.
void Canvas::blit(const Image& src, PixelRect from, const Placement& at) {
    from.x0 = std::clamp(from.x0, 0, src.w);
    from.x1 = std::clamp(from.x1, from.x0, src.w);
    from.y0 = std::clamp(from.y0, 0, src.h);
    from.y1 = std::clamp(from.y1, from.y0, src.h);
    const int fw = from.x1 - from.x0, fh = from.y1 - from.y0;
    // The tint's alpha and the placement's alpha are combined into one factor: 0.5 with a tint
    // alpha of 128 gives 64 of 256.
    const int ka = alpha256(at.alpha * at.tint.a / 255.0);
    // `source` divides by both scales, so those near zero are refused; the negated comparisons
    // catch NaN as well. Negative scales are allowed and mirror the picture.
    if (fw == 0 || fh == 0 || ka == 0 || !(std::fabs(at.xscale) > 1e-9) ||
        !(std::fabs(at.yscale) > 1e-9))
        return;
    const double c = dcos(at.angle), s = dsin(at.angle);
    // Canvas position of a source point u (frame pixels).
    auto forward = [&](double ux, double uy) {
        const double vx = (ux - at.xorigin) * at.xscale, vy = (uy - at.yorigin) * at.yscale;
        // A positive s turns the picture anticlockwise on screen, as y grows downward: with c = 0
        // and s = 1, a point right of the origin moves above it.
        return Point{cx(at.x + vx * c + vy * s), cy(at.y - vx * s + vy * c)};
    };
    const double dfw = fw, dfh = fh;
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (const auto& [ux, uy] : {Point{0, 0}, Point{dfw, 0}, Point{0, dfh}, Point{dfw, dfh}}) {
        const auto [X, Y] = forward(ux, uy);
        left = std::min(left, X);
        right = std::max(right, X);
        top = std::min(top, Y);
        bottom = std::max(bottom, Y);
    }
    const int i0 = first_px(left, clip_.x0, clip_.x1), i1 = first_px(right, clip_.x0, clip_.x1);
    const int j0 = first_px(top, clip_.y0, clip_.y1), j1 = first_px(bottom, clip_.y0, clip_.y1);
    // Beyond saving work, this guarantees a positive width for the column table below.
    if (i0 >= i1 || j0 >= j1) return;
    const bool white = at.tint.r == 255 && at.tint.g == 255 && at.tint.b == 255;
    auto put = [&](Rgba& d, Rgba p) {
        if (p.a == 0) return;
        if (!white) {
            p.r = static_cast<std::uint8_t>(p.r * at.tint.r / 255);
            p.g = static_cast<std::uint8_t>(p.g * at.tint.g / 255);
            p.b = static_cast<std::uint8_t>(p.b * at.tint.b / 255);
        }
        if (ka < 256) p.a = static_cast<std::uint8_t>(p.a * ka / 256);
        blend_over(d, p);
    };
    // Source point of a canvas pixel centre: the inverse of `forward`.
    auto source = [&](double X, double Y) {
        const double vx = (X - tf_.ox) / tf_.sx - at.x, vy = (Y - tf_.oy) / tf_.sy - at.y;
        return Point{(vx * c - vy * s) / at.xscale + at.xorigin,
                     (vx * s + vy * c) / at.yscale + at.yorigin};
    };
    // With s at zero, u depends on X alone and v on Y alone, so the other coordinate can be passed
    // as 0 and the column table serves every row.
    if (s == 0) {
        // Unturned: each column and each row maps to one source column and row.
        std::vector<int> col(static_cast<size_t>(i1 - i0));
        for (int i = i0; i < i1; ++i) {
            const int u = floor_px(source(i + 0.5, 0).x);
            // The table holds columns of the whole picture, not of the frame, to match the row
            // pointer passed to draw_row; -1 marks a canvas column with nothing to draw.
            col[static_cast<size_t>(i - i0)] = u >= 0 && u < fw ? from.x0 + u : -1;
        }
        const std::vector<Segment> runs = segments(col, i0);
        std::vector<Rgba> gathered;
        for (int j = j0; j < j1; ++j) {
            const int v = floor_px(source(0, j + 0.5).y);
            if (v < 0 || v >= fh) continue;
            draw_row(row(j), &src.px[static_cast<size_t>(from.y0 + v) * static_cast<size_t>(src.w)],
                     col, i0, runs, ka, at.tint, gathered);
        }
        return;
    }
    for (int j = j0; j < j1; ++j) {
        Rgba* d = row(j);
        for (int i = i0; i < i1; ++i) {
            const auto [ux, uy] = source(i + 0.5, j + 0.5);
            const int u = floor_px(ux), v = floor_px(uy);
            // The turned frame does not fill its bounding box, so pixels that map outside the
            // frame are skipped; this also keeps neighbouring frames of a strip from showing.
            if (u >= 0 && u < fw && v >= 0 && v < fh) put(d[i], src.at(from.x0 + u, from.y0 + v));
        }
    }
}

// Covers the clip with copies of src, one of them with its top-left corner at x, y. A direction
// that is not tiled gets just that one row or column of copies.
void Canvas::tile(const Image& src, double x, double y, bool tile_h, bool tile_v, double alpha) {
    const int ka = alpha256(alpha);
    if (src.w == 0 || src.h == 0 || ka == 0 || clip_.empty()) return;
    auto wrap = [](int v, int n) {
        // The remainder takes the sign of v in C++, so -1 % 8 is -1 and must be moved up to 7.
        const int m = v % n;
        return m < 0 ? m + n : m;
    };
    std::vector<int> col(static_cast<size_t>(clip_.x1 - clip_.x0));
    for (int i = clip_.x0; i < clip_.x1; ++i) {
        int u = floor_px((i + 0.5 - tf_.ox) / tf_.sx - x);
        if (tile_h)
            u = wrap(u, src.w);
        else if (u >= src.w)
            u = -1;
        col[static_cast<size_t>(i - clip_.x0)] = u;
    }
    const std::vector<Segment> runs = segments(col, clip_.x0);
    std::vector<Rgba> gathered;
    for (int j = clip_.y0; j < clip_.y1; ++j) {
        int v = floor_px((j + 0.5 - tf_.oy) / tf_.sy - y);
        if (tile_v)
            v = wrap(v, src.h);
        else if (v < 0 || v >= src.h)
            continue;
        draw_row(row(j), &src.px[static_cast<size_t>(v) * static_cast<size_t>(src.w)], col,
                 clip_.x0, runs, ka, kUntinted, gathered);
    }
}

// Splits the column table into stretches of canvas columns, left to right, leaving out the empty
// ones. A 20-wide picture tiled over 50 columns from its left edge gives straight stretches 0 to
// 20 and 20 to 40, then a gathered one from 40 to 50, as ten columns are too few.
std::vector<Canvas::Segment> Canvas::segments(const std::vector<int>& col, int first) {
    std::vector<Segment> out;
    const int n = static_cast<int>(col.size());
    for (int k = 0; k < n;) {
        if (col[static_cast<size_t>(k)] < 0) {
            ++k;
            continue;
        }
        int e = k + 1;
        while (e < n && col[static_cast<size_t>(e)] >= 0) ++e;
        // Within [k, e) every column has a source pixel. Long runs of
        // columns that follow each other in the source are drawn straight
        // from it; the rest (a stretched or mirrored picture) is gathered.
        int loose = k;  // start of the columns not yet given to a segment
        for (int m = k; m < e;) {
            int t = m + 1;
            while (t < e && col[static_cast<size_t>(t)] == col[static_cast<size_t>(t - 1)] + 1) ++t;
            // Shorter runs join their neighbours in one gathered segment. Otherwise a picture at
            // double width, whose source columns go 0, 0, 1, 1, 2, would break into spans of two
            // pixels or fewer.
            if (t - m >= 16) {
                if (loose < m) out.push_back({first + loose, first + m, false});
                out.push_back({first + m, first + t, true});
                loose = t;
            }
            m = t;
        }
        if (loose < e) out.push_back({first + loose, first + e, false});
        k = e;
    }
    return out;
}

// `runs` must come from segments with this same `col` and `first`, and srow must start at the
// source row's first pixel, as col counts from there. `gathered` is the caller's scratch buffer,
// passed in so that its memory is reused from row to row.
void Canvas::draw_row(Rgba* d, const Rgba* srow, const std::vector<int>& col, int first,
                      const std::vector<Segment>& runs, int ka, Rgba tint,
                      std::vector<Rgba>& gathered) const {
    for (const Segment& r : runs) {
        const int n = r.x1 - r.x0;
        const int* c = &col[static_cast<size_t>(r.x0 - first)];
        if (r.straight) {
            // Straight stretches have consecutive source columns, so the first one fixes the rest
            // and span can read the picture directly.
            span(d + r.x0, srow + c[0], n, ka, tint);
            continue;
        }
        gathered.resize(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) gathered[static_cast<size_t>(k)] = srow[c[k]];
        span(d + r.x0, gathered.data(), n, ka, tint);
    }
}

}  // namespace eng
