// Writes the shipped fictional quick-start worlds, their master databases, nation flags and "ethnicities.txt"
// below the folder given second, from the world plan of the data folder given first.
#include <QCoreApplication>
#include <QTextStream>

#include "world/helper/shippedworlds.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  QTextStream err(stderr);
  bool seedOk = arguments.size() == 3;
  const quint32 seed = arguments.size() == 4 ? arguments.at(3).toUInt(&seedOk) : 2015;
  if (!seedOk) {
    err << "usage: vkr_world_data <data folder> <default data folder> [seed]\n";
    return 2;
  }
  QString error;
  if (!WriteShippedWorlds(arguments.at(1), arguments.at(2), seed, &error)) {
    err << "shipped worlds not written: " << error << "\n";
    return 1;
  }
  return 0;
}
