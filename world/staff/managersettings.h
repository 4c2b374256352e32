#pragma once
#include <QString>
#include <QtGlobal>

class CPersonal;

// The human manager's own settings as his options page changes them.

// The row of the farm team `teamId` in his farm control table; -1 when the table has none.
int FindFarmControlRow(const CPersonal& manager, qint32 teamId);

// He may switch commissioner mode and fog of war: always in a game of one human manager; in an
// online league or a game of several, only while he is in commissioner mode himself.
bool MayChangePlayMode(const CPersonal& manager);

// What the login choice did to the stored password.
enum class LoginChange {
  kCleared,   // the box unchecked: no password, no guard
  kKept,      // both fields empty over a stored password
  kSet,       // the two equal texts are the new password
  kNoGuard,   // both fields empty and nothing stored: nothing to guard with
  kMismatch,  // the two texts differ: nothing changed
};

// Applies the login box and the two typed texts; the text reaches the record only through
// `CPersonal::SetPassword`.
LoginChange ApplyLoginChoice(CPersonal& manager, bool usePassword, const QString& first, const QString& second);
