// Pictures loaded from files: the size is known at once, the pixels come when first asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/render/RenderDevice.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderDevice.h"

namespace engine {
namespace {

TEST(TextureLoad, APngIsSizedAtOnceAndDecodedWhenItsPixelsAreFirstAskedFor) {
    // The process id in the folder name keeps test runs going on at the same time out of each
    // other's files.
    const auto folder = std::filesystem::temp_directory_path() / ("zandrel_texture_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    SoftwareRenderDevice device(5, 3);
    device.Clear(Color(1.0f, 0.0f, 0.0f, 1.0f));
    ASSERT_TRUE(Screenshot::Write(device, (folder / "red.png").string()));
    // The unnamed stream closes at the end of the statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(folder / "broken.png") << "not a picture";

    const auto red = Texture::Load((folder / "red.png").string());
    ASSERT_NE(red, nullptr);
    // Has to come before the call to pixels(), which is what triggers the decoding.
    EXPECT_FALSE(red->decoded());
    EXPECT_EQ(red->width(), 5);
    EXPECT_EQ(red->height(), 3);
    ASSERT_EQ(red->pixels().size(), 15u);
    EXPECT_TRUE(red->decoded());
    // Index 7 is column 2 of the second row: 1 * 5 + 2.
    EXPECT_EQ(red->pixels()[7], Texture::PackRGBA(255, 0, 0, 255));

    EXPECT_EQ(Texture::Load((folder / "broken.png").string()), nullptr);
    EXPECT_EQ(Texture::Load((folder / "missing.png").string()), nullptr);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
