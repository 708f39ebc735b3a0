/*
 * Reads the game's JSON content and collects what is wrong with it. One Checker goes through every
 * step: a step hands it a path and a reader, the reader throws BadJson at the first fault, and
 * that becomes one problem, so a bad file does not keep the others from being read. Results flow
 * forward: catalogue names say which hero and gun records must exist, while the level table's
 * enemy types and the names of the filed guns decide what the enemy check reads and accepts. Run
 * therefore has to keep its order.
 */
#include "game/ContentCheck.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string_view>

#include "engine/assets/CheckedJson.h"
#include "engine/assets/Resources.h"
#include "game/combat/EnemyInfo.h"
#include "game/combat/TuningRecords.h"
#include "game/level/LevelAssetKey.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelWiseTable.h"
#include "game/progression/IAPManager.h"
#include "game/services/MoreGameAdManager.h"

namespace game {
namespace {

using Json = nlohmann::json;
using Fields = engine::checked::Fields<Json>;
using engine::checked::As;
using engine::checked::BadJson;

// A billion fits a 32-bit int, whose largest value is 2147483647, and so does the sum of two such
// amounts.
constexpr int kMaxCount = 1'000'000'000;

// The index counts from zero, so the third gun of the catalogue is reported as allGunData[2].
std::string Item(const Fields& parent, std::string_view list, std::size_t i) {
    return parent.Where(list) + "[" + std::to_string(i) + "]";
}

// Calls `each` with every object of the list member `name`, each with its own path.
void EachObject(const Fields& parent, std::string_view name, const std::function<void(const Fields&)>& each) {
    const Json& list = parent.List(name);
    for (std::size_t i = 0; i < list.size(); ++i)
        each(Fields(list[i], Item(parent, name, i)));
}

// The match is exact, case included: "ShotGun" passes as a gun type and "Shotgun" throws.
std::string OneOf(const Fields& fields, std::string_view name,
                  std::initializer_list<std::string_view> names) {
    const std::string value = fields.Get<std::string>(name);
    if (std::find(names.begin(), names.end(), value) == names.end())
        throw BadJson(fields.Where(name) + ": \"" + value + "\" is no known name");
    return value;
}

// An empty string still has the right type, so Get alone is not enough for names that are later
// looked up or shown.
std::string Name(const Fields& fields, std::string_view name) {
    const std::string value = fields.Get<std::string>(name);
    if (value.empty()) throw BadJson(fields.Where(name) + ": empty");
    return value;
}

// min and currentValue at least `low`, the increment any number that fits.
void Property(const Fields& record, std::string_view name, float low, float high) {
    const Fields value = record.Object(name);
    value.Number("min", low, high);
    value.Number("currentValue", low, high);
    value.Get<float>("increment");
}

// Heroes keep health above 0 and move; guns fire (a rate of at least 1 of 100), hit and
// reach: without those a level can never be won.
void HeroUpgrades(const Fields& record) {
    Name(record, "playerName");
    record.Number("level", 1, 1000);
    record.Get<bool>("is_Lock");
    Property(record, "health", 1.0f, 1e6f);
    // A hero may have a damage of 0, whereas a gun needs at least 0.1.
    Property(record, "damage", 0.0f, 1e6f);
    Property(record, "shield", 0.0f, 100.0f);
    Property(record, "speed", 0.1f, 1000.0f);
}

void GunUpgrades(const Fields& record) {
    Name(record, "gunName");
    record.Number("level", 1, 1000);
    record.Get<bool>("is_Lock");
    Property(record, "accuracy", 0.0f, 5.0f);
    Property(record, "damage", 0.1f, 1e6f);
    Property(record, "firerate", 1.0f, 100.0f);
}

// Used for a catalogue entry and for the hero's own record file, so a member required here is
// required in both places.
void HeroItem(const Fields& item) {
    item.Number("Id", 0, kMaxCount);
    Name(item, "playerName");
    // The fourth argument stands in when the member is absent, which makes upgradePrice and
    // unlockLevel optional; a value that is present must still lie in the range.
    item.Number("upgradePrice", 0, kMaxCount, 200);
    item.Number("unlockLevel", 1, kMaxCount, 1);
}

// Like HeroItem, this covers both the catalogue entry and the gun's record file. A new type or
// size has to be added to the lists below before content can use it.
void GunItem(const Fields& item) {
    item.Number("Id", 0, kMaxCount);
    Name(item, "itemName");
    OneOf(item, "type", {"Pistol", "SMG", "ShotGun", "Sniper", "Bow", "Laser"});
    OneOf(item, "gunSize", {"Small", "Big", "Bow"});
    item.Number("upgradePrice", 0, kMaxCount, 200);
    Name(item, "bullet");
    item.Number("range", 1, 1000);
    Name(item, "bulletFlash");
    item.Number("unlockLevel", 1, kMaxCount, 1);
}

// Gathers the problems of one run in the order the files were checked. The steps share a single
// instance by reference, so they need no results of their own for faults.
class Checker {
  public:
    // Reads one file with `read`; its first fault becomes one problem. True when it read.
    bool File(const std::string& path, bool fatal, const std::function<void(const Json&)>& read) {
        std::string error;
        const auto text = engine::checked::LoadContentText(path, error);
        // Parsing is tried only if the text loaded, so an absent text is never dereferenced and
        // error keeps the loader's message. The comma expression turns a reader that returns
        // without throwing into the true that Parse expects.
        const bool good = text && engine::checked::Parse(
                                      *text, [&](const Json& json) { return (read(json), true); }, error);
        if (!good) problems_.push_back({path, error, fatal});
        return good;
    }
    void Add(const std::string& path, const std::string& message) {
        problems_.push_back({path, message, true});
    }
    // Moves the list out, so it belongs after the last check.
    std::vector<ContentCheck::Problem> Take() { return std::move(problems_); }

  private:
    std::vector<ContentCheck::Problem> problems_;
};

// The names that the record files and the upgrade lists are compared with.
struct Catalogue {
    std::vector<std::string> heroes;
    std::vector<std::string> guns;
};

// Names are stored as each entry passes. If the fifth hero is faulty, the four before it stay in
// the returned catalogue, and their record files are still looked for.
Catalogue GeneralData(Checker& check) {
    Catalogue catalogue;
    check.File("Content/GeneralData", true, [&](const Json& json) {
        const Fields content(json, "");
        EachObject(content, "allPlayerData", [&](const Fields& item) {
            HeroItem(item);
            catalogue.heroes.push_back(item.Get<std::string>("playerName"));
        });
        EachObject(content, "allGunData", [&](const Fields& item) {
            GunItem(item);
            catalogue.guns.push_back(item.Get<std::string>("itemName"));
        });
        // These tests sit ahead of the upgrade lists so that an empty catalogue is reported as
        // such, not as an unknown name in the first upgrade record.
        if (catalogue.heroes.empty()) throw BadJson("allPlayerData: no hero");
        if (catalogue.guns.empty()) throw BadJson("allGunData: no gun");
        // Searches the vectors filled above, so both catalogue lists must be read before
        // playerData and gunData.
        auto known = [](const std::vector<std::string>& names, const Fields& record, const char* name) {
            const std::string value = record.Get<std::string>(name);
            if (std::find(names.begin(), names.end(), value) == names.end())
                throw BadJson(record.Where(name) + ": \"" + value + "\" is not in the catalogue");
        };
        EachObject(content, "playerData", [&](const Fields& record) {
            HeroUpgrades(record);
            known(catalogue.heroes, record, "playerName");
        });
        EachObject(content, "gunData", [&](const Fields& record) {
            GunUpgrades(record);
            known(catalogue.guns, record, "gunName");
        });
    });
    return catalogue;
}

// The record's own name must be the one it is filed under, or the game finds another gun.
void SameName(const Fields& record, const char* member, const std::string& expected) {
    const std::string name = record.Get<std::string>(member);
    if (name != expected)
        throw BadJson(record.Where(member) + ": \"" + name + "\" where \"" + expected + "\" is filed");
}

// Every record in `folder` is read, whether or not the catalogue read: a fault shows once, in
// its own file. Names the catalogue lists without a file are reported as missing. Returns
// the names that have a file.
std::set<std::string> Records(Checker& check, std::string folder, const std::vector<std::string>& listed,
                              const std::function<void(const Fields&, const std::string&)>& read) {
    std::set<std::string> filed;
    // The folder must end in a one-character separator: it is cut off here for the listing, but
    // folder + name below depends on it.
    for (const engine::TextAsset& asset :
         engine::Resources::LoadAllText(folder.substr(0, folder.size() - 1))) {
        // The name is stored before the file is read, so a record with a fault still counts as
        // filed. It is not reported a second time as missing, and an enemy carrying that gun gets
        // no problem of its own.
        filed.insert(asset.name);
        check.File(asset.path, true, [&](const Json& json) { read(Fields(json, ""), asset.name); });
    }
    // The reader does nothing here, because the failed load already supplies the message.
    for (const std::string& name : listed)
        if (!filed.contains(name)) check.File(folder + name, true, [](const Json&) {});
    return filed;
}

void HeroRecords(Checker& check, const std::vector<std::string>& heroes) {
    // Files the catalogue does not list are checked too. The returned names are dropped, since no
    // later step asks which heroes have a file.
    Records(check, TuningRecords::kPlayerFolder, heroes, [](const Fields& record, const std::string& name) {
        HeroItem(record);
        SameName(record, "playerName", name);
        // The base object has the same members as a playerData entry, so one set of limits serves
        // both.
        HeroUpgrades(record.Object("base"));
    });
}

std::set<std::string> GunRecords(Checker& check, const std::vector<std::string>& guns) {
    // Unlike the hero pass, this one hands back the filed names, which EnemyRecords needs to check
    // what enemies carry.
    return Records(check, TuningRecords::kGunFolder, guns, [](const Fields& record, const std::string& name) {
        GunItem(record);
        SameName(record, "itemName", name);
        GunUpgrades(record.Object("base"));
    });
}

// Rebuilds the name from the parsed number and compares, so just one spelling per type is
// accepted. "Enemy7" gives 7 and matches; "Enemy07" can't match, because a 7 would be rebuilt as
// "Enemy7". Zero and negative numbers give no value.
std::optional<int> EnemyNumber(const std::string& name) {
    EnemyInfo probe;
    probe.name = name;
    const int number = probe.Type_Number();
    return number > 0 && "Enemy" + std::to_string(number) == name ? std::optional<int>(number) : std::nullopt;
}

// Returns the enemy types that need a record. A fault partway keeps the types gathered from
// earlier rows, so their records are still checked.
std::set<int> LevelTable(Checker& check) {
    std::set<int> types;
    const std::string path(LevelWiseTable::kPath);
    check.File(path, true, [&](const Json& json) {
        const Json& rows = json;
        if (!rows.is_array())
            throw BadJson("expected a list of rows, found " + engine::checked::KindName(rows));
        // One slot more than there are levels lets a level number be its own index; slot 0 stays
        // unused.
        std::vector<bool> covered(LevelLoader::kLastTableLevel + 1, false);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Fields row(rows[i], "[" + std::to_string(i) + "]");
            const auto range = LevelLoader::Read_Level_Range(row.Get<std::string>("Level"));
            if (!range || range->first < 1 || range->first > range->second ||
                range->second > LevelLoader::kLastTableLevel)
                throw BadJson(row.Where("Level") + ": not two level numbers \"first - last\" within 1 to " +
                              std::to_string(LevelLoader::kLastTableLevel));
            // The range test above keeps these indexes inside the vector. A row for levels 3 to 5
            // marks 3, 4 and 5; rows may overlap, since marking a level twice changes nothing.
            for (int level = range->first; level <= range->second; ++level)
                covered[static_cast<std::size_t>(level)] = true;
            row.Number("healthKit", 0, 100);
            // The count just read is the upper limit for shields: with an enemyCount of 8,
            // enemyWithShield may be 0 to 8, and it is 0 when left out.
            const int enemies = row.Number("enemyCount", 1, 100);
            row.Number("enemyWithShield", 0, enemies, 0);
            const auto names = row.Get<std::vector<std::string>>("enemies");
            if (names.empty()) throw BadJson(row.Where("enemies") + ": names no enemy type");
            for (const std::string& name : names) {
                const auto number = EnemyNumber(name);
                if (!number)
                    throw BadJson(row.Where("enemies") + ": \"" + name + "\" is not Enemy and a number");
                types.insert(*number);
            }
        }
        // The search skips slot 0, which no row can mark. The distance from begin() is the level
        // itself: if rows cover 1 to 5 and then 7 onward, level 6 is named.
        const auto gap = std::find(covered.begin() + 1, covered.end(), false);
        if (gap != covered.end())
            throw BadJson("no row covers level " + std::to_string(gap - covered.begin()));
    });
    // The types of the random range are added outside the reader, so their records are required
    // whatever the table names and even when it fails to read.
    for (int type = LevelLoader::kRandomFirstType; type <= LevelLoader::kRandomLastType; ++type)
        types.insert(type);
    return types;
}

// The set holds each type once, so a type named in many rows has its record read a single time, in
// ascending order.
void EnemyRecords(Checker& check, const std::set<int>& types, const std::set<std::string>& guns) {
    for (const int type : types) {
        const std::string path = EnemyInfo::kRecordFolder + std::to_string(type);
        check.File(path, true, [&](const Json& json) {
            const Fields record(json, "");
            // Members given a fallback may be missing; speeds, health, vision angle, vision range
            // and guns have none and must be present.
            record.Get<std::string>("name", "");
            record.Get<std::string>("enemyName", "");
            record.Number("move_speed", 0.1f, 100.0f);
            record.Number("run_speed", 0.1f, 100.0f);
            record.Number("rotate_speed", 1.0f, 10000.0f);
            record.Number("health", 1.0f, 1e6f);
            record.Number("damage", 0.0f, 1e6f, 0.0f);
            record.Number("accuracy", 0.0f, 100.0f, 0.0f);
            record.Number("vision_angle", 1.0f, 360.0f);
            record.Number("vision_range", 0.1f, 1000.0f);
            record.Number("vision_near_range", 0.0f, 1000.0f, 0.0f);
            record.Number("memory_duration", 0.0f, 3600.0f, 0.0f);
            record.Number("detect_time", 0.0f, 3600.0f, 0.0f);
            record.Number("alerted_time", 0.0f, 3600.0f, 0.0f);
            for (const char* mask : {"obstacle_mask", "enemy_Mask", "vision_mask"})
                record.Get<std::vector<std::string>>(mask, {});
            record.Get<bool>("use_pathfind", false);
            record.Get<bool>("group_detect", false);
            const auto carried = record.Get<std::vector<std::string>>("guns");
            if (carried.empty()) throw BadJson("guns: an enemy must carry a gun");
            // Compared with the guns that have a record file, not with the catalogue: being listed
            // there is not enough for an enemy to carry one.
            for (const std::string& gun : carried)
                if (!guns.contains(gun)) throw BadJson("guns: \"" + gun + "\" has no gun record");
        });
    }
}

void Catalogues(Checker& check) {
    check.File(IAPManager::kCataloguePath, true, [](const Json& json) {
        const Fields catalogue(json, "");
        // The loop takes just the identifiers from the raw JSON. Each entry is then fetched
        // through Fields, so that a fault carries its path.
        for (const auto& [id, entry] : json.items()) {
            const Fields item = catalogue.Object(id);
            item.Get<std::string>("price");
            item.Get<std::string>("packName");
            const Fields rewards = item.Object("rewards");
            // The Object call above has already established that rewards is there, so at() finds
            // it. The names of the rewards are free; their amounts are not.
            for (const auto& [reward, amount] : entry.at("rewards").items())
                rewards.Number(reward, 0, kMaxCount);
        }
    });
    check.File("Content/DailyReward", true, [](const Json& json) {
        const auto days = Fields(json, "").Get<std::vector<int>>("dailyRewardItemDatas");
        if (days.size() != 7)
            throw BadJson("dailyRewardItemDatas: " + std::to_string(days.size()) + " days, not 7");
        // A day that pays 0 is accepted.
        if (std::any_of(days.begin(), days.end(), [](int coins) { return coins < 0; }))
            throw BadJson("dailyRewardItemDatas: a day pays less than nothing");
    });
    check.File("Content/GameLinks", true, [](const Json& json) {
        const Fields links(json, "");
        for (const char* name : {"androidSupportEmail", "otherSupportEmail", "androidPrivacyPolicyUrl",
                                 "otherPrivacyPolicyUrl", "iosStoreLink"})
            Name(links, name);
    });
    check.File(LevelAssetKey::kSettingsPath, true, [](const Json& json) {
        if (!LevelAssetKey::IsValid(Fields(json, "").Get<std::string>(LevelAssetKey::kSettingsKey)))
            throw BadJson(std::string(LevelAssetKey::kSettingsKey) + ": not 24 printable ASCII characters");
    });
}

// Readers of these keep a built-in value, so a fault here only warns.
void Settings(Checker& check) {
    check.File(MoreGameAdManager::kSettingsPath, false, [](const Json& json) {
        const Fields settings(json, "");
        // Leaving a setting out is fine, but a value of the wrong type or a timeout outside 0.1 to
        // 600 seconds is still reported.
        settings.Get<std::string>("serviceHost", "");
        settings.Number("requestTimeoutSeconds", 0.1f, 600.0f, 10.0f);
    });
    check.File("Content/AdUnits", false, [](const Json& json) {
        const Fields ids(json, "");
        ids.Get<bool>("useTestId", true);
        for (const char* network : {"AdsManager", "SecondaryAdsManager"}) {
            // A network may be left out altogether. Once it is present, its members must be
            // strings, except about, which may hold anything.
            if (!ids.Has(network)) continue;
            const Fields unit = ids.Object(network);
            for (const auto& [name, value] : unit.json().items())
                if (name != "about") As<std::string>(value, unit.Where(name));
        }
    });
    check.File("Config/StoreListings", false, [](const Json& json) {
        const Fields listings(json, "");
        // An empty object passes, but each listing in it needs both title and price.
        for (const auto& [id, entry] : json.items()) {
            const Fields listing = listings.Object(id);
            listing.Get<std::string>("title");
            listing.Get<std::string>("price");
        }
    });
}

}  // namespace

// GeneralData comes first because its names feed the two record passes, and the guns must be known
// before EnemyRecords. The level table is read while that call's arguments are evaluated, so its
// problems precede those of the enemy records.
std::vector<ContentCheck::Problem> ContentCheck::Run() {
    Checker check;
    const Catalogue catalogue = GeneralData(check);
    HeroRecords(check, catalogue.heroes);
    const std::set<std::string> guns = GunRecords(check, catalogue.guns);
    EnemyRecords(check, LevelTable(check), guns);
    Catalogues(check);
    Settings(check);
    return check.Take();
}

// False for an empty list as well as for one that holds warnings only.
bool ContentCheck::AnyFatal(const std::vector<Problem>& problems) {
    return std::any_of(problems.begin(), problems.end(), [](const Problem& p) { return p.fatal; });
}

}  // namespace game
