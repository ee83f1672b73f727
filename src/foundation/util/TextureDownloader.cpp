/*
 * Fetches a picture over HTTP and puts it into an image, with an optional indicator switched on
 * around the request. The second entry point wraps the first and hides the image for as long as it
 * runs. Widgets are held through QPointer, so one that is destroyed during the wait reads as null
 * afterwards and is passed over.
 */
#include "foundation/util/TextureDownloader.h"

#include "foundation/log/Log.h"
#include "platform/Http.h"

#include <QUrl>

namespace Utilities {
namespace {

// Null is normal here: the indicator is optional, and either node may be gone after a wait.
void Switch(Node* node, bool active) {
    if (node)
        node->SetActive(active);
}

} // namespace

Task<> TextureDownloader::DownloadTextureAsync(QString url, QPointer<Image> targetImage,
                                               QPointer<Node> loadingIndicator) {
    // An answer that lost the picture's address leaves the placeholder, rather than asking the server for nothing.
    if (const QUrl address(url); address.isRelative()) {
        Log::Warning("No address for a texture: {Url}", url);
        co_return;
    }
    Switch(loadingIndicator, true);
    const Platform::HttpResponse response = co_await Platform::Http::Get().Send({.url = url});
    // A failed request and a body that cannot be decoded both give a null image, so one test
    // covers them.
    const QImage texture = response.IsSuccess() ? QImage::fromData(response.body) : QImage();
    if (texture.isNull())
        Log::Warning("Error downloading texture from {Url}: {Error}", url,
                     response.IsSuccess() ? "The reply is not a picture" : response.error);
    else if (targetImage)
        targetImage->SetTexture(texture);
    Switch(loadingIndicator, false);
}

Task<> TextureDownloaderExtensions::DownloadTextureAsync(QPointer<Image> targetImage, QString url,
                                                         QPointer<Node> loadingIndicator) {
    Switch(targetImage, false);
    co_await TextureDownloader::DownloadTextureAsync(url, targetImage, loadingIndicator);
    // A failed reply ends the inner task normally, so the image comes back with its old picture.
    Switch(targetImage, true);
}

} // namespace Utilities
