#include "news/newsservices.h"

#include "news/contractnews.h"
#include "news/injurynews.h"
#include "news/playersofthemonthnews.h"
#include "world/leagues/allstars.h"
#include "world/records/injury.h"

void ConnectNewsToWorld() {
  SetInjuryNewsPoster(&PostInjuryNews);
  SetPlayersOfTheMonthNewsPoster(&PostPlayersOfTheMonthNews);
  ConnectContractNews();
}
