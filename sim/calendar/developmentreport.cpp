// The monthly development report.
#include <QCoreApplication>

#include "sim/calendar/playerpass.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/ratingindex.h"
#include "world/players/ratingsscope.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Qt finds a translation by context and source text together, so the context must stay "CSim" for
// the report's strings to be found.
QString Tr(const char* text) { return QCoreApplication::translate("CSim", text); }

// The report speaks only of the manager's own organisation: players whose franchise team is his
// team, or whose rights his team holds in his league.
bool ReportsOn(const DayState& day, const CPlayer& player) {
  // Without a manager team nothing is reported, yet the caller still applies the declines.
  const CTeam* own = day.managerTeam;
  if (!own) return false;
  return player.franchiseTeamId == own->id || player.GetRightsTeam(own->league) == own->id;
}

// Joins the raised rating and, for a skater, a gained defence side; the text is empty when there
// is neither. A negative index must be caught before the cast, where -1 would become 65535.
QString ImprovementItems(const CPlayer& player) {
  const int index = player.improvedAttribute;
  QString items = index >= 0 ? ImprovementTextOf(player, static_cast<quint16>(index)) : QString();
  if (!player.IsSkater()) return items;
  QString gained;
  if (player.improvedPosition == kPositionLeftDefence) gained = Tr("Left Defender + 1");
  if (player.improvedPosition == kPositionRightDefence) gained = Tr("Right Defender + 1");
  if (!gained.isEmpty()) items += items.isEmpty() ? gained : QStringLiteral(", ") + gained;
  return items;
}

QString PlayerHeader(const CPlayer& player) {
  const QString position = player.GetPositionAbbreviation(false);
  const QString link = player.GetHtmlLink(false, false, false);
  const QString age = QString::number(player.GetAge());
  const CTeam* team = GetTeamByIndex(player.team);
  if (!team) return Tr("%1 %2 (%3), Free Agent").arg(position, link, age);
  const CLeague* league = GetLeagueByIndex(team->league);
  // The multi-argument arg() fills every place in one pass, so a "%1" inside a link is not
  // replaced again.
  return Tr("%1 %2 (%3), %4 (%5)")
      .arg(position, link, age, team->GetHtmlLink(true, true, false), league ? league->abbreviation : QString());
}

void AppendDecline(QString& text, const QString& part, bool report) {
  if (!report || part.isEmpty()) return;
  if (!text.isEmpty()) text += QStringLiteral(", ");
  text += part;
}

}  // namespace

void AddDevelopmentReportLines(DayState& day, CPlayer& player) {
  AddDevelopmentReportLines(day, player, WorldDateAges());
}

void AddDevelopmentReportLines(DayState& day, CPlayer& player, const WorldDateAges& ages) {
  const bool report = ReportsOn(day, player);
  if (report) {
    const QString items = ImprovementItems(player);
    if (!items.isEmpty()) day.improvements.append(PlayerHeader(player) + QStringLiteral(": ") + items);
  }

  // Example for a skill onset of 600 and an aging of 2: the limit is 360 + 23 = 383, so an age of
  // 32 (384 months) is due. With the same physical onset 0.9 x 384 = 345.6 is not yet due.
  const double months = 12.0 * ages.Of(player);
  const double aging = 11.5 * player.aging;
  const bool skater = player.IsSkater();
  // The steps change neither his age, onsets, aging nor position: which are due is known at once.
  const bool skillDue = months > 0.6 * player.skillDeclineOnset + aging;
  const bool physicalDue = skater && 0.9 * months > 0.6 * player.physicalDeclineOnset + aging;
  // The mental onset counts in full for a skater but at 0.6 for a goalie: 600 with aging 2 gives
  // limits of 623 and 383.
  const double peak = skater ? player.mentalDeclineOnset : 0.6 * player.mentalDeclineOnset;
  const bool mentalDue = months > peak + aging;
  QString declines;
  if (skillDue || physicalDue || mentalDue) {
    // The steps change only ratings: his overall rating and ability follow once, after the last.
    const PlayerRatingsScope ratings(player);
    if (skillDue) {
      NotePlayerStep(PlayerStep::SkillDecline, player);
      // The step runs as an argument, so the ratings fall even when `report` is false and
      // AppendDecline drops the text.
      AppendDecline(declines, player.ApplySkillDecline(report), report);
    }
    if (physicalDue) {
      NotePlayerStep(PlayerStep::PhysicalDecline, player);
      AppendDecline(declines, player.ApplyPhysicalDecline(report), report);
    }
    if (mentalDue) {
      NotePlayerStep(PlayerStep::MentalDecline, player);
      AppendDecline(declines, player.ApplyMentalDecline(report), report);
    }
  }
  // Reset on each call, whether or not a decline was due.
  player.monthlyDeclineMarker = 0;
  if (!declines.isEmpty()) day.declines.append(PlayerHeader(player) + QStringLiteral(": ") + declines);
}
