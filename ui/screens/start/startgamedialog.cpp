/*
 * Leads the user from choosing a database to a started world, one screen at a time. m_Step names
 * the current screen: ContinueSlot collects what the screen holds, removes its widgets, advances
 * m_Step and calls CreateScreen, which builds the next one. Widgets are found again by object
 * name, so the names given in the Create methods must match those used for lookup and removal. The
 * imported data in m_Import passes from import() through the league details into SetUpMasterWorld,
 * and CreateWorldStep finally creates the world and closes the dialog. Long steps report through
 * Progress(), which lets events run in between.
 */
#include "ui/screens/start/startgamedialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTextEdit>
#include <functional>

#include "ui/shell/screenbase.h"
#include "ui/shell/screenstate.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/masterdb/mastersetup.h"
#include "world/masterdb/modernworld.h"
#include "world/players/player.h"
#include "world/records/base/folders.h"
#include "world/records/base/trace.h"
#include "world/records/database/quickstartsave.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 550;

// One column of the Select Team player table: header, width (0 stretches) and the cell.
struct RosterColumn {
  // Kept untranslated, because the column sets are built once; Tr translates it each time the
  // table is filled.
  const char* header;
  int width;
  std::function<QVariant(const CPlayer&)> value;
};

// The cell gets a number instead of text, so sorting puts 9 before 10.
QVariant Rating(quint16 value) { return QVariant(static_cast<int>(value)); }

// Makes a column 35 wide whose cell reads the named member of the player. The member is pasted in
// as a token, so a function cannot take the macro's place directly.
#define VKR_RATING(header, member)                                \
  RosterColumn {                                                  \
    header, 35, [](const CPlayer& p) { return Rating(p.member); } \
  }

// The columns of each roster set after "Pos" and "Player".
const QVector<RosterColumn>& RosterSetColumns(int set) {
  // Built on the first call and kept to the end of the program, so the returned reference stays
  // valid. The order must match the entries of "_RosterSetCombo" (Info, Mental, Physical,
  // Offensive, Defensive, Goalie), whose row number is the index here.
  static const QVector<RosterColumn> sets[6] = {
      {{QT_TRANSLATE_NOOP("StartGameDialog", "Age"), 100, [](const CPlayer& p) { return QVariant(p.GetAgeText()); }},
       {QT_TRANSLATE_NOOP("StartGameDialog", "Shoots"), 75,
        [](const CPlayer& p) { return QVariant(p.GetHandednessText()); }},
       {QT_TRANSLATE_NOOP("StartGameDialog", "Natinality"), 175,
        [](const CPlayer& p) {
          // An index without a nation leaves the cell empty.
          const CNation* nation = GetNationByIndex(p.nationality);
          return QVariant(nation ? nation->name : QString());
        }}},
      {VKR_RATING("Agg", aggression), VKR_RATING("Bra", bravery), VKR_RATING("Det", determination),
       VKR_RATING("Tea", teamplayer), VKR_RATING("Lea", leadership), VKR_RATING("Tem", temperament),
       VKR_RATING("Pro", professionalism)},
      {VKR_RATING("Acc", acceleration), VKR_RATING("Agi", agility), VKR_RATING("Bal", balance),
       VKR_RATING("Spe", speed), VKR_RATING("Sta", stamina), VKR_RATING("Str", strength), VKR_RATING("Fig", fighting),
       VKR_RATING("GRe", reflexes), VKR_RATING("GSt", goalieStamina)},
      {VKR_RATING("Scr", screening), VKR_RATING("GOp", gettingOpen), VKR_RATING("Pas", passing),
       VKR_RATING("Puc", puckHandling), VKR_RATING("ShA", shootingAccuracy), VKR_RATING("ShR", shootingRange),
       VKR_RATING("OfR", offensiveRead)},
      {VKR_RATING("Che", checking), VKR_RATING("Fac", faceoffs), VKR_RATING("Hit", hitting),
       VKR_RATING("Pos", positioning), VKR_RATING("ShB", shotBlocking), VKR_RATING("Pok", stickchecking),
       VKR_RATING("DeR", defensiveRead)},
      {VKR_RATING("Pos", goaliePositioning), VKR_RATING("Pas", goaliePassing), VKR_RATING("Pok", pokecheck),
       VKR_RATING("Blo", blocker), VKR_RATING("Glo", glove), VKR_RATING("Reb", rebound), VKR_RATING("Rec", recovery),
       VKR_RATING("Puc", goaliePuckhandling), VKR_RATING("Low", lowShots), VKR_RATING("MTo", mentalToughness),
       VKR_RATING("Ska", goalieSkating)},
  };
  // A number outside 0 to 5 falls back to the first set.
  return sets[set >= 0 && set < 6 ? set : 0];
}
#undef VKR_RATING

// The context must be the same as in the QT_TRANSLATE_NOOP marks above, or no translation is
// found.
QString Tr(const char* text) { return QCoreApplication::translate("StartGameDialog", text); }

// Makes a named child widget at a fixed place. The show() is needed because a child added to a
// parent that is already visible stays hidden otherwise.
template <class W>
W* Place(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* widget = new W(parent);
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(x, y, w, h);
  widget->show();
  return widget;
}

QLabel* PlaceLabel(QWidget* parent, const char* name, int x, int y, int w, int h, const QString& text) {
  QLabel* label = Place<QLabel>(parent, name, x, y, w, h);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

ComboBox* PlaceCombo(QWidget* parent, const char* name, int x, int y, int w, int listHeight) {
  ComboBox* combo = Place<ComboBox>(parent, name, x, y, w, 23);
  // listHeight is the least height of the opened list; the closed combo is 23 high.
  combo->view()->setMinimumHeight(listHeight);
  return combo;
}

// Entries sorted by their text, the item data read back through the combo.
void SortCombo(QComboBox* combo) {
  // Sorting separates row numbers from list indexes. With "Sweden" at index 0 and "Canada" at
  // index 1, row 0 becomes "Canada" with item data 1. The slots therefore read itemData(row) and
  // never use the row as an index, and an empty combo ends with no current row.
  combo->model()->sort(0);
  combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

Table* PlaceTable(QWidget* parent, int x, int y, int w, int h) {
  auto* table = new Table(parent);
  table->setObjectName(QStringLiteral("DBTable"));
  table->setHeader(new Header(table));
  table->setGeometry(x, y, w, h);
  table->setUniformRowHeights(true);
  table->setIconSize(QSize(70, 15));
  table->setSortingEnabled(true);
  table->setRootIsDecorated(false);
  table->show();
  return table;
}

}  // namespace

StartGameDialog::StartGameDialog(QWidget* parent) : QWidget(parent) {
  // close() then also disposes of the dialog, but through a deferred delete, so a method that
  // calls close() can still finish its work on the object.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("Popup"));
  // Centred on the screen: 1920 by 1080 gives x = 960 - 450 = 510 and y = 540 - 275 = 265.
  setGeometry(g_ScreenWidth / 2 - kWidth / 2, g_ScreenHeight / 2 - kHeight / 2, kWidth, kHeight);
  struct StartButton {
    const char* name;
    int x;
    const char* text;
    void (StartGameDialog::*slot)();
    bool shown;
  };
  // The first button stays for the whole dialog and is the one found as "continue". Its connection
  // to Current2015Start never changes, which is why DatedStart has to tell the first press from
  // later ones.
  const StartButton buttons[] = {
      {"continue", 620, "Current 2015", &StartGameDialog::Current2015Start, true},
      {"openingDay", 490, "Opening Day 2014", &StartGameDialog::OpeningDayStart, false},
      {"openingDay", 360, "Final 2014/2105", &StartGameDialog::Final2014Start, false},
      {"hist", 230, "Historical", &StartGameDialog::HistoricalStart, true},
  };
  for (const StartButton& b : buttons) {
    auto* button = new QPushButton(QLatin1String(b.text), this);
    button->setObjectName(QLatin1String(b.name));
    button->setGeometry(b.x, 497, 120, 22);
    connect(button, &QPushButton::clicked, this, b.slot);
    button->setVisible(b.shown);
  }
  CreateScreen();
}

StartGameDialog::~StartGameDialog() = default;

// A QWidget subclass does not draw its style sheet background by itself, so the paint event has
// to.
void StartGameDialog::paintEvent(QPaintEvent*) { PaintStyledBackground(this); }

template <class W>
void StartGameDialog::RemoveWidget(const char* name) {
  // Removes one direct child per call and does nothing if the name is absent. A base class as W
  // also finds derived widgets, so QComboBox removes the ComboBox that PlaceCombo made.
  if (W* widget = findChild<W*>(QLatin1String(name), Qt::FindDirectChildrenOnly)) {
    widget->hide();
    widget->setObjectName(QString());  // the next lookup of the name finds the next widget
    // Deletion waits for the event loop, because the widget may be the button whose click is being
    // handled at this moment.
    widget->deleteLater();
  }
}

MasterStart StartGameDialog::Start() const {
  // Collected anew for import, set-up and creation, so each gets the values in force at that time.
  // Without a world state the season is 2015.
  MasterStart start;
  start.openingDay = m_OpeningDay;
  start.historical = m_Historical;
  start.season = g_WorldState ? g_WorldState->Season : 2015;
  return start;
}

FictionalProgress StartGameDialog::Progress() {
  FictionalProgress progress;
  // The callbacks hold a bare `this`, so the dialog has to outlive the work they are given to.
  progress.open = [this](int steps) { emit OpenProgressBar(steps); };
  progress.update = [this](int step, const QString& text) {
    emit UpdateProgressBar(step, text);
    // Lets the bar repaint during long work. It also lets clicks through, which is why the callers
    // disable the "continue" button around such work.
    QCoreApplication::processEvents();
  };
  progress.close = [this] { emit CloseProgressBar(); };
  return progress;
}

void StartGameDialog::DatedStart(const char* trace, bool openingDay, int season, int database) {
  // Season, date and database are set only while the start is pending. On the later screens the
  // same button arrives here again, and then the press merely moves on to the next step.
  if (m_StartPending) {
    TraceLog(QLatin1String(trace));
    m_OpeningDay = openingDay;
    if (g_WorldState) {
      g_WorldState->Season = season;
      // The world's date becomes 15 August of the starting season.
      g_WorldState->Date = QDate(season, 8, 15);
    }
    // Position in m_DatabaseFiles, filled by CreateSelectDatabase: 0 is the "master" folder and 1
    // is "master_2014".
    m_Database = static_cast<quint16>(database);
    m_StartPending = false;
  }
  ContinueSlot();
}

void StartGameDialog::Current2015Start() { DatedStart("Start 2015", false, 2015, 0); }
// Both 2014 starts use the same season and database; they differ in the opening-day flag and the
// trace text.
void StartGameDialog::OpeningDayStart() { DatedStart("Start 2014 Opening Day", true, 2014, 1); }
void StartGameDialog::Final2014Start() { DatedStart("Start 2014 Final", false, 2014, 1); }

void StartGameDialog::HistoricalStart() {
  m_Historical = true;
  m_OpeningDay = false;
  ContinueSlot();
}

void StartGameDialog::CheckString(QString& text) {
  // Changes the text in place using the letters of the import; before an import it stays as it is.
  if (m_Import) ReplaceMasterLetters(m_Import->letters, text);
}

void StartGameDialog::import() {
  auto* button = findChild<QPushButton*>(QStringLiteral("continue"));
  if (button) button->setEnabled(false);
  // value() gives an empty path for a position outside the list instead of failing. The later
  // steps test m_Import before using it, so an import without a result still leads on to the next
  // screens.
  m_Import = ImportMasterDatabase(m_DatabaseFiles.value(m_Database), Start(), Progress());
  if (button) button->setEnabled(true);
}

// Finishes the current screen and opens the next. m_Step has to change before CreateScreen, which
// chooses by it. CreateLeagueDetail calls back into this method, so one press on the database
// screen runs two cases nested and ends on the user screen; for that reason each case returns
// right after CreateScreen.
void StartGameDialog::ContinueSlot() {
  auto* button = findChild<QPushButton*>(QStringLiteral("continue"));
  switch (m_Step) {
    case kSelectDatabase:
      TraceLog(QStringLiteral("Continue Slot Select DB"));
      for (const char* name : {"headerBlack", "name", "_name", "author", "_author", "description"})
        RemoveWidget<QLabel>(name);
      if (button) button->setText(tr("Continue"));
      RemoveWidget<QPushButton>("hist");
      RemoveWidget<QPushButton>("openingDay");
      RemoveWidget<QComboBox>("_DatabaseCombo");
      RemoveWidget<QTextEdit>("_description");
      import();
      TraceLog(QStringLiteral("Import finished"));
      m_Step = kLeagueDetail;
      CreateScreen();
      return;
    case kLeagueDetail:
      TraceLog(QStringLiteral("Continue Slot League DB"));
      RemoveWidget<QLabel>("headerLeagueDetail");
      if (m_LeagueDetailTable && m_Import) {
        // Row n of the table belongs to league n of the import; both bounds are tested so that
        // neither side is read past its end.
        for (int row = 0; row < m_LeagueDetailTable->rowCount() && row < m_Import->leagues.size(); ++row) {
          // Searches all levels, since the table holds its cell widgets inside its viewport and
          // they are not direct children of the dialog.
          const auto* combo = findChild<QComboBox*>(QStringLiteral("_LeagueDetailCombo%1").arg(row));
          // The row in the combo is the stored level: 0 low, 1 medium, 2 full. This has to be
          // written before SetUpMasterWorld gets the import below.
          if (combo) m_Import->leagues[row]->detailLevel = static_cast<quint16>(combo->currentIndex());
        }
        m_LeagueDetailTable->hide();
      }
      // Without an import the set-up is skipped, yet the dialog still moves on.
      if (m_Import) {
        if (button) button->setEnabled(false);
        SetUpMasterWorld(*m_Import, Start(), Progress());
        if (button) button->setEnabled(true);
      }
      m_Step = kCreateUser;
      CreateScreen();
      return;
    case kCreateUser:
      RemoveWidget<QLabel>("headerCreateUser");
      g_CurrentManager = 0;
      for (const char* name : {"_FirstName", "_LastName", "_NickName"}) RemoveWidget<QLineEdit>(name);
      for (const char* name :
           {"headerFirstName", "headerLastName", "headerNickName", "headerBirthday", "headerNationality", "headerJob",
            "FavTeamLabel", "managerPic", "headerPlayingExperience"})
        RemoveWidget<QLabel>(name);
      for (const char* name : {"_Year", "_Month", "_Day"}) RemoveWidget<QSpinBox>(name);
      for (const char* name : {"_NationCombo", "_JobCombo", "_PlayingExperienceCombo", "_FavTeamLeague", "_FavTeam"})
        RemoveWidget<QComboBox>(name);
      RemoveWidget<QPushButton>("nextPicButton");
      RemoveWidget<QPushButton>("prevPicButton");
      RemoveWidget<QCheckBox>("_fire");
      TraceLog(QStringLiteral("Create User FINISHED"));
      m_Step = kSelectTeam;
      CreateScreen();
      return;
    case kSelectTeam:
      // Nothing is removed for this last step, because the dialog closes when the world is made.
      CreateWorldStep();
      return;
    default:
      return;
  }
}

void StartGameDialog::CreateWorldStep() {
  // The creation lets events run between players and clubs, so a press can arrive during it.
  if (m_CreatingWorld) return;
  // Not reset in this method: the dialog makes one world and then closes.
  m_CreatingWorld = true;
  if (g_trace_mode) TraceLog(QStringLiteral("Continue Slot Select Team"));
  // Disabling the button stops ordinary presses, while the flag above also catches one that is
  // delivered anyway.
  if (auto* button = findChild<QPushButton*>(QStringLiteral("continue"))) button->setEnabled(false);
  const ModernWorldResult result = CreateModernWorld({Start(), Progress()});
  // Emitted before close(), so a directly connected receiver runs while the dialog is still open.
  emit CreateGame();
  close();  // the started world's home page shows
  // A failed export does not undo the creation: the world has started by now, and the user only
  // gets a message with the reason on its second line.
  if (!result.exported) {
    const QString text = QuickstartSaveMessage(QuickstartSaveResult::kCannotWrite) + QLatin1Char('\n') + result.error;
    emit openMessageDialog(tr("Quickstart"), text, tr("OK"), QString(), QString());
  }
}

// Only adds widgets. The previous screen's must have been removed by ContinueSlot, or they would
// lie beneath the new ones.
void StartGameDialog::CreateScreen() {
  switch (m_Step) {
    case kSelectDatabase:
      CreateSelectDatabase();
      return;
    case kLeagueDetail:
      CreateLeagueDetail();
      return;
    case kCreateUser:
      CreateCreateUser();
      return;
    case kSelectTeam:
      CreateSelectTeam();
      return;
    default:
      return;
  }
}

void StartGameDialog::CreateSelectDatabase() {
  TraceLog(QStringLiteral("Create Screen Select Database"));
  PlaceLabel(this, "headerBlack", 30, 20, 150, 25, tr("Select Database"));
  PlaceCombo(this, "_DatabaseCombo", 200, 20, 165, 50);
  PlaceLabel(this, "name", 30, 60, 150, 25, tr("Database Name:"));
  PlaceLabel(this, "_name", 200, 60, 150, 25, QString());
  PlaceLabel(this, "author", 30, 100, 150, 25, tr("Database Author:"));
  PlaceLabel(this, "_author", 200, 100, 150, 25, QString());
  PlaceLabel(this, "description", 30, 150, 150, 25, tr("Description:"));
  auto* description = Place<QTextEdit>(this, "_description", 200, 150, 500, 300);
  description->setReadOnly(true);
  // The order counts, since the start slots pass 0 or 1 as position. The list must also be filled
  // before ShowDatabase reads from it.
  m_DatabaseFiles << CustomOrShippedDataFile(QStringLiteral("database/master/master_info.dat"))
                  << CustomOrShippedDataFile(QStringLiteral("database/master_2014/master_info.dat"));
  ShowDatabase(m_Database);
}

void StartGameDialog::ShowDatabase(int) {
  m_Database = 0;
  const MasterInfo info = ReadMasterInfo(m_DatabaseFiles.value(0));
  if (auto* name = findChild<QLabel*>(QStringLiteral("_name"))) name->setText(info.name);
  if (auto* author = findChild<QLabel*>(QStringLiteral("_author"))) author->setText(info.author);
  // Set as plain text, so markup in the description shows as typed.
  if (auto* description = findChild<QTextEdit*>(QStringLiteral("_description")))
    description->setPlainText(info.description);
}

void StartGameDialog::CreateLeagueDetail() {
  TraceLog(QStringLiteral("Create Screen League Detail"));
  PlaceLabel(this, "headerLeagueDetail", 30, 20, 150, 25, tr("League Detail"));
  // Without an import the table has no rows, and the loop below never touches m_Import.
  const int rows = m_Import ? m_Import->leagues.size() : 0;
  m_LeagueDetailTable = new QTableWidget(rows, 2, this);
  m_LeagueDetailTable->setGeometry(50, 75, 500, 400);
  m_LeagueDetailTable->verticalHeader()->hide();
  m_LeagueDetailTable->setHorizontalHeaderLabels({tr("League"), tr("Detail")});
  m_LeagueDetailTable->setColumnWidth(0, 350);
  m_LeagueDetailTable->setColumnWidth(1, 125);
  for (int row = 0; row < rows; ++row) {
    m_LeagueDetailTable->setItem(row, 0, new QTableWidgetItem(m_Import->leagues.at(row)->name));
    auto* combo = new ComboBox(m_LeagueDetailTable);
    // The row number in the name is how ContinueSlot finds the combo of a league: row 3 is
    // "_LeagueDetailCombo3".
    combo->setObjectName(QStringLiteral("_LeagueDetailCombo%1").arg(row));
    combo->addItems({tr("Low Detail"), tr("Medium Detail"), tr("Full Detail")});
    // Full detail is preset, and as the method moves on by itself at its end, this is the level
    // each imported league receives.
    combo->setCurrentIndex(2);
    m_LeagueDetailTable->setCellWidget(row, 1, combo);
  }
  m_LeagueDetailTable->show();
  TraceLog(QStringLiteral("Create Screen League Detail End"));
  // Passes straight on to the next step without waiting for a press. The call reads the combos, so
  // it has to come after the table is complete.
  ContinueSlot();
}

void StartGameDialog::CreateCreateUser() {
  TraceLog(QStringLiteral("Create Screen Create User"));
  // Emptied first so that building the screen again does not list the pictures twice. They come in
  // the order in which the directory is read, without sorting.
  m_ManagerPics.clear();
  QDirIterator pictures(QDir(g_FolderList.value(VKR_APP_DATA)).filePath(QStringLiteral("manager_pics")), QDir::Files);
  while (pictures.hasNext()) m_ManagerPics << pictures.next();
  m_ManagerPicIndex = 0;
  PlaceLabel(this, "headerCreateUser", 30, 20, 150, 25, tr("Create User"));
  Place<QLabel>(this, "managerPic", 200, 20, 117, 143);
  ShowManagerPicture();
  auto* prev = Place<QPushButton>(this, "prevPicButton", 170, 75, 25, 25);
  connect(prev, &QPushButton::clicked, this, &StartGameDialog::PrevPicSlot);
  auto* next = Place<QPushButton>(this, "nextPicButton", 323, 75, 25, 25);
  connect(next, &QPushButton::clicked, this, &StartGameDialog::NextPicSlot);
  PlaceLabel(this, "headerFirstName", 30, 200, 80, 25, tr("First Name"));
  Place<LineEdit>(this, "_FirstName", 115, 200, 147, 25)->setText(QStringLiteral("Joe"));
  PlaceLabel(this, "headerLastName", 320, 200, 80, 25, tr("Last Name"));
  Place<LineEdit>(this, "_LastName", 425, 200, 165, 25)->setText(QStringLiteral("Average"));
  PlaceLabel(this, "headerNickName", 620, 200, 80, 25, tr("Nick Name"));
  Place<LineEdit>(this, "_NickName", 705, 200, 150, 25);
  PlaceLabel(this, "headerBirthday", 30, 240, 80, 25, tr("Birthday"));
  const struct {
    const char* name;
    int x, w, low, high, value;
  } dates[] = {{"_Month", 115, 40, 1, 12, 1}, {"_Day", 165, 40, 1, 31, 1}, {"_Year", 210, 50, 1970, 1980, 1980}};
  for (const auto& d : dates) {
    SpinBox* box = Place<SpinBox>(this, d.name, d.x, 240, d.w, 25);
    // The range comes before the value, because a spin box clamps to its current range. With the
    // default 0 to 99, a year of 1980 would be cut to 99 and then raised to 1970 by the new range.
    box->setRange(d.low, d.high);
    box->setValue(d.value);
  }
  PlaceLabel(this, "headerNationality", 320, 240, 80, 25, tr("Nationality"));
  m_Nation = 0;
  ComboBox* nations = PlaceCombo(this, "_NationCombo", 425, 240, 165, 298);
  // The item data is the position in g_NationList, which survives the sorting that follows.
  for (int k = 0; k < g_NationList.size(); ++k) nations->addItem(g_NationList.at(k)->name, k);
  SortCombo(nations);
  // activated reports choices of the user only, so filling and sorting the combo do not call the
  // slot.
  connect(nations, QOverload<int>::of(&QComboBox::activated), this, &StartGameDialog::SelectNation);
  PlaceLabel(this, "headerJob", 620, 240, 50, 25, tr("Job"));
  ComboBox* job = PlaceCombo(this, "_JobCombo", 705, 240, 145, 50);
  job->addItems({tr("Teamchef"), tr("General Manager"), tr("Coach")});
  PlaceLabel(this, "headerPlayingExperience", 30, 280, 125, 25, tr("Playing Experience"));
  ComboBox* experience = PlaceCombo(this, "_PlayingExperienceCombo", 165, 280, 145, 50);
  experience->addItems({tr("Non-Professional"), tr("Semi-Professional"), tr("Professional")});
  PlaceLabel(this, "FavTeamLabel", 30, 320, 130, 25, tr("Favourite Team"));
  ComboBox* favLeague = PlaceCombo(this, "_FavTeamLeague", 175, 320, 200, 50);
  for (int k = 0; k < g_LeagueList.size(); ++k)
    if (g_LeagueList.at(k)->isFullLeague) favLeague->addItem(g_LeagueList.at(k)->name, k);
  SortCombo(favLeague);
  connect(favLeague, QOverload<int>::of(&QComboBox::activated), this, &StartGameDialog::SelectFavTeamLeague);
  // Left empty here; UpdateCreateUser fills it with the teams of the chosen league.
  ComboBox* favTeam = PlaceCombo(this, "_FavTeam", 380, 320, 175, 50);
  connect(favTeam, QOverload<int>::of(&QComboBox::activated), this, &StartGameDialog::SelectFavTeam);
  auto* fire = Place<QCheckBox>(this, "_fire", 30, 360, 130, 20);
  fire->setText(tr("Can be fired"));
  fire->setChecked(true);
  m_FavTeam = -1;
  // Read after sorting, so this is the league the combo shows first. An empty combo yields 0. It
  // has to be set before UpdateScreen, which lists the teams of this league.
  m_FavTeamLeague = static_cast<quint16>(favLeague->currentData().toInt());
  TraceLog(QStringLiteral("Create User"));
  UpdateScreen();
}

void StartGameDialog::CreateSelectTeam() {
  TraceLog(QStringLiteral("Create Screen Select Team"));
  PlaceLabel(this, "headerSelectTeam", 30, 20, 175, 25, tr("Select a team"));
  ComboBox* leagues = PlaceCombo(this, "_LeagueCombo", 180, 20, 220, 298);
  for (int k = 0; k < g_LeagueList.size(); ++k)
    if (g_LeagueList.at(k)->isPlayable) leagues->addItem(g_LeagueList.at(k)->name, k);
  SortCombo(leagues);
  // The combo shows the league whose teams the table lists first.
  leagues->setCurrentIndex(std::max(0, leagues->findData(0)));
  connect(leagues, QOverload<int>::of(&QComboBox::activated), this, &StartGameDialog::SelectLeague);
  PlaceLabel(this, "_TeamLabel", 430, 20, 200, 25, tr("No Team"));
  ComboBox* sets = PlaceCombo(this, "_RosterSetCombo", 700, 45, 150, 75);
  // The slot receives the row itself as the set number, so these entries stay unsorted and in the
  // order of RosterSetColumns.
  sets->addItems({tr("Info"), tr("Mental"), tr("Physical"), tr("Offensive"), tr("Defensive"), tr("Goalie")});
  connect(sets, QOverload<int>::of(&QComboBox::activated), this, &StartGameDialog::SelectRosterSet);
  // The choices start afresh before the first UpdateScreen, which fills the tables from them:
  // league 0, team 0 and the Info columns.
  m_Nation = 0;
  m_League = 0;
  m_Team = 0;
  m_RosterSet = 0;
  m_TeamTable = PlaceTable(this, 30, 75, 175, 400);
  connect(m_TeamTable, &QTreeWidget::itemClicked, this, &StartGameDialog::ChangeTeamSlot);
  m_PlayerTable = PlaceTable(this, 250, 75, 600, 400);
  UpdateScreen();
}

void StartGameDialog::UpdateScreen() {
  if (m_Step == kSelectTeam) UpdateSelectTeam();
  if (m_Step == kCreateUser) UpdateCreateUser();
}

// Rebuilds both tables from m_League, m_Team and m_RosterSet after any choice. A change of league
// replaces the team rows but leaves m_Team alone, so the players of the former team stay listed
// until a team is clicked.
void StartGameDialog::UpdateSelectTeam() {
  TraceLog(QStringLiteral("Update Screen Select Team"));
  if (!m_TeamTable || !m_PlayerTable) return;
  m_TeamTable->BeginFill();
  m_TeamTable->setColumnCount(2);
  SetTableColumns(m_TeamTable, {175, 50}, {tr("Team"), tr("Id")});
  for (int k = 0; k < g_TeamList.size(); ++k) {
    const CTeam* team = g_TeamList.at(k);
    if (team->league != m_League) continue;
    auto* item = new QTreeWidgetItem(m_TeamTable);
    item->setText(0, team->GetFullName());
    // The position in g_TeamList goes into the Id column as a number. ChangeTeamSlot reads it from
    // there, since the row's place says nothing after sorting.
    item->setData(1, Qt::DisplayRole, k);
  }
  auto* none = new QTreeWidgetItem(m_TeamTable);
  none->setText(0, tr("No Team"));
  // Clicking this row sets m_Team to -1, which the test further down takes as no players to list.
  // The row is sorted by its text among the teams.
  none->setData(1, Qt::DisplayRole, -1);
  m_TeamTable->sortByColumn(0, Qt::AscendingOrder);
  m_TeamTable->EndFill();

  const QVector<RosterColumn>& columns = RosterSetColumns(m_RosterSet);
  // The position column is 45 wide and the name takes the remaining space; the columns of the
  // chosen set follow.
  QList<int> widths{45, 0};
  QStringList labels{tr("Pos"), tr("Player")};
  for (const RosterColumn& column : columns) {
    widths << column.width;
    labels << Tr(column.header);
  }
  m_PlayerTable->BeginFill();
  m_PlayerTable->setColumnCount(widths.size());
  SetTableColumns(m_PlayerTable, widths, labels);
  if (m_Team >= 0) {
    // The rows are built without a parent and handed over in one call, after which the table owns
    // them.
    QList<QTreeWidgetItem*> rows;
    for (const CPlayer* player : g_PlayerList) {
      if (player->team != m_Team) continue;
      auto* item = new QTreeWidgetItem;
      item->setText(0, player->GetPositionAbbreviation(false));
      item->setText(1, player->GetFullName());
      // The first two cells are position and name, so column 0 of the set lands in cell 2.
      for (int c = 0; c < columns.size(); ++c) item->setData(2 + c, Qt::DisplayRole, columns[c].value(*player));
      rows << item;
    }
    m_PlayerTable->addTopLevelItems(rows);
  }
  m_PlayerTable->sortByColumn(1, Qt::AscendingOrder);
  m_PlayerTable->EndFill();

  if (auto* label = findChild<QLabel*>(QStringLiteral("_TeamLabel"))) {
    const CTeam* team = GetTeamByIndex(m_Team);
    label->setText(team ? team->GetFullName() : tr("No Team"));
  }
}

void StartGameDialog::UpdateCreateUser() {
  TraceLog(QStringLiteral("Update Screen Create User"));
  auto* favTeam = findChild<QComboBox*>(QStringLiteral("_FavTeam"));
  if (!favTeam) return;
  // Without this the teams of the league shown before would remain in the list.
  favTeam->clear();
  for (int k = 0; k < g_TeamList.size(); ++k)
    if (g_TeamList.at(k)->league == m_FavTeamLeague) favTeam->addItem(g_TeamList.at(k)->GetFullName(), k);
  SortCombo(favTeam);
}

void StartGameDialog::SelectNation(int row) {
  if (auto* combo = findChild<QComboBox*>(QStringLiteral("_NationCombo")))
    m_Nation = static_cast<qint16>(combo->itemData(row).toInt());
}

void StartGameDialog::SelectLeague(int row) {
  // Translates the sorted row into the position in g_LeagueList; the teams are matched by that
  // number.
  if (auto* combo = findChild<QComboBox*>(QStringLiteral("_LeagueCombo")))
    m_League = static_cast<quint16>(combo->itemData(row).toInt());
  UpdateScreen();
}

void StartGameDialog::SelectFavTeamLeague(int row) {
  // Refreshing afterwards fills the team combo for the new league.
  if (auto* combo = findChild<QComboBox*>(QStringLiteral("_FavTeamLeague")))
    m_FavTeamLeague = static_cast<quint16>(combo->itemData(row).toInt());
  UpdateScreen();
}

void StartGameDialog::SelectFavTeam(int row) {
  if (auto* combo = findChild<QComboBox*>(QStringLiteral("_FavTeam"))) m_FavTeam = combo->itemData(row).toInt();
}

void StartGameDialog::SelectRosterSet(int index) {
  m_RosterSet = static_cast<quint16>(index);
  UpdateScreen();
}

void StartGameDialog::ChangeTeamSlot(QTreeWidgetItem* item, int column) {
  // Only a click on the name column changes the team; column 1 merely carries the id.
  if (!item || column != 0) return;
  m_Team = item->data(1, Qt::DisplayRole).toInt();
  UpdateScreen();
}

void StartGameDialog::ShowManagerPicture() {
  auto* picture = findChild<QLabel*>(QStringLiteral("managerPic"));
  // With no pictures found the index 0 fails this test, and the label stays empty.
  if (picture && m_ManagerPicIndex < m_ManagerPics.size())
    picture->setPixmap(QPixmap(m_ManagerPics.at(m_ManagerPicIndex)));
}

void StartGameDialog::NextPicSlot() {
  // Stops at the last picture without wrapping: with three pictures the index ends at 2. With
  // none, 1 < 0 is false and it stays 0.
  if (m_ManagerPicIndex + 1 < m_ManagerPics.size()) ++m_ManagerPicIndex;
  ShowManagerPicture();
}

void StartGameDialog::PrevPicSlot() {
  // Stops at the first picture, so the index never becomes negative.
  if (m_ManagerPicIndex > 0) --m_ManagerPicIndex;
  ShowManagerPicture();
}
