/*
 * Leaves the log upload to the profile and opens the chat as a framed web page, with the user's id
 * and phone number in the query.
 */
#include "app/LiveSupportDesk.h"

#include "accounts/profile/Profile.h"
#include "accounts/profile/ProfileService.h"
#include "server/settings/URLManager.h"
#include "shop/web/WebViewManager.h"

#include <QUrl>

namespace Tessaron {

void LiveSupportDesk::SendLog() {
    Profile::Instance()->SendLog();
}

void LiveSupportDesk::OpenChat() {
    const auto* profile = Tessaron::Service::Profile::ProfileService::Instance();
    // A plus sign in a query can be read as a space, so "+98" must go out as "%2B98".
    const QString phone = QString::fromLatin1(QUrl::toPercentEncoding(profile->GetPhoneNumber()));
    const QString query = QString("?email=&name=%1&phone=%2&forceUpdate=True").arg(TextOf(profile->UserId()), phone);
    WebView::WebViewManager::Instance()->OpenFramed(Managers::URLTools::URLManager::Instance()->url.goftinoAddress +
                                                    query);
}

} // namespace Tessaron
