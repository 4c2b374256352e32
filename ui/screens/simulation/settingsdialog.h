#pragma once
#include <QStringList>

#include "ui/shell/screenbase.h"

class QPushButton;

// The program's preferences on four pages (INTERFACE, MISC, FACEGEN, TROUBLESHOOTING): window
// mode and size, units, the logo cache, the portrait renderer's options and the trace. Each
// control writes the in-memory settings as it changes; OK writes "settings.dat" and CANCEL does
// not, and neither undoes a change. Both close the dialog themselves.
class SettingsDialog : public BaseDialog {
  Q_OBJECT

 public:
  // The width and height are not used: the panel is always 625 x 490.
  SettingsDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                 const QString& okText, const QString& cancelText, const QString& helpText);

  // "Maximized" and the thirteen window sizes, in the list's order.
  static const QStringList& WindowSizes();
  // The object names of the rows of `page` (0 to 3); empty for another page.
  static QStringList PageRows(int page);

  QLabel* contentLabel = nullptr;
  QPushButton* interfaceButton = nullptr;
  QPushButton* miscButton = nullptr;
  QPushButton* facegenButton = nullptr;
  QPushButton* troubleshootingButton = nullptr;
  QPushButton* aboutButton = nullptr;
  QPushButton* traceFileButton = nullptr;
  QPushButton* custDataButton = nullptr;
  QPushButton* settingsFolderButton = nullptr;
  quint16 CurrentPage = 0;
  bool OtherDialogOpened = false;  // the about dialog or the restart message was asked for

 signals:
  void OpenAboutDialog();
  void openMessageDialogLong(QString title, QString text, QString ok, QString cancel, QString help);
  // "Enable Facegen" was switched on while no portrait renderer runs.
  void init_facegen();

 public slots:
  void cancelReactionSlot() override;
  void okReactionSlot() override;
  void openInterfaceSlot();
  void openMiscSlot();
  void openFacegenSlot();
  void openHelpSlot();
  void showDialog();
  void SelectResolution(int index);
  void SelectDisplayMode(int index);
  void UseMetricSystem();
  void SelectLogoCache(int index);
  void SelectShaderMode(int index);
  void SelectRenderMode(int index);
  void EnableAlwaysCaps(int state);
  void EnableZoomOut(int state);
  void EnableFacegen(int state);
  void EnableDebugTrace(int state);
  void OpenTraceFileSlot();
  void OpenCustDataSlot();
  void OpenSettingsSlot();
  void OpenAboutDialogSlot();

 private:
  bool Checked(const char* name) const;
  // The user data of the combo's item at `index`; invalid for an index outside the list.
  QVariant ItemData(const char* combo, int index) const;
};
