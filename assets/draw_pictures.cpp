// Draws all of Vaskolim's pictures (sprites, icons, backgrounds and button
// faces) with QPainter and writes them into the folder given as the first
// argument:
//
//     draw_pictures <output folder>
//
// Everything random comes from fixed seeds, so running it again gives the
// very same files.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// ---------------------------------------------------------------------------
// Shared helpers
// ---------------------------------------------------------------------------

// A small deterministic generator (splitmix64), so stars, grass and sparks
// land in the same places on every run and every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

    // Standard normal deviate (Box-Muller).
    double gauss()
    {
        const double u1 = std::max(uniform(), 1e-12);
        const double u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * kPi * u2);
    }

private:
    std::uint64_t state_;
};

// The pixels of a freshly constructed QImage are uninitialised, so the fill is needed before
// painting anti-aliased sprites. Premultiplied ARGB is also the format that blur() and the Plus
// composition in drawGalaxy work in.
QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Sets all three hints on an already constructed painter. drawButtonFace calls it only after the
// bevel and rim are drawn, so those polygons and lines stay hard-edged and only the word is
// anti-aliased.
void smooth(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

// Takes the colour by value, so the caller's colour keeps its alpha. Callers use it to fade one
// gradient stop to transparent while the others stay opaque.
QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// Linear blend of two colours: t = 0 gives a, t = 1 gives b.
QColor mix(const QColor& a, const QColor& b, double t)
{
    // Each channel is interpolated and rounded with lround, which rounds halves away from zero.
    // For example, red 255 towards 130 at t = 0.5 gives 255 - 62.5 = 192.5, which becomes 193.
    const auto lerp = [t](int from, int to) {
        return static_cast<int>(std::lround(from + (to - from) * t));
    };
    // Alpha is interpolated like the colour channels, so mixing an opaque colour with a
    // transparent one gives a half-transparent result at t = 0.5.
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                  lerp(a.alpha(), b.alpha()));
}

// Three passes of a box blur come close to a gaussian blur; used for glows,
// haze and soft clouds. Edges are clamped.
void blur(QImage& image, int radius)
{
    // A radius of zero or less leaves the image untouched. drawSunset and drawLandscape pass 2,
    // and drawGalaxy passes 5 and 2.
    if (radius < 1) {
        return;
    }
    // Converting to premultiplied ARGB makes the averaging weight each colour by its coverage, so
    // transparent pixels do not bleed their colour into the glow. It also guarantees one 32-bit
    // QRgb per pixel, which the reinterpret_casts below rely on.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    // The window is the number of samples averaged per output pixel. Radius 2 gives 5 samples and
    // radius 5 gives 11.
    const int window = 2 * radius + 1;

    const auto blurLine = [&](std::vector<QRgb>& line) {
        const int length = static_cast<int>(line.size());
        // The line is overwritten in place while the running sums still need original values ahead
        // of the write position, so the sums read from this untouched copy.
        const std::vector<QRgb> source = line;
        // Indices outside the line are clamped to the nearest end. With radius 2, at(-2) and
        // at(-1) both return the first pixel, so edges are neither darkened nor faded to
        // transparent.
        const auto at = [&](int i) { return source[static_cast<std::size_t>(std::clamp(i, 0, length - 1))]; };
        // The sums are kept per channel in long. A single channel can reach at most 255 times the
        // window, for example 255 × 11 = 2805 at radius 5.
        long a = 0, r = 0, g = 0, b = 0;
        // This primes the sums with the window centred on index 0, reaching radius pixels to each
        // side through the clamped accessor.
        for (int i = -radius; i <= radius; ++i) {
            const QRgb c = at(i);
            a += qAlpha(c), r += qRed(c), g += qGreen(c), b += qBlue(c);
        }
        // This is a sliding window: it writes the current average, then removes the pixel leaving
        // on the left (i - radius) and adds the one entering on the right (i + radius + 1). The
        // cost per pixel stays constant whatever the radius. The integer division truncates.
        for (int i = 0; i < length; ++i) {
            line[static_cast<std::size_t>(i)] =
                qRgba(static_cast<int>(r / window), static_cast<int>(g / window),
                      static_cast<int>(b / window), static_cast<int>(a / window));
            const QRgb out = at(i - radius);
            const QRgb in = at(i + radius + 1);
            a += qAlpha(in) - qAlpha(out);
            r += qRed(in) - qRed(out);
            g += qGreen(in) - qGreen(out);
            b += qBlue(in) - qBlue(out);
        }
    };

    // Each pass blurs every row and then every column, and each step reads the result of the one
    // before. The separable horizontal and vertical box filters together act as a square box, and
    // three passes of that soften it.
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<QRgb> line(static_cast<std::size_t>(width));
        for (int y = 0; y < height; ++y) {
            // Rows are contiguous in memory, so they are copied straight out of the scan line,
            // blurred in the buffer and copied back.
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::copy(row, row + width, line.begin());
            blurLine(line);
            std::copy(line.begin(), line.end(), row);
        }
        std::vector<QRgb> column(static_cast<std::size_t>(height));
        // Columns are not contiguous, so each one is gathered pixel by pixel into a buffer,
        // blurred, and scattered back into the same x of every row.
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                column[static_cast<std::size_t>(y)] = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
            }
            blurLine(column);
            for (int y = 0; y < height; ++y) {
                reinterpret_cast<QRgb*>(image.scanLine(y))[x] = column[static_cast<std::size_t>(y)];
            }
        }
    }
}

// Draws a thick stroke twice, first wider in a dark outline colour, so thin
// limbs and details stay readable on any sky.
void outlinedLine(QPainter& painter, const QPointF& from, const QPointF& to, double width,
                  const QColor& fill, const QColor& outline, double outlineWidth = 1.2)
{
    // The outline stroke is wider by outlineWidth, so after the fill is drawn on top a rim of
    // outlineWidth / 2 shows on each side. For example, width 2.8 with the default 1.2 leaves 0.6
    // px of outline each side. The round caps carry the rim round the ends too.
    painter.setPen(QPen(outline, width + outlineWidth, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(fill, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
}

// Fills a rectangle with a vertical gradient through the given stops.
void verticalGradient(QPainter& painter, const QRectF& rect,
                      std::initializer_list<std::pair<double, QColor>> stops)
{
    // The gradient runs from the rect's top edge to its bottom edge, so each stop position is a
    // fraction of the rect's height. fillRect uses only the gradient and ignores the painter's pen
    // and brush.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    for (const auto& [at, colour] : stops) {
        gradient.setColorAt(at, colour);
    }
    painter.fillRect(rect, gradient);
}

// ---------------------------------------------------------------------------
// Clouds
// ---------------------------------------------------------------------------

struct Puff {
    // The centre is in the same coordinates as the box passed to cloudPuffs.
    QPointF centre;
    // The radius is in the same units, derived from the box height only.
    double radius;
};

// A cloud is a handful of round puffs sitting on a flat rounded base. Puffs
// are listed back to front.
std::vector<Puff> cloudPuffs(const QRectF& box)
{
    // Centre x, centre y (fractions of the box) and radius (fraction of height).
    static constexpr std::array<std::array<double, 3>, 6> layout{{
        {0.22, 0.64, 0.28},
        {0.42, 0.40, 0.38},
        {0.66, 0.36, 0.34},
        {0.82, 0.64, 0.25},
        {0.14, 0.78, 0.20},
        {0.52, 0.72, 0.30},
    }};
    // x and y are scaled by the box's width and height, but the radius only by its height, so a
    // wider box spreads the puffs apart without making them bigger. With drawCloud's box (1.5, 6,
    // 29, 21), the first puff sits at (7.88, 19.44) with radius 5.88.
    std::vector<Puff> puffs;
    for (const auto& [x, y, r] : layout) {
        puffs.push_back({QPointF(box.left() + x * box.width(), box.top() + y * box.height()),
                         r * box.height()});
    }
    // The order of the layout is kept. paintCloud's shading loop draws the puffs in this order, so
    // later puffs lie over earlier ones.
    return puffs;
}

QPainterPath cloudPath(const QRectF& box)
{
    QPainterPath path;
    // With the winding rule, overlapping circles add up instead of cancelling, so the union has no
    // holes where two puffs cross.
    path.setFillRule(Qt::WindingFill);
    for (const Puff& puff : cloudPuffs(box)) {
        path.addEllipse(puff.centre, puff.radius, puff.radius);
    }
    // The base spans the middle 92% of the width and the lower 36% of the height, and its bottom
    // is flush with the box bottom. A corner radius of half its height makes both ends
    // semicircular.
    const QRectF base(box.left() + box.width() * 0.04, box.top() + box.height() * 0.64,
                      box.width() * 0.92, box.height() * 0.36);
    path.addRoundedRect(base, base.height() * 0.5, base.height() * 0.5);
    // simplified() merges all the overlapping subpaths into one outline. That way paintCloud's
    // stroke traces only the outer edge, not every circle inside.
    return path.simplified();
}

// paintCloud reads all four colours. The outline is used only when outlineWidth is above zero,
// which is why drawLandscape can give it a fully transparent outline colour.
struct CloudColours {
    QColor top;      // sunlit upper side
    QColor bottom;   // underside
    QColor shade;    // the shadow between puffs
    QColor outline;  // thin edge that keeps the cloud visible on a pale sky
};

// Draws the cloud in layers: a vertical body gradient, a radial shading disc per puff, then an
// underside gradient, and last an optional outline. Pen, brush and clip are saved and restored, so
// a caller such as drawGameIcon can keep drawing afterwards.
void paintCloud(QPainter& painter, const QRectF& box, const CloudColours& colours,
                double outlineWidth = 1.0)
{
    // The path is built once and used three times: for the fill, as the clip, and for the outline.
    // cloudPuffs is called again below with the same box, so the shading discs line up with the
    // puffs inside this outline.
    const QPainterPath path = cloudPath(box);
    painter.save();
    painter.setPen(Qt::NoPen);

    // The gradient spans the box, not the path's bounds, so the body shading depends only on the
    // box.
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0.0, colours.top);
    body.setColorAt(0.45, mix(colours.top, colours.bottom, 0.25));
    body.setColorAt(1.0, colours.bottom);
    painter.fillPath(path, body);

    // Each puff is lit on its upper left and darkens towards its lower right,
    // so the separate billows can be told apart.
    painter.setClipPath(path);
    // Each disc's gradient centre is moved up and left by (0.35r, 0.45r) with a radius of 1.35r.
    // The brightest point therefore sits in the upper left, and the colour fades to transparent
    // shade past the lower right edge.
    for (const Puff& puff : cloudPuffs(box)) {
        const double r = puff.radius;
        QRadialGradient ball(puff.centre - QPointF(r * 0.35, r * 0.45), r * 1.35);
        ball.setColorAt(0.0, withAlpha(colours.top, 255));
        ball.setColorAt(0.45, withAlpha(colours.top, 200));
        ball.setColorAt(0.80, withAlpha(mix(colours.top, colours.shade, 0.5), 140));
        ball.setColorAt(1.0, withAlpha(colours.shade, 0));
        painter.setBrush(ball);
        painter.drawEllipse(puff.centre, r, r);
    }
    // A darker underside.
    QLinearGradient under(QPointF(0, box.top() + box.height() * 0.6), box.bottomLeft());
    // This gradient starts at 60% of the box height with the underside colour fully transparent
    // and reaches alpha 200 at the box bottom. Its start point uses x = 0, but only the y values
    // matter for a vertical gradient.
    under.setColorAt(0.0, withAlpha(colours.bottom, 0));
    under.setColorAt(1.0, withAlpha(colours.bottom, 200));
    // The rect is padded by 2 px on each side so the anti-aliased edge of the clip is also
    // covered. The clip still keeps the fill inside the cloud.
    painter.fillRect(box.adjusted(-2, -2, 2, 2), under);
    // Clipping is turned off before the outline, because half of the stroke lies outside the path
    // and would otherwise be cut away.
    painter.setClipping(false);

    // A width of zero or less skips the outline. drawLandscape passes 0 for its distant clouds.
    if (outlineWidth > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colours.outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.restore();
}

// The colours are given in the CloudColours order: top, bottom, shade, outline.
const CloudColours kWhiteCloud{QColor(255, 255, 255), QColor(196, 210, 228), QColor(170, 186, 210),
                               QColor(92, 112, 150, 200)};
const CloudColours kGreyCloud{QColor(168, 172, 182), QColor(78, 82, 94), QColor(70, 74, 86),
                              QColor(40, 42, 52, 220)};
const CloudColours kWarmCloud{QColor(255, 255, 250), QColor(255, 196, 150), QColor(240, 170, 130),
                              QColor(150, 90, 70, 200)};

// The box leaves room on every side for the stroke. The rightmost puff reaches x ≈ 30.5 and, with
// the 0.5 px half-stroke, about 31.0, which is still inside the 32 px image.
QImage drawCloud(const CloudColours& colours)
{
    QImage image = transparentImage(32, 32);
    QPainter painter(&image);
    smooth(painter);
    paintCloud(painter, QRectF(1.5, 6.0, 29.0, 21.0), colours);
    return image;
}

// ---------------------------------------------------------------------------
// The heater
// ---------------------------------------------------------------------------

// Blue frame with a round red-hot element. It is also stretched into a flat
// bar on screen, so the frame fills the corners and the glow fills the middle.
void paintHeater(QPainter& painter, const QRectF& rect)
{
    // Everything below is drawn on a 32 × 32 design grid that is scaled to the target rect.
    // drawGameIcon's 30 × 8 rect gives scale factors of 0.9375 and 0.25, so the round element
    // becomes a flat oval there.
    painter.save();
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / 32.0, rect.height() / 32.0);
    const QPointF centre(16, 16);

    // Blue frame.
    QLinearGradient frame(0, 0, 0, 32);
    // The frame gradient runs from light at the top to deep blue at the bottom, so the frame looks
    // lit from above.
    frame.setColorAt(0.0, QColor(120, 170, 255));
    frame.setColorAt(0.35, QColor(40, 92, 220));
    frame.setColorAt(1.0, QColor(12, 36, 120));
    painter.setPen(QPen(QColor(6, 16, 60), 1.0));
    painter.setBrush(frame);
    // The rect is inset by half a pixel so that, at scale 1, the 1 px pen falls on pixel centres
    // instead of straddling two pixels.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 7, 7);

    // Bevelled blue rim round the element.
    QLinearGradient rim(0, 2, 0, 30);
    rim.setColorAt(0.0, QColor(18, 44, 140));
    rim.setColorAt(1.0, QColor(150, 196, 255));
    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    // The concentric discs overlap from largest to smallest: the rim at 14, the dark well at 12.2,
    // and the glowing element at 11.6. This leaves a 1.8 px bevel and a 0.6 px dark ring between
    // them.
    painter.drawEllipse(centre, 14.0, 14.0);

    // Dark well.
    painter.setBrush(QColor(40, 6, 4));
    painter.drawEllipse(centre, 12.2, 12.2);

    // The element itself, white-hot in the middle.
    QRadialGradient glow(centre, 11.8);
    glow.setColorAt(0.0, QColor(255, 250, 200));
    glow.setColorAt(0.18, QColor(255, 200, 70));
    glow.setColorAt(0.45, QColor(255, 90, 20));
    glow.setColorAt(0.80, QColor(215, 22, 8));
    glow.setColorAt(1.0, QColor(120, 6, 4));
    painter.setBrush(glow);
    painter.drawEllipse(centre, 11.6, 11.6);

    // Coil turns: darker grooves between glowing rings.
    painter.setBrush(Qt::NoBrush);
    // The dark grooves sit at radii 4.2, 7.2 and 10.0. The two bright rings in the next loop sit
    // exactly midway between them, at 5.7 and 8.6.
    for (const double r : {4.2, 7.2, 10.0}) {
        painter.setPen(QPen(QColor(110, 8, 4, 150), 0.9));
        painter.drawEllipse(centre, r, r);
    }
    for (const double r : {5.7, 8.6}) {
        painter.setPen(QPen(QColor(255, 170, 80, 130), 0.8));
        painter.drawEllipse(centre, r, r);
    }

    // Glassy shine on the frame.
    QLinearGradient shine(0, 0, 0, 10);
    shine.setColorAt(0.0, QColor(255, 255, 255, 150));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    // The pen is cleared so the shine band has no edge line, only the fading fill.
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawRoundedRect(QRectF(2.5, 1.5, 27, 7), 5, 3);
    // The restore also undoes the translate and scale, so the caller's painter returns to its own
    // coordinates.
    painter.restore();
}

QImage drawHeater()
{
    QImage image = transparentImage(32, 32);
    QPainter painter(&image);
    smooth(painter);
    paintHeater(painter, QRectF(0, 0, 32, 32));
    return image;
}

// ---------------------------------------------------------------------------
// The plane
// ---------------------------------------------------------------------------

// A single-engined propeller plane seen from its right side, nose to the left.
QImage drawPlane()
{
    // All coordinates are hand-placed pixels on the 80 × 80 canvas, with the plane roughly
    // spanning x 3 to 78 and y 20 to 51. Parts are drawn from far to near (far tailplane, fin,
    // fuselage, cowling, canopy, wing, near tailplane, badge, propeller), so later parts cover the
    // joins of earlier ones.
    QImage image = transparentImage(80, 80);
    QPainter painter(&image);
    smooth(painter);
    const QColor outline(30, 36, 30);
    const QColor upper(96, 116, 70);      // olive upper surfaces
    const QColor lower(170, 188, 200);    // pale belly

    // Far-side tailplane, peeking out above the fuselage.
    painter.setPen(QPen(outline, 0.8));
    // The far tailplane is drawn first and darker, so the fuselage drawn later covers its root and
    // it reads as lying behind.
    painter.setBrush(upper.darker(140));
    {
        QPainterPath far;
        far.moveTo(62, 36.5);
        far.lineTo(70, 34.5);
        far.lineTo(76, 35.5);
        far.lineTo(75, 37.5);
        far.closeSubpath();
        painter.drawPath(far);
    }

    // Fin and rudder.
    {
        QPainterPath fin;
        fin.moveTo(60, 36);
        fin.cubicTo(66, 30, 69, 22, 71, 20);
        fin.lineTo(76, 20);
        fin.cubicTo(77.5, 24, 77.5, 31, 76.5, 38);
        fin.closeSubpath();
        // The fin's gradient runs diagonally from top left to bottom right, giving lighter olive
        // at the leading edge.
        QLinearGradient g(60, 20, 78, 38);
        g.setColorAt(0, upper.lighter(125));
        g.setColorAt(1, upper.darker(120));
        painter.setBrush(g);
        painter.drawPath(fin);
        // The thinner line marks the rudder hinge, between the fin and the stripe that follows.
        painter.setPen(QPen(outline, 0.6));
        painter.drawLine(QPointF(72.5, 21), QPointF(73.5, 37));
        // A red and white rudder stripe.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 30, 30));
        painter.drawRect(QRectF(73.6, 22.5, 1.6, 12));
        painter.setBrush(QColor(245, 245, 245));
        painter.drawRect(QRectF(75.2, 22.5, 1.4, 12));
    }

    // Fuselage.
    QPainterPath body;
    // The closed outline runs from the nose at x 9 along the top to the tail at x 77, then back
    // along the belly.
    body.moveTo(9, 40);
    body.cubicTo(9, 35.5, 14, 33.5, 22, 33.5);
    body.cubicTo(40, 33.5, 58, 34.5, 77, 37.2);
    body.lineTo(77, 39.6);
    body.cubicTo(60, 43, 42, 46.5, 24, 46.5);
    body.cubicTo(14, 46.5, 9, 44.5, 9, 40);
    body.closeSubpath();
    {
        // The stops at 0.45 and 0.55 are close together, so over y 39.3 to 40.7 the olive top
        // turns sharply into the pale belly.
        QLinearGradient g(0, 33, 0, 47);
        g.setColorAt(0.0, upper.lighter(135));
        g.setColorAt(0.45, upper);
        g.setColorAt(0.55, lower);
        g.setColorAt(1.0, lower.darker(135));
        painter.setPen(QPen(outline, 0.9));
        painter.setBrush(g);
        painter.drawPath(body);
    }

    // Panel lines and the engine cowling.
    painter.setPen(QPen(withAlpha(outline, 120), 0.6));
    // The panel lines use a half-transparent outline colour so they read as seams, not edges. The
    // first one, at x 19, coincides with the back of the cowling.
    painter.drawLine(QPointF(19, 34), QPointF(19, 46.3));
    painter.drawLine(QPointF(48, 35), QPointF(47, 45.2));
    painter.drawLine(QPointF(58, 35.8), QPointF(57.5, 43.5));
    {
        // The cowling repeats the nose curve of the fuselage up to x 19, so it lies exactly over
        // the front of the body and only its colour changes.
        QPainterPath cowl;
        cowl.moveTo(9, 40);
        cowl.cubicTo(9, 35.5, 14, 33.6, 19, 33.8);
        cowl.lineTo(19, 46.3);
        cowl.cubicTo(14, 46.2, 9, 44.5, 9, 40);
        QLinearGradient g(0, 33, 0, 47);
        g.setColorAt(0.0, QColor(110, 110, 110));
        g.setColorAt(0.4, QColor(60, 60, 62));
        g.setColorAt(1.0, QColor(28, 28, 30));
        painter.setPen(QPen(outline, 0.7));
        painter.setBrush(g);
        painter.drawPath(cowl);
        // Exhaust stubs.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(150, 70, 40));
        // This draws three stubs, 2.2 px apart, at x 12.5, 14.7 and 16.9.
        for (int i = 0; i < 3; ++i) {
            painter.drawRoundedRect(QRectF(12.5 + i * 2.2, 40.5, 1.5, 1.2), 0.5, 0.5);
        }
    }

    // Cockpit canopy.
    {
        // The canopy starts and ends on the fuselage's top line, near y 34, so it sits on the
        // body.
        QPainterPath canopy;
        canopy.moveTo(25, 34);
        canopy.cubicTo(27, 28.5, 33, 27.5, 37, 28.5);
        canopy.cubicTo(40, 29.5, 42, 32, 43, 34.3);
        canopy.closeSubpath();
        QLinearGradient g(0, 27.5, 0, 34.5);
        g.setColorAt(0, QColor(225, 245, 255));
        g.setColorAt(0.5, QColor(120, 180, 220));
        g.setColorAt(1, QColor(50, 90, 130));
        painter.setPen(QPen(outline, 0.8));
        painter.setBrush(g);
        painter.drawPath(canopy);
        // Two frame bars divide the glazing, and the short white stroke that follows is a
        // highlight on the front pane.
        painter.setPen(QPen(QColor(60, 70, 60), 0.7));
        painter.drawLine(QPointF(31, 28.3), QPointF(30.5, 34));
        painter.drawLine(QPointF(37.5, 28.7), QPointF(37.5, 34.1));
        painter.setPen(QPen(QColor(255, 255, 255, 200), 0.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(27.5, 31), QPointF(29.5, 29.5));
    }

    // Wing, seen edge on with a little perspective.
    {
        // The wing is drawn after the fuselage and canopy and overlaps the lower body, so it
        // appears on the near side.
        QPainterPath wing;
        wing.moveTo(25, 43.5);
        wing.cubicTo(25, 41.2, 29, 40.6, 33, 40.8);
        wing.lineTo(47, 42.3);
        wing.lineTo(48, 44);
        wing.cubicTo(40, 45.8, 30, 46.6, 27, 46);
        wing.cubicTo(25.6, 45.6, 25, 44.6, 25, 43.5);
        QLinearGradient g(0, 40.5, 0, 46.5);
        g.setColorAt(0, upper.lighter(140));
        g.setColorAt(0.5, upper.lighter(110));
        g.setColorAt(1, lower.darker(150));
        painter.setPen(QPen(outline, 0.8));
        painter.setBrush(g);
        painter.drawPath(wing);
    }

    // Tailplane on the near side.
    {
        // The near tailplane mirrors the far one but is drawn after the fuselage, so it overlaps
        // the tail.
        QPainterPath tail;
        tail.moveTo(62, 39.5);
        tail.cubicTo(64, 38.2, 68, 38, 71, 38.4);
        tail.lineTo(78, 39.2);
        tail.lineTo(77.5, 40.6);
        tail.cubicTo(72, 41.4, 66, 41.4, 62, 40.6);
        tail.closeSubpath();
        painter.setPen(QPen(outline, 0.7));
        painter.setBrush(upper.lighter(115));
        painter.drawPath(tail);
    }

    // The squadron's badge on the fuselage side: a yellow disc with a red ring.
    {
        // The red disc of radius 3.3 is drawn with an outline, then the yellow disc of radius 2.1
        // over it, leaving a 1.2 px red ring.
        const QPointF c(53, 40.2);
        painter.setPen(QPen(outline, 0.5));
        painter.setBrush(QColor(200, 36, 30));
        painter.drawEllipse(c, 3.3, 3.3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 214, 60));
        painter.drawEllipse(c, 2.1, 2.1);
    }

    // Spinner and the blurred disc of the turning propeller.
    {
        // The radial gradient is circular, but the ellipse it fills is only 2.6 px wide and 14 px
        // tall. The blur therefore fades towards the blade tips while staying almost even across
        // the narrow width.
        QRadialGradient disc(QPointF(6.5, 40), 14);
        disc.setColorAt(0.0, QColor(60, 60, 60, 110));
        disc.setColorAt(0.8, QColor(60, 60, 60, 60));
        disc.setColorAt(1.0, QColor(60, 60, 60, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(QPointF(6.5, 40), 2.6, 14);
        painter.setPen(QPen(QColor(40, 40, 40, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
        // Two dark blades run from the hub up and down. The flat-capped yellow strokes after them
        // paint the blade tips.
        painter.drawLine(QPointF(6.2, 40), QPointF(7.2, 28.5));
        painter.drawLine(QPointF(6.2, 40), QPointF(5.6, 51));
        painter.setPen(QPen(QColor(230, 200, 40), 1.6, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(7.1, 28.8), QPointF(7.2, 27.6));
        painter.drawLine(QPointF(5.6, 50.4), QPointF(5.5, 51.6));

        // The spinner is drawn last so it covers the roots of both blades.
        QPainterPath spinner;
        spinner.moveTo(9.3, 36.8);
        spinner.cubicTo(6, 37.2, 3.5, 39, 3, 40);
        spinner.cubicTo(3.5, 41, 6, 42.8, 9.3, 43.2);
        spinner.closeSubpath();
        QLinearGradient g(0, 36.8, 0, 43.2);
        g.setColorAt(0, QColor(255, 120, 110));
        g.setColorAt(1, QColor(150, 20, 20));
        painter.setPen(QPen(outline, 0.6));
        painter.setBrush(g);
        painter.drawPath(spinner);
    }
    return image;
}

// ---------------------------------------------------------------------------
// The bomb
// ---------------------------------------------------------------------------

QImage drawBomb()
{
    // The bomb hangs nose down on a 32 × 40 canvas, and every shape is placed relative to the
    // centre line cx, so its two halves mirror each other.
    QImage image = transparentImage(32, 40);
    QPainter painter(&image);
    smooth(painter);
    const QColor outline(20, 24, 20);
    const double cx = 16;

    // Across the body: dark edges and a highlight, so it reads as round.
    const auto metal = [](double left, double right) {
        // The lambda returns a horizontal gradient between left and right, so the same
        // dark-light-dark pattern is stretched over whatever width it shades: 20 px for the fins
        // and 14.4 px for the body.
        QLinearGradient g(left, 0, right, 0);
        g.setColorAt(0.0, QColor(38, 44, 36));
        g.setColorAt(0.30, QColor(140, 150, 126));
        g.setColorAt(0.45, QColor(104, 114, 92));
        g.setColorAt(1.0, QColor(30, 34, 28));
        return g;
    };

    // Tail fins behind the body.
    painter.setPen(QPen(outline, 0.8));
    {
        // Both fins are subpaths of one path, mirrored about cx, so a single gradient fill spans
        // them both.
        QPainterPath fins;
        fins.moveTo(cx - 3, 12);
        fins.lineTo(cx - 9.5, 4.5);
        fins.lineTo(cx - 9.5, 1.2);
        fins.lineTo(cx - 2.5, 1.2);
        fins.lineTo(cx - 2.5, 6);
        fins.closeSubpath();
        fins.moveTo(cx + 3, 12);
        fins.lineTo(cx + 9.5, 4.5);
        fins.lineTo(cx + 9.5, 1.2);
        fins.lineTo(cx + 2.5, 1.2);
        fins.lineTo(cx + 2.5, 6);
        fins.closeSubpath();
        painter.setBrush(metal(cx - 10, cx + 10));
        painter.drawPath(fins);
    }
    // Fin seen edge on and the box strut.
    painter.setBrush(QColor(60, 66, 54));
    // The edge-on fin is drawn before the strut, so the strut crosses over its top.
    painter.drawRect(QRectF(cx - 1.0, 0.8, 2.0, 10));
    painter.setBrush(metal(cx - 10, cx + 10));
    painter.drawRect(QRectF(cx - 9.5, 1.2, 19, 2.6));

    // Body: a tapering tail cone, a fat middle and a round nose at the bottom.
    QPainterPath body;
    // The body starts at y 8.5, above the fins' inner corners at y 12. Because it is drawn after
    // them, it hides their roots.
    body.moveTo(cx - 2.6, 8.5);
    body.cubicTo(cx - 4.5, 12, cx - 7.2, 16, cx - 7.2, 22);
    body.cubicTo(cx - 7.2, 30, cx - 5.5, 35.5, cx, 38.8);
    body.cubicTo(cx + 5.5, 35.5, cx + 7.2, 30, cx + 7.2, 22);
    body.cubicTo(cx + 7.2, 16, cx + 4.5, 12, cx + 2.6, 8.5);
    body.closeSubpath();
    painter.setPen(QPen(outline, 0.9));
    painter.setBrush(metal(cx - 7.2, cx + 7.2));
    painter.drawPath(body);

    // Yellow band and a weld seam.
    painter.save();
    painter.setClipPath(body);
    painter.setPen(Qt::NoPen);
    QLinearGradient band(cx - 7.2, 0, cx + 7.2, 0);
    band.setColorAt(0.0, QColor(120, 90, 10));
    band.setColorAt(0.32, QColor(255, 220, 70));
    band.setColorAt(1.0, QColor(110, 80, 10));
    painter.setBrush(band);
    // The bands are full-width rects clipped to the body, so their ends follow the curved outline
    // automatically.
    painter.drawRect(QRectF(0, 28.5, 32, 2.4));
    painter.drawRect(QRectF(0, 13.2, 32, 1.6));
    painter.setPen(QPen(QColor(20, 24, 20, 150), 0.6));
    painter.drawLine(QPointF(0, 21.5), QPointF(32, 21.5));
    painter.restore();

    // Fuse at the tip.
    painter.setPen(QPen(outline, 0.6));
    painter.setBrush(QColor(200, 170, 90));
    // The fuse sits at y 38.3, just inside the body's tip at 38.8.
    painter.drawEllipse(QPointF(cx, 38.3), 1.3, 1.0);
    return image;
}

// ---------------------------------------------------------------------------
// The falling man
// ---------------------------------------------------------------------------

QImage drawMan()
{
    // Limbs are drawn first, then the torso over the shoulder and hip ends, then the head over the
    // top of the torso. That order hides the joints.
    QImage image = transparentImage(32, 32);
    QPainter painter(&image);
    smooth(painter);
    const QColor outline(30, 24, 20, 230);
    const QColor skin(248, 200, 160);
    const QColor shirt(220, 40, 40);
    const QColor trousers(40, 70, 160);
    const QColor shoe(50, 30, 20);

    const QPointF leftShoulder(13.6, 12);
    const QPointF rightShoulder(18.4, 12);

    // Arms flung up and out.
    outlinedLine(painter, leftShoulder, QPointF(8, 8.5), 2.8, shirt, outline);
    // Each limb is two segments that meet at a shared point. The sleeve is drawn wider (2.8) than
    // the bare forearm (2.4).
    outlinedLine(painter, QPointF(8, 8.5), QPointF(4.2, 3.8), 2.4, skin, outline);
    outlinedLine(painter, rightShoulder, QPointF(24, 8.5), 2.8, shirt, outline);
    outlinedLine(painter, QPointF(24, 8.5), QPointF(27.8, 3.8), 2.4, skin, outline);
    // These zero-length segments have no extra outline width, so the outline stroke is the same
    // width as the fill and is hidden under it. This puts a shirt-coloured round cap over the
    // forearm's dark outline at each elbow.
    outlinedLine(painter, QPointF(8, 8.5), QPointF(8, 8.5), 2.8, shirt, outline, 0);
    outlinedLine(painter, QPointF(24, 8.5), QPointF(24, 8.5), 2.8, shirt, outline, 0);

    // Legs spread wide.
    const QPointF leftKnee(11.5, 24);
    const QPointF rightKnee(20.5, 24);
    // The thighs are 3.3 wide and the shins 3.0. The shoes that follow are drawn after the shins,
    // so they lie over the ankle ends.
    outlinedLine(painter, QPointF(14.4, 19.5), leftKnee, 3.3, trousers, outline);
    outlinedLine(painter, leftKnee, QPointF(8, 28.2), 3.0, trousers, outline);
    outlinedLine(painter, QPointF(17.6, 19.5), rightKnee, 3.3, trousers, outline);
    outlinedLine(painter, rightKnee, QPointF(24, 28.2), 3.0, trousers, outline);
    outlinedLine(painter, QPointF(7.8, 28.4), QPointF(5.6, 29.6), 2.6, shoe, outline);
    outlinedLine(painter, QPointF(24.2, 28.4), QPointF(26.4, 29.6), 2.6, shoe, outline);

    // Body.
    QPainterPath torso;
    // The torso runs from the shoulders at y 12 to the hips at y 20 and is drawn after the limbs,
    // so it covers the points where they join.
    torso.moveTo(12.8, 12);
    torso.cubicTo(13.5, 10.8, 18.5, 10.8, 19.2, 12);
    torso.lineTo(18.6, 20);
    torso.lineTo(13.4, 20);
    torso.closeSubpath();
    // The horizontal gradient spans exactly the torso's width, from 12.8 to 19.2, shading it from
    // left to right.
    QLinearGradient cloth(12.8, 0, 19.2, 0);
    cloth.setColorAt(0, shirt.lighter(130));
    cloth.setColorAt(1, shirt.darker(130));
    painter.setPen(QPen(outline, 0.8));
    painter.setBrush(cloth);
    painter.drawPath(torso);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 40, 30));
    // The belt is drawn without a pen, just above the hip line at y 20.
    painter.drawRect(QRectF(13.3, 18.4, 5.4, 1.4));  // belt

    // Head with hair, mouth open in surprise.
    const QPointF head(16, 7);
    painter.setPen(QPen(outline, 0.8));
    painter.setBrush(skin);
    // The face ellipse is drawn before the hair. The hair is then painted over its top.
    painter.drawEllipse(head, 3.4, 3.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 60, 20));
    QPainterPath hair;
    // The hair is a crescent: a high arc over the head and a shallower arc back, which fillPath
    // closes.
    hair.moveTo(12.6, 6.8);
    hair.cubicTo(12.6, 2.4, 19.4, 2.4, 19.4, 6.8);
    hair.cubicTo(18, 5.2, 14, 5.2, 12.6, 6.8);
    painter.drawPath(hair);
    painter.setBrush(QColor(30, 20, 20));
    painter.drawEllipse(QPointF(14.7, 7.2), 0.55, 0.65);
    painter.drawEllipse(QPointF(17.3, 7.2), 0.55, 0.65);
    painter.setBrush(QColor(120, 20, 20));
    // The open mouth is a small dark oval under the eyes.
    painter.drawEllipse(QPointF(16, 9.2), 0.8, 0.65);
    return image;
}

// ---------------------------------------------------------------------------
// Explosion frames
// ---------------------------------------------------------------------------

// A lumpy ball made of overlapping circles around a centre.
QPainterPath lumpyBall(Rng& rng, const QPointF& centre, double radius, int lumps)
{
    // With the winding rule the lumps merge into one filled shape. simplified() then turns the
    // union into a single outline that callers can use as a clip.
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // The core circle is 0.78 of the radius, so the gaps between lumps are still filled.
    path.addEllipse(centre, radius * 0.78, radius * 0.78);
    for (int i = 0; i < lumps; ++i) {
        // The lumps are evenly spaced and each is jittered by up to 0.3 of the spacing. With 8
        // lumps, lump i lies within 45i ± 13.5 degrees.
        const double angle = 2 * kPi * (i + rng.range(-0.3, 0.3)) / lumps;
        const double distance = radius * rng.range(0.45, 0.62);
        // The outermost lump reaches at most 0.62 + 0.45 = 1.07 times the radius. For frame 2's
        // radius of 18.5 that is 19.8 px, which stays inside the 41 px canvas from its centre at
        // 20.5. Each lump takes three draws from rng.
        const double r = radius * rng.range(0.32, 0.45);
        path.addEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * distance, r, r);
    }
    return path.simplified();
}

// A star of sharp rays, for the flash.
QPainterPath rayStar(Rng& rng, const QPointF& centre, double inner, double outer, int rays)
{
    QPainterPath path;
    // The path has twice as many points as rays, alternating between an outer tip (even i) and an
    // inner notch (odd i), spaced pi / rays apart and turned by 0.2 rad. Only the tips draw from
    // rng, so 8 rays take 8 draws.
    for (int i = 0; i < rays * 2; ++i) {
        const double angle = kPi * i / rays + 0.2;
        const double r = (i % 2 == 0) ? outer * rng.range(0.7, 1.0) : inner;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * r;
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

// Each spark takes four draws from rng: its direction, start, end and nothing else. The pen is
// left set to the last spark's gradient pen, so callers reset it before filling.
void sparks(QPainter& painter, Rng& rng, const QPointF& centre, double from, double to, int count,
            const QColor& colour)
{
    for (int i = 0; i < count; ++i) {
        const double angle = rng.range(0, 2 * kPi);
        const QPointF direction(std::cos(angle), std::sin(angle));
        // The start lies between from and the midpoint, and the end lies between start + 2 and to.
        // With from 8 and to 19, a spark starts between 8 and 13.5 px and ends before 19 px.
        const double start = rng.range(from, (from + to) / 2);
        const double end = rng.range(start + 2, to);
        // The gradient runs from transparent at the inner end to full colour at the outer end, so
        // each streak brightens as it flies outwards.
        QLinearGradient g(centre + direction * start, centre + direction * end);
        g.setColorAt(0, withAlpha(colour, 0));
        g.setColorAt(1, colour);
        painter.setPen(QPen(QBrush(g), 1.1, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + direction * start, centre + direction * end);
    }
}

QImage drawBoom(int frame)
{
    // The 41 px size puts the exact centre of the image at 20.5, which every frame uses as c.
    QImage image = transparentImage(41, 41);
    QPainter painter(&image);
    smooth(painter);
    // Each frame has its own seed, so every frame's jitter is fixed and does not depend on how
    // many random numbers the other frames use.
    Rng rng(1000 + static_cast<std::uint64_t>(frame));
    const QPointF c(20.5, 20.5);
    painter.setPen(Qt::NoPen);

    // The lambda fills a circle of the given radius about c with a radial gradient. Inside the
    // first stop, the gradient keeps that stop's colour, so frames 1 and 2 get an even inner tint
    // out to 50% or 60% of the radius.
    const auto glow = [&](double radius, std::initializer_list<std::pair<double, QColor>> stops) {
        QRadialGradient g(c, radius);
        for (const auto& [at, colour] : stops) {
            g.setColorAt(at, colour);
        }
        painter.setBrush(g);
        painter.drawEllipse(c, radius, radius);
    };

    // Frames 0, 1 and 2 have their own branches. Frame 3, and any other number, takes the smoke
    // branch.
    switch (frame) {
    case 0: {  // A small blinding flash.
        // Frame 0 is built in three layers: a soft glow of radius 14, an eight-ray star, and a
        // small white core over the middle.
        glow(14, {{0.0, QColor(255, 255, 220, 230)}, {0.4, QColor(255, 220, 90, 140)},
                  {1.0, QColor(255, 160, 40, 0)}});
        QRadialGradient rays(c, 13);
        rays.setColorAt(0.0, QColor(255, 255, 255));
        rays.setColorAt(0.5, QColor(255, 240, 130));
        rays.setColorAt(1.0, QColor(255, 170, 40, 60));
        painter.setBrush(rays);
        painter.drawPath(rayStar(rng, c, 3.2, 13, 8));
        glow(5.5, {{0.0, QColor(255, 255, 255)}, {0.7, QColor(255, 255, 230)},
                   {1.0, QColor(255, 240, 150, 0)}});
        break;
    }
    case 1: {  // The fireball swells.
        glow(19, {{0.5, QColor(255, 150, 30, 110)}, {1.0, QColor(255, 90, 0, 0)}});
        // Ten sparks are drawn from 8 to 19 px out, and their pen is still set afterwards, hence
        // the setPen(Qt::NoPen) before the ball is filled.
        sparks(painter, rng, c, 8, 19, 10, QColor(255, 230, 120));
        QRadialGradient ball(c, 14);
        ball.setColorAt(0.0, QColor(255, 255, 230));
        ball.setColorAt(0.30, QColor(255, 230, 90));
        ball.setColorAt(0.70, QColor(255, 130, 20));
        ball.setColorAt(1.0, QColor(210, 40, 10));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ball);
        painter.drawPath(lumpyBall(rng, c, 13, 8));
        break;
    }
    case 2: {  // A big fiery ball with dark edges.
        glow(20.5, {{0.6, QColor(255, 110, 20, 120)}, {1.0, QColor(200, 40, 0, 0)}});
        // The ball's path is kept so that it can also serve as the clip for the billows and the
        // soot.
        const QPainterPath ball = lumpyBall(rng, c, 18.5, 11);
        QRadialGradient fire(c, 19);
        fire.setColorAt(0.0, QColor(255, 250, 200));
        fire.setColorAt(0.22, QColor(255, 215, 70));
        fire.setColorAt(0.55, QColor(250, 110, 15));
        fire.setColorAt(0.85, QColor(190, 40, 10));
        fire.setColorAt(1.0, QColor(90, 20, 10));
        painter.setBrush(fire);
        painter.drawPath(ball);
        // Billows of flame inside, each lit from the middle.
        painter.save();
        painter.setClipPath(ball);
        for (int i = 0; i < 9; ++i) {
            const double angle = rng.range(0, 2 * kPi);
            const double distance = rng.range(5, 13);
            const QPointF at = c + QPointF(std::cos(angle), std::sin(angle)) * distance;
            const double r = rng.range(3.5, 6);
            // The gradient centre is moved a quarter of the way from the billow towards c, so each
            // billow is brightest on the side facing the middle.
            QRadialGradient billow(at - (at - c) * 0.25, r);
            billow.setColorAt(0.0, QColor(255, 220, 90, 190));
            billow.setColorAt(0.6, QColor(250, 120, 20, 120));
            billow.setColorAt(1.0, QColor(140, 30, 10, 0));
            painter.setBrush(billow);
            painter.drawEllipse(at, r, r);
        }
        // Soot gathering on the top.
        QLinearGradient soot(0, 1, 0, 20);
        // The soot gradient darkens the top half (y 0 to 20) and fades out at the centre line, and
        // the clip keeps it on the ball.
        soot.setColorAt(0.0, QColor(50, 30, 25, 200));
        soot.setColorAt(1.0, QColor(50, 30, 25, 0));
        painter.setBrush(soot);
        painter.drawRect(QRectF(0, 0, 41, 20));
        painter.restore();
        break;
    }
    default: {  // Smoke with the last embers.
        // The smoke ball sits 1 px above the centre, so the cloud appears to rise.
        const QPainterPath cloud = lumpyBall(rng, c + QPointF(0, -1), 18.5, 10);
        // The gradient is centred up and to the left of the middle with radius 24, so the top left
        // of the smoke is pale and the lower right dark.
        QRadialGradient smoke(c + QPointF(-4, -6), 24);
        smoke.setColorAt(0.0, QColor(170, 165, 160, 230));
        smoke.setColorAt(0.6, QColor(100, 96, 94, 220));
        smoke.setColorAt(1.0, QColor(45, 42, 42, 210));
        painter.setBrush(smoke);
        painter.drawPath(cloud);
        painter.save();
        painter.setClipPath(cloud);
        for (int i = 0; i < 10; ++i) {
            const double angle = rng.range(0, 2 * kPi);
            const double distance = rng.range(4, 14);
            const QPointF at = c + QPointF(std::cos(angle), std::sin(angle)) * distance;
            const double r = rng.range(4, 7);
            QRadialGradient puff(at - QPointF(r * 0.4, r * 0.4), r * 1.2);
            puff.setColorAt(0.0, QColor(200, 196, 190, 150));
            puff.setColorAt(0.7, QColor(110, 106, 104, 60));
            puff.setColorAt(1.0, QColor(60, 58, 58, 0));
            painter.setBrush(puff);
            painter.drawEllipse(at, r, r);
        }
        for (int i = 0; i < 5; ++i) {
            // The embers are kept within ±8 px horizontally and from 2 px above to 10 px below the
            // centre, so they glow in the lower half of the smoke.
            const QPointF at = c + QPointF(rng.range(-8, 8), rng.range(-2, 10));
            const double r = rng.range(1.5, 3);
            QRadialGradient ember(at, r);
            ember.setColorAt(0.0, QColor(255, 170, 60, 220));
            ember.setColorAt(1.0, QColor(200, 60, 10, 0));
            painter.setBrush(ember);
            painter.drawEllipse(at, r, r);
        }
        // The clip is removed before the outline stroke so that the stroke's outer half is not cut
        // off.
        painter.restore();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(40, 38, 38, 120), 0.8));
        painter.drawPath(cloud);
        break;
    }
    }
    return image;
}

// ---------------------------------------------------------------------------
// Praetorians
// ---------------------------------------------------------------------------

// One guardsman facing us: crested helmet, big curved red shield, spear in
// his right hand. `feet` is the point between his feet; at scale 1 he stands
// about 125 px tall and his spear reaches 165 px.
void paintPraetorian(QPainter& painter, const QPointF& feet, double scale)
{
    // The local origin is the point between the feet, with y growing downwards, so the whole
    // figure lies at negative y. Parts are drawn from back to front: shadow, spear, legs, hem,
    // cloak, shoulders, arm, shield, head, helmet, crest. This lets the hand cover the spear shaft
    // and the shield cover the body.
    painter.save();
    painter.translate(feet);
    painter.scale(scale, scale);
    const QColor outline(40, 22, 14);
    const QColor skin(214, 160, 118);
    const QColor steel(190, 196, 204);
    const QColor gold(228, 178, 60);
    const QColor tunic(176, 26, 22);

    // Shadow on the pavement.
    QRadialGradient shadow(QPointF(4, 0), 30);
    // The shadow is centred 4 px to the right of the feet. Its gradient is circular with radius 30
    // but fills an ellipse only 5 px tall, so it fades mostly from side to side.
    shadow.setColorAt(0, QColor(40, 30, 20, 110));
    shadow.setColorAt(1, QColor(40, 30, 20, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(4, 0), 30, 5);

    // Spear.
    painter.setPen(QPen(outline, 3.4, Qt::SolidLine, Qt::RoundCap));
    // The shaft is drawn twice by hand, the same way outlinedLine does it: 3.4 px of outline under
    // 2.0 px of wood, leaving a 0.7 px rim on each side.
    painter.drawLine(QPointF(-28, 1), QPointF(-28, -150));
    painter.setPen(QPen(QColor(150, 100, 50), 2.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-28, 1), QPointF(-28, -150));
    {
        QPainterPath head;
        // The spearhead runs from its point at y -168 down to the collar at -150, where the shaft
        // ends.
        head.moveTo(-28, -168);
        head.cubicTo(-25, -162, -24.5, -156, -26, -150);
        head.lineTo(-30, -150);
        head.cubicTo(-31.5, -156, -31, -162, -28, -168);
        QLinearGradient g(-31, 0, -25, 0);
        g.setColorAt(0, QColor(235, 238, 245));
        g.setColorAt(1, QColor(120, 126, 136));
        painter.setPen(QPen(outline, 0.9));
        painter.setBrush(g);
        painter.drawPath(head);
        painter.setBrush(gold);
        painter.drawRect(QRectF(-29.8, -151, 3.6, 2.5));
    }

    // Legs with sandals.
    for (const double x : {-7.5, 7.5}) {
        // Each leg gets its own gradient across its own 7 px width, so both legs are shaded the
        // same way.
        QLinearGradient g(x - 3.5, 0, x + 3.5, 0);
        g.setColorAt(0, skin.lighter(110));
        g.setColorAt(1, skin.darker(130));
        painter.setPen(QPen(outline, 0.9));
        painter.setBrush(g);
        painter.drawRoundedRect(QRectF(x - 3.4, -32, 6.8, 30), 2.5, 2.5);
        painter.setPen(QPen(QColor(90, 50, 20), 1.1));
        for (int i = 0; i < 4; ++i) {
            // Four straps spaced 2.4 px apart, each rising 1.2 px from left to right.
            painter.drawLine(QPointF(x - 3.2, -10 + i * 2.4), QPointF(x + 3.2, -11.2 + i * 2.4));
        }
        painter.setPen(QPen(outline, 0.9));
        painter.setBrush(QColor(110, 64, 30));
        // The sole is wider than the leg and ends 0.6 px below the ground line at y 0.
        painter.drawRoundedRect(QRectF(x - 4.5, -3, 9, 3.6), 1.8, 1.8);
    }

    // Red tunic hem and leather strips under the shield.
    painter.setPen(QPen(outline, 0.9));
    painter.setBrush(tunic);
    painter.drawRect(QRectF(-13, -40, 26, 10));
    // Seven leather strips 3.6 px apart, starting at x -12.5, alternate between two browns. The
    // last one ends at 12.3, inside the hem's right edge at 13.
    for (int i = 0; i < 7; ++i) {
        painter.setBrush(i % 2 ? QColor(120, 74, 36) : QColor(140, 88, 44));
        painter.drawRoundedRect(QRectF(-12.5 + i * 3.6, -40, 3.2, 12), 1, 1);
    }

    // Red cloak falling behind the shoulders.
    {
        // The cloak is drawn after the legs and hem but before the shoulders and shield, so only
        // its sides show past the shield.
        QPainterPath cloak;
        cloak.moveTo(-21, -92);
        cloak.cubicTo(-26, -70, -25, -50, -23, -30);
        cloak.lineTo(23, -30);
        cloak.cubicTo(25, -50, 26, -70, 21, -92);
        cloak.closeSubpath();
        painter.setBrush(tunic.darker(150));
        painter.drawPath(cloak);
    }

    // Shoulders in segmented plate.
    for (const double side : {-1.0, 1.0}) {
        // Multiplying every x by side mirrors the same shoulder plate to the left (-1) and the
        // right (+1).
        QPainterPath shoulder;
        shoulder.moveTo(side * 4, -96);
        shoulder.cubicTo(side * 16, -97, side * 24, -93, side * 24, -82);
        shoulder.lineTo(side * 8, -82);
        shoulder.closeSubpath();
        QLinearGradient g(0, -97, 0, -82);
        g.setColorAt(0, steel.lighter(120));
        g.setColorAt(1, steel.darker(150));
        painter.setPen(QPen(outline, 0.9));
        painter.setBrush(g);
        painter.drawPath(shoulder);
        painter.setPen(QPen(withAlpha(outline, 150), 0.7));
        for (int i = 1; i < 3; ++i) {
            // Two seam lines per plate (i = 1 and 2) fan out towards the lower edge at y -82.
            painter.drawLine(QPointF(side * (8 + i * 4), -95.5 + i * 0.5), QPointF(side * (10 + i * 5), -82));
        }
    }

    // Right arm reaching for the spear.
    {
        // The arm is drawn as outline then skin, the same two-stroke way as the shaft. A
        // flat-capped tunic stroke then covers the upper arm as a short sleeve.
        painter.setPen(QPen(outline, 7.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(-20, -86), QPointF(-26.5, -62));
        painter.setPen(QPen(skin, 6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(-20, -86), QPointF(-26.5, -62));
        painter.setPen(QPen(tunic, 6.2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(-20, -88), QPointF(-21.6, -81));
        painter.setPen(QPen(outline, 0.9));
        painter.setBrush(skin);
        // The hand is centred at x -27.5, over the shaft at x -28, so it hides the shaft there.
        painter.drawEllipse(QPointF(-27.5, -60), 3.8, 4.4);
        painter.setPen(QPen(QColor(90, 50, 20), 0.8));
        painter.drawLine(QPointF(-30, -59), QPointF(-25, -59));
    }

    // The big curved red shield.
    {
        // The shield spans y -88 to -24 and covers most of the torso. Its horizontal gradient,
        // dark at both edges and brightest left of centre, makes it look curved.
        const QRectF shield(-20, -88, 40, 64);
        QLinearGradient g(shield.left(), 0, shield.right(), 0);
        g.setColorAt(0.0, QColor(96, 10, 10));
        g.setColorAt(0.25, QColor(186, 30, 24));
        g.setColorAt(0.45, QColor(222, 56, 40));
        g.setColorAt(0.75, QColor(170, 24, 20));
        g.setColorAt(1.0, QColor(80, 8, 8));
        painter.setPen(QPen(outline, 1.0));
        painter.setBrush(g);
        painter.drawRoundedRect(shield, 3, 3);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(gold, 2.0));
        // Two gold borders are drawn without a brush, one inset by 1.5 px and one by 5 px, over
        // the red fill.
        painter.drawRoundedRect(shield.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
        painter.setPen(QPen(withAlpha(gold, 200), 0.9));
        painter.drawRoundedRect(shield.adjusted(5, 5, -5, -5), 1.5, 1.5);

        // Golden wings and thunderbolts round the boss.
        const QPointF boss(0, -56);
        // The round cap and join keep the thin gold wing strokes and bolt polylines tidy at their
        // ends and bends.
        painter.setPen(QPen(gold, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const double side : {-1.0, 1.0}) {
            QPainterPath wing;
            wing.moveTo(boss + QPointF(side * 5, -1));
            wing.cubicTo(boss + QPointF(side * 9, -9), boss + QPointF(side * 13, -9),
                         boss + QPointF(side * 14, -4));
            wing.moveTo(boss + QPointF(side * 5, 1));
            wing.cubicTo(boss + QPointF(side * 9, -4), boss + QPointF(side * 11, -4),
                         boss + QPointF(side * 12, -1));
            painter.drawPath(wing);
            QPolygonF bolt;
            // The bolt's y offsets are also multiplied by side, so the two bolts are
            // point-symmetric about the boss. The left one runs upwards through (-1.5, -6) to
            // (1.5, -22), and the right one downwards through (1.5, 6) to (-1.5, 22).
            bolt << boss + QPointF(side * 1.5, side * 6) << boss + QPointF(side * -2, side * 12)
                 << boss + QPointF(side * 2, side * 14) << boss + QPointF(side * -1.5, side * 22);
            painter.drawPolyline(bolt);
        }
        // The umbo's gradient centre is offset up and to the left, so the boss looks lit from that
        // side.
        QRadialGradient umbo(boss - QPointF(1.5, 1.5), 6);
        umbo.setColorAt(0, QColor(255, 240, 170));
        umbo.setColorAt(0.6, gold);
        umbo.setColorAt(1, gold.darker(160));
        painter.setPen(QPen(outline, 0.8));
        painter.setBrush(umbo);
        painter.drawEllipse(boss, 5.2, 5.2);
    }

    // Neck, face and helmet.
    painter.setPen(QPen(outline, 0.9));
    painter.setBrush(skin.darker(115));
    // The neck is drawn before the face, and the face ellipse (centre -103, half-height 7.6)
    // covers its top.
    painter.drawRect(QRectF(-3.5, -97, 7, 6));
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(0, -103), 6.2, 7.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 24, 16));
    painter.drawEllipse(QPointF(-2.3, -101.8), 0.9, 0.9);
    painter.drawEllipse(QPointF(2.3, -101.8), 0.9, 0.9);
    painter.setPen(QPen(QColor(120, 60, 40), 0.8));
    // The short line is the mouth, drawn on the face before the helmet.
    painter.drawLine(QPointF(-1.8, -98.3), QPointF(1.8, -98.3));
    {
        // Dome with a brow band, cheek guards and a flared neck guard.
        QPainterPath helmet;
        // The dome is a single cubic closed by a straight line at y -104. It covers the top of the
        // face, whose ellipse reaches up to -110.6.
        helmet.moveTo(-8, -104);
        helmet.cubicTo(-8.5, -118, 8.5, -118, 8, -104);
        helmet.closeSubpath();
        QLinearGradient g(-8, 0, 8, 0);
        g.setColorAt(0, gold.darker(130));
        g.setColorAt(0.35, QColor(255, 230, 150));
        g.setColorAt(1, gold.darker(170));
        painter.setPen(QPen(outline, 0.9));
        painter.setBrush(g);
        // The cheek guards and the small tabs are filled with the gold gradient set just above.
        // They are drawn before the dome so the dome overlaps their tops.
        for (const double side : {-1.0, 1.0}) {
            QPainterPath cheek;
            cheek.moveTo(side * 8.2, -106);
            cheek.lineTo(side * 8.6, -98);
            cheek.lineTo(side * 5.4, -96.5);
            cheek.lineTo(side * 4.6, -104);
            cheek.closeSubpath();
            painter.drawPath(cheek);
            painter.drawRect(QRectF(side > 0 ? 7.5 : -10.5, -106, 3, 2.2));
        }
        painter.drawPath(helmet);
        painter.setBrush(steel);
        // The steel brow band is drawn last, across the joint between the dome and the guards.
        painter.drawRoundedRect(QRectF(-8.8, -107.2, 17.6, 2.4), 1, 1);
    }
    {
        // Transverse crest of red bristles.
        QPainterPath crest;
        crest.moveTo(-14, -112);
        crest.cubicTo(-14, -126, 14, -126, 14, -112);
        crest.cubicTo(8, -115, -8, -115, -14, -112);
        // The crest is a crescent spanning x ±14. Its gradient runs from bright red at the top to
        // dark red at the base.
        QLinearGradient g(0, -124, 0, -112);
        g.setColorAt(0, QColor(240, 60, 44));
        g.setColorAt(1, QColor(140, 12, 12));
        painter.setPen(QPen(outline, 0.9));
        painter.setBrush(g);
        painter.drawPath(crest);
        painter.setPen(QPen(QColor(110, 8, 8, 170), 0.6));
        for (int i = -5; i <= 5; ++i) {
            const double x = i * 2.3;
            // The bristles fan out. For i = 5 a line runs from (6.9, -113.5) at the base to (11.5,
            // -119.25) at the top, and the top y drops by 0.45 px per step from the middle to
            // follow the crest's arc.
            painter.drawLine(QPointF(x * 0.6, -113.5), QPointF(x, -121.5 + std::abs(i) * 0.45));
        }
        painter.setPen(QPen(gold, 1.0));
        painter.drawLine(QPointF(0, -114.5), QPointF(0, -117));
    }
    // The restore undoes the translate and scale and brings back the caller's pen and brush.
    painter.restore();
}

// A hazy temple on the horizon, in the far background.
void paintTemple(QPainter& painter, const QRectF& area, const QColor& stone)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    // All vertical sizes are fractions of the area height. For the larger temple (height 64) they
    // are 7.68 for the podium, 17.92 down to the architrave, and 5.12 for the architrave itself.
    const double podium = area.height() * 0.12;
    const double roof = area.height() * 0.28;
    // The shade is the stone colour moved 35% towards blue-grey, so the shadowed parts look hazy
    // with distance.
    const QColor shade = mix(stone, QColor(90, 110, 150), 0.35);

    painter.setBrush(shade);
    painter.drawRect(QRectF(area.left(), area.bottom() - podium, area.width(), podium));
    const double architraveTop = area.top() + roof;
    painter.setBrush(stone);
    painter.drawRect(QRectF(area.left() + 2, architraveTop, area.width() - 4, area.height() * 0.08));
    QPolygonF pediment;
    pediment << QPointF(area.left(), architraveTop) << QPointF(area.center().x(), area.top())
             << QPointF(area.right(), architraveTop);
    // The pediment spans the full width from the architrave top to the area top. The tympanum that
    // follows is inset 8 px at the sides and 5 px at the apex, leaving a stone frame round it.
    painter.drawPolygon(pediment);
    painter.setBrush(shade);
    QPolygonF tympanum;
    tympanum << QPointF(area.left() + 8, architraveTop - 2) << QPointF(area.center().x(), area.top() + 5)
             << QPointF(area.right() - 8, architraveTop - 2);
    painter.drawPolygon(tympanum);

    // Column centres run from left + 6 to right - 6 in equal steps. For width 150 the step is 138
    // / 7 ≈ 19.7.
    const int columns = 8;
    const double colTop = architraveTop + area.height() * 0.08;
    const double colBottom = area.bottom() - podium;
    const double step = (area.width() - 12) / (columns - 1);
    // Dark cella behind the columns.
    painter.setBrush(mix(shade, QColor(40, 50, 80), 0.3));
    // The cella is drawn before the columns so that they stand in front of it. Each column is 6 px
    // wide, so the outermost ones overhang it by 3 px.
    painter.drawRect(QRectF(area.left() + 6, colTop, area.width() - 12, colBottom - colTop));
    for (int i = 0; i < columns; ++i) {
        const double x = area.left() + 6 + i * step;
        QLinearGradient g(x - 3, 0, x + 3, 0);
        g.setColorAt(0, stone.lighter(110));
        g.setColorAt(1, shade);
        painter.setBrush(g);
        painter.drawRect(QRectF(x - 3, colTop, 6, colBottom - colTop));
        painter.setBrush(stone);
        painter.drawRect(QRectF(x - 4, colTop, 8, 2));
    }
    painter.restore();
}

// A dark cypress, the tree of Roman gardens.
void paintCypress(QPainter& painter, const QPointF& foot, double height, const QColor& colour)
{
    // The width parameter is 13% of the height. Two mirrored cubics run from the tip down to the
    // foot and back, with control points at 60% and 10% of the height pulling the sides out.
    QPainterPath tree;
    const double w = height * 0.13;
    tree.moveTo(foot.x(), foot.y() - height);
    tree.cubicTo(foot.x() + w * 1.3, foot.y() - height * 0.6, foot.x() + w, foot.y() - height * 0.1,
                 foot.x(), foot.y());
    tree.cubicTo(foot.x() - w, foot.y() - height * 0.1, foot.x() - w * 1.3, foot.y() - height * 0.6,
                 foot.x(), foot.y() - height);
    // The pen is set here without save and restore, so the caller's painter is left with no pen
    // and the tree colour as its brush.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(tree);
}

// The image is not filled, because the sky (y 0 to 356), the grass strip (356 to 386) and the
// paving (384 to 480) together cover every pixel. The result is converted to RGB32, without alpha.
QImage drawPraetorians()
{
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    smooth(painter);
    // The horizon is the y where the sky gradient ends and the grass strip begins.
    const double horizon = 356;

    // A clear, fairly deep blue sky, so white clouds stand out on it.
    verticalGradient(painter, QRectF(0, 0, 640, horizon),
                     {{0.0, QColor(34, 72, 140)},
                      {0.55, QColor(70, 118, 182)},
                      {0.85, QColor(118, 158, 206)},
                      {1.0, QColor(168, 190, 214)}});

    // Far hills.
    {
        QPainterPath hills;
        // The hills' lower edge runs 2 px below the horizon, and the grass strip drawn later
        // covers it.
        hills.moveTo(0, horizon);
        hills.lineTo(0, 330);
        hills.cubicTo(80, 312, 150, 322, 220, 334);
        hills.cubicTo(300, 344, 380, 318, 460, 322);
        hills.cubicTo(540, 326, 600, 314, 640, 318);
        hills.lineTo(640, horizon + 2);
        hills.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(120, 146, 150));
        painter.drawPath(hills);
    }
    // The larger temple stands in the middle and the smaller one at the left, both drawn over the
    // hills.
    paintTemple(painter, QRectF(250, 296, 150, 64), QColor(214, 206, 190));
    paintTemple(painter, QRectF(60, 318, 70, 40), QColor(196, 196, 190));
    // Each pair is a cypress's x and height. Their feet are placed 6 px below the horizon, and the
    // grass strip drawn afterwards hides their bases.
    for (const auto& [x, h] : std::array<std::pair<double, double>, 7>{
             {{20, 60}, {38, 48}, {170, 70}, {190, 52}, {430, 66}, {452, 50}, {520, 58}}}) {
        paintCypress(painter, QPointF(x, horizon + 6), h, QColor(44, 78, 58));
    }
    // Near ground: a strip of grass, then the paved square.
    verticalGradient(painter, QRectF(0, horizon, 640, 30),
                     {{0.0, QColor(96, 132, 80)}, {1.0, QColor(80, 110, 62)}});
    verticalGradient(painter, QRectF(0, 384, 640, 96),
                     {{0.0, QColor(200, 180, 140)}, {1.0, QColor(150, 126, 92)}});
    // The horizontal paving lines use the same y values as the course edges in the loop below.
    painter.setPen(QPen(QColor(120, 100, 70, 140), 1.0));
    for (double y : {392.0, 402.0, 414.0, 428.0, 445.0, 465.0}) {
        painter.drawLine(QPointF(0, y), QPointF(640, y));
    }
    // This separate generator with a fixed seed makes the joint positions the same on every run.
    Rng rng(7);
    for (int row = 0; row < 6; ++row) {
        // The courses get taller towards the viewer (8, 10, 12, 14, 17 and 20 px) and the stones
        // wider (20 + 10 × row px), which gives the square depth.
        const std::array<double, 7> edges{384, 392, 402, 414, 428, 445, 465};
        const double top = edges[static_cast<std::size_t>(row)];
        const double bottom = edges[static_cast<std::size_t>(row) + 1];
        const double width = 20 + row * 10;
        // The first joint of each course starts at a random offset within one stone width, so
        // joints do not line up between courses.
        for (double x = rng.range(0, width); x < 640; x += width) {
            // Joints lean outwards from the middle of the square.
            const double lean = (x - 320) * 0.05;
            painter.drawLine(QPointF(x, top), QPointF(x + lean * (bottom - top) / 10, bottom));
        }
    }

    // The guard, in one long row.
    for (int i = 0; i < 11; ++i) {
        // Eleven guards are placed 62 px apart from x 36 to 656, so the last one is cut by the 640
        // px edge. At scale 0.9 the spear tips reach up to about y 277.
        paintPraetorian(painter, QPointF(36 + i * 62, 428), 0.9);
    }
    // The painter is ended before the conversion, so that all drawing is finished before the image
    // is copied.
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------------------
// Sunset
// ---------------------------------------------------------------------------

QImage drawSunset()
{
    // The sun's centre is 14 px above the horizon with radius 32, so its lower part reaches y 318.
    // The sea, painted later from the horizon down, hides that part, and the sun looks as if it is
    // sinking into the water.
    const int width = 617;
    const int height = 445;
    const double horizon = 300;
    const QPointF sunCentre(448, horizon - 14);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    smooth(painter);
    // One generator serves the stars, the cloud bands, the sun's path and the wave crests in that
    // order. Changing how many draws one of them takes moves all the later ones.
    Rng rng(2024);

    // The sky gradient covers only y 0 to 300, down to the horizon. The sea gradient fills the
    // rest later.
    verticalGradient(painter, QRectF(0, 0, width, horizon),
                     {{0.0, QColor(16, 16, 52)},
                      {0.30, QColor(48, 32, 92)},
                      {0.55, QColor(120, 48, 104)},
                      {0.78, QColor(206, 88, 76)},
                      {0.92, QColor(240, 138, 64)},
                      {1.0, QColor(252, 178, 88)}});

    // Glow round the sun.
    {
        // The glow's radius of 260 reaches well across the sky, but fillRect limits it to the sky
        // rect, so it stops at the horizon.
        QRadialGradient glow(sunCentre, 260);
        glow.setColorAt(0.0, QColor(255, 200, 110, 170));
        glow.setColorAt(0.3, QColor(255, 150, 70, 70));
        glow.setColorAt(1.0, QColor(255, 120, 60, 0));
        painter.fillRect(QRectF(0, 0, width, horizon), glow);
    }

    // A few stars still in the deep blue.
    for (int i = 0; i < 60; ++i) {
        // Stars are placed only in the top 30% of the sky, y 0 to 90.
        const QPointF at(rng.range(0, width), rng.range(0, horizon * 0.3));
        // The fade falls linearly from 1 at the top to 0 at y 90. At y 45 a star keeps half of its
        // random alpha of 60 to 200.
        const double fade = 1.0 - at.y() / (horizon * 0.3);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 240, static_cast<int>(rng.range(60, 200) * fade)));
        painter.drawEllipse(at, 0.7, 0.7);
    }

    // The sun, touching the sea.
    {
        QRadialGradient disc(sunCentre, 34);
        disc.setColorAt(0.0, QColor(255, 246, 200));
        disc.setColorAt(0.55, QColor(255, 196, 90));
        disc.setColorAt(1.0, QColor(255, 126, 40));
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(sunCentre, 32, 32);
    }

    // Long thin clouds, dark purple above and lit orange from below.
    {
        // The clouds are painted into their own transparent layer so the blur softens only them,
        // not the sky below.
        QImage layer = transparentImage(width, height);
        QPainter clouds(&layer);
        smooth(clouds);
        // The streak fields are a start x, a centre y, a length and a band thickness, in image
        // pixels.
        struct Streak {
            double x, y, length, thickness;
        };
        const std::array<Streak, 9> streaks{{
            {-40, 200, 300, 7},
            {140, 214, 240, 5},
            {330, 232, 330, 6},
            {40, 250, 200, 4},
            {260, 262, 180, 3.5},
            {460, 176, 220, 6},
            {20, 120, 260, 8},
            {300, 96, 280, 6},
            {500, 258, 160, 3},
        }};
        for (const Streak& s : streaks) {
            for (int k = 0; k < 6; ++k) {
                // Each streak is built from six overlapping rounded bands. Each band starts within
                // the first 60% of the streak's length and is 30% to 60% of that length, with its
                // y jittered by up to one thickness.
                const double x = s.x + rng.range(0, s.length * 0.6);
                const double len = rng.range(s.length * 0.3, s.length * 0.6);
                const double y = s.y + rng.range(-s.thickness, s.thickness);
                const QRectF band(x, y, len, s.thickness * rng.range(0.6, 1.2));
                // lit is 1 at the horizon and 0 at 220 px above it or higher. A band at y 200 gets
                // 1 - 100 / 220 ≈ 0.55, halfway between the dark purple and the orange.
                const double lit = std::clamp(1.0 - (horizon - y) / 220.0, 0.0, 1.0);
                QLinearGradient g(band.topLeft(), band.bottomLeft());
                g.setColorAt(0.0, mix(QColor(60, 34, 80), QColor(120, 50, 80), lit));
                g.setColorAt(1.0, mix(QColor(200, 80, 90), QColor(255, 170, 90), lit));
                clouds.setPen(Qt::NoPen);
                clouds.setBrush(g);
                // Each band is drawn at 85% opacity, so where bands overlap the colour builds up.
                clouds.setOpacity(0.85);
                clouds.drawRoundedRect(band, band.height() / 2, band.height() / 2);
            }
        }
        // The painter must be ended before blur() replaces the layer's pixel data.
        clouds.end();
        blur(layer, 2);
        painter.drawImage(0, 0, layer);
    }

    // Dark headland on the left.
    {
        QPainterPath land;
        // The headland's base runs 2 px below the horizon. The sea drawn next covers that strip,
        // so the land ends exactly at the waterline.
        land.moveTo(0, horizon + 2);
        land.lineTo(0, horizon - 34);
        land.cubicTo(40, horizon - 46, 90, horizon - 30, 130, horizon - 16);
        land.cubicTo(160, horizon - 6, 190, horizon - 2, 220, horizon + 2);
        land.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(44, 24, 52));
        painter.drawPath(land);
    }

    // The sea.
    verticalGradient(painter, QRectF(0, horizon, width, height - horizon),
                     {{0.0, QColor(214, 112, 84)},
                      {0.05, QColor(160, 74, 90)},
                      {0.18, QColor(90, 48, 92)},
                      {0.5, QColor(40, 32, 80)},
                      {1.0, QColor(12, 14, 42)}});
    // The sun's path on the water: broken strokes widening towards us.
    for (int i = 0; i < 420; ++i) {
        // Raising the uniform value to the power 1.4 biases t towards 0, so more strokes fall near
        // the horizon. t then sets the row, the spread (22 to 112 px), the stroke length and the
        // width.
        const double t = std::pow(rng.uniform(), 1.4);
        const double y = horizon + 2 + t * (height - horizon - 2);
        const double spread = 22 + t * 90;
        // The x position is normally distributed about the sun's x with a standard deviation of
        // half the spread, so the path widens towards the viewer.
        const double x = sunCentre.x() + rng.gauss() * spread * 0.5;
        const double len = rng.range(4, 12 + t * 30);
        // The strength falls off as a bell curve across the path and by up to 60% towards the
        // viewer. For example, at t = 0.5 and one spread from the centre it is e^-1 × 0.7 ≈ 0.26,
        // which gives alpha 56.
        const double strength = std::exp(-std::pow((x - sunCentre.x()) / spread, 2)) * (1.0 - 0.6 * t);
        QColor colour = mix(QColor(255, 130, 60), QColor(255, 226, 150), rng.uniform());
        colour.setAlpha(static_cast<int>(220 * strength));
        painter.setPen(QPen(colour, 1.0 + t * 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x - len / 2, y), QPointF(x + len / 2, y));
    }
    // Faint wave crests across the whole sea.
    for (int i = 0; i < 260; ++i) {
        const double t = rng.uniform();
        // The row uses t², which packs the crests near the horizon. The alpha (70 down to 40) and
        // the length use the unsquared t.
        const double y = horizon + 3 + t * t * (height - horizon);
        const double x = rng.range(0, width);
        const double len = rng.range(6, 20 + t * 40);
        painter.setPen(QPen(QColor(230, 140, 150, static_cast<int>(40 + 30 * (1 - t))), 1.0));
        painter.drawLine(QPointF(x, y), QPointF(x + len, y));
    }

    // Two gulls.
    painter.setPen(QPen(QColor(30, 16, 40), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Each entry is a gull's x, y and scale. Each gull is two quadratic curves that meet at (x, y)
    // and bow upwards to wingtips 9 × scale away.
    for (const auto& [x, y, s] : std::array<std::array<double, 3>, 3>{{{150, 150, 1.0}, {176, 164, 0.8}, {520, 120, 0.7}}}) {
        QPainterPath gull;
        gull.moveTo(x - 9 * s, y - 2 * s);
        gull.quadTo(x - 4 * s, y - 6 * s, x, y);
        gull.quadTo(x + 4 * s, y - 6 * s, x + 9 * s, y - 2 * s);
        painter.drawPath(gull);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------------------
// Galaxy
// ---------------------------------------------------------------------------

void paintStarfield(QPainter& painter, Rng& rng, int width, int height)
{
    // The starfield has three groups, each drawing from the shared rng in turn: 1800 faint dots,
    // 70 haloed stars and 9 spiked ones.
    painter.setPen(Qt::NoPen);
    // Many faint stars.
    for (int i = 0; i < 1800; ++i) {
        const QPointF at(rng.range(0, width), rng.range(0, height));
        // Cubing the uniform value makes most stars faint. A draw of 0.5 gives brightness 0.125,
        // alpha 84 and radius about 0.66.
        const double brightness = std::pow(rng.uniform(), 3.0);
        const int value = static_cast<int>(60 + 195 * brightness);
        const QColor tint = mix(QColor(190, 210, 255), QColor(255, 230, 200), rng.uniform());
        painter.setBrush(withAlpha(tint, value));
        painter.drawEllipse(at, 0.6 + brightness * 0.5, 0.6 + brightness * 0.5);
    }
    // Some brighter ones with a small halo.
    for (int i = 0; i < 70; ++i) {
        const QPointF at(rng.range(0, width), rng.range(0, height));
        const double r = rng.range(2.0, 4.0);
        const QColor tint = mix(QColor(170, 200, 255), QColor(255, 220, 180), rng.uniform());
        QRadialGradient halo(at, r);
        halo.setColorAt(0.0, QColor(255, 255, 255));
        halo.setColorAt(0.3, withAlpha(tint, 200));
        halo.setColorAt(1.0, withAlpha(tint, 0));
        painter.setBrush(halo);
        painter.drawEllipse(at, r, r);
    }
    // A few very bright ones with spikes.
    for (int i = 0; i < 9; ++i) {
        // The spiked stars are kept at least 10 px from every edge.
        const QPointF at(rng.range(10, width - 10), rng.range(10, height - 10));
        const double size = rng.range(7, 16);
        const QColor tint = mix(QColor(180, 210, 255), QColor(255, 240, 210), rng.uniform());
        QRadialGradient halo(at, size * 0.5);
        halo.setColorAt(0.0, QColor(255, 255, 255));
        halo.setColorAt(0.25, withAlpha(tint, 220));
        halo.setColorAt(1.0, withAlpha(tint, 0));
        painter.setBrush(halo);
        painter.drawEllipse(at, size * 0.5, size * 0.5);
        // Each bright star gets a horizontal and a vertical spike 2 × size long, each transparent
        // at its ends and white in the middle.
        for (const QPointF& direction : {QPointF(1, 0), QPointF(0, 1)}) {
            QLinearGradient spike(at - direction * size, at + direction * size);
            spike.setColorAt(0.0, withAlpha(tint, 0));
            spike.setColorAt(0.5, withAlpha(QColor(255, 255, 255), 230));
            spike.setColorAt(1.0, withAlpha(tint, 0));
            painter.setPen(QPen(QBrush(spike), 1.0));
            painter.drawLine(at - direction * size, at + direction * size);
        }
        // The pen is cleared again so the next star's halo has no outline.
        painter.setPen(Qt::NoPen);
    }
}

// Where a star of the spiral arms lies, in the galaxy's own plane: `t` runs
// from the core (0) to the arm's end (1); the arms are logarithmic spirals.
struct SpiralArms {
    // The outer size is given in pixels of the galaxy's plane, before tilting. The core of the
    // spiral starts at 8% of it.
    double radius;
    double pitch = 0.26;
    double turns = 3.3 * kPi;

    // distance(t) = 0.08 × radius × e^(pitch × turns × t). With the defaults the exponent at t = 1
    // is about 2.70, so for radius 230 the arms run from 18.4 px at t = 0 to about 272 px at t =
    // 1.
    double distance(double t) const { return radius * 0.08 * std::exp(pitch * t * turns); }
    QPointF at(int arm, double t, double angleOffset = 0.0) const
    {
        const double r = distance(t);
        // The angle grows with t, and arm 1 is arm 0 turned by pi, half a turn. The offset turns a
        // point along the spiral; the dust lanes pass -0.28.
        const double angle = t * turns + arm * kPi + angleOffset;
        return QPointF(r * std::cos(angle), r * std::sin(angle));
    }
};

QImage drawGalaxy()
{
    const int width = 640;
    const int height = 480;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The black fill is the background, since the starfield and the Plus-composited layers only
    // add light.
    image.fill(Qt::black);
    QPainter painter(&image);
    smooth(painter);
    // The starfield and every galaxy layer draw from this one generator, so changing any star
    // count moves everything drawn after it.
    Rng rng(31337);
    paintStarfield(painter, rng, width, height);

    // The galaxy is built in its own plane and then tilted towards us.
    const QPointF centre(322, 236);
    // Only the radius is given. pitch and turns keep their default member values.
    const SpiralArms arms{230};
    // QTransform applies the calls in reverse to each point: it is first squashed to half height,
    // then rotated by -28 degrees, then moved to the centre. A circle in the plane thus becomes a
    // tilted ellipse.
    QTransform tilt;
    tilt.translate(centre.x(), centre.y());
    tilt.rotate(-28);
    tilt.scale(1.0, 0.5);

    // The colour goes from warm at the core to blue along the arms. It reaches full blue at t ≈
    // 0.56, because t × 1.8 is capped at 1.
    const auto armColour = [&](double t) {
        return mix(QColor(255, 214, 160), QColor(130, 170, 255), std::min(1.0, t * 1.8));
    };

    // Glowing gas along the arms: broad soft blobs, blurred afterwards.
    QImage gas = transparentImage(width, height);
    {
        QPainter glow(&gas);
        smooth(glow);
        // With Plus composition, overlapping blobs add up their light instead of covering each
        // other. That is why each blob can be as faint as alpha 14 and still build into bright
        // arms.
        glow.setCompositionMode(QPainter::CompositionMode_Plus);
        glow.setPen(Qt::NoPen);
        for (int arm = 0; arm < 2; ++arm) {
            for (int i = 0; i < 5000; ++i) {
                const double t = rng.uniform();
                // The scatter round the arm grows with the distance from the core, so the outer
                // arms are broader and looser.
                const double spread = 4 + arms.distance(t) * 0.09;
                const QPointF at = tilt.map(arms.at(arm, t) + QPointF(rng.gauss(), rng.gauss()) * spread);
                // The alpha goes from 14 near the core down to 5 at the arm ends (14 × 0.4 = 5.6,
                // truncated).
                glow.setBrush(withAlpha(armColour(t), static_cast<int>(14 * (1.0 - 0.6 * t))));
                glow.drawEllipse(at, 3.0, 3.0);
            }
        }
        // The bulge of old yellow stars.
        for (int i = 0; i < 3000; ++i) {
            // The bulge's radius is the absolute value of a normal draw times 46 px (20% of 230),
            // so the old stars crowd towards the middle.
            const double r = std::abs(rng.gauss()) * arms.radius * 0.2;
            const double angle = rng.range(0, 2 * kPi);
            const QPointF at = tilt.map(QPointF(r * std::cos(angle), r * std::sin(angle)));
            glow.setBrush(QColor(255, 210, 150, 10));
            glow.drawEllipse(at, 3.0, 3.0);
        }
        glow.end();
        // The wide blur turns the thousands of small blobs into smooth glowing gas.
        blur(gas, 5);
    }

    // Dust lanes darken the inner edge of each arm.
    QImage dust = transparentImage(width, height);
    {
        QPainter soot(&dust);
        smooth(soot);
        // This painter keeps the default SourceOver mode, so the dark blobs stack up, each at
        // alpha 22, into opaque lanes.
        soot.setPen(Qt::NoPen);
        for (int arm = 0; arm < 2; ++arm) {
            for (int i = 0; i < 2500; ++i) {
                // t stays between 0.08 and 0.8, so the lanes begin outside the core and stop
                // before the arms' ends.
                const double t = rng.range(0.08, 0.8);
                const double spread = 2 + arms.distance(t) * 0.035;
                const QPointF at = tilt.map(arms.at(arm, t, -0.28) + QPointF(rng.gauss(), rng.gauss()) * spread);
                soot.setBrush(QColor(8, 4, 2, 22));
                soot.drawEllipse(at, 2.2, 2.2);
            }
        }
        soot.end();
        blur(dust, 2);
    }

    // Sharp young stars and pink star-forming knots along the arms.
    QImage stars = transparentImage(width, height);
    {
        // This layer is not blurred, so the young stars and knots stay sharp.
        QPainter points(&stars);
        smooth(points);
        points.setCompositionMode(QPainter::CompositionMode_Plus);
        points.setPen(Qt::NoPen);
        for (int arm = 0; arm < 2; ++arm) {
            for (int i = 0; i < 3500; ++i) {
                const double t = rng.uniform();
                const double spread = 3 + arms.distance(t) * 0.08;
                const QPointF at = tilt.map(arms.at(arm, t) + QPointF(rng.gauss(), rng.gauss()) * spread);
                QColor colour = mix(armColour(t), QColor(255, 255, 255), 0.4);
                colour.setAlpha(static_cast<int>(rng.range(40, 150) * (1.0 - 0.4 * t)));
                points.setBrush(colour);
                const double size = rng.range(0.4, 0.9);
                points.drawEllipse(at, size, size);
            }
            for (int i = 0; i < 45; ++i) {
                const double t = rng.range(0.3, 0.95);
                const QPointF at = tilt.map(arms.at(arm, t) + QPointF(rng.gauss(), rng.gauss()) * 4.0);
                const double size = rng.range(1.2, 2.6);
                // Every third knot (i = 0, 3, 6 and so on, 15 of the 45) is pink, and the rest are
                // pale blue.
                const QColor tint = (i % 3 == 0) ? QColor(255, 120, 180) : QColor(160, 196, 255);
                QRadialGradient knot(at, size);
                knot.setColorAt(0, withAlpha(tint, 200));
                knot.setColorAt(1, withAlpha(tint, 0));
                points.setBrush(knot);
                points.drawEllipse(at, size, size);
            }
        }
        points.end();
    }

    // The order of these layers matters. The gas is added three times to triple its brightness,
    // with Plus clamping at white. The dust then darkens it with SourceOver. The stars are added
    // last so they shine through the dust lanes.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.drawImage(0, 0, gas);
    painter.drawImage(0, 0, gas);
    painter.drawImage(0, 0, gas);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, dust);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.drawImage(0, 0, stars);

    // The bright core.
    painter.setTransform(tilt);
    // The painter now carries the tilt, so this circle at the origin becomes an ellipse about 60
    // by 30 px at the galaxy's centre. The composition mode is still Plus, so the core adds to
    // what is already there.
    QRadialGradient core(QPointF(0, 0), 60);
    core.setColorAt(0.0, QColor(255, 250, 230, 255));
    core.setColorAt(0.08, QColor(255, 236, 190, 220));
    core.setColorAt(0.3, QColor(230, 180, 120, 80));
    core.setColorAt(1.0, QColor(150, 110, 80, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(core);
    painter.drawEllipse(QPointF(0, 0), 60, 60);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------------------
// Russian landscape
// ---------------------------------------------------------------------------

// An onion dome standing on `base`: a round bulb drawn up into a sharp tip.
QPainterPath onionDome(const QPointF& base, double width, double height)
{
    // The lambda maps unit coordinates to pixels: x in widths, y in heights measured upwards,
    // hence the minus sign. The dome's base spans x ±0.32, its bulge reaches past ±0.5, and its
    // tip is at (0, 1).
    const auto at = [&](double x, double y) { return base + QPointF(x * width, -y * height); };
    QPainterPath dome;
    dome.moveTo(at(-0.32, 0));
    dome.cubicTo(at(-0.48, 0.04), at(-0.56, 0.24), at(-0.5, 0.42));
    dome.cubicTo(at(-0.44, 0.62), at(-0.1, 0.74), at(0, 1));
    dome.cubicTo(at(0.1, 0.74), at(0.44, 0.62), at(0.5, 0.42));
    dome.cubicTo(at(0.56, 0.24), at(0.48, 0.04), at(0.32, 0));
    dome.closeSubpath();
    return dome;
}

// A small wooden church: log walls, a steep roof, a drum with an onion dome,
// and a bell tower with a tent roof. `ground` is the middle of its front.
void paintChurch(QPainter& painter, const QPointF& ground, double scale)
{
    // Coordinates are local with the ground at y 0 and the front's middle at x 0. drawLandscape
    // scales them by 1.25.
    painter.save();
    painter.translate(ground);
    painter.scale(scale, scale);
    const QColor wood(128, 88, 56);
    const QColor woodDark(86, 56, 36);
    const QColor roof(90, 100, 110);
    const QColor outline(50, 36, 26);
    painter.setPen(QPen(outline, 0.6));

    // Bell tower on the left.
    painter.setBrush(wood);
    // The tower spans y -26 to 0. The tent roof starts on its top, and the small dome sits on the
    // tent's apex at -41.
    painter.drawRect(QRectF(-22, -26, 9, 26));
    painter.setBrush(QColor(40, 30, 24));
    painter.drawRect(QRectF(-20, -22, 5, 5));
    painter.setBrush(roof);
    QPolygonF tent;
    tent << QPointF(-23.5, -26) << QPointF(-17.5, -42) << QPointF(-11.5, -26);
    painter.drawPolygon(tent);
    painter.setBrush(QColor(60, 80, 170));
    painter.drawPath(onionDome(QPointF(-17.5, -41), 4.6, 5.5));
    painter.setPen(QPen(QColor(240, 200, 80), 0.7));
    // The gold cross stands on the small dome's tip at y -46.5. The pen is then set back to the
    // outline for the house.
    painter.drawLine(QPointF(-17.5, -46), QPointF(-17.5, -50));
    painter.drawLine(QPointF(-19, -48.5), QPointF(-16, -48.5));
    painter.setPen(QPen(outline, 0.6));

    // Main log house with its steep roof.
    QLinearGradient logs(0, -24, 0, 0);
    logs.setColorAt(0, wood);
    logs.setColorAt(1, woodDark);
    painter.setBrush(logs);
    // The log house is drawn after the tower, so it overlaps the tower's right edge at x -13.
    painter.drawRect(QRectF(-13, -20, 26, 20));
    painter.setPen(QPen(withAlpha(outline, 120), 0.5));
    // The log lines are 2.6 px apart from y -17 down to -1.4, seven lines in all.
    for (double y = -17; y < 0; y += 2.6) {
        painter.drawLine(QPointF(-13, y), QPointF(13, y));
    }
    painter.setPen(QPen(outline, 0.6));
    painter.setBrush(QColor(40, 30, 24));
    // The door is drawn over the log lines.
    painter.drawRect(QRectF(-3, -10, 6, 10));  // door
    painter.setBrush(roof);
    QPolygonF gable;
    gable << QPointF(-15, -20) << QPointF(0, -31) << QPointF(15, -20);
    painter.drawPolygon(gable);

    // Drum and the big onion dome.
    painter.setBrush(wood);
    // The drum spans y -38 to -30 and stands on the gable's apex at -31. The big dome's base is at
    // -37.5 and its tip at -48.5.
    painter.drawRect(QRectF(-3, -38, 6, 8));
    QLinearGradient shine(-6, 0, 6, 0);
    shine.setColorAt(0, QColor(170, 110, 20));
    shine.setColorAt(0.35, QColor(255, 232, 120));
    shine.setColorAt(1, QColor(150, 96, 16));
    painter.setBrush(shine);
    painter.drawPath(onionDome(QPointF(0, -37.5), 9.0, 11));
    painter.setPen(QPen(QColor(240, 200, 80), 0.9));
    // The cross starts at y -48, just inside the dome's tip, and has a second, slanted bar below
    // its main crossbar.
    painter.drawLine(QPointF(0, -48), QPointF(0, -56));
    painter.drawLine(QPointF(-2.2, -53.5), QPointF(2.2, -53.5));
    painter.drawLine(QPointF(-1.6, -50.5), QPointF(1.6, -51.5));
    painter.restore();
}

// A birch: white trunk with black marks, branches rising from it and a light,
// weeping crown of hanging leafy twigs. `root` is where the trunk meets the
// ground; `lean` bends the top sideways (a fraction of the height).
void paintBirch(QPainter& painter, Rng& rng, const QPointF& root, double height, double girth, double lean)
{
    // t runs from 0 at the root to 1 at the top. The lean term bends the trunk more towards the
    // top: height 410 with lean 0.05 moves the top 20.5 px. The sine adds a small wobble of ±0.15
    // girth.
    const auto spine = [&](double t) {
        return QPointF(root.x() + lean * t * t * height + std::sin(t * 7.0) * girth * 0.15, root.y() - t * height);
    };
    // The trunk tapers from girth / 2 at the root to 10% of that at the top: for girth 18, from 9
    // px to 1.8 px.
    const auto halfWidth = [&](double t) { return girth * 0.5 * (1.0 - 0.8 * t); };

    // Branches slant upwards from the trunk, bowing a little under their leaves.
    struct Branch {
        // Each branch is a quadratic Bézier: start on the trunk, a control point up and to one
        // side, and an end point further out.
        QPointF start, control, end;
    };
    std::vector<Branch> branches;
    // The first branch goes to a random side, and each later one goes to the other side.
    double side = rng.uniform() < 0.5 ? -1.0 : 1.0;
    // Branch points start at 42% of the height and step by 0.04 to 0.07 until 95%, so a tree gets
    // between 8 and 14 branches.
    for (double t = 0.42; t < 0.95; t += rng.range(0.04, 0.07)) {
        const QPointF start = spine(t);
        // The reach shrinks with t, so branches near the top are shorter.
        const double reach = height * rng.range(0.12, 0.2) * (1.15 - t * 0.6);
        const QPointF control = start + QPointF(side * reach * 0.45, -reach * 0.75);
        const QPointF end = start + QPointF(side * reach, -reach * rng.range(0.8, 1.1));
        branches.push_back({start, control, end});
        side = -side;
    }
    const auto alongBranch = [](const Branch& b, double u) {
        // This is the standard quadratic Bézier formula, evaluated at u between 0 and 1 along the
        // branch.
        return (1 - u) * (1 - u) * b.start + 2 * u * (1 - u) * b.control + u * u * b.end;
    };

    // Hanging twigs of small leaves, spread through the crown. About a third
    // of them hang in front of the trunk.
    struct Strand {
        // The top is where a hanging twig starts. Its leaves are laid downwards from there.
        QPointF top;
        // The length in pixels of the twig. It sets how many leaves the twig gets.
        double length;
        // Marks whether the twig is drawn in front of the trunk, in the last pass, or behind it,
        // in the first.
        bool front;
    };
    std::vector<Strand> strands;
    for (const Branch& b : branches) {
        for (int k = 0; k < 11; ++k) {
            // Each branch gets 11 twigs, starting at random points from 15% to 100% along it and
            // scattered by about 2 px. About 30% of them hang in front.
            const QPointF top = alongBranch(b, rng.range(0.15, 1.0)) + QPointF(rng.gauss() * 2, rng.gauss() * 2);
            strands.push_back({top, height * rng.range(0.05, 0.16), rng.uniform() < 0.3});
        }
    }
    for (int k = 0; k < 30; ++k) {
        // Thirty more twigs are spread around the top 15% of the trunk to fill the crown's tip,
        // and 40% of those hang in front.
        const QPointF top = spine(rng.range(0.85, 1.0)) + QPointF(rng.gauss() * height * 0.04, rng.range(-4, 3));
        strands.push_back({top, height * rng.range(0.05, 0.12), rng.uniform() < 0.4});
    }

    const std::array<QColor, 4> greens{QColor(98, 156, 52), QColor(130, 186, 66), QColor(172, 212, 92),
                                       QColor(112, 170, 60)};
    // The leaf size follows the girth within bounds: girth 13 gives 0.81, girth 10 is raised to
    // 0.7, and girth 18 is capped at 1.1.
    const double leafScale = std::clamp(girth / 16.0, 0.7, 1.1);
    const auto drawStrands = [&](bool front) {
        // A darker under-layer first gives the crown some depth.
        for (int layer = 0; layer < 2; ++layer) {
            // The leaves use their own generator, seeded from the root's x, the layer and the
            // side. Drawing leaves therefore takes nothing from rng, and the bark marks drawn
            // later do not depend on how many leaves there are.
            Rng leaves(static_cast<std::uint64_t>(root.x() * 1000 + layer * 7 + (front ? 3 : 0)));
            for (const Strand& s : strands) {
                if (s.front != front) {
                    continue;
                }
                // Leaves are spaced 1.9 px down the twig, so a 30 px twig gets 15 leaves.
                const int count = static_cast<int>(s.length / 1.9);
                double drift = 0;
                for (int k = 0; k < count; ++k) {
                    // The drift is a random walk, averaging +0.05 px per leaf, so each twig sways
                    // a little as it hangs.
                    drift += leaves.range(-0.5, 0.6);
                    const QPointF at = s.top + QPointF(drift + leaves.gauss() * 1.2, k * 1.9);
                    const double size = leaves.range(1.2, 2.3) * leafScale;
                    if (layer == 0) {
                        painter.setBrush(QColor(50, 96, 36, 200));
                        // In layer 0 each leaf gets a dark shadow, offset by (1, 1.2) and slightly
                        // wider, under where the bright leaves of layer 1 go.
                        painter.drawEllipse(at + QPointF(1.0, 1.2), size * 1.1, size * 0.85);
                    } else {
                        // The leaf colour is picked by taking next() modulo 4.
                        const QColor colour = greens[static_cast<std::size_t>(leaves.next() % greens.size())];
                        painter.setBrush(withAlpha(colour, 230));
                        painter.drawEllipse(at, size, size * 0.75);
                    }
                }
            }
        }
    };

    painter.setPen(Qt::NoPen);
    // The drawing order makes the crown wrap round the tree: back twigs first, then the branches,
    // the trunk, its marks, and the front twigs last.
    drawStrands(false);

    painter.setBrush(Qt::NoBrush);
    for (const Branch& b : branches) {
        QPainterPath path(b.start);
        path.quadTo(b.control, b.end);
        // The branch width follows the girth but never drops below 0.8 px.
        painter.setPen(QPen(QColor(64, 52, 48), std::max(0.8, girth * 0.1), Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(path);
    }

    // Trunk.
    QPainterPath trunk;
    // The outline goes up the left side in 25 points and back down the right side, so the trunk
    // follows the same bend and wobble as spine().
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const QPointF p = spine(t) - QPointF(halfWidth(t), 0);
        if (i == 0) {
            trunk.moveTo(p);
        } else {
            trunk.lineTo(p);
        }
    }
    for (int i = steps; i >= 0; --i) {
        const double t = static_cast<double>(i) / steps;
        trunk.lineTo(spine(t) + QPointF(halfWidth(t), 0));
    }
    trunk.closeSubpath();
    // The bark gradient spans the root's width. Higher up, where the trunk is thinner and leans,
    // it shows a narrower slice of the same gradient.
    QLinearGradient bark(root.x() - girth / 2, 0, root.x() + girth / 2, 0);
    bark.setColorAt(0.0, QColor(210, 210, 202));
    bark.setColorAt(0.35, QColor(252, 252, 248));
    bark.setColorAt(1.0, QColor(156, 158, 154));
    painter.setPen(QPen(QColor(120, 120, 116), 0.6));
    painter.setBrush(bark);
    painter.drawPath(trunk);

    // The birch's black marks: thin horizontal dashes, denser near the foot,
    // which is dark and cracked.
    painter.save();
    // The clip keeps the marks and the dark foot inside the trunk's outline.
    painter.setClipPath(trunk);
    painter.setPen(Qt::NoPen);
    // There is one mark per 3 px of height, so 136 for the 410 px tree. Raising the uniform value
    // to the power 1.5 biases t towards 0, which crowds the marks near the foot.
    for (int i = 0; i < static_cast<int>(height / 3.0); ++i) {
        const double t = std::pow(rng.uniform(), 1.5);
        const QPointF centre = spine(t);
        const double w = halfWidth(t);
        const double x = centre.x() + rng.range(-w, w);
        const double length = w * rng.range(0.4, 1.3);
        painter.setBrush(QColor(30, 28, 26, static_cast<int>(rng.range(170, 240))));
        painter.drawRoundedRect(QRectF(x - length / 2, centre.y(), length, rng.range(0.8, 2.2)), 0.6, 0.6);
    }
    // The foot darkens over the bottom 12% of the height. Its alpha goes from 0 up to 210 at the
    // root.
    QLinearGradient foot(0, root.y() - height * 0.12, 0, root.y());
    foot.setColorAt(0.0, QColor(40, 36, 30, 0));
    foot.setColorAt(1.0, QColor(40, 36, 30, 210));
    painter.fillRect(QRectF(root.x() - girth, root.y() - height * 0.12, girth * 2, height * 0.12), foot);
    painter.restore();

    painter.setPen(Qt::NoPen);
    drawStrands(true);
}

QImage drawLandscape()
{
    const int width = 657;
    const int height = 450;
    const double horizon = 262;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    smooth(painter);
    // This one generator serves the forest, the meadow, the flowers, the glints and all three
    // birches, so the order of those steps fixes every random position.
    Rng rng(1812);

    // Wide summer sky.
    verticalGradient(painter, QRectF(0, 0, width, horizon),
                     {{0.0, QColor(58, 110, 186)}, {0.6, QColor(130, 176, 222)}, {1.0, QColor(206, 226, 238)}});

    // Soft cumulus clouds, blurred a little so they float far away.
    {
        QImage layer = transparentImage(width, height);
        QPainter clouds(&layer);
        smooth(clouds);
        // The distant clouds are semi-transparent, and paintCloud is called with outline width 0
        // below, so the transparent outline colour is never read.
        const CloudColours distant{QColor(255, 255, 255, 235), QColor(214, 224, 238, 220),
                                   QColor(200, 212, 232, 200), QColor(0, 0, 0, 0)};
        // Each QRectF is one cloud's box: smaller and lower boxes read as clouds further away.
        for (const QRectF& box : {QRectF(200, 36, 150, 70), QRectF(400, 80, 110, 50), QRectF(540, 28, 90, 40),
                                  QRectF(300, 160, 80, 34), QRectF(170, 186, 60, 24)}) {
            paintCloud(clouds, box, distant, 0);
        }
        clouds.end();
        blur(layer, 2);
        painter.drawImage(0, 0, layer);
    }

    // Far forest on the horizon: rounded tree tops in a hazy blue-green.
    painter.setPen(Qt::NoPen);
    // Row 0 is the farther one: it is higher, with bigger tops, in a hazy blue-grey. Row 1 is
    // darker and 3 px lower, and is drawn over it.
    for (int row = 0; row < 2; ++row) {
        QPainterPath forest;
        forest.setFillRule(Qt::WindingFill);
        forest.addRect(QRectF(0, horizon - 6 + row * 3, width, 12));
        // The tops are placed every 4 to 8 px. The sine lift makes the skyline swell by up to 7
        // px, plus 3 px more for the farther row.
        for (double x = -4; x <= width + 4; x += rng.range(4, 8)) {
            const double r = rng.range(3, 6.5) + (row == 0 ? 1.5 : 0);
            const double lift = std::abs(std::sin(x * 0.013 + row)) * 7 + (row == 0 ? 3 : 0);
            forest.addEllipse(QPointF(x, horizon - 5 - lift + row * 3), r, r * 1.2);
        }
        painter.setBrush(row == 0 ? QColor(104, 136, 140) : QColor(74, 110, 94));
        // simplified() merges the rect and all the tree tops into one outline before filling, so
        // the overlaps add no extra darkness.
        painter.drawPath(forest.simplified());
    }
    // A gentle hill for the church.
    {
        QPainterPath hill;
        hill.moveTo(390, horizon + 4);
        hill.cubicTo(440, horizon - 20, 530, horizon - 22, 610, horizon + 4);
        hill.closeSubpath();
        painter.setBrush(QColor(112, 150, 86));
        painter.drawPath(hill);
    }
    // The church's ground line sits 12 px above the horizon, on the hill's crest.
    paintChurch(painter, QPointF(500, horizon - 12), 1.25);

    // Fields: a yellow rye strip in the distance, green meadow nearer.
    const QRectF ground(0, horizon, width, height - horizon);
    // The ground is painted after the hill and the church, so it covers the hill's base below the
    // horizon.
    verticalGradient(painter, ground,
                     {{0.0, QColor(136, 170, 90)}, {0.3, QColor(104, 158, 62)}, {1.0, QColor(60, 116, 40)}});
    {
        QPainterPath rye;
        rye.moveTo(0, horizon + 2);
        rye.lineTo(280, horizon + 2);
        rye.cubicTo(220, horizon + 14, 130, horizon + 22, 0, horizon + 28);
        rye.closeSubpath();
        QLinearGradient g(0, horizon, 0, horizon + 28);
        g.setColorAt(0, QColor(218, 200, 112));
        g.setColorAt(1, QColor(200, 176, 84));
        painter.setBrush(g);
        painter.drawPath(rye);
    }

    // The river winds from the horizon towards the lower right.
    QPainterPath river;
    // The river is closed in one path: its left bank runs from the horizon down to the bottom at x
    // 440, across the bottom to the right edge, and its right bank runs back to the horizon. The
    // source is 16 px wide, between x 330 and 346.
    river.moveTo(330, horizon + 1);
    river.cubicTo(300, horizon + 20, 250, horizon + 36, 300, horizon + 62);
    river.cubicTo(360, horizon + 94, 500, horizon + 120, 440, height);
    river.lineTo(657, height);
    river.lineTo(657, horizon + 140);
    river.cubicTo(560, horizon + 104, 390, horizon + 84, 340, horizon + 56);
    river.cubicTo(300, horizon + 34, 330, horizon + 16, 346, horizon + 1);
    river.closeSubpath();

    // Grass blades and field flowers, thicker nearer to us, kept off the water.
    QPainterPath meadow;
    // The meadow starts 18 px below the horizon, and the river is cut out of it. Grass and flowers
    // are clipped to that shape and never land on the water.
    meadow.addRect(ground.adjusted(0, 18, 0, 0));
    meadow = meadow.subtracted(river);
    painter.save();
    painter.setClipPath(meadow);
    for (int i = 0; i < 2600; ++i) {
        // Taking the square root of the uniform value makes the density grow linearly towards the
        // bottom. Blades grow from 2 to 11 px long and slant up to ±2 px.
        const double t = std::sqrt(rng.uniform());
        const double y = horizon + 20 + t * (height - horizon - 20);
        const double x = rng.range(0, width);
        const double length = 2 + t * 9;
        const QColor colour = mix(QColor(40, 96, 30), QColor(150, 200, 90), rng.uniform());
        painter.setPen(QPen(withAlpha(colour, 200), 0.6 + t * 0.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x, y), QPointF(x + rng.range(-2, 2) * t, y - length));
    }
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 320; ++i) {
        const double t = std::sqrt(rng.uniform());
        const QPointF at(rng.range(0, width), horizon + 30 + t * (height - horizon - 30));
        const double r = 0.8 + t * 1.6;
        // The kind of flower is picked by taking next() modulo 3: 0, 1 or 2.
        const int kind = static_cast<int>(rng.next() % 3);
        if (kind == 0) {  // camomile
            painter.setBrush(QColor(255, 255, 250));
            painter.drawEllipse(at, r, r);
            painter.setBrush(QColor(250, 200, 40));
            painter.drawEllipse(at, r * 0.4, r * 0.4);
        } else if (kind == 1) {  // cornflower
            painter.setBrush(QColor(80, 110, 230));
            painter.drawEllipse(at, r, r);
        } else {  // buttercup
            painter.setBrush(QColor(250, 220, 50));
            painter.drawEllipse(at, r * 0.8, r * 0.8);
        }
    }
    // The restore removes the meadow clip before the river is drawn.
    painter.restore();

    // The water reflects the sky, with glints on its ripples.
    {
        QLinearGradient water(0, horizon, 0, height);
        water.setColorAt(0.0, QColor(200, 222, 236));
        water.setColorAt(0.4, QColor(120, 168, 210));
        water.setColorAt(1.0, QColor(54, 104, 160));
        // The river is filled with the sky-like gradient and outlined with a 2 px dark green bank
        // line.
        painter.setPen(QPen(QColor(52, 90, 46), 2.0));
        painter.setBrush(water);
        painter.drawPath(river);
        painter.save();
        painter.setClipPath(river);
        for (int i = 0; i < 160; ++i) {
            const double t = rng.uniform();
            const double y = horizon + 4 + t * t * (height - horizon);
            // Glints start anywhere from x 250 to the right edge, and the river clip keeps only
            // those that fall on the water.
            const double x = rng.range(250, 657);
            const double len = rng.range(4, 10 + t * 30);
            painter.setPen(QPen(QColor(235, 245, 255, static_cast<int>(rng.range(60, 150))), 1.0 + t));
            painter.drawLine(QPointF(x, y), QPointF(x + len, y));
        }
        painter.restore();
    }

    // Shadows under the birches, then the birches: a tall pair on the left,
    // a younger one across the river.
    painter.setPen(Qt::NoPen);
    // Each entry is a shadow's centre and radius. The ellipse is drawn at 20% of that height, so
    // it lies flat on the ground under the birches.
    for (const auto& [x, y, r] : std::array<std::array<double, 3>, 2>{{{90, 438, 70}, {604, 372, 40}}}) {
        QRadialGradient shade(QPointF(x, y), r);
        shade.setColorAt(0, QColor(20, 50, 10, 110));
        shade.setColorAt(1, QColor(20, 50, 10, 0));
        painter.setBrush(shade);
        painter.drawEllipse(QPointF(x, y), r, r * 0.2);
    }
    // All three birches draw from rng in turn, so their order fixes each tree's branches and
    // marks.
    paintBirch(painter, rng, QPointF(40, 430), 330, 13, -0.05);
    paintBirch(painter, rng, QPointF(96, 442), 410, 18, 0.05);
    paintBirch(painter, rng, QPointF(602, 372), 230, 10, -0.03);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------------------
// Button faces
// ---------------------------------------------------------------------------

QFont buttonFont(int pixelSize)
{
    // The family is requested by name. If it is not installed, Qt substitutes another font, and
    // main checks for that with QFontInfo and warns.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// The largest letter size at which every word fits its plate with a margin.
int buttonFontSize(const std::vector<QString>& words, const QSize& plate)
{
    // Sizes are tried from 24 downwards, and the first one at which every word fits is kept. If
    // nothing fits down to 9, the loop stops at 8 and returns that size without measuring it.
    int size = 24;
    for (; size > 8; --size) {
        const QFontMetricsF metrics(buttonFont(size));
        const bool fits = std::all_of(words.begin(), words.end(), [&](const QString& word) {
            // The word must leave 12 px on each side and 5 px above and below. On the 143 × 36
            // plate that means an advance of at most 119 px and ascent plus descent of at most 26.
            return metrics.horizontalAdvance(word) <= plate.width() - 24 &&
                   metrics.ascent() + metrics.descent() <= plate.height() - 10;
        });
        if (fits) {
            break;
        }
    }
    return size;
}

// A blue plate with a bevel. Raised: light on the top and left, shade on the
// bottom and right. Pressed: the other way round, and the word sits one pixel
// lower and to the right.
QImage drawButtonFace(const QString& word, bool pressed, int pixelSize)
{
    const int width = 143;
    const int height = 36;
    // The image is not filled, because the gradient drawn next covers the whole plate.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);

    verticalGradient(painter, QRectF(0, 0, width, height),
                     {{0.0, QColor(64, 112, 222)}, {0.5, QColor(40, 82, 196)}, {1.0, QColor(26, 58, 160)}});

    // Bevel as four trapezoids, two pixels of each tone.
    const QColor light = QColor(176, 206, 255);
    const QColor lightInner = QColor(112, 156, 240);
    const QColor dark = QColor(10, 24, 80);
    const QColor darkInner = QColor(20, 44, 124);
    // Pressing the button only swaps which tones go to the top-left and to the bottom-right.
    const QColor& topLeft = pressed ? dark : light;
    const QColor& topLeftInner = pressed ? darkInner : lightInner;
    const QColor& bottomRight = pressed ? light : dark;
    const QColor& bottomRightInner = pressed ? lightInner : darkInner;

    // The band is four trapezoids between the inset and inset + thickness. The top and left ones
    // take the upper colour, and the bottom and right ones the lower. They meet on the corner
    // diagonals.
    const auto band = [&](int inset, int thickness, const QColor& upper, const QColor& lower) {
        const double a = inset;
        const double b = inset + thickness;
        const double w = width;
        const double h = height;
        painter.setPen(Qt::NoPen);
        painter.setBrush(upper);
        painter.drawPolygon(QPolygonF{{QPointF(a, a), QPointF(w - a, a), QPointF(w - b, b), QPointF(b, b)}});
        painter.drawPolygon(QPolygonF{{QPointF(a, a), QPointF(b, b), QPointF(b, h - b), QPointF(a, h - a)}});
        painter.setBrush(lower);
        painter.drawPolygon(QPolygonF{{QPointF(a, h - a), QPointF(b, h - b), QPointF(w - b, h - b), QPointF(w - a, h - a)}});
        painter.drawPolygon(QPolygonF{{QPointF(w - a, a), QPointF(w - a, h - a), QPointF(w - b, h - b), QPointF(w - b, b)}});
    };
    // The outer band covers pixels 1 to 3, and the inner band the single pixel row from 3 to 4.
    band(1, 2, topLeft, bottomRight);
    band(3, 1, topLeftInner, bottomRightInner);
    // A dark rim all round.
    painter.setPen(QPen(QColor(4, 12, 44), 1.0));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the 1 px rim exactly on the outermost row and column of pixels.
    painter.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));

    // The word: green, bold, italic, with a dark edge and a small shadow.
    smooth(painter);
    const QFont font = buttonFont(pixelSize);
    const QFontMetricsF metrics(font);
    const double textWidth = metrics.horizontalAdvance(word);
    const double shift = pressed ? 1.0 : 0.0;
    // Placing the baseline at (height + ascent - descent) / 2 centres the box between ascent and
    // descent. For example, ascent 19 and descent 5 give a baseline at 25, so the text spans y 6
    // to 30.
    const QPointF baseline((width - textWidth) / 2 + shift,
                           (height + metrics.ascent() - metrics.descent()) / 2 + shift);
    QPainterPath text;
    // The word is turned into a path so it can be drawn twice, as a shadow and as the outlined
    // gradient fill.
    text.addText(baseline, font, word);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 20, 10, 150));
    // The shadow is the same path moved 1.2 px right and down, drawn half-transparent before the
    // word.
    painter.drawPath(text.translated(1.2, 1.2));
    // The green gradient runs from the ascent line to the baseline, so it is light at the top of
    // the letters and darker at their foot.
    QLinearGradient green(0, baseline.y() - metrics.ascent(), 0, baseline.y());
    green.setColorAt(0.0, QColor(190, 255, 150));
    green.setColorAt(0.5, QColor(70, 240, 80));
    green.setColorAt(1.0, QColor(20, 170, 40));
    painter.setPen(QPen(QColor(0, 60, 20), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(green);
    painter.drawPath(text);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------------------
// Emblems and icons
// ---------------------------------------------------------------------------

// Kovrel Games: a gold-rimmed blue shield bearing a white "K".
QImage drawKovrel()
{
    QImage image = transparentImage(32, 32);
    QPainter painter(&image);
    smooth(painter);

    // The shield has a flat top, straight sides down to y 15, and two cubics that meet at the
    // point at (16, 30.5).
    QPainterPath shield;
    shield.moveTo(3, 3);
    shield.lineTo(29, 3);
    shield.lineTo(29, 15);
    shield.cubicTo(29, 23, 22, 27.5, 16, 30.5);
    shield.cubicTo(10, 27.5, 3, 23, 3, 15);
    shield.closeSubpath();

    QLinearGradient field(0, 3, 0, 30);
    field.setColorAt(0, QColor(60, 90, 200));
    field.setColorAt(1, QColor(16, 28, 100));
    // The outline is drawn twice. The first pass fills the field and lays a 3.6 px dark stroke.
    // The second lays a 2.0 px gold gradient stroke over it, leaving a 0.8 px dark edge on each
    // side.
    painter.setPen(QPen(QColor(110, 70, 10), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(field);
    painter.drawPath(shield);
    QLinearGradient rim(0, 3, 0, 30);
    rim.setColorAt(0, QColor(255, 236, 140));
    rim.setColorAt(1, QColor(210, 150, 30));
    painter.setPen(QPen(QBrush(rim), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shield);

    // The letter, drawn as strokes so it stays crisp at this size.
    QPainterPath letter;
    // The letter is built from a rect and two arm polygons. The winding rule and simplified()
    // merge their overlaps into one shape, which is then drawn as an offset shadow and as a white
    // gradient fill.
    letter.addRect(QRectF(9.0, 7.5, 4.2, 16));
    QPolygonF upperArm{{QPointF(12.6, 15.2), QPointF(19.2, 7.5), QPointF(24.0, 7.5), QPointF(15.6, 16.6)}};
    QPolygonF lowerArm{{QPointF(14.2, 14.2), QPointF(24.0, 23.5), QPointF(19.0, 23.5), QPointF(12.6, 17.6)}};
    letter.addPolygon(upperArm);
    letter.addPolygon(lowerArm);
    letter.setFillRule(Qt::WindingFill);
    letter = letter.simplified();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 30, 150));
    painter.drawPath(letter.translated(0.8, 0.8));
    QLinearGradient snow(0, 7, 0, 24);
    snow.setColorAt(0, QColor(255, 255, 255));
    snow.setColorAt(1, QColor(200, 214, 240));
    painter.setBrush(snow);
    painter.drawPath(letter);
    return image;
}

// The game window's icon: a cloud warmed from below by a red heater.
QImage drawGameIcon()
{
    QImage image = transparentImage(32, 32);
    QPainter painter(&image);
    smooth(painter);

    // Rising warmth.
    painter.setBrush(Qt::NoBrush);
    // The three heat waves span y 19 to 24. They are drawn first, so the cloud covers their tops
    // and the heater covers their bottoms.
    for (const double x : {10.0, 16.0, 22.0}) {
        QPainterPath wave;
        wave.moveTo(x, 24);
        wave.cubicTo(x - 2, 22.5, x + 2, 21, x, 19);
        QLinearGradient g(0, 24, 0, 18.5);
        g.setColorAt(0, QColor(255, 120, 40, 230));
        g.setColorAt(1, QColor(255, 200, 80, 40));
        painter.setPen(QPen(QBrush(g), 1.3, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(wave);
    }
    paintCloud(painter, QRectF(2, 0.5, 28, 19), kWarmCloud);
    // paintHeater scales its 32 × 32 design into this 30 × 8 strip along the bottom of the icon.
    paintHeater(painter, QRectF(1, 23.5, 30, 8));
    return image;
}

// ---------------------------------------------------------------------------

bool save(const QImage& image, const QDir& folder, const char* name, int quality = -1)
{
    // The name is read as Latin-1 and joined to the folder's path. The null format makes QImage
    // choose the format from the file suffix.
    const QString path = folder.filePath(QString::fromLatin1(name));
    // A failed write is reported and returns false. main goes on and tries every other picture
    // anyway.
    if (!image.save(path, nullptr, quality)) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // This must happen before the QGuiApplication is created. If no platform has been chosen, the
    // offscreen one is used, so the tool runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // A QGuiApplication has to exist before fonts can be matched and text turned into paths.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: draw_pictures <output folder>\n");
        return 2;
    }
    // The folder argument is decoded from the local 8-bit encoding.
    QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the folder, and any missing parents, if it does not exist yet.
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "draw_pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    // QFontInfo reports the font that was actually matched. A different family only triggers a
    // warning, and the button faces are still drawn.
    const QFontInfo fontInfo(buttonFont(16));
    if (fontInfo.family() != QStringLiteral("DejaVu Sans")) {
        std::fprintf(stderr, "draw_pictures: warning: button font is %s, not DejaVu Sans\n",
                     qPrintable(fontInfo.family()));
    }

    // Using &= means every picture is still attempted after a failure. The exit code is 1 if any
    // write failed.
    bool ok = true;
    ok &= save(drawHeater(), folder, "heater.png");
    ok &= save(drawCloud(kWhiteCloud), folder, "cloud.png");
    ok &= save(drawCloud(kGreyCloud), folder, "cloud_grey.png");
    ok &= save(drawPlane(), folder, "plane.png");
    ok &= save(drawBomb(), folder, "bomb.png");
    ok &= save(drawMan(), folder, "man.png");
    const std::array<const char*, 4> booms{"boom0.png", "boom1.png", "boom2.png", "boom3.png"};
    for (int frame = 0; frame < 4; ++frame) {
        // Each frame index selects its own file name from the array, from boom0.png to boom3.png.
        ok &= save(drawBoom(frame), folder, booms[static_cast<std::size_t>(frame)]);
    }
    ok &= save(drawPraetorians(), folder, "praetorians.png");
    ok &= save(drawSunset(), folder, "sunset.png");
    // Only the galaxy is saved as JPEG, at quality 90. Everything else uses the default quality of
    // -1.
    ok &= save(drawGalaxy(), folder, "galaxy.jpg", 90);
    ok &= save(drawLandscape(), folder, "landscape.png");

    const QString missions = QStringLiteral("Миссии");
    const QString sandbox = QStringLiteral("Песочница");
    const QString wind = QStringLiteral("Конвейнер");
    // One size is shared by all six faces, so all three labels have the same letter size, chosen
    // to fit the widest word on the 143 × 36 plate.
    const int letters = buttonFontSize({missions, sandbox, wind}, QSize(143, 36));
    ok &= save(drawButtonFace(missions, false, letters), folder, "missions_up.png");
    ok &= save(drawButtonFace(missions, true, letters), folder, "missions_down.png");
    ok &= save(drawButtonFace(sandbox, false, letters), folder, "sandbox_up.png");
    ok &= save(drawButtonFace(sandbox, true, letters), folder, "sandbox_down.png");
    ok &= save(drawButtonFace(wind, false, letters), folder, "wind_up.png");
    ok &= save(drawButtonFace(wind, true, letters), folder, "wind_down.png");

    ok &= save(drawKovrel(), folder, "kovrel.png");
    ok &= save(drawGameIcon(), folder, "game_icon.png");
    return ok ? 0 : 1;
}
