#pragma once

// Hands the world the news operations it calls but cannot include (the world sits below the
// news layer). The program start calls it once, as does every test world.
void ConnectNewsToWorld();

// News subscribes to the world's event stream, ahead of every other subscriber, and turns each
// event into the news items and manager messages that follow it. Once per program; later calls
// change nothing.
void SubscribeNewsToWorld();
// The parts of it, one per group of events (subscribe*.cpp).
void SubscribePlayerNews();
void SubscribeClubNews();
void SubscribeLeagueNews();
