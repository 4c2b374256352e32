/*
 * Reads and rewrites small configuration files of key and value lines, and stores single settings
 * in the platform's settings store. Lookup and rewrite both get their lines from ReadConfigLines,
 * which refuses a file over the size limit. The rewrite passes the old lines through
 * KeptConfigLines, appends the version pair and puts the finished file in place through QSaveFile.
 */
#include "world/helper/appconfig.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QTextStream>

#include "world/records/base/folders.h"
#include "world/records/base/trace.h"

namespace {
const QString kAppConfigFile = QStringLiteral("app.cfg");
const QString kAppConfigBackup = QStringLiteral("app.cfg.bak");
const QString kInstallVersionKey = QStringLiteral("last_install_version");

// The lines of a configuration file without their line ends.
bool ReadConfigLines(const QString& path, QStringList* lines) {
  const QFileInfo info(path);
  if (!info.exists() || info.isDir()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Asking for one byte more than the limit reveals an oversized file without loading it whole:
  // 1048576 bytes pass, 1048577 do not.
  QByteArray bytes = file.read(kMaxConfigFileBytes + 1);
  if (bytes.size() > kMaxConfigFileBytes) {
    if (g_trace_mode)
      TraceLog(QStringLiteral("Config file - %1 is larger than %2 bytes, not read").arg(path).arg(kMaxConfigFileBytes));
    return false;
  }
  QTextStream in(&bytes, QIODevice::ReadOnly);
  in.setCodec("UTF-8");
  while (!in.atEnd()) lines->append(in.readLine());
  return true;
}

// The lines of an old "app.cfg" that a rewrite keeps: read as alternating key and value lines,
// a blank line in key position is dropped, and so is the version pair.
QStringList KeptConfigLines(const QStringList& lines) {
  QStringList kept;
  bool keyPosition = true;
  bool dropValue = false;
  for (const QString& line : lines) {
    if (keyPosition) {
      const QString key = line.trimmed();
      // Skipping without a change of position keeps the pairs in step. A blank line in value
      // position is a value and is kept: the lines "", "a", "", "b", "2" become "a", "", "b", "2".
      if (key.isEmpty()) continue;
      keyPosition = false;
      dropValue = key == kInstallVersionKey;
      if (!dropValue) kept << line;
    } else {
      keyPosition = true;
      if (!dropValue) kept << line;
      dropValue = false;
    }
  }
  return kept;
}
}  // namespace

bool ReadConfigValue(const QDir& folder, const QString& fileName, const QString& key, QString* value) {
  QString found;
  QStringList lines;
  bool ok = false;
  if (ReadConfigLines(folder.filePath(fileName), &lines)) {
    for (int i = 0; i < lines.size(); ++i) {
      // Every line is compared, value lines included, and the first match settles the result even
      // when no value follows it.
      if (lines.at(i).trimmed() != key) continue;
      if (i + 1 < lines.size()) {
        found = lines.at(i + 1).trimmed();
        ok = true;
      }
      break;
    }
  }
  if (value) *value = found;
  return ok;
}

bool WriteInstallVersion(const QDir& prefsFolder, const QString& version) {
  const QString path = prefsFolder.filePath(kAppConfigFile);
  QStringList lines;
  if (QFileInfo::exists(path)) {
    QStringList old;
    // An existing file that cannot be read ends the rewrite here; going on would replace its other
    // pairs with the version alone.
    if (!ReadConfigLines(path, &old)) return false;
    lines = KeptConfigLines(old);
  }
  lines << kInstallVersionKey << QLatin1Char('\t') + version;

  // Written beside the old file and put in its place only when complete.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  QTextStream out(&file);
  out.setCodec("UTF-8");
  for (const QString& line : qAsConst(lines)) out << line << '\n';
  // The stream buffers its text, so it is flushed before the status is tested; otherwise a failed
  // write could go unseen.
  out.flush();
  if (out.status() != QTextStream::Ok) {
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) return false;
  QFile::remove(prefsFolder.filePath(kAppConfigBackup));
  return true;
}

std::unique_ptr<QSettings> OpenAppSettingsStore() {
  const QString organisation = QStringLiteral("Quarnholt");
  const QString application = QStringLiteral("Velkora 2");
  const QString root = qEnvironmentVariable(kUserRootVariable);
  // An empty variable counts as unset and leads to the native store.
  if (!root.isEmpty())
    return std::make_unique<QSettings>(
        QDir(root).filePath(organisation + QLatin1Char('/') + application + QStringLiteral(".ini")),
        QSettings::IniFormat);
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organisation, application);
}

void SaveAppSetting(const QString& key, const QString& value) {
  // An empty value therefore cannot clear a stored setting.
  if (key.isEmpty() || value.isEmpty()) return;
  const std::unique_ptr<QSettings> store = OpenAppSettingsStore();
  store->setValue(key, value);
  // Writes the change out now, so that the status below tells whether it was stored.
  store->sync();
  if (store->status() != QSettings::NoError && g_trace_mode)
    TraceLog(QStringLiteral("Save App Setting - could not store %1").arg(key));
}
