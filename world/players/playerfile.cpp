/*
 * Binds the player, retired and template lists to their files through shared record-list helpers.
 * The wrappers supply a file description, a routine for one record and, when reading, the smallest
 * size a record can have; failure comes back as false. Two readers fill a list the caller passes
 * in, while the other functions work on the global lists. Only the players read does extra work:
 * it gathers notes on offers and contracts record by record and hands them on once the whole list
 * is in place.
 */
#include "world/players/playerfile.h"

#include "world/players/player.h"
#include "world/players/playerfileversions.h"
#include "world/players/playertemplate.h"
#include "world/players/templatefileversions.h"
#include "world/records/store/worldlists.h"
#include "world/teams/capcommitments.h"
#include "world/teams/openofferindex.h"

namespace {
// No player record of any version is shorter; a count that could not fit is refused.
constexpr qint64 kMinPlayerRecordBytes = 256;
// The name text and 53 u16.
constexpr qint64 kMinTemplateRecordBytes = 4 + 53 * 2;
}  // namespace

namespace RecordFiles {
const RecordFileInfo Players{"players.dat", PlayerFileVersion::kCurrent, PlayerFileVersion::kWithQt5Stream, false};
const RecordFileInfo Retired{"retired.dat", PlayerFileVersion::kCurrent, PlayerFileVersion::kWithQt5Stream, false};
const RecordFileInfo Templates{"template.dat", TemplateFileVersion::kCurrent, TemplateFileVersion::kWithQt5Stream,
                               false};
}  // namespace RecordFiles

bool ReadPlayerList(const QString& folder, const RecordFileInfo& info, QList<CPlayer*>& out, qint32& version,
                    QString* error, const RecordProgress& progress) {
  qint32 readVersion = 0;
  QList<CPlayer*> read;
  if (!ReadRecordList(folder, info, read, readVersion, ReadRecordMember<CPlayer>, error, kMinPlayerRecordBytes,
                      progress))
    return false;
  // Appends, so entries already in `out` stay in front of the new ones; the version is handed over
  // only here, after the read has succeeded.
  out.append(read);
  version = readVersion;
  return true;
}

bool ReadTemplateList(const QString& folder, QList<CPlayerTemplate*>& out, qint32& version, QString* error) {
  qint32 readVersion = 0;
  QList<CPlayerTemplate*> read;
  // A template takes at least 4 + 53 * 2 = 110 bytes, so 1100 bytes of records can hold ten at
  // most.
  if (!ReadRecordList(folder, RecordFiles::Templates, read, readVersion, ReadRecordMember<CPlayerTemplate>, error,
                      kMinTemplateRecordBytes))
    return false;
  out.append(read);
  version = readVersion;
  return true;
}

bool ReadPlayersFile(const QString& folder, QString* error, const RecordProgress& progress) {
  // The open offers and the counted contracts are noted while each record's contracts are at hand,
  // for the load's indexes.
  OpenOfferReadNotes offers;
  CapCommitmentReadNotes commitments;
  const auto readOne = [&offers, &commitments](QDataStream& in, CPlayer& player, qint32 version) {
    player.Read(in, version);
    // Both notes look at the player's contracts, so they must come after Read, which fills them.
    offers.Note(player);
    commitments.Note(player);
  };
  if (!ReplaceRecordList(folder, RecordFiles::Players, g_PlayerList, g_PlayerFileVersion, readOne, error,
                         kMinPlayerRecordBytes, progress))
    return false;
  // Reached only once g_PlayerList holds the new players; after a failed read the notes end with
  // this call and nothing is kept from them.
  offers.Keep(g_PlayerList);
  commitments.Keep(g_PlayerList);
  return true;
}

bool WritePlayersFile(const QString& folder, QString* error) {
  return WriteRecordList(folder, RecordFiles::Players, g_PlayerList, WriteRecordMember<CPlayer>, error);
}

bool ReadRetiredFile(const QString& folder, QString* error, const RecordProgress& progress) {
  // Retired players go through the plain member reader: no offers or contracts are noted for them.
  return ReplaceRecordList(folder, RecordFiles::Retired, g_RetiredPlayerList, g_PlayerFileVersion,
                           ReadRecordMember<CPlayer>, error, kMinPlayerRecordBytes, progress);
}

bool WriteRetiredFile(const QString& folder, QString* error) {
  return WriteRecordList(folder, RecordFiles::Retired, g_RetiredPlayerList, WriteRecordMember<CPlayer>, error);
}

bool ReadTemplatesFile(const QString& folder, QString* error) {
  return ReplaceRecordList(folder, RecordFiles::Templates, g_TemplateList, g_TemplateFileVersion,
                           ReadRecordMember<CPlayerTemplate>, error, kMinTemplateRecordBytes);
}

bool WriteTemplatesFile(const QString& folder, QString* error) {
  return WriteRecordList(folder, RecordFiles::Templates, g_TemplateList, WriteRecordMember<CPlayerTemplate>, error);
}
