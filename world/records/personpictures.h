#pragma once
#include <QString>

#include "world/records/store/fwd.h"

class QDir;

// What the person records need of the portrait renderer. The renderer installs itself in
// g_PortraitRenderer; while it is null no portraits are rendered.
class PortraitRenderer {
 public:
  enum Outfit { kSkater = 0, kGoalie = 1, kStaff = 2 };
  virtual ~PortraitRenderer() = default;
  // Folder where person pictures are stored.
  virtual QString PictureFolder() const = 0;
  // Renders the person's portrait when needed; the file name of the rendered portrait inside
  // the person's pictures folder, or empty.
  virtual QString PortraitFileName(const CPerson& person, Outfit outfit) = 0;
  // The team's colours changed: its jersey and jacket (jersey) or helmets and cap (helmet)
  // pictures are painted again at the next portrait.
  virtual void DropTeamUniforms(qint32 teamIndex, bool jersey, bool helmet) {
    (void)teamIndex, (void)jersey, (void)helmet;
  }
};
extern PortraitRenderer* g_PortraitRenderer;

// A renderer is installed, a game is open and rendered portraits are switched on.
bool IsPortraitRendererAvailable();

// A picture-file stem part: letters, digits, blanks, "-" and "_" only, so that a name can
// never leave the pictures folder or make a hidden file.
QString SanitisePictureStem(const QString& text);
// The absolute path of fileName inside folder, or empty when it would resolve elsewhere.
QString PicturePathInFolder(const QDir& folder, const QString& fileName);

// Colour names of the picture status text.
QString GetHairColourName(int code);
QString GetEyeColourName(int code);

// Face-shape value for a body-mass index: 5.0 below 15, then 0.243 less per step of 0.5, down
// to -4.234 from 33.5.
float BMIShapeValue(float bmi);

// Appearance draws for a new face.
qint8 RollGreyAge();
qint32 PickBeardColour(qint32 hairColour);
qint16 PickBeard();  // beard model from the installed beard table and the no-beard share; 0 none
qint16 RollSquint();

// The portrait kit's beard table as the world file stores it: per entry a beard model number and
// a draw weight. The kit installs its table; while none is installed the table has no entries.
class BeardTable {
 public:
  virtual ~BeardTable() = default;
  virtual int Count() const = 0;
  virtual qint32 ModelNumber(int index) const = 0;  // 0 for an empty entry
  virtual qint16 Weight(int index) const = 0;       // 0 for an empty entry
  virtual void Set(int index, qint32 modelNumber, qint16 weight) = 0;
};
void SetBeardTable(BeardTable* table);  // not owned; null removes it
BeardTable* GetBeardTable();
