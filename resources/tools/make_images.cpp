// Draws the program's pictures from the lists in resources/images/lists.
// Run through scripts/make-images; the drawn files are committed.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QRadialGradient>
#include <QSet>
#include <QTextStream>
#include <QtMath>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// One line of a list, filled by parseLine. The name is the picture's path under the images folder,
// the style picks the branch that draws it, and the words of the label steer symbol, colours and
// options. Width and height are pixels, 1 to 4000 once parseLine has accepted the line.
struct Entry {
    QString name;
    int width = 0;
    int height = 0;
    QString style;
    QString label;
    // List file and line number, as in "a.txt:12", put at the front of error messages.
    QString origin;
};

// ---------------------------------------------------------------- palette

const QColor kAccent(7, 124, 238);
// Ground of a button whose label names no colour.
const QColor kFace(96, 102, 120);
// Serves the colour word "dark" and the "!" on the warning triangle.
const QColor kDark(50, 50, 58);
const QColor kText(235, 236, 240);

// Tries the colour words in the order of the table, not of the label, so "white blue" gives blue.
// A word counts only when it stands alone between spaces, in upper or lower case; without one the
// fallback is returned.
QColor colourWord(const QString &label, const QColor &fallback)
{
    static const std::vector<std::pair<QString, QColor>> words = {
        {"blue", kAccent},           {"grey", QColor(112, 114, 128)},
        {"gray", QColor(112, 114, 128)}, {"dark", kDark},
        {"red", QColor(220, 60, 50)}, {"green", QColor(60, 178, 90)},
        {"orange", QColor(255, 104, 33)}, {"yellow", QColor(254, 242, 0)},
        {"white", QColor(255, 255, 255)}, {"black", QColor(20, 20, 24)},
        {"slate", QColor(60, 64, 78)},
    };
    const QStringList parts = label.toLower().split(' ', Qt::SkipEmptyParts);
    for (const auto &w : words)
        if (parts.contains(w.first))
            return w.second;
    return fallback;
}

// Splits the label at everything but the letters a to z and compares the parts with each word.
// Words of four letters or more also match as a prefix, so "file" finds "files"; shorter ones must
// match whole, so "bin" does not find "binary" and "log" does not find "login".
bool hasWord(const QString &label, std::initializer_list<const char *> words)
{
    const QStringList parts = label.toLower().split(QRegularExpression("[^a-z]+"), Qt::SkipEmptyParts);
    for (const char *w : words)
        for (const QString &p : parts)
            if (p == QLatin1String(w) || (p.startsWith(QLatin1String(w)) && strlen(w) >= 4))
                return true;
    return false;
}

// ----------------------------------------------------------------- glyphs

QPen glyphPen(const QRectF &r, const QColor &c, qreal scale = 1.0)
{
    // A tenth of the shorter side times the scale, but at least one pixel: a 24 by 24 area with
    // scale 1.6 gives 3.84, an 8 by 8 area with scale 0.8 gives 1.
    QPen pen(c, qMax<qreal>(1.0, qMin(r.width(), r.height()) / 10.0 * scale));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A square of the given share of the shorter side, centred in r.
QRectF centredSquare(const QRectF &r, qreal share)
{
    const qreal s = qMin(r.width(), r.height()) * share;
    return QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
}

// A ring outline in the centre of r, drawn with the glyph pen.
QRectF drawRing(QPainter &p, const QRectF &r, const QColor &c, qreal share, qreal weight)
{
    // The ring's square goes back to the caller for placing what lies inside. The pen and the
    // empty brush stay set on the painter, and drawGlobe and drawClock draw their further strokes
    // with them.
    const QRectF g = centredSquare(r, share);
    p.setPen(glyphPen(r, c, weight));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(g);
    return g;
}

void drawArrow(QPainter &p, const QRectF &r, const QColor &c, int dir)
{
    // dir: 0 up, 1 right, 2 down, 3 left; a filled triangle
    const QPointF ctr = r.center();
    // Distance from the centre to the tip. The triangle is laid out around the origin pointing up,
    // because y grows downwards and the tip has y = -s.
    const qreal s = qMin(r.width(), r.height()) * 0.45;
    QPolygonF tri;
    tri << QPointF(0, -s) << QPointF(s, s * 0.6) << QPointF(-s, s * 0.6);
    QTransform t;
    t.translate(ctr.x(), ctr.y());
    // The transform turns the points first and moves them second, though the calls stand the other
    // way round. With dir 1 the tip (0, -s) turns to (s, 0) and so points right.
    t.rotate(90 * dir);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(t.map(tri));
}

void drawChevron(QPainter &p, const QRectF &r, const QColor &c, bool left)
{
    const QPointF ctr = r.center();
    const qreal s = qMin(r.width(), r.height()) * 0.3;
    p.setPen(glyphPen(r, c, 1.6));
    p.setBrush(Qt::NoBrush);
    // The sign mirrors the shape: with d = 1 the ends lie right of the centre and the tip left of
    // it, which gives the left chevron.
    const qreal d = left ? 1 : -1;
    QPolygonF l;
    l << QPointF(ctr.x() + d * s * 0.5, ctr.y() - s) << QPointF(ctr.x() - d * s * 0.5, ctr.y())
      << QPointF(ctr.x() + d * s * 0.5, ctr.y() + s);
    p.drawPolyline(l);
}

void drawPage(QPainter &p, const QRectF &r, const QColor &c, bool lines)
{
    const qreal w = r.width() * 0.55, h = r.height() * 0.7;
    QRectF page(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
    // The top right corner is cut off by this much on both sides, so the outline has five corners.
    const qreal fold = w * 0.3;
    QPainterPath path;
    path.moveTo(page.topLeft());
    path.lineTo(page.right() - fold, page.top());
    path.lineTo(page.right(), page.top() + fold);
    path.lineTo(page.bottomRight());
    path.lineTo(page.bottomLeft());
    path.closeSubpath();
    p.setPen(glyphPen(r, c, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    if (lines)
        for (int i = 1; i <= 3; ++i) {
            // The three lines fall at 43, 61 and 79 percent of the page height, below the cut
            // corner on a page of usual proportions.
            const qreal y = page.top() + h * (0.25 + 0.18 * i);
            p.drawLine(QPointF(page.left() + w * 0.2, y), QPointF(page.right() - w * 0.2, y));
        }
}

void drawGear(QPainter &p, const QRectF &r, const QColor &c)
{
    const QPointF ctr = r.center();
    const qreal ro = qMin(r.width(), r.height()) * 0.42, ri = ro * 0.72;
    QPainterPath gear;
    const int teeth = 8;
    // Walks once round the circle in 32 steps of 11.25 degrees. In each group of four points the
    // first two lie on the outer radius and the last two on the inner one, which makes eight teeth
    // with slanted flanks.
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal a = (i / (teeth * 4.0)) * 2 * M_PI;
        const qreal rad = (i % 4 < 2) ? ro : ri;
        QPointF pt(ctr.x() + rad * qCos(a), ctr.y() + rad * qSin(a));
        if (i == 0)
            gear.moveTo(pt);
        else
            gear.lineTo(pt);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(ctr, ri * 0.45, ri * 0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The hole is taken out of the shape rather than painted over, so the ground shows through it,
    // whatever its colour, and stays transparent in an icon.
    p.drawPath(gear.subtracted(hole));
}

void drawTrash(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal w = r.width() * 0.5, h = r.height() * 0.55;
    // Shifted down by 8 percent of the height to leave room for the lid and its handle above.
    QRectF can(r.center().x() - w / 2, r.center().y() - h / 2 + r.height() * 0.08, w, h);
    p.setPen(glyphPen(r, c, 0.9));
    p.setBrush(Qt::NoBrush);
    QPolygonF body;
    // The bottom corners move inwards by a tenth of the width, so the can narrows downwards.
    body << can.topLeft() << can.topRight() << QPointF(can.right() - w * 0.1, can.bottom())
         << QPointF(can.left() + w * 0.1, can.bottom());
    p.drawPolygon(body);
    const qreal lidY = can.top() - r.height() * 0.06;
    p.drawLine(QPointF(can.left() - w * 0.12, lidY), QPointF(can.right() + w * 0.12, lidY));
    p.drawLine(QPointF(r.center().x() - w * 0.15, lidY - r.height() * 0.05),
               QPointF(r.center().x() + w * 0.15, lidY - r.height() * 0.05));
    for (int i = 1; i <= 2; ++i) {
        // Two ribs, at one and two thirds of the can's width.
        const qreal x = can.left() + w * i / 3.0;
        p.drawLine(QPointF(x, can.top() + h * 0.2), QPointF(x, can.bottom() - h * 0.2));
    }
}

void drawDisk(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal w = r.width() * 0.7, h = r.height() * 0.5;
    QRectF box(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
    const QPen pen = glyphPen(r, c, 0.8);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, h * 0.15, h * 0.15);
    p.drawLine(QPointF(box.left(), box.top() + h * 0.62), QPointF(box.right(), box.top() + h * 0.62));
    // The LED sits inside the lower slot, clear of the strokes around it, and
    // is filled without an outline so it cannot grow into them.
    const qreal slotTop = box.top() + h * 0.62 + pen.widthF() / 2, slotBottom = box.bottom() - pen.widthF() / 2;
    const qreal slot = slotBottom - slotTop;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // With the radius at 0.22 of the slot height and the centre 0.6 of it from the right stroke,
    // 0.38 of the slot height stays free to the right and 0.28 above and below.
    p.drawEllipse(QPointF(box.right() - pen.widthF() / 2 - slot * 0.6, (slotTop + slotBottom) / 2), slot * 0.22,
                  slot * 0.22);
}

void drawBroom(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal s = qMin(r.width(), r.height());
    // Both ends of the handle are offset from the centre in shares of the shorter side, and the
    // head is laid out from the lower end, so moving neck moves the whole head along.
    const QPointF top(r.center().x() + s * 0.3, r.center().y() - s * 0.38);
    const QPointF neck(r.center().x() - s * 0.05, r.center().y() + s * 0.08);
    p.setPen(glyphPen(r, c, 1.0));
    p.drawLine(top, neck);
    QPolygonF head;
    head << QPointF(neck.x() + s * 0.08, neck.y() - s * 0.06) << QPointF(neck.x() - s * 0.12, neck.y() + s * 0.1)
         << QPointF(neck.x() - s * 0.3, neck.y() + s * 0.36) << QPointF(neck.x() + s * 0.04, neck.y() + s * 0.34)
         << QPointF(neck.x() + s * 0.14, neck.y() + s * 0.06);
    p.setBrush(c);
    p.drawPolygon(head);
}

void drawText(QPainter &p, const QRectF &r, const QColor &c, const QString &text, qreal fraction = 0.7,
              bool bold = true)
{
    QFont f("DejaVu Sans");
    f.setBold(bold);
    // The size starts as a share of the height of r, at least 4 pixels, and is then reduced until
    // the text fits the width.
    f.setPixelSize(qMax(4, int(r.height() * fraction)));
    QFontMetricsF fm(f);
    // Steps down a pixel at a time until the text takes at most 92 percent of the width. It stops
    // at 5 pixels, so a long text in a narrow area can still be wider than that.
    while (fm.horizontalAdvance(text) > r.width() * 0.92 && f.pixelSize() > 5) {
        f.setPixelSize(f.pixelSize() - 1);
        // The metrics belong to the font they were made from, so they have to be made anew after
        // each change of size.
        fm = QFontMetricsF(f);
    }
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

void drawRingSymbol(QPainter &p, const QRectF &r, const QColor &c, const QString &sym)
{
    // The ring is drawn first and its square becomes the text area, so the symbol scales with the
    // ring and not with r.
    drawText(p, drawRing(p, r, c, 0.84, 0.8), c, sym, 0.62);
}

void drawMark(QPainter &p, const QRectF &mark)
{
    // Every measure but the ground itself comes from the width, so callers pass a square.
    const qreal s = mark.width();
    QLinearGradient g(mark.topLeft(), mark.bottomRight());
    g.setColorAt(0, kAccent.lighter(130));
    g.setColorAt(1, kAccent.darker(150));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(mark, s * 0.22, s * 0.22);
    QPolygonF v;
    // Three points, upper left, bottom middle and upper right, joined by an open line with round
    // ends.
    v << QPointF(mark.left() + s * 0.22, mark.top() + s * 0.24) << QPointF(mark.center().x(), mark.bottom() - s * 0.2)
      << QPointF(mark.right() - s * 0.22, mark.top() + s * 0.24);
    p.setPen(QPen(Qt::white, qMax<qreal>(1.2, s * 0.12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(v);
}

void drawCheck(QPainter &p, const QRectF &r, const QColor &c)
{
    // The pen width follows r while the points are shares of its width and height, so the tick
    // fits both a whole icon and the small boxes of drawSelectBoxes.
    p.setPen(glyphPen(r, c, 1.6));
    p.setBrush(Qt::NoBrush);
    QPolygonF l;
    l << QPointF(r.left() + r.width() * 0.22, r.top() + r.height() * 0.52)
      << QPointF(r.left() + r.width() * 0.42, r.top() + r.height() * 0.72)
      << QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.3);
    p.drawPolyline(l);
}

void drawCross(QPainter &p, const QRectF &r, const QColor &c)
{
    p.setPen(glyphPen(r, c, 1.4));
    // Share of the width and height left free on each side of the cross.
    const qreal m = 0.28;
    p.drawLine(QPointF(r.left() + r.width() * m, r.top() + r.height() * m),
               QPointF(r.right() - r.width() * m, r.bottom() - r.height() * m));
    p.drawLine(QPointF(r.right() - r.width() * m, r.top() + r.height() * m),
               QPointF(r.left() + r.width() * m, r.bottom() - r.height() * m));
}

void drawGauge(QPainter &p, const QRectF &r, const QColor &c, const QColor &pointer)
{
    // The height counts 1.6 times because only the upper half of the circle is drawn, so a flat
    // area can hold a wider dial than its height alone would allow.
    const qreal s = qMin(r.width(), r.height() * 1.6) * 0.8;
    QRectF arc(r.center().x() - s / 2, r.center().y() - s * 0.3, s, s);
    p.setPen(glyphPen(r, c, 1.0));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, from three o'clock and counter-clockwise, so 0 to
    // 180 * 16 is the upper half.
    p.drawArc(arc, 0, 180 * 16);
    p.drawLine(QPointF(arc.left(), arc.center().y()), QPointF(arc.right(), arc.center().y()));
    p.setPen(glyphPen(r, pointer, 1.2));
    // Points up and to the right at 45 degrees; its length of about 0.42 s stays inside the radius
    // of 0.5 s.
    p.drawLine(arc.center(), QPointF(arc.center().x() + s * 0.3, arc.center().y() - s * 0.3));
}

void drawGlobe(QPainter &p, const QRectF &r, const QColor &c)
{
    const QRectF g = drawRing(p, r, c, 0.8, 0.7);
    const qreal s = g.width();
    // The meridian: an ellipse as high as the ring and 0.44 of its width, outlined with the pen
    // drawRing left behind.
    p.drawEllipse(g.adjusted(s * 0.28, 0, -s * 0.28, 0));
    p.drawLine(QPointF(g.left(), g.center().y()), QPointF(g.right(), g.center().y()));
}

void drawClock(QPainter &p, const QRectF &r, const QColor &c)
{
    const QRectF g = drawRing(p, r, c, 0.8, 0.9);
    const qreal s = g.width();
    // The hands stand at three o'clock, the upright one 0.3 of the ring's width long and the other
    // 0.22.
    p.drawLine(g.center(), QPointF(g.center().x(), g.top() + s * 0.2));
    p.drawLine(g.center(), QPointF(g.center().x() + s * 0.22, g.center().y()));
}

void drawPadlock(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal s = qMin(r.width(), r.height());
    QRectF body(r.center().x() - s * 0.24, r.center().y() - s * 0.02, s * 0.48, s * 0.34);
    p.setPen(glyphPen(r, c, 0.9));
    p.setBrush(Qt::NoBrush);
    // The centre of this ellipse lies 0.01 s above the body's top edge, so the half arc ends right
    // where the body begins. The arc needs only the pen; the brush is set afterwards for the body.
    p.drawArc(QRectF(body.left() + s * 0.06, body.top() - s * 0.24, s * 0.36, s * 0.46), 0, 180 * 16);
    p.setBrush(c);
    p.drawRoundedRect(body, s * 0.04, s * 0.04);
}

void drawEye(QPainter &p, const QRectF &r, const QColor &c, bool crossed)
{
    const qreal s = qMin(r.width(), r.height());
    QPainterPath eye;
    const QPointF l(r.center().x() - s * 0.42, r.center().y()), rt(r.center().x() + s * 0.42, r.center().y());
    eye.moveTo(l);
    // A quadratic curve rises only half as far as its control point, so 0.45 s here makes the eye
    // reach 0.225 s above and, with the next curve, below the middle.
    eye.quadTo(QPointF(r.center().x(), r.center().y() - s * 0.45), rt);
    eye.quadTo(QPointF(r.center().x(), r.center().y() + s * 0.45), l);
    p.setPen(glyphPen(r, c, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(eye);
    // The filled brush is set only after the outline, which would otherwise be filled too and hide
    // the pupil.
    p.setBrush(c);
    p.drawEllipse(r.center(), s * 0.1, s * 0.1);
    if (crossed)
        p.drawLine(QPointF(r.center().x() - s * 0.35, r.center().y() + s * 0.35),
                   QPointF(r.center().x() + s * 0.35, r.center().y() - s * 0.35));
}

void drawChip(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal s = qMin(r.width(), r.height());
    QRectF body(r.center().x() - s * 0.26, r.center().y() - s * 0.26, s * 0.52, s * 0.52);
    p.setPen(glyphPen(r, c, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawRect(body);
    for (int i = 0; i < 3; ++i) {
        // Each pass draws one pin on all four sides, at 25, 50 and 75 percent of the body's side;
        // o runs across and v runs down.
        const qreal o = body.left() + body.width() * (0.25 + 0.25 * i);
        p.drawLine(QPointF(o, body.top()), QPointF(o, body.top() - s * 0.1));
        p.drawLine(QPointF(o, body.bottom()), QPointF(o, body.bottom() + s * 0.1));
        const qreal v = body.top() + body.height() * (0.25 + 0.25 * i);
        p.drawLine(QPointF(body.left(), v), QPointF(body.left() - s * 0.1, v));
        p.drawLine(QPointF(body.right(), v), QPointF(body.right() + s * 0.1, v));
    }
}

void drawFolder(QPainter &p, const QRectF &r, const QColor &c, bool search)
{
    const qreal w = r.width() * 0.7, h = r.height() * 0.5;
    QRectF f(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
    QPainterPath path;
    path.moveTo(f.bottomLeft());
    // The tab rises 12 percent of the height above the folder on its left side and slopes back to
    // the top edge between 35 and 42 percent of the width.
    path.lineTo(f.left(), f.top() - h * 0.12);
    path.lineTo(f.left() + w * 0.35, f.top() - h * 0.12);
    path.lineTo(f.left() + w * 0.42, f.top());
    path.lineTo(f.topRight());
    path.lineTo(f.bottomRight());
    path.closeSubpath();
    p.setPen(glyphPen(r, c, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    if (search) {
        // The lens and its handle are sized from half the folder's height and lie a little below
        // the middle, all drawn with the outline's pen.
        const qreal s = h * 0.5;
        p.drawEllipse(QPointF(f.center().x(), f.center().y() + h * 0.05), s * 0.45, s * 0.45);
        p.drawLine(QPointF(f.center().x() + s * 0.32, f.center().y() + s * 0.4),
                   QPointF(f.center().x() + s * 0.7, f.center().y() + s * 0.8));
    }
}

void drawPerson(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal s = qMin(r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(r.center().x(), r.center().y() - s * 0.15), s * 0.14, s * 0.14);
    QRectF torso(r.center().x() - s * 0.28, r.center().y() + s * 0.05, s * 0.56, s * 0.5);
    // The chord closes the upper half of the ellipse with a straight line, so the filled shape has
    // round shoulders and a flat base.
    p.drawChord(torso, 0, 180 * 16);
}

void drawWidgets(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal s = qMin(r.width(), r.height()) * 0.3;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int i = 0; i < 4; ++i) {
        // The remainder of i picks the column and the quotient the row. Tiles run from -1.1 s to
        // -0.1 s and from 0.1 s to 1.1 s, which leaves a gap of 0.2 s around the centre.
        const qreal x = r.center().x() + (i % 2 ? s * 0.1 : -s * 1.1);
        const qreal y = r.center().y() + (i / 2 ? s * 0.1 : -s * 1.1);
        p.drawRoundedRect(QRectF(x, y, s, s), s * 0.2, s * 0.2);
    }
}

void drawPuzzle(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal s = qMin(r.width(), r.height()) * 0.5;
    QPainterPath square;
    square.addRect(QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s));
    QPainterPath knob;
    knob.addEllipse(QPointF(r.center().x(), r.center().y() - s / 2), s * 0.18, s * 0.18);
    knob.addEllipse(QPointF(r.center().x() + s / 2, r.center().y()), s * 0.18, s * 0.18);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The knobs are merged into the square's outline. If all three were just added to one path,
    // the default odd-even fill would leave the overlaps empty.
    p.drawPath(square.united(knob));
}

void drawRefresh(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal s = qMin(r.width(), r.height()) * 0.6;
    QRectF g(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    p.setPen(glyphPen(r, c, 0.9));
    p.setBrush(Qt::NoBrush);
    // Runs from 40 degrees counter-clockwise over 280 degrees to 320, which leaves a gap of 80
    // degrees on the right.
    p.drawArc(g, 40 * 16, 280 * 16);
    // The head sits at the arc's upper end. It comes last because drawArrow replaces the pen and
    // the brush.
    drawArrow(p, QRectF(g.right() - s * 0.3, g.top() - s * 0.05, s * 0.35, s * 0.35), c, 1);
}

void drawDatabase(QPainter &p, const QRectF &r, const QColor &c)
{
    const qreal w = r.width() * 0.5, h = r.height() * 0.14;
    p.setPen(glyphPen(r, c, 0.7));
    p.setBrush(Qt::NoBrush);
    // The three ellipses start 1.4 h apart and are h high, so a gap of 0.4 h remains between them.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QRectF(r.center().x() - w / 2, r.center().y() - h * 2 + h * 1.4 * i, w, h));
}

void drawSelectBoxes(QPainter &p, const QRectF &r, const QColor &c, bool ticked)
{
    const qreal s = qMin(r.width(), r.height());
    p.setPen(glyphPen(r, c, 0.6));
    for (int i = 0; i < 2; ++i) {
        // The rows begin at 18 and 54 percent of the shorter side below the top of r, each with a
        // box of 26 percent.
        QRectF box(r.center().x() - s * 0.34, r.top() + s * (0.18 + 0.36 * i), s * 0.26, s * 0.26);
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
        if (ticked)
            drawCheck(p, box, c);
        p.drawLine(QPointF(box.right() + s * 0.1, box.center().y()), QPointF(r.center().x() + s * 0.38, box.center().y()));
    }
}

QString withoutStyleWords(const QString &label);

// Picks a symbol from the words of the label; the first letter when none fits.
void drawGlyph(QPainter &p, const QRectF &r, const QString &label, const QColor &c)
{
    // The drawing helpers change pen and brush freely; saving here and restoring at the end keeps
    // that from the caller. The branches below must therefore not return early.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QString l = label.toLower();
    // The first branch that matches wins, so the order matters: "leftover" has to meet the trash
    // branch before the "left" arrow, which would match it as a prefix. Before adding a word,
    // check which earlier branches already catch it.
    if (hasWord(l, {"gear", "setting", "settings", "preferences"}))
        drawGear(p, r, c);
    else if (hasWord(l, {"trash", "bin", "leftover"}))
        drawTrash(p, r, c);
    else if (hasWord(l, {"broom", "junk", "clean", "cleaner"}))
        drawBroom(p, r, c);
    else if (hasWord(l, {"disk", "volume", "drive", "removable"}))
        drawDisk(p, r, c);
    else if (hasWord(l, {"question", "help"}))
        drawRingSymbol(p, r, c, "?");
    else if (hasWord(l, {"info"}))
        drawRingSymbol(p, r, c, "i");
    else if (hasWord(l, {"warning"})) {
        const qreal s = qMin(r.width(), r.height()) * 0.9;
        QPolygonF tri;
        tri << QPointF(r.center().x(), r.center().y() - s * 0.45) << QPointF(r.center().x() + s * 0.5, r.center().y() + s * 0.42)
            << QPointF(r.center().x() - s * 0.5, r.center().y() + s * 0.42);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(tri);
        // The sign gets its own area, from 0.2 s above the centre to 0.4 s below it, as the
        // triangle is widest there.
        drawText(p, QRectF(r.center().x() - s / 2, r.center().y() - s * 0.2, s, s * 0.6), kDark, "!", 0.9);
    } else if (hasWord(l, {"check", "ok", "complete", "done", "tick"}))
        drawCheck(p, r, c);
    else if (hasWord(l, {"close", "cross"}))
        drawCross(p, r, c);
    else if (hasWord(l, {"minimize", "minus", "dash"})) {
        p.setPen(glyphPen(r, c, 1.4));
        p.drawLine(QPointF(r.left() + r.width() * 0.28, r.center().y()), QPointF(r.right() - r.width() * 0.28, r.center().y()));
    } else if (hasWord(l, {"maximize", "plus"})) {
        p.setPen(glyphPen(r, c, 1.4));
        p.drawLine(QPointF(r.left() + r.width() * 0.28, r.center().y()), QPointF(r.right() - r.width() * 0.28, r.center().y()));
        p.drawLine(QPointF(r.center().x(), r.top() + r.height() * 0.28), QPointF(r.center().x(), r.bottom() - r.height() * 0.28));
    } else if (hasWord(l, {"up"}))
        drawArrow(p, r, c, 0);
    else if (hasWord(l, {"right"}))
        drawArrow(p, r, c, 1);
    else if (hasWord(l, {"down"}))
        drawArrow(p, r, c, 2);
    else if (hasWord(l, {"left"}))
        drawArrow(p, r, c, 3);
    else if (hasWord(l, {"back"}))
        drawChevron(p, r, c, true);
    else if (hasWord(l, {"next"}))
        drawChevron(p, r, c, false);
    else if (hasWord(l, {"hide", "hidden"}))
        drawEye(p, r, c, true);
    else if (hasWord(l, {"eye", "show", "preview"}))
        drawEye(p, r, c, false);
    else if (hasWord(l, {"lock", "padlock", "password"}))
        drawPadlock(p, r, c);
    else if (hasWord(l, {"duplicate", "copy"})) {
        // The same page twice, shifted 8 percent up and left and then as much down and right.
        // Neither is filled, so the outlines show through each other.
        drawPage(p, r.translated(-r.width() * 0.08, -r.height() * 0.08), c, false);
        drawPage(p, r.translated(r.width() * 0.08, r.height() * 0.08), c, true);
    } else if (hasWord(l, {"folder"}))
        drawFolder(p, r, c, hasWord(l, {"search"}));
    else if (hasWord(l, {"file", "document", "log", "large"}))
        drawPage(p, r, c, true);
    else if (hasWord(l, {"gauge", "meter"}))
        drawGauge(p, r, c, colourWord(l.section("pointer", 1), c));
    else if (hasWord(l, {"memory", "ram", "chip"}))
        drawChip(p, r, c);
    else if (hasWord(l, {"globe", "language", "languages"}))
        drawGlobe(p, r, c);
    else if (hasWord(l, {"clock", "scheduler", "time"}))
        drawClock(p, r, c);
    else if (hasWord(l, {"person", "login", "user"}))
        drawPerson(p, r, c);
    else if (hasWord(l, {"widget", "widgets"}))
        drawWidgets(p, r, c);
    else if (hasWord(l, {"puzzle", "plugin", "plugins", "extension"}))
        drawPuzzle(p, r, c);
    else if (hasWord(l, {"update", "refresh", "reset"}))
        drawRefresh(p, r, c);
    else if (hasWord(l, {"cache", "database"}))
        drawDatabase(p, r, c);
    else if (hasWord(l, {"selectall"}))
        drawSelectBoxes(p, r, c, true);
    else if (hasWord(l, {"unselectall"}))
        drawSelectBoxes(p, r, c, false);
    else if (hasWord(l, {"stop"})) {
        const qreal s = qMin(r.width(), r.height()) * 0.4;
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s), s * 0.15, s * 0.15);
    } else if (hasWord(l, {"app", "application", "apps", "universal", "binary"})) {
        const qreal s = qMin(r.width(), r.height()) * 0.7;
        QRectF sq(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
        p.setPen(glyphPen(r, c, 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(sq, s * 0.22, s * 0.22);
        // The outer test has already matched; this one only picks the text inside the frame.
        drawText(p, sq, c, hasWord(l, {"universal", "binary"}) ? "01" : "A", 0.55);
    } else if (hasWord(l, {"dot"})) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // The two radii follow width and height separately, so a long area gives an oval. The
        // lower bound of half a pixel keeps a tiny dot from vanishing.
        p.drawEllipse(r.center(), qMax<qreal>(0.5, r.width() * 0.3), qMax<qreal>(0.5, r.height() * 0.3));
    } else if (!label.trimmed().isEmpty())
        drawText(p, r, c, withoutStyleWords(label).left(1).toUpper(), 0.7);
    p.restore();
}

// ------------------------------------------------------------ face styles

void roundedFace(QPainter &p, const QRectF &r, const QColor &base, int variant, bool round)
{
    // variant: 0 normal, 1 hover (lighter), 2 pressed (darker), 3 released
    QColor top = base.lighter(variant == 1 ? 135 : variant == 2 ? 95 : 118);
    QColor bottom = base.darker(variant == 1 ? 100 : variant == 2 ? 135 : 115);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setRenderHint(QPainter::Antialiasing);
    // Moved in by half a pixel so that the outline, one pixel wide, covers whole pixels and is not
    // cut off at the edge.
    const QRectF face = r.adjusted(0.5, 0.5, -0.5, -0.5);
    // Released shares both gradient colours with normal and differs only in this darker outline.
    p.setPen(QPen(base.darker(variant == 3 ? 160 : 140), 1));
    p.setBrush(g);
    if (round)
        p.drawEllipse(face);
    else {
        // At most 6, and never more than half the shorter side of the inset face: a button 10
        // pixels high has a face of 9 and a radius of 4.5.
        const qreal rad = qMin<qreal>(qMin(r.height(), r.width()) / 2.0 - 0.5, 6.0);
        p.drawRoundedRect(face, rad, rad);
    }
}

// Removes the words that steer colour and shape, so that what is left names the symbol or is the
// text to show. Words are compared whole and without regard to case. A new option word in
// drawStill belongs in this list too, or its first letter may be drawn as a symbol.
QString withoutStyleWords(const QString &label)
{
    static const QStringList skip = {"blue", "grey", "gray", "dark", "red", "green", "orange", "yellow",
                                     "white", "black", "slate", "round", "gradient", "radio", "partial", "caption",
                                     "leading", "faint"};
    QStringList out;
    for (const QString &w : label.split(' ', Qt::SkipEmptyParts))
        if (!skip.contains(w.toLower()))
            out << w;
    return out.join(' ');
}

QImage newImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and several styles leave part of the picture unpainted.
    img.fill(Qt::transparent);
    return img;
}

// Draws one unmoving picture at the size given by the entry. The style picks the branch, and the
// branch reads its colours and options from the label.
QImage drawStill(const Entry &e)
{
    QImage img = newImage(e.width, e.height);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(0, 0, e.width, e.height);
    // Used only to learn whether the button has anything to show; drawGlyph gets the full label
    // and strips it itself.
    const QString glyphText = withoutStyleWords(e.label);
    const bool round = hasWord(e.label, {"round"});

    if (e.style == "strip") {
        const QColor base = colourWord(e.label, QColor(62, 62, 72));
        // The gradient runs along the length: left to right when the strip is more than three
        // times as wide as high, top to bottom otherwise.
        QLinearGradient g(0, 0, e.width > e.height * 3 ? e.width : 0, e.width > e.height * 3 ? 0 : e.height);
        g.setColorAt(0, base.lighter(125));
        g.setColorAt(1, base.darker(140));
        p.fillRect(r, g);
    } else if (e.style.startsWith("button")) {
        // A disabled button: the released face, its symbol faint, so it reads
        // as one that does nothing now.
        const bool disabled = e.style == "button-disabled";
        // An ending that is not listed here, or none at all, gives the normal face.
        const int variant = e.style == "button-hover" ? 1 : e.style == "button-pressed" ? 2
                          : e.style == "button-released" || disabled ? 3 : 0;
        const QColor base = colourWord(e.label, kFace);
        roundedFace(p, r, base, variant, round);
        const QColor text = disabled ? QColor(kText.red(), kText.green(), kText.blue(), 70) : kText;
        if (hasWord(e.label, {"leading"})) { // a side-bar button: the symbol before its caption
            const qreal s = e.height * 0.58;
            // In a button 40 pixels high the symbol is 23.2 pixels wide and starts at x = 12.8.
            // The caption is not drawn here; the room to the right stays free for it.
            drawGlyph(p, QRectF(e.height * 0.32, (e.height - s) / 2, s, s), e.label, text);
        } else if (!glyphText.isEmpty()) { // a symbol on the face
            const qreal s = qMin(e.width, e.height) * (round ? 0.9 : 0.8);
            drawGlyph(p, QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s), e.label,
                      round ? base.darker(250) : text);
        }
    } else if (e.style == "icon") {
        // Only the words before "pointer" colour the icon, so "gauge white pointer red" gives a
        // white dial and, through drawGlyph, a red needle.
        drawGlyph(p, r, e.label, colourWord(e.label.section("pointer", 0, 0), QColor(225, 226, 232)));
    } else if (e.style == "check-on" || e.style == "check-off") {
        const bool on = e.style == "check-on";
        const bool radio = hasWord(e.label, {"radio", "circle"});
        // A faint box, one that cannot be changed now: grey, set or not.
        const bool faint = hasWord(e.label, {"faint"});
        const QColor onFill = faint ? QColor(112, 114, 128) : kAccent;
        const QColor mark = faint ? QColor(150, 150, 162) : QColor(Qt::white);
        // One pixel is kept free on each side, so the outline stays inside the picture.
        const QRectF box = r.adjusted(1, 1, -1, -1);
        p.setPen(QPen(on ? onFill.darker(130) : faint ? QColor(108, 110, 122) : QColor(150, 152, 165), 1));
        p.setBrush(on ? onFill : faint ? QColor(84, 84, 96) : QColor(70, 70, 82));
        if (radio)
            p.drawEllipse(box);
        else
            p.drawRoundedRect(box, box.width() * 0.2, box.height() * 0.2);
        // An unset box ends with the ground drawn above; only a set one gets a mark. The radio
        // test comes first, so a radio button shows its dot even if the label also says "partial".
        if (on && radio) {
            p.setPen(Qt::NoPen);
            p.setBrush(mark);
            p.drawEllipse(box.center(), box.width() * 0.2, box.height() * 0.2);
        } else if (on && hasWord(e.label, {"partial"})) {
            p.setPen(glyphPen(box, mark, 1.6));
            p.drawLine(QPointF(box.left() + box.width() * 0.25, box.center().y()),
                       QPointF(box.right() - box.width() * 0.25, box.center().y()));
        } else if (on)
            drawCheck(p, box, mark);
    } else if (e.style == "panel") {
        const QColor base = colourWord(e.label, QColor(60, 60, 70));
        if (hasWord(e.label, {"gradient"})) {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, base.lighter(125));
            g.setColorAt(1, base.darker(125));
            p.fillRect(r, g);
        } else
            p.fillRect(r, base);
    } else if (e.style == "picture") {
        const QColor base = colourWord(e.label, QColor(58, 62, 76));
        // Below 40 pixels of height the caption is left out and the symbol takes its room.
        const bool caption = hasWord(e.label, {"caption"}) && e.height >= 40;
        const qreal rad = qMin(e.width, e.height) * 0.1;
        p.setPen(Qt::NoPen);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, base.lighter(120));
        g.setColorAt(1, base.darker(120));
        p.setBrush(g);
        // The two values are the white and the yellow of colourWord's table; a change there has to
        // be made here and in fg as well, or the symbol gets a ground in its own colour.
        if (base == QColor(255, 255, 255) || base == QColor(254, 242, 0))
            p.setBrush(Qt::NoBrush); // a coloured symbol on a transparent ground
        p.drawRoundedRect(r, rad, rad);
        const QColor fg = (base == QColor(255, 255, 255) || base == QColor(254, 242, 0)) ? base : QColor(240, 240, 245);
        const qreal glyphH = caption ? e.height * 0.62 : e.height * 0.9;
        // In a captioned picture of 100 by 100 the symbol is 62 pixels high and covers y = 6 to
        // 68, while the words get 70 to 95. The width limits the symbol too, so a narrow picture
        // has a smaller one.
        const qreal s = qMin<qreal>(e.width * 0.9, glyphH);
        drawGlyph(p, QRectF(r.center().x() - s / 2, (caption ? e.height * 0.06 : (e.height - s) / 2), s, s),
                  e.label, fg);
        if (caption) {
            const QString words = e.label.section("caption", 1).trimmed(); // the words after "caption"
            drawText(p, QRectF(e.width * 0.05, e.height * 0.7, e.width * 0.9, e.height * 0.25), fg, words, 0.55, false);
        }
    } else if (e.style == "splash") {
        // Full-bleed ground (the window is square-cornered), mark and word in the
        // upper part, the lower third left free for the progress strip and text.
        QLinearGradient bg(r.topLeft(), r.bottomLeft());
        bg.setColorAt(0, QColor(72, 78, 96));
        bg.setColorAt(1, QColor(40, 42, 52));
        p.fillRect(r, bg);
        const qreal s = e.height * 0.3;
        drawMark(p, QRectF((e.width - s) / 2, e.height * 0.1, s, s));
        // The word ends at 58 percent of the height, and the mark above it covers 10 to 40
        // percent.
        drawText(p, QRectF(0, e.height * 0.44, e.width, e.height * 0.14), kText, "VexilonMac", 0.8);
    } else if (e.style == "logo") {
        // Wide: mark and word side by side; tall: word under the mark; else the mark alone.
        const bool tall = e.height >= e.width * 1.5;
        // At 100 by 200 the mark is 60 wide with its top at y = 50, centred at x = 20, and the
        // word starts at y = 120. At 200 by 60 the mark is 60 wide at the left edge and the word
        // starts at x = 69.
        const qreal s = tall ? e.width * 0.6 : qMin(e.width, e.height);
        QRectF mark(0, tall ? e.height * 0.25 : (e.height - s) / 2, s, s);
        // Only a logo at least twice as wide as high keeps its mark at the left, since the word
        // then stands beside it.
        if (e.width < e.height * 2)
            mark.moveLeft((e.width - s) / 2);
        // The tall form paints its own ground; the other two stay transparent around the mark.
        if (tall) {
            QLinearGradient bg(r.topLeft(), r.bottomLeft());
            bg.setColorAt(0, QColor(60, 64, 78));
            bg.setColorAt(1, QColor(36, 38, 46));
            p.fillRect(r, bg);
        }
        drawMark(p, mark.adjusted(0.5, 0.5, -0.5, -0.5));
        if (e.width >= e.height * 2)
            drawText(p, QRectF(s * 1.15, 0, e.width - s * 1.2, e.height), kText, "VexilonMac", 0.55);
        else if (tall)
            drawText(p, QRectF(0, mark.bottom() + e.height * 0.05, e.width, e.height * 0.08), kText, "VexilonMac", 0.8);
    } else if (e.style == "mark") {
        // Transparent but for the mark at the top left: the widgets beneath stay visible.
        const qreal s = qMin<qreal>(105, qMin(e.width, e.height) * 0.9);
        drawMark(p, QRectF(15, 15, s, s));
    } else {
        std::fprintf(stderr, "%s: unknown style %s\n", qPrintable(e.origin), qPrintable(e.style));
    }
    // Painting is finished before the image is handed back, so no active painter still refers to
    // it.
    p.end();
    return img;
}

// Frames of the busy animation: a rotating arc, or a moving block for a thin strip.
std::vector<QImage> drawSpinner(const Entry &e, int frames)
{
    // Every frame is a complete picture of the same size, as GifWriter needs. Frame 0 also serves
    // alone when a spinner is listed as a PNG.
    std::vector<QImage> out;
    const QColor c = colourWord(e.label, QColor(51, 153, 255));
    const QString caption = withoutStyleWords(e.label);
    for (int i = 0; i < frames; ++i) {
        QImage img = newImage(e.width, e.height);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        if (e.width >= e.height * 4) {
            p.fillRect(img.rect(), QColor(70, 70, 82));
            const qreal w = e.width * 0.25;
            // The block starts just outside the left edge and moves by an equal share each frame.
            // With width 100 and 4 frames it stands at -25, 6.25, 37.5 and 68.75; the next step,
            // 100, is out of sight like the first, so the loop closes without a jump.
            const qreal x = (e.width + w) * i / frames - w;
            p.fillRect(QRectF(x, 0, w, e.height), c);
        } else {
            // The caption needs a height of 60 or more; the ring then keeps to the upper 70
            // percent.
            const bool withCaption = !caption.isEmpty() && e.height >= 60;
            const qreal areaH = withCaption ? e.height * 0.7 : e.height;
            const qreal s = qMin<qreal>(e.width, areaH) * 0.8;
            QRectF ring(e.width / 2.0 - s / 2, areaH / 2 - s / 2, s, s);
            const qreal pw = qMax<qreal>(1.5, s * 0.12);
            p.setPen(QPen(QColor(120, 122, 136), pw));
            p.drawEllipse(ring);
            QPen pen(c, pw, Qt::SolidLine, Qt::RoundCap);
            p.setPen(pen);
            // A falling start angle turns the arc clockwise, since Qt counts the other way. With
            // 12 frames each step is 30 degrees, and the frame after the last would equal the
            // first.
            p.drawArc(ring, int(-360.0 * i / frames * 16), 100 * 16);
            if (withCaption)
                drawText(p, QRectF(0, areaH, e.width, e.height - areaH), kText, caption, 0.45, false);
        }
        p.end();
        out.push_back(img);
    }
    return out;
}

// ------------------------------------------------------------- GIF writer

class GifWriter {
public:
    // Only the reference is kept, so the byte array has to outlive the writer. Use a new writer
    // for each file, as saveGif does: buildPalette adds to the lookup table without emptying it.
    explicit GifWriter(QByteArray &out) : m_out(out) {}

    // Frames share one global palette; fully see-through pixels use index 0.
    void write(const std::vector<QImage> &frames, int delayCs, bool loop)
    {
        // There must be at least one frame, and the others must have the size of the first,
        // because its width and height are used to read them all.
        const int w = frames.front().width(), h = frames.front().height();
        // Comes before any output because the colour table is part of the header, and indexOf
        // needs it for the pixels.
        buildPalette(frames);
        m_out.append("GIF89a");
        put16(w);
        put16(h);
        m_out.append(char(0xF7)); // global table, 8 bits colour resolution, 256 entries
        m_out.append(char(0));
        m_out.append(char(0));
        // The flags above promise 256 entries, so unused ones are filled with black; a shorter
        // table would make a reader take image data for colours.
        for (int i = 0; i < 256; ++i) {
            const QRgb c = i < m_palette.size() ? m_palette[i] : 0;
            m_out.append(char(qRed(c)));
            m_out.append(char(qGreen(c)));
            m_out.append(char(qBlue(c)));
        }
        // A single frame has nothing to repeat, so it goes without the loop block. The length is
        // passed to append by hand: 3 bytes, 11 of name and 2 more.
        if (loop && frames.size() > 1) {
            m_out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
            put16(0); // loop forever
            m_out.append(char(0));
        }
        for (const QImage &f : frames) {
            m_out.append("\x21\xF9\x04", 3);
            // Clearing after each frame matters because every frame is a whole picture; otherwise
            // the arc of the last frame would show through the transparent pixels of the next.
            m_out.append(char(0x09)); // dispose to background, transparent colour present
            // In hundredths of a second: the 8 given by main makes 80 ms a frame, so 12 frames
            // turn the ring once in 0.96 seconds.
            put16(delayCs);
            m_out.append(char(0)); // transparent index
            m_out.append(char(0));
            m_out.append(char(0x2C));
            // Position 0, 0 and the full size: each frame covers the whole canvas.
            put16(0);
            put16(0);
            put16(w);
            put16(h);
            m_out.append(char(0));
            std::vector<uint8_t> indices;
            indices.reserve(size_t(w) * h);
            // Leaves the premultiplied form in which the frames were painted, as flatten applies
            // the alpha itself. buildPalette converts in the same way, so both see the same pixel
            // values.
            const QImage img = f.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < h; ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
                for (int x = 0; x < w; ++x)
                    indices.push_back(indexOf(line[x]));
            }
            // Eight bits for each index, to suit the table of 256 colours.
            lzw(indices, 8);
        }
        m_out.append(char(0x3B));
    }

private:
    // See-through edges are blended onto the dark window ground, as GIF has no partial alpha.
    static QRgb flatten(QRgb c)
    {
        const int a = qAlpha(c);
        // The result 0 has alpha 0 and stands for a see-through pixel. It cannot be mistaken for
        // opaque black, since qRgb sets the alpha to 255.
        if (a < 100)
            return 0;
        const QColor ground(50, 50, 58);
        // The weighted mean of pixel and ground: white with alpha 128 becomes 152, 152, 156.
        auto mix = [a](int v, int g) { return (v * a + g * (255 - a)) / 255; };
        return qRgb(mix(qRed(c), ground.red()), mix(qGreen(c), ground.green()), mix(qBlue(c), ground.blue()));
    }

    // Collects the flattened colours of all frames, then either lists them one by one or falls
    // back to a fixed colour cube. Index 0 is kept for see-through pixels in both cases, which
    // leaves 255 for real colours.
    void buildPalette(const std::vector<QImage> &frames)
    {
        QSet<QRgb> colours;
        for (const QImage &f : frames) {
            const QImage img = f.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < img.height(); ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb c = flatten(line[x]);
                    if (c != 0)
                        colours.insert(c);
                }
            }
        }
        m_palette = {qRgb(0, 0, 0)};
        if (colours.size() <= 255) {
            m_exact = true;
            QList<QRgb> sorted = colours.values(); // sorted, so a redraw gives the same bytes
            std::sort(sorted.begin(), sorted.end());
            for (QRgb c : sorted)
                m_palette.push_back(c);
        } else {
            m_exact = false; // 6 x 7 x 6 colour cube
            for (int r = 0; r < 6; ++r)
                for (int g = 0; g < 7; ++g)
                    for (int b = 0; b < 6; ++b)
                        m_palette.push_back(qRgb(r * 51, g * 255 / 6, b * 51));
        }
        // Has to run upwards: insert replaces an earlier entry, so when opaque black is used it
        // ends up with its own index and not with 0, where it would turn transparent.
        for (int i = 0; i < m_palette.size(); ++i)
            m_lookup.insert(m_palette[i], i);
    }

    // The see-through test uses the same limit as flatten; the two must change together.
    uint8_t indexOf(QRgb raw)
    {
        const QRgb c = flatten(raw);
        if (qAlpha(raw) < 100)
            return 0;
        // Every opaque colour of the frames is in the lookup table, because buildPalette put it
        // there through the same flatten.
        if (m_exact)
            return uint8_t(m_lookup.value(c));
        // Rounds each part to the nearest step of the cube. For 200, 100, 50 this gives r = 4, g =
        // 2, b = 1, so the index is 1 + 168 + 12 + 1 = 182.
        const int r = (qRed(c) + 25) / 51, g = (qGreen(c) * 6 + 127) / 255, b = (qBlue(c) + 25) / 51;
        // Must follow the loop order in buildPalette: one step of r skips 7 * 6 = 42 entries and
        // one step of g skips 6. The highest index is 252.
        return uint8_t(1 + r * 42 + g * 6 + b);
    }

    // Low byte first, as GIF stores its numbers: 300 is written as 0x2C, 0x01.
    void put16(int v)
    {
        m_out.append(char(v & 0xFF));
        m_out.append(char((v >> 8) & 0xFF));
    }

    // Variable-width LZW as GIF wants it: codes packed LSB first, in sub-blocks of up to 255 bytes.
    void lzw(const std::vector<uint8_t> &data, int minCodeSize)
    {
        m_out.append(char(minCodeSize));
        // The two codes after the plain values are reserved, 256 and 257 for 8 bits, so new
        // strings are numbered from 258 on.
        const int clear = 1 << minCodeSize, end = clear + 1;
        std::vector<uint8_t> bytes;
        uint32_t acc = 0;
        int bits = 0;
        int codeSize = minCodeSize + 1;
        auto putCode = [&](int code) {
            // At most 7 bits are left over from the code before and a code has at most 12, so the
            // 32 bits of acc cannot overflow.
            acc |= uint32_t(code) << bits;
            bits += codeSize;
            while (bits >= 8) {
                bytes.push_back(uint8_t(acc & 0xFF));
                acc >>= 8;
                bits -= 8;
            }
        };
        // Maps a known string's code and the value that follows it to the code of the longer
        // string.
        std::map<uint32_t, int> dict;
        int next = end + 1;
        putCode(clear);
        // -1 means that no string has been started. Four pixels of value 5 give the codes 256, 5,
        // 258, 5, 257: the first pair becomes 258, which then stands for the second and third
        // pixel.
        int prefix = -1;
        for (uint8_t k : data) {
            if (prefix < 0) {
                prefix = k;
                continue;
            }
            // A prefix is below 4096 and so takes at most 12 bits, which leaves the low 8 for the
            // next value without overlap.
            const uint32_t key = (uint32_t(prefix) << 8) | k;
            auto it = dict.find(key);
            if (it != dict.end()) {
                // The longer string is known, so nothing is written yet and the search goes on
                // from its code.
                prefix = it->second;
                continue;
            }
            putCode(prefix);
            if (next < 4096) {
                dict[key] = next++;
                // The decoder widens one code later than we add, so widen once next passes the limit.
                if (next > (1 << codeSize) && codeSize < 12)
                    ++codeSize;
            } else {
                // All 4096 codes are used up, so both sides start over. The clear code still has
                // to go out in the old width, before codeSize is reset.
                putCode(clear);
                dict.clear();
                next = end + 1;
                codeSize = minCodeSize + 1;
            }
            // The value that broke the string off begins the next one, also after a reset.
            prefix = k;
        }
        // Writes the string still open at the end of the data; without data there is none.
        if (prefix >= 0)
            putCode(prefix);
        putCode(end);
        // The last bits go out as one byte filled up with zeros.
        if (bits > 0)
            bytes.push_back(uint8_t(acc & 0xFF));
        // A size byte comes before each block: 600 bytes are written as blocks of 255, 255 and 90.
        for (size_t i = 0; i < bytes.size(); i += 255) {
            const size_t n = std::min<size_t>(255, bytes.size() - i);
            m_out.append(char(n));
            m_out.append(reinterpret_cast<const char *>(bytes.data() + i), int(n));
        }
        // An empty block marks the end of the frame's data.
        m_out.append(char(0));
    }

    QByteArray &m_out;
    // Position 0 is the see-through entry in both palette forms.
    QVector<QRgb> m_palette;
    // Read by indexOf only while m_exact is true.
    QHash<QRgb, int> m_lookup;
    bool m_exact = true;
};

// Builds the whole file in memory first, so the target is opened, and emptied, only when the data
// is ready. A short write counts as failure.
bool saveGif(const QString &path, const std::vector<QImage> &frames, int delayCs)
{
    QByteArray data;
    GifWriter(data).write(frames, delayCs, true);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(data) == data.size();
}

// ------------------------------------------------------------------ lists

bool parseLine(const QString &line, Entry &e)
{
    const QStringList parts = line.simplified().split(' ');
    if (parts.size() < 4)
        return false;
    bool okW = false, okH = false;
    e.name = parts[0];
    e.width = parts[1].toInt(&okW);
    e.height = parts[2].toInt(&okH);
    e.style = parts[3];
    e.label = parts.mid(4).join(' ');
    // The checks on the name keep the output below the images folder, and the ending decides later
    // between PNG and GIF.
    return okW && okH && e.width > 0 && e.height > 0 && e.width <= 4000 && e.height <= 4000
        && !e.name.contains("..") && !e.name.startsWith('/')
        && (e.name.endsWith(".png") || e.name.endsWith(".gif"));
}

// A country's flag taken unchanged from the collection: the label is its file name
// there ("jp" for jp.png), and the listed size must be the collection's own.
bool copyFlag(const Entry &e, const QString &flagsDir, const QString &path)
{
    const QString code = e.label.trimmed();
    // Without slashes the code names a file directly in the flags folder.
    if (flagsDir.isEmpty() || code.isEmpty() || code.contains('/') || code.contains(' ')) {
        std::fprintf(stderr, "%s: a flag needs --flags DIR and one country name\n", qPrintable(e.origin));
        return false;
    }
    const QString source = QDir(flagsDir).filePath(code + ".png");
    const QImage flag(source);
    // The size is compared because the file is copied as it is and never scaled.
    if (flag.isNull() || flag.size() != QSize(e.width, e.height)) {
        std::fprintf(stderr, "%s: %s missing or not %dx%d\n", qPrintable(e.origin), qPrintable(source), e.width,
                     e.height);
        return false;
    }
    // QFile::copy does not overwrite an existing file. The old picture is removed only after the
    // source has passed its checks, so a bad entry leaves it in place.
    QFile::remove(path);
    if (!QFile::copy(source, path)) {
        std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(e.origin), qPrintable(path));
        return false;
    }
    // The copy brings the source file's permissions along; this sets them to 0644.
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

} // namespace

// Reads the lists into entries first, then draws or copies what is missing. Returns 0 when all
// went well, 1 when an entry failed and 2 for a wrong call.
int main(int argc, char **argv)
{
    // Has to be set before the application object, which picks its platform plugin when it is
    // made. Offscreen needs no display, while drawing text still needs a QGuiApplication.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Options are taken out of the list wherever they stand, so that just the two folders remain
    // to be counted.
    const bool force = args.removeAll("--force") > 0;
    // Flags are copied, not drawn: "--flags DIR" names the folder of the flag collection.
    QString flagsDir;
    const int flagsAt = args.indexOf("--flags");
    if (flagsAt >= 0 && flagsAt + 1 < args.size()) {
        flagsDir = args[flagsAt + 1];
        // The value goes first; removing the option first would shift the value to another
        // position.
        args.removeAt(flagsAt + 1);
        args.removeAt(flagsAt);
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_images [--force] [--flags DIR] LISTS_DIR IMAGES_DIR\n");
        return 2;
    }
    const QDir lists(args[0]), images(args[1]);
    QList<Entry> entries;
    QSet<QString> seen;
    int errors = 0;
    // Sorted by file name, which settles which list wins when two name the same picture.
    for (const QFileInfo &fi : lists.entryInfoList({"*.txt"}, QDir::Files, QDir::Name)) {
        if (fi.fileName() == "README.txt")
            continue;
        QFile f(fi.filePath());
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        int no = 0;
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            // Counts blank lines and comments too, so the number in a message is the line's number
            // in the file.
            ++no;
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            Entry e;
            e.origin = QString("%1:%2").arg(fi.fileName()).arg(no);
            if (!parseLine(line, e)) {
                std::fprintf(stderr, "%s: bad line: %s\n", qPrintable(e.origin), qPrintable(line));
                ++errors;
                continue;
            }
            if (seen.contains(e.name))
                continue; // the first list (by file name) that names a picture decides it
            // Only a line that parsed gets here, so a bad line does not stop a later good one for
            // the same name.
            seen.insert(e.name);
            entries << e;
        }
    }
    int drawn = 0;
    for (const Entry &e : entries) {
        const QString path = images.filePath(e.name);
        // Without --force only missing pictures are made; a changed list entry leaves its existing
        // picture as it is.
        if (!force && QFileInfo::exists(path))
            continue;
        // Names may contain subfolders, which are created on the way.
        QDir().mkpath(QFileInfo(path).path());
        bool ok;
        if (e.style == "flag") {
            ok = copyFlag(e, flagsDir, path);
            if (!ok) {
                // copyFlag has already printed the reason, so the general message below is
                // skipped.
                ++errors;
                continue;
            }
        } else if (e.name.endsWith(".gif")) {
            std::vector<QImage> frames;
            if (e.style == "spinner")
                frames = drawSpinner(e, e.width >= e.height * 4 ? 17 : 12);
            else
                frames.push_back(drawStill(e));
            ok = saveGif(path, frames, 8);
        } else {
            if (e.style == "spinner")
                ok = drawSpinner(e, 1).front().save(path, "PNG");
            else
                ok = drawStill(e).save(path, "PNG");
        }
        if (!ok) {
            // One failed picture is reported and counted, and the others are still made.
            std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(e.origin), qPrintable(path));
            ++errors;
        } else
            ++drawn;
    }
    // The first number leaves out pictures that were already there, so a second run may report 0
    // drawn without any error.
    std::printf("%d picture(s) drawn, %d listed\n", drawn, int(entries.size()));
    return errors ? 1 : 0;
}
