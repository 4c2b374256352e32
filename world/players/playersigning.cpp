// Contract signing and the transaction history.
#include <QCoreApplication>
#include <algorithm>

#include "world/leagues/calendar.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/salaries.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/openofferindex.h"
#include "world/teams/rosterindex.h"
#include "world/teams/team.h"

namespace {

// Mood-event kinds of a signing.
constexpr quint16 kMoodDislikedTeam = 11;
constexpr quint16 kMoodFavouriteTeam = 12;
constexpr quint16 kMoodNewContract = 17;

constexpr quint16 kOffSeasonPhase = 2;
constexpr int kExpansionDraftEvent = 8;
constexpr int kFirstScoutingSkill = 1;
constexpr int kScoutVisits = 4;
constexpr quint16 kNoProtectionLimit = 99;
constexpr quint16 kSignedStayHome = 120;

// Franchise contracts.
constexpr qint32 kProfessionalKind = -1;  // league kinds
constexpr quint16 kDefaultRoleClass = 2;  // expected role class without professional terms
constexpr int kDefaultEntryLevelYears = 3;
constexpr qint32 kNoMaximumAge = 99;
constexpr int kLongestJuniorContract = 9;

QString Tr(const char* text) { return QCoreApplication::translate("CPlayer", text); }

void ClearCaptaincy(CTeam& team, qint32 playerId) {
  for (qint32* slot : {&team.captain, &team.alternateCaptain1, &team.alternateCaptain2})
    if (*slot == playerId) *slot = kNoPlayerSlot;
}

// The scouting report of the signing team on him, brought up to date by four visits.
void RefreshScoutingReport(CPlayer& player, CTeam& team) {
  CPersonal* scout = GetPersonalByIndex(team.GetBestScoutIndex(kFirstScoutingSkill));
  if (!scout) scout = GetPersonalByIndex(team.GetGeneralManagerIndex());
  CScoutingReport* report = team.FindScoutingReport(&player);
  // The counter makes both cases end at four Compose calls: a new report spends one on its first
  // composition and gets three more, an existing one gets four.
  int visit = 0;
  if (!report) {
    report = new CScoutingReport();
    report->teamId = team.id;
    report->playerId = player.id;
    report->reportId = player.scoutingReports.size();
    player.scoutingReports.append(report);
    report->Compose(&player, &team, scout, true, true);
    ++visit;
  }
  for (; visit < kScoutVisits; ++visit) report->Compose(&player, &team, scout, false, true);
}

// With more players than the rules protect, the weakest prospect of another club loses the
// team's rights, or else the weakest of its own not counted against the cap is released.
void EnforceProtectedList(CTeam& team, const CLeague& league, quint16 limit) {
  QList<CPlayer*> held;
  for (CPlayer* p : g_PlayerList) {
    if (!p || p->removed || p->retired || !p->active || p->HasTryoutContract()) continue;
    if (p->GetRightsTeam(league.id) == team.id || p->franchiseTeamId == team.id) held.append(p);
  }
  if (held.size() <= limit) return;
  std::stable_sort(held.begin(), held.end(), SortPlayersByPotentialRatingAsc);
  for (CPlayer* p : held) {
    // At most one player goes per call, so a list one over the limit is back at it afterwards: 51
    // held against 50 drops one, while 53 would still leave 52. If neither loop finds a candidate,
    // nobody goes.
    if (p->franchiseTeamId != team.id && p->team != team.id) {
      p->SetRightsTeam(league.id, kRightsReleased);
      return;
    }
  }
  for (CPlayer* p : held) {
    if (p->franchiseTeamId == team.id && p->team == team.id && p->rosterStatus == kRosterCapNotCounted) {
      team.ReleasePlayer(p, true);
      return;
    }
  }
}

bool HasExpansionDraftThisSeason(const CLeague& league) {
  const qint32 season = g_WorldState ? g_WorldState->Season : WorldDate().year();
  for (const CDraft* draft : g_DraftList) {
    if (!draft || !draft->isExpansionDraft || draft->draftYear != season) continue;
    if (draft->expansionLeagueId == league.id || draft->id == league.draftIndex || draft->id == league.secondDraftIndex)
      return true;
  }
  return false;
}

}  // namespace

// Gives him a contract with his present franchise directly, with no offer to be answered. The
// contract starts as an open offer, is filled in and becomes current as the last step; a franchise
// without rules returns before anything changes. professionalTerms leads to a professional
// contract only in a league of kProfessionalKind, otherwise a junior contract results.
void CPlayer::CreateFranchiseContract(bool professionalTerms, quint16 length, bool noEntryLevel, bool atLeastOneYear,
                                      int demandContext) {
  CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  if (!franchise) return;
  const CLeague* league = GetLeagueByIndex(franchise->league);
  const CLeagueRules* rules = RulesOf(league);
  if (!rules) {
    if (g_trace_mode) TraceLog(QStringLiteral("CreateFranchiseContract - Rules -> NULL "));
    return;
  }
  const QDate today = WorldDate();
  // Contract rules count ages by birth year.
  const int age = today.year() - birthDate.year();

  // The old contract is closed before AppendContract, which may move the list's storage and leave
  // this pointer dangling.
  if (CContract* current = GetContract(false, false)) {
    current->status = CContract::kEnded;
    current->statusDate = today;
  }

  const int at = AppendContract()->index;
  // Fetches the contract anew by index at each use, since a reference kept across calls that
  // change the list could go stale.
  auto contract = [this, at]() -> CContract& { return contracts[at]; };
  {
    CContract& c = contract();
    c.terminationClauseLeague = kNoIndex;
    c.status = CContract::kOpenOffer;
    NoteOpenOffer(this);
    const CTeam* current = GetTeamByIndex(team);
    c.offerValueC =
        static_cast<quint16>(professionalTerms && current ? current->GetExpectedRole(id) : kDefaultRoleClass);
    c.teamId = franchise->id;
    c.signingDate = today;
    c.roleOffered = franchise->CalcRoleForNewPlayer(this);
    c.supplementaryRoleOffered = franchise->CalcPlayerRole(this);
  }

  int years = 0;
  qint32 salary = 0;
  if (professionalTerms && league->juniorType == kProfessionalKind) {
    int linesInLeague = 0;
    // Counts stat lines, not seasons: two lines with teams of the league in one season count as
    // two. Up to two lines still allow an entry-level contract, a third makes it a standard one.
    auto count = [&](const auto& lines) {
      for (const auto* line : lines) {
        const CTeam* lineTeam = line ? GetTeamByIndex(line->team) : nullptr;
        if (lineTeam && lineTeam->league == league->id) ++linesInLeague;
      }
    };
    if (IsSkater())
      count(skaterSeasonLines);
    else
      count(goalieSeasonLines);
    const bool entryLevel = linesInLeague <= 2 && rules->entryLevelContracts && !noEntryLevel;
    contract().type = entryLevel ? CContract::kEntryLevel : CContract::kStandard;
    SetContractDemands(at, true, demandContext != 0);

    // A length given by the caller wins over the demand and skips the cap below. With length 0 and
    // entry-level rules, the demand is replaced by the years for his age, then cut to the
    // franchise's maximum: 3 years against a maximum of 2 gives 2.
    years = length != 0 ? length : contract().lengthDemand;
    if (rules->entryLevelContracts && length == 0) {
      years = rules->GetEntryLevelYears(age, kDefaultEntryLevelYears);
    }
    if (length == 0) years = std::min<int>(years, franchise->GetMaxContractLength(this, !atLeastOneYear, false));
    if (atLeastOneYear && years == 0) years = 1;
    salary = contract().salaryDemand;
    if (rules->minorOption && age < rules->minorOptionMaxAge &&
        (rules->minorOptionForeigners || !league->IsPlayerForeigner(this, franchise)))
      contract().twoWayOffered = true;
  } else {
    contract().type = CContract::kJunior;
    contract().signingDate = today;
    // A maximum age below 99 lets the franchise work out the length; otherwise the caller's length
    // is taken, or a random one when that is 0.
    if (rules->maximumAge < kNoMaximumAge) {
      years = franchise->GetMaxContractLength(this, false, false);
    } else {
      years = length;
      if (years == 0) years = static_cast<int>(1.0 + RandScaled(4.0));
    }
    if (atLeastOneYear && years == 0) years = 1;
    years = std::min(years, kLongestJuniorContract);
    salary = league->juniorType == kMajorJuniorLeague ? kMajorJuniorSalary : kJuniorSalary;
  }

  // The salary table holds no more years than its slots.
  years = std::clamp(years, 0, static_cast<int>(CContract::kYearSlots));
  CContract& c = contract();
  for (int y = 0; y < years; ++y) {
    c.SetSalary(y, CContract::kMajor, salary);
    c.SetSalary(y, CContract::kMinor, salary);
  }
  c.status = CContract::kCurrent;
}

// Moves him to the contract's team in a set order: facts about the old team and contract are
// saved, old ties cut and new ones set, then money, lists, history and the event follow. The
// return value tells whether the closing roster step succeeded, not whether he signed; a completed
// signing can return false.
bool CPlayer::SignContract(CContract* contract, bool keepTeam, bool withNews) {
  // Only one of his own contracts, of an existing team, can be signed. The contract is
  // reached by its position from here on, so that nothing rests on the caller's pointer.
  const CContract* first = contracts.constData();
  // The range test compares addresses without reading through the pointer, so a contract of
  // another player is refused before any use.
  if (!contract || contract < first || contract >= first + contracts.size()) return false;
  const int at = static_cast<int>(contract - first);
  CTeam* newTeam = GetTeamByIndex(contracts.at(at).teamId);
  if (!newTeam) return false;
  auto signing = [this, at]() -> CContract& { return contracts[at]; };

  const QDate today = WorldDate();
  CLeague* newLeague = GetLeagueByIndex(newTeam->league);
  CTeam* oldTeam = GetTeamByIndex(team);
  CLeague* oldLeague = oldTeam ? GetLeagueByIndex(oldTeam->league) : nullptr;
  CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  CLeague* franchiseLeague = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  const CLeagueRules* newRules = RulesOf(newLeague);
  const CLeagueRules* franchiseRules = RulesOf(franchiseLeague);

  // The const call reads the list without detaching it: the pointer must lie in the same storage
  // as first for the subtraction below to give a position.
  const CContract* current = static_cast<const CPlayer*>(this)->GetContract(false, false);
  const int currentAt = current ? static_cast<int>(current - first) : kNoIndex;
  const bool hasCurrent = current != nullptr;
  const quint16 currentType = current ? current->type : static_cast<quint16>(CContract::kStandard);
  const qint32 currentOutClause = current ? current->terminationClauseLeague : kNoIndex;
  const bool outClauseUsed = hasCurrent && currentOutClause == newTeam->league;

  // His other open offers lapse; they are closed below.
  for (int i = 0; i < contracts.size(); ++i) {
    const CContract& offer = contracts.at(i);
    if (i == at || offer.status != CContract::kOpenOffer || offer.offerSheet) continue;
    if (const CTeam* offering = GetTeamByIndex(offer.teamId))
      EmitWorldEvent(OfferLapsed{id, offering->id, newTeam->id});
  }

  if (hasCurrent) {
    // If the contract being signed is itself the current one, it is ended here and set back to
    // kCurrent further down, so this must stay ahead of that step.
    contracts[currentAt].status = CContract::kEnded;
    contracts[currentAt].statusDate = today;
  }
  if (oldLeague && oldLeague->isPlayable && oldTeam->IsAreaHandledByAi(kRosterMovesArea)) oldTeam->rosterChanged = true;
  // Runs while team and franchiseTeamId still name the old clubs; after the assignments below it
  // would search the wrong roster.
  if (franchise) RemoveFromFranchiseRoster();
  if (oldTeam) {
    oldTeam->RemoveFromLines(id);
    ClearCaptaincy(*oldTeam, id);
    // Within one league this is provisional: if that league uses league rights, the SetRightsTeam
    // call below overwrites the same entry with the new team. After a move to another league the
    // released mark stays.
    if (oldLeague && franchiseRules && franchiseRules->leagueRights && franchiseRules->freeAgents)
      SetRightsTeam(oldLeague->id, kRightsReleased);
    oldTeam->RemoveFromPositionLists(this);
    ClearCaptaincy(*oldTeam, id);
  }

  signing().status = CContract::kCurrent;
  ForgetContractPlaces();
  signing().signingDate = today;
  // CanBeSignedByTeam refuses him while any other value stands here.
  signingLock = kNoSigningBlock;
  NoteRosterMove(this);
  // For a club whose roster moves the AI handles he gets no team yet; kNoIndex is the mark that
  // lets the end of this method call KiResolveRosterMoves. With keepTeam, or where the AI does not
  // handle them, he joins the new team at once.
  team = !keepTeam && newTeam->IsAreaHandledByAi(kRosterMovesArea) ? kNoIndex : newTeam->id;
  franchiseTeamId = newTeam->id;
  majorRole = signing().roleOffered != 0 ? signing().roleOffered : newTeam->CalcRoleForNewPlayer(this);
  supplementaryRole = signing().supplementaryRoleOffered;
  if (newLeague && newRules && newRules->leagueRights) SetRightsTeam(newLeague->id, newTeam->id);

  dressed = false;
  mood = 50;
  // The reset must precede the AddMoodEvent calls, whose events would otherwise be wiped along
  // with the old ones.
  moodEvents.clear();
  moodEventCount = 0;
  AddMoodEvent(kMoodNewContract);
  if (newTeam->id == favouriteTeam1 || newTeam->id == favouriteTeam2) AddMoodEvent(kMoodFavouriteTeam);
  if (newTeam->id == dislikedTeam) AddMoodEvent(kMoodDislikedTeam);

  // By now the signed contract is kCurrent, so it no longer has the status of an open offer.
  CloseOpenOffers();
  rosterStatus = kRosterActive;
  transferValue = 0;
  AssignJerseyNumber(true);
  // Needs franchiseTeamId already set to the new team, whose league supplies the rules. With two
  // years remaining in 2024, a player born in 1997 reaches 29; under a ufaAge of 27 he stays
  // unrestricted.
  ApplyRestrictedFreeAgencyRule(&signing());

  qint32 fee = 0;
  if (franchise) {
    fee = newTeam->GetTransferFee(id);
    newTeam->transferFeesPaid += fee;
    franchise->transferFeesReceived += fee;
  }
  newTeam->AddToFranchiseRoster(this);
  // A missing first year (-1) is no salary to take off the open-offer sum.
  newTeam->openOfferSalaries -= std::max(0, signing().GetSalary(0, CContract::kMajor));
  if (signing().GetYearsRemaining() == 1 && !newTeam->reSignList.contains(id)) newTeam->reSignList.append(id);
  if (signing().ntcOffered || signing().nmcOffered) signing().BuildTeamClauseList(*this);
  if (newLeague) newLeague->NotifyHumanTeamsOfPlayer(this);
  if (newTeam->IsHumanControlled()) RefreshScoutingReport(*this, *newTeam);
  newTeam->AssignTrainingFocus(this);

  if (newLeague && newRules && newRules->playerProtectedList > 0 &&
      newRules->playerProtectedList < kNoProtectionLimit && newTeam->IsAreaHandledByAi(kRosterMovesArea))
    EnforceProtectedList(*newTeam, *newLeague, newRules->playerProtectedList);
  if (newLeague && today.month() == 7 && today.day() == 1 &&
      HasLeagueEventOnDate(kExpansionDraftEvent, newLeague->id, today.addDays(1)) &&
      HasExpansionDraftThisSeason(*newLeague) && !newTeam->protectionList.contains(this))
    newTeam->protectionList.append(this);

  // The kind follows his former situation: out of a junior contract or by termination clause it is
  // a signing, from another current contract a transfer with its fee. The old franchise is the
  // second team, kNoIndex for a free agent.
  if (franchise && hasCurrent && currentType == CContract::kJunior) {
    AddTransactionHistoryEntry(id, newTeam->id, CPlayerTransaction::kSigning, franchise->id,
                               oldLeague ? QStringLiteral("Signed from %1").arg(oldTeam->name) : Tr("Signing"));
  } else if (franchise && hasCurrent) {
    if (outClauseUsed)
      AddTransactionHistoryEntry(id, newTeam->id, CPlayerTransaction::kSigning, franchise->id,
                                 QStringLiteral("Signed with Termination Clause"));
    else
      AddTransactionHistoryEntry(id, newTeam->id, CPlayerTransaction::kTransfer, franchise->id,
                                 QStringLiteral("Transfer (%1)").arg(ConvertMoneyToString(fee)));
  } else if (franchise) {
    // Under a franchise without a contract (a drafted player, say): a plain signing.
    AddTransactionHistoryEntry(id, newTeam->id, CPlayerTransaction::kSigning, franchise->id, Tr("Signing"));
  } else {
    AddTransactionHistoryEntry(id, newTeam->id, CPlayerTransaction::kSigning, kNoIndex,
                               QStringLiteral("Free Agent Signing"));
  }

  PlayerSigned done;
  done.player = id;
  done.team = newTeam->id;
  done.league = newLeague ? newTeam->league : kNoIndex;
  // Points into his contract list, so a receiver can use it only until that list next changes its
  // storage.
  done.contract = &signing();
  done.formerTeam = oldTeam ? oldTeam->id : kNoIndex;
  done.formerFranchise = franchise ? franchise->id : kNoIndex;
  done.hadContract = hasCurrent;
  done.formerContractType = currentType;
  done.outClauseUsed = outClauseUsed;
  done.withNews = withNews;
  EmitWorldEvent(done);
  stayHomeValue = kSignedStayHome;

  bool result = false;
  bool tried = false;
  bool sentDown = false;
  if (newLeague && newLeague->seasonPhase == kOffSeasonPhase && newLeague->prestige == 1.0) {
    const CPersonal* gm = GetPersonalByIndex(newTeam->GetGeneralManagerIndex());
    const bool humanDecides = gm && gm->humanManager && !newTeam->IsAreaHandledByAi(kTransactionsArea);
    if (!humanDecides && !IsJuniorAgeEligible()) {
      // 99.0 stands until a player on the team is found, so with nobody there an ability up to 99
      // counts as the weakest. He is in franchiseRoster himself by now, but enters the minimum
      // only if team was set above.
      double lowest = 99.0;
      for (const CPlayer* p : newTeam->franchiseRoster)
        if (p && p->team == newTeam->id) lowest = std::min(lowest, p->GetEstimatedAbility(nullptr, nullptr));
      // Equality counts as weakest: against a lowest of 6.0 the send-down is tried at 6.0 but not
      // at 6.1.
      if (!(GetEstimatedAbility(nullptr, nullptr) > lowest)) {
        tried = true;
        sentDown = SendDownToJuniorTeam(newTeam);
        result = sentDown;
      }
    }
  }
  // After a failed send-down he still reaches this step if he has no team, but the result stays
  // false because tried is set.
  if (team == kNoIndex && !sentDown) {
    const bool moved = newTeam->KiResolveRosterMoves(true);
    if (!tried) result = moved;
  }
  return result;
}

// The first team is the one he joins, kNoIndex on a release; the second is the one he leaves. The
// entry is dated with the current world date, so it has to be added on the day of the move.
void CPlayer::AddTransactionHistoryEntry(qint32 playerId, qint32 teamId, quint8 kind, qint32 otherTeamId,
                                         const QString& text) {
  auto* entry = new CPlayerTransaction();
  entry->date = WorldDate();
  entry->kind = kind;
  entry->player = playerId;
  entry->firstTeam = teamId;
  entry->secondTeam = otherTeamId;
  entry->text = text;
  transactionHistory.append(entry);
}
