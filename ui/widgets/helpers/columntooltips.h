#pragma once
#include <QString>

// The long explanation of a short column label ("FIT." gives "Fitness"); empty for a label it
// does not know. The explanations are not written yet: every label gives an empty text.
QString GetColumnTooltipText(const QString& label);
