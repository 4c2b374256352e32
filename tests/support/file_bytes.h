#pragma once
#include <QByteArray>
#include <QString>

// Whole-file helpers for tests that build or damage files byte by byte.
QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);
