#include "world/gm/tradeoffer.h"

void CTradeOffer::Reset() {
  picksOne.clear();
  picksTwo.clear();
  secondPicksOne.clear();
  secondPicksTwo.clear();
  playersOne.clear();
  playersTwo.clear();
  rightsOne.clear();
  rightsTwo.clear();
  picksOneCount = picksTwoCount = secondPicksOneCount = secondPicksTwoCount = 0;
  replyDays = 14;
  answerDelay = 0;
  rounds = 0;
  moneyOne = moneyTwo = 0;
  player = teamOne = teamTwo = -1;
  isTrade = true;
  status = 0;
}
