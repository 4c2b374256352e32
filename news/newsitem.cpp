/*
 * Creates news messages from headers and fills them with template texts. NewNewsItem copies the
 * header and stamps the world date; links, texts and posting are left to the caller, who receives
 * a new heap object. NewsObjects collects objects with their kinds, and its Text passes them to
 * the text library in the order they were added.
 */
#include "news/newsitem.h"

#include "world/leagues/league.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

CMessage* NewNewsItem(const NewsHeader& header) {
  auto* message = new CMessage;
  message->date = WorldDate();
  message->delivery = header.delivery;
  message->category = header.category;
  message->typeByte = header.typeByte;
  message->subjectKind = header.subjectKind;
  message->subjectId = header.subjectId;
  message->recipientId = header.recipientId;
  message->actionCode = header.actionCode;
  return message;
}

CMessage* NewLeagueNewsItem(const CLeague& league) {
  NewsHeader header;
  header.delivery = CMessage::kLeagueNotice;
  header.category = NewsCategory::kGeneral;
  header.typeByte = NewsType::kMajor;
  header.subjectKind = NewsSubject::kOther;
  header.subjectId = kNoIndex;
  CMessage* message = NewNewsItem(header);
  message->AddLeagueLink(league.id);
  return message;
}

NewsObjects& NewsObjects::Add(CTextObject object, int kind) {
  // Objects beyond the slot count are dropped without notice.
  if (m_count < CTextContext::kRequestSlots) {
    m_objects[m_count] = object;
    m_kinds[m_count] = kind;
    ++m_count;
  }
  return *this;
}

QString NewsObjects::Text(int category) const {
  const CTextObject* o = m_objects;
  const int* k = m_kinds;
  // Passes six slots however few were added.
  return CTextLibrary::GetText(category, o[0], k[0], o[1], k[1], o[2], k[2], o[3], k[3], o[4], k[4], o[5], k[5]);
}

void SetTemplateTexts(CMessage& message, int subjectText, int bodyText, const NewsObjects& objects) {
  message.SetSubject(objects.Text(subjectText));
  message.SetBody(objects.Text(bodyText));
}

qint32 GeneralManagerId(const CTeam* team) {
  // A null team, or an index that finds no manager, ends in kNoIndex.
  const CPersonal* manager = team ? GetPersonalByIndex(team->GetGmIndex()) : nullptr;
  return manager ? manager->id : kNoIndex;
}
