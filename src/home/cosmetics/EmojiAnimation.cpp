/*
 * Plays an emoji on an image, holding its own reference to the emoji so that the entry outlives
 * the waits.
 */
#include "home/cosmetics/EmojiAnimation.h"

#include "foundation/core/Wait.h"
#include "platform/widgets/Image.h"

Task<> PlayEmojiFrames(Image* image, CosmeticRef emoji) {
    for (const QString& frame : std::as_const(emoji->sheets)) {
        image->SetSprite(frame);
        co_await Wait::PointPointTwoSecond();
    }
    image->SetSprite(emoji->spr);
}
