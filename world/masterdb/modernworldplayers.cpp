// Stages 3 and 11 of the world creation: every player's ratings, potentials and ability, then
// his contract, draft rights, nationality, reputation and the rights clause of his contract.
#include <cmath>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/masterdb/modernworld.h"
#include "world/masterdb/modernworldstages.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace modernworld {
namespace {

// A potential below its composite (by more than one) is raised to the composite plus 2 to 7
// per cent of it, counted in whole hundreds.
void RaisePotential(qint32& potential, int composite) {
  if (potential + 1 >= composite) return;
  const int c = static_cast<int>(2.0 + RandScaled(5.0));
  potential = composite + c * (composite / 100);
}

void CompleteRatings(CPlayer& player, int leagueIndex, bool historical) {
  player.CompletePlayer(GetLeagueByIndex(leagueIndex), false, false, false);
  const int best = player.GetBestPosition();
  player.position = best;
  if (!historical) {
    const bool goalie = best == kPositionGoalie;
    const bool levelsGiven =
        goalie ? player.goalieLevel != 0
               : player.physicalLevel != 0 && player.offensiveLevel != 0 && player.defensiveLevel != 0;
    if (GetTemplateByIndex(player.archetype) && player.mentalLevel != 0 && levelsGiven)
      player.FillRatingsFromTemplate();
    else if (leagueIndex != 0)
      player.GenerateByQuality(leagueIndex, -1, best);
    else
      player.GenerateByQuality(0, -1, -1);
    if (player.GetBestPosition() == kPositionGoalie) {
      RaisePotential(player.goaliePotential, player.GetGoalieRating());
    } else {
      RaisePotential(player.defensivePotential, player.GetDefensiveRating(false));
      RaisePotential(player.offensivePotential, player.GetOffensiveRating(false));
    }
    player.CalcOverallRating(true);
  }
  player.InitAmateurStatus();
  player.CalcAbility(false, false);
  player.CalcAbility(true, false);
}

// The scouting error a new world starts with: 0 to 6 per cent for a player born in 1993 or
// earlier who has none (0 or the import's 99); otherwise a 99 becomes 0.
void SetScoutingError(CPlayer& player, bool historical) {
  constexpr qint32 kUnset = 99;
  constexpr int kLastDrawnBirthYear = 1993;
  const bool unset = player.scoutingError == kUnset || player.scoutingError == 0;
  if (unset && player.birthDate.year() <= kLastDrawnBirthYear && !historical)
    player.scoutingError = static_cast<qint32>(RandScaled(6.0));
  else if (player.scoutingError == kUnset)
    player.scoutingError = 0;
}

bool HasRightsEntry(const CPlayer& player, qint32 league) {
  for (const CPlayer::RightsEntry& entry : player.rights)
    if (entry.first == league) return true;
  return false;
}

// Steps 1 to 3: the team of an organisation's player, the organisation itself when he plays
// for a club outside it, and a contract with his organisation when his own has no years or pay.
void SettleOrganisation(CPlayer& player) {
  const CTeam* franchise = GetTeamByIndex(player.franchiseTeamId);
  bool organise = !(franchise && !franchise->active);
  if (organise && player.team == kNoIndex) {
    if (franchise)
      player.team = franchise->id;
    else
      organise = false;
  }
  const CTeam* team = GetTeamByIndex(player.team);
  if (organise && team && !team->active) organise = false;
  if (organise && team && team != franchise && !IsParentSlot(*team, player.franchiseTeamId)) {
    const CLeague* league = LeagueOfTeam(team);
    const bool juniorRights =
        HasAbbreviation(league, "QMJHL") || HasAbbreviation(league, "WHL") || HasAbbreviation(league, "OHL");
    if (!juniorRights) {
      player.franchiseTeamId = team->id;
      if (CContract* contract = player.GetContract(false, false)) {
        contract->teamId = team->id;
        for (qint32& salary : contract->salaries) salary = -1;
        contract->originTeamId = kNoIndex;
      }
    }
  }

  const CContract* contract = player.GetContract(false, false);
  if (contract && contract->GetYearsRemaining() >= 1 && contract->GetAverageSalary(false) >= 1) return;
  franchise = GetTeamByIndex(player.franchiseTeamId);
  if (!franchise || !franchise->active) return;
  const quint16 years = contract ? contract->GetYearsRemaining() : 0;
  const CLeague* franchiseLeague = LeagueOfTeam(franchise);
  if (!franchiseLeague || !franchiseLeague->isPlayable) {
    player.CreateFranchiseContract(false, years, false, false, 0);
    return;
  }
  const CLeague* teamLeague = LeagueOfTeam(GetTeamByIndex(player.team));
  if (!teamLeague) return;
  if (HasAbbreviation(teamLeague, "YHL"))
    player.CreateFranchiseContract(false, years, false, false, 0);
  else if (HasAbbreviation(franchiseLeague, "KHL"))
    player.CreateFranchiseContract(true, years, true, false, 0);
  else
    player.CreateFranchiseContract(true, years, false, true, 0);
}

// Step 4: the full leagues whose draft he is too old for hold no rights on him (-2).
void MarkTooOldForDrafts(CPlayer& player) {
  for (const CLeague* league : qAsConst(g_LeagueList)) {
    if (!league || !league->isFullLeague || HasRightsEntry(player, league->id)) continue;
    const CDraft* draft = GetDraftByIndex(league->draftIndex);
    if (!draft) continue;
    const int age = draft->GetDraftAge(&player);
    bool tooOld = false;
    if (draft->IsPlayerFromDraftRegion(&player, true))
      tooOld = draft->maxAgeOne >= 0 && draft->maxAgeOne < age;
    else if (draft->useSecondSet && draft->IsPlayerFromDraftRegion(&player, false))
      tooOld = draft->maxAgeTwo >= 0 && draft->maxAgeTwo < age;
    if (tooOld) player.SetRightsTeam(league->id, -2);
  }
}

// Step 5: draft records naming clubs that left the world.
void CleanDraftRecords(CPlayer& player) {
  constexpr int kDraftingTeam = 4;
  constexpr int kSecondTeam = 6;
  const auto gone = [](qint32 id) {
    const CTeam* team = GetTeamByIndex(id);
    return team && (!LeagueOfTeam(team) || !team->active);
  };
  for (int row = 0; row < player.GetDraftRecordCount();) {
    if (gone(player.GetDraftRecordValue(row, kSecondTeam))) player.SetDraftRecordValue(row, kSecondTeam, kNoIndex);
    if (gone(player.GetDraftRecordValue(row, kDraftingTeam)))
      player.RemoveDraftRecordRow(row);
    else
      ++row;
  }
}

void SetNationFromCity(CPlayer& player) {
  const CCity* city = GetCityByIndex(player.birthCity);
  if (city && GetNationByIndex(city->GetNationIndex()))
    player.nationality = static_cast<quint16>(city->GetNationIndex());
}

// Step 6: a nation (and a birth city) for a player without a valid one.
void SettleNationality(CPlayer& player) {
  bool pickCity = false;
  if (!GetNationByIndex(player.nationality)) {
    const CCity* city = GetCityByIndex(player.birthCity);
    if (city && GetNationByIndex(city->GetNationIndex())) {
      SetNationFromCity(player);
      return;
    }
    const CTeam* team = GetTeamByIndex(player.team);
    if (!team) {
      if (const CRegion* region = GetRegionByName(QStringLiteral("USA & CANADA: All of USA + Canada"))) {
        player.birthCity = region->PickRandomCity(false);
        SetNationFromCity(player);
      }
      return;
    }
    const CLeague* league = team->active ? LeagueOfTeam(team) : nullptr;
    if (league && GetNationByIndex(league->nationIndex)) {
      player.nationality = league->nationIndex;
    } else if (const CRegion* region = league ? GetRegionByIndex(league->regionId) : nullptr) {
      const int nation = region->PickRandomNation(false);
      if (GetNationByIndex(nation)) player.nationality = static_cast<quint16>(nation);
    }
    pickCity = true;
  }
  const CNation* nation = GetNationByIndex(player.nationality);
  if (nation && (pickCity || player.birthCity == kNoIndex)) player.birthCity = nation->PickRandomCity(false);
}

// Steps 8 and 9: a loaned player's contract binds him to his loan club under its league's
// rights; any other contract to the first club that holds his rights in a league that keeps
// them.
void SetRightsClause(CPlayer& player) {
  CContract* contract = player.GetContract(false, false);
  const CTeam* team = GetTeamByIndex(player.team);
  const bool loaned = player.team >= 0 && player.franchiseTeamId >= 0 && player.team != player.franchiseTeamId &&
                      team && team->active && !IsParentSlot(*team, player.franchiseTeamId);
  if (loaned) {
    const CLeague* league = LeagueOfTeam(team);
    if (contract && league) {
      contract->clauseAgeLimit = league->rightsDuration;
      contract->clauseTeamId = team->id;
    }
    return;
  }
  if (!contract) return;
  for (const CPlayer::RightsEntry& entry : player.rights) {
    const CLeague* league = GetLeagueByIndex(entry.first);
    const CTeam* holder = GetTeamByIndex(entry.second);
    if (league && holder && league->rightsDuration != 0) {
      contract->clauseAgeLimit = league->rightsDuration;
      contract->clauseTeamId = holder->id;
      return;
    }
  }
}

// A stage over every player in list order: its trace line, then the progress opened with the
// player count, one report per player and the progress closed.
template <class Step>
void ForEachPlayer(const ModernWorldRun& run, const char* trace, const char* text, Step step) {
  Trace(trace);
  const QString progressText = ProgressText(text);
  run.progress.Open(g_PlayerList.size());
  for (int index = 0; index < g_PlayerList.size(); ++index) {
    run.progress.Update(index, progressText);
    if (CPlayer* player = g_PlayerList.at(index)) step(*player);
  }
  run.progress.Close();
}

}  // namespace

void GenerateAttributes(const ModernWorldRun& run) {
  const bool historical = run.start.historical;
  ForEachPlayer(run, "Generate Attributes", QT_TRANSLATE_NOOP("StartGameDialog", "Generate Attributes"),
                [historical](CPlayer& player) {
                  const CTeam* team = player.team == kNoIndex ? nullptr : GetTeamByIndex(player.team);
                  const CLeague* league = LeagueOfTeam(team);
                  CompleteRatings(player, league ? league->id : kNoIndex, historical);
                  SetScoutingError(player, historical);
                });
}

void PlayerContracts(const ModernWorldRun& run) {
  ForEachPlayer(run, "Player Contracts", QT_TRANSLATE_NOOP("StartGameDialog", "Create Contracts"), [](CPlayer& player) {
    if (player.franchiseTeamId >= 0) SettleOrganisation(player);
    MarkTooOldForDrafts(player);
    CleanDraftRecords(player);
    SettleNationality(player);
    player.RollReputation();
    SetRightsClause(player);
  });
}

}  // namespace modernworld
