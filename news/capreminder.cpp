/*
 * Turns league and staff data into finished message texts for one manager. Both entry points first
 * check that the objects the text needs are there, then create the message through a shared header
 * helper, fill in subject and body and hand it to PostNewsMessage. Because the checks come before
 * creation, no message is created and then left unposted.
 */
#include "news/capreminder.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

#include "news/leaguecalendarnews.h"
#include "news/newsitem.h"
#include "world/leagues/calendar.h"
#include "world/leagues/league.h"
#include "world/leagues/leagueevent.h"
#include "world/records/base/dateformat.h"
#include "world/records/base/money.h"
#include "world/records/base/wordtables.h"
#include "world/records/database/newsstore.h"
#include "world/records/leaguerules.h"
#include "world/records/message.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {
constexpr int kLastStaffAttribute = 10;

// The context name is part of the translation lookup key, so changing it or an English text
// detaches the string from its translation.
QString Tr(const char* text) { return QCoreApplication::translate("CMessage", text); }

CMessage* NewManagerMessage(const CPersonal& manager, qint32 subjectKind, qint32 subjectId) {
  NewsHeader header;
  header.category = NewsCategory::kGeneral;
  header.delivery = CMessage::kPrivate;
  header.recipientId = manager.id;
  header.subjectKind = subjectKind;
  header.subjectId = subjectId;
  header.typeByte = NewsType::kMajor;
  return NewNewsItem(header);
}

// The cap with the 10 % offseason cushion, whole dollars; the largest amount for a cap so high
// that the cushion leaves the money range.
qint32 OffseasonCap(qint32 cap) {
  // A cap of 50,000,000 gives 55,000,000. A cap of 2,000,000,000 would give 2,200,000,000, above
  // the limit of 2,147,483,647, so the limit is returned. The comparison is made in double because
  // casting an out-of-range double to qint32 is undefined.
  const double cushioned = std::trunc(static_cast<double>(cap) * 1.1);
  const double limit = static_cast<double>(std::numeric_limits<qint32>::max());
  return cushioned >= limit ? std::numeric_limits<qint32>::max() : static_cast<qint32>(cushioned);
}

bool IsStaffAttribute(int index) { return index >= 0 && index <= kLastStaffAttribute; }
}  // namespace

void PostSalaryCapReminder(CTeam* team) {
  if (!team) return;
  const CPersonal* manager = GetPersonalByIndex(team->GetGmIndex());
  const CLeague* league = GetLeagueByIndex(team->league);
  const CLeagueRules* rules = league ? GetRulesByIndex(league->rulesIndex) : nullptr;
  // A null league leaves rules null, so passing this test also makes league usable below.
  if (!manager || !rules || rules->salaryCap <= 0) return;
  const CLeagueEvent* start = FindLastLeagueEvent(kEventRegularSeasonStart, league->id);
  if (!start || !start->date.isValid()) return;

  CMessage* message = NewManagerMessage(*manager, NewsSubject::kTeam, team->id);
  message->SetSubject(Tr("Salary Cap Reminder"));
  // The three-string arg call fills the placeholders in one pass, so %2 can appear twice and
  // inserted text is not searched for placeholders.
  message->SetBody(Tr("Reminder - as the start of the season approaches, the 10% offseason cushion to your cap space "
                      "will end soon. Your cap is going to change from %1 to %2. If your payroll is above %2, you "
                      "will need to lower it by %3")
                       .arg(ConvertMoneyToString(OffseasonCap(rules->salaryCap)),
                            ConvertMoneyToString(rules->salaryCap), ConvertDateToLongString(start->date, true)));
  PostNewsMessage(message, false);
}

void PostAttributeImprovementMessage(int first, CPersonal* manager, int second, bool newWord) {
  if (!manager) return;
  // Moves a lone second attribute into first place: first -1 and second 4 become first 4 and
  // second -1. If both are out of range, the next test returns without a message.
  if (!IsStaffAttribute(first)) {
    first = second;
    second = -1;
  }
  if (!IsStaffAttribute(first)) return;
  if (!IsStaffAttribute(second)) second = -1;

  const auto name = [](int attribute) { return ConvertStaffAttributeToString(static_cast<qint16>(attribute)); };
  // Reads the manager's current value, so the improvement must already be stored when this
  // function is called.
  const auto value = [manager](int attribute) { return static_cast<int>(manager->GetAttributeValue(attribute)); };
  QString body =
      Tr("Your %1 attribute has increased over time, the new value is %2.").arg(name(first)).arg(value(first));
  // The old value is not passed in but taken as one below the current one: a current 12 reads as
  // "from 11 to 12".
  if (second >= 0)
    body += Tr(" Additinally, your %1 attribute has increased from %2 to %3.")
                .arg(name(second))
                .arg(value(second) - 1)
                .arg(value(second));
  const QString word = ConvertExperienceToString(manager->reputation);
  body += newWord ? Tr(" Your new reputation is %1.").arg(word) : Tr(" Your reputation continues to be %1.").arg(word);

  CMessage* message = NewManagerMessage(*manager, NewsSubject::kAttributeReport, 0);
  message->SetSubject(Tr("Attribute Improvement"));
  message->SetBody(body);
  PostNewsMessage(message, false);
}
