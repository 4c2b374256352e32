/*
 * Checks the record kept of a completed deal: how it is filled from an offer, asked about a
 * player, moved along when he retires, saved, loaded and shown as a line of HTML. An entry stores
 * ids in separate lists for each side, with players, rights and their retired counterparts kept
 * apart. Retired ids index a different list from active ones, so the same number can mean two
 * people. The file tests write through the real folder and also build older layouts by hand.
 */
#include "world/gm/tradehistory.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFile>

#include "fixtures/fixture_world.h"
#include "support/file_bytes.h"
#include "world/gm/tradeoffer.h"
#include "world/players/player.h"
#include "world/records/database/database.h"
#include "world/records/names.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

TEST(TradeHistory, FilledFromATradeOrATransfer) {
  FixtureWorld world;
  // Fills ids 0 to 3, which the offers below use directly as list indexes.
  for (int i = 0; i < 4; ++i) world.AddPlayer();
  // A local offer is enough, as filling an entry reads the offer's fields and does not need it to
  // be listed.
  CTradeOffer trade;
  trade.date = QDate(2015, 2, 1);
  trade.teamOne = 4;
  trade.teamTwo = 9;
  trade.moneyOne = 100;
  trade.playersOne << 0;
  trade.playersTwo << 1 << 2;
  trade.rightsOne << 3;
  trade.AddPickOne(2, 4);
  trade.AddSecondPickOne(0, 4);
  trade.AddPickTwo(5, 9);
  CTradeHistoryEntry e;
  e.FillFromOffer(trade);
  EXPECT_FALSE(e.isTransfer);
  EXPECT_EQ(e.date, QDate(2015, 2, 1));
  EXPECT_EQ(e.playersTwo, (QList<qint32>{1, 2}));
  EXPECT_EQ(e.rightsOne, QList<qint32>{3});
  // The order is by table and not by number: 2 from the first table comes before 0 from the
  // second. Only the round index is kept, not the team id given with it.
  EXPECT_EQ(e.picksOne, (QList<qint32>{2, 0})) << "first-table picks, then second-table picks";
  EXPECT_EQ(e.picksTwo, QList<qint32>{5});
  // Players of both sides are returned, side one first. Player 3 is missing because only his
  // rights were traded.
  EXPECT_EQ(e.GetActivePlayers(), (QList<CPlayer*>{g_PlayerList[0], g_PlayerList[1], g_PlayerList[2]}));

  CTradeOffer transfer;
  transfer.isTrade = false;
  transfer.player = 2;
  transfer.playersTwo << 1;  // the player field names who was bought
  CTradeHistoryEntry t;
  t.FillFromOffer(transfer);
  EXPECT_TRUE(t.isTransfer);
  EXPECT_EQ(t.playersTwo, QList<qint32>{2});
  transfer.player = 77;  // does not resolve
  CTradeHistoryEntry lost;
  lost.FillFromOffer(transfer);
  // When the id finds no player the list stays empty. It does not fall back on player 1 from the
  // offer's own list.
  EXPECT_TRUE(lost.playersTwo.isEmpty());
}

TEST(TradeHistory, SidesTransactionsAndRetiredPlayers) {
  FixtureWorld world;
  CPlayer* given = world.AddPlayer();
  CPlayer* got = world.AddPlayer();
  CPlayer* rights = world.AddPlayer();
  CTradeHistoryEntry e;
  e.date = QDate(2014, 12, 24);
  e.teamOne = 3;
  e.teamTwo = 8;
  e.playersOne << given->id;
  e.playersTwo << got->id;
  e.rightsOne << rights->id;

  // Told from the player's point of view: a man listed on side one leaves team one (3) for team
  // two (8), and one on side two goes the other way.
  const CTradeTransaction out = e.GetTransaction(given);
  EXPECT_EQ(out.date, QDate(2014, 12, 24));
  EXPECT_EQ(out.kind, 1);
  EXPECT_EQ(out.player, given->id);
  EXPECT_EQ(out.toTeam, 8);
  EXPECT_EQ(out.fromTeam, 3);
  const CTradeTransaction in = e.GetTransaction(got);
  EXPECT_EQ(in.toTeam, 3);
  EXPECT_EQ(in.fromTeam, 8);

  // The second argument says whether traded rights count, and the third whether the id is looked
  // up in the retired lists instead of the active ones.
  EXPECT_TRUE(e.InvolvesPlayer(rights, true, false));
  EXPECT_FALSE(e.InvolvesPlayer(rights, false, false));
  EXPECT_TRUE(e.IsOnSideOne(rights));

  // He retires and becomes retired-list entry 0.
  CPlayer retired;
  // The first active player also has id 0 here. Only the separate retired lists, and the argument
  // that selects them, keep the two men apart.
  retired.id = 0;
  // He goes from the rights list to the retired rights list of the same side, with his old id
  // replaced by the new one.
  e.MoveToRetired(rights->id, retired.id);
  EXPECT_TRUE(e.rightsOne.isEmpty());
  EXPECT_EQ(e.retiredRightsOne, QList<qint32>{0});
  EXPECT_FALSE(e.InvolvesPlayer(rights, true, false));
  EXPECT_TRUE(e.InvolvesPlayer(&retired, true, true));
  EXPECT_FALSE(e.InvolvesPlayer(&retired, false, true));
  EXPECT_TRUE(e.IsOnSideOne(&retired));
  // An id the entry does not hold changes nothing, so the call can be made on entries that never
  // named the player.
  e.MoveToRetired(99, 5);
  EXPECT_EQ(e.retiredPlayersOne.size() + e.retiredPlayersTwo.size(), 0);
}

TEST(TradeHistory, FileRoundTripAndOldFormats) {
  FixtureWorld world;
  const QString folder = world.SavedGamesFolder();
  // The two entries differ in id, date, first team and transfer flag, so swapped records or a lost
  // flag would show after loading.
  for (int i = 0; i < 2; ++i) {
    auto* e = new CTradeHistoryEntry();
    e->id = i;
    e->date = QDate(2016, 6, 20 + i);
    e->teamOne = i;
    e->teamTwo = 5;
    e->moneyTwo = 250000;
    e->playersOne << 1 << 2;
    e->retiredRightsTwo << 7;
    e->picksTwo << 0 << 3;
    e->isTransfer = i == 1;
    g_TradeHistoryList << e;
  }
  QString error;
  ASSERT_TRUE(WriteTradeHistory(folder, &error)) << error.toStdString();
  const QString path = QDir(folder).filePath(QStringLiteral("trade_history.dat"));
  const QByteArray first = ReadFileBytes(path);
  // Empties the lists so that what is checked next can only have come from the file.
  ClearAllRecordLists();
  ASSERT_TRUE(ReadTradeHistory(folder, &error)) << error.toStdString();
  ASSERT_EQ(g_TradeHistoryList.size(), 2);
  EXPECT_TRUE(g_TradeHistoryList[1]->isTransfer);
  EXPECT_EQ(g_TradeHistoryList[1]->date, QDate(2016, 6, 21));
  EXPECT_EQ(g_TradeHistoryList[0]->retiredRightsTwo, QList<qint32>{7});
  ASSERT_TRUE(WriteTradeHistory(folder, &error));
  EXPECT_EQ(ReadFileBytes(path), first);

  // Format 1 has no transfer flag; format 0 also stores the date the Qt 4.8 way.
  CTradeHistoryEntry sample;
  sample.id = 0;
  sample.date = QDate(2009, 10, 3);
  sample.playersTwo << 4;
  sample.isTransfer = true;
  for (qint32 format : {1, 0}) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Qt 4.8 streams a QDate as a 32-bit day number and Qt 5 as a 64-bit one. Read with the wrong
    // version, each field after the date would be shifted by four bytes.
    out.setVersion(format == 0 ? QDataStream::Qt_4_8 : QDataStream::Qt_5_15);
    // The file opens with the format number and the count of entries.
    out << format << qint32(1);
    sample.Write(out);
    // Write produces the newest layout, whose last field is a bool of one byte. Dropping that byte
    // gives the older record.
    bytes.chop(1);  // the transfer flag
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    ClearAllRecordLists();
    ASSERT_TRUE(ReadTradeHistory(folder, &error)) << format << ": " << error.toStdString();
    ASSERT_EQ(g_TradeHistoryList.size(), 1);
    // The sample had the flag set, but these formats cannot carry it, so the entry loads as a
    // trade.
    EXPECT_FALSE(g_TradeHistoryList[0]->isTransfer) << format;
    EXPECT_EQ(g_TradeHistoryList[0]->date, QDate(2009, 10, 3)) << format;
    EXPECT_EQ(g_TradeHistoryList[0]->playersTwo, QList<qint32>{4}) << format;
  }

  // A list count beyond the file refuses it.
  QByteArray bad;
  {
    // The inner scope ends the stream before the bytes are used. The record is a normal one up to
    // its first list, which claims 5,000 ids, or 20,000 bytes. Only nine empty lists and a flag
    // follow, 37 bytes in all.
    QDataStream out(&bad, QIODevice::WriteOnly);
    out << qint32(2) << qint32(1) << qint32(0) << QDate(2010, 1, 1) << qint32(0) << qint32(0) << qint32(0) << qint32(0)
        << qint32(5000);
    for (int i = 0; i < 9; ++i) out << qint32(0);
    out << false;
  }
  ASSERT_TRUE(WriteFileBytes(path, bad));
  ClearAllRecordLists();
  EXPECT_FALSE(ReadTradeHistory(folder, &error));
  // A refused file leaves no half-read entry in the list.
  EXPECT_TRUE(g_TradeHistoryList.isEmpty());
}

namespace {
// Names live in shared tables and a person holds only what the Add calls return, so text cannot be
// assigned directly.
CPlayer* Named(CPlayer* p, const char* first, const char* last) {
  p->firstName = AddFirstName(QString::fromLatin1(first));
  p->lastName = AddLastName(QString::fromLatin1(last));
  return p;
}

// The name is inserted as it is, so callers pass it already escaped.
QString TeamLink(int id, const char* name) {
  return QStringLiteral("<a href=team#%1 style=\"color: #0171A5;text-decoration:none;font-weight:bold\">%2</a>")
      .arg(id)
      .arg(QLatin1String(name));
}

// Takes the kind and colour because active and retired people differ in both.
QString PersonLink(const char* kind, int id, const char* colour, const char* name) {
  return QStringLiteral("<a href=%1#%2 style=\"color: %3;text-decoration:none;font-weight:bold\">%4</a>")
      .arg(QLatin1String(kind))
      .arg(id)
      .arg(QLatin1String(colour), QLatin1String(name));
}
}  // namespace

TEST(TradeHistory, HtmlLineOfATradeAndATransfer) {
  FixtureWorld world;
  world.SetWorldDate(QDate(2015, 10, 1));
  // The season decides which team name a line uses: an older deal takes the name from that
  // season's history entry, a current one the name of today.
  g_WorldState->Season = 2015;
  CTeam* one = world.AddTeam(-1);
  one->name = QStringLiteral("Springfield");
  one->nickname = QStringLiteral("Ice");
  auto* old = new CTeamHistoryEntry();
  old->season = 2013;
  // The name team one carried in 2013. The trade below must show it instead of "Springfield Ice".
  old->seasonName = QStringLiteral("Shelbyville");
  one->history.append(old);
  CTeam* two = world.AddTeam(-1);
  two->name = QStringLiteral("R&D <City>");
  CPlayer* a = Named(world.AddPlayer(), "Alan", "Archer");
  CPlayer* b = Named(world.AddPlayer(), "Bo", "Baker");
  CPlayer* gone = Named(world.AddRetiredPlayer(), "Carl", "Cole");

  CTradeHistoryEntry trade;
  trade.date = QDate(2014, 3, 2);  // the 2013 season
  trade.teamOne = one->id;
  trade.teamTwo = two->id;
  // What side two gives is what team one gets, so these lists appear in the first half of the
  // line.
  trade.playersTwo << a->id;
  trade.retiredPlayersTwo << gone->id;
  trade.rightsTwo << b->id;
  trade.picksTwo << 0 << 20;
  trade.picksOne << 1;
  // Each half lists active players, then retired ones, rights and picks. Stored pick indexes start
  // at 0, so index 1 reads as the 2nd round. Team two has no history entry and shows its present
  // name, escaped.
  EXPECT_EQ(trade.GetHtmlDescription(),
            QStringLiteral("TRADE: ") + TeamLink(one->id, "Shelbyville") + QStringLiteral(" get ") +
                PersonLink("player", a->id, "#0171A5", "A. Archer") + QStringLiteral(", ") +
                PersonLink("player_retired", gone->id, "#6FD0FC", "C. Cole") + QStringLiteral(", Rights: ") +
                PersonLink("player", b->id, "#0171A5", "B. Baker") +
                QStringLiteral(", 1st round pick, 21th round pick  /  ") + TeamLink(two->id, "R&amp;D &lt;City&gt;") +
                QStringLiteral(" get 2nd round pick"));

  CTradeHistoryEntry transfer;
  transfer.isTransfer = true;
  transfer.date = QDate(2015, 7, 5);  // after the current season's June: today's name
  transfer.teamOne = one->id;
  transfer.teamTwo = two->id;
  transfer.playersTwo << b->id;
  // Put on the buyer's side to show that a transfer line leaves that side out.
  transfer.rightsOne << a->id;
  EXPECT_EQ(transfer.GetHtmlDescription(), QStringLiteral("TRANSFER: ") + TeamLink(one->id, "Springfield Ice") +
                                               QStringLiteral(" get ") +
                                               PersonLink("player", b->id, "#0171A5", "B. Baker"));
  // With no player bought, the rights follow "get" directly, without the leading comma they have
  // after a player.
  transfer.playersTwo.clear();
  transfer.rightsTwo << a->id;
  EXPECT_TRUE(transfer.GetHtmlDescription().endsWith(QStringLiteral(" get Rights: ") +
                                                     PersonLink("player", a->id, "#0171A5", "A. Archer")));
}
