#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Server::API_s::Friends::Model {
struct FriendDataModel;
}

namespace Tessaron::UI {

/// A friend's marker beside the trophy road.
class FriendInRoadItemController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Image, mAvatarImg)
    SCENE_REF(Text, mNameTxt)

    void Set(const ::Server::API_s::Friends::Model::FriendDataModel& player);
    /// Slides to the height of these cups.
    void SetPosition(int totalCups);

private:
    void OnCreated() override;

    Routine _slide;
};

} // namespace Tessaron::UI
