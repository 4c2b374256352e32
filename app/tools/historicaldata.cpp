// Writes the shipped historical quick-start world below the folder given second, from the world
// plan of the data folder given first.
#include <QCoreApplication>
#include <QTextStream>

#include "world/helper/shippedworlds.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  QTextStream err(stderr);
  if (arguments.size() != 3) {
    err << "usage: vkr_historical_data <data folder> <default data folder>\n";
    return 2;
  }
  QString error;
  if (!WriteShippedHistoricalFolder(arguments.at(1), arguments.at(2), 1966, &error)) {
    err << "historical world not written: " << error << "\n";
    return 1;
  }
  return 0;
}
