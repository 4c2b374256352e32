#pragma once
#include <QString>

// The anchors that texts carry as links, by the word their builders write before "#".
enum class LinkKind {
  kNone,
  kPage,  // page#screen[;parameter[;more]]
  kDraft,
  kGameResultPlayoff,  // game_result_po#game#tournament
  kGameResult,
  kTeamInfo,
  kTeam,
  kLeagueStandings,
  kLeague,
  kPlayerGame,
  kPlayerCareerRetired,
  kPlayerRetired,
  kPlayerCareer,
  kPlayer,
  kPersonal,
};

// An anchor read: its kind and the integers after its "#" (-1 where the form has none).
struct LabelLink {
  LinkKind kind = LinkKind::kNone;
  int number = -1;  // the index, the page's screen id or the game
  int second = -1;  // the page's parameter or the playoff game's tournament
  bool hasSecond = false;
};

// Reads the text of a link. The kind is the first of the known words the text contains, longer
// words tested before the words they contain; only the forms the link builders write are read
// (word#integer, page#integer[;integer[;integer]], game_result_po#integer[#integer]). Anything
// else, a staff anchor that names the retired list, and a number below 0 give kNone, except that
// a game anchor keeps its kind with a negative game (its league step still applies).
LabelLink ParseLabelLink(const QString& text);
