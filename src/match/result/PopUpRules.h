#pragma once

#include <QDateTime>

#include <vector>

class GameConfigs;

namespace Tessaron::UI {

/// Decides after each match whether a prompt is due, and remembers when it last showed.
class PopUpRules {
public:
    virtual ~PopUpRules() = default;

    /// Reads the thresholds from the configuration; called at every login.
    virtual void Init() = 0;
    /// Queues the prompt in the hub when it is due.
    virtual void Calculate(bool won);
    void Save();
    virtual void Load();

protected:
    using Thresholds = std::vector<int> (GameConfigs::*)() const;

    PopUpRules(const char* timeKey, const char* showedKey) : _timeKey(timeKey), _showedKey(showedKey) {}

    /// Without four numbers the prompt is never due.
    void Configure(Thresholds read);
    bool FirstTimeShowPopUpRules() const;
    bool SecondTimeShowPopUpRules(bool won) const;
    void MarkShown();

private:
    bool WasShown() const;

    const char* _timeKey;
    const char* _showedKey;
    bool _configured = false;
    int winCount = 0;
    int playCount = 0;
    /// The prompt may show again from `waitTimeDay` days until `waitTimeHour` hours after it last did.
    int waitTimeHour = 0;
    int waitTimeDay = 0;
    QDateTime lastShowPopTime;
    int totalWins = 0;
    int totalLose = 0;
};

/// Asks a player without a phone number to register one.
class RegisterPopUpRules : public PopUpRules {
public:
    static constexpr auto Key = "_Register_Time";
    static constexpr auto RegisterShowed = "RegisterShowed";

    RegisterPopUpRules() : PopUpRules(Key, RegisterShowed) {}

    void Init() override;
    void Calculate(bool won) override;

private:
    void ShowPopUp();
};

/// Asks a winner how the game is liked, and leads on to the store's rating or to support.
class RateUsPopUpRules : public PopUpRules {
public:
    static constexpr auto Key = "_Rate_Time";
    static constexpr auto RateUsShowed = "RateUsShowed";
    static constexpr auto Voted = "Voted";

    RateUsPopUpRules() : PopUpRules(Key, RateUsShowed) {}

    void Init() override;
    void Calculate(bool won) override;
    void Load() override;
    void VotedDone();

private:
    void ShowPopUp();

    bool voted = false;
};

} // namespace Tessaron::UI
