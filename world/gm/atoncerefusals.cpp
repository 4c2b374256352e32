#include "world/gm/atoncerefusals.h"

#include <QDate>
#include <QHash>
#include <algorithm>

#include "world/gm/offersheet.h"
#include "world/gm/signingsheet.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/contract.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/openofferindex.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {
struct Refusals {
  int depth = 0;
  QHash<qint32, QVector<qint32>> byPlayer;  // player id: the teams, in the order refused
  QHash<qint32, bool> leagues;              // league id: whether its clubs keep them apart (no date change)
};

Refusals& TheRefusals() {
  static Refusals refusals;
  return refusals;
}

// The first day the league may be in its off-season: after its last regular-season game and, with
// playoffs, once they can have ended: a club plays a game a day at most, and a series is won in
// no fewer games than the fewest wins any round needs.
QDate EarliestOffseason(const CLeague& own) {
  QDate earliest = own.GetLastRegularSeasonGameDate().addDays(1);
  if (const CTournament* playoffs = own.GetPlayoffTournament(false)) {
    const QDate start = playoffs->GetStartDate();
    if (playoffs->startRound > kRoundOfSixteen || !start.isValid()) return QDate();
    // The per-round arrays run from the round of sixteen to the final.
    const int rounds = playoffs->startRound + 1;
    const quint16* const end = playoffs->winsNeeded + CTournament::kRounds;
    const quint16 fewest = std::max<quint16>(*std::min_element(end - rounds, end), 1);
    earliest = std::max(earliest, start.addDays(static_cast<qint64>(rounds) * fewest - 1));
  }
  return earliest;
}

// The league's first game is still ahead: its first game day clears the candidates.
bool FirstGameAhead(const CLeague& own) {
  const QDate today = WorldDate();
  const CGame* first = own.schedule.isEmpty() ? nullptr : own.schedule.first();
  return today.isValid() && first && first->date > today;
}

bool LeagueKeepsThemApart(const CLeague& own) {
  if (own.seasonPhase != kPhasePreseason || !FirstGameAhead(own)) return false;
  const QDate today = WorldDate();
  // The off-season passes from July read the refusals only if the league is in its off-season
  // before the season turn clears them (that is, in this year).
  const CLeague* turnLeague = GetLeagueByIndex(0);
  const QDate turn = turnLeague ? turnLeague->seasonDate : QDate();
  if (!turn.isValid() || !(turn > today) || !(turn < QDate(today.year() + 1, 7, 1))) return false;
  // A junior league's clubs have no off-season passes.
  if (own.juniorType != -1) return true;
  const QDate offseason = EarliestOffseason(own);
  return offseason.isValid() && offseason >= QDate(today.year() + 1, 1, 1);
}
}  // namespace

AtOnceRefusalScope::AtOnceRefusalScope() { ++TheRefusals().depth; }

AtOnceRefusalScope::~AtOnceRefusalScope() {
  Refusals& refusals = TheRefusals();
  if (--refusals.depth > 0) return;
  refusals.byPlayer = {};
  refusals.leagues.clear();
}

bool KeepsRefusalsApart(const CTeam& team, const CLeague& own) {
  Refusals& refusals = TheRefusals();
  if (refusals.depth == 0 || team.humanControlled || team.IsHumanControlled()) return false;
  const auto it = refusals.leagues.constFind(own.id);
  return it != refusals.leagues.cend() ? *it : *refusals.leagues.insert(own.id, LeagueKeepsThemApart(own));
}

bool KeepsCandidatesAfterPass(const CLeague& own) { return own.seasonPhase == kPhaseOffseason || !FirstGameAhead(own); }

namespace {
// He is not the club's pending target and holds no offer of the club, and no offer his demands
// would be taken from.
bool NoTargetNorOffer(const CPlayer& player, const CTeam& team) {
  for (int at = 0; at + kNegotiationFields <= team.negotiationList.size(); at += kNegotiationFields)
    if (team.negotiationList.at(at) == player.id) return false;
  if (MayHoldOpenOffer(&player))
    for (const CContract& c : player.contracts) {
      if (c.status != CContract::kOpenOffer) continue;
      if (c.teamId == team.id || (c.preferredOffer && c.agreed) ||
          (c.answerPending && c.salaryDemand > 0 && c.lengthDemand > 0))
        return false;
    }
  return true;
}
}  // namespace

bool LeftOffCandidates(const CPlayer& player, const CTeam& team, const CLeague& own) {
  if (own.prestige >= 1.0 || player.overallRating <= own.abilityTop || !NoTargetNorOffer(player, team)) return false;
  return player.franchiseTeamId < 0 || player.GetEstimatedAbility(&team) <= kPendingAbilityFloor;
}

bool LeftOffPastSheet(const CPlayer& player, const SigningSheetEntry& entry, const CTeam& team, const CLeague& own,
                      const SheetEstimator* estimate) {
  if (own.prestige >= 1.0 || entry.overallRating <= own.abilityTop || !NoTargetNorOffer(player, team)) return false;
  if (player.franchiseTeamId < 0) return true;
  return (estimate ? (*estimate)(entry, player) : SheetAbilityEstimate(entry, team, own, player)) <=
         kPendingAbilityFloor;
}

int LeftOffBySheet(const SigningSheetEntry& entry, qint32 id, const CPlayer& player, const CTeam& team,
                   const CLeague& own, const SheetEstimator* estimate) {
  if (own.prestige >= 1.0 || entry.overallRating <= own.abilityTop) return 0;
  for (int at = 0; at + kNegotiationFields <= team.negotiationList.size(); at += kNegotiationFields)
    if (team.negotiationList.at(at) == id) return 0;
  // His offers, or his franchise where the club puts him above the floor, are in his record.
  if (MayHoldOpenOfferWithId(id, &player)) return -1;
  const double estimated = estimate ? (*estimate)(entry, player) : SheetAbilityEstimate(entry, team, own, player);
  return estimated <= kPendingAbilityFloor ? 1 : -1;
}

void KeepAtOnceRefusal(const CPlayer& player, qint32 teamId) {
  Refusals& refusals = TheRefusals();
  if (refusals.depth == 0) return;
  refusals.byPlayer[player.id].append(teamId);
  NoteTalksClosedApart(&player, teamId);
}

bool RefusedAtOnce(qint32 playerId, qint32 teamId) {
  const Refusals& refusals = TheRefusals();
  if (refusals.depth == 0 || refusals.byPlayer.isEmpty()) return false;
  const auto it = refusals.byPlayer.constFind(playerId);
  return it != refusals.byPlayer.cend() && it->contains(teamId);
}

const QVector<qint32>* AtOnceRefusalsOf(qint32 playerId) {
  const Refusals& refusals = TheRefusals();
  if (refusals.depth == 0 || refusals.byPlayer.isEmpty()) return nullptr;
  const auto it = refusals.byPlayer.constFind(playerId);
  return it != refusals.byPlayer.cend() ? &*it : nullptr;
}
