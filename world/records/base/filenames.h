#pragma once
#include <QString>
#include <QtGlobal>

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

// "0 byte", "%1 bytes", then KB, MB and GB with two decimals ("1.50 MB").
QString FormatByteSize(qint32 bytes);

// The first four runs of decimal digits of text, each ended by a non-digit (a run at the very
// end is not counted); the outputs not filled are -1.
void ParseDigitRuns(const QString& text, qint32* first, qint32* second, qint32* third, qint32* fourth);

// Upper-cases the first letter of every run of letters.
void CapitalizeWordStarts(QString* text);

// The text after the last "/" or "\" up to the first "." after it.
QString GetFileBaseName(const QString& path);

// Copies name from source into target as targetName, replacing an existing file only when the
// copy is complete.
bool CopyFileAs(const QDir& source, const QString& name, const QDir& target, const QString& targetName);

// Looks for the season picture of a team picture name among the pictures of folder (png or jpg):
// name_YYYY for the year, name_YYYY-ZZZZ starting or covering it, the latest earlier name_YYYY,
// then name itself or name_<anything>; with away the "_away" picture outranks its plain twin. On
// success name becomes the found file's name.
bool FindSeasonPicture(const QDir& folder, QString* name, qint16 year, bool away);
