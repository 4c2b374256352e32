#pragma once
#include <QtGlobal>

// The words of a player template's name that the lineup code reads (its style, and whether it is
// a forward's template), as bits.
enum TemplateWord : quint8 {
  kWordDefensive = 1,   // "Def"
  kWordTwoWay = 2,      // "Two"
  kWordOffensive = 4,   // "Off"
  kWordPhysical = 8,    // "Phy"
  kWordEnforcer = 16,   // "Enf"
  kWordTechnical = 32,  // "Tec"
  kWordForward = 64,    // neither a defenceman's nor a goaltender's
};

// The words of the template at `index`, 0 without one. They are kept by template index and read
// again only when the template's name has changed, so that a lineup's players do not search the
// same name over and over.
quint8 TemplateWordsOf(int index);

// Two more words the role codes read.
enum TemplateRoleWord : quint8 {
  kWordGoalscoring = 1,  // "Goa"
  kWordPlaymaking = 2,   // "Play"
};

// The role words of the template at `index`, 0 without one; kept as TemplateWordsOf keeps its words.
quint8 TemplateRoleWordsOf(int index);
