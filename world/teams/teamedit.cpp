/*
 * Applies a user's edits to the stored team records. Callers name a team by index, and each edit
 * checks its input in full before writing, then emits TeamEdited once as its last step. The team
 * editor is a round trip: ReadTeamEdits copies a team into a TeamEdits, pulling finance and arena
 * numbers into the editor's ranges, and ApplyTeamEdits tests those same ranges before it writes
 * anything back. Reading, comparing and writing colours share one table of member pointers.
 * SeeTeamNotice stands apart: it gets the team itself and emits nothing.
 */
#include "world/teams/teamedit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <initializer_list>

#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/arena.h"
#include "world/records/base/filenames.h"
#include "world/records/geography.h"
#include "world/records/person.h"
#include "world/records/personpictures.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldevents.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"
#include "world/teams/teamlogo.h"

// Clears just the one field behind `notice`; the team's other notices stay pending. Player notices
// go back to kNoIndex rather than 0, because 0 is itself an index.
void SeeTeamNotice(CTeam& team, TeamNotice notice) {
  switch (notice) {
    case TeamNotice::kInjury:
      team.lastInjuredPlayer = kNoIndex;
      break;
    case TeamNotice::kInjuryReturn:
      team.injuryReturnPlayer = kNoIndex;
      break;
    case TeamNotice::kWaiverLoss:
      team.lastWaiverLoss = kNoIndex;
      break;
    case TeamNotice::kWaiverGain:
      team.lastWaiverGain = kNoIndex;
      break;
    case TeamNotice::kExtensionWindow:
      team.extensionWindowNotice = false;
      break;
    case TeamNotice::kRosterChange:
      team.rosterChanged = false;
      break;
    case TeamNotice::kPersonalMessage:
      team.personalMessageStop = false;
      break;
    case TeamNotice::kTradeProposal:
      team.tradeProposalStop = false;
      break;
  }
}

bool AppointTeamCaptain(qint32 team, int office, qint32 player) {
  CTeam* t = GetTeamByIndex(team);
  const CPlayer* p = GetPlayerByIndex(player);
  // The player is matched on the team's stored id, and the office must be 0, 1 or 2, so an office
  // of 3 is refused before AppointCaptaincy runs.
  if (!t || !p || p->team != t->id || office < kCaptainOffice || office > kSecondAlternateOffice) return false;
  t->AppointCaptaincy(office, player);
  EmitWorldEvent(TeamEdited{t->id});
  return true;
}

bool ClaimWaivedPlayer(qint32 team, qint32 player) {
  CTeam* t = GetTeamByIndex(team);
  // The order of the tests matters: AddWaiverClaim changes the slots, so it stands last and runs
  // only once the team and player exist and no claim on the player is held. Its own false ends the
  // call without an event.
  if (!t || !GetPlayerByIndex(player) || t->CheckWaiverForPlayer(player) || !t->AddWaiverClaim(player)) return false;
  EmitWorldEvent(TeamEdited{t->id});
  return true;
}

// --- the team editor ---

namespace {

// Indexed by TeamColourKind, so the entries must keep the enum's order: kHelmetMainColour is 3 and
// finds helmetColor1. A kind added to the enum needs its entry here, or its slot is a null member
// pointer.
QColor CTeam::*const kColourFields[kTeamColourKinds] = {
    &CTeam::primaryColor, &CTeam::secondaryColor, &CTeam::textColor,    &CTeam::helmetColor1,
    &CTeam::helmetColor2, &CTeam::jerseyColor1,   &CTeam::jerseyColor2, &CTeam::jerseyColor3};

const CLeague* EditedLeague(const CTeam& team) { return GetLeagueByIndex(team.league); }

// The league's own teams show their finances; a generic league's and a team without league do not.
bool HasFinances(const CTeam& team) {
  const CLeague* league = EditedLeague(team);
  return league && !league->isOtherLeague;
}

// Null for a team without a league, so callers must test the result before using the draft.
const CDraft* EditedDraft(const CTeam& team, bool second) {
  const CLeague* league = EditedLeague(team);
  return league ? GetDraftByIndex(second ? league->secondDraftIndex : league->draftIndex) : nullptr;
}

// Runs before the first write, which is what lets ApplyTeamEdits refuse an edit with nothing
// changed. Finance values are tested only when they would also be written.
bool InRange(const TeamEdits& e) {
  if (e.finances) {
    // These two fields are unsigned, so an upper bound is enough; the signed attendance and
    // capacity need both ends tested.
    if (e.marketSize > kMaxMarketSize || e.fanLoyalty > kMaxFanLoyalty) return false;
    if (e.averageAttendance < 0 || e.averageAttendance > kMaxEditedAttendance) return false;
    if (e.arena != kNoIndex && !GetArenaByIndex(e.arena)) return false;
    if (e.arenaCapacity < 0 || e.arenaCapacity > kMaxEditedArenaCapacity) return false;
    if (e.arenaQuality > kMaxArenaQuality || e.luxuryBoxes > kMaxEditedLuxuryBoxes) return false;
  }
  // A negative owner passes because ApplyPickOwners skips that pick.
  for (const QVector<TeamPickOwner>* picks : {&e.firstDraftPicks, &e.secondDraftPicks})
    for (const TeamPickOwner& pick : *picks)
      if (pick.owner >= 0 && !GetTeamByIndex(pick.owner)) return false;
  return true;
}

// Deletes `fileName` from `folder` when it is a file that lies inside that folder, links resolved.
void DeleteFileInFolder(const QDir* folder, const QString& fileName) {
  if (!folder) return;
  const QString path = PathInsideFolder(*folder, fileName);
  if (path.isEmpty()) return;
  const QFileInfo file(path);
  if (!file.isFile()) return;
  const QString base = QFileInfo(folder->absolutePath()).canonicalFilePath();
  // The resolved file must sit directly in the resolved folder. A link in the folder that points
  // to a file elsewhere resolves to another parent and is kept, as is a file in a subfolder.
  if (base.isEmpty() || QFileInfo(file.canonicalFilePath()).absolutePath() != base) return;
  QFile::remove(path);
}

// The uniform picture files of the team under its current name.
struct UniformFiles {
  QString jersey, jacket, helmet, goalieHelmet, cap;
};
UniformFiles ReadUniformFiles(const CTeam& team) {
  UniformFiles files;
  if (team.GetLogoFileName(false).isEmpty()) return files;  // the name leaves no stem
  files.jersey = team.GetJerseyImageName();
  files.jacket = team.GetJacketImageName();
  files.helmet = team.GetHelmetImageName(false, false, false);
  files.goalieHelmet = team.GetHelmetImageName(false, false, true);
  files.cap = team.GetCapImageName();
  return files;
}

// An invalid colour counts as no change, since ApplyTeamEdits leaves that colour alone. Must be
// called before the new colours are written.
bool Differs(const CTeam& team, const TeamEdits& e, std::initializer_list<TeamColourKind> kinds) {
  for (TeamColourKind kind : kinds)
    if (e.colours[kind].isValid() && e.colours[kind] != team.*kColourFields[kind]) return true;
  return false;
}

void ApplyPickOwners(CTeam& team, const QVector<TeamPickOwner>& picks, bool second) {
  for (const TeamPickOwner& pick : picks) {
    if (pick.owner < 0) continue;
    if (second)
      team.SetDaftPickOwner(pick.year, pick.round, pick.owner);
    else
      team.SetDraftPickOwner(pick.year, pick.round, pick.owner);
  }
}

}  // namespace

QColor GetTeamColour(const CTeam& team, TeamColourKind kind) {
  // kTeamColourKinds is itself a value of the enum but has no table entry; it yields an invalid
  // QColor instead of a read past the end.
  return kind >= 0 && kind < kTeamColourKinds ? team.*kColourFields[kind] : QColor();
}

TeamEdits ReadTeamEdits(const CTeam& t) {
  TeamEdits e;
  e.name = t.name;
  e.nickname = t.nickname;
  e.abbreviation = t.abbreviation;
  // Without a city the text stays empty, which ApplyTeamEdits takes as leaving the city unchanged.
  if (const CCity* city = t.city >= 0 ? GetCityByIndex(t.city) : nullptr) e.city = city->GetNameWithStateAndNation();
  e.nicknameFirst = t.nicknameFirst;
  e.alwaysNickname = t.alwaysNickname;
  e.finances = HasFinances(t);
  // Clamping keeps an untouched edit acceptable to InRange: a stored market of 7 is read as 5, and
  // applying the edit with `finances` then stores 5.
  e.marketSize = qMin(t.market, kMaxMarketSize);
  e.fanLoyalty = qMin(t.fans, kMaxFanLoyalty);
  // An index that finds no arena becomes kNoIndex; passed on as it is, it would make InRange
  // refuse the whole edit.
  e.arena = GetArenaByIndex(t.arena) ? t.arena : kNoIndex;
  e.averageAttendance = qBound(0, t.averageAttendance, kMaxEditedAttendance);
  if (const CArena* arena = GetArenaByIndex(e.arena)) {
    e.arenaName = arena->name;
    e.arenaCapacity = qBound(0, arena->capacity, kMaxEditedArenaCapacity);
    e.arenaQuality = qMin(arena->quality, kMaxArenaQuality);
    e.luxuryBoxes = qMin(arena->luxuryBoxes, kMaxEditedLuxuryBoxes);
  }
  e.firstDraftPicks = ReadTeamPickOwners(t, false);
  e.secondDraftPicks = ReadTeamPickOwners(t, true);
  for (int kind = 0; kind < kTeamColourKinds; ++kind) e.colours[kind] = t.*kColourFields[kind];
  return e;
}

int FirstEditedDraftYear(const CDraft& draft) {
  const QDate today = WorldDate();
  // On the draft day itself isConcluded decides. For a draft held in 2030, the day before gives
  // 2030 and the day after gives 2031.
  const bool passed = draft.date < today || (draft.date == today && draft.isConcluded);
  return draft.date.year() + (passed ? 1 : 0);
}

QVector<TeamPickOwner> ReadTeamPickOwners(const CTeam& team, bool secondDraft) {
  QVector<TeamPickOwner> picks;
  const CDraft* draft = EditedDraft(team, secondDraft);
  if (!draft) return picks;
  const int first = FirstEditedDraftYear(*draft);
  // Rounds count from 1. Starting at 2030 with 7 rounds, this yields 21 entries, for 2030 to 2032.
  for (int year = first; year < first + kEditedDraftYears; ++year)
    for (int round = 1; round <= draft->rounds; ++round) {
      TeamPickOwner pick;
      pick.year = year;
      pick.round = round;
      pick.owner = secondDraft ? team.GetDaftPickOwner(year, round) : team.GetDraftPickOwner(year, round);
      picks << pick;
    }
  return picks;
}

bool ApplyTeamEdits(qint32 team, const TeamEdits& e) {
  CTeam* t = GetTeamByIndex(team);
  if (!t || !InRange(e)) return false;
  // The uniform pictures carry the name the team had when they were drawn.
  const UniformFiles oldFiles = ReadUniformFiles(*t);
  // Compared now because the loop at the end overwrites the old colours.
  const bool helmetChanged = Differs(*t, e, {kHelmetMainColour, kHelmetSecondColour});
  const bool jerseyChanged = Differs(*t, e, {kJerseyMainColour, kJerseySecondColour, kJerseyThirdColour});
  const bool coloursChanged =
      helmetChanged || jerseyChanged || Differs(*t, e, {kPrimaryColour, kSecondaryColour, kTextColour});

  // Unlike the city, these texts are written as given, so an empty one replaces the stored text.
  t->name = e.name;
  t->nickname = e.nickname;
  t->abbreviation = e.abbreviation;
  if (!e.city.isEmpty()) {
    // The first city with this exact text wins; null entries are passed over.
    for (int i = 0; i < g_CityList.size(); ++i)
      if (g_CityList.at(i) && g_CityList.at(i)->GetNameWithStateAndNation() == e.city) {
        t->city = i;
        break;
      }
  }
  if (e.finances) {
    t->market = e.marketSize;
    t->fans = e.fanLoyalty;
    t->arena = e.arena;
    t->averageAttendance = e.averageAttendance;
    // This writes to the arena's own record, so another team with the same arena index gets the
    // new values too.
    if (CArena* arena = GetArenaByIndex(e.arena)) {
      arena->name = e.arenaName;
      arena->capacity = e.arenaCapacity;
      arena->quality = e.arenaQuality;
      arena->luxuryBoxes = e.luxuryBoxes;
    }
  }
  t->nicknameFirst = e.nicknameFirst;
  t->alwaysNickname = e.alwaysNickname;
  ApplyPickOwners(*t, e.firstDraftPicks, false);
  ApplyPickOwners(*t, e.secondDraftPicks, true);

  // A change to any of the eight colours marks the faces, while picture files go only for the
  // group that changed: a new jersey colour leaves the helmet and cap files in place. With no
  // world open, the colours are still stored below.
  if (coloursChanged && IsWorldOpen()) {
    MarkTeamFacesDirty(t);
    if (g_PortraitRenderer) g_PortraitRenderer->DropTeamUniforms(t->id, jerseyChanged, helmetChanged);
    if (jerseyChanged)
      for (const QString& file : {oldFiles.jersey, oldFiles.jacket}) DeleteFileInFolder(g_GameFolders.jerseyPics, file);
    if (helmetChanged)
      for (const QString& file : {oldFiles.helmet, oldFiles.goalieHelmet, oldFiles.cap})
        DeleteFileInFolder(g_GameFolders.helmetPics, file);
  }
  for (int kind = 0; kind < kTeamColourKinds; ++kind)
    if (e.colours[kind].isValid()) t->*kColourFields[kind] = e.colours[kind];
  EmitWorldEvent(TeamEdited{t->id});
  return true;
}
