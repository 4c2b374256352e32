/*
 * Turns a player's stored records into display rows for two history views. The complete history
 * gathers transactions, deals, injuries, draft picks and awards as sentences and sorts them by
 * date at the end. The transactions view first converts recent deals into transaction entries, so
 * that they sort and print together with the player's own, and then puts a heading before each new
 * day. Both work on copies of the entries and read the global league, team, draft and deal lists,
 * so a team or injury type that is gone needs a fallback text.
 */
#include "world/players/playerhistory.h"

#include <QCoreApplication>
#include <algorithm>

#include "world/gm/tradehistory.h"
#include "world/leagues/award.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/base/textformat.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Follows an unquoted href value, so the leading space ends that value and the closing bracket
// ends the tag; the link text comes directly after it.
const char kLinkStyle[] = " style=\"color: #0171A5;text-decoration:none;font-weight:bold\">";

// The translation context is fixed to "PlayerInfoScreen"; texts looked up here must be listed
// under that name to be translated.
QString Tr(const char* text) { return QCoreApplication::translate("PlayerInfoScreen", text); }

// The team's link of the entry's date, or "-".
QString TeamOnDate(qint32 team, const QDate& date) {
  const QString link = TeamLinkOnDate(team, date);
  return link.isEmpty() ? QStringLiteral("-") : link;
}

QString TeamName(qint32 index) {
  const CTeam* team = GetTeamByIndex(index);
  return team ? team->GetFullName(-1) : QStringLiteral("-");
}

// False also when either team is missing, so such a move is told as a transfer and not as a trade.
bool SameLeague(qint32 a, qint32 b) {
  const CTeam* one = GetTeamByIndex(a);
  const CTeam* two = GetTeamByIndex(b);
  return one && two && one->league == two->league;
}

// The Complete History sentence of a transaction; empty for a kind it does not tell.
QString TransactionSentence(const CPlayer& player, const CPlayerTransaction& entry, HistoryWording wording) {
  // The first team is the one he joins and the second the one he leaves; both are linked as of the
  // entry's date.
  const QString added = TeamOnDate(entry.firstTeam, entry.date);
  const QString left = TeamOnDate(entry.secondTeam, entry.date);
  // Escaped once here because the sentences are rich text; the cases below insert it as it is.
  const QString summary = player.GetContractSummaryText(entry.date).toHtmlEscaped();
  switch (entry.kind) {
    case CPlayerTransaction::kSigning:
      return QStringLiteral("Signed by %1 %2").arg(added, summary);
    case CPlayerTransaction::kTransfer:
      // The league decides the wording: within one league it is a trade, otherwise a transfer,
      // which names the new contract only if there is a summary for that date.
      if (SameLeague(entry.firstTeam, entry.secondTeam)) return QStringLiteral("Traded from %1 to %2").arg(left, added);
      if (!summary.isEmpty())
        return QStringLiteral("Transfer from %1 to %2, New Contract %3").arg(left, added, summary);
      return QStringLiteral("Transfer from %1 to %2").arg(left, added);
    case 2:
      if (wording == HistoryWording::kInGame)
        return QStringLiteral("Moved from %1 to %2 (Waiver Pick)").arg(left, added);
      return QStringLiteral("Acquired on waivers from %1 by %2").arg(left, added);
    case CPlayerTransaction::kReleased:
      return QStringLiteral("Released from %1").arg(left);
    case CPlayerTransaction::kLeftTeam:
      return Tr("Becomes Free Agent");
    case CPlayerTransaction::kExtension:
      return QStringLiteral("Contract Renewed by %1 %2").arg(added, summary);
    case CPlayerTransaction::kPromoted:
    case CPlayerTransaction::kSentDown:
      // The entry's own text opens the sentence, so it is escaped here like the summary.
      return QStringLiteral("%1 from %2 to %3").arg(entry.text.toHtmlEscaped(), left, added);
    case CPlayerTransaction::kToInjuryList:
      return Tr("Sent to Injury Reserve List");
    case CPlayerTransaction::kFromInjuryList:
      return Tr("Returned from Injury Reserve List");
    case CPlayerTransaction::kTryoutSigning:
      return QStringLiteral("Signed by %1 (Tryout Signing)").arg(added);
    default:
      // The empty string tells BuildCompleteHistory to leave the entry out.
      return QString();
  }
}

// "Contract Ext. - <average> / <years>" of the contract signed on that day; the entry's own text
// when none was.
QString ExtensionText(const CPlayer& player, const CPlayerTransaction& entry) {
  // A transaction holds no link to its contract, so the signing date has to identify it; the first
  // contract of that day with a status up to kEnded wins.
  for (const CContract& contract : player.contracts)
    if (contract.signingDate == entry.date && contract.status <= CContract::kEnded)
      return QStringLiteral("Contract Ext. - %1 / %2")
          .arg(ConvertMoneyToString(contract.GetAverageSalary(false)), contract.GetYearsRemainingText());
  return entry.text;
}

// The Transactions view's row of an entry; false for a kind it does not list.
bool FillTransactionRow(const CPlayer& player, const CPlayerTransaction& entry, HistoryWording wording,
                        TransactionViewRow& row) {
  // These defaults suit a plain move between two teams; the cases below replace only the cells
  // that differ. The texts are not escaped, since the cells are plain text.
  row.oldTeam = TeamName(entry.secondTeam);
  row.newTeam = TeamName(entry.firstTeam);
  row.transaction = entry.text;
  switch (entry.kind) {
    case CPlayerTransaction::kSigning:
      row.oldTeam = Tr("Free Agent");
      break;
    case CPlayerTransaction::kTransfer: {
      // Over the live game a transfer keeps its own text ("Transfer (<fee>)"); a deal has none.
      if (wording == HistoryWording::kInGame && !entry.text.isEmpty()) break;
      const CTeam* old = GetTeamByIndex(entry.secondTeam);
      row.transaction = QStringLiteral("Trade (from %1)").arg(old ? old->abbreviation : QStringLiteral("-"));
      break;
    }
    case 2:
      row.transaction = Tr("Picked up from Waivers");
      break;
    case CPlayerTransaction::kReleased:
      row.newTeam = QStringLiteral("-");
      break;
    case CPlayerTransaction::kLeftTeam:
      row.newTeam = QStringLiteral("-");
      row.transaction = Tr("Becomes Free Agent");
      break;
    case CPlayerTransaction::kExtension:
      row.oldTeam = QStringLiteral("-");
      row.transaction = ExtensionText(player, entry);
      break;
    case CPlayerTransaction::kPromoted:
    // Keeps all three defaults: both teams and the entry's own text.
    case CPlayerTransaction::kSentDown:
      break;
    case CPlayerTransaction::kToInjuryList:
      row.transaction = Tr("To Injury Reserve List");
      break;
    case CPlayerTransaction::kFromInjuryList:
      row.transaction = Tr("From Injury Reserve List");
      break;
    case CPlayerTransaction::kTryoutSigning:
      row.oldTeam = Tr("Tryout Player");
      break;
    default:
      // The row is already partly filled at this point, so a caller must drop it on false.
      return false;
  }
  row.player = QStringLiteral("%1 %2").arg(player.GetPositionAbbreviation(false), player.GetFullName());
  return true;
}

// A copy of the player's own entries, newest first: the saved order stays.
QList<CPlayerTransaction> SortedTransactions(QList<CPlayerTransaction> entries) {
  // The list is taken by value, so sorting leaves the player's saved history alone. Being stable,
  // the sort keeps entries that compare equal in the order they were given.
  std::stable_sort(entries.begin(), entries.end(), [](const CPlayerTransaction& a, const CPlayerTransaction& b) {
    return SortTransactionsByDateDesc(&a, &b);
  });
  return entries;
}

QList<CPlayerTransaction> OwnTransactions(const CPlayer& player) {
  QList<CPlayerTransaction> entries;
  for (const CPlayerTransaction* entry : player.transactionHistory)
    if (entry) entries << *entry;
  return entries;
}

}  // namespace

QList<AwardWin> FindAwardWins(const CPlayer& player) {
  QList<AwardWin> wins;
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    if (!league || !league->isFullLeague) continue;
    for (const CAward* award : league->awards) {
      if (!award) continue;
      // The stored count is capped by the whole entries the table really holds: a count of 5 over
      // a table with 3 entries reads 3.
      const int entries = qMin(award->count, int(award->winners.size() / CAward::kWinnerEntrySize));
      // In a winner entry value 1 is the season, value 2 the player's id and value 3 is nonzero
      // for one recorded in the retired list. The id alone is not enough, as an active and a
      // retired player can share it.
      for (int w = 0; w < entries; ++w)
        if (award->GetIntTable4Value(quint16(w), 2) == player.id &&
            (award->GetIntTable4Value(quint16(w), 3) != 0) == player.inRetiredList)
          wins << AwardWin{league, award, award->GetIntTable4Value(quint16(w), 1)};
    }
  }
  return wins;
}

QList<CompleteHistoryRow> BuildCompleteHistory(const CPlayer& player, bool retired, HistoryWording wording) {
  QList<CompleteHistoryRow> rows;
  auto add = [&](const QDate& date, const QString& sentence, bool linked = true) {
    rows << CompleteHistoryRow{date, ConvertDateToShortString(date), sentence, linked};
  };
  // The order of the blocks from here on matters: the final sort is stable, so rows of the same
  // day stay in the order they are added.
  for (const CPlayerTransaction& entry : SortedTransactions(OwnTransactions(player))) {
    if (entry.player != player.id) continue;
    const QString sentence = TransactionSentence(player, entry, wording);
    if (!sentence.isEmpty()) add(entry.date, sentence);
  }
  for (const CTradeHistoryEntry* deal : qAsConst(g_TradeHistoryList))
    if (deal && deal->InvolvesPlayer(&player, true, retired)) add(deal->date, deal->GetHtmlDescription());
  // Capped by the complete rows present, so a count larger than the table never reads past its
  // end.
  const int injuries = qMin(int(player.injuryHistoryCount), player.injuryHistory.size() / kInjuryHistoryFields);
  for (int r = 0; r < injuries; ++r) {
    // Field 0 is the injury type and fields 2, 3 and 4 are year, month and day.
    const qint32* v = player.injuryHistory.constData() + r * kInjuryHistoryFields;
    const CInjuryType* type = GetInjuryTypeByIndex(v[0]);
    // Unlike a transaction without a sentence, an injury of unknown type keeps its dated row.
    add(QDate(v[2], v[3], v[4]), type ? QStringLiteral("Injured: %1").arg(CapitalizeWords(type->GetName())) : QString(),
        false);
  }
  for (int r = 0; r < player.GetDraftRecordCount(); ++r) {
    const qint32 draftIndex = player.GetDraftRecordValue(r, kDraftRecordDraft);
    const qint32 teamIndex = player.GetDraftRecordValue(r, kDraftRecordTeam);
    const CDraft* draft = GetDraftByIndex(draftIndex);
    if (!draft || !GetTeamByIndex(teamIndex)) continue;  // a row naming no draft or team
    // The record stores only the year; month and day come from the draft itself. A 2015 pick in a
    // draft now dated 24 June 2020 is shown on 24 June 2015.
    const QDate date(player.GetDraftRecordValue(r, kDraftRecordYear), draft->date.month(), draft->date.day());
    add(date, QStringLiteral("%1: Picked at %2 by %3")
                  .arg(draft->name.toHtmlEscaped())
                  .arg(player.GetDraftRecordValue(r, kDraftRecordOverallPick) + 1)
                  .arg(TeamOnDate(teamIndex, date)));
  }
  for (const AwardWin& win : FindAwardWins(player)) {
    const QString league = QStringLiteral("<a href=league#") + QString::number(win.league->id) +
                           QLatin1String(kLinkStyle) + win.league->name.toHtmlEscaped() + QStringLiteral("</a>");
    // A season is stored by its starting year: 2019 gives the date 30 June 2020 and the text
    // "2020".
    rows << CompleteHistoryRow{QDate(win.season + 1, 6, 30), QString::number(win.season + 1),
                               QStringLiteral("%1 Award Won: %2").arg(league, win.award->name.toHtmlEscaped()), true};
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const CompleteHistoryRow& a, const CompleteHistoryRow& b) { return a.date > b.date; });
  return rows;
}

QList<TransactionViewRow> BuildTransactionView(const CPlayer& player, bool retired, const QDate& today,
                                               HistoryWording wording) {
  QList<CPlayerTransaction> entries = OwnTransactions(player);
  // Counts 365 days and not a calendar year: from 1 March 2020, past a leap day, it reaches back
  // to 2 March 2019.
  const QDate yearAgo = today.addDays(-365);
  for (const CTradeHistoryEntry* deal : qAsConst(g_TradeHistoryList)) {
    // A deal dated exactly `yearAgo` is still taken; older ones are left out, so only the player's
    // own entries can fall before the limit.
    if (!deal || deal->date < yearAgo || !deal->InvolvesPlayer(&player, false, retired)) continue;
    const CTradeTransaction move = deal->GetTransaction(&player);
    CPlayerTransaction entry;
    entry.date = move.date;
    // Recast as a transfer without a text, the deal gets the "Trade (from ...)" wording in both
    // history wordings.
    entry.kind = CPlayerTransaction::kTransfer;
    entry.player = player.id;
    entry.firstTeam = move.toTeam;
    entry.secondTeam = move.fromTeam;
    entries << entry;
  }
  QList<TransactionViewRow> rows;
  // Starts at tomorrow, a date that entries up to today cannot equal, so the newest of them gets
  // its heading.
  QDate last = today.addDays(1);
  for (const CPlayerTransaction& entry : SortedTransactions(entries)) {
    if (entry.player != player.id) continue;
    // Comparing with the previous heading's date is enough because the entries are sorted: three
    // moves on one day share one heading.
    if (entry.date != last) {
      TransactionViewRow heading;
      heading.dateRow = true;
      heading.date = entry.date;
      rows << heading;
      last = entry.date;
    }
    TransactionViewRow row;
    row.date = entry.date;
    if (FillTransactionRow(player, entry, wording, row)) rows << row;
    // Stopping here relies on the newest-first order: all later entries are at least as old. The
    // test comes after the row is added, which is what lets the first older entry through.
    if (entry.date < yearAgo) break;
  }
  return rows;
}
