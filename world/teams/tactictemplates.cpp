/*
 * Changes the world's list of tactic templates: finding, adding, overwriting and importing them.
 * New templates enter through Append, which gives them their id. The overwriting functions look
 * their target up by that id and copy values into the existing object, so pointers to it held
 * elsewhere stay valid.
 */
#include "world/teams/tactictemplates.h"

#include <algorithm>

#include "world/records/store/worldlists.h"
#include "world/teams/tactictemplate.h"
#include "world/teams/team.h"

namespace {

CTacticTemplate* Append(CTacticTemplate* tmpl) {
  // The id is read before the append: with 3 templates in the list the new one gets id 3 and lands
  // at index 3.
  tmpl->id = g_TacticTemplateList.size();
  g_TacticTemplateList.append(tmpl);
  return tmpl;
}

}  // namespace

int FirstOfferedTacticTemplate() {
  for (int i = 0; i < g_TacticTemplateList.size(); ++i) {
    const CTacticTemplate* tmpl = g_TacticTemplateList.at(i);
    if (tmpl && tmpl->category == kNoTacticCategory) return i;
  }
  return -1;
}

CTacticTemplate* CreateTacticTemplate() {
  CTacticTemplate* tmpl = Append(new CTacticTemplate());
  tmpl->name = QStringLiteral("Template %1").arg(tmpl->id);
  return tmpl;
}

bool SaveTacticTemplate(int id, const CTacticTemplate& working) {
  CTacticTemplate* tmpl = GetTacticTemplateByIndex(id);
  if (!tmpl) return false;
  tmpl->name = working.name;
  std::copy(std::begin(working.settings), std::end(working.settings), std::begin(tmpl->settings));
  std::copy(std::begin(working.zoneTable), std::end(working.zoneTable), std::begin(tmpl->zoneTable));
  return true;
}

CTacticTemplate* SaveTacticTemplateAs(const CTacticTemplate& working) {
  CTacticTemplate* tmpl = Append(new CTacticTemplate());
  // This works only after Append, since the lookup by id must find the new entry.
  SaveTacticTemplate(tmpl->id, working);
  return tmpl;
}

bool CopyTeamTacticsToTemplate(int id, const CTeam& team) {
  CTacticTemplate* tmpl = GetTacticTemplateByIndex(id);
  if (!tmpl) return false;
  std::copy(std::begin(team.tacticSettings), std::end(team.tacticSettings), std::begin(tmpl->settings));
  std::copy(std::begin(team.zoneTable), std::end(team.zoneTable), std::begin(tmpl->zoneTable));
  return true;
}

CTacticTemplate* AppendImportedTacticTemplate(const CTacticTemplate& read) { return Append(new CTacticTemplate(read)); }
