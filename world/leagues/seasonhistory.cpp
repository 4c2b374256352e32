// The league's record of a finished season: its structure row and one history entry per team.
#include <algorithm>
#include <iterator>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/order/teamorder.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {
constexpr quint16 kNoStructureName = 9999;

// Place, wins, losses, ties, overtime wins, overtime losses, shootout wins, shootout losses
// and points: the first nine of an entry's season counters, in that order.
constexpr int kEntryCounterSources[] = {kStatPlace,        kStatWins,           kStatLosses,
                                        kStatTies,         kStatOvertimeWins,   kStatOvertimeLosses,
                                        kStatShootoutWins, kStatShootoutLosses, kStatPoints};

// Entry index of the name in a history of (name, second text) pairs; -1 when absent.
int FindPairName(const QVector<QString>& history, quint16 count, const QString& name) {
  const int entries = std::min<int>(count, history.size() / 2);
  for (int i = 0; i < entries; ++i)
    if (history.at(2 * i) == name) return i;
  return -1;
}

// The entry index of the name, appended as (name, empty text) when it is not there yet.
quint16 PairNameIndex(QVector<QString>& history, quint16& count, const QString& name) {
  const int found = FindPairName(history, count, name);
  if (found >= 0) return static_cast<quint16>(found);
  history.resize(2 * count);  // drops a stray text beyond the counted entries
  history << name << QString();
  return count++;
}

quint16 ListNameIndex(QStringList& history, const QString& name) {
  const int found = history.indexOf(name);
  if (found >= 0) return static_cast<quint16>(found);
  history << name;
  return static_cast<quint16>(history.size() - 1);
}

int SeasonYear() { return g_WorldState ? g_WorldState->Season : WorldDate().year() - 1; }

// Whether any of the teams has a result of the season: a league that played no game has no
// standings to take a champion from.
bool AnyResult(const QList<CTeam*>& teams) {
  for (const CTeam* team : teams)
    if (team->seasonLine.Games() > 0) return true;
  return false;
}

}  // namespace

void CLeague::RecordSeasonHistory() {
  if (!IsHistoricalWorld()) {
    conferenceNames.resize(kConferenceSlots);
    divisionNames.resize(kDivisionSlots);
    QVector<quint16> row(kStructureHistoryRowSize, kNoStructureName);
    row[0] = static_cast<quint16>(SeasonYear());
    int position = 1;
    for (const QString& conference : qAsConst(conferenceNames))
      if (!conference.isEmpty())
        row[position++] = PairNameIndex(conferenceNameHistory, conferenceNameHistoryCount, conference);
    for (int slot = 0; slot < kDivisionSlots; ++slot) {
      const QString& division = divisionNames.at(slot);
      if (!division.isEmpty())
        row[1 + kConferenceSlots + slot] = PairNameIndex(divisionNameHistory, divisionNameHistoryCount, division);
    }
    row[kStructureHistoryRowSize - 1] = ListNameIndex(nameHistory, name);
    structureHistory += row;
    ++structureHistoryRows;
  }

  const int season = WorldDate().year() - 1;
  const CTournament* playoffs = GetPlayoffTournament(false);
  const qint32 champion = playoffs ? playoffs->GetFinalTeamId(false) : kNoIndex;
  const bool withConferences = CountConferences() > 0;
  bool championFound = false;
  QList<CTeam*> teams;
  GetActiveTeams(teams);
  for (CTeam* team : qAsConst(teams)) {
    auto* entry = new CTeamHistoryEntry(team->id);
    entry->season = season;
    entry->seasonLeague = id;
    if (structureHistoryRows > 0) {
      // A team without a conference or division (-1) reads slot 0.
      entry->seasonConference = FindPairName(conferenceNameHistory, conferenceNameHistoryCount,
                                             GetConferenceName(std::max<qint32>(team->conference, 0)));
      entry->seasonDivision = FindPairName(divisionNameHistory, divisionNameHistoryCount,
                                           GetDivisionName(std::max<qint32>(team->division, 0)));
    }
    entry->seasonAverageAttendance = team->GetAverageAttendance(false, true);
    if (withConferences)
      CalculateStandings(-1, team->division, 0, false);
    else
      CalculateStandings(-1, -1, 0, false);
    entry->seasonLine = team->seasonLine;
    for (int i = 0; i < static_cast<int>(std::size(kEntryCounterSources)); ++i)
      entry->seasonCounters[i] = team->seasonLine.Counter(kEntryCounterSources[i]);
    if (playoffs) {
      entry->champion = champion == team->id;
      entry->playoffs = playoffs->HasTeam(team->id);
      championFound = championFound || entry->champion;
    }
    entry->seasonAbbreviation = team->abbreviation;
    entry->seasonName = team->GetName(true);
    entry->seasonNickname = team->nickname;
    team->history.append(entry);
  }

  // Without a decided final the title goes to the first of the standings, when games were played.
  if (!championFound && AnyResult(teams)) {
    const CLeagueRules* rules = RulesOf(this);
    QList<CTeam*> ranked = teams;
    std::stable_sort(ranked.begin(), ranked.end(),
                     rules && rules->RanksByWinPercentage() ? SortTeamsByWinPctDesc : SortTeamsByPointsDesc);
    if (CTeamHistoryEntry* newest = ranked.first()->GetLastHistoryEntry()) newest->champion = true;
  }

  for (CTeam* team : qAsConst(teams)) {
    team->seasonLine.Clear();
    qDeleteAll(team->competitionRecords);
    team->competitionRecords.clear();
  }
}
