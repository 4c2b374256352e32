// Which kinds of contract a league lets a player sign, and the qualifying offer that keeps a
// restricted free agent.

#include <QString>
#include <cmath>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
void Trace(const char* message) {
  if (g_trace_mode) TraceLog(QString::fromLatin1(message));
}

// Without a loaded world the season is 0.
int CurrentSeason() { return g_WorldState ? g_WorldState->Season : 0; }

// Age by birth year: the world year less the year of birth.
int AgeByBirthYear(const CPlayer& player) { return WorldDate().year() - player.birthDate.year(); }

// Games of his season lines of `season` with teams of the league, every competition counted.
template <class Line>
quint16 GamesInLeague(const QList<Line*>& lines, int league, int season) {
  quint16 games = 0;
  for (const Line* line : lines) {
    if (!line || line->season != season) continue;
    // A line counts by the league its team belongs to now, so a team that changed leagues takes
    // its old games along.
    const CTeam* team = GetTeamByIndex(line->team);
    if (team && team->league == league) games = static_cast<quint16>(games + line->gamesPlayed);
  }
  return games;
}
}  // namespace

bool CPlayer::IsOneWayEligible(const CLeague* league) const {
  if (!league) {
    Trace("IsOneWayEligible - League -> NULL ");
    return false;
  }
  const CLeagueRules* rules = RulesOf(league);
  // The limit itself does not qualify: with oneWayAge 24 a player of 24 is refused and one of 25
  // passes. A league without rules allows none.
  return rules && AgeByBirthYear(*this) > rules->oneWayAge;
}

bool CPlayer::IsTwoWayEligible(const CLeague* league) const {
  if (!league) {
    Trace("IsTwoWayEligible - League -> NULL ");
    return false;
  }
  const CLeagueRules* rules = RulesOf(league);
  // Strict the other way round: with twoWayAge 24 a player of 23 passes and one of 24 does not.
  return rules && AgeByBirthYear(*this) < rules->twoWayAge;
}

// Builds the offer from the average salary of the contract GetContract finds. A result of 0 means
// no offer, be it for want of a league, rules, a contract or a known offer type.
qint32 CPlayer::GetQualifyingOffer(const CLeague* league) const {
  if (!league) {
    Trace("GetQualifyingOffer - League -> NULL ");
    return 0;
  }
  const CLeagueRules* rules = RulesOf(league);
  const CContract* current = GetContract(false, false);
  if (!rules || !current) return 0;
  const double average = current->GetAverageSalary(false);
  switch (rules->qualifyingOfferType) {
    case 0: {
      const qint64 capHit = static_cast<qint64>(current->GetCapHit(this, true, true));
      // The cap hit picks the band, but the raise applies to the average salary. With both at
      // 500000 the offer is 550000; with both at 800000 it is 840000; above 1000000 the average
      // stays as it is.
      if (capHit <= 660000) return static_cast<qint32>(std::trunc(average * 1.1));
      if (capHit <= 1000000) return static_cast<qint32>(std::trunc(average * 1.05));
      return static_cast<qint32>(average);
    }
    case 1:
      // The age limit is inclusive here, so a player exactly at ufaAge still gets one and a half
      // times his average.
      return AgeByBirthYear(*this) <= rules->ufaAge ? static_cast<qint32>(std::trunc(average * 1.5)) : 0;
    default:
      return 0;
  }
}

bool CPlayer::IsTwoWayQualifyingOfferAllowed(const CLeague* league) const {
  const CLeagueRules* rules = RulesOf(league);
  if (!rules || rules->qualifyingOfferType != 0) return true;
  const int season = CurrentSeason();
  quint16 lastSeason = 0;
  quint16 threeSeasons = 0;
  // Covers the three seasons before the current one; in season 2024 these are 2021, 2022 and 2023,
  // and the last is also kept apart.
  for (int s = season - 3; s <= season - 1; ++s) {
    const quint16 games = position == kPositionGoalie ? GamesInLeague(goalieSeasonLines, league->id, s)
                                                      : GamesInLeague(skaterSeasonLines, league->id, s);
    threeSeasons = static_cast<quint16>(threeSeasons + games);
    if (s == season - 1) lastSeason = games;
  }
  const bool claimedLately = waiverClaimDate.year() >= season - 1;
  // All three conditions must hold to rule the two-way offer out. Seasons of 70, 60 and 60 games
  // give 190 in total and 60 in the last, so it is refused unless a waiver claim dates from last
  // year or later.
  return !(lastSeason >= 60 && threeSeasons >= 180 && !claimedLately);
}
