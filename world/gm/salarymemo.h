#pragma once

// While a SalaryDemandMemo is open, CPlayer::CalcSalaryDemand keeps what the walk over a
// player's season lines finds for the league it prices him in, and reuses it for the next
// demand of the same player in the same league (the computer's signing passes price every
// candidate once per club). Open one only over work that plays no games and changes no season
// lines, league prestige, ranks or salary tiers (the top full league is found once). Scopes
// nest; the outermost one drops the memo.
class SalaryDemandMemo {
 public:
  SalaryDemandMemo();
  ~SalaryDemandMemo();
  SalaryDemandMemo(const SalaryDemandMemo&) = delete;
  SalaryDemandMemo& operator=(const SalaryDemandMemo&) = delete;
};
