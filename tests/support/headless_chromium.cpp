/*
 * Starts a headless Chromium on a local page, either to print the loaded document or to draw it
 * into a picture. Both public calls go through RunChromium, which finds the browser, waits for it
 * and turns a missing browser, a timeout or a bad exit into a message in `failure`, which may be
 * null.
 */
#include "support/headless_chromium.h"

#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace {
// Runs the browser on the page with `extra` options; false when it failed, else its standard
// output in `output`.
bool RunChromium(const QString& page, const QStringList& extra, QString* output, QString* failure) {
  const QString browser = ChromiumPath();
  // Declared before the process, so the folder is removed only after the process object is gone.
  QTemporaryDir profile;
  if (browser.isEmpty() || !profile.isValid()) {
    if (failure) *failure = browser.isEmpty() ? QStringLiteral("chromium is not installed") : profile.errorString();
    return false;
  }
  QStringList arguments = {QStringLiteral("--headless"), QStringLiteral("--disable-gpu"),
                           QStringLiteral("--no-first-run"), QStringLiteral("--user-data-dir=") + profile.path()};
  if (geteuid() == 0) arguments << QStringLiteral("--no-sandbox");  // the sandbox refuses root
  // A file URL needs the absolute path, so a relative `page` is resolved against the current
  // directory first.
  arguments << extra << QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()).toString();
  QProcess process;
  process.start(browser, arguments);
  if (!process.waitForFinished(kChromiumSeconds * 1000)) {
    process.kill();
    // Gives the killed browser up to five seconds to end before its profile folder is deleted.
    process.waitForFinished(5000);
    if (failure) *failure = QStringLiteral("chromium did not finish in %1 s").arg(kChromiumSeconds);
    return false;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    if (failure)
      *failure = QStringLiteral("chromium failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return false;
  }
  if (output) *output = QString::fromUtf8(process.readAllStandardOutput());
  return true;
}
}  // namespace

QString ChromiumPath() {
  if (QFileInfo(QStringLiteral("/usr/bin/chromium")).isExecutable()) return QStringLiteral("/usr/bin/chromium");
  return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

QString LoadPageDom(const QString& page, QString* failure) {
  QString dom;
  return RunChromium(page, {QStringLiteral("--dump-dom")}, &dom, failure) ? dom : QString();
}

bool ShootPage(const QString& page, const QString& png, const QSize& size, QString* failure) {
  const QStringList options = {QStringLiteral("--screenshot=") + png,
                               QStringLiteral("--window-size=%1,%2").arg(size.width()).arg(size.height()),
                               QStringLiteral("--hide-scrollbars")};
  if (!RunChromium(page, options, nullptr, failure)) return false;
  // A clean exit does not prove that a picture was written; a missing file has size 0 here and
  // fails like an empty one.
  if (QFileInfo(png).size() > 0) return true;
  if (failure) *failure = QStringLiteral("chromium wrote no picture");
  return false;
}
