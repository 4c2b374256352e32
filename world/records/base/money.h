#pragma once
#include <QString>
#include <QtGlobal>

// Money amounts are signed 32-bit whole US dollars; they are converted to the currency of the
// settings (0 US$, 1 C$ at 0.94, 2 euro at 0.69) only when shown.

// The amount in the current currency, digits grouped: "$1,234", "$-1,234", "$940" (C$),
// "690.000€" (euro). Empty for an unknown currency setting.
QString ConvertMoneyToString(int amount);
// The prefix of money spin boxes: "US$ ", "C$ ", the euro sign and a blank; empty for an
// unknown currency setting.
QString GetCurrencyPrefix();

// Moves a money amount to the next step of the money grid: a multiple of 100 below 10,000,
// of 500 below 100,000, of 5,000 below 1,000,000 and of 10,000 from there up (negative
// amounts use the first band). Downward toward minus infinity, or upward when `up` is set;
// an amount already on the grid is returned unchanged.
int RoundMoneyAmount(int amount, bool up);

// A real amount cut toward zero into the 32-bit money range; 0 for NaN.
qint32 ToMoney(double amount);
