// One inbox refresh over 5,000 listed messages in a world of 20,000 inbox entries: the manager's
// mail, a quarter of it transactions, listed under the Transactions filter.
#include <benchmark/benchmark.h>

#include <QWidget>

#include "fixtures/fixture_world.h"
#include "fixtures/inbox_world.h"
#include "ui/screens/manager/managernewsscreen.h"
#include "ui/shell/basescreen.h"
#include "ui/widgets/tables/table.h"
#include "world/records/database/newsstore.h"
#include "world/records/messagekinds.h"
#include "world/records/store/worldlists.h"

namespace {

void BM_InboxRefresh(benchmark::State& state) {
  FixtureWorld world;
  InboxWorld w = BuildInboxWorld(world);
  const QDate today = InboxWorld::Today();
  for (int i = 3; i < 20000; ++i)
    AddInboxMessage(w.manager, i % 4 == 0 ? NewsCategory::kTransactions : NewsCategory::kGeneral,
                    today.addDays(-(i % 400)), QStringLiteral("Message %1").arg(i));
  g_ContentLeft = 0;
  g_ContentTop = 0;
  g_ContentWidth = 1280;
  g_ContentHeight = 633;
  QWidget window;
  window.resize(1280, 633);
  auto* screen = new ManagerNewsScreen(&window, -1);
  screen->filter = kNewsTransactions;
  screen->updateScreen();
  if (screen->table->topLevelItemCount() != 5000) state.SkipWithError("not 5,000 rows");
  for (auto _ : state) screen->updateScreen();
}
BENCHMARK(BM_InboxRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
