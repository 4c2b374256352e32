#pragma once
#include <QPointer>
#include <QStringList>
#include <memory>

#include "ui/shell/screenbase.h"

class BoxRowLabel;
class CTeam;
class FtpClient;
class LineEdit;
class QFile;
class QLabel;
class QPushButton;
class QSaveFile;
struct FtpAddress;

// The online league's team files and exports for the manager with the turn: his team's team file
// written and other teams' files imported, both exchanged through the league's FTP server, and
// the world written as CSV files and as the league's web pages.
class CreateTeamFile : public BaseDialog {
  Q_OBJECT

 public:
  enum TransferMode { kIdle = -1, kListing = 0, kUpload = 1, kDownload = 2 };

  CreateTeamFile(QWidget* parent, int width, int height, const QString& title, const QString& message,
                 const QString& okText, const QString& cancelText, const QString& helpText);
  ~CreateTeamFile() override;

  CTeam* team = nullptr;
  QLabel* teamFileRow = nullptr;
  BoxRowLabel* statusLabel = nullptr;
  LineEdit* addressEdit = nullptr;
  LineEdit* userEdit = nullptr;
  LineEdit* passwordEdit = nullptr;
  QPushButton* createButton = nullptr;
  QPushButton* importButton = nullptr;
  QPushButton* uploadButton = nullptr;
  QPushButton* downloadButton = nullptr;
  QPushButton* csvButton = nullptr;
  QPushButton* htmlButton = nullptr;
  QPushButton* dialogOkButton = nullptr;
  FtpClient* ftp = nullptr;

  QStringList downloadList;  // team file names to fetch
  quint16 downloadIndex = 0;
  QStringList remoteList;  // plain files of the server's folder, larger than 0 bytes
  int transferMode = kIdle;
  bool firstUpload = true;
  bool messageShown = false;
  QString host;

 signals:
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void openMessageDialogLong(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void createFileSlot();
  void importFilesSlot();
  void uploadFileSlot();
  void downloadFilesSlot();
  void downloadNextFile();
  void createCsvSlot();
  void createHtmlSlot();
  void transferProgress(qint64 done, qint64 total);
  void uploadDownloadDone(bool error);
  void addToList(const QString& name, qint64 size);
  void startDownload();
  void okReactionSlot() override;

 private:
  void BuildLayout();
  void StoreSettings();
  void SetButtonsEnabled(bool transferRunning);
  void RestoreButtons() { SetButtonsEnabled(false); }
  // Connect, log in and enter the address's folders unless the client is there already.
  void QueueSession(const FtpAddress& address);
  void ShowMessage(const QString& title, const QString& text);
  void FinishDownloads();
  bool IsCommissioner() const;

  std::unique_ptr<QFile> m_uploadFile;
  std::unique_ptr<QSaveFile> m_downloadFile;
};
