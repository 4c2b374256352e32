#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The authored plan of a new fictional world: its geography, name-pool faces and leagues, read
// from the comma-separated files of a plan folder ("database/world" of the data folder):
// continents.csv, ethnicities.csv, nations.csv, states.csv, cities.csv, regions.csv and
// leagues.csv. Each file starts with a header line naming its columns; "#" lines are comments.

struct PlannedNation {
  QString name;
  QString abbreviation;
  int continent = 0;  // index into the continents
  qint64 population = 0;
  double share = 0.0;         // share of the world's hockey players
  int top = 1;                // best quality tier produced regularly, 1..10
  QString flag;               // drawing spec of the flag
  QList<qint32> ethnicities;  // pairs (pool, weight)
};

struct PlannedState {
  int nation = 0;  // index into the nations
  QString name;
  QString shortName;
  qint64 population = 0;
  QList<qint32> ethnicities;  // pairs (pool, weight); empty: the nation's
};

struct PlannedCity {
  int state = 0;  // index into the states
  QString name;
  qint64 population = 0;
  double latitude = 0.0;
  double longitude = 0.0;
};

struct PlannedRegion {
  QString name;
  bool ofStates = false;
  QList<int> members;  // nation or state indexes
};

struct PlannedEthnicity {
  int id = 0;
  QString name;
  std::array<quint16, 5> faces{};  // face-type weights in thousandths
};

struct PlannedLeague {
  int level = 0;  // 0 main, 1 farm (minor), 2 junior
  QString name;
  QString abbreviation;
  int nation = 0;  // index into the nations
  QString region;  // region whose cities the clubs take; empty: the nation's
  int conferences = 0;
  QList<int> divisionTeams;  // teams per division (one entry without divisions)
  int games = 0;             // regular-season games per team
  bool playoffs = true;
  bool entryDraft = false;
  int kind = -1;       // league kind (-1 professional, 0 major junior, 1 European junior)
  double money = 1.0;  // scale of the level's money values
  double prestige = 1.0;
  int oldestAge = 0;  // the oldest age its players may turn in a season; 0: the level's
};

struct WorldPlan {
  QStringList continents;
  QList<PlannedEthnicity> ethnicities;
  QList<PlannedNation> nations;
  QList<PlannedState> states;
  QList<PlannedCity> cities;
  QList<PlannedRegion> regions;
  QList<PlannedLeague> leagues;
  int TeamCount() const;
};

// Reads the plan folder. False with the file, line and fault in *error when a file is missing or
// a line does not parse or names something unknown; the plan is then incomplete.
bool ReadWorldPlan(const QString& folder, WorldPlan* plan, QString* error = nullptr);

// Replaces the world's continents, nations, states, cities and regions (ids equal to list
// positions) and the ethnicity face table with the plan's. Nation quality values follow from
// its share and top tier: tier k gets the share, tiers above the top one fall off steeply.
void BuildPlannedGeography(const WorldPlan& plan);

// The "ethnicities.txt" text of the plan's face table: a header line, then one line per pool,
// "id,name,face1,...,face5".
QString EthnicitiesText(const WorldPlan& plan);
