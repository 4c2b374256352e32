/*
 * Turns an offer's average salary into the text of the draft picks owed for it, using six salary
 * levels kept in the league's finance values. The player's method finds the team's first open
 * offer and the team's league, then hands both to the free function.
 */
#include "world/players/offersheetcompensation.h"

#include <QCoreApplication>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

QString DescribeOfferSheetCompensation(const CLeague* league, const CContract* offer) {
  const qint32 average = offer ? offer->GetAverageSalary(false) : 0;
  if (!league) {
    if (g_bDebug) TraceLog(QStringLiteral("Offer Sheet Compensation - League -> NULL "));
    return QString();
  }
  const auto level = [league](int k) { return league->financeValues[CLeague::kOfferSheetCompensationSlot + k]; };
  // Picks start the year after the world date: in 2030 the texts name 2031, 2032 and 2033.
  const int year = WorldDate().year();
  const QString y1 = QString::number(year + 1);
  const QString y2 = QString::number(year + 2);
  const QString y3 = QString::number(year + 3);
  // Tested from level 5 down to level 0, because the first match returns. The comparison is
  // strict, so an average equal to level(5) falls to the next test.
  if (average > level(5)) return QStringLiteral("The %1, %2 and %3 1st round picks.").arg(y1, y2, y3);
  if (average > level(4))
    return QStringLiteral("The %1 and %2 1st round picks, the %1 2nd round pick and the %1 3rd round pick.")
        .arg(y1, y2);
  if (average > level(3))
    return QStringLiteral("The %1 1st round pick, the %1 2nd round pick and the %1 3rd round pick.").arg(y1);
  if (average > level(2)) return QStringLiteral("The %1 1st round pick, and the %1 3rd round pick.").arg(y1);
  if (average > level(1)) return QStringLiteral("The %1 2nd round pick.").arg(y1);
  if (average > level(0)) return QStringLiteral("The %1 3rd round pick.").arg(y1);
  return QCoreApplication::translate("CPlayer", "No compensation needed.");
}

QString CPlayer::GetOfferSheetCompensationText(qint32 team) const {
  // Stays null when the team has no open offer; the average then counts as 0.
  const CContract* offer = nullptr;
  for (const CContract& contract : contracts) {
    if (contract.status == CContract::kOpenOffer && contract.teamId == team) {
      offer = &contract;
      break;
    }
  }
  const CTeam* owner = GetTeamByIndex(team);
  const CLeague* league = owner ? GetLeagueByIndex(owner->league) : nullptr;
  return DescribeOfferSheetCompensation(league, offer);
}
