/*
 * Turns a flag's drawing text into an image in two stages, parsing and painting. DrawNationFlag
 * checks the size, the layout name, the number of colours and each colour in that order, and
 * leaves through Fail at the first problem, before an image is made. The colour limits in kLayouts
 * let Draw index its colour list without further tests. Painting goes from back to front, so the
 * field comes first and the charges cover it.
 */
#include "world/records/nationflag.h"

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>
#include <QStringList>

namespace {
constexpr int kMaxFlagSide = 4096;
constexpr int kMaxBands = 15;
constexpr int kMaxFieldBands = 14;

struct Layout {
  const char* name;
  int minColours;
  int maxColours;
};

// Each name here needs its own branch in Draw, which compares the same texts; a layout without one
// would come out fully transparent. Canton and triangle take 1 + 14 = 15 colours because one of
// them is the charge and not a band.
constexpr Layout kLayouts[] = {
    {"h", 2, kMaxBands}, {"v", 2, kMaxBands},
    {"nordic", 2, 3},    {"cross", 2, 2},
    {"disc", 2, 2},      {"canton", 2, 1 + kMaxFieldBands},
    {"saltire", 2, 4},   {"triangle", 2, 1 + kMaxFieldBands},
};

const Layout* FindLayout(const QString& name) {
  for (const Layout& layout : kLayouts)
    if (name == QLatin1String(layout.name)) return &layout;
  return nullptr;
}

QImage Fail(QString* error, const QString& message) {
  if (error) *error = message;
  return QImage();
}

// Band i of n along a side of length: integer edges, so the bands fill the side without gaps.
int BandEdge(int i, int n, int length) { return (i * length + n / 2) / n; }

void FillHorizontalBands(QPainter& p, const QList<QColor>& bands, int w, int h) {
  const int n = bands.size();
  for (int i = 0; i < n; ++i) {
    // Both edges are computed from the index, so rounding never adds up and one band ends where
    // the next starts. Three bands on a height of 16 have the edges 0, 5, 11 and 16, which makes
    // them 5, 6 and 5 pixels high.
    const int top = BandEdge(i, n, h);
    p.fillRect(QRect(0, top, w, BandEdge(i + 1, n, h) - top), bands.at(i));
  }
}

void FillVerticalBands(QPainter& p, const QList<QColor>& bands, int w, int h) {
  const int n = bands.size();
  for (int i = 0; i < n; ++i) {
    const int left = BandEdge(i, n, w);
    p.fillRect(QRect(left, 0, BandEdge(i + 1, n, w) - left, h), bands.at(i));
  }
}

// A full-length cross of the given thickness centred on (cx, cy).
void FillCross(QPainter& p, const QColor& colour, double cx, double cy, double thickness, int w, int h) {
  p.fillRect(QRectF(cx - thickness / 2, 0, thickness, h), colour);
  p.fillRect(QRectF(0, cy - thickness / 2, w, thickness), colour);
}

// The field of canton and triangle: the first colour and the colours after the charge, as bands.
QList<QColor> FieldBands(const QList<QColor>& colours) {
  // Colour 1 is the charge and is left out: colours 0, 1, 2, 3 give the bands 0, 2, 3.
  QList<QColor> bands{colours.at(0)};
  for (int i = 2; i < colours.size(); ++i) bands.append(colours.at(i));
  return bands;
}

void Draw(QPainter& p, const QString& layout, const QList<QColor>& c, int w, int h) {
  const double shortSide = qMin(w, h);
  if (layout == QLatin1String("h")) {
    FillHorizontalBands(p, c, w, h);
  } else if (layout == QLatin1String("v")) {
    FillVerticalBands(p, c, w, h);
  } else if (layout == QLatin1String("nordic")) {
    p.fillRect(QRect(0, 0, w, h), c.at(0));
    const double cx = w * 0.375;
    const bool inner = c.size() > 2;
    // The outer cross is wider when it must show a border round an inner one: at a height of 16 it
    // is 4 pixels thick around an inner 2, but 3.2 when it stands alone.
    FillCross(p, c.at(1), cx, h / 2.0, h * (inner ? 0.25 : 0.2), w, h);
    if (inner) FillCross(p, c.at(2), cx, h / 2.0, h * 0.125, w, h);
  } else if (layout == QLatin1String("cross")) {
    p.fillRect(QRect(0, 0, w, h), c.at(0));
    const double arm = shortSide * 0.3;
    const double half = shortSide * 0.1;
    const QPointF centre(w / 2.0, h / 2.0);
    p.fillRect(QRectF(centre.x() - half, centre.y() - arm, 2 * half, 2 * arm), c.at(1));
    p.fillRect(QRectF(centre.x() - arm, centre.y() - half, 2 * arm, 2 * half), c.at(1));
  } else if (layout == QLatin1String("disc")) {
    p.fillRect(QRect(0, 0, w, h), c.at(0));
    const double r = shortSide * 0.3;
    p.setPen(Qt::NoPen);
    p.setBrush(c.at(1));
    p.drawEllipse(QPointF(w / 2.0, h / 2.0), r, r);
  } else if (layout == QLatin1String("canton")) {
    FillHorizontalBands(p, FieldBands(c), w, h);
    p.fillRect(QRect(0, 0, (w + 1) / 2, (h + 1) / 2), c.at(1));
  } else if (layout == QLatin1String("saltire")) {
    p.fillRect(QRect(0, 0, w, h), c.at(0));
    QPen pen(c.at(1), shortSide * 0.2, Qt::SolidLine, Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(QPointF(0, 0), QPointF(w, h));
    p.drawLine(QPointF(0, h), QPointF(w, 0));
    p.setPen(Qt::NoPen);
    if (c.size() > 2) FillCross(p, c.at(2), w / 2.0, h / 2.0, h * (c.size() > 3 ? 1.0 / 3 : 0.2), w, h);
    if (c.size() > 3) FillCross(p, c.at(3), w / 2.0, h / 2.0, h * 0.2, w, h);
  } else if (layout == QLatin1String("triangle")) {
    FillHorizontalBands(p, FieldBands(c), w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(c.at(1));
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(w / 2.0, h / 2.0), QPointF(0, h)}));
  }
}
}  // namespace

QImage DrawNationFlag(const QString& spec, const QSize& size, QString* error) {
  if (error) error->clear();
  if (size.width() < 1 || size.height() < 1 || size.width() > kMaxFlagSide || size.height() > kMaxFlagSide)
    return Fail(error, QStringLiteral("flag size %1x%2 out of range").arg(size.width()).arg(size.height()));
  const int colon = spec.indexOf(QLatin1Char(':'));
  if (colon < 0) return Fail(error, QStringLiteral("flag \"%1\" has no layout").arg(spec));
  const QString layoutName = spec.left(colon).trimmed();
  const Layout* layout = FindLayout(layoutName);
  if (!layout) return Fail(error, QStringLiteral("unknown flag layout \"%1\"").arg(layoutName));

  // Empty parts are kept and counted, so a trailing semicolon adds a colour: it either exceeds the
  // layout's limit or fails the pattern below.
  const QStringList parts = spec.mid(colon + 1).split(QLatin1Char(';'));
  if (parts.size() < layout->minColours || parts.size() > layout->maxColours)
    return Fail(error, QStringLiteral("flag layout \"%1\" takes %2 to %3 colours, not %4")
                           .arg(layoutName)
                           .arg(layout->minColours)
                           .arg(layout->maxColours)
                           .arg(parts.size()));
  // QColor alone would also take colour names and other hex lengths; the pattern admits just the
  // six-digit form.
  static const QRegularExpression colourPattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
  QList<QColor> colours;
  for (const QString& part : parts) {
    const QString text = part.trimmed();
    if (!colourPattern.match(text).hasMatch())
      return Fail(error, QStringLiteral("bad flag colour \"%1\" (not #RRGGBB)").arg(text));
    colours.append(QColor(text));
  }

  QImage image(size, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so it is cleared before anything is blended onto it.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  Draw(painter, layoutName, colours, size.width(), size.height());
  painter.end();
  return image;
}
