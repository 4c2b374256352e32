/*
 * Reads the shipped historical source, builds the option page in code and turns its answers into a
 * new world. okReactionSlot drives both stages: at stage 0 it runs import, which calls
 * createDialog on success, and from stage 1 it reads the page, creates the game folder and sets up
 * the world. The slots share m_Source, filled by import and consumed by the set-up or released by
 * cancel. m_Working covers the long calls, because progress updates process events and could
 * otherwise re-enter the slots. m_ErrorShown and m_WorldClosed decide how the dialog leaves and
 * whether the source still needs closing.
 */
#include "ui/screens/start/starthistoricaldialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>

#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/fictional/baseworld.h"
#include "world/fictional/fictionalgame.h"
#include "world/records/database/database.h"
#include "world/records/injury.h"

namespace {

constexpr int kRowHeight = 20;
constexpr int kPopupMinimum = 50;

// The plain text format is set before the text, so a translation with angle brackets is shown
// literally. The explicit show is needed because Qt leaves a child hidden when it is added to a
// parent that is already visible.
template <class Label>
Label* AddRowLabel(QWidget* parent, const char* name, const QString& text, int y, int width) {
  auto* label = new Label(parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setGeometry(25, y, width, kRowHeight);
  label->show();
  return label;
}

}  // namespace

StartHistoricalDialog::StartHistoricalDialog(QWidget* parent, int width, int height, const QString& title,
                                             const QString& message, const QString& okText, const QString& cancelText,
                                             const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {}

StartHistoricalDialog::~StartHistoricalDialog() = default;

// The callbacks capture this, so the returned object must not be used after the dialog is gone.
FictionalProgress StartHistoricalDialog::MakeProgress() {
  FictionalProgress progress;
  progress.open = [this](int total) { emit OpenProgressBar(total); };
  progress.update = [this](int value, const QString& text) {
    emit UpdateProgressBar(value, text);
    // The work runs on the GUI thread, so the bar repaints only if events are processed here. That
    // also delivers clicks and key presses, which is why the slots test m_Working first.
    QCoreApplication::processEvents();
  };
  progress.close = [this] { emit CloseProgressBar(); };
  return progress;
}

void StartHistoricalDialog::ShowError(const QString& text) {
  emit openMessageDialog(tr("Error!"), text, tr("OK"), QString(), QString());
}

void StartHistoricalDialog::import() {
  // A second call during the reading, or after the page exists, would fill m_Source again and
  // build the controls twice.
  if (m_Working || m_Stage != 0) return;
  m_Working = true;
  QString message;
  const HistoricalRead read =
      ReadHistoricalSource(HistoricalSourceFolder(), InjuryTypesPath(), MakeProgress(), &m_Source, &message);
  // Cleared before the result is examined, so neither the failure path nor the new page is left
  // locked.
  m_Working = false;
  if (read != HistoricalRead::kRead) {
    // Nothing was kept; the dialog goes and the message stays.
    m_WorldClosed = true;
    emit closeDialog();
    ShowError(message);
    return;
  }
  // The stage moves on only after a successful read; from now on OK means building the world.
  ++m_Stage;
  createDialog();
}

void StartHistoricalDialog::createDialog() {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  m_ErrorShown = false;
  // With a panel 700 wide, w is 650, labels take 325, controls start at x 350 and are 324 wide.
  // The division w / 3 is a whole-number one (216) before the multiplication by 1.5.
  const int w = panel->width() - 50;
  const int labelWidth = w / 2;
  const int controlX = 25 + w / 2;
  const int controlWidth = static_cast<int>(w / 3 * 1.5);
  // The object names given here are the keys by which ReadPage finds the controls; renaming one on
  // one side only makes its option fall back to the default.
  auto place = [&](QWidget* control, const char* name, int y) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(controlX, y, controlWidth, kRowHeight);
    control->show();
  };

  auto* seasonHeader = new HeaderLabelDialog(panel);
  seasonHeader->setTextFormat(Qt::PlainText);
  seasonHeader->setText(tr("SELECT A HISTORICAL SEASON"));
  seasonHeader->setGeometry(25, 70, w, kRowHeight);
  seasonHeader->show();

  AddRowLabel<BoxRowLabel>(panel, "start_year_label", tr("Start Year"), 90, labelWidth);
  auto* seasons = new ComboBox(panel);
  // The year is stored as item data as well as text, and ReadPage takes the data, so the selection
  // does not depend on parsing the label.
  for (const int year : HistoricalSeasons(m_Source)) seasons->addItem(QString::number(year), year);
  seasons->view()->setMinimumHeight(kPopupMinimum);
  place(seasons, "_SeasonCombo", 90);

  AddRowLabel<BoxAlternateRowLabel>(panel, "expand_label", tr("Automatically expand league"), 110, labelWidth);
  place(new QCheckBox(panel), "auto_expand_check", 110);
  AddRowLabel<BoxRowLabel>(panel, "draft_label", tr("Hold expansion draft"), 130, labelWidth);
  place(new CheckBoxWhite(panel), "expansion_draft_check", 130);
  AddRowLabel<BoxAlternateRowLabel>(panel, "rookie_label", tr("Draft Rookies / Generate Rookies at Age 17"), 150,
                                    labelWidth);
  place(new QCheckBox(panel), "draft_rookie_check", 150);

  AddRowLabel<BoxRowLabel>(panel, "development_label", tr("Player development..."), 170, labelWidth);
  auto* development = new ComboBox(panel);
  // The item order matters: ReadPage stores the index, so this first entry is 0 and the next one
  // is 1.
  development->addItem(QStringLiteral("Recalculate player ratings before each season"));
  development->addItem(QStringLiteral("Use VKR development and retirement engine"));
  development->view()->setMinimumHeight(kPopupMinimum);
  place(development, "_DevelopmentCombo", 170);

  AddRowLabel<BoxAlternateRowLabel>(panel, "ini_draft_label", tr("Set Initial Rosters by Draft"), 190, labelWidth);
  place(new QCheckBox(panel), "use_ini_draft", 190);

  m_NameHeader = new HeaderLabelDialog(panel);
  m_NameHeader->setTextFormat(Qt::PlainText);
  m_NameHeader->setText(tr("ENTER A NAME FOR THE GAME"));
  m_NameHeader->setGeometry(25, 220, w, kRowHeight);
  m_NameHeader->show();
  AddRowLabel<BoxAlternateRowLabel>(panel, "name_label", tr("Name:"), 240, labelWidth);
  m_NameEdit = new LineEdit(panel);
  m_NameEdit->setMaxLength(DATABASE::kMaxGameNameLength);
  place(m_NameEdit, "_GameName", 240);
  // Enter in the name field takes the same path as the OK button, including its m_Working check.
  connect(m_NameEdit, &QLineEdit::returnPressed, this, &StartHistoricalDialog::okReactionSlot);
  m_NameEdit->setFocus();
}

// Collects the page by object name and changes nothing. A check box that is not found counts as
// off, and a missing or empty season list gives season 0.
HistoricalOptions StartHistoricalDialog::ReadPage() const {
  HistoricalOptions options;
  auto checked = [this](const char* name) {
    const auto* box = panel->findChild<QCheckBox*>(QLatin1String(name));
    return box && box->isChecked();
  };
  const auto* seasons = panel->findChild<ComboBox*>(QStringLiteral("_SeasonCombo"));
  const auto* development = panel->findChild<ComboBox*>(QStringLiteral("_DevelopmentCombo"));
  options.season = seasons ? seasons->currentData().toInt() : 0;
  options.draftRookies = checked("draft_rookie_check");
  options.autoExpand = checked("auto_expand_check");
  options.expansionDraft = checked("expansion_draft_check");
  // A combo box without a selection has index -1, which is raised to 0, the first entry.
  options.development = development ? std::max(0, development->currentIndex()) : 0;
  options.initialDraft = checked("use_ini_draft");
  return options;
}

// Each refusal below returns with the page intact, so the user can correct the entry and press OK
// again.
void StartHistoricalDialog::okReactionSlot() {
  if (m_Working) return;
  if (m_Stage == 0) {
    import();
    return;
  }
  // A world that cannot be built is refused before anything is stored.
  const QString refusal = HistoricalSourceRefusal(m_Source);
  if (!refusal.isEmpty()) {
    ShowError(refusal);
    m_ErrorShown = true;
    return;
  }
  HistoricalOptions options = ReadPage();
  m_Season = options.season;
  // Runs before the folder is created, so the options are stored even if the name is then refused.
  StoreHistoricalOptions(m_Source, options);
  QString folder;
  switch (CreateFictionalGameFolder(m_NameEdit->text(), &folder)) {
    case FictionalGameFolder::kCreated:
      break;
    case FictionalGameFolder::kInvalidName:
      ShowError(tr("Invalid Game Name!"));
      m_ErrorShown = true;
      return;
    case FictionalGameFolder::kNameExists:
      ShowError(tr("This game name already exists!"));
      m_ErrorShown = true;
      return;
    case FictionalGameFolder::kCannotCreate:
      ShowError(tr("Could not create game folder!"));
      m_ErrorShown = true;
      return;
  }
  // The set-up needs the folder just created, not the text typed, so the name is filled in only
  // after the switch has passed.
  options.folderName = folder;
  // Stays set through both the set-up and the completion, since each receives the progress
  // callbacks that let events in.
  m_Working = true;
  const FictionalProgress progress = MakeProgress();
  QString message;
  const bool built = SetUpHistoricalWorld(m_Source, options, progress, &message);
  if (!built) {
    m_Working = false;
    ShowError(message);
    m_ErrorShown = true;
    return;
  }
  CompleteHistoricalWorld(options, progress);
  m_Working = false;
  m_WorldClosed = true;  // the world is the game's now
  // The flag is not reset after a corrected entry: a refused name followed by a good one leaves
  // through the add-manager signal and close, while a run without errors emits closeStartDialog.
  if (!m_ErrorShown) {
    emit closeStartDialog();
    return;
  }
  emit openAddManagerDialog();
  close();
}

void StartHistoricalDialog::cancelReactionSlot() {
  if (m_Working) return;
  // The source is released at most once, and not at all after a failed read or a finished world,
  // where m_WorldClosed is already set.
  if (!m_WorldClosed) CloseHistoricalSource(m_Source);
  m_WorldClosed = true;
  if (m_ErrorShown)
    close();
  else
    emit closeDialog();
}
