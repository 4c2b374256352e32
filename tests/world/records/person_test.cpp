/*
 * Checks what is derived from a person's record: ages, display texts, names, links, mood words and
 * face type, with CPlayer and CPersonal standing in as the people. Much of this reads global
 * state: the world date and season, the unit settings, and the nation, state, city and name lists.
 * Tests that need a world therefore create a FixtureWorld first and fill those lists, and a
 * person's nationality and birthCity are positions in them. Tests that draw at random set the seed
 * beforehand and compare shares within a tolerance.
 */
#include "world/records/person.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "sim/sim.h"
#include "support/scoped_settings.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/facedata.h"
#include "world/records/geography.h"
#include "world/records/names.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"

namespace {
// A settings record for one test: units and date format.
struct ScopedUnitSettings : ScopedSettings {
  // The base constructor takes the date format and runs first, so the unit flag is set on settings
  // that are already in place.
  ScopedUnitSettings(bool metric, quint16 dateFormat) : ScopedSettings(dateFormat) { settings.metric_system = metric; }
};

void Name(CPerson& person, const QString& first, const QString& last) {
  person.firstName = AddFirstName(first);
  person.lastName = AddLastName(last);
}
}  // namespace

TEST(PersonAge, ByDate) {
  struct Case {
    QDate birth, at;
    int age;
  };
  // Only completed years count. Someone born on 29 February turns a year older on 1 March in a
  // common year: still 0 on 28 February 2001, 1 a day later. The 30 May case has a later day but
  // an earlier month than the birthday, so the month must decide first. A birth after the date
  // gives 0, not a negative age.
  const Case cases[] = {
      {{2000, 2, 29}, {2001, 2, 28}, 0},  {{2000, 2, 29}, {2001, 3, 1}, 1},   {{2000, 2, 29}, {2004, 2, 29}, 4},
      {{1990, 6, 15}, {2014, 6, 14}, 23}, {{1990, 6, 15}, {2014, 6, 15}, 24}, {{1990, 6, 15}, {2014, 5, 30}, 23},
      {{2020, 1, 1}, {2014, 8, 15}, 0},  // born after the date
  };
  CPlayer person;
  for (const Case& c : cases) {
    person.birthDate = c.birth;
    EXPECT_EQ(person.GetAgeAtDate(c.at), c.age)
        << c.birth.toString().toStdString() << " at " << c.at.toString().toStdString();
  }
}

// The birth year, read without the calendar, against QDate's own reading.
TEST(PersonAge, BirthYearAsTheCalendarReadsIt) {
  CPlayer person;
  // Covers a null date, whose year reads as 0, years before year 1, leap days and both ends of a
  // century.
  for (const QDate& birth : {QDate(), QDate(-5, 6, 1), QDate(-1, 12, 31), QDate(1, 1, 1), QDate(1600, 2, 29),
                             QDate(1899, 12, 31), QDate(1900, 1, 1), QDate(1996, 2, 29), QDate(9999, 12, 31)}) {
    person.birthDate = birth;
    EXPECT_EQ(person.GetBirthYear(), birth.year()) << qPrintable(birth.toString(Qt::ISODate));
    // The season age is a plain difference without a floor: a birth in 9999 gives 2015 - 9999 =
    // -7984.
    EXPECT_EQ(person.GetAgeInSeason(2015), 2015 - birth.year()) << qPrintable(birth.toString(Qt::ISODate));
    // A birth month before the asked month adds a year. A null date has month 0, so it takes that
    // branch and gives 2016. The result is 16 bits wide and wraps below zero: -7984 becomes 57552,
    // hence the cast.
    for (quint16 month : {1, 2, 3, 12})
      EXPECT_EQ(person.GetAgeForYear(2015, month),
                static_cast<quint16>(birth.month() < month ? 2016 - birth.year() : 2015 - birth.year()));
  }
  // Walks day by day over five turns of the year and the leap year 1980, where a year worked out
  // from a day count is most easily one off.
  for (QDate birth(1979, 12, 25); birth < QDate(1984, 1, 8); birth = birth.addDays(1)) {
    person.birthDate = birth;
    ASSERT_EQ(person.GetBirthYear(), birth.year()) << qPrintable(birth.toString(Qt::ISODate));
  }
}

TEST(PersonAge, ByYearSeasonAndWorldDate) {
  FixtureWorld world;
  CPlayer person;
  // The pointer is kept and put back, since the rest of the test needs the world's date and
  // season.
  CWorldState* state = g_WorldState;
  g_WorldState = nullptr;
  EXPECT_EQ(person.GetAge(), 0);  // no world state
  g_WorldState = state;
  struct Case {
    int birthMonth, expected;
  };
  // Born in March 2000 and asked for September 2020, the rule gives 2021 - 2000 = 21. The asked
  // month itself does not count as earlier, so September gives 20.
  for (const Case& c : {Case{3, 21}, Case{9, 20}, Case{10, 20}}) {
    person.birthDate = QDate(2000, c.birthMonth, 10);
    EXPECT_EQ(person.GetAgeForYear(2020, 9), c.expected) << c.birthMonth;
  }
  world.Sim().Date = QDate(2014, 8, 15);
  world.Sim().Season = 2014;
  // One day short of the 19th birthday on the world date, so GetAge gives 18 while the year-based
  // ages already give 2014 - 1995 = 19.
  person.birthDate = QDate(1995, 8, 16);
  EXPECT_EQ(person.GetAge(), 18);
  EXPECT_EQ(person.GetAgeInYear(2014), 19);
  // Season -1 gives the age for the world's current season, 2014.
  EXPECT_EQ(person.GetAgeInSeason(-1), 19);
  EXPECT_EQ(person.GetAgeInSeason(2020), 25);
  EXPECT_EQ(person.GetAgeText(), QLatin1String("Age 18"));
  // The months quoted on these lines are days divided by 30.5. The result is rounded to the
  // nearest month; cutting off the fraction would give 1 both times.
  person.birthDate = QDate(2014, 8, 15).addDays(-46);  // 1.508 months rounds to 2
  EXPECT_EQ(person.GetAgeInMonths(), 2);
  person.birthDate = QDate(2014, 8, 15).addDays(-45);  // 1.475 months rounds to 1
  EXPECT_EQ(person.GetAgeInMonths(), 1);
}

TEST(PersonAge, RandomBirthDateGivesThatAge) {
  FixtureWorld world;
  world.Sim().Date = QDate(2014, 8, 15);
  RandSeedValue(7);
  CPlayer person;
  for (int i = 0; i < 500; ++i) {
    person.RandomizeBirthDate(20);
    ASSERT_TRUE(person.birthDate.isValid());
    // The asked age fixes the calendar year alone: 2014 - 20 = 1994. A person drawn with a
    // birthday after 15 August is still 19 on the world date.
    ASSERT_EQ(person.birthDate.year(), 1994);
  }
}

TEST(PersonTexts, HeightWeightAndBirthDate) {
  CPlayer person;
  person.birthDate = QDate(1975, 5, 14);
  {
    // Height and weight are not set here, so the texts show a new player's own values: 71 inches
    // is about 180 cm, and 190 pounds about 86 kg. The block ends these settings before the metric
    // ones begin.
    ScopedUnitSettings imperial(false, 0);
    EXPECT_EQ(person.GetHeightText(), QLatin1String("5'11''"));
    EXPECT_EQ(person.GetWeightText(), QLatin1String("190 lbs"));
    EXPECT_EQ(person.GetBirthDateText(), QLatin1String("May 14th, 1975"));
  }
  {
    ScopedUnitSettings metric(true, 1);
    EXPECT_EQ(person.GetHeightText(), QLatin1String("180 cm"));
    EXPECT_EQ(person.GetWeightText(), QLatin1String("86 kg"));
    EXPECT_EQ(person.GetBirthDateText(), QLatin1String("14. May, 1975"));
  }
  // Date format 2 has no text of its own and gives an empty string.
  ScopedUnitSettings other(false, 2);
  EXPECT_TRUE(person.GetBirthDateText().isEmpty());
  // 11, 12 and 13 take "th" although they end in 1, 2 and 3; 21 and 22 follow their last digit
  // again.
  const std::pair<int, const char*> days[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {11, "11th"}, {12, "12th"},
                                              {13, "13th"}, {21, "21st"}, {22, "22nd"}, {30, "30th"}};
  ScopedUnitSettings monthFirst(false, 0);
  for (const auto& c : days) {
    person.birthDate = QDate(1975, 1, c.first);
    EXPECT_EQ(person.GetBirthDateText(), QStringLiteral("January %1, 1975").arg(QLatin1String(c.second)));
  }
}

TEST(PersonTexts, MoodWordsAndIcons) {
  // The pairs sit on both sides of each limit: 85, 65, 35 and 15 are the lowest moods for their
  // words.
  const std::pair<int, const char*> words[] = {
      {100, "Very Happy"}, {85, "Very Happy"}, {84, "Happy"},   {65, "Happy"}, {64, "Okay"},
      {35, "Okay"},        {34, "Unhappy"},    {15, "Unhappy"}, {14, "Angry"}, {0, "Angry"}};
  for (const auto& w : words) EXPECT_EQ(GetMoodTextForMood(w.first), QLatin1String(w.second)) << w.first;
  // Icons have seven steps against five words, so 95 and 5 are extra limits: 94 is no longer
  // "great" and 4 is already "angry".
  const std::pair<int, const char*> moods[] = {{95, "great"},     {94, "very_good"}, {85, "very_good"},   {65, "good"},
                                               {35, "undecided"}, {15, "unhappy"},   {5, "very_unhappy"}, {4, "angry"}};
  for (const auto& m : moods)
    EXPECT_EQ(GetMoodIconNameForMood(m.first), QStringLiteral("player_mood_") + QLatin1String(m.second)) << m.first;
  // The same seven icons on a smaller scale, with limits at 17, 13, 10, 7, 5 and 3.
  const std::pair<int, const char*> values[] = {{17, "great"},    {16, "very_good"}, {13, "very_good"},   {10, "good"},
                                                {7, "undecided"}, {5, "unhappy"},    {3, "very_unhappy"}, {2, "angry"}};
  for (const auto& v : values)
    EXPECT_EQ(GetMoodIconNameForValue(v.first), QStringLiteral("player_mood_") + QLatin1String(v.second)) << v.first;
}

TEST(PersonTexts, RoleNamesAndBirthCity) {
  FixtureWorld world;
  CPersonal staff;
  const char* roles[] = {"Player",     "GM / Head Coach", "General Manager", "Head Coach",
                         "Team Owner", "Scout",           "Assistant Coach", "Commissioner"};
  // Roles start at -1, so the table is read at role + 1.
  for (int role = -1; role <= 6; ++role) {
    staff.role = role;
    EXPECT_EQ(staff.GetRoleName(), QLatin1String(roles[role + 1]));
  }
  staff.role = 7;
  EXPECT_TRUE(staff.GetRoleName().isEmpty());

  auto* city = new CCity();
  city->name = QStringLiteral("Halden");
  g_CityList << city << nullptr;
  // Before the list, on its null entry and past its end: none of them may be dereferenced, and
  // each reads as "Unknown".
  for (const int index : {-1, 1, 2}) {
    staff.birthCity = index;
    EXPECT_EQ(staff.GetBirthCityName(), QLatin1String("Unknown")) << index;
  }
  staff.birthCity = 0;
  EXPECT_EQ(staff.GetBirthCityName(), QLatin1String("Halden"));
}

TEST(PersonNames, ShortFullAndLinks) {
  FixtureWorld world;
  CPlayer player;
  // Without names only the separators remain: a space in the full name, a dot and a space after
  // the missing initial.
  EXPECT_EQ(player.GetFullName(), QLatin1String(" "));
  EXPECT_EQ(player.GetShortName(), QLatin1String(". "));
  Name(player, QStringLiteral("Erik"), QStringLiteral("Berg"));
  player.id = 12;
  EXPECT_EQ(player.GetShortName(), QLatin1String("E. Berg"));

  const QString style = QStringLiteral(" style=\"color: #0171A5;text-decoration:none;font-weight:bold\">");
  const QString retiredStyle = QStringLiteral(" style=\"color: #6FD0FC;text-decoration:none;font-weight:bold\">");
  // The arguments are full name, retired and career in that order. Career and retired each add a
  // suffix to the link target, and retired also switches the colour.
  EXPECT_EQ(player.GetHtmlLink(true, false, false), "<a href=player#12" + style + "Erik Berg</a>");
  EXPECT_EQ(player.GetHtmlLink(false, false, true), "<a href=player_career#12" + style + "E. Berg</a>");
  EXPECT_EQ(player.GetHtmlLink(true, true, true), "<a href=player_career_retired#12" + retiredStyle + "Erik Berg</a>");
  EXPECT_EQ(player.GetHtmlLink(true, true, false), "<a href=player_retired#12" + retiredStyle + "Erik Berg</a>");
  // The single-name link changes its target for a retired player but keeps the normal colour.
  EXPECT_EQ(player.GetLastNameLink(true), "<a href=player_retired#12" + style + "Berg</a>");

  CPersonal staff;
  staff.id = 3;
  staff.role = 2;
  Name(staff, QStringLiteral("Ann"), QStringLiteral("<b>Lee</b>"));
  // Names are escaped, so markup in them shows as text. Staff have no career target: the third
  // argument changes nothing here.
  EXPECT_EQ(staff.GetHtmlLink(true, false, true), "<a href=personal#3" + style + "Ann &lt;b&gt;Lee&lt;/b&gt;</a>");
  EXPECT_EQ(staff.GetHtmlLink(false, true, false),
            "<a href=personal_retired#3" + retiredStyle + "A. &lt;b&gt;Lee&lt;/b&gt;</a>");
  EXPECT_EQ(staff.GetFirstNameLink(false), "<a href=personal#3" + style + "Ann</a>");

  // Five results stay valid; the sixth call reuses the first one's text.
  const QString& first = player.GetFirstNameLink(false);
  const QString firstCopy = first;
  // The player's call and these four make five. Calls for different people share the same set of
  // results, so a reference must be copied if more calls may follow.
  for (int i = 0; i < 4; ++i) staff.GetFirstNameLink(false);
  EXPECT_EQ(first, firstCopy);
  staff.GetFirstNameLink(false);
  EXPECT_NE(first, firstCopy);
}

TEST(PersonValues, ContentmentAndFaceType) {
  CPlayer person;
  struct Case {
    int start, delta, expected;
  };
  // The sum is held within 0 to 100, as in 95 + 10 = 105 giving 100, and the value returned is
  // also the one stored.
  for (const Case& c : {Case{95, 10, 100}, Case{3, -10, 0}, Case{50, 5, 55}}) {
    person.contentment = c.start;
    EXPECT_EQ(person.ChangeContentment(c.delta), c.expected);
    EXPECT_EQ(person.contentment, c.expected);
  }

  struct FaceCase {
    int from, to;
    bool flagsRaised;
  };
  // The pictures need redrawing only when a type already set changes to another. Going from 0, no
  // type yet, to 3 raises neither flag.
  for (const FaceCase& c : {FaceCase{4, 2, true}, FaceCase{4, 4, false}, FaceCase{0, 3, false}}) {
    person.ReleaseFaceData();
    person.faceData = new CFaceData(0, -1);
    // Both flags start lowered, so a raised one can only come from SetFaceType.
    person.faceData->homePictureNeedsUpdate = person.faceData->awayPictureNeedsUpdate = false;
    person.faceType = c.from;
    person.SetFaceType(c.to);
    EXPECT_EQ(person.faceType, c.to);
    EXPECT_EQ(person.faceData->homePictureNeedsUpdate, c.flagsRaised) << c.from << "->" << c.to;
    EXPECT_EQ(person.faceData->awayPictureNeedsUpdate, c.flagsRaised);
  }
}

namespace {
// The mix is a flat list of pairs with the ethnicity first: {2, 5, 3, 5} holds ethnicities 2 and
// 3, so the count is 4 / 2. The id is taken before the append and so equals the nation's position,
// which is what a person's nationality refers to.
CNation* AddNation(QList<int> mix) {
  auto* nation = new CNation();
  nation->id = g_NationList.size();
  nation->ethnicities = mix;
  nation->ethnicityCount = mix.size() / 2;
  g_NationList.append(nation);
  return nation;
}

// One first name per pool so the drawn name shows which ethnicity was chosen.
void AddPoolMarkers() {
  for (int pool = 0; pool < 8; ++pool) {
    auto* first = new CPersonName(QStringLiteral("F%1").arg(pool));
    first->firstName = true;
    // The size before the append is the position this name is about to take; reading it afterwards
    // would be one too high.
    first->index = g_NameList.size();
    g_NameList.append(first);
    g_FirstNamePools[pool].append(first);
    g_FirstNameTotals[pool] = 1;
    auto* last = new CPersonName(QStringLiteral("L%1").arg(pool));
    last->index = g_NameList.size();
    g_NameList.append(last);
    g_LastNamePools[pool].append(last);
    g_LastNameTotals[pool] = 1;
  }
}
}  // namespace

TEST(PersonNames, EthnicityComesFromStateThenNation) {
  FixtureWorld world;
  world.Sim();
  AddPoolMarkers();
  AddNation({1, 10});
  AddNation({2, 5, 3, 5});
  auto* state = new CState();
  state->name = QStringLiteral("Prince Edward Island");
  state->ethnicities = {4, 1};
  g_StateList << state;
  auto* city = new CCity();
  city->stateIndex = 0;
  g_CityList << city;
  RandSeedValue(5);

  CPlayer person;
  person.nationality = 0;
  person.birthCity = 0;
  person.GeneratePersonName();
  // The lookup goes from birthCity 0 to the city's stateIndex 0 and that state's mix, which holds
  // only ethnicity 4. The nation's mix would have given F1.
  EXPECT_EQ(person.GetFullName(), QLatin1String("F4 L4"));  // the birth state's mix

  // Without a birth city there is no state to ask, so the nation's mix decides.
  person.birthCity = -1;
  person.GeneratePersonName();
  EXPECT_EQ(person.GetFullName(), QLatin1String("F1 L1"));

  // A second nationality takes over about half of the draws.
  person.secondNationality = 1;
  int second = 0;
  for (int i = 0; i < 1000; ++i) {
    person.GeneratePersonName();
    // The second nation yields F2 or F3 and never F1, so any other name marks a draw from it.
    if (person.GetFirstName() != QLatin1String("F1")) ++second;
  }
  EXPECT_NEAR(second / 1000.0, 0.5, 0.05);

  // A historical world names everybody after Prince Edward Island.
  g_CSim->GameMode = 2;
  // With no second nation and no birth city left, only the game mode can lead to F4.
  person.secondNationality = kNoNation;
  person.GeneratePersonName();
  EXPECT_EQ(person.GetFirstName(), QLatin1String("F4"));

  // No nationality: nation 174, or the first nation in a smaller world.
  g_CSim->GameMode = 0;
  // Two nations exist at this point, so position 174 is out of reach and nation 0 supplies F1.
  person.nationality = kNoNation;
  person.GeneratePersonName();
  EXPECT_EQ(person.GetFirstName(), QLatin1String("F1"));
  while (g_NationList.size() < 175) AddNation({});
  // The list now holds at least 175 nations, so position 174 exists, and its mix is the only one
  // naming ethnicity 6.
  g_NationList[174]->ethnicities = {6, 3};
  person.GeneratePersonName();
  EXPECT_EQ(person.GetFirstName(), QLatin1String("F6"));
}

TEST(PersonNames, FaceTypeFollowsTheEthnicityWeights) {
  FixtureWorld world;
  AddPoolMarkers();
  AddNation({0, 1});
  // Row 0 belongs to ethnicity 0, the only one in this nation's mix. Column n holds the weight,
  // out of 1000, of face type n + 1.
  g_EthnicityFaceTable.append(std::array<quint16, 5>{{600, 300, 100, 0, 0}});
  RandSeedValue(11);
  CPlayer person;
  person.nationality = 0;
  int counts[6] = {};
  for (int i = 0; i < 3000; ++i) {
    person.GeneratePersonName();
    ++counts[person.faceType];
  }
  // Types 4 and 5 have weight 0, and weights that add up to 1000 leave no draw without a type.
  EXPECT_EQ(counts[0] + counts[4] + counts[5], 0);
  EXPECT_NEAR(counts[1] / 3000.0, 0.6, 0.03);
  EXPECT_NEAR(counts[2] / 3000.0, 0.3, 0.03);
  EXPECT_NEAR(counts[3] / 3000.0, 0.1, 0.02);

  // Weights short of 1000 leave face type 0 for the draws above their sum, with a trace line.
  g_EthnicityFaceTable[0] = std::array<quint16, 5>{{500, 0, 0, 0, 0}};
  // Clears earlier trace text, so the line looked for below must come from this loop.
  TraceResetForTests();
  g_trace_mode = true;
  int none = 0;
  for (int i = 0; i < 1000; ++i) {
    person.GeneratePersonName();
    // About half the draws fall above 500. Each must set the type back to 0, or the 1 from an
    // earlier draw would remain and the share would come out too low.
    if (person.faceType == 0) ++none;
  }
  // Trace mode is global, so it is switched off as soon as the loop ends.
  g_trace_mode = false;
  EXPECT_NEAR(none / 1000.0, 0.5, 0.05);
  EXPECT_TRUE(TracePendingBuffer().contains(QLatin1String("GeneratePersonName -> Ethnicity Not Set")));

  // Without a face-table entry the face type stays.
  g_EthnicityFaceTable.clear();
  // Unlike a draw above the weights, a missing table row leaves the earlier type untouched, so 3
  // must survive.
  person.faceType = 3;
  person.GeneratePersonName();
  EXPECT_EQ(person.faceType, 3);
}
