#pragma once
#include <QDataStream>
#include <QImage>
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// Geography records: continents, nations, states (provinces), cities and regions, each kind in
// its own global list. Cities point to states, states to nations and nations to continents by
// list index; a nation holds its cities and a region its member nations and states as
// pointers into the global lists (stored by id).

// Names the program compares nation, continent and region names against.
namespace GeographyNames {
inline QString Canada() { return QStringLiteral("Canada"); }
inline QString UnitedStates() { return QStringLiteral("The United States"); }
inline QString Europe() { return QStringLiteral("Europe"); }
inline QString NorthAmerica() { return QStringLiteral("North America"); }
inline QString IronCurtain() { return QStringLiteral("Iron Curtain"); }
// A region whose name contains this (letter case significant) is the IIHF membership list.
inline QString IihfMarker() { return QStringLiteral("IIHF"); }
}  // namespace GeographyNames

class CContinent {
 public:
  CContinent() = default;
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;
  QString GetName() const { return name; }

  quint16 id = 0;
  QString name;
  QString secondText;
  QString thirdText;
  qint32 extraValue = 0;
};

class CNation {
 public:
  CNation() = default;
  // The city ids are resolved against g_CityList, so the cities must be loaded first.
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  QImage GetFlag() const { return flag; }
  // Loads "<abbreviation in lower case>.png" from database/nation_flags of the custom data folder.
  bool LoadFlag();
  int GetIndex() const { return index; }
  int GetId() const { return id; }
  QString GetName() const { return name; }

  // Member of the first region whose name contains "IIHF".
  bool IsIIHFMember() const;
  // Tier 1..10 for x against the thresholds qualityValues[9] (tier 10) down to [1] (tier 2).
  int GetQualityTier(double x) const;
  // A city id drawn with population weights; skipSmall leaves out small cities of big nations.
  int PickRandomCity(bool skipSmall) const;
  QList<CLeague*> GetFullLeagues() const;
  bool HasPlayableLeague() const;
  // The first full, non-generic league of this nation whose rules have maximum age 14.
  CLeague* FindJuniorLeague() const;

  QList<qint32> ethnicities;  // pairs (ethnicity id, weight)
  qint32 ethnicityCount = 0;  // number of pairs
  qint32 extraValue = 0;
  QList<CCity*> cities;  // not owned
  QList<qint32> extraList;
  qint32 index = -1;  // position in g_NationList
  qint32 id = -1;
  quint16 continentIndex = 0;
  QString name;
  QString abbreviation;  // three letters; names the flag file and is the short name in city texts
  QString thirdText;
  QImage flag;  // not stored
  qint32 population = 0;
  double qualityValues[16] = {};
  // Counted by CountNationTotals (world/lookups/nationtotals.h); not stored.
  qint32 leagueCount = 0;
  qint32 teamCount = 0;
  qint32 playerCount = 0;
};

class CState {
 public:
  CState() = default;
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;
  QString GetName() const { return name; }

  // Position in g_StateList of the first state with this id, or -1.
  int GetIndex() const;
  // Index in g_CityList of a city of this state drawn with population weights, or -1.
  int PickRandomCity(bool skipSmall) const;
  // One of the state regions that hold this state, or null.
  CRegion* PickRandomStateRegion() const;

  QList<qint32> ethnicities;  // ethnicity mix: pairs (ethnicity id, weight)
  qint32 extraValue = 0;
  qint32 id = -1;
  qint32 nationIndex = -1;
  QString name;
  QString shortName;  // written after a city name
  qint32 population = 0;
};

class CCity {
 public:
  CCity() = default;
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;
  QString GetName() const { return name; }

  // The nation index of the city's state, or -1.
  int GetNationIndex() const;
  // "City, ST"; the name alone without a valid state.
  QString GetNameWithState() const;
  // "City, ST, NAT"; shorter forms without a valid state or nation.
  QString GetNameWithStateAndNation() const;
  // A region that holds the city (regions holding its nation weigh double), or null.
  CRegion* PickRandomRegion() const;

  qint32 id = -1;  // equals the position in g_CityList
  qint32 stateIndex = -1;
  QString name;
  QString secondText;
  qint32 population = 0;
  double latitude = 0.0;   // degrees
  double longitude = 0.0;  // degrees
};

class CRegion {
 public:
  CRegion() = default;
  // Member ids are resolved against g_NationList and g_StateList, so those must be loaded first.
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  int GetId() const { return id; }
  void SetId(int value) { id = value; }
  QString GetName() const { return name; }
  void SetName(const QString& value) { name = value; }
  // Append the first nation (state) of the global list with that id; an unknown id is ignored.
  void AddNation(int nationId);
  void AddState(int stateId);

  // Position in g_RegionList of the first region with this id, or -1.
  int GetIndex() const;
  // Member nations' plus member states' populations (a state and its nation both count).
  int GetPopulation() const;
  CContinent* GetContinent() const;

  bool ContainsNation(int nationIndex) const;
  bool ContainsNationRecord(const CNation* nation) const;
  bool ContainsState(const CState* state) const;
  bool ContainsCity(const CCity* city) const;
  bool Overlaps(const CRegion* other) const;

  // Index in g_CityList of a city of the region drawn with population weights, or -1.
  int PickRandomCity(bool skipSmall) const;
  // Nation index drawn by population (times qualityValues[5] when weighted), or -1.
  int PickRandomNation(bool weighted) const;
  // Index of a nation of the region, drawn uniformly among those with x below qualityValues[9].
  int PickRandomNationAbove(double x) const;

  bool stateRegion = false;  // made of states rather than whole nations
  QList<quint16> valueLists[3];
  qint32 id = -1;
  QString name;
  QList<CNation*> nations;  // not owned
  QList<CState*> states;    // not owned
};

// Index of the first nation whose name equals `name` exactly, -1 when none.
int GetNationIndexByName(const QString& name);
// The first region whose name equals `name` exactly, null when none.
CRegion* GetRegionByName(const QString& name);

// The geography files of a game folder. Each reader fills its global list only when the whole
// file read cleanly; otherwise the list stays as it was and `error` tells why. A missing file
// reads as an empty list. Nations refer to cities and regions to nations and states, so they
// are read in the order continents, cities, states, nations, regions; replacing an earlier
// kind afterwards leaves the later ones pointing at freed records.
bool ReadContinentsFile(const QString& folder, QString* error = nullptr);
bool WriteContinentsFile(const QString& folder, QString* error = nullptr);
bool ReadCitiesFile(const QString& folder, QString* error = nullptr);
bool WriteCitiesFile(const QString& folder, QString* error = nullptr);
bool ReadStatesFile(const QString& folder, QString* error = nullptr);
bool WriteStatesFile(const QString& folder, QString* error = nullptr);
// Also loads every nation's flag.
bool ReadNationsFile(const QString& folder, QString* error = nullptr);
bool WriteNationsFile(const QString& folder, QString* error = nullptr);
bool ReadRegionsFile(const QString& folder, QString* error = nullptr);
bool WriteRegionsFile(const QString& folder, QString* error = nullptr);

// Lookups by id. Null when id is not below the number of nations; else the first nation with
// that id.
CNation* GetNationById(int id);
CState* GetStateById(int id);
CRegion* GetRegionById(int id);
