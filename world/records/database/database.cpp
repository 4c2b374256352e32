#include "world/records/database/database.h"

#include <QDir>

#include "news/message.h"
#include "world/leagues/leagueevent.h"
#include "world/records/base/folders.h"
#include "world/records/base/trace.h"
#include "world/records/database/inbox.h"
#include "world/records/database/recordfile.h"
#include "world/records/database/worldlists.h"

namespace {
const QString kGameFolderEnding = QStringLiteral(".lg");
}

DATABASE::DATABASE(const QString& folder) : folderName(folder), gameName(folder) {
  if (gameName.size() > 3 && gameName.endsWith(kGameFolderEnding)) gameName.chop(kGameFolderEnding.size());
  g_PlayerFileVersion = 0;
}

DATABASE::~DATABASE() {
  DeleteFolderHandles();
  qDeleteAll(events);
  qDeleteAll(news);
  qDeleteAll(inbox);
}

void DATABASE::DeleteFolderHandles() {
  if (g_MessageFolder == messagesDir) g_MessageFolder = nullptr;
  for (QDir** handle : {&gameDir, &messagesDir, &teamLogoDir, &leagueLogoDir, &playerPicsDir, &personnelPicsDir,
                        &helmetPicsDir, &jerseyPicsDir}) {
    delete *handle;
    *handle = nullptr;
  }
}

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
  const Step steps[] = {{&gameDir, nullptr, false},           {&messagesDir, "messages", false},
                        {&teamLogoDir, "logo_teams", true},   {&leagueLogoDir, "logo_leagues", true},
                        {&playerPicsDir, "player_pics", true}, {&personnelPicsDir, "personnel_pics", true},
                        {&helmetPicsDir, "helmet_pics", true}, {&jerseyPicsDir, "jersey_pics", true}};
  auto enter = [](QDir* dir, const QString& name) {
    if (!dir->exists(name) && !dir->mkdir(name)) return false;
    return dir->cd(name);
  };
  for (const Step& step : steps) {
    if (*step.handle == g_MessageFolder) g_MessageFolder = nullptr;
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
