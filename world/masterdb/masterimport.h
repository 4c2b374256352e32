#pragma once
#include <QList>
#include <QString>
#include <memory>

#include "world/fictional/fictionalprogress.h"
#include "world/masterdb/masterformat.h"
#include "world/records/store/fwd.h"

// The start the modern-game wizard reads a master database for.
struct MasterStart {
  bool openingDay = false;  // the opening-day (O) blocks of players, teams and staff
  bool historical = false;  // no letter replacement; the historical selection
  int season = 2015;        // the world's season year
  // Player records carry their face type (and entry-level flag) in a 2015 database and in a
  // historical start.
  bool PlayersWithFaces() const { return season == 2015 || historical; }
};

// What the import reads into the wizard's own lists: the candidate records of the new world,
// in database order (list position = record position in its file), which the set-up moves into
// the world. Records still here when the import is destroyed are freed.
struct MasterImport {
  MasterImport() = default;
  ~MasterImport();
  MasterImport(const MasterImport&) = delete;
  MasterImport& operator=(const MasterImport&) = delete;

  QList<CLeague*> leagues;
  QList<CTeam*> teams;
  QList<CPlayer*> players;
  QList<bool> hiddenPlayers;  // field 131 of each player record
  QList<CPersonal*> staff;
  QList<bool> hiddenStaff;
  QList<CLeagueRules*> rules;
  QList<CArena*> arenas;
  QList<CTournament*> tournaments;
  // The letter table of ReplaceMasterLetters, from the letter scan (empty in a historical start).
  QString letters[12];
};

// The plain letter each entry of the letter table stands for.
const char* MasterLetterReplacement(int entry);
// Replaces every non-empty letter string of the table in `text` by its plain letter, in table
// order, case-sensitive.
void ReplaceMasterLetters(const QString (&letters)[12], QString& text);
// Fills the table from the names of the player file's records 20032, 18118, 18019, 18127, 17396
// and 17419; a record the file lacks leaves its strings empty.
void ScanMasterLetters(const QVector<MasterRecord>& players, QString (&letters)[12]);

// Reads the database of `infoFile`: the geography, templates and drafts into the world's lists,
// the candidate leagues, teams, players, staff, rules, arenas and tournaments into the result,
// names repaired (letters, encoding), dates, contracts and potentials repaired, the C or O block
// of each record by the start, penalty kinds on every league. The ethnicity table, the name
// pools and the template list are emptied first. Reports its steps through `progress` (25 in
// all). Missing files read as empty kinds.
std::unique_ptr<MasterImport> ImportMasterDatabase(const QString& infoFile, const MasterStart& start,
                                                   const FictionalProgress& progress);

// The world of the open lists as a master database of `season` (the plan world of the
// generator): every record in the reader's layout with the fields the import keeps.
MasterDatabase BuildMasterDatabase(const MasterInfo& info);
