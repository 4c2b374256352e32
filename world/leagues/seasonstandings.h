#pragma once
#include <QList>
#include <QString>

class CLeague;
class CTeam;

// The standings of one season of a league, grouped by division, by conference or as one table.
enum class StandingsView { kDivision = 0, kConference = 1, kLeague = 2 };

// A record's seven result counters, points and goals.
struct StandingsRecord {
  int wins = 0, losses = 0, ties = 0, overtimeWins = 0, overtimeLosses = 0, shootoutWins = 0, shootoutLosses = 0;
  int points = 0, goalsFor = 0, goalsAgainst = 0;
};

// Which losses earn a point: the overtime and shootout losses that do stand in the sixth column
// ("OT/L") with the ties, the others in L, so each loss counts once.
struct LossColumns {
  bool overtimeEarns = false, shootoutEarns = false;
  bool TiesOnly() const { return !overtimeEarns && !shootoutEarns; }  // the sixth column is "T"
  int Games(const StandingsRecord& r) const {
    return r.wins + r.losses + r.ties + r.overtimeWins + r.overtimeLosses + r.shootoutWins + r.shootoutLosses;
  }
  int Wins(const StandingsRecord& r) const { return r.wins + r.overtimeWins + r.shootoutWins; }
  int Losses(const StandingsRecord& r) const {
    return r.losses + (overtimeEarns ? 0 : r.overtimeLosses) + (shootoutEarns ? 0 : r.shootoutLosses);
  }
  int Sixth(const StandingsRecord& r) const {
    return r.ties + (overtimeEarns ? r.overtimeLosses : 0) + (shootoutEarns ? r.shootoutLosses : 0);
  }
};
// The league's rules' loss points (none without rules).
LossColumns LossColumnsOf(const CLeague* league);

struct SeasonStandingsRow {
  CTeam* team = nullptr;
  int place = 0;  // 1.. within the group
  QString name;   // a past season's name and nickname then, " (C)" for the champion, else " (P)" for a playoff team
  StandingsRecord record;
};
struct SeasonStandingsGroup {
  QString name;  // as stored, not upper-cased
  QList<SeasonStandingsRow> rows;
};

// The views a season offers: divisions when the first row of the season table for the season has
// a first division slot, conferences likewise; the league always.
struct StandingsViews {
  bool divisions = false, conferences = false;
  // The view shown for an asked one: a division view without divisions falls back to the
  // conferences, a conference view without conferences to the league.
  StandingsView Shown(StandingsView asked) const;
};
StandingsViews SeasonStandingsViews(const CLeague* league, int season);

// The groups of a view. The running season (the CSim season) from the live records: the league
// view by points or win share, the conference and division views in the league's standings order
// (CLeague::GetSortedStandings, which writes the places), a group per named slot. A past season
// from the history entries in the league: groups per slot of the season's first season-table
// row, every view ranked by one rule (win share when the rules say, else points), ties by wins,
// then goal difference. Empty without a league.
QList<SeasonStandingsGroup> BuildSeasonStandings(CLeague* league, int season, StandingsView view);
