#pragma once
// Pieces shared by the commissioner's record editors: captioned rows of an info panel, the nation
// items, the team menu by nation and league, item lists sorted by text, and a date shown as three
// combos.
#include <QDate>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class CLeague;
class CNation;
class CTeam;
class ComboBox;
class QComboBox;
class QLineEdit;
class QIcon;
class QMenu;

constexpr int kEditorRowHeight = 20;
constexpr int kEditorListHeight = 298;  // the least height of a long drop-down list

// The caption of the row at `y` of `panel`, `width` wide, as plain text in the alternate row style
// or the plain one.
QLabel* AddEditorCaption(QWidget* panel, int y, int width, bool alternate, const QString& caption);

// The rows of an info panel: a caption 40 % of the panel wide, the field beside it 60 % wide.
struct EditorRows {
  explicit EditorRows(QWidget* p) : panel(p) {}
  QWidget* panel;
  int HeaderWidth() const { return static_cast<int>(0.4 * panel->width()); }
  int FieldWidth() const { return static_cast<int>(0.6 * panel->width()); }
  // The caption at `y`, named `name`.
  QLabel* Header(int y, bool alternate, const char* name, const QString& caption) const {
    QLabel* label = AddEditorCaption(panel, y, HeaderWidth(), alternate, caption);
    label->setObjectName(QLatin1String(name));
    return label;
  }
  // The caption and a new field named `field`, `height` high.
  template <class T>
  T* Field(int y, bool alternate, const char* header, const QString& caption, const char* field, int height) const {
    Header(y, alternate, header, caption);
    auto* widget = new T(panel);
    widget->setObjectName(QLatin1String(field));
    widget->setGeometry(HeaderWidth(), y, FieldWidth(), height);
    return widget;
  }
};

// The nations in two groups, each by name (a leading "The " ignored): those whose top quality
// threshold marks them as producers of top players, then the others.
struct NationGroups {
  QList<const CNation*> groups[2];  // major, other
};
NationGroups GroupNations();
QIcon NationFlagIcon(const CNation& nation);
// Appends the nations to `combo` with their flags, first group, a separator, then the second;
// each item's data is the nation's index.
void AddNationItems(QComboBox* combo);

// Takes the actions out of the menu and deletes them, and the submenus, once the event loop runs
// again: the action that triggered a rebuild may still be delivering its signal.
void EmptyMenuLater(QMenu* menu);

// Fills `menu` anew: "Free Agent" (data -1), a separator, then a submenu per nation with a
// playable league, major nations first: its playable leagues, a separator, its other leagues,
// each league by name a submenu of its teams by name, whose actions carry the team's index.
// `showLeague` and `showTeam` choose what enters; `logos` puts the leagues' logos on their entries.
void FillTeamChoiceMenu(QMenu* menu, const std::function<bool(const CLeague&)>& showLeague,
                        const std::function<bool(const CTeam&)>& showTeam, bool logos);

// Completes a typed city from the display texts of every city ("City, ST, NAT"), in list order,
// ignoring case.
void SetCityCompleter(QLineEdit* field);

// Puts the combo's items in text order (character codes), once: its model moves under a sort model
// that the combo shows.
void SortComboItems(QComboBox* combo);

// A date edited through three combos (day, month, year), the years counted down from `newestYear`.
// A choice that would give a day the month lacks gives the first day of that month instead.
class DateCombos {
 public:
  static constexpr int kYears = 70;

  // Places the combos left to right in the field at (x, y), `width` wide together, named
  // `namePrefix` + "Day"/"Month"/"Year" when a prefix is given.
  DateCombos(QWidget* panel, int x, int y, int width, const QString& namePrefix = QString());

  ComboBox* day = nullptr;
  ComboBox* month = nullptr;
  ComboBox* year = nullptr;
  QDate date;
  int newestYear = 0;

  void EditDay(int index);
  void EditMonth(int index);
  void EditYear(int index);
  // Fills the three lists and selects the date; an invalid date, or a year outside the list,
  // leaves the combos concerned without a selection.
  void Refill();

 private:
  void Set(int y, int m, int d);
};
