#pragma once
#include <QtGlobal>

// Edits of one player on a user's word (the player menu, the editors). Each applies its value,
// marks him changed and says PlayerEdited once; on an unknown player or a value out of range it
// answers false, changes nothing and says nothing.

constexpr int kMinEditableJersey = 1;
constexpr int kMaxEditableJersey = 99;

// His jersey number, 1..99.
bool SetPlayerJersey(qint32 player, int number);
// His position, kPositionGoalie .. kPositionRightWing.
bool SetPlayerPosition(qint32 player, int position);
// His major role (player type), 0 .. kMajorRoleCount - 1; a misfit costs mood as
// CPlayer::SetPlayerType says.
bool SetPlayerMajorRole(qint32 player, int role);
// His supplementary (team) role, 0 .. kSupplementaryRoleCount - 1.
bool SetPlayerSupplementaryRole(qint32 player, int role);
// His individual training focus: 0..7 a training area, 8..12 a new position (LD, RD, LW, C, RW).
constexpr int kMaxPrimaryTrainingFocus = 12;
bool SetPlayerTrainingFocus(qint32 player, int focus);
// Scratches him from his team's next game and its lines.
bool ScratchPlayer(qint32 player);
// Dresses him for his team's next game: CPlayer::DressForGame's answer (kDressed, or a refusal
// that changes nothing and says nothing); kDressRefusedFull for an unknown player.
int DressPlayer(qint32 player);
