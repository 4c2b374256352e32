/*
 * Stores the geography records (continents, nations, states, cities and regions) in binary files,
 * answers questions about how they contain each other, and makes random draws from them. The
 * records sit in global lists and refer to each other by list position, by id or by pointer, so
 * most queries first look a record up in those lists. One Transfer template per record type serves
 * both directions, driven by a GeographyReader or a GeographyWriter. Links are resolved while
 * reading, so cities must be loaded before nations, and nations and states before regions.
 */
#include "world/records/geography.h"

#include <QDir>
#include <QVector>
#include <cmath>
#include <limits>

#include "world/leagues/league.h"
#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/geographyfileversions.h"
#include "world/records/leaguerules.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"

namespace {
// Nation indexes of 9999 and above mean "none".
constexpr int kLastNationIndex = 9998;

// The limit applies whatever the length of the list: 9998 can still name a nation, while 9999
// gives null even if the list has grown that far.
CNation* NationAt(int index) {
  if (index < 0 || index > kLastNationIndex) return nullptr;
  return RecordAt(g_NationList, index);
}

// States share the limit used for nations.
CState* StateAt(int index) {
  if (index < 0 || index > kLastNationIndex) return nullptr;
  return RecordAt(g_StateList, index);
}

// Compares ids rather than pointers, so a different object with the same id counts as a match.
// Null entries are skipped and an empty list gives false.
bool HasNationId(const QList<CNation*>& nations, int id) {
  for (const CNation* n : nations)
    if (n && n->id == id) return true;
  return false;
}

bool HasStateId(const QList<CState*>& states, int id) {
  for (const CState* s : states)
    if (s && s->id == id) return true;
  return false;
}

// Minimum city size when small cities are skipped, by the population of the area drawn from.
qint64 MinimumCitySize(bool skipSmall, qint64 population, bool nation) {
  if (!skipSmall) return 0;
  // The tiers are tested from the largest down and their bounds are exclusive, so exactly
  // 100000000 falls into the second tier. With 60 million people a nation asks for cities of
  // 150000 and a state or region for 100000; with 20 million a nation asks for 100000 and a state
  // or region has no minimum.
  if (population > 100000000) return 400000;
  if (population > 50000000) return nation ? 150000 : 100000;
  if (nation && population > 10000000) return 100000;
  return 0;
}

// The meaning of result is up to the caller: a list position in some draws, a city id in others.
// PickWeighted returns -1 for "nothing drawn", so -1 must not be used as a result.
struct WeightedCandidate {
  int result;
  double weight;
};

// Draws d = truncate(total x RandUnit()) over the summed weights (held as an unsigned 32-bit
// whole number) and returns the first candidate whose running sum, truncated after each
// addition, exceeds d. A draw at the very top, or a running sum that the truncation kept below
// the total, yields the last candidate with a positive weight rather than none.
int PickWeighted(const QVector<WeightedCandidate>& candidates) {
  double sum = 0.0;
  for (const WeightedCandidate& c : candidates) sum += c.weight;
  const double limit = std::numeric_limits<quint32>::max();
  // The sum is clamped before the cast because converting a double that does not fit into quint32
  // is undefined behaviour.
  const quint32 total = sum <= 0.0     ? 0U
                        : sum >= limit ? std::numeric_limits<quint32>::max()
                                       : static_cast<quint32>(sum);
  // With weights 3 and 5 the total is 8. A RandUnit() of 0.5 gives d = 4; the running sums are 3
  // and 8, so the second candidate is returned. Values 0 to 2 select the first and 3 to 7 the
  // second.
  const double d = std::trunc(static_cast<double>(total) * RandUnit());
  double running = 0.0;
  int lastPositive = -1;
  for (const WeightedCandidate& c : candidates) {
    running = std::trunc(running + c.weight);
    // A candidate of weight zero leaves the running sum unchanged, so it cannot be selected, and
    // it must not become the fallback either.
    if (c.weight > 0.0) lastPositive = c.result;
    if (d < running) return c.result;
  }
  // With weights 0.6 and 0.6 the total is 1 but the running sum is cut back to 0 both times, so
  // the second candidate is returned here. An empty list, or weights that add up to less than 1,
  // gives -1.
  return total > 0 ? lastPositive : -1;
}

// Cities of the global list accepted by `accept`, weighted by population / 10.
template <class Accept>
int PickCityByTenths(qint64 minimum, Accept accept) {
  QVector<WeightedCandidate> candidates;
  for (int i = 0; i < g_CityList.size(); ++i) {
    const CCity* city = g_CityList.at(i);
    // The cheap tests come before accept, which may search whole lists, and accept can rely on
    // getting an existing city.
    if (!city || city->population < minimum || !accept(*city)) continue;
    // The result is the position in g_CityList. The division drops the remainder, so a city with
    // fewer than 10 people has weight 0 and is not drawn.
    candidates.append({i, static_cast<double>(city->population / 10)});
  }
  return PickWeighted(candidates);
}

// Canonical decomposition with every combining mark dropped.
QString WithoutAccents(const QString& text) {
  // Decomposition splits "é" into "e" and a combining accent, which the loop then drops. Letters
  // that have no decomposition, such as "ø", stay as they are.
  const QString decomposed = text.normalized(QString::NormalizationForm_D);
  QString out;
  out.reserve(decomposed.size());
  for (const QChar c : decomposed)
    if (!c.isMark()) out.append(c);
  return out;
}

// The nation of a league by its nation index: null for 9999 and for an invalid index.
const CNation* LeagueNation(const CLeague& league) { return NationAt(league.nationIndex); }

// Records that refer to other records by id: an i32 count and the ids. The reader resolves
// each id with `lookup` and drops those that name no record.
class GeographyReader : public VersionedStreamReader {
 public:
  using VersionedStreamReader::VersionedStreamReader;

  // The pointers refer to records that already exist, so the list searched by lookup must be
  // filled before this runs. A file older than since leaves records untouched.
  template <class R, class Lookup>
  void Linked(qint32 since, QList<R*>& records, Lookup lookup) {
    if (!Has(since)) return;
    // The ids are read in full before the first lookup, so the stream stands at the next item even
    // when some ids are dropped.
    QList<qint32> ids;
    List(since, ids);
    records.clear();
    for (qint32 id : ids)
      if (R* record = lookup(id)) records.append(record);
  }
};

// Mirrors GeographyReader call for call, so that one Transfer template compiles for both and the
// layout is written down once.
class GeographyWriter : public VersionedStreamWriter {
 public:
  using VersionedStreamWriter::VersionedStreamWriter;

  // The version and the lookup are ignored, as the links are always written. Entries must not be
  // null, because each id is read through its pointer.
  template <class R, class Lookup>
  void Linked(qint32, const QList<R*>& records, Lookup) {
    m_out << static_cast<qint32>(records.size());
    for (const R* record : records) m_out << record->id;
  }
};

// The records' items in stream order.
template <class Io, class C>
void TransferContinent(Io& io, C& c) {
  using namespace ContinentFileVersion;
  io(kFirst, c.id);
  io(kFirst, c.name);
  io(kFirst, c.secondText);
  io(kFirst, c.thirdText);
  io(kFirst, c.extraValue);
}

// N is CNation when called from Read and const CNation when called from Write. The order of the
// calls is the file layout, so moving one makes existing files unreadable.
template <class Io, class N>
void TransferNation(Io& io, N& n) {
  using namespace NationFileVersion;
  io(kFirst, n.id);
  io(kFirst, n.continentIndex);
  io(kFirst, n.name);
  io(kFirst, n.abbreviation);
  io(kFirst, n.thirdText);
  io(kFirst, n.population);
  io(kFirst, n.qualityValues);
  io(kFirst, n.ethnicityCount);
  io.List(kFirst, n.ethnicities);
  io(kFirst, n.extraValue);
  // City ids are list indexes.
  io.Linked(kFirst, n.cities, [](qint32 id) { return RecordAt(g_CityList, id); });
  // The items from here on carry their own first version, so reading an older file skips them and
  // the fields keep the values they had.
  io.List(kWithExtraList, n.extraList);
  io(kWithIndex, n.index);
}

template <class Io, class S>
void TransferState(Io& io, S& st) {
  using namespace StateFileVersion;
  io(kFirst, st.id);
  io(kFirst, st.nationIndex);
  io(kFirst, st.name);
  io(kFirst, st.shortName);
  io(kFirst, st.population);
  io(kFirst, st.extraValue);
  io.List(kFirst, st.ethnicities);
}

template <class Io, class C>
void TransferCity(Io& io, C& c) {
  using namespace CityFileVersion;
  io(kFirst, c.id);
  io(kFirst, c.stateIndex);
  io(kFirst, c.name);
  io(kFirst, c.secondText);
  io(kFirst, c.population);
  io(kFirst, c.latitude);
  io(kFirst, c.longitude);
}

// Regions store nation ids, not list positions, so the list has to be searched. If two nations
// share an id, the first one wins.
CNation* NationWithId(qint32 id) {
  for (CNation* nation : g_NationList)
    if (nation && nation->id == id) return nation;
  return nullptr;
}

// Both links are resolved against g_NationList and g_StateList at the moment of reading, so a
// region read before them would lose its members.
template <class Io, class R>
void TransferRegion(Io& io, R& r) {
  using namespace RegionFileVersion;
  io(kFirst, r.id);
  io(kFirst, r.name);
  io.Linked(kFirst, r.nations, NationWithId);
  io.Linked(kFirst, r.states, GetStateById);
  io(kFirst, r.stateRegion);
  for (auto& list : r.valueLists) io.List(kFirst, list);
}
}  // namespace

// --- CContinent ---

void CContinent::Read(QDataStream& in, qint32 version) {
  GeographyReader reader(in, version);
  TransferContinent(reader, *this);
}

void CContinent::Write(QDataStream& out) const {
  GeographyWriter writer(out);
  TransferContinent(writer, *this);
}

// --- CNation ---

void CNation::Read(QDataStream& in, qint32 version) {
  GeographyReader reader(in, version);
  TransferNation(reader, *this);
}

void CNation::Write(QDataStream& out) const {
  GeographyWriter writer(out);
  TransferNation(writer, *this);
}

bool CNation::LoadFlag() {
  QDir dir(g_FolderList.value(VKR_CUST_DATA));
  // The empty test is needed because QDir treats an empty path as the current directory, and the
  // flags would then be looked for there.
  if (g_FolderList.value(VKR_CUST_DATA).isEmpty() || !dir.cd(QStringLiteral("database")) ||
      !dir.cd(QStringLiteral("nation_flags")))
    return false;
  return flag.load(dir.filePath(abbreviation.toLower() + QStringLiteral(".png")));
}

bool CNation::IsIIHFMember() const {
  for (const CRegion* region : g_RegionList) {
    if (!region || !region->name.contains(GeographyNames::IihfMarker())) continue;
    // The first region whose name contains the marker decides the answer; later regions with the
    // marker are not looked at.
    return HasNationId(region->nations, id);
  }
  return false;
}

// Searches from entry 9 down to 1 and returns one more than the first entry that lies above x, so
// results run from 1 to 10. If entry 3 is 70 and entries 4 to 9 are 60 or less, x = 65 gives 4. An
// x below entry 9 gives 10 at once, the same test that PickRandomNationAbove uses. Entry 0 is not
// consulted.
int CNation::GetQualityTier(double x) const {
  for (int entry = 9; entry >= 1; --entry)
    if (x < qualityValues[entry]) return entry + 1;
  return 1;
}

int CNation::PickRandomCity(bool skipSmall) const {
  const qint64 minimum = MinimumCitySize(skipSmall, population, true);
  QVector<WeightedCandidate> candidates;
  for (const CCity* city : cities) {
    if (!city || city->population < minimum) continue;
    // The result is the city's id. As city ids are list indexes, it can be used like the position
    // in g_CityList that the state and region versions return. The weight here is the full
    // population, not a tenth of it.
    candidates.append({city->id, static_cast<double>(city->population)});
  }
  return PickWeighted(candidates);
}

// Leagues come back in the order of g_LeagueList. A league whose nation index resolves to no
// nation belongs to nobody and is left out.
QList<CLeague*> CNation::GetFullLeagues() const {
  QList<CLeague*> leagues;
  for (CLeague* league : g_LeagueList) {
    if (!league || !league->isFullLeague) continue;
    const CNation* nation = LeagueNation(*league);
    if (!nation || nation->id != id) continue;
    // A full league that is neither playable nor left unplayed still counts when its juniorType is
    // kProfessionalLeague.
    if (league->isPlayable || league->leftUnplayed || league->juniorType == kProfessionalLeague) leagues.append(league);
  }
  return leagues;
}

// Stricter than GetFullLeagues: only isPlayable counts here, so that list can hold leagues while
// this returns false.
bool CNation::HasPlayableLeague() const {
  for (const CLeague* league : g_LeagueList) {
    if (!league || !league->isFullLeague || !league->isPlayable) continue;
    const CNation* nation = LeagueNation(*league);
    if (nation && nation->id == id) return true;
  }
  return false;
}

// Matches on the nation's index field, not on its id, so index must be set; ReadNationsFile fills
// it in for files that lack it. The first league whose rules have a maximum age of exactly 14 is
// returned, or null if there is none.
CLeague* CNation::FindJuniorLeague() const {
  for (CLeague* league : g_LeagueList) {
    if (!league || !league->isFullLeague || league->isOtherLeague || league->nationIndex != index) continue;
    const CLeagueRules* rules = GetRulesByIndex(league->rulesIndex);
    if (rules && rules->maximumAge == 14) return league;
  }
  return nullptr;
}

// --- CState ---

void CState::Read(QDataStream& in, qint32 version) {
  GeographyReader reader(in, version);
  TransferState(reader, *this);
}

void CState::Write(QDataStream& out) const {
  GeographyWriter writer(out);
  TransferState(writer, *this);
}

// Cities refer to their state by list position, which the state itself does not store, so it is
// searched for by id. Gives -1 when the state is not in g_StateList.
int CState::GetIndex() const {
  for (int i = 0; i < g_StateList.size(); ++i)
    if (g_StateList.at(i) && g_StateList.at(i)->id == id) return i;
  return -1;
}

int CState::PickRandomCity(bool skipSmall) const {
  // Looked up once and captured by the lambda, since GetIndex walks the state list and would
  // otherwise run for each city.
  const int own = GetIndex();
  const qint64 minimum = MinimumCitySize(skipSmall, population, false);
  if (own < 0) return -1;
  return PickCityByTenths(minimum, [own](const CCity& city) { return city.stateIndex == own; });
}

CRegion* CState::PickRandomStateRegion() const {
  QList<CRegion*> candidates;
  // ContainsState also accepts a region that lists the state's whole nation, so such a region
  // qualifies too if its stateRegion flag is set.
  for (CRegion* region : g_RegionList)
    if (region && region->stateRegion && region->ContainsState(this)) candidates.append(region);
  if (candidates.isEmpty()) return nullptr;
  const int k = static_cast<int>((candidates.size() - 1) * RandUnit());
  return candidates.at(k);
}

// --- CCity ---

void CCity::Read(QDataStream& in, qint32 version) {
  GeographyReader reader(in, version);
  TransferCity(reader, *this);
}

void CCity::Write(QDataStream& out) const {
  GeographyWriter writer(out);
  TransferCity(writer, *this);
}

// A city knows only its state, so the nation is reached through it. An unresolved state gives -1.
int CCity::GetNationIndex() const {
  const CState* state = RecordAt(g_StateList, stateIndex);
  return state ? state->nationIndex : -1;
}

QString CCity::GetNameWithState() const {
  const CState* state = RecordAt(g_StateList, stateIndex);
  if (!state) return name;
  return QStringLiteral("%1, %2").arg(name, state->shortName);
}

// Falls back step by step: without a state only the name is returned, without a nation the name
// and the state.
QString CCity::GetNameWithStateAndNation() const {
  const CState* state = RecordAt(g_StateList, stateIndex);
  if (!state) return name;
  const CNation* nation = RecordAt(g_NationList, state->nationIndex);
  if (!nation) return GetNameWithState();
  // The three texts go in with a single arg call, so a "%1" inside a name is not taken for a
  // placeholder.
  return QStringLiteral("%1, %2, %3").arg(name, state->shortName, nation->abbreviation);
}

CRegion* CCity::PickRandomRegion() const {
  const int nationIndex = GetNationIndex();
  QList<CRegion*> candidates;
  for (CRegion* region : g_RegionList) {
    if (!region) continue;
    bool byNation = false;
    for (const CNation* nation : region->nations)
      if (nation && nationIndex >= 0 && nation->index == nationIndex) byNation = true;
    if (byNation) {
      // Entering the region twice doubles its chance. With one region matched by nation and one by
      // state there are three entries, and the first is drawn two times out of three.
      candidates << region << region;
    } else if (HasStateId(region->states, stateIndex)) {
      candidates << region;
    }
  }
  if (candidates.isEmpty()) return nullptr;
  const int k = static_cast<int>(candidates.size() * RandUnit());
  // Should RandUnit() return exactly 1.0, k equals the size of the list; the test then gives null
  // instead of reading past the end.
  return k < candidates.size() ? candidates.at(k) : nullptr;
}

// --- CRegion ---

void CRegion::Read(QDataStream& in, qint32 version) {
  GeographyReader reader(in, version);
  TransferRegion(reader, *this);
}

void CRegion::Write(QDataStream& out) const {
  GeographyWriter writer(out);
  TransferRegion(writer, *this);
}

// An unknown id leaves the region unchanged. Nations already present are not checked for, so
// adding an id twice stores it twice and GetPopulation counts it twice.
void CRegion::AddNation(int nationId) {
  for (CNation* nation : g_NationList) {
    if (nation && nation->id == nationId) {
      nations.append(nation);
      return;
    }
  }
}

void CRegion::AddState(int stateId) {
  if (CState* state = GetStateById(stateId)) states.append(state);
}

int CRegion::GetIndex() const {
  for (int i = 0; i < g_RegionList.size(); ++i)
    if (g_RegionList.at(i) && g_RegionList.at(i)->id == id) return i;
  return -1;
}

// Adds up in 64 bits and clamps at the end: two nations of 1.4 billion would overflow an int, and
// the result is 2147483647. A listed state is counted in addition to its nation if both are
// listed.
int CRegion::GetPopulation() const {
  qint64 sum = 0;
  for (const CNation* nation : nations)
    if (nation) sum += nation->population;
  for (const CState* state : states)
    if (state) sum += state->population;
  return static_cast<int>(qBound<qint64>(std::numeric_limits<int>::min(), sum, std::numeric_limits<int>::max()));
}

// The first nation decides, or the nation of the first state when no nation is listed, so a region
// spanning several continents reports just one.
CContinent* CRegion::GetContinent() const {
  const CNation* nation = nullptr;
  if (!nations.isEmpty()) {
    nation = nations.first();
  } else if (!states.isEmpty() && states.first()) {
    nation = RecordAt(g_NationList, states.first()->nationIndex);
  }
  return nation ? GetContinentByIndex(nation->continentIndex) : nullptr;
}

// One listed state of the nation is enough, so true does not mean that the region covers the whole
// nation. ContainsNationRecord is the strict test that looks at listed nations only.
bool CRegion::ContainsNation(int nationIndex) const {
  const CNation* target = NationAt(nationIndex);
  if (!target) return false;
  if (HasNationId(nations, target->id)) return true;
  for (const CState* state : states) {
    const CNation* nation = state ? RecordAt(g_NationList, state->nationIndex) : nullptr;
    if (nation && nation->id == target->id) return true;
  }
  return false;
}

bool CRegion::ContainsNationRecord(const CNation* nation) const { return nation && HasNationId(nations, nation->id); }

// A state belongs to the region if it is listed itself or if its nation is listed.
bool CRegion::ContainsState(const CState* state) const {
  if (!state) return false;
  if (HasStateId(states, state->id)) return true;
  const CNation* nation = NationAt(state->nationIndex);
  return nation && HasNationId(nations, nation->id);
}

bool CRegion::ContainsCity(const CCity* city) const {
  if (!city) return false;
  const CState* state = StateAt(city->stateIndex);
  if (!state) return false;
  // A region named "Quebec" takes in the cities of a state named "Québec" even when it does not
  // list that state. Only the state's name is stripped; the region's name is compared as it
  // stands.
  if (WithoutAccents(state->name) == name) return true;
  if (HasStateId(states, state->id)) return true;
  const CNation* nation = RecordAt(g_NationList, state->nationIndex);
  return nation && HasNationId(nations, nation->id);
}

bool CRegion::Overlaps(const CRegion* other) const {
  if (!other) return false;
  // Works on a copy, because the states of the listed nations are added below and must not end up
  // in the region itself.
  QList<CState*> own = states;
  // Expanding the nations into their states lets a region that lists only a nation overlap one
  // that lists only a state of it. State regions are compared by their listed states alone in this
  // step.
  if (!stateRegion) {
    for (CState* state : g_StateList) {
      CNation* nation = state ? RecordAt(g_NationList, state->nationIndex) : nullptr;
      if (nation && nations.contains(nation)) own.append(state);
    }
  }
  for (CState* state : other->states)
    if (own.contains(state)) return true;
  for (CNation* nation : other->nations)
    if (nations.contains(nation)) return true;
  // Covers the opposite case, where the other region lists the nation of one of our states. The
  // original list is enough, since the added states belong to nations already compared above.
  for (const CState* state : states) {
    if (!state) continue;
    for (const CNation* nation : other->nations)
      if (nation && state->nationIndex == nation->index) return true;
  }
  return false;
}

int CRegion::PickRandomCity(bool skipSmall) const {
  // Regions use the same thresholds as states, applied to the combined population.
  const qint64 minimum = MinimumCitySize(skipSmall, GetPopulation(), false);
  return PickCityByTenths(
      minimum, [this](const CCity& city) { return RecordAt(g_StateList, city.stateIndex) && ContainsCity(&city); });
}

int CRegion::PickRandomNation(bool weighted) const {
  QVector<WeightedCandidate> candidates;
  for (int i = 0; i < g_NationList.size(); ++i) {
    // ContainsNation rejects positions without a record, which is why nation is used below without
    // a null test.
    if (!ContainsNation(i)) continue;
    const CNation* nation = g_NationList.at(i);
    const double factor = weighted ? nation->qualityValues[5] : 1.0;
    // Nations of 10 and 20 million weigh 1 and 2 million, so the second is drawn twice as often.
    // If their entry 5 values are 60 and 20, the weighted draw uses 60 and 40 million, and the
    // first is drawn three times out of five.
    candidates.append({i, static_cast<double>(nation->population / 10) * factor});
  }
  return PickWeighted(candidates);
}

// Every nation that passes has the same chance, whatever its population. The result is a position
// in g_NationList, or -1 when no nation has an entry 9 above x.
int CRegion::PickRandomNationAbove(double x) const {
  QList<int> above;
  for (int i = 0; i < g_NationList.size(); ++i)
    if (ContainsNation(i) && x < g_NationList.at(i)->qualityValues[9]) above.append(i);
  if (above.isEmpty()) return -1;
  return above.at(RandIndex(above.size()));
}

// --- lookups and files ---

CRegion* GetRegionByName(const QString& name) {
  for (CRegion* region : qAsConst(g_RegionList))
    if (region && region->name == name) return region;
  return nullptr;
}

// The result is a list position, the form in which states and leagues refer to a nation. The name
// must match exactly, including case.
int GetNationIndexByName(const QString& name) {
  for (int i = 0; i < g_NationList.size(); ++i)
    if (g_NationList.at(i) && g_NationList.at(i)->name == name) return i;
  return -1;
}

namespace {
// Least bytes one record takes in its file (texts count their 4-byte length only).
constexpr qint64 kContinentBytes = 2 + 3 * 4 + 4;
// In stream order: id, state index, two text lengths, population and two coordinates of 8 bytes,
// 36 bytes in all. These sums must follow any change to the matching Transfer template.
constexpr qint64 kCityBytes = 4 + 4 + 2 * 4 + 4 + 2 * 8;
constexpr qint64 kStateBytes = 4 + 4 + 2 * 4 + 4 + 4 + 4;
// Stops at the count of the city links. The extra list and the index are left out because older
// files do not contain them, so the minimum holds for those files too.
constexpr qint64 kNationBytes = 4 + 2 + 3 * 4 + 4 + 16 * 8 + 4 + 4 + 4 + 4;
// The smallest region has no members: two text and id fields, two link counts of zero, the
// one-byte flag and three empty value lists, 29 bytes in all.
constexpr qint64 kRegionBytes = 4 + 4 + 4 + 4 + 1 + 3 * 4;
}  // namespace

namespace RecordFiles {
const RecordFileInfo Continents{"continents.dat", ContinentFileVersion::kCurrent, ContinentFileVersion::kWithQt5Stream,
                                true};
const RecordFileInfo Cities{"cities.dat", CityFileVersion::kCurrent, CityFileVersion::kWithQt5Stream, false};
const RecordFileInfo States{"states.dat", StateFileVersion::kCurrent, StateFileVersion::kWithQt5Stream, false};
const RecordFileInfo Nations{"nations.dat", NationFileVersion::kCurrent, NationFileVersion::kWithQt5Stream, false};
const RecordFileInfo Regions{"regions.dat", RegionFileVersion::kCurrent, RegionFileVersion::kWithQt5Stream, false};
}  // namespace RecordFiles

bool ReadContinentsFile(const QString& folder, QString* error) {
  return ReplaceRecordList(folder, RecordFiles::Continents, g_ContinentList, g_ContinentFileVersion,
                           ReadRecordMember<CContinent>, error, kContinentBytes);
}

bool WriteContinentsFile(const QString& folder, QString* error) {
  return WriteRecordList(folder, RecordFiles::Continents, g_ContinentList, WriteRecordMember<CContinent>, error);
}

// Must run before ReadNationsFile, which turns the stored city ids into pointers into g_CityList.
bool ReadCitiesFile(const QString& folder, QString* error) {
  return ReplaceRecordList(folder, RecordFiles::Cities, g_CityList, g_CityFileVersion, ReadRecordMember<CCity>, error,
                           kCityBytes);
}

bool WriteCitiesFile(const QString& folder, QString* error) {
  return WriteRecordList(folder, RecordFiles::Cities, g_CityList, WriteRecordMember<CCity>, error);
}

bool ReadStatesFile(const QString& folder, QString* error) {
  return ReplaceRecordList(folder, RecordFiles::States, g_StateList, g_StateFileVersion, ReadRecordMember<CState>,
                           error, kStateBytes);
}

bool WriteStatesFile(const QString& folder, QString* error) {
  return WriteRecordList(folder, RecordFiles::States, g_StateList, WriteRecordMember<CState>, error);
}

bool ReadNationsFile(const QString& folder, QString* error) {
  if (!ReplaceRecordList(folder, RecordFiles::Nations, g_NationList, g_NationFileVersion, ReadRecordMember<CNation>,
                         error, kNationBytes))
    return false;
  for (int i = 0; i < g_NationList.size(); ++i) {
    CNation* nation = g_NationList.at(i);
    // Files before version 3 do not store the position.
    if (g_NationFileVersion < NationFileVersion::kWithIndex) nation->index = i;
    // The image is not part of the nations file and is found by the abbreviation, so it can be
    // loaded only after the record has been read. The result is ignored: a nation without a flag
    // image does not make the load fail.
    nation->LoadFlag();
  }
  return true;
}

bool WriteNationsFile(const QString& folder, QString* error) {
  return WriteRecordList(folder, RecordFiles::Nations, g_NationList, WriteRecordMember<CNation>, error);
}

// Needs g_NationList and g_StateList filled, because member ids that match nothing there are
// dropped without an error.
bool ReadRegionsFile(const QString& folder, QString* error) {
  return ReplaceRecordList(folder, RecordFiles::Regions, g_RegionList, g_RegionFileVersion, ReadRecordMember<CRegion>,
                           error, kRegionBytes);
}

bool WriteRegionsFile(const QString& folder, QString* error) {
  return WriteRecordList(folder, RecordFiles::Regions, g_RegionList, WriteRecordMember<CRegion>, error);
}

CNation* GetNationById(int id) {
  if (id >= g_NationList.size()) return nullptr;
  for (CNation* nation : g_NationList)
    if (nation && nation->id == id) return nation;
  return nullptr;
}

// Also serves as the lookup when regions are read, so with duplicate ids a region is linked to the
// first state in the list.
CState* GetStateById(int id) {
  for (CState* state : g_StateList)
    if (state && state->id == id) return state;
  return nullptr;
}

CRegion* GetRegionById(int id) {
  for (CRegion* region : g_RegionList)
    if (region && region->id == id) return region;
  return nullptr;
}
