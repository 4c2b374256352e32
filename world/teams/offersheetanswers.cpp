/*
 * Settles a player's accepted offer for the club holding his rights or the club that made it. Each
 * answer first searches his contracts for an offer with the right marks and returns false,
 * changing nothing, when none fits. Declining and paying share one sequence: compensation, the
 * answered event, then the signing. Withdrawing edits the offer in place.
 */
#include "world/teams/offersheetanswers.h"

#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr quint16 kMoodOfferSheetMatched = 15;

// The club of the sheet he accepted, when `holder` holds his rights in its league; else null.
CTeam* SheetClubAnsweredBy(const CTeam& holder, CPlayer& player, CContract*& sheet) {
  // `sheet` may be filled even when the answer is null, so callers test the returned club first.
  sheet = FindAcceptedOfferSheet(player);
  CTeam* club = sheet ? GetTeamByIndex(sheet->teamId) : nullptr;
  if (!club || club == &holder || player.GetRightsTeam(club->league) != holder.id) return nullptr;
  return club;
}

// He signs his contract at `at`, and joins the club's foreigners when he is one in its league.
// SignContract's answer tells whether a roster move followed, so the contract itself is asked.
void SignAndCount(CPlayer& player, int at, CTeam& club) {
  player.SignContract(&player.contracts[at], false, false);
  if (at >= player.contracts.size() || player.contracts.at(at).status != CContract::kCurrent) return;
  const CLeague* league = GetLeagueByIndex(club.league);
  if (league && league->IsPlayerForeigner(&player, &club)) ++club.foreignerCount;
}

}  // namespace

CContract* FindAcceptedOfferSheet(CPlayer& player) {
  for (CContract& contract : player.contracts)
    if (contract.status == CContract::kOpenOffer && contract.offerSheet && contract.preferredOffer) return &contract;
  return nullptr;
}

bool MatchAcceptedOfferSheet(CTeam& holder, CPlayer& player) {
  CContract* sheet = nullptr;
  if (!SheetClubAnsweredBy(holder, player, sheet)) return false;
  // Sent before `holder` takes the contract over, so the event carries the sheet as it was found.
  EmitWorldEvent(OfferSheetAnswered{player.id, sheet, true});
  holder.match_offer_sheet(&player, sheet);
  player.AddMoodEvent(kMoodOfferSheetMatched);
  return true;
}

bool DeclineAcceptedOfferSheet(CTeam& holder, CPlayer& player) {
  CContract* sheet = nullptr;
  CTeam* club = SheetClubAnsweredBy(holder, player, sheet);
  if (!club) return false;
  // Kept as a position: `sheet` would dangle if a later call reallocated the list, while
  // `contracts[at]` is looked up afresh.
  const int at = static_cast<int>(sheet - player.contracts.constData());
  club->PayOfferSheetCompensation(player.id);
  EmitWorldEvent(OfferSheetAnswered{player.id, &player.contracts[at], false});
  SignAndCount(player, at, *club);
  return true;
}

CContract* FindChosenAgreedOffer(const CTeam& team, CPlayer& player) {
  for (CContract& contract : player.contracts)
    if (contract.status == CContract::kOpenOffer && contract.teamId == team.id && contract.preferredOffer &&
        contract.agreed)
      return &contract;
  return nullptr;
}

bool PayOfferSheetAndSign(CTeam& team, CPlayer& player) {
  CContract* offer = FindChosenAgreedOffer(team, player);
  if (!offer) return false;
  const int at = static_cast<int>(offer - player.contracts.constData());
  team.PayOfferSheetCompensation(player.id);
  EmitWorldEvent(OfferSheetAnswered{player.id, &player.contracts[at], false});
  SignAndCount(player, at, team);
  return true;
}

bool WithdrawChosenAgreedOffer(CTeam& team, CPlayer& player) {
  CContract* offer = FindChosenAgreedOffer(team, player);
  if (!offer) return false;
  // The closed status alone hides this offer from FindChosenAgreedOffer, so a second call cannot
  // take the same salary off twice.
  offer->status = CContract::kClosedByPlayer;
  offer->preferredOffer = false;
  offer->agreed = false;
  const qint32 salary = std::max(offer->GetSalary(0, CContract::kMajor), 0);
  // The sum stops at zero: 500 less a salary of 700 leaves 0, not -200.
  team.openOfferSalaries = std::max(team.openOfferSalaries - salary, 0);
  return true;
}
