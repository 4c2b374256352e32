#pragma once
#include <QString>
#include <functional>

#include "ui/shell/uitypes.h"

class CLeague;
class CPersonal;
class CPlayer;
class CTeam;
class QWidget;
class UpperArea;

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

// The width of most screens' ACTION menus.
constexpr int kStandardActionMenuWidth = 175;

// Fills the top bar's ACTION menu for one screen (a catalogue row's `actions`): its width, its
// entries in order, each with the handler that runs when it is chosen, and the button's tool tip.
class ActionMenuBuilder {
 public:
  using Handler = std::function<void(UpperArea& bar)>;
  using Enabler = void (UpperArea::*)(bool);

  ActionMenuBuilder(UpperArea& bar, qint32 value) : bar(bar), value(value) {}

  // The value the screen sent with its request (the inbox: the message shown).
  qint32 Value() const { return value; }
  UpperArea& Bar() const { return bar; }

  // The menu's fixed width; its right edge lines up with the ACTION button's.
  ActionMenuBuilder& Width(int width);
  // An entry `text` with `code` as its data, switched by the bar's `enabler` signal when given;
  // choosing it runs `handler`.
  ActionMenuBuilder& Add(const QString& text, int code, Handler handler, Enabler enabler = nullptr,
                         bool enabled = true);
  ActionMenuBuilder& ToolTip(const QString& text);
  // The menu stays, but its entries cannot be chosen until the next screen.
  ActionMenuBuilder& DisableMenu();
  ActionMenuBuilder& HideMenu();
  // Runs the codes that arrive without an entry of the menu (the player commands).
  ActionMenuBuilder& OtherCodes(std::function<void(UpperArea& bar, int code)> run);

 private:
  UpperArea& bar;
  qint32 value;
};

// Who acts and on what, looked up afresh for each rebuild and each command.
struct ActionContext {
  CPersonal* manager = nullptr;
  CTeam* humanTeam = nullptr;
  CLeague* humanLeague = nullptr;
  CTeam* selectedTeam = nullptr;
  CPlayer* player = nullptr;
  bool multiManager = false;
  bool commissioner = false;
};
ActionContext ResolveActionContext();

// The human team runs the selected team's organisation: it is that team or one of its parents;
// a commissioner runs every team (on the line-up screen only in a multi-manager game).
bool RunsSelectedTeam(const ActionContext& c, bool commissionerOnlyInMultiManager);
