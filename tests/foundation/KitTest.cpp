/*
 * Puts single QML pieces on the stage's overlay and checks them under typing, tapping, dragging
 * and a lower resolution. Show builds the piece from a snippet, centres it and takes one step
 * before handing it over. The test owns the result, so the piece goes away with the test's
 * pointer.
 */
#include "platform/scene/Stage.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "support/game/GameTest.h"

namespace {

class KitTest : public GameTest {
protected:
    /// Shows a piece of the kit in the middle of the screen, above the game.
    template <class T>
    std::unique_ptr<T> Show(const QByteArray& piece) {
        LaunchEmpty();
        // The component is needed just for the creation; the item lives on after this local is
        // gone.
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

    // Seven characters go in: the letter is dropped without using up a place, the Persian digits
    // become 1 and 2, and the limit of 4 cuts off 5 and 6.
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

    // The drag begins on a button, so the press lands there first; a count still at 1 shows that
    // scrolling took the press over.
    Player::Swipe(Player::Seen<Button>(list.get()).at(4)->WorldPosition(), {0, 300, 0});
    EXPECT_GT(list->Offset().y(), 200);
    EXPECT_EQ(taps, 1);
}

// Mean difference of the channels, from 0 to 255.
double Difference(const QImage& one, const QImage& other) {
    const QImage a = one.convertToFormat(QImage::Format_RGB32);
    const QImage b = other.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // Three channels are summed for each pixel, so pure red against black gives 255 / 3 = 85. Both
    // pictures must have the same size, as the loops take their bounds from the first.
    return sum / (3.0 * a.width() * a.height());
}

// Painted at a quarter of the resolution, a picture is stretched over the same place and looks nearly the same.
TEST_F(KitTest, APictureAtALowerResolutionCoversTheSamePlace) {
    for (const QByteArray piece :
         {"Icon { size: 600; sprite: 'qrc:/art/rays.svg' }", "Pill { width: 700; height: 160; color: 'red' }"}) {
        const auto image = Show<Image>(piece);
        image->setVisible(false);
        Step();
        const QImage without = Picture("without");
        image->setVisible(true);
        Step();
        const QImage full = Picture("full");
        image->SetResolution(0.25);
        Step();
        const QImage low = Picture("low");

        // The empty place is the yardstick: a low picture drawn too small or elsewhere would
        // differ from the full one nearly as much as no picture does.
        EXPECT_GT(Difference(without, full), 4 * Difference(low, full)) << piece.constData();
    }
}

} // namespace
