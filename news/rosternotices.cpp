/*
 * Tells a human general manager, by private message, that a player has been called up, sent down
 * or signed by another club. The public functions word the subject and body, and the two signing
 * notices share one helper for this. All of them take the other club from the player's current
 * franchise team, so that field must already hold the right club when they are called. Whether
 * anything is sent is decided at the end, in one place, by looking at who manages the receiving
 * team.
 */
#include "news/rosternotices.h"

#include <QCoreApplication>

#include "news/gmnews.h"
#include "news/newsitem.h"
#include "world/players/player.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// The context must match the one in the QT_TRANSLATE_NOOP marks below; otherwise the marked body
// texts would not be found in the translations.
QString Tr(const char* text) { return QCoreApplication::translate("CMessage", text); }
QString Esc(const QString& text) { return text.toHtmlEscaped(); }

// The player's franchise team: the other club of the notice.
CTeam* OtherClub(const CPlayer& player) { return GetTeamByIndex(player.franchiseTeamId); }

// May be null; callers choose another wording or stop.
CPersonal* GeneralManager(const CTeam& team) { return GetPersonalByIndex(team.GetGmIndex()); }

// The notice to the general manager of `team` about a move of `other`; only a human manager is
// told (a computer-run team would only fill the news store).
void PostNotice(const CTeam& team, const CTeam& other, const QString& subject, const QString& body) {
  const CPersonal* recipient = GeneralManager(team);
  if (!recipient || !recipient->humanManager) return;
  NewsHeader header;
  header.delivery = CMessage::kPrivate;
  header.category = NewsCategory::kTransactions;
  // The message's subject is the other club, not the player and not the recipient's own team.
  header.subjectId = other.id;
  header.recipientId = recipient->id;
  CMessage* message = NewNewsItem(header);
  message->SetSubject(subject);
  message->SetBody(body);
  PostNewsMessage(message, false);
}

// A notice that the player signed with his new franchise team, the body format taking his
// position, his name and that club.
void PostSignedNotice(CPlayer* player, CTeam* team, const char* bodyFormat) {
  // `bodyFormat` is the untranslated source text: callers only mark it for translation, and the
  // lookup happens here at run time.
  if (!player || !team) return;
  const CTeam* other = OtherClub(*player);
  if (!other) return;
  const QString name = Esc(player->GetFullName());
  const QString club = Esc(other->GetName(false));
  PostNotice(*team, *other, Tr("%1 signed by %2").arg(name, club),
             Tr(bodyFormat).arg(Esc(player->GetPositionName()), name, club));
}
}  // namespace

void PostCalledUpNews(CPlayer* player, CTeam* team) {
  if (!player || !team) return;
  const CTeam* other = OtherClub(*player);
  if (!other) return;
  const QString name = Esc(player->GetFullName());
  const QString position = Esc(player->GetPositionName());
  const CPersonal* otherGm = GeneralManager(*other);
  // When the other club has no general manager, a shorter sentence without club and manager is
  // used instead of one with gaps.
  const QString body = otherGm ? Tr("You have just been informed by the %1 General Manager %2 that %3 %4 is called up.")
                                     .arg(Esc(other->GetFullName()), Esc(otherGm->GetFullName()), position, name)
                               : Tr("You have just been informed that %1 %2 is called up.").arg(position, name);
  PostNotice(*team, *other, Tr("%1 called up to %2").arg(name, Esc(other->GetName(false))), body);
}

void PostSentDownNews(CPlayer* player, CTeam* team) {
  if (!player || !team) return;
  const CTeam* other = OtherClub(*player);
  if (!other) return;
  const QString name = Esc(player->GetFullName());
  const QString position = Esc(player->GetPositionName());
  const CPersonal* otherGm = GeneralManager(*other);
  const QString body =
      otherGm ? Tr("You have just been informed by the %1 General Manager %2 that %3 %4 is sent down and added to your "
                   "roster.")
                    .arg(Esc(other->GetFullName()), Esc(otherGm->GetFullName()), position, name)
              : Tr("You have just been informed that %1 %2 is sent down.").arg(position, name);
  // The subject names `team`, the club receiving the player, while the call-up notice names the
  // other club. The body still speaks for the other club's manager.
  PostNotice(*team, *other, Tr("%1 sent to %2").arg(name, Esc(team->GetName(false))), body);
}

void PostProContractNotice(CPlayer* player, CTeam* team) {
  // The format must keep the order position, name, club, since the helper fills %1 to %3 that way.
  PostSignedNotice(
      player, team,
      QT_TRANSLATE_NOOP("CMessage", "You have just been informed that %1 %2 has signed a pro-contract with %3."));
}

void PostTerminationClauseNotice(CPlayer* player, CTeam* team) {
  PostSignedNotice(player, team,
                   QT_TRANSLATE_NOOP("CMessage",
                                     "You have just been informed that %1 %2 has used his termination clause and "
                                     "signed a contract with %3."));
}
