/*
 * Declares the rows for the kinds of prize, each filling in the hooks that LeagueItem calls while
 * it shows and claims one. The coin row derives from LeagueItem directly, while avatars, emojis
 * and chats share LeagueCosmeticItem, which settles how they are claimed and leaves their look and
 * description to them.
 */
#pragma once

#include "social/road/LeagueItem.h"

namespace Tessaron::UI {

/// The row of a coin prize.
class LeagueItemController : public Tessaron::UI::LeagueItem {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, mRewardTxt)
    SCENE_REF(Image, mRewardIcon)

private:
    // The hooks can be private because LeagueItem reaches them through virtual calls.
    void ShowPrize() override;
    Faces FacesIn(const UISettings& theme) const override;
    QString Description() const override;
    Task<bool> HandOver(QVector3D tapPosition) override;
};

/// The row of a prize that a store order adds to the player's belongings.
class LeagueCosmeticItem : public Tessaron::UI::LeagueItem {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    // Gives the avatar faces by default; protected, so that a derived row can also call it.
    Faces FacesIn(const UISettings& theme) const override;

private:
    void KeepClaim() override;
    /// Whether the player owns the item afterwards.
    Task<bool> HandOver(QVector3D tapPosition) override;
};

class LeagueAvatarItemController : public Tessaron::UI::LeagueCosmeticItem {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Image, mIconImg)

private:
    void ShowPrize() override;
    QString Description() const override { return "Avatar : " + item.title + ' '; }
};

// Does not override FacesIn, so its button has the same faces as an avatar's.
class LeagueEmojiItemController : public Tessaron::UI::LeagueCosmeticItem {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Image, mIconImg)

private:
    void ShowPrize() override;
    QString Description() const override { return "Emoji : " + item.title + ' '; }
};

// Shows its prize as text instead of a picture, with button faces of its own.
class LeagueChatItemController : public Tessaron::UI::LeagueCosmeticItem {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Text, chatTxt)

private:
    void ShowPrize() override;
    Faces FacesIn(const UISettings& theme) const override;
    QString Description() const override { return "Chat : " + item.title + ' '; }
};

} // namespace Tessaron::UI
