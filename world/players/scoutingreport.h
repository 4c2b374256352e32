#pragma once
#include <QByteArray>
#include <QDataStream>
#include <QDate>
#include <QString>

#include "world/records/store/fwd.h"

// What one team knows about one player: the believed ability and potential, the error left in
// that belief, the number of visits and the six texts of the scouting page. Owned by the player.
class CScoutingReport {
 public:
  CScoutingReport() = default;

  // version: the players-file version of the file being read.
  void Read(QDataStream& in, qint32 version);
  void Write(QDataStream& out) const;
  // A scouting visit: the report rewritten for the player as `team` sees him through `scout`
  // (null: only the report's team and player are set); fromPlayerError on the first visit of a
  // new report, stampDate to date it. The estimates start from the player's scouting error,
  // shrink by a draw from the scout's skills on every visit, stay within half a star of the
  // true ability and carry the report team's league term; the level counts visits up to 4. With
  // a scout the six page texts are then rewritten (ComposeTexts).
  void Compose(CPlayer* player, CTeam* team, CPersonal* scout, bool fromPlayerError, bool stampDate);
  // Rewrites only the ability and potential texts from the stored estimates, against the
  // players now on the report team (a manager's new team). Nothing when the team is gone or the
  // player named by the player id no longer holds this report.
  void ComposeTeamFitText();
  // "This report was last updated on <date> by <scout>"; without the scout's name when no such
  // scout exists.
  QString GetFooterText() const;

  // The light update for a player turning up where the team's scouts work, with the two
  // accuracies in percent: estimates from his scouting error (halved for the ability) shrunk by
  // them, without the half-star bound; the stored errors and level stay.
  void UpdateEstimates(CPlayer* player, CTeam* team, double abilityAccuracy, double potentialAccuracy);

  double abilityEstimate = 0.0;    // star scale 1..11, as the report team sees it
  double potentialEstimate = 0.0;  // never below the ability estimate once composed
  qint32 teamId = kNoIndex;        // the team that holds the report
  quint16 state = 0;               // full scouting visits, 0..4
  double error = 0.0;              // signed percent of the true ability still wrong
  double secondError = 0.0;        // the same for the potential
  // HTML fragments, UTF-8.
  QByteArray strengthsText;
  QByteArray weaknessesText;
  QByteArray personalityText;
  QByteArray abilityText;
  QByteArray potentialText;
  QByteArray recommendationText;
  qint32 reportId = kNoIndex;  // position in the player's report list
  qint32 playerId = kNoIndex;
  qint32 scoutId = kNoIndex;  // -1 when no scout wrote it
  QDate date;                 // day of the last update; null until then
  bool accurate = false;

 private:
  // The six texts of a visit (scoutingreporttext.cpp); ownLeagueView is the ability estimate
  // within half a star plus the league term of the player's own league.
  void ComposeTexts(CPlayer& player, CTeam& team, double ownLeagueView);
};
