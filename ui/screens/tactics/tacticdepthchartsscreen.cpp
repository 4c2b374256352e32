/*
 * Shows a team's gameplan as a grid of choosers and writes the whole grid back whenever the user
 * picks an item. setupUi builds the choosers once, updateScreen loads the selected team's stored
 * template ids into them, and SetDepthCharts collects them again for SetTeamGameplan. A chooser's
 * position in the list is its gameplan entry, so building, loading and saving depend on one order.
 * The items are filled in setupUi alone, so a template added later does not appear in a screen
 * already built.
 */
#include "ui/screens/tactics/tacticdepthchartsscreen.h"

#include <QAbstractItemView>
#include <QLabel>

#include "ui/screens/tactics/tacticsscreen.h"
#include "ui/shell/contentarea.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/teams/gameplan.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {
// QT_TRANSLATE_NOOP only marks these texts for the translation tools; setupUi translates them with
// tr(). The context must stay the class name, or tr() would not find the translation.
const char* const kStretches[kGameplanPhases] = {
    QT_TRANSLATE_NOOP("TacticDepthChartsScreen", "1st Period"),
    QT_TRANSLATE_NOOP("TacticDepthChartsScreen", "2nd Period"),
    QT_TRANSLATE_NOOP("TacticDepthChartsScreen", "3rd Period (1st Half)"),
    QT_TRANSLATE_NOOP("TacticDepthChartsScreen", "3rd Period (2nd Half) / OT"),
};
// Ordered like the score part of an entry: entry 7 is 5 x 1 + 2, so it means "2nd Period" at
// "Even".
const char* const kScores[kGameplanScores] = {
    QT_TRANSLATE_NOOP("TacticDepthChartsScreen", "2 or more goals up"),
    QT_TRANSLATE_NOOP("TacticDepthChartsScreen", "1 goal up"),
    QT_TRANSLATE_NOOP("TacticDepthChartsScreen", "Even"),
    QT_TRANSLATE_NOOP("TacticDepthChartsScreen", "1 goal down"),
    QT_TRANSLATE_NOOP("TacticDepthChartsScreen", "2 or more goals down"),
};
// The choosers step by 180 pixels, which leaves a gap of 5 between columns.
constexpr int kColumnWidth = 175;
}  // namespace

TacticDepthChartsScreen::TacticDepthChartsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  teamIndex = g_SelectedTeam;
  setupUi();
}

TacticDepthChartsScreen::TacticDepthChartsScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId) {
  // The refresh takes the team from the selection again.
  teamIndex = HistoryParam(entry, 0, g_SelectedTeam);
  setupUi();
}

TacticDepthChartsScreen::~TacticDepthChartsScreen() { SaveToHistory(); }

// The restoring constructor reads the team back as parameter 0, so the order here and there must
// agree.
void TacticDepthChartsScreen::SaveToHistory() { PushScreenHistory(screenId, {teamIndex}); }

ComboBox* TacticDepthChartsScreen::Chooser(int entry) const { return choosers.value(entry, nullptr); }

void TacticDepthChartsScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  const QWidget* owner = parentWidget();
  const int w = owner ? owner->width() : g_ContentWidth;
  // The height leaves out the top bar; a parent lower than the bar gives 0 instead of a negative
  // height.
  const int h = owner ? owner->height() - int(g_UpperAreaHeight) : g_ContentHeight;
  setGeometry(g_ContentLeft, g_ContentTop, w, qMax(0, h));
  panel = new BackgroundLabel(this, tr("TACTIC GAMEPLAN"));
  panel->setGeometry(5, 5, qMax(0, width() - 10), int(height() / 1.35));

  for (int entry = 0; entry < kGameplanEntries; ++entry) {
    auto* box = new ComboBox(panel);
    // Entry 13 gives stretch 2 and score 3, so its chooser stands in the third column and fourth
    // row, at x 540 and y 145.
    const int stretch = entry / kGameplanScores;
    const int score = entry % kGameplanScores;
    box->setGeometry(180 + 180 * stretch, 55 + 30 * score, kColumnWidth, 25);
    box->view()->setMinimumHeight(200);
    // Each item carries its template id as data, because updateScreen and SetDepthCharts work with
    // ids and not with names or positions.
    box->addItem(QStringLiteral(" - "), int(kNoGameplanTemplate));
    for (const CTacticTemplate* tmpl : qAsConst(g_TacticTemplateList))
      if (IsGameplanTemplate(tmpl)) box->addItem(tmpl->name, tmpl->id);
    box->setCurrentIndex(0);
    // QComboBox emits activated only for a choice by the user, so the setCurrentIndex calls in
    // updateScreen do not write the gameplan back.
    connect(box, qOverload<int>(&QComboBox::activated), this, &TacticDepthChartsScreen::SetDepthCharts);
    choosers.append(box);
  }
  for (int stretch = 0; stretch < kGameplanPhases; ++stretch) {
    auto* heading = new QLabel(tr(kStretches[stretch]), panel);
    heading->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
    heading->setGeometry(185 + 175 * stretch, 25, kColumnWidth, 25);
  }
  for (int score = 0; score < kGameplanScores; ++score) {
    // The cast gives both branches of the conditional the same pointer type. Rows 0, 2 and 4 take
    // the alternate style.
    QLabel* row = score % 2 == 0 ? static_cast<QLabel*>(new BoxAlternateRowLabel(panel)) : new BoxRowLabel(panel);
    row->setText(tr(kScores[score]));
    row->setGeometry(5, 55 + 30 * score, kColumnWidth, 25);
  }
  auto* explanation = new QLabel(tr("Choose the tactic template that you want your team to use in each of these game "
                                    "situations.  If one is not set, your team will use the one currently loaded on "
                                    "the Tactics screen."),
                                 panel);
  explanation->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
  explanation->setWordWrap(true);
  explanation->setGeometry(180, 210, 600, 50);
  updateScreen();
}

void TacticDepthChartsScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  const CTeam* team = GetTeamByIndex(teamIndex);
  // Without a team this is false, so the choosers are hidden as well as emptied.
  const bool mayEdit = TacticsScreen::MayEditTeam(team);
  for (int entry = 0; entry < kGameplanEntries; ++entry) {
    ComboBox* box = choosers.at(entry);
    box->setEnabled(mayEdit);
    box->setVisible(mayEdit);
    // A stored id that no item offers shows an empty chooser.
    box->setCurrentIndex(team ? box->findData(int(GetGameplanEntry(*team, entry))) : -1);
  }
}

void TacticDepthChartsScreen::SetDepthCharts(int) {
  // The edit goes to the team of the last refresh, whose entries the choosers show, even if the
  // selection has changed since.
  CTeam* team = GetTeamByIndex(teamIndex);
  // The choosers are hidden for teams that may not be edited; the slot checks it again.
  if (!team || !TacticsScreen::MayEditTeam(team)) return;
  QVector<int> entries;
  // An empty chooser has no data, and toInt() would turn that into 0; the keep value is sent in
  // its place, so an id that no item offers is not replaced by a made-up one.
  for (const ComboBox* box : qAsConst(choosers))
    entries << (box->currentIndex() < 0 ? kKeepGameplanEntry : box->currentData().toInt());
  SetTeamGameplan(*team, entries);
}
