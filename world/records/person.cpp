/*
 * Gives a person record its generated name and face type, its links and display texts, its ages
 * and its mood. Ages go through a small per-thread cache that turns a reference date into a table
 * of birthday limits, so that most births are compared as plain day numbers and not converted to
 * calendar dates. Links and the birth city name are returned as references into static rings that
 * later calls write to again, so a caller that keeps one must copy it. The world state and the
 * settings may be absent, and the code here tests for that before reading them.
 */
#include "world/records/person.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <limits>

#include "world/records/base/folders.h"
#include "world/records/base/random.h"
#include "world/records/base/settings.h"
#include "world/records/base/textring.h"
#include "world/records/base/trace.h"
#include "world/records/facedata.h"
#include "world/records/geography.h"
#include "world/records/names.h"
#include "world/records/store/gamefolders.h"
#include "world/records/store/worldlists.h"
#include "world/records/store/worldstate.h"

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("CPerson", text); }

constexpr int kRingSize = 5;

// The static empty text lets the name getters return a reference even when the person has no
// entry.
const QString& NameText(const CPersonName* entry) {
  static const QString empty;
  return entry ? entry->text : empty;
}

const char* const kLinkStyle = " style=\"color: #0171A5;text-decoration:none;font-weight:bold\">";
const char* const kRetiredLinkStyle = " style=\"color: #6FD0FC;text-decoration:none;font-weight:bold\">";

QString MonthName(int month) {
  static const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
  return month >= 1 && month <= 12 ? QCoreApplication::translate("Dates", names[month - 1]) : QString();
}

QString DayText(int day) {
  const int lastTwo = day % 100;
  const char* ending = "th";
  // 11, 12 and 13 keep "th" although they end in 1, 2 and 3; 21 still becomes "21st".
  if (lastTwo < 11 || lastTwo > 13) {
    if (day % 10 == 1) ending = "st";
    if (day % 10 == 2) ending = "nd";
    if (day % 10 == 3) ending = "rd";
  }
  return QString::number(day) + QCoreApplication::translate("Dates", ending);
}

bool UseMetric() { return g_CSettings && g_CSettings->metric_system; }

// Weighted draw from a mix of (ethnicity id, weight) pairs; -1 when nothing is chosen.
int DrawEthnicity(const QList<int>& mix) {
  // The odd positions hold the weights. For the mix {3, 70, 8, 30} the total is 100; a draw of 69
  // gives ethnicity 3 and a draw of 70 gives 8. An empty mix gives -1.
  int total = 0;
  for (int i = 1; i < mix.size(); i += 2) total += static_cast<quint16>(mix.at(i));
  const int r = RandIndex(total);
  int sum = 0;
  for (int i = 0; i + 1 < mix.size(); i += 2) {
    sum += static_cast<quint16>(mix.at(i + 1));
    if (sum > r) return mix.at(i);
  }
  return -1;
}

bool IsNationIndex(int index) { return index >= 0 && index < kNoNation && GetNationByIndex(index); }

constexpr int kDefaultNationIndex = 174;
const char* const kHistoricalBirthState = "Prince Edward Island";
}  // namespace

bool IsWorldOpen() { return g_GameFolders.gameOpen; }

CPerson::~CPerson() { ReleaseFaceData(); }

void CPerson::ReleaseFaceData() {
  delete faceData;
  faceData = nullptr;
}

void CPerson::SetFaceType(int type) {
  // The pictures are marked only when a type already set gives way to a different one. The first
  // choice, coming from 0, and setting the same type again leave the marks alone.
  if (faceData && faceType != 0 && faceType != type) {
    faceData->homePictureNeedsUpdate = true;
    faceData->awayPictureNeedsUpdate = true;
  }
  faceType = type;
}

const QString& CPerson::GetFirstName() const { return NameText(firstName); }
const QString& CPerson::GetLastName() const { return NameText(lastName); }
const QString& CPerson::GetThirdName() const { return NameText(thirdName); }

QString CPerson::GetFullName() const { return QStringLiteral("%1 %2").arg(GetFirstName(), GetLastName()); }

QString CPerson::GetShortName() const { return GetFirstName().left(1) + QStringLiteral(". ") + GetLastName(); }

const QString& CPerson::GetHtmlLink(bool fullName, bool retiredLink, bool career) const {
  static TextRing<kRingSize> ring;
  // Role -1 is a player. Staff is tested first below, so `career` makes no difference to a staff
  // link.
  const bool staff = role != -1;
  const char* anchor;
  if (!retiredLink)
    anchor = staff ? "<a href=personal#" : career ? "<a href=player_career#" : "<a href=player#";
  else
    anchor = staff    ? "<a href=personal_retired#"
             : career ? "<a href=player_career_retired#"
                      : "<a href=player_retired#";
  QString& text = ring.Next();
  // The name is escaped because it goes into markup; a "<" or "&" in it would otherwise break the
  // link.
  text = QLatin1String(anchor) + QString::number(id) + QLatin1String(retiredLink ? kRetiredLinkStyle : kLinkStyle) +
         (fullName ? GetFullName() : GetShortName()).toHtmlEscaped() + QLatin1String("</a>");
  return text;
}

namespace {
QString NameLink(const CPerson& person, bool retiredLink, const QString& name) {
  const bool staff = person.role != -1;
  const char* anchor = retiredLink ? (staff ? "<a href=personal_retired#" : "<a href=player_retired#")
                                   : (staff ? "<a href=personal#" : "<a href=player#");
  return QLatin1String(anchor) + QString::number(person.id) + QLatin1String(kLinkStyle) + name.toHtmlEscaped() +
         QLatin1String("</a>");
}
}  // namespace

const QString& CPerson::GetFirstNameLink(bool retiredLink) const {
  static TextRing<kRingSize> ring;
  return ring.Next() = NameLink(*this, retiredLink, GetFirstName());
}

const QString& CPerson::GetLastNameLink(bool retiredLink) const {
  static TextRing<kRingSize> ring;
  return ring.Next() = NameLink(*this, retiredLink, GetLastName());
}

// Looks for an ethnicity in the mix of a state first and in that of a nation second, then uses the
// one result for both the name and the face type, so that the two agree.
void CPerson::GeneratePersonName() {
  int ethnicity = -1;
  int nation = IsNationIndex(nationality) ? nationality : kDefaultNationIndex;
  if (!IsNationIndex(nation)) nation = 0;  // a world smaller than the shipped nation data

  const CState* state = nullptr;
  // In a historical world the birth city is not consulted. If the named state is not in the list,
  // `state` stays null and the nation's mix decides.
  if (IsHistoricalWorld()) {
    for (const CState* s : g_StateList)
      if (s && s->name == QLatin1String(kHistoricalBirthState)) {
        state = s;
        break;
      }
  } else if (const CCity* city = GetCityByIndex(birthCity)) {
    state = GetStateByIndex(city->stateIndex);
  }
  if (state && !state->ethnicities.isEmpty()) ethnicity = DrawEthnicity(state->ethnicities);

  // Reached without a state, with a state that has no mix, or when its draw chose nothing.
  if (ethnicity == -1) {
    // A valid second nationality replaces the first about half the time. The random number is
    // drawn only when there is one, so this test affects the sequence of later draws.
    if (IsNationIndex(secondNationality) && RandIndex(100) < 50) nation = secondNationality;
    if (const CNation* n = GetNationByIndex(nation)) ethnicity = DrawEthnicity(n->ethnicities);
  }

  // An ethnicity still at -1 is a valid argument: the names then come from all drawable ones.
  DrawPersonName(this, ethnicity, ethnicity);

  if (ethnicity < 0 || ethnicity >= g_EthnicityFaceTable.size()) return;
  const std::array<quint16, 5>& weights = g_EthnicityFaceTable.at(ethnicity);
  // The weights are thousandths and the draw starts at 1, hence the <= below. With weights 600,
  // 300, 100, 0, 0 a draw of 600 gives type 1 and 601 gives type 2.
  const int r = RandRange1(1000);
  int sum = 0;
  for (int k = 0; k < 5; ++k) {
    sum += weights[k];
    if (r <= sum) {
      SetFaceType(k + 1);
      return;
    }
  }
  // Reached when the five weights add up to less than the number drawn.
  SetFaceType(0);
  if (g_trace_mode) TraceLog(QStringLiteral("GeneratePersonName -> Ethnicity Not Set"));
}

const QString& CPerson::GetBirthCityName() const {
  static TextRing<kRingSize> ring;
  const CCity* city = GetCityByIndex(birthCity);
  return ring.Next() = city ? city->name : Tr("Unknown");
}

QString CPerson::GetRoleName() const {
  static const char* const names[] = {"Player",     "GM / Head Coach", "General Manager", "Head Coach",
                                      "Team Owner", "Scout",           "Assistant Coach", "Commissioner"};
  // The table starts at role -1, so role 0 is its second entry.
  return role >= -1 && role <= 6 ? Tr(names[role + 1]) : QString();
}

quint16 CPerson::GetAge() const {
  if (!g_WorldState) {
    if (g_trace_mode) TraceLog(QStringLiteral("GetAge - CSim -> NULL "));
    return 0;
  }
  return GetAgeAtDate(g_WorldState->Date);
}

namespace {

// The first day of the year 1: from there on the Gregorian conversion below needs no care for
// the missing year 0 or negative divisions.
constexpr qint64 kFirstDayOfYearOne = 1721426;

struct DateParts {
  int year = 0;
  int month = 0;
  int day = 0;
};

// The calendar date of a Julian day, as QDate gives it; QDate itself before the year 1.
DateParts PartsOf(const QDate& date) {
  DateParts parts;
  const qint64 jd = date.toJulianDay();
  // An invalid QDate has the lowest qint64 as its day number, so it takes this branch too and
  // gives a year, month and day of 0.
  if (jd < kFirstDayOfYearOne) {
    date.getDate(&parts.year, &parts.month, &parts.day);
    return parts;
  }
  // Counts in years that begin in March, which puts the leap day last, and splits the days into
  // centuries, years and months. For day 2451545, b is 67, d is 99, e is 306 and m is 10; month 10
  // + 3 - 12 = 1 moves the date into the next year, giving 1 January 2000.
  const qint64 a = jd + 32044;
  const qint64 b = (4 * a + 3) / 146097;
  const qint64 c = a - (146097 * b) / 4;
  const qint64 d = (4 * c + 3) / 1461;
  const qint64 e = c - (1461 * d) / 4;
  const qint64 m = (5 * e + 2) / 153;
  parts.day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
  parts.month = static_cast<int>(m + 3 - 12 * (m / 10));
  parts.year = static_cast<int>(100 * b + d - 4800 + m / 10);
  return parts;
}

// The day advance asks the age of every player at a few dates: for each, its parts are kept, and
// the first day of each year back on which a birth has not had its birthday yet (the day after
// the date's month and day; 1 March for 29 February in a common year). Born before the row k
// day, a person is at least k years old. Rows stop before the year 1.
constexpr int kAgeRows = 128;
constexpr int kReferenceDates = 4;

struct ReferenceDate {
  // Marks an empty slot. An invalid date has the same number, so callers must test isValid before
  // they look one up.
  qint64 julianDay = std::numeric_limits<qint64>::min();
  DateParts parts;
  int rows = 0;
  qint64 notYet[kAgeRows] = {};
};

void Fill(ReferenceDate& reference, const QDate& date) {
  reference.julianDay = date.toJulianDay();
  reference.parts = PartsOf(date);
  reference.rows = 0;
  const DateParts& p = reference.parts;
  // For 10 March 2024, row 0 is 11 March 2024 and row 20 is 11 March 2004. A birth on 10 March
  // 2004 lies before row 20 and makes 20 years; one a day later makes 19. The rows therefore fall
  // as k grows, which AgeFromRows relies on.
  for (int k = 0; k < kAgeRows && p.year - k >= 1; ++k) {
    const int year = p.year - k;
    const int day = p.month == 2 && p.day == 29 && !QDate::isLeapYear(year) ? 28 : p.day;
    reference.notYet[k] = QDate(year, p.month, day).toJulianDay() + 1;
    reference.rows = k + 1;
  }
}

struct ReferenceDates {
  ReferenceDate dates[kReferenceDates];
  int last = 0;  // the slot found last
  int next = 0;  // the slot filled next
};

// One cache per thread needs no lock. A reference into it holds its date only until the slot is
// filled again, so it is used at once and not stored.
thread_local ReferenceDates t_referenceDates;

// Another slot holding the date, or the next slot filled with it.
Q_NEVER_INLINE const ReferenceDate& FindOrFill(ReferenceDates& cache, const QDate& date) {
  const qint64 jd = date.toJulianDay();
  for (int i = 0; i < kReferenceDates; ++i)
    if (cache.dates[i].julianDay == jd) {
      cache.last = i;
      return cache.dates[i];
    }
  cache.last = cache.next;
  // Slots are replaced in turn, however recently they were used; a fifth different date overwrites
  // the first.
  cache.next = (cache.next + 1) % kReferenceDates;
  Fill(cache.dates[cache.last], date);
  return cache.dates[cache.last];
}

const ReferenceDate& ReferenceDateOf(const QDate& date) {
  ReferenceDates& cache = t_referenceDates;
  const ReferenceDate& last = cache.dates[cache.last];
  return last.julianDay == date.toJulianDay() ? last : FindOrFill(cache, date);
}

// The age from the calendar parts, for a birth before the rows.
Q_NEVER_INLINE quint16 AgeFromParts(const DateParts& today, const QDate& birthDate) {
  const DateParts birth = PartsOf(birthDate);
  const int year = today.year, month = today.month, day = today.day;
  const int birthYear = birth.year, birthMonth = birth.month, birthDay = birth.day;
  int years = year - birthYear;
  if (month < birthMonth || (month == birthMonth && day < birthDay)) --years;
  // A birth after the reference date would give a negative number and counts as 0.
  return static_cast<quint16>(qMax(0, years));
}

// The age from the rows, or -1 when the birth lies before the last row.
int AgeFromRows(const ReferenceDate& reference, qint64 born) {
  // A birth before the last row's day is older than the rows can tell apart. With all 128 rows
  // that means 127 years or more.
  if (reference.rows == 0 || born < reference.notYet[reference.rows - 1]) return -1;
  // This also covers births after the reference date. For later rows, a birth on 10 March 1984
  // seen from 10 March 2024 is 14610 days back; 14610 / 366 gives 39, and the second loop raises
  // it to 40.
  if (born >= reference.notYet[0]) return 0;
  // A year has at most 366 days: the estimate is the age or one less.
  int age = static_cast<int>((reference.notYet[0] - 1 - born) / 366);
  while (age > 0 && born >= reference.notYet[age]) --age;
  while (age + 1 < reference.rows && born < reference.notYet[age + 1]) ++age;
  return age;
}

}  // namespace

WorldDateAges::WorldDateAges() {
  if (!g_WorldState || !g_WorldState->Date.isValid()) return;
  const ReferenceDate& reference = ReferenceDateOf(g_WorldState->Date);
  m_rows = std::min(reference.rows, kRows);
  // The rows are copied, so later changes to the cache or to the world's date do not reach this
  // object.
  std::copy(reference.notYet, reference.notYet + m_rows, m_notYet);
}

AgeBelowAt::AgeBelowAt(const QDate& date, int limit) : date_(date), limit_(limit) {
  if (!date.isValid() || limit < 1) return;
  const ReferenceDate& reference = ReferenceDateOf(date);
  // Row `limit` must exist; when it does not, the object keeps its defaults and has no cut.
  if (limit >= reference.rows) return;
  // Born on or after row k's day, a person is younger than k years; the rows answer any birth
  // from the last row's day on.
  cut_ = reference.notYet[limit];
  oldest_ = reference.notYet[reference.rows - 1];
  // Set last, once both day numbers are in place; they have a meaning only when this is true.
  cutKnown_ = true;
}

quint16 CPerson::GetAgeAtDate(const QDate& date) const {
  if (!date.isValid() || !birthDate.isValid()) return 0;
  const ReferenceDate& reference = ReferenceDateOf(date);
  const int age = AgeFromRows(reference, birthDate.toJulianDay());
  return age >= 0 ? static_cast<quint16>(age) : AgeFromParts(reference.parts, birthDate);
}

int CPerson::GetBirthYear() const { return PartsOf(birthDate).year; }

quint16 CPerson::GetAgeForYear(quint16 year, quint16 month) const {
  const DateParts birth = PartsOf(birthDate);
  const int years = year - birth.year;
  return static_cast<quint16>(birth.month < month ? years + 1 : years);
}

// The age reached in the course of that year, whether or not the birthday has come.
quint16 CPerson::GetAgeInYear(quint16 year) const { return static_cast<quint16>(year - GetBirthYear()); }

qint32 CPerson::GetAgeInSeason(qint32 season) const {
  // -1 stands for the current season; any other season is answered without a world.
  if (season == -1) {
    if (!g_WorldState) return 0;
    season = g_WorldState->Season;
  }
  return season - GetBirthYear();
}

quint16 CPerson::GetAgeInMonths() const {
  if (!g_WorldState || !birthDate.isValid()) return 0;
  const qint64 days = birthDate.daysTo(g_WorldState->Date);
  // Months of 30.5 days, rounded to the nearest: 45 days give 1, 46 give 2 and 365 give 12.
  return days <= 0 ? 0 : static_cast<quint16>(std::floor(static_cast<double>(days) / 30.5 + 0.5));
}

QString CPerson::GetAgeText() const { return Tr("Age %1").arg(GetAge()); }

QString CPerson::GetHeightText() const {
  if (UseMetric()) return Tr("%1 cm").arg(qRound(height * 2.54));
  // Height is in inches: 74 is shown as 6'2'' here and as 188 cm above.
  return QStringLiteral("%1'%2''").arg(height / 12).arg(height % 12);
}

QString CPerson::GetWeightText() const {
  if (UseMetric()) return Tr("%1 kg").arg(qRound(weight / 2.2));
  return Tr("%1 lbs").arg(weight);
}

QString CPerson::GetBirthDateText() const {
  // Format 0 gives "May 3rd, 1990" and format 1 "3. May, 1990"; any other value gives an empty
  // text.
  const int format = g_CSettings ? g_CSettings->date_format : 0;
  if (format == 0)
    return QStringLiteral("%1 %2, %3")
        .arg(MonthName(birthDate.month()), DayText(birthDate.day()))
        .arg(birthDate.year());
  if (format == 1)
    return QStringLiteral("%1. %2, %3").arg(birthDate.day()).arg(MonthName(birthDate.month())).arg(birthDate.year());
  return QString();
}

void CPerson::RandomizeBirthDate(int age) {
  if (!g_WorldState) {
    if (g_trace_mode) TraceLog(QStringLiteral("RandomizeBirthDate - CSim -> NULL "));
    return;
  }
  // Only the year is fixed by `age`. With a world date of 10 March 2024 and age 20, a birthday
  // drawn in June 2004 makes GetAge return 19 until June.
  const int year = g_WorldState->Date.year() - age;
  const int month = RandRange1(12);
  // The day is drawn last because its range depends on the month and, in February, on the year.
  const int day = RandRange1(QDate(year, month, 1).daysInMonth());
  birthDate = QDate(year, month, day);
}

quint16 CPerson::ChangeContentment(int delta) {
  // The sum is bounded as an int before the cast, so 5 - 20 ends at 0 and does not wrap round.
  contentment = static_cast<quint16>(qBound(0, contentment + delta, 100));
  return contentment;
}

QString GetMoodTextForMood(int mood) {
  if (mood >= 85) return Tr("Very Happy");
  if (mood >= 65) return Tr("Happy");
  if (mood >= 35) return Tr("Okay");
  if (mood >= 15) return Tr("Unhappy");
  return Tr("Angry");
}

namespace {
// Mood icons from the best down; a value at or above a threshold takes that icon.
const char* MoodIcon(int value, const int (&thresholds)[6]) {
  // Seven icons for six thresholds: the last one is for values below them all. Thresholds must be
  // in falling order, since the first one reached decides.
  static const char* const icons[] = {"player_mood_great",     "player_mood_very_good", "player_mood_good",
                                      "player_mood_undecided", "player_mood_unhappy",   "player_mood_very_unhappy"};
  for (int i = 0; i < 6; ++i)
    if (value >= thresholds[i]) return icons[i];
  return "player_mood_angry";
}
}  // namespace

QString GetMoodIconNameForMood(int mood) {
  // The cuts 85, 65, 35 and 15 are those of GetMoodTextForMood and should change with them; 95 and
  // 5 only split the two ends.
  static const int thresholds[6] = {95, 85, 65, 35, 15, 5};
  return QLatin1String(MoodIcon(mood, thresholds));
}

QString GetMoodIconNameForValue(int value) {
  // A smaller scale than the mood's, so the two functions cannot stand in for each other: 10 is
  // "player_mood_good" here but "player_mood_very_unhappy" as a mood.
  static const int thresholds[6] = {17, 13, 10, 7, 5, 3};
  return QLatin1String(MoodIcon(value, thresholds));
}

QString GetMoodIconPath(const QString& iconName) {
  const QString skin = g_CSettings ? g_CSettings->current_skin : QStringLiteral("default");
  return QDir(g_FolderList.value(VKR_APP_DATA)).filePath(QStringLiteral("skins/%1/icons/%2.png").arg(skin, iconName));
}

// Takes a value on the smaller scale, not a mood. The pixmap is null when the icon file cannot be
// loaded.
QPixmap GetMoodIconPixmap(int value) { return QPixmap(GetMoodIconPath(GetMoodIconNameForValue(value))); }
