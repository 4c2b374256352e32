#include "world/teams/teamfile.h"

#include <QDir>
#include <algorithm>

#include "world/helper/worldsetup.h"
#include "world/players/playeridtable.h"
#include "world/players/scoutingreport.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"
#include "world/teams/teamfileversions.h"

namespace {

// Lower bounds of one record, for the check of a count against the bytes that follow.
constexpr qint64 kMinTeamRecordBytes = 256;
constexpr qint64 kMinTacticTemplateBytes = 4 + 4 + 2 * kTacticSettingCount + kZoneTableSize;

// Whether the sorted file names hold "<key>.png" or a name that starts with "<key>_".
bool HoldsLogoFile(const QStringList& names, const QString& key) {
  if (std::binary_search(names.cbegin(), names.cend(), key + QStringLiteral(".png"))) return true;
  const QString prefix = key + QLatin1Char('_');
  const auto at = std::lower_bound(names.cbegin(), names.cend(), prefix);
  return at != names.cend() && at->startsWith(prefix);
}

// Loads the teams' logos. The folder is listed once for the list: a team none of whose logo files
// lie there finds none, so it is not looked up on its own (each look-up lists the folder again).
// idle() runs before each logo is loaded.
void LoadTeamLogos(const QList<CTeam*>& list, const std::function<void()>& idle) {
  QDir* folder = g_GameFolders.teamLogos;
  if (!folder) return;
  QStringList names = folder->entryList(QDir::Files | QDir::Hidden | QDir::System);
  std::sort(names.begin(), names.end());
  for (int i = 0; i < list.size(); ++i) {
    CTeam* team = list.at(i);
    const QString key = team->GetLogoFileName(false);
    const bool plainName = !key.contains(QLatin1Char('/')) && !key.contains(QLatin1Char('\\'));
    if (key.isEmpty() || (plainName && !HoldsLogoFile(names, key))) continue;
    if (idle) idle();
    team->LoadLogoPixmap();
  }
}

// Reads a team list; `recordVersion` is the layout of the records, -1 for the file's own version.
// The progress is told before each record, and idle() runs before each logo.
bool ReadTeamList(const QString& folder, const RecordFileInfo& info, QList<CTeam*>& list, qint32& fileVersion,
                  qint32 recordVersion, QString* error, const RecordProgress& progress = {},
                  const std::function<void()>& idle = {}) {
  QList<CScoutingReport*> reports;
  const bool ok = ReplaceRecordList(
      folder, info, list, fileVersion,
      [&](QDataStream& in, CTeam& team, qint32 version) {
        team.Read(in, recordVersion < 0 ? version : recordVersion, &reports);
      },
      error, kMinTeamRecordBytes, progress);
  if (!ok) {
    qDeleteAll(reports);
    return false;
  }
  AttachScoutingReports(reports);
  LoadTeamLogos(list, idle);
  return true;
}

}  // namespace

namespace RecordFiles {
const RecordFileInfo Teams{"teams.dat", TeamFileVersion::kCurrent, TeamFileVersion::kWithQt5Stream, false};
const RecordFileInfo AllStarTeams{"allstarteams.dat", AllStarTeamFileVersion::kCurrent,
                                  AllStarTeamFileVersion::kWithQt5Stream, false};
const RecordFileInfo TacticTemplates{"tactic_templates.dat", TacticTemplateFileVersion::kCurrent,
                                     TacticTemplateFileVersion::kWithQt5Stream, false};
}  // namespace RecordFiles

bool ReadTeamsFile(const QString& folder, QString* error, const RecordProgress& progress,
                   const std::function<void()>& idle) {
  if (!ReadTeamList(folder, RecordFiles::Teams, g_TeamList, g_TeamFileVersion, -1, error, progress, idle)) return false;
  // Older files kept no total of the open offers: count them on the players.
  if (g_TeamFileVersion < TeamFileVersion::kWithOfferTotal) RebuildPendingOfferTotals();
  return true;
}

bool WriteTeamsFile(const QString& folder, QString* error) {
  const PlayerIdTable playerIds;  // the teams' lists of players are written as ids
  return WriteRecordList(folder, RecordFiles::Teams, g_TeamList, WriteRecordMember<CTeam>, error);
}

bool ReadAllStarTeamsFile(const QString& folder, QString* error) {
  return ReadTeamList(folder, RecordFiles::AllStarTeams, g_AllStarTeamList, g_AllStarTeamFileVersion, g_TeamFileVersion,
                      error);
}

bool WriteAllStarTeamsFile(const QString& folder, QString* error) {
  return WriteRecordList(folder, RecordFiles::AllStarTeams, g_AllStarTeamList, WriteRecordMember<CTeam>, error);
}

bool ReadTacticTemplatesFile(const QString& folder, QString* error) {
  return ReplaceRecordList(folder, RecordFiles::TacticTemplates, g_TacticTemplateList, g_TacticTemplateFileVersion,
                           ReadRecordMember<CTacticTemplate>, error, kMinTacticTemplateBytes);
}

bool WriteTacticTemplatesFile(const QString& folder, QString* error) {
  return WriteRecordList(folder, RecordFiles::TacticTemplates, g_TacticTemplateList, WriteRecordMember<CTacticTemplate>,
                         error);
}
