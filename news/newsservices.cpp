#include "news/newsservices.h"

#include "news/gmnews.h"
#include "news/injurynews.h"
#include "news/playersofthemonthnews.h"
#include "world/gm/gmnews.h"
#include "world/leagues/allstars.h"
#include "world/records/injury.h"

void ConnectNewsToWorld() {
  SetInjuryNewsPoster(&PostInjuryNews);
  SetPlayersOfTheMonthNewsPoster(&PostPlayersOfTheMonthNews);
  SetCalledUpNewsPoster(&PostCalledUpNews);
  SetTradeReactionPoster(&PostTradeProposalReaction);
}
