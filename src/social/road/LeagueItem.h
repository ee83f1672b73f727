#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Button.h"
#include "social/road/LeagueModel.h"

class UISettings;

namespace Tessaron::UI {

/// A prize's row on the trophy road, with the claim that all kinds of prize share.
class LeagueItem : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Button, mClaimBtn)
    SCENE_REF(Text, mCupTxt)
    SCENE_STATE(bool, reached, Reached, false)
    SCENE_STATE(bool, claimed, Claimed, false)

    LeagueItem* Set(const LeagueModel& prize, double x, double y);
    void SetClaimBtn();
    /// The server alone decides: afterwards the road and the player are loaded again and shown as they are.
    Task<> Claim();

    LeagueModel item;

protected:
    struct Faces {
        QString unreach;
        QString useable;
        QString used;
    };

    virtual void ShowPrize() = 0;
    /// Runs before the claim is sent.
    virtual void KeepClaim() {}
    virtual Faces FacesIn(const UISettings& theme) const = 0;
    /// The prize as analytics name it.
    virtual QString Description() const = 0;
    /// The last step of a claim. False when the prize was refused.
    virtual Task<bool> HandOver(QVector3D tapPosition) = 0;

private:
    void OnCreated() override;
};

} // namespace Tessaron::UI
