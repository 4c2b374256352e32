#include "world/players/scoutingreport.h"

namespace {
// Files of version 1 and older carry three values after the date that nothing uses.
constexpr qint32 kLastVersionWithObsoleteValues = 1;
constexpr qint32 kFirstVersionWithTeam = 2;
constexpr qint32 kFirstVersionWithTexts = 6;
}  // namespace

void CScoutingReport::Read(QDataStream& in, qint32 version) {
  qint32 year = 0, month = 0, day = 0;
  in >> reportId >> playerId >> scoutId >> year >> month >> day;
  date = QDate(year, month, day);  // an impossible date, such as 0-0-0, stays null
  if (version <= kLastVersionWithObsoleteValues) {
    quint16 obsolete = 0;
    in >> obsolete >> obsolete >> obsolete;
  }
  in >> accurate >> abilityEstimate >> potentialEstimate;
  if (version >= kFirstVersionWithTeam) in >> teamId;
  if (version >= kFirstVersionWithTexts) {
    in >> state >> error >> secondError;
    in >> strengthsText >> weaknessesText >> personalityText >> abilityText >> potentialText >> recommendationText;
  }
}

void CScoutingReport::Write(QDataStream& out) const {
  const bool dated = date.isValid();
  out << reportId << playerId << scoutId << qint32(dated ? date.year() : 0) << qint32(dated ? date.month() : 0)
      << qint32(dated ? date.day() : 0);
  out << accurate << abilityEstimate << potentialEstimate << teamId;
  out << state << error << secondError;
  out << strengthsText << weaknessesText << personalityText << abilityText << potentialText << recommendationText;
}
