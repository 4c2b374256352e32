// Step 3: the league-rules page. The main league's page makes every label and the league, roster
// and contract inputs (index 0); every league's page makes its own game-rule inputs. NEXT STEP
// reads them through the world work (world/fictional/fictionalrules.h).
#include <QCheckBox>
#include <QDate>
#include <QScrollArea>
#include <QTextEdit>

#include "ui/screens/fictional/startfictionalgamedialog.h"
#include "ui/screens/fictional/wizardwidgets.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/fictional/fictionalleague.h"
#include "world/fictional/fictionalrules.h"
#include "world/leagues/league.h"
#include "world/records/base/money.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

// Builds the league-rules page from tables of rows and reads its inputs back into the league and
// rules records. MainSections and GameSections describe the rows, and RulesLayout turns each one
// into a label shared by the leagues' pages and an input named after the league id. RulesInput
// finds inputs by that name, which is how the change slots and ReadRulesPage reach them. The slots
// keep linked inputs consistent while the user edits. ReadRulesPage then hides what it reads, and
// the main league's inputs stay alive so that later league pages can read them again.
enum class Input { kCheck, kSpin, kMoney };

// One row of the page: its label, its input and the input's range, step and first value.
struct RulesRow {
  // The label's full object name, without a league id, so every page finds and reuses the same
  // label.
  const char* labelName;
  const char* labelText;
  // The league id is appended to make the object name, so base "_PointsWin" becomes "_PointsWin0"
  // for league 0. ReadRulesPage and the change slots use the same strings; a renamed base makes
  // their lookups return null.
  const char* inputBase;
  Input input;
  // The limits and step apply to spin boxes and money boxes; MakeInput ignores them for a check
  // box.
  int minimum;
  int maximum;
  int step;
  int initial;  // a check box: 0 or 1
  // A row that is not shown still gets its label and input, both hidden, and takes no line. Its
  // first value can therefore still be read back by ReadRulesPage.
  bool shown;
};

// The header name also serves as the section's identity: "_LeagueRulesHeader" selects the wider
// header, the wider inputs and the top position.
struct RulesSection {
  const char* headerName;
  const char* headerText;
  QList<RulesRow> rows;
};

// Labels run from 20 to 195 (20 + 175), exactly where the inputs start. A wide input ends at 385
// (195 + 190), which is also the right edge of the 365 wide league-rules header.
constexpr int kLabelX = 20;
constexpr int kInputX = 195;
constexpr int kRowHeight = 23;
constexpr int kLabelWidth = 175;
constexpr int kWideInput = 190;
constexpr int kNarrowInput = 100;
// Ends left of the help text, which starts at x 566 on the page.
constexpr int kContentWidth = 536;

// The macro only marks the text for translation; the lookup happens in tr() when the page is
// built. The context given here must stay the dialog's class name, and the whole English text is
// the key, so editing it detaches existing translations.
const char* const kMainHelp = QT_TRANSLATE_NOOP(
    "StartFictionalGameDialog",
    "On this screen, you can specify a wide variety of rules for your league, from financial restrictions to the "
    "playoff overtime format.<br><br>The trade deadline reflects the date after which teams are no longer allowed to "
    "trade players.  AI teams will tend to make a lot of deals on the trade deadline day.<br><br>The number of "
    "players dressed are those who are in the lineup for each game. <br><br>The active roster is the number of "
    "players a team may keep available for use in games; this number mused be at least as high as the Players "
    "Dressed number. A large number may cause the AI to keep players on its roster that never get to play, so this "
    "number should typically be no more than about 5-7 players more than the number of players dressed. <br><br>The "
    "Contact Maximum is the number of players a team can keep under contract; players under contract but not on the "
    "active roster must be assigned elsewhere, usually to a farm team. <br><br>The Player Protected List is the "
    "number of players a team may own the rights to at once; they may or may not have a contract with the team "
    "(e.g., recently drafted players.)<br><br>The Injury Reserve List Duration is the minimum amount of time a "
    "player must stay on the Injury Reserve List once sent there; putting a player on this list will remove him "
    "from the active roster, freeing a spot there.<br><br>If Free Agency is turned on, players can change teams "
    "after their contracts expire, possibly modified by the Restricted Free Agents option - if that is selected, the "
    "league will use NHL-style rules for restricted free agency, where players will not be eligible for full free "
    "agency until they turn 27. <br><br>Buyout Regular Season allows teams to buy out a player's contract after the "
    "season is underway; otherwise, buyouts are restricted to the offseason; <br><br>Unconditional Waivers allows "
    "teams to place players on unconditional waivers and then release them; this is somewhat redundant with regular "
    "season buyouts, so it's best to have only one of these two options selected.<br><br>In the Game Rules settings "
    "you can determine how many points are awarded for various game results and the exact specifications of the "
    "overtime system.  <br><br>If both the Overtime Length and number of Penalty Shots is set to 0, tied games will "
    "end in a draw. If Sudden Death is active, overtime game end immediately when one team scores. If inactive, teams "
    "will play the entire overtime period length before the game ends (or continues, if it is still tied.)  "
    "<br><br>If Overtime Draw is turned on, games that are still tied after one overtime period will be draws (no "
    "penalty shootout will occur.)  <br><br>The playoff rules work in a similar manner, but only apply to breaking "
    "tie games during the playoffs.  If the number of Penalty Shots is set to 0, the teams will continue to play "
    "overtime periods until a result is determined.  At least one of the Length Overtime and Penalty Shots numbers "
    "must be higher than 0.");

// The shared tail of the minor and junior help texts.
const char* const kGameRulesHelp = QT_TRANSLATE_NOOP(
    "StartFictionalGameDialog",
    "<br><br>In the Game Rules settings you can determine how many points are awarded for various game results and "
    "the exact specifications of the overtime system. If both the Overtime Length and number of Penalty Shots is set "
    "to 0, tied games will end in a draw. <br><br>If Sudden Death is active, overtime game end immediately when one "
    "team scores. <br><br>If inactive, teams will play the entire overtime period length before the game ends (or "
    "continues, if it is still tied.) <br><br>If Overtime Draw is turned on, games that are still tied after one "
    "overtime period will be draws (no penalty shootout will occur.) <br><br>The playoff rules work in a similar "
    "manner, but only apply to breaking tie games during the playoffs. <br><br>If the number of Penalty Shots is set "
    "to 0, the teams will continue to play overtime periods until a result is determined.  At least one of the "
    "Length Overtime and Penalty Shots numbers must be higher than 0.");

// The main league's three sections, with the values of `rules` and `league`.
QList<RulesSection> MainSections(const CLeagueRules& rules, const CLeague& league) {
  // Lower limit of the minimum salary input. A smaller rules.minimumSalary is raised to it when
  // the box takes its value, because a spin box clamps to its range.
  const int poor = league.financeValues[CLeague::kSalaryPoorSlot];
  // The salary cap cannot go below 20000000, so a record with cap 0 opens with "Use Salary Cap"
  // unticked and the box at 20000000. The flag, not the amount, tells that there is no cap. Rows
  // with a literal as first value open at that literal whatever the record holds.
  return {
      {"_LeagueRulesHeader",
       "LEAGUE RULES",
       {
           {"SalaryCapActiveHeader", "Use Salary Cap", "_SalaryCapActive", Input::kCheck, 0, 1, 1, rules.salaryCap > 0,
            true},
           {"_SalaryCapHeader", "Salary Cap", "_SalaryCap", Input::kMoney, 20000000, 100000000, 500000, rules.salaryCap,
            true},
           {"SalaryFloorActiveHeader", "Use Salary Floor", "_SalaryFloorActive", Input::kCheck, 0, 1, 1,
            rules.salaryFloor > 0, true},
           {"_SalaryFloorHeader", "Salary Floor (0 = None)", "_SalaryFloor", Input::kMoney, 0, 100000000, 500000,
            rules.salaryFloor, true},
           {"_TradingHeader", "Trading", "_Trading", Input::kCheck, 0, 1, 1, rules.trading, true},
           {"_TradingDeadlineHeader", "Trading Deadline", "_TradingDeadline", Input::kCheck, 0, 1, 1, 1, true},
           {"_TradingDeadlineMonthHeader", "Trading Deadline (Month)", "_TradingDeadlineMonth", Input::kSpin, 1, 12, 1,
            2, true},
           {"_TradingDeadlineDayHeader", "Trading Deadline (Day)", "_TradingDeadlineDay", Input::kSpin, 1, 28, 1, 1,
            true},
           {"_TransferDeadlineHeader", "Transfer Deadline", "_TransferDeadline", Input::kCheck, 0, 1, 1, 0, false},
           {"_TransferDeadlineMonthHeader", "Transfer Deadline (Month)", "_TransferDeadlineMonth", Input::kSpin, 1, 12,
            1, 2, false},
           {"_TransferDeadlineDayHeader", "Transfer Deadline (Day)", "_TransferDeadlineDay", Input::kSpin, 1, 28, 1, 14,
            false},
       }},
      {"_RosterRulesHeader",
       "ROSTER RULES",
       {
           {"_PlayersDressedHeader", "Players Dressed", "_PlayersDressed", Input::kSpin, 17, 23, 1, 20, true},
           {"_ActiveRosterHeader", "Active Roster", "_ActiveRoster", Input::kSpin, 20, 99, 1, 23, true},
           {"_ContractMaximumHeader", "Contract Maximum", "_ContractMaximum", Input::kSpin, 50, 99, 1, 50, true},
           {"_PlayerProtectedListHeader", "Player Protected List", "_PlayerProtectedList", Input::kSpin, 50, 999, 1, 99,
            true},
           {"_EligibleSkaterHeader", "Eligible Skater", "_EligibleSkater", Input::kSpin, 16, 99, 1, 18, false},
           {"_EligibleGoaliesHeader", "Eligible Goalies", "_EligibleGoalies", Input::kSpin, 2, 3, 1, 2, false},
           {"_InjuryCounterHeader", "Injury Reserve List Duration", "_InjuryCounter", Input::kSpin, 0, 21, 1,
            rules.injuryCounter, true},
       }},
      {"_ContractRulesHeader",
       "CONTRACT RULES",
       {
           {"_MinimumAgeHeader", "Minimum Age", "_MinimumAge", Input::kSpin, -1, 23, 1, 18, false},
           {"_MaximumAgeHeader", "Maximum Age", "_MaximumAge", Input::kSpin, 25, 99, 1, rules.maximumAge, false},
           {"_EntryLevelContractsHeader", "Entry Level Contracts", "_EntryLevelContracts", Input::kCheck, 0, 1, 1,
            rules.entryLevelContracts, false},
           {"_EntryLevelMaxHeader", "Entry Level Max. (0 = None)", "_EntryLevelMax", Input::kMoney, 0, 10000000, 50000,
            rules.entryLevelMax, false},
           {"_MinimumSalaryHeader", "Minimum Salary (0 = None)", "_MinimumSalary", Input::kMoney, poor, 5000000, 50000,
            rules.minimumSalary, false},
           {"_FreeAgentsHeader", "Free Agents", "_FreeAgents", Input::kCheck, 0, 1, 1, 1, true},
           {"_RestrictedFasHeader", "Restricted FAs", "_RestrictedFas", Input::kCheck, 0, 1, 1,
            rules.restrictedFreeAgents, true},
           {"_BuyoutRegSeasonHeader", "Buyout Regular Season", "_BuyoutRegSeason", Input::kCheck, 0, 1, 1,
            rules.buyoutRegularSeason, true},
           {"_UnconditionalWaiversHeader", "Unconditional Waivers", "_UnconditionalWaivers", Input::kCheck, 0, 1, 1,
            rules.unconditionalWaivers, true},
       }},
  };
}

// The game-rule sections of every league. The playoff "Sudden Death" row is a visible row whose
// input alone is hidden (see BuildSection).
QList<RulesSection> GameSections(const CLeagueRules& rules) {
  // Only the points for a tie and the overtime skaters start from the record; the other rows start
  // from the constants here. Each league's page calls this with its own rules and gets its own
  // inputs.
  return {
      {"_GameRulesHeader",
       "GAME RULES",
       {
           {"_PointsWinHeader", "Points Win", "_PointsWin", Input::kSpin, 1, 3, 1, 2, true},
           {"_PointsWinOvertimeHeader", "Points Win Overtime", "_PointsWinOvertime", Input::kSpin, 1, 3, 1, 2, true},
           {"_PointsWinPenaltysHeader", "Points Win Shootout", "_PointsWinPenaltys", Input::kSpin, 1, 3, 1, 2, true},
           {"_PointsLossOvertimeHeader", "Points Loss Overtime", "_PointsLossOvertime", Input::kSpin, 0, 3, 1, 1, true},
           {"_PointsLossPenaltysHeader", "Points Loss Shootout", "_PointsLossPenaltys", Input::kSpin, 0, 3, 1, 1, true},
           {"_PointsDrawHeader", "Points Ties", "_PointsDraw", Input::kSpin, 0, 3, 1, rules.pointsTie, true},
           {"_SkaterOvertimeHeader", "Overtime Skaters", "_SkaterOvertime", Input::kSpin, 3, 5, 1,
            rules.overtimeSkaters, true},
           {"_LengthOvertimeHeader", "Length Overtime", "_LengthOvertime", Input::kSpin, 0, 20, 1, 5, true},
           {"_PenaltyShotsHeader", "Penalty Shots", "_PenaltyShots", Input::kSpin, 0, 20, 1, 3, true},
           {"_SuddenDeathHeader", "Sudden Death", "_SuddenDeath", Input::kCheck, 0, 1, 1, 1, true},
           {"_OvertimeDrawHeader", "Overtime Ties", "_OvertimeDraw", Input::kCheck, 0, 1, 1, 0, true},
       }},
      {"_GameRulesPoHeader",
       "PLAYOFF GAME RULES",
       {
           {"_PeriodLengthPOHeader", "Period Length", "_PeriodLengthPO", Input::kSpin, 5, 20, 1, 20, false},
           {"_SkaterOvertimePOHeader", "Overtime Skaters", "_SkaterOvertimePO", Input::kSpin, 3, 5, 1, 5, true},
           {"_LengthOvertimePOHeader", "Length Overtime", "_LengthOvertimePO", Input::kSpin, 0, 20, 5, 20, true},
           {"_PenaltyShotsPOHeader", "Penalty Shots", "_PenaltyShotsPO", Input::kSpin, 0, 20, 1, 0, false},
           {"_SuddenDeathPOHeader", "Sudden Death", "_SuddenDeathPO", Input::kCheck, 0, 1, 1, 1, true},
       }},
  };
}

// Affects the input alone: the row keeps its label and its line. The box exists and starts ticked,
// so ReadRulesPage reads sudden death in the playoffs as on.
bool IsHiddenInput(const char* base) { return qstrcmp(base, "_SuddenDeathPO") == 0; }

// The running line of the page and the widgets it places.
class RulesLayout {
 public:
  // The league id becomes the suffix of every input name. A layout serves one page build, because
  // its line and header count start at 0 and only move forward.
  RulesLayout(QWidget* content, bool mainPage, int leagueId)
      : m_content(content), m_mainPage(mainPage), m_id(leagueId) {}

  int Line() const { return m_line; }

  // A section: its header and rows. `inputWidth` 0 makes no inputs and hides the labels.
  void AddSection(const RulesSection& section, int inputWidth, QObject* receiver, bool makeInputs) {
    // True for the first section that is really laid out; sections that are merely hidden are
    // taken out of the count again below.
    const bool first = m_headers++ == 0;
    const bool leagueRules = qstrcmp(section.headerName, "_LeagueRulesHeader") == 0;
    // makeInputs alone picks this branch. The width is used only later, as the width of spin
    // boxes.
    if (!makeInputs) {
      // A minor or junior page: the main league's labels are hidden and take no room.
      Hide(section.headerName);
      for (const RulesRow& row : section.rows) Hide(row.labelName);
      // Undoes the count above, so that on a minor or junior page GAME RULES is the first section.
      // Its header then lands at 30 and its first row at 60, although three sections were passed
      // before it.
      --m_headers;
      return;
    }
    // On the main page LEAGUE RULES starts at 0 and its eight shown rows run from 30 to 198.
    // ROSTER RULES follows at 198 + 30 = 228, and its first row at 258.
    m_line = leagueRules ? 0 : first ? 30 : m_line + 30;
    auto* header = Label<HeaderLabelDialog>(section.headerName, section.headerText);
    header->setGeometry(kLabelX, m_line, leagueRules ? 365 : kLabelWidth, kRowHeight);
    // Other pages leave the visibility as it is: the game-rule labels they share were already
    // shown by the main page.
    if (m_mainPage) header->show();
    bool firstRow = true;
    for (const RulesRow& row : section.rows) {
      // A hidden row does not move the line, so its widgets lie on the line of the row before it.
      // The three transfer deadline rows all stay at 198, the line of the trading deadline's day.
      if (row.shown) {
        // The first shown row keeps 30 from its header, later ones 24 from each other, one more
        // than the row height. The flag falls only at a shown row, so hidden rows at the start of
        // CONTRACT RULES do not use up the wider gap.
        m_line += firstRow ? 30 : 24;
        firstRow = false;
      }
      auto* label = Label<BoxRowLabel>(row.labelName, row.labelText);
      label->setGeometry(kLabelX, m_line, kLabelWidth, kRowHeight);
      if (m_mainPage) label->setVisible(row.shown);
      QWidget* input = MakeInput(row, inputWidth);
      // Both conditions matter: the first hides whole rows, the second only the input of a row
      // whose label stays.
      input->setVisible(row.shown && !IsHiddenInput(row.inputBase));
      // Connected after MakeInput has set the first value, so filling the page does not run the
      // change slots while linked inputs are still missing.
      Connect(row, input, receiver);
    }
  }

 private:
  // Returns the existing label of that name and type, or makes it once with its text. Callers
  // always set the geometry afterwards, since a label moves when another league's page lays out
  // its rows differently.
  template <class T>
  T* Label(const char* name, const char* text) {
    T* label = m_content->findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (!label) {
      label = new T(m_content);
      label->setObjectName(QLatin1String(name));
      label->setTextFormat(Qt::PlainText);
      label->setText(StartFictionalGameDialog::tr(text));
    }
    return label;
  }
  void Hide(const char* name) {
    // A label that was never made is skipped, so a page can hide the main sections without knowing
    // whether they were built.
    if (auto* widget = m_content->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly)) widget->hide();
  }
  QWidget* MakeInput(const RulesRow& row, int width) {
    // The id keeps the inputs of different leagues apart although they are children of the same
    // content widget.
    const QString name = QLatin1String(row.inputBase) + QString::number(m_id);
    if (row.input == Input::kCheck) {
      auto* box = new CheckBoxWhite(m_content);
      box->setObjectName(name);
      // The text is set only on the box that AddSection then hides.
      if (IsHiddenInput(row.inputBase)) box->setText(StartFictionalGameDialog::tr("Enabled"));
      // Moved down by 2 and 20 high, which roughly centres the box in a row of 23.
      box->setGeometry(kInputX, m_line + 2, 20, 20);
      box->setChecked(row.initial != 0);
      return box;
    }
    // Both branches are cast to the common base, since the conditional operator needs one type and
    // the two box classes are only related through it.
    QSpinBox* box = row.input == Input::kMoney ? static_cast<QSpinBox*>(new MoneySpinBox(m_content))
                                               : static_cast<QSpinBox*>(new SpinBox(m_content));
    box->setObjectName(name);
    box->setGeometry(kInputX, m_line, width, kRowHeight);
    // The range must come before the value. A new spin box accepts 0 to 99 and would cut a cap of
    // 50000000 down to 99.
    box->setRange(row.minimum, row.maximum);
    box->setSingleStep(row.step);
    if (row.input == Input::kMoney) box->setPrefix(GetCurrencyPrefix());
    box->setValue(row.initial);
    return box;
  }
  // Looks the row up in a table of bases and slots; a row without an entry, such as
  // "_TradingDeadlineDay", stays unconnected. The receiver must be the wizard dialog, because the
  // cast below is not checked.
  static void Connect(const RulesRow& row, QWidget* input, QObject* receiver) {
    using D = StartFictionalGameDialog;
    struct Link {
      const char* base;
      void (D::*slot)();
    };
    static const Link links[] = {
        {"_SalaryCapActive", &D::changeSalaryCapActive},
        {"_SalaryCap", &D::changeSalaryCap},
        {"_SalaryFloorActive", &D::changeSalaryFloorActive},
        {"_SalaryFloor", &D::changeSalaryFloor},
        {"_Trading", &D::changeTrading},
        {"_TradingDeadline", &D::changeTradingDeadline},
        {"_TradingDeadlineMonth", &D::changeTradingDeadlineDate},
        {"_TransferDeadlineMonth", &D::changeTransferDeadlineDate},
        {"_PlayersDressed", &D::PlayersDressedChanged},
        {"_ActiveRoster", &D::ActiveRosterChanged},
        {"_MinimumAge", &D::MinAgeChanged},
    };
    auto* dialog = static_cast<D*>(receiver);
    for (const Link& link : links) {
      // The whole base is compared, so "_SalaryCap" does not also match "_SalaryCapActive".
      if (qstrcmp(link.base, row.inputBase) != 0) continue;
      // The widget's real class picks the signal. Both signals carry an int that the slots do not
      // take, and Qt drops it.
      if (auto* box = qobject_cast<QCheckBox*>(input))
        QObject::connect(box, &QCheckBox::stateChanged, dialog, link.slot);
      else if (auto* spin = qobject_cast<QSpinBox*>(input))
        QObject::connect(spin, qOverload<int>(&QSpinBox::valueChanged), dialog, link.slot);
    }
  }

  QWidget* m_content;
  bool m_mainPage;
  int m_id;
  int m_line = 0;
  int m_headers = 0;
};

}  // namespace

// Finds one league's input by base and id, for example "_ActiveRoster" and 0 give
// "_ActiveRoster0". Returns null if there is no such child or it is not a T, so every caller
// checks the result.
template <class T>
T* StartFictionalGameDialog::RulesInput(const char* base, int id) const {
  return rulesContent->findChild<T*>(QLatin1String(base) + QString::number(id));
}

void StartFictionalGameDialog::BuildRulesPage() {
  SetHeader(tr("EDIT LEAGUE RULES"));
  ShowOnly(rulesPage, rulesArea);
  // Done before the rows are made, because they take their first values from these two records.
  if (currentRules && currentLeague) ApplyFictionalEngineValues(*currentRules, currentLeague);
  AddStepButtons(rulesPage);

  // Decides the whole page: the assistant and bubble, the help text, whether the main sections get
  // inputs, and the input widths.
  const bool mainPage = newLeagueKind == kFictionalMainLeague;
  const int h = rulesPage->height();
  if (mainPage) {
    auto* assistant = wizard::Child<QLabel>(rulesPage, QStringLiteral("wizard_assistant_step_3"));
    // The picture is 747 high, so it ends 20 above the bottom of the page (h - 767 + 747 = h -
    // 20).
    assistant->setGeometry(rulesPage->width() - 400, h - 767, 380, 747);
    assistant->show();
    auto* bubble = wizard::Child<QLabel>(rulesPage, QStringLiteral("speech_bubble"));
    // Ends at the same height as the assistant: 508 + h - 528 = h - 20.
    bubble->setGeometry(550, 508, 454, h - 528);
    bubble->show();
    // This label and the text edit below share one object name and differ only by type, so a
    // lookup must name the type it wants. The label stays hidden and the text edit shows the help.
    auto* hidden = wizard::Child<QLabel>(rulesPage, QStringLiteral("speech_bubble_content"));
    hidden->setWordWrap(true);
    hidden->setGeometry(566, 540, 429, h - 565);
    hidden->hide();
  }
  auto* help = wizard::Child<QTextEdit>(rulesPage, QStringLiteral("speech_bubble_content"));
  help->setReadOnly(true);
  help->setGeometry(566, 540, 429, h - 569);
  if (mainPage)
    help->setHtml(tr(kMainHelp));
  else if (newLeagueKind == kFictionalMinorLeague)
    help->setHtml(tr("On this screen, you can specify the game rules for your minor league (financial and roster "
                     "rules default to an appropriate format for a farm league.)") +
                  tr(kGameRulesHelp));
  else
    help->setHtml(tr("On this screen, you can specify the game rules for your junior league (financial and roster "
                     "rules default to an appropriate format for a junior league.)") +
                  tr(kGameRulesHelp));
  help->show();

  // Without a league and its rules the page still has its header, buttons and help, but no inputs.
  // ReadRulesPage makes the same test and leaves early.
  if (!currentLeague || !currentRules) return;
  const CLeagueRules& rules = *currentRules;
  RulesLayout layout(rulesContent, mainPage, currentLeague->id);
  // Walked on every page: the main page builds these sections, while the others pass makeInputs as
  // false and only hide their labels.
  for (const RulesSection& section : MainSections(rules, *currentLeague)) {
    const bool leagueRules = qstrcmp(section.headerName, "_LeagueRulesHeader") == 0;
    layout.AddSection(section, leagueRules ? kWideInput : kNarrowInput, this, mainPage);
  }
  // Inputs are made for every league. On the main page they are narrow like the roster inputs; on
  // the other pages they get the wide format.
  for (const RulesSection& section : GameSections(rules))
    layout.AddSection(section, mainPage ? kNarrowInput : kWideInput, this, true);
  rulesContent->setGeometry(0, 0, kContentWidth, layout.Line());
  // The scroll area takes ownership of the content widget. A widget added to an area that is
  // already visible does not appear by itself, hence the explicit show() after it.
  rulesArea->setWidget(rulesContent);
  rulesContent->show();
}

void StartFictionalGameDialog::ReadRulesPage() {
  if (!currentLeague || !currentRules) return;
  // The main league is the one at index 0; its rules record is passed on when the other leagues
  // are read, and stays null if there is no such league.
  const CLeague* main = GetLeagueByIndex(0);
  const CLeagueRules* mainRulesRecord = main ? GetRulesByIndex(main->rulesIndex) : nullptr;
  // Reads a box and hides it in the same step, which clears the shared content widget for the next
  // league's inputs. A missing box gives the fallback, so each call below passes the field's own
  // default and leaves it unchanged.
  auto spin = [this](const char* base, int id, int fallback) {
    auto* box = RulesInput<QSpinBox>(base, id);
    if (!box) return fallback;
    box->hide();
    return box->value();
  };
  auto check = [this](const char* base, int id, bool fallback) {
    auto* box = RulesInput<QCheckBox>(base, id);
    if (!box) return fallback;
    box->hide();
    return box->isChecked();
  };

  FictionalLeagueRulesInput league;
  // League, roster and contract inputs are read with id 0 whatever the current league is. On a
  // minor or junior page these are the main league's boxes, hidden but still holding the user's
  // values. This relies on the main league having id 0; otherwise the defaults of the structure
  // would be used.
  league.salaryCapActive = check("_SalaryCapActive", 0, league.salaryCapActive);
  league.salaryCap = spin("_SalaryCap", 0, league.salaryCap);
  league.salaryFloorActive = check("_SalaryFloorActive", 0, league.salaryFloorActive);
  league.salaryFloor = spin("_SalaryFloor", 0, league.salaryFloor);
  league.trading = check("_Trading", 0, league.trading);
  league.tradingDeadline = check("_TradingDeadline", 0, league.tradingDeadline);
  league.tradingDeadlineMonth = spin("_TradingDeadlineMonth", 0, league.tradingDeadlineMonth);
  league.tradingDeadlineDay = spin("_TradingDeadlineDay", 0, league.tradingDeadlineDay);
  league.transferDeadline = check("_TransferDeadline", 0, league.transferDeadline);
  league.transferDeadlineMonth = spin("_TransferDeadlineMonth", 0, league.transferDeadlineMonth);
  league.transferDeadlineDay = spin("_TransferDeadlineDay", 0, league.transferDeadlineDay);
  league.activeRoster = spin("_ActiveRoster", 0, league.activeRoster);
  league.playersDressed = spin("_PlayersDressed", 0, league.playersDressed);
  league.contractMaximum = spin("_ContractMaximum", 0, league.contractMaximum);
  league.protectedList = spin("_PlayerProtectedList", 0, league.protectedList);
  spin("_EligibleSkater", 0, 0);
  spin("_EligibleGoalies", 0, 0);
  league.injuryDays = spin("_InjuryCounter", 0, league.injuryDays);
  spin("_MinimumAge", 0, 0);
  spin("_MaximumAge", 0, 0);
  league.entryLevelMax = spin("_EntryLevelMax", 0, league.entryLevelMax);
  league.minimumSalary = spin("_MinimumSalary", 0, league.minimumSalary);
  league.freeAgents = check("_FreeAgents", 0, league.freeAgents);
  league.restrictedFreeAgents = check("_RestrictedFas", 0, league.restrictedFreeAgents);
  league.buyoutRegularSeason = check("_BuyoutRegSeason", 0, league.buyoutRegularSeason);
  league.unconditionalWaivers = check("_UnconditionalWaivers", 0, league.unconditionalWaivers);

  // The game rules come from the current league's own boxes, so each league can have different
  // points and overtime.
  const int id = currentLeague->id;
  FictionalGameRulesInput game;
  // The bases must match GameSections exactly. Some differ from the field they fill:
  // "_PointsWinPenaltys" goes to pointsWinShootout and "_PointsDraw" to pointsTie. A misspelt base
  // fails silently, as the field then keeps its default.
  game.pointsWin = spin("_PointsWin", id, game.pointsWin);
  game.pointsWinOvertime = spin("_PointsWinOvertime", id, game.pointsWinOvertime);
  game.pointsWinShootout = spin("_PointsWinPenaltys", id, game.pointsWinShootout);
  game.pointsLossOvertime = spin("_PointsLossOvertime", id, game.pointsLossOvertime);
  game.pointsLossShootout = spin("_PointsLossPenaltys", id, game.pointsLossShootout);
  game.pointsTie = spin("_PointsDraw", id, game.pointsTie);
  game.overtimeSkaters = spin("_SkaterOvertime", id, game.overtimeSkaters);
  game.overtimeLength = spin("_LengthOvertime", id, game.overtimeLength);
  game.penaltyShots = spin("_PenaltyShots", id, game.penaltyShots);
  game.suddenDeath = check("_SuddenDeath", id, game.suddenDeath);
  game.overtimeTies = check("_OvertimeDraw", id, game.overtimeTies);
  game.periodLengthPlayoffs = spin("_PeriodLengthPO", id, game.periodLengthPlayoffs);
  game.overtimeSkatersPlayoffs = spin("_SkaterOvertimePO", id, game.overtimeSkatersPlayoffs);
  game.overtimeLengthPlayoffs = spin("_LengthOvertimePO", id, game.overtimeLengthPlayoffs);
  game.penaltyShotsPlayoffs = spin("_PenaltyShotsPO", id, game.penaltyShotsPlayoffs);
  game.suddenDeathPlayoffs = check("_SuddenDeathPO", id, game.suddenDeathPlayoffs);

  // The current league and its rules are handed over together with both input sets and the main
  // league's rules; no record is written in this function itself.
  ReadFictionalRules(newLeagueKind, gamesPerTeam, startYear, league, game, mainRulesRecord, currentLeague,
                     currentRules);
  // Only the main league's page sets this, so it keeps pointing to the main rules while later
  // pages change currentRules.
  if (newLeagueKind == kFictionalMainLeague) mainRules = currentRules;
}

// Enables or greys the amount but leaves its value, so ticking the box again brings back the same
// cap. ReadRulesPage reads the flag and the amount separately.
void StartFictionalGameDialog::changeSalaryCapActive() {
  const int id = currentLeague ? currentLeague->id : 0;
  if (auto* cap = RulesInput<QSpinBox>("_SalaryCap", id))
    if (auto* active = RulesInput<QCheckBox>("_SalaryCapActive", id)) cap->setEnabled(active->isChecked());
}

void StartFictionalGameDialog::changeSalaryFloorActive() {
  const int id = currentLeague ? currentLeague->id : 0;
  if (auto* floor = RulesInput<QSpinBox>("_SalaryFloor", id))
    if (auto* active = RulesInput<QCheckBox>("_SalaryFloorActive", id)) floor->setEnabled(active->isChecked());
}

// Keeps floor <= cap by pulling the floor down: with a floor of 60000000, lowering the cap to
// 55000000 sets the floor to 55000000. That change runs changeSalaryFloor, which finds the two
// equal and stops, so the slots do not call each other endlessly.
void StartFictionalGameDialog::changeSalaryCap() {
  const int id = currentLeague ? currentLeague->id : 0;
  auto* cap = RulesInput<QSpinBox>("_SalaryCap", id);
  auto* floor = RulesInput<QSpinBox>("_SalaryFloor", id);
  if (cap && floor && floor->value() > cap->value()) floor->setValue(cap->value());
}

// The mirror of changeSalaryCap: a floor raised above the cap pushes the cap up. Both boxes end at
// 100000000 and a floor above the cap is above 20000000, so the cap's range can take the value.
void StartFictionalGameDialog::changeSalaryFloor() {
  const int id = currentLeague ? currentLeague->id : 0;
  auto* cap = RulesInput<QSpinBox>("_SalaryCap", id);
  auto* floor = RulesInput<QSpinBox>("_SalaryFloor", id);
  if (cap && floor && cap->value() < floor->value()) cap->setValue(floor->value());
}

// Keeps the three deadline inputs in step with the Trading box. All four inputs are needed, and
// nothing changes if one is missing.
void StartFictionalGameDialog::changeTrading() {
  const int id = currentLeague ? currentLeague->id : 0;
  auto* trading = RulesInput<QCheckBox>("_Trading", id);
  auto* deadline = RulesInput<QCheckBox>("_TradingDeadline", id);
  auto* month = RulesInput<QSpinBox>("_TradingDeadlineMonth", id);
  auto* day = RulesInput<QSpinBox>("_TradingDeadlineDay", id);
  if (!trading || !deadline || !month || !day) return;
  if (trading->isChecked()) {
    deadline->setEnabled(true);
    // Month and day open only with a ticked deadline. After Trading was switched off and on again
    // the deadline is unticked, so they stay grey until the user ticks it.
    if (deadline->isChecked()) {
      month->setEnabled(true);
      day->setEnabled(true);
    }
  } else {
    // Unticking runs changeTradingDeadline if the box was ticked, and that greys month and day.
    // They are greyed again below for the case where it was already unticked and no signal comes.
    deadline->setChecked(false);
    deadline->setEnabled(false);
    month->setEnabled(false);
    day->setEnabled(false);
  }
}

void StartFictionalGameDialog::changeTradingDeadline() {
  const int id = currentLeague ? currentLeague->id : 0;
  auto* deadline = RulesInput<QCheckBox>("_TradingDeadline", id);
  if (!deadline) return;
  for (const char* base : {"_TradingDeadlineMonth", "_TradingDeadlineDay"})
    if (auto* box = RulesInput<QSpinBox>(base, id)) box->setEnabled(deadline->isChecked());
}

// Fits the day box to the length of the chosen month in the world's current year, so February
// allows 29 days in a leap year. Changing from March 31 to April sets the day to 30, and going
// back to March raises the limit to 31 but leaves the day at 30.
void StartFictionalGameDialog::LimitDeadlineDay(const char* monthBase, const char* dayBase) {
  const int id = currentLeague ? currentLeague->id : 0;
  auto* month = RulesInput<QSpinBox>(monthBase, id);
  auto* day = RulesInput<QSpinBox>(dayBase, id);
  if (!month || !day) return;
  // The month boxes run from 1 to 12, so day 1 of the month is a valid date and the length is
  // never 0.
  const int days = QDate(WorldDate().year(), month->value(), 1).daysInMonth();
  if (day->value() > days) day->setValue(days);
  day->setMaximum(days);
}

// Runs when the month changes; until then the day box keeps the 1 to 28 range from its row.
void StartFictionalGameDialog::changeTradingDeadlineDate() {
  LimitDeadlineDay("_TradingDeadlineMonth", "_TradingDeadlineDay");
}

void StartFictionalGameDialog::changeTransferDeadlineDate() {
  LimitDeadlineDay("_TransferDeadlineMonth", "_TransferDeadlineDay");
}

// Half of a pair with ActiveRosterChanged: the dressed players become the roster's lower limit, so
// with 21 dressed the roster cannot be set below 21.
void StartFictionalGameDialog::PlayersDressedChanged() {
  const int id = currentLeague ? currentLeague->id : 0;
  auto* dressed = RulesInput<QSpinBox>("_PlayersDressed", id);
  auto* roster = RulesInput<QSpinBox>("_ActiveRoster", id);
  if (dressed && roster) roster->setMinimum(dressed->value());
}

// The other half: the roster is the upper limit of the dressed players, but not beyond 23. A
// roster of 21 limits them to 21, while a roster of 40 still gives 23.
void StartFictionalGameDialog::ActiveRosterChanged() {
  // Must equal the maximum of the "_PlayersDressed" row; otherwise the first roster change would
  // alter the limit the page started with.
  constexpr int kMostDressed = 23;
  const int id = currentLeague ? currentLeague->id : 0;
  auto* dressed = RulesInput<QSpinBox>("_PlayersDressed", id);
  auto* roster = RulesInput<QSpinBox>("_ActiveRoster", id);
  if (dressed && roster) dressed->setMaximum(qMin(roster->value(), kMostDressed));
}

void StartFictionalGameDialog::MinAgeChanged() {
  const int id = currentLeague ? currentLeague->id : 0;
  auto* minimum = RulesInput<QSpinBox>("_MinimumAge", id);
  auto* prospects = RulesInput<QSpinBox>("_ProspectsAge", id);
  if (minimum && prospects && minimum->value() >= prospects->value()) prospects->setValue(minimum->value() + 1);
}
