// Seed labels, the default playoffs of a league and small tournament operations.
#include <QCoreApplication>
#include <QStringList>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/leagues/tournamentteams.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {
QString Translated(const char* text) { return QCoreApplication::translate("CTournament", text); }

// Rank within its division of a division-bracket slot of a conference block (0..7).
constexpr int kDivisionBracketRank[8] = {1, 2, 1, 2, 3, 4, 3, 4};
}  // namespace

// A bracket stores two entries per slot, team id then series score, so the slot is half the index
// of the id. Negative ids are refused because -1 marks a free slot and would match one. A team
// outside the start round gets an empty label.
QString CTournament::GetSeedLabel(qint32 teamId) const {
  const QVector<qint32>* start = GetBracket(startRound);
  if (!start || teamId < 0) return QString();
  int slot = -1;
  for (int i = 0; i < start->size() && slot < 0; i += 2)
    if (start->at(i) == teamId) slot = i / 2;
  if (slot < 0) return QString();
  const CLeague* league = GetLeagueByIndex(leagueId);
  if (startRound == kRoundOfSixteen && calcFixMode == 1 && league && league->CountConferences() == 2 &&
      league->CountDivisions() == 4)
    return QStringLiteral("#%1").arg(kDivisionBracketRank[slot % 8]);
  // Ranks restart in each block: 16 entries are 8 slots, two blocks make 4 slots each, and slot 5
  // becomes #2. A block size of 0 would break the modulo, so the plain slot number is used then.
  const int block = start->size() / 2 / GetRoundBlockCount(startRound);
  return QStringLiteral("#%1").arg(block > 0 ? slot % block + 1 : slot + 1);
}

void CTournament::InitAsLeaguePlayoffs(const CLeague& league) {
  const int n = league.GetTeamCount(-1, -1);
  const int conferences = league.CountConferences();
  const int divisions = league.CountDivisions();
  leagueId = league.id;
  name = Translated("Playoffs");
  // 17 or more teams open with the round of sixteen, 9 to 16 with the quarterfinals, fewer with
  // the semifinals.
  startRound = currentRound = n > 16 ? kRoundOfSixteen : n >= 9 ? kRoundQuarterfinals : kRoundSemifinals;
  for (int r = 0; r < kRounds; ++r) {
    // Rounds before the start round need 0 wins; the others need 4, a best of seven.
    const bool played = r >= TournamentRoundIndex(startRound);
    winsNeeded[r] = played ? 4 : 0;
    daysRestBetween[r] = played ? 2 : 0;
    daysRest[r] = 3;
  }
  extraFlag2 = false;
  takeFromTop = true;
  isRunning = true;
  participantCount = 0;
  secondLeagueId = -1;
  teamsFromLeague = teamsFromSecondLeague = teamsFromLinkedSameLeague = teamsFromLinkedOtherLeague = 0;
  isRoundRobin = false;
  numDivLeaderSeededParticipants = numDivLeaderSeededFixtures = divisions > 1 ? 1 : 0;
  numConfLeaderSeededParticipants = numConfLeaderSeededFixtures = 1;
  // The mode decides how IsTeamInQualifyingPosition shares out places: 1 by conference, 2 by
  // division, 0 across the whole league. Conferences take precedence over divisions.
  if (conferences > 0) {
    calcPartMode = calcFixMode = 1;
  } else if (divisions < 2) {
    calcPartMode = calcFixMode = 0;
  } else {
    calcPartMode = 2;
    calcFixMode = 0;
  }
  kind = kTournamentPlayoffs;
}

QStringList CTournament::GetStandingsHeader(int rulesIndex) const {
  const CLeagueRules* rules = GetRulesByIndex(rulesIndex);
  QStringList out;
  out << Translated("Pos") << QStringLiteral(" ") << name << Translated("Games") << Translated("Wins")
      << Translated("Losses");
  // A negative value hides the column, while 0 still shows it. Without rules both optional columns
  // are left out.
  if (rules && rules->pointsLossOvertime >= 0) out << Translated("Loss OT");
  if (rules && rules->pointsLossShootout >= 0) out << Translated("Loss PS");
  out << Translated("Points") << Translated("Goals F") << Translated("Goals A") << Translated("Diff")
      << Translated("Home") << Translated("Away") << Translated("S/O") << Translated("Streak");
  return out;
}

int CTournament::GetStartRoundSize(bool seriesCount) const {
  int teams = 16;
  switch (startRound) {
    case kRoundFinal:
      teams = 2;
      break;
    case kRoundSemifinals:
      teams = 4;
      break;
    case kRoundQuarterfinals:
      teams = 8;
      break;
    default:
      teams = 16;
  }
  return seriesCount ? teams / 2 : teams;
}

// The tournament owns its games, so a pointer obtained from GetTodaysGameOfTeam dangles after this
// call.
void CTournament::DeleteGames() {
  qDeleteAll(games);
  games.clear();
}

// Returns the first match, still owned by the tournament, or null if the team has no unplayed game
// today.
CGame* CTournament::GetTodaysGameOfTeam(qint32 teamId) const {
  const QDate today = WorldDate();
  for (CGame* game : games)
    if (game && !game->played && game->date == today && game->Involves(teamId)) return game;
  return nullptr;
}
