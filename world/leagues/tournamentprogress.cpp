// Series points, the round format and the round changes of a running tournament.
#include <algorithm>

#include "world/leagues/tournament.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

void CheckRosterIfComputerRun(CTeam* team) {
  if (team && team->IsAreaHandledByAi(kRosterMovesArea)) team->KiCheckRoster(true);
}
}  // namespace

void CTournament::AddSeriesPoint(qint32 teamId) {}

bool CTournament::IsTwoLegTieRound() const { return false; }

void CTournament::Start() {
  if (isRemoved) return;
  isRunning = true;
  if (kind == kTournamentInterleague) {
    currentRound = hasGroupStage ? static_cast<quint16>(kRoundGroupStage) : startRound;
    if (const CTeam* host = GetTeamByIndex(hostTeamId)) std::fill(fixArena, fixArena + kRounds, host->arena);
  } else {
    currentRound = startRound;
  }
  SetupParticipants();
  CreateRoundGames();
  // A roster check may change the lists it is reached from: walk copies.
  const QList<CTeam*> teams = participants;
  for (CTeam* team : teams) CheckRosterIfComputerRun(team);
  if (const QVector<qint32>* bracket = GetBracket(currentRound)) {
    const QVector<qint32> entries = *bracket;
    for (int k = 0; k + 1 < entries.size(); k += 2) CheckRosterIfComputerRun(GetTeamByIndex(entries.at(k)));
  }
}

bool CTournament::CheckRoundProgress() { return false; }

void CTournament::AdvanceRound() {
  if (currentRound == kRoundFinal || isRoundRobin) {
    isRunning = false;
    return;
  }
  --currentRound;
  SetupParticipants();
  CreateRoundGames();
}

void CTournament::SetupParticipants() {}

void CTournament::CreateRoundGames() {}
