/*
 * Merges, resets and streams one results line. Adding replaces the keys and scores but accumulates
 * the flags and counters, so folding several lines into one leaves the keys of the last line
 * added. Read and Write must list the same fields in the same order, because the stream carries no
 * field names.
 */
#include "world/staff/coachrecordline.h"

#include "world/records/store/streamutil.h"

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
  // Keys, tournament and both scores stay, so the line still names its season and team.
  dismissed = title = award = false;
  games = wins = losses = ties = overtimeLosses = points = 0;
}

void CoachRecordLine::Read(QDataStream& stream) {
  VersionedStreamReader in(stream, 0);  // every item, while the stream is good
  for (quint16* v : {&season, &team, &league, &recordType, &stint}) in(0, *v);
  in(0, tournament);
  for (bool* v : {&dismissed, &title, &award}) in(0, *v);
  for (quint16* v : {&gmScore, &coachScore, &games, &wins, &losses, &ties, &overtimeLosses, &points}) in(0, *v);
}

void CoachRecordLine::Write(QDataStream& stream) const {
  VersionedStreamWriter out(stream);
  // The loop variable's type picks the stored width, so a field must stay in a list of its own
  // type.
  for (quint16 v : {season, team, league, recordType, stint}) out(0, v);
  out(0, tournament);
  for (bool v : {dismissed, title, award}) out(0, v);
  for (quint16 v : {gmScore, coachScore, games, wins, losses, ties, overtimeLosses, points}) out(0, v);
}
