#include "world/records/database/database.h"

#include <QDir>

#include "world/records/message.h"
#include "world/leagues/leagueevent.h"
#include "world/records/base/folders.h"
#include "world/records/base/trace.h"
#include "world/records/inbox.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/teams/teamlogo.h"

namespace {
const QString kGameFolderEnding = QStringLiteral(".lg");
}

DATABASE::DATABASE(const QString& folder) : folderName(folder), gameName(folder) {
  if (gameName.size() > 3 && gameName.endsWith(kGameFolderEnding)) gameName.chop(kGameFolderEnding.size());
  g_PlayerFileVersion = 0;
}

DATABASE::~DATABASE() {
  DeleteFolderHandles();
  qDeleteAll(news);
  qDeleteAll(inbox);
}

void DATABASE::DeleteFolderHandles() { g_GameFolders.Clear(); }

bool DATABASE::IsValidGameName(const QString& name) {
  if (name.trimmed().isEmpty() || name.startsWith(QLatin1Char('.'))) return false;
  for (QChar c : name) {
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
      return false;
  }
  return true;
}

bool DATABASE::CreateGameFolders() {
  if (!IsValidGameName(gameName) || !folderName.endsWith(kGameFolderEnding)) {
    if (g_trace_mode) TraceLog(QStringLiteral("Database - invalid game folder name \"%1\"").arg(folderName));
    return false;
  }
  struct Step {
    QDir** handle;
    const char* sub;  // null: the game folder itself
    bool graphics;
  };
  const Step steps[] = {{&g_GameFolders.game, nullptr, false},           {&g_GameFolders.messages, "messages", false},
                        {&g_GameFolders.teamLogos, "logo_teams", true},   {&g_GameFolders.leagueLogos, "logo_leagues", true},
                        {&g_GameFolders.playerPics, "player_pics", true}, {&g_GameFolders.personnelPics, "personnel_pics", true},
                        {&g_GameFolders.helmetPics, "helmet_pics", true}, {&g_GameFolders.jerseyPics, "jersey_pics", true}};
  auto enter = [](QDir* dir, const QString& name) {
    if (!dir->exists(name) && !dir->mkdir(name)) return false;
    return dir->cd(name);
  };
  for (const Step& step : steps) {
    delete *step.handle;
    auto* dir = new QDir(g_FolderList.value(VKR_SAVEDGAMES));
    *step.handle = dir;
    bool ok = !dir->path().isEmpty() && dir->exists() && enter(dir, folderName);
    if (ok && step.graphics) ok = enter(dir, QStringLiteral("graphics"));
    if (ok && step.sub) ok = enter(dir, QString::fromLatin1(step.sub));
    if (!ok && g_trace_mode)
      TraceLog(QStringLiteral("Database - could not create or open the %1 folder")
                   .arg(step.sub ? QString::fromLatin1(step.sub) : QStringLiteral("game_folder_name")));
  }
  return true;
}

bool DATABASE::create_random_team_logo(QObject*, QDir* folder, const QString& fileName, const QColor& colourA,
                                       const QColor& colourB) {
  return DrawRandomLogo(folder, fileName, colourA, colourB);
}
