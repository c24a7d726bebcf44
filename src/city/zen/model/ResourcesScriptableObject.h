#pragma once

#include <QVariantMap>
#include <vector>

#include "city/zen/model/AreaZenRecurso.h"

namespace solvira {

class Random;

enum class ResourceRarity { Common = 0, Rare = 1, Impossible = 2 };

struct Resource {
    int id = 0;  ///< Its position in the table, and its index in the stock.
    AreaZenRecurso recurso = AreaZenRecurso::Agua;
    QString sprite;
    ResourceRarity rarity = ResourceRarity::Common;
    int dropQuantityRangeMin = 1;
    int dropQuantityRangeMax = 2;

    /// What a scene needs to draw an amount of it: `kind`, `picture`, `phrase` and `quantity`.
    QVariantMap shown(int quantity) const;
};

struct ResourceDrop {
    Resource resource;
    int quantity = 0;
};

/// The resources, the daily gift that draws them, and the event pickups.
struct ResourcesScriptableObject {
    /// The game's table, "Settings/RecursosDesafioDiario".
    static ResourcesScriptableObject& instance();

    ResourcesScriptableObject();

    /// The first entry of a kind, or null.
    const Resource* find(AreaZenRecurso recurso) const;
    const Resource* findNamed(const QString& kindName) const;
    /// The entry with that id, or null.
    const Resource* SearchResourceOnList(int index) const;
    int timerMinutes() const { return Hours * 60 + Minutes; }

    /// The draw pool: entry ids, repeated by weight.
    std::vector<int> Chance() const;
    /// Draws one gift. Each resource is listed once, in the order of its last draw; an empty pool gives nothing.
    std::vector<ResourceDrop> GetRandomResources(Random& random) const;
    /// Draws a gift into `LastResources`, credits it and uses up the multiplier.
    void ResourceProduction();

    std::vector<Resource> Resources;
    int chanceCommon = 30;
    int chanceRare = 10;
    int rollCount = 4;
    double spawnTimeIntervalSeconds = 0.3;
    int resourceEventQuantity = 0;
    int resourceEventDailyLimit = 0;
    int Hours = 0;
    int Minutes = 0;

    std::vector<ResourceDrop> LastResources;
    /// Multiplies the draws of the next gift; 0 counts as 1.
    int ResourcesMultiplier = 1;
};

}  // namespace solvira
