#pragma once

// Pool sizes of unemployed staff the season turn keeps for the clubs to hire.
constexpr int kFreeGeneralManagerPool = 50;
constexpr int kFreeHeadCoachPool = 50;
constexpr int kFreeAssistantCoachPool = 75;
constexpr int kFreeScoutPool = 75;

// Counts the free general managers (roles 0 and 1), head coaches, assistant coaches and scouts
// (in the pool, not retired, without a team) and creates fictional staff members until each
// pool reaches its size; new general managers have role 1. The counts are taken once, so
// members made for one pool never count for another. In a historical game the new members are
// Canadian (three in five) or American, each with a city of that nation; when the nation list
// lacks that nation they keep the nation generation gave them (sim/calendar/staffpool.cpp).
void TopUpFreeStaffPool();
