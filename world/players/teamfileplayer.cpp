// The player sections of an online-league team file. Another manager's game wrote the file, so
// the reader trusts nothing: every count is bounded by the bytes left, every index must name a
// record of this world, and a section may speak only for the players of the file's team.
#include <QBuffer>
#include <QCoreApplication>

#include "world/players/player.h"
#include "world/players/playerfileversions.h"
#include "world/players/playertypes.h"
#include "world/players/rightsindex.h"
#include "world/records/moodevent.h"
#include "world/records/store/streamutil.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/openofferindex.h"
#include "world/teams/team.h"

namespace {

// Sane upper bounds beside the bytes left in the file.
constexpr qint32 kMaxRightsEntries = 4096;
constexpr qint32 kMaxContracts = 4096;
constexpr qint32 kMaxTransactions = 1 << 16;
constexpr qint32 kMaxMoodValues = 4096;
constexpr quint16 kMaxJersey = 99;
constexpr qint32 kMaxMood = 100;
constexpr quint16 kMaxContentment = 100;
constexpr qint32 kMaxTrainingFocus = 12;
constexpr quint16 kHighestContractStatus = 7;  // a tryout contract's
// Stands in a rights entry in place of a team index; CheckRights accepts it beside kNoIndex.
constexpr qint32 kRightsReleased = -2;

QString Tr(const char* text) { return QCoreApplication::translate("TeamFile", text); }

// Bytes of the smallest record of a kind at the stream's format: its empty default.
template <class Record>
qint64 MinimumRecordBytes(const QDataStream& like) {
  // The record is written to memory with the stream's own version and byte order, because both can
  // change how Qt encodes a value. The result is at least 1, so a record that writes nothing still
  // counts as a byte.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QDataStream out(&buffer);
  out.setVersion(like.version());
  out.setByteOrder(like.byteOrder());
  Record().Write(out);
  return std::max<qint64>(1, bytes.size());
}

// The count goes out ahead of the records, so the list is walked twice. Both loops must use the
// same filter, or the reader loses its place in the stream.
void WriteContracts(QDataStream& out, const QVector<CContract>& contracts, qint32 team) {
  qint32 count = 0;
  for (const CContract& c : contracts)
    if (c.teamId == team) ++count;
  out << count;
  for (const CContract& c : contracts)
    if (c.teamId == team) c.Write(out);
}

// Appends to the list and stops at the first stream error, which can leave it incomplete; the
// caller has to look at the stream status before using it.
void ReadContracts(QDataStream& in, QVector<CContract>& contracts) {
  const qint32 n = ReadCount(in, kMaxContracts, MinimumRecordBytes<CContract>(in));
  for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
    CContract c;
    c.Read(in, PlayerFileVersion::kCurrent);
    contracts.append(c);
  }
}

// The range is tested before the lookup, and an empty slot in the list counts as no team.
bool IsTeamIndex(qint32 team) { return team >= 0 && team < g_TeamList.size() && g_TeamList.at(team); }
bool IsLeagueIndex(qint32 league) { return league >= 0 && league < g_LeagueList.size() && g_LeagueList.at(league); }

// The key team holds him: his franchise team or the holder of his rights in some league.
bool IsHeldBy(const CPlayer& player, qint32 keyTeam) {
  if (player.franchiseTeamId == keyTeam) return true;
  for (const CPlayer::RightsEntry& entry : player.rights)
    if (entry.second == keyTeam) return true;
  return false;
}

// A team he may play for after the key team's moves: none, the key team or one of its farm
// teams, the loan team given, his team as it is, or a team that holds his rights.
bool IsAllowedTeam(const CPlayer& player, qint32 keyTeam, const TeamFilePlayerSection& s) {
  if (s.team == kNoIndex || s.team == keyTeam || s.team == player.team) return true;
  // The index has to be proved here, since the next line dereferences the team.
  if (!IsTeamIndex(s.team)) return false;
  if (s.team == s.loanTeam || IsParentTeamOf(*g_TeamList.at(s.team), keyTeam)) return true;
  // These are the rights he has in this world, not those in the section, so a file can't justify a
  // team by rights it lists itself.
  for (const CPlayer::RightsEntry& entry : player.rights)
    if (entry.second == s.team) return true;
  return false;
}

// The first loop limits what the file may write, the second what it may leave out. If team 7 holds
// his rights in league 3 and the key team is 5, an entry (3, 5) passes the first loop, but the
// second refuses the section because (3, 7) is gone.
QString CheckRights(const CPlayer& player, qint32 keyTeam, const TeamFilePlayerSection& s) {
  for (const CPlayer::RightsEntry& entry : s.rights) {
    if (!IsLeagueIndex(entry.first)) return Tr("a rights entry names no league");
    const qint32 t = entry.second;
    if (t != keyTeam && t != kNoIndex && t != kRightsReleased && t != player.GetRightsTeam(entry.first))
      return Tr("a rights entry hands his rights to another team");
  }
  // Rights that another team holds stay as they are.
  for (const CPlayer::RightsEntry& held : player.rights) {
    // Negative values stand for no holder, and the key team may give up its own rights, so neither
    // has to reappear in the file.
    if (held.second < 0 || held.second == keyTeam) continue;
    if (!s.rights.contains(held)) return Tr("rights held by another team would be taken");
  }
  return QString();
}

// Contracts of the key team; with the changed flag the exporter writes those of his franchise
// team, which may be another team while the key team holds only his rights (`alsoTeam`).
QString CheckContracts(qint32 keyTeam, const QVector<CContract>& contracts, bool offersOnly, qint32 alsoTeam) {
  for (const CContract& c : contracts) {
    // The test for kNoIndex matters when no second team is allowed: without it, a contract whose
    // teamId is kNoIndex would match alsoTeam and pass.
    if (c.teamId != keyTeam && (c.teamId != alsoTeam || alsoTeam == kNoIndex))
      return Tr("a contract names another team");
    if (c.status > kHighestContractStatus) return Tr("a contract has an unknown status");
    // A team that doesn't hold the player can send offers to him, open or closed, but no contract
    // of another status.
    if (offersOnly && c.status != CContract::kOpenOffer && c.status != CContract::kClosedOffer &&
        c.status != CContract::kClosedByPlayer)
      return Tr("a contract other than an offer for another team's player");
  }
  return QString();
}

// Returns the first reason to refuse, or an empty string. It compares the section with the player
// as he is now, so it has to run before anything is applied to him.
QString CheckChangedState(const CPlayer& player, qint32 keyTeam, const TeamFilePlayerSection& s) {
  if (!IsHeldBy(player, keyTeam)) return Tr("the player belongs to another team");
  // The key team may keep him, release him or leave his franchise as it is, but not name a third
  // team.
  if (s.franchiseTeamId != keyTeam && s.franchiseTeamId != kNoIndex && s.franchiseTeamId != player.franchiseTeamId)
    return Tr("the player is handed to another team");
  if (s.loanTeam != kNoIndex && !IsTeamIndex(s.loanTeam)) return Tr("the loan team does not exist");
  if (!IsAllowedTeam(player, keyTeam, s)) return Tr("the player's team is not one of the file's organisation");
  if (s.rosterStatus < kRosterActive || s.rosterStatus > kRosterCapNotCounted) return Tr("unknown roster status");
  if (s.jersey > kMaxJersey) return Tr("jersey number out of range");
  if (s.terminationClauseLeague != kNoIndex && !IsLeagueIndex(s.terminationClauseLeague))
    return Tr("the out-clause league does not exist");
  if (s.position < kPositionNone || s.position > kPositionRightWing) return Tr("unknown position");
  if (s.primaryTrainingFocus < kNoTrainingFocus || s.primaryTrainingFocus > kMaxTrainingFocus)
    return Tr("unknown training focus");
  if (s.majorRole >= kMajorRoleCount || s.supplementaryRole >= kSupplementaryRoleCount) return Tr("unknown role");
  if (s.contentment > kMaxContentment || s.mood < 0 || s.mood > kMaxMood) return Tr("mood out of range");
  // Must come before the loop below, which steps from group to group and takes the first value of
  // each as the event's kind.
  if (s.moodEvents.size() % kMoodEventFields != 0) return Tr("mood events out of step");
  for (int i = 0; i < s.moodEvents.size(); i += kMoodEventFields)
    if (s.moodEvents.at(i) >= kMoodEventKindCount) return Tr("unknown mood event");
  // Mirrors the exporter, which writes only transactions with the key team on one side.
  for (const CPlayerTransaction& t : s.transactions)
    if (t.firstTeam != keyTeam && t.secondTeam != keyTeam) return Tr("a transaction of other teams");
  const QString rights = CheckRights(player, keyTeam, s);
  if (!rights.isEmpty()) return rights;
  // The second team allowed is his franchise in this world, not the one the section names.
  return CheckContracts(keyTeam, s.contracts, false, player.franchiseTeamId);
}

// Another team's contracts are that team's to send: appending them would only copy them again
// at every import, so they are left out.
void MergeContracts(CPlayer& player, qint32 keyTeam, const QVector<CContract>& incoming) {
  // A contract is matched by team and status. An incoming open offer takes the place of the key
  // team's first open offer, while one with a status not yet held is appended. Contracts the file
  // doesn't mention stay, and a second incoming one of the same status replaces the first.
  for (const CContract& c : incoming) {
    if (c.teamId != keyTeam) continue;
    int at = -1;
    for (int i = 0; i < player.contracts.size(); ++i) {
      const CContract& held = player.contracts.at(i);
      if (held.teamId == keyTeam && held.status == c.status) {
        at = i;
        break;
      }
    }
    if (at < 0) {
      at = player.contracts.size();
      player.contracts.append(c);
    } else {
      player.contracts[at] = c;
    }
    // A contract's index has to equal its place in this list, and the copied record brings the
    // index from the other world.
    player.contracts[at].index = at;
  }
  // The list may have grown or changed, so remembered places are dropped before the two indexes
  // are told about the player.
  player.ForgetContractPlaces();
  NoteOpenOffer(&player);       // an imported contract may be an open offer
  NoteTryoutContract(&player);  // or a tryout
}

}  // namespace

// Two flags lead each section and decide what follows: the full state, only the key team's
// contracts, or nothing. The full state wins if both are set. Field order and widths must match
// ReadTeamFilePlayerSection exactly, as nothing in the stream marks the fields. The flags aren't
// cleared here.
bool CPlayer::ExportToTeamFile(qint32 keyTeam, QDataStream& out) const {
  out << (changed != 0) << (contractsChanged != 0);
  if (changed) {
    out << jersey << franchiseTeamId << team << rosterStatus << dressed << contractStateA << contractStateB
        << terminationClauseLeague << contractStateD;
    // The cast fixes the width of the count at the 32 bits the reader expects.
    out << static_cast<qint32>(rights.size());
    for (const RightsEntry& entry : rights) out << entry.first << entry.second;
    out << loanTeam << static_cast<qint32>(position) << answered << primaryTrainingFocus << auxIndexB;
    WriteContracts(out, contracts, franchiseTeamId);
    qint32 count = 0;
    for (const CPlayerTransaction* t : transactionHistory)
      if (t && (t->firstTeam == keyTeam || t->secondTeam == keyTeam)) ++count;
    out << count;
    for (const CPlayerTransaction* t : transactionHistory)
      if (t && (t->firstTeam == keyTeam || t->secondTeam == keyTeam)) t->Write(out);
    // The reader discards moodEventCount, and the import works it out again from the list, but it
    // still has its place in the format.
    out << contentment << mood << moodEventCount;
    WriteCountedList(out, moodEvents);
    out << majorRole << supplementaryRole;
  } else if (contractsChanged) {
    WriteContracts(out, contracts, keyTeam);
  }
  return true;
}

bool ReadTeamFilePlayerSection(QDataStream& in, TeamFilePlayerSection& s) {
  // Starts from defaults, so a section object used again carries nothing over.
  s = TeamFilePlayerSection();
  in >> s.changed >> s.contractsChanged;
  if (s.changed) {
    in >> s.jersey >> s.franchiseTeamId >> s.team >> s.rosterStatus >> s.dressed >> s.contractStateA >>
        s.contractStateB >> s.terminationClauseLeague >> s.contractStateD;
    // An entry is two 32-bit numbers, so 8 bytes is the least each counted entry needs.
    const qint32 n = ReadCount(in, kMaxRightsEntries, 2 * sizeof(qint32));
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
      CPlayer::RightsEntry entry;
      in >> entry.first >> entry.second;
      s.rights.append(entry);
    }
    in >> s.loanTeam >> s.position >> s.answered >> s.primaryTrainingFocus >> s.auxIndexB;
    ReadContracts(in, s.contracts);
    const qint32 t = ReadCount(in, kMaxTransactions, MinimumRecordBytes<CPlayerTransaction>(in));
    for (qint32 i = 0; i < t && in.status() == QDataStream::Ok; ++i) {
      CPlayerTransaction entry;
      entry.Read(in, PlayerFileVersion::kCurrent);
      s.transactions.append(entry);
    }
    // Read only to keep the stream in step with the exporter.
    quint16 ignoredCount = 0;
    in >> s.contentment >> s.mood >> ignoredCount;
    ReadCountedList(in, s.moodEvents, kMaxMoodValues);
    in >> s.majorRole >> s.supplementaryRole;
  } else if (s.contractsChanged) {
    ReadContracts(in, s.contracts);
  }
  // On false the section may be half filled and must not be applied.
  return in.status() == QDataStream::Ok;
}

// An empty string means the section may be applied. A section with neither flag set asks for
// nothing and passes once the key team exists.
QString CheckTeamFilePlayerSection(const CPlayer& player, qint32 keyTeam, const TeamFilePlayerSection& s) {
  if (!IsTeamIndex(keyTeam)) return Tr("the file's team does not exist");
  if (s.changed) return CheckChangedState(player, keyTeam, s);
  // Without the full state only the key team's own contracts are accepted, and only offers if it
  // doesn't hold the player.
  if (s.contractsChanged) return CheckContracts(keyTeam, s.contracts, !IsHeldBy(player, keyTeam), kNoIndex);
  return QString();
}

// Tests nothing itself: the section must have passed CheckTeamFilePlayerSection against this same
// player, and he must not have changed since.
void ApplyTeamFilePlayerSection(CPlayer& player, qint32 keyTeam, const TeamFilePlayerSection& s) {
  if (s.changed) {
    player.jersey = s.jersey;
    player.franchiseTeamId = s.franchiseTeamId;
    player.team = s.team;
    player.rosterStatus = s.rosterStatus;
    player.dressed = s.dressed;
    player.contractStateA = s.contractStateA;
    player.contractStateB = s.contractStateB;
    player.terminationClauseLeague = s.terminationClauseLeague;
    player.contractStateD = s.contractStateD;
    // The old entries go first, so a league missing from the file doesn't keep its holder.
    // NoteRightsChange follows once the new entries are in place.
    player.rights.clear();
    for (const CPlayer::RightsEntry& entry : s.rights) player.SetRightsTeam(entry.first, entry.second);
    NoteRightsChange(&player);
    player.loanTeam = s.loanTeam;
    player.position = s.position;
    player.answered = s.answered;
    player.primaryTrainingFocus = s.primaryTrainingFocus;
    player.auxIndexB = s.auxIndexB;
    MergeContracts(player, keyTeam, s.contracts);
    const QDate today = WorldDate();
    for (const CPlayerTransaction& t : s.transactions) {
      // Only today's transactions are taken over, and one he already has is skipped, so importing
      // a file twice doesn't list it twice.
      if (t.date != today || player.HasTransaction(&t)) continue;
      // The history stores pointers, so it gets a copy of its own that outlives the section.
      player.transactionHistory.append(new CPlayerTransaction(t));
    }
    player.contentment = s.contentment;
    player.mood = s.mood;
    // The file holds his whole list: it replaces the one he has, so no event is held twice.
    player.moodEvents = s.moodEvents;
    // Counted from the list rather than taken from the file, so the two agree; the check has made
    // sure that the groups are whole.
    player.moodEventCount = static_cast<quint16>(player.moodEvents.size() / kMoodEventFields);
    player.majorRole = s.majorRole;
    player.supplementaryRole = s.supplementaryRole;
  } else if (s.contractsChanged) {
    MergeContracts(player, keyTeam, s.contracts);
  }
  // Cleared even if the section was empty, so changes made here before the import are no longer
  // marked for export.
  player.changed = 0;
  player.contractsChanged = 0;
}

// Reads, checks, then applies. On failure the player is untouched, but the stream has already
// moved on.
bool CPlayer::ImportFromTeamFile(qint32 keyTeam, QDataStream& in) {
  TeamFilePlayerSection section;
  if (!ReadTeamFilePlayerSection(in, section)) return false;
  if (!CheckTeamFilePlayerSection(*this, keyTeam, section).isEmpty()) return false;
  ApplyTeamFilePlayerSection(*this, keyTeam, section);
  return true;
}

// Writes one section per slot in list order and no player number. The reader matches sections by
// position alone, so both worlds must have the same players in the same slots.
void ExportPlayersToTeamFile(qint32 keyTeam, QDataStream& out) {
  for (const CPlayer* player : qAsConst(g_PlayerList)) {
    if (player) {
      player->ExportToTeamFile(keyTeam, out);
    } else {
      out << false << false;  // an empty slot keeps the list in step
    }
  }
}

// Changes no player: it fills and checks all sections first, so that one bad section can stop the
// import before anything is applied. On failure the sections after the bad one are still at their
// defaults.
bool ReadPlayersFromTeamFile(qint32 keyTeam, QDataStream& in, QVector<TeamFilePlayerSection>& sections,
                             QString* reason) {
  const auto refuse = [&](const QString& why) {
    if (reason) *reason = why;
    return false;
  };
  sections = QVector<TeamFilePlayerSection>(g_PlayerList.size());
  for (int i = 0; i < g_PlayerList.size(); ++i) {
    // The section is read before the slot is looked at, because an empty slot has its two flags in
    // the stream as well.
    if (!ReadTeamFilePlayerSection(in, sections[i])) return refuse(Tr("its player sections are damaged or cut short"));
    const CPlayer* player = g_PlayerList.at(i);
    if (!player) {
      if (sections.at(i).changed || sections.at(i).contractsChanged) return refuse(Tr("it names a missing player"));
      continue;
    }
    const QString why = CheckTeamFilePlayerSection(*player, keyTeam, sections.at(i));
    if (!why.isEmpty()) return refuse(Tr("player %1: %2").arg(player->GetFullName(), why));
  }
  return true;
}

// Expects sections that ReadPlayersFromTeamFile accepted for the same key team, with the player
// list unchanged in between. Empty slots are passed over.
void ApplyPlayersFromTeamFile(qint32 keyTeam, const QVector<TeamFilePlayerSection>& sections) {
  for (int i = 0; i < g_PlayerList.size() && i < sections.size(); ++i)
    if (CPlayer* player = g_PlayerList.at(i)) ApplyTeamFilePlayerSection(*player, keyTeam, sections.at(i));
}

// The import is all or nothing: players are touched only after every section has been read and
// checked. On refusal the reason is put into a message with the file's name, if the caller gave a
// place for it.
bool ImportPlayersFromTeamFile(qint32 keyTeam, QDataStream& in, const QString& fileName, QString* error) {
  QVector<TeamFilePlayerSection> sections;
  QString reason;
  if (!ReadPlayersFromTeamFile(keyTeam, in, sections, &reason)) {
    if (error) *error = Tr("The team file \"%1\" was not imported: %2.").arg(fileName, reason);
    return false;
  }
  ApplyPlayersFromTeamFile(keyTeam, sections);
  return true;
}
