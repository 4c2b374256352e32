// News and notices of the team day.
#include "news/teamdaynews.h"

#include "news/newsitem.h"
#include "world/leagues/league.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"

namespace {
constexpr qint32 kLeagueNewsCategory = 3;
constexpr int kBuyOutSubjectText = 519;
constexpr int kBuyOutBodyText = 520;
}  // namespace

// Posts one notice linked to the league; a null league posts nothing. Both template texts get the
// league as their only object.
void PostBuyOutAnnouncement(CLeague* league) {
  if (!league) return;
  NewsHeader header;
  header.delivery = CMessage::kLeagueNotice;
  header.category = kLeagueNewsCategory;
  CMessage* message = NewNewsItem(header);
  message->AddLeagueLink(league->id);
  NewsObjects objects;
  // The league must be in the object list before SetTemplateTexts fills the subject and body from
  // it.
  objects.Add(league, kTextLeague);
  SetTemplateTexts(*message, kBuyOutSubjectText, kBuyOutBodyText, objects);
  PostNewsMessage(message, false);
}
