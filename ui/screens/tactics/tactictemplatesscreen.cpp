/*
 * Edits tactic templates through a working copy that the editor, the rink board and the name field
 * all show. LoadTemplate copies a stored template into it, updateScreen pushes it to the controls,
 * and the save, save-as and export slots write it back to the world's list. editedTemplate ties
 * the copy to its stored template, so it has to change together with the copy's origin. The team
 * shown follows g_SelectedTeam and decides whether the controls accept edits.
 */
#include "ui/screens/tactics/tactictemplatesscreen.h"

#include <QCursor>
#include <QLabel>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "ui/screens/tactics/tacticsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/shell/screenstate.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/panels/tacticsettingseditor.h"
#include "ui/widgets/panels/tacticspanels.h"
#include "ui/widgets/panels/zoneboard.h"
#include "world/records/base/navhistory.h"
#include "world/records/database/database.h"
#include "world/records/store/worldlists.h"
#include "world/teams/tacticedit.h"
#include "world/teams/tactictemplates.h"
#include "world/teams/team.h"

namespace {
// The name row stands above the editor's rows, which stand this much lower than on the tactics
// screen.
constexpr int kNameRowDrop = 30;
}  // namespace

TacticTemplatesScreen::TacticTemplatesScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  teamIndex = g_SelectedTeam;
  setupUi();
}

TacticTemplatesScreen::TacticTemplatesScreen(const CHistoryEntry& entry, QWidget* parent)
    : ScreenBase(parent, kScreenId) {
  // Of the stored team, unit and puck zone only the unit takes effect.
  teamIndex = HistoryParam(entry, 0, g_SelectedTeam);
  initialUnit = HistoryParam(entry, 1, 0);
  setupUi();
}

// The editor, board and panels still exist while this body runs, so their state can still be read
// for the history entry.
TacticTemplatesScreen::~TacticTemplatesScreen() { SaveToHistory(); }

// The order of the values is the format: the history constructor reads the team at 0 and the unit
// at 1. A screen without editor or board stores 0 for their values.
void TacticTemplatesScreen::SaveToHistory() {
  PushScreenHistory(screenId, {teamIndex, editor ? editor->Unit() : 0, board ? int(board->PuckZone()) : 0});
}

// Looks the team up on each call instead of keeping a pointer; the result can be null, which
// callers have to expect.
CTeam* TacticTemplatesScreen::ShownTeam() const { return GetTeamByIndex(teamIndex); }

bool TacticTemplatesScreen::MayEditShownTeam() const { return TacticsScreen::MayEditTeam(ShownTeam()); }

void TacticTemplatesScreen::setupUi() {
  setObjectName(GetScreenObjectName());
  panels = std::make_unique<TacticsPanels>(this, tr("EDIT TACTIC TEMPLATES"), true);
  board = panels->board;
  editor = panels->editor;
  editor->SetShowsLockedValues(true);
  board->SetShowsLockedMarkers(true);
  // The check runs when it is called, not here, so it judges whichever team is shown at that
  // moment.
  editor->SetWriteCheck([this] { return MayEditShownTeam(); });
  for (QLabel* link : panels->lineLinks)
    connect(link, &QLabel::linkActivated, this, [this](const QString& target) { emit openLabelLink(target); });

  nameCaption = new BoxRowLabel(panels->linesPanel);
  nameCaption->setTextFormat(Qt::PlainText);
  nameCaption->setText(tr("Template Name"));
  nameField = new LineEdit(panels->linesPanel);
  nameField->setMaxLength(kMaxTacticTemplateNameLength);
  connect(nameField, &LineEdit::textChanged, this, &TacticTemplatesScreen::NameChanged);

  // Keeps the board on the editor's unit; the refresh then refills both from the working copy.
  connect(editor, &TacticSettingsEditor::unitChanged, this, [this](int unit) {
    board->SetUnit(unit);
    updateScreen();
  });
  connect(board, &ZoneBoard::modeChanged, this, [this](bool) { updateScreen(); });
  connect(board, &ZoneBoard::OpenPlayerPopup, this, qOverload<int, bool>(&TacticTemplatesScreen::OpenPlayerPopupSlot));
  connect(board, &ZoneBoard::ClosePlayerPopup, this, &TacticTemplatesScreen::ClosePlayerPopup);

  panels->FitScreen();
  panels->LayOut(kNameRowDrop);
  LayOutNameRow();

  editor->SetUnit(initialUnit);
  // Takes the unit back from the editor, so that the board shows the unit the editor really holds.
  board->SetUnit(editor->Unit());
  board->SetOffensive(true);
  teamIndex = g_SelectedTeam;
  // Before any template is loaded the working copy holds the defaults with a cleared zone table.
  IniPlayerZones();
  // The board gets the address of a member array, which stays the same for the screen's life;
  // loading a template only replaces its contents.
  board->SetData(&working.zoneTable, ShownTeam());
  board->SelectActiveZone(0);
  // Loads the first offered template and refreshes. If none is offered nothing is loaded, and the
  // updateScreen below still shows the defaults.
  SelectTemplateSlot(-1);
  updateScreen();
}

// Splits the free width 11 to 9 between caption and field. For a width of 400 the caption gets
// 220, and the field starts 5 further right with 175.
void TacticTemplatesScreen::LayOutNameRow() {
  const int width = qMax(200, panels->linesPanel->width() - panels->EditorX() - 10);
  const int captionWidth = width * 11 / 20;
  const int y = panels->EditorTop();
  nameCaption->setGeometry(panels->EditorX(), y, captionWidth, TacticSettingsEditor::kRowHeight);
  nameField->setGeometry(panels->EditorX() + captionWidth + 5, y + 1, qMax(40, width - captionWidth - 5),
                         TacticSettingsEditor::kRowHeight - 2);
}

void TacticTemplatesScreen::resizeEvent(QResizeEvent* event) {
  ScreenBase::resizeEvent(event);
  // A resize can come before the panels are built, when there is nothing to place yet.
  if (!panels) return;
  panels->LayOut(kNameRowDrop);
  LayOutNameRow();
}

void TacticTemplatesScreen::updateScreen() {
  teamIndex = g_SelectedTeam;
  CTeam* team = ShownTeam();
  const bool mayEdit = TacticsScreen::MayEditTeam(team);
  // Without a team the editor works with a game length of 60 minutes.
  editor->SetData(&working.settings, team ? TacticGameMinutes(*team) : 60);
  editor->SetEditable(mayEdit);
  board->SetData(&working.zoneTable, team);
  board->SetEditable(mayEdit);
  board->Redraw();
  if (mayEdit)
    emit enableTacticTemplateMenu();
  else
    emit disableTacticTemplateMenu();
  {
    // Without the block, setText would run NameChanged. Skipping equal text also keeps the cursor
    // where the user left it.
    const QSignalBlocker block(nameField);
    if (nameField->text() != working.name) nameField->setText(working.name);
  }
  panels->FillSelectedLine(team);
  editor->Fill();
}

// An unknown id leaves both the edited template and the working copy as they were. Otherwise
// unsaved changes in the working copy are overwritten.
void TacticTemplatesScreen::LoadTemplate(int id) {
  const CTacticTemplate* tmpl = GetTacticTemplateByIndex(id);
  if (!tmpl) return;
  editedTemplate = id;
  working.name = tmpl->name;
  std::copy(std::begin(tmpl->settings), std::end(tmpl->settings), std::begin(working.settings));
  std::copy(std::begin(tmpl->zoneTable), std::end(tmpl->zoneTable), std::begin(working.zoneTable));
  board->SelectActiveZone(0);
  updateScreen();
}

void TacticTemplatesScreen::SelectTemplateSlot(int index) {
  if (index < 0) {
    const int first = FirstOfferedTacticTemplate();
    if (first >= 0) LoadTemplate(first);
    return;
  }
  // With five templates, index 4 loads the last one and index 5 ends up here. The working copy
  // stays as it is, so the controls keep their values.
  if (index >= g_TacticTemplateList.size()) {
    editedTemplate = -1;
    return;
  }
  // The template menu is disabled for teams that may not be edited; the slot checks it again.
  if (!MayEditShownTeam()) return;
  LoadTemplate(index);
}

void TacticTemplatesScreen::NameChanged(const QString& name) { working.name = name; }

void TacticTemplatesScreen::Message(const QString& text) {
  emit openMessageDialog(tr("Attention!"), text, tr("OK"), QString(), QString());
}

// A refused save gives neither message nor menu update. Export passes false to save without a
// message box.
void TacticTemplatesScreen::SaveSettingsSlot(bool showMessage) {
  if (!SaveTacticTemplate(editedTemplate, working)) return;
  if (showMessage) Message(tr("%1 Saved").arg(working.name));
  emit updateTacticTemplateMenu(kScreenId, -1);
}

void TacticTemplatesScreen::SaveSettingsSlot() { SaveSettingsSlot(true); }

void TacticTemplatesScreen::SaveAsSlot() {
  // The new template becomes the edited one, so a later plain save goes there and not to the
  // template it came from. The working copy already matches it and needs no reload.
  editedTemplate = SaveTacticTemplateAs(working)->id;
  Message(tr("%1 Saved").arg(working.name));
  emit updateTacticTemplateMenu(kScreenId, -1);
}

void TacticTemplatesScreen::NewTacticTemplateSlot() {
  const int id = CreateTacticTemplate()->id;
  emit updateTacticTemplateMenu(kScreenId, -1);
  LoadTemplate(id);
}

// Changes the stored template first and then reloads it, which drops unsaved edits in the working
// copy.
void TacticTemplatesScreen::CopyTacticTemplate() {
  const CTeam* team = ShownTeam();
  if (!team || !CopyTeamTacticsToTemplate(editedTemplate, *team)) return;
  LoadTemplate(editedTemplate);
}

void TacticTemplatesScreen::IniPlayerZones() {
  std::fill(std::begin(working.zoneTable), std::end(working.zoneTable), 0);
}

void TacticTemplatesScreen::ExportSettingsSlot() {
  const CTacticTemplate* tmpl = GetTacticTemplateByIndex(editedTemplate);
  if (!tmpl || !g_Database) return;
  // The export reads the stored template, not the working copy, so the current edits are saved
  // first.
  SaveSettingsSlot(false);
  const TacticTemplateFileResult result = ExportTacticTemplate(*tmpl, g_Database->GameFolderPath());
  if (!result.message.isEmpty()) Message(result.message);
}

void TacticTemplatesScreen::importTacticTemplateSlot(QFileInfo file) {
  // The file the user chose, and only a file.
  CTacticTemplate read;
  const TacticTemplateFileResult result = ImportTacticTemplate(file.absoluteFilePath(), read);
  if (!result.ok) {
    Message(result.message);
    return;
  }
  const int id = AppendImportedTacticTemplate(read)->id;
  LoadTemplate(id);
  emit updateTacticTemplateMenu(kScreenId, -1);
}

void TacticTemplatesScreen::OpenPlayerPopupSlot(int player, bool retired) {
  // The position is set before the signal goes out, so that a receiver finds it ready. With an
  // upper area 100 high, a cursor at (300, 200) in this widget gives (310, 310).
  g_PopupPos = mapFromGlobal(QCursor::pos()) + QPoint(10, int(g_UpperAreaHeight) + 10);
  emit OpenPlayerPopup(player, retired, false);
}

void TacticTemplatesScreen::OpenPlayerPopupSlot(int player) { OpenPlayerPopupSlot(player, false); }
