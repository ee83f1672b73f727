/*
 * Turns events that both scenes share into a modal dialog or a short message. The error dialogs
 * first ask the concrete hub whether its no-connection page is up, and do nothing if so. Short
 * messages pass through Say, which gives them all the same duration.
 */
#include "foundation/ui/SceneHub.h"

#include "foundation/text/Localize.h"
#include "platform/Device.h"

namespace Tessaron::UI {

namespace {
constexpr int MessageSeconds = 2;
constexpr int QuestionSize = 50;
constexpr int NoticeSize = 40;
} // namespace

void SceneHub::NetworkError() {
    if (IsNoConnectionShowing())
        return;
    // Both answers call virtual methods, so the hub of the running scene decides what retrying and
    // contacting support mean.
    popUp->Show(
        Localize("ERROR_COMMON_CONNECTION"), [this] { RetryAfterNetworkError(); }, [this] { ContactSupport(); },
        Localize("TITLE_COMMON_RETRY"), Localize("TITLE_COMMON_CONTACT_SUPPORT"), QuestionSize);
}

void SceneHub::UnavailableServer() {
    ShowFatal("ERROR_COMMON_SERVICE_UNAVAILABLE");
}

void SceneHub::ServerIsUpdating() {
    ShowFatal("ERROR_COMMON_SERVER_IS_UPDATING");
}

void SceneHub::ShowFatal(const QString& messageKey) {
    if (IsNoConnectionShowing())
        return;
    // The single answer quits the app. NoticeSize is passed twice, for the message and for the
    // button caption.
    popUp->Show(
        Localize(messageKey), [] { Platform::Device::Get().Quit(); }, Localize("TITLE_COMMON_OK"), NoticeSize,
        NoticeSize, true);
}

void SceneHub::SendLogSuccessFully() {
    Say(Localize("MESSAGE_UI_LOG_SENT"), Green(), Position::Middle, SmallMessageSize);
}

void SceneHub::WrongAnswer(const QString& word) {
    Say(Localize("MESSAGE_GAME_WRONG_ANSWER", {{"Answer", word}}), Red(), Position::Top);
}

void SceneHub::CorrectAnswer(const QString& word) {
    Say(Localize("MESSAGE_GAME_CORRECT_ANSWER", {{"Answer", word}}), Green(), Position::Top);
}

void SceneHub::Say(const QString& text, QColor color, Position position, int size, Text::Font font) const {
    // Show takes the font before the size, the reverse of Say's own parameters.
    GameMessagePopUp->Show(text, color, position, font, size, MessageSeconds);
}

} // namespace Tessaron::UI
