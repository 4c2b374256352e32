#pragma once
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"
#include "world/records/store/recordfile.h"

// The player files of a game folder: "players.dat" (g_PlayerList), "retired.dat"
// (g_RetiredPlayerList), both of version g_PlayerFileVersion, and "template.dat"
// (g_TemplateList, g_TemplateFileVersion).
//
// The readers replace the list and set the version global only when the whole file read
// cleanly; otherwise both stay as they were and `error` names the file. A missing file reads
// as an empty list of version 0.

// Reads a file in the players format (the players or retired file of any folder, such as the
// historical world's) into `out` with the file's own version; nothing reaches `out` unless the
// whole file reads. `progress` is called before each record.
bool ReadPlayerList(const QString& folder, const RecordFileInfo& info, QList<CPlayer*>& out, qint32& version,
                    QString* error = nullptr, const RecordProgress& progress = {});
// The same for a template file.
bool ReadTemplateList(const QString& folder, QList<CPlayerTemplate*>& out, qint32& version, QString* error = nullptr);

bool ReadPlayersFile(const QString& folder, QString* error = nullptr, const RecordProgress& progress = {});
bool WritePlayersFile(const QString& folder, QString* error = nullptr);
bool ReadRetiredFile(const QString& folder, QString* error = nullptr, const RecordProgress& progress = {});
bool WriteRetiredFile(const QString& folder, QString* error = nullptr);
bool ReadTemplatesFile(const QString& folder, QString* error = nullptr);
bool WriteTemplatesFile(const QString& folder, QString* error = nullptr);
