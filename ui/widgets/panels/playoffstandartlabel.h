#pragma once
#include <QLabel>
#include <QString>
#include <QVector>

class BoxRowLabel;
class CTournament;

// One series of a playoff bracket: both teams side by side with logo, seed, name link and
// series wins. The owner names and places the box and refills it with SetSeries.
class PlayoffStandartLabel : public QLabel {
  Q_OBJECT

 public:
  explicit PlayoffStandartLabel(QWidget* parent = nullptr);

  // Shows the series whose four entries (home team, home wins, away team, away wins) start at
  // `index` of `bracket`. A team index out of range, or entries past the end of the vector,
  // show no team. The compact form has small logos and the seed after the name.
  void SetSeries(QVector<int> bracket, int index, CTournament* tournament, bool fullName, bool compact);

 signals:
  void openLabelLink(QString link);

 private:
  struct Column {
    BoxRowLabel* logo = nullptr;
    BoxRowLabel* seat = nullptr;
    BoxRowLabel* team = nullptr;
    QLabel* score = nullptr;
  };

  Column MakeColumn(const QString& side);
  void FillColumn(const Column& column, int x, int width, int team, int wins, CTournament* tournament, bool seeds,
                  bool fullName, bool compact);

  Column m_home;
  Column m_away;
};
