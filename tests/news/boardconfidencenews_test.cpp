// The owner's "Board Confidence Update" messages.
#include <gtest/gtest.h>

#include "fixtures/board_world.h"
#include "fixtures/fixture_world.h"
#include "news/newstestsupport.h"
#include "news/staffnews.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/money.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
const QString kGoodLuck = QStringLiteral("<br><br>Good Luck");

// Reviews of a closed season in a ten-team league. The board sits at one club at a time, and
// SeatBoard moves it, so the helpers ask for the seated club on each call instead of keeping it.
class BoardReview : public ::testing::Test {
 protected:
  FixtureWorld world;
  BoardWorld w = BuildBoardWorld(world, 10);

  QString OwnerLink() const { return w.owner->GetHtmlLink(false, false, false); }
  QString TeamLink() const { return w.Seated()->GetHtmlLink(true, true, false); }
  // The body of the review of the seated team.
  QString Review(quint16 lastObjective) {
    // Counting before and after proves that the call posted exactly one message, so LastNews is
    // the new review and not one left by an earlier call in the same test. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    const int before = NewsCount();
    PostBoardConfidenceReview(w.Seated(), w.manager, lastObjective);
    EXPECT_EQ(NewsCount(), before + 1);
    // With no message the body is empty, so the caller's text checks fail instead of following a
    // null pointer.
    return LastNews() ? LastNews()->GetBody() : QString();
  }
  // The first paragraph: the objective sentence with its continuation.
  QString Verdict(quint16 lastObjective) { return Review(lastObjective).section(QStringLiteral("<br><br>"), 0, 0); }
  // Seats the board at the team of the final (slot 0 wins with `wins`) against `other`.
  void PlayFinal(CTournament* cup, CTeam* team, CTeam* other, qint32 wins) {
    // The arguments are round, side, field and value: field 0 holds the team id and field 1 the
    // wins. All four entries of the final are written, so a test can call this again to replace an
    // earlier result. The second side always has one win.
    cup->SetBracketSlot(kRoundFinal, 0, 0, team->id);
    cup->SetBracketSlot(kRoundFinal, 0, 1, wins);
    cup->SetBracketSlot(kRoundFinal, 1, 0, other->id);
    cup->SetBracketSlot(kRoundFinal, 1, 1, 1);
  }
};

TEST_F(BoardReview, TheMessageGoesPrivatelyToTheManagerAndEndsWithTheLeagueFigures) {
  const QString body = Review(0);
  CMessage* m = LastNews();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Board Confidence Update"));
  EXPECT_EQ(m->delivery, CMessage::kPrivate);
  EXPECT_EQ(m->recipientId, w.manager->id);
  EXPECT_EQ(m->category, 0);
  EXPECT_EQ(m->typeByte, 3);
  EXPECT_EQ(m->subjectKind, 0);
  EXPECT_EQ(m->subjectId, w.Seated()->id);
  // The world starts without a deadline, cap or floor. Matching the end of the body also fixes the
  // order: league figures first, then the closing wish.
  EXPECT_TRUE(body.endsWith(QStringLiteral("The BL has no trading deadline, The BL has no Salary Cap and no Salary "
                                           "Floor.") +
                            kGoodLuck))
      << body.toStdString();
  EXPECT_TRUE(body.contains(QStringLiteral("%1 has specified the following objective for the new season: %2<br><br>")
                                .arg(OwnerLink(), w.Seated()->GetOwnerGoalText())));

  // The same club is reviewed again under changed rules, so the differences in the closing
  // paragraph come from these four values alone.
  w.rules->hasTradingDeadline = true;
  w.rules->tradingDeadline = QDate(2016, 2, 29);
  w.rules->salaryCap = 60000000;
  w.rules->salaryFloor = 40000000;
  const QString capped = Review(0);
  EXPECT_TRUE(capped.contains(QStringLiteral("The BL trading deadline is on ")));
  // The payroll is expected to be zero. The wish follows the line break directly, so the payroll
  // sentence must be the last of the figures.
  EXPECT_TRUE(capped.contains(
      QStringLiteral("the Salary Cap is %1, the Salary Floor is %2 and your Active Roster "
                     "Payroll is %3.<br>")
          .arg(ConvertMoneyToString(60000000), ConvertMoneyToString(40000000), ConvertMoneyToString(0)) +
      kGoodLuck))
      << capped.toStdString();
}

// A place on the edge of a fifth already belongs to the next band: places 2 and 3 of ten share the
// second, 4 and 5 the third, 6 and 7 the fourth, and 8 to 10 the last. Place 2 is 2/10, exactly
// one fifth, so it has left the first band.
TEST_F(BoardReview, ATenTeamTableGivesBandsByFifthsOfTheClosedSeason) {
  // Without playoffs the championship objective names the band (the leader has its own line).
  const struct {
    // Places count from one, while the team list counts from zero and is in table order.
    int place;
    // The text follows the objective directly, so its leading blanks count: the second band begins
    // with two, the later ones with one.
    const char* continuation;
  } cases[] = {
      {1, " and you have won the Championship."},
      {2, "  but you did not reach this objective. This was a rather disappointing season"},
      {3, "  but you did not reach this objective. This was a rather disappointing season"},
      {4, " but you did not reach this objective, the performance of the team was inadequate"},
      {5, " but you did not reach this objective, the performance of the team was inadequate"},
      {6, " but you did not reach this objective, the performance of the team was alarming"},
      {7, " but you did not reach this objective, the performance of the team was alarming"},
      {8, " but you did not reach this objective, the performance of the team was very alarming"},
      {10, " but you did not reach this objective, the performance of the team was very alarming"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    // Only the seat moves between the cases; the table stays as built, so each case judges another
    // club of the same season.
    SeatBoard(w, w.teams.at(c.place - 1));
    EXPECT_TRUE(Verdict(0).startsWith(QStringLiteral("Your objective was to win the Championship") +
                                      QString::fromLatin1(c.continuation)));
  }
}

// This needs a larger league than the fixture's. Place 2 of 20 is a tenth of the table and lies
// inside the first fifth, while place 2 of 10 already falls in the second band and reads "rather
// disappointing" instead of "rather decent".
TEST(BoardReviewTable, PlaceTwoOfTwentyIsTheFirstBand) {
  FixtureWorld world;
  BoardWorld w = BuildBoardWorld(world, 20);
  SeatBoard(w, w.teams.at(1));
  PostBoardConfidenceReview(w.Seated(), w.manager, 0);
  ASSERT_TRUE(LastNews());
  EXPECT_TRUE(LastNews()->GetBody().startsWith(
      QStringLiteral("Your objective was to win the Championship  but you did not reach this objective. This was a "
                     "rather decent season")));
}

// The pairs pin both sides of each limit: 91 is very happy, 81 to 90 happy, 56 to 80 satisfied, 36
// to 55 concerned, 26 to 35 unhappy, and 25 very unhappy. From 55 down the sentence also changes
// its shape and sets the good season against the owner's doubts.
TEST_F(BoardReview, ConfidenceOnARowBoundaryFallsInTheHigherRow) {
  // A title for the rebuilding objective is grade 1: the good-season set.
  CTournament* cup = AddBoardPlayoffs(world, w, kRoundQuarterfinals);
  // Three wins decide the final. Without the title the season's grade could change, and with it
  // the set of sentences that the table below expects.
  PlayFinal(cup, w.Seated(), w.teams.at(1), 3);
  const struct {
    quint16 confidence;
    const char* opening;
  } cases[] = {
      {91, "From a long-term perspective, %1 is very happy with"},
      {90, "From a long-term perspective, %1 is happy with"},
      {81, "From a long-term perspective, %1 is happy with"},
      {80, "From a long-term perspective, %1 is satisfied with"},
      {56, "From a long-term perspective, %1 is satisfied with"},
      {55, "Despite the good current performance of the team, in general %1 is concerned"},
      {36, "Despite the good current performance of the team, in general %1 is concerned"},
      {35, "Despite the good current performance of the team, in general %1 is unhappy"},
      {26, "Despite the good current performance of the team, in general %1 is unhappy"},
      {25, "Despite the good current performance of the team, in general %1 is very unhappy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.confidence);
    // The confidence is set anew before each review, so no case depends on the one before it.
    w.owner->confidence = c.confidence;
    // The second paragraph holds the long-term opinion; the first is the verdict on the last
    // objective.
    const QString longTerm = Review(3).section(QStringLiteral("<br><br>"), 1, 1);
    EXPECT_TRUE(longTerm.startsWith(QString::fromLatin1(c.opening).arg(OwnerLink()))) << longTerm.toStdString();
    EXPECT_TRUE(longTerm.contains(QStringLiteral("General Manager of the ") + TeamLink()));
  }
}

TEST_F(BoardReview, AHistoricalGameStartsWithTheNewObjective) {
  world.Sim().GameMode = kHistoricalWorld;
  // The body opens with the new objective, so neither a verdict on a past season nor a long-term
  // opinion comes before it in this game mode.
  EXPECT_TRUE(Review(0).startsWith(
      QStringLiteral("%1 has specified the following objective for the new season: ").arg(OwnerLink())));
}

TEST_F(BoardReview, TheFinalDecidesTheChampionshipVerdict) {
  // The playoffs start at the semifinals, which is why the first verdict can credit the club with
  // winning that round on its way to the final.
  CTournament* cup = AddBoardPlayoffs(world, w, kRoundSemifinals);
  CTeam* other = w.teams.at(1);
  // Neither finalist has the wins needed: no champion, the final-round row.
  PlayFinal(cup, w.Seated(), other, 2);
  EXPECT_EQ(Verdict(0), QStringLiteral("Your objective was to win the Championship. Although you have not won the "
                                       "championship, you have almost succeeded, won the Semifinals and reached the "
                                       "Finals."));
  // The third win turns the same final into a title: 2 to 1 left it undecided, 3 to 1 makes a
  // champion. The beaten finalist appears by plain name, not as a link.
  PlayFinal(cup, w.Seated(), other, 3);
  EXPECT_EQ(Verdict(0), QStringLiteral("Your objective was to win the Championship. You have achieved this objective "
                                       "by winning the Finals against Board Team 2. The season was a complete "
                                       "success."));
  // Playoffs that start at the final, lost there.
  cup->startRound = kRoundFinal;
  // The sides are swapped, so the seated club now loses 1 to 3. With the final as the first round
  // there is no earlier round to praise, and the sentence goes straight to reaching the Finals.
  PlayFinal(cup, other, w.Seated(), 3);
  EXPECT_EQ(Verdict(0), QStringLiteral("Your objective was to win the Championship. Although you have not won the "
                                       "championship, you have almost succeeded and reached the Finals."));
  // Out of the bracket.
  cup->SetBracketSlot(kRoundFinal, 1, 0, -1);
  // The final was the only round that held the club, so clearing its slot leaves it nowhere in the
  // bracket. That counts as missing the playoffs.
  EXPECT_EQ(Verdict(0), QStringLiteral("Your objective was to win the Championship but you have not even reached "
                                       "the playoffs. The season was a complete failure."));
}

TEST_F(BoardReview, ObjectivesWithoutPlayoffsUseTheirStandingsSentences) {
  // The board starts at the leader, and without playoffs first place counts as the championship,
  // so the verdict goes beyond the upper third that was asked for.
  EXPECT_EQ(Verdict(1), QStringLiteral("Your objective was to finish in the upper third of the standings. You have "
                                       "not only achieved this objective but also won the Championship. Your team "
                                       "has been outstanding and the season was a complete success."));
  // Last place of ten falls in the lowest band; the remaining verdicts of this test are all given
  // from there.
  SeatBoard(w, w.teams.at(9));
  EXPECT_EQ(Verdict(2), QStringLiteral("Your objective was to finish in the upper half of the standings but you did "
                                       "not reach this objective, the performance of the team was alarming and the "
                                       "season was very disappointing. You really need to improve the team this "
                                       "season."));
  EXPECT_EQ(Verdict(4), QStringLiteral("Your objective was to rebuild the team but there was no progress in the last "
                                       "season. You really need to improve the team this season."));
  // A relegation league changes the meaning of objective 4 from rebuilding to staying up. The same
  // last place, a failure one line earlier, now counts as the goal narrowly reached.
  w.rules->relegationLeague = 1;
  EXPECT_EQ(Verdict(4), QStringLiteral("Your objective was to stay in the league and you have reached the objective, "
                                       "but it was close. You really need to improve the team in the new season."));
}

TEST_F(BoardReview, StayingUpAfterASemifinalInTheFourthBandIsJudgedABadSeason) {
  w.rules->relegationLeague = 1;
  CTournament* cup = AddBoardPlayoffs(world, w, kRoundQuarterfinals);
  SeatBoard(w, w.teams.at(6));  // place 7 of 10: band 4
  // The club stands in a semifinal but not in the final, so the semifinals are the furthest round
  // it reached, and the verdict names that round together with the cup.
  cup->SetBracketSlot(kRoundSemifinals, 0, 0, w.Seated()->id);
  const QString body = Review(4);
  EXPECT_TRUE(
      body.startsWith(QStringLiteral("Your objective was to stay in the league. You have not only achieved "
                                     "this objective but also reached the Semifinals of the Board Cup. This "
                                     "season was a great success.<br><br>")));
  // The verdict follows the cup run, but the long-term paragraph follows the table: band 4 makes
  // it a bad season even though the first paragraph calls it a great success.
  EXPECT_TRUE(body.contains(
      QStringLiteral("Despite the bad performance in this season, in general, %1 is satisfied").arg(OwnerLink())));
}

TEST_F(BoardReview, NoOwnerNoReview) {
  // The review is written in the owner's name, so a club that no owner belongs to gets none. The
  // helper is not used here because it expects a message.
  w.owner->team = kNoIndex;
  const int before = NewsCount();
  PostBoardConfidenceReview(w.Seated(), w.manager, 0);
  EXPECT_EQ(NewsCount(), before);
}

// Updates during a running season, in a four-team league. The grades are passed in directly, so
// these tests check the choice of sentences and not how a grade is worked out.
class BoardUpdate : public ::testing::Test {
 protected:
  FixtureWorld world;
  BoardWorld w = BuildBoardWorld(world, 4);

  // The first number grades the season so far and the second the last month, with 1 the best. The
  // record is inserted as given. A missing message yields an empty list.
  QStringList Paragraphs(quint16 s, quint16 r, bool onTrack = false) {
    PostBoardConfidenceUpdate(w.Seated(), w.manager, s, r, QStringLiteral("5-3-1"), onTrack);
    EXPECT_TRUE(LastNews());
    return LastNews() ? LastNews()->GetBody().split(QStringLiteral("<br><br>")) : QStringList();
  }
  // The first paragraph names the owner by a link made with other flags than in the review tests;
  // the third uses his plain name.
  QString Owner() const { return w.owner->GetHtmlLink(true, false, false); }
};

TEST_F(BoardUpdate, TheMessageHasThreeParagraphsToTheManager) {
  w.Seated()->ownerGoal = 1;
  const QStringList p = Paragraphs(2, 2);
  ASSERT_EQ(p.size(), 3);
  EXPECT_EQ(p.at(0), QStringLiteral("%1 thinks that this season has proceeded promisingly so far and you should "
                                    "continue with your good work.")
                         .arg(Owner()));
  // The leading blank and the missing full stop are part of the expected text, since the whole
  // paragraph is compared.
  EXPECT_EQ(p.at(1), QStringLiteral(" The performance in the last few weeks confirms this impression, your record in "
                                    "the last month is 5-3-1"));
  // Confidence 70, a good season so far: the plain full name and the team link.
  EXPECT_EQ(p.at(2), QStringLiteral("From a long-term perspective, Otto Owner is satisfied with your work as General "
                                    "Manager of the %1 and he looks forward to a promising future.")
                         .arg(w.Seated()->GetHtmlLink(true, true, false)));
  CMessage* m = LastNews();
  EXPECT_EQ(m->GetSubject(), QStringLiteral("Board Confidence Update"));
  EXPECT_EQ(m->delivery, CMessage::kPrivate);
  EXPECT_EQ(m->recipientId, w.manager->id);
  EXPECT_EQ(m->typeByte, 3);
  EXPECT_EQ(m->subjectId, w.Seated()->id);
}

// Grades and track flag are the same in both halves and only the owner's goal differs. For goal 4
// a season of grade 4 is decent and the long-term opinion stays friendly; for goal 1 it is
// disappointing and the opinion opens with the bad performance.
TEST_F(BoardUpdate, TheObjectiveShapesAFourthGradeSeason) {
  w.Seated()->ownerGoal = 4;
  QStringList p = Paragraphs(4, 1, true);
  EXPECT_EQ(p.at(0), QStringLiteral("%1 thinks that this season has progressed decently so far, but the team needs to "
                                    "maintain this performance in order to achieve our goal.")
                         .arg(Owner()));
  EXPECT_TRUE(p.at(2).startsWith(QStringLiteral("From a long-term perspective, Otto Owner is satisfied")));
  w.Seated()->ownerGoal = 1;
  p = Paragraphs(4, 1, true);
  EXPECT_EQ(p.at(0), QStringLiteral("%1 thinks that this season has been disappointing so far. The performance of the "
                                    "team needs to improve significanty.")
                         .arg(Owner()));
  EXPECT_TRUE(
      p.at(2).startsWith(QStringLiteral("Despite the bad performance in this season, in general, Otto Owner "
                                        "is satisfied")));
}

// The sentence depends on both grades, not on the month alone: a month of grade 3 reads as worse
// after a season of grade 1, but as being on the right track after one of grade 4.
TEST_F(BoardUpdate, RecentFormSentencesFollowTheMonthsGrade) {
  w.Seated()->ownerGoal = 2;
  const struct {
    quint16 s, r;
    const char* form;
  } cases[] = {
      {5, 2,
       "In the last few weeks, the team plays promisingly and the team needs to build on this performance. In the "
       "last month your record dropped to 5-3-1."},
      {1, 3,
       "However, the team plays worse in the last few weeks, the performance has to improve. Your record in the last "
       "month has dropped to 5-3-1."},
      {4, 3,
       "In the last few weeks the team plays decently and is on the right track. Your record in the last month has "
       "improved to 5-3-1."},
      {5, 4,
       "In the last few weeks, the team has been slightly better, but the performance needs to improve significanty. "
       "The record in the last month is 5-3-1."},
      {2, 5,
       "However, the team shows a very bad performance in the last few weeks, you must change this urgently. Your "
       "record in the last month has dropped to 5-3-1."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.s << "/" << c.r);
    EXPECT_EQ(Paragraphs(c.s, c.r).at(1), QString::fromLatin1(c.form));
  }
}

// The limit is the same as in the review: 56 is still satisfied and 55 is concerned. Season and
// month stay at grade 1, so only the confidence can cause the change.
TEST_F(BoardUpdate, ConfidenceOfFiftySixIsStillSatisfied) {
  w.owner->confidence = 56;
  EXPECT_TRUE(
      Paragraphs(1, 1).at(2).startsWith(QStringLiteral("From a long-term perspective, Otto Owner is "
                                                       "satisfied")));
  w.owner->confidence = 55;
  EXPECT_TRUE(
      Paragraphs(1, 1).at(2).startsWith(QStringLiteral("Despite the good current performance of the team, in "
                                                       "general Otto Owner is concerned")));
}
}  // namespace
