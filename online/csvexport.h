#pragma once
#include <QDir>

// The world published as ten comma-separated files for outside tools, one writer a file, each
// writing its file into `folder` (the game folder's "exports/csv"). False when the file could not
// be written.
bool WritePlayerBioCsv(const QDir& folder);       // "player_bio.csv"
bool WritePlayerRatingsCsv(const QDir& folder);   // "player_ratings.csv"
bool WriteSkaterStatsCsv(const QDir& folder);     // "player_skater_stats.csv"
bool WriteGoalieStatsCsv(const QDir& folder);     // "player_goalie_stats.csv"
bool WritePlayerInjuriesCsv(const QDir& folder);  // "player_injuries.csv"
bool WritePersonnelCsv(const QDir& folder);       // "personnel_data.csv"
bool WriteTeamsCsv(const QDir& folder);           // "team_data.csv"
bool WriteLeaguesCsv(const QDir& folder);         // "league_data.csv"
bool WriteSchedulesCsv(const QDir& folder);       // "schedules.csv"
bool WriteInjuryTypesCsv(const QDir& folder);     // "injuries_data.csv"
