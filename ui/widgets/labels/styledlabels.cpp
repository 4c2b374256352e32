/*
 * Defines the label classes of the interface, most of them QLabel under another type, and a faster
 * paint path for some of them. PaintKeptLabelText draws a one-line plain text from a prepared
 * static text and returns false when QLabel has to paint instead. GameLineupLabel does the same
 * for a linked name with a text after it: PrepareLinkText parses and lays out the label's text,
 * and the paint and region methods work from that result, so it has to run before they use the
 * layout. A change of the text after the link can then repaint just the pieces that differ. The
 * remaining code fills titled panels, the award row, club links and faded pictures.
 */
#include "ui/widgets/labels/styledlabels.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPicture>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QtMath>
#include <algorithm>

#include "ui/widgets/tables/table.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The last slot starts at 15 * 32 = 480 and its icon ends at 507, so a narrower label cuts the
// row.
constexpr int kAwardSlots = 16;
constexpr int kAwardPlaces = 12;  // award places read in each league
constexpr int kAwardSpacing = 32;
constexpr int kAwardIconSize = 27;
constexpr int kBadgeOffset = 17;
constexpr int kBadgeTop = 16;
constexpr int kBadgeSize = 10;

// AddBoxHeader names the title child with this and SetBoxHeader finds it by the same name.
const QString kBoxHeaderName = QStringLiteral("BoxHeaderLabel");

// The title child every boxed panel carries.
void AddBoxHeader(QLabel* panel, const QString& title) {
  auto* header = new QLabel(panel);
  header->setObjectName(kBoxHeaderName);
  header->setGeometry(0, 5, 350, 20);
  header->setTextFormat(Qt::PlainText);
  header->setText(title);
}

// The search stays with direct children, so the title of a panel nested inside this one is left
// alone. A panel without a title child is not changed.
void SetBoxHeader(QLabel* panel, const QString& title) {
  if (QLabel* header = panel->findChild<QLabel*>(kBoxHeaderName, Qt::FindDirectChildrenOnly)) header->setText(title);
}

// The texts "2015 (NHL)" of the entries of `award` that name `person` in the list asked for.
QStringList WinnerTexts(const CAward& award, const CLeague& league, qint32 person, bool retired) {
  QStringList texts;
  // This kind gives no texts at all, so a winner id in it that happens to equal the person's id is
  // not counted.
  if (award.kind == kAwardBestGeneralManager) return texts;
  // The winners are one flat list cut into entries of fixed size; the division drops an incomplete
  // entry at the end.
  const int rows = award.winners.size() / CAward::kWinnerEntrySize;
  for (int row = 0; row < rows; ++row) {
    const int at = row * CAward::kWinnerEntrySize;
    if (award.winners.at(at + 2) != person) continue;
    if ((award.winners.at(at + 3) != 0) != retired) continue;
    // The stored year is one less than the shown one: 2014 becomes "2015 (NHL)".
    texts << QStringLiteral("%1 (%2)").arg(award.winners.at(at + 1) + 1).arg(league.abbreviation);
  }
  return texts;
}
// Where a text of `size` starts in `area` for the (visual) alignment, as QLabel places it.
QPointF AlignedTopLeft(const QRect& area, Qt::Alignment align, const QSizeF& size) {
  // A text larger than the area gets a start outside it: centring 120 in a width of 100 begins 10
  // left of the area. Callers that mind must clip. Left and top are what remains when no other
  // flag is set.
  qreal x = area.left();
  if (align & Qt::AlignHCenter)
    x += (area.width() - size.width()) / 2;
  else if (align & Qt::AlignRight)
    x = area.left() + area.width() - size.width();
  qreal y = area.top();
  if (align & Qt::AlignVCenter)
    y += (area.height() - size.height()) / 2;
  else if (align & Qt::AlignBottom)
    y = area.top() + area.height() - size.height();
  return {x, y};
}

// A name as QString::toHtmlEscaped wrote it, back to plain text; false for markup or an entity
// it does not write, and for runs of spaces (HTML would fold them).
bool UnescapeGameName(QString& name) {
  if (name.contains(QLatin1Char('<')) || name.contains(QLatin1Char('>')) || name.contains(QLatin1String("  ")))
    return false;
  static const QLatin1String kEntities[] = {QLatin1String("&lt;"), QLatin1String("&gt;"), QLatin1String("&quot;"),
                                            QLatin1String("&amp;")};
  // Same order as kEntities, since one index serves both arrays.
  static const QLatin1Char kPlain[] = {QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('"'), QLatin1Char('&')};
  QString plain;
  plain.reserve(name.size());
  // One pass from left to right, so decoded characters are not decoded again: "&amp;lt;" becomes
  // "&lt;" and not "<". The caller's name is replaced only after the whole text has been accepted.
  for (int at = 0; at < name.size();) {
    if (name.at(at) != QLatin1Char('&')) {
      plain += name.at(at++);
      continue;
    }
    int which = 0;
    while (which < 4 && !name.midRef(at).startsWith(kEntities[which])) ++which;
    if (which == 4) return false;
    plain += kPlain[which];
    at += kEntities[which].size();
  }
  name = plain;
  return true;
}

}  // namespace

StandartLabel::StandartLabel(QWidget* parent) : QLabel(parent) {}
StandartLabelHead::StandartLabelHead(QWidget* parent) : QLabel(parent) {}
StandartLabelPadding::StandartLabelPadding(QWidget* parent) : QLabel(parent) {}
StandartLabelClick::StandartLabelClick(QWidget* parent) : QLabel(parent) {
  // This replaces the whole set of flags: links answer the mouse, but text cannot be selected and
  // links cannot be reached by keyboard.
  setTextInteractionFlags(Qt::LinksAccessibleByMouse);
}
StandartLabelClickNoPadding::StandartLabelClickNoPadding(QWidget* parent) : QLabel(parent) {
  setTextInteractionFlags(Qt::LinksAccessibleByMouse);
}
StandartLabelClickCalendar::StandartLabelClickCalendar(QWidget* parent) : QLabel(parent) {
  setTextInteractionFlags(Qt::LinksAccessibleByMouse);
}
HeaderLabelDialog::HeaderLabelDialog(QWidget* parent) : QLabel(parent) {}
HeaderLabelDialogBlack::HeaderLabelDialogBlack(QWidget* parent) : QLabel(parent) {}
ComplexMenuHeaderLabel::ComplexMenuHeaderLabel(QWidget* parent) : QLabel(parent) {}
TransparentHeaderLabel::TransparentHeaderLabel(QWidget* parent) : QLabel(parent) {}
BoxRowLabel::BoxRowLabel(QWidget* parent) : QLabel(parent) {}
BoxAlternateRowLabel::BoxAlternateRowLabel(QWidget* parent) : QLabel(parent) {}
BlackBackgroundLabel::BlackBackgroundLabel(QWidget* parent) : QLabel(parent) {}
PanelProfileLabel::PanelProfileLabel(QWidget* parent) : QLabel(parent) {}
PlayoffLabel::PlayoffLabel(QWidget* parent) : QLabel(parent) {}
LogoLabel::LogoLabel(QWidget* parent) : QLabel(parent) {}
GameFlagLabel::GameFlagLabel(QWidget* parent) : QLabel(parent) {}
GameInfoLabel::GameInfoLabel(QWidget* parent) : QLabel(parent) {}
// Without a frame shape a frame draws nothing: a style sheet draws its borders with the
// background, and the styles draw no frame for QFrame::NoFrame. Asking costs a palette set-up.
namespace {
bool HasFrameShape(const QFrame& frame) { return frame.frameShape() != QFrame::NoFrame; }
}  // namespace

// Each condition rules out something QLabel draws that the static text path does not: wrapped or
// multiple lines, a buddy's shortcut underline, the disabled look, a selection, markup, a picture
// or a movie. With automatic format "<b>Goal</b>" is refused, while the same text in plain format
// is kept.
bool CanKeepLabelText(const QLabel& label) {
  const QString& text = label.text();
  const Qt::TextFormat format = label.textFormat();
  return !text.isEmpty() && !label.wordWrap() && !label.buddy() && label.isEnabled() && !label.hasSelectedText() &&
         (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text))) &&
         !text.contains(QLatin1Char('\n')) && label.pixmap(Qt::ReturnByValue).isNull() &&
         label.picture(Qt::ReturnByValue).isNull() && !label.movie();
}

// False comes back before a painter is opened, so the caller can still hand the same paint event
// to QLabel. The frame arrives as a callback because QFrame::drawFrame is protected.
bool PaintKeptLabelText(QLabel& label, KeptLabelText& kept, const std::function<void(QPainter&)>& drawFrame) {
  if (!CanKeepLabelText(label)) return false;
  const QString& text = label.text();
  // Layout is the costly part and is repeated only for a new text or font. Empty texts were
  // refused above, so a fresh `kept` with its empty text differs and is prepared on the first
  // paint.
  if (text != kept.text || label.font() != kept.font) {
    kept.text = text;
    kept.font = label.font();
    kept.laidOut.setTextFormat(Qt::PlainText);
    kept.laidOut.setText(text);
    kept.laidOut.prepare(QTransform(), kept.font);
  }
  // QLabel's own geometry: the contents less the margin, and the indent a frame brings.
  QRect area = label.contentsRect();
  const int margin = label.margin();
  area.adjust(margin, margin, -margin, -margin);
  // Resolves the alignment for right-to-left layouts, so the tests below can take left and right
  // as sides of the screen.
  const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
  int indent = label.indent();
  // A negative indent means automatic: with a frame, half the width of an "x" less the margin. An
  // "x" 8 wide and a margin of 1 give 3.
  if (indent < 0 && label.frameWidth()) indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
  // The indent moves only the edge the text is aligned to; a centred text is not shifted.
  if (indent > 0) {
    if (align & Qt::AlignLeft) area.setLeft(area.left() + indent);
    if (align & Qt::AlignRight) area.setRight(area.right() - indent);
    if (align & Qt::AlignTop) area.setTop(area.top() + indent);
    if (align & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
  }
  const QPointF at = AlignedTopLeft(area, align, kept.laidOut.size());
  QPainter painter(&label);
  // The frame comes before the clip below, which would otherwise cut it down to the text area.
  if (HasFrameShape(label)) drawFrame(painter);
  // As QPainter::drawText: a text larger than its box is cut at the box.
  if (!QRectF(area).contains(QRectF(at, kept.laidOut.size()))) painter.setClipRect(area, Qt::IntersectClip);
  // The option carries the label's palette with the colour group of its present state, from which
  // the pen takes the text colour.
  QStyleOption option;
  option.initFrom(&label);
  painter.setFont(kept.font);
  painter.setPen(QPen(option.palette.brush(label.foregroundRole()), painter.pen().widthF()));
  painter.drawStaticText(at, kept.laidOut);
  return true;
}

KeptTextLabel::KeptTextLabel(QWidget* parent) : QLabel(parent) {}

void KeptTextLabel::paintEvent(QPaintEvent* event) {
  if (!PaintKeptLabelText(*this, kept, [this](QPainter& painter) { drawFrame(&painter); })) QLabel::paintEvent(event);
}

GameLineupLabel::GameLineupLabel(QWidget* parent) : QLabel(parent) {}

namespace {

// Only the plain form the game writes: anything else is left to the rich-text engine.
bool IsPlainPart(const QString& part) {
  return !part.contains(QLatin1Char('<')) && !part.contains(QLatin1Char('&')) && !part.contains(QLatin1Char('>'));
}

// HTML folds a run of spaces into one, so such a tail would come out wider here than in QLabel.
bool IsTailPlain(const QString& tail) { return IsPlainPart(tail) && !tail.contains(QLatin1String("  ")); }

// A digit or a colon is a piece of its own; the words between are one each.
bool IsLonePiece(QChar c) { return c.isDigit() || c == QLatin1Char(':'); }

// Limit of the kept pieces; the kerning table may hold its square, 4096 pairs. A full table is
// emptied whole before the next entry goes in.
constexpr int kMaxPieces = 64;
// Antialiased glyph edges may reach past a piece's box.
constexpr int kInkSlack = 2;

}  // namespace

// Measures with pieceFont, which LayOutTail brings up to date first. The returned reference lasts
// only until the next call, which may insert or clear, so callers copy the piece.
const GameLineupLabel::Piece& GameLineupLabel::PieceOf(const QString& piece) {
  auto found = pieces.find(piece);
  if (found != pieces.end()) return found.value();
  if (pieces.size() >= kMaxPieces) pieces.clear();
  Piece made;
  made.text.setTextFormat(Qt::PlainText);
  made.text.setText(piece);
  made.text.prepare(QTransform(), pieceFont);
  // The advance, not the laid-out width, decides where the next piece begins.
  made.advance = QFontMetricsF(pieceFont).horizontalAdvance(piece);
  return pieces.insert(piece, made).value();
}

// How much closer or wider two neighbouring letters stand than their single advances add up to: if
// "A" and "V" take 10 each and "AV" 18.5, the result is -1.5. Both characters are packed into one
// 32-bit key.
qreal GameLineupLabel::Kerning(QChar left, QChar right) {
  const quint32 key = (quint32(left.unicode()) << 16) | right.unicode();
  auto found = kerning.find(key);
  if (found != kerning.end()) return found.value();
  if (kerning.size() >= kMaxPieces * kMaxPieces) kerning.clear();
  const QFontMetricsF metrics(pieceFont);
  const qreal pair = metrics.horizontalAdvance(QString(left) + right) - metrics.horizontalAdvance(left) -
                     metrics.horizontalAdvance(right);
  return kerning.insert(key, pair).value();
}

bool GameLineupLabel::LayOutTail(const QString& tail, TailLayout& layout, QSizeF& size) {
  // Kept pieces and kerning hold for one font only, so a new font drops both.
  if (font() != pieceFont) {
    pieceFont = font();
    pieces.clear();
    kerning.clear();
  }
  // Cleared before the checks, so a refused tail leaves no old pieces behind; `size` is then left
  // as it was.
  layout.clear();
  if (!IsTailPlain(tail)) return false;
  // Nothing is placed, but the size still has to be set, as it counts in the alignment of the
  // whole text.
  if (tail.isEmpty()) {
    size = PieceOf(QString()).text.size();
    return true;
  }
  // Each piece starts where one line of the whole text puts its first glyph: after the pieces
  // before it and the kerning between their neighbouring letters.
  qreal x = 0;
  size = QSizeF();
  qreal previousAdvance = 0;  // a value: a new piece may move the kept ones
  QChar previousLast;
  // " (87)" is cut into " (", "8", "7" and ")", so a change to " (88)" exchanges a single piece.
  for (int at = 0; at < tail.size();) {
    int end = at + 1;
    if (!IsLonePiece(tail.at(at)))
      while (end < tail.size() && !IsLonePiece(tail.at(end))) ++end;
    const Piece piece = PieceOf(tail.mid(at, end - at));
    // The first piece stands at 0; later ones add the advance of the piece before and the kerning
    // across the seam.
    if (at > 0) x += previousAdvance + Kerning(previousLast, tail.at(at));
    layout.append({piece.text, x});
    // The width is the right edge of the piece just placed, the height that of the tallest so far.
    size = QSizeF(x + piece.text.size().width(), qMax(size.height(), piece.text.size().height()));
    previousAdvance = piece.advance;
    previousLast = tail.at(end - 1);
    at = end;
  }
  return true;
}

// Accepts only a link with an href and then a style attribute, a name, "</a>" and a plain tail.
// True means that name, colour, tail pieces and headLength describe the current text and font;
// false means QLabel has to draw it.
bool GameLineupLabel::PrepareLinkText() {
  const QString& source = text();
  // The answer is kept for refusals too, so an unsuitable text is not parsed again at each paint.
  if (source == preparedText && font() == preparedFont) return linkText;
  const QLatin1String close("</a>");
  // headLength and the name's layout can be relied on only after a successful parse in the same
  // font, hence the first two tests. The head runs through "</a>", so an equal head means the same
  // link, style and name.
  if (linkText && font() == preparedFont && source.size() >= headLength &&
      QStringRef(&source, 0, headLength) == QStringRef(&preparedText, 0, headLength)) {
    // The same link: only the fatigue after it moved. The layout it had is kept for
    // TextChangeRegion, which is asked next about that text.
    previousText = preparedText;
    previousPieces = tailPieces;
    previousSize = tailSize;
    preparedText = source;
    linkText = LayOutTail(source.mid(headLength), tailPieces, tailSize);
    return linkText;
  }
  // A full parse may change the name or the font, so the layout kept for comparison no longer
  // applies.
  previousText.clear();
  preparedText = source;
  preparedFont = font();
  // Stays false through each early return below, which records the refusal for this text.
  linkText = false;
  const QLatin1String open("<a href="), style(" style=\"");
  // Each search starts where the one before ended, and a miss passes -1 along, so the single test
  // of closeAt covers them all.
  const int styleAt = source.startsWith(open) ? source.indexOf(style) : -1;
  const int nameAt = styleAt < 0 ? -1 : source.indexOf(QLatin1String("\">"), styleAt);
  const int closeAt = nameAt < 0 ? -1 : source.indexOf(close, nameAt);
  if (closeAt < 0) return false;
  const QString href = source.mid(open.size(), styleAt - open.size());
  const QString css = source.mid(styleAt + style.size(), nameAt - styleAt - style.size());
  QString name = source.mid(nameAt + 2, closeAt - nameAt - 2);
  if (!IsPlainPart(href) || !IsPlainPart(css) || !UnescapeGameName(name)) return false;
  // Reset because the style may name neither. An invalid colour later makes the paint use the
  // palette's link colour.
  linkColour = QColor();
  linkBold = false;
  // Only these three properties are understood: "color:#ff0000; font-weight:bold" passes, while an
  // unknown property or another text-decoration sends the whole text to QLabel.
  for (const QString& declaration : css.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const int colon = declaration.indexOf(QLatin1Char(':'));
    if (colon < 0) return false;
    const QString key = declaration.left(colon).trimmed();
    const QString value = declaration.mid(colon + 1).trimmed();
    if (key == QLatin1String("color")) {
      linkColour = QColor(value);
      if (!linkColour.isValid()) return false;
    } else if (key == QLatin1String("font-weight")) {
      linkBold = value == QLatin1String("bold");
    } else if (key != QLatin1String("text-decoration") || value != QLatin1String("none")) {
      return false;
    }
  }
  // Where the tail begins, just past "</a>"; the quick path above compares this many characters.
  headLength = closeAt + close.size();
  if (!LayOutTail(source.mid(headLength), tailPieces, tailSize)) return false;
  QFont nameFont = font();
  nameFont.setBold(linkBold);
  // A new link target or colour alone needs no new layout of the name.
  if (nameText.text() != name || nameFont != preparedNameFont) {
    nameText.setTextFormat(Qt::PlainText);
    nameText.setText(name);
    nameText.prepare(QTransform(), nameFont);
    preparedNameFont = nameFont;
  }
  linkText = true;
  return true;
}

// Name and tail are aligned as one block: 80 and 40 wide, centred in 200, they start at 40. Uses
// the sizes from the last PrepareLinkText.
QPointF GameLineupLabel::TextTopLeft() const {
  QRect area = contentsRect();
  area.adjust(margin(), margin(), -margin(), -margin());
  const QSizeF nameSize = nameText.size();
  return AlignedTopLeft(area, QStyle::visualAlignment(layoutDirection(), alignment()),
                        QSizeF(nameSize.width() + tailSize.width(), qMax(nameSize.height(), tailSize.height())));
}

// Call it once the new text is set, with the former text in `before`. When the two cannot be
// compared piece by piece it returns the whole label, which is more to repaint but leaves nothing
// stale.
QRegion GameLineupLabel::TextChangeRegion(const QString& before) {
  if (wordWrap() || textFormat() == Qt::PlainText || !PrepareLinkText() || before.size() < headLength ||
      QStringRef(&before, 0, headLength) != QStringRef(&preparedText, 0, headLength))
    return rect();
  TailLayout laidOut;
  QSizeF oldSize = previousSize;
  // Usually PrepareLinkText has just put the layout of `before` aside; any other text with the
  // same head is laid out here.
  const bool known = !previousText.isEmpty() && before == previousText;
  if (!known && !LayOutTail(before.mid(headLength), laidOut, oldSize)) return rect();
  const TailLayout& old = known ? previousPieces : laidOut;
  // A tail going from "99" to "100" has one piece more, and an aligned text may then move as a
  // whole, so everything is repainted.
  if (oldSize != tailSize || old.size() != tailPieces.size()) return rect();
  // The whole text keeps its size, and so its place: only the pieces that differ are drawn anew,
  // within the line they stand on.
  const QPointF at = TextTopLeft();
  const qreal left = at.x() + nameText.size().width();
  QRegion changed;
  for (int i = 0; i < old.size(); ++i) {
    const PlacedPiece& was = old[i];
    const PlacedPiece& is = tailPieces[i];
    if (was.x == is.x && was.text.text() == is.text.text()) continue;
    // The span covers both the old and the new piece, so the old glyphs are erased even where the
    // new one is narrower.
    const qreal from = left + qMin(was.x, is.x);
    const qreal to = left + qMax(was.x + was.text.size().width(), is.x + is.text.size().width());
    const qreal below = at.y() + qMax(was.text.size().height(), is.text.size().height());
    changed += QRect(QPoint(qFloor(from) - kInkSlack, qFloor(at.y()) - kInkSlack),
                     QPoint(qCeil(to) + kInkSlack, qCeil(below) + kInkSlack));
  }
  // Cut to the label; with no differing piece the region is empty.
  return changed & rect();
}

void GameLineupLabel::paintEvent(QPaintEvent* event) {
  // During the probe in PaintsTextAlone only what Qt paints before this event may reach the
  // picture.
  if (probing) return;
  // A wrapped or plain-text label is QLabel's: the kept texts are one line of a link.
  if (wordWrap() || textFormat() == Qt::PlainText || !PrepareLinkText()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  if (HasFrameShape(*this)) drawFrame(&painter);
  PaintLinkText(painter, event->region());
}

void GameLineupLabel::PaintLinkText(QPainter& painter, const QRegion& dirty) {
  const QPointF at = TextTopLeft();
  // A paint of a few changed digits draws only the pieces that reach them.
  const int bottom = height() - 1;
  // Compares columns over the full height, as the text is a single line: a piece is skipped when
  // no dirty area touches its width plus the slack.
  const auto reaches = [&dirty, bottom](qreal from, const QStaticText& text) {
    return dirty.intersects(
        QRect(QPoint(qFloor(from) - kInkSlack, 0), QPoint(qCeil(from + text.size().width()) + kInkSlack, bottom)));
  };
  if (reaches(at.x(), nameText)) {
    QFont nameFont = font();
    nameFont.setBold(linkBold);
    painter.setFont(nameFont);
    painter.setPen(linkColour.isValid() ? linkColour : palette().color(QPalette::Link));
    painter.drawStaticText(at, nameText);
  }
  // Set again even if the name was skipped, since the name may have left its bold font and link
  // colour on the painter.
  painter.setFont(font());
  // The inactive group is not used, so the tail keeps its active colour while the window is in the
  // background.
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  const QPointF tailAt = at + QPointF(nameText.size().width(), 0);
  for (const PlacedPiece& piece : qAsConst(tailPieces)) {
    const QPointF pieceAt = tailAt + QPointF(piece.x, 0);
    if (reaches(pieceAt.x(), piece.text)) painter.drawStaticText(pieceAt, piece.text);
  }
}

// True when the link text is all this label puts on the screen, with no frame and no background of
// its own. Then PaintText alone reproduces it.
bool GameLineupLabel::PaintsTextAlone() {
  if (wordWrap() || textFormat() == Qt::PlainText || !PrepareLinkText() || HasFrameShape(*this) ||
      autoFillBackground() || size().isEmpty())
    return false;
  // Rendering is slow, so the result is kept until the size, the palette or the count of look
  // changes differs.
  const BackgroundProbe now{size(), palette().cacheKey(), lookChanges};
  if (!(now == probed)) {
    // What Qt paints before the paint event (a style sheet's background and border), alone, over
    // a clear picture: it must leave it clear. A parent may have quietened it for its own pictures.
    QImage probe(size(), QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    const bool quiet = testAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_NoSystemBackground, false);
    probing = true;
    // Empty flags leave out the window background and the child widgets, so only the label's own
    // background is tested.
    render(&probe, QPoint(), QRegion(), QWidget::RenderFlags());
    probing = false;
    setAttribute(Qt::WA_NoSystemBackground, quiet);
    backgroundClear = true;
    // A clear premultiplied pixel is exactly 0, so even a faint tint counts as a background; the
    // scan stops at the first row that has one.
    for (int y = 0; y < probe.height() && backgroundClear; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
      backgroundClear = std::all_of(line, line + probe.width(), [](QRgb pixel) { return pixel == 0; });
    }
    // `now` was taken before rendering, so a look change counted meanwhile makes the next call
    // probe again.
    probed = now;
  }
  return backgroundClear;
}

// The box the text may touch, rounded outwards and widened by the slack: from 10.4 with a width of
// 50.2 it spans columns 8 to 63. A text that cannot be parsed gives the whole label.
QRect GameLineupLabel::TextInkRect() {
  if (!PrepareLinkText()) return rect();
  const QPointF at = TextTopLeft();
  const QSizeF size(nameText.size().width() + tailSize.width(), qMax(nameText.size().height(), tailSize.height()));
  return QRect(QPoint(qFloor(at.x()) - kInkSlack, qFloor(at.y()) - kInkSlack),
               QPoint(qCeil(at.x() + size.width()) + kInkSlack, qCeil(at.y() + size.height()) + kInkSlack)) &
         rect();
}

// Does not parse, so PaintsTextAlone or TextInkRect has to have run on the current text. The
// painter's clip is replaced and stays set afterwards.
void GameLineupLabel::PaintText(QPainter& painter, const QRegion& region) {
  painter.setClipRegion(region);
  PaintLinkText(painter, region);
}

void GameLineupLabel::changeEvent(QEvent* event) {
  ++lookChanges;  // style, palette, font, enabled, activation, direction
  QLabel::changeEvent(event);
}

bool GameLineupLabel::event(QEvent* event) {
  // These two do not arrive through changeEvent, yet a style sheet can alter the look on either,
  // as its selectors may test properties.
  if (event->type() == QEvent::Polish || event->type() == QEvent::DynamicPropertyChange) ++lookChanges;
  return QLabel::event(event);
}
PlayerInfoLabel::PlayerInfoLabel(QWidget* parent) : QLabel(parent) {}
PlayerInfoTextLabel::PlayerInfoTextLabel(QWidget* parent) : QLabel(parent) {}
ScoreboardLabelText::ScoreboardLabelText(QWidget* parent) : QLabel(parent) {}
void ScoreboardLabelText::paintEvent(QPaintEvent* event) {
  if (!PaintKeptLabelText(*this, kept, [this](QPainter& painter) { drawFrame(&painter); })) QLabel::paintEvent(event);
}
ScoreboardLabelScore::ScoreboardLabelScore(QWidget* parent) : QLabel(parent) {}
void ScoreboardLabelScore::paintEvent(QPaintEvent* event) {
  if (!PaintKeptLabelText(*this, kept, [this](QPainter& painter) { drawFrame(&painter); })) QLabel::paintEvent(event);
}
ScoreboardLabelTextPenalty::ScoreboardLabelTextPenalty(QWidget* parent) : QLabel(parent) {}
void ScoreboardLabelTextPenalty::paintEvent(QPaintEvent* event) {
  if (!PaintKeptLabelText(*this, kept, [this](QPainter& painter) { drawFrame(&painter); })) QLabel::paintEvent(event);
}

HeaderLabel::HeaderLabel(QWidget* parent) : QLabel(parent) {}

void HeaderLabel::setStyle(CTeam* team) {
  // Without a team the selected one is used. If there is none either, or team colours are switched
  // off, the label keeps the style sheet it has.
  if (!team) team = GetTeamByIndex(g_SelectedTeam);
  if (!team || !g_CSettings || !g_CSettings->team_colors) return;
  // A copy, so the placeholders remain in the settings for the next label; colours go in as text
  // such as "#ff0000".
  QString style = g_CSettings->style_header_team_color;
  style.replace(QStringLiteral("[BACKGROUND]"), team->GetPrimaryColor().name());
  style.replace(QStringLiteral("[TEXTCOLOR]"), team->GetTextColor().name());
  setStyleSheet(style);
}

BackgroundLabel::BackgroundLabel(QWidget* parent, const QString& title) : QLabel(parent) { AddBoxHeader(this, title); }
void BackgroundLabel::SetTitle(const QString& title) { SetBoxHeader(this, title); }

BackgroundLabelTransparent::BackgroundLabelTransparent(QWidget* parent, const QString& title) : QLabel(parent) {
  AddBoxHeader(this, title);
}
void BackgroundLabelTransparent::SetTitle(const QString& title) { SetBoxHeader(this, title); }

AwardsLabel::AwardsLabel(QWidget* parent) : QLabel(parent) {
  // All slots are built once and hidden; SetAwards only fills and shows them. Icon and badge of a
  // slot share one index in the two lists.
  for (int i = 0; i < kAwardSlots; ++i) {
    const int x = kAwardSpacing * i;
    auto* icon = new QLabel(this);
    icon->setGeometry(x, 0, kAwardIconSize, kAwardIconSize);
    icon->setScaledContents(true);
    icon->hide();
    icons.append(icon);
    auto* badge = new QLabel(this);
    badge->setObjectName(QStringLiteral("award_number"));
    // The badge covers 17 to 27 across and 16 to 26 down, the lower right corner of the icon. It
    // is created after the icon and so lies on top of it.
    badge->setGeometry(x + kBadgeOffset, kBadgeTop, kBadgeSize, kBadgeSize);
    badge->setAlignment(Qt::AlignHCenter);
    badge->setTextFormat(Qt::PlainText);
    badge->hide();
    badges.append(badge);
  }
}

void AwardsLabel::SetAwards(const CPlayer* person, bool retired) {
  // Everything is hidden first, so a shorter row leaves no icons of the person shown before, and
  // null leaves the row empty.
  for (QLabel* icon : icons) icon->hide();
  for (QLabel* badge : badges) badge->hide();
  if (!person) return;
  int shown = 0;
  // Goes by award place first and league second: the first award of each league comes before any
  // second one. The row ends when its slots are full.
  for (int c = 0; c < kAwardPlaces && shown < kAwardSlots; ++c) {
    for (const CLeague* league : g_LeagueList) {
      if (shown >= kAwardSlots) break;
      // A league with fewer awards hides nothing of the leagues after it.
      if (!league || !league->isFullLeague || league->awards.size() <= c) continue;
      const CAward* award = league->awards.at(c);
      if (!award) continue;
      const QStringList texts = WinnerTexts(*award, *league, person->id, retired);
      if (texts.isEmpty()) continue;
      QLabel* icon = icons.at(shown);
      icon->setPixmap(award->GetIcon());
      icon->setToolTip(PlainToolTip(award->name + QStringLiteral(": ") + texts.join(QStringLiteral(" / "))));
      icon->show();
      QLabel* badge = badges.at(shown);
      // The number of wins in this league: two texts in the tooltip give a "2".
      badge->setText(QString::number(texts.size()));
      badge->show();
      // Advances only for an award that was won, so the row has no gaps.
      ++shown;
    }
  }
}

void SetClubLinkToFit(QLabel* label, const CTeam& club, int width) {
  if (!label) return;
  // The text has to be set before sizeHint can measure it. The tooltip is cleared because a reused
  // label may still carry one from another club.
  label->setText(club.GetHtmlLink(true, false, false));
  label->setToolTip(QString());
  if (label->sizeHint().width() <= width) return;
  // This form is not measured again; the tooltip gives the full name in its place, escaped because
  // the paragraph tag makes it rich text.
  label->setText(club.GetHtmlLink(false, false, false));
  label->setToolTip(QStringLiteral("<p>%1</p>").arg(club.GetFullName().toHtmlEscaped()));
}

void SetFadedPixmap(QLabel* label, const QPixmap& pixmap) {
  if (!label) return;
  QPixmap faded(pixmap.size());
  // A new pixmap has undefined contents, so it is cleared before the picture is blended in at 15
  // percent.
  faded.fill(Qt::transparent);
  // A null picture has no size, and no painter can be opened on its copy; the label then receives
  // a null pixmap and shows none.
  if (!pixmap.isNull()) {
    QPainter painter(&faded);
    painter.setOpacity(0.15);
    painter.drawPixmap(0, 0, pixmap);
  }
  label->setPixmap(faded);
}
