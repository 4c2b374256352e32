#pragma once
#include <QtGlobal>

// Fixed yearly salaries of amateur contracts; each year gets the amount as both figures.
constexpr qint32 kMajorJuniorSalary = 3000;  // a junior contract in a major junior league (league kind 0)
constexpr qint32 kJuniorSalary = 1000;       // a junior contract anywhere else
// Every year of a contract generated for a player of any amateur league.
constexpr qint32 kGeneratedAmateurSalary = 3000;
