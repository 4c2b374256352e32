/*
 * Checks the short texts shown about a player in lists, and the drawing of his amateur status. The
 * tests change fields of one player, his leagues and their rules, then compare the exact wording.
 * Much of the state carries over from one row or step to the next, so the order of the steps
 * inside a test matters. Random draws are scripted, which makes the outcome of a given number
 * repeatable.
 */
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "support/scoped_settings.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/teams/team.h"

namespace {
class PlayerListLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    john = c.player;
    RandSeedValue(2163);
  }
  // The script belongs to the global random generator, so leftover numbers would otherwise reach
  // the next test.
  void TearDown() override { RandClearScript(); }

  // Appends one record of seven values straight to the flat list. The row count is kept separately
  // and has to be raised by hand, or the record would not be counted.
  void AddDraftRecord(const CDraft& draft, int year) {
    john->draftRecords << draft.id << year << 0 << 3 << c.topA->id << 4 << john->franchiseTeamId;
    ++john->draftRecordRows;
  }

  ScopedSettings settings;
  FixtureWorld world;
  ProfileWorld w = world.BuildProfileWorld();
  // Refers into w, so it must stay declared after it, just as w must follow the world that builds
  // it.
  ContractWorld& c = w.contracts;
  CPlayer* john = nullptr;
};
}  // namespace

TEST_F(PlayerListLinesTest, TradeListLine) {
  EXPECT_EQ(john->GetTradeListLine(false),
            QStringLiteral("John Smith - Pos: C - Age: 24 - Contract: $1,000,000 - Length: 3"));
  john->position = kPositionRightDefence;
  // Without a contract the line falls back to $0 and length 0 instead of leaving those parts out.
  // The true passed below adds the "Rights: " prefix.
  john->contracts.clear();
  EXPECT_EQ(john->GetTradeListLine(true),
            QStringLiteral("Rights: John Smith - Pos: RD - Age: 24 - Contract: $0 - Length: 0"));
}

TEST_F(PlayerListLinesTest, InjuryTextAndFitness) {
  // A man playing hurt is fit up to a reduction of 20 and unfit from 21. One who is out is unfit
  // whatever the reduction, and the injury list part appears only in the row with that roster
  // status and 5 days left.
  const struct {
    qint32 injury;
    bool playingHurt;
    quint16 reduction, daysLeft, irlDays;
    qint32 rosterStatus;
    const char* text;
    bool fit;
  } cases[] = {
      {-1, false, 0, 0, 0, kRosterActive, "", true},
      {4, true, 20, 6, 0, kRosterActive, "DtD, 20", true},
      {4, true, 21, 6, 0, kRosterActive, "DtD, 21", false},
      {4, false, 0, 12, 5, kRosterInjuryReserve, "Out, 12 days; IRL 5 days left", false},
      {4, false, 0, 8, 0, kRosterActive, "Out, 8 days", false},
  };
  for (const auto& k : cases) {
    john->injury = k.injury;
    john->playingHurt = k.playingHurt;
    john->injuryReduction = k.reduction;
    john->injuryDaysLeft = k.daysLeft;
    john->irlDaysLeft = k.irlDays;
    john->rosterStatus = k.rosterStatus;
    EXPECT_EQ(john->GetInjuryText(), QLatin1String(k.text));
    EXPECT_EQ(john->IsFitToPlay(), k.fit) << k.text;
  }
}

TEST_F(PlayerListLinesTest, AmateurStatusText) {
  // Both 0 and 4 read as None; 4 lies just past the last status with a name.
  const char* const texts[] = {"None", "College Leagues", "Junior Leagues", "European Junior", "None"};
  for (quint16 status = 0; status < 5; ++status) {
    john->amateurStatus = status;
    EXPECT_EQ(john->GetAmateurStatusText(), QLatin1String(texts[status])) << status;
  }
}

TEST_F(PlayerListLinesTest, InitAmateurStatusByNationLevelAndLeague) {
  const CNation* canada = c.geography.nations.canada;
  const CNation* usa = c.geography.nations.usa;
  const CNation* sweden = c.geography.nations.sweden;
  // The draw is compared with limits that depend on nation and potential: 0.05 gives a Canadian
  // status 1, but a Swede of potential 1.0 status 2. A status already set survives the draw, as
  // the row starting at 3 shows. The kind of his league then overrides: kind 2 turns 3 into 1, and
  // kind 3 keeps 1 but turns 3 into 2.
  const struct {
    const CNation* nation;
    double potential;
    double u;
    quint16 start;
    qint32 leagueKind;
    quint16 status;
  } cases[] = {
      {canada, 1.0, 0.05, 0, -1, 1}, {canada, 1.0, 0.5, 0, -1, 2},  {canada, 1.0, 0.85, 0, -1, 0},
      {canada, 1.0, 0.85, 0, 0, 2},  {usa, 1.0, 0.65, 0, -1, 1},    {usa, 1.0, 0.75, 0, -1, 2},
      {usa, 1.0, 0.8, 0, -1, 0},     {sweden, 5.0, 0.02, 0, -1, 1}, {sweden, 5.0, 0.2, 0, -1, 2},
      {sweden, 5.0, 0.5, 0, -1, 3},  {sweden, 5.0, 0.81, 0, -1, 0}, {sweden, 1.0, 0.005, 0, -1, 1},
      {sweden, 1.0, 0.05, 0, -1, 2}, {sweden, 1.0, 0.1, 0, -1, 3},  {sweden, 1.0, 0.5, 0, 1, 3},
      {canada, 1.0, 0.05, 3, -1, 3}, {canada, 1.0, 0.05, 3, 2, 1},  {canada, 1.0, 0.05, 1, 3, 1},
      {canada, 1.0, 0.05, 3, 3, 2},  {sweden, 1.0, 0.9, 0, 3, 2},
  };
  for (const auto& k : cases) {
    john->nationality = static_cast<quint16>(k.nation->index);
    john->potential = k.potential;
    john->ability = 1.0;
    john->amateurStatus = k.start;
    c.top->juniorType = k.leagueKind;
    // Scripts a single number, so a second draw would not be covered and a missing one would leave
    // it unused.
    RandScriptUnits(&k.u, 1);
    john->InitAmateurStatus();
    EXPECT_EQ(john->amateurStatus, k.status) << k.nation->name.toStdString() << " " << k.u << " kind " << k.leagueKind;
    EXPECT_EQ(RandScriptLeft(), 0);  // one draw, whatever decides
  }

  // Without a team only the draw decides; an ability of 4 makes a prospect.
  john->team = -1;
  // Back to 0, because a status already set would be kept and the draw would decide nothing.
  john->amateurStatus = 0;
  // He is still Swedish with a potential of 1.0 from the last row. The ability of 4 moves him to
  // the prospect limits, where 0.2 gives status 2.
  john->ability = 4.0;
  const double u = 0.2;
  RandScriptUnits(&u, 1);
  john->InitAmateurStatus();
  EXPECT_EQ(john->amateurStatus, 2);
}

TEST_F(PlayerListLinesTest, SigningStatusText) {
  john->franchiseTeamId = c.euro->id;
  // Indexed by league id. The loop writes the entry of the league that holds his franchise, so the
  // list must be long enough to contain it.
  c.top->perLeagueValues = {0, 0, 0};
  const int euro = c.europe->id;
  // The agreement value picks the form of the text. With -1 only the deadline counts; -2 gives
  // 8/31/2014 unless the deadline is earlier, so 7/15/2014 replaces it and 1/31/2015 does not. A
  // positive value adds the fee to that date, and 0 rules a signing out.
  const struct {
    qint32 agreement;
    QDate deadline;
    const char* text;
  } cases[] = {
      {-1, QDate(), "None"},
      {-1, QDate(2015, 1, 31), "1/31/2015"},
      {-2, QDate(), "8/31/2014"},
      {-2, QDate(2015, 1, 31), "8/31/2014"},
      {-2, QDate(2014, 7, 15), "7/15/2014"},
      {250000, QDate(), "8/31/2014 / $250,000"},
      {250000, QDate(2014, 7, 15), "7/15/2014 / $250,000"},
      {0, QDate(2015, 1, 31), "Signing not Possible"},
      {-3, QDate(), "None"},
  };
  for (const auto& k : cases) {
    c.top->perLeagueValues[euro] = k.agreement;
    // An empty date stands for rules without a deadline, so flag and date agree in each row.
    c.topRules->hasTransferDeadline = k.deadline.isValid();
    c.topRules->transferDeadline = k.deadline;
    EXPECT_EQ(john->GetSigningStatusText(c.topA), QLatin1String(k.text)) << k.agreement;
  }
  c.top->perLeagueValues.clear();  // no entry: no signing
  EXPECT_EQ(john->GetSigningStatusText(c.topA), QStringLiteral("Signing not Possible"));

  // Without a franchise the agreements are not consulted: the list is still empty here, yet the
  // answer is None and no longer a refusal.
  john->franchiseTeamId = -1;
  EXPECT_EQ(john->GetSigningStatusText(c.topA), QStringLiteral("None"));
  c.topRules->hasTransferDeadline = true;
  c.topRules->transferDeadline = QDate(2015, 1, 31);
  EXPECT_EQ(john->GetSigningStatusText(c.topA), QStringLiteral("1/31/2015"));

  EXPECT_EQ(john->GetSigningStatusText(nullptr), QStringLiteral("-"));
  // No league has this id, so the team is treated like no team at all.
  c.topB->league = 99;
  EXPECT_EQ(john->GetSigningStatusText(c.topB), QStringLiteral("-"));
}

TEST_F(PlayerListLinesTest, DraftRightsText) {
  world.SetWorldDate(QDate(2015, 3, 1));
  john->team = -1;
  john->franchiseTeamId = c.euro->id;
  AddDraftRecord(*w.draft, 2014);
  // Drafted in 2014, so the rights run three years, to the end of June 2017.
  EXPECT_EQ(john->GetDraftRightsText(c.topA), QStringLiteral("June 30th, 2017"));
  EXPECT_EQ(john->GetDraftRightsText(c.topB), QStringLiteral(" - "));  // topA holds his rights
  EXPECT_EQ(john->GetDraftRightsText(nullptr), QStringLiteral(" - "));

  // A college player: five years, with the fee of his league's transfer entry.
  c.europe->juniorType = 2;
  // The third entry is that of his own league; its amount is added behind the date. The years
  // change as well: 2014 + 5 = 2019, with the day in August.
  c.top->perLeagueValues = {0, 0, 250000};
  EXPECT_EQ(john->GetDraftRightsText(c.topA), QStringLiteral("August 15th, 2019 / $250,000"));

  // An old draft year gives at least this year, after June at least the next one.
  john->ClearDraftRecords();
  // No longer a college league, so three years apply again. The fee entry stays and is still shown
  // below.
  c.europe->juniorType = -1;
  AddDraftRecord(*w.draft, 2008);
  // 2008 + 3 = 2011 has passed, so the current year 2015 is used; from July its 30 June has passed
  // too, which gives 2016.
  EXPECT_EQ(john->GetDraftRightsText(c.topA), QStringLiteral("June 30th, 2015 / $250,000"));
  world.SetWorldDate(QDate(2015, 7, 1));
  EXPECT_EQ(john->GetDraftRightsText(c.topA), QStringLiteral("June 30th, 2016 / $250,000"));

  // The later matching record holds; another draft's records and a stored count above the
  // list do not count.
  AddDraftRecord(*world.AddDraft(), 2016);
  AddDraftRecord(*w.draft, 2015);
  // The list holds only three records. The reader has to stop at the end of the list and still
  // find the one of 2015, giving 2015 + 3 = 2018.
  john->draftRecordRows = 9;
  EXPECT_EQ(john->GetDraftRightsText(c.topA), QStringLiteral("June 30th, 2018 / $250,000"));

  // One season line for the team that drafted him, in its league, is enough to end the draft
  // rights text.
  world.AddSkaterSeasonLine(john, c.topA->id, c.top->id, 1, 10, 2014);
  EXPECT_EQ(john->GetDraftRightsText(c.topA), QStringLiteral(" - "));
}
