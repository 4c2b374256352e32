/*
 * Writes a human manager's team as one file and takes such files into another copy of the same
 * game. WriteTeamFile fixes the order of the records, and the import reads them in that order with
 * nothing in between to resynchronise on. Importing has two phases: CheckRecords reads the whole
 * file into scratch objects and notes positions, then Commit seeks back and reads into the live
 * world. A refused file therefore changes nothing, and any change to the layout has to be made in
 * the writer, the check and the commit together.
 */
#include "online/teamfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <memory>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/filenames.h"
#include "world/records/base/trace.h"
#include "world/records/database/database.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

const QString kTeamFilesFolder = QStringLiteral("teamfiles");
const QString kTeamImportFolder = QStringLiteral("import");

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("TeamFile", text); }

// A team file carries one section per player besides a few records: far below this.
constexpr qint64 kMaxTeamFileBytes = 256LL * 1024 * 1024;

// True when the player's current team is a farm of the team that owns him, going by its list of
// parents. Such a team needs no placement record.
bool FollowsOwnOrganisation(const CPlayer& player, const CTeam& current) {
  for (qint32 parent : current.parentTeams)
    if (parent == player.franchiseTeamId) return true;
  return false;
}

TeamFileOutcome Refused(CTeam* team, const QString& reason) {
  TeamFileOutcome outcome;
  outcome.verdict = TeamFileVerdict::Invalid;
  outcome.team = team;
  outcome.reason = reason;
  return outcome;
}

// Where each record of a checked file starts, so that the commit reads them again in place.
struct CheckedTeamFile {
  // Positions are byte offsets in the import buffer, valid only while that buffer holds the same
  // data.
  qint64 manager = 0;
  qint64 team = 0;
  QList<qint64> farms;
  CLeague::TeamFilePart leaguePart;
  QVector<TeamFilePlayerSection> players;
  QList<QPair<CTeam*, qint64>> placements;  // only those to be taken
};

// Reading into a scratch team tests the record and moves the stream past it without touching the
// live team. The id must match too, since a readable record of another team would overwrite the
// wrong one.
bool ReadsAsTeam(QDataStream& in, qint32 id) {
  auto scratch = std::make_unique<CTeam>();
  scratch->Read(in, RecordFiles::Teams.writtenVersion);
  return in.status() == QDataStream::Ok && scratch->id == id;
}

// Answers an empty text for a good file, otherwise the reason for refusing it. The records have no
// index, so each must be read in turn to find where the next begins.
QString CheckRecords(QBuffer& buffer, QDataStream& in, const CTeam& team, CheckedTeamFile& file) {
  file.manager = buffer.pos();
  {
    auto scratch = std::make_unique<CPersonal>();
    scratch->Read(in, RecordFiles::Personal.writtenVersion);
    if (in.status() != QDataStream::Ok) return Tr("its manager record is damaged");
    if (scratch->id != team.GetGmIndex()) return Tr("its manager is not the team's general manager");
  }
  file.team = buffer.pos();
  if (!ReadsAsTeam(in, team.id)) return Tr("its team record is damaged or names another team");
  // The file holds no farm count. Writer and reader both go by GetFarmTeams(false), so they must
  // agree on number and order.
  for (const CTeam* farm : team.GetFarmTeams(false)) {
    file.farms << buffer.pos();
    if (!ReadsAsTeam(in, farm->id)) return Tr("a farm team record is damaged or names another team");
  }
  if (!CLeague::ParseTeamFilePart(in, file.leaguePart)) return Tr("its league part is damaged");
  QString reason;
  if (!ReadPlayersFromTeamFile(team.id, in, file.players, &reason)) return reason;

  // Placement records only for the teams that the file's changed players play for.
  QSet<qint32> playedFor;
  for (const TeamFilePlayerSection& section : qAsConst(file.players))
    if (section.changed) playedFor.insert(section.team);
  const qint32 count = ReadCount(in, g_PlayerList.size(), 4);
  for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
    qint32 id = kNoIndex;
    in >> id;
    CTeam* placed = GetTeamByIndex(id);
    if (!placed) return Tr("a placement team does not exist");
    // Taken after the id, so that the later read starts at the record itself.
    const qint64 at = buffer.pos();
    if (!ReadsAsTeam(in, id)) return Tr("a placement team record is damaged or names another team");
    // Records that are not wanted are still read and checked, because that is the only way to
    // reach the next one.
    if (playedFor.contains(id)) file.placements << qMakePair(placed, at);
  }
  if (in.status() != QDataStream::Ok) return Tr("it is damaged or cut short");
  if (!buffer.atEnd()) return Tr("it holds more than a team file");
  return QString();
}

// The live team is emptied first, so that Read does not add to what it held before.
void ReadTeamAt(QBuffer& buffer, QDataStream& in, qint64 at, CTeam& team) {
  buffer.seek(at);
  team.Clear();
  team.Read(in, RecordFiles::Teams.writtenVersion);
}

// Runs only after CheckRecords has passed the same bytes, and so has no failure path of its own.
void Commit(QBuffer& buffer, QDataStream& in, CTeam& team, CPersonal& manager, CLeague& league,
            const CheckedTeamFile& file) {
  // Players first: a team record read counts its open offers on them.
  ApplyPlayersFromTeamFile(team.id, file.players);
  buffer.seek(file.manager);
  manager.Read(in, RecordFiles::Personal.writtenVersion);
  // Taken before the team's own record is replaced, so the list still matches the offsets noted
  // during the check.
  const QList<CTeam*> farms = team.GetFarmTeams(false);
  ReadTeamAt(buffer, in, file.team, team);
  for (int i = 0; i < farms.size(); ++i) ReadTeamAt(buffer, in, file.farms.at(i), *farms.at(i));
  league.ApplyTeamFilePart(team.id, file.leaguePart);
  for (const auto& placement : file.placements) ReadTeamAt(buffer, in, placement.second, *placement.first);
  // Sent once, after all records are in place, so listeners do not see a half-imported team.
  EmitWorldEvent(TeamEdited{team.id});
}

// The text is HTML because of its line breaks, hence the escaping of team names: a "&" in one
// would otherwise be read as markup.
QString ReportText(quint16 imported, const QList<CTeam*>& invalid) {
  if (invalid.isEmpty())
    return (imported == 1 ? Tr("%1 file successfully imported.") : Tr("%1 files successfully imported.")).arg(imported);
  QString text = (imported == 1 ? Tr("%1 file successfully imported. The following teamfiles are invalid:<br>")
                                : Tr("%1 files successfully imported. The following teamfiles are invalid:<br>"))
                     .arg(imported);
  for (const CTeam* team : invalid) text += team->GetFullName(-1).toHtmlEscaped() + QStringLiteral("<br>");
  return text;
}

}  // namespace

QString TeamFileName(const CTeam& team) {
  return SafeFileNameText(team.GetName(true)) + SafeFileNameText(team.nickname) + QStringLiteral(".dat");
}

// Month and day are not padded: 5 March 2024 in the game "Test" gives "2024-3-5_Test". The import
// compares the stamp as text, so changing this form makes existing files unreadable.
QString TeamFileStamp(const QDate& date, const QString& gameName) {
  return QStringLiteral("%1-%2-%3_%4").arg(date.year()).arg(date.month()).arg(date.day()).arg(gameName);
}

QString CurrentTeamFileStamp() {
  return TeamFileStamp(WorldDate(), g_Database ? g_Database->GetGameName() : QString());
}

// Looks for changed players who play outside the organisation that owns them. A team is added once
// per such player, so it can occur more than once, and the list cannot outgrow g_PlayerList, the
// bound CheckRecords hands to ReadCount.
QList<CTeam*> TeamFilePlacementTeams() {
  QList<CTeam*> teams;
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    if (!player || !player->changed || player->franchiseTeamId == player->team) continue;
    CTeam* current = GetTeamByIndex(player->team);
    if (!current || !GetTeamByIndex(player->franchiseTeamId) || FollowsOwnOrganisation(*player, *current)) continue;
    teams << current;
  }
  return teams;
}

// The id comes first so that the import can name the team even when it refuses the rest, followed
// by format and stamp, which are tested before any record is read.
void WriteTeamFile(QDataStream& out, const CTeam& team, const CPersonal& manager) {
  out << team.id << kTeamFileFormat << CurrentTeamFileStamp();
  manager.Write(out);
  team.Write(out);
  for (const CTeam* farm : team.GetFarmTeams(false)) farm->Write(out);
  if (const CLeague* league = GetLeagueByIndex(team.league)) {
    league->WriteTeamFilePart(team.id, out);
  } else {
    out << qint32(0) << qint32(0);  // no league: an empty part keeps the file in step
  }
  ExportPlayersToTeamFile(team.id, out);
  const QList<CTeam*> placed = TeamFilePlacementTeams();
  out << static_cast<qint32>(placed.size());
  for (const CTeam* other : placed) {
    out << other->id;
    other->Write(out);
  }
}

bool SaveTeamFile(const QDir& gameFolder, const CTeam& team, const CPersonal& manager, QString* error) {
  const auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  QDir folder(gameFolder);
  if (!folder.exists(kTeamFilesFolder) && !folder.mkdir(kTeamFilesFolder))
    return fail(Tr("The folder \"%1\" could not be made.").arg(kTeamFilesFolder));
  folder.cd(kTeamFilesFolder);
  const QString path = PathInsideFolder(folder, TeamFileName(team));
  if (path.isEmpty()) return fail(Tr("The team's name gives no file name."));
  // QSaveFile writes to a temporary file and replaces the target on commit, so a failed save
  // leaves an earlier team file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(Tr("\"%1\" could not be written.").arg(path));
  QDataStream out(&file);
  WriteTeamFile(out, team, manager);
  if (out.status() != QDataStream::Ok || !file.commit()) return fail(Tr("\"%1\" could not be written.").arg(path));
  return true;
}

// Cheap header tests come first, then the full check, and the world is changed only in Commit. An
// unknown team id gives an outcome without a team, since there is none to report.
TeamFileOutcome ImportTeamFileBytes(const QByteArray& bytes, qint32 importerTeam, const QString& expectedStamp) {
  QByteArray data(bytes);
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QDataStream in(&buffer);
  qint32 id = kNoIndex;
  in >> id;
  CTeam* team = in.status() == QDataStream::Ok ? GetTeamByIndex(id) : nullptr;
  if (!team) return TeamFileOutcome();

  qint32 format = 0;
  QString stamp;
  in >> format >> stamp;
  if (in.status() != QDataStream::Ok || format != kTeamFileFormat || stamp != expectedStamp) {
    if (g_trace_mode) TraceLog(QStringLiteral("%1: %2 != %3").arg(team->GetFullName(-1), expectedStamp, stamp));
    return Refused(team, Tr("it is of another day or game"));
  }
  if (!team->humanControlled) return Refused(team, Tr("its team is not run by a human manager"));
  if (team->id == importerTeam) {
    // His own copy holds his team already: nothing to take, nothing to report.
    TeamFileOutcome own;
    own.team = team;
    own.reason = Tr("it is the importer's own team");
    return own;
  }
  // Manager and league are looked up before the check because Commit writes into these live
  // objects.
  CPersonal* manager = GetPersonalByIndex(team->GetGmIndex());
  if (!manager) return Refused(team, Tr("its team has no general manager"));
  CLeague* league = GetLeagueByIndex(team->league);
  if (!league) return Refused(team, Tr("its team has no league"));

  CheckedTeamFile file;
  const QString reason = CheckRecords(buffer, in, *team, file);
  if (!reason.isEmpty()) {
    if (g_trace_mode) TraceLog(QStringLiteral("%1: %2").arg(team->GetFullName(-1), reason));
    return Refused(team, reason);
  }
  Commit(buffer, in, *team, *manager, *league, file);
  TeamFileOutcome outcome;
  outcome.verdict = TeamFileVerdict::Imported;
  outcome.team = team;
  return outcome;
}

TeamFileImportReport ImportTeamFiles(const QDir& gameFolder, qint32 importerTeam) {
  TeamFileImportReport report;
  report.title = Tr("Done");
  QDir folder(gameFolder);
  if (!folder.cd(kTeamFilesFolder) || !folder.cd(kTeamImportFolder)) {
    report.folderMissing = true;
    report.text = Tr("No files imported");
    return report;
  }
  // Worked out once, so all files in the run are held against the same day and game.
  const QString expected = CurrentTeamFileStamp();
  // Sorted by name to make the order repeatable: if two files carry the same team, the later name
  // is applied last.
  const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
  for (const QFileInfo& info : files) {
    if (info.size() == 0) continue;
    QFile file(info.absoluteFilePath());
    if (info.size() > kMaxTeamFileBytes || !file.open(QIODevice::ReadOnly)) continue;
    const TeamFileOutcome outcome = ImportTeamFileBytes(file.readAll(), importerTeam, expected);
    // The bound keeps the counter from wrapping to 0 after 65535 files.
    if (outcome.verdict == TeamFileVerdict::Imported && report.imported < 0xFFFF) ++report.imported;
    if (outcome.verdict == TeamFileVerdict::Invalid) report.invalid << outcome.team;
  }
  if (!report.invalid.isEmpty()) report.title = Tr("Warning!");
  report.text = ReportText(report.imported, report.invalid);
  return report;
}
