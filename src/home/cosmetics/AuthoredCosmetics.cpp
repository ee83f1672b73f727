/*
 * Builds the lists of avatars, emojis and phrases out of strings of grade letters. A letter's
 * place gives the entry its number and the letter its grade; picture addresses are then derived
 * from the names. Adding a letter in the middle therefore renumbers the entries after it.
 */
#include "home/cosmetics/AuthoredCosmetics.h"

namespace AuthoredCosmetics {

namespace {

// One letter for each entry, from number 1 on.
constexpr std::string_view AvatarGrades = "EEEEEEDDDDDDCCCCCCBBBAAA";
constexpr std::string_view EmojiGrades = "EEEEEDDDCCCBEBAA";
constexpr std::string_view PhraseGrades = "EEEEDDDCCBBA";

constexpr int EmojiFrames = 8;
/// Frames change every 0.02 s; holding each for a few of those and playing the loop twice makes a gesture.
constexpr int FrameHold = 3;
constexpr int EmojiLoops = 2;

std::vector<CosmeticData> Numbered(const QString& prefix, std::string_view grades) {
    std::vector<CosmeticData> entries;
    for (const char grade : grades) {
        CosmeticData& entry = entries.emplace_back();
        // The size already includes the new entry, so the first one is number 1.
        entry.name = prefix + QString::number(entries.size());
        // A becomes 0 and E becomes 4, so the values of Grade must follow the letters.
        entry.grade = static_cast<Grade>(grade - 'A');
    }
    return entries;
}

} // namespace

std::vector<CosmeticData> Avatars() {
    auto avatars = Numbered("AVATAR_", AvatarGrades);
    // Added before the loop so that it gets a picture too; its grade stays at the default.
    avatars.emplace_back().name = "unknown";
    for (CosmeticData& avatar : avatars)
        avatar.spr = QString("qrc:/avatars/%1.svg").arg(avatar.name);
    return avatars;
}

std::vector<CosmeticData> Emojis() {
    auto emojis = Numbered("EMOJI_", EmojiGrades);
    for (CosmeticData& emoji : emojis) {
        emoji.spr = QString("qrc:/emoji/%1.svg").arg(emoji.name);
        // There are 2 * 8 * 3 = 48 steps: 0 to 2 show frame 0, 21 to 23 show frame 7, and 24
        // starts again at frame 0.
        for (int step = 0; step < EmojiLoops * EmojiFrames * FrameHold; ++step)
            emoji.sheets.append(QString("qrc:/emoji/%1_%2.svg").arg(emoji.name).arg(step / FrameHold % EmojiFrames));
    }
    return emojis;
}

std::vector<CosmeticData> Phrases() {
    return Numbered("CHAT_", PhraseGrades);
}

} // namespace AuthoredCosmetics
