// League link texts for the top bar and the game preview, and the head-to-head record of two
// teams. Every name is HTML-escaped after any upper-casing, so a name never turns into markup.
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/base/textring.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Texts held by each link method. The rings are static, so all leagues share them, but each method
// has its own and doesn't use up the texts of another.
constexpr int kLinkRing = 3;
constexpr int kLineupPage = 7;

// Looks a text up at run time in the CLeague context. Literals passed through a variable must be
// marked with QT_TRANSLATE_NOOP, or the translation tools won't collect them.
QString Tr(const char* text) { return QCoreApplication::translate("CLeague", text); }

// The team the manager with the turn runs; null without such a manager or team.
const CTeam* ActiveManagerTeam() {
  if (g_CurrentManager == kNoManager) return nullptr;
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  return manager ? GetTeamByIndex(manager->team) : nullptr;
}

// The visible text of a game link, before upper-casing, from the side of the manager's team.
QString GameLinkCaption(const CGame& game, const CTeam& home, const CTeam& away, bool managerAway) {
  // A game still to come shows the opponent's name from GetName; a played one shows the shorter
  // abbreviation beside the score.
  if (!game.played) return managerAway ? Tr("At %1").arg(home.GetName(false)) : Tr("Vs %1").arg(away.GetName(false));
  // Both tables are indexed by `result`, so their order must stay won, lost, drawn.
  static const char* const kAwayForms[] = {QT_TRANSLATE_NOOP("CLeague", "Won at %1, %2-%3"),
                                           QT_TRANSLATE_NOOP("CLeague", "Lost at %1, %2-%3"),
                                           QT_TRANSLATE_NOOP("CLeague", "Drawn at %1, %2-%3")};
  static const char* const kHomeForms[] = {QT_TRANSLATE_NOOP("CLeague", "Won vs %1, %2-%3"),
                                           QT_TRANSLATE_NOOP("CLeague", "Lost vs %1, %2-%3"),
                                           QT_TRANSLATE_NOOP("CLeague", "Drawn vs %1, %2-%3")};
  // Example: the manager's team is away and the home side wins 4-2. Then own is 2, other is 4,
  // result is 1, and the away form reads "Lost at", the abbreviation and 4-2.
  const int own = managerAway ? game.awayGoals : game.homeGoals;
  const int other = managerAway ? game.homeGoals : game.awayGoals;
  const int result = own > other ? 0 : own < other ? 1 : 2;
  const QString& opponent = managerAway ? home.abbreviation : away.abbreviation;
  // The winner's score first; equal scores read the same either way.
  return Tr((managerAway ? kAwayForms : kHomeForms)[result])
      .arg(opponent, QString::number(qMax(own, other)), QString::number(qMin(own, other)));
}

}  // namespace

// Builds the link to one game as the current manager sees it; `game` indexes the tournament's
// games when one is given, otherwise the league schedule. The text is empty if the game or a team
// isn't found, if there is no manager's team, or if that team doesn't play in the game.
const QString& CLeague::GetGameLinkText(int game, const CTournament* tournament) const {
  static TextRing<kLinkRing> ring;
  QString& text = ring.Next();
  // A ring text may still hold an earlier link, and the early returns below hand it back as it is.
  text.clear();
  // Tournament game numbers are cut to 16 bits, so 65537 becomes 1. The same narrowed index goes
  // into the link.
  const int index = tournament ? static_cast<quint16>(game) : game;
  const CGame* entry = tournament ? tournament->GetGame(index) : GetScheduleGame(index);
  const CTeam* own = ActiveManagerTeam();
  if (!entry || !own) return text;
  const CTeam* home = GetTeamByIndex(entry->homeTeam);
  const CTeam* away = GetTeamByIndex(entry->awayTeam);
  if (!home || !away || !entry->Involves(own->id)) return text;

  // An unplayed game leads to the lineup page. The result link of a tournament game also carries
  // the tournament id, because its index counts within that tournament.
  if (!entry->played)
    text = QStringLiteral("<a href=page#%1").arg(kLineupPage);
  else if (tournament)
    text = QStringLiteral("<a href=game_result_po#%1#%2").arg(index).arg(tournament->id);
  else
    text = QStringLiteral("<a href=game_result#%1").arg(index);
  text += QStringLiteral(" style=\"color: %1;text-decoration:none;font-weight:bold\">").arg(QStringLiteral("#FFFFFF"));
  // The team is known to be in the game by now, so if it isn't away it is at home.
  const bool managerAway = entry->awayTeam == own->id;
  // Escaping first would let the upper-casing change the entities as well as the name.
  text += GameLinkCaption(*entry, *home, *away, managerAway).toUpper().toHtmlEscaped();
  text += QStringLiteral("</a>");
  return text;
}

// A season of 2024 adds "2024/2025" after the name; a negative season leaves the name alone.
const QString& CLeague::GetHeaderLink(int season) const {
  static TextRing<kLinkRing> ring;
  QString& text = ring.Next();
  QString shown = name;
  if (season >= 0) shown += QStringLiteral(" %1/%2").arg(season).arg(season + 1);
  // The name is joined on after the arg calls, so a percent marker in it stays plain text.
  text = QStringLiteral("<a href=league#%1").arg(id) +
         QStringLiteral(" style=\"color: %1; font-family: Arimo; font-size: 30px; text-decoration:none;\">")
             .arg(QStringLiteral("#FFFFFF")) +
         shown.toHtmlEscaped() + QStringLiteral("</a>");
  return text;
}

const QString& CLeague::GetPhaseLink() const {
  static TextRing<kLinkRing> ring;
  QString& text = ring.Next();
  const QString shown = QStringLiteral("%1 %2").arg(abbreviation, GetSeasonPhaseName()).toUpper();
  text = QStringLiteral("<a href=league#%1").arg(id) +
         QStringLiteral(" style=\"color: %1;text-decoration:none;font-weight:bold\">").arg(QStringLiteral("#ffffff")) +
         shown.toHtmlEscaped() + QStringLiteral("</a>");
  return text;
}

// Counts the played games of one type between two teams in the league schedule; tournament games
// are left out. Each record is written from its own team's side and names the other team.
void CLeague::GetHeadToHeadRecordString(int teamA, int teamB, QString& recordA, QString& recordB,
                                        quint16 gameType) const {
  const CTeam* a = GetTeamByIndex(teamA);
  const CTeam* b = GetTeamByIndex(teamB);
  if (!a || !b) {
    recordA = recordB = QStringLiteral("0-0-0");
    return;
  }
  // Per team: wins, regulation losses, overtime losses and draws.
  unsigned countsA[3] = {};
  unsigned countsB[3] = {};
  for (const CGame* game : schedule) {
    if (!game || !game->played || game->type != gameType) continue;
    // The teams may meet in either venue, so the goals are assigned by who was at home.
    const bool aHome = game->homeTeam == teamA && game->awayTeam == teamB;
    const bool bHome = game->homeTeam == teamB && game->awayTeam == teamA;
    if (!aHome && !bHome) continue;
    const int goalsA = aHome ? game->homeGoals : game->awayGoals;
    const int goalsB = aHome ? game->awayGoals : game->homeGoals;
    // A draw goes into the third number of both teams, the one that also holds overtime losses.
    if (goalsA == goalsB) {
      ++countsA[2];
      ++countsB[2];
      continue;
    }
    unsigned* winner = goalsA > goalsB ? countsA : countsB;
    unsigned* loser = goalsA > goalsB ? countsB : countsA;
    ++winner[0];
    // If A wins 3-2 in overtime and B later wins 4-1 in regulation, A stands at 1-1-0 and B at
    // 1-0-1.
    ++loser[game->WentToOvertime() ? 2 : 1];
  }
  const QString form = QStringLiteral("%1-%2-%3 vs. %4");
  const auto record = [&form](const unsigned* counts, const CTeam& other) {
    return form.arg(QString::number(counts[0]), QString::number(counts[1]), QString::number(counts[2]),
                    other.abbreviation);
  };
  recordA = record(countsA, *b);
  recordB = record(countsB, *a);
}
