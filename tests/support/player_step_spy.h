#pragma once
#include <QDate>
#include <QPair>
#include <QVector>

#include "fixtures/fixture_world.h"
#include "sim/calendar/playerpass.h"
#include "world/players/player.h"

// Records the steps the player pass starts while it lives.
class StepSpy {
 public:
  StepSpy() {
    SetPlayerStepObserver([this](PlayerStep step, const CPlayer& player) { steps.append({step, player.id}); });
  }
  ~StepSpy() { SetPlayerStepObserver(nullptr); }
  StepSpy(const StepSpy&) = delete;
  StepSpy& operator=(const StepSpy&) = delete;

  QVector<PlayerStep> Of(const CPlayer* player) const {
    QVector<PlayerStep> out;
    for (const auto& s : steps)
      if (s.second == player->id) out.append(s.first);
    return out;
  }
  int Count(PlayerStep step) const {
    int n = 0;
    for (const auto& s : steps) n += s.first == step;
    return n;
  }

  QVector<QPair<PlayerStep, qint32>> steps;
};

// The day state of `date` in the player day world, with its manager or with none.
inline DayState DayOf(FixtureWorld& world, const PlayerDayWorld& w, const QDate& date, bool withManager = true) {
  world.SetWorldDate(date);
  DayState day;
  day.today = date;
  if (withManager) {
    day.manager = w.manager;
    day.managerTeam = w.human;
    day.managerLeague = w.league;
  }
  return day;
}
