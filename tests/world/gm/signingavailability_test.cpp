#include "world/gm/signingavailability.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "support/august_signings.h"
#include "world/gm/offersheet.h"
#include "world/gm/salarymemo.h"
#include "world/gm/signingsheet.h"
#include "world/leagues/league.h"
#include "world/order/leagueorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// The shipped world's end-of-August signings, through the league pass (its memos) or club by
// club without them.
QStringList RunSignings(bool throughLeague, int* misses) {
  FixtureWorld world;
  const ScaledWorld shipped = BuildScaledWorld(world, 0, 1);
  EXPECT_TRUE(shipped.built) << qPrintable(shipped.error);
  const RosterIndexScope scope;
  SetSigningAvailabilityVerification(throughLeague);
  SetSigningSheetVerification(throughLeague);
  SetOfferSheetVerification(throughLeague);
  RandSeedValue(31);
  if (throughLeague) {
    for (CLeague* league : PlayableLeaguesByQuality()) league->SignRemainingFreeAgents();
  } else {
    SignRemainingClubByClub(PlayableLeaguesByQuality());
  }
  if (misses) *misses = SigningAvailabilityMisses() + SigningSheetMisses() + OfferSheetMisses();
  SetSigningAvailabilityVerification(false);
  SetSigningSheetVerification(false);
  SetOfferSheetVerification(false);
  return AugustSigningDigest(true);
}

TEST(SigningMemos, TheLeaguePassSignsAsEveryClubAskingForItself) {
  int misses = -1;
  const QStringList memo = RunSignings(true, &misses);
  const QStringList plain = RunSignings(false, nullptr);
  EXPECT_EQ(misses, 0);
  ASSERT_EQ(memo.size(), plain.size());
  int offers = 0;
  for (int i = 0; i < memo.size(); ++i) {
    EXPECT_EQ(memo.at(i), plain.at(i));
    if (memo.at(i).startsWith(QLatin1String("team")) && !memo.at(i).endsWith(QLatin1String("offered 0"))) ++offers;
  }
  EXPECT_GT(offers, 10);  // the pass made offers worth comparing
}

// A plain club of a playable league with a rival of the same nation that is plain too.
bool FindPlainPair(CTeam*& first, CTeam*& second) {
  for (CTeam* a : qAsConst(g_TeamList)) {
    if (!a || !a->active || a->HasParentTeam() || a->humanControlled) continue;
    const CLeague* league = GetLeagueByIndex(a->league);
    if (!league || !league->isPlayable) continue;
    for (CTeam* b : qAsConst(g_TeamList))
      if (b && b != a && b->active && b->league == a->league && !b->HasParentTeam() && !b->humanControlled &&
          b->GetNation() == a->GetNation()) {
        first = a;
        second = b;
        return true;
      }
  }
  return false;
}

int CountDifferences(const CTeam& team) {
  int differences = 0;
  const TeamSigningAvailability available(team);
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && available(player) != team.IsPlayerAvailableToSign(player, true)) ++differences;
  return differences;
}

TEST(SigningMemos, AvailabilityFollowsReleasesMovesAndNewPlayers) {
  FixtureWorld world;
  const ScaledWorld shipped = BuildScaledWorld(world, 0, 1);
  ASSERT_TRUE(shipped.built) << qPrintable(shipped.error);
  CTeam* first = nullptr;
  CTeam* second = nullptr;
  ASSERT_TRUE(FindPlainPair(first, second));
  // The league keeps rights, and the first club holds a free agent's: he is its alone.
  CLeagueRules* rules = GetRulesByIndex(GetLeagueByIndex(first->league)->rulesIndex);
  ASSERT_NE(rules, nullptr);
  rules->leagueRights = true;
  CPlayer* held = nullptr;
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player || player->retired || player->removed || player->franchiseTeamId >= 0) continue;
    player->SetRightsTeam(first->league, first->id);
    if (first->IsPlayerAvailableToSign(player, true) && !second->IsPlayerAvailableToSign(player, true)) {
      held = player;
      break;
    }
    player->SetRightsTeam(first->league, kNoIndex);
  }
  ASSERT_NE(held, nullptr);
  const SigningAvailabilityMemo memo;
  EXPECT_EQ(CountDifferences(*first), 0);
  EXPECT_EQ(CountDifferences(*second), 0);

  // A player of another league's club goes free, one joins a club of the league, one is new.
  CPlayer* released = nullptr;
  CPlayer* moved = nullptr;
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    const CTeam* franchise = player ? GetTeamByIndex(player->franchiseTeamId) : nullptr;
    if (!franchise || franchise->league == first->league || player->retired) continue;
    if (!released)
      released = player;
    else if (!moved)
      moved = player;
  }
  ASSERT_TRUE(released && moved);
  released->ReleaseFromTeam(true, false);
  NoteRosterMove(moved);
  moved->franchiseTeamId = second->id;
  moved->team = second->id;
  CPlayer* newcomer = world.AddPlayer(-1, -1);
  newcomer->SetBirthDate(1994, 3, 1);
  newcomer->nationality = moved->nationality;

  EXPECT_EQ(CountDifferences(*first), 0);
  EXPECT_EQ(CountDifferences(*second), 0);
}

// Changes that keep the number of rights entries and contracts: a released right taken by a
// rival club, and a current contract that ends.
TEST(SigningMemos, AvailabilityFollowsChangesInPlace) {
  FixtureWorld world;
  const ScaledWorld shipped = BuildScaledWorld(world, 0, 1);
  ASSERT_TRUE(shipped.built) << qPrintable(shipped.error);
  CTeam* first = nullptr;
  CTeam* second = nullptr;
  ASSERT_TRUE(FindPlainPair(first, second));
  CLeagueRules* rules = GetRulesByIndex(GetLeagueByIndex(first->league)->rulesIndex);
  ASSERT_NE(rules, nullptr);
  rules->leagueRights = true;
  CPlayer* free = nullptr;
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player || player->retired || player->removed || player->franchiseTeamId >= 0) continue;
    player->SetRightsTeam(first->league, kRightsReleased);
    if (first->IsPlayerAvailableToSign(player, true)) {
      free = player;
      break;
    }
    player->SetRightsTeam(first->league, kNoIndex);
  }
  ASSERT_NE(free, nullptr);
  CPlayer* contracted = nullptr;
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    const CTeam* franchise = player ? GetTeamByIndex(player->franchiseTeamId) : nullptr;
    if (franchise && franchise->league != first->league && !player->retired && player->GetContract(false, false)) {
      contracted = player;
      break;
    }
  }
  ASSERT_NE(contracted, nullptr);

  const SigningAvailabilityMemo memo;
  ASSERT_TRUE(AvailableToSign(*first, free));
  AvailableToSign(*first, contracted);  // both answers are kept now
  EXPECT_EQ(CountDifferences(*first), 0);
  const int rightsCount = free->rights.size();
  free->SetRightsTeam(first->league, second->id);
  contracted->GetContract(false, false)->status = CContract::kEnded;
  ASSERT_EQ(free->rights.size(), rightsCount);
  EXPECT_FALSE(AvailableToSign(*first, free));
  EXPECT_EQ(AvailableToSign(*first, contracted), first->IsPlayerAvailableToSign(contracted, true));
  EXPECT_EQ(CountDifferences(*first), 0);
  EXPECT_EQ(CountDifferences(*second), 0);
}

TEST(SigningMemos, SalaryDemandsInTheMemoAreTheWalkedOnes) {
  FixtureWorld world;
  const ScaledWorld shipped = BuildScaledWorld(world, 0, 1);
  ASSERT_TRUE(shipped.built) << qPrintable(shipped.error);
  const QList<CLeague*> leagues = PlayableLeaguesByQuality();
  ASSERT_GE(leagues.size(), 2);
  CTeam* club = nullptr;
  CTeam* rival = nullptr;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->active && team->league == leagues.first()->id) {
      rival = club;
      club = team;
    }
  ASSERT_TRUE(club && rival);
  // Each view asked twice in a row, by two clubs and in two leagues.
  const auto demands = [&]() {
    QList<qint32> out;
    for (const CPlayer* player : qAsConst(g_PlayerList)) {
      if (!player) continue;
      for (const CLeague* league : {leagues.at(0), leagues.at(1), leagues.at(0)})
        for (const CTeam* team : {club, club, rival})
          out << player->CalcSalaryDemand(league, team, true, false, false)
              << player->CalcSalaryDemand(league, team, false, false, false)
              << player->CalcSalaryDemand(league, team, false, false, false);
    }
    return out;
  };
  // A strong season in the top league that moves some player's demand.
  const auto strongSeason = [&]() {
    auto* line = new CSkaterStatLine();
    line->league = static_cast<quint16>(leagues.first()->id);
    line->season = static_cast<quint16>(WorldDate().year() - 1);
    line->competition = 1;
    line->tournament = -1;
    line->gamesPlayed = 80;
    line->goals = 60;
    line->assists = 60;
    line->gameScoreSum = 80.0 * 90;
    return line;
  };
  CPlayer* veteran = nullptr;
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player || player->retired || player->position == kPositionGoalie) continue;
    const qint32 before = player->CalcSalaryDemand(leagues.first(), club, true, false, false);
    CSkaterStatLine* line = strongSeason();
    player->skaterSeasonLines.append(line);
    const bool moves = player->CalcSalaryDemand(leagues.first(), club, true, false, false) != before;
    player->skaterSeasonLines.removeLast();
    delete line;
    if (moves) {
      veteran = player;
      break;
    }
  }
  ASSERT_NE(veteran, nullptr);
  const QList<qint32> walked = demands();
  QList<qint32> kept;
  QList<qint32> afterLine;
  {
    const SalaryDemandMemo memo;
    kept = demands();
    veteran->skaterSeasonLines.append(strongSeason());  // added while the memo is open: counts at once
    afterLine = demands();
  }
  EXPECT_EQ(kept, walked);
  EXPECT_EQ(afterLine, demands());
  EXPECT_NE(afterLine, walked);
}

// The memo that reads a player once and again only after he is noted as moved (the
// end-of-August signings' own), against the walk it stands for.
struct PlainPair {
  CTeam* first = nullptr;
  CTeam* second = nullptr;
};

// A free agent both clubs may sign.
CPlayer* SharedFreeAgent(const PlainPair& pair) {
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player && !player->retired && !player->removed && player->franchiseTeamId < 0 &&
        pair.first->IsPlayerAvailableToSign(player, true) && pair.second->IsPlayerAvailableToSign(player, true))
      return player;
  return nullptr;
}

class TrustedAvailability : public ::testing::Test {
 protected:
  void SetUp() override {
    const ScaledWorld shipped = BuildScaledWorld(world_, 0, 1);
    ASSERT_TRUE(shipped.built) << qPrintable(shipped.error);
    ASSERT_TRUE(FindPlainPair(pair_.first, pair_.second));
    signee_ = SharedFreeAgent(pair_);
    ASSERT_NE(signee_, nullptr);
  }
  // The rival club signs him: his franchise and team become the rival's.
  void SignForRival(bool noted) {
    if (noted) NoteRosterMove(signee_);
    signee_->franchiseTeamId = pair_.second->id;
    signee_->team = pair_.second->id;
  }

  FixtureWorld world_;
  PlainPair pair_;
  CPlayer* signee_ = nullptr;
};

// Every answer of both clubs is the walk's, before and after a player is signed mid-pass: the
// club that did not sign him no longer gets him from the kept answer.
TEST_F(TrustedAvailability, AnswersAreTheWalksAndASignedPlayerLeavesThem) {
  const SigningAvailabilityMemo memo(SigningAvailabilityMemo::kTrustUntilMoved);
  EXPECT_EQ(CountDifferences(*pair_.first), 0);
  EXPECT_EQ(CountDifferences(*pair_.second), 0);
  ASSERT_TRUE(AvailableToSign(*pair_.first, signee_));

  SignForRival(true);
  ASSERT_FALSE(pair_.first->IsPlayerAvailableToSign(signee_, true));
  EXPECT_FALSE(AvailableToSign(*pair_.first, signee_));
  EXPECT_EQ(CountDifferences(*pair_.first), 0);
  EXPECT_EQ(CountDifferences(*pair_.second), 0);
}

// The verification seam, which the league pass's own test runs with, counts a change nobody
// noted: a missing note shows there.
TEST_F(TrustedAvailability, AChangeNobodyNotedIsCounted) {
  const SigningAvailabilityMemo memo(SigningAvailabilityMemo::kTrustUntilMoved);
  ASSERT_TRUE(AvailableToSign(*pair_.first, signee_));
  SignForRival(false);
  SetSigningAvailabilityVerification(true);
  EXPECT_FALSE(AvailableToSign(*pair_.first, signee_));  // read again under verification
  EXPECT_GT(SigningAvailabilityMisses(), 0);
  SetSigningAvailabilityVerification(false);
}

// A verdict known without reading the player is a no the answer gives too, shared by the clubs
// of the group; a noted move, verification and a memo that reads prints again all withdraw it.
TEST_F(TrustedAvailability, AKnownNoIsTheAnswersAndLeavesWithAMove) {
  const auto knownNos = [](const TeamSigningAvailability& available, const CTeam& team, int* wrong) {
    QList<CPlayer*> known;
    for (CPlayer* player : qAsConst(g_PlayerList)) {
      if (!player || !available.Known().No(player->id)) continue;
      known << player;
      if (team.IsPlayerAvailableToSign(player, true)) ++*wrong;
    }
    return known;
  };
  {
    const SigningAvailabilityMemo reread;
    const TeamSigningAvailability available(*pair_.first);
    for (CPlayer* player : qAsConst(g_PlayerList)) available(player);
    int wrong = 0;
    EXPECT_TRUE(knownNos(available, *pair_.first, &wrong).isEmpty());
  }
  const SigningAvailabilityMemo memo(SigningAvailabilityMemo::kTrustUntilMoved);
  const TeamSigningAvailability first(*pair_.first);
  const TeamSigningAvailability second(*pair_.second);
  int wrong = 0;
  EXPECT_TRUE(knownNos(second, *pair_.second, &wrong).isEmpty());  // nothing asked yet
  EXPECT_FALSE(first.Known().No(-1));
  EXPECT_FALSE(first.Known().No(g_PlayerList.size() + 5));
  for (CPlayer* player : qAsConst(g_PlayerList)) first(player);
  const QList<CPlayer*> known = knownNos(second, *pair_.second, &wrong);
  EXPECT_EQ(wrong, 0);
  ASSERT_FALSE(known.isEmpty());
  EXPECT_EQ(knownNos(first, *pair_.first, &wrong), known);
  EXPECT_EQ(wrong, 0);
  EXPECT_FALSE(first.Known().No(signee_->id));  // a yes is never known

  CPlayer* moved = known.first();
  NoteRosterMove(moved);
  EXPECT_FALSE(first.Known().No(moved->id));
  first(moved);  // asked again: known once more
  EXPECT_TRUE(first.Known().No(moved->id));

  SetSigningAvailabilityVerification(true);
  EXPECT_FALSE(first.Known().No(moved->id));
  SetSigningAvailabilityVerification(false);
  EXPECT_EQ(SigningAvailabilityMisses(), 0);
}

// Every answer known without reading the player, yes or no, is the team's; a signed player's yes
// is withdrawn by the move, and a new ask gives the no that follows.
TEST_F(TrustedAvailability, AKnownAnswerIsTheTeamsAndLeavesWithAMove) {
  const SigningAvailabilityMemo memo(SigningAvailabilityMemo::kTrustUntilMoved);
  const TeamSigningAvailability first(*pair_.first);
  const TeamSigningAvailability second(*pair_.second);
  EXPECT_EQ(second.Known().Of(signee_->id), KnownVerdicts::kNotKnown);  // nothing asked yet
  for (CPlayer* player : qAsConst(g_PlayerList)) first(player);
  int yes = 0, no = 0;
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player) continue;
    const KnownVerdicts::Answer known = second.Known().Of(player->id);
    if (known == KnownVerdicts::kNotKnown) continue;
    EXPECT_EQ(known == KnownVerdicts::kKnownYes, pair_.second->IsPlayerAvailableToSign(player, true)) << player->id;
    ++(known == KnownVerdicts::kKnownYes ? yes : no);
  }
  EXPECT_GT(yes, 0);
  EXPECT_GT(no, 0);
  ASSERT_EQ(first.Known().Of(signee_->id), KnownVerdicts::kKnownYes);

  SignForRival(true);
  EXPECT_EQ(first.Known().Of(signee_->id), KnownVerdicts::kNotKnown);
  EXPECT_FALSE(first(signee_));
  EXPECT_NE(first.Known().Of(signee_->id), KnownVerdicts::kKnownYes);
  SetSigningAvailabilityVerification(true);
  EXPECT_EQ(first.Known().Of(signee_->id), KnownVerdicts::kNotKnown);
  SetSigningAvailabilityVerification(false);
}

// The players of a club of the league and of European junior clubs: one club's answer is known
// to the rivals of its group without reading them, and is the walk's; the club a player is under
// contract with is always asked itself, and a move withdraws the rivals' answer.
TEST_F(TrustedAvailability, AClubsOwnPlayersAreKnownToItsRivalsAndAskedOfItself) {
  // The league keeps rights: a few of the rival's players are let go of theirs.
  QList<CPlayer*> own, junior;
  for (CPlayer* player : pair_.second->franchiseRoster) {
    if (!player || player->franchiseTeamId != pair_.second->id || own.size() >= 5) continue;
    player->SetRightsTeam(pair_.second->league, kNoIndex);
    if (player->GetRightsTeam(pair_.first->league) < 0) own << player;
  }
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    const CTeam* franchise = player ? GetTeamByIndex(player->franchiseTeamId) : nullptr;
    const CLeague* league = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
    if (league && league->juniorType == kEuropeanJuniorLeague && !franchise->HasParentTeam() &&
        player->GetRightsTeam(pair_.first->league) < 0)
      junior << player;
  }
  ASSERT_FALSE(own.isEmpty());
  ASSERT_FALSE(junior.isEmpty());
  const SigningAvailabilityMemo memo(SigningAvailabilityMemo::kTrustUntilMoved);
  const TeamSigningAvailability first(*pair_.first);
  const TeamSigningAvailability second(*pair_.second);
  for (const QList<CPlayer*>* players : {&own, &junior}) {
    for (CPlayer* player : *players) {
      EXPECT_EQ(first(player), pair_.first->IsPlayerAvailableToSign(player, true)) << player->id;
      const KnownVerdicts::Answer known = first.Known().Of(player->id);
      ASSERT_NE(known, KnownVerdicts::kNotKnown) << player->id;
      EXPECT_EQ(known == KnownVerdicts::kKnownYes, pair_.first->IsPlayerAvailableToSign(player, true));
    }
  }
  for (CPlayer* player : qAsConst(own)) {
    EXPECT_EQ(second.Known().Of(player->id), KnownVerdicts::kNotKnown) << player->id;  // his own club
    EXPECT_EQ(second(player), pair_.second->IsPlayerAvailableToSign(player, true)) << player->id;
  }
  EXPECT_EQ(CountDifferences(*pair_.first), 0);
  EXPECT_EQ(CountDifferences(*pair_.second), 0);

  CPlayer* moved = own.first();
  NoteRosterMove(moved);
  EXPECT_EQ(first.Known().Of(moved->id), KnownVerdicts::kNotKnown);
  SetSigningAvailabilityVerification(true);
  EXPECT_EQ(CountDifferences(*pair_.first), 0);
  SetSigningAvailabilityVerification(false);
  EXPECT_EQ(SigningAvailabilityMisses(), 0);
}

}  // namespace
