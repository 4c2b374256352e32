// Whether and why a team may approach a player: contract refusals, trades, over-age players,
// weak positions and the salary the team would offer.
#include <QDate>
#include <algorithm>
#include <cmath>
#include <limits>

#include "world/gm/offersheet.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/salaryoffer.h"
#include "world/teams/team.h"

namespace {

// Codes of a transfer table entry. Any entry above 0 is treated like kTransferInWindow, and 0
// stands for no entry.
constexpr qint32 kRefuseTransfers = -3;   // transfer table: the league's players refuse
constexpr qint32 kTransferInWindow = -2;  // only between 23 June and 31 August
constexpr qint32 kTransferAlways = -1;
constexpr qint32 kEuropeanJunior = 1;
// Larger than any real season, so it serves as the start of a minimum search and still reads as
// "not yet" when compared with the current year.
constexpr quint16 kNoCollegeSeason = 9999;

int WorldYear() { return WorldDate().year(); }

// The entry of `league`'s transfer table for the league `other`; 0 when it has none.
qint32 TransferEntry(const CLeague* league, const CLeague* other) {
  // The entry is read from the side of `league`, so the order of the arguments matters: the
  // refusal text asks the table of the player's league in one place and the club's own table in
  // another.
  return league && other ? league->GetAgreement(other->id) : 0;
}

bool SignsOnlyInWindow(qint32 entry) { return entry > 0 || entry == kTransferInWindow; }

bool IsOffseason(const CLeague* league) { return league && league->seasonPhase == kPhaseOffseason; }

// Any missing link from city to state to nation gives null, and the caller then skips its
// continent test.
const CNation* NationOfCity(int cityIndex) {
  const CCity* city = GetCityByIndex(cityIndex);
  const CState* state = city ? GetStateByIndex(city->stateIndex) : nullptr;
  return state ? GetNationByIndex(state->nationIndex) : nullptr;
}

// The earliest season of his lines whose league field is 0; kNoCollegeSeason when none.
int FirstHomeSeason(const CPlayer& player) {
  // Only the lines of his own kind are read, skater or goalie, and null lines are passed over.
  int first = kNoCollegeSeason;
  if (player.IsSkater()) {
    for (const CSkaterStatLine* line : player.skaterSeasonLines)
      if (line && line->league == 0) first = std::min<int>(first, line->season);
  } else {
    for (const CGoalieStatLine* line : player.goalieSeasonLines)
      if (line && line->league == 0) first = std::min<int>(first, line->season);
  }
  return first;
}

// Behind the Iron Curtain a player may sign abroad only after his first season at home.
bool IsHeldByIronCurtain(const CPlayer& player) {
  // The rule holds in the historical world alone, from 1956 to 1990 with both years included.
  const int year = WorldYear();
  if (WorldGameMode() != kHistoricalWorld || year < 1956 || year > 1990) return false;
  const CNation* nation = GetNationByIndex(player.GetNationIndex());
  // The two nations are matched by their exact names in the data. A player whose nation is not
  // found goes on to the birthplace test.
  if (nation && (nation->name == QLatin1String("The United States") || nation->name == QLatin1String("Canada")))
    return false;
  const CCity* birthCity = GetCityByIndex(player.GetBirthCityIndex());
  if (!birthCity) return false;
  // The region is also found by name; the end test must come before the iterator is read, as the
  // world may have no such region.
  const auto region = std::find_if(g_RegionList.cbegin(), g_RegionList.cend(),
                                   [](const CRegion* r) { return r && r->name == QLatin1String("Iron Curtain"); });
  if (region == g_RegionList.cend() || !(*region)->ContainsCity(birthCity)) return false;
  // With a first home season of 1975 he is held in 1974 and free from 1975 on. A player with no
  // such season is compared with 9999 and stays held.
  return year < FirstHomeSeason(player);
}

}  // namespace

// Returns the first reason that applies, so the order of the tests decides which text is shown:
// transfer rules first, then the player's own wishes and origin. It never returns an empty text,
// so the answer can't be used to tell whether a signing is allowed.
QString CTeam::GetContractOfferRefusalText(const CPlayer* player) const {
  const QString notPossible = QStringLiteral("Signing not Possible");
  const CLeague* own = GetLeagueByIndex(league);
  if (!player || !own) return notPossible;

  const QDate today = WorldDate();
  const QDate windowStart(today.year(), 6, 23);
  const QDate windowEnd(today.year(), 8, 31);
  // Both end days belong to the window, which is laid in the current world year.
  const bool inWindow = today >= windowStart && today <= windowEnd;
  // The restricted free agent route further down is open only to a human team or to one whose flag
  // UpdateOfferSheetFlag left set.
  const bool rightsCheck = IsHumanControlled() || offerSheetFlag;
  const CTeam* franchise = GetTeamByIndex(player->franchiseTeamId);
  const CLeague* franchiseLeague = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  const CLeagueRules* rules = RulesOf(own);
  const CContract* current = player->GetContract(false, false);
  const CContract* next = player->GetContract(true, false);
  const qint32 rightsHolder = player->GetRightsTeam(own->id);
  // Where the league keeps rights, any holder but this team counts as elsewhere, except the value
  // -2.
  const bool rightsElsewhere = rules && rules->leagueRights && rightsHolder != -2 && rightsHolder != id;
  // When this is true, `franchise` and `franchiseLeague` are both non-null; the texts below that
  // name the franchise league rely on it.
  const bool elsewhere = franchise && franchiseLeague && franchise != this;
  const bool otherLeague = franchiseLeague && franchiseLeague != own;
  const qint32 entry = TransferEntry(own, franchiseLeague);
  const bool outClauseHere = current && current->terminationClauseLeague == own->id;

  // For such a player the whole block of transfer rules is skipped and only the personal reasons
  // at the end are tried.
  const bool farmOfEuropeanJunior =
      franchise && IsParentTeamOf(*franchise, id) && franchiseLeague && franchiseLeague->juniorType == kEuropeanJunior;
  if (!farmOfEuropeanJunior) {
    // No rule stands in the way here, so the reason is sought in the leagues that hold his rights
    // and in his own will.
    if (player->CanBeSignedByTeam(id, league)) {
      // A league of equal or higher prestige that holds an entry for him and refuses transfers to
      // this one makes him decline.
      for (const CPlayer::RightsEntry& pair : player->rights) {
        const CLeague* other = GetLeagueByIndex(pair.first);
        if (other && other->prestige >= own->prestige && TransferEntry(other, own) == kRefuseTransfers)
          return QStringLiteral("%1 does not want to play in the %2").arg(player->GetFullName(), own->name);
      }
      if (franchiseLeague && franchiseLeague->juniorType == kEuropeanJunior) {
        if (!player->willingToLeaveClub)
          return QStringLiteral("%1 doesn't want to leave his team.").arg(player->GetFullName());
        // The level of the team is asked about only while this league is in its offseason.
        if (IsOffseason(own) && !player->AcceptsTeamLevel(this))
          return QStringLiteral("%1 is not interested in moving to your team.").arg(player->GetFullName());
      }
    } else {
      // The transfer rules are in the way: find the rule, unless another one clears him.
      bool clear = false;
      // `clear` is set when one of these routes would let him come: a recent trade, an out clause
      // for this league with both leagues in offseason and no next contract, an entry that always
      // allows it, or an open window.
      if (elsewhere && !rightsElsewhere) {
        clear = IsRecentlyTraded(player->id) ||
                (otherLeague && IsOffseason(franchiseLeague) && IsOffseason(own) && !next && outClauseHere) ||
                (otherLeague && entry == kTransferAlways) || (otherLeague && SignsOnlyInWindow(entry) && inWindow);
      }
      // This route does not depend on the ones above and may clear a player whose league rights
      // lie elsewhere, though that case is still answered first below.
      if (!clear && rightsCheck && rules && rules->restrictedFreeAgents && player->IsRightsHeldByOtherTeam(this))
        clear = true;

      if (elsewhere) {
        if (rightsElsewhere) return QStringLiteral("You don't own the league rights");
        if (otherLeague) {
          // The window and the out clause are tested before `clear` is looked at, so the more
          // exact text wins over the general one.
          if (SignsOnlyInWindow(entry) && !inWindow)
            return QStringLiteral("You can only sign this player between %1 and %2")
                .arg(ConvertDateToShortString(windowStart), ConvertDateToShortString(windowEnd));
          if (outClauseHere) {
            if (!IsOffseason(franchiseLeague))
              return QStringLiteral("It's not Offseason in the %1").arg(franchiseLeague->name);
            if (!IsOffseason(own)) return QStringLiteral("It's not Offseason in the %1").arg(own->name);
            if (next) return QStringLiteral("%1 has renewed his contract.").arg(player->GetFullName());
          }
        }
        if (!clear) return QStringLiteral("It's not possible to sign players from the %1").arg(franchiseLeague->name);
      } else if (!clear) {
        // Reached for a player with no other club in a known league, so what remains is age.
        if (KiCheckPlayerMinMaxAge(player->id, true, true)) return notPossible;
        // Age is the difference of calendar years: someone born in December 2000 counts as 20 from
        // 1 January 2020.
        const int age = WorldYear() - player->GetBirthYear();
        if (rules && age < rules->minimumAge) return QStringLiteral("The player is too young.");
        if (rules && age > rules->maximumAge) return QStringLiteral("The player is too old.");
        return QStringLiteral("The players age does not match the rules.");
      }
    }
  }

  const CNation* clubNation = NationOfCity(city);
  const CNation* playerNation = GetNationByIndex(player->GetNationIndex());
  const CNation* secondNation = GetNationByIndex(player->secondNationality);
  // He must be foreign to the club's continent by both nationalities; a second one from that
  // continent lifts the objection, a missing one does not. Fictional worlds skip the test.
  if (clubNation && playerNation && clubNation->continentIndex != playerNation->continentIndex &&
      (!secondNation || secondNation->continentIndex != clubNation->continentIndex) &&
      WorldGameMode() != kFictionalWorld && !player->IsWillingToPlayInTeamRegion(this))
    return QStringLiteral("%1 is not interested in talking to teams in %2 right now.")
        .arg(player->GetShortName(), clubNation->name);
  if (own->juniorType != kProfessionalLeague && !player->CanPlayInLeague(own))
    return QStringLiteral("I don't want to play in a %1.").arg(own->GetJuniorTypeName());
  if (player->WantsToStayInCollege(own) && WorldGameMode() == kModernWorld)
    return QStringLiteral("Sorry, I want to play college hockey this year.");
  if (IsHeldByIronCurtain(*player)) return QStringLiteral("This player is not permitted to sign with a foreign team.");
  return notPossible;
}

// Trades are possible only inside one league and only with another team's player; a league without
// rules allows none.
bool CTeam::CanTradeForPlayer(const CPlayer* player) const {
  const CTeam* franchise = player ? GetTeamByIndex(player->franchiseTeamId) : nullptr;
  if (!franchise || franchise == this || franchise->league != league) return false;
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  if (!rules || !rules->trading) return false;
  // The deadline day itself is still open for trading.
  return !rules->hasTradingDeadline || WorldDate() <= rules->tradingDeadline;
}

void CTeam::AddTradedPlayer(qint32 playerId, qint32 teamId) {
  // The list is flat, one row being player, team and days left; these must be appended together
  // and in this order, since IsRecentlyTraded reads by offset.
  recentTrades << playerId << teamId << kRecentTradeDays;
  // The count is derived from the list each time and capped at 65535 to fit its 16 bits.
  recentTradesCount = static_cast<quint16>(std::min(recentTrades.size() / kRecentTradeFields, 65535));
}

bool CTeam::IsRecentlyTraded(qint32 playerId) const {
  // The bound keeps an incomplete last row from being read. A row whose days have run down to 0 no
  // longer counts, even if it is still in the list.
  for (int row = 0; row + kRecentTradeFields <= recentTrades.size(); row += kRecentTradeFields)
    if (recentTrades.at(row) == playerId && recentTrades.at(row + 2) > 0) return true;
  return false;
}

// The flag starts as true and each failed test clears it; a league without a draft or a team
// without an owner keeps it true once the money test is passed.
void CTeam::UpdateOfferSheetFlag() {
  offerSheetFlag = true;
  const CLeague* own = GetLeagueByIndex(league);
  const CLeagueRules* rules = RulesOf(own);
  if (!rules || !rules->restrictedFreeAgents) {
    offerSheetFlag = false;
    return;
  }
  qint64 money = 0;
  // With a cap the room under it is measured, otherwise the budget plus fees received less what is
  // spent or promised. The first operand is widened so that the whole sum runs in 64 bits.
  if (rules->salaryCap > 0)
    money = static_cast<qint64>(GetSalaryCap(true, true)) - GetPlayerCompensation() - GetPayroll(true, true);
  else
    money = static_cast<qint64>(transferFeesReceived) + payrollBudget - GetPlayerCompensation() - transferFeesPaid -
            openOfferSalaries - playerExpenses - GetRemainingPayrollCost(true);
  // With a maximum salary of 10,000,000 the team needs 17,500,000; exactly that much passes.
  if (money < 1.75 * own->GetMaximumSalary()) {
    offerSheetFlag = false;
    return;
  }
  if (!GetDraftByIndex(own->draftIndex)) return;
  const int year = WorldYear();
  // One pick owned by another team in any of the next three years is enough to clear the flag.
  for (int ahead = 1; ahead <= 3; ++ahead) {
    if (GetDraftPickOwner(year + ahead, 1) != id) {
      offerSheetFlag = false;
      return;
    }
  }
  const CPersonal* owner = GetPersonalByIndex(GetOwnerIndex());
  if (!owner) return;
  // A fresh random draw decides, so two calls on the same data may differ; an owner with patience
  // below 10 can pass only on a negative draw.
  offerSheetFlag = RandScaled(12.0) + 10.0 <= owner->financialPatience;
}

// Counts the team's own over-age players under contract plus its open offers to over-age players
// of other franchises. With `nextSeason` its own players are judged by the contract that will then
// be in force.
quint16 CTeam::CountOverAgePlayers(bool nextSeason) const {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(league));
  if (!rules) return 0;
  const int year = WorldYear();
  // Turns the maximum into a strict comparison: with a maximum age of 21 the limit is 20, so a
  // player of 21 counts.
  const int limit = rules->maximumAge - 1;
  int count = 0;
  for (const CPlayer* player : g_PlayerList) {
    if (!player || player->retired) continue;
    const int age = year - player->GetBirthYear();
    if (player->franchiseTeamId == id) {
      const CContract* current = player->GetContract(false, false);
      if (!nextSeason) {
        if (current && age > limit) ++count;
        continue;
      }
      const CContract* next = player->GetContract(true, false);
      // Someone without a contract or in his last year is judged by his next contract and one year
      // older: at 20 with a limit of 20 he counts as 21, provided that contract is with this team.
      const bool takesNext = !current || current->GetYearsRemaining() == 1;
      const CContract* counted = takesNext ? next : current;
      if (counted && counted->teamId == id && player->GetAgeInSeason(year) + (takesNext ? 1 : 0) > limit) ++count;
    } else if (age > limit) {
      // Each open offer adds one, so two offers to the same player count twice.
      for (const CContract& contract : player->contracts)
        if (contract.status == CContract::kOpenOffer && contract.teamId == id) ++count;
    }
  }
  return static_cast<quint16>(std::min(count, 65535));
}

QList<CPlayer*> GetExcessOverAgePlayers(const CTeam& team) {
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(team.league));
  // 99 stands for no limit, which is also what missing rules or a limit of 0 give. Once the next
  // test is passed, `rules` is therefore known to be non-null.
  const int limit = rules && rules->overAgeLimit > 0 ? rules->overAgeLimit : 99;
  if (limit >= 99) return {};
  const int year = WorldYear();
  QList<CPlayer*> overAge;
  for (CPlayer* player : g_PlayerList)
    if (player && !player->retired && player->franchiseTeamId == team.id &&
        year - player->GetBirthYear() >= rules->maximumAge)
      overAge.append(player);
  if (overAge.size() <= limit) return {};
  // The weakest come first, equal ability by last name, because the front of the list is what gets
  // cut.
  std::stable_sort(overAge.begin(), overAge.end(), [](const CPlayer* a, const CPlayer* b) {
    if (a->ability != b->ability) return a->ability < b->ability;
    return a->GetLastName() < b->GetLastName();
  });
  // With five over-age players and a limit of three, the two weakest are returned.
  return overAge.mid(0, overAge.size() - limit);
}

void CTeam::ReleaseExcessOverAgePlayers() {
  // The list is complete before the first release, so changes to the rosters can't disturb the
  // walk.
  for (CPlayer* player : GetExcessOverAgePlayers(*this)) ReleasePlayer(player, false);
}

void CTeam::ReleasePlayerWithNews(CPlayer* player, bool byManager) {
  if (!player) return;
  if (byManager)
    ReleasePlayerByManager(player, false);
  else
    ReleasePlayer(player, false);
  // Sent after either kind of release; the player's record must still exist then, as his id is
  // read from it.
  EmitWorldEvent(PlayerBoughtOut{player->id, id});
}

QString CTeam::GetWeaknessText() const {
  // The names must stay in the index order of positionNeeds.
  static const char* const kNames[kPositionNeedCount] = {"Goalie",    "Left Defense", "Right Defense",
                                                         "Left Wing", "Center",       "Right Wing"};
  // Only the first position with need 0 is named, so a weak goalie position hides a weak wing.
  for (int position = 0; position < kPositionNeedCount; ++position)
    if (positionNeeds[position] == 0) return QLatin1String(kNames[position]);
  return QStringLiteral("none.");
}

double CTeam::GetWeakestAbility(int group) const {
  // Also the answer when nobody fits, so a caller must expect 99.0 for an empty group.
  double weakest = 99.0;
  for (const CPlayer* player : franchiseRoster) {
    if (!player || player->removed || player->retired || player->GetTryoutContract()) continue;
    const int best = player->GetBestPosition();
    // Groups 1 and 2 both take every defenceman and groups 3 and 5 every winger, without regard to
    // side. Goalies and defencemen go by their own position, forwards by their best one; -1 takes
    // everyone.
    const bool fits = group == -1 || (group == 0 && player->position == kPositionGoalie) ||
                      ((group == 1 || group == 2) && player->IsDefenceman()) ||
                      (group == 4 && best == kPositionCentre) ||
                      ((group == 3 || group == 5) && (best == kPositionLeftWing || best == kPositionRightWing));
    if (fits) weakest = std::min(weakest, player->GetEstimatedAbility(this));
  }
  return weakest;
}

qint32 CTeam::GetSalaryOfferFor(int playerIndex) const {
  const CPlayer* player = GetPlayerByIndex(playerIndex);
  if (!player) return 0;
  const qint32 demand = player->CalcSalaryDemand(GetLeagueByIndex(league), this, false, false, false);
  const OfferSheetEntry* sheet = FindOfferSheetEntry(player, league);
  // The best position noted in the offer sheet entry is used when there is one, and worked out
  // only otherwise.
  return SalaryOfferForDemand(*this, sheet ? sheet->bestPosition : player->GetBestPosition(), demand);
}

qint32 SalaryOfferForDemand(const CTeam& team, int best, qint32 demand) {
  return SalaryOfferForDemand(team, best, demand, RulesOf(GetLeagueByIndex(team.league)));
}

qint32 SalaryOfferForDemand(const CTeam& team, int best, qint32 demand, const CLeagueRules* rules) {
  double offer = demand * 1.05;
  // A position outside the table, such as -1, leaves the offer without a need factor.
  if (best >= 0 && best < kPositionNeedCount) {
    // Need 0 is the weak spot GetWeaknessText reports and raises the offer; need 2 lowers it.
    if (team.positionNeeds[best] == 0) offer *= 1.05;
    if (team.positionNeeds[best] == 2) offer *= 0.95;
  }
  const double cap = rules && rules->salaryCap > 0 ? rules->salaryCap : 0.0;
  if (cap > 0.0) {
    // The largest shortfall must be tested first, or the mildest factor would catch them all. With
    // a cap of 80 million and a budget of 62 million, 60 is not above 62 but 64 is, so the factor
    // is 0.9: a demand of 1,000,000 at need 0 goes from 1,102,500 to 992,250.
    if (0.75 * cap > team.payrollBudget)
      offer *= 0.8;
    else if (0.8 * cap > team.payrollBudget)
      offer *= 0.9;
    else if (0.9 * cap > team.payrollBudget)
      offer *= 0.95;
  }
  // std::round in line: the demand is a whole qint32 and the factors are at most 1.1025, so the
  // offer's whole part fits a qint64 and its fraction is exact.
  const double whole = static_cast<double>(static_cast<qint64>(offer));
  const double rounded = std::fabs(offer - whole) >= 0.5 ? whole + (offer < 0.0 ? -1.0 : 1.0) : whole;
  // The clamp makes a negative demand an offer of 0 and keeps a very large one within qint32,
  // where the cast would otherwise be undefined.
  return static_cast<qint32>(std::clamp(rounded, 0.0, static_cast<double>(std::numeric_limits<qint32>::max())));
}
