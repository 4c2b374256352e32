#include "world/gm/atoncerefusals.h"

#include <gtest/gtest.h>

#include <functional>

#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "world/gm/offersheet.h"
#include "world/gm/signingsheet.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/openofferindex.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

// The shipped world on its first day, before any game: a computer club of a senior league whose
// regular season ends this year and whose playoffs end next year, and a free agent with no offers,
// made too good for that league.
class AtOnceRefusals : public ::testing::Test {
 protected:
  void SetUp() override {
    const ScaledWorld shipped = BuildScaledWorld(world_, 0, 1);
    ASSERT_TRUE(shipped.built) << qPrintable(shipped.error);
    for (CTeam* team : qAsConst(g_TeamList)) {
      CLeague* league = team && team->active && !team->humanControlled ? GetLeagueByIndex(team->league) : nullptr;
      if (!league || !league->isPlayable || league->juniorType != -1 || league->prestige >= 1.0) continue;
      if (league->GetLastRegularSeasonGameDate().addDays(1).year() != WorldDate().year()) continue;
      if (!league->GetPlayoffTournament(false)) continue;
      club_ = team;
      league_ = league;
      break;
    }
    ASSERT_NE(club_, nullptr);
    for (CPlayer* player : qAsConst(g_PlayerList))
      if (player && !player->retired && !player->removed && player->franchiseTeamId < 0 &&
          player->contracts.isEmpty()) {
        star_ = player;
        break;
      }
    ASSERT_NE(star_, nullptr);
    star_->overallRating = static_cast<quint16>(league_->abilityTop + 1);
    league_->seasonPhase = kPhasePreseason;
  }

  bool Offer() { return club_->KiMakeContractOffer(star_->id, 50000000); }

  FixtureWorld world_;
  CTeam* club_ = nullptr;
  CLeague* league_ = nullptr;
  CPlayer* star_ = nullptr;
};

// In the scope the refusal leaves no contract entry, and every read of the talks sees it closed
// until the scope ends; outside one the closed entry is made as always.
TEST_F(AtOnceRefusals, ARefusalBeforeAnyDrawIsKeptApartWhileTheScopeIsOpen) {
  {
    const AtOnceRefusalScope scope;
    const OfferSheetScope sheet;
    ASSERT_TRUE(KeepsRefusalsApart(*club_, *league_));
    const OfferSheetEntry* before = FindOfferSheetEntry(star_, league_->id);
    ASSERT_NE(before, nullptr);
    EXPECT_TRUE(before->TalksOpenWith(club_->id));
    EXPECT_FALSE(Offer());
    EXPECT_TRUE(star_->contracts.isEmpty());
    EXPECT_FALSE(star_->IsNegotiationOpenWithTeam(club_->id));
    EXPECT_TRUE(club_->GetIsContractOfferClosed(star_));
    const OfferSheetEntry* after = FindOfferSheetEntry(star_, league_->id);
    ASSERT_NE(after, nullptr);
    EXPECT_FALSE(after->TalksOpenWith(club_->id));
    ASSERT_NE(AtOnceRefusalsOf(star_->id), nullptr);
    EXPECT_EQ(*AtOnceRefusalsOf(star_->id), QVector<qint32>{club_->id});
  }
  EXPECT_TRUE(star_->IsNegotiationOpenWithTeam(club_->id));
  EXPECT_EQ(AtOnceRefusalsOf(star_->id), nullptr);

  EXPECT_FALSE(Offer());
  ASSERT_EQ(star_->contracts.size(), 1);
  EXPECT_EQ(star_->contracts.first().status, CContract::kClosedByPlayer);
  EXPECT_FALSE(star_->IsNegotiationOpenWithTeam(club_->id));
}

// The refusals are kept apart only where no later pass reads them.
TEST_F(AtOnceRefusals, OnlyAClubWhoseLaterPassesCannotReadThemKeepsThemApart) {
  EXPECT_FALSE(KeepsRefusalsApart(*club_, *league_));  // no scope
  const QDate today = WorldDate();
  CTournament* playoffs = league_->GetPlayoffTournament(false);
  ASSERT_NE(playoffs, nullptr);
  const QDate playoffStart = playoffs->GetStartDate();
  struct Case {
    const char* what;
    std::function<void()> change;
    bool kept;
  };
  const auto restore = [&] {
    league_->seasonPhase = kPhasePreseason;
    league_->juniorType = kProfessionalLeague;
    club_->humanControlled = false;
    playoffs->SetStartDate(playoffStart);
  };
  const Case cases[] = {
      {"as it is", [] {}, true},
      {"off-season", [&] { league_->seasonPhase = kPhaseOffseason; }, false},
      {"regular season", [&] { league_->seasonPhase = kPhaseRegularSeason; }, false},
      {"human manager", [&] { club_->humanControlled = true; }, false},
      // Its off-season could begin in December, when its clubs' off-season passes run.
      {"playoffs from 1 December", [&] { playoffs->SetStartDate(QDate(today.year(), 12, 1)); }, false},
      // A junior league's clubs have none.
      {"junior playoffs from 1 December",
       [&] {
         playoffs->SetStartDate(QDate(today.year(), 12, 1));
         league_->juniorType = kMajorJuniorLeague;
       },
       true},
  };
  const QDate firstGame = league_->schedule.first()->date;
  for (const Case& c : cases) {
    c.change();
    {
      const AtOnceRefusalScope scope;
      EXPECT_EQ(KeepsRefusalsApart(*club_, *league_), c.kept) << c.what;
    }
    restore();
  }
  // With the first game today, the league is past the point where the refusals go unread.
  league_->schedule.first()->date = today;
  {
    const AtOnceRefusalScope scope;
    EXPECT_FALSE(KeepsRefusalsApart(*club_, *league_));
    EXPECT_TRUE(KeepsCandidatesAfterPass(*league_));
  }
  league_->schedule.first()->date = firstGame;
  EXPECT_FALSE(KeepsCandidatesAfterPass(*league_));
}

// The sheet's answer, where it gives one, is the record's, and so is its answer past the sheet: a rating within the
// league's, a pending target, a held offer, and a franchise player the club rates above the floor each go to the record
// or stay on; the plain star is left off from his entry alone.
TEST_F(AtOnceRefusals, TheSheetAnswersAsTheRecordWhereItAnswers) {
  CTeam* other = nullptr;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team != club_ && team->active) other = team;
  ASSERT_NE(other, nullptr);
  struct Case {
    const char* what;
    std::function<void()> change;
    int bySheet;  // LeftOffBySheet
    bool leftOff;
  };
  const double ability = star_->ability;
  const auto restore = [&] {
    star_->overallRating = static_cast<quint16>(league_->abilityTop + 1);
    star_->ability = ability;
    star_->franchiseTeamId = kNoIndex;
    star_->contracts.clear();
    club_->RemovePendingOffer(star_->id);
  };
  // Below the floor or well above it, whatever the club's view adds.
  const auto rated = [&](bool above) { star_->ability = above ? 9.5 : 1.0; };
  const Case cases[] = {
      {"a plain star", [&] { rated(false); }, 1, true},
      {"within the league's rating", [&] { star_->overallRating = league_->abilityTop; }, 0, false},
      {"a pending target", [&] { club_->AddPendingOffer(star_->id, 100000); }, 0, false},
      {"an offer of the club",
       [&] {
         star_->AppendContract()->SetTeamId(club_->id);
         star_->contracts.last().SetStatus(CContract::kOpenOffer);
         NoteOpenOffer(star_);
       },
       -1, false},
      {"a franchise, rated above the floor",
       [&] {
         rated(true);
         star_->franchiseTeamId = other->id;
       },
       -1, false},
      {"no franchise, rated above the floor", [&] { rated(true); }, -1, true},
  };
  for (const Case& c : cases) {
    c.change();
    {
      const AtOnceRefusalScope refusals;
      const OpenOfferIndexScope offers;
      const SigningSheetScope sheet;  // built after the change
      ASSERT_TRUE(KeepsRefusalsApart(*club_, *league_));
      const SigningSheetEntry* entry = FindSigningSheetEntry(star_);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(star_->GetEstimatedAbility(club_) > kPendingAbilityFloor, star_->ability > 5.0) << c.what;
      EXPECT_EQ(SheetAbilityEstimate(*entry, *club_, *league_, *star_), star_->GetEstimatedAbility(club_)) << c.what;
      EXPECT_EQ(LeftOffBySheet(*entry, star_->id, *star_, *club_, *league_), c.bySheet) << c.what;
      EXPECT_EQ(LeftOffCandidates(*star_, *club_, *league_), c.leftOff) << c.what;
      // Past the sheet, with the club's estimator or without, the record's answer.
      const SheetEstimator estimate(*club_, *league_);
      if (c.bySheet < 0) {
        EXPECT_EQ(LeftOffPastSheet(*star_, *entry, *club_, *league_), c.leftOff) << c.what;
        EXPECT_EQ(LeftOffPastSheet(*star_, *entry, *club_, *league_, &estimate), c.leftOff) << c.what;
      }
      EXPECT_EQ(LeftOffBySheet(*entry, star_->id, *star_, *club_, *league_, &estimate), c.bySheet) << c.what;
    }
    restore();
  }
}

}  // namespace
