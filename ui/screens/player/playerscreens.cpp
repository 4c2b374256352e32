// The player screens: their catalogue rows, their connections to the screen manager and the top bar
// and their ACTION menus.
#include "ui/screens/player/playerscreens.h"

#include "ui/screens/player/gamereportplayerstatsscreen.h"
#include "ui/screens/player/playerinfoscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/screenwiring.h"
#include "ui/shell/wiringgroups.h"
#include "ui/shell/worldrefresh.h"
#include "ui/upperarea/actionmenu.h"
#include "ui/upperarea/upperarea.h"
#include "world/records/base/navhistory.h"

namespace {
// Fresh builds with the default arguments of the screens that take more than the parent.
ScreenBase* FreshPlayerInfoScreen(QWidget* parent) { return new PlayerInfoScreen(parent, false, 0); }

// The entries are defined by the top bar, which the builder gives access to; this function only
// gives the catalogue row something to point to.
void PlayerProfileActions(ActionMenuBuilder& menu) { menu.Bar().AddPlayerProfileEntries(menu); }
}  // namespace

// The cast is unchecked: `base` must be a PlayerInfoScreen, which holds as long as the catalogue
// row pairs this function with that screen's id and builders. Screens and dialogs opened here go
// to the manager, while history screens and menu updates go to the top bar.
void WirePlayerInfoScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<PlayerInfoScreen*>(base);
  UpperArea* bar = m.upperArea;
  wiring::Nav(m, s);
  wiring::Help(m, s);
  wiring::Link(m, s);
  wiring::Contract(m, s);
  wiring::Report(m, s);
  wiring::Msg(m, s);
  QObject::connect(s, &PlayerInfoScreen::openTradeOfferScreen, &m, &BaseScreen::openTradeOfferScreen);
  // qOverload<int> selects the version that fits the signal's single argument.
  QObject::connect(s, &PlayerInfoScreen::openQuestionDialog, &m, qOverload<int>(&BaseScreen::openQuestionDialog));
  QObject::connect(s, &PlayerInfoScreen::openRosterLimitDialog, &m, &BaseScreen::openRosterLimitDialog);
  QObject::connect(s, &PlayerInfoScreen::openRosterScreen, &m, &BaseScreen::openRosterScreen);
  wiring::Info7(bar, s);
  wiring::Action(bar, s);
  // Without a top bar these signals stay unconnected here, and emitting them does not reach it.
  if (bar) {
    QObject::connect(s, &PlayerInfoScreen::openTeamHistoryCareerScreen, bar,
                     &UpperArea::openTeamHistoryCareerScreenSlot);
    QObject::connect(s, &PlayerInfoScreen::openTeamHistorySeasonScreen, bar,
                     &UpperArea::openTeamHistorySeasonScreenSlot);
    QObject::connect(s, &PlayerInfoScreen::openLeagueHistorySeasonScreen, bar,
                     &UpperArea::openLeagueHistorySeasonScreenSlot);
    QObject::connect(s, &PlayerInfoScreen::openLeagueHistorySeasonDraftScreen, bar,
                     &UpperArea::openLeagueHistorySeasonDraftScreenSlot);
    // The profile emits this from its destructor. That still arrives, because Qt drops a sender's
    // connections only in ~QObject, after the derived destructor's body has run.
    QObject::connect(s, &PlayerInfoScreen::updateSubBackAndForth, bar, &UpperArea::updateSubBackAndForthSlot);
    QObject::connect(s, &PlayerInfoScreen::updatePictureMenu, bar, &UpperArea::updatePictureMenu);
  }
}

// The in-game profile needs just the way back to the live game screen from here.
void WireGameReportPlayerstatsScreen(BaseScreen& m, ScreenBase* base) {
  auto* s = static_cast<GameReportPlayerstatsScreen*>(base);
  QObject::connect(s, &GameReportPlayerstatsScreen::openGameScreen, &m, &BaseScreen::openGameScreen);
}

// The two rows differ in how they live: the full-window profile can be restored from the history
// and names the world events it refreshes on. The in-game profile has no restore function, no
// action menu and an empty event list, and its opener ignores the history flag.
void RegisterPlayerScreens(ScreenCatalogue& catalogue) {
  const ScreenCatalogueRow rows[] = {
      {PlayerInfoScreen::kScreenId, "PlayerInfoScreen", FreshPlayerInfoScreen, RestoreScreen<PlayerInfoScreen>,
       WirePlayerInfoScreen, [](BaseScreen& m, bool h) { m.openPlayerInfoScreen(h, false, 0); }, false, false,
       PlayerProfileActions,
       RefreshOn<DayEnded, PlayerMoved, PlayerSigned, PlayerInjured, PlayerEdited, ContractExtended, GameFinished>()},
      {GameReportPlayerstatsScreen::kScreenId, "GameReportPlayerstatsScreen", BuildScreen<GameReportPlayerstatsScreen>,
       nullptr, WireGameReportPlayerstatsScreen, [](BaseScreen& m, bool) { m.openGameReportPlayerstatsScreen(); },
       false, true, nullptr, RefreshOn<>()},
  };
  for (const ScreenCatalogueRow& row : rows) catalogue.Add(row);
}
