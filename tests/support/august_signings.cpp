/*
 * Runs the end-of-August signings over the global league, team and player lists and writes the
 * outcome as text lines, so that two ways of signing can be compared. SignShippedWorld resets the
 * sort scores and the random seed, then runs either each league's own pass or the club-by-club
 * loop, both over the same league order, and returns the digest. The digest itself draws a random
 * number, so taking it moves the generator on.
 */
#include "support/august_signings.h"

#include <algorithm>

#include "world/gm/atoncerefusals.h"
#include "world/leagues/league.h"
#include "world/order/leagueorder.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

QList<CLeague*> PlayableLeaguesByQuality() {
  QList<CLeague*> leagues;
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league && league->isPlayable) leagues.append(league);
  // Stable, so leagues of equal quality keep their g_LeagueList order and both kinds of pass visit
  // them alike.
  std::stable_sort(leagues.begin(), leagues.end(), SortLeaguesByQualityDesc);
  return leagues;
}

void SignRemainingClubByClub(const QList<CLeague*>& leagues) {
  const AtOnceRefusalScope refusals;  // the pass's rule, not one of its memos
  for (const CLeague* league : leagues)
    for (CTeam* team : qAsConst(g_TeamList))
      if (team && team->active && team->league == league->id && team->IsAreaHandledByAi(kTransactionsArea)) {
        team->KiFillRoster(false);
        team->KiSignFreeAgents();
        // The digest lists the candidates, so whether they are cleared here shows in the
        // comparison.
        if (!KeepsCandidatesAfterPass(*league)) team->signingCandidates.clear();
      }
}

QStringList AugustSigningDigest(bool withSortScores) {
  QStringList d;
  int candidates = 0;
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (!team) continue;
    QStringList ids;
    // A null entry is written as -1 and still counts towards the candidate total.
    for (const CPlayer* player : team->signingCandidates) ids << QString::number(player ? player->id : -1);
    candidates += ids.size();
    QStringList needs;
    for (qint32 value : team->signingNeeds) needs << QString::number(value);
    QStringList targets;
    for (qint32 value : team->negotiationList) targets << QString::number(value);
    d << QStringLiteral("team %1 [%2] needs %3 targets %4 offered %5")
             .arg(team->id)
             .arg(ids.join(QLatin1Char(',')), needs.join(QLatin1Char(',')), targets.join(QLatin1Char(',')))
             .arg(team->openOfferSalaries);
  }
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player) continue;
    QStringList records;
    for (const CContract& contract : player->contracts)
      records << QStringLiteral("%1/%2/%3")
                     .arg(contract.teamId)
                     .arg(contract.status)
                     .arg(contract.GetSalary(0, CContract::kMajor));
    QString line = QStringLiteral("player %1 %2").arg(player->id).arg(records.join(QLatin1Char(' ')));
    // 17 significant digits tell any two different doubles apart.
    if (withSortScores) line += QStringLiteral(" score %1").arg(player->sortScore, 0, 'g', 17);
    d << line;
  }
  // Passes that leave the same signings but used up a different number of draws will normally
  // differ here.
  d << QStringLiteral("candidates %1 next draw %2").arg(candidates).arg(RandInt());
  return d;
}

QStringList SignShippedWorld(bool byLeague, const std::function<void()>& setUp, const std::function<void()>& done,
                             int* scored) {
  constexpr double kUnscored = -1000.0;
  for (CPlayer* player : qAsConst(g_PlayerList))
    if (player) player->sortScore = kUnscored;
  const RosterIndexScope scope;
  if (setUp) setUp();
  // Seeded after `setUp`, so draws made there do not shift the signings.
  RandSeedValue(31);
  if (byLeague) {
    for (CLeague* league : PlayableLeaguesByQuality()) league->SignRemainingFreeAgents();
  } else {
    SignRemainingClubByClub(PlayableLeaguesByQuality());
  }
  if (done) done();
  // A player counts as scored once his sort score has moved off the -1000 set above.
  if (scored)
    *scored = static_cast<int>(std::count_if(g_PlayerList.cbegin(), g_PlayerList.cend(),
                                             [&](const CPlayer* p) { return p && p->sortScore != kUnscored; }));
  return AugustSigningDigest(false);
}
