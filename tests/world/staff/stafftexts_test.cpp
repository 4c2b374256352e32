// Words for staff traits and the top bar's staff links.
#include <gtest/gtest.h>

#include "fixtures/fixture_world.h"
#include "world/records/base/money.h"
#include "world/records/names.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

TEST(StaffTexts, TraitWords) {
  CPersonal s;
  // Index 5 lies one past the five named steps, and both getters must answer it with an empty
  // text.
  const char* offensive[] = {"Very Defensive", "Defensive", "Standard", "Offensive", "Very Offensive", ""};
  const char* physical[] = {"Very Physical", "Physical", "Balanced", "Non-physical", "Very Non-Physical", ""};
  for (quint16 v = 0; v < 6; ++v) {
    s.tactic = v;
    s.playerPreference = v;
    EXPECT_EQ(s.GetOffensivePreferenceText(), QLatin1String(offensive[v])) << v;
    EXPECT_EQ(s.GetPhysicalPreferenceText(), QLatin1String(physical[v])) << v;
  }
  // The rows sit on the edges of the bands: 1 is still "Not At All" and 2 is "Very Low", 17 is
  // "Desperate" and 18 "Excessive". The last band has no upper limit, as 400 shows.
  const struct {
    quint16 value;
    const char* word;
  } patience[] = {{0, "Not At All"}, {1, "Not At All"},     {2, "Very Low"},   {5, "Low"},        {7, "Below Average"},
                  {9, "Average"},    {11, "Above Average"}, {13, "High"},      {15, "Very High"}, {16, "Desperate"},
                  {17, "Desperate"}, {18, "Excessive"},     {400, "Excessive"}};
  for (const auto& p : patience) {
    s.patience = p.value;
    // Held at 0 while patience varies, so the flag must make the text read this field: at patience
    // 18 the two calls give "Excessive" and "Not At All".
    s.financialPatience = 0;
    EXPECT_EQ(s.GetPatienceText(false), QLatin1String(p.word)) << p.value;
    EXPECT_EQ(s.GetPatienceText(true), QStringLiteral("Not At All")) << p.value;
  }
  // Bands change at 10, 25, 65 and 90, the lower bound belonging to the higher word: 24 is "Low",
  // 25 "Below Average". A value such as 121 keeps the top word.
  const struct {
    quint16 value;
    const char* word;
  } confidence[] = {{0, "Very Low"},       {9, "Very Low"}, {10, "Low"},       {24, "Low"},
                    {25, "Below Average"}, {45, "Average"}, {64, "Average"},   {65, "Above Average"},
                    {80, "High"},          {89, "High"},    {90, "Very High"}, {121, "Very High"}};
  for (const auto& c : confidence) {
    s.confidence = c.value;
    EXPECT_EQ(s.GetConfidenceText(), QLatin1String(c.word)) << c.value;
  }
}

TEST(StaffTexts, TopBarLinks) {
  FixtureWorld world;
  const StaffWorld w = world.BuildStaffWorld();
  CPersonal* coach = w.headCoach;  // Marc Tremblay
  EXPECT_EQ(coach->GetTopBarNameLink(),
            QStringLiteral("<a href=personal#%1 style=\"color: #FFFFFF; font-family: Arimo; font-size: "
                           "30px;text-decoration:none;\">MARC TREMBLAY</a>")
                .arg(coach->id));
  // Angle brackets in the name make escaping visible; they must reach the link as entities, or the
  // label would read them as a tag.
  w.team->name = QStringLiteral("Staff <Club>");
  const QString info = coach->GetTopBarInfoLink();
  EXPECT_TRUE(info.startsWith(QStringLiteral("<a href=teamInfo#%1 style=\"color: #FFFFFF;font-family: Arimo; "
                                             "font-size: 18px;text-decoration:none\">")
                                  .arg(w.team->id)));
  EXPECT_TRUE(info.contains(QStringLiteral("Staff &lt;Club&gt;")));
  EXPECT_FALSE(info.contains(QStringLiteral("<Club>")));
  EXPECT_TRUE(info.contains(QStringLiteral(" |  Age: %1 | Salary: %2</a>")
                                .arg(coach->GetAge())
                                .arg(ConvertMoneyToString(coach->salary).toHtmlEscaped())));

  // With no team the link is still built, with -1 as its target and UNEMPLOYED in its text.
  coach->team = -1;
  EXPECT_TRUE(coach->GetTopBarInfoLink().startsWith(QStringLiteral("<a href=teamInfo#-1 ")));
  EXPECT_TRUE(coach->GetTopBarInfoLink().contains(QStringLiteral(" | UNEMPLOYED | ")));

  // A name that carries mark-up is shown as text.
  coach->firstName->text = QStringLiteral("<b>Marc");
  // Capitals come before escaping: "<b>" turns into "<B>" and then "&lt;B&gt;". In the other order
  // the entities themselves would be capitalised and no longer work.
  EXPECT_TRUE(coach->GetTopBarNameLink().contains(QStringLiteral("&lt;B&gt;MARC TREMBLAY</a>")));

  // The ring keeps the last three results.
  const QString& first = w.owner->GetTopBarNameLink();
  // A copy of the text, since first is only a reference to the returned string and would change
  // with it if a later call reused that slot.
  const QString kept = first;
  w.manager->GetTopBarNameLink();
  w.scout->GetTopBarNameLink();
  EXPECT_EQ(first, kept);
}

TEST(StaffTexts, NonEmptyTextNeverNull) {
  EXPECT_FALSE(NonEmptyText(QString()).isNull());
  EXPECT_TRUE(NonEmptyText(QString()).isEmpty());
  // Qt tells a null string from an empty one. Both inputs get the same shared empty string, so no
  // reference to a temporary is handed out.
  EXPECT_EQ(&NonEmptyText(QString()), &NonEmptyText(QStringLiteral("")));
  const QString text = QStringLiteral("news");
  // Text with content comes back as the argument itself, so the result is valid only as long as
  // the argument lives.
  EXPECT_EQ(&NonEmptyText(text), &text);
}
