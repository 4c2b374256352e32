// The weekly scouting report message to a human team's manager.
#include "news/scoutingnews.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/scoutreport_world.h"
#include "news/newstestsupport.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/starvalues.h"
#include "world/records/geography.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/scoutjob.h"
#include "world/teams/team.h"

namespace {
using namespace scoutjob;

// Runs one scout's assignment through PostScoutingReportMessage and reads the resulting message
// text. Tests change the assignment with Set, choose through assignmentProgress how many players
// count as updated, and call Report, which posts and returns the body. Posting changes the scout
// as well: progress drops to 0 and, when scouting for quantity, the listed players leave his
// targets. A test that posts more than once therefore has to restore what it relies on. Stars and
// Link build the expected fragments with the game's own functions.
class ScoutingNews : public ::testing::Test {
 protected:
  FixtureWorld world;
  // The 12 is the number of players to scout; it returns below as the total in the text, the count
  // of listed lines and the size of the target list.
  ScoutReportWorld w = BuildScoutReportWorld(world, 12);
  // This refers into w, so it must be declared after w, and changes made through it are changes to
  // w.
  ContractWorld& c = w.notices.contracts;

  void Set(int index, double value) { w.scout->assignmentValues[index] = value; }
  // Posts the scout's report (named player `named`) and returns its body.
  QString Report(CPlayer* named = nullptr) {
    const int before = NewsCount();
    // The two lists run in parallel: the player at a position belongs to the scout at the same
    // position, and null means no named player.
    PostScoutingReportMessage({w.scout}, {named});
    EXPECT_EQ(NewsCount(), before + 1);
    CMessage* m = LastNews();
    // A failed expectation does not end the function, so a missing message gives an empty body
    // here and no null access.
    return m ? m->GetBody() : QString();
  }
  // Ability and potential are both estimated from topA's side, as the report is written for that
  // club. The order, ability first, is part of the expected text.
  QString Stars(const CPlayer* player) const {
    return ConvertRatingToStarCode(player, c.topA, player->GetEstimatedAbility(c.topA, nullptr)) + QStringLiteral("/") +
           ConvertRatingToStarCode(player, c.topA, player->GetEstimatedPotential(c.topA, nullptr));
  }
  QString Link(const CPerson* person) const { return person->GetHtmlLink(false, false, false); }
};

TEST_F(ScoutingNews, OneMessageToTheManagerWithTheAssignmentAndTheUpdatedReports) {
  const QString body = Report();
  CMessage* m = LastNews();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->delivery, CMessage::kPrivate);
  EXPECT_EQ(m->category, 0);
  EXPECT_EQ(m->typeByte, 0);
  EXPECT_EQ(m->subjectKind, 1);
  EXPECT_EQ(m->subjectId, c.topA->id);
  EXPECT_EQ(m->recipientId, c.manager->id);
  EXPECT_EQ(m->actionCode, CMessage::kScoutingReport);
  EXPECT_EQ(m->playerSlots[0], -1);
  EXPECT_EQ(m->teamSlots[0], -1);
  EXPECT_EQ(m->leagueSlots[0], -1);
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Scouting Reports"));
  const CInboxEntry* entry = EntryFor(m, c.manager->id);
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->flagged);

  const CPlayer* first = w.players.first();
  const QString line = QStringLiteral("%1, C, %2, T&amp;L, Age: 19, %3.<br>")
                           .arg(Link(first), c.topB->GetHtmlLink(true, false, false), Stars(first));
  // The whole text up to the first player is compared. The assignment is open, so the target is
  // empty and the limits show a dash; the remaining eleven players are covered by the count below.
  const QString expected =
      Link(w.scout) +
      QStringLiteral(
          " has submitted his scouting report.<br><br>Assigned To: , focusing on current ability.<br>"
          "Draft Eligible: -<br>Minimum Birth Year: -<br>Maximum Birth Year: -<br>Position: -<br>"
          "Rights Available: -<br><br>He has updated the scouting reports on a total of 12 players. "
          "The most impressive players are:<br><br>") +
      line;
  EXPECT_TRUE(body.startsWith(expected)) << body.toStdString();
  // "Age: 19" occurs once per player line, so counting it gives the number of players listed. The
  // other tests use the same measure.
  EXPECT_EQ(body.count(QStringLiteral("Age: 19")), 12);
  EXPECT_TRUE(body.contains(QStringLiteral("&lt;Scout&gt;")));
  EXPECT_EQ(w.scout->assignmentProgress, 0);
  EXPECT_EQ(w.scout->scoutingTargets.size(), 12);  // scouting for quality keeps the list
}

TEST_F(ScoutingNews, HeadingsPositionsAndRangesFollowTheAssignment) {
  struct Case {
    const char* name;
    int updated;
    double focus;
    double position;
    const char* positionLine;
    const char* heading;
  };
  // Long lists get a "most impressive" or "most talented" heading, short ones "scouted": ten
  // players are still "scouted", twelve are not. The focus picks between the two long forms, 0 for
  // ability and 1 for potential.
  const Case cases[] = {
      {"ten on ability", 10, 0, 0, "Position: All", "The scouted players are:<br><br>"},
      {"twelve on potential", 12, 1, 1, "Position: Goalies", "The most talented goalies are:<br><br>"},
      {"skaters", 3, 0, 2, "Position: Skaters", "The scouted skater are:<br><br>"},
      {"centres", 12, 0, 8, "Position: Center", "The most impressive center are:<br><br>"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Progress is the number of updated players the report covers. It must be set on each pass
    // because posting puts it back to 0.
    w.scout->assignmentProgress = static_cast<quint16>(k.updated);
    Set(kScoutForValue, k.focus);
    Set(kPositionValue, k.position);
    const QString body = Report();
    // The breaks on both sides make this match the complete line and not a part of a longer one.
    EXPECT_TRUE(body.contains(QStringLiteral("<br>%1<br>").arg(QLatin1String(k.positionLine)))) << body.toStdString();
    EXPECT_TRUE(body.contains(QLatin1String(k.heading))) << body.toStdString();
    EXPECT_EQ(body.count(QStringLiteral("Age: 19")), k.updated);
    EXPECT_TRUE(body.contains(k.focus == 0 ? QStringLiteral("focusing on current ability.")
                                           : QStringLiteral("focusing on player potential.")));
  }

  // A position filter of no kind writes no text but keeps the break; ranges show when limited.
  w.scout->assignmentProgress = 2;
  // Neither a dash nor a name is printed for this value, which leaves two breaks in a row between
  // the birth year and the rights.
  Set(kPositionValue, 12);
  Set(kHighestAbilityValue, 80);
  Set(kLowestPotentialValue, 7.5);
  Set(kEarliestYearValue, 1994);
  Set(kRightsValue, kTicked);
  const QString body = Report();
  // Limiting one end prints both: a highest ability of 80 gives 0 to 80, and a lowest potential of
  // 7.5 gives 7.5 to 99. The open ends are filled with 0 and 99.
  EXPECT_TRUE(
      body.contains(QStringLiteral("Maximum Birth Year: -<br><br>Rights Available: Yes<br>Minimum Ability: 0 / "
                                   "Maximum Ability: 80<br>Minimum Potential: 7.5 / Maximum Potential: 99<br><br>")))
      << body.toStdString();
  EXPECT_TRUE(body.contains(QStringLiteral("Minimum Birth Year: 1994<br>")));
}

TEST_F(ScoutingNews, FeedbackSettingLimitsTheAgeOfListedReports) {
  // Reports updated 0, 13, 14, 27 and 28 days ago.
  const int ages[] = {0, 13, 14, 27, 28};
  for (int i = 0; i < 5; ++i) c.topA->FindScoutingReport(w.players.at(i))->date = WorldDate().addDays(-ages[i]);
  // Setting 0 lists just today's report, 1 reaches back 13 days but not 14, 2 reaches 27 but not
  // 28, and 3 includes all five. The ages sit on both sides of each limit, giving 1, 2, 4 and 5
  // lines.
  const struct {
    double feedback;
    int listed;
  } cases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 5}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.feedback);
    // Five updated players match the five dated reports, so a lower count below comes from the age
    // limit and not from progress.
    w.scout->assignmentProgress = 5;
    Set(kReportBackValue, k.feedback);
    EXPECT_EQ(Report().count(QStringLiteral("Age: 19")), k.listed);
  }
}

TEST_F(ScoutingNews, ScoutingForQuantityTakesTheListedPlayersOffTheList) {
  Set(kQuantityValue, 1);
  w.scout->assignmentProgress = 3;
  const QString body = Report();
  EXPECT_EQ(body.count(QStringLiteral("Age: 19")), 3);
  // Three of the twelve targets were listed and removed, leaving nine. The removal is from the
  // front, so the old fourth player is now first.
  EXPECT_EQ(w.scout->scoutingTargets.size(), 9);
  EXPECT_EQ(w.scout->scoutingTargets.first(), w.players.at(3));
  EXPECT_EQ(w.scout->assignmentProgress, 0);
}

TEST_F(ScoutingNews, TargetNamesAndTheSingleReport) {
  CRegion* region = GetRegionByIndex(0);
  ASSERT_TRUE(region);
  CDraft* draft = w.notices.draft;
  CPlayer* named = w.players.first();
  struct Case {
    const char* name;
    QList<QPair<int, double>> values;
    QString target;
  };
  // The first two rows set a league along with a region or team, to fix which one is named. The
  // region row stores index 0, so zero has to count as a choice.
  const QList<Case> cases = {
      {"region before league",
       {{kRegionValue, 0.0}, {kLeagueValue, double(c.top->id)}},
       region->GetName().toHtmlEscaped()},
      {"team before league",
       {{kTeamValue, double(c.topB->id)}, {kLeagueValue, double(c.top->id)}},
       c.topB->GetFullName()},
      {"league", {{kLeagueValue, double(c.top->id)}}, QStringLiteral("Top &amp; &lt;b&gt;League&lt;/b&gt;")},
      {"short list", {{kShortlistValue, kTicked}}, QStringLiteral("Short List")},
      {"free agents", {{kFreeAgentsValue, kTicked}}, QStringLiteral("Free Agents")},
      {"draft", {{kDraftValue, double(draft->id)}}, QStringLiteral("Top &lt;Draft&gt;")},
  };
  // A copy of the untouched settings; each row starts from it, so one row's region or team cannot
  // decide the target of the next.
  const QList<double> plain = w.scout->assignmentValues;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    w.scout->assignmentValues = plain;
    for (const auto& v : k.values) Set(v.first, v.second);
    const QString body = Report();
    EXPECT_TRUE(body.contains(QStringLiteral("Assigned To: %1, focusing").arg(k.target))) << body.toStdString();
  }
  w.scout->assignmentValues = plain;
  EXPECT_TRUE(Report().contains(QStringLiteral("Draft Eligible: -<br>")));
  Set(kDraftValue, draft->id);
  // A draft shows up in two places: as the target in the loop above and here on the eligibility
  // line, which has a dash without one.
  EXPECT_TRUE(Report().contains(QStringLiteral("Draft Eligible: Top &lt;Draft&gt;<br>")));
  w.scout->assignmentValues = plain;

  // A named player: his full name is the target and the section ends on his report.
  w.scout->assignmentProgress = 1;
  QString body = Report(named);
  EXPECT_TRUE(body.contains(QStringLiteral("Assigned To: Dan Draftee1, focusing on current ability.")));
  // With a named player the list and its heading give way to one sentence, which must also be the
  // end of the text.
  EXPECT_TRUE(
      body.endsWith(QStringLiteral("<br><br>The report on %1, C, %2, T&amp;L, Age: 19, %3 has been updated.<br>")
                        .arg(Link(named), c.topB->GetHtmlLink(true, false, false), Stars(named))))
      << body.toStdString();
  EXPECT_EQ(w.scout->assignmentProgress, 0);

  // A new report on a free agent: no team, both star values.
  named->team = -1;
  // State 1 changes the sentence from "The report ... has been updated" to "The new report ... is
  // ready". "Free Agent" stands in for both the club link and the league abbreviation. Progress is
  // 0 by now, and a named player is reported all the same.
  c.topA->FindScoutingReport(named)->state = 1;
  body = Report(named);
  EXPECT_TRUE(body.endsWith(QStringLiteral("<br><br>The new report on %1, C, Free Agent, Age: 19, %2 is ready.<br>")
                                .arg(Link(named), Stars(named))))
      << body.toStdString();
}

TEST_F(ScoutingNews, NothingFoundAndTwoScoutsInOneMessage) {
  // One target and no named player: nothing interesting.
  while (w.scout->scoutingTargets.size() > 1) w.scout->scoutingTargets.removeLast();
  // The section ends without a break; the breaks in front of a second scout's section are added
  // when there is one.
  EXPECT_TRUE(Report().endsWith(QStringLiteral("<br><br>He has not found any interesting players.")));

  CPersonal* second = world.AddStaff(4);
  second->team = c.topA->id;
  second->firstName = w.scout->firstName;
  second->lastName = w.scout->lastName;
  const int before = NewsCount();
  // Both scouts belong to topA, so their sections go into one message and the count rises by one,
  // not two.
  PostScoutingReportMessage({w.scout, second}, {nullptr, nullptr});
  ASSERT_EQ(NewsCount(), before + 1);
  const QString body = LastNews()->GetBody();
  EXPECT_EQ(body.count(QStringLiteral(" has submitted his scouting report.")), 2);
  EXPECT_TRUE(body.contains(QStringLiteral("He has not found any interesting players.<br><br>") + Link(second)))
      << body.toStdString();

  // Scouts without a team, or none: nothing is posted.
  second->team = -1;
  // The count still has to be before + 1 afterwards, so neither a scout without a team nor an
  // empty pair of lists may add a message.
  PostScoutingReportMessage({second}, {nullptr});
  PostScoutingReportMessage({}, {});
  EXPECT_EQ(NewsCount(), before + 1);
}
}  // namespace
