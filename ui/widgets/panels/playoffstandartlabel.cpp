/*
 * Shows one playoff series as two equal columns of child labels. The constructor creates the
 * labels once, and SetSeries reads four numbers of the bracket and hands each team's pair to
 * FillColumn, which sets texts and positions together. The layout is computed from the label's
 * width at that moment, so after a resize SetSeries has to be called again.
 */
#include "ui/widgets/panels/playoffstandartlabel.h"

#include "ui/widgets/labels/labelfit.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/tournament.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {
constexpr int kEntriesPerSeries = 4;
const QString kNoTeam = QStringLiteral(" - ");
}  // namespace

PlayoffStandartLabel::PlayoffStandartLabel(QWidget* parent) : QLabel(parent) {
  m_home = MakeColumn(QStringLiteral("Home"));
  m_away = MakeColumn(QStringLiteral("Away"));
}

// The labels are children of this box, which deletes them, so Column holds plain pointers and can
// be copied. The side completes the object names, as in "LogoHome". Clicks on a team's link are
// passed on through openLabelLink.
PlayoffStandartLabel::Column PlayoffStandartLabel::MakeColumn(const QString& side) {
  Column column;
  column.logo = new BoxRowLabel(this);
  column.logo->setObjectName(QStringLiteral("Logo") + side);
  column.logo->setScaledContents(true);
  column.seat = new BoxRowLabel(this);
  column.seat->setObjectName(QStringLiteral("Seat") + side);
  column.seat->setAlignment(Qt::AlignCenter);
  column.seat->setTextFormat(Qt::PlainText);
  column.team = new BoxRowLabel(this);
  column.team->setObjectName(QStringLiteral("Team") + side);
  column.team->setAlignment(Qt::AlignCenter);
  column.team->setTextFormat(Qt::RichText);
  column.team->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  connect(column.team, &QLabel::linkActivated, this, &PlayoffStandartLabel::openLabelLink);
  column.score = new QLabel(this);
  column.score->setObjectName(QStringLiteral("Score") + side);
  column.score->setAlignment(Qt::AlignCenter);
  column.score->setTextFormat(Qt::PlainText);
  return column;
}

void PlayoffStandartLabel::SetSeries(QVector<int> bracket, int index, CTournament* tournament, bool fullName,
                                     bool compact) {
  // A series lies wholly inside the vector or is not there at all.
  const bool inside = index >= 0 && index <= bracket.size() - kEntriesPerSeries;
  // With 8 entries, index 4 is the last that fits (4 <= 8 - 4); index 5 falls back to team -1 on
  // both sides.
  const int home = inside ? bracket.at(index) : -1;
  const int homeWins = inside ? bracket.at(index + 1) : 0;
  const int away = inside ? bracket.at(index + 2) : -1;
  const int awayWins = inside ? bracket.at(index + 3) : 0;
  // Seeds are shown only for a tournament without a group stage. True also implies that
  // `tournament` is not null, which FillColumn relies on.
  const bool seeds = tournament && !tournament->hasGroupStage;
  // An odd width leaves one pixel unused at the right: 301 gives two columns of 150.
  const int half = static_cast<int>(width() * 0.5);
  FillColumn(m_home, 0, half, home, homeWins, tournament, seeds, fullName, compact);
  FillColumn(m_away, half, half, away, awayWins, tournament, seeds, fullName, compact);
}

void PlayoffStandartLabel::FillColumn(const Column& column, int x, int width, int teamIndex, int wins,
                                      CTournament* tournament, bool seeds, bool fullName, bool compact) {
  CTeam* team = GetTeamByIndex(teamIndex);
  const int logoWidth = compact ? 20 : 40;
  const int logoHeight = compact ? 18 : 40;
  // Centres the logo: a column of 150 with a logo of 40 gives (150 - 40) * 0.5 = 55.
  const int offset = static_cast<int>((width - logoWidth) * 0.5);

  column.logo->setGeometry(x + offset, 5, logoWidth, logoHeight);
  if (team)
    column.logo->setPixmap(team->GetLogoPixmap());
  else
    column.logo->clear();

  const QString seed = team && seeds ? tournament->GetSeedLabel(team->id) : QString();
  // Running top of the next label. The full form puts the seat at 50, the team at 62 with seeds or
  // 50 without, and the score 14 lower. The compact form puts the team at 22 and the score at 34.
  int y = logoHeight + 10;
  if (compact) {
    column.seat->clear();
    column.seat->hide();
    y = logoHeight + 4;
  } else {
    column.seat->setGeometry(x, y, width, 12);
    column.seat->setText(seed);
    column.seat->show();
    if (seeds) y += 12;
  }

  column.team->setGeometry(x, y, width, 17);
  if (team) {
    QString link = team->GetHtmlLink(fullName, false, false);
    // The team label is rich text, so the seed is escaped before it joins the link's markup.
    if (compact && !seed.isEmpty()) link += QLatin1Char(' ') + seed.toHtmlEscaped();
    column.team->setText(link);
    FitLabelText(column.team);
  } else {
    column.team->setText(kNoTeam);
  }

  if (compact)
    column.score->setGeometry(x, y + 12, width, 25);
  else
    column.score->setGeometry(x, y + 14, width, 30);
  // Without a team the score stays blank, so an open place does not look like a team with 0 wins.
  column.score->setText(team ? QString::number(wins) : QString());
}
