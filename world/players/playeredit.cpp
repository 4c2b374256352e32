#include "world/players/playeredit.h"

#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"

namespace {

// Marks him changed and says so once.
void Edited(CPlayer& player) {
  player.changed = 1;
  EmitWorldEvent(PlayerEdited{player.id});
}

}  // namespace

bool SetPlayerJersey(qint32 player, int number) {
  CPlayer* p = GetPlayerByIndex(player);
  if (!p || number < kMinEditableJersey || number > kMaxEditableJersey) return false;
  p->jersey = quint16(number);
  Edited(*p);
  return true;
}

bool SetPlayerPosition(qint32 player, int position) {
  CPlayer* p = GetPlayerByIndex(player);
  if (!p || position < kPositionGoalie || position > kPositionRightWing) return false;
  p->position = position;
  Edited(*p);
  return true;
}

bool SetPlayerTrainingFocus(qint32 player, int focus) {
  CPlayer* p = GetPlayerByIndex(player);
  if (!p || focus < 0 || focus > kMaxPrimaryTrainingFocus) return false;
  p->primaryTrainingFocus = focus;
  Edited(*p);
  return true;
}

bool SetPlayerMajorRole(qint32 player, int role) {
  CPlayer* p = GetPlayerByIndex(player);
  if (!p || role < 0 || role >= kMajorRoleCount) return false;
  p->SetPlayerType(quint16(role));
  Edited(*p);
  return true;
}

bool SetPlayerSupplementaryRole(qint32 player, int role) {
  CPlayer* p = GetPlayerByIndex(player);
  if (!p || role < 0 || role >= kSupplementaryRoleCount) return false;
  p->SetTeamRole(quint16(role));
  Edited(*p);
  return true;
}

bool ScratchPlayer(qint32 player) {
  CPlayer* p = GetPlayerByIndex(player);
  if (!p) return false;
  p->UndressForGame();
  Edited(*p);
  return true;
}

int DressPlayer(qint32 player) {
  CPlayer* p = GetPlayerByIndex(player);
  if (!p) return kDressRefusedFull;
  const int answer = p->DressForGame();
  if (answer == kDressed) Edited(*p);
  return answer;
}
