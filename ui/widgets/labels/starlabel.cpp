#include "ui/widgets/labels/starlabel.h"

#include <QPixmap>
#include <cmath>

#include "world/players/player.h"
#include "world/records/store/worldlists.h"
#include "world/skin/skinfiles.h"
#include "world/staff/personal.h"

namespace {
constexpr double kMaxStars = 5.0;

// The team of the manager who has the turn; null when nobody has it.
const CTeam* ViewingTeam() {
  const CPersonal* manager = GetPersonalByIndex(g_CurrentManager);
  return manager ? GetTeamByIndex(manager->team) : nullptr;
}
}  // namespace

StarLabel::StarLabel(QWidget* parent, CPlayer* player, bool potential, bool small) : QLabel(parent) {
  SetStars(player, potential, small, false);
}

void StarLabel::SetStars(CPlayer* player, bool potential, bool small, bool smaller) {
  if (!player) return;
  const CTeam* team = ViewingTeam();
  double stars = (potential ? player->GetEstimatedPotential(team) : player->GetEstimatedAbility(team)) * 0.5;
  if (stars > kMaxStars) stars = kMaxStars;
  const int full = stars > 0.0 ? static_cast<int>(stars) : 0;
  const bool half = std::round(stars) > full;

  int width = small ? (smaller ? 13 : 15) : 25;
  int height = small ? 15 : 25;
  // A label given a width narrower than five stars shows them smaller and whole, not the last one
  // cut (a label not sized yet keeps the stars' own size).
  const int places = static_cast<int>(kMaxStars);
  if (testAttribute(Qt::WA_Resized) && this->width() > 0 && this->width() < places * width) {
    const int fit = qMax(1, this->width() / places);
    height = qMax(1, height * fit / width);
    width = fit;
  }
  for (QLabel* old : findChildren<QLabel*>()) {
    old->hide();
    old->deleteLater();
  }
  auto addStar = [&](int slot, const QPixmap& picture) {
    auto* star = new QLabel(this);
    star->setGeometry(slot * width, 0, width, height);
    star->setScaledContents(true);
    star->setPixmap(picture);
    star->show();
  };
  const QPixmap fullStar = LoadStarIcon(potential);
  for (int k = 0; k < full; ++k) addStar(k, fullStar);
  if (half) addStar(full, LoadHalfStarIcon(potential));
}
