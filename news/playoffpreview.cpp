// The preview of a tournament's three strongest participants, when its bracket is filled.
#include <QCoreApplication>

#include "news/newsitem.h"
#include "news/newsranking.h"
#include "news/tournamentnews.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PlayoffPreview", text); }

// Both link helpers dereference their argument, so callers test for null before they build a
// sentence.
QString PersonLink(const CPerson* person) { return person->GetHtmlLink(true, false, false); }
QString ShortTeamLink(const CTeam* team) { return team->GetHtmlLink(false, false, false); }

// The best of the team's players as the team sees them, tryouts and `skipped` left out.
template <int N>
NewsRanking<CPlayer, N> BestPlayers(const CTeam& team, const CPlayer* skipped) {
  // Fewer than N players may qualify, so callers must check each place for null. The ability is
  // the estimate made for this team, not a value shared by all clubs.
  NewsRanking<CPlayer, N> best;
  for (CPlayer* player : team.franchiseRoster)
    if (player && player != skipped && !player->GetTryoutContract())
      best.Offer(player, player->GetEstimatedAbility(&team, nullptr));
  return best;
}
}  // namespace

// Each of the three paragraphs depends only on its own team and players, so one can drop out
// without affecting the others. The message is posted in every case once league and tournament are
// given, even with an empty body.
void PostPlayoffPreview(CLeague* league, CTournament* tournament) {
  if (!league || !tournament) return;
  QList<CTeam*> participants;
  tournament->GetStartRoundTeams(participants);
  NewsRanking<CTeam, 3> strongest;
  // The start round's list is checked against the tournament's own membership before a team is
  // ranked by roster strength.
  for (CTeam* team : qAsConst(participants))
    if (team && tournament->HasTeam(team->id)) strongest.Offer(team, team->GetRosterStrength());
  // With fewer than three participants the later places are null, and their paragraphs are left
  // out below.
  const CTeam* p1 = strongest.At(0);
  const CTeam* p2 = strongest.At(1);
  const CTeam* p3 = strongest.At(2);

  CMessage* message = NewLeagueNewsItem(*league);
  const QString cup = league->cupName.toHtmlEscaped();
  message->SetSubject(Tr("%1 %2 Preview").arg(QString::number(WorldDate().year()), cup));

  QString body;
  if (p1) {
    const CPlayer* captain = GetPlayerByIndex(p1->captain);
    // The captain is named separately in the sentence, so he is left out of the ranking; otherwise
    // he could appear twice. With no captain the skipped pointer is null and the whole roster
    // competes.
    const NewsRanking<CPlayer, 2> best = BestPlayers<2>(*p1, captain);
    const CPlayer* a1 = best.At(0);
    const CPlayer* a2 = best.At(1);
    // The text needs two players besides the captain; with one or none this paragraph is dropped,
    // captain or not.
    if (a1 && a2) {
      // All values go into a single arg() call, so a percent sign inside a name or link is not
      // taken for a place marker.
      if (captain)
        body += Tr("The playoffs are about to get underway, and the early betting appears to be on %1 to come away "
                   "as %2 champions. Captain %3, %4 %5, and %6 %7 will make them the team to beat.")
                    .arg(ShortTeamLink(p1), cup, PersonLink(captain), a1->GetPositionGroupWord(), PersonLink(a1),
                         a2->GetPositionGroupWord(), PersonLink(a2));
      else
        body += Tr("The playoffs are about to get underway, and the early betting appears to be on %1 to come away "
                   "as %2 champions. The %3 %4, and %5 %6 will make them the team to beat.")
                    .arg(ShortTeamLink(p1), cup, a1->GetPositionGroupWord(), PersonLink(a1), a2->GetPositionGroupWord(),
                         PersonLink(a2));
    }
  }
  if (p2) {
    // This paragraph does not mention a captain, so nobody is skipped and the captain may be one
    // of the two stars.
    const NewsRanking<CPlayer, 2> best = BestPlayers<2>(*p2, nullptr);
    const CPlayer* b1 = best.At(0);
    const CPlayer* b2 = best.At(1);
    if (b1 && b2)
      body += QStringLiteral("<br><br>") + Tr("Their primary obstacle will be %1, led by star %2 %3 and %4 %5.")
                                               .arg(ShortTeamLink(p2), b1->GetPositionGroupWord(), PersonLink(b1),
                                                    b2->GetPositionGroupWord(), PersonLink(b2));
  }
  if (p3) {
    const CPlayer* captain = GetPlayerByIndex(p3->captain);
    // The ranking is a temporary that ends with this statement; only the player pointer is kept.
    // One player is enough here, where the favourite needs two.
    const CPlayer* e1 = BestPlayers<1>(*p3, captain).At(0);
    if (e1) {
      if (captain)
        body += QStringLiteral("<br><br>") +
                Tr("%1, led by captain %2 and %3 %4, also have a legitimate chance at a championship, although they "
                   "may require a little luck to take home the title.")
                    .arg(ShortTeamLink(p3), PersonLink(captain), e1->GetPositionGroupWord(), PersonLink(e1));
      else
        body += QStringLiteral("<br><br>") +
                Tr("%1, led %2 %3, also have a legitimate chance at a championship, although they may require a "
                   "little luck to take home the title.")
                    .arg(ShortTeamLink(p3), e1->GetPositionGroupWord(), PersonLink(e1));
    }
  }
  message->SetBody(body);
  PostNewsMessage(message, false);
}
