#pragma once
#include <QtCore/qstringalgorithms.h>

#include <QString>
#include <QStringList>
#include <QStringView>
#include <utility>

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

// An event's text written straight into its commentary lines: each piece lands as if appended to
// one text that is then cut into lines as AppendTextLines cuts it (each '#' starts a line, empty
// lines kept and not null). A line that arrives whole shares its data. The lines begin at the
// list's end as the text is made; a text without lines is empty.
class CEventText {
 public:
  explicit CEventText(QStringList& lines) : lines_(lines), first_(lines.size()) {}

  bool isEmpty() const { return lines_.size() == first_; }
  // The text that follows begins lines of its own.
  void Restart() {
    first_ = lines_.size();
    emptyNotNull_ = false;
  }
  // The text while it has no lines: null unless an empty piece that is not null was added.
  QString EmptyText() const { return emptyNotNull_ ? EmptyLine() : QString(); }

  // As text += piece. A piece handed over whole is moved into the lines, not shared.
  CEventText& operator+=(const QString& piece) { return AddPiece(piece, nullptr); }
  CEventText& operator+=(QString&& piece) { return AddPiece(piece, &piece); }
  // As text += c.
  CEventText& operator+=(QLatin1Char c) {
    if (c.unicode() == '#') {
      if (isEmpty()) lines_.append(EmptyLine());
      lines_.append(EmptyLine());
    } else if (isEmpty()) {
      lines_.append(QString(QChar(c)));
    } else {
      lines_.last() += c;
    }
    return *this;
  }
  // As text += "#" + line.
  void AddLine(const QString& line) { AddLineOf(line, nullptr); }
  void AddLine(QString&& line) { AddLineOf(line, &line); }
  // As text += "#" + marker + line, for a marker without a '#'.
  void AddLine(const QString& marker, const QString& line) {
    QString joined;
    joined.reserve(marker.size() + line.size());
    joined += marker;
    joined += line;
    AddLine(std::move(joined));
  }
  // A line without a '#', behind a '#' when the text has lines, else the text's first line.
  void PutLine(const QString& line) { PutLineOf(line, nullptr); }
  void PutLine(QString&& line) { PutLineOf(line, &line); }

  // The text as one string, its lines joined by '#'.
  QString Joined() const {
    if (isEmpty()) return EmptyText();
    if (lines_.size() == first_ + 1) return lines_.last();
    QString text = lines_.at(first_);
    for (int i = first_ + 1; i < lines_.size(); ++i) {
      text += QLatin1Char('#');
      text += lines_.at(i);
    }
    return text;
  }

 private:
  static const QChar* NextMark(const QChar* from, const QChar* end) {
    return reinterpret_cast<const QChar*>(QtPrivate::qustrchr(QStringView(from, end - from), '#'));
  }
  static QString EmptyLine() { return QString(QLatin1String("")); }
  // Appends a line: `movable`, when given, is `line` itself and gives its data up (a list's
  // append copies, which costs a reference count up and one down).
  void Push(const QString& line, QString* movable) {
    if (!movable) {
      lines_.append(line);
      return;
    }
    lines_.append(QString());
    lines_.last().swap(*movable);
  }
  void Push(QString&& line) { Push(line, &line); }
  CEventText& AddPiece(const QString& piece, QString* movable) {
    if (piece.isEmpty()) {
      if (!piece.isNull()) emptyNotNull_ = true;
      return *this;
    }
    const QChar* begin = piece.constData();
    const QChar* end = begin + piece.size();
    const QChar* mark = NextMark(begin, end);
    if (mark == end) {
      if (isEmpty()) {
        Push(piece, movable);
      } else {
        // A piece behind a mark shares its data.
        QString& last = lines_.last();
        if (!last.isEmpty())
          last += piece;
        else if (movable)
          last.swap(*movable);
        else
          last = piece;
      }
      return *this;
    }
    if (isEmpty())
      Push(QString(begin, static_cast<int>(mark - begin)));
    else if (mark != begin)
      lines_.last().append(begin, static_cast<int>(mark - begin));
    AppendCut(mark + 1, end);
    return *this;
  }
  void AddLineOf(const QString& line, QString* movable) {
    if (isEmpty()) lines_.append(EmptyLine());
    const QChar* begin = line.constData();
    const QChar* end = begin + line.size();
    const QChar* mark = NextMark(begin, end);
    if (mark == end) {
      if (begin == end)
        lines_.append(EmptyLine());
      else
        Push(line, movable);
      return;
    }
    AppendCut(begin, end);
  }
  void PutLineOf(const QString& line, QString* movable) {
    if (!isEmpty()) {
      if (line.isEmpty())
        lines_.append(EmptyLine());
      else
        Push(line, movable);
    } else if (!line.isEmpty()) {
      Push(line, movable);
    } else if (!line.isNull()) {
      emptyNotNull_ = true;
    }
  }
  // Each piece of [from, end) between marks as a line of its own.
  void AppendCut(const QChar* from, const QChar* end) {
    for (;;) {
      const QChar* at = NextMark(from, end);
      Push(QString(from, static_cast<int>(at - from)));
      if (at == end) break;
      from = at + 1;
    }
  }

  QStringList& lines_;
  int first_;
  bool emptyNotNull_ = false;
};

// What a writer of an event text gives, as one string.
template <class Write>
QString EventTextOf(Write&& write) {
  QStringList lines;
  CEventText text(lines);
  write(text);
  return text.Joined();
}
// A writer of an event text appending to a text held as one string.
template <class Write>
void AppendEventText(QString& text, Write&& write) {
  QStringList lines;
  CEventText sink(lines);
  sink += text;
  write(sink);
  if (!sink.isEmpty()) text = sink.Joined();
}
