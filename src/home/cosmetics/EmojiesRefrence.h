#pragma once

#include "home/cosmetics/AuthoredCosmetics.h"
#include "home/cosmetics/CosmeticList.h"
#include "platform/core/Scope.h"

/// The catalogues of emoji and chat phrases, filled at every login, and the player's choice of them for matches.
class EmojiesRefrence {
public:
    using EmojiData = CosmeticData;
    using EmojiClass = Cosmetic;

    struct EmojiSaveKeys {
        static constexpr auto CanUseChat = "CanUseChat";
    };

    static EmojiesRefrence* Instance();

    /// The emoji, then the phrases. A failure reaches the caller.
    Task<> LoadFromServer();
    /// The emoji and the chat switch.
    Task<> LoadFromServer(Action doneAction);
    Task<> LoadPremadeTextsFromServer(Action doneAction = {});

    void SortEmojiList(const Action& doneAction = {});
    void SortChatList(const Action& doneAction = {});

    CosmeticRef GetEmojiItemByName(const QString& code) const { return emojiStoreItem.Find(code); }
    CosmeticRef GetChatItemByName(const QString& code) const { return chatList.Find(code); }
    /// The phrase, or the empty text.
    QString GetChatByName(const QString& code) const;
    /// The product id of the emoji or else the phrase with that code, or 0.
    int GetIndexByName(const QString& code) const;
    /// The picture of that authored emoji, or of the first when there are not so many.
    QString GetEmojiByIndex(int index) const;

    void UnlockEmojiItem(const QString& code) const { emojiStoreItem.Unlock(code); }
    void UnlockChatItem(const QString& code) const { chatList.Unlock(code); }
    void UpdateBoughtEmojies() const { emojiStoreItem.UnlockFreeItems(); }
    void UpdateBoughtPremadeText() const { chatList.UnlockFreeItems(); }
    std::vector<QString> GetUnlockedEmojis(int level) const { return emojiStoreItem.UnlockedAt(level); }
    std::vector<QString> GetUnlockedChats(int level) const { return chatList.UnlockedAt(level); }

    void LoadChatState();
    /// Flips the chat switch and stores it.
    void SetChatState();

    CosmeticList emojiStoreItem;
    CosmeticList chatList;
    /// While it is off, a match neither shows nor sends emoji and phrases.
    bool CanUseChat = true;
    std::vector<EmojiData> Emojies = AuthoredCosmetics::Emojis();
    std::vector<EmojiData> PremadeTexts = AuthoredCosmetics::Phrases();

    /// The codes that a match offers as buttons, in order. The profile tab's decks write them.
    std::vector<QString> emojiInDeck;
    std::vector<QString> chatInDeck;
};
