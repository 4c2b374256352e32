// The six page texts of a scouting report and its footer line.
#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "world/leagues/league.h"
#include "world/order/playerorder.h"
#include "world/players/player.h"
#include "world/players/scoutingreport.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"
#include "world/texts/textlibrary.h"

namespace {
// The context must stay equal to the one in the QT_TRANSLATE_NOOP marks of the area table, or
// those phrases are not found in the translation.
QString Tr(const char* text) { return QCoreApplication::translate("CScoutingReport", text); }

const QByteArray kBreak("<br>");

// A sentence of the text-template library: the player, the second player when there is one, the
// report team and its league.
QString ScoutingReportText(int category, const CPlayer* player, const CPlayer* second, const CTeam* team,
                           const CLeague* league) {
  // Each object is followed by a tag for its kind, and a missing league is tagged kTextNone.
  // Without a second player the shorter argument list is used, so no null person is passed on.
  const CPerson* scouted = player;
  const CPerson* compared = second;
  if (!compared)
    return CTextLibrary::GetText(category, scouted, kTextPlayer, team, kTextTeam, league,
                                 league ? kTextLeague : kTextNone);
  return CTextLibrary::GetText(category, scouted, kTextPlayer, compared, kTextPlayer, team, kTextTeam, league,
                               league ? kTextLeague : kTextNone);
}

// Fetches the sentences of one report: every category asked with the same player, report team
// and league, and sometimes a second player.
struct ReportWriter {
  // The writer only borrows the player and team, so it must not outlive them.
  const CPlayer& player;
  const CTeam& team;
  const CLeague* league;

  void Append(QByteArray& out, int category, const CPlayer* second = nullptr) const {
    // Adds to the existing text without a separator; callers clear the text and place the breaks.
    out += ScoutingReportText(category, &player, second, &team, league).toUtf8();
  }
};

// The three heaviest (category, weight) candidates; on equal weight the earlier stays ahead.
class TopThree {
 public:
  // Inserts by weight and drops the lightest. With weights 5, 3 and an empty slot, an offer of 4
  // passes the 5, pushes the 3 down and leaves 5, 4, 3.
  void Offer(int category, int weight) {
    for (int i = 0; i < kSlots; ++i) {
      if (weight <= m_slots[i].weight) continue;
      // Runs from the back so that each slot is copied before it is overwritten.
      for (int j = kSlots - 1; j > i; --j) m_slots[j] = m_slots[j - 1];
      m_slots[i] = {category, weight};
      return;
    }
  }
  // The chosen categories, heaviest first, each followed by a break; false when there is none.
  bool Write(const ReportWriter& writer, QByteArray& out) const {
    bool wrote = false;
    for (const Slot& slot : m_slots) {
      // Slots fill from the front, so the first empty one ends the list.
      if (slot.weight < 0) break;
      writer.Append(out, slot.category);
      out += kBreak;
      wrote = true;
    }
    return wrote;
  }

 private:
  static constexpr int kSlots = 3;
  struct Slot {
    int category = -1;
    // Marks an empty slot. It must stay below 0 because 0 is a real weight: a personality value of
    // 9 is offered with 9 - 9 = 0.
    int weight = -1;
  };
  Slot m_slots[kSlots];
};

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Half stars, halves upward.
double RoundToHalfStar(double value) { return std::floor(2.0 * value + 0.5) / 2.0; }

// ---- Personality ----

constexpr int kBalancedPersonality = 40;

bool Ordinary(int value) { return InRange(value, 10, 13); }

// One personality trait with its four text categories. The member pointer lets a single loop read
// every trait in the table.
struct PersonalityRow {
  quint16 CPlayer::*value;
  int veryHigh, high, veryLow, low;  // v >= 19, 14..18, v <= 5, 6..9
  int veryLowFrom;                   // the very-low weight is veryLowFrom - v
};
// Row order matters: when two traits have equal weight, the earlier row is written first and is
// the last to be pushed out.
const PersonalityRow kPersonalityRows[] = {
    {&CPlayer::adaptability, 163, 65, 164, 66, 5},   {&CPlayer::bigGames, 165, 45, 166, 42, 10},
    {&CPlayer::greed, 171, 61, 172, 62, 10},         {&CPlayer::loyalty, 169, 63, 170, 64, 10},
    {&CPlayer::sportsmanship, 167, 71, 168, 72, 10},
};

void WritePersonality(const ReportWriter& writer, QByteArray& out) {
  const CPlayer& p = writer.player;
  // Consistency has no row in the table, so a value outside 10..13 only rules out the balanced
  // sentence. Sportsmanship is not tested for a goalie.
  if (Ordinary(p.consistency) && Ordinary(p.adaptability) && Ordinary(p.bigGames) && Ordinary(p.greed) &&
      Ordinary(p.loyalty) && (!p.IsSkater() || Ordinary(p.sportsmanship))) {
    writer.Append(out, kBalancedPersonality);
    return;
  }
  TopThree top;
  // Values 10..13 match no branch and offer nothing.
  for (const PersonalityRow& row : kPersonalityRows) {
    const int v = p.*row.value;
    if (v >= 19)
      top.Offer(row.veryHigh, v - 15);
    else if (v >= 14)
      top.Offer(row.high, v - 13);
    else if (v <= 5)
      top.Offer(row.veryLow, row.veryLowFrom - v);
    else if (v <= 9)
      top.Offer(row.low, 9 - v);
  }
  top.Write(writer, out);
}

// ---- Strongest and weakest area ----

struct Area {
  quint16 CPlayer::*values[3];
  const char* phrase;
};
const Area kAreas[] = {
    {{&CPlayer::passing, &CPlayer::puckHandling, &CPlayer::offensiveRead},
     QT_TRANSLATE_NOOP("CScoutingReport", "playmaking ability.")},
    {{&CPlayer::checking, &CPlayer::positioning, &CPlayer::defensiveRead},
     QT_TRANSLATE_NOOP("CScoutingReport", "defensive play.")},
    {{&CPlayer::determination, &CPlayer::leadership, &CPlayer::coachability},
     QT_TRANSLATE_NOOP("CScoutingReport", "intangibles.")},
    {{&CPlayer::shootingAccuracy, &CPlayer::gettingOpen, &CPlayer::bravery},
     QT_TRANSLATE_NOOP("CScoutingReport", "goalscoring ability.")},
    {{&CPlayer::strength, &CPlayer::hitting, &CPlayer::aggression},
     QT_TRANSLATE_NOOP("CScoutingReport", "physical play.")},
    {{&CPlayer::acceleration, &CPlayer::speed, &CPlayer::agility}, QT_TRANSLATE_NOOP("CScoutingReport", "skating.")},
};
constexpr int kAreaCount = sizeof(kAreas) / sizeof(kAreas[0]);

// The sum ranks an area; the highest value breaks ties for the strongest area and the lowest value
// breaks ties for the weakest.
struct AreaMeasure {
  int area = 0;
  int sum = 0;
  int highest = 0;
  int lowest = 0;
};

AreaMeasure Measure(const CPlayer& p, int area) {
  AreaMeasure m;
  m.area = area;
  // Starting from a real value keeps the minimum right; a start at 0 would never be undercut.
  m.highest = m.lowest = p.*kAreas[area].values[0];
  for (quint16 CPlayer::*value : kAreas[area].values) {
    const int v = p.*value;
    m.sum += v;
    m.highest = std::max(m.highest, v);
    m.lowest = std::min(m.lowest, v);
  }
  return m;
}

// Goalies are ranked on the skater areas too but get no weakest-area sentence.
void WriteAreas(const CPlayer& p, QByteArray& strengths, QByteArray& weaknesses) {
  const AreaMeasure first = Measure(p, 0);
  const AreaMeasure second = Measure(p, 1);
  // Values 10, 11, 15 beat 12, 12, 12: both sum to 36, but the peak of 15 decides. On a full tie
  // the second area counts as the stronger, so the two starting areas always differ.
  const bool firstStronger = first.sum > second.sum || (first.sum == second.sum && first.highest > second.highest);
  AreaMeasure strongest = firstStronger ? first : second;
  AreaMeasure weakest = firstStronger ? second : first;
  for (int area = 2; area < kAreaCount; ++area) {
    const AreaMeasure m = Measure(p, area);
    // The comparisons are strict, so a later area that ties in both sum and peak does not replace
    // an earlier one.
    if (m.sum > strongest.sum || (m.sum == strongest.sum && m.highest > strongest.highest)) strongest = m;
    if (m.sum < weakest.sum || (m.sum == weakest.sum && m.lowest < weakest.lowest)) weakest = m;
  }
  // Assigns rather than appends and so discards the previous visit's text. The outstanding-skill
  // sentences must therefore be added afterwards.
  strengths = (Tr("The strongest part of his game is his ") + Tr(kAreas[strongest.area].phrase)).toUtf8() + kBreak;
  // A goalie leaves here with an empty text, to which WritePoor then appends.
  weaknesses.clear();
  if (p.IsSkater())
    weaknesses = (Tr("The weakest part of his game is his ") + Tr(kAreas[weakest.area].phrase)).toUtf8() + kBreak;
}

// ---- Skill values, outstanding and poor skills ----

enum Skill {
  kStamina,
  kStrength,
  kProfessionalism,
  kSkating,
  kHockeySense,
  kFaceoffs,
  kShotBlocking,
  kHitting,
  kAgility,
  kFighting,
  kDurability,
  kSkillCount
};
// Must lie above 10 and below 15, so that an unrated skill is neither poor nor outstanding and
// does not upset AllBelow(15) or AllAbove(10).
constexpr int kNeutralSkill = 11;  // a value the player's position does not rate

// The eleven values on the 1..20 scale, raised by a fiftieth of his own league's strength.
struct SkillValues {
  int values[kSkillCount] = {};
  bool AllBelow(int bound) const {
    return std::all_of(std::begin(values), std::end(values), [bound](int v) { return v < bound; });
  }
  bool AllAbove(int bound) const {
    return std::all_of(std::begin(values), std::end(values), [bound](int v) { return v > bound; });
  }
};

SkillValues MeasureSkills(const CPlayer& p, const CLeague* ownLeague) {
  // Truncated to whole points: a strength of 120 gives 2, and one below 50 gives nothing.
  const int lift = ownLeague ? static_cast<int>(std::trunc(ownLeague->GetPositionStrength(p.position) / 50.0)) : 0;
  SkillValues s;
  int* v = s.values;
  const bool defenceman = p.IsDefenceman();
  const bool forward = p.IsForward();
  if (p.IsSkater()) {
    // The lifted sum is not capped, so a 19 with a lift of 2 becomes 21; the top band has no upper
    // end and takes it.
    v[kStamina] = p.stamina + lift;
    v[kStrength] = p.strength + lift;
    // Integer division drops the remainder: 15, 14 and 14 average to 14 before the lift.
    v[kSkating] = (p.balance + p.speed + p.acceleration) / 3 + lift;
    // Relies on the numbering of the position constants: from kPositionLeftWing up the attacking
    // values count, below it the defensive ones.
    v[kHockeySense] = (p.GetBestPosition() >= kPositionLeftWing ? (p.offensiveRead + p.gettingOpen) / 2
                                                                : (p.positioning + p.defensiveRead) / 2) +
                      lift;
    v[kFaceoffs] = forward ? p.faceoffs + lift : kNeutralSkill;
    v[kShotBlocking] = defenceman ? p.shotBlocking + lift : kNeutralSkill;
  } else {
    v[kStamina] = p.goalieStamina + lift;
    // With strength, skating and hockey sense neutral, only professionalism, durability and
    // stamina can give a goalie a sentence from the two skill tables.
    v[kStrength] = kNeutralSkill;
    v[kSkating] = kNeutralSkill;
    v[kHockeySense] = kNeutralSkill;
    v[kFaceoffs] = p.faceoffs + lift;
    v[kShotBlocking] = kNeutralSkill;
  }
  v[kProfessionalism] = p.professionalism + lift;
  v[kHitting] = p.hitting + lift;
  v[kAgility] = p.agility + lift;
  v[kFighting] = p.fighting + lift;
  // High means robust, the reverse of proneness. A proneness of 57 without lift gives 20 - 57 / 10
  // = 15, which just reaches the lowest outstanding band.
  v[kDurability] = 20 - (p.injuryProneness + lift) / 10;  // proneness is held ten times its value
  return s;
}

// The band index runs from the most extreme band to the mildest, in both tables.
struct SkillRow {
  Skill skill;
  int band[3];  // outstanding: v >= 19, 17..18, 15..16; poor: v <= 6, 7..8, 9..10
};
const SkillRow kOutstandingRows[] = {
    {kProfessionalism, {174, 173, 69}}, {kDurability, {178, 177, 67}}, {kStamina, {188, 187, 41}},
    {kStrength, {192, 191, 43}},        {kSkating, {183, 184, 75}},    {kHockeySense, {196, 195, 77}},
};
const SkillRow kPoorRows[] = {
    {kProfessionalism, {176, 175, 70}}, {kDurability, {180, 179, 68}}, {kStamina, {186, 185, 44}},
    {kStrength, {190, 189, 78}},        {kSkating, {182, 181, 73}},    {kHockeySense, {194, 193, 76}},
};
constexpr int kNothingOutstanding = 117;
constexpr int kNothingPoor = 116;

void WriteOutstanding(const ReportWriter& writer, const SkillValues& s, QByteArray& out) {
  // Looks at all eleven values, including those without a table row, such as hitting or fighting.
  if (s.AllBelow(15)) {
    writer.Append(out, kNothingOutstanding);
    return;
  }
  TopThree top;
  for (const SkillRow& row : kOutstandingRows) {
    const int v = s.values[row.skill];
    // The weight is the distance from 15, so 19 weighs 4 and 15 weighs 0, which still takes a free
    // slot.
    if (v >= 19)
      top.Offer(row.band[0], v - 15);
    else if (v >= 17)
      top.Offer(row.band[1], v - 15);
    else if (v >= 15)
      top.Offer(row.band[2], v - 15);
  }
  // Reached when only a skill without a row got to 15, for example hitting 16 with the rest lower.
  // The fallback keeps the section from lacking a sentence.
  if (!top.Write(writer, out)) writer.Append(out, kNothingOutstanding);
}

void WritePoor(const ReportWriter& writer, const SkillValues& s, QByteArray& out) {
  if (s.AllAbove(10)) {
    writer.Append(out, kNothingPoor);
    return;
  }
  TopThree top;
  for (const SkillRow& row : kPoorRows) {
    const int v = s.values[row.skill];
    // Lower values weigh more: 10 gives 1 and 6 gives 5.
    if (v <= 6)
      top.Offer(row.band[0], 11 - v);
    else if (v <= 8)
      top.Offer(row.band[1], 11 - v);
    else if (v <= 10)
      top.Offer(row.band[2], 11 - v);
  }
  // Needed when the only low value has no row, such as a forward's faceoffs at 8.
  if (!top.Write(writer, out)) writer.Append(out, kNothingPoor);
}

// ---- Team fit ----

// A team-mate of his position group: goalies, defencemen or forwards, not himself.
bool IsGroupMate(const CPlayer& player, const CPlayer* mate) {
  // The player himself may be on the report team and would otherwise be compared with himself.
  if (!mate || mate == &player || mate->removed || mate->retired) return false;
  if (player.position == kPositionGoalie) return mate->position == kPositionGoalie;
  if (player.IsDefenceman()) return mate->IsDefenceman();
  if (player.IsForward()) return mate->IsForward();
  // A player without a set position has no group, so his list of team-mates stays empty.
  return false;
}

// The group's players on the report team from the organisation's franchise rosters.
QList<CPlayer*> OrganisationMates(const CPlayer& player, const CTeam& team) {
  // Players on the report team may be listed on a parent's franchise roster, so those rosters are
  // searched too. The team test then keeps only those who play here, and the contains test lists a
  // man found on two rosters once.
  QList<const CTeam*> organisation{&team};
  for (const CTeam* parent : team.GetParentTeams()) organisation << parent;
  QList<CPlayer*> mates;
  for (const CTeam* club : organisation) {
    if (!club) continue;
    for (CPlayer* mate : club->franchiseRoster)
      if (IsGroupMate(player, mate) && mate->team == team.id && !mates.contains(mate)) mates << mate;
  }
  return mates;
}

// The group's players on the report team from the whole player list.
QList<CPlayer*> WorldMates(const CPlayer& player, const CTeam& team) {
  QList<CPlayer*> mates;
  // Needs no duplicate test as long as the player list holds each player once.
  for (CPlayer* mate : g_PlayerList)
    if (IsGroupMate(player, mate) && mate->team == team.id) mates << mate;
  return mates;
}

// The order is the preference: Chosen takes the first filled rung, so a mate half a star below is
// preferred to one half a star above. kLowest comes last as the fallback, and its number is also
// the count of rungs matched by value.
enum Rung { kSame, kHalfBelow, kHalfAbove, kOneBelow, kOneAbove, kTwoBelow, kLowest, kRungCount };

// The team-mates (sorted best first) placed on the rungs around `at`, by their rounded values.
struct Ladder {
  const CPlayer* rungs[kRungCount] = {};

  // `values` runs parallel to `mates`, and `at` must be rounded to half stars like the values.
  // Multiples of 0.5 are exact in a double, which is what makes the equality tests below reliable.
  Ladder(const QList<CPlayer*>& mates, const QVector<double>& values, double at) {
    for (int i = 0; i < mates.size(); ++i) {
      const double v = values.at(i);
      // At most one test holds for a mate. One who is 1.5 below, or more than 1.0 above, meets
      // none and can only appear as the lowest.
      const bool meets[kLowest] = {v == at, v == at - 0.5, v == at + 0.5, v == at - 1.0, v == at + 1.0, v <= at - 2.0};
      for (int rung = 0; rung < kLowest; ++rung) {
        // A filled rung keeps its first mate, the one earlier in the sorted list.
        if (rungs[rung] || !meets[rung]) continue;
        rungs[rung] = mates.at(i);
        break;
      }
      // The same-level rung wins over all others, so further mates cannot change the choice.
      if (rungs[kSame]) break;
    }
    // With any team-mate at all this rung is filled, so the choice fails only on an empty list.
    if (!mates.isEmpty()) rungs[kLowest] = mates.last();
  }
  // The first filled rung in rung order; kRungCount when there is no team-mate.
  int Chosen() const {
    // At 7.0 with mates at 8.0, 6.5 and 5.0, the rungs one above, half below, two below and lowest
    // are filled; the 6.5 mate is chosen.
    for (int rung = 0; rung < kRungCount; ++rung)
      if (rungs[rung]) return rung;
    return kRungCount;
  }
};

// Columns of the team-fit tables: goalie, defenceman, forward.
int GroupColumn(const CPlayer& p) {
  if (p.position == kPositionGoalie) return 0;
  // A player who is neither goalie nor defenceman uses the forward column, even when no position
  // is set.
  return p.IsDefenceman() ? 1 : 2;
}
// Rows follow GroupColumn and columns follow Rung, so a change to either order must be made here
// too. Half a star and a full star away share a category: a goalie gets 104 for both rungs below.
const int kAbilityRungTexts[3][kRungCount] = {
    {101, 104, 113, 104, 113, 120, 123}, {102, 99, 112, 99, 112, 119, 122}, {103, 100, 98, 100, 98, 118, 121}};
const int kPotentialRungTexts[3][kRungCount] = {
    {108, 105, 115, 105, 115, 124, 127}, {109, 111, 114, 111, 114, 125, 129}, {110, 107, 106, 107, 106, 126, 128}};
const int kNoGrowthTexts[3] = {130, 131, 132};

int AbilityLevelText(double estimate) {
  // Takes the unrounded estimate: 7.9 gives 142, although the ladder treats it as 8.0.
  if (estimate >= 8.0) return 143;
  if (estimate >= 7.0) return 142;
  if (estimate >= 6.0) return 141;
  return 140;
}
// -1: no potential level line.
int PotentialLevelText(double estimate) {
  if (estimate >= 8.0) return 147;
  if (estimate >= 7.0) return 146;
  if (estimate >= 6.0) return 145;
  if (estimate >= 5.0) return 144;
  return -1;
}

void WriteRungText(const ReportWriter& writer, const Ladder& ladder, const int (&texts)[3][kRungCount],
                   QByteArray& out) {
  const int rung = ladder.Chosen();
  // An empty list of team-mates adds no sentence here.
  if (rung < kRungCount) writer.Append(out, texts[GroupColumn(writer.player)][rung], ladder.rungs[rung]);
}

// The ability and potential texts against the team-mates, which leave sorted by their rounded
// ability as the report team sees it (their sort score). Team-mates are compared by rounded
// ability for the ability text and by rounded potential for the potential text.
void WriteTeamFit(const ReportWriter& writer, QList<CPlayer*>& mates, double abilityEstimate, double potentialEstimate,
                  QByteArray& abilityText, QByteArray& potentialText) {
  // The score is stored in the team-mates themselves, and WriteRecommendation reads it later.
  // Nothing may rescore or reorder them in between.
  for (CPlayer* mate : mates) mate->sortScore = RoundToHalfStar(mate->GetEstimatedAbility(&writer.team));
  std::sort(mates.begin(), mates.end(), SortPlayersBySortScoreDesc);
  QVector<double> abilities;
  QVector<double> potentials;
  // Filled only after the sort, so that index i means the same team-mate in all three lists. The
  // potentials thus follow ability order.
  for (const CPlayer* mate : mates) {
    abilities << mate->sortScore;
    potentials << RoundToHalfStar(mate->GetEstimatedPotential(&writer.team));
  }
  // 6.2 becomes 6.0 and 6.25 becomes 6.5.
  const double a = RoundToHalfStar(abilityEstimate);
  const double p = RoundToHalfStar(potentialEstimate);

  abilityText.clear();
  const Ladder abilityLadder(mates, abilities, a);
  WriteRungText(writer, abilityLadder, kAbilityRungTexts, abilityText);
  abilityText += kBreak;
  // A team-mate is passed only when one stands on the same half star; otherwise the pointer is
  // null and the sentence is about the player alone.
  writer.Append(abilityText, AbilityLevelText(abilityEstimate), abilityLadder.rungs[kSame]);

  potentialText.clear();
  // Compares the rounded values: an ability of 6.3 and a potential of 6.6 both become 6.5 and
  // count as no growth. The ladder and the level line are then skipped.
  if (p == a) {
    writer.Append(potentialText, kNoGrowthTexts[GroupColumn(writer.player)]);
    return;
  }
  const Ladder potentialLadder(mates, potentials, p);
  WriteRungText(writer, potentialLadder, kPotentialRungTexts, potentialText);
  const int level = PotentialLevelText(potentialEstimate);
  // Below 5.0 the text ends without a break or a level line.
  if (level < 0) return;
  potentialText += kBreak;
  writer.Append(potentialText, level, potentialLadder.rungs[kSame]);
}

// ---- Recommendation ----

// The level in his own league; -1 when his position is not set.
int OwnLeagueLevelText(const CPlayer& p, double w) {
  if (p.position == kPositionGoalie) {
    // The top limit is exclusive and the lower ones inclusive: exactly 8.25 still gives 94, as
    // does 7.75.
    if (w > 8.25) return 95;
    if (w >= 7.75) return 94;
    if (w >= 6.5) return 92;
    if (w >= 6.0) return 91;
    return 93;
  }
  if (!p.IsDefenceman() && !p.IsForward()) return -1;
  const bool d = p.IsDefenceman();
  if (w > 8.25) return d ? 90 : 84;
  if (w >= 7.75) return d ? 88 : 83;
  if (w >= 6.75) return d ? 87 : 82;
  if (w >= 6.25) return d ? 86 : 81;
  if (w >= 5.75) return d ? 85 : 80;
  if (w >= 5.01) return d ? 89 : 79;
  return d ? 97 : 96;
}

constexpr int kCanReachTypeMate = 256;
constexpr int kBelowTypeMate = 257;
constexpr int kNoTypeMate = 258;

// `mates` sorted best first with their sort scores set (WriteTeamFit).
void WriteRecommendation(const ReportWriter& writer, const QList<CPlayer*>& mates, double ownLeagueView,
                         double potentialEstimate, QByteArray& out) {
  out.clear();
  const int level = OwnLeagueLevelText(writer.player, ownLeagueView);
  // Without a position the level sentence is left out, but the break still follows.
  if (level >= 0) writer.Append(out, level);
  out += kBreak;

  // His potential is measured against what the team-mates are now, since the sort score holds
  // their rounded ability.
  const double p = RoundToHalfStar(potentialEstimate);
  const CPlayer* lowestAbove = nullptr;
  for (const CPlayer* mate : mates) {
    if (mate->archetype != writer.player.archetype) continue;
    // The list runs from best to worst, so the first match is the best team-mate of his archetype
    // within reach. At 7.0 with mates at 8.0, 7.5 and 6.5, it is the 6.5 one.
    if (mate->sortScore <= p) {
      writer.Append(out, kCanReachTypeMate, mate);
      return;
    }
    // Overwritten on each pass, so it ends as the weakest of those above him. At 6.0 in the same
    // example that is again the 6.5 mate, now with the other sentence.
    lowestAbove = mate;
  }
  if (lowestAbove)
    writer.Append(out, kBelowTypeMate, lowestAbove);
  else
    writer.Append(out, kNoTypeMate);
}

const CLeague* LeagueOf(const CTeam* team) { return team ? GetLeagueByIndex(team->league) : nullptr; }
}  // namespace

// The order of steps matters. WriteAreas replaces both area texts before the skill sentences are
// appended, and WriteTeamFit scores and sorts the team-mates before WriteRecommendation walks
// them.
void CScoutingReport::ComposeTexts(CPlayer& player, CTeam& team, double ownLeagueView) {
  const ReportWriter writer{player, team, LeagueOf(&team)};
  personalityText.clear();
  WritePersonality(writer, personalityText);
  WriteAreas(player, strengthsText, weaknessesText);
  // Skills are lifted by the league he plays in, while the writer's sentences name the report
  // team's league.
  const SkillValues skills = MeasureSkills(player, LeagueOf(GetTeamByIndex(player.team)));
  WriteOutstanding(writer, skills, strengthsText);
  WritePoor(writer, skills, weaknessesText);
  QList<CPlayer*> mates = OrganisationMates(player, team);
  WriteTeamFit(writer, mates, abilityEstimate, potentialEstimate, abilityText, potentialText);
  WriteRecommendation(writer, mates, ownLeagueView, potentialEstimate, recommendationText);
}

void CScoutingReport::ComposeTeamFitText() {
  CTeam* team = GetTeamByIndex(teamId);
  CPlayer* player = GetPlayerByIndex(playerId);
  // A reused person id names another player, who does not hold this report.
  if (!team || !player || !player->scoutingReports.contains(this)) {
    if (g_trace_mode) TraceLog(QStringLiteral("Compose Team Fit Text - Team or Player -> NULL"));
    return;
  }
  const ReportWriter writer{*player, *team, LeagueOf(team)};
  // Searches every player rather than the franchise rosters, so the team-mates can differ from
  // those a visit found. The recommendation text is not rewritten here.
  QList<CPlayer*> mates = WorldMates(*player, *team);
  WriteTeamFit(writer, mates, abilityEstimate, potentialEstimate, abilityText, potentialText);
}

QString CScoutingReport::GetFooterText() const {
  const QString day = ConvertDateToLongString(date, true);
  // The name is escaped because the line is HTML. Passing both values to one arg call keeps a
  // percent sign in the first from being taken for a placeholder.
  if (const CPersonal* scout = GetPersonalByIndex(scoutId))
    return Tr("This report was last updated on %1 by %2").arg(day, scout->GetFullName().toHtmlEscaped());
  return Tr("This report was last updated on %1").arg(day);
}
