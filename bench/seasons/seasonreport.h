#pragma once
// A season's row of the seasons run and the files that report the run: seasons.json and
// seasons.md, beside the reference figures of a real league.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include "bench/seasons/keptrecords.h"

// League 0's figures of the regular season.
struct RealismRow {
  bool taken = false;  // false while no regular-season game was played
  double goalsVsSetting = 0, penaltiesVsSetting = 0, assistsVsSetting = 0, fightsVsSetting = 0, attemptsVsSetting = 0;
  double goalsPerTeamGame = 0, shotsPerTeamGame = 0, savePct = 0, powerPlaysPerTeamGame = 0, powerPlayPct = 0;
  double pimPerTeamGame = 0, pastRegulationPct = 0, decidedInOvertimePct = 0, emptyNetGoalsPerGame = 0;
  double topScorerPoints = 0, busiestGoalieGames = 0;
  int games = 0;
};

// One realism figure: its key, its member and the reference file's figure name ("" none).
struct RealismField {
  const char* key;
  double RealismRow::*value;
  const char* reference;
  int decimals;
};
const QList<RealismField>& RealismFields();

// Staff per active club of the playable leagues: a general manager who is also head coach counts
// in both posts; "all" counts every staff member of the club, the owner too.
struct StaffPerClub {
  int clubs = 0;
  double generalManagers = 0, headCoaches = 0, assistantCoaches = 0, scouts = 0, all = 0;
  int unemployed = 0;  // general managers, coaches and scouts without a club
};

// The ages of the players on league 0's active rosters.
constexpr int kAgeBands = 8;
const char* const kAgeBandNames[kAgeBands] = {"<21", "21-22", "23-24", "25-26", "27-28", "29-30", "31-33", "34+"};
// The band of an age.
int AgeBand(int age);
struct LeagueAges {
  int players = 0;
  double median = 0;
  double over30Share = 0;  // 31 and older
  int bands[kAgeBands] = {};
};

// Means over league 0's active clubs.
struct LeagueBudgets {
  int clubs = 0;
  double payrollBudget = 0, staffBudget = 0, staffPayroll = 0, payroll = 0;
};

// Club-days over the rules' contract maximum, and the club that was furthest over it.
struct ContractMaximumDays {
  int clubDays = 0;
  QString worstClub;
  int worstCount = 0, worstMaximum = 0;
};

struct SeasonRow {
  int season = 0;
  int invariantBreaks = 0;
  QMap<QString, int> breaksByKind;
  int sidesDressedShort = 0;
  int sidesWithoutTwoGoalies = 0;
  int shortestActiveRoster = -1;
  int players = 0, freeAgents = 0, retired = 0, staff = 0, contractsPastEnd = 0, newsItems = 0;
  // Of the played professional leagues' clubs' players on 15 November, else at the season's end;
  // and with the junior leagues' players too.
  double medianRosterAge = 0, medianAgeWithJuniors = 0;
  int busiestGoalieGames = 0;
  int topScorerPoints = 0;
  double wallSeconds = 0, peakMB = 0;
  ContractMaximumDays contractMaximum;
  // On the check date (15 November, else the season's end).
  StaffPerClub staffPerClub;
  LeagueAges topLeagueAges;
  LeagueBudgets topLeagueBudgets;
  // The game folder as the season's last save left it.
  double gameFolderMB = 0;
  int gameFolderFiles = 0;
  QList<FolderPart> folderParts;
  MessageTexts messageTexts;  // of the last save
  // Memory at the season's end, by kind of record.
  MemoryFigures memory;
  // The same within 2 MB of the season's most heap in use.
  MemoryFigures peakMemory;
  double simSeconds = 0;     // of the wall time: today's games and the day advance, no checks
  double simCpuSeconds = 0;  // the same work in this process's CPU time: a child's run on the core is not in it
  int autosaves = 0;         // of the day advance: its own saves, in both clocks
  double autosaveSeconds = 0, autosaveCpuSeconds = 0;
  bool continueRun = false;  // the save-and-continue check ran this season
  bool continueIdentical = false;
  QString continueNote;  // why it failed, when it did
  RealismRow realism;
};

struct ReferenceFigure {
  QString figure;
  double value = 0;
  QString source;
};

// "figure,value,source" lines after a header line; '#' lines and blank lines skipped. False with
// *error (file and line) on a line that is not three fields with a number in the second.
bool ReadReferenceFigures(const QByteArray& text, QList<ReferenceFigure>* out, QString* error);
bool ReadReferenceFile(const QString& path, QList<ReferenceFigure>* out, QString* error);

QByteArray SeasonsJson(const QString& world, quint32 seed, const QList<SeasonRow>& rows);
QByteArray SeasonsMarkdown(const QString& world, quint32 seed, const QList<SeasonRow>& rows,
                           const QList<ReferenceFigure>& reference);
