#pragma once
#include <QImage>
#include <QPixmap>
#include <QString>

#include "world/records/store/fwd.h"

// Files of the current skin, a folder under "skins" in the data folder (g_FolderList
// VKR_APP_DATA) named by the settings' skin name. A missing file gives a null pixmap or image,
// or an empty path; nothing is reported.

// The layout variant of a window width in pixels: 1024 below 1280, 1280 up to 1899, 1900 from
// there on.
int GetScreenWidthClass(int screenWidth);

// "<data folder>/skins/<skin>/", ending in a slash; empty while the data folder is not known.
// A skin name that is empty or is no plain folder name gives the default skin.
QString GetSkinPath();

// Rating bar image name without extension: "rating_bar_07", "rating_bar_15"; values above 20
// (taken as unsigned 16-bit) give "rating_bar_20".
QString GetRatingBarImageName(int value);

// "star_gold.png" (captains) or "star_silver.png" (assistants) of the skin's "icons" folder.
QPixmap LoadStarIcon(bool gold);
// "icon_dressed.png" of the skin's "icons" folder.
QPixmap LoadDressedIcon();

// The picture behind the live game screen: in the open game's "graphics/arena_backgrounds"
// folder, "<key>_<width>_<year>.png" with the newest year from 1901 up to the season after
// the current one, else "<key>_<width>.png"; key = the team's logo file name, width = the
// width class of `screenWidth`. Empty without a team, an open game or a fitting file.
QString GetArenaBackgroundPath(const CTeam* team, int screenWidth);

// The marker of the puck's zone on the live rink: the default skin's "game/active_zone.png"
// with black pixels made transparent and every other pixel in the team's primary colour
// ("#A3A3A3" without a team). Null when the picture cannot be loaded.
QImage CreateActiveZoneImage(const CTeam* team);
