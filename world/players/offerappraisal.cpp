// Offer appraisal: the value a player sees in an open offer, his response level, his answers
// on the contract-offer screen, and the end of his open offers.

#include <QCoreApplication>
#include <QString>
#include <algorithm>

#include "world/gm/atoncerefusals.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/players/replytexts.h"
#include "world/records/base/money.h"
#include "world/records/base/wordtables.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
constexpr qint32 kRefusesTeam = -99;     // he will not play for the offering team
constexpr qint32 kTestsTheMarket = -98;  // he will not renew and tests the market
// One above the highest level of LevelForDemand, so that a plain comparison still ranks a refusal
// as worse than the widest money gap.
constexpr quint16 kRefused = 29;
constexpr quint16 kNoOffer = 99;

QString Tr(const char* text) { return QCoreApplication::translate("CPlayer", text); }

// Takes a percentage off: Cut(200, 20) gives 160. Successive cuts multiply, so 40 and then 10
// percent leave 54 percent of the value, not 50.
double Cut(double value, double percent) { return value - value / 100.0 * percent; }

// Factor and verdict of the offered length against the wanted one (diff = offered - wanted).
struct LengthRow {
  double factor;
  qint32 verdict;
};
// Clamping keeps the row inside the ten-row tables, with the longest offers first. Two years too
// many gives row 3: factor 0.7 and verdict 2 for a young player, 1.2 and 0 for an older one. A
// positive verdict means too long, a negative one too short.
LengthRow LengthJudgement(int diff, bool young) {
  // diff 5 or more, 4, 3, 2, 1, 0, -1, -2, -3, -4 or less
  static const LengthRow kYoung[] = {{0.3, 3}, {0.5, 3},   {0.6, 3},   {0.7, 2},   {0.85, 2},
                                     {1.0, 0}, {0.85, -2}, {0.75, -2}, {0.65, -3}, {0.5, -3}};
  // Extra years raise the value for an older player and are no ground for complaint, whereas the
  // table above marks them down. Both tables need the same ten rows, because one index serves
  // both.
  static const LengthRow kOlder[] = {{1.35, 0}, {1.3, 0},   {1.25, 0},  {1.2, 0},  {1.1, 0},
                                     {1.0, 0},  {0.85, -2}, {0.65, -2}, {0.5, -3}, {0.25, -3}};
  const int clamped = diff > 5 ? 5 : diff < -4 ? -4 : diff;
  const int row = 5 - clamped;
  return young ? kYoung[row] : kOlder[row];
}

// First level (28 down to 1) whose factor the demand exceeds; 0 when none.
quint16 LevelForDemand(double demand, double value) {
  // The factors must stay in descending order, since the first one exceeded decides, and their
  // number must match the starting level of 28. With a value of 1,000,000 and a demand of
  // 1,220,000, the factor 1.2 is the first exceeded, at position 15 from zero, so the level is 13.
  static const double kFactors[] = {1.8,   1.7,  1.65,  1.6,  1.55,  1.5,   1.45,  1.4,  1.375, 1.35,
                                    1.325, 1.3,  1.275, 1.25, 1.225, 1.2,   1.175, 1.15, 1.125, 1.1,
                                    1.075, 1.05, 1.025, 1.01, 1.008, 1.006, 1.004, 1.002};
  quint16 level = 28;
  for (double factor : kFactors) {
    if (demand > factor * value) return level;
    --level;
  }
  return 0;
}

// The markers are stored in salaryDemand in place of an amount. Being negative, they exceed no
// factor of a positive value and would come out as level 0, an agreement, unless they are tested
// first.
bool IsRefusalMarker(qint32 demand) { return demand == kRefusesTeam || demand == kTestsTheMarket; }

QString Money(qint64 amount) { return ConvertMoneyToString(static_cast<int>(amount)); }
}  // namespace

QString PlayerReplyText(int category, const CPlayer* player, const CTeam* team, const CLeague* league,
                        const CContract* offer) {
  return CTextLibrary::GetText(category, static_cast<const CPerson*>(player), kTextPerson, team, kTextTeam, league,
                               kTextLeague, offer, kTextContract);
}

// Turns the offer into one salary-like figure: the average salary, adjusted for role,
// supplementary role, length and clauses. It also writes to the offer: minorSalaryOk, both unhappy
// flags, moneyVerdict and lengthVerdict are set afresh here, and CalcResponseLevel and
// GetNegotiationText rely on them.
double CPlayer::CalcOfferValue(int index) {
  if (index < 0 || index >= contracts.size()) return 0.0;
  CContract& offer = contracts[index];
  const CTeam* team = GetTeamByIndex(offer.teamId);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;

  double v = offer.GetAverageSalary(false);
  if (offer.IsFrontLoaded()) v *= 1.05;

  offer.minorSalaryOk = true;
  if (offer.IsTwoWay()) {
    const double minor = offer.GetAverageSalary(true);
    const qint32 maxMinor = rules ? rules->maxMinorSalary : 0;
    // Twelve times the minor league salary must reach the demand, unless the offer already pays
    // the league maximum; a maximum of zero or less counts as no limit. For a demand of 1,200,000
    // he needs 100,000, but 80,000 passes where 80,000 is the maximum.
    if (minor * 12.0 < offer.salaryDemand && (maxMinor <= 0 || minor < maxMinor)) offer.minorSalaryOk = false;
  }

  offer.roleUnhappy = false;
  offer.supplementaryRoleUnhappy = false;
  if (IsSkater()) {
    const quint16 fit = GetPlayerTypeFit(offer.roleOffered);
    // An offer without a role (0) is treated like the worst fit and costs 40 percent; a middling
    // fit costs 20.
    if (fit == 2 || offer.roleOffered == 0) {
      v = Cut(v, 40);
      offer.roleUnhappy = true;
    } else if (fit == 1) {
      v = Cut(v, 20);
      offer.roleUnhappy = true;
    }
  }

  switch (offer.supplementaryRoleOffered) {
    case 1:  // Franchise Player
      if (team) {
        // One better teammate is tolerated; from the second on, the title costs 10 percent and he
        // objects. The bonus below rests on a different count and is tested separately.
        if (team->CountBetterPlayers(this, true) > 1) {
          v = Cut(v, 10);
          offer.supplementaryRoleUnhappy = true;
        }
        if (team->CountTeammatesRankedAbove(this) == 0) v = v + v / 100.0 * 5;
      }
      break;
    case 7: {  // Policeman
      const CPlayerTemplate* profile = GetTemplateByIndex(archetype);
      // The match is on text within the template's name, so renaming templates can change who
      // objects to this role.
      if (profile && profile->name.contains(QLatin1String("Tec"))) {
        v = Cut(v, 20);
        offer.supplementaryRoleUnhappy = true;
      }
      break;
    }
    case 8:  // Depth
      v = Cut(v, 10);
      offer.supplementaryRoleUnhappy = true;
      break;
    case 2:  // Star Player
    case 4:  // Blue-Chip Prospect
      v = v + v / 100.0 * 2;
      break;
    case 6:  // Fringe Prospect
      v = Cut(v, 5);
      offer.supplementaryRoleUnhappy = true;
      break;
    default:
      break;
  }

  // Money is judged before length and clauses are taken into account. With v at 1,000,000, a
  // demand of 1,200,000 gives -1, 1,400,000 gives -2 and 1,600,000 gives -3.
  const double demand = offer.salaryDemand;
  if (demand < v)
    offer.moneyVerdict = 1;
  else if (demand == v)
    offer.moneyVerdict = 0;
  else if (demand > 1.5 * v)
    offer.moneyVerdict = -3;
  else if (demand > 1.35 * v)
    offer.moneyVerdict = -2;
  else
    offer.moneyVerdict = -1;

  double w = 0.0;
  // For an able player in a league below prestige 1.0 the value stays 0 whatever the length, so
  // CalcResponseLevel refuses the offer for any positive demand.
  if (league && league->prestige < 1.0 && ability > 8.5) {
    offer.lengthVerdict = 3;
  } else {
    // The casts keep the difference signed. Three years offered against five wanted gives -2,
    // hence a factor of 0.75 up to age 25 and 0.65 above.
    const int diff = static_cast<int>(offer.GetYearsRemaining()) - static_cast<int>(offer.lengthDemand);
    const LengthRow row = LengthJudgement(diff, GetAge() <= 25);
    offer.lengthVerdict = row.verdict;
    w = v * row.factor;
  }
  // Generous money is not reported as a plus while the length is still in dispute.
  if (offer.moneyVerdict == 1 && offer.lengthVerdict != 0) offer.moneyVerdict = 0;

  // At most one clause deduction applies: if both clauses are wanted and missing, only the 25
  // percent for the no-movement clause is taken.
  if (offer.nmcDemand && !offer.nmcOffered) return w * 0.75;
  if (offer.ntcDemand && !offer.ntcOffered) return w * 0.85;
  return w;
}

// Lower is better: 0 means he agrees, 1 to 28 grade the gap between demand and value, 29 is a
// refusal and 99 means there is no such offer.
quint16 CPlayer::CalcResponseLevel(int index) {
  if (index < 0 || index >= contracts.size()) return kNoOffer;
  // This call has to come first, because the checks below read the minorSalaryOk and moneyVerdict
  // it sets.
  const double v = CalcOfferValue(index);
  CContract& offer = contracts[index];
  if (IsRefusalMarker(offer.salaryDemand)) return kRefused;
  if ((offer.IsTwoWay() || offer.twoWayOffered) && !acceptsTwoWay) return kRefused;
  if (!offer.minorSalaryOk) return kRefused;
  const double demand = offer.salaryDemand;
  if (demand > 2.0 * v) return kRefused;
  const quint16 level = LevelForDemand(demand, v);
  // The demand is within 0.2 percent of the value, so leftover complaints are cleared. An older
  // player asking 1,050,000 who is offered 1,000,000 and one extra year has moneyVerdict -1, yet
  // the factor 1.1 lifts the value to 1,100,000 and he agrees.
  if (level == 0) {
    if (offer.moneyVerdict < 0) offer.moneyVerdict = 0;
    offer.lengthVerdict = 0;
  }
  return level;
}

bool CPlayer::HasOpenContractOffer() const {
  for (const CContract& contract : contracts)
    if (contract.status == CContract::kOpenOffer) return true;
  return false;
}

// A single offer he closed himself bars the team for as long as that entry stays in the list;
// offers closed with another status do not count.
bool CPlayer::IsNegotiationOpenWithTeam(qint32 teamId) const {
  for (const CContract& contract : contracts)
    if (contract.teamId == teamId && contract.status == CContract::kClosedByPlayer) return false;
  return !RefusedAtOnce(id, teamId);
}

void CPlayer::CloseOpenOffers() {
  for (CContract& contract : contracts) {
    // Skipping offers that are no longer open means a second call deducts nothing twice from the
    // team's total.
    if (contract.status != CContract::kOpenOffer) continue;
    contract.status = CContract::kClosedByPlayer;
    // A negative first-year salary counts as zero, so that it cannot raise the team's total.
    if (CTeam* offering = GetTeamByIndex(contract.teamId))
      offering->openOfferSalaries -= std::max(contract.GetSalary(0, CContract::kMajor), 0);
  }
}

// Not a pure getter: it can close the offer, and on most later answers it stores lastAskedAverage.
// The levels and verdicts must have been worked out beforehand. The branches run from final
// refusals through closed talks, a player the team may sign and his own team's extension to an
// offer sheet; an unknown index or team gives an empty text.
QString CPlayer::GetNegotiationText(int index) {
  if (index < 0 || index >= contracts.size()) return QString();
  CContract& offer = contracts[index];
  const CTeam* team = GetTeamByIndex(offer.teamId);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  const qint32 managerTeamId = manager ? manager->team : kNoIndex;
  const CTeam* managerTeam = GetTeamByIndex(managerTeamId);
  const qint32 managerLeague = managerTeam ? managerTeam->league : kNoIndex;

  const QString br = QStringLiteral("<br>");
  const QString demand = Tr(" %1 and %2 year(s).").arg(Money(offer.salaryDemand)).arg(offer.lengthDemand);
  const QString want = Tr("I want %1 and %2 year(s).").arg(Money(offer.salaryDemand)).arg(offer.lengthDemand);
  auto reply = [&](int category) { return PlayerReplyText(category, this, team, league, &offer); };

  const bool twoWay = offer.IsTwoWay();
  const bool twoWayBad = !acceptsTwoWay && (twoWay || offer.twoWayOffered);
  const bool minorLow = acceptsTwoWay && twoWay && !offer.minorSalaryOk;
  // A money verdict of 1 means more than he asked, so it is no complaint.
  const bool verdictBad = offer.lengthVerdict != 0 || (offer.moneyVerdict != 0 && offer.moneyVerdict != 1);
  const qint32 average = offer.GetAverageSalary(false);
  const bool firstAnswer = offer.responseLevel == -1 && offer.previousResponseLevel == -1;
  // As lower levels are better, an equal or higher one shows no gain. From 8 to 8 is no progress
  // unless the average salary has risen above the one he last answered.
  const bool noProgress = offer.previousResponseLevel >= 0 && offer.responseLevel >= offer.previousResponseLevel &&
                          offer.responseLevel > 0 && average <= offer.lastAskedAverage;

  QString termination;
  // The clause is mentioned only if it names a league other than the current manager's own.
  if (terminationClauseLeague >= 0 && terminationClauseLeague != managerLeague) {
    if (const CLeague* clauseLeague = GetLeagueByIndex(terminationClauseLeague))
      termination =
          br + Tr("Additionally I want a %1 termination clause.").arg(clauseLeague->abbreviation.toHtmlEscaped());
  }
  const QString minor = minorLow ? br + Tr("Additionally I need a higher minor league salary!") : QString();
  QString role;
  if (offer.roleUnhappy) {
    const bool misfit = GetPlayerTypeFit(offer.roleOffered) == 2;
    const qint32 wanted = offer.roleDemand;
    // Picks between the sentences with "a" and "an" by the number of the wanted role, so a new or
    // renumbered role must be checked against this list.
    const bool article = wanted == 2 || wanted == 3 || wanted == 4 || wanted == 6 || (wanted >= 9 && wanted <= 14);
    QString sentence;
    if (misfit)
      sentence = article ? Tr("I definitely don't want to be in the role of %1 for you.  If you want me to do that, "
                              "it's really going to cost you. I would prefer to ba a %2.")
                         : Tr("I definitely don't want to be in the role of %1 for you.  If you want me to do that, "
                              "it's really going to cost you. I would prefer to ba an %2.");
    else
      sentence = article ? Tr("I'm not sure I want to be in the role of %1 on this team. I'm going to want more "
                              "money if you want me to do that. I would prefer to ba a %2.")
                         : Tr("I'm not sure I want to be in the role of %1 on this team. I'm going to want more "
                              "money if you want me to do that. I would prefer to ba an %2.");
    role = br + sentence.arg(ConvertMajorRoleToString(offer.roleOffered))
                    .arg(ConvertMajorRoleToString(static_cast<quint16>(wanted)));
  } else if (offer.supplementaryRoleUnhappy) {
    role = br + Tr("I don't like the offered supplementary role.");
  }
  // Two versions of the same request: this one names a wanted clause even if the offer contains
  // it, while clausesMissing names only what the offer lacks. Either way a single clause is
  // mentioned.
  QString clausesDemanded;
  if (offer.ntcDemand)
    clausesDemanded = br + Tr("Additionally I want a No Trade Clause!");
  else if (offer.nmcDemand)
    clausesDemanded = br + Tr("Additionally I want a No Movement Clause!");
  QString clausesMissing;
  if (offer.ntcDemand && !offer.ntcOffered)
    clausesMissing = br + Tr("Additionally I want a No Trade Clause!");
  else if (offer.nmcDemand && !offer.nmcOffered)
    clausesMissing = br + Tr("Additionally I want a No Movement Clause!");
  // For a bridge contract the text is built from the verdicts and stays empty when neither length
  // nor money is in dispute; otherwise the library supplies it.
  auto opening = [&]() {
    if (!offer.bridgeDemand) return reply(17) + br;
    QString text;
    if (offer.lengthVerdict != 0)
      text =
          Tr("Sorry, but at this point I think a bridge contract is in my best interests, and I'm not interesting "
             "in changing the duration.");
    if (offer.moneyVerdict != 0 && offer.moneyVerdict != 1) {
      if (text.isEmpty())
        text =
            Tr("Sorry, but I'm already asking for an amount below my market value as a bridge contract.  I "
               "definitely won't take less money.");
      else
        text +=
            Tr(" I'm already asking for an amount below my market value as a bridge contract.  I definitely "
               "won't take less money.");
    }
    if (!text.isEmpty()) text += br;
    return text;
  };
  const QString higherMinor = Tr("I need a higher minor league salary!");
  auto noProgressAnswer = [&]() { return br + (minorLow ? higherMinor : reply(20) + demand); };

  // The markers are handled before the salary can be quoted as an amount, and before the check for
  // a missing team, hence the empty name as a fallback.
  if (offer.salaryDemand == kRefusesTeam) {
    offer.status = CContract::kClosedByPlayer;
    return Tr("I'm not interested to play for %1!").arg(team ? team->GetName(false).toHtmlEscaped() : QString());
  }
  if (offer.salaryDemand == kTestsTheMarket) {
    offer.status = CContract::kClosedByPlayer;
    return Tr("I don't want to renew my contract. I will test the market.");
  }
  // Asks about the current manager's team, not the offering one. An extension that a restricted
  // player holds while waiting for offer sheets has patience 0 and ends up here too.
  if (!IsNegotiationOpenWithTeam(managerTeamId) || (offer.offerSheet && offer.patience == 0)) {
    QString text =
        offer.patience != 0 ? Tr("Sorry, I'm not interested!") : Tr("I'm not interested in further negotiations!");
    if (!unrestrictedFreeAgent && franchiseTeamId == managerTeamId)
      text += QStringLiteral("\n") + Tr("I will wait for offer sheets.");
    return text;
  }
  if (!team) return QString();

  if (team->IsPlayerAvailableToSign(this, true)) {
    if (offer.preferredOffer)
      return Tr("I prefer your offer so far!") + br +
             Tr("Offer: %1 and %2 year(s).")
                 .arg(Money(static_cast<qint64>(offer.GetCapHit(this, true, false))))
                 .arg(offer.GetYearsRemaining());
    if (firstAnswer) {
      if (twoWayBad) return reply(19) + br + demand;
      return reply(18) + br + demand + termination + minor + clausesDemanded;
    }
    // An offer that matches his demands in full, with exactly the wanted number of years, is
    // spared the no-progress answer even if the level has not moved.
    const bool meetsEverything =
        average >= offer.salaryDemand && offer.GetYearsRemaining() == offer.lengthDemand && !offer.roleUnhappy &&
        !offer.supplementaryRoleUnhappy && (!offer.ntcDemand || offer.ntcOffered) &&
        (!offer.nmcDemand || offer.nmcOffered) && (acceptsTwoWay || !twoWay) &&
        (terminationClauseLeague == kNoIndex || offer.terminationClauseLeague == terminationClauseLeague);
    if (noProgress && !meetsEverything) {
      QString text = noProgressAnswer();
      if (offer.roleUnhappy || offer.supplementaryRoleUnhappy) text += role;
      return text;
    }
    // Stored only after noProgress was worked out from the old figure; from now on a new offer
    // must beat this average to count as progress.
    offer.lastAskedAverage = average;
    if (twoWayBad) return reply(19) + demand;
    if (league && league->seasonPhase == kPhaseRegularSeason && franchiseTeamId == kNoIndex &&
        offer.moneyVerdict == 0 && offer.lengthVerdict == 0)
      return Tr("Thank you for your offer, it certainly fits my needs. I'm ready to sign this contract and join the ") +
             team->GetFullName();
    if (verdictBad) return opening() + want + termination + minor + role + clausesMissing;
    return minorLow ? higherMinor : opening();
  }

  if (offer.fromFranchiseTeam && !offer.offerSheet) {
    if (firstAnswer) {
      if (twoWayBad) return reply(19) + demand;
      QString status;
      if (unrestrictedFreeAgent) {
        status = Tr("I will become an unrestricted free agent and I'm currently earning %1.")
                     .arg(Money(GetCurrentSalary(0, false)));
      } else {
        // An amount below 1 means there is no qualifying offer to quote, so only his current
        // salary is named.
        const qint32 qualifying = GetQualifyingOffer(league);
        const QString earning = Money(GetCurrentSalary(0, true));
        if (qualifying < 1)
          status = Tr("I'm a restricted free agent and I'm currently earning %1.").arg(earning);
        else if (IsTwoWayQualifyingOfferAllowed(league))
          status = Tr("I'm a restricted free agent and I'm currently earning %1. The minimum qualifying offer is %2.")
                       .arg(earning, Money(qualifying));
        else
          status = Tr("I'm a restricted free agent and I'm currently earning %1. The minimum qualifying offer is a "
                      "one-way contract with an salary of %2.")
                       .arg(earning, Money(qualifying));
      }
      return status + br + reply(18) + demand + termination + minor + clausesDemanded;
    }
    if (noProgress) return noProgressAnswer();
    offer.lastAskedAverage = average;
    if (twoWayBad) return reply(19) + demand;
    if (verdictBad) return opening() + want + termination + minor + role + clausesDemanded;
    // Later assignments replace earlier ones: a missing clause displaces the minor salary
    // complaint, which in turn displaces the opening.
    QString text = opening();
    if (minorLow) text = higherMinor;
    if (offer.ntcDemand && !offer.ntcOffered)
      text = Tr("I like your offer but I want a No Trade Clause!");
    else if (offer.nmcDemand && !offer.nmcOffered)
      text = Tr("I like your offer but I want a No Movement Clause!");
    return text;
  }

  if (offer.offerSheet) {
    const QString head = Tr("OFFER SHEET") + br;
    if (firstAnswer) {
      if (twoWayBad) return head + reply(19) + demand;
      if (minorLow) return head + Tr("I want more money for the minors");
      return head + br + want + termination + clausesDemanded;
    }
    if (noProgress) return head + noProgressAnswer();
    offer.lastAskedAverage = average;
    if (twoWayBad) return head + reply(19) + br + demand;
    if (verdictBad) return head + reply(17) + br + want + termination + minor + role + clausesDemanded;
    return minorLow ? higherMinor : head + reply(17) + br;
  }
  return QString();
}
