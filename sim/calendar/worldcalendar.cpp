// The world calendar's dated steps.
#include <QList>
#include <algorithm>

#include "sim/calendar/leaguepass.h"
#include "sim/sim.h"
#include "world/gm/atoncerefusals.h"
#include "world/gm/dailyteamjobs.h"
#include "world/gm/offersheet.h"
#include "world/gm/signingavailability.h"
#include "world/gm/signingsheet.h"
#include "world/gm/tradeoffer.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/order/leagueorder.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/unattachedplayers.h"
#include "world/teams/staffindex.h"
#include "world/teams/team.h"

namespace {

// Lead time before the induction: with an induction on 10 November the nominees are picked on 3
// November.
constexpr int kNomineeLeadDays = 7;

void ShowProgress(const DayState& day) {
  if (g_CSim) g_CSim->UpdateProgress(day.progressLeague, false, false, false);
}

// The year is not compared, so a step guarded by this comes round once every year.
bool IsOn(const QDate& date, int month, int dayOfMonth) { return date.month() == month && date.day() == dayOfMonth; }

// The lineup lists in the order of the check, with the word of each trace line.
struct LineList {
  // A pointer to member lets one loop read the differently named lists of any team.
  QVector<qint32> CTeam::*members;
  const char* word;
};
constexpr LineList kLineLists[] = {
    {&CTeam::forwardLines, "off"}, {&CTeam::defencePairs, "def"},  {&CTeam::powerPlay54, "pp5"},
    {&CTeam::powerPlay53, "pp4"},  {&CTeam::penaltyKill45, "pk4"}, {&CTeam::penaltyKill35, "pk3"},
    {&CTeam::fourOnFour, "ev"},    {&CTeam::lineupGoalies, "g"},
};

}  // namespace

void RunTradeOfferAnswers(DayState& day) {
  ShowProgress(day);
  RunKiTradeOfferAnswers();
}

void PlaceUnattachedPlayers(DayState& day) {
  if (!IsOn(day.today, 11, 1)) return;
  QList<CPlayer*> freeAgents;
  // A player without a team whose franchiseTeamId is still set is left out, as are removed and
  // retired ones.
  for (CPlayer* player : g_PlayerList)
    if (player && !player->removed && !player->retired && player->team == kNoIndex &&
        player->franchiseTeamId == kNoIndex)
      freeAgents.append(player);
  // Placement follows this order, best first; the stable sort keeps equally rated players in world
  // list order.
  std::stable_sort(freeAgents.begin(), freeAgents.end(), SortPlayersByOverallRatingDesc);
  QList<CLeague*> leagues;
  for (CLeague* league : g_LeagueList) {
    if (!league || !league->isFullLeague || league->isPlayable || league->juniorType == kCollegeLeague) continue;
    // Set before any player is placed, and only for the leagues handed to PlaceUnattachedPlayer.
    league->scratchValue2 = league->GetTeamCount(-1, -1);
    leagues.append(league);
  }
  for (CPlayer* player : freeAgents) {
    ShowProgress(day);
    PlaceUnattachedPlayer(player, leagues);
  }
  // Filling waits until every free agent has been through placement, so it works on the rosters
  // that placement left. Leagues without rules, or with an active roster of 0, are not filled.
  for (CLeague* league : leagues) {
    const CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
    if (!rules || rules->activeRoster == 0) continue;
    ShowProgress(day);
    league->KiFillLowerLeagueRosters();
  }
}

void RunEndOfAugustSignings(DayState& day) {
  if (!IsOn(day.today, 8, 31)) return;
  QList<CLeague*> leagues;
  for (CLeague* league : g_LeagueList)
    if (league && league->isPlayable) leagues.append(league);
  // Signings in an earlier league come before those of a later one, so the order decides who goes
  // first; leagues that compare equal keep their list order.
  std::stable_sort(leagues.begin(), leagues.end(), SortLeaguesByQualityDesc);
  const OfferSheetScope offers;   // kept over the leagues: their signings note what they change
  const SigningSheetScope sheet;  // and change no ratings, retirements, injuries or names
  const StaffIndexScope staff;    // each club's passes ask for its general manager
  // Each player's print is taken once for all of them (a signing notes the move); the answers
  // themselves are by league.
  const SigningAvailabilityMemo availability(SigningAvailabilityMemo::kTrustUntilMoved);
  const AtOnceRefusalScope refusals;  // kept over the leagues with the offer sheet
  for (CLeague* league : leagues) {
    ShowProgress(day);
    league->SignRemainingFreeAgents();
  }
}

void RunTradeConfirmationCountdown(DayState& day) {
  for (CTradeOffer* offer : g_TradeOfferList) {
    if (!offer || offer->status != CTradeOffer::kFinalWord) continue;
    ShowProgress(day);
    // Zero is tested before the count drops, so an offer lasts one run longer than its number:
    // with replyDays 2 the runs leave 1, then 0, and the third rejects it.
    if (offer->replyDays > 0)
      --offer->replyDays;
    else
      offer->status = CTradeOffer::kRejected;
  }
}

void RunHallOfFameDates(DayState& day) {
  if (g_HallOfFame && g_HallOfFame->inductionDate.isValid()) {
    // Both dates are matched by equality, so the step relies on being run on each calendar day.
    if (day.today == g_HallOfFame->inductionDate) {
      HoldHallOfFameInduction();
      // Moved only after the induction has been held; from then on the nominee test counts back
      // from next year's date. Qt turns 29 February into 28 February when the next year has none.
      g_HallOfFame->inductionDate = g_HallOfFame->inductionDate.addYears(1);
    } else if (day.today == g_HallOfFame->inductionDate.addDays(-kNomineeLeadDays)) {
      SelectHallOfFameNominees();
    }
  }
  ShowProgress(day);
}

// Reports only and changes no lineup: on the first of a month, with both debug switches on, it
// checks active teams of playable leagues.
void TraceLineupChecks(DayState& day) {
  if (!g_bDebug || !g_trace_mode || day.today.day() != 1) return;
  const QString date = ConvertDateToShortString(day.today);
  for (const CTeam* team : g_TeamList) {
    if (!team || !team->active) continue;
    const CLeague* league = GetLeagueByIndex(team->league);
    if (!league || !league->isPlayable) continue;
    for (const LineList& list : kLineLists) {
      for (qint32 id : team->*list.members) {
        // A negative id is an open spot, and an id that finds no player is passed over too.
        const CPlayer* player = id < 0 ? nullptr : GetPlayerByIndex(id);
        if (!player || player->team == team->id) continue;
        // The word of the list is the fifth argument but is printed before the third. Filling all
        // places in one arg call keeps a percent sign in a name from being taken for a place.
        TraceLog(QStringLiteral("%1 - %2 wrong lineup (%5) (%3 - %4)")
                     .arg(date, player->GetFullName(), team->GetFullName(-1), league->abbreviation,
                          QLatin1String(list.word)));
      }
    }
  }
}
