/*
 * Collects the data of up to two new teams for a league and hands them to ExpandLeague(). The
 * constructor chooses default divisions or conferences and cities before AddRow() builds the
 * fields, because the rows start from those choices. Fields are not kept as members, apart from
 * the take-over boxes: AddRow() names them by kind and row, and ReadRow() finds them again by that
 * name. Nothing reaches the league until okReactionSlot() has read the rows and found a city for
 * each, and the dialog stays open if the expansion fails.
 */
#include "ui/screens/league/expandleaguedialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QPushButton>
#include <functional>

#include "ui/screens/league/leaguesettingsscreen.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/records/base/nicknames.h"
#include "world/records/base/wordtables.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {

constexpr int kLeft = 25;
constexpr int kRowHeight = 20;
constexpr int kHeaderY = 85;
// With a step of 35 the rows lie at y 120 and 155. The second ends at 175, above the draft header
// at 200, so a third row would run into it.
constexpr int kFirstRowY = 120;
constexpr int kRowStep = 35;
constexpr int kDraftHeaderY = 200;
constexpr int kDraftRowsY = 235;
constexpr int kCaptionWidth = 185;
constexpr int kPopupHeight = 95;
constexpr int kCheckBoxSize = 20;
// The fixed default cities of a modern world's league 0 of 30 teams, by row.
constexpr int kModernDefaultCities[ExpandLeagueDialog::kRows] = {79471, 65235};
constexpr int kModernDefaultTeams = 30;

// Widths of the row's fields in row order (the take-over box follows).
constexpr int kTargetWidth = 120, kNameWidth = 120, kNicknameWidth = 120, kAbbreviationWidth = 45, kLoyaltyWidth = 90,
              kMarketWidth = 100, kCityWidth = 160, kArenaWidth = 130, kTakeOverWidth = 75;

// Gives "city_1" for the base "city" and row 1. AddRow() and ReadRow() must use the same bases, or
// a field reads as empty.
QString Name(const char* base, int row) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(row); }

template <typename Label>
Label* AddLabel(QWidget* parent, const QString& text, const QRect& geometry) {
  auto* label = new Label(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setGeometry(geometry);
  return label;
}

// The first slot with the fewest teams, slots without teams never; -1 when none has teams.
int FewestTeams(int slotCount, const std::function<int(int)>& count) {
  int chosen = -1, fewest = 0;
  for (int s = 0; s < slotCount; ++s) {
    const int n = count(s);
    // The strict comparison keeps the first slot on a tie: counts of 5, 4, 0 and 4 choose slot 1,
    // and the empty slot 2 is passed over.
    if (n > 0 && (chosen < 0 || n < fewest)) {
      chosen = s;
      fewest = n;
    }
  }
  return chosen;
}

}  // namespace

ExpandLeagueDialog::ExpandLeagueDialog(QWidget* parent, int leagueIndex, int width, int height, const QString& title,
                                       const QString& message, const QString& okText, const QString& cancelText,
                                       const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText), league(leagueIndex) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  const CLeague* record = GetLeagueByIndex(league);
  // Must run before AddRow(), which reads the chosen slots to fill and preselect the target box.
  ChooseDefaultTargets();

  // One text per entry of g_CityList in the same order, with an empty one for a null city, so that
  // a position in cityTexts is also the city's index. ReadRow() depends on this.
  cityTexts.reserve(g_CityList.size());
  for (const CCity* city : qAsConst(g_CityList)) cityTexts << (city ? city->GetNameWithStateAndNation() : QString());

  const struct {
    const char* caption;
    int width;
  } headers[] = {{QT_TR_NOOP("Target"), kTargetWidth},       {QT_TR_NOOP("Name"), kNameWidth},
                 {QT_TR_NOOP("Nickname"), kNicknameWidth},   {QT_TR_NOOP("Abbr."), kAbbreviationWidth},
                 {QT_TR_NOOP("Fan Loyalty"), kLoyaltyWidth}, {QT_TR_NOOP("Market Size"), kMarketWidth},
                 {QT_TR_NOOP("City"), kCityWidth},           {QT_TR_NOOP("Arena Name"), kArenaWidth},
                 {QT_TR_NOOP("Take Over"), kTakeOverWidth}};
  int x = kLeft;
  for (const auto& h : headers) {
    AddLabel<HeaderLabelDialog>(panel, tr(h.caption), {x, kHeaderY, h.width, kRowHeight});
    x += h.width;
  }

  int defaults[kRows] = {-1, -1};
  // The fixed cities apply only to league 0 of a modern world while it has exactly 30 teams, and
  // only where the index leads to a city.
  if (record && record->GetTeamCount(-1, -1) == kModernDefaultTeams && WorldGameMode() == kModernWorld &&
      record->id == 0) {
    for (int row = 0; row < kRows; ++row)
      if (GetCityByIndex(kModernDefaultCities[row])) defaults[row] = kModernDefaultCities[row];
  }
  const CNation* nation = record ? GetNationByIndex(record->nationIndex) : nullptr;
  // Rows still without a city draw one from the league's nation. If the draw gives no valid city
  // the row keeps -1 and starts with placeholder texts and an empty city field.
  for (int row = 0; row < kRows; ++row) {
    if (defaults[row] >= 0 || !nation) continue;
    const int drawn = nation->PickRandomCity(true);
    defaults[row] = GetCityByIndex(drawn) ? drawn : -1;
  }
  for (int row = 0; row < kRows; ++row) AddRow(row, defaults[row]);
  AddDraftSummary();

  // The dialog is built even for an unknown league or nation, but then cannot be confirmed.
  if (okButton) okButton->setEnabled(record && nation);
}

void ExpandLeagueDialog::ChooseDefaultTargets() {
  const CLeague* record = GetLeagueByIndex(league);
  if (!record) return;
  // Divisions take precedence over conferences. A league with neither leaves both arrays
  // untouched, and AddRow() offers the league itself as the only target.
  if (record->CountDivisions() != 0) {
    const auto teams = [record](int d) { return int(record->GetTeamCount(-1, d)); };
    defaultDivision[0] = FewestTeams(CLeague::kDivisionSlots, teams);
    // The second choice counts the first new team as already placed. Divisions with 7, 7 and 8
    // teams give slot 0, then count as 8, 7 and 8 and give slot 1; with 7, 8 and 8 both teams go
    // to slot 0.
    defaultDivision[1] =
        FewestTeams(CLeague::kDivisionSlots, [&](int d) { return teams(d) + (d == defaultDivision[0] ? 1 : 0); });
  } else if (record->CountConferences() != 0) {
    const auto teams = [record](int c) { return int(record->GetTeamCount(c, -1)); };
    // Same rule as for divisions: conferences of 15 and 15 get one team each.
    defaultConference[0] = FewestTeams(CLeague::kConferenceSlots, teams);
    defaultConference[1] =
        FewestTeams(CLeague::kConferenceSlots, [&](int c) { return teams(c) + (c == defaultConference[0] ? 1 : 0); });
  }
}

void ExpandLeagueDialog::AddRow(int row, int defaultCity) {
  const CLeague* record = GetLeagueByIndex(league);
  const CCity* city = GetCityByIndex(defaultCity);
  const int y = kFirstRowY + kRowStep * row;
  int x = kLeft;
  // Places a field at the running x and moves on by its width plus 1. The headers have no such
  // gap, so after eight fields the take-over box stands at 918 while its header starts at 910.
  const auto place = [&x, y](QWidget* widget, const QString& name, int width) {
    widget->setObjectName(name);
    widget->setGeometry(x, y, width, kRowHeight);
    x += width + 1;
  };

  auto* target = new ComboBox(panel);
  place(target, Name("target", row), kTargetWidth);
  if (record && defaultDivision[row] >= 0) {
    // Only named slots are listed, so a list position can differ from the slot number: with slots
    // 0 and 2 named, slot 2 is the second item. The number is therefore stored as the item's data,
    // and the default is selected by findData().
    for (int d = 0; d < CLeague::kDivisionSlots; ++d)
      if (!record->GetDivisionName(d).isEmpty()) target->addItem(record->GetDivisionName(d), d);
    target->setCurrentIndex(target->findData(defaultDivision[row]));
  } else if (record && defaultConference[row] >= 0) {
    for (int c = 0; c < CLeague::kConferenceSlots; ++c)
      if (!record->GetConferenceName(c).isEmpty()) target->addItem(record->GetConferenceName(c), c);
    target->setCurrentIndex(target->findData(defaultConference[row]));
  } else {
    target->addItem(record ? record->name : QString());
  }

  auto* name = new LineEdit(panel);
  place(name, Name("team_name", row), kNameWidth);
  name->setText(city ? city->GetName() : tr("Teamname"));
  auto* nickname = new LineEdit(panel);
  place(nickname, Name("team_nickname", row), kNicknameWidth);
  nickname->setText(GetRandomNickName());
  auto* abbreviation = new LineEdit(panel);
  place(abbreviation, Name("team_abb", row), kAbbreviationWidth);
  abbreviation->setText(row == 0 ? QStringLiteral("AB1") : QStringLiteral("AB2"));

  auto* loyalty = new ComboBox(panel);
  place(loyalty, Name("fan_loyalty", row), kLoyaltyWidth);
  // Items are added in the order of their values from 0, because ReadRow() stores the box's index
  // as the value itself. The market sizes below follow the same rule.
  for (qint16 v = 0; v <= 4; ++v) loyalty->addItem(ConvertFanLoyaltyToString(v));
  loyalty->setCurrentIndex(row == 0 ? 2 : 4);
  auto* market = new ComboBox(panel);
  place(market, Name("market_size", row), kMarketWidth);
  for (qint16 v = 0; v <= 5; ++v) market->addItem(ConvertMarketSizeToString(v));
  market->setCurrentIndex(row == 0 ? 2 : 3);
  for (ComboBox* box : {target, loyalty, market}) box->view()->setMinimumHeight(kPopupHeight);

  auto* cityEdit = new LineEdit(panel);
  place(cityEdit, Name("city", row), kCityWidth);
  cityEdit->setText(city ? city->GetNameWithStateAndNation() : QString());
  // Suggestions ignore case, but ReadRow() compares the text exactly, so a city should be picked
  // from the list to get its full spelling. The line edit owns the completer.
  auto* completer = new QCompleter(cityTexts, cityEdit);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  cityEdit->setCompleter(completer);
  auto* arena = new LineEdit(panel);
  place(arena, Name("arena_name", row), kArenaWidth);
  arena->setText(city ? tr("%1 Arena").arg(city->GetName()) : tr("Arena Name"));

  auto* box = new CheckBoxWhite(panel);
  box->setObjectName(QStringLiteral("noSpacing"));
  box->setGeometry(x, y, kCheckBoxSize, kCheckBoxSize);
  takeOver[row] = box;
  connect(box, &QCheckBox::stateChanged, this,
          row == 0 ? &ExpandLeagueDialog::SelectTeamOne : &ExpandLeagueDialog::SelectTeamTwo);
}

void ExpandLeagueDialog::AddDraftSummary() {
  const CLeague* record = GetLeagueByIndex(league);
  const int fullWidth = panel->width() - 49;
  AddLabel<HeaderLabelDialog>(panel, tr("%1 Expansion Draft").arg(record ? record->abbreviation : QString()).toUpper(),
                              {kLeft, kDraftHeaderY, fullWidth, 22});
  // Display text only; ReadRow() takes nothing from these lines.
  const struct {
    const char* caption;
    const char* value;
  } lines[] = {{QT_TR_NOOP("Number of protected Players:"), "16"},
               {QT_TR_NOOP("Draft Rounds:"), "35"},
               {QT_TR_NOOP("Draft Mode:"), QT_TR_NOOP("Serpentine")}};
  for (int i = 0; i < 3; ++i) {
    const int y = kDraftRowsY + kRowHeight * i;
    AddLabel<BoxRowLabel>(panel, tr(lines[i].caption), {kLeft, y, kCaptionWidth, kRowHeight});
    AddLabel<BoxRowLabel>(panel, tr(lines[i].value), {kLeft + kCaptionWidth, y, fullWidth - kCaptionWidth, kRowHeight});
  }
}

ExpansionRow ExpandLeagueDialog::ReadRow(int row) const {
  ExpansionRow out;
  const auto text = [this, row](const char* base) {
    // A field that is not found reads as an empty text, and a missing box below as index 0, so a
    // row can be read without null checks.
    const auto* edit = panel->findChild<QLineEdit*>(Name(base, row));
    return edit ? edit->text() : QString();
  };
  const auto index = [this, row](const char* base) {
    const auto* box = panel->findChild<QComboBox*>(Name(base, row));
    return box ? box->currentIndex() : 0;
  };
  // An item without data (the league's own) reads as 0.
  const auto* target = panel->findChild<QComboBox*>(Name("target", row));
  out.target = target ? target->currentData().toInt() : 0;
  out.name = text("team_name");
  out.nickname = text("team_nickname");
  out.abbreviation = text("team_abb");
  // A box with no selection has index -1, which is raised to 0 first; cast directly to quint16 it
  // would become 65535.
  out.fanLoyalty = quint16(qMax(0, index("fan_loyalty")));
  out.marketSize = quint16(qMax(0, index("market_size")));
  const QString city = text("city");
  // An empty field must not be searched for, as it would match the empty text that stands for a
  // null city. A text not in the list also gives -1, which okReactionSlot() reports.
  out.city = city.isEmpty() ? -1 : int(cityTexts.indexOf(city));
  out.arenaName = text("arena_name");
  out.takeOver = row < kRows && takeOver[row] && takeOver[row]->isChecked();
  return out;
}

void ExpandLeagueDialog::okReactionSlot() {
  if (okButton && !okButton->isEnabled()) return;
  // Outside commissioner mode OK just closes the dialog and the league stays unchanged.
  if (!LeagueSettingsScreen::CommissionerMode()) {
    emit closeDialog();
    return;
  }
  QList<ExpansionRow> rows;
  for (int row = 0; row < qMin<int>(numberOfTeams, kRows); ++row) {
    rows << ReadRow(row);
    // Each row is checked before the expansion starts, so a wrong city in the second row does not
    // leave the league with only the first team added.
    if (!GetCityByIndex(rows.last().city)) {
      emit openMessageDialog(tr("Attention"),
                             tr("No city is called \"%1\". Please choose the city of the new team from the list.")
                                 .arg(panel->findChild<QLineEdit*>(Name("city", row))->text()),
                             tr("OK"), QString(), QString());
      return;
    }
  }
  const FictionalProgress progress{[this](int steps) { emit OpenProgressBar(steps); },
                                   [this](int step, const QString& text) {
                                     emit UpdateProgressBar(step, text);
                                     // Lets the progress bar repaint while the work keeps this
                                     // thread busy.
                                     QCoreApplication::processEvents();
                                   },
                                   [this] { emit CloseProgressBar(); }};
  // Pending events run during the work: a second OK must not start it again.
  if (okButton) okButton->setEnabled(false);
  // Cancel is locked as well, since a click handled in between could close the dialog while this
  // method is still using it.
  if (cancelButton) cancelButton->setEnabled(false);
  const bool expanded = ExpandLeague(league, rows, progress);
  // Both buttons are released before the result is looked at, so that after a failure the rows can
  // be changed and tried again.
  if (okButton) okButton->setEnabled(true);
  if (cancelButton) cancelButton->setEnabled(true);
  if (!expanded) {
    emit openMessageDialog(tr("Attention"), tr("The league could not be expanded."), tr("OK"), QString(), QString());
    return;
  }
  emit ReloadUpperArea();
  emit updateLeagueEditScreen();
  emit closeDialog();
}

// Makes the boxes exclusive: the given row ends up ticked, whatever its box showed before, and the
// other one is cleared.
void ExpandLeagueDialog::SelectTakeOver(int row) {
  for (int r = 0; r < kRows; ++r) {
    if (!takeOver[r]) continue;
    // Without the block, ticking box 1 while box 0 is ticked would clear box 0, whose stateChanged
    // would call SelectTeamOne() and tick it again. The earlier blocking state is put back
    // afterwards.
    const bool blocked = takeOver[r]->blockSignals(true);
    takeOver[r]->setChecked(r == row);
    takeOver[r]->blockSignals(blocked);
  }
}

void ExpandLeagueDialog::SelectTeamOne() { SelectTakeOver(0); }

void ExpandLeagueDialog::SelectTeamTwo() { SelectTakeOver(1); }

void ExpandLeagueDialog::SelectNumberOfTeams(int index) {
  // Team counts by list position. Index 0 gives 1 and index 1 gives 2; the larger counts are cut
  // to the number of rows, so index 2 (4 teams) also gives 2.
  static const quint16 kCounts[] = {1, 2, 4, 6, 8};
  if (index < 0 || index >= 5) return;
  // The dialog builds two rows; the procedure reads one row per new team.
  numberOfTeams = qMin<quint16>(kCounts[index], kRows);
}
