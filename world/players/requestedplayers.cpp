// Players made to the user's request: league, nation, position, quality and names.
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/generationsteps.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

int Trunc(double value) { return static_cast<int>(value); }
constexpr int kAmateurBaseAge = 16;

// Shares in 1000 of the professional ages drawn from 19 on, one year less than the player ends:
// most players 22 to 31, over a quarter over 30 and a few to 39. A narrow bulge around 27 leaves
// the rosters as one wave within a few seasons; a settled league's spread a year younger leaves
// them too young once the juniors the world starts with come up, all within five seasons.
constexpr int kFirstProfessionalAge = 19;
constexpr int kProfessionalAgeShares[] = {20, 30, 45, 60, 70, 80, 85, 87, 87, 82, 76, 66, 56, 45, 35, 27, 20, 14, 8, 7};

int DrawProfessionalAge() {
  int total = 0;
  for (int share : kProfessionalAgeShares) total += share;
  const double d = RandUnit() * total;
  int sum = 0;
  int age = kFirstProfessionalAge;
  for (int share : kProfessionalAgeShares) {
    sum += share;
    if (d < sum) return age;
    ++age;
  }
  return age - 1;
}

// A typed name as the name table keeps it: printable characters only, blanks collapsed, at
// most kMaxTypedNameLength characters; empty when nothing printable is left.
QString CleanTypedName(const QString& text) {
  QString kept;
  for (const QChar c : text) {
    if (c.isSpace())
      kept.append(QLatin1Char(' '));
    else if (c.isPrint() && !c.isNonCharacter() && c.category() != QChar::Other_Format)
      kept.append(c);
  }
  kept = kept.simplified();
  // Cut at a whole character: a surrogate pair is not split.
  int length = std::min<int>(kept.size(), CPlayer::kMaxTypedNameLength);
  if (length > 0 && length < kept.size() && kept.at(length - 1).isHighSurrogate()) --length;
  return kept.left(length).trimmed();
}

}  // namespace

void CPlayer::GenerateRequestedPlayer(const CLeague* league, const CNation* nation, quint16 positionIndex,
                                      quint16 quality, const QString& first, const QString& last) {
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  if (!league || !nation || !rules) {
    if (g_trace_mode) TraceLog(QStringLiteral("GenerateRequestedPlayer - League, Nation or Rules -> NULL "));
    return;
  }
  const bool professional = league->juniorType == kProfessionalLeague;
  const bool topLeague = league->prestige == 1.0;

  SetPrimaryPosition(positionIndex);
  GenerateSecondaryPositionRatings(true);
  GenerateHandedness();

  int age = 0;
  if (professional) {
    age = DrawProfessionalAge();
  } else {
    // Over the span of the rules' ages from their youngest (16 without one): from a fixed 16 a
    // league whose youngest are 15 draws a year past the cut below, which then holds half of them.
    const int youngest = rules->minimumAge > 0 ? rules->minimumAge : kAmateurBaseAge;
    age = Trunc(RandUnit() * (rules->maximumAge - rules->minimumAge) + youngest);
  }
  age = std::max(std::min(age, rules->maximumAge - 1), rules->minimumAge);
  RandomizeBirthDate(age);
  if (GetAge() < rules->maximumAge) birthDate = birthDate.addYears(-1);

  const int nationIndex = g_NationList.indexOf(const_cast<CNation*>(nation));
  nationality = nationIndex >= 0 ? static_cast<quint16>(nationIndex) : kNoNation;
  birthCity = nation->PickRandomCity(false);

  height = static_cast<quint16>(DrawGrownHeight() + (topLeague ? 1 : 0));
  const double build = professional ? 2.4 + 0.7 * RandUnit() : 2.2 + 0.8 * RandUnit();
  weight = static_cast<quint16>(RoundHalfUp(height * build));

  ChooseArchetype(quality);
  GenerateRequestedPotentials(league, quality, false);
  GenerateRequestedLevels(topLeague);
  FillRatingsFromTemplate();
  ShuffleRatings();
  AdjustRequestedPersonality();
  GeneratePreferredJersey();
  if (Trunc(100.0 * RandUnit()) < 2) GenerateSecondNationality();

  const QString firstText = CleanTypedName(first);
  const QString lastText = CleanTypedName(last);
  if (firstText.isEmpty() || lastText.isEmpty()) {
    GeneratePersonName();
  } else {
    UseTypedName(firstText, TypedNameKind::kFirst, firstName, firstNameId);
    UseTypedName(lastText, TypedNameKind::kLast, lastName, lastNameId);
  }

  RecomputeNewPlayer();
  statusYear = static_cast<quint16>(WorldDate().year());
  RollRetirementAge();
  DeterminePlayerType();
}
