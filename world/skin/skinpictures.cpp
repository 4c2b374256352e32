/*
 * Paints the skin's pictures as vector shapes in palette colours and saves them as PNG files.
 * WriteSkinPictures walks two file lists; for each entry PaintSkinPicture makes a transparent
 * image, chooses a painter by the entry's group and hands on its index as a picture, step, award,
 * frame or zone number. The painters build their picture back to front from small helpers such as
 * FillPath, Disc, Line and DrawText. The QPainter is the state they share: FillPath, Line and
 * Polyline leave their pen or brush set, so the order of calls matters. Many painters use fixed
 * coordinates, so a change of an entry's size needs a change there too.
 */
#include "world/skin/skinpictures.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QVector>
#include <cmath>

#include "world/skin/palette.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

// Colours are asked for by palette name, so the painters hold no colour values of their own and a
// name used here has to be one the palette knows.
QColor Colour(const char* name) { return SkinPaletteColour(QLatin1String(name)); }

QPen Pen(const char* colour, qreal width, Qt::PenCapStyle cap = Qt::RoundCap) {
  return QPen(Colour(colour), width, Qt::SolidLine, cap, Qt::RoundJoin);
}

// ---------------------------------------------------------------------------------------------
// Stroke alphabet: capitals, digits and a few signs as polylines on a grid 4 wide and 6 high
// (y downwards). Polylines are separated by "|", points by blanks.

const QHash<QChar, QVector<QPolygonF>>& Glyphs() {
  // The table is parsed on the first call and kept for the life of the program. The language makes
  // this first initialisation safe against two threads arriving at once, and the returned
  // reference stays valid.
  static const QHash<QChar, QVector<QPolygonF>> glyphs = [] {
    // Each key is one Latin-1 character. Each point needs both numbers joined by a comma, because
    // the parser reads parts 0 and 1 without checking how many there are. Coordinates may leave
    // the grid a little: the tail of "Q" ends at y 6.2.
    const char* const table[][2] = {
        {"A", "0,6 0,2 2,0 4,2 4,6|0,3.6 4,3.6"},
        {"B", "0,3 0,0 3,0 4,0.8 4,2.2 3,3 0,3|0,3 0,6 3,6 4,5.2 4,3.8 3,3"},
        {"C", "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5"},
        {"D", "0,0 0,6 2.4,6 4,4.5 4,1.5 2.4,0 0,0"},
        {"E", "4,0 0,0 0,6 4,6|0,3 3,3"},
        {"F", "4,0 0,0 0,6|0,3 3,3"},
        {"G", "4,1 3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,3.4 2.2,3.4"},
        {"H", "0,0 0,6|4,0 4,6|0,3 4,3"},
        {"I", "1,0 3,0|2,0 2,6|1,6 3,6"},
        {"J", "4,0 4,5 3,6 1,6 0,5"},
        {"K", "0,0 0,6|4,0 0,3.6|1.3,2.8 4,6"},
        {"L", "0,0 0,6 4,6"},
        {"M", "0,6 0,0 2,3 4,0 4,6"},
        {"N", "0,6 0,0 4,6 4,0"},
        {"O", "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
        {"P", "0,6 0,0 3,0 4,0.9 4,2.1 3,3 0,3"},
        {"Q", "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|2.5,4.5 4,6.2"},
        {"R", "0,6 0,0 3,0 4,0.9 4,2.1 3,3 0,3|2,3 4,6"},
        {"S", "4,1 3,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 1,6 0,5"},
        {"T", "0,0 4,0|2,0 2,6"},
        {"U", "0,0 0,5 1,6 3,6 4,5 4,0"},
        {"V", "0,0 2,6 4,0"},
        {"W", "0,0 1,6 2,2.5 3,6 4,0"},
        {"X", "0,0 4,6|4,0 0,6"},
        {"Y", "0,0 2,3 4,0|2,3 2,6"},
        {"Z", "0,0 4,0 0,6 4,6"},
        {"0", "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|4,1 0,5"},
        {"1", "1,1.2 2,0 2,6|1,6 3,6"},
        {"2", "0,1 1,0 3,0 4,1 4,2.2 0,6 4,6"},
        {"3", "0,1 1,0 3,0 4,1 4,2 3,3 1.6,3|3,3 4,4 4,5 3,6 1,6 0,5"},
        {"4", "3,6 3,0 0,4 4,4"},
        {"5", "4,0 0,0 0,2.8 3,2.8 4,3.8 4,5 3,6 0,6"},
        {"6", "3.6,0 1.5,0 0,1.8 0,5 1,6 3,6 4,5 4,4 3,3 0,3"},
        {"7", "0,0 4,0 1.5,6"},
        {"8", "1,0 3,0 4,1 4,2 3,3 1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3|1,3 0,2 0,1 1,0"},
        {"9", "4,3 1,3 0,2 0,1 1,0 3,0 4,1 4,4.2 2.5,6 0.4,6"},
        {"?", "0,1.2 1,0 3,0 4,1 4,2 2,3.4 2,4.3|2,5.6 2,6"},
        {"!", "2,0 2,4.2|2,5.6 2,6"},
        {"+", "0,3 4,3|2,1 2,5"},
        {"-", "0.5,3 3.5,3"},
    };
    QHash<QChar, QVector<QPolygonF>> map;
    for (const auto& row : table) {
      QVector<QPolygonF> lines;
      // For "T" the string "0,0 4,0|2,0 2,6" splits into two polylines, the bar from (0,0) to
      // (4,0) and the stem from (2,0) to (2,6). The split at "|" lifts the pen between them.
      for (const QString& line : QString::fromLatin1(row[1]).split(QLatin1Char('|'))) {
        QPolygonF polyline;
        for (const QString& point : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
          const QStringList xy = point.split(QLatin1Char(','));
          polyline << QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
        }
        lines.append(polyline);
      }
      // Only the first character of the key string counts. A second row with the same character
      // would replace the earlier one.
      map.insert(QLatin1Char(row[0][0]), lines);
    }
    return map;
  }();
  return glyphs;
}

// A letter is 4 wide, so this leaves a gap of 1.6 before the next one.
constexpr double kGlyphAdvance = 5.6;  // grid units from one letter to the next
// Added on top of the gap after the preceding letter: in "D G" the two letters stand 1.6 + 3.4 = 5
// units apart.
constexpr double kSpaceAdvance = 3.4;

// Measures from the left edge of the first letter to the right edge of the last. The last letter
// counts as 4 without its trailing gap; otherwise centred text would sit 0.8 units too far left.
// "EXIT" gives 3 * 5.6 + 4 = 20.8 units. DrawText has to advance by the same constants, or the
// centring is lost.
double TextUnits(const QString& text) {
  double units = 0;
  for (int i = 0; i < text.size(); ++i) {
    const bool last = i + 1 == text.size();
    units += text.at(i) == QLatin1Char(' ') ? kSpaceAdvance : (last ? 4.0 : kGlyphAdvance);
  }
  return units;
}

// Draws `text` in the stroke alphabet with capitals `capHeight` high, centred on `centre`.
void DrawText(QPainter& p, const QString& text, QPointF centre, qreal capHeight, const char* colour) {
  // The grid is 6 high, so one unit is a sixth of the capital height, and text width and stroke
  // width both follow from it. "EXIT" at height 9 has a unit of 1.5 and is 20.8 * 1.5 = 31.2 wide.
  // Nothing shrinks a caption to its button, so a longer text needs a smaller height or a wider
  // picture.
  const qreal unit = capHeight / 6.0;
  // The matching restore gives the caller back its own pen and brush, unlike the shape helpers
  // below, which leave theirs set.
  p.save();
  // The stroke grows with the letters but never falls below one unit, so small captions stay
  // readable.
  p.setPen(Pen(colour, std::max<qreal>(1.0, unit * 0.95)));
  p.setBrush(Qt::NoBrush);
  qreal x = centre.x() - TextUnits(text) * unit / 2.0;
  const qreal top = centre.y() - capHeight / 2.0;
  for (const QChar c : text) {
    if (c == QLatin1Char(' ')) {
      x += kSpaceAdvance * unit;
      continue;
    }
    // A character without a glyph yields an empty list: nothing is drawn, yet x still moves on and
    // a gap remains. Lower-case letters are not in the table, so captions have to be written in
    // capitals.
    for (const QPolygonF& line : Glyphs().value(c)) {
      QPolygonF placed;
      for (const QPointF& point : line) placed << QPointF(x + point.x() * unit, top + point.y() * unit);
      // A polyline needs at least two points to be drawn, so a stroke of a single point is
      // doubled.
      if (placed.size() == 1) placed << placed.first();
      p.drawPolyline(placed);
    }
    x += kGlyphAdvance * unit;
  }
  p.restore();
}

// ---------------------------------------------------------------------------------------------
// Shapes shared by several pictures.

QPainterPath StarPath(QPointF centre, qreal outer, qreal inner) {
  // Ten corners alternate between the outer and the inner radius, 36 degrees apart. The start at
  // -90 degrees puts the first tip straight above the centre, as y runs downwards. The ratio of
  // inner to outer decides how slim the points are.
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    const qreal r = i % 2 == 0 ? outer : inner;
    const qreal angle = -kPi / 2 + i * kPi / 5;
    const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    if (i == 0)
      path.moveTo(point);
    else
      path.lineTo(point);
  }
  path.closeSubpath();
  return path;
}

void FillPath(QPainter& p, const QPainterPath& path, const char* fill, const char* outline = nullptr,
              qreal width = 1.0) {
  // Brush and pen stay set after the call. Without an outline the pen is Qt::NoPen, and `width`
  // has no effect. Code that draws directly after this inherits both settings, which some painters
  // below make use of.
  p.setBrush(Colour(fill));
  p.setPen(outline ? Pen(outline, width) : QPen(Qt::NoPen));
  p.drawPath(path);
}

void Disc(QPainter& p, QPointF centre, qreal r, const char* fill, const char* outline = nullptr, qreal width = 1.0) {
  QPainterPath path;
  path.addEllipse(centre, r, r);
  FillPath(p, path, fill, outline, width);
}

void RoundRect(QPainter& p, const QRectF& rect, qreal radius, const char* fill, const char* outline = nullptr,
               qreal width = 1.0) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  FillPath(p, path, fill, outline, width);
}

void Line(QPainter& p, QPointF a, QPointF b, const char* colour, qreal width, Qt::PenCapStyle cap = Qt::RoundCap) {
  // Sets the pen only; the brush of the previous shape stays as it was.
  p.setPen(Pen(colour, width, cap));
  p.drawLine(a, b);
}

void Polyline(QPainter& p, const QPolygonF& points, const char* colour, qreal width) {
  p.setPen(Pen(colour, width));
  // Without this the brush of an earlier shape would stay set. An open line has no inside to fill.
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(points);
}

QPainterPath Polygon(const QPolygonF& points) {
  // Closing the path makes the outline run along the last edge back to the first point with a
  // proper join, so callers need not repeat the first point.
  QPainterPath path;
  path.addPolygon(points);
  path.closeSubpath();
  return path;
}

// A jersey on a 20 x 20 grid.
QPainterPath JerseyPath() {
  // The menu icons reuse this shape on their 16 x 16 grid by scaling with 0.8, as 20 * 0.8 = 16.
  return Polygon(QPolygonF({{6, 2},
                            {8, 3.5},
                            {12, 3.5},
                            {14, 2},
                            {19, 5.5},
                            {17, 9.5},
                            {15, 8.5},
                            {15, 18},
                            {5, 18},
                            {5, 8.5},
                            {3, 9.5},
                            {1, 5.5}}));
}

// An arrow along a line on the 16 x 16 icon grid, head at `to`.
void Arrow(QPainter& p, QPointF from, QPointF to, const char* colour) {
  // The two points must differ, since their distance is a divisor, and they should lie more than 5
  // apart, because the head takes up the last 5 units. From (8,15) to (8,1): u is (0,-1), n is
  // (1,0) and the neck is (8,6), so the head is the triangle (8,1), (12.2,6), (3.8,6) and the
  // shaft runs from y 15 to 6.
  const QPointF d = to - from;
  const qreal length = std::hypot(d.x(), d.y());
  const QPointF u(d.x() / length, d.y() / length);
  const QPointF n(-u.y(), u.x());
  const QPointF neck = to - u * 5.0;
  Line(p, from, neck, colour, 2.6, Qt::FlatCap);
  FillPath(p, Polygon(QPolygonF({to, neck + n * 4.2, neck - n * 4.2})), colour);
}

// A small round mark with a plus or a minus in the lower right of a 16 x 16 icon.
void Badge(QPainter& p, bool plus) {
  // Meant to be drawn after the icon it marks, because the disc with its white rim has to cover
  // the icon's lower right corner to stand out from it.
  const QPointF c(11.8, 11.8);
  Disc(p, c, 4.0, plus ? "green" : "red", "white", 1.0);
  Line(p, c - QPointF(2.2, 0), c + QPointF(2.2, 0), "white", 1.4, Qt::FlatCap);
  if (plus) Line(p, c - QPointF(0, 2.2), c + QPointF(0, 2.2), "white", 1.4, Qt::FlatCap);
}

// A head and shoulders on the 16 x 16 icon grid.
void Person(QPainter& p, const char* colour) {
  // Head and body have no outline and the same colour. They take up x 1 to 12 and y 1.5 to 15,
  // which leaves room on the right for a badge or a star.
  Disc(p, {6.5, 4.5}, 3.0, colour);
  QPainterPath body;
  body.moveTo(1, 15);
  body.cubicTo(1, 9, 12, 9, 12, 15);
  body.closeSubpath();
  FillPath(p, body, colour);
}

void Sheet(QPainter& p) {
  // The corner cut between (9.5,1.5) and (12.5,4.5) suggests the folded edge of a page. The text
  // lines end at 10.5, inside the right edge at 12.5.
  FillPath(p, Polygon(QPolygonF({{2.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {2.5, 14.5}})), "white", "slate",
           1.0);
  for (qreal y : {6.0, 8.5, 11.0}) Line(p, {4.5, y}, {10.5, y}, "mist", 1.2, Qt::FlatCap);
}

void ListLines(QPainter& p) {
  for (qreal y : {3.0, 7.0, 11.0}) {
    Disc(p, {2.5, y}, 1.2, "steel");
    Line(p, {5, y}, {13.5, y}, "steel", 1.8, Qt::FlatCap);
  }
}

void Block(QPainter& p) {
  // The hexagon is the silhouette of a box seen from a corner. The two strokes drawn over it add
  // the three inner edges, which meet at (7,7.5).
  FillPath(p, Polygon(QPolygonF({{1.5, 5}, {7, 2.5}, {12.5, 5}, {12.5, 11.5}, {7, 14}, {1.5, 11.5}})), "silver",
           "steel", 1.0);
  Polyline(p, QPolygonF({{1.5, 5}, {7, 7.5}, {12.5, 5}}), "steel", 1.0);
  Line(p, {7, 7.5}, {7, 14}, "steel", 1.0);
}

// ---------------------------------------------------------------------------------------------
// The single pictures.

void PaintStar(QPainter& p, int w, int h, const char* fill, bool half) {
  // The centre sits 4 per cent of the height below the middle, because a five-pointed star reaches
  // farther up than down. In a 20 x 20 picture the outer radius is 9.6 and the centre y 10.8: the
  // top tip is at 1.2 and the lower tips near 18.6, which leaves similar margins.
  const QPointF centre(w / 2.0, h / 2.0 + h * 0.04);
  const qreal outer = std::min(w, h) * 0.48;
  QPainterPath star = StarPath(centre, outer, outer * 0.45);
  // The path itself is cut, not the painter clipped, so the outline also runs along the straight
  // edge of the half star.
  if (half) {
    QPainterPath left;
    left.addRect(QRectF(0, 0, w / 2.0, h));
    star = star.intersected(left);
  }
  FillPath(p, star, fill, "ink", std::max(1.0, w / 20.0));
}

void PaintDressed(QPainter& p) {
  FillPath(p, JerseyPath(), "steel", "ink", 1.0);
  // The jersey's ink outline is still the current pen. Without this the chest stripe would get a
  // border too.
  p.setPen(Qt::NoPen);
  p.setBrush(Colour("white"));
  p.drawRect(QRectF(5.5, 13, 9, 1.6));
  Polyline(p, QPolygonF({{8, 3.8}, {10, 6}, {12, 3.8}}), "white", 1.2);
}

void PaintInjured(QPainter& p, bool lightly) {
  // The two states differ in shape as well as in colour: a round sign with a cross for the
  // injured, a warning triangle with an exclamation mark for the lightly injured.
  if (!lightly) {
    Disc(p, {10, 10}, 9.2, "red", "redDark", 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Colour("white"));
    p.drawRect(QRectF(8.2, 4.5, 3.6, 11));
    p.drawRect(QRectF(4.5, 8.2, 11, 3.6));
    return;
  }
  FillPath(p, Polygon(QPolygonF({{10, 1.5}, {19, 18}, {1, 18}})), "amber", "ink", 1.0);
  Line(p, {10, 7}, {10, 12.5}, "ink", 2.2);
  Disc(p, {10, 15.4}, 1.2, "ink");
}

void PaintMood(QPainter& p, SkinPicture mood) {
  // This start value serves MoodGreat and MoodVeryGood, which have no case in the first switch.
  // The two are told apart by their mouths alone.
  const char* fill = "green";
  switch (mood) {
    case SkinPicture::MoodGood:
      fill = "linkLight";
      break;
    case SkinPicture::MoodUndecided:
      fill = "silver";
      break;
    case SkinPicture::MoodUnhappy:
      fill = "amber";
      break;
    case SkinPicture::MoodVeryUnhappy:
      fill = "red";
      break;
    case SkinPicture::MoodAngry:
      fill = "redDark";
      break;
    default:
      break;
  }
  Disc(p, {10, 10}, 9.2, fill, "ink", 1.0);
  Disc(p, {7, 8}, 1.3, "ink");
  Disc(p, {13, 8}, 1.3, "ink");
  QPainterPath mouth;
  switch (mood) {
    // The one filled mouth. It is painted at once and returns, because the code after the switch
    // strokes an open line without a fill.
    case SkinPicture::MoodGreat: {
      mouth.moveTo(5.5, 11);
      mouth.cubicTo(6.5, 17.5, 13.5, 17.5, 14.5, 11);
      mouth.closeSubpath();
      FillPath(p, mouth, "ink");
      return;
    }
    // As y grows downwards, a control point below the ends makes a smile (17 against 12 here) and
    // one above them a frown (12 against 14.5 for MoodUnhappy). The farther it lies from the ends,
    // the stronger the expression.
    case SkinPicture::MoodVeryGood:
      mouth.moveTo(6, 12);
      mouth.quadTo(10, 17, 14, 12);
      break;
    case SkinPicture::MoodGood:
      mouth.moveTo(6.5, 12.5);
      mouth.quadTo(10, 15, 13.5, 12.5);
      break;
    case SkinPicture::MoodUndecided:
      mouth.moveTo(6.5, 13.5);
      mouth.lineTo(13.5, 13.5);
      break;
    case SkinPicture::MoodUnhappy:
      mouth.moveTo(6.5, 14.5);
      mouth.quadTo(10, 12, 13.5, 14.5);
      break;
    default:  // very unhappy and angry
      mouth.moveTo(6, 15.5);
      mouth.quadTo(10, 10.5, 14, 15.5);
      break;
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen("ink", 1.4));
  p.drawPath(mouth);
  // MoodAngry shares its mouth with MoodVeryUnhappy. Besides the darker fill, these brows set it
  // apart; their inner ends are lower, 6.6 against 5.
  if (mood == SkinPicture::MoodAngry) {
    Line(p, {4.8, 5}, {8.6, 6.6}, "ink", 1.4);
    Line(p, {15.2, 5}, {11.4, 6.6}, "ink", 1.4);
  }
}

void PaintRatingBarBackground(QPainter& p, int w, int h) {
  // The inset of half a unit puts the middle of the 1 wide outline on pixel centres, so it covers
  // exactly the outer row of pixels and nothing is cut off at the image's edge.
  RoundRect(p, QRectF(0.5, 0.5, w - 1, h - 1), 3, "ice", "mist", 1.0);
}

// One step is a twentieth of the bar, and 20 fills it to a margin of 2 on both sides. With w = 104
// the full length is 100, so step 5 gives a bar 25 long in amber. The colour changes after steps
// 4, 8, 12 and 16. A step above 20 would run into the right margin.
void PaintRatingBar(QPainter& p, int w, int h, int step) {
  if (step <= 0) return;  // an empty bar: the background shows alone
  const char* colour = step <= 4 ? "red" : step <= 8 ? "amber" : step <= 12 ? "gold" : step <= 16 ? "link" : "green";
  const qreal full = w - 4.0;
  RoundRect(p, QRectF(2, h * 0.25, full * step / 20.0, h * 0.5), 2, colour);
}

void PaintFlag(QPainter& p, const char* cloth, bool goal) {
  // Pole and foot are filled rectangles without a pen, so their edges are exactly the given
  // numbers. The cloth starts at x 7.2, where the pole ends (5 + 2.2).
  p.setPen(Qt::NoPen);
  p.setBrush(Colour("ink"));
  p.drawRect(QRectF(5, 3, 2.2, 27));
  p.drawRect(QRectF(3, 28.5, 6.5, 2));
  FillPath(p, Polygon(QPolygonF({{7.2, 4}, {28, 4}, {23.5, 10.5}, {28, 17}, {7.2, 17}})), cloth, "ink", 1.0);
  if (goal) {
    QPainterPath puck;
    puck.addEllipse(QPointF(15, 10.5), 4.2, 3);
    FillPath(p, puck, "white", "ink", 1.0);
  }
}

void PaintActiveZone(QPainter& p, int w, int h) {
  p.fillRect(QRect(0, 0, w, h), Colour("black"));
  const QPointF c(w / 2.0, h / 2.0);
  // Three circles under the odd-even rule give a ring 8 wide and a separate dot of radius 7. In a
  // 60 x 60 picture the ring runs from radius 27 to 19. The gap to the dot needs an outer radius
  // above 15, so the shorter side has to be more than 36. PaintSkinPicture draws this picture
  // without smoothing.
  const qreal outer = std::min(w, h) / 2.0 - 3;
  QPainterPath ring;
  ring.addEllipse(c, outer, outer);
  ring.addEllipse(c, outer - 8, outer - 8);
  ring.addEllipse(c, 7, 7);
  ring.setFillRule(Qt::OddEvenFill);
  FillPath(p, ring, "white");
}

void PaintButton(QPainter& p, int w, int h, const char* fill, const char* outline, const char* accent) {
  // The corner radius is limited to a quarter of the height, so low buttons do not turn into
  // pills: a height of 16 gives 4, and from 20 upwards it stays 5.
  RoundRect(p, QRectF(0.5, 0.5, w - 1, h - 1), std::min(5.0, h / 4.0), fill, outline, 1.0);
  // A null accent means a plain button. Otherwise a strip 2 high is drawn near the lower edge, 4
  // in from both sides.
  if (accent) {
    p.setPen(Qt::NoPen);
    p.setBrush(Colour(accent));
    p.drawRect(QRectF(4, h - 3.5, w - 8, 2));
  }
}

void PaintAssistantHelp(QPainter& p, int w, int h) {
  RoundRect(p, QRectF(0.5, 0.5, w - 1, h - 1), 8, "frost", "mist", 1.0);
  // Card, lower body edge and nothing else follow w and h. The figure is built round x 70 with
  // fixed numbers, so another picture size would need new ones.
  QPainterPath body;
  body.moveTo(14, h - 1.0);
  body.cubicTo(14, 112, 36, 100, 70, 100);
  body.cubicTo(104, 100, 125, 112, 125, h - 1.0);
  body.closeSubpath();
  FillPath(p, body, "navy");
  FillPath(p, Polygon(QPolygonF({{56, 100}, {84, 100}, {70, 134}})), "white");
  FillPath(p, Polygon(QPolygonF({{70, 104}, {74.5, 109}, {72.5, 140}, {70, 145}, {67.5, 140}, {65.5, 109}})), "red");
  Polyline(p, QPolygonF({{56, 100}, {64, 124}, {58, 128}}), "steel", 2.0);
  Polyline(p, QPolygonF({{84, 100}, {76, 124}, {82, 128}}), "steel", 2.0);
  Disc(p, {70, 68}, 25, "silver", "slate", 1.5);
  // The bubble is put together in four steps. The white tail overlaps the lower border at y 44,
  // the white line then wipes out the border where the tail joins, and the last polyline outlines
  // the tail's two free sides. In another order a grey line would cross the opening. The question
  // mark's centre (109,26) is the middle of the rectangle.
  RoundRect(p, QRectF(86, 8, 46, 36), 8, "white", "steel", 1.5);
  FillPath(p, Polygon(QPolygonF({{94, 43}, {104, 43}, {90, 54}})), "white");
  Line(p, {94.5, 43.2}, {103.5, 43.2}, "white", 2.0, Qt::FlatCap);
  Polyline(p, QPolygonF({{94, 43.8}, {90, 54}, {104, 44}}), "steel", 1.5);
  DrawText(p, QStringLiteral("?"), {109, 26}, 20, "link");
}

// The wizard's assistant: a coach in a suit with a clipboard, head and shoulders in the upper
// part of the 380 x 747 label (the pages' speech bubbles cover its lower part).
void PaintWizardAssistant(QPainter& p) {
  // Painted from back to front: suit, shirt, tie, lapels, neck, head, hair, then the clipboard and
  // last the hand. Each later shape hides the rough edges of the one before, so the order is part
  // of the drawing.
  QPainterPath suit;
  suit.moveTo(62, 746);
  suit.lineTo(72, 330);
  suit.cubicTo(78, 262, 126, 236, 206, 228);
  suit.cubicTo(286, 236, 334, 262, 340, 330);
  suit.lineTo(350, 746);
  suit.closeSubpath();
  FillPath(p, suit, "navy", "night", 2.0);
  FillPath(p, Polygon(QPolygonF({{168, 230}, {244, 230}, {206, 330}})), "white", "mist", 1.5);
  FillPath(p, Polygon(QPolygonF({{206, 244}, {218, 258}, {212, 348}, {206, 360}, {200, 348}, {194, 258}})), "red",
           "redDark", 1.0);
  FillPath(p, Polygon(QPolygonF({{168, 230}, {206, 330}, {150, 300}, {138, 244}})), "steel");
  FillPath(p, Polygon(QPolygonF({{244, 230}, {206, 330}, {262, 300}, {274, 244}})), "steel");
  RoundRect(p, QRectF(184, 196, 44, 44), 10, "silver", "slate", 1.5);
  Disc(p, {206, 142}, 66, "silver", "slate", 2.0);
  QPainterPath hair;
  hair.moveTo(140, 138);
  hair.cubicTo(138, 82, 172, 70, 206, 70);
  hair.cubicTo(244, 70, 276, 86, 272, 138);
  hair.cubicTo(256, 110, 226, 100, 206, 104);
  hair.cubicTo(182, 100, 154, 112, 140, 138);
  hair.closeSubpath();
  FillPath(p, hair, "ink");
  Disc(p, {182, 146}, 6, "ink");
  Disc(p, {230, 146}, 6, "ink");
  QPainterPath smile;
  smile.moveTo(180, 176);
  smile.cubicTo(196, 192, 216, 192, 232, 176);
  p.setPen(Pen("ink", 4.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(smile);
  // The clipboard is drawn in a frame of its own, with the origin at (262,380) and turned 12
  // degrees anticlockwise. Its numbers are therefore offsets from that point. The restore has to
  // come before the hand, whose coordinates are those of the label again.
  p.save();
  p.translate(262, 380);
  p.rotate(-12);
  RoundRect(p, QRectF(-58, -70, 116, 150), 6, "gold", "amber", 2.0);
  RoundRect(p, QRectF(-48, -58, 96, 128), 3, "white", "mist", 1.0);
  RoundRect(p, QRectF(-18, -78, 36, 16), 4, "slate", "ink", 1.5);
  // Six text lines, 18 apart. Every third one is shorter (48 instead of 76), so that they look
  // like the ends of paragraphs.
  for (int i = 0; i < 6; ++i) RoundRect(p, QRectF(-38, -40 + i * 18, i % 3 == 2 ? 48 : 76, 5), 2, "mist");
  Polyline(p, QPolygonF({{-36, 50}, {-26, 60}, {-6, 36}}), "green", 5.0);
  p.restore();
  // Comes last so that the hand lies over the clipboard's right edge and seems to hold it.
  RoundRect(p, QRectF(292, 392, 40, 54), 18, "silver", "slate", 1.5);
}

void PaintPageHelp(QPainter& p, int w, int h) {
  RoundRect(p, QRectF(0.5, 0.5, w - 1, h - 1), 8, "frost", "mist", 1.0);
  FillPath(p, Polygon(QPolygonF({{20, 14}, {96, 14}, {118, 36}, {118, 168}, {20, 168}})), "white", "slate", 1.5);
  // The folded corner covers the slanted edge of the page, so it has to follow the page. Its
  // corner points (96,14) and (118,36) are the ends of that edge.
  FillPath(p, Polygon(QPolygonF({{96, 14}, {96, 36}, {118, 36}})), "mist", "slate", 1.5);
  RoundRect(p, QRectF(32, 30, 52, 7), 2, "steel");
  for (int i = 0; i < 7; ++i) {
    const qreal y = 50 + i * 12;
    RoundRect(p, QRectF(32, y, i % 3 == 2 ? 48 : 74, 4), 2, "mist");
  }
  // The disc is drawn over the text lines, and its white outline keeps them apart from it. The
  // question mark uses the same centre (94,140).
  Disc(p, {94, 140}, 27, "link", "white", 2.5);
  DrawText(p, QStringLiteral("?"), {94, 140}, 28, "white");
}

void PaintFinishToday(QPainter& p) {
  // Two triangles and a bar, the usual sign for skipping to the end. The bar starts at 13, half a
  // unit before the second tip at 13.5, so they join without a gap.
  FillPath(p, Polygon(QPolygonF({{1.5, 3}, {7.5, 8}, {1.5, 13}})), "white");
  FillPath(p, Polygon(QPolygonF({{7.5, 3}, {13.5, 8}, {7.5, 13}})), "white");
  p.setPen(Qt::NoPen);
  p.setBrush(Colour("white"));
  p.drawRect(QRectF(13, 3, 2, 10));
}

// White glyphs of the quick panel's 20 x 20 buttons, drawn on their transparent background.
void PaintQuickHome(QPainter& p) {
  // The outline goes once round roof and walls; the eaves at y 10 stick out from the walls by 2.5
  // on both sides. The door is painted in steel because the picture has no other colour to set it
  // off from the white.
  FillPath(p, Polygon(QPolygonF({{10, 3}, {17.5, 10}, {15, 10}, {15, 17}, {5, 17}, {5, 10}, {2.5, 10}})), "white");
  p.setPen(Qt::NoPen);
  p.setBrush(Colour("steel"));
  p.drawRect(QRectF(8.5, 12, 3, 5));
}

void PaintQuickNews(QPainter& p) {
  RoundRect(p, QRectF(3, 5, 14, 10), 1.5, "white");
  // White on white: only the steel outline of this flap shows, and it turns the plain rectangle
  // into an envelope.
  FillPath(p, Polygon(QPolygonF({{3.5, 5.5}, {10, 11}, {16.5, 5.5}})), "white", "steel", 1.2);
}

void PaintQuickSearch(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen("white", 2.2));
  p.drawEllipse(QPointF(8.5, 8.5), 4.8, 4.8);
  p.setPen(QPen(Colour("white"), 2.6, Qt::SolidLine, Qt::RoundCap));
  // The lens has radius 4.8 round (8.5,8.5), so its lower right edge on the diagonal lies near
  // 11.9. The handle starts at 12.2 and its round cap closes the gap.
  p.drawLine(QPointF(12.2, 12.2), QPointF(16.5, 16.5));
}

void PaintQuickBookmarks(QPainter& p) {
  FillPath(p, Polygon(QPolygonF({{5, 3}, {15, 3}, {15, 17}, {10, 13}, {5, 17}})), "white");
}

void PaintArrow(QPainter& p, bool back) {
  // `previous` is `next` mirrored in a width of 8: x 2 becomes 6 and x 7 becomes 1. Both have to
  // be changed together.
  const QPolygonF next({{2, 1}, {7, 4}, {2, 7}});
  const QPolygonF previous({{6, 1}, {1, 4}, {6, 7}});
  FillPath(p, Polygon(back ? previous : next), "white");
}

// The GAME menu's 54 x 44 glyphs, white on the popup's dark buttons.
void PaintDisk(QPainter& p, qreal x, qreal y, qreal size) {
  // The parts are fractions of `size`, so the same disk serves at 30 and at 28. At 30 the shutter
  // starts 6.6 from the left and is 16.8 wide and 9 high.
  RoundRect(p, QRectF(x, y, size, size), 3, "white");
  p.setPen(Qt::NoPen);
  p.setBrush(Colour("steel"));
  p.drawRect(QRectF(x + size * 0.22, y, size * 0.56, size * 0.3));
  RoundRect(p, QRectF(x + size * 0.15, y + size * 0.5, size * 0.7, size * 0.42), 1.5, "mist");
}

void PaintGameMenuIcon(QPainter& p, SkinPicture picture) {
  switch (picture) {
    case SkinPicture::GameMenuSave:
      return PaintDisk(p, 12, 7, 30);
    case SkinPicture::GameMenuSaveAs:
      // The smaller disk, moved to the left, makes room for the pencil stroke here and for the red
      // dot in the next case.
      PaintDisk(p, 8, 9, 28);
      p.setPen(Pen("gold", 4.0));
      p.drawLine(QPointF(32, 36), QPointF(46, 10));
      return;
    case SkinPicture::GameMenuSaveQuickstart:
      PaintDisk(p, 8, 9, 28);
      Disc(p, {42, 14}, 8, "red", "white", 1.5);
      return;
    case SkinPicture::GameMenuSetup:
      p.setPen(Pen("white", 6.0, Qt::FlatCap));
      // Four bars through the centre, turned by 45 degrees each, give eight teeth. A bar reaches
      // 15 from the centre and the white disc drawn over it 10, so the teeth stand out by 5. The
      // save and restore inside the loop keep the turns from adding up.
      for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(27, 22);
        p.rotate(45.0 * i);
        p.drawLine(QPointF(-15, 0), QPointF(15, 0));
        p.restore();
      }
      Disc(p, {27, 22}, 10, "white");
      Disc(p, {27, 22}, 4.5, "steel");
      return;
    case SkinPicture::GameMenuStartScreen:
      FillPath(p, Polygon(QPolygonF({{27, 5}, {45, 21}, {40, 21}, {40, 39}, {14, 39}, {14, 21}, {9, 21}})), "white");
      RoundRect(p, QRectF(23, 27, 8, 12), 1, "steel");
      return;
    case SkinPicture::GameMenuOnlineLeague:
      p.setBrush(Qt::NoBrush);
      p.setPen(Pen("white", 2.5));
      p.drawEllipse(QPointF(27, 22), 16, 16);
      // A narrow ellipse in a circle of the same height reads as a meridian and makes the circle a
      // globe.
      p.drawEllipse(QPointF(27, 22), 7, 16);
      p.drawLine(QPointF(11, 22), QPointF(43, 22));
      return;
    case SkinPicture::GameMenuExit:
      RoundRect(p, QRectF(10, 6, 20, 32), 2, "mist");
      p.setPen(Pen("white", 4.0));
      p.drawLine(QPointF(24, 22), QPointF(44, 22));
      FillPath(p, Polygon(QPolygonF({{40, 14}, {48, 22}, {40, 30}})), "white");
      return;
    // A picture outside this menu leaves the image untouched, that is transparent.
    default:
      return;
  }
}

void PaintTopBarButton(QPainter& p, int w, int h) {
  p.fillRect(QRect(0, 0, w, h), Colour("night"));
  RoundRect(p, QRectF(1.5, 3.5, w - 3, h - 7), 4, "navy", "steel", 1.0);
}

// The news network's mark: a puck sending on a navy disc with a red rim, 61 pixels round `c`.
void PaintNetworkMark(QPainter& p, QPointF c) {
  // The rim is 6 wide and centred on radius 58, hence the 61 pixels on each side that a caller has
  // to keep free.
  Disc(p, c, 58, "navy", "red", 6);
  QPainterPath puck;
  puck.addRoundedRect(QRectF(c.x() - 26, c.y() + 2, 52, 18), 9, 9);
  FillPath(p, puck, "ink", "white", 2);
  // The top ellipse is centred on the upper edge of the puck's side and drawn after it, so it
  // hides that edge and gives the puck its depth.
  QPainterPath top;
  top.addEllipse(QPointF(c.x(), c.y() + 2), 26, 9);
  FillPath(p, top, "ink", "white", 2);
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    const qreal r = 14 + i * 11;
    p.setPen(Pen("white", 4));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Each arc
    // runs from 40 to 140 degrees and so is centred on the top. The radii are 14, 25 and 36 round
    // a point 16 above the centre; the largest ends 54 above it with its pen and stays inside the
    // rim.
    p.drawArc(QRectF(c.x() - r, c.y() - 16 - r, 2 * r, 2 * r), 40 * 16, 100 * 16);
  }
}

void PaintNewsNetworkLogo(QPainter& p, int w, int h) {
  PaintNetworkMark(p, QPointF(w / 2.0, 64));
  // The ribbon's tails come before the band, which starts at x 14 and covers their inner ends. The
  // right tail is the left one with x taken from w, so the ribbon stays symmetric at another
  // width.
  FillPath(p, Polygon(QPolygonF({{4, 112}, {18, 112}, {18, 142}, {4, 142}, {11, 127}})), "redDark");
  FillPath(p, Polygon(QPolygonF({{w - 4.0, 112}, {w - 18.0, 112}, {w - 18.0, 142}, {w - 4.0, 142}, {w - 11.0, 127}})),
           "redDark");
  p.setPen(Qt::NoPen);
  p.setBrush(Colour("red"));
  p.drawRect(QRectF(14, 108, w - 28, 32));
  DrawText(p, QStringLiteral("HNN"), {w / 2.0, 124}, 20, "white");
}

// The news network's picture above its reports: a studio backdrop with the network's mark, ticker
// lines of headlines and the name on a red band.
void PaintDudTeaser(QPainter& p, int w, int h) {
  p.fillRect(QRect(0, 0, w, h), Colour("night"));
  p.setPen(Qt::NoPen);
  p.setBrush(Colour("navy"));
  // Six panels share the width, each with a margin of 4 on both sides. Dividing by 6.0 keeps the
  // fraction when w is not a multiple of 6.
  for (int i = 0; i < 6; ++i) p.drawRect(QRectF(i * w / 6.0 + 4, 10, w / 6.0 - 8, 120));
  // Ticker lines of headlines below the mark.
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 4; ++i)
      RoundRect(p, QRectF(20 + i * (w - 40) / 4.0 + row * 22, 146 + row * 14, (w - 40) / 4.0 - 30, 6), 3,
                row == 0 ? "mist" : "slate");
  PaintNetworkMark(p, QPointF(w / 2.0, 72));
  // PaintNetworkMark leaves a white pen 4 wide and no brush, so both are set anew before the band.
  p.setPen(Qt::NoPen);
  p.setBrush(Colour("red"));
  p.drawRect(QRectF(0, h - 46, w, 36));
  DrawText(p, QStringLiteral("HOCKEY NEWS NETWORK"), {w / 2.0, h - 28.0}, 15, "white");
  // DrawText has restored the painter, so the pen is still off here and only the brush has to
  // change.
  p.setBrush(Colour("redDark"));
  p.drawRect(QRectF(0, h - 10, w, 10));
}

// The big buttons of the start page: a panel with a red mark on the left and the caption.
void PaintStartButton(QPainter& p, int w, int h, const QString& caption, int state) {
  // State 0 is the normal button, 1 the one under the mouse and 2 the disabled one. PaintPicture
  // also passes a bool here, which becomes 0 or 1.
  const char* fill = state == 1 ? "steel" : state == 2 ? "ice" : "navy";
  const char* outline = state == 1 ? "linkLight" : state == 2 ? "mist" : "steel";
  const char* accent = state == 2 ? "silver" : "red";
  const char* text = state == 2 ? "slate" : "white";
  RoundRect(p, QRectF(0.75, 0.75, w - 1.5, h - 1.5), 6, fill, outline, 1.5);
  RoundRect(p, QRectF(9, 9, 5, h - 18), 2, accent);
  // The caption is centred 6 to the right of the middle to balance the mark on the left. "NEW
  // HISTORICAL GAME" is 100.4 grid units, at height 13 about 217.5 wide, which sets the least
  // width for this button.
  DrawText(p, caption, {w / 2.0 + 6, h / 2.0}, 13, text);
}

void PaintStartExit(QPainter& p, int w, int h, bool over) {
  RoundRect(p, QRectF(0.5, 0.5, w - 1, h - 1), 4, over ? "redDark" : "red", over ? "white" : "redDark", 1.0);
  DrawText(p, QStringLiteral("EXIT"), {w / 2.0, h / 2.0}, 9, "white");
}

void PaintStartLogo(QPainter& p, int w) {
  // Horizontal positions are measured from the centre or from an edge, vertical ones are fixed and
  // go down to 206. So the width may change within limits, but the height may not fall below that.
  const qreal c = w / 2.0;
  QPainterPath shield;
  shield.moveTo(c - 78, 14);
  shield.lineTo(c + 78, 14);
  shield.lineTo(c + 78, 88);
  shield.cubicTo(c + 78, 136, c + 40, 162, c, 178);
  shield.cubicTo(c - 40, 162, c - 78, 136, c - 78, 88);
  shield.closeSubpath();
  FillPath(p, shield, "navy", "steel", 6);
  // Crossed sticks with their blades, and a puck below the cross.
  Line(p, {c - 48, 36}, {c + 36, 132}, "white", 9, Qt::FlatCap);
  Line(p, {c + 48, 36}, {c - 36, 132}, "white", 9, Qt::FlatCap);
  FillPath(p, Polygon(QPolygonF({{c + 32, 128}, {c + 62, 134}, {c + 62, 142}, {c + 38, 140}})), "white");
  FillPath(p, Polygon(QPolygonF({{c - 32, 128}, {c - 62, 134}, {c - 62, 142}, {c - 38, 140}})), "white");
  QPainterPath puck;
  puck.addRoundedRect(QRectF(c - 16, 140, 32, 10), 5, 5);
  FillPath(p, puck, "ink", "mist", 1.5);
  // The middle star of the three stands 6 higher than its neighbours, which makes a shallow arch.
  for (int i = -1; i <= 1; ++i) FillPath(p, StarPath({c + i * 26, i == 0 ? 38.0 : 44.0}, 10, 4.5), "gold");
  // The banner with the name.
  FillPath(p, Polygon(QPolygonF({{8, 166}, {40, 166}, {40, 206}, {8, 206}, {20, 186}})), "redDark");
  FillPath(p, Polygon(QPolygonF({{w - 8.0, 166}, {w - 40.0, 166}, {w - 40.0, 206}, {w - 8.0, 206}, {w - 20.0, 186}})),
           "redDark");
  p.setPen(Qt::NoPen);
  p.setBrush(Colour("red"));
  // The band hides the tip of the shield, which ends at y 178, and the inner ends of the tails.
  // The text's centre 181 is the middle of the band, 160 + 42 / 2.
  p.drawRect(QRectF(30, 160, w - 60, 42));
  DrawText(p, QStringLiteral("VELKORA 2"), {c, 181}, 22, "white");
}

void PaintCornerLogo(QPainter& p, int w, int h, bool maker) {
  if (maker)
    Disc(p, {w / 2.0, h / 2.0}, std::min(w, h) / 2.0 - 1, "steel", "mist", 1.0);
  else
    RoundRect(p, QRectF(1, 1.5, w - 2, h - 3), 7, "red", "redDark", 1.0);
  DrawText(p, maker ? QStringLiteral("Q") : QStringLiteral("D"), {w / 2.0, h / 2.0}, 20, "white");
}

// The tactics rink: 540 x 270, boards with rounded corners, cut by the zone board into 8 columns
// (x 0, 42, 118, ... 498) and 3 rows (y 0, 95, 175); blue lines on the column edges 194 and 346.
constexpr qreal kRinkCorner = 40;

QPainterPath TacticsRinkShape() {
  QPainterPath rink;
  // The inset of 1.5 is half of the 3 wide boards, so the stroke ends exactly at the picture's
  // edge. The zone pictures are cut with this same shape, which is what makes them fit the rink's
  // corners.
  rink.addRoundedRect(QRectF(1.5, 1.5, 537, 267), kRinkCorner, kRinkCorner);
  return rink;
}

void PaintTacticsRink(QPainter& p) {
  const QPainterPath rink = TacticsRinkShape();
  FillPath(p, rink, "white");
  p.save();
  // The goal lines stop at y 5 and 265, because they cross the rounded corners: at x 30 the boards
  // are already at about y 3.2. The other lines run the full height, and the boards painted at the
  // end cover their ends.
  for (qreal x : {30.0, 510.0}) Line(p, {x, 5}, {x, 265}, "red", 2, Qt::FlatCap);
  for (qreal x : {194.0, 346.0}) Line(p, {x, 0}, {x, 270}, "link", 6, Qt::FlatCap);
  Line(p, {270, 0}, {270, 270}, "red", 4, Qt::FlatCap);
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen("link", 2));
  p.drawEllipse(QPointF(270, 135), 34, 34);
  Disc(p, {270, 135}, 3, "link");
  for (qreal x : {108.0, 432.0}) {
    for (qreal y : {62.0, 208.0}) {
      p.setBrush(Qt::NoBrush);
      p.setPen(Pen("red", 2));
      p.drawEllipse(QPointF(x, y), 30, 30);
      Disc(p, {x, y}, 3.5, "red");
    }
  }
  for (qreal x : {222.0, 318.0})
    for (qreal y : {62.0, 208.0}) Disc(p, {x, y}, 3.5, "red");
  // Creases and nets on the goal lines.
  for (int side = 0; side < 2; ++side) {
    const qreal x = side ? 510 : 30;
    // `dir` points from the goal line into the rink. The arc starts at the top of its circle,
    // which is the point (x,117) the path already stands on, and sweeps 180 degrees clockwise on
    // the left side and anticlockwise on the right, so both creases bulge towards the centre.
    const qreal dir = side ? -1 : 1;
    QPainterPath crease;
    crease.moveTo(x, 117);
    crease.arcTo(QRectF(x - 18, 117, 36, 36), 90, -180 * dir);
    crease.closeSubpath();
    FillPath(p, crease, "linkLight", "red", 1.5);
    // The net lies behind the goal line: x 20 to 30 on the left, 510 to 520 on the right.
    RoundRect(p, QRectF(side ? x : x - 10, 125, 10, 20), 3, "mist", "red", 1.5);
  }
  p.restore();
  // The boards come last so that they cover the ends of the lines. The brush has to be off, or the
  // path would be filled again over the whole rink.
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen("steel", 3));
  p.drawPath(rink);
}

// The zone of each of the eleven zone styles whose shape its picture takes.
constexpr int kZoneOfStyle[] = {0, 1, 2, 3, 4, 5, 6, 18, 20, 21, 23};

// A zone picture (style 1..11): its cell of the rink, cut by the rounded boards. The normal one
// dots the cell's inner edges; the active one hatches it in red inside a red frame.
void PaintTacticZone(QPainter& p, int w, int h, int index) {
  // Indexes 1 to 11 are the normal pictures and 12 to 22 the active ones of the same styles. Index
  // 19 is thus the active picture of style 8, whose zone 18 starts at (422,0). Other indexes draw
  // nothing and leave the image transparent.
  const bool active = index > 11;
  const int style = active ? index - 11 : index;
  if (style < 1 || style > 11) return;
  const int zone = kZoneOfStyle[style - 1];
  // The left and top edges of the cells; they have to match the board that lays the zones over the
  // rink.
  const int columnX[8] = {0, 42, 118, 194, 270, 346, 422, 498};
  const int rowY[3] = {0, 95, 175};
  const QPointF origin(columnX[zone / 3], rowY[zone % 3]);
  QPainterPath cell;
  cell.addRect(QRectF(0, 0, w, h));
  // Moving the rink by -origin brings the cell's corner to (0,0). Only cells at the rink's corners
  // lose a part to the rounding; the others keep nearly their whole rectangle.
  const QPainterPath shape = cell.intersected(TacticsRinkShape().translated(-origin));
  p.save();
  p.setClipPath(shape);
  if (active) {
    p.setPen(Pen("red", 1.5, Qt::FlatCap));
    // The lines rise to the right at 45 degrees and are 7 apart. They start at -h, since a line
    // from there reaches the top edge at x 0; starting at 0 would leave the upper left corner
    // bare.
    for (int d = -h; d < w; d += 7) p.drawLine(QPointF(d, h), QPointF(d + h, 0));
    p.setBrush(Qt::NoBrush);
    // The clip cuts off the outer half of this pen, so the frame shows 3 wide.
    p.setPen(Pen("red", 6));
    p.drawPath(shape);
  } else {
    // Only the edges inside the rink, and of those shared by two styles only the ones each
    // zone of the style has inside (style 2: both end columns, style 7: top and bottom rows).
    const bool left = zone >= 3 && style != 2, right = zone < 21 && style != 2;
    const bool top = zone % 3 != 0 && style != 7, bottom = zone % 3 != 2 && style != 7;
    p.setPen(QPen(Colour("mist"), 2, Qt::DotLine, Qt::FlatCap));
    // The lines are 2 wide and lie 1 inside the edge, so the full width of the dots stays in the
    // picture.
    if (left) p.drawLine(QPointF(1, 0), QPointF(1, h));
    if (right) p.drawLine(QPointF(w - 1, 0), QPointF(w - 1, h));
    if (top) p.drawLine(QPointF(0, 1), QPointF(w, 1));
    if (bottom) p.drawLine(QPointF(0, h - 1), QPointF(w, h - 1));
  }
  p.restore();
}

// A gold cup between two stars on a navy plate with a gold rim.
void PaintChampIconHistory(QPainter& p, int w, int h) {
  RoundRect(p, QRectF(1, 1, w - 2, h - 2), 8, "navy", "gold", 2.0);
  const qreal cx = w / 2.0;
  QPainterPath bowl;
  bowl.moveTo(cx - 20, 12);
  bowl.lineTo(cx + 20, 12);
  bowl.cubicTo(cx + 20, 34, cx + 11, 42, cx, 42);
  bowl.cubicTo(cx - 11, 42, cx - 20, 34, cx - 20, 12);
  bowl.closeSubpath();
  FillPath(p, bowl, "gold");
  // The handles are mirror images; `side` turns the direction of each offset from the centre.
  // Their inner ends lie under the rim of the cup's gold, so no joint shows.
  for (int side : {-1, 1}) {
    QPainterPath handle;
    handle.moveTo(cx + side * 19, 17);
    handle.cubicTo(cx + side * 31, 17, cx + side * 31, 33, cx + side * 13, 36);
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen("gold", 3.0));
    p.drawPath(handle);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Colour("gold"));
  // Stem, plate and foot get wider downwards. The stem starts at 41, one unit inside the bowl that
  // ends at 42, so that smoothing leaves no seam.
  p.drawRect(QRectF(cx - 3, 41, 6, 12));
  p.drawRect(QRectF(cx - 15, 53, 30, 5));
  p.drawRect(QRectF(cx - 20, 58, 40, 7));
  for (qreal x : {w * 0.17, w * 0.83}) FillPath(p, StarPath({x, h / 2.0}, 12, 5), "gold");
}

// A globe on the 20 x 20 grid: a light-blue disc with a white rim, its equator, two parallels
// and a meridian ellipse.
void PaintWorldIcon(QPainter& p) {
  Disc(p, {10, 10}, 8.5, "linkLight", "white", 1.4);
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen("navy", 1.1));
  p.drawEllipse(QPointF(10, 10), 3.6, 8.5);
  Line(p, {10, 1.5}, {10, 18.5}, "navy", 1.1, Qt::FlatCap);
  Line(p, {1.5, 10}, {18.5, 10}, "navy", 1.1, Qt::FlatCap);
  // The parallels lie 4.5 from the centre, where the disc of radius 8.5 is about 7.2 wide to each
  // side. Ending at 6.8 keeps them inside the rim.
  for (qreal y : {5.5, 14.5}) Line(p, {3.2, y}, {16.8, y}, "navy", 1.0, Qt::FlatCap);
}

// The picker's page arrows, 13 x 12: a white triangle on a round steel plate.
void PaintPageArrow(QPainter& p, bool back) {
  RoundRect(p, QRectF(0.5, 0.5, 12, 11), 2.5, "steel");
  // `previous` is `next` mirrored in the picture's width of 13: 4.5 becomes 8.5 and 9.5 becomes
  // 3.5.
  const QPolygonF next({{4.5, 2.5}, {9.5, 6}, {4.5, 9.5}});
  const QPolygonF previous({{8.5, 2.5}, {3.5, 6}, {8.5, 9.5}});
  FillPath(p, Polygon(back ? previous : next), "white");
}

// A gold medal on a ribbon of two bands, on a navy plate with a gold rim.
void PaintAccomplishmentsIcon(QPainter& p, int w, int h) {
  RoundRect(p, QRectF(1, 1, w - 2, h - 2), 6, "navy", "gold", 2.0);
  const qreal cx = w / 2.0;
  // The two bands lean outwards from the top and are mirrored by `side`. They end at the fixed y
  // 30, whereas the medal is placed from the lower edge and reaches up to h - 35. With h = 60 that
  // is 25, so it covers the bands' ends; a much taller picture would tear them apart.
  for (int side : {-1, 1}) {
    QPainterPath band;
    band.moveTo(cx + side * 14, 6);
    band.lineTo(cx + side * 4, 6);
    band.lineTo(cx + side * 8, 30);
    band.lineTo(cx + side * 18, 30);
    band.closeSubpath();
    FillPath(p, band, side < 0 ? "red" : "silver");
  }
  p.setPen(Pen("navy", 2.0));
  p.setBrush(Colour("gold"));
  p.drawEllipse(QPointF(cx, h - 21), 14, 14);
  FillPath(p, StarPath({cx, h - 21.0}, 8, 3.5), "navy");
}

// A scouting report's mark: a navy disc with the box's sign in white.
void PaintScoutingIcon(QPainter& p, SkinPicture picture, int w, int h) {
  const QPointF c(w / 2.0, h / 2.0);
  // Leaves 2 to the edge: the 2 wide rim takes 1 of it and 1 stays free.
  const qreal r = qMin(w, h) / 2.0 - 2;
  Disc(p, c, r, "navy", "gold", 2.0);
  switch (picture) {
    case SkinPicture::ScoutingPersonality:
      // Person works in its own grid, so the painter is moved and scaled for it and then put back.
      // The figure has a fixed width of 11 * 1.6 = 17.6 and does not grow with the disc, unlike
      // the other signs, which are derived from r.
      p.save();
      p.translate(c.x() - 10.5, c.y() - 11);
      p.scale(1.6, 1.5);
      Person(p, "white");
      p.restore();
      break;
    case SkinPicture::ScoutingStrength:
    case SkinPicture::ScoutingWeakness:
      Line(p, c - QPointF(r / 2, 0), c + QPointF(r / 2, 0), "white", 5.0, Qt::FlatCap);
      // Both signs share the horizontal bar; the upright one turns the minus into a plus.
      if (picture == SkinPicture::ScoutingStrength)
        Line(p, c - QPointF(0, r / 2), c + QPointF(0, r / 2), "white", 5.0, Qt::FlatCap);
      break;
    case SkinPicture::ScoutingAbility:
      FillPath(p, StarPath(c, r * 0.62, r * 0.27), "gold");
      break;
    case SkinPicture::ScoutingPotential:
      Arrow(p, c + QPointF(-r / 2.5, r / 2), c + QPointF(r / 2.5, -r / 2), "white");
      break;
    default:
      DrawText(p, QStringLiteral("C"), c, r * 0.8, "white");
      break;
  }
}

void PaintPicture(QPainter& p, SkinPicture picture, int w, int h) {
  // There is no default label, so a compiler that warns about unhandled enumerators points here
  // when a picture is added. A value without a case leaves the image transparent. Painters called
  // with the painter alone rely on the entry having the size of their fixed coordinates.
  switch (picture) {
    case SkinPicture::StarGold:
      return PaintStar(p, w, h, "gold", false);
    case SkinPicture::StarSilver:
      return PaintStar(p, w, h, "silver", false);
    case SkinPicture::StarHalfGold:
      return PaintStar(p, w, h, "gold", true);
    case SkinPicture::StarHalfSilver:
      return PaintStar(p, w, h, "silver", true);
    case SkinPicture::DressedIcon:
      return PaintDressed(p);
    case SkinPicture::StatusInjured:
      return PaintInjured(p, false);
    case SkinPicture::StatusLightlyInjured:
      return PaintInjured(p, true);
    case SkinPicture::MoodGreat:
    case SkinPicture::MoodVeryGood:
    case SkinPicture::MoodGood:
    case SkinPicture::MoodUndecided:
    case SkinPicture::MoodUnhappy:
    case SkinPicture::MoodVeryUnhappy:
    case SkinPicture::MoodAngry:
      return PaintMood(p, picture);
    case SkinPicture::RatingBarBackground:
      return PaintRatingBarBackground(p, w, h);
    case SkinPicture::FlagYellow:
      return PaintFlag(p, "gold", false);
    case SkinPicture::FlagGreen:
      return PaintFlag(p, "green", false);
    case SkinPicture::FlagBlueGoal:
      return PaintFlag(p, "link", true);
    case SkinPicture::FlagRedGoal:
      return PaintFlag(p, "red", true);
    case SkinPicture::ActiveZone:
      return PaintActiveZone(p, w, h);
    case SkinPicture::FilterButtonUp:
      return PaintButton(p, w, h, "steel", "navy", "red");
    case SkinPicture::FilterButtonOver:
      return PaintButton(p, w, h, "navy", "steel", nullptr);
    case SkinPicture::FilterButtonDisabled:
      return PaintButton(p, w, h, "frost", "mist", nullptr);
    case SkinPicture::ActionButtonUp:
      return PaintButton(p, w, h, "navy", "steel", nullptr);
    case SkinPicture::ActionButtonOver:
      return PaintButton(p, w, h, "red", "redDark", nullptr);
    case SkinPicture::AssistantGmHelp:
      return PaintAssistantHelp(p, w, h);
    case SkinPicture::PageHelp:
      return PaintPageHelp(p, w, h);
    case SkinPicture::FinishTodayIcon:
      return PaintFinishToday(p);
    case SkinPicture::TopBarMenuButton:
      return PaintTopBarButton(p, w, h);
    case SkinPicture::QuickHomeIcon:
      return PaintQuickHome(p);
    case SkinPicture::QuickNewsIcon:
      return PaintQuickNews(p);
    case SkinPicture::QuickSearchIcon:
      return PaintQuickSearch(p);
    case SkinPicture::QuickBookmarksIcon:
      return PaintQuickBookmarks(p);
    case SkinPicture::ArrowBackIcon:
    case SkinPicture::ArrowNextIcon:
      return PaintArrow(p, picture == SkinPicture::ArrowBackIcon);
    case SkinPicture::GameMenuSave:
    case SkinPicture::GameMenuSaveAs:
    case SkinPicture::GameMenuSaveQuickstart:
    case SkinPicture::GameMenuSetup:
    case SkinPicture::GameMenuStartScreen:
    case SkinPicture::GameMenuOnlineLeague:
    case SkinPicture::GameMenuExit:
      return PaintGameMenuIcon(p, picture);
    case SkinPicture::NewsNetworkLogo:
      return PaintNewsNetworkLogo(p, w, h);
    case SkinPicture::StartExitUp:
    case SkinPicture::StartExitOver:
      return PaintStartExit(p, w, h, picture == SkinPicture::StartExitOver);
    case SkinPicture::StartLogo:
      return PaintStartLogo(p, w);
    case SkinPicture::StartContinueUp:
      return PaintStartButton(p, w, h, QStringLiteral("CONTINUE"), 0);
    case SkinPicture::StartContinueOver:
      return PaintStartButton(p, w, h, QStringLiteral("CONTINUE"), 1);
    case SkinPicture::StartContinueDisabled:
      return PaintStartButton(p, w, h, QStringLiteral("CONTINUE"), 2);
    case SkinPicture::StartCustomUp:
    case SkinPicture::StartCustomOver:
      // The comparison is a bool that becomes the button's state, 0 for normal and 1 for under the
      // mouse. Only the continue button has a disabled picture, so it passes its states as
      // numbers.
      return PaintStartButton(p, w, h, QStringLiteral("NEW FICTIONAL GAME"), picture == SkinPicture::StartCustomOver);
    case SkinPicture::StartLoadUp:
    case SkinPicture::StartLoadOver:
      return PaintStartButton(p, w, h, QStringLiteral("LOAD GAME"), picture == SkinPicture::StartLoadOver);
    case SkinPicture::StartQuickstartUp:
    case SkinPicture::StartQuickstartOver:
      return PaintStartButton(p, w, h, QStringLiteral("QUICK START"), picture == SkinPicture::StartQuickstartOver);
    case SkinPicture::StartModernUp:
    case SkinPicture::StartModernOver:
      return PaintStartButton(p, w, h, QStringLiteral("NEW MODERN GAME"), picture == SkinPicture::StartModernOver);
    case SkinPicture::StartPreferencesUp:
    case SkinPicture::StartPreferencesOver:
      return PaintStartButton(p, w, h, QStringLiteral("PREFERENCES"), picture == SkinPicture::StartPreferencesOver);
    case SkinPicture::StartHistoricalUp:
    case SkinPicture::StartHistoricalOver:
      return PaintStartButton(p, w, h, QStringLiteral("NEW HISTORICAL GAME"),
                              picture == SkinPicture::StartHistoricalOver);
    case SkinPicture::StartSmallUp:
      return PaintButton(p, w, h, "navy", "steel", nullptr);
    case SkinPicture::StartSmallOver:
      return PaintButton(p, w, h, "steel", "linkLight", nullptr);
    case SkinPicture::StartMakerLogo:
    case SkinPicture::StartStudioLogo:
      return PaintCornerLogo(p, w, h, picture == SkinPicture::StartMakerLogo);
    case SkinPicture::RinkTactics:
      return PaintTacticsRink(p);
    case SkinPicture::WizardAssistant:
      return PaintWizardAssistant(p);
    case SkinPicture::SpinUp:
      // The two triangles fill a fixed area 8 wide and 5 high.
      return FillPath(p, Polygon(QPolygonF({{0, 5}, {8, 5}, {4, 0}})), "steel");
    case SkinPicture::SpinDown:
      return FillPath(p, Polygon(QPolygonF({{0, 0}, {8, 0}, {4, 5}})), "steel");
    case SkinPicture::DudTeaser:
      return PaintDudTeaser(p, w, h);
    case SkinPicture::ChampIconHistory:
      return PaintChampIconHistory(p, w, h);
    case SkinPicture::AccomplishmentsIcon:
      return PaintAccomplishmentsIcon(p, w, h);
    case SkinPicture::ScoutingPersonality:
    case SkinPicture::ScoutingStrength:
    case SkinPicture::ScoutingWeakness:
    case SkinPicture::ScoutingAbility:
    case SkinPicture::ScoutingPotential:
    case SkinPicture::ScoutingCurrentRole:
      return PaintScoutingIcon(p, picture, w, h);
    case SkinPicture::WorldIcon:
      return PaintWorldIcon(p);
    case SkinPicture::WorldPagePrev:
    case SkinPicture::WorldPageNext:
      return PaintPageArrow(p, picture == SkinPicture::WorldPagePrev);
    case SkinPicture::HelpClose:
      Line(p, {2, 2}, {w - 2.0, h - 2.0}, "white", 2.0);
      return Line(p, {w - 2.0, 2}, {2, h - 2.0}, "white", 2.0);
    case SkinPicture::Count:
      return;
  }
}

// ---------------------------------------------------------------------------------------------
// Award icons on a 27 x 27 grid: a navy medal with a gold rim and the award's emblem.

void PaintAward(QPainter& p, int kind) {
  // PaintSkinPicture has scaled the painter, so the numbers here, pen widths included, are units
  // of the 27 grid and not pixels. An unknown kind gets this empty medal.
  Disc(p, {13.5, 13.5}, 12.2, "navy", "gold", 2.0);
  switch (kind) {
    case 0:  // most valuable player
      FillPath(p, StarPath({13.5, 14}, 8, 3.6), "gold");
      break;
    case 1: {  // playoff most valuable player: a cup
      QPainterPath bowl;
      bowl.moveTo(7.5, 6.5);
      bowl.lineTo(19.5, 6.5);
      bowl.cubicTo(19.5, 12, 17, 14, 13.5, 14);
      bowl.cubicTo(10, 14, 7.5, 12, 7.5, 6.5);
      bowl.closeSubpath();
      FillPath(p, bowl, "gold");
      p.setPen(Qt::NoPen);
      p.setBrush(Colour("gold"));
      p.drawRect(QRectF(12.3, 13.5, 2.4, 4));
      p.drawRect(QRectF(9, 17.5, 9, 2.5));
      break;
    }
    case 2: {  // best goalie: a mask with its cage
      QPainterPath mask;
      mask.addRoundedRect(QRectF(8.5, 5.5, 10, 16), 5, 5);
      FillPath(p, mask, "white");
      for (qreal y : {12.5, 15.5}) Line(p, {9.5, y}, {17.5, y}, "ink", 1.0, Qt::FlatCap);
      Line(p, {13.5, 11.5}, {13.5, 20}, "ink", 1.0, Qt::FlatCap);
      Disc(p, {11.3, 9.3}, 1.1, "ink");
      Disc(p, {15.7, 9.3}, 1.1, "ink");
      break;
    }
    case 3: {  // best defender: a shield
      QPainterPath shield;
      shield.moveTo(8, 6.5);
      shield.lineTo(19, 6.5);
      shield.lineTo(19, 12.5);
      shield.cubicTo(19, 17, 16, 19.5, 13.5, 21);
      shield.cubicTo(11, 19.5, 8, 17, 8, 12.5);
      shield.closeSubpath();
      FillPath(p, shield, "silver");
      Line(p, {13.5, 8}, {13.5, 19}, "navy", 1.2, Qt::FlatCap);
      break;
    }
    case 4:  // best rookie: two chevrons
      Polyline(p, QPolygonF({{8, 13}, {13.5, 8}, {19, 13}}), "white", 2.6);
      Polyline(p, QPolygonF({{8, 19}, {13.5, 14}, {19, 19}}), "gold", 2.6);
      break;
    case 5:  // best general manager: collar and tie
      FillPath(p, Polygon(QPolygonF({{7.5, 6.5}, {19.5, 6.5}, {13.5, 13}})), "white");
      FillPath(p, Polygon(QPolygonF({{13.5, 9}, {15.6, 11.2}, {14.8, 19}, {13.5, 21}, {12.2, 19}, {11.4, 11.2}})),
               "red");
      break;
    case 6:  // best defensive forward: a wall
      p.setPen(Qt::NoPen);
      p.setBrush(Colour("silver"));
      for (int row = 0; row < 3; ++row) {
        const qreal y = 8 + row * 4;
        const qreal offset = row % 2 == 0 ? 0 : 3;
        // Bricks are 5 long with a gap of 1, and the middle row is shifted by 3. The last brick is
        // cut at x 20: the outer rows have bricks at 7, 13 and 19 with lengths 5, 5 and 1, the
        // middle row at 10 and 16 with lengths 5 and 4.
        for (qreal x = 7 + offset; x < 20; x += 6) p.drawRect(QRectF(x, y, std::min<qreal>(5, 20 - x), 3.2));
      }
      break;
    case 7: {  // most goals: the net with its light
      p.setBrush(Qt::NoBrush);
      p.setPen(Pen("white", 1.6));
      p.drawRect(QRectF(7.5, 10.5, 12, 8.5));
      for (qreal x : {11.5, 15.5}) Line(p, {x, 11}, {x, 18.5}, "mist", 1.0, Qt::FlatCap);
      Line(p, {8, 14.7}, {19, 14.7}, "mist", 1.0, Qt::FlatCap);
      Disc(p, {13.5, 7}, 2.4, "red");
      break;
    }
    case 8:  // most points: rising bars
      p.setPen(Qt::NoPen);
      p.setBrush(Colour("gold"));
      p.drawRect(QRectF(7.5, 15, 3.4, 4.5));
      p.drawRect(QRectF(11.8, 11, 3.4, 8.5));
      p.drawRect(QRectF(16.1, 7, 3.4, 12.5));
      break;
    case 9:  // best plus-minus
      Line(p, {9.5, 10}, {17.5, 10}, "white", 2.2, Qt::FlatCap);
      Line(p, {13.5, 6}, {13.5, 14}, "white", 2.2, Qt::FlatCap);
      Line(p, {9.5, 18.5}, {17.5, 18.5}, "gold", 2.2, Qt::FlatCap);
      break;
    case 10:  // best save percentage: a check mark
      Polyline(p, QPolygonF({{8, 14}, {12, 18.5}, {19.5, 8.5}}), "white", 3.0);
      break;
    case 11: {  // fewest goals against: a padlock
      p.setBrush(Qt::NoBrush);
      p.setPen(Pen("silver", 2.0, Qt::FlatCap));
      // The upper half of an ellipse, ending at y 10.5 on both sides. The two short lines carry it
      // on to 12.5, and the body, drawn later from y 12, hides their ends.
      p.drawArc(QRectF(10, 6.5, 7, 8), 0, 180 * 16);
      Line(p, {10, 10.5}, {10, 12.5}, "silver", 2.0, Qt::FlatCap);
      Line(p, {17, 10.5}, {17, 12.5}, "silver", 2.0, Qt::FlatCap);
      RoundRect(p, QRectF(8, 12, 11, 8.5), 1.5, "gold");
      Disc(p, {13.5, 15.5}, 1.3, "navy");
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Player menu icons on a 16 x 16 grid.

void PaintMenuIcon(QPainter& p, PlayerMenuIcon icon) {
  // As with the awards, the painter is already scaled, here to units of a sixteenth of the
  // picture. Count draws nothing.
  switch (icon) {
    case PlayerMenuIcon::RemoveOffer:
      Sheet(p);
      Line(p, {8.5, 8.5}, {14.5, 14.5}, "red", 2.2);
      Line(p, {14.5, 8.5}, {8.5, 14.5}, "red", 2.2);
      break;
    case PlayerMenuIcon::ToInjuryList:
      RoundRect(p, QRectF(1.5, 1.5, 13, 13), 3, "white", "red", 1.2);
      p.setPen(Qt::NoPen);
      p.setBrush(Colour("red"));
      p.drawRect(QRectF(6.5, 3.5, 3, 9));
      p.drawRect(QRectF(3.5, 6.5, 9, 3));
      break;
    case PlayerMenuIcon::ToActiveRoster:
    case PlayerMenuIcon::ToMajorTeam:
      Arrow(p, {8, 15}, {8, 1}, "green");
      break;
    case PlayerMenuIcon::ToReserveList:
      Arrow(p, {8, 1}, {8, 12}, "slate");
      Line(p, {2, 14.5}, {14, 14.5}, "slate", 2.0, Qt::FlatCap);
      break;
    case PlayerMenuIcon::ClaimPlayer:
      Person(p, "steel");
      Badge(p, true);
      break;
    case PlayerMenuIcon::WithdrawClaim:
      Person(p, "steel");
      Badge(p, false);
      break;
    case PlayerMenuIcon::AssignScout:
      p.setPen(Qt::NoPen);
      p.setBrush(Colour("ink"));
      p.drawRect(QRectF(6, 6, 4, 3));
      Disc(p, {4.5, 10}, 3.8, "steel", "ink", 1.0);
      Disc(p, {11.5, 10}, 3.8, "steel", "ink", 1.0);
      Disc(p, {4.5, 10}, 1.8, "linkLight");
      Disc(p, {11.5, 10}, 1.8, "linkLight");
      break;
    case PlayerMenuIcon::ChangeTeamRole:
      Person(p, "steel");
      FillPath(p, StarPath({11.8, 11.5}, 4.3, 1.9), "gold", "ink", 1.0);
      break;
    case PlayerMenuIcon::ChangePosition:
      // The two arrows overlap in the middle: one shaft runs from 5 to 10, the other from 11 back
      // to 6. Together they look like one arrow with a head at each end.
      Arrow(p, {5, 8}, {15, 8}, "link");
      Arrow(p, {11, 8}, {1, 8}, "link");
      break;
    case PlayerMenuIcon::ChangeJerseyNo:
      p.save();
      // Brings the 20 x 20 jersey onto the 16 grid. The pen is scaled as well, so 1.25 comes out
      // as 1. The strokes after the restore are in grid units again, placed evenly round x 8, the
      // jersey's middle.
      p.scale(0.8, 0.8);
      FillPath(p, JerseyPath(), "link", "ink", 1.25);
      p.restore();
      Line(p, {6.6, 6.5}, {6.6, 12.5}, "white", 1.4, Qt::FlatCap);
      Line(p, {9.4, 6.5}, {9.4, 12.5}, "white", 1.4, Qt::FlatCap);
      break;
    case PlayerMenuIcon::ScratchPlayer:
      p.save();
      p.scale(0.8, 0.8);
      FillPath(p, JerseyPath(), "silver", "slate", 1.25);
      p.restore();
      Line(p, {2, 14}, {14, 2}, "red", 2.2);
      break;
    case PlayerMenuIcon::RenewContract: {
      p.setBrush(Qt::NoBrush);
      p.setPen(Pen("green", 2.2, Qt::FlatCap));
      // Runs anticlockwise from 100 to 370 degrees and leaves a gap at the upper right. The
      // arrowhead sits on the end near the top and points right into the gap, so the sign reads as
      // turning clockwise.
      p.drawArc(QRectF(2.5, 2.5, 11, 11), 100 * 16, 270 * 16);
      FillPath(p, Polygon(QPolygonF({{5, 0.5}, {10, 3.2}, {5, 6.8}})), "green");
      break;
    }
    case PlayerMenuIcon::TradeOffer:
      Arrow(p, {1, 4.5}, {15, 4.5}, "link");
      Arrow(p, {15, 11.5}, {1, 11.5}, "amber");
      break;
    case PlayerMenuIcon::ToFarmTeam:
      Arrow(p, {8, 1}, {8, 15}, "amber");
      break;
    case PlayerMenuIcon::BuyoutRights:
      Disc(p, {8, 8}, 6.8, "gold", "ink", 1.0);
      DrawText(p, QStringLiteral("S"), {8, 8}, 7.5, "ink");
      // The stroke alphabet has no currency sign, so the letter with this upright line makes one.
      Line(p, {8, 2.8}, {8, 13.2}, "ink", 1.0, Qt::FlatCap);
      break;
    case PlayerMenuIcon::RemoveFromTradeBlock:
      Block(p);
      Badge(p, false);
      break;
    case PlayerMenuIcon::PlaceOnTradeBlock:
      Block(p);
      Badge(p, true);
      break;
    case PlayerMenuIcon::AddToShortlist:
      ListLines(p);
      Badge(p, true);
      break;
    case PlayerMenuIcon::RemoveFromShortlist:
      ListLines(p);
      Badge(p, false);
      break;
    case PlayerMenuIcon::LapsePlayerRights:
      Sheet(p);
      p.setBrush(Qt::NoBrush);
      p.setPen(Pen("red", 1.8));
      p.drawEllipse(QPointF(11, 11), 4, 4);
      // The slash reaches about 3.8 from the centre of the circle of radius 4, so it meets the
      // ring without sticking out.
      Line(p, {8.3, 13.7}, {13.7, 8.3}, "red", 1.8);
      break;
    case PlayerMenuIcon::Count:
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// The animation strip: a puck carried across a strip of ice into the net, frame n at phase
// (n - 1) / 72 of the run.

void PaintAnimationFrame(QPainter& p, int w, int h, int frame) {
  // Frames count from 1. The cast keeps the division from being one of whole numbers. The phase
  // starts at 0 and stays below 1: the last frame of 72 has 71/72, so when the strip repeats, no
  // position is shown twice.
  const qreal phase = (frame - 1) / static_cast<qreal>(kSimAnimationFrameFiles);
  RoundRect(p, QRectF(0.5, 2.5, w - 1, h - 5), 6, "ice", "mist", 1.0);
  p.setPen(Qt::NoPen);
  p.setBrush(Colour("link"));
  p.drawRect(QRectF(w * 0.33, 3, 2, h - 6));
  p.drawRect(QRectF(w * 0.67 - 2, 3, 2, h - 6));
  p.setBrush(Colour("red"));
  p.drawRect(QRectF(w * 0.5 - 1, 3, 2, h - 6));
  // The net on the right.
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen("red", 1.5, Qt::FlatCap));
  p.drawRect(QRectF(w - 14, 7, 8, 11));
  for (qreal y : {10.5, 14.0}) Line(p, {w - 13.0, y}, {w - 7.0, y}, "mist", 1.0, Qt::FlatCap);

  // The puck travels from x 18 towards w - 18. At 72 frames, frame 37 has phase 0.5 and puts it at
  // w / 2. Near the end its front, 4.5 ahead, comes just past the net's left edge at w - 14.
  const qreal x = 18 + (w - 36) * phase;
  const qreal y = 15.5;
  // Speed lines behind the puck.
  for (int i = 0; i < 3; ++i) {
    // The lines end 8 behind the puck and get longer downwards: 8, 12 and 16.
    const qreal length = 10 + 4 * i;
    Line(p, {x - 6 - length, y - 2.5 + 2.5 * i}, {x - 8, y - 2.5 + 2.5 * i}, "mist", 1.2, Qt::FlatCap);
  }
  // The stick follows the puck and rocks back and forth as it handles it.
  const qreal swing = std::sin(phase * 2 * kPi * 9) * 0.35;
  const QPointF heel(x - 9 + 3 * std::sin(phase * 2 * kPi * 9), y + 3);
  // The angle moves between 0.55 and 1.25 radians, and the heel slides by up to 3 with the same
  // sine, so tilt and slide stay in step.
  const QPointF grip(heel.x() - 14 * std::cos(0.9 + swing), heel.y() - 16 * std::sin(0.9 + swing));
  Line(p, grip, heel, "steel", 2.2, Qt::FlatCap);
  Line(p, heel, heel + QPointF(6, 0), "ink", 2.6, Qt::FlatCap);
  QPainterPath puck;
  puck.addEllipse(QPointF(x, y), 4.5, 2.6);
  FillPath(p, puck, "ink");
}

// ---------------------------------------------------------------------------------------------
// The default pictures: silhouettes on a frosted card, 170 x 154.

void PaintDefaultPicture(QPainter& p, DefaultPicture picture, int w, int h) {
  p.fillRect(QRect(0, 0, w, h), Colour("frost"));
  const qreal c = w / 2.0;
  QPainterPath body;
  // The body is shared by the three pictures and only its width differs. At w = 170 the goalie's
  // body spans 15 to 155, the others' 23 to 147. Filling is left to the cases, as each has its own
  // colour and draws its details over it.
  const qreal shoulders = picture == DefaultPicture::Goalie ? 64 : 56;
  body.moveTo(c - shoulders - 6, h);
  body.cubicTo(c - shoulders - 4, 112, c - shoulders + 8, 100, c, 100);
  body.cubicTo(c + shoulders - 8, 100, c + shoulders + 4, 112, c + shoulders + 6, h);
  body.closeSubpath();
  switch (picture) {
    case DefaultPicture::Skater: {
      FillPath(p, body, "navy");
      p.setPen(Qt::NoPen);
      p.setBrush(Colour("white"));
      p.drawRect(QRectF(c - shoulders, 132, 2 * shoulders, 6));
      Polyline(p, QPolygonF({{c - 12, 101}, {c, 112}, {c + 12, 101}}), "white", 4);
      Disc(p, {c, 66}, 27, "silver");
      QPainterPath helmet;
      helmet.moveTo(c - 30, 66);
      helmet.cubicTo(c - 30, 30, c + 30, 30, c + 30, 66);
      helmet.lineTo(c + 30, 60);
      helmet.lineTo(c - 30, 60);
      helmet.closeSubpath();
      FillPath(p, helmet, "steel");
      // FillPath without an outline has left the pen off, so the helmet's brim gets no border.
      p.setBrush(Colour("steel"));
      p.drawRect(QRectF(c - 31, 56, 62, 6));
      break;
    }
    case DefaultPicture::Goalie: {
      FillPath(p, body, "steel");
      RoundRect(p, QRectF(c - shoulders + 4, 108, 30, 16), 6, "white");
      RoundRect(p, QRectF(c + shoulders - 34, 108, 30, 16), 6, "white");
      QPainterPath mask;
      // Drawn after the body and the pads, because the mask reaches down to y 102 and overlaps the
      // shoulders, which begin at 100.
      mask.addRoundedRect(QRectF(c - 27, 30, 54, 72), 26, 26);
      FillPath(p, mask, "white", "slate", 2);
      p.setBrush(Qt::NoBrush);
      for (qreal y : {66.0, 76.0, 86.0}) Line(p, {c - 20, y}, {c + 20, y}, "ink", 2.2, Qt::FlatCap);
      for (qreal x : {-10.0, 0.0, 10.0}) Line(p, {c + x, 60}, {c + x, 94}, "ink", 2.2, Qt::FlatCap);
      RoundRect(p, QRectF(c - 20, 44, 40, 10), 4, "red");
      break;
    }
    case DefaultPicture::Staff: {
      FillPath(p, body, "navy");
      FillPath(p, Polygon(QPolygonF({{c - 18, 100}, {c + 18, 100}, {c, 138}})), "white");
      FillPath(p, Polygon(QPolygonF({{c, 104}, {c + 6, 110}, {c + 4, 146}, {c, 152}, {c - 4, 146}, {c - 6, 110}})),
               "red");
      Polyline(p, QPolygonF({{c - 18, 100}, {c - 8, 128}, {c - 16, 134}}), "steel", 3);
      Polyline(p, QPolygonF({{c + 18, 100}, {c + 8, 128}, {c + 16, 134}}), "steel", 3);
      Disc(p, {c, 64}, 28, "silver");
      break;
    }
    case DefaultPicture::Count:
      break;
  }
}
}  // namespace

QImage PaintSkinPicture(const SkinFileEntry& entry, bool antialias) {
  // Premultiplied alpha is the format QPainter blends in best. A new QImage holds undefined
  // pixels, so the transparent fill has to come before the first stroke.
  QImage image(entry.width, entry.height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // The index alone is not enough for this test, because the same number means something else in
  // the other groups.
  const bool zone = entry.group == SkinFileGroup::Picture && entry.index == static_cast<int>(SkinPicture::ActiveZone);
  {
    // The block ends the painter's life before the image is converted below; an image should not
    // be read or copied while a painter is still active on it.
    QPainter p(&image);
    // The active zone is a figure of two flat colours. Smoothing would add mixed shades along its
    // edges, so it stays off whatever the caller asks for.
    p.setRenderHint(QPainter::Antialiasing, antialias && !zone);
    switch (entry.group) {
      case SkinFileGroup::Picture:
        PaintPicture(p, static_cast<SkinPicture>(entry.index), entry.width, entry.height);
        break;
      case SkinFileGroup::RatingBar:
        PaintRatingBar(p, entry.width, entry.height, entry.index);
        break;
      case SkinFileGroup::Award:
        // Maps the 27 grid onto the entry's size, so an award can have any size. With a width of
        // 54, one grid unit is 2 pixels. Unequal width and height would stretch the picture.
        p.scale(entry.width / 27.0, entry.height / 27.0);
        PaintAward(p, entry.index);
        break;
      case SkinFileGroup::PlayerMenuIcon:
        p.scale(entry.width / 16.0, entry.height / 16.0);
        PaintMenuIcon(p, static_cast<PlayerMenuIcon>(entry.index));
        break;
      case SkinFileGroup::SimAnimationFrame:
        PaintAnimationFrame(p, entry.width, entry.height, entry.index);
        break;
      case SkinFileGroup::DefaultPicture:
        PaintDefaultPicture(p, static_cast<DefaultPicture>(entry.index), entry.width, entry.height);
        break;
      case SkinFileGroup::TacticZone:
        PaintTacticZone(p, entry.width, entry.height, entry.index);
        break;
    }
  }
  return image.convertToFormat(QImage::Format_ARGB32);
}

bool WriteSkinPictures(const QString& skinFolder, const QString& miscFolder, QString* error) {
  // Stops at the first file that fails. Files written before it remain, and existing files of the
  // same name are replaced. `error` may be null and is left alone on success.
  const auto write = [error](const QString& folder, const QVector<SkinFileEntry>& files) {
    for (const SkinFileEntry& entry : files) {
      const QString file = QDir(folder).filePath(entry.path);
      // The entry's path may contain folders, so the parent of the file is created first; mkpath
      // also succeeds when it already exists. The || keeps the picture from being painted when
      // there is no folder to hold it.
      if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !PaintSkinPicture(entry).save(file, "PNG")) {
        if (error) *error = QStringLiteral("Could not write %1").arg(file);
        return false;
      }
    }
    return true;
  };
  // The && skips the second folder if the first one failed, so `error` names the first file that
  // could not be written.
  return write(skinFolder, SkinFiles()) && write(miscFolder, DefaultPictureFiles());
}
