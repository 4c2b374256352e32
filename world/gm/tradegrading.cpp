// Grading of trade and transfer offers, and the trade screen's appraisal and information texts.
#include "world/gm/tradegrading.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <functional>

#include "world/gm/tradeoffer.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Free functions and the CTeam methods below share one translation context; the texts are looked
// up only under this exact name.
QString Tr(const char* text) { return QCoreApplication::translate("CTradeOffer", text); }

// Null stands for "no rules known", and the callers then skip the age step and the cap and floor
// checks.
const CLeagueRules* RulesOfLeague(const CLeague* league) {
  return league ? GetRulesByIndex(league->rulesIndex) : nullptr;
}

// The negotiating skill of the team's general manager; 0 without one.
double NegotiatingSkill(const CTeam* team) {
  const CPersonal* gm = team ? GetPersonalByIndex(team->GetGmIndex()) : nullptr;
  return gm ? gm->negotiatingSkill : 0.0;
}

// Youth factors by entry kind (side one players, side one rights, side two players, side two
// rights) and outlook: under 20, then under 25.
constexpr double kUnder20[4][3] = {{0.98, 0.94, 0.9}, {0.9, 0.95, 0.9}, {0.98, 0.94, 0.85}, {0.9, 0.7, 0.5}};
constexpr double kUnder25[4][3] = {{0.9, 0.9, 0.85}, {0.95, 1.0, 0.9}, {0.85, 0.85, 0.75}, {0.75, 0.5, 0.25}};

// Turns a salary into a class on the ability scale, so that PlayerValue can compare pay with play.
// The tests run from the top down and the first hit wins. With slots of 1, 2, 4 and 8 million, 8
// million gives 9, 6 million 8, 3 million 7, 2 million 6, 1 million 5 and anything less 4.
int SalaryClass(const CLeague& league, qint64 salary) {
  const double l1 = league.financeValues[CLeague::kSalaryPoorSlot];
  const double l2 = league.financeValues[CLeague::kSalaryAverageSlot];
  const double l3 = league.financeValues[CLeague::kSalaryGoodSlot];
  const double l4 = league.financeValues[CLeague::kSalaryStarSlot];
  const double s = static_cast<double>(salary);
  if (s >= l4) return 9;
  if (s >= 0.5 * (l4 + l3)) return 8;
  if (s >= 0.25 * (l4 + l3) || s >= l3) return 7;
  if (s >= l2) return 6;
  if (s >= l1) return 5;
  return 4;
}

// The best estimated ability among the goalies playing for `team` that are not in `excluded`.
double BestRemainingGoalie(const CTeam* team, const CTeam* viewer, const QList<qint32>& excluded) {
  // The 0 returned for a missing team or an empty goal also means "no rival": PlayerValue then
  // finds no positive gap and takes nothing off.
  double best = 0.0;
  if (!team) return best;
  for (const CPlayer* player : team->franchiseRoster) {
    // The franchise roster can hold players whose current team is another one; they can't fill the
    // goal here and don't count.
    if (!player || player->retired || player->team != team->id || player->position != kPositionGoalie) continue;
    if (excluded.contains(player->id)) continue;
    best = std::max(best, player->GetEstimatedAbility(viewer));
  }
  return best;
}

// One side of a trade as the grading team sees it.
struct SideValue {
  double sum = 0.0;
  double max = 0.0;
  bool maxFromPlayer = false;
  int valued = 0;  // player and rights entries that were valued

  void Note(double value, bool fromPlayer) {
    // A tie keeps the earlier entry. Side() notes the picks first, so a player equal to the best
    // pick leaves the pick's factor of 2.9 in force.
    if (value > max) {
      max = value;
      maxFromPlayer = fromPlayer;
    }
  }
  // The best entry counts about three times, so one star outweighs several average players. Values
  // 7, 5 and 4 with the 7 from a player give (16 - 7) + 3 * 7 = 30. This needs the best entry to
  // be in `sum` exactly once at full weight.
  double Total() const { return (sum - max) + (maxFromPlayer ? 3.0 : 2.9) * max; }
};

// Values both sides of one offer through the eyes of one team: abilities and potentials are that
// team's estimates, not the true figures. It keeps references to the team and the offer, so it
// must not outlive either; GradeTradeOffer builds one per call.
class TradeGrader {
 public:
  TradeGrader(const CTeam& grader, const CTradeOffer& offer)
      : m_grader(grader),
        m_offer(offer),
        m_league(GetLeagueByIndex(grader.league)),
        m_rules(RulesOfLeague(m_league)),
        m_teamOne(GetTeamByIndex(offer.teamOne)),
        m_skill(NegotiatingSkill(&grader)),
        m_outlook(grader.GetOutlook()) {}

  // Adds up picks, players and rights in that order. Picks enter the sum and the maximum but not
  // `valued`, which GradeTradeOffer uses to compare head counts.
  SideValue Side(bool sideTwo) const {
    SideValue side;
    AddPicks(side, sideTwo);
    // A goalie loses value when a better one is already there. Side two's goalies are measured
    // against those team one keeps, side one's against those the grader keeps, leaving out the
    // players given away in this same offer.
    const double goalie = sideTwo ? BestRemainingGoalie(m_teamOne, &m_grader, m_offer.playersOne)
                                  : BestRemainingGoalie(&m_grader, &m_grader, m_offer.playersTwo);
    for (qint32 id : sideTwo ? m_offer.playersTwo : m_offer.playersOne) {
      const CPlayer* player = GetPlayerByIndex(id);
      // An id without a player adds neither value nor head count.
      if (!player) continue;
      if (!m_grader.KiCheckPlayerMinMaxAge(player->id, false, false)) {
        side.sum = 0.0;
        break;
      }
      const double value = PlayerValue(*player, sideTwo, goalie);
      side.sum += value;
      side.Note(value, true);
      ++side.valued;
    }
    for (qint32 id : sideTwo ? m_offer.rightsTwo : m_offer.rightsOne) {
      const CPlayer* player = GetPlayerByIndex(id);
      if (!player) continue;
      if (!m_grader.KiCheckPlayerMinMaxAge(player->id, false, false)) {
        side.sum = 0.0;
        break;
      }
      const double value = RightsValue(*player, sideTwo);
      side.sum += value;
      side.Note(value, true);
      ++side.valued;
    }
    return side;
  }

 private:
  // Without a league or its first draft, picks add nothing at all; a missing second draft only
  // lowers its own picks to the floor value.
  void AddPicks(SideValue& side, bool sideTwo) const {
    if (!m_league) return;
    CDraft* first = GetDraftByIndex(m_league->draftIndex);
    if (!first) return;
    CDraft* second = GetDraftByIndex(m_league->secondDraftIndex);
    const CTeam* giving = sideTwo ? &m_grader : m_teamOne;
    QList<double> values;
    const auto value = [&](const QList<qint32>& pairs, bool firstTable) {
      // The list is flat: a pick index followed by the team the pick came from. The `i + 1` bound
      // ignores a leftover single element.
      for (int i = 0; i + 1 < pairs.size(); i += 2) {
        const CTeam* origin = GetTeamByIndex(pairs.at(i + 1));
        const int round =
            origin ? (firstTable ? origin->GetDraftPicks(pairs.at(i), 1) : origin->GetDaftPicks(pairs.at(i), 1)) : -1;
        CDraft* draft = firstTable ? first : second;
        // A pick without its draft or table entry is worth the floor value.
        const double estimate = draft && round >= 0 && giving ? m_league->GetDraftPickValue(round, giving, draft) : 0.0;
        // An estimate of 7.5 gives 2 * 2 + 1 = 5. Estimates of 5.6 or less, and picks that can't
        // be looked up, all end at 0.1 * 2 + 1 = 1.2, so a pick never counts as nothing.
        double v = std::max(estimate - 5.5, 0.1) * 2.0 + 1.0;
        if (sideTwo) v += m_skill / 50.0;
        values.append(v);
        side.Note(v, false);
      }
    };
    value(sideTwo ? m_offer.picksTwo : m_offer.picksOne, true);
    value(sideTwo ? m_offer.secondPicksTwo : m_offer.secondPicksOne, false);
    if (sideTwo) {
      for (double v : values) side.sum += v;
    } else {
      // Side one's picks fade by a quarter each, so a heap of them can't buy a star: three picks
      // worth 4 count 4 + 3 + 2.25 = 9.25, where side two's would count 12. The falling sort gives
      // the best pick weight 1, which Total() relies on when it takes the maximum out of the sum.
      std::sort(values.begin(), values.end(), std::greater<double>());
      double weight = 1.0;
      for (double v : values) {
        side.sum += v * weight;
        weight *= 0.75;
      }
    }
  }

  int SeasonYear() const { return g_WorldState ? g_WorldState->Season : WorldDate().year(); }

  // The age step against the rules' maximum age, on 1 January of the season year.
  double AgePenalty(const CPlayer& player) const {
    if (!m_rules) return 0.0;
    // This age is taken at the turn of the season year and not today, unlike the one in Youth(),
    // so the step doesn't change with a birthday during the season. With a maximum age of 20, a
    // player of 20 loses 0.75 or 1.0 and one of 19 loses 0.5.
    const int age = player.GetAgeAtDate(QDate(SeasonYear(), 1, 1));
    if (age == m_rules->maximumAge) return m_rules->ageCutoffFlag != 0 ? 1.0 : 0.75;
    if (age == m_rules->maximumAge - 1) return 0.5;
    return 0.0;
  }

  // Closes part of the gap between ability `a` and potential `p`; from 25 on, or without a gap,
  // the ability stands. Outside professional leagues the share is halved under 20 and quartered
  // under 25. At 18, with 5 and 9, row 0 and outlook 1, the result is 5 + 4 * 0.94 = 8.76, or 6.88
  // in a junior league. No league counts as professional.
  double Youth(const CPlayer& player, double a, double p, int kind) const {
    const bool professional = !m_league || m_league->juniorType == kProfessionalLeague;
    const int age = player.GetAge();
    if (age < 20 && p > a) return a + (p - a) * kUnder20[kind][m_outlook] * (professional ? 1.0 : 0.5);
    if (age < 25 && p > a) return a + (p - a) * kUnder25[kind][m_outlook] * (professional ? 1.0 : 0.25);
    return a;
  }

  static double MoodAndInjury(const CPlayer& player, double a) {
    // The deduction starts with a jump: mood 50 costs nothing, 49 costs 0.102 and 0 costs 0.2.
    if (player.GetMood() < 50) a -= (100 - player.GetMood()) / 500.0;
    if (player.injury != kNoInjury) {
      if (player.injuryDaysLeft >= 85)
        a -= 0.75;
      else if (player.injuryDaysLeft >= 29)
        a -= 0.25;
    }
    // Comes last because it replaces the value, whatever mood and injury took off before.
    if (player.careerEndingInjury) a = 0.0;
    return a;
  }

  // Starts from the estimated ability and applies contract, goalie rivalry, age, youth, mood and
  // bonuses in turn. Steps build on the running value, so changing their order changes the grades.
  double PlayerValue(const CPlayer& player, bool sideTwo, double bestGoalie) const {
    double a = player.GetEstimatedAbility(&m_grader);
    const double p = player.GetEstimatedPotential(&m_grader);
    const CContract* contract = player.GetContract(false, false);
    const int years = contract ? contract->GetYearsRemaining() : 0;
    if (contract && m_league) {
      qint64 salary = contract->GetAverageSalary(false);
      // Goalies are classed as if they earned 30 percent more, so the same pay demands more
      // ability from them.
      if (player.position == kPositionGoalie) salary = static_cast<qint64>(std::trunc(salary * 1.3));
      // Good value for money grows with the years left: ability 8 at class 6 for 3 years adds 3 *
      // 2 * 0.05 = 0.3. An overpaid player loses at once: ability 5 at class 8 for 2 years loses 2
      // / 12 + 1.25 * 5 / 8, about 0.95. The class is at least 4, so the division never meets
      // zero.
      const int c = SalaryClass(*m_league, salary);
      if (a > c)
        a += years * (a - c) * 0.05;
      else if (a < c)
        a -= years / 12.0 + 1.25 * a / c;
    }
    if (player.position == kPositionGoalie) {
      // Only whole points count: a rival of 8.2 against 6.5 takes off 1, and a gap below 1 takes
      // off nothing. The value compared already includes the contract step, while the rival's is
      // bare ability.
      const double d = std::trunc(bestGoalie - a);
      if (d >= 1.0) a -= d;
    }
    a -= AgePenalty(player);
    // The last contract year before free agency costs twice. The 0.25 comes before Youth(), which
    // gives part of it back by way of the wider gap to the potential; the 0.4 comes after it and
    // counts in full.
    const bool expiring = years == 1 && player.unrestrictedFreeAgent;
    if (expiring) a -= 0.25;
    a = Youth(player, a, p, sideTwo ? 2 : 0);
    if (expiring) a -= 0.4;
    a = MoodAndInjury(player, a);
    // Top potential is paid for at any age, on top of what Youth() gave: 9.5 adds 2.0.
    if (p > 8.5) a += (p - 8.5) * 2.0;
    // The grader's manager talks up what side two gives, once per entry: a skill of 50 adds 1.0 to
    // each.
    if (sideTwo) a += m_skill / 50.0;
    return a;
  }

  // Like PlayerValue, but with no contract, goalie or expiry step and no bonus for top potential;
  // the youth rows for rights are 1 and 3.
  double RightsValue(const CPlayer& player, bool sideTwo) const {
    double a = player.GetEstimatedAbility(&m_grader);
    const double p = player.GetEstimatedPotential(&m_grader);
    a -= AgePenalty(player);
    a = Youth(player, a, p, sideTwo ? 3 : 1);
    a = MoodAndInjury(player, a);
    if (sideTwo) a += m_skill / 50.0;
    return a;
  }

  const CTeam& m_grader;
  const CTradeOffer& m_offer;
  CLeague* m_league;
  // Initialised from m_league, and members are set up in declaration order, so it has to stay
  // below m_league.
  const CLeagueRules* m_rules;
  const CTeam* m_teamOne;
  double m_skill;
  int m_outlook;
};

// Compares what the team gives, `w`, with what it gets, `e`. Below 6 it gives more, from 6 on it
// gets at least as much: 24 for 20 is grade 4, an even deal 6, 20 for 25 grade 7. Two empty sides
// also land on 6. `answer` is written only for the flat refusal, above twice the value.
quint16 Ladder(double w, double e, qint32& answer) {
  if (w > 2.0 * e) {
    answer = 0;
    return 0;
  }
  if (w > 1.75 * e) return 1;
  if (w > 1.5 * e) return 2;
  if (w > 1.25 * e) return 3;
  if (w > 1.15 * e) return 4;
  if (w > e) return 5;
  if (e > 1.75 * w) return 10;
  if (e > 1.5 * w) return 9;
  if (e > 1.35 * w) return 8;
  if (e > 1.2 * w) return 7;
  return 6;
}

struct Payroll {
  qint64 salary = 0;
  qint64 capHit = 0;
  qint64 injuredCapHit = 0;  // cap hits of players on the injury list
};

Payroll PayrollOf(const QList<qint32>& ids) {
  Payroll sum;
  for (qint32 id : ids) {
    const CPlayer* player = GetPlayerByIndex(id);
    if (!player) continue;
    // Salary is added with or without a contract; the cap hit needs one and is 0 otherwise.
    sum.salary += player->GetCurrentSalary(0, false);
    const CContract* contract = player->GetContract(false, false);
    const qint64 capHit = contract ? static_cast<qint64>(std::trunc(contract->GetCapHit(player, true, false))) : 0;
    sum.capHit += capHit;
    if (player->rosterStatus == kRosterInjuryReserve) sum.injuredCapHit += capHit;
  }
  return sum;
}

QString AppraisalSentence(quint16 grade) {
  switch (grade) {
    case 0:
      return Tr("They will never accept this offer!");
    case 1:
    case 2:
    case 3:
      return Tr("It's hardly likely that they will accept this offer.");
    case 4:
      return Tr("Maybe I am wrong, but I don't think that they will accept this offer.");
    case 5:
      return Tr("I think this is a well balanced offer.");
    case 6:
      return Tr("I think that they will probably accept this offer.");
    case 7:
    case 8:
      return Tr("It's very likely that they will accept this offer.");
    case 9:
      return Tr("I'm sure that they will accept this offer.");
    // Takes grade 10, which only Ladder() gives; transfer grades end at 9.
    default:
      return Tr("I think we're offering way too much!");
  }
}

}  // namespace

// Call it on the team whose consent is asked, with `sideOne` true when that team is the offer's
// team one. Besides the grade it leaves the reason in `offer->answer`: -1 none, 0 far too little
// value, 1 no payroll or cap room, 4 below the salary floor.
quint16 CTeam::GradeTradeOffer(CTradeOffer* offer, bool sideOne) {
  if (!offer) return 0;
  const TradeGrader grader(*this, *offer);
  const SideValue one = grader.Side(false);
  const SideValue two = grader.Side(true);
  double a = one.Total();
  double b = two.Total();
  const double skill = NegotiatingSkill(this);
  // Each player or right more than the partner sends counts against the sender by crediting 6 to
  // the other side. Three for one adds 12 to side two, so filler players don't add up to a star.
  if (one.valued > two.valued)
    b += 6.0 * (one.valued - two.valued) + skill / 50.0;
  else if (one.valued < two.valued)
    a += 6.0 * (two.valued - one.valued);
  const CTeam* teamOne = GetTeamByIndex(offer->teamOne);
  if (!humanControlled) b += skill / 20.0;
  if (teamOne && !teamOne->humanControlled) a += NegotiatingSkill(teamOne) / 20.0;

  const double given = sideOne ? a : b;
  const double got = sideOne ? b : a;
  offer->answer = -1;
  quint16 grade = Ladder(given, got, offer->answer);

  // Payroll: the salaries and cap hits this team takes in against those it sends away.
  const bool asTeamOne = sideOne || offer->teamOne == id;
  // From here on only money counts, and it can turn even a generous offer into a 0.
  const Payroll in = PayrollOf(asTeamOne ? offer->playersTwo : offer->playersOne);
  const Payroll out = PayrollOf(asTeamOne ? offer->playersOne : offer->playersTwo);
  const qint64 salaries = in.salary - out.salary;
  const qint64 capHits = in.capHit - out.capHit;
  // Makes injured players drop out of the floor sum below: sending one away with a cap hit of 3
  // million gives -3 in `capHits` and +3 here.
  const qint64 injured = out.injuredCapHit - in.injuredCapHit;
  const CLeagueRules* rules = RulesOfLeague(GetLeagueByIndex(league));
  // The first test lets a team that is already out of room still make trades that keep or lower
  // its salaries. The cap check works the same way.
  if (salaries > 0 && salaries > GetPayrollRoom(true)) {
    grade = 0;
    offer->answer = 1;
  }
  if (rules && rules->salaryCap > 0 && capHits > 0 && GetCapSpace(true) < capHits) {
    grade = 0;
    offer->answer = 1;
  }
  if (rules && rules->salaryFloor > 0 && capHits < 0 &&
      GetPayroll(true, true) + injured + capHits < rules->salaryFloor) {
    grade = 0;
    offer->answer = 4;
  }
  return grade;
}

// Grading also changes state: it can fill in the transfer value, count a round, raise the value
// and set the quote date.
quint16 GradeTransferOffer(CTradeOffer* offer, bool final) {
  CPlayer* player = offer ? GetPlayerByIndex(offer->player) : nullptr;
  if (!player) return 0;
  const CTeam* seller = GetTeamByIndex(offer->teamTwo);
  const double skill = NegotiatingSkill(seller);
  // A value cleared since the last inquiry (or by a move) is worked out again: graded against 0
  // any sum would be accepted.
  if (player->transferValue <= 0 && seller) player->transferValue = player->GetTransferValue(seller, skill / 20.0);
  // Read before the raise below, so this offer is judged by the old value and the raise is felt
  // from the next one on.
  const double value = player->transferValue;
  const double money = static_cast<double>(offer->moneyOne) - offer->moneyTwo;

  // Stays for sums from the value up to 1.2 times it. At a value of 1,000,000, an offer of 850,000
  // gets 4, 1,000,000 gets 6, 1,300,000 gets 7 and 1,800,000 gets 9.
  quint16 grade = 6;
  if (value <= 0.0)
    grade = 1;  // no price can be named: no sale
  else if (money < 0.5 * value)
    grade = 1;
  else if (money < 0.7 * value)
    grade = 2;
  else if (money < 0.8 * value)
    grade = 3;
  else if (money < 0.9 * value)
    grade = 4;
  else if (money < value)
    grade = 5;
  else if (money > 1.7 * value)
    grade = 9;
  else if (money > 1.5 * value)
    grade = 8;
  else if (money > 1.2 * value)
    grade = 7;

  if (!final && money < value && seller) {
    // The round counts even if the raise is then dropped. With skill 40 the second low offer asks
    // for a value at 2.0 + 0.4. A raise above the asking price is ignored, so haggling can't push
    // the value past it.
    ++offer->rounds;
    const qint32 raised = player->GetTransferValue(seller, skill / 20.0 + 0.2 * offer->rounds);
    if (raised <= offer->askingPrice) player->transferValue = raised;
  }
  player->transferQuoteDate = WorldDate();
  return grade;
}

QString GetTradeAppraisalText(int offerIndex) {
  CTradeOffer* offer = GetTradeOfferByIndex(offerIndex);
  if (!offer) return QString();
  CTeam* teamOne = GetTeamByIndex(offer->teamOne);
  CTeam* teamTwo = GetTeamByIndex(offer->teamTwo);
  const bool humanOne = teamOne && teamOne->humanControlled;
  const bool humanTwo = teamTwo && teamTwo->humanControlled;
  if (humanOne && humanTwo) return QString();

  // The scout belongs to the human team; between two computer teams there is none and the neutral
  // prefix is used.
  const CTeam* scoutTeam = humanOne ? teamOne : humanTwo ? teamTwo : nullptr;
  const CPersonal* scout = scoutTeam ? GetPersonalByIndex(scoutTeam->GetBestScoutIndex(1)) : nullptr;

  // Kept when the offer is a trade but neither existing team is run by the computer, for instance
  // when one id finds no team.
  quint16 grade = 6;
  if (!offer->isTrade) {
    // Passing true keeps a mere look at the screen from counting as a negotiation round.
    grade = GradeTransferOffer(offer, true);
  } else if (teamTwo && !humanTwo) {
    // The computer team's own grading gives the verdict; if both are computer teams, team two
    // decides.
    grade = teamTwo->GradeTradeOffer(offer, false);
  } else if (teamOne && !humanOne) {
    grade = teamOne->GradeTradeOffer(offer, true);
  }
  // The text is shown as rich text: the scout's name is escaped.
  const QString prefix =
      scout ? QStringLiteral("%1: ").arg(scout->GetFullName().toHtmlEscaped()) : Tr("Scout appraisal: ");
  return prefix + AppraisalSentence(grade);
}

// For a trade it describes this team; for a transfer it speaks for the player's franchise team,
// whichever team it is called on.
QString CTeam::GetTradeOfferInfoText(int scoutIndex, CTradeOffer* offer) {
  if (!offer) return QString();
  const CPersonal* scout = scoutIndex == -1 ? nullptr : GetPersonalByIndex(scoutIndex);

  // The text is shown as rich text (it holds line breaks): every name in it is escaped.
  const QString fullName = GetFullName();
  // The raw name is kept beside the escaped one because the possessive below looks at its last
  // letter.
  const QString teamName = fullName.toHtmlEscaped();
  if (offer->isTrade) {
    const QString weakness = GetWeaknessText();
    // The literal is a marker that GetWeaknessText() has to return exactly; if that text changes,
    // this test must change with it.
    const bool weak = weakness != QStringLiteral("none.");
    QString text;
    if (scout) {
      const QString scoutName = scout->GetFullName().toHtmlEscaped();
      // All names go into one arg() call, which fills the places in a single pass; with chained
      // calls a percent sign and digit inside a name would be taken for a place.
      text = weak ? Tr("Your Scout %1 thinks that the %2 have a weakness at %3").arg(scoutName, teamName, weakness)
                  : Tr("Your scout %1 thinks that the %2 have no real weakness").arg(scoutName, teamName);
    } else {
      text = Tr("Scout appraisal: ") + (weak ? Tr("The %1 have a weakness at %2").arg(teamName, weakness)
                                             : Tr("The %1 have no real weakness").arg(teamName));
    }
    text += QStringLiteral("<br><br>");
    const CLeagueRules* rules = RulesOfLeague(GetLeagueByIndex(league));
    if (rules && rules->maximumAge > 20) {
      // The possessive of a plural name ("the Glaciers") takes the apostrophe alone.
      const QString possessive = fullName.endsWith(QLatin1Char('s'))
                                     ? Tr("%1' current total payroll is %2 and as rumor has it a budget of %3.")
                                     : Tr("%1's current total payroll is %2 and as rumor has it a budget of %3.");
      text +=
          possessive.arg(teamName, ConvertMoneyToString(GetPayroll(true, false)), ConvertMoneyToString(payrollBudget));
    }
    return text;
  }

  CPlayer* player = GetPlayerByIndex(offer->player);
  if (!player) return QString();
  const CTeam* seller = GetTeamByIndex(player->franchiseTeamId);
  if (!seller && g_trace_mode) TraceLog(QStringLiteral("Trade Offer Info Text - League -> NULL "));
  const CPersonal* gm = seller ? GetPersonalByIndex(seller->GetGmIndex()) : nullptr;
  if (player->transferValue == 0 && seller)
    player->transferValue = player->GetTransferValue(seller, NegotiatingSkill(seller) / 20.0);
  // The asking price is fixed once per offer; a value still quoted from an earlier inquiry
  // fixes it as well, so that the price is never named as nothing.
  if (offer->askingPrice <= 0 && player->transferValue > 0) {
    const double u = RandUnit();
    // The price starts above the value and is the ceiling for the raises in GradeTransferOffer:
    // with u = 0.5 a value of 1,000,000 asks 1,300,000 before rounding. Storing it keeps the
    // random draw from changing the price each time the text is shown.
    offer->askingPrice = RoundMoneyAmount(static_cast<int>((u * 0.2 + 1.2) * player->transferValue), true);
  }
  const QString price = ConvertMoneyToString(offer->askingPrice);
  const QString playerName = player->GetFullName().toHtmlEscaped();
  if (!gm) return Tr("We want %1 for %2.").arg(price, playerName);
  return Tr("%1: We want %2 for %3.").arg(gm->GetFullName().toHtmlEscaped(), price, playerName);
}
