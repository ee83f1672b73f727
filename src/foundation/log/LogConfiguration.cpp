/*
 * Sets the minimum level: Debug in the editor, Information elsewhere.
 */
#include "foundation/log/LogConfiguration.h"

#include "platform/Device.h"

void Logger::LogConfiguration::Start() {
    Log::Configure(Platform::Device::Get().IsEditor() ? Log::Level::Debug : Log::Level::Information, outputTemplate);
}
