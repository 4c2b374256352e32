/*
 * Exercises CTournament directly: writing and reading a record, loading tournaments.dat,
 * estimating its length in days, and answering questions about brackets, teams and leagues. The
 * bracket vectors are flat pairs of team id and wins, so slot s has its id at 2 * s and its wins
 * at 2 * s + 1, with -1 for an empty entry. FixtureWorld supplies the global team and tournament
 * lists through which stored ids are turned back into objects.
 */
#include "world/leagues/tournament.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fixtures/fixture_world.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// Serialises one record to bytes, which lets a test compare whole records at once. The stream
// version must be set before writing, because it decides how Qt types are encoded; a QDate, for
// instance, takes 32 bits in Qt 4 streams and 64 in Qt 5.
QByteArray Written(const CTournament& t, int streamVersion = QDataStream::Qt_5_15) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(streamVersion);
  t.Write(out);
  return bytes;
}
}  // namespace

TEST(Tournament, FreshRecordRoundTrips) {
  FixtureWorld world;
  CTournament fresh;
  const QByteArray bytes = Written(fresh);
  CTournament back;
  back.bracketFinal.fill(7);  // the reader overwrites every stored value
  QDataStream in(bytes);
  back.Read(in, 1);
  ASSERT_EQ(in.status(), QDataStream::Ok);
  // Reading has to consume exactly what was written, since records follow one another in a file
  // and a leftover byte would shift the next one.
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(back.bracketRoundOfSixteen, QVector<qint32>(32, -1));
  EXPECT_EQ(back.bracketQuarterfinals, QVector<qint32>(16, -1));
  EXPECT_EQ(back.bracketSemifinals, QVector<qint32>(8, -1));
  EXPECT_EQ(back.bracketFinal, QVector<qint32>(4, -1));
  EXPECT_EQ(back.name, QStringLiteral("BLANK"));
  EXPECT_EQ(back.roundNames[3], QStringLiteral("Finals"));
  EXPECT_TRUE(back.takeFromTop);
  // Writing the copy again covers the fields that are not compared one by one above.
  EXPECT_EQ(Written(back), bytes);
}

TEST(Tournament, LengthenedFinalAndParticipantsAreKept) {
  FixtureWorld world;
  world.AddTeam(0);
  world.AddTeam(0);
  CTournament relegation;
  relegation.kind = kTournamentRelegation;
  // Eight entries instead of the usual four, so the reader must take the stored length and not
  // assume the default size.
  relegation.bracketFinal = {0, 1, 1, 2, 5, 0, 4, 3};
  // A null entry in the middle must survive as null, keeping the positions of the others. The
  // pointers can be compared after reading because both lists refer to the same teams in
  // g_TeamList.
  relegation.participants = {g_TeamList.at(1), nullptr, g_TeamList.at(0)};
  CGame* game = new CGame();
  game->homeGoals = 4;
  relegation.games.append(game);
  const QByteArray bytes = Written(relegation);
  CTournament back;
  QDataStream in(bytes);
  back.Read(in, 1);
  EXPECT_EQ(back.bracketFinal, relegation.bracketFinal);
  EXPECT_EQ(back.participants, relegation.participants);
  ASSERT_EQ(back.GetGameCount(), 1);
  EXPECT_EQ(back.GetGame(0)->homeGoals, 4);
  // An index past the end or below zero gives null, so callers must test the result.
  EXPECT_EQ(back.GetGame(1), nullptr);
  EXPECT_EQ(back.GetGame(-1), nullptr);
  QList<CTeam*> start;
  back.GetStartRoundTeams(start);
  EXPECT_EQ(start, relegation.participants);
}

TEST(Tournament, VersionZeroFileReadsTheSameFields) {
  FixtureWorld world;
  QTemporaryDir folder;
  CTournament t;
  t.name = QStringLiteral("Old Playoffs");
  t.startDate = QDate(2001, 4, 2);
  t.leagueIds = {3, 4};
  QByteArray file;
  {
    QDataStream out(&file, QIODevice::WriteOnly);
    // The file header is two 32-bit numbers, the format version 0 and the record count 1. The
    // record is appended behind it in the Qt 4.8 encoding.
    out << qint32(0) << qint32(1);
    file.append(Written(t, QDataStream::Qt_4_8));
  }
  QFile f(QDir(folder.path()).filePath(QStringLiteral("tournaments.dat")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(file);
  // Closing flushes the data to disk before the reader opens the same file.
  f.close();
  QString error;
  ASSERT_TRUE(ReadTournamentsFile(folder.path(), &error)) << error.toStdString();
  ASSERT_EQ(g_TournamentList.size(), 1);
  EXPECT_EQ(g_TournamentList.at(0)->name, QStringLiteral("Old Playoffs"));
  EXPECT_EQ(g_TournamentList.at(0)->startDate, QDate(2001, 4, 2));
  EXPECT_EQ(g_TournamentList.at(0)->leagueIds, (QList<qint32>{3, 4}));
}

TEST(Tournament, DurationDays) {
  CTournament defaults;
  // Four rounds of 16 days and 6 more make 70.
  EXPECT_EQ(defaults.GetDurationDays(), 70);

  CTournament weekRest;
  // A rest of -1 stands for a week, so 7 days replace the usual 3.
  weekRest.daysRest[1] = -1;
  EXPECT_EQ(weekRest.GetDurationDays(), 70 - 3 + 7);

  CTournament short2;
  short2.winsNeeded[0] = 0;  // rounds before the start round do not count
  short2.winsNeeded[1] = 1;
  short2.twoLegTie[2] = true;
  short2.daysRestBetween[2] = 5;
  EXPECT_EQ(short2.GetDurationDays(), 0 + (1 + 0 + 3) + (2 + 5 + 3) + 16 + 6);

  struct Case {
    quint16 teams;
    bool doubled;
    int days;
  };
  // The expected days fit two per match day plus 6: six teams need 5 match days, 5 * 2 + 6 = 16,
  // or 10 when doubled, giving 26. With one team or none there are no match days, and the count
  // must not go below zero.
  for (const Case& c : {Case{6, false, 16}, Case{6, true, 26}, Case{1, false, 6}, Case{0, true, 6}}) {
    CTournament robin;
    robin.isRoundRobin = true;
    robin.participantCount = c.teams;
    robin.doubleRoundRobin = c.doubled;
    EXPECT_EQ(robin.GetDurationDays(), c.days) << c.teams << " " << c.doubled;
  }
}

TEST(Tournament, FinalistsAndRounds) {
  FixtureWorld world;
  CTournament t;
  t.winsNeeded[3] = 4;
  t.bracketFinal = {10, 3, 11, 3};
  // Both finalists have 3 of the 4 wins needed, so there is no winner yet. Once there is one,
  // false asks for the winner and true for the loser.
  EXPECT_EQ(t.GetFinalTeamId(false), -1);
  t.SetBracketSlot(kRoundFinal, 1, 1, 4);
  EXPECT_EQ(t.GetFinalTeamId(false), 11);
  EXPECT_EQ(t.GetFinalTeamId(true), 10);
  t.SetBracketSlot(kRoundFinal, 0, 1, 4);
  EXPECT_EQ(t.GetFinalTeamId(false), 10);  // slot 0 is looked at first
  // The final has slots 0 and 1 only, and the group stage has no bracket; both requests give -1.
  EXPECT_EQ(t.GetBracketSlot(kRoundFinal, 2, 0), -1);
  EXPECT_EQ(t.GetBracketSlot(kRoundGroupStage, 0, 0), -1);

  t.SetBracketSlot(kRoundSemifinals, 3, 0, 10);
  t.SetBracketSlot(kRoundQuarterfinals, 0, 0, 12);
  t.SetBracketSlot(kRoundOfSixteen, 15, 0, 13);
  // Team 10 stands in the final as well as in a semifinal and gets 1. Quarterfinalists get 3,
  // teams of the round of sixteen 4, and a team in no bracket -1.
  EXPECT_EQ(t.GetRoundReachedByTeam(10), 1);
  EXPECT_EQ(t.GetRoundReachedByTeam(12), 3);
  EXPECT_EQ(t.GetRoundReachedByTeam(13), 4);
  EXPECT_EQ(t.GetRoundReachedByTeam(14), -1);

  // A team only in the start round's bracket; another only among the participants.
  world.AddTeam(0);
  t.participants = {g_TeamList.at(0)};
  t.startRound = kRoundQuarterfinals;
  EXPECT_TRUE(t.HasTeam(12));
  EXPECT_TRUE(t.HasTeam(0));
  EXPECT_FALSE(t.HasTeam(13));
  t.startRound = kRoundGroupStage;
  EXPECT_FALSE(t.HasTeam(12));
}

TEST(Tournament, IncludesLeague) {
  FixtureWorld world;
  CTournament* qualifier = world.AddTournament();
  qualifier->leagueId = 5;
  CTournament* t = world.AddTournament();
  // The entries -1 and 42 match no tournament and must be passed over. League 5 is found only
  // through the third one, whose own leagueId it is.
  t->qualifyingTournamentIds = {-1, 42, qualifier->id};
  t->leagueIds = {2};
  EXPECT_TRUE(t->IncludesLeague(5));
  EXPECT_TRUE(t->IncludesLeague(2));
  EXPECT_FALSE(t->IncludesLeague(-1));
  EXPECT_FALSE(t->IncludesLeague(3));
}
