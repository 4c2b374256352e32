#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What is wrong with the data files the open game read: each text names its file and the fault.
// The loaders' callers note them while a game is made or loaded; the shell shows them once the
// game is open.

// Adds `text` unless it is empty or noted already.
void NoteDataFileProblem(const QString& text);
// The texts noted since the last take, in the order noted; the list is empty afterwards.
QStringList TakeDataFileProblems();
// Forgets the texts noted so far.
void ClearDataFileProblems();

// What is wrong with the text file at `path` for a reader that takes at most `maxBytes` (no
// limit when negative), named by its file name: "hints.txt: missing", "...: cannot be read",
// "...: too large", "...: not a text file". Empty when the file reads as UTF-8 text.
QString TextFileProblem(const QString& path, qint64 maxBytes = -1);

// True when `bytes` read as UTF-8 text: no NUL character and no byte sequence that is not UTF-8.
bool IsUtf8Text(const QByteArray& bytes);
