/*
 * Declares the concrete catalogue cells on top of BaseShopView. Avatars act as soon as they are
 * selected; emojis and phrases share the deck behaviour, where selection changes the background
 * and reveals the use button. Each constructor passes the text key that names its kind in
 * messages.
 */
#pragma once

#include "shop/cosmetics/BaseShopView.h"

namespace Items::Store {

/// Selecting an owned avatar makes it the player's.
class AvatarShopView : public Items::Store::BaseShopView {
    Q_OBJECT
    QML_ELEMENT

public:
    AvatarShopView() : BaseShopView("TITLE_COMMON_AVATAR") {}

    // Marks the avatar now in use; set in AfterSetup.
    SCENE_REF(Node, tickGo)

private:
    void AfterSetup() override;
    void Select() override;
    void Confirm(PurchaseType type, Action buy, int price) override;
};

/// A cell whose item, once selected, offers to go into a deck.
class DeckShopView : public Items::Store::BaseShopView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Image, backgroundImage)
    SCENE_VALUE(QString, selectSpr, "qrc:/art/plates/panel-own.svg")
    SCENE_VALUE(QString, defaultSpr, "qrc:/art/plates/panel.svg")

protected:
    using BaseShopView::BaseShopView;

    // Runs at the end of Setup and also from TurnOffUseBtn, so a fresh cell and a deselected one
    // look the same.
    void AfterSetup() override { ShowSelected(false); }
    void ShowSelected(bool selected) const;
};

class EmojiShopView : public Items::Store::DeckShopView {
    Q_OBJECT
    QML_ELEMENT

public:
    EmojiShopView() : DeckShopView("TITLE_COMMON_EMOJI") {}

    // Stops the former emoji's animation before the cell takes the new item.
    BaseShopView* Setup(const CosmeticRef& item) override;

private:
    void Select() override;
    void Use() override;
    void ShowInsufficientXpMessage(int level) override;
    void Confirm(PurchaseType type, Action buy, int price) override;
    void ShowAnimation();

    // The animation on mainImage. It belongs to the item shown when it was started, so it must not
    // run on past a Setup.
    Routine _frames;
};

class ChatShopView : public Items::Store::DeckShopView {
    Q_OBJECT
    QML_ELEMENT

public:
    ChatShopView() : DeckShopView("TITLE_COMMON_CHAT") {}

private:
    void Select() override;
    void Use() override;
    void Confirm(PurchaseType type, Action buy, int price) override;
};

} // namespace Items::Store
