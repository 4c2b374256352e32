#pragma once
#include <QtGlobal>

// File versions of "leagues.dat", oldest first; the gating rule is in
// world/records/store/streamutil.h. A new version goes before kCurrent, which then names it.

namespace LeagueFileVersion {
constexpr qint32 kFirst = 0;  // Qt 4.8 stream; (league index, value) pairs
constexpr qint32 kWithPerLeagueList = 1;
constexpr qint32 kWithoutPerLeaguePairs = 1;
constexpr qint32 kWithMaxGamesPerWeek = 2;  // a double in place of a discarded u16
constexpr qint32 kWithPreseasonGames = 4;
constexpr qint32 kWithStayHomeBonus = 5;
constexpr qint32 kWithQt5Stream = 6;
constexpr qint32 kWithLeftUnplayed = 7;
constexpr qint32 kWithWaiversSuspended = 8;
constexpr qint32 kWithExtraDate2 = 9;
constexpr qint32 kWithEventRates = 10;
constexpr qint32 kWithTradeRate = 11;        // the trade rate and the status value
constexpr qint32 kWithDressedForwards = 12;  // the dressed forwards and the youth-fill exemption
constexpr qint32 kWithDetailLevel = 13;      // the detail level the modern-game wizard chose
constexpr qint32 kWithRightsDuration = 14;   // the rights a club of the league keeps on a signed player
constexpr qint32 kCurrent = kWithRightsDuration;
}  // namespace LeagueFileVersion
