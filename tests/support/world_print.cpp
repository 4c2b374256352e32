/*
 * Turns the global record lists into labelled lists of strings, and those into one text.
 * PrintWorld fixes the labels and their order, and PrintWorldText only joins what it returns, so a
 * list added there shows up in both forms.
 */
#include "support/world_print.h"

#include "world/records/database/database.h"

PrintedWorld PrintWorld() {
  QStringList managers;
  // Managers are printed as their positions in the staff list, so the output holds no addresses;
  // one that is not in that list prints as #-1. The cast only satisfies indexOf, which changes
  // nothing.
  for (const CPersonal* manager : qAsConst(g_HumanManagerList))
    managers << QStringLiteral("#%1").arg(g_PersonalList.indexOf(const_cast<CPersonal*>(manager)));
  // Without an open database the message and inbox entries stay, with empty lists, so the number
  // and order of entries are the same for every world.
  return {
      {QStringLiteral("continent"), PrintAll(g_ContinentList)},
      {QStringLiteral("city"), PrintAll(g_CityList)},
      {QStringLiteral("state"), PrintAll(g_StateList)},
      {QStringLiteral("nation"), PrintAll(g_NationList)},
      {QStringLiteral("region"), PrintAll(g_RegionList)},
      {QStringLiteral("player"), PrintAll(g_PlayerList)},
      {QStringLiteral("player template"), PrintAll(g_TemplateList)},
      {QStringLiteral("world"), {PrintWorldTables()}},
      {QStringLiteral("team"), PrintAll(g_TeamList)},
      {QStringLiteral("tactic template"), PrintAll(g_TacticTemplateList)},
      {QStringLiteral("all-star team"), PrintAll(g_AllStarTeamList)},
      {QStringLiteral("league"), PrintAll(g_LeagueList)},
      {QStringLiteral("staff"), PrintAll(g_PersonalList)},
      {QStringLiteral("human managers"), {QStringLiteral("managers=[%1]\n").arg(managers.join(QStringLiteral(", ")))}},
      {QStringLiteral("retired player"), PrintAll(g_RetiredPlayerList)},
      {QStringLiteral("rules"), PrintAll(g_RulesList)},
      {QStringLiteral("tournament"), PrintAll(g_TournamentList)},
      {QStringLiteral("arena"), PrintAll(g_ArenaList)},
      {QStringLiteral("draft"), PrintAll(g_DraftList)},
      {QStringLiteral("trade offer"), PrintAll(g_TradeOfferList)},
      {QStringLiteral("trade history entry"), PrintAll(g_TradeHistoryList)},
      {QStringLiteral("league event"), PrintAll(g_LeagueEventList)},
      {QStringLiteral("message"), g_Database ? PrintAll(g_Database->news) : QStringList()},
      {QStringLiteral("inbox entry"), g_Database ? PrintAll(g_Database->inbox) : QStringList()},
      {QStringLiteral("name"), PrintAll(g_NameList)},
      {QStringLiteral("name pools"), {PrintNamePools()}},
      {QStringLiteral("mood event kind"), PrintAll(g_MoodEventKindList)},
  };
}

QString PrintWorldText() {
  QString text;
  for (const PrintedList& list : PrintWorld()) {
    // Two teams give the header "== team (2)", then each record closed by a "--" line; null
    // entries count too.
    text += QStringLiteral("== %1 (%2)\n").arg(list.kind).arg(list.records.size());
    for (const QString& record : list.records) text += record + QStringLiteral("--\n");
  }
  return text;
}
