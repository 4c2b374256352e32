// The monthly development report.
#include <QCoreApplication>

#include "sim/calendar/playerpass.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("CSim", text); }

constexpr const char* kSkaterItems[] = {
    QT_TRANSLATE_NOOP("CSim", "Acceleration + 1"),      QT_TRANSLATE_NOOP("CSim", "Agility + 1"),
    QT_TRANSLATE_NOOP("CSim", "Balance + 1"),           QT_TRANSLATE_NOOP("CSim", "Speed + 1"),
    QT_TRANSLATE_NOOP("CSim", "Stamina + 1"),           QT_TRANSLATE_NOOP("CSim", "Strength + 1"),
    QT_TRANSLATE_NOOP("CSim", "Fighting + 1"),          QT_TRANSLATE_NOOP("CSim", "Aggression + 1"),
    QT_TRANSLATE_NOOP("CSim", "Determination + 1"),     QT_TRANSLATE_NOOP("CSim", "Teamplayer + 1"),
    QT_TRANSLATE_NOOP("CSim", "Leadership + 1"),        QT_TRANSLATE_NOOP("CSim", "Professionalism + 1"),
    QT_TRANSLATE_NOOP("CSim", "Bravery + 1"),           QT_TRANSLATE_NOOP("CSim", "Temperament + 1"),
    QT_TRANSLATE_NOOP("CSim", "Screening + 1"),         QT_TRANSLATE_NOOP("CSim", "Getting Open + 1"),
    QT_TRANSLATE_NOOP("CSim", "Passing + 1"),           QT_TRANSLATE_NOOP("CSim", "Puckhandling + 1"),
    QT_TRANSLATE_NOOP("CSim", "Shooting Accuracy + 1"), QT_TRANSLATE_NOOP("CSim", "Shooting Range + 1"),
    QT_TRANSLATE_NOOP("CSim", "Offensive Read + 1"),    QT_TRANSLATE_NOOP("CSim", "Checking + 1"),
    QT_TRANSLATE_NOOP("CSim", "Faceoffs + 1"),          QT_TRANSLATE_NOOP("CSim", "Hitting + 1"),
    QT_TRANSLATE_NOOP("CSim", "Positioning + 1"),       QT_TRANSLATE_NOOP("CSim", "Shot Blocking + 1"),
    QT_TRANSLATE_NOOP("CSim", "Stickchecking + 1"),     QT_TRANSLATE_NOOP("CSim", "Defensive Read + 1")};
constexpr const char* kGoalieItems[] = {
    QT_TRANSLATE_NOOP("CSim", "Aggression + 1"),       QT_TRANSLATE_NOOP("CSim", "Determination + 1"),
    QT_TRANSLATE_NOOP("CSim", "Teamplayer + 1"),       QT_TRANSLATE_NOOP("CSim", "Leadership + 1"),
    QT_TRANSLATE_NOOP("CSim", "Professionalism + 1"),  QT_TRANSLATE_NOOP("CSim", "Stamina + 1"),
    QT_TRANSLATE_NOOP("CSim", "Mental Toughness + 1"), QT_TRANSLATE_NOOP("CSim", "Positioning + 1"),
    QT_TRANSLATE_NOOP("CSim", "Passing + 1"),          QT_TRANSLATE_NOOP("CSim", "Pokecheck + 1"),
    QT_TRANSLATE_NOOP("CSim", "Blocker + 1"),          QT_TRANSLATE_NOOP("CSim", "Glove + 1"),
    QT_TRANSLATE_NOOP("CSim", "Rebound + 1"),          QT_TRANSLATE_NOOP("CSim", "Recovery + 1"),
    QT_TRANSLATE_NOOP("CSim", "Puckhandling + 1"),     QT_TRANSLATE_NOOP("CSim", "Low Shots + 1"),
    QT_TRANSLATE_NOOP("CSim", "Skating + 1"),          QT_TRANSLATE_NOOP("CSim", "Reflexes + 1")};
constexpr int kSkaterItemCount = static_cast<int>(sizeof(kSkaterItems) / sizeof(kSkaterItems[0]));
constexpr int kGoalieItemCount = static_cast<int>(sizeof(kGoalieItems) / sizeof(kGoalieItems[0]));

// The report speaks only of the manager's own organisation: players whose franchise team is his
// team, or whose rights his team holds in his league.
bool ReportsOn(const DayState& day, const CPlayer& player) {
  const CTeam* own = day.managerTeam;
  if (!own) return false;
  return player.franchiseTeamId == own->id || player.GetRightsTeam(own->league) == own->id;
}

QString ImprovementItems(const CPlayer& player) {
  QString items;
  const int index = player.improvedAttribute;
  if (player.IsSkater()) {
    if (index >= 0 && index < kSkaterItemCount) items = Tr(kSkaterItems[index]);
    QString gained;
    if (player.improvedPosition == kPositionLeftDefence) gained = Tr("Left Defender + 1");
    if (player.improvedPosition == kPositionRightDefence) gained = Tr("Right Defender + 1");
    if (!gained.isEmpty()) items += items.isEmpty() ? gained : QStringLiteral(", ") + gained;
  } else if (index >= 0 && index < kGoalieItemCount) {
    items = Tr(kGoalieItems[index]);
  }
  return items;
}

QString PlayerHeader(const CPlayer& player) {
  const QString position = player.GetPositionAbbreviation(false);
  const QString link = player.GetHtmlLink(false, false, false);
  const QString age = QString::number(player.GetAge());
  const CTeam* team = GetTeamByIndex(player.team);
  if (!team) return Tr("%1 %2 (%3), Free Agent").arg(position, link, age);
  const CLeague* league = GetLeagueByIndex(team->league);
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
  const bool report = ReportsOn(day, player);
  if (report) {
    const QString items = ImprovementItems(player);
    if (!items.isEmpty()) day.improvements.append(PlayerHeader(player) + QStringLiteral(": ") + items);
  }

  const double months = 12.0 * player.GetAge();
  const double aging = 11.5 * player.aging;
  const bool skater = player.IsSkater();
  QString declines;
  if (months > 0.6 * player.skillDeclineOnset + aging) {
    NotePlayerStep(PlayerStep::SkillDecline, player);
    AppendDecline(declines, player.ApplySkillDecline(report), report);
  }
  if (skater && 0.9 * months > 0.6 * player.physicalDeclineOnset + aging) {
    NotePlayerStep(PlayerStep::PhysicalDecline, player);
    AppendDecline(declines, player.ApplyPhysicalDecline(report), report);
  }
  const double peak = skater ? player.mentalDeclineOnset : 0.6 * player.mentalDeclineOnset;
  if (months > peak + aging) {
    NotePlayerStep(PlayerStep::MentalDecline, player);
    AppendDecline(declines, player.ApplyMentalDecline(report), report);
  }
  player.monthlyDeclineMarker = 0;
  if (!declines.isEmpty()) day.declines.append(PlayerHeader(player) + QStringLiteral(": ") + declines);
}
