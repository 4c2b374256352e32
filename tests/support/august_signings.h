#pragma once
#include <QList>
#include <QStringList>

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
