// Small questions the rest of the world asks a league: team counts, schedule access, its
// tournaments and drafts, season dates, injuries and its logo.
#include <QDir>
#include <QPixmap>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/filenames.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"

namespace {

// The first tournament of the world list that passes the test and is not switched off.
template <class Test>
CTournament* FindTournament(Test test) {
  // List order decides when several tournaments match. The null check comes before the test, so
  // the tests passed in may use the tournament without checking it.
  for (CTournament* t : g_TournamentList)
    if (t && !t->isRemoved && test(*t)) return t;
  return nullptr;
}
}  // namespace

// A conference or division of -1 matches any value, so GetTeamCount(-1, -1) counts the whole
// league and GetTeamCount(1, -1) counts conference 1 across its divisions. Inactive teams are left
// out.
quint16 CLeague::GetTeamCount(int conference, int division) const {
  quint16 count = 0;
  for (const CTeam* team : g_TeamList) {
    if (!team || !team->active || team->league != id) continue;
    if ((conference == -1 || team->conference == conference) && (division == -1 || team->division == division)) ++count;
  }
  return count;
}

quint16 CLeague::CountTeamsInConference(int conference) const { return GetTeamCount(conference, -1); }

quint16 CLeague::CountTeamsInDivision(int division) const { return GetTeamCount(-1, division); }

// Whatever the caller's list held before is dropped, and the teams come in team-list order.
void CLeague::GetActiveTeams(QList<CTeam*>& out) const {
  out.clear();
  for (CTeam* team : g_TeamList)
    if (team && team->active && team->league == id) out.append(team);
}

// The count goes by history entries and not by the teams' present league: for year 2020 it takes
// entries of season 2019. Teams that have since moved or become inactive still count.
quint16 CLeague::CountTeamsOfPreviousSeason(int year) const {
  quint16 count = 0;
  for (const CTeam* team : g_TeamList) {
    if (!team) continue;
    for (const CTeamHistoryEntry* entry : team->history)
      if (entry && entry->seasonLeague == id && entry->season == year - 1) ++count;
  }
  return count;
}

// An empty name marks an unused slot, so the count may be smaller than the list, and a gap between
// names does no harm.
int CLeague::CountConferences() const {
  int n = 0;
  for (const QString& name : conferenceNames)
    if (!name.isEmpty()) ++n;
  return n;
}

int CLeague::CountDivisions() const {
  int n = 0;
  for (const QString& name : divisionNames)
    if (!name.isEmpty()) ++n;
  return n;
}

// Division names lie in one flat list, kDivisionsPerConference slots to a conference: conference 1
// starts at slot kDivisionsPerConference. The bounds test makes a negative or too large conference
// count 0.
int CLeague::CountDivisionsInConference(int conference) const {
  int n = 0;
  for (int d = 0; d < kDivisionsPerConference; ++d) {
    const int slot = kDivisionsPerConference * conference + d;
    if (slot >= 0 && slot < divisionNames.size() && !divisionNames.at(slot).isEmpty()) ++n;
  }
  return n;
}

// An index outside the list is ignored; the list does not grow to fit it.
void CLeague::SetConferenceName(int index, const QString& text) {
  if (index >= 0 && index < conferenceNames.size()) conferenceNames[index] = text;
}

void CLeague::SetDivisionName(int index, const QString& text) {
  if (index >= 0 && index < divisionNames.size()) divisionNames[index] = text;
}

// The schedule accessors below go through this lookup and test its result: without a game the
// getters answer 0, false or an invalid date, and the setters do nothing.
CGame* CLeague::GetScheduleGame(int index) const { return RecordAt(schedule, index); }

// The new game goes to the end of the schedule, which keeps the pointer. The caller fills the game
// in but must not delete it, or the schedule would be left with a dangling pointer.
CGame* CLeague::AddScheduleGame() {
  auto* game = new CGame();
  schedule.append(game);
  return game;
}

QDate CLeague::GetScheduleGameDate(int index) const {
  const CGame* game = GetScheduleGame(index);
  return game ? game->date : QDate();
}

// The arguments run day, month, year, while QDate takes year, month, day. An impossible date such
// as 31 June is stored as an invalid QDate.
void CLeague::SetScheduleGameDate(int index, int day, int month, int year) {
  if (CGame* game = GetScheduleGame(index)) game->date = QDate(year, month, day);
}

// The test for a game is needed because two invalid dates compare equal: comparing
// GetScheduleGameDate with an invalid date would match a missing game.
bool CLeague::IsScheduleGameOnDate(int index, const QDate& date) const {
  const CGame* game = GetScheduleGame(index);
  return game && game->date == date;
}

bool CLeague::IsScheduleGameToday(int index) const { return IsScheduleGameOnDate(index, WorldDate()); }

bool CLeague::IsScheduleGamePlayed(int index) const {
  const CGame* game = GetScheduleGame(index);
  return game && game->played;
}

// The 0 for a missing game looks the same as a stored team id of 0, so a caller that must tell
// them apart has to check the index first.
quint16 CLeague::GetScheduleGameHomeTeamId(int index) const {
  const CGame* game = GetScheduleGame(index);
  return game ? game->homeTeam : 0;
}

void CLeague::SetScheduleGameHomeTeamId(int index, quint16 teamId) {
  if (CGame* game = GetScheduleGame(index)) game->homeTeam = teamId;
}

quint16 CLeague::GetScheduleGameAwayTeamId(int index) const {
  const CGame* game = GetScheduleGame(index);
  return game ? game->awayTeam : 0;
}

void CLeague::SetScheduleGameAwayTeamId(int index, quint16 teamId) {
  if (CGame* game = GetScheduleGame(index)) game->awayTeam = teamId;
}

void CLeague::SetScheduleGameArena(int index, qint32 arena) {
  if (CGame* game = GetScheduleGame(index)) game->arena = arena;
}

void CLeague::SetScheduleGameId(int index, qint32 gameId) {
  if (CGame* game = GetScheduleGame(index)) game->id = gameId;
}

// A result of 0 does not show that the game was played; IsScheduleGamePlayed tells that.
quint16 CLeague::GetScheduleGameHomeGoals(int index) const {
  const CGame* game = GetScheduleGame(index);
  return game ? game->homeGoals : 0;
}

quint16 CLeague::GetScheduleGameAwayGoals(int index) const {
  const CGame* game = GetScheduleGame(index);
  return game ? game->awayGoals : 0;
}

quint16 CLeague::GetCurrentGameAttendance() const {
  const CGame* game = GetCurrentGame();
  return game ? static_cast<quint16>(game->attendance) : 0;
}

// The events are copied, so the caller's list stays usable when the current game changes or goes
// away.
QList<CGameEvent> CLeague::GetCurrentGameEvents() const {
  QList<CGameEvent> events;
  if (const CGame* game = GetCurrentGame())
    for (const CGameEvent* event : game->events)
      if (event) events.append(*event);
  return events;
}

// The player table is flat, and the line width turns row and column into a position.
// GetCurrentGamePlayerLineCount must use the same width, or its row count would not fit these
// rows.
qint32 CLeague::GetCurrentGamePlayerValue(int row, int column) const {
  const CGame* game = GetCurrentGame();
  return game ? game->statsTable1.Value(row, column, CGame::kPlayerLineWidth) : 0;
}

int CLeague::GetCurrentGamePlayerLineCount() const {
  const CGame* game = GetCurrentGame();
  return game ? game->statsTable1.Rows(CGame::kPlayerLineWidth) : 0;
}

// Same scheme as the player lines, but over statsTable3 with its own width;
// GetCurrentGameEntryCount gives the matching number of rows.
qint32 CLeague::GetCurrentGameEntryValue(int row, int column) const {
  const CGame* game = GetCurrentGame();
  return game ? game->statsTable3.Value(row, column, CGame::kPeriodEntryWidth) : 0;
}

int CLeague::GetCurrentGameEntryCount() const {
  const CGame* game = GetCurrentGame();
  return game ? game->statsTable3.Rows(CGame::kPeriodEntryWidth) : 0;
}

int CLeague::CountCurrentGameEntries(bool flag) const {
  const CGame* game = GetCurrentGame();
  return game ? game->CountPeriodEntries(flag) : 0;
}

// Only a game still to be played counts, so once today's game is marked as played the team has
// none here.
CGame* CLeague::GetTodaysGameOfTeam(int teamId) const {
  const QDate today = WorldDate();
  for (CGame* game : schedule) {
    if (!game->played && game->date == today && game->Involves(teamId)) return game;
  }
  return nullptr;
}

// Translates the nation's list index into the nation's id, two numbers that must not be mixed.
// kNoNation comes back both for a league without a nation and for an index that finds none.
qint32 CLeague::GetHomeNationId() const {
  if (nationIndex == kNoNation) return kNoNation;
  const CNation* nation = GetNationByIndex(nationIndex);
  return nation ? nation->id : kNoNation;
}

// Only an expansion draft held for this league is found, not an ordinary draft. The year is the
// calendar year of the world date, not the season number.
CDraft* CLeague::GetCurrentDraft() const {
  const int year = WorldDate().year();
  for (CDraft* draft : g_DraftList) {
    if (draft && draft->isExpansionDraft && draft->expansionLeagueId == id && draft->draftYear == year) return draft;
  }
  return nullptr;
}

// The pre-round and the main playoffs are separate tournaments of the same kind and league, told
// apart by isPreRound alone.
CTournament* CLeague::GetPlayoffTournament(bool preRound) const {
  return FindTournament([&](const CTournament& t) {
    return t.kind == kTournamentPlayoffs && t.leagueId == id && t.takeFromTop && t.isPreRound == preRound;
  });
}

// Tournaments are looked up for the running season only. Any other season gives null, as does a
// world without state, so callers must be ready for it.
CTournament* CLeague::GetSeasonTournament(int season) const {
  if (!g_WorldState || season != g_WorldState->Season) return nullptr;
  return GetPlayoffTournament(false);
}

// Membership decides here and not leagueId, so each league taking part finds the same tournament.
CTournament* CLeague::GetInterleagueTournament() const {
  return FindTournament(
      [&](const CTournament& t) { return t.kind == kTournamentInterleague && !t.isPreRound && t.IncludesLeague(id); });
}

// The participantsFromLeague flag separates this tournament from the one GetRelegationTournament
// finds; both carry the league in leagueId.
CTournament* CLeague::GetPreRelegationTournament() const {
  return FindTournament([&](const CTournament& t) {
    return t.kind == kTournamentRelegation && t.leagueId == id && t.participantsFromLeague;
  });
}

CTournament* CLeague::GetRelegationTournament() const {
  return FindTournament([&](const CTournament& t) {
    return t.kind == kTournamentRelegation && t.leagueId == id && !t.participantsFromLeague && t.takeFromTop;
  });
}

// Looks from the other side, through secondLeagueId: a relegation tournament with leagueId 3 and
// secondLeagueId 5 is found here by league 5, and by league 3 in one of the two methods above.
CTournament* CLeague::GetRelegationUpTournament() const {
  return FindTournament(
      [&](const CTournament& t) { return t.kind == kTournamentRelegation && t.secondLeagueId == id && t.takeFromTop; });
}

CTournament* CLeague::GetTournamentOfRules(quint16 key) const {
  // A rules record names its league by its id and its kind by the key.
  for (const CLeagueRules* rules : g_RulesList) {
    // The first matching record ends the search, even if its playoffsIndex leads to no tournament.
    // That index is a position in the tournament list, not a tournament id.
    if (rules && rules->id == id && rules->extraValue12 == key) return RecordAt(g_TournamentList, rules->playoffsIndex);
  }
  return nullptr;
}

// Here n counts from 1, because found is raised before it is compared: n = 1 gives the first
// attached league, and n = 0 finds none. The result is a list index, not an id, and -1 when there
// are fewer than n.
int CLeague::GetAttachedLeagueIndex(int n) const {
  int found = 0;
  for (int i = 0; i < g_LeagueList.size(); ++i) {
    const CLeague* league = g_LeagueList.at(i);
    if (league && league->isFullLeague && league->parentLeagueId == id && ++found == n) return i;
  }
  return -1;
}

// The playoffs' start date plus their length gives the end; a league without playoffs ends with
// its last regular-season game.
QDate CLeague::GetSeasonEndDate() const {
  if (const CTournament* playoffs = GetPlayoffTournament(false))
    return playoffs->startDate.addDays(playoffs->GetDurationDays());
  return GetLastRegularSeasonGameDate();
}

int CLeague::GetRegularSeasonLengthDays() const {
  // This is the distance between the two dates, so a season from 1 to 11 October is 10 days long.
  return static_cast<int>(GetFirstRegularSeasonGameDate().daysTo(GetLastRegularSeasonGameDate()));
}

int CLeague::GetRemainingRegularSeasonDays() const {
  // Counts the days strictly between today and the last game: on the 7th with the last game on the
  // 10th it gives 3 - 1 = 2. On the day of the last game it gives -1.
  return static_cast<int>(WorldDate().daysTo(GetLastRegularSeasonGameDate())) - 1;
}

// The result has a fixed length of kInjuryListSize: player ids in player-list order, then -1 in
// the free places. Injured players beyond that length are dropped.
void CLeague::GetCurrentInjuries(QVector<int>& out) const {
  out = QVector<int>(kInjuryListSize, -1);
  int n = 0;
  for (const CPlayer* player : g_PlayerList) {
    // Must come before the write below, which would otherwise run past the end of the list.
    if (n >= kInjuryListSize) break;
    if (!player || player->retired || player->injury == -1) continue;
    const CTeam* team = GetTeamByIndex(player->team);
    if (team && team->league == id) out[n++] = player->id;
  }
}

QString CLeague::GetLogoFileName(bool withExtension) const {
  QString text = name;
  text.replace(QLatin1Char('.'), QLatin1Char('_'));
  text = SafeFileNameText(ConvertTextToFileName(text));
  // A league without a name has no logo file (never the hidden ".png").
  if (text.isEmpty()) return QString();
  return withExtension ? text + QStringLiteral(".png") : text;
}

// The reference points into the league's own pixmap when there is one, so it must not be kept
// across ReleaseLogo. Without a logo it refers to the shared empty pixmap.
const QPixmap& CLeague::GetLogoPixmap() {
  static const QPixmap kEmpty;
  if (logo) return *logo;
  if (!g_GameFolders.gameOpen || !g_GameFolders.leagueLogos) return kEmpty;
  if (!LoadLogo()) {
    // QDir caches its listing, so a picture added since then is only seen after a refresh; hence
    // the single second try.
    g_GameFolders.leagueLogos->refresh();
    if (!LoadLogo()) return kEmpty;
  }
  // LoadLogo can succeed while logo is still null, since it creates the pixmap itself only in
  // cache mode 0.
  return logo ? *logo : kEmpty;
}

// A tournament of -1 selects the league's schedule; with any other value the league argument is
// not used.
CGame* GetGameByIndex(int league, int tournament, int game) {
  if (tournament == -1) {
    CLeague* l = GetLeagueByIndex(league);
    return l ? RecordAt(l->schedule, game) : nullptr;
  }
  CTournament* t = GetTournamentByIndex(tournament);
  if (!t || game < 0 || game >= t->GetGameCount()) return nullptr;
  return t->GetGame(game);
}

bool CLeague::IsPlayerForeigner(const CPlayer* player, const CTeam* team) const {
  if (!player) {
    if (g_trace_mode) TraceLog(QStringLiteral("IsPlayerForeigner - Player -> NULL "));
    return false;
  }
  const CLeagueRules* rules = RulesOf(this);
  // Where the rules set no limit for the team, nobody counts as a foreigner and the nationalities
  // are not looked at.
  if (!rules || rules->GetMaxForeignPlayers(team) >= CLeagueRules::kNoForeignerLimit) return false;
  if (foreignersByRegion) {
    // The team's own region goes before the league's. A player is at home if either of his
    // nationalities lies in it.
    const CRegion* region = GetRegionById(team && team->regionId != kNoIndex ? team->regionId : regionId);
    if (!region) return false;
    return !region->ContainsNation(player->nationality) && !region->ContainsNation(player->secondNationality);
  }
  const CNation* own = team ? team->GetNation() : nullptr;
  if (!own) return false;
  // Compares nation ids and not list indexes. A nationality that finds no nation does not count as
  // the team's own, so a second nationality may still decide.
  auto isOwn = [own](quint16 nationIndex) {
    const CNation* nation = GetNationByIndex(nationIndex);
    return nation && nation->id == own->id;
  };
  return !isOwn(player->nationality) && !isOwn(player->secondNationality);
}

// With prestige 0.5 and an average salary of 85000 this is 25 + 8.5 = 33.5, rounded to 34.
int CLeague::GetAttractiveness() const { return qRound(50.0 * prestige + financeValues[kSalaryAverageSlot] / 10000.0); }
