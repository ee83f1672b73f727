/*
 * Builds the support text from the player's identity and the Console's messages, and shares it as
 * a file.
 */
#include "foundation/log/ShareLogClass.h"

#include "foundation/core/PlayerIdentity.h"
#include "foundation/log/Console.h"
#include "foundation/util/SavingHelper.h"
#include "platform/Device.h"

// Without a player the id is 0 and the name empty; without a Console no messages follow.
QString ShareLogClass::CreatTextData() {
    const PlayerIdentity* player = PlayerIdentity::Find();
    QString text = "User ID : " + QString::number(player ? player->UserId() : 0) + '\n';
    text += "display name  : " + (player ? player->DisplayName() : QString()) + '\n';
    if (const Console* console = Console::Instance()) {
        for (const QString& message : console->Logs())
            text += message + "\n\n";
    }
    return text;
}

void ShareLogClass::Share() {
    const QString path = Tools::SavingHelper::PathOf("Log.txt");
    // Written first, since Share is given only the path.
    Tools::SavingHelper::WriteFile(path, CreatTextData());
    Platform::Device::Get().Share({.filePath = path});
}
