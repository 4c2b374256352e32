#pragma once
#include <QSet>
#include <QVector>
#include <QtGlobal>

class CPlayer;
class CTeam;

// He is on the waiver wire of his team's league and goes elsewhere when he clears (a farm team,
// the reserve list or a release): meanwhile he holds no place on that team's active roster and
// does not dress for it. False for a player waived to stay where he is, and once he is off the
// wire.
bool IsWaivedToLeave(const CPlayer& player);

// A club's active roster against the limits its roster check keeps: the league's minimum
// goalies, defencemen and forwards (by stored position, active roster status) and the rules'
// active roster.
struct RosterLegality {
  bool belowMinimum = false;
  bool overLimit = false;
  bool Legal() const { return !belowMinimum && !overLimit; }
};

// The club's roster as it stands; legal for a club without a league or rules.
RosterLegality CheckRosterLegality(const CTeam& team);

// The active rosters of every club at one moment, to tell afterwards which clubs have lost a
// player since: one whose active player has left the team, left its active roster, retired or
// become unfit to play (an injury).
class ActiveRosterSnapshot {
 public:
  void Take();
  // The ids of the clubs that lost a player since Take(); one walk over the player list.
  QSet<qint32> ClubsThatLostPlayers() const;

 private:
  QVector<qint32> teamOf_;  // by player index: the team he was active for, or -1
  QVector<bool> fit_;       // by player index: active and fit to play
};
