/*
 * Fills award views from the store's league awards, matching them by position; the texts appear
 * before their pictures have downloaded.
 */
#include "social/rankings/AwardView.h"

#include "foundation/log/Log.h"
#include "foundation/util/TextureDownloader.h"
#include "platform/core/Checked.h"
#include "shop/store/StoreManager.h"

namespace UI::PopUps::Achievement::Items {

Task<> AwardView::Setup(QString pictureUrl, QString description) {
    txt->SetText(description);
    co_await Utilities::TextureDownloaderExtensions::DownloadTextureAsync(image, pictureUrl);
}

Task<> AwardView::ShowLeagueAwards(QList<AwardView*> views) {
    try {
        const auto products = co_await Tessaron::Server::StoreManager::Instance()->GetLeagueAwards();
        for (int index = 0; AwardView * view : views) {
            // With three views and two products the third lookup throws, and the handler below
            // hides the two views already shown.
            const auto& product = At(products, index++);
            view->SetActive(true);
            // Each view runs its own download, so a slow picture does not hold up the others.
            view->Run(view->Setup(product.image, product.description));
        }
    } catch (const Error& error) {
        Log::Error("cant get league awards " + error.Message());
        for (AwardView* view : views)
            view->SetActive(false);
    }
}

} // namespace UI::PopUps::Achievement::Items
