#pragma once
#include <QStringList>

#include "ui/shell/screenbase.h"
#include "world/leagues/expansion.h"

class CheckBoxWhite;

// Expands a league by two teams: one row of settings per new team (target, names, fan loyalty,
// market size, city, arena, take-over) and the fixed settings of the expansion draft below.
// OK stays disabled without the league or its nation; a city that names no city keeps the
// dialog open with a message; outside commissioner mode OK changes nothing.
class ExpandLeagueDialog : public BaseDialog {
  Q_OBJECT

 public:
  static constexpr int kRows = 2;

  ExpandLeagueDialog(QWidget* parent, int league, int width, int height, const QString& title, const QString& message,
                     const QString& okText, const QString& cancelText, const QString& helpText);

  int league;                 // the league's index in the league list
  quint16 numberOfTeams = 2;  // never more than kRows
  // Default targets of the rows, -1 none.
  int defaultDivision[kRows] = {-1, -1};
  int defaultConference[kRows] = {-1, -1};
  QStringList cityTexts;  // one per city of the city list, in list order
  CheckBoxWhite* takeOver[kRows] = {};

  // The settings of row `row` as the procedure takes them; the city -1 when its text names no
  // city.
  ExpansionRow ReadRow(int row) const;

 signals:
  void updateMainScreen();
  void OpenProgressBar(int steps);
  void CloseProgressBar();
  void UpdateProgressBar(int step, QString text);
  void ReloadUpperArea();
  void updateLeagueEditScreen();
  void openMessageDialog(QString title, QString text, QString ok, QString cancel, QString help);

 public slots:
  void okReactionSlot() override;
  void SelectTeamOne();
  void SelectTeamTwo();
  void SelectNumberOfTeams(int index);

 private:
  void ChooseDefaultTargets();
  void AddRow(int row, int defaultCity);
  void AddDraftSummary();
  // Ticks the box of `row` and clears the other, with their signals blocked.
  void SelectTakeOver(int row);
};
