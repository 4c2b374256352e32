/*
 * Stores a contract in player files and answers questions about its salaries, its cap hit and its
 * no-trade teams. One item table, TransferContract, drives reading and writing, through a stream
 * or straight on buffered bytes. The salary functions read yearly slots in which a negative major
 * figure means no contract year. Teams, leagues and rules are looked up from the world lists when
 * needed, so cap hits and type texts depend on those lists being loaded.
 */
#include "world/records/contract.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/players/playerfileversions.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/leaguerules.h"
#include "world/records/salaries.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/records/store/ymddates.h"
#include "world/teams/team.h"

namespace {
// The largest count accepted for a stored no-trade list, so a damaged count cannot ask for a huge
// allocation in the byte reader.
constexpr qint32 kMaxClauseTeams = 1 << 16;

QString Tr(const char* text) { return QCoreApplication::translate("CContract", text); }

// Accepts a null team and passes it on as a null league, so lookups can be chained without a test
// at each step.
CLeague* LeagueOf(const CTeam* team) { return team ? GetLeagueByIndex(team->league) : nullptr; }

CLeagueRules* RulesOf(const CTeam* team) {
  const CLeague* league = LeagueOf(team);
  return league ? GetRulesByIndex(league->rulesIndex) : nullptr;
}

// Without rules the minimum is 0, so a cap hit based on it is 0 too.
qint32 MinimumSalary(const CLeagueRules* rules) { return rules ? rules->minimumSalary : 0; }

// The part of a salary above the rules' minimum salary plus the buried allowance.
qint32 BuriedAmount(const CLeagueRules* rules, qint32 salary) {
  if (!rules) return 0;
  const qint32 allowance = rules->minorsCapAllowance;
  // Added in 64 bits so that two large 32-bit amounts cannot overflow.
  const qint64 limit = static_cast<qint64>(rules->minimumSalary) + allowance;
  // A rule set without an allowance buries nothing. With a minimum of 500000 and an allowance of
  // 375000 the limit is 875000: a salary of 1000000 leaves 125000, and one of exactly 875000
  // leaves 0.
  if (limit <= 0 || allowance <= 0 || salary <= limit) return 0;
  return static_cast<qint32>(salary - limit);
}

float RoundHalfUp(float value) { return std::floor(value + 0.5f); }

// Teams of big markets and loyal fans are harder to trade to.
double ClauseThreshold(const CTeam& team) {
  // BuildTeamClauseList lists a team when its random draw is above this value, so a higher result
  // makes a listing less likely. Market sets the base and fans shift it: market 4 with fans 4
  // gives 0.6 + 0.1 = 0.7. The result stays between 0.2 and 0.9.
  double g = 0.35;
  if (team.market == 5)
    g = 0.7;
  else if (team.market == 4)
    g = 0.6;
  else if (team.market == 2 || team.market == 3)
    g = 0.5;
  if (team.fans == 5)
    g += 0.2;
  else if (team.fans == 4)
    g += 0.1;
  else if (team.fans <= 1)
    g -= 0.15;
  return g;
}

QString TypeText(quint16 type) {
  switch (type) {
    case CContract::kStandard:
      return Tr("Standard");
    case CContract::kEntryLevel:
      return Tr("Entry Level");
    case CContract::kJunior:
      return Tr("Junior");
    case CContract::kTryout:
      return Tr("Tryout");
    default:
      // An unknown type gives empty text, to which GetTypeDescription may still add leagues.
      return QString();
  }
}

// The record's items in stream order, gated by the version of the enclosing player file.
template <class Io, class C>
void TransferContract(Io& io, C& c) {
  using namespace PlayerFileVersion;
  // The order of these calls is the file format, so moving, removing or retyping an item makes
  // existing files unreadable. Io decides what a call does: measure, store, load or use the
  // stream. C is a const contract for measuring a write and for writing, and a mutable one for
  // reading.
  io(kFirst, c.index);
  io(kFirst, c.teamId);
  io(kFirst, c.status);
  io(kFirst, c.type);
  io(kFirst, c.terminationClauseLeague);
  // Stored as year, month and day in three 32-bit numbers, while statusDate on the next line is
  // stored as one 64-bit day number. The two forms are not interchangeable.
  io.Ymd(kFirst, c.signingDate);
  io(kFirst, c.statusDate);
  // Written as a count followed by the values, so a reader knows how many leading entries the
  // record holds.
  io.Leading(kFirst, c.salaries);
  io(kFirst, c.yearSlots);
  io(kFirst, c.currentYear);
  io(kFirst, c.offerValueC);
  io(kFirst, c.daysToAnswer);
  io(kFirst, c.patience);
  io(kFirst, c.preferredOffer);
  io(kFirst, c.extraAmount);
  io(kFirst, c.salaryDemand);
  io(kFirst, c.lengthDemand);
  io(kFirst, c.answerPending);
  io(kFirst, c.agreed);
  io(kFirst, c.responseLevel);
  io(kFirst, c.previousResponseLevel);
  io(kFirst, c.lengthVerdict);
  io(kFirst, c.moneyVerdict);
  io(kFirst, c.minorSalaryOk);
  io(kFirst, c.fromFranchiseTeam);
  io(kFirst, c.offerSheet);
  io(kFirst, c.twoWayOffered);
  io(kFirst, c.roleDemand);
  io(kFirst, c.ntcOffered);
  io(kFirst, c.nmcOffered);
  io(kFirst, c.fixedCapHit);
  io(kFirst, c.ntcDemand);
  io(kFirst, c.nmcDemand);
  io.List(kFirst, c.noTradeTeams, 1, kMaxClauseTeams);
  io(kFirst, c.offerFlagA);
  io(kFirst, c.clauseTeamId);
  io(kFirst, c.clauseAgeLimit);
  io(kFirst, c.lastAskedAverage);
  io(kFirst, c.answerAccepted);
  // The items from here on name the version that introduced them. The version passed to Read tells
  // the stream reader which of them a file has, so a new item needs its own version constant.
  io(kWithContractOfferFlagB, c.offerFlagB);
  io(kWithContractBridgeDemand, c.bridgeDemand);
  io(kWithContractRoles, c.roleOffered);
  io(kWithContractRoles, c.supplementaryRoleOffered);
  io(kWithContractRoles, c.supplementaryRoleDemand);
  io(kWithContractOfferFlagC, c.offerFlagC);
  io(kWithOfferTerms, c.minorOption);
  io(kWithOfferTerms, c.oneWayOnly);
  io(kWithOfferTerms, c.originLeagueCode);
  io(kWithOfferTerms, c.originTeamId);
  io(kWithOfferTerms, c.submitted);
  io(kWithOfferTerms, c.accepted);
  io(kWithOfferTerms, c.extension);
  io(kWithOfferTerms, c.active);
  io(kWithOfferTerms, c.draftPosition);
}
// A record of the current layout moved as raw bytes: every item is one fixed-size value, except
// the two counted lists. The size pass and the decode walk the same item table as the stream
// reader and writer, so the bytes cannot differ from theirs.
using RecordStreamFast::Load;
using RecordStreamFast::Store;

// Bytes of a record (the size pass); with `end`, also checks that the two lists' counts are
// valid and that every byte is there, reading nothing else.
class ContractByteSize {
 public:
  // Without arguments the object measures the contract in memory; with both pointers it checks a
  // stored record.
  explicit ContractByteSize(const char* at = nullptr, const char* end = nullptr) : m_at(at), m_end(end) {}
  template <class T>
  void operator()(qint32 since, const T&) {
    // Counts on the stored width being sizeof(T). A type with another stored form needs its own
    // overload, as QDate has.
    Advance(since, sizeof(T));
  }
  void operator()(qint32 since, const QDate&) { Advance(since, sizeof(qint64)); }
  void Ymd(qint32 since, const QDate&) { Advance(since, 3 * sizeof(qint32)); }
  template <class T, std::size_t N>
  void Leading(qint32 since, const T (&)[N]) {
    Counted(since, N, N, sizeof(T));
  }
  void List(qint32 since, const QList<qint32>& list, qint64, qint32 max) {
    Counted(since, list.size(), max, sizeof(qint32));
  }

  qint64 Bytes() const { return m_bytes; }
  bool Fits() const { return m_fits; }
  // The newest version that added an item: older files lack some and take the stream reader.
  qint32 Newest() const { return m_newest; }

 private:
  void Advance(qint32 since, qint64 n) {
    m_newest = std::max(m_newest, since);
    m_bytes += n;
    // Once false, m_fits stays false, and this stops all further reads from the buffer.
    if (m_end && m_fits) m_fits = m_end - m_at >= m_bytes;
  }
  // Without `end`: `held` values; with it, the count stored here, which must be in [0, max].
  void Counted(qint32 since, qint64 held, qint64 max, qint64 valueBytes) {
    // Remembers where the count lies, because Advance moves m_bytes past it. Advance also checks
    // that the count itself is inside the buffer before it is loaded.
    const qint64 countAt = m_bytes;
    Advance(since, sizeof(qint32));
    if (!m_end) {
      Advance(since, held * valueBytes);
    } else if (m_fits) {
      const qint32 n = Load<qint32>(m_at + countAt);
      // Testing the range first keeps the size below correct: a negative count would move the
      // position backwards. A valid count of 3 with 4-byte values takes 4 + 12 bytes.
      m_fits = n >= 0 && n <= max;
      if (m_fits) Advance(since, n * valueBytes);
    }
  }

  const char* m_at;
  const char* m_end;
  qint64 m_bytes = 0;
  qint32 m_newest = 0;
  bool m_fits = true;
};

// Stores a contract at a raw position and moves on after each item. It checks no bounds, so the
// memory must have the size that ContractByteSize gave for the same contract. The version argument
// is ignored, because the whole current layout is written.
class ContractByteWriter {
 public:
  explicit ContractByteWriter(char* at) : m_at(at) {}
  template <class T>
  Q_ALWAYS_INLINE void operator()(qint32, const T& value) {
    m_at = Store(m_at, value);
  }
  void operator()(qint32, const QDate& date) { m_at = Store(m_at, qint64(date.toJulianDay())); }
  void Ymd(qint32, const QDate& date) {
    int y = 0, m = 0, d = 0;  // a null date gives 0, 0, 0
    YmdDates::Split(date, &y, &m, &d);
    // The innermost call runs first, so the order in memory is year, month, day.
    m_at = Store(Store(Store(m_at, qint32(y)), qint32(m)), qint32(d));
  }
  template <class T, std::size_t N>
  void Leading(qint32, const T (&values)[N]) {
    // The whole array is written, unused years included, so the count is the array length and not
    // yearSlots.
    m_at = Store(m_at, qint32(N));
    for (const T& v : values) m_at = Store(m_at, v);
  }
  void List(qint32, const QList<qint32>& list, qint64, qint32) {
    m_at = Store(m_at, qint32(list.size()));
    for (qint32 v : list) m_at = Store(m_at, v);
  }

 private:
  char* m_at;
};

// Reads bytes that ContractByteSize has checked: every count is valid and every byte there.
class ContractByteReader {
 public:
  explicit ContractByteReader(const char* at) : m_at(at) {}
  template <class T>
  Q_ALWAYS_INLINE void operator()(qint32, T& value) {
    value = Load<T>(m_at);
    m_at += sizeof(T);
  }
  void operator()(qint32 since, QDate& date) {
    qint64 day = 0;
    (*this)(since, day);
    // A null date survives the round trip: its day number lies outside the valid range, and
    // fromJulianDay turns that back into a null date.
    date = QDate::fromJulianDay(day);
  }
  void Ymd(qint32 since, QDate& date) {
    qint32 y = 0, m = 0, d = 0;
    (*this)(since, y);
    (*this)(since, m);
    (*this)(since, d);
    date = YmdDates::Join(y, m, d);
  }
  template <class T, std::size_t N>
  void Leading(qint32 since, T (&values)[N]) {
    qint32 n = 0;
    (*this)(since, n);
    // The count was checked against N, so this stays inside the array. Entries from n on keep the
    // values they had.
    for (qint32 i = 0; i < n; ++i) (*this)(since, values[i]);
  }
  void List(qint32 since, QList<qint32>& list, qint64, qint32) {
    qint32 n = 0;
    (*this)(since, n);
    // Drops the entries of an earlier read, also when the stored list is empty.
    list.clear();
    if (n == 0) return;
    list.reserve(n);
    for (qint32 i = 0; i < n; ++i) list.append(Load<qint32>(m_at + 4 * i));
    // The loop reads relative to the start of the list, so the position moves once, past all
    // values.
    m_at += 4 * qint64(n);
  }
  const char* At() const { return m_at; }

 private:
  const char* m_at;
};
}  // namespace

// A salary of -1 marks a year without a contract, while 0 is a contract year without pay. Filling
// with 0 would make an empty contract look like one over all years.
CContract::CContract() : signingDate(WorldDate()) { std::fill(std::begin(salaries), std::end(salaries), -1); }

// Caps a stored yearSlots at the array size, so the loops over years cannot run past the salary
// table.
int CContract::SlotCount() const { return std::min<int>(yearSlots, kYearSlots); }

void CContract::Write(QDataStream& out) const {
  // Into a record buffer at once: room for the whole record, then plain stores.
  if (RecordWriteBuffer* buffer = RecordStreamFast::WriteBufferOf(out)) {
    // The first pass only measures, so that the buffer grows once and the second pass can store
    // without checks. Both passes must see the same unchanged contract.
    ContractByteSize size;
    TransferContract(size, *this);
    if (char* at = buffer->Extend(size.Bytes())) {
      ContractByteWriter writer(at);
      TransferContract(writer, *this);
    }
    return;
  }
  VersionedStreamWriter writer(out);
  TransferContract(writer, *this);
}

void CContract::Read(QDataStream& in, qint32 version) {
  // A record of the current layout that lies whole in a record buffer is decoded from its bytes;
  // anything else, damaged or cut off records too, goes through the stream reader.
  RecordReadBuffer* buffer = RecordStreamFast::ReadBufferOf(in);
  bool decoded = false;
  // The byte decoder expects dates as 64-bit day numbers, the form QDataStream uses from its Qt
  // 5.0 format on. A stream that already failed is left to the stream reader.
  if (buffer && in.version() >= QDataStream::Qt_5_0 && in.status() == QDataStream::Ok) {
    ContractByteSize check(buffer->Cursor(), buffer->Cursor() + buffer->Left());
    TransferContract(check, *this);
    // Both tests are needed: the bytes must be complete, and the file must be new enough to hold
    // every item, because the byte reader cannot leave one out.
    if (check.Fits() && check.Newest() <= version) {
      ContractByteReader reader(buffer->Cursor());
      TransferContract(reader, *this);
      // The buffer moves only after a full decode. A rejected record leaves its position
      // unchanged, so the stream reader starts at the first byte.
      buffer->Skip(reader.At() - buffer->Cursor());
      decoded = true;
    }
  }
  if (!decoded) {
    VersionedStreamReader reader(in, version);
    TransferContract(reader, *this);
  }
  if (noTradeTeams.isEmpty()) return;
  // Players are read before teams, so an id is dropped only when it cannot name a team:
  // negative, or beyond a team list that is already loaded.
  noTradeTeams.erase(
      std::remove_if(noTradeTeams.begin(), noTradeTeams.end(),
                     [](qint32 id) { return id < 0 || (!g_TeamList.isEmpty() && id >= g_TeamList.size()); }),
      noTradeTeams.end());
}

qint32 CContract::GetTotalValue() const {
  qint32 sum = 0;
  // Starts at slot 0, so years already played count too, unlike in GetAverageSalary.
  const int slotCount = SlotCount();
  for (int y = 0; y < slotCount; ++y)
    if (GetSalary(y, kMajor) > 0) sum += GetSalary(y, kMajor);
  return sum;
}

bool CContract::IsTwoWay() const {
  const int slotCount = SlotCount();
  for (int y = 0; y < slotCount; ++y) {
    const qint32 minor = GetSalary(y, kMinor);
    // A minor figure counts only if it is above 0 and differs from the major one: 900000 and 70000
    // make a two-way contract, two equal figures do not. One such year is enough, even a past one.
    if (minor > 0 && minor != GetSalary(y, kMajor)) return true;
  }
  return false;
}

bool CContract::IsFrontLoaded() const {
  const int n = GetYearsRemaining();
  if (n <= 1) return false;
  qint64 front = 0, back = 0;
  const int count = n / 2 - 1;
  for (int i = 0; i < count; ++i) {
    front += std::max(GetSalary(1 + i, kMajor), 0);
    back += std::max(GetSalary(n - 2 - i, kMajor), 0);
  }
  return back * 1.05 < front;
}

qint32 CContract::GetAverageSalary(bool minor) const {
  const int figure = minor ? kMinor : kMajor;
  qint64 sum = 0;
  const int slotCount = SlotCount();
  // Starts at the current year and leaves out negative slots. With 1000, 2000 and 3000 and
  // currentYear 1, the sum is 5000 over two years, which gives 2500.
  for (int y = currentYear; y < slotCount; ++y)
    if (GetSalary(y, figure) >= 0) sum += GetSalary(y, figure);
  const int years = GetYearsRemaining();
  // The divisor counts years by the major salary, also when the minor figure is averaged. The
  // division drops fractions, and without remaining years the plain sum is returned to avoid
  // dividing by zero.
  return static_cast<qint32>(years > 0 ? sum / years : sum);
}

int CContract::GetLength() const {
  int n = 0;
  const int slotCount = SlotCount();
  // Counts the filled slots of the whole contract, past years included; GetYearsRemaining applies
  // the same test from currentYear on.
  for (int y = 0; y < slotCount; ++y)
    if (GetSalary(y, kMajor) >= 0) ++n;
  return n;
}

quint16 CContract::GetYearsRemaining() const {
  quint16 n = 0;
  const int slotCount = SlotCount();
  for (int y = currentYear; y < slotCount; ++y)
    if (GetSalary(y, kMajor) >= 0) ++n;
  return n;
}

QString CContract::GetYearsRemainingText() const {
  // Passing the number lets the translation choose the plural form and fill in %n. Without a
  // translation the "(s)" is shown as it stands.
  return QCoreApplication::translate("CContract", "%n year(s)", nullptr, GetYearsRemaining());
}

QString CContract::GetLeagueName() const {
  const CLeague* league = GetLeagueByIndex(terminationClauseLeague);
  return league ? league->name : Tr("None");
}

QString CContract::GetTypeDescription() const {
  QString text = TypeText(type);
  const CTeam* team = GetTeamByIndex(teamId);
  const CLeague* league = LeagueOf(team);
  // Also covers a missing team, because LeagueOf passes null through. After this line both team
  // and league can be used.
  if (!league) return text;

  const QList<CTeam*> parents = ParentTeamsOf(*team);
  if (!parents.isEmpty() && parents.first() && team->developmentBonus) {
    const CTeam* parent = parents.first();
    QList<const CLeague*> leagues;
    if (const CLeague* parentLeague = LeagueOf(parent)) leagues.append(parentLeague);
    for (int n = 1; n <= 4; ++n) {
      const CTeam* farm = GetTeamByIndex(FarmTeamIndexOf(*parent, n));
      // The first missing farm team ends the search, so later ones are found only if the numbers
      // before them are filled.
      if (!farm) break;
      const CLeague* farmLeague = LeagueOf(farm);
      // The team itself is left out because its league opens the text. Farm leagues of lower
      // prestige than that league are not listed.
      if (farm != team && farm->developmentBonus && farmLeague && farmLeague->prestige >= league->prestige)
        leagues.append(farmLeague);
    }
    // A stable sort keeps the order of collection for equal prestige: the parent's league first,
    // then the farm teams by number.
    std::stable_sort(leagues.begin(), leagues.end(),
                     [](const CLeague* a, const CLeague* b) { return a->prestige > b->prestige; });
    text += QStringLiteral(" (%1").arg(league->abbreviation);
    for (const CLeague* l : leagues) text += QStringLiteral("/%1").arg(l->abbreviation);
    return text + QLatin1Char(')');
  }
  if (IsTwoWay()) {
    const CLeague* first = LeagueOf(GetTeamByIndex(FarmTeamIndexOf(*team, 1)));
    const CLeague* second = LeagueOf(GetTeamByIndex(FarmTeamIndexOf(*team, 2)));
    // Both farm leagues are needed for the three-part text. The arg call with several strings
    // replaces all places at once, so a percent sign in an abbreviation cannot be taken for a
    // place marker.
    if (first && second)
      return text + QStringLiteral(" (%1/%2/%3)").arg(league->abbreviation, first->abbreviation, second->abbreviation);
    if (first) return text + QStringLiteral(" (%1/%2)").arg(league->abbreviation, first->abbreviation);
  }
  return text + QStringLiteral(" (%1)").arg(league->abbreviation);
}

double CContract::GetCapHit(const CPlayer* player, bool current, bool loan) const {
  if (!player) return 0.0;
  const CTeam* contractTeam = GetTeamByIndex(teamId);
  if (!contractTeam && g_trace_mode) TraceLog(QStringLiteral("Get Cap Hit - No Team "));

  const CTeam* playerTeam = nullptr;
  if (player->rosterStatus == kRosterLoaned && loan) playerTeam = GetTeamByIndex(player->loanTeam);
  // The fallback for a player who is not on loan, for callers that do not ask for the loan team,
  // and for a loan team that cannot be found.
  if (!playerTeam) playerTeam = GetTeamByIndex(player->team);

  const bool rightsOnly = player->rosterStatus == kRosterCapNotCounted;
  const bool withFarmTeam = playerTeam && contractTeam && IsParentTeamOf(*playerTeam, contractTeam->id);
  const bool awayFromFranchise =
      playerTeam && playerTeam != contractTeam && contractTeam && player->franchiseTeamId == contractTeam->id;

  // A fixed hit replaces the average over the years, but only for the current hit. The order of
  // the tests matters: the farm and franchise cases come before rightsOnly, so a rights-only
  // player in one of them still gets that amount.
  if (current && fixedCapHit > 0) {
    if (withFarmTeam) return BuriedAmount(RulesOf(contractTeam), fixedCapHit);
    if (awayFromFranchise) return MinimumSalary(RulesOf(playerTeam));
    return rightsOnly ? 0.0 : fixedCapHit;
  }
  const int slotCount = SlotCount();
  int remainingFrom = currentYear;
  while (remainingFrom < slotCount && GetSalary(remainingFrom, kMajor) < 0) ++remainingFrom;
  // Getting past this line means there is at least one slot, so the divisions by slotCount below
  // cannot divide by zero.
  if (remainingFrom >= slotCount) return 0.0;  // no years remaining
  // From here on some slot has a salary of 0 or more.

  if (!current) {
    // Every slot counts the minimum salary of the player's league.
    if (rightsOnly) return 0.0;
    const qint64 sum = static_cast<qint64>(MinimumSalary(RulesOf(playerTeam))) * slotCount;
    return RoundHalfUp(static_cast<float>(sum) / slotCount);
  }
  if (playerTeam && !withFarmTeam) {
    // A player on his contract team goes on to the average unless only his rights are held. A
    // player on some other team that is neither a farm nor a franchise case goes there too.
    if (playerTeam == contractTeam) {
      if (rightsOnly) return 0.0;
    } else if (awayFromFranchise) {
      return static_cast<float>(MinimumSalary(RulesOf(playerTeam)));
    }
  }

  qint64 sum = 0;
  int count = 0;
  if (withFarmTeam) {
    const CLeagueRules* contractRules = RulesOf(contractTeam);
    for (int y = 0; y < slotCount; ++y) {
      const qint32 salary = GetSalary(y, kMajor);
      if (salary < 0) continue;
      const qint32 buried = BuriedAmount(contractRules, salary);
      sum += buried;
      // Only years with a buried part enter the divisor. With a limit of 900000, salaries of
      // 800000 and 1200000 give 0 and 300000, so the hit is 300000 and not 150000.
      if (buried > 0) ++count;
    }
  } else {
    // The full table, the usual case, as a loop of fixed length.
    const auto add = [&](int length) {
      for (int y = 0; y < length; ++y) {
        const qint32 salary = GetSalary(y, kMajor);
        if (salary < 0) continue;
        sum += salary;
        ++count;
      }
    };
    if (slotCount == kYearSlots)
      add(kYearSlots);
    else
      add(slotCount);
  }
  // The count is 0 only in the farm case, when no salary exceeds the limit, and the sum is then 0
  // as well. Otherwise the average is rounded to a whole amount: 3000001 over two years gives
  // 1500001.
  return count == 0 ? static_cast<double>(sum) : RoundHalfUp(static_cast<float>(sum) / count);
}

void CContract::BuildTeamClauseList(const CPerson& person) {
  // Cleared before the checks, so a contract without a team or league ends with an empty list and
  // not an old one.
  noTradeTeams.clear();
  const CTeam* contractTeam = GetTeamByIndex(teamId);
  // A found league implies a found team, so contractTeam can be used in the loop.
  if (!LeagueOf(contractTeam)) return;
  for (const CTeam* team : g_TeamList) {
    if (!team || !team->active || team->league != contractTeam->league || team == contractTeam) continue;
    // The disliked team is listed without a draw, and the two favourites are passed over without
    // one. This test comes first, so a team that is both disliked and a favourite is listed.
    if (team->id == person.dislikedTeam) {
      noTradeTeams.append(team->id);
    } else if (team->id != person.favouriteTeam1 && team->id != person.favouriteTeam2) {
      // A draw of 0.5 lists a team with threshold 0.35 but not one with 0.7. Each remaining team
      // uses one draw, so changing the filters above also shifts the random numbers of later
      // teams.
      if (RandUnit() > ClauseThreshold(*team)) noTradeTeams.append(team->id);
    }
  }
}

quint16 CContract::ReducePatience(quint16 step) {
  const quint16 cut = step < 3 ? 1 : 2;
  // Stops at 0, because subtracting more than is left would wrap round to a large unsigned number:
  // patience 1 at step 3 gives 0.
  patience = patience > cut ? static_cast<quint16>(patience - cut) : 0;
  return patience;
}

void CContract::MakeJuniorContract(qint32 team, int years) {
  status = kCurrent;
  type = kJunior;
  teamId = team;
  signingDate = WorldDate();
  currentYear = 0;
  offerValueC = 2;
  // More years than the table has are cut to kYearSlots, and 0 or fewer set no salary. Slots
  // beyond the given years keep their old values.
  for (int y = 0; y < std::min(years, static_cast<int>(kYearSlots)); ++y) {
    SetSalary(y, kMajor, kJuniorSalary);
    // The same amount as the major figure, so these years do not make IsTwoWay return true.
    SetSalary(y, kMinor, kJuniorSalary);
  }
}
