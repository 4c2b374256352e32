#pragma once
#include <QVector>
#include <QtGlobal>

#include "world/records/store/fwd.h"
#include "world/teams/teamtypes.h"

// The gameplan of a team: for each of four stretches of a game and five score states the tactic
// template it plays (CTeam::gameplan[stretch][score]). Entries are numbered 5 x stretch + score.

constexpr int kGameplanEntries = kGameplanPhases * kGameplanScores;
// In the entries given to SetTeamGameplan: leave the stored entry as it is.
constexpr int kKeepGameplanEntry = -1;

// Whether a gameplan may name the template: those of kNoTacticCategory.
bool IsGameplanTemplate(const CTacticTemplate* tmpl);
// Entry 0..19 of the team's gameplan; kNoGameplanTemplate for an entry out of range.
quint16 GetGameplanEntry(const CTeam& team, int entry);
// Stores the twenty entries in entry order: each is kNoGameplanTemplate, the id of a template
// that IsGameplanTemplate accepts, or kKeepGameplanEntry. False, with nothing changed, for another
// count or any other value. Says TeamEdited when an entry changed.
bool SetTeamGameplan(CTeam& team, const QVector<int>& entries);
