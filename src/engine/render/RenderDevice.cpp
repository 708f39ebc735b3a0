#include "engine/render/RenderDevice.h"

#include <algorithm>

namespace engine {
namespace {

// Never destroyed: textures held by other statics may die after it would have.
std::vector<RenderDevice*>& LiveDevices() {
    static auto* devices = new std::vector<RenderDevice*>;
    return *devices;
}

}  // namespace

RenderDevice::RenderDevice() {
    LiveDevices().push_back(this);
}

RenderDevice::~RenderDevice() {
    auto& devices = LiveDevices();
    devices.erase(std::remove(devices.begin(), devices.end(), this), devices.end());
}

void RenderDevice::TextureDestroyed(std::uint64_t textureId) {
    for (RenderDevice* device : LiveDevices())
        device->ForgetTexture(textureId);
}

}  // namespace engine
