#pragma once

#include "foundation/pools/Pool.h"
#include "match/matchmaking/MatchMakingSearchItemController.h"
#include "platform/widgets/Text.h"

namespace Tessaron::UI {

/// A player's card on a page that comes before a match; also known as MatchMakingPopUp::PlayerData.
class MatchMakingCard : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Image, avatarImg)
    SCENE_REF(Text, nameTxt)
    SCENE_REF(Text, levelTxt)
    SCENE_REF(Text, cupTxt)
    /// What pops in, in this order, when the card is filled.
    SCENE_LIST(Node, animationGo)
    SCENE_REF(QQmlComponent, searchItemTemplate)
    /// The search avatars fly between these two siblings.
    SCENE_REF(Node, spawnPosition)
    SCENE_REF(Node, killPosition)

    void SetInfo(const QString& name, const QString& level, const QString& cups, const QString& avatarSprite);
    void SetAvatar(const QString& sprite) const { avatarImg->SetSprite(sprite); }
    /// Lets avatars fly through the card until Found or ResetData.
    void StartSearch();
    void StartSearching() { StartSearch(); }
    void Found();
    void ResetData();

private:
    void OnCreated() override;
    Task<> SpawnAvatars();

    Patterns::Pool<::UI::Pages::MatchMaking::MatchMakingSearchItemController> pool;
    Sequence sequence;
    Routine _search;
};

} // namespace Tessaron::UI
