/*
 * Turns a player's record into the texts, HTML links and icons that show him, and passes portrait
 * changes on to the picture folder. Longer lines are put together from shorter pieces: the top bar
 * link wraps the info line, the fitness text falls back on the condition text, and the injury icon
 * is loaded by the name chosen for it. Teams and leagues are looked up by index at the time of the
 * call. The two top bar links and the game link return references into static rings of a few
 * slots, while the other texts come back by value.
 */
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/money.h"
#include "world/records/base/textformat.h"
#include "world/records/base/textring.h"
#include "world/records/leaguerules.h"
#include "world/records/personpictures.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"
#include "world/teams/team.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("CPlayer", text); }

// The leading space ends the unquoted href value and the final ">" closes the opening tag, so the
// link builders add neither.
const char* const kGameLinkStyle = " style=\"color: #B2C2F0;text-decoration:none;font-weight:bold\">";
const char* const kTopBarNameStyle =
    " style=\"color: #FFFFFF;font-family: Arimo; font-size: 30px;text-decoration:none\">";
const char* const kTopBarInfoStyle =
    " style=\"color: #FFFFFF;font-family: Arimo; font-size: 18px;text-decoration:none\">";

QString PercentText(int value) { return QStringLiteral("%1%").arg(value); }

// The hand of the header lines: "No Info" where GetHandednessText says "Not Set".
QString HeaderHandText(quint16 handedness) {
  if (handedness == kHandRight) return Tr("Right");
  if (handedness == kHandLeft) return Tr("Left");
  return Tr("No Info");
}

QPixmap SkinIcon(const QString& name) {
  const QString skin = GetSkinPath();
  // The folder name is appended without a separator, so the skin path has to end with one.
  return skin.isEmpty() ? QPixmap() : QPixmap(skin + QStringLiteral("icons/") + name + QStringLiteral(".png"));
}
}  // namespace

const QString& CPlayer::GetGameLinkHtml(bool fullName) const {
  // The ring is shared by all players: a caller that keeps the text past a few more calls has to
  // copy it, as GetGamePanelText does.
  static TextRing<5> ring;
  QString& text = ring.Next();
  text = QStringLiteral("<a href=player_game#") + QString::number(id) + QLatin1String(kGameLinkStyle) +
         (fullName ? GetFullName() : GetShortName()).toHtmlEscaped() + QStringLiteral("</a>");
  return text;
}

QString CPlayer::GetGamePanelText(bool fullName, bool withEnergy) const {
  const QString link = GetGameLinkHtml(fullName);
  if (!withEnergy) return link;
  // One arg call fills all three markers at once, so a "%2" inside a name is not taken for a
  // marker.
  return Tr("%1 (GF: %2 / SF: %3)")
      .arg(link, ConvertSecondsToClockString(gameEnergy), ConvertSecondsToClockString(shiftEnergy));
}

QString CPlayer::GetNameWithNumber() const {
  return QStringLiteral("%1 %2 #%3").arg(GetFirstName(), GetLastName(), QString::number(jersey));
}

const QString& CPlayer::GetTopBarNameLink() const {
  static TextRing<3> ring;
  QString first = GetFirstName();
  QString last = GetLastName();
  // Upper-cases local copies, which leaves the stored names alone. " (Retired)" is added later and
  // keeps its own case.
  ConvertNameToUpperCase(first);
  ConvertNameToUpperCase(last);
  QString name = QStringLiteral("%1 %2 #%3").arg(first, last, QString::number(jersey));
  if (retired) name += Tr(" (Retired)");
  QString& text = ring.Next();
  text = QStringLiteral("<a href=player#") + QString::number(id) + QLatin1String(kTopBarNameStyle) +
         name.toHtmlEscaped() + QStringLiteral("</a>");
  return text;
}

QString CPlayer::GetRosterLine() const {
  QString teamText;
  if (const CTeam* current = GetTeamByIndex(team))
    teamText = current->abbreviation;
  else if (const CTeam* franchise = GetTeamByIndex(franchiseTeamId))
    teamText = franchise->abbreviation;
  else
    teamText = Tr("FA");
  return QStringLiteral("%1 %2, %3").arg(GetPositionAbbreviation(false), GetFullName(), teamText);
}

// Two separate modes: with the team tag the name gets only that tag, without it the status tags. A
// free agent has no status tags, because they all depend on his current team.
QString CPlayer::GetShortNameWithTags(bool withTeamTag, int league) const {
  QString text = GetShortName();
  const CTeam* current = GetTeamByIndex(team);
  if (!current) {
    if (withTeamTag) text += QStringLiteral("  (FA)");
    return text;
  }
  if (withTeamTag) {
    // For another league than his current one, the tag names his last team there, and is left out
    // when he has none.
    const CTeam* tagged = league == kNoIndex || league == current->league ? current : GetLastTeamInLeague(league);
    if (tagged) text += QStringLiteral("  (%1)").arg(tagged->abbreviation);
    return text;
  }
  // The captaincy tags exclude each other, with "C" first. The tags below add up, as in " (A) (TB)
  // (F)".
  if (current->captain == id)
    text += QStringLiteral(" (C)");
  else if (current->alternateCaptain1 == id || current->alternateCaptain2 == id)
    text += QStringLiteral(" (A)");
  if (IsOnTradingBlock()) text += QStringLiteral(" (TB)");
  if (current->IsTooYoungForLeague(this)) text += QStringLiteral(" (P)");
  const CLeague* teamLeague = GetLeagueByIndex(current->league);
  if (teamLeague && teamLeague->IsPlayerForeigner(this, current)) text += QStringLiteral(" (F)");
  if (IsOverAgeForTeam(current)) text += QStringLiteral(" (OA)");
  return text;
}

QString CPlayer::GetInfoLine() const {
  QString teamText;
  if (const CTeam* current = GetTeamByIndex(team))
    teamText = current->GetFullName();
  else if (const CTeam* franchise = GetTeamByIndex(franchiseTeamId))
    teamText = franchise->GetFullName();
  else
    teamText = Tr("Free Agent");
  return Tr("%1 | %2 | Shoots: %3 | Age: %4 | %5 - %6 | Salary: %7")
      .arg(GetPlayablePositionsText(), teamText, HeaderHandText(handedness), QString::number(GetAge()), GetHeightText(),
           GetWeightText(), ConvertMoneyToString(GetCurrentSalary(0, false)));
}

const QString& CPlayer::GetTopBarInfoLink() const {
  static TextRing<3> ring;
  const QString line = GetInfoLine();
  QString& text = ring.Next();
  // The finished line is escaped as a whole, since a team name may hold characters such as "&"
  // that would otherwise be read as markup.
  text = QStringLiteral("<a href=team#") + QString::number(team) + QLatin1String(kTopBarInfoStyle) +
         line.toHtmlEscaped() + QStringLiteral("</a>");
  return text;
}

QString CPlayer::GetBioLine() const {
  // Both patterns must keep the same four markers in the same order, because one arg call fills
  // either of them.
  const QString pattern =
      position == kPositionGoalie ? Tr("Age %1 | Catches: %2 | %3 - %4") : Tr("Age %1 | Shoots: %2 | %3 - %4");
  return pattern.arg(QString::number(GetAge()), HeaderHandText(handedness), GetHeightText(), GetWeightText());
}

QString CPlayer::GetHandednessText() const {
  if (handedness == kHandRight) return Tr("Right");
  if (handedness == kHandLeft) return Tr("Left");
  return Tr("Not Set");
}

QString CPlayer::GetPositionWord() const {
  switch (position) {
    case kPositionGoalie:
      return Tr("goalie");
    case kPositionLeftDefence:
    case kPositionRightDefence:
      return Tr("defenceman");
    case kPositionLeftWing:
      return Tr("left wing");
    case kPositionCentre:
      return Tr("centre");
    case kPositionRightWing:
      return Tr("right wing");
    default:
      return QString();
  }
}

QString CPlayer::GetContractSummaryText(const QDate& signingDate) const {
  // The first contract in the list with this signing date decides; statuses above kEnded are
  // passed over. A length of 3 gives "(money, 3 years)", and anything below 2 reads as one year.
  for (const CContract& contract : contracts) {
    if (contract.status > CContract::kEnded || contract.signingDate != signingDate) continue;
    const QString money = ConvertMoneyToString(contract.GetAverageSalary(false));
    const int length = contract.GetLength();
    if (length < 2) return Tr("(%1, 1 year)").arg(money);
    return Tr("(%1, %2 years)").arg(money, QString::number(length));
  }
  return QString();
}

// Searches the block of the franchise team's league, so a player who is with another club is still
// found. Entries are matched by address, not by id.
bool CPlayer::IsOnTradingBlock() const {
  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  const CLeague* league = franchise ? GetLeagueByIndex(franchise->league) : nullptr;
  if (!league) return false;
  return std::any_of(league->tradingBlock.cbegin(), league->tradingBlock.cend(),
                     [this](const CPlayer* p) { return p == this; });
}

bool CPlayer::IsOverAgeForTeam(const CTeam* club) const {
  if (retired || !club || club->id != franchiseTeamId) return false;
  const CLeagueRules* rules = RulesOf(GetLeagueByIndex(club->league));
  if (!rules || rules->ageCutoffFlag == 0) return false;
  // The limit itself counts as over age: with a maximum of 20, a player of 20 is tagged and one of
  // 19 is not.
  return GetAgeInSeason(-1) >= rules->maximumAge;
}

QString CPlayer::GetConditionText() const { return PercentText(condition); }

QString CPlayer::GetGoalieConditionText() const { return PercentText(goalieCondition); }

QString CPlayer::GetFitnessText() const {
  if (injury == kNoInjury) return GetConditionText();
  // Playing hurt shows what the injury leaves: a reduction of 35 gives 65%, and one above 100
  // stops at 0%.
  if (playingHurt) return PercentText(std::max(0, 100 - injuryReduction));
  return PercentText(0);
}

QString CPlayer::GetInjuryStatusText() const {
  if (injury == kNoInjury) return Tr("OK");
  return playingHurt ? Tr("DAY-TO-DAY") : Tr("OUT");
}

QPixmap CPlayer::GetDressedIcon() const { return dressed ? LoadDressedIcon() : QPixmap(); }

QString CPlayer::GetInjuryIconName() const {
  if (injury == kNoInjury) return QString();
  // The light icon needs both conditions: a reduction of 20 while playing hurt still gets it, 21
  // does not, and a player who is out never does.
  return playingHurt && injuryReduction <= 20 ? QStringLiteral("player_status_lightly_injured")
                                              : QStringLiteral("player_status_injured");
}

QPixmap CPlayer::GetInjuryIcon() const {
  const QString name = GetInjuryIconName();
  return name.isEmpty() ? QPixmap() : SkinIcon(name);
}

bool CPlayer::ImportPortraitPicture(const QString& path) {
  // Without a renderer there is no picture folder to write to, so the import reports failure;
  // ResetPortraitPicture returns silently in the same case.
  if (!g_PortraitRenderer) return false;
  const QDir folder(g_PortraitRenderer->PictureFolder());
  return ImportPicture(path, &folder);
}

void CPlayer::ResetPortraitPicture() {
  if (!g_PortraitRenderer) return;
  const QDir folder(g_PortraitRenderer->PictureFolder());
  ResetPortrait(&folder);
}

QString CPlayer::GetPortraitFile() const { return GetPortraitFileName(true); }
