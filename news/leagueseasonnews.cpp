#include "news/leagueseasonnews.h"

#include "news/textlibrary.h"
#include "world/leagues/league.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/store/worldstate.h"

// Not built yet: the award news texts are not written; nothing is posted.
void PostAwardWinnerNews(CAward* /*award*/, CPlayer* /*player*/, CTeam* /*team*/, CLeague* /*league*/,
                         CPersonal* /*staff*/) {}

// Not built yet: the salary-cap message is not written; nothing is posted.
void PostSalaryCapExpandedMessage(CTeam* /*team*/, CPersonal* /*manager*/) {}

namespace {
constexpr qint32 kLeagueNewsCategory = 3;
constexpr int kMoneyPoolSubjectText = 230;
constexpr int kMoneyPoolBodyText = 231;
}  // namespace

void PostMoneyPoolNews(CLeague* league) {
  if (!league) return;
  auto* message = new CMessage;
  message->date = WorldDate();
  message->delivery = CMessage::kLeagueNotice;
  message->category = kLeagueNewsCategory;
  for (qint32& slot : message->leagueSlots) slot = league->id;
  message->SetSubject(CTextLibrary::GetText(kMoneyPoolSubjectText, league, kTextLeague));
  message->SetBody(CTextLibrary::GetText(kMoneyPoolBodyText, league, kTextLeague));
  PostNewsMessage(message, false);
}
