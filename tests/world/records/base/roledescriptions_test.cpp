/*
 * Checks the role description tables in two passes. A few full texts are compared word for word,
 * including the first and last role of each kind, together with the numbers just outside each
 * range. A loop then checks the ending of each valid role's text, so an entry without one is
 * noticed even though its wording is not repeated here.
 */
#include <gtest/gtest.h>

#include "world/records/base/wordtables.h"

TEST(RoleDescriptions, EveryRoleHasItsTextAndOtherValuesNone) {
  const struct {
    QString actual;
    const char* expected;
  } cases[] = {
      {GetMajorRoleDescription(1),
       "The forward is expected to help his team offensively at the expense of his defensive play, but with no "
       "particular emphasis on physical play.<br>"},
      {GetMajorRoleDescription(3),
       "The player's primary purpose is to get into scoring position and put the puck in the net himself, at the "
       "expense of creating opportunities for his teammates or being defensively conscientious.<br>"},
      {GetMajorRoleDescription(8), "The player is to play a physical game and intimidate the opposition.<br>"},
      {GetMajorRoleDescription(14),
       "The goalie is expected to spend most games on the bench, occasionally relieving the starter.<br>"},
      {GetMajorRoleDescription(0), ""},
      {GetMajorRoleDescription(15), ""},
      {GetSupplementaryRoleDescription(1), "The player is considered to be the best one on his team.<br>"},
      {GetSupplementaryRoleDescription(8),
       "This player is not considered to be a regular on the team, only filling in when circumstances dictate he is "
       "needed as a replacement.<br>"},
      {GetSupplementaryRoleDescription(0), ""},
      {GetSupplementaryRoleDescription(9), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
  // Major roles run from 1 to 14 and supplementary ones from 1 to 8, so the inner check stops
  // early. The shared ending is a full stop and a line break tag.
  for (quint16 role = 1; role <= 14; ++role) {
    EXPECT_TRUE(GetMajorRoleDescription(role).endsWith(QLatin1String(".<br>"))) << role;
    if (role <= 8) {
      EXPECT_TRUE(GetSupplementaryRoleDescription(role).endsWith(QLatin1String(".<br>"))) << role;
    }
  }
}
