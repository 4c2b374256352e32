// The stored team record: one table of items in stream order, each with the team-file version
// that added it, walked by one reader and one writer.

#include <QDataStream>
#include <cstddef>
#include <limits>

#include "world/records/store/worldstate.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"
#include "world/teams/teamfile.h"
#include "world/teams/teamhistoryentry.h"

namespace {

constexpr qint32 kAlways = 0;
constexpr qint32 kLastWithScoutingReports = 0;
constexpr qint32 kSinceScoutingQuality = 2;
constexpr qint32 kSinceAllParentTeams = 3;
constexpr qint32 kSinceNegotiations = 4;
constexpr qint32 kSinceHotSeats = 5;
constexpr qint32 kSinceOfferSheets = 6;
constexpr qint32 kSinceDraftList = 7;
constexpr qint32 kLastWithDroppedValue = 7;
constexpr qint32 kSinceReserveList = 8;
constexpr qint32 kSinceStaffLinks = 10;
constexpr qint32 kSinceOfferTotal = 11;
constexpr qint32 kSinceUniformColours = 12;
constexpr qint32 kSinceManagerTexts = 13;
constexpr qint32 kSinceLateFlag = 14;
constexpr qint32 kSinceTeamLevel = 15;
constexpr qint32 kSinceZoneTable = 17;
constexpr qint32 kSinceByteZoneCells = 18;
constexpr qint32 kSinceGameplan = 19;

constexpr qint32 kMaxEntries = 1 << 20;
constexpr qint64 kStatLineBytes = 2 + 4 + 2 * kTeamStatCounters;
constexpr qint64 kMinTextBytes = 4;

qint32 PlayerId(const CPlayer* player) { return player ? player->id : kNoIndex; }

class TeamReader : public VersionedStreamReader {
 public:
  using VersionedStreamReader::VersionedStreamReader;
  using VersionedStreamReader::operator();

  template <class T, std::size_t N>
  void operator()(qint32 since, T (&values)[N]) {
    if (Has(since)) ReadArray(m_in, values);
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
    const qint32 n = ReadCount(m_in, kMaxEntries, 4);
    for (qint32 i = 0; i < n && Ok(); ++i) list.append(GetPlayerByIndex(Get<qint32>()));
  }
  // Count + values that overwrite the container from index 0; more values than it holds make
  // the record inconsistent.
  template <class C>
  void ByPosition(qint32 since, C& values) {
    if (!Has(since)) return;
    const qint32 n = ReadCount(m_in, values.size(), 4);
    for (qint32 i = 0; i < n && Ok(); ++i) m_in >> values[i];
  }
  // Count + values appended.
  template <class C>
  void Appended(qint32 since, C& values, qint64 entryBytes) {
    if (!Has(since)) return;
    const qint32 n = ReadCount(m_in, kMaxEntries, entryBytes);
    for (qint32 i = 0; i < n && Ok(); ++i) values.append(Get<typename C::value_type>());
  }
  // Count + results; at most the last kLastResultsKept stay, oldest first.
  void LastResults(qint32 since, QVector<quint16>& results) {
    if (!Has(since)) return;
    const qint32 n = ReadCount(m_in, kMaxEntries, 2);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      const quint16 result = Get<quint16>();
      if (results.size() >= kLastResultsKept) results.removeFirst();
      results.append(result);
    }
  }
  void History(qint32 since, QList<CTeamHistoryEntry*>& history, qint32 teamId) {
    if (!Has(since)) return;
    const qint32 n = ReadCount(m_in, kMaxEntries, CTeamHistoryEntry::kMinStoredBytes);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      history.append(new CTeamHistoryEntry(teamId));
      history.last()->Read(m_in);
    }
  }
  void StatLines(qint32 since, QList<CTeamStatLine*>& lines) {
    if (!Has(since)) return;
    const qint32 n = ReadCount(m_in, kMaxEntries, kStatLineBytes);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      lines.append(new CTeamStatLine());
      lines.last()->Read(m_in);
    }
  }
  void Line(qint32 since, CTeamStatLine& line) {
    if (Has(since)) line.Read(m_in);
  }
  void Zones(qint32 since, ZoneTable& table) {
    if (Has(since)) ReadZoneTable(m_in, table, m_version < kSinceByteZoneCells);
  }
  // Items of old files only.
  void DroppedValue(qint32 upTo) {
    if (m_version <= upTo && Ok()) Get<qint32>();
  }
  void ScoutingReports(qint32 upTo, qint32 teamId, QList<CScoutingReport*>* handOver) {
    if (m_version > upTo || !Ok()) return;
    const qint32 n = ReadCount(m_in, kMaxEntries);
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
};

class TeamWriter : public VersionedStreamWriter {
 public:
  using VersionedStreamWriter::VersionedStreamWriter;
  using VersionedStreamWriter::operator();

  template <class T, std::size_t N>
  void operator()(qint32, const T (&values)[N]) {
    WriteArray(m_out, values);
  }
  template <class T, std::size_t N>
  void Slice(qint32, const T (&values)[N], std::size_t first, std::size_t count) {
    for (std::size_t i = first; i < first + count && i < N; ++i) m_out << values[i];
  }
  void Players(qint32, const QList<CPlayer*>& list) {
    m_out << static_cast<qint32>(list.size());
    for (const CPlayer* player : list) m_out << PlayerId(player);
  }
  template <class C>
  void ByPosition(qint32, const C& values) {
    Counted(values);
  }
  template <class C>
  void Appended(qint32, const C& values, qint64) {
    Counted(values);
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
  void DroppedValue(qint32) {}
  void ScoutingReports(qint32, qint32, QList<CScoutingReport*>*) {}

 private:
  template <class C>
  void Counted(const C& values) {
    m_out << static_cast<qint32>(values.size());
    for (const auto& v : values) m_out << v;
  }
};

// The record's items in stream order.
template <class Io, class Team>
void TransferTeam(Io& io, Team& t, QList<CScoutingReport*>* reports) {
  io(kAlways, t.id);
  io(kAlways, t.sourceId);
  io(kAlways, t.abbreviation);
  io(kAlways, t.abbreviation2);
  io(kAlways, t.active);
  io(kAlways, t.name);
  io(kAlways, t.nickname);
  io(kAlways, t.nicknameFirst);
  io.Slice(kAlways, t.parentTeams, 0, 2);
  io(kAlways, t.league);
  io(kAlways, t.conference);
  io(kAlways, t.division);
  io(kAlways, t.city);
  io(kAlways, t.market);
  io(kAlways, t.fans);
  io(kAlways, t.payrollBudget);
  io(kAlways, t.staffBudget);
  io(kAlways, t.staffCompensation);
  io(kAlways, t.arena);
  io(kAlways, t.transferFeesReceived);
  io(kAlways, t.transferFeesPaid);
  io.History(kAlways, t.history, t.id);
  io.Line(kAlways, t.seasonLine);
  io.StatLines(kAlways, t.competitionRecords);
  io.LastResults(kAlways, t.lastResults);
  io.Appended(kAlways, t.shortTable2, 2);
  io(kAlways, t.shortTableValue);
  io(kAlways, t.formerNameCount);
  io.Appended(kAlways, t.formerNames, kMinTextBytes);
  io.Appended(kAlways, t.formerAbbreviations, kMinTextBytes);
  io.ByPosition(kAlways, t.forwardLines);
  io.ByPosition(kAlways, t.defencePairs);
  io.ByPosition(kAlways, t.powerPlay54);
  io.ByPosition(kAlways, t.powerPlay53);
  io.ByPosition(kAlways, t.penaltyKill45);
  io.ByPosition(kAlways, t.penaltyKill35);
  io.ByPosition(kAlways, t.fourOnFour);
  io.ByPosition(kAlways, t.extraAttackers);
  io.ByPosition(kAlways, t.shootoutShooters);
  io.ByPosition(kAlways, t.lineupGoalies);
  io(kAlways, t.captain);
  io(kAlways, t.alternateCaptain1);
  io(kAlways, t.alternateCaptain2);
  io.ByPosition(kAlways, t.waiverClaims);
  io.Appended(kAlways, t.draftPicks, 2);
  io(kAlways, t.draftPickCount);
  io.Appended(kAlways, t.draftPicks2, 2);
  io(kAlways, t.draftPickCount2);
  io.Appended(kAlways, t.idTable, 4);
  io.Appended(kAlways, t.reSignList, 4);
  io(kAlways, t.previousResultClass);
  io(kAlways, t.resultClass);
  io(kAlways, t.percentageValue);
  io.ScoutingReports(kLastWithScoutingReports, t.id, reports);
  io(kAlways, t.scoutingFlag);
  io.Players(kAlways, t.drafteesToSign);
  io.Players(kAlways, t.draftedPlayers);
  io(kAlways, t.lastInjuredPlayer);
  io(kAlways, t.storedId2);
  io.DroppedValue(kLastWithDroppedValue);
  io(kAlways, t.storedFlags);
  io(kAlways, t.storedIds);
  io(kAlways, t.extensionWindowNotice);
  io(kAlways, t.injuryFlag);
  io.ByPosition(kAlways, t.compensationSchedule);
  io(kAlways, t.playerExpenses);
  io(kAlways, t.playerExpensesAccumulator);
  io(kAlways, t.staffExpenses);
  io(kAlways, t.staffExpensesAccumulator);
  io(kAlways, t.ticketPrice);
  io(kAlways, t.activeCapTotal);
  io(kAlways, t.prospectCount);
  io(kAlways, t.foreignerCount);
  io(kAlways, t.positionNeeds);
  io.Players(kAlways, t.goalies);
  io.Players(kAlways, t.defencemen);
  io.Players(kAlways, t.forwards);
  io(kAlways, t.regionId);
  io(kAlways, t.homeNation);
  io(kAlways, t.signingNeedsCount);
  io.Appended(kAlways, t.signingNeeds, 4);
  io(kAlways, t.offerAllowance);
  io.Players(kAlways, t.signingCandidates);
  io(kAlways, t.recentTradesCount);
  io.Appended(kAlways, t.recentTrades, 4);
  io(kAlways, t.alwaysNickname);
  io(kAlways, t.lastPromotedPlayer);
  io(kAlways, t.storedIndices);
  io(kAlways, t.ownerGoal);
  io(kAlways, t.averageOverallRating);
  io(kAlways, t.jobOffered);
  io(kAlways, t.draftDone);
  io(kAlways, t.primaryColor);
  io(kAlways, t.secondaryColor);
  io(kAlways, t.textColor);
  io(kSinceUniformColours, t.helmetColor1);
  io(kSinceUniformColours, t.helmetColor2);
  io(kSinceUniformColours, t.jerseyColor1);
  io(kSinceUniformColours, t.jerseyColor2);
  io(kSinceUniformColours, t.jerseyColor3);
  io(kAlways, t.averageAttendance);
  io(kAlways, t.foreignPlayerDiscount);
  io(kAlways, t.localRegion);
  io(kAlways, t.gamesLostToInjury);
  io(kAlways, t.staffSearch);
  io(kAlways, t.tacticSettings);
  io.Players(kAlways, t.protectionList);
  io(kAlways, t.storedValues);
  io(kAlways, t.storedFlag);
  io(kAlways, t.localTvRevenue);
  io(kAlways, t.tvContractYears);
  io(kAlways, t.nationalTvShare);
  io(kAlways, t.openOfferSalaries);
  io.Players(kAlways, t.franchiseRoster);
  io(kAlways, t.abbreviation3);
  io(kAlways, t.humanControlled);
  for (int i = 0; i < kDevelopmentLeagueLists; ++i) {
    io(kAlways, t.developmentLeagueCounts[i]);
    io.ByPosition(kAlways, t.developmentLeagues[i]);
  }
  io(kAlways, t.seasonSalaryCap);
  io(kSinceScoutingQuality, t.scoutingLevel);
  io(kSinceScoutingQuality, t.potentialScoutingLevel);
  io.Slice(kSinceAllParentTeams, t.parentTeams, 2, kParentTeamSlots - 2);
  io(kSinceNegotiations, t.negotiationCount);
  io.Appended(kSinceNegotiations, t.negotiationList, 4);
  io(kSinceHotSeats, t.coachHotSeat);
  io(kSinceHotSeats, t.gmHotSeat);
  io(kSinceOfferSheets, t.offerSheetFlag);
  io.Players(kSinceDraftList, t.draftList);
  io.Players(kSinceReserveList, t.reserveList);
  io(kSinceStaffLinks, t.headCoach);
  io(kSinceStaffLinks, t.generalManager);
  io.ByPosition(kAlways, t.fiveSlotList);
  io(kAlways, t.teamKind);
  io(kSinceManagerTexts, t.uniformValues);
  io(kSinceManagerTexts, t.managerTexts);
  io(kSinceLateFlag, t.lateFlag);
  io(kSinceTeamLevel, t.levelValue);
  io.Zones(kSinceZoneTable, t.zoneTable);
  for (auto& phase : t.gameplan) io(kSinceGameplan, phase);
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
  if (version < kSinceOfferTotal) openOfferSalaries = 0;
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
