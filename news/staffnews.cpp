// News of the teams' general managers and head coaches.
#include "news/staffnews.h"

#include "news/newsitem.h"
#include "news/templateids.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// What differs between the staff items. Braces with two values set only the texts; the other
// fields keep their defaults, which make a league notice with no recipient, no action and no
// answer awaited. The two texts must stay the first members, as the callers fill them by position.
struct StaffNews {
  int subjectText;
  int bodyText;
  qint32 delivery = CMessage::kLeagueNotice;
  qint32 recipientId = kNoIndex;
  qint32 actionCode = CMessage::kNoAction;
  bool needsAnswer = false;
};

// The item about the team with the team and the persons as objects, filed in the team's league.
void PostStaffNews(const StaffNews& news, CTeam* team, CPersonal* person, CPersonal* second = nullptr) {
  // Callers may pass on a failed lookup: without a team or a first person nothing is created or
  // posted.
  if (!team || !person) return;
  NewsHeader header;
  header.delivery = news.delivery;
  header.category = NewsCategory::kGeneral;
  header.typeByte = NewsType::kMajor;
  header.subjectKind = NewsSubject::kTeam;
  header.subjectId = team->id;
  header.recipientId = news.recipientId;
  header.actionCode = news.actionCode;
  CMessage* message = NewNewsItem(header);
  // A team outside any league still gets its item, only without the league link.
  if (team->league != kNoIndex) message->AddLeagueLink(team->league);
  NewsObjects objects;
  objects.Add(team, kTextTeam).Add(person, kTextPerson);
  // Both persons are added under the same kind, so only the order tells them apart: the main
  // person first, the second after him.
  if (second) objects.Add(second, kTextPerson);
  SetTemplateTexts(*message, news.subjectText, news.bodyText, objects);
  PostNewsMessage(message, news.needsAnswer);
}
}  // namespace

void PostManagerFiredMessage(CTeam* team, CPersonal* manager) {
  StaffNews news{NewsTemplate::kManagerFiredSubject, NewsTemplate::kManagerFiredBody};
  // This becomes the second argument of PostNewsMessage. The delivery stays a league notice
  // without a recipient, unlike the job offer, which is addressed to one person.
  news.needsAnswer = true;
  PostStaffNews(news, team, manager);
}

void PostStaffHiredNews(bool generalManager, CTeam* team, CPersonal* person) {
  // The flag selects only the pair of texts; header, links and objects are the same for both
  // posts.
  PostStaffNews(generalManager
                    ? StaffNews{NewsTemplate::kGeneralManagerHiredSubject, NewsTemplate::kGeneralManagerHiredBody}
                    : StaffNews{NewsTemplate::kHeadCoachHiredSubject, NewsTemplate::kHeadCoachHiredBody},
                team, person);
}

void PostManagerExtensionNews(CTeam* team, CPersonal* manager) {
  PostStaffNews({NewsTemplate::kManagerExtensionSubject, NewsTemplate::kManagerExtensionBody}, team, manager);
}

// Builds its own header instead of using PostStaffNews, because the subject here is the staff
// member and not the team, and the reader is a third person, the general manager. The message
// therefore names three ids: the staff member as subject, the manager as recipient and the team as
// a link.
void PostStaffContractExpiringMessage(CTeam* team, CPersonal* staff) {
  const qint32 recipient = GeneralManagerId(team);
  // The manager is looked up before anything is created, so a team without one leaves no
  // half-built message behind.
  if (!staff || recipient == kNoIndex) return;
  NewsHeader header;
  header.delivery = CMessage::kPrivate;
  header.category = NewsCategory::kGeneral;
  header.typeByte = NewsType::kMajor;
  header.subjectKind = NewsSubject::kStaff;
  header.subjectId = staff->id;
  header.recipientId = recipient;
  // The action code goes with the awaited answer requested at the end; the two are set separately
  // and must be kept in step.
  header.actionCode = CMessage::kStaffContract;
  CMessage* message = NewNewsItem(header);
  if (team->league != kNoIndex) message->AddLeagueLink(team->league);
  message->AddTeamLink(team->id);
  NewsObjects objects;
  objects.Add(team, kTextTeam).Add(staff, kTextPerson);
  SetTemplateTexts(*message, NewsTemplate::kStaffContractExpiringSubject, NewsTemplate::kStaffContractExpiringBody,
                   objects);
  PostNewsMessage(message, true);
}

void PostManagerContractExpiringNews(CTeam* team, CPersonal* manager) {
  StaffNews news{NewsTemplate::kManagerContractExpiringSubject, NewsTemplate::kManagerContractExpiringBody};
  // Unlike the staff version above, this goes through PostStaffNews, so the team is the subject
  // and the item keeps the default league delivery.
  news.actionCode = CMessage::kManagerContract;
  news.needsAnswer = true;
  PostStaffNews(news, team, manager);
}

void PostJobOfferMessage(CTeam* team, CPersonal* person) {
  // Tested here although PostStaffNews tests it too, because the recipient id is read from the
  // person before that call.
  if (!person) return;
  StaffNews news{NewsTemplate::kJobOfferSubject, NewsTemplate::kJobOfferBody};
  news.delivery = CMessage::kPrivate;
  // The person offered the job is both the recipient and the person named in the texts.
  news.recipientId = person->id;
  news.actionCode = CMessage::kJobOffer;
  news.needsAnswer = true;
  PostStaffNews(news, team, person);
}

void PostHeadCoachRetiredNews(CTeam* team, CPersonal* headCoach) {
  PostStaffNews({NewsTemplate::kHeadCoachRetiredSubject, NewsTemplate::kHeadCoachRetiredBody}, team, headCoach);
}

void PostGeneralManagerRetiredNews(CTeam* team, CPersonal* generalManager) {
  PostStaffNews({NewsTemplate::kGeneralManagerRetiredSubject, NewsTemplate::kGeneralManagerRetiredBody}, team,
                generalManager);
}

void PostStaffDismissedNews(bool generalManager, CTeam* team, CPersonal* person) {
  PostStaffNews(
      generalManager
          ? StaffNews{NewsTemplate::kGeneralManagerDismissedSubject, NewsTemplate::kGeneralManagerDismissedBody}
          : StaffNews{NewsTemplate::kHeadCoachDismissedSubject, NewsTemplate::kHeadCoachDismissedBody},
      team, person);
}

void PostStaffLeftTeamNews(CTeam* team, CPersonal* person) {
  PostStaffNews({NewsTemplate::kStaffLeftTeamSubject, NewsTemplate::kStaffLeftTeamBody}, team, person);
}

void PostStaffUnderPressureNews(bool generalManager, CTeam* team, CPersonal* person) {
  PostStaffNews(
      generalManager
          ? StaffNews{NewsTemplate::kGeneralManagerUnderPressureSubject, NewsTemplate::kGeneralManagerUnderPressureBody}
          : StaffNews{NewsTemplate::kHeadCoachUnderPressureSubject, NewsTemplate::kHeadCoachUnderPressureBody},
      team, person);
}

void PostCoachPressureNews(CTeam* team, CPersonal* headCoach, CPersonal* generalManager) {
  // PostStaffNews takes a missing second person as normal and would post the item with the coach
  // alone, so the item is dropped here. A missing team or coach is caught there.
  if (!generalManager) return;
  PostStaffNews({NewsTemplate::kCoachPressureSubject, NewsTemplate::kCoachPressureBody}, team, headCoach,
                generalManager);
}
