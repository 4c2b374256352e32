// Gameplans and the computer's in-game tactics.
#include "sim/engine/tactics.h"

#include "sim/sim.h"

void ApplyGameplan(CTeam* team) {}
void ChooseComputerTactic(CTeam* team) {}
void ApplyTemplateToSide(const CTacticTemplate* tmpl, int side) {}
namespace {
// Template setting (1-based) of each special-team share of the block: per unit the forwards'
// share, then the defenders'; the template keeps per situation the forwards first.
constexpr int kShareSettings[kSpecialTeamShares] = {14, 16, 15, 17, 18, 20, 19, 21, 22, 25,
                                                    23, 26, 24, 27, 28, 30, 29, 31, 32, 33};
constexpr int kFirstLineTacticSetting = 34;  // zone entry of unit 0; six groups of fifteen follow
}  // namespace

void ApplyTacticSettingsToSide(const TacticSettings& settings, const ZoneTable& zones, qint32 templateId, int side) {
  CSim& sim = *g_CSim;
  const auto setting = [&settings](int number) { return static_cast<qint16>(settings[number - 1]); };
  sim.TacticTemplateId(side) = templateId;
  sim.ShotTargeting(side) = setting(1);
  sim.tacticSetting1[side] = setting(2);
  sim.tacticSetting2[side] = setting(3);
  sim.PullGoalieSeconds(side)[0] = setting(4);
  sim.PullGoalieSeconds(side)[1] = setting(5);
  for (int i = 0; i < kForwardLineTargets; ++i) sim.ForwardLineMinutes(side)[i] = setting(6 + i);
  for (int i = 0; i < kDefencePairTargets; ++i) sim.DefencePairMinutes(side)[i] = setting(10 + i);
  for (int i = 0; i < kSpecialTeamShares; ++i) sim.SpecialTeamShares(side)[i] = setting(kShareSettings[i]);
  for (int group = 0; group < kLineTacticSettings; ++group)
    for (int unit = 0; unit < kLineTacticSlots; ++unit)
      sim.LineTactic(side, static_cast<LineTacticSetting>(group), unit) =
          setting(kFirstLineTacticSetting + group * kLineTacticSlots + unit);
  for (int s = 0; s < kZoneSituations; ++s) {
    auto& rows = sim.ZoneAssignments(side, s);
    for (int z = 0; z < kRinkZones; ++z)
      for (int p = 0; p < kOnIceSlots; ++p) rows[z][p] = zones[ZoneCell(s, z, p)];
  }
}
void RebalanceIceTime(int side) {}
void ApplyTacticsToBothTeams() {}
