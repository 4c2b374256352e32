#pragma once
#include <QVector>
#include <QtGlobal>

#include "world/records/base/prefetch.h"
#include "world/records/store/fwd.h"

// While a SigningAvailabilityMemo is open, AvailableToSign answers CTeam::IsPlayerAvailableToSign
// (player, true) for a computer team without parent teams and offer sheets from the answer the
// first such team of the same league and nation got, where nothing of the answer depends on the
// team itself: the players of farm teams, the players whose league rights a team holds and those
// with a pre-agreement are asked each time; the players of the league's own teams and of European
// junior teams are asked each time by their own club only.
// An answer is asked again once what it reads of the player — his franchise, his current and
// next contracts, rights, signing lock and amateur status — changes. With kTrustUntilMoved that
// is taken once and trusted until he is noted as moved (NoteRosterMove): open it so only over
// passes that change none of those fields of a player without noting him (the end-of-August
// signings). Open one over passes that keep the leagues, their phases and the date; an inner
// scope keeps the outermost one's way and prints, and drops the answers at its end.
struct SigningAvailabilityAnswers;

class SigningAvailabilityMemo {
 public:
  enum Prints {
    kRereadPrints,     // every answer reads the player again to see whether his fields changed
    kTrustUntilMoved,  // read once, and again only after he is noted as moved
  };
  explicit SigningAvailabilityMemo(Prints prints = kRereadPrints);
  ~SigningAvailabilityMemo();
  SigningAvailabilityMemo(const SigningAvailabilityMemo&) = delete;
  SigningAvailabilityMemo& operator=(const SigningAvailabilityMemo&) = delete;
};

bool AvailableToSign(const CTeam& team, CPlayer* player);

// No(id): the open memo holds a no for the player with that id, given for his trusted print (never
// with verification on, nor outside a memo that trusts prints). False says nothing: ask him then.
// Of(id) is the answer the memo holds for him the same way, yes or no: kNotKnown says nothing.
class KnownVerdicts {
 public:
  enum Answer : qint8 { kNotKnown = -1, kKnownNo = 0, kKnownYes = 1 };
  bool No(qint32 playerId) const { return Of(playerId) == kKnownNo; }
  Answer Of(qint32 playerId) const {
    if (playerId < 0 || playerId >= size_) return kNotKnown;
    const quint32 number = printNumbers_[playerId];
    if (number == 0 || !trusted_[playerId] || verdictPrint_[playerId] != number) return kNotKnown;
    const qint8 verdict = verdicts_[playerId];
    if (verdict == no_) return kKnownNo;
    if (verdict == yes_) return kKnownYes;
    if ((verdict != othersNo_ && verdict != othersYes_) || franchises_[playerId] == team_) return kNotKnown;
    return verdict == othersNo_ ? kKnownNo : kKnownYes;
  }

 private:
  friend class TeamSigningAvailability;
  const qint8* verdicts_ = nullptr;
  const quint32* verdictPrint_ = nullptr;
  const quint32* printNumbers_ = nullptr;
  const bool* trusted_ = nullptr;
  const qint32* franchises_ = nullptr;  // by player id: the franchise an others' answer leaves out
  int size_ = 0;
  qint32 team_ = -1;
  qint8 no_ = 0;
  qint8 yes_ = 0;
  qint8 othersNo_ = 0;
  qint8 othersYes_ = 0;
};

// The same for one team over many players: what the team contributes is looked up once. Keep it
// only while the team, its league and the open memo stay as they are.
class TeamSigningAvailability {
 public:
  explicit TeamSigningAvailability(const CTeam& team);
  bool operator()(CPlayer* player) const;
  // A hint: fetches what the answer for the player with id `playerId` reads of the memo.
  void Prefetch(qint32 playerId) const {
    if (!verdicts_ || playerId < 0 || playerId >= verdicts_->size()) return;
    FetchFields(verdicts_->constData() + playerId, verdictPrint_->constData() + playerId);
    if (playerId < printNumbers_->size())
      FetchFields(printNumbers_->constData() + playerId, trusted_->constData() + playerId);
  }
  // The answers the memo would give without reading the players; valid until an answer is next
  // asked (asking may grow the memo's tables).
  KnownVerdicts Known() const;

 private:
  const CTeam& team_;
  const CLeague* league_ = nullptr;
  SigningAvailabilityAnswers* answers_ = nullptr;  // the memo's, for its league and nation; null: ask the team
  // The tables of answers_ and of the memo (null without answers_): their blocks may move as they
  // grow, the containers stay.
  const QVector<qint8>* verdicts_ = nullptr;
  const QVector<quint32>* verdictPrint_ = nullptr;
  const QVector<quint32>* printNumbers_ = nullptr;
  const QVector<bool>* trusted_ = nullptr;
};

// Test seam: with verification on, every answer from the memo is also asked of the team, a
// trusted print is read again, and each difference (also a change nobody noted) is counted.
void SetSigningAvailabilityVerification(bool on);
int SigningAvailabilityMisses();
