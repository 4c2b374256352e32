#pragma once
#include <QtGlobal>
#include <vector>

#include "world/gm/signingsheet.h"
#include "world/records/store/fwd.h"

class ScoreCeiling;

// While a ScoreCeilingPool is open (inside a LeagueValuePool; it keeps a SigningSheetScope), the
// players no computer club of a league can score to a floor, by their signing sheet entries, are
// marked in a bitmap in list order, taken once per league at its first lookup with the largest
// share of the potential error among the league's clubs; players out of the world are marked
// too. The entries do not change in the scope, so the marks hold as players sign. A place whose
// player is not the one of the build, and places appended since, are never marked. Scopes nest;
// the outermost one drops the marks.
class ScoreCeilingPool {
 public:
  ScoreCeilingPool();
  ~ScoreCeilingPool();
  ScoreCeilingPool(const ScoreCeilingPool&) = delete;
  ScoreCeilingPool& operator=(const ScoreCeilingPool&) = delete;

 private:
  const SigningSheetScope sheet_;  // the entries the marks and answers point to
};

// A player of the list, his place in it and his sheet entry there (FindSigningSheetEntryAt; null
// without one).
struct ScorablePlayer {
  CPlayer* player;
  const SigningSheetEntry* entry;
  qint32 place;
};

// CollectPlayersValuedBelow for a computer club of `league` whose view has the ceiling `club`,
// less the marked players: each of those has a sheet entry at his place that is out of the world
// or whose every score for the club is below `floor`; in list order, with places and entries.
// False, with nothing written, when the pool cannot answer (none open, the club's share is above
// the league's, its ceiling is off): the caller then collects all of them.
bool CollectScorablePlayersValuedBelow(const CLeague& league, const ScoreCeiling& club, double floor, double starLimit,
                                       qint64 money, std::vector<ScorablePlayer>& out);

// Test seam: with verification on, every lookup also collects as CollectPlayersValuedBelow and
// counts each player left out that has no such entry for the club, each one added, and each
// place or entry that is not the player's.
void SetScoreCeilingPoolVerification(bool on);
int ScoreCeilingPoolMisses();
