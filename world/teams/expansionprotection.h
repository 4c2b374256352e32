#pragma once
#include <QDate>

#include "world/records/store/fwd.h"

// A club's protection list before and during an expansion draft of its league: which limits of
// the draft apply, how the protected players count against them and whether one more may go on.

// How the draft's limits count the list: one total (no goalie limit), goalies and skaters, or
// goalies, defencemen and forwards apart (a forward or defence limit set).
enum class ProtectionMode { kTotal, kGoaliesAndSkaters, kPositions };

// The four limits in force: before the draft its protection limits, once it has begun its
// in-draft limits.
struct ProtectionLimits {
  int goalies = 0;
  int skaters = 0;  // in total mode: the players of every position
  int forwards = 0;
  int defence = 0;
};

// The protected players by group of their best position: 0 goalie; 1, 2 and a player without
// position ratings defenceman; 3 and above forward.
struct ProtectionCounts {
  int goalies = 0;
  int defence = 0;
  int forwards = 0;
  int Skaters() const { return defence + forwards; }
  int Total() const { return goalies + defence + forwards; }
};

// The limit a refused protection would pass; kNone when the protection is allowed or the
// player cannot be protected at all.
enum class ProtectionRefusal { kNone, kPlayers, kGoalies, kSkaters, kDefence, kForwards };

enum class ProtectionVerdict {
  kAllowed,
  kRefused,           // a limit is reached: `refusal` and `limit` say which
  kNotProtectable,    // a skater listed as a goalie (in position mode listed below defence): no message
  kAlreadyProtected,  // he is on the list
};

struct ProtectionCheck {
  ProtectionVerdict verdict = ProtectionVerdict::kNotProtectable;
  ProtectionRefusal refusal = ProtectionRefusal::kNone;
  int limit = 0;  // the limit of the refusal: the in-draft one while the draft runs
};

// The expansion draft whose protection lists the clubs of the league at `leagueIndex` submit:
// the first of the draft list for that league dated `today` or later; null when there is none.
CDraft* FindProtectionDraft(int leagueIndex, const QDate& today);
// The first pick has been made: round x picks per round + pick, in 16 bits, is not 0.
bool HasExpansionDraftBegun(const CDraft& draft);
ProtectionMode GetProtectionMode(const CDraft& draft);
ProtectionLimits GetProtectionLimits(const CDraft& draft, bool draftRunning);
ProtectionCounts CountProtectedPlayers(const CTeam& team);

// Whether `player` may join the team's list now. Before the draft runs the protection limits
// hold; while it runs a team that has lost a player may also go up to the in-draft limits.
// Goalies are told by their best position, skaters by their listed position.
ProtectionCheck CheckProtection(const CTeam& team, const CDraft& draft, const CPlayer& player, bool draftRunning);

// Appends `player` to the list when CheckProtection allows it. While the draft runs only a team
// that has lost a player may add one, and the addition clears its lost-player flag, so each
// loss is made good once, and takes him out of the draft's pool as the computer's additions do.
// False, and nothing changed, otherwise.
bool ProtectPlayerForExpansion(CTeam& team, CDraft& draft, CPlayer& player, bool draftRunning);

// While the draft runs: the team has lost a player and some count is below its in-draft limit.
bool NeedsAdditionalProtection(const CTeam& team, const CDraft& draft, bool draftRunning);
