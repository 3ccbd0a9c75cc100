// Draws every image of the program (and its window icon) into one folder.
// Sizes follow the widgets that show the images; all drawings share one palette.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

namespace Colour {
// Gradients pair these shades: the focused step runs from accentBright to accent, the logo and the
// window icon from accentBright to accentDark. A change to one entry reaches each drawing that
// uses it, so check the contact sheet afterwards.
const QColor accent(0x1e, 0x6f, 0xb8);
const QColor accentDark(0x17, 0x5a, 0x96);
const QColor accentBright(0x2f, 0x86, 0xd6);
const QColor accentTint(0xe8, 0xf1, 0xfa);
const QColor accentTint2(0xd5, 0xe5, 0xf5);
const QColor accentSoft(0xa9, 0xc8, 0xe8);
const QColor ink(0x33, 0x33, 0x33);
const QColor inkSoft(0x77, 0x77, 0x77);
const QColor navy(0x23, 0x38, 0x4d);
const QColor line(0xdd, 0xdd, 0xdd);
const QColor border(0xcf, 0xcf, 0xcf);
const QColor outline(0xbd, 0xc8, 0xd3);
const QColor paper(0xf7, 0xf9, 0xfb);
const QColor warn(0xe0, 0x55, 0x3f);
const QColor warnDark(0xc2, 0x44, 0x30);
const QColor warnTint(0xfb, 0xec, 0xe9);
const QColor white(Qt::white);
}

// The name includes the extension and becomes the file name in the output folder, so it has to be
// unique: a second image of the same name would overwrite the first. Copies are cheap, since
// QImage shares its pixels until one copy is changed.
struct Image {
    QString name;
    QImage image;
};

QImage blank(int width, int height)
{
    // The constructor leaves the pixels uninitialised, so without the fill old memory would show
    // wherever nothing is drawn.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

class Canvas : public QPainter {
public:
    // Takes a reference and paints into the caller's image, which must outlive the canvas. The
    // drawing functions therefore declare the image first. The hints are set here because a new
    // QPainter starts without shape antialiasing, and round shapes of 16 pixels would look jagged.
    explicit Canvas(QImage& image) : QPainter(&image)
    {
        setRenderHint(QPainter::Antialiasing);
        setRenderHint(QPainter::TextAntialiasing);
        setRenderHint(QPainter::SmoothPixmapTransform);
    }
};

// Straight segments through the points, closed back to the first one where asked.
QPainterPath polyline(const std::vector<QPointF>& points, bool closed = false)
{
    QPainterPath path;
    // At least one point is required, as front on an empty vector is undefined. With exactly one
    // point the path holds just the move and draws no line.
    path.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    if (closed)
        path.closeSubpath();
    return path;
}

QPen roundPen(const QColor& colour, qreal width)
{
    // Round caps reach half the pen width past both ends of a line. Callers that place line ends
    // close to an edge or another shape have to allow for that.
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QFont sans(qreal pixelSize, int weight = QFont::Normal)
{
    QFont font(QStringLiteral("Noto Sans"));
    // Pixel sizes keep the text independent of the screen's resolution. QFont takes whole pixels
    // here, so fractions are rounded.
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(weight);
    // Without hinting, the glyph outlines are not bent to the pixel grid and keep their shape when
    // turned into paths.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Centres the ink of the text, not its line box, so digits sit optically in the middle.
void centredText(QPainter& p, const QPointF& centre, const QString& text, const QFont& font, const QColor& colour)
{
    QPainterPath path;
    // The text is laid out with its baseline at the origin, so the ink lies mostly at negative y.
    // If it covers x 1 to 9 and y -11 to 0, its centre is (5, -5.5), and for a target of (17, 17)
    // the offset becomes (12, 22.5).
    path.addText(0, 0, font, text);
    const QPointF offset = centre - path.boundingRect().center();
    // Undoes the shift afterwards. Since fillPath takes its own brush, the caller's pen and brush
    // stay as they were as well.
    p.save();
    p.translate(offset);
    p.fillPath(path, colour);
    p.restore();
}

void checkMark(QPainter& p, const QPointF& centre, qreal size, const QColor& colour, qreal width)
{
    // The three points are fractions of size around the centre. For size 16 at (17, 17.5) they are
    // (10.28, 17.82), (15.08, 22.62) and (24.04, 12.7). The stroke is drawn with its own pen, so
    // the painter's current pen and brush are not touched.
    const QPainterPath path = polyline({centre + QPointF(-0.42 * size, 0.02 * size), centre + QPointF(-0.12 * size, 0.32 * size),
                                        centre + QPointF(0.44 * size, -0.30 * size)});
    p.strokePath(path, roundPen(colour, width));
}

void exclamation(QPainter& p, const QPointF& centre, qreal height, const QColor& colour)
{
    // The parts scale with the height: at 10.5 the bar is 2.52 wide and 6.51 long, and the dot has
    // a radius of about 1.51. The space between them is about 1.2 pixels. Pen and brush are left
    // changed, so callers have to set their own before drawing on.
    const qreal stroke = height * 0.24;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(centre.x() - stroke / 2, centre.y() - height / 2, stroke, height * 0.62), stroke / 2, stroke / 2);
    p.drawEllipse(QPointF(centre.x(), centre.y() + height / 2 - stroke / 2), stroke * 0.6, stroke * 0.6);
}

void softShadow(QPainter& p, const QRectF& ellipse)
{
    // A radial gradient is round, so the shadow is built as a circle as wide as the ellipse and
    // then squashed. The colour fades to full transparency at the rim, which leaves no visible
    // edge.
    QRadialGradient gradient(ellipse.center(), ellipse.width() / 2);
    gradient.setColorAt(0, QColor(30, 60, 90, 45));
    gradient.setColorAt(1, QColor(30, 60, 90, 0));
    p.save();
    // The shift to the centre and back makes the scaling work around the ellipse's own middle;
    // without it the shadow would also slide upwards. For 68 x 12 the factor is 12 / 68, about
    // 0.18, and a circle of radius 34 ends up 6 high on either side. The width must not be zero.
    p.translate(ellipse.center());
    p.scale(1, ellipse.height() / ellipse.width());
    p.translate(-ellipse.center());
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(ellipse.center(), ellipse.width() / 2, ellipse.width() / 2);
    p.restore();
}

void backdrop(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour)
{
    // Neither pen nor brush is restored; the drawing that follows sets its own.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

QPainterPath gearPath(const QPointF& centre, qreal outer, qreal inner, int teeth)
{
    QPainterPath path;
    // Each tooth gets an equal share of the circle. With 8 teeth the step is 45 degrees: the foot
    // spans 13.5 degrees to either side of the tooth's middle and the tip 8.1, which gives slanted
    // flanks and leaves 18 degrees of valley before the next foot.
    const qreal step = 2 * M_PI / teeth;
    for (int i = 0; i < teeth; ++i) {
        const qreal a = i * step;
        const QPointF points[] = {
            centre + QPointF(std::cos(a - step * 0.30), std::sin(a - step * 0.30)) * inner,
            centre + QPointF(std::cos(a - step * 0.18), std::sin(a - step * 0.18)) * outer,
            centre + QPointF(std::cos(a + step * 0.18), std::sin(a + step * 0.18)) * outer,
            centre + QPointF(std::cos(a + step * 0.30), std::sin(a + step * 0.30)) * inner,
        };
        // Only the first tooth starts the path. For the others a line to the first point draws the
        // valley from the previous tooth, so the gear is one closed outline.
        if (i == 0)
            path.moveTo(points[0]);
        else
            path.lineTo(points[0]);
        for (int k = 1; k < 4; ++k)
            path.lineTo(points[k]);
    }
    // Draws the last valley, from the final tooth back to the first.
    path.closeSubpath();
    return path;
}

// A three-bladed fan, the mark of the heat pump in the logo, the icon and the pictures.
void fanBlades(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour)
{
    // The blades are drawn around the origin, so the caller's transform, pen and brush are saved
    // and put back at the end.
    p.save();
    p.translate(centre);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // One blade is described in fractions of the radius and drawn three times, turning the painter
    // by 120 degrees after each. After three turns it has come full circle.
    for (int i = 0; i < 3; ++i) {
        QPainterPath blade;
        blade.moveTo(-radius * 0.14, -radius * 0.10);
        blade.cubicTo(-radius * 0.38, -radius * 0.52, -radius * 0.16, -radius * 0.98, radius * 0.22, -radius * 0.97);
        blade.cubicTo(radius * 0.50, -radius * 0.94, radius * 0.48, -radius * 0.58, radius * 0.14, -radius * 0.08);
        blade.closeSubpath();
        p.drawPath(blade);
        p.rotate(120);
    }
    // The hub comes last and covers the inner ends of the blades.
    p.drawEllipse(QPointF(0, 0), radius * 0.2, radius * 0.2);
    p.restore();
}

// ---- step bar -------------------------------------------------------------

QImage sideBarBackground()
{
    QImage image = blank(118, 1080);
    Canvas p(image);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0, QColor(0x21, 0x42, 0x5f));
    gradient.setColorAt(1, QColor(0x16, 0x2d, 0x44));
    p.fillRect(image.rect(), gradient);
    // Darkens the last 6 columns, 112 to 117, from clear to a faint black, so that the bar's right
    // side looks shaded.
    QLinearGradient edge(image.width() - 6, 0, image.width(), 0);
    edge.setColorAt(0, QColor(0, 0, 0, 0));
    edge.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(QRectF(image.width() - 6, 0, 6, image.height()), edge);
    return image;
}

QImage stepNormal(int step)
{
    QImage image = blank(34, 34);
    Canvas p(image);
    // The pen straddles the circle's line: radius 15.2 plus half of 1.6 reaches 16, which leaves
    // one pixel of margin around the centre at 17.
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.6));
    p.setBrush(QColor(255, 255, 255, 18));
    p.drawEllipse(QPointF(17, 17), 15.2, 15.2);
    centredText(p, QPointF(17, 17), QString::number(step), sans(15, QFont::DemiBold), QColor(255, 255, 255, 215));
    return image;
}

QImage stepFocus(int step)
{
    QImage image = blank(34, 34);
    Canvas p(image);
    p.setPen(Qt::NoPen);
    // A translucent disc of radius 16.8 under the solid one of 15 leaves a ring of 1.8 pixels as a
    // glow. It has to be drawn first, or it would tint the button.
    p.setBrush(QColor(0x5a, 0xa7, 0xeb, 90));
    p.drawEllipse(QPointF(17, 17), 16.8, 16.8);
    // The gradient spans exactly the solid disc, 17 - 15 = 2 to 17 + 15 = 32, so both end colours
    // are reached at its rim.
    QLinearGradient fill(0, 2, 0, 32);
    fill.setColorAt(0, Colour::accentBright);
    fill.setColorAt(1, Colour::accent);
    p.setBrush(fill);
    p.drawEllipse(QPointF(17, 17), 15, 15);
    centredText(p, QPointF(17, 17), QString::number(step), sans(15, QFont::Bold), Colour::white);
    return image;
}

QImage stepCompleted()
{
    QImage image = blank(34, 34);
    Canvas p(image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawEllipse(QPointF(17, 17), 15.2, 15.2);
    // Half a pixel below the middle, because the right arm of the mark rises and makes the shape
    // look too high when centred.
    checkMark(p, QPointF(17, 17.5), 16, Colour::accent, 2.6);
    return image;
}

QImage errorIcon()
{
    QImage image = blank(24, 24);
    Canvas p(image);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
    p.setBrush(Colour::warn);
    p.drawEllipse(QPointF(12, 12), 9.6, 9.6);
    exclamation(p, QPointF(12, 12), 10.5, Colour::white);
    return image;
}

// ---- title bar and tool bar -----------------------------------------------

enum class ButtonState { Normal, Over, Press, Disable };

enum class TitleGlyph { Minimize, Maximize, Restore, Close };

QImage titleButton(TitleGlyph glyph, ButtonState state)
{
    QImage image = blank(46, 30);
    Canvas p(image);
    // Close gets the warning colours and a white glyph when hovered or pressed; the other glyphs
    // stay grey. Normal falls through both tests and keeps a transparent background, so whatever
    // lies behind the button shows. Disable would come out the same way.
    const bool close = glyph == TitleGlyph::Close;
    QColor background(Qt::transparent);
    QColor colour(0x55, 0x55, 0x55);
    if (state == ButtonState::Over) {
        background = close ? Colour::warn : QColor(0xe6, 0xe6, 0xe6);
        colour = close ? Colour::white : Colour::ink;
    } else if (state == ButtonState::Press) {
        background = close ? Colour::warnDark : QColor(0xd3, 0xd3, 0xd3);
        colour = close ? Colour::white : QColor(0x22, 0x22, 0x22);
    }
    p.fillRect(image.rect(), background);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1.0));
    switch (glyph) {
    case TitleGlyph::Minimize:
        // The coordinates end in .5 so that a one-pixel pen covers whole pixels: a line at y 15.5
        // fills row 15. On whole numbers the antialiasing would spread it over two rows in a paler
        // shade.
        p.drawLine(QPointF(18, 15.5), QPointF(28, 15.5));
        break;
    case TitleGlyph::Maximize:
        p.drawRect(QRectF(18.5, 10.5, 9, 9));
        break;
    case TitleGlyph::Restore: {
        // The front window is a full square. Of the rear one only the visible part is drawn, as an
        // open line from the front's top edge at (19.5, 11.5) round to its right edge at (25.5,
        // 17.5), so no line runs through the front.
        p.drawRect(QRectF(17.5, 11.5, 8, 8));
        p.drawPath(polyline({{19.5, 11.5}, {19.5, 9.5}, {27.5, 9.5}, {27.5, 17.5}, {25.5, 17.5}}));
        break;
    }
    case TitleGlyph::Close:
        // The diagonals cannot line up with the pixel grid, so they get a slightly wider, rounded
        // pen to look as strong as the straight glyphs. They cross at (23, 15), the middle of the
        // button.
        p.setPen(roundPen(colour, 1.15));
        p.drawLine(QPointF(18, 10), QPointF(28, 20));
        p.drawLine(QPointF(28, 10), QPointF(18, 20));
        break;
    }
    return image;
}

// Fill and outline colour of one button state, picked by the look functions and painted by
// plainButton.
struct Look {
    QColor fill;
    QColor edge;
};

Look quietLook(ButtonState state)
{
    // The switch lists each state and has no default, so a compiler can warn when a new one is
    // added. Normal leaves the switch and takes the colours at the end.
    switch (state) {
    case ButtonState::Over:
        return {QColor(0xee, 0xf4, 0xfb), Colour::accentSoft};
    case ButtonState::Press:
        return {QColor(0xdb, 0xe8, 0xf5), Colour::accent};
    case ButtonState::Disable:
        return {QColor(0xf3, 0xf3, 0xf3), QColor(0xe2, 0xe2, 0xe2)};
    case ButtonState::Normal:
        break;
    }
    return {Colour::white, Colour::border};
}

QImage plainButton(int width, int height, qreal radius, const Look& look)
{
    QImage image = blank(width, height);
    Canvas p(image);
    p.setPen(QPen(look.edge, 1));
    p.setBrush(look.fill);
    // Inset by half a pixel, so that the one-pixel outline fills the outermost pixels exactly. For
    // 80 x 26 the rectangle runs from 0.5 to 79.5 and the stroke covers 0 to 80; without the inset
    // half of it would be cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), radius, radius);
    return image;
}

QImage divider()
{
    QImage image = blank(1, 10);
    Canvas p(image);
    QLinearGradient gradient(0, 0, 0, 10);
    // Weak at both ends and solid in the middle, so the one-pixel line fades out towards the top
    // and bottom.
    gradient.setColorAt(0, QColor(0xb8, 0xb8, 0xb8, 60));
    gradient.setColorAt(0.5, QColor(0xb8, 0xb8, 0xb8, 255));
    gradient.setColorAt(1, QColor(0xb8, 0xb8, 0xb8, 60));
    p.fillRect(image.rect(), gradient);
    return image;
}

QImage languageArrow()
{
    QImage image = blank(16, 18);
    Canvas p(image);
    p.setPen(roundPen(QColor(0x55, 0x55, 0x55), 1.2));
    p.setBrush(QColor(0x55, 0x55, 0x55));
    // The outline has the colour of the fill, and its round joins soften the corners of the small
    // triangle.
    p.drawPath(polyline({{4.5, 7.5}, {11.5, 7.5}, {8, 11.5}}, true));
    return image;
}

QImage comboArrow()
{
    QImage image = blank(16, 16);
    Canvas p(image);
    p.strokePath(polyline({{3.5, 6}, {8, 10.5}, {12.5, 6}}), roundPen(QColor(0x7a, 0x7a, 0x7a), 1.6));
    return image;
}

QImage headerArrow(bool pointsDown)
{
    QImage image = blank(16, 16);
    Canvas p(image);
    p.setPen(QPen(QColor(0xc4, 0xcc, 0xd4), 1));
    p.setBrush(Colour::white);
    p.drawEllipse(QPointF(8, 8), 7.3, 7.3);
    // The two variants mirror each other around y 8, the middle of the circle: 10.2 and 5.8 for
    // the tip add up to 16, as do 6.8 and 9.2 for the ends. Change them in pairs, or the arrow
    // will jump when it flips.
    const qreal tip = pointsDown ? 10.2 : 5.8;
    const qreal ends = pointsDown ? 6.8 : 9.2;
    p.strokePath(polyline({{4.8, ends}, {8, tip}, {11.2, ends}}), roundPen(Colour::accent, 1.6));
    return image;
}

QImage logo()
{
    const QFont font = sans(14, QFont::Bold);
    const QString word = QStringLiteral("Korvel");
    QPainterPath text;
    // Measured before the image is made, because the width of the image depends on the ink of the
    // text and so on the font that is found.
    text.addText(0, 0, font, word);
    const QRectF ink = text.boundingRect();
    // The text starts at column 20, to the right of the mark, which ends at 16.5, and two columns
    // stay free behind it. An ink width of 47.3 gives 69.3, rounded up to 70, so the last letter
    // is not cut.
    const int width = qCeil(20 + ink.width() + 2);
    QImage image = blank(width, 18);
    Canvas p(image);
    QLinearGradient fill(0, 1, 0, 17);
    fill.setColorAt(0, Colour::accentBright);
    fill.setColorAt(1, Colour::accentDark);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QPointF(8.5, 9), 8, 8);
    fanBlades(p, QPointF(8.5, 9), 6.2, Colour::white);
    p.save();
    // Subtracting the ink's left side puts its first visible column at 20 whatever the letter's
    // side bearing is. Vertically the ink's middle goes to 9, level with the mark.
    p.translate(20 - ink.left(), 9 - ink.center().y());
    p.fillPath(text, Colour::navy);
    p.restore();
    return image;
}

// ---- form controls --------------------------------------------------------

QImage radioIndicator(bool on)
{
    QImage image = blank(18, 18);
    Canvas p(image);
    p.setBrush(Colour::white);
    if (on) {
        p.setPen(QPen(Colour::accent, 1.6));
        // The ring has the same radius, 7.9, in both states, so the control does not seem to
        // change size when it is switched. With half the pen it reaches 8.7 of the 9 pixels
        // available.
        p.drawEllipse(QPointF(9, 9), 7.9, 7.9);
        p.setPen(Qt::NoPen);
        p.setBrush(Colour::accent);
        p.drawEllipse(QPointF(9, 9), 4.2, 4.2);
    } else {
        p.setPen(QPen(QColor(0xa8, 0xa8, 0xa8), 1.4));
        p.drawEllipse(QPointF(9, 9), 7.9, 7.9);
    }
    return image;
}

QImage subCategoryIcon()
{
    QImage image = blank(16, 18);
    Canvas p(image);
    // The connector ends at x 9.5, and its round cap adds 0.6. That is 10.1, exactly where the dot
    // begins: 12 - 1.9.
    p.strokePath(polyline({{5.5, 3.5}, {5.5, 10.5}, {9.5, 10.5}}), roundPen(QColor(0xb5, 0xb5, 0xb5), 1.2));
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::accent);
    p.drawEllipse(QPointF(12, 10.5), 1.9, 1.9);
    return image;
}

Look pillLook(ButtonState state)
{
    // The default covers Normal as well as Disable, so a disabled button of this kind would look
    // like a normal one.
    switch (state) {
    case ButtonState::Over:
        return {QColor(0xea, 0xf2, 0xfb), Colour::accent};
    case ButtonState::Press:
        return {QColor(0xd3, 0xe3, 0xf4), Colour::accentDark};
    default:
        return {Colour::white, Colour::accent};
    }
}

// The wide buttons of the start page are drawn from a left cap, a one-pixel middle and a right cap.
std::vector<Image> pillSlices(const QString& state, const Look& look)
{
    // 39 columns are 19 for the left cap, 1 for the middle and 19 for the right. The outline
    // starts at 0.5 with a radius of 18.5, so the left curve ends at 19 and the right one begins
    // at 20. Column 19 holds only straight parts and can be stretched to any width. If height or
    // radius change, the cuts have to move along.
    const QImage whole = plainButton(39, 38, 18.5, look);
    const QString stem = QStringLiteral("btn_button_") + state;
    return {
        {stem + "_left.png", whole.copy(0, 0, 19, 38)},
        {stem + "_middle.png", whole.copy(19, 0, 1, 38)},
        {stem + "_right.png", whole.copy(20, 0, 19, 38)},
    };
}

QImage dipSwitch(bool on)
{
    QImage image = blank(30, 51);
    Canvas p(image);
    p.setPen(QPen(QColor(0x2c, 0x34, 0x3c), 1));
    p.setBrush(QColor(0x3c, 0x46, 0x50));
    p.drawRoundedRect(QRectF(7.5, 3.5, 15, 44), 3, 3);
    // The knob is 17 high and stays 2 pixels clear of the housing in either position: on, it spans
    // 5.5 to 22.5 under the top at 3.5; off, 28.5 to 45.5 above the bottom at 47.5.
    const QRectF knob(9.5, on ? 5.5 : 28.5, 11, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The same shape one pixel lower and drawn first, so only a thin dark rim shows under the
    // knob.
    p.drawRoundedRect(knob.translated(0, 1), 2, 2);
    p.setBrush(on ? Colour::accentBright : QColor(0xf2, 0xf2, 0xf2));
    p.drawRoundedRect(knob, 2, 2);
    p.setPen(QPen(on ? QColor(255, 255, 255, 150) : QColor(0xbb, 0xbb, 0xbb), 1));
    // Three grip lines, 2.5 apart, at 6.5, 9 and 11.5 below the top of the knob, so they travel
    // with it.
    for (int i = 0; i < 3; ++i) {
        const qreal y = knob.top() + 6.5 + i * 2.5;
        p.drawLine(QPointF(knob.left() + 3, y), QPointF(knob.right() - 3, y));
    }
    return image;
}

// ---- language menu and editor ---------------------------------------------

QImage editIcon()
{
    QImage image = blank(16, 16);
    Canvas p(image);
    // The pencil is drawn upright around the origin, and this transform moves it to the middle of
    // the image and tilts it. Positive angles turn clockwise, so the tip at (0, 6.8) lands near
    // (3.2, 12.8), at the lower left.
    p.translate(8, 8);
    p.rotate(45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawRect(QRectF(-2.2, -5, 4.4, 8));
    p.setBrush(Colour::accent);
    p.drawRoundedRect(QRectF(-2.2, -7.4, 4.4, 2.2), 0.8, 0.8);
    p.setBrush(QColor(0x55, 0x55, 0x55));
    p.drawPath(polyline({{-2.2, 3}, {2.2, 3}, {0, 6.8}}, true));
    return image;
}

QImage searchIcon()
{
    QImage image = blank(24, 24);
    Canvas p(image);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x77, 0x77, 0x77), 2));
    p.drawEllipse(QPointF(10.5, 10.5), 6, 6);
    p.setPen(roundPen(QColor(0x77, 0x77, 0x77), 2.6));
    // The handle starts about 6.65 from the middle of the lens. The ring covers 5 to 7 there, so
    // the two strokes join without a gap.
    p.drawLine(QPointF(15.2, 15.2), QPointF(19.5, 19.5));
    return image;
}

QImage clearIcon()
{
    QImage image = blank(16, 16);
    Canvas p(image);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc4, 0xc4, 0xc4));
    p.drawEllipse(QPointF(8, 8), 7, 7);
    // Both strokes run 2.4 to each side of (8, 8), which centres the cross on the disc.
    p.setPen(roundPen(Colour::white, 1.5));
    p.drawLine(QPointF(5.6, 5.6), QPointF(10.4, 10.4));
    p.drawLine(QPointF(10.4, 5.6), QPointF(5.6, 10.4));
    return image;
}

Look secondaryLook(ButtonState state)
{
    switch (state) {
    case ButtonState::Over:
        return {QColor(0xf4, 0xf4, 0xf4), QColor(0xb5, 0xb5, 0xb5)};
    case ButtonState::Press:
        return {QColor(0xe8, 0xe8, 0xe8), QColor(0x9e, 0x9e, 0x9e)};
    case ButtonState::Disable:
        return {QColor(0xf7, 0xf7, 0xf7), QColor(0xe4, 0xe4, 0xe4)};
    case ButtonState::Normal:
        break;
    }
    return {Colour::white, QColor(0xc8, 0xc8, 0xc8)};
}

Look primaryLook(ButtonState state)
{
    switch (state) {
    case ButtonState::Over:
        return {QColor(0xd6, 0xe6, 0xf7), Colour::accent};
    case ButtonState::Press:
        return {QColor(0xc3, 0xd9, 0xf1), Colour::accentDark};
    case ButtonState::Disable:
        return {QColor(0xee, 0xf1, 0xf4), QColor(0xdc, 0xe2, 0xe8)};
    case ButtonState::Normal:
        break;
    }
    return {QColor(0xe6, 0xf0, 0xfa), Colour::accent};
}

// ---- pictures -------------------------------------------------------------

void documentShape(QPainter& p, const QRectF& r, qreal fold)
{
    // The sheet is a rectangle whose top right corner is cut off between these two points. For a
    // sheet at (106, 26) of 52 x 70 with a fold of 14 they are (144, 26) and (158, 40).
    const QPointF foldTop(r.right() - fold, r.top());
    const QPointF foldSide(r.right(), r.top() + fold);
    p.setPen(QPen(Colour::outline, 1.5));
    p.setBrush(Colour::white);
    p.drawPath(polyline({r.topLeft(), foldTop, foldSide, r.bottomRight(), r.bottomLeft()}, true));
    p.setBrush(Colour::accentTint);
    // The flap is left open on purpose of the outline: filling closes a path by itself, while the
    // pen skips the diagonal, which the sheet has already drawn.
    p.drawPath(polyline({foldTop, QPointF(r.right() - fold, r.top() + fold), foldSide}));
}

void textBars(QPainter& p, qreal left, qreal top, const std::vector<qreal>& widths)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd8, 0xe0, 0xe8));
    // The number of widths sets the number of rows. Rows are 10 apart and 4 high, so four widths
    // from 50 on give bars at 50, 60, 70 and 80.
    for (size_t i = 0; i < widths.size(); ++i)
        p.drawRoundedRect(QRectF(left, top + i * 10, widths[i], 4), 2, 2);
}

void badge(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour)
{
    // The white rim separates the badge from the picture beneath it and adds 1.5 to the radius. It
    // also leaves a white pen behind, so callers set their own for the symbol.
    p.setPen(QPen(Colour::white, 3));
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

QImage newPicture()
{
    QImage image = blank(262, 143);
    Canvas p(image);
    // Drawn from back to front, like the other pictures: backdrop, shadow, object, badge and then
    // the symbol on the badge. A different order would hide the smaller parts.
    backdrop(p, QPointF(131, 70), 62, Colour::accentTint);
    softShadow(p, QRectF(98, 100, 68, 12));
    documentShape(p, QRectF(106, 26, 52, 70), 14);
    textBars(p, 115, 50, {30, 34, 22, 28});
    const QPointF centre(158, 92);
    badge(p, centre, 15, Colour::accent);
    p.setPen(roundPen(Colour::white, 3));
    p.drawLine(centre + QPointF(-6, 0), centre + QPointF(6, 0));
    p.drawLine(centre + QPointF(0, -6), centre + QPointF(0, 6));
    return image;
}

QImage openPicture()
{
    QImage image = blank(262, 143);
    Canvas p(image);
    backdrop(p, QPointF(131, 70), 62, Colour::accentTint);
    softShadow(p, QRectF(92, 101, 80, 12));
    QPainterPath back;
    back.moveTo(96, 40);
    back.lineTo(96, 34);
    back.quadTo(96, 30, 100, 30);
    back.lineTo(118, 30);
    back.lineTo(124, 36);
    back.lineTo(162, 36);
    back.quadTo(166, 36, 166, 40);
    back.lineTo(166, 100);
    back.lineTo(96, 100);
    back.closeSubpath();
    p.setPen(QPen(QColor(0x7f, 0xa9, 0xd6), 1.5));
    p.setBrush(Colour::accentTint2);
    p.drawPath(back);
    // The sheet is tilted by 6 degrees around (134, 62). The restore returns to image coordinates,
    // which the front of the folder and the badge are given in.
    p.save();
    p.translate(134, 62);
    p.rotate(-6);
    documentShape(p, QRectF(-22, -30, 44, 56), 11);
    textBars(p, -14, -12, {24, 28, 18});
    p.restore();
    p.setPen(QPen(QColor(0x7f, 0xa9, 0xd6), 1.5));
    p.setBrush(QColor(0xee, 0xf5, 0xfc));
    // Drawn after the sheet, so the front covers its lower part and the paper seems to stick out
    // of the folder. It is wider at the top, 92 to 170, than at the bottom, 98 to 164.
    p.drawPath(polyline({{92, 56}, {170, 56}, {164, 100}, {98, 100}}, true));
    const QPointF centre(164, 92);
    badge(p, centre, 15, Colour::accent);
    p.setPen(roundPen(Colour::white, 3));
    p.drawLine(centre + QPointF(0, 6), centre + QPointF(0, -6));
    p.drawLine(centre + QPointF(-5, -1), centre + QPointF(0, -6));
    p.drawLine(centre + QPointF(5, -1), centre + QPointF(0, -6));
    return image;
}

QImage checkValidationPicture()
{
    QImage image = blank(262, 143);
    Canvas p(image);
    backdrop(p, QPointF(131, 70), 62, Colour::accentTint);
    softShadow(p, QRectF(98, 102, 68, 12));
    p.setPen(QPen(Colour::outline, 1.5));
    p.setBrush(Colour::white);
    p.drawRoundedRect(QRectF(104, 28, 56, 74), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::accent);
    p.drawRoundedRect(QRectF(118, 22, 28, 12), 4, 4);
    for (int row = 0; row < 3; ++row) {
        // The three rows have their middle at 48, 64 and 80. Box, check mark and bar are all
        // placed around this y, so moving it shifts a row as a whole.
        const qreal y = 48 + row * 16;
        p.setPen(QPen(Colour::accentSoft, 1.2));
        p.setBrush(Colour::accentTint);
        p.drawRoundedRect(QRectF(113, y - 5, 10, 10), 2, 2);
        checkMark(p, QPointF(118, y), 8, Colour::accent, 1.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd8, 0xe0, 0xe8));
        // The middle bar is 20 long instead of 24, which makes the lines look like text.
        p.drawRoundedRect(QRectF(128, y - 2, row == 1 ? 20 : 24, 4), 2, 2);
    }
    return image;
}

QImage fileCookingPicture()
{
    QImage image = blank(262, 143);
    Canvas p(image);
    backdrop(p, QPointF(131, 70), 62, Colour::accentTint);
    softShadow(p, QRectF(98, 100, 68, 12));
    documentShape(p, QRectF(104, 26, 52, 70), 14);
    p.setPen(QPen(Colour::accent, 1.2));
    p.setBrush(Qt::NoBrush);
    p.setFont(sans(11, QFont::Bold));
    // Text takes its colour from the pen, so this has to come before textBars, which switches the
    // pen off.
    p.drawText(QRectF(104, 44, 44, 16), Qt::AlignCenter, QStringLiteral("{ }"));
    textBars(p, 113, 66, {30, 22});
    const QPointF centre(158, 92);
    badge(p, centre, 16, Colour::accent);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::white);
    QPainterPath gear = gearPath(centre, 9.5, 7, 8);
    // The circle goes into the same path as the gear. A QPainterPath uses the odd-even rule by
    // default, so the overlap is left empty and the badge colour shows through as the hole in the
    // middle.
    gear.addEllipse(centre, 3, 3);
    p.drawPath(gear);
    return image;
}

QImage completePicture()
{
    QImage image = blank(144, 114);
    Canvas p(image);
    backdrop(p, QPointF(72, 57), 50, Colour::accentTint);
    QLinearGradient fill(0, 23, 0, 91);
    fill.setColorAt(0, Colour::accentBright);
    fill.setColorAt(1, Colour::accent);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QPointF(72, 57), 33, 33);
    // The mark is stroked with a pen of its own. The painter's NoPen therefore still holds, and
    // the three dots below come out without an outline.
    checkMark(p, QPointF(72, 58), 34, Colour::white, 5);
    p.setBrush(Colour::accentSoft);
    p.drawEllipse(QPointF(27, 30), 3, 3);
    p.drawEllipse(QPointF(118, 84), 3.5, 3.5);
    p.drawEllipse(QPointF(114, 24), 2, 2);
    return image;
}

QImage errorPicture()
{
    QImage image = blank(144, 114);
    Canvas p(image);
    backdrop(p, QPointF(72, 57), 50, Colour::warnTint);
    // The outline has the colour of the fill. A width of 10 with round joins pushes the triangle
    // out by 5 on each side and rounds its corners, so its base reaches y 91 instead of 86.
    p.setPen(roundPen(Colour::warn, 10));
    p.setBrush(Colour::warn);
    p.drawPath(polyline({{72, 22}, {106, 86}, {38, 86}}, true));
    exclamation(p, QPointF(72, 64), 30, Colour::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xb8, 0xad));
    p.drawEllipse(QPointF(26, 34), 3, 3);
    p.drawEllipse(QPointF(120, 30), 2.5, 2.5);
    return image;
}

QImage outdoorUnitPicture()
{
    QImage image = blank(180, 120);
    Canvas p(image);
    softShadow(p, QRectF(16, 100, 148, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0xa5, 0xb1));
    // The feet start at y 96, two pixels above the lower edge of the casing. The casing is drawn
    // later and covers the overlap, so no gap shows.
    p.drawRoundedRect(QRectF(34, 96, 16, 8), 2, 2);
    p.drawRoundedRect(QRectF(130, 96, 16, 8), 2, 2);
    p.setPen(QPen(Colour::outline, 1.5));
    p.setBrush(Colour::paper);
    p.drawRoundedRect(QRectF(20, 18, 140, 80), 8, 8);
    p.setBrush(QColor(0xee, 0xf3, 0xf8));
    p.drawEllipse(QPointF(62, 58), 30, 30);
    p.setPen(QPen(QColor(0xd3, 0xdb, 0xe3), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(62, 58), 22, 22);
    fanBlades(p, QPointF(62, 58), 20, Colour::accent);
    p.setPen(roundPen(QColor(0xcf, 0xd7, 0xdf), 2));
    for (int i = 0; i < 7; ++i) {
        // Seven slats, 8.5 apart, from y 32 to 83, which keeps them within the casing's 18 to 98.
        const qreal y = 32 + i * 8.5;
        p.drawLine(QPointF(108, y), QPointF(146, y));
    }
    return image;
}

QImage waterModulePicture()
{
    QImage image = blank(180, 120);
    Canvas p(image);
    p.setPen(roundPen(QColor(0x9a, 0xa5, 0xb1), 5));
    // The pipes begin at y 100, behind the casing that ends at 102, and are drawn before it so
    // that their upper ends are hidden.
    for (qreal x : {76.0, 90.0, 104.0})
        p.drawLine(QPointF(x, 100), QPointF(x, 116));
    p.setPen(QPen(Colour::outline, 1.5));
    p.setBrush(Colour::paper);
    p.drawRoundedRect(QRectF(56, 6, 68, 96), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour::navy);
    p.drawRoundedRect(QRectF(68, 18, 44, 24), 4, 4);
    // The text is filled as a path with its own colour, so the NoPen set above still applies to
    // the dots that follow.
    centredText(p, QPointF(90, 30), QStringLiteral("45"), sans(13, QFont::Bold), QColor(0x8c, 0xc4, 0xf2));
    p.setBrush(QColor(0xcf, 0xd7, 0xdf));
    for (qreal x : {78.0, 90.0, 102.0})
        p.drawEllipse(QPointF(x, 52), 3, 3);
    QPainterPath drop;
    drop.moveTo(90, 64);
    drop.cubicTo(96, 72, 99, 77, 99, 81);
    // The curve has come down to (99, 81), the three o'clock point of a circle with radius 9
    // around (90, 81). The angle starts at 0 there, and a negative sweep runs clockwise, through
    // the bottom to (81, 81), where the last curve climbs back to the tip.
    drop.arcTo(QRectF(81, 72, 18, 18), 0, -180);
    drop.cubicTo(81, 77, 84, 72, 90, 64);
    p.setBrush(Colour::accent);
    p.drawPath(drop);
    return image;
}

// ---- circuit boards of the DIP switch guide -------------------------------

void silkText(QPainter& p, const QRectF& box, const QString& text, int pixels, int flags = Qt::AlignLeft | Qt::AlignVCenter)
{
    // Pen and font stay changed after the call. Code that draws shapes next has to set its pen
    // again.
    p.setPen(QColor(0xe6, 0xee, 0xf0));
    p.setFont(sans(pixels, QFont::Bold));
    p.drawText(box, flags, text);
}

void switchBlock(QPainter& p, const QPointF& topLeft, int pins, const QString& name)
{
    const qreal pitch = 17;
    // The body starts 16 below the given point to leave room for the name, and its width follows
    // the pins: 8 give 144, 4 give 76. With the digits beneath, a block is 70 high, which matters
    // when placing the next one.
    const QRectF body(topLeft.x(), topLeft.y() + 16, pins * pitch + 8, 40);
    silkText(p, QRectF(body.left(), topLeft.y(), 60, 14), name, 11);
    p.setPen(QPen(Colour::accentDark, 1));
    p.setBrush(Colour::accent);
    p.drawRoundedRect(body, 3, 3);
    for (int i = 0; i < pins; ++i) {
        const QRectF slot(body.left() + 6 + i * pitch, body.top() + 6, 10, 28);
        // Has to be set anew in each pass, since silkText at the end of the loop leaves a light
        // pen that would outline the next slot.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x12, 0x3f, 0x6a));
        p.drawRoundedRect(slot, 1.5, 1.5);
        p.setBrush(Colour::white);
        // The white lever fills the lower half of the slot, so each switch is shown on the side
        // away from the ON label.
        p.drawRoundedRect(QRectF(slot.left() + 1, slot.center().y(), 8, 13), 1.5, 1.5);
        silkText(p, QRectF(slot.left() - 3, body.bottom() + 2, 16, 12), QString::number(i + 1), 9, Qt::AlignCenter);
    }
    silkText(p, QRectF(body.right() - 24, topLeft.y(), 24, 14), QStringLiteral("ON"), 9, Qt::AlignRight | Qt::AlignVCenter);
}

void chip(QPainter& p, const QRectF& r, const QString& label)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb8, 0xbe, 0xc4));
    const int legs = 8;
    // Dividing by one more than the number of legs leaves the same space at the ends as between
    // the legs. For a side of 110 the step is about 12.2, and the legs sit at 12.2 to 97.8.
    const qreal across = r.width() / (legs + 1);
    const qreal down = r.height() / (legs + 1);
    for (int i = 1; i <= legs; ++i) {
        p.drawRect(QRectF(r.left() + i * across - 1.5, r.top() - 5, 3, 5));
        p.drawRect(QRectF(r.left() + i * across - 1.5, r.bottom(), 3, 5));
        p.drawRect(QRectF(r.left() - 5, r.top() + i * down - 1.5, 5, 3));
        p.drawRect(QRectF(r.right(), r.top() + i * down - 1.5, 5, 3));
    }
    p.setBrush(QColor(0x2a, 0x2d, 0x33));
    // The body covers the legs' inner ends, so it comes after them.
    p.drawRoundedRect(r, 3, 3);
    p.setBrush(QColor(0x4a, 0x4e, 0x56));
    p.drawEllipse(r.topLeft() + QPointF(9, 9), 3, 3);
    p.setPen(QColor(0x9d, 0xa3, 0xab));
    p.setFont(sans(11, QFont::Bold));
    p.drawText(r, Qt::AlignCenter, label);
}

void capacitor(QPainter& p, const QPointF& centre, qreal radius)
{
    // The bright spot lies up and to the left of the middle, so the round cap looks lit from
    // there. For a radius of 14 it is shifted by 4.2 each way, and the gradient's radius of 18.2
    // keeps the far rim from turning flat too early.
    QRadialGradient shade(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    shade.setColorAt(0, QColor(0x5a, 0x61, 0x6b));
    shade.setColorAt(1, QColor(0x2c, 0x31, 0x38));
    p.setPen(QPen(QColor(0x1c, 0x20, 0x25), 1));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(0x9d, 0xa3, 0xab), 1.2));
    p.drawLine(centre + QPointF(-radius * 0.5, 0), centre + QPointF(radius * 0.5, 0));
}

void header(QPainter& p, const QRectF& r, const QString& label, bool vertical)
{
    p.setPen(QPen(QColor(0xc9, 0xcd, 0xd2), 1));
    p.setBrush(QColor(0xf1, 0xf2, 0xf3));
    p.drawRoundedRect(r, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x90, 0x98));
    // One pin per 12 pixels, with a rest too short for another dropped: a length of 100 gives 8
    // pins, 90 gives 7. The first sits 6 in from the end.
    const int count = vertical ? int(r.height() / 12) : int(r.width() / 12);
    for (int i = 0; i < count; ++i) {
        const QPointF c = vertical ? QPointF(r.center().x(), r.top() + 6 + i * 12) : QPointF(r.left() + 6 + i * 12, r.center().y());
        p.drawRect(QRectF(c - QPointF(2, 2), QSizeF(4, 4)));
    }
    // The label of an upright header goes below it in a box 60 wide, because the header itself may
    // be too narrow for the text; otherwise it goes above and uses the full width.
    const QRectF text = vertical ? QRectF(r.center().x() - 30, r.bottom() + 2, 60, 14) : QRectF(r.left(), r.top() - 15, r.width(), 14);
    silkText(p, text, label, 9, Qt::AlignCenter);
}

void terminalBlock(QPainter& p, const QRectF& r, int screws)
{
    p.setPen(QPen(QColor(0x9c, 0xa4, 0xad), 1));
    p.setBrush(QColor(0xe2, 0xe6, 0xea));
    p.drawRoundedRect(r, 3, 3);
    // Each screw gets an equal part of the width and sits in its middle: 220 for 8 screws is 27.5
    // each, with the first at 13.75. The count must not be zero.
    const qreal step = r.width() / screws;
    for (int i = 0; i < screws; ++i) {
        const QPointF c(r.left() + step * (i + 0.5), r.center().y());
        p.setPen(QPen(QColor(0x8a, 0x92, 0x9b), 1));
        p.setBrush(QColor(0xc3, 0xc9, 0xcf));
        p.drawEllipse(c, 6, 6);
        p.setPen(QPen(QColor(0x6c, 0x74, 0x7d), 1.4));
        p.drawLine(c + QPointF(-3.5, 0), c + QPointF(3.5, 0));
    }
}

// Draws the board of either variant. The flag changes the label of the upper right header, adds
// one capacitor and selects the text of the tag; the rest is common, so both pictures line up.
QImage boardPicture(bool r32)
{
    QImage image = blank(346, 505);
    Canvas p(image);
    const QRectF board(6.5, 6.5, 333, 492);
    p.setPen(QPen(QColor(0x15, 0x39, 0x43), 1));
    p.setBrush(QColor(0x1f, 0x4f, 0x5c));
    p.drawRoundedRect(board, 12, 12);

    p.setPen(roundPen(QColor(0x2f, 0x6b, 0x78), 2));
    p.setBrush(Qt::NoBrush);
    // Traces run from the parts to the controller and on to the connectors.
    const std::vector<std::vector<QPointF>> traces = {
        {{184, 82}, {250, 82}, {272, 104}, {284, 104}},
        {{76, 214}, {76, 226}, {122, 226}, {122, 245}},
        {{198, 214}, {198, 232}, {186, 244}},
        {{78, 250}, {90, 250}, {100, 260}, {105, 260}},
        {{224, 286}, {262, 286}},
        {{224, 306}, {262, 306}},
        {{159, 346}, {159, 396}, {112, 440}},
        {{195, 346}, {195, 372}, {216, 393}, {236, 393}},
        {{274, 422}, {274, 430}, {246, 440}},
        {{64, 294}, {64, 320}, {104, 320}},
    };
    // The traces come before the parts, which then cover the ends. Their end points are tied to
    // the parts below by number: (284, 104) is the left side of the upper header and (236, 393)
    // that of the relay, so a part that moves needs its trace changed too.
    for (const auto& points : traces) {
        p.drawPath(polyline(points));
        // The dots need no pen and a gold brush. Restoring brings back the trace pen and the empty
        // brush; otherwise the next path would be filled and have no line.
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xc7, 0xab, 0x5c));
        p.drawEllipse(points.front(), 2.6, 2.6);
        p.drawEllipse(points.back(), 2.6, 2.6);
        p.restore();
    }

    // The holes mirror each other: 22 + 324 is the image width 346, and 22 + 483 is the height
    // 505.
    for (const QPointF& hole : {QPointF(22, 22), QPointF(324, 22), QPointF(22, 483), QPointF(324, 483)}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd4, 0xbc, 0x72));
        p.drawEllipse(hole, 7, 7);
        p.setBrush(QColor(0x0f, 0x2a, 0x31));
        p.drawEllipse(hole, 4, 4);
    }

    silkText(p, QRectF(38, 18, 200, 20), QStringLiteral("QB7  IDU MAIN"), 13);
    switchBlock(p, QPointF(38, 52), 8, QStringLiteral("SW2"));
    switchBlock(p, QPointF(38, 142), 4, QStringLiteral("SW1"));
    switchBlock(p, QPointF(160, 142), 4, QStringLiteral("SW3"));

    chip(p, QRectF(110, 250, 110, 90), QStringLiteral("MCU"));
    header(p, QRectF(284, 60, 26, 100), r32 ? QStringLiteral("CN-LEAK") : QStringLiteral("CN-EEV"), true);
    header(p, QRectF(262, 250, 50, 90), QStringLiteral("CN-RMC"), true);
    capacitor(p, QPointF(64, 250), 14);
    capacitor(p, QPointF(64, 284), 9);
    capacitor(p, QPointF(250, 210), 10);
    if (r32)
        capacitor(p, QPointF(282, 210), 10);

    p.setPen(QPen(QColor(0x17, 0x1b, 0x20), 1));
    p.setBrush(QColor(0x2b, 0x33, 0x3c));
    p.drawRoundedRect(QRectF(236, 368, 76, 50), 3, 3);
    p.setPen(QColor(0x9d, 0xa3, 0xab));
    p.setFont(sans(10, QFont::Bold));
    p.drawText(QRectF(236, 368, 76, 50), Qt::AlignCenter, QStringLiteral("RELAY"));

    // Eight screws for the eight names in the caption under them. The caption is one centred
    // string, so a change to the number of screws needs a matching text.
    terminalBlock(p, QRectF(30, 440, 220, 40), 8);
    silkText(p, QRectF(30, 482, 220, 13), QStringLiteral("L  N  P1 P2 P3 P4 S1 S2"), 9, Qt::AlignCenter);

    const QRectF tag(262, 446, 58, 26);
    p.setPen(QPen(QColor(0xe6, 0xee, 0xf0), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tag, 4, 4);
    silkText(p, tag, r32 ? QStringLiteral("R32") : QStringLiteral("R410A"), 12, Qt::AlignCenter);
    return image;
}

// ---- window icon ----------------------------------------------------------

QImage appIcon(int size)
{
    QImage image = blank(size, size);
    Canvas p(image);
    const qreal s = size;
    QLinearGradient fill(0, 0, s, s);
    fill.setColorAt(0, Colour::accentBright);
    fill.setColorAt(1, Colour::accentDark);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    // From 32 pixels up a margin of 4 percent is left free, about 1.9 pixels at 48. Smaller icons
    // use the whole area.
    const qreal inset = size >= 32 ? s * 0.04 : 0;
    p.drawRoundedRect(QRectF(inset, inset, s - 2 * inset, s - 2 * inset), s * 0.22, s * 0.22);
    // Small sizes go without the ring, which at 16 pixels would be under one pixel wide. The fan
    // gets the space instead and grows from 0.27 to 0.40 of the size.
    if (size < 32) {
        fanBlades(p, QPointF(s / 2, s / 2), s * 0.40, Colour::white);
        return image;
    }
    p.setPen(QPen(QColor(255, 255, 255, 230), s * 0.055));
    p.setBrush(Qt::NoBrush);
    // The ring's inner edge lies at 0.34 - 0.0275 = 0.3125 of the size, so the fan, with 0.27,
    // stays clear of it.
    p.drawEllipse(QPointF(s / 2, s / 2), s * 0.34, s * 0.34);
    fanBlades(p, QPointF(s / 2, s / 2), s * 0.27, Colour::white);
    return image;
}

// One icon file with a PNG image per size.
QByteArray icoFile(const std::vector<QImage>& images)
{
    QByteArray out;
    // The format stores its numbers with the low byte first. Writing byte by byte gives the same
    // file on any machine.
    auto put16 = [&out](quint16 v) { out.append(char(v & 0xff)).append(char(v >> 8)); };
    auto put32 = [&out, &put16](quint32 v) { put16(quint16(v & 0xffff)); put16(quint16(v >> 16)); };
    std::vector<QByteArray> payloads;
    // The images are encoded first, because the directory at the front of the file must state the
    // size and position of each one.
    for (const QImage& image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        payloads.push_back(png);
    }
    put16(0);
    put16(1);
    put16(quint16(images.size()));
    // The first image follows the 6-byte header and one 16-byte entry per image: with six images
    // that is 6 + 96 = 102. Each entry then moves the offset on by its own size, so the data must
    // be appended in the same order as the entries.
    quint32 offset = 6 + 16 * quint32(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // Width and height have one byte each, so 256 does not fit and is written as 0, which
        // readers take as 256.
        out.append(char(images[i].width() >= 256 ? 0 : images[i].width()));
        out.append(char(images[i].height() >= 256 ? 0 : images[i].height()));
        out.append(char(0)).append(char(0));
        put16(1);
        put16(32);
        put32(quint32(payloads[i].size()));
        put32(offset);
        offset += quint32(payloads[i].size());
    }
    for (const QByteArray& png : payloads)
        out.append(png);
    return out;
}

// ---- catalogue ------------------------------------------------------------

std::vector<Image> catalogue()
{
    std::vector<Image> all;
    // The order of the calls is the order on the contact sheet as well, so related images are kept
    // together.
    auto add = [&all](const QString& name, const QImage& image) { all.push_back({name, image}); };

    add("img_logo.png", logo());
    const std::pair<const char*, ButtonState> states[] = {
        {"normal", ButtonState::Normal}, {"over", ButtonState::Over}, {"press", ButtonState::Press}};
    // The second word of the file name need not match the glyph's name: Restore is saved as
    // "resize".
    const std::pair<const char*, TitleGlyph> glyphs[] = {{"minimize", TitleGlyph::Minimize},
        {"maximize", TitleGlyph::Maximize}, {"resize", TitleGlyph::Restore}, {"close", TitleGlyph::Close}};
    for (const auto& glyph : glyphs)
        for (const auto& state : states)
            add(QString("btn_title_%1_%2.png").arg(glyph.first, state.first), titleButton(glyph.second, state.second));
    for (const auto& state : states)
        add(QString("btn_menubar_%1.png").arg(state.first), plainButton(80, 26, 4, quietLook(state.second)));
    add("divider_menubar.png", divider());
    add("btn_dropdown_arrow_open.png", languageArrow());
    add("btn_dropdown_arrow.png", comboArrow());

    add("bg_sideprogressbar.png", sideBarBackground());
    add("Ic_sideprogressbar_error.png", errorIcon());
    for (int step = 1; step <= 4; ++step) {
        add(QString("btn_step_%1_normal.png").arg(step), stepNormal(step));
        add(QString("btn_step_%1_focus.png").arg(step), stepFocus(step));
    }
    // There is one image for a finished step, as its check mark takes the place of the number.
    add("btn_step_completed.png", stepCompleted());

    add("btn_radiobtn_off.png", radioIndicator(false));
    add("btn_radiobtn_on.png", radioIndicator(true));
    add("btn_header_arrow_open.png", headerArrow(true));
    add("btn_header_arrow_close.png", headerArrow(false));
    add("ic_subcategory.png", subCategoryIcon());

    for (const auto& state : states)
        for (Image& slice : pillSlices(state.first, pillLook(state.second)))
            all.push_back(slice);

    add("img_new.png", newPicture());
    add("img_open.png", openPicture());
    add("img_checkvalidation.png", checkValidationPicture());
    add("img_filecooking.png", fileCookingPicture());
    add("img_complete.png", completePicture());
    add("img_error.png", errorPicture());
    add("img_step1_awhp.png", outdoorUnitPicture());
    add("img_step1_pelvaro.png", waterModulePicture());

    add("btn_step2_switch_on.png", dipSwitch(true));
    add("btn_step2_switch_off.png", dipSwitch(false));
    add("img_pcb_R410.png", boardPicture(false));
    add("img_pcb_R32.png", boardPicture(true));

    // The language buttons have a disabled state as well, which the three-state list above lacks.
    const std::pair<const char*, ButtonState> fourStates[] = {{"normal", ButtonState::Normal},
        {"over", ButtonState::Over}, {"press", ButtonState::Press}, {"disable", ButtonState::Disable}};
    for (const auto& state : fourStates) {
        add(QString("btn_language_%1.png").arg(state.first), plainButton(77, 26, 12.5, quietLook(state.second)));
        add(QString("btn_language_popup_small_%1.png").arg(state.first), plainButton(92, 26, 4, quietLook(state.second)));
        add(QString("btn_language_popup_close_%1.png").arg(state.first), plainButton(156, 42, 8, secondaryLook(state.second)));
        add(QString("btn_language_popup_save_%1.png").arg(state.first), plainButton(156, 42, 8, primaryLook(state.second)));
    }
    add("ic_language_edit.png", editIcon());
    add("ic_language_popup_search.png", searchIcon());
    add("btn_language_popup_edit_delete.png", clearIcon());
    return all;
}

// ---- contact sheet --------------------------------------------------------

bool wantsDarkTile(const QString& name)
{
    // These images are light or translucent and made for the dark side bar, so they would hardly
    // show on a pale tile. The underscore after "btn_step" matters: it keeps
    // "btn_step2_switch_on.png" out of the match.
    return name.startsWith("btn_step_") || name.startsWith("Ic_side") || name.startsWith("bg_side");
}

QImage contactSheet(const std::vector<Image>& images)
{
    const int width = 1500;
    const int gap = 14;
    // Result of the layout pass. The pointer refers to an element of the images argument, which is
    // not changed while the sheet is made.
    struct Placed {
        QRect tile;
        const Image* image;
        int zoom;
    };
    std::vector<Placed> placed;
    int x = gap, y = gap, rowHeight = 0;
    for (const Image& image : images) {
        const QSize natural = image.image.size();
        // Small images are shown three times as large so that their details can be judged. Both
        // limits must hold: an 80 x 26 button is enlarged, a 118-wide one is not.
        const int zoom = natural.width() <= 80 && natural.height() <= 60 ? 3 : 1;
        QSize size = natural * zoom;
        if (image.name.startsWith("bg_side"))
            size = QSize(118, 300);
        // Leaves 8 pixels on each side and 34 rows for the top margin and the caption; 130 is the
        // least width, so that short captions fit. An 80 x 26 button becomes 240 x 78 at zoom 3
        // and its tile 256 x 112.
        const QSize tile(qMax(size.width() + 16, 130), size.height() + 34);
        // Tiles fill a row from the left, and one that would cross the right margin opens a new
        // row below the tallest tile of the current one.
        if (x + tile.width() > width - gap) {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        placed.push_back({QRect(QPoint(x, y), tile), &image, zoom});
        x += tile.width() + gap;
        rowHeight = qMax(rowHeight, tile.height());
    }
    // The height is known only after the layout, which is why placing and painting are separate
    // passes. The row still open at the end has to be added here.
    QImage sheet(width, y + rowHeight + gap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xe9, 0xec, 0xef));
    QPainter p(&sheet);
    p.setFont(sans(10));
    for (const Placed& item : placed) {
        p.fillRect(item.tile, wantsDarkTile(item.image->name) ? QColor(0x1c, 0x37, 0x50) : QColor(0xf7, 0xf7, 0xf7));
        const QImage& source = item.image->image;
        // The side bar is cropped to its top 300 rows, the size its tile was given. The others are
        // enlarged without smoothing, the default of scaled, so single pixels stay visible as
        // blocks.
        const QImage shown = item.image->name.startsWith("bg_side") ? source.copy(0, 0, 118, 300)
                                                                    : source.scaled(source.size() * item.zoom);
        p.drawImage(item.tile.left() + (item.tile.width() - shown.width()) / 2, item.tile.top() + 8, shown);
        p.setPen(QColor(0x55, 0x55, 0x55));
        // The caption gives the real size of the image, not the enlarged one.
        p.drawText(QRect(item.tile.left(), item.tile.bottom() - 22, item.tile.width(), 20), Qt::AlignCenter,
            QString("%1  %2x%3").arg(item.image->name).arg(source.width()).arg(source.height()));
    }
    return sheet;
}

} // namespace

int main(int argc, char* argv[])
{
    // Must happen before the application object is created, as that is when Qt loads its platform
    // plugin. The offscreen one needs no display, so the tool can run in a build; a value set by
    // the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: imagegen OUTPUT_DIR [--sheet FILE]\n");
        return 2;
    }
    QDir dir(args.at(1));
    // Creates missing parent folders too, and succeeds when the folder already exists.
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const std::vector<Image> images = catalogue();
    for (const Image& image : images) {
        // The first failure ends the run with code 1. Files written before it stay in the folder.
        if (!image.image.save(dir.filePath(image.name), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(image.name));
            return 1;
        }
    }

    std::vector<QImage> iconSizes;
    // The largest size has to stay last, because the contact sheet takes it with back.
    for (int size : {16, 24, 32, 48, 64, 256})
        iconSizes.push_back(appIcon(size));
    QFile icon(dir.filePath("launcher_ic.ico"));
    if (!icon.open(QIODevice::WriteOnly) || icon.write(icoFile(iconSizes)) < 0) {
        std::fprintf(stderr, "cannot write launcher_ic.ico\n");
        return 1;
    }
    // Closing writes out what is still buffered; the reader below opens the file anew by its name.
    icon.close();
    QImageReader check(icon.fileName());
    // Reads the icon back through Qt: the number of images has to match, and the first one has to
    // decode. This catches a wrong offset or count, and it needs Qt's ICO plugin to be present.
    if (check.imageCount() != int(iconSizes.size()) || check.read().isNull()) {
        std::fprintf(stderr, "launcher_ic.ico does not read back\n");
        return 1;
    }

    const int sheetAt = args.indexOf("--sheet");
    // A missing flag gives -1. The flag also has to be followed by a file name: for "imagegen out
    // --sheet s.png" it is at 2, and 3 is less than 4. As the last argument it is ignored, and no
    // sheet is written.
    if (sheetAt > 0 && sheetAt + 1 < args.size()) {
        std::vector<Image> shown = images;
        shown.push_back({"launcher_ic.ico (256)", iconSizes.back()});
        // Stops one short of the end, since the 256 version was added just before.
        for (size_t i = 0; i + 1 < iconSizes.size(); ++i)
            shown.push_back({QString("launcher_ic.ico (%1)").arg(iconSizes[i].width()), iconSizes[i]});
        contactSheet(shown).save(args.at(sheetAt + 1), "PNG");
    }
    // The count leaves out the icon, which is named separately.
    std::printf("wrote %d images and launcher_ic.ico to %s\n", int(images.size()), qPrintable(dir.absolutePath()));
    return 0;
}
