#pragma once
#include <QString>

class QLabel;
class QWidget;

// Caption and value rows of the league pages' info panels: row k lies at y = 35 + k x height,
// its caption takes the first 40 % of `rowWidth`, its value the other 60 %; the labels of even
// rows are BoxAlternateRowLabel, of odd rows BoxRowLabel. Both show plain text.
constexpr int kPanelFirstRowY = 35;
constexpr int kPanelRowHeight = 20;

int PanelCaptionWidth(int rowWidth);
int PanelValueWidth(int rowWidth);
int PanelRowY(int row, int rowHeight = kPanelRowHeight);

// A row label of `panel` at row `row`: the caption part, or the value part named `name`.
QLabel* AddPanelCaption(QWidget* panel, int row, int rowWidth, const QString& caption, int rowHeight = kPanelRowHeight);
QLabel* AddPanelValue(QWidget* panel, int row, int rowWidth, const QString& name, int rowHeight = kPanelRowHeight);
