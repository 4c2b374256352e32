#pragma once
#include <QString>
#include <QStringList>

// An event's text as commentary lines: each '#' starts a new line, empty lines kept, as
// QString::split gives them, without its intermediate list. A text without a '#' is one line
// sharing the text's data; otherwise the text itself, cut short, becomes the first line.
inline void AppendTextLines(QStringList& lines, QString text) {
  const int firstEnd = text.indexOf(QLatin1Char('#'));
  if (firstEnd < 0) {
    lines.append(text);
    return;
  }
  const int first = lines.size();
  lines.append(QString());
  int from = firstEnd + 1;
  for (int at = text.indexOf(QLatin1Char('#'), from); at >= 0; at = text.indexOf(QLatin1Char('#'), from)) {
    lines.append(text.mid(from, at - from));
    from = at + 1;
  }
  lines.append(text.mid(from));
  text.truncate(firstEnd);
  lines[first].swap(text);
}

// Appends a '#' and the line to an event's text, as text += "#" + line gives it, without the
// joined temporary and with one allocation at most.
inline void AppendTextLine(QString& text, const QString& line) {
  text.reserve(text.size() + 1 + line.size());  // one allocation for both
  text += QLatin1Char('#');
  text += line;
}
// The same for a line that begins with a marker.
inline void AppendTextLine(QString& text, const QString& marker, const QString& line) {
  text.reserve(text.size() + 1 + marker.size() + line.size());
  text += QLatin1Char('#');
  text += marker;
  text += line;
}
