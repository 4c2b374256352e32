// The league home's frame, its history entry and its leader panels; the news panel is in
// leaguehomenews.cpp, the information panel in leaguehometables.cpp.
#include "ui/screens/league/leaguehomescreen.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "ui/shell/contentarea.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/labels/labelfit.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/menus/playercontextmenu.h"
#include "world/leagues/league.h"
#include "world/order/statorder.h"
#include "world/players/player.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/textformat.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// The values index leaderPanels, kPanelGroups and the titles in setupUi, so their orders must
// agree. The team panels must stay last, because BuildLeaderPanels recognises them by p >=
// kTeamScoring.
enum LeaderPanel { kSkaters, kGoalies, kTeamScoring, kTeamDefending };

constexpr int kRowHeight = 20;
// A caption and three rows of kRowHeight: 4 * 20 = 80. The first group has its caption at 25 and
// its rows at 45, 65 and 85, so the next caption starts at 105.
constexpr int kGroupHeight = 80;
// Windows, and screen areas, of this height or less leave out the lower team leader groups.
constexpr int kShortHeight = 768;

// One group of a leader panel: caption, picture, the three rows' name labels (each number label
// is named after its name label + "Number"), and the ranking it shows: a leaderboard code for the
// player panels, a team ranking kind and the decimals of its values for the team panels.
struct LeaderGroup {
  const char* caption;
  const char* picture;
  // Used as object names, by which the fill methods find the labels again, so they must be unique
  // within a panel.
  const char* names[3];
  int ranking;
  // Read for the team panels only; PlayerLeaderValue picks the format of a player's value from the
  // code.
  int decimals;
};

// clang-format off
const LeaderGroup kSkaterGroups[] = {
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Goals"), "_PlayerPicOne", {"_GoalsOne", "_GoalsTwo", "_GoalsThree"}, 518, 0},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Assists"), "_PlayerPicTwo", {"_AssistsOne", "_AssistsTwo", "_AssistsThree"}, 519, 0},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Points"), "_PlayerPicThree", {"_PointsOne", "_PointsTwo", "_PointsThree"}, 521, 0},
};
// Codes 614 and 613 get an extra sort in ShowPlayerLeaders. The names are mere lookup keys: the
// rows called _Shoutouts show the goals against average.
const LeaderGroup kGoalieGroups[] = {
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Wins"), "_GoaliePicOne", {"_WinsOne", "_WinsTwo", "_WinsThree"}, 601, 0},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Save Pct"), "_GoaliePicTwo", {"_SavesOne", "_SavesTwo", "_SavesThree"}, 614, 0},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Goals Against Avr"), "_GoaliePicThree",
     {"_ShoutoutsOne", "_ShoutoutsTwo", "_ShoutoutsThree"}, 613, 0},
};
// The fourth group here and in kDefendingGroups is shown without caption and picture, so its three
// rows follow directly below the third group's area.
const LeaderGroup kScoringGroups[] = {
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Goals"), "_TeamPicOne", {"_TeamGoalsOne", "_TeamGoalsTwo", "_TeamGoalsThree"}, 0, 0},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Power Play %"), "_TeamPicTwo",
     {"_TeamGoalsPPOne", "_TeamGoalsPPTwo", "_TeamGoalsPPThree"}, 8, 1},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Shorthanded Goals"), "_TeamPicThree",
     {"_TeamGoalsSHOne", "_TeamGoalsSHTwo", "_TeamGoalsSHThree"}, 2, 0},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Powerplay Chances"), "_TeamPicFour",
     {"_TeamPowerplayChOne", "_TeamPowerplayChTwo", "_TeamPowerplayChThree"}, 6, 0},
};
const LeaderGroup kDefendingGroups[] = {
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Goals Against"), "_TeamDefPicOne",
     {"_TeamGoalsAgainstOne", "_TeamGoalsAgainstTwo", "_TeamGoalsAgainstThree"}, 3, 0},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Penalty Killing %"), "_TeamDefPicTwo",
     {"_TeamGoalsAgainstPPOne", "_TeamGoalsAgainstPPTwo", "_TeamGoalsAgainstPPThree"}, 9, 1},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "SH Goals Against"), "_TeamDefPicThree",
     {"_TeamGoalsAgainstSHOne", "_TeamGoalsAgainstSHTwo", "_TeamGoalsAgainstSHThree"}, 4, 0},
    {QT_TRANSLATE_NOOP("LeagueHomeScreen", "Shorthanded Chances"), "_TeamDefPicFour",
     {"_TeamShorthandedChOne", "_TeamShorthandedChTwo", "_TeamShorthandedChThree"}, 7, 0},
};
// clang-format on

struct PanelGroups {
  const LeaderGroup* groups;
  int count;
};
// Indexed by LeaderPanel. The counts bound the loops over the groups, so they must match the
// lengths of the arrays above.
const PanelGroups kPanelGroups[4] = {
    {kSkaterGroups, 3}, {kGoalieGroups, 3}, {kScoringGroups, 4}, {kDefendingGroups, 4}};

// Turns "_GoalsOne" into "_GoalsOneNumber". Building and filling both use it, which keeps the two
// names in step.
QString NumberName(const char* name) { return QLatin1String(name) + QStringLiteral("Number"); }

// A leader label of the panel, found by its object name among the panel's own children.
QLabel* PanelLabel(const QWidget* panel, const QString& name) {
  // Gives null when there is no such label, so callers test the result before using it.
  return panel->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
}

// Formats the figure a leaderboard ranks by. Each player code in the group tables needs a case
// here; the default serves 613 and would show the goals against average for any other code as
// well.
QString PlayerLeaderValue(const CPlayer& player, int code) {
  switch (code) {
    case 518:
      return QString::number(player.skaterTotals.goals);
    case 519:
      return QString::number(player.skaterTotals.assists);
    case 521:
      return QString::number(player.skaterTotals.points);
    case 601:
      return QString::number(player.goalieTotals.wins);
    case 614:
      return ConvertPctToString(player.goalieTotals.savePercentage);
    default:
      return ConvertDoubleToString(2, player.goalieTotals.goalsAgainstAverage);
  }
}

}  // namespace

LeagueHomeScreen::LeagueHomeScreen(QWidget* parent) : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  // Closing the screen deletes it, and the destructor then saves the history entry.
  setAttribute(Qt::WA_DeleteOnClose);
  setupUi();
}

// Reads the parameters in the order in which SaveToHistory writes them, each with a default. They
// are set before setupUi because the builders use them: BuildNewsPanel, for one, picks the filter
// row from newsFilter.
LeagueHomeScreen::LeagueHomeScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId), leagueIndex(g_CurrentLeague) {
  setAttribute(Qt::WA_DeleteOnClose);
  leagueIndex = HistoryParam(entry, 0, leagueIndex);
  newsFilter = HistoryParam(entry, 1, newsFilter);
  selectedMessage = HistoryParam(entry, 2, -1);
  const int view = HistoryParam(entry, 3, kStandings);
  // The range is checked while the value is still an int. Cast first, a stored -1 would become
  // 65535; here it falls back to kStandings.
  infoView = quint16(view >= kStandings && view <= kMilestones ? view : kStandings);
  division = HistoryParam(entry, 4, 0);
  setupUi();
}

LeagueHomeScreen::~LeagueHomeScreen() { SaveToHistory(); }

void LeagueHomeScreen::SaveToHistory() {
  // The positions are the contract with the history constructor: 0 league, 1 news filter, 2
  // message, 3 information view, 4 division. A change in the order must be made in both places.
  PushScreenHistory(screenId, {leagueIndex, newsFilter, selectedMessage, int(infoView), division});
}

// Works in a fixed order: create the panels and buttons, place them, build their contents, then
// fill them through updateScreen.
void LeagueHomeScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  newsPanel = new BackgroundLabel(this, tr("LEAGUE NEWS"));
  infoPanel = new BackgroundLabel(this, QString());
  // QT_TR_NOOP only marks the texts for translation; tr looks them up when the panels are created.
  const char* const titles[4] = {QT_TR_NOOP("TOP SKATERS"), QT_TR_NOOP("TOP GOALIES"),
                                 QT_TR_NOOP("TEAM SCORING LEADERS"), QT_TR_NOOP("TEAM DEFENDING LEADERS")};
  for (int p = 0; p < 4; ++p) leaderPanels[p] = new BackgroundLabel(this, tr(titles[p]));
  // Each button gets about an eighth of the screen's width, so narrow displays use the shorter
  // caption for the third one.
  const char* const captions[4] = {QT_TR_NOOP("STANDINGS"), QT_TR_NOOP("EVENTS"),
                                   g_ScreenWidth < 1280 ? QT_TR_NOOP("TRANS.") : QT_TR_NOOP("TRANSACTIONS"),
                                   QT_TR_NOOP("INJURIES")};
  for (int b = 0; b < 4; ++b) {
    viewButtons[b] = new QPushButton(tr(captions[b]), this);
    viewButtons[b]->setObjectName(QStringLiteral("action_button"));
  }
  // Must come before the three builders, as the news and leader builders size their widgets from
  // the panels' current geometry.
  PlacePanels();

  BuildNewsPanel();
  BuildInfoPanel();
  BuildLeaderPanels();
  for (QPushButton* button : viewButtons) button->raise();  // over the information panel's top
  updateScreen();
}

// Splits the area into a left half, with news above information, and two leader columns on the
// right. With w = 1200 and h = 800 the left panels are 600 wide, the skater column starts at 610
// with a width of 300, and the last column starts at 915 and takes the remaining 280. The lower
// row starts at 410 and is 385 high, which leaves 5 pixels at the bottom.
void LeagueHomeScreen::PlacePanels() {
  const int w = width();
  const int h = height();
  const int wh = w / 2;
  const int hh = h / 2;
  const int quarter = w / 4;
  // The last column takes what is left instead of another quarter, so the gaps and the rounding of
  // the divisions come off its width.
  const int xg = wh + 10 + quarter + 5;
  const int lower = qMax(0, h - hh - 15);
  newsPanel->setGeometry(5, 5, wh, hh);
  infoPanel->setGeometry(5, hh + 10, wh, lower);
  leaderPanels[kSkaters]->setGeometry(wh + 10, 5, quarter, hh);
  leaderPanels[kGoalies]->setGeometry(xg, 5, qMax(0, w - xg - 5), hh);
  leaderPanels[kTeamScoring]->setGeometry(wh + 10, hh + 10, quarter, lower);
  leaderPanels[kTeamDefending]->setGeometry(xg, hh + 10, qMax(0, w - xg - 5), lower);
  // Four buttons with gaps of 3 span the top of the information panel. At w = 1200 each is 147
  // wide, at 7, 157, 307 and 457; the last ends at 604, just inside the panel's right edge at 605.
  const int buttonWidth = qMax(0, w / 8 - 3);
  for (int b = 0; b < 4; ++b) viewButtons[b]->setGeometry(7 + b * (buttonWidth + 3), hh + 12, buttonWidth, 21);
}

void LeagueHomeScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // The panels are null until setupUi creates them. An event that reports an unchanged size moves
  // nothing.
  if (newsPanel && event->size() != event->oldSize()) PlacePanels();
}

// Creates the captions, pictures and rows of all four panels once, as direct children of their
// panel. They get no values here: ShowPlayerLeaders and ShowTeamLeaders find them by object name
// at each update and change only their contents.
void LeagueHomeScreen::BuildLeaderPanels() {
  const bool shortWindow = g_ScreenHeight <= kShortHeight;
  for (int p = 0; p < 4; ++p) {
    QWidget* panel = leaderPanels[p];
    // What remains for the names after 70 pixels for the picture on the left and 40 for the
    // numbers on the right. A panel 300 wide gives 190: names run from 70 to 260 and numbers from
    // 260 to 300.
    const int wl = qMax(0, panel->width() - 110);
    const bool teams = p >= kTeamScoring;
    for (int g = 0; g < kPanelGroups[p].count; ++g) {
      const LeaderGroup& group = kPanelGroups[p].groups[g];
      QList<QWidget*> built;
      auto* caption = new HeaderLabelDialogBlack(panel);
      caption->setTextFormat(Qt::PlainText);
      caption->setText(tr(group.caption));
      caption->setGeometry(70, 25 + kGroupHeight * g, wl + 40, kRowHeight);
      auto* picture = new QLabel(panel);
      picture->setObjectName(QLatin1String(group.picture));
      picture->setScaledContents(true);
      picture->setGeometry(teams ? 5 : 10, 45 + kGroupHeight * g, 50, p == kGoalies ? 55 : 50);
      // Collects every widget of the group, so that a whole group can be hidden at once below.
      built << caption << picture;
      for (int r = 0; r < 3; ++r) {
        const int y = 45 + kGroupHeight * g + kRowHeight * r;
        // The middle row gets the alternate style, which sets the three rows apart.
        const bool alternate = r == 1;
        QLabel* name = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(panel))
                                 : static_cast<QLabel*>(new BoxRowLabel(panel));
        name->setObjectName(QLatin1String(group.names[r]));
        name->setTextFormat(Qt::RichText);  // the link builders escape the names
        name->setGeometry(70, y, wl, kRowHeight);
        connect(name, &QLabel::linkActivated, this, qOverload<QString>(&LeagueHomeScreen::openLabelLink));
        QLabel* number = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(panel))
                                   : static_cast<QLabel*>(new BoxRowLabel(panel));
        number->setObjectName(NumberName(group.names[r]));
        number->setTextFormat(Qt::PlainText);
        number->setGeometry(wl + 70, y, 40, kRowHeight);
        built << name << number;
      }
      // The fourth team group keeps only its rows here; updateScreen hides those too when the
      // content area is short. The third group goes as a whole, by the height of the screen
      // instead. A screen of 900 with a content area of 700 thus keeps the third group but loses
      // the fourth.
      if (teams && g == 3) {
        caption->hide();
        picture->hide();
      } else if (teams && g == 2 && shortWindow) {
        for (QWidget* widget : built) widget->hide();
      }
    }
  }
}

// Refreshes every panel from the current league and drops the message choice, so that
// ShowNewsTable picks the newest one. Without a league the work still goes on: the leader rows
// then show dashes.
void LeagueHomeScreen::updateScreen() {
  leagueIndex = g_CurrentLeague;
  selectedMessage = -1;
  league = GetLeagueByIndex(leagueIndex);
  if (!league && g_trace_mode) TraceLog(QStringLiteral("League Home Screen - League -> NULL "));
  ShowPlayerLeaders();
  ShowTeamLeaders();
  // Runs after the fill and only hides the labels, whose texts are set all the same. Group 3
  // exists in the team panels alone, as the player panels have three groups.
  if (g_ContentHeight <= kShortHeight) {
    for (int p : {kTeamScoring, kTeamDefending})
      for (const char* name : kPanelGroups[p].groups[3].names)
        for (const QString& object : {QString::fromLatin1(name), NumberName(name)})
          if (QLabel* label = PanelLabel(leaderPanels[p], object)) label->hide();
  }
  ShowNewsTable();
  ShowInfoTable();
}

// Puts the first three players of each leaderboard into the rows and the first one's photo into
// the picture.
void LeagueHomeScreen::ShowPlayerLeaders() {
  QList<CPlayer*> board;
  for (int p : {kSkaters, kGoalies}) {
    for (int g = 0; g < kPanelGroups[p].count; ++g) {
      const LeaderGroup& group = kPanelGroups[p].groups[g];
      // The list is reused for every group; emptied here, it stays empty without a league, and the
      // rows fall back to dashes.
      board.clear();
      if (league) league->GetLeaderboard(board, group.ranking, 0);
      // The leaderboard keeps the list order for these two codes.
      if (group.ranking == 613) std::stable_sort(board.begin(), board.end(), SortGoaliesByGoalsAgainstAvgAsc);
      // The average was sorted ascending, as lower is better, and the save percentage descending.
      // The sorts are stable, so equal players keep the order in which the leaderboard gave them.
      if (group.ranking == 614) std::stable_sort(board.begin(), board.end(), SortGoaliesBySavePctDesc);
      if (!board.isEmpty())
        if (QLabel* picture = PanelLabel(leaderPanels[p], QLatin1String(group.picture)))
          picture->setPixmap(board.first()->GetPhotoPixmap());
      // Always runs three times so that old entries are overwritten: with two players on the
      // board, the third row shows a dash for both name and number.
      for (int r = 0; r < 3; ++r) {
        const CPlayer* player = r < board.size() ? board.at(r) : nullptr;
        if (QLabel* name = PanelLabel(leaderPanels[p], QLatin1String(group.names[r]))) {
          name->setText(player ? player->GetHtmlLink(true, false, false) : QStringLiteral("-"));
          // Has to follow setText, since the fit depends on the new text.
          FitLabelText(name);
        }
        if (QLabel* number = PanelLabel(leaderPanels[p], NumberName(group.names[r])))
          number->setText(player ? PlayerLeaderValue(*player, group.ranking) : QStringLiteral("-"));
      }
    }
  }
}

// Same pattern as for the players, with the logo of the first team as picture. The number comes
// from statValue, a single field per team that has to serve every ranking, so each ranking must be
// shown before the next one is requested.
void LeagueHomeScreen::ShowTeamLeaders() {
  QList<CTeam*> ranking;
  for (int p : {kTeamScoring, kTeamDefending}) {
    for (int g = 0; g < kPanelGroups[p].count; ++g) {
      const LeaderGroup& group = kPanelGroups[p].groups[g];
      ranking.clear();
      if (league) league->GetTeamRanking(ranking, group.ranking);
      if (!ranking.isEmpty())
        if (QLabel* picture = PanelLabel(leaderPanels[p], QLatin1String(group.picture)))
          picture->setPixmap(ranking.first()->GetLogoPixmap());
      for (int r = 0; r < 3; ++r) {
        const CTeam* team = r < ranking.size() ? ranking.at(r) : nullptr;
        if (QLabel* name = PanelLabel(leaderPanels[p], QLatin1String(group.names[r]))) {
          name->setText(team ? team->GetHtmlLink(true, false, false) : QStringLiteral("-"));
          FitLabelText(name);
        }
        if (QLabel* number = PanelLabel(leaderPanels[p], NumberName(group.names[r])))
          number->setText(team ? ConvertDoubleToString(group.decimals, team->statValue) : QStringLiteral("-"));
      }
    }
  }
}

void LeagueHomeScreen::OpenPlayerSlot(int player) {
  // Negative and unknown indexes are dropped without changing the selection.
  if (player < 0 || !GetPlayerByIndex(player)) return;
  // The signal carries no player index, so the selection must be set before it is emitted.
  g_SelectedPlayer = player;
  emit openPlayerInfoScreen(false, false, 0);
}

void LeagueHomeScreen::OpenTeamSlot(int team) {
  if (team < 0 || !GetTeamByIndex(team)) return;
  // Set ahead of the signal for the same reason as in OpenPlayerSlot: openTeamHomeScreen does not
  // say which team is meant.
  g_SelectedTeam = team;
  emit openTeamHomeScreen(false);
}

void LeagueHomeScreen::OpenPlayerPopupSlot(int player, bool retired) {
  // ry() refers to the coordinate inside the global point, so this moves the popup position itself
  // up by 20 pixels before the popup is requested.
  g_PopupPos.ry() -= 20;
  emit OpenPlayerPopup(player, retired);
}

void LeagueHomeScreen::openContextMenuSlot() {
  // Closes the player popup first, so that it is not left open beside the menu.
  emit ClosePlayerPopup();
  contextMenu->openContextMenu();
}
