#pragma once
#include <QMainWindow>

class BaseScreen;
class QTranslator;

// The program's one top-level window. init() builds the folders, settings, window size and the
// process-wide objects, then runs the start-up through ini_startup().
class Main : public QMainWindow {
  Q_OBJECT

 public:
  Main();

  // `appFolder` stands for the program's folder (empty: the executable's folder).
  void init(const QString& appFolder = QString());

  BaseScreen* screenManager() const { return baseScreen; }

 signals:
  void CloseGame();
  void ini_startup();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetProgramFolders(const QString& appFolder);
  void InstallTranslation();
  void FixWindowSize(const QRect& available);
  void LoadFonts();

  BaseScreen* baseScreen = nullptr;
  QTranslator* translator = nullptr;
};

// The objects Main::init creates, released in the order of the close handling.
void ReleaseProgramObjects();
