#pragma once
#include <QString>

// Words for small numeric record fields, passed through the installed translation.
// A value outside a table gives empty text.

// Player type 0..14 ("None", "Offensive Forward", ...); `shortForm` picks the abbreviated
// words that narrow screens use ("Off. Forward").
QString ConvertMajorRoleToString(quint16 role, bool shortForm = false);
// Supplementary role 0..8 ("None", "Franchise Player", ...).
QString ConvertSupplementaryRoleToString(quint16 role);
