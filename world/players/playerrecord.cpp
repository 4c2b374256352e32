// The player save record of "players.dat" and "retired.dat": one table of the record's items
// in stream order, each with the file version that added it, walked by one reader and one
// writer.
#include <algorithm>
#include <cstddef>

#include "world/players/player.h"
#include "world/players/playerfileversions.h"
#include "world/players/scoutingreport.h"
#include "world/records/store/streamutil.h"

namespace {
// How many values or lists older files hold at places that are now skipped; a wrong number would
// shift the reading of all that follows.
constexpr int kOldCoachingValues = 9;
constexpr int kOldValues32 = 32;
constexpr int kOldLists = 5;

// The smallest stored size of each sub-record in any version, to refuse impossible counts.
constexpr qint64 kMinContractBytes = 64;
// These are lower limits, not exact sizes. One set above the real smallest size could make the
// reader refuse a valid old file.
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
    // Drops one value from each of the first seven groups, one place earlier each time: place 6 in
    // group 0, 5 in group 1, 4 in group 2. Sixteen stored values thus become fourteen, two rows of
    // 7.
    if (pos == 6 - group) continue;
    qint32 value = stored.at(i);
    // The corrections go by the place in the stored group of 8, not by the place in the converted
    // row.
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

// Supplies the reading side of the calls TransferPlayer makes. An item that the file's version
// lacks takes no bytes from the stream, and the member keeps the value it had before.
class PlayerReader : public VersionedStreamReader {
 public:
  using VersionedStreamReader::VersionedStreamReader;

  void Byte(qint32 since, qint32& value) {
    // One byte in the file, a wider integer in memory.
    if (Has(since)) value = Get<quint8>();
  }
  void FaceType(qint32 since, CPlayer& p) {
    if (Has(since)) p.SetFaceType(Get<quint8>());
  }
  // The stored values fill the table's first entries; a longer list cannot be stored.
  void PositionRatings(QVector<quint16>& values) { Leading(PlayerFileVersion::kFirst, values, 2); }
  void Contracts(QVector<CContract>& contracts) {
    const qint32 n = Count(kMaxEntries, kMinContractBytes);
    contracts.reserve(contracts.size() + n);
    // Stops at the first stream failure, so a truncated record does not go on adding empty
    // contracts.
    for (qint32 i = 0; i < n && Ok(); ++i) {
      contracts.resize(contracts.size() + 1);  // made in place, in the room reserved
      contracts.last().Read(m_in, m_version);
    }
  }
  void DraftRecords(CPlayer& p) {
    using namespace PlayerFileVersion;
    // The list comes before its row count in the stream, and the repair below needs both.
    List(kFirst, p.draftRecords, sizeof(qint32));
    Take(p.draftRecordRows);
    // Only files of these versions can hold groups of 8. A list that already divides evenly into
    // rows is left as it is, apart from bringing the row count into step.
    const bool inEights = m_version >= kWithDraftRecordsInEights && m_version < kWithoutDraftRecordsInEights;
    if (!inEights || p.draftRecords.size() % kDraftRecordFields == 0) {
      if (inEights) KeepDraftRowsInStep(p);
      return;
    }
    const int rowValues = kDraftRecordFields * p.draftRecordRows;
    // More values than the row count accounts for: the surplus is cut off and values below -1 are
    // raised to -1. With 16 values, a row count of 2 keeps the first 14, while a count of 3 leads
    // to the conversion instead.
    if (p.draftRecords.size() > rowValues) {
      p.draftRecords = p.draftRecords.mid(0, rowValues);
      for (qint32& value : p.draftRecords) value = std::max(value, -1);
    } else {
      p.draftRecords = ConvertVersion2DraftRecords(p.draftRecords);
    }
    KeepDraftRowsInStep(p);
  }
  void Rights(CPlayer& p) {
    // Older files store only the teams, one per league in index order, so the loop index stands in
    // for the league. Later files store league and team, 8 bytes per entry.
    const bool pairs = m_version >= PlayerFileVersion::kWithRightsPairs;
    const qint32 n = Count(kMaxEntries, pairs ? 8 : 4);
    for (qint32 i = 0; i < n && Ok(); ++i) {
      // Read in a statement of its own, because the order in which function arguments are
      // evaluated is not fixed and the league comes first in the stream.
      const qint32 league = pairs ? Get<qint32>() : i;
      p.SetRightsTeam(league, Get<qint32>());
    }
  }
  void GameTable(qint32 since, CPlayer& p) {
    if (!Has(since)) return;
    // Cleared first, so that a count which cannot be read leaves 0 and not an earlier value.
    p.pairListCount = 0;
    Take(p.pairListCount);
    // Replaced by the list stored, or left empty when the count cut the record off.
    if (!Has(since)) p.pairList.clear();
    List(since, p.pairList, sizeof(qint32));
  }
  // `count` lists of u16 that files of versions [since, removedIn) carry, read and dropped.
  void DroppedLists(qint32 since, qint32 removedIn, int count) {
    if (!HasUntil(since, removedIn)) return;
    QList<quint16> discarded;
    // The lists have to be read in full although nobody uses them, since only that brings the
    // stream to the next item.
    for (int i = 0; i < count; ++i) List(since, discarded, sizeof(quint16));
  }

 private:
  // A partial row of a converted table is dropped, so that rows x 7 values remain.
  static void KeepDraftRowsInStep(CPlayer& p) {
    // The row count follows from the list, not the other way round: 16 values give 2 rows, and the
    // last 2 values are cut.
    p.draftRecordRows = static_cast<quint16>(p.draftRecords.size() / kDraftRecordFields);
    p.draftRecords = p.draftRecords.mid(0, kDraftRecordFields * p.draftRecordRows);
  }
};

// Writes every item in the current layout; dropped items are not written.
class PlayerWriter : public VersionedStreamWriter {
 public:
  using VersionedStreamWriter::VersionedStreamWriter;

  // The version argument is ignored because a save holds the current layout. It is there so that
  // the same TransferPlayer call fits reader and writer. Only the low 8 bits are kept, so a value
  // has to lie within 0 to 255 to survive a round trip.
  void Byte(qint32, qint32 value) { Put(static_cast<quint8>(value)); }
  void FaceType(qint32, const CPlayer& p) { Put(static_cast<quint8>(p.faceType)); }
  void PositionRatings(const QVector<quint16>& values) { Counted(values); }
  void Contracts(const QVector<CContract>& contracts) {
    Put(static_cast<qint32>(contracts.size()));
    for (const CContract& contract : contracts) contract.Write(m_out);
  }
  // List first, then row count, as PlayerReader::DraftRecords expects them.
  void DraftRecords(const CPlayer& p) {
    Counted(p.draftRecords);
    Put(p.draftRecordRows);
  }
  // Uses the pair form, a count followed by league and team for each entry, which the reader
  // expects from kWithRightsPairs on.
  void Rights(const CPlayer& p) {
    Put(static_cast<qint32>(p.rights.size()));
    for (const CPlayer::RightsEntry& entry : p.rights) {
      Put(entry.first);
      Put(entry.second);
    }
  }
  void GameTable(qint32, const CPlayer& p) {
    Put(p.pairListCount);
    Counted(p.pairList);
  }
  void DroppedLists(qint32, qint32, int) {}
};

// PlayerWriter's bytes, for a record buffer: the counting pass or the writing pass of a
// RecordRunIo (the counts of lists and sub-records are fixed values, their entries are not).
template <bool kWrite>
class PlayerRunIo : public RecordRunIo<kWrite> {
  using Base = RecordRunIo<kWrite>;

 public:
  using Base::Base;

  // Members of the base need this-> throughout this class: the base depends on kWrite, so plain
  // names would not be looked up in it. Each method must give the same bytes as its namesake in
  // PlayerWriter, and a change to one has to be made in both.
  void Byte(qint32, qint32 value) { this->Fixed(static_cast<quint8>(value)); }
  void FaceType(qint32, const CPlayer& p) { this->Fixed(static_cast<quint8>(p.faceType)); }
  void PositionRatings(const QVector<quint16>& values) { this->Counted(values); }
  void Contracts(const QVector<CContract>& contracts) {
    this->Fixed(static_cast<qint32>(contracts.size()));
    // A contract writes itself to a QDataStream, so it is handed one here instead of going into
    // the buffer value by value.
    this->Through([&](QDataStream& out) {
      for (const CContract& contract : contracts) contract.Write(out);
    });
  }
  void DraftRecords(const CPlayer& p) {
    this->Counted(p.draftRecords);
    this->Fixed(p.draftRecordRows);
  }
  void Rights(const CPlayer& p) {
    this->Fixed(static_cast<qint32>(p.rights.size()));
    this->Checked([&] {
      for (const CPlayer::RightsEntry& entry : p.rights) {
        // League before team, the same order as in PlayerWriter::Rights.
        RecordStreamFast::Write(*this->m_buffer, entry.first);
        RecordStreamFast::Write(*this->m_buffer, entry.second);
      }
    });
  }
  void GameTable(qint32, const CPlayer& p) {
    this->Fixed(p.pairListCount);
    this->Counted(p.pairList);
  }
  void DroppedLists(qint32, qint32, int) {}
};

// The record's items in stream order.
template <class Io, class P>
void TransferPlayer(Io& io, P& p) {
  using namespace PlayerFileVersion;
  // The stream carries no names or tags, so the order and type of these calls are the file format.
  // Moving, removing or retyping a line makes existing saves unreadable from that point on. A new
  // item needs its own version constant, and an item no longer wanted becomes a Dropped entry in
  // the same place.
  io(kFirst, p.firstNameId);
  io(kFirst, p.lastNameId);
  io(kFirst, p.thirdNameId);
  io.Ymd(kFirst, p.birthDate);
  io(kFirst, p.nationality);
  io(kFirst, p.secondNationality);
  io(kFirst, p.thirdNationality);
  io(kFirst, p.birthCity);
  io(kFirst, p.favouriteTeam1);
  io(kFirst, p.favouriteTeam2);
  io(kFirst, p.dislikedTeam);
  io(kFirst, p.team);
  io(kFirst, p.teamBoundValue);
  io(kFirst, p.contentment);
  io(kFirst, p.mood);
  io(kFirst, p.id);
  io(kFirst, p.uniqueKey);
  io(kFirst, p.auxTextA);
  io(kFirst, p.auxTextB);
  io(kFirst, p.weight);
  io(kFirst, p.height);
  io(kFirst, p.handedness);
  // Has no version argument, as this table is in files of every version; the same goes for the
  // draft records, contracts and rights.
  io.PositionRatings(p.positionRatings);
  io(kFirst, p.positionRatingRows);
  io(kFirst, p.jersey);
  io(kFirst, p.active);
  io(kFirst, p.franchiseTeamId);
  io(kFirst, p.rosterStatus);
  io(kFirst, p.dressed);
  io.DraftRecords(p);
  io(kFirst, p.reputation);
  io(kFirst, p.energy);
  io(kFirst, p.injury);
  io(kFirst, p.injuryDaysLeft);
  io(kFirst, p.injuryDate);
  io(kFirst, p.playingHurt);
  io(kFirst, p.injuryReduction);
  io(kFirst, p.careerEndingInjury);
  io(kFirst, p.auxValueI);
  // The type gives the width to skip, two bytes here, in files older than the second version. The
  // word `template` is required because Io is a template parameter, and without it the < would be
  // parsed as a comparison.
  io.template Dropped<quint16>(kFirst, kWithoutInjuryValue);
  io.Contracts(p.contracts);
  io(kFirst, p.contractStateA);
  io(kFirst, p.contractStateB);
  io(kFirst, p.terminationClauseLeague);
  io(kFirst, p.prefersStrongerLeague);
  io(kFirst, p.acceptsTwoWay);
  // A later addition in the middle of the record: the version decides whether an item is present,
  // while the place in this list decides where it is.
  io(kWithOfferSheetWait, p.waitsForOfferSheets);
  io(kFirst, p.contractStateD);
  io.template Dropped<quint16>(kFirst, kWithoutContractValue);

  // Personality, then the ratings by group (the ambition value sits among the mental ratings).
  io(kFirst, p.bigGames);
  io(kFirst, p.consistency);
  io(kFirst, p.greed);
  io(kFirst, p.adaptability);
  io(kFirst, p.loyalty);
  io(kFirst, p.coachability);
  io(kFirst, p.aging);
  io(kFirst, p.sportsmanship);
  io(kFirst, p.passShootTendency);
  io(kFirst, p.aggression);
  io(kFirst, p.bravery);
  io(kFirst, p.determination);
  io(kFirst, p.teamplayer);
  io(kFirst, p.leadership);
  io(kFirst, p.temperament);
  io(kFirst, p.professionalism);
  io(kFirst, p.ambition);
  io(kFirst, p.acceleration);
  io(kFirst, p.agility);
  io(kFirst, p.balance);
  io(kFirst, p.speed);
  io(kFirst, p.stamina);
  io(kFirst, p.strength);
  io(kFirst, p.fighting);
  io(kFirst, p.reflexes);
  io(kFirst, p.goalieStamina);
  io(kFirst, p.screening);
  io(kFirst, p.gettingOpen);
  io(kFirst, p.passing);
  io(kFirst, p.puckHandling);
  io(kFirst, p.shootingAccuracy);
  io(kFirst, p.shootingRange);
  io(kFirst, p.offensiveRead);
  io(kFirst, p.checking);
  io(kFirst, p.faceoffs);
  io(kFirst, p.hitting);
  io(kFirst, p.positioning);
  io(kFirst, p.shotBlocking);
  io(kFirst, p.stickchecking);
  io(kFirst, p.defensiveRead);
  io(kFirst, p.goaliePositioning);
  io(kFirst, p.goaliePassing);
  io(kFirst, p.pokecheck);
  io(kFirst, p.blocker);
  io(kFirst, p.glove);
  io(kFirst, p.rebound);
  io(kFirst, p.recovery);
  io(kFirst, p.goaliePuckhandling);
  io(kFirst, p.lowShots);
  io(kFirst, p.mentalToughness);
  io(kFirst, p.goalieSkating);
  // Skips 32 values of two bytes, 64 bytes in all, in files from before kWithoutOldValues32.
  io.template Dropped<quint16>(kFirst, kWithoutOldValues32, kOldValues32);
  io(kFirst, p.defensivePotential);
  io(kFirst, p.offensivePotential);
  io(kFirst, p.goaliePotential);
  io.template Dropped<qint32>(kFirst, kWithoutOldValueI32);
  io.template Dropped<quint16>(kFirst, kWithoutOldCoachingValues, kOldCoachingValues);
  io(kWithCoachingTotals, p.coachingTotals);

  io(kFirst, p.injuryProneness);
  io(kFirst, p.injuryProneness2);
  io(kFirst, p.injuryProneness3);
  io(kFirst, p.injuryProneness4);
  io(kFirst, p.injuryProneness5);
  io.List(kFirst, p.injuryHistory);
  io(kFirst, p.injuryHistoryCount);
  io(kFirst, p.auxValueJ);
  io(kFirst, p.irlDaysLeft);
  io.Rights(p);
  io.Ymd(kFirst, p.waiverClaimDate);
  io(kFirst, p.loanTeam);
  // The last argument is the least number of bytes one entry can take, against which a stored
  // count can be checked before entries are made.
  io.Records(kFirst, p.skaterSeasonLines, kMinSkaterSeasonLineBytes);
  io.Records(kFirst, p.goalieSeasonLines, kMinGoalieSeasonLineBytes);
  io.Records(kFirst, p.skaterGameLines, kMinSkaterGameLineBytes);
  io.Records(kFirst, p.goalieGameLines, kMinGoalieGameLineBytes);
  io(kFirst, p.signingLock);
  io(kFirst, p.amateurStatus);
  io(kFirst, p.removed);
  io(kFirst, p.retired);
  io(kFirst, p.position);
  io(kFirst, p.templateYears);
  io(kFirst, p.templateOffensiveFigure);
  io(kFirst, p.templateDefensiveFigure);
  io(kFirst, p.templateGoalieFigure);
  io(kFirst, p.templatePhysicalFigure);
  io(kFirst, p.templateMentalFigure);
  io(kFirst, p.archetype);
  io(kFirst, p.mentalLevel);
  io(kFirst, p.physicalLevel);
  io(kFirst, p.offensiveLevel);
  io(kFirst, p.defensiveLevel);
  io(kFirst, p.goalieLevel);
  io.List(kFirst, p.waiverClaims, sizeof(qint32));
  io(kFirst, p.onWaivers);
  io(kFirst, p.waiversCleared);
  io(kFirst, p.answered);
  io.List(kFirst, p.leagueDemands, sizeof(qint32));
  io(kFirst, p.transferValue);
  io(kFirst, p.transferQuoteDate);
  io(kFirst, p.offensiveGrowthRate);
  io(kFirst, p.defensiveGrowthRate);
  io(kFirst, p.goalieGrowthRate);
  io(kFirst, p.primaryTrainingFocus);
  io(kFirst, p.auxIndexB);
  io(kFirst, p.auxDateA);
  io(kFirst, p.unrestrictedFreeAgent);
  io(kFirst, p.rosterMoveMark);
  io(kFirst, p.rosterMoveFlag);
  io(kFirst, p.overallRating);
  io(kFirst, p.overallPotential);
  io(kFirst, p.preferredJersey);
  io(kFirst, p.rosterMoveValue);
  io(kFirst, p.ability);
  io(kFirst, p.potential);
  io(kFirst, p.scoutingError);
  io(kFirst, p.traded);
  io.Records(kWithScoutingReports, p.scoutingReports, kMinScoutingReportBytes);
  // Here the value was itself added later, so only versions from the first constant up to, but not
  // including, the second contain it.
  io.template Dropped<quint16>(kWithOldValueU16, kWithoutOldValueU16);
  io(kWithCoachingFlags, p.coachingFlagA);
  io(kWithCoachingFlags, p.coachingFlagB);
  io(kWithCoachingFlags, p.auxFlagE);
  io(kWithAuxValueE, p.auxValueE);
  io(kWithRightsLeague, p.rightsLeague);
  io(kFirst, p.activeId);
  io(kFirst, p.trainingFocusFlags);
  io(kFirst, p.auxValueB);
  io(kFirst, p.auxValueC);
  io(kFirst, p.auxFlagsB);
  io(kFirst, p.auxValuesD);
  io(kFirst, p.auxFlagC);
  io(kFirst, p.auxFlagD);
  // Written as a single byte, unlike the items passed to io directly, so reader and writers must
  // all go through Byte for it.
  io.Byte(kWithPortrait, p.photoStatus);
  io.Byte(kWithPortrait, p.pictureSource);
  io(kWithPortrait, p.pictureLocked);
  // On reading, the value passes through SetFaceType instead of being stored in the member
  // directly.
  io.FaceType(kWithPortrait, p);
  io.GameTable(kWithGameTable, p);
  io(kWithDraftMark, p.draftMark);
  io(kFirst, p.form);
  io(kWithAuxCounters, p.auxCounters);
  io(kWithStatusYear, p.statusYear);
  // Reads past the old lists in the versions that have them; both writing classes do nothing here.
  io.DroppedLists(kWithOldLists, kWithoutOldLists, kOldLists);
  // In files older than kWithCurrentDevelopmentRates these values also serve as the current rates,
  // which CPlayer::Read copies after the transfer.
  io(kWithInitialDevelopmentRates, p.developmentRates);
  // The count is an item of its own, apart from the length stored with the list that follows.
  io(kWithMoodEvents, p.moodEventCount);
  io.List(kWithMoodEvents, p.moodEvents, sizeof(quint16));
  io(kFirst, p.mentalDeclineProgress);
  io(kFirst, p.physicalDeclineProgress);
  io(kFirst, p.offensiveDeclineProgress);
  io(kFirst, p.defensiveDeclineProgress);
  io(kFirst, p.goalieDeclineProgress);
  io(kFirst, p.skillDeclineOnset);
  io(kFirst, p.physicalDeclineOnset);
  io(kFirst, p.mentalDeclineOnset);
  io(kFirst, p.developmentPeak);
  io.Records(kFirst, p.transactionHistory, kMinTransactionBytes);
  io(kWithIceTimeBonus, p.limitedIceTimeCount);
  io(kWithStayHomeValue, p.stayHomeValue);
  io(kWithWillingToLeave, p.willingToLeaveClub);
  io(kWithRetiredListFlag, p.inRetiredList);
  io(kWithRoles, p.majorRole);
  io(kWithRoles, p.supplementaryRole);
  io(kWithCondition, p.condition);
  io(kWithAgingGrowthStop, p.agingGrowthStopped);
  io(kWithCollegeCommitment, p.collegeCommitment);
  // Absent from older files; CPlayer::Read then fills it from developmentRates.
  io(kWithCurrentDevelopmentRates, p.currentDevelopmentRates);
  io(kWithInjuryCapRelief, p.injuryCapRelief);
  io(kWithReplacementLink, p.replacementId);
  io(kWithNewGameValues, p.veteranValue);
  io(kWithNewGameValues, p.coachabilityRoll);
  io(kWithWaiverState, p.waiverDestination);
  io(kWithWaiverState, p.waiverStatus);
}

// One list for both directions, as with TransferPlayer: T is const when writing and plain when
// reading.
template <class Io, class T>
void TransferTransaction(Io& io, T& t) {
  using namespace PlayerFileVersion;
  io(kFirst, t.date);
  io(kFirst, t.kind);
  io(kFirst, t.player);
  io(kFirst, t.firstTeam);
  io(kFirst, t.secondTeam);
  io(kFirst, t.text);
  // A one-byte flag that older files carry at the end of each transaction; left unread, it would
  // be taken for the start of the next one.
  io.template Dropped<bool>(kFirst, kWithoutTransactionFlag);
}

}  // namespace

// The version is that of the enclosing player file, because transactions are tested against the
// same PlayerFileVersion constants.
void CPlayerTransaction::Read(QDataStream& in, qint32 version) {
  VersionedStreamReader reader(in, version);
  TransferTransaction(reader, *this);
}

void CPlayerTransaction::Write(QDataStream& out) const {
  // The lambda takes its io as auto because it has to work with both classes named here, the
  // buffered RecordRunIo and the plain stream writer.
  WriteRecordInRuns<RecordRunIo, VersionedStreamWriter>(
      out, *this, [](auto& io, const CPlayerTransaction& record) { TransferTransaction(io, record); });
}

// Reads the record first and then brings it up to date. These steps need the whole record, so they
// cannot move into TransferPlayer, which also serves writing.
void CPlayer::Read(QDataStream& in, qint32 version) {
  PlayerReader reader(in, version);
  TransferPlayer(reader, *this);
  ClampRatingsToScale();
  // Without this copy, a player from an older file would keep whatever current rates he had before
  // reading. The target array must be at least as long as the source.
  if (version < PlayerFileVersion::kWithCurrentDevelopmentRates)
    std::copy(std::begin(developmentRates), std::end(developmentRates), std::begin(currentDevelopmentRates));
  // Applies only to files from before old contracts were kept; in newer ones the finished
  // contracts are part of the record and must stay.
  if (version < PlayerFileVersion::kWithOldContractsKept) PurgeOldContracts();
}

void CPlayer::Write(QDataStream& out) const {
  // PlayerRunIo and PlayerWriter both walk the same TransferPlayer list, so the item order is the
  // same whichever of them produces the bytes.
  WriteRecordInRuns<PlayerRunIo, PlayerWriter>(out, *this,
                                               [](auto& io, const CPlayer& record) { TransferPlayer(io, record); });
}
