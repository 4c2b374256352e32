/*
 * Records which development lists of the given teams weigh a league, in a slot table that all
 * views share, and prepares the level terms and year starts for the header's inline lookups. Each
 * view takes a new stamp and writes it into its teams' slots, so nothing has to be cleared between
 * views. Construction changes shared statics without a lock, so views must be built one at a time.
 */
#include "world/leagues/juniorreviewteams.h"

#include <QtGlobal>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/estimates.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/teamtypes.h"

namespace {

constexpr int kWeighedPairs = 10;
constexpr int kBirthYearsBack = 100;
constexpr int kBirthYearsAhead = 2;

}  // namespace

bool HasPlacementWeight(const QList<qint32>& list) {
  // A last value without a partner is ignored: 7 values make 3 pairs.
  const int pairs = std::min<int>(list.size(), 2 * kWeighedPairs) / 2;
  for (int i = 0; i < pairs; ++i)
    if (list.at(2 * i) >= 0 && list.at(2 * i + 1) > 0) return true;
  return false;
}

JuniorReviewTeams::Slots& JuniorReviewTeams::SlotsByTeam() {
  static Slots byTeam;
  return byTeam;
}

JuniorReviewTeams::JuniorReviewTeams(const CLeague& league, const QVector<qint32>& teamIds) {
  static quint32 lastStamp = 0;
  Slots& byTeam = SlotsByTeam();
  if (++lastStamp == 0) {  // the stamps wrapped: no slot may keep an old view's
    std::fill(byTeam.begin(), byTeam.end(), Slot{});
    lastStamp = 1;
  }
  stamp_ = lastStamp;
  for (qint32 teamId : teamIds) {
    if (teamId < 0) continue;
    // Slots added here carry stamp 0, which no view uses, so they read as outside.
    if (static_cast<size_t>(teamId) >= byTeam.size()) byTeam.resize(teamId + 1);
    quint8 mask = (1u << kDevelopmentLeagueLists) - 1;
    if (const CTeam* team = GetTeamByIndex(teamId)) {
      mask = 0;
      for (int list = 0; list < kDevelopmentLeagueLists; ++list)
        if (HasPlacementWeight(team->developmentLeagues[list])) mask |= 1u << list;
    }
    byTeam[teamId] = {stamp_, mask};
  }
  const EstimateLevelTerms terms = EstimateLevelTermsOf(league);
  skaterTerm_ = terms.skater;
  goalieTerm_ = terms.goalie;
  // Birth years of the players of a junior league, and far more; the table depends on the
  // season alone and is kept for the next view of the same season.
  static int tableSeason = 0;
  static int tableFirstYear = 0;
  static QVector<qint64> table;
  const int season = g_WorldState ? g_WorldState->Season : WorldDate().year();
  if (table.isEmpty() || tableSeason != season) {
    tableSeason = season;
    // QDate has no year 0.
    tableFirstYear = std::max(1, season - kBirthYearsBack);
    table.clear();
    // One start beyond the last year covered serves as its upper bound: season 2000 stores 1900 to
    // 2003 and resolves births up to the end of 2002.
    for (int year = tableFirstYear; year <= season + kBirthYearsAhead + 1; ++year)
      table.append(QDate(year, 1, 1).toJulianDay());
  }
  firstYear_ = tableFirstYear;
  yearStarts_ = table;
}
