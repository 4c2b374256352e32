#include "world/gm/gmnews.h"

namespace {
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
