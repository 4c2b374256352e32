#pragma once
#include <QtGlobal>

class CPlayer;
class CTeam;

// The arguments of one promotion request of the roster check, as handed to
// CTeam::KiPromotePlayers.
struct PromotionRequest {
  int goalies = 0;
  int defencemen = 0;
  int forwards = 0;
  int prospects = 0;
  qint32 capSpace = 0;
  qint32 floorGap = 0;
  quint16 extra = 0;
  bool emergency = false;
  bool signFreeAgents = false;
  bool twoWayOnly = false;
  bool tightCap = false;
};

// Called with every promotion request the roster check makes, before it is carried out; null
// (the default) for none.
using PromotionObserver = void (*)(const CTeam& team, const PromotionRequest& request);
void SetPromotionObserver(PromotionObserver observer);

// Test seam: off, CTeam::KiFillRoster scores every player the club may sign, also those it
// cannot afford or score into its range (which it leaves out unscored when on, the default).
void SetFillRosterPruning(bool on);

// Nesting limit of roster checks (a check calls the moves that may check again, and the farm
// teams' checks); a check deeper than this, or of a team already being checked, does nothing.
constexpr int kMaxRosterCheckDepth = 4;

// Sends the player down from `team` to its farm team `farm` (off the team's lines, captaincy and
// position lists, "Sent Down"); he stays in his franchise when it is one of the farm's parents.
void SendDownToFarm(CTeam& team, CPlayer& player, CTeam& farm);
