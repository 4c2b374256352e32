#pragma once
#include <QString>

class CContract;
class CLeague;

// The draft picks a team owes for signing a restricted free agent through `offer` (may be null)
// in `league`: empty without a league.
QString DescribeOfferSheetCompensation(const CLeague* league, const CContract* offer);
