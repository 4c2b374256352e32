// Paints the default skin's pictures into the skin folder given first and the three default
// pictures into the "misc" folder given second.
#include <QCoreApplication>
#include <QTextStream>

#include "world/skin/skinpictures.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  QTextStream err(stderr);
  if (arguments.size() != 3) {
    err << "usage: vkr_skin_images <skin folder> <misc folder>\n";
    return 2;
  }
  QString error;
  if (!WriteSkinPictures(arguments.at(1), arguments.at(2), &error)) {
    err << "skin pictures not written: " << error << "\n";
    return 1;
  }
  return 0;
}
