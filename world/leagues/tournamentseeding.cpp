// League playoffs: the start round from the standings, later rounds from the winners of the
// round before, and the pre-round that feeds the last seeds.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/leagues/tournamentteams.h"
#include "world/order/teamorder.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// The same three values are read twice, independently: calcPartMode decides who qualifies,
// calcFixMode decides which slots the qualifiers take. A league can pick teams by division and
// still place them by conference.
constexpr quint16 kModeLeague = 0;
constexpr quint16 kModeConferences = 1;
constexpr quint16 kModeDivisions = 2;
// The fixed division bracket needs exactly two conferences and four divisions: its entry numbers
// assume eight slots per conference, starting at 8 * c.
constexpr int kWildCardConferences = 2;
constexpr int kWildCardDivisions = 4;
// Stands for a missing team in comparisons and is written to teams knocked out in the pre-round,
// so that a sort by place puts them behind the real seeds.
constexpr quint16 kNotPlaced = 99;

// Entries of a conference block of the division bracket by division (k) and division rank.
constexpr int kDivisionBracketEntries[4][4] = {{0, 1, 6, 7}, {2, 3, 4, 5}, {8, 9, 14, 15}, {10, 11, 12, 13}};

bool IsGroupCount(int n) { return n == 2 || n == 4; }

quint16 PlaceOf(const CTeam* team) { return team ? team->seasonLine.Counter(kStatPlace) : kNotPlaced; }
quint16 PointsOf(const CTeam* team) { return team ? team->seasonLine.Counter(kStatPoints) : 0; }
// Overwrites the place in the team's own season line, the value that PlaceOf reads. A place
// therefore means whatever last wrote it, and the order of standings calls, seeding and sorts
// below matters.
void SetPlace(CTeam* team, int place) {
  if (team) team->seasonLine.Counter(kStatPlace) = static_cast<quint16>(place);
}

// The sort must be stable: teams with equal places keep their incoming order, and the pre-round
// seeding relies on that to settle ties.
void SortByPlace(QList<CTeam*>& teams) { std::stable_sort(teams.begin(), teams.end(), SortTeamsByPlacementAsc); }

// A conference or division of -1 matches any. The incoming order is kept, so a list sorted by
// place beforehand stays sorted within the group.
QList<CTeam*> InGroup(const QList<CTeam*>& teams, int conference, int division) {
  QList<CTeam*> out;
  for (CTeam* team : teams)
    if ((conference == -1 || team->conference == conference) && (division == -1 || team->division == division))
      out.append(team);
  return out;
}

// Appends up to `count` teams of `from` not yet in `selected`.
void TakeFirst(QList<CTeam*>& selected, const QList<CTeam*>& from, int count) {
  for (CTeam* team : from) {
    if (count <= 0) return;
    // A team already selected is skipped without using up the count, so a later pass still adds
    // its full number of new teams.
    if (selected.contains(team)) continue;
    selected.append(team);
    --count;
  }
}
}  // namespace

namespace {
// The bracket of a round emptied to `slotCount` slots (team -1, score 0).
void ResetBracket(QVector<qint32>& bracket, int slotCount) {
  // A bracket is a flat list of team and score pairs, hence two numbers per slot: slot 3 has its
  // team at index 6 and its score at 7. Resizing keeps old values, so the loop must overwrite them
  // all.
  bracket.resize(2 * slotCount);
  for (int i = 0; i < bracket.size(); i += 2) {
    bracket[i] = -1;
    bracket[i + 1] = 0;
  }
}

// A null team or a slot outside the bracket is ignored, so callers can pass missing winners and
// open entries directly. The score is left alone.
void Place(QVector<qint32>& bracket, int slot, const CTeam* team) {
  if (team && slot >= 0 && 2 * slot < bracket.size()) bracket[2 * slot] = team->id;
}

bool IsEmptySlot(const QVector<qint32>& bracket, int slot) { return bracket.at(2 * slot) < 0; }

// Winners no rule found room for take the first empty slots: a qualified team is never lost.
void PlaceLeftovers(QVector<qint32>& bracket, const QList<CTeam*>& teams) {
  for (const CTeam* team : teams) {
    bool placed = false;
    // Steps of two look at team ids and skip the scores, which could happen to equal an id. A team
    // already in the bracket is not entered twice.
    for (int i = 0; i < bracket.size() && !placed; i += 2) placed = bracket.at(i) == team->id;
    for (int i = 0; i < bracket.size() && !placed; i += 2) {
      if (bracket.at(i) >= 0) continue;
      bracket[i] = team->id;
      placed = true;
    }
  }
}

// Teams of the list into slots first, first + 1, ... (at most `count`).
void PlaceInOrder(QVector<qint32>& bracket, const QList<CTeam*>& teams, int first, int count) {
  for (int k = 0; k < teams.size() && k < count; ++k) Place(bracket, first + k, teams.at(k));
}
}  // namespace

// Relegation and interleague tournaments are sent off before the pre-round flag is looked at, so
// for them the flag has no effect here. What remains is the league playoff, whose start event is
// emitted after its bracket is filled.
void CTournament::SetupParticipants() {
  if (kind == kTournamentRelegation) {
    CalcParticipants();
    return;
  }
  if (kind == kTournamentInterleague) {
    CalcInterleagueParticipants();
    return;
  }
  if (isPreRound) {
    CalcPreRoundParticipants();
    return;
  }
  CLeague* league = GetLeagueByIndex(leagueId);
  if (!league) return;
  if (currentRound == startRound) {
    FillPlayoffStartRound(*league);
    EmitWorldEvent(PlayoffsStarted{league->id, id});
  } else {
    FillPlayoffLaterRound(*league);
  }
}

// Works in two phases: selection decides who plays, placement decides the slots. Placement
// recalculates the standings with the fixtures' own number of seeded division leaders, so a team's
// place can differ between the phases.
void CTournament::FillPlayoffStartRound(CLeague& league) {
  QVector<qint32>* table = GetBracket(startRound);
  const int r = TournamentRoundIndex(startRound);
  if (!table || r < 0) return;
  const int n = teamsPerRound[r];
  ResetBracket(*table, n);
  const int conferences = league.CountConferences();
  const int divisions = league.CountDivisions();
  const QList<CTeam*> candidates = ActiveLeagueTeams(league);

  // Selection.
  QList<CTeam*> selected;
  QList<CTeam*> entries;  // the division bracket's fixed entries (null: open)
  const bool divisionBracket = calcPartMode == kModeConferences && numDivLeaderSeededParticipants >= 2 &&
                               conferences == kWildCardConferences && divisions == kWildCardDivisions;
  if (divisionBracket) {
    // Null entries stay in the list because an entry's index is also its slot; the selection takes
    // just the teams found.
    entries = SelectDivisionBracket(league, candidates);
    for (CTeam* team : entries)
      if (team) selected.append(team);
  } else if (calcPartMode == kModeConferences && conferences > 0) {
    const QList<int> slotCount = NamedSlots(league.conferenceNames);
    // Standings run per conference before one common sort. Places of different conferences mix in
    // that list, which does no harm because InGroup separates them again. With 16 slots and two
    // conferences, each conference sends its first 8.
    for (int c : slotCount) league.CalculateStandings(c, -1, numDivLeaderSeededParticipants, false);
    QList<CTeam*> ordered = candidates;
    SortByPlace(ordered);
    for (int c : slotCount) TakeFirst(selected, InGroup(ordered, c, -1), n / conferences);
  } else if (calcPartMode != kModeDivisions || divisions == 0) {
    league.CalculateStandings(-1, -1, numDivLeaderSeededParticipants, false);
    // Must come after the standings and before the sort: it replaces the calculated places of the
    // pre-round teams, and a later standings run would undo that.
    if (qualifierPlaces > 0 && preRoundId >= 0) SeedPreRoundQualifiers();
    QList<CTeam*> ordered = candidates;
    SortByPlace(ordered);
    TakeFirst(selected, ordered, n);
  } else {
    const QList<int> slotCount = NamedSlots(league.divisionNames);
    for (int d : slotCount) league.CalculateStandings(-1, d, 1, false);
    QList<CTeam*> ordered = candidates;
    SortByPlace(ordered);
    for (int d : slotCount) TakeFirst(selected, InGroup(ordered, -1, d), n / divisions);
    // The slots left after equal division shares go to the best remaining teams league-wide, which
    // needs new places and a new sort. With 16 slots and 6 divisions, each division sends 2, and
    // the other 4 come from this ranking.
    league.CalculateStandings(-1, -1, 1, false);
    ordered = candidates;
    SortByPlace(ordered);
    TakeFirst(selected, ordered, n - (n / divisions) * divisions);
  }

  // Placement.
  if (calcFixMode == kModeConferences && conferences == kWildCardConferences && divisions == kWildCardDivisions) {
    const QList<CTeam*>& order = divisionBracket ? entries : selected;
    for (int j = 0; j < order.size() && j < n; ++j) Place(*table, j, order.at(j));
  } else if (calcFixMode == kModeDivisions && IsGroupCount(divisions)) {
    const int block = n / divisions;
    // Advances only past divisions with selected teams, so an empty division leaves no gap. The
    // conference branch below differs: there the block position follows the conference's index,
    // empty or not.
    int next = 0;
    for (int d : NamedSlots(league.divisionNames)) {
      league.CalculateStandings(-1, d, numDivLeaderSeededFixtures, false);
      QList<CTeam*> own = InGroup(selected, -1, d);
      if (own.isEmpty()) continue;
      SortByPlace(own);
      // A division with more selected teams than its block holds is cut off here; the surplus
      // reaches the bracket through PlaceLeftovers.
      PlaceInOrder(*table, own, next, block);
      next += block;
    }
  } else if (calcFixMode == kModeConferences && IsGroupCount(conferences)) {
    const int block = n / conferences;
    const QList<int> slotCount = NamedSlots(league.conferenceNames);
    for (int i = 0; i < slotCount.size(); ++i) {
      league.CalculateStandings(slotCount.at(i), -1, numDivLeaderSeededFixtures, false);
      QList<CTeam*> own = InGroup(selected, slotCount.at(i), -1);
      SortByPlace(own);
      PlaceInOrder(*table, own, i * block, block);
    }
  } else {
    league.CalculateStandings(-1, -1, numDivLeaderSeededFixtures, false);
    QList<CTeam*> ordered = selected;
    SortByPlace(ordered);
    PlaceInOrder(*table, ordered, 0, n);
  }
  PlaceLeftovers(*table, selected.mid(0, n));
}

// Returns a list indexed by bracket slot, null where no team was found. Division ranks fill the
// fixed entries first; then each conference's best remaining teams fill the wild card entries.
QList<CTeam*> CTournament::SelectDivisionBracket(CLeague& league, const QList<CTeam*>& candidates) {
  QList<CTeam*> entries;
  if (participantCount == 0) return entries;
  // The pre-round's places are counted in, so the entries cover the full bracket and not just the
  // direct qualifiers.
  const int size = participantCount + qualifierPlaces;
  for (int i = 0; i < size; ++i) entries.append(nullptr);
  const auto put = [&](int entry, CTeam* team) {
    // The first team put into an entry keeps it, and entries beyond the list are dropped, so a
    // smaller bracket needs no special case.
    if (entry >= 0 && entry < entries.size() && !entries.at(entry)) entries[entry] = team;
  };
  // Capped at 4 because the entry table has four ranks per division.
  const int seeds = std::min<int>(numDivLeaderSeededParticipants, 4);
  for (int c = 0; c < kWildCardConferences; ++c) {
    const int base = 8 * c;
    for (int k = 0; k < CLeague::kDivisionsPerConference; ++k) {
      const int d = CLeague::kDivisionsPerConference * c + k;
      QList<CTeam*> own = InGroup(candidates, -1, d);
      if (own.isEmpty()) continue;
      league.CalculateStandings(c, d, 0, false);
      SortByPlace(own);
      // Slots i and 7 - i of a conference block meet. The first division's second and third take
      // entries 1 and 6, so they play each other, as do the second division's at 3 and 4. In the
      // second conference 8 is added.
      for (int i = 0; i < seeds && i < own.size(); ++i) put(base + kDivisionBracketEntries[k][i], own.at(i));
    }
  }

  // Wild cards per conference: what four divisions leave over, split in two. With 16 entries and 3
  // seeds per division, (16 - 12) / 2 = 2; with 2 seeds it is 4; with 4 seeds none are left.
  const int wildcards = (size - 4 * numDivLeaderSeededParticipants) / 2;
  if (wildcards <= 0) return entries;
  for (int c = 0; c < kWildCardConferences; ++c) league.CalculateStandings(c, -1, 0, false);
  QList<CTeam*> ordered = candidates;
  SortByPlace(ordered);
  for (int c = 0; c < kWildCardConferences; ++c) {
    const int base = 8 * c;
    QList<CTeam*> cards;
    for (CTeam* team : InGroup(ordered, c, -1))
      if (!entries.contains(team)) cards.append(team);
    const auto entry = [&](int k) { return base + k < entries.size() ? entries.at(base + k) : nullptr; };
    // The weakest qualifier meets the division leader with more points.
    const bool firstLeaderAhead = PointsOf(entry(0)) >= PointsOf(entry(2));
    // Entry 1 meets entry 6 and entry 3 meets entry 4. With four wild cards the best one goes to
    // the runner-up with fewer points, the second best to the other. Equal points count as the
    // first division being ahead.
    const bool firstRunnerUpAhead = PointsOf(entry(1)) >= PointsOf(entry(3));
    QList<int> targets;
    if (wildcards == 2) {
      // Cards are in place order. If the first leader is ahead, the better card takes entry 5
      // against the leader at 2, and the weaker takes 7 against the leader at 0.
      targets = firstLeaderAhead ? QList<int>{5, 7} : QList<int>{7, 5};
    } else if (wildcards == 4) {
      targets = firstRunnerUpAhead ? QList<int>{4, 6} : QList<int>{6, 4};
      targets += firstLeaderAhead ? QList<int>{5, 7} : QList<int>{7, 5};
    }
    for (int i = 0; i < targets.size() && i < cards.size(); ++i) put(base + targets.at(i), cards.at(i));
  }
  return entries;
}

// The list keeps a null for a series without a valid winner, so an index is also the series number
// of GetRoundPairs. Callers that follow the fixed bracket depend on this; those that reseed drop
// the nulls first.
QList<CTeam*> CTournament::GetPreviousRoundWinners() const {
  QList<CTeam*> winners;
  // Round numbers fall towards the final, so the round before has the higher number.
  const int previous = currentRound + 1;
  for (const QPair<int, int>& pair : GetRoundPairs(previous)) {
    CTeam* team = GetTeamByIndex(GetSeriesWinner(previous, pair.first, pair.second));
    winners.append(team);
  }
  return winners;
}

// Either keeps winners on their bracket path or sorts them anew by place, within the blocks that
// GetRoundBlockCount gives. The slots chosen must suit GetRoundPairs, which pairs first with last
// inside a block.
void CTournament::FillPlayoffLaterRound(CLeague& league) {
  QVector<qint32>* table = GetBracket(currentRound);
  const int r = TournamentRoundIndex(currentRound);
  if (!table || r < 0) return;
  const QList<CTeam*> winners = GetPreviousRoundWinners();
  QList<CTeam*> present;
  for (CTeam* team : winners)
    if (team) present.append(team);
  const int slotCount = teamsPerRound[r];
  ResetBracket(*table, slotCount);
  const int conferences = league.CountConferences();
  const int divisions = league.CountDivisions();
  const int blocks = GetRoundBlockCount(currentRound);
  const auto byPlace = [&](QList<CTeam*> teams) {
    SortByPlace(teams);
    return teams;
  };

  if (currentRound == kRoundFinal) {
    // e: winner of the semifinal on slots 0/3 (one block) or 0/1 (two); d: the other.
    CTeam* e = winners.value(0);
    CTeam* d = winners.value(1);
    league.CalculateStandings(-1, -1, 1, false);
    const bool conferenceBlocks =
        calcFixMode == kModeConferences && IsGroupCount(conferences) && GetRoundBlockCount(kRoundSemifinals) > 1;
    bool eHome = PlaceOf(e) < PlaceOf(d);
    // Finalists from separate conference blocks are compared by points first; place decides only
    // when points are equal. A finalist with 105 points in place 3 gets the upper slot over one
    // with 101 in place 2.
    if (conferenceBlocks && PointsOf(e) != PointsOf(d)) eHome = PointsOf(e) > PointsOf(d);
    // With one finalist missing, the other takes the upper slot whatever the places and points
    // say.
    if (!d) eHome = true;
    if (!e) eHome = false;
    Place(*table, 0, eHome ? e : d);
    Place(*table, 1, eHome ? d : e);
  } else if (blocks == 1) {
    if (fixPrevRound) {
      // The winner of series k takes slot k. From 16 slots, the winner of 0 and 15 goes to slot 0
      // and that of 7 and 8 to slot 7, and these two meet next.
      for (int k = 0; k < winners.size(); ++k) Place(*table, k, winners.at(k));
    } else {
      league.CalculateStandings(-1, -1, 1, false);
      PlaceInOrder(*table, byPlace(present), 0, slotCount);
    }
  } else if (currentRound == kRoundQuarterfinals && calcFixMode == kModeConferences &&
             conferences == kWildCardConferences && divisions == kWildCardDivisions && preferDivFixtures) {
    for (int c = 0; c < kWildCardConferences; ++c) {
      const int base = 8 * c;
      // Slots 0 and 3 of a four-slot block meet, as do 1 and 2. The winners from entries 0/7 and
      // 1/6 are thus drawn together, and those from 2/5 and 3/4, which keeps the series of one
      // division's leader and runner-up on the same path.
      Place(*table, 4 * c, GetTeamByIndex(GetSeriesWinner(kRoundOfSixteen, base, base + 7)));
      Place(*table, 4 * c + 3, GetTeamByIndex(GetSeriesWinner(kRoundOfSixteen, base + 1, base + 6)));
      Place(*table, 4 * c + 1, GetTeamByIndex(GetSeriesWinner(kRoundOfSixteen, base + 2, base + 5)));
      Place(*table, 4 * c + 2, GetTeamByIndex(GetSeriesWinner(kRoundOfSixteen, base + 3, base + 4)));
    }
  } else if (calcFixMode == kModeConferences && fixPrevRound &&
             (conferences == kWildCardConferences || (currentRound == kRoundSemifinals && IsGroupCount(conferences)))) {
    for (int c : NamedSlots(league.conferenceNames)) league.CalculateStandings(c, -1, 0, false);
    // Of two winners that meet next, the better placed takes the upper slot (equal places:
    // the winner of the later series).
    const auto pairUp = [&](int firstSeries, int upperSlot, int lowerSlot) {
      CTeam* a = winners.value(firstSeries);
      CTeam* b = winners.value(firstSeries + 1);
      const bool aUpper = b == nullptr || (a && PlaceOf(a) < PlaceOf(b));
      Place(*table, upperSlot, aUpper ? a : b);
      Place(*table, lowerSlot, aUpper ? b : a);
    };
    if (currentRound == kRoundQuarterfinals) {
      // The slot pairs are those of two blocks of four: 0 with 3, 1 with 2, then the same from 4
      // on. In the semifinals the blocks hold two slots, so neighbours meet.
      pairUp(0, 0, 3);
      pairUp(2, 1, 2);
      pairUp(4, 4, 7);
      pairUp(6, 5, 6);
    } else {
      pairUp(0, 0, 1);
      pairUp(2, 2, 3);
    }
  } else if (calcFixMode == kModeConferences && IsGroupCount(conferences)) {
    const int block = slotCount / blocks;
    const QList<int> named = NamedSlots(league.conferenceNames);
    for (int i = 0; i < named.size(); ++i) {
      league.CalculateStandings(named.at(i), -1, 1, false);
      PlaceInOrder(*table, byPlace(InGroup(present, named.at(i), -1)), i * block, block);
    }
  } else if (calcFixMode == kModeDivisions && IsGroupCount(divisions) && currentRound == kRoundQuarterfinals) {
    const int block = slotCount / blocks;
    const QList<int> named = NamedSlots(league.divisionNames);
    for (int i = 0; i < named.size(); ++i) {
      league.CalculateStandings(-1, named.at(i), 1, false);
      PlaceInOrder(*table, byPlace(InGroup(present, -1, named.at(i))), i * block, block);
    }
  } else if (calcFixMode == kModeDivisions && IsGroupCount(divisions) && currentRound == kRoundSemifinals &&
             conferences > 1) {
    const QList<int> named = NamedSlots(league.conferenceNames);
    for (int i = 0; i < named.size(); ++i) {
      league.CalculateStandings(named.at(i), -1, 1, false);
      // The four semifinal slots form blocks of two, so division winners now meet within their
      // conference: the first named one takes slots 0 and 1, the second 2 and 3.
      PlaceInOrder(*table, byPlace(InGroup(present, named.at(i), -1)), 2 * i, 2);
    }
  } else {
    // Packs two slots per division that still has winners; divisions without any take no slots.
    int next = 0;
    for (int d : NamedSlots(league.divisionNames)) {
      league.CalculateStandings(-1, d, 1, false);
      const QList<CTeam*> own = byPlace(InGroup(present, -1, d));
      if (own.isEmpty()) continue;
      PlaceInOrder(*table, own, next, 2);
      next += 2;
    }
  }
  PlaceLeftovers(*table, present);

  if (g_trace_mode && (currentRound == kRoundQuarterfinals || currentRound == kRoundSemifinals)) {
    const QString head = blocks == 1 ? QStringLiteral("Tournament - Calculate Participants - 0C0D - R")
                                     : QStringLiteral("Tournament - Calculate Participants - 2C16T  - R");
    const QString round = currentRound == kRoundQuarterfinals ? QStringLiteral("2") : QStringLiteral("3");
    for (int slot = 0; slot < slotCount; ++slot)
      if (IsEmptySlot(*table, slot)) TraceLog(head + round);
  }
}

void CTournament::CalcPreRoundParticipants() {
  CLeague* league = GetLeagueByIndex(leagueId);
  if (!league) return;
  const CTournament* main = league->GetPlayoffTournament(false);
  // Teams already in the main playoffs are skipped. With 8 participants of which 2 come from the
  // pre-round, 6 are direct and the pre-round starts with the seventh team. Without a main
  // tournament it starts at the top.
  const int direct = main ? std::max(0, main->participantCount - main->qualifierPlaces) : 0;

  if (isRoundRobin) {
    QList<CTeam*> teams = ActiveLeagueTeams(*league);
    OrderByLeagueCriterion(teams, *league);
    participants.clear();
    // A round robin takes its teams from the participants list and leaves the bracket untouched.
    participants.append(teams.mid(direct, participantCount));
    return;
  }
  QVector<qint32>* table = GetBracket(currentRound);
  const int r = TournamentRoundIndex(currentRound);
  if (!table || r < 0) return;
  const int slotCount = teamsPerRound[r];
  league->CalculateStandings(-1, -1, 1, false);
  if (currentRound == startRound) {
    ResetBracket(*table, slotCount);
    PlaceInOrder(*table, LeagueTeamsByPlace(*league).mid(direct, participantCount), 0, slotCount);
    return;
  }
  QList<CTeam*> present;
  for (CTeam* team : GetPreviousRoundWinners())
    if (team) present.append(team);
  // Pre-round winners are sorted anew by place in each later round, so the best remaining team is
  // drawn against the last.
  SortByPlace(present);
  ResetBracket(*table, slotCount);
  PlaceInOrder(*table, present, 0, slotCount);
}

// Passes the pre-round result on through the teams' places: qualifiers get the last c places of a
// start round of b teams, losers get 99. The caller's ordinary sort by place then seeds them.
void CTournament::SeedPreRoundQualifiers() {
  CTournament* q = GetTournamentByIndex(preRoundId);
  if (!q || q == this) return;
  int b = 0;
  switch (startRound) {
    case kRoundOfSixteen:
      b = 16;
      break;
    case kRoundQuarterfinals:
      b = 8;
      break;
    case kRoundSemifinals:
      b = 4;
      break;
    default:
      b = 0;
  }
  const int c = qualifierPlaces;
  // One, two or four qualifiers match the winners of a final, the semifinals or the quarterfinals;
  // for other counts the places stay as calculated.
  if (c != 1 && c != 2 && c != 4) return;

  if (q->isRoundRobin) {
    QList<CTeam*> standings;
    q->GetRoundRobinStandings(standings);
    // All teams are marked out first, then the leading c get their seeds; in the reverse order the
    // marking would wipe out the seeds.
    for (CTeam* team : standings) SetPlace(team, kNotPlaced);
    for (int i = 0; i < c && i < standings.size(); ++i) SetPlace(standings.at(i), b - c + 1 + i);
    return;
  }
  if (c == 1) {
    SetPlace(GetTeamByIndex(q->GetFinalTeamId(true)), kNotPlaced);
    SetPlace(GetTeamByIndex(q->GetFinalTeamId(false)), b);
    return;
  }
  // The winners of the round that feeds the last seeds; every other team of it is out.
  const int round = c == 2 ? kRoundSemifinals : kRoundQuarterfinals;
  QList<CTeam*> winners;
  for (const QPair<int, int>& pair : q->GetRoundPairs(round)) {
    const qint32 winner = q->GetSeriesWinner(round, pair.first, pair.second);
    for (int slot : {pair.first, pair.second}) {
      const qint32 teamId = q->GetBracketSlot(round, slot, 0);
      if (teamId >= 0 && teamId != winner) SetPlace(GetTeamByIndex(teamId), kNotPlaced);
    }
    if (CTeam* team = GetTeamByIndex(winner)) winners.append(team);
  }
  if (c == 2) {
    // Equal places: the winner of the second series is the better placed.
    std::reverse(winners.begin(), winners.end());
  }
  SortByPlace(winners);
  // For a start round of 8 with 2 qualifiers, 8 - 2 + 1 + i gives places 7 and 8; for 16 with 4 it
  // gives 13 to 16.
  for (int i = 0; i < winners.size() && i < c; ++i) SetPlace(winners.at(i), b - c + 1 + i);
}
