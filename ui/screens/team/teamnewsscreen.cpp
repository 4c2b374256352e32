/*
 * Lists the news of g_SelectedTeam beside the chosen message, with a small player card under it.
 * The list, the filter box and the message text belong to the NewsPage base, which this class
 * fills and places, while the card is its own. User actions here change the filter, the chosen
 * message or the stored news and then call updateScreen, which reads the selection again and
 * refills the page. The team, message, filter and row go into the screen history when the screen
 * is destroyed.
 */
#include "ui/screens/team/teamnewsscreen.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleOption>

#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/trace.h"
#include "world/records/contract.h"
#include "world/records/database/database.h"
#include "world/records/database/newsstore.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Must equal the first dimension of cardLabels in the class, because the loops below index that
// array up to this count.
constexpr int kCardRows = 7;
constexpr int kFirstRows = 5;  // the first pair of the sixth and seventh rows stays hidden
// Object names by row and column. Even columns are headings and odd ones values, the same layout
// as cardLabels and the texts in showInfoLabel, so a row moved here has to move there too.
const char* const kCardNames[kCardRows][4] = {
    {"_infoOneHeader", "_infoOne", "_teamHeader", "_teamValue"},
    {"_infoTwoHeader", "_infoTwo", "_gamesHeader", "_gamesValue"},
    {"_infoThreeHeader", "_infoThree", "_goalsHeader", "_goalsValue"},
    {"_infoFourHeader", "_infoFour", "_assistsHeader", "_assistsValue"},
    {"_infoFiveHeader", "_infoFive", "_pointsHeader", "_pointsValue"},
    {"_infoSixHeader", "_infoSix", "_plusminusHeader", "_plusminusValue"},
    {"_infoSevenHeader", "_infoSeven", "_faceoffsHeader", "_faceoffsValue"},
};
}  // namespace

TeamNewsScreen::TeamNewsScreen(QWidget* parent) : ScreenBase(parent, kScreenId), teamIndex(g_SelectedTeam) {
  BuildLayout();
}

TeamNewsScreen::TeamNewsScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  // Parameters are read by position, in the order SaveToHistory writes them. The team read here
  // lasts until BuildLayout ends, as updateScreen sets it to g_SelectedTeam again; message and
  // filter are what that first fill works from.
  teamIndex = HistoryParam(entry, 0, int(g_SelectedTeam));
  message = HistoryParam(entry, 1, -1);
  filter = HistoryParam(entry, 2, int(kAllMessages));
  currentRow = qMax(0, HistoryParam(entry, 3, 0));
  BuildLayout();
}

// Saving here still sees this class's fields, and the virtual call resolves to this class's own
// version.
TeamNewsScreen::~TeamNewsScreen() { SaveToHistory(); }

void TeamNewsScreen::SaveToHistory() { PushScreenHistory(screenId, {teamIndex, message, filter, currentRow}); }

// Builds every widget before placing any, since PlaceCard dereferences all the card labels, and
// fills the page last.
void TeamNewsScreen::BuildLayout() {
  setObjectName(GetScreenObjectName());
  setAttribute(Qt::WA_AlwaysShowToolTips);
  BuildNewsPage(this);
  table->setIconSize(QSize(26, 14));
  connect(respondButton, &QPushButton::clicked, this, &TeamNewsScreen::respondToMessage);
  connect(readAllButton, &QPushButton::clicked, this, &TeamNewsScreen::readAllMessages);
  connect(deleteAllButton, &QPushButton::clicked, this, &TeamNewsScreen::deleteAllMessages);
  connect(deleteButton, &QPushButton::clicked, this, &TeamNewsScreen::deleteMessage);
  // QComboBox::activated fires on a user's choice only, so code that sets the box during a refresh
  // does not come back through newsFilterSlot.
  connect(filterBox, qOverload<int>(&QComboBox::activated), this, &TeamNewsScreen::newsFilterSlot);
  connect(table, &QTreeWidget::itemClicked, this, &TeamNewsScreen::changeNewsItem);
  connect(table, &Table::BackSlotClicked, this, &TeamNewsScreen::BackSlotClicked);
  connect(table, &Table::NextSlotClicked, this, &TeamNewsScreen::NextSlotClicked);
  connect(textLabel, &QLabel::linkActivated, this, &TeamNewsScreen::openLabelLink);

  playerPicture = new QLabel(this);
  playerPicture->setObjectName(QStringLiteral("player_pic"));
  playerPicture->setAlignment(Qt::AlignCenter);
  playerPicture->setScaledContents(true);
  for (int row = 0; row < kCardRows; ++row) {
    for (int column = 0; column < 4; ++column) {
      QLabel* label = column % 2 == 0 ? static_cast<QLabel*>(new StandartLabelHead(this))
                                      : static_cast<QLabel*>(new StandartLabel(this));
      label->setObjectName(QString::fromLatin1(kCardNames[row][column]));
      label->setTextFormat(Qt::PlainText);
      cardLabels[row][column] = label;
    }
  }

  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  // Placed by hand because a hidden widget gets its resize event only when it is shown, while the
  // fill below happens now.
  PlaceNewsPage(width(), height());
  PlaceCard();
  updateScreen();
}

// Puts the card at the bottom of the right half: picture first, then heading, value, heading,
// value. At width 1000, x is 504 and the panel 494 wide, so each value gets (494 - 260) / 2 = 117
// and the columns start at 604, 679, 796 and 871, ending at 988. Seven rows of 20 match the
// picture's height of 140. On a narrow screen the values shrink to 0, never below.
void TeamNewsScreen::PlaceCard() {
  const int x = width() / 2 + 4;
  const int panelWidth = width() - x - 2;
  const int valueWidth = qMax(0, (panelWidth - 105 - 150 - 5) / 2);
  const int top = height() - 175;
  playerPicture->setGeometry(x + 5, top, 90, 140);
  for (int row = 0; row < kCardRows; ++row) {
    const int y = top + 20 * row;
    int left = x + 100;
    for (int column = 0; column < 4; ++column) {
      const int w = column % 2 == 0 ? 75 : valueWidth;
      cardLabels[row][column]->setGeometry(left, y, w, 20);
      left += w;
    }
  }
}

void TeamNewsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  PlaceNewsPage(width(), height());
  PlaceCard();
}

// A plain QWidget subclass does not draw its style sheet background by itself; painting PE_Widget
// does that.
void TeamNewsScreen::paintEvent(QPaintEvent*) {
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// Takes manager and team afresh, as either selection may have changed since the last call. Without
// a team the list is emptied and the page still filled, so no rows of an earlier team stay behind.
// The top bar's icon is refreshed only when FillNewsPage returns true. The card is hidden at the
// end, so a caller who wants it visible has to ask again after a refresh.
void TeamNewsScreen::updateScreen() {
  manager = GetPersonalByIndex(g_CurrentManager);
  teamIndex = g_SelectedTeam;
  emit UpdateUpperAreaInfo(-1, -1, teamIndex, -1, -1);
  if (!GetTeamByIndex(teamIndex)) {
    if (g_trace_mode) TraceLog(QStringLiteral("Team News - Team -> NULL "));
    messages.clear();
  } else {
    GetTeamNewsItems(messages, teamIndex, filter);
    KeepUnreadIfFiltered();
  }
  ChooseNewestIfNone();
  if (FillNewsPage(tr("SUBJECT"), tr("DATE"))) emit updateUpperAreaNewsIcon();
  showInfoLabel(-1);
}

void TeamNewsScreen::changeNewsItem(QTreeWidgetItem* item, int) {
  ChooseNewsItem(item);
  updateScreen();
}

void TeamNewsScreen::newsFilterSlot(int index) {
  if (index < 0 || index >= filterBox->count()) return;
  filter = FilterCode(index);
  updateScreen();
}

void TeamNewsScreen::readAllMessages() {
  manager = GetPersonalByIndex(g_CurrentManager);
  if (manager) {
    ReadInboxMessages(*manager, messages);
    emit updateUpperAreaNewsIcon();
  }
  updateScreen();
}

// The chosen message is kept as an id and looked up at the click; no choice, no database or an id
// that is not found does nothing.
void TeamNewsScreen::deleteMessage() {
  CMessage* selected = message >= 0 && g_Database ? g_Database->GetMessageById(message) : nullptr;
  if (selected) Delete({selected});
}

void TeamNewsScreen::deleteAllMessages() { Delete(messages); }

// The list passed in can be the member messages itself, so it must not be read after updateScreen,
// which refills that list.
void TeamNewsScreen::Delete(const QList<CMessage*>& doomed) {
  manager = GetPersonalByIndex(g_CurrentManager);
  DeleteLeagueNews(manager, doomed);
  emit updateUpperAreaNewsIcon();
  updateScreen();
}

void TeamNewsScreen::respondToMessage() {}

void TeamNewsScreen::showInfoLabel(int index) {
  CPlayer* player = index >= 0 ? GetPlayerByIndex(index) : nullptr;
  playerPicture->setVisible(player);
  // Runs for a missing player too, which hides every label. With a player, the last two rows show
  // only their second pair.
  for (int row = 0; row < kCardRows; ++row)
    for (int column = 0; column < 4; ++column)
      cardLabels[row][column]->setVisible(player && (row < kFirstRows || column >= 2));
  if (!player) return;
  const CTeam* team = GetTeamByIndex(player->team);
  // Has to run before the texts are built, because they read skaterTotals from the player. It
  // needs the team's league, so without a team the totals are not recalculated.
  if (team) player->CalcSkaterGameTotals(team->league, -1, -1, 1, -1);
  const CSkaterStatTotals& totals = player->skaterTotals;
  const CContract* contract = player->GetContract(false, false);
  // Same rows and columns as cardLabels. A player without a contract shows a salary of 0, and the
  // plus-minus carries its sign, as in +5 or -3.
  const QString texts[kCardRows][4] = {
      {tr("Position"), player->GetPositionName(), tr("Team"), team ? team->GetFullName(-1) : tr("Free Agent")},
      {tr("Name"), player->GetShortName(), tr("GP"), QString::number(totals.gamesPlayed)},
      {tr("Age"), player->GetAgeText(), tr("G"), QString::number(totals.goals)},
      {tr("Salary"), ConvertMoneyToString(contract ? int(contract->GetCapHit(player, true, false)) : 0), tr("A"),
       QString::number(totals.assists)},
      {tr("Length"), tr("%n year(s)", "", player->GetContractLength(true)), tr("PTS"), QString::number(totals.points)},
      {QString(), QString(), tr("+/-"), QString::asprintf("%+d", int(totals.plusMinus))},
      {QString(), QString(), tr("FO%"), QString::number(totals.faceoffPercentage)},
  };
  for (int row = 0; row < kCardRows; ++row)
    for (int column = 0; column < 4; ++column) cardLabels[row][column]->setText(texts[row][column]);
}
