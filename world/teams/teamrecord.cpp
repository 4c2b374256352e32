// The stored team record: one table of items in stream order, each with the team-file version
// that added it, walked by one reader and one writer.

#include <QColor>
#include <QDataStream>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

#include "world/players/player.h"
#include "world/players/playeridtable.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/prefetch.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"
#include "world/teams/teamfile.h"
#include "world/teams/teamfileversions.h"
#include "world/teams/teamhistoryentry.h"

namespace {

constexpr qint64 kStatLineBytes = 2 + 4 + 2 * kTeamStatCounters;
constexpr qint64 kMinTextBytes = 4;

// A list of n null entries, made by doubling: a few copies of blocks in place of n appends.
QList<CPlayer*> NullEntries(qint32 n) {
  QList<CPlayer*> entries;
  if (n <= 0) return entries;
  entries.reserve(n);
  entries.append(nullptr);
  while (entries.size() < n) entries.append(entries.mid(0, std::min(entries.size(), n - entries.size())));
  return entries;
}

// The player lists of the team file's records read last, one of each kind (the k-th list of a
// record is the same list of each club), with the bytes each was read from: the clubs of a league
// mostly hold the same signing candidates, thousands of them. Kept on the file's buffer while it
// holds those bytes; the player list must not change meanwhile (it does not while a file is read).
struct RepeatedLists final : RecordReadMemo {
  static constexpr int kKinds = 16;
  struct Kept {
    const char* bytes = nullptr;
    qint32 n = 0;
    QList<CPlayer*> list;
    // Whether the n ids at `at` are those the kept list was read from, and the player list is
    // the one they were decoded with.
    bool Repeats(const char* at, qint32 count) const {
      return bytes && count == n && n > 0 && players.size() == g_PlayerList.size() &&
             (players.isEmpty() || players.constBegin() == g_PlayerList.constBegin()) &&
             memcmp(at, bytes, size_t(n) * 4) == 0;
    }
    void Keep(const char* at, qint32 count, const QList<CPlayer*>& read) {
      bytes = at;
      n = count;
      list = read;
      players = g_PlayerList;
    }
    QList<CPlayer*> players;  // shared: the list the ids were decoded with
  };
  // The kept list of `kind` on `buffer`, made when the buffer has none; null past the kinds kept.
  static Kept* Of(RecordReadBuffer& buffer, int kind) {
    if (kind < 0 || kind >= kKinds) return nullptr;
    auto* lists = dynamic_cast<RepeatedLists*>(buffer.Memo());
    if (!lists) {
      lists = new RepeatedLists();
      buffer.SetMemo(std::unique_ptr<RecordReadMemo>(lists));
    }
    return &lists->kept[kind];
  }
  Kept kept[kKinds];
};

class TeamReader : public VersionedStreamReader {
 public:
  using VersionedStreamReader::operator();
  using VersionedStreamReader::VersionedStreamReader;

  // A colour as the stream stores it: the spec, then alpha, red, green, blue and a pad as u16. An
  // RGB colour, the kind clubs have, is made straight from the bytes as the stream makes it; any
  // other kind is read by the stream.
  void operator()(qint32 since, QColor& colour) {
    if (!Has(since)) return;
    constexpr qint64 kColourBytes = 11;
    if (m_buffer && m_buffer->Left() >= kColourBytes) {
      const char* at = m_buffer->Cursor();
      using RecordStreamFast::Load;
      if (Load<qint8>(at) == QColor::Rgb && Load<quint16>(at + 9) == 0) {
        colour = QColor::fromRgba64(Load<quint16>(at + 3), Load<quint16>(at + 5), Load<quint16>(at + 7),
                                    Load<quint16>(at + 1));
        m_buffer->Skip(kColourBytes);
        return;
      }
    }
    Take(colour);
  }

  // Values [first, first + count) of a fixed table.
  template <class T, std::size_t N>
  void Slice(qint32 since, T (&values)[N], std::size_t first, std::size_t count) {
    if (!Has(since)) return;
    for (std::size_t i = first; i < first + count && i < N; ++i) m_in >> values[i];
  }
  // Count + player ids appended as pointers; an id outside the player list gives a null entry.
  void Players(qint32 since, QList<CPlayer*>& list) {
    if (!Has(since)) return;
    const qint32 n = Count(kMaxEntries, 4);
    const int kind = m_playerLists++;
    if (m_buffer && Ok() && m_buffer->Left() >= qint64(n) * 4) {
      // The same bytes as the club before's same list: the same list, shared.
      RepeatedLists::Kept* kept = RepeatedLists::Of(*m_buffer, kind);
      if (kept && kept->Repeats(m_buffer->Cursor(), n)) {
        m_buffer->Skip(qint64(n) * 4);
        list.append(kept->list);
        return;
      }
      // All there: the entries are made at once and filled in place (an append per entry costs
      // more than the look-up: a club's signing candidates run to thousands).
      QList<CPlayer*> read = NullEntries(n);
      const QList<CPlayer*>::iterator out = read.begin();
      const QList<CPlayer*>::const_iterator players = g_PlayerList.constBegin();
      const qint32 count = g_PlayerList.size();
      const char* at = m_buffer->Cursor();
      for (qint32 i = 0; i < n; ++i, at += 4) {
        const qint32 id = RecordStreamFast::Load<qint32>(at);
        out[i] = id >= 0 && id < count ? players[id] : nullptr;
      }
      if (kept) kept->Keep(m_buffer->Cursor(), n, read);
      m_buffer->Skip(qint64(n) * 4);
      list.append(read);
      return;
    }
    list.reserve(list.size() + n);
    for (qint32 i = 0; i < n && Ok(); ++i) list.append(GetPlayerByIndex(Get<qint32>()));
  }
  // Count + results; at most the last kLastResultsKept stay, oldest first.
  void LastResults(qint32 since, QVector<quint16>& results) {
    if (!Has(since)) return;
    const qint32 n = Count(kMaxEntries, 2);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      const quint16 result = Get<quint16>();
      if (results.size() >= kLastResultsKept) results.removeFirst();
      results.append(result);
    }
  }
  void History(qint32 since, QList<CTeamHistoryEntry*>& history, qint32 teamId) {
    if (!Has(since)) return;
    const qint32 n = Count(kMaxEntries, CTeamHistoryEntry::kMinStoredBytes);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      history.append(new CTeamHistoryEntry(teamId));
      history.last()->Read(m_in);
    }
  }
  void StatLines(qint32 since, QList<CTeamStatLine*>& lines) {
    if (!Has(since)) return;
    const qint32 n = Count(kMaxEntries, kStatLineBytes);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      lines.append(new CTeamStatLine());
      lines.last()->Read(m_in);
    }
  }
  void Line(qint32 since, CTeamStatLine& line) {
    if (Has(since)) line.Read(m_in);
  }
  void Zones(qint32 since, ZoneTable& table) {
    if (Has(since)) ReadZoneTable(m_in, table, m_version < TeamFileVersion::kWithByteZoneCells);
  }
  // The reports that files of versions [since, removedIn) carry, read at the player file's
  // version and handed to their players.
  void ScoutingReports(qint32 since, qint32 removedIn, qint32 teamId, QList<CScoutingReport*>* handOver) {
    if (!HasUntil(since, removedIn)) return;
    const qint32 n = Count(kMaxEntries);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      auto* report = new CScoutingReport();
      report->Read(m_in, g_PlayerFileVersion);
      if (!Ok() || !GetPlayerByIndex(report->playerId)) {
        delete report;
        continue;
      }
      report->teamId = teamId;
      if (handOver) {
        handOver->append(report);
      } else {
        AttachScoutingReports({report});
      }
    }
  }

 private:
  int m_playerLists = 0;  // the player lists of the record read so far
};

class TeamWriter : public VersionedStreamWriter {
 public:
  using VersionedStreamWriter::VersionedStreamWriter;

  template <class T, std::size_t N>
  void Slice(qint32, const T (&values)[N], std::size_t first, std::size_t count) {
    for (std::size_t i = first; i < first + count && i < N; ++i) Put(values[i]);
  }
  // The ids lie in records far apart, and a club's signing candidates run to thousands: they come
  // from the file's table of player ids when there is one (which takes what repeats the club
  // before's same list from that list), else from the records, each asked for some entries ahead
  // so that the waits for them overlap.
  void Players(qint32, const QList<CPlayer*>& list) {
    const int n = list.size();
    Put(static_cast<qint32>(n));
    char* at = m_buffer ? m_buffer->Extend(qint64(n) * qint64(sizeof(qint32))) : nullptr;
    if (m_buffer && !at) return;  // the buffer has failed
    if (const PlayerIdTable* table = PlayerIdTable::Active()) {
      // The k-th list of a record is the same list of each club.
      const quint32* ids = table->StoredIdsOf(list, m_playerLists++);
      if (at) {
        memcpy(at, ids, size_t(n) * sizeof(quint32));
      } else {
        for (int i = 0; i < n; ++i) Put(qint32(qFromBigEndian(ids[i])));
      }
    } else {
      WriteIds(
          list, at, [](const CPlayer* ahead) { FetchFields(&ahead->id); },
          [](const CPlayer* player) { return player->id; });
    }
  }
  void LastResults(qint32, const QVector<quint16>& results) { Counted(results); }
  void History(qint32, const QList<CTeamHistoryEntry*>& history, qint32) {
    WriteOwnedRecords(m_out, history, [](QDataStream& out, const CTeamHistoryEntry& e) { e.Write(out); });
  }
  void StatLines(qint32, const QList<CTeamStatLine*>& lines) {
    WriteOwnedRecords(m_out, lines, [](QDataStream& out, const CTeamStatLine& line) { line.Write(out); });
  }
  void Line(qint32, const CTeamStatLine& line) { line.Write(m_out); }
  void Zones(qint32, const ZoneTable& table) { WriteZoneTable(m_out, table); }
  void ScoutingReports(qint32, qint32, qint32, QList<CScoutingReport*>*) {}

 private:
  int m_playerLists = 0;  // the player lists of the record written so far

  // The ids of `list` into `at` (room made for them), or through the stream when `at` is null;
  // a batch at a time, so that the look-ups run apart from the stores.
  template <class Fetch, class Id>
  [[gnu::always_inline]] void WriteIds(const QList<CPlayer*>& list, char* at, Fetch fetch, Id idOf) {
    constexpr int kAhead = 16;
    constexpr int kBatch = 64;
    const int n = list.size();
    const QList<CPlayer*>::const_iterator entries = list.constBegin();
    qint32 ids[kBatch];
    for (int first = 0; first < n; first += kBatch) {
      const int count = std::min(kBatch, n - first);
      for (int i = first; i < first + count; ++i) {
        if (i + kAhead < n)
          if (const CPlayer* ahead = entries[i + kAhead]) fetch(ahead);
        const CPlayer* player = entries[i];
        ids[i - first] = player ? idOf(player) : kNoIndex;
      }
      for (int i = 0; i < count; ++i) {
        if (at)
          at = RecordStreamFast::Store(at, ids[i]);
        else
          Put(ids[i]);
      }
    }
  }
};

// The record's items in stream order.
template <class Io, class Team>
void TransferTeam(Io& io, Team& t, QList<CScoutingReport*>* reports) {
  using namespace TeamFileVersion;
  io(kFirst, t.id);
  io(kFirst, t.sourceId);
  io(kFirst, t.abbreviation);
  io(kFirst, t.abbreviation2);
  io(kFirst, t.active);
  io(kFirst, t.name);
  io(kFirst, t.nickname);
  io(kFirst, t.nicknameFirst);
  io.Slice(kFirst, t.parentTeams, 0, 2);
  io(kFirst, t.league);
  io(kFirst, t.conference);
  io(kFirst, t.division);
  io(kFirst, t.city);
  io(kFirst, t.market);
  io(kFirst, t.fans);
  io(kFirst, t.payrollBudget);
  io(kFirst, t.staffBudget);
  io(kFirst, t.staffCompensation);
  io(kFirst, t.arena);
  io(kFirst, t.transferFeesReceived);
  io(kFirst, t.transferFeesPaid);
  io.History(kFirst, t.history, t.id);
  io.Line(kFirst, t.seasonLine);
  io.StatLines(kFirst, t.competitionRecords);
  io.LastResults(kFirst, t.lastResults);
  io.Append(kFirst, t.shortTable2, 2);
  io(kFirst, t.shortTableValue);
  io(kFirst, t.formerNameCount);
  io.Append(kFirst, t.formerNames, kMinTextBytes);
  io.Append(kFirst, t.formerAbbreviations, kMinTextBytes);
  io.Leading(kFirst, t.forwardLines, 4);
  io.Leading(kFirst, t.defencePairs, 4);
  io.Leading(kFirst, t.powerPlay54, 4);
  io.Leading(kFirst, t.powerPlay53, 4);
  io.Leading(kFirst, t.penaltyKill45, 4);
  io.Leading(kFirst, t.penaltyKill35, 4);
  io.Leading(kFirst, t.fourOnFour, 4);
  io.Leading(kFirst, t.extraAttackers, 4);
  io.Leading(kFirst, t.shootoutShooters, 4);
  io.Leading(kFirst, t.lineupGoalies, 4);
  io(kFirst, t.captain);
  io(kFirst, t.alternateCaptain1);
  io(kFirst, t.alternateCaptain2);
  io.Leading(kFirst, t.waiverClaims, 4);
  io.Append(kFirst, t.draftPicks, 2);
  io(kFirst, t.draftPickCount);
  io.Append(kFirst, t.draftPicks2, 2);
  io(kFirst, t.draftPickCount2);
  io.Append(kFirst, t.idTable, 4);
  io.Append(kFirst, t.reSignList, 4);
  io(kFirst, t.previousResultClass);
  io(kFirst, t.resultClass);
  io(kFirst, t.seasonResultClass);
  io.ScoutingReports(kFirst, kWithoutScoutingReports, t.id, reports);
  io(kFirst, t.scoutingFlag);
  io.Players(kFirst, t.drafteesToSign);
  io.Players(kFirst, t.draftedPlayers);
  io(kFirst, t.lastInjuredPlayer);
  io(kFirst, t.storedId2);
  io.template Dropped<qint32>(kFirst, kWithoutDroppedValue);
  io(kFirst, t.storedFlags);
  io(kFirst, t.storedIds);
  io(kFirst, t.extensionWindowNotice);
  io(kFirst, t.injuryFlag);
  io.Leading(kFirst, t.compensationSchedule, 4);
  io(kFirst, t.playerExpenses);
  io(kFirst, t.playerExpensesAccumulator);
  io(kFirst, t.staffExpenses);
  io(kFirst, t.staffExpensesAccumulator);
  io(kFirst, t.ticketPrice);
  io(kFirst, t.activeCapTotal);
  io(kFirst, t.prospectCount);
  io(kFirst, t.foreignerCount);
  io(kFirst, t.positionNeeds);
  io.Players(kFirst, t.goalies);
  io.Players(kFirst, t.defencemen);
  io.Players(kFirst, t.forwards);
  io(kFirst, t.regionId);
  io(kFirst, t.homeNation);
  io(kFirst, t.signingNeedsCount);
  io.Append(kFirst, t.signingNeeds, 4);
  io(kFirst, t.offerAllowance);
  io.Players(kFirst, t.signingCandidates);
  io(kFirst, t.recentTradesCount);
  io.Append(kFirst, t.recentTrades, 4);
  io(kFirst, t.alwaysNickname);
  io(kFirst, t.lastPromotedPlayer);
  io(kFirst, t.storedIndices);
  io(kFirst, t.ownerGoal);
  io(kFirst, t.averageOverallRating);
  io(kFirst, t.jobOffered);
  io(kFirst, t.draftDone);
  io(kFirst, t.primaryColor);
  io(kFirst, t.secondaryColor);
  io(kFirst, t.textColor);
  io(kWithUniformColours, t.helmetColor1);
  io(kWithUniformColours, t.helmetColor2);
  io(kWithUniformColours, t.jerseyColor1);
  io(kWithUniformColours, t.jerseyColor2);
  io(kWithUniformColours, t.jerseyColor3);
  io(kFirst, t.averageAttendance);
  io(kFirst, t.foreignPlayerDiscount);
  io(kFirst, t.localRegion);
  io(kFirst, t.gamesLostToInjury);
  io(kFirst, t.staffSearch);
  io(kFirst, t.tacticSettings);
  io.Players(kFirst, t.protectionList);
  io(kFirst, t.storedValues);
  io(kFirst, t.storedFlag);
  io(kFirst, t.localTvRevenue);
  io(kFirst, t.tvContractYears);
  io(kFirst, t.nationalTvShare);
  io(kFirst, t.openOfferSalaries);
  io.Players(kFirst, t.franchiseRoster);
  io(kFirst, t.abbreviation3);
  io(kFirst, t.humanControlled);
  for (int i = 0; i < kDevelopmentLeagueLists; ++i) {
    io(kFirst, t.developmentLeagueCounts[i]);
    io.Leading(kFirst, t.developmentLeagues[i], 4);
  }
  io(kFirst, t.seasonSalaryCap);
  io(kWithScoutingLevels, t.scoutingLevel);
  io(kWithScoutingLevels, t.potentialScoutingLevel);
  io.Slice(kWithAllParentTeams, t.parentTeams, 2, kParentTeamSlots - 2);
  io(kWithNegotiations, t.negotiationCount);
  io.Append(kWithNegotiations, t.negotiationList, 4);
  io(kWithHotSeats, t.coachHotSeat);
  io(kWithHotSeats, t.gmHotSeat);
  io(kWithOfferSheets, t.offerSheetFlag);
  io.Players(kWithDraftList, t.draftList);
  io.Players(kWithReserveList, t.reserveList);
  io(kWithStaffLinks, t.headCoach);
  io(kWithStaffLinks, t.generalManager);
  io.Leading(kFirst, t.fiveSlotList, 4);
  io(kFirst, t.teamKind);
  io(kWithManagerTexts, t.uniformValues);
  io(kWithManagerTexts, t.managerTexts);
  io(kWithLateFlag, t.lateFlag);
  io(kWithTeamLevel, t.levelValue);
  io.Zones(kWithZoneTable, t.zoneTable);
  for (auto& phase : t.gameplan) io(kWithGameplan, phase);
  io(kWithBudgetFields, t.budget);
  io(kWithBudgetFields, t.budgetFactor);
  io(kWithBudgetFields, t.budgetMode);
  io(kWithBudgetFields, t.ownerSlot);
  io(kWithPopularity, t.popularity);
  io(kWithHelmetPictures, t.helmetPicturePath[0]);
  io(kWithHelmetPictures, t.helmetPicturePath[1]);
}

}  // namespace

void AttachScoutingReports(const QList<CScoutingReport*>& reports) {
  for (CScoutingReport* report : reports) {
    CPlayer* player = GetPlayerByIndex(report->playerId);
    if (!player) {
      delete report;
      continue;
    }
    report->reportId = player->scoutingReports.size();
    player->scoutingReports.append(report);
  }
}

void CTeam::Read(QDataStream& in, qint32 version, QList<CScoutingReport*>* reports) {
  TeamReader reader(in, version);
  TransferTeam(reader, *this, reports);
  // Staff money figures read below 0 become 0; the running amount is kept a number in the money range.
  for (qint32* amount : {&staffBudget, &staffCompensation, &staffExpenses}) *amount = std::max(*amount, 0);
  staffExpensesAccumulator =
      std::isnan(staffExpensesAccumulator)
          ? 0.0
          : std::clamp(staffExpensesAccumulator, 0.0, static_cast<double>(std::numeric_limits<qint32>::max()));
  if (version < TeamFileVersion::kWithOfferTotal) openOfferSalaries = 0;
  // With several managers a club team's open offers are counted on the players. An all-star team
  // makes none: its id is its place in the all-star list and names a club team's offers.
  if (g_WorldState && g_WorldState->MultipleManagers && teamKind != kAllStarTeam)
    openOfferSalaries = SumOpenOfferSalaries();
}

void CTeam::Write(QDataStream& out) const {
  TeamWriter writer(out);
  TransferTeam(writer, *this, nullptr);
}

qint32 CTeam::SumOpenOfferSalaries() const {
  qint64 sum = 0;
  for (const CPlayer* player : g_PlayerList) {
    if (!player) continue;
    for (const CContract& contract : player->contracts) {
      if (contract.status == 3 && contract.teamId == id) sum += contract.salaries[0];
    }
  }
  return static_cast<qint32>(
      qBound<qint64>(std::numeric_limits<qint32>::min(), sum, std::numeric_limits<qint32>::max()));
}
