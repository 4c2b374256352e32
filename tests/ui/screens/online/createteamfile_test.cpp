/*
 * Drives the dialog for exchanging team files in an online league, first its buttons and messages
 * alone, then whole uploads and downloads against a small FTP server on the same machine. The
 * dialog reads the current manager and the stored FTP settings from globals, so each test sets the
 * manager before opening it. Results come back as messages, progress signals, a status text and
 * files in the game folder or on the server. Transfers run in the event loop, so the tests start
 * one with a click and then process events until a message arrives or the OK button is enabled
 * again.
 */
#include "ui/screens/online/createteamfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "fixtures/fixture_world.h"
#include "fixtures/teamfile_world.h"
#include "online/ftpclient.h"
#include "online/teamfile.h"
#include "support/loopback_ftp.h"
#include "support/run_events.h"
#include "ui/shell/shell_harness.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

struct Message {
  QString title, text;
};

// The dialog as the screen manager opens it, for the manager with the turn, its messages kept.
struct OpenDialog {
  // The dialog can delete itself when closed. The QPointer then turns null, which lets a test see
  // the deletion and makes the delete in the destructor do nothing.
  QPointer<CreateTeamFile> dialog;
  QList<Message> messages;
  int closeRequests = 0;
  OpenDialog() {
    dialog = new CreateTeamFile(nullptr, 600, 510, QStringLiteral("Manage Online League"), QString(), QString(),
                                QString(), QString());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The handlers hold the address of this struct, so it must stay in place while the dialog
    // lives. The destructor deletes the dialog before the message list goes away.
    QObject::connect(dialog, &CreateTeamFile::openMessageDialogLong, [this](const QString& title, const QString& text) {
      messages << Message{title, text};
    });
    QObject::connect(dialog, &BaseDialog::closeDialog, [this] { ++closeRequests; });
  }
  ~OpenDialog() { delete dialog.data(); }
  QString LastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
};

// The order of the members matters: the league is built into the world, which must exist first.
struct OnlineFixture {
  FixtureWorld world;
  OnlineLeagueWorld w = BuildOnlineLeagueWorld(world);
  QDir Game() const { return QDir(g_Database->GameFolderPath()); }
};

// The enabled state of the seven buttons as one value, so that a case can be written as a single
// row. The rows and EnabledOf() fill it by position, in the order create, import, upload,
// download, csv, html, ok.
struct Buttons {
  bool create, import, upload, download, csv, html, ok;
  bool operator==(const Buttons& o) const {
    return create == o.create && import == o.import && upload == o.upload && download == o.download && csv == o.csv &&
           html == o.html && ok == o.ok;
  }
};
Buttons EnabledOf(const CreateTeamFile& d) {
  return {d.createButton->isEnabled(),   d.importButton->isEnabled(), d.uploadButton->isEnabled(),
          d.downloadButton->isEnabled(), d.csvButton->isEnabled(),    d.htmlButton->isEnabled(),
          d.dialogOkButton->isEnabled()};
}

TEST(CreateTeamFileDialog, RowsAndButtonsFollowTheManager) {
  OnlineFixture f;
  struct Case {
    const char* who;
    quint16 manager;
    QString row;
    Buttons enabled;
  };
  // A plain manager can create and upload his own file but cannot import or download, which are
  // left to the commissioner. With no manager only the exports and OK remain, and the row names no
  // team.
  const Case cases[] = {
      {"commissioner",
       quint16(f.w.commissioner->id),
       QStringLiteral("Create %1 Teamfile").arg(f.w.standard.leagues.northA->GetFullName(g_WorldState->Season)),
       {true, true, true, true, true, true, true}},
      {"manager",
       quint16(f.w.southManager->id),
       QStringLiteral("Create %1 Teamfile").arg(f.w.southA->GetFullName(g_WorldState->Season)),
       {true, false, true, false, true, true, true}},
      {"nobody", kNoManager, QStringLiteral("Create Teamfile"), {false, false, false, false, true, true, true}},
  };
  for (const Case& c : cases) {
    g_CurrentManager = c.manager;
    // With no stored user the dialog falls back to "anonymous" and writes it into the world state
    // as well as into the field.
    g_WorldState->FtpUser.clear();
    OpenDialog open;
    EXPECT_EQ(open.dialog->teamFileRow->text(), c.row) << c.who;
    EXPECT_TRUE(EnabledOf(*open.dialog) == c.enabled) << c.who;
    EXPECT_EQ(open.dialog->userEdit->text(), QStringLiteral("anonymous")) << c.who;
    EXPECT_EQ(g_WorldState->FtpUser, QStringLiteral("anonymous")) << c.who;
    EXPECT_EQ(open.dialog->passwordEdit->echoMode(), QLineEdit::Password) << c.who;
    // The commissioner's actions check the flag themselves.
    open.dialog->importFilesSlot();
    // The slot is called directly, past the button. It answers the commissioner with one message
    // and does nothing visible for the others.
    EXPECT_EQ(open.messages.size(), c.enabled.import ? 1 : 0) << c.who;
  }
}

TEST(CreateTeamFileDialog, OkClosesThroughTheShellUntilAMessageWasShown) {
  OnlineFixture f;
  g_CurrentManager = quint16(f.w.southManager->id);
  {
    OpenDialog open;
    open.dialog->addressEdit->setText(QStringLiteral("ftp.example.org/league"));
    open.dialog->passwordEdit->setText(QStringLiteral("secret"));
    open.dialog->dialogOkButton->click();
    // As long as no message was shown, OK asks the shell to close the dialog. It also stores the
    // address as typed, while the dialog's host is only the part before the first slash.
    EXPECT_EQ(open.closeRequests, 1);
    EXPECT_EQ(g_WorldState->FtpServer, QStringLiteral("ftp.example.org/league"));
    EXPECT_EQ(g_WorldState->FtpPassword, QStringLiteral("secret"));
    EXPECT_EQ(open.dialog->host, QStringLiteral("ftp.example.org"));
  }
  OpenDialog open;
  open.dialog->show();
  // Creating the file reports success through a message, and from then on OK takes the other path
  // and closes the dialog itself.
  open.dialog->createButton->click();
  ASSERT_EQ(open.messages.size(), 1);
  EXPECT_EQ(open.messages.last().title, QStringLiteral("Done"));
  EXPECT_EQ(open.LastText(), QStringLiteral("Teamfile successfully created"));
  EXPECT_TRUE(f.Game().exists(QStringLiteral("teamfiles/") + TeamFileName(*f.w.southA)));
  open.dialog->dialogOkButton->click();
  // Qt deletes a widget with WA_DeleteOnClose through a deferred delete, so the pointer turns null
  // only after these events have run. The count of close requests stays at 0, since the shell was
  // not asked.
  RunDeferredDeletes();
  EXPECT_EQ(open.closeRequests, 0);
  EXPECT_TRUE(open.dialog.isNull());
}

TEST(CreateTeamFileDialog, CsvExportReportsItsTenSteps) {
  OnlineFixture f;
  // Both leagues are marked as full and playable for the export.
  for (CLeague* league : {f.w.standard.leagues.north, f.w.standard.leagues.south}) {
    league->isFullLeague = true;
    league->isPlayable = true;
  }
  OpenDialog open;
  QList<int> maxima;
  QStringList steps;
  int closed = 0;
  QObject::connect(open.dialog, &CreateTeamFile::OpenProgressBar, [&](int max) { maxima << max; });
  QObject::connect(open.dialog, &CreateTeamFile::UpdateProgressBar,
                   [&](int value, const QString& text) { steps << QStringLiteral("%1 %2").arg(value).arg(text); });
  QObject::connect(open.dialog, &CreateTeamFile::CloseProgressBar, [&] { ++closed; });
  // The second run shows that the export can be repeated: the progress bar is opened with a
  // maximum of 20 and closed again each time.
  for (int run = 0; run < 2; ++run) open.dialog->csvButton->click();
  EXPECT_EQ(maxima, (QList<int>{20, 20}));
  EXPECT_EQ(closed, 2);
  const QStringList expected = {"4 Create Player Bios",  "5 Create Player Ratings", "6 Create Skater Stats",
                                "7 Create Goalie Stats", "8 Create Injured Player", "9 Create Personnel Bios",
                                "10 Create Teams",       "11 Create Leagues",       "12 Create Schedules",
                                "13 Create Injuries"};
  // Only the first run's ten steps are compared. They count from 4 to 13, so the bar's maximum of
  // 20 is not reached by them.
  EXPECT_EQ(steps.mid(0, 10), expected);
  EXPECT_TRUE(f.Game().exists(QStringLiteral("exports/csv")));
  EXPECT_TRUE(open.messages.isEmpty());
}

// Splits an address into host, port and folders, with 21 as the port when none is given. Folders
// end at the first empty part, so "host/a//b" yields only "a" and a trailing slash adds nothing.
// Text after the colon that is not a number stays in the host: "host:notaport/x" gives
// "host:notaport" with port 21.
TEST(FtpAddress, HostPortAndFolders) {
  struct Case {
    const char* text;
    const char* host;
    quint16 port;
    QStringList folders;
  };
  const Case cases[] = {
      {"host", "host", 21, {}},
      {"host/league/2014", "host", 21, {"league", "2014"}},
      {"host/league/2014/", "host", 21, {"league", "2014"}},
      {"host/a//b", "host", 21, {"a"}},
      {"127.0.0.1:2121/league", "127.0.0.1", 2121, {"league"}},
      {"host:notaport/x", "host:notaport", 21, {"x"}},
  };
  for (const Case& c : cases) {
    const FtpAddress a = ParseFtpAddress(QLatin1String(c.text));
    EXPECT_EQ(a.host, QLatin1String(c.host)) << c.text;
    EXPECT_EQ(a.port, c.port) << c.text;
    EXPECT_EQ(a.folders, c.folders) << c.text;
  }
}

TEST(FtpExchange, UploadWarnsOnceThenPutsTheFileIntoTheAddressFolders) {
  START_SERVER(server);
  QDir(server.root.path()).mkpath(QStringLiteral("league/2014"));
  OnlineFixture f;
  g_CurrentManager = quint16(f.w.southManager->id);
  OpenDialog open;
  // Writes the local team file that will be sent. Its success message is the first in the list, so
  // the counts below start from 1.
  open.dialog->createFileSlot();
  open.dialog->addressEdit->setText(server.Address(QStringLiteral("league/2014")));

  open.dialog->uploadButton->click();
  // OK is locked while the exchange runs, so the dialog cannot be closed under it.
  EXPECT_FALSE(open.dialog->dialogOkButton->isEnabled());
  // The first click ends in a warning about the missing encryption, as message 2. The upload
  // button is free again, and clicking it once more goes ahead without a second warning.
  ASSERT_TRUE(RunEventsUntil([&] { return open.messages.size() == 2; }, 30000));
  EXPECT_EQ(open.messages.last().title, QStringLiteral("Attention"));
  EXPECT_TRUE(open.LastText().contains(QStringLiteral("no encryption")));
  EXPECT_TRUE(open.dialog->uploadButton->isEnabled());

  const QString name = TeamFileName(*f.w.southA);
  const QString remote = server.root.filePath(QStringLiteral("league/2014/") + name);
  for (int upload = 0; upload < 2; ++upload) {
    open.dialog->uploadButton->click();
    // The two uploads bring messages 3 and 4. Waiting for an exact count shows that each upload
    // reports once and that the warning does not return.
    ASSERT_TRUE(RunEventsUntil([&] { return open.messages.size() == 3 + upload; }, 30000));
    EXPECT_EQ(open.messages.last().title, QStringLiteral("Attention"));
    EXPECT_EQ(open.LastText(), QStringLiteral("Upload Finished.")) << qPrintable(open.dialog->ftp->errorString());
    QFile sent(remote), local(f.Game().filePath(QStringLiteral("teamfiles/") + name));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly) && local.open(QIODevice::ReadOnly));
    EXPECT_EQ(sent.readAll(), local.readAll());
    // The connection stays logged in and inside the address folders after an upload, so the second
    // round starts from there and must still put the file in the right place.
    EXPECT_TRUE(open.dialog->ftp->isLoggedIn());
    EXPECT_EQ(open.dialog->ftp->currentFolders(), (QStringList{"league", "2014"}));
    // Removing the file from the server means the next round can pass only by sending it again.
    QFile::remove(remote);
  }
  // A folder the server lacks fails the upload, and the next one logs in again.
  open.dialog->addressEdit->setText(server.Address(QStringLiteral("league/2099")));
  open.dialog->uploadButton->click();
  // The missing folder gives message 5. The good address then has to work in the same dialog, as
  // message 6, so a failure must not leave the client stuck.
  ASSERT_TRUE(RunEventsUntil([&] { return open.messages.size() == 5; }, 30000));
  EXPECT_EQ(open.messages.last().title, QStringLiteral("Error"));
  EXPECT_EQ(open.LastText(), QStringLiteral("Upload Not Possible"));
  open.dialog->addressEdit->setText(server.Address(QStringLiteral("league/2014")));
  open.dialog->uploadButton->click();
  ASSERT_TRUE(RunEventsUntil([&] { return open.messages.size() == 6; }, 30000));
  EXPECT_EQ(open.LastText(), QStringLiteral("Upload Finished."));
  EXPECT_TRUE(QFile::exists(remote));
}

TEST(FtpExchange, CommissionerDownloadsTheHumanRunTeamsFiles) {
  START_SERVER(server);
  QDir served(server.root.path());
  served.mkpath(QStringLiteral("league/2014"));
  OnlineFixture f;
  // The teams run by human managers, the commissioner's own among them. These are the files the
  // download is expected to ask for.
  const QList<CTeam*> human = {f.w.standard.leagues.northA, f.w.standard.leagues.northB, f.w.southA};
  const auto serve = [&](const CTeam* team, const QByteArray& bytes) {
    QFile file(served.filePath(QStringLiteral("league/2014/") + TeamFileName(*team)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  // Each file is filled with a letter derived from its team id, so contents saved under the wrong
  // team's name would be noticed.
  for (const CTeam* team : human) serve(team, QByteArray(3000, char('a' + team->id)));
  g_CurrentManager = quint16(f.w.commissioner->id);
  OpenDialog open;
  open.dialog->addressEdit->setText(server.Address(QStringLiteral("league/2014")));
  open.dialog->ftp->allowPlainLogin();  // the warning is the upload test's
  QStringList progress;
  // Records the status text up to the colon at each progress signal, which leaves "File 1 of 3"
  // without the changing amounts. One file can signal several times, so duplicates are removed
  // before comparing.
  QObject::connect(open.dialog->ftp, &FtpClient::dataTransferProgress,
                   [&] { progress << open.dialog->statusLabel->text().section(QLatin1Char(':'), 0, 0); });
  const QDir import(f.Game().filePath(QStringLiteral("teamfiles/import")));
  const auto download = [&] {
    open.dialog->downloadButton->click();
    // A download reports its end by status text and not by a message, so the OK button is what the
    // wait watches. It must be disabled right after the click, or the wait would be over before
    // the transfer began.
    EXPECT_FALSE(open.dialog->dialogOkButton->isEnabled());
    EXPECT_TRUE(RunEventsUntil([&] { return open.dialog->dialogOkButton->isEnabled(); }, 30000));
    EXPECT_EQ(open.dialog->statusLabel->text(), QStringLiteral("Download finished."));
  };

  download();
  progress.removeDuplicates();
  EXPECT_TRUE(open.dialog->ftp->errorString().isEmpty()) << qPrintable(open.dialog->ftp->errorString());
  EXPECT_EQ(progress, (QStringList{"File 1 of 3", "File 2 of 3", "File 3 of 3"}));
  for (const CTeam* team : human) {
    QFile file(import.filePath(TeamFileName(*team)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(TeamFileName(*team));
    EXPECT_EQ(file.readAll(), QByteArray(3000, char('a' + team->id)));
  }
  EXPECT_EQ(import.entryList(QDir::Files).size(), 3);  // no temporaries left behind
  EXPECT_TRUE(open.messages.isEmpty());

  // A file of 0 bytes is passed over, and a missing one too.
  QDir(import).removeRecursively();
  serve(f.w.northB, QByteArray());
  QFile::remove(served.filePath(QStringLiteral("league/2014/") + TeamFileName(*f.w.southA)));
  download();
  EXPECT_EQ(import.entryList(QDir::Files), QStringList{TeamFileName(*f.w.standard.leagues.northA)});
}

}  // namespace
