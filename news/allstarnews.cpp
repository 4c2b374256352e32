// The announcement of a league's all-star rosters.
#include "news/allstarnews.h"

#include <QCoreApplication>

#include "news/newsitem.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/arena.h"
#include "world/records/base/dateformat.h"
#include "world/records/database/newsstore.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("AllStarNews", text); }

constexpr quint16 kCaptainsDraft = 2;

// The city of the first active club that plays in the arena; empty when none does.
QString HostCityName(const CArena* arena) {
  if (!arena) return QString();
  for (const CTeam* team : g_TeamList) {
    if (!team || !team->active || team->arena != arena->id) continue;
    const CCity* city = GetCityByIndex(team->city);
    // The search ends at the first match even when its city is unknown; the name is then empty.
    return city ? city->GetName() : QString();
  }
  return QString();
}

// Groups 0, 1 and 2 are goalies, defenders and forwards, in the order of the headers below. The
// forwards are a range, so the values from left wing to right wing have to stay together, with no
// other position between them.
bool InGroup(int position, int group) {
  switch (group) {
    case 0:
      return position == kPositionGoalie;
    case 1:
      return position == kPositionLeftDefence || position == kPositionRightDefence;
    default:
      return position >= kPositionLeftWing && position <= kPositionRightWing;
  }
}

// A player counts as a free agent when his team index finds no team or when the team has no
// league. All placeholders are filled in one arg call, so a percent sign in a name is not taken
// for another placeholder.
QString PlayerLine(const CPlayer& player) {
  const QString link = player.GetHtmlLink(false, false, false);
  const QString position = player.GetPositionAbbreviation(false);
  const QString age = QString::number(player.GetAge());
  const CTeam* team = GetTeamByIndex(player.team);
  if (team && GetLeagueByIndex(team->league))
    return Tr("%1 (%2), Age: %3, Team: %4").arg(link, position, age, QString(team->GetHtmlLink(true, false, false)));
  return Tr("%1 (%2), Age: %3, Free Agent").arg(link, position, age);
}
}  // namespace

// Builds the message from the game and the stored rosters, then posts it. Without a game or an
// arena the text still goes out, with the arena and city left empty; without a game date it names
// today.
void PostAllStarRostersNews(CLeague* league) {
  if (!league) return;
  const QDate today = WorldDate();
  const QString year = QString::number(today.year());
  const QString shortName = league->abbreviation.toHtmlEscaped();
  const CGame* game = league->extraGame;
  const CArena* arena = game ? GetArenaByIndex(game->arena) : nullptr;
  // The announcement comes before the game: it names the game's own day when there is one.
  const QDate gameDay = game && game->date.isValid() ? game->date : today;
  const CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
  const bool captainsDraft = rules && rules->GetAllStarSplitMode() == kCaptainsDraft;

  CMessage* message = NewLeagueNewsItem(*league);
  message->SetSubject(Tr("Rosters announced for %1 %2 All-Star Game").arg(year, shortName));

  QString body =
      Tr("The %1 announced today its rosters for the %2 %3 All-Star Game, scheduled for %4 at %5 in %6")
          .arg(league->name.toHtmlEscaped(), year, shortName, ConvertDateToLongString(gameDay, true).toHtmlEscaped(),
               arena ? arena->name.toHtmlEscaped() : QString(), HostCityName(arena).toHtmlEscaped());
  body += QStringLiteral("<br><br>");
  // The macro only marks the headers for translation; Tr looks them up when they are written.
  const char* headers[] = {QT_TRANSLATE_NOOP("AllStarNews", "Goalies:"), QT_TRANSLATE_NOOP("AllStarNews", "Defender:"),
                           QT_TRANSLATE_NOOP("AllStarNews", "Forwards:")};
  for (const CTeam* team : league->GetAllStarTeams()) {
    const QString teamName = team->GetFullName(-1).toHtmlEscaped();
    // The first player of the roster counts as its captain; first() needs a non-empty list.
    const CPlayer* captain = team->allStarRoster.isEmpty() ? nullptr : team->allStarRoster.first();
    body += QStringLiteral("<br>");
    if (captainsDraft && captain)
      body += Tr("%1, Captain of %2, has drafted the following players:")
                  .arg(captain->GetFullName().toHtmlEscaped(), teamName);
    else
      body += Tr("%1:").arg(teamName);
    body += QStringLiteral("<br><br>");
    for (int group = 0; group < 3; ++group) {
      body += Tr(headers[group]) + QStringLiteral("<br>");
      // The roster is read once per group, so players keep its order inside their group, and a
      // position in none of the three groups is not listed.
      for (const CPlayer* player : team->allStarRoster)
        if (player && InGroup(player->position, group)) body += PlayerLine(*player) + QStringLiteral("<br>");
    }
  }
  message->SetBody(body);
  PostNewsMessage(message, false);
}
