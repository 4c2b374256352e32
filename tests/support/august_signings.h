#pragma once
#include <QList>
#include <QStringList>
#include <functional>

class CLeague;

// The end-of-August signings, for the tests that compare a faster pass with the plain one.

// The playable leagues, best first, as the end of August takes them.
QList<CLeague*> PlayableLeaguesByQuality();

// The plain pass: every computer club of each league fills its roster and signs free agents.
void SignRemainingClubByClub(const QList<CLeague*>& leagues);

// What the signings leave: every club's candidates, needs, targets and offered money, every
// player's contract records (with his sort score when asked), the number of candidates and the
// next draw.
QStringList AugustSigningDigest(bool withSortScores);

// The shipped world's end-of-August signings (BuildScaledWorld at one club a league, already
// built by the caller) under a roster index with seed 31: each playable league's pass, or club by
// club. `setUp` runs in the index's scope before the first draw, `done` after the signings;
// `scored` counts the players some fill scored. Returns AugustSigningDigest(false).
QStringList SignShippedWorld(bool byLeague, const std::function<void()>& setUp, const std::function<void()>& done,
                             int* scored);
