/*
 * Gives a null QString for each label, whatever its text.
 */
#include "ui/widgets/helpers/columntooltips.h"

QString GetColumnTooltipText(const QString& /*label*/) { return QString(); }
