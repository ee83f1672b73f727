/*
 * Shows one announcement with either a single button or a choice of following its link. Set keeps
 * the event's data for OpenLink, and every button ends in Hide, which lets the feed go on.
 */
#include "home/news/NewsPopUp.h"

#include "foundation/util/NetworkHelper.h"
#include "home/news/NewsController.h"
#include "home/news/NewsKeys.h"
#include "platform/Device.h"

namespace Tessaron::UI {

using Controller::NewsController;
namespace Keys = Server::NewsKeys;

void NewsPopUp::OnCreated() {
    PageManager::OnCreated();
    Bind(mOkBtn, [this] { Hide(); });
    Bind(mNoBtn, [this] { Hide(); });
    Bind(mYesBtn, [this] { OpenLink(); });
}

void NewsPopUp::Set(const NewsItem& item) {
    nowNews = item.data;
    mMessageTxt->SetText(nowNews[Keys::message].ToText());
    mTitleTxt->SetText(nowNews[Keys::title].ToText());
    // Acknowledged only here, once it is on screen, so an announcement that was held but not shown
    // can return.
    NewsController::Instance()->News.Acknowledge(item);

    const bool hasLink = !nowNews[Keys::url].ToText().isEmpty();
    mQuestion->SetActive(hasLink);
    mOkBtn->SetActive(!hasLink);
}

void NewsPopUp::OpenLink() {
    Platform::Device::Get().OpenUrl(Helpers::NetworkHelper::GetUrl(nowNews[Keys::url].ToText()));
    Hide();
}

void NewsPopUp::Hide() {
    PageManager::Hide();
    NewsController::Instance()->FinishShowing();
}

} // namespace Tessaron::UI
