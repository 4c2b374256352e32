// The season preview of a league: favourites, a dark horse and the leading players by position.
#include <QCoreApplication>

#include "news/leaguecalendarnews.h"
#include "news/newsitem.h"
#include "news/newsranking.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueplayers.h"
#include "world/players/player.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Smallest league size for which the fourth-ranked team is presented as a dark horse.
constexpr int kDarkHorseMinTeams = 5;

QString Tr(const char* text) { return QCoreApplication::translate("SeasonPreview", text); }

QString PersonLink(const CPerson* person) { return person->GetHtmlLink(true, false, false); }
QString FullTeamLink(const CTeam* team) { return team->GetHtmlLink(true, false, false); }
QString ShortTeamLink(const CTeam* team) { return team->GetHtmlLink(false, false, false); }

// The three best of one position group, each with the club that holds him.
struct GroupLeaders {
  NewsRanking<CPlayer, 3> ranking;
  const CPlayer* Player(int place) const { return ranking.At(place); }
  // The club comes from the franchise team, while the ranking below picks players by their current
  // team, so the two can differ for one player.
  const CTeam* Club(int place) const {
    const CPlayer* player = ranking.At(place);
    return player ? GetTeamByIndex(player->franchiseTeamId) : nullptr;
  }
  // The sentences name all three players with their clubs, so a group short of a player or a club
  // is left out as a whole.
  bool Complete() const {
    for (int place = 0; place < 3; ++place)
      if (!Player(place) || !Club(place)) return false;
    return true;
  }
};
}  // namespace

void PostSeasonPreview(CLeague* league) {
  if (!league) return;
  // Four places are enough: the favourite, two challengers and the dark horse.
  NewsRanking<CTeam, 4> teams;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && team->league == league->id) teams.Offer(team, team->GetRosterStrength());
  const CTeam* t1 = teams.At(0);
  const CTeam* t2 = teams.At(1);
  const CTeam* t3 = teams.At(2);
  const CTeam* t4 = teams.At(3);
  // Each best player is looked up only if his team exists, so a non-null b1, b3 or b4 also proves
  // that t1, t3 or t4 is there.
  const CPlayer* b1 = t1 ? t1->GetBestPlayerAtPosition(-1) : nullptr;
  const CPlayer* b3 = t3 ? t3->GetBestPlayerAtPosition(-1) : nullptr;
  const CPlayer* b4 = t4 ? t4->GetBestPlayerAtPosition(-1) : nullptr;
  const CPersonal* m1 = t1 ? GetPersonalByIndex(t1->GetGmIndex()) : nullptr;
  const CPersonal* m2 = t2 ? GetPersonalByIndex(t2->GetGmIndex()) : nullptr;

  GroupLeaders forwards, defencemen, goalies;
  for (CPlayer* player : LeaguePlayerCandidates(league->id)) {
    if (!player || player->removed || player->retired) continue;
    const CTeam* team = GetTeamByIndex(player->team);
    // Candidates are checked again here: the current team must play in this league, and players on
    // tryout contracts do not count.
    if (!team || team->league != league->id || player->GetTryoutContract()) continue;
    GroupLeaders* group = nullptr;
    // A range test, so it depends on the forward positions being numbered consecutively from left
    // wing to right wing.
    if (player->position >= kPositionLeftWing && player->position <= kPositionRightWing)
      group = &forwards;
    else if (player->position == kPositionLeftDefence || player->position == kPositionRightDefence)
      group = &defencemen;
    else if (player->position == kPositionGoalie)
      group = &goalies;
    // Each player is rated by his own team's estimate, so the ranking compares figures from
    // different clubs' views. Positions outside the three groups are skipped.
    if (group) group->ranking.Offer(player, player->GetEstimatedAbility(team, nullptr));
  }

  CMessage* message = NewLeagueNewsItem(*league);
  // The season number is preferred over the calendar year, which can differ from it; the year
  // serves only when no world state exists.
  const int season = g_WorldState ? g_WorldState->Season : WorldDate().year();
  message->SetSubject(Tr("%1 %2 Season Preview").arg(QString::number(season), league->abbreviation.toHtmlEscaped()));

  QString body;
  if (t1 && b1)
    body += Tr("With the %1 season about to get underway, the early %2 favorites appear to be %3, led by %4 %5. ")
                .arg(league->name.toHtmlEscaped(), league->cupName.toHtmlEscaped(), ShortTeamLink(t1),
                     b1->GetPositionGroupWord(), PersonLink(b1));
  // Both managers, the second and third teams and the third team's best player must be present,
  // since one sentence names them all; otherwise it is skipped entirely.
  if (m1 && m2 && t2 && t3 && b3)
    body += Tr("General Manager %1 has built a squad that will be the team to beat this year, but they can expect "
               "challenges from %2's %3 and %4, featuring %5 %6. ")
                .arg(PersonLink(m1), PersonLink(m2), FullTeamLink(t2), ShortTeamLink(t3), b3->GetPositionGroupWord(),
                     PersonLink(b3)) +
            QStringLiteral("<br>");
  // Added whether or not the sentences before it were written, so the body is not empty even for a
  // league without ranked teams.
  body += QStringLiteral("<br>");
  // Testing b4 covers t4 as well. The text uses only %1 and %4, which arg() fills in ascending
  // order with the team and then the player.
  if (league->GetTeamCount(-1, -1) >= kDarkHorseMinTeams && b4)
    body += Tr("Among the darkhorses, %1 stands out as a possible challenger, with a big season by %4 capable of "
               "pushing them into contender status.  ")
                .arg(ShortTeamLink(t4), PersonLink(b4)) +
            QStringLiteral("<br>");
  body += QStringLiteral("<br>");
  // Club and player change places within the sentence, so the argument order is club, player,
  // player, club, club, player. A reworded text must keep its markers matched to this order.
  if (forwards.Complete())
    body += Tr("The scoring race will likely see %1's %2 challenged by %3 of %4 and %5's %6.")
                .arg(ShortTeamLink(forwards.Club(0)), PersonLink(forwards.Player(0)), PersonLink(forwards.Player(1)),
                     ShortTeamLink(forwards.Club(1)), ShortTeamLink(forwards.Club(2)), PersonLink(forwards.Player(2))) +
            QStringLiteral("<br><br>");
  if (defencemen.Complete())
    body += Tr("The top defenceman in the league is generally considered to be %1 blueliner %2, with %3's %4 and %5 "
               "of %6 also in the running.")
                .arg(FullTeamLink(defencemen.Club(0)), PersonLink(defencemen.Player(0)),
                     ShortTeamLink(defencemen.Club(1)), PersonLink(defencemen.Player(1)),
                     PersonLink(defencemen.Player(2)), ShortTeamLink(defencemen.Club(2))) +
            QStringLiteral("<br><br>");
  // The last paragraph, hence no line breaks after it, unlike the two before.
  if (goalies.Complete())
    body += Tr("Finally, among goaltenders, %1's %2 stands out as the league's best, while %3 netminder %4 and %5 of "
               "%6 can also steal games for their teams.")
                .arg(ShortTeamLink(goalies.Club(0)), PersonLink(goalies.Player(0)), FullTeamLink(goalies.Club(1)),
                     PersonLink(goalies.Player(1)), PersonLink(goalies.Player(2)), ShortTeamLink(goalies.Club(2)));
  message->SetBody(body);
  PostNewsMessage(message, false);
}
