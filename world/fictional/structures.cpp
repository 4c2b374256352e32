/*
 * Holds the fixed table of league structures the wizard offers and answers questions about it.
 * Lookups go by position in the table, while the search by team count hands back the number stored
 * in each row, so a row's number must equal its position. Team counts are summed from the division
 * sizes and not read from the text, so a changed size changes which structures the search finds.
 * The table is constant, and nothing here keeps other state.
 */
#include "world/fictional/structures.h"

#include <QCoreApplication>
#include <numeric>

namespace {

// Number, text, conferences, divisions, games, teams per division.
const FictionalStructure kStructures[kFictionalStructureCount] = {
    {0,
     QT_TRANSLATE_NOOP("FictionalStructure", "30 teams, 2 conferences, 6 divisions, 82 Games"),
     2,
     6,
     82,
     {5, 5, 5, 5, 5, 5}},
    {1,
     QT_TRANSLATE_NOOP("FictionalStructure", "30 teams, 2 conferences, 4 divisions, 82 Games"),
     2,
     4,
     82,
     {8, 8, 7, 7}},
    {2,
     QT_TRANSLATE_NOOP("FictionalStructure", "30 teams, 2 conferences, 4 divisions, 76 Games"),
     2,
     6,
     76,
     {5, 5, 5, 5, 5, 5}},
    {3,
     QT_TRANSLATE_NOOP("FictionalStructure", "28 teams, 2 conferences, 4 divisions, 52 Games"),
     2,
     4,
     52,
     {7, 7, 7, 7}},
    {4,
     QT_TRANSLATE_NOOP("FictionalStructure", "28 teams, 2 conferences, 6 divisions, 82 Games"),
     2,
     6,
     82,
     {5, 5, 5, 4, 4, 5}},
    {5,
     QT_TRANSLATE_NOOP("FictionalStructure", "27 teams, 2 conferences, 6 divisions, 82 Games"),
     2,
     6,
     82,
     {5, 5, 4, 4, 4, 5}},
    {6,
     QT_TRANSLATE_NOOP("FictionalStructure", "26 teams, 2 conferences, 4 divisions, 84 Games"),
     2,
     4,
     84,
     {7, 7, 6, 6}},
    {7,
     QT_TRANSLATE_NOOP("FictionalStructure", "24 teams, 2 conferences, 4 divisions, 84 Games"),
     2,
     4,
     84,
     {6, 6, 6, 6}},
    {8,
     QT_TRANSLATE_NOOP("FictionalStructure", "22 teams, 2 conferences, 4 divisions, 80 Games"),
     2,
     4,
     80,
     {5, 6, 5, 6}},
    {9,
     QT_TRANSLATE_NOOP("FictionalStructure", "22 teams, 2 conferences, 4 divisions, 72 Games"),
     2,
     4,
     72,
     {6, 6, 5, 5}},
    {10,
     QT_TRANSLATE_NOOP("FictionalStructure", "22 teams, 2 conferences, 5 divisions, 72 Games"),
     2,
     5,
     72,
     {4, 4, 5, 4, 5}},
    {11,
     QT_TRANSLATE_NOOP("FictionalStructure", "21 teams, 2 conferences, 4 divisions, 80 Games"),
     2,
     4,
     80,
     {5, 5, 5, 6}},
    {12,
     QT_TRANSLATE_NOOP("FictionalStructure", "20 teams, 2 conferences, 4 divisions, 68 Games"),
     2,
     4,
     68,
     {5, 5, 5, 5}},
    {13,
     QT_TRANSLATE_NOOP("FictionalStructure", "18 teams, 2 conferences, 4 divisions, 80 Games"),
     2,
     4,
     80,
     {4, 5, 4, 5}},
    {14,
     QT_TRANSLATE_NOOP("FictionalStructure", "18 teams, 0 conferences, 3 divisions, 68 Games"),
     0,
     3,
     68,
     {6, 6, 6}},
    {15, QT_TRANSLATE_NOOP("FictionalStructure", "16 teams, 0 conferences, 0 divisions, 78 Games"), 0, 2, 78, {8, 8}},
    {16,
     QT_TRANSLATE_NOOP("FictionalStructure", "14 teams, 0 conferences, 3 divisions, 80 Games"),
     0,
     3,
     80,
     {5, 4, 5}},
    {17,
     QT_TRANSLATE_NOOP("FictionalStructure", "14 teams, 0 conferences, 3 divisions, 78 Games"),
     0,
     3,
     78,
     {5, 4, 5}},
    {18, QT_TRANSLATE_NOOP("FictionalStructure", "14 teams, 0 conferences, 0 divisions, 78 Games"), 0, 0, 78, {14}},
    {19, QT_TRANSLATE_NOOP("FictionalStructure", "14 teams, 0 conferences, 0 divisions, 60 Games"), 0, 0, 60, {14}},
    {20, QT_TRANSLATE_NOOP("FictionalStructure", "14 teams, 0 conferences, 0 divisions, 52 Games"), 0, 0, 52, {14}},
    {21, QT_TRANSLATE_NOOP("FictionalStructure", "14 teams, 0 conferences, 0 divisions, 26 Games"), 0, 0, 26, {14}},
    {22, QT_TRANSLATE_NOOP("FictionalStructure", "12 teams, 0 conferences, 2 divisions, 80 Games"), 0, 2, 80, {6, 6}},
    {23, QT_TRANSLATE_NOOP("FictionalStructure", "12 teams, 0 conferences, 2 divisions, 78 Games"), 0, 2, 78, {6, 6}},
    {24, QT_TRANSLATE_NOOP("FictionalStructure", "12 teams, 0 conferences, 0 divisions, 74 Games"), 0, 0, 74, {12}},
    {25, QT_TRANSLATE_NOOP("FictionalStructure", "12 teams, 0 conferences, 0 divisions, 55 Games"), 0, 0, 55, {12}},
    {26, QT_TRANSLATE_NOOP("FictionalStructure", "10 teams, 0 conferences, 0 divisions, 54 Games"), 0, 0, 54, {10}},
    {27, QT_TRANSLATE_NOOP("FictionalStructure", "10 teams, 0 conferences, 2 divisions, 52 Games"), 0, 2, 52, {5, 5}},
    {28, QT_TRANSLATE_NOOP("FictionalStructure", "10 teams, 0 conferences, 0 divisions, 45 Games"), 0, 0, 45, {10}},
    {29, QT_TRANSLATE_NOOP("FictionalStructure", "9 teams, 0 conferences, 0 divisions, 32 Games"), 0, 0, 32, {9}},
    {30, QT_TRANSLATE_NOOP("FictionalStructure", "8 teams, 0 conferences, 0 divisions, 78 Games"), 0, 0, 78, {8}},
    {31, QT_TRANSLATE_NOOP("FictionalStructure", "7 teams, 0 conferences, 0 divisions, 78 Games"), 0, 0, 78, {7}},
    {32, QT_TRANSLATE_NOOP("FictionalStructure", "6 teams, 0 conferences, 0 divisions, 70 Games"), 0, 0, 70, {6}},
    {33, QT_TRANSLATE_NOOP("FictionalStructure", "6 teams, 0 conferences, 0 divisions, 60 Games"), 0, 0, 60, {6}},
};

// The height counted for one row of the list; the minimum list height below is a multiple of it.
constexpr int kListRowHeight = 20;

}  // namespace

// A structure without divisions still has one entry holding all its teams, so the sum works for
// both forms: {14} gives 14, and {5, 5, 5, 4, 4, 5} gives 28. An empty list would give 0.
int FictionalStructure::TeamCount() const { return std::accumulate(divisionTeams.begin(), divisionTeams.end(), 0); }

// The pointer leads into the constant table, so it stays valid while the program runs and the
// caller must not delete it. A number outside the table gives null, which callers have to test
// before use.
const FictionalStructure* GetFictionalStructure(int number) {
  if (number < 0 || number >= kFictionalStructureCount) return nullptr;
  return &kStructures[number];
}

// The table stores the untranslated text, which QT_TRANSLATE_NOOP only marks for the translation
// tools. The lookup happens here on each call, so the result follows the translator installed at
// that moment. The context "FictionalStructure" must be the same here and in the table, or the
// translation is not found and the English text is shown. An unknown number gives an empty string.
QString FictionalStructureText(int number) {
  const FictionalStructure* structure = GetFictionalStructure(number);
  return structure ? QCoreApplication::translate("FictionalStructure", structure->text) : QString();
}

// Only the team count has to match; conferences, divisions and games may differ. A main league of
// 30 teams gives the numbers 0, 1 and 2, one of 28 teams gives 3 and 4, and one of 25 teams gives
// an empty list.
QList<int> MinorFictionalStructures(int mainTeamCount, int* minimumListHeight) {
  QList<int> numbers;
  // Walking the table from its start returns the numbers in ascending order, and each can be
  // passed on to GetFictionalStructure or FictionalStructureText.
  for (const FictionalStructure& structure : kStructures)
    if (structure.TeamCount() == mainTeamCount) numbers.append(structure.number);
  // The height is optional and is written even when nothing matched: three matches give 60, none
  // gives 0.
  if (minimumListHeight) *minimumListHeight = kListRowHeight * numbers.size();
  return numbers;
}
