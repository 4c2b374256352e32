// Decisions on contract offers: the player's daily choice among his agreed offers, his answer
// to his franchise team's extension offers, and the offseason decay of his demand memory.
#include <QList>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/capcommitments.h"
#include "world/teams/team.h"

namespace {
constexpr quint16 kMoodOfferSheetMatched = 15;
constexpr quint16 kMoodExtensionSigned = 17;
constexpr int kContentmentStep = 15;
constexpr double kNotableAbility = 8.5;
constexpr double kDemandDecay = 0.99;

CTeam* TeamOf(const CContract& offer) { return GetTeamByIndex(offer.teamId); }
CLeague* LeagueOf(const CTeam* team) { return team ? GetLeagueByIndex(team->league) : nullptr; }
CLeague* LeagueOf(const CContract& offer) { return LeagueOf(TeamOf(offer)); }

bool IsOpen(const CContract& offer) { return offer.status == CContract::kOpenOffer; }
// Open, agreed and not the one he waits on.
bool IsAgreedRival(const CContract& offer) { return IsOpen(offer) && offer.agreed && !offer.preferredOffer; }

CTeam* CurrentManagerTeam() {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  return manager ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
}

// The offering team no longer counts the offer's first-year salary among its open offers.
void ReleaseOffer(const CContract& offer) {
  CTeam* team = TeamOf(offer);
  if (!team) return;
  const qint32 salary = std::max(offer.GetSalary(0, CContract::kMajor), 0);
  team->openOfferSalaries = std::max(team->openOfferSalaries - salary, 0);
}

// A computer bidder takes a set-aside offer back, except in its league's offseason from June on.
// An offer kept open stays in its team's total: the team may still raise it, close it or see it
// signed, and each of those takes its first year off again. One his new demands closed is taken
// back in any case.
void WithdrawComputerOffer(CContract& offer) {
  const CTeam* team = TeamOf(offer);
  if (!team || !team->IsAreaHandledByAi(kTransactionsArea)) return;
  const CLeague* league = LeagueOf(team);
  const bool keepOpen = IsOpen(offer) && league && league->seasonPhase == kPhaseOffseason && WorldDate().month() >= 6;
  if (keepOpen) return;
  ReleaseOffer(offer);
  offer.status = CContract::kClosedByPlayer;
}

// A day on which a prestige-1.0 league's above-average offer, or a lesser league's offer at or
// below its average salary, is signed at once.
bool IsSignNowDay(const CContract& offer) {
  const CLeague* league = LeagueOf(offer);
  const QDate today = WorldDate();
  if (!league || !today.isValid()) return false;
  const qint32 average = offer.GetAverageSalary(false);
  const qint32 leagueAverage = league->financeValues[CLeague::kSalaryAverageSlot];
  const int month = today.month();
  const int day = today.day();
  if (league->prestige == 1.0) return average > leagueAverage && month == 7 && day <= 21;
  if (league->prestige < 1.0) return average <= leagueAverage && ((month == 7 && day >= 16) || month == 8);
  return false;
}

// He still waits before signing the offer.
bool Waits(const CContract& offer) { return offer.daysToAnswer > 0 && !IsSignNowDay(offer); }

// The team's league index, kNoIndex when the team or its league is missing.
qint32 LeagueIndexOf(const CTeam* team) { return LeagueOf(team) ? team->league : kNoIndex; }

void TellOfferDeclined(const CTeam* chosenTeam, const CPlayer& player, const CContract& chosen,
                       const CContract& declined) {
  if (chosenTeam && TeamOf(declined))
    EmitWorldEvent(OfferDeclined{player.id, chosenTeam->id, LeagueIndexOf(chosenTeam), &chosen, &declined});
}

void TellOfferChosen(const CPlayer& player, const CTeam* team, const CContract& chosen) {
  if (team) EmitWorldEvent(OfferChosen{player.id, team->id, LeagueIndexOf(team), &chosen});
}

bool Sign(CPlayer& player, CContract& offer, bool withNews) {
  EmitWorldEvent(OfferAccepted{player.id, &offer});
  return player.SignContract(&offer, false, withNews);
}

void CountForeigner(CPlayer& player, CTeam* team, const CLeague* league) {
  if (team && league && league->IsPlayerForeigner(&player, team)) ++team->foreignerCount;
}

// The marked (preferred) and best offer among the candidates, in list order; -1 when none.
template <class IsCandidate>
void FindMarkedAndBest(CPlayer& player, IsCandidate isCandidate, int& marked, int& best) {
  marked = -1;
  best = -1;
  for (int i = 0; i < player.contracts.size(); ++i) {
    if (!isCandidate(player.contracts.at(i))) continue;
    if (player.contracts.at(i).preferredOffer) marked = i;
    if (best < 0 || player.IsBetterOffer(static_cast<quint16>(i), static_cast<quint16>(best))) best = i;
  }
}

class OfferDecision {
 public:
  explicit OfferDecision(CPlayer& player) : p(player) {}

  void DecideAsFreeAgent();
  void DecideWithFranchiseTeam();

 private:
  CContract& At(int index) { return p.contracts[index]; }

  // Agreement taken back; the demands are worked out afresh for a new round of talks.
  void SetAside(int index, bool clearAccepted) {
    At(index).agreed = false;
    if (clearAccepted) At(index).answerAccepted = false;
    p.SetContractDemands(index, false, false);
    At(index).moneyVerdict = -1;
    At(index).responseLevel = 9;
  }

  // Set aside a rival of the franchise path; a computer bidder's offer is closed.
  void SetAsideAndClose(int index) {
    SetAside(index, false);
    const CTeam* team = TeamOf(At(index));
    if (!team || !team->humanControlled) {
      ReleaseOffer(At(index));
      At(index).status = CContract::kClosedOffer;
    }
  }

  void SettleExtensionOffers();
  void SignFreeAgentOffer(int best);
  void DecayDemands();

  CPlayer& p;
};

void OfferDecision::DecideAsFreeAgent() {
  int marked = -1;
  int best = -1;
  FindMarkedAndBest(
      p, [](const CContract& c) { return IsOpen(c) && c.agreed && !c.fromFranchiseTeam && TeamOf(c); }, marked, best);

  if (best >= 0 && best != marked) {
    At(best).preferredOffer = true;
    CTeam* team = TeamOf(At(best));
    QList<int> humanOffers;
    if (marked < 0) {
      for (int i = 0; i < p.contracts.size(); ++i) {
        if (i == best || !IsAgreedRival(At(i))) continue;
        const CTeam* bidder = TeamOf(At(i));
        if (bidder && bidder->humanControlled) humanOffers.append(i);
      }
      for (int i = 0; i < p.contracts.size(); ++i) {
        if (i == best || !IsAgreedRival(At(i))) continue;
        SetAside(i, true);
        WithdrawComputerOffer(At(i));
      }
    }
    if (team && CurrentManagerTeam() == team) {
      TellOfferChosen(p, team, At(best));
    } else if (!humanOffers.isEmpty() && Waits(At(best))) {
      for (int i : humanOffers) TellOfferDeclined(team, p, At(best), At(i));
    }
  } else if (best >= 0) {
    // No new choice: the human bidders' agreed offers are turned down again.
    CTeam* chosenTeam = TeamOf(At(best));
    for (const CTeam* bidder : g_TeamList) {
      if (!bidder || !bidder->humanControlled) continue;
      const int k = bidder->GetContractOffer(p.id);
      if (k < 0 || k >= p.contracts.size() || k == best || !IsAgreedRival(At(k))) continue;
      At(k).agreed = false;
      At(k).answerAccepted = false;
      WithdrawComputerOffer(At(k));
      p.SetContractDemands(k, false, false);
      if (Waits(At(best))) TellOfferDeclined(chosenTeam, p, At(best), At(k));
    }
  }

  if (marked >= 0 && best >= 0) {
    CTeam* team = TeamOf(At(best));
    if (best == marked) {
      --At(best).daysToAnswer;
      for (int i = 0; i < p.contracts.size(); ++i) {
        if (i == best || !IsAgreedRival(At(i))) continue;
        SetAside(i, true);
        WithdrawComputerOffer(At(i));
      }
    } else {
      At(marked).preferredOffer = false;
      At(marked).answerAccepted = false;
      for (int i = 0; i < p.contracts.size(); ++i) {
        if (i == best || !IsAgreedRival(At(i))) continue;
        SetAside(i, true);
        WithdrawComputerOffer(At(i));
        const CTeam* bidder = TeamOf(At(i));
        if (bidder && bidder->humanControlled && bidder != team && Waits(At(best)))
          TellOfferDeclined(team, p, At(best), At(i));
      }
    }
  }

  if (best >= 0)
    SignFreeAgentOffer(best);
  else
    DecayDemands();
}

void OfferDecision::SignFreeAgentOffer(int best) {
  CContract& offer = At(best);
  if (Waits(offer)) return;
  CTeam* team = TeamOf(offer);
  if (!team) return;
  // A computer club whose contracts reached the maximum since it made the offer cannot sign him:
  // the offer lapses, as one he turned down.
  if (team->IsAreaHandledByAi(kTransactionsArea) && !team->HasContractRoom(1, true)) {
    ReleaseOffer(offer);
    offer.status = CContract::kClosedByPlayer;
    return;
  }
  CLeague* league = LeagueOf(team);
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;

  CTeam* holder = league ? GetTeamByIndex(p.GetRightsTeam(league->id)) : nullptr;
  if (rules && rules->restrictedFreeAgents && p.IsRightsHeldByOtherTeam(team) && holder && holder != team) {
    if (holder->GetGmIndex() >= 0 && !holder->IsAreaHandledByAi(kRosterMovesArea)) {
      // The human rights holder decides on the contract-offer screen, which looks for the chosen sheet.
      offer.offerSheet = true;
      offer.accepted = true;
      EmitWorldEvent(OfferSheetAccepted{p.id, team->id, LeagueIndexOf(team), &offer});
      return;
    }
    if (holder->WantsToMatchOfferSheet(&p, &offer)) {
      EmitWorldEvent(OfferSheetAnswered{p.id, &offer, true});
      holder->match_offer_sheet(&p, &offer);
      p.AddMoodEvent(kMoodOfferSheetMatched);
      return;
    }
    if (team->IsAreaHandledByAi(kRosterMovesArea)) {
      team->PayOfferSheetCompensation(p.id);
      EmitWorldEvent(OfferSheetAnswered{p.id, &offer, false});
      if (Sign(p, offer, false)) CountForeigner(p, team, league);
      return;
    }
    // A human signing team settles the compensation first; no signing today. The demand goes to
    // that team's own manager, not to whichever manager has the turn.
    EmitWorldEvent(OfferSheetCompensationDue{p.id, team->id, holder->id, team->GetGmIndex()});
    return;
  }
  if (Sign(p, offer, true)) CountForeigner(p, team, league);
}

void OfferDecision::DecayDemands() {
  for (int i = 0; i < g_LeagueList.size() && i < p.leagueDemands.size(); ++i) {
    const CLeague* league = g_LeagueList.at(i);
    if (!league || !league->isFullLeague || league->seasonPhase != kPhaseOffseason) continue;
    const CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
    if (!rules || p.leagueDemands.at(i) <= -1) continue;
    const qint32 decayed = static_cast<qint32>(kDemandDecay * p.leagueDemands.at(i));
    p.leagueDemands[i] = std::max({league->financeValues[CLeague::kSalaryPoorSlot], rules->minimumSalary, decayed});
  }
}

void OfferDecision::SettleExtensionOffers() {
  for (int j = 0; j < p.contracts.size(); ++j) {
    const CContract& candidate = At(j);
    if (!IsOpen(candidate) || !candidate.agreed || candidate.offerSheet || !candidate.fromFranchiseTeam) continue;
    CTeam* team = TeamOf(candidate);
    if (!team) continue;
    const qint32 league = LeagueIndexOf(team);
    const quint16 response = p.CalcResponseLevel(j);
    CContract& offer = At(j);
    if (response == 0) {
      if (p.GetContract(true, false)) {
        // Already extended: a second agreed extension is void.
        ReleaseOffer(offer);
        offer.status = CContract::kClosedOffer;
        continue;
      }
      offer.status = CContract::kNext;
      p.ForgetContractPlaces();
      NoteCapCommitment(&p);
      p.ChangeContentment(kContentmentStep);
      EmitWorldEvent(ContractExtended{p.id, team->id, league, &offer, true});
      if (offer.ntcOffered || offer.nmcOffered) offer.BuildTeamClauseList(p);
      p.AddMoodEvent(kMoodExtensionSigned);
      ReleaseOffer(At(j));
      p.waitsForOfferSheets = false;
      p.AddTransactionHistoryEntry(p.id, team->id, CPlayerTransaction::kExtension, kNoIndex, QString());
      team->reSignList.removeOne(p.id);
    } else if (p.unrestrictedFreeAgent) {
      offer.status = CContract::kClosedByPlayer;
      ReleaseOffer(offer);
      p.ChangeContentment(-kContentmentStep);
    } else {
      // Restricted: he holds the offer and waits for offer sheets.
      offer.offerSheet = true;
      p.waitsForOfferSheets = true;
      EmitWorldEvent(ExtensionOfferHeld{p.id, team->id, league, &offer});
      At(j).patience = 0;
    }
  }
}

void OfferDecision::DecideWithFranchiseTeam() {
  SettleExtensionOffers();
  const CContract* current = p.GetContract(false, false);
  if (!current) return;
  const bool juniorContract = current->type == CContract::kJunior;

  int marked = -1;
  int best = -1;
  const CPlayer* player = &p;
  FindMarkedAndBest(
      p,
      [player](const CContract& c) {
        if (!IsOpen(c) || !c.agreed || c.fromFranchiseTeam) return false;
        const CTeam* team = TeamOf(c);
        return team && team->active && team->CheckPlayerRights(player) && team->IsPlayerAvailableToSign(player, true);
      },
      marked, best);
  if (best < 0) return;

  CTeam* team = TeamOf(At(best));
  CTeam* managerTeam = CurrentManagerTeam();
  if (best != marked) {
    At(best).preferredOffer = true;
    int managerOffer = -1;
    if (marked < 0) {
      for (int i = 0; i < p.contracts.size(); ++i) {
        if (i == best || !IsAgreedRival(At(i))) continue;
        if (managerTeam && TeamOf(At(i)) == managerTeam) managerOffer = i;
        SetAsideAndClose(i);
      }
    }
    if (team && managerTeam == team)
      TellOfferChosen(p, team, At(best));
    else if (managerOffer >= 0)
      TellOfferDeclined(team, p, At(best), At(managerOffer));
  }

  if (marked >= 0) {
    if (best == marked) {
      --At(best).daysToAnswer;
    } else {
      At(marked).preferredOffer = false;
      int setAside = 0;
      for (int i = 0; i < p.contracts.size(); ++i) {
        if (i == best || !IsAgreedRival(At(i))) continue;
        SetAsideAndClose(i);
        ++setAside;
      }
      const CTeam* oldTeam = TeamOf(At(marked));
      if (setAside > 0 && oldTeam && oldTeam->GetGmIndex() >= 0 && oldTeam->GetGmIndex() == g_CurrentManager)
        TellOfferDeclined(team, p, At(best), At(marked));
    }
  }

  if (At(best).daysToAnswer > 0) return;
  if (managerTeam && managerTeam->id == p.franchiseTeamId && !juniorContract && team &&
      !team->IsPlayerAvailableToSign(&p, true)) {
    // His franchise team's human manager keeps him: the offer is refused.
    ReleaseOffer(At(best));
    At(best).status = CContract::kClosedByPlayer;
    return;
  }
  // As for a free agent: a computer club whose contracts reached the maximum since it made the
  // offer cannot take him from his club; the offer lapses, as one he turned down.
  if (team && team->IsAreaHandledByAi(kTransactionsArea) && !team->HasContractRoom(1, true)) {
    ReleaseOffer(At(best));
    At(best).status = CContract::kClosedByPlayer;
    return;
  }
  for (int i = 0; i < p.contracts.size(); ++i) {
    if (i == best || !IsOpen(At(i)) || At(i).preferredOffer) continue;
    ReleaseOffer(At(i));
    At(i).status = CContract::kClosedOffer;
  }
  Sign(p, At(best), true);
}
}  // namespace

bool CPlayer::IsBetterOffer(quint16 candidate, quint16 best) {
  if (candidate >= contracts.size() || best >= contracts.size()) return false;
  const CLeague* candidateLeague = LeagueOf(contracts.at(candidate));
  const CLeague* bestLeague = LeagueOf(contracts.at(best));
  {
    CContract& a = contracts[candidate];
    CContract& b = contracts[best];
    const qint32 salary = std::max(a.salaryDemand, b.salaryDemand);
    a.salaryDemand = salary;
    b.salaryDemand = salary;
    // The longer demand holds for both; a star in a weaker league asks for a single year there.
    CContract& shorter = a.lengthDemand > b.lengthDemand ? b : a;
    const CContract& longer = a.lengthDemand > b.lengthDemand ? a : b;
    const CLeague* shorterLeague = &shorter == &b ? bestLeague : candidateLeague;
    shorter.lengthDemand = longer.lengthDemand;
    if (shorterLeague && shorterLeague->prestige < 1.0 && ability > kNotableAbility) shorter.lengthDemand = 1;
  }
  const double candidateScore = CalcOfferValue(candidate);
  const double bestScore = CalcOfferValue(best);
  if (prefersStrongerLeague && candidateLeague && bestLeague) {
    if (candidateLeague->prestige > bestLeague->prestige) return true;
    if (candidateLeague->prestige < bestLeague->prestige) return false;
  }
  return candidateScore > bestScore;
}

void CPlayer::DecideOnContractOffers() {
  OfferDecision decision(*this);
  if (franchiseTeamId < 0)
    decision.DecideAsFreeAgent();
  else
    decision.DecideWithFranchiseTeam();
}
