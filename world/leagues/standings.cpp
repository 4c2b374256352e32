// Standings places, sorted standings, the standings table's titles and team rankings.

#include <QCoreApplication>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/leagues/leagueteams.h"
#include "world/leagues/standingstable.h"
#include "world/leagues/tournament.h"
#include "world/order/teamorder.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The playoff format whose standings are plain: conferences apart, three division leaders
// seeded, two conferences of two divisions each.
constexpr quint16 kConferencesSeparate = 1;
constexpr quint16 kWildCardDivisionLeaders = 3;
constexpr int kWildCardDivisions = 4;
constexpr int kWildCardConferences = 2;

using TeamOrder = bool (*)(const CTeam*, const CTeam*);

TeamOrder StandingsOrder(const CLeagueRules* rules, bool byLastSeason) {
  if (rules && rules->RanksByWinPercentage())
    return byLastSeason ? SortTeamsByLastSeasonWinPctDesc : SortTeamsByWinPctDesc;
  return byLastSeason ? SortTeamsByLastSeasonPointsDesc : SortTeamsByPointsDesc;
}

void SetPlace(CTeam* team, int place) { team->seasonLine.Counter(kStatPlace) = static_cast<quint16>(place); }

// Places for a table that seeds the best `seeded` teams of every division: the division
// leaders first, then every division's second, and so on, each group in standings order;
// the others follow in standings order. `sorted` is in standings order.
void PlaceDivisionSeeds(const QList<CTeam*>& sorted, int seeded) {
  struct Seed {
    CTeam* team;
    int divisionRank;  // teams of the same division before this one
  };
  QList<Seed> seeds;
  QList<CTeam*> rest;
  for (CTeam* team : sorted) {
    int rank = 0;
    for (const Seed& s : seeds)
      if (s.team->division == team->division) ++rank;
    if (rank < seeded)
      seeds.append({team, rank});
    else
      rest.append(team);
  }
  std::stable_sort(seeds.begin(), seeds.end(),
                   [](const Seed& a, const Seed& b) { return a.divisionRank < b.divisionRank; });
  // The others follow the seeded teams directly, so that no place is given twice or skipped
  // when a division has fewer teams than seeds, or a team is in no named division.
  int place = 0;
  for (const Seed& s : seeds) SetPlace(s.team, ++place);
  for (CTeam* team : rest) SetPlace(team, ++place);
}

QString Translated(const char* text) { return QCoreApplication::translate("CLeague", text); }
QString Translated(const QString& text) { return Translated(text.toUtf8().constData()); }

// A team's games: the seven result counters summed in 16 bits.
quint16 GamesPlayed(const CTeam& team) { return static_cast<quint16>(team.seasonLine.Games()); }

// a / b, or 0 when b is 0.
double Ratio(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

// The team rankings: the statistic of each kind and its order.
double Count(const CTeam& team, int counter) { return team.seasonLine.Counter(counter); }
double PerGame(const CTeam& team, int counter) { return Ratio(Count(team, counter), GamesPlayed(team)); }

struct RankingKind {
  int kind;
  bool largerFirst;
  double (*value)(const CTeam&);
};
const RankingKind kRankingKinds[] = {
    {0, true, [](const CTeam& t) { return Count(t, kStatGoalsFor); }},
    {1, true, [](const CTeam& t) { return Count(t, kStatPowerPlayGoals); }},
    {2, true, [](const CTeam& t) { return Count(t, kStatShortHandedGoals); }},
    {3, false, [](const CTeam& t) { return Count(t, kStatGoalsAgainst); }},
    {4, false, [](const CTeam& t) { return Count(t, kStatPowerPlayGoalsAgainst); }},
    {5, false, [](const CTeam& t) { return Count(t, kStatShortHandedGoalsAgainst); }},
    {6, true, [](const CTeam& t) { return Count(t, kStatPowerPlayChances); }},
    {7, false, [](const CTeam& t) { return Count(t, kStatTimesShortHanded); }},
    // "PP%" and "PK%".
    {8, true,
     [](const CTeam& t) { return Ratio(Count(t, kStatPowerPlayGoals), Count(t, kStatPowerPlayChances)) * 100.0; }},
    {9, true,
     [](const CTeam& t) {
       const double shortHanded = Count(t, kStatTimesShortHanded);
       return Ratio(shortHanded - Count(t, kStatPowerPlayGoalsAgainst), shortHanded) * 100.0;
     }},
    {11, true, [](const CTeam& t) { return PerGame(t, kStatShots); }},
    {12, false, [](const CTeam& t) { return PerGame(t, kStatGoalsAgainst); }},
    {13, false, [](const CTeam& t) { return PerGame(t, kStatShotsAgainst); }},
    {14, false, [](const CTeam& t) { return PerGame(t, kStatPenaltyMinutes); }},
    {16, true, [](const CTeam& t) { return PerGame(t, kStatGoalsFor); }},
};

const RankingKind* FindRankingKind(int kind) {
  for (const RankingKind& r : kRankingKinds)
    if (r.kind == kind) return &r;
  return nullptr;
}

}  // namespace

bool CLeague::IsWildCardFormat() const {
  const CTournament* playoffs = GetPlayoffTournament(false);
  return playoffs && playoffs->calcPartMode == kConferencesSeparate &&
         playoffs->numDivLeaderSeededParticipants == kWildCardDivisionLeaders &&
         CountDivisions() == kWildCardDivisions && CountConferences() == kWildCardConferences;
}

QList<CTeam*> ActiveTeamsOfLeague(const CLeague& league) {
  QList<CTeam*> teams;
  // Inside a LeagueTeamsScope the league's teams come from its table, in the same order.
  if (LeagueTeamsScopeOpen()) {
    for (CTeam* team : TeamsOfLeague(league.id))
      if (team->active && team->league == league.id) teams.append(team);
    return teams;
  }
  for (CTeam* team : g_TeamList)
    if (team && team->active && team->league == league.id) teams.append(team);
  return teams;
}

void CalculateStandingsOf(CLeague& league, const QList<CTeam*>& leagueTeams, int conference, int division,
                          int leadersFirst, bool byLastSeason) {
  // A group is matched only when it is given: a -1 argument does not select the teams that
  // have no conference or no division.
  QList<CTeam*> teams;
  const bool all = conference == -1 && division == -1;
  for (CTeam* team : leagueTeams) {
    const bool inConference = conference != -1 && team->conference == conference;
    const bool inDivision = division != -1 && team->division == division;
    if (all || inConference || inDivision) teams.append(team);
  }
  std::stable_sort(teams.begin(), teams.end(), StandingsOrder(GetRulesByIndex(league.rulesIndex), byLastSeason));

  const bool divisionTable = conference == -1 && division >= 0;
  if (divisionTable || league.CountDivisions() == 0 || league.IsWildCardFormat() || leadersFirst < 1) {
    for (int i = 0; i < teams.size(); ++i) SetPlace(teams.at(i), i + 1);
    return;
  }
  PlaceDivisionSeeds(teams, leadersFirst);
}

void CLeague::CalculateStandings(int conference, int division, int leadersFirst, bool byLastSeason) {
  CalculateStandingsOf(*this, ActiveTeamsOfLeague(*this), conference, division, leadersFirst, byLastSeason);
}

void CLeague::GetSortedStandings(QList<CTeam*>& out, int conference, int division) {
  const CTournament* playoffs = GetPlayoffTournament(false);
  CalculateStandings(conference, division, playoffs ? playoffs->numDivLeaderSeededParticipants : 1, false);
  out.clear();
  for (CTeam* team : g_TeamList) {
    if (!team || !team->active || team->league != id) continue;
    const bool matches = conference != -1
                             ? team->conference == conference && (division == -1 || team->division == division)
                             : division == -1 || team->division == division;
    if (matches) out.append(team);
  }
  std::stable_sort(out.begin(), out.end(), isPlayable ? SortTeamsByPlacementAsc : SortTeamsByName);
}

int CLeague::GetStandingsPlace(const QList<CTeam*>& sorted, int teamId, bool& tied) {
  tied = false;
  int place = 0;
  for (int i = 0; i < sorted.size(); ++i) {
    const CTeam* team = sorted.at(i);
    const bool sharesPrevious = i > 0 && team->statValue == sorted.at(i - 1)->statValue;
    if (sharesPrevious) {
      tied = true;
    } else {
      place = i + 1;
      tied = i + 1 < sorted.size() && sorted.at(i + 1)->statValue == team->statValue;
    }
    if (team->id == teamId) return place;
  }
  tied = false;
  return 0;
}

void CLeague::GetStandingsHeader(QStringList& out, int first, int second) const {
  const QString noName;
  const auto conferenceName = [&](int slot) { return conferenceNames.value(slot, noName); };
  const auto divisionName = [&](int slot) { return divisionNames.value(slot, noName); };
  QString group;
  if (first >= 1) {
    group = divisionName(first);
    // The conference of the upper half of the division slots is slot 1, else slot 0.
    if (second > 0)
      group = QStringLiteral("%1 %2").arg(conferenceName(first > (kDivisionSlots - 1) / 2 ? 1 : 0), group);
  } else if (second >= 0) {
    group = conferenceName(second);
  } else if (first == 0) {
    group = divisionName(0);
  } else {
    group = name;
  }

  out.clear();
  out << Translated("POS") << Translated(" ") << Translated(group.toUpper()) << Translated("GP") << Translated("W")
      << Translated("L");
  const CLeagueRules* rules = GetRulesByIndex(rulesIndex);
  const qint32 overtimeLoss = rules ? rules->pointsLossOvertime : 0;
  const qint32 shootoutLoss = rules ? rules->pointsLossShootout : 0;
  const qint32 tie = rules ? rules->pointsTie : 0;
  const bool overtimeColumn = overtimeLoss >= 1;
  const bool shootoutColumn = shootoutLoss > 0 && shootoutLoss != overtimeLoss;
  if (overtimeColumn) out << Translated("OT");
  if (shootoutColumn) out << Translated("LOSS PS");
  if (tie > 0 || (!overtimeColumn && !shootoutColumn)) out << Translated("T");
  out << Translated(rules && rules->RanksByWinPercentage() ? "PCT" : "PTS");
  out << Translated("GF") << Translated("GA") << Translated("DIFF") << Translated("HOME") << Translated("AWAY")
      << Translated("S/O");
}

void CLeague::GetTeamRanking(QList<CTeam*>& out, int kind) const {
  GetActiveTeams(out);
  const RankingKind* ranking = FindRankingKind(kind);
  if (!ranking) return;
  for (CTeam* team : out) team->statValue = ranking->value(*team);
  std::stable_sort(out.begin(), out.end(), ranking->largerFirst ? SortTeamsByStatValueDesc : SortTeamsByStatValueAsc);
}
