// Writes the face kit's data (models, control set, reference face, skin details, hair and beard
// styles) into the "facegen" folder given.
#include <QCoreApplication>
#include <QTextStream>

#include "faces/facedatawriter.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  QTextStream err(stderr);
  if (arguments.size() != 2) {
    err << "usage: vkr_face_data <facegen folder>\n";
    return 2;
  }
  QString problem;
  if (!WriteFaceKitData(arguments.at(1), &problem)) {
    err << "face data not written: " << problem << "\n";
    return 1;
  }
  return 0;
}
