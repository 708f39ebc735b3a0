#pragma once
// Internal to the navigation service: the Recast pipeline that turns floors and boxes into the data
// of one Detour tile.
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildInput.h"

#include <DetourAlloc.h>

#include <memory>

namespace engine {

struct NavTileDataDeleter {
    void operator()(unsigned char* data) const { dtFree(data); }
};

struct NavTileData {
    std::unique_ptr<unsigned char, NavTileDataDeleter> bytes;
    int size = 0;
    int polygonCount = 0;
    int vertexCount = 0;
};

NavBuildStatus BuildNavTileData(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings,
                                NavTileData& out);

}  // namespace engine
