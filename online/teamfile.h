#pragma once
#include <QByteArray>
#include <QDataStream>
#include <QDate>
#include <QDir>
#include <QString>
#include <QStringList>

#include "world/records/store/fwd.h"

// The team file of an online league: one organisation's state on one game day, written by the
// manager who runs it and imported by the commissioner's copy of the same saved game.
//
// Layout (one big-endian QDataStream of the library's default version): team id, format number,
// stamp, the manager's staff record, the team record, one record per farm team, the league's
// part for the team, one player section per player of the world's list, the placement-team
// count and that many pairs of team id and team record.

constexpr qint32 kTeamFileFormat = 19;

// Folders inside the game folder.
extern const QString kTeamFilesFolder;   // "teamfiles": the files this copy wrote
extern const QString kTeamImportFolder;  // "import" inside it: other copies' files

// "<name><nickname>.dat" with the location name and the nickname, each made safe as a file name.
QString TeamFileName(const CTeam& team);
// "<year>-<month>-<day>_<game name>", numbers without leading zeros.
QString TeamFileStamp(const QDate& date, const QString& gameName);
// The stamp of the open world: its date and its game name.
QString CurrentTeamFileStamp();

// The teams whose records follow the player sections: for every player of the list in order whose
// record changed and who plays for an existing team outside his franchise's organisation, the team
// he plays for (listed once per such player).
QList<CTeam*> TeamFilePlacementTeams();

// Writes the team file of `team`, run by `manager`, to `out`.
void WriteTeamFile(QDataStream& out, const CTeam& team, const CPersonal& manager);
// Writes it into "teamfiles" of the game folder (made when missing), replacing a file of its
// name only once the new one is complete. False with *error set when it cannot be written.
bool SaveTeamFile(const QDir& gameFolder, const CTeam& team, const CPersonal& manager, QString* error = nullptr);

enum class TeamFileVerdict {
  Skipped,   // empty, its first number names no team of this world, or the importer's own: not reported
  Imported,  // applied
  Invalid,   // refused whole; the world is as it was
};

struct TeamFileOutcome {
  TeamFileVerdict verdict = TeamFileVerdict::Skipped;
  CTeam* team = nullptr;  // the team the file names (Imported and Invalid)
  QString reason;         // why it was refused
};

// Imports one team file for the copy whose manager runs `importerTeam` (-1 none). The file is
// read whole into scratch records first; it is applied only when its format and stamp match
// (`expectedStamp`), the stream is sound and ends with the file, every id names a record of this
// world, and it speaks for a human-run team other than the importer's. Placement records are
// taken only for teams that the file's changed players play for.
TeamFileOutcome ImportTeamFileBytes(const QByteArray& bytes, qint32 importerTeam, const QString& expectedStamp);

struct TeamFileImportReport {
  bool folderMissing = false;
  quint16 imported = 0;
  QList<CTeam*> invalid;  // in reading order
  QString title;          // "Done" or "Warning!"
  QString text;           // rich text: the names are escaped
};

// Imports every plain file of "teamfiles/import" in the game folder in name order and says how it
// went. The files stay where they are.
TeamFileImportReport ImportTeamFiles(const QDir& gameFolder, qint32 importerTeam);
