#include "world/staff/coachrecordline.h"

CoachRecordLine& CoachRecordLine::Add(const CoachRecordLine& other) {
  season = other.season;
  team = other.team;
  league = other.league;
  recordType = other.recordType;
  stint = other.stint;
  gmScore = other.gmScore;
  coachScore = other.coachScore;
  tournament = other.tournament;
  dismissed = dismissed || other.dismissed;
  title = title || other.title;
  award = award || other.award;
  games = quint16(games + other.games);
  wins = quint16(wins + other.wins);
  losses = quint16(losses + other.losses);
  ties = quint16(ties + other.ties);
  overtimeLosses = quint16(overtimeLosses + other.overtimeLosses);
  points = quint16(points + other.points);
  return *this;
}

void CoachRecordLine::ClearResults() {
  dismissed = title = award = false;
  games = wins = losses = ties = overtimeLosses = points = 0;
}

void CoachRecordLine::Read(QDataStream& in) {
  in >> season >> team >> league >> recordType >> stint >> tournament >> dismissed >> title >> award >> gmScore >>
      coachScore >> games >> wins >> losses >> ties >> overtimeLosses >> points;
}

void CoachRecordLine::Write(QDataStream& out) const {
  out << season << team << league << recordType << stint << tournament << dismissed << title << award << gmScore
      << coachScore << games << wins << losses << ties << overtimeLosses << points;
}
