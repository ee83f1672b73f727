/*
 * Tests the content of a name before its length, so one key comes back at a time: a two-letter
 * name with an emoji gets the content message.
 */
#include "accounts/PlayerName.h"

#include "foundation/text/StringHelper.h"

namespace Tessaron::PlayerName {

QString ErrorKey(const QString& name) {
    using namespace Helpers::StringHelper;
    const bool hasTooManyDigits = IsNumericCharacterCountWithinLimit(name, MaxNumberCount);
    if (HasConsecutiveSpaces(name) || ContainsInvalidCharacters(name) || hasTooManyDigits || ContainsEmoji(name))
        return "MESSAGE_PROFILE_USE_VALID_NAME";
    return IsTooShort(name, NameMinCharacter) ? "ERROR_USER_INVALID_NAME" : "";
}

} // namespace Tessaron::PlayerName
