#include "accounts/pages/phone/PhoneNumberInput.h"

#include "accounts/identity/UserRegistrationService.h"
#include "accounts/pages/CreateOrRestoreUserPopUp.h"

using namespace ServiceApi::Exceptions;
using Tessaron::Service::Profile::UserRegistrationService;

namespace Tessaron::UI {

Task<> PhoneNumberInput::RequestCode(QString number) {
    try {
        co_await UserRegistrationService::Instance()->SendCodeToVerifiedUser(number);
        GoNextPage(CreateOrRestoreUserPopUp::Instance()->otpInput, number);
    } catch (const BadRequestException& error) {
        Log::Error("The entered number is incorrect , {Error}", error);
        ShowError(InvalidNumberKey);
    } catch (const NotFoundException& error) {
        Log::Warning("No user was found with this number, {Error}", error);
        ShowError("ERROR_USER_NOT_FOUND");
    } catch (const std::exception& error) {
        Log::Error("Unexpected error in verify phone number  , {Error}", error);
        ShowError(InvalidNumberKey);
    }
}

} // namespace Tessaron::UI
