#pragma once
// Where the seasons run's memory and game folder go: the heap in use beside the bytes of each
// kind of record the world holds, and the game folder by file.
#include <QList>
#include <QString>

// One kind of record in memory: how many and their heap bytes (the records, their owned parts
// and their slots in the lists that hold them, with the allocator's overhead), and for the
// players' parts the bytes their records take in "players.dat" and "retired.dat". `kept` marks
// the records the world keeps from season to season; the others last a season or less.
struct MemoryPart {
  QString name;
  bool kept = false;
  qint64 count = 0;
  qint64 bytes = 0;
  qint64 fileBytes = 0;
};

struct MemoryFigures {
  double heapMB = 0;            // the allocator's bytes in use
  double seasonPeakHeapMB = 0;  // the most in use after a day of the season
  QString seasonPeakHeapDate;
  double rssMB = 0;  // resident now
  QList<MemoryPart> parts;
};

// The allocator's bytes in use now, in MB.
double HeapInUseMB();

// The figures of the open world now.
MemoryFigures TakeMemoryFigures();

// One part of the game folder: the messages folder, or one file of the folder itself.
struct FolderPart {
  QString name;
  int files = 0;
  qint64 bytes = 0;
};

// The game folder's parts, largest first; files below other sub-folders count in their folder's part.
QList<FolderPart> TakeFolderParts(const QString& path);

// Text files of the saved messages folder: those of no message of the saved store (an id outside 1
// to the count "messages.dat" gives), and the saved messages without a file.
struct MessageTexts {
  int withoutMessage = 0;
  int missing = 0;
};
MessageTexts CountMessageTexts(const QString& gameFolder);
