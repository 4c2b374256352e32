#include "world/helper/shippedworlds.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "world/leagues/fictionalworld.h"
#include "world/leagues/historicalquickstart.h"
#include "world/leagues/league.h"
#include "world/masterdb/mastergenerator.h"
#include "world/players/player.h"
#include "world/players/playertemplate.h"
#include "world/records/arena.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/database/quickstart.h"
#include "world/records/geography.h"
#include "world/records/names.h"
#include "world/records/nationflag.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/records/worldplan.h"
#include "world/staff/personal.h"
#include "world/teams/tacticedit.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

bool Fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

QString PlanFolder(const QString& dataFolder) { return QDir(dataFolder).filePath(QStringLiteral("database/world")); }

// The program folders the generation reads and writes, set for its run and restored after it:
// the data folder, a scratch custom data folder (logo templates) and a scratch saved-games
// folder that holds the game whose logos the quick start copies.
class GenerationFolders {
 public:
  explicit GenerationFolders(const QString& dataFolder) : m_saved(g_FolderList) {
    while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
    g_FolderList[VKR_APP_DATA] = dataFolder;
    g_FolderList[VKR_CUST_DATA] = m_custom.path();
    g_FolderList[VKR_SAVEDGAMES] = m_saves.path();
  }
  ~GenerationFolders() { g_FolderList = m_saved; }
  bool ok() const { return m_custom.isValid() && m_saves.isValid(); }

 private:
  QStringList m_saved;
  QTemporaryDir m_custom;
  QTemporaryDir m_saves;
};

// The open game of the generation: its folders receive the logos; closed and the world
// emptied when it ends.
class GenerationGame {
 public:
  explicit GenerationGame(const QString& name) : m_previous(g_Database), m_ownState(!g_WorldState) {
    if (m_ownState) g_WorldState = new CWorldState();
    g_Database = new DATABASE(name + QStringLiteral(".lg"));
    m_open = g_Database->CreateGameFolders();
    g_GameFolders.gameOpen = m_open;
  }
  ~GenerationGame() {
    ClearAllRecordLists();
    delete g_Database;
    g_Database = m_previous;
    g_GameFolders.gameOpen = false;
    if (m_ownState) {
      delete g_WorldState;
      g_WorldState = nullptr;
    }
  }
  bool open() const { return m_open; }

 private:
  DATABASE* m_previous;
  bool m_ownState;
  bool m_open = false;
};

bool WriteText(const QString& path, const QString& text, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
    return Fail(error, QStringLiteral("%1 cannot be written").arg(path));
  return true;
}

// Sets a per-unit choice for the units first..last.
void SetUnitChoices(TacticSettings& settings, int firstIndex, int first, int last, int value) {
  for (int unit = first; unit <= last; ++unit) SetTacticChoice(settings, firstIndex + unit, value);
}

// The three templates a manager finds in a new world for his gameplan: the default settings, a
// patient game that protects a lead and an aggressive one that chases a goal.
void AddShippedTacticTemplates() {
  constexpr int kLastLine = 3, kLastPowerPlay = 7, kFirstPenaltyKill = 8, kLastPenaltyKill = 12;
  constexpr int kFirstFourOnFour = 13, kLastUnit = kTacticUnitCount - 1;
  const auto add = [](const char* name) {
    auto* tmpl = new CTacticTemplate();
    tmpl->id = g_TacticTemplateList.size();
    tmpl->name = QString::fromLatin1(name);
    g_TacticTemplateList.append(tmpl);
    return tmpl;
  };
  add("Balanced");

  TacticSettings& defensive = add("Defensive")->settings;
  SetUnitChoices(defensive, kSettingZoneEntry, 0, kLastLine, 0);       // dump the puck in
  SetUnitChoices(defensive, kSettingCheckingEffort, 0, kLastLine, 1);  // passive: hold the shape
  SetUnitChoices(defensive, kSettingRiskTaking, 0, kLastUnit, 1);      // low-risk
  SetUnitChoices(defensive, kSettingRiskTaking, kFirstPenaltyKill, kLastPenaltyKill, 0);
  SetUnitChoices(defensive, kSettingTempo, 0, kLastLine, 1);  // low
  SetUnitChoices(defensive, kSettingTempo, kFirstFourOnFour, kLastUnit, 1);
  SetUnitChoices(defensive, kSettingShotPass, 0, kLastLine, 0);  // shoot from the point
  SetTacticPullGoalie(defensive, false, 3);                      // slow
  SetTacticPullGoalie(defensive, true, 2);                       // normal

  TacticSettings& attacking = add("Attacking")->settings;
  SetUnitChoices(attacking, kSettingZoneEntry, 0, 1, 2);                // top lines pass in
  SetUnitChoices(attacking, kSettingCheckingEffort, 0, kLastLine, 3);   // active forecheck
  SetUnitChoices(attacking, kSettingRiskTaking, 0, kLastPowerPlay, 3);  // high-risk
  SetUnitChoices(attacking, kSettingRiskTaking, kFirstFourOnFour, kLastUnit, 3);
  SetUnitChoices(attacking, kSettingTempo, 0, kLastPowerPlay, 3);     // high
  SetUnitChoices(attacking, kSettingShotPass, 0, kLastPowerPlay, 2);  // pass for the better chance
  SetTacticPullGoalie(attacking, false, 0);                           // very fast
  SetTacticPullGoalie(attacking, true, 0);
  // The scoring lines take more of the even-strength minutes; the four lines still share 60.
  attacking[5] = 24, attacking[6] = 20, attacking[7] = 12, attacking[8] = 4;
}

}  // namespace

const ShippedWorld& MajorsWorld() {
  static const ShippedWorld world{
      QStringLiteral("Majors"), 2015,
      QStringLiteral("The 2015 season on 15 August: a fictional top league of 30 clubs with its farm league, "
                     "junior leagues in Canada, the United States and Sweden, and national leagues in Sweden, "
                     "Finland, Russia, the Czech Republic, Germany and Switzerland.")};
  return world;
}

const ShippedWorld& OpeningDayWorld() {
  static const ShippedWorld world{
      QStringLiteral("OpeningDay"), 2014,
      QStringLiteral("The 2014 season on 15 August: the same fictional hockey world a year earlier, with "
                     "other clubs and players, weeks before opening day.")};
  return world;
}

namespace {

// Writes the open world as a whole game folder into quickstart_games/<name>.quick below `root`,
// beside the target first and put in its place once complete; with `withInfo` false without its
// "info.dat", so that the quick-start list does not offer it.
bool WriteOpenWorldAsQuickstart(const QString& root, const ShippedWorld& world, bool withInfo, QString* error) {
  const QString target = QDir(root).filePath(QStringLiteral("quickstart_games/%1.quick").arg(world.name));
  return ReplaceQuickstartFolder(target, g_Database->GameFolderPath(), {world.description, world.name}, withInfo, {},
                                 error);
}

// The world of the plan (already read) written as the quick start.
bool WritePlannedWorld(const WorldPlan& plan, const QString& dataFolder, const QString& root, const ShippedWorld& world,
                       quint32 seed, QString* error) {
  if (!g_TeamList.isEmpty() || !g_PlayerList.isEmpty()) return Fail(error, QStringLiteral("the world is not empty"));
  GenerationFolders folders(dataFolder);
  if (!folders.ok()) return Fail(error, QStringLiteral("no scratch folder for the generation"));
  GenerationGame game(world.name);
  if (!game.open()) return Fail(error, QStringLiteral("the generation's game folder cannot be made"));
  if (!CreateWorldFromPlan(plan, world.season, seed, error)) return false;
  AddShippedTacticTemplates();
  // Written beside the quick start and put in its place only when complete, so a failed run
  // leaves the previous world whole.
  if (!WriteOpenWorldAsQuickstart(root, world, true, error)) return false;
  // The same world as the master database of real size that the modern-game wizard reads.
  const QString master = world.season == 2015 ? QStringLiteral("master") : QStringLiteral("master_2014");
  const MasterInfo info{QStringLiteral("%1 %2").arg(world.name).arg(world.season), QStringLiteral("Velkora 2"),
                        world.description};
  return WriteWorldAsMasterDatabase(QDir(root).filePath(QStringLiteral("database/") + master), info, world.season,
                                    error);
}

}  // namespace

namespace {

constexpr int kHistoricalFirstSeason = 1966;
constexpr int kHistoricalFreeStaff = 10;  // of each role, in the historical world's own staff list

}  // namespace

const ShippedWorld& HistoricalWorld() {
  static const ShippedWorld world{QStringLiteral("Historical"), kHistoricalFirstSeason,
                                  QStringLiteral("The historical world: every season from 1966 to 2014 of a "
                                                 "senior league and its rival league of the 1970s.")};
  return world;
}

bool WriteShippedHistoricalFolder(const QString& dataFolder, const QString& root, quint32 seed, QString* error) {
  WorldPlan plan;
  if (!ReadWorldPlan(PlanFolder(dataFolder), &plan, error)) return false;
  if (!g_TeamList.isEmpty() || !g_PlayerList.isEmpty()) return Fail(error, QStringLiteral("the world is not empty"));
  GenerationFolders folders(dataFolder);
  if (!folders.ok()) return Fail(error, QStringLiteral("no scratch folder for the generation"));
  const ShippedWorld& world = HistoricalWorld();
  GenerationGame game(world.name);
  if (!game.open()) return Fail(error, QStringLiteral("the generation's game folder cannot be made"));
  RandSeedValue(seed);
  g_WorldState->Season = world.season;
  g_WorldState->Date = QDate(world.season, 10, 7);
  g_WorldState->StartSeason = static_cast<quint16>(world.season);
  g_WorldState->GameMode = kHistoricalWorld;
  BuildPlannedGeography(plan);
  const QStringList nameProblems = ImportNameLists();
  if (!nameProblems.isEmpty()) return Fail(error, nameProblems.join(QLatin1Char('\n')));
  QString why;
  if (!ReadPlayerTemplatesCsv(PlayerTemplatesCsvPath(), g_TemplateList, &why)) return Fail(error, why);
  AddShippedTacticTemplates();
  AppendShippedHistoricalLeagues();
  MakeShippedHistoricalRecords(g_TeamList, g_PlayerList, g_DraftList);
  const int home = std::max(0, GetNationIndexByName(QStringLiteral("Canada")));
  for (CPlayer* player : qAsConst(g_PlayerList)) {
    DrawPersonName(player, -1, -1);
    player->SetNationality(static_cast<quint16>(home));
    // A template of his position: the season's set-up develops him toward it and keeps his
    // position (without one it draws a new position).
    player->ChooseArchetype(-1);
  }
  for (CTeam* team : qAsConst(g_TeamList)) {
    auto* arena = new CArena();
    arena->SetId(static_cast<quint16>(g_ArenaList.size()));
    g_ArenaList.append(arena);
    arena->GenerateForTeam(*team, 0);
    team->arena = arena->id;
  }
  for (int i = 0; i < kHistoricalFreeStaff; ++i) {
    for (const qint32 role : {1, 2, 4, 5}) {
      auto* staff = new CPersonal();
      staff->id = g_PersonalList.size();
      g_PersonalList.append(staff);
      staff->GenerateFictionalStaff(role, -1, g_LeagueList.value(0));
    }
  }
  LinkPersonNames();
  return WriteOpenWorldAsQuickstart(root, world, false, error);
}

bool WriteShippedWorld(const QString& dataFolder, const QString& root, const ShippedWorld& world, quint32 seed,
                       QString* error) {
  WorldPlan plan;
  return ReadWorldPlan(PlanFolder(dataFolder), &plan, error) &&
         WritePlannedWorld(plan, dataFolder, root, world, seed, error);
}

bool WriteShippedWorlds(const QString& dataFolder, const QString& root, quint32 seed, QString* error) {
  WorldPlan plan;
  if (!ReadWorldPlan(PlanFolder(dataFolder), &plan, error)) return false;
  const QDir database(QDir(root).filePath(QStringLiteral("database")));
  if (!QDir().mkpath(database.filePath(QStringLiteral("nation_flags"))))
    return Fail(error, QStringLiteral("%1 cannot be made").arg(database.filePath(QStringLiteral("nation_flags"))));
  for (const PlannedNation& nation : plan.nations) {
    QString why;
    const QImage flag = DrawNationFlag(nation.flag, NationFlagSize(), &why);
    if (flag.isNull()) return Fail(error, QStringLiteral("the flag of %1: %2").arg(nation.name, why));
    const QString path = database.filePath(QStringLiteral("nation_flags/%1.png").arg(nation.abbreviation.toLower()));
    if (!flag.save(path, "PNG")) return Fail(error, QStringLiteral("%1 cannot be written").arg(path));
  }
  if (!WriteText(database.filePath(QStringLiteral("ethnicities.txt")), EthnicitiesText(plan), error)) return false;
  return WritePlannedWorld(plan, dataFolder, root, MajorsWorld(), seed, error) &&
         WritePlannedWorld(plan, dataFolder, root, OpeningDayWorld(), seed + 1, error);
}
