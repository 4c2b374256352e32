// Player list lines, injury and amateur-status texts, the amateur status of new players and the
// signing-rights texts of the player tables.
#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <algorithm>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/geography.h"
#include "world/records/leaguerules.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/teams/team.h"

namespace {
// Every text goes through the translation context "CPlayer" with the English literal as its key,
// so rewording a literal also drops its translation.
QString Tr(const char* text) { return QCoreApplication::translate("CPlayer", text); }

// League kinds (CLeague::juniorType).
constexpr qint32 kCollegeKind = 2;
constexpr qint32 kJuniorAKind = 3;

// Transfer agreement values of a league for another league.
constexpr qint32 kTransferFree = -1;
// The negative values are markers, while a positive agreement is itself the transfer fee, so every
// use must tell the sign apart before it formats money.
constexpr qint32 kTransferFreeInSummer = -2;
constexpr qint32 kTransferNotPossible = 0;

int CurrentSeason() { return g_WorldState ? g_WorldState->Season : WorldDate().year(); }

const CLeague* LeagueOfTeam(const CTeam* team) { return team ? GetLeagueByIndex(team->league) : nullptr; }

bool IsNation(quint16 nationality, const char* name) {
  const int index = GetNationIndexByName(QString::fromLatin1(name));
  return index >= 0 && nationality == index;
}

// The league's transfer agreement with the other league; 0 (no signing) for an entry it lacks.
}  // namespace

QString CPlayer::GetTradeListLine(bool rightsOnly) const {
  const QString pattern = rightsOnly ? Tr("Rights: %1 - Pos: %2 - Age: %3 - Contract: %4 - Length: %5")
                                     : Tr("%1 - Pos: %2 - Age: %3 - Contract: %4 - Length: %5");
  // The five values go in with one call, so a "%2" inside a player's name is not taken for a
  // placeholder, as it would be with chained arg calls.
  return pattern.arg(GetFullName(), GetPositionAbbreviation(false), QString::number(GetAge()),
                     ConvertMoneyToString(GetCurrentSalary(0, false)), QString::number(GetContractLength(true)));
}

// The order of the tests decides the text: a negative injury gives an empty string, and playing
// hurt wins over the roster status, so such a player reads "DtD" even on injury reserve.
QString CPlayer::GetInjuryText() const {
  if (injury < 0) return QString();
  if (playingHurt) return Tr("DtD, %1").arg(injuryReduction);
  if (rosterStatus == kRosterInjuryReserve)
    return Tr("Out, %1 days; IRL %2 days left").arg(injuryDaysLeft).arg(irlDaysLeft);
  return Tr("Out, %1 days").arg(injuryDaysLeft);
}

QString CPlayer::GetAmateurStatusText() const {
  switch (amateurStatus) {
    case kAmateurJunior:
      return Tr("Junior Leagues");
    case kAmateurEuropeanJunior:
      return Tr("European Junior");
    case kAmateurCollege:
      return Tr("College Leagues");
    default:
      return Tr("None");
  }
}

void CPlayer::InitAmateurStatus() {
  // Drawn before the status is looked at, so each call takes one random number whether or not it
  // is used.
  const double u = RandUnit();
  if (amateurStatus == kAmateurNone) {
    quint16 status = kAmateurNone;
    // The limits are cumulative: for a Canadian 0.05 gives college, 0.5 junior and 0.9 leaves him
    // without a status.
    if (IsNation(nationality, "Canada")) {
      if (u < 0.1)
        status = kAmateurCollege;
      else if (u < 0.8)
        status = kAmateurJunior;
    } else if (IsNation(nationality, "The United States")) {
      if (u < 0.7)
        status = kAmateurCollege;
      else if (u < 0.8)
        status = kAmateurJunior;
    } else {
      // Prospects get more college and junior places, taken from the European share: a draw of 0.2
      // makes a prospect a junior and anyone else a European junior. From 0.81 up both stay
      // without a status.
      const bool prospect = potential >= 5.0 || ability >= 4.0;
      if (u < (prospect ? 0.03 : 0.01))
        status = kAmateurCollege;
      else if (u < (prospect ? 0.3 : 0.06))
        status = kAmateurJunior;
      else if (u < 0.81)
        status = kAmateurEuropeanJunior;
    }
    amateurStatus = status;
  }

  // The league he plays in overrides a drawn or earlier status, except that a college status
  // survives in a Junior A league. Without a league the status stands.
  const CLeague* league = LeagueOfTeam(GetTeamByIndex(team));
  if (!league) return;
  if (league->juniorType == kCollegeKind)
    amateurStatus = kAmateurCollege;
  else if (league->juniorType == kMajorJuniorLeague)
    amateurStatus = kAmateurJunior;
  else if (league->juniorType == kJuniorAKind && amateurStatus != kAmateurCollege)
    amateurStatus = kAmateurJunior;
}

QString CPlayer::GetSigningStatusText(const CTeam* viewingTeam) const {
  const CLeague* league = LeagueOfTeam(viewingTeam);
  if (!league) return QStringLiteral("-");
  const CLeagueRules* rules = RulesOf(league);
  // True only when rules exist, so the later reads through the rules pointer rely on this flag as
  // their null check.
  const bool deadline = rules && rules->hasTransferDeadline && rules->transferDeadline.isValid();

  const CTeam* franchise = GetTeamByIndex(franchiseTeamId);
  if (!franchise) return deadline ? ConvertDateToNumericString(rules->transferDeadline) : Tr("None");

  // The last day a transfer can go through: 31 August, or the transfer deadline when earlier.
  QDate lastDay(CurrentSeason(), 8, 31);
  // Whole dates are compared, year included: in season 2024 a deadline of 10 August 2024 replaces
  // 31 August, one of 15 March 2025 does not.
  if (deadline) lastDay = std::min(lastDay, rules->transferDeadline);

  // The viewing team's league is asked about the franchise's league, not the reverse.
  const qint32 agreement = league->GetAgreement(franchise->league);
  if (agreement == kTransferFree) return deadline ? ConvertDateToNumericString(rules->transferDeadline) : Tr("None");
  if (agreement == kTransferFreeInSummer) return ConvertDateToNumericString(lastDay);
  if (agreement > 0)
    return QStringLiteral("%1 / %2").arg(ConvertDateToNumericString(lastDay), ConvertMoneyToString(agreement));
  if (agreement == kTransferNotPossible) return Tr("Signing not Possible");
  return Tr("None");
}

QString CPlayer::GetDraftRightsText(const CTeam* viewingTeam) const {
  QString text = QStringLiteral(" - ");
  const CLeague* league = LeagueOfTeam(viewingTeam);
  // A league was found only if the viewing team is not null, so its id can be read here.
  if (!league || GetRightsTeam(league->id) != viewingTeam->id) return text;
  if (!GetDraftByIndex(league->draftIndex)) return text;

  const CLeague* franchiseLeague = LeagueOfTeam(GetTeamByIndex(franchiseTeamId));
  const bool college = franchiseLeague && franchiseLeague->juniorType == kCollegeKind;
  const QDate today = WorldDate();
  // From July on, 30 June of this year has passed, so the date shown falls in next year at the
  // earliest.
  const int earliestYear = today.month() > 6 ? today.year() + 1 : today.year();
  const int rows = GetDraftRecordCount();
  // A later matching row overwrites the text of an earlier one, so the last row for this draft is
  // the one shown.
  for (int row = 0; row < rows; ++row) {
    if (GetDraftRecordValue(row, kDraftRecordDraft) != league->draftIndex || HasSeasonLine(league->id, 0)) continue;
    // Drafted in 2020 and seen in May 2024, a college player gets 2025 and shows 15 August 2025;
    // any other gets 2023, raised to 2024, and shows 30 June 2024.
    const int year = std::max(GetDraftRecordValue(row, kDraftRecordYear) + (college ? 5 : 3), earliestYear);
    text = ConvertDateToLongString(college ? QDate(year, 8, 15) : QDate(year, 6, 30), true);
    if (franchiseLeague) {
      const qint32 fee = league->GetAgreement(franchiseLeague->id);
      if (fee > 0) text += QStringLiteral(" / ") + ConvertMoneyToString(fee);
    }
  }
  return text;
}
