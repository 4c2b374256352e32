/*
 * Builds and posts the news and private messages of the league year, such as hirings, waivers,
 * hall of fame and awards. The posting functions return early when an object they depend on is
 * null, create a message through the header helpers, add links and texts, and end with
 * PostNewsMessage. Other objects, often the league, may be null: their links are skipped, but they
 * still take their place among the text objects. Texts come from numbered templates or from
 * translated literals; names, dates and sums put into the literals are escaped because bodies are
 * HTML.
 */
#include "news/leagueseasonnews.h"

#include <QCoreApplication>

#include "news/newsitem.h"
#include "news/templateids.h"
#include "world/leagues/award.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/database/newsstore.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("LeagueSeasonNews", text); }

// The arguments are plain integers, so two of them swapped would still compile; keep to the order
// delivery, category, type, subject kind, subject id. Recipient and action code stay at the
// NewsHeader defaults.
NewsHeader Header(qint32 delivery, qint32 category, quint8 typeByte, qint32 subjectKind, qint32 subjectId) {
  NewsHeader header;
  header.delivery = delivery;
  header.category = category;
  header.typeByte = typeByte;
  header.subjectKind = subjectKind;
  header.subjectId = subjectId;
  return header;
}

// A private message of the season's staff to the manager about his team.
CMessage* NewManagerMessage(const CTeam* team, const CPersonal* manager) {
  // Team and manager are dereferenced unchecked, so callers test both first. The message is about
  // the team but addressed to the manager, hence two different ids.
  NewsHeader header =
      Header(CMessage::kPrivate, NewsCategory::kGeneral, NewsType::kMajor, NewsSubject::kTeam, team->id);
  header.recipientId = manager->id;
  return NewNewsItem(header);
}

// A waiver news item of the league about the player.
CMessage* NewWaiverNews(const CPlayer* player) {
  // Only the player is linked here; the claim and placement functions add their teams and league.
  // The subject id is a plain 0, so the links alone say whom the item concerns.
  CMessage* message = NewNewsItem(
      Header(CMessage::kLeagueNotice, NewsCategory::kContracts, NewsType::kRegular, NewsSubject::kOther, 0));
  message->AddPlayerLink(player->id);
  return message;
}

// The league's deadline, cap and floor, in one sentence.
QString LeagueBriefing(const CLeague& league) {
  // The sentence is joined from three fragments, and the first two end in the space the next one
  // relies on. Null rules read as no limits: "The X has no trading deadline, has no salary cap and
  // has no salary floor."
  const CLeagueRules* rules = RulesOf(&league);
  const QString abbreviation = league.abbreviation.toHtmlEscaped();
  QString text;
  // A trading deadline wins over a transfer deadline. A flag whose date is invalid does not count,
  // so no empty date gets into the text.
  if (rules && rules->hasTradingDeadline && rules->tradingDeadline.isValid())
    text = Tr("The %1 trading deadline is on %2, ")
               .arg(abbreviation, ConvertDateToLongString(rules->tradingDeadline, true).toHtmlEscaped());
  else if (rules && rules->hasTransferDeadline && rules->transferDeadline.isValid())
    text = Tr("The %1 transfer deadline is on %2, ")
               .arg(abbreviation, ConvertDateToLongString(rules->transferDeadline, true).toHtmlEscaped());
  else
    text = Tr("The %1 has no trading deadline, ").arg(abbreviation);
  const qint32 cap = rules ? rules->salaryCap : 0;
  const qint32 floor = rules ? rules->salaryFloor : 0;
  // Amounts below 1 mean no limit, so 0 and negative values read alike. With a cap of 500 and a
  // floor of 0 the text names the cap and ends in "and has no salary floor."
  text +=
      cap < 1 ? Tr("has no salary cap ") : Tr("the salary cap is %1 ").arg(ConvertMoneyToString(cap).toHtmlEscaped());
  text += floor < 1 ? Tr("and has no salary floor.")
                    : Tr("and the salary floor is %1.").arg(ConvertMoneyToString(floor).toHtmlEscaped());
  return text;
}

// The body text of an award's kind; 0 for a kind without one.
int AwardBodyText(quint16 kind) {
  using namespace NewsTemplate;
  // Indexed by award kind, so the entries must stay in the order of the kind constants. If
  // kAwardKindCount grows without a new entry here, the missing places are zero and read as a kind
  // without a text.
  static const int kBodies[kAwardKindCount] = {
      kMvpAwardBody,        kPlayoffMvpAwardBody,         kBestGoalieAwardBody,           kBestDefencemanAwardBody,
      kBestRookieAwardBody, kBestGeneralManagerAwardBody, kBestDefensiveForwardAwardBody, kMostGoalsAwardBody,
      kMostPointsAwardBody, kBestPlusMinusAwardBody,      kBestSavePercentageAwardBody,   kFewestGoalsAgainstAwardBody};
  // The kind is unsigned, so the upper bound alone keeps the index inside the table.
  return kind < kAwardKindCount ? kBodies[kind] : 0;
}
}  // namespace

void PostManagerHiredNews(CTeam* team, CPersonal* manager, CLeague* league) {
  if (!team || !manager) return;
  CMessage* message = NewNewsItem(
      Header(CMessage::kLeagueNotice, NewsCategory::kGeneral, NewsType::kMajor, NewsSubject::kTeam, team->id));
  // The link comes from the team's own league; the league argument feeds only the texts.
  if (team->league != kNoIndex) message->AddLeagueLink(team->league);
  NewsObjects objects;
  objects.Add(team, kTextTeam).Add(manager, kTextPerson).Add(league, kTextLeague);
  SetTemplateTexts(*message, NewsTemplate::kManagerHiredSubject, NewsTemplate::kManagerHiredBody, objects);
  PostNewsMessage(message, false);
}

void PostLeagueInfoMessage(CPersonal* manager, CTeam* team, CLeague* league) {
  if (!manager || !team) return;
  const CPersonal* owner = GetPersonalByIndex(team->GetOwnerIndex());
  CMessage* message = NewManagerMessage(team, manager);
  // The temporary NewsObjects lives until the end of the full statement, which is why the Add
  // calls can be chained up to Text.
  message->SetSubject(NewsObjects()
                          .Add(team, kTextTeam)
                          .Add(owner, kTextPerson)
                          .Add(league, kTextLeague)
                          .Text(NewsTemplate::kLeagueInfoSubject));
  // The manager goes in ahead of the owner here, whereas the subject has the owner as its only
  // person. Both are kTextPerson, so swapping them would swap their places in the request.
  message->SetBody(NewsObjects()
                       .Add(team, kTextTeam)
                       .Add(manager, kTextPerson)
                       .Add(owner, kTextPerson)
                       .Add(league, kTextLeague)
                       .Text(NewsTemplate::kLeagueInfoBody));
  // Appended after SetBody, so that the briefing follows the owner's text.
  if (league) message->AppendBody(QStringLiteral("<br><br>") + LeagueBriefing(*league));
  PostNewsMessage(message, false);
}

void PostWaiverClaimNews(CPlayer* player, CTeam* claimingTeam, CLeague* league, CTeam* releasingTeam) {
  if (!player || !claimingTeam) return;
  CMessage* message = NewWaiverNews(player);
  message->AddTeamLink(claimingTeam->id);
  if (releasingTeam) message->AddTeamLink(releasingTeam->id);
  if (league) message->AddLeagueLink(league->id);
  NewsObjects objects;
  // Claiming team before releasing team, since both are kTextTeam and only the order tells them
  // apart. A null releasing team still takes the third place, which keeps the league in the
  // fourth.
  objects.Add(player, kTextPerson).Add(claimingTeam, kTextTeam).Add(releasingTeam, kTextTeam).Add(league, kTextLeague);
  SetTemplateTexts(*message, NewsTemplate::kWaiverClaimSubject, NewsTemplate::kWaiverClaimBody, objects);
  PostNewsMessage(message, false);
}

void PostPlacedOnWaiversNews(CPlayer* player, CTeam* team, CLeague* league) {
  if (!player || !team) return;
  CMessage* message = NewWaiverNews(player);
  message->AddTeamLink(team->id);
  if (league) message->AddLeagueLink(league->id);
  NewsObjects objects;
  objects.Add(player, kTextPerson).Add(team, kTextTeam).Add(league, kTextLeague);
  SetTemplateTexts(*message, NewsTemplate::kPlacedOnWaiversSubject, NewsTemplate::kPlacedOnWaiversBody, objects);
  PostNewsMessage(message, false);
}

void PostSalaryCapExpandedMessage(CTeam* team, CPersonal* manager) {
  if (!team || !manager) return;
  CMessage* message = NewManagerMessage(team, manager);
  message->SetSubject(Tr("Salary Cap Expanded"));
  // The 10 % is fixed wording: no rule is read and no cap is changed here, so a different
  // allowance needs a new text.
  message->SetBody(
      Tr("The salary cap has been temporarily expanded by 10 % during the offseason to allow teams some flexibility in "
         "acquiring new players. This is not a permanent change, the extra 10 % allowance will be removed at the "
         "regular season start so plan accordingly."));
  PostNewsMessage(message, false);
}

void PostHallOfFameInducteeNews(CPlayer* player) {
  if (!player) return;
  CMessage* message = NewNewsItem(Header(CMessage::kGeneral, NewsCategory::kAccomplishment, NewsType::kMajor,
                                         NewsSubject::kOther, NewsSubject::kGeneralNewsId));
  message->AddPlayerLink(player->id);
  NewsObjects objects;
  objects.Add(player, kTextPerson);
  // Goalies and skaters share the subject; only the body depends on the position.
  SetTemplateTexts(
      *message, NewsTemplate::kHallOfFameInducteeSubject,
      player->position == kPositionGoalie ? NewsTemplate::kHallOfFameGoalieBody : NewsTemplate::kHallOfFameSkaterBody,
      objects);
  PostNewsMessage(message, false);
}

void PostHallOfFameNomineesNews() {
  // The world date supplies both the year in the subject and the day of the vote in the body, so
  // the item has to be posted on that day.
  const QDate today = WorldDate();
  CMessage* message = NewNewsItem(Header(CMessage::kLeagueNotice, NewsCategory::kAccomplishment, NewsType::kMajor,
                                         NewsSubject::kOther, NewsSubject::kLeagueNoticeId));
  message->SetSubject(Tr("%1 Hall of Fame nominees announced").arg(today.year()));
  QString body = Tr("The Hockey Hall of Fame committee members have nominated the following players for the Hall of "
                    "Fame vote on %1:")
                     .arg(ConvertDateToLongString(today, true).toHtmlEscaped()) +
                 QStringLiteral("<br>");
  // Without a hall of fame or nominees the item is still posted, with the introduction alone.
  if (g_HallOfFame) {
    for (qint32 index : qAsConst(g_HallOfFame->nominees)) {
      // The nominees are indexes into the retired players; one that finds nobody is skipped.
      const CPlayer* nominee = GetRetiredPlayerByIndex(index);
      if (nominee) body += QStringLiteral("<br>") + nominee->GetFullName().toHtmlEscaped();
    }
  }
  message->SetBody(body);
  PostNewsMessage(message, false);
}

void PostAwardWinnerNews(const CAward* award, CPlayer* player, CTeam* team, CLeague* league, CPersonal* staff) {
  if (!award) return;
  const bool managerAward = award->kind == kAwardBestGeneralManager;
  // The cast is needed because staff and player are pointers to different classes, and the
  // conditional needs CPerson as their common type.
  const CPerson* winner = managerAward ? static_cast<const CPerson*>(staff) : player;
  CMessage* message = NewNewsItem(Header(CMessage::kLeagueNotice, NewsCategory::kAwards, NewsType::kMajor,
                                         NewsSubject::kOther, NewsSubject::kLeagueNoticeId));
  if (league) message->AddLeagueLink(league->id);
  const int bodyText = AwardBodyText(award->kind);
  if (bodyText) {
    NewsObjects objects;
    objects.Add(winner, kTextPerson).Add(team, kTextTeam).Add(league, kTextLeague).Add(&award->name, kTextString);
    SetTemplateTexts(*message, managerAward ? NewsTemplate::kGeneralManagerAwardSubject : NewsTemplate::kAwardSubject,
                     bodyText, objects);
  }
  PostNewsMessage(message, false);
}

QString GetContractNewsSummary(const CContract* /*contract*/) { return QString(); }

void PostMoneyPoolNews(CLeague* league) {
  if (!league) return;
  NewsHeader header;
  header.delivery = CMessage::kLeagueNotice;
  header.category = NewsCategory::kDud;
  CMessage* message = NewNewsItem(header);
  // Writes the same league into every league slot through the reference, where the other functions
  // here add a single link.
  for (qint32& slot : message->leagueSlots) slot = league->id;
  message->SetSubject(CTextLibrary::GetText(NewsTemplate::kMoneyPoolSubject, league, kTextLeague));
  message->SetBody(CTextLibrary::GetText(NewsTemplate::kMoneyPoolBody, league, kTextLeague));
  PostNewsMessage(message, false);
}
