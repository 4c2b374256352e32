#pragma once
#include <QDataStream>
#include <QString>

#include "world/records/store/fwd.h"
#include "world/teams/tactictemplatefileversions.h"
#include "world/teams/teamtypes.h"

// The default zone table that every template and every team starts with.
void FillDefaultZoneTable(ZoneTable& table);
// The zone table in its stream order (puck zone, position, then situation fastest). The reader
// starts from the default table; wide cells are u16 values whose low byte is the cell.
void ReadZoneTable(QDataStream& in, ZoneTable& table, bool wideCells);
void WriteZoneTable(QDataStream& out, const ZoneTable& table);
// Default tactic settings of a new team and of a new template (they differ in a few ice-time
// and share values).
void FillTeamTacticDefaults(TacticSettings& settings);
void FillTemplateTacticDefaults(TacticSettings& settings);

// A named, storable set of tactic settings and zone table, with a category that the computer's
// gameplan uses to pick templates.
class CTacticTemplate {
 public:
  CTacticTemplate();

  // version: the template-file version of the file being read.
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  void SetDefaultZoneTable() { FillDefaultZoneTable(zoneTable); }

  // True when the category suits the game-situation type (0..4) and strength kind (0..2).
  bool FitsSituation(int type, int kind) const;

  qint32 id = 0;  // index in the template list when the screens created it
  QString name;
  quint16 category = kNoTacticCategory;
  QString magic;
  TacticSettings settings = {};
  ZoneTable zoneTable = {};
};

// Export and import of a single template file "<name>_tactic_template.dat" in the folder
// "tactic_templates" of the game folder.
struct TacticTemplateFileResult {
  bool ok = false;
  QString title;    // dialog title, when the message needs one
  QString message;  // what to tell the user
  QString path;     // the file written or read
};

extern const QString kTacticTemplateMagic;       // "vkr2_tactic_template"
extern const QString kTacticTemplateFolderName;  // "tactic_templates"

constexpr int kMaxTacticTemplateNameLength = 255;  // longer names in a file make it invalid

// The template name made safe for a file name: every character a file name cannot hold or that
// separates folders (\ / : * ? " < > |, control characters) and a dot after a dot become "_";
// the rest stays as typed.
QString SanitizeTacticTemplateName(const QString& name);
// The export file "<safe name>_tactic_template.dat" in gameFolder/tactic_templates; empty without
// a game folder or when the file would fall outside that folder.
QString TacticTemplateExportPath(const QString& gameFolder, const QString& name);
// Writes the template under its name; refuses a name whose file exists. Without a folder to
// write into it fails with no message.
TacticTemplateFileResult ExportTacticTemplate(const CTacticTemplate& tmpl, const QString& gameFolder);
// Reads the exported template at filePath into `out` (left untouched unless the file is
// accepted): a whole file of one of the formats 0..3 with the magic, a name of at most 255
// characters and every value in its range; otherwise "Invalid File".
TacticTemplateFileResult ImportTacticTemplate(const QString& filePath, CTacticTemplate& out);
