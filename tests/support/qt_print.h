/*
 * Lets gtest show QString, QDate and QByteArray values as text when a comparison fails.
 */
#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <ostream>

// Readable gtest failure messages for Qt values.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QDate& d, std::ostream* os) { *os << d.toString(Qt::ISODate).toStdString(); }
// The size is the full one; the hex stops after 64 bytes.
inline void PrintTo(const QByteArray& b, std::ostream* os) {
  *os << b.size() << " bytes: " << b.left(64).toHex().toStdString();
}
