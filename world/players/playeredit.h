#pragma once
#include <QDate>
#include <QMap>
#include <QString>
#include <QtGlobal>

// Edits of one player on a user's word (the player menu, the editors). Each applies its value,
// marks him changed and says PlayerEdited once; on an unknown player or a value out of range it
// answers false, changes nothing and says nothing.

constexpr int kMinEditableJersey = 1;
constexpr int kMaxEditableJersey = 99;

// His jersey number, 1..99.
bool SetPlayerJersey(qint32 player, int number);
// His position, kPositionGoalie .. kPositionRightWing.
bool SetPlayerPosition(qint32 player, int position);
// His major role (player type), 0 .. kMajorRoleCount - 1; a misfit costs mood as
// CPlayer::SetPlayerType says.
bool SetPlayerMajorRole(qint32 player, int role);
// His supplementary (team) role, 0 .. kSupplementaryRoleCount - 1.
bool SetPlayerSupplementaryRole(qint32 player, int role);
// His individual training focus: 0..7 a training area, 8..12 a new position (LD, RD, LW, C, RW).
constexpr int kMaxPrimaryTrainingFocus = 12;
bool SetPlayerTrainingFocus(qint32 player, int focus);
// Scratches him from his team's next game and its lines.
bool ScratchPlayer(qint32 player);
// Dresses him for his team's next game: CPlayer::DressForGame's answer (kDressed, or a refusal
// that changes nothing and says nothing); kDressRefusedFull for an unknown player.
int DressPlayer(qint32 player);

// --- the player editor ---
// The commissioner's player editor: every field of one player, applied at once by
// ApplyPlayerEdits together with everything that hangs on him.
class CPlayer;
class CContract;

constexpr int kEditedPositions = 6;  // G, LD, RD, LW, C, RW
constexpr quint16 kTopPositionRating = 20;
constexpr int kEditedSalaryYears = 14;
constexpr qint32 kRightsFree = -2;  // a league's rights value "Free"
constexpr qint32 kDefaultMinimumSalary = 1000;

// One attribute the editor shows in a spin box: the widget's object name, the player's value and
// the box's maximum. Potentials are the three 32-bit entries of kEditedPotentials.
struct PlayerAttributeField {
  const char* name;
  quint16 CPlayer::*value;
  int maximum;
};
struct PlayerPotentialField {
  const char* name;
  qint32 CPlayer::*value;
};
extern const PlayerAttributeField kEditedAttributes[];
extern const int kEditedAttributeCount;
extern const PlayerPotentialField kEditedPotentials[];
constexpr int kEditedPotentialCount = 3;
constexpr int kMaxEditedPotential = 1000;

// What the player editor holds for one player.
struct PlayerEdits {
  QString firstName;  // empty: "Joe"
  QString lastName;   // empty: "Average"
  QString nickname;   // empty: none
  QString city;       // a city's "City, ST, NAT" text; without an exact match the city stays
  QDate birthDate;
  quint16 height = 0, weight = 0, contentment = 0, reputation = 0;
  quint16 positions[kEditedPositions] = {};
  bool rightHanded = false;
  quint16 nation = 0, secondNation = 0;
  qint32 team = -1, franchise = -1;  // team ids; -1 free agent
  // The user chose "Free Agent" for one of the two teams: only then does that choice free him
  // from the other one as well.
  bool freeAgentChosen = false;
  bool noTrade = false, noMovement = false;
  qint32 salaries[kEditedSalaryYears][2] = {};  // from the contract's current season: major, minor
  qint32 terminationLeague = -1;
  qint32 injuryType = -1;
  quint16 injuryLength = 0;
  QDate injuryDate;
  QMap<qint32, qint32> rights;    // league index -> team id, -1 none or kRightsFree
  QMap<QString, int> attributes;  // by PlayerAttributeField/PlayerPotentialField name; the stored scale
};

// The player as the editor starts from him (the contract's rows from its current season on).
PlayerEdits ReadPlayerEdits(const CPlayer& player);

// Leaves exactly one position at the top rating: a goalie entered at 20 clears the skater
// ratings; a later skater position at 20 drops to 19; without a skater at 20 the best position
// (the goalie included, first of equals) is raised to 20.
void NormalisePositionRatings(quint16 ratings[kEditedPositions]);

// Writes the edits on player `player` and repairs what hangs on him: name table, lines,
// captaincy, franchise roster (his open trade offers close), contract (a new one with a new
// franchise; one year at the league minimum when no year remains), injury, rights (his
// franchise league's from the franchise), derived ratings, the human teams' scouting reports and
// his waiver claims. False, with nothing changed, for an unknown player or a team naming none.
// Says PlayerEdited.
bool ApplyPlayerEdits(qint32 player, const PlayerEdits& edits);

// A new player of league `league` and nation `nation` (list indexes), position 0..5 and quality
// 1..5, appended to the player list with his index as id; empty first or last name: random
// names. "Free" in every full league with an entry draft. His index, or -1 with nothing added
// when the league or the nation is missing or a value is out of range.
constexpr int kMinRequestedQuality = 1;
constexpr int kMaxRequestedQuality = 5;
qint32 CreateRequestedPlayer(qint32 league, qint32 nation, int position, int quality, const QString& first,
                             const QString& last);
