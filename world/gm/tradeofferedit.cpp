/*
 * Builds, checks, grades and sends trade offers. Items enter through AddTradeOfferItem, which puts
 * an already answered offer back to open, so an earlier acceptance does not carry over to new
 * contents. SendTradeOffer then submits the offer itself or, when team one is not human
 * controlled, a copy with the sides swapped. ApplyTradeGrade turns a high enough grade into the
 * final-word status, which MayCarryOutTradeOffer asks for when the deal is not forced.
 */
#include "world/gm/tradeofferedit.h"

#include "world/gm/tradeoffer.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

constexpr int kTradingDeadlineEvent = 5;
constexpr int kEntryDraftEvent = 2;
constexpr int kDeadlineWindowDays = 7;
// The lowest grade that ApplyTradeGrade accepts. GetTradeGradeText has its own bounds and shows
// the "make a deal" text above 5, so the two must change together.
constexpr quint16 kAcceptedGrade = 6;

// 1 + the integer part of a real in [0, 3], kept within 1..3.
quint16 DrawAnswerDelay() { return static_cast<quint16>(RandRange1(3)); }

// Goes from team to league to rules and gives null as soon as one step is missing, so callers test
// the result.
const CLeagueRules* RulesOfTeam(const CTeam* team) {
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  return league ? GetRulesByIndex(league->rulesIndex) : nullptr;
}

// The refusal when `team` would hold more than `limit` contracts and gains players.
QString ContractLimitRefusal(const CTeam* team, int gained, int limit) {
  if (!team || gained <= 0) return {};
  // Reaching the limit exactly is allowed: with a limit of 50 and 49 contracts, gaining one player
  // passes and gaining two is refused.
  if (team->GetContractCount() + gained <= limit) return {};
  return QStringLiteral("%1 have already %2 players under contract.").arg(team->GetFullName()).arg(limit);
}

}  // namespace

// Submitted, awaiting and closed offers keep their status, so calling this after an edit does not
// bring a closed offer back.
void ReopenTradeOffer(CTradeOffer& offer) {
  if (offer.status == CTradeOffer::kRejected || offer.status == CTradeOffer::kFinalWord)
    offer.status = CTradeOffer::kOpen;
}

// All tests come before the first change, so a refusal leaves lists and status as they were.
// checkRules switches just the waiver and clause tests for players; the item limit holds
// regardless. The switch below relies on item.player being set for both player kinds.
QString AddTradeOfferItem(CTradeOffer& offer, bool sideOne, const TradeItem& item, bool checkRules, bool shownIsOwn) {
  const bool playerItem = item.kind == TradeItemKind::kPlayer || item.kind == TradeItemKind::kRights;
  if (playerItem && !item.player) return QStringLiteral("");
  if (item.kind == TradeItemKind::kPlayer && checkRules) {
    const CPlayer& player = *item.player;
    // Being on waivers blocks him only until they are cleared. The wording depends on whose side
    // is shown: the own team gets a plain refusal, otherwise the team giving him is named.
    if (player.onWaivers && !player.waiversCleared) {
      if (shownIsOwn) return QStringLiteral("It's not possible to trade %1!").arg(player.GetShortName());
      const CTeam* shown = GetTeamByIndex(sideOne ? offer.teamOne : offer.teamTwo);
      return QStringLiteral("The %1 will not trade %2!")
          .arg(shown ? shown->GetFullName() : QString(), player.GetShortName());
    }
    // The clause protects him against a move to the team that receives him.
    const CContract* contract = player.GetContract(false, false);
    // The receiver is the opposite side: a player added to side one would go to team two, so team
    // two is looked up in his clause list.
    const qint32 receiver = sideOne ? offer.teamTwo : offer.teamOne;
    if (contract && (contract->ntcOffered || contract->nmcOffered) && contract->IsTeamInClauseList(receiver))
      return QStringLiteral("%1 is using his No Trade Clause!").arg(player.GetShortName());
  }
  // Tested before adding, hence >=. It also precedes the duplicate tests, so a full side refuses
  // even an item it already holds.
  if ((sideOne ? offer.CountItemsOne() : offer.CountItemsTwo()) >= kTradeSideItemLimit)
    return QStringLiteral("You cannot offer more than five players and/or picks.");

  switch (item.kind) {
    case TradeItemKind::kPlayer: {
      QList<qint32>& list = sideOne ? offer.playersOne : offer.playersTwo;
      if (!list.contains(item.player->id)) list.append(item.player->id);
      break;
    }
    case TradeItemKind::kRights: {
      QList<qint32>& list = sideOne ? offer.rightsOne : offer.rightsTwo;
      if (!list.contains(item.player->id)) list.append(item.player->id);
      break;
    }
    // Picks need no duplicate test here, as the Add methods drop a pair that is already listed.
    case TradeItemKind::kPick:
      if (sideOne)
        offer.AddPickOne(item.pick, item.pickTeam);
      else
        offer.AddPickTwo(item.pick, item.pickTeam);
      break;
    case TradeItemKind::kSecondPick:
      if (sideOne)
        offer.AddSecondPickOne(item.pick, item.pickTeam);
      else
        offer.AddSecondPickTwo(item.pick, item.pickTeam);
      break;
  }
  // Also reached when the item was a duplicate and nothing was added.
  ReopenTradeOffer(offer);
  return {};
}

// Money alone is enough here, while CountItemsOne and CountItemsTwo leave it out.
bool TradeSideGives(const CTradeOffer& offer, bool sideOne) {
  if (sideOne)
    return !offer.playersOne.isEmpty() || !offer.rightsOne.isEmpty() || offer.picksOneCount > 0 ||
           offer.secondPicksOneCount > 0 || offer.moneyOne > 0;
  return !offer.playersTwo.isEmpty() || !offer.rightsTwo.isEmpty() || offer.picksTwoCount > 0 ||
         offer.secondPicksTwoCount > 0 || offer.moneyTwo > 0;
}

// Without rules, or with a maximum of 0 or less, there is no limit.
QString CheckTradeContractMax(const CTradeOffer& offer, const CLeagueRules* rules) {
  const int limit = rules ? rules->contractMaximum : 0;
  if (limit <= 0) return {};
  // Net players for team one; rights and picks do not count. If it sends one player and receives
  // three, the gain is 2, and team two is tested with -2, which passes at once.
  const int gainOne = offer.playersTwo.size() - offer.playersOne.size();
  // A team already above the limit may still trade when it gains no players; the other team is
  // tested all the same.
  QString refusal = ContractLimitRefusal(GetTeamByIndex(offer.teamOne), gainOne, limit);
  if (refusal.isEmpty()) refusal = ContractLimitRefusal(GetTeamByIndex(offer.teamTwo), -gainOne, limit);
  return refusal;
}

// Team one's finances are tested first, then the calendar of the league of `own`. A null `own`
// therefore skips only the calendar part.
bool IsTradeAnsweredAtOnce(const CTradeOffer& offer, const CTeam* own) {
  const CTeam* first = GetTeamByIndex(offer.teamOne);
  const CLeagueRules* rules = RulesOfTeam(first);
  if (first && rules) {
    // A cap or floor of 0 switches its test off. The floor test adds in 64 bits, so that payroll
    // plus compensation cannot wrap at 32 bits.
    if (rules->salaryCap > 0 && first->GetCapSpace(true) < 0) return true;
    if (rules->salaryFloor > 0 &&
        static_cast<qint64>(first->GetPayroll(true, true)) + first->GetPlayerCompensation() < rules->salaryFloor)
      return true;
  }
  if (!own) return false;
  const CLeague* league = GetLeagueByIndex(own->league);
  if (!league) return false;
  // The trading deadline counts on the day and within the seven-day window, the entry draft only
  // on the day itself.
  return HasLeagueEventToday(kTradingDeadlineEvent, league->id) ||
         HasLeagueEventWithinDays(kTradingDeadlineEvent, league->id, kDeadlineWindowDays) ||
         FindLeagueEventToday(kEntryDraftEvent, league->id) != nullptr;
}

// Needs an offer that is not closed, because GetFreeTradeOffer resets the closed record it hands
// out. On success the old offer is closed and the returned one takes its place.
CTradeOffer* MirrorTradeOffer(CTradeOffer& old) {
  // Taken while the old offer is still open, so that it cannot be its own mirror.
  CTradeOffer* mirror = GetFreeTradeOffer();
  if (!mirror || mirror == &old) return nullptr;
  const CTradeOffer source = old;
  old.status = CTradeOffer::kClosed;
  mirror->date = WorldDate();
  // The sides swap: an offer from team 4 to team 9 becomes one from team 9 to team 4, and each
  // list below changes sides with them.
  mirror->teamOne = source.teamTwo;
  mirror->teamTwo = source.teamOne;
  mirror->playersOne = source.playersTwo;
  mirror->playersTwo = source.playersOne;
  mirror->rightsOne = source.rightsTwo;
  mirror->rightsTwo = source.rightsOne;
  // Pairs are added one by one instead of copying the list, so that the mirror's pair counters
  // grow along with its lists.
  for (int i = 0; i + 1 < source.picksOne.size(); i += 2)
    mirror->AddPickTwo(source.picksOne[i], source.picksOne[i + 1]);
  for (int i = 0; i + 1 < source.picksTwo.size(); i += 2)
    mirror->AddPickOne(source.picksTwo[i], source.picksTwo[i + 1]);
  for (int i = 0; i + 1 < source.secondPicksOne.size(); i += 2)
    mirror->AddSecondPickTwo(source.secondPicksOne[i], source.secondPicksOne[i + 1]);
  for (int i = 0; i + 1 < source.secondPicksTwo.size(); i += 2)
    mirror->AddSecondPickOne(source.secondPicksTwo[i], source.secondPicksTwo[i + 1]);
  // The other side grades the offer that was built: the money changes sides with the teams.
  mirror->moneyOne = source.moneyTwo;
  mirror->moneyTwo = source.moneyOne;
  mirror->player = source.player;
  mirror->isTrade = true;
  mirror->status = CTradeOffer::kSubmitted;
  mirror->answerDelay = DrawAnswerDelay();
  return mirror;
}

// Grades fall into bands: 1 and 2 are far too weak, 3 and 4 too weak, 5 nearly enough, 6 and up a
// deal. Grade 0 takes its words from the offer's answer field.
QString GetTradeGradeText(quint16 grade, const CTradeOffer& offer) {
  if (grade == 0) return offer.GetRefusalText();
  if (grade <= 2) return QStringLiteral("The offer is far too weak and you have to offer much more.");
  if (grade <= 4)
    return QStringLiteral("The offer is too weak. You have to increase your offer to make this possible.");
  if (grade == 5) return QStringLiteral("This is an interesting offer but you have to increase your offer a little.");
  return QStringLiteral("Ok, let's make a deal.<br><br>Please finalize the trade.");
}

// A lower grade leaves the status alone, and a closed offer stays closed even with a high grade.
void ApplyTradeGrade(CTradeOffer& offer, quint16 grade) {
  if (grade >= kAcceptedGrade && offer.status != CTradeOffer::kClosed) offer.status = CTradeOffer::kFinalWord;
}

// Continue with the returned offer, not the one passed in: after mirroring, the latter is closed
// and its slot may be reused. A null team one takes the mirror path as well.
CTradeOffer* SendTradeOffer(CTradeOffer& offer, bool moneyTransfer) {
  offer.isTrade = !moneyTransfer;
  if (moneyTransfer) {
    // Stamped before the offer goes out, so the date stays set even when mirroring then fails and
    // null is returned.
    if (CPlayer* player = GetPlayerByIndex(offer.player)) player->transferQuoteDate = WorldDate();
  }
  CTradeOffer* sent = &offer;
  const CTeam* first = GetTeamByIndex(offer.teamOne);
  if (first && first->IsHumanControlled()) {
    offer.status = CTradeOffer::kSubmitted;
    offer.answerDelay = DrawAnswerDelay();
  } else {
    sent = MirrorTradeOffer(offer);
    if (!sent) return nullptr;
  }

  return sent;
}
