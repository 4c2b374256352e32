/*
 * Sends a team's general manager a private message when a player signs a contract, either with his
 * team or with another one. PostSigningInboxMessage fills numbered template texts from the objects
 * of the deal, while PostOfferLostNews builds its own translated sentences. Both resolve the
 * manager first and stop without one, then get a linked message from NewManagerMessage, set its
 * texts and hand it to PostNewsMessage last.
 */
#include "news/signingnews.h"

#include <QCoreApplication>

#include "news/newsitem.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr qint32 kContractsCategory = 2;
constexpr quint8 kTeamNewsType = 2;
constexpr int kSigningSubjectText = 12;
constexpr int kSigningBodyText = 11;

QString Tr(const char* text) { return QCoreApplication::translate("SigningNews", text); }

// A contracts message about the player, privately to the team's manager, linked to both and to
// the league when given.
CMessage* NewManagerMessage(qint32 manager, const CPlayer& player, const CTeam& team, const CLeague* league) {
  NewsHeader header;
  header.delivery = CMessage::kPrivate;
  header.category = kContractsCategory;
  header.typeByte = kTeamNewsType;
  header.subjectId = team.id;
  header.recipientId = manager;
  CMessage* message = NewNewsItem(header);
  message->AddPlayerLink(player.id);
  message->AddTeamLink(team.id);
  if (league) message->AddLeagueLink(league->id);
  return message;
}
}  // namespace

// To the manager of the team whose open offer lost out.
void PostOfferLostNews(CPlayer* player, CTeam* team) {
  const qint32 manager = GeneralManagerId(team);
  if (!player || manager == kNoIndex) return;
  // The new team is read from the player, so his team index must already be updated when this
  // runs. If no team is found, the subject falls back to "another team".
  const CTeam* signedWith = GetTeamByIndex(player->team);
  CMessage* message = NewManagerMessage(manager, *player, *team, nullptr);
  const QString name = player->GetFullName().toHtmlEscaped();
  const QString other = signedWith ? signedWith->name.toHtmlEscaped() : Tr("another team");
  // One arg call fills both places in a single pass. Chained calls would also replace a "%2" that
  // happened to stand in the player's name.
  message->SetSubject(Tr("%1 signs with %2").arg(name, other));
  message->SetBody(Tr("%1 has signed a contract with another team. Your offer to him is off the table.").arg(name));
  PostNewsMessage(message, false);
}

void PostSigningInboxMessage(CPlayer* player, CTeam* team, CLeague* league, CContract* contract) {
  const qint32 manager = GeneralManagerId(team);
  if (!player || manager == kNoIndex) return;
  CMessage* message = NewManagerMessage(manager, *player, *team, league);
  NewsObjects objects;
  objects.Add(player, kTextPerson).Add(team, kTextTeam).Add(league, kTextLeague).Add(contract, kTextContract);
  SetTemplateTexts(*message, kSigningSubjectText, kSigningBodyText, objects);
  PostNewsMessage(message, false);
}
