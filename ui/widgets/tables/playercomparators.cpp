/*
 * Decides which of two players comes first under a given sort order, as plain functions a sort can
 * take for its comparator. The usual function joins a key with a direction and passes both to a
 * small helper, which reads the key from the two players and leaves ties to the last name; the
 * nation order and the pure text orders compare directly. Several keys depend on global selections
 * such as the current league, selected team, selected draft or viewing team, which must stay
 * unchanged during a sort. The players' sortValue is shared: the fitness and draft-list orders
 * write it, while the draft-log orders read it as a record row. The pick numbers of the draft log
 * are worked out here too.
 */
#include "ui/widgets/tables/playercomparators.h"

#include <QCoreApplication>

#include "ui/shell/selection.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/order/ordering.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/injury.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

// Read by the kGameScore key only, so it must hold the wanted league before a sort by
// SortPlayersByGameRatingAsc or Desc starts; changing it during the sort would change keys between
// comparisons.
qint32 g_GameRatingSortLeague = -1;

namespace {

// A listed player sorts ahead of the others in the ascending order only while his place is below
// this number.
constexpr qint32 kOffDraftList = 9999;        // draft-list key of a player who is not on it
constexpr quint16 kNoSupplementaryRole = 99;  // where "no supplementary role" (0) sorts
constexpr double kMissingLow = 0.0;           // a missing player in the larger-first orders
constexpr double kMissingHigh = 9999.0;       // a missing player in the smaller-first orders

// One key per player, then the pair's direction and the name tie-break.
template <class Key>
bool ByKey(const CPlayer* a, const CPlayer* b, Key key, bool largerFirst) {
  // Both players are dereferenced, so a list must be free of null entries first;
  // ColumnTable::SortRecords removes them before it sorts. The keys are worked out anew at each
  // comparison, and std::sort needs a consistent order, so nothing a key reads may change until
  // the sort ends.
  return KeyThenLastName(key(*a), key(*b), largerFirst, a, b);
}

// A text order without tie-break: ascending, or descending.
bool TextBefore(const QString& a, const QString& b, bool descending) { return descending ? b < a : a < b; }

// These three lookups can come back null, for instance for a player without an injury or contract.
// The keys below test for that and fall back to 0, an empty text or a fixed text, which keeps such
// players in the order instead of dropping them.
const CInjuryType* InjuryOf(const CPlayer& p) { return GetInjuryTypeByIndex(p.injury); }
const CContract* ContractOf(const CPlayer& p) { return p.GetContract(false, false); }
// Goes by franchiseTeamId, which can differ from the team he is in now (p.team).
const CTeam* FranchiseOf(const CPlayer& p) { return GetTeamByIndex(p.franchiseTeamId); }

// Injury keys.
const auto kDaysLeft = [](const CPlayer& p) -> quint16 { return InjuryOf(p) ? p.injuryDaysLeft : 0; };
// Reads the player's own field without looking up the injury type, unlike the keys around it.
const auto kDayToDay = [](const CPlayer& p) -> quint16 { return p.injuryReduction; };
const auto kMinDays = [](const CPlayer& p) -> quint16 {
  const CInjuryType* injury = InjuryOf(p);
  return injury ? injury->GetMinDays() : 0;
};
const auto kMaxDays = [](const CPlayer& p) -> quint16 {
  const CInjuryType* injury = InjuryOf(p);
  return injury ? injury->GetMaxDays() : 0;
};
// An empty text is less than any other, so players without an injury come first in the ascending
// order and last in the descending one.
const auto kBodyPart = [](const CPlayer& p) {
  const CInjuryType* injury = InjuryOf(p);
  return injury ? injury->GetBodyPartName() : QString();
};
const auto kInjuryName = [](const CPlayer& p) {
  const CInjuryType* injury = InjuryOf(p);
  return injury ? injury->GetName() : QString();
};

// Contract keys; a player without a current contract has none of them.
const auto kWaivers = [](const CPlayer& p) { return p.IsSubjectToWaivers(true, false); };
// The second argument tells GetCapHit whether he is in his franchise team at the moment. A player
// whose team is 12 and whose franchiseTeamId is 5 passes false here, while kCurrentCapHit passes
// true for him; for a player with equal ids the two keys are the same.
const auto kCapHit = [](const CPlayer& p) -> qint32 {
  const CContract* contract = ContractOf(p);
  return contract ? static_cast<qint32>(contract->GetCapHit(&p, p.team == p.franchiseTeamId, true)) : 0;
};
// Always passes true where kCapHit compares the teams, so the two columns can order the same
// players differently.
const auto kCurrentCapHit = [](const CPlayer& p) -> qint32 {
  const CContract* contract = ContractOf(p);
  return contract ? static_cast<qint32>(contract->GetCapHit(&p, true, true)) : 0;
};
// A player without a contract gets 0 and so ties with one whose contract reports 0 years
// remaining; the last name then decides.
const auto kYearsLeft = [](const CPlayer& p) -> quint16 {
  const CContract* contract = ContractOf(p);
  return contract ? contract->GetYearsRemaining() : 0;
};
const auto kContractType = [](const CPlayer& p) {
  const CContract* contract = ContractOf(p);
  return contract ? contract->GetTypeDescription() : QString();
};
const auto kMinorOption = [](const CPlayer& p) -> quint8 {
  const CContract* contract = ContractOf(p);
  return contract ? contract->minorOption : 0;
};
const auto kNoMovement = [](const CPlayer& p) -> quint8 {
  const CContract* contract = ContractOf(p);
  return contract ? contract->nmcOffered : 0;
};
const auto kNoTrade = [](const CPlayer& p) -> quint8 {
  const CContract* contract = ContractOf(p);
  return contract ? contract->ntcOffered : 0;
};
// The fallback is a translated word and is compared as text, so the place of players without a
// contract depends on the language in use.
const auto kTermination = [](const CPlayer& p) {
  const CContract* contract = ContractOf(p);
  // Without a contract the text of a contract without the clause.
  return contract ? contract->GetLeagueName() : QCoreApplication::translate("CContract", "None");
};

// Franchise keys.
const QString kNoFranchise = QStringLiteral("-");
// The dash is compared like any name. QString orders by character code, which puts it ahead of
// names that begin with a letter or digit, so players without a franchise lead the ascending
// order.
const auto kFranchiseName = [](const CPlayer& p) {
  const CTeam* team = FranchiseOf(p);
  return team ? team->GetFullName(-1) : kNoFranchise;
};
const auto kFranchiseAbbreviation = [](const CPlayer& p) {
  const CTeam* team = FranchiseOf(p);
  return team ? team->abbreviation : kNoFranchise;
};
const auto kFranchiseWithLeague = [](const CPlayer& p) {
  const CTeam* team = FranchiseOf(p);
  return team ? team->GetNameWithLeague() : kNoFranchise;
};
// Two lookups can fail here, the team and then its league, and both end in the dash.
const auto kFranchiseLeague = [](const CPlayer& p) {
  const CTeam* team = FranchiseOf(p);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  return league ? league->abbreviation : kNoFranchise;
};

// Person keys.
const auto kWeight = [](const CPlayer& p) { return p.weight; };
const auto kHeight = [](const CPlayer& p) { return p.height; };
const auto kMajorRole = [](const CPlayer& p) { return p.majorRole; };
// Role 0 is moved to 99 so that the ascending order shows players with a role first: roles 0, 3
// and 1 become 99, 3 and 1 and sort as 1, 3, none. In the descending order those without a role
// therefore lead.
const auto kSupplementaryRole = [](const CPlayer& p) {
  return p.supplementaryRole == 0 ? kNoSupplementaryRole : p.supplementaryRole;
};
const auto kTrainingFocus = [](const CPlayer& p) { return p.primaryTrainingFocus; };
const auto kJersey = [](const CPlayer& p) { return p.jersey; };
const auto kHappiness = [](const CPlayer& p) { return p.GetMood(); };
// An unknown city gives an empty text, which sorts before any city name.
const auto kBirthplace = [](const CPlayer& p) {
  const CCity* city = GetCityByIndex(p.GetBirthCityIndex());
  return city ? city->GetName() : QString();
};
const auto kHandedness = [](const CPlayer& p) { return p.GetHandednessText(); };

// His average game score; GetAverageGameScore rebuilds the scratch totals from his game lines,
// and the totals are put back so that a table's figures beside the column stay its own.
double AverageGameScore(const CPlayer& p, quint16 kind, qint32 league, qint32 filter) {
  // The cast is needed because the calculation writes to the player. Both totals are copied before
  // the call and restored after it, so he looks unchanged to the caller, but during the call he
  // does not; no other thread may read him meanwhile.
  auto& player = const_cast<CPlayer&>(p);
  const CSkaterStatTotals skaters = player.skaterTotals;
  const CGoalieStatTotals goalies = player.goalieTotals;
  // The average must be taken between the copies and the restore, and held in a local, since the
  // totals it was built from are gone afterwards.
  const double average = player.GetAverageGameScore(kind, league, filter);
  player.skaterTotals = skaters;
  player.goalieTotals = goalies;
  return average;
}
// The four keys from here on differ only in the arguments they pass on. Each comparison runs the
// whole calculation twice, once per player, which makes these the costly orders on a long list.
const auto kSeasonScore = [](const CPlayer& p) { return AverageGameScore(p, 0, g_CurrentLeague, 0); };
const auto kPreSeasonScore = [](const CPlayer& p) { return AverageGameScore(p, 1, g_CurrentLeague, 0); };
const auto kPlayoffScore = [](const CPlayer& p) { return AverageGameScore(p, 3, g_CurrentLeague, 0); };
const auto kGameScore = [](const CPlayer& p) { return AverageGameScore(p, 0, g_GameRatingSortLeague, -1); };
// Uses the skater totals as they stand and rebuilds nothing, so they must already hold the figures
// the table shows. A sum of 160 over 20 games gives 8; with no games the key is 0.0, which avoids
// a division by zero.
const auto kTotalsScore = [](const CPlayer& p) {
  const CSkaterStatTotals& totals = p.skaterTotals;
  return totals.gamesPlayed == 0 ? 0.0 : totals.gameScoreSum / totals.gamesPlayed;
};
// This key and the next two read stored fields, with no calculation and no dependence on a
// selected league.
const auto kRecentScore = [](const CPlayer& p) { return p.form; };
const auto kCurrentScore = [](const CPlayer& p) { return p.gameScore; };
const auto kGameEnergy = [](const CPlayer& p) { return p.gameEnergy; };

// Keys the comparison stores in sortValue.
qint32 Fitness(const CPlayer& p) {
  // An injury index of 0 or more means he is injured, so index 0 counts as well. Playing hurt with
  // a reduction of 30 gives 100 - 30 = 70; injured and not playing gives 0, whatever his
  // condition. Only a player without an injury is rated by condition.
  if (p.injury >= 0) return p.playingHurt ? 100 - p.injuryReduction : 0;
  return p.condition;
}
qint32 DraftListKey(const CPlayer& p) {
  const CTeam* team = GetViewingTeam();
  // Place 0 means not on the list, as does having no viewing team. Left at 0, such players would
  // come before the first place in the ascending order; the large key sends them to the end.
  const quint16 place = team ? team->GetDraftListPosition(&p) : 0;
  return place == 0 ? kOffDraftList : place;
}
template <class Key>
bool ByStoredKey(const CPlayer* a, const CPlayer* b, Key key, bool largerFirst) {
  // The key is written into both players before the comparison, through a cast since comparators
  // take const pointers. The value stays there after the sort, so a draft-log row kept in
  // sortValue is lost and must be set again before a draft-log sort.
  const_cast<CPlayer*>(a)->sortValue = key(*a);
  const_cast<CPlayer*>(b)->sortValue = key(*b);
  return KeyThenLastName(a->sortValue, b->sortValue, largerFirst, a, b);
}

bool ByShortList(const CPlayer* a, const CPlayer* b, bool largerFirst) {
  const CPersonal* viewer = GetViewer();
  // Without a viewer there is no short list to ask, so both directions give the same plain
  // last-name order.
  if (!viewer) return LastNameBefore(a, b);
  return KeyThenLastName(viewer->IsOnShortList(a->id), viewer->IsOnShortList(b->id), largerFirst, a, b);
}

// The draft log's row of a player: the one his sortValue names.
qint32 DraftLogValue(const CPlayer& p, int column) { return p.GetDraftRecordValue(p.sortValue, column); }
// The column holds a team index; an index without a team gives an empty text, which sorts first in
// the ascending order.
QString DraftLogTeamName(const CPlayer& p, int column) {
  const CTeam* team = GetTeamByIndex(DraftLogValue(p, column));
  return team ? team->GetFullName(-1) : QString();
}
// Rounds are stored from 0, so a stored 2 gives 3. The shift leaves 0 free for a sortValue that
// names no row of his draft record, which keeps such players ahead of round 1 in the ascending
// order.
const auto kDraftRound = [](const CPlayer& p) -> qint32 {
  return p.sortValue >= 0 && p.sortValue < p.GetDraftRecordCount() ? DraftLogValue(p, kDraftRecordRound) + 1 : 0;
};
const auto kDraftPick = [](const CPlayer& p) { return GetDraftLogPickNumber(p, p.sortValue); };
// This key and the next read the same row and differ only in the column the team index is taken
// from.
const auto kDraftTeam = [](const CPlayer& p) { return DraftLogTeamName(p, kDraftRecordTeam); };
const auto kDraftedFrom = [](const CPlayer& p) { return DraftLogTeamName(p, kDraftRecordFranchise); };

// The last draft record of the selected team: overall pick, then year, low 16 bits each.
struct TeamDraftPick {
  // Both fields stay 0 when the selected team has no record of him.
  quint16 overall = 0;
  quint16 year = 0;
};
TeamDraftPick TeamDraftPickOf(const CPlayer& p) {
  TeamDraftPick pick;
  const CTeam* team = GetTeamByIndex(g_SelectedTeam);
  if (!team) return pick;
  // The loop runs to the end without stopping at a match, so when the team has drafted him more
  // than once the later row replaces the earlier one.
  for (int row = 0; row < p.GetDraftRecordCount(); ++row) {
    if (p.GetDraftRecordValue(row, kDraftRecordTeam) != team->id) continue;
    pick.overall = static_cast<quint16>(p.GetDraftRecordValue(row, kDraftRecordOverallPick));
    pick.year = static_cast<quint16>(p.GetDraftRecordValue(row, kDraftRecordYear));
  }
  return pick;
}
bool ByTeamDraftPick(const CPlayer* a, const CPlayer* b, bool largerFirst) {
  const TeamDraftPick pickA = TeamDraftPickOf(*a);
  const TeamDraftPick pickB = TeamDraftPickOf(*b);
  // The year counts only between equal overall picks, and the last name only when the year is
  // equal too. Ascending, pick 4 of any year comes before pick 9; two players with pick 4 are
  // ordered by the earlier year.
  if (pickA.overall != pickB.overall)
    return largerFirst ? pickA.overall > pickB.overall : pickA.overall < pickB.overall;
  return KeyThenLastName(pickA.year, pickB.year, largerFirst, a, b);
}
// The text depends on g_SelectedTeam, so the same players can sort differently after another team
// is selected.
QString SigningDeadlineText(const CPlayer& p) { return p.GetSigningStatusText(GetTeamByIndex(g_SelectedTeam)); }

// What the viewing team believes; a missing player counts `missing` and has no name.
double ScoutedPotential(const CPlayer& p) {
  // The viewing team's own scouting report comes first; the general estimate is used only when
  // there is no such report or no viewing team.
  const CTeam* team = GetViewingTeam();
  if (const CScoutingReport* report = team ? team->FindScoutingReport(&p) : nullptr) return report->potentialEstimate;
  return p.GetEstimatedPotential(team, nullptr);
}
double ScoutedAbility(const CPlayer& p) {
  const CTeam* team = GetViewingTeam();
  if (const CScoutingReport* report = team ? team->FindScoutingReport(&p) : nullptr) return report->abilityEstimate;
  // Takes the viewing team's league where the potential estimate takes the team itself; without a
  // viewing team the league is null.
  return p.GetEstimatedAbility(nullptr, team ? GetLeagueByIndex(team->league) : nullptr);
}
template <class Key>
bool ByKeyOrMissing(const CPlayer* a, const CPlayer* b, Key key, bool largerFirst) {
  // The fallback depends on the direction so that missing players end up last both ways:
  // descending, 0.0 comes after a key of 3.5, and ascending, 9999.0 does. This holds for keys
  // between the two values. Two missing players have equal keys, so the tie-break has to cope with
  // null pointers.
  const double missing = largerFirst ? kMissingLow : kMissingHigh;
  return KeyThenLastName(a ? key(*a) : missing, b ? key(*b) : missing, largerFirst, a, b);
}

}  // namespace

// Waiver status is a yes/no key: with the larger first, players subject to waivers lead. As for
// the other orders built on ByKey, neither pointer may be null.
bool SortPlayersByWaiverStatusDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kWaivers, true); }
bool SortPlayersByWaiverStatusAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kWaivers, false); }

bool SortPlayersByInjuryDaysLeftAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kDaysLeft, false); }
bool SortPlayersByInjuryDaysLeftDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kDaysLeft, true); }
bool SortPlayersByDayToDayPercentAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kDayToDay, false); }
bool SortPlayersByDayToDayPercentDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kDayToDay, true); }
bool SortPlayersByInjuryMinDaysAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kMinDays, false); }
bool SortPlayersByInjuryMinDaysDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kMinDays, true); }
bool SortPlayersByInjuryMaxDaysAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kMaxDays, false); }
bool SortPlayersByInjuryMaxDaysDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kMaxDays, true); }
bool SortPlayersByInjuryBodyPartAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kBodyPart, false); }
bool SortPlayersByInjuryBodyPartDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kBodyPart, true); }
bool SortPlayersByInjuryNameAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kInjuryName, false); }
bool SortPlayersByInjuryNameDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kInjuryName, true); }

// Players without a contract count as 0 and therefore follow every positive cap hit in the
// descending order.
bool SortPlayersByCapHitDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kCapHit, true); }
bool SortPlayersByCapHitAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kCapHit, false); }
bool SortPlayersByCurrentCapHitDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kCurrentCapHit, true); }
bool SortPlayersByCurrentCapHitAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kCurrentCapHit, false); }
bool SortPlayersByContractYearsLeftDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kYearsLeft, true); }
bool SortPlayersByContractYearsLeftAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kYearsLeft, false); }
bool SortPlayersByContractTypeDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kContractType, true); }
bool SortPlayersByContractTypeAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kContractType, false); }
bool SortPlayersByMinorOptionDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kMinorOption, true); }
bool SortPlayersByMinorOptionAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kMinorOption, false); }
bool SortPlayersByNoMovementClauseDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kNoMovement, true); }
bool SortPlayersByNoMovementClauseAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kNoMovement, false); }
bool SortPlayersByNoTradeClauseDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kNoTrade, true); }
bool SortPlayersByNoTradeClauseAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kNoTrade, false); }
bool SortPlayersByTerminationClauseDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kTermination, true); }
bool SortPlayersByTerminationClauseAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kTermination, false); }

bool SortPlayersByFranchiseTeamDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kFranchiseName, true); }
bool SortPlayersByFranchiseTeamAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kFranchiseName, false); }
bool SortPlayersByFranchiseAbbreviationDesc(const CPlayer* a, const CPlayer* b) {
  return ByKey(a, b, kFranchiseAbbreviation, true);
}
bool SortPlayersByFranchiseAbbreviationAsc(const CPlayer* a, const CPlayer* b) {
  return ByKey(a, b, kFranchiseAbbreviation, false);
}
bool SortPlayersByFranchiseTeamWithLeagueDesc(const CPlayer* a, const CPlayer* b) {
  return ByKey(a, b, kFranchiseWithLeague, true);
}
bool SortPlayersByFranchiseTeamWithLeagueAsc(const CPlayer* a, const CPlayer* b) {
  return ByKey(a, b, kFranchiseWithLeague, false);
}
bool SortPlayersByFranchiseLeagueDesc(const CPlayer* a, const CPlayer* b) {
  return ByKey(a, b, kFranchiseLeague, true);
}
bool SortPlayersByFranchiseLeagueAsc(const CPlayer* a, const CPlayer* b) {
  return ByKey(a, b, kFranchiseLeague, false);
}

bool SortPlayersByWeightDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kWeight, true); }
bool SortPlayersByWeightAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kWeight, false); }
bool SortPlayersByHeightDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kHeight, true); }
bool SortPlayersByHeightAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kHeight, false); }
bool SortPlayersByMajorRoleDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kMajorRole, true); }
bool SortPlayersByMajorRoleAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kMajorRole, false); }
bool SortPlayersBySupplementaryRoleDesc(const CPlayer* a, const CPlayer* b) {
  return ByKey(a, b, kSupplementaryRole, true);
}
bool SortPlayersBySupplementaryRoleAsc(const CPlayer* a, const CPlayer* b) {
  return ByKey(a, b, kSupplementaryRole, false);
}
bool SortPlayersByTrainingFocusDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kTrainingFocus, true); }
bool SortPlayersByTrainingFocusAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kTrainingFocus, false); }
bool SortPlayersByJerseyNumberDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kJersey, true); }
bool SortPlayersByJerseyNumberAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kJersey, false); }
bool SortPlayersByHappinessDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kHappiness, true); }
bool SortPlayersByHappinessAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kHappiness, false); }
bool SortPlayersByBirthplaceDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kBirthplace, true); }
bool SortPlayersByBirthplaceAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kBirthplace, false); }
bool SortPlayersByHandednessDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kHandedness, true); }
bool SortPlayersByHandednessAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kHandedness, false); }

bool SortPlayersByNationAsc(const CPlayer* a, const CPlayer* b) {
  const CNation* nationA = GetNationByIndex(a->GetNationIndex());
  const CNation* nationB = GetNationByIndex(b->GetNationIndex());
  // A missing nation sorts first here. The test of b must come first: with both missing the answer
  // is false either way round, as a sort requires, while testing a first would call each of them
  // smaller than the other.
  if (!nationB) return false;
  if (!nationA) return true;
  return nationA->GetName() < nationB->GetName();
}
bool SortPlayersByNationDesc(const CPlayer* a, const CPlayer* b) {
  const CNation* nationA = GetNationByIndex(a->GetNationIndex());
  const CNation* nationB = GetNationByIndex(b->GetNationIndex());
  // The mirror image of the ascending order: a is tested first, and players without a nation go
  // last. Neither order has a name tie-break, so compatriots have no fixed order among themselves
  // after std::sort.
  if (!nationA) return false;
  if (!nationB) return true;
  return nationB->GetName() < nationA->GetName();
}

bool SortPlayersBySeasonGameRatingDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kSeasonScore, true); }
bool SortPlayersBySeasonGameRatingAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kSeasonScore, false); }
bool SortPlayersByPreSeasonGameRatingDesc(const CPlayer* a, const CPlayer* b) {
  return ByKey(a, b, kPreSeasonScore, true);
}
bool SortPlayersByPreSeasonGameRatingAsc(const CPlayer* a, const CPlayer* b) {
  return ByKey(a, b, kPreSeasonScore, false);
}
bool SortPlayersByPlayoffGameRatingDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kPlayoffScore, true); }
bool SortPlayersByPlayoffGameRatingAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kPlayoffScore, false); }
bool SortPlayersByGameRatingDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kGameScore, true); }
bool SortPlayersByGameRatingAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kGameScore, false); }
// Compares the totals currently held by each player, so both must have been filled for the same
// selection of games.
bool SortPlayersByTotalsGameRatingDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kTotalsScore, true); }
bool SortPlayersByTotalsGameRatingAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kTotalsScore, false); }
bool SortPlayersByRecentGameRatingDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kRecentScore, true); }
bool SortPlayersByRecentGameRatingAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kRecentScore, false); }
bool SortPlayersByCurrentGameRatingDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kCurrentScore, true); }
bool SortPlayersByCurrentGameRatingAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kCurrentScore, false); }
bool SortPlayersByGameEnergyDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kGameEnergy, true); }
bool SortPlayersByGameEnergyAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kGameEnergy, false); }

// Fitness needs no prepared sortValue, since each comparison writes it before reading it.
bool SortPlayersByFitnessDesc(const CPlayer* a, const CPlayer* b) { return ByStoredKey(a, b, Fitness, true); }
bool SortPlayersByFitnessAsc(const CPlayer* a, const CPlayer* b) { return ByStoredKey(a, b, Fitness, false); }
bool SortPlayersByDraftListPositionAsc(const CPlayer* a, const CPlayer* b) {
  return ByStoredKey(a, b, DraftListKey, false);
}
bool SortPlayersByDraftListPositionDesc(const CPlayer* a, const CPlayer* b) {
  // Swapping the players reverses the ascending order completely, name tie-break included. Players
  // who are not on the list therefore come first here.
  return SortPlayersByDraftListPositionAsc(b, a);
}
bool SortPlayersByShortListDesc(const CPlayer* a, const CPlayer* b) { return ByShortList(a, b, true); }
bool SortPlayersByShortListAsc(const CPlayer* a, const CPlayer* b) { return ByShortList(a, b, false); }

// The eight draft-log orders need each player's sortValue to name the row of his draft record that
// the table shows, set before the sort.
bool SortPlayersByDraftRoundDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kDraftRound, true); }
bool SortPlayersByDraftRoundAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kDraftRound, false); }
bool SortPlayersByDraftPickDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kDraftPick, true); }
bool SortPlayersByDraftPickAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kDraftPick, false); }
bool SortPlayersByDraftTeamDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kDraftTeam, true); }
bool SortPlayersByDraftTeamAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kDraftTeam, false); }
bool SortPlayersByDraftedFromDesc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kDraftedFrom, true); }
bool SortPlayersByDraftedFromAsc(const CPlayer* a, const CPlayer* b) { return ByKey(a, b, kDraftedFrom, false); }

int GetDraftLogPickNumber(const CPlayer& player, int row, int picksPerRound) {
  // A row outside the record gives 0, which no real pick has because stored picks count from 0.
  if (row < 0 || row >= player.GetDraftRecordCount()) return 0;
  const qint32 pick = player.GetDraftRecordValue(row, kDraftRecordPick);
  // Counts through the rounds when both numbers are known: with 30 picks per round, stored round 2
  // and stored pick 4, the result is 30 * 2 + 4 + 1 = 65. A negative picksPerRound or pick leads
  // to the stored overall pick plus 1 instead.
  if (picksPerRound >= 0 && pick >= 0)
    return picksPerRound * player.GetDraftRecordValue(row, kDraftRecordRound) + pick + 1;
  return player.GetDraftRecordValue(row, kDraftRecordOverallPick) + 1;
}

int DraftLogPicksPerRound(int season, const CTeam* tableTeam, bool ownLeague) {
  const CDraft* draft = GetDraftByIndex(g_SelectedDraft);
  // The -1 tells the three-argument GetDraftLogPickNumber to use the stored overall pick, as no
  // round size applies here.
  if (!draft || IsHistoricalWorld() || draft->isExpansionDraft) return -1;
  if (season < 0) return draft->picksPerRound;
  const CLeague* league = tableTeam ? GetLeagueByIndex(tableTeam->league) : nullptr;
  // A league can be tied to two drafts, and either link counts.
  const auto usesDraft = [draft](const CLeague& l) {
    return l.draftIndex == draft->id || l.secondDraftIndex == draft->id;
  };
  // The table team's league is kept if it uses the selected draft. Otherwise the list is searched,
  // and since the loop does not stop, the last league that uses the draft wins; if none does, the
  // table team's league stays.
  if (ownLeague && !(league && usesDraft(*league)))
    for (const CLeague* candidate : qAsConst(g_LeagueList))
      if (candidate && usesDraft(*candidate)) league = candidate;
  // The round is as long as the league had teams in that season, so a league of 28 teams then
  // gives 28 even if the draft now has more picks per round. Without a league, or with a count of
  // 0, the draft's present number is used.
  const int teams = league ? league->CountTeamsOfPreviousSeason(season) : 0;
  return teams > 0 ? teams : draft->picksPerRound;
}

// The variant behind the kDraftPick sort key: it takes the round size straight from the selected
// draft, and falls back to the stored overall pick without a draft or with a negative pick.
int GetDraftLogPickNumber(const CPlayer& player, int row) {
  if (row < 0 || row >= player.GetDraftRecordCount()) return 0;
  const qint32 pick = player.GetDraftRecordValue(row, kDraftRecordPick);
  const CDraft* draft = GetDraftByIndex(g_SelectedDraft);
  if (draft && pick >= 0) return draft->picksPerRound * player.GetDraftRecordValue(row, kDraftRecordRound) + pick + 1;
  return player.GetDraftRecordValue(row, kDraftRecordOverallPick) + 1;
}

// Equal last names count as equal, with no further key, so std::sort may leave namesakes in any
// order.
bool SortPersonsByLastNameAsc(const CPerson* a, const CPerson* b) {
  return TextBefore(a->GetLastName(), b->GetLastName(), false);
}
bool SortPersonsByLastNameDesc(const CPerson* a, const CPerson* b) {
  return TextBefore(a->GetLastName(), b->GetLastName(), true);
}
bool SortPersonsByLastNameAsc(const CPlayer* a, const CPlayer* b) {
  // The casts select the CPerson overload. Without them the call would match this very function
  // again and never end; the same goes for the three overloads below.
  return SortPersonsByLastNameAsc(static_cast<const CPerson*>(a), static_cast<const CPerson*>(b));
}
bool SortPersonsByLastNameDesc(const CPlayer* a, const CPlayer* b) {
  return SortPersonsByLastNameDesc(static_cast<const CPerson*>(a), static_cast<const CPerson*>(b));
}
bool SortPersonsByLastNameAsc(const CPersonal* a, const CPersonal* b) {
  return SortPersonsByLastNameAsc(static_cast<const CPerson*>(a), static_cast<const CPerson*>(b));
}
bool SortPersonsByLastNameDesc(const CPersonal* a, const CPersonal* b) {
  return SortPersonsByLastNameDesc(static_cast<const CPerson*>(a), static_cast<const CPerson*>(b));
}
bool SortPlayersByFullName(const CPlayer* a, const CPlayer* b) {
  return TextBefore(a->GetFullName(), b->GetFullName(), false);
}

bool SortPlayersByTeamDraftPickAsc(const CPlayer* a, const CPlayer* b) { return ByTeamDraftPick(a, b, false); }
bool SortPlayersByTeamDraftPickDesc(const CPlayer* a, const CPlayer* b) { return ByTeamDraftPick(a, b, true); }
// Compares the displayed texts, so the order is alphabetical and follows no ranking of the
// statuses; equal texts are not settled by name.
bool SortPlayersByAmateurStatusTextAsc(const CPlayer* a, const CPlayer* b) {
  return TextBefore(a->GetAmateurStatusText(), b->GetAmateurStatusText(), false);
}
bool SortPlayersByAmateurStatusTextDesc(const CPlayer* a, const CPlayer* b) {
  return TextBefore(a->GetAmateurStatusText(), b->GetAmateurStatusText(), true);
}
// Also a comparison of texts: any dates or numbers in them are ordered character by character, not
// by value.
bool SortPlayersBySigningDeadlineTextAsc(const CPlayer* a, const CPlayer* b) {
  return TextBefore(SigningDeadlineText(*a), SigningDeadlineText(*b), false);
}
bool SortPlayersBySigningDeadlineTextDesc(const CPlayer* a, const CPlayer* b) {
  return TextBefore(SigningDeadlineText(*a), SigningDeadlineText(*b), true);
}

// This and the next three accept null players, unlike the other orders here, and put them last as
// long as the estimates lie between 0 and 9999.
bool SortPlayersByScoutedPotentialAsc(const CPlayer* a, const CPlayer* b) {
  return ByKeyOrMissing(a, b, ScoutedPotential, false);
}
bool SortPlayersByScoutedPotentialDesc(const CPlayer* a, const CPlayer* b) {
  return ByKeyOrMissing(a, b, ScoutedPotential, true);
}
bool SortPlayersByScoutedAbilityAsc(const CPlayer* a, const CPlayer* b) {
  return ByKeyOrMissing(a, b, ScoutedAbility, false);
}
bool SortPlayersByScoutedAbilityDesc(const CPlayer* a, const CPlayer* b) {
  return ByKeyOrMissing(a, b, ScoutedAbility, true);
}
