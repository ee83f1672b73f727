#include "foundation/loading/DataBaseManager.h"

#include "foundation/loading/LoadingSteps.h"
#include "foundation/log/Log.h"
#include "foundation/ui/SceneHub.h"

DataBaseManager* DataBaseManager::Instance() {
    return &PerScene<DataBaseManager>();
}

void DataBaseManager::Initialize() {
    state = LoadingState::Start;
    onChangeState.Raise();
    CheckForLogin([this] { return GameLogin(); });
}

void DataBaseManager::InitTutorial(Continuation continuation) {
    CheckForLogin(std::move(continuation));
}

void DataBaseManager::CheckForLogin(Continuation continuation) {
    Run(SignInThen(std::move(continuation)));
}

Task<> DataBaseManager::GameLogin() {
    return LoadingSteps::Get().GameLogin();
}

void DataBaseManager::SetLoadState(LoadingState newState) {
    // The trophy road answers when it likes, and the splash page only moves on while it sees End.
    if (state == LoadingState::End)
        return;
    state = newState;
    onChangeState.Raise();
}

void DataBaseManager::FinishLoading() {
    onFinished.Raise();
    SetLoadState(LoadingState::End);
}

Task<> DataBaseManager::SignInThen(Continuation continuation) {
    try {
        co_await LoadingSteps::Get().SignIn();
        Run(continuation());
        SetLoadState(LoadingState::Login);
    } catch (const std::exception& error) {
        Log::Warning(MessageOf(error));
        // A new player in the tutorial has nothing yet to quit to: that dialog's retry starts the scene again.
        if (auto* hub = Tessaron::UI::SceneHub::Current(); hub && hub->IsTutorial())
            hub->NetworkError();
        else if (hub)
            hub->UnavailableServer();
    }
}
