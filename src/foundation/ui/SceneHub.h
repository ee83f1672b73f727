#pragma once

#include "foundation/ui/GameMessagePopUp.h"
#include "foundation/ui/PopUpController.h"
#include "foundation/ui/UISettings.h"
#include "platform/core/Service.h"

namespace Tessaron::UI {

class ForceUpdatePopUp;
class WebViewPopUp;

/// What the hubs of the main scene and of the tutorial have in common. Code that runs in both scenes talks to this.
class SceneHub : public Component, public ::Service<SceneHub> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Null while no scene is loaded.
    static SceneHub* Current() { return Find(); }

    SCENE_REF(Tessaron::UI::PopUpController, popUp)
    SCENE_REF_AS(Tessaron::UI::GameMessagePopUp, GameMessagePopUp, gameMessagePopUp)
    SCENE_REF_AS(UISettings, UiSetting, uiSetting)
    /// Where the pages given as templates are built.
    SCENE_REF(QQuickItem, pageLayer)
    SCENE_PAGE(UI::WebViewPopUp, WebViewPopUp, webViewPopUp)
    SCENE_PAGE(UI::ForceUpdatePopUp, ForceUpdatePopUp, forceUpdatePopUp)

    static constexpr Text::Font NormalFont = Text::Normal;
    static constexpr Text::Font BoldFont = Text::Bold;

    virtual bool IsTutorial() const = 0;
    /// Whether the in-match screen shows.
    virtual bool InMatch() const = 0;
    virtual void HideBusyOverlay() = 0;
    virtual void ShowNoConnection() = 0;
    virtual bool IsNoConnectionShowing() const = 0;
    virtual void ShowForceUpdate() { ForceUpdatePopUp.base->Show(); }

    /// The three error dialogs. They give way to the no-connection page.
    virtual void NetworkError();
    virtual void UnavailableServer();
    virtual void ServerIsUpdating();

    virtual void SendLogSuccessFully();
    void WrongAnswer(const QString& word);
    void CorrectAnswer(const QString& word);

protected:
    using Position = UI::GameMessagePopUp::MessagePosition;
    static constexpr int MessageSize = 80;
    static constexpr int SmallMessageSize = 70;

    /// The two answers of the network-error dialog.
    virtual void RetryAfterNetworkError() = 0;
    virtual void ContactSupport() = 0;

    void Say(const QString& text, QColor color, Position position, int size = MessageSize,
             Text::Font font = NormalFont) const;
    QColor Red() const { return UiSetting->mRedColor; }
    QColor Green() const { return UiSetting->mGreenColor; }

private:
    void ShowFatal(const QString& messageKey);
};

} // namespace Tessaron::UI
