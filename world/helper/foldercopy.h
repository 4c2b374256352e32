#pragma once
#include <QString>

class QDir;

// Recursive folder count and copy. Both keep the window responsive by processing pending events
// at most every 250 ms; the copy reports its progress through g_CHelper's UpdateProgressBar.
// Every counter given is set to 0 first; a null counter is allowed.

// Files and sub-folders below `folder`. False when the folder does not exist.
bool CountFolderContents(const QDir& folder, int* files, int* folders);
// Copies everything below `source` into `target` (see CHelper::CopyFolderRecursive). False when
// either folder does not exist or the target is the source or lies inside it.
bool CopyFolderContents(const QDir& source, const QDir& target, int* copied, int* fileErrors, int* foldersCopied,
                        int* folderErrors, bool overwrite);

// A name that stands for one entry of a folder: not empty, not "." or "..", no separator.
bool IsPlainEntryName(const QString& name);
