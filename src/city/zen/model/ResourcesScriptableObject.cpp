/*
 * Loads the resource table from JSON, answers lookups in it and draws the daily gift. The
 * constructor checks each row through readResource and fills Resources. For a gift, Chance turns
 * the rarities into a weighted pool of ids, GetRandomResources picks from that pool and merges
 * repeats, and ResourceProduction stores the result and credits it through creditResource. The ids
 * tie it together, since they are at once table positions, pool entries and stock indexes.
 */
#include "city/zen/model/ResourcesScriptableObject.h"

#include <algorithm>

#include "city/zen/model/ZenStock.h"
#include "engine/Random.h"
#include "engine/Table.h"

namespace solvira {

namespace {

// Weight divided by this gives the number of pool entries, so with the header's defaults a common
// resource gets 30 / 10 = 3 entries and a rare one 10 / 10 = 1.
constexpr int kWeightPerPoolEntry = 10;

Resource readResource(const TableValue& row, int position) {
    Resource entry;
    entry.id = row["id"];
    // The stock is indexed by id and sized by the number of rows, so ids must run 0, 1, 2 without
    // gaps or repeats.
    if (entry.id != position) row["id"].fail("must equal the row's position");

    const std::optional<AreaZenRecurso> kind = resourceNamed(row["recurso"]);
    if (!kind) row["recurso"].fail("is not a resource");
    entry.recurso = *kind;

    // The list must keep the order of ResourceRarity, because the index found is cast to the enum:
    // "Rare" is at 1 and becomes ResourceRarity::Rare. An unknown word gives -1.
    const auto rarity = QStringList{"Common", "Rare", "Impossible"}.indexOf(row["rarity"].as<QString>());
    if (rarity < 0) row["rarity"].fail("must be Common, Rare or Impossible");
    entry.rarity = static_cast<ResourceRarity>(rarity);

    entry.sprite = row["sprite"].as<QString>();
    // A row without a range keeps the defaults of the struct, 1 and 2.
    entry.dropQuantityRangeMin = row.valueOr("dropQuantityRangeMin", entry.dropQuantityRangeMin);
    entry.dropQuantityRangeMax = row.valueOr("dropQuantityRangeMax", entry.dropQuantityRangeMax);
    return entry;
}

}  // namespace

QVariantMap Resource::shown(int quantity) const {
    return {{"kind", resourceName(recurso)},
            {"picture", sprite},
            {"phrase", resourceNamePhrase(recurso)},
            {"quantity", quantity}};
}

ResourcesScriptableObject& ResourcesScriptableObject::instance() {
    return service<ResourcesScriptableObject>();
}

ResourcesScriptableObject::ResourcesScriptableObject() {
    const TableValue file = TableValue::load("Settings/RecursosDesafioDiario.json");
    for (const TableValue& row : file["Resources"].items()) {
        // The size before the push is the position of the row, which readResource compares with
        // its id.
        Resources.push_back(readResource(row, static_cast<int>(Resources.size())));
    }
    // The values read with valueOr keep their header defaults when the key is absent.
    chanceCommon = file.valueOr("chanceCommon", chanceCommon);
    chanceRare = file.valueOr("chanceRare", chanceRare);
    rollCount = file.valueOr("rollCount", rollCount);
    spawnTimeIntervalSeconds = file.valueOr("spawnTimeIntervalSeconds", spawnTimeIntervalSeconds);
    resourceEventQuantity = file["resourceEventQuantity"];
    resourceEventDailyLimit = file["resourceEventDailyLimit"];
    Hours = file["Hours"];
    Minutes = file["Minutes"];
}

const Resource* ResourcesScriptableObject::find(AreaZenRecurso recurso) const {
    const auto found = std::ranges::find(Resources, recurso, &Resource::recurso);
    return found == Resources.end() ? nullptr : &*found;
}

const Resource* ResourcesScriptableObject::findNamed(const QString& kindName) const {
    const std::optional<AreaZenRecurso> kind = resourceNamed(kindName);
    return kind ? find(*kind) : nullptr;
}

const Resource* ResourcesScriptableObject::SearchResourceOnList(int index) const {
    const auto found = std::ranges::find(Resources, index, &Resource::id);
    return found == Resources.end() ? nullptr : &*found;
}

// A weight is per resource, not per rarity. Two common rows and one rare row at 30 and 10 give a
// pool of 3 + 3 + 1 = 7 ids, so the rare one has one chance in seven. Impossible rows never enter
// the pool.
std::vector<int> ResourcesScriptableObject::Chance() const {
    std::vector<int> pool;
    for (const Resource& entry : Resources) {
        if (entry.rarity == ResourceRarity::Impossible) continue;
        const int weight = entry.rarity == ResourceRarity::Rare ? chanceRare : chanceCommon;
        // The division drops the remainder: 25 gives two entries and anything under 10 gives none.
        // The max keeps a negative weight from becoming a huge unsigned count in insert.
        pool.insert(pool.end(), std::max(0, weight / kWeightPerPoolEntry), entry.id);
    }
    return pool;
}

std::vector<ResourceDrop> ResourcesScriptableObject::GetRandomResources(Random& random) const {
    const std::vector<int> pool = Chance();
    std::vector<ResourceDrop> drops;
    if (pool.empty()) return drops;

    // With rollCount 4, a multiplier of 2 makes 8 draws, while 0 or 1 makes 4.
    const int draws = rollCount * std::max(1, ResourcesMultiplier);
    for (int draw = 0; draw < draws; ++draw) {
        // Needs no null test, because each id in the pool was taken from Resources.
        const Resource& entry = *SearchResourceOnList(random.pick(pool));
        ResourceDrop drop{entry, random.range(entry.dropQuantityRangeMin, entry.dropQuantityRangeMax + 1)};
        const auto earlier = std::ranges::find(drops, entry.id, [](const auto& other) { return other.resource.id; });
        if (earlier != drops.end()) {
            // The earlier quantity must be added before the erase, which invalidates the iterator.
            // Drawing 2 of A, 1 of B and 1 of A ends as 1 of B, then 3 of A.
            drop.quantity += earlier->quantity;
            drops.erase(earlier);
        }
        drops.push_back(drop);
    }
    return drops;
}

void ResourcesScriptableObject::ResourceProduction() {
    LastResources = GetRandomResources(service<Random>());
    for (const ResourceDrop& drop : LastResources) creditResource(drop.resource, drop.quantity);
    // Reset only after the draw, which reads it, so that one multiplier serves one gift.
    ResourcesMultiplier = 1;
}

}  // namespace solvira
