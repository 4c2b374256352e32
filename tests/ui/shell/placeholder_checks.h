#pragma once
// The two shapes of a page or dialog that shows nothing but its title: the checks the README's
// list of pages not built and the walk of every opener and menu entry share.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "ui/shell/screenbase.h"

// The placeholder's title when `screen` is laid out as an empty page with its title
// (LayOutPlaceholderScreen) and at most a button to leave it; empty otherwise.
inline QString PlaceholderTitle(const QWidget& screen) {
  auto* title = screen.findChild<QLabel*>(QStringLiteral("screen_title"), Qt::FindDirectChildrenOnly);
  if (!title) return QString();
  for (QWidget* child : screen.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child != title && !qobject_cast<QPushButton*>(child)) return QString();
  return title->text();
}

// A dialog with nothing but its title and its buttons.
inline bool IsEmptyDialog(const BaseDialog& dialog) {
  for (QWidget* child : dialog.panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child != dialog.header && !qobject_cast<QPushButton*>(child)) return false;
  return true;
}
