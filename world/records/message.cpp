#include "world/records/message.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstddef>

#include "world/records/store/gamefolders.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"

namespace {
template <std::size_t N>
void FillFirstFree(qint32 (&group)[N], qint32 id) {
  for (qint32& slot : group) {
    if (slot == -1) {
      slot = id;
      return;
    }
  }
}

// The open game's messages folder: the database's own handle, else the remembered one.
const QDir* MessagesFolder() { return g_GameFolders.messages; }

// The name comes from the numeric id only, so it always lies inside the folder.
QString TextFileIn(const QString& folder, qint32 id) { return QStringLiteral("%1/message%2.txt").arg(folder).arg(id); }

const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// QString::fromUtf8 drops a leading byte order mark; this keeps every leading U+FEFF.
QString Utf8KeepingLeadingBom(const QByteArray& bytes) {
  int marks = 0;
  while ((marks + 1) * kUtf8Bom.size() <= bytes.size() &&
         bytes.mid(marks * kUtf8Bom.size(), kUtf8Bom.size()) == kUtf8Bom)
    ++marks;
  return QString(marks, QChar(0xFEFF)) + QString::fromUtf8(bytes.mid(marks * kUtf8Bom.size()));
}

// The subject is the first line of the text file: a backslash, line feed and carriage return in
// it are written as "\\", "\n" and "\r".
QString EscapeSubject(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (c == QLatin1Char('\\'))
      out += QLatin1String("\\\\");
    else if (c == QLatin1Char('\n'))
      out += QLatin1String("\\n");
    else if (c == QLatin1Char('\r'))
      out += QLatin1String("\\r");
    else
      out += c;
  }
  return out;
}

// The reverse; a backslash before any other character (or at the end) stays as it is.
QString UnescapeSubject(const QString& line) {
  QString out;
  out.reserve(line.size());
  for (int i = 0; i < line.size(); ++i) {
    const QChar c = line.at(i);
    const QChar next = i + 1 < line.size() ? line.at(i + 1) : QChar();
    if (c != QLatin1Char('\\') || (next != QLatin1Char('\\') && next != QLatin1Char('n') && next != QLatin1Char('r'))) {
      out += c;
      continue;
    }
    out += next == QLatin1Char('n')   ? QChar(QLatin1Char('\n'))
           : next == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
                                      : next;
    ++i;
  }
  return out;
}
}  // namespace

QString CMessage::GetCategoryName(int category) {
  static const char* const kNames[kCategoryCount] = {"General News", "Transactions",     "Contracts",
                                                     "DUD News",     "Game Performance", "Accomplishment",
                                                     "Awards",       "Minor Awards",     "Injury News"};
  if (category < 0 || category >= kCategoryCount) return QString();
  return QCoreApplication::translate("CMessage", kNames[category]);
}

void CMessage::AddPlayerLink(qint32 id) { FillFirstFree(playerSlots, id); }
void CMessage::AddTeamLink(qint32 id) { FillFirstFree(teamSlots, id); }
void CMessage::AddLeagueLink(qint32 index) { FillFirstFree(leagueSlots, index); }

void CMessage::EnsureText() {
  if (!subject || !body) LoadText();
}

void CMessage::SetSubject(const QString& text) {
  EnsureText();
  *subject = text.isNull() ? QString(QLatin1String("")) : text;
  changed = true;
}

void CMessage::SetBody(const QString& text) {
  EnsureText();
  *body = text.isNull() ? QString(QLatin1String("")) : text;
  changed = true;
}

void CMessage::AppendBody(const QString& text) {
  if (text.isNull()) return;
  EnsureText();
  changed = true;
  body->append(text);
}

QString CMessage::GetSubject() {
  EnsureText();
  return *subject;
}

QString CMessage::GetBody() {
  EnsureText();
  return *body;
}

void CMessage::FreeText() {
  subject.reset();
  body.reset();
}

QString CMessage::TextFilePath() const {
  const QDir* folder = MessagesFolder();
  if (!folder) return QString();
  return TextFileIn(folder->path(), messageId);
}

void CMessage::LoadText() {
  if (!subject) subject = std::make_unique<QString>(QLatin1String(""));
  if (!body) body = std::make_unique<QString>(QLatin1String(""));
  if (messageId <= 0) return;  // not posted yet: there is no file
  const QString path = TextFilePath();
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return;
  // A byte order mark opening the file is no text; the saver writes one before a subject that
  // starts with U+FEFF, so that character survives.
  if (bytes.startsWith(kUtf8Bom)) bytes.remove(0, kUtf8Bom.size());
  const int lineEnd = bytes.indexOf('\n');
  QByteArray first = lineEnd < 0 ? bytes : bytes.left(lineEnd);
  QByteArray rest = lineEnd < 0 ? QByteArray() : bytes.mid(lineEnd + 1);
  // A raw CR never ends a written subject (it is escaped): the file was written with CR LF line
  // ends, which are read as line feeds.
  if (first.endsWith('\r')) {
    first.chop(1);
    rest.replace("\r\n", "\n");
  }
  *subject = UnescapeSubject(Utf8KeepingLeadingBom(first));
  *body = Utf8KeepingLeadingBom(rest);
  if (body->isNull()) *body = QLatin1String("");
  changed = false;
}

QByteArray CMessage::TextFileBytes() {
  const bool wasChanged = changed;
  EnsureText();
  changed = wasChanged;
  // The reader drops a byte order mark at the start of the file, so a subject that starts with
  // U+FEFF gets one of its own in front.
  const QByteArray mark = subject->startsWith(QChar(0xFEFF)) ? kUtf8Bom : QByteArray();
  return mark + EscapeSubject(*subject).toUtf8() + '\n' + body->toUtf8();
}

bool CMessage::SaveText(const QString& folder) {
  if (folder.isEmpty()) return false;
  const QByteArray bytes = TextFileBytes();
  // A plain write: the stage is synced and committed as a whole, so a text of a save that fails
  // never takes a committed one's place, and a sync per file only waits on the disk.
  QFile file(TextFileIn(folder, messageId));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool written = file.write(bytes) == bytes.size() && file.flush();
  file.close();
  return written && file.error() == QFileDevice::NoError;
}

bool CMessage::SaveText() {
  const QDir* folder = MessagesFolder();
  if (!folder) return false;
  // In place the old text stays whole until the new one is complete.
  const QByteArray bytes = TextFileBytes();
  QSaveFile file(TextFileIn(folder->path(), messageId));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    file.commit();
    return false;
  }
  if (!file.commit()) return false;
  changed = false;
  return true;
}

// Every value of the record has a fixed size: into a record buffer they go in one run.
void CMessage::Write(QDataStream& out) const {
  WriteRecordInRuns<RecordRunIo, VersionedStreamWriter>(out, *this, [](auto& io, const CMessage& m) {
    io(0, m.messageId);
    io(0, m.playerSlots);
    io(0, m.teamSlots);
    io(0, m.leagueSlots);
    for (qint32 v : {m.delivery, m.category, m.subjectKind, m.subjectId, m.recipientId, m.actionCode}) io(0, v);
    io(0, m.date);
    io(0, m.deleted);
    io(0, m.changed);
    io(0, m.typeByte);
    io(0, m.reserved);
  });
}

void CMessage::Read(QDataStream& in, qint32 /*version*/) {
  in >> messageId;
  ReadArray(in, playerSlots);
  ReadArray(in, teamSlots);
  ReadArray(in, leagueSlots);
  in >> delivery >> category >> subjectKind >> subjectId >> recipientId >> actionCode >> date >> deleted >> changed >>
      typeByte >> reserved;
  FreeText();
}
