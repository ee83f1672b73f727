#pragma once

#include "foundation/ui/PageManager.h"

namespace Tessaron::Server {
struct UserInfoDataModel;
}

namespace Tessaron::UI {

/// A friend's invitation to a match.
class FriendlyMatchRequestPopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mMsgTxt)
    SCENE_REF(Button, mBtn)
    /// Only closes; the friend is not told.
    SCENE_REF(Button, mCancellBtn)

    void ReceivedMatchRequest(const QString& message, const QString& friendId, int size);
    Task<> AcceptFriendlyMatchRequest(QString friendId);
    void StartGame(const Server::UserInfoDataModel& host, const QString& friendId, int gameId);
    void Hide() override;
};

} // namespace Tessaron::UI
