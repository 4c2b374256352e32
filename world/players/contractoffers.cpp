/*
 * Runs a negotiation from the first offer to a signing, a matched offer sheet or a close.
 * OpenContractOffer finds or creates the team's entry among the player's contracts,
 * JudgeContractOffer tells what can be done with it, and AskForContractResponse and
 * SubmitContractOffer write the terms and carry them to an answer. A team's openOfferSalaries is
 * shared by its offers, so edits here that can change an offer's counted money run inside
 * WithOfferMoney. Offers are recognised by their address in player.contracts, so a reference holds
 * only until that list changes.
 */
#include "world/players/contractoffers.h"

#include <QObject>
#include <algorithm>
#include <limits>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/capcommitments.h"
#include "world/teams/openofferindex.h"
#include "world/teams/team.h"

namespace {
const CLeague* LeagueOf(const CTeam& team) { return GetLeagueByIndex(team.league); }

// Sums are made in 64 bits and cut to the 32-bit range here, so a large total stops at the limit
// instead of wrapping.
qint32 ClampMoney(qint64 value) {
  return static_cast<qint32>(
      qBound<qint64>(std::numeric_limits<qint32>::min(), value, std::numeric_limits<qint32>::max()));
}

// Runs `change` on the offer and moves the committed offer money of the offer's team (before
// and after) by what the offer holds.
template <typename Change>
void WithOfferMoney(CContract& offer, Change change) {
  // The old team and amount must be read before the change, which may alter team, status or
  // salary. An offer raised from 500000 to 800000 takes 500000 off and puts 800000 on; one that
  // closes only takes its amount off. The change must not adjust the total itself, or the money
  // would count twice.
  CTeam* before = GetTeamByIndex(offer.teamId);
  const qint32 held = GetCountedOfferAmount(offer);
  change();
  if (before) before->openOfferSalaries = ClampMoney(static_cast<qint64>(before->openOfferSalaries) - held);
  if (CTeam* after = GetTeamByIndex(offer.teamId))
    after->openOfferSalaries = ClampMoney(static_cast<qint64>(after->openOfferSalaries) + GetCountedOfferAmount(offer));
}

// Compares addresses, not content, so a copy of an offer gives -1.
int PositionOf(const CPlayer& player, const CContract& offer) {
  for (int i = 0; i < player.contracts.size(); ++i)
    if (&player.contracts.at(i) == &offer) return i;
  return -1;
}

bool EndedOnSeasonEnd(const QDate& date) { return date.month() == 6 && date.day() == 30; }

// The league record keeps its origin code (0 none) in extraValue1.
quint16 LeagueOriginCode(const CLeague* league) { return league ? league->extraValue1 : 0; }

// The first league-rights entry whose league has an origin code and whose team is known.
bool FindRightsOrigin(const CPlayer& player, CContract& offer) {
  // The first usable entry wins; when none fits, the offer is left as it was.
  for (const CPlayer::RightsEntry& entry : player.rights) {
    const quint16 code = LeagueOriginCode(GetLeagueByIndex(entry.first));
    if (code == 0 || !GetTeamByIndex(entry.second)) continue;
    offer.originLeagueCode = code;
    offer.originTeamId = entry.second;
    return true;
  }
  return false;
}

// Where an entry-level offer of `team` comes from: the club he was drafted from by this team,
// else his league rights, else his franchise team.
void SetEntryLevelOrigin(const CPlayer& player, CContract& offer, const CTeam& team) {
  // A draft row that names a club with an origin code ends the search at once and overrides
  // anything taken from his rights on an earlier row.
  bool found = false;
  for (int row = 0; row < player.GetDraftRecordCount(); ++row) {
    if (player.GetDraftRecordValue(row, kDraftRecordTeam) != team.id) continue;
    const qint32 from = player.GetDraftRecordValue(row, kDraftRecordFranchise);
    if (const CTeam* club = GetTeamByIndex(from)) {
      const quint16 code = LeagueOriginCode(GetLeagueByIndex(club->league));
      // A club whose league has no code is passed over without a look at the rights; later rows
      // still get their turn.
      if (code == 0) continue;
      offer.originLeagueCode = code;
      offer.originTeamId = from;
      return;
    }
    // A row without a known club looks at his rights; a later row may still name the club.
    if (FindRightsOrigin(player, offer)) found = true;
  }
  if (found || FindRightsOrigin(player, offer)) return;
  // The last resort takes the franchise even when its league has no origin code, which then stays
  // 0.
  if (const CTeam* franchise = GetTeamByIndex(player.franchiseTeamId)) {
    offer.originLeagueCode = LeagueOriginCode(GetLeagueByIndex(franchise->league));
    offer.originTeamId = franchise->id;
  }
}

// A junior offer stays open when his amateur pathway fits the league's kind (none fits every
// kind); otherwise he turns it down seven times in ten.
bool RefusesJuniorOffer(const CPlayer& player, const CLeague* league) {
  const qint32 kind = league ? league->juniorType : kProfessionalLeague;
  const quint16 pathway = player.amateurStatus;
  // No pathway fits every kind of league. The upper bound keeps later status values from reaching
  // AmateurStatusAllows.
  const bool fits = pathway == kAmateurNone || (pathway <= kAmateurEuropeanJunior && player.AmateurStatusAllows(kind));
  // The random number is drawn only when the pathway does not fit; a draw of 0.5 refuses and one
  // of 0.2 keeps the offer open.
  return !fits && RandUnit() > 0.3;
}

// Writes the terms and opens the offer, whatever its status was. Salary and status both count
// towards the team's open offer money, so callers run this inside WithOfferMoney.
void WriteTermsNow(const CPlayer& player, CContract& offer, const CTeam& team, const ContractOfferTerms& terms) {
  const CLeagueRules* rules = RulesOf(LeagueOf(team));
  const bool separate = AllowsSeparateMinorSalary(rules);
  // A length outside the table is cut to it; 0 leaves a contract with no years.
  const int length = std::clamp(terms.length, 0, static_cast<int>(CContract::kYearSlots));
  for (int slot = 0; slot < CContract::kYearSlots; ++slot) {
    if (slot >= length) {
      // -1 marks a year the contract does not have, which also clears years left from a longer
      // earlier offer.
      offer.SetSalary(slot, CContract::kMajor, -1);
      offer.SetSalary(slot, CContract::kMinor, -1);
      continue;
    }
    // A missing, zero or negative major amount within the length becomes -1 too.
    const qint32 major = terms.major.value(slot, 0) > 0 ? terms.major.value(slot) : -1;
    offer.SetSalary(slot, CContract::kMajor, major);
    // With separate amounts, a two-way year the terms don't mention keeps the minor salary already
    // on the offer. Without them the minor amount follows the major one. One-way terms clear it in
    // either case.
    qint32 minor = separate ? offer.GetSalary(slot, CContract::kMinor) : major;
    if (!terms.twoWay)
      minor = -1;
    else if (separate && slot < terms.minor.size())
      minor = terms.minor.at(slot) > 0 ? terms.minor.at(slot) : -1;
    offer.SetSalary(slot, CContract::kMinor, minor);
  }
  offer.status = CContract::kOpenOffer;
  offer.teamId = team.id;
  NoteOpenOffer(&player);  // a closed offer may open again
  offer.ntcOffered = terms.ntc;
  offer.nmcOffered = terms.nmc;
  offer.roleOffered = terms.role;
  offer.supplementaryRoleOffered = terms.subRole;
  offer.terminationClauseLeague = terms.termination;
  offer.minorOption = terms.minorOption;
}
}  // namespace

bool AllowsSeparateMinorSalary(const CLeagueRules* rules) { return rules != nullptr; }
quint16 GetRestrictedMinimumLength(const CLeagueRules*) { return 1; }
bool IsTerminationClauseLocked(const CLeagueRules*) { return false; }
qint32 GetEntryLevelMinorMaximum(const CLeagueRules* rules) {
  if (!rules) return 0;
  // The minor salary maximum goes before the entry-level maximum. Without rules the limit is 0, so
  // nothing is allowed.
  if (rules->maxMinorSalary > 0) return rules->maxMinorSalary;
  // Without either maximum (0 or -1 is none) nothing holds the minor amount down.
  return rules->entryLevelMax > 0 ? rules->entryLevelMax : std::numeric_limits<qint32>::max();
}
bool IsOnlineLeague() { return g_WorldState && g_WorldState->MultipleManagers; }

// Only the first year's major salary of an open offer counts. A year marked -1 counts as 0, so it
// can't lower the team's total.
qint32 GetCountedOfferAmount(const CContract& offer) {
  return offer.status == CContract::kOpenOffer ? std::max(0, offer.GetSalary(0, CContract::kMajor)) : 0;
}

OpenedContractOffer OpenContractOffer(CPlayer& player, CTeam& team, const QDate& today) {
  OpenedContractOffer opened;
  for (int i = 0; i < player.contracts.size(); ++i) {
    const CContract& c = player.contracts.at(i);
    // An offer the player has turned down is taken up again rather than doubled, while one with
    // status kClosedOffer is passed over and leads to a new entry.
    if (c.teamId != team.id || (c.status != CContract::kOpenOffer && c.status != CContract::kClosedByPlayer)) continue;
    opened.index = i;
    opened.freshView = false;
    // An offer that is not open holds no money in the team's total.
    opened.uncounted = c.status != CContract::kOpenOffer;
    break;
  }
  const CLeague* league = LeagueOf(team);
  const qint32 rights = league ? player.GetRightsTeam(league->id) : kNoIndex;
  // A team file of an online league carries the contracts of every player a page negotiated with.
  if (IsOnlineLeague()) player.contractsChanged = 1;

  if (opened.index < 0) {
    const CContract* last = player.GetLastEndedContract();
    // Recently let go by this same team: his last contract ended there less than 120 days ago and
    // not on 30 June. An end after 119 days still counts, one after 120 does not.
    const bool released = last && last->status == CContract::kEnded && last->teamId == team.id &&
                          !EndedOnSeasonEnd(last->statusDate) && last->statusDate.daysTo(today) < 120;
    const int before = player.contracts.size();
    player.SetNewContractOfferIni(team.id);
    // If no entry was added, the index stays negative, and callers must check it before they touch
    // the list.
    if (player.contracts.size() != before + 1) return opened;
    opened.index = player.contracts.size() - 1;
    // Taken after the list has grown, since a reference from before could dangle.
    CContract& offer = player.contracts[opened.index];
    if (offer.type == CContract::kEntryLevel) SetEntryLevelOrigin(player, offer, team);
    WithOfferMoney(offer, [&] {
      if (released) {
        offer.patience = 0;
        offer.status = CContract::kClosedByPlayer;
      } else {
        // Gives 10 to 19: a draw of 0.35 makes 13. The cap at 19 covers a draw of exactly 1.
        offer.patience = static_cast<quint16>(std::min(19, 10 + static_cast<int>(10.0 * RandUnit())));
      }
      offer.agreed = false;
      if (player.franchiseTeamId != kNoIndex) {
        offer.offerSheet = false;
        offer.extension = player.franchiseTeamId == team.id;
      } else {
        // Without a franchise, the offer is an offer sheet only if another team holds his rights.
        // A negative value names no holder.
        offer.offerSheet = rights != team.id && rights >= 0;
      }
      // A demand of -1 means he won't talk, so the offer starts out closed by him.
      if (offer.salaryDemand == -1) {
        offer.status = CContract::kClosedByPlayer;
        offer.patience = 0;
      } else if (player.unrestrictedFreeAgent && player.franchiseTeamId == team.id && !player.RollMoodCheck()) {
        offer.status = CContract::kClosedByPlayer;
        // -98 here and -97 for a refused junior offer replace the demand, so the reason for the
        // refusal can be told apart later.
        offer.salaryDemand = -98;
        offer.patience = 0;
      }
      if (offer.type == CContract::kJunior) {
        // A junior offer needs no haggling over terms and is agreed from the start; only the roll
        // below can still close it.
        offer.agreed = true;
        if (RefusesJuniorOffer(player, league)) {
          offer.status = CContract::kClosedByPlayer;
          offer.salaryDemand = -97;
          offer.patience = 0;
        }
      }
    });
  }
  CContract& offer = player.contracts[opened.index];
  // This also runs for an offer found in the list, because his franchise or rights may have
  // changed since it was made.
  if (player.franchiseTeamId != kNoIndex || rights == team.id || rights < 0) offer.offerSheet = false;
  if (offer.agreed) offer.answerAccepted = true;
  return opened;
}

bool SetOfferedMajorRole(CContract& offer, int role) {
  // A role outside the list is refused and the old one stays.
  if (role < 0 || role >= kMajorRoleCount) return false;
  offer.roleOffered = quint16(role);
  return true;
}

bool SetOfferedSupplementaryRole(CContract& offer, int role) {
  if (role < 0 || role >= kSupplementaryRoleCount) return false;
  offer.supplementaryRoleOffered = quint16(role);
  return true;
}

void WriteContractOfferTerms(CPlayer& player, CContract& offer, CTeam& team, const ContractOfferTerms& terms) {
  WithOfferMoney(offer, [&] { WriteTermsNow(player, offer, team, terms); });
}

bool AskForContractResponse(CPlayer& player, CContract& offer, CTeam& team, const ContractOfferTerms& terms) {
  // The negotiation must still be open with this team and the offer must lie in the player's list;
  // otherwise nothing is written.
  if (!player.IsNegotiationOpenWithTeam(team.id) || PositionOf(player, offer) < 0) return false;
  WithOfferMoney(offer, [&] {
    // The terms go in first so that the player judges the new figures. The answer is taken inside
    // the same bracket, so a status he changes while answering is counted as well.
    WriteTermsNow(player, offer, team, terms);
    offer.answerPending = true;
    offer.agreed = false;
    offer.answerAccepted = player.AskForResponse(&offer);
  });
  return offer.answerAccepted;
}

// Takes one of two ways. Junior contracts, and in-season offers to a player whose rights another
// team holds, are settled at once; the rest are marked as submitted and wait for his decision.
// kNothing means the offer was not in the list, the league is unknown or the signing did not go
// through.
ContractSubmission SubmitContractOffer(CPlayer& player, CContract& offer, CTeam& team,
                                       const ContractOfferTerms& terms) {
  const CLeague* league = LeagueOf(team);
  const CLeagueRules* rules = RulesOf(league);
  if (!league || PositionOf(player, offer) < 0) return ContractSubmission::kNothing;
  const bool ownFranchise = player.franchiseTeamId == team.id;
  const bool inSeason = league->seasonPhase == kPhaseRegularSeason || league->seasonPhase == kPhasePlayoffs;
  const bool signNow =
      offer.type == CContract::kJunior || (inSeason && !ownFranchise && player.IsRightsHeldByOtherTeam(&team));
  if (offer.patience == 0) offer.patience = 1;

  if (signNow) {
    // Signing at once works without a minor salary, so the copied terms are made one-way; the
    // minor option already on the offer is kept.
    ContractOfferTerms majorOnly = terms;
    majorOnly.twoWay = false;
    majorOnly.minorOption = offer.minorOption;
    WithOfferMoney(offer, [&] { WriteTermsNow(player, offer, team, majorOnly); });
    // Has to follow the writing of the terms, which sets ntcOffered.
    if (offer.ntcOffered) offer.BuildTeamClauseList(player);
    if (ownFranchise) {
      // The franchise's own player keeps his running contract, and this one waits behind it as the
      // next. Being no longer open, it leaves the open offer money, and the cap commitment is
      // noted instead.
      WithOfferMoney(offer, [&] { offer.status = CContract::kNext; });
      player.ForgetContractPlaces();
      NoteCapCommitment(&player);
      return ContractSubmission::kNextContract;
    }
    offer.agreed = true;
    // SignContract's result tells of the roster moves after the signing, not of the signing.
    const int at = PositionOf(player, offer);
    player.SignContract(&offer, false, true);
    // Read again by place, since signing may change the list and leave `offer` dangling. Any
    // status but open counts as signed.
    const bool signed_ = at < player.contracts.size() && player.contracts.at(at).status != CContract::kOpenOffer;
    return signed_ ? ContractSubmission::kSigned : ContractSubmission::kNothing;
  }

  // Only a restricted free agent has the terms written anew here; for others the offer keeps the
  // figures it already carries.
  if (rules && rules->restrictedFreeAgents && !player.unrestrictedFreeAgent)
    WithOfferMoney(offer, [&] { WriteTermsNow(player, offer, team, terms); });
  offer.answerPending = true;
  offer.agreed = true;
  offer.submitted = true;
  const CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  // In the regular season he decides at once if he has no franchise or his franchise passes the
  // parent check for this team. In an online league the offer waits even then.
  if (league->seasonPhase == kPhaseRegularSeason && (!franchise || franchise->IsParentTeam(team.id)) &&
      !IsOnlineLeague()) {
    offer.daysToAnswer = 0;
    player.DecideOnContractOffers();
    return ContractSubmission::kDecided;
  }
  return ContractSubmission::kWaiting;
}

// Finds an accepted offer of another team in the same league that the holder of the player's
// rights may match. If several qualify, the last in the list is returned. The pointer holds only
// until the list changes.
const CContract* FindMatchableOfferSheet(const CPlayer& player, const CTeam& team) {
  const CLeague* league = LeagueOf(team);
  const CLeagueRules* rules = RulesOf(league);
  if (!rules || !rules->restrictedFreeAgents || player.GetRightsTeam(league->id) != team.id) return nullptr;
  const CContract* sheet = nullptr;
  for (const CContract& c : player.contracts) {
    if (c.status != CContract::kOpenOffer || !c.agreed || !c.accepted || c.teamId == team.id) continue;
    const CTeam* other = GetTeamByIndex(c.teamId);
    if (other && other->league == team.league) sheet = &c;
  }
  return sheet;
}

bool MatchContractOfferSheet(CPlayer& player, CContract& own, const CContract* sheet, CTeam& team) {
  // Both offers must be different entries of this player's list, or nothing changes.
  if (!sheet || sheet == &own || PositionOf(player, *sheet) < 0 || PositionOf(player, own) < 0) return false;
  const CContract terms = *sheet;
  const int years = terms.GetYearsRemaining();
  WithOfferMoney(own, [&] {
    for (int slot = 0; slot < CContract::kYearSlots; ++slot) {
      // The sheet's remaining years move to the front. With its current year at 1 and three years
      // remaining, years 1 to 3 land in slots 0 to 2 and the rest become -1.
      const int from = terms.currentYear + slot;
      const bool copied = slot < years && from < CContract::kYearSlots;
      own.SetSalary(slot, CContract::kMajor, copied ? terms.GetSalary(from, CContract::kMajor) : -1);
      own.SetSalary(slot, CContract::kMinor, copied ? terms.GetSalary(from, CContract::kMinor) : -1);
    }
    // The years were shifted to slot 0, so the count has to start there as well.
    own.currentYear = 0;
    own.terminationClauseLeague = terms.terminationClauseLeague;
    own.draftPosition = terms.draftPosition;
    own.minorOption = terms.minorOption;
    own.teamId = team.id;
    own.answerPending = false;
    own.agreed = true;
    // The new status must be set before the open offers are closed below, or the matching contract
    // would be closed with them.
    own.status = CContract::kNext;
  });
  player.ForgetContractPlaces();
  NoteCapCommitment(&player);
  // The matched sheet and any other open offer end here.
  player.CloseContractOffers();
  return true;
}

void CloseContractOffer(CContract& offer) {
  WithOfferMoney(offer, [&] { offer.status = CContract::kClosedOffer; });
}

void DropUnfilledContractOffer(CContract& offer) {
  // Applies only to an open offer he accepted whose first-year major salary is exactly 0; a year
  // marked -1 does not qualify.
  if (offer.status != CContract::kOpenOffer || !offer.answerAccepted || offer.GetSalary(0, CContract::kMajor) != 0)
    return;
  WithOfferMoney(offer, [&] {
    offer.status = CContract::kClosedOffer;
    offer.answerAccepted = false;
    offer.agreed = false;
  });
}

// Sharing a continent with the team through either nationality is enough; only otherwise is the
// player asked about the region.
bool IsWillingToPlayAbroadFor(const CPlayer& player, const CTeam& team) {
  if (g_WorldState && g_WorldState->GameMode == kFictionalWorld) return true;
  const CNation* nation = GetCityByIndex(team.city) ? team.GetNation() : nullptr;
  const CNation* first = GetNationByIndex(player.nationality);
  // Without a known nation on either side there is nothing to compare, so he counts as willing.
  if (!nation || !first) return true;
  // The nations' region code is their continent.
  const CNation* second = GetNationByIndex(player.secondNationality);
  if (first->continentIndex == nation->continentIndex || (second && second->continentIndex == nation->continentIndex))
    return true;
  return player.IsWillingToPlayInTeamRegion(&team);
}

// Checks run from hard limits to rights, and the first that applies decides the message. The offer
// can change along the way, because fetching the negotiation text works on the player's list.
ContractOfferVerdict JudgeContractOffer(CPlayer& player, CContract& offer, const CTeam& team, bool freshView,
                                        int maxLength) {
  ContractOfferVerdict verdict;
  const CLeague* league = LeagueOf(team);
  const CLeagueRules* rules = RulesOf(league);
  if (!league || !rules) return verdict;
  const bool ownFranchise = player.franchiseTeamId == team.id;
  const bool junior = offer.type == CContract::kJunior;
  const QString name = player.GetFullName().toHtmlEscaped();
  auto refuse = [&](const QString& text) {
    verdict.message = text;
    verdict.blocked = true;
    return verdict;
  };

  if (freshView && !ownFranchise) {
    const int pending = team.CountAgreedOffers();
    // Agreed offers take up places in advance. With a list of 50, 47 protected and 3 pending still
    // pass, while 48 and 3 are refused. A limit of 0 means no list.
    if (!team.IsOnProtectedList(&player) && rules->playerProtectedList != 0 &&
        rules->playerProtectedList < pending + team.GetProtectedListCount())
      return refuse(QObject::tr("Not enough free space on the Protected List."));
    // One place is asked for on top of the agreed offers, for this contract itself.
    if (rules->contractMaximum != 0 && !team.HasContractRoom(pending + 1, false))
      return refuse(QObject::tr("Contract Maximum Limit reached."));
  }
  if (!ownFranchise && !IsWillingToPlayAbroadFor(player, team))
    return refuse(QObject::tr("%1 is not willing to consider overseas offers right now.").arg(name));

  // The reason is worked out only after the check has failed. If he is neither too young nor
  // without a possible length, the verdict goes back empty and not blocked.
  if (!team.KiCheckPlayerMinMaxAge(player.id, true, false) || maxLength <= 0) {
    if (WorldDate().year() - player.GetBirthDate().year() < rules->minimumAge)
      return refuse(QObject::tr("%1 is too young!").arg(name));
    if (maxLength < 1) return refuse(QObject::tr("%1 is too old!").arg(name));
    return verdict;
  }

  auto negotiationText = [&] {
    QString text;
    // Fetching the text may alter the offer, so the team's money is recounted around it.
    WithOfferMoney(offer, [&] { text = player.GetNegotiationText(PositionOf(player, offer)); });
    return text;
  };
  const bool held = player.IsRightsHeldByOtherTeam(&team);
  const qint32 rights = player.GetRightsTeam(league->id);
  const bool noDrafts = league->draftIndex == -1 && league->secondDraftIndex == -1;
  // His rights are no obstacle here: they are marked -2, belong to this team, or the league holds
  // no draft at all.
  if (rights == -2 || rights == team.id || noDrafts) {
    if (junior) {
      if (offer.status == CContract::kOpenOffer)
        verdict.message = QObject::tr("%1 is eligible for a junior contract. To sign him use Submit Offer.").arg(name);
    } else {
      verdict.message = negotiationText();
      if (offer.answerAccepted && !offer.agreed) verdict.message += "<br>" + QObject::tr("Please submit your offer!");
    }
    return verdict;
  }
  if (rights == -1) {
    verdict.message = QObject::tr("%1 has not yet been drafted!").arg(name);
    verdict.offerSheetButtons = true;
    verdict.askOn = true;
  } else {
    const CTeam* holder = GetTeamByIndex(rights);
    verdict.message = QObject::tr("The %1 own the league rights of %2!")
                          .arg(holder ? holder->GetFullName().toHtmlEscaped() : QString(), name);
    // Another team's restricted free agent is negotiated with directly and his answer joins the
    // message; in other cases the offer sheet buttons are shown instead.
    if (rules->restrictedFreeAgents && held && !junior) {
      verdict.message += "<br>" + negotiationText();
      if (offer.answerAccepted && !offer.agreed)
        verdict.message += "<br>" + QObject::tr("Please submit your offer sheet!");
    } else {
      verdict.offerSheetButtons = true;
      verdict.askOn = true;
    }
  }
  // Applies to undrafted players and foreign rights alike: the offer goes on only if
  // IsRightsHeldByOtherTeam confirms it, whatever message was chosen above.
  verdict.blocked = !held;
  return verdict;
}

qint32 GetContractOfferRoom(const CPlayer& player, const CTeam& team) {
  // For its own player the team counts what is left after expiring contracts; for anyone else, its
  // present payroll room.
  return player.franchiseTeamId == team.id ? team.GetPayrollSpareAfterExpiries() : team.GetPayrollRoom(true);
}

qint32 RoundOfferAmount(qint32 value) {
  const qint64 v = value;
  // Rounds up to a grid that grows with the amount: 12340 becomes 12500, 123456 becomes 125000,
  // and an amount already on the grid stays.
  const qint64 grid = v < 10000 ? 100 : v < 100000 ? 500 : v < 1000000 ? 5000 : 10000;
  // Zero and negative values pass unchanged, so the -1 of a missing year survives.
  if (v <= 0) return value;
  return ClampMoney((v + grid - 1) / grid * grid);
}

int GetOfferAmountStep(qint32 value) {
  // Each bound belongs to the larger step: 49999 moves by 1000, 50000 already by 5000.
  return value < 50000 ? 1000 : value < 100000 ? 5000 : value < 3000000 ? 50000 : 100000;
}
