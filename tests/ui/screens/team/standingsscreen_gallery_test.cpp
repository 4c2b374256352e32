// The standings drawn with the built skin at 1280 x 768 and 1024 x 768 on the shipped world after
// its first week: the current league by division, and its playoffs as a two-conference bracket
// (the league's playoffs given a round of sixteen from its standings, conference by conference).
// With VKR_SHOTS_DIR set, the pictures are written there as "standings_division_<w>x<h>.png" and
// "standings_bracket_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "ui/screens/team/standingsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/shippedweek_gallery.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

void SaveStandingsShot(const QImage& picture, const QString& stem) {
  const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
  if (shots.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(shots));
  EXPECT_TRUE(picture.save(
      QDir(shots).filePath(QStringLiteral("%1_%2x%3.png").arg(stem).arg(picture.width()).arg(picture.height()))));
}

// The league's playoffs, taken per conference, with every round played and filled from the
// conference standings: the round of sixteen decided, later rounds under way.
bool GiveTwoConferencePlayoffs(CLeague* league) {
  CTournament* t = league ? league->GetPlayoffTournament(false) : nullptr;
  if (!t || league->CountConferences() != 2) return false;
  t->calcPartMode = 1;
  t->fixPrevRound = false;
  t->startRound = kRoundOfSixteen;
  t->currentRound = kRoundSemifinals;
  for (int r = 0; r < CTournament::kRounds; ++r) t->winsNeeded[r] = 4;
  QList<CTeam*> conference[2];
  league->GetSortedStandings(conference[0], 0, -1);
  league->GetSortedStandings(conference[1], 1, -1);
  const int wins[4] = {4, 4, 4, 2};
  for (int round = kRoundOfSixteen; round >= kRoundFinal; --round) {
    QVector<qint32>* bracket = t->GetBracket(round);
    const int perConference = bracket->size() / 4;
    for (int slot = 0; slot < bracket->size() / 2; ++slot) {
      const QList<CTeam*>& teams = conference[slot / qMax(1, perConference) % 2];
      const int place = slot % qMax(1, perConference);
      (*bracket)[2 * slot] = place < teams.size() ? teams.at(place)->id : -1;
      (*bracket)[2 * slot + 1] = round == kRoundFinal ? 0 : (place % 2 == 0 ? wins[round] : place % 4);
    }
  }
  return true;
}

TEST(StandingsGallery, TheDivisionsAndATwoConferenceBracket) {
  ShippedWeekGallery gallery;
  ASSERT_TRUE(gallery.Ready()) << qPrintable(gallery.week.error);
  gallery.ForEachSize([](ShellHarness& shell, const QSize& size) {
    RunDeferredDeletes();
    shell.manager->openStandingsScreen(false, 0);
    RunDeferredDeletes();
    ASSERT_EQ(shell.CurrentId(), StandingsScreen::kScreenId);
    auto* screen = static_cast<StandingsScreen*>(shell.manager->currentScreen.data());
    EXPECT_EQ(screen->view, 0);
    EXPECT_GT(screen->table->topLevelItemCount(), 10);
    QApplication::processEvents();
    QImage picture = shell.manager->grab().toImage();
    ASSERT_EQ(picture.size(), size);
    SaveStandingsShot(picture, QStringLiteral("standings_division"));

    ASSERT_TRUE(GiveTwoConferencePlayoffs(screen->league));
    shell.manager->openStandingsScreen(false, 3);
    EXPECT_TRUE(screen->twoConferencePanel->isVisibleTo(screen));
    QApplication::processEvents();
    picture = shell.manager->grab().toImage();
    SaveStandingsShot(picture, QStringLiteral("standings_bracket"));
  });
}

}  // namespace
