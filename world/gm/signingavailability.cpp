// The signing availability of the computer's plain clubs, asked once per league and nation.
#include "world/gm/signingavailability.h"

#include <QSet>
#include <QVector>
#include <algorithm>
#include <deque>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/prefetch.h"
#include "world/records/contract.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamtypes.h"

namespace {

// kOthers*: the answer for every team but his franchise (which is asked), once given.
enum Verdict : qint8 { kUnknown, kNo, kYes, kAskTeam, kOthersUnknown, kOthersNo, kOthersYes };

constexpr int kPrintedRights = 4;  // a player with more rights entries is asked each time

// What the answer reads of the player that a signing pass may change, as it is: his franchise,
// the team and termination clause of his first current contract, whether he has a next one, his
// rights entries, signing lock, amateur status and whether he is out of the world.
struct Fingerprint {
  qint32 franchise = kNoIndex;
  qint32 currentTeam = kNoIndex;
  qint32 currentClause = kNoIndex;
  bool hasCurrent = false;
  bool hasNext = false;
  bool retired = false;
  bool removed = false;
  qint32 signingLock = 0;
  qint32 amateurStatus = 0;
  int rightsCount = -1;
  CPlayer::RightsEntry rights[kPrintedRights];
  bool operator==(const Fingerprint& o) const {
    if (franchise != o.franchise || currentTeam != o.currentTeam || currentClause != o.currentClause ||
        hasCurrent != o.hasCurrent || hasNext != o.hasNext || retired != o.retired || removed != o.removed ||
        signingLock != o.signingLock || amateurStatus != o.amateurStatus || rightsCount != o.rightsCount)
      return false;
    for (int i = 0; i < rightsCount && i < kPrintedRights; ++i)
      if (rights[i] != o.rights[i]) return false;
    return true;
  }
};

// False when the player has more rights entries than a print holds.
bool PrintOf(const CPlayer& player, Fingerprint& print) {
  print.franchise = player.franchiseTeamId;
  for (const CContract& contract : player.contracts) {
    if (contract.status == CContract::kCurrent && !print.hasCurrent) {
      print.hasCurrent = true;
      print.currentTeam = contract.teamId;
      print.currentClause = contract.terminationClauseLeague;
    } else if (contract.status == CContract::kNext) {
      print.hasNext = true;
    }
  }
  print.signingLock = static_cast<qint32>(player.signingLock);
  print.amateurStatus = static_cast<qint32>(player.amateurStatus);
  print.retired = player.retired;
  print.removed = player.removed;
  print.rightsCount = player.rights.size();
  if (print.rightsCount > kPrintedRights) return false;
  for (int i = 0; i < print.rightsCount; ++i) print.rights[i] = player.rights.at(i);
  return true;
}

}  // namespace

// The answers for the plain teams of one league and nation.
struct SigningAvailabilityAnswers {
  qint32 league = kNoIndex;
  const CNation* nation = nullptr;
  QVector<qint8> verdicts;        // by player id
  QVector<quint32> verdictPrint;  // by player id: the print number his verdict was given for
  QVector<qint32> franchises;     // by player id: his franchise, for an others' verdict
};

namespace {

using Group = SigningAvailabilityAnswers;

// A player's print is kept with a number; one that differs from the last gets a new number, and
// every group's verdict for him is asked again. With trust on, a print is taken once and trusted
// until he is noted as moved (NoteRosterMove, said before a signing changes his franchise,
// contracts or rights).
struct Memo {
  int depth = 0;
  std::deque<Group> groups;       // stable addresses for TeamSigningAvailability
  QSet<qint32> preAgreed;         // players in some team's pre-agreement list
  QVector<Fingerprint> prints;    // by player id
  QVector<quint32> printNumbers;  // by player id; 0: none taken
  QVector<bool> trusted;          // by player id: his print is as he is
  WorldEventSubscription moves;
  bool trust = false;  // kTrustUntilMoved
  bool verify = false;
  int misses = 0;
};

Memo& TheMemo() {
  static Memo memo;
  return memo;
}

bool IsPlainTeam(const CTeam& team) {
  if (team.humanControlled || team.offerSheetFlag) return false;
  for (qint32 parent : team.parentTeams)
    if (parent >= 0) return false;
  return true;
}

enum Dependence { kNoTeam, kFranchiseOnly, kEveryTeam };

// The answer may depend on the team asking: his franchise has parent teams; a team holds his
// rights; a pre-agreement. A franchise that plays in the league or is a European junior team sets
// its own club apart from the others, which all get the same answer: none of them is his
// franchise or a parent team of it (it has none, so that every level is accepted) or the holder
// of his rights (none holds them).
Dependence DependenceOnTeam(const CPlayer& player, const CLeague& league, const QSet<qint32>& preAgreed) {
  bool franchiseApart = false;
  if (const CTeam* franchise = GetTeamByIndex(player.franchiseTeamId)) {
    for (qint32 parent : franchise->parentTeams)
      if (parent >= 0) return kEveryTeam;
    const CLeague* franchiseLeague = GetLeagueByIndex(franchise->league);
    franchiseApart =
        franchise->league == league.id || (franchiseLeague && franchiseLeague->juniorType == kEuropeanJuniorLeague);
  }
  if (player.GetRightsTeam(league.id) >= 0 || preAgreed.contains(player.id)) return kEveryTeam;
  return franchiseApart ? kFranchiseOnly : kNoTeam;
}

Group& GroupOf(Memo& memo, qint32 league, const CNation* nation) {
  for (Group& group : memo.groups)
    if (group.league == league && group.nation == nation) return group;
  memo.groups.emplace_back();
  Group& group = memo.groups.back();
  group.league = league;
  group.nation = nation;
  return group;
}

// The number of the player's print as he is now.
quint32 PrintNumber(Memo& memo, const CPlayer& player) {
  const int id = player.id;
  if (id >= memo.printNumbers.size()) {
    const int size = std::max(id + 1, g_PlayerList.size());
    memo.prints.resize(size);
    memo.printNumbers.resize(size);
    memo.trusted.resize(size);
  }
  quint32& number = memo.printNumbers[id];
  const bool trusted = memo.trust && memo.trusted.at(id);
  if (trusted && !memo.verify) return number;
  Fingerprint print;
  PrintOf(player, print);
  if (number == 0 || !(memo.prints.at(id) == print)) {
    if (trusted) ++memo.misses;  // changed without a note
    memo.prints[id] = print;
    ++number;
  }
  memo.trusted[id] = true;
  return number;
}

// The memo's answer for a plain team of `league` whose answers `group` keeps.
bool Answer(Memo& memo, Group& group, const CTeam& team, const CLeague& league, CPlayer* player) {
  const quint32 number = PrintNumber(memo, *player);
  if (player->id >= group.verdicts.size()) {
    const int size = std::max(player->id + 1, g_PlayerList.size());
    group.verdicts.resize(size);
    group.verdictPrint.resize(size);
    group.franchises.resize(size);
  }
  qint8& verdict = group.verdicts[player->id];
  if (group.verdictPrint.at(player->id) != number) {
    group.verdictPrint[player->id] = number;
    const bool printed = memo.prints.at(player->id).rightsCount <= kPrintedRights;
    const Dependence dependence = printed ? DependenceOnTeam(*player, league, memo.preAgreed) : kEveryTeam;
    if (dependence == kEveryTeam) {
      verdict = kAskTeam;
    } else if (dependence == kFranchiseOnly) {
      verdict = kOthersUnknown;
      group.franchises[player->id] = memo.prints.at(player->id).franchise;
    } else {
      verdict = team.IsPlayerAvailableToSign(player, true) ? kYes : kNo;
      return verdict == kYes;
    }
  }
  if (verdict == kAskTeam) return team.IsPlayerAvailableToSign(player, true);
  if (verdict >= kOthersUnknown) {
    // His franchise as printed: the print is his as he is.
    if (team.id == group.franchises.at(player->id)) return team.IsPlayerAvailableToSign(player, true);
    if (verdict == kOthersUnknown) {
      verdict = team.IsPlayerAvailableToSign(player, true) ? kOthersYes : kOthersNo;
      return verdict == kOthersYes;
    }
    if (memo.verify && team.IsPlayerAvailableToSign(player, true) != (verdict == kOthersYes)) ++memo.misses;
    return verdict == kOthersYes;
  }
  if (memo.verify && team.IsPlayerAvailableToSign(player, true) != (verdict == kYes)) ++memo.misses;
  return verdict == kYes;
}

}  // namespace

SigningAvailabilityMemo::SigningAvailabilityMemo(Prints prints) {
  Memo& memo = TheMemo();
  if (memo.depth++ > 0) return;
  memo.trust = prints == kTrustUntilMoved;
  memo.preAgreed.clear();
  memo.moves = SubscribeWorldEvent<PlayerMoved>(WorldSubscriberRank::kObserver, [](const PlayerMoved& moved) {
    Memo& open = TheMemo();
    if (moved.player >= 0 && moved.player < open.trusted.size()) open.trusted[moved.player] = false;
  });
  for (const CTeam* team : qAsConst(g_TeamList)) {
    if (!team) continue;
    for (int row = 0; row + kPreAgreementFields <= team->preAgreementList.size(); row += kPreAgreementFields)
      memo.preAgreed.insert(team->preAgreementList.at(row));
  }
}

SigningAvailabilityMemo::~SigningAvailabilityMemo() {
  Memo& memo = TheMemo();
  if (--memo.depth > 0) {
    // The answers of an inner scope's teams go with it (a group is one league's); the prints stay.
    memo.groups.clear();
    return;
  }
  memo.moves.Reset();
  memo.groups.clear();
  memo.preAgreed.clear();
  memo.prints.clear();
  memo.printNumbers.clear();
  memo.trusted.clear();
}

TeamSigningAvailability::TeamSigningAvailability(const CTeam& team) : team_(team) {
  Memo& memo = TheMemo();
  league_ = GetLeagueByIndex(team.league);
  if (memo.depth > 0 && league_ && IsPlainTeam(team)) {
    answers_ = &GroupOf(memo, league_->id, team.GetNation());
    verdicts_ = &answers_->verdicts;
    verdictPrint_ = &answers_->verdictPrint;
    printNumbers_ = &memo.printNumbers;
    trusted_ = &memo.trusted;
  }
}

bool TeamSigningAvailability::operator()(CPlayer* player) const {
  if (!player) return false;
  if (!answers_ || player->id < 0) return team_.IsPlayerAvailableToSign(player, true);
  return Answer(TheMemo(), *answers_, team_, *league_, player);
}

KnownVerdicts TeamSigningAvailability::Known() const {
  const Memo& memo = TheMemo();
  KnownVerdicts known;
  if (!answers_ || !memo.trust || memo.verify) return known;
  known.verdicts_ = answers_->verdicts.constData();
  known.verdictPrint_ = answers_->verdictPrint.constData();
  known.printNumbers_ = memo.printNumbers.constData();
  known.trusted_ = memo.trusted.constData();
  known.franchises_ = answers_->franchises.constData();
  known.size_ = std::min(answers_->verdicts.size(), memo.printNumbers.size());
  known.team_ = team_.id;
  known.no_ = kNo;
  known.yes_ = kYes;
  known.othersNo_ = kOthersNo;
  known.othersYes_ = kOthersYes;
  return known;
}

bool AvailableToSign(const CTeam& team, CPlayer* player) { return TeamSigningAvailability(team)(player); }

void SetSigningAvailabilityVerification(bool on) {
  TheMemo().verify = on;
  TheMemo().misses = 0;
}

int SigningAvailabilityMisses() { return TheMemo().misses; }
