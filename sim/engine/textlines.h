#pragma once
#include <QString>
#include <QStringList>

// An event's text as commentary lines: each '#' starts a new line, empty lines kept, as
// QString::split gives them, without its intermediate list. A text without a '#' is one line
// sharing the text's data.
inline void AppendTextLines(QStringList& lines, const QString& text) {
  int at = text.indexOf(QLatin1Char('#'));
  if (at < 0) {
    lines.append(text);
    return;
  }
  int from = 0;
  do {
    lines.append(text.mid(from, at - from));
    from = at + 1;
    at = text.indexOf(QLatin1Char('#'), from);
  } while (at >= 0);
  lines.append(text.mid(from));
}

// Appends a '#' and the line to an event's text, as text += "#" + line gives it, without the
// joined temporary.
inline void AppendTextLine(QString& text, const QString& line) {
  text += QLatin1Char('#');
  text += line;
}
// The same for a line that begins with a marker.
inline void AppendTextLine(QString& text, const QString& marker, const QString& line) {
  text += QLatin1Char('#');
  text += marker;
  text += line;
}
