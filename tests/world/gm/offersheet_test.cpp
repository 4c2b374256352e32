#include "world/gm/offersheet.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QVector>

#include "fixtures/fixture_world.h"
#include "fixtures/scaled_world.h"
#include "world/gm/salarymemo.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// What the free-agent pricing asks about one player for one club.
struct Asked {
  bool closed = false;
  qint32 fee = 0;
  qint32 teamView = 0;
  qint32 ownView = 0;
  qint32 ask = 0;
  bool operator==(const Asked& o) const {
    return closed == o.closed && fee == o.fee && teamView == o.teamView && ownView == o.ownView && ask == o.ask;
  }
};

Asked Ask(const CTeam& club, const CPlayer& player) {
  const CLeague* league = GetLeagueByIndex(club.league);
  Asked asked;
  asked.closed = club.GetIsContractOfferClosed(&player);
  asked.fee = club.GetTransferFee(player.id);
  asked.teamView = player.CalcSalaryDemand(league, &club, true, false, false);
  asked.ownView = player.CalcSalaryDemand(league, &club, false, false, false);
  asked.ask = club.GetSalaryOfferFor(player.id);
  return asked;
}

class OfferSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ScaledWorld shipped = BuildScaledWorld(world_, 0, 1);
    ASSERT_TRUE(shipped.built) << qPrintable(shipped.error);
    // Two computer clubs of one league: each prices with its own factors from the same entries.
    for (CTeam* a : qAsConst(g_TeamList)) {
      if (!a || !a->active || a->humanControlled || a->HasParentTeam()) continue;
      for (CTeam* b : qAsConst(g_TeamList))
        if (b && b != a && b->active && !b->humanControlled && b->league == a->league) {
          club_ = a;
          rival_ = b;
          break;
        }
      if (club_) break;
    }
    ASSERT_TRUE(club_ && rival_);
    for (CPlayer* player : qAsConst(g_PlayerList))
      if (player && !player->retired && !player->removed) players_.append(player);
  }

  // Every player's answers for both clubs.
  QVector<Asked> AskAll() const {
    QVector<Asked> all;
    for (const CPlayer* player : players_) all << Ask(*club_, *player) << Ask(*rival_, *player);
    return all;
  }

  // A free agent with no offer out: the rival signs him, or the club offers him a contract.
  CPlayer* FreeAgent() const {
    for (CPlayer* player : players_)
      if (player->franchiseTeamId < 0 && !player->HasOpenContractOffer() &&
          club_->IsPlayerAvailableToSign(player, true))
        return player;
    return nullptr;
  }

  FixtureWorld world_;
  CTeam* club_ = nullptr;
  CTeam* rival_ = nullptr;
  QVector<CPlayer*> players_;
};

// The kept entries give the walks' answers, asked once and again from the table, for two clubs
// whose own factors differ.
TEST_F(OfferSheetTest, AnswersAreTheWalks) {
  const QVector<Asked> walked = AskAll();
  QVector<Asked> first, again;
  {
    const OfferSheetScope sheet;
    const SalaryDemandMemo demands;
    SetOfferSheetVerification(true);
    first = AskAll();
    again = AskAll();
    EXPECT_EQ(OfferSheetMisses(), 0);
    SetOfferSheetVerification(false);
  }
  EXPECT_TRUE(first == walked);
  EXPECT_TRUE(again == walked);
}

// A player signed mid-pass (his move noted first, as a signing does) and one given an offer
// mid-pass are read again: what the table then answers is what the walk gives afterwards. An
// offer closed by hand with its note reads closed at once.
TEST_F(OfferSheetTest, MovesAndTalksMidPassAreReadAgain) {
  const RosterIndexScope rosters;
  CPlayer* signee = FreeAgent();
  ASSERT_NE(signee, nullptr);
  CPlayer* courted = nullptr;
  for (CPlayer* player : players_)
    if (player != signee && player->franchiseTeamId < 0 && !player->HasOpenContractOffer() &&
        club_->IsPlayerAvailableToSign(player, true))
      courted = player;
  ASSERT_NE(courted, nullptr);

  Asked signedBefore, signedAfter, courtedAfter;
  bool openAfterOffer = false, closedAfterNote = false;
  {
    const OfferSheetScope sheet;
    const SalaryDemandMemo demands;
    SetOfferSheetVerification(true);  // every lookup below is also read afresh
    signedBefore = Ask(*rival_, *signee);
    Ask(*club_, *courted);

    NoteRosterMove(signee);
    signee->franchiseTeamId = rival_->id;
    signee->team = rival_->id;
    signedAfter = Ask(*rival_, *signee);
    const OfferSheetEntry* moved = FindOfferSheetEntry(signee, rival_->league);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->franchise, rival_->id);

    ASSERT_TRUE(club_->KiMakeContractOffer(courted->id, club_->GetSalaryOfferFor(courted->id)));
    ASSERT_TRUE(courted->HasOpenContractOffer());
    const OfferSheetEntry* entry = FindOfferSheetEntry(courted, club_->league);
    ASSERT_NE(entry, nullptr);
    openAfterOffer = entry->openOffer;
    courtedAfter = Ask(*club_, *courted);

    for (CContract& contract : courted->contracts)
      if (contract.status == CContract::kOpenOffer && contract.teamId == club_->id)
        contract.status = CContract::kClosedByPlayer;
    NoteTalksChanged(courted);
    closedAfterNote = club_->GetIsContractOfferClosed(courted);
    EXPECT_EQ(OfferSheetMisses(), 0);
    SetOfferSheetVerification(false);
  }
  EXPECT_TRUE(signedAfter == Ask(*rival_, *signee));
  // His own view of the club he now plays for weighs his loyalty.
  if (signee->loyalty != 10) {
    EXPECT_NE(signedAfter.ownView, signedBefore.ownView);
  }
  EXPECT_TRUE(openAfterOffer);
  EXPECT_TRUE(closedAfterNote);
  for (CContract& contract : courted->contracts)
    if (contract.status == CContract::kClosedByPlayer && contract.teamId == club_->id)
      contract.status = CContract::kOpenOffer;
  EXPECT_TRUE(courtedAfter == Ask(*club_, *courted));
}

// The verification seam counts a change of his contracts that nobody noted.
TEST_F(OfferSheetTest, AnUnnotedChangeIsCounted) {
  CPlayer* player = FreeAgent();
  ASSERT_NE(player, nullptr);
  const OfferSheetScope sheet;
  EXPECT_FALSE(club_->GetIsContractOfferClosed(player));
  CContract closed;
  closed.teamId = club_->id;
  closed.status = CContract::kClosedByPlayer;
  player->contracts.append(closed);
  SetOfferSheetVerification(true);
  EXPECT_TRUE(club_->GetIsContractOfferClosed(player));  // read again under verification
  EXPECT_GT(OfferSheetMisses(), 0);
  SetOfferSheetVerification(false);
}

// The player closes talks with the club, as his answer files it, and the sheet is told.
void CloseTalks(CPlayer* player, const CTeam* team) {
  const int from = player->contracts.size();
  CContract closed;
  closed.teamId = team->id;
  closed.status = CContract::kClosedByPlayer;
  player->contracts.append(closed);
  NoteTalksAppended(player, from);
}

// Two players' talks closed by one club after another in turns, each noted as appended: every
// club's answer for both stays the walk's while their runs of closed talks grow past each other.
TEST_F(OfferSheetTest, TalksClosedInTurnsStayTheWalks) {
  CPlayer* first = FreeAgent();
  ASSERT_NE(first, nullptr);
  CPlayer* second = nullptr;
  for (CPlayer* player : players_)
    if (player != first && player->franchiseTeamId < 0 && !player->HasOpenContractOffer()) second = player;
  ASSERT_NE(second, nullptr);
  QVector<const CTeam*> clubs;
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team && clubs.size() < 40) clubs.append(team);
  ASSERT_EQ(clubs.size(), 40);

  const auto expectWalks = [&](const char* when, int step) {
    for (const CPlayer* player : {first, second})
      for (const CTeam* team : qAsConst(clubs)) {
        const OfferSheetEntry* entry = FindOfferSheetEntry(player, club_->league);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->TalksOpenWith(team->id), player->IsNegotiationOpenWithTeam(team->id))
            << when << " step " << step << " team " << team->id;
      }
  };

  const OfferSheetScope sheet;
  SetOfferSheetVerification(true);
  expectWalks("taken", 0);
  // The second player gets two clubs for each of the first's: both runs outgrow their room, and
  // a club closes the first's talks twice.
  for (int i = 0; i < 20; ++i) {
    CloseTalks(first, clubs.at(i));
    CloseTalks(second, clubs.at(39 - i));
    CloseTalks(second, clubs.at(i));
    if (i % 7 == 3) CloseTalks(first, clubs.at(i));
    expectWalks("closed", i);
  }
  EXPECT_EQ(OfferSheetMisses(), 0);
  SetOfferSheetVerification(false);
}

// Clubs whose ids are equal modulo 64 share the run's quick bit: with the asking club among the
// run's ids, each answer is still the walk, asked again while the run grows and after the entry
// is taken afresh.
TEST_F(OfferSheetTest, ClubsSharingABitStayTheWalks) {
  CPlayer* player = FreeAgent();
  ASSERT_NE(player, nullptr);
  // a asks first and last; b above it shares its bit; c lies below it.
  const CTeam* a = nullptr;
  const CTeam* b = nullptr;
  const CTeam* c = nullptr;
  for (const CTeam* x : qAsConst(g_TeamList))
    for (const CTeam* y : qAsConst(g_TeamList))
      if (!a && x && y && x->id < y->id && x->id % 64 == y->id % 64)
        for (const CTeam* z : qAsConst(g_TeamList))
          if (!a && z && z->id < x->id) {
            a = x;
            b = y;
            c = z;
          }
  ASSERT_NE(a, nullptr);

  const OfferSheetScope sheet;
  SetOfferSheetVerification(true);
  const auto expectWalks = [&](const char* when) {
    for (const CTeam* team : {a, b, b, c, a}) {
      const OfferSheetEntry* entry = FindOfferSheetEntry(player, club_->league);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->TalksOpenWith(team->id), player->IsNegotiationOpenWithTeam(team->id))
          << when << " team " << team->id;
    }
  };
  expectWalks("taken");
  CloseTalks(player, c);
  expectWalks("below closed");
  CloseTalks(player, b);
  expectWalks("bit shared");
  CloseTalks(player, a);
  expectWalks("all closed");
  // Talks reopened and noted: the entry is taken again and forgets what it was asked.
  for (CContract& contract : player->contracts)
    if (contract.status == CContract::kClosedByPlayer) contract.status = CContract::kOpenOffer;
  NoteTalksChanged(player);
  expectWalks("reopened");
  CloseTalks(player, c);
  CloseTalks(player, b);
  expectWalks("closed again");
  EXPECT_EQ(OfferSheetMisses(), 0);
  SetOfferSheetVerification(false);
}

// A run long enough to be kept as a set of clubs: closed by every other club of the world in turn
// (so that the asking clubs share quick bits with closed ones), then by an id past the team list,
// and taken afresh while long, every club's answer stays the walk's.
TEST_F(OfferSheetTest, LongRunsOfClosedTalksStayTheWalks) {
  CPlayer* player = FreeAgent();
  ASSERT_NE(player, nullptr);
  QVector<qint32> ids;
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team) ids.append(team->id);
  ASSERT_GT(ids.size(), 80);
  const qint32 pastTheList = g_TeamList.size() + 70;
  ids.append(pastTheList);

  const OfferSheetScope sheet;
  SetOfferSheetVerification(true);
  const auto expectWalks = [&](const char* when, int step) {
    for (qint32 id : qAsConst(ids)) {
      const OfferSheetEntry* entry = FindOfferSheetEntry(player, club_->league);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->TalksOpenWith(id), player->IsNegotiationOpenWithTeam(id))
          << when << " step " << step << " team " << id;
    }
  };
  expectWalks("taken", 0);
  for (int i = 0; i + 1 < ids.size(); i += 2) {
    CloseTalks(player, GetTeamByIndex(ids.at(i)));
    if (i % 8 == 0 || i / 2 == 16) expectWalks("closed", i);
  }
  expectWalks("every other closed", 0);
  NoteTalksChanged(player);  // taken afresh with a long run
  expectWalks("taken again", 0);
  const int from = player->contracts.size();
  CContract past;
  past.teamId = pastTheList;
  past.status = CContract::kClosedByPlayer;
  player->contracts.append(past);
  NoteTalksAppended(player, from);
  expectWalks("closed past the list", 0);
  CloseTalks(player, GetTeamByIndex(ids.at(1)));
  expectWalks("closed after that", 0);
  NoteTalksChanged(player);
  expectWalks("taken again with it", 0);
  EXPECT_EQ(OfferSheetMisses(), 0);
  SetOfferSheetVerification(false);
}

// The own-view floor is at most the demand of every computer club of the world for every player,
// with the club factors varied: the club he plays for or his favourite, a winning or a losing
// last season, a weak or a strong negotiator, a nation or none. It is also no mere minimum.
TEST_F(OfferSheetTest, OwnViewFloorStaysAtOrBelowTheDemand) {
  QVector<CTeam*> clubs;  // two of each league
  QHash<qint32, int> ofLeague;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->active && !team->humanControlled && GetLeagueByIndex(team->league) &&
        ++ofLeague[team->league] <= 2)
      clubs.append(team);
  ASSERT_FALSE(clubs.isEmpty());
  for (int i = 0; i < players_.size(); i += 3) players_.at(i)->favouriteTeam1 = clubs.at(i % clubs.size())->id;
  for (int i = 0; i < clubs.size(); ++i) {
    CTeam* club = clubs.at(i);
    auto* entry = new CTeamHistoryEntry(club->id);
    entry->season = WorldDate().year() - 1;
    entry->seasonLine.Counter(kStatWins) = static_cast<quint16>(i % 3 == 0 ? 60 : 10);
    entry->seasonLine.Counter(kStatShootoutWins) = static_cast<quint16>(i % 3 == 0 ? 15 : 0);
    entry->seasonLine.Counter(kStatLosses) = static_cast<quint16>(i % 3 == 0 ? 7 : 72);
    club->history.append(entry);
    if (CPersonal* gm = GetPersonalByIndex(club->GetGeneralManagerIndex()))
      gm->negotiatingSkill = static_cast<quint16>(i % 4 == 0 ? 0 : 5 + 10 * (i % 3));
    if (i % 5 == 0) club->homeNation = kNoNation;
  }
  int above = 0, priced = 0;
  const SalaryDemandMemo demands;
  for (const CTeam* club : qAsConst(clubs)) {
    const CLeague* league = GetLeagueByIndex(club->league);
    const qint32 minimum = RulesOf(league) ? RulesOf(league)->minimumSalary : 0;
    for (const CPlayer* player : qAsConst(players_)) {
      const qint32 floor = OwnViewSalaryDemandFloor(*player, *league, *club);
      const qint32 demand = player->CalcSalaryDemand(league, club, false, false, false);
      ASSERT_LE(floor, demand) << player->id << " for " << club->id;
      ++priced;
      if (floor > minimum) ++above;
    }
  }
  EXPECT_GT(above, priced / 2);
}

}  // namespace
