/*
 * Asks for a rating and records the answer in two places: the rules kept by the result pop-up, and
 * analytics. The rate button leads to Rate(), while the close button and the back action lead to
 * NoButton(), so dismissing the pop-up counts as a negative answer. Both close it through Hide(),
 * which also calls EndShow() on the UI manager.
 */
#include "home/settings/RateUsPopUp.h"

#include "foundation/analytics/AnalyticsManager.h"
#include "foundation/ui/BackManager.h"
#include "foundation/ui/UIManager.h"
#include "foundation/util/BuildSwitcher.h"
#include "match/result/ResultPopUp.h"
#include "platform/Device.h"
#include "server/settings/DeploymentSettings.h"
#include "shop/payment/StoreVariables.h"

namespace Tessaron::UI {

using InAppPurchase::ConstantsEnums::AppStore;
using Platform::Activity;
using Server::Analytics;

namespace {

void ReportAnswer(const QString& type) {
    AnalyticsManager::Instance()->SendEvent(Analytics::RateUsFeedbackQuestionAnswered, {{Analytics::Type, type}});
}

void OpenRatingPage() {
    const auto& store = Server::DeploymentSettings::Get().store;
    auto& device = Platform::Device::Get();
    // Two stores are opened as an activity of their own package with a link to this app; the third
    // gets the ordinary store link.
    switch (BuildSwitcher::Store()) {
    case AppStore::CafeBazaar:
        device.StartActivity({store.bazaarPackage, Activity::ActionEdit, "bazaar://details?id=" + store.appPackage});
        break;
    case AppStore::Myket:
        device.StartActivity({store.myketPackage, Activity::ActionView, "myket://comment?id=" + store.appPackage});
        break;
    case AppStore::GooglePlay:
        device.OpenUrl(StoreVariables::Instance()->GetStoreLink());
        break;
    }
}

} // namespace

void RateUsPopUp::OnCreated() {
    PageManager::OnCreated();
    Bind(mRateBtn, [this] { Rate(); });
    backBtn->onClick.Set(this, [this] { NoButton(); });
}

void RateUsPopUp::Show() {
    PageManager::Show();
    BackManager::Instance()->AddBack([this] {
        // The entry outlives an answer given with a button, and must not count as a second one.
        if (IsOpen())
            NoButton();
    });
}

// Records no answer by itself; that is left to Rate() and NoButton().
void RateUsPopUp::Hide() {
    PageManager::Hide();
    UIManager::Instance()->EndShow();
}

void RateUsPopUp::Rate() {
    // VotedDone() marks a given vote, where a refusal only calls Save() on the same rules.
    UIManager::Instance()->ResultPopUp->rateUsPopUpRules.VotedDone();
    Hide();
    ReportAnswer("positive");
    OpenRatingPage();
}

void RateUsPopUp::NoButton() {
    Hide();
    UIManager::Instance()->ResultPopUp->rateUsPopUpRules.Save();
    ReportAnswer("negative");
}

} // namespace Tessaron::UI
