/*
 * Checks the sentences a scouting report is made of, by replacing the text library with a handler
 * that returns the category number in brackets. Compose turns the player's values and his
 * team-mates into text requests; the handler records each one with its second player, and the
 * tests compare the joined text and the person named. ReportText builds the club, its scout and
 * the player, and Visit reseeds the random numbers and composes the report afresh. Team-mates must
 * be added before the visit that should see them. ComposeTeamFitText is the later rewrite of the
 * ability and potential texts alone.
 */
#include <gtest/gtest.h>

#include <QList>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/random.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {

// One text request as the report asked it: the category and the second player, if any.
struct Asked {
  // Zero and null are what a request without a second player leaves, so a null second is a valid
  // record.
  int category = 0;
  const CPlayer* second = nullptr;
};

// The scouting club with a scripted text library: every sentence reads "[category]".
struct ReportText {
  FixtureWorld world;
  // The club is built from the world and the player is taken from the club, so these members have
  // to stay in this order.
  ScoutingClub c = world.BuildScoutingClub();
  CPlayer* player = c.player;
  CScoutingReport* report = nullptr;
  QList<Asked> asked;

  ReportText() {
    // The handler captures this, so the object must stay where it was built for as long as texts
    // are asked for.
    CTextLibrary::SetRequestHandler([this](const CTextRequest& r) {
      Asked a;
      a.category = r.category;
      if (r.kinds[1] == kTextPlayer)
        a.second = static_cast<const CPlayer*>(static_cast<const CPerson*>(r.objects[1].Get()));
      // Every request must have the scouted player as its first person, whatever the sentence is
      // about.
      EXPECT_EQ(r.objects[0].Get(), static_cast<const CPerson*>(player));
      asked << a;
      return QStringLiteral("[%1]").arg(r.category);
    });
  }
  // The mate goes to the club the reports are written for; the farm's mates are added through the
  // world instead.
  CPlayer* Mate(int position, double ability, double potential, const QString& name) {
    return world.AddScoutingMate(c.team, position, ability, potential, name);
  }
  // A first visit by the club's scout to a new report.
  void Visit() {
    // The same seed before each visit keeps the draws alike, so a changed text comes from changed
    // values.
    RandSeedValue(7);
    // The report is made once and hung on the player; further visits in the same test write into
    // it again.
    if (!report) {
      report = new CScoutingReport();
      player->scoutingReports << report;
    }
    // Without this SecondOf could return a team-mate named by an earlier visit.
    asked.clear();
    report->Compose(player, c.team, c.scout, true, true);
  }
  // Returns the first match. Null means either that the category was not asked for or that it
  // named no second player, so callers check for it or compare with a known person.
  const CPlayer* SecondOf(int category) const {
    for (const Asked& a : asked)
      if (a.category == category) return a.second;
    return nullptr;
  }
};

// The phrase brings its own full stop. These area sentences are fixed text and do not pass through
// the library.
QByteArray Strongest(const char* phrase) {
  return QByteArray("The strongest part of his game is his ") + phrase + "<br>";
}
QByteArray Weakest(const char* phrase) { return QByteArray("The weakest part of his game is his ") + phrase + "<br>"; }

TEST(ScoutingReportText, PersonalityWritesTheThreeHeaviestRemarksOrTheBalancedOne) {
  // Remarks each end in a break while the balanced sentence has none, so the expected strings also
  // tell the two paths apart. In the fourth row big games weigh 10 - 3 = 7 and adaptability 5 - 3
  // = 2, so [166] comes before [164].
  const struct {
    const char* name;
    int position;
    quint16 adaptability, bigGames, greed, loyalty, sportsmanship, consistency;
    const char* text;
  } cases[] = {
      {"balanced", kPositionCentre, 12, 12, 12, 12, 12, 12, "[40]"},
      {"a goalie's sportsmanship does not unbalance him", kPositionGoalie, 12, 12, 12, 12, 3, 12, "[40]"},
      {"a skater's sportsmanship unbalances him", kPositionCentre, 12, 12, 12, 12, 3, 12, "[168]<br>"},
      {"very low adaptability weighs 5 - v, big games 10 - v", kPositionCentre, 3, 3, 12, 12, 12, 12,
       "[166]<br>[164]<br>"},
      {"equal weights keep the table order, the fourth drops", kPositionCentre, 20, 12, 15, 15, 14, 12,
       "[163]<br>[61]<br>[63]<br>"},
      {"consistency unbalances but makes no remark", kPositionCentre, 12, 12, 12, 12, 12, 3, ""},
      {"low and high bands", kPositionCentre, 7, 16, 9, 12, 12, 12, "[45]<br>[66]<br>[62]<br>"},
  };
  for (const auto& k : cases) {
    ReportText t;
    t.player->position = k.position;
    t.player->adaptability = k.adaptability;
    t.player->bigGames = k.bigGames;
    t.player->greed = k.greed;
    t.player->loyalty = k.loyalty;
    t.player->sportsmanship = k.sportsmanship;
    t.player->consistency = k.consistency;
    t.Visit();
    EXPECT_EQ(t.report->personalityText, QByteArray(k.text)) << k.name;
  }
  // Sportsmanship alone leaves a goalie balanced, but once big games unbalance him its remark is
  // written too.
  ReportText goalie;
  goalie.player->position = kPositionGoalie;
  goalie.player->sportsmanship = 3;
  goalie.player->bigGames = 3;
  goalie.Visit();
  EXPECT_EQ(goalie.report->personalityText, QByteArray("[166]<br>[168]<br>"));
}

TEST(ScoutingReportText, StrongestAndWeakestAreas) {
  ReportText t;  // every area sums 36 with equal highest values
  t.Visit();
  // With everything equal the tables decide, and the strongest and the weakest sentence pick
  // different areas.
  EXPECT_TRUE(t.report->strengthsText.startsWith(Strongest("defensive play."))) << t.report->strengthsText.constData();
  EXPECT_TRUE(t.report->weaknessesText.startsWith(Weakest("playmaking ability.")))
      << t.report->weaknessesText.constData();

  t.player->strength = 14;  // area 5 largest
  t.player->speed = 11;     // area 6 smallest
  t.Visit();
  EXPECT_TRUE(t.report->strengthsText.startsWith(Strongest("physical play.")));
  EXPECT_TRUE(t.report->weaknessesText.startsWith(Weakest("skating.")));

  // Back to 12, so that the changes of the previous step do not decide the next one.
  t.player->strength = 12;
  t.player->speed = 12;
  // 13 + 11 + 12 is still 36, so the sums tie. The higher highest value wins the strongest
  // sentence and the lower lowest value the weakest, and one area takes both.
  t.player->bravery = 13;  // area 4: equal sum with a higher highest and a lower lowest
  t.player->gettingOpen = 11;
  t.Visit();
  EXPECT_TRUE(t.report->strengthsText.startsWith(Strongest("goalscoring ability.")));
  EXPECT_TRUE(t.report->weaknessesText.startsWith(Weakest("goalscoring ability.")));
}

TEST(ScoutingReportText, AGoalieHasNoWeakestAreaButCanHavePoorSkills) {
  ReportText t;
  t.player->position = kPositionGoalie;
  t.player->goalieStamina = 5;
  t.Visit();
  // The whole text is compared, so an area sentence in front of the skill remark would fail here.
  EXPECT_EQ(t.report->weaknessesText, QByteArray("[186]<br>"));
  EXPECT_TRUE(t.report->strengthsText.startsWith("The strongest part of his game is his "));
}

TEST(ScoutingReportText, OutstandingAndPoorSkills) {
  // Durability is 20 less a tenth of the proneness: 80 gives 12, 60 gives 14, 10 gives 19 and 150
  // gives 5. The row names quote the proneness already divided by ten.
  const struct {
    const char* name;
    quint16 injuryProneness, stamina, professionalism, fighting;
    const char* strengths;  // after the area sentence
    const char* weaknesses;
  } cases[] = {
      {"nothing stands out", 80, 12, 12, 12, "[117]", "[116]"},
      {"proneness 6 gives durability 14: no candidate", 60, 12, 12, 12, "[117]", "[116]"},
      {"proneness 1 gives durability 19", 10, 12, 12, 12, "[178]<br>", "[116]"},
      {"bands and the heaviest first", 80, 18, 15, 12, "[187]<br>[69]<br>", "[116]"},
      {"a high skill without a row writes the fallback", 80, 12, 12, 16, "[117]", "[116]"},
      {"poor skills", 150, 7, 10, 12, "[117]", "[180]<br>[185]<br>[70]<br>"},
      {"a low skill without a row writes the fallback", 80, 12, 12, 8, "[117]", "[116]"},
  };
  for (const auto& k : cases) {
    ReportText t;
    t.player->injuryProneness = k.injuryProneness;
    t.player->stamina = k.stamina;
    t.player->professionalism = k.professionalism;
    t.player->fighting = k.fighting;
    t.Visit();
    // The area sentence is cut off by its length alone, so these rows rely on the four skills
    // leaving the strongest and weakest area as they are by default.
    EXPECT_EQ(t.report->strengthsText.mid(Strongest("defensive play.").size()), QByteArray(k.strengths)) << k.name;
    EXPECT_EQ(t.report->weaknessesText.mid(Weakest("playmaking ability.").size()), QByteArray(k.weaknesses)) << k.name;
  }
}

TEST(ScoutingReportText, HisOwnLeagueRaisesTheSkillsAndSetsTheRecommendationLevel) {
  ReportText t;
  // Five equal levels average to the same 150 for a skater because his weights add up to 1, hence
  // the term 0.4 x 150 / 25 = 2.4.
  CLeague* outside = t.c.organisation.outside;
  for (quint16& level : outside->rankingValues) level = 150;  // strength 150: skills + 3, term 2.4
  t.Visit();
  EXPECT_TRUE(t.report->recommendationText.startsWith("[80]<br>"))
      << t.report->recommendationText.constData();  // w = 6.0

  // Only now does he play in the strong league; on the first visit its values had no effect on
  // him.
  t.player->team = t.c.organisation.outsideClub->id;
  t.Visit();
  // Every value 15 but durability (20 - (80 + 3) / 10 = 12): weight 0 each, table order.
  EXPECT_EQ(t.report->strengthsText.mid(Strongest("defensive play.").size()), QByteArray("[69]<br>[41]<br>[43]<br>"));
  EXPECT_TRUE(t.report->recommendationText.startsWith("[84]<br>"));  // w = 8.4
  EXPECT_DOUBLE_EQ(t.report->abilityEstimate, 6.0);                  // the report team's league adds nothing
}

TEST(ScoutingReportText, TheAbilityTextNamesTheTeamMateOnTheFirstRung) {
  // He has ability 6.0 himself. The rungs are tried in the order of the rows, and the first that
  // any mate fits wins, even if another mate fits a later one.
  const struct {
    const char* name;
    QList<double> mates;  // abilities, named A, B, C ... in order
    int category;
    const char* second;
  } cases[] = {
      {"same", {7.0, 6.0, 5.5}, 103, "B"},
      {"half below before half above", {7.0, 6.5, 5.5}, 100, "C"},
      {"half above", {7.0, 6.5}, 98, "B"},
      {"one below", {7.0, 5.0}, 100, "B"},
      {"one above", {7.0, 4.5}, 98, "A"},
      {"two below", {8.0, 3.5}, 118, "B"},
      {"lowest team-mate", {8.0, 7.5, 4.5}, 121, "C"},
  };
  for (const auto& k : cases) {
    ReportText t;
    QList<CPlayer*> mates;
    QString name = QStringLiteral("A");
    for (double ability : k.mates) {
      mates << t.Mate(kPositionLeftWing, ability, ability, name);
      // Moves the name on from A to B to C, so each mate can be told by his letter.
      name[0] = QChar(name[0].unicode() + 1);
    }
    t.Visit();
    const QByteArray rung = QByteArray("[") + QByteArray::number(k.category) + "]";
    // The rung and the level line are separate requests joined by a break.
    EXPECT_EQ(t.report->abilityText, rung + "<br>[141]") << k.name;
    const CPlayer* second = t.SecondOf(k.category);
    ASSERT_TRUE(second) << k.name;
    // Half a step and a whole step share categories 100 and 98, so only the named mate shows which
    // rung was taken.
    EXPECT_EQ(second->GetLastName(), QString::fromLatin1(k.second)) << k.name;
  }
}

TEST(ScoutingReportText, TeamMatesAreHisPositionGroupOnTheReportTeam) {
  ReportText t;
  // The five players up to the first visit all have ability 6.0, equal to his. Any one wrongly
  // counted would bring up the [103] sentence.
  t.Mate(kPositionGoalie, 6.0, 6.0, QStringLiteral("Goalie"));
  t.Mate(kPositionLeftDefence, 6.0, 6.0, QStringLiteral("Defence"));
  t.world.AddScoutingMate(t.c.organisation.farm, kPositionCentre, 6.0, 6.0, QStringLiteral("Farm"));
  CPlayer* stray = t.world.AddPlayer(t.c.team->id, kNoIndex);  // on the team, on no franchise roster
  stray->position = kPositionCentre;
  stray->ability = stray->potential = 6.0;
  t.Mate(kPositionCentre, 6.0, 6.0, QStringLiteral("Removed"))->removed = true;
  t.Visit();
  // The break stays in front even when no rung sentence was written.
  EXPECT_EQ(t.report->abilityText, QByteArray("<br>[141]"));  // no team-mate: only the level lines
  EXPECT_EQ(t.report->potentialText, QByteArray("<br>[146]"));

  // Beta is added before Alpha, so the order of adding cannot be what picks Alpha.
  t.Mate(kPositionRightWing, 6.0, 6.0, QStringLiteral("Beta"));
  t.Mate(kPositionLeftWing, 6.0, 6.0, QStringLiteral("Alpha"));
  t.Visit();
  EXPECT_EQ(t.SecondOf(103)->GetLastName(), QStringLiteral("Alpha"));  // equal scores go by last name
  EXPECT_EQ(t.SecondOf(141)->GetLastName(), QStringLiteral("Alpha"));  // the level line names the same rung
}

TEST(ScoutingReportText, AFarmTeamsReportFindsTheParentsFranchisePlayersOnTheFarm) {
  ReportText t;
  CTeam* farm = t.c.organisation.farm;
  t.world.AddScoutingMate(farm, kPositionCentre, 8.0, 8.0, QStringLiteral("Own"));
  CPlayer* lent = t.world.AddFarmPlayer(t.c.team, farm, kPositionLeftWing, 6.0, 25);
  lent->lastName = AddLastName(QStringLiteral("Parent"));
  // With the same 6.0 and a name that sorts before Parent, he would be chosen if the parent team's
  // own players counted.
  t.Mate(kPositionRightWing, 6.0, 6.0, QStringLiteral("Elsewhere"));  // the parent's, on the parent team
  t.asked.clear();
  t.report = new CScoutingReport();
  t.player->scoutingReports << t.report;
  // Composed directly, since Visit writes for the parent club and not for the farm.
  t.report->Compose(t.player, farm, t.c.scout, true, true);
  EXPECT_EQ(t.report->teamId, farm->id);
  EXPECT_EQ(t.report->abilityText, QByteArray("[103]<br>[141]"));
  EXPECT_EQ(t.SecondOf(103), lent);
}

TEST(ScoutingReportText, ThePotentialText) {
  // Potential is rounded to half steps first: 6.2 and 6.24 become 6.0, equal to his ability, and a
  // sentence for his position replaces the comparison. In the row below 5, 4.74 becomes 4.5 and so
  // matches the mate exactly.
  const struct {
    const char* name;
    int position;
    double ability, potential;
    QList<double> matePotentials;  // the mates' abilities are 2.0
    const char* text;
  } cases[] = {
      {"rounded potential equal to ability: goalie", kPositionGoalie, 6.0, 6.2, {6.0}, "[130]"},
      {"defenceman", kPositionLeftDefence, 6.0, 6.2, {6.0}, "[131]"},
      {"forward", kPositionCentre, 6.0, 6.24, {6.0}, "[132]"},
      {"same potential", kPositionCentre, 6.0, 7.0, {7.0}, "[110]<br>[146]"},
      {"half below", kPositionCentre, 6.0, 7.0, {6.5}, "[107]<br>[146]"},
      {"half above, level 147", kPositionCentre, 6.0, 8.0, {8.5}, "[106]<br>[147]"},
      {"two below a goalie, level 144", kPositionGoalie, 4.0, 5.0, {3.0}, "[124]<br>[144]"},
      {"below 5 no level line", kPositionCentre, 4.0, 4.74, {4.5}, "[110]"},
      {"lowest defenceman", kPositionRightDefence, 6.0, 7.0, {9.0, 8.5}, "[129]<br>[146]"},
  };
  for (const auto& k : cases) {
    ReportText t;
    t.player->position = k.position;
    t.player->ability = k.ability;
    t.player->potential = k.potential;
    int n = 0;
    // Abilities of 2.0 lie far from the potentials, so a comparison that used ability by mistake
    // would choose another sentence.
    for (double potential : k.matePotentials) t.Mate(k.position, 2.0, potential, QStringLiteral("M%1").arg(n++));
    t.Visit();
    EXPECT_EQ(t.report->potentialText, QByteArray(k.text)) << k.name;
  }
}

TEST(ScoutingReportText, TheRecommendationLevelInHisOwnLeague) {
  // The category numbers do not rise with the ability: for goalies 93 belongs to 5.9 and 91 to
  // 6.0. The pairs 5.01 and 5.0 for a defenceman show that the limit itself falls to the lower
  // level.
  const struct {
    int position;
    double ability;
    int category;  // -1: none
  } cases[] = {
      {kPositionGoalie, 8.5, 95},       {kPositionGoalie, 8.25, 94},       {kPositionGoalie, 6.5, 92},
      {kPositionGoalie, 6.0, 91},       {kPositionGoalie, 5.9, 93},        {kPositionLeftDefence, 8.3, 90},
      {kPositionLeftDefence, 7.75, 88}, {kPositionRightDefence, 6.75, 87}, {kPositionLeftDefence, 6.25, 86},
      {kPositionLeftDefence, 5.75, 85}, {kPositionLeftDefence, 5.01, 89},  {kPositionLeftDefence, 5.0, 97},
      {kPositionRightWing, 8.3, 84},    {kPositionCentre, 7.8, 83},        {kPositionLeftWing, 7.0, 82},
      {kPositionCentre, 6.3, 81},       {kPositionCentre, 5.8, 80},        {kPositionCentre, 5.5, 79},
      {kPositionCentre, 4.0, 96},       {kPositionNone, 6.0, -1},
  };
  for (const auto& k : cases) {
    ReportText t;
    t.player->position = k.position;
    t.player->ability = k.ability;
    t.player->potential = k.ability;
    t.Visit();
    // A player without a position gets an empty level, yet the break and the second sentence
    // remain.
    const QByteArray level = k.category < 0 ? QByteArray() : "[" + QByteArray::number(k.category) + "]";
    EXPECT_EQ(t.report->recommendationText, level + "<br>[258]") << k.position << " " << k.ability;
  }
}

TEST(ScoutingReportText, TheRecommendationComparesWithATeamMateOfHisTemplate) {
  ReportText t;  // potential 7.0
  // At 6.5 he is within reach of a potential of 7.0, so he would bring [256] if his different
  // archetype did not rule him out.
  CPlayer* otherType = t.Mate(kPositionCentre, 6.5, 6.5, QStringLiteral("Other"));
  otherType->archetype = 3;
  t.Mate(kPositionCentre, 9.0, 9.0, QStringLiteral("Star"));
  // Both this mate and Star are above a potential of 7.0; 8.0 is nearer to it than 9.0.
  CPlayer* above = t.Mate(kPositionCentre, 8.0, 8.0, QStringLiteral("Above"));
  t.Visit();
  EXPECT_EQ(t.report->recommendationText, QByteArray("[80]<br>[257]"));
  EXPECT_EQ(t.SecondOf(257), above);  // the lowest of those above him

  // A mate at exactly 7.0 counts as reachable and goes before those above him.
  CPlayer* reachable = t.Mate(kPositionCentre, 7.0, 7.0, QStringLiteral("Reachable"));
  t.Visit();
  EXPECT_EQ(t.report->recommendationText, QByteArray("[80]<br>[256]"));
  EXPECT_EQ(t.SecondOf(256), reachable);
}

TEST(ScoutingReportText, WithoutAScoutNoTextIsWritten) {
  ReportText t;
  CScoutingReport report;
  report.Compose(t.player, t.c.team, nullptr, true, true);
  // Checks the requests as well as the texts, so a sentence asked for and thrown away would also
  // fail.
  EXPECT_TRUE(t.asked.isEmpty());
  EXPECT_TRUE(report.strengthsText.isEmpty());
  EXPECT_TRUE(report.recommendationText.isEmpty());
}

TEST(ScoutingReportText, ASecondVisitRewritesEveryText) {
  ReportText t;
  // Gives the personality section a remark, [168], so that a section which appended would show
  // here as well.
  t.player->sportsmanship = 3;
  t.Visit();
  const QByteArray first = t.report->personalityText + t.report->strengthsText + t.report->weaknessesText +
                           t.report->abilityText + t.report->potentialText + t.report->recommendationText;
  t.asked.clear();
  // Goes on from the report's own errors and without a new seed. The result must still match byte
  // for byte, so each section has to replace its text and not add to it.
  t.report->Compose(t.player, t.c.team, t.c.scout, false, true);
  EXPECT_EQ(t.report->personalityText + t.report->strengthsText + t.report->weaknessesText + t.report->abilityText +
                t.report->potentialText + t.report->recommendationText,
            first);
  // The order of the sections: personality, outstanding, poor, ability, potential, recommendation.
  QList<int> categories;
  for (const Asked& a : t.asked) categories << a.category;
  // The area sentences do not appear because they never reach the library.
  EXPECT_EQ(categories, (QList<int>{168, 117, 116, 141, 146, 80, 258}));
}

TEST(ScoutingReportText, TheTeamFitTextFollowsThePlayersNowOnTheTeam) {
  ReportText t;
  t.Visit();
  // Kept to show that the rewrite touches the ability and potential texts and leaves this one as
  // it was.
  const QByteArray recommendation = t.report->recommendationText;
  // On the team but on no franchise roster: the rewrite reads the whole player list.
  CPlayer* newcomer = t.world.AddPlayer(t.c.team->id, kNoIndex);
  newcomer->position = kPositionRightWing;
  newcomer->ability = 5.0;
  newcomer->potential = 7.0;
  newcomer->aging = 99;
  newcomer->SetBirthDate(WorldDate().year() - 25, 1, 1);
  t.asked.clear();
  t.report->ComposeTeamFitText();
  EXPECT_EQ(t.report->abilityText, QByteArray("[100]<br>[141]"));    // one below
  EXPECT_EQ(t.report->potentialText, QByteArray("[110]<br>[146]"));  // his potential 7.0, not his ability 5.0
  EXPECT_EQ(t.SecondOf(110), newcomer);
  EXPECT_EQ(t.report->recommendationText, recommendation);

  // A reused person id names a player who does not hold the report: nothing changes.
  const QByteArray ability = t.report->abilityText;
  // The report still carries the player's id, but he no longer lists it. The rewrite finds the
  // player and then has to stop before asking for any text.
  t.player->scoutingReports.removeAll(t.report);
  CScoutingReport* orphan = t.report;
  orphan->abilityText = "kept";
  t.asked.clear();
  orphan->ComposeTeamFitText();
  EXPECT_EQ(orphan->abilityText, QByteArray("kept"));
  EXPECT_TRUE(t.asked.isEmpty());
  // No list holds the report any more, so the test deletes it and clears its own pointer.
  delete orphan;
  t.report = nullptr;
}

TEST(ScoutingReportText, TheFooterNamesTheScoutWhenHeExists) {
  ReportText t;
  t.Visit();
  const QString day = ConvertDateToLongString(WorldDate(), true);
  EXPECT_EQ(t.report->GetFooterText(), QStringLiteral("This report was last updated on %1 by Sam Scout").arg(day));
  // No staff member has this id, so the footer ends after the date and drops the name together
  // with the word before it.
  t.report->scoutId = 999;
  EXPECT_EQ(t.report->GetFooterText(), QStringLiteral("This report was last updated on %1").arg(day));
}

}  // namespace
