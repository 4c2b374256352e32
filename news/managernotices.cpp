/*
 * Writes private notices to human managers: development, draft, farm waivers, welcome and
 * captains. Two helpers create the messages. One starts from a team and looks up its general
 * manager, giving null when there is none, so its callers test the result; the other is handed the
 * manager directly. The posting functions then set subject and body and pass the message to
 * PostNewsMessage.
 */
#include "news/managernotices.h"

#include <QCoreApplication>
#include <QStringList>

#include "news/leaguecalendarnews.h"
#include "news/newsitem.h"
#include "news/teamdaynews.h"
#include "news/templateids.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("ManagerNotices", text); }

// Ends up as the target of the link in the draft notice, "page#46", so it must match the number of
// that screen.
constexpr int kUnsignedDrafteesScreen = 46;

// A private message to the team's general manager about the team; null when it has none.
CMessage* NewTeamNotice(CTeam* team, qint32 category) {
  // A null team also gives kNoIndex, so the team is dereferenced below only when it exists.
  const qint32 recipient = GeneralManagerId(team);
  if (recipient == kNoIndex) return nullptr;
  NewsHeader header;
  header.delivery = CMessage::kPrivate;
  header.category = category;
  header.subjectKind = NewsSubject::kTeam;
  header.subjectId = team->id;
  header.recipientId = recipient;
  return NewNewsItem(header);
}

// A private message to the manager, filed as a report.
CMessage* NewManagerNotice(const CPersonal* manager) {
  // The manager must not be null; both callers check that first. No subject id is set, so the
  // header's default stands.
  NewsHeader header;
  header.delivery = CMessage::kPrivate;
  header.category = NewsCategory::kGeneral;
  header.typeByte = NewsType::kMinor;
  header.subjectKind = NewsSubject::kAttributeReport;
  header.recipientId = manager->id;
  return NewNewsItem(header);
}
}  // namespace

void PostDevelopmentReport(CTeam* team, QList<QString> improvements, QList<QString> declines) {
  CMessage* message = NewTeamNotice(team, NewsCategory::kGeneral);
  if (!message) return;
  message->SetSubject(Tr("Development Report"));
  const QString month = GetLongMonthName(WorldDate().month());
  // Improvements come first, then a blank line, then declines: A and B with decline C give
  // "A<br>B<br><br>C". The entries are joined unchanged as HTML, and an empty list adds nothing
  // but leaves the breaks.
  message->SetBody(Tr("The following development has happened in %1:").arg(month) + QStringLiteral("<br><br>") +
                   QStringList(improvements).join(QStringLiteral("<br>")) + QStringLiteral("<br><br>") +
                   QStringList(declines).join(QStringLiteral("<br>")));
  // Passes true, unlike the other notices here, because this report waits for the manager to read
  // it.
  PostNewsMessage(message, true);
}

void PostDraftConcludedNews(CTeam* team, int draftIndex) {
  // Looked up before the message is created, so that an unknown draft returns without leaving an
  // unposted message behind.
  const CDraft* draft = GetDraftByIndex(draftIndex);
  if (!draft) return;
  CMessage* message = NewTeamNotice(team, NewsCategory::kGeneral);
  if (!message) return;
  message->SetSubject(Tr("The %1 is concluded, Negotiations Begin").arg(draft->name.toHtmlEscaped()));
  message->SetBody(Tr("Congratulations on finishing the draft. You can now try to sign the drafted players, please go "
                      "to the team menu and open the <a href=page#%1 style=\"color: "
                      "#0171A5;text-decoration:none;\">unsigned draftees</a> screen. <br><br> Good luck!")
                       .arg(kUnsignedDrafteesScreen));
  PostNewsMessage(message, false);
}

void PostFarmWaiverWarning(CTeam* team, CPersonal* manager) {
  if (!team || !manager) return;
  CMessage* message = NewManagerNotice(manager);
  message->SetSubject(Tr("Warning! Players on your Farm Team Need to Clear Waivers"));
  QStringList waived;
  for (const CPlayer* player : qAsConst(team->franchiseRoster)) {
    // The franchise roster also holds players who are with the club itself, and these are skipped.
    // For franchise team 4, a player whose team is 4 is passed over, while one whose team is 31 is
    // listed if he is subject to waivers.
    if (!player || player->team == player->franchiseTeamId || !player->IsSubjectToWaivers(false, true)) continue;
    waived << player->GetHtmlLink(true, false, false);
  }
  // Posted even when no player qualifies; the list at the end is then empty.
  message->SetBody(
      Tr("All of your players who are not waiver-exempt and are currently on your farm team will be placed "
         "on waivers tomorrow so their minor league assignment can be finalized.  Other teams may claim "
         "them, so if there are any players on the list below who you do not wish to waive, you need to "
         "move them to your active roster now. <br> Players about to be waived: ") +
      QStringLiteral("<br><br>") + waived.join(QStringLiteral("<br>")));
  PostNewsMessage(message, false);
}

void PostManagerWelcomeMessage(CLeague* league, CPersonal* manager) {
  if (!manager) return;
  CMessage* message = NewManagerNotice(manager);
  NewsObjects objects;
  objects.Add(league, kTextLeague);
  SetTemplateTexts(*message, NewsTemplate::kWelcomeSubject, NewsTemplate::kWelcomeBody, objects);
  PostNewsMessage(message, false);
}

void PostCaptainsReminder(CTeam* team) {
  CMessage* message = NewTeamNotice(team, NewsCategory::kTransactions);
  if (!message) return;
  // Replaces the team id stored by NewTeamNotice, so it has to come after that call.
  message->subjectId = 3;  // the captains
  const CLeague* league = GetLeagueByIndex(team->league);
  message->SetSubject(Tr("Please set your Captains"));
  message->SetBody(Tr("The %1 Pre-Season starts today, please set your captains and make sure your roster and lines "
                      "are ready.")
                       .arg(league ? league->abbreviation.toHtmlEscaped() : QString()));
  PostNewsMessage(message, false);
}
