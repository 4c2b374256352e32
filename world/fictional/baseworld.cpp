// The base world of a fictional game and the emptying of the world the wizard built.
#include "world/fictional/baseworld.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <memory>

#include "world/players/playerfile.h"
#include "world/records/base/folders.h"
#include "world/records/database/database.h"
#include "world/records/database/personfiles.h"
#include "world/records/database/quickstartgame.h"
#include "world/records/geography.h"
#include "world/records/geographyfileversions.h"
#include "world/records/injury.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/teams/teamfile.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("StartFictionalGameDialog", text); }

constexpr int kDefaultNationIndex = 201;
constexpr int kDefaultRegionId = 21;

// A base-world file read by its own reader, with the progress shown before it; the nations
// (null here) are read by ReadNations.
struct BaseWorldFile {
  int step;
  const char* text;
  const char* name;
  bool (*read)(const QString& folder, QString* error);
};
constexpr int kFlagsPerUpdate = 32;

// After "continents.dat", in load order: nations refer to cities, regions to nations and states.
const BaseWorldFile kFiles[] = {
    {5, QT_TRANSLATE_NOOP("StartFictionalGameDialog", "Load Cities ..."), "cities.dat", ReadCitiesFile},
    {6, QT_TRANSLATE_NOOP("StartFictionalGameDialog", "Load States ..."), "states.dat", ReadStatesFile},
    {7, QT_TRANSLATE_NOOP("StartFictionalGameDialog", "Load Nations ..."), "nations.dat", nullptr},
    {7, QT_TRANSLATE_NOOP("StartFictionalGameDialog", "Load Regions ..."), "regions.dat", ReadRegionsFile},
    {8, QT_TRANSLATE_NOOP("StartFictionalGameDialog", "Load Templates ..."), "template.dat", ReadTemplatesFile},
    {8, QT_TRANSLATE_NOOP("StartFictionalGameDialog", "Load Tactice Templates ..."), "tactic_templates.dat",
     ReadTacticTemplatesFile},
};
constexpr int kNamesStep = 17;

// "nations.dat" by the nation record reader, then every nation's flag, reporting `text` again
// every few flags: loading all the pictures at once would keep the window from repainting.
bool ReadNations(const QString& folder, QString* error, const FictionalProgress& progress, int step,
                 const QString& text) {
  if (!ReplaceRecordList(folder, RecordFiles::Nations, g_NationList, g_NationFileVersion, ReadRecordMember<CNation>,
                         error))
    return false;
  for (int i = 0; i < g_NationList.size(); ++i) {
    CNation* nation = g_NationList.at(i);
    // Files before the stored position keep the nations in list order.
    if (g_NationFileVersion < NationFileVersion::kWithIndex) nation->index = i;
    if (i > 0 && i % kFlagsPerUpdate == 0) progress.Update(step, text);
    nation->LoadFlag();
  }
  return true;
}

// True when "continents.dat" of `folder` exists and begins with this program's data version.
bool HasCurrentDataVersion(const QString& folder) {
  RecordFileReader reader;
  return reader.Open(folder, RecordFiles::Continents) && !reader.Missing();
}

}  // namespace

QString BaseWorldFolder() {
  const QString name = QuickstartFolderName(QString(), 0);
  const QString found = FindQuickstartFolder(name);
  if (!found.isEmpty()) return found;
  return QDir(g_FolderList.value(VKR_CUST_DATA)).filePath(QStringLiteral("quickstart_games/") + name);
}

QString InvalidDatabaseVersionText() { return Tr("Invalid Database Version!"); }

BaseWorldImport ImportBaseWorld(const QString& folder, const QString& injuriesPath, const FictionalProgress& progress,
                                QString* problems) {
  QStringList trouble;
  auto note = [&trouble](const char* file, const QString& why) {
    trouble << QStringLiteral("\"%1\" %2").arg(QString::fromLatin1(file), why);
  };
  progress.Open(kBaseWorldImportSteps);
  progress.Update(1, Tr("Copy Files ..."));
  progress.Update(4, Tr("Load Continents ..."));
  if (!HasCurrentDataVersion(folder)) {
    progress.Close();
    if (problems) *problems = InvalidDatabaseVersionText();
    return BaseWorldImport::kInvalidVersion;
  }
  // Each reader sets the stream format from its own file's format number.
  QString why;
  if (!ReadContinentsFile(folder, &why)) note("continents.dat", why);
  for (const BaseWorldFile& file : kFiles) {
    const QString text = Tr(file.text);
    progress.Update(file.step, text);
    why.clear();
    const bool read = file.read ? file.read(folder, &why) : ReadNations(folder, &why, progress, file.step, text);
    if (!read) note(file.name, why);
  }
  why.clear();
  if (!LoadInjuryTypes(injuriesPath, &why) || !why.isEmpty()) note("injuries.txt", why);
  progress.Update(kNamesStep, Tr("Import Names ..."));
  why.clear();
  if (!ReadNamesFile(folder, &why)) note("names.dat", why);
  progress.Close();
  if (problems) *problems = trouble.join(QLatin1Char('\n'));
  return BaseWorldImport::kImported;
}

BaseWorldImport ImportBaseWorld(const FictionalProgress& progress, QString* problems) {
  return ImportBaseWorld(BaseWorldFolder(), InjuryTypesPath(), progress, problems);
}

CNation* DefaultFictionalNation() {
  if (CNation* nation = GetNationByIndex(kDefaultNationIndex)) return nation;
  return GetNationByIndex(0);
}

CRegion* DefaultFictionalRegion() { return GetRegionById(kDefaultRegionId); }

void CloseFictionalWorld() {
  if (g_Database) {
    g_Database->CloseGame(false);
    return;
  }
  // No open game object yet: a passing one frees the lists (it owns no folder handles).
  DATABASE closer{QString()};
  closer.CloseGame(false);
}
