#include "platform/scene/Stage.h"
#include "platform/widgets/ScrollView.h"
#include "support/game/GameTest.h"

namespace {

class KitTest : public GameTest {
protected:
    /// Shows a piece of the kit in the middle of the screen, above the game.
    template <class T>
    std::unique_ptr<T> Show(const QByteArray& piece) {
        LaunchEmpty();
        QQmlComponent source(&Stage::Get().Engine());
        source.setData("import QtQuick; import Tessaron.Foundation; " + piece, {});
        std::unique_ptr<T> item(Instantiate<T>(&source, &Stage::Get().Overlay()));
        item->SetWorldPosition({});
        Step();
        return item;
    }
};

TEST_F(KitTest, ATextFieldShowsWhatItKeptOfTheTyping) {
    const auto field = Show<InputField>("TextField { numeric: true; characterLimit: 4 }");
    const auto shown = [&] { return field->editor->property("text").toString(); };

    Player::Type(field.get(), "۱a۲3456");
    EXPECT_EQ(field->GetText(), "1234");
    EXPECT_EQ(shown(), "1234");

    field->SetText("");
    EXPECT_EQ(shown(), "");
}

TEST_F(KitTest, DraggingAListByItsButtonsScrollsAndTapsNothing) {
    const auto list = Show<ScrollView>("ScrollList { width: 800; height: 900; Repeater { model: 20; GameButton {} } }");
    list->LayOutNow();
    int taps = 0;
    for (Button* row : Player::Seen<Button>(list.get()))
        row->onClick.Add(&scope, [&] { ++taps; });

    Player::Tap(Player::Seen<Button>(list.get()).at(1));
    EXPECT_EQ(taps, 1);

    Player::Swipe(Player::Seen<Button>(list.get()).at(4)->WorldPosition(), {0, 300, 0});
    EXPECT_GT(list->Offset().y(), 200);
    EXPECT_EQ(taps, 1);
}

} // namespace
