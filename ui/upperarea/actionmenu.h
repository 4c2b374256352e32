#pragma once
#include <QString>

#include "ui/shell/uitypes.h"

class QWidget;

// The player commands of the player profile's ACTION menu (negative, apart from the codes of
// its slot and submenu entries).
enum PlayerActionCode : int {
  kPlayerOfferContract = -1,
  kPlayerMakeTradeOffer = -2,
  kPlayerMakeTransferOffer = -3,
  kPlayerAddToShortList = -4,
  kPlayerRemoveFromShortList = -5,
  kPlayerToFirstFarmTeam = -6,
  kPlayerToSecondFarmTeam = -7,
  kPlayerMoveToReserve = -8,
  kPlayerUpToHumanTeam = -9,
  kPlayerToActiveRoster = -10,
  kPlayerAssignToContractTeam = -11,
  kPlayerClaim = -12,
  kPlayerWithdrawClaim = -13,
  kPlayerLapseRights = -14,
};

// The file question of the tactic-template import: the chosen path, empty when cancelled. The
// standard open-file dialog; tests put their own answer in its place.
using TemplateFileQuestion = QString (*)(QWidget* parent, const QString& caption, const QString& folder,
                                         const QString& filter);
extern TemplateFileQuestion g_AskTemplateFile;
