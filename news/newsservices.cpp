/*
 * Runs the three news subscriptions on the first call only.
 */
#include "news/newsservices.h"

void SubscribeNewsToWorld() {
  static bool subscribed = false;
  if (subscribed) return;
  subscribed = true;
  SubscribePlayerNews();
  SubscribeClubNews();
  SubscribeLeagueNews();
}
