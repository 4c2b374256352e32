#pragma once
#include <QString>

// The fictional worlds the program ships as quick starts, generated from the world plan of the
// data folder ("database/world") by the fictional-world creation.
struct ShippedWorld {
  QString name;  // the quick start: "<name>.quick", and the name in its "info.dat"
  int season = 2015;
  QString description;
};

// "Majors" (season 2015) and "OpeningDay" (season 2014).
const ShippedWorld& MajorsWorld();
const ShippedWorld& OpeningDayWorld();

// Generates the world from the plan of `dataFolder` with `seed` and writes it as
// "quickstart_games/<name>.quick" below `root`, and as the master database "database/master"
// (season 2015) or "database/master_2014". The world lists must be empty; they are
// emptied again afterwards. False with the reason when the plan cannot be read or the folder
// not written.
bool WriteShippedWorld(const QString& dataFolder, const QString& root, const ShippedWorld& world, quint32 seed,
                       QString* error = nullptr);

// Both shipped worlds, and below `root` the nation flags the plan draws
// ("database/nation_flags/<abbreviation in lower case>.png") and "database/ethnicities.txt".
bool WriteShippedWorlds(const QString& dataFolder, const QString& root, quint32 seed, QString* error = nullptr);

// "Historical" (season 1966): the historical world the historical game starts from.
const ShippedWorld& HistoricalWorld();

// Writes the historical world as the whole game folder "quickstart_games/Historical.quick" below
// `root`, without "info.dat" (the quick-start list does not offer it): the geography, name lists
// and player templates of the plan of `dataFolder`, the tactic templates, the two leagues with
// their season tables, rules and playoffs (AppendShippedHistoricalLeagues), the clubs, players and
// drafts of MakeShippedHistoricalRecords (players named from the name lists), an arena per club
// and a few free staff. The world lists must be empty; they are emptied again afterwards.
bool WriteShippedHistoricalFolder(const QString& dataFolder, const QString& root, quint32 seed,
                                  QString* error = nullptr);
