// Writes the shipped historical quick-start world below the folder given as the one argument.
#include <QCoreApplication>
#include <QTextStream>

#include "world/leagues/historicalquickstart.h"
#include "world/records/base/random.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  QTextStream err(stderr);
  if (arguments.size() != 2) {
    err << "usage: vkr_historical_data <data folder>\n";
    return 2;
  }
  RandSeedValue(1);  // the records' constructors draw nothing today; keep the output fixed anyway
  QString error;
  if (!WriteShippedHistoricalWorld(arguments.at(1), &error)) {
    err << "historical world not written: " << error << "\n";
    return 1;
  }
  return 0;
}
