/*
 * Creates the caption and value labels of striped panel rows, taking their position from the row
 * number and their widths from shared helpers so that the two parts meet.
 */
#include "ui/screens/league/panelrows.h"

#include <QLabel>

#include "ui/widgets/labels/styledlabels.h"

namespace {
QLabel* RowLabel(QWidget* panel, int row) {
  QLabel* label = row % 2 == 0 ? static_cast<QLabel*>(new BoxAlternateRowLabel(panel))
                               : static_cast<QLabel*>(new BoxRowLabel(panel));
  label->setTextFormat(Qt::PlainText);
  return label;
}
}  // namespace

// Both shares are cut to whole pixels, so they can fall one short of the row: a width of 301 gives
// 120 and 180.
int PanelCaptionWidth(int rowWidth) { return static_cast<int>(0.4 * rowWidth); }
int PanelValueWidth(int rowWidth) { return static_cast<int>(0.6 * rowWidth); }
int PanelRowY(int row, int rowHeight) { return kPanelFirstRowY + rowHeight * row; }

QLabel* AddPanelCaption(QWidget* panel, int row, int rowWidth, const QString& caption, int rowHeight) {
  QLabel* label = RowLabel(panel, row);
  label->setText(caption);
  label->setGeometry(0, PanelRowY(row, rowHeight), PanelCaptionWidth(rowWidth), rowHeight);
  return label;
}

// Returned without text; the caller fills it, at once or later by its object name.
QLabel* AddPanelValue(QWidget* panel, int row, int rowWidth, const QString& name, int rowHeight) {
  QLabel* label = RowLabel(panel, row);
  label->setObjectName(name);
  label->setGeometry(PanelCaptionWidth(rowWidth), PanelRowY(row, rowHeight), PanelValueWidth(rowWidth), rowHeight);
  return label;
}
