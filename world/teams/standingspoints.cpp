// Standings points of the result kinds and the competition records that a game credits.

#include "world/leagues/league.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

using PointsField = qint32 CLeagueRules::*;

// The low 16 bits of a points value of the team's league rules; 0 without league or rules.
quint16 RulesPoints(const CTeam& team, PointsField field) {
  // The rules are looked up through the league at each call, so a changed value counts for points
  // added later and leaves those already in the season line alone.
  const CLeague* league = GetLeagueByIndex(team.league);
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  return rules ? static_cast<quint16>(rules->*field) : 0;
}

// Changes the points counter alone; wins, losses and ties are not counted here. The sum wraps at
// 16 bits, which lets a negative rules value subtract: -1 becomes 65535, and 10 + 65535 wraps to
// 9.
void AddRulesPoints(CTeam& team, PointsField field) {
  quint16& points = team.seasonLine.Counter(kStatPoints);
  points = static_cast<quint16>(points + RulesPoints(team, field));
}

// The sum is formed as an int and cut back to 16 bits, so 65530 plus 10 leaves 4.
void AddTo(quint16& counter, quint16 amount) { counter = static_cast<quint16>(counter + amount); }

// The first competition record of the key, whatever its kind; a new zeroed one of `kind` and
// `key` when there is none.
CTeamStatLine& CompetitionRecordOfKey(QList<CTeamStatLine*>& records, quint16 kind, qint32 key) {
  // A record found here keeps its own kind, even when the caller passes another one.
  for (CTeamStatLine* record : records)
    if (record && record->key == key) return *record;
  auto* record = new CTeamStatLine();
  record->kind = kind;
  record->key = key;
  // The list holds pointers, so the returned reference is to the record itself and stays good when
  // later appends move the list's storage.
  records.append(record);
  return *record;
}

// Which counter of a game line feeds which team counter.
template <class Line>
struct CounterFeed {
  // The counter is an index for CTeamStatLine::Counter. The field is a member pointer of the
  // line's own type, so a goalie field cannot get into the skater table.
  int counter;
  quint16 Line::*field;
};
// A plain count is added to the competition records by a row here, without touching the loop that
// reads the table. Penalties have no row because they are derived from the minutes.
constexpr CounterFeed<CSkaterGameLine> kSkaterFeeds[] = {{kStatGoalsFor, &CSkaterGameLine::goals},
                                                         {kStatPenaltyMinutes, &CSkaterGameLine::penaltyMinutes},
                                                         {kStatPowerPlayGoals, &CSkaterGameLine::powerPlayGoals},
                                                         {kStatShortHandedGoals, &CSkaterGameLine::shortHandedGoals},
                                                         {kStatShots, &CSkaterGameLine::shots},
                                                         {kStatMissedShots, &CSkaterGameLine::missedShots},
                                                         {kStatHits, &CSkaterGameLine::hits},
                                                         {kStatFaceoffs, &CSkaterGameLine::faceoffs},
                                                         {kStatFaceoffsWon, &CSkaterGameLine::faceoffsWon},
                                                         {kStatShotsBlocked, &CSkaterGameLine::shotsBlocked},
                                                         {kStatTakeaways, &CSkaterGameLine::takeaways},
                                                         {kStatGiveaways, &CSkaterGameLine::giveaways},
                                                         {kStatAssists, &CSkaterGameLine::assists}};
// The goalie line's two extra counts (its units 23 and 24) feed goals for and assists.
constexpr CounterFeed<CGoalieGameLine> kGoalieFeeds[] = {
    {kStatGoalsAgainst, &CGoalieGameLine::goalsAgainst},
    {kStatPenaltyMinutes, &CGoalieGameLine::penaltyMinutes},
    {kStatPowerPlayGoalsAgainst, &CGoalieGameLine::powerPlayGoalsAgainst},
    {kStatShortHandedGoalsAgainst, &CGoalieGameLine::shortHandedGoalsAgainst}};

}  // namespace

// Each result kind has its own rules value and none builds on another: an overtime win adds
// pointsWinOvertime alone, so a game should be credited through one of these per team.
void CTeam::AddPointsWin() { AddRulesPoints(*this, &CLeagueRules::pointsWin); }
void CTeam::AddPointsOvertimeWin() { AddRulesPoints(*this, &CLeagueRules::pointsWinOvertime); }
void CTeam::AddPointsShootoutWin() { AddRulesPoints(*this, &CLeagueRules::pointsWinShootout); }
void CTeam::AddPointsOvertimeLoss() { AddRulesPoints(*this, &CLeagueRules::pointsLossOvertime); }
void CTeam::AddPointsShootoutLoss() { AddRulesPoints(*this, &CLeagueRules::pointsLossShootout); }
void CTeam::AddPointsTie() { AddRulesPoints(*this, &CLeagueRules::pointsTie); }

// These give the same 16-bit values that the Add methods use, without changing the season line; a
// team without league or rules gets 0.
quint16 CTeam::GetPointsWin() const { return RulesPoints(*this, &CLeagueRules::pointsWin); }
quint16 CTeam::GetPointsOvertimeWin() const { return RulesPoints(*this, &CLeagueRules::pointsWinOvertime); }
quint16 CTeam::GetPointsShootoutWin() const { return RulesPoints(*this, &CLeagueRules::pointsWinShootout); }
quint16 CTeam::GetPointsOvertimeLoss() const { return RulesPoints(*this, &CLeagueRules::pointsLossOvertime); }
quint16 CTeam::GetPointsShootoutLoss() const { return RulesPoints(*this, &CLeagueRules::pointsLossShootout); }
quint16 CTeam::GetPointsTie() const { return RulesPoints(*this, &CLeagueRules::pointsTie); }

void CTeam::AddSkaterLineToCompetition(const CSkaterGameLine& line, quint16 kind, qint32 key) {
  CTeamStatLine& record = CompetitionRecordOfKey(competitionRecords, kind, key);
  for (const auto& feed : kSkaterFeeds) AddTo(record.Counter(feed.counter), line.*feed.field);
  // Two minutes count as one penalty, cut to a whole number for each line: 5 minutes give 2, and
  // two lines of 3 minutes give 1 + 1 = 2.
  AddTo(record.Counter(kStatPenalties), static_cast<quint16>(line.penaltyMinutes / 2));
}

void CTeam::AddGoalieLineToCompetition(const CGoalieGameLine& line, quint16 kind, qint32 key) {
  CTeamStatLine& record = CompetitionRecordOfKey(competitionRecords, kind, key);
  for (const auto& feed : kGoalieFeeds) AddTo(record.Counter(feed.counter), line.*feed.field);
  // The extra counts are elements of an array, which a member pointer to a quint16 field cannot
  // name, so they are added outside the table.
  AddTo(record.Counter(kStatGoalsFor), line.extraCounts[0]);
  AddTo(record.Counter(kStatAssists), line.extraCounts[1]);
  AddTo(record.Counter(kStatPenalties), static_cast<quint16>(line.penaltyMinutes / 2));
}

// Adds a whole team line at once, where the two methods above add one player's line. The returned
// record still belongs to the team's list; without a game nothing is changed and the result is
// null.
CTeamStatLine* CTeam::AddGameLineToCompetition(const CTeamStatLine& gameLine, const CGame* game) {
  if (!game) return nullptr;
  // A game's competition key is its tournament (-1 for a league game).
  CTeamStatLine* record = FindCompetitionRecord(game->tournament);
  if (!record) {
    record = new CTeamStatLine();
    // The kind is set only when the record is made, so later games of the same key leave it as the
    // first one set it.
    record->kind = game->type == CGame::kRelegation ? 8 : 9;
    record->key = game->tournament;
    competitionRecords.append(record);
  }
  record->Add(gameLine);
  return record;
}
