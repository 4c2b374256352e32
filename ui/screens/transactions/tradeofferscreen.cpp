/*
 * The code edits one trade offer record, the one g_SelectedTradeOffer names, and rebuilds its
 * widgets from that record after a change. A click in the list of players or picks leaves its
 * target in g_SelectedPlayer or in clickedPick and clickedPickTeam; the context menu's slot then
 * passes it through AddItem to the record. ItemChanged reopens the offer and calls updateScreen,
 * which settles the mode, fills both offer tables and the answer text, and ends in ShowTable.
 * OfferTradeSlot either sends the offer away or has it graded on the spot. The combo entries are
 * positional: team one's block comes first, then team two's, and contentIndex, contentKind and
 * shownTeam have to agree with that order.
 */
#include "ui/screens/transactions/tradeofferscreen.h"

#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "ui/shell/basescreen.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/playerkinds.h"
#include "ui/widgets/tables/playertable.h"
#include "ui/widgets/tables/table.h"
#include "ui/widgets/tables/tablestate.h"
#include "world/gm/tradegrading.h"
#include "world/gm/tradeoffer.h"
#include "world/gm/tradeofferedit.h"
#include "world/leagues/draft.h"
#include "world/leagues/league.h"
#include "world/order/teamorder.h"
#include "world/players/player.h"
#include "world/players/playerlists.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/database/tradeinbox.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Upper bound for team one's money; setupUi lowers it further to the own team's payroll room.
constexpr int kSideOneMoneyMax = 10000000;
constexpr int kSideTwoMoneyMax = 100000000;
// Stands in the id column of a money row. It is negative so that it never passes for a player, and
// differs from the -1 of pick rows so that RemoveItem can tell the two apart.
constexpr int kMoneyRowId = -3;
// One visible text column and four hidden ones: player id, pick slot, pick table and the pick's
// team.
constexpr int kOfferColumns = 5;

// A view of the view combo: its text (empty: separator), the code it selects, and for blind mode
// whether it stays.
struct ViewEntry {
  const char* text;
  int code;  // -1 separator
  bool blind;
};
// The order matters, because ShowTable decides by position whether the season split is shown.
// Counting separators, "Skater Stats 1" stands at 13 in the full list and at 7 in blind mode,
// where the six entries marked false drop out. The texts are only marked for translation here;
// ShowTable passes them through tr().
const ViewEntry kViews[] = {
    {QT_TRANSLATE_NOOP("TradeOfferScreen", "Info"), 0, true},
    {QT_TRANSLATE_NOOP("TradeOfferScreen", "Contract"), 18, true},
    {QT_TRANSLATE_NOOP("TradeOfferScreen", "Health Status"), 3, true},
    {"", -1, true},
    {QT_TRANSLATE_NOOP("TradeOfferScreen", "Skater Ratings"), 4, true},
    {QT_TRANSLATE_NOOP("TradeOfferScreen", "Goalie Ratings"), 5, true},
    {"", -1, true},
    {QT_TRANSLATE_NOOP("TradeOfferScreen", "Mental Ratings"), 6, false},
    {QT_TRANSLATE_NOOP("TradeOfferScreen", "Physical Ratings"), 7, false},
    {QT_TRANSLATE_NOOP("TradeOfferScreen", "Offensive Ratings"), 8, false},
    {QT_TRANSLATE_NOOP("TradeOfferScreen", "Defensive Ratings"), 9, false},
    {QT_TRANSLATE_NOOP("TradeOfferScreen", "Goalie Ratings"), 10, false},
    {"", -1, false},
    {QT_TRANSLATE_NOOP("TradeOfferScreen", "Skater Stats 1"), 11, true},
    {QT_TRANSLATE_NOOP("TradeOfferScreen", "Skater Stats 2"), 12, true},
    {QT_TRANSLATE_NOOP("TradeOfferScreen", "Skater Stats 3"), 13, true},
    {QT_TRANSLATE_NOOP("TradeOfferScreen", "Goalie Stats"), 17, true},
};

// A view code and whether its table gets the league of the shown team.
struct ViewKind {
  int code;
  bool league;
};
// Each code offered in kViews needs an entry here, or ShowTable falls back to code 0. The four
// statistics codes 11, 12, 13 and 17 are the ones that get a league.
const ViewKind kViewKinds[] = {{0, false}, {18, false}, {3, false},  {4, false}, {5, false}, {6, false}, {7, false},
                               {8, false}, {9, false},  {10, false}, {11, true}, {12, true}, {13, true}, {17, true}};

// Returns null for an unknown code, which is possible because viewCode can come from a history
// entry.
const ViewKind* FindViewKind(int code) {
  for (const ViewKind& kind : kViewKinds)
    if (kind.code == code) return &kind;
  return nullptr;
}

bool Blind() { return g_WorldState && g_WorldState->BlindMode; }
bool SeveralManagers() { return g_WorldState && g_WorldState->MultipleManagers; }

// Null when the team, its league or the rules are missing; updateScreen treats that as a league
// without trading.
CLeagueRules* RulesOfTeam(const CTeam* team) {
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  return league ? GetRulesByIndex(league->rulesIndex) : nullptr;
}

// Number of pick entries a team adds to the content combo after its Players and Rights entries, so
// 2 + DraftCount is the length of the team's block.
int DraftCount(const CTeam* team) {
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  if (!league || !GetDraftByIndex(league->draftIndex)) return 0;
  return GetDraftByIndex(league->secondDraftIndex) ? 2 : 1;
}

// A null item leaves ok false, so it yields the fallback just like an empty or non-numeric cell.
// The money row has no text in column 4 and therefore reads as -1 there.
int IntOf(const QTreeWidgetItem* item, int column, int fallback = -1) {
  bool ok = false;
  const int value = item ? item->text(column).toInt(&ok) : fallback;
  return ok ? value : fallback;
}

// The hidden columns carry all that a later click needs to find the item in the offer again. A
// pickTeam of -2 leaves column 4 empty.
QTreeWidgetItem* OfferRow(Table* table, const QString& text, int id, int pick, int pickTable, int pickTeam) {
  auto* row = new TableItem(table);
  row->setText(0, text);
  row->setText(1, QString::number(id));
  row->setText(2, QString::number(pick));
  row->setText(3, QString::number(pickTable));
  if (pickTeam != -2) row->setText(4, QString::number(pickTeam));
  return row;
}

}  // namespace

TradeOfferScreen::TradeOfferScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  shownTeam = g_SelectedTeam;
  // Has to be read before setupUi, which may create an offer and select it. The destructor relies
  // on this flag to tell an offer made here from one that was already there.
  openedWithOffer = g_SelectedTradeOffer >= 0;
  // The table globals are set ahead of setupUi because that call already ends in a full refresh,
  // and ShowTable sorts by them.
  g_TableIdColumn = 1;
  g_LastSortColumn = 1;
  g_LastSortAscending = true;
  setupUi();
}

// Restores the state written by SaveToHistory; the index of each parameter is its position in that
// list, and the last argument is the fallback.
TradeOfferScreen::TradeOfferScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  setAttribute(Qt::WA_DeleteOnClose);
  shownTeam = HistoryParam(entry, 0, g_SelectedTeam);
  viewCode = static_cast<quint16>(HistoryParam(entry, 1, 0));
  // The bound keeps the kind within the four content kinds before it is narrowed to quint16, so a
  // negative value cannot wrap to a large one.
  contentKind = static_cast<quint16>(qBound(0, HistoryParam(entry, 2, 0), 3));
  immediateAnswer = HistoryParam(entry, 3, 0) != 0;
  // Only two splits exist here, 1 for the regular season and 5 for the playoffs; any other stored
  // value becomes 1.
  split = HistoryParam(entry, 4, 1) == 5 ? 5 : 1;
  moneyTransfer = HistoryParam(entry, 5, 0) != 0;
  g_LastSortColumn = HistoryParam(entry, 6, 1);
  g_LastSortAscending = HistoryParam(entry, 7, 1) != 0;
  // A negative index asks setupUi to choose the starting entry itself.
  contentIndex = HistoryParam(entry, 8, -1);
  playerTableRow = qMax(0, HistoryParam(entry, 9, 0));
  openedWithOffer = HistoryParam(entry, 10, 0) != 0;
  // Without this the first ShowTable would force ascending order for view codes 0 and 11 and lose
  // the restored direction.
  keepSort = true;
  setupUi();
}

TradeOfferScreen::~TradeOfferScreen() {
  SaveToHistory();
  // An offer this screen made and left empty is given back, so that empty records do not pile up
  // in the world; Back makes a new one.
  CTradeOffer* offer = Offer();
  if (offer && !openedWithOffer && offer->status == CTradeOffer::kOpen && !TradeSideGives(*offer, true) &&
      !TradeSideGives(*offer, false)) {
    // The selection is reset along with the status, because setupUi makes a new record only when
    // g_SelectedTradeOffer is -1. Left as it was, the next screen would open on the closed offer.
    offer->status = CTradeOffer::kClosed;
    g_SelectedTradeOffer = -1;
  }
}

void TradeOfferScreen::SaveToHistory() {
  // The order is a contract with the history constructor, which reads these values by index from 0
  // to 10. A new value belongs at the end, with a fallback there.
  PushScreenHistory(
      screenId, {shownTeam, viewCode, contentKind, immediateAnswer ? 1 : 0, split, moneyTransfer ? 1 : 0,
                 g_LastSortColumn, g_LastSortAscending ? 1 : 0, contentIndex, playerTableRow, openedWithOffer ? 1 : 0});
}

// Looked up anew on each call, so a change of g_SelectedTradeOffer takes effect at once. The
// result can be null, and callers have to test it.
CTradeOffer* TradeOfferScreen::Offer() const { return GetTradeOfferByIndex(g_SelectedTradeOffer); }
CTeam* TradeOfferScreen::OwnTeam() const { return GetTeamByIndex(ownTeam); }

// Such a manager may choose both teams of the offer: setupUi keeps the second team combo visible,
// UpdateCombos fills it, and updateScreen enables the forced trade.
bool TradeOfferScreen::CommissionerAmongMany() const {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  return SeveralManagers() && manager && manager->commissioner;
}

// ---------------------------------------------------------------------------------------------
// Building

void TradeOfferScreen::setupUi() {
  // The steps depend on each other: the own team decides the partner list and the money limit,
  // PlaceWidgets needs all widgets, and UpdateCombos comes last because it reads the offer and
  // triggers the first full refresh.
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  // OfferTradeSlot gets its grade through this function object. Transfers go to
  // GradeTransferOffer, while a trade is graded by team two, the side that has to answer; a
  // missing team two gives 0.
  gradeOffer = [](CTradeOffer& offer) -> quint16 {
    if (!offer.isTrade) return GradeTransferOffer(&offer, false);
    CTeam* other = GetTeamByIndex(offer.teamTwo);
    return other ? other->GradeTradeOffer(&offer, false) : 0;
  };

  infoPanel = new BackgroundLabel(this, tr("TRADE INFO"));
  listPanel = new BackgroundLabel(this, QString());
  sideOnePanel = new BackgroundLabel(this, QString());
  sideTwoPanel = new BackgroundLabel(this, QString());

  auto* selectLabel = new StandartLabel(infoPanel);
  selectLabel->setTextFormat(Qt::PlainText);
  selectLabel->setText(tr("Select Team"));
  selectLabel->setGeometry(10, 35, 100, 25);
  teamCombo = new ComboBox(infoPanel);
  teamCombo->setObjectName(QStringLiteral("team_combo"));
  // The combos are connected through activated, which Qt emits only for a choice by the user.
  // UpdateCombos can therefore clear and refill them without running SelectTeamSlot, which would
  // empty parts of the offer. With currentIndexChanged each refresh would do that.
  connect(teamCombo, qOverload<int>(&QComboBox::activated), this, &TradeOfferScreen::SelectTeamSlot);
  teamTwoCombo = new ComboBox(infoPanel);
  teamTwoCombo->setObjectName(QStringLiteral("team_combo"));
  connect(teamTwoCombo, qOverload<int>(&QComboBox::activated), this, &TradeOfferScreen::SelectTeamTwoSlot);

  // The own team: the manager's, or the selected one for a commissioner among several managers.
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  if (CommissionerAmongMany()) {
    ownTeam = g_SelectedTeam;
  } else {
    ownTeam = manager ? manager->team : -1;
    teamTwoCombo->hide();
  }
  // With no current manager ownTeam is -1 and this is null; the team list then stays empty and
  // side one's money limit becomes 0.
  const CTeam* own = OwnTeam();
  const CLeague* ownLeague = own ? GetLeagueByIndex(own->league) : nullptr;

  QList<CTeam*> teams;
  if (ownLeague) ownLeague->GetActiveTeams(teams);
  // Null entries have to go before the sort, since both the comparison by name and the loop below
  // work on the teams themselves.
  teams.removeAll(nullptr);
  std::sort(teams.begin(), teams.end(), SortTeamsByName);
  int defaultPartner = -1;
  for (CTeam* team : teams) {
    // teamList keeps the own team too, because UpdateCombos offers it in the second combo;
    // teamCombo leaves it out so that a team cannot trade with itself. The first other team by
    // name becomes the default partner.
    teamList << team->id;
    if (team->id == ownTeam) continue;
    teamCombo->addItem(team->GetFullName(), team->id);
    if (defaultPartner < 0) defaultPartner = team->id;
  }

  CTradeOffer* offer = Offer();
  if (offer) {
    // findData gives -1 for a partner that is not in the list, and qMax turns that into the first
    // entry.
    const int at = qMax(0, teamCombo->findData(offer->teamTwo));
    teamCombo->setCurrentIndex(at);
    partnerTeam = teamCombo->itemData(at).toInt();
    // Corrects the fallback above. If team 40 from another league is the partner, the combo has no
    // entry for it and yields its first one, say team 3; since 3 is neither side of the offer,
    // partnerTeam becomes 40.
    if (partnerTeam != offer->teamOne && partnerTeam != offer->teamTwo) partnerTeam = offer->teamTwo;
  } else {
    teamCombo->setCurrentIndex(0);
    partnerTeam = defaultPartner;
  }
  // A screen without a stored index starts at the partner's Players entry. With two drafts in the
  // own league the own block takes entries 0 to 3, so the start is 2 + 2 = 4. Without an offer or
  // with a partner outside the league it starts at 0.
  if (contentIndex < 0) contentIndex = offer && teamList.contains(offer->teamTwo) ? 2 + DraftCount(own) : 0;
  if (openedWithOffer && offer) {
    // An existing offer may have the selected team on either side, so the combo is reduced to
    // whichever team is the other one.
    const int other = offer->teamOne == g_SelectedTeam ? offer->teamTwo : offer->teamOne;
    teamCombo->clear();
    if (const CTeam* team = GetTeamByIndex(other)) teamCombo->addItem(team->GetFullName(), team->id);
    // An offer made about a particular player is bound to its partner, so the team cannot be
    // changed.
    if (offer->player >= 0) teamCombo->setEnabled(false);
  }

  answerBox = new TextEdit(infoPanel);
  answerBox->setObjectName(QStringLiteral("trade"));
  answerBox->setReadOnly(true);

  header = new Header(this);
  header->setObjectName(QStringLiteral("Header"));
  playerTable = new PlayerTable(listPanel);
  playerTable->setObjectName(QStringLiteral("alternate_row_color"));
  playerTable->setHeader(header);
  playerTable->EnableHeaderSorting();
  playerTable->statisticsSplit = split;
  // Qt emits itemEntered only while mouse tracking is on; the player popup depends on it.
  playerTable->setMouseTracking(true);
  connect(playerTable, &PlayerTable::itemClicked, this, &TradeOfferScreen::OpenPlayerSlot);
  connect(playerTable, &PlayerTable::itemEntered, this, &TradeOfferScreen::OpenPlayerPopupSlot);
  connect(playerTable, &PlayerTable::BackSlotClicked, this, &TradeOfferScreen::BackSlotClicked);
  connect(playerTable, &PlayerTable::NextSlotClicked, this, &TradeOfferScreen::NextSlotClicked);
  connect(playerTable, &PlayerTable::ClosePlayerPopup, this, &TradeOfferScreen::ClosePlayerPopup);
  connect(header, &Header::changeEnter, playerTable, &PlayerTable::prepareTooltip);

  picksTable = new Table(listPanel);
  picksTable->setObjectName(QStringLiteral("alternate_row_color"));
  auto* picksHeader = new Header(picksTable);
  picksHeader->setObjectName(QStringLiteral("Header"));
  picksTable->setHeader(picksHeader);
  picksTable->hide();
  // Both lists share one slot, which tells them apart by contentKind and not by the sender.
  connect(picksTable, &QTreeWidget::itemClicked, this, &TradeOfferScreen::OpenPlayerSlot);

  contentCombo = new ComboBox(listPanel);
  connect(contentCombo, qOverload<int>(&QComboBox::activated), this, &TradeOfferScreen::TableContentSlot);
  viewCombo = new ComboBox(listPanel);
  connect(viewCombo, qOverload<int>(&QComboBox::activated), this, &TradeOfferScreen::TableSetSlot);
  splitCombo = new ComboBox(listPanel);
  splitCombo->addItem(tr("Regular Season"), 1);
  splitCombo->addItem(tr("Playoffs"), 5);
  splitCombo->setCurrentIndex(split == 5 ? 1 : 0);
  splitCombo->setEnabled(false);
  connect(splitCombo, qOverload<int>(&QComboBox::activated), this, &TradeOfferScreen::TableSplitSlot);

  // Builds one side of the offer. The table, box and button are passed as references to pointers,
  // so the members themselves are set by the call.
  const auto makeSide = [this](BackgroundLabel* panel, Table*& table, MoneySpinBox*& money, QPushButton*& confirm,
                               const QString& name, int maximum) {
    table = new Table(panel);
    table->setObjectName(QStringLiteral("alternate_row_color"));
    auto* sideHeader = new Header(table);
    sideHeader->setObjectName(QStringLiteral("Header"));
    table->setHeader(sideHeader);
    table->setColumnCount(kOfferColumns);
    auto* label = new StandartLabel(panel);
    label->setTextFormat(Qt::PlainText);
    label->setText(tr("Money"));
    // No member keeps this label; PlaceWidgets finds it again by the property.
    label->setProperty("moneyLabel", true);
    money = new MoneySpinBox(panel);
    money->setObjectName(name);
    money->setMinimum(0);
    money->setMaximum(maximum);
    // Holds valueChanged back until typing is finished. Otherwise GenerateEvenNumber would round
    // the amount after each digit.
    money->setKeyboardTracking(false);
    money->setPrefix(GetCurrencyPrefix());
    // Connected after the range is set. GenerateEvenNumber reads both boxes, and the second does
    // not exist yet while side one is being built, so no change may be signalled before then.
    connect(money, qOverload<int>(&QSpinBox::valueChanged), this, &TradeOfferScreen::GenerateEvenNumber);
    confirm = new QPushButton(tr("Confirm"), panel);
    confirm->setObjectName(QStringLiteral("action_button"));
  };
  // Side one never offers more than the own team can pay; a team without room offers none.
  const int room = own ? qMax(0, own->GetPayrollRoom(false)) : 0;
  makeSide(sideOnePanel, offerOneTable, moneyOne, confirmOne, QStringLiteral("money_one"),
           qMin(kSideOneMoneyMax, room));
  makeSide(sideTwoPanel, offerTwoTable, moneyTwo, confirmTwo, QStringLiteral("money_two"), kSideTwoMoneyMax);
  connect(offerOneTable, &QTreeWidget::itemClicked, this, &TradeOfferScreen::OpenPlayerOneSlot);
  connect(offerTwoTable, &QTreeWidget::itemClicked, this, &TradeOfferScreen::OpenPlayerTwoSlot);
  connect(confirmOne, &QPushButton::clicked, this, &TradeOfferScreen::AddMoneyOneToTrade);
  connect(confirmTwo, &QPushButton::clicked, this, &TradeOfferScreen::AddMoneyTwoToTrade);

  PlaceWidgets();

  // A new offer belongs to a team: without one (no world open) no record is made.
  if (g_SelectedTradeOffer == -1 && GetTeamByIndex(g_SelectedTeam)) {
    // If no record is to be had, the screen runs without an offer and the slots that edit it
    // return early. Teams and status are filled in before UpdateCombos, which builds its entries
    // from them.
    if (CTradeOffer* fresh = GetFreeTradeOffer()) {
      fresh->teamOne = g_SelectedTeam;
      fresh->date = WorldDate();
      fresh->teamTwo = partnerTeam;
      fresh->status = CTradeOffer::kOpen;
      g_SelectedTradeOffer = fresh->id;
    }
  }
  UpdateCombos();
}

// Computes all geometry from the current size, so it can run again on each resize. For 1050 by 600
// the info panel is 600 by 300, the list starts at y 310, and the two side panels stand at x 610,
// each 435 wide and 147 high. The qMax calls keep sizes from going negative in a very small
// window.
void TradeOfferScreen::PlaceWidgets() {
  const int w = width();
  const int h = height();
  const int infoWidth = qRound(w / 1.75);
  const int infoHeight = h / 2;
  infoPanel->setGeometry(5, 5, infoWidth, infoHeight);
  listPanel->setGeometry(5, infoHeight + 10, qMax(0, w - 10), qMax(0, h - infoHeight - 15));
  const int sideX = infoWidth + 10;
  const int sideWidth = qMax(0, w - sideX - 5);
  const int sideHeight = qMax(0, (infoHeight - 5) / 2);
  sideOnePanel->setGeometry(sideX, 5, sideWidth, sideHeight);
  sideTwoPanel->setGeometry(sideX, 10 + sideHeight, sideWidth, sideHeight);

  teamCombo->setGeometry(115, 35, qMax(100, infoWidth / 2 - 120), 25);
  teamCombo->view()->setMinimumHeight(75);
  teamTwoCombo->setGeometry(teamCombo->x() + teamCombo->width() + 5, 35, teamCombo->width(), 25);
  teamTwoCombo->view()->setMinimumHeight(75);
  answerBox->setGeometry(10, 65, qMax(0, infoWidth - 20), qMax(0, infoHeight - 75));

  const int listWidth = listPanel->width();
  playerTable->setGeometry(0, 35, listWidth, qMax(0, listPanel->height() - 35));
  // Both tables take the same place; ShowTable shows one and hides the other.
  picksTable->setGeometry(playerTable->geometry());
  // The three combos are set from the right edge. In a list 1040 wide they start at 835, 630 and
  // 475, which leaves 5 pixels between them.
  contentCombo->setGeometry(qMax(0, listWidth - 205), 5, 200, 25);
  viewCombo->setGeometry(qMax(0, listWidth - 410), 5, 200, 25);
  splitCombo->setGeometry(qMax(0, listWidth - 565), 5, 150, 25);

  for (BackgroundLabel* panel : {sideOnePanel, sideTwoPanel}) {
    const bool one = panel == sideOnePanel;
    Table* table = one ? offerOneTable : offerTwoTable;
    const int ph = panel->height();
    const int pw = panel->width();
    table->setGeometry(0, 0, pw, qMax(0, ph - 35));
    for (QLabel* label : panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
      if (label->property("moneyLabel").toBool()) label->setGeometry(10, ph - 30, 60, 25);
    (one ? moneyOne : moneyTwo)->setGeometry(75, ph - 30, qMax(80, pw - 200), 25);
    (one ? confirmOne : confirmTwo)->setGeometry(qMax(0, pw - 115), ph - 30, 105, 25);
  }
}

void TradeOfferScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // A resize can reach the screen before setupUi has made its panels, and PlaceWidgets uses them
  // without testing.
  if (infoPanel) PlaceWidgets();
}

// ---------------------------------------------------------------------------------------------
// Refresh

int TradeOfferScreen::FirstTeamEntryCount() const {
  // The result is also the index of team two's Players entry. With one draft, team one has entries
  // 0 to 2 and the function gives 3. Without an offer it gives 2.
  const CTradeOffer* offer = Offer();
  return 2 + DraftCount(offer ? GetTeamByIndex(offer->teamOne) : nullptr);
}

// Refills the combos from the offer, settles which team is shown, and ends in updateScreen, so
// callers need no refresh of their own after it.
void TradeOfferScreen::UpdateCombos() {
  CTradeOffer* offer = Offer();
  if (CommissionerAmongMany()) {
    teamCombo->clear();
    teamTwoCombo->clear();
    for (int id : qAsConst(teamList)) {
      const CTeam* team = GetTeamByIndex(id);
      if (!team) continue;
      if (id != ownTeam) teamCombo->addItem(team->GetFullName(), id);
      teamTwoCombo->addItem(team->GetFullName(), id);
    }
    if (offer) teamCombo->setCurrentIndex(qMax(0, teamCombo->findData(offer->teamTwo)));
    // This combo picks the own team, which is side one of the offer, whereas teamCombo picks side
    // two.
    teamTwoCombo->setCurrentIndex(qMax(0, teamTwoCombo->findData(ownTeam)));
  }

  contentCombo->clear();
  const CTeam* first = offer ? GetTeamByIndex(offer->teamOne) : nullptr;
  const CTeam* second = offer ? GetTeamByIndex(offer->teamTwo) : nullptr;
  // Team one has to come first, and each block has to run Players, Rights, first draft, second
  // draft: TableContentSlot turns the position within a block straight into contentKind.
  for (const CTeam* team : {first, second}) {
    if (!team) continue;
    contentCombo->addItem(tr("%1 Players").arg(team->nickname));
    contentCombo->addItem(tr("%1 Rights").arg(team->nickname));
    const CLeague* league = GetLeagueByIndex(team->league);
    for (int index : {league ? league->draftIndex : -1, league ? league->secondDraftIndex : -1})
      if (const CDraft* draft = GetDraftByIndex(index))
        contentCombo->addItem(tr("%1 %2 Picks").arg(team->nickname, draft->name));
  }
  const int lastOfFirst = FirstTeamEntryCount() - 1;
  // An index past team one's block means that the partner is shown. Otherwise, among several
  // managers, team one is shown. With a single manager whose selected team is not the one shown,
  // the index moves to the partner's first entry: with one draft, 0 becomes 3.
  if (contentIndex > lastOfFirst) {
    shownTeam = partnerTeam;
  } else if (SeveralManagers()) {
    shownTeam = offer ? offer->teamOne : shownTeam;
  } else if (shownTeam != g_SelectedTeam) {
    contentIndex = lastOfFirst + 1;
    contentCombo->setCurrentIndex(contentIndex);
  }
  updateScreen();
}

// Rebuilds all that depends on the offer. The mode is settled before ShowTable, because money
// transfer overrides the content kind, index and team which that method reads.
void TradeOfferScreen::updateScreen() {
  CTradeOffer* offer = Offer();
  CTeam* first = offer ? GetTeamByIndex(offer->teamOne) : nullptr;
  const CTeam* own = OwnTeam();
  const CLeagueRules* ownRules = RulesOfTeam(own);
  for (Table* table : {offerOneTable, offerTwoTable, picksTable}) table->setHeaderStyle(first);

  emit updateActionMenu(kScreenId, -1);
  emit enableForceTrade(CommissionerAmongMany());
  // Worked out on each refresh, since it depends on the offer's present teams; it replaces the
  // value restored from history. OfferTradeSlot uses it to choose between sending and grading.
  immediateAnswer = offer && IsTradeAnsweredAtOnce(*offer, GetPersonalByIndex(g_CurrentManager) ? own : nullptr);

  // Money-transfer mode.
  if (offer && offer->player >= 0) {
    const CPlayer* player = GetPlayerByIndex(offer->player);
    const CTeam* his = player ? GetTeamByIndex(player->team) : nullptr;
    // An offer about a player is a plain money deal unless the own team can trade for him, or his
    // team is run by a human and the offer is marked as a trade.
    moneyTransfer = !(own && own->CanTradeForPlayer(player)) && !(his && his->IsHumanControlled() && offer->isTrade);
  } else {
    // Without such a player the league decides: no rules, trading switched off, or a deadline that
    // has passed. The comparison is strict, so trading is still open on the day of the deadline
    // itself.
    moneyTransfer =
        !ownRules || !ownRules->trading || (ownRules->hasTradingDeadline && ownRules->tradingDeadline < WorldDate());
  }
  // Has to come before AnswerText, which may switch the action on again for an accepted offer. In
  // the reverse order that would be undone.
  emit enableFinalizeTrade(false);

  // In this mode the list is fixed to the partner's players, and OpenContextMenu offers nothing to
  // add. FirstTeamEntryCount gives the index of that entry.
  if (moneyTransfer) {
    contentCombo->setEnabled(false);
    if (offer) shownTeam = offer->teamTwo;
    contentKind = kPlayers;
    contentIndex = FirstTeamEntryCount();
  } else {
    contentCombo->setEnabled(true);
  }

  FillOfferTable(offerOneTable, true);
  FillOfferTable(offerTwoTable, false);
  answerBox->setHtml(offer ? AnswerText(*offer) : QString());

  ShowTable();
  // Done after ShowTable, which has recreated the rows. A remembered row beyond the end gives null
  // and is skipped.
  if (QTreeWidgetItem* row = playerTable->topLevelItem(playerTableRow)) playerTable->scrollToItem(row);
}

// Builds a side's rows from the record alone, in the order players, rights, picks of the first and
// second draft, money. Ids that no longer lead to a player or team are left out of the table but
// stay in the offer.
void TradeOfferScreen::FillOfferTable(Table* table, bool sideOne) {
  table->hide();
  table->clear();
  const CTradeOffer* offer = Offer();
  const CTeam* team = offer ? GetTeamByIndex(sideOne ? offer->teamOne : offer->teamTwo) : nullptr;
  table->setColumnCount(kOfferColumns);
  table->setHeaderLabels({tr("%1 OFFER:").arg(team ? team->GetFullName().toUpper() : QString()), tr("ID")});
  table->setColumnWidth(0, table->width());
  for (int column = 1; column < kOfferColumns; ++column) table->setColumnHidden(column, true);
  table->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  if (offer) {
    for (qint32 id : sideOne ? offer->playersOne : offer->playersTwo)
      if (const CPlayer* player = GetPlayerByIndex(id))
        OfferRow(table, player->GetTradeListLine(false), id, -1, -1, -1);
    for (qint32 id : sideOne ? offer->rightsOne : offer->rightsTwo)
      if (const CPlayer* player = GetPlayerByIndex(id)) OfferRow(table, player->GetTradeListLine(true), id, -1, -1, -1);
    for (int table2 : {1, 2}) {
      const QList<qint32>& picks = table2 == 1 ? (sideOne ? offer->picksOne : offer->picksTwo)
                                               : (sideOne ? offer->secondPicksOne : offer->secondPicksTwo);
      // The pick lists are flat pairs of slot and original team: 4, 12, 7, 3 means slot 4 of team
      // 12 and slot 7 of team 3. The condition i + 1 < size leaves out a last value without a
      // partner.
      for (int i = 0; i + 1 < picks.size(); i += 2) {
        const CTeam* origin = GetTeamByIndex(picks.at(i + 1));
        if (!origin) continue;
        OfferRow(table, origin->GetDraftPickText(static_cast<quint16>(picks.at(i)), table2 == 1), -1, picks.at(i),
                 table2, picks.at(i + 1));
      }
    }
    const qint32 money = sideOne ? offer->moneyOne : offer->moneyTwo;
    if (money > 0)
      OfferRow(table, tr("Money: %1").arg(ConvertMoneyToString(money)), kMoneyRowId, kMoneyRowId, kMoneyRowId, -2);
  }
  table->show();
}

// The names are escaped because the heading goes into answerBox as HTML. A team without a general
// manager gets a heading with the team name alone.
QString TradeOfferScreen::GmHeading(const CTeam* team) const {
  if (!team) return QString();
  const CPersonal* gm = GetPersonalByIndex(team->GetGmIndex());
  if (team->GetGmIndex() < 0 || !gm) return tr("%1 GM: ").arg(team->GetFullName().toHtmlEscaped());
  return tr("%1 GM %2: ").arg(team->GetName(true).toHtmlEscaped(), gm->GetFullName().toHtmlEscaped());
}

// Chooses the text by the state of the offer; the first matching case wins, so an offer in which
// side one gives nothing gets the prompt whatever its status. For an accepted offer it also
// switches actions, so it is more than a text builder.
QString TradeOfferScreen::AnswerText(CTradeOffer& offer) {
  CTeam* first = GetTeamByIndex(offer.teamOne);
  CTeam* second = GetTeamByIndex(offer.teamTwo);
  const bool humanFirst = first && first->IsHumanControlled();
  // The information is written by the other team for the human one, using the human team's scout.
  // If team one is not run by a human, team two is taken for that role.
  CTeam* human = humanFirst ? first : second;
  CTeam* other = humanFirst ? second : first;
  const QString info = other && human ? other->GetTradeOfferInfoText(human->GetBestScoutIndex(1), &offer) : QString();
  const QString gap = QStringLiteral("<br><br>");
  if (!TradeSideGives(offer, true)) return tr("Please make your trade offer!") + gap + info;
  if (offer.status == CTradeOffer::kRejected) {
    QString text = info + gap;
    // An answer of -1 means that there is none yet, so no heading is added.
    if (offer.answer != -1) text += GmHeading(second) + offer.GetRefusalText().toHtmlEscaped();
    return text;
  }
  if (offer.status == CTradeOffer::kFinalWord) {
    // With several managers the action states are left alone here.
    if (!SeveralManagers()) {
      emit enableFinalizeTrade(true);
      emit enableOfferTrade(false);
    }
    return tr("This offer is accepted!");
  }
  // When side one gives neither players nor rights nor money, only the information is shown,
  // without an appraisal or an answer.
  if (offer.playersOne.isEmpty() && offer.rightsOne.isEmpty() && offer.moneyOne <= 0) return info;
  QString text = info + gap;
  if (offer.isTrade) text += GetTradeAppraisalText(g_SelectedTradeOffer);
  text += gap;
  if (offer.answer != -1) text += GmHeading(humanFirst ? second : first) + offer.GetRefusalText().toHtmlEscaped();
  return text;
}

// Fills the list for shownTeam and contentKind, as players or as draft picks. It changes only the
// view and the browse and sort globals, not the offer.
void TradeOfferScreen::ShowTable() {
  playerTable->hide();
  playerTable->clear();
  CTeam* team = GetTeamByIndex(shownTeam);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  const CTradeOffer* offer = Offer();
  g_PlayerBrowseList.clear();

  if (contentKind == kPlayers || contentKind == kRights) {
    picksTable->hide();
    const bool rights = contentKind == kRights;
    if (team) {
      const QVector<int> indexes = GetPlayerIndexListByKind(rights ? kListUnsignedRights : kListFranchise, team->id);
      for (int index : indexes) {
        CPlayer* player = GetPlayerByIndex(index);
        // A player already in the offer is left out so that he cannot be added twice. The rights
        // flag matters, as players and rights are separate lists in the offer.
        if (player && !(offer && offer->HasPlayer(player->id, rights))) g_PlayerBrowseList.append(player);
      }
    }
    playerTable->tableTeam = shownTeam;
    playerTable->players = g_PlayerBrowseList;
    const ViewKind* kind = FindViewKind(viewCode);
    if (!kind) kind = FindViewKind(0);
    playerTable->tableKind = kind->code;
    playerTable->column0Mode = 0;
    // Only statistics views get a league; -1 stands for none.
    playerTable->statisticsLeague = kind->league && league ? league->id : -1;
    playerTable->statisticsSplit = split;
    // Read after tableKind is set, since the id column is asked of the table as it is now
    // configured.
    idColumn = static_cast<quint16>(playerTable->IdColumn());
    playerTable->SetIdColumnGlobals();
    if (!keepSort && (kind->code == 0 || kind->code == 11)) g_LastSortAscending = true;
    // The indicator is set before the sort because customSortByColumn takes its column from the
    // header's indicator.
    header->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (team) playerTable->customSortByColumn(header->sortIndicatorSection());
    header->setSortIndicator(g_LastSortColumn, g_LastSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    header->setSortIndicatorShown(true);
    playerTable->show();

    viewCombo->clear();
    int select = 0;
    for (const ViewEntry& entry : kViews) {
      if (Blind() && !entry.blind) continue;
      if (entry.code < 0) {
        viewCombo->insertSeparator(viewCombo->count());
        continue;
      }
      // Matched by code and not by text, as "Goalie Ratings" occurs twice. The count before adding
      // is the position the entry is about to get, with separators included.
      if (entry.code == kind->code) select = viewCombo->count();
      viewCombo->addItem(tr(entry.text), entry.code);
    }
    viewCombo->setCurrentIndex(select);
    // 7 and 13 are the positions of "Skater Stats 1" with and without blind mode. They have to be
    // changed together with kViews.
    splitCombo->setVisible(select >= (Blind() ? 7 : 13));
    splitCombo->setEnabled(true);
    viewCombo->setEnabled(true);
  } else {
    playerTable->hide();
    picksTable->clear();
    picksTable->setColumnCount(5);
    picksTable->setHeaderLabels({tr("Year"), tr("Round"), tr("Team")});
    picksTable->setColumnWidth(0, 75);
    picksTable->setColumnWidth(1, 75);
    picksTable->setColumnWidth(2, qMax(75, picksTable->width() - 150));
    // Columns 3 and 4 hold the slot and the original team for OpenPlayerSlot.
    picksTable->setColumnHidden(3, true);
    picksTable->setColumnHidden(4, true);
    g_TableIdColumn = 3;
    g_DragIdColumn = 3;
    const bool firstTable = contentKind == kFirstPicks;
    const CDraft* draft =
        league ? GetDraftByIndex(firstTable ? league->draftIndex : league->secondDraftIndex) : nullptr;
    QList<CTeam*> active;
    if (league) league->GetActiveTeams(active);
    if (draft && team) {
      // The pick tables have three blocks of one slot per round: with 5 rounds, slots 0 to 14.
      const int slotCount = 3 * draft->rounds;
      for (int slot = 0; slot < slotCount; ++slot) {
        // A pick is stored with the team it came from, and its third value names the present
        // owner. All active teams are therefore searched for picks that the shown team owns, and
        // the row names the original team.
        for (const CTeam* holder : qAsConst(active)) {
          if (!holder) continue;
          const int year = firstTable ? holder->GetDraftPicks(slot, 0) : holder->GetDaftPicks(slot, 0);
          const int round = firstTable ? holder->GetDraftPicks(slot, 1) : holder->GetDaftPicks(slot, 1);
          const int owner = firstTable ? holder->GetDraftPicks(slot, 2) : holder->GetDaftPicks(slot, 2);
          // A negative year marks a slot without a pick.
          if (year < 0 || owner != team->id) continue;
          if (offer && offer->HasPick(slot, holder->id, firstTable)) continue;
          // Picks already used in this draft are dropped, which concerns only the first block of
          // slots. With 5 rounds, slot 1 is left out once its team has picked in that round, while
          // slot 6 stays listed. The round is stored from 1 but asked for from 0.
          if (draft->HasTeamPicked(round - 1, holder->id) && slot < draft->rounds) continue;
          auto* row = new TableItem(picksTable);
          row->setData(0, Qt::DisplayRole, year);
          row->setText(1, tr("Round %1").arg(round));
          row->setText(2, holder->GetFullName());
          // Stored as a number so that the sort below puts slot 10 after slot 2; as text it would
          // come before.
          row->setData(3, Qt::DisplayRole, slot);
          row->setText(4, QString::number(holder->id));
        }
      }
    }
    picksTable->sortItems(3, Qt::AscendingOrder);
    picksTable->show();
    viewCombo->setEnabled(false);
    splitCombo->hide();
  }
  if (contentIndex >= 0 && contentIndex < contentCombo->count()) contentCombo->setCurrentIndex(contentIndex);
  // The flag holds for one pass only; whoever wants the sort direction kept has to set it again.
  keepSort = false;
}

// ---------------------------------------------------------------------------------------------
// Choosers

void TradeOfferScreen::TableContentSlot(int position) {
  // Translates a position in the content combo into team and kind.
  contentIndex = position;
  const CTradeOffer* offer = Offer();
  if (!offer) return;
  // Each team's block is as long as its own entries: the leagues may run different numbers of drafts.
  const int first = FirstTeamEntryCount();
  const int second = 2 + DraftCount(GetTeamByIndex(offer->teamTwo));
  if (position < 0 || position >= first + second) return;
  shownTeam = position < first ? offer->teamOne : offer->teamTwo;
  // With two drafts in team one's league its block has 4 entries, so position 5 is team two with
  // kind 5 - 4 = 1, its rights.
  contentKind = static_cast<quint16>(position < first ? position : position - first);
  ShowTable();
}

void TradeOfferScreen::TableSetSlot(int position) {
  const QVariant data = viewCombo->itemData(position);
  // A separator carries no data and leaves the view as it was.
  if (data.isValid()) viewCode = static_cast<quint16>(data.toInt());
  // The columns differ from view to view, so the former sort column would mean something else in
  // the new one.
  g_LastSortColumn = 1;
  ShowTable();
}

void TradeOfferScreen::TableSplitSlot(int position) {
  split = splitCombo->itemData(position).toInt() == 5 ? 5 : 1;
  playerTable->statisticsSplit = split;
  updateScreen();
}

// Changes the partner. What the old partner was to give cannot come from the new one, so side
// two's players, rights and picks are cleared, and side one's players with them.
void TradeOfferScreen::SelectTeamSlot(int position) {
  CTradeOffer* offer = Offer();
  if (!offer || position < 0 || position >= teamCombo->count()) return;
  partnerTeam = teamCombo->itemData(position).toInt();
  offer->teamTwo = partnerTeam;
  offer->playersTwo.clear();
  offer->rightsTwo.clear();
  offer->picksTwo.clear();
  // The counts are kept beside the lists and have to be reset together with them.
  offer->picksTwoCount = 0;
  offer->secondPicksTwo.clear();
  offer->secondPicksTwoCount = 0;
  offer->playersOne.clear();
  ReopenTradeOffer(*offer);
  // The entries bear the names of the offer's teams, so the combos have to be rebuilt, not just
  // the tables.
  UpdateCombos();
}

// Sets side one of the offer in spite of its name. The own team moves along, since the rules and
// checks of updateScreen and CheckContractMax follow ownTeam.
void TradeOfferScreen::SelectTeamTwoSlot(int position) {
  CTradeOffer* offer = Offer();
  if (!offer || position < 0 || position >= teamTwoCombo->count()) return;
  shownTeam = teamTwoCombo->itemData(position).toInt();
  ownTeam = shownTeam;
  offer->teamOne = shownTeam;
  offer->playersOne.clear();
  offer->rightsOne.clear();
  offer->picksOne.clear();
  offer->picksOneCount = 0;
  offer->secondPicksOne.clear();
  offer->secondPicksOneCount = 0;
  offer->playersTwo.clear();
  ReopenTradeOffer(*offer);
  UpdateCombos();
  // Returns to the first entry so that the list shows the players of the newly chosen team.
  if (SeveralManagers()) TableContentSlot(0);
}

// ---------------------------------------------------------------------------------------------
// Clicks and menus

void TradeOfferScreen::OpenPlayerSlot(QTreeWidgetItem* item, int column) {
  // In column 0 a click on a player opens his information; in the other columns it notes the
  // target and opens the menu. Column 0 of a pick row does nothing beyond remembering the row.
  if (!item) return;
  const bool pickRow = contentKind == kFirstPicks || contentKind == kSecondPicks;
  QTreeWidget* table = pickRow ? static_cast<QTreeWidget*>(picksTable) : static_cast<QTreeWidget*>(playerTable);
  // Remembered so that updateScreen can scroll back to this row and SaveToHistory can store it.
  playerTableRow = table->indexOfTopLevelItem(item);
  if (column != 0) {
    if (pickRow) {
      // A pick row names a pick, never a player.
      clickedPick = IntOf(item, 3);
      clickedPickTeam = IntOf(item, 4);
    } else {
      g_SelectedPlayer = playerTable->IndexOfItem(item);
    }
    OpenContextMenu();
    return;
  }
  if (pickRow) return;
  g_SelectedPlayer = playerTable->IndexOfItem(item);
  g_PlayerBrowseList = playerTable->players;
  emit openPlayerInfoScreen(false, false, 0);
}

void TradeOfferScreen::OpenPlayerOneSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  // The id cell tells the kind of row: 0 or more is a player, -1 a pick, and kMoneyRowId the
  // money.
  g_SelectedPlayer = IntOf(item, 1);
  clickedPick = IntOf(item, 2);
  if (column == 0) {
    if (g_SelectedPlayer >= 0) emit openPlayerInfoScreen(false, false, 0);
    return;
  }
  clickedPickTable = IntOf(item, 3);
  clickedPickTeam = IntOf(item, 4);
  const CTradeOffer* offer = Offer();
  // The player the offer is about cannot be taken out of it. The test against -1 is needed because
  // pick rows carry -1, which would match an offer that is tied to no player.
  if (offer && g_SelectedPlayer != -1 && g_SelectedPlayer == offer->player) return;
  OpenContextOneMenu();
}

void TradeOfferScreen::OpenPlayerTwoSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  g_SelectedPlayer = IntOf(item, 1);
  clickedPick = IntOf(item, 2);
  if (column == 0) {
    if (g_SelectedPlayer >= 0) emit openPlayerInfoScreen(false, false, 0);
    return;
  }
  clickedPickTable = IntOf(item, 3);
  clickedPickTeam = IntOf(item, 4);
  const CTradeOffer* offer = Offer();
  // As on side one, the player the offer was made about stays in it, and -1 is kept from matching.
  if (offer && g_SelectedPlayer != -1 && g_SelectedPlayer == offer->player) return;
  OpenContextTwoMenu();
}

void TradeOfferScreen::ShowItemMenu(const QString& text, void (TradeOfferScreen::*slot)()) {
  // popup() returns at once, so the menu has to outlive this call. It stays in itemMenu until the
  // next one replaces it, or until the screen is destroyed as its parent.
  delete itemMenu;
  itemMenu = new ContextMenu(this);
  connect(itemMenu->addAction(text), &QAction::triggered, this, slot);
  itemMenu->popup(QCursor::pos());
}

void TradeOfferScreen::OpenContextMenu() {
  if (moneyTransfer) return;
  const bool pickRow = contentKind == kFirstPicks || contentKind == kSecondPicks;
  if (!pickRow) {
    const CPlayer* player = GetPlayerByIndex(g_SelectedPlayer);
    // A player on a tryout contract cannot be offered, so he gets no menu.
    if (!player || player->GetTryoutContract()) return;
  }
  switch (contentKind) {
    case kPlayers:
      ShowItemMenu(tr("Add Player"), &TradeOfferScreen::AddPlayerSlot);
      break;
    case kRights:
      ShowItemMenu(tr("Add Rights"), &TradeOfferScreen::AddRightsSlot);
      break;
    case kFirstPicks:
      ShowItemMenu(tr("Add Pick"), &TradeOfferScreen::AddPickSlot);
      break;
    default:
      ShowItemMenu(tr("Add Pick"), &TradeOfferScreen::AddPickTwoSlot);
      break;
  }
}

void TradeOfferScreen::OpenContextOneMenu() { ShowItemMenu(tr("Remove"), &TradeOfferScreen::RemoveOneSlot); }
void TradeOfferScreen::OpenContextTwoMenu() { ShowItemMenu(tr("Remove"), &TradeOfferScreen::RemoveTwoSlot); }

// ---------------------------------------------------------------------------------------------
// Items and money

int TradeOfferScreen::ShownSide() const {
  // 1 for team one, 2 for team two, and -1 if there is no offer or the shown team is not part of
  // it; AddItem then does nothing.
  const CTradeOffer* offer = Offer();
  if (!offer) return -1;
  if (shownTeam == offer->teamOne) return 1;
  if (shownTeam == offer->teamTwo) return 2;
  return -1;
}

// Builds the item from the last click and lets AddTradeOfferItem decide. The shown team tells
// which side gives it.
void TradeOfferScreen::AddItem(int kind) {
  CTradeOffer* offer = Offer();
  const int side = ShownSide();
  if (!offer || side < 0) return;
  TradeItem item;
  item.kind = static_cast<TradeItemKind>(kind);
  item.player = GetPlayerByIndex(g_SelectedPlayer);
  item.pick = clickedPick;
  item.pickTeam = clickedPickTeam;
  // A pick is named by slot and original team, so both have to be valid before it reaches the
  // offer.
  if ((item.kind == TradeItemKind::kPick || item.kind == TradeItemKind::kSecondPick) &&
      (item.pick < 0 || !GetTeamByIndex(item.pickTeam)))
    return;
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  const bool commissioner = manager && manager->commissioner;
  const QString refusal = AddTradeOfferItem(*offer, side == 1, item, !commissioner, shownTeam == ownTeam);
  // An empty text means that the item was accepted; otherwise the text is the reason shown to the
  // user.
  if (!refusal.isEmpty()) {
    Warn(refusal);
    return;
  }
  ItemChanged();
}

void TradeOfferScreen::AddPlayerSlot() { AddItem(static_cast<int>(TradeItemKind::kPlayer)); }
void TradeOfferScreen::AddRightsSlot() { AddItem(static_cast<int>(TradeItemKind::kRights)); }
void TradeOfferScreen::AddPickSlot() { AddItem(static_cast<int>(TradeItemKind::kPick)); }
void TradeOfferScreen::AddPickTwoSlot() { AddItem(static_cast<int>(TradeItemKind::kSecondPick)); }

void TradeOfferScreen::RemoveItem(bool sideOne) {
  CTradeOffer* offer = Offer();
  if (!offer) return;
  // The id is tested first, then the money marker, and only then the pick table, whose value means
  // something for pick rows alone. The row does not say whether a player stands in the offer
  // himself or by his rights, so he is removed from both lists.
  if (g_SelectedPlayer >= 0) {
    if (sideOne) {
      offer->RemovePlayerOne(g_SelectedPlayer);
      offer->RemoveRightsOne(g_SelectedPlayer);
    } else {
      offer->RemovePlayerTwo(g_SelectedPlayer);
      offer->RemoveRightsTwo(g_SelectedPlayer);
    }
  } else if (g_SelectedPlayer == kMoneyRowId) {
    (sideOne ? offer->moneyOne : offer->moneyTwo) = 0;
  } else if (clickedPickTable == 1) {
    if (sideOne)
      offer->RemovePickOne(clickedPick, clickedPickTeam);
    else
      offer->RemovePickTwo(clickedPick, clickedPickTeam);
  } else if (clickedPickTable == 2) {
    if (sideOne)
      offer->RemoveSecondPickOne(clickedPick, clickedPickTeam);
    else
      offer->RemoveSecondPickTwo(clickedPick, clickedPickTeam);
  }
  ItemChanged();
}

void TradeOfferScreen::RemoveOneSlot() { RemoveItem(true); }
void TradeOfferScreen::RemoveTwoSlot() { RemoveItem(false); }

void TradeOfferScreen::ItemChanged() {
  // Reopened before the refresh, as updateScreen derives the answer text and the actions from the
  // record.
  if (CTradeOffer* offer = Offer()) ReopenTradeOffer(*offer);
  // Adding or removing an item should not turn the list back to ascending order.
  keepSort = true;
  updateScreen();  // the offer's items say nothing on the event stream
}

void TradeOfferScreen::AddMoneyOneToTrade() {
  CTradeOffer* offer = Offer();
  if (!offer) return;
  // The box's amount counts only once it is confirmed here. It replaces the former one, and
  // confirming 0 makes the money row disappear.
  offer->moneyOne = qMax(0, moneyOne->value());
  ItemChanged();
}

void TradeOfferScreen::AddMoneyTwoToTrade() {
  CTradeOffer* offer = Offer();
  if (!offer) return;
  offer->moneyTwo = qMax(0, moneyTwo->value());
  ItemChanged();
}

void TradeOfferScreen::GenerateEvenNumber() {
  for (MoneySpinBox* box : {moneyOne, moneyTwo}) {
    int& last = box == moneyOne ? lastMoneyOne : lastMoneyTwo;
    const int value = box->value();
    // The direction follows the last change: an amount above the previous one is rounded with the
    // flag set, any other with it clear. That way the arrows can move both up and down.
    const int rounded = RoundMoneyAmount(value, value > last);
    // Blocks valueChanged, which would otherwise call this slot again from within setValue.
    const QSignalBlocker block(box);
    box->setValue(rounded);
    // Read back from the box and not taken from rounded, because the box cuts the value to its
    // maximum. The next comparison then starts from the amount actually shown.
    last = box->value();
  }
}

void TradeOfferScreen::OpenPlayerPopupSlot(QTreeWidgetItem* item, int column) {
  if (!item) return;
  // Only column 2 brings up the popup; moving onto another column closes it.
  if (column != 2) {
    emit ClosePlayerPopup();
    return;
  }
  g_PopupPos = mapFromGlobal(QCursor::pos()) + QPoint(10, g_UpperAreaHeight + 10 + infoPanel->height());
  const int id = playerTable->IndexOfItem(item);
  if (id >= 0) emit OpenPlayerPopup(id, false);
}

// ---------------------------------------------------------------------------------------------
// Submitting

void TradeOfferScreen::Warn(const QString& text, const QString& button) {
  emit openMessageDialog(tr("Attention!"), text, QString(), button, QString());
}

bool TradeOfferScreen::CheckContractMax() {
  const CTradeOffer* offer = Offer();
  if (!offer) return false;
  // Uses the rules of the own team's league for the whole offer. An empty text means that nothing
  // stands against it.
  const QString refusal = CheckTradeContractMax(*offer, RulesOfTeam(OwnTeam()));
  if (refusal.isEmpty()) return true;
  Warn(refusal);
  return false;
}

// Submits the offer once both sides give something and the contract limit holds. It then takes one
// of two ways: sending it for a later answer, or grading it now.
void TradeOfferScreen::OfferTradeSlot() {
  CTradeOffer* offer = Offer();
  if (!offer || offer->status == CTradeOffer::kClosed) return;
  if (!TradeSideGives(*offer, true) || !TradeSideGives(*offer, false)) {
    Warn(tr("The league requires that both parties in a trade give up a player or pick."), tr("CANCEL"));
    return;
  }
  if (!CheckContractMax()) return;

  if (!immediateAnswer) {
    CTradeOffer* sent = SendTradeOffer(*offer, moneyTransfer);
    if (!sent) return;
    // The sent record can be a different one from the edited offer, so the selection moves to it
    // before the inbox is marked and the home screen opens.
    g_SelectedTradeOffer = sent->id;
    if (sent == offer) g_SelectedPlayer = offer->player;
    MarkTradeOfferInboxAnswered(sent->id, g_CurrentManager);
    emit openHomeScreen(false);
    return;
  }

  bool mirrored = false;
  const CTeam* first = GetTeamByIndex(offer->teamOne);
  // gradeOffer puts the question to team two. If team one is not run by a human, the grading is
  // therefore done on a mirrored record, which also becomes the selected offer.
  if (!first || !first->IsHumanControlled()) {
    CTradeOffer* mirror = MirrorTradeOffer(*offer);
    if (!mirror) return;
    g_SelectedTradeOffer = mirror->id;
    offer = mirror;
    mirrored = true;
  }
  answerBox->setHtml(GetTradeAppraisalText(offer->id));
  const quint16 grade = gradeOffer ? gradeOffer(*offer) : 0;
  // The grade is written only to an offer that was graded as it stood, not to a mirrored one.
  if (!mirrored) ApplyTradeGrade(*offer, grade);
  // A grade of 6 or more lets a single manager finalize the trade; 5 only gives the text. A
  // mirrored offer does not enable it here.
  if (grade >= 6 && !SeveralManagers() && !mirrored) emit enableFinalizeTrade(true);
  QString text = GetTradeGradeText(grade, *offer);
  // The text for grade 0 is treated as plain and escaped; the others are passed on as HTML.
  if (grade == 0) text = text.toHtmlEscaped();
  answerBox->setHtml(text);
  // Only a mirrored offer needs the refresh, since another record is now selected. On the direct
  // way a refresh would first disable the finalize action just enabled, and replace the text just
  // set.
  if (mirrored) {
    UpdateCombos();
    updateScreen();
  }
}
