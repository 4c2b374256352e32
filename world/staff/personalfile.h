#pragma once
#include <QString>

// "personal.dat": every staff record of g_PersonalList in list order. Reading replaces the list
// (and rebuilds g_HumanManagerList from it) and sets g_PersonalFileVersion only when the whole
// file reads; otherwise the lists stay as they were and `error` names the file. A missing file
// reads as no staff.
bool ReadPersonalFile(const QString& folder, QString* error = nullptr);
bool WritePersonalFile(const QString& folder, QString* error = nullptr);
