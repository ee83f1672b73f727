/*
 * Has a code sent for a number and opens the page that takes it. Registration is tried first; a
 * conflict means that another account holds the number, so a restore code is requested instead.
 */
#include "accounts/pages/PhoneNumberPopUp.h"

#include "accounts/identity/UserRegistrationService.h"
#include "accounts/pages/CodePopUp.h"
#include "foundation/ui/UIManager.h"

using namespace ServiceApi::Exceptions;
using Tessaron::Service::Profile::UserRegistrationService;

namespace Tessaron::UI {

namespace {

constexpr auto FailureLine = "Cant Register with phone number , {Error}";

/// Has a code sent, and tells what that code will do.
Task<CodeType> SendCode(QString number) {
    try {
        co_await UserRegistrationService::Instance()->RegisterPhoneNumber(number);
        co_return CodeType::Register;
    } catch (const ConflictException& error) {
        Log::Warning(FailureLine, error);
    }
    // Stands after the handler because a coroutine cannot await inside a catch block. A failure
    // here goes to RequestCode.
    co_await UserRegistrationService::Instance()->SendCodeToVerifiedUser(number);
    co_return CodeType::Restore;
}

} // namespace

Task<> PhoneNumberPopUp::RequestCode(QString number) {
    try {
        // The type must be stored before the next line opens the code page, which reads it while
        // showing.
        CodePopUp::SetCodeType(co_await SendCode(number));
        GoNextPage(UIManager::Instance()->CodePopUp.get(), number);
    } catch (const RestClientException& error) {
        Log::Error(FailureLine, error);
        ShowError(InvalidNumberKey);
    } catch (const std::exception& error) {
        Log::Error(FailureLine, error);
        UIManager::Instance()->CommonError();
    }
}

} // namespace Tessaron::UI
