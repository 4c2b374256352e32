#pragma once
#include <QDataStream>
#include <QList>
#include <QString>

#include "world/records/store/fwd.h"

// A player archetype template: a named profile with a value for every rating (1..20, the
// template's target ratings and its weights), the personality values and a class value.
// The world's template list owns its templates; players refer to them by index.
class CPlayerTemplate {
 public:
  CPlayerTemplate() = default;

  // One record of "template.dat" (no version gates). version: the version of the file the
  // record comes from.
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  // Sums of the rating values of a group. Mental: the skater set (aggression, bravery,
  // determination, teamplayer, leadership, temperament, professionalism) or the goalie set
  // (aggression, determination, teamplayer, leadership, professionalism, goalie stamina,
  // mental toughness). Goaltending: the eleven goaltending values.
  int SumMentalWeights(bool skater) const;
  int SumPhysicalWeights() const;
  int SumOffensiveWeights() const;
  int SumDefensiveWeights() const;
  int SumGoaltendingWeights() const;
  // Composites on the 0..1000 scale: sum / 140 x 1000 (goaltending: sum / 220 x 1000),
  // truncated.
  quint16 GetMentalRating() const;
  quint16 GetGoalieMentalRating() const;
  quint16 GetPhysicalRating() const;
  quint16 GetOffensiveRating() const;
  quint16 GetDefensiveRating() const;
  quint16 GetGoalieRating() const;
  // Case-sensitive tests on the name.
  bool IsForward() const;  // neither "Defenceman" nor "Goaltender"
  bool IsGoalie() const;   // "Goaltender"

  quint16 templateClass = 0;  // the major-role rules test it for 0 and 2
  qint32 workValue = 0;       // not saved
  QString name;
  quint16 injuryProneness = 0;
  quint16 bigGames = 0, consistency = 0, greed = 0, adaptability = 0, loyalty = 0;
  quint16 extraValue = 0;  // stored only
  quint16 aging = 0, sportsmanship = 0;
  quint16 passShootTendency = 10;
  quint16 aggression = 0, bravery = 0, determination = 0, teamplayer = 0, leadership = 0, temperament = 0;
  quint16 ambition = 0;
  quint16 professionalism = 10;
  quint16 acceleration = 0, agility = 0, balance = 0, speed = 0, stamina = 0, strength = 0, fighting = 0;
  quint16 reflexes = 0, goalieStamina = 0;
  quint16 screening = 0, gettingOpen = 0, passing = 0, puckHandling = 0, shootingAccuracy = 0, shootingRange = 0,
          offensiveRead = 0;
  quint16 checking = 0, faceoffs = 0, hitting = 0, positioning = 0, shotBlocking = 0, stickchecking = 0,
          defensiveRead = 0;
  quint16 goaliePositioning = 0, goaliePassing = 0, pokecheck = 0, blocker = 0, glove = 0, rebound = 0, recovery = 0,
          goaliePuckhandling = 0, lowShots = 0;
  quint16 mentalToughness = 0;
  quint16 goalieSkating = 0;
};

// The templates a new world starts with: "player_templates.csv" in the "database" folder of
// the data folder.
QString PlayerTemplatesCsvPath();

// Reads a template table: a header line naming the columns (see data/README.md), then one
// template per line. Every column must be present and every value a whole number in its
// range. The templates are appended to `out` only when the whole file is sound; otherwise
// `out` is untouched and `error` names the file and the line.
bool ReadPlayerTemplatesCsv(const QString& path, QList<CPlayerTemplate*>& out, QString* error = nullptr);
