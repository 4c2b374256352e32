#pragma once
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QVector>

#include "world/records/store/fwd.h"

// Files of the current skin, a folder under "skins" in the data folder (g_FolderList
// VKR_APP_DATA) named by the settings' skin name. A missing file gives a null pixmap or image,
// or an empty path; nothing is reported.

// The pictures of the skin that stand alone; the numbered sets (rating bars, awards, player menu
// icons, animation frames) have their own look-ups below.
enum class SkinPicture : int {
  StarGold,
  StarSilver,
  StarHalfGold,
  StarHalfSilver,
  DressedIcon,
  StatusInjured,
  StatusLightlyInjured,
  MoodGreat,
  MoodVeryGood,
  MoodGood,
  MoodUndecided,
  MoodUnhappy,
  MoodVeryUnhappy,
  MoodAngry,
  RatingBarBackground,
  FlagYellow,
  FlagGreen,
  FlagBlueGoal,
  FlagRedGoal,
  ActiveZone,
  FilterButtonUp,
  FilterButtonOver,
  FilterButtonDisabled,
  ActionButtonUp,
  ActionButtonOver,
  AssistantGmHelp,
  PageHelp,
  FinishTodayIcon,
  TopBarMenuButton,
  QuickHomeIcon,
  QuickNewsIcon,
  QuickSearchIcon,
  QuickBookmarksIcon,
  ArrowBackIcon,
  ArrowNextIcon,
  GameMenuSave,
  GameMenuSaveAs,
  GameMenuSaveQuickstart,
  GameMenuSetup,
  GameMenuStartScreen,
  GameMenuOnlineLeague,
  GameMenuExit,
  NewsNetworkLogo,
  StartExitUp,
  StartExitOver,
  StartLogo,
  StartContinueUp,
  StartContinueOver,
  StartContinueDisabled,
  StartCustomUp,
  StartCustomOver,
  StartLoadUp,
  StartLoadOver,
  StartQuickstartUp,
  StartQuickstartOver,
  StartModernUp,
  StartModernOver,
  StartPreferencesUp,
  StartPreferencesOver,
  StartHistoricalUp,
  StartHistoricalOver,
  StartSmallUp,
  StartSmallOver,
  StartMakerLogo,
  StartStudioLogo,
  RinkTactics,
  WizardAssistant,
  SpinUp,
  SpinDown,
  DudTeaser,
  ChampIconHistory,
  AccomplishmentsIcon,
  WorldIcon,
  WorldPagePrev,
  WorldPageNext,
  ScoutingPersonality,
  ScoutingStrength,
  ScoutingWeakness,
  ScoutingAbility,
  ScoutingPotential,
  ScoutingCurrentRole,
  HelpClose,
  Count
};

// The icons of the player context menu, one per loader. ToActiveRoster and ToMajorTeam share
// one file.
enum class PlayerMenuIcon : int {
  RemoveOffer,
  ToInjuryList,
  ToActiveRoster,
  ToReserveList,
  ClaimPlayer,
  WithdrawClaim,
  AssignScout,
  ChangeTeamRole,
  ChangePosition,
  ChangeJerseyNo,
  ScratchPlayer,
  RenewContract,
  TradeOffer,
  ToMajorTeam,
  ToFarmTeam,
  BuyoutRights,
  RemoveFromTradeBlock,
  PlaceOnTradeBlock,
  AddToShortlist,
  RemoveFromShortlist,
  LapsePlayerRights,
  Count
};

// The three pictures of people without portrait; they live in the user data's "misc" folder.
enum class DefaultPicture : int { Skater, Goalie, Staff, Count };

// Which look-up a file of the table belongs to; `index` in the entry is the SkinPicture value,
// the rating step (0 to 20), the award kind, the PlayerMenuIcon of the first loader that names
// the file, the frame number (1 to 72), the DefaultPicture value or the tactics zone picture.
enum class SkinFileGroup : quint8 {
  Picture,
  RatingBar,
  Award,
  PlayerMenuIcon,
  SimAnimationFrame,
  DefaultPicture,
  TacticZone,  // index 1..11: "normal_z<index>", 12..22: "active_z<index - 11>"
};

struct SkinFileEntry {
  QString path;  // below the skin folder, or below "misc" for the default pictures
  int width;
  int height;
  QString description;  // what shows it
  SkinFileGroup group;
  int index;
};

constexpr int kRatingBarSteps = 21;          // rating bars 0 to 20
constexpr int kSimAnimationFrameFiles = 72;  // "sim_animation/001.png" to "072.png"
constexpr int kTacticZoneStyles = 11;        // "tactics/normal_z1.png" .. "normal_z11.png", the same "active_z"

// Every file of the default skin: the single pictures in SkinPicture order, then the rating
// bars 0 to 20, the award icons by kind, the player menu icons, the tactics rink's zone pictures
// and the animation frames 1 to 72.
const QVector<SkinFileEntry>& SkinFiles();
// The default pictures of "misc", in DefaultPicture order.
const QVector<SkinFileEntry>& DefaultPictureFiles();

// Paths below the skin folder, from the table.
QString SkinFilePath(SkinPicture picture);
// "images/rating_bar_07.png"; steps outside 0 to 20 are clamped.
QString RatingBarFilePath(int step);
// "awards/award_mvp.png" ...; empty for a kind outside 0 to 11.
QString AwardIconFilePath(int kind);
// "icons/player_menu/icon_assign_scout.png" ...
QString PlayerMenuIconFilePath(PlayerMenuIcon icon);
// "sim_animation/001.png" to "sim_animation/072.png"; empty outside 1 to 72.
QString SimAnimationFrameFilePath(int frame);
// "default_player_skater.png" ... (below "misc").
QString DefaultPictureFileName(DefaultPicture picture);

// One line per table file that `skinFolder` lacks or holds at another size: "<path>: missing"
// or "<path>: <w> x <h>, wants <w> x <h>". Empty when the skin is whole.
QStringList MissingSkinFiles(const QString& skinFolder);

// The layout variant of a window width in pixels: 1024 below 1280, 1280 up to 1899, 1900 from
// there on.
int GetScreenWidthClass(int screenWidth);

// "<data folder>/skins/<skin>/", ending in a slash; empty while the data folder is not known.
// A skin name that is empty or is no plain folder name gives the default skin.
QString GetSkinPath();

// Rating bar image name without extension: "rating_bar_07", "rating_bar_15"; values above 20
// (taken as unsigned 16-bit) give "rating_bar_20".
QString GetRatingBarImageName(int value);
// The bar picture of GetRatingBarImageName(value) and the bar background, both from the skin.
QPixmap LoadRatingBarImage(int value);
QPixmap LoadRatingBarBackground();

// "star_gold.png" (captains) or "star_silver.png" (assistants) of the skin's "icons" folder.
QPixmap LoadStarIcon(bool gold);
// "star_half_gold.png" (potential) or "star_half_silver.png" (ability) of the same folder.
QPixmap LoadHalfStarIcon(bool gold);
// "icon_dressed.png" of the skin's "icons" folder.
QPixmap LoadDressedIcon();

// The player menu icons of the skin's "icons/player_menu" folder.
QPixmap LoadPlayerMenuIcon(PlayerMenuIcon icon);
QPixmap LoadIconRemoveOffer();
QPixmap LoadIconToInjuryList();
QPixmap LoadIconToActiveRoster();
QPixmap LoadIconToReserveList();
QPixmap LoadIconClaimPlayer();
QPixmap LoadIconWithdrawClaim();
QPixmap LoadIconAssignScout();
QPixmap LoadIconChangeTeamRole();
QPixmap LoadIconChangePosition();
QPixmap LoadIconChangeJerseyNo();
QPixmap LoadIconScratchPlayer();
QPixmap LoadIconRenewContract();
QPixmap LoadIconTradeOffer();
QPixmap LoadIconToMajorTeam();
QPixmap LoadIconToFarmTeam();
QPixmap LoadIconBuyoutRights();
QPixmap LoadIconRemoveFromTradeBlock();
QPixmap LoadIconPlaceOnTradeBlock();
QPixmap LoadIconAddToShortlist();
QPixmap LoadIconRemoveFromShortlist();
QPixmap LoadIconLapsePlayerRights();

// The top bar's pictures, always from the default skin: full paths of "upper_area/finsih_icon.png"
// and "upper_area/upper_area_button_mid_up.png"; empty while the data folder is not known.
QString GetFinishTodayIconPath();
QString GetTopBarMenuButtonPath();
// The news network's logo of the top bar, "dud_report_screen/DUD_logo.png" of the current skin.
QPixmap LoadNewsNetworkLogo();

// The picture behind the live game screen: in the open game's "graphics/arena_backgrounds"
// folder, "<key>_<width>_<year>.png" with the newest year from 1901 up to the season after
// the current one, else "<key>_<width>.png"; key = the team's logo file name, width = the
// width class of `screenWidth`. Empty without a team, an open game or a fitting file.
QString GetArenaBackgroundPath(const CTeam* team, int screenWidth);

// The marker of the puck's zone on the live rink: the default skin's "game/active_zone.png"
// with black pixels made transparent and every other pixel in the team's primary colour
// ("#A3A3A3" without a team). Null when the picture cannot be loaded.
QImage CreateActiveZoneImage(const CTeam* team);
