#pragma once
#include <QDir>
#include <QString>

#include "world/fictional/fictionalprogress.h"

// The online league's web pages of the open world written into `htmlFolder` (the game folder's
// "exports/html"): each league's standings and schedule, a roster page per team in "teams" and a
// profile page per player, reporting through `progress`. False with `error` set when the folders
// cannot be made.
bool WriteOnlineLeaguePages(const QDir& htmlFolder, const FictionalProgress& progress, QString* error = nullptr);
