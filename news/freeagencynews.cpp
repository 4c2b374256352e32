// The free-agency preview of a league, a week before free agency opens.
#include <QCoreApplication>
#include <algorithm>

#include "news/leaguecalendarnews.h"
#include "news/newsitem.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/records/base/starvalues.h"
#include "world/records/contract.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
// Posts one league news item about the players whose contracts run out. The candidates are
// gathered from the global player list and sorted once; the opening sentences and the lists by
// team both read that sorted list, so players keep the same order in each. FranchiseTeamIn decides
// who qualifies as well as the team a player is listed under, which is why a candidate is sure to
// have a team in this league.
QString Tr(const char* text) { return QCoreApplication::translate("FreeAgencyNews", text); }

// The sentence naming the second to fourth candidates needs more than this many: with 5 candidates
// only the first is named, with 6 the next three are too. Lowering it below 3 would let the fixed
// positions read there run past the end of the list.
constexpr int kNamedBeforeList = 5;

// The club that holds the player, when it plays in the league.
CTeam* FranchiseTeamIn(const CPlayer& player, const CLeague& league) {
  // A club of another league counts as none, so a player can be a candidate in one league only.
  CTeam* team = GetTeamByIndex(player.franchiseTeamId);
  return team && team->league == league.id ? team : nullptr;
}

// In the last year of his contract, with nothing signed for the next season.
bool IsFreeAgencyCandidate(const CPlayer& player, const CLeague& league) {
  if (player.removed || player.retired || player.HasTryoutContract()) return false;
  if (!FranchiseTeamIn(player, league)) return false;
  // One year remaining and nothing signed for next season qualifies. Two years remaining, one year
  // with a new contract already signed, or no current contract at all do not.
  const CContract* current = player.GetContract(false, false);
  return current && current->GetYearsRemaining() == 1 && !player.GetContract(true, false);
}

// Accepts null and gives an empty string, unlike PersonLink below, which needs a player.
QString TeamLink(const CTeam* team) { return team ? QString(team->GetHtmlLink(true, false, false)) : QString(); }
QString PersonLink(const CPlayer* player) { return QString(player->GetHtmlLink(true, false, false)); }
}  // namespace

void PostFreeAgencyPreview(CLeague* league) {
  if (!league) return;
  QList<CPlayer*> candidates;
  for (CPlayer* player : g_PlayerList)
    if (player && IsFreeAgencyCandidate(*player, *league)) candidates.append(player);
  // The sort is stable, so players the comparison holds equal stay in the order of the player
  // list.
  std::stable_sort(candidates.begin(), candidates.end(), SortPlayersByAbilityDesc);

  CMessage* message = NewLeagueNewsItem(*league);
  message->SetSubject(
      Tr("%1 %2 Free Agency Preview").arg(QString::number(WorldDate().year()), league->abbreviation.toHtmlEscaped()));

  QString body =
      Tr("With free agency just a week away, it's time to preview some of the most likely candidates to change teams "
         "next month. At the top of the list is ");
  // Guards first(), which must not be called on an empty list.
  if (!candidates.isEmpty()) {
    const CPlayer* top = candidates.first();
    body +=
        Tr("%1 %2 %3, ").arg(TeamLink(FranchiseTeamIn(*top, *league)), top->GetPositionGroupWord(), PersonLink(top));
    body += Tr("who'll likely attract a lot of attention once he comes on the market. ");
  }
  if (candidates.size() > kNamedBeforeList) {
    // The second, third and fourth candidates.
    const CPlayer* second = candidates.at(1);
    const CPlayer* third = candidates.at(2);
    const CPlayer* fourth = candidates.at(3);
    body += Tr("Also figuring prominently in the free agent frenzy will be ");
    // The word order changes between the three: team then player, player then team, team then
    // player. The arguments below follow the markers, not one fixed pattern per player.
    body += Tr("%1's %2, %3 %4 of %5, and %6 %7 %8 ")
                .arg(TeamLink(FranchiseTeamIn(*second, *league)), PersonLink(second), third->GetPositionGroupWord(),
                     PersonLink(third), TeamLink(FranchiseTeamIn(*third, *league)),
                     TeamLink(FranchiseTeamIn(*fourth, *league)), fourth->GetPositionGroupWord(), PersonLink(fourth));
  }
  body += QStringLiteral("<br><br>");
  body +=
      Tr("Looking at the available players on each team, the full list of significant unrestricted free agents "
         "includes: ");
  body += QStringLiteral("<br>");
  // Each team of the league gets its heading, even when none of the candidates is its own.
  for (const CTeam* team : g_TeamList) {
    if (!team || team->league != league->id) continue;
    body += QStringLiteral("<br>") + team->GetFullName(-1).toHtmlEscaped() + QStringLiteral(": <br>");
    for (const CPlayer* player : candidates) {
      // Compares pointers, so it relies on GetTeamByIndex returning the same objects that
      // g_TeamList holds.
      if (FranchiseTeamIn(*player, *league) != team) continue;
      body += PersonLink(player);
      // The item is read by the whole league, so no team is passed; the estimates are asked for
      // with the league instead.
      body += Tr(", Ability: %1, Potential: %2")
                  .arg(ConvertRatingToStarCode(player, nullptr, player->GetEstimatedAbility(nullptr, league)),
                       ConvertRatingToStarCode(player, nullptr, player->GetEstimatedPotential(nullptr, league)));
      body += QStringLiteral("<br>");
    }
  }
  message->SetBody(body);
  PostNewsMessage(message, false);
}
