/*
 * Turns an injury already recorded on a player into one league notice and posts it. The entry
 * point builds a header, has a helper pick the subject and body templates, fills both with the
 * same world objects, adds links and hands the message over. Whether a game was passed decides
 * both the template variant and the objects supplied, so the two choices must stay in step.
 */
#include "news/injurynews.h"

#include "news/newsitem.h"
#include "news/templateids.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/database/newsstore.h"
#include "world/records/injury.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
// Keeps the two template ids of one case together, so that a subject is not paired with another
// case's body.
struct TextPair {
  int subject;
  int body;
};

// The template pair by the injury's kind, with and without a game.
TextPair InjuryTexts(const CPlayer& player, bool inGame) {
  using namespace NewsTemplate;
  // Tested first because it outranks playingHurt: with both flags true and no game, the
  // kCareerEndingInjury pair is returned.
  if (player.careerEndingInjury)
    return inGame ? TextPair{kGameCareerEndingInjurySubject, kGameCareerEndingInjuryBody}
                  : TextPair{kCareerEndingInjurySubject, kCareerEndingInjuryBody};
  if (player.playingHurt)
    return inGame ? TextPair{kGamePlayingHurtSubject, kGamePlayingHurtBody}
                  : TextPair{kPlayingHurtSubject, kPlayingHurtBody};
  return inGame ? TextPair{kGameInjurySubject, kGameInjuryBody} : TextPair{kInjurySubject, kInjuryBody};
}
}  // namespace

void PostInjuryNews(CPlayer* player, CTeam* team, CTeam* opponent, const CGame* game) {
  if (!player || !team) return;
  const CLeague* league = GetLeagueByIndex(team->league);
  // When no injury type is found, the item falls back to kMinor below.
  const CInjuryType* injuryType = GetInjuryTypeByIndex(player->injury);

  NewsHeader header;
  header.category = NewsCategory::kInjury;
  header.delivery = CMessage::kLeagueNotice;
  header.subjectKind = NewsSubject::kOther;
  header.subjectId = team->id;
  // A type that is always told (a career-ending one) is marked apart from the others.
  header.typeByte = injuryType && injuryType->careerEnding ? NewsType::kMajor : NewsType::kMinor;
  CMessage* message = NewNewsItem(header);

  const CPerson* person = player;
  const TextPair texts = InjuryTexts(*player, game != nullptr);
  if (game) {
    // Team goes before opponent: both carry kTextTeam, so only their position tells them apart.
    message->SetSubject(CTextLibrary::GetText(texts.subject, person, kTextPerson, team, kTextTeam, opponent, kTextTeam,
                                              game, kTextGame, league, kTextLeague));
    message->SetBody(CTextLibrary::GetText(texts.body, person, kTextPerson, team, kTextTeam, opponent, kTextTeam, game,
                                           kTextGame, league, kTextLeague));
  } else {
    message->SetSubject(
        CTextLibrary::GetText(texts.subject, person, kTextPerson, team, kTextTeam, league, kTextLeague));
    message->SetBody(CTextLibrary::GetText(texts.body, person, kTextPerson, team, kTextTeam, league, kTextLeague));
  }
  // Has to follow SetBody, since it extends the body set above.
  message->AppendBody(QStringLiteral("<br> <br>"));

  message->AddPlayerLink(player->id);
  message->AddTeamLink(team->id);
  if (league) message->AddLeagueLink(team->league);
  PostNewsMessage(message, false);
}
