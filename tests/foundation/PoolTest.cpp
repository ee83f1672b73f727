/*
 * Checks that pooled rows are reused in order and that the manager prepares a row once. SetUp
 * builds a column with a header and templates for rows and spacers; the header is not the pool's
 * own, which matters to the counts.
 */
#include "foundation/pools/Pool.h"
#include "foundation/SmallSceneTest.h"
#include "foundation/pools/PoolManager.h"
#include "platform/widgets/Image.h"

namespace {

using testing::ElementsAre;

class PoolTest : public SmallSceneTest {
protected:
    void SetUp() override {
        Build(R"(Column { id: list; Node { id: header } }
                 Component { id: row; ImageWidget { width: 100; height: 40; active: false } }
                 Component { id: spacer; Node {} })");
        list = Named<QQuickItem>("list");
        row = Named<QQmlComponent>("row");
    }

    QQuickItem* list = nullptr;
    QQmlComponent* row = nullptr;
};

TEST_F(PoolTest, ReusesRowsInOrderAndSkipsDestroyedOnes) {
    Patterns::Pool<Image> pool;
    // A pool without a template gives null.
    EXPECT_EQ(pool.GetActive(), nullptr);

    pool = {row, list};
    const std::vector rows{pool.GetActive(), pool.GetActive(), pool.GetActive()};
    EXPECT_EQ(pool.ActiveItems(), rows);
    EXPECT_EQ(rows[0]->mapToItem(list, {}), rows[0]->position()) << "A row must stay where its column puts it";

    delete rows[1];
    pool.DeactivateItems();
    // Get returns a free row without switching it on, so the next GetActive hands out that same
    // row.
    EXPECT_FALSE(pool.Get()->ActiveSelf());
    EXPECT_THAT((std::vector{pool.GetActive(), pool.GetActive()}), ElementsAre(rows[0], rows[2]));
    // Two rows are left, but this is the fourth one made, and its name counts the destroyed row
    // too.
    EXPECT_EQ(pool.GetActive()->objectName(), "Image_4");
}

TEST_F(PoolTest, ManagerPreparesEachRowOnceAndNeverReusesSpacers) {
    struct CountingPool : PoolHelper::PoolManager<Image> {
        using PoolManager::PoolManager;
        void InitItem(Image*) override { ++prepared; }
        int prepared = 0;
    };
    CountingPool pool(row, list, row, Named<QQmlComponent>("spacer"));
    const auto showing = [&] { return std::ranges::count_if(list->childItems(), &QQuickItem::isVisible); };

    for (int refresh = 0; refresh < 2; ++refresh) {
        pool.AllItemsOff();
        pool.GetActive();
        pool.GetActiveSecondItem();
        pool.GetActiveEmptyObject();
    }
    EXPECT_EQ(pool.prepared, 2);
    // Header, two reused rows and a new spacer per refresh: 1 + 2 + 2 = 5. The first spacer stays
    // off, so 4 show.
    EXPECT_EQ(list->childItems().size(), 5);
    EXPECT_EQ(showing(), 4);

    // Unlike AllItemsOff, this hides the header as well.
    pool.AllChildOff();
    EXPECT_EQ(showing(), 0);
}

} // namespace
