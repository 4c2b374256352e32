// Words for a staff member's traits and his two top-bar link lines.
#include <QCoreApplication>
#include <algorithm>

#include "world/records/base/money.h"
#include "world/records/base/textformat.h"
#include "world/records/base/textring.h"
#include "world/records/store/worldlists.h"
#include "world/staff/personal.h"
#include "world/teams/team.h"

namespace {

// Looks each text up in the "CPersonal" translation context, so these free helpers share the
// entries of the class.
QString Tr(const char* text) { return QCoreApplication::translate("CPersonal", text); }

const char* const kTopBarNameStyle =
    " style=\"color: #FFFFFF; font-family: Arimo; font-size: 30px;text-decoration:none;\">";
const char* const kTopBarInfoStyle =
    " style=\"color: #FFFFFF;font-family: Arimo; font-size: 18px;text-decoration:none\">";

// Takes arrays of exactly five words, which makes the bound of 5 hold for each caller. A value
// from 5 up, such as a physical preference of 6, gives an empty text.
QString WordOf(const char* const (&words)[5], quint16 value) { return value < 5 ? Tr(words[value]) : QString(); }

}  // namespace

QString CPersonal::GetOffensivePreferenceText() const {
  static const char* const kWords[5] = {"Very Defensive", "Defensive", "Standard", "Offensive", "Very Offensive"};
  return WordOf(kWords, tactic);
}

// The scale runs downwards: 0 is the most physical and 4 the least.
QString CPersonal::GetPhysicalPreferenceText() const {
  static const char* const kWords[5] = {"Very Physical", "Physical", "Balanced", "Non-physical", "Very Non-Physical"};
  return WordOf(kWords, playerPreference);
}

QString CPersonal::GetPatienceText(bool financial) const {
  static const char* const kWords[] = {"Not At All",    "Very Low", "Low",       "Below Average", "Average",
                                       "Above Average", "High",     "Very High", "Desperate",     "Excessive"};
  const quint16 value = financial ? financialPatience : patience;
  // Two points share a word: 9 / 2 = 4 gives "Average", 10 / 2 = 5 "Above Average". The cap at 9
  // keeps 20 and higher inside the ten words, as "Excessive".
  return Tr(kWords[std::min(value / 2, 9)]);
}

QString CPersonal::GetConfidenceText() const {
  // The tests rise and the first match wins, so each needs only its upper bound: 64 is "Average",
  // 65 "Above Average", and 90 or more falls through to "Very High".
  if (confidence <= 9) return Tr("Very Low");
  if (confidence <= 24) return Tr("Low");
  if (confidence <= 44) return Tr("Below Average");
  if (confidence <= 64) return Tr("Average");
  if (confidence <= 79) return Tr("Above Average");
  if (confidence <= 89) return Tr("High");
  return Tr("Very High");
}

// The result refers to a slot of a static ring shared by all staff members; copy it if it has to
// outlast later calls.
const QString& CPersonal::GetTopBarNameLink() const {
  static TextRing<3> ring;
  QString first = GetFirstName();
  QString last = GetLastName();
  ConvertNameToUpperCase(first);
  ConvertNameToUpperCase(last);
  const QString name = QStringLiteral("%1 %2").arg(first, last);
  QString& text = ring.Next();
  // Names come from editors and imported files: escaped, they cannot add mark-up.
  text = QStringLiteral("<a href=personal#") + QString::number(id) + QLatin1String(kTopBarNameStyle) +
         name.toHtmlEscaped() + QStringLiteral("</a>");
  return text;
}

const QString& CPersonal::GetTopBarInfoLink() const {
  // A ring of its own, so calls for the name link do not use up these slots.
  static TextRing<3> ring;
  const CTeam* own = team < 0 ? nullptr : GetTeamByIndex(team);
  const QString teamText = own ? own->GetFullName() : Tr("UNEMPLOYED");
  // The four texts go in with one arg call, so a "%1" inside a team name is not taken for a
  // placeholder.
  const QString info = Tr("%1 | %2 |  Age: %3 | Salary: %4")
                           .arg(GetRoleName(), teamText, QString::number(GetAge()), ConvertMoneyToString(salary));
  QString& text = ring.Next();
  // The link carries the raw team index, so for a person without a team it holds the negative
  // value.
  text = QStringLiteral("<a href=teamInfo#") + QString::number(team) + QLatin1String(kTopBarInfoStyle) +
         info.toHtmlEscaped() + QStringLiteral("</a>");
  return text;
}

// A text that is not empty comes back as the very reference passed in, so the result must not
// outlive a temporary argument. The static replacement lasts as long as the program.
const QString& NonEmptyText(const QString& text) {
  static const QString kEmpty = QStringLiteral("");
  return text.isEmpty() ? kEmpty : text;
}
