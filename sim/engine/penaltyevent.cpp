// A penalty called in play.
#include <algorithm>

#include "sim/engine/enginerandom.h"
#include "sim/engine/zones.h"
#include "sim/sim.h"
#include "world/leagues/league.h"
#include "world/players/gameratings.h"
#include "world/players/player.h"
#include "world/records/base/trace.h"
#include "world/records/game.h"
#include "world/records/penaltytype.h"
#include "world/teams/team.h"

namespace {
constexpr quint16 kPenaltyEventKind = 3;
// TypeAt turns this index into null, so a failed pick and an index past the list's end are handled
// alike.
constexpr quint16 kNoPenaltyType = 9999;
constexpr quint16 kKindDefaultMinutes = 9999;  // a type's penalty minutes: the default of its kind

// Penalty kinds of the league's list.
constexpr qint16 kMinor = 0, kMajor = 1, kMisconduct = 2, kGameMisconduct = 3, kDoubleMinor = 5;
// Situations of the minor's weighted pick, seen from the side with the puck.
constexpr qint16 kSituationEven = 0, kSituationShortHanded = 1, kSituationPowerPlay = 2;

constexpr double kTopRating = 20.0;
constexpr double kDoubleMinorChance = 0.15;

// Strength names which team is ahead, not who has the puck, so it is translated here. With
// kAwayFiveOnFour and the home side on the puck, homeAdvantage is false and the result is
// short-handed. A strength outside the four tested ones counts as even.
qint16 PenaltySituation(int strength, int side) {
  const bool homeAdvantage = strength == kHomeFiveOnFour || strength == kHomeFiveOnThree;
  const bool awayAdvantage = strength == kAwayFiveOnFour || strength == kAwayFiveOnThree;
  if (!homeAdvantage && !awayAdvantage) return kSituationEven;
  const bool puckSideAhead = side == kHomeSide ? homeAdvantage : awayAdvantage;
  return puckSideAhead ? kSituationPowerPlay : kSituationShortHanded;
}

// The league's type at an index from its penalty choice; null for 9999 or an index outside the list.
const CPenaltyType* TypeAt(const CLeague* league, quint16 index) {
  if (!league || index == kNoPenaltyType || index >= league->penaltyTypes.size()) return nullptr;
  return league->penaltyTypes.at(index);
}

}  // namespace

// Settles who is penalized, picks the type, builds the announcement, then books events, statistics
// and the penalty itself. Nothing is recorded until offender and type are both known, so an early
// return leaves no half-made penalty; the second added to EventSeconds stays spent, though, when
// it is the offender or the type that is missing.
QString CSim::PenaltyEvent(int side) {
  if (!secondPlayer) return QStringLiteral("No Defender - no Penalty");
  if (!IsSide(side) || !Game || !League) return {};
  EventSeconds += 1;

  // The puck side is penalized only as often as its least even-tempered skater allows.
  const CPlayer* calmest = ChooseOffenderByTemperament(side);
  const double temperament = calmest ? calmest->gameRatings[kGameTemperament] : kTopRating;
  // A temperament of 10 needs a draw of at most 0.09, since 1 + 100 x 0.09 = 10. At 20 the right
  // side is 0 and the puck side is spared. Without a calmest skater no number is drawn.
  const bool puckSidePenalized = calmest && 1.0 + 100.0 * EngineRandUnit() <= kTopRating - temperament;
  // The subtraction swaps the two side codes, which is why IsSide has to hold before this point.
  const int penalizedSide = puckSidePenalized ? side : 1 - side;
  CPlayer* offender =
      puckSidePenalized ? ChooseOffenderByChance(side) : ChooseDefendingOffender(penalizedSide, secondPlayer);
  if (!offender) return {};

  // Sportsmanship 20 gives 0 and 5 gives 0.75; the clamp keeps a rating above 20 from turning the
  // share negative.
  const double q = std::max(0.0, (kTopRating - offender->gameRatings[kGameSportsmanship]) / kTopRating);
  // With q at 0.75 the draw must fall below 1.05 / 85, about 0.012. An ejection can follow a
  // severe call and a misconduct a lesser one, so the two flags are never both set.
  const bool severe = 85.0 * EngineRandUnit() < 1.4 * q;
  bool ejection = false;
  bool misconduct = false;
  if (severe)
    ejection = EngineRandUnit() < 0.5;
  else
    misconduct = 90.0 * EngineRandUnit() < q * (League->fightsPerGame - 0.32 + 5.0);

  const qint16 situation = PenaltySituation(Strength, side);
  quint16 typeIndex = League->PickPenaltyType(severe ? kMajor : kMinor, situation);
  const CPenaltyType* type = TypeAt(League, typeIndex);
  if (!type) {
    if (g_trace_mode)
      TraceLog(QStringLiteral("Match Engine - No penalty type of kind %1 - no Penalty").arg(severe ? kMajor : kMinor));
    return {};
  }
  // The draw comes last in the condition, so other penalties use up no random number here. The
  // double minor is looked up under the even situation whatever the strength, and a misconduct
  // rules it out.
  if (!severe && !misconduct && type->name == QLatin1String("Hi-Sticking") && EngineRandUnit() <= kDoubleMinorChance) {
    const quint16 doubleMinor = League->PickPenaltyType(kDoubleMinor, kSituationEven);
    if (const CPenaltyType* d = TypeAt(League, doubleMinor)) {
      typeIndex = doubleMinor;
      type = d;
    } else if (g_trace_mode) {
      TraceLog(QStringLiteral("Match Engine - No double minor penalty type - the minor stands"));
    }
  }

  // A misconduct or an ejection needs its own type and a teammate who serves the called penalty.
  CPlayer* server = nullptr;
  const CPenaltyType* secondType = nullptr;
  quint16 secondIndex = kNoPenaltyType;
  if (misconduct || ejection) {
    secondIndex = League->PickPenaltyType(ejection ? kGameMisconduct : kMisconduct, situation);
    secondType = TypeAt(League, secondIndex);
    server = ChoosePenaltyServer(penalizedSide, offender);
    if (server == offender) server = nullptr;
    if (!secondType || !server) {
      if (g_trace_mode)
        TraceLog(secondType ? QStringLiteral("Match Engine - No teammate to serve the penalty - no Misconduct")
                            : QStringLiteral("Match Engine - No misconduct penalty type - no Misconduct"));
      // Clearing both flags before the text is built keeps the announcement in step with the
      // records. The called penalty still stands, and the offender then serves it himself.
      misconduct = ejection = false;
      server = nullptr;
      secondType = nullptr;
    }
  }

  const QString& lastName = offender->GetLastName();
  QString text;
  if (CommentaryEnabled) text += Game->GetCommentary504();
  // Each sentence starts with #. The literal after the minutes has no leading space, so
  // PenaltyMinutesText must supply the gap.
  text += QStringLiteral("#We have a ") + CSim::PenaltyMinutesText(type->minutes) + QStringLiteral("penalty to ") +
          lastName + QStringLiteral(" for ") + type->name.toLower() + QStringLiteral(".");
  if (misconduct) text += QStringLiteral("#Looks like there is an additional Misconduct penalty.");
  if (ejection) text += QStringLiteral("#%1 is out of the game!").arg(lastName);
  text += QStringLiteral("#And we'll have a faceoff.");

  PuckZone = StoppageFaceoffSpot(PuckZone, [this] { return PuckTowardLaneTwo(); });
  restartKind = kRestartFaceoff;
  penaltyCalled = 1;

  const CTeam* team = penalizedSide == kHomeSide ? HomeTeam : AwayTeam;
  // Books one penalty against the offender: event, statistics and, for the two misconduct kinds,
  // the matching player list. It runs a second time for the additional penalty, so everything it
  // reads from `t` must belong to that type.
  const auto record = [&](quint16 index, const CPenaltyType& t, const CPlayer* second) {
    CGameEvent event;
    event.kind = kPenaltyEventKind;
    event.value = index;
    // The clock has not yet been reduced by this step's EventSeconds; AccountClock does that after
    // the event. Period counts from 0 and the event from 1.
    event.time = static_cast<quint16>(GetPeriodElapsedSeconds(Clock, Period + 1));
    event.period = static_cast<quint16>(Period + 1);
    // Regulation and the first overtime both give 0, the second overtime gives 1; the period field
    // separates the first two.
    event.overtime = static_cast<quint16>(qMax(0, overtimeCount - 1));
    event.team = static_cast<quint16>(team ? team->id : 0);
    event.person1 = offender->id;
    event.person2 = second ? second->id : -1;
    event.person3 = -1;
    event.person4 = 0;

    // StatDelta is shared with other events and with the second call of this lambda, so minutes
    // left in it would be credited twice.
    ClearStatDelta();
    const bool byDefault = t.value == kKindDefaultMinutes;
    quint16 CSkaterGameLine::*counter = nullptr;
    QList<CPlayer*>* list = nullptr;
    quint16 defaultMinutes = 0;
    // The type's `situation` field is matched against the penalty kinds here, not the kSituation
    // values. A double minor counts as one minor penalty with 4 minutes by default.
    switch (t.situation) {
      case kMinor:
        counter = &CSkaterGameLine::minorPenalties;
        defaultMinutes = 2;
        break;
      case kDoubleMinor:
        counter = &CSkaterGameLine::minorPenalties;
        defaultMinutes = 4;
        break;
      case kMajor:
        counter = &CSkaterGameLine::majorPenalties;
        defaultMinutes = 5;
        break;
      case kMisconduct:
        counter = &CSkaterGameLine::misconducts;
        defaultMinutes = 10;
        list = &misconductPlayers;
        break;
      case kGameMisconduct:
        counter = &CSkaterGameLine::gameMisconducts;
        defaultMinutes = 10;
        list = &ejectedPlayers;
        break;
      default:
        break;
    }
    // A kind outside the switch adds no minutes or count, but its event is still written. A type
    // worth 0 minutes is not counted either.
    if (counter) {
      StatDelta.penaltyMinutes = byDefault ? defaultMinutes : t.value;
      if (StatDelta.penaltyMinutes > 0) StatDelta.*counter = 1;
    }
    if (list) list->append(offender);
    offender->AddSkaterGameStats(StatDelta, *Game);
    Game->AddEvent(event);
  };
  record(typeIndex, *type, server);
  // secondType survives only together with a server, so this penalty always follows a called one
  // that a teammate serves. It is not passed to AddPenalty below.
  if (secondType) record(secondIndex, *secondType, nullptr);

  if (server)
    AddPenalty(penalizedSide, server->id, typeIndex, offender->id);
  else
    AddPenalty(penalizedSide, offender->id, typeIndex, -1);
  return text;
}
