#include "world/gm/signingsheet.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/order/ordering.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"

namespace {

// Players with equal, distinct and missing last names, some out of the game, with best
// positions of their own.
struct SheetWorld {
  FixtureWorld world;
  QVector<CPlayer*> players;

  SheetWorld() {
    const char* names[] = {"Berg", "Aho", "Berg", "", "aho", "Zetter", "Aho"};
    for (const char* name : names) {
      CPlayer* player = world.AddPlayer(kNoIndex, kNoIndex);
      if (*name) player->lastName = AddLastName(QString::fromUtf8(name));
      players.append(player);
    }
    players[1]->retired = true;
    players[4]->careerEndingInjury = true;
    players[5]->removed = true;
    players[2]->positionRatings = QVector<quint16>(2 * kPositionRatingRows, 10);
    players[2]->positionRatings[2 * kPositionCentre] = 90;
  }
};

// The ranks order the players as their last names do, equal names alike; the flags and best
// positions are the players' own; players added later and lookups outside a scope find nothing.
TEST(SigningSheet, EntriesAnswerAsThePlayers) {
  SheetWorld w;
  CPlayer* later = nullptr;
  SetSigningSheetVerification(true);
  {
    const SigningSheetScope scope;
    for (const CPlayer* a : qAsConst(w.players)) {
      const SigningSheetEntry* ea = FindSigningSheetEntry(a);
      ASSERT_NE(ea, nullptr);
      EXPECT_EQ(ea->gone, a->removed || a->retired || a->careerEndingInjury);
      EXPECT_EQ(ea->bestPosition, a->GetBestPosition());
      for (const CPlayer* b : qAsConst(w.players)) {
        const SigningSheetEntry* eb = FindSigningSheetEntry(b);
        EXPECT_EQ(ea->nameRank < eb->nameRank, LastNameBefore(a, b)) << a->id << " " << b->id;
      }
    }
    EXPECT_EQ(FindSigningSheetEntry(w.players[2])->bestPosition, kPositionCentre);
    const int at = w.players[3]->id;
    EXPECT_EQ(FindSigningSheetEntryAt(at, w.players[3]), FindSigningSheetEntry(w.players[3]));
    EXPECT_EQ(FindSigningSheetEntryAt(at, w.players[2]), nullptr) << "another player's place";
    EXPECT_EQ(FindSigningSheetEntryAt(-1, w.players[3]), nullptr);
    EXPECT_TRUE(FindSigningSheetEntry(w.players[1])->outOfWorld);
    EXPECT_FALSE(FindSigningSheetEntry(w.players[4])->outOfWorld) << "injured, still in the world";
    later = w.world.AddPlayer(kNoIndex, kNoIndex);
    EXPECT_EQ(FindSigningSheetEntry(later), nullptr) << "added after the build";
  }
  EXPECT_EQ(SigningSheetMisses(), 0);
  SetSigningSheetVerification(false);
  EXPECT_EQ(FindSigningSheetEntry(w.players[0]), nullptr) << "outside a scope";
}

}  // namespace
