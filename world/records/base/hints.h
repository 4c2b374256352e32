#pragma once
#include <QString>
#include <QStringList>

// The advice lines of the progress dialog, shuffled once at start-up and shown in turn.
extern QStringList g_Hints;
extern QString g_CurrentHint;
extern int g_NextHintIndex;
extern qint64 g_HintShownAt;  // ms since the epoch when the current hint was set

constexpr int kMaxHintLines = 5000;
constexpr qint64 kMaxHintFileBytes = 1024 * 1024;
constexpr int kHintMsPerCharacter = 90;

// Reads "misc/hints.txt" of `dataFolder` (every non-empty line is a hint), shuffles it with a
// clock-seeded generator of its own (game draws stay untouched) and shows the first hint.
// A missing, unreadable, oversized or not-text file leaves the list empty and sets *problem
// ("hints.txt: missing"); *problem is emptied when the file reads (may be null).
void LoadHints(const QString& dataFolder, QString* problem = nullptr);
// The next hint once the current one has been up 90 ms per character; wraps to the first.
void RotateHint();
void RotateHintAt(qint64 nowMs);
