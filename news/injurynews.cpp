#include "news/injurynews.h"

#include "news/newsitem.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/database/newsstore.h"
#include "world/records/injury.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
constexpr qint32 kInjuryCategory = 8;
constexpr qint32 kSubjectOther = 5;

struct TextPair {
  int subject;
  int body;
};

// The template pair by the injury's kind, with and without a game.
TextPair InjuryTexts(const CPlayer& player, bool inGame) {
  if (player.careerEndingInjury) return inGame ? TextPair{33, 34} : TextPair{216, 217};
  if (player.playingHurt) return inGame ? TextPair{35, 36} : TextPair{214, 215};
  return inGame ? TextPair{27, 28} : TextPair{213, 212};
}
}  // namespace

void PostInjuryNews(CPlayer* player, CTeam* team, CTeam* opponent, const CGame* game) {
  if (!player || !team) return;
  const CLeague* league = GetLeagueByIndex(team->league);
  const CInjuryType* injuryType = GetInjuryTypeByIndex(player->injury);

  NewsHeader header;
  header.category = kInjuryCategory;
  header.delivery = CMessage::kLeagueNotice;
  header.subjectKind = kSubjectOther;
  header.subjectId = team->id;
  // A type that is always told (a career-ending one) is marked apart from the others.
  header.typeByte = injuryType && injuryType->careerEnding ? 3 : 1;
  CMessage* message = NewNewsItem(header);

  const CPerson* person = player;
  const TextPair texts = InjuryTexts(*player, game != nullptr);
  if (game) {
    message->SetSubject(CTextLibrary::GetText(texts.subject, person, kTextPerson, team, kTextTeam, opponent, kTextTeam,
                                              game, kTextGame, league, kTextLeague));
    message->SetBody(CTextLibrary::GetText(texts.body, person, kTextPerson, team, kTextTeam, opponent, kTextTeam, game,
                                           kTextGame, league, kTextLeague));
  } else {
    message->SetSubject(
        CTextLibrary::GetText(texts.subject, person, kTextPerson, team, kTextTeam, league, kTextLeague));
    message->SetBody(CTextLibrary::GetText(texts.body, person, kTextPerson, team, kTextTeam, league, kTextLeague));
  }
  message->AppendBody(QStringLiteral("<br> <br>"));

  message->AddPlayerLink(player->id);
  message->AddTeamLink(team->id);
  if (league) message->AddLeagueLink(team->league);
  PostNewsMessage(message, false);
}
