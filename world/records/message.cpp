#include "world/records/message.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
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
const QDir* MessagesFolder() {
  return g_GameFolders.messages;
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
  // The name comes from the numeric id only, so it always lies inside the folder.
  return QStringLiteral("%1/message%2.txt").arg(folder->path()).arg(messageId);
}

void CMessage::LoadText() {
  if (!subject) subject = std::make_unique<QString>(QLatin1String(""));
  if (!body) body = std::make_unique<QString>(QLatin1String(""));
  if (messageId <= 0) return;  // not posted yet: there is no file
  const QString path = TextFilePath();
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  QTextStream in(&file);
  in.setCodec("UTF-8");
  QString first;
  QString rest;
  if (!in.atEnd()) first = in.readLine();
  while (!in.atEnd()) {
    rest += in.readLine();
    rest += QLatin1Char('\n');
  }
  *subject = first;
  *body = rest;
  changed = false;
}

bool CMessage::SaveText() {
  const QString path = TextFilePath();
  if (path.isEmpty()) return false;
  EnsureText();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  {
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << *subject << '\n' << *body;
    out.flush();
    if (out.status() != QTextStream::Ok) {
      file.cancelWriting();
      file.commit();
      return false;
    }
  }
  if (!file.commit()) return false;
  changed = false;
  return true;
}

void CMessage::Write(QDataStream& out) const {
  out << messageId;
  WriteArray(out, playerSlots);
  WriteArray(out, teamSlots);
  WriteArray(out, leagueSlots);
  out << delivery << category << subjectKind << subjectId << recipientId << actionCode << date << deleted << changed
      << typeByte << reserved;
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
