// The annual newspaper poll of a league's players, on 30 December.
#include <QCoreApplication>
#include <array>

#include "news/leaguecalendarnews.h"
#include "news/newsitem.h"
#include "news/newsranking.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/database/newsstore.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks below, or their texts are not
// found and come out untranslated.
QString Tr(const char* text) { return QCoreApplication::translate("PlayerPoll", text); }

struct PollCategory {
  const char* line;  // "<label>: %1, %2"
  // A plain function pointer, so a scoring lambda cannot capture anything.
  int (*value)(const CPlayer&);
};

// Table order is the order of the article. Scores are compared within a category, so scales need
// not match, but NewsRanking places nothing at 0 or below: Cleanest adds 20, so sportsmanship 5,
// aggression 20 and temperament 3 give 8, not -12. Hardest Shot is cut to a whole number: range 11
// and accuracy 10 give 26.5, kept as 26.
const std::array<PollCategory, 8> kCategories = {{
    {QT_TRANSLATE_NOOP("PlayerPoll", "Best Skater: %1, %2"),
     [](const CPlayer& p) { return p.acceleration + p.balance + p.agility + p.speed; }},
    {QT_TRANSLATE_NOOP("PlayerPoll", "Hardest Shot: %1, %2"),
     [](const CPlayer& p) { return static_cast<int>(1.5 * p.shootingRange + p.shootingAccuracy); }},
    {QT_TRANSLATE_NOOP("PlayerPoll", "Smartest: %1, %2"),
     [](const CPlayer& p) { return p.defensiveRead + p.offensiveRead; }},
    {QT_TRANSLATE_NOOP("PlayerPoll", "Toughest: %1, %2"),
     [](const CPlayer& p) { return p.aggression + p.hitting + 2 * p.fighting; }},
    {QT_TRANSLATE_NOOP("PlayerPoll", "Fastest: %1, %2"), [](const CPlayer& p) { return p.acceleration + 2 * p.speed; }},
    {QT_TRANSLATE_NOOP("PlayerPoll", "Best role model: %1, %2"),
     [](const CPlayer& p) { return 2 * p.leadership - p.greed + p.professionalism + p.temperament + p.determination; }},
    {QT_TRANSLATE_NOOP("PlayerPoll", "Cleanest: %1, %2"),
     [](const CPlayer& p) { return p.sportsmanship - p.aggression + p.temperament + 20; }},
    {QT_TRANSLATE_NOOP("PlayerPoll", "Toughest goalie to beat: %1, %2"),
     [](const CPlayer& p) { return p.lowShots + p.reflexes + p.glove + p.blocker; }},
}};

// The player's team when it is an active team of the league.
const CTeam* PollTeam(const CPlayer& player, const CLeague& league) {
  // The tests on the player come first, so a negative team index is not looked up.
  if (player.removed || player.retired || player.GetTryoutContract() || player.team < 0) return nullptr;
  const CTeam* team = GetTeamByIndex(player.team);
  return team && team->active && team->league == league.id ? team : nullptr;
}
}  // namespace

void PostPlayerPollResults(CLeague* league) {
  if (!league) return;
  // Shares its index with kCategories. On a tie the player earlier in g_PlayerList keeps the
  // place.
  std::array<NewsRanking<const CPlayer, 1>, kCategories.size()> winners;
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player || !PollTeam(*player, *league)) continue;
    for (size_t c = 0; c < kCategories.size(); ++c) winners[c].Offer(player, kCategories[c].value(*player));
  }
  NewsRanking<const CPersonal, 1> coach;
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (!team || !team->active || team->league != league->id) continue;
    // A team without a head coach offers no candidate.
    if (const CPersonal* headCoach = GetPersonalByIndex(team->GetHeadCoachIndex()))
      coach.Offer(headCoach, headCoach->playerManagement + headCoach->coachProspects);
  }

  CMessage* message = NewLeagueNewsItem(*league);
  // Without a world state the current year stands in; season 2024 gives 2024-2025.
  const int season = g_WorldState ? g_WorldState->Season : WorldDate().year();
  // One arg call with three values fills the places at once, so a percent sign in the abbreviation
  // is not taken for a placeholder.
  message->SetSubject(
      Tr("%1-%2 %3 Player Poll Results Released")
          .arg(QString::number(season), QString::number(season + 1), league->abbreviation.toHtmlEscaped()));
  QString body = Tr("The annual newspaper poll of %1 players was published today, with some surprising results.  "
                    "Here are the winners in each category:")
                     .arg(league->name.toHtmlEscaped()) +
                 QStringLiteral("<br><br><br>");
  for (size_t c = 0; c < kCategories.size(); ++c) {
    const CPlayer* winner = winners[c].At(0);
    // Nobody scored above 0, so the category's line is left out.
    if (!winner) continue;
    // Not checked for null, because PollTeam let in just players whose team exists.
    const CTeam* team = GetTeamByIndex(winner->team);
    body +=
        Tr(kCategories[c].line).arg(winner->GetHtmlLink(true, false, false), team->GetHtmlLink(true, false, false)) +
        QStringLiteral("<br><br>");
  }
  if (const CPersonal* best = coach.At(0))
    if (const CTeam* team = GetTeamByIndex(best->team))
      body += Tr("Coach you'd most like to play for: %1, %2")
                  .arg(best->GetHtmlLink(true, false, false), team->GetHtmlLink(true, false, false));
  // Both texts are in place before the message is posted.
  message->SetBody(body);
  PostNewsMessage(message, false);
}
