#include "ui/widgets/labels/styledlabels.h"

#include <QPainter>
#include <QPicture>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include "ui/widgets/tables/table.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/settings.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kAwardSlots = 16;
constexpr int kAwardPlaces = 12;  // award places read in each league
constexpr int kAwardSpacing = 32;
constexpr int kAwardIconSize = 27;
constexpr int kBadgeOffset = 17;
constexpr int kBadgeTop = 16;
constexpr int kBadgeSize = 10;

const QString kBoxHeaderName = QStringLiteral("BoxHeaderLabel");

// The title child every boxed panel carries.
void AddBoxHeader(QLabel* panel, const QString& title) {
  auto* header = new QLabel(panel);
  header->setObjectName(kBoxHeaderName);
  header->setGeometry(0, 5, 350, 20);
  header->setTextFormat(Qt::PlainText);
  header->setText(title);
}

void SetBoxHeader(QLabel* panel, const QString& title) {
  if (QLabel* header = panel->findChild<QLabel*>(kBoxHeaderName, Qt::FindDirectChildrenOnly)) header->setText(title);
}

// The texts "2015 (NHL)" of the entries of `award` that name `person` in the list asked for.
QStringList WinnerTexts(const CAward& award, const CLeague& league, qint32 person, bool retired) {
  QStringList texts;
  if (award.kind == kAwardBestGeneralManager) return texts;
  const int rows = award.winners.size() / CAward::kWinnerEntrySize;
  for (int row = 0; row < rows; ++row) {
    const int at = row * CAward::kWinnerEntrySize;
    if (award.winners.at(at + 2) != person) continue;
    if ((award.winners.at(at + 3) != 0) != retired) continue;
    texts << QStringLiteral("%1 (%2)").arg(award.winners.at(at + 1) + 1).arg(league.abbreviation);
  }
  return texts;
}
// Where a text of `size` starts in `area` for the (visual) alignment, as QLabel places it.
QPointF AlignedTopLeft(const QRect& area, Qt::Alignment align, const QSizeF& size) {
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
  static const QLatin1Char kPlain[] = {QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('"'), QLatin1Char('&')};
  QString plain;
  plain.reserve(name.size());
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

bool CanKeepLabelText(const QLabel& label) {
  const QString& text = label.text();
  const Qt::TextFormat format = label.textFormat();
  return !text.isEmpty() && !label.wordWrap() && !label.buddy() && label.isEnabled() && !label.hasSelectedText() &&
         (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text))) &&
         !text.contains(QLatin1Char('\n')) && label.pixmap(Qt::ReturnByValue).isNull() &&
         label.picture(Qt::ReturnByValue).isNull() && !label.movie();
}

bool PaintKeptLabelText(QLabel& label, KeptLabelText& kept, const std::function<void(QPainter&)>& drawFrame) {
  if (!CanKeepLabelText(label)) return false;
  const QString& text = label.text();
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
  const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
  int indent = label.indent();
  if (indent < 0 && label.frameWidth()) indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
  if (indent > 0) {
    if (align & Qt::AlignLeft) area.setLeft(area.left() + indent);
    if (align & Qt::AlignRight) area.setRight(area.right() - indent);
    if (align & Qt::AlignTop) area.setTop(area.top() + indent);
    if (align & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
  }
  const QPointF at = AlignedTopLeft(area, align, kept.laidOut.size());
  QPainter painter(&label);
  if (HasFrameShape(label)) drawFrame(painter);
  // As QPainter::drawText: a text larger than its box is cut at the box.
  if (!QRectF(area).contains(QRectF(at, kept.laidOut.size()))) painter.setClipRect(area, Qt::IntersectClip);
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

bool GameLineupLabel::PrepareLinkText() {
  const QString& source = text();
  if (source != preparedText || font() != preparedFont) {
    preparedText = source;
    preparedFont = font();
    linkText = false;
    const QLatin1String open("<a href="), style(" style=\""), close("</a>");
    const int styleAt = source.startsWith(open) ? source.indexOf(style) : -1;
    const int nameAt = styleAt < 0 ? -1 : source.indexOf(QLatin1String("\">"), styleAt);
    const int closeAt = nameAt < 0 ? -1 : source.indexOf(close, nameAt);
    if (closeAt < 0) return false;
    const QString href = source.mid(open.size(), styleAt - open.size());
    const QString css = source.mid(styleAt + style.size(), nameAt - styleAt - style.size());
    QString name = source.mid(nameAt + 2, closeAt - nameAt - 2);
    const QString tail = source.mid(closeAt + close.size());
    // Only the plain form the game writes: anything else is left to the rich-text engine.
    for (const QString& part : {href, css, tail})
      if (part.contains(QLatin1Char('<')) || part.contains(QLatin1Char('&')) || part.contains(QLatin1Char('>')))
        return false;
    if (!UnescapeGameName(name) || tail.contains(QLatin1String("  "))) return false;
    linkColour = QColor();
    linkBold = false;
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
    QFont nameFont = font();
    nameFont.setBold(linkBold);
    // The name stays while the fatigue after it moves.
    if (nameText.text() != name || nameFont != preparedNameFont) {
      nameText.setTextFormat(Qt::PlainText);
      nameText.setText(name);
      nameText.prepare(QTransform(), nameFont);
      preparedNameFont = nameFont;
    }
    tailText.setTextFormat(Qt::PlainText);
    tailText.setText(tail);
    tailText.prepare(QTransform(), font());
    linkText = true;
  }
  return linkText;
}

void GameLineupLabel::paintEvent(QPaintEvent* event) {
  // A wrapped or plain-text label is QLabel's: the kept texts are one line of a link.
  if (wordWrap() || textFormat() == Qt::PlainText || !PrepareLinkText()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  if (HasFrameShape(*this)) drawFrame(&painter);
  QRect area = contentsRect();
  area.adjust(margin(), margin(), -margin(), -margin());
  const QSizeF nameSize = nameText.size();
  const QSizeF tailSize = tailText.size();
  const QPointF at =
      AlignedTopLeft(area, QStyle::visualAlignment(layoutDirection(), alignment()),
                     QSizeF(nameSize.width() + tailSize.width(), qMax(nameSize.height(), tailSize.height())));
  QFont nameFont = font();
  nameFont.setBold(linkBold);
  painter.setFont(nameFont);
  painter.setPen(linkColour.isValid() ? linkColour : palette().color(QPalette::Link));
  painter.drawStaticText(at, nameText);
  painter.setFont(font());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
  painter.drawStaticText(at + QPointF(nameSize.width(), 0), tailText);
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
  if (!team) team = GetTeamByIndex(g_SelectedTeam);
  if (!team || !g_CSettings || !g_CSettings->team_colors) return;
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
  for (int i = 0; i < kAwardSlots; ++i) {
    const int x = kAwardSpacing * i;
    auto* icon = new QLabel(this);
    icon->setGeometry(x, 0, kAwardIconSize, kAwardIconSize);
    icon->setScaledContents(true);
    icon->hide();
    icons.append(icon);
    auto* badge = new QLabel(this);
    badge->setObjectName(QStringLiteral("award_number"));
    badge->setGeometry(x + kBadgeOffset, kBadgeTop, kBadgeSize, kBadgeSize);
    badge->setAlignment(Qt::AlignHCenter);
    badge->setTextFormat(Qt::PlainText);
    badge->hide();
    badges.append(badge);
  }
}

void AwardsLabel::SetAwards(const CPlayer* person, bool retired) {
  for (QLabel* icon : icons) icon->hide();
  for (QLabel* badge : badges) badge->hide();
  if (!person) return;
  int shown = 0;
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
      badge->setText(QString::number(texts.size()));
      badge->show();
      ++shown;
    }
  }
}

void SetFadedPixmap(QLabel* label, const QPixmap& pixmap) {
  if (!label) return;
  QPixmap faded(pixmap.size());
  faded.fill(Qt::transparent);
  if (!pixmap.isNull()) {
    QPainter painter(&faded);
    painter.setOpacity(0.15);
    painter.drawPixmap(0, 0, pixmap);
  }
  label->setPixmap(faded);
}
