#include "world/order/geographyorder.h"

#include <QStringView>

#include "world/records/geography.h"

namespace {

// The name a nation sorts by: without a leading "The " (case-sensitive, with the space).
QStringView SortName(const QString& name) {
  static const QString kArticle = QStringLiteral("The ");
  QStringView view(name);
  return view.startsWith(kArticle) ? view.mid(kArticle.size()) : view;
}

}  // namespace

bool SortNationsByName(const CNation* a, const CNation* b) { return SortName(a->name) < SortName(b->name); }

bool SortCitiesByPopulationDesc(const CCity* a, const CCity* b) { return a->population > b->population; }
