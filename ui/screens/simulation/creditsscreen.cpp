/*
 * Builds a placeholder page with a BACK button that emits openStartScreen; saving and refreshing
 * do nothing.
 */
#include "ui/screens/simulation/creditsscreen.h"

#include <QPushButton>

CreditsScreen::CreditsScreen(QWidget* parent) : ScreenBase(parent, kScreenId) {
  LayOutPlaceholderScreen(this, tr("Credits"));
  auto* back = new QPushButton(tr("BACK"), this);
  back->setObjectName(QStringLiteral("credits_back"));
  // Placed 50 pixels above the bottom edge, or at the top on a lower screen.
  back->setGeometry(20, qMax(0, height() - 50), 100, 30);
  connect(back, &QPushButton::clicked, this, [this] { emit openStartScreen(false); });
}

CreditsScreen::~CreditsScreen() { SaveToHistory(); }

void CreditsScreen::SaveToHistory() {}

void CreditsScreen::updateScreen() {}
