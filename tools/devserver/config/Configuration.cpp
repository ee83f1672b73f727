/*
 * Publishes the game's settings as numbered entries, along with the match settings, splash hints
 * and word rules. Entries builds the list anew from the economy and the options at each request
 * and lays the overrides over it by code. EntriesWithVersion then derives a version from all the
 * published content and adds it as the last entry. Both the list route and the route for a single
 * entry go through it, so they agree on the version.
 */
#include "devserver/config/Configuration.h"

#include "devserver/config/Texts.h"
#include "devserver/core/World.h"
#include "devserver/match/TutorialBoards.h"

namespace DevServer {
namespace {

// The three entries that the client finds by number.
constexpr int TutorialBoardsId = 86;
// Not among Settings: EntriesWithVersion adds this entry itself, so Override does not know its
// code.
constexpr int VersionId = 95;
constexpr int ChallengeUnlockLevelId = 96;

struct Setting {
    int id;
    QString code;
    /// A text is published as it is, anything else as its JSON.
    Json value;
};

Json EntryJson(const Setting& setting) {
    // The value always leaves as text: a number 7 becomes "7" and a list becomes "[7,15,240,7]". A
    // text is not dumped, since that would put a second pair of quotes around it.
    const Json text = setting.value.is_string() ? setting.value : Json(setting.value.dump());
    return {{"id", setting.id}, {"code", setting.code}, {"name", setting.id}, {"value", text}};
}

// Numbers 10, 20 and 30 give "10,20,30". Being a text, the result is published without the
// brackets that a JSON list would have.
QString CommaSeparated(const std::vector<int>& numbers) {
    QStringList texts;
    for (const int number : numbers)
        texts.append(QString::number(number));
    return texts.join(',');
}

// Only the last two links depend on the options; the others are fixed.
Json SocialUrls(const Roots& roots) {
    const auto link = [](const char* name, const QString& url) { return Json{{"name", name}, {"url", url}}; };
    return Json::array({link("Aparat", "https://example.org/tessaron/videos"),
                        link("Telegram", "https://example.org/tessaron/channel"),
                        link("Instagram", "https://example.org/tessaron/photos"),
                        link("Website", "https://example.org/tessaron"), link("ContactUs", roots.goftinoAddress),
                        link("CheckNet", roots.connectionTest)});
}

Json Praise() {
    // Parsed at run time, so a mistake in this text is not caught by the compiler but throws when
    // the settings are built.
    return Json::parse(R"({
        "enable": true,
        "kudosLevels": [
            {"name": "wordLength", "levels": {"3": "Good", "4": "VeryGood", "5": "Excellent", "6": "Exceptional"}},
            {"name": "expansion", "levels": {"3": "Good", "4": "VeryGood", "5": "Excellent", "6": "Exceptional"}},
            {"name": "invasion", "levels": {"1": "Good", "2": "VeryGood", "4": "Excellent", "6": "Exceptional"}}
        ],
        "kudosJumpThreshold": {"Good": 3, "VeryGood": 3, "Excellent": 3}
    })");
}

Json TutorialBoardsJson() {
    Json boards = Json::array();
    for (const QStringList& board : TutorialBoards())
        boards.push_back(std::vector<QString>(board.begin(), board.end()));
    return boards;
}

// Ids and codes must each stay unique: Entry answers with the first id that matches, and an
// override is applied by code. The list is returned by value, which lets Entries change its copy
// without touching the economy.
std::vector<Setting> Settings(const Economy& economy, const Roots& roots) {
    return {
        {1, "updating", 0},
        {2, "version", "1.0.0"},
        {3, "PROPERTY_XP_LEVELS", CommaSeparated(economy.xpLevels)},
        {4, "SEASON_PRIZES", CommaSeparated(economy.seasonPrizes)},
        {5, "PROPERTY_SOCIAL_URLS", SocialUrls(roots)},
        {6, "PROPERTY_VIDEO_ADS_PROVIDER", Json::array({{{"name", "Yektanet"}, {"active", true}, {"order", 1}}})},
        {7, "FRIENDLY_MATCH_LIMIT_COUNT_PER_DAY", economy.rewardedFriendlyMatchesPerDay},
        // Wins or matches before the first reminder; then it repeats until this many hours and from this many days.
        {8, "PROPERTY_ALARM_RATE_US", Json::array({7, 15, 240, 7})},
        {9, "PROPERTY_ALARM_REGISTER", Json::array({5, 10, 120, 3})},
        {10, "PROPERTY_KUDOS_CONFIG", Praise()},
        {11, "PROPERTY_FAST_AI_OPPONENT_CONFIG",
         Json::object({{"createFakeUserDeadline", economy.practiceOpponentDelaySeconds}})},
        {12, "TWO_CLIENT_OFFSET_TIME", 1500},
        {13, "CHANGE_NAME_COIN", economy.renameCoins},
        {14, "VOTE_COIN", economy.voteCoins},
        {15, "PLAY_VIDEO_COIN", economy.videoCoins},
        {16, "PROPERTY_INVITE_FRIENDS_COIN", economy.inviteCoins},
        {17, "PROPERTY_JOIN_INSTAGRAM_COIN", economy.followCoins},
        {18, "PROPERTY_JOIN_TELEGRAM_COIN", economy.followCoins},
        {19, "PROPERTY_LEVEL_UP_COIN_PRIZE", economy.levelUpCoins},
        {20, "PROPERTY_TUTORIAL_VIDEO_LINK", "https://example.org/tessaron/videos/how-to-play"},
        {TutorialBoardsId, "PROPERTY_TUTORIAL_BOARDS", TutorialBoardsJson()},
        {ChallengeUnlockLevelId, "PROPERTY_CHALLENGE_UNLOCK_LEVEL", economy.challengeUnlockLevel},
    };
}

Json GameConfig(const MatchSettings& settings, bool isFriendly) {
    Json moveTimes = Json::object();
    for (const auto& [bound, seconds] : settings.moveTimes)
        moveTimes[std::to_string(bound)] = seconds;
    return {{"friendly", isFriendly},
            {"locked", false},
            {"startTimerDeadLine", settings.startTimerDeadlineSeconds},
            {"moveTimes", moveTimes},
            {"requiredEnergy", settings.requiredEnergy},
            {"resetTimePrices", settings.resetTimePrices},
            {"hintPrices", settings.hintPrices},
            {"shieldPrices", settings.shieldPrices},
            {"minWinnerCoins", settings.minWinnerCoins},
            {"maxWinnerCoins", settings.maxWinnerCoins},
            {"coinIncrementPerMove", settings.coinIncrementPerMove},
            {"winnerCup", settings.winnerCups},
            {"winnerXp", settings.winnerXp},
            {"loserCoins", settings.loser.coins},
            {"loserCup", settings.loser.cups},
            {"loserXp", settings.loser.xp},
            {"shieldUnlockLevel", settings.shieldUnlockLevel},
            {"winMessage", WinMessage(isFriendly)},
            {"loseMessage", LoseMessage(isFriendly)}};
}

Json Page(const Json& items, int offset, int limit) {
    // The offset has to be checked before the cast below, which would turn -1 into a huge index
    // and give an empty page instead of a refusal.
    if (offset < 0 || limit < 1)
        throw Malformed("not a page of the list");
    Json page = Json::array();
    // Stops at the end of the list or when the page is full. Of 23 items, offset 20 and limit 10
    // give the last three; an offset past the end gives an empty page.
    for (auto i = static_cast<std::size_t>(offset); i < items.size() && std::ssize(page) < limit; ++i)
        page.push_back(items[i]);
    return page;
}

} // namespace

void Configuration::AddRoutes(Router& router) {
    // Answers in bare text, without the envelope that the other routes here use.
    router.AddOpen("GET", "/ping", [](const Call&) { return Response{200, "text/plain", "pong"}; });
    router.Add("GET", "/api/config/", [this](const Call& call) {
        return Envelope(Page(EntriesWithVersion(), call.QueryInt("offset"), call.QueryInt("limit")));
    });
    router.Add("GET", "/api/config/{int}", Bind(this, &Configuration::Entry));
    // There is no offset here: the client gets the first `limit` hints.
    router.Add("GET", "/api/splash-hint/",
               [](const Call& call) { return Envelope(Page(SplashHints(), 0, call.QueryInt("limit"))); });
    router.Add("GET", "/api/rules", [](const Call&) { return Envelope(WordRules()); });
    router.Add("POST", "/api/user/gameConfig", [this](const Call&) { return Envelope(GameConfigs()); });
}

void Configuration::Save(Json& state) const {
    // Only the version's state is saved. Overrides are not, so they have to be given again after a
    // restart.
    state["configurationVersion"] = _version;
}

void Configuration::Load(const Json& state) {
    ReadIfPresent(state, "configurationVersion", _version);
}

void Configuration::Override(const QString& code, const QString& value) {
    const std::vector<Setting> settings = Settings(_world.economy, _world.options.ClientRoots());
    // A mistyped code is reported at once; otherwise it would sit in _overrides without ever
    // matching a setting.
    if (std::ranges::find(settings, code, &Setting::code) == settings.end())
        throw std::invalid_argument("there is no configuration code " + code.toStdString());
    _overrides[code] = value;
}

Json Configuration::Entries() const {
    Json entries = Json::array();
    // The temporary list lives as long as the loop, so its settings can be changed in place.
    for (Setting& setting : Settings(_world.economy, _world.options.ClientRoots())) {
        if (const auto found = _overrides.find(setting.code); found != _overrides.end())
            setting.value = found->second;
        entries.push_back(EntryJson(setting));
    }
    return entries;
}

Json Configuration::EntriesWithVersion() {
    Json entries = Entries();
    // Taken before the version entry is added, so the version does not depend on itself. Overrides
    // count too, as Entries has already applied them; new published content belongs in this array,
    // or its changes would not reach the version.
    const int version = _version.For(Json::array({entries, GameConfigs(), SplashHints(), WordRules()}));
    entries.push_back(EntryJson({VersionId, "PROPERTY_CONFIG_VERSION", version}));
    return entries;
}

Json Configuration::GameConfigs() const {
    return Json::array({GameConfig(_world.economy.normal, false), GameConfig(_world.economy.friendly, true)});
}

Response Configuration::Entry(const Call& call) {
    // Searches the list with the version in it, since the version is one of the entries that the
    // client asks for by number.
    for (const Json& entry : EntriesWithVersion()) {
        if (entry.at("id") == call.PathInt())
            return Envelope(entry);
    }
    throw NotFound("there is no such configuration entry");
}

} // namespace DevServer
