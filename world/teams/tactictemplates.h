#pragma once
#include "world/records/store/fwd.h"

class CTacticTemplate;
class CTeam;

// The world's tactic templates, as the template editor changes them. Templates are only
// appended, and every one of these operations keeps a template's id equal to its position in
// g_TacticTemplateList, which the template menu, the tactics screen and the game plan rely on.

// The position of the first template offered to the manager (category kNoTacticCategory); -1
// when there is none.
int FirstOfferedTacticTemplate();

// Appends a template of default values named "Template <id>" and returns it.
CTacticTemplate* CreateTacticTemplate();

// Stores the name, the settings and the zone table of `working` in the template at `id`; its
// id, category and magic stay. False (nothing changed) when there is no such template.
bool SaveTacticTemplate(int id, const CTacticTemplate& working);

// Appends a template of the default category holding the name, settings and zone table of
// `working`, and returns it.
CTacticTemplate* SaveTacticTemplateAs(const CTacticTemplate& working);

// Copies the team's settings and zone table into the template at `id`; its name, id, category
// and magic stay. False (nothing changed) when there is no such template.
bool CopyTeamTacticsToTemplate(int id, const CTeam& team);

// Appends a copy of a template read from a file, with its position as id (the id in the file
// belongs to another world), and returns it.
CTacticTemplate* AppendImportedTacticTemplate(const CTacticTemplate& read);
