#pragma once

#include "foundation/ui/PageManager.h"
#include "platform/core/Json.h"
#include "platform/widgets/InputField.h"

namespace Tessaron::UI {

/// Changes the display name: free the first time, for coins after that. The server decides and deducts.
class RenamePopUp : public PageManager {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(InputField, mNameInputField)
    SCENE_REF(Text, mPriceTxt)
    SCENE_REF(Text, mBtnPrice)
    SCENE_REF(Text, mChangeNameLbl)
    SCENE_REF(Text, errorGo)
    SCENE_REF(Button, mCloseBtn1)
    SCENE_REF(Button, mCloseBtn2)
    SCENE_REF(Button, mChangeFreeBtn)
    SCENE_REF(Button, mChangeWithCoinBtn)
    SCENE_REF(Node, mFirstTimePnl)
    SCENE_REF(Node, mSecondTimePnl)

    void Show() override;
    void HidePage();

private:
    void OnCreated() override;
    void ShowPrice() const;
    void CheckName() const;

    void ChangeFree();
    void ChangeWithCoin();
    void SendName(bool isPaid);
    Task<> Finish(Json reply, bool isPaid);

    int price = 0;
};

} // namespace Tessaron::UI
