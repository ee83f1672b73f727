/*
 * Builds the Persian texts that players read: hints, word rules and the lines after a match. The
 * hints and rules come back as a fresh JSON array on every call, the match lines as a string
 * picked by whether the match was friendly. Nothing here keeps state, so the order of calls does
 * not matter.
 */
#include "devserver/config/Texts.h"

namespace DevServer {

Json SplashHints() {
    enum Place { Splash, Matchmaking };
    static constexpr std::pair<Place, const char*> Hints[] = {
        {Splash, "کلمه بساز، زمین بگیر و خودت رو به قلعهٔ حریف برسون!"},
        {Splash, "هر روز سر بزن؛ جایزهٔ روزانه منتظرته."},
        {Splash, "دوستات رو اضافه کن و باهاشون بازی دوستانه بزن."},
        {Splash, "شماره‌ت رو ثبت کن تا حسابت هیچ‌وقت گم نشه."},
        {Splash, "با جمع کردن جام، جایزه‌های تازه برات باز می‌شه."},
        {Splash, "نفرات برتر لیگ، آخر هر هفته جایزه می‌گیرن."},
        {Matchmaking, "کلمهٔ بلندتر یعنی زمین بیشتر."},
        {Matchmaking, "فقط خونه‌هایی مال تو می‌شن که به زمینت وصل باشن."},
        {Matchmaking,
         "راه حریف رو به قلعه‌ش ببند تا زمین‌هاش رو از دست بده."},
        {Matchmaking, "گیر کردی؟ راهنما یه کلمهٔ خوب نشونت می‌ده."},
        {Matchmaking, "حریف نزدیک شده؟ سپر از قلعه‌ت محافظت می‌کنه."},
        {Matchmaking,
         "حواست به زمان باشه؛ سه بار که وقتت تموم بشه، می‌بازی."},
    };
    Json hints = Json::array();
    // Ids count from 1 across both places, in table order: the six splash lines get 1 to 6, the
    // matchmaking tips 7 to 12. A line put in the middle shifts the ids after it. The place goes
    // out as its number, 0 for Splash and 1 for Matchmaking.
    for (const auto& [place, text] : Hints)
        hints.push_back({{"id", hints.size() + 1}, {"text", text}, {"type", place}});
    return hints;
}

Json WordRules() {
    const auto rule = [](const char* text, const char* right, const char* wrong) {
        return Json{{"rule_text", text}, {"true_example", right}, {"false_example", wrong}};
    };
    return Json::array({
        rule("کلمه باید دست‌کم دو حرف داشته باشه.", "گل", "گ"),
        rule("کلمه باید فارسی و بامعنی باشه.", "باران", "رابنا"),
        rule("املای کلمه باید درست باشه.", "صابون", "سابون"),
        rule("هر نوبت فقط یک کلمه بساز، نه یک عبارت.", "سیب", "سیب سرخ"),
        rule("هر کلمه توی یک بازی فقط یک بار قبوله.", "ماه، بعد مهر", "ماه، بعد ماه"),
    });
}

QString WinMessage(bool isFriendly) {
    return isFriendly ? "آفرین! این دست مال تو شد." : "آفرین! قلعهٔ حریف رو فتح کردی.";
}

QString LoseMessage(bool isFriendly) {
    return isFriendly ? "این دست رو دوستت برد؛ بعدی مال تو!" : "این بار نشد؛ بازی بعدی مال توئه!";
}

} // namespace DevServer
