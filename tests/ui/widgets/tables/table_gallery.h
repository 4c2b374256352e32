#pragma once
// The gallery pictures of tables: a page of the skin's home-screen look at one screen size with
// one table filling it, and the page's picture written to VKR_SHOTS_DIR as "<stem>_<w>x<h>.png".
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include "ui/widgets/tables/table.h"

struct TableGalleryPage {
  explicit TableGalleryPage(const QSize& size) {
    window.setObjectName(QStringLiteral("HomeScreen"));
    window.setAttribute(Qt::WA_StyledBackground);
    window.resize(size);
  }
  // The table takes the page less a margin, with the shared header and its sorting.
  template <class RecordTable>
  RecordTable* Place(RecordTable* table) {
    table->setObjectName(QStringLiteral("alternate_row_color"));
    table->setHeader(new Header(table));
    table->EnableHeaderSorting();
    table->setGeometry(10, 10, window.width() - 20, window.height() - 20);
    return table;
  }
  void Save(const QString& stem) {
    const QImage picture = window.grab().toImage();
    ASSERT_EQ(picture.size(), window.size());
    const QString shots = qEnvironmentVariable("VKR_SHOTS_DIR");
    if (shots.isEmpty()) return;
    ASSERT_TRUE(QDir().mkpath(shots));
    EXPECT_TRUE(picture.save(
        QDir(shots).filePath(QStringLiteral("%1_%2x%3.png").arg(stem).arg(picture.width()).arg(picture.height()))));
  }
  QWidget window;
};
