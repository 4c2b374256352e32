/*
 * Collects job calls through the observer set with SetKiJobObserver, stamping each with the world
 * date at that moment, so a test can ask when and how often a club ran a job.
 */
#pragma once
#include <QDate>
#include <QList>
#include <QVector>

#include "world/gm/dailyteamjobs.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

struct JobCall {
  KiJob job;
  qint32 team;
  QDate date;
};

// Records every computer job the team day starts while it lives.
class JobSpy {
 public:
  JobSpy() {
    // The observer holds this object's address, hence the deleted copies and the reset in the
    // destructor.
    SetKiJobObserver([this](KiJob job, const CTeam& team) { calls.append({job, team.id, WorldDate()}); });
  }
  ~JobSpy() { SetKiJobObserver(nullptr); }
  JobSpy(const JobSpy&) = delete;
  JobSpy& operator=(const JobSpy&) = delete;

  // Dates come in call order, and a job run twice in a day gives its date twice.
  QList<QDate> DatesOf(KiJob job, const CTeam* team) const {
    QList<QDate> dates;
    for (const JobCall& call : calls)
      if (call.job == job && call.team == team->id) dates.append(call.date);
    return dates;
  }
  int CountOf(KiJob job, const CTeam* team) const { return DatesOf(job, team).size(); }

  QVector<JobCall> calls;
};
