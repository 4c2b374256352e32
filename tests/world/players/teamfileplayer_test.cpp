#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>

#include "fixtures/fixture_world.h"
#include "fixtures/teamfile_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerfileversions.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

QByteArray Export(const CPlayer& player, qint32 keyTeam) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  EXPECT_TRUE(player.ExportToTeamFile(keyTeam, out));
  return bytes;
}

bool Import(CPlayer& player, qint32 keyTeam, const QByteArray& bytes) {
  QDataStream in(bytes);
  return player.ImportFromTeamFile(keyTeam, in);
}

QByteArray Saved(const CPlayer& player) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  player.Write(out);
  return bytes;
}

QByteArray SavedContracts(const CPlayer& player) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  for (const CContract& c : player.contracts) c.Write(out);
  return bytes;
}

// The league's copy of a player: his saved record, read back (no change flags).
void CopySaved(const CPlayer& from, CPlayer& to) {
  QByteArray bytes = Saved(from);
  QDataStream in(bytes);
  to.Read(in, PlayerFileVersion::kCurrent);
}

// The section of a player with only the changed flag set and his state otherwise as given.
QByteArray ChangedSection(CPlayer& player, qint32 keyTeam) {
  player.changed = 1;
  const QByteArray bytes = Export(player, keyTeam);
  player.changed = 0;
  return bytes;
}

class TeamFilePlayer : public ::testing::Test {
 protected:
  FixtureWorld world;
  TeamFileWorld w = BuildTeamFileWorld(world);
};

TEST_F(TeamFilePlayer, UntouchedPlayerIsTwoFalseBytesAndImportsAsNothing) {
  const QByteArray bytes = Export(*w.own, w.key->id);
  EXPECT_EQ(bytes, QByteArray(2, '\0'));

  const QByteArray before = Saved(*w.own);
  w.own->changed = 1;  // the league's copy was touched itself: the import clears it
  w.own->contractsChanged = 1;
  ASSERT_TRUE(Import(*w.own, w.key->id, bytes));
  EXPECT_EQ(Saved(*w.own), before);
  EXPECT_EQ(w.own->changed, 0);
  EXPECT_EQ(w.own->contractsChanged, 0);
}

TEST_F(TeamFilePlayer, ExportAndImportBringTheLeagueCopyInStep) {
  CPlayer copy;
  CopySaved(*w.own, copy);

  // The manager's turn: a new jersey, dressed, a line role, an offer and a transaction today.
  CPlayer& own = *w.own;
  own.jersey = 91;
  own.dressed = true;
  own.majorRole = 4;
  own.team = w.farm->id;
  own.contracts[0].SetSalary(1, CContract::kMajor, 950000);
  AddTeamFileTransaction(own, w.today, w.key->id, w.key->id, QStringLiteral("Extension"));
  own.moodEvents = {3, 9};
  own.moodEventCount = 1;
  own.changed = 1;
  own.contractsChanged = 1;  // the full state carries the contracts; no offer rows follow

  const QByteArray bytes = Export(own, w.key->id);
  QDataStream in(bytes);
  TeamFilePlayerSection section;
  ASSERT_TRUE(ReadTeamFilePlayerSection(in, section));
  EXPECT_TRUE(in.atEnd());
  ASSERT_EQ(section.contracts.size(), 1);  // the franchise team's only, not the other's offer
  // His key-team entries, the one with the key team on both sides once.
  EXPECT_EQ(section.transactions.size(), 3);

  ASSERT_TRUE(Import(copy, w.key->id, bytes));
  EXPECT_EQ(SavedContracts(copy), SavedContracts(own));
  EXPECT_EQ(copy.jersey, 91);
  EXPECT_TRUE(copy.dressed);
  EXPECT_EQ(copy.team, w.farm->id);
  EXPECT_EQ(copy.majorRole, 4);
  // Yesterday's entry and today's promotion were there already; only the extension is new.
  ASSERT_EQ(copy.transactionHistory.size(), 3);
  EXPECT_EQ(copy.transactionHistory.last()->text, QStringLiteral("Extension"));
  EXPECT_EQ(copy.moodEvents, (QList<quint16>{3, 9}));
  EXPECT_EQ(copy.moodEventCount, 1);
  EXPECT_EQ(copy.changed, 0);
  EXPECT_EQ(copy.contractsChanged, 0);
}

TEST_F(TeamFilePlayer, OnlyTodaysNewEntriesAreAppended) {
  CPlayer& own = *w.own;
  AddTeamFileTransaction(own, w.today, w.key->id, w.other->id, QStringLiteral("Traded"));
  const QByteArray bytes = ChangedSection(own, w.key->id);
  own.ClearTransactionHistory();
  AddTeamFileTransaction(own, w.today, w.farm->id, w.key->id, QStringLiteral("Promoted"));

  ASSERT_TRUE(Import(own, w.key->id, bytes));
  QStringList texts;
  for (const CPlayerTransaction* t : own.transactionHistory) texts << t->text;
  EXPECT_EQ(texts, (QStringList{"Promoted", "Traded"}));  // yesterday's send-down dropped
}

TEST_F(TeamFilePlayer, MoodEventsAreReplacedNotDoubled) {
  CPlayer& own = *w.own;
  own.moodEvents = {1, 30, 2, 40, 4, 50};
  const QByteArray bytes = ChangedSection(own, w.key->id);
  own.moodEvents = {1, 31, 7, 12};
  own.moodEventCount = 2;

  ASSERT_TRUE(Import(own, w.key->id, bytes));
  EXPECT_EQ(own.moodEvents, (QList<quint16>{1, 30, 2, 40, 4, 50}));
  EXPECT_EQ(own.moodEventCount, 3);
}

TEST_F(TeamFilePlayer, RightsAreReplacedByTheFilesPairs) {
  CPlayer& own = *w.own;
  own.rights.clear();
  const QByteArray bytes = ChangedSection(own, w.key->id);
  own.SetRightsTeam(w.league->id, w.key->id);
  ASSERT_TRUE(Import(own, w.key->id, bytes));
  EXPECT_EQ(own.GetRightsCount(), 0);
}

TEST_F(TeamFilePlayer, OffersMergeIntoTheKeyTeamsContractOfThatStatus) {
  // The other team's offer sits at 1; the key team's open offer at 2.
  CPlayer& rival = *w.rival;
  CContract* held = rival.AppendContract();
  held->teamId = w.key->id;
  held->status = CContract::kOpenOffer;

  CPlayer sender;
  sender.franchiseTeamId = w.other->id;
  sender.contractsChanged = 1;
  CContract* offer = sender.AppendContract();
  offer->teamId = w.key->id;
  offer->status = CContract::kOpenOffer;
  offer->SetSalary(0, CContract::kMajor, 2000000);
  const QByteArray first = Export(sender, w.key->id);
  offer->SetSalary(0, CContract::kMajor, 2500000);
  const QByteArray second = Export(sender, w.key->id);

  ASSERT_TRUE(Import(rival, w.key->id, first));
  ASSERT_TRUE(Import(rival, w.key->id, second));
  ASSERT_EQ(rival.contracts.size(), 2);
  EXPECT_EQ(rival.contracts[1].GetSalary(0, CContract::kMajor), 2500000);
  EXPECT_EQ(rival.contracts[1].index, 1);
  EXPECT_EQ(rival.contracts[0].GetSalary(0, CContract::kMajor), 700000);  // his own team's stays

  // A closed offer finds no contract of its status: appended with its position.
  offer->status = CContract::kClosedOffer;
  ASSERT_TRUE(Import(rival, w.key->id, Export(sender, w.key->id)));
  ASSERT_EQ(rival.contracts.size(), 3);
  EXPECT_EQ(rival.contracts[2].index, 2);
}

TEST_F(TeamFilePlayer, RightsHeldLetTheFileSpeakButNotForTheFranchiseContracts) {
  CPlayer& prospect = *w.rival;
  prospect.SetRightsTeam(w.league->id, w.key->id);
  CPlayer sender;
  CopySaved(prospect, sender);
  sender.primaryTrainingFocus = 3;
  const QByteArray bytes = ChangedSection(sender, w.key->id);

  ASSERT_TRUE(Import(prospect, w.key->id, bytes));
  EXPECT_EQ(prospect.primaryTrainingFocus, 3);
  EXPECT_EQ(prospect.franchiseTeamId, w.other->id);
  ASSERT_EQ(prospect.contracts.size(), 1);  // the other team's contract is not copied again
}

// Sections that speak beyond the file's team are refused and change nothing.
TEST_F(TeamFilePlayer, SectionsBeyondTheFilesTeamAreRefused) {
  enum Target { kOwn, kRival };
  struct Case {
    const char* what;
    Target target;
    void (*edit)(const TeamFileWorld&, CPlayer&);  // on the sender's copy of the target
    bool changed;                                  // else offers only
    bool exportForOther = false;                   // the sender writes the other team's rows
  };
  const Case cases[] = {
      {"another team's player", kRival, [](const TeamFileWorld& w, CPlayer& p) { p.team = w.key->id; }, true},
      {"handed to another team", kOwn, [](const TeamFileWorld& w, CPlayer& p) { p.franchiseTeamId = w.other->id; },
       true},
      {"rights to another team", kOwn,
       [](const TeamFileWorld& w, CPlayer& p) { p.SetRightsTeam(w.league->id, w.other->id); }, true},
      {"unknown loan team", kOwn, [](const TeamFileWorld&, CPlayer& p) { p.loanTeam = 77; }, true},
      {"unknown mood event", kOwn,
       [](const TeamFileWorld&, CPlayer& p) {
         p.moodEvents = {200, 1};
       },
       true},
      {"another team's offer", kOwn, [](const TeamFileWorld&, CPlayer&) {}, false, true},
      {"current contract on another team's player", kRival,
       [](const TeamFileWorld& w, CPlayer& p) {
         p.contracts.clear();
         CContract* c = p.AppendContract();
         c->teamId = w.key->id;
         c->status = CContract::kCurrent;
       },
       false},
  };
  for (const Case& c : cases) {
    CPlayer* target = c.target == kOwn ? w.own : w.rival;
    CPlayer sender;
    CopySaved(*target, sender);
    c.edit(w, sender);
    sender.changed = c.changed;
    sender.contractsChanged = !c.changed;
    const QByteArray bytes = Export(sender, c.exportForOther ? w.other->id : w.key->id);
    const QByteArray before = Saved(*target);
    EXPECT_FALSE(Import(*target, w.key->id, bytes)) << c.what;
    EXPECT_EQ(Saved(*target), before) << c.what;
  }
}

TEST_F(TeamFilePlayer, DamagedSectionsAreRefused) {
  const QByteArray full = ChangedSection(*w.own, w.key->id);
  const QByteArray before = Saved(*w.own);
  EXPECT_FALSE(Import(*w.own, w.key->id, full.left(full.size() - 1)));

  // A contract count far beyond the bytes left.
  QByteArray huge;
  QDataStream out(&huge, QIODevice::WriteOnly);
  out << false << true << qint32(1 << 30);
  EXPECT_FALSE(Import(*w.own, w.key->id, huge));
  EXPECT_EQ(Saved(*w.own), before);
}

TEST_F(TeamFilePlayer, AFileIsImportedWholeOrNotAtAll) {
  w.own->jersey = 44;
  w.own->changed = 1;
  w.freeAgent->changed = 1;  // a free agent's state is not the key team's to set
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ExportPlayersToTeamFile(w.key->id, out);
    out << qint32(12345);  // a later section of the file
  }
  w.own->jersey = 19;
  w.own->changed = 0;

  QString error;
  QDataStream in(bytes);
  EXPECT_FALSE(ImportPlayersFromTeamFile(w.key->id, in, QStringLiteral("turn_7.vtf"), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("turn_7.vtf"))) << error.toStdString();
  EXPECT_EQ(w.own->jersey, 19);

  w.freeAgent->changed = 0;
  w.own->jersey = 44;
  w.own->changed = 1;
  bytes.clear();
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ExportPlayersToTeamFile(w.key->id, out);
    out << qint32(12345);
  }
  w.own->jersey = 19;
  w.own->changed = 0;
  QDataStream again(bytes);
  ASSERT_TRUE(ImportPlayersFromTeamFile(w.key->id, again, QStringLiteral("turn_7.vtf"), &error));
  EXPECT_EQ(w.own->jersey, 44);
  qint32 next = 0;
  again >> next;
  EXPECT_EQ(next, 12345);  // the reader stops at the end of the player sections
}

}  // namespace
