#pragma once
#include <QDate>
#include <QString>

#include "world/records/store/fwd.h"

class QDir;
class QImage;
class QPixmap;

// The part shared by players and staff: names, birth, nationalities, size, team, role,
// contentment and mood, and the person's picture and face record. The player and staff
// records store these fields inside their own records.
class CPerson {
 public:
  CPerson() = default;
  ~CPerson();
  CPerson(const CPerson&) = delete;
  CPerson& operator=(const CPerson&) = delete;

  enum PhotoStatus : qint32 { kPhotoNotSet = 0, kPhotoNone = 1, kPhotoPresent = 2, kPhotoNeedsFictional = 3 };
  enum PictureSource : qint32 { kSourceNotSet = 0, kSourceGenerated = 1, kSourcePhotofit = 2, kSourcePhoto = 3 };

  // Face record
  void ReleaseFaceData();
  // Stores the face type; a change from a set type raises both picture-update flags.
  void SetFaceType(int type);

  // Names
  const QString& GetFirstName() const;
  const QString& GetLastName() const;
  const QString& GetThirdName() const;
  QString GetFullName() const;   // "First Last"
  QString GetShortName() const;  // "F. Last"
  // The link texts below come from a ring of five results per operation: a result stays
  // valid until the same operation has run five more times.
  const QString& GetHtmlLink(bool fullName, bool retiredLink, bool career) const;
  const QString& GetFirstNameLink(bool retiredLink) const;
  const QString& GetLastNameLink(bool retiredLink) const;
  // Draws a first and last name and a face type from the person's ethnicity.
  void GeneratePersonName();

  // Birth, age and origin
  const QString& GetBirthCityName() const;  // "Unknown" when there is no city (ring of five)
  QString GetRoleName() const;
  quint16 GetAge() const;                         // at the world date
  quint16 GetAgeAtDate(const QDate& date) const;  // whole years; 0 before the birth date
  quint16 GetAgeForYear(quint16 year, quint16 month) const;
  quint16 GetAgeInYear(quint16 year) const;
  qint32 GetAgeInSeason(qint32 season) const;  // season -1: the current season
  quint16 GetAgeInMonths() const;
  QString GetAgeText() const;
  QString GetHeightText() const;
  QString GetWeightText() const;
  QString GetBirthDateText() const;
  // A new birth date `age` years before the world year, month and day drawn at random.
  void RandomizeBirthDate(int age);

  // Contentment clamped to 0..100; the new value.
  quint16 ChangeContentment(int delta);

  // Pictures and appearance
  QString GetPictureFileName(bool withExtension) const;
  QString GetPortraitFileName(bool player) const;
  bool IsPortraitOutdated();
  bool LoadPicture(QImage& image, bool player);
  QString GetPictureStatusText();  // may generate a missing height or weight (BMI)
  bool ImportPicture(const QString& imageFile, const QDir* folder);
  void ResetPortrait(const QDir* folder);
  void RollHairGreying();
  float GetBMI();
  float GetBMIShapeValue(float factor);
  double RollBMIFactor();
  qint32 RollHairColour(int greyAge) const;
  qint32 RollEyeColour() const;

  // Single-field accessors
  qint32 GetId() const { return id; }
  qint32 GetTeamIndex() const { return team; }
  qint32 GetMood() const { return mood; }
  quint16 GetNationIndex() const { return nationality; }
  qint32 GetBirthCityIndex() const { return birthCity; }
  QDate GetBirthDate() const { return birthDate; }
  int GetBirthYear() const;  // QDate::year() of the birth date
  void SetId(qint32 value) { id = value; }
  void SetNationality(quint16 value) { nationality = value; }
  void SetSecondNationality(quint16 value) { secondNationality = value; }
  void SetBirthCity(qint32 value) { birthCity = value; }
  void SetBirthDate(const QDate& value) { birthDate = value; }
  void SetBirthDate(int year, int month, int day) { birthDate = QDate(year, month, day); }
  void SetFavouriteTeam1(qint32 value) { favouriteTeam1 = value; }
  void SetFavouriteTeam2(qint32 value) { favouriteTeam2 = value; }
  void SetDislikedTeam(qint32 value) { dislikedTeam = value; }
  void SetTeam(qint32 value) { team = value; }
  void SetRole(qint32 value) { role = value; }

  // Name pointers point into g_NameList (not owned).
  CPersonName* firstName = nullptr;
  CPersonName* lastName = nullptr;
  CPersonName* thirdName = nullptr;
  qint32 firstNameId = -1;
  qint32 lastNameId = -1;
  qint32 thirdNameId = -1;
  qint32 photoStatus = kPhotoNotSet;
  CFaceData* faceData = nullptr;  // owned
  qint32 pictureSource = kSourceNotSet;
  bool pictureLocked = false;
  bool removed = false;  // taken out of the world: no face record saved, cannot be signed
  bool retired = false;
  quint16 weight = 190;  // pounds
  quint16 height = 71;   // inches
  qint32 id = -1;        // index in the player or staff list
  QDate birthDate{1975, 5, 14};
  quint16 nationality = kNoNation;
  quint16 secondNationality = kNoNation;
  qint32 birthCity = kNoIndex;
  qint32 favouriteTeam1 = kNoIndex;
  qint32 favouriteTeam2 = kNoIndex;
  qint32 dislikedTeam = kNoIndex;
  qint32 team = kNoIndex;
  quint16 contentment = 50;  // 0..100
  qint32 role = -1;          // -1 player; staff 0 GM and head coach .. 6 commissioner
  qint32 mood = 80;          // 0..100
  qint32 faceType = 4;       // 1..5, 0 none
};

// The ages that GetAge() gives at the world date, for a walk that asks many while the date stays:
// the date's birthday cut-offs are copied once, and an age is found among them in line. A birth
// before the copied rows, or none, asks GetAge() itself.
class WorldDateAges {
 public:
  WorldDateAges();
  quint16 Of(const CPerson& person) const {
    const QDate& birth = person.birthDate;
    if (m_rows > 0 && birth.isValid()) {
      const qint64 born = birth.toJulianDay();
      if (born >= m_notYet[0]) return 0;
      if (born >= m_notYet[m_rows - 1]) {
        // The age is the last row whose cut-off lies after the birth; the estimate by the mean
        // year is that row or one of its neighbours.
        int age = static_cast<int>((m_notYet[0] - 1 - born) * 4 / 1461);
        if (age > m_rows - 1) age = m_rows - 1;
        while (age > 0 && born >= m_notYet[age]) --age;
        while (age + 1 < m_rows && born < m_notYet[age + 1]) ++age;
        return static_cast<quint16>(age);
      }
    }
    return person.GetAge();
  }

 private:
  static constexpr int kRows = 64;
  int m_rows = 0;
  qint64 m_notYet[kRows];
};

// GetAgeAtDate(date) < limit for many persons at one date: told by the birth day against the
// date's birthday cut-off for `limit` years, where the age table has it; otherwise asked. A
// limit below 1 holds nobody.
class AgeBelowAt {
 public:
  AgeBelowAt(const QDate& date, int limit);
  bool operator()(const CPerson& person) const {
    if (limit_ < 1) return false;  // no age is below 0
    if (!cutKnown_) return person.GetAgeAtDate(date_) < limit_;
    if (!person.birthDate.isValid()) return limit_ > 0;
    const qint64 born = person.birthDate.toJulianDay();
    if (born < oldest_) return person.GetAgeAtDate(date_) < limit_;
    return born >= cut_;
  }

 private:
  QDate date_;
  int limit_;
  bool cutKnown_ = false;
  qint64 cut_ = 0;     // born on or after it: younger than the limit
  qint64 oldest_ = 0;  // born before it: the age is asked
};

// Mood words and icon names by mood value (0..100) for the player record's mood accessors.
QString GetMoodTextForMood(int mood);
QString GetMoodIconNameForMood(int mood);
// The icon name for a mood on the 1..20 scale.
QString GetMoodIconNameForValue(int value);
// The icon file of the current skin: "<data>/skins/<skin>/icons/<name>.png".
QString GetMoodIconPath(const QString& iconName);
QPixmap GetMoodIconPixmap(int value);  // value on the 1..20 scale

// True while a game is open (g_GameFolders.gameOpen).
bool IsWorldOpen();
