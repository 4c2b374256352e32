#pragma once
#include <QList>
#include <functional>

#include "world/records/store/fwd.h"

// The choice of playable leagues at a quick start: which leagues are offered, the rules that tie
// leagues together, and what dropping a league does to the world.

// The leagues that are full and playable, best quality first (equal quality keeps list order).
QList<CLeague*> GetListedPlayableLeagues();

// The nations with a playable full league, by name ("The " passed over).
QList<CNation*> GetNationsWithPlayableLeagues();

// The league's playable flag, with the generic flag its inverse.
void SetLeaguePlayable(CLeague& league, bool playable);

// The user made `league` playable or not: its flags, then those of the leagues tied to it ("WHL",
// "OHL", "QMJHL" go together) and of those the first matching follow rule names. Rules only reach
// leagues of `listed` other than the two base leagues (ids 0 and 1), so every league whose flag
// moves is one the new game's set-up meets. The leagues whose playable flag changed, `league`
// included, in the order they changed.
QList<CLeague*> ChangeLeaguePlayable(CLeague& league, bool playable, const QList<CLeague*>& listed);

// Every listed full league except the base leagues made playable (or not); no rule applies.
void SetListedLeaguesPlayable(const QList<CLeague*>& listed, bool playable);

// Hooks of ApplyPlayableLeagues; each may be empty.
struct PlayableLeaguesHooks {
  std::function<void(int step)> progress;    // steps 2, 3 and 4 of the five
  std::function<void(CLeague&)> keptLeague;  // a listed playable league, after its post-season dates
  std::function<void(CTeam&)> keptTeam;      // an active team of a playable league
};

// The consequences of the choice for the open world:
// - a tournament of a league that is not playable is disabled; one whose linked tournament
//   belongs to such a league takes the places it drew from there from that league directly;
// - each listed playable league gets its post-season dates; each listed league that is not
//   playable loses its calendar events and the games of its schedule;
// - the active teams of leagues that are not playable have their franchise rosters emptied
//   (the players stay in the world).
// A league or tournament index that names nothing is passed over.
void ApplyPlayableLeagues(const QList<CLeague*>& listed, const PlayableLeaguesHooks& hooks = {});
