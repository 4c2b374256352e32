// Step 2: the parent-teams page of the farm league. Each farm team picks a main-league parent
// (or "None"); NEXT STEP stores the choice in the team's first parent slot.
#include <QAbstractItemView>
#include <QScrollArea>

#include "ui/screens/fictional/startfictionalgamedialog.h"
#include "ui/screens/fictional/wizardwidgets.h"
#include "ui/widgets/input/inputwidgets.h"
#include "ui/widgets/input/sortedcombo.h"
#include "ui/widgets/labels/styledlabels.h"
#include "world/leagues/league.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"

namespace {

constexpr int kRowHeight = 20;
// One pixel more than the row height, which leaves a thin gap between team rows.
constexpr int kRowStep = 21;
constexpr int kContentWidth = 718;
constexpr int kMainLeagueId = 0;

// Columns touch without gaps: each x is the previous x plus its width, up to 460 + 215 = 675. A
// change to one width means moving all columns to its right, and they must stay within
// kContentWidth.
struct Column {
  int x;
  int width;
};
constexpr Column kName{0, 115};
constexpr Column kNickname{115, 115};
constexpr Column kConference{230, 120};
constexpr Column kDivision{350, 110};
constexpr Column kParent{460, 215};

// One group of the page: the position of its header and its teams' indexes in list order.
struct ParentGroup {
  int gapBefore = 0;  // rows of 20 pixels added before the header
  QList<int> teams;
};

// The farm league's active teams grouped by conference and division, as the page lists them.
QList<ParentGroup> ParentGroups(const CLeague* league, int conferences, int divisions) {
  QList<int> teams;
  for (int i = 0; i < g_TeamList.size(); ++i) {
    const CTeam* team = g_TeamList.at(i);
    if (team && team->active && league && team->league == league->id) teams << i;
  }
  // The tests dereference the team unchecked, which is sound because the loop above has already
  // dropped null entries.
  auto where = [&teams](auto test) {
    QList<int> found;
    for (int index : teams)
      if (test(g_TeamList.at(index))) found << index;
    return found;
  };
  QList<ParentGroup> groups;
  if (conferences > 0 && divisions > 0) {
    for (int c = 0; c < conferences; ++c) {
      // The first conference takes one extra division when the split is uneven: 5 divisions in 2
      // conferences give 3 and 2.
      const int n = divisions / conferences + (c == 0 && divisions % conferences != 0 ? 1 : 0);
      for (int j = 0; j < n; ++j) {
        ParentGroup group;
        // One row before every group but the first, and one more before a new conference or a
        // further group of a conference: one empty row between groups.
        if (!groups.isEmpty()) group.gapBefore = 2;
        // With conferences, division numbers run in blocks of four, so the second division of
        // conference 1 is 4 * 1 + 1 = 5. Without conferences, the branch below compares plain
        // numbers counted from 0.
        const int slot = 4 * c + j;
        group.teams = where([slot](const CTeam* team) { return team->division == slot; });
        groups << group;
      }
    }
  } else if (conferences > 0) {
    for (int c = 0; c < conferences; ++c) {
      ParentGroup group;
      group.gapBefore = groups.isEmpty() ? 0 : 1;
      group.teams = where([c](const CTeam* team) { return team->conference == c; });
      groups << group;
    }
  } else if (divisions > 0) {
    for (int d = 0; d < divisions; ++d) {
      ParentGroup group;
      group.gapBefore = groups.isEmpty() ? 0 : 1;
      group.teams = where([d](const CTeam* team) { return team->division == d; });
      groups << group;
    }
  } else {
    // With neither conferences nor divisions, all teams form a single group, even if there are
    // none.
    groups << ParentGroup{0, teams};
  }
  return groups;
}

template <class T>
T* AddCell(QWidget* parent, const QString& text, const Column& column, int y, const char* name = nullptr) {
  auto* label = new T(parent);
  if (name) label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);  // typed team and group names never turn into markup
  label->setText(text);
  label->setGeometry(column.x, y, column.width, kRowHeight);
  label->show();
  return label;
}

// The name links a team's combo to its row in ApplyParentTeamsPage. It contains the position in
// g_TeamList, so that order must not change between building the page and storing the choices.
QString ParentBoxName(int teamIndex, int leagueId) {
  return QStringLiteral("_ParentTeam%1_%2").arg(teamIndex).arg(leagueId);
}

}  // namespace

void StartFictionalGameDialog::BuildParentTeamsPage() {
  SetHeader(tr("EDIT PARENT TEAMS"));
  ShowOnly(parentTeamsPage, parentTeamsArea);
  AddStepButtons(parentTeamsPage);
  const int pw = parentTeamsPage->width();
  const int ph = parentTeamsPage->height();
  auto* assistant = wizard::Child<QLabel>(parentTeamsPage, QStringLiteral("wizard_assistant_step_2"));
  // Starting 350 pixels from the right edge, the 380-pixel picture runs 30 pixels past the page
  // and is cut off there.
  assistant->setGeometry(pw - 350, ph - 767, 380, 747);
  assistant->show();
  auto* bubble = wizard::Child<QLabel>(parentTeamsPage, QStringLiteral("speech_bubble"));
  bubble->setGeometry(719, 579, 284, ph - 599);
  bubble->show();
  auto* text = wizard::Child<QLabel>(parentTeamsPage, QStringLiteral("speech_bubble_content"));
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  wizard::RichLabel(text,
                    tr("Assign one parent team from the main league to each minor league team. <br><br>While it's "
                       "possible to assign multiple minor league teams to the same main league team, this is "
                       "generally not a good idea as it will have negative effects on the roster AI and force some "
                       "major league teams to use a reserve list instead of a minor league team."),
                    QRect(732, 614, 264, ph - 634));
  // The order matters: the bubble goes to the top first and the text after it, or the bubble would
  // cover its own text.
  bubble->raise();
  text->raise();
  if (!currentLeague) return;

  int y = 5;
  for (const ParentGroup& group : ParentGroups(currentLeague, conferenceCount, divisionCount)) {
    // At this point y is still the top of the last row. A gap of 1 puts the header 20 pixels
    // lower, directly under that row; a gap of 2 leaves one row empty in between.
    y += kRowHeight * group.gapBefore;
    AddCell<HeaderLabelDialog>(parentTeamsContent, tr("TEAM NAME"), kName, y, "small");
    AddCell<HeaderLabelDialog>(parentTeamsContent, tr("TEAM NICKNAME"), kNickname, y, "small");
    AddCell<HeaderLabelDialog>(parentTeamsContent, tr("CONFERENCE"), kConference, y, "small");
    AddCell<HeaderLabelDialog>(parentTeamsContent, tr("DIVISION"), kDivision, y, "small");
    AddCell<HeaderLabelDialog>(parentTeamsContent, tr("PARENT TEAM"), kParent, y, "small");
    for (int index : group.teams) {
      CTeam* team = g_TeamList.at(index);
      y += kRowStep;
      AddCell<BoxRowLabel>(parentTeamsContent, team->GetName(true), kName, y);
      AddCell<BoxRowLabel>(parentTeamsContent, team->nickname, kNickname, y);
      AddCell<BoxRowLabel>(
          parentTeamsContent,
          team->conference < 0 ? QStringLiteral("-") : currentLeague->GetConferenceName(team->conference), kConference,
          y);
      AddCell<BoxRowLabel>(parentTeamsContent,
                           team->division < 0 ? QStringLiteral("-") : currentLeague->GetDivisionName(team->division),
                           kDivision, y);
      auto* box = new ComboBox(parentTeamsContent);
      box->setObjectName(ParentBoxName(index, currentLeague->id));
      box->setGeometry(kParent.x, y, kParent.width, kRowHeight);
      // Item data is a position in g_TeamList, or -1 for no parent. The same values are kept in
      // parentTeams[0], so they can be looked up and stored without conversion.
      box->addItem(tr("None"), -1);
      for (int i = 0; i < g_TeamList.size(); ++i) {
        CTeam* parent = g_TeamList.at(i);
        if (parent && parent->league == kMainLeagueId)
          box->addItem(QIcon(parent->GetLogoPixmap()), parent->GetFullName(-1), i);
      }
      SortComboByText(box, Qt::CaseSensitive);
      const int row = box->findData(team->parentTeams[0]);
      // Sorting places "None" among the team names, so it isn't reliably row 0. A stored parent
      // that isn't in the list falls back to it through its data value.
      box->setCurrentIndex(row >= 0 ? row : box->findData(-1));
      box->show();
    }
  }
  // The last row starts at y and is 20 pixels high, so 25 leaves a margin of 5 below it, equal to
  // the one at the top.
  parentTeamsContent->setGeometry(0, 0, kContentWidth, y + 25);
  parentTeamsArea->setWidget(parentTeamsContent);
  // Qt requires an explicit show() for a widget given to a scroll area that is already visible.
  parentTeamsContent->show();
}

// Repeats the grouping used to build the page, so currentLeague and both counts must still be the
// same. A team for which no combo is found keeps its present parent.
void StartFictionalGameDialog::ApplyParentTeamsPage() {
  if (!currentLeague) return;
  for (const ParentGroup& group : ParentGroups(currentLeague, conferenceCount, divisionCount)) {
    for (int index : group.teams) {
      auto* box = parentTeamsContent->findChild<ComboBox*>(ParentBoxName(index, currentLeague->id));
      // Only the first parent slot is written, and "None" stores -1 there.
      if (box) g_TeamList.at(index)->parentTeams[0] = box->currentData().toInt();
    }
  }
}
