#pragma once
#include <QSize>
#include <QString>

// Debian's Chromium run headless on a local page, as a league member's browser opens it. Each run
// gets a fresh profile and at most kChromiumSeconds; on failure the text says why.
constexpr int kChromiumSeconds = 60;

// The browser's path, or an empty text when it is not installed.
QString ChromiumPath();
// The page's document after loading, as serialised HTML; a null text on failure.
QString LoadPageDom(const QString& page, QString* failure);
// The page drawn into `png` at `size`; false on failure.
bool ShootPage(const QString& page, const QString& png, const QSize& size, QString* failure);
