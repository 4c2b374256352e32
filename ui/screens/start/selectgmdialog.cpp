/*
 * Lets a human manager be picked from a table, checks the password if his turn is guarded, and
 * makes him the current manager on OK. A choice in the table runs updateDialog, which decides
 * whether OK is open. Typing goes from PasswordTyped through the timer to StartPasswordCheck, then
 * over a pool thread back to PasswordChecked. m_checkGeneration ties these steps together: a new
 * text, choice or check raises it, so an answer carrying an older number is dropped.
 * okReactionSlot finishes a check still pending before it writes the globals.
 */
#include "ui/screens/start/selectgmdialog.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>

#include "ui/screens/start/managertable.h"
#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/records/geography.h"
#include "world/records/store/worldlists.h"
#include "world/staff/humanmanagers.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// The nation an unemployed manager's game opens on: "The United States", else league 0's.
quint16 DefaultNationIndex() {
  const int usa = GetNationIndexByName(QStringLiteral("The United States"));
  // Index 0 is a valid nation, so only a negative result counts as not found.
  if (usa >= 0) return static_cast<quint16>(usa);
  const CLeague* first = GetLeagueByIndex(0);
  return first ? first->nationIndex : 0;
}

}  // namespace

SelectGmDialog::SelectGmDialog(QWidget* parent, int width, int height, const QString& title, const QString& message,
                               const QString& okText, const QString& cancelText, const QString& helpText)
    : BaseDialog(parent, width, height, title, message, okText, cancelText, helpText) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  // Margins of 30 on the left and 35 on the right. For a panel 565 wide, m is 500: the label spans
  // 32 to 232 and the edit 232 to 529.
  const int m = panel->width() - 65;
  m_ManagerTable = new ManagerTable(panel);
  connect(m_ManagerTable, &QTreeWidget::itemClicked, this, &SelectGmDialog::OpenManagerSlot);

  auto* info = new QLabel(panel);
  info->setObjectName(QStringLiteral("info"));
  info->setGeometry(30, 385, m, 60);
  auto* header = new HeaderLabel(panel);
  header->setTextFormat(Qt::PlainText);
  header->setText(tr("PASSWORD"));
  header->setGeometry(30, 385, m, 20);
  m_PasswordLabel = new QLabel(panel);
  m_PasswordLabel->setObjectName(QStringLiteral("entry_label"));
  m_PasswordLabel->setTextFormat(Qt::PlainText);  // the text carries a typed name
  m_PasswordLabel->setGeometry(32, 405, static_cast<int>(0.4 * m), 20);
  m_PasswordEdit = new LineEdit(panel);
  m_PasswordEdit->setObjectName(QStringLiteral("_Password"));
  m_PasswordEdit->setEchoMode(QLineEdit::Password);
  m_PasswordEdit->setGeometry(static_cast<int>(0.4 * m + 32), 405, static_cast<int>(0.6 * m - 3), 20);

  m_PasswordTimer = new QTimer(this);
  // Each start() during the pause restarts the single shot, so keys at 0, 100 and 200 ms lead to
  // one check at 450 ms.
  m_PasswordTimer->setSingleShot(true);
  m_PasswordTimer->setInterval(kPasswordCheckDelayMs);
  connect(m_PasswordTimer, &QTimer::timeout, this, &SelectGmDialog::StartPasswordCheck);
  connect(m_PasswordEdit, &QLineEdit::textChanged, this, &SelectGmDialog::PasswordTyped);

  m_OkAllowed = false;
  // Comes last because updateDialog uses the timer, the edit, the label and the table made above.
  updateDialog();
}

CPersonal* SelectGmDialog::SelectedManager() const {
  if (!m_SelectedManager || !m_SelectedManager->humanManager) return nullptr;
  return g_PersonalList.contains(m_SelectedManager) ? m_SelectedManager : nullptr;
}

void SelectGmDialog::PasswordTyped() {
  const CPersonal* manager = SelectedManager();
  if (!manager || !manager->IsPasswordGuarded()) return;
  ++m_checkGeneration;  // an answer on the text before is no answer on this one
  // Set before the pause has ended, so that okReactionSlot, if it runs meanwhile, knows the text
  // is still unchecked.
  m_checkPending = true;
  m_OkAllowed = false;
  if (okButton) okButton->setEnabled(false);
  m_PasswordTimer->start();
}

void SelectGmDialog::StartPasswordCheck() {
  const CPersonal* manager = SelectedManager();
  if (!manager) return;
  const TurnGuard guard = GetTurnGuard(*manager);
  const QString typed = m_PasswordEdit->text();
  // The pool work gets copies of the guard, the text and this number, and reads no widget; `self`
  // is only handed through.
  const int generation = ++m_checkGeneration;
  m_checkPending = true;
  const QPointer<SelectGmDialog> self(this);
  // The application waits for the pool's threads before it ends, so the answer has its target.
  QThreadPool::globalInstance()->start([guard, typed, generation, self] {
    const bool allowed = OpensTurn(guard, typed);
    // The answer is posted to the application object because the dialog may be gone by then.
    // `self` is tested on the window's thread, where the dialog is also deleted, so it cannot
    // vanish between test and call.
    QMetaObject::invokeMethod(
        qApp,
        [self, generation, allowed] {
          if (self) self->PasswordChecked(generation, allowed);
        },
        Qt::QueuedConnection);
  });
}

void SelectGmDialog::PasswordChecked(int generation, bool allowed) {
  // If check 5 is running and a key raises the number to 6, answer 5 ends here and m_checkPending
  // stays set for the new text.
  if (generation != m_checkGeneration) return;
  m_checkPending = false;
  m_OkAllowed = allowed && SelectedManager();
  if (okButton) okButton->setEnabled(m_OkAllowed);
}

void SelectGmDialog::OpenManagerSlot(QTreeWidgetItem* item, int column) {
  if (!item || ClickedManagerColumn(m_ManagerTable, column) != 0) return;
  CPersonal* manager = ManagerOfRow(item);
  if (!manager) return;
  m_SelectedManager = manager;
  updateDialog();
}

void SelectGmDialog::updateDialog() {
  // Stopping the timer and raising the number keep a check begun for the former manager from
  // opening OK for the new one.
  m_PasswordTimer->stop();
  ++m_checkGeneration;
  m_checkPending = false;
  const CPersonal* manager = SelectedManager();
  if (manager) {
    if (!manager->IsPasswordGuarded()) {
      m_OkAllowed = true;
      m_PasswordEdit->setEnabled(false);
    } else {
      m_PasswordEdit->setEnabled(true);
      m_OkAllowed = false;
      // Nothing typed opens nothing; a typed text is checked away from the window.
      if (!m_PasswordEdit->text().isEmpty()) StartPasswordCheck();
    }
  }
  m_PasswordLabel->setText(manager ? tr("%1 Password").arg(manager->GetFullName()) : tr("Password"));
  if (okButton) okButton->setEnabled(m_OkAllowed);
  m_ManagerTable->Fill(manager);
}

void SelectGmDialog::okReactionSlot() {
  CPersonal* manager = SelectedManager();
  if (!manager) return;
  if (m_checkPending) {  // typed just now: the check is made here, before the turn is handed over
    // The check runs on this thread and holds the window for its duration; the raised number
    // discards a pool answer still on its way.
    m_PasswordTimer->stop();
    ++m_checkGeneration;
    m_checkPending = false;
    m_OkAllowed = OpensManagerTurn(*manager, m_PasswordEdit->text());
    if (okButton) okButton->setEnabled(m_OkAllowed);
  }
  if (!m_OkAllowed) return;
  // SelectedManager has just found him in g_PersonalList, so the index cannot be -1.
  const int index = g_PersonalList.indexOf(manager);
  g_CurrentManager = static_cast<quint16>(index);
  const CTeam* team = GetTeamByIndex(manager->GetTeamIndex());
  if (team) {
    const CLeague* league = GetLeagueByIndex(team->league);
    g_SelectedTeam = team->id;
    g_CurrentLeague = league ? static_cast<quint16>(team->league) : 0;
    // A team whose league has no record gives league 0 and leaves the current nation as it was.
    if (league) g_CurrentNation = league->nationIndex;
  } else {
    g_CurrentNation = DefaultNationIndex();
    g_SelectedTeam = 0;
    g_CurrentLeague = 0;
  }
  emit UpdateUpperAreaInfo(-1, -1, -1, -1, index);
  emit updateUpperAreaButtons();
  emit updateMainScreen();
  emit OpenLeagueMenu();
  emit closeDialog();
}
