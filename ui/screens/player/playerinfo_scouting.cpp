// Page 2 of the player profile: the viewer's club's scouting report on the player, six prose
// boxes and the footer with its date and scout.
#include <QLabel>

#include "ui/screens/player/playerinfo_cells.h"
#include "ui/screens/player/playerpages.h"
#include "ui/widgets/labels/playerdetailboxes.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/players/scoutingreport.h"

namespace {

// Ties a box on the page to the report member that fills it. Title, icon and text label are
// created from it in BuildScoutingPage; FillScoutingPage later finds the label again by the name
// in text.
struct ReportBox {
  PlayerPagesScreen::Box box;
  const char* title;
  const char* icon;  // the skin's style sheet draws it; nullptr: none
  const char* text;
  QByteArray CScoutingReport::*block;  // nullptr: the footer
};

// In fill order.
const ReportBox kReportBoxes[7] = {
    {PlayerPagesScreen::kPersonalityBox, "PERSONALITY", "scouting_icon_personality", "_Personality",
     &CScoutingReport::personalityText},
    {PlayerPagesScreen::kStrengthsBox, "STRENGTHS", "scouting_icon_strength", "_Strength",
     &CScoutingReport::strengthsText},
    {PlayerPagesScreen::kWeaknessesBox, "WEAKNESSES", "scouting_icon_weakness", "_Weakness",
     &CScoutingReport::weaknessesText},
    {PlayerPagesScreen::kReportAbilityBox, "ABILITY", "scouting_icon_ability", "_Ability",
     &CScoutingReport::abilityText},
    {PlayerPagesScreen::kReportPotentialBox, "POTENTIAL", "scouting_icon_potential", "_Potential",
     &CScoutingReport::potentialText},
    {PlayerPagesScreen::kCurrentRoleBox, "CURRENT ROLE", "scouting_icon_current_role", "_Recommendation",
     &CScoutingReport::recommendationText},
    {PlayerPagesScreen::kReportInfoBox, "REPORT INFO", nullptr, "_ReportInfo", nullptr},
};

}  // namespace

// Lays out three rows of two boxes above a footer. With h = 700 and top = 40, hR is 200, the rows
// start at 40, 245 and 450, and the footer at 655 is 40 high. The footer gets what is left, so a
// larger top shrinks it.
void PlayerPagesScreen::BuildScoutingPage() {
  const int w = width();
  const int h = height();
  const int x0 = contractPanel->width() + 10;
  const int wR = (w - 10 - contractPanel->width()) / 2;
  const int hR = int(h / 3.5);
  const int top = layout.top;
  const int row2 = top + hR + 5;
  const int row3 = row2 + hR + 5;
  const int yInfo = row3 + hR + 5;
  // Must stay in the order of kReportBoxes, since the loop pairs the two by index. The current
  // role is sixth in both, though it stands at the top right.
  const QRect places[7] = {QRect(x0, top, wR, hR),
                           QRect(x0, row2, wR, hR),
                           QRect(x0 + wR + 5, row2, wR - 10, hR),
                           QRect(x0, row3, wR, hR),
                           QRect(x0 + wR + 5, row3, wR - 10, hR),
                           QRect(x0 + wR + 5, top, wR - 10, hR),
                           QRect(x0, yInfo, w - x0 - 5, h - yInfo - 5)};
  for (int i = 0; i < 7; ++i) {
    const ReportBox& r = kReportBoxes[i];
    const QRect& place = places[i];
    BackgroundLabel* box = AddBox(r.box, QLatin1String(r.title), place.x(), place.y(), place.width(), place.height());
    auto* text = new QLabel(box);
    text->setObjectName(QLatin1String(r.text));
    // The icon takes x from 5 to 55, so the text starts at 55; the footer has no icon and its text
    // starts at 5.
    if (r.icon) {
      auto* icon = new QLabel(box);
      icon->setObjectName(QLatin1String(r.icon));
      icon->setGeometry(5, 35, 50, 50);
      text->setGeometry(55, 35, place.width() - 55, hR + 35);
    } else {
      text->setGeometry(5, 35, place.width() - 10, place.height() + 35);
    }
    text->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    text->setWordWrap(true);
    // Left alone drops the vertical centring a QLabel starts with, so a short report begins at the
    // top.
    text->setAlignment(Qt::AlignLeft);
    ConnectLink(text);
  }
}

// Rewrites every text on each call, so nothing from a previous player stays behind. Without a
// report, all seven boxes, the footer included, show the same message.
void PlayerPagesScreen::FillScoutingPage() {
  const CScoutingReport* report = viewerReport;
  for (const ReportBox& r : kReportBoxes) {
    auto* text = boxes[r.box]->findChild<QLabel*>(QLatin1String(r.text));
    if (!report)
      text->setText(QStringLiteral("No Info Available"));
    else if (r.block)
      text->setText(ReportBlockText(report->*r.block));
    else
      text->setText(report->GetFooterText());
  }
}
