#include "ui/screens/fictional/startfictionalgamedialog.h"

namespace {
constexpr int kWidth = 900;
constexpr int kHeight = 600;
}  // namespace

StartFictionalGameDialog::StartFictionalGameDialog(QWidget* parent, const QString& title, const QString& text,
                                                   const QString& ok, const QString& cancel, const QString& help)
    : BaseDialog(parent, kWidth, kHeight, title, text, ok, cancel, help) {}

void StartFictionalGameDialog::import() { imported = true; }
