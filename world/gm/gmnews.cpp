/*
 * Holds one function pointer per kind of post and forwards each posting call to it, arguments
 * unchanged, before returning to the caller. A setter overwrites its pointer, so the last
 * registration wins and null switches that post off again. Nothing is queued: a post made before
 * its pointer is set is dropped, not delivered later.
 */
#include "world/gm/gmnews.h"

namespace {
// Null is a constant initializer, so a setter run during another file's static initialization is
// not overwritten afterwards.
CalledUpNewsPoster g_CalledUpNewsPoster = nullptr;
TradeReactionPoster g_TradeReactionPoster = nullptr;
SentDownNewsPoster g_SentDownNewsPoster = nullptr;
}  // namespace

void SetCalledUpNewsPoster(CalledUpNewsPoster poster) { g_CalledUpNewsPoster = poster; }

void SetTradeReactionPoster(TradeReactionPoster poster) { g_TradeReactionPoster = poster; }

void PostCalledUpNewsIfSet(CPlayer* player, CTeam* team) {
  if (g_CalledUpNewsPoster) g_CalledUpNewsPoster(player, team);
}

void PostTradeReactionIfSet(CTradeOffer* offer, CTeam* answeringTeam, quint16 grade) {
  if (g_TradeReactionPoster) g_TradeReactionPoster(offer, answeringTeam, grade);
}

void SetSentDownNewsPoster(SentDownNewsPoster poster) { g_SentDownNewsPoster = poster; }

void PostSentDownNewsIfSet(CPlayer* player, CTeam* farm) {
  if (g_SentDownNewsPoster) g_SentDownNewsPoster(player, farm);
}

namespace {
// Trade and transfer pointers share a type, so the compiler won't catch a poster registered with
// the wrong setter.
TradeOfferPoster g_TradeCompletedNewsPoster = nullptr;
TradeOfferPoster g_TransferCompletedNewsPoster = nullptr;
TradeProposalPoster g_TradeProposalPoster = nullptr;
TradeProposalPoster g_TransferProposalPoster = nullptr;
}  // namespace

void SetTradeCompletedNewsPoster(TradeOfferPoster poster) { g_TradeCompletedNewsPoster = poster; }
void SetTransferCompletedNewsPoster(TradeOfferPoster poster) { g_TransferCompletedNewsPoster = poster; }
void SetTradeProposalPoster(TradeProposalPoster poster) { g_TradeProposalPoster = poster; }
void SetTransferProposalPoster(TradeProposalPoster poster) { g_TransferProposalPoster = poster; }

void PostTradeCompletedNewsIfSet(CTradeOffer* offer) {
  if (g_TradeCompletedNewsPoster) g_TradeCompletedNewsPoster(offer);
}

void PostTransferCompletedNewsIfSet(CTradeOffer* offer) {
  if (g_TransferCompletedNewsPoster) g_TransferCompletedNewsPoster(offer);
}

// Both teams have the same type: the receiving team goes first, and swapped arguments would still
// compile.
void PostTradeProposalIfSet(CTeam* receiving, CTeam* proposing, CTradeOffer* offer) {
  if (g_TradeProposalPoster) g_TradeProposalPoster(receiving, proposing, offer);
}

void PostTransferProposalIfSet(CTeam* receiving, CTeam* proposing, CTradeOffer* offer) {
  if (g_TransferProposalPoster) g_TransferProposalPoster(receiving, proposing, offer);
}
