/*
 * Creates one row label in either of two styles, forced to plain text so markup characters show
 * literally.
 */
#include "ui/widgets/labels/rowlabels.h"

#include "ui/widgets/labels/styledlabels.h"

QLabel* NewRowLabel(QWidget* parent, bool alternate) {
  QLabel* label = alternate ? static_cast<QLabel*>(new BoxAlternateRowLabel(parent))
                            : static_cast<QLabel*>(new BoxRowLabel(parent));
  label->setTextFormat(Qt::PlainText);
  return label;
}
