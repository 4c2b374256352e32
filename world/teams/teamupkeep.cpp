// Team upkeep: the payroll budget, the draft-pick table and its rounds, the season logo, a team
// leaving the world, and small lookups of the history, the draft list and the scouting reports.
#include <QPixmap>
#include <algorithm>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"
#include "world/teams/teamlogo.h"

namespace {

constexpr int kDraftPickYears = 4;
constexpr int kYearColumn = 0;
constexpr int kRoundColumn = 1;
constexpr double kHistoricalPayrollReserve = 1.05;
constexpr double kPayrollRaiseCeiling = 1.35;

// The market-size factor of the budget; `outside` for a size outside 0..5.
double MarketFactor(quint16 market, double outside) {
  static const double kFactors[] = {0.9, 0.95, 1.0, 1.05, 1.1, 1.2};
  return market < 6 ? kFactors[market] : outside;
}

struct RaiseRow {
  qint64 below;
  double randomPart;
  double fixedPart;
};

// The raise of a modern or fictional budget over the payroll: a random part and a fixed share.
const RaiseRow& RaiseRowFor(qint64 payroll) {
  // Ordered by upper bound, so the first match decides. The last row's bound of 0 never matches in
  // the loop; it is the fallback for payrolls of 40,000,000 and more.
  static const RaiseRow kRows[] = {
      {1000000, 100000, 250000},    {5000000, 500000, 1000000},   {10000000, 1000000, 1000000},
      {20000000, 2000000, 2000000}, {40000000, 2000000, 2750000}, {0, 3000000, 4000000},
  };
  for (const RaiseRow& row : kRows)
    if (row.below > 0 && payroll < row.below) return row;
  return kRows[5];
}

// Keeps the amount within 32 bits before the cast, which could otherwise change its value or sign.
qint32 ClampToMoney(qint64 amount) {
  return static_cast<qint32>(std::max<qint64>(std::min<qint64>(amount, 2147480000), -2147480000));
}

const CDraft* FirstDraftOf(const CTeam& team) {
  const CLeague* league = GetLeagueByIndex(team.league);
  return league ? GetDraftByIndex(league->draftIndex) : nullptr;
}

// Writes one table entry; the order year, round, owner must agree with the column constants and
// kDraftPickFields.
void AppendPick(QVector<quint16>& picks, int year, int round, qint32 owner) {
  picks << static_cast<quint16>(year) << static_cast<quint16>(round) << static_cast<quint16>(owner);
}

}  // namespace

// Sets the budget in one of two ways. A historical world scales the league's base budget and then
// applies a floor from the payroll; other worlds add a partly random raise to the payroll and then
// apply a ceiling.
void CTeam::UpdatePayrollBudget() {
  const qint64 payroll = GetPayroll(true, false);
  if (IsHistoricalWorld()) {
    const CLeague* own = GetLeagueByIndex(league);
    // Without a league the old budget stays as the starting point. A market size outside the table
    // gives a factor of 0 here, which leaves the decision to the payroll floor below.
    if (own) payrollBudget = ToMoney(own->basePayrollBudget * MarketFactor(market, 0.0));
    // The floor is five percent above the payroll: a payroll of 20,000,000 needs a budget of at
    // least 21,000,000 before rounding.
    if (payroll * kHistoricalPayrollReserve > payrollBudget)
      payrollBudget = ToMoney(payroll * kHistoricalPayrollReserve);
    payrollBudget = RoundMoneyAmount(payrollBudget, true);
    return;
  }
  const double k = MarketFactor(market, 1.0);
  const RaiseRow& row = RaiseRowFor(payroll);
  const qint64 raise = static_cast<qint64>(RandScaled(row.randomPart) + row.fixedPart * k);
  // The ceiling matters for small payrolls. At 500,000 and factor 1.0 the fixed part alone would
  // lead to 750,000, but the ceiling holds the budget at 675,000 before rounding.
  const qint64 ceiling = static_cast<qint64>(payroll * kPayrollRaiseCeiling);
  payrollBudget = RoundMoneyAmount(ClampToMoney(std::min(payroll + raise, ceiling)), true);
}

// Gives the club its own pick in every round of four drafts, replacing whatever the table held;
// without a draft the table stays empty. With a draft dated 2024, seven rounds and nextYear set,
// it covers 2025 to 2028 with 28 entries.
void CTeam::InitDraftPicks(bool nextYear) {
  draftPicks.clear();
  draftPickCount = 0;
  const CDraft* draft = FirstDraftOf(*this);
  if (!draft) return;
  const int first = draft->date.year() + (nextYear ? 1 : 0);
  for (int year = first; year < first + kDraftPickYears; ++year)
    for (int round = 1; round <= draft->rounds; ++round) AppendPick(draftPicks, year, round, id);
  draftPickCount = static_cast<quint16>(draftPicks.size() / kDraftPickFields);
}

void CTeam::UpdateDraftPickRounds() {
  const CDraft* draft = FirstDraftOf(*this);
  if (!draft) return;
  const int rounds = draft->rounds;
  const int entries = std::min<int>(draftPickCount, draftPicks.size() / kDraftPickFields);
  // The old round count is derived, not stored: 28 entries over four years mean seven rounds. This
  // holds while the table has one entry per year and round, so a traded pick must change its owner
  // and not be removed.
  const int have = draftPickCount / kDraftPickYears;
  if (rounds == have) return;
  QVector<quint16> fitted;
  for (int i = 0; i < entries; ++i) {
    const int base = i * kDraftPickFields;
    const int round = draftPicks.at(base + kRoundColumn);
    // When the draft shrinks from seven rounds to five, the entries of rounds 6 and 7 go, whoever
    // owns them.
    if (rounds < have && round > rounds) continue;
    fitted << draftPicks.mid(base, kDraftPickFields);
    // New rounds follow the last old round of the same year, which keeps the table sorted. They
    // belong to this club even if the pick before them was traded away.
    if (rounds > have && round == have)
      for (int added = have + 1; added <= rounds; ++added)
        AppendPick(fitted, draftPicks.at(base + kYearColumn), added, id);
  }
  draftPicks = fitted;
  draftPickCount = static_cast<quint16>(fitted.size() / kDraftPickFields);
}

// Marks the club inactive and empties its lists, but the object itself stays, with its id and
// history. The draft list holds pointers, so clearing it does not delete the players.
void CTeam::Dissolve() {
  active = false;
  allStarRoster.clear();
  protectionList.clear();
  reSignList.clear();
  goalies.clear();
  defencemen.clear();
  forwards.clear();
  franchiseRoster.clear();
  roleList.clear();
  signingCandidates.clear();
  signingNeeds.clear();
  signingNeedsCount = 0;
  compensationSchedule.clear();
  draftedPlayers.clear();
  drafteesToSign.clear();
  reserveList.clear();
  draftList.clear();
  // The lineup vectors end up with no slots at all, not with slots set to kNoPlayerSlot.
  for (QVector<qint32>* table : {&forwardLines, &defencePairs, &powerPlay54, &powerPlay53, &penaltyKill45,
                                 &penaltyKill35, &fourOnFour, &extraAttackers, &shootoutShooters, &lineupGoalies})
    table->clear();
  idTable.clear();
}

bool CTeam::RefreshSeasonLogo() { return FindPicturePathSimple(g_GameFolders.teamLogos, logo, GetLogoFileName(false)); }

CTeamHistoryEntry* CTeam::GetHistoryEntry(quint16 season) const {
  for (CTeamHistoryEntry* entry : history)
    if (entry && static_cast<quint16>(entry->season) == season) return entry;
  return nullptr;
}

quint16 CTeam::GetDraftListPosition(const CPlayer* player) const {
  // The const_cast only fits the list's element type; the player is not changed.
  const int index = player ? draftList.indexOf(const_cast<CPlayer*>(player)) : -1;
  // Positions count from 1, and the -1 for a null or unlisted player becomes 0.
  return static_cast<quint16>(index + 1);
}

bool CTeam::HasScoutedPlayer(const CPlayer* player) const { return FindScoutingReport(player) != nullptr; }

QString CTeam::GetNameWithLeague() const {
  const QString shortName = alwaysNickname ? nickname : name;
  const CLeague* own = GetLeagueByIndex(league);
  // Both values go into one arg call, so a percent sign followed by a digit in the name is not
  // taken for a marker.
  return own ? QStringLiteral("%1 (%2)").arg(shortName, own->abbreviation) : shortName;
}
