#pragma once
#include <QtGlobal>
#include <vector>

#include "world/gm/signingsheet.h"
#include "world/players/playertypes.h"
#include "world/records/store/fwd.h"
#include "world/teams/teamtypes.h"

// The position group of the weakest-player table: 0 goalies, 1 defence, 2 left wing, 3 centre,
// 4 right wing.
constexpr int PositionGroup(int position) {
  if (position == kPositionLeftDefence || position == kPositionRightDefence) return 1;
  if (position >= kPositionLeftWing && position <= kPositionRightWing) return position - 1;
  return 0;
}
constexpr int kPositionGroups = 5;

// The club's own weakest player of each position group by its estimate of his ability (99: the
// group is empty), over the organisation's players who play for it: what the signing passes'
// last pass compares a candidate with.
void WeakestOfPositionGroups(const CTeam& team, double weakest[kPositionGroups]);

// While a NextPassOnlyFill is alive, the club's next roster fill is read by nobody but its
// signing passes that follow at once (the end-of-August signings of a league that drops its
// clubs' candidates after them). That fill then leaves off the players no pass can make an offer
// to (see PassReach). Open one over the club's fill and passes, with nothing between them.
class NextPassOnlyFill {
 public:
  explicit NextPassOnlyFill(const CTeam& team);
  ~NextPassOnlyFill();
  NextPassOnlyFill(const NextPassOnlyFill&) = delete;
  NextPassOnlyFill& operator=(const NextPassOnlyFill&) = delete;
};

// Whether a NextPassOnlyFill of the team is alive: its candidate list goes when its passes end.
bool ListGoesAfterPasses(const CTeam& team);

// Test seam: off, the last pass of such a list reads every candidate while the rooms are below
// every ask (AskFloorCheck::RoomBelowEveryAsk; on is the default). RoomShortcutSkips counts the
// candidates passed by unread since.
void SetRoomShortcut(bool on);
bool RoomShortcutOn();
int RoomShortcutSkips();
void CountRoomShortcutSkip();

// Which of the players a computer club's fill scores its signing passes right after it can
// reach, for a fill under a NextPassOnlyFill of a league without league rights (no rights pass).
// Pass B prices a player whose best position has an open row of the stronger needs; pass C one
// whose position has any open row and whom the club rates above the weakest of his position
// group. Rows only fill during the passes, and the roster the weakest come from does not change
// before them, so a player neither finds at the fill is skipped unread by both.
// A player whose franchise is the club is always reached: the fill's pricing of him draws.
class PassReach {
 public:
  PassReach(const CTeam& team, const CLeague& own);
  ~PassReach();
  PassReach(const PassReach&) = delete;
  PassReach& operator=(const PassReach&) = delete;

  // False: the fill keeps every player it would (no scope, a human or rights league's club, or
  // the test seam off).
  bool On() const { return on_; }
  // Whether a pass may reach `player`, whose sheet entry is `entry`, at his id `id` (-1: not
  // known, reached). His record is not read.
  bool Reaches(const SigningSheetEntry& entry, qint32 id, const CPlayer& player) const {
    return Reached(entry, id, [&] { return estimate_(entry, player); });
  }
  // The same where the club's estimate of his ability (its SheetEstimator's) is known.
  bool ReachesEstimated(const SigningSheetEntry& entry, qint32 id, double estimate) const {
    return Reached(entry, id, [estimate] { return estimate; });
  }

 private:
  template <class Estimate>
  bool Reached(const SigningSheetEntry& entry, qint32 id, Estimate estimate) const {
    if (!on_ || id < 0) return true;
    if (id < marksSize_ && marks_[id]) return true;
    if (entry.gone) return false;
    const int best = entry.bestPosition;
    if (best < 0 || best >= kPositionNeedCount || strong_[best]) return true;
    return open_[best] && estimate() > weakest_[PositionGroup(best)];
  }

  bool on_ = false;
  SheetEstimator estimate_;
  bool strong_[kPositionNeedCount] = {};  // by position: an open row of level 2 or more
  bool open_[kPositionNeedCount] = {};    // by position: any open row
  double weakest_[kPositionGroups] = {};
  std::vector<qint32> marked_;   // ids marked as the club's franchise players
  const char* marks_ = nullptr;  // the marks by id, while the object lives
  qint32 marksSize_ = 0;
};

// Called by the signing passes: where the fill left players off, the weakest they compare with
// must be the fill's; one that differs is counted (PassReachMisses).
void CheckPassReach(const CTeam& team, const double weakest[kPositionGroups]);

// Test seam: off, fills under a NextPassOnlyFill keep every player (on is the default).
// PassReachMisses counts the passes whose weakest players differed from their fill's.
void SetPassReach(bool on);
int PassReachMisses();
