#pragma once
#include <QPixmap>
#include <QString>

#include "world/records/store/fwd.h"

// Cell values of the player tables that are read from the world alone. The tables put them
// into cells, labels and tool tips; nothing here changes a record.

// "#<jersey number>".
QString GetJerseyNumberText(const CPlayer& player);
// The mood picture of his mood (0..100) from the skin's icons; null when the file is missing.
QPixmap GetPlayerMoodIcon(const CPlayer& player);
// "<injury> (<duration> left)" with the injury type's name capitalised word by word; empty when
// he is healthy or his injury index names no injury type. Plain text: escape it for markup.
QString GetInjuryToolTipText(const CPlayer& player);
// His birth city: "City, ST" for a city of a state of Canada or the United States, else the
// city's name; a single blank without a birth city.
QString GetBirthplaceText(const CPlayer& player);
// The letter of the viewing team's scouting level on him: "E" without a report, "D" for levels
// 0 and 1, then "C", "B", "A" up to 4; empty above 4 and without a viewing team.
QString GetScoutingLevelText(const CPlayer& player, const CTeam* viewerTeam);
// He plays elsewhere while his rights in the viewing team's league belong to it (the tables
// draw his name in green then). False without a viewing team.
bool IsRightsHeldByViewerTeam(const CPlayer& player, const CTeam* viewerTeam);
// His club is the manager's team or one of its farm clubs: the manager may dress and train him.
// False without either team.
bool IsPlayerOfManagedTeam(const CPlayer& player, const CTeam* managerTeam);
// The league a team is seen in for a season: that season's history entry's league when the
// season is 0 or more and the entry exists, else its current league. Null without a team.
const CLeague* GetTeamLeagueForSeason(const CTeam* team, int season);
// The rules of the league of the contract's team; null when the team, league or rules are missing.
const CLeagueRules* GetContractTeamRules(const CContract& contract);

// The salary cell of the player overview, as the table team (may be null) and its league rules
// (may be null) see him; `viewerTeam` is the active manager's team (may be null).
// kCapHitCellHidden: no current contract, or a tryout: "-". kCapHitCellOtherClub: contract and
// player belong to other clubs than the table team: $0 is shown. Else the mode passed to
// CPlayer::GetCapHit.
constexpr int kCapHitCellHidden = -1;
constexpr int kCapHitCellOtherClub = -2;
int GetCapHitCellMode(const CPlayer& player, const CTeam* tableTeam, const CLeagueRules* tableRules,
                      const CTeam* viewerTeam);
// The money text of that cell, or "-".
QString GetCapHitCellText(const CPlayer& player, const CTeam* tableTeam, const CLeagueRules* tableRules,
                          const CTeam* viewerTeam);
// Years left of the current contract ("2 years"); "-" where the salary cell shows "-".
QString GetContractLengthCellText(const CPlayer& player);
// The abbreviation of his franchise team; "-" when he has none or its index names no team.
QString GetFranchiseAbbreviationText(const CPlayer& player);
// The full name of his franchise team; "-" when he has none or its index names no team.
QString GetFranchiseTeamNameText(const CPlayer& player);
// "Round r, Pick p, Overall: o, Year: y" of his first draft record of `team`; empty without a
// team or such a record.
QString GetTeamDraftPickText(const CPlayer& player, const CTeam* team);

// Statistics views
// Refreshes his skater totals (goalie totals with `goalie`) for a statistics league and split:
// splits 1 (regular season) and 4 (pre-season) sum his game lines of that league and game type;
// split 5 those of the league's running playoff tournament, and zero totals without one; any
// other split leaves the totals as the screen prepared them.
void RefreshStatisticsTotals(CPlayer& player, int statisticsLeague, int split, bool goalie);
