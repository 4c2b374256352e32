/*
 * Keeps the playable flags of leagues consistent with one another and then applies the outcome to
 * the open world. The flag changes go through SetLeaguePlayable, whether they come from a single
 * click with its tied and following leagues or from a bulk switch. ApplyPlayableLeagues then reads
 * those flags, so they must be settled before it runs. It works in three passes over the shared
 * global lists: tournaments, then the listed leagues, then teams.
 */
#include "world/leagues/playableleagues.h"

#include <QStringList>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/leagues/tournament.h"
#include "world/lookups/worldlookups.h"
#include "world/order/geographyorder.h"
#include "world/order/leagueorder.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

constexpr int kBaseLeagues = 2;  // the first two leagues of the list are fixed

// Leagues that are made playable or not together.
const QStringList& TiedLeagues() {
  static const QStringList tied{QStringLiteral("WHL"), QStringLiteral("OHL"), QStringLiteral("QMJHL")};
  return tied;
}

// A league that drags others along in one direction: the first rule of the direction whose
// clicked abbreviation matches applies.
struct FollowRule {
  bool playable;
  QStringList clicked;
  QStringList affected;
};

const QList<FollowRule>& FollowRules() {
  // Rules do not chain, so each one names its full reach: SUO switched on lists both SML and
  // MESTIS, because the MESTIS rule is not run in turn.
  static const QList<FollowRule> rules{
      {true, {"EPIHL"}, {"EIHL"}},
      {true, {"NIHL-NM", "NIHL-S1"}, {"EIHL", "EPIHL"}},
      {true, {"ALL"}, {"SHL"}},
      {true, {"MESTIS"}, {"SML"}},
      {true, {"SUO"}, {"SML", "MESTIS"}},
      {false, {"EIHL"}, {"EPIHL", "NIHL-NM", "NIHL-S1"}},
      {false, {"EPIHL"}, {"NIHL-NM", "NIHL-S1"}},
      {false, {"SHL"}, {"ALL"}},
      {false, {"SML"}, {"MESTIS", "SUO"}},
      {false, {"MESTIS"}, {"SUO"}},
  };
  return rules;
}

bool IsBaseLeague(const CLeague& league) { return league.id >= 0 && league.id < kBaseLeagues; }

// Sets the flags of every listed league (base leagues excepted) whose abbreviation is one of
// `abbreviations`; the changed ones go to `changed`.
void SetByAbbreviation(const QList<CLeague*>& listed, const QStringList& abbreviations, bool playable,
                       QList<CLeague*>& changed) {
  // Matching is by abbreviation within `listed` only; a league outside it keeps its flag even if
  // its abbreviation matches.
  for (CLeague* other : listed) {
    if (!other || !other->isFullLeague || IsBaseLeague(*other)) continue;
    if (!abbreviations.contains(other->abbreviation)) continue;
    // Read before the setter overwrites it; otherwise no change could be detected.
    const bool before = other->isPlayable;
    SetLeaguePlayable(*other, playable);
    if (before != playable && !changed.contains(other)) changed.append(other);
  }
}

}  // namespace

QList<CLeague*> GetListedPlayableLeagues() {
  QList<CLeague*> listed;
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league && league->isFullLeague && league->isPlayable) listed.append(league);
  std::stable_sort(listed.begin(), listed.end(), SortLeaguesByQualityDesc);
  return listed;
}

QList<CNation*> GetNationsWithPlayableLeagues() {
  QList<CNation*> nations;
  for (CNation* nation : qAsConst(g_NationList))
    if (nation && nation->HasPlayableLeague()) nations.append(nation);
  std::stable_sort(nations.begin(), nations.end(), SortNationsByName);
  return nations;
}

// Writes both flags together so they stay opposite, and invalidates the roster pools on each call,
// even when the value is unchanged.
void SetLeaguePlayable(CLeague& league, bool playable) {
  league.isPlayable = playable;
  league.leftUnplayed = !playable;
  InvalidateRosterPools();  // the free-agent pool reads which leagues are played
}

QList<CLeague*> ChangeLeaguePlayable(CLeague& league, bool playable, const QList<CLeague*>& listed) {
  QList<CLeague*> changed;
  // The clicked league is compared before its flag is set, and it goes in first, so it leads the
  // result.
  if (league.isPlayable != playable) changed.append(&league);
  SetLeaguePlayable(league, playable);

  const QStringList& tied = TiedLeagues();
  if (tied.contains(league.abbreviation)) {
    // The clicked league is taken out because it is already set: a click on OHL passes on only WHL
    // and QMJHL.
    QStringList others = tied;
    others.removeAll(league.abbreviation);
    SetByAbbreviation(listed, others, playable, changed);
  }
  // Direction matters: SUO switched on brings SML and MESTIS with it, while SUO switched off
  // matches no rule and leaves both as they are.
  for (const FollowRule& rule : FollowRules()) {
    if (rule.playable != playable || !rule.clicked.contains(league.abbreviation)) continue;
    SetByAbbreviation(listed, rule.affected, playable, changed);
    break;
  }
  return changed;
}

void SetListedLeaguesPlayable(const QList<CLeague*>& listed, bool playable) {
  for (CLeague* league : listed)
    if (league && league->isFullLeague && league->id >= kBaseLeagues) SetLeaguePlayable(*league, playable);
}

void ApplyPlayableLeagues(const QList<CLeague*>& listed, const PlayableLeaguesHooks& hooks) {
  // Calling an empty std::function throws, hence the test here and before the other hooks.
  const auto progress = [&](int step) {
    if (hooks.progress) hooks.progress(step);
  };
  // An index that finds no league counts as not dropped, so its tournament stays.
  const auto dropped = [](int leagueIndex) {
    const CLeague* league = GetLeagueByIndex(leagueIndex);
    return league && !league->isPlayable;
  };

  for (CTournament* t : qAsConst(g_TournamentList)) {
    if (!t) continue;
    if (dropped(t->leagueId)) {
      t->isRemoved = true;
      continue;
    }
    // The test looks at the linked tournament's league, not at its isRemoved flag, so the order of
    // the tournament list does not matter.
    const CTournament* linked = GetTournamentByIndex(t->linkedTournamentId);
    if (!linked || !dropped(linked->leagueId)) continue;
    // The places the linked round sent now come straight from its league.
    if (linked->leagueId == t->leagueId) {
      t->teamsFromLeague += t->teamsFromLinkedSameLeague;
    } else {
      // With 2 places from the second league and 4 from the link, the tournament ends with 6 and
      // 0.
      t->teamsFromSecondLeague += t->teamsFromLinkedOtherLeague;
    }
    // The link and its counts are cleared once the places have moved, so they cannot be counted
    // twice.
    t->linkedTournamentId = -1;
    t->teamsFromLinkedSameLeague = 0;
    t->teamsFromLinkedOtherLeague = 0;
  }
  progress(2);

  for (CLeague* league : listed) {
    if (!league) continue;
    if (league->isPlayable) {
      league->SchedulePostseason();
      if (hooks.keptLeague) hooks.keptLeague(*league);
      continue;
    }
    // Events are only flagged, so the list keeps its size and positions.
    for (CLeagueEvent* event : qAsConst(g_LeagueEventList))
      if (event && event->ownerId == league->id) event->isDeleted = true;
    league->FreeSchedule();
  }
  progress(3);

  const int half = CountTeamsInPlayableLeagues() / 2;
  for (int i = 0; i < g_TeamList.size(); ++i) {
    // Tested before the skips below, so a null or inactive team at the halfway index cannot
    // swallow the step.
    if (i == half) progress(4);
    CTeam* team = g_TeamList.at(i);
    if (!team || !team->active) continue;
    const CLeague* league = GetLeagueByIndex(team->league);
    if (!league) continue;
    if (league->isPlayable) {
      if (hooks.keptTeam) hooks.keptTeam(*team);
    } else {
      // Depends on the team's league alone, so teams of unplayable leagues outside `listed` are
      // emptied too.
      team->franchiseRoster.clear();
    }
  }
  // With no teams the loop body never runs, so step 4 is reported here.
  if (g_TeamList.isEmpty()) progress(4);
}
