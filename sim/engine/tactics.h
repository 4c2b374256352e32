#pragma once
#include "world/records/store/fwd.h"
#include "world/teams/teamtypes.h"

// In-game team tactics: the side tactic blocks of g_CSim filled from tactic templates. Every
// routine works on the running game of g_CSim.

// The human manager's gameplan entry for the game's phase and score, applied to the team's side.
void ApplyGameplan(CTeam* team);
// The computer's template for the game situation, then the ice-time rebalancing.
void ChooseComputerTactic(CTeam* team);
// Copies the template into the side's block.
void ApplyTemplateToSide(const CTacticTemplate* tmpl, int side);
// Copies 123 settings and a zone table into the side's block (also the game set-up's copy of a
// team's own tactics); templateId goes to the block's template id.
void ApplyTacticSettingsToSide(const TacticSettings& settings, const ZoneTable& zones, qint32 templateId, int side);
// Moves ice-time targets away from the first incomplete line and the first incomplete pair.
void RebalanceIceTime(int side);
// Tactics for both teams, away first: the computer's choice where it handles the team's
// tactics, else the gameplan.
void ApplyTacticsToBothTeams();
