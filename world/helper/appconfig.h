#pragma once
#include <QString>
#include <memory>

class QDir;
class QSettings;

// Key/value configuration files ("paths.cfg", "app.cfg"): plain text, a key line followed by
// its value line, both read with leading and trailing white space removed. No separators, no
// comments; every other line is ignored.

// The value of the first line equal to `key` (case-sensitive) in `fileName` inside `folder`.
// False with an empty value when the file is missing, unreadable or larger than
// kMaxConfigFileBytes, when no line is the key, or when the key line is the last line.
bool ReadConfigValue(const QDir& folder, const QString& fileName, const QString& key, QString* value);

// Rewrites "app.cfg" in `prefsFolder` with its other pairs in their order and then the key
// "last_install_version" with a tab and `version` on the value line; creates the file when it
// is missing. The old file stays as it was when the new one cannot be written. A left-over
// "app.cfg.bak" is removed. True when every line was written.
bool WriteInstallVersion(const QDir& prefsFolder, const QString& version);

// Stores key = value in the platform settings store; nothing when either is empty.
void SaveAppSetting(const QString& key, const QString& value);

// The platform settings store of organisation "Quarnholt", application "Velkora 2". With the
// user tree moved by VKR_HOME the store is the file "Quarnholt/Velkora 2.ini" below it.
std::unique_ptr<QSettings> OpenAppSettingsStore();

constexpr qint64 kMaxConfigFileBytes = 1024 * 1024;
