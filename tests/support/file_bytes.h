#pragma once
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

// Whole-file reads and writes for tests that compare or forge file bytes.
inline QByteArray ReadFileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Every file below `folder` (hidden ones too), by path relative to it, sorted.
inline QStringList FilesBelow(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  files.sort();
  return files;
}

// Every file below `folder` by its relative path, with the MD5 of its bytes in hex.
inline QMap<QString, QString> FolderFileDigests(const QString& folder) {
  QMap<QString, QString> digest;
  for (const QString& name : FilesBelow(folder))
    digest.insert(
        name,
        QString::fromLatin1(
            QCryptographicHash::hash(ReadFileBytes(QDir(folder).filePath(name)), QCryptographicHash::Md5).toHex()));
  return digest;
}
