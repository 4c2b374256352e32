#pragma once
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QDir;
class QElapsedTimer;

constexpr int kSimAnimationFrameCount = 72;

// The one shared helper object: the pictures many screens share and the sender of the progress
// of the long folder copies. Created by the main window and kept in g_CHelper until it closes.
class CHelper : public QObject {
  Q_OBJECT

 public:
  CHelper();
  ~CHelper() override;

  // Counts the files and sub-folders below `folder` (hidden entries and symbolic links are not
  // counted). False when the folder does not exist.
  bool CountFolderRecursive(const QDir& folder, int* files, int* folders, QElapsedTimer* timer);
  // Copies every file and sub-folder below `source` into `target`. A file already in the target
  // counts as copied and is kept unless `overwrite` is set. Symbolic links and hidden entries
  // are not copied, and a target folder that is a symbolic link is not entered. With `report`
  // set, emits UpdateProgressBar with the files handled so far, at most every 250 ms. False
  // when a folder does not exist or the target is the source or lies inside it.
  bool CopyFolderRecursive(const QDir& source, const QDir& target, int* copied, int* fileErrors, int* foldersCopied,
                           int* folderErrors, int* lastReported, QElapsedTimer* timer, bool overwrite, bool report);

  // The two default player pictures from "default_player_skater.png" and
  // "default_player_goalie.png" in `folder`; a file that does not load leaves its picture empty.
  void LoadDefaultPlayerPictures(const QDir& folder);
  // The default staff picture from "default_personnel.png" in `folder`.
  void LoadDefaultStaffPicture(const QDir& folder);

  QPixmap defaultSkaterPicture;  // a player without portrait who is not a goalie
  QPixmap defaultGoaliePicture;
  QPixmap defaultStaffPicture;
  // Entry 0 stays empty; entries 1 to 72 hold the simulation animation frames 1 to 72.
  QPixmap simAnimationFrames[kSimAnimationFrameCount + 1];

 signals:
  void OpenProgressBar(int maximum);
  void CloseProgressBar();
  void UpdateProgressBar(int value, QString text);
};

extern CHelper* g_CHelper;

// Start-up: the three default pictures from the "misc" folder of the user data folder; they stay
// as they are when that folder cannot be entered or g_CHelper does not exist. Each picture that
// does not load is named in *problems ("default_personnel.png: missing or not a picture"), and
// the folder when it cannot be entered ("misc: missing"); may be null.
void LoadStartupDefaultPictures(QStringList* problems = nullptr);
// Game load: the default player pictures from the open game's "player_pics" folder and the staff
// picture from "personnel_pics", each only when that folder handle exists.
void LoadGameDefaultPictures();
// Loads the 72 simulation animation frames of the current skin into g_CHelper. *problem names
// what is wrong ("sim_animation: missing", "sim_animation: 001.png, 002.png missing or not
// pictures"), empty when every frame loaded; may be null.
void LoadSimAnimationFrames(QString* problem = nullptr);
