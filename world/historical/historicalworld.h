#pragma once
#include <QList>
#include <QString>

#include "world/fictional/fictionalprogress.h"
#include "world/records/store/fwd.h"

// The historical game: the shipped historical world ("quickstart_games/Historical.quick") read
// whole, then the world of one season cut out of it and made ready to play.

// The records of the historical world that the set-up sorts out; the rest of the historical world
// is read straight into the world lists. Whatever is still listed when the source goes is freed.
struct HistoricalSource {
  HistoricalSource() = default;
  HistoricalSource(const HistoricalSource&) = delete;
  HistoricalSource& operator=(const HistoricalSource&) = delete;
  ~HistoricalSource() { Clear(); }
  void Clear();

  QList<CLeague*> leagues;  // file order; 0 carries the season table
  QList<CTeam*> teams;      // position = the historical team index of the records
  QList<CArena*> arenas;
  QList<CPlayer*> players;  // active and retired, of every era
  QList<CPersonal*> staff;
};

// The first and last season a historical game may start in.
constexpr int kFirstHistoricalSeason = 1931;
constexpr int kLastHistoricalSeason = 2014;

// Steps of the reading's progress display.
constexpr int kHistoricalReadSteps = 18;

// The shipped historical world's folder below the custom data folder.
QString HistoricalSourceFolder();

enum class HistoricalRead {
  kRead,
  kInvalidVersion,  // "continents.dat" missing or of another data version: nothing read
  kMissingFile,     // a file the world cannot do without is missing or damaged: nothing kept
};

// Reads the historical world of `folder` in file order, with the progress steps 1 to 17 of 18
// ("Copy Files ..." to "Import Names ..."; the display is opened with 18 and closed at the end):
// geography, templates, tactic templates, rules, tournaments, drafts, trades, trade history,
// the world date of "world.dat", league events, the injury types of `injuriesPath` and the name
// table go into the world lists; the leagues, teams, arenas, players and staff into `source`.
// Works on the open game object, made as a scratch one ("Historical.lg") when none is open.
// A missing or damaged optional file (trades, trade history, events, tactic templates and the
// other files the world can do without) is skipped with a trace line. Refused, with nothing kept
// in the lists or `source` and the message in *message, when "continents.dat" is of another data
// version ("Invalid Database Version!") or a continents, leagues, teams, players or rules file is
// missing or damaged. The world lists must be empty.
HistoricalRead ReadHistoricalSource(const QString& folder, const QString& injuriesPath,
                                    const FictionalProgress& progress, HistoricalSource* source,
                                    QString* message = nullptr);

// Frees `source` and closes the open world without saving it (DATABASE::CloseGame(false)); a
// scratch game object made by the reading goes with it. Every world list is empty afterwards.
void CloseHistoricalSource(HistoricalSource& source);

// The open game object (the reading's scratch one included) replaced by a new one of the game
// folder `folderName` ("<name>.lg"), its folders made.
void ReplaceOpenGame(const QString& folderName);

// The seasons a game may start in: the years from 1931 to 2014 of the first league's season
// table, in table order (none without leagues).
QList<int> HistoricalSeasons(const HistoricalSource& source);

// Why OK cannot build a world from `source` (empty when it can): no season to start in, or
// fewer than two leagues.
QString HistoricalSourceRefusal(const HistoricalSource& source);

// The choices of the historical game page.
struct HistoricalOptions {
  int season = 1967;
  bool draftRookies = false;  // draft rookies, and generate them at 17
  bool autoExpand = false;
  bool expansionDraft = false;
  int development = 0;  // 0 recalculate ratings before each season, 1 own development
  bool initialDraft = false;
  QString folderName;  // the game folder, "<name>.lg"
};

// OK's options into the world state: the season, both rookie flags, the leagues' draft links
// (with draftRookies each league's latest non-expansion draft of a year up to the season, first
// in list order among equal years; otherwise none), the expansion options, the development
// choice, 7 October of the season, the season year and the historical world mode.
void StoreHistoricalOptions(HistoricalSource& source, const HistoricalOptions& options);

// The world of the chosen season (after StoreHistoricalOptions, with the game folder made): the
// picture folders and pictures of the game folder, the arenas, the two leagues with that season's
// structure, the players and teams of the season (references renumbered, a reference to a team
// not kept becomes -1, season lines of the season and later dropped), the rules and engine values,
// schedules, playoffs and rating levels. `source` is emptied. False with the message when a
// picture folder cannot be made; the world read stays as it was then.
bool SetUpHistoricalWorld(HistoricalSource& source, const HistoricalOptions& options, const FictionalProgress& progress,
                          QString* message = nullptr);

// The world completed for play: ratings, contracts, staff for every club and a pool of free
// staff, a new open game object for the game folder, the calendar and league events, jersey
// numbers, the initial draft when chosen, and the twelve awards of every league without awards.
void CompleteHistoricalWorld(const HistoricalOptions& options, const FictionalProgress& progress);
