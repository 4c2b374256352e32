// What the standings, tournament tables, previews and home screens ask of a team: results,
// totals, next game and last meeting, history, the team level; and a few small list lookups.

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/order/leagueorder.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/random.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// Texts are looked up under the "CTeam" context, so a literal passed here has to match the
// catalogue entry exactly or it stays untranslated.
QString Tr(const char* text) { return QCoreApplication::translate("CTeam", text); }

// Payroll budgets above this multiple of the league's historical budget add nothing more.
constexpr int kMaxBudgetMultiple = 2;
constexpr int kRecentSeasons = 4;  // the current season and the four before it
constexpr double kTitlePrestige = 0.65;

}  // namespace

// Regulation, overtime and shootout wins are separate counters and must be added: 30 + 5 + 3 wins
// in 76 games give 0.5. The result is a fraction, not a figure out of 100.
double CTeam::GetWinPercentage() const {
  const quint16 games = static_cast<quint16>(seasonLine.Games());
  if (games == 0) return 0.0;
  const int wins =
      seasonLine.Counter(kStatWins) + seasonLine.Counter(kStatOvertimeWins) + seasonLine.Counter(kStatShootoutWins);
  return static_cast<double>(wins) / games;
}

// Overwrites the shared statTotals, so it holds the sums for the key of the latest call. Key -1
// adds up the records of every competition; a key without records leaves the totals cleared.
void CTeam::CalcStatTotals(qint32 key) {
  statTotals.Clear();
  for (const CTeamStatLine* record : competitionRecords)
    if (record && (key == -1 || record->key == key)) statTotals.Add(*record);
}

// Unlike the totals, this looks at records of kind 1 alone; with key -1 the first of them in list
// order is returned. The pointer leads into competitionRecords, so it must not outlive that list's
// entry.
CTeamStatLine* CTeam::FindCompetitionRecord(qint32 key) const {
  for (CTeamStatLine* record : competitionRecords)
    if (record && record->kind == 1 && (key == -1 || record->key == key)) return record;
  return nullptr;
}

// Earliest unplayed game by date, without comparing it to the current day. The strict comparison
// keeps the first one found on equal dates, so a league game wins over a tournament game of the
// same day. Null when nothing is left to play.
CGame* CTeam::GetNextGame() const {
  CGame* next = nullptr;
  auto consider = [&](const QList<CGame*>& games) {
    for (CGame* game : games)
      if (game && !game->played && game->Involves(id) && (!next || game->date < next->date)) next = game;
  };
  if (const CLeague* own = GetLeagueByIndex(league)) consider(own->schedule);
  for (const CTournament* tournament : g_TournamentList)
    if (tournament) consider(tournament->games);
  return next;
}

void CTeam::GetLastMeetingText(const CTeam* opponent, QString& text, quint16 venue, quint16 type) const {
  // Set before the checks so that a null opponent or an empty search still leaves a usable text.
  text = Tr("None");
  if (!opponent) return;
  QList<CGame*> meetings;
  if (const CLeague* own = GetLeagueByIndex(league)) {
    for (CGame* game : own->schedule) {
      if (!game || !game->played || game->type != type) continue;
      // Venue 1 takes this team's home games and 2 its away games; with another value no league
      // game matches. The tournament search below ignores the venue.
      if ((venue == 1 && game->homeTeam == id && game->awayTeam == opponent->id) ||
          (venue == 2 && game->awayTeam == id && game->homeTeam == opponent->id))
        meetings.append(game);
    }
  }
  for (const CTournament* tournament : g_TournamentList) {
    if (!tournament || tournament->leagueId != g_CurrentLeague) continue;
    for (CGame* game : tournament->games)
      if (game && game->played && game->type == type && game->Involves(id) && game->Involves(opponent->id))
        meetings.append(game);
  }
  if (meetings.isEmpty()) return;
  std::sort(meetings.begin(), meetings.end(), SortGamesByDateAsc);
  const CGame& last = *meetings.last();
  const int h = last.homeGoals;
  const int a = last.awayGoals;
  const QString& other = opponent->abbreviation3;
  // The winner's goals go first; a draw lists the away goals first.
  const int high = h > a ? h : a;
  const int low = h > a ? a : h;
  // The wording follows this team's side. A 2 - 5 home defeat reads "Lost vs" with 5 - 2, while
  // the same score as the visitor reads "Won at" with 5 - 2.
  if (last.homeTeam == id) {
    const char* pattern = h > a ? "Won vs %1 (%2 - %3)" : h < a ? "Lost vs %1 (%2 - %3)" : "Draw vs %1 (%2 - %3)";
    text = Tr(pattern).arg(other).arg(high).arg(low);
  } else {
    const char* pattern = h > a ? "Lost at %1 (%2 - %3)" : h < a ? "Won at %1 (%2 - %3)" : "Draw at %1 (%2 - %3)";
    text = Tr(pattern).arg(other).arg(high).arg(low);
  }
}

CTeamHistoryEntry* CTeam::GetLastHistoryEntry() const { return history.isEmpty() ? nullptr : history.last(); }

// Gives the league of the first entry for that season, or kNoStoredValue when there is none;
// callers must test for that before using it as a league index.
quint16 CTeam::GetHistoryLeague(quint16 season) const {
  for (const CTeamHistoryEntry* entry : history)
    if (entry && static_cast<quint16>(entry->season) == season) return static_cast<quint16>(entry->seasonLeague);
  return kNoStoredValue;
}

// Titles won in another league do not count, so the number can change when the team moves to a
// different league.
quint16 CTeam::CountChampionships() const {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return 0;
  quint16 titles = 0;
  for (const CTeamHistoryEntry* entry : history)
    if (entry && entry->champion && entry->seasonLeague == own->id) ++titles;
  return titles;
}

// A negative season means the running one, read from the season line. When a past season has no
// entry, the result is false and counts is left as it was.
bool CTeam::GetSeasonResults(int season, quint16 counts[7]) const {
  // The stat-line counters of the seven results, in the order of a history entry's counters
  // after the place.
  static constexpr int kResultCounters[7] = {kStatWins,          kStatLosses,         kStatTies,
                                             kStatOvertimeWins,  kStatOvertimeLosses, kStatShootoutWins,
                                             kStatShootoutLosses};
  if (season < 0) {
    for (int i = 0; i < 7; ++i) counts[i] = seasonLine.Counter(kResultCounters[i]);
    return true;
  }
  const CTeamHistoryEntry* entry = GetHistoryEntry(static_cast<quint16>(season));
  if (!entry) return false;
  // Counter 0 of an entry is the place, hence the shift by one; kResultCounters must keep the same
  // order or current and past seasons would disagree.
  for (int i = 0; i < 7; ++i) counts[i] = entry->seasonCounters[1 + i];
  return true;
}

// Adds up the terms below and stores the level as well as returning it. A team without a league
// gets 0, any other a value from 1 to 100.
quint16 CTeam::CalcTeamLevel() {
  levelValue = 0;
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) return 0;

  // Budget: the payroll budget against the league's historical budget.
  const qint32 historicalBudget = own->basePayrollBudget;
  int budgetTerm = 0;
  // Whole-number division makes this a step: with a historical budget of 40, a payroll budget of
  // 39 adds 0, 60 adds 5, and 80 or more adds 10.
  if (historicalBudget > 0) budgetTerm = 5 * std::min(payrollBudget / historicalBudget, kMaxBudgetMultiple);

  // Stars: the mean of the two best estimated abilities among the team's active players.
  double best = 0.0;
  double second = 0.0;
  for (const CPlayer* player : g_PlayerList) {
    if (!player || !player->active || player->team != id) continue;
    const double ability = player->GetEstimatedAbility(nullptr, own);
    // The old best moves down to second before it is replaced. A tie with the best lands in second
    // place, and a lone player is averaged with 0, so an ability of 60 gives 30.
    if (ability > best) {
      second = best;
      best = ability;
    } else if (ability > second) {
      second = ability;
    }
  }
  const double starTerm = (best + second) / 2.0;

  // History of the last five seasons, seasons without an entry counted in the present league.
  const int season = g_WorldState ? g_WorldState->Season : 0;
  double historyTerm = 0.0;
  int seasonsCounted = 0;
  int titles = 0;
  for (const CTeamHistoryEntry* entry : history) {
    // In season 2010 entries from 2006 on count.
    if (!entry || entry->season < season - kRecentSeasons) continue;
    const CLeague* seasonLeague = GetLeagueByIndex(entry->seasonLeague);
    // An entry whose league cannot be found is not counted, which leaves its place to the fill-up
    // below.
    if (seasonLeague) {
      historyTerm += seasonLeague->prestige * 10.0;
      ++seasonsCounted;
    }
    if (entry->champion && entry->seasonLeague == own->id && own->isFullLeague) ++titles;
  }
  // Two counted seasons at prestige 0.5 give 10; with a present league of prestige 0.8 the two
  // missing ones add 16, making 26.
  if (seasonsCounted < kRecentSeasons) historyTerm += (kRecentSeasons - seasonsCounted) * own->prestige * 10.0;

  const double prestigeTerm = own->prestige * 15.0;

  // The league's budget against the biggest budget of a full league.
  qint32 topBudget = 0;
  for (const CLeague* other : g_LeagueList)
    if (other && other->isFullLeague) topBudget = std::max(topBudget, other->basePayrollBudget);
  const int topBudgetTerm = topBudget > 0 ? historicalBudget / topBudget * 20 : 0;

  const double level = 2.0 * titles + historyTerm + prestigeTerm + topBudgetTerm + budgetTerm + starTerm;
  // Clamped on the real value: a 16-bit wrap of a huge level would read as a small one.
  levelValue = static_cast<quint16>(std::isnan(level) ? 1.0 : std::clamp(std::trunc(level), 1.0, 100.0));
  return levelValue;
}

// Does not check for a title itself; the caller decides when it applies. A league at exactly
// kTitlePrestige is left out.
void CTeam::RaiseBigGamesAfterTitle() {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own || !(own->prestige > kTitlePrestige)) return;
  for (CPlayer* player : franchiseRoster) {
    // The roster may name players who are now with another team, and these are skipped. The cap of
    // 20 is tested before the draw, so capped players use up no random number.
    if (!player || player->team != id || player->bigGames >= 20) continue;
    if (RandRange1(20) > 16) ++player->bigGames;
  }
}

// Searches the whole player list rather than a roster, so inactive players still assigned to the
// team block their number too.
bool CTeam::IsJerseyNumberFree(quint16 number) const {
  for (const CPlayer* player : g_PlayerList)
    if (player && player->team == id && player->jersey == number) return false;
  return true;
}

// Takes out the first match and does nothing if the player is not listed. The cast just fits the
// list's element type; the player is not changed.
void CTeam::RemoveFromProtectionList(const CPlayer* player) { protectionList.removeOne(const_cast<CPlayer*>(player)); }

QList<CPlayer*> CTeam::GetInjuredPlayers() const {
  QList<CPlayer*> injured;
  // Injury 0 is a valid value and counts as injured; a negative one means no injury.
  for (CPlayer* player : g_PlayerList)
    if (player && !player->retired && player->team == id && player->injury >= 0) injured.append(player);
  return injured;
}

// Returns a position in g_PersonalList, found by team and role 0 without using the team's
// headCoach or generalManager links. The first match wins.
int CTeam::GetGmCoachIndex() const {
  for (int i = 0; i < g_PersonalList.size(); ++i) {
    const CPersonal* staff = g_PersonalList.at(i);
    if (staff && staff->team == id && staff->role == 0) return i;
  }
  return kNoIndex;
}

// A player's list mixes reports of several teams, so both the team and the accuracy must match
// within one report.
bool CTeam::HasAccurateScoutingReport(const CPlayer* player) const {
  if (!player) return false;
  for (const CScoutingReport* report : player->scoutingReports)
    if (report && report->teamId == id && report->accurate) return true;
  return false;
}

// Fills every entry with the "no template" marker, since a plain 0 would not read as unset.
void CTeam::ResetGameplan() {
  for (auto& phase : gameplan)
    for (quint16& entry : phase) entry = kNoGameplanTemplate;
}

// Slot 0 of uniformValues is home and slot 1 away; the setter must use the same mapping.
qint32 CTeam::GetHelmetTemplateId(bool away) const { return uniformValues[away ? 1 : 0]; }

void CTeam::SetHelmetTemplateId(qint32 templateId, bool away) { uniformValues[away ? 1 : 0] = templateId; }
