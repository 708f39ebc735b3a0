/*
 * Keeps the process-wide service pointer in a function-local static, null until Install sets it;
 * the service is not owned here.
 */
#include "engine/platform/notifications/NotificationService.h"

namespace engine {
namespace {

NotificationService*& Current() {
    static NotificationService* service = nullptr;
    return service;
}

}  // namespace

NotificationService* NotificationService::Installed() {
    return Current();
}

void NotificationService::Install(NotificationService* service) {
    Current() = service;
}

}  // namespace engine
