#pragma once

#include "home/cosmetics/Cosmetic.h"
#include "platform/core/Task.h"

class Image;

/// Shows the emoji's frames one after the other, and then its still picture. Run it in a scope that ends with the
/// image.
Task<> PlayEmojiFrames(Image* image, CosmeticRef emoji);
