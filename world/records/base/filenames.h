#pragma once
#include <QString>

class QDir;

// A lower-case, trimmed copy of text in which blanks and the characters
// " ' / \ : * ? < > | & , CR LF TAB become "_".
QString ConvertTextToFileName(const QString& text);

// Keeps letters, digits, blanks, "-" and "_" and turns every other character into "_", so a
// name taken from world data cannot form a path or a hidden file.
QString SafeFileNameText(const QString& text);

// The absolute path of fileName inside folder, or an empty text when fileName is empty or
// the cleaned path would lie outside the folder.
QString PathInsideFolder(const QDir& folder, const QString& fileName);
