/*
 * Finds a league's players whose career totals are close to the next round figure.
 * FindMilestonePlayers picks the candidates in one pass over the player list and sums their totals
 * into the players' own scratch fields. It then sorts and tests the same candidates once for each
 * rule of the view. The rules' total functions read those scratch fields, so the summing has to
 * come first.
 */
#include "world/players/milestones.h"

#include <QtGlobal>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

#define MILESTONE_TEXT(text) QT_TRANSLATE_NOOP("MilestoneWatchScreen", text)
// The three numbers are minimum, step and window. Goalie wins have minimum 0, step 200 and window
// 50, so the lowest total listed is 150.
const MilestoneRule kRules[] = {
    {kMilestoneSkaters, MILESTONE_TEXT("MILESTONE GAMES PLAYED"), MILESTONE_TEXT("%1 GP"), 500, 250, 30,
     [](const CPlayer& p) { return p.skaterTotals.gamesPlayed; }, SortPlayersByGamesPlayedDesc},
    {kMilestoneSkaters, MILESTONE_TEXT("MILESTONE GOALS"), MILESTONE_TEXT("%1 G"), 200, 100, 30,
     [](const CPlayer& p) { return p.skaterTotals.goals; }, SortPlayersByGoalsDesc},
    {kMilestoneSkaters, MILESTONE_TEXT("MILESTONE ASSISTS"), MILESTONE_TEXT("%1 A"), 250, 250, 50,
     [](const CPlayer& p) { return p.skaterTotals.assists; }, SortPlayersByAssistsDesc},
    {kMilestoneSkaters, MILESTONE_TEXT("MILESTONE POINTS"), MILESTONE_TEXT("%1 P"), 400, 300, 75,
     [](const CPlayer& p) { return p.skaterTotals.points; }, SortPlayersByPointsDesc},
    {kMilestoneGoalies, MILESTONE_TEXT("MILESTONE GAMES PLAYED"), MILESTONE_TEXT("%1 GP"), 300, 200, 50,
     [](const CPlayer& p) { return p.goalieTotals.gamesPlayed; }, SortGoaliesByGamesPlayedDesc},
    {kMilestoneGoalies, MILESTONE_TEXT("MILESTONE WINS"), MILESTONE_TEXT("%1 W"), 0, 200, 50,
     [](const CPlayer& p) { return p.goalieTotals.wins; }, SortGoaliesByWinsDesc},
    {kMilestoneGoalies, MILESTONE_TEXT("MILESTONE SHUTOUTS"), MILESTONE_TEXT("%1 SO"), 25, 25, 10,
     [](const CPlayer& p) { return p.goalieTotals.shutouts; }, SortGoaliesByShutoutsDesc},
    {kMilestoneGoalies, MILESTONE_TEXT("MILESTONE SAVES"), MILESTONE_TEXT("%1 SV"), 5000, 5000, 500,
     [](const CPlayer& p) { return p.goalieTotals.saves; }, SortGoaliesBySavesDesc},
};
#undef MILESTONE_TEXT

}  // namespace

QList<const MilestoneRule*> MilestoneRulesOf(int view) {
  const int shown = view == kMilestoneSkaters ? kMilestoneSkaters : kMilestoneGoalies;
  QList<const MilestoneRule*> rules;
  // Taken by reference, because the addresses handed out must be those of the static table, not of
  // a loop copy.
  for (const MilestoneRule& rule : kRules)
    if (rule.view == shown) rules << &rule;
  return rules;
}

MilestoneNeed GetMilestoneNeed(const MilestoneRule& rule, int total) {
  MilestoneNeed need;
  // The step test also keeps the remainder below from dividing by zero.
  if (total <= rule.minimum || rule.step <= 0) return need;
  // With step 250 and window 30, a total of 725 leaves 225, needs 25 and heads for 750; 700 needs
  // 50 and is dropped.
  const int needs = rule.step - total % rule.step;
  if (needs > rule.window) return need;
  need.milestone = total + needs;
  need.needs = needs;
  return need;
}

QList<MilestoneCategory> FindMilestonePlayers(int league, int view, const std::function<void(int step)>& progress) {
  auto report = [&](int step) {
    if (progress) progress(step);
  };
  const bool skaters = view == kMilestoneSkaters;
  QList<CPlayer*> candidates;
  if (GetLeagueByIndex(league)) {
    for (CPlayer* p : qAsConst(g_PlayerList)) {
      if (!p || p->retired) continue;
      if (skaters) {
        const CTeam* team = GetTeamByIndex(p->team);
        if (!team || team->league != league) continue;
        p->CalcSkaterCareerTotals(league, -1);
      } else {
        // A goalie who never played in this league may stay a candidate: a total of 0 is above no
        // rule's minimum.
        p->CalcGoalieCareerTotals(league, -1);
      }
      candidates << p;
    }
  }
  report(1);

  QList<MilestoneCategory> categories;
  for (const MilestoneRule* rule : MilestoneRulesOf(view)) {
    MilestoneCategory category;
    category.rule = rule;
    std::sort(candidates.begin(), candidates.end(), rule->order);
    for (CPlayer* p : qAsConst(candidates)) {
      const int total = rule->total(*p);
      const MilestoneNeed need = GetMilestoneNeed(*rule, total);
      if (need.milestone > 0) category.hits << MilestoneHit{p, need.milestone, total, need.needs};
    }
    // Added even without hits, so the result lines up with the view's rules.
    categories << category;
    report(categories.size() + 1);
  }
  return categories;
}
