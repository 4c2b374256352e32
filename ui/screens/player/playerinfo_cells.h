#pragma once
// Cells and columns shared by the pages of the player profile.
#include <QList>
#include <QString>
#include <Qt>

class CTeam;
class PlayerPagesScreen;
class Table;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// A text of the profile, translated in its context.
QString ProfileText(const char* text);
void SetProfileNumber(QTreeWidgetItem* item, int column, int value);
void SetProfileAlignment(QTreeWidgetItem* item, int column, Qt::Alignment horizontal);  // vertically centred
// Columns of a layout with its headers translated; a width below 1 stretches.
void SetProfileColumns(QTreeWidget* table, const QList<int>& widths, const QList<const char*>& headers);
// Each section's alignment; sections past the list take its last entry.
void SetProfileHeaderAlignment(QTreeWidget* table, const QList<Qt::Alignment>& alignments);
// A "table_click" label in the cell linking `target` ("Team#3_2014", "team#3" ...) with the
// escaped `text`.
QLabel* AddProfileLink(QTreeWidget* table, QTreeWidgetItem* item, int column, const QString& target,
                       const QString& text);
// The header style of the team (none: the plain one), set only when it changes: a new style
// sheet polishes every cell widget of the table again.
void StyleProfileTable(Table* table, CTeam* team);
// A scouting-report block as rich text: its "<br>" breaks kept, everything else escaped.
QString ReportBlockText(const QByteArray& block);
// A "<kind>#<id>_<season>" link handled by the profile's own link slot.
void SetProfileLink(PlayerPagesScreen* screen, QTreeWidget* table, QTreeWidgetItem* item, int column,
                    const QString& kind, int id, int season, const QString& text);
