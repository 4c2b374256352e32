/*
 * Lists the playable leagues as check boxes by nation and keeps the boxes in step with the flags
 * in the league records. The flags are the real state and the boxes only show them: a click goes
 * through changePlayable, which changes the flags and then corrects the boxes of the leagues that
 * moved. The two buttons set the flags of the whole list first and then copy them to the boxes.
 * All of this works on listedLeagues, taken once in the constructor. OK applies the choice a
 * single time, reporting progress, and then asks for the dialog to be closed.
 */
#include "ui/screens/start/selectleaguesdialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QPushButton>
#include <QScrollArea>

#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/leagues/playableleagues.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr int kPanelWidth = 700;
constexpr int kPanelHeight = 760;
constexpr int kRowHeight = 20;
constexpr int kProgressSteps = 5;

// The name is the key by which LeagueBox finds a box again: id 7 gives "_league_7".
QString BoxName(int id) { return QStringLiteral("_league_%1").arg(id); }

// A label of the list showing `text` as it stands.
template <class Label>
Label* AddRow(QWidget* parent, const QString& text, int y, int width) {
  auto* label = new Label(parent);
  // Plain text keeps a name containing markup characters from being read as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setGeometry(0, y, width, kRowHeight);
  return label;
}

QLabel* AddEntryLabel(QWidget* parent, const QString& text, int y, int width) {
  QLabel* label = AddRow<QLabel>(parent, text, y, width);
  label->setObjectName(QStringLiteral("entry_label"));
  return label;
}

bool IsLeagueOfNation(const CLeague& league, const CNation& nation) {
  // A league whose index yields no nation matches none, and so gets no box.
  const CNation* own = GetNationByIndex(league.nationIndex);
  return own && own->id == nation.id;
}

}  // namespace

SelectLeaguesDialog::SelectLeaguesDialog(QWidget* parent, const QString& title, const QString& message,
                                         const QString& okText, const QString& cancelText, const QString& helpText)
    : BaseDialog(parent, kPanelWidth, kPanelHeight, title, message, okText, cancelText, helpText) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  // A panel 700 wide gives 2800 / 5 - 30 = 530.
  const int listWidth = 4 * panel->width() / 5 - 30;

  auto* scroll = new QScrollArea(panel);
  scroll->setGeometry(25, 60, listWidth, 642);
  scroll->setFrameShape(QFrame::NoFrame);
  // The scroll area leaves the content's size alone, so the height set after the rows are laid out
  // decides how far the list scrolls.
  scroll->setWidgetResizable(false);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  contentLabel = new QLabel(panel);
  contentLabel->setObjectName(QStringLiteral("clip_content_background"));
  contentLabel->setGeometry(0, 0, listWidth, 500);

  const QList<CNation*> nations = GetNationsWithPlayableLeagues();
  listedLeagues = GetListedPlayableLeagues();
  m_group = new QButtonGroup(this);
  // Several leagues can be checked at once. idClicked answers to clicks and not to setChecked, so
  // changePlayable can set boxes without calling itself.
  m_group->setExclusive(false);
  connect(m_group, &QButtonGroup::idClicked, this, &SelectLeaguesDialog::changePlayable);

  AddEntryLabel(contentLabel, tr("Base Leagues (Fixed)"), 5, listWidth);
  for (int i = 0; i < 2; ++i) {
    // The row is made even when the league is absent and then stays empty, so the layout below
    // does not shift.
    auto* row = AddRow<BoxRowLabel>(contentLabel, QString(), 25 + kRowHeight * i, listWidth);
    if (const CLeague* league = GetLeagueByIndex(i)) row->setText(league->name);
  }
  // First free position: the heading stands at 5 and the two fixed rows at 25 and 45.
  int y = 65;
  for (const CNation* nation : nations) {
    AddEntryLabel(contentLabel, nation->name, y, listWidth);
    y += kRowHeight;
    for (const CLeague* league : qAsConst(listedLeagues)) {
      // Ids 0 and 1 already stand above as the fixed rows.
      if (!league->isFullLeague || !league->isPlayable || league->id <= 1) continue;
      if (!IsLeagueOfNation(*league, *nation)) continue;
      auto* box = new CheckBoxWhite(contentLabel);
      box->setObjectName(BoxName(league->id));
      box->setGeometry(0, y, listWidth, kRowHeight);
      // A copy, because replace() works in place and would otherwise change the league's own name.
      QString text = league->name;
      box->setText(text.replace(QLatin1Char('&'), QLatin1String("&&")));  // no mnemonics
      box->setChecked(true);
      box->setEnabled(league->abbreviation != QLatin1String("NHL") && league->abbreviation != QLatin1String("AHL"));
      // The league id doubles as button id, which is what idClicked hands to changePlayable.
      m_group->addButton(box, league->id);
      y += kRowHeight;
    }
  }
  // y is now the lower edge of the last row: one nation with two leagues gives 65 + 20 + 40 = 125.
  contentLabel->setGeometry(0, 0, listWidth, y);
  scroll->setWidget(contentLabel);

  const int buttonY = panel->height() - 45;
  auto* selectAll = new QPushButton(tr("SELECT ALL"), panel);
  selectAll->setObjectName(QStringLiteral("dialog_button_cancel"));
  selectAll->setGeometry(25, buttonY, 150, 33);
  connect(selectAll, &QPushButton::clicked, this, &SelectLeaguesDialog::selectAllSlot);
  auto* deselectAll = new QPushButton(tr("DESELECT ALL"), panel);
  deselectAll->setObjectName(QStringLiteral("dialog_button_cancel"));
  deselectAll->setGeometry(180, buttonY, 150, 33);
  connect(deselectAll, &QPushButton::clicked, this, &SelectLeaguesDialog::deselectAllSlot);
}

QCheckBox* SelectLeaguesDialog::LeagueBox(int id) const {
  // Null for a league without a box, such as the fixed ones; callers test for it.
  return contentLabel->findChild<QCheckBox*>(BoxName(id), Qt::FindDirectChildrenOnly);
}

void SelectLeaguesDialog::changePlayable(int id) {
  CLeague* league = GetLeagueByIndex(id);
  // The box has already toggled when the click arrives, so isChecked() below is the wanted new
  // state. The change can affect further leagues, whose boxes are then set from their flags.
  QCheckBox* box = LeagueBox(id);
  if (!league || !box || !listedLeagues.contains(league)) return;
  for (const CLeague* changed : ChangeLeaguePlayable(*league, box->isChecked(), listedLeagues))
    if (QCheckBox* other = LeagueBox(changed->id)) other->setChecked(changed->isPlayable);
}

void SelectLeaguesDialog::ShowListedFlags() {
  for (const CLeague* league : qAsConst(listedLeagues))
    if (QCheckBox* box = LeagueBox(league->id)) box->setChecked(league->isPlayable);
}

void SelectLeaguesDialog::selectAllSlot() {
  SetListedLeaguesPlayable(listedLeagues, true);
  ShowListedFlags();
}

void SelectLeaguesDialog::deselectAllSlot() {
  SetListedLeaguesPlayable(listedLeagues, false);
  ShowListedFlags();
}

void SelectLeaguesDialog::okReactionSlot() {
  if (m_applied) return;  // a second click while the pending events run
  // Set before processEvents, which can deliver a second click while this call is still running.
  m_applied = true;
  const QString processing = QStringLiteral("Processing");
  emit OpenProgressBar(kProgressSteps);
  emit UpdateProgressBar(1, processing);
  // Lets the progress bar be drawn before the work below occupies this thread.
  QCoreApplication::processEvents();

  PlayableLeaguesHooks hooks;
  // Captures the local text by reference, so the hooks must not be used after this function
  // returns.
  hooks.progress = [&](int step) { emit UpdateProgressBar(step, processing); };
  hooks.keptLeague = [](CLeague& league) { league.GetLogoPixmap(); };
  hooks.keptTeam = [](CTeam& team) { team.GetLogoPixmap(); };
  ApplyPlayableLeagues(listedLeagues, hooks);
  emit closeSelectLeaguesDialog();
}
