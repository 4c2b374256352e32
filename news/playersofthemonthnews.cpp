/*
 * Builds and posts one league-wide news item from a template: the header is set first, then the
 * objects the text refers to, then the texts, and the finished message is handed over last.
 */
#include "news/playersofthemonthnews.h"

#include "news/newsitem.h"
#include "news/templateids.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/teams/team.h"

void PostPlayersOfTheMonthNews(CPlayer* skater, CPlayer* goalie, CTeam* skaterTeam, CTeam* goalieTeam,
                               CLeague* league) {
  // Both players are required; the league link is added only when a league is given.
  if (!skater || !goalie) return;
  NewsHeader header;
  header.delivery = CMessage::kLeagueNotice;
  header.category = NewsCategory::kContracts;
  header.typeByte = NewsType::kRegular;
  header.subjectKind = NewsSubject::kOther;
  CMessage* message = NewNewsItem(header);
  if (league) message->AddLeagueLink(league->id);
  NewsObjects objects;
  // People and teams go in the same order, skater before goalie, so each team lines up with its
  // player.
  objects.Add(skater, kTextPerson)
      .Add(goalie, kTextPerson)
      .Add(skaterTeam, kTextTeam)
      .Add(goalieTeam, kTextTeam)
      .Add(league, kTextLeague);
  SetTemplateTexts(*message, NewsTemplate::kPlayersOfTheMonthSubject, NewsTemplate::kPlayersOfTheMonthBody, objects);
  PostNewsMessage(message, false);
}
