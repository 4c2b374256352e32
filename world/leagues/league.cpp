/*
 * Loads and stores leagues as records of "leagues.dat", carries one team's waiver and
 * trading-block entries through a team file, and edits those two lists. Read and Write mirror each
 * other field by field; Read also takes older formats, while Write knows one layout.
 * ReadLeaguesFile and WriteLeaguesFile run them over g_LeagueList. A team file part passes through
 * ParseTeamFilePart, which touches no league, and then ApplyTeamFilePart, which adds the entries
 * that belong to the team. A league deletes its games, awards, penalty types and logo, but only
 * points at the players on its trading block.
 */
#include "world/leagues/league.h"

#include <QPixmap>
#include <algorithm>

#include "world/leagues/award.h"
#include "world/leagues/leaguefileversions.h"
#include "world/leagues/seasongamedates.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/penaltytype.h"
#include "world/records/store/recordfile.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"

int g_CurrentGameIndex = -1;

namespace {
constexpr qint32 kMaxListCount = 1 << 20;
// The smallest league record of any format, used to refuse impossible record counts.
constexpr qint64 kMinLeagueRecordBytes = 64;

// Element i of the stored list goes to slot i; elements beyond the slots are skipped.
void ReadStringSlots(QDataStream& in, QVector<QString>& names) {
  const qint32 n = ReadCount(in, kMaxListCount);
  for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
    QString text;
    in >> text;
    // The text is taken off the stream even when no slot exists for it, or the next field would be
    // read from the wrong place. With 8 slots, 10 stored texts lose the last 2, and 5 stored texts
    // leave slots 5 to 7 untouched.
    if (i < names.size()) names[i] = text;
  }
}

void WritePenaltyType(QDataStream& out, const CPenaltyType& p) { p.Write(out); }

// Accepts null, so callers can pass the result of a player lookup straight in.
bool IsPlayerOfTeam(const CPlayer* player, int teamIndex) { return player && player->franchiseTeamId == teamIndex; }
}  // namespace

// The name lists get their full size here because ReadStringSlots fills existing slots and never
// grows them.
CLeague::CLeague() : conferenceNames(kConferenceSlots), divisionNames(kDivisionSlots) {}

CLeague::~CLeague() {
  qDeleteAll(awards);
  qDeleteAll(penaltyTypes);
  // Deleting the logo needs the complete QPixmap type, which the header only forward-declares.
  delete logo;
  // The close step destroys leagues without freeing their schedules first.
  FreeSchedule();
  delete extraGame;
}

void CLeague::FreeSchedule() {
  qDeleteAll(schedule);
  // The deleted pointers must not stay in the list: the destructor calls this again, and a second
  // pass would delete them twice.
  schedule.clear();
}

// Expects a freshly constructed league, since tradingBlock and perLeagueValues are appended to.
// The stream carries no field names, so the order and the integer width of each field have to
// match Write exactly.
void CLeague::Read(QDataStream& in, qint32 version, int leagueCount) {
  using namespace LeagueFileVersion;
  in >> id >> isPlayable >> isFullLeague >> isOtherLeague;
  in >> name >> abbreviation >> cupName;
  ReadStringSlots(in, conferenceNames);
  ReadStringSlots(in, divisionNames);
  AppendCountedVector(in, structureHistory);
  in >> structureHistoryRows;
  AppendCountedVector(in, conferenceNameHistory);
  in >> conferenceNameHistoryCount;
  AppendCountedVector(in, divisionNameHistory);
  in >> divisionNameHistoryCount;
  in >> extraValue10 >> rulesIndex >> prestige >> extraValue11 >> basePayrollBudget;
  in >> assistsPerGoal;
  ReadArray(in, shotSaves);
  ReadArray(in, shotGoals);
  ReadArray(in, shotMisses);
  ReadArray(in, shotBlocks);
  in >> penaltiesPerGame >> reboundGoals >> reboundSaves >> reboundMisses;
  in >> parentLeagueId >> extraValue12 >> nationIndex >> regionId >> seasonPhase;
  seasonDate = ReadDateYmd(in);

  if (version < kWithoutPerLeaguePairs) {
    // Pairs (league index, value); the value of league i is that of the first pair naming i.
    QList<qint32> pairs;
    ReadCountedList(in, pairs, kMaxListCount);
    quint16 n = 0;
    in >> n;
    for (int i = 0; i < n; ++i) {
      qint32 value = 0;
      // Pairs (2, 5), (0, 1), (2, 9) with n = 3 give the values 1, 0, 5: league 1 has no pair and
      // gets 0, and the later pair for league 2 is ignored. An odd number at the end is never read
      // as half a pair.
      for (int j = 0; j + 1 < pairs.size(); j += 2) {
        if (pairs.at(j) == i) {
          value = pairs.at(j + 1);
          break;
        }
      }
      perLeagueValues.append(value);
    }
    // Leagues read later get longer lists, as the count grows with each record; GetAgreement reads
    // a missing entry as 0.
    const int leagues = leagueCount < 0 ? g_LeagueList.size() : leagueCount;
    while (perLeagueValues.size() < leagues) perLeagueValues.append(0);
  }

  ReadOwnedRecords(
      in, schedule, [](QDataStream& s, CGame& game) { game.Read(s); }, kMaxListCount);
  AppendCountedVector(in, waiverSlots);
  in >> waiverSlotCount;
  in >> draftIndex >> secondDraftIndex;
  ReadArray(in, ratingLevels);
  QList<qint32> blockIds;
  ReadCountedList(in, blockIds, kMaxListCount);
  // The file holds numbers, not players, so the player list has to be loaded before the leagues. A
  // number without a player is dropped, which also keeps nulls off the block.
  for (qint32 playerId : blockIds)
    if (CPlayer* player = GetPlayerByIndex(playerId)) tradingBlock.append(player);
  in >> juniorType >> tradeFrequency;
  ReadCountedList(in, nameHistory, kMaxListCount);
  ReadCountedList(in, extraNameList, kMaxListCount);
  in >> rosterGoalies >> rosterDefencemen >> rosterForwards >> averageTicketPrice;
  ReadOwnedRecords(
      in, penaltyTypes, [version](QDataStream& s, CPenaltyType& p) { p.Read(s, version); }, kMaxListCount);
  ReadArray(in, financeValues);
  ReadArray(in, seasonCounters);
  ReadOwnedRecords(
      in, awards, [](QDataStream& s, CAward& award) { award.Read(s); }, kMaxListCount);
  in >> divisionGames >> conferenceGames;
  if (version < kWithMaxGamesPerWeek) {
    // Older records hold a quint16 here where newer ones hold a double. It must still be consumed
    // to keep the stream aligned; maxGamesPerWeek keeps its initial 0.0.
    quint16 discarded = 0;
    in >> discarded;
  } else {
    in >> maxGamesPerWeek;
  }
  in >> firstGameDate >> defencePairs >> foreignersByRegion;
  in >> abilityLow >> abilityAverage >> abilityGood >> abilityTop >> extraValue1 >> sharedMoneyPool >>
      moneyPoolCountdown;
  in >> minPlacementRating >> extraValue4 >> extraValue5;
  ReadArray(in, rankingValues);
  in >> gameDayAccumulator >> gameDayNumber >> initialDraftIndex;
  if (version >= kWithPerLeagueList) {
    QList<qint32> values;
    ReadCountedList(in, values, kMaxListCount);
    perLeagueValues.append(values);
  }
  bool hasExtraGame = false;
  in >> extraValue8 >> hasExtraGame;
  if (hasExtraGame && in.status() == QDataStream::Ok) {
    // The league owns this game; the destructor deletes it.
    extraGame = new CGame();
    extraGame->Read(in);
  }
  ReadFromVersion(in, version, kWithPreseasonGames, preseasonGames);
  ReadFromVersion(in, version, kWithStayHomeBonus, stayHomeBonus);
  in >> forwardShootingRangeAverage >> defenceShootingRangeAverage >> hittingAverage;
  ReadFromVersion(in, version, kWithLeftUnplayed, leftUnplayed);
  ReadFromVersion(in, version, kWithWaiversSuspended, waiversSuspended);
  ReadFromVersion(in, version, kWithExtraDate2, extraDate2);
  // Older records leave the six rates at their member initialisers, such as 109.52 for
  // eventRateBase and 0.4 for fightsPerGame.
  if (version >= kWithEventRates)
    in >> eventRateBase >> fightsPerGame >> eventRate2 >> eventRate3 >> eventRate4 >> eventRate5;
  ReadFromVersion(in, version, kWithTradeRate, tradeRate);
  ReadFromVersion(in, version, kWithTradeRate, statusValue);
  ReadFromVersion(in, version, kWithDressedForwards, dressedForwards);
  ReadFromVersion(in, version, kWithDressedForwards, youthFillExempt);
  ReadFromVersion(in, version, kWithDetailLevel, detailLevel);
  ReadFromVersion(in, version, kWithRightsDuration, rightsDuration);
}

// A field added, removed or given another type here needs the same step in Read behind a new
// format version, or existing files would be read out of step.
void CLeague::Write(QDataStream& out) const {
  out << id << isPlayable << isFullLeague << isOtherLeague;
  out << name << abbreviation << cupName;
  WriteCountedVector(out, conferenceNames);
  WriteCountedVector(out, divisionNames);
  WriteCountedVector(out, structureHistory);
  out << structureHistoryRows;
  WriteCountedVector(out, conferenceNameHistory);
  out << conferenceNameHistoryCount;
  WriteCountedVector(out, divisionNameHistory);
  out << divisionNameHistoryCount;
  out << extraValue10 << rulesIndex << prestige << extraValue11 << basePayrollBudget;
  out << assistsPerGoal;
  WriteArray(out, shotSaves);
  WriteArray(out, shotGoals);
  WriteArray(out, shotMisses);
  WriteArray(out, shotBlocks);
  out << penaltiesPerGame << reboundGoals << reboundSaves << reboundMisses;
  out << parentLeagueId << extraValue12 << nationIndex << regionId << seasonPhase;
  WriteDateYmd(out, seasonDate);
  WriteOwnedRecords(out, schedule, [](QDataStream& s, const CGame& game) { game.Write(s); });
  WriteCountedVector(out, waiverSlots);
  out << waiverSlotCount;
  out << draftIndex << secondDraftIndex;
  WriteArray(out, ratingLevels);
  // The block is written by hand because it holds pointers while the file holds ids; the count is
  // a qint32 so that Read can take it as a counted list.
  out << static_cast<qint32>(tradingBlock.size());
  for (const CPlayer* player : tradingBlock) out << player->id;
  out << juniorType << tradeFrequency;
  WriteCountedList(out, nameHistory);
  WriteCountedList(out, extraNameList);
  out << rosterGoalies << rosterDefencemen << rosterForwards << averageTicketPrice;
  WriteOwnedRecords(out, penaltyTypes, WritePenaltyType);
  WriteArray(out, financeValues);
  WriteArray(out, seasonCounters);
  WriteOwnedRecords(out, awards, [](QDataStream& s, const CAward& award) { award.Write(s); });
  out << divisionGames << conferenceGames << maxGamesPerWeek;
  out << firstGameDate << defencePairs << foreignersByRegion;
  out << abilityLow << abilityAverage << abilityGood << abilityTop << extraValue1 << sharedMoneyPool
      << moneyPoolCountdown;
  out << minPlacementRating << extraValue4 << extraValue5;
  WriteArray(out, rankingValues);
  out << gameDayAccumulator << gameDayNumber << initialDraftIndex;
  WriteCountedList(out, perLeagueValues);
  out << extraValue8 << (extraGame != nullptr);
  if (extraGame) extraGame->Write(out);
  out << preseasonGames << stayHomeBonus;
  out << forwardShootingRangeAverage << defenceShootingRangeAverage << hittingAverage;
  out << leftUnplayed << waiversSuspended << extraDate2;
  out << eventRateBase << fightsPerGame << eventRate2 << eventRate3 << eventRate4 << eventRate5;
  out << tradeRate << statusValue;
  out << dressedForwards << youthFillExempt;
  out << detailLevel;
  out << rightsDuration;
}

QDate CLeague::GetFirstRegularSeasonGameDate() const { return SeasonGameDatesOf(*this).firstRegular; }

QDate CLeague::GetLastRegularSeasonGameDate() const { return SeasonGameDatesOf(*this).lastRegular; }

void CLeague::WriteTeamFilePart(int teamIndex, QDataStream& out) const {
  QVector<qint32> pairs;
  for (int i = 0; i + 1 < waiverSlots.size(); i += 2) {
    if (IsPlayerOfTeam(GetPlayerByIndex(waiverSlots.at(i)), teamIndex))
      pairs << waiverSlots.at(i) << waiverSlots.at(i + 1);
  }
  // The count is of pairs: two waived players make 4 numbers and a count of 2, which
  // ParseTeamFilePart doubles again.
  out << static_cast<qint32>(pairs.size() / 2);
  for (qint32 v : pairs) out << v;
  QList<qint32> ids;
  for (const CPlayer* player : tradingBlock)
    if (IsPlayerOfTeam(player, teamIndex)) ids << player->id;
  WriteCountedList(out, ids);
}

bool CLeague::ReadTeamFilePart(int teamIndex, QDataStream& in) {
  // Read everything first so that a damaged part changes nothing.
  TeamFilePart part;
  if (!ParseTeamFilePart(in, part)) return false;
  ApplyTeamFilePart(teamIndex, part);
  return true;
}

bool CLeague::ParseTeamFilePart(QDataStream& in, TeamFilePart& part) {
  const qint32 n = ReadCount(in, kMaxListCount);
  part.waiverPairs = QVector<qint32>(2 * n);
  for (qint32& v : part.waiverPairs) in >> v;
  part.tradingBlock.clear();
  ReadCountedList(in, part.tradingBlock, kMaxListCount);
  // One check at the end is enough, because QDataStream keeps its first error through later reads.
  // On false the part may be half filled and must not be applied.
  return in.status() == QDataStream::Ok;
}

// This only adds. A player already on the wire keeps his old days, since AddWaiverEntry refuses a
// second entry.
void CLeague::ApplyTeamFilePart(int teamIndex, const TeamFilePart& part) {
  const QVector<qint32>& pairs = part.waiverPairs;
  // Days below 0 are refused: for a player of the team, days of 3 or 0 are taken and -1 is not.
  for (int i = 0; i + 1 < pairs.size(); i += 2) {
    // Another manager's file may only speak for the players of its own team.
    if (IsPlayerOfTeam(GetPlayerByIndex(pairs.at(i)), teamIndex) && pairs.at(i + 1) >= 0)
      AddWaiverEntry(pairs.at(i), pairs.at(i + 1));
  }
  for (qint32 playerId : part.tradingBlock) {
    CPlayer* player = GetPlayerByIndex(playerId);
    if (IsPlayerOfTeam(player, teamIndex)) AddFromTradingBlock(player);
  }
}

void CLeague::AddWaiverEntry(qint32 playerIndex, qint32 days) {
  // Steps over whole pairs so that days are never compared with a player index: in 12, 5 the 5 is
  // days and does not block player 5.
  for (int i = 0; i < waiverSlots.size(); i += 2)
    if (waiverSlots.at(i) == playerIndex) return;
  waiverSlots << playerIndex << days;
  ++waiverSlotCount;
}

void CLeague::RemoveFromWaivers(qint32 playerIndex) {
  for (int i = 0; i + 1 < waiverSlots.size();) {
    if (waiverSlots.at(i) == playerIndex) {
      // The index stays put because the next pair moves into this place. Removing 7 from 7, 3, 7,
      // 1, 9, 2 takes two removals at index 0 and leaves 9, 2.
      waiverSlots.remove(i, 2);
      // The count is stored apart from the list and may differ from it; as a quint16 it would wrap
      // from 0 to 65535 without this test.
      if (waiverSlotCount > 0) --waiverSlotCount;
    } else {
      i += 2;
    }
  }
}

void CLeague::RemoveFromTradingBlock(const CPlayer* player) {
  if (!player) return;
  tradingBlock.erase(std::remove_if(tradingBlock.begin(), tradingBlock.end(),
                                    [player](const CPlayer* p) { return p == player || (p && p->id == player->id); }),
                     tradingBlock.end());
}

void CLeague::ClearWaivers() {
  waiverSlots.clear();
  waiverSlotCount = 0;
}

void CLeague::AddFromTradingBlock(CPlayer* player) {
  if (!player) {
    if (g_trace_mode) TraceLog(QStringLiteral("AddFromTradingBlock - Player -> NULL "));
    return;
  }
  // Compares ids and not addresses, so another object with the same id is refused too. The entries
  // are dereferenced untested, so the block must hold no nulls.
  for (const CPlayer* p : tradingBlock)
    if (p->id == player->id) return;
  tradingBlock.append(player);
}

const RecordFileInfo RecordFiles::Leagues{"leagues.dat", LeagueFileVersion::kCurrent, LeagueFileVersion::kWithQt5Stream,
                                          false};

bool ReadLeaguesFile(const QString& folder, QString* error) {
  // Together with `read` this gives the league count passed to Read, whatever the list's size is
  // at that moment: with 4 leagues already listed, the third record gets 7.
  const int before = g_LeagueList.size();
  int read = 0;
  qint32 version = 0;
  return ReadRecordList(
      folder, RecordFiles::Leagues, g_LeagueList, version,
      [&](QDataStream& in, CLeague& league, qint32 v) {
        g_LeagueFileVersion = v;
        // The league being read counts as one of the world's leagues.
        ++read;
        league.Read(in, v, before + read);
      },
      error, kMinLeagueRecordBytes);
}

bool WriteLeaguesFile(const QString& folder, QString* error) {
  return WriteRecordList(
      folder, RecordFiles::Leagues, g_LeagueList, [](QDataStream& out, const CLeague& league) { league.Write(out); },
      error);
}

double CLeague::GetPositionStrength(int position) const {
  const quint16* q = rankingValues;
  // The weights of each formula add up to 1, so the result stays on the scale of rankingValues. A
  // goalie with 10 in the first and 5 in the fifth gets 2 + 4 = 6; for the other positions 4, 8,
  // 12, 16 give 0.3 + 1.6 + 4.5 + 5.6 = 12.
  if (position == kPositionGoalie) return 0.2 * q[0] + 0.8 * q[4];
  return 0.075 * q[0] + 0.2 * q[1] + 0.375 * q[2] + 0.35 * q[3];
}
