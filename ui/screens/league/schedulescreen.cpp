/*
 * Shows one day's games in a scrolling strip and lets buttons step the day. The day lives in the
 * global g_ScheduleShownDate, which the constructors must set before setupUi, since that ends with
 * the first updateScreen. Each step goes through MoveDay, which changes the day and refreshes; the
 * refresh counts the games, sizes a new strip and gives it to the scroll area in place of the old
 * one. The destructor saves the league and day, so the page can reopen where it was left.
 */
#include "ui/screens/league/schedulescreen.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "ui/screens/league/gamelabel.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/players/playerlists.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {
constexpr int kRowStep = 110;
}  // namespace

ScheduleScreen::ScheduleScreen(QWidget* parent) : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  setAttribute(Qt::WA_DeleteOnClose);
  g_ScheduleShownDate = WorldDate();
  setupUi();
}

ScheduleScreen::ScheduleScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), leagueIndex(quint16(HistoryParam(entry, 0, g_CurrentLeague))) {
  setAttribute(Qt::WA_DeleteOnClose);
  // Year, month and day as SaveToHistory pushes them. Zeros do not form a valid date, so an entry
  // without a day opens on the world's date.
  const QDate saved(HistoryParam(entry, 1, 0), HistoryParam(entry, 2, 0), HistoryParam(entry, 3, 0));
  g_ScheduleShownDate = saved.isValid() ? saved : WorldDate();
  setupUi();
}

ScheduleScreen::~ScheduleScreen() { SaveToHistory(); }

void ScheduleScreen::SaveToHistory() {
  const QDate& day = g_ScheduleShownDate;
  PushScreenHistory(screenId, {int(leagueIndex), day.year(), day.month(), day.day()});
}

void ScheduleScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  const int w = width();
  // `right` is the distance from the screen's right edge to the button's left edge. Buttons are
  // 100 wide, so 105 leaves a gap of 5: on a screen 1000 wide, "NEXT MONTH" runs from 895 to 995.
  struct Step {
    const char* text;
    int right;
    void (ScheduleScreen::*slot)();
  };
  // The texts are only marked for translation here; tr() in the loop translates them.
  const Step steps[] = {
      {QT_TR_NOOP("NEXT MONTH"), 105, &ScheduleScreen::nextMonthSlot},
      {QT_TR_NOOP("NEXT WEEK"), 210, &ScheduleScreen::nextWeekSlot},
      {QT_TR_NOOP("NEXT DAY"), 315, &ScheduleScreen::nextDaySlot},
      {QT_TR_NOOP("PREV DAY"), 525, &ScheduleScreen::prevDaySlot},
      {QT_TR_NOOP("PREV WEEK"), 630, &ScheduleScreen::prevWeekSlot},
      {QT_TR_NOOP("PREV MONTH"), 735, &ScheduleScreen::prevMonthSlot},
  };
  for (const Step& step : steps) {
    auto* button = new QPushButton(tr(step.text), this);
    button->setObjectName(QStringLiteral("action_button"));
    button->setGeometry(w - step.right, 6, 100, 25);
    connect(button, &QPushButton::clicked, this, step.slot);
  }
  dateCaption = new QLabel(this);
  dateCaption->setObjectName(QStringLiteral("title_label_no_bg_white"));
  // Fills the place left free between "NEXT DAY" at 315 and "PREV DAY" at 525.
  dateCaption->setGeometry(w - 420, 5, 100, 25);
  dateCaption->setAlignment(Qt::AlignCenter);
  dateCaption->setTextFormat(Qt::PlainText);

  background = new BackgroundLabel(this, QString());
  background->setObjectName(QStringLiteral("no_bg"));
  background->setGeometry(0, 35, w, qMax(0, height() - 45));
  areaHeight = g_ContentHeight - 25;
  scrollArea = new QScrollArea(background);
  updateScreen();
}

void ScheduleScreen::updateScreen() {
  // Replaces the league read from a history entry, so the page follows the current league.
  leagueIndex = g_CurrentLeague;
  league = GetLeagueByIndex(leagueIndex);
  const QDate& day = g_ScheduleShownDate;
  dateCaption->setText(QStringLiteral("%1 / %2 / %3").arg(day.month()).arg(day.day()).arg(day.year()));

  // Rows as the strip packs them, so the last row is never cut off.
  gamesOfDay = quint16(qMin(ListStripGames(leagueIndex, day).size(), 65535));
  const int perRow = StripBoxesPerRow(g_ContentWidth);
  // Rounds up, so a row that is partly filled counts: 7 games at 3 per row make (7 + 2) / 3 = 3
  // rows, and no games make none.
  const int rows = (gamesOfDay + perRow - 1) / perRow;
  // A day with few games still gets a strip of the minimum height. With an areaHeight of 600 that
  // is 575, which holds up to five rows (550); six rows need 660.
  const int stripHeight = qMax(rows * kRowStep, areaHeight - 25);

  // Every refresh makes a new strip, so its signals have to be connected again each time.
  strip = new ScrollLabel(this);
  strip->setGeometry(0, 5, qMax(0, background->width() - 25), stripHeight);
  connect(strip, qOverload<bool>(&ScrollLabel::openReportScreen), this, &ScheduleScreen::openReportScreen);
  connect(strip, &ScrollLabel::openGameScreen, this, &ScheduleScreen::openGameScreen);
  connect(strip, &ScrollLabel::openGamePreviewScreen, this, &ScheduleScreen::openGamePreviewScreen);
  connect(strip, &ScrollLabel::openMessageDialog, this, &ScheduleScreen::openMessageDialog);

  scrollArea->setObjectName(QStringLiteral("scheduleArea"));
  PlaceScrollArea();
  scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scrollArea->setWidget(strip);  // deletes the previous strip with its boxes
}

// An invalid date keeps the day shown, but the page is refreshed all the same.
void ScheduleScreen::MoveDay(const QDate& day) {
  if (day.isValid()) g_ScheduleShownDate = day;
  updateScreen();
}

void ScheduleScreen::nextDaySlot() { MoveDay(g_ScheduleShownDate.addDays(1)); }
void ScheduleScreen::prevDaySlot() { MoveDay(g_ScheduleShownDate.addDays(-1)); }
void ScheduleScreen::nextWeekSlot() { MoveDay(g_ScheduleShownDate.addDays(7)); }
void ScheduleScreen::prevWeekSlot() { MoveDay(g_ScheduleShownDate.addDays(-7)); }
// A day the target month lacks becomes its last day: 31 January moves to 28 or 29 February, and a
// step back then gives that day of January, not the 31st.
void ScheduleScreen::nextMonthSlot() { MoveDay(g_ScheduleShownDate.addMonths(1)); }
void ScheduleScreen::prevMonthSlot() { MoveDay(g_ScheduleShownDate.addMonths(-1)); }

// The screen is deleted on close, but Qt defers this to the event loop, so the object still exists
// when the signal is emitted.
void ScheduleScreen::openLeagueInfoSlot() {
  close();  // the destructor pushes the history entry
  emit openLeagueInfoScreen(false);
}

void ScheduleScreen::openLeagueStandingsSlot() {
  close();  // the destructor pushes the history entry
  emit openStandingsScreen(false);
}

void ScheduleScreen::openLeagueDraftSlot() {
  close();  // the destructor pushes the history entry
  emit openDraftScreen(false);
}

void ScheduleScreen::openLeagueRosterSlot() {
  close();
  emit openLeagueRosterScreen(false, kListFreeAgents);
}

void ScheduleScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  if (background) background->setGeometry(5, 35, qMax(0, width() - 10), qMax(0, height() - 40));
  PlaceScrollArea();
}

// Below the background's top edge and within it, so that its scroll bar is never cut.
void ScheduleScreen::PlaceScrollArea() {
  // A resize can arrive before setupUi has created both widgets.
  if (!background || !scrollArea) return;
  // The height is the smaller of two limits. With an areaHeight of 600 and a background 560 high,
  // 585 and 555 give 555, which from y 5 ends exactly at the background's lower edge.
  scrollArea->setGeometry(0, 5, qMax(0, background->width() - 3),
                          qMax(0, qMin(areaHeight - 15, background->height() - 5)));
}
