/*
 * Builds two panels of caption and value labels and fills them for one player at a time. The
 * constructors create the row labels without positions and keep no pointers to them; the object
 * names made from the key tables are the link by which SetPlayer finds them again. SetPlayer first
 * lays out the rows from the box's current width, then lets special rows such as nationality and
 * happiness override that layout, and writes the values. As the labels outlive a fill, a row
 * without data has to be reset as well.
 */
#include "ui/widgets/labels/playerdetailboxes.h"

#include <QPixmap>

#include "ui/shell/screenstate.h"
#include "ui/widgets/labels/labelfit.h"
#include "ui/widgets/labels/styledlabels.h"
#include "ui/widgets/tables/table.h"
#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/wordtables.h"
#include "world/records/contract.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
// Pixels from the top of the box. The title covers 5 to 25; the rows start at 35 and follow
// without a gap, so row 3 lies at 95 to 115.
constexpr int kTitleHeight = 20;
constexpr int kFirstRowY = 35;
constexpr int kRowHeight = 20;

enum class RowClass { Alternate, Plain };

QLabel* MakeBoxLabel(QWidget* box, RowClass kind, const QString& name) {
  // The casts bring both branches of the conditional to one type. The box becomes the parent and
  // so deletes the label.
  QLabel* label = kind == RowClass::Alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(box))
                                              : static_cast<QLabel*>(new BoxRowLabel(box));
  label->setObjectName(name);
  // Plain text shows markup characters in a name as they are, and sends FitLabelText down its
  // plain branch, which cuts the text itself and not that of a link.
  label->setTextFormat(Qt::PlainText);
  return label;
}

// One caption and value pair, "BoxRow_<key>" and "BoxRowContent_<key>".
struct BoxRow {
  // Both labels are owned by the box. PlaceRow uses them unchecked, so a key that is looked up
  // must be one the constructor built.
  QLabel* caption = nullptr;
  QLabel* value = nullptr;
};

// Leaves the value empty and both labels without a geometry; PlaceRow sets that at the first fill,
// from the width the box has by then.
BoxRow MakeRow(QWidget* box, RowClass kind, const QString& key, const QString& caption, const QString& tooltip) {
  BoxRow row;
  row.caption = MakeBoxLabel(box, kind, QStringLiteral("BoxRow_") + key);
  row.caption->setText(caption);
  row.caption->setToolTip(tooltip);
  row.value = MakeBoxLabel(box, kind, QStringLiteral("BoxRowContent_") + key);
  return row;
}

// The title's width is a constant, not a share of the box, so it is placed once here and the fills
// leave it alone.
void MakeTitle(QWidget* box, const QString& title) {
  auto* header = new QLabel(box);
  header->setObjectName(QStringLiteral("BoxHeaderLabel"));
  header->setTextFormat(Qt::PlainText);
  header->setGeometry(0, 5, 350, kTitleHeight);
  header->setText(title);
}

// Caption and value widths of a box W wide: 40 % and 60 %, truncated.
int CaptionWidth(const QWidget* box) { return box->width() * 4 / 10; }
// Both divisions truncate, so the two may fall a pixel short of the box: 333 wide gives 133 and
// 199, together 332.
int ValueWidth(const QWidget* box) { return box->width() * 6 / 10; }
// Rows count from 0: row 12, the last personal one, starts at 35 + 20 * 12 = 275 and ends at 295.
int RowY(int row) { return kFirstRowY + kRowHeight * row; }

// Gives a row its default place. It has to run before a caller moves single labels of the row, as
// it would undo such changes.
void PlaceRow(const QWidget* box, const BoxRow& row, int index) {
  const int c = CaptionWidth(box);
  row.caption->setGeometry(0, RowY(index), c, kRowHeight);
  // Comes after setGeometry, since the fit measures the label's width. It can be repeated for the
  // next player because FitLabelText goes back to the whole text before it measures.
  FitLabelText(row.caption);
  row.value->setGeometry(c, RowY(index), ValueWidth(box), kRowHeight);
}

// The team value: a link label beside the (empty) row value.
QLabel* MakeTeamValue(QLabel* box) {
  auto* label = new StandartLabelClickNoPadding(box);
  label->setObjectName(QStringLiteral("BoxRowContent_TeamVal"));
  // Rich text is what makes the anchor a link that can be followed; the row values made by
  // MakeBoxLabel are plain text and would show its markup.
  label->setTextFormat(Qt::RichText);
  return label;
}

QString TeamLink(const CTeam& team) { return team.GetHtmlLink(true, false, false); }

// The team he plays for comes first and the franchise team is the fallback. Null when neither
// index names a team, which the personal box shows as retired or free agent.
const CTeam* CurrentOrFranchiseTeam(const CPlayer& player) {
  const CTeam* team = GetTeamByIndex(player.team);
  return team ? team : GetTeamByIndex(player.franchiseTeamId);
}

// Passes a missing team on as null, so callers can wrap a team lookup directly and test just the
// resulting rules.
const CLeagueRules* RulesOfTeam(const CTeam* team) { return team ? RulesOf(GetLeagueByIndex(team->league)) : nullptr; }

void ShowFlag(QLabel* label, const CNation* nation) {
  if (!nation) {
    // Setting a text drops the flag of the player shown before. The tool tip is not part of the
    // label's content and has to be emptied separately.
    label->setText(QStringLiteral("-"));
    label->setToolTip(QString());
    return;
  }
  label->setPixmap(QPixmap::fromImage(nation->GetFlag()));
  label->setToolTip(PlainToolTip(nation->GetName()));
}

// Walks from the city to its state and on to the nation. A break after the city gives the bare
// city name, an unknown city a dash. The state is added for two nations, recognised by their exact
// names.
QString BirthCityText(const CPlayer& player) {
  const CCity* city = GetCityByIndex(player.GetBirthCityIndex());
  if (!city) return QStringLiteral("-");
  const CState* state = GetStateByIndex(city->stateIndex);
  const CNation* nation = state ? GetNationByIndex(state->nationIndex) : nullptr;
  const bool withState = nation && (nation->GetName() == QLatin1String("The United States") ||
                                    nation->GetName() == QLatin1String("Canada"));
  return withState ? city->GetNameWithState() : city->GetName();
}
}  // namespace

// --- PlayerPersonalDetailsLabel ---

namespace {
// The order is the row order on screen and also the index into kPersonalKeys and the constructor's
// kRows, so a new row goes to the same position in all three. kPersonalRows stays last, as it is
// the row count.
enum PersonalRow {
  kName,
  kNickname,
  kAge,
  kBirthdate,
  kCity,
  kNationality,
  kHeight,
  kWeight,
  kShoots,
  kTeam,
  kHappiness,
  kTeamrole,
  kSupRole,
  kPersonalRows
};

// The constructor names the labels from these keys and SetPlayer searches with them. The array
// size is fixed by the enum, so a forgotten entry would still compile and leave a null pointer at
// the end.
const char* const kPersonalKeys[kPersonalRows] = {"Name",        "Nickname", "Age",    "Birthdate", "City",
                                                  "Nationality", "Height",   "Weight", "Shoots",    "Team",
                                                  "Happiness",   "Teamrole", "SupRole"};
}  // namespace

PlayerPersonalDetailsLabel::PlayerPersonalDetailsLabel(QWidget* parent) : QLabel(parent) {
  MakeTitle(this, tr("PERSONAL DETAILS"));
  struct Spec {
    const char* caption;
    const char* tooltip;
  };
  // Listed in PersonalRow order. The row with the empty caption is kShoots, whose wording depends
  // on the player's position and is written by SetPlayer.
  static const Spec kRows[kPersonalRows] = {
      {"Name", ""},
      {"Nickname", ""},
      {"Age", ""},
      {"Date of Birth", ""},
      {"City of Birth", ""},
      {"Nationality",
       "The player's nationality or nationalities. The first one listed is the nation he plays for "
       "internationally.<br>"},
      {"Height", ""},
      {"Weight", ""},
      {"", ""},
      {"Current Team",
       "The team the player is currently playing for. This may be different from the one he is contracted "
       "to.<br>"},
      {"Happiness",
       "The player's current happiness level. Mouse over the face to see a more detailed explanation of his "
       "status.<br>"},
      {"Major Role",
       "The player's primary role on his current team, based on his position. This influences how the player "
       "expects to be used and how he is evaluated.<br>"},
      {"Supplementary Role", "An additional, non-position-specific, role, the player performs for his team.<br>"},
  };
  // The rows alternate from the first one.
  for (int i = 0; i < kPersonalRows; ++i)
    MakeRow(this, i % 2 == 0 ? RowClass::Alternate : RowClass::Plain, QLatin1String(kPersonalKeys[i]),
            QLatin1String(kRows[i].caption), QLatin1String(kRows[i].tooltip));

  // The flags are created after the rows and so lie above them; SetPlayer stretches the
  // nationality caption under them across the whole row.
  auto* flag1 = new QLabel(this);
  flag1->setObjectName(QStringLiteral("BoxRow_Nationality_Icon"));
  flag1->setScaledContents(true);
  auto* flag2 = new QLabel(this);
  flag2->setObjectName(QStringLiteral("BoxRow_Nationality_Icon2"));
  flag2->setScaledContents(true);
  // A row has a single value label, so the second nation needs one of its own. It is Plain because
  // row 5 is odd and its row was built as Plain.
  QLabel* nation2 = MakeBoxLabel(this, RowClass::Plain, QStringLiteral("BoxRowContent_Nationality2"));
  nation2->setScaledContents(true);

  QLabel* team = MakeTeamValue(this);
  // Signal to signal: the box opens nothing itself but passes the followed link on to whoever
  // listens to it.
  connect(team, &QLabel::linkActivated, this, &PlayerPersonalDetailsLabel::openLabelLink);

  // Alternate like its row, which has the even index 10.
  MakeBoxLabel(this, RowClass::Alternate, QStringLiteral("BoxRow_Happiness_Icon"));
}

// Positions are set here and nowhere else, so a resized box keeps its old layout until the next
// call. The default placing of the rows comes first, the special geometries next and the
// visibility last. Without a player the box stays as it was.
void PlayerPersonalDetailsLabel::SetPlayer(CPlayer* player) {
  if (!player) return;
  auto child = [this](const QString& name) { return findChild<QLabel*>(name, Qt::FindDirectChildrenOnly); };
  auto row = [&child](const char* key) {
    return BoxRow{child(QStringLiteral("BoxRow_") + QLatin1String(key)),
                  child(QStringLiteral("BoxRowContent_") + QLatin1String(key))};
  };
  BoxRow rows[kPersonalRows];
  for (int i = 0; i < kPersonalRows; ++i) {
    rows[i] = row(kPersonalKeys[i]);
    PlaceRow(this, rows[i], i);
  }
  const int c = CaptionWidth(this);
  const int v = ValueWidth(this);

  rows[kName].value->setText(player->GetFullName());
  rows[kNickname].value->setText(player->GetThirdName());
  rows[kAge].value->setText(QString::number(player->GetAge()));
  rows[kBirthdate].value->setText(player->GetBirthDateText());
  rows[kCity].value->setText(BirthCityText(*player));

  // Nationalities: the caption spans the row, flags and short names lie on it.
  const int nationY = RowY(kNationality);
  // Overrides PlaceRow. In a box 350 wide, c is 140 and v is 210: the first flag lies at 145 to
  // 168, its name at 168 to 203, the second flag at 213 to 236 and its name from 236 on, where the
  // box's edge clips it.
  rows[kNationality].caption->setGeometry(0, nationY, c + v, kRowHeight);
  // kNoNation is a marker and is kept away from the lookup. The marker and an index without a
  // nation both end as null.
  const CNation* first = player->nationality == kNoNation ? nullptr : GetNationByIndex(player->nationality);
  const CNation* second =
      player->secondNationality == kNoNation ? nullptr : GetNationByIndex(player->secondNationality);
  QLabel* flag1 = child(QStringLiteral("BoxRow_Nationality_Icon"));
  QLabel* flag2 = child(QStringLiteral("BoxRow_Nationality_Icon2"));
  QLabel* nation2 = child(QStringLiteral("BoxRowContent_Nationality2"));
  flag1->setGeometry(c + 5, nationY, 23, kRowHeight);
  ShowFlag(flag1, first);
  rows[kNationality].value->setGeometry(c + 28, nationY, 35, kRowHeight);
  rows[kNationality].value->setText(first ? first->abbreviation : QStringLiteral("-"));
  flag2->setGeometry(c + 73, nationY, 23, kRowHeight);
  nation2->setGeometry(c + 96, nationY, v, kRowHeight);
  if (second) {
    ShowFlag(flag2, second);
    nation2->setText(second->abbreviation);
  } else {
    // Flag, name and tool tip of the last player's second nation are still in the labels and have
    // to go.
    flag2->clear();
    flag2->setToolTip(QString());
    nation2->clear();
  }
  flag2->setVisible(second != nullptr);
  nation2->setVisible(second != nullptr);

  rows[kHeight].value->setText(player->GetHeightText());
  rows[kWeight].value->setText(player->GetWeightText());
  // Written at each fill, since the same box may show a goalie after a skater.
  rows[kShoots].caption->setText(player->position == kPositionGoalie ? QStringLiteral("Catches")
                                                                     : QStringLiteral("Shoots"));
  rows[kShoots].value->setText(player->GetHandednessText());

  // Team: the row value stays empty; the link label lies over it.
  rows[kTeam].value->clear();
  QLabel* team = child(QStringLiteral("BoxRowContent_TeamVal"));
  // Starts 7 pixels into the value column and is 7 narrower, so its right edge still meets that of
  // the other values.
  team->setGeometry(c + 7, RowY(kTeam), v - 7, kRowHeight);
  if (const CTeam* shown = CurrentOrFranchiseTeam(*player))
    team->setText(TeamLink(*shown));
  else
    team->setText(player->retired || player->inRetiredList ? tr("Retired") : tr("Free Agent"));

  const QString mood = player->GetMoodSummaryHtml();
  QLabel* moodIcon = child(QStringLiteral("BoxRow_Happiness_Icon"));
  moodIcon->setGeometry(c, RowY(kHappiness), 28, kRowHeight);
  moodIcon->setPixmap(QPixmap(GetMoodIconPath(GetMoodIconNameForMood(player->GetMood()))));
  moodIcon->setToolTip(mood);
  // Makes room for the icon: moved right by its 28 pixels and narrowed by as much, which keeps the
  // right edge in place.
  rows[kHappiness].value->setGeometry(c + 28, RowY(kHappiness), v - 28, kRowHeight);
  rows[kHappiness].value->setText(GetMoodTextForMood(player->GetMood()));
  rows[kHappiness].value->setToolTip(mood);

  rows[kTeamrole].value->setText(ConvertMajorRoleToString(player->majorRole, UsesShortWordForms()));
  rows[kTeamrole].value->setToolTip(GetMajorRoleDescription(player->majorRole));
  rows[kSupRole].value->setText(ConvertSupplementaryRoleToString(player->supplementaryRole));
  rows[kSupRole].value->setToolTip(GetSupplementaryRoleDescription(player->supplementaryRole));

  // A box too short for every row shows the rows that fit whole, not a sliver of the next.
  for (int i = 0; i < kPersonalRows; ++i) {
    // In a box 290 high, row 11 ends at 275 and shows, while row 12 would end at 295 and is
    // hidden. Setting both states brings a row back once the box has grown.
    const bool fits = RowY(i) + kRowHeight <= height();
    rows[i].caption->setVisible(fits);
    rows[i].value->setVisible(fits);
  }
}

// --- PlayerContractLabel ---

namespace {
// As with PersonalRow, the order rules the screen, the keys and the constructor's table.
// kMinorOption is the last row, so hiding it leaves no gap.
enum ContractRow { kContractTeam, kSalary, kCapHit, kExpiry, kWaiver, kFaType, kMinorOption, kContractRows };

const char* const kContractKeys[kContractRows] = {"Team",   "Salary", "CapHit",     "Expiry",
                                                  "Waiver", "FaType", "MinorOption"};

// The rules of the league of the current human manager's team; null without one.
const CLeagueRules* ManagerRules() {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  return manager ? RulesOfTeam(GetTeamByIndex(manager->team)) : nullptr;
}
}  // namespace

PlayerContractLabel::PlayerContractLabel(QWidget* parent) : QLabel(parent) {
  MakeTitle(this, tr("CONTRACT"));
  // Chosen once, when the box is built: a screen 1279 wide gets the short caption, 1280 the long
  // one.
  const QString faCaption = g_ScreenWidth < 1280 ? QStringLiteral("FA Type") : QStringLiteral("Free Agent Type");
  struct Spec {
    // Given row by row because the pattern is not a strict alternation: the last two rows are both
    // Plain.
    RowClass kind;
    QString caption;
    const char* tooltip;
  };
  const Spec rows[kContractRows] = {
      {RowClass::Alternate, QStringLiteral("Contracted To"),
       "The team with whom the player is contracted to play.  They may choose to loan him to a farm or junior "
       "team.<br>"},
      {RowClass::Plain, QStringLiteral("Salary"), "The amount, in US$, the player will be paid this season.<br>"},
      {RowClass::Alternate, QStringLiteral("Cap Hit"),
       "The amount, in US$, that the team will be charged against the salary cap for the player this season.  "
       "This may differ from his salary.<br>"},
      {RowClass::Plain, QStringLiteral("Contract Expiry"),
       "The year in which the player's contract will expire on July 1.<br>"},
      {RowClass::Alternate, QStringLiteral("Waiver Eligible"),
       "Whether or not the player must be exposed to waivers before being sent to a farm team; no means he can be "
       "sent down without clearing waivers.<br>"},
      {RowClass::Plain, faCaption,
       "The type of free agency the player will enter after the expiry of his contract; unrestricted free agents "
       "may sign with anyone, even another team in the same league; restricted free agents have their league "
       "rights retained by their current team and, if a team in the same league signs them, the former team will "
       "receive compensation.<br>"},
      {RowClass::Plain, QStringLiteral("Minor Option"), ""},
  };
  for (int i = 0; i < kContractRows; ++i)
    MakeRow(this, rows[i].kind, QLatin1String(kContractKeys[i]), rows[i].caption, QLatin1String(rows[i].tooltip));
  QLabel* team = MakeTeamValue(this);
  connect(team, &QLabel::linkActivated, this, &PlayerContractLabel::openLabelLink);
}

void PlayerContractLabel::SetPlayer(CPlayer* player, bool retired) {
  if (!player) return;
  // Both boxes have labels named BoxRow_Team and BoxRowContent_TeamVal. The search stays within
  // this box's direct children and so cannot pick up the other's.
  auto child = [this](const QString& name) { return findChild<QLabel*>(name, Qt::FindDirectChildrenOnly); };
  BoxRow rows[kContractRows];
  for (int i = 0; i < kContractRows; ++i) {
    rows[i].caption = child(QStringLiteral("BoxRow_") + QLatin1String(kContractKeys[i]));
    rows[i].value = child(QStringLiteral("BoxRowContent_") + QLatin1String(kContractKeys[i]));
    PlaceRow(this, rows[i], i);
  }
  const int c = CaptionWidth(this);
  const int v = ValueWidth(this);

  const CTeam* team = CurrentOrFranchiseTeam(*player);
  // A retired player, or one with a negative id, is not asked for contracts. Both pointers then
  // stay null, and salary, cap hit and expiry fall back to a dash.
  const bool hasContracts = player->id >= 0 && !retired;
  const CContract* current = hasContracts ? player->GetContract(false, false) : nullptr;
  const CContract* renewal = hasContracts ? player->GetContract(true, false) : nullptr;
  // The season start comes from the league he plays in, while the cap, free agency and minor
  // option follow the rules of his franchise team's league. For a player on loan these can be two
  // leagues.
  const CLeague* league = team ? GetLeagueByIndex(team->league) : nullptr;
  const CLeagueRules* franchiseRules = RulesOfTeam(GetTeamByIndex(player->franchiseTeamId));
  const CLeagueRules* managerRules = ManagerRules();

  // Contracted to: the contract's team; a contract that names no team shows "-".
  rows[kContractTeam].value->clear();
  QLabel* teamValue = child(QStringLiteral("BoxRowContent_TeamVal"));
  teamValue->setGeometry(c + 7, RowY(kContractTeam), v - 7, kRowHeight);
  if (current) {
    const CTeam* contracted = GetTeamByIndex(current->teamId);
    teamValue->setText(contracted ? TeamLink(*contracted) : QStringLiteral("-"));
  } else {
    teamValue->setText(retired ? tr("Retired") : tr("Free Agent"));
  }

  rows[kSalary].value->setText(current ? ConvertMoneyToString(player->GetCurrentSalary(0, false))
                                       : QStringLiteral("-"));
  // A cap of 0 or less counts as no cap and shows a dash. Testing the contract first also guards
  // the GetCapHit call below.
  const bool capped = current && franchiseRules && franchiseRules->salaryCap > 0;
  rows[kCapHit].value->setText(capped ? ConvertMoneyToString(static_cast<int>(current->GetCapHit(player, true, false)))
                                      : QStringLiteral("-"));

  // Expiry: a contract year runs from the season start; only the months are compared.
  QString expiry = QStringLiteral("-");
  if (current && league) {
    const QDate today = WorldDate();
    // The start month itself still counts as before the start. With a start in month 9 and 2 years
    // remaining, November 2030 gives 2030 + 2 = 2032, and March 2031 gives 2031 + 2 - 1 = 2032 as
    // well.
    const bool afterStart = today.month() > league->seasonDate.month();
    const int ends = today.year() + current->GetYearsRemaining() - (afterStart ? 0 : 1);
    expiry = QString::number(ends);
    // The renewal's years are added to the end of the running contract: an end in 2032 and 3 more
    // years read "2032, Renewed: 2035".
    if (renewal) expiry += tr(", Renewed: ") + QString::number(ends + renewal->GetYearsRemaining());
  }
  rows[kExpiry].value->setText(expiry);

  // Tests the franchise team and not `team`, which may be the one he plays for at present.
  if (!GetTeamByIndex(player->franchiseTeamId))
    rows[kWaiver].value->setText(QStringLiteral("-"));
  else
    rows[kWaiver].value->setText(player->IsSubjectToWaivers(true, false) ? tr("Yes") : tr("No"));

  const QString unrestricted = tr("Unrestricted FA");
  const QString restricted = tr("Restricted FA");
  QString faType = QStringLiteral("-");
  // When the franchise team's league has rules, they alone decide; if they know no restricted free
  // agents, the dash stays.
  if (franchiseRules) {
    if (franchiseRules->restrictedFreeAgents) {
      // With a renewal the age at its end counts, not the stored flag. For a ufaAge of 27 and 3
      // renewed years, age 24 gives 28 and is unrestricted, while age 23 gives 27, which is not
      // above the limit, and is restricted.
      if (renewal)
        faType =
            player->GetAge() + renewal->GetYearsRemaining() + 1 > franchiseRules->ufaAge ? unrestricted : restricted;
      else
        faType = player->unrestrictedFreeAgent ? unrestricted : restricted;
    }
  } else if (managerRules && managerRules->restrictedFreeAgents) {
    // Reached without franchise rules, as for a player with no franchise team: the league of the
    // manager's team then decides whether the distinction is shown.
    faType = player->unrestrictedFreeAgent ? unrestricted : restricted;
  }
  rows[kFaType].value->setText(faType);

  const bool minorOptions = franchiseRules && franchiseRules->minorOption;
  // Set in both directions, because the next player's league may differ.
  rows[kMinorOption].caption->setVisible(minorOptions);
  rows[kMinorOption].value->setVisible(minorOptions);
  rows[kMinorOption].value->setText(current && current->minorOption ? tr("Yes") : tr("No"));
}
