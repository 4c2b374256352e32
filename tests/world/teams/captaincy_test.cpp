#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "fixtures/playermenu_world.h"
#include "world/players/player.h"
#include "world/records/moodevent.h"
#include "world/teams/team.h"

namespace {

// The club of the player-menu world with each office holder holding the event that named him.
class Captaincy : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildMoodEventKinds();
    w.captain->AddMoodEvent(10);
    w.assistant1->AddMoodEvent(9);
    w.assistant2->AddMoodEvent(8);
  }

  // The captaincy events the player holds (5 to 10), in list order.
  static QList<int> CaptaincyEvents(const CPlayer* player) {
    QList<int> held;
    for (int kind = 5; kind <= 10; ++kind)
      if (player->HasMoodEvent(static_cast<quint16>(kind))) held << kind;
    return held;
  }

  FixtureWorld world;
  PlayerMenuWorld w = BuildPlayerMenuWorld(world);
  CTeam* club = w.club;
};

TEST_F(Captaincy, FirstAlternateBecomesCaptain) {
  const int mood = w.assistant1->mood;
  club->AppointCaptaincy(0, w.assistant1->id);

  EXPECT_EQ(club->captain, w.assistant1->id);
  EXPECT_EQ(club->alternateCaptain1, kNoPlayerSlot) << "the office he left stays vacant";
  EXPECT_EQ(club->alternateCaptain2, w.assistant2->id);
  // The old captain's "lost" event (7) cancels his "named" one; the new captain's "lost first
  // alternate" (6) cancels his 9, and the captaincy (10) is added.
  EXPECT_EQ(CaptaincyEvents(w.captain), QList<int>{});
  EXPECT_EQ(CaptaincyEvents(w.assistant1), QList<int>{10});
  EXPECT_EQ(w.assistant1->mood, mood - 15 + 25);
  EXPECT_EQ(CaptaincyEvents(w.assistant2), QList<int>{8}) << "the other alternate is untouched";
}

TEST_F(Captaincy, VacantOfficeOnlyNamesThePlayer) {
  club->captain = kNoPlayerSlot;
  club->AppointCaptaincy(0, w.healthy->id);
  EXPECT_EQ(club->captain, w.healthy->id);
  EXPECT_EQ(CaptaincyEvents(w.healthy), QList<int>{10});
  EXPECT_EQ(CaptaincyEvents(w.captain), QList<int>{10}) << "nobody loses an office";
  EXPECT_EQ(club->alternateCaptain1, w.assistant1->id);
  EXPECT_EQ(club->alternateCaptain2, w.assistant2->id);
}

TEST_F(Captaincy, EachOfficeTakesItsOwnEvents) {
  // The captain becomes second alternate: the second alternate loses that office (5), the
  // captain loses the captaincy (7: his 10 goes) and is named second alternate (8).
  club->AppointCaptaincy(2, w.captain->id);
  EXPECT_EQ(club->alternateCaptain2, w.captain->id);
  EXPECT_EQ(club->captain, kNoPlayerSlot);
  EXPECT_EQ(club->alternateCaptain1, w.assistant1->id);
  EXPECT_EQ(CaptaincyEvents(w.captain), QList<int>{8});
  EXPECT_EQ(CaptaincyEvents(w.assistant2), QList<int>{}) << "his 8 cancelled by the loss (5)";

  // A newcomer as first alternate: the holder loses it (6 cancels his 9), the newcomer gets 9.
  club->AppointCaptaincy(1, w.healthy->id);
  EXPECT_EQ(club->alternateCaptain1, w.healthy->id);
  EXPECT_EQ(CaptaincyEvents(w.assistant1), QList<int>{});
  EXPECT_EQ(CaptaincyEvents(w.healthy), QList<int>{9});
}

TEST_F(Captaincy, TheHolderNamedAgainTakesTheEventAgain) {
  // A captain whose "named" event has run out gets it back, and nobody loses an office.
  club->captain = w.healthy->id;
  const int mood = w.healthy->mood;
  club->AppointCaptaincy(0, w.healthy->id);
  EXPECT_EQ(club->captain, w.healthy->id);
  EXPECT_EQ(CaptaincyEvents(w.healthy), QList<int>{10});
  EXPECT_EQ(w.healthy->mood, mood + 25);
  EXPECT_EQ(club->alternateCaptain1, w.assistant1->id);
  EXPECT_EQ(club->alternateCaptain2, w.assistant2->id);
  EXPECT_EQ(CaptaincyEvents(w.captain), QList<int>{10}) << "the former captain was not the holder";
}

TEST_F(Captaincy, NothingForBadArguments) {
  const qint32 offices[3] = {club->captain, club->alternateCaptain1, club->alternateCaptain2};
  club->AppointCaptaincy(3, w.healthy->id);
  club->AppointCaptaincy(-1, w.healthy->id);
  club->AppointCaptaincy(1, -1);
  club->AppointCaptaincy(1, 100000);
  EXPECT_EQ(club->captain, offices[0]);
  EXPECT_EQ(club->alternateCaptain1, offices[1]);
  EXPECT_EQ(club->alternateCaptain2, offices[2]);
  EXPECT_EQ(CaptaincyEvents(w.captain), QList<int>{10});
  EXPECT_EQ(CaptaincyEvents(w.healthy), QList<int>{});
}

TEST_F(Captaincy, FormerHolderOutsideThePlayerListLosesNothing) {
  club->captain = 100000;  // a stale id
  club->AppointCaptaincy(0, w.healthy->id);
  EXPECT_EQ(club->captain, w.healthy->id);
  EXPECT_EQ(CaptaincyEvents(w.healthy), QList<int>{10});
}

}  // namespace
