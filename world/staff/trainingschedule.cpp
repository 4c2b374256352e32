/*
 * Loads and saves a training schedule and puts its load into words. Read and Write pass the same
 * six fields in the same order; a change to one must be matched in the other, or later fields are
 * read from the wrong bytes.
 */
#include "world/staff/trainingschedule.h"

#include <QCoreApplication>

#include "world/records/store/streamutil.h"

void CTrainingSchedule::Read(QDataStream& stream) {
  VersionedStreamReader in(stream, 0);  // every item, while the stream is good
  in(0, index);
  in(0, link);
  in(0, name);
  in(0, intensities);
  in(0, focus);
  in(0, assignedCoach);
}

void CTrainingSchedule::Write(QDataStream& stream) const {
  VersionedStreamWriter out(stream);
  out(0, index);
  out(0, link);
  out(0, name);
  out(0, intensities);
  out(0, focus);
  out(0, assignedCoach);
}

QString CTrainingSchedule::GetDifficultyText() const {
  // Goalie weights count double: with all eight at 3 the load is 2 x 6 + 18 = 30, "Above Average".
  quint16 load = quint16(2 * (intensities[kGoaliePhysical] + intensities[kGoalieTechnique]));
  // Relies on the skater weights being numbered 0 to 5 without a gap, the goalie ones after them.
  for (int i = kPhysical; i <= kTactic; ++i) load = quint16(load + intensities[i]);
  // Stays in place for a load of 60 or more, which no branch below catches.
  const char* word = "Extreme Hard";
  if (load == 0)
    word = "None";
  else if (load < 10)
    word = "Very Easy";
  else if (load < 20)
    word = "Easy";
  else if (load < 30)
    word = "Average";
  else if (load < 40)
    word = "Above Average";
  else if (load < 50)
    word = "Hard";
  else if (load < 60)
    word = "Very Hard";
  return QCoreApplication::translate("CTrainingSchedule", word);
}
