// The live game's HIGHLIGHTS list: every shot on goal and goal, numbered, with scorer, goalie
// and assists, filtered by period and manpower through the settings.
#include <QCheckBox>
#include <QCommonStyle>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScrollArea>
#include <QScrollBar>

#include "sim/sim.h"
#include "ui/screens/game/gamepanels.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/players/player.h"
#include "world/records/base/settings.h"
#include "world/records/base/textformat.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"
#include "world/teams/team.h"

namespace {

// A highlight entry. Its rich text never changes once made, yet Qt lays the document out and
// draws it at every paint of the screen: it is drawn from a picture, rendered by a hidden twin of
// the same kind beside it, so that the style sheet draws both alike. The picture is made again
// when the entry's size, text, palette, font or anything its change events tell of changes. With
// the mouse or the focus on it, and for the twin, QLabel paints.
class HighlightEntryLabel : public QLabel {
 public:
  // A null twin marks the twin itself: its paintEvent goes straight to QLabel, so rendering it
  // does not recurse.
  HighlightEntryLabel(QWidget* parent, QLabel* twin) : QLabel(parent), twin(twin) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!twin || underMouse() || hasFocus() || hasSelectedText()) {
      QLabel::paintEvent(event);
      return;
    }
    // Gathers what the picture depends on; any difference from the kept look, or a missing
    // picture, leads to a new rendering.
    const Look look{size(), devicePixelRatioF(), text(), palette().cacheKey(), font().key(), changes};
    if (picture.isNull() || !(look == kept)) {
      // Format, alignment, wrap, margin and indent are copied but are not part of Look. Changing
      // one of them alone after the first paint would not renew the picture; LayOutEntry sets what
      // it needs before that.
      twin->setTextFormat(textFormat());
      twin->setAlignment(alignment());
      twin->setWordWrap(wordWrap());
      twin->setMargin(margin());
      twin->setIndent(indent());
      twin->setContentsMargins(contentsMargins());
      twin->resize(size());
      twin->setText(text());
      // Sized in device pixels: at ratio 2 an entry 167 wide gets a picture 334 wide, and setting
      // the ratio makes it draw at 167 again.
      picture = QPixmap(size() * look.ratio);
      picture.setDevicePixelRatio(look.ratio);
      // A new pixmap holds undefined pixels, and the clear ones let the panel show through.
      picture.fill(Qt::transparent);
      // The empty flags leave out the window background and children, which render() would draw by
      // default.
      twin->render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
      kept = look;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
  }
  void changeEvent(QEvent* event) override {
    ++changes;  // style, palette, font, enabled, activation, direction, language
    QLabel::changeEvent(event);
  }
  // These two events do not pass through changeEvent, so they are counted here.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::Polish || event->type() == QEvent::DynamicPropertyChange) ++changes;
    return QLabel::event(event);
  }

 private:
  // The counter covers changes that the other fields cannot show, such as a new style: it only
  // ever rises, so a later state never equals an earlier one by accident.
  struct Look {
    QSize size;
    qreal ratio = 0;
    QString text;
    qint64 palette = 0;
    QString font;
    int changes = 0;
    bool operator==(const Look& o) const {
      return size == o.size && ratio == o.ratio && text == o.text && palette == o.palette && font == o.font &&
             changes == o.changes;
    }
  };

  QLabel* twin;  // null for the twin itself
  int changes = 0;
  Look kept;
  QPixmap picture;
};

// Indexes into CSettings::highlight_filters.
enum HighlightFilter {
  // The order must match FilterBoxes(), because setFilter uses a box's position there as its index
  // into the stored filters.
  kFirstPeriod = 0,
  kSecondPeriod,
  kThirdPeriod,
  kOvertime,
  kPenaltyShots,
  kEvenStrength,
  kPowerPlay,
  kShortHanded,
};

constexpr quint16 kShotKind = 1;
constexpr quint16 kGoalKind = 2;
// Both constants are 4 but belong to different fields: this one is compared with an event's
// period, the next with its value.
constexpr quint16 kOvertimePeriod = 4;
constexpr quint16 kPenaltyShotStrength = 4;

// The flag column ends where the text begins, and 40 + 167 = 207 leaves 20 of the scroll area's
// 227 free at the right.
constexpr int kFlagWidth = 40;
constexpr int kTextX = 40;
constexpr int kTextWidth = 167;

bool IsShotOrGoal(const CGameEvent& event) { return event.kind == kShotKind || event.kind == kGoalKind; }

// Without settings each filter counts as ticked, so nothing is hidden.
bool Filter(int flag) { return !g_CSettings || g_CSettings->highlight_filters[flag]; }

QString PlayerText(const CPlayer* player) { return player ? player->GetGamePanelText(false, false) : QString(); }

QString PeriodText(quint16 period) {
  switch (period) {
    case 1:
      return QStringLiteral("1st");
    case 2:
      return QStringLiteral("2nd");
    case 3:
      return QStringLiteral("3rd");
    case kOvertimePeriod:
      return QStringLiteral("OT");
    default:
      return QStringLiteral("PS");
  }
}

// The side comes from the shooter's present team. A shooter or team that is not found counts as
// away and gets the green or blue flag.
QPixmap FlagPicture(const CGameEvent& event) {
  const CPlayer* shooter = GetPlayerByIndex(event.person1);
  const CTeam* team = shooter ? GetTeamByIndex(shooter->team) : nullptr;
  const bool home = team && g_CSim && team == g_CSim->HomeTeam;
  const char* file = event.kind == kShotKind ? (home ? "game/flag_yellow.png" : "game/flag_green.png")
                                             : (home ? "game/flag_red_goal.png" : "game/flag_blue_goal.png");
  const QString path = GetSkinPath() + QLatin1String(file);
  QPixmap picture;
  // The key holds the skin path, so two skins do not share a picture. A failed load is not cached:
  // it yields an empty picture and is tried again next time.
  if (!QPixmapCache::find(path, &picture) && picture.load(path)) QPixmapCache::insert(path, picture);
  return picture;
}

}  // namespace

// Tests period and manpower separately, and both must pass: a power-play goal (value 2) in period
// 2 needs both the 2ND PERIOD and POWER PLAY filters on. A value outside 1 to 3 passes the
// manpower test.
bool PassesHighlightFilter(const CGameEvent& event) {
  bool period = true;
  switch (event.period) {
    case 1:
      period = Filter(kFirstPeriod);
      break;
    case 2:
      period = Filter(kSecondPeriod);
      break;
    case 3:
      period = Filter(kThirdPeriod);
      break;
    case kOvertimePeriod:
      // Every overtime, the first (number 0) included.
      period = Filter(kOvertime);
      break;
    default:
      // For periods outside 1 to 4 the overtime number decides first. With overtime 0 and value 4
      // the penalty-shot filter applies; with neither, the event passes the period test.
      if (event.overtime > 0) {
        period = Filter(kOvertime);
      } else if (event.value == kPenaltyShotStrength) {
        period = Filter(kPenaltyShots);
      }
      break;
  }
  bool strength = true;
  switch (event.value) {
    case 1:
      strength = Filter(kEvenStrength);
      break;
    case 2:
      strength = Filter(kPowerPlay);
      break;
    case 3:
      strength = Filter(kShortHanded);
      break;
    default:
      break;
  }
  return period && strength;
}

HighlightsBox::HighlightsBox(QWidget* parent) : Module(parent) {
  resize(kWidth, kHeight);
  createBox();
}

// Clearing the list deletes no label; they are child widgets, which Qt deletes with their parent.
HighlightsBox::~HighlightsBox() { highlightLabels.clear(); }

QCheckBox* HighlightsBox::AddFilterBox(const QString& text, int x, int y, int flag) {
  auto* box = new QCheckBox(text, this);
  box->setObjectName(QStringLiteral("game_checkbox"));
  // The right column is 112 wide, where "EVEN STRENGTH" fits beside its box.
  box->setGeometry(x, y, x > 10 ? 112 : 106, 21);
  box->setChecked(Filter(flag));
  return box;
}

void HighlightsBox::createBox() {
  setObjectName(QStringLiteral("GameBox"));
  auto* header = new KeptTextLabel(this);
  header->setText(tr("HIGHLIGHTS"));
  header->setObjectName(QStringLiteral("GameHeader"));
  header->setTextFormat(Qt::PlainText);
  header->setGeometry(0, 0, 232, 23);
  auto* caption = new KeptTextLabel(this);
  caption->setText(tr("FILTER"));
  caption->setObjectName(QStringLiteral("white"));
  caption->setTextFormat(Qt::PlainText);
  caption->setGeometry(5, 35, 101, 21);

  const int left = 10;
  const int right = 106 + 10;
  firstPeriodBox = AddFilterBox(tr("1ST PERIOD"), left, 56, kFirstPeriod);
  evenStrengthBox = AddFilterBox(tr("EVEN STRENGTH"), right, 56, kEvenStrength);
  secondPeriodBox = AddFilterBox(tr("2ND PERIOD"), left, 77, kSecondPeriod);
  powerPlayBox = AddFilterBox(tr("POWER PLAY"), right, 77, kPowerPlay);
  thirdPeriodBox = AddFilterBox(tr("3RD PERIOD"), left, 98, kThirdPeriod);
  shortHandedBox = AddFilterBox(tr("SHORT HANDED"), right, 98, kShortHanded);
  overtimeBox = AddFilterBox(tr("OVERTIME"), left, 119, kOvertime);
  penaltyShotsBox = AddFilterBox(tr("PENALTY SHOTS"), left, 140, kPenaltyShots);
  penaltyShotsBox->setChecked(false);
  penaltyShotsBox->hide();
  // Connected only after all boxes exist and hold their stored state. Earlier, a setChecked would
  // run setFilter while some box pointers were not yet set. The penalty-shot box is left out and
  // so triggers nothing.
  for (QCheckBox* box :
       {firstPeriodBox, evenStrengthBox, secondPeriodBox, powerPlayBox, thirdPeriodBox, shortHandedBox, overtimeBox})
    connect(box, &QCheckBox::stateChanged, this, &HighlightsBox::setFilter);

  scrollArea = new QScrollArea(this);
  scrollArea->setObjectName(QStringLiteral("scheduleArea"));
  scrollArea->setGeometry(5, 175, 227, 285);
  scrollArea->setFrameShape(QFrame::NoFrame);
  // The content keeps the size FinishLayout gives it, and the scroll range follows from that.
  scrollArea->setWidgetResizable(false);
  scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* style = new QCommonStyle;
  // setStyle does not take ownership, so the scroll area is made the parent to have the style
  // deleted with it.
  style->setParent(scrollArea);
  scrollArea->setStyle(style);

  contentLabel = new QLabel(this);
  contentLabel->setObjectName(QStringLiteral("transparent"));
  // Out of sight, and its own background left to the entry it draws for.
  entryTwin = new HighlightEntryLabel(contentLabel, nullptr);
  // The same object name as the entries, so that style sheet rules written for that name reach the
  // twin too.
  entryTwin->setObjectName(QStringLiteral("GameHighlight"));
  entryTwin->setAttribute(Qt::WA_NoSystemBackground);
  entryTwin->hide();
  // Out of the way until the first layout hands it to the scroll area.
  contentLabel->hide();
  listHeight = 0;
}

// In HighlightFilter order, which is not the order on screen.
QList<QCheckBox*> HighlightsBox::FilterBoxes() const {
  return {firstPeriodBox,  secondPeriodBox, thirdPeriodBox, overtimeBox,
          penaltyShotsBox, evenStrengthBox, powerPlayBox,   shortHandedBox};
}

void HighlightsBox::setFilter() {
  if (g_CSettings) {
    const QList<QCheckBox*> boxes = FilterBoxes();
    for (int flag = 0; flag < boxes.size(); ++flag) {
      // The hidden penalty-shot box is always unticked: the stored choice stays as it was.
      if (flag == kPenaltyShots) continue;
      g_CSettings->highlight_filters[flag] = boxes[flag]->isChecked();
    }
  }
  // Sent after the settings are written, so a directly connected slot that asks
  // PassesHighlightFilter gets the new choice.
  emit showRinkFlags();
  updateHighlights();
}

// Uses person1 as the shooter, person4 as the goalie, and person2 and person3 as the assists. A
// second assist is shown only when the first is found.
QString HighlightsBox::EntryText(const CGameEvent& event, int number) {
  const QString kind = event.kind == kGoalKind ? tr("GOAL") : tr("SHOT");
  QStringList lines;
  // The number fills %1 first; the call with three arguments then fills %2 to %4 in one go, so a
  // percent sign in one of them is not taken for a place marker.
  lines << QStringLiteral("(%1)  %2 - %3 / %4")
               .arg(number)
               .arg(kind, ConvertSecondsToTimeString(event.time, false), PeriodText(event.period));
  const QString shooter = PlayerText(GetPlayerByIndex(event.person1));
  if (const CPlayer* goalie = GetPlayerByIndex(event.person4)) {
    lines << tr("%1 on %2").arg(shooter, PlayerText(goalie));
  } else {
    lines << tr("%1 on Empty Net").arg(shooter);
  }
  if (event.kind == kGoalKind) {
    if (const CPlayer* first = GetPlayerByIndex(event.person2)) {
      const CPlayer* second = GetPlayerByIndex(event.person3);
      lines << (second ? tr("A1: %1, A2:%2").arg(PlayerText(first), PlayerText(second))
                       : tr("A1: %1").arg(PlayerText(first)));
    }
  }
  // The label shows rich text, where a plain newline would collapse into a space.
  return lines.join(QStringLiteral("<br>"));
}

// Places one entry at listHeight and moves listHeight down by its height, so calls must come in
// list order and FinishLayout must follow to size the content.
void HighlightsBox::LayOutEntry(const CGameEvent& event, int number) {
  const int h = event.kind == kGoalKind ? kGoalHeight : kShotHeight;
  auto* text = new HighlightEntryLabel(contentLabel, entryTwin);
  text->setObjectName(QStringLiteral("GameHighlight"));
  text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  text->setWordWrap(true);
  text->setTextFormat(Qt::RichText);
  text->setText(EntryText(event, number));
  connect(text, &QLabel::linkActivated, this, &HighlightsBox::openLabelLink);
  text->setGeometry(kTextX, listHeight, kTextWidth, h);
  // A child added to a parent already on screen stays hidden until it is shown.
  text->show();
  highlightLabels.append(text);

  auto* flag = new QLabel(contentLabel);
  flag->setObjectName(QStringLiteral("GameHighlight"));
  flag->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  flag->setPixmap(FlagPicture(event));
  flag->setGeometry(0, listHeight, kFlagWidth, h);
  flag->show();
  // Listed with the texts so that updateHighlights deletes the flags as well.
  highlightLabels.append(flag);
  listHeight += h;
}

void HighlightsBox::FinishLayout() {
  if (scrollArea->widget() == contentLabel) {
    // The scroll area places its widget; only the size changes.
    contentLabel->resize(kWidth, listHeight);
  } else {
    contentLabel->setGeometry(0, 0, kWidth, listHeight);
    // Makes the scroll area the parent and owner of contentLabel, so later calls take the branch
    // above.
    scrollArea->setWidget(contentLabel);
  }
  contentLabel->show();
  // The scroll bar clamps the value to its maximum, so the full height brings the last entry into
  // view.
  scrollArea->verticalScrollBar()->setValue(listHeight);
}

// Rebuilds the list from the game's kept highlights, not from its events, so that a changed filter
// can bring entries back.
void HighlightsBox::updateHighlights() {
  for (QLabel* label : qAsConst(highlightLabels)) {
    label->clear();
    delete label;
  }
  highlightLabels.clear();
  contentLabel->clear();
  listHeight = 0;
  if (const CGame* game = g_CSim ? g_CSim->Game : nullptr) {
    for (int i = 0; i < game->highlights.size(); ++i) {
      const CGameEvent& event = *game->highlights.at(i);
      // The number is the position in highlights, hidden entries included: with the first two
      // filtered out, the third still reads (3).
      if (IsShotOrGoal(event) && PassesHighlightFilter(event)) LayOutEntry(event, i + 1);
    }
  }
  FinishLayout();
}

// Appends first, so size() is already the entry's number, equal to the i + 1 of a rebuild. Events
// that the filter hides are stored too.
void HighlightsBox::TakeOver(CGame& game, const CGameEvent* event) {
  game.highlights.append(event);
  if (IsShotOrGoal(*event) && PassesHighlightFilter(*event)) LayOutEntry(*event, game.highlights.size());
}

// Adds only what is new and leaves existing labels alone. With ten events and the last one taken
// over at index 6, it starts at 7, takes shots and goals from 7 and 8, and takes 9 whatever its
// kind. That newest event marks where the next call resumes; with nothing new the loop does not
// run, so no entry is doubled.
void HighlightsBox::addHighlights() {
  CGame* game = g_CSim ? g_CSim->Game : nullptr;
  if (game && !game->events.isEmpty()) {
    const QList<CGameEvent*>& events = game->events;
    // A step may record a shot and its rebound: every shot and goal since the last event taken
    // over comes in, and the newest event whatever its kind.
    int from = events.size() - 1;
    if (game->highlights.isEmpty()) {
      from = 0;
    } else {
      // Compares pointers, not contents; the cast only matches the list's element type. If the
      // event is no longer listed, only the newest one is taken.
      const int last = events.lastIndexOf(const_cast<CGameEvent*>(game->highlights.last()));
      if (last >= 0) from = last + 1;
    }
    for (int i = from; i < events.size(); ++i) {
      if (i == events.size() - 1 || IsShotOrGoal(*events.at(i))) TakeOver(*game, events.at(i));
    }
  }
  FinishLayout();
}
