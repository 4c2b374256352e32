/*
 * Edits a league's data and rules and offers the commissioner's actions. BuildLayout creates the
 * panels of two pages, and their fields are linked to the rest of the code only by object name
 * through Find. updateLeagueEditScreen loads a LeagueEdits record into the fields, and saveSlot
 * collects them into such a record and applies it. TransferRules holds the list of rules fields
 * for both directions, so load and save cannot drift apart. Handlers on the spin boxes keep
 * dependent values in step, and they also run while a load sets the boxes.
 */
#include "ui/screens/league/leagueeditscreen.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScrollArea>
#include <cmath>
#include <type_traits>

#include "ui/screens/league/leaguesettingsscreen.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/input/sortedcombo.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/award.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueedit.h"
#include "world/players/contractoffers.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/trace.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

constexpr int kRowsTop = 35;
constexpr int kRowStep = 21;
constexpr int kRowHeight = 20;
constexpr int kCommissionerStep = 20;
// Row 5 of the commissioner's rows also falls here: 35 + 5 * 20 = 135.
constexpr int kExpandRowY = 135;
constexpr int kAwardsTop = 36;
constexpr int kComboPopupHeight = 298;
constexpr int kHintWidth = 100;
constexpr int kMaxDressed = 23;
constexpr int kExpansionTeamLimit = 36;

// Rows of a panel: a caption at x 0 and its field at the caption's right edge, measured on the
// panel's width when the layout is built. Captions and check boxes alternate by row.
class PanelRows {
 public:
  // Reads the panel's width once, so the panel must have its geometry before the rows are built.
  PanelRows(QWidget* panel, double captionShare = 0.4, int step = kRowStep)
      : m_panel(panel), m_width(panel->width()), m_share(captionShare), m_step(step) {}

  int Y() const { return kRowsTop + m_row * m_step; }
  int CaptionWidth() const { return int(m_width * m_share); }
  // The remainder, not a second rounded share, so the two parts fill the panel exactly: width 333
  // at 0.4 gives 133 and 200.
  int FieldWidth() const { return m_width - CaptionWidth(); }

  QLabel* Caption(const QString& text, const char* name = nullptr) {
    QLabel* label = m_row % 2 == 0 ? static_cast<QLabel*>(new BoxAlternateRowLabel(m_panel))
                                   : static_cast<QLabel*>(new BoxRowLabel(m_panel));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    if (name) label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(0, Y(), CaptionWidth(), kRowHeight);
    return label;
  }
  // Names and places the field in the current row without moving on, so that a row can hold two
  // fields; the caller ends the row with Next(). `offset` leaves room at the left of the field.
  template <class Field>
  Field* Place(Field* field, const char* name, int offset = 0) {
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(CaptionWidth() + offset, Y(), FieldWidth() - offset, kRowHeight);
    return field;
  }
  // The range is set before the box is returned, so a caller that connects to it misses the change
  // of value that the range itself can cause.
  SpinBox* Spin(const QString& caption, const char* name, int low, int high) {
    Caption(caption);
    auto* box = Place(new SpinBox(m_panel), name);
    box->setRange(low, high);
    Next();
    return box;
  }
  QCheckBox* Check(const QString& caption, const char* name) {
    Caption(caption);
    // Chosen by the same parity as the caption, so it must come before Next().
    QCheckBox* box = m_row % 2 == 0 ? new QCheckBox(m_panel) : new CheckBoxWhite(m_panel);
    Place(box, name);
    Next();
    return box;
  }
  void Next() { ++m_row; }
  QWidget* Panel() const { return m_panel; }

 private:
  QWidget* m_panel;
  int m_width;
  double m_share;
  int m_step;
  int m_row = 0;
};

QDoubleSpinBox* EngineBox(PanelRows& rows, const QString& caption, const char* name, double high, double preset) {
  QLabel* label = rows.Caption(caption);
  auto* box = rows.Place(new QDoubleSpinBox(rows.Panel()), name);
  box->setRange(0.0, high);
  box->setSingleStep(0.01);
  // Two decimals also limit what is saved: a stored 6.274 would be shown, and then saved, as 6.27.
  box->setDecimals(2);
  box->setValue(preset);
  // Captions have no name otherwise; this one lets BuildLeaguePage find and hide the caption along
  // with its box.
  label->setObjectName(QStringLiteral("%1_caption").arg(QString::fromLatin1(name)));
  rows.Next();
  return box;
}

MoneySpinBox* MoneyBox(PanelRows& rows, const QString& caption, const char* name, int low, int high) {
  rows.Caption(caption);
  auto* box = rows.Place(new MoneySpinBox(rows.Panel()), name);
  box->setPrefix(GetCurrencyPrefix());
  box->setRange(low, high);
  box->setSingleStep(500000);
  rows.Next();
  return box;
}

// A disabled combo of `items` (text, data, icon) sorted by text.
void FillSortedCombo(ComboBox* combo, const QList<std::tuple<QString, int, QIcon>>& items) {
  // Each entry carries its own value as data, because sorting makes its position meaningless. The
  // combo ends up disabled: it shows the value but takes no choice.
  for (const auto& [text, data, icon] : items) combo->addItem(icon, text, data);
  SortComboByText(combo);
  combo->view()->setMinimumHeight(kComboPopupHeight);
  combo->setEnabled(false);
}

template <class W>
W* Find(const QWidget* root, const char* name) {
  // Searches all descendants and gives null when the name or the type does not match. Most callers
  // use the result unchecked, so a renamed field must be renamed at each Find as well.
  return root->findChild<W*>(QString::fromLatin1(name));
}

}  // namespace

LeagueEditScreen::LeagueEditScreen(QWidget* parent) : ScreenBase(parent, kScreenId) { BuildLayout(); }

LeagueEditScreen::LeagueEditScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  leagueIndex = HistoryParam(entry, 0, g_CurrentLeague);
  // Set before BuildLayout, whose updateScreen shows this page.
  page = quint16(HistoryParam(entry, 1, 0));
  BuildLayout();
}

LeagueEditScreen::~LeagueEditScreen() { SaveToHistory(); }

void LeagueEditScreen::SaveToHistory() {
  // Outside commissioner mode the screen leaves no history entry. The order of the values is the
  // one the history constructor reads.
  if (LeagueSettingsScreen::CommissionerMode()) PushScreenHistory(screenId, {leagueIndex, int(page)});
}

bool LeagueEditScreen::MayAct() const {
  if (LeagueSettingsScreen::CommissionerMode()) return true;
  if (g_trace_mode) TraceLog(QStringLiteral("League Edit Screen - no commissioner"));
  return false;
}

QList<QWidget*> LeagueEditScreen::leaguePanels() const {
  return {detailsPanel, commissionerPanel, awardsPanel, infoPanel};
}

QList<QWidget*> LeagueEditScreen::rulesPanels() const {
  return {rosterRulesPanel, leagueRulesPanel, contractRulesPanel, gameRulesPanel, playoffRulesPanel};
}

void LeagueEditScreen::BuildLayout() {
  setObjectName(GetScreenObjectName());
  setGeometry(g_ContentLeft, g_ContentTop, g_ContentWidth, g_ContentHeight);
  leagueIndex = g_CurrentLeague;
  detailsPanel = new BackgroundLabel(this, tr("LEAGUE DETAILS"));
  commissionerPanel = new BackgroundLabel(this, QString());
  awardsPanel = new BackgroundLabel(this, tr("AWARDS"));
  infoPanel = new BackgroundLabel(this, tr("INFO"));
  rosterRulesPanel = new BackgroundLabel(this, tr("ROSTER RULES"));
  leagueRulesPanel = new BackgroundLabel(this, tr("LEAGUE RULES"));
  contractRulesPanel = new BackgroundLabel(this, tr("CONTRACT RULES"));
  gameRulesPanel = new BackgroundLabel(this, tr("GAME RULES"));
  playoffRulesPanel = new BackgroundLabel(this, tr("GAME RULES PLAYOFFS"));
  // All nine panels must exist by now, because the two lists copy the pointers as they are.
  for (QWidget* panel : leaguePanels() + rulesPanels()) panel->setObjectName(QStringLiteral("league_edit_panel"));
  // Before the pages are built, since PanelRows takes its widths from the placed panels.
  PlacePanels();
  saveButton = new QPushButton(tr("SAVE"), this);
  saveButton->setObjectName(QStringLiteral("action_button"));
  saveButton->setGeometry(width() - 105, 6, 100, 25);
  connect(saveButton, &QPushButton::clicked, this, &LeagueEditScreen::saveSlot);
  BuildLeaguePage();
  BuildRulesPage();
  for (QWidget* panel : {awardsPanel, infoPanel}) panel->hide();
  for (QWidget* panel : rulesPanels()) panel->hide();
  // Last, as it looks up the fields by name and needs both pages complete.
  updateScreen();
}

void LeagueEditScreen::BuildLeaguePage() {
  PanelRows rows(detailsPanel);
  rows.Caption(tr("Name"));
  rows.Place(new LineEdit(detailsPanel), "_Name");
  rows.Next();
  rows.Caption(tr("Abbreviation"));
  // The abbreviation names files: letters, digits, blanks, "-" and "_" only.
  auto* abbreviation = rows.Place(new LineEdit(detailsPanel), "_Abbreviation");
  // The validator matches the whole text, and an empty one passes. It checks what is typed;
  // setText in updateLeagueEditScreen bypasses it, so a stored abbreviation shows unchanged.
  abbreviation->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\w \\-]*")), abbreviation));
  rows.Next();
  rows.Caption(tr("Cup Name"));
  rows.Place(new LineEdit(detailsPanel), "_CupName");
  rows.Next();

  rows.Caption(tr("Nation"));
  auto* nations = rows.Place(new ComboBox(detailsPanel), "_NationCombo");
  QList<std::tuple<QString, int, QIcon>> nationItems;
  for (int i = 0; i < g_NationList.size(); ++i)
    if (const CNation* nation = g_NationList.at(i))
      nationItems << std::make_tuple(nation->GetName(), i, QIcon(QPixmap::fromImage(nation->GetFlag())));
  FillSortedCombo(nations, nationItems);
  rows.Next();
  rows.Caption(tr("Region"));
  auto* regions = rows.Place(new ComboBox(detailsPanel), "_RegionCombo");
  QList<std::tuple<QString, int, QIcon>> regionItems;
  for (const CRegion* region : qAsConst(g_RegionList))
    if (region) regionItems << std::make_tuple(region->GetName(), region->GetId(), QIcon());
  FillSortedCombo(regions, regionItems);
  rows.Next();

  rows.Caption(tr("Trade Frequency"));
  auto* hint = new QLabel(tr("(higher = more)"), detailsPanel);
  hint->setObjectName(QStringLiteral("hint_label"));
  hint->setTextFormat(Qt::PlainText);
  hint->setGeometry(rows.CaptionWidth(), rows.Y(), kHintWidth, kRowHeight);
  // Shares its row with the hint, which takes the first 100 pixels of the field.
  rows.Place(new SpinBox(detailsPanel), "_TradeFrequency", kHintWidth)->setRange(0, 100);
  rows.Next();

  EngineBox(rows, tr("Goals/Game"), "value_one", 20.0, 0.0);
  EngineBox(rows, tr("Penalties/Game"), "value_three", 20.0, 6.27);
  // The fights row is kept but not shown.
  QDoubleSpinBox* fights = EngineBox(rows, tr("Fights/Game"), "value_two", 10.0, 1.72);
  // Only hidden: the box is still loaded and saved, so the stored value passes through. It is the
  // panel's last row and leaves no gap.
  fights->hide();
  Find<QLabel>(detailsPanel, "value_two_caption")->hide();

  // The commissioner's actions, one row each.
  PanelRows actions(commissionerPanel, 0.7, kCommissionerStep);
  struct Action {
    const char* caption;
    const char* button;
    void (LeagueEditScreen::*slot)();
  };
  // QT_TR_NOOP only marks the texts for translation; tr() in the loop translates them. The loop
  // treats the last two entries specially by position, so a new action goes before them.
  const Action list[] = {
      {QT_TR_NOOP("Allocate Random Contracts to all Players"), QT_TR_NOOP("CALCULATE"),
       &LeagueEditScreen::calcContractSlot},
      {QT_TR_NOOP("Reset All Injuries"), QT_TR_NOOP("RESET"), &LeagueEditScreen::resetInjuriesSlot},
      {QT_TR_NOOP("Reset Happiness of all Players"), QT_TR_NOOP("RESET"), &LeagueEditScreen::resetContentmentSlot},
      {QT_TR_NOOP("Run Computer Manager on all Teams"), QT_TR_NOOP("CPU"), &LeagueEditScreen::cpuManagerSlot},
      {QT_TR_NOOP("Create a new Player"), QT_TR_NOOP("CREATE PLAYER"), &LeagueEditScreen::createPlayerSlot},
      {QT_TR_NOOP("Generate a new Schedule"), QT_TR_NOOP("GENERATE"), &LeagueEditScreen::generateScheduleSlot},
      {QT_TR_NOOP("League Expansion Wizard"), QT_TR_NOOP("EXPAND LEAGUE"), &LeagueEditScreen::expandLeagueSlot},
  };
  const int count = int(std::size(list));
  for (int i = 0; i < count; ++i) {
    // With 7 entries, number 5 is the schedule row and number 6 the expansion row.
    const bool generate = i == count - 2;
    const bool expand = i == count - 1;
    QLabel* caption = actions.Caption(tr(list[i].caption));
    auto* button = new QPushButton(tr(list[i].button), commissionerPanel);
    button->setObjectName(QStringLiteral("action"));
    button->setGeometry(actions.CaptionWidth(), actions.Y() + 1, actions.FieldWidth(), kRowHeight - 2);
    connect(button, &QPushButton::clicked, this, list[i].slot);
    if (generate) {
      // Shares the row above and stays hidden.
      caption->move(0, actions.Y() - kCommissionerStep);
      button->move(actions.CaptionWidth(), actions.Y() - kCommissionerStep + 1);
      caption->hide();
      button->hide();
      button->setProperty("generate", true);
    }
    if (expand) {
      // The hidden row before it took no place, so this row follows the fifth visible one: rows at
      // 35 to 115, then 135.
      caption->move(0, kExpandRowY);
      button->move(actions.CaptionWidth(), kExpandRowY + 1);
      expandButton = button;
    }
    if (!generate) actions.Next();
  }

  // One row per award of the league when the screen is built; they scroll when there are more
  // than the panel holds.
  auto* scroll = new QScrollArea(awardsPanel);
  scroll->setObjectName(QStringLiteral("awards_scroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setGeometry(0, kAwardsTop, awardsPanel->width(), qMax(0, awardsPanel->height() - kAwardsTop));
  auto* list_ = new QWidget(scroll);
  list_->setObjectName(QStringLiteral("awards_list"));
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  // Fixed when the screen is built. Load and save stop at the smaller of this and the record's
  // award count, so with 12 rows and 14 awards the last two are not shown and keep their stored
  // values.
  awardRows = league ? league->awards.size() : 0;
  const int w = awardsPanel->width();
  for (int i = 0; i < awardRows; ++i) {
    auto* edit = new LineEdit(list_);
    edit->setObjectName(QStringLiteral("aw_le_%1").arg(i));
    edit->setGeometry(0, kRowStep * i, int(w * 0.6), kRowHeight);
    QCheckBox* box = i % 2 == 0 ? new QCheckBox(list_) : new CheckBoxWhite(list_);
    box->setObjectName(QStringLiteral("aw_cb_%1").arg(i));
    box->setText(tr("Active"));
    box->setGeometry(int(w * 0.6), kRowStep * i, w - int(w * 0.6), kRowHeight);
  }
  // The scroll area does not resize the list, so it needs its full height here to scroll.
  list_->resize(w, kRowStep * awardRows);
  scroll->setWidget(list_);
  // Must follow setWidget, which turns the background filling of the list on.
  scroll->viewport()->setAutoFillBackground(false);
  list_->setAutoFillBackground(false);

  auto* info = new BoxRowLabel(infoPanel);
  info->setTextFormat(Qt::PlainText);
  info->setWordWrap(true);
  info->setObjectName(QStringLiteral("info_text"));
  info->setText(tr("It's only possible to edit the league rules on July 1st."));
  info->setGeometry(0, kRowsTop, int(infoPanel->width() * 0.6), kRowHeight * 2);
}

void LeagueEditScreen::BuildRulesPage() {
  // Three panels share the width here: captions take half of each, so that none is cut.
  constexpr double kRulesCaptionShare = 0.5;
  PanelRows roster(rosterRulesPanel, kRulesCaptionShare);
  // Connected only after Spin has set the range. The range lifts the new box from 0 to 17, and
  // PlayersDressedChanged would then look for an active roster box that does not exist yet.
  connect(roster.Spin(tr("Players Dressed"), "_DressedList", 17, kMaxDressed), qOverload<int>(&QSpinBox::valueChanged),
          this, &LeagueEditScreen::PlayersDressedChanged);
  connect(roster.Spin(tr("Active Roster"), "_ActiveRoster", 20, 99), qOverload<int>(&QSpinBox::valueChanged), this,
          &LeagueEditScreen::ActiveRosterChanged);
  roster.Spin(tr("Contract Maximum"), "_ContractMaximum", 35, 99);
  roster.Spin(tr("Player Protected List"), "_PlayerProtectedList", 35, 999);
  roster.Spin(tr("Injury Reserve Counter"), "_InjuryCounter", 5, 14);
  // Named, so that it can be hidden together with its box when the league is not online.
  roster.Caption(tr("Waiver Counter"), "_WaiverCounterLabel");
  roster.Place(new SpinBox(rosterRulesPanel), "_WaiverCounter")->setRange(0, 99);

  PanelRows rules(leagueRulesPanel, kRulesCaptionShare);
  connect(rules.Check(tr("Use Salary Cap"), "_SalaryCapActive"), &QCheckBox::stateChanged, this,
          &LeagueEditScreen::changeSalaryCapActive);
  // Here too the range comes before the connection: it lifts the value from 0 to 20000000 while
  // there is no floor box for changeSalaryCap to find.
  connect(MoneyBox(rules, tr("Salary Cap"), "_SalaryCap", 20000000, 100000000), qOverload<int>(&QSpinBox::valueChanged),
          this, &LeagueEditScreen::changeSalaryCap);
  connect(rules.Check(tr("Use Salary Floor"), "_SalaryFloorActive"), &QCheckBox::stateChanged, this,
          &LeagueEditScreen::changeSalaryFloorActive);
  connect(MoneyBox(rules, tr("Salary Floor"), "_SalaryFloor", 0, 100000000), qOverload<int>(&QSpinBox::valueChanged),
          this, &LeagueEditScreen::changeSalaryFloor);
  rules.Check(tr("Trading"), "_Trading");
  rules.Check(tr("Trading Deadline"), "_TradingDeadline");
  rules.Caption(tr("Tr. Deadline (Day / Month)"));
  // Day and month share one field. The month takes what the day leaves, so an odd width of 165
  // splits into 82 and 83.
  const int half = rules.FieldWidth() / 2;
  auto* day = rules.Place(new SpinBox(leagueRulesPanel), "_TradingDeadlineDay");
  day->setRange(1, 31);
  day->resize(half, kRowHeight);
  auto* month = rules.Place(new SpinBox(leagueRulesPanel), "_TradingDeadlineMonth", half);
  month->setRange(1, 12);
  connect(month, qOverload<int>(&QSpinBox::valueChanged), this, &LeagueEditScreen::TradingDeadlineDateChanged);

  PanelRows contracts(contractRulesPanel, kRulesCaptionShare);
  contracts.Check(tr("Free Agents"), "_FreeAgents");
  contracts.Check(tr("Restricted FAs"), "_RestrictedFas");
  contracts.Check(tr("Buyout Regular Season"), "_BuyoutRegSeason");

  PanelRows game(gameRulesPanel, kRulesCaptionShare);
  game.Spin(tr("Points Win"), "_PointsWin", 1, 3);
  game.Spin(tr("Points Win Overtime"), "_PointsWinOvertime", 1, 3);
  game.Spin(tr("Points Win Penalties"), "_PointsWinPenaltys", 1, 3);
  game.Spin(tr("Points Loss Overtime"), "_PointsLossOvertime", 0, 3);
  game.Spin(tr("Points Loss Shootout"), "_PointsLossPenaltys", 0, 3);
  game.Spin(tr("Points Ties"), "_PointsDraw", 0, 3);
  game.Spin(tr("Period Length"), "_PeriodLength", 5, 20);
  game.Spin(tr("Overtime Skater"), "_SkaterOvertime", 3, 5);
  game.Spin(tr("Length Overtime"), "_LengthOvertime", 0, 20);
  game.Spin(tr("Penalty Shots"), "_PenaltyShots", 0, 20);
  game.Check(tr("Sudden Death"), "_SuddenDeath");
  game.Check(tr("Overtime Draw"), "_OvertimeDraw");

  PanelRows playoffs(playoffRulesPanel, kRulesCaptionShare);
  playoffs.Spin(tr("Overtime Skater"), "_SkaterOvertimePO", 3, 5);
  playoffs.Spin(tr("Length Overtime"), "_LengthOvertimePO", 5, 20);
}

void LeagueEditScreen::PlacePanels() {
  const int w = width();
  const int h = height();
  // Both pages use the same area with gaps of 5 pixels. For 1000 x 700, a is 495 and h0 is 383:
  // the details end at 418, the commissioner panel starts at 423 and ends at 695, and the right
  // column runs from 505 to 995.
  const int a = w / 2 - 5;
  const int h0 = int(std::trunc(h / 1.8 - 5));
  detailsPanel->setGeometry(5, 35, a, h0);
  commissionerPanel->setGeometry(5, h0 + 40, a, qMax(0, h - h0 - 45));
  awardsPanel->setGeometry(a + 10, 35, qMax(0, w - a - 15), h0);
  infoPanel->setGeometry(a + 10, h0 + 40, qMax(0, w - a - 15), qMax(0, h - h0 - 45));
  // The rules page in the same size: b is 328, h1 is 249 and h2 is 406, so the third column starts
  // at 671 and takes the remaining 324 pixels up to 995.
  const int b = w / 3 - 5;
  const int h1 = int(std::trunc(h / 2.75 - 5));
  const int h2 = int(std::trunc(h / 1.7 - 5));
  rosterRulesPanel->setGeometry(5, 35, b, h1);
  leagueRulesPanel->setGeometry(5, h1 + 40, b, qMax(0, h - h1 - 45));
  contractRulesPanel->setGeometry(b + 10, 35, b, qMax(0, h - 40));
  gameRulesPanel->setGeometry(2 * b + 15, 35, qMax(0, w - 2 * b - 20), h2);
  playoffRulesPanel->setGeometry(2 * b + 15, h2 + 40, qMax(0, w - 2 * b - 20), qMax(0, h - h2 - 45));
  // Null on the first call, which comes before BuildLeaguePage. The rows inside the panels are not
  // laid out again on a resize.
  if (auto* scroll = Find<QScrollArea>(awardsPanel, "awards_scroll"))
    scroll->resize(awardsPanel->width(), qMax(0, awardsPanel->height() - kAwardsTop));
}

void LeagueEditScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // detailsPanel is null until BuildLayout has started on the panels; before that there is nothing
  // to place.
  if (detailsPanel) PlacePanels();
}

void LeagueEditScreen::openLeagueWidget() {
  page = 0;
  showActiveWidget();
}
void LeagueEditScreen::openRulesWidget() {
  page = 1;
  showActiveWidget();
}
void LeagueEditScreen::openNamesWidget() {
  page = 2;
  showActiveWidget();
}
void LeagueEditScreen::openFinanceWidget() {
  page = 3;
  showActiveWidget();
}
void LeagueEditScreen::openPlayoffWidget() {
  page = 4;
  showActiveWidget();
}

void LeagueEditScreen::showActiveWidget() {
  // Page 3 has no panel of its own yet: it shows the bare page. Pages 2 and 4 change nothing.
  if (page == 0 || page == 1 || page == 3) {
    for (QWidget* panel : leaguePanels()) panel->setVisible(page == 0);
    for (QWidget* panel : rulesPanels()) panel->setVisible(page == 1);
  }
}

void LeagueEditScreen::updateScreen() {
  leagueIndex = g_CurrentLeague;
  // Starts the staged changes afresh from the league, so a full update drops what was staged but
  // not saved. updateLeagueEditScreen alone keeps it.
  if (const CLeague* league = GetLeagueByIndex(leagueIndex)) staging.Reset(*league);
  showActiveWidget();
  updateLeagueEditScreen();
}

void LeagueEditScreen::UpdateExpandButton() {
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  const QDate today = WorldDate();
  const bool firstOfJuly = today.month() == 7 && today.day() == 1;
  // Any other day than the first of July, a league that is not playable or an id other than 0
  // rules the expansion out.
  if (!league || !firstOfJuly || !league->isPlayable || league->id != 0) {
    expandButton->setEnabled(false);
    return;
  }
  bool expanded = false;
  for (const CTeam* team : qAsConst(g_TeamList))
    if (team && team->active && team->league == leagueIndex && team->expansionTeam) expanded = true;
  expandButton->setEnabled(!(expanded && league->GetTeamCount(-1, -1) < kExpansionTeamLimit));
}

void LeagueEditScreen::updateLeagueEditScreen() {
  leagueIndex = g_CurrentLeague;
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  const bool commissioner = LeagueSettingsScreen::CommissionerMode();
  saveButton->setEnabled(commissioner && rules);
  // Reaches the expansion button too, as it is a child of this panel. UpdateExpandButton must
  // therefore run after this loop, and the commissioner check after that, or the button would be
  // enabled on any day.
  for (QPushButton* button : commissionerPanel->findChildren<QPushButton*>())
    button->setEnabled(commissioner && league);
  // Without rules the fields keep their earlier contents, and saving is off.
  if (!rules) {
    if (g_trace_mode) TraceLog(QStringLiteral("League Edit Screen - League -> NULL "));
    expandButton->setEnabled(false);
    return;
  }
  firstDraft = league->draftIndex;
  secondDraft = league->secondDraftIndex;
  UpdateExpandButton();
  if (!commissioner) expandButton->setEnabled(false);

  const LeagueEdits e = ReadLeagueEdits(leagueIndex);
  Find<QLineEdit>(detailsPanel, "_Name")->setText(e.name);
  Find<QLineEdit>(detailsPanel, "_Abbreviation")->setText(e.abbreviation);
  Find<QLineEdit>(detailsPanel, "_CupName")->setText(e.cupName);
  auto* nations = Find<QComboBox>(detailsPanel, "_NationCombo");
  // A value that no entry carries gives -1 and leaves the combo empty; CollectEdits then keeps the
  // stored value.
  nations->setCurrentIndex(nations->findData(int(e.nationIndex)));
  auto* regions = Find<QComboBox>(detailsPanel, "_RegionCombo");
  regions->setCurrentIndex(regions->findData(e.regionIndex));
  Find<QSpinBox>(detailsPanel, "_TradeFrequency")->setValue(e.tradeFrequency);
  for (int i = 0; i < awardRows && i < e.awardNames.size(); ++i) {
    Find<QLineEdit>(awardsPanel, qPrintable(QStringLiteral("aw_le_%1").arg(i)))->setText(e.awardNames.at(i));
    Find<QCheckBox>(awardsPanel, qPrintable(QStringLiteral("aw_cb_%1").arg(i)))->setChecked(e.awardsActive.at(i));
  }

  // Wide limits first, so that neither box clips the other's stored value.
  Find<QSpinBox>(rosterRulesPanel, "_ActiveRoster")->setMinimum(17);
  Find<QSpinBox>(rosterRulesPanel, "_DressedList")->setMaximum(kMaxDressed);
  Find<QSpinBox>(leagueRulesPanel, "_TradingDeadlineDay")->setMaximum(31);
  // TransferRules takes a record it may write to, and `e` is const; a load only reads the copy.
  LeagueEdits shown = e;
  TransferRules(shown, true);
  // A box signals only a change. When the month equals the one shown before, no handler runs and
  // the day's maximum would stay at 31.
  TradingDeadlineDateChanged(e.deadlineMonth);
  // Needed for the same reason: a box that starts unchecked and loads as unchecked sends nothing,
  // and the amount beside it would stay enabled. The argument is not used.
  changeSalaryCapActive(0);
  changeSalaryFloorActive(0);
  const bool online = IsOnlineLeague();
  Find<QWidget>(rosterRulesPanel, "_WaiverCounter")->setVisible(online);
  Find<QWidget>(rosterRulesPanel, "_WaiverCounterLabel")->setVisible(online);
  Find<QWidget>(contractRulesPanel, "_FreeAgents")->setEnabled(rules->leagueRights);
  Find<QDoubleSpinBox>(detailsPanel, "value_one")->setValue(e.goalsPerGame);
  Find<QDoubleSpinBox>(detailsPanel, "value_two")->setValue(e.fightsPerGame);
  Find<QDoubleSpinBox>(detailsPanel, "value_three")->setValue(e.penaltiesPerGame);
}

LeagueEdits LeagueEditScreen::CollectEdits() const {
  // Starts from the stored values, so whatever has no field on the screen goes through the save
  // unchanged.
  LeagueEdits e = ReadLeagueEdits(leagueIndex);
  e.name = Find<QLineEdit>(detailsPanel, "_Name")->text();
  e.abbreviation = Find<QLineEdit>(detailsPanel, "_Abbreviation")->text();
  e.cupName = Find<QLineEdit>(detailsPanel, "_CupName")->text();
  const auto data = [this](const char* name, int fallback) {
    const QVariant value = Find<QComboBox>(detailsPanel, name)->currentData();
    // No current entry means that the stored value was not in the list, so it is kept.
    return value.isValid() ? value.toInt() : fallback;
  };
  e.nationIndex = quint16(data("_NationCombo", e.nationIndex));
  e.regionIndex = data("_RegionCombo", e.regionIndex);
  e.tradeFrequency = quint16(Find<QSpinBox>(detailsPanel, "_TradeFrequency")->value());
  for (int i = 0; i < awardRows && i < e.awardNames.size(); ++i) {
    e.awardNames[i] = Find<QLineEdit>(awardsPanel, qPrintable(QStringLiteral("aw_le_%1").arg(i)))->text();
    e.awardsActive[i] = Find<QCheckBox>(awardsPanel, qPrintable(QStringLiteral("aw_cb_%1").arg(i)))->isChecked();
  }
  e.goalsPerGame = Find<QDoubleSpinBox>(detailsPanel, "value_one")->value();
  e.fightsPerGame = Find<QDoubleSpinBox>(detailsPanel, "value_two")->value();
  e.penaltiesPerGame = Find<QDoubleSpinBox>(detailsPanel, "value_three")->value();

  TransferRules(e, false);
  // The staged removals travel in the same record, so one ApplyLeagueEdits call carries both.
  e.removals = staging.Removals();
  return e;
}

namespace {
// A rules widget and its field: the load shows the field, the save stores the widget.
template <class T>
void Bind(QSpinBox* box, T& field, bool load) {
  // A spin box clips to its range on loading, and the save then stores the clipped value: with the
  // range 5 to 20, a period length of 25 would become 20.
  if (load)
    box->setValue(int(field));
  else
    field = T(box->value());
}
void Bind(QCheckBox* box, bool& field, bool load) {
  if (load)
    box->setChecked(field);
  else
    field = box->isChecked();
}
}  // namespace

// One list of names and fields for both directions; `load` decides which side is written. A load
// changes `e` nowhere, while a save overwrites each field that has a widget.
void LeagueEditScreen::TransferRules(LeagueEdits& e, bool load) const {
  const auto bind = [this, load](const char* name, auto& field) {
    using Box = std::conditional_t<std::is_same_v<std::decay_t<decltype(field)>, bool>, QCheckBox, QSpinBox>;
    for (QWidget* panel : rulesPanels()) {
      if (auto* box = Find<Box>(panel, name)) {
        Bind(box, field, load);
        return;
      }
    }
  };
  // In the load's order: the dressed players before the roster that they limit, the cap before
  // the floor, the month before its day.
  bind("_DressedList", e.playersDressed);
  bind("_ActiveRoster", e.activeRoster);
  bind("_ContractMaximum", e.contractMaximum);
  bind("_PlayerProtectedList", e.protectedList);
  bind("_InjuryCounter", e.injuryCounter);
  bind("_WaiverCounter", e.waiverCounter);
  // Setting the cap can pull the old floor down; the stored floor comes next and replaces it. From
  // a floor of 60 million, a load of 50 and 40 gives 50 first, then 40.
  bind("_SalaryCap", e.salaryCap);
  bind("_SalaryFloor", e.salaryFloor);
  bind("_SalaryCapActive", e.useSalaryCap);
  bind("_SalaryFloorActive", e.useSalaryFloor);
  bind("_TradingDeadlineMonth", e.deadlineMonth);
  bind("_TradingDeadlineDay", e.deadlineDay);
  bind("_Trading", e.trading);
  bind("_TradingDeadline", e.hasTradingDeadline);
  const char* points[6] = {"_PointsWin",          "_PointsWinOvertime",  "_PointsWinPenaltys",
                           "_PointsLossOvertime", "_PointsLossPenaltys", "_PointsDraw"};
  // The names stand in the order of e.points, so the position ties them together.
  for (int i = 0; i < 6; ++i) bind(points[i], e.points[i]);
  bind("_PeriodLength", e.periodLength);
  bind("_SkaterOvertime", e.overtimeSkaters);
  bind("_LengthOvertime", e.overtimeLength);
  bind("_PenaltyShots", e.penaltyShots);
  bind("_SuddenDeath", e.suddenDeath);
  bind("_OvertimeDraw", e.overtimeDraw);
  bind("_FreeAgents", e.freeAgents);
  bind("_BuyoutRegSeason", e.buyoutRegularSeason);
  bind("_RestrictedFas", e.restrictedFreeAgents);
  bind("_SkaterOvertimePO", e.overtimeSkatersPlayoffs);
  bind("_LengthOvertimePO", e.overtimeLengthPlayoffs);
}

void LeagueEditScreen::saveSlot() {
  if (!MayAct()) return;
  const CLeague* league = GetLeagueByIndex(leagueIndex);
  // The league is checked again here and not left to the button's state, which dates from the last
  // load.
  if (!league || !GetRulesByIndex(league->rulesIndex)) return;
  // Collected before processEvents, which can deliver input that changes the fields during the
  // save.
  const LeagueEdits edits = CollectEdits();
  const QString text = tr("Processing");
  // Ten steps more than there are teams: the bar starts at 1, and each step reported below is
  // moved up by 10.
  emit OpenProgressBar(g_TeamList.size() + 10);
  emit UpdateProgressBar(1, text);
  QCoreApplication::processEvents();
  ApplyLeagueEdits(leagueIndex, edits, [this, &text](int step, int) {
    emit UpdateProgressBar(step + 10, text);
    QCoreApplication::processEvents();
  });
  emit CloseProgressBar();
  // The staged removals have been applied; left in place, they would go into the next save again.
  staging.Clear();
  updateLeagueEditScreen();
}

void LeagueEditScreen::PlayersDressedChanged(int value) {
  // The roster can't be smaller than the dressed players. Going from 20 to 22 dressed with a
  // roster of 20 lifts the roster to 22, which in turn sets the dressed maximum to 22, and there
  // the exchange ends.
  Find<QSpinBox>(rosterRulesPanel, "_ActiveRoster")->setMinimum(value);
}

void LeagueEditScreen::ActiveRosterChanged(int value) {
  // A roster of 20 allows 20 dressed players, one of 50 still only 23.
  Find<QSpinBox>(rosterRulesPanel, "_DressedList")->setMaximum(qMin(value, kMaxDressed));
}

void LeagueEditScreen::changeSalaryCap(int value) {
  auto* floor = Find<QSpinBox>(leagueRulesPanel, "_SalaryFloor");
  // Keeps the floor at or below the cap by moving the other box. A cap of 50 million under a floor
  // of 60 lowers the floor to 50; changeSalaryFloor then finds the two equal and stops, so the
  // handlers don't chase each other. This holds even while the floor is switched off.
  if (floor->value() > value) floor->setValue(value);
}

void LeagueEditScreen::changeSalaryFloor(int value) {
  auto* cap = Find<QSpinBox>(leagueRulesPanel, "_SalaryCap");
  if (cap->value() < value) cap->setValue(value);
}

void LeagueEditScreen::changeSalaryCapActive(int) {
  // Reads the check box itself rather than the argument, so that a load can call it directly.
  Find<QWidget>(leagueRulesPanel, "_SalaryCap")
      ->setEnabled(Find<QCheckBox>(leagueRulesPanel, "_SalaryCapActive")->isChecked());
}

void LeagueEditScreen::changeSalaryFloorActive(int) {
  Find<QWidget>(leagueRulesPanel, "_SalaryFloor")
      ->setEnabled(Find<QCheckBox>(leagueRulesPanel, "_SalaryFloorActive")->isChecked());
}

namespace {
// Lowers the day box to the days of `month` in the world's year and makes that its maximum.
void LimitDayToMonth(QSpinBox* day, int month) {
  // For a month outside 1 to 12 there is no valid date to count days from, so the limit stays as
  // it is.
  if (!day || month < 1 || month > 12) return;
  // The year matters for February: a day of 31 drops to 29 in a leap year and to 28 otherwise.
  const int days = QDate(WorldDate().year(), month, 1).daysInMonth();
  if (day->value() > days) day->setValue(days);
  day->setMaximum(days);
}
}  // namespace

void LeagueEditScreen::TradingDeadlineDateChanged(int month) {
  LimitDayToMonth(Find<QSpinBox>(leagueRulesPanel, "_TradingDeadlineDay"), month);
}

void LeagueEditScreen::OfferSheetsDateChanged(int month) {
  LimitDayToMonth(Find<QSpinBox>(this, "_OfferSheetsDay"), month);
}

void LeagueEditScreen::MinAgeChanged(int) {
  auto* low = Find<QSpinBox>(this, "_MinimumAge");
  auto* high = Find<QSpinBox>(this, "_MaximumAge");
  // Here the minimum itself gives way and the maximum stays: 30 against a maximum of 25 becomes
  // 24.
  if (low && high && low->value() >= high->value()) low->setValue(high->value() - 1);
}

void LeagueEditScreen::MaxAgeChanged(int) {
  auto* low = Find<QSpinBox>(this, "_MinimumAge");
  auto* high = Find<QSpinBox>(this, "_MaximumAge");
  // The counterpart moves the maximum to one above the minimum: 18 against a minimum of 20 becomes
  // 21.
  if (low && high && high->value() < low->value() + 1) high->setValue(low->value() + 1);
}
