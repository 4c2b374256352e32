#include "world/teams/teamfile.h"

#include "world/helper/worldsetup.h"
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

// Reads a team list; `recordVersion` is the layout of the records, -1 for the file's own version.
bool ReadTeamList(const QString& folder, const RecordFileInfo& info, QList<CTeam*>& list, qint32& fileVersion,
                  qint32 recordVersion, QString* error, const RecordProgress& progress = {}) {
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
  if (g_GameFolders.teamLogos) {
    for (CTeam* team : list) team->LoadLogoPixmap();
  }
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

bool ReadTeamsFile(const QString& folder, QString* error, const RecordProgress& progress) {
  if (!ReadTeamList(folder, RecordFiles::Teams, g_TeamList, g_TeamFileVersion, -1, error, progress)) return false;
  // Older files kept no total of the open offers: count them on the players.
  if (g_TeamFileVersion < TeamFileVersion::kWithOfferTotal) RebuildPendingOfferTotals();
  return true;
}

bool WriteTeamsFile(const QString& folder, QString* error) {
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
