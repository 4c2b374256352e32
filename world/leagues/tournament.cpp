/*
 * Holds a tournament's stored state and answers questions about it: its record in the tournaments
 * file, bracket slots, games, which teams and leagues take part, how far a team got and how long
 * the event lasts. A bracket is a flat array of team id and series score pairs, and most bracket
 * queries go through GetBracket, which maps a round code to its array. Round codes count down to 0
 * for the final, while per-round settings such as winsNeeded run from the round of sixteen at
 * index 0 to the final at index 3. Read and Write must keep the same field order.
 */
#include "world/leagues/tournament.h"

#include <QCoreApplication>

#include "world/leagues/tournamentfileversions.h"
#include "world/records/game.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// Limit of 1048576 passed along with every stored list count that Read takes in.
constexpr qint32 kMaxListCount = 1 << 20;
constexpr qint64 kMinTournamentRecordBytes = 64;
// A negative rest before a round counts as a week.
constexpr int kDefaultRoundRest = 7;
// Days added after the last round.
constexpr int kDurationMargin = 6;

// Stored value i goes to element i; a longer stored bracket lengthens the array.
void ReadBracket(QDataStream& in, QVector<qint32>& bracket) {
  // A shorter stored bracket leaves the remaining elements at their present value, -1 in a new
  // tournament. The loop also ends at the first stream error.
  const qint32 n = ReadCount(in, kMaxListCount);
  if (n > bracket.size()) bracket.resize(n);
  for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) in >> bracket[i];
}

// Steps by two to look at team ids only; otherwise team 3 would be found in any series with a
// score of 3. An id of -1 would match an empty slot.
bool HoldsTeam(const QVector<qint32>& bracket, int teamId) {
  for (int i = 0; i < bracket.size(); i += 2)
    if (bracket.at(i) == teamId) return true;
  return false;
}
}  // namespace

// Each bracket has two values per slot, so the final's 2 slots take 4 elements and the round of
// sixteen's 16 slots take 32. The -1 marks every slot empty.
CTournament::CTournament()
    : name(QCoreApplication::translate("CTournament", "BLANK")),
      bracketFinal(4, -1),
      bracketSemifinals(8, -1),
      bracketQuarterfinals(16, -1),
      bracketRoundOfSixteen(32, -1) {
  // The index is 3 minus the round code: index 0 belongs to kRoundOfSixteen (3), index 3 to
  // kRoundFinal (0).
  roundNames[0] = QCoreApplication::translate("CTournament", "Round Of Sixteen");
  roundNames[1] = QCoreApplication::translate("CTournament", "Quarterfinals");
  roundNames[2] = QCoreApplication::translate("CTournament", "Semifinals");
  roundNames[3] = QCoreApplication::translate("CTournament", "Finals");
}

// Only the games are deleted; the participants belong to others.
CTournament::~CTournament() { qDeleteAll(games); }

// Meant for a newly made tournament, since participants are appended without clearing the list
// first.
void CTournament::Read(QDataStream& in, qint32 /*version*/) {
  in >> id >> name >> leagueId >> extraValue;
  startDate = ReadDateYmd(in);
  for (QString& roundName : roundNames) in >> roundName;
  ReadArray(in, winsNeeded);
  ReadBracket(in, bracketRoundOfSixteen);
  ReadBracket(in, bracketQuarterfinals);
  ReadBracket(in, bracketSemifinals);
  ReadBracket(in, bracketFinal);
  in >> currentRound >> startRound >> extraFlag2;
  ReadOwnedRecords(
      in, games, [](QDataStream& s, CGame& game) { game.Read(s); }, kMaxListCount);
  in >> takeFromTop >> isRunning >> preRoundId >> isPreRound >> participantCount >> qualifierPlaces;
  ReadArray(in, fixArena);
  ReadArray(in, daysRest);
  in >> secondLeagueId >> teamsFromLeague >> teamsFromSecondLeague >> isRoundRobin;
  QList<qint32> teamIds;
  ReadCountedList(in, teamIds, kMaxListCount);
  // Ids are turned into pointers here, so the team list must be loaded before the tournaments.
  for (qint32 teamId : teamIds) participants.append(GetTeamByIndex(teamId));
  in >> numDivLeaderSeededParticipants >> numConfLeaderSeededParticipants >> numDivLeaderSeededFixtures >>
      numConfLeaderSeededFixtures >> calcPartMode >> calcFixMode;
  in >> preferDivFixtures >> isRemoved >> kind >> doubleRoundRobin >> hostTeamId >> hasGroupStage >> winnerToFinal >>
      hasHost >> tieGameForThird >> tieGamePlayed;
  ReadCountedList(in, qualifyingTournamentIds, kMaxListCount);
  ReadArray(in, daysRestBetween);
  in >> fixPrevRound;
  ReadArray(in, twoLegTie);
  in >> linkedTournamentId >> participantsFromLeague >> teamsFromLinkedSameLeague >> teamsFromLinkedOtherLeague;
  ReadCountedList(in, leagueIds, kMaxListCount);
}

// Any change of order or width here needs the same change in Read, as the fields carry no tags and
// a mismatch shifts everything after it.
void CTournament::Write(QDataStream& out) const {
  out << id << name << leagueId << extraValue;
  WriteDateYmd(out, startDate);
  for (const QString& roundName : roundNames) out << roundName;
  WriteArray(out, winsNeeded);
  WriteCountedVector(out, bracketRoundOfSixteen);
  WriteCountedVector(out, bracketQuarterfinals);
  WriteCountedVector(out, bracketSemifinals);
  WriteCountedVector(out, bracketFinal);
  out << currentRound << startRound << extraFlag2;
  WriteOwnedRecords(out, games, [](QDataStream& s, const CGame& game) { game.Write(s); });
  out << takeFromTop << isRunning << preRoundId << isPreRound << participantCount << qualifierPlaces;
  WriteArray(out, fixArena);
  WriteArray(out, daysRest);
  out << secondLeagueId << teamsFromLeague << teamsFromSecondLeague << isRoundRobin;
  out << static_cast<qint32>(participants.size());
  // A null participant is written as -1, which keeps the count and the positions of the others.
  for (const CTeam* team : participants) out << (team ? team->id : qint32(-1));
  out << numDivLeaderSeededParticipants << numConfLeaderSeededParticipants << numDivLeaderSeededFixtures
      << numConfLeaderSeededFixtures << calcPartMode << calcFixMode;
  out << preferDivFixtures << isRemoved << kind << doubleRoundRobin << hostTeamId << hasGroupStage << winnerToFinal
      << hasHost << tieGameForThird << tieGamePlayed;
  WriteCountedList(out, qualifyingTournamentIds);
  WriteArray(out, daysRestBetween);
  out << fixPrevRound;
  WriteArray(out, twoLegTie);
  out << linkedTournamentId << participantsFromLeague << teamsFromLinkedSameLeague << teamsFromLinkedOtherLeague;
  WriteCountedList(out, leagueIds);
}

QVector<qint32>* CTournament::GetBracket(int round) {
  // The cast to const selects the other overload; without it the call would choose this one again
  // and recurse without end.
  return const_cast<QVector<qint32>*>(static_cast<const CTournament*>(this)->GetBracket(round));
}

const QVector<qint32>* CTournament::GetBracket(int round) const {
  switch (round) {
    case kRoundFinal:
      return &bracketFinal;
    case kRoundSemifinals:
      return &bracketSemifinals;
    case kRoundQuarterfinals:
      return &bracketQuarterfinals;
    case kRoundOfSixteen:
      return &bracketRoundOfSixteen;
    default:
      return nullptr;
  }
}

qint32 CTournament::GetBracketSlot(int round, int slot, int which) const {
  const QVector<qint32>* bracket = GetBracket(round);
  const int i = 2 * slot + which;
  // Slot 3 with which 1 is element 7, the last of the semifinals. Negative slots need their own
  // test, because a negative index would pass the size check. The -1 returned here is also the
  // value of an empty slot, so callers can't tell the two apart.
  if (!bracket || slot < 0 || which < 0 || which > 1 || i >= bracket->size()) return -1;
  return bracket->at(i);
}

void CTournament::SetBracketSlot(int round, int slot, int which, qint32 value) {
  QVector<qint32>* bracket = GetBracket(round);
  const int i = 2 * slot + which;
  // A write outside the bracket is dropped silently; the array is not enlarged.
  if (!bracket || slot < 0 || which < 0 || which > 1 || i >= bracket->size()) return;
  (*bracket)[i] = value;
}

CGame* CTournament::GetGame(int index) const {
  // An index of -1 becomes 65535, so the single upper bound test also covers it for any shorter
  // list.
  const quint16 i = static_cast<quint16>(index);
  return i < games.size() ? games.at(i) : nullptr;
}

// A league counts as included through a qualifying tournament it owns or by being listed directly;
// qualifying ids that give no tournament are skipped.
bool CTournament::IncludesLeague(int league) const {
  for (qint32 tournamentId : qualifyingTournamentIds) {
    const CTournament* t = GetTournamentByIndex(tournamentId);
    if (t && t->leagueId == league) return true;
  }
  return leagueIds.contains(league);
}

bool CTournament::HasTeam(int teamId) const {
  for (const CTeam* team : participants)
    if (team && team->id == teamId) return true;
  // With a start round that has no bracket, such as the group stage code 99, only the participants
  // decide.
  const QVector<qint32>* start = GetBracket(startRound);
  return start && HoldsTeam(*start, teamId);
}

// Searched from the final outwards, because a team that advanced may stand in several brackets and
// the furthest round has to win. The result is the round code plus one.
int CTournament::GetRoundReachedByTeam(int teamId) const {
  if (HoldsTeam(bracketFinal, teamId)) return 1;
  if (HoldsTeam(bracketSemifinals, teamId)) return 2;
  if (HoldsTeam(bracketQuarterfinals, teamId)) return 3;
  if (HoldsTeam(bracketRoundOfSixteen, teamId)) return 4;
  return -1;
}

int CTournament::GetFinalTeamId(bool loser) const {
  const qint32 needed = winsNeeded[kRounds - 1];
  for (int winner = 0; winner < 2; ++winner) {
    // With 3 wins needed and scores of 1 and 3, slot 1 has won and slot 0 holds the loser. An
    // unset score of -1 cannot reach the unsigned number needed.
    if (GetBracketSlot(kRoundFinal, winner, 1) >= needed)
      return GetBracketSlot(kRoundFinal, loser ? 1 - winner : winner, 0);
  }
  return -1;
}

void CTournament::GetStartRoundTeams(QList<CTeam*>& out) const {
  out.clear();
  if (kind == kTournamentRelegation) {
    out = participants;
    return;
  }
  const QVector<qint32>* start = GetBracket(startRound);
  if (!start) return;
  // Gives one entry per slot, empty ones included, so a 32-element bracket yields 16 entries.
  for (int i = 0; i < start->size(); i += 2) out.append(GetTeamByIndex(start->at(i)));
}

int CTournament::GetDurationDays() const {
  if (isRoundRobin) {
    // A round robin without participants still takes the margin only.
    const int rounds = participantCount > 0 ? participantCount - 1 : 0;
    // Six participants make 5 rounds: 10 days plus the margin is 16, or 26 for a double round
    // robin.
    return (doubleRoundRobin ? 4 : 2) * rounds + kDurationMargin;
  }
  int days = 0;
  for (int r = 0; r < kRounds; ++r) {
    const quint16 w = winsNeeded[r];
    // Skips unused rounds; without this test 2 * 0 - 1 would wrap to 65535 games unless the round
    // is a two-leg tie.
    if (w == 0) continue;
    // Counts the longest possible series: 3 wins needed can take 5 games, while a two-leg tie has
    // 2.
    const quint16 games = twoLegTie[r] ? 2 : static_cast<quint16>(2 * w - 1);
    const quint16 rest = static_cast<quint16>(daysRest[r] < 0 ? kDefaultRoundRest : daysRest[r]);
    // With the default settings a round takes 5 game days, 4 gaps of 2 days and 3 days of rest, 16
    // in all; four such rounds and the margin make 70.
    days += static_cast<quint16>(games + (games - 1) * daysRestBetween[r] + rest);
  }
  return days + kDurationMargin;
}

const RecordFileInfo RecordFiles::Tournaments{"tournaments.dat", TournamentFileVersion::kCurrent,
                                              TournamentFileVersion::kWithQt5Stream, false};

bool ReadTournamentsFile(const QString& folder, QString* error) {
  qint32 version = 0;
  return ReadRecordList(
      folder, RecordFiles::Tournaments, g_TournamentList, version,
      [](QDataStream& in, CTournament& t, qint32 v) {
        // Set before the record is parsed, so code that runs within Read already sees this file's
        // version.
        g_TournamentFileVersion = v;
        t.Read(in, v);
      },
      error, kMinTournamentRecordBytes);
}

bool WriteTournamentsFile(const QString& folder, QString* error) {
  return WriteRecordList(
      folder, RecordFiles::Tournaments, g_TournamentList, [](QDataStream& out, const CTournament& t) { t.Write(out); },
      error);
}

quint16 CTournament::CountLossesInCurrentRound(qint32 teamId) const {
  quint16 losses = 0;
  for (const CGame* game : games) {
    // A game belongs to the current round when its gameIndex2 equals the round code.
    if (!game || !game->played || game->gameIndex2 != currentRound) continue;
    // Both comparisons are strict, so a game with level goals is a loss for neither team.
    const bool lostAtHome = game->homeTeam == teamId && game->homeGoals < game->awayGoals;
    const bool lostAway = game->awayTeam == teamId && game->awayGoals < game->homeGoals;
    if (lostAtHome || lostAway) ++losses;
  }
  return losses;
}
