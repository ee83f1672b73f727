#pragma once

#include "foundation/loading/DataBase.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"

/// The scene's loader: signs in, starts the loading chain and publishes its progress.
class DataBaseManager : public Scope {
public:
    /// Only Start, Login, CheckVersion, League and End are published; the rest space out the progress bar.
    enum class LoadingState {
        Start,
        Login,
        GetMedals,
        GetUser,
        GameConfig,
        GameRules,
        GameRewards,
        CheckVersion,
        Shop,
        Emoji,
        Avatar,
        League,
        Friends,
        End,
    };
    using Continuation = std::function<Task<>()>;

    static DataBaseManager* Instance();

    void Initialize();
    void InitTutorial(Continuation continuation);
    /// Gets an access token and then starts the continuation, or shows the service-unavailable dialog.
    void CheckForLogin(Continuation continuation);
    Task<> GameLogin();

    /// End is final: only Initialize leaves it.
    void SetLoadState(LoadingState newState);
    /// The last step of the chain: raises onFinished, then publishes End.
    void FinishLoading();

    DataBase& DB = PerProcess<DataBase>();
    Event<> onChangeState;
    Event<> onFinished;
    LoadingState state = LoadingState::Start;

private:
    Task<> SignInThen(Continuation continuation);
};
