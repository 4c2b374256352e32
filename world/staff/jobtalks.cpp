// The owner's side of a human manager's job talks.
#include <QCoreApplication>
#include <algorithm>

#include "world/records/base/money.h"
#include "world/records/base/random.h"
#include "world/records/base/trace.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"

namespace {

constexpr double kLengthMoveChance = 0.4;
constexpr quint16 kLongestOffer = 10;
constexpr quint16 kShortestOffer = 1;
// Fallback step for a raise that rounding has swallowed.
constexpr qint64 kSmallestRaise = 10000;

QString Tr(const char* text) { return QCoreApplication::translate("CPersonal", text); }

QString OfferText(const char* pattern, qint32 salary, quint16 length) {
  return Tr(pattern).arg(ConvertMoneyToString(salary), QString::number(length));
}

QString OfferAgainText(qint32 salary, quint16 length) {
  return OfferText("Here is my offer again: A yearly salary of %1 and a contract length of %2 year(s).", salary,
                   length);
}

QString CounterOfferText(qint32 salary, quint16 length) {
  return Tr("Here is my counter offer:") + QStringLiteral("<br>") +
         OfferText("A yearly salary of %1 and a contract length of %2 year(s).", salary, length);
}

}  // namespace

// Plays one round of the talks. The standing offer, answersLeft and dealAgreed live on this record
// and carry over from call to call; the manager's last demand lives on his. MakeOwnerOffer fills
// in the offer these rounds start from.
QString CPersonal::GetJobNegotiationAnswer(qint32 demand, quint16 length, bool opening, bool meetOffer) {
  CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  if (!manager) {
    if (g_trace_mode) TraceLog(QStringLiteral("GetJobNegotiationAnswer - Manager -> NULL"));
    return QString();
  }
  // Asking for exactly the standing terms accepts them. An opening call is left out, as its demand
  // does not count and is not stored below either.
  if (!opening && offeredSalary == demand && offeredLength == length) dealAgreed = true;
  const QString deal = Tr("Ok, let's make a deal!");
  QString answer;
  // Tested first, so exhausted patience wins over the greeting and every later branch. Both
  // decrements below therefore start from a nonzero count.
  if (answersLeft == 0) {
    answer = Tr("I'm not interested in further negotiations!");
  } else if (dealAgreed) {
    answer = deal;
  } else if (opening) {
    answer = manager->team == team && team != kNoIndex
                 ? Tr("I think we should continue the successful work. Let's negotiate a new contract.")
                 : Tr("Thank you very much for your interest in the job.");
    answer +=
        QStringLiteral("<br>") + OfferText("I can offer a yearly salary of: %1 and a contract length of %2 year(s).",
                                           offeredSalary, offeredLength);
  } else if (meetOffer) {
    if (offeredSalary != demand || offeredLength != length) {
      answer = CounterOfferText(offeredSalary, offeredLength);
    } else {
      dealAgreed = true;
      answer = deal;
    }
  } else if (demand > manager->demandedSalary) {
    // Asking for more than last time costs an answer and leaves the offer as it was.
    answer =
        Tr("Your last demand was smaller!") + QStringLiteral("<br>") + OfferAgainText(offeredSalary, offeredLength);
    --answersLeft;
  } else if (demand == manager->demandedSalary && length == manager->demandedLength) {
    // Repeating the last demand is free: neither the offer nor answersLeft changes.
    answer = OfferAgainText(offeredSalary, offeredLength);
  } else {
    // A round concedes either one year of length or some money, not both. When the lengths differ,
    // the year moves towards the demand with chance 0.4, within 1 to 10 years; in all other cases
    // the salary rises.
    bool raised = false;
    bool cut = false;
    if (offeredLength < length) {
      if (RandUnit() < kLengthMoveChance && offeredLength < kLongestOffer) {
        ++offeredLength;
        raised = true;
      }
    } else if (offeredLength > length) {
      if (RandUnit() < kLengthMoveChance && offeredLength > kShortestOffer) {
        --offeredLength;
        cut = true;
      }
    }
    if (!raised && !cut) {
      // The raise is k whole percent, k being 3 to 7 for a draw in [0, 1). With k = 5, an offer of
      // 1,000,000 becomes 1,050,000 before rounding.
      const int k = static_cast<int>(3 + 5 * RandUnit());
      const qint64 old = offeredSalary;
      // The sum is formed in 64 bits and capped just under the qint32 maximum, so the narrowing
      // casts below cannot overflow.
      const qint64 wanted = std::min<qint64>(old + k * (old / 100), 2147480000);
      qint64 raisedSalary = RoundMoneyAmount(static_cast<int>(wanted), true);
      if (raisedSalary <= old) raisedSalary = std::min<qint64>(old + kSmallestRaise, 2147480000);
      offeredSalary = static_cast<qint32>(raisedSalary);
    }
    // With the length settled he pays no more than was asked: raised to 1,070,000 against a demand
    // of 1,050,000, the offer drops to 1,050,000 and the next test closes the deal. While the
    // lengths differ, the higher salary stands.
    if (offeredSalary > demand && offeredLength == length) offeredSalary = demand;
    if (offeredSalary == demand && offeredLength == length) {
      dealAgreed = true;
      answer = deal;
    } else {
      // If both salary and length still fall short of the demand, neither sentence applies and the
      // answer starts with the concession.
      if (offeredSalary < demand && offeredLength == length)
        answer = Tr("Your salary demand is too high.<br>");
      else if (offeredSalary >= demand && offeredLength != length)
        answer = offeredLength > length ? Tr("The salary is ok, but I want a longer contract.<br>")
                                        : Tr("The salary is ok, I prefer a shorter contract duration.<br>");
      if (cut)
        answer += Tr("<br>Ok, I will reduce the contract duration. ");
      else if (raised)
        answer += Tr("<br>Ok, I will raise the contract duration. ");
      else if (offeredLength != length)
        answer += Tr("<br>Ok, I will add some money but I insist on the contract length. ");
      else
        answer += Tr("<br>Ok, I will add some money. ");
      answer += CounterOfferText(offeredSalary, offeredLength);
      --answersLeft;
    }
  }
  // Stored after every branch, because the next round compares its demand with these. An opening
  // resets them, so a demand from earlier talks cannot count against him.
  manager->demandedSalary = opening ? kNoDemandedSalary : demand;
  manager->demandedLength = opening ? kNoDemandedLength : length;
  return answer;
}
