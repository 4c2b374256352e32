/*
 * Builds the box score of one game inside a scroll area and keeps game and scroll position for the
 * history. Both constructors fix league, tournament and game before SetUp, because the first build
 * reads those fields. A refresh first takes the game again from the global selection, then
 * replaces box and scroll area as a pair.
 */
#include "ui/screens/gameday/boxscorescreen.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "ui/screens/gameday/boxscorelabel.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

BoxscoreScreen::BoxscoreScreen(QWidget* parent)
    : ScreenBase(parent, kScreenId),
      leagueIndex(g_CurrentLeague),
      gameIndex(g_CurrentGameIndex),
      tournamentIndex(g_CurrentGameTournament) {
  setAttribute(Qt::WA_DeleteOnClose);
  SetUp();
}

// The entry holds league, tournament, game and scroll position at 0 to 3, the order SaveToHistory
// writes; both lists must change together.
BoxscoreScreen::BoxscoreScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId),
      leagueIndex(HistoryParam(entry, 0, g_CurrentLeague)),
      gameIndex(HistoryParam(entry, 2, -1)),
      tournamentIndex(HistoryParam(entry, 1, -1)),
      scrollValue(HistoryParam(entry, 3, 0)) {
  setAttribute(Qt::WA_DeleteOnClose);
  SetUp();
}

BoxscoreScreen::~BoxscoreScreen() {
  // The scroll area is a child and still exists here; the base destructor deletes it, so the
  // position has to be read first.
  if (scrollArea) scrollValue = scrollArea->verticalScrollBar()->value();
  SaveToHistory();
}

void BoxscoreScreen::SaveToHistory() {
  PushScreenHistory(screenId, {leagueIndex, tournamentIndex, gameIndex, scrollValue});
}

void BoxscoreScreen::SetUp() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  areaHeight = g_ContentHeight - 30;
  updateBoxscoreScreen(false);
}

void BoxscoreScreen::updateScreen() { updateBoxscoreScreen(true); }

void BoxscoreScreen::updateBoxscoreScreen(bool reloadForManager) {
  areaHeight = g_ContentHeight - 30;
  if (reloadForManager) {
    const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
    const CTeam* club = manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
    // Leaving before the deletes keeps the box already on screen.
    if (!club) return;
    leagueIndex = club->league;
    tournamentIndex = g_CurrentGameTournament;
    gameIndex = g_CurrentGameIndex;
  }
  // Both are QPointers: null on the first build and cleared when their widget dies, so neither is
  // deleted twice.
  delete boxScore;
  delete scrollArea;

  auto* box = new ScrollBoxLabel(this);
  connect(box, &ScrollBoxLabel::openPlayerInfoScreen, this,
          [this](bool fromHistory, bool, int) { emit openPlayerInfoScreen(fromHistory, false, 0); });
  connect(box, &ScrollBoxLabel::openLabelLink, this, &BoxscoreScreen::openLabelLink);
  box->leagueIndex = leagueIndex;
  box->gameIndex = gameIndex;
  box->tournamentIndex = tournamentIndex;
  box->SetBoxscore();
  boxScore = box;

  QScrollArea* area = PlaceBoxscoreInScrollArea(this, box, areaHeight - 5, g_ContentWidth - 20);
  scrollArea = area;
  // The saved position comes back as it was. The scroll area sizes its bar only once it has laid
  // itself out, so the range is given here for the value to hold.
  QScrollBar* bar = area->verticalScrollBar();
  // Content of 2000 pixels in an area of 600 gives 0 to 1400; setValue cuts a position beyond the
  // maximum.
  bar->setRange(0, qMax(bar->maximum(), box->contentHeight - area->height()));
  bar->setValue(scrollValue);
}

void BoxscoreScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  if (!parentWidget()) return;
  const QRect area(g_ContentLeft, g_ContentTop, parentWidget()->width(),
                   qMax(0, parentWidget()->height() - int(g_UpperAreaHeight)));
  // setGeometry leads back into this handler; the comparison ends that loop.
  if (geometry() != area) setGeometry(area);
}
