/*
 * Reads and replaces a team's table of tactic choices through one flat entry number, announcing a
 * replacement only when it alters something.
 */
#include "world/teams/gameplan.h"

#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

bool IsGameplanTemplate(const CTacticTemplate* tmpl) { return tmpl && tmpl->category == kNoTacticCategory; }

quint16 GetGameplanEntry(const CTeam& team, int entry) {
  if (entry < 0 || entry >= kGameplanEntries) return kNoGameplanTemplate;
  // Entry 13 with five score states is stretch 13 / 5 = 2, score 13 % 5 = 3.
  return team.gameplan[entry / kGameplanScores][entry % kGameplanScores];
}

bool SetTeamGameplan(CTeam& team, const QVector<int>& entries) {
  if (entries.size() != kGameplanEntries) return false;
  // All values are checked before any is stored, so one bad value cannot leave a half-written
  // plan.
  for (int value : entries)
    if (value != kKeepGameplanEntry && value != kNoGameplanTemplate &&
        !IsGameplanTemplate(GetTacticTemplateByIndex(value)))
      return false;
  bool changed = false;
  for (int entry = 0; entry < kGameplanEntries; ++entry) {
    const int value = entries.at(entry);
    quint16& stored = team.gameplan[entry / kGameplanScores][entry % kGameplanScores];
    // Equal values are skipped, so sending the same plan again raises no event.
    if (value == kKeepGameplanEntry || stored == value) continue;
    stored = static_cast<quint16>(value);
    changed = true;
  }
  if (changed) EmitWorldEvent(TeamEdited{team.id});
  return true;
}
