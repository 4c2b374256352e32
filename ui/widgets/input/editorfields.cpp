/*
 * Builds and fills the input parts of editor panels: captions, nation lists, a team menu, city
 * completion and a date picker made of three combo boxes. The lists are read from the global world
 * lists when a function runs, so later changes there need another call. GroupNations supplies the
 * nation order to both the combo box and the team menu. In the date picker each edit goes through
 * Set, which settles on a date, and then Refill, which rebuilds all three lists from it.
 */
#include "ui/widgets/input/editorfields.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <algorithm>

#include "ui/widgets/helpers/shortcuttext.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/order/geographyorder.h"
#include "world/order/leagueorder.h"
#include "world/order/teamorder.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
// Nations whose top quality threshold lies above this produce top players.
constexpr double kMajorNationThreshold = 0.0008;
constexpr int kMonthListHeight = 150;
}  // namespace

QLabel* AddEditorCaption(QWidget* panel, int y, int width, bool alternate, const QString& caption) {
  QLabel* label =
      alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(panel)) : static_cast<QLabel*>(new BoxRowLabel(panel));
  // Plain text keeps a caption that contains markup characters from being rendered as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setText(caption);
  label->setGeometry(0, y, width, kEditorRowHeight);
  return label;
}

// Puts nations above the threshold in group 0 and the rest, including one exactly at 0.0008, in
// group 1. Null entries are skipped and each group is sorted by name.
NationGroups GroupNations() {
  NationGroups out;
  for (const CNation* nation : qAsConst(g_NationList))
    if (nation) out.groups[nation->qualityValues[0] > kMajorNationThreshold ? 0 : 1] << nation;
  for (QList<const CNation*>& group : out.groups) std::sort(group.begin(), group.end(), SortNationsByName);
  return out;
}

QIcon NationFlagIcon(const CNation& nation) {
  const QImage flag = nation.GetFlag();
  return flag.isNull() ? QIcon() : QIcon(QPixmap::fromImage(flag));
}

void AddNationItems(QComboBox* combo) {
  const NationGroups nations = GroupNations();
  for (const QList<const CNation*>& group : nations.groups) {
    // The separator needs entries on both sides, so an empty group leaves no stray line. It takes
    // up a row itself, so a nation must be read from the item data, not from the row number.
    if (&group != &nations.groups[0] && !nations.groups[0].isEmpty() && !group.isEmpty())
      combo->insertSeparator(combo->count());
    for (const CNation* nation : group) combo->addItem(NationFlagIcon(*nation), nation->GetName(), nation->GetIndex());
  }
}

// Deletion is deferred because the menu may be refilled while one of its own actions is still
// being handled. A submenu takes its menu action with it, and actions owned elsewhere are only
// removed.
void EmptyMenuLater(QMenu* menu) {
  const QList<QAction*> actions = menu->actions();
  for (QAction* action : actions) {
    menu->removeAction(action);
    if (QMenu* sub = action->menu())
      sub->deleteLater();
    else if (action->parent() == menu)
      action->deleteLater();
  }
}

// Chosen entries are told apart by their data: -1 for the free agent, otherwise the team id.
void FillTeamChoiceMenu(QMenu* menu, const std::function<bool(const CLeague&)>& showLeague,
                        const std::function<bool(const CTeam&)>& showTeam, bool logos) {
  EmptyMenuLater(menu);
  menu->addAction(QObject::tr("Free Agent"))->setData(-1);
  menu->addSeparator();
  QList<CLeague*> leagues;
  for (CLeague* league : qAsConst(g_LeagueList))
    if (league && showLeague(*league)) leagues << league;
  std::sort(leagues.begin(), leagues.end(), SortLeaguesByName);
  QList<CTeam*> teams;
  for (CTeam* team : qAsConst(g_TeamList))
    if (team && showTeam(*team)) teams << team;
  // Sorting comes before the split by league, so each league's list inherits the name order. Teams
  // whose league cannot be found drop out in the split.
  std::sort(teams.begin(), teams.end(), SortTeamsByName);
  QHash<qint32, QList<const CTeam*>> teamsByLeague;  // by league id
  for (const CTeam* team : qAsConst(teams))
    if (const CLeague* league = GetLeagueByIndex(team->league)) teamsByLeague[league->id] << team;

  const NationGroups nations = GroupNations();
  for (const QList<const CNation*>& group : nations.groups) {
    bool first = true;
    for (const CNation* nation : group) {
      if (!nation->HasPlayableLeague()) continue;
      // The free agent entry and its separator are the first two actions, so a count above 2 means
      // that a nation of the first group is already listed.
      if (first && &group != &nations.groups[0] && menu->actions().size() > 2) menu->addSeparator();
      first = false;
      QMenu* nationMenu = menu->addMenu(NationFlagIcon(*nation), ShortcutSafeText(nation->GetName()));
      // The first pass adds the playable leagues and the second the others below a separator, both
      // in name order.
      for (bool playable : {true, false}) {
        if (!playable) nationMenu->addSeparator();
        for (CLeague* league : qAsConst(leagues)) {
          const CNation* own = GetNationByIndex(league->nationIndex);
          if (league->isPlayable != playable || !own || own->id != nation->id) continue;
          QMenu* leagueMenu = nationMenu->addMenu(ShortcutSafeText(league->name));
          if (logos) leagueMenu->setIcon(QIcon(league->GetLogoPixmap()));
          for (const CTeam* team : teamsByLeague.value(league->id))
            leagueMenu->addAction(ShortcutSafeText(team->GetFullName(-1)))->setData(team->id);
        }
      }
    }
  }
}

void SetCityCompleter(QLineEdit* field) {
  QStringList cities;
  cities.reserve(g_CityList.size());
  for (const CCity* c : qAsConst(g_CityList))
    if (c) cities << c->GetNameWithStateAndNation();
  auto* completer = new QCompleter(cities, field);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  field->setCompleter(completer);
}

void SortComboItems(QComboBox* combo) {
  QAbstractItemModel* own = combo->model();
  auto* sorted = new QSortFilterProxyModel(combo);
  // A combo box deletes its old model when it is that model's parent. Handing the model to the
  // proxy first keeps the source alive through setModel and ties its lifetime to the proxy.
  own->setParent(sorted);
  sorted->setSourceModel(own);
  combo->setModel(sorted);
  sorted->sort(0, Qt::AscendingOrder);
}

DateCombos::DateCombos(QWidget* panel, int x, int y, int width, const QString& namePrefix)
    : day(new ComboBox(panel)), month(new ComboBox(panel)), year(new ComboBox(panel)) {
  // Integer division can leave a remainder unused at the right: a width of 100 gives three boxes
  // of 33 at offsets 0, 33 and 66.
  const int third = width / 3;
  const struct {
    ComboBox* combo;
    const char* part;
    int listHeight;
  } parts[] = {{day, "Day", kEditorListHeight}, {month, "Month", kMonthListHeight}, {year, "Year", kEditorListHeight}};
  for (int i = 0; i < 3; ++i) {
    if (!namePrefix.isEmpty()) parts[i].combo->setObjectName(namePrefix + QLatin1String(parts[i].part));
    parts[i].combo->setGeometry(x + i * third, y, third, kEditorRowHeight - 1);
    parts[i].combo->view()->setMinimumHeight(parts[i].listHeight);
  }
}

// Signals are blocked so that clearing and filling do not reach listeners as a user's choice. With
// an invalid date the day list stays empty and no year or month is selected.
void DateCombos::Refill() {
  const QSignalBlocker dayBlock(day);
  const QSignalBlocker monthBlock(month);
  const QSignalBlocker yearBlock(year);
  year->clear();
  month->clear();
  day->clear();
  for (int i = 0; i < kYears; ++i) year->addItem(QString::number(newestYear - i));
  const QLocale locale;
  for (int m = 1; m <= 12; ++m) month->addItem(locale.monthName(m, QLocale::ShortFormat));
  if (!date.isValid()) {
    year->setCurrentIndex(-1);
    month->setCurrentIndex(-1);
    return;
  }
  // Years run downwards from newestYear: with 2030 as the newest, 2024 is row 6. A year outside
  // the list shows no selection but the date keeps it.
  const int yearRow = newestYear - date.year();
  year->setCurrentIndex(yearRow >= 0 && yearRow < kYears ? yearRow : -1);
  month->setCurrentIndex(date.month() - 1);
  for (int d = 1; d <= date.daysInMonth(); ++d) day->addItem(QString::number(d));
  day->setCurrentIndex(date.day() - 1);
}

// A day that the month lacks falls back to the first: 31 January changed to February gives 1
// February. If year or month is itself invalid, the date becomes invalid.
void DateCombos::Set(int y, int m, int d) {
  const QDate candidate(y, m, d);
  date = candidate.isValid() ? candidate : QDate(y, m, 1);
  Refill();
}

void DateCombos::EditDay(int index) {
  if (index >= 0 && date.isValid()) Set(date.year(), date.month(), index + 1);
}

void DateCombos::EditMonth(int index) {
  if (index >= 0 && index < 12 && date.isValid()) Set(date.year(), index + 1, date.day());
}

// Changing 29 February 2024 to 2023 gives 1 February 2023 through the fallback in Set. Index -1,
// meaning no selection, is ignored.
void DateCombos::EditYear(int index) {
  if (index >= 0 && index < kYears && date.isValid()) Set(newestYear - index, date.month(), date.day());
}
