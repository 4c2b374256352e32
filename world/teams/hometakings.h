#pragma once
#include <QtGlobal>

class CTeam;

// What the played home games of a club's league season and post-season brought in.
struct HomeGameTakings {
  int games = 0;
  qint64 attendance = 0;
  qint64 gate = 0;
  qint64 concessions = 0;
  qint64 luxuryBoxes = 0;
  qint64 merchandising = 0;

  // Attendance per game, halves rounded up; 0 without a game.
  qint64 AverageAttendance() const;
  qint64 Total() const { return gate + concessions + luxuryBoxes + merchandising; }
};

// Sums the played games of the team's league schedule, then of its pre-playoff and playoff
// tournaments, that the team played at home. All zero without a league.
HomeGameTakings SumHomeGameTakings(const CTeam& team);
