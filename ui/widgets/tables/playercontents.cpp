/*
 * Holds two fixed menus of player table views and hands each out as a reference to one shared
 * constant object. A row pairs a label with a view number and a flag; a row with a null label and
 * number -1 is a separator. Each choices object is built from the array above it, together with
 * the name of the translation context its labels were marked under.
 */
#include "ui/widgets/tables/playercontents.h"

#include "ui/widgets/input/viewchooser.h"

namespace {

// QT_TRANSLATE_NOOP marks the literal for extraction and yields it unchanged, so the translation
// is looked up later and needs this same context name.
#define CONTENT(text) QT_TRANSLATE_NOOP("PlayerContents", text)
// The numbers are player table kinds, not positions: Contract stands third but is 18. Labels are
// no key either, as "Goalie Ratings" is both 5 and 10.
const ViewChoice kContents[] = {
    {CONTENT("Info"), 0, false},
    {CONTENT("Biography"), 1, false},
    {CONTENT("Contract"), 18, false},
    {CONTENT("Health Status"), 3, false},
    {nullptr, -1, false},
    {CONTENT("Skater Ratings"), 4, false},
    {CONTENT("Goalie Ratings"), 5, false},
    {nullptr, -1, false},
    {CONTENT("Mental Ratings"), 6, true},
    {CONTENT("Physical Ratings"), 7, true},
    {CONTENT("Offensive Ratings"), 8, true},
    {CONTENT("Defensive Ratings"), 9, true},
    {CONTENT("Goalie Ratings"), 10, true},
    {nullptr, -1, true},
    {CONTENT("Stats: Summary"), 11, false},
    {CONTENT("Stats: Offense"), 12, false},
    {CONTENT("Stats: Defense"), 13, false},
    {CONTENT("Stats: Penalties"), 14, false},
    {CONTENT("Stats: Time On Ice"), 15, false},
    {CONTENT("Goalie Stats"), 17, false},
};
#undef CONTENT

const ViewChoices kChoices(kContents, "PlayerContents");

#define CONTENT(text) QT_TRANSLATE_NOOP("ListContent", text)
const ViewChoice kListContents[] = {
    {CONTENT("Info"), 0, false},
    {CONTENT("Contract"), 18, false},
    {CONTENT("Health Status"), 3, false},
    {nullptr, -1, false},
    {CONTENT("Skater Ratings"), 4, false},
    {CONTENT("Goalie Ratings"), 5, false},
    {nullptr, -1, false},
    {CONTENT("Mental Ratings"), 6, true},
    {CONTENT("Physical Ratings"), 7, true},
    {CONTENT("Offensive Ratings"), 8, true},
    {CONTENT("Defensive Ratings"), 9, true},
    {CONTENT("Goalie Ratings"), 10, true},
    {nullptr, -1, true},
    {CONTENT("Stats: Summary"), 11, false},
    {CONTENT("Stats: Offense"), 12, false},
    {CONTENT("Stats: Defense"), 13, false},
    {CONTENT("Stats: Penalties"), 14, false},
    {CONTENT("Stats: Time On Ice"), 15, false},
    {CONTENT("Goalie Stats"), 17, false},
};
#undef CONTENT

const ViewChoices kListChoices(kListContents, "ListContent");

}  // namespace

const ViewChoices& PlayerContentChoices() { return kChoices; }

const ViewChoices& PlayerListContentChoices() { return kListChoices; }
