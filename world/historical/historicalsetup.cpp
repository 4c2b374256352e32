// The world of the chosen season cut out of the historical world: folders and pictures, arenas,
// leagues, players and teams, references renumbered, rules, schedules and rating levels.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>

#include "world/helper/newgame.h"
#include "world/historical/historicalworld.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/arena.h"
#include "world/records/base/folders.h"
#include "world/records/game.h"
#include "world/records/leaguerules.h"
#include "world/records/statlines.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/teams/teamhistoryentry.h"
#include "world/teams/teamtypes.h"

namespace {

// Looks texts up in the same "StartHistoricalDialog" context that the QT_TRANSLATE_NOOP marks
// below use; with another context the lookup would miss their translations.
QString Tr(const char* text) { return QCoreApplication::translate("StartHistoricalDialog", text); }

// A slot with this code has no conference or division in that season; its name stays empty.
constexpr quint16 kNoStructureCode = 9999;
// Both ends count: the second league plays in 1972 and in 1978, but not in 1979.
constexpr int kRivalFirstFullSeason = 1972;
constexpr int kRivalLastFullSeason = 1978;
constexpr int kProgressPlayers = 100;  // "Create World" reports once per this many players

// A history entry of the historical world keeps the season's city in the stored season id, its
// arena in the first season value and a further value in the second season value.
qint32 EntryCity(const CTeamHistoryEntry& entry) { return entry.storedSeasonId; }
qint32 EntryArena(const CTeamHistoryEntry& entry) { return entry.firstSeasonValue; }
qint32 EntryFurther(const CTeamHistoryEntry& entry) { return entry.secondSeasonValue; }
// The historical player's career span: first and last season (0 none).
int FirstSeason(const CPlayer& player) { return player.statusYear; }
int LastSeason(const CPlayer& player) { return player.templateYears[3]; }

// Runs in parallel with kPictureFolderErrors: the same index gives a folder and the text shown
// when it cannot be made, so both lists must keep the same order.
const char* const kPictureFolders[] = {"logo_teams", "logo_leagues", "helmet_pics", "jersey_pics", "arena_backgrounds"};
const char* const kPictureFolderErrors[] = {
    QT_TRANSLATE_NOOP("StartHistoricalDialog", "Could not create logo_teams folder!"),
    QT_TRANSLATE_NOOP("StartHistoricalDialog", "Could not create logo_leagues folder!"),
    QT_TRANSLATE_NOOP("StartHistoricalDialog", "Could not create helmet_pics folder!"),
    QT_TRANSLATE_NOOP("StartHistoricalDialog", "Could not create jersey_pics folder!"),
    QT_TRANSLATE_NOOP("StartHistoricalDialog", "Could not create arena_backgrounds folder!")};

// The name an all-time table (two texts per code) gives a code; empty outside the table.
QString AllTimeName(const QVector<QString>& table, quint16 count, int code) {
  if (code < 0 || code >= count) return QString();
  // The name is the second text of each pair, so code 3 reads element 7. value() gives an empty
  // string past the end, which covers a count larger than the table.
  return table.value(2 * code + 1);
}

// The league's conference and division names of the season's row of its table (all empty
// without such a row).
void ApplySeasonStructure(CLeague& league, int season) {
  // fill() with a size also resizes, so the slot writes below stay in range and no name of another
  // season is left behind.
  league.conferenceNames.fill(QString(), CLeague::kConferenceSlots);
  league.divisionNames.fill(QString(), CLeague::kDivisionSlots);
  const int rowSize = CLeague::kStructureHistoryRowSize;
  // Takes the smaller of the stored row count and the complete rows really present, so that a
  // short table is not read past its end.
  const int rows = std::min<int>(league.structureHistoryRows, league.structureHistory.size() / rowSize);
  for (int row = 0; row < rows; ++row) {
    // A row holds the season, then one code per conference slot, then one code per division slot.
    // Conference slot 1 therefore fills name 0, and the division codes start at 1 +
    // kConferenceSlots.
    const quint16* values = league.structureHistory.constData() + row * rowSize;
    if (values[0] != season) continue;
    for (int slot = 1; slot <= CLeague::kConferenceSlots; ++slot)
      if (values[slot] != kNoStructureCode)
        league.conferenceNames[slot - 1] =
            AllTimeName(league.conferenceNameHistory, league.conferenceNameHistoryCount, values[slot]);
    for (int slot = 0; slot < CLeague::kDivisionSlots; ++slot) {
      const quint16 code = values[1 + CLeague::kConferenceSlots + slot];
      if (code != kNoStructureCode)
        league.divisionNames[slot] = AllTimeName(league.divisionNameHistory, league.divisionNameHistoryCount, code);
    }
    // The first row of the season decides; a later row for the same season is not looked at.
    return;
  }
}

// The index of the current name that the all-time table gives `code`; -1 when none.
qint32 StructureIndex(const QVector<QString>& current, const QVector<QString>& table, quint16 count, int code) {
  const QString name = AllTimeName(table, count, code);
  // Has to come before the search: unused slots of the current names are empty strings, so an
  // empty name would match the first unused slot instead of giving -1.
  if (name.isEmpty()) return kNoIndex;
  return current.indexOf(name);
}

// A counted season line: of a valid historical team of league 0 or 1, regular season, first in
// its sequence.
bool IsCountedLine(const CSeasonLineKey& line, const HistoricalSource& source) {
  // The line's team is an index into the historical list, and value() gives null beyond its end.
  // The answer is right only while source.teams still holds its teams with their historical
  // leagues, that is before the team step of the set-up empties the slots.
  const CTeam* team = source.teams.value(line.team);
  return team && line.team < source.teams.size() && (team->league == 0 || team->league == 1) && line.league == 1 &&
         line.competition == 1;
}

// Active players go to g_PlayerList, retired ones to g_RetiredPlayerList, and discarded ones are
// deleted.
enum class Kept { kActive, kRetired, kDiscarded };

Kept ChoosePlayer(const CPlayer& player, int season, bool rookiesAt17, const HistoricalSource& source) {
  if (player.GetBirthYear() >= season) return Kept::kDiscarded;
  const int first = FirstSeason(player);
  const int last = LastSeason(player);
  // With rookies the career span alone decides. For season 1975, a span of 1970 to 1980 is active,
  // 1976 to 1980 is discarded as not yet begun, and 1960 to 1970 is retired.
  if (rookiesAt17) {
    if (first <= season && last >= season) return Kept::kActive;
    // A last season of 0 means none and must be caught here, since 0 is also below the season and
    // would otherwise count as retired.
    if (last >= season || last == 0) return Kept::kDiscarded;
    return Kept::kRetired;
  }
  if (last < season) return Kept::kRetired;
  // Without rookies, a player whose career is not over needs proof that he has already played: one
  // counted line, as skater or goalie, of the season or earlier. For 1975, a line of 1974 makes
  // him active, while a first line of 1976 leaves him discarded.
  for (const CSkaterStatLine* line : player.skaterSeasonLines)
    if (line && line->season <= season && IsCountedLine(*line, source)) return Kept::kActive;
  for (const CGoalieStatLine* line : player.goalieSeasonLines)
    if (line && line->season <= season && IsCountedLine(*line, source)) return Kept::kActive;
  return Kept::kDiscarded;
}

// Renumbering of the historical team indexes of the kept teams; any other index becomes -1.
class TeamMap {
 public:
  void Add(int historical, int now) { m_map.insert(historical, now); }
  // Negative values pass unchanged, so "no team" marks survive. With 7 mapped to 2, a 7 becomes 2,
  // an unmapped 8 becomes -1, and -1 stays -1.
  qint32 operator()(qint32 historical) const { return historical < 0 ? historical : m_map.value(historical, -1); }
  template <class Int>
  void Translate(Int& value) const {
    // In a quint16 field the -1 is stored as 65535. Read again, 65535 is not in the map and gives
    // 65535 once more, so "no team" is stable there too.
    value = static_cast<Int>((*this)(static_cast<qint32>(value)));
  }

 private:
  QHash<qint32, qint32> m_map;
};

// Must run exactly once per player: the new numbers look like historical ones, so a second pass
// would send them to other teams.
void TranslatePlayer(CPlayer& player, const TeamMap& map) {
  map.Translate(player.team);
  map.Translate(player.franchiseTeamId);
  map.Translate(player.loanTeam);
  map.Translate(player.favouriteTeam1);
  map.Translate(player.favouriteTeam2);
  // Draft records lie in rows of kDraftRecordFields values, with team indexes at positions 4 and
  // 6. An incomplete row at the end is left alone.
  for (int row = 0; row + kDraftRecordFields <= player.draftRecords.size(); row += kDraftRecordFields) {
    map.Translate(player.draftRecords[row + 4]);
    map.Translate(player.draftRecords[row + 6]);
  }
  // A season line of a team not kept keeps no team (65535).
  for (CSkaterStatLine* line : player.skaterSeasonLines)
    if (line) line->team = static_cast<quint16>(map(line->team));
  for (CGoalieStatLine* line : player.goalieSeasonLines)
    if (line) line->team = static_cast<quint16>(map(line->team));
}

// The lines of seasons before `season` with games, season by season; the rest are freed.
template <class Line>
void KeepEarlierLines(QList<Line*>& lines, int season) {
  QList<Line*> kept;
  // Null lines sort as season 0 and come first. The stable sort keeps the order of several lines
  // within one season.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const Line* a, const Line* b) { return (a ? a->season : 0) < (b ? b->season : 0); });
  for (Line* line : qAsConst(lines)) {
    // For season 1975, a line of 1974 with 40 games stays, while a line of 1974 without games and
    // the lines of 1975 and later are deleted. The season's own line goes because that season is
    // still to be played.
    if (line && line->season >= 1850 && line->season < season && line->gamesPlayed != 0)
      kept << line;
    else
      delete line;
  }
  // The old list still holds the deleted pointers until this assignment replaces it.
  lines = kept;
}

// The schedule and its first team's game count, entry-level limits, the owner and date in the
// next year of the playoffs and their follow-up.
void ScheduleLeague(CLeague& league, int season) {
  // Comes before the rules are looked up, so a league without rules still gets its schedule, and
  // the game count below has games to count.
  league.CreateSchedule(false, true);
  CLeagueRules* rules = GetRulesByIndex(league.rulesIndex);
  if (!rules) return;
  const CTeam* first = nullptr;
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team && team->league == league.id) {
      first = team;
      break;
    }
  // Stays 0 when the league has no team or its schedule is empty.
  int games = 0;
  if (first)
    for (const CGame* game : qAsConst(league.schedule))
      if (game && game->Involves(first->id)) ++games;
  rules->regularSeasonGames = static_cast<quint16>(games);
  // Entry-level contracts with a maximum of 0 are switched off.
  if (rules->entryLevelContracts && rules->entryLevelMax == 0) rules->entryLevelContracts = false;
  // The playoffs and the tournament they send places to belong to the league, in the next year.
  auto moveIntoLeague = [&](CTournament* t) {
    t->leagueId = league.id;
    // Month and day stay and only the year changes: for season 1975, a start on 10 April becomes
    // 10 April 1976. An unset date stays unset.
    if (t->startDate.isValid()) t->startDate = QDate(season + 1, t->startDate.month(), t->startDate.day());
  };
  if (CTournament* playoffs = GetTournamentByIndex(rules->playoffsIndex)) {
    moveIntoLeague(playoffs);
    CTournament* followUp = GetTournamentByIndex(playoffs->linkedTournamentId);
    // A tournament linked to itself has already been moved.
    if (followUp && followUp != playoffs) moveIntoLeague(followUp);
  }
}

// The levels of one league, found by its abbreviation: four for the skater groups and four for
// goalies.
struct RatingLevels {
  const char* abbreviation;
  quint16 skater[4];
  quint16 goalie[4];
};
const RatingLevels kRatingLevels[] = {
    {"NHL", {500, 600, 800, 950}, {500, 600, 800, 950}},
    {"WHA", {375, 500, 650, 950}, {400, 600, 800, 950}},
};

// Fills 20 values in five groups of four: groups 0 to 3 take the skater levels, group 4 the goalie
// levels. For "WHA", value 1 is 500 (skater), while value 17, the same place in group 4, is 600. A
// league with another abbreviation keeps its levels.
void SetRatingLevels(CLeague& league) {
  for (const RatingLevels& levels : kRatingLevels) {
    if (league.abbreviation != QLatin1String(levels.abbreviation)) continue;
    for (int group = 0; group < 5; ++group)
      for (int v = 0; v < 4; ++v) league.ratingLevels[group * 4 + v] = group < 4 ? levels.skater[v] : levels.goalie[v];
  }
}

// Returns false so that a caller can store the text and leave in one statement. A null message is
// allowed.
bool Refuse(QString* message, const QString& text) {
  if (message) *message = text;
  return false;
}

}  // namespace

// Moves the records out of `source` into the world lists, which own them from then on. Each
// refusal comes before the first record moves, so after a false result `source` is still whole,
// though folders and pictures made so far remain. The numbered steps depend on each other: players
// are chosen while the historical teams are in place, and references are renumbered only once the
// teams have their new indexes.
bool SetUpHistoricalWorld(HistoricalSource& source, const HistoricalOptions& options, const FictionalProgress& progress,
                          QString* message) {
  const int season = options.season;
  // The set-up takes leagues 0 and 1 without further checks, so both must be there.
  if (source.leagues.size() < 2) return Refuse(message, HistoricalSourceRefusal(source));
  // 1. The ethnicity table of new games.
  if (g_EthnicityFaceTable.isEmpty())
    ReadEthnicityTable(QDir(g_FolderList.value(VKR_CUST_DATA)).filePath(QStringLiteral("database/ethnicities.txt")));
  // 2, 3. The picture folders of the game folder and the historical pictures.
  QDir game(QDir(g_FolderList.value(VKR_SAVEDGAMES)).filePath(options.folderName));
  // mkdir() makes a single level, so the game folder itself must already exist; otherwise the
  // set-up ends here.
  if (!game.exists(QStringLiteral("graphics")) && !game.mkdir(QStringLiteral("graphics")))
    return Refuse(message, Tr("Could not create graphics folder!"));
  const QDir graphics(game.filePath(QStringLiteral("graphics")));
  const QDir sourceGraphics(QDir(HistoricalSourceFolder()).filePath(QStringLiteral("graphics")));
  for (int i = 0; i < static_cast<int>(std::size(kPictureFolders)); ++i) {
    const QString folder = QString::fromLatin1(kPictureFolders[i]);
    if (!graphics.exists(folder) && !QDir(graphics).mkdir(folder)) return Refuse(message, Tr(kPictureFolderErrors[i]));
    const QDir from(sourceGraphics.filePath(folder));
    const QDir to(graphics.filePath(folder));
    // QFile::copy does not overwrite, so a picture already in the game folder stays. The result is
    // not checked: a picture that cannot be copied does not stop the set-up.
    for (const QString& file : from.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
      QFile::copy(from.filePath(file), QStringLiteral("%1/%2").arg(to.path(), file));
  }

  // 4. Arenas.
  QVector<qint32> arenaTable;
  for (CArena* arena : qAsConst(source.arenas)) {
    arena->SetId(static_cast<quint16>(g_ArenaList.size()));
    // The position in this table is the historical arena index and the value the new one. Teams
    // keep historical arena indexes until step 10 looks them up here.
    arenaTable << g_ArenaList.size();
    g_ArenaList.append(arena);
  }
  // The arenas now belong to g_ArenaList; left in the source, they would be deleted by
  // source.Clear() in step 9.
  source.arenas.clear();

  // 5, 6. The two leagues and their structure of the season.
  CLeague* first = source.leagues.at(0);
  CLeague* second = source.leagues.at(1);
  // The season's names must be in place before step 8, which finds a team's conference and
  // division by searching them.
  ApplySeasonStructure(*first, season);
  for (CLeague* league : {first, second}) {
    league->id = g_LeagueList.size();
    g_LeagueList.append(league);
  }
  // Takes both leagues out of the source's ownership. Any further league stays there and is freed
  // in step 9.
  source.leagues.removeFirst();
  source.leagues.removeFirst();
  const bool rivalPlays = season >= kRivalFirstFullSeason && season <= kRivalLastFullSeason;
  // A league that is not full is passed over by the rules and schedule steps below.
  second->isPlayable = second->isFullLeague = rivalPlays;
  if (rivalPlays) ApplySeasonStructure(*second, season);

  // 7. Players.
  const bool rookiesAt17 = g_WorldState && g_WorldState->HistoricalDraftRookies;
  for (CPlayer*& slot : source.players) {
    CPlayer* player = slot;
    // Each player is taken out of the source before his fate is decided, so source.Clear() cannot
    // delete him a second time.
    slot = nullptr;
    if (!player) continue;
    switch (ChoosePlayer(*player, season, rookiesAt17, source)) {
      case Kept::kActive: {
        player->id = g_PlayerList.size();
        g_PlayerList.append(player);
        // The first counted skater line of the season names the team. This is still a historical
        // index, renumbered in step 10. Without such a line the player keeps the team he was read
        // with.
        for (const CSkaterStatLine* line : qAsConst(player->skaterSeasonLines)) {
          if (line && line->season == season && IsCountedLine(*line, source)) {
            player->team = player->franchiseTeamId = line->team;
            break;
          }
        }
        player->active = true;
        player->retired = false;
        break;
      }
      case Kept::kRetired:
        // The id is the position in the retired list, so it can equal the id of an active player;
        // the list must be known to tell them apart.
        player->id = g_RetiredPlayerList.size();
        g_RetiredPlayerList.append(player);
        player->active = false;
        player->retired = true;
        break;
      case Kept::kDiscarded:
        delete player;
        break;
    }
  }

  // 8. Teams.
  TeamMap map;
  for (int l = 0; l < source.teams.size(); ++l) {
    CTeam* team = source.teams.at(l);
    source.teams[l] = nullptr;
    if (!team) continue;
    const CTeamHistoryEntry* entry = team->GetHistoryEntry(static_cast<quint16>(season));
    // Only an entry of exactly the chosen season makes the team active.
    const bool active = entry && entry->season == season;
    if (!active) {
      entry = nullptr;
      // A team without an entry of the season is kept as inactive, with the names of the first
      // earlier entry in list order.
      for (const CTeamHistoryEntry* e : qAsConst(team->history))
        if (e && e->season < season) {
          entry = e;
          break;
        }
    }
    // A team with no entry up to the season, or whose entry lies outside leagues 0 and 1, is
    // deleted. It gets no place in the map, so references to it become -1.
    if (!entry || (entry->seasonLeague != 0 && entry->seasonLeague != 1)) {
      delete team;
      continue;
    }
    team->id = g_TeamList.size();
    g_TeamList.append(team);
    // The loop index is the team's historical index, the one that players, picks and staff still
    // refer to.
    map.Add(l, team->id);
    team->abbreviation = team->abbreviation2 = entry->seasonAbbreviation;
    team->name = entry->seasonName;
    team->nickname = entry->seasonNickname;
    team->league = entry->seasonLeague;
    team->active = active;
    // The staff read with the historical world are freed in step 9, so the old indexes would have
    // no one to point to.
    team->generalManager = team->headCoach = kNoIndex;
    // A negative city or arena, or a further value below 1, means the entry says nothing, and the
    // team keeps what it was read with.
    if (EntryCity(*entry) >= 0) team->city = EntryCity(*entry);
    if (EntryArena(*entry) >= 0) team->arena = EntryArena(*entry);
    if (EntryFurther(*entry) >= 1) team->popularity = EntryFurther(*entry);
    const CLeague* league = GetLeagueByIndex(team->league);
    // The entry holds a code of the all-time table, but the team needs a slot of the season's
    // names. Code 3 gives the name in element 7; if that is conference name 1, the team gets 1. A
    // name that is not in use this season gives -1, and an entry without a code leaves the team's
    // value as it is.
    if (entry->seasonConference != kNoIndex) {
      team->conference = league ? StructureIndex(league->conferenceNames, league->conferenceNameHistory,
                                                 league->conferenceNameHistoryCount, entry->seasonConference)
                                : kNoIndex;
    }
    if (entry->seasonDivision != kNoIndex) {
      team->division = league ? StructureIndex(league->divisionNames, league->divisionNameHistory,
                                               league->divisionNameHistoryCount, entry->seasonDivision)
                              : kNoIndex;
    }
  }

  // 9. What the set-up does not keep.
  source.Clear();

  // 10. "Create World": references renumbered, season lines before the season kept.
  const int players = g_PlayerList.size();
  const QString createText = Tr("Create World");
  // With 250 players the bar has 7 steps: 1 and 3 first, then 4, 5 and 6 for players 0, 100 and
  // 200, and 7 at the end.
  progress.Open(players / kProgressPlayers + 5);
  progress.Update(1, createText);
  // Cuts the links to the historical leagues. ScheduleLeague later ties the playoffs and their
  // follow-up to the new ones, so this has to come first.
  for (CTournament* tournament : qAsConst(g_TournamentList))
    if (tournament) tournament->leagueId = kNoIndex;
  for (CTeam* team : qAsConst(g_TeamList)) {
    for (qint32& parent : team->parentTeams) map.Translate(parent);
    // Picks lie in rows of kDraftPickFields values, with a team index in the third, hence the
    // start at 2.
    for (QVector<quint16>* picks : {&team->draftPicks, &team->draftPicks2})
      for (int i = 2; i < picks->size(); i += kDraftPickFields) map.Translate((*picks)[i]);
    if (team->arena >= 0) team->arena = team->arena < arenaTable.size() ? arenaTable.at(team->arena) : kNoIndex;
  }
  progress.Update(3, createText);
  for (CPersonal* staff : qAsConst(g_PersonalList))
    if (staff) map.Translate(staff->team);
  int step = 4;
  for (int i = 0; i < players; ++i) {
    if (i % kProgressPlayers == 0) progress.Update(step++, createText);
    TranslatePlayer(*g_PlayerList.at(i), map);
  }
  for (CPlayer* player : qAsConst(g_RetiredPlayerList))
    if (player) TranslatePlayer(*player, map);
  // Runs after step 7, which still needs the season's lines to choose players and their teams.
  // Retired players are not trimmed and keep their lines.
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    KeepEarlierLines(player->skaterSeasonLines, season);
    KeepEarlierLines(player->goalieSeasonLines, season);
  }
  progress.Update(step, createText);

  // 11. Rules and engine values of the season.
  for (CLeague* league : qAsConst(g_LeagueList)) {
    if (!league->isFullLeague) continue;
    // The first rules record of this season and league wins. Without one the league keeps its
    // former rules index and engine values. ScheduleLeague finds the rules through this index, so
    // step 11 must precede step 12.
    for (int r = 0; r < g_RulesList.size(); ++r) {
      const CLeagueRules* rules = g_RulesList.at(r);
      if (!rules || rules->season != season || rules->leagueId != league->id) continue;
      league->rulesIndex = static_cast<quint16>(r);
      league->SetGoalsPerGame(rules->goalsPerGame);
      league->SetPenaltiesPerGame(rules->penaltiesPerGame);
      league->SetAssistsPerGoal(rules->assistsPerGoal);
      league->SetFightsPerGame(rules->fightsPerGame);
      break;
    }
  }

  // 12. Schedules and playoffs; every game in its home team's arena.
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league->isFullLeague) ScheduleLeague(*league, season);
  for (CLeague* league : qAsConst(g_LeagueList)) {
    for (CGame* game : qAsConst(league->schedule)) {
      const CTeam* home = game ? GetTeamByIndex(game->GetHomeTeamId()) : nullptr;
      // The team's arena already has its new index from step 10. A home team without an arena
      // leaves the game as scheduled.
      if (home && home->arena >= 0) game->arena = home->arena;
    }
  }

  // 13. Money values and rating levels of the season.
  for (CLeague* league : qAsConst(g_LeagueList)) {
    league->ApplyHistoricalFinancialAdjustments(true);
    SetRatingLevels(*league);
  }
  return true;
}
