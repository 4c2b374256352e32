// The start of a league's playoffs and the choice of a tournament's host.
#include <QCoreApplication>

#include "news/newsitem.h"
#include "news/tournamentnews.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("PlayoffNews", text); }

constexpr int kSeriesValues = 4;  // upper team, upper score, lower team, lower score

// An empty string for null lets callers join the result without a check of their own.
QString TeamLink(const CTeam* team) { return team ? QString(team->GetHtmlLink(true, false, false)) : QString(); }
}  // namespace

// The pairings come from the tournament's start round, so its series must be filled in before this
// call; with an empty list the news still goes out, with the opening sentence alone.
void PostPlayoffsStartNews(CLeague* league, CTournament* tournament) {
  if (!league || !tournament) return;
  const QString year = QString::number(WorldDate().year());
  // Escaped once here because the name goes into HTML text as well as the subject.
  const QString name = tournament->GetName().toHtmlEscaped();
  CMessage* message = NewLeagueNewsItem(*league);
  message->SetSubject(Tr("%1 %2 Start").arg(year, name));
  QString body =
      Tr("The regular season is over and the following teams will participate in the %1 %2:").arg(year, name);
  body += QStringLiteral("<br><br>");
  const QList<qint32> series = tournament->GetRoundSeries(tournament->startRound);
  // Steps one series at a time and reads only the two team indices, at offsets 0 and 2; the scores
  // are passed over. The bound drops an incomplete group at the end: with 10 values, i = 0 and i =
  // 4 are read, and i = 8 stops because 12 > 10.
  for (int i = 0; i + kSeriesValues <= series.size(); i += kSeriesValues) {
    const CTeam* upper = GetTeamByIndex(series.at(i));
    const CTeam* lower = GetTeamByIndex(series.at(i + 2));
    // A series with neither team is no pairing; a bye shows the one team.
    if (!upper && !lower) continue;
    if (upper && lower)
      body += TeamLink(upper) + QStringLiteral(" - ") + TeamLink(lower);
    else
      body += TeamLink(upper ? upper : lower);
    body += QStringLiteral("<br>");
  }
  message->SetBody(body);
  PostNewsMessage(message, false);
}

void PostTournamentHostNews(CTeam* host, CTournament* tournament, CLeague* league) {
  if (!host || !tournament || !league) return;
  const QString name = tournament->GetName().toHtmlEscaped();
  // The host's own league, which may differ from `league`, the one the news belongs to. Without it
  // the parentheses in the body stay empty.
  const CLeague* hostLeague = GetLeagueByIndex(host->league);
  CMessage* message = NewLeagueNewsItem(*league);
  // arg() fills the distinct place markers in ascending order, so the second value goes to %3
  // although there is no %2.
  message->SetSubject(Tr("%1 to host %3").arg(host->nickname.toHtmlEscaped(), name));
  // The tournament is announced for the year after the current world date: news posted in 2024
  // names the 2025 event.
  message->SetBody(Tr("The %1 (%2) will host the %3 %4.")
                       .arg(host->GetFullName(-1).toHtmlEscaped(),
                            hostLeague ? hostLeague->abbreviation.toHtmlEscaped() : QString(),
                            QString::number(WorldDate().year() + 1), name));
  PostNewsMessage(message, false);
}
