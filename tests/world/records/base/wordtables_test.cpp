/*
 * Checks the functions that turn stored codes and values into words for the screen. Each test
 * builds a table of results and expected texts, then compares them in one loop. The rows sit
 * mostly at the edges: the first and last valid code, the codes just outside, and the values on
 * both sides of a band limit.
 */
#include "world/records/base/wordtables.h"

#include <gtest/gtest.h>

TEST(WordTables, TeamAndPlayerWords) {
  // A code outside its table gives an empty string, above the end as well as at -1, so callers
  // need no range check of their own. The second argument asks for the short form of a role: code
  // 12 is "Defensive Defenceman" or "Def. Defenceman", while "Starting Goalie" stays in full.
  const struct {
    QString actual;
    const char* expected;
  } cases[] = {
      {ConvertFanLoyaltyToString(0), "Disloyal"},
      {ConvertFanLoyaltyToString(4), "Fanatic"},
      {ConvertFanLoyaltyToString(5), ""},
      {ConvertFanLoyaltyToString(-1), ""},
      {ConvertMarketSizeToString(0), "Very Small"},
      {ConvertMarketSizeToString(5), "Huge"},
      {ConvertMarketSizeToString(6), ""},
      {ConvertMajorRoleToString(0), "None"},
      {ConvertMajorRoleToString(1), "Offensive Forward"},
      {ConvertMajorRoleToString(1, true), "Off. Forward"},
      {ConvertMajorRoleToString(5, true), "Off. Defenceman"},
      {ConvertMajorRoleToString(12), "Defensive Defenceman"},
      {ConvertMajorRoleToString(12, true), "Def. Defenceman"},
      {ConvertMajorRoleToString(13, true), "Starting Goalie"},
      {ConvertMajorRoleToString(14), "Backup Goalie"},
      {ConvertMajorRoleToString(15), ""},
      {ConvertMajorRoleToString(15, true), ""},
      {ConvertSupplementaryRoleToString(4), "Blue-Chip Prospect"},
      {ConvertSupplementaryRoleToString(8), "Depth"},
      {ConvertSupplementaryRoleToString(9), ""},
      {ConvertPositionToString(0), "G"},
      {ConvertPositionToString(2), "RD"},
      {ConvertPositionToString(5), "RW"},
      {ConvertPositionToString(6), ""},
      {ConvertPositionToString(-1), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, QLatin1String(c.expected));
}

TEST(WordTables, BandWords) {
  // The upper limit of a band belongs to the band: experience 15 is still "Still Inexperienced"
  // and 16 is "Below Average". The top experience band is open, so 65535, the largest 16-bit
  // value, gets the same word as 99. Ratings end at 20, and 21 gives "-" where the code tables
  // give an empty string.
  const struct {
    QString actual;
    const char* expected;
  } cases[] = {
      {ConvertExperienceToString(0), "Greenhorn"},
      {ConvertExperienceToString(1), "Very Inexperienced"},
      {ConvertExperienceToString(15), "Still Inexperienced"},
      {ConvertExperienceToString(16), "Below Average"},
      {ConvertExperienceToString(50), "Average"},
      {ConvertExperienceToString(51), "Solid"},
      {ConvertExperienceToString(90), "Very Good"},
      {ConvertExperienceToString(98), "Great"},
      {ConvertExperienceToString(99), "Living Legend"},
      {ConvertExperienceToString(65535), "Living Legend"},
      {ConvertRatingToWord(0), "Very Poor"},
      {ConvertRatingToWord(2), "Very Poor"},
      {ConvertRatingToWord(3), "Poor"},
      {ConvertRatingToWord(10), "Average"},
      {ConvertRatingToWord(11), "Above Average"},
      {ConvertRatingToWord(20), "Excellent"},
      {ConvertRatingToWord(21), "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, QLatin1String(c.expected));

  // Bands are not equally wide, and here too the upper limit is included: 201 to 300 is band 1,
  // but 301 to 350 is band 2. Everything from 701 up is band 9.
  const struct {
    quint16 value;
    int band;
  } bands[] = {{0, 0},   {200, 0}, {201, 1}, {300, 1}, {301, 2}, {350, 2}, {351, 3},  {500, 5},
               {550, 6}, {551, 7}, {650, 7}, {651, 8}, {700, 8}, {701, 9}, {65535, 9}};
  for (const auto& b : bands) EXPECT_EQ(ConvertOverallValueToBand(b.value), b.band) << b.value;
}

TEST(WordTables, StaffTrainingDraftAndLineWords) {
  // Training focus and line accept -1 as "None", so their empty result starts at -2. Draft rounds
  // use ordinal endings, with 12 taking "th" and 22 taking "nd".
  const struct {
    QString actual;
    const char* expected;
  } cases[] = {
      {ConvertStaffAttributeToString(0), "Negotiating"},
      {ConvertStaffAttributeToString(8), "Defense Training"},
      {ConvertStaffAttributeToString(9), "Offense Training"},
      {ConvertStaffAttributeToString(10), "Physical Training"},
      {ConvertStaffAttributeToString(11), ""},
      {ConvertTrainingFocusToString(-2), ""},
      {ConvertTrainingFocusToString(-1), "None"},
      {ConvertTrainingFocusToString(0), "Off. Skill"},
      {ConvertTrainingFocusToString(7), "Phy. Non-Skating"},
      {ConvertTrainingFocusToString(12), "New Pos. RW"},
      {ConvertTrainingFocusToString(13), ""},
      {ConvertDraftRoundToString(0), "0th round pick"},
      {ConvertDraftRoundToString(1), "1st round pick"},
      {ConvertDraftRoundToString(2), "2nd round pick"},
      {ConvertDraftRoundToString(3), "3rd round pick"},
      {ConvertDraftRoundToString(4), "4th round pick"},
      {ConvertDraftRoundToString(12), "12th round pick"},
      {ConvertDraftRoundToString(21), "21st round pick"},
      {ConvertDraftRoundToString(22), "22nd round pick"},
      {ConvertDraftRoundToString(23), "23rd round pick"},
      {ConvertLineToString(-2), ""},
      {ConvertLineToString(-1), "None"},
      {ConvertLineToString(0), "1st. Line"},
      {ConvertLineToString(3), "4th. Line"},
      {ConvertLineToString(4), "1st PP 5 on 4"},
      {ConvertLineToString(10), "3rd PK 4 on 5"},
      {ConvertLineToString(14), "2nd 4 on 4"},
      {ConvertLineToString(15), ""},
  };
  // Stored texts are compared whole, so the points and spaces in words such as "1st. Line" count
  // too.
  for (const auto& c : cases) EXPECT_EQ(c.actual, QLatin1String(c.expected));
}
