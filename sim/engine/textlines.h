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
