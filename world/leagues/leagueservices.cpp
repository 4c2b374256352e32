// Small league services for the match engine, the trade logic and the day advance.

#include <QPixmap>

#include "world/leagues/league.h"
#include "world/players/player.h"
#include "world/records/base/random.h"
#include "world/records/base/settings.h"
#include "world/records/base/trace.h"
#include "world/records/penaltytype.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/teams/team.h"
#include "world/teams/teamlogo.h"

namespace {

constexpr quint16 kNoPenaltyType = 9999;
constexpr qint16 kLastFixedPenaltyKind = 6;
constexpr qint16 kRoughingKind = 100;

// Position of the last penalty type that passes the test; kNoPenaltyType when none does.
template <class Test>
quint16 LastPenaltyType(const QList<CPenaltyType*>& types, Test test) {
  for (int i = types.size() - 1; i >= 0; --i)
    if (types.at(i) && test(*types.at(i))) return static_cast<quint16>(i);
  return kNoPenaltyType;
}

// The column's weight of a type; a weight below 0 counts as 0.
double PenaltyWeight(const CPenaltyType& type, qint16 column) {
  const double weight = column == 0 ? type.weight1 : column == 1 ? type.weight2 : type.weight3;
  return weight > 0.0 ? weight : 0.0;
}

// One rung of the salary ladder: `grade` at `from`, one more at `to`.
double Rung(double amount, double from, double to, double grade) { return grade + (amount - from) / (to - from); }
}  // namespace

double CLeague::GetSalaryGrade(qint32 amount) const {
  const double average = financeValues[kSalaryAverageSlot];
  const double good = financeValues[kSalaryGoodSlot];
  const double star = financeValues[kSalaryStarSlot];
  if (average <= 0.0 || good < average || star < good) return 0.0;
  // Grades 6 at the average salary, 7 at the good one, 8 halfway to the star salary and 9 at
  // it, rising in between, so that more money never buys a lower grade. A rung of zero width
  // is never reached: the test of the rung above takes its amounts first.
  const double a = amount;
  const double middle = (good + star) / 2.0;
  if (a >= star) return 9.0 * a / star;
  if (a >= middle) return Rung(a, middle, star, 8.0);
  if (a >= good) return Rung(a, good, middle, 7.0);
  if (a >= average) return Rung(a, average, good, 6.0);
  return 5.0 * a / average;
}

bool CLeague::CheckTradingBlock() const {
  for (const CPlayer* player : tradingBlock) {
    if (!player) continue;
    const CTeam* team = GetTeamByIndex(player->team);
    if (!team) {
      if (g_trace_mode) TraceLog(QStringLiteral("Check Trading Block - Player: Team -> NULL "));
      continue;
    }
    if (team->humanControlled) return true;
  }
  return false;
}

quint16 CLeague::PickPenaltyType(qint16 kind, qint16 column) const {
  // The type's first u16 (situation) is its penalty kind.
  if (kind >= 1 && kind <= kLastFixedPenaltyKind)
    return LastPenaltyType(penaltyTypes, [kind](const CPenaltyType& t) { return t.situation == kind; });
  if (kind == kRoughingKind)
    return LastPenaltyType(penaltyTypes, [](const CPenaltyType& t) { return t.name == QLatin1String("Roughing"); });

  double total = 0.0;
  for (const CPenaltyType* type : penaltyTypes)
    if (type && type->situation == kind) total += PenaltyWeight(*type, column);
  if (total <= 0.0) return kNoPenaltyType;
  const double r = RandScaled(total);
  double sum = 0.0;
  for (int i = 0; i < penaltyTypes.size(); ++i) {
    const CPenaltyType* type = penaltyTypes.at(i);
    if (!type || type->situation != kind) continue;
    const double weight = PenaltyWeight(*type, column);
    if (weight <= 0.0) continue;
    sum += weight;
    if (sum >= r) return static_cast<quint16>(i);
  }
  return kNoPenaltyType;
}

bool CLeague::LoadLogo() {
  if (!g_GameFolders.gameOpen || !g_GameFolders.leagueLogos) return false;
  QPixmap picture;
  if (!FindPicturePath(g_GameFolders.leagueLogos, logo, GetLogoFileName(false), picture)) return false;
  // The league keeps its logo even in the cache mode that keeps no team logos.
  if (g_LogoCacheMode == 0) {
    delete logo;
    logo = new QPixmap(picture);
  }
  return true;
}

bool CLeague::RefreshYearLogo() {
  return FindPicturePathSimple(g_GameFolders.leagueLogos, logo, GetLogoFileName(false));
}

void CLeague::StartPostseason() {
  seasonPhase = kPhasePlayoffs;
  waiversSuspended = true;
  for (CPlayer* player : g_PlayerList) {
    const CTeam* team = player ? GetTeamByIndex(player->GetTeamIndex()) : nullptr;
    if (team && team->league == id) player->limitedIceTimeCount = 0;
  }
}
