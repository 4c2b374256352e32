#pragma once
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

struct RecordFileInfo;

// The game-folder files of the person records: the name table and the face records.

// "names.dat": the table entries, then the pools. Reading appends to g_NameList only when
// the whole file reads cleanly; a missing file reads as empty.
bool ReadNamesFile(const QString& folder, QString* error = nullptr);
bool WriteNamesFile(const QString& folder, QString* error = nullptr);

// A face file holds the records of the persons of one list that exist, are not removed
// and own a face record, in list order.
bool WriteFaceFile(const QString& folder, const RecordFileInfo& info, const QList<CPerson*>& persons,
                   QString* error = nullptr);
// Attaches each record to persons[personId]; a record naming no person is dropped. A record
// that fails to read stops the file: the records before it stay attached and false is
// returned with the reason. Records with a grey age below 1 get a new one.
bool ReadFaceFile(const QString& folder, const RecordFileInfo& info, const QList<CPerson*>& persons,
                  QString* error = nullptr);

// "faces_players.dat" for g_PlayerList and "faces_personnel.dat" for g_PersonalList, one by one.
bool ReadPlayerFacesFile(const QString& folder, QString* error = nullptr);
bool ReadStaffFacesFile(const QString& folder, QString* error = nullptr);
bool WritePlayerFacesFile(const QString& folder, QString* error = nullptr);
bool WriteStaffFacesFile(const QString& folder, QString* error = nullptr);

// "faces_players.dat" for g_PlayerList and "faces_personnel.dat" for g_PersonalList.
bool WriteFaceFiles(const QString& folder, QString* error = nullptr);
bool ReadFaceFiles(const QString& folder, QString* error = nullptr);
