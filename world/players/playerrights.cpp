// Player rights, waivers and the franchise roster.
#include <algorithm>
#include <cmath>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/rightsindex.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
constexpr int kExemptionRowWidth = 3;  // age, skaters, goalies
constexpr int kNoWaiversWithinDays = 30;
constexpr int kMinProSeasonGames = 10;
constexpr int kFreeAgencySeasons = 6;  // pro seasons plus remaining years

// Rows of a (age, skaters, goalies) table, never more than its values hold.
int TableRows(const QList<quint16>& table, quint16 rows) {
  return std::max(0, std::min<int>(rows, table.size() / kExemptionRowWidth));
}

quint16 TableValue(const QList<quint16>& table, int row, int column) {
  return table.at(row * kExemptionRowWidth + column);
}

// Whole years from a day count: days / 365 in single precision, plus 0.5, truncated.
int WholeYears(qint64 days) { return static_cast<int>(static_cast<float>(days) / 365.0f + 0.5f); }

// The league's level values weighted for his position; 0 without a league.
double LeagueLevelTerm(const CPlayer& player, const CLeague* league) {
  return league ? league->GetPositionStrength(player.position) : 0.0;
}

bool TeamPlaysIn(int teamIndex, int league) {
  const CTeam* team = GetTeamByIndex(teamIndex);
  return team && team->league == league;
}

// Games of the season lines in the league.
template <typename Line>
int GamesInLeague(const QList<Line*>& lines, int league) {
  int games = 0;
  for (const Line* line : lines)
    if (line && line->league == league) games += line->gamesPlayed;
  return games;
}

// The date from which the exemption counts: his first entry-level contract in his current
// team's league, else 1 September of his first season with games in the franchise league, else
// the signing date of his current contract. Null when none.
QDate WaiverSigningDate(const CPlayer& player, int franchiseLeague) {
  const CTeam* current = GetTeamByIndex(player.team);
  if (current) {
    for (const CContract& contract : player.contracts)
      if (contract.type == CContract::kEntryLevel && TeamPlaysIn(contract.teamId, current->league))
        return contract.signingDate;
  }
  int first = -1;
  for (const CSkaterStatLine* line : player.skaterSeasonLines)
    if (line && line->league == franchiseLeague && line->gamesPlayed > 0 && (first < 0 || line->season < first))
      first = line->season;
  if (first >= 0) return QDate(first, 9, 1);
  const CContract* contract = player.GetContract(false, false);
  return contract ? contract->signingDate : QDate();
}

// The years limit of the exemption table for his age at signing; 1 when no row fits.
int YearsLimit(const CLeagueRules& rules, int age, bool skaterByBest, bool skater) {
  const int rows = TableRows(rules.exemptionSeasons, rules.exemptionSeasonRows);
  if (rows == 0) return 1;
  if (age <= TableValue(rules.exemptionSeasons, 0, 0))
    return TableValue(rules.exemptionSeasons, 0, skaterByBest ? 1 : 2);
  for (int row = 0; row < rows; ++row)
    if (TableValue(rules.exemptionSeasons, row, 0) == age)
      return TableValue(rules.exemptionSeasons, row, skater ? 1 : 2);
  return 1;
}

// The games limit: the games table read at the row whose age (from the years table) fits. Both
// tables have their own row counts, so only rows present in both are compared.
int GamesLimit(const CLeagueRules& rules, int age, bool skaterByBest) {
  const int gameRows = TableRows(rules.exemptionGames, rules.exemptionGameRows);
  const int ageRows = TableRows(rules.exemptionSeasons, rules.exemptionSeasonRows);
  const int shared = std::min(gameRows, ageRows);
  if (shared == 0) return 0;
  const int column = skaterByBest ? 1 : 2;
  if (age <= TableValue(rules.exemptionSeasons, 0, 0)) return TableValue(rules.exemptionGames, 0, column);
  if (age >= TableValue(rules.exemptionSeasons, shared - 1, 0))
    return TableValue(rules.exemptionGames, gameRows - 1, column);
  for (int row = 0; row < shared; ++row)
    if (TableValue(rules.exemptionSeasons, row, 0) == age) return TableValue(rules.exemptionGames, row, column);
  return 0;
}

// His professional seasons in the league: from the first season with at least 10 games there,
// each distinct season of his lines with a team of the league.
template <typename Line>
int CountProSeasons(const QList<Line*>& lines, int league) {
  int first = -1;
  for (const Line* line : lines)
    if (line && line->gamesPlayed >= kMinProSeasonGames && TeamPlaysIn(line->team, league) &&
        (first < 0 || line->season < first))
      first = line->season;
  if (first < 0) return 0;
  int count = 0;
  int previous = -1;
  for (const Line* line : lines) {
    if (!line || line->season < first || line->season == previous || !TeamPlaysIn(line->team, league)) continue;
    ++count;
    previous = line->season;
  }
  return count;
}
}  // namespace

void CPlayer::SetRightsTeam(qint32 league, qint32 rightsTeam) {
  if (rightsTeam == kNoIndex) {
    rights.erase(std::remove_if(rights.begin(), rights.end(),
                                [league](const RightsEntry& entry) { return entry.first == league; }),
                 rights.end());
  } else {
    const auto entry =
        std::find_if(rights.begin(), rights.end(), [league](const RightsEntry& held) { return held.first == league; });
    if (entry != rights.end())
      entry->second = rightsTeam;
    else
      rights.append({league, rightsTeam});
  }
  NoteRightsChange(this);
}

bool CPlayer::IsOutsideFranchiseSystem() const {
  if (team < 0 || franchiseTeamId < 0 || team == franchiseTeamId) return false;
  const CTeam* current = GetTeamByIndex(team);
  return current && !IsParentTeamOf(*current, franchiseTeamId);
}

void CPlayer::RemoveFromFranchiseRoster() {
  auto today = [] { return ConvertDateToShortString(WorldDate()); };
  CTeam* owner = GetTeamByIndex(IsOutsideFranchiseSystem() ? team : franchiseTeamId);
  if (franchiseTeamId < 0 || team < 0 || !owner) {
    if (g_trace_mode)
      TraceLog(QStringLiteral("RemoveFromFranchiseRoster - team not found / %1 / (%2)").arg(GetFullName(), today()));
    return;
  }
  if (owner->franchiseRoster.removeOne(this)) {
    if (g_WorldState && g_WorldState->MultipleManagers) changed = 1;
    return;
  }
  if (owner->franchiseRoster.isEmpty()) return;
  const CLeague* league = GetLeagueByIndex(owner->league);
  if (league && league->isPlayable && g_trace_mode)
    TraceLog(QStringLiteral("RemoveFromFranchiseRoster - %1 not found / %2 / (%3)")
                 .arg(GetFullName(), owner->GetFullName(), today()));
}

bool CPlayer::IsSubjectToWaivers(bool respectPause, bool assignment) const {
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  const CLeague* league = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  const CLeagueRules* rules = RulesOf(league);
  if (!rules || !g_WorldState) return false;
  if (respectPause && league->waiversSuspended) return false;
  if (!rules->exemptionRules || rules->waiverCounter == 0) return false;
  if (onWaivers) return false;  // claimed on waivers this season
  // The rules carry no farm-assignment waiver switch: away from his franchise team only an
  // assignment counts.
  if (team != franchiseTeamId && !assignment) return false;

  const QDate signing = WaiverSigningDate(*this, league->id);
  if (!signing.isValid() || !birthDate.isValid()) return false;
  const QDate today = g_WorldState->Date;
  const int age = WholeYears(birthDate.daysTo(signing));
  const int best = GetBestPosition();
  const bool skaterByBest = best != kPositionGoalie;

  bool subject = false;
  if (rules->exemptionSeasonsActive)
    subject = WholeYears(signing.daysTo(today)) >= YearsLimit(*rules, age, skaterByBest, IsSkater());
  if (!subject && rules->exemptionGamesActive) {
    const int games =
        skaterByBest ? GamesInLeague(skaterSeasonLines, league->id) : GamesInLeague(goalieSeasonLines, league->id);
    subject = games > GamesLimit(*rules, age, skaterByBest);
  }
  if (!subject) return false;
  return !waiverClaimDate.isValid() || waiverClaimDate.daysTo(today) > kNoWaiversWithinDays;
}

bool CPlayer::MeetsGamesPlayedRule(const CTeam* forTeam, const CDraft* draft) const {
  if (!forTeam || !draft || !g_WorldState) return false;
  if (franchiseTeamId != forTeam->id && GetRightsTeam(forTeam->league) != forTeam->id) return false;
  if (GetAge() < draft->minAgeOne) return false;
  const int lastSeason = g_WorldState->Season - 1;
  int total = 0;
  int last = 0;
  auto count = [&](const auto& lines) {
    for (const auto* line : lines) {
      if (!line || line->league != forTeam->league) continue;
      total += line->gamesPlayed;
      if (line->season == lastSeason) last += line->gamesPlayed;
    }
  };
  if (IsSkater()) {
    count(skaterSeasonLines);
    return last >= 40 || total >= 70;
  }
  count(goalieSeasonLines);
  return last >= 10 || total >= 25;
}

void CPlayer::ApplyRestrictedFreeAgencyRule(const CContract* contract) {
  unrestrictedFreeAgent = true;
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  const CLeague* league = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  const CLeagueRules* rules = RulesOf(league);
  if (!contract || !rules || !rules->restrictedFreeAgents || !g_WorldState) return;
  const int remaining = contract->GetYearsRemaining();
  const int endYear = g_WorldState->Date.year() + remaining;
  if (endYear - birthDate.year() >= rules->ufaAge) return;
  if (!rules->freeAgents) {
    unrestrictedFreeAgent = false;
    return;
  }
  const int seasons =
      IsSkater() ? CountProSeasons(skaterSeasonLines, league->id) : CountProSeasons(goalieSeasonLines, league->id);
  unrestrictedFreeAgent = seasons + remaining >= kFreeAgencySeasons;
}

double CPlayer::GetLeagueAdjustedPotential(const CLeague* league) const {
  return potential + 0.27 * (LeagueLevelTerm(*this, league) / 25.0);
}

double CPlayer::GetLeagueAdjustedAbility(const CLeague* league) const {
  return ability + 0.27 * (LeagueLevelTerm(*this, league) / 25.0);
}
