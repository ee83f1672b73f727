/*
 * Fills the emoji and phrase lists from the store, sorts them, and answers lookups by code or
 * position. The full load runs the emoji and the chat switch first, then the phrases. A list is
 * emptied before its fetch, so a failed fetch leaves it empty instead of showing the last login's
 * entries.
 */
#include "home/cosmetics/EmojiesRefrence.h"

#include "platform/Preferences.h"
#include "platform/core/Lifetime.h"

using Platform::Preferences;
using Tessaron::Server::Model::AssetType;

namespace {

void SortThen(CosmeticList& list, const Action& doneAction) {
    list.Sort();
    if (doneAction)
        doneAction();
}

} // namespace

EmojiesRefrence* EmojiesRefrence::Instance() {
    return &PerProcess<EmojiesRefrence>();
}

Task<> EmojiesRefrence::LoadFromServer() {
    // Emptied up front, since a failure in the emoji load would skip the phrase load and keep the
    // old phrases.
    chatList.clear();
    // The explicit empty Action picks the other overload; without an argument this would call
    // itself.
    co_await LoadFromServer(Action());
    co_await LoadPremadeTextsFromServer();
}

Task<> EmojiesRefrence::LoadFromServer(Action doneAction) {
    emojiStoreItem.clear();
    emojiStoreItem = co_await CosmeticList::Fetch(AssetType::EMOJI, Emojies);
    SortEmojiList(doneAction);
    LoadChatState();
}

Task<> EmojiesRefrence::LoadPremadeTextsFromServer(Action doneAction) {
    chatList.clear();
    chatList = co_await CosmeticList::Fetch(AssetType::CHAT, PremadeTexts);
    SortChatList(doneAction);
}

void EmojiesRefrence::SortEmojiList(const Action& doneAction) {
    SortThen(emojiStoreItem, doneAction);
}

void EmojiesRefrence::SortChatList(const Action& doneAction) {
    SortThen(chatList, doneAction);
}

QString EmojiesRefrence::GetChatByName(const QString& code) const {
    const CosmeticRef phrase = GetChatItemByName(code);
    return phrase ? phrase->message : QString();
}

int EmojiesRefrence::GetIndexByName(const QString& code) const {
    for (const CosmeticRef& item : {GetEmojiItemByName(code), GetChatItemByName(code)}) {
        if (item)
            return item->id;
    }
    return 0;
}

QString EmojiesRefrence::GetEmojiByIndex(int index) const {
    // A negative index turns into a huge unsigned number, so -1 also falls back to entry 0.
    const auto place = static_cast<std::size_t>(index);
    return Emojies[place < Emojies.size() ? place : 0].spr;
}

void EmojiesRefrence::LoadChatState() {
    CanUseChat = Preferences::Get().GetInt(EmojiSaveKeys::CanUseChat, 1) == 1;
}

void EmojiesRefrence::SetChatState() {
    CanUseChat = !CanUseChat;
    Preferences::Get().SetInt(EmojiSaveKeys::CanUseChat, CanUseChat ? 1 : 0);
}
