#pragma once
#include <QtCore/qstringalgorithms.h>

#include <QString>
#include <QStringList>
#include <QStringView>

// An event's text as commentary lines: each '#' starts a new line, empty lines kept, as
// QString::split gives them, without its intermediate list. A text without a '#' is one line
// sharing the text's data; otherwise the text itself, cut short, becomes the first line. The
// marks are found by one forward scan.
inline void AppendTextLines(QStringList& lines, QString text) {
  const QChar* begin = text.constData();
  const QChar* end = begin + text.size();
  const auto next = [end](const QChar* from) {
    return reinterpret_cast<const QChar*>(QtPrivate::qustrchr(QStringView(from, end - from), '#'));
  };
  const QChar* mark = next(begin);
  if (mark == end) {
    lines.append(text);
    return;
  }
  const int first = lines.size();
  lines.append(QString());
  for (const QChar* from = mark + 1;;) {
    const QChar* at = next(from);
    // A line behind a mark is never the whole text: a copy of its characters, as mid gives it
    // (an empty line is empty, not null).
    lines.append(QString(from, static_cast<int>(at - from)));
    if (at == end) break;
    from = at + 1;
  }
  text.truncate(static_cast<int>(mark - begin));
  lines[first].swap(text);
}

// Room for an event's text to grow to `size`: a text that gains lines one by one is given room
// for more, so that the next lines are appended in place (a text that is shared is copied once).
inline void ReserveTextRoom(QString& text, int size) {
  if (text.isDetached() && text.capacity() >= size) return;
  text.reserve(size + size / 2 + 16);
}

// Appends a '#' and the line to an event's text, as text += "#" + line gives it, without the
// joined temporary and with one allocation at most.
inline void AppendTextLine(QString& text, const QString& line) {
  ReserveTextRoom(text, text.size() + 1 + line.size());
  text += QLatin1Char('#');
  text += line;
}
// The same for a line that begins with a marker.
inline void AppendTextLine(QString& text, const QString& marker, const QString& line) {
  ReserveTextRoom(text, text.size() + 1 + marker.size() + line.size());
  text += QLatin1Char('#');
  text += marker;
  text += line;
}
