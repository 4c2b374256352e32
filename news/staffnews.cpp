// News of the teams' general managers and head coaches.
#include "news/staffnews.h"

#include "news/newsitem.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
constexpr qint32 kGeneralNews = 0;
constexpr quint8 kStaffNewsType = 3;
constexpr qint32 kAboutTeam = 0;
constexpr qint32 kAboutStaff = 1;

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
  if (!team || !person) return;
  NewsHeader header;
  header.delivery = news.delivery;
  header.category = kGeneralNews;
  header.typeByte = kStaffNewsType;
  header.subjectKind = kAboutTeam;
  header.subjectId = team->id;
  header.recipientId = news.recipientId;
  header.actionCode = news.actionCode;
  CMessage* message = NewNewsItem(header);
  if (team->league != kNoIndex) message->AddLeagueLink(team->league);
  NewsObjects objects;
  objects.Add(team, kTextTeam).Add(person, kTextPerson);
  if (second) objects.Add(second, kTextPerson);
  SetTemplateTexts(*message, news.subjectText, news.bodyText, objects);
  PostNewsMessage(message, news.needsAnswer);
}
}  // namespace

void PostManagerFiredMessage(CTeam* team, CPersonal* manager) {
  StaffNews news{154, 155};
  news.needsAnswer = true;
  PostStaffNews(news, team, manager);
}

void PostStaffHiredNews(bool generalManager, CTeam* team, CPersonal* person) {
  PostStaffNews(generalManager ? StaffNews{157, 158} : StaffNews{307, 308}, team, person);
}

void PostManagerExtensionNews(CTeam* team, CPersonal* manager) { PostStaffNews({161, 162}, team, manager); }

void PostStaffContractExpiringMessage(CTeam* team, CPersonal* staff) {
  const qint32 recipient = GeneralManagerId(team);
  if (!staff || recipient == kNoIndex) return;
  NewsHeader header;
  header.delivery = CMessage::kPrivate;
  header.category = kGeneralNews;
  header.typeByte = kStaffNewsType;
  header.subjectKind = kAboutStaff;
  header.subjectId = staff->id;
  header.recipientId = recipient;
  header.actionCode = CMessage::kStaffContract;
  CMessage* message = NewNewsItem(header);
  if (team->league != kNoIndex) message->AddLeagueLink(team->league);
  message->AddTeamLink(team->id);
  NewsObjects objects;
  objects.Add(team, kTextTeam).Add(staff, kTextPerson);
  SetTemplateTexts(*message, 317, 318, objects);
  PostNewsMessage(message, true);
}

void PostManagerContractExpiringNews(CTeam* team, CPersonal* manager) {
  StaffNews news{159, 160};
  news.actionCode = CMessage::kManagerContract;
  news.needsAnswer = true;
  PostStaffNews(news, team, manager);
}

void PostJobOfferMessage(CTeam* team, CPersonal* person) {
  if (!person) return;
  StaffNews news{305, 306};
  news.delivery = CMessage::kPrivate;
  news.recipientId = person->id;
  news.actionCode = CMessage::kJobOffer;
  news.needsAnswer = true;
  PostStaffNews(news, team, person);
}

void PostHeadCoachRetiredNews(CTeam* team, CPersonal* headCoach) { PostStaffNews({224, 225}, team, headCoach); }

void PostGeneralManagerRetiredNews(CTeam* team, CPersonal* generalManager) {
  PostStaffNews({226, 227}, team, generalManager);
}

void PostStaffDismissedNews(bool generalManager, CTeam* team, CPersonal* person) {
  PostStaffNews(generalManager ? StaffNews{153, 156} : StaffNews{299, 300}, team, person);
}

void PostStaffLeftTeamNews(CTeam* team, CPersonal* person) { PostStaffNews({309, 310}, team, person); }

void PostStaffUnderPressureNews(bool generalManager, CTeam* team, CPersonal* person) {
  PostStaffNews(generalManager ? StaffNews{301, 302} : StaffNews{303, 304}, team, person);
}

void PostCoachPressureNews(CTeam* team, CPersonal* headCoach, CPersonal* generalManager) {
  if (!generalManager) return;
  PostStaffNews({316, 315}, team, headCoach, generalManager);
}
