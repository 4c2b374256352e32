// Finished games booked into a staff member's season records.
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The record type of a game type; 0 for a game that no season record books.
quint16 RecordTypeOfGame(quint16 gameType) {
  // Zero doubles as the "do not book" answer, which AddGameToSeasonRecords tests before it looks
  // for a record or creates one.
  switch (gameType) {
    case CGame::kRegularSeason:
      return kRecordRegularSeason;
    case CGame::kPreSeason:
      return kRecordPreSeason;
    case CGame::kPlayoffs:
      return kRecordPlayoffs;
    case CGame::kRelegation:
      return kRecordRelegation;
    default:
      return 0;
  }
}

}  // namespace

// Adds one line of results to the record that matches the game's league, tournament and type and
// his present team and season, creating that record when there is none. Nothing remembers which
// games were booked, so passing the same line twice counts it twice.
void CPersonal::AddGameToSeasonRecords(const CoachRecordLine& line, const CGame* game) {
  if (!game) {
    if (g_trace_mode) TraceLog(QStringLiteral("AddGameToSeasonRecords - Game -> NULL"));
    return;
  }
  if (!g_WorldState) return;
  const quint16 recordType = RecordTypeOfGame(game->type);
  if (recordType == 0) return;
  const qint32 season = g_WorldState->Season;
  CoachRecordLine* record = FindSeasonRecord(game->league, game->tournament, team, recordType, season);
  if (!record) {
    record = new CoachRecordLine;
    record->season = static_cast<quint16>(season);
    record->team = static_cast<quint16>(team);
    record->recordType = recordType;
    // Numbered while the new record is still outside seasonRecords; once appended, its own stint
    // would count towards the highest.
    record->stint = GetNextStint(game->league, season, recordType);
    const bool leagueRecord = recordType == kRecordRegularSeason || recordType == kRecordPreSeason;
    // Regular season and pre-season records are filed by league with tournament -1; playoff and
    // relegation records are filed by tournament under the shared kTournamentLeague value.
    record->league = leagueRecord ? static_cast<quint16>(game->league) : kTournamentLeague;
    record->tournament = leagueRecord ? -1 : game->tournament;
    seasonRecords.append(record);
  }
  // The flags only ever switch on, so a later line without a title cannot take one away. The
  // counts below add up: 10 games plus a line of 1 gives 11.
  record->dismissed = record->dismissed || line.dismissed;
  record->title = record->title || line.title;
  record->award = record->award || line.award;
  record->games += line.games;
  record->wins += line.wins;
  record->losses += line.losses;
  record->ties += line.ties;
  record->overtimeLosses += line.overtimeLosses;
  record->points += line.points;
}

// One more than the highest stint among the records of that season, type and league: stints 0 and
// 1 give 2, and no match gives 0 because the search starts at -1. League -1 stands for his team's
// league, or for any league when he has no team.
quint16 CPersonal::GetNextStint(qint32 league, qint32 season, quint16 recordType) const {
  if (league == -1)
    if (const CTeam* own = GetTeamByIndex(team)) league = own->league;
  int highest = -1;
  for (const CoachRecordLine* record : seasonRecords) {
    if (!record || record->season != season || record->recordType != recordType) continue;
    if (league != -1 && record->league != league) continue;
    highest = qMax(highest, static_cast<int>(record->stint));
  }
  return static_cast<quint16>(highest + 1);
}
