#pragma once
#include <QString>

// The long explanation of a short column label ("FIT." gives "Fitness"), as rich text that may
// end in a line break; empty for a label it does not know. Labels and texts are translated in
// the "QObject" context; the label is compared exactly, case and blanks included.
QString GetColumnTooltipText(const QString& label);
