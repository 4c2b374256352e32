/*
 * Builds the top bar once, with fixed pixel positions derived from g_ScreenWidth, and afterwards
 * only changes texts, pictures, styles and enabled states. UpdateUpperAreaInfo is the main entry:
 * it picks one subject from the indexes it is given, draws its name, info line and pictures, then
 * sets the history arrows and ends in UpdateUpperArea, which refreshes the calendar. The calendar
 * follows the current manager's own team, while the menu and FINISH TODAY colors follow
 * g_SelectedTeam. SetUpperArea is the step that makes those two the same team. Clicks and links go
 * to slots connected in the constructor.
 */
#include "ui/upperarea/upperarea.h"

#include <QAction>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "ui/shell/basescreen.h"
#include "ui/shell/screenbase.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/upperarea/buttonlabel.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/settings.h"
#include "world/records/database/database.h"
#include "world/records/game.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/skin/ratingcolors.h"
#include "world/skin/skinfiles.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

// True until the first refresh that is neither a back nor a forward step. UpdateHistoryArrows uses
// it up there, so the back arrow stays off for the first screen, which has nothing before it.
bool g_BackDisabledOnce = true;

namespace {

// Characters kept of a longer name; the three dots come on top, so at most 21 are shown.
constexpr int kLoadedGameNameLength = 18;
constexpr int kPlayerBarGroup = 11;  // the sub-button group of the player pages
constexpr int kQuickPanelWidth = 68;
// Alpha values run from 0 to 255, so 100 lets much of the bar show through and 120 a little less.
constexpr int kBackgroundAlpha = 100;
constexpr int kFinishTodayAlpha = 120;

// Narrow side borders leave the captions room at 1024 pixels.
const QString kMenuButtonStyle = QStringLiteral(
    "QPushButton { color: white; font-family: Arimo; font-size: 12px; border-image: url(%1) strech 25 24; "
    "border-right: 6px transparent; border-left: 6px transparent; padding: 0px; text-align: left;} "
    "QPushButton:flat { border: none; } QPushButton:hover { color: yellow;}");
// %1 takes the text color.
const QString kGameSetupStyle = QStringLiteral("QLabel { color: %1; font-family: Arimo; font-size: 30px; }");

// The person whose team, calendar and unread messages the bar shows. Callers test the result for
// null before using it.
CPersonal* HumanManager() { return GetPersonalByIndex(g_CurrentManager); }

// Null for a null person, so it can be chained onto HumanManager without a check in between.
// Callers treat a null team as unemployed or without a club.
CTeam* TeamOf(const CPersonal* person) { return person ? GetTeamByIndex(person->GetTeamIndex()) : nullptr; }

// False as well while no settings exist, which sends the styling code to its plain branch.
bool TeamColorsOn() { return g_CSettings && g_CSettings->team_colors; }

// Takes a pointer to the CSettings member, so one null check serves every style string. Without
// settings the result is an empty string.
QString SettingsStyle(QString CSettings::*style) { return g_CSettings ? g_CSettings->*style : QString(); }

}  // namespace

// Children are created in stacking order: a later sibling lies above an earlier one where they
// overlap. The logo background therefore comes before the three pictures, and the photo covers the
// lower part of the small logo.
UpperArea::UpperArea(QWidget* parent) : QWidget(parent) {
  const int w = g_ScreenWidth;
  const int h = g_UpperAreaHeight;
  const bool narrow = w < 1280;
  setAutoFillBackground(true);
  setObjectName(QStringLiteral("UpperAreaBackground"));
  setGeometry(0, 0, w, h);
  setFocusPolicy(Qt::StrongFocus);
  setFocus();

  AddPlainLabel(this, "upper_area_logo_background", 5, 5, 170, 170, QString());
  bigPicture = new QLabel(this);
  bigPicture->setGeometry(15, 15, 155, 150);
  // A team or league logo keeps its own size here, while the small logo is stretched to its 75 by
  // 75 square.
  bigPicture->setScaledContents(false);
  bigPicture->hide();
  smallLogo = new QLabel(this);
  smallLogo->setGeometry(5, 5, 75, 75);
  smallLogo->setScaledContents(true);
  smallLogo->hide();
  photo = new QLabel(this);
  photo->setGeometry(5, 21, 170, 154);
  photo->setAlignment(Qt::AlignHCenter);
  photo->setScaledContents(false);
  photo->hide();
  browseBack = AddButton(this, "upper_area_back_button", 5, 217, 20, 12, QString());
  connect(browseBack, &QPushButton::clicked, this, &UpperArea::playerBackSlot);
  browseBack->hide();
  browseNext = AddButton(this, "upper_area_next_button", 27, 217, 20, 12, QString());
  connect(browseNext, &QPushButton::clicked, this, &UpperArea::playerNextSlot);
  browseNext->hide();
  // Its width is only a start value: UpdateUpperAreaInfo fits it to the text with adjustSize and
  // places the awards to the right of it.
  nameLine = AddLinkLabel(this, nullptr, 5, 180, 100, 30);
  awardsLabel = new AwardsLabel(this);
  awardsLabel->hide();
  titleLabel = AddLinkLabel(this, nullptr, 5, 210, 1000, 20);

  AddPlainLabel(this, "upper_area_label_black_left", 175, 0, 105, 34, tr("LOADED GAME:"));
  AddPlainLabel(this, "upper_area_label_black_right", 997, 0, 143, 37, QString());
  loadedGameLabel = AddPlainLabel(this, "upper_area_label_black", 280, 5, 138, 24, LoadedGameText(tr("None.")));

  calendarLeague = AddLinkLabel(this, "upper_area_calendar_headline", 185, 30, 164, 14);
  calendarDate = AddPlainLabel(this, "upper_area_calendar_display_sub", 185, 46, 164, 14, QString());
  calendarTeam = AddLinkLabel(this, "upper_area_calendar_headline", 185, 68, 164, 14);
  calendarStanding = AddLinkLabel(this, "upper_area_calendar_display_sub", 185, 82, 154, 14);
  AddPlainLabel(this, "upper_area_calendar_display_sub", 185, 125, 80, 14, tr("Yesterday"));
  // The index is not the screen order: 0 is today, 1 yesterday and 2 the day chosen with the
  // arrows. updateGameLabel takes the same numbers as its row.
  gameLabels[1] = AddLinkLabel(this, "upper_area_calendar_display_sub", 295, 125, 130, 14);
  AddPlainLabel(this, "upper_area_calendar_display_sub", 185, 140, 80, 14, tr("Today"));
  gameLabels[0] = AddLinkLabel(this, "upper_area_calendar_display_sub", 295, 140, 130, 14);
  // Starts 30 pixels further right than the captions above, because the two day arrows take up x
  // 185 to 211 on this row.
  chosenDayCaption = AddPlainLabel(this, "upper_area_calendar_display_sub", 215, 155, 80, 14, tr("Tomorrow"));
  gameLabels[2] = AddLinkLabel(this, "upper_area_calendar_display_sub", 295, 155, 130, 14);
  calendarBack = AddButton(this, "upper_area_back_button", 185, 157, 11, 8, tr("Previous Day"));
  connect(calendarBack, &QPushButton::clicked, this, &UpperArea::calendarBackSlot);
  calendarBack->setEnabled(false);  // the chosen day starts at tomorrow
  calendarNext = AddButton(this, "upper_area_next_button", 200, 157, 11, 8, tr("Next Day"));
  connect(calendarNext, &QPushButton::clicked, this, &UpperArea::calendarNextSlot);

  // Parent of the buttons below, so their coordinates count from the panel's corner, and disabling
  // or hiding the panel would affect them all.
  quickPanel = AddPlainLabel(this, "upper_area_background_quick", 352, 34, kQuickPanelWidth, 87, QString());
  // Left edge of the right column: 68 - 28 = 40, so a 20 pixel button ends at 60 and keeps the
  // same margin of 8 as the left column.
  const int right = kQuickPanelWidth - 28;
  historyBack = AddButton(quickPanel, "upper_area_back_button", 8, 5, 20, 12, tr("Last Screen"));
  connect(historyBack, &QPushButton::clicked, this, &UpperArea::BackSlot);
  historyBack->setEnabled(false);
  historyNext = AddButton(quickPanel, "upper_area_next_button", right, 5, 20, 12, tr("Previous Screen"));
  connect(historyNext, &QPushButton::clicked, this, &UpperArea::NextSlot);
  historyNext->setEnabled(false);
  homeButton = AddButton(quickPanel, "upper_area_home_button", 8, 24, 20, 20, tr("Manager Home"));
  // The lambda drops the checked flag that clicked carries. A direct connection could hand that
  // flag to a bool parameter of the slot.
  connect(homeButton, &QPushButton::clicked, this, [this] { openHomeScreenSlot(); });
  newsButton = AddButton(quickPanel, "upper_area_news_button", 8, 55, 20, 20, tr("News"));
  connect(newsButton, &QPushButton::clicked, this, [this] { openManagerNewsScreenSlot(); });
  // Overlaps the upper right corner of the news button, so it has to be created after it to be
  // drawn on top.
  newsCount = AddPlainLabel(quickPanel, "num_news_label", 23, 50, 13, 13, QString());
  newsCount->setAlignment(Qt::AlignHCenter);
  searchButton = AddButton(quickPanel, "upper_area_search_button", right, 24, 20, 20, tr("Player Search"));
  connect(searchButton, &QPushButton::clicked, this, [this] { openSearchScreenSlot(); });
  bookmarksButton = AddButton(quickPanel, "upper_area_bookmarks_button", right, 55, 20, 20, tr("Bookmarks"));
  connect(bookmarksButton, &QPushButton::clicked, this, [this] { openManagerNewsScreenSlot(); });
  bookmarksButton->setEnabled(false);
  bookmarksButton->hide();

  // Has to be filled before the first call of the lambda below, which reads the member.
  menuButtonStyle = kMenuButtonStyle.arg(GetTopBarMenuButtonPath());
  auto menuButton = [this](int x, int width, const QString& text) {
    auto* button = new QPushButton(text, this);
    button->setGeometry(x, 0, width, 34);
    button->setStyleSheet(menuButtonStyle);
    return button;
  };
  // The four buttons join without gaps, so a changed width moves every later x. Wide: 417 + 100 =
  // 517, + 260 = 777, + 120 = 897, + 100 = 997, where the right black label begins. Narrow: 417 +
  // 80 = 497, + 160 = 657, + 120 = 777, + 90 = 867, which at 1024 pixels still ends before FINISH
  // TODAY at 884.
  gameButton = menuButton(417, narrow ? 80 : 100, tr("GAME"));
  connect(gameButton, &QPushButton::clicked, this, &UpperArea::OpenGameMenu);
  leagueButton = narrow ? menuButton(497, 160, QStringLiteral("TEAM + LEAGUE"))
                        : menuButton(517, 260, QStringLiteral("TEAM + LEAGUE CONTROLS"));
  connect(leagueButton, &QPushButton::clicked, this, &UpperArea::OpenLeagueMenu);
  managerButton = menuButton(narrow ? 657 : 777, 120, QStringLiteral("MANAGER"));
  connect(managerButton, &QPushButton::clicked, this, &UpperArea::OpenManagerMenu);
  playButton = narrow ? menuButton(777, 90, tr("PLAY")) : menuButton(897, 100, tr("PLAY"));
  connect(playButton, &QPushButton::clicked, this, &UpperArea::OpenSimMenu);

  // Anchored to the right edge with 5 pixels to spare. At a width of 1280 it starts at 1140,
  // exactly where the right black label (997 + 143) ends.
  finishTodayButton = AddButton(this, "finishToday", w - 140, 7, 135, 24, QString());
  finishTodayButton->setIcon(QIcon(GetFinishTodayIconPath()));
  finishTodayButton->setText(QStringLiteral("FINISH TODAY"));
  connect(finishTodayButton, &QPushButton::clicked, this, &UpperArea::FinishTodaySlot);

  const int actionWidth = 95;
  // The three buttons of the bottom right corner start hidden, and each UpdateUpperAreaInfo hides
  // them again, so a screen that needs one has to show it after that call.
  actionButton = AddButton(this, "action_menu_button", w - actionWidth - 5, h - 25, actionWidth, 24, QString());
  actionButton->setText(tr("ACTION"));
  connect(actionButton, &QPushButton::clicked, this, &UpperArea::openActionMenu);
  actionButton->hide();
  actionMenu = new QMenu(this);
  // Connected to the menu and not to single entries, so the menu can be refilled without new
  // connections.
  connect(actionMenu, &QMenu::triggered, this, &UpperArea::setAction);
  // Spans w - 210 to w - 105, which leaves 5 pixels before ACTION at w - 100.
  pictureButton = AddButton(this, "action_menu_button", w - (actionWidth - 1) - 116, h - 25, 105, 24, QString());
  pictureButton->setText(tr("PICTURE"));
  connect(pictureButton, &QPushButton::clicked, this, &UpperArea::openPictureMenu);
  pictureButton->hide();
  pictureMenu = new QMenu(this);
  // Spans w - 260 to w - 105 and so lies over the place of PICTURE; the two are alternatives and
  // cannot be shown side by side.
  templateButton = AddButton(this, "action_menu_button", w - (actionWidth - 1) - 166, h - 25, 155, 24, QString());
  templateButton->setText(tr("LOAD TEMPLATE"));
  connect(templateButton, &QPushButton::clicked, this, &UpperArea::openTacticTemplateMenu);
  templateButton->hide();
  templateMenu = new QMenu(this);
  connect(templateMenu, &QMenu::triggered, this, &UpperArea::SetTacticTemplateSlot);

  menuOffsetX = 0;
}

// Rich text whose links react to the mouse. Qt does not open them itself: linkActivated passes the
// target to openLabelLink, the one handler for all labels made here. A null objectName leaves the
// label unnamed, so style rules that select by name do not reach it.
QLabel* UpperArea::AddLinkLabel(QWidget* parent, const char* objectName, int x, int y, int w, int h) {
  auto* label = new QLabel(parent);
  if (objectName) label->setObjectName(QLatin1String(objectName));
  label->setGeometry(x, y, w, h);
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  connect(label, &QLabel::linkActivated, this, &UpperArea::openLabelLink);
  return label;
}

// The plain format matters for text that comes from outside the code, such as the loaded game's
// name: a "<" in it is displayed and not read as markup.
QLabel* UpperArea::AddPlainLabel(QWidget* parent, const char* objectName, int x, int y, int w, int h,
                                 const QString& text) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(objectName));
  label->setGeometry(x, y, w, h);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

// An empty tip sets no tooltip. The caller connects the button and sets any caption.
QPushButton* UpperArea::AddButton(QWidget* parent, const char* objectName, int x, int y, int w, int h,
                                  const QString& tip) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QLatin1String(objectName));
  button->setGeometry(x, y, w, h);
  if (!tip.isEmpty()) button->setToolTip(tip);
  return button;
}

// The widget's enabled state is the only record kept here, so both functions also return false
// after DisableButtons, whatever the history holds.
bool UpperArea::IsBackEnabled() const { return historyBack->isEnabled(); }
bool UpperArea::IsNextEnabled() const { return historyNext->isEnabled(); }

// The name counts only when the database and the world state exist and a game has started;
// otherwise the fallback is used. Both pass through the same cut: a name of 18 characters stays
// whole, one of 20 becomes its first 18 plus "...".
QString UpperArea::LoadedGameText(const QString& fallback) {
  const bool loaded = g_Database && g_WorldState && g_WorldState->GameStarted;
  const QString name = loaded ? g_Database->GetGameName() : fallback;
  return name.size() > kLoadedGameNameLength ? name.left(kLoadedGameNameLength) + QStringLiteral("...") : name;
}

// Fills the two placeholders in a copy of the style. The background is the team's secondary color
// with the given alpha, and an empty textColor means the team's own text color. A style without
// placeholders comes back unchanged.
QString UpperArea::TeamColoredStyle(const QString& style, const CTeam& team, int alpha, const QString& textColor) {
  QColor background = team.GetSecondaryColor();
  background.setAlpha(alpha);
  QString text = style;
  text.replace(QStringLiteral("[BGCOLOR]"), ConvertColorToRgbaString(background));
  text.replace(QStringLiteral("[TEXTCOLOR]"), textColor.isEmpty() ? team.GetTextColor().name() : textColor);
  return text;
}

// Indexes run from left to right. Any other value gives null, which RestyleByTeam relies on when
// activeMenu names no button.
QPushButton* UpperArea::MenuButtonAt(int index) const {
  switch (index) {
    case 0:
      return gameButton;
    case 1:
      return leagueButton;
    case 2:
      return managerButton;
    case 3:
      return playButton;
    default:
      return nullptr;
  }
}

// Applies the colors of g_SelectedTeam. With a negative index, an unknown team or team colors
// switched off, everything gets the plain table header style instead. Of the four menu buttons
// only the active one is touched; the others keep the style they have.
void UpperArea::RestyleByTeam() {
  const CTeam* team = g_SelectedTeam >= 0 ? GetTeamByIndex(g_SelectedTeam) : nullptr;
  const bool colors = team && TeamColorsOn();
  const QString plain = SettingsStyle(&CSettings::style_table_header_normal);
  if (QPushButton* button = MenuButtonAt(activeMenu))
    button->setStyleSheet(
        colors ? TeamColoredStyle(SettingsStyle(&CSettings::style_upper_area_menu_button), *team, kBackgroundAlpha)
               : plain);
  StyleQuickPanel(team);
  // The text is forced to white here, so the team's text color has no effect on this button.
  finishTodayButton->setStyleSheet(colors ? TeamColoredStyle(SettingsStyle(&CSettings::style_finish_today_button),
                                                             *team, kFinishTodayAlpha, QStringLiteral("#FFFFFF"))
                                          : plain);
}

// Accepts null, which stands for a subject without a club and gives the plain style. The team
// colors setting is tested here again, so callers need not do it.
void UpperArea::StyleQuickPanel(const CTeam* team) {
  quickPanel->setStyleSheet(
      team && TeamColorsOn()
          ? TeamColoredStyle(SettingsStyle(&CSettings::style_upper_area_menu_quick), *team, kBackgroundAlpha)
          : SettingsStyle(&CSettings::style_table_header_normal));
}

// Empties the labels without hiding them. Calling it before new pictures are set keeps the last
// subject's logo or photo from staying when the new one has none.
void UpperArea::ClearPictures() {
  bigPicture->clear();
  smallLogo->clear();
  photo->clear();
}

// Resets the selection to the manager's own team and league and styles the whole bar for it; both
// parameters are ignored and the result is always true. A manager without a team gets team 0 and
// league 0, so the colors are then those of team 0.
bool UpperArea::SetUpperArea(ScreenId, int) {
  const CPersonal* manager = HumanManager();
  const CTeam* own = TeamOf(manager);
  if (own) {
    g_SelectedTeam = own->id;
    // The clamp comes before the cast because a league of -1 would turn into 65535 in the unsigned
    // type.
    g_CurrentLeague = quint16(qMax(own->league, 0));
  } else {
    g_SelectedTeam = 0;
    g_CurrentLeague = 0;
  }
  const CTeam* team = GetTeamByIndex(g_SelectedTeam);
  const bool colors = team && TeamColorsOn();
  const QString base =
      colors ? TeamColoredStyle(SettingsStyle(&CSettings::style_upper_area_menu_button), *team, kBackgroundAlpha)
             : QString();
  // An empty sheet removes a button's own rules and leaves those inherited from its parents and
  // the application. The loop relies on MenuButtonAt returning a button for each of 0 to 3.
  for (int i = 0; i < 4; ++i) MenuButtonAt(i)->setStyleSheet(base);
  quickPanel->setStyleSheet(
      colors ? TeamColoredStyle(SettingsStyle(&CSettings::style_upper_area_menu_quick), *team, kBackgroundAlpha)
             : base);
  finishTodayButton->setStyleSheet(colors ? TeamColoredStyle(SettingsStyle(&CSettings::style_finish_today_button),
                                                             *team, kFinishTodayAlpha, QStringLiteral("#FFFFFF"))
                                          : base);
  return true;
}

// A negative index means "not given". The first one given wins in the order player, team, league,
// staff; only when all four are negative are mode 0 (game setup) and then newsNetwork considered.
// Calling it with league 2 and team 7 therefore draws team 7. A nation is recorded as shown but
// has no drawing branch of its own.
void UpperArea::UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                                    bool newsNetwork, int season) {
  // What the screen manager and its tests read back: the first index given, player first.
  const int kinds[] = {3, 2, 1, 4, 0};
  // Runs parallel to kinds, so the order of both must change together. With player -1, team 7 and
  // league 2 the loop stops at the second entry and leaves shownKind 2 and shownIndex 7.
  const int values[] = {player, team, league, staff, nation};
  // Both stay -1 when no index is given, as for the game setup or the news network.
  shownKind = -1;
  shownIndex = -1;
  for (int i = 0; i < 5; ++i) {
    if (values[i] < 0) continue;
    shownKind = kinds[i];
    shownIndex = values[i];
    break;
  }
  shownRetired = retired;
  shownSeason = season;

  actionButton->hide();
  pictureButton->hide();
  templateButton->hide();
  // The bar may not exist yet, and the flag concerns only the player pages, so other groups are
  // left alone.
  if (subButtonBar && subButtonBar->GetGroup() == kPlayerBarGroup) subButtonBar->SetRetired(retired);
  RestyleByTeam();

  const CPersonal* manager = HumanManager();
  // With several managers only a commissioner may move time forward, so PLAY and FINISH TODAY are
  // switched off for the rest. Without a manager or world state nobody is held back.
  const bool waitsForTurn = manager && g_WorldState && g_WorldState->MultipleManagers && !manager->commissioner;
  finishTodayButton->setEnabled(!waitsForTurn);
  playButton->setEnabled(!waitsForTurn);

  awardsLabel->hide();
  updateUpperAreaNewsIcon();

  const int w = g_ScreenWidth;
  if (player >= 0) {
    // Retired and active players are looked up separately, so the same index means different
    // players depending on the flag.
    CPlayer* p = retired ? GetRetiredPlayerByIndex(player) : GetPlayerByIndex(player);
    if (p) {
      CTeam* club = GetTeamByIndex(p->team);
      StyleQuickPanel(club);
      nameLine->setText(QString(p->GetTopBarNameLink()));
      // Must follow setText, because the awards are placed by the resulting width. A name 240 wide
      // ends at 245, the awards start at 255 and, on a 1280 pixel screen, get the remaining 1025.
      nameLine->adjustSize();
      const int awardsX = nameLine->width() + 15;
      awardsLabel->setGeometry(awardsX, 185, w - awardsX, 27);
      awardsLabel->SetAwards(p, retired);
      awardsLabel->show();
      // toUpper works on the whole markup, so a link target inside it is capitalized too and
      // reaches openLabelLink that way.
      titleLabel->setText(QString(p->GetTopBarInfoLink()).toUpper());
      ClearPictures();
      // For a player without a club the label is shown below but stays empty, since ClearPictures
      // has just run.
      if (club) smallLogo->setPixmap(club->GetLogoPixmap());
      photo->setPixmap(QPixmap(p->GetPhotoPixmap()));
      bigPicture->hide();
      smallLogo->show();
      photo->show();
    }
  } else if (team >= 0) {
    if (CTeam* club = GetTeamByIndex(team)) {
      StyleQuickPanel(club);
      // The season is passed on to the title; the shorter overloads send -1 for it.
      nameLine->setText(QString(club->GetTopBarTitleLink(season)).toUpper());
      nameLine->adjustSize();
      titleLabel->setText(QString(club->GetStandingsLink(true, false)).toUpper());
      ClearPictures();
      bigPicture->setPixmap(club->GetLogoPixmap());
      // The player and staff pages use the small logo with the photo, the team and league pages
      // the big picture, so each branch hides the other set.
      smallLogo->hide();
      photo->hide();
      bigPicture->show();
    }
  } else if (league >= 0) {
    if (CLeague* shown = GetLeagueByIndex(league)) {
      nameLine->setText(QString(shown->GetHeaderLink(season)).toUpper());
      nameLine->adjustSize();
      // A league has no info line, so the text of the previous subject has to be removed.
      titleLabel->clear();
      ClearPictures();
      bigPicture->setPixmap(shown->GetLogoPixmap());
      smallLogo->hide();
      photo->hide();
      bigPicture->show();
    }
  } else if (staff >= 0) {
    CPersonal* person = GetPersonalByIndex(staff);
    CTeam* club = TeamOf(person);
    StyleQuickPanel(club);
    if (person) {
      nameLine->setText(QString(person->GetTopBarNameLink()).toUpper());
      titleLabel->setText(QString(person->GetTopBarInfoLink()).toUpper());
    } else {
      // Staff is the one subject whose lines are cleared when the index finds nobody.
      nameLine->clear();
      titleLabel->clear();
    }
    nameLine->adjustSize();
    ClearPictures();
    if (person) {
      if (club) smallLogo->setPixmap(club->GetLogoPixmap());
      photo->setPixmap(GetPersonalPhotoPixmap(person));
    }
    bigPicture->hide();
    smallLogo->show();
    photo->show();
  } else if (mode == 0) {
    nameLine->setStyleSheet(kGameSetupStyle.arg(QStringLiteral("#FFFFFF")));
    nameLine->setText(QStringLiteral("GAME SETUP"));
    titleLabel->clear();
    ClearPictures();
  } else if (newsNetwork) {
    nameLine->setText(QStringLiteral("HOCKEY NEWS NETWORK"));
    titleLabel->clear();
    ClearPictures();
    bigPicture->setPixmap(LoadNewsNetworkLogo());
    bigPicture->show();
  }

  // Runs for every subject, and also when the index led to no object.
  UpdateHistoryArrows();
  UpdateUpperArea();
}

// This and the next three forward to the full version with neutral values for what the caller left
// out: season -1, newsNetwork false, retired false.
void UpperArea::UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired,
                                    bool newsNetwork) {
  UpdateUpperAreaInfo(nation, league, team, player, staff, mode, retired, newsNetwork, -1);
}
void UpperArea::UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode, bool retired) {
  UpdateUpperAreaInfo(nation, league, team, player, staff, mode, retired, false, -1);
}
void UpperArea::UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff, int mode) {
  UpdateUpperAreaInfo(nation, league, team, player, staff, mode, false, false, -1);
}
// The mode has to be -1 and not 0, because 0 with no index given would show GAME SETUP.
void UpperArea::UpdateUpperAreaInfo(int nation, int league, int team, int player, int staff) {
  UpdateUpperAreaInfo(nation, league, team, player, staff, -1, false, false, -1);
}

// Three cases. After a back step forward is possible, and back only while the position is not 0.
// After a step with g_HistorySkipPush back is possible, and forward unless the position is the
// last: with g_HistoryTop at 5 that is 4. A newly opened screen has nothing ahead of it, so
// forward goes off.
void UpperArea::UpdateHistoryArrows() {
  if (g_HistoryBackStep) {
    historyNext->setEnabled(true);
    historyBack->setEnabled(g_HistoryPos != 0);
  } else if (g_HistorySkipPush) {
    historyBack->setEnabled(true);
    historyNext->setEnabled(g_HistoryPos != g_HistoryTop - 1);
  } else {
    historyNext->setEnabled(false);
    if (g_BackDisabledOnce) {
      historyBack->setEnabled(false);
      g_BackDisabledOnce = false;
    } else if (!g_SimScreenMode) {
      // On the simulation screen the back arrow keeps the state it had.
      historyBack->setEnabled(true);
    }
  }
}

// Refreshes everything that depends on the date and the manager, whatever subject is shown. It
// also throws away a day picked with the arrows and returns to tomorrow.
void UpperArea::UpdateUpperArea() {
  // Has to come before RestyleByTeam at the end, which treats a negative selection as no team.
  if (g_SelectedTeam == -1) g_SelectedTeam = 0;
  const CTeam* own = TeamOf(HumanManager());
  const CLeague* ownLeague = own ? GetLeagueByIndex(own->league) : nullptr;
  calendarLeague->setText(ownLeague ? QString(ownLeague->GetPhaseLink()) : tr("UNEMPLOYED"));
  const QDate today = WorldDate();
  calendarDate->setText(ConvertDateToWeekdayString(today).toUpper());
  calendarTeam->setText(own ? QString(own->GetHtmlLink(true, false, true)) : tr("UNEMPLOYED"));
  calendarStanding->setText(own ? QString(own->GetStandingsLink(false, true)) : QString());
  loadedGameLabel->setText(LoadedGameText(tr("NONE.")).toUpper());

  chosenDayCaption->setText(tr("Tomorrow"));
  // The offset is one more than the days ahead, so 2 means tomorrow. It must agree with the
  // caption, the disabled arrow and the addDays(1) below.
  calendarOffset = 2;
  calendarBack->setEnabled(false);
  updateGameLabel(today, 0);
  updateGameLabel(today.addDays(-1), 1);
  updateGameLabel(today.addDays(1), 2);
  RestyleByTeam();
}

// Writes the own team's game on that date as a link, or "No Game" when there is none or when the
// manager, league, team or date is missing.
void UpperArea::updateGameLabel(QDate date, USHORT row) {
  // Keeps the row inside the three entries of gameLabels; being unsigned, it needs no test for
  // negative values.
  if (row > 2) return;
  QLabel* label = gameLabels[row];
  const CPersonal* manager = HumanManager();
  const int team = manager ? manager->GetTeamIndex() : -1;
  const CTeam* club = GetTeamByIndex(team);
  // The 0 is only a stand-by index: a manager without a team still ends in "No Game" through the
  // test of team below.
  const int leagueIndex = club ? club->league : 0;
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  if (!manager || !league || team < 0 || !date.isValid()) {
    label->setText(tr("No Game"));
    return;
  }
  // The last game of the day in the schedule, else the first in the league's tournaments.
  int found = -1;
  // Tells which list found belongs to: null means the league's schedule, otherwise this
  // tournament's games.
  const CTournament* tournament = nullptr;
  for (int i = 0, n = league->GetScheduleSize(); i < n; ++i) {
    const CGame* game = league->GetScheduleGame(i);
    if (game && game->GetDate() == date && game->Involves(team)) found = i;
  }
  // The test of found in the condition skips the tournaments when the schedule has a game, and
  // ends the search after the first tournament with a match.
  for (int t = 0; found < 0 && t < g_TournamentList.size(); ++t) {
    const CTournament* candidate = g_TournamentList.at(t);
    if (!candidate || candidate->leagueId != leagueIndex) continue;
    for (int i = 0, n = candidate->GetGameCount(); i < n; ++i) {
      const CGame* game = candidate->GetGame(i);
      if (game && game->GetDate() == date && game->Involves(team)) {
        found = i;
        tournament = candidate;
        break;
      }
    }
  }
  // The index has no meaning without its list, so the tournament goes along with it.
  label->setText(found >= 0 ? QString(league->GetGameLinkText(found, tournament)) : tr("No Game"));
}

void UpperArea::updateUpperAreaNewsIcon() {
  const CPersonal* manager = HumanManager();
  if (!manager) {
    newsCount->hide();
    return;
  }
  // The badge is 13 pixels wide and holds one character: 3 unread messages show "3", 12 show "!",
  // and 0 empties and hides it.
  const quint16 unread = manager->unreadMessages;
  if (unread > 9)
    newsCount->setText(QStringLiteral("!"));
  else if (unread > 0)
    newsCount->setText(QString::number(unread));
  else
    newsCount->clear();
  newsCount->setVisible(unread != 0);
}

void UpperArea::updateTeamLeagueMenu() { emit ReloadTeamLeaueMenu(); }

void UpperArea::calendarBackSlot() {
  // Stops at 2, so the row never goes back to today, which has its own label.
  if (calendarOffset > 2) --calendarOffset;
  ShowChosenDay();
}

void UpperArea::calendarNextSlot() {
  // There is no upper limit; a day without a game simply reads "No Game".
  ++calendarOffset;
  ShowChosenDay();
}

void UpperArea::ShowChosenDay() {
  // An offset of 4 is three days after the world date. The caption then shows the date in numbers,
  // and the back arrow is on.
  const QDate day = WorldDate().addDays(calendarOffset - 1);
  const bool tomorrow = calendarOffset == 2;
  chosenDayCaption->setText(tomorrow ? tr("Tomorrow") : ConvertDateToNumericString(day));
  calendarBack->setEnabled(!tomorrow);
  updateGameLabel(day, 2);
}

// Gives the whole list one state and does not remember the earlier ones. UpdateUpperAreaInfo sets
// the history arrows, the earlier-day arrow, PLAY and FINISH TODAY again by their own rules.
void UpperArea::SetControlsDisabled(bool disabled) {
  QWidget* const controls[] = {browseBack,    browseNext,   nameLine,         titleLabel,        calendarLeague,
                               calendarDate,  calendarTeam, calendarStanding, gameLabels[0],     gameLabels[1],
                               gameLabels[2], calendarBack, calendarNext,     historyBack,       historyNext,
                               gameButton,    leagueButton, managerButton,    playButton,        homeButton,
                               newsButton,    searchButton, bookmarksButton,  finishTodayButton, actionButton};
  for (QWidget* control : controls) control->setDisabled(disabled);
  // The simulation menu is not a control of this bar, so it is told by signal.
  if (disabled)
    emit disableSimMenu();
  else
    emit enableSimMenu();
}

void UpperArea::EnableButtons() { SetControlsDisabled(false); }
void UpperArea::DisableButtons() { SetControlsDisabled(true); }

// A QWidget subclass does not draw a style sheet background by itself, so the bar paints it here.
void UpperArea::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }
