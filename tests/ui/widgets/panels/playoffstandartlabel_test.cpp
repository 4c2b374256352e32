/*
 * Fills a playoff series box from a flat bracket list and checks the place, text and logo of its
 * child labels. A series takes four numbers in the list: home team, home score, away team, away
 * score; SetSeries is told the index of the first. The tournament supplies the seeds and decides
 * whether they show. The tests fill the same box again and again, so each call has to replace what
 * the last one left. Clicks on the team names leave the box through openLabelLink.
 */
#include "ui/widgets/panels/playoffstandartlabel.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include "fixtures/fixture_world.h"
#include "ui/widgets/labels/labelfit.h"
#include "world/leagues/tournament.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// A missing child is reported under its object name, which a failure further on would not tell.
QLabel* Child(const PlayoffStandartLabel& box, const char* name) {
  QLabel* label = box.findChild<QLabel*>(QLatin1String(name));
  EXPECT_NE(label, nullptr) << name;
  return label;
}
}  // namespace

class PlayoffStandartLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w = world.BuildTwoLeagueWorld();
    w.northA->name = QStringLiteral("Northport");
    w.northA->nickname = QStringLiteral("Pilots");
    // The angle brackets would read as a tag in a label, so they show whether the name was
    // escaped.
    w.northB->name = QStringLiteral("Bay <City>");
    w.northB->nickname = QStringLiteral("Gulls");
    playoffs = w.playoffs;
    playoffs->startRound = playoffs->currentRound = kRoundSemifinals;
    // Two series in a row: northA against northB at 3 to 2, then southA against southB at 1 to 4.
    // The seeds are asked for afterwards, once the teams have their places in the bracket.
    playoffs->bracketSemifinals = {w.northA->id, 3, w.northB->id, 2, w.southA->id, 1, w.southB->id, 4};
    homeSeed = playoffs->GetSeedLabel(w.northA->id);
    awaySeed = playoffs->GetSeedLabel(w.northB->id);
    // With empty seeds the cases with and without seeds would expect the same texts and prove
    // nothing.
    ASSERT_FALSE(homeSeed.isEmpty());
    ASSERT_FALSE(awaySeed.isEmpty());
    // Each team gets half of the 200 pixels, so the away side repeats the home layout 100 pixels
    // to the right.
    box.resize(200, 110);
    series = {w.northA->id, 3, w.northB->id, 2};
  }

  // Declared before w, whose teams and tournament belong to this world.
  FixtureWorld world;
  TwoLeagueWorld w;
  CTournament* playoffs = nullptr;
  QString homeSeed, awaySeed;
  QVector<int> series;
  PlayoffStandartLabel box;
};

TEST_F(PlayoffStandartLabelTest, ChildrenByNameAndClass) {
  // The exact class name is compared, since a cast to QLabel would also accept a BoxRowLabel.
  for (const char* name : {"LogoHome", "LogoAway", "SeatHome", "SeatAway", "TeamHome", "TeamAway"})
    EXPECT_STREQ(Child(box, name)->metaObject()->className(), "BoxRowLabel") << name;
  for (const char* name : {"ScoreHome", "ScoreAway"})
    EXPECT_STREQ(Child(box, name)->metaObject()->className(), "QLabel") << name;
  EXPECT_TRUE(Child(box, "LogoHome")->hasScaledContents());
}

TEST_F(PlayoffStandartLabelTest, NormalAndCompactLayoutsWithAndWithoutSeeds) {
  // Logos are centred in their half: 30 + 40 + 30 and 40 + 20 + 40 both make 100. In the normal
  // layout the seed line is 12 pixels high, and without seeds name and score move up by just that:
  // 62 to 50 and 76 to 64. The compact layout has no seed line, so its positions stay the same.
  const struct {
    const char* what;
    bool compact;
    bool noSeedFlag;
    int logoX, logoWidth, logoHeight;
    int nameY, scoreY, scoreHeight;
    bool seeds;
  } cases[] = {
      {"normal", false, false, 30, 40, 40, 62, 76, 30, true},
      {"normal, no seeds", false, true, 30, 40, 40, 50, 64, 30, false},
      {"compact", true, false, 40, 20, 18, 22, 34, 25, true},
      {"compact, no seeds", true, true, 40, 20, 18, 22, 34, 25, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A tournament with a group stage shows no seeds.
    playoffs->hasGroupStage = c.noSeedFlag;
    box.SetSeries(series, 0, playoffs, false, c.compact);
    EXPECT_EQ(Child(box, "LogoHome")->geometry(), QRect(c.logoX, 5, c.logoWidth, c.logoHeight));
    EXPECT_EQ(Child(box, "LogoAway")->geometry(), QRect(100 + c.logoX, 5, c.logoWidth, c.logoHeight));
    EXPECT_EQ(Child(box, "TeamHome")->geometry(), QRect(0, c.nameY, 100, 17));
    EXPECT_EQ(Child(box, "TeamAway")->geometry(), QRect(100, c.nameY, 100, 17));
    EXPECT_EQ(Child(box, "ScoreHome")->geometry(), QRect(0, c.scoreY, 100, c.scoreHeight));
    EXPECT_EQ(Child(box, "ScoreAway")->geometry(), QRect(100, c.scoreY, 100, c.scoreHeight));
    EXPECT_EQ(Child(box, "ScoreHome")->text(), QStringLiteral("3"));
    EXPECT_EQ(Child(box, "ScoreAway")->text(), QStringLiteral("2"));

    const QString homeLink = w.northA->GetHtmlLink(false, false, false);
    const QString awayLink = w.northB->GetHtmlLink(false, false, false);
    if (c.compact) {
      // The compact box hides the seed labels and puts each seed behind the team's link, after a
      // space.
      EXPECT_FALSE(Child(box, "SeatHome")->isVisibleTo(&box));
      EXPECT_EQ(WholeLabelText(Child(box, "TeamHome")), c.seeds ? homeLink + QStringLiteral(" ") + homeSeed : homeLink);
      EXPECT_EQ(WholeLabelText(Child(box, "TeamAway")), c.seeds ? awayLink + QStringLiteral(" ") + awaySeed : awayLink);
    } else {
      // Without seeds the label keeps its place and stays visible with an empty text, while the
      // name moves up to the same line.
      EXPECT_TRUE(Child(box, "SeatHome")->isVisibleTo(&box));
      EXPECT_EQ(Child(box, "SeatHome")->geometry(), QRect(0, 50, 100, 12));
      EXPECT_EQ(Child(box, "SeatAway")->geometry(), QRect(100, 50, 100, 12));
      EXPECT_EQ(Child(box, "SeatHome")->text(), c.seeds ? homeSeed : QString());
      EXPECT_EQ(Child(box, "SeatAway")->text(), c.seeds ? awaySeed : QString());
      EXPECT_EQ(WholeLabelText(Child(box, "TeamHome")), homeLink);
      EXPECT_EQ(WholeLabelText(Child(box, "TeamAway")), awayLink);
    }
  }
  // The away name is escaped by the team's link; the full-name form names the nickname too.
  EXPECT_TRUE(WholeLabelText(Child(box, "TeamAway")).contains(QLatin1String("Bay &lt;City&gt;")));
  // The fourth argument asks for full names, here "Northport Pilots" in place of the plain name.
  box.SetSeries(series, 0, playoffs, true, false);
  EXPECT_EQ(WholeLabelText(Child(box, "TeamHome")), w.northA->GetHtmlLink(true, false, false));
  EXPECT_TRUE(WholeLabelText(Child(box, "TeamHome")).contains(QLatin1String("Northport Pilots")));
}

TEST_F(PlayoffStandartLabelTest, UnknownTeamsAndSeriesPastTheEndShowDashes) {
  // Team numbers of -1, 99 and -5 match no team, and their scores must not show either. Index 4 is
  // one past the end of a four-number list. In the cut-off series the home team is known, yet both
  // sides show dashes because the fourth number is missing.
  const struct {
    const char* what;
    QVector<int> bracket;
    int index;
  } cases[] = {
      {"teams not known yet", {-1, 0, -1, 0}, 0},
      {"indexes out of range", {99, 1, -5, 2}, 0},
      {"series past the end", {w.northA->id, 3, w.northB->id, 2}, 4},
      {"series cut off", {w.northA->id, 3, w.northB->id}, 0},
      {"negative index", {w.northA->id, 3, w.northB->id, 2}, -4},
      {"empty bracket", {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    box.SetSeries(series, 0, playoffs, false, false);  // a full series first: the refill clears it
    box.SetSeries(c.bracket, c.index, playoffs, false, false);
    for (const char* name : {"TeamHome", "TeamAway"}) EXPECT_EQ(Child(box, name)->text(), QStringLiteral(" - "));
    for (const char* name : {"ScoreHome", "ScoreAway", "SeatHome", "SeatAway"})
      EXPECT_TRUE(Child(box, name)->text().isEmpty()) << name;
    for (const char* name : {"LogoHome", "LogoAway"})
      EXPECT_TRUE(Child(box, name)->pixmap(Qt::ReturnByValue).isNull()) << name;
  }
  // A known home team beside an empty away place.
  box.SetSeries({w.northA->id, 1, -1, 0}, 0, playoffs, false, false);
  EXPECT_EQ(WholeLabelText(Child(box, "TeamHome")), w.northA->GetHtmlLink(false, false, false));
  EXPECT_EQ(WholeLabelText(Child(box, "TeamAway")), QStringLiteral(" - "));
  EXPECT_EQ(Child(box, "ScoreHome")->text(), QStringLiteral("1"));
  EXPECT_TRUE(Child(box, "ScoreAway")->text().isEmpty());
  // Without a tournament no seeds show.
  box.SetSeries(series, 0, nullptr, false, false);
  EXPECT_TRUE(Child(box, "SeatHome")->text().isEmpty());
  // The name moves up to 50, as in the layout without seeds.
  EXPECT_EQ(Child(box, "TeamHome")->geometry().y(), 50);
}

TEST_F(PlayoffStandartLabelTest, AClickOnATeamNamePassesItsLinkOn) {
  box.SetSeries(series, 0, playoffs, false, false);
  QStringList links;
  QObject::connect(&box, &PlayoffStandartLabel::openLabelLink, [&](const QString& link) { links << link; });
  const QString target = QStringLiteral("team#%1").arg(w.northB->id);
  // The text carries the link that is emitted below, so a click on the label would send this very
  // target.
  EXPECT_TRUE(WholeLabelText(Child(box, "TeamAway")).startsWith(QStringLiteral("<a href=") + target));
  emit Child(box, "TeamAway")->linkActivated(target);
  emit Child(box, "TeamHome")->linkActivated(QStringLiteral("team#%1").arg(w.northA->id));
  // Both links arrive unchanged and in the order of the clicks, whichever side they came from.
  EXPECT_EQ(links, (QStringList{target, QStringLiteral("team#%1").arg(w.northA->id)}));
  // Emitting the signal directly bypasses the mouse, so the flag that lets a QLabel react to link
  // clicks is checked apart.
  EXPECT_TRUE(Child(box, "TeamHome")->textInteractionFlags().testFlag(Qt::LinksAccessibleByMouse));
}
