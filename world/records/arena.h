#pragma once
#include <QDataStream>
#include <QString>

#include "world/records/store/fwd.h"

// A team's arena: seats, luxury boxes and quality feed the game-day income of home games.
class CArena {
 public:
  CArena() = default;
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;

  // "Very Poor" .. "Excellent" for qualities 0..5, "-" otherwise.
  QString GetQualityText() const;
  // Luxury-box income factor: 0.75 .. 1.35 for qualities 0..5, 0 otherwise.
  double GetQualityFactor() const;
  // Fills a new arena of a fictional team; level 0 is the main league, 1 a minor league.
  // The caller has appended the arena and set its id.
  void GenerateForTeam(const CTeam& team, quint16 level);

  void SetId(quint16 value) { id = value; }
  void SetName(const QString& value) { name = value; }
  void SetQuality(quint16 value) { quality = value; }

  qint32 capacity = 0;
  quint16 luxuryBoxes = 0;
  quint16 id = 0;  // position in g_ArenaList
  QString name;
  quint16 quality = 0;  // 0 "Very Poor" .. 5 "Excellent"
};

// "arenas.dat" of a game folder into and from g_ArenaList. On a damaged or truncated file the
// list stays as it was and `error` tells why; a missing file reads as an empty list.
bool ReadArenasFile(const QString& folder, QString* error = nullptr);
bool WriteArenasFile(const QString& folder, QString* error = nullptr);
