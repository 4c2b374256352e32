#pragma once
#include <QtGlobal>

#include "world/records/store/fwd.h"

// While a SigningSheetScope is open, what the computer's signing passes read of every player and
// no signing changes — his best position, whether he is out of the game (removed, retired or
// with a career-ending injury) and the rank of his last name — is kept in a compact table by
// player id, built at the first lookup, so that a pass over a club's candidates skips players
// after reading only their id. Open one only over work that changes no ratings,
// retirements, injuries or names (the end-of-August signings); callers still test a player
// they go on to use. Players added to the list after the build, and players not where their id
// says, have no entry. Scopes nest; the
// outermost one drops the table.
class SigningSheetScope {
 public:
  SigningSheetScope();
  ~SigningSheetScope();
  SigningSheetScope(const SigningSheetScope&) = delete;
  SigningSheetScope& operator=(const SigningSheetScope&) = delete;
};

struct SigningSheetEntry {
  // Equal last names share a rank; a lower rank is a name that goes before (LastNameBefore).
  qint32 nameRank = 0;
  qint8 bestPosition = -1;  // CPlayer::GetBestPosition
  bool gone = false;        // removed, retired or with a career-ending injury
};

// The player's entry; null outside a scope and for a player without one.
const SigningSheetEntry* FindSigningSheetEntry(const CPlayer* player);

// Test seam: with verification on, every entry found is compared with the player as he is now
// and each difference counted.
void SetSigningSheetVerification(bool on);
int SigningSheetMisses();
