// The draft log kinds of the player table: 39 "Draft Info", 40 "Skater Stats" and 41 "Goalie
// Stats" of the players of one entry draft. Each player's scratch sort value is the row of his
// draft record for that draft; his regular-season totals in the selected league (skater and
// goalie both) are taken again before every sort and as his row is written.
#include "ui/shell/selection.h"
#include "ui/widgets/tables/playercomparators.h"
#include "ui/widgets/tables/playerkinds.h"
#include "world/order/ordering.h"
#include "world/order/playerorder.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/textformat.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kRegularSeasonLines = 1;

// Both totals: the other kind of player reads zeros.
void TakeTotals(CPlayer& p) {
  // The results land in the player's own skaterTotals and goalieTotals and replace whatever
  // another view or league left there. Whoever reads those fields must take the totals first.
  p.CalcSkaterSeasonTotals(-1, g_CurrentLeague, -1, kRegularSeasonLines, -1);
  p.CalcGoalieSeasonTotals(-1, g_CurrentLeague, -1, kRegularSeasonLines, -1);
}
// Runs ahead of a sort. Comparators given through SortBy receive two players and no league, so
// figures that depend on the league must already lie on the records. The league comes from
// g_CurrentLeague, which is why the sort context goes unused. Null entries in the list are
// skipped.
void TakeAllTotals(const QList<CPlayer*>& players, const PlayerSortContext&) {
  for (CPlayer* p : players)
    if (p) TakeTotals(*p);
}

// Reads one column of the draft record that the scratch sort value points at. With three records
// the rows 0 to 2 are valid; a sort value of -1 or 3 gives -1 instead of reading outside the
// records.
int RecordValue(const CPlayer& p, int column) {
  return p.sortValue >= 0 && p.sortValue < p.GetDraftRecordCount() ? p.GetDraftRecordValue(p.sortValue, column) : -1;
}
// Short access to the totals on the row's player. They calculate nothing, so they show what
// TakeTotals last stored.
const CSkaterStatTotals& S(const PlayerCell& c) { return c.record.skaterTotals; }
const CGoalieStatTotals& G(const PlayerCell& c) { return c.record.goalieTotals; }

// The count is the same for all rows of a fill, so the first pick cell works it out and keeps it
// on the fill; the field is mutable because cells see the fill as const. There is one slot for
// both values of ownLeague, which is enough because each kind uses a single value: true for 39,
// false for 40 and 41. Mixing them within one kind would give the later column the earlier one's
// count.
int PicksPerRound(const PlayerFillContext& fill, bool ownLeague) {
  if (fill.draftPicksPerRound == -2)
    fill.draftPicksPerRound = DraftLogPicksPerRound(fill.season, fill.tableTeam, ownLeague);
  return fill.draftPicksPerRound;
}

// Besides the round, this cell refreshes the player's totals for the rest of his row. It therefore
// has to be written before the GP and statistics cells, and it leads the shared columns for all
// three kinds.
void WriteRound(PlayerCell& c) {
  TakeTotals(c.record);
  // Rounds are stored from 0, so a stored 0 shows as 1. A player without a valid draft record has
  // -1 and shows 0.
  c.Number(RecordValue(c.record, kDraftRecordRound) + 1);
}
template <bool OwnLeague>
void WritePick(PlayerCell& c) {
  // The number is worked out from the player, his record row and the picks per round. The template
  // flag must match the one given to the column's sort rule, or cell and order would rest on
  // different counts.
  c.Number(GetDraftLogPickNumber(c.record, c.record.sortValue, PicksPerRound(c.fill, OwnLeague)));
}
void WriteFullName(PlayerCell& c) { c.Text(c.record.GetFullName()); }
// Both sets of totals are taken for everyone, so the choice here decides which one counts; a
// goalie's skater games would not be his games in goal.
void WriteGamesPlayed(PlayerCell& c) { c.Number(c.record.IsSkater() ? S(c).gamesPlayed : G(c).gamesPlayed); }
// The given record column holds a team index. If no team is found for it, the caller's text is
// shown: an empty cell under TEAM, a dash under DRAFTED FROM.
void WriteTeam(PlayerCell& c, int column, const QString& none) {
  const CTeam* team = GetTeamByIndex(RecordValue(c.record, column));
  c.Text(team ? team->GetFullName(-1) : none);
}
void WriteDraftTeam(PlayerCell& c) { WriteTeam(c, kDraftRecordTeam, QString()); }
void WriteDraftedFrom(PlayerCell& c) { WriteTeam(c, kDraftRecordFranchise, QStringLiteral("-")); }

// The pick order by the same number the cell shows.
template <bool OwnLeague>
PlayerSortPair DraftPickOrder(const PlayerSortContext& sort) {
  // Worked out once while the pair is built, since a sort has no fill whose stored count it could
  // use. The lambdas hold the number by value, because they are still called after this function
  // has returned.
  const int perRound = DraftLogPicksPerRound(sort.season, sort.tableTeam, OwnLeague);
  const auto pick = [perRound](const CPlayer* p) { return GetDraftLogPickNumber(*p, p->sortValue, perRound); };
  // The two comparators differ in the flag alone, and equal picks fall back to the last name. The
  // key is read from sortValue at each comparison, so that value must not change while the sort
  // runs.
  return {[pick](const CPlayer* a, const CPlayer* b) { return KeyThenLastName(pick(a), pick(b), false, a, b); },
          [pick](const CPlayer* a, const CPlayer* b) { return KeyThenLastName(pick(a), pick(b), true, a, b); }};
}

constexpr ColumnAlignment kRightOnly{Qt::AlignRight | Qt::AlignVCenter, Qt::AlignRight};
// Used for the PLAYER column of the goalie view alone; the other two views pass kAlignLeft there.
constexpr ColumnAlignment kCentreHeaderLeftCell{Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter};

// Builds the five columns that open all three kinds, 0 to 4. The flag potential chooses between
// potential stars and ability stars for column 3. Both branches name PlayerColumn because a braced
// list cannot be an operand of the conditional operator.
template <bool OwnLeague>
QVector<PlayerColumn> DraftColumns(bool potential, ColumnAlignment playerAlignment) {
  return {
      {"ROUND", nullptr, 1, 1, kAlignCentre, WriteRound,
       SortBy<SortPlayersByDraftRoundAsc, SortPlayersByDraftRoundDesc>},
      {"PICK", nullptr, 1, 1, kAlignCentre, WritePick<OwnLeague>, DraftPickOrder<OwnLeague>},
      {"POS", nullptr, -55, -55, kAlignCentre, WritePosition,
       SortBy<SortPlayersByPositionAsc, SortPlayersByPositionDesc>},
      potential ? PlayerColumn{"POTENTIAL ", nullptr, -95, -95, kAlignCentre, WritePotentialStars,
                               SortBy<SortPlayersByScoutedPotentialDesc, SortPlayersByScoutedPotentialAsc>}
                : PlayerColumn{"TALENT ", nullptr, -95, -95, kAlignCentre, WriteAbilityStars,
                               SortBy<SortPlayersByScoutedAbilityDesc, SortPlayersByScoutedAbilityAsc>},
      {"PLAYER", nullptr, -150, -150, playerAlignment, WriteFullName,
       SortBy<SortPersonsByLastNameAsc, SortPersonsByLastNameDesc>},
  };
}

// Shared by the three kinds, centred in the first and right-aligned in the other two. The Desc
// comparator comes first, so it serves the ascending order, as it does for the statistics columns
// below.
PlayerColumn GamesPlayed(ColumnAlignment alignment) {
  return {"GP",
          nullptr,
          1,
          1,
          alignment,
          WriteGamesPlayed,
          SortBy<SortPlayersBySkaterOrGoalieGamesPlayedDesc, SortPlayersBySkaterOrGoalieGamesPlayedAsc>};
}
// The writer is a plain function pointer, so a lambda passed here may not capture anything.
PlayerColumn Stat(const char* label, void (*write)(PlayerCell&), PlayerSortRule sort) {
  return {label, nullptr, 1, 1, kRightOnly, write, sort};
}

// With indexOnly false the hidden columns carry the sort value too, which in these kinds is the
// row of the draft record. No name column is drawn green.
constexpr PlayerKindData kDraftRows{false, -1, {}};
// The goalie view is the widest with sixteen columns, 0 to 15, so 16 is the first free position.
// One more column there would collide with the hidden ones, and this number would have to rise.
constexpr int kIdColumn = 16;
}  // namespace

void AddDraftLogPlayerKinds(QVector<PlayerKind>& kinds) {
  // The flag true asks for the picks per round with ownLeague set, and false puts TALENT into
  // column 3. The shared five columns come first, and the chain below appends five more, 5 to 9.
  PlayerKind info{39, DraftColumns<true>(false, kAlignLeft), kIdColumn, kDraftRows, TakeAllTotals};
  info.columns
      << PlayerColumn{"NATION",
                      nullptr,
                      1,
                      1,
                      kAlignCentre,
                      WriteNationLabel,
                      SortBy<SortPlayersByNationAsc, SortPlayersByNationDesc>}
      << PlayerColumn{"AGE", nullptr, 1, 1, kAlignRight, WriteAge, SortBy<SortPlayersByAgeAsc, SortPlayersByAgeDesc>}
      << GamesPlayed(kAlignCentre) << PlayerColumn{"TEAM",
                                                   nullptr,
                                                   5,
                                                   5,
                                                   kAlignLeft,
                                                   WriteDraftTeam,
                                                   SortBy<SortPlayersByDraftTeamAsc, SortPlayersByDraftTeamDesc>}
      << PlayerColumn{"DRAFTED FROM",
                      nullptr,
                      5,
                      5,
                      kAlignLeft,
                      WriteDraftedFrom,
                      SortBy<SortPlayersByDraftedFromAsc, SortPlayersByDraftedFromDesc>};
  kinds.append(info);

  // Here the picks per round are asked for with ownLeague false, and column 3 shows POTENTIAL
  // instead of TALENT.
  PlayerKind skaters{40, DraftColumns<false>(true, kAlignLeft), kIdColumn, kDraftRows, TakeAllTotals};
  // WriteSkaterTotal takes quint16 counters, which cannot hold a negative number. Plus-minus can
  // fall below zero, so its cell goes through a lambda of its own.
  skaters.columns << GamesPlayed(kRightOnly)
                  << Stat("G", WriteSkaterTotal<&CSkaterStatTotals::goals>,
                          SortBy<SortPlayersByGoalsDesc, SortPlayersByGoalsAsc>)
                  << Stat("A", WriteSkaterTotal<&CSkaterStatTotals::assists>,
                          SortBy<SortPlayersByAssistsDesc, SortPlayersByAssistsAsc>)
                  << Stat("PTS", WriteSkaterTotal<&CSkaterStatTotals::points>,
                          SortBy<SortPlayersByPointsDesc, SortPlayersByPointsAsc>)
                  << Stat("PIM", WriteSkaterTotal<&CSkaterStatTotals::penaltyMinutes>,
                          SortBy<SortPlayersByPenaltyMinutesDesc, SortPlayersByPenaltyMinutesAsc>)
                  << Stat(
                         "+/-", [](PlayerCell& c) { c.Number(S(c).plusMinus); },
                         SortBy<SortPlayersByPlusMinusDesc, SortPlayersByPlusMinusAsc>)
                  << Stat("PP G", WriteSkaterTotal<&CSkaterStatTotals::powerPlayGoals>,
                          SortBy<SortPlayersByPowerPlayGoalsDesc, SortPlayersByPowerPlayGoalsAsc>)
                  << Stat("PP A", WriteSkaterTotal<&CSkaterStatTotals::powerPlayAssists>,
                          SortBy<SortPlayersByPowerPlayAssistsDesc, SortPlayersByPowerPlayAssistsAsc>)
                  << Stat("SH G", WriteSkaterTotal<&CSkaterStatTotals::shortHandedGoals>,
                          SortBy<SortPlayersByShorthandedGoalsDesc, SortPlayersByShorthandedGoalsAsc>)
                  << Stat("SH A", WriteSkaterTotal<&CSkaterStatTotals::shortHandedAssists>,
                          SortBy<SortPlayersByShorthandedAssistsDesc, SortPlayersByShorthandedAssistsAsc>);
  kinds.append(skaters);

  PlayerKind goalies{41, DraftColumns<false>(true, kCentreHeaderLeftCell), kIdColumn, kDraftRows, TakeAllTotals};
  // MIN, GAA and SV% are written as converted text, with MIN starting from seconds played; the
  // counters between them are plain numbers. The sort rules work on the players and not on these
  // texts.
  goalies.columns << GamesPlayed(kRightOnly)
                  << Stat(
                         "MIN", [](PlayerCell& c) { c.Text(ConvertSecondsToTimeString(G(c).secondsPlayed, false)); },
                         SortBy<SortGoaliesByMinutesDesc, SortGoaliesByMinutesAsc>)
                  << Stat("W", WriteGoalieTotal<&CGoalieStatTotals::wins>,
                          SortBy<SortGoaliesByWinsDesc, SortGoaliesByWinsAsc>)
                  << Stat("L", WriteGoalieTotal<&CGoalieStatTotals::losses>,
                          SortBy<SortGoaliesByLossesDesc, SortGoaliesByLossesAsc>)
                  << Stat("T/OL", WriteGoalieTotal<&CGoalieStatTotals::overtimeLosses>,
                          SortBy<SortGoaliesByTiesOrOtLossesDesc, SortGoaliesByTiesOrOtLossesAsc>)
                  << Stat("ENG", WriteGoalieTotal<&CGoalieStatTotals::emptyNetGoalsAgainst>,
                          SortBy<SortGoaliesByEmptyNetGoalsAgainstDesc, SortGoaliesByEmptyNetGoalsAgainstAsc>)
                  << Stat("SO", WriteGoalieTotal<&CGoalieStatTotals::shutouts>,
                          SortBy<SortGoaliesByShutoutsDesc, SortGoaliesByShutoutsAsc>)
                  << Stat("GA", WriteGoalieTotal<&CGoalieStatTotals::goalsAgainst>,
                          SortBy<SortGoaliesByGoalsAgainstDesc, SortGoaliesByGoalsAgainstAsc>)
                  << Stat("SA", WriteGoalieTotal<&CGoalieStatTotals::shotsAgainst>,
                          SortBy<SortGoaliesByShotsAgainstDesc, SortGoaliesByShotsAgainstAsc>)
                  << Stat(
                         "GAA", [](PlayerCell& c) { c.Text(ConvertDoubleToString(2, G(c).goalsAgainstAverage)); },
                         SortBy<SortGoaliesByGoalsAgainstAvgDesc, SortGoaliesByGoalsAgainstAvgAsc>)
                  << Stat(
                         "SV%", [](PlayerCell& c) { c.Text(ConvertPctToString(G(c).savePercentage)); },
                         SortBy<SortGoaliesBySavePctDesc, SortGoaliesBySavePctAsc>);
  kinds.append(goalies);
}
