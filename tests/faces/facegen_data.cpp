#include "facegen_data.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "faces/facedatawriter.h"
#include "faces/facerenderer.h"
#include "world/records/base/folders.h"
#include "world/records/base/trace.h"

QString GeneratedFaceDataRoot() {
  static QTemporaryDir dir;
  static const bool written = WriteFaceKitData(dir.filePath(QStringLiteral("facegen")), nullptr);
  return written ? dir.path() : QString();
}

bool CopyFaceData(const QString& target) {
  const QDir source(GeneratedFaceDataRoot());
  QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString from = it.next();
    const QString to = QDir(target).filePath(source.relativeFilePath(from));
    if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to)) return false;
  }
  return true;
}

FaceDataScope::FaceDataScope(const QString& root) : m_folder(g_FolderList.value(VKR_CUST_DATA)), m_trace(g_trace_mode) {
  while (g_FolderList.size() < VKR_FOLDER_COUNT) g_FolderList << QString();
  g_FolderList[VKR_CUST_DATA] = root;
  g_trace_mode = true;
  TraceResetForTests();
}

FaceDataScope::~FaceDataScope() {
  StopFaceRenderer();
  g_FolderList[VKR_CUST_DATA] = m_folder;
  g_trace_mode = m_trace;
  TraceResetForTests();
}

QStringList FaceDataScope::Lines() const {
  QStringList lines;
  for (const QString& line : TracePendingBuffer().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    lines << line.section(QLatin1Char('\t'), 1);
  return lines;
}
