/*
 * Builds and frees a team record and answers small lookups on it. The constructor fills the
 * lineup, gameplan and development-league tables with empty markers, so that a slot can be
 * addressed by index from the start. The lookups go from stored ids to objects and give null, or
 * leave the entry out, where nothing matches.
 */
#include "world/teams/team.h"

#include <QPixmap>
#include <algorithm>

#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/teamhistoryentry.h"

CTeam::CTeam()
    : forwardLines(kForwardLineSlots, kNoPlayerSlot),
      defencePairs(kDefencePairSlots, kNoPlayerSlot),
      powerPlay54(kPowerPlay54Slots, kNoPlayerSlot),
      powerPlay53(kPowerPlay53Slots, kNoPlayerSlot),
      penaltyKill45(kPenaltyKill45Slots, kNoPlayerSlot),
      penaltyKill35(kPenaltyKill35Slots, kNoPlayerSlot),
      fourOnFour(kFourOnFourSlots, kNoPlayerSlot),
      extraAttackers(kExtraAttackerSlots, kNoPlayerSlot),
      shootoutShooters(kShootoutShooterSlots, kNoPlayerSlot),
      lineupGoalies(kLineupGoalieSlots, kNoPlayerSlot),
      waiverClaims(kWaiverClaimSlots, kNoPlayerSlot) {
  for (int i = 0; i < kCompensationYears; ++i) compensationSchedule << 0;
  for (int i = 0; i < kFiveSlotListSize; ++i) fiveSlotList << kNoIndex;
  FillTeamTacticDefaults(tacticSettings);
  SetDefaultZoneTable();
  // The array starts as zeros, and a zero would name template 0, so each entry needs the explicit
  // marker.
  for (auto& phase : gameplan)
    for (quint16& entry : phase) entry = kNoGameplanTemplate;
  for (QList<qint32>& pairs : developmentLeagues) {
    pairs.reserve(2 * kDevelopmentLeaguePairs);
    // The pairs lie flat: pair i has its id at index 2 * i and its value right after it.
    for (int i = 0; i < kDevelopmentLeaguePairs; ++i) pairs << -1 << 0;
  }
}

CTeam::~CTeam() {
  qDeleteAll(history);
  qDeleteAll(competitionRecords);
  delete logo;
}

void CTeam::SetDefaultZoneTable() { FillDefaultZoneTable(zoneTable); }

CTacticTemplate* CTeam::GetGameplanTemplate(int phase, int scoreState) const {
  if (phase < 0 || phase >= kGameplanPhases || scoreState < 0 || scoreState >= kGameplanScores) return nullptr;
  return GetTacticTemplateByIndex(gameplan[phase][scoreState]);
}

CScoutingReport* CTeam::FindScoutingReport(const CPlayer* player) const {
  if (!player) return nullptr;
  for (CScoutingReport* report : player->scoutingReports)
    if (report && report->teamId == id) return report;
  return nullptr;
}

CScoutingReport* CTeam::FindOrAddScoutingReport(CPlayer* player) {
  if (!player) return nullptr;
  if (CScoutingReport* report = FindScoutingReport(player)) return report;
  auto* report = new CScoutingReport();
  report->teamId = id;
  report->playerId = player->id;
  // Taken before the append, so a player with two reports gets 2, the index of the new one.
  report->reportId = player->scoutingReports.size();
  player->scoutingReports.append(report);
  return report;
}

bool CTeam::IsPlayerProtected(const CPlayer* player) const {
  return player && protectionList.contains(const_cast<CPlayer*>(player));
}

QList<CTeam*> ParentTeamsOf(const CTeam& team) {
  QList<CTeam*> parents;
  // Slots without a team are skipped, so a position in the result is not a slot number: with only
  // slots 0 and 2 set, slot 2 comes out at index 1.
  for (qint32 parent : team.parentTeams)
    if (CTeam* p = GetTeamByIndex(parent)) parents.append(p);
  return parents;
}
