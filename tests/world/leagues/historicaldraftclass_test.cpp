/*
 * Writes small files of historical players, runs GenerateHistoricalDraftClass on a 2015 draft
 * world and checks who enters g_PlayerList, in which slot, with which names, rights and injury
 * values, and who becomes a prospect. The order is the same throughout: a FixtureWorld, a
 * HistoricalDraft on top of it, any players already in the world, the file, then the generation.
 * Results are looked up again by uniqueKey, since the pointers given to the file are not relied on
 * afterwards. The last test damages the file and expects the world to stay as it was.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "fixtures/draft_world.h"
#include "fixtures/fixture_world.h"
#include "fixtures/histdraft_world.h"
#include "fixtures/scenarios.h"
#include "sim/sim.h"
#include "support/random_control.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The draft world (2015-06-20: draftees need a line for 2016 and a birth year before 2015) in
// a historical game, with the historical quick start's folder of its own.
struct HistoricalDraft {
  // The 4 and 2 return in the expectations as picksPerRound of 4 and as 2 * 4 pick values. The
  // pool flag is cleared here so that season lines decide who is admitted; the one test of the
  // other rule sets it again afterwards.
  explicit HistoricalDraft(FixtureWorld& world) : w(BuildDraftWorld(world, 4, 2)) {
    world.Sim().GameMode = kHistoricalWorld;
    world.Sim().HistoricalDraftPool = false;
  }
  DraftWorld w;
  HistoricalPlayersFolder folder;
};

// Skips null slots and stops at the first match, so it cannot reveal a duplicate; CountKey is
// there for that.
CPlayer* FindByKey(const QString& key) {
  for (CPlayer* player : g_PlayerList)
    if (player && player->uniqueKey == key) return player;
  return nullptr;
}

int CountKey(const QString& key) {
  int n = 0;
  // The condition adds 1 for a match and 0 otherwise, with null slots counting as 0.
  for (const CPlayer* player : g_PlayerList) n += player && player->uniqueKey == key;
  return n;
}

const QDate kDraftAgeBirth(1997, 3, 1);  // 18 at the draft's cut-off

}  // namespace

TEST(HistoricalDraftClass, AdmitsOnlyNewPlayersBornBeforeTheYearWithALineForNextSeason) {
  FixtureWorld world;
  HistoricalDraft h(world);
  CPlayer* active = world.AddPlayer(-1, -1);
  active->uniqueKey = QStringLiteral("active");
  auto* retired = new CPlayer();
  retired->uniqueKey = QStringLiteral("retired");
  retired->retired = true;
  // He is put in the retired list only. A count of 0 for his key in g_PlayerList later shows that
  // he was recognised there and not admitted a second time.
  g_RetiredPlayerList.append(retired);
  const int before = g_PlayerList.size();

  // Each entry after the first breaks one rule: already active, already retired, born on the first
  // day of 2015 and so not before that year, a line for 2015 only, no line at all, and a key used
  // earlier in the same file.
  ASSERT_TRUE(h.folder.Write({
      NewHistoricalDraftee(QStringLiteral("new"), kDraftAgeBirth, 2016),
      NewHistoricalDraftee(QStringLiteral("active"), kDraftAgeBirth, 2016),
      NewHistoricalDraftee(QStringLiteral("retired"), kDraftAgeBirth, 2016),
      NewHistoricalDraftee(QStringLiteral("born in the world year"), QDate(2015, 1, 1), 2016),
      NewHistoricalDraftee(QStringLiteral("this season only"), kDraftAgeBirth, 2015),
      NewHistoricalDraftee(QStringLiteral("no line"), kDraftAgeBirth, 0),
      NewHistoricalDraftee(QStringLiteral("new"), kDraftAgeBirth, 2016),  // twice in the file
  }));
  h.w.draft->GenerateHistoricalDraftClass(h.w.league);

  ASSERT_EQ(g_PlayerList.size(), before + 1);
  CPlayer* added = FindByKey(QStringLiteral("new"));
  ASSERT_NE(added, nullptr);
  // Ids are positions in g_PlayerList. With no slot to reuse the draftee is appended, so his id
  // equals the size before the call.
  EXPECT_EQ(added->id, before);
  EXPECT_EQ(CountKey(QStringLiteral("new")), 1);
  EXPECT_EQ(CountKey(QStringLiteral("active")), 1);
  EXPECT_EQ(CountKey(QStringLiteral("retired")), 0);
  // The 2016 line only qualifies him; it is not carried into the game as a season already played.
  EXPECT_TRUE(added->skaterSeasonLines.isEmpty());
  EXPECT_EQ(added->statusYear, 2015);
  EXPECT_EQ(h.w.draft->picksPerRound, 4);
  EXPECT_EQ(h.w.draft->prospects, QList<CPlayer*>{added});
}

TEST(HistoricalDraftClass, WithTheDraftPoolFlagTheEntrySeasonAdmits) {
  FixtureWorld world;
  HistoricalDraft h(world);
  world.Sim().HistoricalDraftPool = true;
  CPlayer* entering = NewHistoricalDraftee(QStringLiteral("enters 2016"), kDraftAgeBirth, 0);
  // Each of the two players satisfies just one rule. This one has no line but a statusYear of
  // 2016, the other has a 2016 line but a statusYear of 2017, so the result shows which rule was
  // applied.
  entering->statusYear = 2016;
  CPlayer* lineOnly = NewHistoricalDraftee(QStringLiteral("line only"), kDraftAgeBirth, 2016);
  lineOnly->statusYear = 2017;
  ASSERT_TRUE(h.folder.Write({entering, lineOnly}));

  h.w.draft->GenerateHistoricalDraftClass(h.w.league);
  EXPECT_NE(FindByKey(QStringLiteral("enters 2016")), nullptr);
  EXPECT_EQ(FindByKey(QStringLiteral("line only")), nullptr);
}

TEST(HistoricalDraftClass, ADrafteeTakesTheFirstSlotWipedForReuse) {
  FixtureWorld world;
  HistoricalDraft h(world);
  world.AddPlayer(-1, -1)->uniqueKey = QStringLiteral("a");
  CPlayer* retiredInPlace = world.AddPlayer(-1, -1);  // retired, not yet wiped: kept
  retiredInPlace->retired = true;
  CPlayer* wiped = world.AddPlayer(-1, -1);
  // Both flags are needed to free a slot. The player before him has only retired set and must keep
  // his place.
  wiped->retired = wiped->removed = true;
  world.AddPlayer(-1, -1)->uniqueKey = QStringLiteral("b");
  // The slots are now 0 "a", 1 retired, 2 wiped and 3 "b", so size is 4.
  const int size = g_PlayerList.size();

  ASSERT_TRUE(h.folder.Write({NewHistoricalDraftee(QStringLiteral("first"), kDraftAgeBirth, 2016),
                              NewHistoricalDraftee(QStringLiteral("second"), kDraftAgeBirth, 2016)}));
  h.w.draft->GenerateHistoricalDraftClass(h.w.league);

  // Two draftees and one free slot: the first goes into slot 2 and the second is appended at 4, so
  // the list grows by one only. Each id must follow the slot taken.
  ASSERT_EQ(g_PlayerList.size(), size + 1);
  EXPECT_EQ(g_PlayerList.at(1), retiredInPlace);
  EXPECT_EQ(g_PlayerList.at(2)->uniqueKey, QStringLiteral("first"));
  EXPECT_EQ(g_PlayerList.at(2)->id, 2);
  EXPECT_EQ(g_PlayerList.at(size)->uniqueKey, QStringLiteral("second"));
  EXPECT_EQ(g_PlayerList.at(size)->id, size);
}

TEST(HistoricalDraftClass, NamesAreRelinkedWithTheirDefaults) {
  FixtureWorld world;
  HistoricalDraft h(world);
  // These entries exist before the generation, so the test can tell a lookup in the table from the
  // creation of a second entry with the same text.
  CPersonName* jim = AddFirstName(QStringLiteral("Jim"));
  CPersonName* nullName = AddNickName(QStringLiteral("NULL"));
  CPersonName* emptyFirst = AddFirstName(QString());
  CPersonName* emptyLast = AddLastName(QString());
  CPersonName* nick = AddNickName(QStringLiteral("Moose"));

  CPlayer* missing = NewHistoricalDraftee(QStringLiteral("missing"), kDraftAgeBirth, 2016);
  // 9999 and -1 stand for ids with no name behind them. The third name does have an entry, but its
  // text is "NULL", which must end up as no name at all.
  missing->firstNameId = 9999;
  missing->lastNameId = -1;
  missing->thirdNameId = nullName->index;
  CPlayer* empty = NewHistoricalDraftee(QStringLiteral("empty"), kDraftAgeBirth, 2016);
  // Here the ids lead to real entries whose text is empty. That is a different case from a missing
  // entry, and for last names it has a different default.
  empty->firstNameId = emptyFirst->index;
  empty->lastNameId = emptyLast->index;
  empty->thirdNameId = nick->index;
  ASSERT_TRUE(h.folder.Write({missing, empty}));
  h.w.draft->GenerateHistoricalDraftClass(h.w.league);

  // From here the variable points at the player found in g_PlayerList, not at the one handed to
  // the file.
  missing = FindByKey(QStringLiteral("missing"));
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->firstName, jim);  // the table's own entry, not a new one
  EXPECT_EQ(missing->firstNameId, jim->index);
  // A last name with no entry becomes "Unknown", while an empty one becomes "Smith" further down.
  // First names fall back to "Jim" in both cases.
  EXPECT_EQ(missing->GetLastName(), QStringLiteral("Unknown"));
  // The id and the pointer are relinked together, so looking up the id must give the very entry
  // the pointer holds.
  EXPECT_EQ(missing->lastName, g_NameList.value(missing->lastNameId));
  EXPECT_EQ(missing->thirdName, nullptr);
  EXPECT_EQ(missing->thirdNameId, -1);

  empty = FindByKey(QStringLiteral("empty"));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->GetFirstName(), QStringLiteral("Jim"));
  EXPECT_EQ(empty->GetLastName(), QStringLiteral("Smith"));
  EXPECT_EQ(empty->thirdName, nick);
}

TEST(HistoricalDraftClass, RightsAreFreedAndTheClassIsTheLeaguesDraftablePlayers) {
  FixtureWorld world;
  HistoricalDraft h(world);
  CLeague* other = world.AddLeague(QStringLiteral("Other"));
  // Puts a second league on the same draft, so that the draftee's rights have to be freed in both
  // leagues and not only in the one passed in.
  other->draftIndex = h.w.draft->id;
  QList<CPlayer*> world3 = AddDraftCandidates(world, 3);
  CPlayer* eligible = world3[0];
  // Of the three candidates, the first stays free, this one is marked -2, not draftable, and the
  // third already belongs to a team. Only the first may become a prospect.
  world3[1]->SetRightsTeam(h.w.league->id, -2);
  world3[2]->SetRightsTeam(h.w.league->id, h.w.teams[0]->id);
  CPlayer* tooOld = AddDraftCandidates(world, 1).first();
  // Born 1990-01-15, he is 25 at the draft. He begins as an ordinary candidate, so his -2 below
  // must come from the generation.
  tooOld->SetBirthDate(1990, 1, 15);

  CPlayer* young = NewHistoricalDraftee(QStringLiteral("young"), kDraftAgeBirth, 2016);
  // The file carries team rights of its own. They must not survive, and both are expected to be
  // -1, free, afterwards.
  young->rights = {{h.w.league->id, 3}, {other->id, 1}};
  CPlayer* old = NewHistoricalDraftee(QStringLiteral("old"), QDate(1990, 3, 1), 2016);
  old->rights = {{h.w.league->id, 2}};
  ASSERT_TRUE(h.folder.Write({young, old}));
  h.w.draft->GenerateHistoricalDraftClass(h.w.league);

  young = FindByKey(QStringLiteral("young"));
  old = FindByKey(QStringLiteral("old"));
  ASSERT_TRUE(young && old);
  EXPECT_EQ(young->GetRightsTeam(h.w.league->id), -1);
  EXPECT_EQ(young->GetRightsTeam(other->id), -1);
  // Too old for the league's draft: not draftable there.
  EXPECT_EQ(old->GetRightsTeam(h.w.league->id), -2);
  EXPECT_EQ(tooOld->GetRightsTeam(h.w.league->id), -2);

  QList<CPlayer*> expected{eligible, young};
  QList<CPlayer*> prospects = h.w.draft->prospects;
  // Both lists are sorted by pointer, so the comparison checks who is in the class and not the
  // order.
  std::sort(prospects.begin(), prospects.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(prospects, expected);
  EXPECT_EQ(h.w.draft->pickValues.size(), 2 * 4);
}

TEST(HistoricalDraftClass, InjuryPronenessShiftsByAgeAndOneAreaTakesIt) {
  FixtureWorld world;
  HistoricalDraft h(world);
  // Ages on 2015-06-20.
  const struct {
    const char* key;
    QDate birth;
    quint16 proneness;
    quint16 expected;
  } cases[] = {
      {"19", QDate(1996, 1, 1), 50, 30}, {"under 20 clamped", QDate(1996, 1, 1), 10, 1},
      {"20", QDate(1995, 1, 1), 50, 40}, {"25", QDate(1990, 1, 1), 50, 40},
      {"26", QDate(1989, 1, 1), 50, 50}, {"30", QDate(1985, 1, 1), 50, 50},
      {"31", QDate(1984, 1, 1), 50, 60}, {"35", QDate(1980, 1, 1), 50, 60},
      {"36", QDate(1979, 1, 1), 50, 70}, {"40", QDate(1975, 1, 1), 50, 70},
      {"41", QDate(1974, 1, 1), 50, 80}, {"41 clamped", QDate(1974, 1, 1), 190, 200},
  };
  QList<CPlayer*> file;
  for (const auto& c : cases) {
    CPlayer* player = NewHistoricalDraftee(QLatin1String(c.key), c.birth, 2016);
    player->injuryProneness = c.proneness;
    // A filler that is neither 0 nor an expected result, so an area that kept its value from the
    // file would fail the check below.
    player->injuryProneness2 = player->injuryProneness3 = player->injuryProneness4 = player->injuryProneness5 = 77;
    file.append(player);
  }
  ASSERT_TRUE(h.folder.Write(file));
  // The script covers only the first draftee's draws; the seed keeps those of the later ones
  // repeatable.
  RandSeedValue(1922);
  {
    // The first draftee's draft variation (two draws of 0.5: none), then his area draw:
    // 1 + trunc(4 x 0.6) = 3, the third area.
    ScopedRandScript script({0.5, 0.5, 0.6});
    h.w.draft->GenerateHistoricalDraftClass(h.w.league);
  }

  for (const auto& c : cases) {
    const CPlayer* player = FindByKey(QLatin1String(c.key));
    ASSERT_NE(player, nullptr) << c.key;
    EXPECT_EQ(player->injuryProneness, c.expected) << c.key;
    const quint16 areas[] = {player->injuryProneness2, player->injuryProneness3, player->injuryProneness4,
                             player->injuryProneness5};
    int set = 0;
    for (quint16 area : areas) {
      // Zero means the area was not chosen. The 77 from the file must have been cleared to get
      // here.
      if (area == 0) continue;
      ++set;
      // The chosen area gets the shifted proneness but at least 110: a draftee at 30 gets 110, one
      // at 200 keeps 200.
      EXPECT_EQ(area, std::max<quint16>(c.expected, 110)) << c.key;
    }
    // At most one and not exactly one, because a draw can also choose no area, as the next test
    // shows.
    EXPECT_LE(set, 1) << c.key;
  }
  const CPlayer* first = FindByKey(QLatin1String(cases[0].key));
  // Areas are numbered from injuryProneness2, so the third one is injuryProneness4.
  EXPECT_EQ(first->injuryProneness4, 110);
}

TEST(HistoricalDraftClass, AnAreaDrawOfOneSetsNoArea) {
  FixtureWorld world;
  HistoricalDraft h(world);
  ASSERT_TRUE(h.folder.Write({NewHistoricalDraftee(QStringLiteral("k5"), QDate(1974, 1, 1), 2016)}));
  {
    // 1 + trunc(4 x 1.0) = 5, one past the fourth area, so none is set.
    ScopedRandScript script({0.5, 0.5, 1.0});  // no draft variation, then the area draw
    h.w.draft->GenerateHistoricalDraftClass(h.w.league);
  }
  const CPlayer* player = FindByKey(QStringLiteral("k5"));
  ASSERT_NE(player, nullptr);
  // The quint16 values are added as int, so the sum is 0 only if all four are 0.
  EXPECT_EQ(player->injuryProneness2 + player->injuryProneness3 + player->injuryProneness4 + player->injuryProneness5,
            0);
}

TEST(HistoricalDraftClass, AMissingOrDamagedFileLeavesTheWorldAndAnEmptyClass) {
  const struct {
    const char* why;
    // Must return void, because ASSERT_TRUE inside the lambdas returns from the function it stands
    // in. Such a failure leaves only the lambda; the test goes on after it.
    void (*damage)(const QString& path);
  } cases[] = {
      {"missing", [](const QString& path) { QFile::remove(path); }},
      {"truncated",
       [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         // Only the end is cut, so the beginning still reads as a good file. Whatever was read
         // before the break must not stay in the world.
         file.resize(file.size() - 40);
       }},
      {"count beyond the file",
       [](const QString& path) {
         QFile file(path);
         ASSERT_TRUE(file.open(QIODevice::ReadWrite));
         file.seek(4);  // after the version: the count
         // Read as big-endian this is 0x7F000000, over two billion players and still positive as a
         // signed 32-bit number, so a check for negative counts alone would not catch it.
         const char huge[] = {0x7f, 0x00, 0x00, 0x00};
         file.write(huge, 4);
       }},
  };
  for (const auto& c : cases) {
    // A new world for each case, so nothing left by one kind of damage can affect the next.
    FixtureWorld world;
    HistoricalDraft h(world);
    // A player who could be drafted is present on purpose: the class must be empty because the
    // file failed, not for want of candidates. His rights must stay free.
    CPlayer* eligible = AddDraftClass(world, h.w.league, 1).first();
    ASSERT_TRUE(h.folder.Write({NewHistoricalDraftee(QStringLiteral("new"), kDraftAgeBirth, 2016),
                                NewHistoricalDraftee(QStringLiteral("newer"), kDraftAgeBirth, 2016)}));
    c.damage(h.folder.FilePath());
    // Names are counted as well as players, since a partial load could leave entries in g_NameList
    // even with no player added.
    const int players = g_PlayerList.size();
    const int names = g_NameList.size();
    // Clears earlier trace output, so the message found below comes from this call.
    TraceResetForTests();

    h.w.draft->GenerateHistoricalDraftClass(h.w.league);
    EXPECT_TRUE(h.w.draft->prospects.isEmpty()) << c.why;
    EXPECT_EQ(g_PlayerList.size(), players) << c.why;
    EXPECT_EQ(g_NameList.size(), names) << c.why;
    EXPECT_EQ(eligible->GetRightsTeam(h.w.league->id), -1) << c.why;
    EXPECT_TRUE(TracePendingBuffer().contains(QStringLiteral("Historical Draft Class"))) << c.why;
  }
}
