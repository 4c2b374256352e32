/*
 * Turns local paths into file URLs and passes them to one replaceable opener shared by the whole
 * process.
 */
#include "ui/widgets/helpers/desktopopener.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
bool OpenWithDesktopServices(const QUrl& url) { return QDesktopServices::openUrl(url); }

DesktopOpener& Opener() {
  static DesktopOpener opener = OpenWithDesktopServices;
  return opener;
}
}  // namespace

bool OpenLocalPathWithDesktop(const QString& path) {
  if (path.isEmpty()) return false;
  return Opener()(QUrl::fromLocalFile(path));
}

DesktopOpener SetDesktopOpener(DesktopOpener opener) {
  // Copied before the assignment below overwrites the shared opener, so the caller can put it back
  // later.
  DesktopOpener previous = Opener();
  Opener() = opener ? std::move(opener) : DesktopOpener(OpenWithDesktopServices);
  return previous;
}
