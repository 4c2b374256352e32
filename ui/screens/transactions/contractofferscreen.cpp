/*
 * Runs a manager's contract talks with one player. setupUi finds the player, the manager's team,
 * its league and rules, opens an offer and builds the widgets once; updateScreen then sets the
 * buttons and shows either a rival offer sheet to match or the editable offer. Edits lead to
 * UpdateContinueButton, which asks for a new answer before submission. AskForRespond and
 * ContinueSlot gather the widget values with CollectTerms and pass them to the contract functions.
 * When something needed is not found, m_player is set to null, and Offer then returns null and
 * stops the other methods.
 */
#include "ui/screens/transactions/contractofferscreen.h"

#include <QCheckBox>
#include <QLabel>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/playerdetailboxes.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/players/contractoffers.h"
#include "world/players/offersheetcompensation.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/navhistory.h"
#include "world/records/base/trace.h"
#include "world/records/base/wordtables.h"
#include "world/records/contract.h"
#include "world/records/leaguerules.h"
#include "world/records/person.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
constexpr int kRowHeight = 20;
// The caption rows stand at y 35, 55 and 75, so the first salary row follows at 95.
constexpr int kFirstYearRow = 95;
constexpr int kJuniorSalary = 1000;
constexpr int kMajorJuniorSalary = 3000;
constexpr int kMatchLengths = 10;

// This list, kFinanceNames and FinanceRow run in the same order, so a row added or moved in one
// must change in all three. QT_TRANSLATE_NOOP just marks the text; BuildFinancePanel translates
// it.
const char* const kFinanceCaptions[] = {
    QT_TRANSLATE_NOOP("ContractOfferScreen", "Payroll Budget"),
    QT_TRANSLATE_NOOP("ContractOfferScreen", "Current Payroll"),
    QT_TRANSLATE_NOOP("ContractOfferScreen", "Compensation"),
    QT_TRANSLATE_NOOP("ContractOfferScreen", "Transfer Fees In"),
    QT_TRANSLATE_NOOP("ContractOfferScreen", "Transfer Fees Out"),
    QT_TRANSLATE_NOOP("ContractOfferScreen", "Money Remaining"),
    // The current salaries of the players on the club, a payroll rather than cap hits.
    QT_TRANSLATE_NOOP("ContractOfferScreen", "Payroll Active Roster"),
    QT_TRANSLATE_NOOP("ContractOfferScreen", "Cap Hit Penalties"),
    QT_TRANSLATE_NOOP("ContractOfferScreen", "Salary Cap"),
    // The cap less penalties and that payroll; "Money Remaining" above is the budget's.
    QT_TRANSLATE_NOOP("ContractOfferScreen", "Cap Space Remaining"),
};
const char* const kFinanceNames[] = {"PayrollBudget",   "CurrentPayroll", "PlayerCompensations", "TransferFeesIn",
                                     "TransferFeesOut", "PayrollSpare",   "PayrollActiveRoster", "CapHitPenalties",
                                     "SalaryCap",       "SalaryCapSpare"};
enum FinanceRow { kBudget, kPayroll, kCompensation, kFeesIn, kFeesOut, kSpare, kCapHit, kPenalties, kCap, kCapSpare };

// Role codes of "RoleCombo" in menu order.
const quint16 kRoleOrder[] = {0, 1, 2, 3, 4, 6, 10, 7, 8, 11, 5, 9, 12, 13, 14};
// Supplementary roles are the codes 0 to 8 added in order, so the combo index is also the code.
constexpr quint16 kSubRoles = 9;

CPersonal* ActiveManager() { return g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager); }

// Zero counts as not overspent and is shown in green.
void SetMoneyColour(QLabel* label, qint64 value) {
  label->setStyleSheet(value < 0 ? QStringLiteral("QLabel { color : red; }")
                                 : QStringLiteral("QLabel { color : green; }"));
}

// The parity of the row picks the label class, which gives the alternating stripes: odd rows get
// BoxRowLabel, even ones BoxAlternateRowLabel.
QLabel* RowLabel(QWidget* parent, int row, const QString& text, const QString& name = QString()) {
  QLabel* label = row % 2 ? static_cast<QLabel*>(new BoxRowLabel(parent)) : new BoxAlternateRowLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  if (!name.isEmpty()) label->setObjectName(name);
  return label;
}

// Selects by item data without emitting signals. A value that is not in the list leaves the
// selection as it was.
void SelectItemByValue(ComboBox* combo, int value) {
  if (!combo) return;
  const QSignalBlocker block(combo);
  const int index = combo->findData(value);
  if (index >= 0) combo->setCurrentIndex(index);
}
}  // namespace

ContractOfferScreen::ContractOfferScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  m_playerIndex = g_SelectedPlayer;
  setupUi();
}

ContractOfferScreen::ContractOfferScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  m_playerIndex = HistoryParam(entry, 0, g_SelectedPlayer);
  m_freshView = HistoryParam(entry, 1, 1) != 0;
  // Back returns to the offer to the player it was made to, whoever was selected since.
  if (GetPlayerByIndex(m_playerIndex)) g_SelectedPlayer = m_playerIndex;
  // setupUi looks the player up through g_SelectedPlayer, not m_playerIndex, so the selection has
  // to be restored before this call.
  setupUi();
}

ContractOfferScreen::~ContractOfferScreen() {
  // The world may have been closed or replaced since: only the same live record is touched.
  if (m_player && GetPlayerByIndex(m_playerId) == m_player)
    if (CContract* offer = Offer()) DropUnfilledContractOffer(*offer);
  // Also reached from the placeholder, where m_player is null: no offer is touched, but the visit
  // is still recorded.
  SaveToHistory();
}

void ContractOfferScreen::SaveToHistory() { PushScreenHistory(screenId, {m_playerIndex, m_freshView}); }

// Looks the offer up by index on each call, because a pointer into the contracts list goes stale
// when the list grows or is rearranged. Callers fetch it again after calls that may change the
// list, and null also covers the placeholder screen.
CContract* ContractOfferScreen::Offer() const {
  if (!m_player || m_offerIndex < 0 || m_offerIndex >= m_player->contracts.size()) return nullptr;
  return &m_player->contracts[m_offerIndex];
}

bool ContractOfferScreen::OwnsFranchise() const {
  return m_player && m_team && m_player->franchiseTeamId == m_team->id;
}

// True for a player whose franchise is this team, who is not an unrestricted free agent, under
// rules that have restricted free agents.
bool ContractOfferScreen::IsOwnRestrictedPlayer() const {
  return m_rules && m_rules->restrictedFreeAgents && !m_player->unrestrictedFreeAgent && OwnsFranchise();
}

// Found by the object name given in BuildOfferPanel. Years past m_rows have no box, so callers
// must expect null.
MoneySpinBox* ContractOfferScreen::MajorBox(int year) const {
  return findChild<MoneySpinBox*>(QStringLiteral("major%1").arg(year));
}
// Null for all years when the farm club's rules were not found, since no minor boxes are made
// then.
MoneySpinBox* ContractOfferScreen::MinorBox(int year) const {
  return findChild<MoneySpinBox*>(QStringLiteral("minor%1").arg(year));
}

// Signals are blocked so that filling a box from code does not count as an edit by the user. The
// step is taken from the value read back, which the box may have clamped to its range.
void ContractOfferScreen::SetBoxValue(MoneySpinBox* box, qint32 value) {
  if (!box) return;
  const QSignalBlocker block(box);
  box->setValue(value);
  box->setSingleStep(GetOfferAmountStep(box->value()));
}

void ContractOfferScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  m_player = GetPlayerByIndex(g_SelectedPlayer);
  const CPersonal* manager = ActiveManager();
  // Each lookup depends on the one before, so a gap anywhere leaves the rest null. The farm club
  // is optional; missing player, team, league or rules end in the placeholder.
  m_team = manager && manager->GetTeamIndex() >= 0 ? GetTeamByIndex(manager->GetTeamIndex()) : nullptr;
  m_league = m_team ? GetLeagueByIndex(m_team->league) : nullptr;
  m_rules = m_league ? GetRulesByIndex(m_league->rulesIndex) : nullptr;
  const CTeam* farm =
      m_team && m_team->GetFarmTeamIndex(1) >= 0 ? GetTeamByIndex(m_team->GetFarmTeamIndex(1)) : nullptr;
  m_farmLeague = farm ? GetLeagueByIndex(farm->league) : nullptr;
  m_farmRules = m_farmLeague ? GetRulesByIndex(m_farmLeague->rulesIndex) : nullptr;
  if (!m_player || !m_team || !m_league || !m_rules) {
    // Null here is the mark of an inactive screen: Offer returns null and PlaceWidgets does
    // nothing, so the widgets that were not built are not used.
    m_player = nullptr;
    LayOutPlaceholderScreen(this, tr("No Info Available"));
    return;
  }

  // Kept apart from the pointer so the destructor can look the player up again and compare before
  // touching the record.
  m_playerId = m_player->id;
  m_room = GetContractOfferRoom(*m_player, *m_team);
  m_lengthChanged = false;
  const OpenedContractOffer opened = OpenContractOffer(*m_player, *m_team, WorldDate());
  m_offerIndex = opened.index;
  // Opening the offer can clear the fresh view but not bring it back once the history has cleared
  // it.
  if (!opened.freshView) m_freshView = false;
  m_uncounted = opened.uncounted;
  CContract* offer = Offer();
  if (!offer) {
    m_player = nullptr;
    LayOutPlaceholderScreen(this, tr("No Info Available"));
    return;
  }

  m_length = static_cast<qint16>(offer->GetYearsRemaining());
  m_blocked = false;
  m_termination = offer->terminationClauseLeague;
  m_maxLength = m_team->GetMaxContractLength(m_player, true, m_player->franchiseTeamId == offer->teamId);
  // An unrestricted free agent may sign for one year; for others the rules may set a longer
  // minimum, and it is at least 1.
  m_minLength = m_player->unrestrictedFreeAgent ? 1 : std::max<int>(1, GetRestrictedMinimumLength(m_rules));
  // Brings the length into the allowed range, with the minimum applied last so that it wins. An
  // offer of 5 years with a maximum of 3 becomes 3; with a maximum of 0 and a minimum of 1 it
  // becomes 1. A junior contract takes the maximum.
  if (m_maxLength < m_length || offer->type == CContract::kJunior)
    m_length = static_cast<qint16>(std::max(m_maxLength, 0));
  if (m_length < m_minLength) m_length = static_cast<qint16>(m_minLength);

  const CContract* sheet = FindMatchableOfferSheet(*m_player, *m_team);
  // The number of year rows built, fixed from here on. The sheet's length counts too, because
  // ShowMatchMode shows it in the same rows: a maximum of 3, a length of 2 and a sheet of 5 years
  // give 5 rows, up to kYearSlots.
  m_rows = std::clamp(std::max({m_maxLength, static_cast<int>(m_length), sheet ? int(sheet->GetYearsRemaining()) : 0}),
                      0, static_cast<int>(CContract::kYearSlots));

  m_details = new PlayerPersonalDetailsLabel(this);
  m_details->SetPlayer(m_player);
  connect(m_details, &PlayerPersonalDetailsLabel::openLabelLink, this, &ContractOfferScreen::openLabelLink);
  BuildFinancePanel();
  m_namePanel = new BackgroundLabel(this, m_player->GetFullName().toUpper() + QStringLiteral(":"));
  if (auto* title = m_namePanel->findChild<QLabel*>(QStringLiteral("BoxHeaderLabel")))
    title->setTextFormat(Qt::PlainText);
  m_moodCaption = new QLabel(tr("NEGOTIATION MOOD: "), m_namePanel);
  m_moodCaption->setObjectName(QStringLiteral("BoxHeaderLabel"));
  m_moodIcon = new QLabel(m_namePanel);
  m_moodIcon->setObjectName(QStringLiteral("_HeaderBox3"));
  m_message = new QLabel(m_namePanel);
  m_message->setObjectName(QStringLiteral("clip_content_background"));
  m_message->setTextFormat(Qt::RichText);
  m_message->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  m_message->setWordWrap(true);
  m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_message->setContextMenuPolicy(Qt::NoContextMenu);
  connect(m_message, &QLabel::linkActivated, this, &ContractOfferScreen::openLabelLink);
  BuildOfferPanel();

  // Years count from 1 in the widgets and from 0 in the contract. A negative salary is passed as
  // 0, which the box raises to its minimum; where there is no minor box, SetBoxValue does nothing.
  for (int n = 1; n <= m_length; ++n) {
    SetBoxValue(MajorBox(n), std::max(0, offer->GetSalary(n - 1, CContract::kMajor)));
    SetBoxValue(MinorBox(n), std::max(0, offer->GetSalary(n - 1, CContract::kMinor)));
  }
  PlaceWidgets();
}

// Creates captions and values as parallel lists. The values stay empty until FillFinances sets
// them by FinanceRow.
void ContractOfferScreen::BuildFinancePanel() {
  m_financePanel = new BackgroundLabel(this, tr("TEAM FINANCIAL INFO"));
  for (int i = 0; i < 10; ++i) {
    m_financeCaptions.append(RowLabel(m_financePanel, i + 1, tr(kFinanceCaptions[i])));
    QLabel* value = RowLabel(m_financePanel, i + 1, QString(), QString::fromLatin1(kFinanceNames[i]));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_financeValues.append(value);
  }
}

// Called once, after setupUi has made sure that the offer exists. Rows for all m_rows years are
// made here; the two display modes later show, hide and fill them.
void ContractOfferScreen::BuildOfferPanel() {
  CContract* offer = Offer();
  m_offerPanel = new BackgroundLabel(this, tr("CONTRACT OFFER"));
  QWidget* panel = m_offerPanel;
  // PlaceWidgets places these captions by position in the list, so their order matters.
  m_offerCaptions = {RowLabel(panel, 1, tr("Contract Type")), RowLabel(panel, 2, tr("Number of Years")),
                     RowLabel(panel, 2, tr("Two Way")), RowLabel(panel, 1, tr("Year-by-Year Salary:"))};
  m_typeLabel = new QLabel(offer->GetTypeDescription(), panel);
  m_typeLabel->setObjectName(QStringLiteral("ContractTyp"));
  m_typeLabel->setTextFormat(Qt::PlainText);

  m_lengthCombo = new ComboBox(panel);
  m_lengthCombo->setObjectName(QStringLiteral("LengthCombo"));
  for (int n = m_minLength; n <= m_maxLength; ++n) m_lengthCombo->addItem(QString::number(n), n);
  SelectItemByValue(m_lengthCombo, m_length);
  connect(m_lengthCombo, qOverload<int>(&QComboBox::activated), this, &ContractOfferScreen::SelectLength);

  m_twoWayBox = new CheckBoxWhite(panel);
  m_twoWayBox->setChecked(offer->IsTwoWay());
  // The box is locked without a farm club or its rules, and for a restricted player who may not
  // get a two-way qualifying offer.
  const bool noFarm = m_team->GetFarmTeamIndex(1) < 0 && m_team->GetFarmTeamIndex(2) < 0;
  if (noFarm || !m_farmRules ||
      (!m_player->unrestrictedFreeAgent && !m_player->IsTwoWayQualifyingOfferAllowed(m_league)))
    m_twoWayBox->setEnabled(false);
  // QCheckBox::clicked is not emitted by setChecked, so updateScreen can set the box without
  // calling SetTwoWay, which would call updateScreen again.
  connect(m_twoWayBox, &QCheckBox::clicked, this, &ContractOfferScreen::SetTwoWay);

  // A player of this franchise is offered terms from the following season, others from the current
  // year.
  const int firstSeason = WorldDate().year() + (OwnsFranchise() ? 1 : 0);
  const qint32 leagueMax = m_league->GetMaximumSalary();
  const qint32 spare = m_team->GetPayrollSpareAfterExpiries();
  const qint32 juniorSalary = m_league->juniorType != 0 ? kJuniorSalary : kMajorJuniorSalary;
  // Sets the range of one year's box by contract type. A junior salary is a single fixed amount,
  // so minimum and maximum are equal. The other maximums are kept at 1000 or more, so a negative
  // payroll room still leaves a valid range.
  auto limit = [&](MoneySpinBox* box, int year, bool minor) {
    box->setMinimum(1000);
    if (offer->type == CContract::kJunior) {
      box->setMaximum(juniorSalary);
      box->setMinimum(juniorSalary);
    } else if (offer->type == CContract::kEntryLevel) {
      const qint32 entryMax = m_rules->entryLevelMax;
      // Major boxes, and minor ones from year 3, stop at the entry-level maximum. The first minor
      // year has its own limit, and the second is also held to what the payroll has to spare when
      // that is the smaller amount.
      if (!minor || year >= 3)
        box->setMaximum(std::max(1000, entryMax));
      else if (year == 1)
        box->setMaximum(std::max(1000, GetEntryLevelMinorMaximum(m_rules)));
      else
        box->setMaximum(std::max(1000, entryMax < spare ? entryMax : std::min(spare, leagueMax)));
    } else {
      // Year 1 is limited by the present room, year 2 by what is spare after expiries, later years
      // by the league maximum alone. With a room of 800,000 and a league maximum of 5,000,000, the
      // first box stops at 800,000.
      const qint32 top = year == 1 ? std::min(m_room, leagueMax) : year == 2 ? std::min(spare, leagueMax) : leagueMax;
      box->setMaximum(std::max(1000, top));
    }
    const qint32 floor = minor ? (m_farmRules ? m_farmRules->minimumSalary : 0) : m_rules->minimumSalary;
    if (box->minimum() < floor) box->setMinimum(floor);  // a higher floor lifts the maximum too
  };
  for (int n = 1; n <= m_rows; ++n) {
    // With a first season of 2025, row 1 reads 2025/2026 and row 2 reads 2026/2027.
    const QString seasons = QStringLiteral("%1/%2").arg(firstSeason + n - 1).arg(firstSeason + n);
    QLabel* label = RowLabel(panel, n, QStringLiteral("%1 %2").arg(m_league->abbreviation, seasons),
                             QStringLiteral("moneymajor%1").arg(n));
    auto* box = new MoneySpinBox(panel);
    box->setObjectName(QStringLiteral("major%1").arg(n));
    // The value is reported when typing is finished rather than at each digit; otherwise
    // GenerateEvenNumber would round half-typed amounts.
    box->setKeyboardTracking(false);
    box->setPrefix(GetCurrencyPrefix());
    limit(box, n, false);
    box->setSingleStep(10000);
    // Qt calls slots in the order they were connected, so the amount is rounded before
    // UpdateContinueButton runs.
    connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &ContractOfferScreen::GenerateEvenNumber);
    connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &ContractOfferScreen::UpdateContinueButton);
    label->setVisible(n == 1);
    box->hide();
    m_majorLabels.append(label);
    m_majorBoxes.append(box);
    // Without farm rules both minor lists stay empty, which is why other methods check their size
    // before indexing.
    if (!m_farmRules) continue;
    QLabel* minorLabel = RowLabel(panel, n, tr("Minors %1").arg(seasons), QStringLiteral("moneyminor%1").arg(n));
    auto* minorBox = new MoneySpinBox(panel);
    minorBox->setObjectName(QStringLiteral("minor%1").arg(n));
    minorBox->setKeyboardTracking(false);
    minorBox->setPrefix(GetCurrencyPrefix());
    limit(minorBox, n, true);
    minorBox->setSingleStep(10000);
    connect(minorBox, qOverload<int>(&QSpinBox::valueChanged), this, &ContractOfferScreen::UpdateContinueButton);
    minorLabel->hide();
    minorBox->hide();
    m_minorLabels.append(minorLabel);
    m_minorBoxes.append(minorBox);
  }

  m_clauseHeader = new HeaderLabelDialogBlack(panel);
  m_clauseHeader->setObjectName(QStringLiteral("header_additional_clauses"));
  m_clauseHeader->setText(tr("ADDITIONAL CLAUSES"));
  m_minorOptionLabel = RowLabel(panel, 2, tr("Minor Option"), QStringLiteral("minor_option_label"));
  m_minorOptionBox = new QCheckBox(panel);
  m_minorOptionBox->setChecked(offer->minorOption);
  // The option is open when the rules have it, the player is under the age limit, and he is not a
  // foreigner or the rules admit foreigners.
  const bool eligible = m_rules->minorOption && m_player->GetAge() < m_rules->minorOptionMaxAge &&
                        (m_rules->minorOptionForeigners || !m_league->IsPlayerForeigner(m_player, m_team));
  m_minorOptionBox->setEnabled(eligible);
  // Under this flag the user has no choice: the box is locked, and ticked for an eligible player.
  if (m_rules->extraFlag4) {
    m_minorOptionBox->setEnabled(false);
    if (eligible) m_minorOptionBox->setChecked(true);
  }
  connect(m_minorOptionBox, &QCheckBox::clicked, this, &ContractOfferScreen::SetMinorOption);

  // Label and combo stay hidden, and PlaceClauses gives them no height, but the combo still holds
  // the value that CollectTerms reads.
  m_terminationLabel = RowLabel(panel, 1, tr("Termination Clause"), QStringLiteral("termination_clause_label"));
  m_terminationLabel->hide();
  m_terminationCombo = new ComboBox(panel);
  m_terminationCombo->setObjectName(QStringLiteral("TerminationCombo"));
  // The leading space sorts this entry before the league abbreviations; its value -1 means no
  // league.
  QList<QPair<QString, int>> leagues{{QStringLiteral(" None"), -1}};
  for (const CLeague* other : g_LeagueList)
    if (other && other != m_league && other->isPlayable) leagues.append({other->abbreviation, other->id});
  std::stable_sort(leagues.begin(), leagues.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [text, value] : leagues) m_terminationCombo->addItem(text, value);
  SelectItemByValue(m_terminationCombo, m_termination);
  m_terminationCombo->setEnabled(!IsTerminationClauseLocked(m_rules));
  m_terminationCombo->hide();
  connect(m_terminationCombo, qOverload<int>(&QComboBox::activated), this,
          &ContractOfferScreen::SelectTerminationClause);

  m_ntcLabel = RowLabel(panel, 2, tr("No Trade Clause"), QStringLiteral("ntc_label"));
  m_ntcBox = new QCheckBox(panel);
  m_ntcBox->setObjectName(QStringLiteral("NTC"));
  m_ntcBox->setChecked(offer->ntcOffered);
  // stateChanged is also emitted when code sets the box, so ShowMatchMode and MeetDemand block its
  // signals while they do so.
  connect(m_ntcBox, &QCheckBox::stateChanged, this, &ContractOfferScreen::UpdateContinueButton);
  m_nmcLabel = RowLabel(panel, 1, tr("No Movement Clause"), QStringLiteral("nmc_label"));
  m_nmcBox = new CheckBoxWhite(panel);
  m_nmcBox->setObjectName(QStringLiteral("NMC"));
  m_nmcBox->setChecked(offer->nmcOffered);
  connect(m_nmcBox, &QCheckBox::stateChanged, this, &ContractOfferScreen::UpdateContinueButton);

  m_roleLabel = RowLabel(panel, 2, tr("Major Role"), QStringLiteral("promised_role_label"));
  m_roleCombo = new ComboBox(panel);
  m_roleCombo->setObjectName(QStringLiteral("RoleCombo"));
  // The menu order differs from the numeric order, so the code travels as item data and is
  // selected by value, not by index.
  for (quint16 code : kRoleOrder) m_roleCombo->addItem(ConvertMajorRoleToString(code, UsesShortWordForms()), code);
  SelectItemByValue(m_roleCombo, offer->roleOffered);
  connect(m_roleCombo, qOverload<int>(&QComboBox::activated), this, &ContractOfferScreen::UpdateContinueButton);
  m_subRoleLabel = RowLabel(panel, 2, tr("Supplementary Role"), QStringLiteral("supplementary_role_label"));
  m_subRoleCombo = new ComboBox(panel);
  m_subRoleCombo->setObjectName(QStringLiteral("SubRoleCombo"));
  for (quint16 code = 0; code < kSubRoles; ++code)
    m_subRoleCombo->addItem(ConvertSupplementaryRoleToString(code), code);
  {
    const QSignalBlocker block(m_subRoleCombo);
    // A code beyond the list is shown as the last entry, so 12 would select 8.
    m_subRoleCombo->setCurrentIndex(std::min<int>(offer->supplementaryRoleOffered, kSubRoles - 1));
  }
  connect(m_subRoleCombo, qOverload<int>(&QComboBox::activated), this, &ContractOfferScreen::UpdateContinueButton);
}

void ContractOfferScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  const QWidget* owner = parentWidget();
  if (owner) {
    // Takes its size from the parent less the upper area. The comparison avoids needless calls and
    // ends the chain, as setGeometry causes another resize.
    const QRect area(g_ContentLeft, g_ContentTop, owner->width(), qMax(0, owner->height() - int(g_UpperAreaHeight)));
    if (geometry() != area) setGeometry(area);
  }
  PlaceWidgets();
}

void ContractOfferScreen::PlaceWidgets() {
  // The placeholder screen has none of the widgets placed below.
  if (!m_player) return;
  const int W = width();
  const int H = height();
  const int left = W / 3;
  // In a screen of 900 by 600, left is 300 and this box is 300 by 315. Since QRect::bottom is the
  // last row inside, 319, the finance panel starts at 325, 5 pixels below the box, and is 270
  // high.
  const QRect details(5, 5, left, static_cast<int>(H / 1.9));
  if (m_details->geometry() != details) {
    m_details->setGeometry(details);
    m_details->SetPlayer(m_player);  // its rows follow its width
  }
  const int financeTop = m_details->geometry().bottom() + 6;
  m_financePanel->setGeometry(5, financeTop, left, std::max(0, H - financeTop - 5));
  const int fp = left;
  for (int i = 0; i < m_financeCaptions.size(); ++i) {
    m_financeCaptions[i]->setGeometry(0, 35 + kRowHeight * i, static_cast<int>(0.4 * fp), kRowHeight);
    m_financeValues[i]->setGeometry(static_cast<int>(0.4 * fp), 35 + kRowHeight * i, fp - static_cast<int>(0.4 * fp),
                                    kRowHeight);
  }
  const int x = left + 10;
  // In the same 900 by 600 screen the right-hand panels start at 310 and are 585 wide; the name
  // panel is 150 high and the offer panel runs from 160 to 595.
  const int P = std::max(0, W - x - 5);
  m_namePanel->setGeometry(x, 5, P, H / 4);
  m_moodCaption->setGeometry(P - 204, 5, 170, 20);
  m_moodIcon->setGeometry(P - 34, 3, 30, 20);
  m_message->setGeometry(5, 35, P - 9, std::max(0, H / 4 - 39));
  m_offerPanel->setGeometry(x, H / 4 + 10, P, std::max(0, H - H / 4 - 15));

  const int Q = P / 4;
  const int D = P / 2;
  m_offerCaptions[0]->setGeometry(0, 35, P, kRowHeight);
  m_typeLabel->setGeometry(Q, 35, D - 5, kRowHeight);
  m_offerCaptions[1]->setGeometry(0, 55, Q, kRowHeight);
  m_lengthCombo->setGeometry(Q, 55, Q - 5, kRowHeight);
  m_offerCaptions[2]->setGeometry(D, 55, Q, kRowHeight);
  m_twoWayBox->setGeometry(Q + D, 55, Q - 5, kRowHeight);
  m_offerCaptions[3]->setGeometry(0, 75, P, kRowHeight);
  for (int i = 0; i < m_majorLabels.size(); ++i) {
    const int y = kFirstYearRow + kRowHeight * i;
    m_majorLabels[i]->setGeometry(0, y, P, kRowHeight);
    m_majorBoxes[i]->setGeometry(Q, y, Q - 5, 18);
    if (i < m_minorLabels.size()) {
      m_minorLabels[i]->setGeometry(D, y, Q - 5, kRowHeight);
      m_minorBoxes[i]->setGeometry(Q + D, y, Q - 5, 18);
    }
  }
  PlaceClauses(m_length);
}

// Places the clause block right under the given number of salary rows, so it has to be called
// again whenever that number changes.
void ContractOfferScreen::PlaceClauses(int rows) {
  const int P = m_offerPanel->width();
  const int Q = P / 4;
  const int D = P / 2;
  // For 3 rows this is 160: the salary rows end at 155, which leaves a gap of 5.
  const int header = kRowHeight * rows + 100;
  m_clauseHeader->setGeometry(0, header, P, kRowHeight);
  m_minorOptionLabel->setGeometry(0, header + 20, P / 2, kRowHeight);
  m_minorOptionBox->setGeometry(P / 2, header + 20, P / 4 - 5, 19);
  const bool needsOption = m_rules->minorOption;
  m_minorOptionLabel->setVisible(needsOption);
  m_minorOptionBox->setVisible(needsOption);
  // Without the minor option the rows below move up by one. With a header at 160 the first of them
  // stands at 200, or at 180 when the option is not shown.
  int y = header + (needsOption ? 40 : 20);
  // A height of 0 keeps the hidden termination clause from taking up a row.
  m_terminationLabel->setGeometry(0, y, P, 0);
  m_terminationCombo->setGeometry(D, y, D - 5, 0);
  const QList<QPair<QLabel*, QWidget*>> rowsBelow{
      {m_ntcLabel, m_ntcBox}, {m_nmcLabel, m_nmcBox}, {m_roleLabel, m_roleCombo}, {m_subRoleLabel, m_subRoleCombo}};
  for (const auto& [label, control] : rowsBelow) {
    label->setGeometry(0, y, P, kRowHeight);
    control->setGeometry(D, y, D - 5, 19);
    y += kRowHeight;
  }
  Q_UNUSED(Q);
}

// Leaves the button for matching an offer sheet alone; the display modes set that one.
void ContractOfferScreen::SwitchOffFour() {
  emit enableSubmitOffer(false);
  emit enableSubmitOfferSheet(false);
  emit enableAskForResponse(false);
  emit enableMeedDemand(false);
}

// Switches on exactly one of the two submit buttons. The offer sheet button needs an offer marked
// as a sheet for a player of another franchise.
void ContractOfferScreen::ShowOfferSheetButtons(const CContract& offer) {
  const bool sheet = offer.offerSheet && !OwnsFranchise();
  emit enableSubmitOfferSheet(sheet);
  emit enableSubmitOffer(!sheet);
}

void ContractOfferScreen::FillFinances() {
  const CTeam& t = *m_team;
  if (t.compensationSchedule.isEmpty() && g_trace_mode) TraceLog(QStringLiteral("GetPlayerCompensation size 0"));
  // Takes the first entry of the schedule; an empty one counts as 0. The amount is used again
  // below as the cap penalty.
  const qint64 compensation = t.compensationSchedule.isEmpty() ? 0 : t.compensationSchedule.first();
  auto set = [&](int row, const QString& text) { m_financeValues[row]->setText(text); };
  set(kBudget, ConvertMoneyToString(t.payrollBudget));
  set(kPayroll, ConvertMoneyToString(t.GetPayroll(true, false)));
  set(kCompensation, ConvertMoneyToString(static_cast<int>(compensation)));
  set(kFeesIn, ConvertMoneyToString(t.transferFeesReceived));
  set(kFeesOut, ConvertMoneyToString(t.transferFeesPaid));
  // A player of this franchise is measured against what is left after contracts expire, others
  // against the present payroll room.
  const qint64 spare = OwnsFranchise() ? t.GetPayrollSpareAfterExpiries() : t.GetPayrollRoom(true);
  set(kSpare, ConvertMoneyToString(ToMoney(static_cast<double>(spare))));
  SetMoneyColour(m_financeValues[kSpare], spare);
  // Without a cap the four cap rows get a placeholder text, and the colour of an earlier fill is
  // removed.
  if (m_rules->salaryCap < 1) {
    set(kCapHit, QStringLiteral("-"));
    set(kPenalties, QStringLiteral("-"));
    set(kCap, tr("No Salary Cap"));
    set(kCapSpare, QStringLiteral("-"));
    m_financeValues[kCapSpare]->setStyleSheet(QString());
    return;
  }
  double capHit = 0.0;
  // Adds up current salaries of the club's players, without retired players and those on a tryout
  // contract. A sum of 70 million and a penalty of 2 million under a cap of 80 million leave 8
  // million.
  for (const CPlayer* player : g_PlayerList)
    if (player && !player->retired && !player->GetTryoutContract() && player->team == t.id)
      capHit += player->GetCurrentSalary(0, false);
  const qint64 roster = static_cast<qint64>(capHit);
  set(kCapHit, ConvertMoneyToString(ToMoney(static_cast<double>(roster))));
  set(kPenalties, ConvertMoneyToString(static_cast<int>(compensation)));
  set(kCap, ConvertMoneyToString(m_rules->salaryCap));
  const qint64 capSpare = static_cast<qint64>(m_rules->salaryCap) - compensation - roster;
  set(kCapSpare, ConvertMoneyToString(ToMoney(static_cast<double>(capSpare))));
  SetMoneyColour(m_financeValues[kCapSpare], capSpare);
}

// Sets the buttons in steps, with later ones overruling earlier ones: first the state of the
// offer, then the case of the team's own restricted player, then the display mode, and last an
// agreed junior contract. Changing the order changes which buttons end up enabled.
void ContractOfferScreen::updateScreen() {
  CContract* offer = Offer();
  if (!offer) return;
  emit updateActionMenu(kScreenId, -1);
  // Three states: a closed, accepted or exhausted offer gets no buttons; one without the player's
  // consent can be put to him; one he has agreed to can be submitted.
  if (offer->status == CContract::kClosedByPlayer || offer->accepted || (offer->offerSheet && offer->patience == 0)) {
    emit enableSubmitOffer(false);
    emit enableSubmitOfferSheet(false);
    emit enableAskForResponse(false);
  } else if (!offer->agreed && !offer->answerAccepted) {
    emit enableSubmitOffer(false);
    emit enableSubmitOfferSheet(false);
    emit enableAskForResponse(true);
  } else {
    ShowOfferSheetButtons(*offer);
    emit enableAskForResponse(false);
  }
  // Remembered for ShowNormalMode, which must not unlock the box again, and for MeetDemand, which
  // then fills the minor salaries.
  m_twoWayForced = offer->type == CContract::kEntryLevel && m_farmLeague;
  if (m_twoWayForced) {
    m_twoWayBox->setChecked(true);
    m_twoWayBox->setEnabled(false);
  }
  // The team's own restricted player can be sent an offer without his agreement, so the submit
  // button is switched on whatever was set above.
  if (IsOwnRestrictedPlayer()) ShowOfferSheetButtons(*offer);
  FillFinances();

  m_offerSheet = FindMatchableOfferSheet(*m_player, *m_team);
  m_matchPending = m_offerSheet != nullptr;
  if (m_matchPending) {
    ShowMatchMode(*m_offerSheet);
  } else {
    ShowNormalMode(*offer);
  }
  // Fetched again because the display mode may have changed the contracts. An agreed junior offer
  // leaves nothing to negotiate, so its controls are locked and it can only be submitted.
  offer = Offer();
  if (offer && offer->agreed && offer->type == CContract::kJunior && offer->status != CContract::kClosedByPlayer &&
      !m_blocked) {
    m_twoWayBox->setEnabled(false);
    m_terminationCombo->setEnabled(false);
    ShowOfferSheetButtons(*offer);
    emit enableAskForResponse(false);
    emit enableMeedDemand(false);
    m_lengthCombo->setEnabled(false);
  }
}

// Shows the rival sheet's terms in the same widgets, all of them locked, because they can be
// matched but not altered.
void ContractOfferScreen::ShowMatchMode(const CContract& sheet) {
  m_message->setText(tr("Do you want to match this offer?").toHtmlEscaped());
  emit enableSubmitOffer(false);
  emit enableSubmitOfferSheet(false);
  emit enableMatchOffer(true);
  emit enableAskForResponse(false);
  emit enableMeedDemand(false);
  const int years = sheet.GetYearsRemaining();
  {
    const QSignalBlocker block(m_lengthCombo);
    // The combo was built for this team's own range of lengths, which need not include the length
    // of the sheet, so it is filled again with 1 to 10.
    m_lengthCombo->clear();
    for (int n = 1; n <= kMatchLengths; ++n) m_lengthCombo->addItem(QString::number(n), n);
    const int index = m_lengthCombo->findData(years);
    if (index >= 0) m_lengthCombo->setCurrentIndex(index);
  }
  m_lengthCombo->setEnabled(false);
  m_twoWayBox->setChecked(sheet.IsTwoWay());
  m_twoWayBox->setEnabled(false);
  const bool minors = m_twoWayBox->isChecked() && AllowsSeparateMinorSalary(m_rules);
  for (int n = 1; n <= m_rows; ++n) {
    const bool shown = n <= years;
    // Counts from the sheet's current year, so past years are left out: with currentYear 1, the
    // first row shows slot 1. Slots past the salary table are not read.
    const int slot = sheet.currentYear + n - 1;
    const bool inTable = slot < CContract::kYearSlots;
    m_majorLabels[n - 1]->setVisible(shown);
    if (MoneySpinBox* box = MajorBox(n)) {
      if (shown && inTable) SetBoxValue(box, sheet.GetSalary(slot, CContract::kMajor));
      box->setVisible(shown);
      box->setEnabled(false);
    }
    if (n - 1 < m_minorLabels.size()) m_minorLabels[n - 1]->setVisible(shown && minors);
    if (MoneySpinBox* box = MinorBox(n)) {
      if (shown && minors && inTable) SetBoxValue(box, sheet.GetSalary(slot, CContract::kMinor));
      box->setVisible(shown && minors);
      box->setEnabled(false);
    }
  }
  m_minorOptionBox->setChecked(sheet.minorOption);
  m_minorOptionBox->setEnabled(false);
  SelectItemByValue(m_terminationCombo, sheet.terminationClauseLeague);
  m_terminationCombo->setEnabled(false);
  // Blocked because stateChanged would run UpdateContinueButton, which writes the shown roles into
  // the team's own offer.
  for (QCheckBox* box : {m_ntcBox, static_cast<QCheckBox*>(m_nmcBox)}) {
    const QSignalBlocker block(box);
    box->setChecked(box == m_ntcBox ? sheet.ntcOffered : sheet.nmcOffered);
    box->setEnabled(false);
  }
  SelectItemByValue(m_roleCombo, sheet.roleOffered);
  m_roleCombo->setEnabled(false);
  {
    const QSignalBlocker block(m_subRoleCombo);
    m_subRoleCombo->setCurrentIndex(std::min<int>(sheet.supplementaryRoleOffered, kSubRoles - 1));
  }
  m_subRoleCombo->setEnabled(false);
  PlaceClauses(std::max(years, 1));
}

// Shows the player's verdict and then adapts the controls to it. Salary rows within the length are
// filled and shown, those beyond it are reset and hidden.
void ContractOfferScreen::ShowNormalMode(CContract& offer) {
  emit enableMatchOffer(false);
  // After a change of length the player has not yet been asked again, so the old message and mood
  // stay until AskForRespond clears the flag.
  if (!m_lengthChanged) {
    m_moodIcon->setPixmap(GetMoodIconPixmap(offer.patience));
    const ContractOfferVerdict verdict = JudgeContractOffer(*m_player, offer, *m_team, m_freshView, m_maxLength);
    m_message->setText(verdict.message);
    if (verdict.offerSheetButtons && Offer()) ShowOfferSheetButtons(*Offer());
    if (verdict.askOn) emit enableAskForResponse(true);
    if (verdict.blocked) {
      SwitchOffFour();
      // Stays set for the life of the screen, since only setupUi clears it; each later refresh
      // then closes the offer again.
      m_blocked = true;
    }
  }
  // The offer is fetched again after the verdict instead of trusting the reference passed in.
  CContract* current = Offer();
  if (!current) return;
  if (m_blocked) CloseContractOffer(*current);

  if (current->type == CContract::kEntryLevel) {
    // An entry-level length follows the player's demand, not the user: a demand of 3 within 1 to 5
    // gives 3. The minimum is applied last and wins.
    m_length = static_cast<qint16>(std::max(std::min<int>(current->lengthDemand, m_maxLength), m_minLength));
    SelectItemByValue(m_lengthCombo, m_length);
    m_lengthCombo->setEnabled(false);
  }
  // The order decides: a ban on two-way contracts comes first, then a player who may not sign a
  // one-way contract has the box ticked and locked. The box is free for the user in the remaining
  // cases unless it is forced or a qualifying offer rules it out.
  if (!m_player->IsTwoWayEligible(m_league) || (m_team->GetFarmTeamIndex(1) < 0 && m_team->GetFarmTeamIndex(2) < 0) ||
      current->oneWayOnly) {
    m_twoWayBox->setEnabled(false);
  } else if (!m_player->IsOneWayEligible(m_league)) {
    m_twoWayBox->setChecked(true);
    m_twoWayBox->setEnabled(false);
  } else if (!m_twoWayForced &&
             !(!m_player->unrestrictedFreeAgent && !m_player->IsTwoWayQualifyingOfferAllowed(m_league))) {
    m_twoWayBox->setEnabled(true);
  }

  const bool minors = m_twoWayBox->isChecked() && AllowsSeparateMinorSalary(m_rules);
  // The length may exceed the rows that were built, and the label lists below are indexed without
  // a check.
  const int length = std::min<int>(m_length, m_rows);
  if (m_maxLength > 0) {
    qint32 previousMajor = 0;
    qint32 previousMinor = 0;
    // Copies the previous year's amount into a box that still looks untouched: 0, 1, its minimum
    // or that minimum rounded. With 900,000 in year 1 and year 2 at its minimum, year 2 becomes
    // 900,000; a year 3 set to 1,000,000 stays and is carried on to year 4. Year 1 has no
    // predecessor and falls back to its minimum.
    auto carry = [this](MoneySpinBox* box, qint32& previous) {
      if (!box) return;
      const int v = box->value();
      if (v == 0 || v == 1 || v == box->minimum() || v == RoundMoneyAmount(box->minimum(), true))
        SetBoxValue(box, previous);
      box->setSingleStep(GetOfferAmountStep(box->value()));
      box->show();
      box->setEnabled(true);
      previous = box->value();
    };
    for (int n = 1; n <= length; ++n) {
      m_majorLabels[n - 1]->show();
      carry(MajorBox(n), previousMajor);
      MoneySpinBox* minor = MinorBox(n);
      if (minors && minor) {
        m_minorLabels[n - 1]->show();
        carry(minor, previousMinor);
      } else {
        if (n - 1 < m_minorLabels.size()) m_minorLabels[n - 1]->hide();
        if (minor) minor->hide();
      }
    }
  }
  // The refresh straight after a request skips this clean-up once.
  if (m_justAsked) {
    m_justAsked = false;
  } else {
    for (int n = length + 1; n <= m_rows; ++n) {
      m_majorLabels[n - 1]->hide();
      for (MoneySpinBox* box : {MajorBox(n), MinorBox(n)}) {
        if (!box) continue;
        // Resetting the hidden years to their minimum makes them look untouched, so carry fills
        // them when the contract is made longer again.
        if (box->value() > 0) SetBoxValue(box, 0);
        box->hide();
      }
      if (n - 1 < m_minorLabels.size()) m_minorLabels[n - 1]->hide();
    }
  }
  // UpdateContinueButton stores the chosen roles in the offer, so reading them back here keeps the
  // user's choice across refreshes.
  SelectItemByValue(m_roleCombo, current->roleOffered);
  {
    const QSignalBlocker block(m_subRoleCombo);
    m_subRoleCombo->setCurrentIndex(std::min<int>(current->supplementaryRoleOffered, kSubRoles - 1));
  }
  PlaceClauses(length);
}

// Reads the terms from the widgets, where they stay until the offer is put forward; the two roles
// are the exception, being also stored in the offer at each edit.
ContractOfferTerms ContractOfferScreen::CollectTerms() const {
  ContractOfferTerms terms;
  terms.length = std::min<int>(m_length, m_rows);
  for (int n = 1; n <= terms.length; ++n) {
    const MoneySpinBox* major = MajorBox(n);
    // A missing box is entered as -1 so that later years keep their place in the list.
    terms.major.append(major ? major->value() : -1);
    const MoneySpinBox* minor = MinorBox(n);
    // Minor salaries are added only while the list has no gap, so an entry's position is its year:
    // after a missing year 2, year 3 is left out too.
    if (minor && terms.minor.size() == n - 1) terms.minor.append(minor->value());
  }
  terms.twoWay = m_twoWayBox->isChecked();
  terms.termination =
      m_terminationCombo->currentData().isValid() ? m_terminationCombo->currentData().toInt() : m_termination;
  terms.ntc = m_ntcBox->isChecked();
  terms.nmc = m_nmcBox->isChecked();
  terms.role = static_cast<quint16>(m_roleCombo->currentData().toInt());
  terms.subRole = static_cast<quint16>(std::max(0, m_subRoleCombo->currentIndex()));
  terms.minorOption = m_minorOptionBox->isChecked();
  return terms;
}

void ContractOfferScreen::SelectLength(int index) {
  if (!Offer()) return;
  m_length = static_cast<qint16>(m_lengthCombo->itemData(index).toInt());
  // Set before the refresh so that ShowNormalMode does not judge terms the player has not seen.
  // UpdateContinueButton comes last because the refresh may have switched the submit buttons on.
  m_lengthChanged = true;
  updateScreen();
  UpdateContinueButton();
}

void ContractOfferScreen::SelectTerminationClause(int index) {
  if (!Offer()) return;
  m_termination = m_terminationCombo->itemData(index).toInt();
  UpdateContinueButton();
}

void ContractOfferScreen::SetTwoWay() {
  if (!Offer()) return;
  // The refresh shows or hides the minor salary rows to suit the new state of the box.
  updateScreen();
  UpdateContinueButton();
}

void ContractOfferScreen::SetMinorOption() {
  if (!Offer()) return;
  updateScreen();
  UpdateContinueButton();
}

// Goes over all major salary boxes, not just the edited one. Signals are blocked while a rounded
// value is written, or the slot would be called again by its own change.
void ContractOfferScreen::GenerateEvenNumber() {
  for (int n = 1; n <= m_maxLength; ++n) {
    MoneySpinBox* box = MajorBox(n);
    if (!box) continue;
    const qint32 rounded = RoundOfferAmount(box->value());
    if (rounded == box->value()) continue;
    const QSignalBlocker block(box);
    box->setValue(rounded);
  }
}

// Called after an edit. The earlier answer no longer fits the terms, so submitting is switched off
// and asking is switched on, as long as the player has not closed the talks and has patience left.
// The team's own restricted player keeps his submit button.
void ContractOfferScreen::UpdateContinueButton() {
  CContract* offer = Offer();
  if (!offer) return;
  SetOfferedMajorRole(*offer, m_roleCombo->currentData().toInt());
  SetOfferedSupplementaryRole(*offer, std::max(0, m_subRoleCombo->currentIndex()));
  if (m_matchPending) return;
  if (!IsOwnRestrictedPlayer()) {
    emit enableSubmitOffer(false);
    emit enableSubmitOfferSheet(false);
  }
  if (offer->status != CContract::kClosedByPlayer && offer->patience > 0) emit enableAskForResponse(true);
}

void ContractOfferScreen::AskForRespond() {
  CContract* offer = Offer();
  if (!offer || m_matchPending || !m_player->IsNegotiationOpenWithTeam(m_team->id)) return;
  AskForContractResponse(*m_player, *offer, *m_team, CollectTerms());
  // Cleared so that the refresh below judges the new answer; m_justAsked then spares the rows
  // beyond the length in that same refresh.
  m_lengthChanged = false;
  m_justAsked = true;
  m_uncounted = false;
  updateScreen();  // the player's answer is the offer's own state, which says nothing on the event stream
}

// Fills the widgets with what the player asks for. It does not submit or ask: the manager still
// has to do that.
void ContractOfferScreen::MeetDemand() {
  CContract* offer = Offer();
  if (!offer || m_matchPending) return;
  // Read afresh instead of taken from m_room, which dates from when the screen was set up.
  const qint32 room = GetContractOfferRoom(*m_player, *m_team);
  const qint32 secondRoom = m_team->GetPayrollSpareAfterExpiries();
  m_length = static_cast<qint16>(std::clamp<int>(offer->lengthDemand, 0, m_rows));
  const qint32 demand = offer->salaryDemand;
  SelectItemByValue(m_lengthCombo, m_length);
  for (QCheckBox* box : {m_ntcBox, static_cast<QCheckBox*>(m_nmcBox)}) {
    const QSignalBlocker block(box);
    box->setChecked(box == m_ntcBox ? offer->ntcDemand : offer->nmcDemand);
  }
  // A negative code means the player asks for no particular role, and the present choice stays.
  if (offer->roleDemand >= 0) {
    SelectItemByValue(m_roleCombo, offer->roleDemand);
    SetOfferedMajorRole(*offer, offer->roleDemand);
  }
  {
    const QSignalBlocker block(m_subRoleCombo);
    m_subRoleCombo->setCurrentIndex(std::min<int>(offer->supplementaryRoleDemand, kSubRoles - 1));
  }
  SetOfferedSupplementaryRole(*offer, offer->supplementaryRoleDemand);
  {
    const QSignalBlocker block(m_twoWayBox);
    // Starts from a one-way contract; the refresh below ticks the box again where two-way is
    // forced or required.
    m_twoWayBox->setChecked(false);
  }
  bool overBudget = false;
  for (int n = 1; n <= m_length; ++n) {
    if (MoneySpinBox* box = MajorBox(n)) {
      const QSignalBlocker block(box);
      box->setValue(demand);
    }
    // The demand applies to each year alike, but only the first two have a budget to compare with.
    // A demand of 900,000 against a room of 1,000,000 and 800,000 spare for the second year is
    // over budget from two years on.
    if ((n == 1 && demand > room) || (n == 2 && demand > secondRoom)) overBudget = true;
  }
  if (m_player->acceptsTwoWay && m_twoWayForced) {
    // The minor salary is an eleventh of the demand, rounded and then capped: 1,100,000 gives
    // 100,000 before rounding.
    const qint32 minor = std::min(RoundMoneyAmount(demand / 11, true), GetEntryLevelMinorMaximum(m_rules));
    for (int n = 1; n <= m_length; ++n)
      if (MoneySpinBox* box = MinorBox(n)) {
        const QSignalBlocker block(box);
        box->setValue(minor);
      }
  }
  if (m_player->terminationClauseLeague >= 0) {
    SelectItemByValue(m_terminationCombo, m_player->terminationClauseLeague);
    m_termination = m_player->terminationClauseLeague;
  }
  updateScreen();
  // The terms changed: as after any edit, the offer is asked again before it is submitted.
  UpdateContinueButton();
  // The warning comes after the terms are filled in and does not take them back.
  if (overBudget)
    emit openMessageDialog(tr("Attention!"), tr("This contract demand exceeds your budget!"), tr("Ok"), QString(),
                           QString());
}

// Submits what the widgets show and leaves the screen, so no refresh follows.
void ContractOfferScreen::ContinueSlot() {
  CContract* offer = Offer();
  if (!offer || m_matchPending) return;
  SubmitContractOffer(*m_player, *offer, *m_team, CollectTerms());
  m_uncounted = false;
  emit openBackSlot();
}

// Asks for confirmation with the compensation spelled out; nothing is submitted in this method.
void ContractOfferScreen::SubmitOfferSheetSlot() {
  CContract* offer = Offer();
  if (!offer || !m_league) return;
  emit openQuestionDialog(15, DescribeOfferSheetCompensation(m_league, offer));
}

void ContractOfferScreen::MatchOfferSheetSlot() {
  CContract* offer = Offer();
  if (!offer || !m_matchPending) return;
  // The sheet is looked up again because the stored pointer may be out of date by the time the
  // button is pressed. If matching fails, the screen stays in match mode.
  const CContract* sheet = FindMatchableOfferSheet(*m_player, *m_team);
  if (!MatchContractOfferSheet(*m_player, *offer, sheet, *m_team)) return;
  m_matchPending = false;
  m_offerSheet = nullptr;
  emit openHomeScreen(false);
}
