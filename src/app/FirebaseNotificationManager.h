#pragma once

#include "platform/core/JsonRecord.h"
#include "platform/core/Scope.h"

/// Registers the device for push messages, once per run of the app. What arrives, and every failure, is only logged.
class FirebaseNotificationManager : public Scope {
public:
    struct FirebaseData {
        QString registration_id;
        QString cloud_message_type = "FCM";
        JSON_FIELDS(registration_id, cloud_message_type)
    };

    static FirebaseNotificationManager* Instance();

    FirebaseNotificationManager();

    /// Fetches the token and sends it to the game server.
    void InitializeFCM() { Run(RegisterToken()); }

private:
    Task<> CheckDependencies();
    void SetUp();
    Task<> Subscribe() const;
    static Task<> RegisterToken();

    QString topic = "TestTopic";
};
