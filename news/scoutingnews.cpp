/*
 * Turns the week's work of a team's scouts into one private message to the team's general manager.
 * Each scout contributes a section that restates his assignment, read from his numeric job values,
 * and then lists the players found or describes one named player. Players are described as the
 * scouts' team sees them, with estimated ratings turned into star codes. Building a section is not
 * a pure read: it can reset the scout's update counter and take players off his target list, so it
 * must run once per reporting period.
 */
#include "news/scoutingnews.h"

#include <QCoreApplication>
#include <QLocale>

#include "news/newsitem.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/starvalues.h"
#include "world/records/database/newsstore.h"
#include "world/records/geography.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/staff/scoutjob.h"
#include "world/teams/team.h"

namespace {
using namespace scoutjob;

// Compared with a report's age in days, so even this setting leaves out a report 999 or more days
// old.
constexpr int kNoAgeLimit = 999;
constexpr quint16 kNewReportState = 1;  // a report written once
// Compared with the number of updated reports: 10 still gives the plain heading, 11 the "most
// impressive" or "most talented" one.
constexpr quint16 kMostImpressiveFrom = 11;

QString Tr(const char* text) { return QCoreApplication::translate("ScoutingNews", text); }

// An assignment value as the shortest real ("1995", "7.5").
QString Real(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

// Reads the scout's job at index 0; the settings are all stored as doubles, which is why ticks and
// choices are compared with real numbers below.
double Value(const CPersonal& scout, int index) { return scout.GetScoutJobValue(0, index); }

// What the assignment covers: a region, team, league, the named player, the short list, the free
// agents or a draft, the first that applies; empty otherwise.
QString TargetName(const CPersonal& scout, const CPlayer* named) {
  // The order matters when several settings are filled: a region hides a team, a team hides a
  // league, and the named player counts only when none of these resolves to an object.
  if (const CRegion* region = GetRegionByIndex(AsIndex(Value(scout, kRegionValue)))) return region->GetName();
  if (const CTeam* team = GetTeamByIndex(AsIndex(Value(scout, kTeamValue)))) return team->GetFullName();
  if (const CLeague* league = GetLeagueByIndex(AsIndex(Value(scout, kLeagueValue)))) return league->name;
  if (named) return named->GetFullName();
  if (Value(scout, kShortlistValue) == kTicked) return Tr("Short List");
  if (Value(scout, kFreeAgentsValue) == kTicked) return Tr("Free Agents");
  if (const CDraft* draft = GetDraftByIndex(AsIndex(Value(scout, kDraftValue)))) return draft->name;
  return QString();
}

// The filter must equal a whole number from 0 to 9 to find its line: 3.0 gives "Position:
// Defender". Values of -1 or less show a dash, and anything else leaves the line empty.
QString PositionLine(double filter) {
  if (filter <= -1.0) return Tr("Position: -");
  static const char* const kLines[] = {
      "Position: All",      "Position: Goalies",       "Position: Skaters",        "Position: Defender",
      "Position: Forwards", "Position: Left Defender", "Position: Right Defender", "Position: Left Wings",
      "Position: Center",   "Position: Right Wings"};
  for (int i = 0; i < 10; ++i)
    if (filter == i) return Tr(kLines[i]);
  return QString();
}

QString HeadingNoun(double filter) {
  static const char* const kNouns[] = {"goalies",        "skater",     "defender", "forwards",   "left defender",
                                       "right defender", "left wings", "center",   "right wings"};
  // The table starts at filter 1, hence the shift by one: 3.0 reads entry 2, "defender". Filter 0
  // and unmatched values fall through to "players".
  for (int i = 1; i <= 9; ++i)
    if (filter == i) return Tr(kNouns[i - 1]);
  return Tr("players");
}

// The description of a player in the scouts' team's view, by the format of his kind: with team
// and league, with a team outside any league, or a free agent.
QString DescribePlayer(const CPlayer& player, const CTeam& scouting, const QString& withLeague,
                       const QString& withoutLeague, const QString& freeAgent) {
  // Uses the team the player is with now, not his franchise team; a null here makes him a free
  // agent in the text.
  const CTeam* team = GetTeamByIndex(player.team);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  const QString link = player.GetHtmlLink(false, false, false);
  const QString positions = player.GetPlayablePositionsText().toHtmlEscaped();
  const QString age = QString::number(player.GetAge());
  // Both ratings are estimates made for the scouting team, so two clubs can read different stars
  // for the same player.
  const QString ability = ConvertRatingToStarCode(&player, &scouting, player.GetEstimatedAbility(&scouting, nullptr));
  const QString potential =
      ConvertRatingToStarCode(&player, &scouting, player.GetEstimatedPotential(&scouting, nullptr));
  // One pass of arg() each, so that no name is read as a place marker.
  if (team && league)
    return withLeague.arg(link, positions, team->GetHtmlLink(true, false, false), league->abbreviation.toHtmlEscaped(),
                          age, ability, potential);
  // The formats take different numbers of values: seven with team and league, six without a
  // league, five for a free agent. A changed format must keep its count and order.
  if (team) return withoutLeague.arg(link, positions, team->GetHtmlLink(true, false, false), age, ability, potential);
  return freeAgent.arg(link, positions, age, ability, potential);
}

// The players whose reports the scout updated since his last message, a line each; resets his
// update counter.
QString PlayerList(CPersonal& scout, const CTeam& scouting) {
  // Copied before the counter is reset below; the total, the loops and the heading all use this
  // copy.
  const int updated = scout.assignmentProgress;
  QString text = QStringLiteral("<br><br>") +
                 Tr("He has updated the scouting reports on a total of %1 players. ").arg(QString::number(updated));
  QList<CPlayer*> selection;
  // Quantity mode consumes the list from the front: with 40 targets and 5 updates, the first 5 are
  // reported and 35 remain. The empty test guards against a counter larger than the list.
  if (Value(scout, kQuantityValue) == 1.0) {
    // Reported players leave the list: the next week goes on with the others.
    for (int i = 0; i < updated && !scout.scoutingTargets.isEmpty(); ++i)
      selection.append(scout.scoutingTargets.takeFirst());
  } else {
    const double feedback = Value(scout, kReportBackValue);
    // Setting 1 keeps reports 0 to 13 days old, setting 2 those 0 to 27 days old; other nonzero
    // settings use the long limit.
    const int limit = feedback == 0.0 ? 0 : feedback == 1.0 ? 14 : feedback == 2.0 ? 28 : kNoAgeLimit;
    const QDate today = WorldDate();
    // Looks only at the first `updated` targets and leaves the list as it is, unlike quantity
    // mode.
    for (int i = 0; i < updated && i < scout.scoutingTargets.size(); ++i) {
      CPlayer* player = scout.scoutingTargets.at(i);
      const CScoutingReport* report = scouting.FindScoutingReport(player);
      // A target without a dated report is passed over, so the list can be shorter than the total
      // stated above it.
      if (!report || !report->date.isValid()) continue;
      const qint64 days = report->date.daysTo(today);
      // The test for zero days is what lets a report from today through when the limit is 0.
      if (days < limit || days == 0) selection.append(player);
    }
  }
  // Cleared in both modes; calling this again before new updates would announce 0 players.
  scout.assignmentProgress = 0;

  const double filter = Value(scout, kPositionValue);
  const char* heading = updated < kMostImpressiveFrom         ? "The scouted %1%2:<br><br>"
                        : Value(scout, kScoutForValue) == 0.0 ? "The most impressive %1%2:<br><br>"
                                                              : "The most talented %1%2:<br><br>";
  // With 12 updates, a focus on current ability and no position filter, this reads "The most
  // impressive players are:".
  text += Tr(heading).arg(HeadingNoun(filter), Tr(" are"));
  for (const CPlayer* player : selection) {
    if (!player) continue;
    // The free agent format skips %4, which is harmless: arg() assigns its five values to the five
    // distinct markers in ascending order, so %5 and %6 receive the ability and potential.
    text += DescribePlayer(*player, scouting, Tr("%1, %2, %3, %4, Age: %5, %6/%7.<br>"),
                           Tr("%1, %2, %3, Age: %4, %5/%6.<br>"), Tr("%1, %2, Free Agent, Age: %3, %5/%6.<br>"));
  }
  return text;
}

QString SingleReport(const CPlayer& player, const CTeam& scouting) {
  const CScoutingReport* report = scouting.FindScoutingReport(&player);
  // Only an existing report in its first state is called new; in every other case the "has been
  // updated" wording is used.
  const QString text =
      report && report->state == kNewReportState
          ? DescribePlayer(player, scouting, Tr("The new report on %1, %2, %3, %4, Age: %5, %6/%7 is ready.<br>"),
                           Tr("The new report on %1, %2, %3, Age: %4, %5/%6 is ready.<br>"),
                           Tr("The new report on %1, %2, Free Agent, Age: %3, %4/%5 is ready.<br>"))
          : DescribePlayer(player, scouting, Tr("The report on %1, %2, %3, %4, Age: %5, %6/%7 has been updated.<br>"),
                           Tr("The report on %1, %2, %3, Age: %4, %5/%6 has been updated.<br>"),
                           Tr("The report on %1, %2, Free Agent, Age: %3, %4/%5 has been updated.<br>"));
  return QStringLiteral("<br><br>") + text;
}

// One scout's section: who reported, his assignment and what he found.
QString ScoutSection(CPersonal& scout, CPlayer* named, const CTeam& scouting) {
  QString text = Tr("%1 has submitted his scouting report.").arg(scout.GetHtmlLink(false, false, false));
  text += QStringLiteral("<br><br>");
  const QString target = TargetName(scout, named).toHtmlEscaped();
  text += (Value(scout, kScoutForValue) == 0.0 ? Tr("Assigned To: %1, focusing on current ability.")
                                               : Tr("Assigned To: %1, focusing on player potential."))
              .arg(target);
  text += QStringLiteral("<br>");
  // Shown separately from the target, because a draft can narrow an assignment that already covers
  // a region, team or league.
  const CDraft* draft = GetDraftByIndex(AsIndex(Value(scout, kDraftValue)));
  text += draft ? Tr("Draft Eligible: %1").arg(draft->name.toHtmlEscaped()) : Tr("Draft Eligible: -");
  text += QStringLiteral("<br>");
  const double earliest = Value(scout, kEarliestYearValue);
  const double latest = Value(scout, kLatestYearValue);
  // -1 or less stands for no limit and prints a dash; the same holds for the latest year.
  text += earliest > -1.0 ? Tr("Minimum Birth Year: %1").arg(Real(earliest)) : Tr("Minimum Birth Year: -");
  text += QStringLiteral("<br>");
  text += latest > -1.0 ? Tr("Maximum Birth Year: %1").arg(Real(latest)) : Tr("Maximum Birth Year: -");
  text += QStringLiteral("<br>");
  text += PositionLine(Value(scout, kPositionValue)) + QStringLiteral("<br>");
  text += Value(scout, kRightsValue) == kTicked ? Tr("Rights Available: Yes") : Tr("Rights Available: -");
  const double lowAbility = Value(scout, kLowestAbilityValue);
  const double highAbility = Value(scout, kHighestAbilityValue);
  // The range is printed only if it is narrower than 0 to 99, and then with both ends: 0 and 80
  // gives "Minimum Ability: 0 / Maximum Ability: 80".
  if (lowAbility > 0.0 || highAbility < 99.0)
    text += QStringLiteral("<br>") + Tr("Minimum Ability: %1").arg(Real(lowAbility)) +
            Tr(" / Maximum Ability: %1").arg(Real(highAbility));
  const double lowPotential = Value(scout, kLowestPotentialValue);
  const double highPotential = Value(scout, kHighestPotentialValue);
  if (lowPotential > 0.0 || highPotential < 99.0)
    text += QStringLiteral("<br>") + Tr("Minimum Potential: %1").arg(Real(lowPotential)) +
            Tr(" / Maximum Potential: %1").arg(Real(highPotential));

  // A reference to the live list, which PlayerList may shorten; do not rely on its size or first
  // entry after that call.
  const QList<CPlayer*>& found = scout.scoutingTargets;
  // The list form needs at least two targets and no named player. With a named player only the
  // first target is reported, and a single target without one ends in the "not found" text.
  if (found.size() >= 2 && !named)
    text += PlayerList(scout, scouting);
  else if (!found.isEmpty() && named && found.first())
    text += SingleReport(*found.first(), scouting);
  else
    text += QStringLiteral("<br><br>") + Tr("He has not found any interesting players.");
  return text;
}
}  // namespace

void PostScoutingReportMessage(QList<CPersonal*> scouts, QList<CPlayer*> players) {
  const CPersonal* first = scouts.isEmpty() ? nullptr : scouts.first();
  const CTeam* team = first ? GetTeamByIndex(first->team) : nullptr;
  // Leaving here happens before any section is built, so counters and target lists stay untouched.
  // The first scout's team is also the viewpoint for every later scout's section.
  if (!team) return;
  QString body;
  for (int i = 0; i < scouts.size(); ++i) {
    CPersonal* scout = scouts.at(i);
    if (!scout) continue;
    if (!body.isEmpty()) body += QStringLiteral("<br><br>");
    // `players` may be shorter than `scouts`; scouts beyond its end count as having no named
    // player.
    body += ScoutSection(*scout, i < players.size() ? players.at(i) : nullptr, *team);
    // In quantity mode the counter runs on from week to week.
    if (scout->assignmentCount != 0 && Value(*scout, kQuantityValue) == 0.0) scout->assignmentProgress = 0;
  }
  // Checked after the sections are built, so the scouts' counters and lists have already moved on
  // even when no message is posted.
  const qint32 manager = GeneralManagerId(team);
  if (manager == kNoIndex || body.isEmpty()) return;
  NewsHeader header;
  header.delivery = CMessage::kPrivate;
  header.category = NewsCategory::kGeneral;
  header.subjectKind = NewsSubject::kStaff;
  header.subjectId = team->id;
  header.recipientId = manager;
  header.actionCode = CMessage::kScoutingReport;
  CMessage* message = NewNewsItem(header);
  message->SetSubject(Tr("Scouting Reports"));
  message->SetBody(body);
  PostNewsMessage(message, true);
}
