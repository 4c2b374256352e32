// Team contract offers, rights, age limits, fees and the offer-sheet procedure.
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <limits>

#include "world/gm/offersheet.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/openofferindex.h"
#include "world/teams/team.h"

namespace {

constexpr int kCompensationRounds = 3;  // 1st, 2nd and 3rd round picks per threshold level
constexpr int kTransferFeeFields = 3;   // player index, fee, valid (> 0)

void Trace(const char* text) {
  if (g_trace_mode) TraceLog(QLatin1String(text));
}

// Clamps where a plain cast would not keep the value: 3,000,000,000 becomes 2,147,483,647.
qint32 ToInt(qint64 value) {
  return static_cast<qint32>(
      std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

QString RoundWord(int round) {
  switch (round) {
    case 1:
      return QStringLiteral("1st");
    case 2:
      return QStringLiteral("2nd");
    default:
      return QStringLiteral("3rd");
  }
}

// "The 2015 1st round pick, the 2016 1st round pick and the 2015 3rd round pick."
QString DescribeMovedPicks(const QList<QPair<int, int>>& picks) {
  if (picks.isEmpty()) return QCoreApplication::translate("CPlayer", "No compensation needed.");
  QStringList parts;
  for (const auto& pick : picks)
    parts << QStringLiteral("the %1 %2 round pick").arg(pick.first).arg(RoundWord(pick.second));
  // The last part is taken off first so that "and" can precede it; a single pick needs neither
  // comma nor "and".
  QString text = parts.takeLast();
  if (!parts.isEmpty()) text = parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + text;
  text[0] = text.at(0).toUpper();
  return text + QLatin1Char('.');
}

}  // namespace

qint32 GetPlayerCompensationValue(const CPlayer* player) {
  if (!player) {
    Trace("GetPlayerCompensationValue - Player -> NULL ");
    return 0;
  }
  const int length = player->GetContractLength(true);
  // Also keeps the division below from dividing by zero.
  if (length <= 0) return 0;
  // 67 percent of the remaining value, spread over twice the contract length: 6,000,000 over 3
  // years gives 4,020,000 / 6, about 670,000.
  return ToInt(static_cast<qint64>(player->GetRemainingContractValue() * 0.67 / (2.0 * length)));
}

// The result is a position in the player's contract list, not an id, so it holds only while that
// list is unchanged. The first open offer of this team wins; -1 means none, or no such player.
int CTeam::GetContractOffer(int playerIndex) const {
  const CPlayer* player = GetPlayerByIndex(playerIndex);
  if (!player) {
    Trace("GetContractOffer - Player -> NULL ");
    return -1;
  }
  for (int i = 0; i < player->contracts.size(); ++i) {
    const CContract& contract = player->contracts.at(i);
    if (contract.teamId == id && contract.status == CContract::kOpenOffer) return i;
  }
  return -1;
}

bool CTeam::IsHumanControlled() const {
  // A team whose manager index finds nobody counts as not human controlled.
  const CPersonal* manager = GetPersonalByIndex(GetGmIndex());
  return manager && manager->humanManager;
}

bool CTeam::CheckPlayerRights(const CPlayer* player) const {
  const CLeague* own = GetLeagueByIndex(league);
  if (!own) {
    Trace("CheckPlayerRights - LeagueId -1");
    return false;
  }
  // A league with neither draft has no rights to respect, so the answer is true before the player
  // is even looked at, null included.
  if (!GetDraftByIndex(own->draftIndex) && !GetDraftByIndex(own->secondDraftIndex)) return true;
  if (!player) return false;
  const qint32 holder = player->GetRightsTeam(own->id);
  // A holder of -2 is accepted for any team; otherwise the rights must lie with this one.
  return holder == id || holder == -2;
}

bool CTeam::KiCheckPlayerMinMaxAge(int playerIndex, bool allowOverage, bool countOverage) const {
  const CPlayer* player = GetPlayerByIndex(playerIndex);
  if (!player) {
    Trace("KiCheckPlayerMinMaxAge - Player -> NULL ");
    // An unknown player passes the age check; callers must catch a bad index themselves.
    return true;
  }
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  if (!rules) return true;  // no rules, no age limits
  const int season = g_WorldState ? g_WorldState->Season : WorldDate().year();
  // Counted by year alone, so the birthday within the season plays no part.
  const int age = season - player->GetBirthYear();
  const bool overageSlot = allowOverage && countOverage && CountOverAgePlayers(false) < rules->overAgeLimit;
  int maximum = rules->maximumAge;
  // The top age year is reserved for overage slots when the league limits them. With a maximum of
  // 20 and a limit of 3, a 20-year-old passes if both flags are set and the team has two such
  // players; with three, or with either flag off, the maximum drops to 19.
  if (rules->overAgeLimit > 0 && !overageSlot) --maximum;
  return rules->minimumAge <= age && age <= maximum;
}

bool CTeam::IsProspect(const CPlayer* player) const {
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!player || !rules) return false;
  QDate date = WorldDate();
  // Age is taken on the day of the first scheduled game, so the status does not change during the
  // season; without a schedule today's date serves.
  if (const CGame* first = own->GetScheduleGame(0)) date = first->date;
  return player->GetAgeAtDate(date) < rules->prospectAgeLimit;
}

qint32 CTeam::GetTransferFee(int playerIndex) const {
  const CPlayer* player = GetPlayerByIndex(playerIndex);
  return TransferFeeWithSheet(*this, playerIndex, player, FindOfferSheetEntry(player, league));
}

// The fee comes from the first source with a positive amount: the sheet's home fee, or without a
// sheet the home league's agreement with itself, and then the team's own list. An unknown
// franchise ends the search with 0 before that list is read.
qint32 TransferFeeWithSheet(const CTeam& team, qint32 playerIndex, const CPlayer* player,
                            const OfferSheetEntry* sheet) {
  if (sheet) {
    if (!sheet->franchiseKnown) return 0;
    if (sheet->homeFee > 0) return sheet->homeFee;
  } else {
    const CTeam* franchise = player ? GetTeamByIndex(player->franchiseTeamId) : nullptr;
    if (!franchise) return 0;
    if (const CLeague* home = GetLeagueByIndex(franchise->league)) {
      const qint32 fee = home->GetAgreement(home->id);
      if (fee > 0) return fee;
    }
  }
  return ListedTransferFee(team, playerIndex);
}

qint32 ListedTransferFee(const CTeam& team, qint32 playerIndex) {
  const QList<qint32>& fees = team.transferFeeList;
  // The list is flat, three numbers to a row, and an incomplete last row is ignored. The rows 12,
  // 500, 0 and 12, 700, 1 give 700 for player 12, since the first is not valid.
  for (int row = 0; row + kTransferFeeFields <= fees.size(); row += kTransferFeeFields)
    if (fees.at(row) == playerIndex && fees.at(row + 2) > 0) return fees.at(row + 1);
  return 0;
}

bool CTeam::CanAffordOffer(const CPlayer* player, const CContract* offer) const {
  if (!player || !offer) return false;
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  // An offer must stay within 110 percent of the player's demand and within the team's room. With
  // a demand of 1,000,000 and room for 900,000, the limit is 900,000.
  qint64 limit = static_cast<qint64>(1.1 * player->CalcSalaryDemand(own, this, true, false, false));
  qint64 room = 0;
  if (rules && rules->salaryCap > 0) {
    // Widened to 64 bits first so that the chain of subtractions cannot overflow. Open offers
    // count as already spent, so several offers cannot use the same room.
    room = static_cast<qint64>(GetSalaryCap(true, true)) - GetPlayerCompensation() - GetPayroll(true, true) -
           openOfferSalaries;
  } else {
    room = static_cast<qint64>(transferFeesReceived) - GetPlayerCompensation() - transferFeesPaid - openOfferSalaries -
           playerExpenses + payrollBudget - GetRemainingPayrollCost(true);
  }
  limit = std::min(limit, room);
  const qint64 capHit = static_cast<qint64>(offer->GetCapHit(player, true, false));
  return capHit >= 0 && capHit <= limit;
}

void CTeam::match_offer_sheet(CPlayer* player, CContract* offer) {
  if (!player || !offer) return;
  const qint32 firstYear = offer->GetSalary(0, CContract::kMajor);
  // The first-year salary moves from the offering team's open-offer total to this team's. This
  // must happen before teamId is overwritten below, as that field is the only link to the offering
  // team.
  if (CTeam* offering = GetTeamByIndex(offer->teamId))
    offering->openOfferSalaries = ToInt(static_cast<qint64>(offering->openOfferSalaries) - firstYear);
  else
    Trace("match_offer_sheet: contract -> no team");
  offer->preferredOffer = false;
  offer->status = CContract::kOpenOffer;
  offer->teamId = id;
  NoteOpenOffer(player);
  openOfferSalaries = ToInt(static_cast<qint64>(openOfferSalaries) + firstYear);
  // Signing comes last, when the contract already stands as an open offer of this team.
  player->SignContract(offer, false, false);
}

void CTeam::PayOfferSheetCompensation(int playerIndex) {
  CPlayer* player = GetPlayerByIndex(playerIndex);
  const CLeague* own = GetLeagueByIndex(league);
  if (!player || !own) return;
  // The rights holder is the team to be paid, so this has to run while the rights still lie with
  // the former team.
  CTeam* former = GetTeamByIndex(player->GetRightsTeam(own->id));
  if (!former || former == this) return;

  // Stays 0 when the player has no agreed offer sheet from this team.
  qint32 average = 0;
  for (const CContract& contract : player->contracts) {
    if (contract.status == CContract::kOpenOffer && contract.teamId == id && contract.offerSheet && contract.agreed) {
      average = contract.GetAverageSalary(false);
      break;
    }
  }
  int level = 0;  // 1..6: the highest threshold the average exceeds
  // Searched from the top down, so the first hit is the highest. If the lowest thresholds are 1, 2
  // and 3 million, an average of 2.5 million gives level 2, and exactly 2 million only level 1.
  for (int k = CLeague::kOfferSheetCompensationLevels; k >= 1; --k) {
    if (average > own->financeValues[CLeague::kOfferSheetCompensationSlot + k - 1]) {
      level = k;
      break;
    }
  }

  // Only picks this team still owns change hands.
  QList<QPair<int, int>> moved;  // (year, round)
  if (level > 0) {
    const int year = WorldDate().year();
    for (int round = 1; round <= kCompensationRounds; ++round) {
      // The counters lie in groups of three per level, one for each round: level 2, round 3 reads
      // index 3 * 1 + 3 - 1 = 5.
      const int owed = own->seasonCounters[kCompensationRounds * (level - 1) + round - 1];
      for (int i = 0; i < owed; ++i) {
        // Picks start with next year's: in 2015, two owed means 2016 and 2017. A pick that has
        // been traded away is skipped and no later year replaces it.
        if (GetDraftPickOwner(year + 1 + i, round) != id) continue;
        SetDraftPickOwner(year + 1 + i, round, former->id);
        moved.append(qMakePair(year + 1 + i, round));
      }
    }
    // Sent even if no pick moved; the text then says that no compensation was needed.
    EmitWorldEvent(OfferSheetCompensationPaid{player->id, id, former->id, DescribeMovedPicks(moved)});
  }
  // Cleared at level 0 too, but not after the early returns above.
  offerSheetFlag = false;
}
