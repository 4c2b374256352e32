// Step 1: the league-structure page. Conference and division names in their editors, and one row
// per team of the league (name, nickname, abbreviation, nation, city, market, fans, arena,
// capacity) filtered by the conference and division tabs.
#include <QAbstractItemView>
#include <QCompleter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalMapper>
#include <QTextEdit>

#include "ui/screens/fictional/startfictionalgamedialog.h"
#include "ui/screens/fictional/wizardwidgets.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/fictional/fictionalleague.h"
#include "world/leagues/league.h"
#include "world/records/arena.h"
#include "world/records/base/folders.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

// Builds the page for conference, division and team names, filters its team rows by the selected
// tabs and passes the edited values on. BuildStructurePage makes the fixed widgets once, then
// refills the name editors and creates new team rows on each visit. Conferences and divisions are
// held as numbers, with -1 for no selection; SelectConference and SelectDivision update them and
// showConfAndDiv lays out the matching rows. ApplyStructurePage collects the editors and rows,
// then resets the selection for the next league.
constexpr int kRowHeight = 20;
constexpr int kRowPitch = 22;
// Three conferences with three division editors each. They stand for slots 0 to 2, 4 to 6 and 8 to
// 10, since every conference spans four slots.
constexpr int kEditors = 9;

// The heading and the row widgets have separate positions because they can differ: the capacity
// heading is 95 wide, its spin box 90.
struct Column {
  const char* header;
  int headerX;
  int headerWidth;
  int x;
  int width;
};
// In row order: name, nickname, abbreviation, nation, city, market, fans, arena, capacity.
constexpr Column kColumns[] = {
    {"TEAM NAME", 10, 135, 10, 135}, {"TEAM NICKNAME", 147, 135, 147, 135}, {"ABB", 284, 50, 284, 50},
    {"NATION", 336, 170, 336, 170},  {"CITY", 508, 140, 508, 140},          {"MARKET", 650, 80, 650, 80},
    {"FANS", 732, 90, 732, 90},      {"ARENA", 824, 90, 824, 90},           {"CAP", 916, 95, 916, 90},
};

// A path inside a style sheet's url("…").
QString QuotedUrl(const QString& path) {
  QString escaped = path;
  // Backslashes are doubled first. In the other order the backslash put before a quote would
  // itself be doubled, and the quote would end the url early.
  escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
  return QStringLiteral("url(\"%1\")").arg(escaped);
}

QString TabStyle(const char* colour, const QString& image, const QString& hoverImage) {
  // All three values go into a single arg() call, which replaces the markers in one pass. A path
  // that happens to contain "%2" is therefore not replaced again.
  return QStringLiteral(
             "QPushButton { color: %1; font-family: Arimo; font-size: 12px; border-image: %2 strech 25 24; "
             "border-right: 1px transparent; border-left: 1px transparent;} QPushButton:flat { border: none; } "
             "QPushButton:hover { color: #d9dde8; border-image: %3 strech 25 24;}")
      .arg(QLatin1String(colour), QuotedUrl(image), QuotedUrl(hoverImage));
}

// Division editor k edits division slot 4 * (k / 3) + k % 3.
int EditorSlot(int editor) { return 4 * (editor / 3) + editor % 3; }

QString StructureHelpText(quint16 kind) {
  QString text = StartFictionalGameDialog::tr(
      "On this screen you specify the names of the teams in the league, their location and arenas. Team, division, "
      "and conference names can be changed to whatever you wish. <br><br>The nation selected will determine which "
      "cities are available to be selected in the City field. <br><br>The Market setting refers to the number of "
      "hockey fans in the local market, ranging from none (Very Small) to major NHL market-sized (Huge), while Fans "
      "refers to fan loyalty: the tendency of fan support to remain strong regardless of the success (or lack of it) "
      "the team. <br><br>Arena Capacity includes all seats, including standing room and luxury boxes.");
  if (kind == 1)
    text.replace(QStringLiteral("teams in the league,"), StartFictionalGameDialog::tr("teams in the farm league,"));
  else if (kind == 2)
    text.replace(QStringLiteral("teams in the league,"), StartFictionalGameDialog::tr("teams in the junior league,"));
  return text;
}

// The display names of a nation's cities for the completer; no nation gives an empty list, and
// null entries are skipped.
QStringList CityNames(const CNation* nation) {
  QStringList names;
  if (!nation) return names;
  names.reserve(nation->cities.size());
  for (const CCity* city : nation->cities)
    if (city) names << city->GetNameWithState();
  return names;
}

// The completer belongs to the given parent, not to the line edit that uses it, which is why
// changeTeamNation has to delete a replaced one itself.
QCompleter* CityCompleter(const QStringList& names, QObject* parent) {
  auto* completer = new QCompleter(names, parent);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  return completer;
}

// Names the widget by team index and league id, so team 14 of league 2 gets "_TeamName14_2".
// changeTeamNation rebuilds these names to find a row's widgets. It starts hidden and without a
// position; showConfAndDiv gives it both.
template <class T>
T* MakeRowWidget(QWidget* content, const char* pattern, int teamIndex, int leagueId) {
  auto* widget = new T(content);
  widget->setObjectName(QString::fromLatin1(pattern).arg(teamIndex).arg(leagueId));
  widget->hide();
  return widget;
}

// Inactive teams keep their place in the team list but get no row.
bool IsLeagueTeam(const CTeam* team, const CLeague* league) {
  return team && league && team->active && team->league == league->id;
}

}  // namespace

// The order must be that of kColumns, because showConfAndDiv pairs widgets and columns by index.
QList<QWidget*> StartFictionalGameDialog::TeamRow::Widgets() const {
  return {name, nickname, abbreviation, nation, city, market, fans, arena, capacity};
}

void StartFictionalGameDialog::BuildStructurePage() {
  ShowOnly(structurePage, teamRowsArea);
  SetHeader(tr("EDIT LEAGUE STRUCTURE"));
  // The tabs are made together with the other fixed widgets, so a missing first tab means that
  // none of them exist yet.
  const bool firstVisit = conferenceTabs[0] == nullptr;
  if (firstVisit) {
    BuildStructureFixedWidgets();
  } else if (auto* help = structurePage->findChild<QTextEdit*>(QStringLiteral("speech_bubble_content"),
                                                               Qt::FindDirectChildrenOnly)) {
    help->setHtml(StructureHelpText(newLeagueKind));
  }
  auto* section = wizard::Child<HeaderLabelDialog>(structurePage, QStringLiteral("league_team_header"));
  wizard::PlainLabel(section, tr("LEAGUE / TEAM INFORMATIONS"), QRect(10, 88, 250, 28), false);
  // Must come before SetTabStyles, which only applies the two styles prepared here.
  BuildTabStyles();

  // Tabs and editors: conference 1 and division 1 selected, the editors hidden until chosen.
  FillNameEditors();
  conferenceTabs[0]->show();
  conferenceTabs[1]->show();
  conferenceTabs[2]->hide();
  SetTabStyles(conferenceTabs, 0);
  for (QPushButton* tab : divisionTabs) tab->show();
  SetTabStyles(divisionTabs, 0);

  const int conferences = currentLeague ? currentLeague->CountConferences() : 0;
  // This replaces the plain start state set above. A league without conferences shows no
  // conference tabs, and its division tabs follow the divisions of conference 0.
  if (conferences > 0) {
    for (int c = 0; c < 3; ++c) conferenceTabs[c]->setVisible(c < conferences);
  } else {
    for (QPushButton* tab : conferenceTabs) tab->hide();
    const int divisions = currentLeague ? currentLeague->CountDivisionsInConference(0) : 0;
    for (int d = 0; d < 3; ++d) divisionTabs[d]->setVisible(d < divisions);
  }

  // The rows must exist before the selection below is applied, as showConfAndDiv can only place
  // rows found in m_rows.
  BuildTeamRows();

  const int divisions = currentLeague ? currentLeague->CountDivisions() : 0;
  if (divisions > 0) {
    // The first division is selected directly, so its name editor has to be shown here as well.
    selectedDivision = 0;
    if (auto* editor = structurePage->findChild<LineEdit*>(QStringLiteral("div0"))) editor->show();
  } else {
    for (QPushButton* tab : divisionTabs) tab->hide();
  }
  if (conferences > 0) {
    selectedConference = 0;
    selectConf1();
  } else {
    for (int d = 0; d < 3; ++d)
      if (d >= divisions) divisionTabs[d]->hide();
    // With no conference selected (-1), the rows are filtered by division alone, or not at all if
    // there is no division either.
    showConfAndDiv();
  }
  AddStepButtons(structurePage);
}

void StartFictionalGameDialog::BuildStructureFixedWidgets() {
  auto* assistant = new QLabel(structurePage);
  assistant->setObjectName(QStringLiteral("wizard_assistant_step_2"));
  assistant->setGeometry(leaguePage->width() - 400, leaguePage->height() - 767, 380, 747);
  assistant->show();
  auto* bubble = new QLabel(structurePage);
  bubble->setObjectName(QStringLiteral("speech_bubble_alt"));
  bubble->setGeometry(365, 69, 385, 195);
  bubble->show();
  auto* help = new QTextEdit(structurePage);
  help->setObjectName(QStringLiteral("speech_bubble_content"));
  help->setGeometry(377, 75, 355, 178);
  help->setReadOnly(true);
  help->setFrameShape(QFrame::NoFrame);
  help->setHtml(StructureHelpText(newLeagueKind));
  help->show();
  auto* band = new QLabel(structurePage);
  band->setObjectName(QStringLiteral("semi_transparent_white"));
  band->setGeometry(0, 343, 1024, 405);
  band->show();
  // The grid scrolls over the band.
  teamRowsArea->raise();

  const char* const conferenceNames[] = {"Conference 1", "Conference 2", "Conference 3"};
  const char* const divisionNames[] = {"Division 1", "Division 2", "Division 3"};
  int x = 10;
  for (int c = 0; c < 3; ++c) {
    conferenceTabs[c] = new QPushButton(tr(conferenceNames[c]), structurePage);
    // The tabs stand side by side with a gap of 5: conferences at 10, 115 and 220, divisions at
    // 10, 100 and 190.
    conferenceTabs[c]->setGeometry(c == 1 ? conferenceTabs[0]->width() + 15 : x, 138, 100, 30);
    x = conferenceTabs[c]->x() + conferenceTabs[c]->width() + 5;
    connect(conferenceTabs[c], &QPushButton::clicked, this, [this, c] { SelectConference(c); });
  }
  x = 10;
  for (int d = 0; d < 3; ++d) {
    divisionTabs[d] = new QPushButton(tr(divisionNames[d]), structurePage);
    divisionTabs[d]->setGeometry(d == 1 ? divisionTabs[0]->width() + 15 : x, 228, 85, 30);
    x = divisionTabs[d]->x() + divisionTabs[d]->width() + 5;
    connect(divisionTabs[d], &QPushButton::clicked, this, [this, d] { SelectDivision(d); });
  }
  // The three editors share one place and at most one is shown. They are named conf1 to conf3,
  // while the division editors count from div0 to div8.
  for (int c = 1; c <= 3; ++c) {
    auto* editor = new LineEdit(structurePage);
    editor->setObjectName(QStringLiteral("conf%1").arg(c));
    editor->setGeometry(10, 178, 325, 20);
    editor->hide();
  }
  for (int k = 0; k < kEditors; ++k) {
    auto* editor = new LineEdit(structurePage);
    editor->setObjectName(QStringLiteral("div%1").arg(k));
    editor->setGeometry(10, 268, 325, 20);
    editor->hide();
  }
  for (const Column& column : kColumns) {
    auto* heading = new TransparentHeaderLabel(structurePage);
    heading->setObjectName(QStringLiteral("small"));
    wizard::PlainLabel(heading, tr(column.header), QRect(column.headerX, 353, column.headerWidth, kRowHeight), false);
  }
  // Raised again because the tabs, editors and headings made since the first raise were stacked
  // above it.
  teamRowsArea->raise();
}

void StartFictionalGameDialog::BuildTabStyles() {
  const QString folder = g_FolderList.value(VKR_APP_DATA) + QStringLiteral("/skins/default/buttons/");
  selectedTabStyle = TabStyle("#d9dde8", folder + QStringLiteral("filter_button_up.png"),
                              folder + QStringLiteral("filter_button_over.png"));
  tabStyle = TabStyle("#0171A5", folder + QStringLiteral("filter_button_disabled.png"),
                      folder + QStringLiteral("filter_button_over.png"));
}

void StartFictionalGameDialog::SetTabStyles(QPushButton* const tabs[3], int selected) {
  for (int i = 0; i < 3; ++i) tabs[i]->setStyleSheet(i == selected ? selectedTabStyle : tabStyle);
}

// Refills all the editors for the current league on each visit and hides them. A slot the league
// does not have gets an empty text, so no name of the previous league remains.
void StartFictionalGameDialog::FillNameEditors() {
  for (int c = 0; c < 3; ++c) {
    auto* editor = structurePage->findChild<LineEdit*>(QStringLiteral("conf%1").arg(c + 1));
    if (!editor) continue;
    editor->setText(currentLeague && currentLeague->GetConferenceCount() > c ? currentLeague->GetConferenceName(c)
                                                                             : QString());
    editor->hide();
  }
  for (int k = 0; k < kEditors; ++k) {
    auto* editor = structurePage->findChild<LineEdit*>(QStringLiteral("div%1").arg(k));
    if (!editor) continue;
    // Editor 3, the first division of the second conference, reads slot 4; with four or fewer
    // divisions in the league it stays empty.
    const int slot = EditorSlot(k);
    editor->setText(currentLeague && slot < currentLeague->GetDivisionCount() ? currentLeague->GetDivisionName(slot)
                                                                              : QString());
    editor->hide();
  }
}

void StartFictionalGameDialog::BuildTeamRows() {
  // Drops only the records of the rows; their widgets belong to structureContent.
  m_rows.clear();
  if (!currentLeague) return;
  emit OpenProgressBar(currentLeague->GetTeamCount(-1, -1));
  // Made anew for each build, so its keys belong to this set of rows only.
  nationMapper = new QSignalMapper(this);
  const wizard::NationList nations = wizard::SortedNations();
  const QStringList markets = {tr("Very Small"), tr("Small"), tr("Average"), tr("Big"), tr("Very Big"), tr("Huge")};
  const QStringList loyalties = {tr("Disloyal"), tr("Normal"), tr("Loyal"), tr("Very Loyal"), tr("Fanatic")};
  const int leagueId = currentLeague->id;
  QStringList cityNames;
  // No row can have this id, since a team without a nation has -1. Neighbouring rows of one nation
  // share a list instead of collecting it again.
  int namesNation = -2;  // the nation id the city names belong to; the first row starts a list

  // import() returns at once while this is set, so the world is not imported in the middle of the
  // build.
  m_working = true;
  for (int i = 0; i < g_TeamList.size(); ++i) {
    const CTeam* team = g_TeamList.at(i);
    if (!IsLeagueTeam(team, currentLeague)) continue;
    ReportProgress(m_rows.size(), tr("Create Teams ..."));
    TeamRow row;
    row.teamIndex = i;
    row.name = MakeRowWidget<LineEdit>(structureContent, "_TeamName%1_%2", i, leagueId);
    row.name->setText(team->GetName(true));
    row.nickname = MakeRowWidget<LineEdit>(structureContent, "_TeamNickName%1_%2", i, leagueId);
    row.nickname->setText(team->nickname);
    row.abbreviation = MakeRowWidget<LineEdit>(structureContent, "_TeamAbb%1_%2", i, leagueId);
    row.abbreviation->setText(team->abbreviation3);

    const CCity* city = team->city >= 0 && team->city < g_CityList.size() ? GetCityByIndex(team->city) : nullptr;
    row.nation = MakeRowWidget<ComboBox>(structureContent, "_TeamNation%1_%2", i, leagueId);
    row.nation->view()->setMinimumHeight(50);
    wizard::FillNationCombo(row.nation, nations);
    // A team without a valid city starts at the first nation in the list.
    row.nation->setCurrentIndex(city ? row.nation->findData(city->GetNationIndex()) : 0);
    const QString key = QString::number(i);
    // The activated signal comes only from a choice by the user, so setting the index above does
    // not clear the city.
    connect(row.nation, qOverload<int>(&QComboBox::activated), nationMapper, qOverload<>(&QSignalMapper::map));
    // The key is the team's list index as text, which changeTeamNation receives and puts into the
    // widget names.
    nationMapper->setMapping(row.nation, key);

    row.city = MakeRowWidget<LineEdit>(structureContent, "_TeamCity%1_%2", i, leagueId);
    row.city->setText(city ? city->GetNameWithState() : QString());
    const CNation* nation = city ? GetNationByIndex(city->GetNationIndex()) : nullptr;
    const int nationId = nation ? nation->GetId() : -1;
    if (m_rows.isEmpty() || nationId != namesNation) {
      cityNames = CityNames(nation);
      namesNation = nationId;
    }
    row.city->setCompleter(CityCompleter(cityNames, structureContent));

    row.market = MakeRowWidget<ComboBox>(structureContent, "_TeamMarket%1_%2", i, leagueId);
    row.market->addItems(markets);
    row.market->view()->setMinimumHeight(75);
    // The stored value is the position in the list, and ApplyStructurePage reads it back the same
    // way. The order of the texts must therefore not change; the same holds for the fans.
    row.market->setCurrentIndex(team->market);
    row.fans = MakeRowWidget<ComboBox>(structureContent, "_TeamFans%1_%2", i, leagueId);
    row.fans->addItems(loyalties);
    row.fans->view()->setMinimumHeight(75);
    row.fans->setCurrentIndex(team->fans);

    const CArena* arena = team->arena >= 0 ? GetArenaByIndex(team->arena) : nullptr;
    row.arena = MakeRowWidget<LineEdit>(structureContent, "_TeamArena%1_%2", i, leagueId);
    row.arena->setText(arena ? arena->name : QString());
    row.capacity = MakeRowWidget<SpinBox>(structureContent, "_TeamArenaCap%1_%2", i, leagueId);
    row.capacity->setRange(1000, 25000);
    // A team without an arena gives 0, which the range raises to 1000.
    row.capacity->setValue(arena ? arena->capacity : 0);
    m_rows.append(row);
  }
  m_working = false;
  connect(nationMapper, &QSignalMapper::mappedString, this, &StartFictionalGameDialog::changeTeamNation);
  emit CloseProgressBar();
}

// Shows the rows that match the selection, packed from the top without gaps, and hides the others.
// A selection of -1 matches every team.
void StartFictionalGameDialog::showConfAndDiv() {
  int placed = 0;
  for (const TeamRow& row : qAsConst(m_rows)) {
    const CTeam* team = GetTeamByIndex(row.teamIndex);
    const bool visible = team && (selectedConference == -1 || selectedConference == team->conference) &&
                         (selectedDivision == -1 || selectedDivision == team->division);
    const QList<QWidget*> widgets = row.Widgets();
    if (!visible) {
      for (QWidget* widget : widgets) widget->hide();
      continue;
    }
    for (int c = 0; c < widgets.size(); ++c) {
      // The position counts visible rows only: the third one lies at 22 * 2 = 44, whatever its
      // index in m_rows.
      widgets.at(c)->setGeometry(kColumns[c].x, kRowPitch * placed, kColumns[c].width, kRowHeight);
      widgets.at(c)->show();
    }
    ++placed;
  }
  // The height follows the visible rows, so the area scrolls just as far as the filter needs; 15
  // rows give 330.
  structureContent->setGeometry(0, 0, 1024, kRowPitch * placed);
  teamRowsArea->show();
}

void StartFictionalGameDialog::SelectConference(int conference) {
  // The division position carries over; no division selected stays so.
  if (selectedDivision != -1) selectedDivision = 4 * conference + (selectedDivision - 4 * qMax(selectedConference, 0));
  selectedConference = conference;
  const int divisions = currentLeague ? currentLeague->CountDivisionsInConference(conference) : 0;
  for (int d = 0; d < 3; ++d) divisionTabs[d]->setVisible(d < divisions);
  for (int c = 0; c < 3; ++c)
    if (auto* editor = structurePage->findChild<LineEdit*>(QStringLiteral("conf%1").arg(c + 1)))
      editor->setVisible(c == conference);
  SetTabStyles(conferenceTabs, conference);
  // The division's place within its conference. Slot 2 of conference 0 has become slot 6 when
  // conference 1 is chosen, which is position 2 again.
  const int position = selectedDivision - 4 * conference;
  if (selectedDivision != -1 && position >= 0 && position <= 2) {
    SetTabStyles(divisionTabs, position);
    SelectDivision(position);
  }
  // Needed for the case where no division is selected and SelectDivision has not been called.
  showConfAndDiv();
}

void StartFictionalGameDialog::SelectDivision(int position) {
  selectedDivision = selectedConference < 0 ? position : 4 * selectedConference + position;
  // Editors count three per conference, slots four. Position 2 of conference 1 is slot 6 but
  // editor 5, the pair that EditorSlot describes.
  const int shown = 3 * qMax(selectedConference, 0) + position;
  for (int k = 0; k < kEditors; ++k)
    if (auto* editor = structurePage->findChild<LineEdit*>(QStringLiteral("div%1").arg(k)))
      editor->setVisible(k == shown);
  SetTabStyles(divisionTabs, position);
  showConfAndDiv();
}

// Gives the row's city field the cities of the newly chosen nation. If the nation cannot be found,
// the function leaves before anything is changed.
void StartFictionalGameDialog::changeTeamNation(const QString& rowKey) {
  if (!currentLeague) return;
  auto* box =
      structureContent->findChild<ComboBox*>(QStringLiteral("_TeamNation%1_%2").arg(rowKey).arg(currentLeague->id));
  auto* city =
      structureContent->findChild<LineEdit*>(QStringLiteral("_TeamCity%1_%2").arg(rowKey).arg(currentLeague->id));
  if (!box || !city) return;
  const int n = box->currentData(Qt::UserRole).toInt();
  const CNation* nation = n >= 0 && n < g_NationList.size() ? GetNationByIndex(n) : nullptr;
  if (!nation) return;
  // The old city belongs to the previous nation, so it is emptied before the new names are
  // offered.
  city->clear();
  QStringList names;
  for (const CCity* candidate : qAsConst(g_CityList))
    if (candidate && candidate->GetNationIndex() == nation->GetIndex()) names << candidate->GetNameWithState();
  QCompleter* old = city->completer();
  city->setCompleter(CityCompleter(names, structurePage));
  // A line edit deletes a replaced completer only if it owns it. The ones used here belong to the
  // content or the page and would otherwise pile up with each change.
  if (old && old->parent() != city) old->deleteLater();
  city->show();
}

void StartFictionalGameDialog::ApplyStructurePage() {
  FictionalStructureEdit edit;
  for (int c = 1; c <= 3; ++c) {
    auto* editor = structurePage->findChild<LineEdit*>(QStringLiteral("conf%1").arg(c));
    // A missing editor still adds an empty name, so each position in the list keeps its meaning.
    // The division names are likewise in editor order, not in slot order.
    edit.conferenceNames << (editor ? editor->text() : QString());
  }
  for (int k = 0; k < kEditors; ++k) {
    auto* editor = structurePage->findChild<LineEdit*>(QStringLiteral("div%1").arg(k));
    edit.divisionNames << (editor ? editor->text() : QString());
  }
  for (const TeamRow& row : qAsConst(m_rows)) {
    FictionalTeamEdit team;
    team.teamIndex = row.teamIndex;
    team.name = row.name->text();
    team.nickname = row.nickname->text();
    team.abbreviation = row.abbreviation->text();
    // The city goes on as text; the nation box is not part of the edit and only decides which
    // cities are offered.
    team.city = row.city->text();
    team.market = row.market->currentIndex();
    team.fans = row.fans->currentIndex();
    team.arenaName = row.arena->text();
    team.capacity = row.capacity->value();
    edit.teams << team;
  }
  edit.playoffs = hasPlayoffs;
  edit.entryDraft = hasEntryDraft;

  m_working = true;
  const FictionalStructureResult made = ApplyFictionalStructure(currentLeague, currentRules, edit, MakeProgress());
  m_working = false;
  // Kept as it was if the result brings no playoffs.
  if (made.playoffs) currentPlayoffs = made.playoffs;
  // The rows stay, hidden, for the rest of the dialog's life.
  for (const TeamRow& row : qAsConst(m_rows))
    for (QWidget* widget : row.Widgets()) widget->hide();
  // From here showConfAndDiv has no rows to place until the next BuildTeamRows.
  m_rows.clear();
  // Back to no selection, so the next league does not start with a conference or division it may
  // not have.
  selectedConference = -1;
  selectedDivision = -1;
}
