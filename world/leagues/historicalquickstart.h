#pragma once
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// The historical quick-start world: "quickstart_games/Historical.quick" below a data folder,
// with "teams.dat" (the clubs and their history entry of every season), "players.dat" (the
// players with their careers and season lines) and "draft.dat" (the drafts of every season).

// The quick-start world's folder below `root`.
QString HistoricalQuickFolder(const QString& root);

// Writes the records into the quick-start folder below `root` (created when missing) with the
// record files' own writers; an empty draft list writes no "draft.dat". False, with the reason
// in `error`, when a file could not be written.
bool WriteHistoricalQuickWorld(const QString& root, const QList<CTeam*>& teams, const QList<CPlayer*>& players,
                               const QList<CDraft*>& drafts = {}, QString* error = nullptr);

// The historical world the program ships: a senior league (league 0) from 1966 and a rival
// league (league 1) from 1972 to 1978, whose four strongest clubs' players move on to the
// senior league's new clubs "EDM", "PHO", "CAR" and "COL" in 1979. Clubs continue, fold and
// are founded; every club has players whose careers begin in its seasons, with a season line
// for each season they played.
// Written below `root` like WriteHistoricalQuickWorld; the content is the same on every run.
bool WriteShippedHistoricalWorld(const QString& root, QString* error = nullptr);

// The shipped historical world's clubs, players and drafts (the content WriteShippedHistoricalWorld
// writes), appended to the lists given; the caller owns them.
void MakeShippedHistoricalRecords(QList<CTeam*>& teams, QList<CPlayer*>& players, QList<CDraft*>& drafts);

// The shipped historical world's two leagues appended to the world lists: "NHL" (every season from
// 1966, the only one playable and full) and "WHA" (1972 to 1978), each with its season table (the
// year and the two divisions of the season), its all-time conference and division names, a playoff
// tournament, and one rules record per season with that season's engine values.
void AppendShippedHistoricalLeagues();
