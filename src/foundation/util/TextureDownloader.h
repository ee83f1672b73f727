#pragma once

#include "platform/core/Task.h"
#include "platform/widgets/Image.h"

#include <QPointer>

namespace Utilities::TextureDownloader {

/// Downloads a picture into the image, showing the indicator meanwhile. A failure is logged and leaves the old picture.
Task<> DownloadTextureAsync(QString url, QPointer<Image> targetImage, QPointer<Node> loadingIndicator = {});

} // namespace Utilities::TextureDownloader

namespace Utilities::TextureDownloaderExtensions {

/// The same with the image hidden until the download has ended.
Task<> DownloadTextureAsync(QPointer<Image> targetImage, QString url, QPointer<Node> loadingIndicator = {});

} // namespace Utilities::TextureDownloaderExtensions
