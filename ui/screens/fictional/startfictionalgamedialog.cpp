/*
 * Runs the wizard's frame as a state machine over step: createDialog paints the page of the
 * current step, while okReactionSlot applies that page, picks the next step and calls createDialog
 * again. A refused page returns before step changes and so stays up. The page containers are made
 * once, hidden, and ShowOnly switches between them. The closing page either starts the game or
 * sends the wizard back to step 0 for another league. While m_working is set, the next, add and
 * cancel slots ignore clicks.
 */
#include "ui/screens/fictional/startfictionalgamedialog.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollArea>
#include <initializer_list>

#include "ui/screens/fictional/wizardwidgets.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/fictional/baseworld.h"
#include "world/leagues/league.h"
#include "world/records/store/worldstate.h"

namespace {
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// Containers start hidden and cover the same 1024 x 768 area, so ShowOnly decides which one is
// seen. Without the object name, a style rule for "transparent" does not match the page.
QWidget* MakeContainer(QWidget* parent, bool named = true) {
  auto* page = new QWidget(parent);
  if (named) page->setObjectName(QStringLiteral("transparent"));
  page->setGeometry(0, 0, kWidth, kHeight);
  page->hide();
  return page;
}

QScrollArea* MakeScrollArea(QWidget* parent, const QRect& geometry, QWidget* content) {
  auto* area = new QScrollArea(parent);
  area->setObjectName(QStringLiteral("transparent"));
  area->setFrameShape(QFrame::NoFrame);
  // The content keeps its own size and the area scrolls over it: content 768 high in an area 271
  // high leaves 497 pixels to scroll.
  area->setWidgetResizable(false);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setGeometry(geometry);
  // setWidget moves the content under the area's viewport, and the area owns it from then on.
  area->setWidget(content);
  area->hide();
  return area;
}
}  // namespace

StartFictionalGameDialog::StartFictionalGameDialog(QWidget* parent, const QString& title, const QString& text,
                                                   const QString& ok, const QString& cancel, const QString& help)
    : BaseDialog(parent, kWidth, kHeight, title, text, ok, cancel, help) {
  leaguePage = MakeContainer(panel);
  structurePage = MakeContainer(panel);
  structureContent = MakeContainer(structurePage);
  teamRowsArea = MakeScrollArea(structurePage, QRect(0, 373, 1024, 271), structureContent);
  // MakeContainer hid the content explicitly, and such a widget does not appear along with its
  // parent. Shown here, it follows its area, which stays hidden for now.
  structureContent->show();
  parentTeamsPage = MakeContainer(panel);
  parentTeamsContent = MakeContainer(parentTeamsPage);
  parentTeamsArea = MakeScrollArea(parentTeamsPage, QRect(0, 80, 708, 627), parentTeamsContent);
  parentTeamsContent->show();
  rulesPage = MakeContainer(panel);
  rulesContent = MakeContainer(rulesPage);
  rulesArea = MakeScrollArea(rulesPage, QRect(0, 80, 536, 617), rulesContent);
  rulesContent->show();
  playoffsContent = MakeContainer(panel);
  playoffsArea = MakeScrollArea(panel, QRect(2, 70, 1020, 633), playoffsContent);
  playoffsContent->show();
  closingPage = MakeContainer(panel, false);

  if (g_WorldState) g_WorldState->GameMode = kFictionalWorld;
  if (okButton) okButton->hide();
  if (header) header->raise();
}

// page must not be null. The content widgets are missing from the list because they sit inside a
// scroll area and vanish with it, so step 4 can pass playoffsContent together with playoffsArea.
void StartFictionalGameDialog::ShowOnly(QWidget* page, QWidget* area) {
  for (QWidget* container : {leaguePage, structurePage, parentTeamsPage, rulesPage, closingPage,
                             static_cast<QWidget*>(playoffsArea), static_cast<QWidget*>(teamRowsArea),
                             static_cast<QWidget*>(parentTeamsArea), static_cast<QWidget*>(rulesArea)}) {
    if (container != page && container != area) container->hide();
  }
  page->show();
  if (area) area->show();
  // The containers reach the top of the panel and would otherwise cover the header.
  if (header) header->raise();
}

void StartFictionalGameDialog::SetHeader(const QString& title) {
  if (header) header->setText(title);
}

void StartFictionalGameDialog::AddStepButtons(QWidget* page) {
  const int h = panel->height();
  auto* next = wizard::Child<QPushButton>(page, QStringLiteral("dialog_button_ok"));
  next->setText(tr("NEXT STEP"));
  next->setGeometry(20, h - 53, 190, 33);
  next->setEnabled(true);
  // A rebuilt page gets the same button back with its old connection. Without the disconnect, a
  // second build would connect okReactionSlot twice and one click would advance two steps.
  next->disconnect(this);
  connect(next, &QPushButton::clicked, this, &StartFictionalGameDialog::okReactionSlot);
  next->show();
  auto* cancel = wizard::Child<QPushButton>(page, QStringLiteral("dialog_button_cancel"));
  cancel->setText(tr("CANCEL"));
  cancel->setGeometry(220, h - 53, 97, 33);
  cancel->disconnect(this);
  connect(cancel, &QPushButton::clicked, this, &StartFictionalGameDialog::cancelSlot);
  cancel->show();
}

void StartFictionalGameDialog::ReportProgress(int value, const QString& text) {
  emit UpdateProgressBar(value, text);
  // Lets the bar repaint during long work. Clicks get through as well, which is why the slots test
  // m_working before they change step or close the world.
  QCoreApplication::processEvents();
}

// Expects step to be set already. Steps 4 and 6 do not wait for the user and go straight on to
// okReactionSlot.
void StartFictionalGameDialog::createDialog() {
  switch (step) {
    case 0:
      BuildNewLeaguePage();
      return;
    case 1:
      BuildStructurePage();
      return;
    case 2:
      BuildParentTeamsPage();
      return;
    case 3:
      BuildRulesPage();
      return;
    case 4:
      // The playoffs keep the format the structure step gave them: the step confirms itself
      // before it is painted.
      SetHeader(tr("EDIT PLAYOFFS"));
      ShowOnly(playoffsContent, playoffsArea);
      // The calls nest: okReactionSlot moves step from 4 to 5 and calls createDialog, which builds
      // the closing page before this call returns. With m_working set, step would stay at 4.
      okReactionSlot();
      return;
    case 5:
      BuildClosingPage();
      return;
    default:
      okReactionSlot();
      return;
  }
}

void StartFictionalGameDialog::okReactionSlot() {
  if (m_working) return;
  switch (step) {
    case 0:
      // A refusal leaves step at 0 and skips createDialog, so the page is not rebuilt over the
      // user's input.
      if (!CreateLeagueFromPage()) return;
      step = 1;
      break;
    case 1:
      ApplyStructurePage();
      // Only a farm league (kind 1) gets the parent-teams page; main and junior leagues go from
      // step 1 directly to 3.
      step = newLeagueKind == 1 ? 2 : 3;
      break;
    case 2:
      ApplyParentTeamsPage();
      step = 3;
      break;
    case 3:
      ReadRulesPage();
      step = hasPlayoffs ? 4 : 5;
      break;
    case 4:
      step = 5;
      break;
    case 5:
      if (!StartTheGame()) return;
      // createDialog has no page for 6: its default case calls this slot again, and the default
      // case below then runs FinishTheGame.
      step = 6;
      break;
    default:
      FinishTheGame();
      return;
  }
  createDialog();
}

// The main league pass (kind 0) makes the name field and places and connects the widgets. The farm
// and junior passes mostly swap texts and visibility, relying on that earlier pass for the rest.
void StartFictionalGameDialog::BuildClosingPage() {
  SetHeader(tr("START THE GAME OR ADD MORE LEAGUES"));
  // The page is visible from here on, and Qt does not show children added to a visible parent, so
  // the branches show them explicitly.
  ShowOnly(closingPage);
  const int w = leaguePage->width();
  const int hPage = leaguePage->height();
  const int h = panel->height();
  using wizard::Child;
  using wizard::PlainLabel;

  auto* header1 = Child<QLabel>(closingPage, QStringLiteral("speech_bubble_header"));
  auto* content = Child<QLabel>(closingPage, QStringLiteral("speech_bubble_content"));
  auto* content1 = Child<QLabel>(closingPage, QStringLiteral("speech_bubble_content_1"));
  auto* ready2 = Child<HeaderLabelDialog>(closingPage, QStringLiteral("ready2"));
  auto* content2 = Child<QLabel>(closingPage, QStringLiteral("speech_bubble_content_2"));
  auto* add = Child<QPushButton>(closingPage, QStringLiteral("dialog_button_ok"));
  auto* cancel = Child<QPushButton>(closingPage, QStringLiteral("dialog_button_cancel"));
  auto* ready1 = Child<HeaderLabelDialog>(closingPage, QStringLiteral("ready1"));
  auto* action = Child<QPushButton>(closingPage, QStringLiteral("action_button"));
  // Looked up without Child, because null means the field must still be made and given its default
  // text. Later passes leave the typed name alone.
  auto* name = closingPage->findChild<LineEdit*>(QStringLiteral("_GameName"));

  if (newLeagueKind == 0) {
    auto* assistant = Child<QLabel>(closingPage, QStringLiteral("wizard_assistant_step_4"));
    // With leaguePage at 1024 x 768 this gives x 624 and y 1, so the picture ends 20 pixels from
    // the right and bottom edges.
    assistant->setGeometry(w - 400, hPage - 767, 380, 747);
    assistant->show();
    // On the first pass the bubble is made after header1 and content and stacks above them, hence
    // the raise calls at the end.
    auto* bubble = Child<QLabel>(closingPage, QStringLiteral("speech_bubble"));
    bubble->setGeometry(602, 590, 401, 158);
    bubble->show();
    PlainLabel(header1, tr("That's it!"), QRect(613, 615, 383, 27), true);
    PlainLabel(content,
               tr("Your game is set up, you can start playing now. If you want to add more leagues to your game, just "
                  "continue with the next step and follow my instructions"),
               QRect(613, 629, 383, 91), true);
    PlainLabel(ready1, tr("YOUR GAME IS READY TO PLAY NOW"), QRect(20, 80, 400, 30), false);
    wizard::RichLabel(content1,
                      tr("Enter the name your league will be saved as; hitting Start the Game will set up your "
                         "leagues and begin the game at the standard Manager Setup screen. <br><br>Or, you can "
                         "continue and add a farm and junior league to your game."),
                      QRect(30, 97, 450, 88));
    if (!name) {
      name = new LineEdit(closingPage);
      name->setObjectName(QStringLiteral("_GameName"));
      name->setGeometry(20, 250, 250, 23);
      name->setText(tr("Name Your Game"));
      connect(name, &QLineEdit::textChanged, this, &StartFictionalGameDialog::GameNameChanged);
    }
    action->setText(tr("START THE GAME"));
    action->setGeometry(20, 303, 220, 33);
    action->disconnect(this);
    connect(action, &QPushButton::clicked, this, &StartFictionalGameDialog::okReactionSlot);
    PlainLabel(ready2, tr("OR CONTINUE WITH THE NEXT STEP TO ADD MORE LEAGUES"), QRect(20, 420, 600, 30), false);
    wizard::RichLabel(
        content2,
        tr("Adding a farm and junior league will include non-playable versions of those leagues in your game. "
           "<br><br>The minor league will mirror the size of your main league and contain farm teams for every team "
           "in that league, and the junior league will have younger players eligible for the main league's draft. "
           "<br><br>Not selecting a minor league will mean the teams in your main league use a \"Reserve List\" to "
           "hold players they cannot fit on their active rosters."),
        QRect(30, 460, 450, 98));
    // The long help text keeps its place and width and takes the height it needs.
    content2->resize(content2->width(), qMax(content2->height(), content2->heightForWidth(content2->width())));
    add->setText(tr("ADD FARM LEAGUE"));
    add->setGeometry(20, h - 53, 190, 33);
    add->disconnect(this);
    connect(add, &QPushButton::clicked, this, &StartFictionalGameDialog::addLeagueSlot);
    cancel->setText(tr("CANCEL"));
    cancel->setGeometry(220, h - 53, 97, 33);
    cancel->disconnect(this);
    connect(cancel, &QPushButton::clicked, this, &StartFictionalGameDialog::cancelSlot);
    for (QWidget* widget : std::initializer_list<QWidget*>{ready1, name, action, ready2, content2, add, cancel})
      widget->show();
  } else if (newLeagueKind == 1) {
    header1->setText(tr("That's it!"));
    content->setText(
        tr("Your game is set up, you can start playing now. If you want to add a junior league to your game, just "
           "continue with the next step and follow my instructions"));
    content1->setText(
        tr("Enter the name your league will be saved as; hitting Start the Game will set up your leagues and begin "
           "the game at the standard Manager Setup screen. <br><br>Or, you can continue and add a junior league to "
           "your game."));
    ready2->setText(tr("OR CONTINUE WITH THE NEXT STEP TO ADD A JUNIOR LEAGUE"));
    content2->setText(
        tr("Adding a junior league will include a playable version of that league in your game. <br><br>The junior "
           "league will have younger players eligible for the main league's draft; they will generate at age 15 and "
           "pass through the junior league on the way to your main league; if there is no junior league, they will "
           "be generated at age 17 so there is a pool of players to scout for the next draft."));
    add->setText(tr("ADD JUNIOR LEAGUE"));
    for (QWidget* widget :
         std::initializer_list<QWidget*>{header1, content, ready1, content1, name, action, ready2, content2, add})
      if (widget) widget->show();
  } else {
    header1->setText(tr("That's it!"));
    content->setText(tr("Your game is set up, you can start playing now."));
    content1->setText(
        tr("You can start playing now! <br><br>Enter the name your league will be saved as; hitting Start the Game "
           "will set up your leagues and begin the game at the standard Manager Setup screen."));
    for (QWidget* widget : std::initializer_list<QWidget*>{header1, content, ready1, content1, name, action})
      if (widget) widget->show();
    // No further kind follows the junior league, so the second half of the page goes and CANCEL
    // moves from x 220 to the add button's place at 20.
    ready2->hide();
    content2->hide();
    add->setText(QString());
    add->hide();
    cancel->setGeometry(20, h - 53, 97, 33);
  }
  // The bubble's texts lie over the bubble.
  header1->raise();
  content->raise();
  // The default text was set before textChanged was connected, so this direct call sets the
  // button's first state.
  if (name) GameNameChanged(name->text());
}

// Reads the field instead of the argument. An empty name disables START THE GAME; while the field
// does not exist, nothing happens.
void StartFictionalGameDialog::GameNameChanged(const QString&) {
  auto* name = closingPage->findChild<LineEdit*>(QStringLiteral("_GameName"));
  auto* action = closingPage->findChild<QPushButton*>(QStringLiteral("action_button"));
  if (name && action) action->setEnabled(!name->text().isEmpty());
}

void StartFictionalGameDialog::addLeagueSlot() {
  if (m_working) return;
  const int id = currentLeague ? currentLeague->id : -1;
  // The league just finished decides the next kind: id 0 leads to a farm league, id 1 to a junior
  // league. Any other id, or -1 for no league, leaves newLeagueKind unchanged.
  if (id == 0)
    newLeagueKind = 1;
  else if (id == 1)
    newLeagueKind = 2;
  // Set directly, because okReactionSlot at step 5 would start the game.
  step = 0;
  createDialog();
}

void StartFictionalGameDialog::cancelSlot() {
  if (m_working) return;
  CloseFictionalWorld();
  // These point to records of the world closed above, so they are dropped before closeDialog lets
  // other code run.
  currentLeague = mainLeague = nullptr;
  currentRules = mainRules = nullptr;
  currentPlayoffs = nullptr;
  currentDraft = nullptr;
  selectedNation = nullptr;
  selectedRegion = nullptr;
  emit closeDialog();
}
