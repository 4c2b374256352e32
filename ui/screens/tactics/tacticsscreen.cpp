#include "ui/screens/tactics/tacticsscreen.h"

#include <QCursor>
#include <QLabel>
#include <QRadioButton>
#include <QResizeEvent>

#include "ui/screens/tactics/tacticsettingseditor.h"
#include "ui/screens/tactics/zoneboard.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/players/player.h"
#include "world/players/playertypes.h"
#include "world/records/base/navhistory.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/tacticedit.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

constexpr int kLeft = 0, kCentre = 1, kRight = 2, kLeftDefence = 3, kRightDefence = 4;

// The line slot (into `vector`) of each column for a unit; -1 where the column is unused.
struct UnitColumns {
  const QVector<qint32>* forwards = nullptr;
  const QVector<qint32>* defence = nullptr;
  int slot[5] = {-1, -1, -1, -1, -1};
};

UnitColumns ColumnsOf(const CTeam& team, int unit) {
  UnitColumns c;
  if (unit < 4) {
    c.forwards = &team.forwardLines;
    c.defence = &team.defencePairs;
    c.slot[kLeft] = 3 * unit;
    c.slot[kCentre] = 3 * unit + 1;
    c.slot[kRight] = 3 * unit + 2;
    c.slot[kLeftDefence] = 2 * unit;
    c.slot[kRightDefence] = 2 * unit + 1;
    return c;
  }
  if (unit < 8) {
    const int base = 5 * (unit % 2);
    c.forwards = c.defence = unit < 6 ? &team.powerPlay54 : &team.powerPlay53;
    for (int i = 0; i < 5; ++i) c.slot[i] = base + i;
    return c;
  }
  if (unit == 11 || unit == 12) {
    const int base = 3 * (unit - 11);
    c.forwards = c.defence = &team.penaltyKill35;
    c.slot[kCentre] = base;
    c.slot[kLeftDefence] = base + 1;
    c.slot[kRightDefence] = base + 2;
    return c;
  }
  const int base = 4 * (unit < 11 ? unit - 8 : unit - 13);
  c.forwards = c.defence = unit < 11 ? &team.penaltyKill45 : &team.fourOnFour;
  c.slot[kLeft] = base;
  c.slot[kRight] = base + 1;
  c.slot[kLeftDefence] = base + 2;
  c.slot[kRightDefence] = base + 3;
  return c;
}

}  // namespace

TacticsScreen::TacticsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  teamIndex = g_SelectedTeam;
  setupUi();
}

TacticsScreen::TacticsScreen(const CHistoryEntry& entry, QWidget* parent) : ScreenBase(parent, kScreenId) {
  // Of the stored team, unit and puck zone only the unit takes effect.
  teamIndex = HistoryParam(entry, 0, g_SelectedTeam);
  initialUnit = HistoryParam(entry, 1, 0);
  setupUi();
}

TacticsScreen::~TacticsScreen() { SaveToHistory(); }

void TacticsScreen::SaveToHistory() {
  PushScreenHistory(screenId, {teamIndex, editor ? editor->Unit() : 0, board ? int(board->PuckZone()) : 0});
}

bool TacticsScreen::MayEditTeam(const CTeam* team) {
  if (!team) return false;
  const CPersonal* manager = g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager);
  if (!manager) return false;
  if (manager->team != kNoIndex && manager->team == team->id) return true;
  if (manager->commissioner && g_WorldState && g_WorldState->MultipleManagers) return true;
  return manager->team != kNoIndex && team->IsParentTeam(manager->team);
}

CTeam* TacticsScreen::ShownTeam() const { return GetTeamByIndex(teamIndex); }

bool TacticsScreen::MayEditShownTeam() const { return MayEditTeam(ShownTeam()); }

QLabel* TacticsScreen::LineLink(int column) const {
  return column >= 0 && column < kLineColumns ? lineLinks[column] : nullptr;
}

QLabel* TacticsScreen::LineRatings(int column) const {
  return column >= 0 && column < kLineColumns ? lineRatings[column] : nullptr;
}

void TacticsScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  linesPanel = new BackgroundLabel(this, tr("LINES SETTINGS"));
  teamPanel = new BackgroundLabel(this, tr("TEAM SETTINGS"));
  selectedPanel = new BackgroundLabel(this, tr("SELECTED LINE"));

  zoneHeader = new QLabel(tr("ZONE ASSIGNMENT"), linesPanel);
  zoneHeader->setObjectName(QStringLiteral("BoxHeaderLabelSmall"));
  board = new ZoneBoard(linesPanel);
  lineV = new QLabel(linesPanel);
  lineV->setObjectName(QStringLiteral("line_v"));
  editor = new TacticSettingsEditor(linesPanel, linesPanel, teamPanel);
  editor->SetWriteCheck([this] { return MayEditShownTeam(); });

  for (int c = 0; c < kLineColumns; ++c) {
    lineLinks[c] = new QLabel(selectedPanel);
    lineLinks[c]->setObjectName(QStringLiteral("selected_line_player_%1").arg(c + 1));
    lineLinks[c]->setAlignment(Qt::AlignCenter);
    lineLinks[c]->setTextFormat(Qt::RichText);
    lineLinks[c]->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(lineLinks[c], &QLabel::linkActivated, this, [this](const QString& link) { emit openLabelLink(link); });
    lineRatings[c] = new QLabel(selectedPanel);
    lineRatings[c]->setObjectName(QStringLiteral("selected_line_ratings_%1").arg(c + 1));
    lineRatings[c]->setAlignment(Qt::AlignCenter);
    lineRatings[c]->setTextFormat(Qt::RichText);
  }

  connect(editor, &TacticSettingsEditor::unitChanged, this, [this](int unit) {
    board->SetUnit(unit);
    updateScreen();
    board->Redraw();
  });
  connect(board, &ZoneBoard::modeChanged, this, [this](bool) { updateScreen(); });
  connect(board, &ZoneBoard::OpenPlayerPopup, this, qOverload<int, bool>(&TacticsScreen::OpenPlayerPopupSlot));
  connect(board, &ZoneBoard::ClosePlayerPopup, this, &TacticsScreen::ClosePlayerPopup);

  const QWidget* owner = parentWidget();
  const int w = owner ? owner->width() : g_ContentWidth;
  const int h = owner ? owner->height() - int(g_UpperAreaHeight) : g_ContentHeight;
  setGeometry(g_ContentLeft, g_ContentTop, w, qMax(0, h));
  LayOut();

  editor->SetUnit(initialUnit);
  board->SetUnit(editor->Unit());
  board->SetOffensive(true);
  teamIndex = g_SelectedTeam;
  CTeam* team = ShownTeam();
  board->SetData(team ? &team->zoneTable : nullptr, team);
  board->SetEditable(MayEditTeam(team));
  board->SelectActiveZone(0);
  updateScreen();
}

void TacticsScreen::LayOut() {
  const int sw = width();
  const int sh = height();
  const int linesHeight = int(sh / 1.35);
  linesPanel->setGeometry(5, 5, qMax(0, sw - 10), linesHeight);
  const int teamWidth = g_ScreenWidth < 1280 ? 400 : 580;
  const int lowerY = linesHeight + 10;
  const int lowerHeight = qMax(0, sh - lowerY - 5);
  teamPanel->setGeometry(5, lowerY, teamWidth, lowerHeight);
  selectedPanel->setGeometry(teamWidth + 10, lowerY, qMax(0, sw - teamWidth - 15), lowerHeight);

  const int pw = linesPanel->width();
  zoneHeader->setGeometry(5, 35, 150, 25);
  // The board's mode buttons stand beside the header, its rink at (15, 70).
  board->move(15, 40);
  board->OffensiveButton()->setGeometry(150, 0, 165, 22);
  board->DefensiveButton()->setGeometry(320, 0, 165, 22);
  editor->UnitSelector()->setGeometry(pw - 155, 35, 150, 25);
  const int editorX = 15 + ZoneBoard::kRinkWidth + 15;
  lineV->setGeometry(editorX - 8, 70, 1, ZoneBoard::kRinkHeight);
  editor->move(editorX, 65);
  editor->LayOut(qMax(200, pw - editorX - 10), teamWidth);

  const int cw = selectedPanel->width();
  const int rowHeight = qMax(0, (selectedPanel->height() - 35) / 2);
  for (int c = 0; c < kLineColumns; ++c) {
    const bool forward = c < 3;
    const int colWidth = forward ? cw / 3 : cw / 2;
    const int x = forward ? c * colWidth : (c - 3) * colWidth;
    const int y = 35 + (forward ? 0 : rowHeight);
    lineLinks[c]->setGeometry(x, y, colWidth, 20);
    lineRatings[c]->setGeometry(x, y + 20, colWidth, qMax(0, rowHeight - 20));
  }
}

void TacticsScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  if (linesPanel) LayOut();
}

void TacticsScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  CTeam* team = ShownTeam();
  const bool mayEdit = MayEditTeam(team);
  editor->SetData(team ? &team->tacticSettings : nullptr, team ? TacticGameMinutes(*team) : 60);
  editor->SetEditable(mayEdit);
  board->SetData(team ? &team->zoneTable : nullptr, team);
  board->SetEditable(mayEdit);
  if (mayEdit) {
    for (int p = 0; p < kZonePositions; ++p)
      if (board->Marker(p)) board->Marker(p)->dragEnabled = true;
    board->Redraw();
    emit enableTacticTemplateMenu();
  } else {
    emit disableTacticTemplateMenu();
  }
  FillSelectedLine(team);
  editor->Fill();
}

void TacticsScreen::FillSelectedLine(const CTeam* team) {
  for (int c = 0; c < kLineColumns; ++c) {
    lineLinks[c]->hide();
    lineRatings[c]->hide();
  }
  if (!team) return;
  const int unit = editor->Unit();
  const UnitColumns columns = ColumnsOf(*team, unit);
  const QString placeholders[kLineColumns] = {QStringLiteral("LW"), QStringLiteral("C"), QStringLiteral("RW"),
                                              QStringLiteral("LD"), QStringLiteral("RD")};
  const bool smallType = lineRatings[0]->width() < 220;
  for (int c = 0; c < kLineColumns; ++c) {
    const int slot = columns.slot[c];
    if (slot < 0) continue;
    const QVector<qint32>& vector = c < 3 ? *columns.forwards : *columns.defence;
    const CPlayer* player = slot < vector.size() ? GetPlayerByIndex(vector[slot]) : nullptr;
    if (player) {
      QString text =
          QStringLiteral("<a href=player#%1 style=\"color: #0171A5;text-decoration:none;font-weight:bold\">%2")
              .arg(player->id)
              .arg(player->GetFullName().toHtmlEscaped());
      if (player->jersey != kNoJersey) text += QStringLiteral(" #%1").arg(player->jersey);
      lineLinks[c]->setText(text + QStringLiteral("</a>"));
      // Narrow columns take the ratings in a smaller type so the four groups fit on one line; the
      // forwards' columns are the narrowest, and the defence takes the same type beside them.
      const QString ratings = player->GetRatingsSummaryHtml();
      lineRatings[c]->setText(smallType ? QStringLiteral("<span style=\"font-size:10px\">%1</span>").arg(ratings)
                                        : ratings);
    } else {
      lineLinks[c]->setText(c < 3 && unit >= 8 ? QStringLiteral("F") : placeholders[c]);
      lineRatings[c]->clear();
    }
    lineLinks[c]->show();
    lineRatings[c]->show();
  }
}

void TacticsScreen::SelectTemplateSlot(int index) {
  // The template menu is disabled for teams that may not be edited; the slot checks it again.
  if (index < 0 || index >= g_TacticTemplateList.size()) return;
  const CTacticTemplate* tmpl = g_TacticTemplateList.at(index);
  CTeam* team = ShownTeam();
  if (!tmpl || !team || !MayEditTeam(team)) return;
  ApplyTacticTemplate(*team, *tmpl);
  board->SelectActiveZone(0);
  updateScreen();  // a tactic template says nothing on the event stream
}

void TacticsScreen::OpenPlayerPopupSlot(int player, bool retired) {
  g_PopupPos = mapFromGlobal(QCursor::pos()) + QPoint(10, int(g_UpperAreaHeight) + 10);
  emit OpenPlayerPopup(player, retired, false);
}

void TacticsScreen::OpenPlayerPopupSlot(int player) { OpenPlayerPopupSlot(player, false); }
