#pragma once
#include <QString>
#include <functional>

class QUrl;

// Asks the desktop to open a local file or folder with its default application. Everything that
// hands the user a file or folder goes through it, so a test can put its own opener in place and
// launch nothing.
using DesktopOpener = std::function<bool(const QUrl&)>;

// Opens `path` as a local-file address; false when the path is empty or the desktop could not.
bool OpenLocalPathWithDesktop(const QString& path);
// Puts `opener` in place of the desktop's and returns the one it replaces; an empty opener puts
// the desktop's back.
DesktopOpener SetDesktopOpener(DesktopOpener opener);
