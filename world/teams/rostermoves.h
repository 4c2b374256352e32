#pragma once
// The roster moves a human manager confirms, and the refusals he is shown: the question or
// refusal text of a move code, and the move itself.
#include <QString>

class CPlayer;
class CTeam;
class CPersonal;

// What the confirmation shows for a move code.
struct RosterMoveText {
  QString text;  // rich text: names are escaped, "<br>" breaks a line
  bool okShown = true;
  bool cancelShown = true;
  bool cancelEnabled = true;
};

// What a confirmed move asks of the interface afterwards.
struct RosterMoveOutcome {
  bool changed = false;            // the world was changed
  bool waiverWireChanged = false;  // a player went onto the waiver wire
  bool tradeAnswer = false;        // the waiver-team offer produced an answer (code 22)
  qint32 answerTeam = -1;          // that answer: the claiming team, -1 none
  bool closesDialog = true;        // false when the answer closes the dialog itself
};

// The text and buttons of move `code` for `player`; `givenTeam` is a team-list index or -1,
// `managerTeam` the human manager's team. Missing records give the texts without them.
RosterMoveText DescribeRosterMove(int code, const CPlayer* player, qint32 givenTeam, const CTeam* managerTeam);

// A player who cleared waivers is back on the active roster while his release is asked (code 20).
void ReturnClearedWaiverPlayer(CPlayer* player);

// The manager may move the player: a commissioner always; otherwise his team runs the player's
// team (or its parent), holds his contract or his rights in its league.
bool ManagerMayMovePlayer(const CPlayer* player, const CTeam* managerTeam, const CPersonal* manager);

// Carries out move `code` for `player`, as confirmed, and marks him changed. Refusal codes and
// unknown codes change nothing; so does a move without a player or manager team.
RosterMoveOutcome ApplyRosterMove(int code, CPlayer* player, qint32 givenTeam, CTeam* managerTeam);
