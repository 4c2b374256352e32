// The program's own pages and the manager's job and online league on the shipped world a week
// into its second season, each opened as the player opens it during the running game: the world's
// options from the GAME menu, the credits by way of the start screen, an owner's job offer from
// the mail after the manager resigned, and the online league's team files from the GAME and
// MANAGER menus, uploaded to a real FTP server on loopback. Each visit does one thing of its own.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdio>

#include "fixtures/fixture_world.h"
#include "fixtures/shippedseason_world.h"
#include "online/teamfile.h"
#include "support/loopback_ftp.h"
#include "support/run_events.h"
#include "support/scoped_settings.h"
#include "support/test_paths.h"
#include "ui/screens/manager/applyforjobscreen.h"
#include "ui/screens/manager/managernewsscreen.h"
#include "ui/screens/online/createteamfile.h"
#include "ui/screens/simulation/creditsscreen.h"
#include "ui/screens/simulation/messagedialoglong.h"
#include "ui/screens/simulation/settingsscreen.h"
#include "ui/screens/start/startscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/career_manager.h"
#include "ui/shell/career_visits.h"
#include "ui/shell/questiondialog.h"
#include "ui/shell/shell_harness.h"
#include "ui/shell/userdata.h"
#include "ui/upperarea/gamemenu.h"
#include "ui/upperarea/managermenu.h"
#include "ui/upperarea/simmenu.h"
#include "ui/widgets/built_skin.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/halloffame.h"
#include "world/leagues/league.h"
#include "world/records/base/random.h"
#include "world/records/database/database.h"
#include "world/records/database/newsstore.h"
#include "world/records/inbox.h"
#include "world/records/message.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

constexpr const char* kStation = "running game";

// The GAME pop-up of the top bar, opened by its button.
GameMenu* OpenGameMenu(ShellHarness& shell) {
  shell.bar->gameButton->click();
  return qobject_cast<GameMenu*>(shell.bar->openPopup.data());
}

// The MANAGER pop-up of the top bar, opened by its button.
ManagerMenu* OpenManagerMenu(ShellHarness& shell) {
  shell.bar->managerButton->click();
  return qobject_cast<ManagerMenu*>(shell.bar->openPopup.data());
}

// The entry of that text in the top bar's ACTION menu for the screen shown; null when none.
QAction* ActionEntry(ShellHarness& shell, const QString& text) {
  for (QAction* action : shell.bar->actionMenu->actions())
    if (action->text() == text && action->isEnabled()) return action;
  return nullptr;
}

// The manager's job offer in his inbox that still waits for an answer; null when none.
CMessage* OpenJobOffer(const CPersonal& manager) {
  for (CMessage* message : qAsConst(g_Database->news)) {
    if (!message || message->actionCode != CMessage::kJobOffer) continue;
    const CInboxEntry* entry = FindInboxEntry(message->messageId, manager.id);
    if (entry && entry->flagged && !entry->answered && GetTeamByIndex(message->subjectId)) return message;
  }
  return nullptr;
}

// Every open dialog a run of days left (its messages) closed by its own button; bounded.
void AnswerStops(BaseScreen& shell) {
  for (int guard = 0; guard < 20 && !shell.OpenDialogs().isEmpty(); ++guard) {
    auto* dialog = qobject_cast<BaseDialog*>(shell.OpenDialogs().last());
    QPushButton* button =
        dialog ? (dialog->okButton && !dialog->okButton->isHidden() ? dialog->okButton : dialog->cancelButton)
               : nullptr;
    if (button)
      button->click();
    else
      shell.closeDialog();
    RunDeferredDeletes();
  }
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(CareerOnline, OptionsCreditsJobOfferAndOnlineLeagueFromTheRunningGame) {
  START_SERVER(server);
  ASSERT_TRUE(QDir(server.root.path()).mkpath(QStringLiteral("league")));
  FixtureWorld world;
  ScopedSettings settings;
  const ShippedSeasonWorld season = BuildShippedSeasonWeekWorld(world);
  BuiltSkin skin;
  RandSeedValue(20160301);
  const CareerManager career = PutManagerOnFirstClub(season, skin, settings);
  ASSERT_TRUE(career.error.isEmpty()) << qPrintable(career.error);
  CTeam* club = career.club;
  CPersonal* manager = career.manager;
  ShellHarness shell(1280, 768);
  g_CurrentManager = quint16(manager->id);
  shell.manager->show();
  shell.EnterGame();
  ASSERT_EQ(shell.CurrentId(), ScreenId::kHome);
  CareerVisits visits(shell, *manager);
  BaseScreen& m = *shell.manager;

  // The world's options, from GAME > Setup / Options: the list shows the world's auto-save
  // interval, and the hall of fame's waiting years changed there are the world's at once.
  visits.VisitThen(
      kStation, QStringLiteral("GAME > Setup / Options"),
      [&] {
        if (GameMenu* menu = OpenGameMenu(shell)) menu->settingsButton->click();
      },
      [&] {
        auto* screen = qobject_cast<SettingsScreen*>(m.currentScreen.data());
        ASSERT_NE(screen, nullptr) << "Setup / Options opens no settings screen";
        auto* autosave = screen->findChild<QComboBox*>(QStringLiteral("AutosaveFreq"));
        ASSERT_NE(autosave, nullptr);
        EXPECT_EQ(autosave->currentIndex(), int(g_WorldState->AutosaveFrequency));
        auto* years = screen->findChild<QSpinBox*>(QStringLiteral("HofYearsRetired"));
        ASSERT_NE(years, nullptr);
        ASSERT_EQ(years->value(), int(HallOfFameCriterionValue(HallOfFameCriterion::kYearsRetired)));
        const int chosen = years->value() < years->maximum() ? years->value() + 1 : years->value() - 1;
        years->setValue(chosen);
        EXPECT_EQ(int(HallOfFameCriterionValue(HallOfFameCriterion::kYearsRetired)), chosen);
      });

  // The credits, from GAME > Start Screen > CREDITS; their BACK leads to the start screen, whose
  // continue button returns to the running game.
  visits.VisitThen(
      kStation, QStringLiteral("GAME > Start Screen > CREDITS"),
      [&] {
        if (GameMenu* menu = OpenGameMenu(shell)) menu->startScreenButton->click();
        if (m.startScreen) m.startScreen->creditsButton->click();
      },
      [&] {
        auto* credits = qobject_cast<CreditsScreen*>(m.currentScreen.data());
        ASSERT_NE(credits, nullptr) << "CREDITS opens no credits screen";
        EXPECT_GT(visits.Visits().back().rows, 0);
        QPushButton* back = nullptr;
        for (QPushButton* button : credits->findChildren<QPushButton*>())
          if (button->text() == QLatin1String("BACK")) back = button;
        ASSERT_NE(back, nullptr);
        back->click();
        RunDeferredDeletes();
        ASSERT_NE(m.startScreen, nullptr) << "BACK leads to no start screen";
        ASSERT_TRUE(m.startScreen->continueButton->isEnabled());
        m.startScreen->continueButton->click();
        RunDeferredDeletes();
        EXPECT_EQ(shell.CurrentId(), ScreenId::kHome) << "the start screen's continue does not return to the game";
        EXPECT_TRUE(shell.bar->isVisible());
        EXPECT_EQ(manager->team, club->id);
      });

  // The manager resigns from MANAGER > Resign from Team; Yes leaves him without a club.
  visits.VisitThen(
      kStation, QStringLiteral("MANAGER > Resign from Team"),
      [&] {
        if (ManagerMenu* menu = OpenManagerMenu(shell)) menu->resignButton->click();
      },
      [&] {
        auto* question = shell.TopDialog<QuestionDialog>();
        ASSERT_NE(question, nullptr) << "Resign from Team asks nothing";
        question->okButton->click();
        RunDeferredDeletes();
        EXPECT_EQ(manager->team, kNoIndex);
        EXPECT_FALSE(club->humanControlled);
      });
  ASSERT_EQ(manager->team, kNoIndex);

  // Weeks played from the PLAY menu until an owner offers him a post by mail (a manager who left
  // a club waits three weeks for one); bounded.
  QElapsedTimer weeks;
  weeks.start();
  for (int week = 0; week < 10 && !OpenJobOffer(*manager); ++week) {
    shell.bar->playButton->click();
    auto* play = qobject_cast<SimMenu*>(shell.bar->openPopup.data());
    ASSERT_NE(play, nullptr) << "the PLAY menu does not open";
    ASSERT_TRUE(play->nextWeekButton->isEnabled());
    play->nextWeekButton->click();
    RunDeferredDeletes();
    AnswerStops(m);
  }
  CMessage* offer = OpenJobOffer(*manager);
  ASSERT_NE(offer, nullptr) << "no job offer by " << qPrintable(g_WorldState->Date.toString(Qt::ISODate));
  const int offerId = offer->messageId;
  CTeam* offered = GetTeamByIndex(offer->subjectId);
  ASSERT_NE(offered, nullptr);
  std::printf("[career] %s: %s offers the post on %s (%.1f s of play)\n", kStation, qPrintable(offered->GetFullName()),
              qPrintable(g_WorldState->Date.toString(Qt::ISODate)), weeks.elapsed() / 1000.0);

  // The offer, from the top bar's mail: the message chosen in the inbox and ACTION > Negotiate
  // Offer; the owner's terms show the team, and ACTION > Accept Offer gives him its post.
  visits.VisitThen(
      kStation, QStringLiteral("top bar > mail > job offer > ACTION > Negotiate Offer"),
      [&] {
        shell.bar->newsButton->click();
        RunDeferredDeletes();
        auto* inbox = qobject_cast<ManagerNewsScreen*>(m.currentScreen.data());
        if (!inbox) return;
        for (int row = 0; row < inbox->table->topLevelItemCount(); ++row) {
          QTreeWidgetItem* item = inbox->table->topLevelItem(row);
          if (item->data(0, Qt::UserRole).toInt() != offerId) continue;
          emit inbox->table->itemClicked(item, 0);
          if (QAction* negotiate = ActionEntry(shell, QStringLiteral("Negotiate Offer"))) negotiate->trigger();
          return;
        }
      },
      [&] {
        auto* screen = qobject_cast<ApplyForJobScreen*>(m.currentScreen.data());
        ASSERT_NE(screen, nullptr) << "Negotiate Offer opens no offer";
        auto* team = screen->findChild<QLabel*>(QStringLiteral("_Team"));
        ASSERT_NE(team, nullptr);
        EXPECT_TRUE(team->text().contains(offered->GetFullName().toHtmlEscaped())) << qPrintable(team->text());
        auto* league = screen->findChild<QLabel*>(QStringLiteral("_League"));
        const CLeague* offeredLeague = GetLeagueByIndex(offered->league);
        ASSERT_TRUE(league && offeredLeague);
        EXPECT_EQ(league->text(), offeredLeague->name);
        QAction* accept = ActionEntry(shell, QStringLiteral("Accept Offer"));
        ASSERT_NE(accept, nullptr) << "the ACTION menu offers no Accept Offer";
        accept->trigger();
        RunDeferredDeletes();
        AnswerStops(m);
        EXPECT_EQ(manager->team, offered->id);
        EXPECT_TRUE(offered->humanControlled);
        EXPECT_EQ(shell.CurrentId(), ScreenId::kHome);
      });
  ASSERT_EQ(manager->team, offered->id);

  // The online league: a game begun with several human managers (the world's flag, as the new
  // game sets it) shows its entries in the GAME and the MANAGER menus; both open the team files'
  // dialog, which shows the manager's team.
  g_WorldState->MultipleManagers = true;
  const QString rowText = QStringLiteral("Create %1 Teamfile").arg(offered->GetFullName(g_WorldState->Season));
  visits.VisitThen(
      kStation, QStringLiteral("MANAGER > Manage Online League"),
      [&] {
        if (ManagerMenu* menu = OpenManagerMenu(shell))
          if (menu->onlineLeagueButton->isVisible()) menu->onlineLeagueButton->click();
      },
      [&] {
        auto* dialog = shell.TopDialog<CreateTeamFile>();
        ASSERT_NE(dialog, nullptr) << "Manage Online League opens no dialog";
        EXPECT_EQ(dialog->teamFileRow->text(), rowText);
      });

  // From GAME > Manage Online League the team file is made and uploaded to the league's server,
  // which then holds it byte for byte. The server offers no encryption: the first Upload says so
  // and the second goes on without it.
  visits.VisitThen(
      kStation, QStringLiteral("GAME > Manage Online League"),
      [&] {
        if (GameMenu* menu = OpenGameMenu(shell))
          if (menu->onlineLeagueButton->isVisible()) menu->onlineLeagueButton->click();
      },
      [&] {
        auto* dialog = shell.TopDialog<CreateTeamFile>();
        ASSERT_NE(dialog, nullptr) << "Manage Online League opens no dialog";
        EXPECT_EQ(dialog->teamFileRow->text(), rowText);
        const auto readMessage = [&](const QString& text) {
          auto* message = shell.TopDialog<MessageDialogLong>();
          ASSERT_NE(message, nullptr) << "no message \"" << qPrintable(text) << "\"";
          EXPECT_TRUE(message->text->text().contains(text)) << qPrintable(message->text->text());
          message->okButton->click();
          RunDeferredDeletes();
          EXPECT_EQ(shell.TopDialog<CreateTeamFile>(), dialog);
        };
        dialog->createButton->click();
        readMessage(QStringLiteral("Teamfile successfully created"));
        const QString name = TeamFileName(*offered);
        const QString local = QDir(g_Database->GameFolderPath()).filePath(QStringLiteral("teamfiles/") + name);
        ASSERT_TRUE(QFile::exists(local));
        dialog->addressEdit->setText(server.Address(QStringLiteral("league")));
        for (const char* answer : {"no encryption", "Upload Finished."}) {
          dialog->uploadButton->click();
          ASSERT_TRUE(RunEventsUntil([&] { return shell.TopDialog<MessageDialogLong>() != nullptr; }, 30000))
              << "the upload never ends";
          readMessage(QLatin1String(answer));
        }
        EXPECT_EQ(FileBytes(server.root.filePath(QStringLiteral("league/") + name)), FileBytes(local));
        dialog->dialogOkButton->click();
        RunDeferredDeletes();
        EXPECT_EQ(g_WorldState->FtpServer, server.Address(QStringLiteral("league")));
      });

  for (const QString& fault : visits.Faults()) std::printf("%s\n", qPrintable(fault));
  EXPECT_TRUE(visits.Faults().isEmpty()) << visits.Faults().size() << " faults";
}
