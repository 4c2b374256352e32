#include "ui/screens/team/teaminfoscreen.h"

#include <QLabel>
#include <QPushButton>

#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kPanelWidth = 500;
constexpr int kPanelHeight = 300;
}  // namespace

TeamInfoScreen::TeamInfoScreen(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  const int left = parent ? qMax(0, (parent->width() - kPanelWidth) / 2) : 0;
  const int top = parent ? qMax(0, (parent->height() - kPanelHeight) / 2) : 0;
  setGeometry(left, top, kPanelWidth, kPanelHeight);

  auto* background = new QLabel(this);
  background->setObjectName(QStringLiteral("popupBG"));
  background->setGeometry(0, 0, kPanelWidth, kPanelHeight);

  const CTeam* team = GetTeamByIndex(g_SelectedTeam);
  auto* header = new QLabel(this);
  header->setObjectName(QStringLiteral("header"));
  header->setTextFormat(Qt::PlainText);  // the team's name is user data
  header->setText(team ? QStringLiteral("%1:  Team Info").arg(team->GetFullName(-1)) : QStringLiteral("Team Info"));
  header->setGeometry(20, 15, kPanelWidth - 40, 25);

  auto* closeButton = new QPushButton(tr("CLOSE"), this);
  closeButton->setObjectName(QStringLiteral("dialog_button"));
  closeButton->setGeometry(kPanelWidth - 109, kPanelHeight - 45, 97, 33);
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}
