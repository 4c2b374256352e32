#pragma once
#include <QDataStream>
#include <QList>
#include <QString>

class CLeague;
class QPixmap;

// The kinds of league award; each has its own icon.
enum AwardKind : quint16 {
  kAwardMvp = 0,
  kAwardPlayoffMvp = 1,
  kAwardBestGoalie = 2,
  kAwardBestDefenceman = 3,
  kAwardBestRookie = 4,
  kAwardBestGeneralManager = 5,
  kAwardBestDefensiveForward = 6,
  kAwardMostGoals = 7,
  kAwardMostPoints = 8,
  kAwardBestPlusMinus = 9,
  kAwardBestSavePercentage = 10,
  kAwardFewestGoalsAgainst = 11,
  kAwardKindCount = 12
};

// One award of a league with the list of its past winners.
class CAward {
 public:
  CAward() = default;

  void Read(QDataStream& in);
  void Write(QDataStream& out) const;

  // The icon file of the kind ("award_mvp.png", ...); empty for an unknown kind.
  QString GetIconFileName() const;
  // The icon from the current skin's "awards" folder; an empty pixmap for an unknown kind or a
  // missing file.
  QPixmap GetIcon() const;

  // Decides this season's winner of an enabled award for the league by the award's kind and
  // records him: the AwardWon event, a winner entry for the season just ended, and the winner's
  // mood event (players) or the award mark of his season record (general managers). Nobody is
  // recorded without a candidate, without a score above 0 where the kind asks for one, or when
  // the kind needs the rules' regular-season game count and it is 0 (seasonawards.cpp).
  void SelectWinner(CLeague& league);
  // SelectWinner of each enabled award of the list, in list order. The players with a season line
  // in the league this season are gathered once for them all: a choice adds no season line.
  static void SelectWinners(CLeague& league, QList<CAward*> awards);

  // Four values per award given, oldest first.
  static constexpr int kWinnerEntrySize = 4;
  // A value of winner entry `row` (columns as in `winners`); -1 outside the list.
  qint32 GetIntTable4Value(quint16 row, quint16 column) const;

  QString name;
  QString description;
  quint16 kind = kAwardMvp;
  qint32 count = 0;
  // Per entry: -1, season year, winner id, list selector (0 active lists, else retired players).
  QList<qint32> winners;
  bool secondFlag = true;
  bool isEnabled = true;
};
