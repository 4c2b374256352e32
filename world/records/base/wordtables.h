#pragma once
#include <QString>

// Words for small numeric record fields, passed through the installed translation unless
// noted. A value outside a table gives empty text.

// Team fan loyalty 0..4 ("Disloyal" .. "Fanatic").
QString ConvertFanLoyaltyToString(qint16 loyalty);
// Team market size 0..5 ("Very Small" .. "Huge").
QString ConvertMarketSizeToString(qint16 size);
// Player type 0..14 ("None", "Offensive Forward", ...); `shortForm` picks the abbreviated
// words that screens below 1280 pixels use ("Off. Forward").
QString ConvertMajorRoleToString(quint16 role, bool shortForm = false);
// Supplementary role 0..8 ("None", "Franchise Player", ...).
QString ConvertSupplementaryRoleToString(quint16 role);
// The explanation of a major role 1..14 or a supplementary role 1..8, ending in "<br>" (rich
// text for a tool tip); empty for 0 and any other value.
QString GetMajorRoleDescription(quint16 role);
QString GetSupplementaryRoleDescription(quint16 role);
// Staff experience: 0 "Greenhorn", 1-5 "Very Inexperienced" .. 99 and more "Living Legend".
QString ConvertExperienceToString(quint16 experience);
// Attribute rating 1..20 in bands of two ("Very Poor" for 0..2 .. "Excellent"); "-" above 20.
QString ConvertRatingToWord(quint16 rating);
// Staff attribute 0..10 ("Negotiating" .. "Physical Training").
QString ConvertStaffAttributeToString(qint16 attribute);
// Individual training focus -1..12 ("None", "Off. Skill" .. "New Pos. RW").
QString ConvertTrainingFocusToString(int focus);
// "1st round pick", "2nd round pick", "3rd round pick", "4th round pick" ..
QString ConvertDraftRoundToString(quint16 round);
// The pick text of the trade history: "1st round pick", "2nd round pick", "3rd round pick",
// then "%1th round pick" for every later round.
QString GetPickRoundText(int round);
// Line slot -1..14 in lineup order ("None", "1st. Line" .. "2nd 4 on 4").
QString ConvertLineToString(int line);
// Position 0..5: "G", "LD", "RD", "LW", "C", "RW". Not translated.
QString ConvertPositionToString(qint16 position);
// Band 0..9 of a player's overall value for the text-template conditions (200 or less 0,
// 201-300 1, then steps of 50 up to 550, 551-650 7, 651-700 8, above 700 9).
int ConvertOverallValueToBand(quint16 value);
