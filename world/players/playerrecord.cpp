// The player save record of "players.dat" and "retired.dat": one table of the record's items
// in stream order, each with the file version that added it, walked by one reader and one
// writer.
#include <algorithm>
#include <cstddef>

#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/store/streamutil.h"

namespace {
// File versions at which items were added (the item is present from that version on) or
// after which they were dropped (present below that version).
namespace Since {
constexpr qint32 kAll = 0;
constexpr qint32 kScoutingReports = 2;
constexpr qint32 kOldValue32Dropped = 1;   // 32 u16 in version 0 only
constexpr qint32 kOldValueI32Dropped = 5;  // one i32 below version 5
constexpr qint32 kOldValueU16From = 4;     // one u16 in versions 4 to 24
constexpr qint32 kOldValueU16Dropped = 25;
constexpr qint32 kCoachingTotals = 6;  // below: nine u16 in their place
constexpr qint32 kCoachingFlags = 7;
constexpr qint32 kContractValueDropped = 8;  // one u16 below version 8
constexpr qint32 kAuxValueE = 9;
constexpr qint32 kRightsLeague = 11;
constexpr qint32 kOldContractsKept = 13;  // below: ended and closed contracts are dropped on load
constexpr qint32 kPortrait = 15;
constexpr qint32 kGameTable = 16;
constexpr qint32 kDraftMark = 17;
constexpr qint32 kAuxCounters = 18;
constexpr qint32 kCreationYear = 19;
constexpr qint32 kOldListsFrom = 19;  // five u16 lists in versions 19 to 37
constexpr qint32 kOldListsDropped = 38;
constexpr qint32 kInitialDevelopmentRates = 20;
constexpr qint32 kMoodEvents = 21;
constexpr qint32 kIceTimeBonus = 23;
constexpr qint32 kStayHomeValue = 24;
constexpr qint32 kWillingToLeave = 25;
constexpr qint32 kRetiredListFlag = 26;
constexpr qint32 kTransactionsWithoutFlag = 27;  // below: a bool after each entry's text
constexpr qint32 kRoles = 30;
constexpr qint32 kCondition = 32;
constexpr qint32 kRightsPairs = 33;  // below: one team per league index
constexpr qint32 kAgingGrowthStop = 34;
constexpr qint32 kCollegeCommitment = 36;
constexpr qint32 kDevelopmentRates = 37;  // below: the initial rates are copied
constexpr qint32 kInjuryValueDropped = 39;  // one u16 below version 39
constexpr qint32 kDraftConversion = 2;      // the draft records of this version are converted
}  // namespace Since

constexpr qint32 kMaxEntries = 1 << 20;
constexpr int kOldCoachingValues = 9;
constexpr int kOldValues32 = 32;
constexpr int kOldLists = 5;

// The smallest stored size of each sub-record in any version, to refuse impossible counts.
constexpr qint64 kMinContractBytes = 64;
constexpr qint64 kMinSkaterSeasonLineBytes = 108;
constexpr qint64 kMinGoalieSeasonLineBytes = 48;
constexpr qint64 kMinSkaterGameLineBytes = 122;
constexpr qint64 kMinGoalieGameLineBytes = 54;
constexpr qint64 kMinScoutingReportBytes = 40;
constexpr qint64 kMinTransactionBytes = 21;

// Draft records of version 2 files, stored in groups of 8: the conversion to rows of 7.
QList<qint32> ConvertVersion2DraftRecords(const QList<qint32>& stored) {
  QList<qint32> converted;
  for (int i = 0; i < stored.size(); ++i) {
    const int group = i / 8;
    const int pos = i % 8;
    if (pos == 6 - group) continue;
    qint32 value = stored.at(i);
    if (group == 1) {
      if (pos == 1 || pos == 4) ++value;
      if (pos == 6) --value;
    } else if (group == 2) {
      if (pos == 0 || pos == 1 || pos == 7) ++value;
      if (pos == 2 || pos == 5 || pos == 6) --value;
    } else if (group == 3) {
      if (pos == 0 || pos == 7) ++value;
    }
    converted.append(value);
  }
  return converted;
}

class PlayerReader : public VersionedStreamReader {
 public:
  using VersionedStreamReader::VersionedStreamReader;
  using VersionedStreamReader::operator();

  template <class T, std::size_t N>
  void operator()(qint32 since, T (&values)[N]) {
    if (Has(since)) ReadArray(m_in, values);
  }
  // `count` values of type T present in versions [from, below), read and dropped.
  template <class T>
  void Dropped(qint32 from, qint32 below, int count = 1) {
    if (!Has(from) || m_version >= below) return;
    for (int i = 0; i < count; ++i) {
      T discarded{};
      m_in >> discarded;
    }
  }
  void Ymd(qint32 since, QDate& date) {
    if (Has(since)) date = ReadDateYmd(m_in);
  }
  void Byte(qint32 since, qint32& value) {
    if (!Has(since)) return;
    quint8 byte = 0;
    m_in >> byte;
    value = byte;
  }
  void FaceType(qint32 since, CPlayer& p) {
    if (!Has(since)) return;
    quint8 type = 0;
    m_in >> type;
    p.SetFaceType(type);
  }
  // An i32 count, then the values; replaces the list.
  template <class T>
  void List(qint32 since, QList<T>& list) {
    if (!Has(since)) return;
    list.clear();
    const qint32 n = ReadCount(m_in, kMaxEntries, sizeof(T));
    list.reserve(n);
    for (qint32 i = 0; i < n && Ok(); ++i) list.append(Get<T>());
  }
  void Vector(qint32 since, QVector<qint32>& values) {
    if (!Has(since)) return;
    values.clear();
    AppendCountedVector(m_in, values, kMaxEntries);
  }
  // The stored values fill the table's first entries; a longer list cannot be stored.
  void PositionRatings(QVector<quint16>& values) {
    const qint32 n = ReadCount(m_in, values.size(), 2);
    for (qint32 i = 0; i < n && Ok(); ++i) m_in >> values[i];
  }
  template <class Record>
  void Records(qint32 since, QList<Record*>& list, qint64 minBytes) {
    if (!Has(since)) return;
    const qint32 n = ReadCount(m_in, kMaxEntries, minBytes);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      auto* record = new Record();
      list.append(record);
      record->Read(m_in, m_version);
    }
  }
  void Contracts(QVector<CContract>& contracts) {
    const qint32 n = ReadCount(m_in, kMaxEntries, kMinContractBytes);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      contracts.append(CContract());
      contracts.last().Read(m_in, m_version);
    }
  }
  void DraftRecords(CPlayer& p) {
    List(Since::kAll, p.draftRecords);
    m_in >> p.draftRecordRows;
    if (m_version != Since::kDraftConversion || p.draftRecords.size() % kDraftRecordFields == 0) {
      if (m_version == Since::kDraftConversion) KeepDraftRowsInStep(p);
      return;
    }
    const int rowValues = kDraftRecordFields * p.draftRecordRows;
    if (p.draftRecords.size() > rowValues) {
      p.draftRecords = p.draftRecords.mid(0, rowValues);
      for (qint32& value : p.draftRecords) value = std::max(value, -1);
    } else {
      p.draftRecords = ConvertVersion2DraftRecords(p.draftRecords);
    }
    KeepDraftRowsInStep(p);
  }
  void Rights(CPlayer& p) {
    const bool pairs = m_version >= Since::kRightsPairs;
    const qint32 n = ReadCount(m_in, kMaxEntries, pairs ? 8 : 4);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      const qint32 league = pairs ? Get<qint32>() : i;
      p.SetRightsTeam(league, Get<qint32>());
    }
  }
  void GameTable(qint32 since, CPlayer& p) {
    if (!Has(since)) return;
    p.pairList.clear();
    p.pairListCount = 0;
    m_in >> p.pairListCount;
    List(since, p.pairList);
  }
  // `count` lists of u16 present in versions [from, below), read and dropped.
  void DroppedLists(qint32 from, qint32 below, int count) {
    if (!Has(from) || m_version >= below) return;
    QList<quint16> discarded;
    for (int i = 0; i < count; ++i) List(from, discarded);
  }

 private:
  // A partial row of a converted table is dropped, so that rows x 7 values remain.
  static void KeepDraftRowsInStep(CPlayer& p) {
    p.draftRecordRows = static_cast<quint16>(p.draftRecords.size() / kDraftRecordFields);
    p.draftRecords = p.draftRecords.mid(0, kDraftRecordFields * p.draftRecordRows);
  }
};

// Writes every item in the current layout; dropped items are not written.
class PlayerWriter : public VersionedStreamWriter {
 public:
  using VersionedStreamWriter::VersionedStreamWriter;
  using VersionedStreamWriter::operator();

  template <class T, std::size_t N>
  void operator()(qint32, const T (&values)[N]) {
    WriteArray(m_out, values);
  }
  template <class T>
  void Dropped(qint32, qint32, int = 1) {}
  void Ymd(qint32, const QDate& date) { WriteDateYmd(m_out, date); }
  void Byte(qint32, qint32 value) { m_out << static_cast<quint8>(value); }
  void FaceType(qint32, const CPlayer& p) { m_out << static_cast<quint8>(p.faceType); }
  template <class T>
  void List(qint32, const QList<T>& list) {
    WriteCountedList(m_out, list);
  }
  void Vector(qint32, const QVector<qint32>& values) { WriteCountedVector(m_out, values); }
  void PositionRatings(const QVector<quint16>& values) { WriteCountedVector(m_out, values); }
  template <class Record>
  void Records(qint32, const QList<Record*>& list, qint64) {
    WriteOwnedRecords(m_out, list, [](QDataStream& out, const Record& r) { r.Write(out); });
  }
  void Contracts(const QVector<CContract>& contracts) {
    m_out << static_cast<qint32>(contracts.size());
    for (const CContract& contract : contracts) contract.Write(m_out);
  }
  void DraftRecords(const CPlayer& p) {
    WriteCountedList(m_out, p.draftRecords);
    m_out << p.draftRecordRows;
  }
  void Rights(const CPlayer& p) {
    m_out << static_cast<qint32>(p.rights.size());
    for (const CPlayer::RightsEntry& entry : p.rights) m_out << entry.first << entry.second;
  }
  void GameTable(qint32, const CPlayer& p) {
    m_out << p.pairListCount;
    WriteCountedList(m_out, p.pairList);
  }
  void DroppedLists(qint32, qint32, int) {}
};

// The record's items in stream order.
template <class Io, class P>
void TransferPlayer(Io& io, P& p) {
  using namespace Since;
  io(kAll, p.firstNameId);
  io(kAll, p.lastNameId);
  io(kAll, p.thirdNameId);
  io.Ymd(kAll, p.birthDate);
  io(kAll, p.nationality);
  io(kAll, p.secondNationality);
  io(kAll, p.thirdNationality);
  io(kAll, p.birthCity);
  io(kAll, p.favouriteTeam1);
  io(kAll, p.favouriteTeam2);
  io(kAll, p.dislikedTeam);
  io(kAll, p.team);
  io(kAll, p.teamBoundValue);
  io(kAll, p.contentment);
  io(kAll, p.mood);
  io(kAll, p.id);
  io(kAll, p.uniqueKey);
  io(kAll, p.auxTextA);
  io(kAll, p.auxTextB);
  io(kAll, p.weight);
  io(kAll, p.height);
  io(kAll, p.handedness);
  io.PositionRatings(p.positionRatings);
  io(kAll, p.positionRatingRows);
  io(kAll, p.jersey);
  io(kAll, p.active);
  io(kAll, p.franchiseTeamId);
  io(kAll, p.rosterStatus);
  io(kAll, p.dressed);
  io.DraftRecords(p);
  io(kAll, p.reputation);
  io(kAll, p.energy);
  io(kAll, p.injury);
  io(kAll, p.injuryDaysLeft);
  io(kAll, p.injuryDate);
  io(kAll, p.playingHurt);
  io(kAll, p.injuryReduction);
  io(kAll, p.careerEndingInjury);
  io(kAll, p.auxValueI);
  io.template Dropped<quint16>(kAll, kInjuryValueDropped);
  io.Contracts(p.contracts);
  io(kAll, p.contractStateA);
  io(kAll, p.contractStateB);
  io(kAll, p.terminationClauseLeague);
  io(kAll, p.prefersStrongerLeague);
  io(kAll, p.acceptsTwoWay);
  io(kAll, p.contractStateD);
  io.template Dropped<quint16>(kAll, kContractValueDropped);

  // Personality, then the ratings by group (the ambition value sits among the mental ratings).
  io(kAll, p.bigGames);
  io(kAll, p.consistency);
  io(kAll, p.greed);
  io(kAll, p.adaptability);
  io(kAll, p.loyalty);
  io(kAll, p.coachability);
  io(kAll, p.aging);
  io(kAll, p.sportsmanship);
  io(kAll, p.passShootTendency);
  io(kAll, p.aggression);
  io(kAll, p.bravery);
  io(kAll, p.determination);
  io(kAll, p.teamplayer);
  io(kAll, p.leadership);
  io(kAll, p.temperament);
  io(kAll, p.professionalism);
  io(kAll, p.ambition);
  io(kAll, p.acceleration);
  io(kAll, p.agility);
  io(kAll, p.balance);
  io(kAll, p.speed);
  io(kAll, p.stamina);
  io(kAll, p.strength);
  io(kAll, p.fighting);
  io(kAll, p.reflexes);
  io(kAll, p.goalieStamina);
  io(kAll, p.screening);
  io(kAll, p.gettingOpen);
  io(kAll, p.passing);
  io(kAll, p.puckHandling);
  io(kAll, p.shootingAccuracy);
  io(kAll, p.shootingRange);
  io(kAll, p.offensiveRead);
  io(kAll, p.checking);
  io(kAll, p.faceoffs);
  io(kAll, p.hitting);
  io(kAll, p.positioning);
  io(kAll, p.shotBlocking);
  io(kAll, p.stickchecking);
  io(kAll, p.defensiveRead);
  io(kAll, p.goaliePositioning);
  io(kAll, p.goaliePassing);
  io(kAll, p.pokecheck);
  io(kAll, p.blocker);
  io(kAll, p.glove);
  io(kAll, p.rebound);
  io(kAll, p.recovery);
  io(kAll, p.goaliePuckhandling);
  io(kAll, p.lowShots);
  io(kAll, p.mentalToughness);
  io(kAll, p.goalieSkating);
  io.template Dropped<quint16>(kAll, kOldValue32Dropped, kOldValues32);
  io(kAll, p.defensivePotential);
  io(kAll, p.offensivePotential);
  io(kAll, p.goaliePotential);
  io.template Dropped<qint32>(kAll, kOldValueI32Dropped);
  io.template Dropped<quint16>(kAll, kCoachingTotals, kOldCoachingValues);
  io(kCoachingTotals, p.coachingTotals);

  io(kAll, p.injuryProneness);
  io(kAll, p.injuryProneness2);
  io(kAll, p.injuryProneness3);
  io(kAll, p.injuryProneness4);
  io(kAll, p.injuryProneness5);
  io.Vector(kAll, p.injuryHistory);
  io(kAll, p.injuryHistoryCount);
  io(kAll, p.auxValueJ);
  io(kAll, p.irlDaysLeft);
  io.Rights(p);
  io.Ymd(kAll, p.waiverClaimDate);
  io(kAll, p.loanTeam);
  io.Records(kAll, p.skaterSeasonLines, kMinSkaterSeasonLineBytes);
  io.Records(kAll, p.goalieSeasonLines, kMinGoalieSeasonLineBytes);
  io.Records(kAll, p.skaterGameLines, kMinSkaterGameLineBytes);
  io.Records(kAll, p.goalieGameLines, kMinGoalieGameLineBytes);
  io(kAll, p.signingLock);
  io(kAll, p.amateurStatus);
  io(kAll, p.removed);
  io(kAll, p.retired);
  io(kAll, p.position);
  io(kAll, p.templateYears);
  io(kAll, p.templateOffensiveFigure);
  io(kAll, p.templateDefensiveFigure);
  io(kAll, p.templateGoalieFigure);
  io(kAll, p.templatePhysicalFigure);
  io(kAll, p.templateMentalFigure);
  io(kAll, p.archetype);
  io(kAll, p.mentalLevel);
  io(kAll, p.physicalLevel);
  io(kAll, p.offensiveLevel);
  io(kAll, p.defensiveLevel);
  io(kAll, p.goalieLevel);
  io.List(kAll, p.waiverClaims);
  io(kAll, p.onWaivers);
  io(kAll, p.waiversCleared);
  io(kAll, p.answered);
  io.List(kAll, p.leagueDemands);
  io(kAll, p.transferValue);
  io(kAll, p.transferQuoteDate);
  io(kAll, p.offensiveGrowthRate);
  io(kAll, p.defensiveGrowthRate);
  io(kAll, p.goalieGrowthRate);
  io(kAll, p.primaryTrainingFocus);
  io(kAll, p.auxIndexB);
  io(kAll, p.auxDateA);
  io(kAll, p.unrestrictedFreeAgent);
  io(kAll, p.rosterMoveMark);
  io(kAll, p.rosterMoveFlag);
  io(kAll, p.overallRating);
  io(kAll, p.overallPotential);
  io(kAll, p.preferredJersey);
  io(kAll, p.rosterMoveValue);
  io(kAll, p.ability);
  io(kAll, p.potential);
  io(kAll, p.scoutingError);
  io(kAll, p.traded);
  io.Records(kScoutingReports, p.scoutingReports, kMinScoutingReportBytes);
  io.template Dropped<quint16>(kOldValueU16From, kOldValueU16Dropped);
  io(kCoachingFlags, p.coachingFlagA);
  io(kCoachingFlags, p.coachingFlagB);
  io(kCoachingFlags, p.auxFlagE);
  io(kAuxValueE, p.auxValueE);
  io(kRightsLeague, p.rightsLeague);
  io(kAll, p.activeId);
  io(kAll, p.trainingFocusFlags);
  io(kAll, p.auxValueB);
  io(kAll, p.auxValueC);
  io(kAll, p.auxFlagsB);
  io(kAll, p.auxValuesD);
  io(kAll, p.auxFlagC);
  io(kAll, p.auxFlagD);
  io.Byte(kPortrait, p.photoStatus);
  io.Byte(kPortrait, p.pictureSource);
  io(kPortrait, p.pictureLocked);
  io.FaceType(kPortrait, p);
  io.GameTable(kGameTable, p);
  io(kDraftMark, p.draftMark);
  io(kAll, p.form);
  io(kAuxCounters, p.auxCounters);
  io(kCreationYear, p.statusYear);
  io.DroppedLists(kOldListsFrom, kOldListsDropped, kOldLists);
  io(kInitialDevelopmentRates, p.developmentRates);
  io(kMoodEvents, p.moodEventCount);
  io.List(kMoodEvents, p.moodEvents);
  io(kAll, p.mentalDeclineProgress);
  io(kAll, p.physicalDeclineProgress);
  io(kAll, p.offensiveDeclineProgress);
  io(kAll, p.defensiveDeclineProgress);
  io(kAll, p.goalieDeclineProgress);
  io(kAll, p.skillDeclineOnset);
  io(kAll, p.physicalDeclineOnset);
  io(kAll, p.mentalDeclineOnset);
  io(kAll, p.developmentPeak);
  io.Records(kAll, p.transactionHistory, kMinTransactionBytes);
  io(kIceTimeBonus, p.limitedIceTimeCount);
  io(kStayHomeValue, p.stayHomeValue);
  io(kWillingToLeave, p.willingToLeaveClub);
  io(kRetiredListFlag, p.inRetiredList);
  io(kRoles, p.majorRole);
  io(kRoles, p.supplementaryRole);
  io(kCondition, p.condition);
  io(kAgingGrowthStop, p.agingGrowthStopped);
  io(kCollegeCommitment, p.collegeCommitment);
  io(kDevelopmentRates, p.currentDevelopmentRates);
}

bool IsDroppedOldContract(const CContract& contract) {
  return contract.status == CContract::kEnded || contract.status == CContract::kClosedOffer ||
         contract.status == CContract::kClosedByPlayer;
}
}  // namespace

void CPlayerTransaction::Read(QDataStream& in, qint32 version) {
  in >> date >> kind >> player >> firstTeam >> secondTeam >> text;
  if (version < Since::kTransactionsWithoutFlag) {
    bool discarded = false;
    in >> discarded;
  }
}

void CPlayerTransaction::Write(QDataStream& out) const {
  out << date << kind << player << firstTeam << secondTeam << text;
}

void CPlayer::Read(QDataStream& in, qint32 version) {
  PlayerReader reader(in, version);
  TransferPlayer(reader, *this);
  if (version < Since::kDevelopmentRates) std::copy(std::begin(developmentRates), std::end(developmentRates),
                                                    std::begin(currentDevelopmentRates));
  if (version < Since::kOldContractsKept) {
    contracts.erase(std::remove_if(contracts.begin(), contracts.end(), IsDroppedOldContract), contracts.end());
    // Each contract keeps its own position in the list.
    for (int i = 0; i < contracts.size(); ++i) contracts[i].index = i;
  }
}

void CPlayer::Write(QDataStream& out) const {
  PlayerWriter writer(out);
  TransferPlayer(writer, *this);
}
