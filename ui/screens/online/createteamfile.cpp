/*
 * Runs the online league dialog: it writes and imports team files, moves them over FTP, and
 * exports the world as CSV and HTML. The local actions finish inside their slot, while a transfer
 * is queued on the FTP client and carried on by its signals. transferMode tells the shared
 * completion handler which kind of transfer has ended, so it has to match the commands last
 * queued. A download first lists the server's folder and then fetches the wanted files one at a
 * time. While a transfer runs the buttons are disabled, and the handler enables them again on each
 * path that ends it.
 */
#include "ui/screens/online/createteamfile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QPushButton>
#include <QSaveFile>

#include "online/csvexport.h"
#include "online/ftpclient.h"
#include "online/htmlexport.h"
#include "online/teamfile.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/lookups/worldlookups.h"
#include "world/records/base/filenames.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

constexpr int kRowHeight = 20;

// Plain text format keeps a team name or other data containing markup characters from being
// rendered as rich text. The label class is a template argument because the rows alternate between
// two styles and the headers use a third.
template <class Label>
Label* AddRow(QWidget* parent, const QString& text, int x, int y, int width) {
  auto* label = new Label(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setGeometry(x, y, width, kRowHeight);
  return label;
}

// The frame must be created before the rows laid over it, because later siblings are stacked on
// top in Qt. The object name "info" is the hook for style sheet rules.
void AddBox(QWidget* parent, int y, int width, int height, const QString& header) {
  auto* box = new QLabel(parent);
  box->setObjectName(QStringLiteral("info"));
  box->setGeometry(30, y, width, height);
  AddRow<HeaderLabelDialog>(parent, header, 30, y, width);
}

QPushButton* AddButton(QWidget* parent, const QString& text, int x, int y, int width, int height = 18) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QStringLiteral("action"));
  button->setGeometry(x, y, width, height);
  return button;
}

LineEdit* AddEdit(QWidget* parent, const QString& name, const QString& text, int x, int y, int width) {
  auto* edit = new LineEdit(parent);
  edit->setObjectName(name);
  edit->setText(text);
  edit->setGeometry(x, y, width, 19);
  return edit;
}

// The game folder with `path` below it made when missing; false when there is no open game.
bool EnterGameFolder(const QString& path, QDir* folder) {
  // An empty path stands for the game folder itself and has to bypass mkpath(), which fails on an
  // empty name. On false, *folder is left as it was.
  if (!g_Database) return false;
  QDir game(g_Database->GameFolderPath());
  if (!game.exists() || (!path.isEmpty() && !game.mkpath(path))) return false;
  *folder = QDir(game.filePath(path));
  return true;
}

// Reads the leading 32-bit integer in QDataStream's default big-endian order, so the bytes 00 00
// 00 07 give 7. A file that cannot be opened or is shorter than four bytes gives kNoIndex instead
// of a partial number.
qint32 FirstTeamId(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return kNoIndex;
  QDataStream in(&file);
  qint32 id = kNoIndex;
  in >> id;
  return in.status() == QDataStream::Ok ? id : kNoIndex;
}

}  // namespace

CreateTeamFile::CreateTeamFile(QWidget* parent, int width, int height, const QString& title, const QString& message,
                               const QString& okText, const QString& cancelText, const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  // The team has to be known before BuildLayout(), which puts its name in the first row.
  // RestoreButtons() comes last because it dereferences the buttons created there. Without a
  // current manager the team stays null, which leaves Create and Upload disabled.
  if (const CPersonal* manager = GetCurrentHumanManager()) team = GetTeamByIndex(manager->team);
  BuildLayout();
  RestoreButtons();
}

CreateTeamFile::~CreateTeamFile() = default;

void CreateTeamFile::BuildLayout() {
  // Column widths are fractions of the box width, cut to whole pixels. With a panel 600 wide, w is
  // 535 and part(0.6) is 321, so the first button starts at 353, is 211 wide and ends at 564, just
  // inside the box edge at 565.
  const int w = panel->width() - 65;
  const auto part = [w](double f) { return static_cast<int>(f * w); };

  AddBox(panel, 65, w, 60, tr("MANAGE TEAMFILES"));
  const QString teamRow =
      team ? tr("Create %1 Teamfile").arg(team->GetFullName(g_WorldState ? g_WorldState->Season : -1))
           : tr("Create Teamfile");
  teamFileRow = AddRow<BoxAlternateRowLabel>(panel, teamRow, 32, 85, part(0.6));
  createButton = AddButton(panel, tr("Create"), part(0.6) + 32, 86, part(0.4) - 3);
  connect(createButton, &QPushButton::clicked, this, &CreateTeamFile::createFileSlot);
  AddRow<BoxRowLabel>(panel, tr("Import Teamfiles"), 32, 105, part(0.6));
  importButton = AddButton(panel, tr("Import"), part(0.6) + 32, 106, part(0.4) - 3);
  connect(importButton, &QPushButton::clicked, this, &CreateTeamFile::importFilesSlot);

  AddBox(panel, 125, w, 105, tr("UPLOAD / DOWNLOAD TEAMFILES"));
  AddRow<BoxAlternateRowLabel>(panel, tr("Enter Address"), 32, 145, part(0.4));
  addressEdit = AddEdit(panel, QStringLiteral("ftp_address"), g_WorldState ? g_WorldState->FtpServer : QString(),
                        part(0.4) + 32, 145, part(0.6));
  AddRow<BoxRowLabel>(panel, tr("User Name"), 32, 165, part(0.4));
  // The default user name is written to the world state itself, not just to the field, so it stays
  // there even if the dialog is closed without OK.
  if (g_WorldState && g_WorldState->FtpUser.isEmpty()) g_WorldState->FtpUser = QStringLiteral("anonymous");
  userEdit = AddEdit(panel, QStringLiteral("user_name"), g_WorldState ? g_WorldState->FtpUser : QString(),
                     part(0.4) + 32, 165, part(0.6));
  AddRow<BoxAlternateRowLabel>(panel, tr("Password"), 32, 185, part(0.4));
  passwordEdit = AddEdit(panel, QStringLiteral("password"), g_WorldState ? g_WorldState->FtpPassword : QString(),
                         part(0.4) + 32, 185, part(0.6));
  passwordEdit->setEchoMode(QLineEdit::Password);
  statusLabel = AddRow<BoxRowLabel>(panel, QString(), 32, 205, part(0.6) - 4);
  uploadButton = AddButton(panel, tr("Upload"), part(0.8) + 32, 206, part(0.2) - 6);
  connect(uploadButton, &QPushButton::clicked, this, &CreateTeamFile::uploadFileSlot);
  downloadButton = AddButton(panel, tr("Download"), part(0.6) + 30, 206, part(0.2));
  connect(downloadButton, &QPushButton::clicked, this, &CreateTeamFile::downloadFilesSlot);

  AddBox(panel, 245, w, 105, tr("GENERATE OUTPUT"));
  AddRow<BoxAlternateRowLabel>(panel, tr("Create CSV Output"), 32, 265, part(0.7));
  csvButton = AddButton(panel, tr("Create"), part(0.7) + 32, 266, part(0.3));
  connect(csvButton, &QPushButton::clicked, this, &CreateTeamFile::createCsvSlot);
  AddRow<BoxRowLabel>(panel, tr("Create HTML Output"), 32, 285, part(0.7));
  htmlButton = AddButton(panel, tr("Create"), part(0.7) + 32, 286, part(0.3));
  connect(htmlButton, &QPushButton::clicked, this, &CreateTeamFile::createHtmlSlot);

  ftp = new FtpClient(panel);
  // These signals drive a transfer after its slot has returned: addToList collects the listing,
  // transferProgress updates the status row, and uploadDownloadDone chooses the next step.
  connect(ftp, &FtpClient::dataTransferProgress, this, &CreateTeamFile::transferProgress);
  connect(ftp, &FtpClient::done, this, &CreateTeamFile::uploadDownloadDone);
  connect(ftp, &FtpClient::listInfo, this, &CreateTeamFile::addToList);

  dialogOkButton = AddButton(panel, tr("OK"), panel->width() - 120, panel->height() - 58, 100, 33);
  connect(dialogOkButton, &QPushButton::clicked, this, &CreateTeamFile::okReactionSlot);
}

// With no current human manager the answer is false, which keeps Import and Download disabled.
bool CreateTeamFile::IsCommissioner() const {
  const CPersonal* manager = GetCurrentHumanManager();
  return manager && manager->commissioner;
}

// The argument says whether a transfer is running, so true disables the buttons. When idle, Create
// and Upload also need a team, Import and Download need a commissioner, and the exports and OK
// need nothing more. It requires that BuildLayout() has run.
void CreateTeamFile::SetButtonsEnabled(bool transferRunning) {
  const bool idle = !transferRunning;
  createButton->setEnabled(idle && team);
  uploadButton->setEnabled(idle && team);
  importButton->setEnabled(idle && IsCommissioner());
  downloadButton->setEnabled(idle && IsCommissioner());
  csvButton->setEnabled(idle);
  htmlButton->setEnabled(idle);
  dialogOkButton->setEnabled(idle);
}

void CreateTeamFile::StoreSettings() {
  // Only the parsed host part goes into host, while the world state keeps the address exactly as
  // typed, including any port and folders, so the field can be filled with it next time.
  host = ParseFtpAddress(addressEdit->text()).host;
  if (!g_WorldState) return;
  g_WorldState->FtpServer = addressEdit->text();
  g_WorldState->FtpUser = userEdit->text();
  g_WorldState->FtpPassword = passwordEdit->text();
}

// Setting messageShown changes what OK does later: okReactionSlot() then calls close() instead of
// emitting closeDialog(). Nothing in this class sets it back to false.
void CreateTeamFile::ShowMessage(const QString& title, const QString& text) {
  messageShown = true;
  emit openMessageDialogLong(title, text, tr("OK"), QString(), QString());
}

void CreateTeamFile::okReactionSlot() {
  StoreSettings();
  if (messageShown) {
    close();
  } else {
    emit closeDialog();
  }
}

void CreateTeamFile::createFileSlot() {
  const CPersonal* manager = GetCurrentHumanManager();
  QDir game;
  if (!team || !manager || !EnterGameFolder(QString(), &game)) return;
  QString error;
  // The error is escaped so that characters such as < or & in it appear literally if the message
  // dialog interprets its text as markup.
  if (!SaveTeamFile(game, *team, *manager, &error)) return ShowMessage(tr("Error"), error.toHtmlEscaped());
  ShowMessage(tr("Done"), tr("Teamfile successfully created"));
}

void CreateTeamFile::importFilesSlot() {
  // A commissioner's action: checked here as well as on the button.
  QDir game;
  if (!IsCommissioner() || !EnterGameFolder(QString(), &game)) return;
  // The manager's own team id goes along with the folder, or kNoIndex when he has no team.
  const TeamFileImportReport report = ImportTeamFiles(game, team ? team->id : kNoIndex);
  ShowMessage(report.title, report.text);
}

// A session is reused only if the login and the whole folder list match. Otherwise it starts anew,
// because the folders are entered one by one from where the login lands: for the folders "a" and
// "b" that means cd(a), then cd(b). Callers queue their put, get or list right after this call.
void CreateTeamFile::QueueSession(const FtpAddress& address) {
  if (ftp->isLoggedInAt(address, userEdit->text()) && ftp->currentFolders() == address.folders) return;
  ftp->connectToHost(address.host, address.port);
  ftp->login(userEdit->text(), passwordEdit->text());
  for (const QString& folder : address.folders) ftp->cd(folder);
}

void CreateTeamFile::uploadFileSlot() {
  QDir folder;
  if (!team || !EnterGameFolder(kTeamFilesFolder, &folder)) return;
  QString chosen;
  // The team's file is recognised by the id at its start, not by its name, so a renamed file is
  // still found. Files are tried in name order and the first match wins: for team 7, a first file
  // holding 3 is skipped and a second holding 7 is taken without opening the rest.
  for (const QFileInfo& info : folder.entryInfoList(QDir::Files, QDir::Name)) {
    if (FirstTeamId(info.absoluteFilePath()) == team->id) {
      chosen = info.absoluteFilePath();
      break;
    }
  }
  transferMode = kUpload;
  if (chosen.isEmpty()) return;
  // The file is a member because put() receives a raw pointer and the transfer outlives this slot.
  // uploadDownloadDone() releases it.
  m_uploadFile = std::make_unique<QFile>(chosen);
  if (!m_uploadFile->open(QIODevice::ReadOnly)) return ShowMessage(tr("Error"), tr("Upload Not Possible"));
  // True means a transfer is running, so this locks the buttons and prevents a second transfer
  // from replacing the file and mode in use.
  SetButtonsEnabled(true);
  // Settings are stored on uploads until one has completed, with or without an error. After that,
  // OK or a download stores them.
  if (firstUpload) StoreSettings();
  QueueSession(ParseFtpAddress(addressEdit->text()));
  ftp->put(m_uploadFile.get(), QFileInfo(chosen).fileName());
}

void CreateTeamFile::downloadFilesSlot() {
  if (!IsCommissioner()) return;
  QDir import;
  if (!EnterGameFolder(kTeamFilesFolder + QLatin1Char('/') + kTeamImportFolder, &import)) return;
  SetButtonsEnabled(true);
  StoreSettings();
  // The wanted names come from the human-controlled teams and not from the server, so other files
  // in the server's folder are never fetched. The list is rebuilt on each download, which picks up
  // changes in who controls a team.
  downloadList.clear();
  for (const CTeam* t : qAsConst(g_TeamList))
    if (t && t->humanControlled) downloadList << TeamFileName(*t);
  QueueSession(ParseFtpAddress(addressEdit->text()));
  // The mode and the emptied remoteList must be in place before the client reports back, since
  // addToList() appends to whatever the list holds and the completion handler reads the mode.
  transferMode = kListing;
  remoteList.clear();
  ftp->list();
}

void CreateTeamFile::addToList(const QString& name, qint64 size) {
  // An empty remote file is left out, and downloadNextFile() therefore treats it as missing.
  if (size > 0) remoteList << name;
}

void CreateTeamFile::startDownload() {
  transferMode = kDownload;
  downloadIndex = 0;
  downloadNextFile();
}

// Starts at most one fetch per call and returns; uploadDownloadDone() advances the index and calls
// again. With a, b and c wanted and only b on the server, a is skipped, b is fetched at index 1,
// the next call starts at 2, skips c and finishes at 3. If the folder is unavailable each path is
// empty, so nothing is fetched.
void CreateTeamFile::downloadNextFile() {
  QDir import;
  const bool haveFolder = EnterGameFolder(kTeamFilesFolder + QLatin1Char('/') + kTeamImportFolder, &import);
  // Names missing on the server are passed over; the first one found is fetched.
  for (; downloadIndex < downloadList.size(); ++downloadIndex) {
    const QString name = downloadList.at(downloadIndex);
    const QString path = haveFolder ? PathInsideFolder(import, name) : QString();
    if (!remoteList.contains(name) || path.isEmpty()) continue;
    // Written under a temporary name and put in place only when the whole file came.
    m_downloadFile = std::make_unique<QSaveFile>(path);
    if (!m_downloadFile->open(QIODevice::WriteOnly)) continue;
    QueueSession(ParseFtpAddress(addressEdit->text()));
    ftp->get(name, m_downloadFile.get());
    return;
  }
  FinishDownloads();
}

void CreateTeamFile::FinishDownloads() {
  // Also drops a file object left behind when its open failed on the last name.
  m_downloadFile.reset();
  statusLabel->setText(tr("Download finished."));
  RestoreButtons();
}

void CreateTeamFile::uploadDownloadDone(bool error) {
  if (error && ftp->tlsRefused() && !ftp->plainLoginAllowed()) {
    // Told once; the next Upload or Download logs in without encryption.
    ftp->allowPlainLogin();
    // Destroying a QSaveFile that was not committed discards its temporary file, so an earlier
    // download under the same name survives.
    m_uploadFile.reset();
    m_downloadFile.reset();
    statusLabel->clear();
    RestoreButtons();
    return ShowMessage(tr("Attention"),
                       tr("The FTP server offers no encryption: the user name, the password and the team files "
                          "would travel unencrypted. Press the button again to go on without encryption."));
  }
  // One completion signal serves all transfers, so the mode decides what follows: an upload ends
  // here, a listing leads to the first fetch, and a fetch leads to the next name.
  switch (transferMode) {
    case kUpload:
      m_uploadFile.reset();
      firstUpload = false;
      RestoreButtons();
      if (error) return ShowMessage(tr("Error"), tr("Upload Not Possible"));
      return ShowMessage(tr("Attention"), tr("Upload Finished."));
    case kListing:
      return startDownload();
    case kDownload:
      if (m_downloadFile) {
        if (error) {
          m_downloadFile->cancelWriting();
        }
        m_downloadFile->commit();  // a cancelled file is discarded
        m_downloadFile.reset();
      }
      // The index moves on whether or not the file arrived, so a failed file is not retried and
      // cannot hold up the rest.
      ++downloadIndex;
      return downloadNextFile();
    default:
      RestoreButtons();
  }
}

void CreateTeamFile::transferProgress(qint64 done, qint64 total) {
  if (transferMode == kUpload) {
    statusLabel->setText(QStringLiteral("%1 / %2").arg(done).arg(total));
  } else if (transferMode == kDownload) {
    // The index counts from 0, so 1 is added for display: index 1 in a list of 3 reads "File 2 of
    // 3". A listing shows no progress.
    statusLabel->setText(
        tr("File %1 of %2: %3 / %4").arg(downloadIndex + 1).arg(downloadList.size()).arg(done).arg(total));
  }
}

void CreateTeamFile::createCsvSlot() {
  QDir csv;
  if (!EnterGameFolder(QStringLiteral("exports/csv"), &csv)) return;
  emit OpenProgressBar(static_cast<quint16>(10 * CountPlayableLeagues()));
  // The writers run in the GUI thread and block it, so pending events are handled here to let the
  // bar appear first.
  QCoreApplication::processEvents();
  struct Step {
    const char* text;
    bool (*writer)(const QDir&);
  };
  // QT_TR_NOOP only marks the texts for translation; tr() looks them up when the step runs. A new
  // export needs just one more entry here.
  static const Step kSteps[] = {
      {QT_TR_NOOP("Create Player Bios"), WritePlayerBioCsv},
      {QT_TR_NOOP("Create Player Ratings"), WritePlayerRatingsCsv},
      {QT_TR_NOOP("Create Skater Stats"), WriteSkaterStatsCsv},
      {QT_TR_NOOP("Create Goalie Stats"), WriteGoalieStatsCsv},
      {QT_TR_NOOP("Create Injured Player"), WritePlayerInjuriesCsv},
      {QT_TR_NOOP("Create Personnel Bios"), WritePersonnelCsv},
      {QT_TR_NOOP("Create Teams"), WriteTeamsCsv},
      {QT_TR_NOOP("Create Leagues"), WriteLeaguesCsv},
      {QT_TR_NOOP("Create Schedules"), WriteSchedulesCsv},
      {QT_TR_NOOP("Create Injuries"), WriteInjuryTypesCsv},
  };
  int value = 4;
  for (const Step& step : kSteps) {
    emit UpdateProgressBar(value++, tr(step.text));
    QCoreApplication::processEvents();
    step.writer(csv);  // a file that cannot be written is the writer's to report; the export goes on
  }
  emit CloseProgressBar();
}

void CreateTeamFile::createHtmlSlot() {
  QDir html;
  if (!EnterGameFolder(QStringLiteral("exports/html"), &html)) return;
  // The page writer knows nothing of this dialog and reports through these callbacks, which
  // capture this and so must not be called after the dialog is gone. Opening and updating also
  // process events, so the bar repaints during the work.
  FictionalProgress progress;
  progress.open = [this](int total) {
    emit OpenProgressBar(total);
    QCoreApplication::processEvents();
  };
  progress.update = [this](int value, const QString& text) {
    emit UpdateProgressBar(value, text);
    QCoreApplication::processEvents();
  };
  progress.close = [this] { emit CloseProgressBar(); };
  QString error;
  if (!WriteOnlineLeaguePages(html, progress, &error)) ShowMessage(tr("Error"), error.toHtmlEscaped());
}
