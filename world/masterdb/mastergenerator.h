#pragma once
#include <QString>

#include "world/masterdb/masterformat.h"

// The master database the program ships, made from the world in the lists (a world generated
// from the world plan): its records in the reader's layout, the opening-day blocks repeating the
// current ones, topped up with unsigned and retired players to kMasterPlayerRecords records, the
// letter-scan records named so that each cut leaves one accented letter of the name lists, the
// geographic regions the world creation names (one of them with id 45), and the junior leagues'
// playoffs as tournament records 2, 3 and 4. Written into `folder`; false with the reason.
constexpr int kMasterPlayerRecords = 20100;
bool WriteWorldAsMasterDatabase(const QString& folder, const MasterInfo& info, int season, QString* error = nullptr);
MasterDatabase BuildShippedMasterDatabase(const MasterInfo& info, int season);
