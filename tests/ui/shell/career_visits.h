#pragma once
// The screens a manager opens from the top bar's menus on a day of his career: every button of the
// TEAM + LEAGUE and MANAGER pop-ups, each from the home screen, timed from the click to the
// screen being current and drawn, with what it shows of the world (table rows, texts naming
// the manager's league, its clubs, their players, his staff), printed a line each. It fails on a placeholder
// page or an empty dialog. For the career road.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <type_traits>
#include <vector>

#include "ui/shell/basescreen.h"
#include "ui/shell/placeholder_checks.h"
#include "ui/shell/screenbase.h"
#include "ui/shell/screencatalogue.h"
#include "ui/shell/shell_harness.h"
#include "ui/upperarea/buttonlabel.h"
#include "ui/upperarea/upperarea.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

struct CareerVisit {
  QString station;
  QString via;  // "TEAM + LEAGUE > Finances"
  ScreenId id = ScreenId::kNoScreen;
  QString className;  // of the screen current after the click
  double ms = 0.0;
  int rows = 0;  // shown rows of the screen's tables
  int worldTexts = 0;
  int sorted = 0;  // tables sorted by a header click  // shown texts that name his league, a club of it, a player of
                   // theirs or his staff
  QString fault;   // empty, or what is wrong with what it shows
};

class CareerVisits {
 public:
  CareerVisits(ShellHarness& shell, const CPersonal& manager) : m_shell(shell), m_manager(manager) {}

  // Every clickable button of the TEAM + LEAGUE and MANAGER pop-ups on this day, as `station`;
  // with `subButtons`, also every button of the sub-button bar each of them shows (the pages of a
  // screen group: the tactics' depth charts, the staff market, the history's season pages); with
  // `only`, the buttons of those texts alone.
  // Skipped: the buttons that only change the league or team shown, and those that leave the game.
  void VisitMenus(const char* station, bool subButtons = false, const QStringList& only = {}) {
    const struct {
      const char* menu;
      QPushButton* UpperArea::*button;
    } popups[] = {{"TEAM + LEAGUE", &UpperArea::leagueButton}, {"MANAGER", &UpperArea::managerButton}};
    for (const auto& p : popups) {
      Home();
      UpperArea* bar = m_shell.bar;
      (bar->*p.button)->click();
      if (!bar->openPopup) {
        m_faults << QStringLiteral("%1: the %2 menu does not open").arg(QLatin1String(station), QLatin1String(p.menu));
        continue;
      }
      const int count = bar->openPopup->findChildren<QAbstractButton*>().size();
      for (int i = 0; i < count; ++i) {
        Home();
        (bar->*p.button)->click();
        QWidget* popup = bar->openPopup;
        if (!popup) break;
        const QList<QAbstractButton*> buttons = popup->findChildren<QAbstractButton*>();
        if (buttons.size() != count) break;
        QAbstractButton* button = buttons.at(i);
        if (!button->isVisibleTo(popup) || !button->isEnabled() || Skipped(*button)) continue;
        const QString text = button->text().simplified();
        if (!only.isEmpty() && !only.contains(text)) continue;
        const QString via =
            QStringLiteral("%1 > %2").arg(QLatin1String(p.menu), text.isEmpty() ? button->objectName() : text);
        Visit(station, via, [button] { button->click(); });
        if (subButtons) VisitSubButtons(station, via, p.button, i, count);
      }
    }
    Home();
  }

  // The top bar's own buttons: home, the manager's mail and the search.
  void VisitTopBar(const char* station) {
    UpperArea* bar = m_shell.bar;
    const struct {
      const char* via;
      QPushButton* UpperArea::*button;
    } buttons[] = {{"top bar > home", &UpperArea::homeButton},
                   {"top bar > mail", &UpperArea::newsButton},
                   {"top bar > search", &UpperArea::searchButton}};
    for (const auto& b : buttons) {
      Home();
      if (b.button == &UpperArea::homeButton) m_shell.manager->openRosterScreen(false, 0);  // home from elsewhere
      RunDeferredDeletes();
      QPushButton* button = bar->*b.button;
      if (!button || !button->isEnabled()) continue;
      Visit(station, QLatin1String(b.via), [button] { button->click(); });
    }
  }

  // The first link of the screen `open` shows whose target starts with `kind` ("player",
  // "personal#", "team#"), clicked as the player does.
  template <class Open>
  void VisitLink(const char* station, const QString& via, Open open, const QString& kind) {
    Home();
    open();
    RunDeferredDeletes();
    QWidget* screen = m_shell.manager->currentScreen;
    QLabel* link = nullptr;
    QString target;
    for (QLabel* label : screen ? screen->findChildren<QLabel*>() : QList<QLabel*>()) {
      if (!label->isVisibleTo(screen)) continue;
      const QString text = label->text();
      for (int at = text.indexOf(QLatin1String("href=")); at >= 0 && !link;
           at = text.indexOf(QLatin1String("href="), at + 5)) {
        int from = at + 5;
        if (from < text.size() && (text.at(from) == QLatin1Char('"') || text.at(from) == QLatin1Char('\''))) ++from;
        int to = from;
        while (to < text.size() && text.at(to) != QLatin1Char(' ') && text.at(to) != QLatin1Char('>') &&
               text.at(to) != QLatin1Char('"') && text.at(to) != QLatin1Char('\''))
          ++to;
        if (!text.mid(from, to - from).startsWith(kind)) continue;
        link = label;
        target = text.mid(from, to - from);
      }
      if (link) break;
    }
    if (!link) {
      m_faults << QStringLiteral("%1: %2 shows no %3 link").arg(QLatin1String(station), via, kind);
      return;
    }
    Visit(station, via + QStringLiteral(" > ") + target, [link, target] { emit link->linkActivated(target); });
  }

  // Every push button with a text on the screen `open` shows, each clicked from it afresh (the
  // pages a screen leads to: the home pages' news, schedule and market buttons). A menu or a
  // modal dialog a click opens is closed, not answered.
  template <class Open>
  void VisitButtons(const char* station, const QString& via, Open open) {
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    guard.start(20);
    const auto buttonsOf = [&]() -> QList<QPushButton*> {
      Home();
      open();
      RunDeferredDeletes();
      QList<QPushButton*> shown;
      if (ScreenBase* screen = m_shell.manager->currentScreen)
        for (QPushButton* button : screen->findChildren<QPushButton*>())
          if (button->isVisibleTo(screen) && button->isEnabled() && !button->text().simplified().isEmpty())
            shown << button;
      return shown;
    };
    const int count = buttonsOf().size();
    for (int i = 0; i < count; ++i) {
      const QList<QPushButton*> buttons = buttonsOf();
      if (buttons.size() != count) break;
      QPushButton* button = buttons.at(i);
      Visit(station, via + QStringLiteral(" > ") + button->text().simplified(), [button] { button->click(); });
    }
  }

  // The sub-button bar's buttons of the screen the pop-up's button `index` opens, each from it.
  void VisitSubButtons(const char* station, const QString& via, QPushButton* UpperArea::*menu, int index, int count) {
    UpperArea* bar = m_shell.bar;
    const auto openScreen = [&]() -> bool {
      Home();
      (bar->*menu)->click();
      if (!bar->openPopup) return false;
      const QList<QAbstractButton*> buttons = bar->openPopup->findChildren<QAbstractButton*>();
      if (buttons.size() != count) return false;
      buttons.at(index)->click();
      RunDeferredDeletes();
      return bar->subButtonBar != nullptr;
    };
    if (!openScreen()) return;
    const int subCount = bar->subButtonBar->findChildren<QPushButton*>().size();
    for (int j = 0; j < subCount; ++j) {
      if (!openScreen()) break;
      const QList<QPushButton*> subs = bar->subButtonBar->findChildren<QPushButton*>();
      if (subs.size() != subCount) break;
      QPushButton* sub = subs.at(j);
      if (!sub->isVisibleTo(bar) || !sub->isEnabled() || sub->text().simplified().isEmpty()) continue;
      Visit(station, via + QStringLiteral(" > ") + sub->text().simplified(), [sub] { sub->click(); });
    }
  }

  // One visit: `open` as the player does it, from where the caller left the shell (the home
  // screen, a menu open on it); the home screen again after it.
  template <class Open>
  void Visit(const char* station, const QString& via, Open open) {
    CareerVisit visit;
    visit.station = QLatin1String(station);
    visit.via = via;
    QElapsedTimer clock;
    clock.start();
    open();
    RunDeferredDeletes();
    for (int i = 0; i < 2; ++i) QCoreApplication::processEvents();
    visit.ms = clock.nsecsElapsed() / 1e6;
    ScreenBase* screen = m_shell.manager->currentScreen;
    // The live game screen is on view when no page stands over it.
    if (!screen && m_shell.manager->gameScreen && m_shell.manager->gameScreen->isVisibleTo(m_shell.manager))
      screen = m_shell.manager->gameScreen;
    if (!m_shell.manager->OpenDialogs().isEmpty()) {
      // A dialog over the screen: what the entry opened.
      QWidget* top = m_shell.manager->OpenDialogs().last();
      visit.className = QString::fromLatin1(top->metaObject()->className());
      auto* dialog = qobject_cast<BaseDialog*>(top);
      if (dialog && IsEmptyDialog(*dialog)) visit.fault = QStringLiteral("an empty dialog");
      Count(*top, &visit);
    } else if (screen) {
      visit.id = screen->screenId;
      visit.className = QString::fromLatin1(screen->metaObject()->className());
      const QString title = PlaceholderTitle(*screen);
      if (!title.isEmpty()) visit.fault = QStringLiteral("a placeholder page \"%1\"").arg(title);
      Count(*screen, &visit);
      if (sortTables && visit.fault.isEmpty()) visit.fault = SortFault(*screen, &visit.sorted);
      m_reached.insert(visit.id, visit.via);
    } else {
      visit.fault = QStringLiteral("no screen");
    }
    // Shown, not yet judged: whether the world has something for an empty screen on this day is
    // the screen's own question.
    const bool empty = visit.rows == 0 && visit.worldTexts == 0 && !ShowsNoWorld(visit.className);
    std::printf("[career] %s: %-28s %-44s %7.1f ms %5d rows %4d texts%s%s\n", station, qPrintable(visit.className),
                qPrintable(visit.via), visit.ms, visit.rows, visit.worldTexts,
                empty ? "  (shows nothing of the world)" : "",
                visit.fault.isEmpty() ? "" : qPrintable(QStringLiteral("  ") + visit.fault));
    std::fflush(stdout);
    if (!visit.fault.isEmpty())
      m_faults << QStringLiteral("%1: %2 via %3: %4").arg(QLatin1String(station), visit.className, via, visit.fault);
    m_visits.push_back(visit);
    if (m_then) {
      const std::function<void(QWidget*)> then = std::move(m_then);
      m_then = nullptr;
      then(m_shell.manager->OpenDialogs().isEmpty() ? static_cast<QWidget*>(screen)
                                                    : m_shell.manager->OpenDialogs().last());
    }
    if (!m_stay) Home();
  }

  // The screen the game itself put up (the draft screen on draft day, the simulation screen of a
  // run), as `via`: counted and printed like a visit, left as it is.
  void Shown(const char* station, const QString& via) {
    CareerVisit visit;
    visit.station = QLatin1String(station);
    visit.via = via;
    ScreenBase* screen = m_shell.manager->currentScreen;
    if (!screen) return;
    visit.id = screen->screenId;
    visit.className = QString::fromLatin1(screen->metaObject()->className());
    Count(*screen, &visit);
    m_reached.insert(visit.id, visit.via);
    std::printf("[career] %s: %-28s %-44s %7s    %5d rows %4d texts\n", station, qPrintable(visit.className),
                qPrintable(visit.via), "shown", visit.rows, visit.worldTexts);
    std::fflush(stdout);
    m_visits.push_back(visit);
  }

  // With it, each visit also sorts the screen's tables by a header click, as the player does.
  bool sortTables = false;

  const QStringList& Faults() const { return m_faults; }
  const std::vector<CareerVisit>& Visits() const { return m_visits; }
  // The catalogue's screens no visit has shown yet.
  QStringList Unreached() const {
    QStringList unreached;
    for (const ScreenCatalogueRow* row = ScreenCatalogueBegin(); row != ScreenCatalogueEnd(); ++row)
      if (!m_reached.contains(row->id)) unreached << QLatin1String(row->className);
    return unreached;
  }

  // One visit as Visit, the shell left on what it opened (no home screen after it): for a screen
  // whose own action the caller takes next, and the pages of a live game, which lead on through
  // their own tabs.
  template <class Open>
  void VisitAndStay(const char* station, const QString& via, Open open) {
    m_stay = true;
    Visit(station, via, open);
    m_stay = false;
  }
  // The latest visit; null before the first.
  const CareerVisit* LastVisit() const { return m_visits.empty() ? nullptr : &m_visits.back(); }
  // A visit as Visit, then `act` on what it shows (the screen current, or the dialog on top; null
  // for neither) after its line is printed and before the home screen comes back: the one action
  // a test takes on the page it reached. `act` takes that widget, or nothing.
  template <class Open, class Act>
  void VisitThen(const char* station, const QString& via, Open open, Act act) {
    m_then = [act](QWidget* shown) mutable {
      if constexpr (std::is_invocable_v<Act&, QWidget*>)
        act(shown);
      else
        act();
    };
    Visit(station, via, open);
    m_then = nullptr;
  }

 private:
  // Pages of settings and credits: they show the program, not the world.
  static bool ShowsNoWorld(const QString& className) {
    return className == QLatin1String("ManagerOptionsScreen") || className == QLatin1String("SettingsScreen") ||
           className == QLatin1String("CreditsScreen");
  }

  static bool Skipped(const QAbstractButton& button) {
    const QString name = button.objectName();
    return name == QLatin1String("start_screen") || name == QLatin1String("upper_area_back_button") ||
           name == QLatin1String("upper_area_next_button") || name == QLatin1String("upperAreaDropDownButton");
  }

  // The home screen current, nothing open over it.
  void Home() {
    if (m_shell.bar->openPopup) m_shell.bar->openPopup->close();
    for (int i = 0; i < 10 && !m_shell.manager->OpenDialogs().isEmpty(); ++i) m_shell.manager->closeDialog();
    QCoreApplication::sendPostedEvents();
    RunDeferredDeletes();
    if (m_shell.CurrentId() != ScreenId::kHome) m_shell.manager->openHomeScreen(false);
    RunDeferredDeletes();
  }

  // A row as its texts, column by column, but the first: a place or a row number, it counts the
  // rows in their new order.
  static QString RowTexts(const QTreeWidgetItem& row) {
    QStringList texts;
    for (int c = 1; c < row.columnCount(); ++c) texts << row.text(c);
    return texts.join(QLatin1Char('|'));
  }
  static QStringList RowsOf(const QTreeWidget& table) {
    QStringList rows;
    for (int r = 0; r < table.topLevelItemCount(); ++r) rows << RowTexts(*table.topLevelItem(r));
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  // Each shown table of two rows or more with clickable headers, sorted by a click on its second
  // shown column: it must hold the same rows afterwards. Empty, or what went wrong.
  static QString SortFault(QWidget& screen, int* sorted) {
    for (QTreeWidget* table : screen.findChildren<QTreeWidget*>()) {
      if (!table->isVisibleTo(&screen) || table->topLevelItemCount() < 2) continue;
      QHeaderView* header = table->header();
      if (!header || header->isHidden() || !header->sectionsClickable()) continue;
      int column = -1;
      for (int v = 1; v < header->count() && column < 0; ++v) {
        const int logical = header->logicalIndex(v);
        if (!header->isSectionHidden(logical)) column = logical;
      }
      if (column < 0) continue;
      const QStringList before = RowsOf(*table);
      emit header->sectionClicked(column);
      QCoreApplication::processEvents();
      if (!screen.findChildren<QTreeWidget*>().contains(table)) continue;  // the screen refilled itself
      if (RowsOf(*table) != before)
        return QStringLiteral("a sort by \"%1\" changed the rows of %2")
            .arg(table->headerItem() ? table->headerItem()->text(column) : QString::number(column),
                 table->objectName());
      ++*sorted;
    }
    return QString();
  }

  void Count(const QWidget& shown, CareerVisit* visit) const {
    for (const QTreeWidget* table : shown.findChildren<QTreeWidget*>())
      if (table->isVisibleTo(&shown)) visit->rows += table->topLevelItemCount();
    const QSet<QString> names = WorldNames();
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    const auto namesWorld = [&names](const QString& text) {
      if (text.isEmpty()) return false;
      for (const QString& word : text.toLower().split(nonLetters, Qt::SkipEmptyParts))
        if (names.contains(word)) return true;
      return false;
    };
    for (const QLabel* label : shown.findChildren<QLabel*>())
      if (label->isVisibleTo(&shown) && namesWorld(label->text())) ++visit->worldTexts;
    for (const QAbstractButton* button : shown.findChildren<QAbstractButton*>())
      if (button->isVisibleTo(&shown) && namesWorld(button->text())) ++visit->worldTexts;
    for (const QLineEdit* edit : shown.findChildren<QLineEdit*>())
      if (edit->isVisibleTo(&shown) && namesWorld(edit->text())) ++visit->worldTexts;
    for (const QComboBox* box : shown.findChildren<QComboBox*>())
      if (box->isVisibleTo(&shown) && namesWorld(box->currentText())) ++visit->worldTexts;
  }

  // The words that name the manager's world, in lower case: the words of his league's name and
  // abbreviation, of its clubs' names and nicknames, the last names of their players and staff,
  // and his own.
  QSet<QString> WorldNames() const {
    QStringList texts;
    const CTeam* club = GetTeamByIndex(m_manager.team);
    const CLeague* league = club ? GetLeagueByIndex(club->league) : nullptr;
    if (league) texts << league->name << league->abbreviation;
    for (const CTeam* team : qAsConst(g_TeamList)) {
      if (!team || !team->active || !league || team->league != league->id) continue;
      texts << team->name << team->nickname;
      for (const CPlayer* player : team->franchiseRoster)
        if (player) texts << player->GetLastName();
    }
    for (const CPersonal* person : qAsConst(g_PersonalList))
      if (person && club && person->team == club->id) texts << person->GetLastName();
    texts << m_manager.GetLastName();
    static const QRegularExpression nonLetters(QStringLiteral("[^\\p{L}]+"));
    QSet<QString> words;
    for (const QString& text : qAsConst(texts))
      for (const QString& word : text.toLower().split(nonLetters, Qt::SkipEmptyParts))
        if (word.size() > 2) words.insert(word);
    return words;
  }

  ShellHarness& m_shell;
  const CPersonal& m_manager;
  QStringList m_faults;
  std::vector<CareerVisit> m_visits;
  QMap<ScreenId, QString> m_reached;
  bool m_stay = false;                   // VisitAndStay: no home screen after the visit
  std::function<void(QWidget*)> m_then;  // VisitThen's action, for the visit under way
};
