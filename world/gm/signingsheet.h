#pragma once
#include <QtGlobal>

#include "world/records/store/fwd.h"

// While a SigningSheetScope is open, what the computer's signing passes read of every player and
// no signing changes — his best position, whether he is out of the game (removed, retired or
// with a career-ending injury), the rank of his last name, his overall rating and what a club's
// view of his ability and potential reads — is kept in a compact table by player id, built at the first lookup, so
// that a pass over a club's candidates skips players after reading only their id. Open one only
// over work that changes no ratings, positions, retirements, injuries or names and keeps the
// date (the end-of-August signings); callers still test a player they go on to use. Players
// added to the list after the build, and players not where their id says, have no entry. Scopes
// nest; the outermost one drops the table.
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
  // What a computer club's view of him reads (CPlayer::GetEstimatedAbility and
  // GetEstimatedPotential), as the player has it.
  bool outOfWorld = false;      // removed or retired
  bool goalie = false;          // listed as a goalie: the league level term of goalies
  bool young = false;           // 23 or younger
  bool pastDeveloping = false;  // his age is at least aging + 15
  quint16 nationality = 0;
  quint16 overallRating = 0;
  qint32 scoutingError = 0;
  double ability = 0.0;
  double potential = 0.0;
};

// The player's entry; null outside a scope and for a player without one.
const SigningSheetEntry* FindSigningSheetEntry(const CPlayer* player);

// The entry of the player at `listPosition` of g_PlayerList when that is `player`, read without
// touching the player; null as FindSigningSheetEntry.
const SigningSheetEntry* FindSigningSheetEntryAt(int listPosition, const CPlayer* player);

// A hint: fetches what FindSigningSheetEntryAt(listPosition, ...) reads into the cache.
void PrefetchSigningSheetEntry(int listPosition);

// CPlayer::GetEstimatedAbility(&team) from his sheet entry, step for step; a human club asks
// the player (its scouting reports decide).
double SheetAbilityEstimate(const SigningSheetEntry& sheet, const CTeam& team, const CLeague& league,
                            const CPlayer& player);

// SheetAbilityEstimate for one club and league over many entries: the club's scouting level and
// the league's level terms are taken once.
class SheetEstimator {
 public:
  SheetEstimator(const CTeam& team, const CLeague& league);
  double operator()(const SigningSheetEntry& sheet, const CPlayer& player) const {
    if (human_) return SheetAbilityEstimate(sheet, team_, league_, player);
    const double error = (40.0 - scoutingLevel_) * sheet.scoutingError / 40.0;
    const double a = sheet.ability;
    return qBound(a - 0.5, a + error * a / 100.0, a + 0.5) + (sheet.goalie ? goalieTerm_ : skaterTerm_);
  }

 private:
  const CTeam& team_;
  const CLeague& league_;
  bool human_ = false;
  double scoutingLevel_ = 0.0;
  double goalieTerm_ = 0.0;
  double skaterTerm_ = 0.0;
};

// Test seam: with verification on, every entry found is compared with the player as he is now
// and each difference counted.
void SetSigningSheetVerification(bool on);
int SigningSheetMisses();
