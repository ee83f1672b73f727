/*
 * Copies the deployment's addresses when the manager is built, so a later SetDomain leaves the
 * settings themselves unchanged.
 */
#include "server/settings/URLManager.h"

#include "platform/core/Lifetime.h"
#include "server/settings/DeploymentSettings.h"

namespace Managers::URLTools {

URLManager::URLManager() : url(Tessaron::Server::DeploymentSettings::Get().urls) {}

URLManager* URLManager::Instance() {
    return &PerProcess<URLManager>();
}

} // namespace Managers::URLTools
