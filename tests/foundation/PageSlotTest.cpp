/*
 * Checks how a slot builds its page from a QML template, hands out the same page afterwards and
 * reports one that has the wrong class or cannot be built. SetUp prepares a good template and two
 * bad ones, and Fill assigns one of them under the name hudPage. MessageOf turns a thrown error
 * into text, so the tests can look for that name.
 */
#include "foundation/SmallSceneTest.h"
#include "foundation/ui/PageManager.h"

namespace {

using testing::HasSubstr;

/// A hub's slots, filled with templates as a scene fills them.
class PageSlotTest : public SmallSceneTest {
protected:
    void SetUp() override {
        Build(R"(Node { id: layer }
                 Component { id: page; PageManager { mAnimator: root; Animator { id: root } } }
                 Component { id: behaviour; Behaviour {} }
                 Component { id: unwired; PageManager {} })");
        layer = Named("layer");
    }

    template <class Slot>
    void Fill(Slot& slot, const QString& id) {
        // The slot receives the address of the layer field, not its value, so the field has to
        // outlive the slot. The slots are locals of the tests, which end before the fixture does.
        Base(slot).Assign(Named<QQmlComponent>(id), &layer, "hudPage");
    }

    static PageSlot& Base(PageSlot& slot) { return slot; }
    template <class Page>
    static PageSlot& Base(PageRef<Page>& ref) {
        return ref.base;
    }

    static std::string MessageOf(const std::function<void()>& reach) {
        try {
            reach();
        } catch (const Error& error) {
            return error.Message().toStdString();
        }
        // No test looks for this text, so a reach that fails to throw fails its check too.
        return "no error";
    }

    QQuickItem* layer = nullptr;
};

TEST_F(PageSlotTest, APageOfAnotherClassIsRefusedWithTheSlotsName) {
    PageRef<PageManager> ref;
    Fill(ref, "behaviour");
    EXPECT_THAT(MessageOf([&] { ref.get(); }), HasSubstr("The page hudPage is a Component, not a PageManager"));
    // Built all the same, and refused at every reach.
    EXPECT_THAT(MessageOf([&] { ref.IfBuilt(); }), HasSubstr("hudPage"));
    EXPECT_THAT(MessageOf([&] { ref->Show(); }), HasSubstr("hudPage"));
    // Unlike the other reaches, this question answers false for a page of the wrong class and does
    // not throw.
    EXPECT_FALSE(ref.IsShowing());

    PageRef<PageManager> right;
    Fill(right, "page");
    // IfBuilt just looks and builds nothing; the page appears with the first get below.
    EXPECT_EQ(right.IfBuilt(), nullptr);
    ASSERT_NE(right.get(), nullptr);
    EXPECT_EQ(right.IfBuilt(), right.get());
    EXPECT_EQ(right->parentItem(), layer);
}

TEST_F(PageSlotTest, APageBuiltAheadThatFailsIsReportedOnceAndLeftToItsReach) {
    PageSlot slot;
    Fill(slot, "unwired");
    // The build is asked for in three frames, yet one report is expected, so a failure must not be
    // reported again every frame.
    for (int frame = 0; frame < 3; ++frame) {
        slot.BuildAhead();
        Step();
    }
    const QStringList reported = TakeUnobserved();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_THAT(reported[0].toStdString(), HasSubstr("Cannot build the page hudPage: Cannot build"));
    EXPECT_THAT(reported[0].toStdString(), HasSubstr("mAnimator"));

    // The reach tries again, and says so.
    EXPECT_THAT(MessageOf([&] { slot.Get(); }), HasSubstr("Cannot build the page hudPage"));
    EXPECT_EQ(slot.IfBuilt(), nullptr);

    PageSlot ahead;
    Fill(ahead, "page");
    ahead.BuildAhead();
    EXPECT_NE(ahead.IfBuilt(), nullptr);
}

} // namespace
