// The owner's "Board Confidence Update" messages: the review at the turn of the season and the
// monthly view during the season.
#include <QCoreApplication>
#include <algorithm>

#include "news/newsitem.h"
#include "news/staffnews.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/order/teamorder.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/base/trace.h"
#include "world/records/database/newsstore.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("BoardConfidenceNews", text); }

const char* const kBreak = "<br><br>";

// The owner's long-term view: the text set follows the season, the row his confidence.
enum class SeasonSet { kGood, kNeutral, kBad };

// Picks one text from a table by confidence and season and fills in the owner and the team. The
// rows are searched from the top, so the first limit reached decides. With 60 and a bad season, 91
// and 81 fail and 56 holds: the owner is satisfied despite the bad performance. With 40 and a good
// season, the row from 36 gives the concerned text that begins with the good current performance.
QString LongTermView(SeasonSet set, quint16 confidence, const QString& owner, const QString& teamLink) {
  const char* const fv =
      "From a long-term perspective, %1 is very happy with your work as General Manager of the %2 and he looks "
      "forward to a successful future.";
  const char* const fh =
      "From a long-term perspective, %1 is happy with your work as General Manager of the %2 and he looks forward "
      "to a successful future.";
  const char* const fs =
      "From a long-term perspective, %1 is satisfied with your work as General Manager of the %2 and he looks "
      "forward to a promising future.";
  const char* const fc =
      "From a long-term perspective, %1 is concerned about your work as General Manager of the %2. You have to make "
      "the necessary changes to get back on track.";
  const char* const fu =
      "From a long-term perspective, %1 is unhappy about your work as General Manager of the %2. You have to get the "
      "team back on track very soon.";
  const char* const fw =
      "From a long-term perspective, %1 is very unhappy about your work as General Manager of the %2. You better "
      "start winning or you have to find a new job.";
  const char* const gc =
      "Despite the good current performance of the team, in general %1 is concerned about your work as General "
      "Manager of the %2. You have to sustain the good work of this season.";
  const char* const gu =
      "Despite the good current performance of the team, in general %1 is unhappy about your work as General "
      "Manager of the %2. You have to continue the good work of this season.";
  const char* const gw =
      "Despite the good current performance of the team, in general %1 is very unhappy about your work as General "
      "Manager of the %2. You have to sustain the good work of this season.";
  const char* const bv =
      "Despite the bad performance in this season, in general, %1 is very happy with your work as General Manager "
      "of the %2 and he is sure that you will lead the team to a successful future.";
  const char* const bh =
      "Despite the bad performance in this season, in general, %1 is happy with your work as General Manager of the "
      "%2 and he is sure that you are able to bring the team back on track.";
  const char* const bs =
      "Despite the bad performance in this season, in general, %1 is satisfied with your work as General Manager of "
      "the %2 and he thinks that you are able to bring the team back on track.";
  // Rows from the highest confidence down; columns good, neutral, bad.
  const struct {
    // Lowest confidence of the row. The rows have to stay in falling order, and the last one
    // starts at 0 so that every unsigned value finds a text.
    quint16 from;
    // Indexed by SeasonSet, so the columns follow the order of its values. The good and bad
    // columns differ from the neutral one just where season and long-term view disagree: bad from
    // 56 up, good below 56.
    const char* texts[3];
  } rows[] = {{91, {fv, fv, bv}}, {81, {fh, fh, bh}}, {56, {fs, fs, bs}},
              {36, {gc, fc, fc}}, {26, {gu, fu, fu}}, {0, {gw, fw, fw}}};
  for (const auto& row : rows)
    if (confidence >= row.from) return QString::fromLatin1(row.texts[static_cast<int>(set)]).arg(owner, teamLink);
  return QString();
}

// Both board messages start here: a private message about the team, addressed to its manager. The
// caller sets subject and body before posting it.
CMessage* NewBoardMessage(const CTeam& team, const CPersonal& manager) {
  NewsHeader header;
  header.delivery = CMessage::kPrivate;
  header.category = NewsCategory::kGeneral;
  header.typeByte = NewsType::kMajor;
  header.subjectKind = NewsSubject::kTeam;
  header.subjectId = team.id;
  header.recipientId = manager.id;
  return NewNewsItem(header);
}

// What the season review knows of the team's season.
struct SeasonFacts {
  // Set when the league has a playoff tournament; round, start, champion and the names below are
  // filled only then. The verdicts choose between bracket and table by it.
  bool playoffs = false;
  // Has to be tested before round, since a round of 1 alone reads as a lost final.
  bool champion = false;
  bool leader = false;
  // The league can relegate teams; it does not say that this team went down.
  bool relegation = false;
  int round = -1;  // 1 final .. 4 round of sixteen; -1 not in the bracket
  // The team lost in the opening round when round equals start + 1: a bracket that opens with the
  // semifinals has start 1, and round 2 is the loss there.
  int start = 0;   // the playoffs' start round, 0 the final
  int band = 5;    // 1..5 by the place in the league table
  QString r16, qf, sf, f, tournament, runnerUp, owner;
};

// A continuation with its season grade; 0 for the standings band.
struct Verdict {
  QString text;
  // 1 is best and 5 worst; SetForGrade turns it into the season column.
  int grade = 0;
};

QString Format(const char* text, const QString& a) { return QString::fromLatin1(text).arg(a); }
// Both values go in with one call. Filled one after the other, a %2 inside the first name would be
// taken for the second placeholder.
QString Format(const char* text, const QString& a, const QString& b) { return QString::fromLatin1(text).arg(a, b); }

// These texts continue the objective sentence, which ObjectiveParagraph puts in front; hence the
// leading full stop or space.
const char* const kLeaderText =
    ". You have not only achieved this objective but also won the Championship. Your team has been outstanding and "
    "the season was a complete success.";
const char* const kBrilliantText =
    ". You have not only achieved this objective but also made significant progress and developt a great team. This "
    "was a brilliant season.";
const char* const kInadequateText =
    " but you did not reach this objective, the performance of the team was inadequate and this was a disappointing "
    "season.";
const char* const kAlarmingText =
    " but you did not reach this objective, the performance of the team was alarming and the season was very "
    "disappointing. You really need to improve the team this season.";
const char* const kAlsoWonText =
    ". You have not only achieved this objective but also won the %1 against %2. The season was a complete success.";
const char* const kHugeWinText =
    ". You have not only achieved this objective but also won the %1 against %2. The season was a huge success.";
const char* const kWonAndReachedVery = ". You have won the %1 and reached the %2. This was a very successful season.";
const char* const kWonAndReached = ". You have won the %1 and reached the %2. This was a successful season.";
const char* const kReachedTournament = " and you have reached the %1";
const char* const kGoodPath = " and your are on a good path with rebuilding the team. This was a promising season.";
const char* const kDecentPath =
    " and your are on a decent path with rebuilding the team but you still have to improve the team.";
const char* const kCloseCall =
    " and you have reached the objective, but it was close. You really need to improve the team in the new season.";
const char* const kNoProgress =
    " but there was no progress in the last season. You really need to improve the team this season.";

// The strictest objective in the playoffs: only the title earns 1, a lost final 2, the semifinal
// and quarterfinal 3, the round of sixteen 4 and no playoffs 5. The same quarterfinal counts 3 for
// the playoffs objective, 2 for the playoff race and 1 for a rebuild.
Verdict ChampionshipObjective(const SeasonFacts& s) {
  if (s.playoffs) {
    if (s.champion)
      return {Format(". You have achieved this objective by winning the %1 against %2. The season was a complete "
                     "success.",
                     s.f, s.runnerUp),
              1};
    switch (s.round) {
      case 1:
        if (s.start != 0)
          return {Format(". Although you have not won the championship, you have almost succeeded, won the %1 and "
                         "reached the %2.",
                         s.sf, s.f),
                  2};
        return {
            Format(". Although you have not won the championship, you have almost succeeded and reached the %1.", s.f),
            2};
      case 2:
        // A team whose bracket opened here has won nothing before, so the consolation about the
        // quarterfinal is left out. With start 3 and a semifinal loss it is added; the grade is 3
        // either way.
        return {Format(" but you have lost in the %1.", s.sf) +
                    (s.start == 1 ? Tr(" The season was disappointing.")
                                  : Format(" The season was not successful, but at least we have won the %1.", s.qf)),
                3};
      case 3:
        return {
            Format(" but you have lost in the %1.", s.qf) +
                (s.start == 2 ? Tr(" The season was very disappointing.")
                              : Format(" The season was a disappointment, but at least we have won the %1.", s.r16)),
            3};
      case 4:
        return {Format(" but you have lost in the %1. The season was very disappointing.", s.r16), 4};
      case -1:
        return {Tr(" but you have not even reached the playoffs. The season was a complete failure."), 5};
      // A round outside the bracket values gives an empty verdict: the objective sentence stands
      // alone and the table band serves as the grade.
      default:
        return {};
    }
  }
  // From here on the league had no playoffs. The verdicts carry no grade, so the band supplies it.
  if (s.leader)
    return {
        Tr(" and you have won the Championship. Your team has been outstanding and the season was a complete "
           "success.")};
  switch (s.band) {
    case 1:
      return {
          Tr("  but you did not reach this objective. This was a rather decent season, the performance of the "
             "team was not bad but it has far too rarely reached his potential.")};
    case 2:
      return {
          Tr("  but you did not reach this objective. This was a rather disappointing season, the team has not "
             "reached his potential.")};
    case 3:
      return {Tr(kInadequateText)};
    case 4:
      return {
          Tr(" but you did not reach this objective, the performance of the team was alarming and the season was "
             "very disappointing. You really need to improve the team this season.")};
    default:
      return {
          Tr(" but you did not reach this objective, the performance of the team was very alarming and the "
             "season was a total disaster.")};
  }
}

// Reaching the bracket fulfils this objective, so no playoff result is graded worse than 3; only
// missing it gives 5. The final counts 1 even when lost, the semifinal 2, the quarterfinal and the
// round of sixteen 3.
Verdict PlayoffsObjective(const SeasonFacts& s) {
  if (s.playoffs) {
    if (s.champion) return {Format(kAlsoWonText, s.f, s.runnerUp), 1};
    switch (s.round) {
      case 1:
        if (s.start != 0) return {Format(kWonAndReachedVery, s.sf, s.f), 1};
        return {Format(" but lost directly in the %1. Anyway, this was a very successful season.", s.f), 1};
      case 2:
        // Two pieces are joined: reaching the tournament, then either the loss in the opening
        // round or the rounds won. With start 3 and a semifinal loss the second piece names the
        // quarterfinal as won and the semifinal as reached.
        return {Format(kReachedTournament, s.tournament) +
                    (s.start == 1 ? Format(" but lost directly in the %1. Anyway, this was a successful season.", s.sf)
                                  : Format(kWonAndReached, s.qf, s.sf)),
                2};
      case 3:
        return {Format(kReachedTournament, s.tournament) +
                    (s.start == 2 ? Format(" but lost directly in the %1. This was a decent season.", s.qf)
                                  : Format(kWonAndReached, s.r16, s.qf)),
                3};
      case 4:
        return {Format(" and you have reached the %1 but lost directly in the %2. This was a decent season.",
                       s.tournament, s.r16),
                3};
      case -1:
        return {Format(" but you have not reached the %1. The season was a disappointment.", s.tournament), 5};
      default:
        return {};
    }
  }
  // The leader is asked for first, because first place also falls into a band: place 1 of 20 is
  // below 4 and would read as band 1.
  if (s.leader) return {Tr(kLeaderText)};
  switch (s.band) {
    case 1:
      return {Tr(kBrilliantText)};
    case 2:
      return {
          Tr(" and the team has shown a really decent performance. This was a promising season, the team has "
             "made significant progres.")};
    case 3:
      return {
          Tr(" and the team has shown a decent performance. This was a quite promising season but you still have "
             "to improve the team.")};
    case 4:
      return {Tr(kInadequateText)};
    default:
      return {Tr(kAlarmingText)};
  }
}

// The playoffs were a hope here, not a demand, so the grades are milder: final and semifinal 1,
// quarterfinal and round of sixteen 2, and a miss 4 instead of 5.
Verdict PlayoffRaceObjective(const SeasonFacts& s) {
  if (s.playoffs) {
    if (s.champion) return {Format(kAlsoWonText, s.f, s.runnerUp), 1};
    const QString reached = Format(kReachedTournament, s.tournament);
    const char* const lostDirectly = " This was a successful season, although you lost directly in the %1.";
    switch (s.round) {
      case 1:
        return {
            reached + (s.start != 0 ? Format(kWonAndReachedVery, s.sf, s.f)
                                    : Format(" This was a very successful season, although you lost in the %1.", s.f)),
            1};
      case 2:
        return {reached + (s.start == 1 ? Format(lostDirectly, s.sf) : Format(kWonAndReachedVery, s.qf, s.sf)), 1};
      case 3:
        return {reached + (s.start == 2 ? Format(lostDirectly, s.qf) : Format(kWonAndReachedVery, s.r16, s.qf)), 2};
      case 4:
        return {Format(" and you have reached the %1. This was a successful season, although you lost directly in "
                       "the %2.",
                       s.tournament, s.r16),
                2};
      case -1:
        return {Tr(" but you didn't make it."), 4};
      default:
        return {};
    }
  }
  if (s.leader) return {Tr(kLeaderText)};
  switch (s.band) {
    case 1:
      return {Tr(kBrilliantText)};
    case 2:
      return {
          Tr(" and the team has shown a really good performance. This was a promising season, the team has made "
             "significant progres.")};
    case 3:
      return {
          Tr(" and the team has shown a good performance. This was a promising season but you have to further "
             "improve the team.")};
    case 4:
      return {Tr(kInadequateText)};
    default:
      return {Tr(kAlarmingText)};
  }
}

// Missing the playoffs with a rebuilding objective: judged by the band, relegation deciding
// the last one.
QString RebuildByBand(const SeasonFacts& s) {
  if (s.band <= 3) return Tr(kGoodPath);
  if (s.band == 4) return Tr(kDecentPath);
  // In the last band a league that relegates makes survival an achievement, hence the close call;
  // without relegation there was nothing to survive and the text speaks of no progress.
  return Tr(s.relegation ? kCloseCall : kNoProgress);
}

// The playoff rows shared by the rebuilding and staying-up objectives; `ranked` gives the
// rebuild's grades, otherwise the band decides after a title.
Verdict RebuildPlayoffs(const SeasonFacts& s, bool ranked) {
  if (s.champion) return {Format(kHugeWinText, s.f, s.runnerUp), 1};
  const char* const reachedOf = ". You have not only achieved this objective but also reached the %1 of the %2.";
  switch (s.round) {
    case 1:
      // A grade of 0 leaves it to the band. A lost final by the ninth of 20 teams is graded 1 for
      // the rebuild, but for staying up 9 falls below 12 into band 3, a neutral season.
      return {Format(reachedOf, s.f, s.tournament) + Tr(" This season was a huge success."), ranked ? 1 : 0};
    case 2:
      return {Format(reachedOf, s.sf, s.tournament) + Tr(" This season was a great success."), ranked ? 1 : 0};
    case 3:
      return {Format(reachedOf, s.qf, s.tournament) + Tr(" This was a very successful season."), ranked ? 1 : 0};
    case 4:
      return {Format(". You have not only achieved this objective but also reached the %1. This was a very successful "
                     "season.",
                     s.tournament),
              ranked ? 2 : 0};
    case -1:
      // No grade is set here, so the band that chose the text also grades the season, whatever
      // ranked says.
      return {RebuildByBand(s)};
    default:
      return {};
  }
}

// Without playoffs, bands 1 to 4 of the rebuilding objective.
QString RebuildStandings(int band) {
  switch (band) {
    case 1:
      return Tr(kBrilliantText);
    case 2:
      return Tr(
          ". You have achieved this objective, the team has made significant progress in the last season. This "
          "was a very promising season.");
    case 3:
      return Tr(kGoodPath);
    default:
      return Tr(kDecentPath);
  }
}

// Differs from StayUpObjective in two places: the playoff rows carry grades, and in a league
// without playoffs the last band means no progress whether or not teams can be relegated.
Verdict RebuildObjective(const SeasonFacts& s) {
  if (s.playoffs) return RebuildPlayoffs(s, true);
  if (s.leader) return {Tr(kLeaderText)};
  if (s.band <= 4) return {RebuildStandings(s.band)};
  return {Tr(kNoProgress)};
}

Verdict StayUpObjective(const SeasonFacts& s) {
  if (s.playoffs) return RebuildPlayoffs(s, false);
  if (s.leader) return {Tr(kLeaderText)};
  if (s.band <= 4) return {RebuildStandings(s.band)};
  return {Tr(s.relegation ? kCloseCall : kNoProgress)};
}

// The objective sentence with its continuation; the grade set (band for 0).
Verdict ObjectiveParagraph(quint16 lastObjective, const SeasonFacts& s) {
  QString sentence;
  Verdict verdict;
  switch (lastObjective) {
    case 0:
      sentence = Tr("Your objective was to win the Championship");
      verdict = ChampionshipObjective(s);
      break;
    case 1:
      // Without playoffs the goal is stated as a place in the table, matching the band texts that
      // then follow.
      sentence = s.playoffs ? Tr("Your objective was to reach the playoffs")
                            : Tr("Your objective was to finish in the upper third of the standings");
      verdict = PlayoffsObjective(s);
      break;
    case 2:
      sentence = s.playoffs ? Format("%1 has hoped that it would have been possible to reach the playoffs", s.owner)
                            : Tr("Your objective was to finish in the upper half of the standings");
      verdict = PlayoffRaceObjective(s);
      break;
    case 3:
      sentence = Tr("Your objective was to rebuild the team.");
      verdict = RebuildObjective(s);
      break;
    case 4:
      sentence =
          s.relegation ? Tr("Your objective was to stay in the league") : Tr("Your objective was to rebuild the team");
      verdict = StayUpObjective(s);
      break;
    default:
      // An unknown objective gives no text and grade 0, so the season is graded by the band alone.
      return {};
  }
  verdict.text.prepend(sentence);
  return verdict;
}

// 1 below a fifth of the table, then by fifths to 5.
int StandingsBand(int place, int teams) {
  // The limits are computed as doubles, as a fifth of the table need not be whole. With 18 teams
  // they are 3.6, 7.2, 10.8 and 14.4, so place 3 is band 1 and place 4 band 2. With 20 teams place
  // 4 is not below 4 and is band 2 as well.
  const double p = place;
  const double n = teams;
  if (p < 0.2 * n) return 1;
  if (p < 0.4 * n) return 2;
  if (p < 0.6 * n) return 3;
  if (p < 0.8 * n) return 4;
  return 5;
}

// The league's active teams in the order of the season just closed. The review runs after the
// standings have been archived and cleared, so the table is the archived season's.
QList<CTeam*> ClosedSeasonTable(const CLeague& league, const CLeagueRules& rules) {
  QList<CTeam*> table;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->active && team->league == league.id) table << team;
  // A stable sort leaves teams that compare equal in the order of g_TeamList, so ties do not make
  // place, leader and band change from one run to the next. The league's rules decide whether win
  // percentage or points rank the table.
  std::stable_sort(table.begin(), table.end(),
                   rules.RanksByWinPercentage() ? SortTeamsByLastSeasonWinPctDesc : SortTeamsByLastSeasonPointsDesc);
  return table;
}

// A trading deadline takes precedence over a transfer deadline. The texts end in a comma, since
// CapClause continues the sentence.
QString DeadlineClause(const CLeague& league, const CLeagueRules& rules) {
  const QString name = league.abbreviation.toHtmlEscaped();
  if (rules.hasTradingDeadline)
    return Format("The %1 trading deadline is on %2, ", name, ConvertDateToLongString(rules.tradingDeadline, true));
  if (rules.hasTransferDeadline)
    return Format("The %1 transfer deadline is on %2, ", name, ConvertDateToLongString(rules.transferDeadline, true));
  return Format("The %1 has no trading deadline, ", name);
}

// A cap or floor below 1 counts as none, which gives four texts. With a cap of 0 and a floor of
// 5000000 the second one names the floor and the payroll. The case with neither has to be tested
// first, or the missing cap would lead to a floor of 0 being printed.
QString CapClause(const CLeague& league, const CLeagueRules& rules, const CTeam& team) {
  const QString name = league.abbreviation.toHtmlEscaped();
  const qint32 cap = rules.salaryCap;
  const qint32 floor = rules.salaryFloor;
  const QString payroll = ConvertMoneyToString(team.GetPayroll(false, false));
  if (cap < 1 && floor < 1) return Format("The %1 has no Salary Cap and no Salary Floor.", name);
  if (cap < 1)
    return QStringLiteral("the %1 has no Salary Cap, the Salary Floor is %2 and your Active Roster Payroll is %3.<br>")
        .arg(name, ConvertMoneyToString(floor), payroll);
  if (floor < 1)
    return QStringLiteral("the %1 has no Salary Floor, the Salary Cap is %2 and your Active Roster Payroll is %3.<br>")
        .arg(name, ConvertMoneyToString(cap), payroll);
  return QStringLiteral("the Salary Cap is %1, the Salary Floor is %2 and your Active Roster Payroll is %3.<br>")
      .arg(ConvertMoneyToString(cap), ConvertMoneyToString(floor), payroll);
}

// Grades 1 and 2 are a good season, 3 a neutral one, 4 and 5 a bad one.
SeasonSet SetForGrade(int grade) {
  if (grade <= 2) return SeasonSet::kGood;
  return grade == 3 ? SeasonSet::kNeutral : SeasonSet::kBad;
}
}  // namespace

// Gathers the facts of the closed season, has them judged against lastObjective, then adds the new
// objective, the budget and the league's limits. lastObjective has to be handed in because the
// team already carries the new goal, which the message names through GetOwnerGoalText.
void PostBoardConfidenceReview(CTeam* team, CPersonal* manager, quint16 lastObjective) {
  if (!team || !manager) return;
  const CLeague* league = GetLeagueByIndex(team->league);
  const CLeagueRules* rules = RulesOf(league);
  const CPersonal* owner = GetPersonalByIndex(team->GetOwnerIndex());
  // League, rules and owner are used without further tests below, so the message is given up when
  // one is missing; in trace mode the first missing one is logged.
  if (!league || !rules || !owner) {
    if (g_trace_mode)
      TraceLog(QStringLiteral("Board Confidence Review - %1 -> NULL ")
                   .arg(!league  ? QStringLiteral("League")
                        : !rules ? QStringLiteral("Rules")
                                 : QStringLiteral("Owner")));
    return;
  }

  SeasonFacts facts;
  facts.owner = owner->GetHtmlLink(false, false, false);
  facts.relegation = rules->relegationLeague > -1;
  const QList<CTeam*> table = ClosedSeasonTable(*league, *rules);
  const int index = table.indexOf(team);
  // A team missing from the table is placed 99th, which is band 5 for up to 123 teams. Otherwise
  // the index starts at 0 and the place at 1.
  facts.band = StandingsBand(index < 0 ? 99 : index + 1, table.size());
  facts.leader = !table.isEmpty() && table.first() == team;
  if (const CTournament* playoffs = league->GetPlayoffTournament(false)) {
    facts.playoffs = true;
    // The names are stored against the order of the round constants, so the index is 3 minus the
    // round.
    facts.r16 = playoffs->roundNames[3 - kRoundOfSixteen].toHtmlEscaped();
    facts.qf = playoffs->roundNames[3 - kRoundQuarterfinals].toHtmlEscaped();
    facts.sf = playoffs->roundNames[3 - kRoundSemifinals].toHtmlEscaped();
    facts.f = playoffs->roundNames[3 - kRoundFinal].toHtmlEscaped();
    facts.tournament = playoffs->GetName().toHtmlEscaped();
    facts.start = playoffs->startRound;
    facts.round = playoffs->GetRoundReachedByTeam(team->id);
    facts.champion = playoffs->GetFinalTeamId(false) == team->id;
    if (const CTeam* runnerUp = GetTeamByIndex(playoffs->GetFinalTeamId(true)))
      facts.runnerUp = runnerUp->GetFullName(-1).toHtmlEscaped();
  }

  QString body;
  const bool historical = g_WorldState && g_WorldState->GameMode == kHistoricalWorld;
  // A historical world gets no judgement of the past season, just the outlook on the new one.
  if (!historical) {
    const Verdict verdict = ObjectiveParagraph(lastObjective, facts);
    // A verdict's own grade wins, and 0 falls back to the band. A lost final under the title
    // objective is 2 and so a good season; without playoffs, place 7 of 20 is below 8, band 2, and
    // good as well.
    const int grade = verdict.grade > 0 ? verdict.grade : facts.band;
    body += verdict.text + QLatin1String(kBreak) +
            LongTermView(SetForGrade(grade), owner->confidence, facts.owner, team->GetHtmlLink(true, true, false)) +
            QLatin1String(kBreak);
  }
  body +=
      Format("%1 has specified the following objective for the new season: %2", facts.owner, team->GetOwnerGoalText()) +
      QLatin1String(kBreak);
  body += Format("Your budget to achieve this is %1 and the current payroll of your team is %2",
                 ConvertMoneyToString(team->payrollBudget), ConvertMoneyToString(team->GetPayroll(true, false))) +
          QLatin1String(kBreak);
  body += DeadlineClause(*league, *rules) + CapClause(*league, *rules, *team);
  body += QLatin1String(kBreak) + Tr("Good Luck");

  CMessage* message = NewBoardMessage(*team, *manager);
  message->SetSubject(Tr("Board Confidence Update"));
  message->SetBody(body);
  PostNewsMessage(message, false);
}

namespace {
// Judges the season by its grade s, from 1 as the best, against the team's goal g. The same grade
// reads kinder for a higher g: grade 4 is disappointing up to g 2 but has progressed decently from
// 3 on, and grade 5 softens from complete failure to disappointing.
QString SeasonSoFar(quint16 s, quint16 g, bool onTrack, const QString& owner) {
  // Used just where the season went decently, grade 3 with g up to 1 and grade 4 with g from 3;
  // there onTrack decides whether to maintain or to improve.
  const QString ending = onTrack ? Tr(", but the team needs to maintain this performance in order to achieve our goal.")
                                 : Tr(", but the team needs to improve in order to achieve our goal.");
  const char* const decent = "%1 thinks that this season has progressed decently so far";
  switch (s) {
    case 1:
      return g == 0 ? Format("%1 thinks that this season is successful so far and the team plays very well.", owner)
                    : Format(
                          "%1 thinks that this season is a great success so far and the team is in outstanding "
                          "shape.",
                          owner);
    case 2:
      return g <= 1 ? Format(
                          "%1 thinks that this season has proceeded promisingly so far and you should continue "
                          "with your good work.",
                          owner)
                    : Format(
                          "%1 thinks that this season has proceeded very promisingly so far, the team plays much "
                          "better than expected.",
                          owner);
    case 3:
      if (g <= 1) return Format(decent, owner) + ending;
      if (g == 2)
        return Format(
            "%1 thinks that this season has proceeded quite promising so far, the team appears to be in "
            "decent shape.",
            owner);
      return Format(
          "%1 thinks that this season has proceeded promisingly so far, the team appears to be in good "
          "shape.",
          owner);
    case 4:
      if (g <= 2)
        return Format(
            "%1 thinks that this season has been disappointing so far. The performance of the team needs to "
            "improve significanty.",
            owner);
      return Format(decent, owner) + ending;
    default:
      if (g <= 1)
        return Format(
            "%1 thinks that this season is a complete failure so far, you really need to improve the team "
            "significanty.",
            owner);
      if (g == 2)
        return Format(
            "%1 thinks that this season is very disappointing so far, you really need to improve the team "
            "in order to achieve our goal.",
            owner);
      return Format("%1 thinks that this season is disappointing so far, you really need to improve the team.", owner);
  }
}

// Compares the last month's grade r with the season's grade s. A smaller number is better, so r
// above s is a decline and r below s a recovery. g is used only to shade the texts of grades 3 and
// 4.
QString RecentForm(quint16 s, quint16 r, quint16 g, const QString& record) {
  // Equal grades are dealt with here, so the switch can take r and s as different: in case 4, an s
  // of 1 to 3 means that the season has been better than the last month.
  if (r == s)
    return Tr(" The performance in the last few weeks confirms this impression") +
           Format(", your record in the last month is %1", record);
  const char* const only = " Your record in the last month is only %1.";
  const char* const dropped = " In the last month your record dropped to %1.";
  const char* const hasDropped = " Your record in the last month has dropped to %1.";
  const char* const plain = " The record in the last month is %1.";
  switch (r) {
    case 1:
      return Tr("In the last few weeks, the team plays very well and it would be great to maintain this excellent "
                "performance.") +
             Format(" Your record in the last month is %1.", record);
    case 2:
      return (s < 2 ? Tr("In the last few weeks, the team plays good but you need to ensure that the team remains "
                         "successful.")
                    : Tr("In the last few weeks, the team plays promisingly and the team needs to build on this "
                         "performance.")) +
             Format(dropped, record);
    case 3:
      // Season grades 1 and 2 were better than this month. What remains is 4 or 5, so the month is
      // an improvement, and g decides how much more is asked for.
      if (s < 3)
        return Tr("However, the team plays worse in the last few weeks, the performance has to improve.") +
               Format(hasDropped, record);
      if (g <= 1)
        return Tr("In the last few weeks the team plays decently, but the team needs to improve even further.") +
               Format(plain, record);
      return Tr("In the last few weeks the team plays decently and is on the right track.") +
             Format(" Your record in the last month has improved to %1.", record);
    case 4:
      if (s == 5)
        return Tr("In the last few weeks, the team has been slightly better, but the performance needs to improve "
                  "significanty.") +
               Format(plain, record);
      if (g <= 3)
        return Tr("However, the team has not been successful in the last few weeks, the performance needs to improve "
                  "significanty.") +
               Format(only, record);
      return Tr("However, the team has not been very successful in the last few weeks, the performance of the team "
                "needs to improve again.") +
             Format(only, record);
    default:
      if (s == 4)
        return Tr("The team shows a very bad performance in the last few weeks, you must change this urgently.") +
               Format(only, record);
      if (s == 5)
        return Tr("The performance in the last few weeks is still very bad, you must change this urgently.") +
               Format(only, record);
      return Tr("However, the team shows a very bad performance in the last few weeks, you must change this "
                "urgently.") +
             Format(hasDropped, record);
  }
}
}  // namespace

// The monthly message has one paragraph each for the season so far, the recent form and the
// long-term view. recentGrade shapes the second paragraph alone; the long-term view follows
// seasonGrade, the goal and the owner's confidence.
void PostBoardConfidenceUpdate(CTeam* team, CPersonal* manager, quint16 seasonGrade, quint16 recentGrade,
                               const QString& record, bool onTrack) {
  if (!team || !manager) return;
  const CPersonal* owner = GetPersonalByIndex(team->GetOwnerIndex());
  if (!owner) {
    if (g_trace_mode) TraceLog(QStringLiteral("Board Confidence Update - Owner -> NULL "));
    return;
  }
  const quint16 s = seasonGrade;
  const quint16 g = team->ownerGoal;
  // The body is HTML, so the record is escaped before RecentForm inserts it.
  const QString recordText = record.toHtmlEscaped();
  // Neutral remains for grade 3 and for grade 4 with a goal of 3 or more: grade 4 with goal 1 is
  // bad, with goal 3 neutral.
  SeasonSet set = SeasonSet::kNeutral;
  if (s < 3)
    set = SeasonSet::kGood;
  else if (s == 5 || (s == 4 && g < 3))
    set = SeasonSet::kBad;

  const QString body =
      SeasonSoFar(s, g, onTrack, owner->GetHtmlLink(true, false, false)) + QLatin1String(kBreak) +
      RecentForm(s, recentGrade, g, recordText) + QLatin1String(kBreak) +
      LongTermView(set, owner->confidence, owner->GetFullName().toHtmlEscaped(), team->GetHtmlLink(true, true, false));
  CMessage* message = NewBoardMessage(*team, *manager);
  message->SetSubject(Tr("Board Confidence Update"));
  message->SetBody(body);
  PostNewsMessage(message, false);
}
