#pragma once

// News subscribes to the world's event stream, ahead of every other subscriber, and turns each
// event into the news items and manager messages that follow it. The program start calls it, as
// does every test world; once per program, later calls change nothing.
void SubscribeNewsToWorld();
// The parts of it, one per group of events (subscribe*.cpp).
void SubscribePlayerNews();
void SubscribeClubNews();
void SubscribeLeagueNews();
