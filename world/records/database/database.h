#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "world/records/store/fwd.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldstate.h"

class QColor;
class QDir;

// The open game: its name, its folder and folder handles, the news and inbox store and the
// league-event calendar. The record lists themselves are globals (worldlists.h).
class DATABASE : public QObject {
  Q_OBJECT
 public:
  // folderName is the game name followed by ".lg".
  explicit DATABASE(const QString& folderName);
  ~DATABASE() override;

  QString GetGameName() const { return gameName; }

  // Longest game name, in UTF-16 units (QString::size), so that the folder name stays short.
  static constexpr int kMaxGameNameLength = 64;

  // A game name may become a folder name: refuse blank and over-long names, path separators,
  // "." and "..", leading dots and control characters so that no path leaves the saved-games folder.
  static bool IsValidGameName(const QString& name);
  // Empty for a name IsValidGameName accepts; otherwise the message that refuses it, naming the
  // character refused ("Invalid Game Name!" alone for a blank name).
  static QString GameNameRefusal(const QString& name);

  // True when the game name is valid, the folder name is the game name followed by ".lg", the
  // saved-games folder is set and exists, and the game folder (resolved through links when it
  // exists) lies directly inside the saved-games folder. Otherwise *why says what is wrong.
  bool CheckGameFolder(QString* why = nullptr) const;

  // Opens or creates the game folder and its sub-folders inside the saved-games folder and
  // stores a fresh handle for each in g_GameFolders. False when CheckGameFolder refuses the
  // folder (nothing is created); failures to create a folder are only traced.
  bool CreateGameFolders();

  // Draws a random logo from the logo templates (layer A in colour A, layer B in colour B over
  // it) and saves it as PNG under fileName in folder. The parent is not used.
  static bool create_random_team_logo(QObject* parent, QDir* folder, const QString& fileName, const QColor& colourA,
                                      const QColor& colourB);

  // News store and inboxes (newsstore.cpp). Both lists reuse the first deleted slot.
  // Normalises the texts, marks the message changed and stores it; takes ownership.
  void AddNewsMessage(CMessage* message);
  // Stores an inbox entry and sets its slot number; takes ownership.
  void AddInboxEntry(CInboxEntry* entry);
  // Null for an id outside 1 to the store size.
  CMessage* GetMessageById(int id) const;
  // Frees every message (with its texts) and every inbox entry.
  void ClearNews();
  // "messages.dat" in the game folder. A missing file gives an empty store; a damaged one
  // is refused with a message in `error` and the store stays as it was.
  bool LoadMessages(QString* error = nullptr);
  // Saves "messages.dat" and the changed texts into the game folder in one commit (the previous
  // files stay when that fails); the other files of the game stay as they are.
  bool SaveMessages(QString* error = nullptr);
  // Writes "messages.dat" into the staging folder `stage` and the changed texts into its messages
  // folder, and marks the messages written as saved until FinishStagedMessages.
  bool StageMessages(const QString& stage, QString* error);
  // After the commit (or its failure): the messages staged stay saved only when it succeeded.
  // A committed save also releases the texts of every unchanged message: they are in place in
  // the messages folder and are read again when next asked for.
  void FinishStagedMessages(bool committed);

  // Reads the game folder into the empty world lists in load order, with progress steps and the
  // repairs of older files. On failure (wrong data version, a missing required file, a damaged
  // file) the world is closed again, *error names the file and the fault, and false is returned.
  bool LoadGame(QString* error = nullptr);
  // Writes the whole world into the game folder. Every file is first written into a staging
  // folder; only when all of them are complete do they replace the previous save, so a failed
  // save leaves the previous one intact and returns false with the reason.
  bool SaveGame(QString* error = nullptr);
  // Updates the open game's line of the saved-games catalogue; false without a catalogue.
  bool UpdateSavedGameEntry();
  // Path of the game folder inside the saved-games folder.
  QString GameFolderPath() const;

  QList<CMessage*> news;
  QList<CInboxEntry*> inbox;
  int worldOption = 3;
  int defaultFirstName = -1;
  int defaultLastName = -1;
  QString folderName;
  QString gameName;

 public slots:
  // Frees every record of the open world and the news and inbox, resets the simulation's world
  // state and says so (WorldClosed). Refused (false, with the reason in *error) while a day is
  // being advanced.
  bool CloseGame(bool showProgress, QString* error = nullptr);
  bool CloseGame() { return CloseGame(true); }

 signals:
  void UpdateProgressBar(int step, QString text);
  void openMessageDialog(QString, QString, QString, QString, QString);

 private:
  // The refusal of a save, load or close during the day advance: traced, *error set, false.
  static bool RefuseDuringAdvance(WorldFileAction action, const char* traceName, QString* error);
  void DeleteFolderHandles();
  QList<CMessage*> m_stagedTexts;
  // Emits a progress step and lets pending window events run.
  void Progress(int step, const char* text);
};

// Deletes every record of every global list and empties the lists and the name pools (the world
// is closed).
void ClearAllRecordLists();

// How closing the open game ended.
enum class OpenGameClose { kClosed, kSaveFailed, kCloseFailed };
// The open game (g_Database) saved when it has a name, then closed and deleted; `openProgress`
// and `closeProgress` frame each of the two steps. A failed save or close keeps the game open and
// leaves its reason in *why. kClosed without an open game.
OpenGameClose SaveAndCloseOpenGame(const std::function<void(int steps)>& openProgress,
                                   const std::function<void()>& closeProgress, QString* why);
