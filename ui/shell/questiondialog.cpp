/*
 * Asks the manager to confirm a step and carries it out or passes it on when he accepts. The
 * question id chooses the texts when the dialog is built and the action when OK is pressed. For
 * staff questions, FillTexts remembers the person, the team and the salary demand, and
 * PerformStaffMove checks and uses them later, so the answer applies to what was shown. The
 * remaining questions act on the current selection or emit a signal that leaves the work to a
 * receiver.
 */
#include "ui/shell/questiondialog.h"

#include <QGraphicsDropShadowEffect>
#include <QPushButton>

#include "ui/shell/selection.h"
#include "ui/widgets/decorations/decorations.h"
#include "world/gm/draftpick.h"
#include "world/leagues/draft.h"
#include "world/leagues/draftpicksteps.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueedit.h"
#include "world/leagues/tournament.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/staff/stafftypes.h"
#include "world/teams/staffcontracts.h"
#include "world/teams/team.h"

namespace {

// Staff questions are recognised by their number, so renumbering the enum changes which answers go
// through PerformStaffMove.
bool IsStaffQuestion(int id) { return id >= 0 && id <= 6 && id != QuestionDialog::kNoQuestion; }

CPersonal* CurrentManager() { return g_CurrentManager == kNoManager ? nullptr : GetPersonalByIndex(g_CurrentManager); }

// Null when no manager is selected or his team index finds no team; callers must handle both.
CTeam* ManagerTeam() {
  const CPersonal* manager = CurrentManager();
  return manager ? GetTeamByIndex(manager->team) : nullptr;
}

// The coach a head-coach hire releases: the team's slot holder when he works for the team and the
// manager does not coach himself.
CPersonal* ReleasedCoach(const CTeam& team, const CPersonal& manager, const CPersonal& hire) {
  if (manager.role == kRoleManagerAndCoach) return nullptr;
  CPersonal* coach = GetPersonalByIndex(team.headCoach);
  // The slot may name the manager himself, the person being hired, someone who now works for
  // another team or a human manager. None of them is released, so no compensation is shown or
  // counted.
  if (!coach || coach == &manager || coach == &hire || coach->team != team.id || coach->humanManager) return nullptr;
  return coach;
}

QLabel* AddLine(QLabel* panel, const QRect& geometry) {
  auto* label = new QLabel(panel);
  label->setTextFormat(Qt::PlainText);  // questions carry names
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setGeometry(geometry);
  return label;
}

}  // namespace

// The heading argument is ignored because FillTexts picks the heading by question id. The message
// appears in the text label only for kOfferSheetCompensation.
QuestionDialog::QuestionDialog(QWidget* parent, int question, int width, int height, const QString&,
                               const QString& message, const QString& okText, const QString& cancelText)
    : BaseDialog(parent, width, height, QString(), message, okText, cancelText, QString()), questionId(question) {
  panel->setGraphicsEffect(CreateDropShadowEffect());
  title = new QLabel(panel);
  title->setObjectName(QStringLiteral("dialog_header"));
  title->setTextFormat(Qt::PlainText);
  title->setGeometry(65, 10, qMax(0, width - 130), 40);
  auto* emptyHeader = new QLabel(panel);
  emptyHeader->setObjectName(QStringLiteral("dialog_header"));
  emptyHeader->setGeometry(20, 17, 120, 33);

  const int lineWidth = qMax(0, width - 30);
  line1 = AddLine(panel, QRect(15, 55, lineWidth, 30));
  text = AddLine(panel, QRect(15, 80, lineWidth, 60));
  text->setObjectName(QStringLiteral("dialog_text"));
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Has to come after the labels are created, since it writes to title, line1 and text.
  FillTexts(message);
}

// Collects the texts in local variables and sets the labels once at the end. A question id without
// a case leaves all three labels empty.
void QuestionDialog::FillTexts(const QString& message) {
  QString heading;
  QString first;
  QString second;
  bool short_ = false;

  CPersonal* manager = CurrentManager();
  CTeam* team = ManagerTeam();
  CPersonal* staff = GetPersonalByIndex(g_SelectedStaff);
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  // When a record is missing, or the selected person is the manager himself, a staff question
  // shows its heading alone.
  const bool staffReady = IsStaffQuestion(questionId) && manager && team && staff && staff != manager;
  if (staffReady) {
    // Ids are kept because g_SelectedStaff may change while the dialog is open; the answer must
    // still concern the person named in the text.
    staffIndex = staff->id;
    teamIndex = team->id;
  }
  // The text is built only when staffReady holds, as staff may be null otherwise.
  const QString releaseText =
      staffReady ? tr("Release %1 and pay %2.")
                       .arg(staff->GetFullName(), ConvertMoneyToString(GetStaffReleaseCompensation(staff->id)))
                 : QString();

  switch (questionId) {
    case kHireHeadCoach: {
      heading = tr("Hire a new Head Coach");
      if (!staffReady) break;
      // Kept in a member so that the move on OK uses the same amount the question showed.
      demand = staff->CalcSalaryDemand(league);
      first = tr("Hire %1 with a yearly salary of %2 ").arg(staff->GetShortName(), ConvertMoneyToString(demand));
      qint64 needed = demand;
      if (const CPersonal* coach = ReleasedCoach(*team, *manager, *staff)) {
        const qint32 compensation = GetStaffReleaseCompensation(coach->id);
        second = tr("and release %1 and pay a compensation of %2 ")
                     .arg(coach->GetShortName(), ConvertMoneyToString(compensation));
        // The released coach's salary is offset against the cost. With a demand of 500, a
        // compensation of 300 and an old salary of 400, the team needs 500 + 300 - 400 = 400. The
        // sum is 64 bits wide so that large amounts do not overflow.
        needed += compensation - static_cast<qint64>(coach->salary);
      }
      // Money that exactly equals the need is enough.
      short_ = GetStaffMoneyLeft(*team) < needed;
      break;
    }
    case kReleaseHeadCoach:
      heading = tr("Release your Head Coach");
      second = releaseText;
      break;
    case kHireScout:
    case kHireAssistantCoach:
      heading = questionId == kHireScout ? tr("Hire a new Scout") : tr("Hire a new Assistant Coach");
      if (!staffReady) break;
      demand = staff->CalcSalaryDemand(league);
      second = (questionId == kHireScout ? tr("Hire %1 as scout (Yearly Salary: %2).")
                                         : tr("Hire %1 as assistant coach (Yearly Salary: %2)."))
                   .arg(staff->GetFullName(), ConvertMoneyToString(demand));
      // No one is released for these two posts, so the demand alone is compared.
      short_ = GetStaffMoneyLeft(*team) < demand;
      break;
    case kReleaseScout:
      heading = tr("Release a Scout");
      second = releaseText;
      break;
    case kReleaseAssistantCoach:
      heading = tr("Release an Assistant Coach");
      second = releaseText;
      break;
    case kResign:
      heading = tr("Resign?");
      second = tr("Do you want to resign from your current team?");
      break;
    case kDeleteTournament: {
      heading = tr("Delete Tournament?");
      const CTournament* tournament = GetTournamentByIndex(g_CurrentGameTournament);
      second = tournament ? QStringLiteral("Do you really want to delete the %1?").arg(tournament->GetName())
                          : QStringLiteral("Tournament -> NULL");
      break;
    }
    case kPickPlayer:
    case kPickPlayerWithDemand:
      heading = tr("Pick Player?");
      second = PickText(questionId == kPickPlayerWithDemand);
      break;
    case kProtectPlayer: {
      heading = tr("Protect Player?");
      const CPlayer* player = GetPlayerByIndex(g_SelectedPlayer);
      second = tr("Do you want to protect %1?").arg(player ? player->GetFullName() : QString());
      break;
    }
    case kDeleteSavedGame:
      heading = tr("Delete Save?");
      second = tr("Do you want to delete this Saved Game?");
      break;
    case kDeleteAllMessages:
      heading = tr("Delete all Messages?");
      second = tr("Do you want to delete all messages?");
      break;
    case kFinishGame:
      heading = tr("Finish Game?");
      second = tr("Are you sure you want to sim to the end of the game?");
      break;
    case kOfferSheetCompensation:
      heading = tr("Offer Sheet Compensation");
      second = message;
      break;
    default:
      break;
  }
  title->setText(heading);
  line1->setText(first);
  text->setText(second);
  // The warning label doubles as a flag: PerformStaffMove refuses the move while it exists, so the
  // block does not depend on the hidden button alone.
  if (short_) {
    // Below the question's two lines, so that a wrapped question stays readable.
    warning = AddLine(panel, QRect(15, 140, qMax(0, panel->width() - 30), 30));
    warning->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    warning->setText(tr("Not enough money!"));
    if (okButton) okButton->hide();
  }
}

// Names a salary only for an initial draft whose player, draft and league are all found; otherwise
// it falls back to the plain question, with an empty name if the player is missing.
QString QuestionDialog::PickText(bool withLength) const {
  CPlayer* player = GetPlayerByIndex(g_SelectedPlayer);
  const QString name = player ? player->GetFullName() : QString();
  const CDraft* draft = GetDraftByIndex(g_SelectedDraft);
  const CLeague* league = GetLeagueByIndex(g_CurrentLeague);
  if (!player || !draft || !draft->isInitialDraft || !league) return tr("Do you want to pick %1?").arg(name);

  // The rounded amount is both shown and passed to the length calculation, so the two belong to
  // the same offer.
  const qint32 salary =
      RoundMoneyAmount(player->CalcSalaryDemand(league, ManagerTeam(), true, false, withLength), true);
  const QString money = ConvertMoneyToString(salary);
  if (!withLength) return tr("%1 demands a yearly salary of %2.").arg(name, money);
  const int length = DrawDemandedDraftContractLength(*player, *league, salary);
  // A length of 1 or less uses the singular wording, without a number.
  if (length < 2) return tr("%1 demands a yearly salary of %2 over the next year.").arg(name, money);
  // The first arg call fills %1 and %2 together and leaves %3 for the length.
  return tr("%1 demands a yearly salary of %2 over the next %3 years.").arg(name, money).arg(length);
}

// Looks up the staff member by the remembered id, but the manager and team afresh, so a change of
// team since the question was opened makes the move fail. Returns false when nothing was done.
bool QuestionDialog::PerformStaffMove() {
  CPersonal* manager = CurrentManager();
  CTeam* team = ManagerTeam();
  CPersonal* staff = GetPersonalByIndex(staffIndex);
  // The question was opened for this manager's team and this staff member, and he can be paid.
  if (!manager || !team || !staff || team->id != teamIndex || warning) return false;
  switch (questionId) {
    case kHireHeadCoach:
      return HandOverToHeadCoach(*team, *manager, *staff, demand);
    case kHireScout:
    case kHireAssistantCoach:
      return HireStaffMember(*team, *staff, demand);
    case kReleaseHeadCoach:
      return TakeOverHeadCoaching(*team, *manager, *staff);
    case kReleaseScout:
    case kReleaseAssistantCoach:
      return ReleaseStaffMember(*team, *staff);
    default:
      return false;
  }
}

// Staff moves run first and can end the answer early; the other questions are handled by the
// switch below, where staff ids reach the default case.
void QuestionDialog::okReactionSlot() {
  if (IsStaffQuestion(questionId)) {
    // A refused or failed move closes the dialog without refreshing any screen.
    if (!PerformStaffMove()) {
      emit closeDialog();
      return;
    }
    emit updateMainScreen();  // not every staff move says so on the event stream
  }
  // Resigning and deleting a tournament are done right here; the other cases only emit a signal.
  switch (questionId) {
    case kResign:
      if (CPersonal* manager = CurrentManager()) {
        // The manager leaves before the signals go out, so directly connected slots already find
        // him without his team.
        manager->LeaveTeam();
        emit openHomeScreen(false);
        emit updateManagerMenu();
        emit updateUpperArea(-1, -1, -1, -1, g_CurrentManager);
      }
      break;
    case kDeleteTournament:
      RemoveTournament(g_CurrentGameTournament);
      break;
    case kPickPlayer:
    case kPickPlayerWithDemand:
      emit finalizeDraftPick();
      break;
    case kProtectPlayer:
      emit finalizeDraftProtection();
      break;
    case kDeleteSavedGame:
      emit deleteSavedGame();
      break;
    case kDeleteAllMessages:
      emit deleteAllMessages();
      break;
    case kFinishGame:
      emit simToEnd();
      break;
    case kOfferSheetCompensation:
      emit submitContractOffer();
      break;
    default:
      break;
  }
  // The two draft pick questions and the deletion of a saved game send no refresh from here.
  if (questionId != kPickPlayer && questionId != kDeleteSavedGame && questionId != kPickPlayerWithDemand)
    emit updateMainScreen();  // most answers (a resignation, a tournament, messages) say nothing on the event stream
  // Emitted last, so no member is used after a receiver has closed the dialog.
  emit closeDialog();
}
