// Play-by-play phrase builders of the game record: each asks the text library for one line of
// its category, with the game and the people and teams of the moment as the request's objects.
#include <QCoreApplication>

#include "world/players/player.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
// Translated once: the program installs its translator at start-up, before any game.
const QString& FaceoffPrefix() {
  // The static is filled by the first faceoff line and kept for the rest of the run, so a
  // translator installed after that would leave the prefix in the earlier language.
  static const QString prefix = QCoreApplication::translate("CGame", "Faceoff: ");
  return prefix;
}

// One (object, kind) pair of a request; an absent object still carries its kind.
struct Pair {
  CTextObject object;
  int kind = kTextNone;
};
// Takes the base class but labels the object as a player. A null player gives (null, kTextPlayer),
// which is a different request from an unused slot (null, kTextNone).
Pair Player(const CPerson* player) { return {player, kTextPlayer}; }
// ShotLine and HomeOnly pass null here to hold a team position open without naming a team.
Pair Team(const CTeam* team) { return {team, kTextTeam}; }

// Accepts null, so callers can pass on a missing goalie or opponent unchecked. The lookup goes to
// the ordinary team list whatever the game type, so in an all-star game it gives the team of the
// player's own index and not his all-star side.
const CTeam* TeamOf(const CPerson* person) { return person ? GetTeamByIndex(person->GetTeamIndex()) : nullptr; }

// The game's home or away team; an all-star game's teams are in the all-star list.
const CTeam* GameTeam(const CGame& game, bool home) {
  // The ids are indexes into one of two lists, so the same number can mean an ordinary or an
  // all-star team, and the game type has to decide which.
  const int index = home ? game.GetHomeTeamId() : game.GetAwayTeamId();
  return game.type == CGame::kAllStarGame ? GetAllStarTeamByIndex(index) : GetTeamByIndex(index);
}

// The side facing the person: the away team when he plays for the home team, else the home team.
const CTeam* OpponentOf(const CGame& game, const CPlayer* person) {
  // Stays false for a null person, for one without a team and for one whose team is not the home
  // team; these get the home team as the facing side.
  bool homeSide = false;
  if (game.type == CGame::kAllStarGame) {
    const CTeam* home = GameTeam(game, true);
    // All-star sides are told apart by roster, since the player's team index points to the
    // ordinary list. The const_cast just makes the pointer fit the roster's element type; contains
    // compares pointers and does not change the player.
    homeSide = person && home && home->allStarRoster.contains(const_cast<CPlayer*>(person));
  } else if (const CTeam* team = TeamOf(person)) {
    // Example with home team 4 and away team 9: a player of team 4 gets team 9, a player of team 9
    // gets team 4, and a player of some third team also gets team 4.
    homeSide = team->id == game.GetHomeTeamId();
  }
  return GameTeam(game, !homeSide);
}

// The request: the game first, then up to five pairs; the rest hold nothing. The text is the
// caller's own, made outside the library's result ring.
template <typename... Pairs>
QString Ask(const CGame& game, int category, const Pairs&... pairs) {
  // A sixth pair would run past the end of the arrays; with the strict less-than, five pairs
  // compile and six stop the build.
  static_assert(sizeof...(Pairs) < CTextContext::kRequestSlots, "a request holds the game and five pairs");
  CTextRequest request;
  request.category = category;
  // Position 0 belongs to the game, so a caller's first pair lands in slot 1. The slot numbers in
  // the comments below count this way.
  request.objects[0] = &game;
  request.kinds[0] = kTextGame;
  // The fold below runs left to right, so the order of the arguments is the order of the slots.
  // Afterwards i is the first free slot: 5 with four pairs, 1 with none.
  int i = 1;
  ((request.objects[i] = pairs.object, request.kinds[i] = pairs.kind, ++i), ...);
  // Both arrays are written to the end, so no slot depends on how CTextRequest starts out. With
  // two pairs, slots 3, 4 and 5 become (null, kTextNone).
  for (; i < CTextContext::kRequestSlots; ++i) {
    request.objects[i] = nullptr;
    request.kinds[i] = kTextNone;
  }
  return CTextLibrary::TakeText(request);
}

// The patterns the categories share.
QString TwoAndTheirTeams(const CGame& game, int category, const CPlayer* p1, const CPlayer* p2) {
  // Players in slots 1 and 2, their teams in 3 and 4 in the same order. Two teammates give the
  // same team twice, and a null player leaves his team slot null with its kind kept.
  return Ask(game, category, Player(p1), Player(p2), Team(TeamOf(p1)), Team(TeamOf(p2)));
}
// A shot line: the goalie's team, or the shooter's when the net is empty; then an empty team.
QString ShotLine(const CGame& game, int category, const CPlayer* shooter, const CPlayer* goalie) {
  // With a shooter of team 4 and a goalie of team 9 the team is 9; with a null goalie it is 4.
  // Without this test TeamOf(nullptr) would leave an empty-net line with no team at all.
  const CTeam* team = goalie ? TeamOf(goalie) : TeamOf(shooter);
  return Ask(game, category, Player(shooter), Player(goalie), Team(team), Team(nullptr));
}
// Slot 4 is derived from p1 and the game, not from p2, so it names the other side even if p2 is
// null or a teammate. For two players of home team 4 against team 9, slots 3 and 4 hold 4 and 9,
// where TwoAndTheirTeams would give 4 and 4.
QString TwoAndSides(const CGame& game, int category, const CPlayer* p1, const CPlayer* p2) {
  return Ask(game, category, Player(p1), Player(p2), Team(TeamOf(p1)), Team(OpponentOf(game, p1)));
}
// With one player the teams move up to slots 2 and 3, against 3 and 4 in TwoAndSides. Moving a
// category from one helper to the other therefore changes what its template finds there.
QString OneAndSides(const CGame& game, int category, const CPlayer* p1) {
  return Ask(game, category, Player(p1), Team(TeamOf(p1)), Team(OpponentOf(game, p1)));
}
// Slots 3 to 5 are unused, so the other side can reach the template only through the game object.
QString OneAndTeam(const CGame& game, int category, const CPlayer* p1) {
  return Ask(game, category, Player(p1), Team(TeamOf(p1)));
}
// The kinds after slot 2 are kTextNone, unlike the null teams of ShotLine and HomeOnly, which
// still count as teams.
QString TwoPlayers(const CGame& game, int category, const CPlayer* p1, const CPlayer* p2) {
  return Ask(game, category, Player(p1), Player(p2));
}
// Where a blocked shot went: nobody is named, the home team stands in the second team pair.
QString HomeOnly(const CGame& game, int category) {
  // Gives the same slots as TwoAndSides with two null players, since OpponentOf returns the home
  // team for a null person. The empty pairs must stay, or the home team would slide forward from
  // slot 4.
  return Ask(game, category, Player(nullptr), Player(nullptr), Team(nullptr), Team(GameTeam(game, true)));
}
}  // namespace

// With no pairs the fold does nothing and slots 1 to 5 are cleared, so the game is the one object
// the template gets.
QString CGame::GetCommentary1() const { return Ask(*this, 1); }
// The teams are the caller's choice and are not checked against the game's own home and away ids.
QString CGame::GetCommentary447(const CTeam* home, const CTeam* away) const {
  return Ask(*this, 447, Team(home), Team(away));
}
QString CGame::GetCommentary448() const { return Ask(*this, 448); }
// The goalie arrives as a CPerson and is labelled kTextPerson, so the pair is built by hand and
// not with Player().
QString CGame::GetCommentary449(const CPerson* goalie, const CTeam* team) const {
  return Ask(*this, 449, Pair{goalie, kTextPerson}, Team(team));
}
QString CGame::GetCommentary450(const CPlayer* goalie) const { return Ask(*this, 450, Player(goalie)); }

// The prefix is joined on outside the template, so a text of category 244 that brought its own
// would show it twice. The sum is a new string; the shared prefix is not changed.
QString CGame::GetFaceoffWonText(const CPlayer* winner, const CPlayer* loser) const {
  return FaceoffPrefix() + TwoAndTheirTeams(*this, 244, winner, loser);
}
// Same slots as the won-faceoff line, but the code passes on the order it is given and does not
// decide who won.
QString CGame::GetFaceoffResultText(const CPlayer* first, const CPlayer* second) const {
  return FaceoffPrefix() + TwoAndTheirTeams(*this, 245, first, second);
}

// From here to GetCommentary253 the methods differ in the category alone. The number stands in
// both the method name and the call, and nothing ties the two together, so a change to one has to
// be made to the other by hand.
QString CGame::GetCommentary498(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 498, p1, p2);
}
QString CGame::GetCommentary499(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 499, p1, p2);
}
QString CGame::GetCommentary500(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 500, p1, p2);
}
QString CGame::GetCommentary501(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 501, p1, p2);
}
QString CGame::GetCommentary502(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 502, p1, p2);
}
QString CGame::GetCommentary496(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 496, p1, p2);
}
QString CGame::GetCommentary497(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 497, p1, p2);
}
QString CGame::GetCommentary253(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 253, p1, p2);
}

// The team comes from the caller and need not be the shooter's own; the slots are those of
// OneAndTeam.
QString CGame::GetCommentary508(const CPlayer* shooter, const CTeam* team) const {
  return Ask(*this, 508, Player(shooter), Team(team));
}
// Categories 464 to 469 send no teams. A template that needs a team slot would first need its
// method moved to a helper that fills one.
QString CGame::GetCommentary464(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 464, p1, p2); }
QString CGame::GetCommentary465(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 465, p1, p2); }
QString CGame::GetCommentary466(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 466, p1, p2); }
QString CGame::GetCommentary467(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 467, p1, p2); }
QString CGame::GetCommentary468(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 468, p1, p2); }
QString CGame::GetCommentary469(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 469, p1, p2); }

// Shot handler.
QString CGame::GetCommentary505(const CPlayer* p1, const CPlayer* p2) const { return ShotLine(*this, 505, p1, p2); }
// In the ShotLine group p1 is the shooter and p2 the goalie, though the names do not say so.
// Swapping them would, with both present, also put the shooter's team in slot 3.
QString CGame::GetCommentary483(const CPlayer* p1, const CPlayer* p2) const { return ShotLine(*this, 483, p1, p2); }
QString CGame::GetCommentary490(const CPlayer* p1, const CPlayer* p2) const { return ShotLine(*this, 490, p1, p2); }
QString CGame::GetCommentary493(const CPlayer* p1, const CPlayer* p2) const { return ShotLine(*this, 493, p1, p2); }
QString CGame::GetCommentary494(const CPlayer* p1, const CPlayer* p2) const { return ShotLine(*this, 494, p1, p2); }
QString CGame::GetCommentary485(const CPlayer* p1, const CPlayer* p2) const { return ShotLine(*this, 485, p1, p2); }
QString CGame::GetCommentary486(const CPlayer* p1, const CPlayer* p2) const { return ShotLine(*this, 486, p1, p2); }
QString CGame::GetCommentary487(const CPlayer* p1, const CPlayer* p2) const { return ShotLine(*this, 487, p1, p2); }
QString CGame::GetCommentary488(const CPlayer* p1, const CPlayer* p2) const { return ShotLine(*this, 488, p1, p2); }
QString CGame::GetCommentary489(const CPlayer* p1, const CPlayer* p2) const { return ShotLine(*this, 489, p1, p2); }
QString CGame::GetCommentary238(const CPlayer* p1, const CPlayer* p2) const { return ShotLine(*this, 238, p1, p2); }
// The deflector goes in without his team, so slots 2 to 5 are unused, unlike in the shot lines
// above.
QString CGame::GetCommentary509(const CPlayer* deflector) const { return Ask(*this, 509, Player(deflector)); }

// Missed shots, blocked shots and the races after them.
QString CGame::GetCommentary242(const CPlayer* p1, const CPlayer* p2) const { return ShotLine(*this, 242, p1, p2); }
// From 243 on the helper changes with the category: TwoAndSides puts the side facing p1 in slot 4,
// TwoAndTheirTeams puts p2's team there. In an ordinary game the two agree if p1 and p2 play for
// its two sides, and differ if they are teammates.
QString CGame::GetCommentary243(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 243, p1, p2); }
QString CGame::GetCommentary349(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 349, p1, p2); }
QString CGame::GetCommentary350(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 350, p1, p2); }
QString CGame::GetCommentary351(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 351, p1, p2); }
QString CGame::GetCommentary352(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 352, p1, p2); }
// In 353 and 354 slot 4 follows p2, so a null p2 leaves it empty, where 349 to 352 would still
// name the opponent.
QString CGame::GetCommentary353(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 353, p1, p2);
}
QString CGame::GetCommentary354(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 354, p1, p2);
}
QString CGame::GetCommentary355(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 355, p1, p2); }
QString CGame::GetCommentary356(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 356, p1, p2); }
QString CGame::GetCommentary357(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 357, p1, p2);
}
QString CGame::GetCommentary358(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 358, p1, p2);
}
// In 359 to 364 the order of the teams hangs on p1: with home 4, away 9 and p1 of team 9, slots 3
// and 4 hold 9 and 4.
QString CGame::GetCommentary359(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 359, p1, p2); }
QString CGame::GetCommentary360(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 360, p1, p2); }
QString CGame::GetCommentary361(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 361, p1, p2); }
QString CGame::GetCommentary362(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 362, p1, p2); }
QString CGame::GetCommentary363(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 363, p1, p2); }
QString CGame::GetCommentary364(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 364, p1, p2); }
// Needs no arguments because the home team is read from the game; in an all-star game GameTeam
// takes it from the all-star list.
QString CGame::GetCommentary365() const { return HomeOnly(*this, 365); }
// 366 and 367 are not HomeOnly lines with names added: slot 4 is p2's team, and with two null
// players it would be empty, not the home team.
QString CGame::GetCommentary366(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 366, p1, p2);
}
QString CGame::GetCommentary367(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 367, p1, p2);
}
QString CGame::GetCommentary368() const { return HomeOnly(*this, 368); }
QString CGame::GetCommentary369() const { return HomeOnly(*this, 369); }
QString CGame::GetCommentary370() const { return HomeOnly(*this, 370); }
QString CGame::GetCommentary371() const { return HomeOnly(*this, 371); }
QString CGame::GetCommentary372() const { return HomeOnly(*this, 372); }
// The pattern repeats from here: two lines with players (373, 374), a run without (375 to 379),
// two with (380, 381) and a run without (382 to 385).
QString CGame::GetCommentary373(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 373, p1, p2);
}
QString CGame::GetCommentary374(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 374, p1, p2);
}
QString CGame::GetCommentary375() const { return HomeOnly(*this, 375); }
QString CGame::GetCommentary376() const { return HomeOnly(*this, 376); }
QString CGame::GetCommentary377() const { return HomeOnly(*this, 377); }
QString CGame::GetCommentary378() const { return HomeOnly(*this, 378); }
QString CGame::GetCommentary379() const { return HomeOnly(*this, 379); }
QString CGame::GetCommentary380(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 380, p1, p2);
}
QString CGame::GetCommentary381(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 381, p1, p2);
}
QString CGame::GetCommentary382() const { return HomeOnly(*this, 382); }
QString CGame::GetCommentary383() const { return HomeOnly(*this, 383); }
QString CGame::GetCommentary384() const { return HomeOnly(*this, 384); }
QString CGame::GetCommentary385() const { return HomeOnly(*this, 385); }
// 386 sits among two-team lines but is a ShotLine: p2 is read as the goalie, and slot 4 is an
// empty team.
QString CGame::GetCommentary386(const CPlayer* p1, const CPlayer* p2) const { return ShotLine(*this, 386, p1, p2); }
QString CGame::GetCommentary387(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 387, p1, p2);
}
QString CGame::GetCommentary388(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 388, p1, p2);
}
QString CGame::GetCommentary389(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 389, p1, p2);
}
// With p1 of team 4 and p2 of team 9, 390 sends team 9 in slot 3 and no team in slot 4, while 389
// and 392 send 4 and 9. With a null p2 the two helpers give the same request.
QString CGame::GetCommentary390(const CPlayer* p1, const CPlayer* p2) const { return ShotLine(*this, 390, p1, p2); }
// From 392 to 421 the slots stay p1, p2, p1's team, p2's team. The order follows the parameters
// and not home and away, so a visiting p1 still has his team in slot 3.
QString CGame::GetCommentary392(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 392, p1, p2);
}
QString CGame::GetCommentary393(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 393, p1, p2);
}
QString CGame::GetCommentary394(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 394, p1, p2);
}
QString CGame::GetCommentary395(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 395, p1, p2);
}
QString CGame::GetCommentary397(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 397, p1, p2);
}
QString CGame::GetCommentary398(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 398, p1, p2);
}
QString CGame::GetCommentary401(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 401, p1, p2);
}
QString CGame::GetCommentary402(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 402, p1, p2);
}
QString CGame::GetCommentary403(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 403, p1, p2);
}
QString CGame::GetCommentary404(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 404, p1, p2);
}
QString CGame::GetCommentary405(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 405, p1, p2);
}
QString CGame::GetCommentary406(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 406, p1, p2);
}
QString CGame::GetCommentary407(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 407, p1, p2);
}
QString CGame::GetCommentary408(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 408, p1, p2);
}
QString CGame::GetCommentary409(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 409, p1, p2);
}
QString CGame::GetCommentary410(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 410, p1, p2);
}
QString CGame::GetCommentary411(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 411, p1, p2);
}
QString CGame::GetCommentary412(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 412, p1, p2);
}
QString CGame::GetCommentary413(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 413, p1, p2);
}
QString CGame::GetCommentary414(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 414, p1, p2);
}
QString CGame::GetCommentary415(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 415, p1, p2);
}
QString CGame::GetCommentary416(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 416, p1, p2);
}
QString CGame::GetCommentary417(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 417, p1, p2);
}
QString CGame::GetCommentary418(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 418, p1, p2);
}
QString CGame::GetCommentary419(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 419, p1, p2);
}
QString CGame::GetCommentary420(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 420, p1, p2);
}
QString CGame::GetCommentary421(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 421, p1, p2);
}
// 507 leaves the two-team run: p2 is the goalie again and decides the team in slot 3.
QString CGame::GetCommentary507(const CPlayer* p1, const CPlayer* p2) const { return ShotLine(*this, 507, p1, p2); }

// Saves and rebounds.
QString CGame::GetCommentary422(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 422, p1, p2);
}
QString CGame::GetCommentary423(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 423, p1, p2);
}
QString CGame::GetCommentary424(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 424, p1, p2);
}
// The goalie stands first; the team pairs keep the rebound taker's team first.
QString CGame::GetCommentary426(const CPlayer* gainer, const CPlayer* goalie) const {
  // Written out because TwoAndTheirTeams keeps the teams in player order. With a gainer of team 4
  // and a goalie of team 9 the slots are goalie, gainer, 4, 9; calling the helper with the goalie
  // first would give 9, 4.
  return Ask(*this, 426, Player(goalie), Player(gainer), Team(TeamOf(gainer)), Team(TeamOf(goalie)));
}
QString CGame::GetCommentary427(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 427, p1, p2);
}
QString CGame::GetCommentary428(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 428, p1, p2);
}

// Goals.
QString CGame::GetCommentary241(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 241, p1, p2);
}
// One player and one team are sent, so a template here has no second player to name, unlike 241.
QString CGame::GetCommentary506(const CPlayer* scorer) const { return OneAndTeam(*this, 506, scorer); }
QString CGame::GetCommentary451(const CPlayer* goalie) const { return OneAndTeam(*this, 451, goalie); }
// Two players but one team, that of the first, in slot 3. A null backup still occupies slot 2 as a
// player without an object, so the team does not move.
QString CGame::GetCommentary453(const CPlayer* goalie, const CPlayer* backup) const {
  return Ask(*this, 453, Player(goalie), Player(backup), Team(TeamOf(goalie)));
}
QString CGame::GetCommentary452(const CPlayer* goalie) const { return OneAndTeam(*this, 452, goalie); }

// Penalties.
// No player is named: the home team stands in the second team pair.
QString CGame::GetCommentary504() const {
  // The home team is in slot 3 here and in slot 4 in HomeOnly, because one empty player stands
  // before it and not two. These are the slots OneAndSides would give for a null player.
  return Ask(*this, 504, Player(nullptr), Team(nullptr), Team(GameTeam(*this, true)));
}

// Fights.
QString CGame::GetCommentary510(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 510, p1, p2); }
QString CGame::GetCommentary511(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 511, p1, p2); }
QString CGame::GetCommentary516(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 516, p1, p2); }

// Hits, takeaways and giveaways.
QString CGame::GetCommentary250(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 250, p1, p2);
}
// Each team is taken from its own player, so nothing here requires p1 and p2 to be opponents.
QString CGame::GetCommentary251(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 251, p1, p2);
}
QString CGame::GetCommentary252(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 252, p1, p2);
}
QString CGame::GetCommentary480(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 480, p1, p2);
}
QString CGame::GetCommentary481(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 481, p1, p2);
}
QString CGame::GetCommentary482(const CPlayer* p1, const CPlayer* p2) const {
  return TwoAndTheirTeams(*this, 482, p1, p2);
}

// Stoppages.
QString CGame::GetCommentary254(const CPlayer* p1) const { return OneAndSides(*this, 254, p1); }
QString CGame::GetCommentary255(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 255, p1, p2); }
QString CGame::GetCommentary503(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 503, p1, p2); }

// Passes and breakaways.
QString CGame::GetCommentary454(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 454, p1, p2); }
// The lines down to 460 leave the team slots unused, even where p1 and p2 are on different sides.
QString CGame::GetCommentary459(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 459, p1, p2); }
QString CGame::GetCommentary455(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 455, p1, p2); }
QString CGame::GetCommentary456(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 456, p1, p2); }
QString CGame::GetCommentary457(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 457, p1, p2); }
QString CGame::GetCommentary340(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 340, p1, p2); }
QString CGame::GetCommentary458(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 458, p1, p2); }
QString CGame::GetCommentary463(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 463, p1, p2); }
QString CGame::GetCommentary461(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 461, p1, p2); }
QString CGame::GetCommentary462(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 462, p1, p2); }
QString CGame::GetCommentary460(const CPlayer* p1, const CPlayer* p2) const { return TwoPlayers(*this, 460, p1, p2); }
// From 344 to 346 teams are sent as well: p1's and the side facing him. This holds for two
// teammates too, since p2 is not asked.
QString CGame::GetCommentary344(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 344, p1, p2); }
QString CGame::GetCommentary343(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 343, p1, p2); }
QString CGame::GetCommentary347(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 347, p1, p2); }
QString CGame::GetCommentary342(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 342, p1, p2); }
QString CGame::GetCommentary346(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 346, p1, p2); }

// Puck moves.
QString CGame::GetCommentary323(const CPlayer* p1) const { return OneAndSides(*this, 323, p1); }
// Both teams depend on p1. If he were null, slot 2 would be empty and slot 3 would be the home
// team.
QString CGame::GetCommentary324(const CPlayer* p1) const { return OneAndSides(*this, 324, p1); }
// 325, 329 and 333 take a second player, which pushes the teams from slots 2 and 3 to 3 and 4, so
// their templates cannot be exchanged with those of the one-player moves around them.
QString CGame::GetCommentary325(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 325, p1, p2); }
QString CGame::GetCommentary328(const CPlayer* p1) const { return OneAndSides(*this, 328, p1); }
QString CGame::GetCommentary329(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 329, p1, p2); }
QString CGame::GetCommentary330(const CPlayer* p1) const { return OneAndSides(*this, 330, p1); }
QString CGame::GetCommentary332(const CPlayer* p1) const { return OneAndSides(*this, 332, p1); }
QString CGame::GetCommentary333(const CPlayer* p1, const CPlayer* p2) const { return TwoAndSides(*this, 333, p1, p2); }
QString CGame::GetCommentary334(const CPlayer* p1) const { return OneAndSides(*this, 334, p1); }
QString CGame::GetCommentary335(const CPlayer* p1) const { return OneAndSides(*this, 335, p1); }
QString CGame::GetCommentary336(const CPlayer* p1) const { return OneAndSides(*this, 336, p1); }
QString CGame::GetCommentary337(const CPlayer* p1) const { return OneAndSides(*this, 337, p1); }
QString CGame::GetCommentary338(const CPlayer* p1) const { return OneAndSides(*this, 338, p1); }
QString CGame::GetCommentary470(const CPlayer* p1) const { return OneAndSides(*this, 470, p1); }
QString CGame::GetCommentary471(const CPlayer* p1) const { return OneAndSides(*this, 471, p1); }
QString CGame::GetCommentary472(const CPlayer* p1) const { return OneAndSides(*this, 472, p1); }
QString CGame::GetCommentary477(const CPlayer* p1) const { return OneAndSides(*this, 477, p1); }
QString CGame::GetCommentary478(const CPlayer* p1) const { return OneAndSides(*this, 478, p1); }
QString CGame::GetCommentary479(const CPlayer* p1) const { return OneAndSides(*this, 479, p1); }

// Dump-ins, clears and icing.
QString CGame::GetCommentary432(const CPlayer* p1) const { return OneAndSides(*this, 432, p1); }
// Up to 437 the other side is worked out from the game through OpponentOf; from 438 on the caller
// states both teams.
QString CGame::GetCommentary434(const CPlayer* p1) const { return OneAndSides(*this, 434, p1); }
QString CGame::GetCommentary435(const CPlayer* p1) const { return OneAndSides(*this, 435, p1); }
QString CGame::GetCommentary436(const CPlayer* p1) const { return OneAndSides(*this, 436, p1); }
QString CGame::GetCommentary437(const CPlayer* p1) const { return OneAndSides(*this, 437, p1); }
// Same slots as OneAndSides, but clearing and defending are not compared with the player's team or
// the game, so the caller answers for them. A null player leaves both teams in place.
QString CGame::GetCommentary438(const CPlayer* player, const CTeam* clearing, const CTeam* defending) const {
  return Ask(*this, 438, Player(player), Team(clearing), Team(defending));
}
QString CGame::GetCommentary439(const CPlayer* player, const CTeam* clearing, const CTeam* defending) const {
  return Ask(*this, 439, Player(player), Team(clearing), Team(defending));
}
QString CGame::GetCommentary440(const CPlayer* player, const CTeam* clearing, const CTeam* defending) const {
  return Ask(*this, 440, Player(player), Team(clearing), Team(defending));
}
QString CGame::GetCommentary441(const CPlayer* player, const CTeam* clearing, const CTeam* defending) const {
  return Ask(*this, 441, Player(player), Team(clearing), Team(defending));
}
QString CGame::GetCommentary442(const CPlayer* player, const CTeam* clearing, const CTeam* defending) const {
  return Ask(*this, 442, Player(player), Team(clearing), Team(defending));
}
QString CGame::GetCommentary443(const CPlayer* player, const CTeam* clearing, const CTeam* defending) const {
  return Ask(*this, 443, Player(player), Team(clearing), Team(defending));
}
// The two teams have the same type, so swapped arguments would compile and put each in the other's
// slot.
QString CGame::GetCommentary444(const CPlayer* player, const CTeam* clearing, const CTeam* defending) const {
  return Ask(*this, 444, Player(player), Team(clearing), Team(defending));
}
