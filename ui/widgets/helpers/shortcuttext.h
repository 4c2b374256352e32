#pragma once
#include <QString>

// A world text (a name) shown on a button or in a menu entry: every "&" is doubled, so that it
// shows as itself rather than marking a shortcut.
inline QString ShortcutSafeText(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }
