#pragma once
#include <QDate>
#include <QString>
#include <memory>

#include "world/records/messagekinds.h"
#include "world/records/store/fwd.h"

class QDataStream;

// A news item or inbox message. The record is stored in "messages.dat"; its subject and
// body live apart in "message<id>.txt" of the game's messages folder and are read on demand.
class CMessage {
 public:
  // Delivery kinds.
  enum Delivery : qint32 { kPrivate = 0, kTeam = 1, kLeagueNotice = 3, kGeneral = 5 };
  // Action codes other than a trade offer id (0 or more).
  enum Action : qint32 {
    kNoAction = -1,
    kOfferSheetToMatch = -4,
    kJobOffer = -5,
    kNegotiableOffer = -6,
    kScoutingReport = -7,
    kCompensationToPay = -8,
    kStaffContract = -9,
    kManagerContract = -10
  };
  static constexpr int kPlayerSlots = 5;
  static constexpr int kTeamSlots = 5;
  static constexpr int kLeagueSlots = 2;
  static constexpr int kCategoryCount = NewsCategory::kCount;

  CMessage() = default;
  CMessage(const CMessage&) = delete;
  CMessage& operator=(const CMessage&) = delete;

  static QString GetCategoryName(int category);

  // Each stores the id in the first free (-1) slot of its group; a full group drops it.
  void AddPlayerLink(qint32 id);
  void AddTeamLink(qint32 id);
  void AddLeagueLink(qint32 index);

  // The setters load the text file first when the texts are not there yet, then mark the
  // message changed. A null text sets the empty string.
  void SetSubject(const QString& text);
  void SetBody(const QString& text);
  void AppendBody(const QString& text);  // nothing for a null text
  QString GetSubject();
  QString GetBody();
  void CopySubjectTo(QString& out) { out = GetSubject(); }
  void CopyBodyTo(QString& out) { out = GetBody(); }
  bool HasText() const { return subject != nullptr; }
  void FreeText();

  // The text file, UTF-8: the subject on the first line with "\\", "\n" and "\r" for a backslash,
  // line feed and carriage return, then the body as it is after the first line feed. A byte order
  // mark opening the file is dropped, so one is written before a subject that starts with
  // U+FEFF; the body keeps a leading U+FEFF as it is. An older file (CR LF line ends, a subject
  // without those pairs) reads as before, except that the body gains no line feed. LoadText
  // reads from the open messages folder and keeps the strings when the file cannot be read.
  // SaveText(folder) writes "<folder>/message<id>.txt" (texts not loaded yet are read from the
  // open messages folder first) and leaves changed as it is: a plain write, for the save's stage,
  // which is synced and committed as a whole. SaveText() replaces the file in the open messages
  // folder in one step and clears changed on success. Both return false when there is no folder
  // or the file cannot be written.
  void LoadText();
  bool SaveText();
  bool SaveText(const QString& folder);
  // Path of this message's text file; empty without an open messages folder.
  QString TextFilePath() const;

  void Write(QDataStream& out) const;
  void Read(QDataStream& in, qint32 version);

  qint32 playerSlots[kPlayerSlots] = {-1, -1, -1, -1, -1};
  qint32 teamSlots[kTeamSlots] = {-1, -1, -1, -1, -1};
  qint32 leagueSlots[kLeagueSlots] = {-1, -1};
  qint32 delivery = kPrivate;
  qint32 category = NewsCategory::kGeneral;
  quint8 typeByte = NewsType::kNone;
  qint32 subjectKind = NewsSubject::kTeam;
  qint32 subjectId = 0;
  qint32 recipientId = kNoIndex;  // person id of the receiving manager of a private message
  qint32 actionCode = kNoAction;
  QDate date;
  bool deleted = false;
  bool alert = true;  // a private message may stop the simulation; not saved
  qint32 reserved = -1;
  bool changed = true;   // the text file must be written at the next save
  qint32 messageId = 0;  // 1-based place in the news store

 private:
  void EnsureText();
  QByteArray TextFileBytes();  // the text file's bytes, the texts loaded first

  std::unique_ptr<QString> subject;
  std::unique_ptr<QString> body;
};

// Smallest stream size of one message record, for count checks.
constexpr qint64 kMessageRecordMinBytes = 4 + 4 * 12 + 4 * 6 + 4 + 3 + 4;
