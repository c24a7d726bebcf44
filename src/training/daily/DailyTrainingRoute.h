#pragma once

#include "core/navigation/TrainingRoute.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {

/// Tells the core's scene buttons which of the day's challenges the player has entered.
class DailyTrainingRoute : public TrainingRoute {
public:
    std::vector<Entry> inTraining() const override {
        std::vector<Entry> entries;
        const DesafioDiarioManager* manager = DesafioDiarioManager::instance();
        if (!manager) return entries;
        for (const DaySlot& slot : manager->daySlots) {
            const DesafiosClass& row = *slot.desafioAtivo;
            if (row.training) entries.push_back({row.sceneToGo(), row.gameSceneToGo()});
        }
        return entries;
    }

    void VoltarTelaTreinos() override {
        if (DesafioDiarioManager* manager = DesafioDiarioManager::instance()) manager->VoltarTelaTreinos();
    }
};

}  // namespace solvira
