// The play-by-play builders: the request each one sends to the text library.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <vector>

#include "fixtures/fixture_world.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/game.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
// What a pair of the request holds, named as the builders' objects.
enum Sym { kP1, kP2, kP1Person, kX, kY, kTeamP1, kTeamP2, kTeamP2OrP1, kOppP1, kHome, kNoPlayer, kNoTeam };

// The objects handed to a builder and what the pairs should resolve to for them.
struct Cast {
  // Shown by SCOPED_TRACE with each failure, so it should tell which combination of players and
  // teams was in use.
  const char* name;
  // The players passed to the builders. Either may be null, and builders that take one player get
  // p1 alone.
  const CPlayer* p1;
  const CPlayer* p2;
  // x and y are handed as they are to the builders that take teams as arguments, such as 447 and
  // 440. They need not be the teams of p1 and p2.
  const CTeam* x;
  const CTeam* y;
  // From here on the fields are expected results, never arguments. Casts() writes them out by hand
  // instead of deriving them from the players, so the test does not repeat the lookup it checks.
  const CTeam* teamP1;
  const CTeam* teamP2;
  // The team of p2, or the team of p1 when there is no second player. It differs from teamP2 only
  // in the cast "home, no second", where teamP2 is null and this is the home team.
  const CTeam* teamP2OrP1;
  // The club of the game that p1 faces: the away team for a home player, and the home team in
  // every other case, including a player without a team and no player at all.
  const CTeam* oppP1;
  // The game's home team, the same in all casts because it does not depend on the players.
  const CTeam* home;
};

// One builder under test: the category it must request, how to call it, and which objects its
// request must carry.
struct Row {
  int category;
  // Hides the differing signatures: each lambda picks from the cast the arguments its builder
  // takes, so one loop can run builders with none, one, two or three arguments.
  std::function<QString(const CGame&, const Cast&)> call;
  std::vector<Sym> pairs;  // pairs 2 to 6; the rest hold nothing
};

// Turns a row's symbols into the full request for one cast. The result covers all slots, including
// the unused ones, because Same() compares every slot.
CTextRequest Expected(const CGame& game, const Cast& c, const Row& row) {
  CTextRequest r;
  r.category = row.category;
  // All kinds are set to kTextNone first, since a row may name fewer pairs than there are slots.
  // Those it does not name must compare as unused.
  for (int& kind : r.kinds) kind = kTextNone;
  // Every builder sends the game itself as the first pair, so the rows do not list it.
  r.objects[0] = &game;
  r.kinds[0] = kTextGame;
  // The shift by one leaves slot 0 to the game. Row 447 with {kX, kY} fills slots 1 and 2 with x
  // and y and leaves the later ones at kTextNone.
  for (size_t i = 0; i < row.pairs.size(); ++i) {
    CTextObject& o = r.objects[i + 1];
    int& k = r.kinds[i + 1];
    // Each case sets the kind even if the cast's object is null. A missing second player is
    // therefore expected as an empty object of kind kTextPlayer, which is not the same as an
    // unused slot.
    switch (row.pairs[i]) {
      case kP1:
        o = c.p1;
        k = kTextPlayer;
        break;
      case kP2:
        o = c.p2;
        k = kTextPlayer;
        break;
      // The same object as kP1 under another kind. Same() compares kinds as well, so a builder
      // that sent p1 as kTextPlayer here would fail. Row 449 is the one that uses it.
      case kP1Person:
        o = c.p1;
        k = kTextPerson;
        break;
      case kX:
        o = c.x;
        k = kTextTeam;
        break;
      case kY:
        o = c.y;
        k = kTextTeam;
        break;
      case kTeamP1:
        o = c.teamP1;
        k = kTextTeam;
        break;
      case kTeamP2:
        o = c.teamP2;
        k = kTextTeam;
        break;
      case kTeamP2OrP1:
        o = c.teamP2OrP1;
        k = kTextTeam;
        break;
      case kOppP1:
        o = c.oppP1;
        k = kTextTeam;
        break;
      case kHome:
        o = c.home;
        k = kTextTeam;
        break;
      // Only the kind is written and the object stays empty in every cast. Such a pair holds its
      // place, so that a later one keeps its position: in row 385 the home team sits in slot 4
      // behind three empty pairs.
      case kNoPlayer:
        k = kTextPlayer;
        break;
      // The team counterpart of kNoPlayer. Row 505 ends with it, so its builder must send a fourth
      // pair of kind kTextTeam without an object and may not simply stop after the third.
      case kNoTeam:
        k = kTextTeam;
        break;
    }
  }
  return r;
}

// Builds the text for a failed comparison: the category, then each slot as (object, kind).
std::string Describe(const CTextRequest& r) {
  std::string s = std::to_string(r.category) + ":";
  // Addresses are cut to their last five decimal digits to keep the line readable. Two different
  // objects could print alike, so this text is for reading only and Same() decides. An empty
  // object prints as 0.
  for (int i = 0; i < CTextContext::kRequestSlots; ++i)
    s += " (" + std::to_string(reinterpret_cast<quintptr>(r.objects[i].Get()) % 100000) + "," +
         std::to_string(r.kinds[i]) + ")";
  return s;
}

// Two requests are the same when the category and every slot agree in both object and kind.
bool Same(const CTextRequest& a, const CTextRequest& b) {
  if (a.category != b.category) return false;
  // The loop runs over all slots and not just those a row names, so a builder that sends one pair
  // too many fails as surely as one that leaves a pair out.
  for (int i = 0; i < CTextContext::kRequestSlots; ++i)
    if (!(a.objects[i] == b.objects[i]) || a.kinds[i] != b.kinds[i]) return false;
  return true;
}

// Every builder with its table row: the category and the objects of pairs 2 to 6.
const std::vector<Row>& Rows() {
  // The table is built on the first call and then kept, so each cast walks the same rows. A new
  // builder needs a row here, as nothing else makes the test call it. Look closely before copying
  // a neighbour: row 426 expects p2 before p1 although its builder is called with p1 first, rows
  // 357 and 358 end with kTeamP2 while 356 and 359 end with kOppP1, and row 340 names no teams
  // although 343 and 342 do.
  static const std::vector<Row> rows = {
      {1, [](const CGame& g, const Cast&) { return g.GetCommentary1(); }, {}},
      {447, [](const CGame& g, const Cast& c) { return g.GetCommentary447(c.x, c.y); }, {kX, kY}},
      {448, [](const CGame& g, const Cast&) { return g.GetCommentary448(); }, {}},
      {449, [](const CGame& g, const Cast& c) { return g.GetCommentary449(c.p1, c.x); }, {kP1Person, kX}},
      {450, [](const CGame& g, const Cast& c) { return g.GetCommentary450(c.p1); }, {kP1}},
      {244,
       [](const CGame& g, const Cast& c) { return g.GetFaceoffWonText(c.p1, c.p2); },
       {kP1, kP2, kTeamP1, kTeamP2}},
      {245,
       [](const CGame& g, const Cast& c) { return g.GetFaceoffResultText(c.p1, c.p2); },
       {kP1, kP2, kTeamP1, kTeamP2}},
      {498, [](const CGame& g, const Cast& c) { return g.GetCommentary498(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {499, [](const CGame& g, const Cast& c) { return g.GetCommentary499(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {500, [](const CGame& g, const Cast& c) { return g.GetCommentary500(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {501, [](const CGame& g, const Cast& c) { return g.GetCommentary501(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {502, [](const CGame& g, const Cast& c) { return g.GetCommentary502(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {496, [](const CGame& g, const Cast& c) { return g.GetCommentary496(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {497, [](const CGame& g, const Cast& c) { return g.GetCommentary497(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {253, [](const CGame& g, const Cast& c) { return g.GetCommentary253(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {508, [](const CGame& g, const Cast& c) { return g.GetCommentary508(c.p1, c.x); }, {kP1, kX}},
      {465, [](const CGame& g, const Cast& c) { return g.GetCommentary465(c.p1, c.p2); }, {kP1, kP2}},
      {464, [](const CGame& g, const Cast& c) { return g.GetCommentary464(c.p1, c.p2); }, {kP1, kP2}},
      {466, [](const CGame& g, const Cast& c) { return g.GetCommentary466(c.p1, c.p2); }, {kP1, kP2}},
      {468, [](const CGame& g, const Cast& c) { return g.GetCommentary468(c.p1, c.p2); }, {kP1, kP2}},
      {467, [](const CGame& g, const Cast& c) { return g.GetCommentary467(c.p1, c.p2); }, {kP1, kP2}},
      {469, [](const CGame& g, const Cast& c) { return g.GetCommentary469(c.p1, c.p2); }, {kP1, kP2}},
      {505,
       [](const CGame& g, const Cast& c) { return g.GetCommentary505(c.p1, c.p2); },
       {kP1, kP2, kTeamP2OrP1, kNoTeam}},
      {483,
       [](const CGame& g, const Cast& c) { return g.GetCommentary483(c.p1, c.p2); },
       {kP1, kP2, kTeamP2OrP1, kNoTeam}},
      {490,
       [](const CGame& g, const Cast& c) { return g.GetCommentary490(c.p1, c.p2); },
       {kP1, kP2, kTeamP2OrP1, kNoTeam}},
      {493,
       [](const CGame& g, const Cast& c) { return g.GetCommentary493(c.p1, c.p2); },
       {kP1, kP2, kTeamP2OrP1, kNoTeam}},
      {485,
       [](const CGame& g, const Cast& c) { return g.GetCommentary485(c.p1, c.p2); },
       {kP1, kP2, kTeamP2OrP1, kNoTeam}},
      {494,
       [](const CGame& g, const Cast& c) { return g.GetCommentary494(c.p1, c.p2); },
       {kP1, kP2, kTeamP2OrP1, kNoTeam}},
      {487,
       [](const CGame& g, const Cast& c) { return g.GetCommentary487(c.p1, c.p2); },
       {kP1, kP2, kTeamP2OrP1, kNoTeam}},
      {486,
       [](const CGame& g, const Cast& c) { return g.GetCommentary486(c.p1, c.p2); },
       {kP1, kP2, kTeamP2OrP1, kNoTeam}},
      {489,
       [](const CGame& g, const Cast& c) { return g.GetCommentary489(c.p1, c.p2); },
       {kP1, kP2, kTeamP2OrP1, kNoTeam}},
      {488,
       [](const CGame& g, const Cast& c) { return g.GetCommentary488(c.p1, c.p2); },
       {kP1, kP2, kTeamP2OrP1, kNoTeam}},
      {238,
       [](const CGame& g, const Cast& c) { return g.GetCommentary238(c.p1, c.p2); },
       {kP1, kP2, kTeamP2OrP1, kNoTeam}},
      {509, [](const CGame& g, const Cast& c) { return g.GetCommentary509(c.p1); }, {kP1}},
      {242,
       [](const CGame& g, const Cast& c) { return g.GetCommentary242(c.p1, c.p2); },
       {kP1, kP2, kTeamP2OrP1, kNoTeam}},
      {507,
       [](const CGame& g, const Cast& c) { return g.GetCommentary507(c.p1, c.p2); },
       {kP1, kP2, kTeamP2OrP1, kNoTeam}},
      {421, [](const CGame& g, const Cast& c) { return g.GetCommentary421(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {420, [](const CGame& g, const Cast& c) { return g.GetCommentary420(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {419, [](const CGame& g, const Cast& c) { return g.GetCommentary419(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {418, [](const CGame& g, const Cast& c) { return g.GetCommentary418(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {415, [](const CGame& g, const Cast& c) { return g.GetCommentary415(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {416, [](const CGame& g, const Cast& c) { return g.GetCommentary416(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {417, [](const CGame& g, const Cast& c) { return g.GetCommentary417(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {414, [](const CGame& g, const Cast& c) { return g.GetCommentary414(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {413, [](const CGame& g, const Cast& c) { return g.GetCommentary413(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {412, [](const CGame& g, const Cast& c) { return g.GetCommentary412(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {411, [](const CGame& g, const Cast& c) { return g.GetCommentary411(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {408, [](const CGame& g, const Cast& c) { return g.GetCommentary408(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {409, [](const CGame& g, const Cast& c) { return g.GetCommentary409(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {410, [](const CGame& g, const Cast& c) { return g.GetCommentary410(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {407, [](const CGame& g, const Cast& c) { return g.GetCommentary407(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {406, [](const CGame& g, const Cast& c) { return g.GetCommentary406(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {405, [](const CGame& g, const Cast& c) { return g.GetCommentary405(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {404, [](const CGame& g, const Cast& c) { return g.GetCommentary404(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {401, [](const CGame& g, const Cast& c) { return g.GetCommentary401(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {402, [](const CGame& g, const Cast& c) { return g.GetCommentary402(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {403, [](const CGame& g, const Cast& c) { return g.GetCommentary403(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {398, [](const CGame& g, const Cast& c) { return g.GetCommentary398(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {397, [](const CGame& g, const Cast& c) { return g.GetCommentary397(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {392, [](const CGame& g, const Cast& c) { return g.GetCommentary392(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {393, [](const CGame& g, const Cast& c) { return g.GetCommentary393(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {394, [](const CGame& g, const Cast& c) { return g.GetCommentary394(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {395, [](const CGame& g, const Cast& c) { return g.GetCommentary395(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {386,
       [](const CGame& g, const Cast& c) { return g.GetCommentary386(c.p1, c.p2); },
       {kP1, kP2, kTeamP2OrP1, kNoTeam}},
      {390,
       [](const CGame& g, const Cast& c) { return g.GetCommentary390(c.p1, c.p2); },
       {kP1, kP2, kTeamP2OrP1, kNoTeam}},
      {387, [](const CGame& g, const Cast& c) { return g.GetCommentary387(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {388, [](const CGame& g, const Cast& c) { return g.GetCommentary388(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {389, [](const CGame& g, const Cast& c) { return g.GetCommentary389(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {243, [](const CGame& g, const Cast& c) { return g.GetCommentary243(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {385, [](const CGame& g, const Cast&) { return g.GetCommentary385(); }, {kNoPlayer, kNoPlayer, kNoTeam, kHome}},
      {384, [](const CGame& g, const Cast&) { return g.GetCommentary384(); }, {kNoPlayer, kNoPlayer, kNoTeam, kHome}},
      {383, [](const CGame& g, const Cast&) { return g.GetCommentary383(); }, {kNoPlayer, kNoPlayer, kNoTeam, kHome}},
      {382, [](const CGame& g, const Cast&) { return g.GetCommentary382(); }, {kNoPlayer, kNoPlayer, kNoTeam, kHome}},
      {379, [](const CGame& g, const Cast&) { return g.GetCommentary379(); }, {kNoPlayer, kNoPlayer, kNoTeam, kHome}},
      {380, [](const CGame& g, const Cast& c) { return g.GetCommentary380(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {381, [](const CGame& g, const Cast& c) { return g.GetCommentary381(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {378, [](const CGame& g, const Cast&) { return g.GetCommentary378(); }, {kNoPlayer, kNoPlayer, kNoTeam, kHome}},
      {377, [](const CGame& g, const Cast&) { return g.GetCommentary377(); }, {kNoPlayer, kNoPlayer, kNoTeam, kHome}},
      {376, [](const CGame& g, const Cast&) { return g.GetCommentary376(); }, {kNoPlayer, kNoPlayer, kNoTeam, kHome}},
      {375, [](const CGame& g, const Cast&) { return g.GetCommentary375(); }, {kNoPlayer, kNoPlayer, kNoTeam, kHome}},
      {372, [](const CGame& g, const Cast&) { return g.GetCommentary372(); }, {kNoPlayer, kNoPlayer, kNoTeam, kHome}},
      {373, [](const CGame& g, const Cast& c) { return g.GetCommentary373(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {374, [](const CGame& g, const Cast& c) { return g.GetCommentary374(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {371, [](const CGame& g, const Cast&) { return g.GetCommentary371(); }, {kNoPlayer, kNoPlayer, kNoTeam, kHome}},
      {370, [](const CGame& g, const Cast&) { return g.GetCommentary370(); }, {kNoPlayer, kNoPlayer, kNoTeam, kHome}},
      {369, [](const CGame& g, const Cast&) { return g.GetCommentary369(); }, {kNoPlayer, kNoPlayer, kNoTeam, kHome}},
      {368, [](const CGame& g, const Cast&) { return g.GetCommentary368(); }, {kNoPlayer, kNoPlayer, kNoTeam, kHome}},
      {365, [](const CGame& g, const Cast&) { return g.GetCommentary365(); }, {kNoPlayer, kNoPlayer, kNoTeam, kHome}},
      {366, [](const CGame& g, const Cast& c) { return g.GetCommentary366(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {367, [](const CGame& g, const Cast& c) { return g.GetCommentary367(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {364, [](const CGame& g, const Cast& c) { return g.GetCommentary364(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {363, [](const CGame& g, const Cast& c) { return g.GetCommentary363(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {362, [](const CGame& g, const Cast& c) { return g.GetCommentary362(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {361, [](const CGame& g, const Cast& c) { return g.GetCommentary361(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {360, [](const CGame& g, const Cast& c) { return g.GetCommentary360(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {356, [](const CGame& g, const Cast& c) { return g.GetCommentary356(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {357, [](const CGame& g, const Cast& c) { return g.GetCommentary357(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {358, [](const CGame& g, const Cast& c) { return g.GetCommentary358(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {359, [](const CGame& g, const Cast& c) { return g.GetCommentary359(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {352, [](const CGame& g, const Cast& c) { return g.GetCommentary352(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {351, [](const CGame& g, const Cast& c) { return g.GetCommentary351(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {350, [](const CGame& g, const Cast& c) { return g.GetCommentary350(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {353, [](const CGame& g, const Cast& c) { return g.GetCommentary353(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {354, [](const CGame& g, const Cast& c) { return g.GetCommentary354(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {355, [](const CGame& g, const Cast& c) { return g.GetCommentary355(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {349, [](const CGame& g, const Cast& c) { return g.GetCommentary349(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {422, [](const CGame& g, const Cast& c) { return g.GetCommentary422(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {426, [](const CGame& g, const Cast& c) { return g.GetCommentary426(c.p1, c.p2); }, {kP2, kP1, kTeamP1, kTeamP2}},
      {427, [](const CGame& g, const Cast& c) { return g.GetCommentary427(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {428, [](const CGame& g, const Cast& c) { return g.GetCommentary428(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {424, [](const CGame& g, const Cast& c) { return g.GetCommentary424(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {423, [](const CGame& g, const Cast& c) { return g.GetCommentary423(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {241, [](const CGame& g, const Cast& c) { return g.GetCommentary241(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {506, [](const CGame& g, const Cast& c) { return g.GetCommentary506(c.p1); }, {kP1, kTeamP1}},
      {451, [](const CGame& g, const Cast& c) { return g.GetCommentary451(c.p1); }, {kP1, kTeamP1}},
      {453, [](const CGame& g, const Cast& c) { return g.GetCommentary453(c.p1, c.p2); }, {kP1, kP2, kTeamP1}},
      {452, [](const CGame& g, const Cast& c) { return g.GetCommentary452(c.p1); }, {kP1, kTeamP1}},
      {504, [](const CGame& g, const Cast&) { return g.GetCommentary504(); }, {kNoPlayer, kNoTeam, kHome}},
      {510, [](const CGame& g, const Cast& c) { return g.GetCommentary510(c.p1, c.p2); }, {kP1, kP2}},
      {511, [](const CGame& g, const Cast& c) { return g.GetCommentary511(c.p1, c.p2); }, {kP1, kP2}},
      {516, [](const CGame& g, const Cast& c) { return g.GetCommentary516(c.p1, c.p2); }, {kP1, kP2}},
      {250, [](const CGame& g, const Cast& c) { return g.GetCommentary250(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {251, [](const CGame& g, const Cast& c) { return g.GetCommentary251(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {481, [](const CGame& g, const Cast& c) { return g.GetCommentary481(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {482, [](const CGame& g, const Cast& c) { return g.GetCommentary482(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {480, [](const CGame& g, const Cast& c) { return g.GetCommentary480(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {252, [](const CGame& g, const Cast& c) { return g.GetCommentary252(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kTeamP2}},
      {254, [](const CGame& g, const Cast& c) { return g.GetCommentary254(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {255, [](const CGame& g, const Cast& c) { return g.GetCommentary255(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {503, [](const CGame& g, const Cast& c) { return g.GetCommentary503(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {458, [](const CGame& g, const Cast& c) { return g.GetCommentary458(c.p1, c.p2); }, {kP1, kP2}},
      {463, [](const CGame& g, const Cast& c) { return g.GetCommentary463(c.p1, c.p2); }, {kP1, kP2}},
      {461, [](const CGame& g, const Cast& c) { return g.GetCommentary461(c.p1, c.p2); }, {kP1, kP2}},
      {462, [](const CGame& g, const Cast& c) { return g.GetCommentary462(c.p1, c.p2); }, {kP1, kP2}},
      {460, [](const CGame& g, const Cast& c) { return g.GetCommentary460(c.p1, c.p2); }, {kP1, kP2}},
      {344, [](const CGame& g, const Cast& c) { return g.GetCommentary344(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {347, [](const CGame& g, const Cast& c) { return g.GetCommentary347(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {346, [](const CGame& g, const Cast& c) { return g.GetCommentary346(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {454, [](const CGame& g, const Cast& c) { return g.GetCommentary454(c.p1, c.p2); }, {kP1, kP2}},
      {459, [](const CGame& g, const Cast& c) { return g.GetCommentary459(c.p1, c.p2); }, {kP1, kP2}},
      {455, [](const CGame& g, const Cast& c) { return g.GetCommentary455(c.p1, c.p2); }, {kP1, kP2}},
      {456, [](const CGame& g, const Cast& c) { return g.GetCommentary456(c.p1, c.p2); }, {kP1, kP2}},
      {457, [](const CGame& g, const Cast& c) { return g.GetCommentary457(c.p1, c.p2); }, {kP1, kP2}},
      {340, [](const CGame& g, const Cast& c) { return g.GetCommentary340(c.p1, c.p2); }, {kP1, kP2}},
      {343, [](const CGame& g, const Cast& c) { return g.GetCommentary343(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {342, [](const CGame& g, const Cast& c) { return g.GetCommentary342(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {471, [](const CGame& g, const Cast& c) { return g.GetCommentary471(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {470, [](const CGame& g, const Cast& c) { return g.GetCommentary470(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {478, [](const CGame& g, const Cast& c) { return g.GetCommentary478(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {479, [](const CGame& g, const Cast& c) { return g.GetCommentary479(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {472, [](const CGame& g, const Cast& c) { return g.GetCommentary472(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {477, [](const CGame& g, const Cast& c) { return g.GetCommentary477(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {334, [](const CGame& g, const Cast& c) { return g.GetCommentary334(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {338, [](const CGame& g, const Cast& c) { return g.GetCommentary338(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {337, [](const CGame& g, const Cast& c) { return g.GetCommentary337(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {330, [](const CGame& g, const Cast& c) { return g.GetCommentary330(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {323, [](const CGame& g, const Cast& c) { return g.GetCommentary323(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {336, [](const CGame& g, const Cast& c) { return g.GetCommentary336(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {335, [](const CGame& g, const Cast& c) { return g.GetCommentary335(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {333, [](const CGame& g, const Cast& c) { return g.GetCommentary333(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {329, [](const CGame& g, const Cast& c) { return g.GetCommentary329(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {325, [](const CGame& g, const Cast& c) { return g.GetCommentary325(c.p1, c.p2); }, {kP1, kP2, kTeamP1, kOppP1}},
      {332, [](const CGame& g, const Cast& c) { return g.GetCommentary332(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {328, [](const CGame& g, const Cast& c) { return g.GetCommentary328(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {324, [](const CGame& g, const Cast& c) { return g.GetCommentary324(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {434, [](const CGame& g, const Cast& c) { return g.GetCommentary434(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {435, [](const CGame& g, const Cast& c) { return g.GetCommentary435(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {437, [](const CGame& g, const Cast& c) { return g.GetCommentary437(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {436, [](const CGame& g, const Cast& c) { return g.GetCommentary436(c.p1); }, {kP1, kTeamP1, kOppP1}},
      {440, [](const CGame& g, const Cast& c) { return g.GetCommentary440(c.p1, c.x, c.y); }, {kP1, kX, kY}},
      {439, [](const CGame& g, const Cast& c) { return g.GetCommentary439(c.p1, c.x, c.y); }, {kP1, kX, kY}},
      {438, [](const CGame& g, const Cast& c) { return g.GetCommentary438(c.p1, c.x, c.y); }, {kP1, kX, kY}},
      {442, [](const CGame& g, const Cast& c) { return g.GetCommentary442(c.p1, c.x, c.y); }, {kP1, kX, kY}},
      {444, [](const CGame& g, const Cast& c) { return g.GetCommentary444(c.p1, c.x, c.y); }, {kP1, kX, kY}},
      {443, [](const CGame& g, const Cast& c) { return g.GetCommentary443(c.p1, c.x, c.y); }, {kP1, kX, kY}},
      {441, [](const CGame& g, const Cast& c) { return g.GetCommentary441(c.p1, c.x, c.y); }, {kP1, kX, kY}},
      {432, [](const CGame& g, const Cast& c) { return g.GetCommentary432(c.p1); }, {kP1, kTeamP1, kOppP1}},
  };
  // The table is static, so the reference stays valid after the return.
  return rows;
}

// Records every request and answers with a text naming its category.
class RecordedRequests {
 public:
  // The handler is shared by the whole text library and keeps a pointer to this object, so the
  // recorder must stay where it was constructed. A copy would not receive any requests.
  RecordedRequests() {
    CTextLibrary::SetRequestHandler([this](const CTextRequest& r) {
      // The request is stored before the answer goes back, so it can be inspected as soon as the
      // builder returns.
      requests.push_back(r);
      return QStringLiteral("line %1").arg(r.category);
    });
  }
  // Puts an empty handler in place and does not bring back an earlier one. Recorders must
  // therefore not overlap: the end of one would also cut off the other.
  ~RecordedRequests() { CTextLibrary::SetRequestHandler({}); }
  std::vector<CTextRequest> requests;
};

// Holds one game with its two clubs, plus the people and the club that do not belong to it. The
// members depend on those above them: the game is built in world, the outsider joins the game's
// league, and his player needs the outsider's id.
struct PairsFixture {
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  // It shares the league with the two playing clubs, so being in the league is not enough to count
  // as a side of the game.
  CTeam* outsider = world.AddTeam(g.league->id);  // a club that is not in the game
  CPlayer* outsiderPlayer = world.AddPlayer(outsider->id);
  // The team id -1 names no team, which is why the cast with this player expects a null teamP1.
  CPlayer* teamless = world.AddPlayer(-1);

  // Casts that tell every pair apart: a home and an away player, an away player facing a club
  // outside the game, a player without a team, and an empty second player.
  std::vector<Cast> Casts() const {
    // The casts hold plain pointers to objects of the fixture's world, so they may only be used
    // while the fixture lives.
    CTeam* home = g.home.team;
    CTeam* away = g.away.team;
    const CPlayer* homeSkater = g.home.forwards[1];
    const CPlayer* awaySkater = g.away.defencemen[2];
    // The values follow the field order of Cast: name, p1, p2, x, y, then the expected teamP1,
    // teamP2, teamP2OrP1, oppP1 and home. Several are of the same type or null, so a swapped pair
    // would still compile. In "away vs outsider" p2's team is the outsider while p1's opponent is
    // the home team, which separates kTeamP2 from kOppP1. In "home vs away" those two are the same
    // club.
    return {
        {"home vs away", homeSkater, awaySkater, away, home, home, away, away, away, home},
        {"away vs outsider", awaySkater, outsiderPlayer, home, outsider, away, outsider, outsider, home, home},
        {"teamless vs home", teamless, homeSkater, outsider, away, nullptr, home, home, home, home},
        {"home, no second", homeSkater, nullptr, nullptr, away, home, nullptr, home, away, home},
        {"nobody", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, home, home},
    };
  }
};
}  // namespace

// Runs every row against every cast. A single cast would not be enough, because different symbols
// can resolve to the same team in it.
TEST(PlayByPlay, EveryBuilderSendsTheGameAndItsRowsPairs) {
  PairsFixture f;
  for (const Cast& cast : f.Casts()) {
    // Sits inside the loop so that its scope ends with the cast, and each failure below carries
    // the name of the right one.
    SCOPED_TRACE(cast.name);
    for (const Row& row : Rows()) {
      // A new recorder for each row starts with an empty list, so the count below belongs to this
      // builder alone.
      RecordedRequests recorded;
      const QString line = row.call(*f.g.game, cast);
      // A fatal check, because the lines below read requests[0] and an empty list has no such
      // element. It also catches a builder that asks the library twice.
      ASSERT_EQ(recorded.requests.size(), 1u) << row.category;
      const CTextRequest expected = Expected(*f.g.game, cast, row);
      // Not fatal, so one run reports every row that differs, each with both requests written out.
      EXPECT_TRUE(Same(recorded.requests[0], expected))
          << "got " << Describe(recorded.requests[0]) << "\nwant " << Describe(expected);
      const QString text = QStringLiteral("line %1").arg(row.category);
      // These two builders put "Faceoff: " in front of the library's answer. The others must
      // return it untouched.
      if (row.category == 244 || row.category == 245)
        EXPECT_EQ(line, QStringLiteral("Faceoff: ") + text);
      else
        EXPECT_EQ(line, text);
    }
  }
}

// Checks the returned line itself, for an answer that contains a "#" and for a library that is not
// there.
TEST(PlayByPlay, FaceoffLinesKeepThePrefixOnlyBeforeTheText) {
  PairsFixture f;
  // The answer has two parts around a "#". The prefix must appear once, at the front, and not
  // again after the "#", and the text must come back whole.
  CTextLibrary::SetRequestHandler([](const CTextRequest&) { return QStringLiteral("Won it#Back to the point"); });
  const CPlayer* a = f.g.home.forwards[1];
  const CPlayer* b = f.g.away.forwards[1];
  EXPECT_EQ(f.g.game->GetFaceoffWonText(a, b), QStringLiteral("Faceoff: Won it#Back to the point"));
  EXPECT_EQ(f.g.game->GetFaceoffResultText(a, b), QStringLiteral("Faceoff: Won it#Back to the point"));
  // The handler has to go before the next step. While it is installed it answers the requests, and
  // the failure text would not appear.
  CTextLibrary::SetRequestHandler({});
  // Without a library the failure text comes back behind the prefix.
  CTextLibrary* saved = g_TextLibrary;
  // g_TextLibrary is a global that other tests in the same process use, so its value is saved
  // above and put back at the end.
  g_TextLibrary = nullptr;
  // The prefix is added without looking at the answer, so even the failure text gets it.
  EXPECT_EQ(f.g.game->GetFaceoffWonText(a, b), QStringLiteral("Faceoff: #Error: category not found"));
  // The contrast to the faceoff line: category 498 returns the same failure text without a prefix.
  EXPECT_EQ(f.g.game->GetCommentary498(a, b), QStringLiteral("#Error: category not found"));
  // The checks above are EXPECTs, which let the test go on after a failure, so this line is
  // reached even when one of them does not hold.
  g_TextLibrary = saved;
}

// An all-star game's teams come from the all-star list, and a player's side from its rosters.
TEST(PlayByPlay, AllStarGameNamesTheAllStarTeams) {
  // The players come from an ordinary game's two clubs and are then put on all-star rosters. That
  // gives each of them a club and a side that differ, which the checks below rely on.
  FixtureWorld world;
  EngineGame g = world.BuildEngineGame();
  CTeam* east = world.AddAllStarTeam(QStringLiteral("East Stars"));
  CTeam* west = world.AddAllStarTeam(QStringLiteral("West Stars"));
  CPlayer* eastPlayer = g.home.forwards[0];
  CPlayer* westPlayer = g.away.forwards[0];
  // Only the all-star roster gains the player. His club stays as it was, and the request is still
  // expected to name it.
  east->allStarRoster << eastPlayer;
  west->allStarRoster << westPlayer;
  // East is passed as the home team and West as the away team. The game type marks these ids as
  // belonging to the all-star list.
  CGame* game = world.AddScheduleGame(g.league, QDate(2015, 1, 25), east->id, west->id, CGame::kAllStarGame);

  // One recorder serves all three calls here, so the requests are told apart by their order. The
  // returned lines are not needed.
  RecordedRequests recorded;
  game->GetCommentary504();
  game->GetCommentary254(eastPlayer);
  game->GetCommentary254(westPlayer);
  // Fatal for the same reason as in the table test: the checks below index the list up to 2.
  ASSERT_EQ(recorded.requests.size(), 3u);
  // Slot 0 is the game, and row 504 puts an empty player and an empty team before the home team,
  // which places it in slot 3.
  EXPECT_EQ(recorded.requests[0].objects[3].Get(), east);
  EXPECT_EQ(recorded.requests[1].objects[2].Get(), g.home.team);  // his club
  // Slot 3 of category 254 is the opponent. This check shows that the roster is read: a player
  // found on neither side would get the home team, East, and not West.
  EXPECT_EQ(recorded.requests[1].objects[3].Get(), west);
  // The other direction: the player on the West roster faces East.
  EXPECT_EQ(recorded.requests[2].objects[3].Get(), east);
}
