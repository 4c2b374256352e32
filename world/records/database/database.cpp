/*
 * Ties the open game to its folder: it derives the game name, vets names, checks where the folder
 * lies and opens the folder handles. The constructor cuts the game name out of the folder name,
 * and CheckGameFolder later insists that the two still fit together. CreateGameFolders runs that
 * check first, then fills the global g_GameFolders, which the destructor clears again. Code that
 * renames the open game must therefore change both names and call CreateGameFolders afterwards.
 */
#include "world/records/database/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "world/leagues/leagueevent.h"
#include "world/records/base/folders.h"
#include "world/records/base/trace.h"
#include "world/records/database/savedgames.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/worldlists.h"
#include "world/teams/teamlogo.h"

DATABASE::DATABASE(const QString& folder) : folderName(folder), gameName(folder) {
  // "abc.lg" gives the game name "abc". The length test keeps a bare ".lg" from becoming an empty
  // name; it stays ".lg" and is later refused for its leading dot. A folder name without the
  // ending is kept whole, and CheckGameFolder then refuses it.
  if (gameName.size() > 3 && gameName.endsWith(kGameFolderEnding)) gameName.chop(kGameFolderEnding.size());
  // The version is a global, so a value left by an earlier game is cleared here.
  g_PlayerFileVersion = 0;
}

// Frees the messages and inbox entries this object owns, but no world records: those are global
// and are freed by CloseGame, which has to run first.
DATABASE::~DATABASE() {
  DeleteFolderHandles();
  qDeleteAll(news);
  qDeleteAll(inbox);
}

void DATABASE::DeleteFolderHandles() { g_GameFolders.Clear(); }

bool DATABASE::IsValidGameName(const QString& name) { return GameNameRefusal(name).isEmpty(); }

QString DATABASE::GameNameRefusal(const QString& name) {
  const auto tr = [](const char* text) { return QCoreApplication::translate("DATABASE", text); };
  const QString invalid = tr("Invalid Game Name!");
  // Trimming serves this test only. A name with outer spaces passes unchanged, so callers that
  // want them gone must strip them first, as SaveOpenGameAs does.
  if (name.trimmed().isEmpty()) return invalid;
  if (name.size() > kMaxGameNameLength)
    return invalid + QLatin1Char(' ') + tr("A game name has at most %1 characters.").arg(kMaxGameNameLength);
  if (name.startsWith(QLatin1Char('.'))) return invalid + QLatin1Char(' ') + tr("A game name cannot begin with \".\".");
  for (QChar c : name) {
    if (c.category() == QChar::Other_Control) {
      // A control character cannot be seen in a message, so its code is shown, padded to four
      // digits: a tab appears as U+0009, a line feed as U+000A.
      const QString code = QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
      return invalid + QLatin1Char(' ') + tr("A game name cannot hold the control character U+%1.").arg(code);
    }
    // Backslash and colon are refused on every platform, though they have a special meaning in
    // paths mainly on Windows.
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
      return invalid + QLatin1Char(' ') + tr("A game name cannot hold \"%1\".").arg(c);
  }
  return QString();
}

bool DATABASE::CheckGameFolder(QString* why) const {
  auto refuse = [why](const QString& text) {
    if (why) *why = text;
    return false;
  };
  // IsValidGameName refuses long names too; testing the length first lets the reason state the
  // limit.
  if (gameName.size() > kMaxGameNameLength)
    return refuse(
        QStringLiteral("the game name \"%1\" is longer than %2 characters").arg(gameName).arg(kMaxGameNameLength));
  if (!IsValidGameName(gameName))
    return refuse(QStringLiteral("the game name \"%1\" is not a valid game name").arg(gameName));
  if (folderName != gameName + kGameFolderEnding)
    return refuse(QStringLiteral("the game folder \"%1\" of the game \"%2\" does not end in \"%3\"")
                      .arg(folderName, gameName, kGameFolderEnding));
  const QString saves = g_FolderList.value(VKR_SAVEDGAMES);
  if (saves.isEmpty()) return refuse(QStringLiteral("no saved-games folder is set for the game \"%1\"").arg(gameName));
  // Links are resolved here as well, so that both sides of the prefix test below are real paths. A
  // missing folder gives an empty string.
  const QString savesPath = QDir(saves).canonicalPath();
  if (savesPath.isEmpty() || !QFileInfo(savesPath).isDir())
    return refuse(
        QStringLiteral("the saved-games folder \"%1\" of the game \"%2\" does not exist").arg(saves, gameName));
  // Where the folder really is: an existing folder (or link) resolved, else where it would be made.
  const QFileInfo game(QDir(saves).filePath(folderName));
  QString resolved = QDir(savesPath).filePath(folderName);
  // exists() follows a link and is false when its target is gone, hence the extra isSymLink().
  // Such a link resolves to an empty path and is refused below.
  if (game.exists() || game.isSymLink()) {
    resolved = game.canonicalFilePath();
    if (!resolved.isEmpty() && !game.isDir())
      return refuse(QStringLiteral("the game folder \"%1\" is not a folder").arg(folderName));
  }
  // The closing slash keeps a sibling from matching: "/saves-old/x.lg" starts with "/saves" but
  // not with "/saves/". A root folder already ends in a slash.
  const QString prefix = savesPath.endsWith(QLatin1Char('/')) ? savesPath : savesPath + QLatin1Char('/');
  // With the prefix "/saves/", "/saves/abc.lg" passes. "/saves/sub/abc.lg" has a further slash and
  // is refused, as is a link whose target lies elsewhere.
  if (resolved.isEmpty() || !resolved.startsWith(prefix) || resolved.size() == prefix.size() ||
      resolved.indexOf(QLatin1Char('/'), prefix.size()) >= 0)
    return refuse(QStringLiteral("the game folder \"%1\" lies outside the saved-games folder").arg(folderName));
  return true;
}

bool DATABASE::CreateGameFolders() {
  QString why;
  if (!CheckGameFolder(&why)) {
    if (g_trace_mode) TraceLog(QStringLiteral("Database - %1").arg(why));
    return false;
  }
  struct Step {
    // The address of the pointer in g_GameFolders, so that the loop can delete the old handle and
    // store the new one.
    QDir** handle;
    const char* sub;  // null: the game folder itself
    bool graphics;
  };
  const Step steps[] = {{&g_GameFolders.game, nullptr, false},
                        {&g_GameFolders.messages, "messages", false},
                        {&g_GameFolders.teamLogos, "logo_teams", true},
                        {&g_GameFolders.leagueLogos, "logo_leagues", true},
                        {&g_GameFolders.playerPics, "player_pics", true},
                        {&g_GameFolders.personnelPics, "personnel_pics", true},
                        {&g_GameFolders.helmetPics, "helmet_pics", true},
                        {&g_GameFolders.jerseyPics, "jersey_pics", true}};
  // cd() moves the handle itself, so successive calls walk down one level each: for player_pics
  // the path goes through the game folder, "graphics" and "player_pics".
  auto enter = [](QDir* dir, const QString& name) {
    if (!dir->exists(name) && !dir->mkdir(name)) return false;
    return dir->cd(name);
  };
  for (const Step& step : steps) {
    // Anyone who kept a QDir pointer from g_GameFolders across this call now holds a dangling one;
    // read the handles afresh afterwards.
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
