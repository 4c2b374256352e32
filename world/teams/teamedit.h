#pragma once
#include <QColor>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include "world/records/store/fwd.h"

// Edits of one team on a user's word. Each applies its change and says TeamEdited once; on an
// unknown team, player or value it answers false, changes nothing and says nothing.

// Captaincy offices: the captain and his two alternates.
constexpr int kCaptainOffice = 0;
constexpr int kFirstAlternateOffice = 1;
constexpr int kSecondAlternateOffice = 2;

// Names the player, one of the team's own, to `office` (0..2) with the captaincy mood events of
// CTeam::AppointCaptaincy; the holder of the office is named again.
bool AppointTeamCaptain(qint32 team, int office, qint32 player);

// The team's claim on a waived player, in its first free claim slot. False, with the slots
// unchanged, for an unknown team or player, a player the team has claimed already, or when all
// its claim slots are taken. Says TeamEdited.
bool ClaimWaivedPlayer(qint32 team, qint32 player);

// --- notices seen ---
// The human manager has seen what the team's notice told him, so the next check raises it no
// more. These change no record a screen shows and say nothing.

enum class TeamNotice {
  kInjury,           // the last injured player (lastInjuredPlayer)
  kInjuryReturn,     // the player who may leave the injury list (injuryReturnPlayer)
  kWaiverLoss,       // the player last lost on waivers
  kWaiverGain,       // the player last claimed on waivers
  kExtensionWindow,  // the contract extension window opened
  kRosterChange,     // the roster changed (rosterChanged)
  kPersonalMessage,  // a personal message stops the day advance
  kTradeProposal,    // a trade proposal stops the day advance
};
void SeeTeamNotice(CTeam& team, TeamNotice notice);

// --- the team editor ---
// The commissioner's team editor: names, city, colours, market, arena and the pick owners of
// the league's drafts for the next three draft years, all applied at once by ApplyTeamEdits.

// The eight colours of a team in the editor's order: the three of team-coloured styles, then the
// helmet and jersey colours of the uniform pictures.
enum TeamColourKind {
  kPrimaryColour,
  kSecondaryColour,
  kTextColour,
  kHelmetMainColour,
  kHelmetSecondColour,
  kJerseyMainColour,
  kJerseySecondColour,
  kJerseyThirdColour,
  kTeamColourKinds
};
QColor GetTeamColour(const CTeam& team, TeamColourKind kind);

// The owner of the team's pick of one year and round.
struct TeamPickOwner {
  int year = 0;
  int round = 0;
  qint32 owner = kNoIndex;  // a team index; below 0 leaves the pick as it is
};

constexpr int kEditedDraftYears = 3;
constexpr quint16 kMaxMarketSize = 5;
constexpr quint16 kMaxFanLoyalty = 4;
constexpr qint32 kMaxEditedAttendance = 30000;
constexpr qint32 kMaxEditedArenaCapacity = 100000;
constexpr quint16 kMaxArenaQuality = 5;
constexpr quint16 kMaxEditedLuxuryBoxes = 500;

// What the team editor holds for one team.
struct TeamEdits {
  QString name;
  QString nickname;
  QString abbreviation;
  QString city;  // a city's "City, ST, NAT" text; without an exact match the city stays
  bool nicknameFirst = false;
  bool alwaysNickname = false;
  // Market, fans, arena and attendance, and the chosen arena's own record, apply only with
  // `finances` (the editor hides them for a team of no league or of a generic league).
  bool finances = false;
  quint16 marketSize = 0;        // 0..kMaxMarketSize
  quint16 fanLoyalty = 0;        // 0..kMaxFanLoyalty
  qint32 arena = kNoIndex;       // an arena index; -1 none, and then no arena fields apply
  qint32 averageAttendance = 0;  // 0..kMaxEditedAttendance
  QString arenaName;
  qint32 arenaCapacity = 0;                // 0..kMaxEditedArenaCapacity
  quint16 arenaQuality = 0;                // 0..kMaxArenaQuality
  quint16 luxuryBoxes = 0;                 // 0..kMaxEditedLuxuryBoxes
  QVector<TeamPickOwner> firstDraftPicks;  // picks without such an entry stay
  QVector<TeamPickOwner> secondDraftPicks;
  QColor colours[kTeamColourKinds];  // an invalid colour keeps the team's
};

// The team as the editor starts from it; the finance and arena values are the stored ones
// (`finances` set when the team's league is a league of its own, not a generic one).
TeamEdits ReadTeamEdits(const CTeam& team);

// The first of the draft years the editor shows: the year of the draft's date, the next one
// once that date has passed, or is today and the draft is concluded.
int FirstEditedDraftYear(const CDraft& draft);
// The owners of the team's picks in its league's first (second) draft, year by year from
// FirstEditedDraftYear and round by round; empty without that draft. An owner is -1 where the
// team holds no such pick.
QVector<TeamPickOwner> ReadTeamPickOwners(const CTeam& team, bool secondDraft);

// Writes the edits on team `team`. When a helmet or jersey colour changes in an open world, the
// portraits of the team's people are marked for a new render and the uniform pictures named by
// the team's name before this edit are deleted from the game's "helmet_pics" (the two helmets and
// the cap) and "jersey_pics" (jersey and jacket) folders; a name that leaves no file name stem
// deletes nothing, nor does a path outside its folder. False, with nothing changed, for an unknown
// team, a value out of range, an unknown arena or a pick owner naming no team. Says TeamEdited.
bool ApplyTeamEdits(qint32 team, const TeamEdits& edits);
