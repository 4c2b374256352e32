// Series points, the round format and the round changes of a running tournament.
#include <QVarLengthArray>
#include <algorithm>

#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/leagues/standingstable.h"
#include "world/leagues/tournament.h"
#include "world/leagues/tournamentteams.h"
#include "world/order/teamorder.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/staff/coachrecordline.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// These values match the modes that InitAsLeaguePlayoffs stores in calcPartMode.
constexpr quint16 kPartConferences = 1;
constexpr quint16 kPartDivisions = 2;
constexpr int kWildCardConferences = 2;
constexpr int kWildCardDivisions = 4;
constexpr quint16 kRecordRegularSeason = 1;
constexpr quint16 kRecordTournament = 5;

// The league enters its off-season once all of its tournaments are finished.
void StartOffseasonWhenFinished(CLeague* league) {
  if (league && league->IsPostseasonFinished()) league->StartOffseason();
}

// A team of a finished relegation round: tryouts end, and a league that is not played keeps
// no franchise roster list.
void CloseRelegationTeam(CTeam* team) {
  if (!team) return;
  team->ReleaseTryoutPlayers();
  const CLeague* league = GetLeagueByIndex(team->league);
  if (!league || !league->isPlayable) team->franchiseRoster.clear();
}

// Marks two records, the one for this tournament and the one for the regular season of the team's
// league. Each is looked up separately, so a missing record does not stop the other.
void MarkTitle(const CPersonal* person, qint32 tournamentId, const CTeam& team) {
  if (!person) return;
  if (CoachRecordLine* record = person->FindSeasonRecord(-1, tournamentId, team.id, kRecordTournament, -1))
    record->title = true;
  if (CoachRecordLine* record = person->FindSeasonRecord(team.league, -1, team.id, kRecordRegularSeason, -1))
    record->title = true;
}

void CheckRosterIfComputerRun(CTeam* team) {
  if (team && team->IsAreaHandledByAi(kRosterMovesArea)) team->KiCheckRoster(true);
}
}  // namespace

// Adds to the current round only. Pass a real team id, because -1 would match the free slots.
void CTournament::AddSeriesPoint(qint32 teamId) {
  QVector<qint32>* bracket = GetBracket(currentRound);
  if (!bracket) return;
  for (int i = 0; i + 1 < bracket->size(); i += 2)
    if (bracket->at(i) == teamId) ++(*bracket)[i + 1];
}

// The flag alone is not enough: the round must also need exactly 2 wins, otherwise it is treated
// as an ordinary series.
bool CTournament::IsTwoLegTieRound() const {
  const int r = TournamentRoundIndex(currentRound);
  return r >= 0 && twoLegTie[r] && winsNeeded[r] == 2;
}

// The order matters: currentRound is set first because participants and games are made for that
// round. For an interleague tournament the host's arena is entered for all rounds before any game
// is created. The roster checks come last, once the field is known.
void CTournament::Start() {
  if (isRemoved) return;
  isRunning = true;
  if (kind == kTournamentInterleague) {
    currentRound = hasGroupStage ? static_cast<quint16>(kRoundGroupStage) : startRound;
    if (const CTeam* host = GetTeamByIndex(hostTeamId)) std::fill(fixArena, fixArena + kRounds, host->arena);
  } else {
    currentRound = startRound;
  }
  SetupParticipants();
  CreateRoundGames();
  // A roster check may change the lists it is reached from: walk copies.
  const QList<CTeam*> teams = participants;
  for (CTeam* team : teams) CheckRosterIfComputerRun(team);
  // Knockout teams may be listed only in the bracket, so it is walked as well as the participants.
  // Every second entry is a team id; the scores between them are skipped.
  if (const QVector<qint32>* bracket = GetBracket(currentRound)) {
    const QVector<qint32> entries = *bracket;
    for (int k = 0; k + 1 < entries.size(); k += 2) CheckRosterIfComputerRun(GetTeamByIndex(entries.at(k)));
  }
}

// Returns true when the round is over and AdvanceRound can follow, and false when another game was
// added and the round goes on. In a decided final it also triggers what the title or the
// relegation result brings with it.
bool CTournament::CheckRoundProgress() {
  if (isRoundRobin && kind == kTournamentRelegation) return participantsFromLeague || SettleRelegationRoundRobin();
  if (kind == kTournamentInterleague && hasGroupStage &&
      (currentRound == kRoundGroupStage || (currentRound > startRound && tieGameForThird))) {
    // AdvanceRound lowers currentRound by one, so setting it one above startRound makes the next
    // setup land on the start round. This serves both the end of the group stage and the end of
    // the tie game for third place.
    currentRound = static_cast<quint16>(startRound + 1);
    return true;
  }
  const int r = TournamentRoundIndex(currentRound);
  const qint32 w = r >= 0 ? winsNeeded[r] : 0;
  const bool twoLeg = w == 2 && IsTwoLegTieRound();
  const QList<QPair<int, int>> pairs = GetRoundPairs(currentRound);

  // A series with one empty slot is a walkover: the other slot's team goes through.
  for (const QPair<int, int>& pair : pairs) {
    const qint32 upper = GetBracketSlot(currentRound, pair.first, 0);
    const qint32 lower = GetBracketSlot(currentRound, pair.second, 0);
    // Skips pairs with two teams and pairs with none; only a half-filled pair is a walkover.
    if ((upper < 0) == (lower < 0)) continue;
    const int through = upper >= 0 ? pair.first : pair.second;
    const int out = upper >= 0 ? pair.second : pair.first;
    // The team going through needs the winning score and also more than the empty slot holds. With
    // 4 wins needed against 0 the score becomes 4. The two-leg final below compares scores, so the
    // lead must be strict.
    const qint32 needed = std::max<qint32>(w, GetBracketSlot(currentRound, out, 1) + 1);
    if (GetBracketSlot(currentRound, through, 1) < needed) SetBracketSlot(currentRound, through, 1, needed);
  }

  qint32 champion = -1;
  qint32 championScore = 0;
  qint32 loserScore = 0;
  // Scores are aggregates here, not wins, so reaching 2 decides nothing. Only the final has to
  // name a champion; other rounds return at once.
  if (twoLeg) {
    // Both legs were made when the round opened.
    if (currentRound != kRoundFinal) return true;
    const qint32 first = GetBracketSlot(kRoundFinal, 0, 1);
    const qint32 second = GetBracketSlot(kRoundFinal, 1, 1);
    const qint32 firstTeam = GetBracketSlot(kRoundFinal, 0, 0);
    const qint32 secondTeam = GetBracketSlot(kRoundFinal, 1, 0);
    if (first == second && firstTeam >= 0 && secondTeam >= 0) {
      // Level on aggregate: a deciding game at the upper slot's, its goals counting on.
      AddNextSeriesGame(firstTeam, secondTeam);
      return false;
    }
    // The scores differ here unless a slot is empty, and the walkover step has already put a lone
    // team ahead. An aggregate of 5 to 4 gives championScore 5 and loserScore 4.
    champion = first > second ? firstTeam : secondTeam;
    championScore = std::max(first, second);
    loserScore = std::min(first, second);
  } else {
    bool decided = true;
    // All pairs are visited, so each open series gets its next game in the same pass. With 4 wins
    // needed, 3-2 adds a game and 4-2 does not.
    for (const QPair<int, int>& pair : pairs) {
      const qint32 upper = GetBracketSlot(currentRound, pair.first, 0);
      const qint32 lower = GetBracketSlot(currentRound, pair.second, 0);
      if (upper < 0 && lower < 0) continue;  // nobody to play: nothing to wait for
      if (GetBracketSlot(currentRound, pair.first, 1) < w && GetBracketSlot(currentRound, pair.second, 1) < w) {
        AddNextSeriesGame(upper, lower);
        decided = false;
      }
    }
    // Only a decided final goes on to look for the champion; other rounds just report whether all
    // series are settled.
    if (currentRound != kRoundFinal || !decided) return decided;
    for (int slot = 0; slot < 2 && champion < 0; ++slot) {
      if (GetBracketSlot(kRoundFinal, slot, 1) >= w) {
        champion = GetBracketSlot(kRoundFinal, slot, 0);
        championScore = GetBracketSlot(kRoundFinal, slot, 1);
        loserScore = GetBracketSlot(kRoundFinal, 1 - slot, 1);
      }
    }
  }

  CTeam* winner = GetTeamByIndex(champion);
  // A final without any game on record has no effects, and games.last() needs a non-empty list. A
  // pre-round winner gets no title either.
  if (winner && !games.isEmpty()) {
    const QString score = QStringLiteral("%1 - %2").arg(championScore).arg(loserScore);
    if (kind == kTournamentRelegation)
      SettleRelegationFinal(*winner);
    else if (!isPreRound)
      ApplyChampionEffects(*winner, score, games.last());
  }
  return true;
}

// Announces the title first, then updates the people and the leagues. The owner league and each
// other full league taking part get a chance to enter the off-season, which happens only if their
// other tournaments are finished too.
void CTournament::ApplyChampionEffects(CTeam& champion, const QString& score, CGame* decidingGame) {
  EmitWorldEvent(ChampionshipWon{id, champion.id, score, decidingGame});
  champion.RaiseBigGamesAfterTitle();

  const CPersonal* manager = GetPersonalByIndex(champion.GetGmIndex());
  const CPersonal* coach = GetPersonalByIndex(champion.headCoach);
  MarkTitle(manager, id, champion);
  // One person may be both manager and head coach; the check avoids marking the same records
  // twice.
  if (coach != manager) MarkTitle(coach, id, champion);

  CLeague* owner = GetLeagueByIndex(leagueId);
  StartOffseasonWhenFinished(owner);
  for (CLeague* league : g_LeagueList)
    if (league && league != owner && league->isFullLeague && IncludesLeague(league->id))
      StartOffseasonWhenFinished(league);

  // Deadlines and awards belong to a single league's season, so interleague titles stop here.
  if (kind == kTournamentInterleague || !owner) return;
  if (CLeagueRules* rules = GetRulesByIndex(owner->rulesIndex)) {
    // An unset deadline stays unset. A valid one moves on a year, with 29 February becoming 28
    // February.
    if (rules->tradingDeadline.isValid()) rules->tradingDeadline = rules->tradingDeadline.addYears(1);
    if (rules->transferDeadline.isValid()) rules->transferDeadline = rules->transferDeadline.addYears(1);
  }
  // A winner's choice may post news and touch the players; the award list itself stays.
  CAward::SelectWinners(*owner, owner->awards);
}

void CTournament::SettleRelegationFinal(const CTeam& champion) {
  StartOffseasonWhenFinished(GetLeagueByIndex(leagueId));
  StartOffseasonWhenFinished(GetLeagueByIndex(secondLeagueId));
  CTeam* first = GetTeamByIndex(GetBracketSlot(kRoundFinal, 0, 0));
  CTeam* second = GetTeamByIndex(GetBracketSlot(kRoundFinal, 1, 0));
  // Say the owner is league 1 and the first finalist plays there. If it wins, nobody moves; if the
  // other team wins, both are flagged to swap. If the first finalist comes from the lower league,
  // its own win causes the swap. Passing false also clears an earlier flag.
  if (first) {
    // The lower league's team won: both change league.
    const bool change = champion.id == first->id ? first->league != leagueId : first->league == leagueId;
    first->SetChangesLeague(change);
    if (second) second->SetChangesLeague(change);
  }
  CloseRelegationTeam(first);
  CloseRelegationTeam(second);
}

// Builds the whole list of qualifiers as the standings are now, then looks the team up in it. This
// recalculates placements, so it is more than a plain query. Without a team, a league or a valid
// start round the answer is false.
bool CTournament::IsTeamInQualifyingPosition(const CTeam* team) const {
  CLeague* league = GetLeagueByIndex(leagueId);
  const int r = TournamentRoundIndex(startRound);
  if (!team || !league || r < 0) return false;
  const int n = teamsPerRound[r];
  const int conferences = league->CountConferences();
  const int divisions = league->CountDivisions();
  // The tables below are placed from one read of the league's teams: placing changes no team's
  // league, conference or division.
  const QList<CTeam*> leagueTeams = ActiveTeamsOfLeague(*league);
  using Teams = QVarLengthArray<CTeam*, 64>;
  // Sorts by the placement last calculated, so place() must run for the matching scope just
  // before. An argument of -1 matches any conference or division.
  const auto byPlace = [&leagueTeams](int conference, int division) {
    Teams teams;
    for (CTeam* t : leagueTeams)
      if ((conference == -1 || t->conference == conference) && (division == -1 || t->division == division))
        teams.append(t);
    std::stable_sort(teams.begin(), teams.end(), SortTeamsByPlacementAsc);
    return teams;
  };
  const auto place = [&](int conference, int division, int leadersFirst) {
    CalculateStandingsOf(*league, leagueTeams, conference, division, leadersFirst, false);
  };
  Teams qualifiers;
  // Teams already qualified are passed over without using up the count, so wild cards go to the
  // next teams in line.
  const auto takeFirst = [&](const Teams& teams, int count) {
    for (CTeam* t : teams) {
      if (count <= 0) break;
      if (std::find(qualifiers.cbegin(), qualifiers.cend(), t) != qualifiers.cend()) continue;
      qualifiers.append(t);
      --count;
    }
  };
  if (calcPartMode == kPartConferences && conferences > 0) {
    // Wild-card format for two conferences with four divisions: the leading teams of each division
    // come first, then each conference fills up from its remaining teams.
    if (numDivLeaderSeededParticipants >= 2 && divisions == kWildCardDivisions && conferences == kWildCardConferences) {
      for (int c = 0; c < kWildCardConferences; ++c) {
        for (int d = CLeague::kDivisionsPerConference * c; d < CLeague::kDivisionsPerConference * (c + 1); ++d) {
          place(c, d, 0);
          takeFirst(byPlace(-1, d), numDivLeaderSeededParticipants);
        }
      }
      // With 16 places in total and 3 per division, 16 - 12 leaves 4, which is 2 wild cards per
      // conference.
      const int wildcards = (participantCount + qualifierPlaces - 4 * numDivLeaderSeededParticipants) / 2;
      for (int c = 0; c < kWildCardConferences; ++c) {
        place(c, -1, 0);
        takeFirst(byPlace(c, -1), wildcards);
      }
    } else {
      // Each conference gets an equal share: 16 places over 2 conferences are 8 each.
      for (int c : NamedSlots(league->conferenceNames)) {
        place(c, -1, numDivLeaderSeededParticipants);
        takeFirst(byPlace(c, -1), n / conferences);
      }
    }
  } else if (calcPartMode == kPartDivisions && divisions > 0) {
    for (int d : NamedSlots(league->divisionNames)) {
      place(-1, d, 1);
      takeFirst(byPlace(-1, d), n / divisions);
    }
    // Places that do not divide evenly go to the best remaining teams of the whole league. With 16
    // places and 3 divisions each division gets 5, and 1 is left.
    place(-1, -1, 1);
    takeFirst(byPlace(-1, -1), n - (n / divisions) * divisions);
  } else {
    // Also used when the mode asks for conferences or divisions but the league has none, which
    // avoids dividing by zero.
    place(-1, -1, numDivLeaderSeededParticipants);
    takeFirst(byPlace(-1, -1), n);
  }
  return std::find(qualifiers.cbegin(), qualifiers.cend(), team) != qualifiers.cend();
}

// Each series adds four values in a fixed order: upper team id, its score, lower team id, its
// score. An empty slot still takes its two places, so readers can step by four.
QList<qint32> CTournament::GetRoundSeries(int round) const {
  QList<qint32> series;
  for (const QPair<int, int>& pair : GetRoundPairs(round))
    series << GetBracketSlot(round, pair.first, 0) << GetBracketSlot(round, pair.first, 1)
           << GetBracketSlot(round, pair.second, 0) << GetBracketSlot(round, pair.second, 1);
  return series;
}

// Round numbers fall towards the final, so moving on means decrementing. That must come before the
// setup calls, which work on currentRound. A final or a round robin has no next round and only
// ends the tournament.
void CTournament::AdvanceRound() {
  if (currentRound == kRoundFinal || isRoundRobin) {
    isRunning = false;
    return;
  }
  --currentRound;
  SetupParticipants();
  CreateRoundGames();
}
