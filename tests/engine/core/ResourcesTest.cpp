/*
 * Exercises Resources against a temporary folder: text files, JSON records and object templates
 * built in code. The fixture writes the files, points the global root at them and puts the root
 * back afterwards. Records and templates are cached and shared, so a change made through one
 * pointer shows in later loads and copies. The last test leaves the fixture out and checks that
 * stores of template objects can be torn down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct GunRecord {
    std::string itemName;
    int range = 0;
};
// The JSON library finds this function by argument-dependent lookup, so it must stay in the same
// namespace as GunRecord. A missing key keeps the member's default.
void from_json(const nlohmann::json& j, GunRecord& r) {
    r.itemName = j.value("itemName", r.itemName);
    r.range = j.value("range", r.range);
}

class Damage : public ComponentOf<Damage> {
  public:
    float amount = 1;
    // Points at a child of the same object, which lets the template test check where a copy's
    // reference leads.
    Ref<GameObject> muzzle;
};

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder name, so tests of this fixture do not share files.
        root = fs::temp_directory_path() /
               ("zandrel-res-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An aborted run can leave its folder behind, and old files would upset the counts below.
        fs::remove_all(root);
        Write("Data/Level/Level_1_Default.txt", "one");
        Write("Data/Level/Level_2_Reverse.txt", "two");
        Write("Data/Sub/Deep.json", "{}");
        Write("Data/notes.md", "not a text asset");
        Write("ScriptableObjects/Gun/P1.json", R"({"itemName":"P1","range":40})");
        Write("ScriptableObjects/Gun/Broken.json", "{ not json");
        Resources::SetRoot(root);
    }
    void TearDown() override {
        // The root is global, so it is reset before the folder it points to disappears.
        Resources::SetRoot("assets");
        fs::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // anything loads it.
        std::ofstream(root / path) << text;
    }
    fs::path root;
};

}  // namespace

TEST_F(ResourcesTest, TextAssetsByPathAndFolder) {
    // Paths are relative to the root and have no extension; the asset's name is the last part of
    // the path.
    auto level = Resources::LoadText("Data/Level/Level_1_Default");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->text, "one");
    EXPECT_EQ(level->name, "Level_1_Default");
    EXPECT_FALSE(Resources::LoadText("Data/Level/Level_9_Default"));
    // A path that climbs out of the root gives nothing.
    EXPECT_FALSE(Resources::LoadText("../outside"));

    const auto all = Resources::LoadAllText("Data");
    // Two .txt files and one .json count as text; the .md file does not. The order by path is what
    // the two index checks rely on.
    ASSERT_EQ(all.size(), 3u);  // subfolders included, other files not
    EXPECT_EQ(all[0].path, "Data/Level/Level_1_Default");
    EXPECT_EQ(all[2].path, "Data/Sub/Deep");
}

TEST_F(ResourcesTest, RecordsAreLoadedOnceAndShared) {
    auto first = Resources::LoadRecord<GunRecord>("ScriptableObjects/Gun/P1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->range, 40);
    // This alters the cached record itself, not the file, so the next load returns 12 instead of
    // 40.
    first->range = 12;
    EXPECT_EQ(Resources::LoadRecord<GunRecord>("ScriptableObjects/Gun/P1")->range, 12);
    // Broken JSON gives null just as a missing file does.
    EXPECT_EQ(Resources::LoadRecord<GunRecord>("ScriptableObjects/Gun/Broken"), nullptr);
    EXPECT_EQ(Resources::LoadRecord<GunRecord>("ScriptableObjects/Gun/Missing"), nullptr);
}

TEST_F(ResourcesTest, TemplatesAreBuiltOnceChangedAndCopied) {
    Scene scene;
    int builds = 0;
    // The builder gets a root object to fill in, and its parameter hides the fixture's folder of
    // the same name. It runs at the first Load, not here, and not again for the second one.
    Resources::RegisterTemplate("Prefab/Bullet", [&](GameObject& root) {
        ++builds;
        root.tag = "Bullet";
        GameObject* muzzle = GameObject::Create("Muzzle", root.transform());
        root.AddComponent<Damage>()->muzzle = muzzle;
    });
    GameObject* prototype = Resources::Load("Prefab/Bullet");
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(Resources::Load("Prefab/Bullet"), prototype);
    EXPECT_EQ(builds, 1);
    // The builder sets no name; it comes from the last part of the template's path.
    EXPECT_EQ(prototype->name, "Bullet");
    EXPECT_EQ(FindObjectOfType<Damage>(), nullptr);  // templates never live in the scene

    prototype->GetComponent<Damage>()->amount = 25;  // later copies see the change
    GameObject* copy = Instantiate(prototype, Vector3(1, 2, 3), math::Identity());
    EXPECT_EQ(copy->GetComponent<Damage>()->amount, 25);
    EXPECT_EQ(copy->tag, "Bullet");
    // A reference inside the template must lead to the copy's own child. Were it copied as it is,
    // it would still point at the template's muzzle.
    EXPECT_EQ(copy->GetComponent<Damage>()->muzzle.Get(), copy->transform()->Find("Muzzle")->gameObject());
    // The search finds the copy and not the template, although both have a Damage component.
    EXPECT_EQ(FindObjectOfType<Damage>(), copy->GetComponent<Damage>());
    EXPECT_EQ(Resources::Load("Prefab/Nothing"), nullptr);
}

TEST(TemplateStore, ClosesWithNestedTemplatesWithoutHarm) {
    Resources::RegisterTemplate("Prefab/Nest", [](GameObject& root) {
        GameObject::Create("Child", root.transform());
        GameObject::Create("Sibling");  // a second root in the store
    });
    ASSERT_NE(Resources::Load("Prefab/Nest"), nullptr);
    {
        Scene store(SceneKind::TemplateStore);
        // While the scope lives, Create puts objects into this store. It is declared after the
        // store, so it ends before the store is torn down.
        Scene::CreationScope scope(store);
        GameObject* a = GameObject::Create("A");
        GameObject::Create("B", a->transform());
        GameObject::Create("C");
    }  // tearing down a store destroys at once; it must not trip over its own list
    // Closes the global store, which holds the nested template loaded above.
    Resources::Unload();
    // There is no value to check; getting here without a crash is the result.
    SUCCEED();
}
