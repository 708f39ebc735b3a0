/*
 * Holds the installed service in one file-local pointer, null at first; Install replaces it
 * without deleting anything.
 */
#include "engine/platform/purchases/PurchaseService.h"

namespace engine {
namespace {

PurchaseService* installed = nullptr;

}  // namespace

PurchaseService* PurchaseService::Installed() {
    return installed;
}

void PurchaseService::Install(PurchaseService* service) {
    installed = service;
}

}  // namespace engine
