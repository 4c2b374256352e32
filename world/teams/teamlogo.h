#pragma once
#include <QString>

#include "world/records/store/fwd.h"

class QColor;
class QDir;
class QImage;
class QPixmap;

// Team and league logos: PNG files in the open game's "logo_teams" and "logo_leagues" folders,
// optionally one per season ("<name>_<year>.png"), and random logos drawn from the two-layer
// templates in the custom data folder's "logo_templates".

// Loads the best picture for `baseName` from `folder` into `picture`: when any season picture
// of that name exists, the newest one from the current season back to 1901, else the plain
// "<baseName>.png". With the logo cache on, `out` also receives a new copy (an old one is freed).
// False when the folder is null or nothing loads.
bool FindPicturePath(QDir* folder, QPixmap*& out, const QString& baseName, QPixmap& picture);
// True when a season picture loads for a year from the next season down to 1901; `held` is
// then freed and cleared so that the caller loads the picture again.
bool FindPicturePathSimple(QDir* folder, QPixmap*& held, const QString& baseName);

// Draws a random logo from the logo templates (layer A in colour A, layer B in colour B over it)
// and saves it as PNG under fileName, which must stay inside `folder`.
bool DrawRandomLogo(QDir* folder, const QString& fileName, const QColor& colourA, const QColor& colourB);
// A random logo under the team's logo file name in the game's team-logo folder, in white and
// the secondary colour (black when that is white). False for a null team.
bool CreateTeamRandomLogo(CTeam* team);
// A random logo for the league in the league-logo folder, in white and black.
bool CreateLeagueRandomLogo(CLeague* league);

// Marks the portraits of the team's players and staff as outdated (the team's look changed).
void MarkTeamFacesDirty(const CTeam* team);

// Template pair `number` (1..100): "logo_0001_A.png" .. "logo_0100_B.png".
QString LogoTemplateFileName(int number, bool layerB);
// Draws template pair `number` into `folder` unless both files exist; false when one cannot
// be saved.
bool EnsureLogoTemplate(const QDir& folder, int number);
// The image through a colourise filter: grey levels screened with the colour, alpha kept.
QImage ColouriseImage(const QImage& image, const QColor& colour);

// Program-wide logo counters; they stop at the largest positive value.
struct LogoCounters {
  qint32 readFromDisk = 0;
  qint32 readFromMemory = 0;
  qint32 created = 0;
};
const LogoCounters& GetLogoCounters();
void ResetLogoCounters();
// Writes the three counters to the trace (at program close) when tracing is on.
void TraceLogoCounters();
