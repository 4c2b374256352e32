/*
 * Keeps the numbers of a scouting report: it moves them to and from the player file and derives
 * them from the player's true values. One shared transfer routine serves both reading and writing,
 * so both follow the same item order. Compose shrinks the stored errors, builds the estimates from
 * them and hands over to ComposeTexts last, because the texts read the fresh estimates.
 * UpdateEstimates works from the player's own error instead and leaves stored errors, level and
 * texts as they were.
 */
#include "world/players/scoutingreport.h"

#include <algorithm>
#include <cmath>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerfileversions.h"
#include "world/records/base/random.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// The report's items in stream order, gated by the version of the enclosing player file.
template <class Io, class R>
void TransferScoutingReport(Io& io, R& r) {
  using namespace PlayerFileVersion;
  // The order of these calls is the file layout; moving one makes existing files read into the
  // wrong fields.
  io(kFirst, r.reportId);
  io(kFirst, r.playerId);
  io(kFirst, r.scoutId);
  io.Ymd(kFirst, r.date);  // an impossible date, such as 0-0-0, stays null
  io.template Dropped<quint16>(kFirst, kWithoutScoutingReportValues, 3);
  io(kFirst, r.accurate);
  io(kFirst, r.abilityEstimate);
  io(kFirst, r.potentialEstimate);
  io(kWithScoutingReportTeam, r.teamId);
  io(kWithScoutingReportTexts, r.state);
  io(kWithScoutingReportTexts, r.error);
  io(kWithScoutingReportTexts, r.secondError);
  io(kWithScoutingReportTexts, r.strengthsText);
  io(kWithScoutingReportTexts, r.weaknessesText);
  io(kWithScoutingReportTexts, r.personalityText);
  io(kWithScoutingReportTexts, r.abilityText);
  io(kWithScoutingReportTexts, r.potentialText);
  io(kWithScoutingReportTexts, r.recommendationText);
}
}  // namespace

void CScoutingReport::Read(QDataStream& in, qint32 version) {
  VersionedStreamReader reader(in, version);
  TransferScoutingReport(reader, *this);
}

// The report type is a template parameter because this const method passes a const report, while
// Read needs a writable one.
void CScoutingReport::Write(QDataStream& out) const {
  VersionedStreamWriter writer(out);
  TransferScoutingReport(writer, *this);
}

namespace {
constexpr quint16 kTopScoutingLevel = 4;
constexpr quint16 kAccurateFromLevel = 2;
constexpr double kHalfStar = 0.5;
constexpr int kYearsPastAging = 15;

// The league term that puts a player on the scale of `league`: 0.4 x its strength for his
// position / 25; 0 without a league.
double LeagueTerm(const CPlayer& player, const CLeague* league) {
  // A strength of 50 adds 0.4 x 50 / 25 = 0.8 star.
  return league ? 0.4 * league->GetPositionStrength(player.position) / 25.0 : 0.0;
}

const CLeague* LeagueOfTeam(const CTeam* team) { return team ? GetLeagueByIndex(team->league) : nullptr; }

// An error in percent shrunk toward zero by k percent.
double Shrink(double error, double k) { return error - error * k / 100.0; }

// 1 .. skill + 1 from one draw.
double DrawFromSkill(quint16 skill) { return std::trunc(RandUnit() * skill + 1.0); }

// The potential estimate never stays below the ability estimate, nor once he is past developing.
void HoldPotentialToAbility(CScoutingReport& report, const CPlayer& player) {
  // With aging at 30 the potential is held to the ability from age 45 on. Both estimates must
  // already be set.
  if (report.potentialEstimate < report.abilityEstimate || player.GetAge() >= player.aging + kYearsPastAging)
    report.potentialEstimate = report.abilityEstimate;
}
}  // namespace

void CScoutingReport::Compose(CPlayer* player, CTeam* team, CPersonal* scout, bool fromPlayerError, bool stampDate) {
  if (!player || !team) return;
  teamId = team->id;
  playerId = player->id;
  if (!scout) return;
  scoutId = scout->id;
  if (stampDate) date = WorldDate();
  const double teamTerm = LeagueTerm(*player, LeagueOfTeam(team));
  const double abilityDraw = DrawFromSkill(scout->scoutAbilities);
  const double potentialDraw = DrawFromSkill(scout->scoutPotential);
  // Tested before the level rises below, so a report starting at level 0 becomes accurate on its
  // third visit.
  accurate = state >= kAccurateFromLevel;

  const double ability = player->ability;
  // Player error 20 and a draw of 10 store 18. Ability 6 is then seen as 7.08 and bounded to 6.5;
  // the stored error stays 18, and a later visit without fromPlayerError shrinks from there.
  error = Shrink(fromPlayerError ? player->scoutingError : error, abilityDraw);
  const double seen = ability + ability * error / 100.0;
  const double bounded = std::clamp(seen, ability - kHalfStar, ability + kHalfStar);
  // Added after the bound, so a strong league can lift the estimate more than half a star above
  // the true ability.
  abilityEstimate = bounded + teamTerm;

  const double potential = player->potential;
  secondError = Shrink(fromPlayerError ? player->scoutingError : secondError, potentialDraw);
  potentialEstimate = potential + potential * secondError / 100.0 + teamTerm;
  HoldPotentialToAbility(*this, *player);
  if (state < kTopScoutingLevel) ++state;

  const CTeam* playsFor = GetTeamByIndex(player->team);
  // The view for his own league swaps the report team's league term for that of the team he plays
  // for.
  ComposeTexts(*player, *team, bounded + LeagueTerm(*player, LeagueOfTeam(playsFor)));
}

void CScoutingReport::UpdateEstimates(CPlayer* player, CTeam* team, double abilityAccuracy, double potentialAccuracy) {
  if (!player || !team) return;
  teamId = team->id;
  playerId = player->id;
  const CTeam* playsFor = GetTeamByIndex(player->team);
  // A player without a team can only pass the accuracy test.
  accurate = abilityAccuracy > 25.0 || (playsFor && playsFor->league == team->league);
  const double teamTerm = LeagueTerm(*player, LeagueOfTeam(team));
  // Scouting error 20 with accuracy 50 leaves 5 percent for the ability and 10 for the potential.
  const double abilityError = Shrink(player->scoutingError * 0.5, abilityAccuracy);
  abilityEstimate = player->ability + player->ability * abilityError / 100.0 + teamTerm;
  const double potentialError = Shrink(player->scoutingError, potentialAccuracy);
  potentialEstimate = player->potential + player->potential * potentialError / 100.0 + teamTerm;
  HoldPotentialToAbility(*this, *player);
  date = WorldDate();
}
